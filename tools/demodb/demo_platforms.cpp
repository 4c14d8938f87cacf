// Platforms: one complex on a block of each field, more on field leases and
// a few on other whole-block leases; one to three structures each.
// Complexes on leases that have ended are mostly removed.
#include "demo_model.h"

#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>

namespace demodb {

namespace {

constexpr double kBridgeFeet = 150.0;

bool Ended(const Lease& lease)
{
    return lease.status == "EXPIRED" || lease.status == "RELINQUISHED OR CANCELLED" || lease.status == "TERMINATED";
}

int LeaseEnd(const Lease& lease)
{
    return lease.terminationDate != 0 ? lease.terminationDate : lease.expirationDate;
}

Platform MakePlatform(Random& r, const DemoData& d, int leaseIndex, int id)
{
    const Lease& lease = d.leases[static_cast<std::size_t>(leaseIndex)];
    const Block& b = d.blocks[static_cast<std::size_t>(lease.block)];
    const double s = BlockSize(AreaOf(b).kind);
    const double unit = FeetPerUnit(b);
    Platform p;
    p.id = id;
    p.block = lease.block;
    p.lease = leaseIndex;
    p.company = lease.company;
    p.field = lease.field;
    p.beds = r.Chance(0.4) ? r.Int(10, 80) : 0;

    const GridPoint centre = {b.southWest.x + s * (0.5 + r.Range(-0.15, 0.15)),
                              b.southWest.y + s * (0.5 + r.Range(-0.15, 0.15))};
    const int count = static_cast<int>(r.Weighted({0.55, 0.3, 0.15})) + 1;
    int install = AddYears(lease.firstProduction != 0 ? lease.firstProduction : lease.effectiveDate, -r.Int(0, 1));
    install = std::max(install, AddDays(lease.effectiveDate, 200));
    install = std::min(install, AddDays(kDemoToday, -400));
    const bool removed = Ended(lease) && r.Chance(0.6);
    for (int k = 0; k < count; ++k) {
        Structure st;
        st.number = k + 1;
        st.name = std::string(1, static_cast<char>('A' + k));
        st.grid = {centre.x + (k == 1 ? kBridgeFeet / unit : 0), centre.y + (k == 2 ? kBridgeFeet / unit : 0)};
        st.position = ToGeo(ZoneOf(b), st.grid);
        st.installDate = k == 0 ? install : NotAfterToday(AddDays(install, r.Int(100, 2500)));
        st.slots = k == 0 ? r.Int(12, 24) : r.Int(6, 12);
        if (removed) {
            const int after = std::max(LeaseEnd(lease), AddDays(st.installDate, 3650));
            st.removalDate = NotAfterToday(AddDays(after, r.Int(90, 900)));
        } else if (k > 0 && r.Chance(0.05)) {
            st.removalDate = NotAfterToday(AddDays(st.installDate, r.Int(3000, 9000)));
        }
        p.structures.push_back(st);
    }
    return p;
}

} // namespace

void MakePlatforms(Random& r, int wells, DemoData& d)
{
    std::vector<int> fieldLeases, wholeLeases;
    for (std::size_t i = 0; i < d.leases.size(); ++i) {
        if (d.leases[i].part != 0)
            continue;
        wholeLeases.push_back(static_cast<int>(i));
        if (d.leases[i].field >= 0)
            fieldLeases.push_back(static_cast<int>(i));
    }
    if (wholeLeases.empty())
        return;
    const int offshore = wells - (wells >= 50 ? std::max(2, wells / 100) : 0);
    const int development = static_cast<int>(std::lround(offshore * 0.6));
    const int count = development > 0 ? std::max(1, (development + 11) / 12) : 0;
    int id = 10001;
    // One complex per field first.
    std::vector<bool> fieldHasPlatform(d.fields.size(), false);
    for (int lease : fieldLeases) {
        const int f = d.leases[static_cast<std::size_t>(lease)].field;
        if (static_cast<int>(d.platforms.size()) >= count || fieldHasPlatform[static_cast<std::size_t>(f)])
            continue;
        fieldHasPlatform[static_cast<std::size_t>(f)] = true;
        d.platforms.push_back(MakePlatform(r, d, lease, id++));
    }
    while (static_cast<int>(d.platforms.size()) < count) {
        const bool onField = !fieldLeases.empty() && r.Chance(0.7);
        d.platforms.push_back(MakePlatform(r, d, onField ? r.Pick(fieldLeases) : r.Pick(wholeLeases), id++));
    }
    // The data set shows at least one removal.
    bool anyRemoved = false;
    for (const Platform& p : d.platforms) {
        for (const Structure& s : p.structures)
            anyRemoved = anyRemoved || s.removalDate != 0;
    }
    if (!anyRemoved && !d.platforms.empty()) {
        Structure& s = d.platforms.back().structures.back();
        s.removalDate = NotAfterToday(AddDays(s.installDate, 7300));
        if (s.removalDate <= s.installDate)
            s.removalDate = AddDays(s.installDate, 1);
    }
}

} // namespace demodb
