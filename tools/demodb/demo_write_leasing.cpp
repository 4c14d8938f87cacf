// Writing the reservoirs, sands and pools of the fields with their plays, the prospects, the
// exploration and development plans, the bids of the lease sales, the units
// and the concessions.
#include "demo_write.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace demodb
{

namespace
{

using C = BatchInsert;

const char* const kProspectNames[] = {"ANCHOVY", "BARRACUDA",  "CROAKER",     "DOLPHIN",  "FLOUNDER",
                                      "GAR",     "HALIBUT",    "JACKFISH",    "KINGFISH", "LADYFISH",
                                      "MULLET",  "NEEDLEFISH", "OPAH",        "PERMIT",   "QUEENFISH",
                                      "REDFIN",  "SHEEPSHEAD", "TRIGGERFISH", "WHITING",  "YELLOWTAIL"};
const char* const kGeologicAges[] = {"PLEISTOCENE", "PLIOCENE", "UPPER MIOCENE", "MIDDLE MIOCENE", "LOWER MIOCENE"};
const char* const kDriveMechanisms[] = {"WATER DRIVE", "DEPLETION", "GAS CAP", "COMBINATION"};
// The play of the fields' sands and reservoirs.
const char* const kPlayName = "MIOCENE";

struct Box {
    double minLat = 1e9, maxLat = -1e9, minLon = 1e9, maxLon = -1e9;
};

Box BoxOf(const std::vector<LatLon>& points)
{
    Box b;
    for (const LatLon& p : points) {
        b.minLat = std::min(b.minLat, RoundTo(p.lat, 8));
        b.maxLat = std::max(b.maxLat, RoundTo(p.lat, 8));
        b.minLon = std::min(b.minLon, RoundTo(p.lon, 8));
        b.maxLon = std::max(b.maxLon, RoundTo(p.lon, 8));
    }
    return b;
}

// The ring drawn towards its centre by `factor` and moved by (dLat, dLon).
std::vector<LatLon> Shrunk(const std::vector<LatLon>& ring, double factor, double dLat, double dLon)
{
    LatLon c;
    const std::size_t n = ring.size() > 1 ? ring.size() - 1 : ring.size(); // closed: last repeats the first
    for (std::size_t k = 0; k < n; ++k) {
        c.lat += ring[k].lat / static_cast<double>(n);
        c.lon += ring[k].lon / static_cast<double>(n);
    }
    std::vector<LatLon> out;
    for (const LatLon& p : ring)
        out.push_back({c.lat + factor * (p.lat - c.lat) + dLat, c.lon + factor * (p.lon - c.lon) + dLon});
    return out;
}

// An oval of `points` vertices (closed) around a centre, radii in degrees.
std::vector<LatLon> Oval(LatLon centre, double rLat, double rLon, int points)
{
    constexpr double kPi = 3.14159265358979323846;
    std::vector<LatLon> ring;
    for (int k = 0; k < points; ++k) {
        const double a = 2 * kPi * k / points;
        ring.push_back({centre.lat + rLat * std::sin(a), centre.lon + rLon * std::cos(a)});
    }
    ring.push_back(ring.front());
    return ring;
}

LatLon CentreOf(const Block& b)
{
    LatLon c;
    for (const LatLon& p : b.corners) {
        c.lat += p.lat / 4;
        c.lon += p.lon / 4;
    }
    return c;
}

void AddPoints(C& pts, int refnum, const std::vector<LatLon>& ring)
{
    for (std::size_t k = 0; k < ring.size(); ++k) {
        pts.Int(refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
        pts.Num(RoundTo(ring[k].lat, 8)).Num(RoundTo(ring[k].lon, 8)).EndRow();
    }
}

int LeaseOf(const DemoData& d, int block)
{
    for (std::size_t i = 0; i < d.leases.size(); ++i) {
        if (d.leases[i].block == block)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::vector<std::vector<std::string>> FieldReservoirs(const Field& f)
{
    Random r(static_cast<std::uint64_t>(f.code) * 6367u + 3u);
    std::vector<std::vector<std::string>> sands(static_cast<std::size_t>(r.Int(1, 2)));
    for (std::size_t s = 0; s < sands.size(); ++s) {
        const int reservoirs = r.Int(1, 3);
        for (int k = 0; k < reservoirs; ++k) {
            char name[24];
            std::snprintf(name, sizeof name, "%c-%d RA", static_cast<char>('A' + s), k + 1);
            sands[s].push_back(name);
        }
    }
    return sands;
}

bool WriteReservoirsAndSands(Writer& w, const DemoData& d)
{
    C res(w.ctx(), w.Table("_RES_HDR"),
          {C::Text(20), C::Int(),    C::Text(15), C::Text(30), C::Text(30), C::Int(), C::Num(), C::Num(), C::Text(20),
           C::Text(1),  C::Text(25), C::Text(20), C::Text(20), C::Num(),    C::Num(), C::Num(), C::Num(), C::Num(),
           C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num(), C::Num(), C::Num(), C::Num()},
          {"RES_NAME", "RES_CODE", "PLAY_NAME", "FIELD_NAME", "SAND_NAME", "DISCOVERY_YEAR", "WATER_DEPTH",
           "RES_DEPTH", "GEOLOGICAL_AGE", "HYDROCARBON_TYPE", "TRAP_TYPE", "DEPOSITIONAL_MODE", "DRIVE_MECH",
           "TOTAL_OIL_PROD", "TOTAL_GAS_PROD", "TOTAL_WATER_PROD", "AVG_DAILY_OIL_PROD", "AVG_DAILY_GAS_PROD",
           "AVG_DAILY_WATER_PROD", "ORIG_OIL_RESERVES", "ORIG_GAS_RESERVES", "REM_OIL_RESERVES", "REM_GAS_RESERVES",
           "API_GRAVITY", "GAS_SPECIFIC_GRAVITY", "WATER_SATURATION", "AVG_WELL_DEPTH"});
    C resBnd(w.ctx(), w.Table("_RES_BND_HDR"),
             {C::Int(), C::Text(20), C::Text(30), C::Num(), C::Num(), C::Num(), C::Num()});
    C resPts(w.ctx(), w.Table("_RES_BND_PTS"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    C sand(w.ctx(), w.Table("_SANDS_HDR"),
           {C::Text(30), C::Text(15), C::Text(15), C::Text(30), C::Text(10), C::Date(), C::Text(20), C::Text(20),
            C::Text(1),  C::Text(1),  C::Num(),    C::Num(),    C::Num(),    C::Num(),  C::Num(),    C::Num(),
            C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num(),  C::Text(20), C::Int()},
           {"SAND_NAME", "PLAY_NAME", "POOL_NAME", "FIELD_NAME", "SAND", "DISCOVERY_DATE", "DISCOVERY_WELL_ID",
            "GEOLOGICAL_AGE", "HYDROCARBON_TYPE", "PROVED_STATUS", "WATER_DEPTH", "DISCOVERED_OIL", "DISCOVERED_GAS",
            "PROVED_REM_OIL", "PROVED_REM_GAS", "TOTAL_OIL_PROD", "TOTAL_GAS_PROD", "TOTAL_WATER_PROD",
            "AVG_DAILY_OIL_PROD", "AVG_DAILY_GAS_PROD", "AVG_DAILY_WATER_PROD", "SSDEPTH", "DOMINANT_RES_DRIVE",
            "NUM_RESERVOIRS"});
    C sandBnd(w.ctx(), w.Table("_SANDS_BND_HDR"),
              {C::Int(), C::Text(30), C::Text(30), C::Num(), C::Num(), C::Num(), C::Num()});
    C sandPts(w.ctx(), w.Table("_SANDS_BND_PTS"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    C pool(w.ctx(), w.Table("_POOL_HDR"),
           {C::Text(15), C::Text(15), C::Text(29), C::Date(), C::Text(20), C::Text(20), C::Text(1), C::Num(),
            C::Num(),    C::Num(),    C::Num(),    C::Num(),  C::Num(),    C::Num(),    C::Num(),   C::Text(20),
            C::Int(),    C::Int()},
           {"POOL_NAME", "PLAY_NAME", "FIELD_NAME", "DISCOVERY_DATE", "DISCOVERY_WELL_ID", "GEOLOGICAL_AGE",
            "PROVED_STATUS", "WATER_DEPTH", "TOTAL_OIL_PROD", "TOTAL_GAS_PROD", "TOTAL_WATER_PROD",
            "AVG_DAILY_OIL_PROD", "AVG_DAILY_GAS_PROD", "AVG_DAILY_WATER_PROD", "SSDEPTH", "DOMINANT_RES_DRIVE",
            "NUM_RESERVOIRS", "NUM_SANDS"});
    // The play of every pool, sand and reservoir, and its totals summed over its pools.
    std::array<double, 6> playTotals{};
    int resRef = 0, sandRef = 0;
    for (const Field& f : d.fields) {
        Random r(static_cast<std::uint64_t>(f.code) * 4973u + 1u);
        const bool oil = f.hydrocarbon == 'O';
        const std::vector<std::vector<std::string>> reservoirNames = FieldReservoirs(f);
        const int sands = static_cast<int>(reservoirNames.size());
        std::array<double, 6> poolTotals{}; // oil, gas, water; daily oil, gas, water
        int poolReservoirs = 0;
        for (int s = 0; s < sands; ++s) {
            const std::string sandName = f.name + " " + static_cast<char>('A' + s) + " SAND";
            const double depth = std::round(f.ssDepthFt * (0.8 + 0.15 * s));
            const int reservoirs = static_cast<int>(reservoirNames[static_cast<std::size_t>(s)].size());
            const double produced = r.Range(1e5, 5e6);
            const std::vector<LatLon> sandRing = Shrunk(f.outline, 0.85 - 0.1 * s, 0, 0);
            const Box sb = BoxOf(sandRing);
            ++sandRef;
            sand.Text(sandName).Text(kPlayName).Null().Text(f.name).Text(std::string(1, static_cast<char>('A' + s)));
            sand.Date(f.discoveryDate).Text(f.discoveryWell).Text(kGeologicAges[(f.code + s) % 5]);
            sand.Text(std::string(1, f.hydrocarbon))
                .Text("P")
                .Num(f.waterDepthFt)
                .Num(oil ? produced * 3 : produced / 10);
            sand.Num(oil ? produced * 4 : produced * 20).Num(oil ? produced : 0).Num(produced * 5);
            sand.Num(oil ? produced * 2 : produced / 20).Num(produced * 8).Num(produced / 3);
            sand.Num(std::round(oil ? produced / 3000 : 0))
                .Num(std::round(produced / 300))
                .Num(std::round(produced / 9000));
            sand.Num(depth).Text(kDriveMechanisms[(f.code + s) % 4]).Int(reservoirs).EndRow();
            const std::array<double, 6> sandTotals = {oil ? produced * 2 : produced / 20,
                                                      produced * 8,
                                                      produced / 3,
                                                      std::round(oil ? produced / 3000 : 0),
                                                      std::round(produced / 300),
                                                      std::round(produced / 9000)};
            for (std::size_t k = 0; k < sandTotals.size(); ++k)
                poolTotals[k] += sandTotals[k];
            poolReservoirs += reservoirs;
            sandBnd.Int(sandRef).Text(sandName).Text(f.name).Num(sb.maxLat).Num(sb.minLat).Num(sb.maxLon).Num(
                sb.minLon);
            sandBnd.EndRow();
            AddPoints(sandPts, sandRef, sandRing);
            for (int k = 0; k < reservoirs; ++k) {
                const std::string& name = reservoirNames[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
                const int code = f.code * 10 + s * 3 + k;
                const std::vector<LatLon> ring =
                    Shrunk(f.outline, r.Range(0.3, 0.6), r.Range(-0.005, 0.005), r.Range(-0.005, 0.005));
                const Box rb = BoxOf(ring);
                const double orig = std::round(r.Range(oil ? 1e6 : 2e6, oil ? 3e7 : 1e8));
                ++resRef;
                res.Text(name).Int(code).Text(kPlayName).Text(f.name).Text(sandName);
                res.Int(Year(f.discoveryDate) + r.Int(0, 8)).Num(f.waterDepthFt).Num(depth + 150 * k);
                res.Text(kGeologicAges[(f.code + s) % 5]).Text(std::string(1, f.hydrocarbon));
                res.Text("ANTICLINE").Text("DELTAIC").Text(kDriveMechanisms[(code) % 4]);
                res.Num(std::round(orig * 0.6)).Num(std::round(orig * (oil ? 1.2 : 5))).Num(std::round(orig * 0.3));
                res.Num(std::round(orig / 4000)).Num(std::round(orig / 800)).Num(std::round(orig / 8000));
                res.Num(oil ? orig : std::round(orig / 50)).Num(oil ? orig * 2 : orig).Num(std::round(orig * 0.4));
                res.Num(std::round(orig * 0.5)).Num(RoundTo(r.Range(24, 40), 1)).Num(RoundTo(r.Range(0.58, 0.7), 3));
                res.Num(RoundTo(r.Range(0.2, 0.4), 3)).Num(std::round(depth + 150 * k + 200)).EndRow();
                resBnd.Int(resRef).Text(name).Text(f.name).Num(rb.maxLat).Num(rb.minLat).Num(rb.maxLon).Num(rb.minLon);
                resBnd.EndRow();
                AddPoints(resPts, resRef, ring);
            }
        }
        pool.Text(f.name.substr(0, 10) + " POOL").Text(kPlayName).Text(f.name.substr(0, 29)).Date(f.discoveryDate);
        pool.Text(f.discoveryWell).Text(kGeologicAges[f.code % 5]).Text("P").Num(f.waterDepthFt);
        for (std::size_t k = 0; k < poolTotals.size(); ++k) {
            pool.Num(std::round(poolTotals[k]));
            playTotals[k] += std::round(poolTotals[k]);
        }
        pool.Num(std::round(f.ssDepthFt)).Text(kDriveMechanisms[f.code % 4]).Int(poolReservoirs).Int(sands).EndRow();
    }
    // The play of the fields, and two younger plays without pools in the area.
    C play(w.ctx(), w.Table("_PLAY_HDR"),
           {C::Text(15), C::Int(), C::Text(15), C::Text(10), C::Text(12), C::Text(15), C::Text(20), C::Text(20),
            C::Text(20), C::Num(), C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num()});
    const char* const kPlays[][3] = {{kPlayName, "MIOCENE", "DELTAIC"},
                                     {"PLIOCENE", "PLIOCENE", "SHELF MARGIN"},
                                     {"PLEISTOCENE", "PLEISTOCENE", "SLOPE FAN"}};
    for (std::size_t p = 0; p < std::size(kPlays); ++p) {
        play.Text(kPlays[p][0]).Int(100 + static_cast<int>(p)).Text("GULF OF MEXICO").Text("GOM SHELF");
        play.Text(p == 2 ? "QUATERNARY" : "NEOGENE").Text(kPlays[p][1]).Text(kPlays[p][1]).Text(kPlays[p][2]);
        play.Text(p == 0 ? "ESTABLISHED" : "CONCEPTUAL");
        for (const double total : playTotals)
            play.Num(p == 0 ? total : 0);
        play.EndRow();
    }
    return w.Done(res) && w.Done(resBnd) && w.Done(resPts) && w.Done(sand) && w.Done(sandBnd) && w.Done(sandPts) &&
           w.Done(pool) && w.Done(play);
}

bool WriteProspects(Writer& w, const DemoData& d)
{
    C hdr(w.ctx(), w.Table("_PROSPECT_HDR"),
          {C::Int(), C::Text(30), C::Date(), C::Text(1), C::Int(), C::Int(), C::Text(10), C::Date(), C::Date(),
           C::Text(10), C::Text(25)});
    C blocks(w.ctx(), w.Table("_PROSPECT_BLOCKS"),
             {C::Int(), C::Text(6), C::Int(), C::Text(3), C::Text(10), C::Int(), C::Text(30), C::Num(), C::Text(15)});
    C pts(w.ctx(), w.Table("_PROSPECT_BND_PTS"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    C comm(w.ctx(), w.Table("_PROSPECT_COMM"), {C::Int(), C::Text(80), C::Int(), C::Date()});
    std::vector<bool> taken(d.blocks.size(), false);
    for (const Field& f : d.fields) {
        for (int b : f.blocks)
            taken[static_cast<std::size_t>(b)] = true;
    }
    int refnum = 0;
    for (std::size_t i = 5; i < d.blocks.size(); i += 23) {
        if (taken[i])
            continue;
        const Block& b = d.blocks[i];
        const AreaDef& a = AreaOf(b);
        Random r(static_cast<std::uint64_t>(b.refnum) * 5303u + 9u);
        ++refnum;
        const std::string name = std::string(kProspectNames[refnum % std::size(kProspectNames)]) +
                                 (refnum > static_cast<int>(std::size(kProspectNames))
                                      ? " " + std::to_string(refnum / std::size(kProspectNames) + 1)
                                      : "");
        const int lease = LeaseOf(d, static_cast<int>(i));
        const Company& op =
            Companies()[static_cast<std::size_t>(lease >= 0 ? d.leases[static_cast<std::size_t>(lease)].company
                                                            : r.Int(0, static_cast<int>(Companies().size()) - 1))];
        const bool discovered = r.Chance(0.3);
        const int entry = (1990 + r.Int(0, 29)) * 10000 + r.Int(1, 12) * 100 + r.Int(1, 28);
        hdr.Int(refnum).Text(name);
        (discovered ? hdr.Date(AddDays(entry, r.Int(100, 900))) : hdr.Date(0));
        hdr.Text(discovered ? "D" : "U");
        (discovered ? hdr.Int(Year(entry) + r.Int(3, 8)) : hdr.Null());
        hdr.Int(Year(entry) + r.Int(6, 12)).Text(r.Chance(0.6) ? "OIL" : "GAS").Date(entry);
        hdr.Date(NotAfterToday(AddDays(entry, r.Int(0, 2000)))).Text("DEMO").Text(std::string(op.name).substr(0, 25));
        hdr.EndRow();
        blocks.Int(refnum).Text(a.code).Int(b.number).Null().Text(
            lease >= 0 ? d.leases[static_cast<std::size_t>(lease)].number : "");
        blocks.Int(op.code).Text(name + " PROSPECT").Num(std::round(b.avgDepthFt)).Text("DEMO").EndRow();
        // Two prospects in three have comments.
        if (refnum % 3 != 1) {
            comm.Int(refnum).Text("MAPPED ON " + std::string(r.Chance(0.5) ? "3-D" : "2-D") + " SEISMIC; " +
                                  (discovered ? "DISCOVERY WELL DRILLED" : "UNDRILLED"));
            comm.Int(1).Date(entry).EndRow();
            if (refnum % 3 == 2)
                comm.Int(refnum).Text("RISKED RESERVES REVIEWED").Int(2).Date(NotAfterToday(AddDays(entry, 400))).EndRow();
        }
        // One prospect in three has no outline of its own: it is drawn with its block's.
        if (refnum % 3 != 0) {
            const double side = std::fabs(b.corners[0].lat - b.corners[3].lat);
            AddPoints(pts, refnum, Oval(CentreOf(b), side * r.Range(0.2, 0.4), side * r.Range(0.2, 0.45), 12));
        }
    }
    return w.Done(hdr) && w.Done(blocks) && w.Done(pts) && w.Done(comm) && w.Commit();
}

bool WritePlans(Writer& w, const DemoData& d)
{
    static const char* const kTypes[] = {"EP", "DOCD", "DPP", "SEP"};
    C hdr(w.ctx(), w.Table("_PLANS_HDR"),
          {C::Text(1), C::Int(), C::Int(), C::Text(4), C::Date(), C::Text(2), C::Date(), C::Date(), C::Date(),
           C::Text(10), C::Text(255)});
    C blocks(w.ctx(), w.Table("_PLANS_BLOCKS"),
             {C::Text(1), C::Int(), C::Text(10), C::Text(6), C::Int(), C::Text(3), C::Text(10), C::Text(6), C::Int(),
              C::Text(3)});
    C sites(w.ctx(), w.Table("_PLANS_SITES"),
            {C::Text(1), C::Int(),   C::Text(10), C::Text(10), C::Num(),   C::Text(4),  C::Num(),
             C::Text(4), C::Text(6), C::Int(),    C::Text(3),  C::Text(7), C::Text(10), C::Num(),
             C::Num(),   C::Text(6), C::Int(),    C::Text(3),  C::Num(),   C::Date()});
    C subs(w.ctx(), w.Table("_PLANS_SUBS"),
           {C::Text(1), C::Int(), C::Text(1), C::Date(), C::Date(), C::Text(4), C::Text(1), C::Date()});
    int number = 1000;
    for (std::size_t li = 0; li < d.leases.size(); li += 4) {
        const Lease& lease = d.leases[li];
        const Block& b = d.blocks[static_cast<std::size_t>(lease.block)];
        const AreaDef& a = AreaOf(b);
        Random r(static_cast<std::uint64_t>(lease.refnum) * 1877u + 13u);
        const bool development = lease.field >= 0;
        const char code = development ? 'S' : (r.Chance(0.5) ? 'N' : 'R');
        ++number;
        const int received = NotAfterToday(AddDays(lease.effectiveDate, r.Int(60, 1500)));
        hdr.Text(std::string(1, code)).Int(number).Int(Companies()[static_cast<std::size_t>(lease.company)].code);
        hdr.Text(kTypes[development ? 1 + number % 2 : (number % 2 == 0 ? 0 : 3)]).Date(received).Text("JD");
        hdr.Date(AddDays(received, 30)).Date(AddDays(received, 2)).Date(NotAfterToday(AddDays(received, 40)));
        hdr.Text("DEMO")
            .Text(development ? "DEVELOPMENT OF " + lease.number : "EXPLORATION OF " + lease.number)
            .EndRow();
        // The original submission and, for one plan in three, a revision.
        const int submissions = number % 3 == 0 ? 2 : 1;
        for (int k = 0; k < submissions; ++k) {
            const int submitted = NotAfterToday(AddDays(received, 200L * k));
            const int decided = AddDays(submitted, r.Int(20, 90));
            subs.Text(std::string(1, code)).Int(number).Text(k == 0 ? "O" : "R").Date(submitted);
            subs.Date(AddDays(submitted, r.Int(1, 10))).Text(development ? "EA" : "CER");
            if (decided <= kDemoToday)
                subs.Text(r.Chance(0.9) ? "A" : "D").Date(decided);
            else
                subs.Null().Null();
            subs.EndRow();
        }
        blocks.Text(std::string(1, code)).Int(number).Text(lease.number).Text(a.code).Int(b.number).Null();
        blocks.Text(lease.number).Text(a.code).Int(b.number).Null().EndRow();
        const int count = r.Int(1, 3);
        const double s = BlockSize(a.kind);
        for (int k = 0; k < count; ++k) {
            const GridPoint g = {b.southWest.x + s * r.Range(0.2, 0.8), b.southWest.y + s * r.Range(0.2, 0.8)};
            const LatLon p = ToGeo(a.zone, g);
            const BlockOffsets o = OffsetsInBlock(b, g);
            sites.Text(std::string(1, code)).Int(number).Text("WELL").Text(std::string(1, static_cast<char>('A' + k)));
            sites.Num(o.ns).Text(o.nsText).Num(o.ew).Text(o.ewText).Text(a.code).Int(b.number).Null().Null();
            sites.Text(lease.number).Num(RoundTo(p.lat, 8)).Num(RoundTo(p.lon, 8)).Text(a.code).Int(b.number).Null();
            sites.Num(std::round(WaterDepthFeet(p))).Date(k == 2 ? NotAfterToday(AddDays(received, 400)) : 0).EndRow();
        }
    }
    return w.Done(hdr) && w.Done(blocks) && w.Done(sites) && w.Done(subs) && w.Commit();
}

bool WriteBids(Writer& w, const DemoData& d)
{
    C bhi(w.ctx(), w.Table("_BHI"),
          {C::Int(), C::Text(10), C::Text(6), C::Int(), C::Text(3), C::Text(4), C::Date(), C::Num(), C::Num()});
    C bhv(w.ctx(), w.Table("_BHV"),
          {C::Int(), C::Int(), C::Int(), C::Text(31), C::Num(), C::Num(), C::Num(), C::Int()});
    std::multimap<int, const Lessee*> owners; // by lease, the owners at the sale
    for (const Lessee& l : d.lessees) {
        if (l.assignment == 0)
            owners.emplace(l.lease, &l);
    }
    for (std::size_t li = 0; li < d.leases.size(); ++li) {
        const Lease& lease = d.leases[li];
        const Block& b = d.blocks[static_cast<std::size_t>(lease.block)];
        Random r(static_cast<std::uint64_t>(lease.refnum) * 977u + 3u);
        bhi.Int(lease.refnum).Text(lease.number).Text(AreaOf(b).code).Int(b.number).Null();
        bhi.Text(lease.saleName).Date(lease.saleDate).Num(lease.acres).Num(lease.acres).EndRow();
        const auto [first, last] = owners.equal_range(static_cast<int>(li));
        for (auto it = first; it != last; ++it) {
            const Lessee& o = *it->second;
            const Company& c = Companies()[static_cast<std::size_t>(o.company)];
            bhv.Int(lease.refnum).Int(1).Int(o.bidOrder).Text(std::string(c.dbName).substr(0, 31)).Num(o.percent);
            bhv.Num(lease.bonus).Num(RoundTo(lease.bonus / lease.acres, 2)).Int(c.code).EndRow();
        }
        const int lost = static_cast<int>(r.Weighted({0.5, 0.3, 0.2}));
        double bid = lease.bonus;
        for (int g = 2; g <= lost + 1; ++g) {
            bid = std::round(bid * r.Range(0.4, 0.95));
            const Company& c =
                Companies()[static_cast<std::size_t>(r.Int(0, static_cast<int>(Companies().size()) - 1))];
            bhv.Int(lease.refnum).Int(g).Int(1).Text(std::string(c.dbName).substr(0, 31)).Num(100);
            bhv.Num(bid).Num(RoundTo(bid / lease.acres, 2)).Int(c.code).EndRow();
        }
    }
    return w.Done(bhi) && w.Done(bhv) && w.Commit();
}

bool WriteUnitsAndConcessions(Writer& w, const DemoData& d)
{
    C uhdr(w.ctx(), w.Table("_UNIT_HDR"), {C::Int(), C::Text(10), C::Text(14), C::Date(), C::Date(), C::Text(10)});
    C ulease(w.ctx(), w.Table("_UNIT_LEASE"), {C::Int(), C::Text(10), C::Text(80)});
    C uoi(w.ctx(), w.Table("_UOI"), {C::Int(), C::Text(10), C::Text(14), C::Text(3)});
    C uov(w.ctx(), w.Table("_UOV"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    C ucomm(w.ctx(), w.Table("_UNIT_COMM"), {C::Int(), C::Text(20)});
    C ufiles(w.ctx(), w.Table("_UNIT_FILES"),
             {C::Int(), C::Text(10), C::Int(), C::Int(), C::Text(20), C::Date(), C::Text(80)});
    // A unit per field whose leases are unitised, outlined by the field.
    std::map<int, std::vector<const Lease*>> byField;
    for (const Lease& l : d.leases) {
        if (l.field >= 0 && l.status == "UNIT")
            byField[l.field].push_back(&l);
    }
    int refnum = 0;
    for (const auto& [field, leases] : byField) {
        const Field& f = d.fields[static_cast<std::size_t>(field)];
        ++refnum;
        char number[16];
        std::snprintf(number, sizeof number, "754%07d", 3000 + refnum);
        const std::string name = f.nickname.substr(0, 14);
        int effective = kDemoToday;
        for (const Lease* l : leases)
            effective = std::min(effective, l->effectiveDate);
        uhdr.Int(refnum).Text(number).Text(name).Date(NotAfterToday(AddYears(effective, 3))).Date(kDemoToday);
        uhdr.Text("DEMO").EndRow();
        for (const Lease* l : leases)
            ulease.Int(refnum).Text(l->number).Text("UNITIZED WITH " + f.name).EndRow();
        uoi.Int(refnum).Text(number).Text(name).Null().EndRow();
        AddPoints(uov, refnum, f.outline);
        ucomm.Int(refnum).Text(std::to_string(leases.size()) + " LEASES").EndRow();
        if (refnum % 2 == 0)
            ucomm.Int(refnum).Text(f.hydrocarbon == 'O' ? "OIL UNIT" : "GAS UNIT").EndRow();
        // The unit agreement and one filing per reservoir of the field.
        Random r(static_cast<std::uint64_t>(refnum) * 3343u + 19u);
        int file = 0;
        const auto addFile = [&](const std::string& reservoir, const std::string& comment, int date) {
            char id[32];
            std::snprintf(id, sizeof id, "U%05d%02d", refnum % 100000, ++file % 100);
            const int pages = r.Int(3, 60);
            ufiles.Int(refnum).Text(id).Int(pages).Int(pages * r.Int(40000, 90000)).Text(reservoir);
            ufiles.Date(NotAfterToday(date)).Text(comment).EndRow();
        };
        const int agreement = NotAfterToday(AddYears(effective, 3));
        addFile("", "UNIT AGREEMENT OF " + name, agreement);
        for (const std::vector<std::string>& sand : FieldReservoirs(f)) {
            for (const std::string& reservoir : sand)
                addFile(reservoir, "RESERVOIR DETERMINATION", AddDays(agreement, r.Int(30, 2000)));
        }
    }
    if (!w.Done(uhdr) || !w.Done(ulease) || !w.Done(uoi) || !w.Done(uov) || !w.Done(ucomm) || !w.Done(ufiles))
        return false;

    // A concession per area that has chosen blocks, outlined by its box.
    C coi(w.ctx(), w.Table("_COI"), {C::Text(6), C::Text(40), C::Num(), C::Num(), C::Num(), C::Num()});
    C cov(w.ctx(), w.Table("_COV"), {C::Text(6), C::Int(), C::Text(1), C::Num(), C::Num()});
    std::vector<bool> used(GulfAreas().size(), false);
    for (const Block& b : d.blocks)
        used[static_cast<std::size_t>(b.area)] = true;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i])
            continue;
        const AreaDef& a = GulfAreas()[i];
        coi.Text(a.code).Text(std::string(a.name) + " CONCESSION").Num(a.east).Num(a.west).Num(a.north).Num(a.south);
        coi.EndRow();
        const LatLon ring[] = {
            {a.north, a.west}, {a.north, a.east}, {a.south, a.east}, {a.south, a.west}, {a.north, a.west}};
        for (std::size_t k = 0; k < std::size(ring); ++k) {
            cov.Text(a.code).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d").Num(ring[k].lat).Num(ring[k].lon);
            cov.EndRow();
        }
    }
    return w.Done(coi) && w.Done(cov) && w.Commit();
}

} // namespace demodb
