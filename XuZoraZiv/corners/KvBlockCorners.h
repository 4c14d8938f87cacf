// What the two corner libraries share: the block arguments as the callers
// pass them, the vertices with their grid positions, and the results.
#pragma once

#include <string>
#include <vector>

namespace kvcorners {

struct BlockArgs
{
    std::string area;  // first five characters
    int number = 0;    // the number in the first four characters
    std::string ext;   // empty: none
};

BlockArgs ReadBlockArgs(const char* area, const char* block, const char* ext);

struct Vertex
{
    double lon = 0, lat = 0;
    char type = ' ';
    float x = 0, y = 0; // grid feet
};

// Grid feet in the zone (quadrant 1), as the corner libraries convert.
void ToGrid(std::vector<Vertex>& vertices, int zone);

struct Result
{
    int type = 0, ne = 0, se = 0, sw = 0, nw = 0;
};

Result Classify(const std::vector<Vertex>& vertices);
// Writes the result through the pointers that are given.
void Store(const Result& r, int* type, int* ne, int* se, int* sw, int* nw);

// The vertex and zone statements of the GULF_MEXICO lease-block tables,
// with the values quoted in, or with binds :a (area), :b (block) and :c
// (extension, only when one is given).
std::string VertexSql(const BlockArgs& a, bool binds);
std::string ZoneSql(const BlockArgs& a, bool binds);

} // namespace kvcorners
