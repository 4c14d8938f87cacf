// The fixed-column layouts of the Halvik well file and the MMS directional
// survey file, written value by value.
#include "vendorsamples.h"

#include "kvfs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vendorsamples {

namespace {

constexpr std::size_t kHalvikWidth = 276;
constexpr std::size_t kMmsWidth = 80;
constexpr std::size_t kMmsValue = 43;

// Writes text at column `col` (from 1), cut at `width` characters.
void Put(std::string& rec, std::size_t col, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    rec.replace(col - 1, n, text.substr(0, n));
}

std::string Printf(const char* format, double value)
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

// Degrees with five implied decimals, no point and no sign: 28.12345 is
// 2812345 in seven columns.
std::string Implied5(double degrees, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, std::lround(std::fabs(degrees) * 1e5));
    return buf;
}

std::string BlockText(int block, const std::string& ext)
{
    const std::string t = std::to_string(block) + ext;
    return std::string(t.size() < 7 ? 7 - t.size() : 0, ' ') + t;
}

std::string OffsetRecord(const std::string& api, char which, const Offsets& o, int tvd)
{
    std::string rec(kHalvikWidth, ' ');
    Put(rec, 1, "4", 1);
    Put(rec, 2, api, 12);
    Put(rec, 14, std::string(1, which), 1);
    Put(rec, 15, Int(o.ns, 5), 5);
    Put(rec, 20, o.nsRef, 4);
    Put(rec, 24, Int(o.ew, 5), 5);
    Put(rec, 29, o.ewRef, 4);
    Put(rec, 33, Int(tvd, 5), 5);
    return rec;
}

std::string MmsHeader(const char* tag, const char* what, std::string_view value)
{
    std::string rec(kMmsWidth, ' ');
    Put(rec, 1, tag, 5);
    Put(rec, 7, what, kMmsValue - 8);
    Put(rec, kMmsValue, value, kMmsWidth - kMmsValue + 1);
    return rec;
}

} // namespace

std::vector<std::string> HalvikRecords(const Well& w)
{
    std::string rec(kHalvikWidth, ' ');
    Put(rec, 1, "1", 1);
    Put(rec, 2, w.api, 12);
    Put(rec, 15, w.operatorName, 25);
    Put(rec, 45, w.leaseName, 30);
    Put(rec, 75, w.wellNumber, 6);
    Put(rec, 81, w.fieldName, 30);
    if (!w.townshipRange.empty()) {
        Put(rec, 120, "T", 1);
        Put(rec, 121, w.townshipRange, 7);
    } else {
        Put(rec, 120, "A", 1);
        Put(rec, 121, BlockText(w.block, w.blockExt), 7);
    }
    if (w.completion != 0) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d%02d%02d", w.completion / 10000 % 100, w.completion / 100 % 100,
                      w.completion % 100);
        Put(rec, 140, date, 6);
    }
    Put(rec, 146, Int(w.mdepth, 5), 5);
    Put(rec, 151, w.status, 3);
    Put(rec, 186, Implied5(w.surfLat, 7), 7);
    Put(rec, 193, Implied5(w.surfLon, 8), 8);
    Put(rec, 202, Int(w.elevation, 5), 5);
    const bool straight = w.bottLat == w.surfLat && w.bottLon == w.surfLon;
    if (!straight) {
        Put(rec, 210, w.townshipRange.empty() ? "A" : "T", 1);
        Put(rec, 211, w.townshipRange.empty() ? BlockText(w.block, w.blockExt) : w.townshipRange, 7);
        Put(rec, 262, Implied5(w.bottLat, 7), 7);
        Put(rec, 269, Implied5(w.bottLon, 8), 8);
    }
    std::vector<std::string> records{rec};
    if (w.hasOffsets) {
        records.push_back(OffsetRecord(w.api, 'S', w.surf, w.tvd));
        records.push_back(OffsetRecord(w.api, 'B', w.bott, w.tvd));
    }
    return records;
}

std::vector<std::string> MmsRecords(const Survey& s)
{
    std::vector<std::string> r;
    r.push_back(MmsHeader("H0130", "API WELL NUMBER", s.api));
    r.push_back(MmsHeader("H0300", "OPERATOR", "DEMO"));
    r.push_back(MmsHeader("H0450", "SURVEY DATE", s.dateText.empty() ? Int(s.date, 8) : s.dateText));
    r.push_back(MmsHeader("H0500", "NORTH REFERENCE", std::string(1, s.northRef)));
    r.push_back(MmsHeader("H0510", "MAGNETIC DECLINATION", Printf("%6.3f", s.angleA)));
    r.push_back(MmsHeader("H0520", "GRID CONVERGENCE", Printf("%6.3f", s.angleB)));
    if (s.tieIn) {
        r.push_back(MmsHeader("H0624", "TIE-IN MEASURED DEPTH", Printf("%8.2f", s.tieMd)));
        r.push_back(MmsHeader("H0625", "TIE-IN TRUE VERTICAL DEPTH", Printf("%8.2f", s.tieTvd)));
        r.push_back(MmsHeader("H0630", "TIE-IN N/S OFFSET", Printf("%8.2f", s.tieNs)));
        r.push_back(MmsHeader("H0635", "TIE-IN E/W OFFSET", Printf("%8.2f", s.tieEw)));
    }
    for (const std::string& c : s.comments)
        r.push_back(MmsHeader("H0700", "COMMENT", c));
    for (const Station& st : s.stations) {
        std::string rec(kMmsWidth, ' ');
        Put(rec, 1, "D", 1);
        Put(rec, 3, Printf("%8.2f", st.md), 8);
        Put(rec, 12, Printf("%7.3f", st.inclination), 7);
        Put(rec, 20, Printf("%7.3f", st.azimuth), 7);
        Put(rec, 30, std::string(1, st.tool), 1);
        r.push_back(rec);
    }
    r.push_back("D|");
    return r;
}

std::vector<std::string> HalvikFile(const std::vector<Well>& wells)
{
    std::vector<std::string> lines;
    for (const Well& w : wells)
        for (std::string& rec : HalvikRecords(w))
            lines.push_back(std::move(rec));
    return lines;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string& error)
{
    std::string text;
    for (const std::string& l : lines) {
        text += l.substr(0, l.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return kvfs::WriteFileAtomic(path, text, &error);
}

std::vector<Well> SyntheticWells(int count)
{
    static const char* const kOperators[] = {
        "PELICAN BAY EXPLORATION", "GULFSTAR OFFSHORE LLC", "CALCASIEU ENERGY", "SABINE PASS OIL CO",
        "TERREBONNE PETROLEUM", "ATCHAFALAYA RESOURCES", "BARATARIA GAS CO", "VERMILION BAY OIL",
        "MATAGORDA OFFSHORE", "BRAZOS DEEPWATER", "GALVESTON ENERGY", "MISSISSIPPI CANYON OIL",
    };
    std::vector<Well> wells;
    wells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Well w;
        char api[16];
        std::snprintf(api, sizeof api, "608%02d%05d00", 10 + i / 100000 % 90, i % 100000);
        w.api = api;
        w.operatorName = kOperators[i % 12];
        char lease[16];
        std::snprintf(lease, sizeof lease, "OCS G%05d", 1000 + i % 20000);
        w.leaseName = lease;
        w.wellNumber = "A" + std::to_string(1 + i % 40);
        w.fieldName = "GC" + std::to_string(100 + i % 600);
        w.status = i % 3 == 0 ? "OIL" : i % 3 == 1 ? "GAS" : "P&A";
        w.completion = 19800101 + (i % 40) * 10000 + (i % 12) * 100 + i % 28;
        w.mdepth = 8000 + (i * 37) % 12000;
        w.tvd = w.mdepth - (i * 13) % 900;
        w.elevation = 80 + i % 40;
        w.block = 1 + i % 900;
        w.surfLat = 27.0 + (i % 1000) * 0.0011;
        w.surfLon = -90.0 - (i / 1000 % 1000) * 0.0013;
        w.bottLat = w.surfLat + 0.0042;
        w.bottLon = w.surfLon - 0.0031;
        w.hasOffsets = true;
        w.surf = {1000 + i % 7000, "FNL", 1200 + i % 6000, "FWL"};
        w.bott = {2400 + i % 5000, "FSL", 900 + i % 6500, "FEL"};
        wells.push_back(w);
    }
    return wells;
}

} // namespace vendorsamples
