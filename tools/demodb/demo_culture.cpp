// Culture lines: the shoreline, the state boundary (three marine leagues off
// Texas, three nautical miles off Louisiana and further east), the outer edge
// of the 8(g) zone three nautical miles beyond it, shipping safety fairways,
// the lease-term lines (where the water reaches about 400 and 800 metres, and
// the primary term of a lease grows from five to eight and ten years) and the
// planning areas.
#include "demo_model.h"

namespace demodb {

namespace {

constexpr std::size_t kSabinePass = 12; // index of the Texas-Louisiana boundary on the coastline
constexpr double kTexasStateKm = 16.668;
constexpr double kLouisianaStateKm = 5.556;
constexpr double kZone8gKm = 5.556;

std::vector<LatLon> CoastPart(bool texas)
{
    const std::vector<LatLon>& coast = Coastline();
    return texas ? std::vector<LatLon>(coast.begin(), coast.begin() + kSabinePass + 1)
                 : std::vector<LatLon>(coast.begin() + kSabinePass, coast.end());
}

void Add(std::vector<CultureLine>& lines, std::string script, int zone, std::vector<LatLon> points)
{
    CultureLine line;
    line.refnum = static_cast<int>(lines.size()) + 1;
    line.script = std::move(script);
    line.zone = zone;
    line.points = std::move(points);
    lines.push_back(std::move(line));
}

std::vector<LatLon> Ring(std::vector<LatLon> points)
{
    points.push_back(points.front());
    return points;
}

// Where the sea first reaches `depthFt` going out from each coast point
// (kilometre by kilometre along the seaward normal).
std::vector<LatLon> DepthLine(double depthFt)
{
    const std::vector<LatLon>& coast = Coastline();
    std::vector<LatLon> line(coast.size());
    std::vector<bool> found(coast.size(), false);
    for (double km = 1; km <= 600; km += 1) {
        const std::vector<LatLon> out = OffsetSeaward(coast, km);
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (!found[i] && WaterDepthFeet(out[i]) >= depthFt) {
                line[i] = out[i];
                found[i] = true;
            }
        }
    }
    std::vector<LatLon> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (found[i])
            kept.push_back(line[i]);
    }
    return kept;
}

} // namespace

void MakeCulture(DemoData& d)
{
    Culture& c = d.culture;
    Add(c.shoreline, "1 TEXAS SHORELINE", kTexasSouthCentral, CoastPart(true));
    Add(c.shoreline, "2 LOUISIANA SHORELINE", kLouisianaSouth, CoastPart(false));

    Add(c.stateLine, "TEXAS STATE BOUNDARY", kTexasSouthCentral, OffsetSeaward(CoastPart(true), kTexasStateKm));
    Add(c.stateLine, "LOUISIANA STATE BOUNDARY", kLouisianaSouth,
        OffsetSeaward(CoastPart(false), kLouisianaStateKm));
    Add(c.line8g, "TEXAS 8(G) LINE", kTexasSouthCentral, OffsetSeaward(CoastPart(true), kTexasStateKm + kZone8gKm));
    Add(c.line8g, "LOUISIANA 8(G) LINE", kLouisianaSouth,
        OffsetSeaward(CoastPart(false), kLouisianaStateKm + kZone8gKm));

    Add(c.fairways, "GALVESTON SAFETY FAIRWAY", kTexasSouthCentral,
        {{29.32, -94.70}, {29.00, -94.55}, {28.60, -94.45}});
    Add(c.fairways, "SABINE PASS SAFETY FAIRWAY", kTexasSouthCentral,
        {{29.66, -93.84}, {29.30, -93.78}, {28.90, -93.70}});
    Add(c.fairways, "CALCASIEU PASS SAFETY FAIRWAY", kLouisianaSouth,
        {{29.75, -93.34}, {29.40, -93.30}, {29.00, -93.25}});
    Add(c.fairways, "SOUTHWEST PASS SAFETY FAIRWAY", kLouisianaSouth,
        {{28.92, -89.43}, {28.70, -89.60}, {28.40, -89.80}});
    Add(c.fairways, "GULF EAST-WEST SAFETY FAIRWAY", kLouisianaSouth,
        {{28.55, -94.40}, {28.65, -92.50}, {28.55, -91.00}, {28.35, -90.00}, {28.30, -89.80}});

    for (const auto& [depthM, script] : {std::pair{400.0, "400 M LEASE TERM LINE"}, std::pair{800.0, "800 M LEASE TERM LINE"}})
        Add(c.leaseTerms, script, kUtm15, DepthLine(depthM * kFeetPerMetre));

    std::vector<LatLon> western = CoastPart(true);
    for (LatLon p : {LatLon{28.40, -93.75}, LatLon{28.00, -92.00}, LatLon{25.00, -92.00}, LatLon{25.00, -97.50}})
        western.push_back(p);
    Add(c.planningAreas, "WESTERN GOM", kUtm15, Ring(western));
    std::vector<LatLon> central = CoastPart(false);
    for (LatLon p : {LatLon{25.00, -88.00}, LatLon{25.00, -92.00}, LatLon{28.00, -92.00}, LatLon{28.40, -93.75}})
        central.push_back(p);
    Add(c.planningAreas, "CENTRAL GOM", kUtm16, Ring(central));
    Add(c.planningAreas, "EASTERN GOM", kUtm16,
        Ring({{30.30, -88.05}, {30.40, -84.00}, {25.00, -84.00}, {25.00, -88.00}}));
}

} // namespace demodb
