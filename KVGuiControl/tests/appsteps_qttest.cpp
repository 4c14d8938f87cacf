// The window programs' application and the database's steps: each event a
// loop delivers is a step of its own, so that a refusal of the database's
// files that one user action met is said once, in its step, and the next
// action says its own; an event of a dialog's own loop is a step of its
// own, an event a handler sends is part of the step under way.  The
// refusal comes in the notice a handler shows, as a step that met it in a
// statement says it; a logon after it in the step is not tried.
#include "KvGuiApplication.h"

#include "KvDbAbsDataMgr.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kRefused = "ORA-01578: ORACLE data block corrupted: /data/oracle/demo/tambrin.db";

// Runs its work at each event of the user's type, in the step the event is.
class Handler : public QObject
{
public:
    static constexpr QEvent::Type kWork = QEvent::User;
    std::function<void()> work;
    bool event(QEvent* e) override
    {
        if (e->type() != kWork)
            return QObject::event(e);
        work();
        return true;
    }
};

// The application object (once a process: each test runs in a process of
// its own) and the boxes captured.
struct Program
{
    static int& Argc()
    {
        static int argc = 1;
        return argc;
    }
    static char** Argv()
    {
        static char name[] = "tambrin-steps-test";
        static char* argv[] = {name, nullptr};
        return argv;
    }
    CKvGuiApplication app{Argc(), Argv()};
    kvui::MessageCapture boxes;

    // The loop run until the events posted so far are delivered.
    void Run()
    {
        QTimer::singleShot(0, [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); });
        app.exec();
    }
};

// What a handler does under a damaged database: it says the refusal of its
// query, tries a logon more and says what came of that, and ends.
void RefusedWork(const std::string& query)
{
    kvui::ShowMessage(kRefused + "\n" + query, "Detail Selection - Leases", KV_MB_OK | KV_MB_ICONWARNING);
    CKvDbAbsDataMgr mgr;
    try {
        mgr.Connect();
        kvui::ShowMessage("logged on");
    } catch (const CKvException& e) {
        kvui::ShowMessage(e.GetErrorMessage(false, false));
    }
    kvui::ShowMessage("No Leases Found in EUGENE ISLAND 25.");
}

TEST(AppSteps, EachEventALoopDeliversIsAStepOfItsOwn)
{
    if (!kvtest::InOwnProcess())
        return;
    Program program;
    Handler handler;
    std::vector<const CKvDbAbsDataMgr::Step*> steps;
    std::vector<std::string> refusals;
    handler.work = [&] {
        steps.push_back(CKvDbAbsDataMgr::Step::S_Current());
        RefusedWork("select " + std::to_string(steps.size()) + " from dual");
        refusals.push_back(steps.back() ? steps.back()->Refusal() : "no step");
    };
    for (int i = 0; i < 2; ++i)
        QCoreApplication::postEvent(&handler, new QEvent(Handler::kWork));
    program.Run();
    EXPECT_EQ(program.boxes.Texts(),
              (std::vector<std::string>{kRefused + "\nselect 1 from dual", kRefused + "\nselect 2 from dual"}));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NE(steps[0], nullptr);
    EXPECT_NE(steps[1], nullptr);
    EXPECT_EQ(refusals, (std::vector<std::string>{kRefused, kRefused}));
    EXPECT_EQ(CKvDbAbsDataMgr::Step::S_Current(), nullptr) << "a step outside the events";
}

TEST(AppSteps, AnEventOfADialogsLoopIsAStepOfItsOwn)
{
    if (!kvtest::InOwnProcess())
        return;
    Program program;
    Handler handler;
    const CKvDbAbsDataMgr::Step* outer = nullptr;
    const CKvDbAbsDataMgr::Step* inner = nullptr;
    bool innerRefusedAtFirst = true;
    handler.work = [&] {
        outer = CKvDbAbsDataMgr::Step::S_Current();
        kvui::ShowMessage(kRefused + "\nselect 1 from dual");
        // the user's look-up in a dialog the step opened: a step of its own
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            inner = CKvDbAbsDataMgr::Step::S_Current();
            innerRefusedAtFirst = inner && inner->Refused();
            RefusedWork("select 2 from dual");
            dialog.accept();
        });
        dialog.exec();
        // back in the step that met the refusal
        EXPECT_EQ(CKvDbAbsDataMgr::Step::S_Current(), outer);
        kvui::ShowMessage("The query is not correct.");
    };
    QCoreApplication::postEvent(&handler, new QEvent(Handler::kWork));
    program.Run();
    EXPECT_NE(outer, nullptr);
    EXPECT_NE(inner, nullptr);
    EXPECT_NE(inner, outer);
    EXPECT_FALSE(innerRefusedAtFirst);
    EXPECT_EQ(program.boxes.Texts(),
              (std::vector<std::string>{kRefused + "\nselect 1 from dual", kRefused + "\nselect 2 from dual"}));
}

TEST(AppSteps, AnEventAHandlerSendsIsOfTheStepUnderWay)
{
    if (!kvtest::InOwnProcess())
        return;
    Program program;
    Handler handler, other;
    const CKvDbAbsDataMgr::Step* sent = nullptr;
    other.work = [&] {
        sent = CKvDbAbsDataMgr::Step::S_Current();
        kvui::ShowMessage(kRefused + "\nselect 2 from dual");
    };
    const CKvDbAbsDataMgr::Step* step = nullptr;
    handler.work = [&] {
        step = CKvDbAbsDataMgr::Step::S_Current();
        kvui::ShowMessage(kRefused + "\nselect 1 from dual");
        QEvent work(Handler::kWork);
        QCoreApplication::sendEvent(&other, &work);
    };
    QCoreApplication::postEvent(&handler, new QEvent(Handler::kWork));
    program.Run();
    EXPECT_NE(step, nullptr);
    EXPECT_EQ(sent, step);
    EXPECT_EQ(program.boxes.Texts(), std::vector<std::string>{kRefused + "\nselect 1 from dual"});
}

} // namespace
