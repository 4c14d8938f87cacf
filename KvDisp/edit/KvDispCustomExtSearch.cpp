// The extended editor's well search: the dialog, the search of the well
// header and offshore location tables (values bound), and the selection
// and highlighting of the wells found on the map with their labels.
#include "KvDispCustomExt.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispEditQuery_p.h"
#include "KvDispEditSearch_p.h"
#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "KvGuiWellSearch.h"
#include "KvMapBounds.h"
#include "kvmsgbox.h"

#include <cctype>

namespace kvdispedit {

namespace {

bool Given(const std::string& part)
{
    return !part.empty() && part != "_";
}

} // namespace

WellSearchParts SplitWellSearchText(const std::string& text)
{
    WellSearchParts parts;
    std::string area = text, block = text, well = text;
    const size_t first = text.find('#');
    const size_t last = text.rfind('#');
    if (first != std::string::npos) {
        area = text.substr(0, first);
        well = text.substr(last + 1);
        block = first == last ? well : text.substr(first + 1, last - first - 1);
    }
    if (Given(area))
        parts.area = area;
    if (Given(well))
        parts.well = well;
    if (Given(block))
        for (char c : block)
            (std::isdigit(static_cast<unsigned char>(c)) ? parts.block : parts.extension) += c;
    return parts;
}

std::string AreaCodeOfMode(const std::string& area, int mode)
{
    if (area.empty())
        return std::string();
    switch (mode) {
    case 2:
        return area;
    case 1:
        return CKvDbUtil::S_GetArea(area, false);
    case 0: {
        const std::vector<std::string> codes = CKvDbUtil::S_GetAreacodesFromMMS(area);
        return codes.empty() ? std::string() : codes.front();
    }
    default:
        return std::string();
    }
}

std::vector<std::string> FindWellIds(const WellSearchParts& parts, const std::string& areaCode)
{
    const std::string dataset = CKvDbDatasetSet::S_GetGlobalDataset();
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, dataset);
    std::string sql = "select hdr.refnum, well_id, well_number, wellname, surf_area, surf_block, surf_bext, "
                      "bott_area, bott_block, bott_bext from " +
                      QualifiedTable(owner, dataset, "_WELL_HDR") + " hdr, " +
                      QualifiedTable(owner, dataset, "_WELL_OFFSHORE") + " off where hdr.refnum = off.refnum";
    std::vector<BindValue> binds;
    auto condition = [&](const char* column, const std::string& value) {
        if (value.empty())
            return;
        binds.push_back(BindValue::Text(value));
        sql += std::string(" and ") + column + " = :" + std::to_string(binds.size());
    };
    condition("surf_area", areaCode);
    condition("surf_block", parts.block);
    condition("surf_bext", parts.extension);
    condition("well_number", parts.well);
    std::vector<std::string> keys;
    for (const std::vector<std::string>& row : SelectBound(sql, binds, 10))
        keys.push_back(row[1]);
    return keys;
}

} // namespace kvdispedit

bool CKvDispCustomExt::OpenWellSearchDlg()
{
    if (!m_pMap || !m_pMap->GetDispLayer(L_WELLS)) {
        KvShowMessage("Invalid! Wells Layer is not turned on!", "", KV_MB_OK);
        return false;
    }
    CKvGuiWellSearch dlg(nullptr);
    dlg.SearchByAPI(m_bSearchByAPI);
    dlg.SetSearchString(m_strWellSearch);
    std::vector<std::string> apis;
    std::vector<int> posts;
    m_pMap->GetPostList(L_WELLS, posts);
    for (int post : posts)
        for (int uset : m_pMap->GetUSetList(L_WELLS, post))
            for (const std::string& api : m_pMap->GetApiSndIdxVec(L_WELLS, post, uset, C_CULT_WELL_BOTTOM))
                apis.push_back(api);
    for (const std::string& api : apis)
        dlg.AddApiNum(api);
    if (CKvMapBounds* bounds = m_pMap->GetMapBoundPtr()) {
        dlg.SetMinLatLon(bounds->GetMinLL().GetX(), bounds->GetMinLL().GetY());
        dlg.SetMaxLatLon(bounds->GetMaxLL().GetX(), bounds->GetMaxLL().GetY());
    }
    dlg.DoModal();
    if (!dlg.GetTermination())
        return false;
    m_nWellSearchMode = dlg.GetMode() & 7;
    m_bSearchByAPI = dlg.IsSearchByAPI();
    m_strWellSearch = dlg.GetSearchString();
    V_DoWellSearch();
    return true;
}

void CKvDispCustomExt::V_DoWellSearch()
{
    std::vector<std::string> keys;
    if (m_bSearchByAPI) {
        keys.push_back(m_strWellSearch);
    } else {
        const kvdispedit::WellSearchParts parts = kvdispedit::SplitWellSearchText(m_strWellSearch);
        keys = kvdispedit::FindWellIds(parts, kvdispedit::AreaCodeOfMode(parts.area, m_nWellSearchMode));
    }
    m_bWellResultsShown = true;
    m_bHighlightShown = false;
    for (const std::string& key : keys)
        SearchWellKey(key);
}

void CKvDispCustomExt::SearchWellKey(const std::string& key)
{
    if (!m_pMap)
        return;
    std::vector<int> posts;
    m_pMap->GetPostList(L_WELLS, posts);
    auto take = [&](int post, int uset, KVCulture culture, bool centre) {
        std::vector<unsigned int>* found = nullptr;
        if (!m_pMap->LookUpItem(L_WELLS, post, uset, culture, key, found) || !found)
            return;
        const std::vector<unsigned int> pickIds = *found;
        for (unsigned int pickId : pickIds) {
            CKvDisplayItem* item = m_pMap->GetItem(L_WELLS, post, uset, culture, pickId);
            if (!item)
                continue;
            if (centre) {
                const auto* symbol = dynamic_cast<const CKvDispSymbols*>(item);
                m_ptWellCentre = symbol ? symbol->GetCenter() : item->GetCenterPt();
            }
            m_bTransformDrag = false;
            if (Find(item)) {
                delete item;
                continue;
            }
            AddBuffer(item);
            V_DoVisualBlinking(item, 5);
            m_vecCenterPts.push_back(item->GetCenterPt());
            ClearPickItemVec();
        }
    };
    for (int post : posts) {
        for (int uset : m_pMap->GetUSetList(L_WELLS, post)) {
            take(post, uset, C_CULT_WELL_BOTTOM, true);
            for (int culture : m_vecWellLabelCultures)
                take(post, uset, static_cast<KVCulture>(culture), false);
        }
    }
}

void CKvDispCustomExt::V_DoVisualBlinking(CKvDisplayItem* item, int)
{
    V_DoVisualEffect(item);
    m_bHighlightShown = true;
    m_ptSnap = item->GetCenterPt();
    V_OnSnapIndicator(m_ptSnap, true, 10.0, 0, 0);
}
