// The CGM export: the map's display lists written as CGM and read back
// element by element with the tests' CGM reader; scale fitting, default
// names and a failed write; a demo-database map read by LibreOffice.
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_cgm.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "MapWindowState_p.h"
#include "cgm_decoder.h"
#include "cgm_libreoffice.h"
#include "KvCgmGenerator.h"

#include "kvdialog.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "mapgfx_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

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

// Writes the map as CGM at `file` and reads its elements back; false,
// with a failure, when either fails.
bool UiCgmWriteAndDecode(const fs::path& file, const GuiCgmSettings& settings,
                         std::vector<cgmtest::Element>& elements)
{
    std::string error;
    if (!grpWriteCgm(file.string(), settings, 0, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    bool ok = false;
    elements = cgmtest::Decode(UiCgmRead(file), &ok);
    EXPECT_TRUE(ok);
    return ok;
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
    // Colour 0 is black ink, at an entry of its own: readers paint the page
    // with entry 0, which is white paper.
    const int ink = CKvCgmGenerator::TABLE_COLOURS - 1;
    EXPECT_EQ(lines[0].colour, ink) << "the border";
    EXPECT_EQ(lines[3].colour, ink) << "colour 7 as 0, in black ink";
    EXPECT_EQ(lines[4].colour, 2 + 128) << "dashed, dark in grey";
    const auto table = std::find_if(elements.begin(), elements.end(),
                                    [](const cgmtest::Element& e) { return e.cls == 5 && e.id == 34; });
    ASSERT_NE(table, elements.end());
    const auto rgb = [&table](int index) {
        return std::vector<int>{table->Byte(1 + 3 * index), table->Byte(2 + 3 * index), table->Byte(3 + 3 * index)};
    };
    EXPECT_EQ(rgb(0), (std::vector<int>{255, 255, 255})) << "the paper";
    EXPECT_EQ(rgb(ink), (std::vector<int>{0, 0, 0})) << "the ink";
    EXPECT_EQ(rgb(5), (std::vector<int>{255, 0, 0})) << "the map's colours";
    EXPECT_EQ(rgb(130), (std::vector<int>{128, 128, 128})) << "the greys";

    const auto bw = UiCgmPolylines(cgmtest::Decode(UiCgmRead(grey)));
    ASSERT_EQ(bw.size(), 5u);
    EXPECT_EQ(bw[1].colour, ink) << "black and white";
    EXPECT_EQ(bw[4].colour, 128);
}

// The lines of a line set (POLYGON SET): each sub-polygon runs out along
// a line and back, closing on its first vertex; the line is its first half.
// Each point is its x and y as raw fixed-point values.
std::vector<std::vector<std::pair<int32_t, int32_t>>> UiCgmSetLines(const cgmtest::Element& set)
{
    std::vector<std::vector<std::pair<int32_t, int32_t>>> lines;
    std::vector<std::pair<int32_t, int32_t>> loop;
    for (std::size_t at = 0; at + 10 <= set.params.size(); at += 10) {
        loop.push_back({set.Raw32(at), set.Raw32(at + 4)});
        const int flag = set.Int16(at + 8);
        EXPECT_TRUE(flag == 1 || flag == 3) << "every edge of a line set is drawn";
        if (flag == 3) {
            EXPECT_EQ(loop.size() % 2, 0u) << "out along the line and back";
            lines.push_back(std::vector(loop.begin(), loop.begin() + static_cast<long>(loop.size() / 2 + 1)));
            for (std::size_t k = 1; k < loop.size() / 2; ++k)
                EXPECT_EQ(loop[loop.size() - k], loop[k]) << "the way back is the way out";
            loop.clear();
        }
    }
    EXPECT_TRUE(loop.empty()) << "the last sub-polygon is closed";
    return lines;
}

// The stroke text is one line set, its lines the drawn runs, the pen's
// moves none; it is edges only (interior style empty, edges visible in the
// text's colour).
TEST_F(UiCgm, StrokeTextDrawsItsStrokesAndNotThePenMoves)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = kUiCgmList;
    r.colour = 4;
    r.code = 22;
    r.x1 = r.y1 = 0;
    r.textHeight = 3000;
    r.textAngle = 0;
    r.horizontal = 'l';
    r.vertical = 'a';
    grpSetRecordText("A");
    grpAddDrawRecord();
    std::vector<cgmtest::Element> elements;
    ASSERT_TRUE(UiCgmWriteAndDecode(folder / "stroke.cgm", settings, elements));
    std::vector<const cgmtest::Element*> polylines, sets;
    int style = -1, visible = -1, edge = -1;
    for (const cgmtest::Element& e : elements) {
        if (e.cls == 4 && e.id == 1)
            polylines.push_back(&e);
        if (e.cls == 4 && e.id == 8)
            sets.push_back(&e);
        if (e.cls == 5 && e.id == 22)
            style = e.Int16(0);
        if (e.cls == 5 && e.id == 30)
            visible = e.Int16(0);
        if (e.cls == 5 && e.id == 29)
            edge = e.Byte(0);
    }
    EXPECT_EQ(polylines.size(), 1u) << "the border";
    ASSERT_EQ(sets.size(), 1u) << "the text's strokes in one element";
    EXPECT_EQ(style, 4) << "empty";
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(edge, 4) << "the text's colour";
    // The two drawn runs of 'A': its outline from the left foot over the
    // top to the right foot, then the crossbar.  The moves before, between
    // and after them are not lines.
    const auto lines = UiCgmSetLines(*sets[0]);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 6u);
    ASSERT_EQ(lines[1].size(), 2u);
    const auto& outline = lines[0];
    const auto& bar = lines[1];
    EXPECT_EQ(outline[0].second, outline[5].second) << "both feet on one line";
    EXPECT_GT(outline[2].second, outline[0].second) << "the top above the feet";
    EXPECT_EQ(bar[0].second, bar[1].second) << "the crossbar is level";
    EXPECT_GT(bar[0].second, outline[0].second);
    EXPECT_EQ(bar[0].first, outline[0].first) << "the bar starts at the left leg, where a move brought the pen";
}

namespace {

void UiCgmText(int list, float x, float y, float height, const char* text)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = list;
    r.colour = 4;
    r.code = 22;
    r.x1 = x;
    r.y1 = y;
    r.textHeight = height;
    r.textAngle = 0;
    r.horizontal = 'c';
    r.vertical = 'o';
    grpSetRecordText(text);
    grpAddDrawRecord();
}

using UiCgmPoint = std::pair<long, long>; // hundredths of an inch on paper

// The ends of the strokes the window draws of a level text written with
// UiCgmText, on paper: the glyph segments from the text's origin, as its
// drawing places them, at 1000 feet an inch on the whole map, with the
// view clipped off.  `scale` shrinks the text about its anchor.
std::set<UiCgmPoint> UiCgmWindowStrokes(float x, float y, float height, const std::string& text, float scale = 1)
{
    std::set<UiCgmPoint> ends;
    const MapExtent world = grpLevelExtent(0);
    float dx = 0, dy = 0;
    grpTextOffsets('c', 'o', static_cast<int>(text.size()), &dx, &dy);
    const float unit = height * scale / 6;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::vector<float>* strokes = grpGlyphSegments(static_cast<unsigned char>(text[i]));
        for (std::size_t k = 0; strokes && k + 1 < strokes->size(); k += 2) {
            const double wx = x + (dx + 6.0 * static_cast<double>(i) + (*strokes)[k]) * unit;
            const double wy = y + (dy + (*strokes)[k + 1]) * unit;
            if (wx >= world.xmin && wx <= world.xmax && wy >= world.ymin && wy <= world.ymax)
                ends.insert({std::lround((wx - world.xmin) / 10), std::lround((wy - world.ymin) / 10)});
        }
    }
    return ends;
}

struct UiCgmPage
{
    std::vector<std::string> texts;                 // TEXT elements
    std::vector<std::pair<double, double>> textAt;  // and their points
    std::set<UiCgmPoint> ends;                      // the lines' points, the border's left out
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9; // of every point written
};

// `inches`: the paper's longer side, the VDC unit.  The picture lies in
// the middle of a wider page: its border, 0.01 inch inside it, places it.
UiCgmPage UiCgmRead(const std::vector<cgmtest::Element>& elements, double inches)
{
    UiCgmPage page;
    bool border = true;
    double left = 0, bottom = 0;
    for (const cgmtest::Element& e : elements)
        if (e.cls == 4 && e.id == 1) {
            left = e.Fixed(0) - 0.01 / inches;
            bottom = e.Fixed(4) - 0.01 / inches;
            break;
        }
    const auto point = [&page](double x, double y) {
        page.xmin = std::min(page.xmin, x), page.xmax = std::max(page.xmax, x);
        page.ymin = std::min(page.ymin, y), page.ymax = std::max(page.ymax, y);
    };
    for (const cgmtest::Element& e : elements) {
        if (e.cls == 4 && e.id == 1) {
            for (std::size_t at = 0; at + 8 <= e.params.size(); at += 8) {
                const double x = (e.Fixed(at) - left) * inches, y = (e.Fixed(at + 4) - bottom) * inches;
                if (!border)
                    page.ends.insert({std::lround(x * 100), std::lround(y * 100)});
                point(x, y);
            }
            border = false;
        }
        // a stroke text's lines (their vertices out and back)
        if (e.cls == 4 && e.id == 8)
            for (std::size_t at = 0; at + 10 <= e.params.size(); at += 10) {
                const double x = (e.Fixed(at) - left) * inches, y = (e.Fixed(at + 4) - bottom) * inches;
                page.ends.insert({std::lround(x * 100), std::lround(y * 100)});
                point(x, y);
            }
        if (e.cls == 4 && e.id == 4) {
            page.texts.push_back(e.params.substr(11, static_cast<std::size_t>(e.Byte(10))));
            page.textAt.push_back({(e.Fixed(0) - left) * inches, (e.Fixed(4) - bottom) * inches});
            point(page.textAt.back().first, page.textAt.back().second);
        }
    }
    return page;
}

} // namespace

// The texts are what the window draws, inside the view: in the stroke
// font the window's own strokes (also of a text the view's edge cuts, cut
// there); in the True Type font a text inside the view as text, centred
// where the window draws it, one the edge cuts as the strokes the view
// keeps of it.  A text outside the view is not written.
TEST_F(UiCgm, TextsAreTheWindowsInsideItsFrame)
{
    const MapExtent world = grpLevelExtent(0);
    if (world.xmax - world.xmin != 100000 || world.ymax - world.ymin != 75000)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    const float height = 3000; // 3 inches on paper, 500 feet a glyph unit
    UiCgmText(kUiCgmList, 0, 0, height, "INSIDE");
    UiCgmText(kUiCgmList, world.xmax - 2000, 20000, height, "EDGE"); // the edge cuts its G
    UiCgmText(kUiCgmList, world.xmax + 20000, 0, height, "AWAY");
    UiCgmText(kUiCgmList, 0, world.ymin - 20000, height, "BELOW");
    const std::set<UiCgmPoint> inside = UiCgmWindowStrokes(0, 0, height, "INSIDE"),
                               edge = UiCgmWindowStrokes(world.xmax - 2000, 20000, height, "EDGE");
    for (const bool stroke : {true, false}) {
        grpSetCgmSwitches(true, stroke);
        std::vector<cgmtest::Element> elements;
        ASSERT_TRUE(UiCgmWriteAndDecode(folder / (stroke ? "stroke.cgm" : "truetype.cgm"), settings, elements));
        const UiCgmPage page = UiCgmRead(elements, 100);
        // within the fixed point's step of the paper's edges
        EXPECT_GE(page.xmin, -2e-3);
        EXPECT_LE(page.xmax, 100 + 2e-3);
        EXPECT_GE(page.ymin, -2e-3);
        EXPECT_LE(page.ymax, 75 + 2e-3);
        std::set<UiCgmPoint> expected = edge;
        if (stroke) {
            EXPECT_TRUE(page.texts.empty());
            expected.insert(inside.begin(), inside.end());
        } else {
            ASSERT_EQ(page.texts, std::vector<std::string>{"INSIDE"});
            // Written at its cap line: the middle of the window's ink (which
            // starts a unit into the cell) and the top of its capitals, 8
            // units above the origin 5 below the anchor.
            EXPECT_NEAR(page.textAt[0].first, (0 + 500 - world.xmin) / 1000, 2e-3);
            EXPECT_NEAR(page.textAt[0].second, (0 + 1500 - world.ymin) / 1000, 2e-3);
        }
        // The cut text: its strokes up to the edge, and the points where
        // the edge cuts them, which the window's ends do not hold.
        std::set<UiCgmPoint> cut;
        for (const UiCgmPoint& p : page.ends)
            if (p.first == 10000 && !expected.count(p))
                cut.insert(p);
        EXPECT_FALSE(cut.empty()) << "EDGE is not cut at the view's edge";
        std::set<UiCgmPoint> written = page.ends;
        for (const UiCgmPoint& p : cut)
            written.erase(p);
        EXPECT_EQ(written, expected) << (stroke ? "stroke" : "True Type");
    }
}

// The report map writes the region's texts (lists 1 and 1017) at half
// their height, about the anchor the window draws them at.
TEST_F(UiCgm, ReportMapRegionTextsAreHalvedAboutTheirAnchor)
{
    const MapExtent world = grpLevelExtent(0);
    if (world.xmax - world.xmin != 100000 || world.ymax - world.ymin != 75000)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    MapWindowState& state = grpState();
    const int kind = state.entryKind;
    state.entryKind = kMapEntryLeaseBlk;
    grpClearDisplayList(1);
    grpSetListOn(kUiCgmList, 0);
    grpSetListOn(1, 1);
    UiCgmText(1, 6000, 3000, 6000, "EI");
    std::vector<cgmtest::Element> elements;
    grpSetCgmSwitches(true, true);
    const bool written = UiCgmWriteAndDecode(folder / "report.cgm", settings, elements);
    state.entryKind = kind;
    grpClearDisplayList(1);
    grpSetListOn(1, 0);
    ASSERT_TRUE(written);
    EXPECT_EQ(UiCgmRead(elements, 100).ends, UiCgmWindowStrokes(6000, 3000, 6000, "EI", 0.5f));
}

// A map large enough to be written on several threads: every thread count
// gives the bytes of the calling thread alone, with stroke and TrueType
// texts.
TEST_F(UiCgm, ThreadsWriteTheBytesOfOne)
{
    GrpDrawRecord& r = grpDrawRecord();
    for (int i = 0; i < 6000; ++i) {
        const float x = static_cast<float>(i % 100) * 1000.0f + 100.0f, y = static_cast<float>(i / 100) * 1200.0f;
        // Runs of equal colours and widths, so that parts start both with
        // and without a change.
        const int colour = (i / 7) % 4;
        switch (i % 5) {
        case 0: UiCgmLine({{x, y}, {x + 800, y + 300}, {x + 200, y + 900}}, colour, (i / 3) % 2 == 1); break;
        case 1:
            r.list = kUiCgmList;
            r.colour = static_cast<short>(colour);
            r.lineWidth = static_cast<unsigned char>(1 + (i / 11) % 3);
            r.fillMode = static_cast<unsigned char>((i / 13) % 2);
            for (int k = 0; k < 4; ++k) {
                r.code = k == 0 ? 7 : 8;
                r.x1 = x + (k == 1 || k == 2 ? 600.0f : 0.0f);
                r.y1 = y + (k >= 2 ? 600.0f : 0.0f);
                grpAddDrawRecord();
            }
            r.code = 20;
            grpAddDrawRecord();
            break;
        case 2:
            r.list = kUiCgmList;
            r.colour = static_cast<short>(colour);
            r.code = 2;
            r.x1 = x;
            r.y1 = y;
            r.size = 300;
            grpAddDrawRecord();
            break;
        default:
            r.list = kUiCgmList;
            r.colour = static_cast<short>(colour);
            r.code = 22;
            r.x1 = x;
            r.y1 = y;
            r.textHeight = (i / 17) % 2 == 0 ? 400.0f : 600.0f;
            r.textAngle = (i / 23) % 3 == 0 ? 0.0f : 30.0f;
            r.horizontal = 'l';
            r.vertical = 'a';
            grpSetRecordText(i % 2 == 0 ? "EI 50" : "SS 204 A-1");
            grpAddDrawRecord();
            break;
        }
    }
    const auto written = [&](int threads, bool stroke) {
        grpSetCgmThreads(threads);
        grpSetCgmSwitches(true, stroke);
        const fs::path file = folder / ("map" + std::to_string(threads) + ".cgm");
        std::vector<cgmtest::Element> elements;
        if (!UiCgmWriteAndDecode(file, settings, elements) || elements.size() < 2)
            return std::string();
        // From the second element: the first holds the time of writing.
        return UiCgmRead(file).substr(elements[1].offset);
    };
    for (const bool stroke : {true, false}) {
        const std::string one = written(1, stroke);
        ASSERT_GT(one.size(), 100000u);
        for (const int threads : {2, 3, 4, 7}) {
            const std::string got = written(threads, stroke);
            ASSERT_EQ(got.size(), one.size()) << threads << " threads, stroke " << stroke;
            EXPECT_TRUE(got == one) << threads << " threads, stroke " << stroke;
        }
    }
    grpSetCgmThreads(0);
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
    // North up (Landscape) at the first scale at which the map's width,
    // across the paper, is less than the paper width: 100 inches at 1000,
    // 25 at 4000; a map as wide as the paper does not fit.  Where none of
    // the five scales fits, the first whole thousand feet at which it does
    // (34000 on 3 inches: 2.94 inches); a map turned before is north up
    // again; without a paper width 16000 stays.
    struct Case
    {
        int paper;
        int before;
        int scale;
        int portrait;
    };
    for (const Case& c : {Case{36, 1, 4000, 0}, Case{60, 1, 2000, 0}, Case{40, 0, 4000, 0}, Case{25, 0, 8000, 0},
                          Case{3, 0, 34000, 0}, Case{3, 1, 34000, 0}, Case{1, 1, 101000, 0}, Case{0, 1, 16000, 0}}) {
        settings.value[1] = c.paper;
        settings.value[7] = c.before;
        grpFitCgmScale(settings, 0);
        EXPECT_EQ(settings.value[0], c.scale) << c.paper;
        EXPECT_EQ(settings.value[7], c.portrait) << c.paper;
        if (c.paper > 0) {
            EXPECT_TRUE(grpCgmFitsPaper(settings, 0)) << c.paper << ": the fitted map is narrower than the paper";
        }
    }
}

// The dialog opens on the scale that fits the paper, as the fit gives it:
// filling the scale box is no choice of the user's.  The map's width it
// shows is less than the paper width.  A paper none of the five scales
// fits opens on the scale that does, which the box then offers too.
TEST_F(UiCgm, TheDialogOpensOnTheScaleThatFits)
{
    const CgmPaper at1000 = grpCgmExtent(settings, 0);
    if (std::abs(at1000.width - 100) > 1e-3 || std::abs(at1000.height - 75) > 1e-3)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    const GuiCgmSettings kept = GuiRecords().cgm;
    struct Case
    {
        int paper;
        const char *scale, *width, *height;
        std::vector<std::string> offered;
    };
    // 100 x 75 inches at 1000 feet an inch: 25 x 18.75 at 4000; 2.94 x
    // 2.21 at 34000.  Landscape both.
    const std::vector<std::string> five = {"1000", "2000", "4000", "8000", "16000"};
    std::vector<std::string> six = five;
    six.push_back("34000");
    for (const Case& c : {Case{36, "4000", "25.0", "18.8", five}, Case{3, "34000", "2.9", "2.2", six}}) {
        settings.value[1] = c.paper;
        settings.value[2] = 0;
        GuiRecords().cgm = settings;
        std::string scale, width, height;
        std::vector<std::string> offered;
        bool portrait = true, fits = false;
        kvui::ModalScript<kvui::KvDialog> script(nullptr, [&](kvui::KvDialog& d) {
            auto* box = d.Item<QComboBox>(cgm::Scale);
            scale = box->currentText().toStdString();
            for (int i = 0; i < box->count(); ++i)
                offered.push_back(box->itemText(i).toStdString());
            portrait = d.Item<QAbstractButton>(cgm::Portrait)->isChecked();
            width = d.GetDlgItemText(cgm::Width);
            height = d.GetDlgItemText(cgm::Height);
            GuiCgmSettings shown = settings;
            shown.value[0] = std::atoi(scale.c_str());
            shown.value[7] = portrait ? 1 : 0;
            fits = grpCgmFitsPaper(shown, 0);
            static_cast<QDialog&>(d).reject();
        });
        grpShowCgmDialog(nullptr);
        ASSERT_EQ(script.Runs(), 1);
        EXPECT_EQ(scale, c.scale) << c.paper;
        EXPECT_FALSE(portrait) << c.paper;
        EXPECT_EQ(width, c.width) << c.paper;
        EXPECT_EQ(height, c.height) << c.paper;
        EXPECT_LT(std::atof(width.c_str()), c.paper) << "the width shown is within the paper";
        EXPECT_EQ(offered, c.offered) << c.paper;
        EXPECT_TRUE(fits) << c.paper << ": Save would ask whether the map fits";
    }
    GuiRecords().cgm = kept;
}

// Save's question: the side across the paper is the map's width as the
// dialog shows it, its width north up (landscape) and its height turned
// (portrait).
TEST_F(UiCgm, TheFitQuestionTakesTheSideAcrossThePaper)
{
    const CgmPaper at1000 = grpCgmExtent(settings, 0);
    if (std::abs(at1000.width - 100) > 1e-3 || std::abs(at1000.height - 75) > 1e-3)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    struct Case
    {
        int paper, portrait;
        bool fits;
    };
    // 100 x 75 inches at 1000
    for (const Case& c : {Case{80, 1, true}, Case{80, 0, false}, Case{75, 1, false}, Case{101, 0, true},
                          Case{100, 0, false}}) {
        settings.value[0] = 1000;
        settings.value[1] = c.paper;
        settings.value[7] = c.portrait;
        EXPECT_EQ(grpCgmFitsPaper(settings, 0), c.fits) << c.paper << (c.portrait ? " portrait" : " landscape");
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

namespace {

// The block map of a picked block of the demo database (3 x 3 blocks, the
// lease blocks only), written as CGM with the TrueType font: its texts
// are not turned.
class UiCgmDemo : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        m_layers = GuiRecords().layers;
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        folder = fs::temp_directory_path() / ("mapgfx_uicgmdemo_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        grpReleaseLoadedData();
        grpSetMapStage(kMapStageRegion);
        GuiRecords().layers = m_layers;
        grpApplyLayerSwitches();
        grpSetCgmSwitches(true, true);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    GuiLayerSettings m_layers{};
    kvui::MessageCapture m_boxes;
};

// The lines (LibreOffice's line and polyline shapes) by stroke colour, and
// the texts with their colour, of LibreOffice's SVG.
struct UiCgmSvg
{
    std::map<std::string, int> lines; // "rgb(r,g,b)" -> shapes
    std::map<std::string, std::string> texts; // text -> fill
};

UiCgmSvg UiCgmReadSvg(const std::string& svg)
{
    UiCgmSvg out;
    const QString text = QString::fromStdString(svg);
    static const QRegularExpression line(
        "<g class=\"com\\.sun\\.star\\.drawing\\.(?:Poly)?LineShape\">.*?<path [^>]*stroke=\"(rgb\\([0-9,]+\\))\"",
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = line.globalMatch(text); it.hasNext();)
        ++out.lines[it.next().captured(1).toStdString()];
    // The slide's own placeholders ("<footer>") have a class; the drawing's
    // texts do not.
    static const QRegularExpression span("<tspan fill=\"(rgb\\([0-9,]+\\))\" stroke=\"none\"[^>]*>([^<]+)</tspan>");
    for (auto it = span.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.texts[m.captured(2).trimmed().toStdString()] = m.captured(1).toStdString();
    }
    return out;
}

TEST_P(UiCgmDemo, LibreOfficeReadsTheBlockMap)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    const auto rows = mapdemo::Query("select i.areacode, to_char(i.lbnum) from TAMBRIN.GULF_MEXICO_LBI i "
                                     "where i.areacode = '17709' and i.lbext is null order by i.lbnum");
    ASSERT_FALSE(rows.empty());
    GuiSetDefaultSettings(); // a 3 x 3 map
    layertest::OnlyLeaseBlocksOn();
    const std::int16_t red = 5; // the lease-block colour
    std::memcpy(GuiRecords().layers.bytes + 100, &red, sizeof red);
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    grpAppendPick(rows[0][0].c_str(), rows[0][1].c_str());
    std::snprintf(picked.blockNumber[0], sizeof picked.blockNumber[0], "%s", rows[0][1].c_str());
    grpSendCommand(40008);
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    grpSetMapStage(kMapModeReport);
    ASSERT_EQ(grpLoadMap(0, 0), 1);
    ASSERT_GT(grpBlockList()->count, 0);

    // In colour, TrueType texts, landscape (portrait turns the texts).
    GuiCgmSettings settings{};
    grpInitCgmSettings(settings);
    grpSetCgmSwitches(false, false);
    grpFitCgmScale(settings, 0);
    settings.value[7] = 0;
    const fs::path file = folder / "blocks.cgm";
    std::vector<cgmtest::Element> elements;
    ASSERT_TRUE(UiCgmWriteAndDecode(file, settings, elements));
    int outlines = 0, others = 0;
    for (const UiCgmLineSeen& l : UiCgmPolylines(elements))
        (l.colour == red ? outlines : others) += 1;
    // TEXT: the point, the final flag, then the string.
    std::vector<std::string> texts;
    for (const cgmtest::Element& e : elements)
        if (e.cls == 4 && e.id == 4 && e.params.size() > 11)
            texts.push_back(e.params.substr(11, static_cast<size_t>(e.Byte(10))));
    EXPECT_GE(outlines, 9) << "the nine blocks' outlines, some cut by the view";
    EXPECT_EQ(others, 1) << "the border";
    ASSERT_FALSE(texts.empty());

    std::string error;
    const fs::path svg = cgmtest::LibreOfficeConvert(file, folder, "svg", error);
    ASSERT_FALSE(svg.empty()) << error;
    const UiCgmSvg drawn = UiCgmReadSvg(UiCgmRead(svg));
    EXPECT_EQ(drawn.lines, (std::map<std::string, int>{{"rgb(0,0,0)", 1}, {"rgb(255,0,0)", outlines}}));
    // The labels are white (7) on the map, written black.
    std::map<std::string, std::string> expected;
    for (const std::string& t : texts)
        expected[t] = "rgb(0,0,0)";
    EXPECT_EQ(drawn.texts, expected);
    // The texts are block numbers of the area.
    for (const std::string& t : texts) {
        bool known = false;
        for (const auto& row : rows)
            known = known || row[1] == t;
        EXPECT_TRUE(known) << t;
    }
    for (const std::string& t : m_boxes.Texts())
        ADD_FAILURE() << t;
}

INSTANTIATE_TEST_SUITE_P(Demo, UiCgmDemo, ::testing::Values(mapdemo::Backend::File),
                         [](const auto& info) { return mapdemo::BackendName(info.param); });

} // namespace
