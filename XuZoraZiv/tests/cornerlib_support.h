// Blocks on the Louisiana South grid (zone code 3) with the positions PROJ
// gives their grid corners (XuCommon/tests/data/la_south_cs2cs.txt), for
// the corner libraries' tests.
#pragma once

#include "../../KvVerify/tests/editor_env.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cornertest {

using Grid = std::pair<double, double>;

// Grid point (feet) -> latitude, longitude by PROJ.
const std::map<Grid, edtest::LatLon>& Cs2cs();

// The installation with area 17705 (zone 3) and the blocks: 100 the square
// x 2,000,000-2,005,280, y 200,000-205,280; 101 east of it with a slanted
// north edge; 1234 the same square as 100; 100 "A" a triangle.
class CornerInstallation : public edtest::EditorInstallation
{
protected:
    void SetUp() override;
    std::vector<edtest::LatLon> Geographic(const std::vector<Grid>& grid) const;

    static const std::vector<Grid> kSquare;
    static const std::vector<Grid> kSlanted;
    static const std::vector<Grid> kTriangle;
};

// "type ne se sw nw" of blockgeom on grid vertices.
std::string Classified(const std::vector<Grid>& grid);

} // namespace cornertest
