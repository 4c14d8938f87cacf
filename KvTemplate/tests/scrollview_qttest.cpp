// The scroll view: scroll units from the map's extent, the bars' records
// from the visible window, the bars enabled only for a window inside and
// smaller than the map, and each bar action turned into a displacement in
// map units.
#include "KvScrollView.h"
#include "disp_testenv.h"
#include "kvtestapp.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Records every displacement it is asked for.
class RecordingScrollView : public CKvScrollView
{
public:
    bool V_DoScroll(double dx, double dy, double dz) override
    {
        calls.push_back({dx, dy, dz});
        return answer;
    }
    struct Call { double dx, dy, dz; };
    std::vector<Call> calls;
    bool answer = true;
};

class CountingView : public CView
{
public:
    void OnUpdate(CView*, std::intptr_t hint, void*) override { hints.push_back(hint); }
    std::vector<std::intptr_t> hints;
};

RECT Window(int left, int top, int right, int bottom)
{
    return RECT{left, top, right, bottom};
}

struct Application
{
    Application() { kvui::TestApplication(); }
};

class ScrollView : public ::testing::Test
{
protected:
    Application app; // before any widget
    RecordingScrollView view;
};

} // namespace

TEST_F(ScrollView, NothingIsStoredBeforeTheRange)
{
    view.OnInitialUpdate();
    view.UpdateScrollBars(Window(2, 6, 6, 1));
    const RECT stored = view.GetViewRect();
    EXPECT_EQ(stored.left, 0);
    EXPECT_EQ(stored.right, 0);
    EXPECT_EQ(view.GetScrollInfo(CKvScrollView::SB_HORZ).nPage, 0u);
    EXPECT_FALSE(view.IsScrollBarEnabled(CKvScrollView::SB_HORZ));
    EXPECT_FALSE(view.IsScrollBarEnabled(CKvScrollView::SB_VERT));
    EXPECT_DOUBLE_EQ(view.GetConvertionRatio(), 0.08);
}

TEST_F(ScrollView, RangeAndWindowGiveTheRecords)
{
    view.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
    EXPECT_DOUBLE_EQ(view.GetConvertionRatio(), 80.0);
    EXPECT_EQ(view.GetTotalMaxX(), 800);
    view.UpdateScrollBars(Window(2, 9, 6, 4));
    const KvScrollInfo& h = view.GetScrollInfo(CKvScrollView::SB_HORZ);
    EXPECT_EQ(h.nPage, 320u);
    EXPECT_EQ(h.nPos, 160);
    EXPECT_EQ(h.nMin, 0);
    EXPECT_EQ(h.nMax, 800);
    EXPECT_EQ(h.cbSize, 28u);

    // vertical: the bar runs downwards
    RecordingScrollView tall;
    tall.SetScrollBarRange(QSize(0, 0), QSize(100, 100)); // ratio 8, 0..800 both ways
    tall.UpdateScrollBars(Window(10, 75, 20, 50));
    const KvScrollInfo& v = tall.GetScrollInfo(CKvScrollView::SB_VERT);
    EXPECT_EQ(v.nPage, 200u);
    EXPECT_EQ(v.nPos, 200);
    EXPECT_TRUE(tall.IsScrollBarEnabled(CKvScrollView::SB_VERT));
}

TEST_F(ScrollView, OriginFollowsTheMapsLowerLeftCorner)
{
    view.SetScrollBarRange(QSize(-500, 1000), QSize(300, 1800)); // ratio 1
    EXPECT_EQ(view.GetTotalMinX(), 0);
    EXPECT_EQ(view.GetTotalMaxX(), 800);
    EXPECT_EQ(view.GetTotalMinY(), 0);
    EXPECT_EQ(view.GetTotalMaxY(), 800);
    view.UpdateScrollBars(Window(-400, 1500, 0, 1100));
    EXPECT_EQ(view.GetScrollInfo(CKvScrollView::SB_HORZ).nPos, 100);
    EXPECT_EQ(view.GetScrollInfo(CKvScrollView::SB_VERT).nPos, 300); // 800 - 500
}

TEST_F(ScrollView, BarsAreEnabledOnlyForAWindowInsideAndSmaller)
{
    const struct { RECT window; bool horz, vert; } cases[] = {
        {Window(2, 9, 6, 4), true, true},
        {Window(0, 10, 10, 0), false, false},   // the whole map
        {Window(-1, 9, 6, 4), false, true},     // left of the map
        {Window(2, 11, 6, 4), true, false},     // above the map
        {Window(2, 9, 11, 4), false, true},
    };
    for (const auto& c : cases) {
        RecordingScrollView v;
        v.OnInitialUpdate();
        v.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
        v.UpdateScrollBars(c.window);
        EXPECT_EQ(v.IsScrollBarEnabled(CKvScrollView::SB_HORZ), c.horz) << c.window.left << " " << c.window.right;
        EXPECT_EQ(v.IsScrollBarEnabled(CKvScrollView::SB_VERT), c.vert) << c.window.top << " " << c.window.bottom;
    }
}

TEST_F(ScrollView, EmptyWindowIsLoggedAndLeavesTheBars)
{
    disptest::TempInstall install;
    disptest::LogCapture log;
    view.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
    view.UpdateScrollBars(Window(2, 9, 6, 4));
    view.UpdateScrollBars(Window(3, 9, 3, 4));
    EXPECT_EQ(log.Count("Viewport Width <= 0"), 1u);
    view.UpdateScrollBars(Window(2, 4, 6, 4));
    EXPECT_EQ(log.Count("Viewport Height <= 0"), 1u);
    EXPECT_EQ(view.GetScrollInfo(CKvScrollView::SB_HORZ).nPos, 160);
    EXPECT_EQ(view.GetScrollInfo(CKvScrollView::SB_HORZ).nPage, 320u);
    EXPECT_TRUE(view.IsScrollBarEnabled(CKvScrollView::SB_HORZ));
}

TEST_F(ScrollView, ActionsBecomeDisplacementsInMapUnits)
{
    // ratio 80; window 2..6 across (160..480), 4..9 up (320..720): pages 320 and 400
    const struct { unsigned code; unsigned pos; double dx; double dy; } cases[] = {
        {CKvScrollView::SB_LINEUP, 0, -32.0 / 80, 40.0 / 80},
        {CKvScrollView::SB_LINEDOWN, 0, 32.0 / 80, -40.0 / 80},
        {CKvScrollView::SB_PAGEUP, 0, -320.0 / 80, 400.0 / 80},
        {CKvScrollView::SB_PAGEDOWN, 0, 320.0 / 80, -400.0 / 80},
        {CKvScrollView::SB_THUMBTRACK, 400, 240.0 / 80, (800 - 720 - 400) / 80.0},
        {CKvScrollView::SB_THUMBPOSITION, 160, 0.0, (800 - 720 - 160) / 80.0},
        {CKvScrollView::SB_TOP, 0, -160.0 / 80, 80.0 / 80},
        {CKvScrollView::SB_BOTTOM, 0, 320.0 / 80, -320.0 / 80},
        {CKvScrollView::SB_ENDSCROLL, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        RecordingScrollView v;
        v.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
        v.UpdateScrollBars(Window(2, 9, 6, 4));
        v.OnHScroll(c.code, c.pos);
        v.OnVScroll(c.code, c.pos);
        ASSERT_EQ(v.calls.size(), 2u);
        EXPECT_DOUBLE_EQ(v.calls[0].dx, c.dx) << c.code;
        EXPECT_DOUBLE_EQ(v.calls[0].dy, 0.0);
        EXPECT_DOUBLE_EQ(v.calls[1].dx, 0.0);
        EXPECT_DOUBLE_EQ(v.calls[1].dy, c.dy) << c.code;
        EXPECT_DOUBLE_EQ(v.calls[1].dz, 0.0);
    }
}

TEST_F(ScrollView, AMoveUpdatesTheOtherViews)
{
    CDocument document;
    CountingView other;
    view.SetDocument(&document);
    other.SetDocument(&document);
    view.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
    view.UpdateScrollBars(Window(2, 9, 6, 4));
    view.OnHScroll(CKvScrollView::SB_PAGEDOWN, 0);
    EXPECT_EQ(other.hints, std::vector<std::intptr_t>{0});
    view.answer = false; // nothing moved: nothing updated
    view.OnHScroll(CKvScrollView::SB_PAGEDOWN, 0);
    EXPECT_EQ(other.hints.size(), 1u);
}

TEST_F(ScrollView, TheBarsOwnActionsReachTheView)
{
    view.OnInitialUpdate();
    view.SetScrollBarRange(QSize(0, 0), QSize(10, 10));
    view.UpdateScrollBars(Window(2, 9, 6, 4));
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* bar : view.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            horizontal = bar;
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->value(), 160);
    horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(view.calls[0].dx, 4.0);
}
