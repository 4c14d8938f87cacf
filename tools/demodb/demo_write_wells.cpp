// Writing the well and directional-survey families.
#include "demo_write.h"

#include "demo_companies.h"

#include <cmath>
#include <cstdio>
#include <numeric>

namespace demodb {

namespace {

using C = BatchInsert;

constexpr double kLouisianaMeridian = -92.4034; // longitude of the Louisiana Meridian
constexpr double kLouisianaBaseLine = 31.0;     // its base line
constexpr double kMilesPerDegreeLat = 69.05;

const char* const kTexasSurveys[] = {"J. M. HARRIS SURVEY", "W. B. DUGAN SURVEY", "A. C. LEVERETT SURVEY",
                                     "T. J. CALLOWAY SURVEY", "H. P. BRANNON SURVEY"};
const char* const kSurveyContractors[] = {"DSC01", "GSI02", "MWD03", "NAV04"};

std::vector<int> AllWells(const DemoData& d, const std::vector<int>& wells)
{
    if (!wells.empty())
        return wells;
    std::vector<int> all(d.wells.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

const char* LocationType(const Well& w)
{
    return w.onshore == 'L' ? "ONS" : w.onshore == 'T' ? "OST" : "OFF";
}

std::string WellName(const DemoData& d, const Well& w)
{
    if (w.lease >= 0)
        return d.leases[static_cast<std::size_t>(w.lease)].number + " " + w.number;
    return std::string(Companies()[static_cast<std::size_t>(w.company)].shortName) + " " + w.number;
}

// Township, range and section of a Louisiana point under the Louisiana
// Meridian, and the distances from the section lines.
struct Plss
{
    int township = 0, range = 0, section = 0;
    char rangeDir = 'E';
    double ns = 0, ew = 0;
    const char* nsDir = "FNL";
    const char* ewDir = "FWL";
    std::string spot;
};

Plss LouisianaLocation(LatLon p)
{
    constexpr double kPi = 3.14159265358979323846;
    const double south = (kLouisianaBaseLine - p.lat) * kMilesPerDegreeLat;
    const double east = (p.lon - kLouisianaMeridian) * kMilesPerDegreeLat * std::cos(p.lat * kPi / 180.0);
    Plss s;
    s.township = static_cast<int>(south / 6) + 1;
    s.range = static_cast<int>(std::fabs(east) / 6) + 1;
    s.rangeDir = east >= 0 ? 'E' : 'W';
    const double inRange = std::fmod(std::fabs(east), 6.0);
    const double fromWest = east >= 0 ? inRange : 6.0 - inRange;
    const double fromNorth = std::fmod(south, 6.0);
    const int row = std::min(5, static_cast<int>(fromNorth));
    const int column = std::min(5, static_cast<int>(fromWest));
    s.section = row % 2 == 0 ? row * 6 + 6 - column : row * 6 + column + 1;
    const double fx = fromWest - column;
    const double fy = fromNorth - row;
    s.ns = std::round((fy <= 0.5 ? fy : 1 - fy) * 5280);
    s.nsDir = fy <= 0.5 ? "FNL" : "FSL";
    s.ew = std::round((fx <= 0.5 ? fx : 1 - fx) * 5280);
    s.ewDir = fx <= 0.5 ? "FWL" : "FEL";
    const std::string quarter = std::string(fy < 0.5 ? "N" : "S") + (fx < 0.5 ? "W" : "E");
    const double qx = std::fmod(fx * 2, 1.0), qy = std::fmod(fy * 2, 1.0);
    s.spot = std::string(qy < 0.5 ? "N" : "S") + (qx < 0.5 ? "W" : "E") + "/4 " + quarter + "/4";
    return s;
}

bool WriteOnshore(Writer& w, const DemoData& d, const std::vector<int>& list)
{
    C la(w.ctx(), w.Table("_WELL_ONSHORE"),
         {C::Int(),     C::Text(3), C::Text(35), C::Text(1), C::Int(),     C::Text(1), C::Int(),
          C::Int(),     C::Text(2), C::Text(20), C::Text(4), C::Int(),     C::Text(4), C::Int(),
          C::Text(1),   C::Int(),   C::Text(1),  C::Int(),   C::Int(),     C::Text(2), C::Text(20),
          C::Text(4),   C::Int(),   C::Text(4),  C::Int()});
    C tx(w.ctx(), w.Table("_WELL_ONSTEXAS"),
         {C::Int(),   C::Text(2), C::Text(35), C::Text(1), C::Text(1), C::Text(7), C::Text(7), C::Int(),
          C::Text(4), C::Text(1), C::Int(),    C::Text(4), C::Int(),   C::Text(4), C::Int(),   C::Text(7),
          C::Text(7), C::Int(),   C::Text(4),  C::Text(1), C::Int(),   C::Text(4), C::Int(),   C::Text(4),
          C::Int()});
    for (int i : list) {
        const Well& well = d.wells[static_cast<std::size_t>(i)];
        if (well.onshore == 'L') {
            const Plss p = LouisianaLocation(well.surface);
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 0)
                    la.Int(well.refnum).Text("18").Text("LOUISIANA MERIDIAN");
                la.Text("S").Int(p.township).Text(std::string(1, p.rangeDir)).Int(p.range).Int(p.section).Null();
                la.Text(p.spot).Text(p.nsDir).Int(static_cast<long long>(p.ns)).Text(p.ewDir);
                la.Int(static_cast<long long>(p.ew));
            }
            la.EndRow();
        } else if (well.onshore == 'T') {
            const int abstractNumber = 100 + well.refnum % 800;
            const std::string block = std::to_string(1 + well.refnum % 40);
            const std::string section = std::to_string(1 + well.refnum % 64);
            const double ns = std::round(std::fmod(std::fabs(well.surface.lat) * 1e5, 2640.0));
            const double ew = std::round(std::fmod(std::fabs(well.surface.lon) * 1e5, 2640.0));
            tx.Int(well.refnum).Text("03").Text(kTexasSurveys[well.refnum % 5]).Text("B").Text("S");
            for (int pass = 0; pass < 2; ++pass) {
                tx.Text(block).Text(section).Int(abstractNumber).Null().Null().Null();
                tx.Text("FNL").Int(static_cast<long long>(ns)).Text("FEL").Int(static_cast<long long>(ew));
            }
            tx.EndRow();
        }
    }
    return w.Done(la) && w.Done(tx);
}

} // namespace

bool WriteWells(Writer& w, const DemoData& d, const std::vector<int>& wells)
{
    const std::vector<int> list = AllWells(d, wells);
    {
        C b(w.ctx(), w.Table("_WELL_HDR"),
            {C::Int(), C::Text(20), C::Text(8), C::Text(10), C::Int(), C::Int(), C::Num(), C::Text(1), C::Date(),
             C::Date(), C::Date(), C::Date(), C::Date(), C::Text(2), C::Text(15), C::Text(10), C::Text(10),
             C::Text(30), C::Text(15), C::Text(30), C::Text(1)});
        for (int i : list) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            const Rig& rig = Rigs()[static_cast<std::size_t>(well.rig)];
            const Field* field = well.field >= 0 ? &d.fields[static_cast<std::size_t>(well.field)] : nullptr;
            b.Int(well.refnum).Text(well.id).Text(well.type).Text(well.number);
            b.Int(Companies()[static_cast<std::size_t>(well.company)].code).Int(well.mdFt).Num(well.tvdFt).Text("F");
            b.Date(well.statusDate).Date(well.completionDate).Date(well.spudDate).Date(well.entryDate);
            b.Date(well.revisionDate).Null().Text(rig.contractor).Text(well.onshore ? "STATE" : "MMS").Text("DEMO");
            b.Text(WellName(d, well)).Text(rig.name).Text(field ? field->name : "");
            b.Text(field ? std::string(1, field->hydrocarbon) : std::string()).EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_WELL_LOC"),
            {C::Int(), C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(3), C::Text(10)});
        for (int i : list) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            b.Int(well.refnum).Int(1).Num(RoundTo(well.surface.lat, 8)).Num(RoundTo(well.surface.lon, 8));
            b.Num(RoundTo(well.bottom.lat, 8)).Num(RoundTo(well.bottom.lon, 8)).Text(LocationType(well));
            b.Text(well.onshore ? "STATE" : "MMS").EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_WELL_OFFSHORE"),
            {C::Int(),   C::Text(6), C::Int(),     C::Text(3), C::Int(), C::Text(4), C::Int(),   C::Text(4),
             C::Text(6), C::Int(),   C::Text(3),   C::Int(),   C::Text(4), C::Int(), C::Text(4), C::Text(10),
             C::Text(1), C::Text(1), C::Int(),     C::Int(),   C::Text(2), C::Text(1)});
        for (int i : list) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            if (well.block < 0)
                continue;
            const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
            const AreaDef& a = AreaOf(blk);
            const BlockOffsets s = OffsetsInBlock(blk, well.surfaceGrid);
            const BlockOffsets t = OffsetsInBlock(blk, well.bottomGrid);
            b.Int(well.refnum).Text(a.code).Int(blk.number).Null();
            b.Int(static_cast<long long>(s.ns)).Text(s.nsText).Int(static_cast<long long>(s.ew)).Text(s.ewText);
            b.Text(a.code).Int(blk.number).Null();
            b.Int(static_cast<long long>(t.ns)).Text(t.nsText).Int(static_cast<long long>(t.ew)).Text(t.ewText);
            b.Text(d.leases[static_cast<std::size_t>(well.lease)].number).Text("F").Text("F");
            b.Int(std::lround(well.waterDepthFt)).Int(std::lround(well.elevationFt)).Text("KB").Text("F").EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.Table("_WELL_COMM"), {C::Int(), C::Text(80)});
        for (int i : list) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            if (!well.sidetrackOf.empty())
                b.Int(well.refnum).Text("SIDETRACK OF " + well.sidetrackOf).EndRow();
            if (well.platform >= 0) {
                const Platform& p = d.platforms[static_cast<std::size_t>(well.platform)];
                const Block& blk = d.blocks[static_cast<std::size_t>(p.block)];
                b.Int(well.refnum)
                    .Text("DRILLED FROM PLATFORM " + std::string(AreaOf(blk).abbr) + " " + std::to_string(blk.number) +
                          " " + p.structures[static_cast<std::size_t>(well.structure)].name)
                    .EndRow();
            } else if (well.refnum % 3 == 0) {
                b.Int(well.refnum)
                    .Text(std::string("SPUDDED WITH ") + Rigs()[static_cast<std::size_t>(well.rig)].name)
                    .EndRow();
            }
        }
        if (!w.Done(b))
            return false;
    }
    return WriteOnshore(w, d, list) && WriteWellComments(w, d, list) && w.Commit();
}

bool WriteDirectional(Writer& w, const DemoData& d, const std::vector<int>& wells)
{
    std::vector<int> surveys;
    for (int i : AllWells(d, wells)) {
        if (d.wells[static_cast<std::size_t>(i)].survey >= 0)
            surveys.push_back(d.wells[static_cast<std::size_t>(i)].survey);
    }
    // Headers first: the other tables refer to them.
    C hdr(w.ctx(), w.Table("_WDIR_HDR"), {C::Int(), C::Text(20), C::Date(), C::Date(), C::Text(10)});
    for (int si : surveys) {
        const Survey& s = d.surveys[static_cast<std::size_t>(si)];
        const Well& well = d.wells[static_cast<std::size_t>(s.well)];
        hdr.Int(s.refnum).Text(well.id).Date(s.date).Date(well.revisionDate).Text("MMS").EndRow();
    }
    if (!w.Done(hdr))
        return false;
    C run(w.ctx(), w.Table("_WDIR_SRUN"),
          {C::Int(), C::Int(), C::Int(), C::Date(), C::Text(1), C::Num(), C::Text(1), C::Text(1), C::Text(3),
           C::Text(2), C::Text(1), C::Text(4), C::Text(5), C::Text(1), C::Text(1), C::Text(4), C::Int(),
           C::Text(1)});
    C sum(w.ctx(), w.Table("_WDIR_SSUM"),
          {C::Int(), C::Int(), C::Int(), C::Text(1), C::Text(1), C::Text(1), C::Num(), C::Text(1), C::Text(1),
           C::Num(), C::Text(3), C::Int()});
    C ties(w.ctx(), w.Table("_WDIR_TIES"),
           {C::Int(), C::Text(4), C::Int(), C::Num(), C::Num(), C::Text(1), C::Num(), C::Text(1)});
    C surv(w.ctx(), w.Table("_WDIR_SURV"),
           {C::Int(), C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num()});
    C comm(w.ctx(), w.Table("_WDIR_COMM"), {C::Int(), C::Text(1024)});
    for (int si : surveys) {
        const Survey& s = d.surveys[static_cast<std::size_t>(si)];
        const Well& well = d.wells[static_cast<std::size_t>(s.well)];
        const Station& last = s.stations.back();
        const int kb = static_cast<int>(std::lround(well.elevationFt));
        run.Int(s.refnum).Int(0).Int(last.md).Date(s.date).Text("N").Num(0).Text("N").Text("G").Text(s.equipment);
        run.Text("MC").Text("C").Text("1.0").Text(kSurveyContractors[s.refnum % 4]).Text("N").Text("N").Null();
        run.Int(kb).Text("Y").EndRow();
        sum.Int(s.refnum).Int(0).Int(last.md).Text("G").Text("G").Text("N").Num(0).Null().Text("L");
        sum.Num(RoundTo(std::min(9999.99, last.md * 0.005), 2)).Text("OK");
        sum.Int(Companies()[static_cast<std::size_t>(well.company)].code).EndRow();
        ties.Int(s.refnum).Text("SURF").Int(0).Num(0).Num(0).Text("N").Num(0).Text("E").EndRow();
        ties.Int(s.refnum).Text("BHL").Int(last.md).Num(last.tvd).Num(std::fabs(last.north));
        ties.Text(last.north >= 0 ? "N" : "S").Num(std::fabs(last.east)).Text(last.east >= 0 ? "E" : "W").EndRow();
        for (const Station& st : s.stations) {
            surv.Int(s.refnum).Int(st.md).Num(st.tvd).Num(st.inclination).Num(st.azimuth);
            surv.Num(st.east).Num(st.north).Num(st.azimuth).EndRow();
        }
        char text[128];
        std::snprintf(text, sizeof text, "GRID NORTH, MINIMUM CURVATURE, DEPTHS FROM KB (%d FT), %s SURVEY", kb,
                      s.equipment);
        comm.Int(s.refnum).Text(text).EndRow();
    }
    return w.Done(run) && w.Done(sum) && w.Done(ties) && w.Done(surv) && w.Done(comm) && w.Commit();
}

} // namespace demodb
