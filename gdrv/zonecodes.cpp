#include "zonecodes.h"

#include <iterator>

namespace {

struct StatePlanePair
{
    int zoneNumber;
    int code;
};

// Lambert zones map to 1 to 72, transverse Mercator zones to 5001 to 5057.
// Searched in this order.
constexpr StatePlanePair kStatePlanePairs[] = {
    {101, 5001},  {102, 5002},  {5002, 5003}, {5003, 5004}, {5004, 5005}, {5005, 5006}, {5006, 5007},
    {5007, 5008}, {5008, 5009}, {5009, 5010}, {5010, 4},    {201, 5011},  {202, 5012},  {203, 5013},
    {301, 5},     {302, 6},     {401, 7},     {402, 8},     {403, 9},     {404, 10},    {405, 11},
    {406, 12},    {407, 13},    {501, 14},    {502, 15},    {503, 16},    {600, 17},    {700, 5014},
    {901, 5015},  {902, 5016},  {903, 18},    {1001, 5017}, {1002, 5018}, {5101, 5019}, {5102, 5020},
    {5103, 5021}, {5104, 5022}, {5105, 5023}, {1101, 5024}, {1102, 5025}, {1103, 5026}, {1201, 5027},
    {1202, 5028}, {1301, 5029}, {1302, 5030}, {1401, 19},   {1402, 20},   {1501, 21},   {1502, 22},
    {1601, 23},   {1602, 24},   {1701, 25},   {1702, 3},    {1703, 26},   {1801, 5031}, {1802, 5032},
    {1900, 27},   {2001, 28},   {2002, 29},   {2101, 5033}, {2102, 5034}, {2103, 5035}, {2111, 30},
    {2112, 31},   {2113, 32},   {2201, 33},   {2202, 34},   {2203, 35},   {2301, 5036}, {2302, 5037},
    {2401, 5038}, {2402, 5039}, {2403, 5040}, {2501, 36},   {2502, 37},   {2503, 38},   {2601, 39},
    {2602, 40},   {2701, 5041}, {2702, 5042}, {2703, 5043}, {2800, 5044}, {2900, 5045}, {3001, 5046},
    {3002, 5047}, {3003, 5048}, {3101, 5049}, {3102, 5050}, {3103, 5051}, {3104, 41},   {3200, 42},
    {3301, 43},   {3302, 44},   {3401, 45},   {3402, 46},   {3501, 47},   {3502, 48},   {3601, 49},
    {3602, 50},   {3701, 51},   {3702, 52},   {3800, 5052}, {3901, 53},   {3902, 54},   {4001, 55},
    {4002, 56},   {4100, 57},   {4201, 58},   {4202, 59},   {4203, 60},   {4204, 1},    {4205, 2},
    {4301, 61},   {4302, 62},   {4303, 63},   {4400, 5053}, {4501, 64},   {4502, 65},   {4601, 66},
    {4602, 67},   {4701, 68},   {4702, 69},   {4801, 70},   {4802, 71},   {4803, 72},   {4901, 5054},
    {4902, 5055}, {4903, 5056}, {4904, 5057},
};
static_assert(std::size(kStatePlanePairs) == 129);

} // namespace

namespace gdrv {

int MapStatePlaneCode(int zone)
{
    if (zone >= 0)
        return zone;
    for (const StatePlanePair& pair : kStatePlanePairs) {
        if (-pair.zoneNumber == zone)
            return pair.code;
    }
    return zone;
}

ProjectionRoutine RoutineForZone(int zone)
{
    if (zone >= 1 && zone <= 98)
        return &LambertConformalConic;
    if (zone == 99)
        return &Mercator;
    if (zone >= 100 && zone <= 4999)
        return zone % 100 == 99 ? &Mercator : &TransverseMercator;
    if (zone >= 5001 && zone <= 5099)
        return &TransverseMercator;
    if (zone >= 5101 && zone <= 5199)
        return &Bonne;
    if (zone >= 5201 && zone <= 5299)
        return &CassiniSoldner;
    if (zone == 6001)
        return &ObliqueMercatorSeries;
    if (zone >= 7001 && zone <= 7499)
        return &TransverseMercator;
    if (zone == 7538)
        return &AlbersEqualArea;
    if (zone >= 7501 && zone <= 7999)
        return &LambertConformalConic;
    if (zone >= 8000 && zone <= 8499)
        return &TransverseMercator;
    if (zone >= 8501 && zone <= 8999)
        return &LambertConformalConic;
    return nullptr;
}

} // namespace gdrv
