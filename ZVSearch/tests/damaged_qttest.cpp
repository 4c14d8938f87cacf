// The search module's roads on a damaged demo database: the TAMBRIN
// schema's file damaged where a disk's bad sectors would lie (the leaf
// pages of its tables and indexes overwritten with bytes of no page's, the
// schema's own pages whole, as the user-path table damages it), so that
// every statement of a road on its tables meets the damage.  Each road is one step,
// as the host's loop delivers a user's action: the damage is said once, in
// one box that names the file and the cause, and no statement of the step
// runs after it (the SQL log says each was not run).  The same road
// outside a step meets the damage in more than one statement.
#include "demo_fixture.h"

#include "KvDbAbsDataMgr.h"
#include "KvGenericReportBuilder.h"
#include "KvLeasesQueryBuilder.h"
#include "KvMisc.h"
#include "KvRptParaFormDlg.h"
#include "KvSettings.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "ZVHostWindow.h"
#include "search_host.h"
#include "ZVSearchFrame.h"
#include "ZVSearchView.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <QApplication>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;

const char* const kDamaged = "ORA-01578: ORACLE data block corrupted";

class ZVDamaged : public SearchDemoRecorded
{
protected:
    void SetUp() override
    {
        SearchDemoRecorded::SetUp();
        if (HasFatalFailure())
            return;
        m_file = DemoRoot() / "home" / "oracle" / "demo" / "tambrin.db";
        ASSERT_TRUE(fs::exists(m_file)) << m_file;
        // the SQL log in a file of the test's own
        CKvLog::SetConfigParams("1011 0 500 90 1 REPLACE");
        m_log = std::make_unique<CKvLogFile>();
        // the boxes outside the steps under test (a host's start) are answered too
        m_outside = std::make_unique<kvui::MessageCapture>();
    }
    void TearDown() override
    {
        m_host.reset();
        m_outside.reset();
        Repair();
        CKvLog::AttachLogFile(nullptr);
        m_log.reset();
        SearchDemoRecorded::TearDown();
    }

    // Every leaf page of each table and index of the file overwritten (the
    // demo's tables are small); Repair puts the bytes back.
    void Damage()
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &db), SQLITE_OK);
        // what the write-ahead log holds goes into the file first
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
        long size = 0;
        std::vector<long> pages;
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr), SQLITE_OK);
        if (sqlite3_step(statement) == SQLITE_ROW)
            size = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT pageno FROM dbstat WHERE name NOT LIKE 'sqlite_%' AND pagetype = 'leaf' "
                                     "ORDER BY name, pageno",
                                     -1, &statement, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        while (sqlite3_step(statement) == SQLITE_ROW)
            pages.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        ASSERT_GT(size, 0);
        ASSERT_FALSE(pages.empty());
        std::fstream file(m_file, std::ios::in | std::ios::out | std::ios::binary);
        for (size_t i = 0; i < pages.size(); ++i) {
            const long at = (pages[i] - 1) * size;
            std::string kept(size, '\0');
            file.seekg(at);
            file.read(kept.data(), size);
            m_kept.emplace_back(at, kept);
            std::string bytes(size, '\0');
            for (long b = 0; b < size; ++b)
                bytes[b] = static_cast<char>((b * 37 + pages[i]) % 251);
            file.seekp(at);
            file.write(bytes.data(), size);
        }
        ASSERT_TRUE(file.good());
    }
    void Repair()
    {
        if (m_kept.empty())
            return;
        std::fstream file(m_file, std::ios::in | std::ios::out | std::ios::binary);
        for (const auto& [at, bytes] : m_kept) {
            file.seekp(at);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        m_kept.clear();
    }

    // The host just started with the search module.
    void StartHost()
    {
        StartSearchHost(m_host);
        QApplication::processEvents();
    }
    CZVSearchView* Open(const std::string& type)
    {
        auto* frame = qobject_cast<CZVSearchFrame*>(m_host->OpenDocument(type));
        QApplication::processEvents();
        return frame ? frame->GetFieldView() : nullptr;
    }

    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(kvfs::NativePath(m_log->GetFileName()));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The boxes `action` shows, and what the SQL log says of its statements
    // (the log's lines since it began), run as one step or not.
    struct Said
    {
        std::vector<std::string> boxes;
        size_t refused = 0;  // the damage met: the log's lines that begin with its words
        size_t ranAfter = 0; // statements run after the first of them
        size_t unrun = 0;    // statements not run for it
    };
    Said Run(const std::function<void()>& action, bool asStep)
    {
        kvui::MessageCapture boxes;
        const size_t logged = LogLines().size();
        if (asStep) {
            const CKvDbAbsDataMgr::Step step;
            action();
        } else {
            action();
        }
        QApplication::processEvents();
        Said said{boxes.Texts()};
        // the log's entries, each its lines up to a blank one
        std::vector<std::string> entries(1);
        const std::vector<std::string> lines = LogLines();
        for (size_t i = logged; i < lines.size(); ++i) {
            if (lines[i].find_first_not_of(' ') == std::string::npos)
                entries.emplace_back();
            else if (entries.back().empty())
                entries.back() = lines[i];
        }
        for (const std::string& entry : entries) {
            std::string word = entry.substr(0, entry.find(' '));
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
            if (said.refused && (word == "select" || word == "insert" || word == "delete" || word == "update"))
                ++said.ranAfter;
            said.refused += entry.rfind(kDamaged, 0) == 0;
            said.unrun += entry.rfind("Not run, the step met a refusal of the database before it", 0) == 0;
        }
        return said;
    }

    fs::path m_file;
    std::vector<std::pair<long, std::string>> m_kept;
    std::unique_ptr<CKvLogFile> m_log;
    std::unique_ptr<kvui::MessageCapture> m_outside;
    std::unique_ptr<CZVHostWindow> m_host;
};

// A road of the host's: what it does before its step, and its step.
struct Road
{
    std::string what;
    std::function<void()> before;
    std::function<void()> step;
};

TEST_F(ZVDamaged, EachStepSaysTheDamageOnceAndRunsNothingAfterIt)
{
    // (the area table a test before read whole would be kept: the roads
    // meet the damage as a program just started does)
    if (!kvtest::InOwnProcess())
        return;
    // a block of the demo's, as the user types its area's code and number
    const std::vector<std::string> blocks = searchtest::DemoRows(
        "select c.area_abbr, l.lbnum from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_LBI l, "
        "TAMBRIN.GULF_MEXICO_LEH h where c.stcode = l.areacode and h.areacode = l.areacode and h.lbnum = l.lbnum "
        "and c.area_abbr is not null order by l.refnum");
    ASSERT_FALSE(blocks.empty());
    const std::string area = blocks.front().substr(0, blocks.front().find('|'));
    const std::string block = blocks.front().substr(blocks.front().find('|') + 1);
    // the leases of that block, as the Color Lease Map's post and Detail
    // Selections' Run ask the query builder for them (the area's look-up,
    // the temporary table's rows, the leases' query), and a report form of
    // GOM Reports its parameters
    const std::string set = "Post#1\\USET#1", field = set + "\\AREA_BLOCK_EXT";
    const auto criteria = [&](CKvSettings& settings, const std::string& blockText) {
        settings.SetString(set + "\\DATASET", std::string("GULF_MEXICO"));
        settings.SetVecString(set + "\\USED_FIELDS", {"AREA_BLOCK_EXT"});
        settings.SetInteger(field + "\\CONTROL_TYPE", 9);
        settings.SetString(field + "\\AREA_OPTION", std::string("area_abbr"));
        settings.SetVecString(field + "\\AREA_LIST", {area});
        settings.SetVecString(field + "\\BEXT_LIST", {blockText});
        settings.SetBoolean(field + "\\SELECT", true);
    };
    // the block's leases; the form takes the whole area ("ALL")
    CKvSettings settings, form;
    criteria(settings, block);
    criteria(form, "ALL");
    CZVSearchView* view = nullptr;
    const auto open = [&](const char* type) {
        return [&, type] {
            StartHost();
            view = Open(type);
            ASSERT_NE(view, nullptr);
        };
    };
    const Road roads[] = {
        {"the leases of a block", nullptr,
         [&] {
             CKvLeasesQueryBuilder builder(&settings, set, CKvMisc::GetMachineID(true), "LE",
                                           "TAMBRIN.GULF_MEXICO_LEH", "lenum", "TAMBRIN", "", nullptr);
             builder.ExecuteQuery(false);
         }},
        {"a report form's parameters (GOM Reports)", nullptr,
         [&] {
             std::string params;
             kvparaform::BuildParamString(&form, set, "TAMBRIN", "GULF_MEXICO", false, params);
         }},
        {"Detail Selections opened", [&] { StartHost(); }, [&] { view = Open("ZVSearch"); }},
        {"Detail Selections' List Report", open("ZVSearch"),
         [&] {
             view->GetReportBuilder()->V_SetSelectedFormat("List Report");
             view->OnButtonRun();
         }},
        {"Color Lease Map opened", [&] { StartHost(); }, [&] { view = Open("ZVLeaseMap"); }},
        {"Color Lease Map's post", open("ZVLeaseMap"), [&] { view->OnButtonRun(); }},
    };
    Damage();
    size_t most = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        // the user's action as the host's loop delivers it: a step; the
        // same without one meets the damage as often as it would
        std::optional<Said> said[2];
        for (const bool asStep : {false, true}) {
            if (road.before)
                road.before();
            said[asStep] = Run(road.step, asStep);
        }
        const Said& free = *said[0];
        const Said& step = *said[1];
        most = std::max(most, free.refused);
        EXPECT_GT(free.refused, 0u) << "the road does not meet the damage";
        EXPECT_EQ(step.refused > 0, free.refused > 0);
        EXPECT_EQ(step.ranAfter, 0u) << "the step ran a statement after the damage";
        ASSERT_EQ(step.boxes.size(), step.refused > 0 ? 1u : 0u)
            << "the damage is not said once: " << ::testing::PrintToString(step.boxes);
        if (free.refused > 1) {
            EXPECT_GT(step.unrun, 0u) << "nothing after the damage was left unrun";
        }
        if (step.boxes.empty())
            continue;
        const std::string& box = step.boxes.front();
        EXPECT_NE(box.find(kDamaged), std::string::npos) << box;
        EXPECT_TRUE(box.find(m_file.string()) != std::string::npos ||
                    box.find(m_file.parent_path().string()) != std::string::npos)
            << box;
    }
    EXPECT_GT(most, 1u) << "no road met the damage in more than one statement outside a step";
}

} // namespace
