// The multi-post lease map's rules: the caller's query is one SELECT, the
// post registry, outline kinds by lease flag, never-leased block ids, the
// outline query on the demo database, progress steps and legend places.
#include "mapdemo_support.h"
#include "mapgfx_multipost.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"

#include "KvGuiProgressDlg.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QDialog>
#include <QWindow>

#include <gtest/gtest.h>

using namespace mapgfx;
using mapdemo::Backend;

TEST(UiMultiPost, OnlyOneSelectIsAccepted)
{
    struct Case
    {
        const char* sql;
        bool accepted;
    };
    const Case cases[] = {
        {"select * from TAMBRIN.GULF_MEXICO_LEH", true},
        {"  SELECT 1 FROM dual;  ", true},
        {"(select lenum from t)", true},
        {"select ';' from dual", true},
        {"select 'it''s; fine' from dual", true},
        {"select \"A;B\" from t", true},
        {"select 1 from dual -- ; drop table t", true},
        {"/* note; */ select 1 from dual", true},
        {"delete from TAMBRIN.GULF_MEXICO_LEH", false},
        {"update t set a = 1", false},
        {"select 1 from dual; delete from t", false},
        {"select 1 from dual;;", false},
        {"selectx from t", false},
        {"select 'unterminated from dual", false},
        {"select 1 /* unterminated", false},
        {"", false},
        {"with a as (select 1 from dual) select * from a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSingleSelect(c.sql), c.accepted) << c.sql;
}

TEST(UiMultiPost, RefusedQueriesOpenNoMap)
{
    kvui::TestApplication();
    kvui::MessageCapture boxes;
    for (const char* sql : {"delete from TAMBRIN.GULF_MEXICO_LEH", "select 1 from dual; drop table x"}) {
        boxes.Clear();
        DoMultiPostLeaseMap("TAMBRIN", "x", "DEMO", 99, "", "TAMBRIN", sql, 5, 6, "Post", nullptr, false);
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>{"The query is not correct.\nPlease check your qualifiers or\ncontact "
                                           "Korvane, Inc."})
            << sql;
        EXPECT_EQ(grpMainWindow(), nullptr) << "no window was opened";
        EXPECT_EQ(grpPostCount(), 0);
    }
}

TEST(UiMultiPost, RegistryKeepsKeysPerPost)
{
    PostRegistry registry;
    EXPECT_FALSE(registry.Contains("G1"));
    registry.Add(0, "G1");
    registry.Add(0, "G1");
    registry.Add(1, "#EI#300#A#");
    EXPECT_EQ(registry.Size(), 2);
    EXPECT_TRUE(registry.Contains("G1"));
    EXPECT_TRUE(registry.Contains("#EI#300#A#"));
    EXPECT_EQ(registry.Get(0)->keys.size(), 1u);
    registry.Set(1, 5, "Title", 3);
    EXPECT_EQ(registry.Get(1)->count, 3);
    EXPECT_EQ(registry.Get(1)->colour, 5);
    registry.Forget(1);
    EXPECT_FALSE(registry.Contains("#EI#300#A#"));
    EXPECT_EQ(registry.Get(2), nullptr);
    registry.Clear();
    EXPECT_EQ(registry.Size(), 0);
}

TEST(UiMultiPost, OutlineKindByLeaseFlagAsANumber)
{
    struct Case
    {
        const char* flag;
        int kind;
    };
    // "10" compared as text came before "4": a whole block by mistake.
    for (const Case& c : {Case{"0", 1}, Case{"3", 1}, Case{"4", 2}, Case{"5", 2}, Case{"10", 2}, Case{"", 1}})
        EXPECT_EQ(LeaseOutlineKind(c.flag), c.kind) << c.flag;
}

TEST(UiMultiPost, NeverLeasedBlockIds)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* area;
        const char* block;
        const char* ext;
    };
    const Case cases[] = {{"#EI#300#A#", true, "EI", "300", "A"}, {"#MC#12##", true, "MC", "12", ""},
                          {"#MC#12#", false, "", "", ""},       {"#MC", false, "", "", ""},
                          {"", false, "", "", ""}};
    for (const Case& c : cases) {
        std::string area, block, ext;
        ASSERT_EQ(SplitNblKey(c.text, area, block, ext), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(area, c.area);
            EXPECT_EQ(block, c.block);
            EXPECT_EQ(ext, c.ext);
        }
    }
}

// Yes after a post goes back to the nearest window the call stood over that
// is still shown: a database wait's Progress window between a box and the
// form is passed over, as it may go only after the question.
TEST(UiMultiPost, YesGoesBackPastProgressWindows)
{
    kvui::TestApplication();
    QWidget form;
    form.show();
    CKvGuiProgressDlg progress(0);
    ASSERT_TRUE(progress.CreateWithoutWaits(nullptr));
    progress.winId();
    progress.windowHandle()->setTransientParent(form.windowHandle());
    QDialog box;
    box.winId();
    box.windowHandle()->setTransientParent(progress.windowHandle());

    const auto below = [](QWidget* window) {
        std::vector<QWidget*> windows;
        for (const QPointer<QWidget>& w : WindowsStoodOver(window))
            windows.push_back(w.data());
        return windows;
    };
    EXPECT_EQ(below(&box), (std::vector<QWidget*>{&box, &form}));
    EXPECT_EQ(below(&progress), std::vector<QWidget*>{&form});
    EXPECT_EQ(below(&form), std::vector<QWidget*>{&form});
    EXPECT_TRUE(below(nullptr).empty());
    progress.DestroyWindow();
}

TEST(UiMultiPost, ProgressRepaintsAtTwentySteps)
{
    struct Case
    {
        int total;
        std::vector<int> shown;
        std::vector<int> repainted;
    };
    const Case cases[] = {{7, {0, 14, 28, 42, 57, 71, 85}, {0}},
                          {10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, {0, 20, 40, 60, 80}}};
    for (const Case& c : cases) {
        int last = -1;
        std::vector<int> shown, repainted;
        for (int i = 0; i < c.total; ++i) {
            bool repaint = false;
            shown.push_back(PostProgress(c.total, &last, i, &repaint));
            if (repaint)
                repainted.push_back(shown.back());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(repainted, c.repainted);
    }
}

TEST(UiMultiPost, LegendPlacesInTheView)
{
    // The whole map's view: 100000 by 75000 map units.
    GrpDrawRecord& r = grpDrawRecord();
    grpResetDrawRecord();
    double ulx = 0, uly = 0, x = 0, y = 0;
    const MapExtent e = grpLevelExtent(0);
    const GrpPointF ul = grpWorldToData(e.xmin, e.ymax, r.transform);
    ulx = ul.x;
    uly = ul.y;
    const GrpPointF lr = grpWorldToData(e.xmax, e.ymin, r.transform);
    if (lr.x - ul.x != 100000.0f || ul.y - lr.y != 75000.0f)
        GTEST_SKIP() << "the level-0 view is not the whole map here";
    ASSERT_TRUE(getLegendPosition(4, &x, &y));
    EXPECT_DOUBLE_EQ(x - ulx, 38000.0);
    EXPECT_DOUBLE_EQ(y - uly, -7500.0);
    ASSERT_TRUE(getLegendPosition(99, &x, &y));
    EXPECT_DOUBLE_EQ(x - ulx, 42000.0);
    EXPECT_DOUBLE_EQ(y - uly, -1125.0);
    // The seventh to tenth below the map, none lower than the second row
    // would reach into it (the region's drawing starts 12% in from the top
    // and the bottom).
    ASSERT_TRUE(getLegendPosition(6, &x, &y));
    EXPECT_DOUBLE_EQ(y - uly, -68250.0);
    ASSERT_TRUE(getLegendPosition(9, &x, &y)) << "ten entry places";
    EXPECT_DOUBLE_EQ(x - ulx, 5000.0);
    EXPECT_DOUBLE_EQ(y - uly, -71250.0);
    EXPECT_FALSE(getLegendPosition(10, &x, &y));
    EXPECT_EQ(x, 0.0);
}

namespace {

class UiMultiPostDb : public mapdemo::BackendTest
{
};

} // namespace

TEST_P(UiMultiPostDb, OutlineQueriesOnTheDemoDatabase)
{
    const mapdemo::Rows blocks = mapdemo::Query(
        "select i.areacode, i.lbnum, nvl(i.lbext, ' '), count(*) from TAMBRIN.GULF_MEXICO_LBI i, "
        "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum group by i.areacode, i.lbnum, i.lbext "
        "order by i.areacode, i.lbnum");
    ASSERT_FALSE(blocks.empty());
    for (std::size_t b = 0; b < std::min<std::size_t>(blocks.size(), 3); ++b) {
        const std::string sql = BuildLeaseBlockSql(1, blocks[b][0], blocks[b][1], blocks[b][2], "");
        EXPECT_EQ(std::to_string(mapdemo::Query(sql).size()), blocks[b][3]) << sql;
    }
    // A quote in the area is a literal's, not the statement's.
    const std::string hostile = BuildLeaseBlockSql(1, "X' OR '1'='1", "1", " ", "");
    EXPECT_NE(hostile.find("lbext is null"), std::string::npos);
    EXPECT_TRUE(mapdemo::Query(hostile).empty());
    const mapdemo::Rows lease =
        mapdemo::Query("select refnum, count(*) from TAMBRIN.GULF_MEXICO_LEL group by refnum order by refnum");
    ASSERT_FALSE(lease.empty());
    EXPECT_EQ(std::to_string(mapdemo::Query(BuildLeaseBlockSql(2, "", "", "", lease[0][0])).size()), lease[0][1]);
    EXPECT_TRUE(BuildLeaseBlockSql(3, "EI", "1", "", "").empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, UiMultiPostDb, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });
