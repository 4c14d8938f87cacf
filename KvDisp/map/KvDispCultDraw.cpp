// A culture list's drawing: full draws that read every record back, redraws
// that replay the compiled display lists, the 60 by 60 grid index and the
// zone drawing of memory control, attribute changes that rewrite records,
// and the export of the items as drawing-file records.
#include "KvDispCult.h"

#include "KvDispCircle.h"
#include "KvDispCultIndexes_p.h"
#include "KvDispGrid_p.h"
#include "KvDispListContext.h"
#include "KvDispMemCtrl.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvDisplayContext.h"
#include "KvLog.h"
#include "KvUtilGeo.h"

#include <cerrno>

namespace {

constexpr KVColor kTemplateYellow = 3;    // hard to see on paper
constexpr KVColor kTemplateYellowOut = 4; // what contexts other than OpenGL draw instead

CKvDispListContext* ListContext(CKvDisplayContext* context)
{
    return context && context->GetIsOpenGL() ? dynamic_cast<CKvDispListContext*>(context) : nullptr;
}

bool Controls(CKvDispMemCtrl* control, int culture)
{
    return control && control->IsControlOn() && control->IsCultureControlled(culture);
}

// A run of items that a list context may compile into one shared list; the
// run ends with the guard, or at Break.
class SharedRun
{
public:
    explicit SharedRun(CKvDispListContext* lists) : m_pLists(lists)
    {
        if (m_pLists)
            m_pLists->BeginBatch();
    }
    ~SharedRun()
    {
        if (m_pLists)
            m_pLists->EndBatch();
    }
    SharedRun(const SharedRun&) = delete;
    SharedRun& operator=(const SharedRun&) = delete;
    // Ends the run and starts the next.
    void Break()
    {
        if (!m_pLists)
            return;
        m_pLists->EndBatch();
        m_pLists->BeginBatch();
    }

private:
    CKvDispListContext* m_pLists;
};

// The zone grid box of a memory control, cut into the grid index's cells.
kvdisp::GridBox GridBoxOf(CKvDispMemCtrl* control)
{
    CKvDispPoint lowerLeft;
    CKvDispPoint upperRight;
    control->GetZoneGridBounds(lowerLeft, upperRight);
    kvdisp::GridBox box;
    box.left = lowerLeft.GetX();
    box.bottom = lowerLeft.GetY();
    box.width = (upperRight.GetX() - lowerLeft.GetX()) / kvdisp::GRID_CELLS;
    box.height = (upperRight.GetY() - lowerLeft.GetY()) / kvdisp::GRID_CELLS;
    return box;
}

} // namespace

CKvDisplayContext* CKvDispCult::OwnerContext() const
{
    return static_cast<CKvDisplayContext*>(m_pOwnerContext);
}

void CKvDispCult::Draw(CKvDisplayContext* const context, bool redraw)
{
    if (!context)
        return;
    if (!m_bVisible)
        return;
    CloseWrite();
    FreeItems();
    if (!redraw) {
        FullDraw(context);
        return;
    }
    CKvDispMemCtrl* controls[] = {context->GetMemCtrl(), context->GetMemCtrlExt()};
    for (CKvDispMemCtrl* control : controls) {
        if (!Controls(control, m_eCulture))
            continue;
        DrawVecZoneDetails(context, false, control->GetZonesToErase(), control);
        DrawVecZoneDetails(context, true, control->GetZonesToAdd(), control);
    }
    Redraw(context);
}

void CKvDispCult::Redraw(CKvDisplayContext* const context)
{
    CKvDispListContext* lists = ListContext(context);
    if (!m_bVisible || !lists)
        return;
    const std::vector<unsigned int>& pickIds = m_pIndexes->DrawOrder();
    if (!lists->ListsMatch(pickIds))
        CompileSharedAgain(context, pickIds);
    lists->RedrawItems(pickIds);
}

// The items drawn from shared lists are compiled again, in runs between the
// items drawn on their own, by the context that drew them.
void CKvDispCult::CompileSharedAgain(CKvDisplayContext* const context, const std::vector<unsigned int>& pickIds)
{
    CKvDisplayContext* drawer = ListContext(OwnerContext()) ? OwnerContext() : context;
    CKvDispListContext* lists = ListContext(drawer);
    CKvDispItemStore* store = dynamic_cast<CKvDispItemStore*>(drawer);
    std::vector<bool> shared(pickIds.size());
    for (size_t i = 0; i < pickIds.size(); ++i)
        shared[i] = lists->IsShared(pickIds[i]);
    OpenForRead(true);
    {
        SharedRun run(lists);
        for (size_t i = 0; i < pickIds.size(); ++i) {
            long offset = 0;
            unsigned int pickId = pickIds[i];
            CKvDisplayItem* item = shared[i] && _LookUp(pickId, offset) ? ReadItemAt(offset) : nullptr;
            if (!item) {
                run.Break();
                continue;
            }
            item->SetCultureID(m_eCulture);
            DrawItem(drawer, store, item);
            delete item;
        }
    }
    CloseRead();
}

void CKvDispCult::FullDraw(CKvDisplayContext* const context)
{
    const bool processInvisible = context->GetProcessInvisible();
    CKvDispMemCtrl* control = context->GetMemCtrl();
    CKvDispMemCtrl* extended = context->GetMemCtrlExt();
    CKvDispListContext* lists = ListContext(context);
    CKvDispItemStore* store = dynamic_cast<CKvDispItemStore*>(context);
    const bool zoned = lists && Controls(control, m_eCulture);
    const bool indexed = lists && Controls(extended, m_eCulture);
    const kvdisp::GridBox zoneBox = zoned ? GridBoxOf(control) : kvdisp::GridBox();
    const kvdisp::GridBox indexBox = indexed ? GridBoxOf(extended) : kvdisp::GridBox();
    ClearDispList();
    if (lists) {
        lists->Start();
        if (control)
            RemoveGridMap();
    }
    if (store && !lists && processInvisible) {
        StoreItems(store);
        return;
    }
    {
        SharedRun run(lists);
        for (CKvDisplayItem* item = GetFirstItem(); item; item = GetNextItem()) {
            // A zone-controlled item is drawn by its zone; one outside the grid at once.
            if (zoned && BuildGridPickIDMap(item, zoneBox)) {
                delete item;
                run.Break(); // its own list comes between
                continue;
            }
            if (indexed)
                BuildGridPickIDMap(item, indexBox);
            item->SetCultureID(m_eCulture);
            if (item->GetVisibility() || processInvisible)
                DrawItem(context, store, item);
            delete item;
        }
    }
    if (zoned && control->IsViewWithinLimit()) {
        control->ComputeViewZones();
        DrawVecZoneDetails(context, true, control->GetViewZones(), control);
    }
}

void CKvDispCult::DrawItem(CKvDisplayContext* const context, CKvDispItemStore* store, CKvDisplayItem* item)
{
    // A store keeps items as they are.
    if (store) {
        store->StoreDispItem(item);
        return;
    }
    const bool yellowTemplate = m_eCulture == C_CULT_TEMPLATE_YLW_LINE || m_eCulture == C_CULT_TEMPLATE_YLW_TEXT;
    if (!context->GetIsOpenGL() && yellowTemplate && item->GetColor() == kTemplateYellow) {
        item->SetColor(kTemplateYellowOut, 0);
        context->DrawDispItem(item);
        item->SetColor(kTemplateYellow, 0);
        return;
    }
    context->DrawDispItem(item);
}

void CKvDispCult::DropDisplayLists()
{
    ClearDispList();
}

void CKvDispCult::ClearDispList()
{
    CKvDispListContext* lists = ListContext(OwnerContext());
    if (!lists)
        return;
    lists->Start();
    CKvDisplayItem probe;
    m_pIndexes->offsets.ForEach([&](unsigned int pickId, long) {
        probe.SetPickID(pickId);
        lists->DeleteDispItem(&probe);
    });
}

bool CKvDispCult::FindGridIndex(const CKvDispPoint& point, const kvdisp::GridBox& box, int& column, int& row)
{
    column = kvdisp::FindSlot(point.GetX(), box.left, box.width, kvdisp::GRID_CELLS);
    row = kvdisp::FindSlot(point.GetY(), box.bottom, box.height, kvdisp::GRID_CELLS);
    if (column >= 0 && row >= 0)
        return true;
    column = row = -1;
    CKvLog::Output("Display item out of map boundry in Memory Control.", KVLOG_SYSTEM, true);
    return false;
}

void CKvDispCult::InsertToGridMap(int cell, unsigned int pickId)
{
    m_pIndexes->grid.Get(cell).push_back(pickId);
}

// Texts go to the cell of their anchor, circles to that of their centre,
// lines and polygons to every cell of their bounding box.  Other kinds are
// not entered, and so are drawn at once.
bool CKvDispCult::BuildGridPickIDMap(CKvDisplayItem* item, const kvdisp::GridBox& grid)
{
    int column = -1;
    int row = -1;
    switch (item->GetDispType()) {
    case KV_DISP_TEXT:
    case KV_DISP_CIRCLE: {
        const CKvDispPoint at = item->GetDispType() == KV_DISP_TEXT
                                    ? static_cast<CKvDispText*>(item)->GetPoint()
                                    : static_cast<CKvDispCircle*>(item)->GetCenter();
        if (!FindGridIndex(at, grid, column, row))
            return false;
        InsertToGridMap(column + row * kvdisp::GRID_CELLS, item->GetPickID());
        return true;
    }
    case KV_DISP_POLYLINE:
    case KV_DISP_POLYGON: {
        const CMinMax2Dd_t box = CKvUtilGeo::PolyLineGetMinMax(static_cast<CKvDispPolyLine*>(item)->GetVertices());
        int column1 = -1;
        int row1 = -1;
        const bool lowerIn = FindGridIndex(box.GetMin(), grid, column, row);
        const bool upperIn = FindGridIndex(box.GetMax(), grid, column1, row1);
        if (!lowerIn || !upperIn)
            return false;
        for (int c = column; c <= column1; ++c)
            for (int r = row; r <= row1; ++r)
                InsertToGridMap(c + r * kvdisp::GRID_CELLS, item->GetPickID());
        return true;
    }
    default:
        return false;
    }
}

std::vector<int> CKvDispCult::ZoneCells(int zone, CKvDispMemCtrl* control) const
{
    std::vector<int> cells;
    const int n = control->GetZoneDim();
    if (n <= 0 || kvdisp::GRID_CELLS % n != 0 || zone < 0 || zone >= n * n)
        return cells;
    const int span = kvdisp::GRID_CELLS / n;
    const int firstColumn = (zone % n) * span;
    const int firstRow = (zone / n) * span;
    for (int c = firstColumn; c < firstColumn + span; ++c)
        for (int r = firstRow; r < firstRow + span; ++r)
            cells.push_back(c + r * kvdisp::GRID_CELLS);
    return cells;
}

void CKvDispCult::DrawVecZoneDetails(CKvDisplayContext* const context, bool draw, const std::vector<int>& zones,
                                     CKvDispMemCtrl* control)
{
    if (zones.empty())
        return;
    if (_GetItemCount() > 0) {
        OpenForRead();
        for (int zone : zones)
            for (int cell : ZoneCells(zone, control))
                DrawGridDetails(context, draw, cell);
        CloseRead();
    }
    const std::string title = CKvLayerInfo::GetCultureTitle(m_eCulture, false);
    for (int zone : zones)
        CKvLog::Output("Culture " + title + " of Zone " + std::to_string(zone) +
                           (draw ? " is added to map.\n" : " is erased from map.\n"),
                       KVLOG_DEBUG, true);
}

void CKvDispCult::DrawGridDetails(CKvDisplayContext* const context, bool draw, int cell)
{
    const std::vector<unsigned int>* ids = m_pIndexes->grid.Find(cell);
    if (!ids)
        return;
    for (unsigned int pickId : *ids)
        DrawDetails(context, pickId, draw);
}

void CKvDispCult::DrawDetails(CKvDisplayContext* const context, unsigned int pickId, bool draw)
{
    long offset = 0;
    if (!_LookUp(pickId, offset))
        return;
    CKvDisplayItem* item = ReadItemAt(offset);
    if (!item)
        return;
    item->SetCultureID(m_eCulture);
    if (draw) {
        // A hidden item stays hidden when its zone comes into view.
        if (item->GetVisibility() || context->GetProcessInvisible())
            context->DrawDispItem(item);
    } else if (CKvDispListContext* lists = ListContext(context)) {
        lists->DeleteDispItem(item);
    }
    delete item;
}

void CKvDispCult::GetVecZonePickIDs(std::vector<int> zones, std::vector<unsigned int>& pickIds,
                                    CKvDispMemCtrl* control)
{
    if (!control)
        return;
    for (int zone : zones)
        for (int cell : ZoneCells(zone, control))
            if (const std::vector<unsigned int>* ids = m_pIndexes->grid.Find(cell))
                pickIds.insert(pickIds.end(), ids->begin(), ids->end());
}

void CKvDispCult::SetColor(KVColor color, int key)
{
    SetAttribute(SET_ATTR_COLOR, color, key);
}

void CKvDispCult::SetLineWidth(double width, int key)
{
    SetAttribute(SET_ATTR_LINE_WIDTH, static_cast<int>(width), key);
}

void CKvDispCult::SetLineType(unsigned char type, int key)
{
    SetAttribute(SET_ATTR_LINE_TYPE, type, key);
}

bool CKvDispCult::SetAttribute(E_SET_ATTR attribute, int value, int key)
{
    if (attribute != SET_ATTR_COLOR && attribute != SET_ATTR_LINE_TYPE && attribute != SET_ATTR_LINE_WIDTH)
        return false;
    FreeItems();
    CKvDisplayContext* owner = OwnerContext();
    CKvDispListContext* lists = ListContext(owner);
    if (lists)
        lists->Start();
    if (_GetItemCount() == 0)
        return true;
    OpenForRead();
    unsigned int pickId = 0;
    long* offset = nullptr;
    for (bool more = m_pIndexes->offsets.First(pickId, offset); more; more = m_pIndexes->offsets.Next(pickId, offset)) {
        long end = 0;
        CKvDisplayItem* item = ReadItemAt(*offset, &end);
        if (!item)
            break;
        if (attribute == SET_ATTR_COLOR)
            item->SetColor(value, key);
        else if (attribute == SET_ATTR_LINE_TYPE)
            item->SetLineType(value, key);
        else
            item->SetLineWidth(static_cast<unsigned char>(value), key);
        if (item->GetVisibility() && lists)
            owner->DrawDispItem(item);
        const long oldSize = end - *offset;
        const char* data = nullptr;
        size_t size = 0;
        const bool serialized = HibRecord(item, data, size);
        delete item;
        if (!serialized || !WriteRecordAt(std::string(data, size), *offset, oldSize)) {
            const int error = serialized ? errno : 0;
            CloseRead();
            ThrowFileError(false, error);
        }
    }
    CloseRead();
    return true;
}

void CKvDispCult::SetVisibility(bool visible)
{
    m_bVisible = visible;
    CKvDisplayContext* owner = OwnerContext();
    if (visible && owner && owner->GetLayer() >= 1 && owner->GetLayer() <= 98)
        Draw(owner, true);
}

void CKvDispCult::Write(CKvDispFileParam& param)
{
    CloseWrite();
    FreeItems();
    param.SetSymbol(false);
    param.SetLayerNum(m_eLayer);
    param.SetPostNum(m_nPost);
    param.SetUsetNum(m_nUSet);
    param.SetCulture(m_eCulture);
    for (CKvDisplayItem* item = GetFirstItem(); item; item = GetNextItem()) {
        if (item->GetVisibility())
            item->WriteDrawingFile(param);
        delete item;
    }
}
