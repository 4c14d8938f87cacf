// A module window of the ZV host opened while another program holds the
// demo database locked, the user's Cancel of the first wait of its opening:
// the window is not opened, no box comes, the log says "cancelled" once
// and never ORA-01013; opened again once the lock is gone, its form and its
// Run are those of a window whose opening nobody cancelled.  A case for
// every window the search module offers (Detail Selections, Color Lease
// Map).
#include "demo_fixture.h"

#include "KvDbDatasetSet.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiSelectDlg.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvUtRegistry.h"
#include "ZVHostWindow.h"
#include "search_host.h"
#include "ZVSearchFrame.h"
#include "ZVSearchView.h"
#include "fault_walk.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvwait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

class ZVCancelledOpen : public SearchDemoRecorded
{
protected:
    void SetUp() override
    {
        SearchDemoRecorded::SetUp();
        if (HasFatalFailure())
            return;
        // the system's lines in a log of the test's own, and a notice of
        // the user's Cancel among them, as the programs have it
        CKvLog::SetConfigParams("1001 0 500 90 1 REPLACE");
        m_log = std::make_unique<CKvLogFile>();
        m_route = kvui::SetCancelNoticeRoute(
            [](const std::string& text) { CKvLog::Output(kvui::CancelledLine(text), KVLOG_SYSTEM, true); });
    }
    void TearDown() override
    {
        kvui::SetCancelNoticeRoute(m_route);
        CKvLog::AttachLogFile(nullptr);
        m_log.reset();
        LetGo();
        kvora::SetLockWaitFallback(nullptr);
        m_host.reset();
        SearchDemoRecorded::TearDown();
    }

    // A host just started with the search module, nothing of the database
    // read yet.
    void StartHost()
    {
        m_reports.Clear();
        m_mapgfx.Reset();
        StartSearchHost(m_host);
        QApplication::processEvents();
    }

    // The database file held in an exclusive transaction, as another
    // program holds it; the first wait for it is the user's Cancel, and the
    // lock goes with it.
    void HoldAndCancelTheFirstWait()
    {
        const fs::path file = DemoRoot() / "home" / "oracle" / "demo" / "tambrin.db";
        ASSERT_TRUE(fs::exists(file)) << file;
        ASSERT_EQ(sqlite3_open(file.c_str(), &m_holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_holder);
        m_waits = 0;
        kvora::SetLockWaitFallback([this] {
            ++m_waits;
            LetGo();
            return true;
        });
    }
    void LetGo()
    {
        if (m_holder)
            sqlite3_close(m_holder);
        m_holder = nullptr;
    }

    // The log's lines since the sink was made.
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(kvfs::NativePath(m_log->GetFileName()));
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line != " ")
                lines.push_back(line);
        return lines;
    }

    // What the window shows: its form's labels and lists, then what its Run
    // gives (the reports asked for, the lease map's calls).
    std::string FormAndRun(QMainWindow* window)
    {
        auto* frame = qobject_cast<CZVSearchFrame*>(window);
        CZVSearchView* view = frame ? frame->GetFieldView() : nullptr;
        if (!view || !view->GetSelectDlg())
            return "no form";
        std::string shown = "owner " + view->GetSelectDlg()->GetOwnerName() + ";";
        for (const QLabel* label : view->GetSelectDlg()->findChildren<QLabel*>())
            shown += " " + label->text().toStdString();
        for (const QComboBox* combo : view->GetSelectDlg()->findChildren<QComboBox*>())
            shown += " [" + std::to_string(combo->count()) + " " + combo->currentText().toStdString() + "]";
        m_reports.Clear();
        m_mapgfx.Reset();
        view->OnButtonRun();
        QApplication::processEvents();
        shown += view->LastRunReported() ? "\nreported:" : "\nnot reported:";
        for (const kvrpt::ListReport& list : m_reports.lists)
            shown += " " + list.clause;
        return shown + "\n" + m_mapgfx.Calls();
    }

    // The window's opening in the host as it stands, its first wait for
    // the database the user's Cancel: no window, no box, one line of the
    // cancel in the log; then opened again without the lock: `whole`.
    void Cancel(const std::string& type, const std::string& whole)
    {
        kvui::MessageCapture boxes;
        const size_t logged = LogLines().size();
        // the user's folders but for the log
        const auto saved = [] {
            return tambrintest::TreeOf(DemoRoot() / "work", true, [](const std::string& path) {
                return path.ends_with("/output") || path.find("/output/") != std::string::npos;
            });
        };
        const tambrintest::FileTree before = saved();
        HoldAndCancelTheFirstWait();
        ASSERT_FALSE(HasFatalFailure());
        QMainWindow* cancelled = m_host->OpenDocument(type);
        QApplication::processEvents();
        kvora::SetLockWaitFallback(nullptr);
        LetGo();
        EXPECT_EQ(m_waits, 1) << "the opening waited for the database " << m_waits << " times";
        EXPECT_EQ(cancelled, nullptr) << "the window opened over the user's Cancel";
        EXPECT_TRUE(m_host->Frames().empty());
        EXPECT_EQ(tambrintest::Differences(before, saved()), "") << "the user's folders are not as they were";
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        std::vector<std::string> said;
        const std::vector<std::string> log = LogLines();
        for (size_t i = logged; i < log.size(); ++i) {
            EXPECT_EQ(log[i].find("ORA-01013"), std::string::npos) << log[i];
            if (QString::fromStdString(log[i]).contains(QLatin1String("cancelled"), Qt::CaseInsensitive))
                said.push_back(log[i]);
        }
        EXPECT_EQ(said.size(), 1u) << "the log's lines of the cancel: " << ::testing::PrintToString(said);
        // the next opening, the lock gone: the window of an opening nobody cancelled
        EXPECT_EQ(FormAndRun(m_host->OpenDocument(type)), whole);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    }

    std::unique_ptr<CKvLogFile> m_log;
    kvui::CancelNoticeRoute m_route;
    sqlite3* m_holder = nullptr;
    int m_waits = 0;
    std::unique_ptr<CZVHostWindow> m_host;
};

TEST_F(ZVCancelledOpen, AWindowWhoseOpeningTheUserCancelledIsNotOpenedAndOpensWholeNextTime)
{
    StartHost();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> types;
    for (const ZVDocTypeInfo* type : m_host->DocTypes())
        types.push_back(type->name);
    ASSERT_FALSE(types.empty());
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        StartHost();
        ASSERT_FALSE(HasFatalFailure());
        const std::string whole = FormAndRun(m_host->OpenDocument(type));
        ASSERT_NE(whole, "no form");
        {
            SCOPED_TRACE("in a host just started: the datasets' look-up");
            StartHost();
            ASSERT_FALSE(HasFatalFailure());
            Cancel(type, whole);
        }
        {
            // the datasets known: the first read of the window's own
            SCOPED_TRACE("in a host that opened and closed the window before");
            for (QMainWindow* frame : m_host->Frames())
                delete frame->parentWidget();
            ASSERT_TRUE(m_host->Frames().empty());
            Cancel(type, whole);
        }
    }
}

} // namespace
