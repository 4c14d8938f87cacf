// Master-grid outlines of Landmark project files: the byte-wise line
// reader, the corner-line scan, the block scan, and the outlines and names
// filed into the Landmark layer.
#include "KvDispMasterGrid_p.h"
#include "edit_testenv.h"
#include "KvUtilGeo.h"
#include "kvmessagebox.h"

#include <cstdio>
#include <filesystem>

using edittest::EditView;

namespace {

// The lines of `bytes` with the end-of-file flag of each read.
std::vector<std::pair<std::string, bool>> Lines(const std::string& bytes)
{
    std::vector<std::pair<std::string, bool>> lines;
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!file)
        return lines;
    bool eof = false, failed = false;
    while (!eof) {
        std::string line;
        eof = kvdispedit::ReadProjectLine(file, line, failed);
        lines.emplace_back(line, eof);
    }
    std::fclose(file);
    return lines;
}

std::vector<kvdispedit::MasterGrid> Grids(const std::string& bytes, bool* any = nullptr)
{
    std::vector<kvdispedit::MasterGrid> grids;
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    bool anyGrid = false;
    std::string error;
    EXPECT_TRUE(kvdispedit::ScanMasterGrids(
        file, [&grids](const kvdispedit::MasterGrid& g) { grids.push_back(g); }, anyGrid, error));
    std::fclose(file);
    if (any)
        *any = anyGrid;
    return grids;
}

std::string Fixture(const std::string& name)
{
    return disptest::ReadAll(disptest::EnvFolder("TAMBRIN_SOURCE_DIR") / "fuzz/corpus/fuzz_master_grid" / name);
}

std::vector<std::pair<double, double>> XY(const kvdispedit::MasterGrid& grid)
{
    std::vector<std::pair<double, double>> xy;
    for (const CKvDispPoint& c : grid.corners)
        xy.emplace_back(c.GetX(), c.GetY());
    return xy;
}

typedef std::vector<std::pair<double, double>> Corners;

} // namespace

TEST(EditMasterGrid, LinesEndAtCarriageReturnsAndControlBytesAreDropped)
{
    typedef std::vector<std::pair<std::string, bool>> L;
    EXPECT_EQ(Lines("AB\rCD"), (L{{"AB", false}, {"CD\r", true}})) << "the last line gets its end mark";
    EXPECT_EQ(Lines("A\tB\vC\r"), (L{{"A , B , C", false}, {"", true}}));
    EXPECT_EQ(Lines("one\ntwo\r\n"), (L{{"onetwo", false}, {"", true}})) << "line feeds are dropped";
    EXPECT_EQ(Lines(std::string("x\x01\x7f\xff" "y\r", 6)), (L{{"xy", false}, {"", true}}));
    EXPECT_EQ(Lines("\r\r"), (L{{"", false}, {"", false}, {"", true}}));
}

TEST(EditMasterGrid, LongLinesAreCutButReadToTheirEnd)
{
    const std::string bytes = std::string(kvdispedit::MAX_LINE + 10, 'a') + "\rnext\r";
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first.size(), kvdispedit::MAX_LINE);
    EXPECT_EQ(lines[1].first, "next");
}

TEST(EditMasterGrid, CornerLinesScanAsAWordAndFourNumbers)
{
    struct Case
    {
        const char* line;
        bool scans;
        double x, y;
    } cases[] = {
        {"C1 1 2 3.5 -4", true, 3.5, -4},
        {"  C1   +1e3 2 .5 -.25 trailing", true, 0.5, -0.25},
        {"C1 1 2 3", false, 0, 0},
        {"C1 , 1 2 3 4", false, 0, 0},
        {"1 2 3 4 5", true, 4, 5},
        {"", false, 0, 0},
        {"C1 1 2 3 x4", false, 0, 0},
        {"C1 1 2 --3 4", false, 0, 0},
        {"C1 1 2 3 4\r", true, 3, 4},
    };
    for (const Case& c : cases) {
        CKvDispPoint corner(9.0, 9.0, 0.0, true);
        EXPECT_EQ(kvdispedit::ScanCornerLine(c.line, corner), c.scans) << c.line;
        EXPECT_DOUBLE_EQ(corner.GetX(), c.scans ? c.x : 9.0) << c.line;
        EXPECT_DOUBLE_EQ(corner.GetY(), c.scans ? c.y : 9.0) << c.line;
    }
}

TEST(EditMasterGrid, BlocksGiveNamesAndCornersInAnyCase)
{
    const auto grids = Grids(Fixture("two_grids.txt"));
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0].name, "GRID_A");
    EXPECT_EQ(XY(grids[0]), (Corners{{1000.5, 2000}, {3000, 2000}, {1000.5, 4000}, {3000, 4000}}));
    EXPECT_EQ(grids[1].name, "GRID_B");
    EXPECT_EQ(XY(grids[1]), (Corners{{-5, -6}, {-5, -6}, {7, 8}, {7, 8}}))
        << "a line that does not scan (or holds a tab) repeats the corner before it";
}

TEST(EditMasterGrid, FilesWithoutBlocksOrCutShortGiveWhatTheyHold)
{
    bool any = true;
    EXPECT_TRUE(Grids(Fixture("line_feeds_only.txt"), &any).empty());
    EXPECT_FALSE(any) << "line feeds alone make one long line";

    const auto cut = Grids(Fixture("ends_after_marker.txt"), &any);
    EXPECT_TRUE(any);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].name, "G");
    EXPECT_EQ(XY(cut[0]), (Corners{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));

    EXPECT_TRUE(Grids("NAME\rMASTER GRID 4 CORNER POINTS\r", &any).empty())
        << "a corner marker without a coordinates marker before it is passed over";
    EXPECT_FALSE(any);
}

TEST(EditMasterGrid, GridsBecomeOutlinesAndNamesInTheLandmarkLayer)
{
    EditView view(false);
    const auto path = gltest::GLEnvironment::Install().root / "project.txt";
    disptest::WriteAll(path, Fixture("two_grids.txt"));
    kvui::MessageCapture boxes;
    EXPECT_TRUE(view.editor->AddSpecialPolygon(path.string()));
    EXPECT_EQ(boxes.Count(), 0u);

    auto groups = view.Items(L_LANDMARK, C_CULT_EX_LM_COLORFILL);
    auto names = view.Items(L_LANDMARK, 851);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(names.size(), 2u);
    auto* group = static_cast<CKvDispGroup*>(groups[0].get());
    if (group->GetOrigin().GetX() != 1000.5)
        group = static_cast<CKvDispGroup*>(groups[1].get());
    auto* outline = dynamic_cast<CKvDispPolyLine*>(group->GetGroupItem(1));
    auto* fill = dynamic_cast<CKvDispPolygon*>(group->GetGroupItem(2));
    ASSERT_TRUE(outline && fill);
    Corners ring;
    for (const CKvDispPoint& p : outline->GetVertices())
        ring.emplace_back(p.GetX(), p.GetY());
    EXPECT_EQ(ring, (Corners{{1000.5, 2000}, {3000, 2000}, {3000, 4000}, {1000.5, 4000}, {1000.5, 2000}}))
        << "corners 1, 2, 4, 3 and 1 again";
    EXPECT_TRUE(fill->GetFill());
    EXPECT_EQ(fill->GetVertices().size(), 5u);

    std::vector<std::string> labels;
    for (const auto& item : names)
        labels.push_back(static_cast<CKvDispText*>(item.get())->GetLabel());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"GRID_A", "GRID_B"}));
    for (const auto& item : names) {
        auto* text = static_cast<CKvDispText*>(item.get());
        if (text->GetLabel() != "GRID_A")
            continue;
        std::vector<CKvDispPoint> outlinePoints = outline->GetVertices();
        const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(outlinePoints);
        EXPECT_DOUBLE_EQ(text->GetPoint().GetX(), centre.GetX()) << "the outline's centre";
        EXPECT_DOUBLE_EQ(text->GetPoint().GetY(), centre.GetY());
        EXPECT_GT(text->GetPoint().GetX(), 1000.5);
        EXPECT_LT(text->GetPoint().GetX(), 3000.0);
        EXPECT_FLOAT_EQ(text->GetVertHeight(), 400.0f) << "0.2 inch at 1:2000";
        EXPECT_EQ(text->GetVertJustify(), 'b');
        EXPECT_EQ(text->GetHorzJustify(), 'r');
        EXPECT_EQ(text->GetColor(), 8);
    }
}

TEST(EditMasterGrid, FilesThatAreNoProjectFilesAreReported)
{
    EditView view(false);
    const auto root = gltest::GLEnvironment::Install().root;
    const auto lineFeeds = root / "lf.txt";
    disptest::WriteAll(lineFeeds, Fixture("line_feeds_only.txt"));
    kvui::MessageCapture boxes;
    EXPECT_TRUE(view.editor->AddSpecialPolygon(lineFeeds.string()));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{lineFeeds.string() + " is not a LM project file"});

    boxes.Clear();
    EXPECT_TRUE(view.editor->AddSpecialPolygon((root / "missing.txt").string()));
    EXPECT_EQ(boxes.Count(), 0u) << "a file that cannot be opened is passed over quietly";

    boxes.Clear();
    const auto folder = root / "a_folder";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(view.editor->AddSpecialPolygon(folder.string())) << "reading fails";
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Texts()[0], std::strerror(EISDIR));
    EXPECT_EQ(boxes.Texts()[1], folder.string() + " is not a LM project file");
    EXPECT_EQ(view.map.GetDispLayer(L_LANDMARK), nullptr);
}
