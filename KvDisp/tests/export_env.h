// Helpers of the exporters' tests: a small display map in feet with a line,
// a filled polygon, a rotated text, an outline, a circle and one symbol of
// each kind (a definition drawn through its compiled list, number 27, and
// one drawn member by member, number 1200), and a scratch folder.
#pragma once

#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "disp_testenv.h"
#include "outside_programs.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace exporttest {

// Culture code of a Draw call that draws every culture.
inline const KVCulture kEveryCulture = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

namespace fs = std::filesystem;

// The map's extent: 12000 by 8000 feet.
constexpr double kWidth = 12000.0;
constexpr double kHeight = 8000.0;

// What the small map holds, for the expectations.
struct Expected
{
    static constexpr int kLines = 1;    // pipelines: one line of three points
    static constexpr int kPolygons = 1; // leases: one filled square
    static constexpr int kTexts = 1;    // leases: "OCS-G 1234" turned 30 degrees
    static constexpr int kOutlines = 1; // lease blocks: a block outline, an open polygon of four corners
    static constexpr int kCircles = 1;  // platforms: one circle
    static constexpr int kSymbols = 2;  // wells: symbols 27 and 1200
};

class SmallMap
{
public:
    SmallMap();
    ~SmallMap();
    SmallMap(const SmallMap&) = delete;
    SmallMap& operator=(const SmallMap&) = delete;

    CKvDispMap map{nullptr};
};

// A folder of its own for a test, removed at the end.
class Scratch
{
public:
    Scratch();
    ~Scratch();
    fs::path path;
};

} // namespace exporttest
