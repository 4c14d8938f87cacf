// The well report builder: its flags, the query entry and the API entry,
// and the parameter pieces its reports share.
#include "KvWellReportBuilder.h"

#include "KvWellReport_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvReportBuilderRegistry.h"
#include "KvDbDatasetSet.h"
#include "KvNavKey.h"
#include "KvOrderDlg.h"

#include <memory>

using kvwellrpt::ReplaceAll;

KV_REPORT_BUILDER(L_WELLS, CKvWellReportBuilder, L_WELLS);
KV_REPORT_BUILDER(L_WELL_DIRECTIONALS, CKvWellReportBuilder, L_WELLS);
KV_REPORT_BUILDER(L_WELL_VELOCITIES, CKvWellReportBuilder, L_WELLS);
KV_REPORT_BUILDER(L_WELL_TOPS, CKvWellReportBuilder, L_WELLS);
KV_REPORT_BUILDER(L_WELL_LOGS, CKvWellReportBuilder, L_WELLS);

const char* const CKvWellReportBuilder::REPORT_ID = "WE";

CKvWellReportBuilder::CKvWellReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvWellReportBuilder::~CKvWellReportBuilder() = default;

std::string CKvWellReportBuilder::WellParameterList(const std::string& separator, int post) const
{
    auto ds = [post](E_Layer layer) { return S_GetDataset(layer, true, post, -1); };
    return "p_wpro_hdr=" + ds(L_WELL_PRODUCTION) + separator + "p_dizi=" + ds(L_WELL_COMPLETIONS) + separator +
           "p_wed=" + ds(L_WELL_DIRECTIONALS) + separator + "p_ds_log=" + ds(L_WELL_LOGS) + separator +
           "p_ds_tops=" + ds(L_WELL_TOPS) + separator + "p_ds_velo=" + ds(L_WELL_VELOCITIES);
}

std::string CKvWellReportBuilder::MachineIdParameter()
{
    // The session's key, as the temporary id table's rows carry it, rather
    // than the computer and user alone.
    return "p_machineid=" + S_GetComputerID();
}

std::string CKvWellReportBuilder::OptionPrefixes(const std::string& text, bool drilling) const
{
    std::string out = text;
    if (!m_bShowSub)
        out = "p_showsub=0&" + out;
    if (m_bShowBHL)
        out = "p_showbhl=1&" + out;
    if (drilling && m_bShowBlank)
        out = "p_addblankspaces=1&" + out;
    return out;
}

std::string CKvWellReportBuilder::KeyDatabase(const std::vector<CKvNavKey>& keys)
{
    if (keys.empty() || keys.front().GetDataset().empty())
        return std::string();
    return S_QualifiedDataset(keys.front().GetDataset());
}

std::string CKvWellReportBuilder::ScoutOrder(bool customOrder, const std::string& database)
{
    const std::string area = CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset() +
                             "_CONNAM2.AREANAME";
    const std::string rest = database + "_well_offshore.BOTT_BLOCK, operator, " + database + "_well_hdr.well_id ";
    if (customOrder)
        return " ORDER BY " + S_GetOwner() + ".tam2000_wkscout_sort(" + area + ")," + rest;
    return " ORDER BY " + area + "," + rest;
}

bool CKvWellReportBuilder::V_RunReport(std::string from)
{
    const std::string format = V_GetSelectedFormat();
    if (format == "List Report")
        return V_RunWellListReport(from);
    if (format == "Default Report") {
        RunWellReportForFrom("well", from);
        return true;
    }
    if (format == "Well Header Report")
        return V_RunWellHeaderReport(from);
    if (format == "Drilling Report" || format == "Scout Ticket") {
        const std::string db = S_GetDataset(GetLayer(), true, 0, 0);
        std::string text = MachineIdParameter() + "&p_dbname=" + db + "&" + WellParameterList("&") +
                           "&p_clause1=\" and " + db + "_well_hdr.well_id in ";
        // Without an order dialog the standard area-name order.
        const std::string order = ScoutOrder(m_pOrderDlg && m_pOrderDlg->GetbCustom(), db);
        std::string tail;
        const bool complete = !from.empty();
        // The FROM text as it stands: the base keeps its quotes.
        if (complete)
            text += " (select well_id from " + from + ") " + order + "\"";
        else
            tail = order;
        const bool drilling = format == "Drilling Report";
        text = OptionPrefixes(text, drilling);
        V_RunOracleReport(drilling ? "sewdrill" : "ssct_tck", text, REPORT_ID, complete, tail, false, true, false);
        return true;
    }
    return RunReportForAPI(from);
}

bool CKvWellReportBuilder::RunReportForAPI(const std::string& apis)
{
    // Held for the call; a failed connection reaches the caller.
    auto connection = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    struct Release
    {
        CKvDbAbsDataMgr& db;
        ~Release()
        {
            db.FreeData();
            db.Disconnect();
        }
    } release{*connection};
    if (!connection->IsConnected())
        connection->Connect();

    const std::string format = V_GetSelectedFormat();
    auto apiClause = [&apis] { return apis.empty() ? std::string() : ReplaceAll(apis, "*", "!!"); };
    if (format == "Well Header Report")
        RunWsumForAPI(apis);
    else if (format == "wtops")
        RunWtopForAPI(apis);
    else if (format == "wlog_sum") {
        const std::string text = "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) +
                                 " p_ds_well=" + S_GetDataset(L_WELLS, true, 0, -1) +
                                 " p_ds_wlog=" + S_GetDataset(L_WELL_LOGS, true, 0, -1) + " p_clause=" + apiClause();
        V_RunOracleReport("wlog_sum", text, REPORT_ID, true, "", false, true, false);
    } else if (format == "well_dir")
        RunWdirForAPI(apis);
    else if (format == "wveloc")
        RunWvelForAPI(apis);
    else if (format == "well_phh") {
        const std::string text = "p_ds=" + S_GetDataset(L_WELL_COMPLETIONS, true, 0, -1) + " p_clause=" + apiClause();
        V_RunOracleReport("wellcomp_sum", text, REPORT_ID, true, "", false, true, false);
    } else if (format == "well_prod")
        RunWproForAPI(apis);
    else if (format == "sc_casing")
        RunScasForApi(apis);
    else if (format == "sc_completion")
        RunSCmpForApi(apis);
    else if (format == "sc_drillrmk")
        RunSDrmForApi(apis);
    else if (format == "well_test")
        RunWtestForAPI(apis);
    else
        return false;
    return true;
}
