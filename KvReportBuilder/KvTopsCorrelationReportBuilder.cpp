// The tops application's tops-correlation list report builder.
#include "KvTopsCorrelationReportBuilder.h"

#include "KvTopsReportRules_p.h"

namespace {

const kvtopsrpt::TopsValues& V = kvtopsrpt::kCorrelation;

} // namespace

CKvTopsCorrelationReportBuilder::CKvTopsCorrelationReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvTopsCorrelationReportBuilder::~CKvTopsCorrelationReportBuilder() = default;

bool CKvTopsCorrelationReportBuilder::V_RunReport(std::string wells)
{
    if (!kvtopsrpt::AcceptsWells(V, wells))
        return false;
    V_RunListReport(V.kind, kvtopsrpt::DATASET, V.head, V.reportId, kvtopsrpt::WINDOW, V.reportKey, V.title, nullptr,
                    wells);
    return true;
}

void CKvTopsCorrelationReportBuilder::V_RunReportForItem(std::string) {}
