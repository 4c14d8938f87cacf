// CKvDbTickItem on a lat/long-bounded map: the edges are the parallels of
// LatMin and LatMax and the meridians of LonMin and LonMax.  Grid values of
// the steps are searched along them; the latitude/longitude ticks stand at
// the projected steps and, with every label, turn by the map centre angle.
// The export twins keep the same positions unturned.
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

namespace {

// The grid search along a parallel or meridian stops within this many map
// units of the wanted value.
constexpr double kGridTolerance = 0.5;

} // namespace

std::vector<CKvDbTickItem::Crossing> CKvDbTickItem::LLEdgeCrossings(Edge edge)
{
    std::vector<Crossing> found;
    const CKvMapBounds* b = Bounds();
    const bool across = edge == TOP || edge == BOTTOM; // a parallel walked in X
    const double fixed = edge == TOP      ? b->GetLatMax()
                         : edge == BOTTOM ? b->GetLatMin()
                         : edge == LEFT   ? b->GetLonMin()
                                          : b->GetLonMax();
    // The edge's corners, west to east or south to north.
    const CKvDispPoint first = across ? Grid(fixed, b->GetLonMin()) : Grid(b->GetLatMin(), fixed);
    const CKvDispPoint last = across ? Grid(fixed, b->GetLonMax()) : Grid(b->GetLatMax(), fixed);
    const double lo = across ? first.GetX() : first.GetY();
    const double hi = across ? last.GetX() : last.GetY();
    // Each edge walks to and tests its own range (the top and right edges do
    // not end at the corners of the bottom and left ones).
    WalkGrid(across ? b->GetXMin() : b->GetYMin(), hi, across ? m_nXYXIncrement : m_nXYYIncrement, [&](double v) {
        if (!(lo < v && v < hi))
            return;
        const double lat =
            across ? fixed : FindYTickLatValue(b->GetLatMin(), b->GetLatMax(), fixed, v, kGridTolerance);
        const double lon =
            across ? FindXTickLonValue(b->GetLonMin(), b->GetLonMax(), fixed, v, kGridTolerance) : fixed;
        found.push_back({v, lat, lon, Grid(lat, lon)});
    });
    return found;
}

void CKvDbTickItem::BuildLLEdgeX(Edge edge)
{
    if (!XYStepsValid())
        return;
    const double h = HalfTick(m_dXYTickSize);
    const bool across = edge == TOP || edge == BOTTOM;
    bool labelled = false, vertical = false;
    EdgeLabelStyle(edge, true, labelled, vertical);
    for (const Crossing& c : LLEdgeCrossings(edge)) {
        // The ticks of the left and right edges sit on whole map units.
        CKvDispPoint at = c.at;
        if (!across)
            at = CKvDispPoint(std::trunc(at.GetX()), std::trunc(at.GetY()), 0.0, true);
        AddLine(EdgeTick(edge, at, h), m_nXYEdgeTickColor, C_CULT_TICK_XY_EDGE, true);
        if (labelled)
            AddEdgeLabel(edge, c.at, vertical, m_dXYTextSize, m_dXYTextOffset, true, m_dMapCenterAngle,
                         m_nLLTextWeight, across ? m_nXYAnnotateXColor : m_nXYAnnotateYColor,
                         across ? C_CULT_TICK_XY_X_ANNO : C_CULT_TICK_XY_Y_ANNO,
                         MakeXYNotationText(kvitem::TruncToInt(c.value)));
    }
}

void CKvDbTickItem::BuildLLEdgeL(Edge edge)
{
    if (!LLStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    const double h = HalfTick(m_dLLTickSize);
    const bool across = edge == TOP || edge == BOTTOM; // meridians
    bool labelled = false, vertical = false;
    EdgeLabelStyle(edge, false, labelled, vertical);
    auto visit = [&](double value) {
        CKvDispPoint p(0.0, 0.0, 0.0, true);
        switch (edge) {
        case TOP: p = Grid(b->GetLatMax(), value); break;
        case BOTTOM: p = Grid(b->GetLatMin(), value); break;
        case LEFT: p = Grid(value, b->GetLonMin()); break;
        case RIGHT: p = Grid(value, b->GetLonMax()); break;
        }
        std::vector<CKvDispPoint> tick = EdgeTick(edge, p, h);
        if (across)
            tick = {tick[1], p}; // inner point, edge point
        CKvUtilGeo::RotatePolyline(tick, p, m_dMapCenterAngle);
        AddLine(tick, m_nLLEdgeTickColor, C_CULT_TICK_LL_EDGE, true);
        if (labelled)
            AddEdgeLabel(edge, p, vertical, m_dLLTextSize, m_dLLTextOffset, false, m_dMapCenterAngle,
                         m_nLLTextWeight, across ? m_nLLAnnotateLonColor : m_nLLAnnotateLatColor,
                         across ? C_CULT_TICK_LL_LON_ANNO : C_CULT_TICK_LL_LAT_ANNO,
                         MakeLLNotationText(value, Hemisphere(value, !across)));
    };
    if (across)
        WalkAngle(GetFirstLonTick(), b->GetLonMin(), b->GetLonMax(), m_dLonIncrement, visit);
    else
        WalkAngle(GetFirstLatTick(), b->GetLatMin(), b->GetLatMax(), m_dLatIncrement, visit);
}

// --- Export twins ----------------------------------------------------------

void CKvDbTickItem::PopulateLLEdgeX(Edge edge)
{
    // Each edge's own crossings (not those of the bottom and right edges
    // serving the top and left ones).
    static const TickMarkType lists[] = {TMV_XY_TOP, TMV_XY_BOTTOM, TMV_XY_LEFT, TMV_XY_RIGHT};
    Append(lists[edge], LLEdgeCrossings(edge));
}

void CKvDbTickItem::PopulateLeftRightLLEdgeL()
{
    if (!LLStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    WalkAngle(GetFirstLatTick(), b->GetLatMin(), b->GetLatMax(), m_dLatIncrement, [&](double lat) {
        List(TMV_LL_LEFT).push_back(CKvDispPoint(lat, b->GetLonMin(), 0.0, true));
        List(TMV_LL_RIGHT).push_back(CKvDispPoint(lat, b->GetLonMax(), 0.0, true));
    });
}

void CKvDbTickItem::PopulateTopBottomLLEdgeL()
{
    if (!LLStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    WalkAngle(GetFirstLonTick(), b->GetLonMin(), b->GetLonMax(), m_dLonIncrement, [&](double lon) {
        List(TMV_LL_TOP).push_back(CKvDispPoint(b->GetLatMax(), lon, 0.0, true));
        List(TMV_LL_BOTTOM).push_back(CKvDispPoint(b->GetLatMin(), lon, 0.0, true));
    });
}
