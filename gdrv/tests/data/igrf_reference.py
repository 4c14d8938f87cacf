#!/usr/bin/env python3
"""Reference declinations for igrf_test.cpp, computed straight from IAGA's
IGRF-14 coefficient table (igrf14coeffs.txt) in double precision, without
the library's code or its converted coefficient file.

Method, deliberately different from the library's: the scalar potential
    V = a sum_n (a/r)^(n+1) sum_m (g cos m phi + h sin m phi) S_n^m(cos theta)
is evaluated with Schmidt functions S_n^m built from the Ferrers functions
P_n^m by the factor sqrt(2 (n-m)! / (n+m)!), and the field is its numerical
gradient (central differences) at the geocentric position of the geodetic
point on the WGS84 ellipsoid.  Coefficients are interpolated linearly
between epochs and carried past the last epoch by the secular variation.

Usage: igrf_reference.py igrf14coeffs.txt > igrf_reference.txt
"""
import math
import sys

A_REF = 6371.2                 # km
WGS84_A = 6378.137
WGS84_F = 1.0 / 298.257223563

# Gulf of Mexico places (geodetic latitude, longitude east) and decimal years.
PLACES = [
    ("New Orleans", 29.95, -90.07),
    ("Houston", 29.76, -95.37),
    ("Mississippi Canyon", 28.20, -89.00),
    ("Green Canyon", 27.40, -91.00),
    ("Corpus Christi", 27.80, -97.40),
    ("Campeche", 19.85, -90.53),
]
YEARS = [1902.5, 1948.3, 1963.2, 1987.9, 2003.7, 2010.0, 2021.2, 2024.9, 2027.5]
ELEVATIONS = [0.0, 5.0]


def read_table(path):
    epochs, models, sv = None, {}, {}
    with open(path, encoding="ascii") as f:
        for line in f:
            w = line.split()
            if not w or w[0].startswith("#"):
                continue
            if w[0] == "g/h":
                epochs = [float(x) for x in w[3:-1]]
            elif w[0] in ("g", "h"):
                key = (w[0], int(w[1]), int(w[2]))
                models[key] = [float(x) for x in w[3:-1]]
                sv[key] = float(w[-1])
    return epochs, models, sv


def coefficients(year, epochs, models, sv):
    if year >= epochs[-1]:
        return {k: v[-1] + (year - epochs[-1]) * sv[k] for k, v in models.items()}
    i = max(j for j, e in enumerate(epochs) if e <= year)
    f = (year - epochs[i]) / (epochs[i + 1] - epochs[i])
    return {k: v[i] + f * (v[i + 1] - v[i]) for k, v in models.items()}


def ferrers(n, m, x):
    """P_n^m(x) without the Condon-Shortley phase."""
    s = math.sqrt(max(0.0, 1.0 - x * x))
    pmm = 1.0
    for k in range(1, m + 1):
        pmm *= (2 * k - 1) * s
    if n == m:
        return pmm
    p1 = x * (2 * m + 1) * pmm
    if n == m + 1:
        return p1
    p0 = pmm
    for k in range(m + 2, n + 1):
        p0, p1 = p1, (x * (2 * k - 1) * p1 - (k + m - 1) * p0) / (k - m)
    return p1


def schmidt(n, m, x):
    if m == 0:
        return ferrers(n, 0, x)
    return ferrers(n, m, x) * math.sqrt(2.0 * math.factorial(n - m) / math.factorial(n + m))


def potential(r, theta, phi, gh):
    v = 0.0
    nmax = max(k[1] for k in gh)
    x = math.cos(theta)
    for n in range(1, nmax + 1):
        rn = (A_REF / r) ** (n + 1)
        for m in range(n + 1):
            g = gh.get(("g", n, m), 0.0)
            h = gh.get(("h", n, m), 0.0)
            v += rn * (g * math.cos(m * phi) + h * math.sin(m * phi)) * schmidt(n, m, x)
    return A_REF * v


def declination(lat, lon, elev, year, table):
    gh = coefficients(year, *table)
    b2 = (WGS84_A * (1 - WGS84_F)) ** 2
    e2 = 1 - b2 / WGS84_A ** 2
    p = math.radians(lat)
    nu = WGS84_A / math.sqrt(1 - e2 * math.sin(p) ** 2)
    rho = (nu + elev) * math.cos(p)
    z = (nu * (1 - e2) + elev) * math.sin(p)
    r = math.hypot(rho, z)
    theta = math.atan2(rho, z)
    phi = math.radians(lon)
    d = 1e-6
    # B = -grad V; north X = -B_theta, east Y = B_phi.
    x = (potential(r, theta + d, phi, gh) - potential(r, theta - d, phi, gh)) / (2 * d) / r
    y = -(potential(r, theta, phi + d, gh) - potential(r, theta, phi - d, gh)) / (2 * d) / (r * math.sin(theta))
    zc = (potential(r + d, theta, phi, gh) - potential(r - d, theta, phi, gh)) / (2 * d)
    # Geocentric to geodetic north: rotate by the angle between the verticals.
    psi = p - (math.pi / 2 - theta)
    xg = x * math.cos(psi) + zc * math.sin(psi)
    return math.degrees(math.atan2(y, xg))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    table = read_table(argv[1])
    print("# place latitude longitude elevation_km year declination_deg (igrf_reference.py)")
    for name, lat, lon in PLACES:
        for year in YEARS:
            for elev in ELEVATIONS:
                print("%-20s %8.3f %9.3f %5.1f %8.3f %10.5f"
                      % (name.replace(" ", "_"), lat, lon, elev, year,
                         declination(lat, lon, elev, year, table)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
