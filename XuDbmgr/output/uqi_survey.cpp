// The survey computation of the UQI output: each station's true vertical
// depth and offsets from the surface by the calculation method in force,
// the SURV records of a pass in the layout of its file and survey format,
// the grid listing, and the small routines they use (the azimuth
// correction of a depth interval, the quadrant bearing, the turns between
// grid north and true north, the position of an offset).
//
// The methods are the standard ones of directional surveying (API
// Bulletin D20): minimum curvature with its ratio factor, average angle,
// tangential, and radius of curvature.
#include "uqi_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cmath>

namespace xudbmgr::uqi {

namespace {

// Doglegs of at most this many degrees take the ratio factor 1.
constexpr double kSmallDogleg = 0.25;

double Degrees(double radians)
{
    return radians * kDegPerRad;
}

} // namespace

Bearing AzQuadrant(double azimuthRadians)
{
    double a = azimuthRadians * 57.29578;
    if (a > 360.0)
        a -= 360.0;
    if (a < 0.0)
        a += 360.0;
    if (a >= 270.0)
        return {'N', 360.0 - a, 'W'};
    if (a >= 180.0)
        return {'S', a - 180.0, 'W'};
    if (a >= 90.0)
        return {'S', 180.0 - a, 'E'};
    return {'N', a, 'E'};
}

void ToGridNorth(double& e, double& n, double gamma)
{
    const double e2 = e * std::cos(gamma) - n * std::sin(gamma);
    const double n2 = n * std::cos(gamma) + e * std::sin(gamma);
    e = e2;
    n = n2;
}

void ToTrueNorth(double& e, double& n, double gamma)
{
    const double e2 = e * std::cos(gamma) + n * std::sin(gamma);
    const double n2 = n * std::cos(gamma) - e * std::sin(gamma);
    e = e2;
    n = n2;
}

Step StepFactors(std::string_view method, double dmd, double i1, double a1, double i2, double a2)
{
    Step s;
    if (method == "MC" || method == "MR") {
        const double c = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(a2 - a1));
        const double beta = std::acos(std::clamp(c, -1.0, 1.0));
        const double rf = Degrees(beta) > kSmallDogleg ? std::tan(beta / 2.0) * 2.0 / beta : 1.0;
        s.east = (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2)) * rf;
        s.north = (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)) * rf;
        s.vertical = (std::cos(i1) + std::cos(i2)) * rf;
        s.length = dmd / 2.0;
        return s;
    }
    s.length = dmd;
    if (method == "AA" || method == "VA") {
        const double im = (i1 + i2) / 2.0, am = (a1 + a2) / 2.0;
        s.east = std::sin(im) * std::sin(am);
        s.north = std::sin(im) * std::cos(am);
        s.vertical = std::cos(im);
        return s;
    }
    if (method == "TA" || method == "BT") {
        s.east = std::sin(i2) * std::sin(a2);
        s.north = std::sin(i2) * std::cos(a2);
        s.vertical = std::cos(i2);
        return s;
    }
    // Radius of curvature.
    double da = a2 - a1;
    if (da < -kPi)
        da += kTwoPi;
    if (da > kPi)
        da -= kTwoPi;
    const double di = i2 - i1;
    const bool turns = std::fabs(da) > 0.001;
    if (std::fabs(di) - 0.0001 > 0) {
        const double k = std::cos(i1) - std::cos(i2);
        s.vertical = (std::sin(i2) - std::sin(i1)) / di;
        s.east = turns ? k * (std::cos(a1) - std::cos(a2)) / (di * da) : k * std::sin(a2) / di;
        s.north = turns ? k * (std::sin(a2) - std::sin(a1)) / (di * da) : k * std::cos(a2) / di;
    } else {
        s.vertical = std::cos(i2);
        s.east = turns ? std::sin(i2) * (std::cos(a1) - std::cos(a2)) / da : std::sin(i2) * std::sin(a2);
        s.north = turns ? std::sin(i2) * (std::sin(a2) - std::sin(a1)) / da : std::sin(i2) * std::cos(a2);
    }
    return s;
}

void AddAzCorr(std::vector<Station>& stations, AzSet set, int& start, double top, double base, double correction)
{
    const int n = static_cast<int>(stations.size());
    int i = std::max(start, 1);
    while (i <= n && stations[static_cast<std::size_t>(i - 1)].md < top)
        ++i;
    while (i <= n && stations[static_cast<std::size_t>(i - 1)].md <= base) {
        stations[static_cast<std::size_t>(i - 1)].az[set] += correction;
        ++i;
    }
    start = i;
    if (i == n && n > 0)
        stations[static_cast<std::size_t>(n - 1)].az[set] += correction;
}

void OffsetLatLong(char kind, const PassInput& in, double e, double n, double& lat, double& lon)
{
    if (kind != 'G')
        ToGridNorth(e, n, in.gamma);
    double x = in.surfX + e, y = in.surfY + n;
    ll2[0] = in.zone;
    ll2[1] = 0;
    ll2[2] = 2;
    ll2[3] = 0;
    ll2[4] = 1;
    ll2[5] = 1;
    lat = 0;
    lon = 0;
    lldrv2(&x, &y, &lat, &lon, nullptr);
}

namespace {

// One station's values as its record shows them.
struct Shown
{
    double md, tvd, z, inc, az; // inclination and azimuth in radians
    double east, north;
    const std::string& code;
};

std::string SurvRecord(const PassInput& in, const Shown& s, double lat, double lon)
{
    const double h = std::sqrt(s.east * s.east + s.north * s.north);
    const char ns = s.north >= 0 ? 'N' : 'S', ew = s.east >= 0 ? 'E' : 'W';
    const double inc = Degrees(s.inc);
    const Bearing b = AzQuadrant(s.az);
    const double az = Degrees(s.az);
    const double an = std::fabs(s.north), ae = std::fabs(s.east);
    if (in.fileKind == 'R') {
        if (in.quadrant)
            return Rec<80>("('SURV ',2(f8.2,1x),f9.2,1x,f6.2,1x,a1,f5.2,a1,1x,2(f8.2,a1,1x),f8.2,1x,a,' ')", s.md,
                           s.tvd, s.z, inc, b.ns, b.angle, b.ew, an, ns, ae, ew, h, s.code);
        return Rec<80>("('SURV ',2(f8.2,1x),f9.2,1x,f6.2,1x,f7.2,1x,2(f8.2,a1,1x),f8.2,1x,a,' ')", s.md, s.tvd, s.z,
                       inc, az, an, ns, ae, ew, h, s.code);
    }
    const double dlat = lat - in.surfLat, dlon = lon - in.surfLon;
    if (in.format == 'L')
        return Rec<123>("('SURV ',2(f8.2,1x),f9.2,1x,f6.2,1x,a1,f5.2,a1,1x,2(f9.2,1x),f8.2,1x,'RC',1x,f10.6,f12.6,"
                        "2f10.6,a1)",
                        s.md, s.tvd, s.z, inc, b.ns, b.angle, b.ew, s.north, s.east, h, lat, lon, dlat, dlon, ' ');
    if (in.format == 'D' && in.quadrant)
        return Rec<123>("('SURV ',2(f8.2,1x),f9.2,1x,f6.2,1x,a1,f5.2,a1,1x,2(f8.2,a1,1x),f8.2,1x,'RC',1x,f10.6,"
                        "f12.6,2f10.6,a1)",
                        s.md, s.tvd, s.z, inc, b.ns, b.angle, b.ew, an, ns, ae, ew, h, lat, lon, dlat, dlon, ' ');
    return Rec<123>("('SURV ',2(f8.2,1x),f9.2,1x,f6.2,1x,f7.2,1x,2(f8.2,a1,1x),f8.2,1x,'RC',1x,f10.6,f12.6,"
                    "2f10.6,a1)",
                    s.md, s.tvd, s.z, inc, az, an, ns, ae, ew, h, lat, lon, dlat, dlon, ' ');
}

} // namespace

PassResult SurveyPass(std::vector<Station> st, const PassInput& in)
{
    PassResult out;
    const std::size_t n = st.size();
    if (n == 0)
        return out;
    const AzSet set = in.set;
    const bool geographic = in.fileKind != 'R';
    const std::string lastMethod = in.runs.empty() ? std::string("RC") : in.runs.back().method;
    const std::string headCode = in.methodsFromRuns ? lastMethod : std::string("RC");
    const auto record = [&](double md, double tvd, double inc, double az, double e, double nn, const std::string& code,
                            std::size_t station, bool first) {
        double lat = in.surfLat, lon = in.surfLon;
        if (geographic && !first)
            OffsetLatLong(in.fileKind, in, e, nn, lat, lon);
        out.records.push_back(SurvRecord(in, {md, tvd, in.elevation - tvd, inc, az, e, nn, code}, lat, lon));
        if (in.fileKind == 'G' && in.format == 'D' && !in.quadrant)
            out.listing.push_back(Rec<76>("(i6,7(f10.2))", in.refnum, md, tvd, Degrees(inc),
                                          Degrees(st[station].az[kRawSet]), e, nn, Degrees(az)));
    };
    // Station 1 is vertical from the surface.
    double tvd = st[0].md, east = 0, north = 0;
    record(st[0].md, tvd, st[0].inclination, st[0].az[set], 0, 0, headCode, 0, true);
    std::size_t next = 1;
    if (in.hasSurfaceTie && n > 1) {
        const Tie& t = in.surfaceTie;
        tvd = t.tvd;
        east = t.ew[set];
        north = t.ns[set];
        record(t.md, tvd, st[1].inclination, st[1].az[set], east, north, headCode, 1, false);
        next = 2;
    }
    std::size_t run = 0, tie = 0;
    for (std::size_t i = next; i < n; ++i) {
        std::string method = "MC";
        if (in.methodsFromRuns && !in.runs.empty()) {
            for (std::size_t r = 0; r < in.runs.size(); ++r)
                if (in.runs[r].top <= st[i].md && in.runs[r].base >= st[i].md)
                    run = r;
            method = in.runs[run].method;
        }
        if (!in.measuredTies.empty() && in.measuredTies[tie].md == st[i].md) {
            const Tie& t = in.measuredTies[tie];
            tvd = t.tvd;
            east = t.ew[set];
            north = t.ns[set];
            if (tie + 1 < in.measuredTies.size())
                ++tie;
        } else {
            const double i1 = st[i - 1].inclination, i2 = st[i].inclination;
            if (i1 == 0)
                st[i - 1].az[set] = st[i].az[set];
            const double a1 = st[i - 1].az[set];
            const double a2 = i2 == 0 ? a1 : st[i].az[set];
            const Step f = StepFactors(method, st[i].md - st[i - 1].md, i1, a1, i2, a2);
            tvd += f.vertical * f.length;
            east += f.east * f.length;
            north += f.north * f.length;
        }
        const std::string code = in.methodsFromRuns && !in.runs.empty() ? method : std::string("RC");
        record(st[i].md, tvd, st[i].inclination, st[i].az[set], east, north, code, i, false);
    }
    out.east = east;
    out.north = north;
    out.tvd = tvd;
    return out;
}

} // namespace xudbmgr::uqi
