// Writing fields, platforms, pipelines and culture lines.
#include "demo_write.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace demodb {

namespace {

using C = BatchInsert;

struct Box
{
    double minLat = 1e9, maxLat = -1e9, minLon = 1e9, maxLon = -1e9;
    void Add(LatLon p)
    {
        minLat = std::min(minLat, RoundTo(p.lat, 8));
        maxLat = std::max(maxLat, RoundTo(p.lat, 8));
        minLon = std::min(minLon, RoundTo(p.lon, 8));
        maxLon = std::max(maxLon, RoundTo(p.lon, 8));
    }
};

Box BoxOf(const std::vector<LatLon>& points)
{
    Box b;
    for (const LatLon& p : points)
        b.Add(p);
    return b;
}

int LeaseOfBlock(const DemoData& d, int block)
{
    for (std::size_t i = 0; i < d.leases.size(); ++i) {
        if (d.leases[i].block == block && d.leases[i].part == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool Removed(const Platform& p)
{
    return std::all_of(p.structures.begin(), p.structures.end(),
                       [](const Structure& s) { return s.removalDate != 0; });
}

const char* YesNo(bool b)
{
    return b ? "Y" : "N";
}

// One kind of culture line: the index table of boxes and the vertex table.
bool WriteLines(Writer& w, const std::vector<CultureLine>& lines, const std::string& index,
                const std::string& vertex, bool shoreLayout)
{
    std::vector<C::Column> columns = {C::Int(), C::Num(), C::Num(), C::Num(), C::Num()};
    if (shoreLayout) {
        columns.push_back(C::Int());
        columns.push_back(C::Text(2));
        columns.push_back(C::Text(80));
    }
    C info(w.ctx(), w.Table(index), columns);
    C points(w.ctx(), w.Table(vertex), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    for (const CultureLine& line : lines) {
        const Box box = BoxOf(line.points);
        info.Int(line.refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat);
        if (shoreLayout)
            info.Int(line.zone).Text(IsMetric(line.zone) ? "me" : "fe").Text(line.script);
        info.EndRow();
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            points.Int(line.refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
            points.Num(RoundTo(line.points[k].lat, 8)).Num(RoundTo(line.points[k].lon, 8)).EndRow();
        }
    }
    return w.Done(info) && w.Done(points);
}

// The water-depth grid: every node of 30 arc-seconds over the chosen
// blocks, at sea.
bool WriteWaterDepth(Writer& w, const DemoData& d)
{
    constexpr int kSpacing = 30;
    std::set<std::pair<int, int>> nodes; // (lat, lon) in arc-seconds, in order
    for (const Block& b : d.blocks) {
        std::vector<LatLon> corners(b.corners.begin(), b.corners.end());
        const Box box = BoxOf(corners);
        const int lat0 = static_cast<int>(std::floor(box.minLat * 3600 / kSpacing));
        const int lat1 = static_cast<int>(std::ceil(box.maxLat * 3600 / kSpacing));
        const int lon0 = static_cast<int>(std::floor(box.minLon * 3600 / kSpacing));
        const int lon1 = static_cast<int>(std::ceil(box.maxLon * 3600 / kSpacing));
        for (int la = lat0; la <= lat1; ++la) {
            for (int lo = lon0; lo <= lon1; ++lo)
                nodes.emplace(la * kSpacing, lo * kSpacing);
        }
    }
    C b(w.ctx(), w.Table("_WDV"), {C::Int(), C::Int(), C::Num()});
    for (const auto& [lat, lon] : nodes) {
        const double feet = WaterDepthFeet({lat / 3600.0, lon / 3600.0});
        if (feet > 0)
            b.Int(lat).Int(lon).Num(RoundTo(feet / kFeetPerMetre, 1)).EndRow();
    }
    return w.Done(b);
}

} // namespace

bool WriteFields(Writer& w, const DemoData& d)
{
    {
        const std::vector<std::string> names = {
            "FIELD_NAME",      "FIELD_CODE",       "STATUS",          "CLASIFICATION",      "HYDROCARBON_TYPE",
            "FIELD_STRUCTURE", "DISCOVERY_DATE",   "LAST_RES_DISC_DATE", "DISCOVERY_WELL_ID", "PRIMARY_TRAP_TYPE",
            "SECONDARY_TRAP_TYPE", "PROVED_STATUS", "WATER_DEPTH",    "PROVED_REC_OIL",     "PROVED_REC_GAS",
            "PROVED_REM_OIL",  "PROVED_REM_GAS",   "FIRST_PROD_DATE", "LAST_PROD_DATE",     "TOTAL_OIL_PROD",
            "TOTAL_GAS_PROD",  "TOTAL_WATER_PROD", "SSDEPTH",         "AVG_POROSITY",       "WATER_SATURATION",
            "INITIAL_TEMPERATURE", "INITIAL_PREASURE", "OIL_API_GRAVITY", "GAS_SPECIFIC_GRAVITY", "NUM_RESERVOIRS",
            "NUM_SANDS",       "FIELD_ALIAS",      "FIELD_NICKNAME"};
        C b(w.ctx(), w.Table("_FIELD_HDR"),
            {C::Text(30), C::Int(),  C::Text(15), C::Text(30), C::Text(1), C::Text(25), C::Date(), C::Date(),
             C::Text(20), C::Text(50), C::Text(50), C::Text(1), C::Int(),   C::Num(),    C::Num(),   C::Num(),
             C::Num(),    C::Date(), C::Date(),   C::Num(),    C::Num(),   C::Num(),    C::Int(),   C::Num(),
             C::Num(),    C::Int(),  C::Int(),    C::Num(),    C::Num(),   C::Int(),    C::Int(),   C::Text(30),
             C::Text(30)},
            names);
        C prod(w.ctx(), w.Table("_FIELD_PROD"),
               {C::Text(30), C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num()});
        for (const Field& f : d.fields) {
            Random r(static_cast<std::uint64_t>(f.code) * 7919u);
            const bool oil = f.hydrocarbon == 'O';
            const double recOil = std::round(r.Range(oil ? 20e6 : 1e6, oil ? 400e6 : 20e6));
            const double recGas = std::round(r.Range(oil ? 30e6 : 100e6, oil ? 400e6 : 2000e6));
            const double produced = r.Range(0.3, 0.95);
            const int lastProd = NotAfterToday(20200531);
            const int reservoirs = r.Int(2, 40);
            b.Text(f.name).Int(f.code).Text(r.Chance(0.85) ? "PRODUCING" : "DEPLETED");
            b.Text(r.Chance(0.5) ? "SALT DOME" : "FAULTED ANTICLINE").Text(std::string(1, f.hydrocarbon));
            b.Text(r.Chance(0.5) ? "ROLLOVER ANTICLINE" : "SALT FLANK").Date(f.discoveryDate);
            b.Date(NotAfterToday(AddYears(f.discoveryDate, r.Int(2, 20)))).Text(f.discoveryWell);
            b.Text("STRUCTURAL").Text("STRATIGRAPHIC").Text("P").Int(std::lround(f.waterDepthFt));
            b.Num(recOil).Num(recGas).Num(std::round(recOil * (1 - produced))).Num(std::round(recGas * (1 - produced)));
            b.Date(f.firstProduction).Date(lastProd).Num(std::round(recOil * produced));
            b.Num(std::round(recGas * produced)).Num(std::round(recOil * produced * r.Range(0.5, 3.0)));
            b.Int(std::lround(f.ssDepthFt)).Num(RoundTo(r.Range(0.18, 0.32), 3)).Num(RoundTo(r.Range(0.2, 0.4), 3));
            b.Int(std::lround(60 + f.ssDepthFt * 0.012)).Int(std::lround(f.ssDepthFt * 0.465));
            b.Num(RoundTo(oil ? r.Range(24, 38) : r.Range(45, 60), 1)).Num(RoundTo(r.Range(0.58, 0.7), 3));
            b.Int(reservoirs).Int(std::max(1, reservoirs / 2)).Text(f.nickname).Text(f.nickname).EndRow();
            // Reserves at the end of each of the last five years: production
            // so far grows evenly to the header's totals of the last year;
            // remaining reserves are the rest of the recoverable.
            const int firstYear = Year(f.firstProduction);
            for (int year = 2015; year <= 2019; ++year) {
                if (f.firstProduction == 0 || year < firstYear)
                    continue;
                const double share = produced * (year - firstYear + 1) / (2019 - firstYear + 1);
                const double cumOil = std::round(recOil * share), cumGas = std::round(recGas * share);
                prod.Text(f.name).Int(year).Num(recOil).Num(recGas).Num(cumOil).Num(cumGas);
                prod.Num(recOil - cumOil).Num(recGas - cumGas).EndRow();
            }
        }
        if (!w.Done(b) || !w.Done(prod))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_FIELD_BLOCKS"), {C::Text(30), C::Text(10), C::Text(6), C::Int(), C::Text(3)});
        for (const Field& f : d.fields) {
            for (int bi : f.blocks) {
                const Block& blk = d.blocks[static_cast<std::size_t>(bi)];
                const int lease = LeaseOfBlock(d, bi);
                b.Text(f.name).Text(lease >= 0 ? d.leases[static_cast<std::size_t>(lease)].number : "");
                b.Text(AreaOf(blk).code).Int(blk.number).Null().EndRow();
            }
        }
        if (!w.Done(b))
            return false;
    }
    {
        C hdr(w.ctx(), w.Table("_FIELD_BND_HDR"),
              {C::Int(), C::Text(30), C::Text(1), C::Num(), C::Num(), C::Num(), C::Num()});
        C pts(w.ctx(), w.Table("_FIELD_BND_PTS"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
        for (const Field& f : d.fields) {
            const Box box = BoxOf(f.outline);
            hdr.Int(f.refnum).Text(f.name).Text("O").Num(box.maxLat).Num(box.minLat).Num(box.maxLon).Num(box.minLon);
            hdr.EndRow();
            for (std::size_t k = 0; k < f.outline.size(); ++k) {
                pts.Int(f.refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
                pts.Num(RoundTo(f.outline[k].lat, 8)).Num(RoundTo(f.outline[k].lon, 8)).EndRow();
            }
        }
        // The blocks of each field as its legal boundaries, numbered after the outlines.
        int refnum = static_cast<int>(d.fields.size());
        for (const Field& f : d.fields) {
            for (int bi : f.blocks) {
                const Block& blk = d.blocks[static_cast<std::size_t>(bi)];
                std::vector<LatLon> ring(blk.corners.begin(), blk.corners.end());
                ring.push_back(blk.corners[0]);
                const Box box = BoxOf(ring);
                ++refnum;
                hdr.Int(refnum).Text(f.name).Text("B").Num(box.maxLat).Num(box.minLat).Num(box.maxLon);
                hdr.Num(box.minLon).EndRow();
                for (std::size_t k = 0; k < ring.size(); ++k) {
                    pts.Int(refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
                    pts.Num(RoundTo(ring[k].lat, 8)).Num(RoundTo(ring[k].lon, 8)).EndRow();
                }
            }
        }
        if (!w.Done(hdr) || !w.Done(pts))
            return false;
    }
    return WriteReservoirsAndSands(w, d) && w.Commit();
}

bool WritePlatforms(Writer& w, const DemoData& d)
{
    std::vector<C::Column> masColumns = {C::Int(), C::Text(6), C::Text(2), C::Int(), C::Text(1), C::Int(),
                                         C::Int(), C::Text(7), C::Text(8), C::Date(), C::Int(),  C::Int(),
                                         C::Int(), C::Int(),   C::Int(),   C::Text(2)};
    for (int i = 0; i < 28; ++i)
        masColumns.push_back(C::Text(1));
    C mas(w.ctx(), w.Table("_PLAT_MAS"), masColumns);
    C str(w.ctx(), w.Table("_PLAT_STR"),
          {C::Int(), C::Int(), C::Text(15), C::Date(), C::Date(), C::Date(), C::Int(), C::Int(), C::Int(), C::Int(),
           C::Int(), C::Text(1), C::Text(2000)});
    C loc(w.ctx(), w.Table("_PLAT_LOC"),
          {C::Int(), C::Int(), C::Int(), C::Text(15), C::Int(), C::Text(1), C::Int(), C::Text(1), C::Num(), C::Num(),
           C::Num(), C::Num()});
    C rem(w.ctx(), w.Table("_PLAT_REM"),
          {C::Int(), C::Int(), C::Text(100), C::Date(), C::Date(), C::Date(), C::Date(), C::Text(7), C::Text(2),
           C::Text(1), C::Text(5), C::Text(15), C::Date(), C::Text(10), C::Int(), C::Int(), C::Int()});
    int application = 1000;
    for (const Platform& p : d.platforms) {
        const Block& blk = d.blocks[static_cast<std::size_t>(p.block)];
        const AreaDef& a = AreaOf(blk);
        const Lease& lease = d.leases[static_cast<std::size_t>(p.lease)];
        const Company& op = Companies()[static_cast<std::size_t>(p.company)];
        const Field* field = p.field >= 0 ? &d.fields[static_cast<std::size_t>(p.field)] : nullptr;
        const bool removed = Removed(p);
        const int district = lease.district - '0';
        const LatLon centre = p.structures.front().position;
        const double depth = std::round(WaterDepthFeet(centre));
        const bool producing = !removed && field != nullptr;
        const bool manned = p.beds > 0;
        int wells = 0;
        for (const Structure& s : p.structures)
            wells += s.wells;
        mas.Int(p.id).Text(a.code).Text(a.abbr).Int(blk.number).Null().Int(op.code).Int(district).Text(lease.number);
        mas.Text(field ? field->name.substr(0, 8) : "").Date(NotAfterToday(20191231)).Int(std::lround(depth));
        mas.Int(std::lround(CoastDistanceKm(centre) / 1.609344)).Int(wells > 0 && !removed ? 1 : 0);
        mas.Int(removed ? 0 : 1 + static_cast<int>(p.structures.size()) / 2).Int(p.beds).Null();
        const bool oil = field != nullptr && field->hydrocarbon == 'O';
        // ABANDON_FL ALOC_MFLAG ATTEND_8HR CONDN_PFG DRILL_FLAG FIRED_VESS GAS_PFG GAS_FLARE MANN_24HR MAJ_CMPLX
        // LACT_MTR_F INJ_CODE HELIPORT_F WOVER_FLAG WATER_PFG TANK_GFG SULFUR_PFG STANK_FG QTR_TYPE_C EQMT_PFG
        // PROD_FG PSOURCE_TP PGEN_FG OIL_PFG GAS_SMTR_F DIZI_FG COMGL_PFG MPROVER_FG
        const bool flags[] = {removed,   false,  manned,        producing && !oil, false,   producing,   producing,
                              false,     manned, p.structures.size() > 1, producing && oil, false,   manned,
                              false,     producing, producing && oil, false, producing && oil, manned, producing,
                              producing, false,  manned,        producing && oil, producing && !oil, wells > 0,
                              false,     producing && oil};
        for (bool f : flags)
            mas.Text(YesNo(f));
        mas.EndRow();
        for (const Structure& s : p.structures) {
            str.Int(p.id).Int(s.number).Text(s.name).Date(s.installDate).Date(s.removalDate);
            str.Date(NotAfterToday(std::max(s.installDate, s.removalDate))).Int(s.number == 1 ? 3 : 1);
            str.Int(0).Int(s.slots).Int(s.wells).Int(0).Text(YesNo(s.number == 1));
            str.Text(s.number == 1 ? "EIGHT PILE JACKET" : "FOUR PILE JACKET, BRIDGE TO A").EndRow();
            const BlockOffsets o = OffsetsInBlock(blk, s.grid);
            loc.Int(p.id).Int(district).Int(s.number).Text(s.name).Int(static_cast<long long>(o.ns));
            loc.Text(o.nsText[1] == 'N' ? "N" : "S").Int(static_cast<long long>(o.ew)).Text(o.ewText[1] == 'E' ? "E" : "W");
            loc.Num(RoundTo(s.grid.x, 2)).Num(RoundTo(s.grid.y, 2));
            loc.Num(RoundTo(s.position.lon, 8)).Num(RoundTo(s.position.lat, 8)).EndRow();
            if (s.removalDate != 0) {
                rem.Int(p.id).Int(++application).Text(op.name).Date(AddDays(s.removalDate, -300));
                rem.Date(AddDays(s.removalDate, -240)).Date(s.removalDate).Date(NotAfterToday(AddDays(s.removalDate, 60)));
                rem.Text(lease.number).Text(a.abbr).Null().Text(std::to_string(blk.number)).Text(s.name);
                rem.Date(AddDays(s.removalDate, -30)).Text("COMPLETE").Int(district).Int(s.number);
                rem.Int(std::lround(depth)).EndRow();
            }
        }
    }
    return w.Done(mas) && w.Done(str) && w.Done(loc) && w.Done(rem) && w.Commit();
}

bool WritePipelines(Writer& w, const DemoData& d)
{
    std::vector<C::Column> columns = {C::Int(),    C::Num(),    C::Num(),   C::Num(),    C::Num(),   C::Text(2),
                                      C::Text(10), C::Int(),    C::Text(1), C::Text(1),  C::Text(6), C::Text(4),
                                      C::Text(20), C::Text(2),  C::Int(),   C::Text(3),  C::Text(10), C::Text(8),
                                      C::Text(20), C::Text(2),  C::Int(),   C::Text(3),  C::Text(10), C::Text(8),
                                      C::Num(),    C::Date(),   C::Date(),  C::Text(1),  C::Text(1), C::Text(2),
                                      C::Text(4),  C::Int(),    C::Int(),   C::Int(),    C::Int(),   C::Int(),
                                      C::Text(4),  C::Text(4),  C::Date(),  C::Text(3),  C::Text(25), C::Text(1),
                                      C::Text(5),  C::Text(5)};
    C pli(w.ctx(), w.Table("_PLI"), columns);
    C plv(w.ctx(), w.Table("_PLV"), {C::Int(), C::Text(1), C::Text(1), C::Int(), C::Num(), C::Num()});
    C plr(w.ctx(), w.Table("_PLR"), {C::Int(), C::Text(1), C::Text(1), C::Int(), C::Num(), C::Num()});
    for (const Pipeline& p : d.pipelines) {
        const Platform& from = d.platforms[static_cast<std::size_t>(p.from)];
        const Block& fromBlock = d.blocks[static_cast<std::size_t>(from.block)];
        const AreaDef& fromArea = AreaOf(fromBlock);
        const Company& op = Companies()[static_cast<std::size_t>(p.company)];
        const Box box = BoxOf(p.path);
        char row[16];
        std::snprintf(row, sizeof row, "G%05d", 10000 + p.segment);
        pli.Int(p.segment).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text("fe").Text(row);
        pli.Int(op.code).Text("A").Text("R").Text(p.size).Text(p.product);
        pli.Text(std::string(fromArea.abbr) + std::to_string(fromBlock.number) + " " + from.structures.front().name);
        pli.Text(fromArea.abbr).Int(fromBlock.number).Null().Text(d.leases[static_cast<std::size_t>(from.lease)].number);
        pli.Null();
        if (p.to >= 0) {
            const Platform& to = d.platforms[static_cast<std::size_t>(p.to)];
            const Block& toBlock = d.blocks[static_cast<std::size_t>(to.block)];
            const AreaDef& toArea = AreaOf(toBlock);
            pli.Text(std::string(toArea.abbr) + std::to_string(toBlock.number) + " " + to.structures.front().name);
            pli.Text(toArea.abbr).Int(toBlock.number).Null().Text(d.leases[static_cast<std::size_t>(to.lease)].number);
        } else {
            pli.Text("ONSHORE").Null().Null().Null().Null();
        }
        pli.Null().Num(p.lengthFt).Date(p.approvalDate).Date(AddDays(p.approvalDate, 180)).Text("A").Text("Y");
        pli.Null().Text("ROW").Int(20).Int(std::lround(p.minDepthFt)).Int(std::lround(p.maxDepthFt));
        pli.Int(p.to < 0 ? 1440 : 1000).Int(p.to < 0 ? 2160 : 1440).Text(p.to < 0 ? "DOT" : "DOI").Text(p.status);
        pli.Date(NotAfterToday(20191231)).Text("MMS").Text(std::string(op.name).substr(0, 25));
        pli.Text(p.to < 0 ? "T" : "D").Text(fromArea.code);
        if (p.to >= 0)
            pli.Text(AreaOf(d.blocks[static_cast<std::size_t>(d.platforms[static_cast<std::size_t>(p.to)].block)]).code);
        else
            pli.Text(p.shoreCode);
        pli.EndRow();
        for (std::size_t k = 0; k < p.path.size(); ++k) {
            plv.Int(p.segment).Text(k == 0 ? "u" : "d").Text("T").Int(static_cast<int>(k) + 1);
            plv.Num(RoundTo(p.path[k].lon, 8)).Num(RoundTo(p.path[k].lat, 8)).EndRow();
        }
        // Every third segment has remarks at points of its path: its
        // middle and, when it reaches the shore, its landfall.
        if (p.segment % 3 == 0 && p.path.size() >= 2) {
            const LatLon& a = p.path[(p.path.size() - 1) / 2];
            const LatLon& b = p.path[p.path.size() / 2];
            std::vector<LatLon> points = {{(a.lat + b.lat) / 2, (a.lon + b.lon) / 2}};
            if (p.to < 0)
                points.push_back(p.path.back());
            for (std::size_t k = 0; k < points.size(); ++k) {
                plr.Int(p.segment).Text("u").Text("T").Int(static_cast<int>(k) + 1);
                plr.Num(RoundTo(points[k].lon, 8)).Num(RoundTo(points[k].lat, 8)).EndRow();
            }
        }
    }
    return w.Done(pli) && w.Done(plv) && w.Done(plr) && w.Commit();
}

bool WriteCulture(Writer& w, const DemoData& d)
{
    const Culture& c = d.culture;
    return WriteLines(w, c.shoreline, "_SHI", "_SHV", true) && WriteLines(w, c.stateLine, "_MII", "_MIV", false) &&
           WriteLines(w, c.line8g, "_8GI", "_8GV", false) && WriteLines(w, c.fairways, "_FWI", "_FWV", false) &&
           WriteLines(w, c.leaseTerms, "_LTI", "_LTV", false) &&
           WriteLines(w, c.planningAreas, "_PAI", "_PAV", false) && WriteWaterDepth(w, d) && w.Commit();
}

} // namespace demodb
