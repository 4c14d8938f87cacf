// Cubic splines through polyline vertices: the slopes of the natural and of
// the closed spline from their tridiagonal systems, the Hermite pieces, and
// the sampling of a whole polyline.  The closed system is cyclic: it is
// eliminated row by row with the corner terms carried in a second column
// (v the pivot reciprocals, c the column of the corner) and the last row
// kept apart, then solved backwards.
#include "KvDispSpline.h"

#include <cstddef>
#include <new>
#include <vector>

void CalcNaturalCubic(int m, const double* w, double* D)
{
    std::vector<double> gamma(static_cast<std::size_t>(m) + 1);
    std::vector<double> delta(static_cast<std::size_t>(m) + 1);
    gamma[0] = 0.5;
    for (int k = 1; k < m; ++k)
        gamma[k] = 1.0 / (4.0 - gamma[k - 1]);
    gamma[m] = 1.0 / (2.0 - gamma[m - 1]);

    delta[0] = 3.0 * (w[1] - w[0]) * gamma[0];
    for (int k = 1; k < m; ++k)
        delta[k] = (3.0 * (w[k + 1] - w[k - 1]) - delta[k - 1]) * gamma[k];
    delta[m] = (3.0 * (w[m] - w[m - 1]) - delta[m - 1]) * gamma[m];

    D[m] = delta[m];
    for (int k = m - 1; k >= 0; --k)
        D[k] = delta[k] - gamma[k] * D[k + 1];
}

void CalcClosedCubic(int m, const double* w, double* D)
{
    const std::size_t n = static_cast<std::size_t>(m) + 1;
    std::vector<double> v(n + 1, 0.0); // pivot reciprocals
    std::vector<double> c(n + 1, 0.0); // corner column
    std::vector<double> y(n, 0.0);     // eliminated right-hand side
    double z = 0.25;
    v[1] = c[1] = z;
    y[0] = z * 3.0 * (w[1] - w[m]);
    double h = 4.0;                     // last row: its diagonal
    double f = 3.0 * (w[0] - w[m - 1]); // its right-hand side
    double g = 1.0;                     // its entry in the column being eliminated
    for (int k = 1; k < m; ++k) {
        v[k + 1] = z = 1.0 / (4.0 - v[k]);
        c[k + 1] = -z * c[k];
        y[k] = z * (3.0 * (w[k + 1] - w[k - 1]) - y[k - 1]);
        h -= g * c[k];
        f -= g * y[k - 1];
        g = -v[k] * g;
    }
    h -= (g + 1.0) * (v[m] + c[m]);
    y[m] = f - (g + 1.0) * y[m - 1];

    D[m] = y[m] / h;
    D[m - 1] = y[m - 1] - (v[m] + c[m]) * D[m];
    for (int k = m - 2; k >= 0; --k)
        D[k] = y[k] - v[k + 1] * D[k + 1] - c[k + 1] * D[m];
}

double EvalCubic(const double* w, const double* D, double t, int k)
{
    const double a = w[k];
    const double b = w[k + 1];
    const double u = t / (b - a);
    const double c2 = 3.0 * (b - a) - 2.0 * D[k] - D[k + 1];
    const double c3 = 2.0 * (a - b) + D[k] + D[k + 1];
    return a + D[k] * u + c2 * u * u + c3 * u * u * u;
}

int SplineSmoothPolyline(int count, const double* xs, const double* ys, int steps, double* outX, double* outY,
                         bool closed)
{
    if (count < 2 || steps < 1) {
        for (int i = 0; i < count; ++i) {
            outX[i] = xs[i];
            outY[i] = ys[i];
        }
        return count > 0 ? count : 0;
    }
    double* dx = new (std::nothrow) double[static_cast<std::size_t>(count)];
    double* dy = new (std::nothrow) double[static_cast<std::size_t>(count)];
    if (!dx || !dy) {
        delete[] dx;
        delete[] dy;
        return -1;
    }
    const int m = count - 1;
    if (closed) {
        CalcClosedCubic(m, xs, dx);
        CalcClosedCubic(m, ys, dy);
    } else {
        CalcNaturalCubic(m, xs, dx);
        CalcNaturalCubic(m, ys, dy);
    }

    int n = 0;
    for (int k = 0; k < m; ++k) {
        const double stepX = (xs[k + 1] - xs[k]) / steps;
        const double stepY = (ys[k + 1] - ys[k]) / steps;
        if (stepX == 0.0 || stepY == 0.0) {
            // a horizontal or vertical piece stays straight
            outX[n] = xs[k];
            outY[n] = ys[k];
            ++n;
            continue;
        }
        for (int j = 0; j < steps; ++j) {
            outX[n] = EvalCubic(xs, dx, stepX * j, k);
            outY[n] = EvalCubic(ys, dy, stepY * j, k);
            ++n;
        }
    }
    outX[n] = xs[m];
    outY[n] = ys[m];
    ++n;
    delete[] dx;
    delete[] dy;
    return n;
}
