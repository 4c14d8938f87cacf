// The message loop's guard: a database exception that escapes an event
// handler is shown with "Unhandled Exception. Please Report to korvane."
// and its text, and the loop ends with -1.  This program makes the map
// program's own application object.
#include "TambrinPCApp.h"

#include "KvException.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

class Thrower : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw CKvException(KV_EXC_DB_ERROR, "test", 1, "ORA-00942: table or view does not exist");
        return QObject::event(e);
    }
};

} // namespace

TEST(Guard, AnEscapedDatabaseErrorIsShownAndEndsTheLoop)
{
    if (!kvtest::InOwnProcess()) // a process makes its application object once
        return;
    static int argc = 1;
    static char name[] = "tambrin-guard-test";
    static char* argv[] = {name, nullptr};
    CTambrinPCQtApp app(argc, argv);
    kvui::MessageCapture boxes;
    Thrower thrower;
    QTimer::singleShot(0, [&] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); });
    // the loop would otherwise go on
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(app.exec(), -1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Unhandled Exception. Please Report to korvane.\nORA-00942:", 0), 0u);
    EXPECT_EQ(app.GetEscapedMessage().rfind("ORA-00942:", 0), 0u);
}
