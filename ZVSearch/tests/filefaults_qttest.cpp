// Every call of the file layer and of the database's files failed in turn
// on the ZV host's roads on the demo database (a Detail Selections search,
// a Color Lease Map post, the host closed with its module windows): each
// road is run once to count its calls, then once per call of a walk over
// them, that call failed with a cause.  No exception leaves the step and
// no case waits past a bound; the step either finished whole (what the
// module shows and the files are those of the step's run without a
// failure) or a message names the file and the cause; the user's settings
// and the database's files are as they were before the step or as the
// whole step left them, no temporary is left, and nothing is written
// outside the user's folders.
#include "demo_fixture.h"

#include "KvDbDatasetSet.h"
#include "KvGenericReportBuilder.h"
#include "KvLogFile.h"
#include "KvRepDialogs.h"
#include "KvRepFrame.h"
#include "KvRepView.h"
#include "KvRepWindows.h"
#include "KvReportRequests.h"
#include "KvUtRegistry.h"
#include "ZVHostWindow.h"
#include "ZVSearchFrame.h"
#include "ZVSearchView.h"
#include "fault_step.h"
#include "fault_walk.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "scrview.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tambrintest;
namespace fs = std::filesystem;

class ZVFileFaults : public SearchDemoRecorded
{
protected:
    void SetUp() override
    {
        SearchDemoRecorded::SetUp();
        if (HasFatalFailure())
            return;
        // the demo installation's folder: its home, work folder and registry
        m_root = fs::path(CKvUtRegistry::GetRegistry("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", false)).parent_path();
        kvfs::fault::Count();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        m_host.reset();
        SearchDemoRecorded::TearDown();
    }

    // A road of the host: what brings a host just started to the state
    // before the step, the step, and what the host shows of it.
    struct Road
    {
        std::function<void()> before;
        std::function<void()> step;
        std::function<std::string()> shown;
        WalkSize size;
    };

    fs::path Work() const { return m_root / "work"; }
    // The database's files, as against the rest of the installation.
    static bool Database(const std::string& path) { return path.starts_with("home/oracle/"); }
    // The user's settings, the work folder and the database's files; the
    // session's output (the log, which the step's result shows, and the
    // statements run) and the database's shared-memory index apart.
    static bool Unsaved(const std::string& path)
    {
        const bool user = path == "registry.ini" || path == "work" || path.starts_with("work/") || path == "home" ||
                          path == "home/oracle" || Database(path);
        return !user || path.ends_with("/output") || path.find("/output/") != std::string::npos || path.ends_with("-shm");
    }
    // An empty write-ahead log, which a close that another connection's
    // lock kept from removing it leaves, holds nothing.
    FileTree Saved() const
    {
        FileTree tree = TreeOf(m_root, true, Unsaved);
        std::erase_if(tree, [](const auto& entry) { return entry.first.ends_with("-wal") && entry.second.empty(); });
        return tree;
    }
    // Outside the user's folders: the installation but for its database,
    // and the folder the tests run in.
    FileTree Outside() const
    {
        FileTree tree = TreeOf(m_root, false, [](const std::string& path) {
            return path == "registry.ini" || path == "work" || Database(path);
        });
        for (auto& [name, stamp] : TreeOf(fs::current_path(), false))
            tree["./" + name] = stamp;
        return tree;
    }
    // What the host said: its boxes, and its log since `logged` lines.
    std::string Said(size_t logged) const
    {
        std::string said;
        for (const std::string& text : m_boxes->Texts())
            said += text + "\n";
        const std::vector<std::string> log = LogLines();
        for (size_t i = logged; i < log.size(); ++i)
            said += log[i] + "\n";
        return said;
    }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(fs::path(kvfs::NativePath(CKvUtRegistry::S_GetUserWorkPath("output\\"))) /
                         CKvLogFile::GetDefaultFileName());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The host started afresh with the search module, and the road's state
    // before the step.
    void Start(const Road& road)
    {
        m_host.reset();
        CKvDbDatasetSet::Clear();
        m_reports.Clear();
        m_mapgfx.Reset();
        m_boxes = std::make_unique<kvui::MessageCapture>();
        m_host = std::make_unique<CZVHostWindow>();
        std::string error;
        const std::string library = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVSearch.so";
        ASSERT_TRUE(m_host->LoadModule(library, error)) << error;
        m_host->show();
        road.before();
        QApplication::processEvents();
        m_reports.Clear();
        m_mapgfx.Reset();
        m_boxes->Clear();
    }
    void Walk(const Road& road)
    {
        Watchdog watchdog(60);
        Start(road);
        const FileTree before = Saved();
        const FileTree outside = Outside();
        const std::string shownBefore = road.shown();
        // once to warm what the module keeps, once counted
        road.step();
        PutBack(m_root, before, Unsaved);
        Start(road);
        kvfs::fault::Count();
        road.step();
        QApplication::processEvents();
        const CallCounts counts = CountedCalls();
        const std::string shownAfter = road.shown();
        const FileTree after = Saved();
        ASSERT_EQ(m_boxes->Texts(), std::vector<std::string>{}) << "the step without a failure said it";
        ASSERT_TRUE(shownBefore != shownAfter || before != after) << "the step does nothing";
        const std::vector<FaultCase> cases = WalkCases(counts, SizeOfWalk(road.size));
        const auto start = std::chrono::steady_clock::now();
        for (const FaultCase& c : cases) {
            const std::string what = Describe(c);
            SCOPED_TRACE(what);
            PutBack(m_root, before, Unsaved);
            Start(road);
            const size_t logged = LogLines().size();
            watchdog.Start(what);
            Arm(c);
            const std::string escaped = LetOut([&] {
                road.step();
                QApplication::processEvents();
            });
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            kvfs::fault::Count();
            watchdog.Stop();
            const std::string said = Said(logged);
            EXPECT_EQ(escaped, "") << "the step let an exception out";
            const std::string shown = road.shown();
            const FileTree saved = Saved();
            const bool whole = shown == shownAfter && saved == after;
            const bool told = failed && NamesFileAndCause(said, *failed);
            for (const auto& [name, content] : saved) {
                const bool was = before.count(name) && before.at(name) == content;
                const bool becomes = after.count(name) && after.at(name) == content;
                EXPECT_TRUE(was || becomes) << name << " is neither as it was nor as the step leaves it (the call "
                                            << (failed ? failed->path : std::string("none")) << "; said: " << said
                                            << ")";
            }
            for (const auto& [name, content] : before)
                EXPECT_TRUE(saved.count(name) || !after.count(name)) << name << " is gone";
            EXPECT_TRUE(shown == shownAfter || shown == shownBefore)
                << "the host shows " << shown << "\n(before: " << shownBefore << "; after: " << shownAfter << ")";
            if (!whole) {
                ASSERT_TRUE(failed) << "the step did not finish, and no call was failed";
                EXPECT_TRUE(told) << "the step did not finish whole, and what the host said names neither "
                                  << failed->path << " nor " << std::strerror(failed->error) << ":\n"
                                  << said << "(files: " << Differences(after, saved) << "; shown: " << shown << ")";
            }
            EXPECT_EQ(Differences(outside, Outside()), "") << "written outside the user's folders";
            EXPECT_EQ(LeftTemporaries(m_root), "") << "temporaries left behind";
        }
        for (int d = 0; d < kvfs::fault::kDomains; ++d)
            for (int k = 0; k < kvfs::fault::kCalls; ++k)
                std::printf("%s.%s %ld; ", kvfs::fault::DomainName(static_cast<Domain>(d)),
                            kvfs::fault::CallName(static_cast<Call>(k)), counts.calls[d][k]);
        std::printf("%zu cases, %.1f s\n", cases.size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    // Spins the events until `done`, for at most 10 seconds.
    static bool SettleUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    static void CloseReportWindow(const std::string& window)
    {
        if (!ScreenRptExist(window.c_str()))
            return;
        ScreenRptDestroy(window.c_str());
        SettleUntil([&] { return !ScreenRptExist(window.c_str()); });
    }

    // The name of the window of the Leases page's List Report, as the search
    // gives it; from then on report windows open for real.
    std::string ListReportWindow()
    {
        Start({[&] { m_view = Open("ZVSearch"); }, nullptr, nullptr, {}});
        m_view->GetReportBuilder()->V_SetSelectedFormat("List Report");
        m_view->OnButtonRun();
        const std::string window = m_reports.lists.size() == 1 ? m_reports.lists.front().windowName : std::string();
        kvrpt::SetRecorder(nullptr);
        return window;
    }
    // Detail Selections opened, and its List Report run into its window.
    CKvRepFrame* OpenListReport(const std::string& window)
    {
        CloseReportWindow(window);
        m_view = Open("ZVSearch");
        if (!m_view)
            return nullptr;
        m_view->GetReportBuilder()->V_SetSelectedFormat("List Report");
        m_view->OnButtonRun();
        EXPECT_TRUE(SettleUntil([&] { return ScreenRptExist(window.c_str()); })) << "no report window " << window;
        return static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow(window)));
    }
    static std::string ReportShown(const std::string& window, CKvRepFrame* report)
    {
        return std::string(ScreenRptExist(window.c_str()) ? "the report window" : "no report window") + ", " +
               std::to_string(report && report->GetMasterView() ? report->GetMasterView()->GetRowCount() : -1) +
               " rows";
    }

    // A later start: Detail Selections opened and closed once in a host of
    // its own, which leaves the module's settings in the work folder.
    void LaterStart()
    {
        Start({[&] { ASSERT_NE(Open("ZVSearch"), nullptr); }, nullptr, nullptr, {}});
        m_host.reset();
    }

    // The module window of a type opened in the host, and its page.
    CZVSearchView* Open(const std::string& type)
    {
        auto* frame = qobject_cast<CZVSearchFrame*>(m_host->OpenDocument(type));
        if (!frame)
            return nullptr;
        QApplication::processEvents();
        return frame->GetFieldView();
    }

    fs::path m_root;
    std::unique_ptr<kvui::MessageCapture> m_boxes;
    std::unique_ptr<CZVHostWindow> m_host;
    CZVSearchView* m_view = nullptr;
};

// Detail Selections: Run of the Leases page's List Report with the active
// statuses in force.
TEST_F(ZVFileFaults, DetailSelectionsSearch)
{
    Road road;
    road.before = [&] {
        m_view = Open("ZVSearch");
        ASSERT_NE(m_view, nullptr);
        m_view->GetReportBuilder()->V_SetSelectedFormat("List Report");
    };
    road.step = [&] { m_view->OnButtonRun(); };
    road.shown = [&] {
        std::string text = m_view && m_view->LastRunReported() ? "reported:" : "not reported:";
        for (const kvrpt::ListReport& list : m_reports.lists)
            text += " " + list.clause;
        return text;
    };
    road.size = {25, 10};
    Walk(road);
}

// Color Lease Map: Run of the Leases page's post with the active statuses
// in force, on the lease-map window.
TEST_F(ZVFileFaults, ColorLeaseMapPost)
{
    Road road;
    road.before = [&] {
        m_view = Open("ZVLeaseMap");
        ASSERT_NE(m_view, nullptr);
    };
    road.step = [&] { m_view->OnButtonRun(); };
    road.shown = [&] { return m_mapgfx.Calls(); };
    road.size = {25, 10};
    Walk(road);
}

// The host closed with Detail Selections and Color Lease Map open: each
// module's settings written as its window goes.
TEST_F(ZVFileFaults, HostClosedWithItsModules)
{
    Road road;
    road.before = [&] {
        ASSERT_NE(Open("ZVSearch"), nullptr);
        ASSERT_NE(Open("ZVLeaseMap"), nullptr);
    };
    road.step = [&] {
        m_host->close();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    road.shown = [&] {
        return std::string(m_host->isVisible() ? "open" : "closed") + ", " +
               std::to_string(m_host->Frames().size()) + " module windows";
    };
    road.size = {25, 10};
    Walk(road);
}

// Window > Detail Selections in a host just started: the module's window
// opened, with its settings.
TEST_F(ZVFileFaults, DetailSelectionsOpened)
{
    LaterStart();
    Road road;
    road.before = [] {};
    road.step = [&] { m_view = Open("ZVSearch"); };
    road.shown = [&] { return std::to_string(m_host->Frames().size()) + " module windows"; };
    road.size = {20, 8};
    Walk(road);
}

// Window > Detail Selections in a later start with each of its opens of a
// file refused in turn (the causes in turn), then the host closed: a file
// whose read the system refused (the registry, the module's Globals.tsf)
// is no damaged file, so no .damaged copy of it is made, and the module's
// sound Globals.tsf is what it was, byte for byte.
TEST_F(ZVFileFaults, RefusedReadsKeepNoDamagedCopy)
{
    LaterStart();
    const FileTree before = TreeOf(m_root, true, Unsaved);
    std::string globals;
    for (const auto& [name, content] : before)
        if (name.ends_with("/Savefiles/Detail Selections/Globals.tsf"))
            globals = name;
    ASSERT_FALSE(globals.empty()) << "no module settings after a start";
    const Road road{[] {}, nullptr, nullptr, {}};
    Start(road);
    kvfs::fault::Count();
    ASSERT_NE(Open("ZVSearch"), nullptr);
    const CallCounts counts = CountedCalls();
    m_host.reset();
    ASSERT_EQ(TreeOf(m_root, true, Unsaved), before) << "the module's open and close change its sound settings";
    bool registry = false;
    bool settings = false;
    const int causes[] = {EIO, EACCES, EROFS, ENOSPC};
    for (long n = 1; n <= counts.Of(Domain::Files, Call::Open); ++n) {
        const FaultCase c{Domain::Files, Call::Open, n, causes[n % 4]};
        SCOPED_TRACE(Describe(c));
        PutBack(m_root, before, Unsaved);
        Start(road);
        Arm(c);
        const std::string escaped = LetOut([&] { Open("ZVSearch"); });
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Count();
        m_host.reset();
        EXPECT_EQ(escaped, "");
        const std::string path = failed ? failed->path : std::string();
        registry = registry || path.ends_with("/registry.ini");
        settings = settings || path == (m_root / globals).string();
        const FileTree after = TreeOf(m_root, true, Unsaved);
        for (const auto& [name, content] : after)
            EXPECT_FALSE(name.find(".damaged") != std::string::npos && !before.count(name))
                << name << " kept for the refused call on " << path;
        EXPECT_TRUE(after.count(globals) && after.at(globals) == before.at(globals))
            << globals << " is not what it was (the call on " << path << ")";
    }
    EXPECT_TRUE(registry) << "no read of the registry was refused";
    EXPECT_TRUE(settings) << "no read of " << globals << " was refused";
}

// The Leases page's List Report in its report window, all its rows saved
// with File > Save As as a text file in the work folder.
TEST_F(ZVFileFaults, ListReportSavedAsATextFile)
{
    const std::string window = ListReportWindow();
    ASSERT_FALSE(window.empty());
    const std::string text = (Work() / "leases.txt").string();
    CKvRepFrame* report = nullptr;
    Road road;
    road.before = [&] { report = OpenListReport(window); };
    road.step = [&] {
        kvui::ModalScript<QFileDialog> file(nullptr, [&](QFileDialog& d) {
            kvui::ChooseFile(d, QString::fromStdString(text));
        });
        kvui::ModalScript<CKvRepRowScopeDlg> scope(nullptr,
                                                   [](CKvRepRowScopeDlg& d) { d.SendCommand(kvui::IDOK); });
        report->OnCommand(ID_FILE_SAVE_AS);
    };
    road.shown = [&] { return ReportShown(window, report); };
    road.size = {25, 10};
    Walk(road);
    CloseReportWindow(window);
}

} // namespace
