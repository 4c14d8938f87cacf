#include "demo_surveys.h"

#include "demo_random.h"

#include "dirsurv.h"

#include <cmath>

namespace demodb {

namespace {

constexpr int kDeepestMd = 30000;
constexpr double kPi = 3.14159265358979323846;
// Method mode 1 takes the method code as given and applies no declination:
// the azimuths are grid azimuths of the well's area.
constexpr int kMethodMode = 1;

double Round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

double NormalAzimuth(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360.0;
    return Round2(a) >= 360.0 ? 0.0 : Round2(a);
}

// Measured depths, inclinations and azimuths of one path.
std::vector<Station> PathAngles(Random& r)
{
    const int kickOff = 100 * r.Int(5, 35);
    const double buildPer100 = 0.25 * r.Int(4, 12);
    const double maxInclination = r.Int(10, 60);
    const double turn = Round2(r.Range(-15.0, 15.0));
    const bool drop = r.Chance(0.3);
    const int dropAt = drop ? kickOff + static_cast<int>(100 * maxInclination / buildPer100) + 100 * r.Int(30, 60)
                            : kDeepestMd + 1;
    std::vector<Station> stations;
    for (int md = 0; md < kickOff; md += 500)
        stations.push_back({md, 0, 0, 0, 0, 0});
    double inclination = 0;
    int md = kickOff;
    while (md <= kDeepestMd) {
        Station s;
        s.md = md;
        s.inclination = Round2(inclination);
        s.azimuth = inclination > 0 ? NormalAzimuth(turn * inclination / maxInclination) : 0;
        stations.push_back(s);
        int step = 500;
        if (inclination < maxInclination && md < dropAt) {
            step = 200;
            inclination = std::min(maxInclination, inclination + 2 * buildPer100);
        } else if (md >= dropAt && inclination > maxInclination / 2) {
            step = 200;
            inclination = std::max(maxInclination / 2, inclination - 2 * buildPer100);
        }
        md += step;
    }
    return stations;
}

} // namespace

std::vector<SurveyPath> MakeSurveyPaths(Random& r, int count)
{
    std::vector<SurveyPath> paths;
    for (int k = 0; k < count; ++k) {
        SurveyPath path;
        path.stations = PathAngles(r);
        double declination = 0, convergence = 0;
        for (std::size_t i = 1; i < path.stations.size(); ++i) {
            const Station& up = path.stations[i - 1];
            Station& low = path.stations[i];
            double azimuthOut = 0;
            dirsurv(0, i == 1 ? 0 : 1, 0, 0, 0, kMethodMode, &low.tvd, &low.east, &low.north, 20000101.0, 20000101.0,
                    28.5, -90.5, up.md, low.md, up.inclination, low.inclination, up.azimuth, low.azimuth, up.tvd,
                    up.east, up.north, &azimuthOut, "MC", "G", 0.0, "", "", kLouisianaSouth, &declination,
                    &convergence);
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Station> FitPath(const SurveyPath& path, double azimuth, int maxMd, double maxOffsetFt, int minMd)
{
    const double a = azimuth * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    std::vector<Station> out;
    for (const Station& p : path.stations) {
        if (p.md > maxMd)
            break;
        Station t;
        t.md = p.md;
        t.inclination = p.inclination;
        t.azimuth = NormalAzimuth(p.azimuth + azimuth);
        t.tvd = Round2(p.tvd);
        t.east = Round2(p.east * c + p.north * s);
        t.north = Round2(-p.east * s + p.north * c);
        if (std::hypot(t.east, t.north) > maxOffsetFt)
            break;
        out.push_back(t);
    }
    if (out.empty() || out.back().md < minMd)
        out.clear();
    return out;
}

} // namespace demodb
