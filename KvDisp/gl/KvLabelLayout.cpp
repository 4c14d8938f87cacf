// CKvLabelLayout: labels grown to a smallest size and placed apart on a
// page, greedily by rank, each at the free place nearest its own.
#include "KvLabelLayout.h"

#include "KvLayerInfo.h"

#include <algorithm>
#include <cmath>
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
// in half ems, across in quarters of its width.
constexpr double kStepDown = 0.5;
constexpr int kStepsDown = 3;
constexpr double kStepAcross = 0.25;
constexpr int kStepsAcross = 2;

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

bool Inside(const std::vector<CKvLabelLayout::Point>& polygon, double x, double y)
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

bool BoxInside(const std::vector<CKvLabelLayout::Point>& polygon, const Box& b)
{
    return Inside(polygon, b.left, b.bottom) && Inside(polygon, b.left, b.top) && Inside(polygon, b.right, b.bottom) &&
           Inside(polygon, b.right, b.top);
}

// The boxes placed so far, filed by the cells of a grid they cover.
class Placed
{
public:
    explicit Placed(double cell) : m_dCell(cell > 0.0 ? cell : 1.0) {}

    void Add(const Box& box)
    {
        const int index = static_cast<int>(m_vecBoxes.size());
        m_vecBoxes.push_back(box);
        ForCells(box, 0.0, [&](long long key) {
            m_mapCells[key].push_back(index);
            return false;
        });
    }
    bool Hits(const Box& box, double gap) const
    {
        return ForCells(box, gap, [&](long long key) {
            const auto it = m_mapCells.find(key);
            if (it == m_mapCells.end())
                return false;
            for (int i : it->second)
                if (Overlap(box, m_vecBoxes[static_cast<size_t>(i)], gap))
                    return true;
            return false;
        });
    }

private:
    template <typename F> bool ForCells(const Box& box, double gap, F f) const
    {
        const long long x0 = Cell(box.left - gap), x1 = Cell(box.right + gap);
        const long long y0 = Cell(box.bottom - gap), y1 = Cell(box.top + gap);
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                if (f(x * 4000003LL + y))
                    return true;
        return false;
    }
    long long Cell(double v) const { return static_cast<long long>(std::floor(v / m_dCell)); }

    double m_dCell;
    std::vector<Box> m_vecBoxes;
    std::unordered_map<long long, std::vector<int>> m_mapCells;
};

int Find(std::vector<int>& parent, int i)
{
    while (parent[static_cast<size_t>(i)] != i)
        i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
}

// The moves tried for a label `width` wide whose largest em is `em`,
// nearest first (down and up before across at one distance).
std::vector<CKvLabelLayout::Point> Moves(double width, double em)
{
    const double across = std::clamp(kStepAcross * width, 0.5 * em, 2.0 * em);
    const double down = kStepDown * em;
    std::vector<CKvLabelLayout::Point> moves;
    for (int i = -kStepsAcross; i <= kStepsAcross; ++i)
        for (int j = -kStepsDown; j <= kStepsDown; ++j)
            moves.emplace_back(i * across, j * down);
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        const double da = std::hypot(a.first, a.second), db = std::hypot(b.first, b.second);
        if (da != db)
            return da < db;
        return std::abs(a.first) < std::abs(b.first);
    });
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

bool HasItemId(const std::string& id)
{
    return !id.empty() && id != "UNDEFINED";
}

} // namespace

int CKvLabelLayout::S_Rank(int layer)
{
    switch (layer) {
    case L_CUSTOM:
    case L_KV_DRAWING:
        return 0; // the user's own texts
    case L_TICK_MARKS:
        return 1;
    case L_LEASE_BLOCKS:
        return 2;
    case L_WELLS:
    case L_WELL_TESTS:
    case L_WELL_DIRECTIONALS:
    case L_WELL_PRODUCTION:
    case L_WELL_COMPLETIONS:
    case L_WELL_VELOCITIES:
    case L_WELL_TOPS:
    case L_WELL_LOGS:
    case L_PLATFORMS:
    case L_APDS:
        return 3;
    case L_LEASES:
    case L_LESSEES:
    case L_LEASE_LR:
    case L_LEASE_PRODUCTION:
    case L_ONSHORE_LEASES:
    case L_OWNERSHIP:
    case L_BIDS:
    case L_UNITS:
    case L_LEASE_TERM:
        return 4;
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
        return 6; // base-map names
    default:
        return 5;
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

T_KV_LABEL_LAYOUT CKvLabelLayout::S_LayOut(const std::vector<T_KV_LABEL_TEXT>& texts, double minimalEm,
                                           const std::vector<Point>& area, const std::vector<Point>& frame,
                                           double gap)
{
    // the grid's annotation lies outside the map's neat line
    auto framed = [&](const T_KV_LABEL_TEXT& t) { return !t.fixed && t.layer != L_TICK_MARKS && frame.size() >= 3; };
    auto inside = [&](const T_KV_LABEL_TEXT& t, const Box& b) {
        return BoxInside(area, b) && (!framed(t) || BoxInside(frame, b));
    };
    const size_t n = texts.size();
    T_KV_LABEL_LAYOUT layout;
    layout.places.resize(n);
    std::vector<Box> native(n);
    std::vector<bool> onPage(n);
    double largest = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const T_KV_LABEL_TEXT& t = texts[i];
        layout.places[i] = {t.label, true, t.x, t.y, t.em};
        native[i] = BoxOf(t, t.x, t.y, t.em);
        onPage[i] = t.em > 0.0 &&
                    Inside(area, (native[i].left + native[i].right) / 2.0, (native[i].bottom + native[i].top) / 2.0);
        if (!onPage[i])
            layout.places[i].drawn = false;
        largest = std::max(largest, std::max(t.em, minimalEm));
    }

    Placed placed(4.0 * largest);
    for (size_t i = 0; i < n; ++i) {
        if (!texts[i].fixed || !onPage[i])
            continue;
        placed.Add(native[i]);
        if (layout.smallestFixedEm == 0.0 || texts[i].em < layout.smallestFixedEm)
            layout.smallestFixedEm = texts[i].em;
    }

    // the labels: texts of one item lying together
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    std::map<std::pair<int, std::string>, std::vector<int>> byItem;
    for (size_t i = 0; i < n; ++i)
        if (!texts[i].fixed && onPage[i] && HasItemId(texts[i].id))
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
        if (!texts[i].fixed && onPage[i])
            byRoot[Find(parent, static_cast<int>(i))].push_back(static_cast<int>(i));
    std::vector<std::vector<int>> labels;
    for (auto& [root, members] : byRoot)
        labels.push_back(std::move(members));
    std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) {
        const int ra = S_Rank(texts[static_cast<size_t>(a.front())].layer);
        const int rb = S_Rank(texts[static_cast<size_t>(b.front())].layer);
        return ra != rb ? ra < rb : a.front() < b.front();
    });

    for (const std::vector<int>& members : labels) {
        const T_KV_LABEL_TEXT& first = texts[static_cast<size_t>(members.front())];
        // grown together: each text to the smallest size at least, the
        // lines' places apart by the most any of them grew
        double growth = 1.0, em = 0.0;
        Box whole;
        for (int m : members) {
            const T_KV_LABEL_TEXT& t = texts[static_cast<size_t>(m)];
            growth = std::max(growth, std::max(t.em, minimalEm) / t.em);
            whole.Add(native[static_cast<size_t>(m)]);
        }
        const double cx = members.size() == 1 ? first.x : (whole.left + whole.right) / 2.0;
        const double cy = members.size() == 1 ? first.y : (whole.bottom + whole.top) / 2.0;
        std::vector<Box> grown;
        Box outline;
        for (int m : members) {
            const T_KV_LABEL_TEXT& t = texts[static_cast<size_t>(m)];
            T_KV_LABEL_PLACE& place = layout.places[static_cast<size_t>(m)];
            place.x = cx + growth * (t.x - cx);
            place.y = cy + growth * (t.y - cy);
            place.em = std::max(t.em, minimalEm);
            em = std::max(em, place.em);
            grown.push_back(BoxOf(t, place.x, place.y, place.em));
            outline.Add(grown.back());
        }
        bool apart = true;
        for (size_t a = 0; a < grown.size() && apart; ++a)
            for (size_t b = a + 1; b < grown.size() && apart; ++b)
                apart = !Overlap(grown[a], grown[b], 0.0);
        // the moves about its own place, then about the place nearest it
        // inside the neat line (a label reaching past it)
        std::vector<Point> moves;
        if (apart) {
            moves = Moves(outline.right - outline.left, em);
            if (framed(first)) {
                Box bounds;
                for (const auto& [x, y] : frame)
                    bounds.Add(x, y);
                const double dx = std::max(0.0, bounds.left - outline.left) - std::max(0.0, outline.right - bounds.right);
                const double dy = std::max(0.0, bounds.bottom - outline.bottom) - std::max(0.0, outline.top - bounds.top);
                if (dx != 0.0 || dy != 0.0)
                    for (const auto& [mx, my] : Moves(outline.right - outline.left, em))
                        moves.emplace_back(dx + mx, dy + my);
            }
        }
        bool done = false;
        for (const auto& [dx, dy] : moves) {
            bool free = true;
            for (size_t k = 0; k < members.size() && free; ++k) {
                const Box moved = grown[k].Moved(dx, dy);
                free = inside(texts[static_cast<size_t>(members[k])], moved) && !placed.Hits(moved, gap);
            }
            if (!free)
                continue;
            for (size_t k = 0; k < members.size(); ++k) {
                T_KV_LABEL_PLACE& place = layout.places[static_cast<size_t>(members[k])];
                place.x += dx;
                place.y += dy;
                placed.Add(grown[k].Moved(dx, dy));
            }
            done = true;
            break;
        }
        layout.labels.push_back(Lines(texts, members, native));
        if (done)
            continue;
        for (int m : members)
            layout.places[static_cast<size_t>(m)].drawn = false;
        layout.leftOut.push_back(layout.labels.back());
    }
    return layout;
}
