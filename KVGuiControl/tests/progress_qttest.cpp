// The progress window: the percent read-out as the bar steps, the owner
// (without a parent, the main frame) disabled while it exists, and Cancel
// seen by a worker loop.
#include "CommonFrameWork.h"
#include "KvGuiProgressDlg.h"
#include "dialogs_support.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::string Percent(CKvGuiProgressDlg& d)
{
    return d.GetDlgItemText(CKvGuiProgressDlg::IDC_PERCENT);
}

} // namespace

TEST(CKvGuiProgressDlg, PercentFollowsTheStepsAndWrapsWithTheBar)
{
    kvui::TestApplication();
    CKvGuiProgressDlg dlg(0);
    EXPECT_EQ(dlg.SetStep(20), 0) << "before Create the step is only stored";
    ASSERT_TRUE(dlg.Create(nullptr));
    EXPECT_EQ(Percent(dlg), " 0 %") << "the resource text before the first update";
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        dlg.StepIt();
        shown.push_back(Percent(dlg));
    }
    EXPECT_EQ(shown, std::vector<std::string>({"20%", "40%", "60%", "80%", "100%", "20%"}));
    EXPECT_EQ(dlg.Item<QProgressBar>(CKvGuiProgressDlg::IDC_BAR)->value(), 20);

    dlg.SetRange(10, 30);
    dlg.SetStep(1);
    EXPECT_EQ(dlg.SetPos(10), 20);
    EXPECT_EQ(Percent(dlg), "0%");
    dlg.SetPos(30);
    EXPECT_EQ(Percent(dlg), "100%");
    EXPECT_EQ(dlg.OffsetPos(-5), 30);
    EXPECT_EQ(Percent(dlg), "75%");
    EXPECT_EQ(dlg.StepIt(), 25);
    EXPECT_EQ(Percent(dlg), "80%");

    dlg.SetRange(5, 5);
    dlg.SetPos(5);
    EXPECT_EQ(Percent(dlg), "0%") << "an empty range does not fault";
}

TEST(CKvGuiProgressDlg, OwnerIsDisabledWhileTheWindowExists)
{
    kvui::TestApplication();
    QWidget owner;
    owner.show();
    {
        CKvGuiProgressDlg dlg;
        dlg.Create(&owner);
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dlg.isEnabled()) << "the window itself stays usable";
        dlg.SendCommand(kvui::IDOK);
        EXPECT_TRUE(dlg.isVisible()) << "OK changes nothing";
        dlg.SendCommand(kvui::IDCANCEL);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_FALSE(owner.isEnabled()) << "still disabled after Cancel";
    }
    EXPECT_TRUE(owner.isEnabled()) << "enabled again when the dialog goes";

    owner.setEnabled(false);
    {
        CKvGuiProgressDlg dlg;
        dlg.Create(&owner);
        dlg.DestroyWindow();
        EXPECT_FALSE(dlg.IsWindow());
    }
    EXPECT_FALSE(owner.isEnabled()) << "an owner disabled before stays disabled";
}

TEST(CKvGuiProgressDlg, WithoutAParentTheMainFrameIsTheOwner)
{
    // the map program's frame, and another window that is the active one
    struct Frame : QMainWindow, CKvMainFrameAccess
    {
        CDocument* GetActiveDocument() override { return nullptr; }
        CTambrinPCDoc* GetActiveTambrinPCDoc() override { return nullptr; }
        CTambrinPCTreeView* GetFirstViewOfActiveDocument() override { return nullptr; }
    };
    kvui::TestApplication();
    Frame frame;
    frame.show();
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    {
        CKvGuiProgressDlg dlg;
        dlg.Create(nullptr);
        EXPECT_FALSE(frame.isEnabled());
        EXPECT_TRUE(other.isEnabled());
    }
    EXPECT_TRUE(frame.isEnabled());
}

// The window is its owner's transient window once it is shown, so that it
// stays in front of it (the waits' window too, which leaves it enabled);
// the user-path road of the locked Area box checks the stacking order.
TEST(CKvGuiProgressDlg, ItIsItsOwnersTransientWindowOnceShown)
{
    kvui::TestApplication();
    QWidget owner;
    owner.show();
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "the waits' window" : "a work's window");
        CKvGuiProgressDlg dlg(0);
        if (waits)
            dlg.CreateWithoutWaits(&owner);
        else
            dlg.Create(&owner);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_NE(dlg.windowHandle(), nullptr);
        EXPECT_EQ(dlg.windowHandle()->transientParent(), owner.windowHandle());
        EXPECT_EQ(owner.isEnabled(), waits);
        dlg.DestroyWindow();
    }
}

TEST(CKvGuiProgressDlg, WorkerLoopSeesCancel)
{
    kvui::TestApplication();
    CKvGuiProgressDlg dlg;
    dlg.Create(nullptr);
    dlg.SetStep(1);
    dlg.SetRange(0, 1000000);
    QTimer::singleShot(20, &dlg, [&dlg] { dlgtest::Click(dlg, kvui::IDCANCEL); });
    int units = 0;
    while (!dlg.CheckCancelButton() && units < 100000) {
        QThread::msleep(1);
        ++units;
        if (dlg.IsWindow())
            dlg.StepIt();
    }
    EXPECT_LT(units, 100000) << "the loop stopped on Cancel";
    EXPECT_NE(dlg.CheckCancelButton(), 0) << "it keeps answering cancelled";

    CKvGuiProgressDlg second;
    second.Create(nullptr);
    EXPECT_EQ(second.CheckCancelButton(), 0);
    EXPECT_NE(dlg.CheckCancelButton(), 0) << "a new dialog does not clear the first one's Cancel";
}

TEST(CKvGuiProgressDlg, EventsAreTakenInAtAPaceNotAtEveryPoll)
{
    kvui::TestApplication();
    CKvGuiProgressDlg dlg;
    dlg.Create(nullptr);
    int pumps = 0;
    QTimer everyPump; // a zero timer fires once per pass of the event loop
    QObject::connect(&everyPump, &QTimer::timeout, [&pumps] { ++pumps; });
    everyPump.start(0);
    QElapsedTimer clock;
    clock.start();
    long polls = 0;
    while (!clock.hasExpired(200)) {
        dlg.CheckCancelButton();
        dlg.StepIt();
        ++polls;
    }
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(pumps, 2) << "the events are still taken in during the work";
    EXPECT_LE(pumps, elapsed / 25 + 2) << "not at each of " << polls << " polls";
}
