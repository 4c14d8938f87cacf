// The multi-post lease map on a display: three posts of lease queries on
// the demo database, their legend, posts up to the limit, the eleventh
// refused, a new map after the window closed, and the lease map after the
// posts.
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_multipost.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "MapWindow_p.h"
#include "mapwin_support.h"

#include "KvDispGLWidget.h"
#include "KvMisc.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <set>

using mapdemo::Backend;
using namespace mapgfx;

namespace {

// Runs `script` from the window's loop once the map is shown and no post
// is running.
void UiPostWhenIdle(std::function<void()> script)
{
    WinWhenPosted(std::move(script));
}

int UiPostTexts(int list)
{
    int n = 0;
    for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
        n += p->type == kPrimText;
    return n;
}

// The box of the first lease filled by the posts; false when none is.
bool UiPostFirstFill(float& x0, float& x1, float& y0, float& y1)
{
    const GrpPrimitive* fill = grpDisplayList(51)->head;
    while (fill && !(fill->type == kPrimPolygon && fill->fillMode == 1))
        fill = fill->next;
    if (!fill)
        return false;
    const GrpPolyGeom* g = grpPolyOf(fill);
    x0 = x1 = g->points[0], y0 = y1 = g->points[1];
    for (int i = 1; i < g->count; ++i) {
        x0 = std::min(x0, g->points[2 * i]), x1 = std::max(x1, g->points[2 * i]);
        y0 = std::min(y0, g->points[2 * i + 1]), y1 = std::max(y1, g->points[2 * i + 1]);
    }
    return true;
}

// Zooms to a tenth of the world's width around (cx, cy), where the
// lease-block layer is drawn.
void UiPostZoomTo(float cx, float cy)
{
    MapWindowState& s = grpState();
    s.levels[1] = {cx - 5000.0f, cy - 3750.0f, cx + 5000.0f, cy + 3750.0f};
    s.level = 1;
    grpSetView();
    grpWindowHooks().zoomExtras();
}

const char* const kUiPostQuery =
    "select l.areacode, l.lbnum, l.lbext, l.lenum, l.sdate, 'x', l.refnum, l.opn, ' ', c.areaname, l.stat, "
    "nvl(l.leflag, 0), l.plotflg, ' ' from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c "
    "where l.areacode = c.stcode and l.leflag < 4 and l.lenum in (";

class UiMultiPostGL : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        // Leases drawn from their block outlines, one per block.
        const mapdemo::Rows rows = mapdemo::Query(
            "select min(l.lenum) from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_LBI i "
            "where l.areacode = i.areacode and l.lbnum = i.lbnum and l.leflag < 4 and l.lbext is null "
            "and i.lbext is null group by l.areacode, l.lbnum order by 1");
        for (std::size_t i = 0; i < rows.size() && i < 6; ++i)
            leases.push_back(rows[i][0]);
    }
    void Post(const std::vector<std::string>& numbers, int colour, const char* title)
    {
        std::string sql = kUiPostQuery;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            sql += (i ? ",'" : "'") + numbers[i] + "'";
        sql += ") order by 1, 2, 3";
        DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN",
                            sql.c_str(), colour, 6, title, &numbers, false);
    }
    std::vector<std::string> leases;
    kvui::MessageCapture boxes;
};

} // namespace

TEST_P(UiMultiPostGL, PostsLegendAndTheLimit)
{
    ASSERT_GE(leases.size(), 6u);
    int afterThree = -1, legendTexts = -1, afterTen = -1, legendTextsTen = -1, frames = -1;
    std::vector<int> counts;
    bool limitShown = false;
    UiPostWhenIdle([&] {
        // The first post ran at the window's start.
        Post({leases[2], leases[3]}, 2, "Second post");
        Post({leases[4], leases[5], leases[0]}, 3, "A title of thirty characters!!");
        afterThree = grpPostCount();
        for (int i = 0; i < grpPostRegistry().Size(); ++i)
            counts.push_back(grpPostRegistry().Get(i)->count);
        legendTexts = UiPostTexts(1020);
        for (int i = 3; i < 10; ++i)
            Post({leases[i % 6]}, i % 7, "More");
        afterTen = grpPostCount();
        legendTextsTen = UiPostTexts(1020);
        frames = 0;
        for (const GrpPrimitive* p = grpDisplayList(1019)->head; p; p = p->next)
            ++frames;
        boxes.Clear();
        Post({leases[0]}, 1, "Eleventh");
        for (const std::string& t : boxes.Texts())
            limitShown = limitShown || t == "Post Limit Exceeded.\nPlease close current map to continue posting.";
        grpMainWindow()->close();
    });
    Post({leases[0], leases[1]}, 5, "First post");
    EXPECT_EQ(afterThree, 3);
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(legendTexts, 4) << "the title and three entries";
    EXPECT_EQ(afterTen, 10);
    EXPECT_EQ(legendTextsTen, 11) << "the title and every post";
    EXPECT_EQ(frames, 0) << "no frame blanks the map under the legend";
    EXPECT_TRUE(limitShown);
    EXPECT_EQ(grpPostCount(), 0) << "closing the window ends the map";
    EXPECT_EQ(grpPostRegistry().Size(), 0);
}

// The posts log off at their end: a lease map after them logs on again for
// its load and shows its blocks as the one before them did.
TEST_P(UiMultiPostGL, ALeaseMapAfterThePostsLoadsItsBlocks)
{
    ASSERT_GE(leases.size(), 2u);
    using Export = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);
    const auto run = reinterpret_cast<Export>(dlsym(RTLD_DEFAULT, "mapgfx"));
    ASSERT_NE(run, nullptr);
    // The block map of Eugene Island 50: whether it became a data map, and
    // its blocks.
    const auto leaseMap = [run] {
        bool data = false;
        int blocks = -1;
        WinWhenShown([&data, &blocks] {
            layertest::OnlyLeaseBlocksOn();
            grpPickedBlocks().count = 0;
            grpAppendPick("17709", "50");
            grpSendCommand(40008);
            grpFinishSelection();
            data = grpIsDataMap();
            blocks = grpBlockList()->count;
        });
        run("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", kMapModeQuick, "20260101", "TAMBRIN");
        return std::make_pair(data, blocks);
    };
    const auto before = leaseMap();
    ASSERT_TRUE(before.first);
    ASSERT_GT(before.second, 0);
    UiPostWhenIdle([] { grpMainWindow()->close(); });
    Post({leases[0], leases[1]}, 5, "A post");
    EXPECT_EQ(grpPostCount(), 0);
    EXPECT_EQ(leaseMap(), before);
}

// Runs `action` from inside a running post (its Cancel poll pumps events).
void UiPostDuringPost(std::function<void()> action)
{
    QTimer::singleShot(1, [action] {
        if (!grpPostRunning()) {
            UiPostDuringPost(action);
            return;
        }
        action();
    });
}

// A call while a post runs (or asks its question) is refused: run after
// it, it was a repeat of the post the user had just made.
TEST_P(UiMultiPostGL, ACallDuringAPostIsRefused)
{
    ASSERT_GE(leases.size(), 3u);
    int countInside = -1, countAfter = -1;
    UiPostDuringPost([&] {
        Post({leases[2]}, 2, "Refused");
        countInside = grpPostCount();
    });
    UiPostWhenIdle([&] {
        countAfter = grpPostCount();
        grpMainWindow()->close();
    });
    Post({leases[0], leases[1]}, 5, "First post");
    EXPECT_EQ(countInside, 0);
    EXPECT_EQ(countAfter, 1);
}

// Runs `action` once no post is running any more.
void UiPostAfterPosts(std::function<void()> action)
{
    QTimer::singleShot(20, [action] {
        if (grpPostRunning()) {
            UiPostAfterPosts(action);
            return;
        }
        action();
    });
}

TEST_P(UiMultiPostGL, ACancelledPostLeavesNothingBehind)
{
    ASSERT_GE(leases.size(), 2u);
    bool pressed = false;
    int count = -1, polygons = -1;
    bool keys = true;
    UiPostDuringPost([&] {
        if (QWidget* status = grpStatusDialog())
            if (auto* cancel = status->findChild<QPushButton*>()) {
                cancel->click();
                pressed = true;
            }
        UiPostAfterPosts([&] {
            count = grpPostCount();
            polygons = 0;
            for (int list : {51, kPostOutlineList})
                for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
                    ++polygons;
            keys = grpPostRegistry().Contains(leases[0]) || grpPostRegistry().Contains(leases[1]);
            grpMainWindow()->close();
        });
    });
    Post({leases[0], leases[1]}, 5, "Cancelled");
    ASSERT_TRUE(pressed) << "no status dialog with a Cancel button";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(polygons, 0) << "the cancelled post's outlines are gone";
    EXPECT_FALSE(keys) << "its lease numbers are not kept as drawn";
}

// Two posts in two colours: each lease is filled and outlined in its post's
// colour (its block's outline or its own), none in the colour of the record
// after it, as the legend's swatch of the post is.  Zoomed in, the lease-block layer holds the blocks of
// the view's box.
TEST_P(UiMultiPostGL, PostColoursAndTheZoomedBlockLayer)
{
    ASSERT_GE(leases.size(), 4u);
    std::set<int> fills, outlines, swatchOutlines;
    int blocks = -1;
    double box[4] = {0, 0, 0, 0};
    // Irregular leases (kind 2) for the second post.
    const mapdemo::Rows irregular = mapdemo::Query(
        "select min(l.lenum) from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_LEL p where l.refnum = p.refnum "
        "and l.leflag >= 4 group by l.areacode, l.lbnum order by 1");
    ASSERT_GE(irregular.size(), 2u);
    UiPostWhenIdle([&] {
        std::string sql = std::string(kUiPostQuery).replace(std::string(kUiPostQuery).find("l.leflag < 4"), 12,
                                                            "l.leflag >= 4");
        const std::vector<std::string> numbers = {irregular[0][0], irregular[1][0]};
        sql += "'" + numbers[0] + "','" + numbers[1] + "') order by 1, 2, 3";
        DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN",
                            sql.c_str(), 2, 6, "Second post", &numbers, false);
        // the fills are polygons, the outlines lines
        const auto collect = [](int list, std::set<int>* filled, std::set<int>& lined) {
            for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
                if (p->type == kPrimPolygon && filled)
                    filled->insert(p->colour);
                else if (p->type == kPrimPolyline)
                    lined.insert(p->colour);
        };
        collect(51, &fills, outlines);
        collect(kPostOutlineList, nullptr, outlines);
        collect(1020, nullptr, swatchOutlines);
        // Zoom to a tenth of the world's width around the first lease.
        const GrpPrimitive* first = grpDisplayList(51)->head;
        ASSERT_NE(first, nullptr);
        const GrpPolyGeom* g = grpPolyOf(first);
        ASSERT_GT(g->count, 0);
        const float cx = g->points[0], cy = g->points[1];
        UiPostZoomTo(cx, cy);
        grpGetMapExtent(&box[0], &box[1], &box[2], &box[3]);
        std::set<int> ids;
        for (const GrpPrimitive* p = grpDisplayList(110)->head; p; p = p->next)
            ids.insert(p->pickId);
        blocks = static_cast<int>(ids.size());
        grpMainWindow()->close();
    });
    Post({leases[0], leases[1]}, 5, "First post");
    EXPECT_EQ(fills, (std::set<int>{2, 5}));
    EXPECT_EQ(outlines, (std::set<int>{2, 5})) << "an outline in another colour than its post's";
    EXPECT_EQ(swatchOutlines, outlines) << "the legend's swatches are outlined otherwise than the leases";
    char sql[400];
    std::snprintf(sql, sizeof sql,
                  "select count(distinct refnum) from TAMBRIN.GULF_MEXICO_LBV where lat <= %.10f and lat >= %.10f "
                  "and lon <= %.10f and lon >= %.10f",
                  box[2], box[0], box[3], box[1]);
    const mapdemo::Rows rows = mapdemo::Query(sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(std::stoi(rows[0][0]), 0) << sql << " blocks " << blocks;
    EXPECT_EQ(blocks, std::stoi(rows[0][0])) << sql;
}

// What the window shows of a post: its leases filled in the post's colour
// and its entry in the legend, read from the pixels of the map.
TEST_P(UiMultiPostGL, ThePostsShowFilledInTheirColourWithTheLegend)
{
    ASSERT_GE(leases.size(), 2u);
    int filled = 0, samples = 0;
    QRgb swatch = 0, outside = 0, inside = 0;
    UiPostWhenIdle([&] {
        // Zoomed to a tenth of the world's width around the first lease.
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        ASSERT_TRUE(UiPostFirstFill(x0, x1, y0, y1));
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        UiPostZoomTo(cx, cy);
        const QImage image = grpGLWidget()->grabFramebuffer();
        const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
        const auto at = [&](double x, double y) {
            const QPoint p = WinPixel(x, y);
            return image.pixel(static_cast<int>(p.x() * ratio), static_cast<int>(p.y() * ratio));
        };
        // Inside the lease near its corners (its texts are in the middle),
        // red over the black sea (at half intensity for an inactive lease).
        for (double fx : {0.12, 0.88})
            for (double fy : {0.12, 0.88}) {
                const QRgb c = at(x0 + fx * (x1 - x0), y0 + fy * (y1 - y0));
                inside = c;
                ++samples;
                filled += qRed(c) > 60 && qRed(c) > 3 * qGreen(c) && qRed(c) > 3 * qBlue(c);
            }
        outside = at(x0 - 0.5 * (x1 - x0), y0 - 0.5 * (y1 - y0));
        for (const GrpPrimitive* p = grpDisplayList(1020)->head; p; p = p->next)
            if (p->type == kPrimPolygon && p->fillMode == 1 && p->colour == 5) {
                const GrpPolyGeom* sq = grpPolyOf(p);
                swatch = at((sq->points[0] + sq->points[4]) / 2, (sq->points[1] + sq->points[5]) / 2);
                break;
            }
        grpMainWindow()->close();
    });
    Post({leases[0], leases[1]}, 5, "Red post");
    EXPECT_GE(filled, samples - 1) << filled << " of " << samples << " points inside the lease are red";
    EXPECT_LT(qRed(outside), 30) << "the fill stays inside its lease";
    // the legend's swatch in the colour the lease is drawn in (both posted
    // leases are of one intensity)
    EXPECT_GT(qRed(swatch), 60) << "the legend's swatch of the post";
    EXPECT_NEAR(qRed(swatch), qRed(inside), 6);
    EXPECT_LT(qGreen(swatch), 30);
}

// Zoomed in, where the lease-block layer draws its block lines, a lease's
// outline shows in its post's colour over them: along each side of the
// lease (its block's outline, on which the block lines lie) the pixels are
// the outline's red, none white as the block lines are.
TEST_P(UiMultiPostGL, ZoomedInTheOutlinesShowOverTheBlockLines)
{
    ASSERT_GE(leases.size(), 1u);
    int blockLines = 0, sides = 0, red = 0, white = 0;
    UiPostWhenIdle([&] {
        const GrpPrimitive* outline = nullptr; // the post's outline, in whichever list
        for (int list : {51, kPostOutlineList})
            for (const GrpPrimitive* p = grpDisplayList(list)->head; p && !outline; p = p->next)
                if (p->type == kPrimPolyline)
                    outline = p;
        ASSERT_NE(outline, nullptr);
        const GrpPolyGeom* g = grpPolyOf(outline);
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        ASSERT_TRUE(UiPostFirstFill(x0, x1, y0, y1));
        UiPostZoomTo((x0 + x1) / 2, (y0 + y1) / 2);
        for (const GrpPrimitive* p = grpDisplayList(110)->head; p; p = p->next)
            blockLines += p->type == kPrimPolyline;
        grpRefresh();
        const QImage image = grpGLWidget()->grabFramebuffer();
        const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
        // the middle of each side, and the pixels around it
        for (int i = 0; i + 1 < g->count; ++i) {
            const QPoint at = WinPixel((g->points[2 * i] + g->points[2 * i + 2]) / 2,
                                       (g->points[2 * i + 1] + g->points[2 * i + 3]) / 2);
            ++sides;
            bool seenRed = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int px = static_cast<int>(at.x() * ratio) + dx, py = static_cast<int>(at.y() * ratio) + dy;
                    if (!image.rect().contains(px, py))
                        continue;
                    const QRgb c = image.pixel(px, py);
                    // red, at half intensity for an inactive lease (its
                    // fill is darker still)
                    seenRed = seenRed || (qRed(c) > 110 && qGreen(c) < 40 && qBlue(c) < 40);
                    white += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
                }
            red += seenRed;
        }
        grpMainWindow()->close();
    });
    Post({leases[0]}, 5, "Red post");
    EXPECT_GT(blockLines, 0) << "the lease-block layer is drawn at this zoom";
    EXPECT_GE(sides, 4);
    EXPECT_EQ(red, sides) << red << " of " << sides << " sides show red";
    EXPECT_EQ(white, 0) << "white block-line pixels on the outline";
}

// Zoomed in, the map under the legend's band is drawn over in the
// background colour, and the box dragged lies between the band and the
// view's foot: the legend covers no block, and the blocks asked for show.
TEST_P(UiMultiPostGL, ZoomedInTheLegendStandsInAMarginOfItsOwn)
{
    ASSERT_GE(leases.size(), 1u);
    int bright = 0, brightBelow = 0, bands = 0;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    MapExtent view{};
    UiPostWhenIdle([&] {
        ASSERT_TRUE(UiPostFirstFill(x0, x1, y0, y1));
        // Zoom In, dragged as two clicks from a block's width beyond the
        // lease's corners: the lease blocks are drawn then.
        const QPoint a = WinPixel(x0 - (x1 - x0), y1 + (y1 - y0)), b = WinPixel(x1 + (x1 - x0), y0 - (y1 - y0));
        grpSendCommand(40003);
        WinClick(a);
        WinClick(b);
        view = grpCurrentExtent();
        for (const GrpPrimitive* p = grpDisplayList(1019)->head; p; p = p->next)
            bands += p->type == kPrimPolygon && p->fillMode == 2;
        const QImage image = grpGLWidget()->grabFramebuffer();
        // The top band right of the title, and the same width just below it.
        const int w = image.width(), h = image.height();
        for (int y = 0; y < static_cast<int>(0.12 * h); ++y)
            for (int x = static_cast<int>(0.65 * w); x < w; ++x)
                bright += qGray(image.pixel(x, y)) > 60;
        for (int y = static_cast<int>(0.13 * h); y < static_cast<int>(0.25 * h); ++y)
            for (int x = static_cast<int>(0.65 * w); x < w; ++x)
                brightBelow += qGray(image.pixel(x, y)) > 60;
        grpMainWindow()->close();
    });
    Post({leases[0]}, 5, "Red post");
    EXPECT_EQ(bands, 1) << "one band above the map for a single post";
    EXPECT_GT(brightBelow, 0) << "the blocks reach the band's edge";
    EXPECT_EQ(bright, 0) << "the map shows through the legend's band";
    const double height = view.ymax - view.ymin;
    EXPECT_LE(y1, view.ymax - 0.125 * height) << "the lease lies under the legend's band";
    EXPECT_GE(y0, view.ymin);
    EXPECT_GE(x0, view.xmin);
    EXPECT_LE(x1, view.xmax);
}

// A post of an active and an inactive lease: its swatch is the fill of
// each, side by side, in the intensities the leases are drawn in.
TEST_P(UiMultiPostGL, TheSwatchOfAPostOfBothKindsShowsBothIntensities)
{
    const auto first = [](const char* statuses) {
        const mapdemo::Rows rows = mapdemo::Query(
            std::string("select min(lenum) from TAMBRIN.GULF_MEXICO_LEH where leflag < 4 and lenum is not null "
                        "and stat ") + statuses);
        return rows.empty() ? std::string() : rows[0][0];
    };
    const std::string inactive = first("= 'TERMINATED'"), active = first("= 'PRODUCING'");
    ASSERT_FALSE(inactive.empty() || active.empty());
    std::vector<int> reds;
    UiPostWhenIdle([&] {
        const QImage image = grpGLWidget()->grabFramebuffer();
        const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
        for (const GrpPrimitive* p = grpDisplayList(1020)->head; p; p = p->next)
            if (p->type == kPrimPolygon && p->fillMode == 1) {
                const GrpPolyGeom* sq = grpPolyOf(p);
                const QPoint at = WinPixel((sq->points[0] + sq->points[4]) / 2, (sq->points[1] + sq->points[5]) / 2);
                reds.push_back(qRed(image.pixel(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio))));
            }
        grpMainWindow()->close();
    });
    Post({active, inactive}, 5, "Both");
    ASSERT_EQ(reds.size(), 2u) << "two halves";
    EXPECT_NEAR(reds[0], 191, 3) << "three quarters of red, as an active lease over the black sea";
    EXPECT_NEAR(reds[1], 96, 3) << "half that, as an inactive one";
}

// The never-leased blocks this program wrote for the post (report id L2
// under its session's id) are posted after the leases; another session's
// rows are not.
TEST_P(UiMultiPostGL, TheSessionsNeverLeasedBlocksArePosted)
{
    ASSERT_GE(leases.size(), 1u);
    const mapdemo::Rows free = mapdemo::Query(
        "select i.areacode, i.lbnum from TAMBRIN.GULF_MEXICO_LBI i where i.lbext is null and not exists "
        "(select 1 from TAMBRIN.GULF_MEXICO_LEH l where l.areacode = i.areacode and l.lbnum = i.lbnum) "
        "order by 1, 2");
    ASSERT_GE(free.size(), 2u);
    const auto key = [&free](std::size_t i) { return "'#" + free[i][0] + "#" + free[i][1] + "# #'"; };
    const auto insert = [](const std::string& machine, const std::string& refnum) {
        return mapdemo::Execute("insert into TAMBRIN.TAM2000_RPT_REFNUMS (machine_id, report_id, refnum) values ('" +
                                machine + "', 'L2', " + refnum + ")");
    };
    ASSERT_EQ(mapdemo::Execute("delete from TAMBRIN.TAM2000_RPT_REFNUMS where report_id = 'L2'"), "");
    ASSERT_EQ(insert(CKvMisc::GetSessionMachineID(), key(0)), "");
    ASSERT_EQ(insert(CKvMisc::GetMachineID(true) + ":0", key(1)), "");
    int count = -1;
    UiPostWhenIdle([&] {
        count = grpPostRegistry().Get(0) ? grpPostRegistry().Get(0)->count : -1;
        grpMainWindow()->close();
    });
    const std::vector<std::string> numbers = {leases[0]};
    const std::string sql = std::string(kUiPostQuery) + "'" + leases[0] + "') order by 1, 2, 3";
    DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN", sql.c_str(), 5,
                        6, "With open blocks", &numbers, true);
    EXPECT_EQ(count, 2) << "the lease and this session's open block";
}

// A post that draws nothing (its leases found, none to plot) keeps none of
// them: the next post of those leases draws them, in its own colour and
// under its own title, also after the map's Clear.
TEST_P(UiMultiPostGL, APostThatDrewNothingKeepsNoLeases)
{
    ASSERT_GE(leases.size(), 2u);
    const std::vector<std::string> none;
    const auto post = [&](const char* plot, int colour, const char* title) {
        std::string sql = std::string(kUiPostQuery).replace(std::string(kUiPostQuery).find("l.plotflg"), 9, plot);
        sql += "'" + leases[0] + "','" + leases[1] + "') order by 1, 2, 3";
        DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN",
                            sql.c_str(), colour, 6, title, &none, false);
    };
    // the box names the blocks of the leases found, none drawn
    std::string blocks;
    for (const auto& r : mapdemo::Query("select distinct l.areacode, l.lbnum, c.areaname from TAMBRIN.GULF_MEXICO_LEH l,"
                                        " TAMBRIN.GULF_MEXICO_CONNAM2 c where l.areacode = c.stcode and l.lenum in ('" +
                                        leases[0] + "','" + leases[1] + "') order by 1, 2"))
        blocks += (blocks.empty() ? " in " : " and ") + r[2] + " " + r[1];
    const std::string said = "No Leases Found" + blocks + ".";
    const auto notFound = [&] {
        int n = 0;
        for (const std::string& t : boxes.Texts())
            n += t == said;
        return n;
    };
    struct Seen
    {
        int count = -1, colour = -1;
        std::string title;
        std::set<int> fills;
    };
    const auto seen = [] {
        Seen s;
        if (const PostRecord* p = grpPostRegistry().Get(0))
            s.count = p->count, s.colour = p->colour, s.title = p->title;
        for (const GrpPrimitive* p = grpDisplayList(51)->head; p; p = p->next)
            if (p->type == kPrimPolygon && p->fillMode == 1)
                s.fills.insert(p->colour);
        return s;
    };
    Seen afterEmpty, afterClear;
    int emptyBoxes = -1, postsAfterEmpty = -1;
    std::function<void()> script = [&] {
        if (!(grpGLWidget() && grpGLWidget()->isVisible()) || grpPostRunning() || notFound() == 0) {
            QTimer::singleShot(20, script);
            return;
        }
        emptyBoxes = notFound();
        postsAfterEmpty = grpPostCount();
        post("'Y'", 5, "RED");
        afterEmpty = seen();
        // Clear, a post of nothing again, and the post
        grpSendCommand(40150);
        post("'N'", 2, "NONE");
        post("'Y'", 9, "AFTER CLEAR");
        afterClear = seen();
        grpMainWindow()->close();
    };
    QTimer::singleShot(20, script);
    post("'N'", 2, "NOTHING");
    EXPECT_EQ(emptyBoxes, 1);
    EXPECT_EQ(postsAfterEmpty, 0);
    EXPECT_EQ(afterEmpty.count, 2);
    EXPECT_EQ(afterEmpty.colour, 5);
    EXPECT_EQ(afterEmpty.title, "RED");
    EXPECT_EQ(afterEmpty.fills, (std::set<int>{5}));
    EXPECT_EQ(afterClear.count, 2);
    EXPECT_EQ(afterClear.colour, 9);
    EXPECT_EQ(afterClear.title, "AFTER CLEAR");
    EXPECT_EQ(afterClear.fills, (std::set<int>{9}));
    EXPECT_EQ(notFound(), 2);
}

// A post of leases earlier posts drew draws none of them again (none is
// among its typed lease numbers) and says they are posted, naming their
// blocks; blocks with nothing to draw are said to have no leases, as before.
TEST_P(UiMultiPostGL, APostOfLeasesPostedAlreadySaysSo)
{
    ASSERT_GE(leases.size(), 3u);
    const std::vector<std::string> none;
    const auto post = [&](const std::vector<std::string>& numbers, const char* plot) {
        std::string sql = std::string(kUiPostQuery).replace(std::string(kUiPostQuery).find("l.plotflg"), 9, plot);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            sql += (i ? ",'" : "'") + numbers[i] + "'";
        sql += ") order by 1, 2, 3";
        DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN",
                            sql.c_str(), 5, 6, "POST", &none, false);
    };
    // the blocks of the leases in the post's order
    const mapdemo::Rows rows = mapdemo::Query(
        "select distinct l.areacode, l.lbnum, c.areaname, l.lenum from TAMBRIN.GULF_MEXICO_LEH l, "
        "TAMBRIN.GULF_MEXICO_CONNAM2 c where l.areacode = c.stcode and l.lenum in ('" + leases[0] + "','" +
        leases[1] + "','" + leases[2] + "') order by 1, 2");
    ASSERT_EQ(rows.size(), 3u) << "one block each";
    std::map<std::string, std::string> blockOf;
    std::vector<std::string> first; // the blocks of leases 0 and 1
    for (const auto& r : rows) {
        blockOf[r[3]] = r[2] + " " + r[1];
        if (r[3] != leases[2])
            first.push_back(blockOf[r[3]]);
    }
    const std::string b0 = blockOf[leases[0]], b2 = blockOf[leases[2]];
    const struct
    {
        std::vector<std::string> numbers;
        const char* plot;
        std::string said;
    } cases[] = {
        {{leases[0], leases[1]}, "'Y'", "The Leases Found in " + first[0] + " and " + first[1] + " are posted already."},
        {{leases[0], leases[2]}, "'N'", "No Leases Found in " + b2 + ".\nThe Leases Found in " + b0 +
                                            " are posted already."},
        {{leases[2]}, "'N'", "No Leases Found in " + b2 + "."},
    };
    std::vector<std::vector<std::string>> said;
    std::vector<int> counts;
    UiPostWhenIdle([&] {
        for (const auto& c : cases) {
            boxes.Clear();
            post(c.numbers, c.plot);
            said.push_back(boxes.Texts());
            counts.push_back(grpPostCount());
        }
        grpMainWindow()->close();
    });
    post({leases[0], leases[1]}, "'Y'");
    ASSERT_EQ(said.size(), std::size(cases));
    for (std::size_t i = 0; i < said.size(); ++i) {
        // the post's one box of what it found (a first post in the map may
        // say first that the settings' dataset file is missing)
        std::vector<std::string> found;
        for (const std::string& text : said[i])
            if (text.find("Leases Found") != std::string::npos)
                found.push_back(text);
        EXPECT_EQ(found, std::vector<std::string>{cases[i].said});
        EXPECT_EQ(counts[i], 1) << "a post that draws nothing takes no post";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, UiMultiPostGL, ::testing::Values(Backend::File),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });
