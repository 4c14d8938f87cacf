// CKvDispMapClipper: the bounds of the map (grid rectangle, projected
// latitude/longitude outline, or a caller's outline), the inner box, and the
// point and polygon tests that try the inner box and the enclosing box first.
#include "KvDispMapClipper.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"

#include <algorithm>

namespace {

constexpr double kWiden = 10.0;            // map units around a grid rectangle
constexpr double kSideSteps = 0.02;        // a fiftieth of a side per outline step
constexpr double kInnerStart = 1000000000.0;

CKvDispPoint Vertex(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// Projects latitude/longitude pairs onto the map's grid.
class OutlineBuilder
{
public:
    explicit OutlineBuilder(const CKvMapBounds& bounds) : m_zone(bounds.GetPrimeProj()), m_metres(!bounds.GetFeet()) {}

    // The vertex's number (its index) is the count before it is added.
    int Add(double latitude, double longitude)
    {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(latitude, longitude, &x, &y, m_zone, m_metres ? 1 : 0, 1, 100.0f, 0.0f, 0.0f);
        m_outline.push_back(Vertex(x, y));
        return static_cast<int>(m_outline.size()) - 1;
    }
    std::vector<CKvDispPoint>& Outline() { return m_outline; }

private:
    int m_zone;
    bool m_metres;
    std::vector<CKvDispPoint> m_outline;
};

// The next value of a side's walk; false when adding the step no longer
// moves it (a side too short for its coordinates), which ends the walk.
bool Advance(double& value, double step)
{
    const double next = value + step;
    if (next == value)
        return false;
    value = next;
    return true;
}

} // namespace

CKvDispMapClipper::CKvDispMapClipper()
{
    m_dThreshold = 0.0;
    m_b3D = false;
    SetOutToInPaddedFlg(false);
    SetInToOutPaddedFlg(false);
}

CKvDispMapClipper::~CKvDispMapClipper() = default;

bool CKvDispMapClipper::IsInArea(const CKvDispPoint& point)
{
    if (InsideInBounds(point))
        return true;
    if (OutsideSuper(point))
        return false;
    return CKvDispClipper::IsInArea(point);
}

bool CKvDispMapClipper::ClipText(CKvDispText* text)
{
    return text && IsInArea(text->GetPoint());
}

bool CKvDispMapClipper::ClipPolyline(CKvDispPolyLine* line)
{
    return CKvDispClipper::ClipPolyline(line);
}

bool CKvDispMapClipper::ClipPolygon(CKvDispPolygon* polygon)
{
    if (!polygon || NoOverlap(polygon))
        return false;
    return CKvDispClipper::ClipPolygon(polygon);
}

bool CKvDispMapClipper::ClipCircle(CKvDispCircle* circle)
{
    return circle && IsInArea(circle->GetCenter());
}

bool CKvDispMapClipper::ClipArc(CKvDispArc* arc)
{
    return arc && IsInArea(arc->GetCenter());
}

bool CKvDispMapClipper::ClipSymbol(CKvDispSymbols* symbol)
{
    return symbol && IsInArea(symbol->GetCenter());
}

bool CKvDispMapClipper::IsBoundInArea(const CKvDispPoint& point, std::vector<CKvDispPoint> polygon)
{
    return CKvDispClipper::IsBoundInArea(point, std::move(polygon));
}

bool CKvDispMapClipper::FindIntersectionOf2Lines(const CKvDispPoint& a, const CKvDispPoint& b, const CKvDispPoint& c,
                                                 const CKvDispPoint& d, CKvDispPoint& out)
{
    return CKvDispClipper::FindIntersectionOf2Lines(a, b, c, d, out);
}

bool CKvDispMapClipper::FindIntersection(const CKvDispPoint& a, const CKvDispPoint& b, CKvDispPoint& out, int& lower,
                                         int& upper)
{
    return CKvDispClipper::FindIntersection(a, b, out, lower, upper);
}

void CKvDispMapClipper::CreateXYBounds(CKvMapBounds& bounds)
{
    const double xMin = bounds.GetXMin() - kWiden;
    const double xMax = bounds.GetXMax() + kWiden;
    const double yMin = bounds.GetYMin() - kWiden;
    const double yMax = bounds.GetYMax() + kWiden;
    const std::vector<CKvDispPoint> outline{Vertex(xMin, yMin), Vertex(xMin, yMax), Vertex(xMax, yMax),
                                            Vertex(xMax, yMin), Vertex(xMin, yMin)};
    SetTopLeft(1);
    SetTopRight(2);
    SetBottomRight(3);
    SetBottomLeft(4);
    SetBoundsPolygon(outline);
    FindInBounds();
}

// Each side is walked from the corner just stored, so the vertex after
// every corner repeats it.
void CKvDispMapClipper::CreateLLBounds(CKvMapBounds& bounds)
{
    const double latMin = bounds.GetLatMin();
    const double latMax = bounds.GetLatMax();
    const double lonMin = bounds.GetLonMin();
    const double lonMax = bounds.GetLonMax();
    const double latStep = kSideSteps * (latMax - latMin);
    const double lonStep = kSideSteps * (lonMax - lonMin);
    OutlineBuilder builder(bounds);

    builder.Add(latMin, lonMin);
    for (double lat = latMin; lat < bounds.GetLatMax();) {
        builder.Add(lat, lonMin);
        if (!Advance(lat, latStep))
            break;
    }
    SetTopLeft(builder.Add(latMax, lonMin));
    for (double lon = lonMin; lon < bounds.GetLonMax();) {
        builder.Add(latMax, lon);
        if (!Advance(lon, lonStep))
            break;
    }
    SetTopRight(builder.Add(latMax, lonMax));
    for (double lat = latMax; lat > bounds.GetLatMin();) {
        builder.Add(lat, lonMax);
        if (!Advance(lat, -latStep))
            break;
    }
    SetBottomRight(builder.Add(latMin, lonMax));
    for (double lon = lonMax; lon > bounds.GetLonMin();) {
        builder.Add(latMin, lon);
        if (!Advance(lon, -lonStep))
            break;
    }
    SetBottomLeft(builder.Add(latMin, lonMin));
    SetBoundsPolygon(builder.Outline());
    FindInBounds();
}

void CKvDispMapClipper::CreateClipperByPassinBound(std::vector<CKvDispPoint>& outline)
{
    SetTopLeft(1);
    SetTopRight(2);
    SetBottomRight(3);
    SetBottomLeft(4);
    SetBoundsPolygon(outline);
    FindInBounds();
}

// The box between the lowest point of the top side, the highest point of
// the bottom side, the left-most point of the right side and the right-most
// point of the left side.  Corner numbers beyond the stored polygon (a
// caller's outline of fewer than five vertices) are taken as its last vertex.
void CKvDispMapClipper::FindInBounds()
{
    const std::vector<CKvDispPoint>& outline = GetBoundsPolygon();
    const int last = static_cast<int>(outline.size()) - 1;
    auto clamp = [last](int index) { return std::clamp(index, 0, std::max(last, 0)); };
    double yTop = kInnerStart, yBottom = -kInnerStart, xRight = kInnerStart, xLeft = -kInnerStart;
    if (last >= 0) {
        for (int i = clamp(m_nTopLeft); i <= clamp(m_nTopRight); ++i)
            yTop = std::min(yTop, outline[static_cast<size_t>(i)].GetY());
        for (int i = clamp(m_nBottomRight); i <= clamp(m_nBottomLeft); ++i)
            yBottom = std::max(yBottom, outline[static_cast<size_t>(i)].GetY());
        for (int i = clamp(m_nTopRight); i <= clamp(m_nBottomRight); ++i)
            xRight = std::min(xRight, outline[static_cast<size_t>(i)].GetX());
        for (int i = 0; i <= clamp(m_nTopLeft); ++i)
            xLeft = std::max(xLeft, outline[static_cast<size_t>(i)].GetX());
    }
    SetInYMax(yTop);
    SetInYMin(yBottom);
    SetInXMax(xRight);
    SetInXMin(xLeft);
}

bool CKvDispMapClipper::InsideInBounds(const CKvDispPoint& point) const
{
    return point.GetX() >= m_dInXMin && point.GetX() <= m_dInXMax && point.GetY() >= m_dInYMin &&
           point.GetY() <= m_dInYMax;
}
