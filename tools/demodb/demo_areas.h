// The OCS areas of the central and western Gulf of Mexico (and the deep
// water east of them) and their lease blocks.
//
// Near the coast the blocks follow the old leasing maps: squares of three
// miles (15,840 US survey feet, 5,760 acres) on the Texas and Louisiana
// State Plane grids.  Further out they follow the protraction diagrams:
// squares of 4,800 m on the NAD27 UTM grid, each diagram covering one degree
// of latitude by two of longitude.  Every area's blocks are the grid cells
// whose centre lies inside the area's latitude/longitude box and at sea;
// protraction cells inside a leasing-map area belong to that area.
#pragma once

#include "demo_geo.h"

#include <array>
#include <string>
#include <vector>

namespace demodb {

enum class AreaKind { LeasingMap, Protraction };

struct AreaDef
{
    const char* code;      // area code (STCODE)
    const char* name;      // area name
    const char* abbr;      // MMS area abbreviation
    int zone;              // zone code of the block grid
    AreaKind kind;
    double west, east;     // longitude box
    double south, north;   // latitude box
    char planningArea;     // W western, C central, E eastern
};

// All areas, in the order of the area table.
const std::vector<AreaDef>& GulfAreas();

// Side of a block in grid units of its zone.
double BlockSize(AreaKind kind);

struct Block
{
    int area = 0;          // index into GulfAreas()
    int number = 0;        // block number
    int column = 0;        // cell column and row in the area's grid (row 0 north)
    int row = 0;
    GridPoint southWest;   // lower-left grid corner
    std::array<LatLon, 4> corners; // north-west, north-east, south-east, south-west
    double minDepthFt = 0, maxDepthFt = 0, avgDepthFt = 0;
    int refnum = 0;        // set when the block is chosen
};

// Every block of every area, areas in GulfAreas() order, each area's blocks
// numbered row by row from its north-west corner.  The additions of an area
// (same abbreviation) continue the numbering of the areas before them.
std::vector<Block> AllBlocks();

// The first `count` blocks in the order the demo fills the Gulf: the central
// shelf first, then its south additions, the central deep water, the Texas
// shelf and the rest; each area's blocks in number order.  Refnums are set
// 1, 2, ... in that order.  A count of 0 or above the total takes all.
std::vector<Block> ChooseBlocks(const std::vector<Block>& all, int count);

// Grid corners of a block: north-west, north-east, south-east, south-west.
std::array<GridPoint, 4> GridCorners(const Block& b);

} // namespace demodb
