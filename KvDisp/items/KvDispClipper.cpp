// CKvDispClipper: the bounds polygon and its enclosing box, point in
// polygon with a tolerance, crossings of segments with each other and with
// the bounds, and the point tests of texts, circles, arcs and symbols.  The
// polyline and polygon clips are in KvDispClipperLines.cpp and
// KvDispClipperPolygon.cpp.
#include "KvDispClipper.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBoxStart = 1000000000.0; // running extremes of FindSuperBounds
constexpr double kNearHit = 0.1;           // crossing tolerance beside a segment's box
constexpr double kShortSegment = 0.00001;  // below this a segment's z is its first z
constexpr int kLongOutline = 200;          // edges above this are logged

} // namespace

CKvDispClipper::~CKvDispClipper() = default;

bool CKvDispClipper::ISEQUALD(double a, double b) const
{
    return std::fabs(a - b) <= m_dThreshold;
}

void CKvDispClipper::SetBoundsPolygon(const std::vector<CKvDispPoint>& outline)
{
    m_vecBounds.clear();
    if (FindDirection(outline, nullptr)) {
        CKvLog::Output("The polygon is counter-clockwise and will be sorted to be clockwise.\n", 101, false);
        m_vecBounds.assign(outline.rbegin(), outline.rend());
    } else {
        m_vecBounds = outline;
    }
    FindSuperBounds();
}

bool CKvDispClipper::FindDirection(const std::vector<CKvDispPoint>& outline, CKvDispPolygon* polygon)
{
    int error = 0;
    const bool clockwise = CKvUtilGeo::S_FindDirection(outline, &error);
    if (error == 2) {
        CKvLog::Output(polygon ? "Can't find direction:" + polygon->GetID() + " has no enough points"
                               : std::string("Can't find direction: no enough points"),
                       101, false);
    } else if (error == 1) {
        CKvLog::Output(polygon ? "Error in finding direction : check " + polygon->GetID()
                               : std::string("Error in finding direction "),
                       101, false);
    }
    return !clockwise;
}

void CKvDispClipper::FindSuperBounds()
{
    double xMin = kBoxStart, yMin = kBoxStart, xMax = -kBoxStart, yMax = -kBoxStart;
    for (const CKvDispPoint& p : m_vecBounds) {
        xMin = std::min(xMin, p.GetX());
        xMax = std::max(xMax, p.GetX());
        yMin = std::min(yMin, p.GetY());
        yMax = std::max(yMax, p.GetY());
    }
    SetSuperXMin(xMin);
    SetSuperXMax(xMax);
    SetSuperYMin(yMin);
    SetSuperYMax(yMax);
}

bool CKvDispClipper::OutsideSuper(const CKvDispPoint& point) const
{
    if (point.GetX() >= m_dSuperXMin && point.GetX() <= m_dSuperXMax)
        return false;
    if (point.GetY() >= m_dSuperYMin && point.GetY() <= m_dSuperYMax)
        return false;
    return true;
}

bool CKvDispClipper::NoOverlap(CKvDispPolygon* polygon) const
{
    double xMin = 10000000000.0, yMin = 10000000000.0;
    double xMax = -10000000000.0, yMax = -10000000000.0;
    for (const CKvDispPoint& p : polygon->GetVertices()) {
        xMin = std::min(xMin, p.GetX());
        xMax = std::max(xMax, p.GetX());
        yMin = std::min(yMin, p.GetY());
        yMax = std::max(yMax, p.GetY());
    }
    return xMax <= m_dSuperXMin || yMax <= m_dSuperYMin || xMin >= m_dSuperXMax || yMin >= m_dSuperYMax;
}

// Crossing count from the outside state; a point on an edge (within the
// tolerance) is inside.
bool CKvDispClipper::PointInOutline(const CKvDispPoint& p, const std::vector<CKvDispPoint>& outline) const
{
    const size_t n = outline.size();
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const CKvDispPoint& a = outline[i];
        const CKvDispPoint& b = outline[(i + 1) % n];
        if (ISEQUALD(a.GetY(), b.GetY())) {
            if (ISEQUALD(p.GetY(), a.GetY()) && ((a.GetX() < p.GetX() && p.GetX() <= b.GetX()) ||
                                                 (b.GetX() < p.GetX() && p.GetX() <= a.GetX())))
                return true;
            continue;
        }
        if ((a.GetY() < p.GetY() && p.GetY() <= b.GetY()) || (b.GetY() < p.GetY() && p.GetY() <= a.GetY())) {
            const double x = a.GetX() + (b.GetX() - a.GetX()) * (p.GetY() - a.GetY()) / (b.GetY() - a.GetY());
            if (ISEQUALD(x, p.GetX()))
                return true;
            if (p.GetX() > x)
                inside = !inside;
        }
    }
    return inside;
}

bool CKvDispClipper::IsInArea(const CKvDispPoint& point)
{
    if (OutsideSuper(point))
        return false;
    return PointInOutline(point, m_vecBounds);
}

bool CKvDispClipper::IsBoundInArea(const CKvDispPoint& point, std::vector<CKvDispPoint> polygon)
{
    return PointInOutline(point, polygon);
}

bool CKvDispClipper::ClipText(CKvDispText* text)
{
    return text && IsInArea(text->GetPoint());
}

bool CKvDispClipper::ClipCircle(CKvDispCircle* circle)
{
    return circle && IsInArea(circle->GetCenter());
}

bool CKvDispClipper::ClipArc(CKvDispArc* arc)
{
    return arc && IsInArea(arc->GetCenter());
}

bool CKvDispClipper::ClipSymbol(CKvDispSymbols* symbol)
{
    return symbol && IsInArea(symbol->GetCenter());
}

void CKvDispClipper::GetBoundOf2Points(const CKvDispPoint& a, const CKvDispPoint& b, SegmentBox& box) const
{
    box.xMin = std::min(a.GetX(), b.GetX());
    box.xMax = std::max(a.GetX(), b.GetX());
    box.yMin = std::min(a.GetY(), b.GetY());
    box.yMax = std::max(a.GetY(), b.GetY());
}

void CKvDispClipper::GetBoundingBox(const CKvDispPoint& a, const CKvDispPoint& b, SegmentBox& box) const
{
    GetBoundOf2Points(a, b, box);
    box.vertical = ISEQUALD(a.GetX(), b.GetX());
    box.horizontal = ISEQUALD(a.GetY(), b.GetY());
    box.slope = 0.0;
    box.intercept = 0.0;
    if (b.GetX() != a.GetX()) {
        box.slope = (b.GetY() - a.GetY()) / (b.GetX() - a.GetX());
        box.intercept = b.GetY() - b.GetX() * box.slope;
    }
}

// c-d horizontal.
void CKvDispClipper::CheckVerticalLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& c,
                                       const CKvDispPoint& d, double& x, double& y) const
{
    if (ab.vertical) {
        x = a.GetX();
        y = c.GetY();
        return;
    }
    y = d.GetY();
    x = ab.slope != 0.0 ? (y - ab.intercept) / ab.slope : NAN; // a zero slope is parallel
}

// c-d vertical.
void CKvDispClipper::CheckHorizontalLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& c,
                                         const CKvDispPoint& d, double& x, double& y) const
{
    if (ab.horizontal) {
        x = c.GetX();
        y = a.GetY();
        return;
    }
    x = d.GetX();
    y = ab.vertical ? NAN : x * ab.slope + ab.intercept; // parallel when a-b is vertical too
}

void CKvDispClipper::CheckNonVerHorLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& b,
                                        const CKvDispPoint& c, const CKvDispPoint& d, double& x, double& y) const
{
    const double m2 = (d.GetY() - c.GetY()) / (d.GetX() - c.GetX());
    const double c2 = c.GetY() - c.GetX() * m2;
    if (ab.vertical) {
        x = a.GetX();
        y = x * m2 + c2;
    } else if (ab.horizontal) {
        y = b.GetY();
        x = m2 != 0.0 ? (y - c2) / m2 : NAN;
    } else if (ab.slope != m2) {
        x = (c2 - ab.intercept) / (ab.slope - m2);
        y = (ab.slope * c2 - ab.intercept * m2) / (ab.slope - m2);
    } else {
        x = y = NAN; // parallel
    }
}

// The crossing of the lines through a-b and c-d (NaN when there is none).
void CKvDispClipper::LineCrossing(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& b,
                                  const CKvDispPoint& c, const CKvDispPoint& d, double& x, double& y) const
{
    if (ISEQUALD(c.GetY(), d.GetY()))
        CheckVerticalLine(ab, a, c, d, x, y);
    else if (ISEQUALD(c.GetX(), d.GetX()))
        CheckHorizontalLine(ab, a, c, d, x, y);
    else
        CheckNonVerHorLine(ab, a, b, c, d, x, y);
}

namespace {

bool InBox(double x, double y, double xMin, double xMax, double yMin, double yMax)
{
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
}

// z along a-b by the plane distance from a.
double InterpolateZ(const CKvDispPoint& a, const CKvDispPoint& b, double x, double y)
{
    const double length = std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
    if (length < kShortSegment)
        return a.GetZ();
    const double along = std::hypot(x - a.GetX(), y - a.GetY());
    return a.GetZ() + along / length * (b.GetZ() - a.GetZ());
}

} // namespace

bool CKvDispClipper::FindIntersectionOf2Lines(const CKvDispPoint& a, const CKvDispPoint& b, const CKvDispPoint& c,
                                              const CKvDispPoint& d, CKvDispPoint& out)
{
    SegmentBox ab{}, cd{};
    GetBoundingBox(a, b, ab);
    GetBoundOf2Points(c, d, cd);
    double x = 0.0, y = 0.0;
    LineCrossing(ab, a, b, c, d, x, y);
    if (!InBox(x, y, ab.xMin, ab.xMax, ab.yMin, ab.yMax) || !InBox(x, y, cd.xMin, cd.xMax, cd.yMin, cd.yMax))
        return false;
    out = CKvDispPoint(x, y, InterpolateZ(a, b, x, y), out.GetDown());
    return true;
}

void CKvDispClipper::CalculateIntersection(int edge, int& lower, int& upper) const
{
    const int n = static_cast<int>(m_vecBounds.size());
    if (edge == n - 1) {
        lower = n - 1;
        upper = 0;
    } else {
        lower = edge;
        upper = edge + 1;
    }
}

// Exact hits lie in the segment's box and end the search; near hits lie
// beside it by less than 0.1 and are kept until a later hit replaces them.
bool CKvDispClipper::FindIntersection(const CKvDispPoint& a, const CKvDispPoint& b, CKvDispPoint& out, int& lower,
                                      int& upper)
{
    SegmentBox ab{};
    GetBoundingBox(a, b, ab);
    const int n = static_cast<int>(m_vecBounds.size());
    bool nearHit = false;
    for (int i = 0; i < n; ++i) {
        if (i > kLongOutline)
            CKvLog::Output("Attempting to check a Polyline with > 200 points", 103, false);
        const CKvDispPoint& c = m_vecBounds[static_cast<size_t>(i)];
        const CKvDispPoint& d = m_vecBounds[static_cast<size_t>((i + 1) % n)];
        SegmentBox cd{};
        GetBoundOf2Points(c, d, cd);
        double x = 0.0, y = 0.0;
        LineCrossing(ab, a, b, c, d, x, y);
        if (!InBox(x, y, cd.xMin, cd.xMax, cd.yMin, cd.yMax))
            continue;
        const bool exact = InBox(x, y, ab.xMin, ab.xMax, ab.yMin, ab.yMax);
        const double outX = std::max({ab.xMin - x, x - ab.xMax, 0.0});
        const double outY = std::max({ab.yMin - y, y - ab.yMax, 0.0});
        if (!exact && !(outX < kNearHit && outY < kNearHit))
            continue;
        out = CKvDispPoint(x, y, InterpolateZ(a, b, x, y), out.GetDown());
        CalculateIntersection(i, lower, upper);
        if (exact)
            return true;
        nearHit = true;
    }
    return nearHit;
}

void CKvDispClipper::SortVector(const CKvDispPoint& from, const CKvDispPoint& to, std::vector<CKvDispPoint>& points)
{
    const bool steep = std::fabs(to.GetY() - from.GetY()) > std::fabs(to.GetX() - from.GetX());
    std::stable_sort(points.begin(), points.end(), [&](const CKvDispPoint& p, const CKvDispPoint& q) {
        if (steep)
            return from.GetY() <= to.GetY() ? p.GetY() < q.GetY() : p.GetY() > q.GetY();
        return from.GetX() <= to.GetX() ? p.GetX() < q.GetX() : p.GetX() > q.GetX();
    });
}

bool CKvDispClipper::SetOutToInPaddedFlg(bool padded)
{
    m_bOutToInPadded = padded;
    return true;
}

bool CKvDispClipper::SetInToOutPaddedFlg(bool padded)
{
    m_bInToOutPadded = padded;
    return true;
}

CKv3DClipper::CKv3DClipper()
{
    m_dThreshold = 0.01;
    m_b3D = true;
}

CKv3DClipper::~CKv3DClipper() = default;

bool CKv3DClipper::ClipPolyline(CKvDispPolyLine* line)
{
    CKvDispClipper::ClipPolyline(line);
    return true;
}
