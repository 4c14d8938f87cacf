// The editor's corner library in its host: blocks read, projected and
// classified as blockgeom classifies PROJ's grid corners, the block number
// and extension rules, a missing block, a failed logon (type -1), and the
// debug log (grid values as PROJ's, no password).
#include "cornerlib_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using cornertest::Classified;
using cornertest::CornerInstallation;

namespace {

class XuZoraZivLib : public CornerInstallation
{
protected:
    edtest::EditorRun Corners(const std::string& block, const std::string& ext, const std::string& password = "tambrin",
                              const std::string& area = "17705")
    {
        return Host("XuZoraZiv", {{"loccalc", area, block, ext, "TAMBRIN", password, "TEST"}});
    }
    std::string Log() const { return edtest::EditorReadAll(WorkFolder() / "ZoraZiv" / "XuZoraZiv.log"); }
};

TEST_F(XuZoraZivLib, BlocksAsBlockgeomClassifiesProjGrid)
{
    struct Case
    {
        const char *block, *ext;
        std::vector<cornertest::Grid> grid;
    } cases[] = {
        {"100", "", kSquare},
        {"101", "", kSlanted},
        {"12345", "", kSquare}, // first four characters: block 1234
        {"100", " ", kSquare},  // a blank extension is none
        {"100", "A", kTriangle},
    };
    for (const Case& c : cases) {
        const edtest::EditorRun run = Corners(c.block, c.ext);
        EXPECT_EQ(run.values.at("CORNERS"), Classified(c.grid)) << c.block << "/" << c.ext << "\n" << run.output;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }
    EXPECT_EQ(Classified(kSquare), "0 2 2 2 2");
    EXPECT_EQ(Classified(kSlanted), "1 0 1 1 0");
}

TEST_F(XuZoraZivLib, LogHoldsProjGridAndExtremes)
{
    const edtest::EditorRun run = Corners("100", "");
    ASSERT_EQ(run.values.at("CORNERS"), "0 2 2 2 2");
    const std::string log = Log();
    EXPECT_EQ(log.rfind("DEBUG XuZoraZiv-externZoraZiv 12345\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("blktype=77, ne=77, se=77, sw=77, nw=77"), std::string::npos);
    EXPECT_NE(log.find("Connect DB successfully"), std::string::npos);
    EXPECT_NE(log.find("blktype=0, ne=2, se=2, sw=2, nw=2"), std::string::npos);
    // The grid lines after "return from rd_lbval_new" are PROJ's corners
    // within a foot.
    std::istringstream in(log.substr(log.find("return from rd_lbval_new")));
    std::string line;
    std::getline(in, line);
    for (const cornertest::Grid& g : kSquare) {
        ASSERT_TRUE(std::getline(in, line));
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf", &x, &y), 2) << line;
        EXPECT_NEAR(x, g.first, 1.0) << line;
        EXPECT_NEAR(y, g.second, 1.0) << line;
    }
    EXPECT_NE(log.find("pt_x_max=2005280"), std::string::npos) << log;
}

TEST_F(XuZoraZivLib, MissingBlockIsEmpty)
{
    const edtest::EditorRun run = Corners("999", "");
    EXPECT_EQ(run.values.at("CORNERS"), "0 0 0 0 0");
    EXPECT_NE(Log().find("pt_x_max=-1000000000.000000, pt_x_min=1000000000.000000"), std::string::npos) << Log();
}

TEST_F(XuZoraZivLib, FailedLogonIsTypeMinusOneAndKeepsPasswordOut)
{
    const edtest::EditorRun run = Corners("100", "", "Wrong9Secret");
    EXPECT_EQ(run.values.at("CORNERS"), "-1 0 0 0 0") << run.output;
    ASSERT_EQ(run.boxes.size(), 1u) << run.output;
    EXPECT_NE(run.boxes[0].text.find("ORA-01017"), std::string::npos) << run.boxes[0].text;
    const std::string log = Log();
    EXPECT_NE(log.find("attempting connection as "), std::string::npos) << log;
    EXPECT_EQ(log.find("Wrong9Secret"), std::string::npos);
    EXPECT_EQ(log.find("wrong9secret"), std::string::npos);
    EXPECT_EQ(run.output.find("wrong9secret"), std::string::npos);
}

TEST_F(XuZoraZivLib, ExportsItsGetblktyp)
{
    const edtest::EditorRun run = Host("XuZoraZiv", {{"getblktyp", "0,0", "0,5280", "5280,5280", "5280,0", "0,0"}});
    EXPECT_EQ(run.values.at("CORNERS"), "0 2 2 2 2");
}

} // namespace
