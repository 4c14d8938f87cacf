// The tops application's well tops list report builder.
#include "KvTopsReportBuilder.h"

#include "KvTopsReportRules_p.h"

namespace {

const kvtopsrpt::TopsValues& V = kvtopsrpt::kTops;

} // namespace

CKvTopsReportBuilder::CKvTopsReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvTopsReportBuilder::~CKvTopsReportBuilder() = default;

bool CKvTopsReportBuilder::V_RunReport(std::string wells)
{
    if (!kvtopsrpt::AcceptsWells(V, wells))
        return false;
    V_RunListReport(V.kind, kvtopsrpt::DATASET, V.head, V.reportId, kvtopsrpt::WINDOW, V.reportKey, V.title, nullptr,
                    wells);
    return true;
}

void CKvTopsReportBuilder::V_RunReportForItem(std::string) {}
