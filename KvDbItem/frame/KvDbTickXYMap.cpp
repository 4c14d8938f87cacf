// CKvDbTickItem on a grid-bounded map: grid ticks at the steps along the
// four straight edges, grid crosses inside, the meridians and parallels of
// the angular steps searched along the edges, their crosses inside the map,
// and the export twins of each.  Nothing here is turned: the grid edges are
// the map's axes.
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"

#include <cmath>

void CKvDbTickItem::BuildXYEdgeX(Edge edge)
{
    if (!XYStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    const double h = HalfTick(m_dXYTickSize);
    const bool across = edge == TOP || edge == BOTTOM; // a walk across the X axis
    bool labelled = false, vertical = false;
    EdgeLabelStyle(edge, true, labelled, vertical);
    auto visit = [&](double v) {
        CKvDispPoint at(0.0, 0.0, 0.0, true);
        switch (edge) {
        case TOP: at = CKvDispPoint(v, b->GetYMax(), 0.0, true); break;
        case BOTTOM: at = CKvDispPoint(v, b->GetYMin(), 0.0, true); break;
        case LEFT: at = CKvDispPoint(b->GetXMin(), v, 0.0, true); break;
        case RIGHT: at = CKvDispPoint(b->GetXMax(), v, 0.0, true); break;
        }
        AddLine(EdgeTick(edge, at, h), m_nXYEdgeTickColor, C_CULT_TICK_XY_EDGE, true);
        if (labelled)
            AddEdgeLabel(edge, at, vertical, m_dXYTextSize, m_dXYTextOffset, edge != RIGHT, 0.0, m_nXYTextWeight,
                         across ? m_nXYAnnotateXColor : m_nXYAnnotateYColor,
                         across ? C_CULT_TICK_XY_X_ANNO : C_CULT_TICK_XY_Y_ANNO, MakeXYNotationText(kvitem::TruncToInt(v)));
    };
    if (across)
        WalkGrid(b->GetXMin(), b->GetXMax(), m_nXYXIncrement, visit);
    else
        WalkGrid(b->GetYMin(), b->GetYMax(), m_nXYYIncrement, visit);
}

std::vector<CKvDbTickItem::Crossing> CKvDbTickItem::XYEdgeCrossings(Edge edge)
{
    std::vector<Crossing> found;
    if (!LLStepsValid())
        return found;
    const CKvMapBounds* b = Bounds();
    const bool across = edge == TOP || edge == BOTTOM; // meridians met on a grid line y
    const double fixed = edge == TOP      ? b->GetYMax()
                         : edge == BOTTOM ? b->GetYMin()
                         : edge == LEFT   ? b->GetXMin()
                                          : b->GetXMax();
    auto visit = [&](double value) {
        double v = 0.0;
        const bool met = across ? FindLonTickXValue(b->GetXMin(), b->GetXMax(), fixed, value, v)
                                : FindLatTickYValue(fixed, b->GetYMin(), b->GetYMax(), value, v);
        if (!met)
            return;
        const CKvDispPoint at = across ? CKvDispPoint(v, fixed, 0.0, true) : CKvDispPoint(fixed, v, 0.0, true);
        const CKvDispPoint geo = Geographic(at.GetX(), at.GetY());
        found.push_back({value, geo.GetX(), geo.GetY(), at});
    };
    if (across)
        WalkAngle(GetFirstLonTick(), b->GetLonMin(), b->GetLonMax(), m_dLonIncrement, visit);
    else
        WalkAngle(GetFirstLatTick(), b->GetLatMin(), b->GetLatMax(), m_dLatIncrement, visit);
    return found;
}

void CKvDbTickItem::BuildXYEdgeL(Edge edge)
{
    const double h = HalfTick(m_dLLTickSize);
    const bool across = edge == TOP || edge == BOTTOM; // meridians
    bool labelled = false, vertical = false;
    EdgeLabelStyle(edge, false, labelled, vertical);
    for (const Crossing& c : XYEdgeCrossings(edge)) {
        AddLine(EdgeTick(edge, c.at, h), m_nLLEdgeTickColor, C_CULT_TICK_LL_EDGE, true);
        if (labelled)
            AddEdgeLabel(edge, c.at, vertical, m_dLLTextSize, m_dLLTextOffset, false, 0.0, m_nXYTextWeight,
                         across ? m_nLLAnnotateLonColor : m_nLLAnnotateLatColor,
                         across ? C_CULT_TICK_LL_LON_ANNO : C_CULT_TICK_LL_LAT_ANNO,
                         MakeLLNotationText(c.value, Hemisphere(c.value, !across)));
    }
}

// --- Export twins ----------------------------------------------------------

void CKvDbTickItem::PopulateTopBottomXYEdgeX()
{
    const CKvMapBounds* b = Bounds();
    if (!XYStepsValid())
        return;
    WalkGrid(b->GetXMin(), b->GetXMax(), m_nXYXIncrement, [&](double x) {
        List(TMV_XY_TOP).push_back(Geographic(x, b->GetYMax()));
        List(TMV_XY_BOTTOM).push_back(Geographic(x, b->GetYMin()));
    });
}

void CKvDbTickItem::PopulateLeftRightXYEdgeX()
{
    const CKvMapBounds* b = Bounds();
    if (!XYStepsValid())
        return;
    WalkGrid(b->GetYMin(), b->GetYMax(), m_nXYYIncrement, [&](double y) {
        List(TMV_XY_LEFT).push_back(Geographic(b->GetXMin(), y));
        List(TMV_XY_RIGHT).push_back(Geographic(b->GetXMax(), y));
    });
}

void CKvDbTickItem::PopulateXYEdgeL(Edge edge)
{
    static const TickMarkType lists[] = {TMV_LL_TOP, TMV_LL_BOTTOM, TMV_LL_LEFT, TMV_LL_RIGHT};
    Append(lists[edge], XYEdgeCrossings(edge));
}
