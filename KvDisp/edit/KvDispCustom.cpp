// The editing controller: construction, the map and window it works on,
// coordinates, picking one item, the left click with its single and
// multiple selection, highlighting, and finishing the selection.
#include "KvDispCustom.h"

#include "KvColor.h"
#include "KvDispEditUi_p.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvUtRegistry.h"
#include "KvUtilGeo.h"
#include "kvfs.h"

#include <QCursor>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

constexpr E_Layer kAllLayers = static_cast<E_Layer>(99);
constexpr int kAllSets = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);
constexpr int kFirstMenuCommand = 1224;

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Cultures a click never selects: lease-block outlines and fills, well and
// plans symbols (their labels are selected instead).
bool IsNeverSelected(int culture)
{
    return IsOneOf(culture, {C_CULT_LB_POLYGON, C_CULT_LB_BOUND, C_CULT_WELL_BOTTOM, C_CULT_PLANS_SYMBOL,
                             C_CULT_PLANS_SYMBOL_BORDER});
}

void Log(const std::string& text, int kind)
{
    CKvLog::Output(text, kind, false);
}

} // namespace

CKvDispCustom::CKvDispCustom()
    : m_vecWellLabelCultures{220, 221, 222, 250, 251, 252, 253, 254, 255, 256,
                             257, 258, 259, 231, 233, 234, 235, 240, 241}
    , m_vecPlansLabelCultures{652, 653, 654, 655, 656, 657, 660, 661, 662, 663, 664, 665, 666}
{
    InitCustomParams();
    m_bUnixStylePick = false;
}

CKvDispCustom::~CKvDispCustom()
{
    ClearAll();
}

void CKvDispCustom::SetMapRef(CKvDispMap* map)
{
    if (!map)
        return;
    m_pMap = map;
    m_pGL = dynamic_cast<CKvDispGL*>(const_cast<CKvDisplayContext*>(map->GetContext()));
    m_Update.m_pContext = m_pGL;
}

void CKvDispCustom::SetParent(QWidget* parent)
{
    m_pParent = parent;
}

void CKvDispCustom::InitCustomParams()
{
    ClearAll();
    m_Update.Reset();
    m_Update.m_pContext = m_pGL;
}

unsigned CKvDispCustom::GetRGBColor(KVColor color)
{
    int red = 0, green = 0, blue = 0;
    CKvColor::GetRGBColor(color, red, green, blue);
    return static_cast<unsigned>(red) | static_cast<unsigned>(green) << 8 | static_cast<unsigned>(blue) << 16;
}

std::unique_ptr<QCursor> CKvDispCustom::LoadCursorA(const std::string& name)
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    return kvdispedit::LoadCursorFile(kvfs::NativePath(home + "\\App\\" + name));
}

// ---------------------------------------------------------------------
// Coordinates and drawing helpers.
// ---------------------------------------------------------------------

CKvDispPoint CKvDispCustom::ConvertXYtoMap(QPoint point) const
{
    if (!m_pMap || !m_pParent || m_pParent->width() <= 0 || m_pParent->height() <= 0)
        return CKvDispPoint(0.0, 0.0, 0.0, true);
    const RECT client{0, 0, m_pParent->width(), m_pParent->height()};
    const CKvMapBounds* bounds = m_pMap->GetMapBoundPtr();
    const bool notFeet = !(bounds && bounds->GetFeet());
    double x = 0.0, y = 0.0;
    m_pMap->ConvertXY(client, point.x(), point.y(), x, y, notFeet);
    return CKvDispPoint(x, y, 0.0, true);
}

CKvDispPoint CKvDispCustom::FindXYZDist(QPoint first, QPoint second) const
{
    const CKvDispPoint a = ConvertXYtoMap(first);
    const CKvDispPoint b = ConvertXYtoMap(second);
    return CKvDispPoint(b.GetX() - a.GetX(), b.GetY() - a.GetY(), 0.0, true);
}

double CKvDispCustom::CalculateAngle(QPoint first, QPoint second) const
{
    return CKvUtilGeo::FindAngle(ConvertXYtoMap(first), ConvertXYtoMap(second));
}

void CKvDispCustom::SetStartPixel(QPoint point)
{
    m_nStartX = point.x();
    m_nStartY = point.y();
}

void CKvDispCustom::SetEndPixel(QPoint point)
{
    m_nEndX = point.x();
    m_nEndY = point.y();
}

void CKvDispCustom::ConvertGesturePoints()
{
    m_ptStartMap = ConvertXYtoMap(StartPixel());
    m_ptEndMap = ConvertXYtoMap(EndPixel());
}

void CKvDispCustom::StartGL() const
{
    if (m_pGL)
        m_pGL->Start();
}

void CKvDispCustom::RenderGL() const
{
    if (m_pGL)
        m_pGL->Render();
}

void CKvDispCustom::RedrawMap() const
{
    if (m_pMap)
        m_pMap->Redraw(kAllLayers, kAllSets, kAllSets, kAllCultures);
}

void CKvDispCustom::InvalidateParent() const
{
    if (m_pParent)
        m_pParent->update();
}

void CKvDispCustom::MarkEdited() const
{
    if (m_fnEdited)
        m_fnEdited();
}

void CKvDispCustom::MarkMoved() const
{
    if (!m_listItems.empty() && (m_Update.m_dX != 0.0 || m_Update.m_dY != 0.0))
        MarkEdited();
}

void CKvDispCustom::ShowCursor(ECursor index)
{
    if (!m_pParent)
        return;
    if (m_aCursors[index])
        m_pParent->setCursor(*m_aCursors[index]);
    else
        m_pParent->setCursor(Qt::ArrowCursor);
}

void CKvDispCustom::V_OnPaint(bool all)
{
    if (!m_pParent)
        return;
    if (all) {
        m_pParent->update();
        return;
    }
    m_pParent->update(QRect(QPoint(m_nStartX, m_nEndY), QPoint(m_nEndX, m_nStartY)).normalized());
}

bool CKvDispCustom::UpdateItem(CKvDisplayItem* item) const
{
    if (m_pMap && m_pMap->UpdateItem(item))
        return true;
    Log("Error! Can't update the Item!", 101);
    return false;
}

// ---------------------------------------------------------------------
// The selection.
// ---------------------------------------------------------------------

bool CKvDispCustom::Find(const CKvDisplayItem* item) const
{
    if (!item)
        return false;
    return std::any_of(m_listItems.begin(), m_listItems.end(),
                       [item](const CKvDisplayItem* s) { return s->GetPickID() == item->GetPickID(); });
}

bool CKvDispCustom::AddBuffer(CKvDisplayItem* item)
{
    if (Find(item))
        return true;
    m_listItems.push_back(item);
    Log("Total item in buffer = " + std::to_string(m_listItems.size()), 104);
    switch (m_eCurMode) {
    case EM_ERASE:
        Log("Click right mouse button to erase selected items.", 101);
        break;
    case EM_PROPERTY:
        Log("Click right mouse button to bring up the property dialog of the selected item.", 101);
        break;
    case EM_MOVE:
    case EM_ROTATE:
        Log("Click right mouse button to finish select items.", 101);
        break;
    default:
        break;
    }
    return true;
}

// A copy whose pick id is already selected is only discarded: taking it
// again would add a second centre point for one selected item.
void CKvDispCustom::SelectItem(CKvDisplayItem* item)
{
    if (!item)
        return;
    if (Find(item)) {
        delete item;
        return;
    }
    AddBuffer(item);
    V_DoVisualEffect(item);
    m_vecCenterPts.push_back(item->GetCenterPt());
    ClearPickItemVec();
}

void CKvDispCustom::V_DoVisualEffect(CKvDisplayItem* item)
{
    RedrawMap();
    m_Update.m_cCode = 'v';
    m_Update.m_dAngle = 0.0;
    item->Update(&m_Update);
    InvalidateParent();
}

void CKvDispCustom::ClearItemListVec()
{
    for (CKvDisplayItem* item : m_listItems)
        delete item;
    m_listItems.clear();
    m_vecMoveHistory.clear();
    m_vecRotateHistory.clear();
    m_vecCenterPts.clear();
    m_nStartX = m_nStartY = m_nEndX = m_nEndY = 0;
}

void CKvDispCustom::CommitSelection()
{
    m_Update.m_cCode = 'f';
    for (CKvDisplayItem* item : m_listItems) {
        UpdateItem(item);
        item->Update(&m_Update);
    }
    V_OnPaint(true);
}

void CKvDispCustom::ClearBuffer()
{
    if (m_listItems.empty())
        return;
    m_bFinalizing = true;
    CommitSelection();
    ClearItemListVec();
    m_bFinalizing = false;
    m_nStartX = m_nStartY = m_nEndX = m_nEndY = 0;
    m_bTransformArmed = false;
}

void CKvDispCustom::V_DoFinalize(KVEventMode, bool all)
{
    m_bFinalizing = true;
    CommitSelection();
    if (all) {
        ClearAll();
    } else {
        ClearPickItemVec();
        ClearItemListVec();
    }
    m_bTransformArmed = false;
}

bool CKvDispCustom::ClearAll()
{
    ClearPickItemVec();
    ClearItemListVec();
    ClearEraseListVec();
    m_bEditApplied = false;
    return true;
}

void CKvDispCustom::V_UndoSelectItems()
{
    ClearBuffer();
    m_eCurMode = m_ePrevMode;
}

// ---------------------------------------------------------------------
// Picking one item.
// ---------------------------------------------------------------------

bool CKvDispCustom::IsSelectable(CKvDispPickedItem* hit) const
{
    const CKvDisplayItem* item = hit->GetPickedItem();
    return item && !Find(item) && item->GetVisibility();
}

CKvDisplayItem* CKvDispCustom::ChoosePickedItem(std::vector<CKvDispPickedItem*>& hits)
{
    auto copyOf = [this](CKvDispPickedItem* hit) {
        return m_pMap->GetItem(hit->GetLayer(), hit->GetPost(), hit->GetUSet(), hit->GetCulture(), hit->GetPickID());
    };
    if (hits.size() == 1)
        return IsSelectable(hits[0]) ? copyOf(hits[0]) : nullptr;
    for (bool fills : {false, true}) {
        for (CKvDispPickedItem* hit : hits) {
            const std::vector<int> cultures = CKvLayerInfo::S_GetLayerCultures(hit->GetLayer(), fills, true);
            if (std::find(cultures.begin(), cultures.end(), hit->GetCulture()) != cultures.end() && IsSelectable(hit))
                return copyOf(hit);
        }
    }
    return nullptr;
}

CKvDisplayItem* CKvDispCustom::GetPickItemPtr(QPoint point, EPickMode mode)
{
    if (!m_pMap)
        return nullptr;
    const EPickMode saved = m_pMap->GetPickMode();
    m_pMap->SetPickMode(mode);
    StartGL();
    std::vector<CKvDispPickedItem*> hits = m_pMap->Pick(point.x(), point.y());
    CKvDisplayItem* item = ChoosePickedItem(hits);
    m_pMap->SetPickMode(saved);
    return item;
}

// ---------------------------------------------------------------------
// The left click.
// ---------------------------------------------------------------------

bool CKvDispCustom::V_OnItemClick(QPoint point)
{
    if (m_bTransformDrag) {
        if (m_bUnixStylePick)
            m_bReleasePending = true;
        m_bTransformDrag = false;
        m_bDragging = false;
        return true;
    }
    if (m_bMButtonDown) {
        SetStartPixel(point);
        ConvertGesturePoints();
    }
    m_ptLastClick = point;
    if (IsOneOf(m_eCurMode, {EM_NEW_LINE, EM_NEW_TEXT, EM_NEW_POLYLINE})) {
        SetStartPixel(point);
        ConvertGesturePoints();
        V_OnDoCustom(point);
        return true;
    }
    m_bItemPicked = false;
    if ((m_eCurMode == EM_MOVE || m_eCurMode == EM_ROTATE) && !m_listItems.empty() && m_bTransformArmed) {
        SetStartPixel(point);
        m_bTransformDrag = true;
        return true;
    }
    CKvDisplayItem* item = GetPickItemPtr(point, PICK_EDIT);
    const bool heldKeys = m_bCtrl || m_bShift;
    // Move and Rotate arm only on the right button: until then a left click
    // beside the selection says "No Item found" and keeps it.
    if (!item) {
        Attention(AC_NOTHING_FOUND);
        if (!heldKeys && !IsOneOf(m_eCurMode, {EM_MOVE, EM_ROTATE, EM_ERASE, EM_PROPERTY}))
            ClearBuffer();
        return true;
    }
    m_bItemPicked = true;
    bool taken = false;
    if (!Find(item)) {
        if (!heldKeys && !IsOneOf(m_eCurMode, {EM_MOVE, EM_ROTATE, EM_ERASE, EM_COLOR_FILL})) {
            if (!IsNeverSelected(item->GetCultureID())) {
                m_bTransformDrag = false;
                ClearBuffer();
                SelectItem(item);
                taken = true;
            }
        } else {
            SelectRelatedLabels(point, item);
            if (!IsNeverSelected(item->GetCultureID())) {
                m_bTransformDrag = false;
                SelectItem(item);
                taken = true;
            }
        }
    }
    if (IsOneOf(m_eCurMode, {EM_IDLE, EM_MOVE, EM_ROTATE})) {
        SetStartPixel(point);
        SetEndPixel(point);
        m_bClickRecorded = true;
        ConvertGesturePoints();
        V_OnDoCustom(point);
    }
    if (!taken)
        delete item;
    return true;
}

// Multiple selection: the labels that belong to a well or plan under the
// cursor (a popup menu chooses among several), and with the middle button
// the lease texts of the clicked lease text.
void CKvDispCustom::SelectRelatedLabels(QPoint point, CKvDisplayItem* item)
{
    // A menu that cannot be made stays empty: nothing is chosen from it.
    const bool menuMade = kvdispedit::CreatePopupMenu();
    std::vector<std::unique_ptr<CKvDispPickedItem>> kept;
    for (CKvDispPickedItem* hit : m_pMap->Pick(point.x(), point.y())) {
        const CKvDisplayItem* picked = hit->GetPickedItem();
        if (hit->GetCulture() == C_CULT_TEMPLATE && picked && picked->GetID() == "UNDEFINED")
            continue;
        auto record = std::make_unique<CKvDispPickedItem>();
        record->SetLayer(hit->GetLayer());
        record->SetPost(hit->GetPost());
        record->SetUSet(hit->GetUSet());
        record->SetCulture(hit->GetCulture());
        record->SetPickID(hit->GetPickID());
        record->SetPickedDispItem(
            m_pMap->GetItem(hit->GetLayer(), hit->GetPost(), hit->GetUSet(), hit->GetCulture(), hit->GetPickID()));
        kept.push_back(std::move(record));
    }

    std::vector<std::string> ids;
    kvdispedit::MenuEntries menu;
    for (size_t i = 0; i < kept.size(); ++i) {
        const CKvDisplayItem* copy = kept[i]->GetPickedItem();
        if (!copy || (kept[i]->GetLayer() != L_PLANS && kept[i]->GetLayer() != L_WELLS))
            continue;
        if (std::find(ids.begin(), ids.end(), copy->GetID()) != ids.end())
            continue;
        ids.push_back(copy->GetID());
        menu.emplace_back(copy->GetID(), kFirstMenuCommand + static_cast<int>(i));
    }
    std::string chosen;
    bool hasChoice = !ids.empty();
    if (ids.size() == 1) {
        chosen = ids[0];
    } else if (ids.size() > 1 && menuMade) {
        const int command = kvdispedit::TrackPopupMenu(m_pParent, point + QPoint(5, 5), menu);
        for (const auto& [text, number] : menu)
            if (number == command)
                chosen = text;
    }

    if (hasChoice) {
        for (const auto& record : kept) {
            const CKvDisplayItem* copy = record->GetPickedItem();
            if (!copy || copy->GetID() != chosen)
                continue;
            const int culture = copy->GetCultureID();
            if (culture == C_CULT_PLANS_SYMBOL || culture == C_CULT_PLANS_SYMBOL_BORDER) {
                SelectLabelsOf(record.get(), chosen, m_vecPlansLabelCultures, false);
                break;
            }
            if (culture == C_CULT_WELL_BOTTOM) {
                SelectLabelsOf(record.get(), chosen, m_vecWellLabelCultures, true);
                break;
            }
        }
    }

    if (m_bMButtonDown && IsOneOf(m_eCurMode, {EM_ERASE, EM_MOVE, EM_ROTATE}) && item->GetCultureID() >= 141 &&
        item->GetCultureID() <= 164)
        SelectLeaseTexts(item);

    for (auto& record : kept)
        delete record->GetPickedItem();
}

void CKvDispCustom::SelectLabelsOf(CKvDispPickedItem* anchor, const std::string& id,
                                   const std::vector<int>& cultures, bool wells)
{
    for (int culture : cultures) {
        if (wells && IsOneOf(culture, {220, 221, 231, 233, 234, 235, 240, 241}))
            continue;
        const auto cult = static_cast<KVCulture>(culture);
        std::vector<unsigned int>* pickIds = nullptr;
        if (!m_pMap->LookUpItem(anchor->GetLayer(), anchor->GetPost(), anchor->GetUSet(), cult, id, pickIds) ||
            !pickIds)
            continue;
        const std::vector<unsigned int> found = *pickIds;
        for (unsigned int pickId : found) {
            CKvDisplayItem* copy = m_pMap->GetItem(anchor->GetLayer(), anchor->GetPost(), anchor->GetUSet(), cult, pickId);
            if (copy && copy->GetDispType() == KV_DISP_TEXT) {
                m_bTransformDrag = false;
                SelectItem(copy);
            } else {
                delete copy;
            }
        }
    }
}

void CKvDispCustom::SelectLeaseTexts(CKvDisplayItem* item)
{
    for (int culture = 141; culture <= 164; ++culture) {
        const auto cult = static_cast<KVCulture>(culture);
        std::vector<unsigned int>* pickIds = nullptr;
        if (!m_pMap->LookUpItem(item->GetLayerID(), item->GetPost(), item->GetUSet(), cult, item->GetID(), pickIds) ||
            !pickIds)
            continue;
        const std::vector<unsigned int> found = *pickIds;
        for (unsigned int pickId : found)
            SelectItem(m_pMap->GetItem(item->GetLayerID(), item->GetPost(), item->GetUSet(), cult, pickId));
    }
}

// ---------------------------------------------------------------------
// Gestures and typed text.
// ---------------------------------------------------------------------

void CKvDispCustom::V_DoDragDrop(QPoint point)
{
    if (m_bDragging)
        return;
    SetStartPixel(point);
    SetEndPixel(point);
    ConvertGesturePoints();
    m_bDragging = true;
}

bool CKvDispCustom::V_OnDoCustom(QPoint point)
{
    switch (static_cast<int>(m_eCurMode)) {
    case EM_MOVE:
        m_vecMoveHistory.clear();
        V_DoDragDrop(point);
        m_vecMoveHistory.push_back(point);
        break;
    case EM_ROTATE:
        m_vecRotateHistory.clear();
        V_DoDragDrop(point);
        m_vecRotateHistory.push_back(point);
        break;
    case EM_NEW_LINE:
    case EM_NEW_CIRCLE:
    case EM_NEW_RECT:
    case EM_COLOR_FILL:
    case 27:
        V_DoDragDrop(point);
        break;
    case EM_NEW_TEXT:
        m_strTypedText.clear();
        SetStartPixel(point);
        m_ptStartMap = ConvertXYtoMap(point);
        break;
    default:
        break;
    }
    return false;
}

void CKvDispCustom::AddNewChar(unsigned ch)
{
    if (ch == 8) {
        if (!m_strTypedText.empty())
            m_strTypedText.pop_back();
    } else if (ch >= 32 && ch <= 126) {
        m_strTypedText.push_back(static_cast<char>(ch));
    }
}
