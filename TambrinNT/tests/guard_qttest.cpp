// The message loop's guard: an exception that escapes an event handler ends
// that step, not the program.  A database error is shown with "Unhandled
// Exception. Please Report to korvane." and its text, and the loop goes on
// to the next event; the user's own Cancel (ORA-01013) shows no box, and
// the log says it was cancelled.  This program makes the map program's own
// application object.
#include "TambrinPCApp.h"

#include "KvException.h"
#include "KvLog.h"
#include "KvLogView.h"
#include "KvUvException.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTimer>

#include <stdexcept>

namespace {

// Throws what the event's type says.
class Thrower : public QObject
{
public:
    enum { Database = QEvent::User, Cancel, Common, Standard, Unknown };
    bool event(QEvent* e) override
    {
        switch (static_cast<int>(e->type())) {
        case Database:
            throw CKvException(KV_EXC_DB_ERROR, "test", 1, "ORA-00942: table or view does not exist");
        case Cancel:
            throw CKvException(KV_EXC_DB_ERROR, "test", 1, "ORA-01013: user requested cancel of current operation");
        case Common:
            throw CKvUvException(KVUV_USER_TEXT, "test", 1, "Can't open /nowhere/map.mpi");
        case Standard:
            throw std::runtime_error("the work folder is full");
        case Unknown:
            throw 42; // of no kind the guard knows
        default:
            return QObject::event(e);
        }
    }
};

// The log's lines, as its view holds them.
std::vector<std::string> LinesOf(const CKvLogView& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.ListBox()->count(); ++i)
        lines.push_back(view.ListBox()->item(i)->text().toStdString());
    return lines;
}

// The map program's application object (once a process: the test runs in
// a process of its own), the boxes captured, the log in a view.
struct Program
{
    static int& Argc()
    {
        static int argc = 1;
        return argc;
    }
    static char** Argv()
    {
        static char name[] = "tambrin-guard-test";
        static char* argv[] = {name, nullptr};
        return argv;
    }
    Program() { CKvLog::AttachLogView(&view); }
    ~Program() { CKvLog::DetachLogView(&view); }

    CTambrinPCQtApp app{Argc(), Argv()};
    kvui::MessageCapture boxes;
    CKvLogView view;
};

} // namespace

TEST(Guard, AnEscapedExceptionEndsItsStepAndTheLoopGoesOn)
{
    if (!kvtest::InOwnProcess()) // a process makes its application object once
        return;
    Program program;
    CTambrinPCQtApp& app = program.app;
    const kvui::MessageCapture& boxes = program.boxes;
    const CKvLogView& view = program.view;
    Thrower thrower;
    // each event after the one that threw is delivered: the loop went on
    for (int type : {Thrower::Database, Thrower::Cancel, Thrower::Common, Thrower::Standard, Thrower::Unknown})
        QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(type)));
    QTimer::singleShot(0, [] { QTimer::singleShot(0, [] { QCoreApplication::exit(7); }); });
    EXPECT_EQ(app.exec(), 7);
    ASSERT_EQ(boxes.Count(), 4u) << "the cancel shows no box";
    const std::vector<std::string> texts = boxes.Texts();
    EXPECT_EQ(texts[0].rfind("Unhandled Exception. Please Report to korvane.\nORA-00942:", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find("the program goes on"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("/nowhere/map.mpi"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("the work folder is full"), std::string::npos) << texts[2];
    EXPECT_EQ(texts[3].rfind("Unhandled Exception. Please Report to korvane.\nAn error of no known kind.", 0), 0u)
        << texts[3];
    EXPECT_EQ(app.GetEscapedMessage(), "An error of no known kind.");
    int cancelled = 0;
    for (const std::string& line : LinesOf(view)) {
        cancelled += line.rfind("Cancelled.", 0) == 0;
        EXPECT_EQ(line.find("ORA-01013"), std::string::npos) << line;
    }
    EXPECT_EQ(cancelled, 1);
}

// A notice box of the user's Cancel that a step shows itself is the log's
// one line too.
TEST(Guard, ANoticeOfTheUsersCancelIsALogLine)
{
    if (!kvtest::InOwnProcess())
        return;
    Program program;
    KvShowMessage("Report well: ORA-01013: user requested cancel of current operation", "", KV_MB_OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(program.boxes.Count(), 0u);
    const std::vector<std::string> lines = LinesOf(program.view);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("Report well: cancelled.", 0), 0u) << lines.back();
}
