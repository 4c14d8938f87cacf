// CKvUtilGeo, first half: corner and label points, extents, viewport
// fitting, rotation, directions, distances, output offsets, orientation and
// the declination call.  Adjacency and crossings are in
// KvUtilGeoCrossings.cpp, window conversion in KvUtilGeoWindow.cpp.
#include "KvUtilGeo.h"

#include "gdrv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Walks the outline and keeps the first point whose key is strictly better.
template <typename Key, typename Better>
CKvDispPoint BestPoint(const std::vector<CKvDispPoint>& outline, Key key, Better better)
{
    if (outline.empty())
        return CKvDispPoint();
    const CKvDispPoint* best = &outline.front();
    for (const CKvDispPoint& p : outline)
        if (better(key(p), key(*best)))
            best = &p;
    return CKvDispPoint(best->GetX(), best->GetY(), 0.0, true);
}

double SumKey(const CKvDispPoint& p) { return p.GetX() + p.GetY(); }
double DiffKey(const CKvDispPoint& p) { return p.GetX() - p.GetY(); }
bool Larger(double a, double b) { return a > b; }
bool Smaller(double a, double b) { return a < b; }

CKvDispPoint Midpoint(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return CKvDispPoint((a.GetX() + b.GetX()) * 0.5, (a.GetY() + b.GetY()) * 0.5, 0.0, true);
}

bool IsClosed(const std::vector<CKvDispPoint>& outline)
{
    return !outline.empty() && outline.front().GetX() == outline.back().GetX() &&
           outline.front().GetY() == outline.back().GetY();
}

} // namespace

CKvDispPoint CKvUtilGeo::S_FindPolyUpRight(std::vector<CKvDispPoint>& outline)
{
    return BestPoint(outline, SumKey, Larger);
}

CKvDispPoint CKvUtilGeo::S_FindPolyUpLeft(std::vector<CKvDispPoint>& outline)
{
    return BestPoint(outline, DiffKey, Smaller);
}

CKvDispPoint CKvUtilGeo::S_FindPolyDownLeft(std::vector<CKvDispPoint>& outline)
{
    return BestPoint(outline, SumKey, Smaller);
}

CKvDispPoint CKvUtilGeo::S_FindPolyDownRight(std::vector<CKvDispPoint>& outline)
{
    return BestPoint(outline, DiffKey, Larger);
}

CKvDispPoint CKvUtilGeo::S_FindPolyUpCenter(std::vector<CKvDispPoint>& outline)
{
    return Midpoint(S_FindPolyUpLeft(outline), S_FindPolyUpRight(outline));
}

CKvDispPoint CKvUtilGeo::S_FindPolyDownCenter(std::vector<CKvDispPoint>& outline)
{
    return Midpoint(S_FindPolyDownLeft(outline), S_FindPolyDownRight(outline));
}

CKvDispPoint CKvUtilGeo::S_FindPolylineCenter(std::vector<CKvDispPoint>& outline)
{
    if (outline.empty())
        return CKvDispPoint();
    std::vector<double> xs, ys;
    xs.reserve(outline.size() + 1);
    ys.reserve(outline.size() + 1);
    for (const CKvDispPoint& p : outline) {
        xs.push_back(p.GetX());
        ys.push_back(p.GetY());
    }
    if (!IsClosed(outline)) {
        xs.push_back(outline.front().GetX());
        ys.push_back(outline.front().GetY());
    }
    // The columns of a label ask for the centre of the same outline one
    // after the other: the last ring's is kept (compared bit for bit).
    struct Last
    {
        std::vector<double> xs, ys;
        double cx = 0.0, cy = 0.0;
    };
    thread_local Last last;
    const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };
    if (!same(xs, last.xs) || !same(ys, last.ys)) {
        FindPolygonCenterPoint(xs.data(), ys.data(), static_cast<int>(xs.size()), &last.cx, &last.cy);
        last.xs = std::move(xs);
        last.ys = std::move(ys);
    }
    return CKvDispPoint(last.cx, last.cy, 0.0, true);
}

CMinMax2Dd_t CKvUtilGeo::PolyLineGetMinMax(std::vector<CKvDispPoint>& outline)
{
    CMinMax2Dd_t box;
    if (outline.empty())
        return box;
    box.m_dMinX = box.m_dMaxX = outline.front().GetX();
    box.m_dMinY = box.m_dMaxY = outline.front().GetY();
    for (const CKvDispPoint& p : outline) {
        box.m_dMinX = std::min(box.m_dMinX, p.GetX());
        box.m_dMaxX = std::max(box.m_dMaxX, p.GetX());
        box.m_dMinY = std::min(box.m_dMinY, p.GetY());
        box.m_dMaxY = std::max(box.m_dMaxY, p.GetY());
    }
    return box;
}

void CKvUtilGeo::S_FindPolyHeightAndWidth(std::vector<CKvDispPoint>& outline, double& height, double& width)
{
    const CMinMax2Dd_t box = PolyLineGetMinMax(outline);
    height = box.m_dMaxY - box.m_dMinY;
    width = box.m_dMaxX - box.m_dMinX;
}

void CKvUtilGeo::AdjustViewportRatio(CKvDispPoint& min, CKvDispPoint& max, double ratio)
{
    const double dy = max.GetY() - min.GetY();
    const double dx = max.GetX() - min.GetX();
    if (!(dy > 0.0 && dx > 0.0))
        return;
    if (dy / dx >= ratio)
        max.SetX(min.GetX() + dy / ratio);
    else
        max.SetY(min.GetY() + dx * ratio);
}

void CKvUtilGeo::AddViewport(CKvDispPoint& min, CKvDispPoint& max, double factor)
{
    const double dx = factor * (max.GetX() - min.GetX());
    const double dy = factor * (max.GetY() - min.GetY());
    min.SetX(min.GetX() - dx);
    max.SetX(max.GetX() + dx);
    min.SetY(min.GetY() - dy);
    max.SetY(max.GetY() + dy);
}

void CKvUtilGeo::RotatePoint(CKvDispPoint& point, const CKvDispPoint& center, double degrees)
{
    const double theta = degrees * 3.1415926535 * (1.0 / 180.0);
    const double dx = point.GetX() - center.GetX();
    const double dy = point.GetY() - center.GetY();
    const double c = std::cos(theta), s = std::sin(theta);
    point.SetX(center.GetX() + dx * c - dy * s);
    point.SetY(center.GetY() + dx * s + dy * c);
}

void CKvUtilGeo::RotatePolyline(std::vector<CKvDispPoint>& outline, const CKvDispPoint& center, double degrees)
{
    // RotatePoint of every point, the cosine and sine taken once.
    const double theta = degrees * 3.1415926535 * (1.0 / 180.0);
    const double c = std::cos(theta), s = std::sin(theta);
    for (CKvDispPoint& point : outline) {
        const double dx = point.GetX() - center.GetX();
        const double dy = point.GetY() - center.GetY();
        point.SetX(center.GetX() + dx * c - dy * s);
        point.SetY(center.GetY() + dx * s + dy * c);
    }
}

double CKvUtilGeo::GetDeltaX(CKvDispPoint a, CKvDispPoint b) { return a.GetX() - b.GetX(); }

double CKvUtilGeo::GetDeltaY(CKvDispPoint a, CKvDispPoint b) { return a.GetY() - b.GetY(); }

double CKvUtilGeo::FindAngle(CKvDispPoint a, CKvDispPoint b)
{
    const double dx = b.GetX() - a.GetX();
    const double dy = b.GetY() - a.GetY();
    if (dx == 0.0) {
        if (dy > 0.0)
            return 90.0;
        if (dy < 0.0)
            return 270.0;
        return 0.0;
    }
    const double theta = std::atan(dy / dx) * 57.29578;
    if (dx < 0.0)
        return theta + 180.0;
    if (dy < 0.0)
        return theta + 360.0;
    return theta;
}

double CKvUtilGeo::GetDistance(CKvDispPoint a, CKvDispPoint b)
{
    const double dx = b.GetX() - a.GetX();
    const double dy = b.GetY() - a.GetY();
    return std::sqrt(dx * dx + dy * dy);
}

void CKvUtilGeo::S_GetOffsetOf2Points(const CKvDispPoint& a, const CKvDispPoint& b, double& dx, double& dy,
                                      int scale, int units)
{
    dx = b.GetX() - a.GetX();
    dy = b.GetY() - a.GetY();
    if (units != 0 && units != 1)
        return;
    // A zero scale leaves the plain differences rather than infinities.
    if (scale == 0)
        return;
    dx /= scale;
    dy /= scale;
    if (units == 1) {
        // US survey feet per metre times inches per foot: map metres
        // become paper inches.
        const double inchesPerMetre = 3.28083333 * 12.0;
        dx *= inchesPerMetre;
        dy *= inchesPerMetre;
    }
}

bool CKvUtilGeo::S_FindDirection(const std::vector<CKvDispPoint>& outline, int* error)
{
    const size_t n = outline.size();
    if (n == 0) {
        if (error)
            *error = 2;
        return false;
    }
    const bool closed = IsClosed(outline);
    if ((closed && n <= 3) || (!closed && n <= 2)) {
        if (error) {
            *error = 2;
            return false;
        }
    }
    // Shoelace sum: a closed ring already repeats its first point, an open
    // one pairs its last point with its first.
    double area = 0.0;
    const size_t last = closed ? n - 1 : n;
    for (size_t i = 0; i < last; ++i) {
        const CKvDispPoint& p = outline[i];
        const CKvDispPoint& q = outline[(i + 1) % n];
        area += 0.5 * (p.GetX() * q.GetY() - q.GetX() * p.GetY());
    }
    if (area < 0.0)
        return true;
    if (area == 0.0 && error)
        *error = 2;
    return false;
}

bool CKvUtilGeo::S_FindDirection2(const std::vector<CKvDispPoint>&, int*)
{
    return true;
}

void CKvUtilGeo::S_FindMagneticDeclination(double latitude, double longitude, double elevation, int date,
                                           double* declination, int* status)
{
    double year = 0.0;
    dec_date_(&date, &year);
    MagneticDeclination(latitude, longitude, elevation, year, declination, status);
}
