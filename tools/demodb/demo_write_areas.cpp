// Writing the fixed tables, areas and blocks, operators and leases.
#include "demo_write.h"

#include "demo_companies.h"
#include "demo_dates.h"

#include "kvesql.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace demodb {

namespace {

using C = BatchInsert;

struct ZoneCodeRow
{
    int code;
    const char* description;
    const char* category;
    int statePlane; // 0: none
};

// The zone codes of the Gulf states and the common world-wide grids.
const ZoneCodeRow kZoneCodes[] = {
    {1, "NAD27 / Texas South Central", "state_lambert", 4204},
    {2, "NAD27 / Texas South", "state_lambert", 4205},
    {3, "NAD27 / Louisiana South", "state_lambert", 1702},
    {18, "NAD27 / Florida North", "state_lambert", 903},
    {25, "NAD27 / Louisiana North", "state_lambert", 1701},
    {26, "NAD27 / Louisiana Offshore", "state_lambert", 1703},
    {58, "NAD27 / Texas North", "state_lambert", 4201},
    {59, "NAD27 / Texas North Central", "state_lambert", 4202},
    {60, "NAD27 / Texas Central", "state_lambert", 4203},
    {99, "Mercator - NAD27", "misc_other", 0},
    {100, "UTM - NAD27", "utm_spheroids", 0},
    {800, "UTM - GRS 1980", "utm_spheroids", 0},
    {1000, "UTM - WGS 84", "utm_spheroids", 0},
    {1700, "UTM - NAD83", "utm_spheroids", 0},
    {5001, "NAD27 / Alabama East", "state_trans_mercator", 101},
    {5002, "NAD27 / Alabama West", "state_trans_mercator", 102},
    {5015, "NAD27 / Florida East", "state_trans_mercator", 901},
    {5016, "NAD27 / Florida West", "state_trans_mercator", 902},
    {5036, "NAD27 / Mississippi East", "state_trans_mercator", 2301},
    {5037, "NAD27 / Mississippi West", "state_trans_mercator", 2302},
    {5102, "Bonne - NAD27 40 N 100 W", "misc_boone", 0},
    {5201, "Trinidad 1903 / Trinidad Grid", "misc_cassini", 0},
    {7004, "Qatar 1974 / Qatar National Grid", "misc_trans_mercator", 0},
    {7501, "NAD27 / Shackleford", "misc_lambert", 0},
    {7502, "NAD83 / Texas State Mapping System", "misc_lambert", 0},
    {7538, "Albers Equal-Area Conic - NAD27", "misc_other", 0},
    {8501, "NAD83 / Texas South Central", "state_lambert", 0},
    {8502, "NAD83 / Texas South", "state_lambert", 0},
    {8503, "NAD83 / Louisiana South", "state_lambert", 0},
};

// Parishes and counties of the onshore wells, for the area table.
struct Parish
{
    const char* code;
    const char* name;
    int zone;
};
const Parish kParishes[] = {
    {"17023", "CAMERON", kLouisianaSouth},       {"17057", "LAFOURCHE", kLouisianaSouth},
    {"17075", "PLAQUEMINES", kLouisianaSouth},   {"17101", "ST MARY PARRISH", kLouisianaSouth},
    {"17109", "TERREBONNE PARRISH", kLouisianaSouth}, {"42245", "JEFFERSON COUNTY", kTexasSouthCentral},
};

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Cut(const std::string& text, std::size_t width)
{
    return text.substr(0, std::min(text.size(), width));
}

bool Ended(const std::string& status)
{
    return status == "EXPIRED" || status == "RELINQUISHED OR CANCELLED" || status == "TERMINATED";
}

// Leases in force are drawn; so are those that ended since 2015 (the open
// blocks of the lease maps).
bool Plotted(const Lease& l)
{
    return !Ended(l.status) || l.statusDate >= 20150101;
}

// Block and lease index of every half-block lease whose other half was
// never leased, in block order.
std::vector<std::pair<int, int>> NeverLeasedHalves(const DemoData& d)
{
    std::map<int, std::pair<int, int>> halves; // block: lease, halves leased
    for (std::size_t i = 0; i < d.leases.size(); ++i) {
        const Lease& l = d.leases[i];
        if (l.part == 0)
            continue;
        auto [it, fresh] = halves.try_emplace(l.block, static_cast<int>(i), 0);
        ++it->second.second;
    }
    std::vector<std::pair<int, int>> open;
    for (const auto& [block, lease] : halves) {
        if (lease.second == 1)
            open.emplace_back(block, lease.first);
    }
    return open;
}

bool WriteCompanies(Writer& w, const std::string& table)
{
    C b(w.ctx(), table,
        {C::Int(), C::Text(60), C::Text(25), C::Text(16), C::Text(12), C::Int(), C::Date(), C::Date(), C::Text(3),
         C::Text(10)});
    for (std::size_t i = 0; i < Companies().size(); ++i) {
        const Company& c = Companies()[i];
        b.Int(c.code).Text(c.name).Text(c.dbName).Text(c.mapName).Text(c.shortName).Null();
        b.Date(19800101 + static_cast<int>(i % 12) * 100 + 10000 * static_cast<int>(i % 20)).Date(20191015);
        b.Text("MMS").Text("DEMO").EndRow();
    }
    return w.Done(b);
}

} // namespace

double RoundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

BlockOffsets OffsetsInBlock(const Block& b, GridPoint g)
{
    const double s = BlockSize(AreaOf(b).kind);
    const double unit = FeetPerUnit(b);
    const double fromNorth = (b.southWest.y + s - g.y) * unit;
    const double fromSouth = (g.y - b.southWest.y) * unit;
    const double fromEast = (b.southWest.x + s - g.x) * unit;
    const double fromWest = (g.x - b.southWest.x) * unit;
    BlockOffsets o;
    o.ns = std::round(fromNorth <= fromSouth ? fromNorth : fromSouth);
    o.nsText = fromNorth <= fromSouth ? "FNL" : "FSL";
    o.ew = std::round(fromEast <= fromWest ? fromEast : fromWest);
    o.ewText = fromEast <= fromWest ? "FEL" : "FWL";
    return o;
}

bool Writer::Done(BatchInsert& batch)
{
    if (!batch.Finish())
        return Fail(batch.Error());
    m_counts.emplace_back(batch.Table(), batch.Rows());
    return true;
}

bool Writer::Commit()
{
    m_ctx.Commit();
    if (m_ctx.sqlca().sqlcode < 0)
        return Fail(m_ctx.ErrorMessage());
    return true;
}

bool Writer::Fail(std::string message)
{
    if (m_error.empty())
        m_error = std::move(message);
    m_ctx.Rollback();
    return false;
}

bool WriteOwnerTables(Writer& w, const DemoData& d)
{
    {
        C b(w.ctx(), w.OwnerTable("GULF_MEXICO_ZONE_CODE"), {C::Int(), C::Text(80), C::Text(30), C::Int()});
        for (const ZoneCodeRow& z : kZoneCodes) {
            b.Int(z.code).Text(z.description).Text(z.category);
            (z.statePlane != 0 ? b.Int(z.statePlane) : b.Null()).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        std::map<int, std::pair<int, int>> range;
        for (const Block& blk : d.allBlocks) {
            auto [it, fresh] = range.try_emplace(blk.area, blk.number, blk.number);
            it->second.first = std::min(it->second.first, blk.number);
            it->second.second = std::max(it->second.second, blk.number);
        }
        C b(w.ctx(), w.OwnerTable("PIPEAREA"), {C::Text(33), C::Text(5), C::Text(5), C::Int(), C::Int()});
        for (const auto& [area, minMax] : range) {
            const AreaDef& a = GulfAreas()[static_cast<std::size_t>(area)];
            b.Text(a.name).Text(a.code).Text(a.code).Int(minMax.first).Int(minMax.second).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.OwnerTable("UQI_AREA_ABBR"), {C::Text(6), C::Text(4)});
        for (const AreaDef& a : GulfAreas())
            b.Text(a.code).Text(a.abbr).EndRow();
        if (!w.Done(b))
            return false;
    }
    if (!WriteCompanies(w, w.OwnerTable("KVI_OPERATORS")))
        return false;
    {
        C b(w.ctx(), w.OwnerTable("KVI_APPLICATIONS"), {C::Text(20), C::Text(10)});
        b.Text("TAMBRIN PC          ").Text("14.8").EndRow();
        // The lease-map window's own version, the current one; unpadded, as
        // its version query compares the name exactly.
        b.Text("TAMBRIN REPORT").Text("14.1").EndRow();
        if (!w.Done(b))
            return false;
    }
    // The seismic datasets the demo database holds (see demo_database.cpp).
    for (const auto& [table, dataset] :
         {std::pair{"SHOTPOINT_DIR_2D", "TGSGOM"}, std::pair{"SHOTPOINT_DIR_3D", "VERITAS_SPEC"}}) {
        C b(w.ctx(), w.OwnerTable(table), {C::Text(30)});
        b.Text(dataset).EndRow();
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.OwnerTable("TAM2000_AREA_ORDER"), {C::Text(33), C::Int(), C::Int()});
        int seq = 0;
        for (const AreaDef& a : GulfAreas()) {
            ++seq;
            b.Text(a.name).Int(seq).Int(seq).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    return WriteImageIndexes(w, d) && w.Commit();
}

bool WriteAreaNames(Writer& w)
{
    C b(w.ctx(), w.Table("_CONNAM2"), {C::Text(6), C::Text(33), C::Text(2), C::Int()});
    for (const AreaDef& a : GulfAreas())
        b.Text(a.code).Text(a.name).Text(a.abbr).Int(a.zone).EndRow();
    for (const Parish& p : kParishes)
        b.Text(p.code).Text(p.name).Null().Int(p.zone).EndRow();
    return w.Done(b);
}

bool WriteAreas(Writer& w, const DemoData& d)
{
    if (!WriteAreaNames(w))
        return false;
    {
        // One box per area around the outlines of its blocks.
        std::map<int, std::array<double, 4>> boxes; // minlat, maxlat, minlon, maxlon
        for (const Block& blk : d.blocks) {
            auto [it, fresh] = boxes.try_emplace(blk.area, std::array<double, 4>{1e9, -1e9, 1e9, -1e9});
            for (const LatLon& c : blk.corners) {
                it->second[0] = std::min(it->second[0], RoundTo(c.lat, 8));
                it->second[1] = std::max(it->second[1], RoundTo(c.lat, 8));
                it->second[2] = std::min(it->second[2], RoundTo(c.lon, 8));
                it->second[3] = std::max(it->second[3], RoundTo(c.lon, 8));
            }
        }
        C b(w.ctx(), w.Table("_LBD"), {C::Text(6), C::Num(), C::Num(), C::Num(), C::Num(), C::Int(), C::Text(2)});
        for (const auto& [area, box] : boxes) {
            const AreaDef& a = GulfAreas()[static_cast<std::size_t>(area)];
            b.Text(a.code).Num(box[3]).Num(box[2]).Num(box[1]).Num(box[0]).Int(a.zone);
            b.Text(IsMetric(a.zone) ? "me" : "fe").EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C info(w.ctx(), w.Table("_LBI"),
               {C::Text(6), C::Int(), C::Text(3), C::Text(1), C::Int(), C::Int(), C::Int(), C::Int(), C::Text(1)});
        C vertices(w.ctx(), w.Table("_LBV"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
        for (const Block& blk : d.blocks) {
            const AreaDef& a = AreaOf(blk);
            info.Text(a.code).Int(blk.number).Null().Text(" ").Int(blk.refnum);
            info.Int(std::lround(blk.avgDepthFt)).Int(std::lround(blk.minDepthFt)).Int(std::lround(blk.maxDepthFt));
            info.Text(std::string(1, a.planningArea)).EndRow();
            for (int k = 0; k < 5; ++k) {
                const LatLon& c = blk.corners[static_cast<std::size_t>(k % 4)];
                vertices.Int(blk.refnum).Int(k + 1).Text(k == 0 ? "u" : "d");
                vertices.Num(RoundTo(c.lat, 8)).Num(RoundTo(c.lon, 8)).EndRow();
            }
        }
        if (!w.Done(info) || !w.Done(vertices))
            return false;
    }
    return w.Commit();
}

bool WriteOperators(Writer& w)
{
    return WriteCompanies(w, w.Table("_OPERATORS")) && w.Commit();
}

bool WriteLeases(Writer& w, const DemoData& d)
{
    {
        std::vector<C::Column> columns = {C::Literal(w.Table("_LEH_SEQ") + ".nextval"),
                                          C::Text(6), C::Int(), C::Text(3), C::Text(10), C::Text(4), C::Text(31),
                                          C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(25), C::Text(11)};
        for (int i = 0; i < 6; ++i)
            columns.push_back(C::Date());
        for (C::Column c : {C::Text(1), C::Int(), C::Text(1), C::Text(1), C::Text(1), C::Text(1), C::Text(1),
                            C::Text(1), C::Int(), C::Int(), C::Int(), C::Int(), C::Date(), C::Int(), C::Int(),
                            C::Text(2), C::Text(2), C::Num(), C::Text(4)})
            columns.push_back(c);
        C b(w.ctx(), w.Table("_LEH"), columns);
        for (const Lease& l : d.leases) {
            const Block& blk = d.blocks[static_cast<std::size_t>(l.block)];
            const AreaDef& a = AreaOf(blk);
            const Company& op = Companies()[static_cast<std::size_t>(l.company)];
            b.Text(a.code).Int(blk.number).Null().Text(l.number).Text(l.saleName).Text(Cut(Upper(op.name), 31));
            b.Int(op.code).Num(l.acres).Num(l.acres).Num(l.bonus).Num(RoundTo(l.bonus / l.acres, 2));
            b.Text(l.status).Text("OIL AND GAS");
            b.Date(l.saleDate).Date(l.statusDate).Date(l.effectiveDate).Date(l.terminationDate);
            b.Date(l.expirationDate).Date(l.revisionDate);
            b.Text(std::string(1, l.district)).Int(l.part == 0 ? 0 : 4).Text(l.crossesLine ? "Y" : "N").Text("N");
            b.Text(Plotted(l) ? "Y" : "N").Text(std::string(1, a.planningArea)).Null().Null();
            b.Int(std::lround(blk.minDepthFt)).Int(std::lround(blk.maxDepthFt)).Null().Null();
            b.Date(l.firstProduction).Int(l.years).Int(1).Text("OG").Text("A").Num(l.royalty).Text("MMS").EndRow();
        }
        // The never-leased half of a block whose other half is leased: a
        // header row of status NBL without lease number, numbered after the
        // leases.
        for (const auto& [block, part] : NeverLeasedHalves(d)) {
            const Block& blk = d.blocks[static_cast<std::size_t>(block)];
            const AreaDef& a = AreaOf(blk);
            const Lease& leased = d.leases[static_cast<std::size_t>(part)];
            const double acres = leased.acres;
            b.Text(a.code).Int(blk.number).Null().Null().Null().Null().Null().Num(acres).Null().Null().Null();
            b.Text("NBL").Null().Null().Null().Null().Null().Null().Null();
            b.Text(std::string(1, leased.district)).Int(0).Text("N").Text("N").Text("Y");
            b.Text(std::string(1, a.planningArea)).Null().Null();
            b.Int(std::lround(blk.minDepthFt)).Int(std::lround(blk.maxDepthFt)).Null().Null();
            b.Null().Null().Int(1).Null().Text("A").Null().Text("MMS").EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    // The sequence numbered the rows in order.
    const int expected = static_cast<int>(d.leases.size() + NeverLeasedHalves(d).size());
    int rows = 0, highest = 0;
    w.ctx().SelectInto("select count(*), nvl(max(refnum),0) from " + w.Table("_LEH"), {},
                       {kvora::esql::HostVar::Int32(&rows), kvora::esql::HostVar::Int32(&highest)});
    if (w.ctx().sqlca().sqlcode != 0)
        return w.Fail(w.ctx().ErrorMessage());
    if (rows != expected || highest != rows)
        return w.Fail("the lease sequence of " + w.Table("_LEH") + " did not number the leases 1 to " +
                      std::to_string(expected));
    {
        C b(w.ctx(), w.Table("_LEL"), {C::Int(), C::Int(), C::Num(), C::Num()});
        for (const Lease& l : d.leases) {
            for (std::size_t k = 0; k < l.outline.size(); ++k)
                b.Int(l.refnum).Int(static_cast<int>(k) + 1).Num(RoundTo(l.outline[k].lat, 6))
                    .Num(RoundTo(l.outline[k].lon, 6)).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_LEL2"), {C::Int(), C::Int(), C::Num(), C::Num()});
        for (const Assignment& a : d.assignments) {
            for (std::size_t k = 0; k < a.outline.size(); ++k)
                b.Int(a.refnum).Int(static_cast<int>(k) + 1).Num(RoundTo(a.outline[k].lat, 6))
                    .Num(RoundTo(a.outline[k].lon, 6)).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_LEO"),
            {C::Int(), C::Text(10), C::Text(1), C::Int(), C::Int(), C::Date(), C::Date(), C::Text(31), C::Num(),
             C::Date(), C::Text(5), C::Num(), C::Text(80)});
        char code[8];
        for (const Lessee& o : d.lessees) {
            const Lease& l = d.leases[static_cast<std::size_t>(o.lease)];
            const Company& c = Companies()[static_cast<std::size_t>(o.company)];
            std::snprintf(code, sizeof code, "%5d", c.code);
            b.Int(o.refnum).Text(l.number).Text(o.assignment ? std::string(1, o.assignment) : std::string());
            b.Null().Int(o.bidOrder).Date(l.effectiveDate).Date(l.effectiveDate).Text(Cut(Upper(c.name), 31));
            b.Num(o.percent).Null().Text(code).Num(o.acres).Text(o.script).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    return WriteLeaseRecords(w, d) && w.Commit();
}

} // namespace demodb
