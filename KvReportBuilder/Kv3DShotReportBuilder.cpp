// The 3-D shot-point builder: list reports of a picked item or of ids, the
// report address of listed items.
#include "Kv3DShotReportBuilder.h"

#include "KvReportBuilderRegistry.h"
#include "KvShotReportRules_p.h"

KV_REPORT_BUILDER(L_3D_SHOTPOINTS, CKv3DShotReportBuilder, L_3D_SHOTPOINTS)

CKv3DShotReportBuilder::CKv3DShotReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKv3DShotReportBuilder::~CKv3DShotReportBuilder() = default;

void CKv3DShotReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked)
{
    kvshotrpt::Rules::Item(*this, kvshotrpt::k3D, picked);
}

void CKv3DShotReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    kvshotrpt::Rules::Ids(*this, kvshotrpt::k3D, ids);
}

std::string CKv3DShotReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    return kvshotrpt::Rules::List(*this, kvshotrpt::k3D, keys);
}

bool CKv3DShotReportBuilder::V_RunReport(std::string)
{
    return true;
}
