// Blocks of the corner libraries' tests (see cornerlib_support.h).
#include "cornerlib_support.h"

#include "blockgeom.h"


namespace cornertest {

const std::map<Grid, edtest::LatLon>& Cs2cs()
{
    return edtest::EditorCs2cs();
}

const std::vector<Grid> CornerInstallation::kSquare = {
    {2000000, 205280}, {2005280, 205280}, {2005280, 200000}, {2000000, 200000}, {2000000, 205280}};
const std::vector<Grid> CornerInstallation::kSlanted = {
    {2005280, 200000}, {2010560, 200000}, {2010560, 205280}, {2005280, 205000}, {2005280, 200000}};
const std::vector<Grid> CornerInstallation::kTriangle = {
    {2000000, 200000}, {2005280, 200000}, {2000000, 205280}, {2000000, 200000}};

std::vector<edtest::LatLon> CornerInstallation::Geographic(const std::vector<Grid>& grid) const
{
    std::vector<edtest::LatLon> out;
    for (const Grid& g : grid)
        out.push_back(Cs2cs().at(g));
    return out;
}

void CornerInstallation::SetUp()
{
    edtest::EditorInstallation::SetUp();
    ASSERT_GE(Cs2cs().size(), 14u);
    AddArea("17705", 3);
    AddBlock(1, "17705", 100, "", Geographic(kSquare));
    AddBlock(2, "17705", 101, "", Geographic(kSlanted));
    AddBlock(3, "17705", 1234, "", Geographic(kSquare));
    AddBlock(4, "17705", 100, "A", Geographic(kTriangle));
}

std::string Classified(const std::vector<Grid>& grid)
{
    std::vector<double> x, y;
    for (const Grid& g : grid) {
        x.push_back(g.first);
        y.push_back(g.second);
    }
    const blockgeom::BlockCorners c = blockgeom::ClassifyBlock(x.data(), y.data(), static_cast<int>(x.size()));
    return std::to_string(c.type) + " " + std::to_string(c.ne) + " " + std::to_string(c.se) + " " +
           std::to_string(c.sw) + " " + std::to_string(c.nw);
}

} // namespace cornertest
