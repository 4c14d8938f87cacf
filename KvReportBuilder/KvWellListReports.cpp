// The well list report (well and scout forms), the well header reports and
// the log-image list.
#include "KvWellReportBuilder.h"

#include "KvWellReport_p.h"

#include "KvDbDatasetSet.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvMapBounds.h"
#include "KvNavKey.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmsgbox.h"

#include <cstdlib>

using kvwellrpt::ReplaceAll;

namespace {

// Reads an optionally signed number at `pos`; false when there is none.
bool WellListReadNumber(const std::string& text, std::size_t& pos, int& value)
{
    const std::size_t start = pos;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    const std::size_t digits = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 6)
        ++pos;
    if (pos == digits) {
        pos = start;
        return false;
    }
    value = std::atoi(text.substr(start, pos - start).c_str());
    return true;
}

} // namespace

void CKvWellReportBuilder::S_ParsePostUSetKey(const std::string& key, int& post, int& userSet)
{
    post = 0;
    userSet = -1;
    // The numbers are read whole: "Post#1USET#12" is user set 12.
    if (key.compare(0, 5, "Post#") != 0)
        return;
    std::size_t pos = 5;
    int p = 0;
    int u = 0;
    if (!WellListReadNumber(key, pos, p) || key.compare(pos, 5, "USET#") != 0)
        return;
    pos += 5;
    if (!WellListReadNumber(key, pos, u) || pos != key.size())
        return;
    post = p;
    userSet = u;
}

void CKvWellReportBuilder::RunWellList(const std::string& datasets, bool scout, const std::string& column,
                                       const CKvSettings* settings, const std::string& clause,
                                       const std::string& titleEnd)
{
    if (scout)
        V_RunListReport("scout", datasets, column, REPORT_ID, "scout0", "zvcscout0", "Scout" + titleEnd, settings,
                        clause);
    else
        V_RunListReport("well", datasets, column, REPORT_ID, "well0", "zvwellrep0", "Wells" + titleEnd, settings,
                        clause);
}

bool CKvWellReportBuilder::V_RunWellListReport(std::string from)
{
    std::string datasets;
    bool scout = false;
    GetWellDataset(true, 0, -1, 0, -1, datasets, scout);
    const std::string clause = from.empty() ? std::string() : " in (select well_id FROM " + from + ")";
    RunWellList(datasets, scout, scout ? " wellhdr.well_id " : " well_id ", nullptr, clause);
    return true;
}

bool CKvWellReportBuilder::V_RunWellHeaderReport(std::string from)
{
    RunWellReportForFrom("well_sum", from);
    return true;
}

void CKvWellReportBuilder::RunWellReportForFrom(const char* report, const std::string& from)
{
    std::string text = "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + WellParameterList(" ") +
                       " p_clause=\" and well_id in ";
    const bool complete = !from.empty();
    // The FROM text as it stands: the base keeps its quotes.
    if (complete)
        text += " (select well_id from " + from + ")\"";
    V_RunOracleReport(report, text, REPORT_ID, complete, "", false, true, false);
}

std::string CKvWellReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    // No keys: no report.
    if (keys.empty())
        return std::string();
    const std::string text = AppendKeyIds(keys, WellParameterList("&") + "&p_clause=\" and well_id in (", true) + "'0')";
    const std::string request = "p_DBName=" + KeyDatabase(keys) + "&" + text +
                                " order by to_number(bott_area), to_number(bott_block), well_id\" ";
    return V_RunOracleReport("well", request, REPORT_ID, true, "", false, false, false);
}

void CKvWellReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string key)
{
    // Only the list report; and an empty list selects nothing.
    if (V_GetSelectedFormat() != "List Report" || ids.empty())
        return;
    int post = 0;
    int userSet = -1;
    S_ParsePostUSetKey(key, post, userSet);
    std::string datasets;
    bool scout = false;
    GetWellDataset(true, post, userSet, 0, -1, datasets, scout);
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    CKvSettings* settings = GetSettings();
    CKvSettingsManager* manager = S_GetSettingsMgr();
    if (settings && manager) {
        if (CKvMapBounds* bounds = manager->GetMapBoundsPtr()) {
            const CKvSettings::HandedOn report(*settings);
            settings->SetInteger("MAP_PROJECTION", bounds->GetPrimeProj());
            settings->SetBoolean("MAP_FEET", bounds->GetFeet());
        }
    }
    RunWellList(datasets, scout, scout ? " wellhdr.well_id " : " well_id ", settings, clause);
}

void CKvWellReportBuilder::RunWlisForArea(const std::string& list)
{
    std::string datasets;
    bool scout = false;
    GetWellDataset(true, 0, -1, 0, -1, datasets, scout);
    RunWellList(datasets, scout, " ", nullptr,
                " (surf_area||surf_block||surf_bext in (" + list + ") or bott_area||bott_block||bott_bext in (" +
                    list + ")) ");
}

void CKvWellReportBuilder::RunWlisForArea(const std::string& area, const std::string& block)
{
    std::string datasets;
    bool scout = false;
    GetWellDataset(true, 0, -1, 0, -1, datasets, scout);
    std::string clause;
    if (block == "ALL") {
        clause = kvwellrpt::AreaBlockCondition(area, block);
    } else {
        const std::string value = kvwellrpt::AreaBlockValues(area, block);
        clause = " (surf_area||surf_block||surf_bext in (" + value + ") or bott_area||bott_block||bott_bext in (" +
                 value + ")) ";
    }
    RunWellList(datasets, scout, " ", nullptr, clause);
}

namespace {

std::string WellLogImageDataset()
{
    return CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset();
}

} // namespace

void CKvWellReportBuilder::RunLogImageReportForArea(const std::string& area, const std::string& block)
{
    const std::string clause = kvwellrpt::AreaBlockCondition(area, block);
    V_RunListReport("wlogimage", WellLogImageDataset(), " ", REPORT_ID, "well0", "zvwlogimagerep0", "Log Images",
                    nullptr, clause);
}

void CKvWellReportBuilder::RunLogImageReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    std::string list;
    for (const CKvDispPickedItem* item : items) {
        if (!item || !item->GetPickedItem())
            continue;
        list += (list.empty() ? "" : ", ") + kvwellrpt::Literal(item->GetPickedItem()->GetID());
    }
    // No picked well: no report.
    if (list.empty())
        return;
    V_RunListReport("wlogimage", WellLogImageDataset(), " ", REPORT_ID, "well0", "zvwlogimagerep0", "Log Images",
                    nullptr, " well_id in (" + list + ")");
}
