// The order of the generation steps, shared helpers, and the oil and gas
// fields: small rectangles of adjacent blocks.
#include "demo_model.h"

#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace demodb {

namespace {

const char* const kDeepFieldNames[] = {
    "BLUE HERON", "RED SNAPPER", "COPPERHEAD", "SABLE",     "WAHOO",      "SILVER KING", "TARPON FLATS",
    "MARLIN RIDGE", "SEA LION",  "DORADO",     "CORMORANT", "BLACK DRUM", "AMBERJACK",   "STINGRAY",
    "GROUPER",    "ROOSTERFISH", "SAILFISH",   "PORPOISE",  "SEAHORSE",   "PELICAN DEEP"};

struct CellKey
{
    int area, column, row;
    bool operator<(const CellKey& o) const { return std::tie(area, column, row) < std::tie(o.area, o.column, o.row); }
};

int RandomDate(Random& r, int fromYear, int toYear)
{
    const long first = DaysFromCivil(fromYear, 1, 1);
    const long last = DaysFromCivil(toYear, 12, 31);
    return CivilFromDays(first + static_cast<long>(r.Uniform() * static_cast<double>(last - first)));
}

std::string ShelfNickname(const AreaDef& area, int number)
{
    std::string name = area.name;
    for (const char* suffix : {" S. ADDN", " E. ADDN S. EXT", " E. ADDN", " S.& E. ADDNS"}) {
        const std::size_t at = name.find(suffix);
        if (at != std::string::npos)
            name.erase(at);
    }
    return name + " " + std::to_string(number);
}

} // namespace

const AreaDef& AreaOf(const Block& b)
{
    return GulfAreas()[static_cast<std::size_t>(b.area)];
}

int ZoneOf(const Block& b)
{
    return AreaOf(b).zone;
}

double FeetPerUnit(const Block& b)
{
    return IsMetric(ZoneOf(b)) ? kFeetPerMetre : 1.0;
}

std::vector<LatLon> RectangleRing(int zone, GridPoint sw, double width, double height, int steps)
{
    const GridPoint corners[] = {{sw.x, sw.y + height}, {sw.x + width, sw.y + height}, {sw.x + width, sw.y}, sw};
    std::vector<LatLon> ring;
    for (int side = 0; side < 4; ++side) {
        const GridPoint a = corners[side];
        const GridPoint b = corners[(side + 1) % 4];
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            ring.push_back(ToGeo(zone, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
        }
    }
    ring.push_back(ring.front());
    return ring;
}

void MakeFields(Random& r, int wells, DemoData& d)
{
    const std::vector<Block>& blocks = d.blocks;
    if (blocks.empty())
        return;
    std::map<CellKey, int> cells;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        cells[{blocks[i].area, blocks[i].column, blocks[i].row}] = static_cast<int>(i);
    std::vector<bool> used(blocks.size(), false);
    // About one field per 25 wells, and at most one per 45 blocks.
    const int count = std::max(1, std::min(wells / 25, static_cast<int>(blocks.size()) / 45));
    const int shapes[][2] = {{2, 2}, {2, 1}, {1, 2}, {3, 1}, {1, 1}};
    int deepNames = 0;

    for (int f = 0; f < count; ++f) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int seed = r.Int(0, static_cast<int>(blocks.size()) - 1);
            if (used[static_cast<std::size_t>(seed)])
                continue;
            const Block& s = blocks[static_cast<std::size_t>(seed)];
            const auto collect = [&](int w, int h) {
                std::vector<int> m;
                for (int dr = 0; dr < h; ++dr) {
                    for (int dc = 0; dc < w; ++dc) {
                        const auto it = cells.find({s.area, s.column + dc, s.row + dr});
                        if (it == cells.end() || used[static_cast<std::size_t>(it->second)])
                            return std::vector<int>{};
                        m.push_back(it->second);
                    }
                }
                return m;
            };
            const int* shape = shapes[r.Int(0, 4)];
            int columns = shape[0], rows = shape[1];
            std::vector<int> members = collect(columns, rows);
            if (members.empty()) {
                columns = rows = 1;
                members = collect(1, 1);
            }
            if (members.empty())
                continue;

            Field field;
            const AreaDef& area = AreaOf(s);
            const bool deep = area.kind == AreaKind::Protraction;
            field.name = std::string(area.abbr) + std::to_string(s.number);
            field.nickname = deep ? std::string(kDeepFieldNames[deepNames % 20]) +
                                        (deepNames >= 20 ? " " + std::to_string(deepNames / 20 + 1) : "")
                                  : ShelfNickname(area, s.number);
            deepNames += deep ? 1 : 0;
            field.code = 1000 + 13 * static_cast<int>(d.fields.size());
            field.hydrocarbon = r.Chance(deep ? 0.7 : 0.4) ? 'O' : 'G';
            field.discoveryDate = deep ? RandomDate(r, 1985, 2012) : RandomDate(r, 1950, 1985);
            field.firstProduction = NotAfterToday(AddDays(field.discoveryDate, r.Int(700, 2200)));
            field.ssDepthFt = std::round(deep ? r.Range(14000, 28000) : r.Range(5000, 18000));
            field.blocks = members;
            double depth = 0;
            for (int m : members) {
                used[static_cast<std::size_t>(m)] = true;
                depth += blocks[static_cast<std::size_t>(m)].avgDepthFt;
            }
            field.waterDepthFt = std::round(depth / static_cast<double>(members.size()));
            const Block& southWest = blocks[static_cast<std::size_t>(cells.at({s.area, s.column, s.row + rows - 1}))];
            const double size = BlockSize(area.kind);
            field.outline = RectangleRing(area.zone, southWest.southWest, columns * size, rows * size, 2);
            field.refnum = static_cast<int>(d.fields.size()) + 1;
            d.fields.push_back(std::move(field));
            break;
        }
    }
}

void Generate(const Sizes& sizes, DemoData& d)
{
    d = DemoData{};
    Random random(sizes.seed);
    d.allBlocks = AllBlocks();
    d.blocks = ChooseBlocks(d.allBlocks, sizes.blocks);
    MakeFields(random, sizes.wells, d);
    MakeLeases(random, d);
    MakePlatforms(random, sizes.wells, d);
    MakeWells(random, sizes.wells, d);
    MakePipelines(random, d);
    MakeCulture(d);
}

} // namespace demodb
