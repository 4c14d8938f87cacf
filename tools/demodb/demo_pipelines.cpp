// Pipelines: each platform complex sends its production to the nearest
// complex built before it, or to the shore when none lies within reach.
#include "demo_model.h"

#include "demo_dates.h"
#include "demo_geo.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>

namespace demodb {

namespace {

constexpr double kFeetPerKm = 3280.8333;
constexpr double kReachKm = 60.0;

// The nearest point of the coastline (vertices and points between them).
LatLon NearestShore(LatLon p)
{
    const std::vector<LatLon>& coast = Coastline();
    LatLon best = coast.front();
    double bestKm = 1e30;
    for (std::size_t i = 1; i < coast.size(); ++i) {
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0;
            const LatLon q = {coast[i - 1].lat + t * (coast[i].lat - coast[i - 1].lat),
                              coast[i - 1].lon + t * (coast[i].lon - coast[i - 1].lon)};
            const double d = DistanceKm(p, q);
            if (d < bestKm) {
                bestKm = d;
                best = q;
            }
        }
    }
    return best;
}

// The parish or county at a shore point.
const char* ShoreCode(LatLon p)
{
    if (p.lon < -93.85)
        return "42245";
    if (p.lon < -92.5)
        return "17023";
    if (p.lon < -91.0)
        return "17101";
    if (p.lon < -90.5)
        return "17109";
    if (p.lon < -89.9)
        return "17057";
    return "17075";
}

bool Removed(const Platform& p)
{
    return std::all_of(p.structures.begin(), p.structures.end(),
                       [](const Structure& s) { return s.removalDate != 0; });
}

} // namespace

void MakePipelines(Random& r, DemoData& d)
{
    for (std::size_t i = 0; i < d.platforms.size(); ++i) {
        const Platform& from = d.platforms[i];
        const LatLon start = from.structures.front().position;
        int to = -1;
        double nearest = kReachKm;
        for (std::size_t j = 0; j < i; ++j) {
            const double km = DistanceKm(start, d.platforms[j].structures.front().position);
            if (km < nearest && km > 0.5) {
                nearest = km;
                to = static_cast<int>(j);
            }
        }
        Pipeline p;
        p.segment = static_cast<int>(d.pipelines.size()) + 1;
        p.from = static_cast<int>(i);
        p.to = to;
        const LatLon end = to >= 0 ? d.platforms[static_cast<std::size_t>(to)].structures.front().position
                                   : NearestShore(start);
        if (to < 0)
            p.shoreCode = ShoreCode(end);
        // A few gentle bends between the ends.
        const int bends = r.Int(1, 3);
        p.path.push_back(start);
        for (int k = 1; k <= bends; ++k) {
            const double t = static_cast<double>(k) / (bends + 1);
            const double side = r.Range(-0.03, 0.03);
            p.path.push_back({start.lat + t * (end.lat - start.lat) - side * (end.lon - start.lon),
                              start.lon + t * (end.lon - start.lon) + side * (end.lat - start.lat)});
        }
        p.path.push_back(end);
        double km = 0;
        p.minDepthFt = 1e30;
        p.maxDepthFt = 0;
        for (std::size_t k = 0; k < p.path.size(); ++k) {
            if (k > 0)
                km += DistanceKm(p.path[k - 1], p.path[k]);
            const double depth = WaterDepthFeet(p.path[k]);
            p.minDepthFt = std::min(p.minDepthFt, depth);
            p.maxDepthFt = std::max(p.maxDepthFt, depth);
        }
        p.lengthFt = std::round(km * kFeetPerKm);
        p.minDepthFt = std::round(p.minDepthFt);
        p.maxDepthFt = std::round(p.maxDepthFt);
        static const char* const kSizes[] = {"04", "06", "08", "10", "12", "16", "20", "24"};
        p.size = kSizes[to < 0 ? r.Int(4, 7) : r.Int(0, 5)];
        const char hydrocarbon = from.field >= 0 ? d.fields[static_cast<std::size_t>(from.field)].hydrocarbon : 'G';
        static const char* const kOil[] = {"OIL", "BLKO", "G/O"};
        static const char* const kGas[] = {"GAS", "BLKG", "G/C"};
        p.product = hydrocarbon == 'O' ? kOil[r.Int(0, 2)] : kGas[r.Int(0, 2)];
        p.status = Removed(from) ? "ABN" : r.Chance(0.9) ? "ACT" : "OUT";
        p.company = from.company;
        p.approvalDate = AddDays(from.structures.front().installDate, -r.Int(30, 200));
        d.pipelines.push_back(std::move(p));
    }
}

} // namespace demodb
