// The Progress window of a window's query that waits for a database file
// another connection holds locked (an exclusive transaction): it comes at
// once and takes Cancel, over a modal dialog too, also for a query of
// another thread and for one that an event of the wait runs; the window
// keeps no input: what is typed into it, or into the Progress window,
// meanwhile waits, and comes to it in its order once the wait is over; a
// Progress window goes only once no query waits any more.
#include "CommonFrameWork.h"
#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvGuiDbWait.h"
#include "KvGuiProgressDlg.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvtestwait.h"
#include "kvwait.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Far below the 30 s a lock wait lasts when nothing gives it up.
constexpr qint64 kCancelledWithinMs = 10000;

class DbWait : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        Sql({"create table lockme (n number)", "insert into lockme values (1)"});
        const std::string file = LockedFile();
        ASSERT_EQ(sqlite3_open(file.c_str(), &m_holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_holder);
    }
    void TearDown() override
    {
        sqlite3_close(m_holder);
        GuiDb::TearDown();
    }

    // The file another program holds locked.
    std::string LockedFile() const { return (m_home / "oracle" / "test" / "tambrin.db").string(); }

    // A query of the window: the message of its failure ("" when it ran).
    static std::string Query()
    {
        CKvDbAbsDataMgr db;
        try {
            db.Connect();
            db.Select("select n from TAMBRIN.lockme");
            db.Disconnect();
        } catch (const CKvException& e) {
            return e.GetErrorMessage(false, false);
        }
        return "";
    }

    // Cancel of the wait's window pressed as the user does, through the
    // window system (which a modal window would block).
    static void PressCancel(CKvGuiProgressDlg& progress)
    {
        auto* cancel = progress.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(progress.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          cancel->mapTo(&progress, cancel->rect().center()));
    }

    sqlite3* m_holder = nullptr;
};

// A window with a box that has the keyboard.
struct TypingWindow
{
    TypingWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit = new QLineEdit);
        window.show();
        window.activateWindow();
        edit->setFocus();
        QCoreApplication::processEvents();
    }
    void Type(const char* keys)
    {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(window.windowHandle(), *key);
    }

    QWidget window;
    QLineEdit* edit = nullptr;
};

TEST_F(DbWait, KeysTypedWhileAQueryWaitsComeInTheirOrderOnceItEnds)
{
    CKvGuiDbWait waits;
    TypingWindow w;
    // the first key typed runs the query, as the area box's does
    std::string message;
    qint64 cancelledAfter = -1;
    QElapsedTimer clock;
    bool queried = false;
    QObject::connect(w.edit, &QLineEdit::textEdited, [&] {
        if (queried)
            return;
        queried = true;
        clock.start();
        message = Query();
        cancelledAfter = clock.elapsed();
    });
    // while it waits: two keys typed, then Cancel once the window is there
    qint64 shownAfter = -1;
    QString textWhileWaiting;
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!queried)
            return;
        CKvGuiProgressDlg* progress = waits.GetWindow();
        if (progress && progress->isVisible() && shownAfter < 0)
            shownAfter = clock.elapsed();
        if (++ticks == 2)
            w.Type("bc");
        // the Progress window in front: what is typed there is for the box
        if (ticks == 3 && progress)
            QTest::keyClick(progress->windowHandle(), 'd');
        if (ticks == 4 && progress) {
            textWhileWaiting = w.edit->text();
            PressCancel(*progress);
        }
    });
    tick.start(50);
    w.Type("a");
    tick.stop();

    EXPECT_NE(message.find("ORA-01013"), std::string::npos) << message;
    EXPECT_GE(shownAfter, 0) << "no Progress window";
    EXPECT_LT(shownAfter, 1000);
    EXPECT_LT(cancelledAfter, kCancelledWithinMs);
    EXPECT_EQ(textWhileWaiting, "a") << "the keys typed during the wait came at once";
    kvui::WaitUntil([&] { return w.edit->text() == "abcd"; });
    EXPECT_EQ(w.edit->text(), "abcd") << "the keys typed during the wait are not as typed";
}

// The map program's main window, which progress windows take as their
// owner when no parent is given.
class MainFrame : public QWidget, public CKvMainFrameAccess
{
public:
    CDocument* GetActiveDocument() override { return nullptr; }
    CTambrinPCDoc* GetActiveTambrinPCDoc() override { return nullptr; }
    CTambrinPCTreeView* GetFirstViewOfActiveDocument() override { return nullptr; }
};

TEST_F(DbWait, TheWindowOverAModalDialogTakesCancel)
{
    CKvGuiDbWait waits;
    MainFrame frame;
    frame.show();
    QDialog dialog(&frame);
    dialog.setModal(true);
    std::string message;
    qint64 elapsed = -1;
    QTimer::singleShot(0, &dialog, [&] {
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (CKvGuiProgressDlg* progress = waits.GetWindow(); progress && progress->isVisible())
                PressCancel(*progress);
        });
        tick.start(100);
        QElapsedTimer clock;
        clock.start();
        message = Query();
        elapsed = clock.elapsed();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_NE(message.find("ORA-01013"), std::string::npos) << message;
    EXPECT_LT(elapsed, kCancelledWithinMs) << "Cancel did not reach the window over the modal dialog";
}

// The window says what the wait waits for, with the database file, and all
// of it shows: none of it is cut, however long the file's path.
TEST_F(DbWait, TheWindowSaysTheWaitWhole)
{
    CKvGuiDbWait waits;
    MainFrame frame;
    frame.show();
    QString said;
    bool fits = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        CKvGuiProgressDlg* progress = waits.GetWindow();
        if (!progress || !progress->isVisible())
            return;
        for (const QLabel* label : progress->findChildren<QLabel*>())
            if (label->text().startsWith("Waiting")) {
                said = label->text();
                fits = label->heightForWidth(label->width()) <= label->height() &&
                       label->geometry().right() < progress->width();
                for (const QString& word : said.split(' '))
                    fits = fits && label->fontMetrics().horizontalAdvance(word) <= label->width();
            }
        PressCancel(*progress);
    });
    tick.start(100);
    const std::string message = Query();
    tick.stop();
    EXPECT_NE(message.find("ORA-01013"), std::string::npos) << message;
    ASSERT_FALSE(said.isEmpty()) << "the window says nothing of the wait";
    EXPECT_EQ(said.toStdString(), "Waiting: another program holds the database " + LockedFile() + ".");
    EXPECT_TRUE(fits) << "cut in the window: " << said.toStdString();
}

TEST_F(DbWait, AQueryThatAnEventOfTheWaitRunsWaitsInTheSameWindow)
{
    CKvGuiDbWait waits;
    std::string inner;
    QTimer::singleShot(200, [&inner] { inner = Query(); });
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Cancel once the inner query waits too
        if (++ticks == 10 && waits.GetWindow())
            PressCancel(*waits.GetWindow());
    });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    const std::string outer = Query();
    const qint64 elapsed = clock.elapsed();
    tick.stop();
    EXPECT_NE(inner.find("ORA-01013"), std::string::npos) << "the inner query: " << inner;
    EXPECT_NE(outer.find("ORA-01013"), std::string::npos) << "the outer query: " << outer;
    EXPECT_LT(elapsed, kCancelledWithinMs);
}

// Another thread's query, while this one waits for it as a report window
// waits for its database thread.
class QueryThread : public QThread
{
public:
    explicit QueryThread(QEventLoop& loop) : m_loop(loop) {}
    void run() override
    {
        kvora::SetLockWaitFallback(CKvGuiDbWait::PollOfAnotherThread);
        kvora::Error error;
        if (auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error)) {
            kvora::Cursor cursor(*session);
            try {
                cursor.Parse("select n from lockme");
                cursor.Execute();
                while (cursor.Fetch()) {
                }
            } catch (const kvora::OraException& e) {
                error = e.error();
            }
        }
        code = error.code;
        kvora::SetLockWaitFallback(nullptr);
        QMetaObject::invokeMethod(&m_loop, "quit", Qt::QueuedConnection);
    }
    std::atomic<int> code{-1};

private:
    QEventLoop& m_loop;
};

TEST_F(DbWait, AWaitOfAnotherThreadShowsTheWindowAndTakesCancel)
{
    CKvGuiDbWait waits;
    TypingWindow w;
    QEventLoop loop;
    QueryThread thread(loop);
    bool shown = false;
    QString textWhileWaiting;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        CKvGuiProgressDlg* progress = waits.GetWindow();
        if (!progress || !progress->isVisible() || shown)
            return;
        shown = true;
        w.Type("x");
        textWhileWaiting = w.edit->text();
        PressCancel(*progress);
    });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    thread.start();
    CKvGuiDbWait::RunWhileAnotherThreadWorks(loop);
    thread.wait();
    tick.stop();
    EXPECT_TRUE(shown) << "no Progress window";
    EXPECT_EQ(thread.code.load(), 1013);
    EXPECT_LT(clock.elapsed(), kCancelledWithinMs);
    EXPECT_EQ(textWhileWaiting, "") << "a key typed while the other thread worked came at once";
    kvui::WaitUntil([&] { return w.edit->text() == "x"; });
    EXPECT_EQ(w.edit->text(), "x");
}

// What the caller of a query that an event of the wait ran does once Cancel
// stopped it, while the outer query still waits.
enum class AfterCancel { Nothing, OwnBox, BoxOverTheWindow };

class DbWaitCancelled : public DbWait, public ::testing::WithParamInterface<AfterCancel>
{
};

// The caller's box stays open longer than the waits' pause that ends them.
constexpr int kBoxOpenMs = 3 * 5 * kvora::kWaitPollMs;

TEST_P(DbWaitCancelled, NoProgressWindowGoesWhileAQueryStillWaits)
{
    CKvGuiDbWait waits;
    MainFrame frame;
    frame.show();
    frame.activateWindow();
    QCoreApplication::processEvents();
    int running = 0; // the queries under way
    std::vector<QPointer<CKvGuiProgressDlg>> windows;
    std::vector<std::string> goneWhileRunning;
    std::vector<bool> overAnEarlierWindow;
    const auto query = [&running] {
        ++running;
        std::string message = Query();
        --running;
        return message;
    };
    std::string inner;
    QTimer::singleShot(200, [&] {
        inner = query();
        if (GetParam() == AfterCancel::Nothing)
            return;
        // the failure said in a modal box, as a window's check does
        QWidget* parent = GetParam() == AfterCancel::BoxOverTheWindow ? windows.front().data() : nullptr;
        QDialog box(parent);
        box.setModal(true);
        QTimer::singleShot(kBoxOpenMs, &box, &QDialog::accept);
        box.exec();
    });
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        CKvGuiProgressDlg* progress = waits.GetWindow();
        if (!progress)
            return;
        if (std::find(windows.begin(), windows.end(), progress) == windows.end()) {
            QWindow* under = progress->windowHandle() ? progress->windowHandle()->transientParent() : nullptr;
            overAnEarlierWindow.push_back(std::any_of(windows.begin(), windows.end(), [under](const auto& earlier) {
                return under && earlier && earlier->windowHandle() == under;
            }));
            windows.emplace_back(progress);
            QObject::connect(progress, &QObject::destroyed, [&running, &goneWhileRunning, n = windows.size()] {
                if (running > 0)
                    goneWhileRunning.push_back("Progress window " + std::to_string(n));
            });
        }
        // the first Cancel once the inner query waits too
        if (progress->isVisible() && (windows.size() > 1 || ticks >= 10))
            PressCancel(*progress);
    });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    const std::string outer = query();
    const qint64 elapsed = clock.elapsed();
    tick.stop();
    EXPECT_NE(inner.find("ORA-01013"), std::string::npos) << "the inner query: " << inner;
    EXPECT_NE(outer.find("ORA-01013"), std::string::npos) << "the outer query: " << outer;
    EXPECT_LT(elapsed, kCancelledWithinMs);
    ASSERT_FALSE(windows.empty()) << "no Progress window";
    EXPECT_EQ(goneWhileRunning, std::vector<std::string>{}) << "deleted while a query was on its way";
    for (std::size_t n = 0; n < overAnEarlierWindow.size(); ++n)
        EXPECT_FALSE(overAnEarlierWindow[n]) << "Progress window " << n + 1 << " came over an earlier, leaving one";
    // and all go once the waits are over
    kvui::WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::all_of(windows.begin(), windows.end(), [](const auto& w) { return w.isNull(); });
    });
    for (std::size_t n = 0; n < windows.size(); ++n)
        EXPECT_TRUE(windows[n].isNull()) << "Progress window " << n + 1 << " stays after the waits";
}

INSTANTIATE_TEST_SUITE_P(Sequences, DbWaitCancelled,
                         ::testing::Values(AfterCancel::Nothing, AfterCancel::OwnBox, AfterCancel::BoxOverTheWindow),
                         [](const ::testing::TestParamInfo<AfterCancel>& info) {
                             switch (info.param) {
                             case AfterCancel::Nothing:
                                 return "NothingShown";
                             case AfterCancel::OwnBox:
                                 return "ItsOwnBox";
                             case AfterCancel::BoxOverTheWindow:
                                 return "ABoxOverTheProgressWindow";
                             }
                             return "";
                         });

} // namespace
