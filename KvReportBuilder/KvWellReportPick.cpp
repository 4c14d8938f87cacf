// Well reports for a picked well (by the picked part of the symbol) and for
// one area and block of the area/block bar.
#include "KvWellReportBuilder.h"

#include "KvWellReport_p.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmsgbox.h"

#include <map>

using kvwellrpt::ReplaceAll;

namespace {

// An id between grave accents, the report parameters' quote for an
// apostrophe; one inside is doubled, as in a literal.
std::string WellGraveQuoted(const std::string& id)
{
    return ReplaceAll(kvwellrpt::Literal(ReplaceAll(id, "`", "'")), "'", "`");
}

bool WellAllDigits(const std::string& id)
{
    if (id.empty())
        return false;
    for (char c : id)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

void CKvWellReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    // Nothing picked: nothing to report.
    if (items.empty() || !items.front() || !items.front()->GetPickedItem())
        return;
    const CKvDispPickedItem& item = *items.front();
    const std::string id = item.GetPickedItem()->GetID();
    const int post = item.GetPost();
    const int uset = item.GetUSet();
    const std::string format = V_GetSelectedFormat();

    if (format == "List Report") {
        std::string datasets;
        bool scout = false;
        GetWellDataset(true, post, uset, post, -1, datasets, scout);
        CKvSettings* settings = GetSettings();
        CKvSettingsManager* manager = S_GetSettingsMgr();
        if (settings && manager) {
            if (CKvMapBounds* bounds = manager->GetMapBoundsPtr()) {
                const CKvSettings::HandedOn report(*settings);
                settings->SetInteger("MAP_PROJECTION", bounds->GetPrimeProj());
                settings->SetBoolean("RPT_USE_MAP_PROJ", true);
                settings->SetBoolean("MAP_FEET", bounds->GetFeet());
            }
        }
        RunWellList(datasets, scout, scout ? " wellhdr.well_id " : " well_id ", settings,
                    " in (" + kvwellrpt::Literal(id) + ")", "@@");
        return;
    }

    auto pds = [post](E_Layer layer) { return S_GetDataset(layer, true, post, -1); };
    const std::string wds = S_GetDataset(L_WELLS, true, post, uset);
    auto pickedList = [&](const std::string& sep) {
        return "p_wpro_hdr=" + pds(L_WELL_PRODUCTION) + sep + "p_dizi=" + pds(L_WELL_COMPLETIONS) + sep +
               "p_wed=" + pds(L_WELL_DIRECTIONALS) + sep + "p_ds_log=" + pds(L_WELL_LOGS) + sep +
               "p_ds_tops=" + pds(L_WELL_TOPS) + sep + "p_ds_velo=" + pds(L_WELL_VELOCITIES);
    };
    const std::string ending = "  (" + S_QuoteForReport(id) + ")\"";
    const std::string scoutText = MachineIdParameter() + "&p_dbname=" + wds + "&" + pickedList("&") +
                                  "&p_clause1=\" and " + wds + "_well_hdr.well_id in" + ending;
    auto run = [this](const char* report, const std::string& text) {
        V_RunOracleReport(report, text, REPORT_ID, true, "", false, true, false);
    };

    if (format == "Default Report" || format == "PDF Report") {
        switch (item.GetCulture()) {
        case C_CULT_WELL_DIR_DEFLINE:
            KvShowMessage("No directional data for this well.", nullptr, KV_MB_OK);
            return;
        case C_CULT_WELL_DIR_LINE:
        case C_CULT_WELL_DIR_LINETEXT:
            run("well_dir", "p_ds_well=" + wds + "&p_dbname=" + pds(L_WELL_DIRECTIONALS) + "&p_clause=" +
                                WellGraveQuoted(id) + " ");
            return;
        case C_CULT_WELL_VEL_TEXT:
            // A numeric id goes as it is; any other is quoted.
            run("wveloc", "p_dataset=" + pds(L_WELL_VELOCITIES) + "$" + wds + "&p_clause=" +
                              (WellAllDigits(id) ? id : S_QuoteForReport(id)));
            return;
        case C_CULT_WELL_TOP_TEXT:
            run("wtops", "p_ds_well=" + wds + "&p_dataset=" + pds(L_WELL_TOPS) + "&p_clause=" + WellGraveQuoted(id) + " ");
            return;
        default:
            break;
        }
        if (S_IsScoutDataset(S_GetDataset(L_WELLS, false, post, uset)))
            run("ssct_tck", scoutText);
        else
            run("well", "p_dbname=" + wds + " " + pickedList(" ") + " p_clause=\" and well_id in" + ending);
        return;
    }
    if (format == "Drilling Report" || format == "Scout Ticket") {
        const bool drilling = format == "Drilling Report";
        run(drilling ? "sewdrill" : "ssct_tck", OptionPrefixes(scoutText, drilling));
    }
}

void CKvWellReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string format = V_GetSelectedFormat();
    if (format == "sc_casing")
        RunScasForArea(area, block);
    else if (format == "sc_completion")
        RunSCmpForArea(area, block);
    else if (format == "sc_drillrmk")
        RunSDrmForArea(area, block);
    else if (format == "wvel_sum")
        RunWvelForArea(area, block);
    else if (format == "wlog_sum")
        RunWlogForArea(area, block);
    else if (format == "wdir_sum")
        RunWdirForArea(area, block);
    else if (format == "wtop_sum")
        RunWtopForArea(area, block);
    else if (format == "well_phh")
        RunWcmpForArea(area, block);
    else if (format == "wpro_sum")
        RunWproForArea(area, block);
    else if (format == "well_test")
        RunWtestForArea(area, block);
    else if (format == "List Report")
        RunWlisForArea(area, block);
    else if (format == "Default Report")
        RunWsumForArea(area, block);
    else if (format == "Drilling Report" || format == "Scout Ticket")
        RunScoutReportsForArea(format, area, block);
}

void CKvWellReportBuilder::RunScoutReportsForArea(const std::string& format, const std::string& area,
                                                  const std::string& block)
{
    const std::string condition = kvwellrpt::AreaBlockCondition(area, block);
    const bool drilling = format == "Drilling Report";
    const std::string common = OptionPrefixes(
        MachineIdParameter() + "&" + WellParameterList("&") + "&p_clause1=\" and " + condition, drilling);

    const std::map<std::string, std::string> datasets =
        S_GetMultiPrioDataset(S_GetDataset(L_WELLS, true, 0, -1), ",");
    for (const auto& [dataset, earlier] : datasets) {
        std::string head = "p_DBName=" + dataset + "&";
        if (!earlier.empty())
            head = "p_higherPrioDS=" + earlier + "&" + head;
        const std::string order =
            " order by to_number(bott_area), to_number(bott_block), " + dataset + "_well_hdr.well_id\" ";
        // Every scout ticket opens in a screen-report window: the browser
        // would keep the report URL in its history.
        V_RunOracleReport(drilling ? "sewdrill" : "ssct_tck", head + common + order, REPORT_ID, true, "", false, true,
                          false);
    }
}
