// Leases: every field block and a share of the other blocks are leased, a
// few leases cover half a block, a few are divided into two assignments.
// Lease numbers follow the sale dates: Louisiana leases of the 1950s carry
// the old five-digit numbers, later ones the G numbers.
#include "demo_model.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace demodb {

namespace {

constexpr double kAcresPerSquareFoot = 1.0 / 43560.0;
constexpr double kAcresPerSquareMetre = 1.0 / 4046.8564224;
constexpr double kStateLineTexasKm = 16.668;    // three marine leagues
constexpr double kStateLineLouisianaKm = 5.556; // three nautical miles
constexpr double kZone8gKm = 5.556;

double BlockAcres(const Block& b)
{
    const double s = BlockSize(AreaOf(b).kind);
    return IsMetric(ZoneOf(b)) ? s * s * kAcresPerSquareMetre : s * s * kAcresPerSquareFoot;
}

char District(const AreaDef& a)
{
    const std::string abbr = a.abbr;
    if (a.code[0] == '4')
        return '4';
    if (abbr == "WC" || abbr == "EC")
        return '5';
    if (abbr == "VR" || abbr == "SM")
        return '3';
    if (abbr == "EI" || abbr == "SS")
        return '2';
    return '1';
}

double StateLineKm(const Block& b)
{
    return AreaOf(b).code[0] == '4' ? kStateLineTexasKm : kStateLineLouisianaKm;
}

// Whether the block reaches across the state line or the outer edge of the
// 8(g) zone.
bool CrossesLine(const Block& b)
{
    double nearest = 1e30, farthest = 0;
    for (const LatLon& c : b.corners) {
        const double d = CoastDistanceKm(c);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    const double state = StateLineKm(b);
    return (nearest < state && farthest > state) || (nearest < state + kZone8gKm && farthest > state + kZone8gKm);
}

// The sale of a year in a planning area: central sales in March, western in
// August, eastern in December, numbered through the years.
void Sale(Random& r, int year, char planningArea, std::string& name, int& date)
{
    const int offset = planningArea == 'C' ? 1 : planningArea == 'W' ? 2 : 3;
    name = std::to_string(10 + (year - 1954) * 3 + offset);
    const int month = planningArea == 'C' ? 3 : planningArea == 'W' ? 8 : 12;
    date = year * 10000 + month * 100 + r.Int(10, 28);
}

int PickCompany(Random& r)
{
    return r.Int(0, static_cast<int>(Companies().size()) - 1);
}

Lease MakeLease(Random& r, const DemoData& d, int blockIndex, char part)
{
    const Block& b = d.blocks[static_cast<std::size_t>(blockIndex)];
    const AreaDef& area = AreaOf(b);
    const bool deep = area.kind == AreaKind::Protraction;
    Lease lease;
    lease.block = blockIndex;
    lease.part = part;
    for (std::size_t f = 0; f < d.fields.size(); ++f) {
        const std::vector<int>& fb = d.fields[f].blocks;
        if (std::find(fb.begin(), fb.end(), blockIndex) != fb.end())
            lease.field = static_cast<int>(f);
    }
    int year;
    if (lease.field >= 0) {
        const int discovery = Year(d.fields[static_cast<std::size_t>(lease.field)].discoveryDate);
        year = std::max(deep ? 1983 : 1954, discovery - r.Int(1, 5));
    } else {
        year = deep ? r.Int(1983, 2019) : r.Int(1954, 2019);
    }
    Sale(r, year, area.planningArea, lease.saleName, lease.saleDate);
    const int saleMonth = lease.saleDate / 100 % 100;
    lease.effectiveDate = (saleMonth + 2 > 12 ? (year + 1) * 10000 + (saleMonth - 10) * 100
                                              : year * 10000 + (saleMonth + 2) * 100) + 1;
    const double depth = b.avgDepthFt;
    lease.years = depth < 1312 ? 5 : depth < 2625 ? 8 : 10;
    lease.royalty = depth < 1312 ? 0.1666667 : year >= 2007 ? 0.1875 : 0.125;
    lease.expirationDate = AddYears(lease.effectiveDate, lease.years);
    lease.company = PickCompany(r);
    lease.acres = std::round(BlockAcres(b) * (part == 0 ? 1.0 : 0.5) * 1000.0) / 1000.0;
    lease.bonus = std::round(deep ? r.Range(150e3, 30e6) : r.Range(40e3, 8e6));
    lease.district = District(area);
    lease.crossesLine = CrossesLine(b);

    if (lease.field >= 0) {
        const Field& field = d.fields[static_cast<std::size_t>(lease.field)];
        const double pick = r.Uniform();
        lease.status = pick < 0.7 ? "PRODUCING" : pick < 0.9 ? "UNIT" : "SUSPENS OF PROD";
        lease.firstProduction = std::max(field.firstProduction, lease.effectiveDate);
        lease.statusDate = lease.firstProduction;
    } else if (lease.expirationDate > kDemoToday) {
        lease.status = r.Chance(0.85) ? "PRIMARY TERM" : "OPERATIONS";
        lease.statusDate = lease.effectiveDate;
    } else {
        const double pick = r.Uniform();
        lease.status = pick < 0.5 ? "EXPIRED" : pick < 0.8 ? "RELINQUISHED OR CANCELLED" : "TERMINATED";
        if (lease.status == "EXPIRED") {
            lease.statusDate = lease.expirationDate;
        } else {
            const long span = ToDays(lease.expirationDate) - ToDays(lease.effectiveDate);
            lease.terminationDate = AddDays(lease.effectiveDate, 365 + static_cast<long>(r.Uniform() * (span - 365)));
            lease.statusDate = lease.terminationDate;
        }
    }
    lease.revisionDate = NotAfterToday(AddDays(lease.statusDate, r.Int(0, 900)));

    const double s = BlockSize(area.kind);
    if (part == 0) {
        lease.outline.assign(b.corners.begin(), b.corners.end());
        lease.outline.push_back(b.corners[0]);
    } else {
        const GridPoint sw = {b.southWest.x, b.southWest.y + (part == 'N' ? s / 2 : 0)};
        lease.outline = RectangleRing(area.zone, sw, s, s / 2, 1);
    }
    return lease;
}

// Splits 100 percent among `count` owners in units of 1e-5 percent, the
// first (the operator) holding at least a quarter.
std::vector<double> Shares(Random& r, int count)
{
    constexpr long long kWhole = 10'000'000;
    std::vector<long long> units(static_cast<std::size_t>(count), 0);
    long long left = kWhole;
    if (count > 1) {
        units[0] = static_cast<long long>(r.Range(0.25, 0.75) * kWhole);
        left -= units[0];
        std::vector<double> w(static_cast<std::size_t>(count - 1));
        for (double& x : w)
            x = r.Range(0.2, 1.0);
        const double total = std::accumulate(w.begin(), w.end(), 0.0);
        for (int i = 1; i < count - 1; ++i) {
            units[static_cast<std::size_t>(i)] = static_cast<long long>(left * w[static_cast<std::size_t>(i - 1)] / total);
        }
        long long used = 0;
        for (long long u : units)
            used += u;
        units[static_cast<std::size_t>(count - 1)] = kWhole - used;
    } else {
        units[0] = kWhole;
    }
    std::vector<double> shares;
    for (long long u : units)
        shares.push_back(static_cast<double>(u) / 100000.0);
    return shares;
}

void AddLessees(Random& r, DemoData& d, int leaseIndex, int refnum, char assignment, double acres,
                const std::string& script)
{
    const Lease& lease = d.leases[static_cast<std::size_t>(leaseIndex)];
    const int count = static_cast<int>(r.Weighted({0.35, 0.35, 0.2, 0.1})) + 1;
    std::vector<int> owners = {lease.company};
    while (static_cast<int>(owners.size()) < count) {
        const int c = PickCompany(r);
        if (std::find(owners.begin(), owners.end(), c) == owners.end())
            owners.push_back(c);
    }
    const std::vector<double> shares = Shares(r, count);
    for (int i = 0; i < count; ++i) {
        Lessee l;
        l.refnum = refnum;
        l.lease = leaseIndex;
        l.assignment = assignment;
        l.bidOrder = i + 1;
        l.company = owners[static_cast<std::size_t>(i)];
        l.percent = shares[static_cast<std::size_t>(i)];
        l.acres = acres;
        l.script = script;
        d.lessees.push_back(l);
    }
}

void NumberLeases(DemoData& d)
{
    std::vector<std::size_t> order(d.leases.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return d.leases[a].saleDate < d.leases[b].saleDate; });
    int oldNumber = 100, gNumber = 1000;
    char text[16];
    for (std::size_t i : order) {
        Lease& lease = d.leases[i];
        const bool louisiana = AreaOf(d.blocks[static_cast<std::size_t>(lease.block)]).code[0] == '1';
        if (louisiana && lease.saleDate < 19600101)
            std::snprintf(text, sizeof text, "%05d", oldNumber++);
        else
            std::snprintf(text, sizeof text, "G%05d", gNumber++);
        lease.number = text;
    }
}

} // namespace

void MakeLeases(Random& r, DemoData& d)
{
    std::vector<bool> fieldBlock(d.blocks.size(), false);
    for (const Field& f : d.fields) {
        for (int b : f.blocks)
            fieldBlock[static_cast<std::size_t>(b)] = true;
    }
    for (std::size_t i = 0; i < d.blocks.size(); ++i) {
        const bool deep = AreaOf(d.blocks[i]).kind == AreaKind::Protraction;
        const int index = static_cast<int>(i);
        if (fieldBlock[i]) {
            d.leases.push_back(MakeLease(r, d, index, 0));
        } else if (r.Chance(deep ? 0.22 : 0.4)) {
            if (r.Chance(0.1)) {
                d.leases.push_back(MakeLease(r, d, index, 'N'));
                if (r.Chance(0.5))
                    d.leases.push_back(MakeLease(r, d, index, 'S'));
            } else {
                d.leases.push_back(MakeLease(r, d, index, 0));
            }
        }
    }
    NumberLeases(d);
    int assignmentRefnum = 500000;
    for (std::size_t i = 0; i < d.leases.size(); ++i) {
        Lease& lease = d.leases[i];
        lease.refnum = static_cast<int>(i) + 1;
        const Block& b = d.blocks[static_cast<std::size_t>(lease.block)];
        const std::string blockText = " OF BLOCK " + std::to_string(b.number);
        const int index = static_cast<int>(i);
        if (lease.part == 0 && r.Chance(0.08)) {
            const double s = BlockSize(AreaOf(b).kind);
            for (char a : {'A', 'B'}) {
                Assignment as;
                as.refnum = ++assignmentRefnum;
                as.lease = index;
                const GridPoint sw = {b.southWest.x, b.southWest.y + (a == 'A' ? s / 2 : 0)};
                as.outline = RectangleRing(ZoneOf(b), sw, s, s / 2, 1);
                d.assignments.push_back(as);
                AddLessees(r, d, index, as.refnum, a, lease.acres / 2,
                           std::string(a == 'A' ? "N/2" : "S/2") + blockText + " (ASSIGNMENT " + a + ")");
            }
        } else {
            const std::string part = lease.part == 0 ? "ALL" : lease.part == 'N' ? "N/2" : "S/2";
            AddLessees(r, d, index, lease.refnum, 0, lease.acres, part + blockText);
        }
    }
}

} // namespace demodb
