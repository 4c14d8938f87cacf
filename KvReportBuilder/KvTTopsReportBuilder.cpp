// The interpreted-tops builder: the tops application's "ttop" and
// "topsRel" reports, always PDF, in a report window.
#include "KvTTopsReportBuilder.h"

namespace {

const char* const REPORT_ID = "TT";

} // namespace

CKvTTopsReportBuilder::CKvTTopsReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvTTopsReportBuilder::~CKvTTopsReportBuilder() = default;

std::string CKvTTopsReportBuilder::V_GetSelectedFormat() const
{
    return "PDF Report";
}

bool CKvTTopsReportBuilder::V_RunReport(std::string)
{
    return false;
}

std::string CKvTTopsReportBuilder::V_RunOracleReport(const std::string& name, const std::string& params,
                                                     const std::string& reportId, bool useParams,
                                                     const std::string& extra, bool paramForm, bool open, bool shell)
{
    OracleReportOptions options;
    options.forcePdf = true;
    options.recursiveLoad = false;
    // the combined layer's window gets no dataset, as the base's
    if (GetLayer() != L_ALL_LAYERS)
        options.dataset = "tambrin.TTOP";
    options.windowName = REPORT_ID;
    return RunOracleReportWith(options, name, params, reportId, useParams, extra, paramForm, open, shell);
}

bool CKvTTopsReportBuilder::RunTtopReport(const std::string& projId, const std::string& topOwner,
                                          const std::string& dsTtop, const std::string& dsTops,
                                          const std::string& dsWell, const std::string& dsVelo,
                                          const std::string& dsDir, const std::string& wellSource)
{
    std::string params = "p_projID=" + projId + " p_Top_Owner=" + topOwner + " p_ds_ttop=" + dsTtop +
                         " p_ds_tops=" + dsTops + " p_ds_well=" + dsWell + " p_ds_velo=" + dsVelo +
                         " p_ds_dir=" + dsDir + " p_clause=" + "\"" + " and h.well_id in ";
    const bool complete = !wellSource.empty();
    // the clean-up keeps doubled quotes, so the source goes as written
    if (complete)
        params += " (select well_id from " + wellSource + ")" + "\"";
    V_RunOracleReport("ttop", params, REPORT_ID, complete, "", false, true, false);
    return true;
}

bool CKvTTopsReportBuilder::RunWellTopsCorrelationReport(const std::string& leadParams, const std::string& diffFlag,
                                                         const std::string& dsDir, const std::string& dsTtop,
                                                         const std::string& dsTops, const std::string& dsVelo,
                                                         const std::string& dsWell, const std::string& projId,
                                                         const std::string& interpreter)
{
    const std::string params = leadParams + " p_diffFlag=" + diffFlag + " p_ds_dir=" + dsDir + " p_ds_ttop=" +
                               dsTtop + " p_ds_tops=" + dsTops + " p_ds_velo=" + dsVelo + " p_ds_well=" + dsWell +
                               " p_projid=" + projId + " p_interpreter=" + interpreter + " p_clause=";
    V_RunOracleReport("topsRel", params, REPORT_ID, true, "", false, true, false);
    return true;
}
