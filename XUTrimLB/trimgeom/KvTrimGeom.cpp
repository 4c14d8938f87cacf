// Point lists, ranges, the line walk, run joining and the statements of the
// trimming and prospect dialogs.
#include "KvTrimGeom.h"

#include "KvBlockGeom.h"
#include "ora_ident.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace kvtrim {

PointListRead ReadPointList(const std::string& text)
{
    PointListRead r;
    std::istringstream in(text);
    for (int n = 0; n < 20; ++n) {
        int v = 0;
        if (!(in >> v))
            break;
        r.reads.push_back(v);
        if (v <= 0 || v >= 99)
            break;
        r.list.push_back(v);
    }
    return r;
}

std::vector<int> CloseList(std::vector<int> list)
{
    if (!list.empty() && list.back() != list.front())
        list.push_back(list.front());
    return list;
}

int FirstStrayNumber(const std::vector<int>& list, int total)
{
    for (int v : list)
        if (v < 1 || v > total)
            return v;
    return 0;
}

Pt ProspectLabelOffset(int i)
{
    const auto in = [i](int a, int b) { return i >= a && i <= b; };
    if (in(1, 4))
        return {800, 1000};
    if (in(5, 8) || in(23, 27))
        return {1000, -1200};
    if (in(9, 13) || in(28, 31))
        return {1300, -1600};
    if (in(18, 22) || in(35, 38))
        return {-1100, 1400};
    if (in(14, 17) || in(32, 34))
        return {-1200, -1600};
    return {880, -800};
}

bool NearEarlier(const std::vector<Pt>& points, std::size_t n, float x, float y)
{
    for (std::size_t j = 0; j < n && j < points.size(); ++j)
        if (std::fabs(points[j].x - x) < 5 && std::fabs(points[j].y - y) < 5)
            return true;
    return false;
}

Ranges ReadRanges(const std::string& text)
{
    Ranges r;
    std::istringstream in(text);
    for (Run& run : r)
        for (int* v : {&run.first, &run.last, &run.interval}) {
            int value = 0;
            if (in >> value)
                *v = value;
        }
    return r;
}

std::string FormatRanges(const Ranges& ranges)
{
    std::string text;
    for (const Run& run : ranges)
        for (int v : {run.first, run.last, run.interval})
            text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

int LineNumber(std::size_t i, Numbering numbering)
{
    return static_cast<int>(i) + (numbering == Numbering::FromHundred ? 101 : 1);
}

namespace {

// The point a number names, or null.
const Pt* Named(int number, const std::vector<Pt>& block, const std::vector<Pt>& line, Numbering numbering)
{
    const int count = static_cast<int>(block.size());
    if (number >= 1 && number <= count)
        return &block[static_cast<std::size_t>(number - 1)];
    const long first = numbering == Numbering::FromHundred ? 101 : count + 2;
    const long index = number - (numbering == Numbering::FromHundred ? 101 : 1);
    if (number >= first && index >= 0 && index < static_cast<long>(line.size()))
        return &line[static_cast<std::size_t>(index)];
    return nullptr;
}

} // namespace

MergeResult MergeRuns(Ranges& ranges, const std::vector<Pt>& block, const std::vector<Pt>& line, Numbering numbering)
{
    MergeResult r;
    for (Run& run : ranges) {
        if (run.first <= 0 || run.last <= 0)
            continue;
        const int step = run.first <= run.last ? 1 : -1;
        if (step < 0)
            run.interval = -1;
        for (int n = run.first;; n += step) {
            const Pt* p = Named(n, block, line, numbering);
            if (!p) {
                r.polygon.clear();
                r.strayNumber = n;
                return r;
            }
            r.polygon.push_back(*p);
            if (n == run.last)
                break;
        }
    }
    return r;
}

bool CrossBoxSide(const Pt& a, const Pt& b, const Box& box, float tolerance, Pt& out)
{
    const float x0 = float(box.minX), x1 = float(box.maxX), y0 = float(box.minY), y1 = float(box.maxY);
    const float sides[4][4] = {{x0, y0, x0, y1}, {x0, y1, x1, y1}, {x1, y0, x1, y1}, {x0, y0, x1, y0}};
    for (const auto& s : sides) {
        float x = 0, y = 0;
        int flag = 0;
        kvblock::IntersectSegments(a.x, a.y, b.x, b.y, s[0], s[1], s[2], s[3], x, y, flag, tolerance);
        if (flag == 1) {
            out = {x, y};
            return true;
        }
    }
    return false;
}

TrimResult TrimLine(std::vector<Pt>& line, const Box& box, float tolerance)
{
    enum class State { Before, Inside, Done };
    TrimResult r;
    State state = State::Before;
    int lastOutside = -1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool inside = box.Contains(line[i].x, line[i].y);
        if (state == State::Before) {
            if (!inside) {
                lastOutside = static_cast<int>(i);
                continue;
            }
            // The crossing of the segment that enters, on the side it
            // crosses, instead of the last edge's; none when the line
            // starts inside.
            Pt cross;
            if (lastOutside >= 0 && CrossBoxSide(line[lastOutside], line[i], box, tolerance, cross)) {
                line[lastOutside] = cross;
                r.entryIndex = lastOutside;
            }
            state = State::Inside;
            r.inside.push_back(i);
        } else if (inside) {
            r.inside.push_back(i);
        } else if (state == State::Inside) {
            // On the side the leaving segment crosses, a corner included.
            Pt cross;
            if (CrossBoxSide(line[i - 1], line[i], box, tolerance, cross)) {
                line[i] = cross;
                r.exitIndex = static_cast<int>(i);
            }
            state = State::Done;
        }
    }
    return r;
}

Box WidenedBox(const Box& b)
{
    const double w = b.maxX - b.minX, h = b.maxY - b.minY;
    const double dx = std::fabs(0.1 * w), dy = std::fabs(0.1 * h);
    Box v{b.minX - dx, b.maxX + dx, b.minY - dy, b.maxY + dy};
    if (std::fabs(w) - std::fabs(h) > 2000) {
        const double m = dx > dy ? 10 * dx : dy > dx ? 10 * dy : h;
        v.maxX = b.minX + dx + m;
        v.maxY = b.minY + dy + m;
    }
    return v;
}

namespace {

bool PlainName(const std::string& name)
{
    return kvora::IsPlainIdentifier(name) && name.find_first_of("$#") == std::string::npos;
}

// Single precision, written with 6 decimals; a value beyond single
// precision's range stays as it is.
std::string Fixed6(double v)
{
    char text[400];
    const bool fits = std::fabs(v) <= 3.0e38;
    std::snprintf(text, sizeof text, "%.6f", fits ? double(static_cast<float>(v)) : v);
    return text;
}

} // namespace

std::string OutlineSql(const std::string& owner, const std::string& prefix, const std::string& source, int refnum,
                       const std::string& area, const std::string& ext, int block)
{
    if (!PlainName(owner) || !PlainName(prefix + "_LEL2"))
        return {};
    const std::string t = owner + "." + prefix;
    if (source == "Y" || source == "O")
        return "select lon, lat from " + t + (source == "Y" ? "_LEL" : "_LEL2") +
               " where refnum = " + std::to_string(refnum) + " order by ptnum";
    return "select lon, lat from " + t + "_LBI i, " + t + "_LBV v where i.refnum = v.refnum and i.areacode = " +
           kvora::QuoteLiteral(area) + " and nvl(i.lbext, ' ') = " + kvora::QuoteLiteral(ext) +
           " and i.lbnum = " + std::to_string(block) + " order by ptnum";
}

bool LineTables(const std::string& option, std::string& index, std::string& vertices)
{
    if (option == "TML")
        index = "_MII", vertices = "_MIV";
    else if (option == "8GL")
        index = "_8GI", vertices = "_8GV";
    else if (option == "SHL")
        index = "_SHI", vertices = "_SHV";
    else
        return false;
    return true;
}

std::string LineSql(const std::string& owner, const std::string& prefix, const std::string& option, double minLon,
                    double maxLon, double minLat, double maxLat)
{
    std::string index, vertices;
    if (!LineTables(option, index, vertices) || !PlainName(owner) || !PlainName(prefix + index))
        return {};
    const std::string t = owner + "." + prefix;
    return "select v.refnum, v.lat, v.lon, v.ptype from " + t + vertices + " v where v.refnum in (select refnum from " +
           t + index + " where nvl(maxlon,0) >= " + Fixed6(minLon) + " and nvl(minlon,0) <= " + Fixed6(maxLon) +
           " and nvl(maxlat,0) >= " + Fixed6(minLat) + " and nvl(minlat,0) <= " + Fixed6(maxLat) +
           ") order by v.refnum, v.ptnum";
}

std::string NoIntersectionMessage(const std::string& option)
{
    if (option == "TML")
        return "  \n   There is NO intersection Lease Block with Three Mile Line.";
    if (option == "8GL")
        return "  \n   There is NO intersection Lease Block with 8GLine ";
    return "  \n   There is NO intersection Lease Block with Shore Line.";
}

std::string ProspectBlocksSql(const std::string& owner, const std::string& prefix, int refnum)
{
    if (!PlainName(owner) || !PlainName(prefix + "_PROSPECT_BLOCKS"))
        return {};
    return "select AREACODE, BLOCK_NUMBER, BLOCK_EXT from " + owner + "." + prefix +
           "_PROSPECT_BLOCKS where refnum = " + std::to_string(refnum);
}

std::string BoundaryPointsSql(const std::string& prefix, int refnum)
{
    if (!PlainName(prefix + "_PROSPECT_BND_PTS"))
        return {};
    return "select LAT, LON from TAMBRIN." + prefix + "_PROSPECT_BND_PTS where REFNUM = " + std::to_string(refnum) +
           " order by PTNUM";
}

std::vector<std::vector<std::string>> ExchangeRows(int refnum, const std::vector<std::pair<double, double>>& latLon)
{
    std::vector<std::vector<std::string>> rows;
    int seq = 0;
    for (const auto& [lat, lon] : latLon) {
        char a[64], b[64];
        std::snprintf(a, sizeof a, "%.6f", lat);
        std::snprintf(b, sizeof b, "%.6f", lon);
        rows.push_back({std::to_string(refnum), std::to_string(++seq), a, b});
    }
    return rows;
}

} // namespace kvtrim
