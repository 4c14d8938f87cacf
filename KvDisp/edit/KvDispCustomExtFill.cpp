// The extended editor's colour fill of lease blocks (outlines read from the
// lease-block tables, values bound), the clearing of drawn objects, the
// property change of the first selected object, and search and replace.
#include "KvDispCustomExt.h"

#include "KvDbDatasetSet.h"
#include "KvDispEditQuery_p.h"
#include "KvDispGL.h"
#include "KvDispGroup.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispModify.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvGuiClearCustomObjDlg.h"
#include "KvGuiSearchReplaceDlg.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvNewTextDlg.h"
#include "KvUtilLLdrv.h"
#include "kvdialog.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>

namespace {

constexpr E_Layer kAllLayers = static_cast<E_Layer>(99);
constexpr int kAll = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);
constexpr int kCustomCultures[] = {550, 558, 553, 557};
constexpr double kInchesPerMetre = 39.36999996;

double Number(const std::string& text)
{
    double value = 0.0;
    const char* first = text.data();
    if (!text.empty() && text[0] == '+')
        ++first;
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

bool PenUp(const std::string& ptype)
{
    return ptype == "u" || ptype == "U" || ptype == "i" || ptype == "I";
}

// A colour fill of a lease block: a filled group of the custom layer that
// carries the block's id ("area#block#extension"), or, filed before fills
// kept it, one filed under the block's post and user set rather than the
// drawn objects' 0 and 0.
bool IsLeaseBlockFill(const CKvDisplayItem& item, int post, int uset)
{
    return item.GetDispType() == KV_DISP_GROUP &&
           (item.GetID().find('#') != std::string::npos || post != 0 || uset != 0);
}

// Deletes the custom layer's items of a culture that `take` chooses; how many.
int DeleteCustom(CKvDispMap& map, KVCulture culture, const std::function<bool(const CKvDisplayItem&, int, int)>& take)
{
    CKvDispLayer* custom = map.GetDispLayer(L_CUSTOM);
    std::vector<int> posts;
    if (!custom || !custom->GetPostList(posts))
        return 0;
    int deleted = 0;
    for (int post : posts)
        for (int uset : custom->GetUSetList(post)) {
            const KvDispItemList* shared = custom->GetDispList(post, uset, culture);
            // the list is the culture lists' shared one: the copies are taken first
            std::vector<std::unique_ptr<CKvDisplayItem>> items;
            if (shared)
                for (CKvDisplayItem* item : *shared)
                    items.emplace_back(item);
            for (const auto& item : items)
                if (take(*item, post, uset) && map.DeleteItem(item.get(), L_CUSTOM, post, uset, culture))
                    ++deleted;
        }
    return deleted;
}

int CustomObjectCount(CKvDispMap& map)
{
    std::vector<int> posts;
    if (!map.GetPostList(L_CUSTOM, posts))
        return -1;
    int count = 0;
    for (int post : posts)
        for (int uset : map.GetUSetList(L_CUSTOM, post))
            for (int culture : kCustomCultures)
                count += map.GetCultureCount(L_CUSTOM, post, uset, static_cast<KVCulture>(culture));
    return count;
}

// The justification letter of a dialog word; `kept` for any other word.
char VerticalLetter(const std::string& word, char kept)
{
    return word == "ABOVE" ? 'a' : word == "ON" ? 'o' : word == "BELOW" ? 'b' : kept;
}

char HorizontalLetter(const std::string& word, char kept)
{
    return word == "LEFT" ? 'l' : word == "CENTER" ? 'c' : word == "RIGHT" ? 'r' : kept;
}

} // namespace

// ---------------------------------------------------------------------
// Colour fill of lease blocks.
// ---------------------------------------------------------------------

void CKvDispCustomExt::ReadLeaseBlockOutline(const std::string& blockId)
{
    const size_t first = blockId.find('#');
    const size_t last = blockId.rfind('#');
    std::string area = blockId, block, ext;
    if (first != std::string::npos) {
        area = blockId.substr(0, first);
        block = first < last ? blockId.substr(first + 1, last - first - 1) : std::string();
        ext = blockId.substr(last + 1);
    }
    const std::string dataset = CKvDbDatasetSet::S_GetGlobalDataset();
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset);
    const kvdispedit::Rows refnums = kvdispedit::SelectBound(
        "select distinct refnum from " + kvdispedit::QualifiedTable(owner, dataset, "_LBI") +
            " where areacode = :1 and lbnum = :2 and nvl(lbext,' ') = :3 order by refnum",
        {kvdispedit::BindValue::Text(area), kvdispedit::BindValue::Text(block), kvdispedit::BindValue::Text(ext)}, 1);
    std::vector<CKvDispPoint> points;
    const std::string vertices = "select REFNUM, LAT, LON, PTYPE from " +
                                 kvdispedit::QualifiedTable(owner, dataset, "_LBV") +
                                 " lbv where REFNUM = :1 order by PTNUM";
    for (const std::vector<std::string>& refnum : refnums)
        for (const std::vector<std::string>& row :
             kvdispedit::SelectBound(vertices, {kvdispedit::BindValue::Text(refnum[0])}, 4))
            points.emplace_back(Number(row[1]), Number(row[2]), 0.0, !PenUp(row[3]));

    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    const int zone = bounds ? bounds->GetPrimeProj() : 0;
    m_vecVertices.clear();
    for (const CKvDispPoint& p : points) {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(p.GetX(), p.GetY(), &x, &y, zone, 0, 1, 100, 0, 0);
        m_vecVertices.emplace_back(x, y, 0.0, p.GetDown());
    }
}

void CKvDispCustomExt::V_ColorFillPolygon(bool direct, CKvDisplayItem* item)
{
    if (direct) {
        AddColorFillPolygon(item);
    } else {
        const KvDispItemList selection = m_listItems;
        int blocks = 0;
        for (CKvDisplayItem* selected : selection) {
            if (selected->GetCultureID() != C_CULT_LB_TEXT)
                continue;
            ReadLeaseBlockOutline(selected->GetID());
            AddColorFillPolygon(selected);
            ++blocks;
        }
        // Only lease blocks are filled, by their numbers: a fill of other
        // items was skipped without a word.
        if (blocks == 0)
            CKvLog::Output("Color Fill fills lease blocks: click the numbers of the blocks to fill, then the right "
                           "mouse button.",
                           KVLOG_SYSTEM, false);
    }
    ClearBuffer();
}

bool CKvDispCustomExt::AddColorFillPolygon(CKvDisplayItem* item)
{
    if (!item || !m_pMap)
        return false;
    bool deleted = false;
    if (item->GetDispType() == KV_DISP_POLYGON)
        deleted = m_pMap->DeleteItem(item, item->GetLayerID(), item->GetPost(), item->GetUSet(), item->GetCultureID());
    // the fill carries its block's id (a polygon changed into a fill keeps its own)
    m_strGroupID = item->GetID();
    V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, item->GetPost(), item->GetUSet());
    m_strGroupID.clear();
    m_pMap->CloseFiles(item->GetLayerID(), item->GetPost(), item->GetUSet());
    m_Update.m_cCode = 'f';
    V_OnPaint(false);
    return deleted;
}

// ---------------------------------------------------------------------
// Clearing drawn objects.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_ClearColorFill()
{
    if (!m_bSelectMode) {
        KvShowMessage("Not in edit mode", "", KV_MB_OK);
        return;
    }
    CKvDispLayer* custom = m_pMap ? m_pMap->GetDispLayer(L_CUSTOM) : nullptr;
    if (!custom)
        return;
    CKvGuiClearCustomObjDlg dlg(nullptr);
    if (dlg.DoModal() != kvui::IDOK)
        return;
    m_bClearTexts = dlg.GetClearTextFlg();
    m_bClearPolygons = dlg.GetClearPolyFlg();
    m_bClearColorFills = dlg.GetClearColorFillFlg();
    // Each box clears what it names: the lease blocks' colour fills are
    // filled groups (558) like the drawn polygons, told apart by their
    // block, where the clear of polygons took them all and the clear of
    // colour fills took culture 557 alone, which no fill is filed under.
    const int before = CustomObjectCount(*m_pMap);
    const auto any = [](const CKvDisplayItem&, int, int) { return true; };
    if (m_bClearTexts)
        DeleteCustom(*m_pMap, C_CULT_CUSTOM_TEXT, any);
    if (m_bClearPolygons) {
        DeleteCustom(*m_pMap, C_CULT_CUSTOM_FILLPOLYGON_TEXT,
                     [](const CKvDisplayItem& item, int post, int uset) { return !IsLeaseBlockFill(item, post, uset); });
        DeleteCustom(*m_pMap, C_CULT_CUSTOM_POLYGON_TEXT, any);
    }
    if (m_bClearColorFills) {
        DeleteCustom(*m_pMap, C_CULT_CUSTOM_FILLPOLYGON_TEXT, IsLeaseBlockFill);
        DeleteCustom(*m_pMap, C_CULT_CUSTOM_FILLRECT_TEXT, any);
    }
    const int left = CustomObjectCount(*m_pMap);
    if (left <= 0)
        custom->Delete(kAll, kAll, kAllCultures);
    const int cleared = std::max(before, 0) - std::max(left, 0);
    CKvLog::Output("Clear Customized Graphics: " +
                       (cleared > 0 ? std::to_string(cleared) + " drawn object(s) removed."
                                    : std::string("nothing of the kinds chosen is on the map.")),
                   KVLOG_SYSTEM, false);
    if (cleared > 0)
        MarkEdited();
    m_pMap->Redraw(kAllLayers, kAll, kAll, kAllCultures);
    V_DoFinalize(EM_CLEAR_CUSTOM, true);
    m_eCurMode = EM_IDLE;
    if (m_ePrevMode != EM_WELL_SEARCH)
        m_ePrevMode = EM_IDLE;
    m_bSelectMode = false;
    V_SetCursor();
}

// ---------------------------------------------------------------------
// Property change of the first selected object.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_DoModifyProperty()
{
    if (!m_listItems.empty()) {
        CKvDisplayItem* item = m_listItems.front();
        switch (item->GetDispType()) {
        case KV_DISP_TEXT:
            ModifyTextProperty(item);
            break;
        case KV_DISP_GROUP:
            ModifyGroupProperty(item);
            break;
        case KV_DISP_POLYLINE:
            ModifyPolylineProperty(item);
            break;
        case KV_DISP_POLYGON:
            ModifyPolygonProperty(item);
            break;
        default:
            break;
        }
    }
    ClearAll();
}

void CKvDispCustomExt::ModifyTextProperty(CKvDisplayItem* item)
{
    auto* old = static_cast<CKvDispText*>(item);
    CKvNewTextDlg& dlg = TextDialog();
    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    const double scale = bounds && bounds->GetScale() != 0 ? bounds->GetScale() : 1.0;
    const bool feet = bounds && bounds->GetFeet();
    dlg.SetContent(old->GetLabel());
    dlg.SetColor(old->GetColor());
    dlg.SetAngle(old->GetDegree());
    dlg.SetHeight(static_cast<float>(old->GetVertHeight() / scale * (feet ? 1.0 : kInchesPerMetre)));
    dlg.SetWeight(old->GetLineWidth());
    dlg.SetVertJust(std::string(1, old->GetVertJustify()));
    dlg.SetHorzJust(std::string(1, old->GetHorzJustify()));
    if (dlg.DoModal() != kvui::IDOK) {
        ClearBuffer();
        return;
    }
    auto* copy = new CKvDispText;
    *copy = *old;
    copy->SetLineType(old->GetLineType(), 0);
    m_strTypedText = dlg.GetContent();
    copy->SetLabel(m_strTypedText);
    copy->SetColor(dlg.GetColor(), 0);
    copy->SetVertHeight(GetFontHeight(dlg.GetHeight()));
    copy->SetDegree(dlg.GetAngle());
    copy->SetLineWidth(dlg.GetWeight(), 0);
    copy->SetVertJustify(VerticalLetter(dlg.GetVertJust(), old->GetVertJustify()));
    copy->SetHorzJustify(HorizontalLetter(dlg.GetHorzJust(), old->GetHorzJustify()));
    m_Update.m_cCode = 'f';
    copy->SetUseOffsetFlag(false);
    const E_Layer layer = old->GetLayerID();
    const int post = old->GetPost(), uset = old->GetUSet();
    const KVCulture culture = old->GetCultureID();
    copy->SetCultureID(culture);
    copy->SetLayerID(layer);
    copy->SetPost(post);
    copy->SetUSet(uset);
    const bool deleted = m_pMap->DeleteItem(old, layer, post, uset, culture);
    const bool added = m_pMap->AddItem(copy, layer, post, uset, culture, false);
    m_pMap->CloseFiles(layer, post, uset);
    if (!deleted || !added)
        CKvLog::Output("Error! Can't modify the Item!", 101, false);
    if (deleted || added)
        MarkEdited();
    if (added)
        copy->Update(&m_Update);
    V_OnPaint(true);
}

void CKvDispCustomExt::ModifyGroupProperty(CKvDisplayItem* item)
{
    auto* group = static_cast<CKvDispGroup*>(item);
    const KVCulture culture = group->GetCultureID();
    if (culture != C_CULT_CUSTOM_FILLPOLYGON_TEXT && culture != C_CULT_EX_LM_COLORFILL)
        return;
    CKvDisplayItem* polygon = group->GetGroupItem(2);
    CKvDisplayItem* outline = group->GetGroupItem(1);
    if (!polygon || !outline) {
        auto& members = group->GetGroupList();
        auto it = members.begin();
        polygon = it != members.end() ? *it++ : nullptr;
        outline = it != members.end() ? *it : nullptr;
    }
    if (!polygon || !outline)
        return;
    m_eLineColor = outline->GetColor();
    m_eLineWidth = polygon->GetLineWidth();
    m_eLineType = polygon->GetLineType();
    m_eFillColor = polygon->GetColor();
    if (auto* line = dynamic_cast<CKvDispPolyLine*>(outline))
        m_vecVertices = line->GetVertices();
    m_bFillPolygon = polygon->GetFill();
    if (!OpenLineCtrlDlg(true) || !m_bLineOptionsChanged)
        return;
    const int post = group->GetPost(), uset = group->GetUSet();
    V_DoErase();
    const bool landmark = culture == C_CULT_EX_LM_COLORFILL;
    if (m_bFillPolygon) {
        // a lease block's fill stays its block's
        m_strGroupID = group->GetID();
        if (landmark)
            V_DoAddNewPolyGroup(false, C_CULT_EX_LM_COLORFILL, L_LANDMARK, post, uset);
        else
            V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, 0, 0);
        m_strGroupID.clear();
    } else if (landmark) {
        V_DoAddNewPoly(true, C_CULT_EX_LM_COLORFILL, L_LANDMARK, post, uset);
    } else {
        V_DoAddNewPoly(false, C_CULT_CUSTOM_POLYGON_TEXT, L_CUSTOM, 0, 0);
    }
}

void CKvDispCustomExt::ModifyPolylineProperty(CKvDisplayItem* item)
{
    auto* line = static_cast<CKvDispPolyLine*>(item);
    m_eLineColor = line->GetColor();
    m_eLineWidth = line->GetLineWidth();
    m_eLineType = line->GetLineType();
    m_vecVertices = line->GetVertices();
    const size_t startCount = m_vecVertices.size();
    m_bFillPolygon = line->GetFill();
    if (!OpenLineCtrlDlg(true)) {
        ClearBuffer();
        return;
    }
    const bool landmark = line->GetCultureID() == C_CULT_EX_LM_COLORFILL;
    const int post = line->GetPost(), uset = line->GetUSet();
    if (m_bFillPolygon) {
        V_DoErase();
        if (landmark)
            V_DoAddNewPolyGroup(false, C_CULT_EX_LM_COLORFILL, L_LANDMARK, post, uset);
        else
            V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, 0, 0);
    } else if (m_vecVertices.size() == startCount) {
        line->SetColor(m_eLineColor, 0);
        line->SetLineWidth(m_eLineWidth, 0);
        line->SetLineType(m_eLineType, 0);
        line->SetFill(false);
        if (m_bLineOptionsChanged)
            line->SetVertices(m_vecVertices);
        m_Update.m_cCode = 'f';
        UpdateItem(line);
        MarkEdited();
        line->Update(&m_Update);
        V_OnPaint(true);
    } else {
        V_DoErase();
        if (landmark)
            V_DoAddNewPoly(true, C_CULT_EX_LM_COLORFILL, L_LANDMARK, post, uset);
        else
            V_DoAddNewPoly(false, C_CULT_CUSTOM_POLYGON_TEXT, L_CUSTOM, 0, 0);
    }
}

void CKvDispCustomExt::ModifyPolygonProperty(CKvDisplayItem* item)
{
    auto* polygon = static_cast<CKvDispPolygon*>(item);
    m_eFillColor = polygon->GetColor();
    if (!OpenColorFillCtrlDlg())
        return;
    m_vecVertices = polygon->GetVertices();
    const int post = polygon->GetPost(), uset = polygon->GetUSet();
    const bool landmark = polygon->GetCultureID() == C_CULT_EX_LM_COLORFILL;
    V_DoErase();
    if (landmark)
        V_DoAddNewPolygon(true, C_CULT_EX_LM_COLORFILL, L_LANDMARK, post, uset);
    else
        V_ColorFillPolygon(true, polygon);
}

// ---------------------------------------------------------------------
// Search and replace of texts.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_DoSearchReplace()
{
    CKvGuiSearchReplaceDlg dlg(nullptr);
    if (dlg.DoModal() == kvui::IDOK && m_pMap) {
        const std::string choice = dlg.GetLayerSelect();
        const E_Layer layer = choice == "LEASES" ? L_LEASES : choice == "PIPELINES" ? L_PIPELINES : L_WELLS;
        CKvDispModify modify(layer, dlg.GetSearchContent(), dlg.GetReplaceContent());
        modify.SetParent(m_pParent);
        modify.SetMapRef(m_pMap);
        auto* previous = const_cast<CKvDisplayContext*>(m_pMap->GetContext());
        m_pMap->SetContext(&modify);
        m_pMap->Draw(kAllLayers, kAll, kAll, kAllCultures, false);
        if (modify.DoModifyItems() > 0)
            MarkEdited();
        m_pMap->SetContext(m_pGL ? m_pGL : previous);
        m_pMap->Draw(kAllLayers, kAll, kAll, kAllCultures, false);
        StartGL();
        RedrawMap();
        RenderGL();
        V_OnPaint(true);
    }
    m_eCurMode = EM_IDLE;
    if (m_ePrevMode != EM_WELL_SEARCH)
        m_ePrevMode = EM_IDLE;
    m_bSelectMode = false;
    V_DoFinalize(EM_IDLE, true);
}
