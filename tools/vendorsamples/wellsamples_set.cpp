// The sample set of the well-history and well-format loaders: history
// wells read from a database (the demo database's GULF_MEXICO wells, their
// areas and directional surveys), and the files written from them with
// their malformed variants.
#include "wellsamples.h"

#include "gdrv.h"
#include "kvesql.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <cmath>
#include <map>

namespace wellsamples {

namespace {

using kvora::esql::Context;
using kvora::esql::HostVar;

constexpr double kFeetPerMetre = 3937.0 / 1200.0;
constexpr std::size_t kScoutWells = 150; // the wells of the Scout reports

std::string Trimmed(const char* text)
{
    std::string s(text);
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool Failed(Context& ctx, std::string& error)
{
    if (ctx.sqlca().sqlcode >= 0)
        return false;
    error = ctx.ErrorMessage() + " in: " + ctx.LastStatement();
    return true;
}

struct Area
{
    std::string name;
    int zone = 0;
};

// Area names and base projections by state and county code.
bool ReadAreas(Context& ctx, const std::string& dataset, std::map<std::string, Area>& areas, std::string& error)
{
    ctx.Prepare("WS_AREAS", "select stcode, nvl(areaname,' '), nvl(baseproj,0) from " + dataset + "_CONNAM2");
    ctx.DeclareCursor("WS_AREAS_C", "WS_AREAS");
    ctx.Open("WS_AREAS_C");
    if (Failed(ctx, error))
        return false;
    for (;;) {
        std::array<char, 7> code{};
        std::array<char, 34> name{};
        int zone = 0;
        ctx.Fetch("WS_AREAS_C", {HostVar::Text(code.data(), code.size()), HostVar::Text(name.data(), name.size()),
                                 HostVar::Int32(&zone)});
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        areas[Trimmed(code.data())] = {Trimmed(name.data()), zone};
    }
    ctx.Close("WS_AREAS_C");
    return true;
}

struct HeaderExtra
{
    int operatorCode = 0;
    int spud = 0;
};

bool ReadHeaderExtras(Context& ctx, const std::string& dataset, std::map<std::string, HeaderExtra>& extras,
                      std::string& error)
{
    ctx.Prepare("WS_HDR", "select well_id, nvl(operator_code,0), nvl(to_number(to_char(spud_date,'yyyymmdd')),0) "
                          "from " +
                              dataset + "_WELL_HDR");
    ctx.DeclareCursor("WS_HDR_C", "WS_HDR");
    ctx.Open("WS_HDR_C");
    if (Failed(ctx, error))
        return false;
    for (;;) {
        std::array<char, 21> id{};
        HeaderExtra e;
        ctx.Fetch("WS_HDR_C", {HostVar::Text(id.data(), id.size()), HostVar::Int32(&e.operatorCode),
                               HostVar::Int32(&e.spud)});
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        extras[Trimmed(id.data())] = e;
    }
    ctx.Close("WS_HDR_C");
    return true;
}

// Grid coordinates in feet of the zone.
void ToGrid(double lat, double lon, int zone, double& x, double& y)
{
    const bool metric = zone >= 100;
    LLDRV_NEW(&lat, &lon, &x, &y, zone, 3, 1, metric ? 1 : 0, 1, 100.0f, 0.0f, 0.0f);
    if (metric) {
        x *= kFeetPerMetre;
        y *= kFeetPerMetre;
    }
}

std::string Status(const std::string& type)
{
    if (type == "DRL")
        return "AACTV";
    if (type == "P&A")
        return "AP+A ";
    return " " + type;
}

int AddDays(int date, int days)
{
    std::tm t{};
    t.tm_year = date / 10000 - 1900;
    t.tm_mon = date / 100 % 100 - 1;
    t.tm_mday = date % 100 + days;
    t.tm_hour = 12;
    std::mktime(&t);
    return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

HistoryWell MakeHistoryWell(const vendorsamples::Well& w, const Area& area, const HeaderExtra& extra, int index)
{
    HistoryWell h;
    h.well = w;
    h.areaName = area.name;
    ToGrid(w.surfLat, w.surfLon, area.zone, h.x, h.y);
    h.operatorCode = extra.operatorCode;
    h.status = Status(w.status);
    h.spud = extra.spud;
    h.seqnum = 1000 + index;
    h.rig = "RIG " + std::to_string(100 + index % 7);
    h.waterDepth = 40 + index % 300;
    const int spud = h.spud > 0 ? h.spud : 20000101;
    h.reports = {{spud, "SPUD", 100, "SPUDDED WELL " + w.api},
                 {AddDays(spud, 20), "DRILLING", w.mdepth / 2, "DRILLING AHEAD"}};
    if (w.completion > 0)
        h.reports.push_back({w.completion, "COMPLETED", w.mdepth, "COMPLETED AS " + w.status});
    const bool straight = w.bottLat == w.surfLat && w.bottLon == w.surfLon;
    if (!straight && index % 2 == 0) {
        double bx = 0, by = 0;
        ToGrid(w.bottLat, w.bottLon, area.zone, bx, by);
        const double dn = by - h.y, de = bx - h.x;
        h.points.push_back({w.mdepth / 2, w.tvd / 2, dn / 2, de / 2, (w.surfLat + w.bottLat) / 2,
                            (w.surfLon + w.bottLon) / 2});
        h.points.push_back({w.mdepth, w.tvd, dn, de, w.bottLat, w.bottLon});
    } else if (!straight) {
        h.bottomLine = true;
    }
    if (w.completion > 0) {
        h.casing = "CSG 20 IN AT 450 FT, 13 3/8 IN AT 3500 FT";
        h.completion = "PERF " + std::to_string(w.mdepth - 300) + "-" + std::to_string(w.mdepth - 200) + " FT";
    }
    return h;
}

struct Output
{
    const std::string& folder;
    std::vector<std::string>& written;
    std::string& error;

    bool Write(const std::string& name, const std::vector<std::string>& lines)
    {
        if (!vendorsamples::WriteLines(kvfs::JoinPath(folder, name), lines, error))
            return false;
        written.push_back(name);
        return true;
    }
};

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// ---- OOSA and Scout files

std::vector<std::string> OosaFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    for (const HistoryWell& h : wells)
        Append(lines, OosaLines(h));
    return lines;
}

std::vector<std::string> ScoutFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    for (const HistoryWell& h : wells)
        Append(lines, ScoutLines(h));
    return lines;
}

// The second week of the Scout reports: the drilling wells completed, a
// well whose API the vendor cut to its area code (found again by its
// place), a new completed well, and the first well removed by a deletion
// line.
std::vector<std::string> ScoutSecondWeek(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    lines.push_back(ScoutDeletion(wells[0].seqnum));
    bool lost = false;
    for (const HistoryWell& h : wells) {
        HistoryWell next = h;
        if (h.well.status == "DRL") {
            next.status = " OIL";
            next.well.status = "OIL";
            next.well.completion = AddDays(next.spud > 0 ? next.spud : 20000101, 90);
        } else if (!lost && h.well.status == "GAS") {
            lost = true;
            next.well.api = h.well.api.substr(0, 5);
        } else {
            continue;
        }
        Append(lines, ScoutLines(next));
    }
    HistoryWell fresh = wells[1];
    fresh.well.api = fresh.well.api.substr(0, 5) + "9990" + "100";
    fresh.well.wellNumber = "Z001";
    fresh.seqnum = 9001;
    fresh.status = " GAS";
    fresh.well.status = "GAS";
    Append(lines, ScoutLines(fresh));
    return lines;
}

// Malformed wells of a history file: a short line, a bad spud date and a
// depth that does not read, an unknown area code, a blank API, two wells
// of one API, the API that is always skipped, more than ten directional
// points, a bottom 0.2 degree from its surface.
std::vector<HistoryWell> BadHistoryWells(const std::vector<HistoryWell>& wells)
{
    std::vector<HistoryWell> bad;
    HistoryWell dates = wells[2];
    dates.spud = 20231345;
    dates.well.mdepth = 123456;
    bad.push_back(dates);
    HistoryWell unknown = wells[3];
    unknown.well.api = "999990000100";
    bad.push_back(unknown);
    HistoryWell blank = wells[4];
    blank.well.api = "";
    bad.push_back(blank);
    bad.push_back(wells[5]);
    bad.push_back(wells[5]);
    HistoryWell skipped = wells[6];
    skipped.well.api = "177212004400";
    bad.push_back(skipped);
    HistoryWell many = wells[7];
    many.points.clear();
    many.bottomLine = false;
    for (int i = 1; i <= 12; ++i)
        many.points.push_back({i * 500, i * 490, i * 10.0, i * 20.0, many.well.surfLat + i * 1e-4,
                               many.well.surfLon + i * 1e-4});
    bad.push_back(many);
    HistoryWell far = wells[8];
    far.well.bottLon = far.well.surfLon + 0.2;
    far.well.bottLat = far.well.surfLat;
    far.points.clear();
    far.bottomLine = true;
    bad.push_back(far);
    return bad;
}

std::vector<std::string> BadOosaFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    for (const HistoryWell& h : BadHistoryWells(wells))
        Append(lines, OosaLines(h));
    // A line cut short after its record code.
    lines.insert(lines.begin() + 1, lines[1].substr(0, 50));
    return lines;
}

std::vector<std::string> BadScoutFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    for (const HistoryWell& h : BadHistoryWells(wells))
        Append(lines, ScoutLines(h));
    lines.insert(lines.begin() + 1, lines[1].substr(0, 50));
    return lines;
}

// ---- Dwights and PI files

std::vector<std::string> DwightsFile(const std::vector<HistoryWell>& wells, std::size_t count)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < wells.size() && i < count; ++i) {
        const HistoryWell& h = wells[i];
        DwightsWell d;
        d.well = h.well;
        d.well.status = h.well.status;
        d.key = "W" + std::to_string(1000000 + i);
        d.spud = h.spud;
        d.zone = "15";
        d.x = h.x;
        d.y = h.y;
        d.bottX = h.x;
        d.bottY = h.y;
        if (i % 5 == 0)
            d.remarks = {"SPUDDED " + std::to_string(h.spud), "REACHED TD " + std::to_string(h.well.mdepth)};
        Append(lines, DwightsRecords(d));
    }
    // An onshore well located by township, range and section.
    DwightsWell onshore;
    onshore.well.api = "170010012300";
    onshore.well.operatorName = "BAYOU STATE OIL";
    onshore.well.leaseName = "LAKE ARTHUR UNIT";
    onshore.well.wellNumber = "1";
    onshore.well.fieldName = "LAKE ARTHUR";
    onshore.well.status = "OIL";
    onshore.well.completion = 19970611;
    onshore.well.mdepth = 11250;
    onshore.well.tvd = 11250;
    onshore.well.elevation = 12;
    onshore.well.surfLat = onshore.well.bottLat = 30.081234;
    onshore.well.surfLon = onshore.well.bottLon = -92.665432;
    onshore.well.surf = {1320, "FNL", 990, "FWL"};
    onshore.key = "W2000001";
    onshore.townshipRange = "12N05W";
    onshore.section = 14;
    onshore.spud = 19970102;
    onshore.remarks = {"DRILLED FROM LAND LOCATION"};
    Append(lines, DwightsRecords(onshore));
    return lines;
}

// Records that do not read: a section number with a letter, a latitude
// that is not a number, a depth with a letter, a remark whose line number
// is letters, and a well without coordinates.
std::vector<std::string> BadDwightsFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines = DwightsFile(wells, 5);
    for (std::string& l : lines) {
        const std::string key = l.substr(0, 8), type = l.substr(8, 2);
        if (key == "W1000000" && type == "10")
            l.replace(36, 5, "  1X4");
        if (key == "W1000001" && type == "18")
            l.replace(176, 9, "28.A12345");
        if (key == "W1000002" && type == "21")
            l.replace(80, 5, "12O45");
        if (key == "W1000000" && type == "40")
            l.replace(11, 2, "XX");
    }
    std::vector<std::string> kept;
    for (const std::string& l : lines) {
        const std::string key = l.substr(0, 8), type = l.substr(8, 2);
        if (key == "W1000003" && (type == "18" || type == "28"))
            continue;
        kept.push_back(l);
    }
    return kept;
}

struct Survey
{
    std::vector<PiStation> stations;
};

bool ReadStations(Context& ctx, const std::string& dataset, std::map<std::string, Survey>& surveys,
                  std::string& error)
{
    ctx.Prepare("WS_SURV", "select h.well_id, s.mdepth, s.tvd, s.inc_ang, s.azimuth, s.yoffset, s.xoffset from " +
                               dataset + "_WDIR_HDR h, " + dataset +
                               "_WDIR_SURV s where s.refnum = h.refnum order by h.refnum, s.mdepth");
    ctx.DeclareCursor("WS_SURV_C", "WS_SURV");
    ctx.Open("WS_SURV_C");
    if (Failed(ctx, error))
        return false;
    for (;;) {
        std::array<char, 21> id{};
        PiStation s;
        double md = 0;
        ctx.Fetch("WS_SURV_C", {HostVar::Text(id.data(), id.size()), HostVar::Double(&md), HostVar::Double(&s.tvd),
                                HostVar::Double(&s.inclination), HostVar::Double(&s.azimuth),
                                HostVar::Double(&s.north), HostVar::Double(&s.east)});
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        s.md = static_cast<int>(std::lround(md));
        surveys[Trimmed(id.data())].stations.push_back(s);
    }
    ctx.Close("WS_SURV_C");
    return true;
}

std::vector<std::string> PiFile(const std::vector<HistoryWell>& wells, const std::map<std::string, Survey>& surveys,
                                std::size_t count)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < wells.size() && i < count; ++i) {
        PiWell p;
        p.well = wells[i].well;
        p.code7 = "C" + std::to_string(100000 + i);
        p.waterDepth = wells[i].waterDepth;
        const auto s = surveys.find(p.well.api);
        if (s != surveys.end())
            p.stations = s->second.stations;
        if (i % 4 == 0)
            p.remarks = {"CASING SET AT 3500 FT", "PERFORATED " + std::to_string(p.well.mdepth - 300)};
        p.end = i % 3 != 0;
        Append(lines, Pi297Cards(p));
    }
    return lines;
}

// Cards that do not read: a latitude with a letter, a depth with a
// letter, a northeast location card, and a well of 250 remarks.
std::vector<std::string> BadPiFile(const std::vector<HistoryWell>& wells)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 4; ++i) {
        PiWell p;
        p.well = wells[i].well;
        p.code7 = "C" + std::to_string(200000 + i);
        if (i == 3)
            for (int r = 0; r < 250; ++r)
                p.remarks.push_back("REMARK NUMBER " + std::to_string(r + 1));
        std::vector<std::string> cards = Pi297Cards(p);
        if (i == 0)
            cards[0].replace(15, 9, "28.1X345 ");
        if (i == 1)
            cards[0].replace(65, 5, "9A500");
        if (i == 2)
            cards.insert(cards.begin() + 1, "BN  NORTHEAST LOCATION" + std::string(58, ' '));
        Append(lines, cards);
    }
    return lines;
}

// ---- shapefiles

std::vector<ShapeRecord> ShapeRecords()
{
    std::vector<ShapeRecord> r;
    const auto well = [&r](const std::string& api, const std::string& op, double lon, double lat, int date) {
        ShapeRecord s;
        s.api = api;
        s.operatorName = op;
        s.lease = "LEASE " + api.substr(7, 3);
        s.wellNumber = api.substr(9, 1);
        s.field = "FIELD " + api.substr(2, 3);
        s.wellClass = "OIL";
        s.areaId = "12N 5W";
        s.surveyNo = "14";
        s.abstract = "";
        s.totalDepth = 9000 + std::atoi(api.substr(7, 3).c_str());
        s.compDate = date;
        s.updated = 101231;
        s.x = lon;
        s.y = lat;
        r.push_back(s);
        return r.size() - 1;
    };
    well("17001001230000", "BAYOU STATE OIL", -92.665432, 30.081234, 970611);
    const std::size_t bottomOf = well("17001001240000", "BAYOU STATE OIL", -92.661111, 30.082222, 51231);
    ShapeRecord bottom = r[bottomOf];
    bottom.bottomFlag = 1;
    bottom.wellClass = "BOT";
    bottom.operatorName = "FNL";
    bottom.x = -92.659999;
    bottom.y = 30.079999;
    r.push_back(bottom);
    well("42001005670000", "LONE STAR PETROLEUM", -97.123456, 28.654321, 991231);
    well("42000005680000", "LONE STAR PETROLEUM", -97.223456, 28.754321, 0);
    // A record without a position is not loaded.
    const std::size_t none = well("17003009990000", "NO POSITION OIL", 0, 0, 0);
    r[none].x = r[none].y = 0;
    return r;
}

} // namespace

bool ReadHistoryWells(Context& ctx, const std::string& dataset, std::vector<HistoryWell>& wells, std::string& error)
{
    if (!kvora::IsPlainIdentifier(dataset)) {
        error = "not a dataset name: " + dataset;
        return false;
    }
    std::vector<vendorsamples::Well> plain;
    std::map<std::string, Area> areas;
    std::map<std::string, HeaderExtra> extras;
    if (!vendorsamples::ReadWells(ctx, dataset, 0, plain, error) || !ReadAreas(ctx, dataset, areas, error) ||
        !ReadHeaderExtras(ctx, dataset, extras, error))
        return false;
    int index = 0;
    for (const vendorsamples::Well& w : plain) {
        const auto area = areas.find(w.api.substr(0, 5));
        if (area == areas.end() || area->second.zone == 0)
            continue;
        wells.push_back(MakeHistoryWell(w, area->second, extras[w.api], index++));
    }
    return true;
}

bool WriteWellFormatSampleSet(Context& ctx, const std::string& folder, std::vector<std::string>& written,
                              std::string& error)
{
    std::vector<HistoryWell> wells;
    std::map<std::string, Survey> surveys;
    if (!ReadHistoryWells(ctx, "GULF_MEXICO", wells, error) || !ReadStations(ctx, "GULF_MEXICO", surveys, error))
        return false;
    if (wells.size() < 40) {
        error = "the database holds too few offshore wells";
        return false;
    }
    Output out{folder, written, error};
    std::vector<HistoryWell> oosa(wells.begin(), wells.begin() + 40);
    const std::vector<HistoryWell> scout(wells.begin(), wells.begin() + std::min<std::size_t>(kScoutWells, wells.size()));
    std::vector<std::string> oosaLines = OosaFile(oosa);
    oosaLines.push_back(OosaDeletion(oosa[0].seqnum));
    oosaLines.push_back(OosaDeletion(999999));
    if (!out.Write("oosa_wells.dat", oosaLines) || !out.Write("oosa_bad.dat", BadOosaFile(wells)) ||
        !out.Write("scout_week1.dat", ScoutFile(scout)) || !out.Write("scout_week2.dat", ScoutSecondWeek(scout)) ||
        !out.Write("scout_bad.dat", BadScoutFile(wells)) || !out.Write("dwights_wells.dat", DwightsFile(wells, 40)) ||
        !out.Write("dwights_bad.dat", BadDwightsFile(wells)) ||
        !out.Write("pi297_wells.dat", PiFile(wells, surveys, 40)) || !out.Write("pi297_bad.dat", BadPiFile(wells)))
        return false;
    if (!WriteWellShapefile(kvfs::JoinPath(folder, "wellshape"), ShapeRecords(), error))
        return false;
    for (const char* ext : {".shp", ".shx", ".dbf"})
        written.push_back(std::string("wellshape") + ext);
    return true;
}

} // namespace wellsamples
