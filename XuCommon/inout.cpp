// Point in polygon for grid coordinates in feet (testinout8) and the
// segment intersection it is built on (also exported as dinter8).
//
// testinout8 casts a vertical probe through the point, from 100 above the
// polygon's box to 100 below it, and pairs the heights where the probe
// crosses the boundary; the point is inside when it lies between the two
// heights of a pair.  Coordinates are compared rounded to whole units, with
// a slack of 0.5 at the box and of 1 when pairing, and a vertex that the
// probe meets through both of its edges counts as a touch or as one
// crossing by the side its neighbours lie on.
#include "xucommon_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cmath>

using namespace xucommon::detail;

namespace {

constexpr double kProbeMargin = 100.0;
constexpr double kIntersectTolerance = 20.0;
constexpr double kBoxSlack = 0.5;
constexpr double kPairSlack = 1.0;

// Rounded to the nearest whole number, halves away from zero.
double R(double v)
{
    return std::round(v);
}

bool Within(double v, double a, double b, double t)
{
    return std::min(a, b) - t <= v && v <= std::max(a, b) + t;
}

// Intersection of the lines P1P2 and P3P4: 0 parallel (x, y untouched),
// 1 within both segments widened by t, -1 otherwise.
int Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double t,
              double& x, double& y)
{
    const double det = (y1 - y2) * (x4 - x3) - (y3 - y4) * (x2 - x1);
    if (det == 0.0)
        return 0;
    const double c = y1 * x2 - x1 * y2;
    const double d = y3 * x4 - x3 * y4;
    x = (c * (x4 - x3) - d * (x2 - x1)) / det;
    y = (d * (y1 - y2) - c * (y3 - y4)) / det;
    const bool inside = Within(x, x1, x2, t) && Within(x, x3, x4, t) && Within(y, y1, y2, t) && Within(y, y3, y4, t);
    return inside ? 1 : -1;
}

// The state of the probe along the edges.
class Probe
{
public:
    Probe(const double* pts, int n, double ymax, double ymin, double px, double py)
        : m_pts(pts), m_n(n), m_top(ymax + kProbeMargin), m_bottom(ymin - kProbeMargin), m_px(px), m_py(py)
    {
    }

    // 1 inside or on the boundary, 0 outside.
    int Run()
    {
        for (int k = 1; k < m_n; ++k)
            if (Edge(k))
                return m_inside;
        if (m_pending != 1)
            return m_inside;
        if (!m_pairSeen)
            return 0;
        return R(std::min(m_y1, m_y2)) <= R(m_py) && R(m_py) <= R(std::max(m_y1, m_y2)) ? 1 : 0;
    }

private:
    double X(int i) const { return m_pts[2 * i]; }
    double Y(int i) const { return m_pts[2 * i + 1]; }
    bool AtPx(double x) const { return R(x) == R(m_px); }

    // Handles edge k (point k-1 to point k); true when the answer is known.
    bool Edge(int k)
    {
        const double xa = X(k - 1), ya = Y(k - 1), xb = X(k), yb = Y(k);
        if (!(R(std::min(xa, xb)) <= R(m_px) && R(m_px) <= R(std::max(xa, xb))))
            return false;
        double xi = 0.0, yi = 0.0;
        const int result = Intersect(m_px, m_top, m_px, m_bottom, xa, ya, xb, yb, kIntersectTolerance, xi, yi);
        if (result == 0) {
            if (AtPx(xa) && AtPx(xb) && R(std::min(ya, yb)) <= R(m_py) && R(m_py) <= R(std::max(ya, yb)))
                return Inside();
            return false;
        }
        if (result < 0)
            return false;
        if (R(yi) == R(m_py) && R(xi) == R(m_px))
            return Inside();
        if (m_pending == 0) {
            m_pending = 1;
            m_y1 = yi;
            m_xa = xa;
            m_xb = xb;
            return false;
        }
        return SecondCrossing(k, xi, yi);
    }

    bool Inside()
    {
        m_inside = 1;
        return true;
    }

    bool IsVertex(double xi, double yi, int i) const { return R(xi) == R(X(i)) && R(yi) == R(Y(i)); }

    bool SecondCrossing(int k, double xi, double yi)
    {
        m_y2 = IsVertex(xi, yi, k - 1) || IsVertex(xi, yi, k) ? m_y1 : yi;
        m_pairSeen = true;
        const double lo = std::min(m_y1, yi);
        const double hi = std::max(m_y1, yi);
        m_y1 = lo;
        const bool between = R(m_py + kPairSlack) >= R(lo) && R(m_py - kPairSlack) <= R(hi);
        if (between) {
            if (m_inside == 0) {
                m_inside = 1;
                m_pending = 0;
                return false;
            }
            m_inside = AtPx(m_xa) && AtPx(X(k - 1)) ? 1 : 0;
            return true;
        }
        if (R(lo) == R(hi)) {
            const bool sameSide = (R(m_xa) < R(m_px) && R(X(k)) < R(m_px)) || (R(m_xa) > R(m_px) && R(X(k)) > R(m_px));
            if (!m_touch && sameSide) {
                m_pending = 0;
            } else if (!m_touch) {
                m_y1 = m_y2;
                m_xa = X(k - 1);
                m_xb = X(k);
            } else {
                m_touch = false;
                m_pending = 0;
            }
            return false;
        }
        m_touch = AtPx(m_xa) || AtPx(m_xb) || AtPx(X(k - 1)) || AtPx(X(k));
        m_pending = 0;
        return false;
    }

    const double* m_pts;
    int m_n;
    double m_top;
    double m_bottom;
    double m_px;
    double m_py;
    int m_inside = 0;
    int m_pending = 0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
    bool m_pairSeen = false;
    bool m_touch = false;
    double m_xa = 0.0;
    double m_xb = 0.0;
};

} // namespace

extern "C" {

void testinout8(double* pts, int* n, double* xmax, double* xmin, double* ymax, double* ymin, double* px, double* py,
                int* inside, int* status)
{
    *inside = 0;
    *status = 0;
    if (R(*px) < R(*xmin - kBoxSlack) || R(*px) > R(*xmax + kBoxSlack) || R(*py) < R(*ymin - kBoxSlack) ||
        R(*py) > R(*ymax + kBoxSlack))
        return;
    if (*n < 2) {
        Line(" TESTINOUT, Invalid polygon** ", 1);
        *status = -1;
        return;
    }
    *inside = Probe(pts, *n, *ymax, *ymin, *px, *py).Run();
}

void dinter8(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol,
             double* x, double* y, int* result)
{
    *result = Intersect(x1, y1, x2, y2, x3, y3, x4, y4, tol, *x, *y);
}

} // extern "C"
