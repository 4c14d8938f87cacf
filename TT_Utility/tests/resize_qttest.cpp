// The resize engine and the resizable windows: anchoring, limits, the grip,
// placement, the sheet and the tab control.
#include "ResizeWnd.h"

#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QSizeGrip>
#include <QTabBar>
#include <QTemporaryDir>

#include "settle.h"

#include <gtest/gtest.h>

using namespace kvui;

namespace {

enum { IDC_A = 1001, IDC_B, IDC_C, IDC_D, IDC_E, IDC_GROUP };

const DialogResource& Resource()
{
    static const DialogResource r{
        4601, "Resizable", "MS Sans Serif", 8, 200, 120, st::ModalFrame | st::SysMenu,
        {
            {IDC_A, Kind::Edit, "", 10, 10, 60, 12, 0},
            {IDC_B, Kind::Edit, "", 10, 30, 60, 12, 0},
            {IDC_C, Kind::Edit, "", 10, 50, 60, 12, 0},
            {IDC_D, Kind::Edit, "", 10, 70, 60, 12, 0},
            {IDC_E, Kind::Button, "E", 140, 100, 50, 14, 0},
            {IDC_GROUP, Kind::GroupBox, "Group", 5, 5, 80, 90, 0},
        }};
    return r;
}

struct Anchor
{
    int id;
    float l, t, r, b;
};

class AnchorDialog : public CResizeDialog
{
public:
    AnchorDialog(std::vector<Anchor> anchors, unsigned flags)
        : CResizeDialog(Resource(), nullptr, flags)
        , m_anchors(std::move(anchors))
    {
    }

protected:
    bool OnInitDialog() override
    {
        CResizeDialog::OnInitDialog();
        for (const Anchor& a : m_anchors)
            m_resize.SetResize(unsigned(a.id), a.l, a.t, a.r, a.b);
        return true;
    }

private:
    std::vector<Anchor> m_anchors;
};

void ResizeTo(QWidget& w, QSize size)
{
    w.resize(size);
    ttutiltest::Settle();
}

class ResizeEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }
};

// Each row: the factors of one control and where it must be after the
// dialog grew by (100, 40), as a change of its rectangle (dl, dt, dr, db).
TEST_F(ResizeEngineTest, AnchoringTable)
{
    struct Case
    {
        const char* what;
        std::vector<Anchor> anchors; // registered in order (a repeat adds)
        int dl, dt, dr, db;
    };
    const std::vector<Case> cases = {
        {"stays", {{IDC_A, 0, 0, 0, 0}}, 0, 0, 0, 0},
        {"moves right", {{IDC_A, 1, 0, 1, 0}}, 100, 0, 100, 0},
        {"stretches in width", {{IDC_A, 0, 0, 1, 0}}, 0, 0, 100, 0},
        {"stays centred", {{IDC_A, 0.5f, 0, 0.5f, 0}}, 50, 0, 50, 0},
        {"twice half is once whole", {{IDC_A, 0.5f, 0, 0.5f, 0}, {IDC_A, 0.5f, 0, 0.5f, 0}}, 100, 0, 100, 0},
        {"with the corner", {{IDC_A, 1, 1, 1, 1}}, 100, 40, 100, 40},
        {"stretches both ways", {{IDC_A, 0, 0, 1, 1}}, 0, 0, 100, 40},
        {"quarter down", {{IDC_A, 0, 0.25f, 0, 0.25f}}, 0, 10, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnchorDialog dlg(c.anchors, 0);
        dlg.show();
        ttutiltest::Settle();
        QWidget* a = dlg.GetDlgItem(IDC_A);
        const QRect before = a->geometry();
        const QSize start = dlg.size();
        ResizeTo(dlg, start + QSize(100, 40));
        const QRect after = a->geometry();
        EXPECT_EQ(after.left() - before.left(), c.dl);
        EXPECT_EQ(after.top() - before.top(), c.dt);
        EXPECT_EQ(after.left() + after.width() - before.left() - before.width(), c.dr);
        EXPECT_EQ(after.top() + after.height() - before.top() - before.height(), c.db);
        // shrinking back restores the starting place exactly
        ResizeTo(dlg, start);
        EXPECT_EQ(a->geometry(), before);
    }
}

TEST_F(ResizeEngineTest, FractionsDoNotDriftOverManySizeChanges)
{
    AnchorDialog dlg({{IDC_A, 0.3f, 0.7f, 0.3f, 0.7f}}, 0);
    dlg.show();
    ttutiltest::Settle();
    QWidget* a = dlg.GetDlgItem(IDC_A);
    const QRect before = a->geometry();
    const QSize start = dlg.size();
    for (int i = 1; i <= 37; ++i)
        ResizeTo(dlg, start + QSize(i * 3, i * 2));
    ResizeTo(dlg, start);
    EXPECT_EQ(a->geometry(), before);
}

TEST_F(ResizeEngineTest, GripSitsInTheCornerAndFollowsIt)
{
    AnchorDialog dlg({{IDC_E, 1, 1, 1, 1}}, 0);
    dlg.show();
    ttutiltest::Settle();
    QSizeGrip* grip = dlg.Resizer().Grip();
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(ControlId(grip), CResize::GRIP_ID);
    auto corner = [&] { return QPoint(dlg.width(), dlg.height()) - grip->geometry().bottomRight(); };
    const QPoint startCorner = corner();
    const QRect e = dlg.GetDlgItem(IDC_E)->geometry();
    const QPoint eDistance = QPoint(dlg.width(), dlg.height()) - e.bottomRight();
    ResizeTo(dlg, dlg.size() + QSize(80, 40));
    EXPECT_EQ(corner(), startCorner);
    EXPECT_EQ(QPoint(dlg.width(), dlg.height()) - dlg.GetDlgItem(IDC_E)->geometry().bottomRight(), eDistance);
}

TEST_F(ResizeEngineTest, NoGripFlagMakesNone)
{
    AnchorDialog dlg({}, CResize::RESIZE_NO_GRIP);
    dlg.show();
    ttutiltest::Settle();
    EXPECT_EQ(dlg.Resizer().Grip(), nullptr);
    EXPECT_TRUE(dlg.Resizer().Items().empty());
}

TEST_F(ResizeEngineTest, LimitsByFlags)
{
    struct Case
    {
        unsigned flags;
        bool minIsStart;  // cannot shrink below the start
        bool widthFixed;  // cannot grow in width
        bool heightFixed; // cannot grow in height
    };
    const Case cases[] = {
        {0, true, false, false},
        {CResize::RESIZE_KEEP_WIDTH, true, true, false},
        {CResize::RESIZE_KEEP_HEIGHT, true, false, true},
        {CResize::RESIZE_NO_MIN_SIZE, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        AnchorDialog dlg({}, c.flags);
        dlg.show();
        ttutiltest::Settle();
        const QSize start = dlg.size();
        MinMaxInfo info{QSize(0, 0), QSize(0, 0), QSize(0, 0)};
        dlg.Resizer().GetMinMaxInfo(&info);
        EXPECT_EQ(info.minTrackSize == start, c.minIsStart);
        EXPECT_EQ(info.maxTrackSize.width() == start.width(), c.widthFixed);
        EXPECT_EQ(info.maxTrackSize.height() == start.height(), c.heightFixed);
        ResizeTo(dlg, start + QSize(50, 50));
        EXPECT_EQ(dlg.width() == start.width(), c.widthFixed);
        EXPECT_EQ(dlg.height() == start.height(), c.heightFixed);
        ResizeTo(dlg, start - QSize(20, 20));
        EXPECT_EQ(dlg.width() >= start.width(), c.minIsStart || c.widthFixed);
    }
}

TEST_F(ResizeEngineTest, ExplicitLimitsWinOverKeptSize)
{
    AnchorDialog dlg({}, CResize::RESIZE_KEEP_WIDTH);
    dlg.show();
    ttutiltest::Settle();
    const QSize start = dlg.size();
    dlg.Resizer().SetMaxSize(QSize(start.width() + 30, 0));
    MinMaxInfo info{QSize(0, 0), QSize(0, 0), QSize(0, 0)};
    dlg.Resizer().GetMinMaxInfo(&info);
    EXPECT_EQ(info.maxTrackSize.width(), start.width() + 30);
    EXPECT_EQ(info.maxSize.width(), start.width());
}

TEST_F(ResizeEngineTest, UnchangedSizeMovesNothingAndUnknownIdNeverMoves)
{
    AnchorDialog dlg({{IDC_A, 1, 1, 1, 1}, {4999, 1, 1, 1, 1}}, CResize::RESIZE_NO_GRIP);
    dlg.show();
    ttutiltest::Settle();
    const int moves = dlg.Resizer().MovesMade();
    dlg.Resizer().Size();
    EXPECT_EQ(dlg.Resizer().MovesMade(), moves);
    ResizeTo(dlg, dlg.size() + QSize(10, 10));
    EXPECT_EQ(dlg.Resizer().MovesMade(), moves + 1); // IDC_A only
    ASSERT_EQ(dlg.Resizer().Items().size(), 2u);
    EXPECT_EQ(dlg.Resizer().Items()[1]->window, nullptr);
}

TEST_F(ResizeEngineTest, GroupBoxGoesBehindTheControlsItFrames)
{
    AnchorDialog dlg({{IDC_A, 0, 0, 1, 0}, {IDC_GROUP, 0, 0, 1, 1}}, 0);
    dlg.show();
    ttutiltest::Settle();
    const QObjectList& children = dlg.children();
    EXPECT_LT(children.indexOf(dlg.GetDlgItem(IDC_GROUP)), children.indexOf(dlg.GetDlgItem(IDC_A)));
}

TEST_F(ResizeEngineTest, PlacementRoundTripAndBadEntryIgnored)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName("tambrin-test");
    QCoreApplication::setApplicationName("resize");
    {
        AnchorDialog dlg({}, 0);
        dlg.show();
        ttutiltest::Settle();
        ResizeTo(dlg, dlg.size() + QSize(33, 21));
        dlg.Resizer().SavePlacement("Dlg");
    }
    AnchorDialog again({}, CResize::RESIZE_NO_MIN_SIZE);
    const QSize fresh = again.size();
    again.Resizer().LoadPlacement("Dlg");
    EXPECT_EQ(again.size(), fresh + QSize(33, 21));

    QSettings().setValue("Bad/WindowPlacement", QByteArray("not a placement"));
    AnchorDialog bad({}, 0);
    const QRect before = bad.geometry();
    bad.Resizer().LoadPlacement("Bad");
    EXPECT_EQ(bad.geometry(), before);
}

TEST_F(ResizeEngineTest, SheetGrowsItsPagesAndAsksForTheSizingCommands)
{
    enum { IDC_PAGE_EDIT = 2001 };
    static const DialogResource page{4602, "Page", "MS Sans Serif", 8, 150, 80, 0,
                                     {{IDC_PAGE_EDIT, Kind::Edit, "", 5, 5, 100, 12, 0}}};
    class Page : public CResizePropertyPage
    {
    public:
        Page() : CResizePropertyPage(page) {}

    protected:
        bool OnInitDialog() override
        {
            CResizePropertyPage::OnInitDialog();
            m_resize.SetResize(IDC_PAGE_EDIT, 0, 0, 1, 0);
            return true;
        }
    };
    CResizePropertySheet sheet("Sheet", nullptr, 0, 0);
    auto* one = new Page;
    auto* two = new Page;
    sheet.AddPage(one);
    sheet.AddPage(two);
    sheet.show();
    ttutiltest::Settle();
    EXPECT_TRUE(sheet.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(one->Resizer().Grip(), nullptr);
    EXPECT_NE(sheet.Resizer().Grip(), nullptr);
    const int editWidth = one->GetDlgItem(IDC_PAGE_EDIT)->width();
    ResizeTo(sheet, sheet.size() + QSize(60, 30));
    EXPECT_EQ(one->GetDlgItem(IDC_PAGE_EDIT)->width(), editWidth + 60);
    // a page first shown after the resize has grown too
    sheet.SetActivePage(1);
    ttutiltest::Settle();
    EXPECT_EQ(two->GetDlgItem(IDC_PAGE_EDIT)->width(), editWidth + 60);
}

TEST_F(ResizeEngineTest, FormViewFitsItsFrame)
{
    QWidget frame;
    frame.resize(500, 400);
    CResizeFormView form(Resource(), &frame, 0);
    const QSize formSize = form.size();
    form.move(0, 0);
    form.resize(300, 200);
    frame.show();
    ttutiltest::Settle();
    const QSize frameBefore = frame.size();
    form.OnInitialUpdate();
    ttutiltest::Settle();
    EXPECT_EQ(form.size(), formSize);
    EXPECT_EQ(frame.size(), frameBefore + (formSize - QSize(300, 200)));
    EXPECT_EQ(form.Resizer().Grip(), nullptr);
}

class TabPage : public CResizeDialog
{
public:
    TabPage() : CResizeDialog(Resource(), nullptr, CResize::RESIZE_NO_GRIP) {}
};

TEST_F(ResizeEngineTest, TabControlShowsTheCurrentTabsPage)
{
    CResizeTabCtrl tabs;
    tabs.resize(400, 300);
    for (const char* t : {"One", "Two", "Three"})
        tabs.InsertItem(tabs.GetItemCount(), t);
    auto* p0 = new TabPage;
    auto* p1 = new TabPage;
    auto* p2 = new TabPage;
    tabs.AddPage(p0);
    tabs.AddPage(p1);
    tabs.AddPage(p2);
    tabs.show();
    tabs.SetCurSel(2);
    tabs.Init();
    ttutiltest::Settle();
    // Init makes the first tab current
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(p0->isVisible());
    EXPECT_FALSE(p1->isVisible());
    // SetRectangle shows the page of whatever tab is current
    tabs.SetCurSel(2);
    tabs.SetRectangle();
    ttutiltest::Settle();
    EXPECT_TRUE(p2->isVisible());
    EXPECT_FALSE(p0->isVisible());
    EXPECT_EQ(p2->geometry(), p0->geometry());
    // a click on a tab switches pages
    tabs.TabBar()->setCurrentIndex(1);
    ttutiltest::Settle();
    EXPECT_TRUE(p1->isVisible());
    EXPECT_FALSE(p2->isVisible());
    // SetSize places the page from the left edge
    tabs.resize(500, 320);
    tabs.SetSize(0, 500, 320);
    ttutiltest::Settle();
    EXPECT_EQ(p1->geometry().left(), 0);
    EXPECT_EQ(p1->geometry().width(), 500 - 1);
}

TEST_F(ResizeEngineTest, TabWithoutPageShowsEmptyPanelAndOneMessage)
{
    MessageCapture capture;
    CResizeTabCtrl tabs;
    tabs.resize(300, 200);
    tabs.InsertItem(0, "Has page");
    tabs.InsertItem(1, "No page");
    tabs.InsertItem(2, "No page either");
    auto* p0 = new TabPage;
    tabs.AddPage(p0);
    tabs.show();
    tabs.Init();
    ttutiltest::Settle();
    EXPECT_TRUE(p0->isVisible());
    tabs.TabBar()->setCurrentIndex(1);
    ttutiltest::Settle();
    EXPECT_FALSE(p0->isVisible());
    tabs.TabBar()->setCurrentIndex(2);
    tabs.SetSize(0, 300, 200);
    ttutiltest::Settle();
    EXPECT_FALSE(p0->isVisible());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0], "The tab \"No page\" has no page.");
    tabs.TabBar()->setCurrentIndex(0);
    ttutiltest::Settle();
    EXPECT_TRUE(p0->isVisible());
}

} // namespace
