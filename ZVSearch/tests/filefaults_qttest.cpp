// Every call of the file layer and of the database's files failed in turn
// on the ZV host's roads on the demo database (a Detail Selections search,
// a Color Lease Map post, the host closed with its module windows, a
// report window's text file and Excel File): each
// road is run once to count its calls, then once per call of a walk over
// them, that call failed with a cause.  No exception leaves the step and
// no case waits past a bound; the step either finished whole (what the
// module shows and the files are those of the step's run without a
// failure) or a message names the file and the cause; the user's settings
// and the database's files are as they were before the step or as the
// whole step left them, no temporary is left, and nothing is written
// outside the user's folders.
#include "demo_fixture.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvGenericReportBuilder.h"
#include "KvProgramStarter.h"
#include "KvLogFile.h"
#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "KvRepView.h"
#include "KvRepWindows.h"
#include "KvReportRequests.h"
#include "KvUtRegistry.h"
#include "ScrviewExclBook.h"
#include "ZVHostWindow.h"
#include "search_host.h"
#include "ZVSearchFrame.h"
#include "ZVSearchView.h"
#include "fault_step.h"
#include "fault_walk.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "scrview.h"
#include "kvtestapp.h"
#include "kvtestwait.h"
#include "mapgfx_recorder.h"

#include <QApplication>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace tambrintest;
namespace fs = std::filesystem;

// The rows of every table of a database file, read through the engine: a
// block per table, its name and its rows sorted, one a line; or why the
// file cannot be read.
std::string DatabaseRows(const fs::path& file)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        text = std::string("cannot be read: ") + (db ? sqlite3_errmsg(db) : "");
        sqlite3_close(db);
        return text;
    }
    sqlite3_busy_timeout(db, 10000);
    std::string error;
    const auto rows = [&](const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return out;
        }
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const unsigned char* value = sqlite3_column_text(statement, c);
                row += (c ? "|" : "") + (value ? std::string(reinterpret_cast<const char*>(value)) : "<null>");
            }
            out.push_back(row);
        }
        if (rc != SQLITE_DONE)
            error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return out;
    };
    for (const std::string& table : rows("select name from sqlite_master where type = 'table' order by name")) {
        std::vector<std::string> lines = rows("select * from \"" + table + "\"");
        std::sort(lines.begin(), lines.end());
        text += "table " + table + "\n";
        for (const std::string& line : lines)
            text += line + "\n";
    }
    sqlite3_close(db);
    return error.empty() ? text : "cannot be read: " + error;
}

// The lines of `after` that `before` lacks ("+ ") and the other way ("- ").
std::string LineChanges(const std::string& before, const std::string& after)
{
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            out.insert(text.substr(at, end - at));
        }
        return out;
    };
    const std::multiset<std::string> was = lines(before), is = lines(after);
    std::vector<std::string> gone, added;
    std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(gone));
    std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(added));
    std::string text;
    for (const std::string& line : added)
        text += "+ " + line + "\n";
    for (const std::string& line : gone)
        text += "- " + line + "\n";
    return text;
}

// What a workbook holds: each part of its zip file by name and the CRC of
// its bytes, inflated and checked, and the names of its sheets; or why it
// is no whole workbook.  The document's properties (their time of
// creation) apart.
std::string WorkbookParts(const std::string& bytes)
{
    const auto byte = [&](size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    const auto u16 = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
    const auto u32 = [&](size_t at) { return u16(at) | static_cast<unsigned long>(u16(at + 2)) << 16; };
    size_t end = std::string::npos;
    for (size_t at = bytes.size() >= 22 ? bytes.size() - 22 : 0; bytes.size() >= 22 && end == std::string::npos;
         --at) {
        if (u32(at) == 0x06054b50)
            end = at;
        if (at == 0 || bytes.size() - at > 22 + 65535)
            break;
    }
    if (end == std::string::npos)
        return "no whole workbook: no central directory";
    std::string parts;
    size_t at = u32(end + 16);
    for (unsigned n = 0, entries = u16(end + 10); n < entries; ++n) {
        if (u32(at) != 0x02014b50)
            return "no whole workbook: its central directory is damaged";
        const unsigned method = u16(at + 10);
        const unsigned long crc = u32(at + 16), packed = u32(at + 20), size = u32(at + 24);
        const std::string name = bytes.substr(std::min(bytes.size(), at + 46), u16(at + 28));
        const size_t local = u32(at + 42);
        at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
        const size_t data = local + 30 + u16(local + 26) + u16(local + 28);
        if (u32(local) != 0x04034b50 || data + packed > bytes.size())
            return "no whole workbook: " + name + " is cut";
        std::string content = bytes.substr(data, packed);
        if (method == 8) {
            content.assign(size, '\0');
            z_stream z = {};
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + data));
            z.avail_in = static_cast<uInt>(packed);
            z.next_out = reinterpret_cast<Bytef*>(content.data());
            z.avail_out = static_cast<uInt>(size);
            const bool inflated = inflateInit2(&z, -MAX_WBITS) == Z_OK && inflate(&z, Z_FINISH) == Z_STREAM_END &&
                                  z.total_out == size;
            inflateEnd(&z);
            if (!inflated)
                return "no whole workbook: " + name + " does not inflate";
        } else if (method != 0) {
            return "no whole workbook: " + name + " is packed in a way no workbook is";
        }
        if (crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())) != crc)
            return "no whole workbook: " + name + " does not hold what it was written with";
        if (name == "docProps/core.xml")
            continue;
        parts += name + " " + std::to_string(crc) + "\n";
        if (name != "xl/workbook.xml")
            continue;
        for (size_t sheet = content.find("<sheet "); sheet != std::string::npos;
             sheet = content.find("<sheet ", sheet + 1)) {
            const size_t from = content.find("name=\"", sheet);
            if (from != std::string::npos)
                parts += "sheet " + content.substr(from + 6, content.find('"', from + 6) - from - 6) + "\n";
        }
    }
    if (parts.find("\nsheet ") == std::string::npos && !parts.starts_with("sheet "))
        return "no whole workbook: it holds no sheet";
    return parts;
}

class ZVFileFaults : public SearchDemoRecorded
{
protected:
    void SetUp() override
    {
        SearchDemoRecorded::SetUp();
        if (HasFatalFailure())
            return;
        m_root = DemoRoot();
        kvfs::fault::Count();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        tambrin::SetProgramStarter(nullptr);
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
        // the database by its rows and the workbooks by what they hold
        bool byContents = false;
        // what a step that said its failure may leave besides (a file of
        // the saved ones, with what it holds)
        std::function<bool(const std::string& name, const std::string& content)> mayLeave;
    };

    fs::path Work() const { return m_root / "work"; }
    // The database's files, as against the rest of the installation.
    static bool Database(const std::string& path) { return path.starts_with("home/oracle/"); }
    // The user's settings, the work folder and the database's files; the
    // session's output (the log, which the step's result shows, and the
    // statements run) and the database's shared-memory index apart.  The
    // report windows' exchange files and workbooks, which share the output
    // folder with the log and the statements, are saved where a road asks.
    static bool UnsavedPath(const std::string& path, bool exchange)
    {
        const bool user = path == "registry.ini" || path == "work" || path.starts_with("work/") || path == "home" ||
                          path == "home/oracle" || Database(path);
        const size_t output = path.find("/output/");
        if (exchange && user && path.ends_with("/output"))
            return false;
        if (exchange && user && output != std::string::npos)
            return path.ends_with(".log") || path.ends_with(".sql");
        return !user || path.ends_with("/output") || output != std::string::npos || path.ends_with("-shm");
    }
    // The rows of a database file of the installation, read again only
    // when its bytes (the file's and its log's) are new.
    std::string RowsOf(const std::string& name, const std::string& bytes) const
    {
        const std::string key = name + " " + std::to_string(std::hash<std::string>{}(bytes));
        auto known = m_rows.find(key);
        if (known == m_rows.end())
            known = m_rows.emplace(key, DatabaseRows(m_root / name)).first;
        return known->second;
    }
    Skip Unsaved() const
    {
        return [exchange = m_byContents](const std::string& path) { return UnsavedPath(path, exchange); };
    }
    // An empty write-ahead log, which a close that another connection's
    // lock kept from removing it leaves, holds nothing.  A road whose step
    // writes to the database and takes its rows out again has the database
    // by its rows, and its workbooks by what they hold.
    FileTree Saved() const
    {
        FileTree tree = TreeOf(m_root, true, Unsaved());
        std::erase_if(tree, [](const auto& entry) { return entry.first.ends_with("-wal") && entry.second.empty(); });
        if (!m_byContents)
            return tree;
        FileTree contents;
        for (auto& [name, content] : tree) {
            if (Database(name) && content != "<folder>") {
                const auto wal = tree.find(name + "-wal");
                if (name.ends_with(".db"))
                    contents[name + " rows"] = RowsOf(name, content + (wal != tree.end() ? wal->second : ""));
            } else if (name.ends_with(".xlsx")) {
                contents[name] = WorkbookParts(content);
            } else {
                contents[name] = content;
            }
        }
        return contents;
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
        m_reports.Clear();
        m_mapgfx.Reset();
        m_boxes = std::make_unique<kvui::MessageCapture>();
        StartSearchHost(m_host);
        road.before();
        QApplication::processEvents();
        m_reports.Clear();
        m_mapgfx.Reset();
        m_boxes->Clear();
    }
    void Walk(const Road& road)
    {
        m_byContents = road.byContents;
        Watchdog watchdog(60);
        Start(road);
        const FileTree kept = TreeOf(m_root, true, Unsaved());
        const FileTree before = Saved();
        const FileTree outside = Outside();
        const std::string shownBefore = road.shown();
        // once to warm what the module keeps, once counted
        road.step();
        PutBack(m_root, kept, Unsaved());
        Start(road);
        kvfs::fault::Count();
        road.step();
        QApplication::processEvents();
        const CallCounts counts = CountedCalls();
        const std::string shownAfter = road.shown();
        const FileTree after = Saved();
        ASSERT_EQ(m_boxes->Texts(), std::vector<std::string>{}) << "the step without a failure said it";
        ASSERT_TRUE(shownBefore != shownAfter || before != after) << "the step does nothing";
        if (m_whole)
            m_whole(before, after, counts);
        const std::vector<FaultCase> cases = WalkCases(counts, SizeOfWalk(road.size));
        WalkKinds kinds(counts);
        const auto start = std::chrono::steady_clock::now();
        for (const FaultCase& c : cases) {
            const std::string what = Describe(c);
            SCOPED_TRACE(what);
            PutBack(m_root, kept, Unsaved());
            Start(road);
            const size_t logged = LogLines().size();
            watchdog.Start(what);
            Arm(c);
            const std::string escaped = LetOut([&] {
                // the step as the host's loop delivers it: a step of the database's
                {
                    const CKvDbAbsDataMgr::Step step;
                    road.step();
                }
                QApplication::processEvents();
            });
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            kvfs::fault::Count();
            watchdog.Stop();
            kinds.Ran(c, failed);
            const std::string said = Said(logged);
            EXPECT_EQ(escaped, "") << "the step let an exception out";
            const std::string shown = road.shown();
            const FileTree saved = Saved();
            const bool whole = shown == shownAfter && saved == after;
            const bool told = failed && NamesFileAndCause(said, *failed);
            for (const auto& [name, content] : saved) {
                const bool was = before.count(name) && before.at(name) == content;
                const bool becomes = after.count(name) && after.at(name) == content;
                const bool left = told && road.mayLeave && road.mayLeave(name, content);
                EXPECT_TRUE(was || becomes || left)
                    << name << " is neither as it was nor as the step leaves it (the call "
                    << (failed ? failed->path : std::string("none")) << "; said: " << said << ")";
            }
            for (const auto& [name, content] : before)
                EXPECT_TRUE(saved.count(name) || !after.count(name)) << name << " is gone";
            EXPECT_TRUE(shown == shownAfter || shown == shownBefore)
                << "the host shows " << shown << "\n(before: " << shownBefore << "; after: " << shownAfter << ")";
            // a refusal of the database's files is said once, however many
            // statements of the step it would have met
            if (failed && failed->domain == Domain::Database) {
                EXPECT_LE(m_boxes->Count(), 1u) << "the step said the database's refusal more than once:\n" << said;
            }
            if (!whole) {
                ASSERT_TRUE(failed) << "the step did not finish, and no call was failed";
                EXPECT_TRUE(told) << "the step did not finish whole, and what the host said names neither "
                                  << failed->path << " nor " << std::strerror(failed->error) << ":\n"
                                  << said << "(files: " << Differences(after, saved) << "; shown: " << shown << ")";
            }
            EXPECT_EQ(Differences(outside, Outside()), "") << "written outside the user's folders";
            EXPECT_EQ(LeftTemporaries(m_root), "") << "temporaries left behind";
        }
        EXPECT_EQ(kinds.Unmet(), "") << "kinds of call the walk did not meet";
        for (int d = 0; d < kvfs::fault::kDomains; ++d)
            for (int k = 0; k < kvfs::fault::kCalls; ++k)
                std::printf("%s.%s %ld; ", kvfs::fault::DomainName(static_cast<Domain>(d)),
                            kvfs::fault::CallName(static_cast<Call>(k)), counts.calls[d][k]);
        std::printf("%zu cases, %.1f s\n", cases.size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    // Spins the events until `done`, as long as a loaded machine may take
    // (kvui::kTestPatienceMs).
    static bool SettleUntil(const std::function<bool()>& done) { return kvui::WaitUntil(done); }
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
        Start({[&] { m_view = Open("ZVSearch"); }, nullptr, nullptr, {}, false, nullptr});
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
        Road first;
        first.before = [&] { ASSERT_NE(Open("ZVSearch"), nullptr); };
        Start(first);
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
    bool m_byContents = false;
    mutable std::map<std::string, std::string> m_rows;
    // judges what a whole run of the step left, and the calls it made
    std::function<void(const FileTree& before, const FileTree& after, const CallCounts& counts)> m_whole;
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
    const FileTree before = TreeOf(m_root, true, Unsaved());
    std::string globals;
    for (const auto& [name, content] : before)
        if (name.ends_with("/Savefiles/Detail Selections/Globals.tsf"))
            globals = name;
    ASSERT_FALSE(globals.empty()) << "no module settings after a start";
    Road road;
    road.before = [] {};
    Start(road);
    kvfs::fault::Count();
    ASSERT_NE(Open("ZVSearch"), nullptr);
    const CallCounts counts = CountedCalls();
    m_host.reset();
    ASSERT_EQ(TreeOf(m_root, true, Unsaved()), before) << "the module's open and close change its sound settings";
    bool registry = false;
    bool settings = false;
    const int causes[] = {EIO, EACCES, EROFS, ENOSPC};
    for (long n = 1; n <= counts.Of(Domain::Files, Call::Open); ++n) {
        const FaultCase c{Domain::Files, Call::Open, n, causes[n % 4]};
        SCOPED_TRACE(Describe(c));
        PutBack(m_root, before, Unsaved());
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
        const FileTree after = TreeOf(m_root, true, Unsaved());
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

// The Leases page's List Report in its report window, Excel File with its
// first detail tab chosen besides it: every row and the records of the
// rows, through the database's id table, written to the exchange files,
// and the spreadsheet loader (run in the process, so that its calls are
// walked too) making a workbook of them.
TEST_F(ZVFileFaults, ListReportExcelFile)
{
    const std::string window = ListReportWindow();
    ASSERT_FALSE(window.empty());
    // the loader where the report window looks for it
    const fs::path program = m_root / "home" / "App" / "scrviewExcl";
    fs::create_directories(program.parent_path());
    std::error_code ec;
    fs::create_symlink(fs::path(std::getenv("TAMBRIN_BINARY_DIR")) / "App" / "scrviewExcl", program, ec);
    std::string opened;
    tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
        if (argv.size() != 2 || argv[0] != program.string())
            return false;
        const auto open = [&](const std::string& path, std::string&) {
            opened = path;
            return true;
        };
        scrviewexcl::Run(argv[1], open, "walk");
        return true;
    });
    CKvRepFrame* report = nullptr;
    std::string caption, detail;
    Road road;
    road.before = [&] {
        report = OpenListReport(window);
        ASSERT_NE(report, nullptr);
        ASSERT_GT(report->GetDocument()->GetReportCount(), 1);
        caption = report->GetDocument()->GetReport(0)->GetCaption();
        detail = report->GetDocument()->GetReport(1)->GetCaption();
        opened.clear();
    };
    road.step = [&] {
        kvui::ModalScript<CKvRepChooseReportsDlg> choose(nullptr, [](CKvRepChooseReportsDlg& d) {
            d.CheckDlgButton(CKvRepChooseReportsDlg::IDC_FIRST_BOX + 1, true);
            d.SendCommand(kvui::IDOK);
        });
        // all rows, of the master's one selected
        kvui::ModalScript<CKvRepRowScopeDlg> scope(nullptr, [](CKvRepRowScopeDlg& d) {
            d.CheckDlgButton(CKvRepRowScopeDlg::IDC_SELECTION, false);
            d.CheckDlgButton(CKvRepRowScopeDlg::IDC_ALL, true);
            d.SendCommand(kvui::IDOK);
        });
        report->OnCommand(ID_REP_EXCEL_FILE);
    };
    road.shown = [&] {
        return ReportShown(window, report) + ", " + (opened.empty() ? "no workbook opened" : "opened " + opened);
    };
    road.size = {25, 10};
    road.byContents = true;
    // as the loader goes on after a report it cannot read, and the window
    // after a report it cannot write, a failure said may leave a whole
    // workbook with fewer sheets, and exchange files the loader never took
    road.mayLeave = [](const std::string& name, const std::string& content) {
        return name.find("/output/") != std::string::npos && name.find(".tmp") == std::string::npos &&
               !content.starts_with("no whole workbook");
    };
    // The ids go into the database's id table and out again in one
    // transaction: its rows are as they were, and those of every table.
    m_whole = [&](const FileTree& before, const FileTree& after, const CallCounts& counts) {
        EXPECT_GT(counts.Of(Domain::Database, Call::Write), 0) << "no ids written to the database";
        std::string workbook;
        for (const auto& [name, content] : after)
            if (name.ends_with(".xlsx") && !before.count(name))
                workbook += content;
        EXPECT_NE(workbook.find("sheet " + caption + "\n"), std::string::npos) << workbook;
        EXPECT_NE(workbook.find("sheet " + detail + "\n"), std::string::npos) << workbook;
        for (const auto& [name, content] : after)
            if (name.ends_with(" rows") && before.count(name) && before.at(name) != content)
                ADD_FAILURE() << name << " changed:\n" << LineChanges(before.at(name), content);
    };
    Walk(road);
    CloseReportWindow(window);
}

} // namespace
