// The layouts of the directional survey listings (Halliburton,
// Schlumberger, OpenWorks), the four well-tops files and the MMS velocity
// file, written value by value; the surveys they carry from a database and
// deterministic tops and checkshots for its wells.
#include "vendorsamples.h"

#include "kvesql.h"
#include "ora_ident.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace vendorsamples {

namespace {

using kvora::esql::Context;
using kvora::esql::HostVar;

constexpr std::size_t kHalliburtonWidth = 80;
constexpr std::size_t kListingWidth = 120;
constexpr std::size_t kTopsFixedWidth = 80;
constexpr std::size_t kPaleoHeaderWidth = 146;
constexpr std::size_t kPaleoTopWidth = 138;
constexpr std::size_t kVelocityWidth = 69;

// Writes text at column `col` (from 1), cut at `width` characters.
void Put(std::string& rec, std::size_t col, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    rec.replace(col - 1, n, text.substr(0, n));
}

std::string Num(const char* format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string Int(int value, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*d", width, value);
    return buf;
}

// mmddyyyy of a yyyymmdd date.
std::string MonthDayYear(int date)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%04d", date / 100 % 100, date % 100, date / 10000);
    return buf;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string TrimRight(std::string s)
{
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Dogleg severity of the interval ending at `b`, degrees per 100 feet.
double Dogleg(const ListingStation& a, const ListingStation& b)
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double i1 = a.inclination * kRad, i2 = b.inclination * kRad;
    const double da = (b.azimuth - a.azimuth) * kRad;
    const double c = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(da));
    const double dl = std::acos(std::max(-1.0, std::min(1.0, c))) / kRad;
    const double course = b.md - a.md;
    return course > 0 ? dl * 100.0 / course : 0.0;
}

} // namespace

// ---------------------------------------------------------------- listings

std::string HalliburtonLine(const ListingStation& s)
{
    std::string rec(kHalliburtonWidth, ' ');
    Put(rec, 4, Num("%9.2f", s.md), 9);
    rec[12] = ',';
    Put(rec, 15, Num("%7.2f", s.inclination), 7);
    rec[26] = ',';
    Put(rec, 29, Num("%7.2f", s.azimuth), 7);
    rec[38] = ',';
    Put(rec, 41, Num("%9.2f", s.tvd), 9);
    rec[49] = ',';
    Put(rec, 52, Num("%7.2f", std::fabs(s.ns)), 7);
    rec[60] = s.ns < 0 ? 'S' : 'N';
    rec[61] = ',';
    Put(rec, 63, Num("%9.2f", std::fabs(s.ew)), 9);
    rec[73] = s.ew < 0 ? 'W' : 'E';
    rec[74] = ',';
    return TrimRight(rec);
}

std::vector<std::string> HalliburtonListing(const std::string& title, const std::vector<ListingStation>& stations)
{
    std::vector<std::string> lines = {
        "HALLIBURTON SPERRY DRILLING SERVICES", title, "",
        "   MEAS DEPTH,  INCLINATION,  AZIMUTH,  TRUE VERT DEPTH,  N/S COORD,  E/W COORD",
        "      (FT)  ,     (DEG)   ,   (DEG)  ,      (FT)       ,    (FT)   ,   (FT)", ""};
    for (std::size_t i = 0; i < stations.size(); ++i) {
        std::string line = HalliburtonLine(stations[i]);
        line.resize(kHalliburtonWidth - 5, ' ');
        line += Num("%5.2f", i == 0 ? 0.0 : std::min(99.99, Dogleg(stations[i - 1], stations[i])));
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("END OF LISTING");
    return lines;
}

std::string SchlumbergerLine(int number, const ListingStation& s)
{
    std::string rec(kListingWidth, ' ');
    Put(rec, 1, Int(number, 5), 5);
    Put(rec, 6, Num("%9.2f", s.md), 9);
    Put(rec, 16, Num("%7.2f", s.inclination), 7);
    Put(rec, 24, Num("%7.2f", s.azimuth), 7);
    Put(rec, 32, Num("%7.2f", 0.0), 7);       // course length
    Put(rec, 40, Num("%9.2f", s.tvd), 9);
    Put(rec, 50, Num("%8.2f", s.ns), 8);      // vertical section (north)
    Put(rec, 59, Num("%9.2f", s.ns), 9);
    Put(rec, 69, Num("%7.2f", s.ew), 7);
    Put(rec, 77, Num("%7.2f", 0.0), 7);       // dogleg
    Put(rec, 85, Num("%7.2f", 0.0), 7);       // build
    Put(rec, 93, Num("%7.2f", 0.0), 7);       // turn
    return TrimRight(rec);
}

std::string SchlumbergerApiLine(const std::string& api)
{
    std::string rec(47, ' ');
    Put(rec, 1, "API NUMBER :", 12);
    Put(rec, 28, api, 20);
    return TrimRight(rec);
}

std::vector<std::string> SchlumbergerListing(const std::string& api, const std::vector<ListingStation>& stations)
{
    const std::string rule(kListingWidth, '.');
    std::vector<std::string> lines = {
        "SCHLUMBERGER  DIRECTIONAL SURVEY REPORT", "", SchlumbergerApiLine(api), "", rule,
        "  NO   MEASURED   INCL    AZIM  COURSE      TVD   VSECT     NORTH    EAST    DLS  BUILD   TURN",
        "        (FT)     (DEG)   (DEG)   (FT)      (FT)    (FT)      (FT)    (FT) (D/100)", rule};
    for (std::size_t i = 0; i < stations.size(); ++i)
        lines.push_back(SchlumbergerLine(static_cast<int>(i + 1), stations[i]));
    lines.push_back(rule);
    return lines;
}

std::string OpenWorksLine(const ListingStation& s)
{
    std::string rec(kListingWidth, ' ');
    Put(rec, 1, Num("%8.2f", s.md), 8);
    Put(rec, 9, Num("%8.2f", s.inclination), 8);
    Put(rec, 17, Num("%8.2f", s.azimuth), 8);
    Put(rec, 25, Num("%10.2f", s.tvd), 10);
    Put(rec, 38, Num("%10.2f", s.ns), 10);
    Put(rec, 51, Num("%10.2f", s.ew), 10);
    Put(rec, 61, Num("%10.2f", 0.0), 10); // dogleg
    return TrimRight(rec);
}

std::vector<std::string> OpenWorksListing(const std::string& title, const std::vector<ListingStation>& stations)
{
    std::vector<std::string> lines = {"OPENWORKS DEVIATION SURVEY", title, "",
                                      "      MD     INCL     AZIM        TVD      NORTH(+)      EAST(+)       DLS",
                                      ""};
    for (const ListingStation& s : stations)
        lines.push_back(OpenWorksLine(s));
    return lines;
}

bool ReadListingSurveys(Context& ctx, const std::string& dataset, int limit, std::vector<ListingSurvey>& surveys,
                        std::string& error)
{
    if (!kvora::IsPlainIdentifier(dataset)) {
        error = "not a dataset name: " + dataset;
        return false;
    }
    const auto failed = [&ctx, &error] {
        if (ctx.sqlca().sqlcode >= 0)
            return false;
        error = ctx.ErrorMessage() + " in: " + ctx.LastStatement();
        return true;
    };
    ctx.Prepare("VS_LHDR", "select refnum, well_id from " + dataset + "_WDIR_HDR order by refnum");
    ctx.DeclareCursor("VS_LHDR_C", "VS_LHDR");
    ctx.Open("VS_LHDR_C");
    if (failed())
        return false;
    std::vector<std::pair<int, std::string>> heads;
    for (;;) {
        int refnum = 0;
        std::array<char, 21> api{};
        ctx.Fetch("VS_LHDR_C", {HostVar::Int32(&refnum), HostVar::Text(api.data(), api.size())});
        if (failed())
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        heads.emplace_back(refnum, TrimRight(api.data()));
        if (limit > 0 && static_cast<int>(heads.size()) >= limit)
            break;
    }
    ctx.Close("VS_LHDR_C");
    ctx.Prepare("VS_LSURV", "select mdepth, inc_ang, azimuth, tvd, yoffset, xoffset from " + dataset +
                                "_WDIR_SURV where refnum = :c1 order by mdepth");
    ctx.DeclareCursor("VS_LSURV_C", "VS_LSURV");
    for (auto& [refnum, api] : heads) {
        ListingSurvey survey{api, {}};
        ctx.Open("VS_LSURV_C", {HostVar::Int32(&refnum)});
        if (failed())
            return false;
        for (;;) {
            ListingStation s;
            ctx.Fetch("VS_LSURV_C", {HostVar::Double(&s.md), HostVar::Double(&s.inclination),
                                     HostVar::Double(&s.azimuth), HostVar::Double(&s.tvd), HostVar::Double(&s.ns),
                                     HostVar::Double(&s.ew)});
            if (failed())
                return false;
            if (ctx.sqlca().sqlcode == 1403)
                break;
            survey.stations.push_back(s);
        }
        ctx.Close("VS_LSURV_C");
        surveys.push_back(survey);
    }
    return true;
}

// ---------------------------------------------------------------- tops

std::vector<std::string> TopsFixedRecords(const TopsWell& w)
{
    std::vector<std::string> lines;
    for (const std::vector<Top>* list : {&w.tops, &w.faults}) {
        for (const Top& t : *list) {
            std::string rec(kTopsFixedWidth, ' ');
            Put(rec, 1, w.api, 14);
            Put(rec, 21, t.name, 24);
            Put(rec, 46, Int(static_cast<int>(std::lround(t.md)), 5), 5);
            Put(rec, 51, Num("%10.1f", t.tvd), 10);
            Put(rec, 61, Num("%10.3f", t.time), 10);
            Put(rec, 76, Int(t.faultThrow, 5), 5);
            lines.push_back(TrimRight(rec));
        }
    }
    return lines;
}

std::string PaleoHeaderLine()
{
    return "API,RECORD,MDEPTH,FAUNA_ID,ECO,COMMENTS,FAUNA,AGE";
}

std::vector<std::string> PaleoRecords(const TopsWell& w)
{
    std::vector<std::string> lines;
    for (const Top& t : w.tops) {
        lines.push_back(w.api + "," + w.fileId + "," + std::to_string(std::lround(t.md)) + "," +
                        std::to_string(t.code) + "," + t.ecozone + "," + t.comment + "," + t.name + "," +
                        t.extension);
    }
    return lines;
}

std::string EdsRecord(const TopsWell& w)
{
    constexpr std::size_t kTopGroups = 12;
    constexpr std::size_t kFaultGroups = 10;
    std::string rec = Quoted(w.api);
    // Fields 2 to 15: well data the load does not read.
    for (const char* f : {"\"OCS\"", "\"GULF OF MEXICO\"", "\"\"", "1", "\"EDS\"", "19970611", "\"\"", "\"\"", "0",
                          "0", "\"F\"", "\"\"", "\"\"", "\"END HEADER\""})
        rec += std::string(",") + f;
    for (std::size_t g = 0; g < kTopGroups; ++g) {
        if (g < w.tops.size()) {
            const Top& t = w.tops[g];
            rec += "," + Quoted(t.name) + "," + Num("%.1f", t.md) + "," + Num("%.1f", t.tvd) + "," +
                   Quoted(t.extension);
        } else {
            rec += ",\"\",,,\"\"";
        }
    }
    for (std::size_t g = 0; g < kFaultGroups; ++g) {
        if (g < w.faults.size()) {
            const Top& f = w.faults[g];
            rec += "," + Quoted(std::to_string(f.faultThrow)) + "," + Num("%.0f", f.md) + "," + Num("%.0f", f.tvd);
        } else {
            rec += ",\"\",,";
        }
    }
    return rec;
}

std::vector<std::string> MmsPaleoRecords(const TopsWell& w)
{
    std::vector<std::string> lines;
    std::string h(kPaleoHeaderWidth, ' ');
    Put(h, 1, "H", 1);
    Put(h, 2, w.api, 12);
    Put(h, 16, w.fileId, 9);
    Put(h, 39, MonthDayYear(w.revisionDate), 8);
    Put(h, 47, MonthDayYear(w.entryDate), 8);
    Put(h, 55, w.source, 35);
    Put(h, 90, w.geologist, 37);
    Put(h, 127, w.company, 20);
    lines.push_back(TrimRight(h));
    for (const Top& t : w.tops) {
        std::string p(kPaleoTopWidth, ' ');
        Put(p, 1, "P", 1);
        Put(p, 2, w.api, 12);
        Put(p, 14, Int(t.code, 2), 2);
        Put(p, 18, Int(static_cast<int>(std::lround(t.md)), 5), 5);
        Put(p, 23, Int(static_cast<int>(std::lround(t.tvd)), 5), 5);
        Put(p, 28, t.quality, 5);
        Put(p, 33, t.name, 76);
        Put(p, 133, t.ecozone, 6);
        lines.push_back(TrimRight(p));
    }
    return lines;
}

std::vector<TopsWell> SyntheticTops(const std::vector<Well>& wells, int count)
{
    struct Formation
    {
        const char* age;
        const char* fauna;
        const char* ecozone;
        double fraction;
    };
    static const Formation kFormations[] = {
        {"PLEISTOCENE", "TRIMOSINA A", "NER", 0.12},     {"PLIOCENE", "GLOBOROTALIA MIOCENICA", "BATH", 0.27},
        {"UPPER MIOCENE", "BIGENERINA A", "OUTNER", 0.45}, {"MIDDLE MIOCENE", "CRISTELLARIA I", "UPBATH", 0.66},
        {"LOWER MIOCENE", "DISCORBIS B", "INNER", 0.84},
    };
    std::vector<TopsWell> out;
    for (int i = 0; i < count && i < static_cast<int>(wells.size()); ++i) {
        const Well& well = wells[static_cast<std::size_t>(i)];
        TopsWell t;
        t.api = well.api;
        t.fileId = "PD" + Int(1000 + i, 7).substr(0, 7);
        for (char& c : t.fileId)
            c = c == ' ' ? '0' : c;
        t.revisionDate = 19980315 + i;
        t.entryDate = 19970611;
        t.source = i % 2 == 0 ? "MINERALS MANAGEMENT SERVICE" : "COMPLETION REPORT (WELL SUMMARY)";
        t.geologist = "J. ARCENEAUX";
        t.company = "GULF PALEO LAB";
        const double md = well.mdepth > 0 ? well.mdepth : 12000.0;
        const double tvd = well.tvd > 0 ? well.tvd : md;
        int code = 10;
        for (const Formation& f : kFormations) {
            Top top;
            top.name = std::string(f.age) + " " + f.fauna;
            top.extension = f.age;
            top.md = std::round(md * f.fraction);
            top.tvd = std::round(tvd * f.fraction);
            top.time = std::round(top.tvd / 5.5) / 1000.0;
            top.code = code++;
            top.ecozone = f.ecozone;
            top.quality = "A";
            top.comment = f.age;
            t.tops.push_back(top);
        }
        if (i % 2 == 1) {
            Top fault;
            fault.name = "GROWTH FAULT";
            fault.md = std::round(md * 0.55);
            fault.tvd = std::round(tvd * 0.55);
            fault.time = std::round(fault.tvd / 5.5) / 1000.0;
            fault.faultThrow = 150 + 10 * i;
            t.faults.push_back(fault);
        }
        out.push_back(t);
    }
    return out;
}

// ---------------------------------------------------------------- velocity

std::string VelocityLine(const std::string& api, int date, const VelocityPoint& p)
{
    std::string rec(kVelocityWidth, ' ');
    Put(rec, 1, "MMSCHKSHOT", 12);
    Put(rec, 13, api, 12);
    char d[16];
    std::snprintf(d, sizeof d, "%02d/%02d/%04d", date / 100 % 100, date % 100, date / 10000);
    Put(rec, 25, d, 10);
    Put(rec, 35, Num("%18.4f", p.time), 18);
    Put(rec, 53, Num("%17.2f", p.depth), 17);
    return rec;
}

std::vector<std::string> VelocityRecords(const VelocitySurvey& s)
{
    std::vector<std::string> lines;
    for (const VelocityPoint& p : s.points)
        lines.push_back(VelocityLine(s.api, s.date, p));
    return lines;
}

std::vector<VelocitySurvey> SyntheticVelocities(const std::vector<Well>& wells, int count)
{
    std::vector<VelocitySurvey> out;
    for (int i = 0; i < count && i < static_cast<int>(wells.size()); ++i) {
        const Well& w = wells[static_cast<std::size_t>(i)];
        VelocitySurvey s;
        s.api = w.api;
        s.date = w.completion > 0 ? w.completion : 19950301 + i;
        const double tvd = w.tvd > 0 ? w.tvd : 8000.0;
        // One-way times of an interval velocity rising with depth.
        for (double depth = 500.0; depth <= tvd; depth += 500.0) {
            const double velocity = 5200.0 + 0.35 * depth;
            s.points.push_back({std::round(depth / velocity * 1e4) / 1e4, depth});
        }
        out.push_back(s);
    }
    return out;
}

} // namespace vendorsamples
