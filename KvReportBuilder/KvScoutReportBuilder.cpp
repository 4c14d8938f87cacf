// The scout report builder: the scout ticket of listed wells and the weekly
// scout report.
#include "KvScoutReportBuilder.h"

#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"

// The screen-report windows' formatted report of scout rows (OpenHtmlReport).
KV_REPORT_BUILDER(L_SCOUT, CKvScoutReportBuilder, L_SCOUT);

CKvScoutReportBuilder::CKvScoutReportBuilder(E_Layer layer)
    : CKvWellReportBuilder(layer)
{
}

CKvScoutReportBuilder::~CKvScoutReportBuilder() = default;

std::string CKvScoutReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    // No keys: no report.
    if (keys.empty())
        return std::string();
    const std::string q = KeyDatabase(keys);
    std::string text = OptionPrefixes(MachineIdParameter() + "&" + WellParameterList("&") +
                                          "&p_clause1=\" and ",
                                      V_GetSelectedFormat() == "Drilling Report");
    text = AppendKeyIds(keys, text + q + "_well_hdr.well_id in (", true) + "'0')";
    const std::string head = "p_DBName=" + q + "&";
    const std::string order = " order by " + q + "_well_hdr.well_id\" ";
    return V_RunOracleReport("ssct_tck", head + text + order, REPORT_ID, true, "", false, false, false);
}

void CKvScoutReportBuilder::V_RunWklyReport(bool customOrder)
{
    const std::string format = V_GetSelectedFormat();
    const bool drilling = format == "Drilling Report";
    if (!drilling && format != "Scout Ticket")
        return;
    const std::string wells = S_GetDataset(L_WELLS, true, 0, 0);
    const std::size_t dot = wells.find('.');
    const std::string c = (dot == std::string::npos ? std::string() : wells.substr(0, dot + 1)) + "SCOUTCHECK";
    const std::string text =
        OptionPrefixes(MachineIdParameter() + "&" + WellParameterList("&") + "&p_clause1=\" and " + c +
                           "_WELL_HDR.revision_date>=trunc(sysdate-7,'ww')**1 ",
                       drilling);
    const std::string head = "p_DBName=" + c + "&";
    const std::string order = ScoutOrder(customOrder, S_GetDataset(GetLayer(), true, 0, 0));
    V_RunOracleReport(drilling ? "sewdrill" : "ssct_tck", head + text + order, REPORT_ID, true, "", false, true,
                      false);
}
