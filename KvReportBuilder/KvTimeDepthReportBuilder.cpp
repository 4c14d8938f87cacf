// The tops application's time-depth list report builder.
#include "KvTimeDepthReportBuilder.h"

#include "KvTopsReportRules_p.h"

namespace {

const kvtopsrpt::TopsValues& V = kvtopsrpt::kTimeDepth;

} // namespace

CKvTimeDepthReportBuilder::CKvTimeDepthReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvTimeDepthReportBuilder::~CKvTimeDepthReportBuilder() = default;

bool CKvTimeDepthReportBuilder::V_RunReport(std::string wells)
{
    if (!kvtopsrpt::AcceptsWells(V, wells))
        return false;
    V_RunListReport(V.kind, kvtopsrpt::DATASET, V.head, V.reportId, kvtopsrpt::WINDOW, V.reportKey, V.title, nullptr,
                    wells);
    return true;
}

void CKvTimeDepthReportBuilder::V_RunReportForItem(std::string) {}
