// Wells: development wells from the platforms' slots (most of them
// directional, a few sidetracks), exploration wells on leases, and a few
// onshore wells in the coastal parishes and counties.  Every offshore well's
// surface and bottom lie in its block.
#include "demo_model.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"
#include "demo_surveys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace demodb {

namespace {

constexpr int kSurveyPaths = 20;
constexpr double kSlotSpacingFt = 7.5;
constexpr double kEdgeMarginFt = 150.0;

struct Anchor
{
    const char* code;
    char state;
    LatLon position;
};

const Anchor kOnshoreAnchors[] = {
    {"17023", 'L', {29.85, -93.10}}, {"42245", 'T', {29.95, -94.10}}, {"17109", 'L', {29.40, -90.75}},
    {"42245", 'T', {29.85, -94.35}}, {"17057", 'L', {29.50, -90.35}}, {"17101", 'L', {29.70, -91.45}},
};

std::string TypeFor(Random& r, bool development, char hydrocarbon)
{
    const char* producing = hydrocarbon == 'G' ? "GAS" : "OIL";
    if (development) {
        static const char* const kTypes[] = {nullptr, "P&A", "TA", "SI", "INJ", "DRL"};
        const std::size_t k = r.Weighted({0.55, 0.2, 0.08, 0.07, 0.05, 0.05});
        return k == 0 ? producing : kTypes[k];
    }
    static const char* const kTypes[] = {"D&A", "P&A", "TA", nullptr, "DRL"};
    const std::size_t k = r.Weighted({0.45, 0.2, 0.08, 0.22, 0.05});
    return k == 3 ? producing : kTypes[k];
}

int DateBetween(Random& r, int from, int to)
{
    if (to <= from)
        return from;
    return AddDays(from, static_cast<long>(r.Uniform() * static_cast<double>(ToDays(to) - ToDays(from))));
}

class WellMaker
{
public:
    WellMaker(Random& r, DemoData& d) : m_r(r), m_d(d), m_paths(MakeSurveyPaths(r, kSurveyPaths)) {}

    void Development();
    void Exploration();
    void Onshore(int index);

private:
    std::string NewId(const std::string& area, int first)
    {
        int& serial = m_serial[area];
        if (serial == 0)
            serial = first;
        char text[32];
        std::snprintf(text, sizeof text, "%s%05d00", area.c_str(), serial++);
        return text;
    }
    void Finish(Well& w, int targetMd, bool directional, double maxOffsetFt);
    void SetDates(Well& w, int earliest, int latest);
    double MaxOffsetFt(const Block& b, GridPoint g) const;
    Well& Add(Well w)
    {
        w.refnum = static_cast<int>(m_d.wells.size()) + 1;
        m_d.wells.push_back(std::move(w));
        return m_d.wells.back();
    }

    Random& m_r;
    DemoData& m_d;
    std::vector<SurveyPath> m_paths;
    std::map<std::string, int> m_serial;
    std::map<int, int> m_leaseWells;
    std::map<std::pair<int, int>, std::vector<int>> m_structureWells; // (platform, structure) -> wells
    std::map<std::string, int> m_sidetracks;
};

double WellDepthTarget(Random& r, const Block& b)
{
    return AreaOf(b).kind == AreaKind::Protraction ? r.Range(14000, 29000) : r.Range(6500, 16000);
}

double WellMaker::MaxOffsetFt(const Block& b, GridPoint g) const
{
    const double s = BlockSize(AreaOf(b).kind);
    const double dx = std::min(g.x - b.southWest.x, b.southWest.x + s - g.x);
    const double dy = std::min(g.y - b.southWest.y, b.southWest.y + s - g.y);
    return std::max(0.0, std::min(dx, dy) * FeetPerUnit(b) - kEdgeMarginFt);
}

void WellMaker::SetDates(Well& w, int earliest, int latest)
{
    earliest = std::max(earliest, 19500101);
    latest = std::max(earliest, std::min(latest, AddDays(kDemoToday, -10)));
    w.spudDate = DateBetween(m_r, earliest, latest);
    w.entryDate = NotAfterToday(AddDays(w.spudDate, m_r.Int(1, 5)));
    if (w.type != "DRL")
        w.completionDate = NotAfterToday(AddDays(w.spudDate, m_r.Int(20, 150)));
    const int last = w.completionDate != 0 ? w.completionDate : w.spudDate;
    w.statusDate = NotAfterToday(AddDays(last, m_r.Int(0, 3000)));
    w.revisionDate = NotAfterToday(AddDays(std::max(w.statusDate, w.entryDate), m_r.Int(0, 400)));
}

void WellMaker::Finish(Well& w, int targetMd, bool directional, double maxOffsetFt)
{
    std::vector<Station> stations;
    for (int attempt = 0; directional && attempt < 8 && stations.empty(); ++attempt) {
        const SurveyPath& path = m_paths[static_cast<std::size_t>(m_r.Int(0, kSurveyPaths - 1))];
        stations = FitPath(path, m_r.Int(0, 35999) / 100.0, targetMd, maxOffsetFt, 3000);
    }
    w.bottomGrid = w.surfaceGrid;
    w.bottom = w.surface;
    if (stations.empty()) {
        w.mdFt = targetMd;
        w.tvdFt = targetMd;
        return;
    }
    const Station& last = stations.back();
    w.mdFt = last.md;
    w.tvdFt = last.tvd;
    if (w.block >= 0) {
        const Block& b = m_d.blocks[static_cast<std::size_t>(w.block)];
        const double unit = FeetPerUnit(b);
        w.bottomGrid = {w.surfaceGrid.x + last.east / unit, w.surfaceGrid.y + last.north / unit};
        w.bottom = ToGeo(ZoneOf(b), w.bottomGrid);
    }
    Survey s;
    s.refnum = static_cast<int>(m_d.surveys.size()) + 1;
    s.well = w.refnum - 1;
    s.date = w.completionDate != 0 ? w.completionDate : NotAfterToday(AddDays(w.spudDate, 30));
    s.equipment = m_r.Chance(0.7) ? "MWD" : "GYR";
    s.stations = std::move(stations);
    w.survey = static_cast<int>(m_d.surveys.size());
    m_d.surveys.push_back(std::move(s));
}

void WellMaker::Development()
{
    const int pi = m_r.Int(0, static_cast<int>(m_d.platforms.size()) - 1);
    Platform& p = m_d.platforms[static_cast<std::size_t>(pi)];
    const int si = m_r.Int(0, static_cast<int>(p.structures.size()) - 1);
    Structure& st = p.structures[static_cast<std::size_t>(si)];
    const Block& b = m_d.blocks[static_cast<std::size_t>(p.block)];
    std::vector<int>& drilled = m_structureWells[{pi, si}];

    Well w;
    w.block = p.block;
    w.lease = p.lease;
    w.platform = pi;
    w.structure = si;
    w.field = p.field;
    w.company = p.company;
    w.rig = m_r.Int(0, static_cast<int>(Rigs().size()) - 1);
    w.areaCode = AreaOf(b).code;
    const char hydrocarbon = p.field >= 0 ? m_d.fields[static_cast<std::size_t>(p.field)].hydrocarbon : 'O';
    w.type = TypeFor(m_r, true, hydrocarbon);
    w.elevationFt = m_r.Int(75, 125);
    int earliest = st.installDate;
    if (!drilled.empty() && m_r.Chance(0.08)) {
        const Well& original = m_d.wells[static_cast<std::size_t>(m_r.Pick(drilled))];
        const std::string base = original.id.substr(0, 10);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02d", ++m_sidetracks[base] % 100);
        w.id = base + suffix;
        w.sidetrackOf = original.id;
        w.number = original.number;
        w.surfaceGrid = original.surfaceGrid;
        w.elevationFt = original.elevationFt;
        earliest = std::max(earliest, original.completionDate != 0 ? original.completionDate : original.spudDate);
    } else {
        const int slot = ++st.wells;
        char number[16];
        std::snprintf(number, sizeof number, "%s%03d", st.name.c_str(), slot);
        w.number = number;
        w.id = NewId(w.areaCode, 40001);
        const double unit = FeetPerUnit(b);
        w.surfaceGrid = {st.grid.x + ((slot - 1) % 4) * kSlotSpacingFt / unit,
                         st.grid.y + ((slot - 1) / 4 % 8) * kSlotSpacingFt / unit};
    }
    w.surface = ToGeo(ZoneOf(b), w.surfaceGrid);
    w.waterDepthFt = std::round(WaterDepthFeet(w.surface));
    const int latest = st.removalDate != 0 ? AddDays(st.removalDate, -200)
                                           : std::min(AddYears(st.installDate, 25), kDemoToday);
    SetDates(w, earliest, latest);
    const bool directional = !(w.sidetrackOf.empty() && st.wells == 1 && m_r.Chance(0.5));
    const int target = static_cast<int>(WellDepthTarget(m_r, b));
    Well& added = Add(std::move(w));
    Finish(added, target, directional, MaxOffsetFt(b, added.surfaceGrid));
    drilled.push_back(added.refnum - 1);
}

void WellMaker::Exploration()
{
    const int li = m_r.Int(0, static_cast<int>(m_d.leases.size()) - 1);
    const Lease& lease = m_d.leases[static_cast<std::size_t>(li)];
    const Block& b = m_d.blocks[static_cast<std::size_t>(lease.block)];
    const double s = BlockSize(AreaOf(b).kind);
    Well w;
    w.block = lease.block;
    w.lease = li;
    w.field = lease.field;
    w.company = lease.company;
    w.rig = m_r.Int(0, static_cast<int>(Rigs().size()) - 1);
    w.areaCode = AreaOf(b).code;
    const char hydrocarbon = lease.field >= 0 ? m_d.fields[static_cast<std::size_t>(lease.field)].hydrocarbon
                                              : (m_r.Chance(0.5) ? 'O' : 'G');
    w.type = TypeFor(m_r, false, hydrocarbon);
    w.elevationFt = m_r.Int(60, 110);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++m_leaseWells[li]);
    w.number = number;
    w.id = NewId(w.areaCode, 40001);
    const double low = lease.part == 'N' ? 0.5 : 0.0;
    const double high = lease.part == 'S' ? 0.5 : 1.0;
    w.surfaceGrid = {b.southWest.x + s * m_r.Range(0.12, 0.88),
                     b.southWest.y + s * (low + (high - low) * m_r.Range(0.15, 0.85))};
    w.surface = ToGeo(ZoneOf(b), w.surfaceGrid);
    w.waterDepthFt = std::round(WaterDepthFeet(w.surface));
    const int end = lease.terminationDate != 0 ? lease.terminationDate : lease.expirationDate;
    SetDates(w, lease.effectiveDate, end);
    const bool directional = m_r.Chance(0.25);
    const int target = static_cast<int>(WellDepthTarget(m_r, b));
    Well& added = Add(std::move(w));
    Finish(added, target, directional, MaxOffsetFt(b, added.surfaceGrid));
}

void WellMaker::Onshore(int index)
{
    const Anchor& a = kOnshoreAnchors[static_cast<std::size_t>(index) % std::size(kOnshoreAnchors)];
    Well w;
    w.onshore = a.state;
    w.areaCode = a.code;
    w.company = m_r.Int(0, static_cast<int>(Companies().size()) - 1);
    w.rig = m_r.Int(0, static_cast<int>(Rigs().size()) - 1);
    w.type = TypeFor(m_r, false, m_r.Chance(0.5) ? 'O' : 'G');
    for (int attempt = 0; attempt < 100; ++attempt) {
        w.surface = {a.position.lat + m_r.Range(-0.04, 0.04), a.position.lon + m_r.Range(-0.04, 0.04)};
        if (OnLand(w.surface))
            break;
    }
    w.elevationFt = m_r.Int(15, 40);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++m_serial[std::string("ONSHORE") + a.code]);
    w.number = number;
    w.id = NewId(w.areaCode, 20001);
    SetDates(w, 19550101, kDemoToday);
    const int target = m_r.Int(7000, 16000);
    Well& added = Add(std::move(w));
    Finish(added, target, false, 0);
}

// The earliest well of each field is its discovery well.
void SetDiscoveryWells(DemoData& d)
{
    for (Field& f : d.fields) {
        int best = -1;
        for (std::size_t i = 0; i < d.wells.size(); ++i) {
            const Well& w = d.wells[i];
            if (w.field == static_cast<int>(&f - d.fields.data()) &&
                (best < 0 || w.spudDate < d.wells[static_cast<std::size_t>(best)].spudDate))
                best = static_cast<int>(i);
        }
        if (best >= 0)
            f.discoveryWell = d.wells[static_cast<std::size_t>(best)].id;
    }
}

} // namespace

void MakeWells(Random& r, int wells, DemoData& d)
{
    if (wells <= 0)
        return;
    WellMaker maker(r, d);
    const int onshore = wells >= 50 ? std::max(2, wells / 100) : 0;
    const int offshore = d.leases.empty() ? 0 : wells - onshore;
    const int development = d.platforms.empty() ? 0 : static_cast<int>(std::lround(offshore * 0.6));
    for (int i = 0; i < development; ++i)
        maker.Development();
    for (int i = development; i < offshore; ++i)
        maker.Exploration();
    for (int i = 0; i < wells - offshore; ++i)
        maker.Onshore(i);
    SetDiscoveryWells(d);
}

} // namespace demodb
