// The fixed-column layouts of the OOSA and Scout well-history files, the
// Dwights WDS records and the PI 297 cards, and the Halvik well shapefile
// written with shapelib.
#include "wellsamples.h"

#include <shapefil.h>

#include <cmath>
#include <cstdio>

namespace wellsamples {

namespace {

constexpr std::size_t kOosaWidth = 230;
constexpr std::size_t kScoutWidth = 220;
constexpr std::size_t kWdsWidth = 250;
constexpr std::size_t kCardWidth = 80;

void Put(std::string& rec, std::size_t col, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    if (col - 1 + n > rec.size())
        rec.resize(col - 1 + n, ' ');
    rec.replace(col - 1, n, text.substr(0, n));
}

std::string Fmt(const char* format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string Int(long value, int width, bool zeros = false)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, zeros ? "%0*ld" : "%*ld", width, value);
    return buf;
}

std::string Date(int yyyymmdd)
{
    return yyyymmdd > 0 ? Int(yyyymmdd, 8, true) : std::string();
}

// The letters of a well number ("A001" gives "A") and its number (1).
std::pair<std::string, int> SplitWellNumber(const std::string& number)
{
    std::string letters;
    std::size_t i = 0;
    while (i < number.size() && !(number[i] >= '0' && number[i] <= '9'))
        letters.push_back(number[i++]);
    return {letters.substr(0, 2), std::atoi(number.c_str() + i)};
}

// The digits of a federal lease number ("G01058" gives 1058).
int LeaseDigits(const std::string& lease)
{
    const std::size_t g = lease.find('G');
    return g == std::string::npos ? 0 : std::atoi(lease.c_str() + g + 1);
}

struct Layout
{
    std::size_t width;
    bool scout;
};

// The lease number of a lease name ("OCS G01058" gives "G01058").
std::string Lease(const std::string& leaseName)
{
    return leaseName.rfind("OCS ", 0) == 0 ? leaseName.substr(4) : leaseName;
}

// A line of the well: the well key (not on the header line, whose first
// columns hold its values), the record code and the sequence.
std::string Line(const Layout& l, const HistoryWell& h, const char* code, int seq)
{
    std::string rec(l.width, ' ');
    if (std::string_view(code) != "01") {
        Put(rec, 1, h.well.api, 12);
        Put(rec, 14, h.well.leaseName + " " + h.well.wellNumber, 31);
    }
    Put(rec, 46, code, 2);
    Put(rec, 48, Int(seq, 3, true), 3);
    return rec;
}

std::string Header(const Layout& l, const HistoryWell& h)
{
    const vendorsamples::Well& w = h.well;
    std::string rec = Line(l, h, "01", 1);
    Put(rec, 12, w.blockExt.empty() ? " " : w.blockExt.substr(0, 1), 1);
    Put(rec, 13, Int(w.block, 5), 5);
    Put(rec, 19, Int(h.operatorCode, 4), 4);
    Put(rec, 23, "F", 1);
    const auto [letters, number] = SplitWellNumber(w.wellNumber);
    Put(rec, 31, letters, 2);
    Put(rec, 33, Int(number, 6, true), 6);
    Put(rec, 51, Int(h.seqnum, 6), 6);
    Put(rec, 58, w.fieldName.empty() ? std::string() : w.fieldName + " FLD", 25);
    Put(rec, 83, h.areaName, 25);
    Put(rec, 108, w.operatorName, 25);
    Put(rec, 144, Int(LeaseDigits(w.leaseName), 6, true), 6);
    Put(rec, 169, w.api, 14);
    Put(rec, 187, h.status, 6);
    Put(rec, 193, Date(w.completion), 8);
    Put(rec, 201, w.fieldName.empty() ? " " : "F", 1);
    Put(rec, 202, h.points.empty() ? "NNNN" : "YNNN", 4);
    return rec;
}

// A location line ("02" surface, "04" bottom hole).
std::string Location(const Layout& l, const HistoryWell& h, const char* code, const vendorsamples::Offsets& o)
{
    const vendorsamples::Well& w = h.well;
    std::string rec = Line(l, h, code, 1);
    Put(rec, 58, Int(o.ns, 5), 5);
    Put(rec, 63, o.nsRef.size() > 1 ? o.nsRef.substr(1, 1) : " ", 1);
    Put(rec, 64, Int(o.ew, 5), 5);
    Put(rec, 69, o.ewRef.size() > 1 ? o.ewRef.substr(1, 1) : " ", 1);
    Put(rec, 70, w.api.substr(0, 5), 5);
    Put(rec, 76, Int(w.block, 5), 5);
    if (!w.blockExt.empty())
        Put(rec, l.scout ? 75 : 81, "A", 1);
    if (std::string_view(code) == "04" && !l.scout) {
        Put(rec, 208, Fmt("%9.5f", w.bottLat), 9);
        Put(rec, 217, Fmt("%10.5f", w.bottLon), 10);
    }
    return rec;
}

std::string Coordinates(const Layout& l, const HistoryWell& h)
{
    const vendorsamples::Well& w = h.well;
    std::string rec = Line(l, h, "03", 1);
    Put(rec, 51, Lease(w.leaseName), 6);
    Put(rec, 58, Fmt("%11.0f", h.x), 11);
    Put(rec, 69, Fmt("%12.0f", h.y), 12);
    Put(rec, 89, Date(h.spud), 8);
    Put(rec, 97, Date(w.completion), 8);
    Put(rec, 105, Int(w.tvd, 6, true), 6);
    Put(rec, 114, Int(w.mdepth, 6, true), 6);
    Put(rec, 162, Int(w.mdepth, 6, true), 6);
    Put(rec, 168, Int(w.mdepth, 6, true), 6);
    Put(rec, 174, Int(w.mdepth, 6, true), 6);
    Put(rec, 180, Fmt("%16.8f", w.surfLat), 16);
    Put(rec, 196, Fmt("%16.8f", w.surfLon), 16);
    return rec;
}

std::string Directional(const Layout& l, const HistoryWell& h, const Point& p, int seq)
{
    std::string rec = Line(l, h, "05", seq);
    Put(rec, 58, Int(p.md, 6, true), 6);
    Put(rec, 64, Int(p.tvd, 6, true), 6);
    Put(rec, 70, Int(std::lround(std::fabs(p.north)), 5), 5);
    Put(rec, 75, p.north < 0 ? "S" : "N", 1);
    Put(rec, 76, Int(std::lround(std::fabs(p.east)), 5), 5);
    Put(rec, 81, p.east < 0 ? "W" : "E", 1);
    if (!l.scout) {
        Put(rec, 208, Fmt("%9.5f", p.lat), 9);
        Put(rec, 217, Fmt("%10.5f", p.lon), 10);
    }
    return rec;
}

std::string Text(const Layout& l, const HistoryWell& h, const char* code, int seq, const std::string& text)
{
    std::string rec = Line(l, h, code, seq);
    Put(rec, 58, text, 126);
    return rec;
}

std::string Rig(const Layout& l, const HistoryWell& h)
{
    std::string rec = Line(l, h, "08", 1);
    Put(rec, 58, "P" + Int(h.seqnum, 6, true), 10);
    Put(rec, 68, h.well.operatorName, 15);
    Put(rec, 93, h.rig, 15);
    Put(rec, 118, Int(h.waterDepth, 6, true), 6);
    Put(rec, 124, Int(h.well.elevation, 5, true), 5);
    Put(rec, 129, "KB", 2);
    return rec;
}

std::string Drilling(const Layout& l, const HistoryWell& h, const Report& r, int seq)
{
    std::string rec = Line(l, h, "09", seq);
    Put(rec, 58, Date(r.date), 8);
    Put(rec, 66, r.activity, 10);
    Put(rec, 76, Int(r.depth, 6, true), 6);
    Put(rec, 82, "OH", 4);
    Put(rec, 86, "105", 3);
    Put(rec, 90, r.remark, 120);
    return rec;
}

std::string Maintenance(const Layout& l, const HistoryWell& h)
{
    std::string rec = Line(l, h, "10", 1);
    const int year = h.spud > 0 ? h.spud / 10000 : 2000;
    Put(rec, 58, Int(year * 10000 + 101, 8, true), 8);
    Put(rec, 66, Date(h.spud > 0 ? h.spud : 20000101), 8);
    Put(rec, 74, "OLD " + h.well.api, 39);
    Put(rec, 121, h.areaName + " " + std::to_string(h.well.block), 39);
    Put(rec, 160, Int(h.seqnum % 1000, 3, true), 3);
    Put(rec, 163, "PROSPECT " + std::to_string(h.seqnum), 20);
    return rec;
}

std::vector<std::string> HistoryLines(const Layout& l, const HistoryWell& h)
{
    const vendorsamples::Well& w = h.well;
    std::vector<std::string> lines{Header(l, h), Location(l, h, "02", w.surf), Coordinates(l, h)};
    if (h.bottomLine)
        lines.push_back(Location(l, h, "04", w.bott));
    int seq = 1;
    for (const Point& p : h.points)
        lines.push_back(Directional(l, h, p, seq++));
    if (!h.casing.empty())
        lines.push_back(Text(l, h, "06", 1, h.casing));
    if (!h.completion.empty())
        lines.push_back(Text(l, h, "07", 1, h.completion));
    lines.push_back(Rig(l, h));
    seq = 1;
    for (const Report& r : h.reports)
        lines.push_back(Drilling(l, h, r, seq++));
    lines.push_back(Maintenance(l, h));
    return lines;
}

} // namespace

std::vector<std::string> OosaLines(const HistoryWell& h)
{
    return HistoryLines({kOosaWidth, false}, h);
}

std::vector<std::string> ScoutLines(const HistoryWell& h)
{
    return HistoryLines({kScoutWidth, true}, h);
}

std::string OosaDeletion(int seqnum)
{
    std::string rec(kOosaWidth, ' ');
    Put(rec, 1, Int(seqnum, 6), 6);
    Put(rec, 8, "WELL REMOVED FROM THE REPORTS", 30);
    Put(rec, 46, "00", 2);
    return rec;
}

std::string ScoutDeletion(int seqnum)
{
    std::string rec(kScoutWidth, ' ');
    Put(rec, 1, "WELL REMOVED FROM THE REPORTS", 30);
    Put(rec, 46, "00", 2);
    Put(rec, 51, Int(seqnum, 6), 6);
    return rec;
}

std::vector<std::string> DwightsRecords(const DwightsWell& d)
{
    const vendorsamples::Well& w = d.well;
    const auto record = [&d](const char* type) {
        std::string rec(kWdsWidth, ' ');
        Put(rec, 1, d.key, 8);
        Put(rec, 9, type, 2);
        return rec;
    };
    std::string loc = record("10");
    Put(loc, 11, w.api, 12);
    Put(loc, 23, "00", 2);
    if (d.townshipRange.size() == 6) {
        Put(loc, 27, d.townshipRange.substr(2, 1), 1);
        Put(loc, 28, d.townshipRange.substr(5, 1), 1);
        Put(loc, 29, Int(std::atoi(d.townshipRange.substr(0, 2).c_str()), 4), 4);
        Put(loc, 33, Int(std::atoi(d.townshipRange.substr(3, 2).c_str()), 4), 4);
    }
    Put(loc, 37, Int(d.section, 5), 5);
    Put(loc, 54, Int(w.surf.ns, 5), 5);
    Put(loc, 59, w.surf.nsRef.size() > 1 ? w.surf.nsRef.substr(1, 1) : " ", 1);
    Put(loc, 62, Int(w.surf.ew, 5), 5);
    Put(loc, 67, w.surf.ewRef.size() > 1 ? w.surf.ewRef.substr(1, 1) : " ", 1);
    std::vector<std::string> recs{loc};
    if (d.coordinates) {
        std::string surf = record("18");
        Put(surf, 177, Fmt("%9.6f", w.surfLat), 9);
        Put(surf, 186, Fmt("%9.6f", std::fabs(w.surfLon)), 9);
        Put(surf, 198, d.zone, 2);
        Put(surf, 201, Fmt("%10.0f", d.x), 10);
        Put(surf, 213, Fmt("%10.0f", d.y), 10);
        std::string bott = record("28");
        Put(bott, 177, Fmt("%9.6f", w.bottLat), 9);
        Put(bott, 186, Fmt("%9.6f", std::fabs(w.bottLon)), 9);
        Put(bott, 201, Fmt("%10.0f", d.bottX), 10);
        Put(bott, 213, Fmt("%10.0f", d.bottY), 10);
        recs.push_back(surf);
        recs.push_back(bott);
    }
    std::string names = record("20");
    Put(names, 27, w.operatorName, 25);
    Put(names, 73, w.leaseName, 30);
    Put(names, 105, w.wellNumber, 6);
    Put(names, 111, w.fieldName, 30);
    Put(names, 174, Int(w.mdepth - 100, 5), 5);
    Put(names, 179, Int(w.tvd - 100, 5), 5);
    Put(names, 215, Int(w.elevation, 5), 5);
    Put(names, 220, "KB", 2);
    Put(names, 222, w.fieldName.empty() ? "W" : "F", 1);
    recs.push_back(names);
    std::string dates = record("21");
    Put(dates, 25, Int(d.spud, 8), 8);
    Put(dates, 33, "GULF DRILLING", 15);
    Put(dates, 57, "RIG " + d.key, 15);
    Put(dates, 81, Int(w.mdepth, 5), 5);
    Put(dates, 86, Int(w.tvd, 5), 5);
    Put(dates, 130, Int(w.mdepth + 500, 5), 5);
    Put(dates, 135, Int(w.completion, 8), 8);
    Put(dates, 143, "AC", 2);
    Put(dates, 145, w.status, 5);
    recs.push_back(dates);
    int n = 1;
    for (const std::string& r : d.remarks) {
        std::string rem = record("40");
        Put(rem, 12, Int(n++, 2), 2);
        Put(rem, 25, r, 79);
        recs.push_back(rem);
    }
    return recs;
}

std::vector<std::string> Pi297Cards(const PiWell& p)
{
    const vendorsamples::Well& w = p.well;
    const auto card = [](const char* kind) {
        std::string c(kCardWidth, ' ');
        Put(c, 1, kind, 3);
        return c;
    };
    std::string a = card("A");
    Put(a, 2, w.api + "00", 14);
    Put(a, 16, Fmt("%9.5f", w.surfLat), 9);
    Put(a, 25, Fmt("%10.5f", std::fabs(w.surfLon)), 10);
    Put(a, 53, w.status, 6);
    Put(a, 59, Int(w.elevation, 5), 5);
    Put(a, 64, "KB", 2);
    Put(a, 66, Int(w.mdepth, 5), 5);
    if (w.completion > 0) {
        Put(a, 71, Int(w.completion / 10000, 4), 4);
        Put(a, 75, Int(w.completion / 100 % 100, 2, true), 2);
        Put(a, 77, Int(w.completion % 100, 2, true), 2);
    }
    std::vector<std::string> cards{a};
    std::string bf = card("BF");
    Put(bf, 3, Int(w.surf.ns, 5), 5);
    Put(bf, 8, w.surf.nsRef, 4);
    Put(bf, 12, Int(w.surf.ew, 5), 5);
    Put(bf, 17, w.surf.ewRef, 4);
    cards.push_back(bf);
    std::string bo = card("BO");
    Put(bo, 3, Lease(w.leaseName), 8);
    Put(bo, 12, Int(w.block, 4), 4);
    Put(bo, 18, w.blockExt, 1);
    cards.push_back(bo);
    std::string c = card("C");
    Put(c, 2, w.operatorName, 23);
    Put(c, 25, w.leaseName, 19);
    Put(c, 44, w.wellNumber, 10);
    Put(c, 54, p.code7, 7);
    cards.push_back(c);
    const bool straight = w.bottLat == w.surfLat && w.bottLon == w.surfLon;
    if (!straight) {
        std::string qf = card("QF");
        Put(qf, 3, Int(w.bott.ns, 5), 5);
        Put(qf, 8, w.bott.nsRef, 4);
        Put(qf, 12, Int(w.bott.ew, 5), 5);
        Put(qf, 17, w.bott.ewRef, 4);
        cards.push_back(qf);
    }
    std::string da = card("DA");
    if (!straight) {
        Put(da, 3, Fmt("%8.5f", w.bottLat), 8);
        Put(da, 11, Fmt("%10.5f", std::fabs(w.bottLon)), 10);
    }
    Put(da, 22, w.fieldName, 17);
    Put(da, 39, "RIG " + w.api.substr(7, 5), 20);
    Put(da, 61, Int(p.waterDepth, 5), 5);
    cards.push_back(da);
    for (const PiStation& s : p.stations) {
        std::string u = card("U2");
        Put(u, 6, Int(s.md, 5), 5);
        Put(u, 11, Fmt("%8.2f", s.tvd), 8);
        Put(u, 19, Fmt("%6.2f", s.inclination), 6);
        Put(u, 25, Fmt("%6.2f", s.azimuth), 6);
        Put(u, 31, Fmt("%8.0f", std::fabs(s.north)), 8);
        Put(u, 39, s.north < 0 ? "S" : "N", 1);
        Put(u, 40, Fmt("%8.0f", std::fabs(s.east)), 8);
        Put(u, 48, s.east < 0 ? "W" : "E", 1);
        cards.push_back(u);
    }
    for (const std::string& r : p.remarks) {
        std::string l = card("L");
        Put(l, 2, r, 78);
        cards.push_back(l);
    }
    std::string o = card("O");
    Put(o, 3, "COMPLETED " + std::to_string(w.completion), 50);
    cards.push_back(o);
    if (p.end)
        cards.push_back(card("END"));
    return cards;
}

bool WriteWellShapefile(const std::string& base, const std::vector<ShapeRecord>& records, std::string& error)
{
    SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
    DBFHandle dbf = DBFCreate((base + ".dbf").c_str());
    if (!shp || !dbf) {
        error = "cannot create " + base;
        if (shp)
            SHPClose(shp);
        if (dbf)
            DBFClose(dbf);
        return false;
    }
    struct FieldDef
    {
        const char* name;
        DBFFieldType type;
        int width, decimals;
    };
    const FieldDef fields[] = {
        {"API", FTString, 14, 0},       {"OPERATOR", FTString, 40, 0},  {"LEASE", FTString, 30, 0},
        {"WELLNO", FTString, 8, 0},     {"FIELD", FTString, 30, 0},     {"WELLCLASS", FTString, 6, 0},
        {"AREAID", FTString, 12, 0},    {"SURVEYNO", FTString, 5, 0},   {"ABSTRACT", FTString, 5, 0},
        {"TOTDEPTH", FTInteger, 8, 0},  {"COMPDATE", FTInteger, 8, 0},  {"UPDT", FTInteger, 8, 0},
        {"OWN_DATE", FTInteger, 8, 0},  {"BOTTFLAG", FTInteger, 1, 0},  {"X_COORD", FTDouble, 19, 11},
        {"Y_COORD", FTDouble, 19, 11},
    };
    for (const FieldDef& f : fields)
        DBFAddField(dbf, f.name, f.type, f.width, f.decimals);
    int i = 0;
    for (const ShapeRecord& r : records) {
        double x = r.x, y = r.y;
        SHPObject* o = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
        SHPWriteObject(shp, -1, o);
        SHPDestroyObject(o);
        const std::string texts[] = {r.api, r.operatorName, r.lease,   r.wellNumber, r.field,
                                     r.wellClass, r.areaId,  r.surveyNo, r.abstract};
        for (int f = 0; f < 9; ++f)
            DBFWriteStringAttribute(dbf, i, f, texts[f].c_str());
        DBFWriteIntegerAttribute(dbf, i, 9, r.totalDepth);
        DBFWriteIntegerAttribute(dbf, i, 10, r.compDate);
        DBFWriteIntegerAttribute(dbf, i, 11, r.updated);
        DBFWriteIntegerAttribute(dbf, i, 12, r.updated);
        DBFWriteIntegerAttribute(dbf, i, 13, r.bottomFlag);
        DBFWriteDoubleAttribute(dbf, i, 14, r.x);
        DBFWriteDoubleAttribute(dbf, i, 15, r.y);
        ++i;
    }
    SHPClose(shp);
    DBFClose(dbf);
    return true;
}

} // namespace wellsamples
