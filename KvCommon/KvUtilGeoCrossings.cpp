// CKvUtilGeo, second half: adjacency of outlines, their crossings with the
// horizontal and vertical lines through a point, and the widths and heights
// measured from those crossings.
//
// The adjacency tests treat an outline as a ring whose last point repeats
// its first; an outline of fewer than two points touches nothing.
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kVertexTolerance = 0.00005;  // coinciding vertices, both axes
constexpr double kSlopeTolerance = 1.0;       // degrees between |angles|
constexpr double kVerticalSlope = 99999.0;    // slope of a segment with equal X
constexpr double kRadToDeg = 57.295791;
constexpr double kFlatEdge = 0.01;            // near-horizontal in the Y search
constexpr double kLowestSeed = 9999999999.0;
constexpr double kHighestSeed = -9999999999.0;

double SlopeAngle(const CKvDispPoint& a, const CKvDispPoint& b)
{
    const double slope = b.GetX() == a.GetX() ? kVerticalSlope : (b.GetY() - a.GetY()) / (b.GetX() - a.GetX());
    return std::atan(slope) * kRadToDeg;
}

bool Between(double v, double a, double b)
{
    return (a <= v && v <= b) || (b <= v && v <= a);
}

bool StrictlyBetween(double v, double a, double b)
{
    return (a < v && v < b) || (b < v && v < a);
}

// Edges a0-a1 and b0-b1 on one axis: the same edge either way round, or an
// end of one strictly inside the other.
bool SpansOverlap(double a0, double a1, double b0, double b1)
{
    if ((b0 == a0 && b1 == a1) || (b1 == a0 && b0 == a1))
        return true;
    return StrictlyBetween(b0, a0, a1) || StrictlyBetween(b1, a0, a1) || StrictlyBetween(a0, b0, b1) ||
           StrictlyBetween(a1, b0, b1);
}

// The two crossing values of a search.  A value is held once it has been
// found; a value still missing at the end takes the lowest or highest
// candidate, which are the seeds when nothing crossed.
struct CrossingPair
{
    double first = 0.0;
    double second = 0.0;
    bool hasFirst = false;
    bool hasSecond = false;
    double lowest = kLowestSeed;
    double highest = kHighestSeed;

    void Candidate(double low, double high)
    {
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    }
};

} // namespace

bool CKvUtilGeo::HaveSameSlope(CKvDispPoint p0, CKvDispPoint p1, CKvDispPoint p2, CKvDispPoint p3)
{
    const double a1 = SlopeAngle(p0, p1);
    const double a2 = SlopeAngle(p2, p3);
    return std::fabs(std::fabs(a1) - std::fabs(a2)) <= kSlopeTolerance;
}

bool CKvUtilGeo::AreTheyAdjoining(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b)
{
    if (a.size() < 2 || b.size() < 2)
        return false;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = 0; j + 1 < b.size(); ++j)
            if (std::fabs(a[i].GetX() - b[j].GetX()) <= kVertexTolerance &&
                std::fabs(a[i].GetY() - b[j].GetY()) <= kVertexTolerance)
                return true;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = 0; j + 1 < b.size(); ++j)
            if (HaveSameSlope(a[i], a[i + 1], a[i], b[j]) && Between(b[j].GetX(), a[i].GetX(), a[i + 1].GetX()))
                return true;
    return false;
}

bool CKvUtilGeo::AreTheyAdjacent(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b)
{
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const CKvDispPoint& a0 = a[i];
        const CKvDispPoint& a1 = a[i + 1];
        const bool alongY = a0.GetX() == a1.GetX();
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            const CKvDispPoint& b0 = b[j];
            const CKvDispPoint& b1 = b[j + 1];
            if (!HaveSameSlope(a0, a1, b0, b1))
                continue;
            if (!HaveSameSlope(a0, a1, a0, b0) && !HaveSameSlope(a0, a1, a0, b1))
                continue;
            const bool overlap = alongY ? SpansOverlap(a0.GetY(), a1.GetY(), b0.GetY(), b1.GetY())
                                        : SpansOverlap(a0.GetX(), a1.GetX(), b0.GetX(), b1.GetX());
            if (overlap)
                return true;
        }
    }
    return false;
}

void CKvUtilGeo::S_FindXIntersection(CKvDispPoint at, std::vector<CKvDispPoint>& outline, double& x1, double& x2)
{
    CrossingPair pair;
    const size_t n = outline.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const CKvDispPoint& p = outline[i];
        const CKvDispPoint& q = outline[i + 1];
        if (!StrictlyBetween(at.GetY(), p.GetY(), q.GetY()))
            continue;
        double x;
        if (p.GetX() == q.GetX()) {
            x = p.GetX();
        } else {
            const double m = (q.GetY() - p.GetY()) / (q.GetX() - p.GetX());
            x = (at.GetY() - (p.GetY() - m * p.GetX())) / m;
            if (n != 4) {
                pair.Candidate(x, x);
                continue;
            }
        }
        if (!pair.hasFirst) {
            pair.first = x;
            pair.hasFirst = true;
        } else {
            pair.second = x;
            pair.hasSecond = true;
        }
    }
    x1 = pair.hasFirst ? pair.first : pair.lowest;
    x2 = pair.hasSecond ? pair.second : pair.highest;
}

void CKvUtilGeo::S_FindYIntersection(CKvDispPoint at, std::vector<CKvDispPoint>& outline, double& y1, double& y2)
{
    // Filled in the order second, then first, and from the ends of the
    // crossed edges rather than from the crossing points.
    CrossingPair pair;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const CKvDispPoint& p = outline[i];
        const CKvDispPoint& q = outline[i + 1];
        if (!StrictlyBetween(at.GetX(), p.GetX(), q.GetX()))
            continue;
        if (std::fabs(q.GetY() - p.GetY()) < kFlatEdge) {
            if (!pair.hasSecond) {
                pair.second = p.GetY();
                pair.hasSecond = true;
            } else {
                pair.first = p.GetY();
                pair.hasFirst = true;
            }
        } else {
            pair.Candidate(std::min(p.GetY(), q.GetY()), std::max(p.GetY(), q.GetY()));
        }
    }
    y2 = pair.hasSecond ? pair.second : pair.lowest;
    y1 = pair.hasFirst ? pair.first : pair.highest;
}

void CKvUtilGeo::S_FindSpecialPolyHeightAndWidth(std::vector<CKvDispPoint>& outline, CKvDispPoint at,
                                                 double& height, double& width)
{
    double x1 = 0.0, x2 = 0.0;
    S_FindXIntersection(at, outline, x1, x2);
    width = std::fabs(x2 - x1);
    const CMinMax2Dd_t box = PolyLineGetMinMax(outline);
    height = box.m_dMaxY - box.m_dMinY;
}

void CKvUtilGeo::S_FindPolyHeightAndWidthAtPoint(std::vector<CKvDispPoint>& outline, CKvDispPoint at,
                                                 double& height, double& width)
{
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    S_FindXIntersection(at, outline, x1, x2);
    S_FindYIntersection(at, outline, y1, y2);
    width = std::fabs(x2 - x1);
    height = std::fabs(y2 - y1);
}
