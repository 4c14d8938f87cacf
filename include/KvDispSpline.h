// Spline smoothing of polylines: a cubic spline through the vertices, built
// separately for x and y with the vertex index as parameter, sampled a fixed
// number of times a piece.  Open lines take the natural spline (no curvature
// at the ends); closed lines the closed spline, in which every knot, a
// closing knot that repeats the first one included, has the neighbours of a
// ring.  Each piece is the cubic in Hermite form from its end values and
// slopes.  The print context draws smoothed runs with these.
#pragma once

// Samples the spline through the `count` knots (xs[i], ys[i]): for each piece
// `steps` points at u = j / steps (j = 0 .. steps - 1), a horizontal or
// vertical piece only its start knot, then the last knot.  The outputs hold
// at least steps x (count - 1) + 1 values.  The number of points written;
// a single knot (or none) is copied as it is; -1 when working memory cannot
// be had.
int SplineSmoothPolyline(int count, const double* xs, const double* ys, int steps, double* outX, double* outY,
                         bool closed);

// Slopes D[0..m] of the natural spline through w[0..m] (m at least 1):
//   2 D0 + D1 = 3 (w1 - w0),  D(k-1) + 4 Dk + D(k+1) = 3 (w(k+1) - w(k-1)),
//   D(m-1) + 2 Dm = 3 (wm - w(m-1)).
void CalcNaturalCubic(int m, const double* w, double* D);

// Slopes D[0..m] of the closed spline through w[0..m] (m at least 1): the
// middle equation for every k, the neighbours of 0 and m taken around the
// ring.
void CalcClosedCubic(int m, const double* w, double* D);

// Value of piece k at the distance t along it (u = t / (w(k+1) - wk)):
//   wk + Dk u + (3 (w(k+1) - wk) - 2 Dk - D(k+1)) u^2 + (2 (wk - w(k+1)) + Dk + D(k+1)) u^3.
double EvalCubic(const double* w, const double* D, double t, int k);
