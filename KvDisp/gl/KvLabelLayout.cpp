// CKvLabelLayout: labels grown to a smallest size and placed apart on a
// page, greedily by rank, each at the free place nearest its own within
// what it names, off the symbols and every line drawn; a label of the
// map's own area with no such place goes over the lines, knocked out.
#include "KvLabelLayout.h"

#include "KvLayerInfo.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numeric>
#include <unordered_map>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Texts of one item whose boxes lie within this many ems of each other are
// lines of one label.
constexpr double kLineReach = 1.5;
// The steps a label moves by, and how many of them at most: down and up
// in half ems, across in quarters of its width (from half an em to two).
constexpr double kStepDown = 0.5;
constexpr int kStepsDown = 3;
constexpr double kStepAcross = 0.25;
constexpr int kStepsAcross = 3;
// The grid's annotation goes out from the neat line beyond its own place in
// steps of a tenth of an em, as far as the page has room (at most this many),
// then also along it in steps of a quarter of its length, at most four.
constexpr double kStepOut = 0.1;
constexpr int kStepsOut = 200;
constexpr int kStepsAlong = 4;
// The further places of a label inside what holds it: this many steps
// across and down at most, none shorter than this part of its em, in the
// nearest of its holders (an area's blocks) up to this many.
constexpr int kStepsInBlock = 16;
constexpr double kStepInBlock = 0.2;
constexpr size_t kMostHolders = 64;
// A name knocked out over its area's blocks lies in them where these many
// points across and down its box do.
constexpr int kAreaSamplesAcross = 8;
constexpr int kAreaSamplesDown = 2;
// The steps aside from the middle of what holds a label knocked out, each
// way.
constexpr int kAsideSteps = 4;
// Just past an edge.
constexpr double kPast = 1e-6;
// The most block numbers moved aside within their blocks to make room for
// one label of the map's own.
constexpr size_t kMostNumbersMoved = 3;
// The room between the rows of two grids' annotation on one side, in ems,
// where the page has it (else the labels' gap); texts of two grids meet
// where they come this many ems near along the side.
constexpr double kRowGap = 0.5;
constexpr double kMeet = 2.0;
// How far beyond the lines' gap a line's label may stand from its line,
// and how far a line's label and a block's number keep apart, in ems.
constexpr double kBeside = 0.75;
constexpr double kApartFromNumbers = 1.0;
// The degree sign, UTF-8.
constexpr const char* kDegreeSign = "\xC2\xB0";

using Point = CKvLabelLayout::Point;
using Polygon = CKvLabelLayout::Polygon;

struct Box
{
    double left = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::max();
    double right = -std::numeric_limits<double>::max(), top = -std::numeric_limits<double>::max();

    void Add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    void Add(const Box& b)
    {
        Add(b.left, b.bottom);
        Add(b.right, b.top);
    }
    bool Valid() const { return left <= right && bottom <= top; }
    double MidX() const { return (left + right) / 2.0; }
    double MidY() const { return (bottom + top) / 2.0; }
    Box Moved(double dx, double dy) const { return {left + dx, bottom + dy, right + dx, top + dy}; }
};

Box BoxOf(const T_KV_LABEL_TEXT& t, double x, double y, double em)
{
    const double a = t.degree * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    Box box;
    for (double u : {t.left, t.right})
        for (double v : {t.bottom, t.top})
            box.Add(x + em * (u * c - v * s), y + em * (u * s + v * c));
    return box;
}

Box BoxOf(const Polygon& polygon)
{
    Box box;
    for (const auto& [x, y] : polygon)
        box.Add(x, y);
    return box;
}

bool Overlap(const Box& a, const Box& b, double gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
}

bool Near(const Box& a, const Box& b, double reach)
{
    const double across = std::max({0.0, a.left - b.right, b.left - a.right});
    const double down = std::max({0.0, a.bottom - b.top, b.bottom - a.top});
    return across <= reach && down <= reach;
}

bool Inside(const Polygon& polygon, double x, double y)
{
    if (polygon.size() < 3)
        return true;
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& [xi, yi] = polygon[i];
        const auto& [xj, yj] = polygon[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

bool BoxInside(const Polygon& polygon, const Box& b)
{
    return Inside(polygon, b.left, b.bottom) && Inside(polygon, b.left, b.top) && Inside(polygon, b.right, b.bottom) &&
           Inside(polygon, b.right, b.top);
}

// Whether the segment from (x0, y0) to (x1, y1) runs into the box (not
// along its edge).
bool SegmentMeets(double x0, double y0, double x1, double y1, const Box& b)
{
    if (std::max(x0, x1) <= b.left || std::min(x0, x1) >= b.right || std::max(y0, y1) <= b.bottom ||
        std::min(y0, y1) >= b.top)
        return false;
    // the box's corners all on one side of the segment's line: apart
    const double dx = x1 - x0, dy = y1 - y0;
    int above = 0, below = 0;
    for (double x : {b.left, b.right})
        for (double y : {b.bottom, b.top}) {
            const double side = dx * (y - y0) - dy * (x - x0);
            above += side > 0.0;
            below += side < 0.0;
        }
    return above < 4 && below < 4;
}

// Things placed on the page, filed by the cells of a grid their boxes
// cover: boxes, or segments (a segment's box and the segment itself).
class Placed
{
public:
    explicit Placed(double cell) : m_dCell(cell > 0.0 ? cell : 1.0) {}

    // Files a box; answers its index, by which it may be taken out again.
    int Add(const Box& box) { return File(box, box, false); }
    // A box filed taken out of what is kept off, or put back.
    void SetGone(int index, bool gone) { m_vecEntries[static_cast<size_t>(index)].gone = gone; }
    // A segment drawn `reach` wide on either side of it; `close`: one of
    // the map's lines, which labels keep off by the lines' gap.
    void AddSegment(double x0, double y0, double x1, double y1, double reach = 0.0, bool close = false)
    {
        // filed in the cells along it, piece by piece a cell long
        const int index = static_cast<int>(m_vecEntries.size());
        m_vecEntries.push_back({{x0, y0, x1, y1}, true, reach, close});
        const int pieces = static_cast<int>(std::min(1e6, std::ceil(std::hypot(x1 - x0, y1 - y0) / m_dCell))) + 1;
        long long last = std::numeric_limits<long long>::min();
        for (int i = 0; i < pieces; ++i) {
            Box piece;
            piece.Add(x0 + (x1 - x0) * i / pieces, y0 + (y1 - y0) * i / pieces);
            piece.Add(x0 + (x1 - x0) * (i + 1) / pieces, y0 + (y1 - y0) * (i + 1) / pieces);
            piece = {piece.left - reach, piece.bottom - reach, piece.right + reach, piece.top + reach};
            ForCells(piece, [&](long long key) {
                std::vector<int>& filed = m_mapCells[key];
                if (key != last && (filed.empty() || filed.back() != index))
                    filed.push_back(index);
                last = key;
                return false;
            });
        }
    }
    // Calls f with the index (in the order added) of each box that holds
    // the point until f answers true.
    template <typename F> void ForEachAt(double x, double y, F f) const
    {
        const auto it = m_mapCells.find(Cell(x) * 4000003LL + Cell(y));
        if (it == m_mapCells.end())
            return;
        for (int i : it->second) {
            const Box& b = m_vecEntries[static_cast<size_t>(i)].shape;
            if (x >= b.left && x <= b.right && y >= b.bottom && y <= b.top && f(static_cast<size_t>(i)))
                return;
        }
    }
    // Calls f with the index (in the order added) of each segment filed in
    // a cell the box covers (one may come more than once).
    template <typename F> void ForEachSegmentNear(const Box& box, F f) const
    {
        ForCells(box, [&](long long key) {
            const auto it = m_mapCells.find(key);
            if (it != m_mapCells.end())
                for (int i : it->second)
                    if (m_vecEntries[static_cast<size_t>(i)].segment)
                        f(static_cast<size_t>(i));
            return false;
        });
    }
    // Whether the box comes within `gap` of a box or a segment placed, or
    // within `lineGap` of one of the map's lines.
    bool Hits(const Box& box, double gap, double lineGap) const
    {
        return ForEachHit(box, gap, lineGap, [](int) { return true; });
    }
    // The indexes of the boxes and segments the box comes within the gaps
    // of, each once.
    std::vector<int> Hitting(const Box& box, double gap, double lineGap) const
    {
        std::vector<int> hit;
        ForEachHit(box, gap, lineGap, [&](int i) {
            if (std::find(hit.begin(), hit.end(), i) == hit.end())
                hit.push_back(i);
            return false;
        });
        return hit;
    }

private:
    struct Entry
    {
        Box shape; // a box, or a segment's ends (left, bottom) and (right, top)
        bool segment;
        double reach = 0.0; // a segment's half width
        bool close = false; // a segment kept off by the lines' gap
        bool gone = false;  // taken out
    };

    // Calls f with the index of each entry the box comes within the gaps
    // of until f answers true; answers whether it did.
    template <typename F> bool ForEachHit(const Box& box, double gap, double lineGap, F f) const
    {
        const double most = std::max(gap, lineGap);
        const Box cells{box.left - most, box.bottom - most, box.right + most, box.top + most};
        return ForCells(cells, [&](long long key) {
            const auto it = m_mapCells.find(key);
            if (it == m_mapCells.end())
                return false;
            for (int i : it->second) {
                const Entry& e = m_vecEntries[static_cast<size_t>(i)];
                if (e.gone)
                    continue;
                const double by = (e.close ? lineGap : gap) + e.reach;
                if ((!e.segment ? Overlap(box, e.shape, gap)
                                : SegmentMeets(e.shape.left, e.shape.bottom, e.shape.right, e.shape.top,
                                               {box.left - by, box.bottom - by, box.right + by, box.top + by})) &&
                    f(i))
                    return true;
            }
            return false;
        });
    }
    int File(const Box& box, const Box& shape, bool segment)
    {
        const int index = static_cast<int>(m_vecEntries.size());
        m_vecEntries.push_back({shape, segment, 0.0, false});
        ForCells(box, [&](long long key) {
            m_mapCells[key].push_back(index);
            return false;
        });
        return index;
    }
    template <typename F> bool ForCells(const Box& box, F f) const
    {
        const long long x0 = Cell(box.left), x1 = Cell(box.right);
        const long long y0 = Cell(box.bottom), y1 = Cell(box.top);
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                if (f(x * 4000003LL + y))
                    return true;
        return false;
    }
    long long Cell(double v) const { return static_cast<long long>(std::floor(v / m_dCell)); }

    double m_dCell;
    std::vector<Entry> m_vecEntries;
    std::unordered_map<long long, std::vector<int>> m_mapCells;
};

int Find(std::vector<int>& parent, int i)
{
    while (parent[static_cast<size_t>(i)] != i)
        i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
}

// The moves tried for a label `width` wide whose largest em is `em`,
// nearest first (down and up before across at one distance), about the
// offset (dx, dy).
std::vector<Point> Moves(double width, double em, double dx = 0.0, double dy = 0.0)
{
    const double across = std::clamp(kStepAcross * width, 0.5 * em, 2.0 * em);
    const double down = kStepDown * em;
    std::vector<Point> moves;
    for (int i = -kStepsAcross; i <= kStepsAcross; ++i)
        for (int j = -kStepsDown; j <= kStepsDown; ++j)
            moves.emplace_back(i * across, j * down);
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        const double da = std::hypot(a.first, a.second), db = std::hypot(b.first, b.second);
        if (da != db)
            return da < db;
        return std::abs(a.first) < std::abs(b.first);
    });
    for (auto& [x, y] : moves) {
        x += dx;
        y += dy;
    }
    return moves;
}

// A label's lines, top down, joined by " / ".
std::string Lines(const std::vector<T_KV_LABEL_TEXT>& texts, std::vector<int> members, const std::vector<Box>& boxes)
{
    std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
        const Box& ba = boxes[static_cast<size_t>(a)];
        const Box& bb = boxes[static_cast<size_t>(b)];
        if (ba.top - ba.bottom > 0.0 && std::abs((ba.top + ba.bottom) - (bb.top + bb.bottom)) > 0.5 * (ba.top - ba.bottom))
            return ba.top + ba.bottom > bb.top + bb.bottom;
        return ba.left < bb.left;
    });
    std::string text;
    for (int m : members)
        text += (text.empty() ? "" : " / ") + texts[static_cast<size_t>(m)].label;
    return text;
}

bool IsWellLayer(int layer)
{
    switch (layer) {
    case L_WELLS:
    case L_WELL_TESTS:
    case L_WELL_DIRECTIONALS:
    case L_WELL_PRODUCTION:
    case L_WELL_COMPLETIONS:
    case L_WELL_VELOCITIES:
    case L_WELL_TOPS:
    case L_WELL_LOGS:
    case L_APDS:
        return true;
    default:
        return false;
    }
}

// A layer of items drawn at a point, as symbols: wells and platforms.
bool IsPointLayer(int layer)
{
    return IsWellLayer(layer) || layer == L_PLATFORMS;
}

bool HasItemId(const std::string& id)
{
    return !id.empty() && id != "UNDEFINED";
}

// The part of the largest block's area drawn that makes a block drawn
// whole rather than cut by the neat line.
constexpr double kWholeBlock = 0.25;
// The pieces of a block the neat line cuts meet, and meet the neat line,
// within this part of the neat line's larger side.
constexpr double kJoin = 1e-3;

double Area(const Polygon& polygon)
{
    double area = 0.0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].first * polygon[i].second - polygon[i].first * polygon[j].second;
    return std::abs(area) / 2.0;
}

// The move that takes `outline` inside `frame` (its bounds), `gap` from
// its edges, or out of it on the side where the label's anchor (cx, cy)
// lies, as far from it as `side` (the label as drawn) stood where `room`
// (the bounds of the drawn area) has room, and `gap` at least.
Point ToItsSide(const Box& outline, const Box& side, double cx, double cy, const Box& frame, const Box& room, bool in,
                double gap)
{
    if (in)
        return {std::max(0.0, frame.left + gap - outline.left) - std::max(0.0, outline.right - (frame.right - gap)),
                std::max(0.0, frame.bottom + gap - outline.bottom) - std::max(0.0, outline.top - (frame.top - gap))};
    // along one axis: the move that takes [low, high] below `edge` (or
    // above it), `stood` from it where there is room before `limit`
    auto away = [gap](double low, double high, double edge, double stood, double limit, bool below) {
        const double clear = std::max(gap, stood);
        // the moves that keep it `gap` off the edge and inside the room
        const double least = below ? limit - low : edge + gap - low;
        const double most = below ? edge - gap - high : limit - high;
        const double wanted = below ? edge - clear - high : edge + clear - low;
        if (least > most)
            return below ? most : least; // clear of the edge, past the room
        return std::clamp(wanted, least, most);
    };
    double dx = 0.0, dy = 0.0;
    if (cy < frame.bottom)
        dy = away(outline.bottom, outline.top, frame.bottom, frame.bottom - side.top, room.bottom, true);
    else if (cy > frame.top)
        dy = away(outline.bottom, outline.top, frame.top, side.bottom - frame.top, room.top, false);
    if (cx < frame.left)
        dx = away(outline.left, outline.right, frame.left, frame.left - side.right, room.left, true);
    else if (cx > frame.right)
        dx = away(outline.left, outline.right, frame.right, side.left - frame.right, room.right, false);
    return {dx, dy};
}

// The part of the segment from (x0, y0) to (x1, y1) inside the box, in
// place; false when none of it is.
bool ClipToBox(double& x0, double& y0, double& x1, double& y1, const Box& b)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    // each edge as p * t <= q
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - b.left, b.right - x0, y0 - b.bottom, b.top - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 += t0 * dx;
    y0 += t0 * dy;
    return true;
}

// The distance from the point to the box; 0 inside it.
double Distance(const Box& b, double x, double y)
{
    return std::hypot(std::max({0.0, b.left - x, x - b.right}), std::max({0.0, b.bottom - y, y - b.top}));
}

// Where along the segment the point nearest the point lies: 0 at its
// start, 1 at its end.
double Along(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0, length = dx * dx + dy * dy;
    return length > 0.0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length, 0.0, 1.0) : 0.0;
}

// The distance from the point to the segment.
double Distance(double x, double y, double x0, double y0, double x1, double y1)
{
    const double t = Along(x, y, x0, y0, x1, y1);
    return std::hypot(x - (x0 + t * (x1 - x0)), y - (y0 + t * (y1 - y0)));
}

// The distance from the segment to the box; 0 where it runs into it.
double Distance(const Box& b, double x0, double y0, double x1, double y1)
{
    if (SegmentMeets(x0, y0, x1, y1, b))
        return 0.0;
    double d = std::min(Distance(b, x0, y0), Distance(b, x1, y1));
    for (double x : {b.left, b.right})
        for (double y : {b.bottom, b.top})
            d = std::min(d, Distance(x, y, x0, y0, x1, y1));
    return d;
}

// The grid a tick mark's text annotates: 0 the X/Y grid, 1 the
// latitude/longitude grid.
int GridOf(int culture)
{
    return culture >= C_CULT_TICK_LL_EDGE && culture <= C_CULT_TICK_LL_LON_CNR ? 1 : 0;
}

// The sides of the neat line the grid's annotation stands beyond.
enum Side { NO_SIDE = -1, RIGHT, LEFT, TOP, BOTTOM };

// How far out from the neat line a box's inner and outer edges lie on the
// side, along the side's outward axis.
double InnerEdge(const Box& b, int side)
{
    return side == RIGHT ? b.left : side == LEFT ? -b.right : side == TOP ? b.bottom : -b.top;
}
double OuterEdge(const Box& b, int side)
{
    return side == RIGHT ? b.right : side == LEFT ? -b.left : side == TOP ? b.top : -b.bottom;
}

// Whether a block's drawn outline is a closed ring, not a piece of it.
bool Closed(const Polygon* outline)
{
    return outline->size() >= 4 && outline->front() == outline->back();
}

// Whether a layer's labels name lease-family items, whose places are taken
// in the block they lie in when they draw no outline of their own.
bool IsLeaseLayer(int layer)
{
    switch (layer) {
    case L_LEASES:
    case L_LESSEES:
    case L_LEASE_LR:
    case L_LEASE_PRODUCTION:
    case L_ONSHORE_LEASES:
    case L_OWNERSHIP:
    case L_BIDS:
    case L_UNITS:
    case L_LEASE_TERM:
        return true;
    default:
        return false;
    }
}

// The area code of a lease block's id (area code, block number and
// extension, by "#"); empty for another id.
std::string AreaOf(const std::string& id)
{
    const size_t first = id.find('#');
    return first == std::string::npos || id.find('#', first + 1) == std::string::npos ? std::string()
                                                                                      : id.substr(0, first);
}

// Where a label may go: inside one of the closed outlines, or inside the
// box of one of the open pieces (a block the map's edge leaves a line of);
// `roams` when it names what holds it and may take any free place there,
// else it keeps near its own.
struct Home
{
    std::vector<const Polygon*> closed;
    std::vector<Box> open;
    std::string area;               // its closed outlines are the blocks of this area
    bool roams = false;
    bool nowhere = false;           // what it names is not drawn where it may go
    std::vector<size_t> line;       // the segments of the line it labels

    bool Any() const { return !closed.empty() || !open.empty(); }
    // The boxes of what holds it: the open pieces' and the closed outlines'.
    std::vector<Box> Holders() const
    {
        std::vector<Box> holders = open;
        for (const Polygon* o : closed)
            holders.push_back(BoxOf(*o));
        return holders;
    }
    // `under`: the blocks under the box's middle, with their ids
    bool Holds(const Box& b, const std::vector<std::pair<const Polygon*, const std::string*>>& under) const
    {
        if (!area.empty())
            return std::any_of(under.begin(), under.end(),
                               [&](const auto& o) { return AreaOf(*o.second) == area && BoxInside(*o.first, b); });
        return std::any_of(closed.begin(), closed.end(), [&](const Polygon* o) { return BoxInside(*o, b); }) ||
               std::any_of(open.begin(), open.end(), [&](const Box& o) {
                   return b.left >= o.left && b.right <= o.right && b.bottom >= o.bottom && b.top <= o.top;
               });
    }
};

// A well's label left out is named with its well, the API number of its
// id, which its lines alone (a well number such as "A002") do not tell.
std::string NamedLabel(const std::string& lines, const T_KV_LABEL_TEXT& text)
{
    const bool api = IsWellLayer(text.layer) && !text.id.empty() &&
                     std::all_of(text.id.begin(), text.id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!api || lines.find(text.id) != std::string::npos)
        return lines;
    return lines + " (API " + text.id + ")";
}

void SetBox(T_KV_LABEL_PLACE& place, const Box& box)
{
    place.left = box.left;
    place.bottom = box.bottom;
    place.right = box.right;
    place.top = box.top;
}

// The places tried for a label knocked out over the lines: those tried
// clear of them, then about the middles of what holds it, in steps as far
// as half its width and height aside (between the rows of the numbers of
// an area's blocks), nearest first.
std::vector<Point> KnockOutMoves(const std::vector<Point>& moves, const Home& home, const Box& outline)
{
    std::vector<Point> middles;
    for (const Box& b : home.Holders())
        for (int i = -kAsideSteps; i <= kAsideSteps; ++i)
            for (int j = -kAsideSteps; j <= kAsideSteps; ++j)
                middles.emplace_back(b.MidX() + 0.5 * i / kAsideSteps * (b.right - b.left) - outline.MidX(),
                                     b.MidY() + 0.5 * j / kAsideSteps * (b.top - b.bottom) - outline.MidY());
    std::stable_sort(middles.begin(), middles.end(), [](const Point& a, const Point& b) {
        return std::hypot(a.first, a.second) < std::hypot(b.first, b.second);
    });
    std::vector<Point> over = moves;
    over.insert(over.end(), middles.begin(), middles.end());
    return over;
}

// The moves of a box whose largest em is `em` to places spread inside
// each holder, from `inset` inside its sides to its far sides, both ends
// taken, in steps of a part of the em, nearest first.
std::vector<Point> MovesInside(const std::vector<Box>& holders, const Box& outline, double inset, double em)
{
    auto steps = [&](double span) {
        const double most = std::min(std::ceil(span / (kStepInBlock * em)), double(kStepsInBlock));
        return std::max(1, static_cast<int>(most));
    };
    const double width = outline.right - outline.left, height = outline.top - outline.bottom;
    std::vector<Point> inside;
    for (const Box& ob : holders) {
        const double spanX = ob.right - ob.left - width - 2.0 * inset;
        const double spanY = ob.top - ob.bottom - height - 2.0 * inset;
        if (!(spanX >= 0.0 && spanY >= 0.0))
            continue;
        const int nx = steps(spanX), ny = steps(spanY);
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                inside.emplace_back(ob.left + inset + spanX * i / nx - outline.left,
                                    ob.bottom + inset + spanY * j / ny - outline.bottom);
    }
    std::stable_sort(inside.begin(), inside.end(), [](const Point& a, const Point& b) {
        return std::hypot(a.first, a.second) < std::hypot(b.first, b.second);
    });
    return inside;
}

// Whether the box lies in the blocks of the area (a name wider than one of
// them across several): points spread over it, just inside its edges, each
// in one of them.
template <typename BlocksAt> bool InAreaBlocks(const Box& b, const std::string& area, BlocksAt blocksAt)
{
    const double insetX = (b.right - b.left) * 0.01, insetY = (b.top - b.bottom) * 0.01;
    for (int i = 0; i <= kAreaSamplesAcross; ++i)
        for (int j = 0; j <= kAreaSamplesDown; ++j) {
            const double x = b.left + insetX + (b.right - b.left - 2.0 * insetX) * i / kAreaSamplesAcross;
            const double y = b.bottom + insetY + (b.top - b.bottom - 2.0 * insetY) * j / kAreaSamplesDown;
            const auto under = blocksAt(x, y);
            if (std::none_of(under.begin(), under.end(), [&](const auto& o) { return AreaOf(*o.second) == area; }))
                return false;
        }
    return true;
}

// Whether a label larger than the block it names lies about it: its middle
// in that block, the rest in the blocks of the block's area.
template <typename BlocksAt> bool SpreadFromItsBlock(const Box& b, const Home& home, BlocksAt blocksAt)
{
    const auto under = blocksAt(b.MidX(), b.MidY());
    const auto own = std::find_if(under.begin(), under.end(), [&](const auto& o) {
        return std::find(home.closed.begin(), home.closed.end(), o.first) != home.closed.end();
    });
    return own != under.end() && !AreaOf(*own->second).empty() && InAreaBlocks(b, AreaOf(*own->second), blocksAt);
}

// Where a point lies on a closed polygon's boundary within `reach`: its
// edge (from vertex k to k + 1) and how far along it; edge -1: off it.
std::pair<int, double> OnBoundary(const Polygon& polygon, const Point& p, double reach)
{
    std::pair<int, double> found{-1, 0.0};
    double nearest = reach;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const Point& a = polygon[k];
        const Point& b = polygon[(k + 1) % polygon.size()];
        const double d = Distance(p.first, p.second, a.first, a.second, b.first, b.second);
        if (d <= nearest) {
            nearest = d;
            found = {static_cast<int>(k), Along(p.first, p.second, a.first, a.second, b.first, b.second)};
        }
    }
    return found;
}

// The outline of a block the neat line cuts, drawn as pieces: the pieces
// joined end to end (ends within `reach`) into one line from the neat
// line back to it, closed along the neat line the shorter way round;
// empty when they make no such line.
Polygon CutOutline(std::vector<const Polygon*> pieces, const Polygon& neatLine, double reach)
{
    if (pieces.empty() || neatLine.size() < 3)
        return {};
    auto near = [reach](const Point& a, const Point& b) {
        return std::hypot(a.first - b.first, a.second - b.second) <= reach;
    };
    Polygon chain = *pieces.back();
    pieces.pop_back();
    while (!pieces.empty()) {
        const auto next = std::find_if(pieces.begin(), pieces.end(), [&](const Polygon* p) {
            return !p->empty() && (near(p->front(), chain.back()) || near(p->back(), chain.back()) ||
                                   near(p->front(), chain.front()) || near(p->back(), chain.front()));
        });
        if (next == pieces.end())
            return {};
        Polygon piece = **next;
        pieces.erase(next);
        if (near(piece.back(), chain.back()) || near(piece.front(), chain.front()))
            std::reverse(piece.begin(), piece.end());
        if (near(piece.front(), chain.back()))
            chain.insert(chain.end(), piece.begin() + 1, piece.end());
        else
            chain.insert(chain.begin(), piece.begin(), piece.end() - 1);
    }
    if (chain.size() < 2)
        return {};
    const auto [endEdge, endAt] = OnBoundary(neatLine, chain.back(), reach);
    const auto [startEdge, startAt] = OnBoundary(neatLine, chain.front(), reach);
    if (endEdge < 0 || startEdge < 0)
        return {};
    const int n = static_cast<int>(neatLine.size());
    // the neat line's corners from the line's end to its start, one way
    // round and the other
    Polygon forward = chain, backward = chain;
    if (endEdge != startEdge || startAt < endAt)
        for (int k = (endEdge + 1) % n;; k = (k + 1) % n) {
            forward.push_back(neatLine[static_cast<size_t>(k)]);
            if (k == startEdge)
                break;
        }
    if (endEdge != startEdge || startAt > endAt)
        for (int k = endEdge;; k = (k + n - 1) % n) {
            backward.push_back(neatLine[static_cast<size_t>(k)]);
            if (k == (startEdge + 1) % n)
                break;
        }
    Polygon& outline = Area(forward) <= Area(backward) ? forward : backward;
    outline.push_back(chain.front());
    return outline.size() >= 4 ? outline : Polygon{};
}

} // namespace

void CKvLabelLayout::SetNeatLine(Polygon neatLine)
{
    m_NeatLine = std::move(neatLine);
}

size_t CKvLabelLayout::AddText(const T_KV_LABEL_TEXT& text)
{
    if (m_bInSymbol) {
        const Box box = ::BoxOf(text, text.x, text.y, text.em);
        AddToSymbol(box.left, box.bottom, 0.0);
        AddToSymbol(box.right, box.top, 0.0);
        return NO_PLACE;
    }
    m_vecTexts.push_back(text);
    return m_vecTexts.size() - 1;
}

void CKvLabelLayout::AddLine(int layer, int, const std::string& id, const std::vector<Point>& points, double width)
{
    if (m_bInSymbol) {
        for (const auto& [x, y] : points)
            AddToSymbol(x, y, width / 2.0);
        return;
    }
    // a block's outline, or a piece of it the map's edge leaves
    if (layer == L_LEASE_BLOCKS && points.size() >= 2 && HasItemId(id))
        m_vecBlocks.emplace_back(id, points);
    else if (points.size() >= 4 && points.front() == points.back() && HasItemId(id))
        m_vecOutlines.push_back({layer, id, points});
    const bool map = layer != L_TICK_MARKS && layer != L_FINAL_BORDER;
    // the item's index, the last item's again while it draws its pieces
    int item = -1;
    if (HasItemId(id)) {
        if (m_vecItems.empty() || m_vecItems.back().first != layer || m_vecItems.back().second != id)
            m_vecItems.emplace_back(layer, id);
        item = static_cast<int>(m_vecItems.size()) - 1;
    }
    for (size_t i = 1; i < points.size(); ++i)
        m_vecLines.push_back(
            {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, width / 2.0, map, item});
}

bool CKvLabelLayout::Asked(const std::string& id) const
{
    // a lease block's id: area code, block number and extension, by "#"
    const size_t first = id.find('#');
    const size_t second = first == std::string::npos ? std::string::npos : id.find('#', first + 1);
    if (second == std::string::npos)
        return false;
    const std::string area = id.substr(0, first), block = id.substr(first + 1, second - first - 1);
    return std::any_of(m_vecAsked.begin(), m_vecAsked.end(), [&](const auto& asked) {
        return asked.first == area && (asked.second.empty() || asked.second == "ALL" || asked.second == block);
    });
}

void CKvLabelLayout::AddToSymbol(double x, double y, double reach)
{
    if (!m_bInSymbol)
        return;
    if (!m_bSymbolDrawn)
        m_Symbol = Rect{x - reach, y - reach, x + reach, y + reach};
    m_Symbol = Rect{std::min(m_Symbol.left, x - reach), std::min(m_Symbol.bottom, y - reach),
                std::max(m_Symbol.right, x + reach), std::max(m_Symbol.top, y + reach)};
    m_bSymbolDrawn = true;
}

void CKvLabelLayout::BeginSymbol()
{
    m_bInSymbol = true;
    m_bSymbolDrawn = false;
}

void CKvLabelLayout::EndSymbol()
{
    if (m_bInSymbol && m_bSymbolDrawn)
        m_vecSymbols.push_back(m_Symbol);
    m_bInSymbol = false;
    m_bSymbolDrawn = false;
}

bool CKvLabelLayout::S_UsersText(int layer)
{
    return layer == L_CUSTOM || layer == L_KV_DRAWING;
}

int CKvLabelLayout::S_Rank(int layer, bool own)
{
    // the data and names of the ring around the map's area after all of
    // its own
    constexpr int kRing = 5;
    if (S_UsersText(layer))
        return 0;
    if (IsLeaseLayer(layer))
        return own ? 4 : 4 + kRing;
    switch (layer) {
    case L_TICK_MARKS:
        return 1;
    case L_LEASE_BLOCKS:
        return own ? 2 : 2 + kRing;
    case L_PLATFORMS:
        return own ? 3 : 3 + kRing;
    case L_CONCESSIONS:
    case L_TEMPLATE:
    case L_3MILE_LINES:
    case L_8G_LINES:
    case L_SHORELINES:
    case L_FAIRWAYS:
    case L_WATER_DEPTH:
    case L_COUNTY_LINES:
    case L_STATE_LINES:
    case L_TOWNSHIP_SECTION:
    case L_SURVEY_ABSTRACT:
    case L_LAND_CULTURE:
    case L_PLANNING_AREA:
        return own ? 6 : 6 + kRing; // base-map names
    default:
        if (IsWellLayer(layer))
            return own ? 3 : 3 + kRing;
        return own ? 5 : 5 + kRing;
    }
}

std::string CKvLabelLayout::S_Named(const std::vector<std::string>& labels, size_t most)
{
    const size_t named = std::min(labels.size(), most);
    std::string text;
    for (size_t i = 0; i < named; ++i)
        text += (i ? ", \"" : "\"") + labels[i] + "\"";
    if (named < labels.size())
        text += " and " + std::to_string(labels.size() - named) + " more";
    return text;
}

std::string CKvLabelLayout::S_Listed(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels)
        text += "\n  \"" + label + "\"";
    return text;
}

std::string CKvLabelLayout::S_ShownText(std::string label)
{
    const size_t tab = label.find('\t');
    if (tab != std::string::npos && tab != 0)
        label.replace(tab, 1, kDegreeSign);
    const size_t feed = label.find('\n');
    if (feed != std::string::npos && feed != 0)
        label.erase(feed, 1);
    return label;
}

std::string CKvLabelLayout::S_TrimmedText(std::string label)
{
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    while (!label.empty() && label.back() == '\n')
        label.pop_back();
    const size_t first = label.find_first_not_of(' ');
    label.erase(0, first == std::string::npos ? label.size() : first);
    return label;
}

std::string CKvLabelLayout::S_PageText(std::string label)
{
    return S_ShownText(S_TrimmedText(std::move(label)));
}

T_KV_LABEL_LAYOUT CKvLabelLayout::LayOut(double minimalEm) const
{
    const std::vector<T_KV_LABEL_TEXT>& texts = m_vecTexts;
    const double gap = m_dGap, lineGap = m_dLineGap < 0.0 ? m_dGap : m_dLineGap;
    const bool hasFrame = m_NeatLine.size() >= 3;
    const Box frameBox = hasFrame ? ::BoxOf(m_NeatLine) : Box();
    // the bounds of the part of the page the areas leave
    Box roomBox{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (const Polygon& a : m_vecAreas) {
        const Box b = ::BoxOf(a);
        roomBox = {std::max(roomBox.left, b.left), std::max(roomBox.bottom, b.bottom), std::min(roomBox.right, b.right),
                   std::min(roomBox.top, b.top)};
    }
    // the labels of the map's data lie inside the neat line; the grid's
    // annotation lies on the side of it where it stands
    auto framed = [&](const T_KV_LABEL_TEXT& t) { return !t.fixed && t.layer != L_TICK_MARKS && hasFrame; };
    auto onItsSide = [&](const T_KV_LABEL_TEXT& t, const Box& b) {
        if (!hasFrame || t.fixed)
            return true;
        if (framed(t) || Inside(m_NeatLine, t.ax, t.ay))
            return BoxInside(m_NeatLine, b);
        return !Inside(m_NeatLine, b.MidX(), b.MidY());
    };
    auto inArea = [&](const Box& b) {
        return std::all_of(m_vecAreas.begin(), m_vecAreas.end(), [&](const Polygon& a) { return BoxInside(a, b); });
    };
    const size_t n = texts.size();
    T_KV_LABEL_LAYOUT layout;
    if (n == 0)
        return layout;
    // the lease blocks' outlines as drawn, by id; the closed ones by area;
    // the other items' closed outlines by layer and id
    std::map<std::string, std::vector<const Polygon*>> outlinesOf;
    std::map<std::string, std::vector<const Polygon*>> blocksOfArea;
    std::vector<std::pair<const Polygon*, const std::string*>> closedBlocks;
    for (const auto& [id, outline] : m_vecBlocks) {
        outlinesOf[id].push_back(&outline);
        if (Closed(&outline)) {
            blocksOfArea[AreaOf(id)].push_back(&outline);
            closedBlocks.emplace_back(&outline, &id);
        }
    }
    std::map<std::pair<int, std::string>, std::vector<const Polygon*>> outlinesOfItem;
    for (const Outline& o : m_vecOutlines)
        outlinesOfItem[{o.layer, o.id}].push_back(&o.points);
    std::map<std::pair<int, std::string>, std::vector<size_t>> linesOfItem;
    for (size_t i = 0; i < m_vecLines.size(); ++i)
        if (m_vecLines[i].item >= 0)
            linesOfItem[m_vecItems[static_cast<size_t>(m_vecLines[i].item)]].push_back(i);
    auto outlines = [&](const T_KV_LABEL_TEXT& t) -> const std::vector<const Polygon*>* {
        if (t.layer != L_LEASE_BLOCKS)
            return nullptr;
        const auto it = outlinesOf.find(t.id);
        return it == outlinesOf.end() ? nullptr : &it->second;
    };
    layout.places.resize(n);
    std::vector<Box> native(n);
    // a text with a size, and whether its anchor is on the map
    std::vector<bool> sized(n), anchored(n);
    double largest = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const T_KV_LABEL_TEXT& t = texts[i];
        layout.places[i] = {t.label, false, t.x, t.y, t.em};
        native[i] = ::BoxOf(t, t.x, t.y, t.em);
        const Box& b = native[i];
        sized[i] = t.em > 0.0 && !t.label.empty();
        if (!sized[i])
            continue;
        const Polygon& extent = t.layer == L_TICK_MARKS && m_GridExtent.size() >= 3 ? m_GridExtent : m_Extent;
        if (extent.size() >= 3)
            anchored[i] = Inside(extent, t.ax, t.ay);
        else
            anchored[i] = std::all_of(m_vecAreas.begin(), m_vecAreas.end(),
                                      [&](const Polygon& a) { return Inside(a, b.MidX(), b.MidY()); });
        // a block's number anchored outside its block as drawn labels a
        // line of a block at the map's edge, not the block it would lie in;
        // a block drawn whole keeps its number, which is moved into it
        if (const auto* own = outlines(t); own && anchored[i] && std::none_of(own->begin(), own->end(), Closed)) {
            // the box of all its pieces: a block may come as lines of its sides
            Box ob;
            for (const Polygon* o : *own)
                ob.Add(::BoxOf(*o));
            anchored[i] = t.ax >= ob.left && t.ax <= ob.right && t.ay >= ob.bottom && t.ay <= ob.top;
        }
        largest = std::max(largest, std::max(t.em, minimalEm));
    }

    if (!(largest > 0.0))
        return layout; // no text with a size
    // the map's own area: its blocks asked for, and those drawn (inside
    // the neat line, which cuts the drawing) with a good part of a block's
    // area; the others are the ring's, cut by the neat line
    std::map<std::string, double> drawnArea;
    double largestBlock = 0.0;
    for (const auto& [id, outline] : m_vecBlocks)
        if (Closed(&outline))
            largestBlock = std::max(largestBlock, drawnArea[id] = std::max(drawnArea[id], Area(outline)));
        else
            drawnArea.emplace(id, 0.0);
    std::map<std::string, bool> ownBlocks;
    for (const auto& [id, area] : drawnArea)
        ownBlocks[id] = Asked(id) || area >= kWholeBlock * largestBlock;
    // a block the neat line cuts, drawn as pieces, is the map's own as a
    // closed one is (asked for, or with a good part of a block inside the
    // neat line) and holds its labels inside its part closed along it
    std::deque<std::pair<std::string, Polygon>> cutOutlines;
    if (hasFrame) {
        std::map<std::string, std::vector<const Polygon*>> piecesOf;
        for (const auto& [id, outline] : m_vecBlocks)
            if (drawnArea[id] == 0.0)
                piecesOf[id].push_back(&outline);
        const double reach = kJoin * std::max(frameBox.right - frameBox.left, frameBox.top - frameBox.bottom);
        for (const auto& [id, pieces] : piecesOf) {
            Polygon outline = CutOutline(pieces, m_NeatLine, reach);
            if (outline.empty())
                continue;
            if (Area(outline) >= kWholeBlock * largestBlock)
                ownBlocks[id] = true;
            if (!ownBlocks[id])
                continue;
            cutOutlines.emplace_back(id, std::move(outline));
            const auto& [cutId, cut] = cutOutlines.back();
            outlinesOf[cutId].push_back(&cut);
            blocksOfArea[AreaOf(cutId)].push_back(&cut);
            closedBlocks.emplace_back(&cut, &cutId);
        }
    }
    Placed placed(4.0 * largest);
    // what a label knocked out over the lines keeps off: the texts and
    // symbols, none of the lines
    Placed labelsOnly(4.0 * largest);
    for (size_t i = 0; i < n; ++i) {
        if (!texts[i].fixed || !sized[i] || !anchored[i])
            continue;
        SetBox(layout.places[i], native[i]);
        layout.places[i].drawn = true;
        placed.Add(native[i]);
        labelsOnly.Add(native[i]);
        if (layout.smallestFixedEm == 0.0 || texts[i].em < layout.smallestFixedEm)
            layout.smallestFixedEm = texts[i].em;
    }
    // a view framed by ticks of its own is the map cut at its neat line:
    // nothing of the map is drawn beyond it
    const bool cut = hasFrame && m_GridExtent.size() >= 3;
    for (const auto& s : m_vecSymbols)
        if (!cut || Overlap({s.left, s.bottom, s.right, s.top}, frameBox, 0.0)) {
            placed.Add({s.left, s.bottom, s.right, s.top});
            labelsOnly.Add({s.left, s.bottom, s.right, s.top});
        }
    // every line drawn; the widest of the ticks' and the frame's, half, and
    // of the map's
    double lineReach = 0.0, mapReach = 0.0;
    for (const Segment& s : m_vecLines) {
        double x0 = s.x0, y0 = s.y0, x1 = s.x1, y1 = s.y1;
        if (!cut || !s.map || ClipToBox(x0, y0, x1, y1, frameBox))
            placed.AddSegment(x0, y0, x1, y1, s.reach, s.map);
        double& reach = s.map ? mapReach : lineReach;
        reach = std::max(reach, s.reach);
    }
    // just inside what holds a label: the lines' gap and half width off
    // its outline
    const double inset = lineGap + mapReach + kPast;
    // the grid's annotation placed: its boxes, and the side and the grid of
    // those beyond the neat line
    std::vector<Box> gridPlaced;
    std::vector<std::pair<int, int>> gridRows;
    // the block numbers and the lines' labels placed
    std::vector<Box> numbersPlaced, lineLabelsPlaced;
    // the block numbers placed that may move within their blocks to make
    // room for a label of the map's own: by their box's index among the
    // labels placed
    struct PlacedNumber
    {
        size_t place;            // its text's
        Home home;               // its block
        int inPlaced, inLabels;  // its box's index in `placed` and `labelsOnly`
        size_t inNumbers;        // in numbersPlaced
    };
    std::vector<PlacedNumber> movable;
    std::unordered_map<int, size_t> movableAt;
    // the segments drawn by items, filed, and their indexes in m_vecLines
    Placed itemLines(4.0 * largest);
    std::vector<size_t> itemLineIndex;
    for (size_t i = 0; i < m_vecLines.size(); ++i) {
        const Segment& s = m_vecLines[i];
        if (s.item < 0)
            continue;
        itemLines.AddSegment(s.x0, s.y0, s.x1, s.y1, s.reach);
        itemLineIndex.push_back(i);
    }
    for (size_t i = 0, j = m_NeatLine.size() - 1; hasFrame && i < m_NeatLine.size(); j = i++)
        placed.AddSegment(m_NeatLine[j].first, m_NeatLine[j].second, m_NeatLine[i].first, m_NeatLine[i].second);
    // the blocks' closed outlines, filed by their boxes
    Placed blockIndex(4.0 * largest);
    for (const auto& block : closedBlocks)
        blockIndex.Add(::BoxOf(*block.first));
    auto blocksAt = [&](double x, double y) {
        std::vector<std::pair<const Polygon*, const std::string*>> found;
        blockIndex.ForEachAt(x, y, [&](size_t i) {
            if (Inside(*closedBlocks[i].first, x, y))
                found.push_back(closedBlocks[i]);
            return false;
        });
        return found;
    };

    // the labels: texts of one item lying together
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    std::map<std::pair<int, std::string>, std::vector<int>> byItem;
    for (size_t i = 0; i < n; ++i)
        if (!texts[i].fixed && sized[i] && HasItemId(texts[i].id))
            byItem[{texts[i].layer, texts[i].id}].push_back(static_cast<int>(i));
    for (const auto& [key, members] : byItem)
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = a + 1; b < members.size(); ++b) {
                const size_t i = static_cast<size_t>(members[a]), j = static_cast<size_t>(members[b]);
                if (Near(native[i], native[j], kLineReach * std::max(texts[i].em, texts[j].em)))
                    parent[static_cast<size_t>(Find(parent, static_cast<int>(i)))] = Find(parent, static_cast<int>(j));
            }
    std::map<int, std::vector<int>> byRoot;
    for (size_t i = 0; i < n; ++i)
        if (!texts[i].fixed && sized[i])
            byRoot[Find(parent, static_cast<int>(i))].push_back(static_cast<int>(i));
    // a label is on the map, whole, when one of its texts is
    std::vector<std::vector<int>> labels;
    for (auto& [root, members] : byRoot)
        if (std::any_of(members.begin(), members.end(), [&](int m) { return anchored[static_cast<size_t>(m)]; }))
            labels.push_back(std::move(members));
    // the own blocks' outlines, filed by their boxes
    Placed ownAreas(4.0 * largest);
    std::vector<const Polygon*> ownOutlines;
    for (const auto& [id, outline] : m_vecBlocks)
        if (ownBlocks[id]) {
            ownOutlines.push_back(&outline);
            ownAreas.Add(::BoxOf(outline));
        }
    for (const auto& [id, outline] : cutOutlines) {
        ownOutlines.push_back(&outline);
        ownAreas.Add(::BoxOf(outline));
    }
    auto ownLabel = [&](const T_KV_LABEL_TEXT& t) {
        if (m_vecBlocks.empty())
            return !hasFrame || Inside(m_NeatLine, t.ax, t.ay);
        // a block number of a block not drawn is the ring's, unless asked for
        if (t.layer == L_LEASE_BLOCKS)
            return ownBlocks.count(t.id) ? ownBlocks[t.id] : Asked(t.id);
        // a concession's name is its area's: own when one of its blocks is
        if (t.layer == L_CONCESSIONS)
            return std::any_of(ownBlocks.begin(), ownBlocks.end(),
                               [&](const auto& block) { return block.second && AreaOf(block.first) == t.id; });
        bool own = false;
        ownAreas.ForEachAt(t.ax, t.ay, [&](size_t i) { return own = Inside(*ownOutlines[i], t.ax, t.ay); });
        return own;
    };
    // where a label may go: a block's number in its block as drawn, an
    // item's label inside its own outline, a lease's in the block it lies
    // in, a concession's name in its area's blocks (nowhere when the map
    // draws blocks but none of them), a line's beside the line, any other
    // data label near its place in the block it lies in
    auto homeOf = [&](const T_KV_LABEL_TEXT& t) {
        Home home;
        if (t.layer == L_TICK_MARKS || S_UsersText(t.layer))
            return home;
        if (const auto* own = outlines(t)) {
            for (const Polygon* o : *own)
                if (Closed(o))
                    home.closed.push_back(o);
                else
                    home.open.push_back(::BoxOf(*o));
            home.roams = true;
        } else if (const auto it = outlinesOfItem.find({t.layer, t.id}); it != outlinesOfItem.end()) {
            home.closed = it->second;
            home.roams = true;
        } else if (t.layer == L_CONCESSIONS && !closedBlocks.empty()) {
            const auto area = blocksOfArea.find(t.id);
            if (area != blocksOfArea.end())
                home.closed = area->second;
            home.area = t.id;
            home.nowhere = home.closed.empty();
            home.roams = true;
        } else if (const auto line = linesOfItem.find({t.layer, t.id});
                   line != linesOfItem.end() && !IsWellLayer(t.layer)) {
            home.line = line->second;
        } else {
            for (const auto& block : blocksAt(t.ax, t.ay))
                home.closed.push_back(block.first);
            home.roams = IsLeaseLayer(t.layer);
        }
        return home;
    };
    // each label's rank, once; the grid's annotation grid by grid, the
    // X/Y grid's first, so that each grid's row is laid before the next
    std::vector<int> ranks(labels.size()), grids(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const T_KV_LABEL_TEXT& t = texts[static_cast<size_t>(labels[i].front())];
        ranks[i] = S_Rank(t.layer, ownLabel(t));
        grids[i] = t.layer == L_TICK_MARKS ? GridOf(t.culture) : 0;
    }
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (ranks[a] != ranks[b])
            return ranks[a] < ranks[b];
        return grids[a] != grids[b] ? grids[a] < grids[b] : labels[a].front() < labels[b].front();
    });
    std::vector<std::vector<int>> ranked;
    ranked.reserve(labels.size());
    for (size_t i : order)
        ranked.push_back(std::move(labels[i]));
    labels = std::move(ranked);

    // each of the numbers moved to the nearest free place in its block
    // clear of the boxes, in turn; where one has none, none is moved (the
    // answer has fewer)
    struct MovedNumber
    {
        Box box;
        int inPlaced, inLabels;
    };
    auto moveNumbersAside = [&](const std::vector<size_t>& numbers, const std::vector<Box>& clearOf) {
        std::vector<MovedNumber> moved;
        for (size_t n : numbers) {
            placed.SetGone(movable[n].inPlaced, true);
            labelsOnly.SetGone(movable[n].inLabels, true);
        }
        for (size_t n : numbers) {
            const PlacedNumber& number = movable[n];
            const T_KV_LABEL_PLACE& place = layout.places[number.place];
            const Box at{place.left, place.bottom, place.right, place.top};
            const std::vector<Point> tried = MovesInside(number.home.Holders(), at, inset, place.em);
            const auto free = std::find_if(tried.begin(), tried.end(), [&](const Point& m) {
                const Box b = at.Moved(m.first, m.second);
                if (!number.home.Holds(b, blocksAt(b.MidX(), b.MidY())) || !inArea(b) || placed.Hits(b, gap, lineGap))
                    return false;
                if (std::any_of(clearOf.begin(), clearOf.end(), [&](const Box& c) { return Overlap(b, c, gap); }))
                    return false;
                return std::none_of(lineLabelsPlaced.begin(), lineLabelsPlaced.end(), [&](const Box& l) {
                    return Overlap(b, l, kApartFromNumbers * place.em);
                });
            });
            if (free == tried.end())
                break;
            const Box to = at.Moved(free->first, free->second);
            moved.push_back({to, placed.Add(to), labelsOnly.Add(to)});
        }
        if (moved.size() != numbers.size()) {
            for (const MovedNumber& m : moved) {
                placed.SetGone(m.inPlaced, true);
                labelsOnly.SetGone(m.inLabels, true);
            }
            for (size_t n : numbers) {
                placed.SetGone(movable[n].inPlaced, false);
                labelsOnly.SetGone(movable[n].inLabels, false);
            }
        }
        return moved;
    };

    for (const std::vector<int>& members : labels) {
        const T_KV_LABEL_TEXT& first = texts[static_cast<size_t>(members.front())];
        // grown together: each text to the smallest size at least, the
        // lines' places apart by the most any of them grew, about the
        // label's middle (a lone text about its anchor)
        double growth = 1.0, em = 0.0;
        Box whole;
        for (int m : members) {
            const T_KV_LABEL_TEXT& t = texts[static_cast<size_t>(m)];
            growth = std::max(growth, std::max(t.em, minimalEm) / t.em);
            whole.Add(native[static_cast<size_t>(m)]);
        }
        const double cx = members.size() == 1 ? first.ax : whole.MidX();
        const double cy = members.size() == 1 ? first.ay : whole.MidY();
        std::vector<Box> grown;
        Box outline;
        for (int m : members) {
            const T_KV_LABEL_TEXT& t = texts[static_cast<size_t>(m)];
            T_KV_LABEL_PLACE& place = layout.places[static_cast<size_t>(m)];
            place.x = cx + growth * (t.x - cx);
            place.y = cy + growth * (t.y - cy);
            place.em = std::max(t.em, minimalEm);
            em = std::max(em, place.em);
            grown.push_back(::BoxOf(t, place.x, place.y, place.em));
            outline.Add(grown.back());
        }
        layout.labels.push_back(Lines(texts, members, native));
        // the user's own texts stay where the user put them
        if (S_UsersText(first.layer)) {
            for (size_t k = 0; k < members.size(); ++k) {
                layout.places[static_cast<size_t>(members[k])].drawn = true;
                SetBox(layout.places[static_cast<size_t>(members[k])], grown[k]);
                placed.Add(grown[k]);
                labelsOnly.Add(grown[k]);
            }
            continue;
        }
        bool apart = true;
        for (size_t a = 0; a < grown.size() && apart; ++a)
            for (size_t b = a + 1; b < grown.size() && apart; ++b)
                apart = !Overlap(grown[a], grown[b], 0.0);
        const Home home = homeOf(first);
        // the moves about its own place, then about the place nearest it
        // on its side of the neat line (a label reaching past it); the
        // grid's annotation first on its side, as far from the line as it
        // stood
        std::vector<Point> moves;
        size_t inRowMoves = 0; // those of the grid's annotation level with its place, out from the line
        const bool grid = first.layer == L_TICK_MARKS;
        // the side of the neat line the grid's annotation stands beyond, and
        // where its row begins there: past the rows of the other grid
        const int gridSide = !grid || !hasFrame || Inside(m_NeatLine, first.ax, first.ay) ? NO_SIDE
                             : first.ax > frameBox.right                                   ? RIGHT
                             : first.ax < frameBox.left                                    ? LEFT
                             : first.ay > frameBox.top                                     ? TOP
                             : first.ay < frameBox.bottom                                  ? BOTTOM
                                                                                           : NO_SIDE;
        const int gridOf = grid ? GridOf(first.culture) : 0;
        // the other grid's texts on its side, where rows of it stand
        std::vector<size_t> otherGrid;
        for (size_t k = 0; k < gridPlaced.size() && gridSide != NO_SIDE; ++k)
            if (gridRows[k].first == gridSide && gridRows[k].second != gridOf)
                otherGrid.push_back(k);
        // its row half an em beyond theirs, or the gap where the page has
        // no more room
        const double wideRowGap = std::max(gap, kRowGap * em);
        double rowGap = wideRowGap;
        // whether the box, where it meets texts of the other grid along the
        // side, stands in a row beyond theirs
        auto inItsRow = [&](const Box& b) {
            const bool across = gridSide == TOP || gridSide == BOTTOM;
            const double meet = kMeet * em;
            return std::all_of(otherGrid.begin(), otherGrid.end(), [&](size_t k) {
                const Box& o = gridPlaced[k];
                const bool meets = across ? b.left < o.right + meet && o.left < b.right + meet
                                          : b.bottom < o.top + meet && o.bottom < b.top + meet;
                return !meets || InnerEdge(b, gridSide) >= OuterEdge(o, gridSide) + rowGap;
            });
        };
        if (apart && !home.nowhere) {
            const double width = outline.right - outline.left, height = outline.top - outline.bottom;
            // the grid's annotation stands on the side of its anchor
            const bool in = !grid || Inside(m_NeatLine, first.ax, first.ay);
            const Point side =
                hasFrame ? ToItsSide(outline, whole, first.ax, first.ay, frameBox, roomBox, in, gap) : Point{0.0, 0.0};
            const double dx = side.first, dy = side.second;
            // the grid's annotation outside the neat line goes out from its
            // place beside it first, as far as the page has room, so that
            // rows of it keep close; later also along the line
            const bool out = grid && hasFrame && !in;
            const double ox = !out ? 0.0 : first.ax > frameBox.right ? 1.0 : first.ax < frameBox.left ? -1.0 : 0.0;
            const double oy = !out ? 0.0 : first.ay > frameBox.top ? 1.0 : first.ay < frameBox.bottom ? -1.0 : 0.0;
            const double room = ox > 0.0   ? roomBox.right - outline.right - dx
                                : ox < 0.0 ? outline.left + dx - roomBox.left
                                : oy > 0.0 ? roomBox.top - outline.top - dy
                                           : outline.bottom + dy - roomBox.bottom;
            // how far out: in steps, and just past the lines kept off and
            // each row of the annotation placed on that side, so that rows
            // keep as close as the gap lets them
            std::vector<double> shifts;
            if (out) {
                const double step = kStepOut * em;
                for (int k = 0; k <= kStepsOut && k * step <= room; ++k)
                    shifts.push_back(k * step);
                // the inner edge of the label moved, and where it may go
                const double inner = ox > 0.0   ? outline.left + dx
                                     : ox < 0.0 ? -(outline.right + dx)
                                     : oy > 0.0 ? outline.bottom + dy
                                                : -(outline.top + dy);
                const double edge = ox > 0.0   ? frameBox.right
                                    : ox < 0.0 ? -frameBox.left
                                    : oy > 0.0 ? frameBox.top
                                               : -frameBox.bottom;
                std::vector<double> clear = {edge + gap + lineReach};
                for (const Box& b : gridPlaced)
                    clear.push_back(ox > 0.0   ? b.right + gap
                                    : ox < 0.0 ? -b.left + gap
                                    : oy > 0.0 ? b.top + gap
                                               : -b.bottom + gap);
                for (size_t k : otherGrid)
                    for (double by : {wideRowGap, gap})
                        clear.push_back(OuterEdge(gridPlaced[k], gridSide) + by);
                for (double c : clear) {
                    const double shift = c - inner + kPast;
                    if (shift > 0.0 && shift <= room)
                        shifts.push_back(shift);
                }
                std::sort(shifts.begin(), shifts.end());
            }
            const double along = kStepAcross * (oy != 0.0 ? width : height);
            auto outward = [&, dx = dx, dy = dy](double by) {
                for (double shift : shifts)
                    moves.emplace_back(dx + ox * shift + (ox == 0.0 ? by : 0.0),
                                       dy + oy * shift + (oy == 0.0 ? by : 0.0));
            };
            if (out)
                outward(0.0);
            inRowMoves = moves.size();
            if (grid && (dx != 0.0 || dy != 0.0))
                for (const Point& m : Moves(width, em, dx, dy))
                    moves.push_back(m);
            for (const Point& m : Moves(width, em))
                moves.push_back(m);
            if (!grid && (dx != 0.0 || dy != 0.0))
                for (const Point& m : Moves(width, em, dx, dy))
                    moves.push_back(m);
            for (int a = 1; out && a <= 2 * kStepsAlong; ++a)
                outward((a % 2 ? 1.0 : -1.0) * ((a + 1) / 2) * along);
            // a label of what holds it with no room near its place: the
            // places further inside, nearest first
            if (home.roams) {
                std::vector<Box> holders = home.Holders();
                if (holders.size() > kMostHolders) {
                    auto farness = [&](const Box& b) {
                        return std::hypot(b.MidX() - outline.MidX(), b.MidY() - outline.MidY());
                    };
                    std::partial_sort(holders.begin(), holders.begin() + kMostHolders, holders.end(),
                                      [&](const Box& a, const Box& b) { return farness(a) < farness(b); });
                    holders.resize(kMostHolders);
                }
                // spread from just inside the holder's own outline (the
                // lines' gap and half width off it) to its far sides
                const std::vector<Point> further = MovesInside(holders, outline, inset, em);
                moves.insert(moves.end(), further.begin(), further.end());
            }
            // a line's label with no room near its place: beside its line
            // further along, on either side, nearest first
            if (!home.line.empty()) {
                const double cx0 = outline.MidX(), cy0 = outline.MidY();
                const double step = std::max(kStepDown * em, std::min(width, height));
                std::vector<Point> along;
                for (size_t i : home.line) {
                    const Segment& s = m_vecLines[i];
                    const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
                    if (!(length > 0.0))
                        continue;
                    const double nx = -(s.y1 - s.y0) / length, ny = (s.x1 - s.x0) / length;
                    // the label's middle as far from the line as its box
                    // reaches, and a step more
                    const double off = std::abs(nx) * width / 2.0 + std::abs(ny) * height / 2.0 + lineGap + s.reach +
                                       kStepOut * em;
                    const int steps = static_cast<int>(std::min(1e4, std::ceil(length / step)));
                    for (int k = 0; k <= steps; ++k)
                        for (double sideOf : {1.0, -1.0}) {
                            const double px = s.x0 + (s.x1 - s.x0) * k / steps, py = s.y0 + (s.y1 - s.y0) * k / steps;
                            along.emplace_back(px + sideOf * nx * off - cx0, py + sideOf * ny * off - cy0);
                        }
                }
                std::stable_sort(along.begin(), along.end(), [](const Point& a, const Point& b) {
                    return std::hypot(a.first, a.second) < std::hypot(b.first, b.second);
                });
                moves.insert(moves.end(), along.begin(), along.end());
            }
        }
        // inside what holds it; inside the pieces of a block at the map's
        // edge, in no other block
        auto inHome = [&](const Box& b) {
            if (!home.Any())
                return true;
            const auto under = blocksAt(b.MidX(), b.MidY());
            return home.Holds(b, under) && (!home.closed.empty() || under.empty());
        };
        // a line's label beside its line, nearer it than any other line of
        // its layer, so that it reads as that line's
        const bool ofLine = !home.line.empty(), number = first.layer == L_LEASE_BLOCKS;
        auto besideItsLine = [&](const Box& b) {
            double own = std::numeric_limits<double>::max();
            for (size_t i : home.line) {
                const Segment& s = m_vecLines[i];
                own = std::min(own, Distance(b, s.x0, s.y0, s.x1, s.y1) - s.reach);
            }
            if (own > lineGap + kBeside * em)
                return false;
            const double reach = std::max(own, 0.0);
            bool nearest = true;
            itemLines.ForEachSegmentNear({b.left - reach, b.bottom - reach, b.right + reach, b.top + reach},
                                         [&](size_t e) {
                                             const Segment& s = m_vecLines[itemLineIndex[e]];
                                             const auto& item = m_vecItems[static_cast<size_t>(s.item)];
                                             if (nearest && item.first == first.layer && item.second != first.id &&
                                                 Distance(b, s.x0, s.y0, s.x1, s.y1) - s.reach < own)
                                                 nearest = false;
                                         });
            return nearest;
        };
        // a line's label and a block's number an em apart
        auto apartFromNumbers = [&](const Box& b) {
            if (!ofLine && !number)
                return true;
            const std::vector<Box>& others = ofLine ? numbersPlaced : lineLabelsPlaced;
            return std::none_of(others.begin(), others.end(),
                                [&](const Box& o) { return Overlap(b, o, kApartFromNumbers * em); });
        };
        auto fits = [&](double mx, double my, bool apartFromOthers) {
            const Box movedOutline = outline.Moved(mx, my);
            if (!grid && !inHome(movedOutline))
                return false;
            if (!otherGrid.empty() && !inItsRow(movedOutline))
                return false;
            if (ofLine && !besideItsLine(movedOutline))
                return false;
            for (size_t k = 0; k < members.size(); ++k) {
                const size_t m = static_cast<size_t>(members[k]);
                const Box moved = grown[k].Moved(mx, my);
                if (!inArea(moved) || !onItsSide(texts[m], moved) ||
                    (apartFromOthers && (placed.Hits(moved, gap, lineGap) || !apartFromNumbers(moved))))
                    return false;
            }
            return true;
        };
        auto firstFit = [&](bool apartFromOthers) {
            return std::find_if(moves.begin(), moves.end(),
                                [&](const Point& m) { return fits(m.first, m.second, apartFromOthers); });
        };
        // the nearest free place; the grid's annotation, with none, the
        // nearest on the page on its side, or at last where it stands
        // (beside the other grid's row level with its place half an em
        // off, the gap off where the page has no more room, and only then
        // along the line)
        auto chosen = moves.end();
        if (!otherGrid.empty() && gap < wideRowGap) {
            const auto wide = std::find_if(moves.begin(), moves.begin() + static_cast<long>(inRowMoves),
                                           [&](const Point& m) { return fits(m.first, m.second, true); });
            if (wide != moves.begin() + static_cast<long>(inRowMoves))
                chosen = wide;
            rowGap = gap;
        }
        if (chosen == moves.end())
            chosen = firstFit(true);
        if (grid && chosen == moves.end()) {
            ++layout.gridCrowded;
            chosen = firstFit(false);
        }
        if (grid && chosen == moves.end()) {
            moves.emplace_back(0.0, 0.0);
            chosen = moves.end() - 1;
        }
        // a label of the map's own area with no place clear of the lines:
        // over them, knocked out, inside what it names and clear of the
        // other labels
        const bool own = !grid && ownLabel(first);
        Point move{0.0, 0.0};
        bool knockOut = false, madeRoom = false;
        // (not a block's number, which has no place but on its own outline
        // only where the block is too small for it; nor one held by the
        // pieces of a block the neat line cuts, whose box is more than the
        // block)
        const bool overLines = own && apart && !home.nowhere && first.layer != L_LEASE_BLOCKS &&
                               (home.open.empty() || !home.closed.empty());
        if (chosen == moves.end() && overLines) {
            const std::vector<Point> over = KnockOutMoves(moves, home, outline);
            // a well's or a platform's label names the item, not its
            // block: where its block has no room, near its place (a move
            // about it) it may lie across the blocks of the item's area, as
            // the labels about a symbol reach out of a small block
            std::string pointArea;
            if (IsPointLayer(first.layer))
                if (const auto under = blocksAt(first.ax, first.ay); !under.empty())
                    pointArea = AreaOf(*under.front().second);
            auto inItsHome = [&](const Point& m, bool nearPoint) {
                const Box whole = outline.Moved(m.first, m.second);
                if (!(nearPoint             ? InAreaBlocks(whole, pointArea, blocksAt)
                      : home.area.empty() ? inHome(whole) || SpreadFromItsBlock(whole, home, blocksAt)
                                          : InAreaBlocks(whole, home.area, blocksAt)))
                    return false;
                for (size_t k = 0; k < members.size(); ++k) {
                    const Box moved = grown[k].Moved(m.first, m.second);
                    if (!inArea(moved) || !onItsSide(texts[static_cast<size_t>(members[k])], moved))
                        return false;
                }
                return true;
            };
            auto fitsOver = [&](const Point& m, bool nearPoint) {
                if (!inItsHome(m, nearPoint))
                    return false;
                for (const Box& g : grown)
                    if (labelsOnly.Hits(g.Moved(m.first, m.second), gap, gap))
                        return false;
                return true;
            };
            const auto near = over.begin() + static_cast<long>(moves.size());
            auto found = std::find_if(over.begin(), over.end(), [&](const Point& m) { return fitsOver(m, false); });
            if (found == over.end() && !pointArea.empty()) {
                found = std::find_if(over.begin(), near, [&](const Point& m) { return fitsOver(m, true); });
                if (found == near)
                    found = over.end();
            }
            if (found != over.end()) {
                move = *found;
                knockOut = true;
            }
            // none: room made where the label meets only block numbers
            // that each have another free place in their own block
            for (auto m = over.begin(); !knockOut && !madeRoom && m != over.end(); ++m) {
                if (!inItsHome(*m, false) && !(!pointArea.empty() && m < near && inItsHome(*m, true)))
                    continue;
                std::vector<Box> boxes;
                std::vector<size_t> numbers;
                bool onlyNumbers = true;
                for (const Box& g : grown) {
                    boxes.push_back(g.Moved(m->first, m->second));
                    for (int hit : labelsOnly.Hitting(boxes.back(), gap, gap)) {
                        const auto it = movableAt.find(hit);
                        onlyNumbers = onlyNumbers && it != movableAt.end();
                        if (it != movableAt.end() && std::find(numbers.begin(), numbers.end(), it->second) == numbers.end())
                            numbers.push_back(it->second);
                    }
                }
                if (!onlyNumbers || numbers.empty() || numbers.size() > kMostNumbersMoved)
                    continue;
                const auto moved = moveNumbersAside(numbers, boxes);
                if (moved.size() != numbers.size())
                    continue;
                for (size_t k = 0; k < numbers.size(); ++k) {
                    PlacedNumber& n = movable[numbers[k]];
                    T_KV_LABEL_PLACE& place = layout.places[n.place];
                    const Box& to = moved[k].box;
                    place.x += to.left - place.left;
                    place.y += to.bottom - place.bottom;
                    SetBox(place, to);
                    movableAt.erase(n.inLabels);
                    n.inPlaced = moved[k].inPlaced;
                    n.inLabels = moved[k].inLabels;
                    movableAt[n.inLabels] = numbers[k];
                    numbersPlaced[n.inNumbers] = to;
                }
                move = *m;
                madeRoom = true;
                knockOut = std::any_of(boxes.begin(), boxes.end(),
                                       [&](const Box& b) { return placed.Hits(b, gap, lineGap); });
            }
        }
        if (chosen == moves.end() && !knockOut && !madeRoom) {
            layout.leftOut.push_back(layout.labels.back());
            layout.leftOutNamed.push_back(NamedLabel(layout.labels.back(), first));
            layout.leftOutOwn.push_back(own);
            continue;
        }
        if (!knockOut && !madeRoom)
            move = *chosen;
        for (size_t k = 0; k < members.size(); ++k) {
            T_KV_LABEL_PLACE& place = layout.places[static_cast<size_t>(members[k])];
            place.x += move.first;
            place.y += move.second;
            place.drawn = true;
            place.knockOut = knockOut;
            const Box at = grown[k].Moved(move.first, move.second);
            SetBox(place, at);
            const int inPlaced = placed.Add(at);
            const int inLabels = labelsOnly.Add(at);
            if (grid) {
                gridPlaced.push_back(at);
                gridRows.emplace_back(gridSide, gridOf);
            }
            if (number) {
                numbersPlaced.push_back(at);
                if (own && members.size() == 1 && !home.closed.empty()) {
                    movableAt[inLabels] = movable.size();
                    movable.push_back({static_cast<size_t>(members[k]), home, inPlaced, inLabels,
                                       numbersPlaced.size() - 1});
                }
            }
            if (ofLine)
                lineLabelsPlaced.push_back(at);
        }
    }
    // how far the grid's annotation beyond the neat line reaches from it
    for (const Box& b : gridPlaced) {
        if (!hasFrame)
            break;
        T_KV_PAGE_SIDES& reach = layout.gridReach;
        if (b.right <= frameBox.left)
            reach.left = std::max(reach.left, frameBox.left - b.left);
        if (b.left >= frameBox.right)
            reach.right = std::max(reach.right, b.right - frameBox.right);
        if (b.top <= frameBox.bottom)
            reach.bottom = std::max(reach.bottom, frameBox.bottom - b.bottom);
        if (b.bottom >= frameBox.top)
            reach.top = std::max(reach.top, b.top - frameBox.top);
    }
    return layout;
}
