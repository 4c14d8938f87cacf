// The 2-D shot-point builder: list reports of a picked item or of ids, the
// report address of listed items.
#include "Kv2DShotReportBuilder.h"

#include "KvReportBuilderRegistry.h"
#include "KvShotReportRules_p.h"

KV_REPORT_BUILDER(L_2D_SHOTPOINTS, CKv2DShotReportBuilder, L_2D_SHOTPOINTS)

CKv2DShotReportBuilder::CKv2DShotReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKv2DShotReportBuilder::~CKv2DShotReportBuilder() = default;

void CKv2DShotReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked)
{
    kvshotrpt::Rules::Item(*this, kvshotrpt::k2D, picked);
}

void CKv2DShotReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    kvshotrpt::Rules::Ids(*this, kvshotrpt::k2D, ids);
}

std::string CKv2DShotReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    return kvshotrpt::Rules::List(*this, kvshotrpt::k2D, keys);
}

bool CKv2DShotReportBuilder::V_RunReport(std::string)
{
    return true;
}

void CKv2DShotReportBuilder::V_RunReportForArea(const std::string&, const std::string&) {}
