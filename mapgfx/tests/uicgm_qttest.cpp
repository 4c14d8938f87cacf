// The CGM export: the map's display lists written as CGM and read back
// element by element with the tests' CGM reader; scale fitting, default
// names and a failed write.
#include "mapgfx_cgm.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "../../KvCommon/tests/cgm_decoder.h"

#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mapgfx;
namespace fs = std::filesystem;

namespace {

constexpr int kUiCgmList = 700;

void UiCgmLine(const std::vector<std::pair<float, float>>& points, int colour, bool dashed)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = kUiCgmList;
    r.colour = static_cast<short>(colour);
    r.dashed = dashed ? 1 : 0;
    r.lineWidth = 3;
    for (std::size_t i = 0; i < points.size(); ++i) {
        r.code = i == 0 ? 13 : 14;
        r.x1 = points[i].first;
        r.y1 = points[i].second;
        grpAddDrawRecord();
    }
    r.code = 20;
    grpAddDrawRecord();
    r.dashed = 0;
}

std::string UiCgmRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct UiCgmLineSeen
{
    int colour;
    int points;
};

// The polylines of a picture with the line colour in force for each.
std::vector<UiCgmLineSeen> UiCgmPolylines(const std::vector<cgmtest::Element>& elements)
{
    std::vector<UiCgmLineSeen> lines;
    int colour = -1;
    for (const cgmtest::Element& e : elements) {
        if (e.cls == 5 && e.id == 4)
            colour = e.Byte(0);
        if (e.cls == 4 && e.id == 1)
            lines.push_back({colour, static_cast<int>(e.params.size() / 8)});
    }
    return lines;
}

class UiCgm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        grpInitPalette();
        grpResetDrawRecord();
        grpClearDisplayList(kUiCgmList);
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        grpSetListOn(kUiCgmList, 1);
        grpInitCgmSettings(settings);
        grpSetCgmSwitches(true, true);
        folder = fs::temp_directory_path() / ("mapgfx_uicgm_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        grpClearDisplayList(kUiCgmList);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    GuiCgmSettings settings{};
    fs::path folder;
};

} // namespace

TEST_F(UiCgm, PolylinesAndColoursReadBack)
{
    const MapExtent world = grpLevelExtent(0);
    // Leaves the view through its top and comes back: two polylines.
    UiCgmLine({{world.xmin + 10000, 0}, {0, 0}, {0, world.ymax + 20000}, {10000, 0}}, 5, false);
    UiCgmLine({{0, -10000}, {20000, -10000}}, 7, false); // white is written black
    UiCgmLine({{0, -20000}, {20000, -20000}}, 2, true);  // dashed: grey in black and white
    const fs::path colour = folder / "colour.cgm", grey = folder / "grey.cgm";
    std::string error;
    ASSERT_TRUE(grpWriteCgm(colour.string(), settings, 0, error)) << error;
    settings.value[6] = 0;
    ASSERT_TRUE(grpWriteCgm(grey.string(), settings, 0, error)) << error;

    bool ok = false;
    const auto elements = cgmtest::Decode(UiCgmRead(colour), &ok);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.front().cls, 0);
    EXPECT_EQ(elements.front().id, 1) << "BEGIN METAFILE";
    EXPECT_EQ(elements.back().id, 2) << "END METAFILE";
    const auto lines = UiCgmPolylines(elements);
    ASSERT_EQ(lines.size(), 5u) << "border, the line in two runs, and two more";
    EXPECT_EQ(lines[0].points, 5) << "the border";
    EXPECT_EQ(lines[1].colour, 5);
    EXPECT_EQ(lines[1].points, 3);
    EXPECT_EQ(lines[2].points, 2);
    EXPECT_EQ(lines[3].colour, 0) << "colour 7 as 0";
    EXPECT_EQ(lines[4].colour, 2 + 128) << "dashed, dark in grey";

    const auto bw = UiCgmPolylines(cgmtest::Decode(UiCgmRead(grey)));
    ASSERT_EQ(bw.size(), 5u);
    EXPECT_EQ(bw[1].colour, 0) << "black and white";
    EXPECT_EQ(bw[4].colour, 128);
}

TEST_F(UiCgm, FailedWriteIsReported)
{
    // A folder that is not there, and a path that is a folder.
    const fs::path missing = folder / "missing" / "map.cgm";
    const fs::path taken = folder / "taken.cgm";
    fs::create_directories(taken / "inside");
    for (const fs::path& target : {missing, taken}) {
        std::string error;
        EXPECT_FALSE(grpWriteCgm(target.string(), settings, 0, error)) << target;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fs::is_directory(taken / "inside")) << "what was there stays";
}

TEST_F(UiCgm, ScaleFitsThePaperWidth)
{
    // The whole map is 100000 by 75000 feet: 100 x 75 inches at 1000.
    const CgmPaper at1000 = grpCgmExtent(settings, 0);
    if (std::abs(at1000.width - 100) > 1e-3 || std::abs(at1000.height - 75) > 1e-3)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    struct Case
    {
        int paper;
        int scale;
        int portrait;
    };
    for (const Case& c : {Case{36, 4000, 1}, Case{60, 2000, 1}, Case{40, 2000, 0}, Case{3, 16000, 0}}) {
        settings.value[1] = c.paper;
        settings.value[7] = 0;
        grpFitCgmScale(settings, 0);
        EXPECT_EQ(settings.value[0], c.scale) << c.paper;
        EXPECT_EQ(settings.value[7], c.portrait) << c.paper;
    }
}

TEST_F(UiCgm, DefaultNames)
{
    struct Case
    {
        const char* area;
        const char* block;
        const char* name;
    };
    const Case cases[] = {{"WEST DELTA", "110", "WDEL110.cgm"},
                          {"EAST BREAKS", "165", "EBRE165.cgm"},
                          {"EUGENE ISLAND", "300", "EUGE300.cgm"},
                          {"MAIN PASS", "41", "MAIN41.cgm"},
                          {"", "", "map.cgm"}};
    for (const Case& c : cases)
        EXPECT_EQ(grpCgmDefaultName(c.area, c.block), c.name) << c.area;
}
