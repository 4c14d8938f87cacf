// The progress window while a statement waits for another session's lock,
// on the file database and on the server: the window is painted when Create
// returns, the events keep coming during the wait, and Cancel pressed then
// ends the statement at once (ORA-01013) instead of at the lock timeout.
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvGuiProgressDlg.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvwait.h"
#include "ora_cursor.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ProgressWait : public guitest::GuiDb, public ::testing::WithParamInterface<bool>
{
protected:
    ProgressWait() : GuiDb(GetParam()) {}
    void SetUp() override
    {
        GuiDb::SetUp();
        if (IsSkipped())
            return;
        kvui::TestApplication();
        Sql({"create table lockme (n number)", "insert into lockme values (1)"});
    }
};

// Counts the paint events of a widget.
class PaintCount : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

TEST_P(ProgressWait, CancelEndsAStatementThatWaitsForALock)
{
    // another session holds the lock of the row (the server) or of the
    // schema's file (the file database)
    kvora::Error error;
    auto holder = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    ASSERT_NE(holder, nullptr) << error.text;
    {
        kvora::Cursor update(*holder);
        update.Parse("update lockme set n = 2");
        update.Execute();
    }

    CKvGuiProgressDlg dlg;
    PaintCount painted;
    dlg.installEventFilter(&painted);
    dlg.Create(nullptr);
    EXPECT_GE(painted.paints, 1) << "painted before Create returns";

    // Cancel at the fifth tick of a timer started just before the
    // statement: only the wait's event processing can run it, however
    // slowly a loaded machine gives the ticks.
    int ticks = 0;
    std::string waiting;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        waiting = dlg.GetStatus();
        if (++ticks == 5)
            dlgtest::Click(dlg, kvui::IDCANCEL);
    });
    dlg.SetStatus("Querying Leases...");

    CKvDbInfo("TAMBRIN", "tambrin", "TEST");
    CKvDbAbsDataMgr db;
    db.Connect();
    std::string message;
    QElapsedTimer clock;
    clock.start();
    tick.start(20);
    try {
        db.Update("update TAMBRIN.lockme set n = 3");
    } catch (const CKvException& e) {
        message = e.GetErrorMessage(false, false);
    }
    const qint64 elapsed = clock.elapsed();
    tick.stop();
    EXPECT_NE(message.find("ORA-01013"), std::string::npos) << message;
    EXPECT_LT(elapsed, 10000) << "long before the 30 s lock wait ends";
    EXPECT_GE(ticks, 5) << "the events came while the statement waited";
    EXPECT_NE(dlg.CheckCancelButton(), 0);
    // a lock of the file database is said with its file while the statement
    // waits (a server's answer is no lock of a file), and once the
    // operation goes on its own status is back
    if (GetParam())
        EXPECT_EQ(waiting, "Querying Leases...");
    else
        EXPECT_EQ(waiting, kvora::LockWaitText((m_home / "oracle" / "test" / "tambrin.db").string()));
    EXPECT_EQ(dlg.GetStatus(), "Querying Leases...");
    dlg.DestroyWindow();

    // with the window gone, a wait calls nothing: the lock's own timeout
    // is what ends it, and the engine goes on once the lock is released
    ASSERT_TRUE(holder->Rollback(error)) << error.text;
    EXPECT_EQ(db.Update("update TAMBRIN.lockme set n = 3"), 1);
    db.Disconnect();
    EXPECT_EQ(Rows("select n from lockme"), (std::vector<std::vector<std::string>>{{"3"}}));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ProgressWait, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "File"; });

} // namespace
