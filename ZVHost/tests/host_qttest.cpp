// The ZV host with a module of the tests: loading, opening frames, the run
// messages answered by the frame of the right type, the frame messages
// recorded, the Window menu and the title, and the login split.
#include "KvWindowMessage.h"
#include "ZVHostWindow.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void HostSettle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int HostRuns(QMainWindow* frame)
{
    return frame->property("runs").toInt();
}

class ZVHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        host = std::make_unique<CZVHostWindow>();
        std::string error;
        ASSERT_TRUE(host->LoadModule(ZVHOST_TEST_MODULE, error)) << error;
        host->show();
    }
    void TearDown() override { host.reset(); }
    void Click(QMainWindow* frame)
    {
        frame->findChild<QPushButton*>("run")->click();
        HostSettle();
    }

    std::unique_ptr<CZVHostWindow> host;
};

TEST_F(ZVHostTest, LoadsTypesAndOpensFrames)
{
    ASSERT_EQ(host->DocTypes().size(), 2u);
    EXPECT_EQ(host->FindDocType("ZVTest2D")->runMessage, 1724);
    EXPECT_EQ(host->OpenDocument("NoSuchType"), nullptr);
    QMainWindow* a = host->OpenDocument("ZVTest");
    QMainWindow* b = host->OpenDocument("ZVTest");
    ASSERT_TRUE(a && b);
    HostSettle();
    EXPECT_EQ(host->Frames(), (std::vector<QMainWindow*>{a, b}));
    EXPECT_EQ(host->ActiveFrame(), b);
    bool handled = false;
    EXPECT_EQ(host->CallFrame(a, "Echo", 42, 0, &handled), 42);
    EXPECT_TRUE(handled);
    host->CallFrame(a, "Missing", 0, 0, &handled);
    EXPECT_FALSE(handled);
}

TEST_F(ZVHostTest, ABadLibraryIsRefusedWithItsReason)
{
    std::string error;
    EXPECT_FALSE(host->LoadModule("/nonexistent/libZVNothing.so", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host->DocTypes().size(), 2u);
}

TEST_F(ZVHostTest, RunMessagesGoToTheActiveFrameOfTheirType)
{
    QMainWindow* first3d = host->OpenDocument("ZVTest");
    QMainWindow* second3d = host->OpenDocument("ZVTest");
    HostSettle();
    // The active 3-D frame answers 1725.
    Click(second3d);
    EXPECT_EQ(HostRuns(second3d), 1);
    EXPECT_EQ(HostRuns(first3d), 0);
    // With a 2-D frame active, 1725 goes to the 3-D frame activated last and
    // 1724 to the 2-D frame.
    host->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first3d->parentWidget()));
    HostSettle();
    QMainWindow* map = host->OpenDocument("ZVTest2D");
    HostSettle();
    KvSendMessage(host.get(), ZV_MSG_MAP3D_RUN, 0, 0);
    EXPECT_EQ(HostRuns(first3d), 1);
    EXPECT_EQ(HostRuns(second3d), 1);
    Click(map);
    EXPECT_EQ(HostRuns(map), 1);
    EXPECT_EQ(HostRuns(first3d), 1);
}

TEST_F(ZVHostTest, RecordsActivationAndClosing)
{
    QMainWindow* a = host->OpenDocument("ZVTest");
    HostSettle();
    QMainWindow* b = host->OpenDocument("ZVTest2D");
    HostSettle();
    const auto& messages = host->FrameMessages();
    ASSERT_GE(messages.size(), 2u);
    const auto& last = messages.back();
    EXPECT_EQ(last.message, ZV_MSG_FRAME_ACTIVE);
    EXPECT_EQ(KvWindowFromHandle(static_cast<int>(last.wParam)), b);
    EXPECT_EQ(KvWindowFromHandle(static_cast<int>(last.lParam)), a);
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    HostSettle();
    bool closed = false;
    for (const auto& m : host->FrameMessages())
        closed = closed || m.message == ZV_MSG_FRAME_CLOSE;
    EXPECT_TRUE(closed);
    EXPECT_EQ(host->Frames(), std::vector<QMainWindow*>{a});
}

// The host's Window menu brings an open type's frame to the front (a new
// one only for a type not open), and the title names the active frame.
TEST_F(ZVHostTest, WindowMenuBringsAnOpenTypeToTheFrontAndTheTitleFollows)
{
    auto pick = [this](const char* title) {
        for (QAction* action : host->findChildren<QAction*>())
            if (action->text() == title)
                action->trigger();
        HostSettle();
    };
    EXPECT_EQ(host->windowTitle(), "ZV");
    pick("Test 3D");
    ASSERT_EQ(host->Frames().size(), 1u);
    QMainWindow* frame3d = host->Frames().front();
    frame3d->setWindowTitle("EI25 ");
    HostSettle();
    EXPECT_EQ(host->windowTitle(), "ZV - [EI25]");
    pick("Test 2D");
    ASSERT_EQ(host->Frames().size(), 2u);
    QMainWindow* frame2d = host->Frames().back();
    frame2d->setWindowTitle("Untitled");
    HostSettle();
    EXPECT_EQ(host->windowTitle(), "ZV - [Untitled]");
    pick("Test 3D");
    EXPECT_EQ(host->Frames(), (std::vector<QMainWindow*>{frame3d, frame2d}));
    EXPECT_EQ(host->ActiveFrame(), frame3d);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(frame3d->parentWidget())->isMaximized());
    EXPECT_EQ(host->windowTitle(), "ZV - [EI25]");
    // a title written over the host's (as the maximised window writes one)
    host->setWindowTitle("EI25 - [Untitled]");
    EXPECT_EQ(host->windowTitle(), "ZV - [EI25]");
    qobject_cast<QMdiSubWindow*>(frame3d->parentWidget())->close();
    HostSettle();
    EXPECT_EQ(host->windowTitle(), "ZV - [Untitled]");
}

// The host shows one menu bar: the active module window's menus, with the
// host's Window menu before its Help, its own bar hidden; the host's File
// and Window while the window active has no menus, and once it is closed;
// a window of another program in front changes nothing.
TEST_F(ZVHostTest, TheActiveModuleWindowsMenusAreTheHostsOneMenuBar)
{
    const auto titles = [this] {
        std::vector<std::string> out;
        for (QAction* action : host->menuBar()->actions())
            out.push_back(action->text().toStdString());
        return out;
    };
    const std::vector<std::string> hosts = {"&File", "&Window"}, modules = {"&File", "&View", "&Window", "&Help"};
    EXPECT_EQ(titles(), hosts);
    QMainWindow* map = host->OpenDocument("ZVTest2D");
    HostSettle();
    EXPECT_EQ(titles(), modules);
    EXPECT_EQ(host->menuBar()->actions().front()->menu()->actions().front()->text(), "Close Test");
    ASSERT_NE(map->menuWidget(), nullptr);
    EXPECT_TRUE(map->menuWidget()->isHidden()) << "two menu bars, one over the other";
    // another program's window in front (the block selection's): the
    // workspace says no window is active and keeps its current one, whose
    // menus the bar keeps
    emit host->MdiArea()->subWindowActivated(nullptr);
    HostSettle();
    EXPECT_EQ(titles(), modules) << "the menus of the window in the host went with the host's activation";
    QMainWindow* plain = host->OpenDocument("ZVTest");
    HostSettle();
    EXPECT_EQ(titles(), hosts);
    host->ShowDocument("ZVTest2D");
    HostSettle();
    EXPECT_EQ(titles(), modules);
    qobject_cast<QMdiSubWindow*>(map->parentWidget())->close();
    HostSettle();
    EXPECT_EQ(host->ActiveFrame(), plain);
    EXPECT_EQ(titles(), hosts);
}

// The Window menu checks the types that have a window open, as it opens.
TEST_F(ZVHostTest, WindowMenuChecksTheOpenTypes)
{
    QMenu* menu = nullptr;
    for (QMenu* m : host->findChildren<QMenu*>())
        if (m->title() == "&Window")
            menu = m;
    ASSERT_NE(menu, nullptr);
    auto checked = [menu] {
        emit menu->aboutToShow();
        std::vector<std::string> texts;
        for (QAction* action : menu->actions())
            if (action->isChecked())
                texts.push_back(action->text().toStdString());
        return texts;
    };
    EXPECT_TRUE(checked().empty());
    QMainWindow* frame = host->OpenDocument("ZVTest");
    HostSettle();
    EXPECT_EQ(checked(), std::vector<std::string>{"Test 3D"});
    // a pick of an open type leaves it checked, not toggled off
    for (QAction* action : menu->actions())
        if (action->text() == "Test 3D")
            action->trigger();
    HostSettle();
    EXPECT_EQ(checked(), std::vector<std::string>{"Test 3D"});
    qobject_cast<QMdiSubWindow*>(frame->parentWidget())->close();
    HostSettle();
    EXPECT_TRUE(checked().empty());
    EXPECT_EQ(host->DocTypeList(), "ZVTest (Test 3D), ZVTest2D (Test 2D)");
}

// A window that may refuse to close, as one asking about unsaved work (or
// a dialog in the middle of its work).
template <class Base> class RefusingWindow : public Base
{
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            Base::closeEvent(e);
    }
};
using Refusing = RefusingWindow<QWidget>;
using RefusingDialog = RefusingWindow<QDialog>;

// Closing the host closes its module windows and the other windows of the
// process (a module's own top-level window would keep it running); a
// window that refuses keeps the host open.
TEST_F(ZVHostTest, ClosingTheHostClosesEveryWindowUnlessOneRefuses)
{
    host->OpenDocument("ZVTest");
    host->OpenDocument("ZVTest2D");
    Refusing outside;
    outside.show();
    HostSettle();
    EXPECT_FALSE(host->close());
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(outside.isVisible());
    outside.refuse = false;
    EXPECT_TRUE(host->close());
    HostSettle();
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(outside.isVisible());
    EXPECT_TRUE(host->Frames().empty());
}

// The host's close box with a dialog open over it (the lease map's CGM
// dialog and a message box over that): both close, then the host; a
// dialog that refuses is named, and the host stays.
TEST_F(ZVHostTest, TheCloseBoxOverAnOpenDialogClosesItAndTheHostOrSaysWhy)
{
    host->OpenDocument("ZVTest");
    HostSettle();
    kvui::MessageCapture boxes;
    for (const bool refuse : {true, false}) {
        RefusingDialog dialog;
        dialog.setWindowTitle("CGM");
        dialog.refuse = refuse;
        RefusingDialog over;
        over.setWindowTitle("Question");
        over.refuse = false;
        bool overEnded = false;
        QTimer::singleShot(0, &dialog, [&] {
            QTimer::singleShot(0, &over, [&] { host->CloseOverModalWindows(); });
            over.exec();
            overEnded = true;
        });
        // the dialog refusing is closed by hand once the message is out
        QTimer::singleShot(500, &dialog, [&] {
            dialog.refuse = false;
            dialog.reject();
        });
        dialog.exec();
        HostSettle();
        EXPECT_TRUE(overEnded);
        if (refuse) {
            EXPECT_EQ(boxes.Texts(),
                      std::vector<std::string>{"ZV is not closed: the window \"CGM\" stays open. Close it first."});
            EXPECT_TRUE(host->isVisible());
            EXPECT_EQ(host->Frames().size(), 1u);
        } else {
            EXPECT_EQ(boxes.Count(), 1u) << "no message the second time";
            EXPECT_FALSE(host->isVisible());
            EXPECT_TRUE(host->Frames().empty());
        }
    }
}

TEST(ZVHostLogin, SplitsAtTheFirstSlashAndTheLastAt)
{
    struct Case { const char* text; bool ok; const char* user; const char* password; const char* service; };
    const Case cases[] = {
        {"TAMBRIN/tambrin@DEMO", true, "TAMBRIN", "tambrin", "DEMO"},
        {"scott/p@ss@ORCL", true, "scott", "p@ss", "ORCL"},
        {"scott/a/b", true, "scott", "a/b", ""},
        {"scott/@", true, "scott", "", ""},
        {"scott", false, "", "", ""},
        {"/pw@X", false, "", "", ""},
    };
    for (const Case& c : cases) {
        std::string user, password, service;
        EXPECT_EQ(ZVSplitLogin(c.text, user, password, service), c.ok) << c.text;
        EXPECT_EQ(user, c.user) << c.text;
        EXPECT_EQ(password, c.password) << c.text;
        EXPECT_EQ(service, c.service) << c.text;
    }
    setenv(ZV_LOGIN_VARIABLE, "u/p@s", 1);
    std::string user, password, service;
    EXPECT_TRUE(ZVLoginFromEnvironment(user, password, service));
    EXPECT_EQ(service, "s");
    unsetenv(ZV_LOGIN_VARIABLE);
    EXPECT_FALSE(ZVLoginFromEnvironment(user, password, service));
}

} // namespace
