// The outside programs' corner library in its host: the same blocks as
// blockgeom classifies on PROJ's grid corners, the block number and
// extension rules, a missing block, a failed logon ("Can't Logon", type -1),
// and a block of more vertices than one fetch batch.
#include "cornerlib_support.h"

#include <gtest/gtest.h>

using cornertest::Classified;
using cornertest::CornerInstallation;

namespace {

class LoccalcLib : public CornerInstallation
{
protected:
    edtest::EditorRun Corners(const std::string& block, const std::string& ext, const std::string& password = "tambrin")
    {
        return Host("loccalc", {{"loccalc", "17705", block, ext, "TAMBRIN", password, "TEST"}});
    }
};

TEST_F(LoccalcLib, BlocksAsBlockgeomClassifiesProjGrid)
{
    struct Case
    {
        const char *block, *ext;
        std::vector<cornertest::Grid> grid;
    } cases[] = {
        {"100", "", kSquare}, {"101", "", kSlanted}, {"12345", "", kSquare},
        {"100", " ", kSquare}, {"100", "A", kTriangle},
    };
    for (const Case& c : cases) {
        const edtest::EditorRun run = Corners(c.block, c.ext);
        EXPECT_EQ(run.values.at("CORNERS"), Classified(c.grid)) << c.block << "/" << c.ext << "\n" << run.output;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }
}

TEST_F(LoccalcLib, MissingBlockAndFailedLogon)
{
    EXPECT_EQ(Corners("999", "").values.at("CORNERS"), "0 0 0 0 0");
    const edtest::EditorRun run = Corners("100", "", "Wrong9Secret");
    EXPECT_EQ(run.values.at("CORNERS"), "-1 0 0 0 0");
    ASSERT_FALSE(run.boxes.empty()) << run.output;
    EXPECT_EQ(run.boxes.back().text, "Can't Logon");
    EXPECT_EQ(run.output.find("Wrong9Secret"), std::string::npos);
}

// 1,200 vertices along the square's edges: read whole over three batches;
// the collinear pieces, none longer than half the box, count for no corner.
TEST_F(LoccalcLib, LongBlockReadWhole)
{
    std::vector<edtest::LatLon> ring;
    const auto& p = cornertest::Cs2cs();
    const edtest::LatLon nw = p.at({2000000, 205280}), ne = p.at({2005280, 205280});
    for (int i = 0; i < 1199; ++i) {
        const double t = i / 1199.0;
        ring.push_back({nw.first + t * (ne.first - nw.first), nw.second + t * (ne.second - nw.second)});
    }
    ring.push_back(ne);
    AddBlock(9, "17705", 500, "", ring);
    const edtest::EditorRun run = Corners("500", "");
    // Every piece is aligned; none is long: type 0 and no counts.
    EXPECT_EQ(run.values.at("CORNERS"), "0 0 0 0 0") << run.output;
    EXPECT_TRUE(run.boxes.empty()) << run.output;
}

} // namespace
