// CKvDispClipper: polygon clipping.  The outline is walked once around from
// its first vertex inside the bounds; where it leaves the bounds the exit
// crossing is kept, and where it comes back the bounds corners between the
// exit and the entry edge are added (forwards along the clockwise bounds
// for a clockwise polygon, backwards for a counter-clockwise one), so that
// the cut is closed along the bounds outline.  A polygon without a vertex
// inside is either around the whole area, crosses it with an edge, or lies
// outside (SpecialClipper).
#include "KvDispClipper.h"

#include "KvDispPolygon.h"

#include <utility>

namespace {

CKvDispPoint PenUp(CKvDispPoint point)
{
    point.SetDown(false);
    return point;
}

} // namespace

void CKvDispClipper::PadClockwisePolygonCorner(int from, int to, const CKvDispPoint& exitPt,
                                               const CKvDispPoint& entryPt, std::vector<CKvDispPoint>& list)
{
    const int n = static_cast<int>(m_vecBounds.size());
    if (from >= 0 && from < n && to >= 0 && to < n) {
        const double z = (exitPt.GetZ() + entryPt.GetZ()) / 2.0;
        for (int i = from;; i = (i + 1) % n) {
            const CKvDispPoint& corner = m_vecBounds[static_cast<size_t>(i)];
            list.emplace_back(corner.GetX(), corner.GetY(), z, false);
            if (i == to)
                break;
        }
    }
    list.push_back(entryPt);
}

void CKvDispClipper::PadCounterClockPolygonCorner(int from, int to, const CKvDispPoint& exitPt,
                                                  const CKvDispPoint& entryPt, std::vector<CKvDispPoint>& list)
{
    const int n = static_cast<int>(m_vecBounds.size());
    if (from >= 0 && from < n && to >= 0 && to < n) {
        const double z = (exitPt.GetZ() + entryPt.GetZ()) / 2.0;
        for (int i = from;; i = (i + n - 1) % n) {
            const CKvDispPoint& corner = m_vecBounds[static_cast<size_t>(i)];
            list.emplace_back(corner.GetX(), corner.GetY(), z, false);
            if (i == to)
                break;
        }
    }
    list.push_back(entryPt);
}

bool CKvDispClipper::ClipPolygonOutToOut(int& exitLower, int& exitUpper, int& entryLower, int& entryUpper,
                                         CKvDispPoint& exitPt, CKvDispPoint& entryPt, const CKvDispPoint& previous,
                                         const CKvDispPoint& current, CKvDispPolygon* polygon,
                                         std::vector<CKvDispPoint>& list)
{
    std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
    if (!XFindIntersectionPoints(crossings, current, previous, E_CLIP_NONE))
        return false;
    const T_KV_STRUC_INTERSECTIONPTS& first = crossings.front();
    entryPt = PenUp(first.pt);
    entryLower = first.nFirst;
    entryUpper = first.nSecond;
    if (entryLower == exitLower || entryUpper == exitUpper)
        list.push_back(entryPt);
    else if (FindDirection(polygon->GetVertices(), polygon))
        PadCounterClockPolygonCorner(exitLower, entryUpper, exitPt, entryPt, list);
    else
        PadClockwisePolygonCorner(exitUpper, entryLower, exitPt, entryPt, list);
    for (size_t i = 1; i + 1 < crossings.size(); ++i)
        list.push_back(crossings[i].pt);
    const T_KV_STRUC_INTERSECTIONPTS& last = crossings.back();
    exitPt = last.pt;
    exitPt.SetDown(current.GetDown());
    exitLower = last.nFirst;
    exitUpper = last.nSecond;
    list.push_back(exitPt);
    return true;
}

bool CKvDispClipper::ClipPolygon(CKvDispPolygon* polygon)
{
    if (!polygon)
        return false;
    // The outline replaces the vertices only at the end.
    const std::vector<CKvDispPoint>& vertices = polygon->GetVertices();
    const size_t n = vertices.size();
    size_t start = n;
    for (size_t i = 0; i < n; ++i) {
        if (IsInArea(vertices[i])) {
            start = i;
            break;
        }
    }
    if (start == n)
        return SpecialClipper(polygon);

    std::vector<CKvDispPoint> outline;
    outline.reserve(n + 8);
    outline.push_back(vertices[start]);
    bool previousInside = true;
    bool exitPending = false;
    int exitLower = -1, exitUpper = -1, entryLower = -1, entryUpper = -1;
    CKvDispPoint exitPt, entryPt;
    for (size_t step = 1; step <= n; ++step) {
        const size_t k = (start + step) % n;
        const CKvDispPoint& current = vertices[k];
        const CKvDispPoint& previous = vertices[(k + n - 1) % n];
        const bool inside = IsInArea(current);
        if (inside && !exitPending)
            outline.push_back(current);
        if (inside == previousInside) {
            if (!inside)
                ClipPolygonOutToOut(exitLower, exitUpper, entryLower, entryUpper, exitPt, entryPt, previous,
                                    current, polygon, outline);
        } else {
            const CKvDispPoint& insideEnd = inside ? current : previous;
            const CKvDispPoint& outsideEnd = inside ? previous : current;
            CKvDispPoint crossing;
            int lower = -1, upper = -1;
            if (FindIntersection(insideEnd, outsideEnd, crossing, lower, upper)) {
                if (!exitPending) {
                    exitPt = crossing;
                    exitPt.SetDown(outsideEnd.GetDown());
                    exitLower = lower;
                    exitUpper = upper;
                    outline.push_back(exitPt);
                    exitPending = true;
                } else {
                    entryPt = PenUp(crossing);
                    entryLower = lower;
                    entryUpper = upper;
                    if (entryLower == exitLower || entryUpper == exitUpper)
                        outline.push_back(entryPt);
                    else if (FindDirection(polygon->GetVertices(), polygon))
                        PadCounterClockPolygonCorner(exitLower, entryUpper, exitPt, entryPt, outline);
                    else
                        PadClockwisePolygonCorner(exitUpper, entryLower, exitPt, entryPt, outline);
                    outline.push_back(current);
                    exitPending = false;
                }
            }
        }
        previousInside = inside;
    }
    polygon->GetVertices() = std::move(outline);
    return true;
}

// A polygon with no vertex inside the bounds.  An empty bounds polygon
// encloses nothing, so such a polygon is outside.
bool CKvDispClipper::SpecialClipper(CKvDispPolygon* polygon)
{
    if (m_vecBounds.empty())
        return false;
    std::vector<CKvDispPoint>& vertices = polygon->GetVertices();
    bool enclosed = true;
    for (const CKvDispPoint& corner : m_vecBounds) {
        if (!IsBoundInArea(corner, vertices)) {
            enclosed = false;
            break;
        }
    }
    if (enclosed) {
        std::vector<CKvDispPoint> outline;
        for (const CKvDispPoint& corner : m_vecBounds)
            outline.push_back(PenUp(corner));
        polygon->SetVertices(outline);
        return true;
    }
    const size_t n = vertices.size();
    for (size_t l = 1; l <= n && n > 1; ++l) {
        const size_t previous = l - 1;
        const size_t current = l % n;
        std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
        if (!XFindIntersectionPoints(crossings, vertices[current], vertices[previous], E_CLIP_NONE) ||
            crossings.size() != 2)
            continue;
        const CKvDispPoint& p = crossings[0].pt;
        const CKvDispPoint& q = crossings[1].pt;
        const CKvDispPoint middle((p.GetX() + q.GetX()) / 2.0, (p.GetY() + q.GetY()) / 2.0,
                                  (p.GetZ() + q.GetZ()) / 2.0, true);
        if (!IsInArea(middle))
            continue;
        std::vector<CKvDispPoint> outline = vertices;
        outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(l), middle);
        polygon->SetVertices(outline);
        return ClipPolygon(polygon);
    }
    return false;
}
