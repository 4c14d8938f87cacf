// Writing what is known below the surface of the wells: formation tops,
// velocity (checkshot) surveys, logs, scout histories, completions with
// their monthly production, and the permits to drill.  Each well's values
// come from a generator seeded by its refnum, so a well has the same tops,
// logs and histories in every dataset that holds it.
#include "demo_write.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>

namespace demodb
{

namespace
{

using C = BatchInsert;

// Markers of the Gulf's Tertiary section: name, type and ecozone, from the
// shallowest down.
struct Marker {
    const char* name;
    const char* type;
    const char* ecozone;
};
const Marker kMarkers[] = {
    {"PLEISTOCENE BASE", "GEO", "IN"},   {"ANGULOGERINA B", "PAL", "IN"},
    {"BULIMINA 8", "PAL", "ON"},         {"BIG A", "PAL", "ON"},
    {"CRISTELLARIA K", "PAL", "UB"},     {"TEXTULARIA W", "PAL", "UB"},
    {"ROBULUS 43", "PAL", "MB"},         {"CIBICIDES OPIMA", "PAL", "MB"},
    {"BIGENERINA HUMBLEI", "PAL", "LB"}, {"DISCORBIS 12", "PAL", "LB"},
};
constexpr int kMarkerCount = static_cast<int>(std::size(kMarkers));

// Interval velocity v(z) = v0 + k z in ft/s of the demo's sediments, and the
// one-way time to a depth in seconds.
constexpr double kV0 = 5000.0;
constexpr double kK = 0.6;
double OneWaySeconds(double depthFt)
{
    return std::log1p(kK * std::max(0.0, depthFt) / kV0) / kK;
}

std::vector<int> AllOf(const DemoData& d, const std::vector<int>& wells)
{
    if (!wells.empty())
        return wells;
    std::vector<int> all(d.wells.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// The point of the well's path at a measured depth, interpolated between the
// stations of its survey (straight holes: the same depth, no offset; below
// the last station the hole goes straight down).
Station PathAt(const DemoData& d, const Well& w, double md)
{
    Station p;
    p.tvd = md;
    if (w.survey < 0)
        return p;
    const std::vector<Station>& st = d.surveys[static_cast<std::size_t>(w.survey)].stations;
    for (std::size_t k = 1; k < st.size(); ++k) {
        if (md <= st[k].md) {
            const double t = (md - st[k - 1].md) / std::max(1, st[k].md - st[k - 1].md);
            p.tvd = st[k - 1].tvd + t * (st[k].tvd - st[k - 1].tvd);
            p.east = st[k - 1].east + t * (st[k].east - st[k - 1].east);
            p.north = st[k - 1].north + t * (st[k].north - st[k - 1].north);
            return p;
        }
    }
    p.tvd = st.back().tvd + (md - st.back().md);
    p.east = st.back().east;
    p.north = st.back().north;
    return p;
}

double TvdAt(const DemoData& d, const Well& w, double md)
{
    return PathAt(d, w, md).tvd;
}

// "N" of FNL: the line a block offset is measured from.
std::string Dir(const char* text)
{
    return std::string(1, text[1]);
}

const char* YesNo(bool b)
{
    return b ? "Y" : "N";
}

bool Producer(const Well& w)
{
    return w.field >= 0 && (w.type == "OIL" || w.type == "GAS" || w.type == "SI" || w.type == "TA");
}

// Tops: the markers a well of this depth reaches, with their depths.
struct Top {
    int marker = 0;
    double md = 0;
};
std::vector<Top> TopsOf(const Well& w)
{
    std::vector<Top> tops;
    if (w.mdFt < 3000)
        return tops;
    Random r(static_cast<std::uint64_t>(w.refnum) * 104729u + 17u);
    const int count = std::min(kMarkerCount, 3 + static_cast<int>(w.mdFt / 4000));
    const int first = r.Int(0, kMarkerCount - count);
    for (int k = 0; k < count; ++k) {
        const double fraction = (k + 1 + r.Range(-0.3, 0.3)) / (count + 1);
        tops.push_back({first + k, std::round(w.mdFt * fraction)});
    }
    return tops;
}

bool WriteTopsOf(Writer& w, const DemoData& d, const std::vector<int>& list)
{
    C cntl(w.ctx(), w.Table("_wtop_cntl"),
           {C::Int(), C::Text(20), C::Text(9), C::Date(), C::Date(), C::Text(10), C::Text(1), C::Text(1)});
    C data(w.ctx(), w.Table("_wtop_data"),
           {C::Int(), C::Text(75), C::Int(),   C::Text(5),  C::Text(6),  C::Num(),    C::Num(),
            C::Num(), C::Num(),    C::Num(),   C::Num(),    C::Num(),    C::Num(),    C::Num(),
            C::Num(), C::Num(),    C::Text(5), C::Text(10), C::Text(20), C::Text(10), C::Text(100)});
    C pay(w.ctx(), w.Table("_wtop_pay"),
          {C::Int(), C::Text(75), C::Text(4), C::Num(), C::Text(4), C::Num(), C::Num(), C::Text(4), C::Num(), C::Num(),
           C::Text(4), C::Num(), C::Text(4)});
    C calc(w.ctx(), w.Table("_wtop_calcval"),
           {C::Int(), C::Text(75), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(),
            C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num()});
    // The control rows go first: the others refer to them.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : list) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            const std::vector<Top> tops = TopsOf(well);
            if (tops.empty() || well.refnum % 5 == 0)
                continue;
            if (pass == 0) {
                char file[16];
                std::snprintf(file, sizeof file, "T%08d", well.refnum);
                cntl.Int(well.refnum)
                    .Text(well.id)
                    .Text(file)
                    .Date(well.entryDate)
                    .Date(well.revisionDate)
                    .Text("DEMO");
                cntl.Text("F").Text("A").EndRow();
                continue;
            }
            const Company& op = Companies()[static_cast<std::size_t>(well.company)];
            for (std::size_t k = 0; k < tops.size(); ++k) {
                const Marker& m = kMarkers[tops[k].marker];
                const double md = tops[k].md;
                const double baseMd = k + 1 < tops.size() ? tops[k + 1].md - 10 : std::min<double>(well.mdFt, md + 250);
                const double tvd = std::round(TvdAt(d, well, md));
                const double baseTvd = std::round(TvdAt(d, well, baseMd));
                data.Int(well.refnum).Text(m.name).Int(100 + tops[k].marker).Text(m.type).Text(m.ecozone);
                data.Num(md).Num(tvd).Num(std::round(2000 * OneWaySeconds(tvd)));
                data.Num(baseMd).Num(baseTvd).Num(std::round(2000 * OneWaySeconds(baseTvd)));
                data.Num(std::round((baseTvd - tvd) * 0.3)).Null().Num(1.0).Null().Null();
                data.Text(k % 3 == 0 ? "GOOD" : "FAIR").Text("PALEO").Text(std::string(op.dbName).substr(0, 20));
                data.Text("DEMO").Null().EndRow();
                const Station at = PathAt(d, well, md);
                calc.Int(well.refnum).Text(m.name).Num(tvd - well.elevationFt).Num(RoundTo(at.north, 2));
                calc.Num(RoundTo(at.east, 2)).Num(RoundTo(std::hypot(at.east, at.north), 2));
                calc.Num(baseTvd - well.elevationFt).Num(std::round((baseTvd - tvd) * 0.3)).Num(baseTvd - tvd);
                calc.Num(30).Null().Null().Null().Null().Null().Null().EndRow();
            }
            if (Producer(well)) {
                const Marker& m = kMarkers[tops.back().marker];
                const double md = tops.back().md;
                const bool gas = well.type == "GAS";
                pay.Int(well.refnum).Text(m.name).Text("PROD");
                if (gas)
                    pay.Num(md + 20).Text("GWC").Num(60).Null().Null().Null().Null().Null().Num(md + 90).Text("GWC");
                else
                    pay.Null()
                        .Null()
                        .Null()
                        .Num(md + 15)
                        .Text("OWC")
                        .Num(45)
                        .Num(md + 70)
                        .Text("OWC")
                        .Num(md + 95)
                        .Text("OWC");
                pay.EndRow();
            }
        }
        if (pass == 0 && !w.Done(cntl))
            return false;
    }
    return w.Done(data) && w.Done(pay) && w.Done(calc);
}

} // namespace

bool WriteTops(Writer& w, const DemoData& d, const std::vector<int>& wells)
{
    return WriteTopsOf(w, d, AllOf(d, wells)) && w.Commit();
}

bool WriteVelocity(Writer& w, const DemoData& d, const std::vector<int>& wells)
{
    C cntl(w.ctx(), w.Table("_wvel_cntl"),
           {C::Int(),    C::Text(20), C::Text(1), C::Text(9), C::Num(),   C::Num(),   C::Num(),
            C::Text(31), C::Int(),    C::Int(),   C::Text(6), C::Text(6), C::Text(3), C::Num(),
            C::Num(),    C::Num(),    C::Text(1), C::Date(),  C::Date(),  C::Text(10)});
    C data(w.ctx(), w.Table("_wvel_data"), {C::Int(), C::Int(), C::Num(), C::Num(), C::Num()});
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : AllOf(d, wells)) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            if (well.refnum % 10 != 3 || well.mdFt < 5000)
                continue;
            const double tvd = std::round(well.tvdFt);
            const int points = 8 + static_cast<int>(tvd / 2000);
            if (pass == 1) {
                for (int k = 1; k <= points; ++k) {
                    const double z = std::round(tvd * k / points);
                    const double t = OneWaySeconds(z);
                    data.Int(well.refnum).Int(k).Num(std::round(2000 * t * 10) / 10).Num(z);
                    data.Num(std::round(z / t)).EndRow();
                }
                continue;
            }
            char file[16];
            std::snprintf(file, sizeof file, "V%08d", well.refnum);
            const Company& shooter = Companies()[static_cast<std::size_t>((well.refnum / 10) % Companies().size())];
            const int year = Year(well.completionDate != 0 ? well.completionDate : well.spudDate);
            cntl.Int(well.refnum).Text(well.id).Text("A").Text(file).Num(std::round(well.elevationFt)).Num(kV0);
            cntl.Num(2).Text(shooter.dbName).Int(shooter.code).Int(year).Text("CHKSHT").Text("AVG").Text("TVD");
            cntl.Num(std::round(2000 * OneWaySeconds(tvd))).Num(tvd).Num(std::round(well.waterDepthFt)).Text("F");
            cntl.Date(well.entryDate).Date(well.revisionDate).Text("DEMO").EndRow();
        }
        if (pass == 0 && !w.Done(cntl))
            return false;
    }
    return w.Done(data) && w.Commit();
}

bool WriteLogs(Writer& w, const DemoData& d, const std::vector<int>& wells)
{
    struct Curve {
        const char* name;
        const char* unit;
        const char* api;
        const char* description;
    };
    static const Curve kCurves[] = {
        {"GR", "GAPI", "07 310 01 00", "GAMMA RAY"},         {"SP", "MV", "07 010 01 00", "SPONTANEOUS POTENTIAL"},
        {"ILD", "OHMM", "07 120 46 00", "DEEP INDUCTION"},   {"DT", "US/F", "07 520 80 00", "SONIC TRANSIT TIME"},
        {"NPHI", "V/V", "07 890 00 00", "NEUTRON POROSITY"}, {"RHOB", "G/C3", "07 350 02 00", "BULK DENSITY"},
    };
    C cntl(w.ctx(), w.Table("_wlog_cntl"),
           {C::Int(), C::Text(20), C::Num(), C::Num(), C::Num(), C::Int(), C::Num(), C::Text(100)});
    C info(w.ctx(), w.Table("_wlog_info"),
           {C::Int(), C::Text(1), C::Int(), C::Int(), C::Text(4), C::Text(4), C::Text(50), C::Text(50)});
    C curve(w.ctx(), w.Table("_wlog_curve"),
            {C::Int(), C::Text(4), C::Text(4), C::Text(12), C::Int(), C::Num(), C::Num(), C::Int(), C::Text(50)});
    C comm(w.ctx(), w.Table("_wlog_comm"), {C::Int(), C::Text(80)});
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : AllOf(d, wells)) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            if (well.refnum % 4 != 1 || well.mdFt < 3000)
                continue;
            Random r(static_cast<std::uint64_t>(well.refnum) * 7907u + 3u);
            const double start = 100.0 * r.Int(5, 30);
            const double end = well.mdFt;
            const double step = 0.5;
            const int points = static_cast<int>((end - start) / step) + 1;
            const Company& op = Companies()[static_cast<std::size_t>(well.company)];
            if (pass == 0) {
                cntl.Int(well.refnum).Text(well.id).Num(start).Num(end).Num(step).Int(points).Num(-999.25);
                cntl.Text(well.id + ".las").EndRow();
                continue;
            }
            const std::pair<const char*, std::string> lines[] = {{"VERS", "2.0"},
                                                                 {"STRT", std::to_string(static_cast<int>(start))},
                                                                 {"STOP", std::to_string(well.mdFt)},
                                                                 {"COMP", op.dbName},
                                                                 {"API", well.id}};
            int rec = 0;
            for (const auto& [mnemonic, value] : lines) {
                const bool version = rec == 0;
                ++rec;
                info.Int(well.refnum).Text(version ? "V" : "W").Int(version ? 1 : 2).Int(rec).Text(mnemonic);
                info.Text(rec == 2 || rec == 3 ? "F" : "").Text(value).Null().EndRow();
            }
            const int curves = r.Int(3, static_cast<int>(std::size(kCurves)));
            for (int k = 0; k < curves; ++k) {
                const Curve& c = kCurves[k];
                const double from = start + (k == 0 ? 0 : 100.0 * r.Int(0, 10));
                curve.Int(well.refnum).Text(c.name).Text(c.unit).Text(c.api).Int(k + 1).Num(from).Num(end);
                curve.Int(static_cast<int>((end - from) / step) + 1).Text(c.description).EndRow();
            }
            comm.Int(well.refnum).Text("DEMO LOG FILE, DEPTHS MEASURED FROM KB").EndRow();
        }
        if (pass == 0 && !w.Done(cntl))
            return false;
    }
    return w.Done(info) && w.Done(curve) && w.Done(comm) && w.Commit();
}

std::vector<int> OosaDatasetWells(const DemoData& d)
{
    std::vector<int> wells;
    for (std::size_t i = 0; i < d.wells.size(); i += 5) {
        if (d.wells[i].block >= 0 && d.wells[i].type != "DRL")
            wells.push_back(static_cast<int>(i));
    }
    return wells;
}

std::vector<int> ScoutDatasetWells(const DemoData& d)
{
    std::vector<int> wells;
    for (std::size_t i = 0; i < d.wells.size(); ++i) {
        const Well& w = d.wells[i];
        if (w.onshore != 0 || i % 7 == 0 || w.type == "DRL" || Year(w.spudDate) >= 2015)
            wells.push_back(static_cast<int>(i));
    }
    return wells;
}

namespace
{

// The completion remark of a completed well and the completion row that the
// parsing library makes of it (rec_seq 3 of the remarks).
void WriteCompletion(C& cascomp, C& dizi, const Well& well, bool oosa)
{
    if (well.completionDate == 0)
        return;
    Random r(static_cast<std::uint64_t>(well.refnum) * 7919u + 5u);
    const int date = well.completionDate;
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date / 100 % 100, date % 100, date / 10000);
    const bool producing = well.type == "OIL" || well.type == "GAS";
    const char* status = well.type == "D&A" ? "D&A" : well.type == "P&A" ? "P&A" : well.type == "TA" ? "T&A" : "";
    std::string remark;
    dizi.Int(well.refnum).Text(status).Date(date).Null().Null();
    if (producing) {
        const int top = well.mdFt * 9 / 10 / 10 * 10;
        const int base = top + 10 * r.Int(2, 8);
        const bool gas = well.type == "GAS";
        const int rate = gas ? 100 * r.Int(5, 40) : 50 * r.Int(2, 30);
        const int ftp = 100 * r.Int(5, 30);
        remark = "DIZI " + std::string(dateText) + " PERFS " + std::to_string(top) + "-" + std::to_string(base) +
                 " IP " + std::to_string(rate) + (gas ? " MCF" : " BOPD") + " 20/64 CK FTP " + std::to_string(ftp);
        dizi.Num(top).Num(base).Null();
        if (gas)
            dizi.Num(rate).Null().Null();
        else
            dizi.Null().Null().Num(rate);
        dizi.Null().Null().Null().Null().Num(ftp).Null().Null().Null().Null().Null().Num(0.3125);
    } else {
        remark = (*status != '\0' ? std::string(status) : "DIZI") + " " + dateText;
        dizi.Null().Null().Null().Null().Null().Null().Null().Null().Null().Null().Null().Null().Null().Null().Null();
        dizi.Null().Null();
    }
    dizi.Null().Null().EndRow();
    cascomp.Int(well.refnum).Int(3).Text("07").Text(oosa ? "COMPLETION REPORT: " + remark : remark).EndRow();
}

} // namespace

bool WriteScout(Writer& w, const DemoData& d, const std::vector<int>& wells, bool oosa)
{
    static const char* const kActivities[] = {"MIRU", "DRILLING", "DRILLING", "LOGGING", "CASING", "DRILLING", "TD"};
    C hdr(w.ctx(), w.Table("_weh_hdr"),
          {C::Int(), C::Text(20), C::Int(), C::Text(50), C::Text(25), C::Text(10), C::Date(),  C::Date(),
           C::Num(), C::Num(),    C::Num(), C::Num(),    C::Num(),    C::Num(),    C::Num(),   C::Num(),
           C::Num(), C::Num(),    C::Num(), C::Num(),    C::Text(1),  C::Text(1),  C::Text(1), C::Text(1)});
    C spot(w.ctx(), w.Table("_weh_spbhloc"),
           {C::Int(), C::Int(), C::Text(2), C::Num(), C::Text(1), C::Num(), C::Text(1), C::Text(5), C::Int(),
            C::Text(3), C::Text(126)});
    C actual(
        w.ctx(), w.Table("_weh_abhloc"),
        {C::Int(), C::Int(), C::Num(), C::Num(), C::Num(), C::Text(1), C::Num(), C::Text(1), C::Text(122), C::Text(4)});
    C cascomp(w.ctx(), w.Table("_weh_cascomp"), {C::Int(), C::Int(), C::Text(2), C::Text(126)});
    C caseInfo(w.ctx(), w.Table("_weh_case_info"),
               {C::Int(), C::Text(20), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(255)});
    C dizi(w.ctx(), w.Table("_weh_dizi_info"),
           {C::Int(), C::Text(9), C::Date(), C::Text(9), C::Text(29), C::Num(), C::Num(), C::Text(9), C::Num(),
            C::Text(9), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num(),
            C::Num(), C::Num(), C::Num(), C::Text(9), C::Text(255)});
    C drlg(w.ctx(), w.Table("_weh_drlg"),
           {C::Int(), C::Int(), C::Date(), C::Text(10), C::Num(), C::Text(4), C::Num(), C::Text(120)});
    C maint(w.ctx(), w.Table("_weh_maint"),
            {C::Int(), C::Date(), C::Date(), C::Text(39), C::Date(), C::Text(39), C::Int(), C::Text(20)});
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : wells) {
            const Well& well = d.wells[static_cast<std::size_t>(i)];
            if (well.block < 0)
                continue;
            Random r(static_cast<std::uint64_t>(well.refnum) * 6151u + (oosa ? 97u : 11u));
            const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
            const AreaDef& a = AreaOf(blk);
            const bool drilling = well.type == "DRL";
            const double propMd = std::round(well.mdFt * (drilling ? r.Range(1.1, 1.4) : r.Range(0.95, 1.1)) / 10) * 10;
            const double propTvd = std::round(propMd * well.tvdFt / std::max(1, well.mdFt) / 10) * 10;
            const int tdDate = drilling ? 0 : AddDays(well.spudDate, r.Int(15, 120));
            if (pass == 0) {
                char permit[16];
                std::snprintf(permit, sizeof permit, "P%06d", well.refnum);
                hdr.Int(well.refnum)
                    .Text(well.id)
                    .Int(well.refnum)
                    .Text(std::string(a.abbr) + std::to_string(blk.number) + " " + well.number);
                hdr.Text(well.field >= 0 ? d.fields[static_cast<std::size_t>(well.field)].nickname.substr(0, 25)
                                         : "WILDCAT");
                hdr.Text(permit).Date(NotAfterToday(tdDate)).Null().Num(propTvd).Num(well.mdFt);
                for (int k = 0; k < 6; ++k)
                    hdr.Null();
                hdr.Null()
                    .Num(propMd)
                    .Num(well.mdFt)
                    .Num(well.mdFt)
                    .Text(YesNo(false))
                    .Text(YesNo(a.kind == AreaKind::Protraction));
                hdr.Text(YesNo(well.field < 0)).Text(YesNo(well.type == "P&A")).EndRow();
                continue;
            }

            // The proposed surface (card 02) and bottom-hole (card 04) locations.
            const BlockOffsets s = OffsetsInBlock(blk, well.surfaceGrid);
            spot.Int(well.refnum).Int(1).Text("02").Num(s.ns).Text(Dir(s.nsText)).Num(s.ew).Text(Dir(s.ewText));
            spot.Text(a.code).Int(blk.number).Null().Text(oosa ? "PROPOSED SURFACE LOCATION" : "SURFACE LOCATION");
            spot.EndRow();
            const BlockOffsets b = OffsetsInBlock(blk, well.bottomGrid);
            spot.Int(well.refnum).Int(2).Text("04").Num(b.ns).Text(Dir(b.nsText)).Num(b.ew).Text(Dir(b.ewText));
            spot.Text(a.code).Int(blk.number).Null().Text("PROPOSED BOTTOM HOLE LOCATION").EndRow();
            actual.Int(well.refnum).Int(1).Num(well.mdFt).Num(std::round(well.tvdFt)).Num(b.ns).Text(Dir(b.nsText));
            actual.Num(b.ew).Text(Dir(b.ewText)).Text(oosa ? "ACTUAL BOTTOM HOLE LOCATION AT TD" : "BOTTOM HOLE AT TD");
            actual.Text("OH").EndRow();
            const int surfaceCasing = well.mdFt / 4 / 10 * 10;
            cascomp.Int(well.refnum).Int(1).Text("06").Text("20 IN CONDUCTOR AT 600 FT").EndRow();
            cascomp.Int(well.refnum)
                .Int(2)
                .Text("06")
                .Text("13 3/8 IN SURFACE CASING AT " + std::to_string(surfaceCasing) + " FT")
                .EndRow();
            // The casing strings of the two remarks, as parsed.
            caseInfo.Int(well.refnum).Text("CASING").Num(20).Null().Num(600).Null().Null().Null().Null().EndRow();
            caseInfo.Int(well.refnum).Text("CASING").Num(13.375).Null().Num(surfaceCasing).Null().Null().Null();
            caseInfo.Null().EndRow();
            WriteCompletion(cascomp, dizi, well, oosa);

            const int reports = r.Int(3, 7);
            for (int k = 1; k <= reports; ++k) {
                const int date = NotAfterToday(AddDays(well.spudDate, k * r.Int(5, 14)));
                const double depth = std::round(well.mdFt * k / reports / 10) * 10;
                drlg.Int(well.refnum).Int(k).Date(date).Text(kActivities[std::min(k, 6)]).Num(depth).Text("OH");
                drlg.Num(90 + r.Int(0, 7) * 10)
                    .Text("DRILLED TO " + std::to_string(static_cast<int>(depth)) + " FT")
                    .EndRow();
            }
            const std::string prospect = std::string(a.abbr) + std::to_string(blk.number) + " PROSPECT";
            maint.Int(well.refnum).Date(NotAfterToday(AddDays(well.spudDate, 90))).Date(well.revisionDate);
            maint.Text(well.id).Null().Text(well.id).Int(well.refnum % 500).Text(prospect.substr(0, 20)).EndRow();
        }
        if (pass == 0 && !w.Done(hdr))
            return false;
    }
    return w.Done(spot) && w.Done(actual) && w.Done(cascomp) && w.Done(caseInfo) && w.Done(dizi) && w.Done(drlg) &&
           w.Done(maint) && w.Commit();
}

namespace
{

// One production test of a completion: rates per day, volumes of the test.
struct ProductionTest {
    int date = 0;
    int hours = 24;
    double oilRate = 0, gasRate = 0, waterRate = 0; // bbl, Mcf, bbl per day
    double choke = 0;                               // 64ths of an inch
    double tubing = 0, casing = 0, shutIn = 0;      // psi
    double api = 0, gasGravity = 0, bsw = 0;
    const char* method = "FL";
};

double Volume(double rate, int hours)
{
    return std::round(rate * hours / 24.0);
}

// The gas-oil ratio in scf per barrel; -1 without oil.
double GasOilRatio(const ProductionTest& t)
{
    return t.oilRate > 0 ? std::round(t.gasRate * 1000.0 / t.oilRate) : -1;
}

// The tests of a completion: the initial potential test, then one or two
// periodic tests a year apart on the decline of its production.
std::vector<ProductionTest> TestsOf(const Well& well, bool gas, double peakPerMonth, double decline, int firstMonth)
{
    Random r(static_cast<std::uint64_t>(well.refnum) * 5099u + 17u);
    std::vector<ProductionTest> tests;
    const int count = 1 + r.Int(0, 2);
    const double gor = r.Range(500, 1500);
    const double api = RoundTo(gas ? r.Range(45, 58) : r.Range(24, 38), 1);
    for (int k = 0; k < count; ++k) {
        ProductionTest t;
        t.date = NotAfterToday(AddDays(firstMonth * 100 + 1, 365L * k - r.Int(3, 20)));
        if (k > 0 && t.date <= tests.back().date)
            break;
        const double rate = peakPerMonth / 30.0 * std::exp(-decline * 12 * k);
        t.hours = k == 0 ? 24 : 12;
        t.oilRate = std::round(gas ? rate * 0.02 : rate);
        t.gasRate = std::round(gas ? rate : rate * gor / 1000.0);
        t.bsw = RoundTo(std::min(60.0, (k == 0 ? 0.5 : 8.0 * k) + r.Range(0, 2)), 1);
        t.waterRate = std::round(t.oilRate * t.bsw / (100 - t.bsw));
        t.choke = 8 * r.Int(2, 6);
        t.tubing = 100 * r.Int(gas ? 20 : 5, gas ? 60 : 25);
        t.casing = 100 * r.Int(1, 12);
        t.shutIn = t.tubing + 100 * r.Int(2, 8);
        t.api = api;
        t.gasGravity = RoundTo(r.Range(0.58, 0.7), 3);
        t.method = k > 0 && !gas && r.Chance(0.5) ? "GL" : "FL";
        tests.push_back(t);
    }
    return tests;
}

struct LeaseWells {
    const Well* first = nullptr;
    const Well* last = nullptr;
    int total = 0, exploratory = 0, drilled = 0, completed = 0, drilling = 0, plugged = 0, other = 0;
    int oil = 0, gas = 0, oilShutIn = 0, gasShutIn = 0;
};

// Well counts of every lease with wells, as the lease statistics give them.
std::map<int, LeaseWells> CountLeaseWells(const DemoData& d)
{
    std::map<int, LeaseWells> leases;
    for (const Well& well : d.wells) {
        if (well.lease < 0)
            continue;
        const Lease& lease = d.leases[static_cast<std::size_t>(well.lease)];
        LeaseWells& c = leases[well.lease];
        if (!c.first || well.spudDate < c.first->spudDate)
            c.first = &well;
        if (!c.last || well.spudDate >= c.last->spudDate)
            c.last = &well;
        ++c.total;
        c.exploratory += lease.firstProduction == 0 || well.spudDate < lease.firstProduction;
        const bool drilling = well.type == "DRL";
        c.drilling += drilling;
        c.drilled += !drilling;
        c.completed += well.completionDate != 0;
        c.plugged += well.type == "P&A";
        c.other += well.type == "D&A" || well.type == "TA";
        const bool gasField = well.field >= 0 && d.fields[static_cast<std::size_t>(well.field)].hydrocarbon == 'G';
        c.oil += well.type == "OIL";
        c.gas += well.type == "GAS";
        c.oilShutIn += well.type == "SI" && !gasField;
        c.gasShutIn += well.type == "SI" && gasField;
    }
    return leases;
}

} // namespace

bool WriteProduction(Writer& w, const DemoData& d)
{
    std::vector<std::string> names = {"WELL_ID",
                                      "COMPANY_NAME", "MAILING_ADDRESS_1", "MAILING_ADDRESS_2", "SURF_NS_DISTANCE",
                                      "SURF_NS_CODE", "SURF_EW_DISTANCE", "SURF_EW_CODE", "SURF_AREA", "SURF_BLOCK",
                                      "BOTT_NS_DISTANCE", "BOTT_NS_CODE", "BOTT_EW_DISTANCE", "BOTT_EW_CODE",
                                      "BOTT_AREA", "BOTT_BLOCK", "BOTT_LEASE_NUMBER", "DIZI_NAME", "BOTT_FIELD_CODE",
                                      "WELL_TYPE", "STATUS_CODE", "PROD_INT_CODE", "SPUD_DATE", "TD_DATE",
                                      "DIZI_DATE", "KB_ELEVATION", "WATER_DEPTH", "MDEPTH", "TVD", "MER_RES_NAME",
                                      "TOP_MD", "TOP_TVD", "TOP_OF_PERF", "BOT_OF_PERF", "PROD_METHOD_CODE",
                                      "WELL_TEST_DATE", "WELL_TEST_TIME", "CHOKE_SIZE", "OIL_VOLUME", "GAS_VOLUME",
                                      "GAS_OIL_RATIO", "FLOW_TUBING_PRESSURE", "CASING_PRESSURE", "OIL_24HR_RATE",
                                      "GAS_24HR_RATE", "WATER_24HR_RATE", "API_GRAVITY", "DISPOSITION_CODE",
                                      "FIRST_PROD_DATE", "LAST_PROD_DATE", "DAYS_PROD",
                                      "TOTAL_OIL_PROD", "TOTAL_GAS_PROD", "TOTAL_WATER_PROD", "WAT_VOLUME",
                                      "NEXT_DIZI_DATE"};
    C dizi(w.ctx(), w.Table("_WELL_DIZI"),
           {C::Text(20), C::Text(30), C::Text(25), C::Text(25), C::Num(),   C::Text(1),  C::Num(),   C::Text(1),
            C::Text(5),  C::Int(),    C::Num(),    C::Text(1),  C::Num(),   C::Text(1),  C::Text(5), C::Int(),
            C::Text(10), C::Text(6),  C::Text(8),  C::Text(1),  C::Text(4), C::Text(16), C::Date(),  C::Date(),
            C::Date(),   C::Num(),    C::Num(),    C::Num(),    C::Num(),   C::Text(12), C::Num(),   C::Num(),
            C::Num(),    C::Num(),    C::Text(2),  C::Date(),   C::Num(),   C::Num(),    C::Num(),   C::Num(),
            C::Num(),    C::Num(),    C::Num(),    C::Num(),    C::Num(),   C::Num(),    C::Num(),   C::Text(4),
            C::Int(),    C::Int(),    C::Int(),    C::Num(),    C::Num(),   C::Num(),    C::Num(),   C::Date()},
           names);
    C phdr(w.ctx(), w.Table("_WPRO_HDR"),
           {C::Int(), C::Text(10), C::Text(20), C::Text(6), C::Text(2), C::Text(3), C::Int(), C::Text(8), C::Int()});
    C pdat(w.ctx(), w.Table("_WPRO_DAT"),
           {C::Int(), C::Text(6), C::Int(), C::Int(), C::Text(3), C::Num(), C::Num(), C::Num(), C::Text(3), C::Num(),
            C::Text(3)});
    C test(w.ctx(), w.Table("_WELL_TEST"),
           {C::Text(8), C::Int(),  C::Text(20), C::Text(3), C::Text(10), C::Text(6), C::Date(), C::Text(3),
            C::Text(2), C::Num(),  C::Num(),    C::Num(),   C::Num(),    C::Num(),   C::Num(),  C::Num(),
            C::Num(),   C::Num(),  C::Num(),    C::Num(),   C::Text(4),  C::Num(),   C::Num(),  C::Num(),
            C::Num(),   C::Text(1)});
    C bhp(w.ctx(), w.Table("_WELL_BHP"),
          {C::Text(20), C::Text(10), C::Text(10), C::Text(60), C::Text(30), C::Date(), C::Num(), C::Num(), C::Num(),
           C::Num(), C::Num(), C::Num(), C::Text(255)});
    // The leases' monthly production, summed over their wells: oil, condensate,
    // gas-well gas, casinghead gas, water.
    std::map<std::pair<std::string, int>, std::array<double, 5>> leaseMonths;
    int header = 0;
    for (const Well& well : d.wells) {
        if (!Producer(well) || well.block < 0 || well.completionDate == 0)
            continue;
        Random r(static_cast<std::uint64_t>(well.refnum) * 3571u + 5u);
        const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
        const AreaDef& a = AreaOf(blk);
        const Field& field = d.fields[static_cast<std::size_t>(well.field)];
        const Company& op = Companies()[static_cast<std::size_t>(well.company)];
        const Lease& lease = d.leases[static_cast<std::size_t>(well.lease)];
        const bool gas = well.type == "GAS" || (well.type != "OIL" && field.hydrocarbon == 'G');
        const BlockOffsets s = OffsetsInBlock(blk, well.surfaceGrid);
        const BlockOffsets b = OffsetsInBlock(blk, well.bottomGrid);
        const std::string diziName = "S" + std::to_string(1 + well.refnum % 3);
        const int first = AddDays(well.completionDate, r.Int(20, 120)) / 100;
        const int firstMonth = first > kDemoToday / 100 ? kDemoToday / 100 : first;
        const int months = std::max(1, std::min(48, (kDemoToday / 10000 - firstMonth / 100) * 12 +
                                                        (kDemoToday / 100 % 100 - firstMonth % 100) + 1));
        const double peak = gas ? r.Range(30e3, 300e3) : r.Range(3e3, 40e3); // Mcf or bbl per month
        const double decline = r.Range(0.01, 0.05);
        double oil = 0, gasVolume = 0, water = 0;
        int y = firstMonth / 100, m = firstMonth % 100, lastMonth = firstMonth, days = 0;
        ++header;
        phdr.Int(header).Text(lease.number).Text(well.id).Text(a.code).Text(a.abbr).Null().Int(blk.number);
        phdr.Text(field.name.substr(0, 8)).Int(op.code).EndRow();
        for (int k = 0; k < months; ++k) {
            const double rate = peak * std::exp(-decline * k);
            const double o = std::round(gas ? rate * 0.02 : rate);
            const double g = std::round(gas ? rate : rate * r.Range(0.5, 1.5));
            const double wt = std::round(rate * std::min(0.9, 0.02 * k) * (gas ? 0.01 : 1.0));
            const int onDays = r.Int(24, 30);
            pdat.Int(header).Text(diziName).Int(y * 100 + m).Int(onDays).Text(gas ? "GAS" : "OIL").Num(o).Num(g);
            pdat.Num(wt).Text("PRD").Null().Text("01").EndRow();
            std::array<double, 5>& month = leaseMonths[{lease.number, y * 100 + m}];
            month[gas ? 1 : 0] += o;
            month[gas ? 2 : 3] += g;
            month[4] += wt;
            oil += o;
            gasVolume += g;
            water += wt;
            days += onDays;
            lastMonth = y * 100 + m;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        // The completion's reservoir is one of its field's.
        std::vector<std::string> reservoirs;
        for (const std::vector<std::string>& sand : FieldReservoirs(field))
            reservoirs.insert(reservoirs.end(), sand.begin(), sand.end());
        const std::string& reservoir = reservoirs[static_cast<std::size_t>(well.refnum) % reservoirs.size()];
        const double topPerf = std::round(well.mdFt * r.Range(0.85, 0.95));
        const double tvdRatio = well.tvdFt / std::max(1, well.mdFt);
        const double topTvd = std::round(topPerf * tvdRatio);
        const std::vector<ProductionTest> tests = TestsOf(well, gas, peak, decline, firstMonth);
        const ProductionTest& ip = tests.front();
        dizi.Text(well.id).Text(std::string(op.name).substr(0, 30)).Text("P. O. BOX " + std::to_string(1000 + op.code));
        dizi.Text("NEW ORLEANS, LA 70112").Num(s.ns).Text(Dir(s.nsText)).Num(s.ew).Text(Dir(s.ewText)).Text(a.code);
        dizi.Int(blk.number).Num(b.ns).Text(Dir(b.nsText)).Num(b.ew).Text(Dir(b.ewText)).Text(a.code).Int(blk.number);
        dizi.Text(lease.number).Text(diziName).Text(field.name.substr(0, 8)).Text(gas ? "G" : "O");
        dizi.Text(well.type == "SI" ? "SI" : well.type == "TA" ? "TA" : "PRD").Text("01");
        dizi.Date(well.spudDate).Date(AddDays(well.spudDate, r.Int(15, 60))).Date(well.completionDate);
        dizi.Num(std::round(well.elevationFt))
            .Num(std::round(well.waterDepthFt))
            .Num(well.mdFt)
            .Num(std::round(well.tvdFt));
        const double basePerf = topPerf + r.Int(10, 80);
        dizi.Text(reservoir).Num(topPerf - 20).Num(topTvd - 20).Num(topPerf).Num(basePerf).Text(ip.method);
        dizi.Date(ip.date).Num(ip.hours).Num(ip.choke).Num(Volume(ip.oilRate, ip.hours));
        dizi.Num(Volume(ip.gasRate, ip.hours));
        (ip.oilRate > 0 ? dizi.Num(GasOilRatio(ip)) : dizi.Null()).Num(ip.tubing).Num(ip.casing);
        dizi.Num(ip.oilRate).Num(ip.gasRate).Num(ip.waterRate).Num(ip.api).Text("SOLD");
        dizi.Int(firstMonth).Int(lastMonth).Int(days).Num(oil).Num(gasVolume).Num(water);
        (well.refnum % 5 == 0 ? dizi.Num(5 * r.Int(1, 60)) : dizi.Null());
        const int next = AddYears(well.completionDate, 3);
        dizi.Date(well.refnum % 6 == 0 && next <= kDemoToday ? next : 0).EndRow();

        for (std::size_t k = 0; k < tests.size(); ++k) {
            const ProductionTest& t = tests[k];
            test.Text(field.name.substr(0, 8)).Int(op.code).Text(well.id).Text("01").Text(lease.number);
            test.Text(diziName).Date(t.date).Text(k == 0 ? "IP" : "PER").Text(t.method).Num(t.hours);
            test.Num(Volume(t.oilRate, t.hours)).Num(Volume(t.gasRate, t.hours)).Num(Volume(t.waterRate, t.hours));
            test.Num(t.bsw).Num(t.choke).Num(t.casing).Num(t.tubing).Num(t.shutIn).Num(t.api).Num(t.gasGravity);
            test.Text("SOLD").Num(t.oilRate).Num(t.gasRate).Num(t.waterRate);
            (t.oilRate > 0 ? test.Num(GasOilRatio(t)) : test.Null()).Text(gas ? "G" : "O").EndRow();
        }
        // Static pressure surveys of every third completion: the reservoir
        // pressure on the normal gradient, lower after production.
        if (well.refnum % 3 == 0) {
            Random p(static_cast<std::uint64_t>(well.refnum) * 4421u + 23u);
            const int surveys = p.Int(1, 2);
            for (int k = 0; k < surveys; ++k) {
                const int date = NotAfterToday(AddDays(ip.date, 30 + 700L * k + p.Int(0, 60)));
                const double pressure = std::round(0.465 * topTvd * (1.0 - 0.12 * k));
                bhp.Text(well.id).Text(field.name.substr(0, 10)).Text(lease.number).Text(diziName).Text(reservoir);
                bhp.Date(date).Num(24.0 * p.Int(1, 3)).Num(std::round(70 + 0.015 * topTvd));
                bhp.Num(std::round(pressure - (gas ? 0.08 : 0.35) * topTvd)).Num(topPerf).Num(topTvd).Num(pressure);
                bhp.Text(k == 0 ? "STATIC BOTTOM-HOLE PRESSURE SURVEY AFTER COMPLETION"
                                : "STATIC BOTTOM-HOLE PRESSURE SURVEY, WELL SHUT IN 72 HOURS")
                    .EndRow();
            }
        }
    }
    C lpro(w.ctx(), w.Table("_LPRO"), {C::Text(10), C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Num()});
    std::map<std::string, int> lastMonths;
    for (const auto& [key, volumes] : leaseMonths) {
        lpro.Text(key.first).Int(key.second);
        for (const double v : volumes)
            lpro.Num(v);
        lpro.EndRow();
        int& last = lastMonths[key.first];
        last = std::max(last, key.second);
    }
    // The well statistics of every lease with wells.
    C stat(w.ctx(), w.Table("_LESTAT"),
           {C::Text(10), C::Text(10), C::Date(), C::Date(), C::Text(10), C::Date(), C::Int(), C::Int(), C::Int(),
            C::Date(), C::Int(), C::Int(), C::Int(), C::Int(), C::Int(), C::Int(), C::Int(), C::Int(), C::Int(),
            C::Int(), C::Int(), C::Int(), C::Int(), C::Int()});
    for (const auto& [leaseIndex, c] : CountLeaseWells(d)) {
        const Lease& lease = d.leases[static_cast<std::size_t>(leaseIndex)];
        const auto last = lastMonths.find(lease.number);
        stat.Text(lease.number).Text(c.last->number).Date(c.last->spudDate).Date(c.last->completionDate);
        stat.Text(c.first->number).Date(c.first->spudDate).Int(c.total).Int(c.exploratory);
        stat.Int(c.total - c.exploratory).Date(kDemoToday);
        (last != lastMonths.end() ? stat.Int(last->second) : stat.Null());
        stat.Int(c.drilled).Int(c.completed).Int(0).Int(c.drilling).Int(0).Int(c.plugged).Int(c.other).Int(c.oil);
        stat.Int(c.oilShutIn).Int(c.gasShutIn).Int(0).Int(0).Int(c.gas).EndRow();
    }
    return w.Done(dizi) && w.Done(phdr) && w.Done(pdat) && w.Done(test) && w.Done(bhp) && w.Done(lpro) &&
           w.Done(stat) && w.Commit();
}

bool WritePermits(Writer& w, const DemoData& d)
{
    C apd(w.ctx(), w.Table("_WELL_APD"),
          {C::Text(20), C::Int(),  C::Text(5), C::Int(),    C::Text(3), C::Text(10), C::Int(),    C::Num(),
           C::Text(4),  C::Num(),  C::Text(4), C::Text(5),  C::Int(),   C::Text(4),  C::Text(10), C::Num(),
           C::Num(),    C::Date(), C::Date(),  C::Text(10), C::Text(4), C::Num(),    C::Int(),    C::Text(25)});
    for (const Well& well : d.wells) {
        if (well.block < 0 || (well.refnum % 3 != 0 && well.type != "DRL"))
            continue;
        Random r(static_cast<std::uint64_t>(well.refnum) * 2741u + 7u);
        const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
        const AreaDef& a = AreaOf(blk);
        const Lease& lease = d.leases[static_cast<std::size_t>(well.lease)];
        const BlockOffsets s = OffsetsInBlock(blk, well.surfaceGrid);
        const Rig& rig = Rigs()[static_cast<std::size_t>(well.rig)];
        const int received = AddDays(well.spudDate, -r.Int(40, 120));
        const std::size_t blank = well.number.find(' ');
        apd.Text(well.id).Int(Companies()[static_cast<std::size_t>(well.company)].code).Text(a.code).Int(blk.number);
        apd.Null().Text(lease.number).Int(lease.district - '0').Num(s.ns).Text(s.nsText).Num(s.ew).Text(s.ewText);
        apd.Text(a.code).Int(blk.number).Null().Text(lease.number).Num(RoundTo(well.surface.lat, 8));
        apd.Num(RoundTo(well.surface.lon, 8)).Date(received).Date(AddDays(received, r.Int(10, 35)));
        apd.Text(well.number.substr(0, std::min<std::size_t>(10, blank))).Text(well.sidetrackOf.empty() ? "" : "ST");
        apd.Num(std::round(well.waterDepthFt)).Int(100 + well.rig).Text(rig.name).EndRow();
    }
    return w.Done(apd) && w.Commit();
}

} // namespace demodb
