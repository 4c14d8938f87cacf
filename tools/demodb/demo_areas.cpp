#include "demo_areas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace demodb {

namespace {

constexpr double kLeasingBlockFeet = 15840.0; // three miles
constexpr double kProtractionBlockMetres = 4800.0;
constexpr AreaKind L = AreaKind::LeasingMap;
constexpr AreaKind P = AreaKind::Protraction;

// The order in which the demo fills the Gulf with blocks.
const char* const kFillOrder[] = {
    // central shelf
    "17709", "17711", "17715", "17707", "17705", "17717", "17719", "17703", "17700", "17721", "17725",
    // its south additions
    "17710", "17712", "17716", "17708", "17706", "17718", "17720", "17704", "17702", "17724",
    // central deep water
    "60810", "60811", "60817", "60807", "60816",
    // Texas shelf
    "42708", "42709", "42710", "42711", "42706", "42707", "42704", "42705", "42703", "42702", "42712", "42701",
    "42713", "42700", "42714",
    // the rest of the deep water
    "60818", "60808", "60812", "60804", "60805", "60819", "60809", "60813", "60801", "60802", "60820", "60823",
    "60822", "60824", "60825", "60829"};

bool InBox(const AreaDef& a, LatLon p)
{
    return p.lon >= a.west && p.lon < a.east && p.lat >= a.south && p.lat < a.north;
}

bool InLeasingMap(LatLon p)
{
    for (const AreaDef& a : GulfAreas()) {
        if (a.kind == AreaKind::LeasingMap && InBox(a, p))
            return true;
    }
    return false;
}

// Grid extent of an area's latitude/longitude box.
void GridExtent(const AreaDef& a, double& minX, double& maxX, double& minY, double& maxY)
{
    minX = minY = 1e300;
    maxX = maxY = -1e300;
    constexpr int kSteps = 16;
    for (int k = 0; k <= kSteps; ++k) {
        const double t = static_cast<double>(k) / kSteps;
        const LatLon edge[] = {{a.south, a.west + t * (a.east - a.west)},
                               {a.north, a.west + t * (a.east - a.west)},
                               {a.south + t * (a.north - a.south), a.west},
                               {a.south + t * (a.north - a.south), a.east}};
        for (const LatLon& p : edge) {
            const GridPoint g = ToGrid(a.zone, p);
            minX = std::min(minX, g.x);
            maxX = std::max(maxX, g.x);
            minY = std::min(minY, g.y);
            maxY = std::max(maxY, g.y);
        }
    }
}

void SetDepths(Block& b, int zone)
{
    const GridPoint sw = b.southWest;
    const double s = IsMetric(zone) ? kProtractionBlockMetres : kLeasingBlockFeet;
    const LatLon centre = ToGeo(zone, {sw.x + s / 2, sw.y + s / 2});
    double sum = 0;
    int n = 0;
    b.minDepthFt = 1e300;
    b.maxDepthFt = 0;
    for (const LatLon& p : {b.corners[0], b.corners[1], b.corners[2], b.corners[3], centre}) {
        const double d = WaterDepthFeet(p);
        if (d <= 0)
            continue;
        b.minDepthFt = std::min(b.minDepthFt, d);
        b.maxDepthFt = std::max(b.maxDepthFt, d);
        sum += d;
        ++n;
    }
    if (n == 0)
        b.minDepthFt = 0;
    b.avgDepthFt = n > 0 ? sum / n : 0;
}

void AddAreaBlocks(int areaIndex, std::map<std::string, int>& lastNumber, std::vector<Block>& out)
{
    const AreaDef& a = GulfAreas()[static_cast<std::size_t>(areaIndex)];
    const double s = BlockSize(a.kind);
    double minX, maxX, minY, maxY;
    GridExtent(a, minX, maxX, minY, maxY);
    const int i0 = static_cast<int>(std::floor(minX / s));
    const int i1 = static_cast<int>(std::floor(maxX / s));
    const int j0 = static_cast<int>(std::floor(minY / s));
    const int j1 = static_cast<int>(std::floor(maxY / s));
    const int columns = i1 - i0 + 1;

    int& last = lastNumber[a.abbr];
    int next = last == 0 ? 1 : (last + 49) / 50 * 50 + 1;
    for (int j = j1; j >= j0; --j) {
        for (int i = i0; i <= i1; ++i) {
            const LatLon centre = ToGeo(a.zone, {(i + 0.5) * s, (j + 0.5) * s});
            if (!InBox(a, centre) || OnLand(centre))
                continue;
            if (a.kind == AreaKind::Protraction && InLeasingMap(centre))
                continue;
            Block b;
            b.area = areaIndex;
            b.column = i - i0;
            b.row = j1 - j;
            b.number = a.kind == AreaKind::LeasingMap ? next++ : b.row * columns + b.column + 1;
            b.southWest = {i * s, j * s};
            const std::array<GridPoint, 4> g = GridCorners(b);
            for (std::size_t k = 0; k < 4; ++k)
                b.corners[k] = ToGeo(a.zone, g[k]);
            SetDepths(b, a.zone);
            out.push_back(b);
        }
    }
    if (a.kind == AreaKind::LeasingMap)
        last = next - 1;
}

} // namespace

const std::vector<AreaDef>& GulfAreas()
{
    static const std::vector<AreaDef> areas = {
        // Texas leasing maps
        {"42700", "SOUTH PADRE ISLAND", "PI", kTexasSouth, L, -97.05, -96.55, 26.00, 26.90, 'W'},
        {"42714", "SOUTH PADRE ISLAND E. ADDN", "PI", kTexasSouth, L, -96.55, -96.15, 26.00, 26.90, 'W'},
        {"42701", "NORTH PADRE ISLAND", "PN", kTexasSouth, L, -97.05, -96.55, 26.90, 27.55, 'W'},
        {"42713", "NORTH PADRE ISLAND E. ADDN", "PN", kTexasSouth, L, -96.55, -96.15, 26.90, 27.55, 'W'},
        {"42702", "MUSTANG ISLAND", "MU", kTexasSouth, L, -96.95, -96.50, 27.55, 28.05, 'W'},
        {"42712", "MUSTANG ISLAND E. ADDN", "MU", kTexasSouth, L, -96.50, -96.05, 27.55, 28.05, 'W'},
        {"42703", "MATAGORDA ISLAND", "MI", kTexasSouthCentral, L, -96.55, -95.90, 28.05, 28.40, 'W'},
        {"42704", "BRAZOS", "BA", kTexasSouthCentral, L, -95.90, -95.25, 28.40, 28.75, 'W'},
        {"42705", "BRAZOS S. ADDN", "BA", kTexasSouthCentral, L, -95.90, -95.25, 27.95, 28.40, 'W'},
        {"42706", "GALVESTON", "GA", kTexasSouthCentral, L, -95.25, -94.55, 28.75, 29.15, 'W'},
        {"42707", "GALVESTON S. ADDN", "GA", kTexasSouthCentral, L, -95.25, -94.55, 28.20, 28.75, 'W'},
        {"42708", "HIGH ISLAND", "HI", kTexasSouthCentral, L, -94.55, -93.85, 29.15, 29.55, 'W'},
        {"42709", "HIGH ISLAND S. ADDN", "HI", kTexasSouthCentral, L, -94.55, -94.10, 28.55, 29.15, 'W'},
        {"42710", "HIGH ISLAND E. ADDN", "HI", kTexasSouthCentral, L, -94.10, -93.75, 28.55, 29.15, 'W'},
        {"42711", "HIGH ISLAND E. ADDN S. EXT", "HI", kTexasSouthCentral, L, -94.30, -93.75, 28.05, 28.55, 'W'},
        // Louisiana leasing maps
        {"17700", "WEST CAMERON", "WC", kLouisianaSouth, L, -93.75, -92.95, 29.00, 29.65, 'C'},
        {"17702", "WEST CAMERON S. ADDN", "WC", kLouisianaSouth, L, -93.75, -92.95, 28.45, 29.00, 'C'},
        {"17703", "EAST CAMERON", "EC", kLouisianaSouth, L, -92.95, -92.35, 29.00, 29.55, 'C'},
        {"17704", "EAST CAMERON S. ADDN", "EC", kLouisianaSouth, L, -92.95, -92.35, 28.45, 29.00, 'C'},
        {"17705", "VERMILION", "VR", kLouisianaSouth, L, -92.35, -91.80, 28.95, 29.50, 'C'},
        {"17706", "VERMILION S. ADDN", "VR", kLouisianaSouth, L, -92.35, -91.80, 28.40, 28.95, 'C'},
        {"17707", "SOUTH MARSH ISLAND", "SM", kLouisianaSouth, L, -91.80, -91.35, 28.95, 29.45, 'C'},
        {"17708", "SOUTH MARSH ISLAND S. ADDN", "SM", kLouisianaSouth, L, -91.80, -91.35, 28.40, 28.95, 'C'},
        {"17709", "EUGENE ISLAND", "EI", kLouisianaSouth, L, -91.35, -90.90, 28.90, 29.30, 'C'},
        {"17710", "EUGENE ISLAND S. ADDN", "EI", kLouisianaSouth, L, -91.35, -90.90, 28.30, 28.90, 'C'},
        {"17711", "SHIP SHOAL", "SS", kLouisianaSouth, L, -90.90, -90.35, 28.75, 29.05, 'C'},
        {"17712", "SHIP SHOAL S. ADDN", "SS", kLouisianaSouth, L, -90.90, -90.35, 28.25, 28.75, 'C'},
        {"17715", "SOUTH TIMBALIER", "ST", kLouisianaSouth, L, -90.35, -90.00, 28.65, 29.00, 'C'},
        {"17716", "SOUTH TIMBALIER S. ADDN", "ST", kLouisianaSouth, L, -90.35, -90.00, 28.25, 28.65, 'C'},
        {"17717", "GRAND ISLE", "GI", kLouisianaSouth, L, -90.00, -89.70, 28.75, 29.15, 'C'},
        {"17718", "GRAND ISLE S. ADDN", "GI", kLouisianaSouth, L, -90.00, -89.70, 28.40, 28.75, 'C'},
        {"17719", "WEST DELTA", "WD", kLouisianaSouth, L, -89.70, -89.40, 28.75, 29.20, 'C'},
        {"17720", "WEST DELTA S. ADDN", "WD", kLouisianaSouth, L, -89.70, -89.40, 28.40, 28.75, 'C'},
        {"17721", "SOUTH PASS", "SP", kLouisianaSouth, L, -89.40, -89.05, 28.65, 28.95, 'C'},
        {"17725", "MAIN PASS", "MP", kLouisianaSouth, L, -89.20, -88.75, 29.10, 29.60, 'C'},
        {"17724", "MAIN PASS S.& E. ADDNS", "MP", kLouisianaSouth, L, -88.75, -88.25, 29.00, 29.60, 'C'},
        // protraction diagrams
        {"60801", "CORPUS CHRISTI", "CC", kUtm14, P, -98.0, -96.0, 27.0, 28.0, 'W'},
        {"60802", "PORT ISABEL", "PB", kUtm14, P, -98.0, -96.0, 26.0, 27.0, 'W'},
        {"60804", "EAST BREAKS", "EB", kUtm15, P, -96.0, -94.0, 27.0, 28.0, 'W'},
        {"60805", "ALAMINOS CANYON", "AC", kUtm15, P, -96.0, -94.0, 26.0, 27.0, 'W'},
        {"60807", "GARDEN BANKS", "GB", kUtm15, P, -94.0, -92.0, 27.0, 28.0, 'W'},
        {"60808", "KEATHLEY CANYON", "KC", kUtm15, P, -94.0, -92.0, 26.0, 27.0, 'W'},
        {"60809", "SIGSBEE ESCARPMENT", "SE", kUtm15, P, -94.0, -92.0, 25.0, 26.0, 'W'},
        {"60810", "EWING BANK", "EW", kUtm15, P, -92.0, -90.0, 28.0, 29.0, 'C'},
        {"60811", "GREEN CANYON", "GC", kUtm15, P, -92.0, -90.0, 27.0, 28.0, 'C'},
        {"60812", "WALKER RIDGE", "WR", kUtm15, P, -92.0, -90.0, 26.0, 27.0, 'C'},
        {"60813", "AMERY TERRACE", "AM", kUtm15, P, -92.0, -90.0, 25.0, 26.0, 'C'},
        {"60816", "VIOSCA KNOLL", "VK", kUtm16, P, -90.0, -88.0, 29.0, 30.0, 'C'},
        {"60817", "MISSISSIPPI CANYON", "MC", kUtm16, P, -90.0, -88.0, 28.0, 29.0, 'C'},
        {"60818", "ATWATER VALLEY", "AT", kUtm16, P, -90.0, -88.0, 27.0, 28.0, 'C'},
        {"60819", "LUND", "LU", kUtm16, P, -90.0, -88.0, 26.0, 27.0, 'C'},
        {"60820", "SOUTH LUND", "LS", kUtm16, P, -90.0, -88.0, 25.0, 26.0, 'C'},
        {"60822", "DESTIN DOME", "DD", kUtm16, P, -88.0, -86.0, 29.0, 30.0, 'E'},
        {"60823", "DE SOTO CANYON", "DC", kUtm16, P, -88.0, -86.0, 28.0, 29.0, 'E'},
        {"60824", "LLOYD", "LL", kUtm16, P, -88.0, -86.0, 27.0, 28.0, 'E'},
        {"60825", "HENDERSON", "HE", kUtm16, P, -88.0, -86.0, 26.0, 27.0, 'E'},
        {"60829", "THE ELBOW", "EL", kUtm16, P, -86.0, -84.0, 27.0, 28.0, 'E'},
    };
    return areas;
}

double BlockSize(AreaKind kind)
{
    return kind == AreaKind::LeasingMap ? kLeasingBlockFeet : kProtractionBlockMetres;
}

std::array<GridPoint, 4> GridCorners(const Block& b)
{
    const double s = BlockSize(GulfAreas()[static_cast<std::size_t>(b.area)].kind);
    const GridPoint sw = b.southWest;
    return {GridPoint{sw.x, sw.y + s}, GridPoint{sw.x + s, sw.y + s}, GridPoint{sw.x + s, sw.y}, sw};
}

std::vector<Block> AllBlocks()
{
    std::vector<Block> blocks;
    std::map<std::string, int> lastNumber;
    for (std::size_t i = 0; i < GulfAreas().size(); ++i)
        AddAreaBlocks(static_cast<int>(i), lastNumber, blocks);
    return blocks;
}

std::vector<Block> ChooseBlocks(const std::vector<Block>& all, int count)
{
    std::map<std::string, int> rank;
    int r = 0;
    for (const char* code : kFillOrder)
        rank[code] = r++;
    std::vector<Block> chosen = all;
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Block& a, const Block& b) {
        const int ra = rank.at(GulfAreas()[static_cast<std::size_t>(a.area)].code);
        const int rb = rank.at(GulfAreas()[static_cast<std::size_t>(b.area)].code);
        return ra != rb ? ra < rb : a.number < b.number;
    });
    if (count > 0 && static_cast<std::size_t>(count) < chosen.size())
        chosen.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i].refnum = static_cast<int>(i) + 1;
    return chosen;
}

} // namespace demodb
