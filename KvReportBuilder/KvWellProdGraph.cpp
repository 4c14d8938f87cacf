// The production graph of the well production report window: the report
// "well_gpr" with the server's parameter form.
#include "KvWellProdGraph.h"

#include "KvWellReportBuilder.h"

extern "C" void OpenWellProdGraphReport(std::string params)
{
    CKvWellReportBuilder builder(L_WELLS);
    builder.V_RunOracleReport("well_gpr", params, CKvWellReportBuilder::REPORT_ID, true, "", true, true, false);
}
