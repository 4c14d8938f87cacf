// The message-box hook: captured boxes, real boxes answered by a click, and
// the answer a box gives without a display.
#include "kvmessagebox.h"

#include "kvtestapp.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace kvui;

namespace {

QApplication& BoxApp() { return TestApplication(); }

// Clicks `button` of the next message box once it is shown.
void ClickWhenShown(QMessageBox::StandardButton button, QString* seenText)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seenText = box->windowTitle() + "|" + box->text();
        box->button(button)->click();
    });
}

} // namespace

TEST(MessageCapture, RecordsBoxesAndAnswersFromTheScript)
{
    MessageCapture capture;
    capture.Answer(KV_IDNO);
    EXPECT_EQ(KvShowMessage("Save changes?", "Tambrin", KV_MB_YESNO | KV_MB_ICONQUESTION), KV_IDNO);
    // script used up: the default answers
    EXPECT_EQ(KvShowMessage("again?", "", KV_MB_YESNO), KV_IDYES);
    EXPECT_EQ(KvShowMessage("again?", "", KV_MB_YESNOCANCEL | KV_MB_DEFBUTTON2), KV_IDNO);
    EXPECT_EQ(ShowMessage("Can't get user name!"), KV_IDOK);
    EXPECT_EQ(KvShowMessage(nullptr, nullptr, KV_MB_RETRYCANCEL), KV_IDCANCEL);

    auto m = capture.Messages();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].caption, "Tambrin");
    EXPECT_EQ(m[0].text, "Save changes?");
    EXPECT_EQ(m[0].type, unsigned(KV_MB_YESNO | KV_MB_ICONQUESTION));
    EXPECT_EQ(m[0].answer, KV_IDNO);
    EXPECT_EQ(m[3].text, "Can't get user name!");
    EXPECT_EQ(m[4].text, "");
    capture.Clear();
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(MessageCapture, InnermostCaptureWinsAndTheOuterResumes)
{
    MessageCapture outer;
    {
        MessageCapture inner;
        KvShowMessage("inner", "", KV_MB_OK);
        EXPECT_EQ(inner.Texts(), std::vector<std::string>{"inner"});
    }
    KvShowMessage("outer", "", KV_MB_OK);
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
}

TEST(MessageBoxHook, WithoutApplicationWritesStandardErrorAndGivesTheDefault)
{
    if (!kvtest::InOwnProcess()) // a process without an application
        return;
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    struct Case { unsigned type; int answer; } cases[] = {
        {KV_MB_OK, KV_IDOK},           {KV_MB_OKCANCEL, KV_IDOK},
        {KV_MB_YESNO, KV_IDYES},       {KV_MB_YESNO | KV_MB_DEFBUTTON2, KV_IDNO},
        {KV_MB_YESNOCANCEL, KV_IDYES}, {KV_MB_RETRYCANCEL, KV_IDCANCEL},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(KvShowMessage("disk full", "Tambrin", c.type), c.answer) << c.type;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tambrin: disk full\n");
    }
}

TEST(MessageBoxHook, ShowsAQtBoxAndMapsTheClickedButton)
{
    BoxApp();
    struct Case { unsigned type; QMessageBox::StandardButton click; int answer; } cases[] = {
        {KV_MB_OK | KV_MB_ICONERROR, QMessageBox::Ok, KV_IDOK},
        {KV_MB_OKCANCEL, QMessageBox::Cancel, KV_IDCANCEL},
        {KV_MB_YESNO, QMessageBox::No, KV_IDNO},
        {KV_MB_YESNOCANCEL, QMessageBox::Yes, KV_IDYES},
        {KV_MB_RETRYCANCEL, QMessageBox::Retry, KV_IDRETRY},
    };
    for (const Case& c : cases) {
        QString seen;
        ClickWhenShown(c.click, &seen);
        EXPECT_EQ(KvShowMessage("Really?", "Caption", c.type), c.answer) << c.type;
        EXPECT_EQ(seen, "Caption|Really?");
    }
}

// A box shows its text as its journal writes it: UTF-8 as it is, a byte
// that is no part of UTF-8 as the Latin-1 character it codes, never a
// replacement character.
TEST(MessageBoxHook, ABoxShowsItsTextInOneEncodingWithItsJournal)
{
    BoxApp();
    struct Case
    {
        const char* text;
        QString shown;
    } cases[] = {
        {"29\xC2\xB0" "25'N", QString::fromUtf8("29\u00B025'N")},
        {"29\xB0" "25'N", QString::fromUtf8("29\u00B025'N")},
        {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x97\xba", QString::fromUtf8("Caf\u00e9 \u20ac \U0001F5FA")},
        {"Caf\xe9 \xc3 \xed\xa0\x80", QString::fromUtf8("Caf\u00e9 \u00c3 \u00ed\u00a0\u0080")},
    };
    for (const Case& c : cases) {
        QString seen;
        ClickWhenShown(QMessageBox::Ok, &seen);
        EXPECT_EQ(KvShowMessage(c.text, "Print", KV_MB_OK), KV_IDOK);
        EXPECT_EQ(seen, "Print|" + c.shown) << c.text;
        EXPECT_FALSE(seen.contains(QChar(0xFFFD))) << c.text;
    }
}

TEST(MessageBoxHook, AWorkerThreadsRouteTakesItsBoxesAndEndsWithIt)
{
    App();
    std::vector<std::string> routed;
    std::string onStderr;
    int first = 0, second = 0;
    std::thread worker([&] {
        SetThreadMessageRoute([&](const std::string& text, const std::string& caption, unsigned type) {
            routed.push_back(caption + "|" + text + "|" + std::to_string(type));
            return KV_IDNO;
        });
        first = KvShowMessage("Replace it?", "Export", KV_MB_YESNO);
        SetThreadMessageRoute({});
        testing::internal::CaptureStderr();
        second = KvShowMessage("after", "", KV_MB_OK);
        onStderr = testing::internal::GetCapturedStderr();
    });
    worker.join();
    EXPECT_EQ(first, KV_IDNO);
    EXPECT_EQ(routed, std::vector<std::string>{"Export|Replace it?|4"});
    // without a route a worker's box is not shown on the screen
    EXPECT_EQ(second, KV_IDOK);
    EXPECT_EQ(onStderr, "after\n");
    // the route is the worker's own: this thread's boxes are not routed
    MessageCapture capture;
    KvShowMessage("main", "", KV_MB_OK);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"main"});
}

// The user's own Cancel of a statement is no error: a notice that says it
// goes to the program's log, unshown and unjournaled; a question that says
// it is asked all the same.
TEST(MessageBoxHook, ANoticeOfTheUsersCancelGoesToTheLogNotToTheScreen)
{
    MessageCapture capture;
    std::vector<std::string> logged;
    const CancelNoticeRoute previous =
        SetCancelNoticeRoute([&logged](const std::string& text) { logged.push_back(text); });
    const std::string cancel = "ORA-01013: user requested cancel of current operation";
    EXPECT_EQ(KvShowMessage(cancel.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING), KV_IDOK);
    EXPECT_EQ(KvShowMessage(("Report well: " + cancel).c_str(), "", KV_MB_OK), KV_IDOK);
    capture.Answer(KV_IDNO);
    EXPECT_EQ(KvShowMessage((cancel + "\nTry again?").c_str(), "", KV_MB_YESNO), KV_IDNO);
    KvShowMessage("ORA-00054: resource busy", "", KV_MB_OK);
    SetCancelNoticeRoute(previous);
    EXPECT_EQ(logged, (std::vector<std::string>{cancel, "Report well: " + cancel}));
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{cancel + "\nTry again?", "ORA-00054: resource busy"}));
}

// Once the program stops no box is shown or journaled: each gives the
// answer of a user who is gone, who agrees to nothing.
TEST(MessageBoxHook, AStoppingProgramAsksNothing)
{
    if (!kvtest::InOwnProcess()) // the stop is for the rest of the process
        return;
    const std::string journal = testing::TempDir() + "stop-journal.jsonl";
    std::remove(journal.c_str());
    setenv("TAMBRIN_MESSAGE_JOURNAL", journal.c_str(), 1);
    BoxApp();
    RequestStop();
    EXPECT_TRUE(StopRequested());
    MessageCapture capture;
    const struct
    {
        unsigned type;
        int answer;
    } cases[] = {{KV_MB_OK, KV_IDOK},
                 {KV_MB_OKCANCEL, KV_IDCANCEL},
                 {KV_MB_YESNO, KV_IDNO},
                 {KV_MB_YESNO | KV_MB_DEFBUTTON2, KV_IDNO},
                 {KV_MB_YESNOCANCEL, KV_IDCANCEL},
                 {KV_MB_RETRYCANCEL, KV_IDCANCEL},
                 {0x2, 3}}; // abort, retry, ignore: Abort
    for (const auto& c : cases)
        EXPECT_EQ(KvShowMessage("Map name already exists! Overwrite it?", "", c.type), c.answer) << c.type;
    EXPECT_EQ(capture.Count(), 0u);
    std::FILE* f = std::fopen(journal.c_str(), "r");
    EXPECT_EQ(f, nullptr) << "a box of the stop was journaled";
    if (f)
        std::fclose(f);
}
