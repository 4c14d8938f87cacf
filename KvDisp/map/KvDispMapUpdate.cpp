// Writing an edited item back to its culture list, recording a moved label
// offset, and recording where the user dragged a map-frame decoration (the
// page displacement kept as "XOFFSET" and "YOFFSET" in the Final Border
// settings under "Post#<post>\<decoration>\").
#include "KvDispMap.h"

#include "KvDispCult.h"
#include "KvDispGroup.h"
#include "KvDispSymbols.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilGeo.h"

namespace {

const char* const kLegendNames[] = {"WELL_LEGEND",        "LEASE_LEGEND", "PIPE_LEGEND",
                                    "PROSPECT_LEGEND",    "FIELDS_LEGEND", "FIELD_BLOCK_LEGEND",
                                    "SAND_LEGEND",        "RESERVOIR_LEGEND", "PLATFORM_LEGEND"};
const std::string kLegend = "LEGEND_DETAIL";
const std::string kGraphFile = "GRAPH_FILE_DETAIL";

// The settings key tail of a decoration group's id, empty for any other id.
std::string GroupDecorationTail(const std::string& id)
{
    if (id == "PROJ_TEXT_DETAIL" || id == "SCALE_TEXT_DETAIL" || id == "NORTH_ARROW_DETAIL" ||
        id == "TITLE_BLOCK_DETAIL")
        return id;
    if (id.size() == kLegend.size() + 1 && id.compare(0, kLegend.size(), kLegend) == 0) {
        const char digit = id.back();
        if (digit >= '0' && digit <= '8')
            return kLegend + "\\" + kLegendNames[digit - '0'];
    }
    return std::string();
}

double SettingOrZero(CKvSettings* settings, const std::string& key)
{
    double value = 0.0;
    settings->GetDouble(key, value);
    return value;
}

} // namespace

bool CKvDispMap::UpdateItem(CKvDisplayItem* item)
{
    if (!item)
        return false;
    int post = item->GetPost();
    CKvDispCult* cult = nullptr;
    if (item->GetLayerID() == -1 || post == -1 || item->GetUSet() == -1 || item->GetCultureID() == -1)
        cult = FindCultOfPickId(item->GetPickID(), nullptr, &post, nullptr, nullptr, false);
    else
        cult = FindCult(item->GetLayerID(), post, item->GetUSet(), item->GetCultureID());
    if (!cult)
        return false;
    return DoUpdateItem(item, cult, post);
}

bool CKvDispMap::DoUpdateItem(CKvDisplayItem* item, CKvDispCult* cult, int post)
{
    bool known = false;
    CKvDispPoint oldCentre;
    if (CKvDisplayItem* stored = cult->GetItem(item->GetPickID())) {
        if (auto* group = dynamic_cast<CKvDispGroup*>(stored)) {
            oldCentre = group->GetOrigin();
            known = true;
        } else if (auto* symbol = dynamic_cast<CKvDispSymbols*>(stored)) {
            oldCentre = symbol->GetCenter();
            known = true;
        }
        delete stored;
    }
    bool changed = false;
    const bool updated = cult->OpenAndUpdateItem(item, &changed);
    if (updated && changed)
        NoteChange();
    AddOffsetItem(item);
    if (known)
        RecordDecorationMove(item, oldCentre, post);
    return updated;
}

void CKvDispMap::RecordDecorationMove(CKvDisplayItem* item, const CKvDispPoint& oldCentre, int post)
{
    std::string tail;
    CKvDispPoint from = oldCentre;
    CKvDispPoint to;
    bool rotated = false;
    if (auto* group = dynamic_cast<CKvDispGroup*>(item)) {
        tail = GroupDecorationTail(group->GetID());
        to = group->GetOrigin();
        rotated = true;
    } else if (auto* symbol = dynamic_cast<CKvDispSymbols*>(item)) {
        const std::string id = symbol->GetID();
        if (id.compare(0, kGraphFile.size(), kGraphFile) == 0)
            tail = kGraphFile + "\\" + id.substr(kGraphFile.size());
        to = symbol->GetCenter();
    }
    CKvSettings* border = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_FINAL_BORDER) : nullptr;
    if (tail.empty() || !border || !m_pMapBounds)
        return;
    const std::string postKey = "Post#" + std::to_string(post) + "\\";
    const double angle = m_pMapBounds->GetMapCenterAngle();
    if (rotated && angle != 0.0) {
        // Undo the map's rotation about its centre.
        const std::string centreKey = postKey + "BORDER_DETAIL\\";
        const CKvDispPoint centre(SettingOrZero(border, centreKey + "MAP_CENTER_X"),
                                  SettingOrZero(border, centreKey + "MAP_CENTER_Y"), 0.0, true);
        CKvUtilGeo::RotatePoint(from, centre, -angle);
        CKvUtilGeo::RotatePoint(to, centre, -angle);
    }
    double dx = 0.0;
    double dy = 0.0;
    CKvUtilGeo::S_GetOffsetOf2Points(from, to, dx, dy, m_pMapBounds->GetScale(), m_pMapBounds->GetFeet() ? 0 : 1);
    const std::string key = postKey + tail + "\\";
    border->SetDouble(key + "XOFFSET", SettingOrZero(border, key + "XOFFSET") + dx);
    border->SetDouble(key + "YOFFSET", SettingOrZero(border, key + "YOFFSET") + dy);
}
