// The extended editor's feedback while the mouse moves: ghosts of the
// selection during a move drag and pan lines, drawn in exclusive-or over
// the OpenGL picture; snapping to lease-block corners with its indicator
// circles; and panning, inside the editor and for the map view.
#include "KvDispCustomExt.h"

#include "KvDispCircle.h"
#include "KvDispGL.h"
#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "kvmsgbox.h"

#include <QWidget>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr E_Layer kAllLayers = static_cast<E_Layer>(99);
constexpr int kAll = 99;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);
constexpr KVColor kGhostColor = 8;

CKvDispPoint Shifted(const CKvDispPoint& p, const CKvDispPoint& offset)
{
    return CKvDispPoint(p.GetX() + offset.GetX(), p.GetY() + offset.GetY(), p.GetZ(), p.GetDown());
}

std::vector<CKvDispPoint> Shifted(const std::vector<CKvDispPoint>& points, const CKvDispPoint& offset)
{
    std::vector<CKvDispPoint> moved;
    moved.reserve(points.size());
    for (const CKvDispPoint& p : points)
        moved.push_back(Shifted(p, offset));
    return moved;
}

} // namespace

// ---------------------------------------------------------------------
// Exclusive-or drawing.
// ---------------------------------------------------------------------

void CKvDispCustomExt::Start_GLMove()
{
    if (!m_pGL || !m_pMap)
        return;
    m_pMap->SetContext(m_pGL);
    m_pGL->Start();
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
}

void CKvDispCustomExt::End_GLMove()
{
    if (m_pGL && m_pMap) {
        glFlush();
        glDisable(GL_COLOR_LOGIC_OP);
        m_pGL->Render();
        m_pMap->SetUseWaitCursor(true);
    }
    V_SetCursor();
}

void CKvDispCustomExt::V_OnTempText(CKvDispText& text, bool)
{
    if (m_pGL)
        m_pGL->DrawText(text);
}

void CKvDispCustomExt::V_OnTempPolygon(CKvDispPolygon& polygon)
{
    if (m_pGL)
        m_pGL->V_OnTempPolygon(polygon);
}

void CKvDispCustomExt::V_OnTempSymbols(CKvDispSymbols& symbol)
{
    if (m_pGL)
        m_pGL->V_OnTempSymbols(symbol);
}

// ---------------------------------------------------------------------
// Move drag: the selection moves once at the release; in between each
// step removes the last ghost and draws the next.
// ---------------------------------------------------------------------

void CKvDispCustomExt::OnMoveDragStep(QPoint point)
{
    if (!m_bTransformArmed)
        return;
    SetEndPixel(point);
    if (!m_bMoveStarted) {
        m_ptMoveStart = ConvertXYtoMap(point);
        V_DoMove();
        m_bPanOption = true; // first step
        m_bMoveStarted = true;
        SetStartPixel(point);
        SetEndPixel(point);
    } else {
        V_OnMouseMoveItems(0, point, StartPixel());
        m_bPanOption = false;
    }
    SetStartPixel(EndPixel());
}

void CKvDispCustomExt::V_DoMoveOnKeyDown()
{
    m_Update.m_cCode = m_bFinalizing ? 'f' : 'm';
    m_ptStartMap = m_ptMoveStart;
    m_Update.m_dX = m_ptEndMap.GetX() - m_ptStartMap.GetX();
    m_Update.m_dY = m_ptEndMap.GetY() - m_ptStartMap.GetY();
    for (CKvDisplayItem* item : m_listItems)
        item->Update(&m_Update);
    MarkMoved();
    if (m_bTransformDrag || m_bMButtonDown)
        V_OnPaint(true);
}

void CKvDispCustomExt::V_OnMouseMoveItems(unsigned, QPoint current, QPoint anchor)
{
    const CKvDispPoint now = ConvertXYtoMap(current);
    const CKvDispPoint before = ConvertXYtoMap(anchor);
    const CKvDispPoint newOffset(now.GetX() - m_ptMoveStart.GetX(), now.GetY() - m_ptMoveStart.GetY(), 0.0, true);
    const CKvDispPoint oldOffset(before.GetX() - m_ptMoveStart.GetX(), before.GetY() - m_ptMoveStart.GetY(), 0.0,
                                 true);
    if (m_bOpenGLoption)
        V_OnPaint(true);
    Start_GLMove();
    for (CKvDisplayItem* item : m_listItems) {
        switch (item->GetDispType()) {
        case KV_DISP_TEXT:
            V_OnMouseMoveText(item, newOffset, oldOffset);
            break;
        case KV_DISP_POLYLINE:
            V_OnMouseMovePolyline(item, newOffset, oldOffset);
            break;
        case KV_DISP_POLYGON:
            V_OnMouseMovePolygon(item, newOffset, oldOffset);
            break;
        case KV_DISP_SYMBOL:
            V_OnMouseMoveSymbol(item, newOffset, oldOffset);
            break;
        case KV_DISP_GROUP:
            V_OnMouseMoveGroup(item, newOffset, oldOffset);
            break;
        default:
            break;
        }
    }
    End_GLMove();
}

// One kind's ghosts: the last image removed, the new one drawn.  On the
// first step the last image is the item's own picture, which shows
// highlighted while the item is selected, so it is drawn in the highlight
// colour to cancel out.  A ghost has no pick id, so the context draws it at
// once instead of compiling it.
bool CKvDispCustomExt::DrawGhost(CKvDisplayItem* item, const CKvDispPoint& newOffset,
                                 const CKvDispPoint& oldOffset, bool firstStep)
{
    const CKvDispPoint zero(0.0, 0.0, 0.0, true);
    auto twoImages = [&](auto&& drawAt) {
        if (firstStep)
            drawAt(zero, KV_COLOR_HIGHLIGHT);
        else
            drawAt(oldOffset, kGhostColor);
        drawAt(newOffset, kGhostColor);
    };
    switch (item->GetDispType()) {
    case KV_DISP_TEXT: {
        const auto* text = static_cast<const CKvDispText*>(item);
        twoImages([&](const CKvDispPoint& offset, KVColor color) {
            CKvDispText ghost;
            ghost.SetFont(text->GetFont());
            ghost.SetLabel(text->GetLabel());
            ghost.SetVertJustify(text->GetVertJustify());
            ghost.SetHorzJustify(text->GetHorzJustify());
            ghost.SetVertHeight(text->GetVertHeight());
            ghost.SetDegree(text->GetDegree());
            ghost.SetLineWidth(text->GetLineWidth(), 0);
            ghost.SetColor(color, 0);
            ghost.SetPoint(Shifted(text->GetPoint(), offset));
            V_OnTempText(ghost, false);
        });
        return true;
    }
    case KV_DISP_POLYLINE: {
        const auto* line = static_cast<const CKvDispPolyLine*>(item);
        twoImages([&](const CKvDispPoint& offset, KVColor color) {
            CKvDispPolyLine ghost(Shifted(line->GetVertices(), offset));
            ghost.SetLineType(line->GetLineType(), 0);
            ghost.SetLineWidth(line->GetLineWidth(), 0);
            ghost.SetSmooth(false);
            ghost.SetColor(color, 0);
            if (m_pGL)
                m_pGL->DrawPolyLine(ghost);
        });
        return true;
    }
    case KV_DISP_POLYGON: {
        const auto* polygon = static_cast<const CKvDispPolygon*>(item);
        twoImages([&](const CKvDispPoint& offset, KVColor color) {
            CKvDispPolygon ghost(Shifted(polygon->GetVertices(), offset));
            ghost.SetFill(polygon->GetFill());
            ghost.SetColor(color, 0);
            V_OnTempPolygon(ghost);
        });
        return true;
    }
    case KV_DISP_SYMBOL: {
        const auto* symbol = static_cast<const CKvDispSymbols*>(item);
        // The definition's non-polygon members are shown highlighted while
        // the ghosts are drawn; their colours are put back afterwards, so
        // later drawings of the symbol are not changed.
        std::vector<std::pair<CKvDisplayItem*, KVColor>> saved;
        if (KvDispItemList* members = CKvDispSymbols::S_GetItemList(symbol->GetSymbolNum()))
            for (CKvDisplayItem* member : *members)
                if (member && member->GetDispType() != KV_DISP_POLYGON) {
                    saved.emplace_back(member, member->GetColor());
                    member->SetColor(KV_COLOR_HIGHLIGHT, 0);
                }
        twoImages([&](const CKvDispPoint& offset, KVColor color) {
            CKvDispSymbols ghost(*symbol);
            ghost.SetPickID(0xFFFFFFFFu);
            ghost.SetFillColor(kGhostColor, 0);
            ghost.SetTextColor(kGhostColor, 0);
            ghost.SetColor(color, 0);
            ghost.SetCenter(Shifted(symbol->GetCenter(), offset));
            V_OnTempSymbols(ghost);
        });
        for (auto& [member, color] : saved)
            member->SetColor(color, 0);
        return true;
    }
    case KV_DISP_GROUP: {
        auto* group = static_cast<CKvDispGroup*>(item);
        for (CKvDisplayItem* member : group->GetGroupList()) {
            if (!member || !member->GetVisibility())
                continue;
            const KVColor color = member->GetColor();
            if (firstStep)
                member->SetColor(KV_COLOR_HIGHLIGHT, 0);
            const bool drawn = DrawGhost(member, newOffset, oldOffset, firstStep);
            if (firstStep)
                member->SetColor(color, 0);
            if (!drawn)
                KvShowMessage("Unable to move this item", "", KV_MB_OK);
        }
        return true;
    }
    default:
        return false;
    }
}

void CKvDispCustomExt::V_OnMouseMoveText(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset)
{
    DrawGhost(item, newOffset, oldOffset, m_bPanOption);
}

void CKvDispCustomExt::V_OnMouseMovePolyline(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset)
{
    DrawGhost(item, newOffset, oldOffset, m_bPanOption);
}

void CKvDispCustomExt::V_OnMouseMovePolygon(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset)
{
    DrawGhost(item, newOffset, oldOffset, m_bPanOption);
}

void CKvDispCustomExt::V_OnMouseMoveSymbol(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset)
{
    DrawGhost(item, newOffset, oldOffset, m_bPanOption);
}

void CKvDispCustomExt::V_OnMouseMoveGroup(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset)
{
    DrawGhost(item, newOffset, oldOffset, m_bPanOption);
}

// ---------------------------------------------------------------------
// Snapping to lease-block corners.
// ---------------------------------------------------------------------

bool CKvDispCustomExt::GetNearestLBVertices(QPoint point)
{
    CKvDispPoint found;
    if (FindNearestSnapPoint(point, found, L_LEASE_BLOCKS, C_CULT_LB_BOUND)) {
        m_ptSnap = found;
        m_bSnapPointSet = true;
        m_bSnapByZone = true;
        return true;
    }
    CKvDisplayItem* item = GetPickItemOnMap(point);
    if (!item)
        return false;
    const int culture = item->GetCultureID();
    if (culture != C_CULT_LB_BOUND && culture != C_CULT_LB_POLYGON) {
        delete item;
        return false;
    }
    if (auto* line = dynamic_cast<CKvDispPolyLine*>(item))
        m_vecLBVertices = line->GetVertices();
    m_ptSnap = ComputeNearestLBPoint(point);
    m_bSnapPointSet = true;
    m_bSnapByZone = false;
    delete item;
    m_vecLBVertices.clear();
    return true;
}

bool CKvDispCustomExt::FindNearestSnapPoint(QPoint point, CKvDispPoint& out, E_Layer layer, KVCulture culture)
{
    if (!m_pMap)
        return false;
    std::vector<int> zones;
    if (!m_pMap->FindVecZones(ConvertXYtoMap(point), layer, zones))
        return false;
    bool reuse = !m_vecZoneIds.empty() && !zones.empty() && !m_vecLBVertices.empty();
    for (int zone : zones)
        reuse = reuse && std::find(m_vecZoneIds.begin(), m_vecZoneIds.end(), zone) != m_vecZoneIds.end();
    if (!reuse) {
        m_vecZoneIds = zones;
        KvDispItemList items;
        if (m_pMap->GetVecZonePickIDs(zones, items, layer, culture) && !items.empty()) {
            m_vecLBVertices.clear();
            for (CKvDisplayItem* item : items) {
                if (auto* line = dynamic_cast<CKvDispPolyLine*>(item))
                    m_vecLBVertices.insert(m_vecLBVertices.end(), line->GetVertices().begin(),
                                           line->GetVertices().end());
                delete item;
            }
        }
    }
    if (m_vecLBVertices.empty())
        return false;
    out = ComputeNearestLBPoint(point);
    return true;
}

CKvDispPoint CKvDispCustomExt::ComputeNearestLBPoint(QPoint point) const
{
    const CKvDispPoint m = ConvertXYtoMap(point);
    const CKvDispPoint* nearest = nullptr;
    double best = 0.0;
    for (const CKvDispPoint& v : m_vecLBVertices) {
        const double distance = std::sqrt((v.GetX() - m.GetX()) * (v.GetX() - m.GetX()) +
                                          (v.GetY() - m.GetY()) * (v.GetY() - m.GetY()));
        if (!nearest || distance <= best) {
            nearest = &v;
            best = distance;
        }
    }
    return nearest ? CKvDispPoint(nearest->GetX(), nearest->GetY(), nearest->GetZ(), true) : CKvDispPoint();
}

CKvDisplayItem* CKvDispCustomExt::GetPickItemOnMap(QPoint point)
{
    return GetPickItemPtr(point, m_bSnapOn ? PICK_SNAP : PICK_EDIT);
}

void CKvDispCustomExt::V_OnSnapIndicator(CKvDispPoint centre, bool redraw, double radius, unsigned char width,
                                         unsigned char type)
{
    CKvDispCircle circle(centre, radius * m_dPixelScale);
    circle.SetColor(m_bSnapByZone ? 3 : 8, 0);
    circle.SetLineWidth(width, 0);
    circle.SetLineType(type, 0);
    if (!m_pMap || !m_pGL)
        return;
    m_pMap->SetContext(m_pGL);
    if (!redraw) {
        m_pGL->DrawCircle(circle);
        return;
    }
    m_pGL->Start();
    m_pMap->SetUseWaitCursor(false);
    m_pMap->Redraw(kAllLayers, kAll, kAll, kAllCultures);
    m_pGL->DrawCircle(circle);
    m_pGL->Render();
    m_pMap->SetUseWaitCursor(true);
}

void CKvDispCustomExt::V_ShowExtraGraphics()
{
    if (m_bHighlightShown && m_bWellResultsShown)
        V_OnSnapIndicator(m_ptWellCentre, true, 20.0, 3, 3);
}

// ---------------------------------------------------------------------
// Panning.
// ---------------------------------------------------------------------

void CKvDispCustomExt::SetPanMode(bool on)
{
    m_bPanMode = on;
    if (on) {
        m_eSavedMode = m_eCurMode;
        m_eCurMode = EM_PAN;
    } else {
        m_eCurMode = m_eSavedMode;
        V_SetCursor();
    }
    m_bDragging = false;
}

void CKvDispCustomExt::SetPanOption(int option, bool value)
{
    if (option == PAN_OPTION)
        m_bPanOption = value;
}

void CKvDispCustomExt::OnPanTracking(unsigned flags, QPoint point)
{
    const bool leftOnly = flags == 1;
    m_bTransformDrag = leftOnly;
    SetEndPixel(point);
    m_bPanLeftHeld = leftOnly;
    if (leftOnly && m_bPanOption) {
        V_DoPan(StartPixel(), point);
    } else if (leftOnly) {
        SetStartPixel(point);
        SetEndPixel(point);
        m_ptPrevPan = point;
        m_bDragging = true;
    } else {
        m_bDragging = false;
        if (m_bPanOption) {
            V_OnMouseMovePan(flags, StartPixel(), point, m_ptPrevPan);
            m_ptPrevPan = EndPixel();
        } else {
            SetStartPixel(point);
            SetEndPixel(point);
            m_ptPrevPan = point;
        }
    }
}

void CKvDispCustomExt::V_DoPan(QPoint from, QPoint to)
{
    if (m_pParent)
        m_pParent->setCursor(Qt::WaitCursor);
    if (m_pMap) {
        CKvDispPoint lowerLeft, upperRight;
        m_pMap->GetViewPort(lowerLeft, upperRight);
        const CKvDispPoint a = ConvertXYtoMap(from);
        const CKvDispPoint b = ConvertXYtoMap(to);
        const double dx = b.GetX() - a.GetX();
        const double dy = b.GetY() - a.GetY();
        lowerLeft = CKvDispPoint(lowerLeft.GetX() - dx, lowerLeft.GetY() - dy, lowerLeft.GetZ(), lowerLeft.GetDown());
        upperRight =
            CKvDispPoint(upperRight.GetX() - dx, upperRight.GetY() - dy, upperRight.GetZ(), upperRight.GetDown());
        m_pMap->SetViewPort(lowerLeft, upperRight);
        StartGL();
        RedrawMap();
        RenderGL();
    }
    if (m_pParent)
        m_pParent->setCursor(Qt::ArrowCursor);
    V_ShowExtraGraphics();
    m_ptPrevPan = to;
    SetStartPixel(to);
    V_SetCursor();
}

void CKvDispCustomExt::DrawPanSegments(QPoint anchor, QPoint current, QPoint previous)
{
    const CKvDispPoint start = ConvertXYtoMap(anchor);
    Start_GLMove();
    for (QPoint end : {previous, current}) {
        CKvDispPolyLine line({start, ConvertXYtoMap(end)});
        line.SetLineType(0, 0);
        line.SetLineWidth(0, 0);
        line.SetSmooth(false);
        line.SetColor(kGhostColor, 0);
        if (m_pGL)
            m_pGL->DrawPolyLine(line);
    }
    End_GLMove();
}

void CKvDispCustomExt::V_OnMouseMovePan(unsigned, QPoint anchor, QPoint current, QPoint previous)
{
    DrawPanSegments(anchor, current, previous);
}

void CKvDispCustomExt::V_DrawPanLine(QPoint anchor, QPoint current, QPoint previous)
{
    if (m_bOpenGLoption)
        V_OnPaint(true);
    DrawPanSegments(anchor, current, previous);
}
