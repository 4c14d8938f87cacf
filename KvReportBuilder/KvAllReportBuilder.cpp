// The combined builder: one server report "all" over the leases, wells,
// platforms, bids and pipelines of the map.
#include "KvAllReportBuilder.h"

#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

KV_REPORT_BUILDER(L_ALL_LAYERS, CKvAllReportBuilder, L_ALL_LAYERS)

CKvAllReportBuilder::CKvAllReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvAllReportBuilder::~CKvAllReportBuilder() = default;

bool CKvAllReportBuilder::V_RunReport(std::string text)
{
    std::vector<CKvNavKey> keys(1);
    V_RunReportForList(keys, text);
    return true;
}

std::string CKvAllReportBuilder::V_RunReportForList(std::vector<CKvNavKey>&, std::string text)
{
    // the on/off row of the report's layers; a map without Leases settings
    // keeps the default
    std::string layers = "1111111";
    if (CKvSettingsManager* manager = S_GetSettingsMgr())
        if (const CKvSettings* leases = manager->GetLayerSettings(L_LEASES))
            leases->GetString("All Report Layer On_Off", layers);
    const E_Layer order[] = {L_LEASES, L_WELLS, L_PLATFORMS, L_BIDS, L_LEASES, L_PIPELINES};
    std::string params = "p_dbname=";
    for (std::size_t i = 0; i < sizeof order / sizeof order[0]; ++i)
        params += (i ? ";" : "") + S_GetDataset(order[i], true, 0, -1);
    params += "&p_all=" + layers + text + "&P_CLAUSE=";
    V_RunOracleReport("all", params, "ALL", true, "", false, true, false);
    return std::string();
}
