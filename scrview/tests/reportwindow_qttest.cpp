// Report windows on the demo database: the column layout of a tab in the
// registry, the detail clauses and their counts against the tables' own
// SQL (one id, several through the id table, a quote, two windows), a
// window without detail tabs and its navigation keys, and a
// well list window end to end: opened by the exported function, two wells,
// Refresh Details, the text, workbook and exchange files, the close notice.
#include "wellwindow_env.h"

#include "KvLogImageDlgs.h"
#include "KvRepData.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "KvRepThread.h"
#include "KvRepView.h"
#include "KvRepWindows.h"
#include "KvSettings.h"
#include "scrview.h"
#include "ScrviewExclBook.h"

#include "KvProgramStarter.h"
#include "KvUtRegistry.h"
#include "KvWindowMessage.h"
#include "KvDbInfo.h"
#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "ora_ident.h"
#include "kvtestwait.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrinter>
#include <QTableView>
#include <QTest>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace {

using welltest::Backend;
using welltest::Quoted;

template <class F> bool WaitFor(F done)
{
    return kvui::WaitUntil(done);
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int LinesOf(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Takes the window messages sent to it.
class ParentWindow : public QWidget
{
public:
    std::vector<std::pair<int, std::string>> seen;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType()) {
            auto* m = static_cast<CKvWindowMessage*>(e);
            seen.emplace_back(m->Message(), m->WParam() ? reinterpret_cast<const char*>(m->WParam()) : "");
            return true;
        }
        return QWidget::event(e);
    }
};

using wellwindow::kWellDetails;

class ReportWindowDb : public ::testing::Test, public wellwindow::WellWindowEnv
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        Start(Backend::File);
    }
    void TearDown() override { Stop(); }

    static int FindTitle(const CKvRepView& view, const std::string& title)
    {
        const CKvRepData* data = view.GetTab();
        for (int c = 0; data && c < data->GetNumColumns(); ++c) {
            std::string t = data->GetColumnTitle(c);
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            if (t == title)
                return c;
        }
        return -1;
    }
};

TEST_F(ReportWindowDb, ColumnLayoutCasesInTheRegistry)
{
    CKvRepData tab(WellRequest("1=2"), nullptr);
    ASSERT_NE(tab.GetRepDb(), nullptr);
    const int columns = tab.GetNumColumns();
    ASSERT_GT(columns, 5);
    kvreg::DeleteKey(kvreg::Root::CurrentUser, tab.GetColumnsKey());
    std::vector<int> visible, hidden, widths, justify, flags;
    // first opening: no layout
    EXPECT_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags), Registry_Corrupt);
    tab.SaveDefaultColumns();
    ASSERT_NO_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags));
    const KvDataFmt& f = *tab.GetRepDb()->GetDataFormat();
    std::vector<int> shown;
    for (int p = 0; p < KvDataFmt::kMaxColumns && f.visibleCols[p] >= 0; ++p)
        shown.push_back(f.visibleCols[p]);
    EXPECT_EQ(visible, shown);
    EXPECT_EQ(static_cast<int>(visible.size() + hidden.size()), columns);
    EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end()));
    EXPECT_EQ(static_cast<int>(widths.size()), columns);
    EXPECT_EQ(widths[0], tab.GetColumnWidth(0));
    // the format's first sort key: rank 0, sort bit, its direction
    ASSERT_GE(f.sortCols[0], 0);
    EXPECT_EQ(flags[static_cast<std::size_t>(f.sortCols[0])] & 0x1F, 8 | (f.sortAscending[0] ? 16 : 0));

    struct LayoutCase
    {
        const char* name;
        std::vector<kvreg::Value> values; // written over the saved layout
        bool corrupt;
        std::vector<int> visible;
    };
    const std::string n = std::to_string(columns);
    const std::vector<LayoutCase> cases = {
        {"none shown", {{"NumVisible", "0", true}}, false, {}},
        {"three then one", {{"NumVisible", "2", true}, {"Field 0", "3", true}, {"Field 1", "1", true}}, false, {3, 1}},
        {"a column the kind lacks", {{"NumVisible", "1", true}, {"Field 0", n, true}}, true, {}},
        {"a kind that gained a column", {{"NumFields", std::to_string(columns - 1), true}}, true, {}},
        {"a missing field entry", {{"NumVisible", "3", true}, {"Field 0", "0", true}, {"Field 1", "1", true}}, false,
         {0, 1, -1}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        tab.SaveDefaultColumns();
        // "a missing field entry": the third entry is taken away
        ASSERT_TRUE(kvreg::SetValues(kvreg::Root::CurrentUser, tab.GetColumnsKey(), c.values));
        if (c.visible.size() == 3 && c.visible[2] == -1) {
            kvreg::DeleteValue(kvreg::Root::CurrentUser, tab.GetColumnsKey(), "Field 2");
            EXPECT_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags), Registry_Corrupt);
            continue;
        }
        if (c.corrupt) {
            EXPECT_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags), Registry_Corrupt);
            continue;
        }
        ASSERT_NO_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags));
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(static_cast<int>(hidden.size()), columns - static_cast<int>(c.visible.size()));
        for (int v : c.visible)
            EXPECT_EQ(std::count(hidden.begin(), hidden.end(), v), 0);
    }
    // a saved layout reads back as written
    std::vector<int> w(static_cast<std::size_t>(columns), 300), j(static_cast<std::size_t>(columns), 1),
        s(static_cast<std::size_t>(columns), 0);
    s[2] = 8 | 16 | 1;
    tab.SaveColumns({2, 0}, w, j, s);
    ASSERT_NO_THROW(tab.LoadColumns(visible, hidden, widths, justify, flags));
    EXPECT_EQ(visible, (std::vector<int>{2, 0}));
    EXPECT_EQ(widths, w);
    EXPECT_EQ(justify, j);
    EXPECT_EQ(flags, s);
    kvreg::DeleteKey(kvreg::Root::CurrentUser, tab.GetColumnsKey());
}

// A registry that cannot be written (a file where its folder should be) is
// said once, with the file and the cause, not by every tab that lays its
// columns out in it.
TEST_F(ReportWindowDb, AnUnwritableRegistryIsSaidOnce)
{
    const std::string kept = kvreg::File(kvreg::Root::CurrentUser);
    char folder[] = "/tmp/kvrep_registry_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string blocked = std::string(folder) + "/file";
    std::ofstream(blocked) << "a file where the registry's folder should be\n";
    kvreg::SetFile(kvreg::Root::CurrentUser, blocked + "/user-registry.ini");
    {
        kvui::MessageCapture capture;
        for (int tab = 0; tab < 3; ++tab) {
            CKvRepData data(WellRequest("1=2"), nullptr);
            data.SaveDefaultColumns();
        }
        ASSERT_EQ(capture.Count(), 1u);
        EXPECT_NE(capture.Texts()[0].find(blocked), std::string::npos) << capture.Texts()[0];
        EXPECT_NE(capture.Texts()[0].find(std::strerror(ENOTDIR)), std::string::npos) << capture.Texts()[0];
        // a value of the key that could not be made: the key, the file and why
        CKvRepData data(WellRequest("1=2"), nullptr);
        EXPECT_EQ(data.GetRegistryValue("WindowRect"), "");
        ASSERT_EQ(capture.Count(), 2u);
        EXPECT_EQ(capture.Texts()[1], "The report's key " + data.GetRegistryKey() + " is not in the registry file " +
                                          blocked + "/user-registry.ini: " + capture.Texts()[0]);
    }
    kvreg::SetFile(kvreg::Root::CurrentUser, kept);
    std::filesystem::remove_all(folder);
}

TEST_F(ReportWindowDb, UnknownKindGivesAnEmptyTabAndAMessage)
{
    KvReportInfo request = WellRequest("1=1");
    request.strKey = "nosuchkind";
    CKvRepData tab(request, nullptr);
    EXPECT_EQ(tab.GetRepDb(), nullptr);
    EXPECT_EQ(tab.GetNumColumns(), 0);
    EXPECT_FALSE(tab.Refetch());
    EXPECT_FALSE(tab.QueryByMasterIds({"1"}));
    EXPECT_EQ(tab.GetNumRecords(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("nosuchkind"), std::string::npos);
}

TEST_F(ReportWindowDb, DetailClausesAsGoldenText)
{
    CKvRepDataSet set(WellRequest("1=2"), nullptr);
    const int tab = TabOf(set, "wbhp");
    ASSERT_GT(tab, 0);
    const CKvRepData& detail = *set.GetAt(tab);
    SetKeySeparator("~^@");
    struct ClauseCase
    {
        const char* name;
        std::vector<std::string> ids;
        std::string clause;
    };
    const std::vector<ClauseCase> cases = {
        {"one id", {"177040"}, "WELL_ID\n in ('177040')"},
        {"a quote", {"O''X"}, "WELL_ID\n in ('O''X')"},
        {"several", {"1", "2"},
         "WELL_ID\n in (\n select refnum from TAMBRIN.TAM2000_RPT_REFNUMS\n where machine_id = 'M1'\n and report_id    "
         "= 'kk7')"},
        {"compound", {"A~^@B"},
         "WELL_ID\n in ( \n(SUBSTR('A~^@B',1, INSTR('A~^@B','~^@',1,1)-1)\n, SUBSTR('A~^@B',INSTR('A~^@B','~^@',1,1)+3)"
         "))\n"},
        {"compound several", {"A~^@B", "C~^@D"},
         "WELL_ID\n in ( \n select \nSUBSTR(refnum,1, INSTR(refnum,'~^@',1,1)-1)\n, SUBSTR(refnum,INSTR(refnum,'~^@',"
         "1,1)+3, LENGTH(refnum)-1)\n from TAMBRIN.TAM2000_RPT_REFNUMS\n where machine_id = 'M1'\n and report_id    "
         "= 'kk7')"},
    };
    for (const ClauseCase& c : cases)
        EXPECT_EQ(detail.BuildLinkClause(c.ids, "M1", "kk7"), c.clause) << c.name;
    EXPECT_EQ(detail.BuildLinkClause({}, "M1", "kk7"), "");
    SetKeySeparator("~");
}

TEST_F(ReportWindowDb, DetailCountsEqualTheTablesCountsAndLeaveNoIds)
{
    const std::vector<std::string> ids = PressureWells(4);
    ASSERT_GE(ids.size(), 3u);
    CKvRepDataSet first(WellRequest("1=2"), nullptr);
    CKvRepDataSet second(WellRequest("1=2"), nullptr);
    CKvRepData& a = *first.GetAt(TabOf(first, "wbhp"));
    CKvRepData& b = *second.GetAt(TabOf(second, "wbhp"));
    EXPECT_NE(a.GetIdTableReportId(), b.GetIdTableReportId());
    struct CountCase
    {
        const char* name;
        std::vector<std::string> ids;
    };
    const std::vector<CountCase> cases = {
        {"one id", {ids[0]}}, {"several", ids}, {"with a quote", {ids[1], "O''Neil"}}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> plain;
        for (const std::string& id : c.ids)
            plain.push_back(id == "O''Neil" ? "O'Neil" : id);
        std::vector<std::string> quoted;
        for (const std::string& id : plain)
            quoted.push_back(kvora::QuoteLiteral(id));
        std::string list;
        for (const std::string& q : quoted)
            list += (list.empty() ? "" : ",") + q;
        const long expected = Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_BHP where well_id in (" + list + ")");
        EXPECT_EQ(a.QueryByMasterIds(c.ids), expected > 0);
        EXPECT_EQ(a.GetNumRecords(), expected);
    }
    // two windows on different ids, one after the other on their own ids
    EXPECT_TRUE(a.QueryByMasterIds({ids[0], ids[1]}));
    EXPECT_TRUE(b.QueryByMasterIds({ids[2], ids[0]}));
    EXPECT_EQ(a.GetNumRecords(), PressureRows({ids[0], ids[1]}));
    EXPECT_EQ(b.GetNumRecords(), PressureRows({ids[2], ids[0]}));
    // no ids: an empty tab, nothing queried
    EXPECT_FALSE(a.QueryByMasterIds({}));
    EXPECT_EQ(a.GetNumRecords(), 0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TAM2000_RPT_REFNUMS"), 0);
    // only the kinds this version lacks say so; the queries report nothing
    for (const std::string& message : Messages())
        EXPECT_NE(message.find("in this version"), std::string::npos) << message;
}

TEST_F(ReportWindowDb, WellListWindowEndToEnd)
{
    const std::vector<std::string> ids = PressureWells(2);
    ASSERT_EQ(ids.size(), 2u);
    const std::string work = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true);
    ASSERT_NE(work, CKvUtRegistry::NO_VALUE);
    // the well list's own layout (the one with the well ids)
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvwellrep0\\Columns");
    ParentWindow parent;
    char title[] = "Wells - List Report@@";
    const std::string clause = "H.WELL_ID in (" + Quoted(ids) + ")";
    // the window logs on with its request, whatever the process-wide logon says
    const std::string password = CKvDbInfo::GetPassword();
    CKvDbInfo("TAMBRIN", "not-the-password", Service());
    ScreenRptGetdataAndCreate("well", "TAMBRIN", password.c_str(), Service().c_str(), Datasets().c_str(),
                              clause.c_str(), KvWindowHandle(&parent), "wells", "zvwellrep0", title);
    EXPECT_STREQ(title, "Wells - List Report");
    ASSERT_TRUE(WaitFor([] { return ScreenRptExist("wells"); }));
    auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("wells")));
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = frame->GetMasterView();
    ASSERT_NE(master, nullptr);
    const bool loaded = WaitFor([&] { return master->GetRowCount() == 2; });
    CKvDbInfo("TAMBRIN", password, Service());
    ASSERT_TRUE(loaded) << master->GetRowCount();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Wells - List Report");
    EXPECT_EQ(frame->GetDocument()->GetReportCount(), kWellDetails + 1);
    EXPECT_EQ(frame->Tabs()->count(), kWellDetails);

    // both wells, the pressure tab, Refresh Details
    CKvRepDoc* doc = frame->GetDocument();
    const int tab = TabOf(*doc->GetDataSet(), "wbhp");
    ASSERT_GT(tab, 0);
    frame->Tabs()->setCurrentIndex(tab - 1);
    master->SelectRows({0, 1});
    frame->RefreshDetails();
    CKvRepView* detail = doc->GetView(tab);
    EXPECT_EQ(detail->GetTab()->GetNumRecords(), PressureRows(ids));
    EXPECT_EQ(detail->GetRowCount(), PressureRows(ids));
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TAM2000_RPT_REFNUMS"), 0);

    // the exchange files of the master: header and rows, CR LF lines
    int rows = 0;
    ASSERT_TRUE(master->WriteExportFiles(&rows, true));
    EXPECT_EQ(rows, 2);
    const std::string out = kvfs::NativePath(kvfs::JoinPath(work, "OutPut"));
    const std::string header = ReadText(out + "/well.hdr");
    const std::string data = ReadText(out + "/well.txt");
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header.substr(0, header.find("\r\n")), "Wells - List Report");
    EXPECT_EQ(LinesOf(header), 4);
    {
        // the loader's header byte for byte: counts, type codes, widths in characters
        std::string types, widths;
        const int columns = master->GetShownColumnCount();
        for (int g = 0; g < columns; ++g) {
            types += std::to_string(master->GetTab()->GetColumnType(master->GridToReportColumn(g))) + "\t";
            widths += std::to_string(master->Grid()->columnWidth(g) / master->GridPointSize()) + "\t";
        }
        EXPECT_EQ(header, "Wells - List Report\r\n" + std::to_string(columns) + "\t2\t\r\n" + types + "\r\n" +
                              widths + "\r\n");
    }
    EXPECT_EQ(LinesOf(data), 3);
    EXPECT_EQ(std::count(data.begin(), data.end(), '\r'), 3);
    EXPECT_NE(data.find(ids[0]), std::string::npos);
    EXPECT_NE(data.find(ids[1]), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out + "/welltmp.txt"));

    // Excel File starts the loader of the home folder's App/ on the user's
    // work folder, both named as native paths
    {
        std::vector<std::vector<std::string>> started;
        tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
            started.push_back(argv);
            return true;
        });
        kvui::MessageCapture capture;
        EXPECT_TRUE(frame->StartSpreadsheetLoader({1}));
        tambrin::SetProgramStarter(nullptr);
        EXPECT_TRUE(capture.Texts().empty()) << capture.Texts().front();
        ASSERT_EQ(started.size(), 1u);
        ASSERT_EQ(started[0].size(), 2u);
        EXPECT_EQ(started[0][0], (std::filesystem::path(WellsEnv::Home()) / "App" / "scrviewExcl").string());
        EXPECT_EQ(started[0][1].find('\\'), std::string::npos) << started[0][1];
        EXPECT_TRUE(std::filesystem::equivalent(started[0][1], kvfs::NativePath(work))) << started[0][1];
    }

    // the spreadsheet loader takes these files as they are: the sheet named
    // by the caption, the captions and both wells, the ids kept as text
    ASSERT_TRUE(kvfs::WriteFileAtomic(out + "/temfile.txt", "1\r\nwell\r\n"));
    {
        kvui::MessageCapture capture;
        std::string opened;
        const std::string loaded = scrviewexcl::Run(
            work, [&](const std::string& path, std::string&) { opened = path; return true; }, "windowtest");
        EXPECT_TRUE(capture.Texts().empty()) << capture.Texts().front();
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(opened, loaded);
        const std::string sheet = welltest::RunProgram(
            {"/usr/bin/python3", "-c",
             "import openpyxl, sys\n"
             "s = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
             "print(s.title)\n"
             "print(s.max_row)\n"
             "for row in s.iter_rows(min_row=2):\n"
             "    print('\\t'.join(c.data_type + ':' + str(c.value) for c in row if c.value is not None))\n",
             loaded},
            "");
        EXPECT_EQ(sheet.substr(0, sheet.find('\n')), "Wells - List Report");
        EXPECT_NE(sheet.find("\n3\n"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("s:" + ids[0]), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("s:" + ids[1]), std::string::npos) << sheet;
        std::filesystem::remove(loaded);
        for (const char* working : {"/temfile.txt", "/well.hdr", "/well.txt"})
            EXPECT_FALSE(std::filesystem::exists(out + working)) << working << ": a working file left";
    }

    // a loader that cannot be started is said, and its files go
    ASSERT_TRUE(master->WriteExportFiles(&rows, true));
    {
        tambrin::SetProgramStarter([](const std::vector<std::string>&, const std::string&) { return false; });
        kvui::MessageCapture capture;
        EXPECT_TRUE(frame->StartSpreadsheetLoader({1}));
        tambrin::SetProgramStarter(nullptr);
        ASSERT_EQ(capture.Texts().size(), 1u);
        EXPECT_EQ(capture.Texts()[0].rfind("Can't start ", 0), 0u) << capture.Texts()[0];
        for (const char* working : {"/temfile.txt", "/well.hdr", "/well.txt"})
            EXPECT_FALSE(std::filesystem::exists(out + working)) << working << ": a working file left";
    }

    // a working file that cannot be removed then is named with the cause
    ASSERT_TRUE(master->WriteExportFiles(&rows, true));
    {
        tambrin::SetProgramStarter([](const std::vector<std::string>&, const std::string&) { return false; });
        kvui::MessageCapture capture;
        // the list goes first
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 1, EACCES);
        EXPECT_TRUE(frame->StartSpreadsheetLoader({1}));
        const bool met = kvfs::fault::Failed().has_value();
        kvfs::fault::Off();
        tambrin::SetProgramStarter(nullptr);
        EXPECT_TRUE(met);
        ASSERT_EQ(capture.Texts().size(), 1u);
        const std::string text = capture.Texts()[0];
        EXPECT_EQ(text.rfind("Can't start ", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(".\n" + kvfs::NativePath(out + "/temfile.txt") +
                                   " could not be removed: Permission denied"))
            << text;
        EXPECT_TRUE(std::filesystem::exists(out + "/temfile.txt"));
        for (const char* working : {"/well.hdr", "/well.txt"})
            EXPECT_FALSE(std::filesystem::exists(out + working)) << working << ": a working file left";
        std::filesystem::remove(out + "/temfile.txt");
    }

    // the workbook read back by xlsx2csv holds the same rows as the text
    const std::string book = (std::filesystem::path(out) / "listrep.xlsx").string();
    ASSERT_TRUE(master->WriteWorkbook(book, true, &rows));
    const std::string csv = welltest::RunProgram({"xlsx2csv", "-d", "tab", book}, "");
    if (!csv.empty()) {
        EXPECT_EQ(LinesOf(csv), 3);
        EXPECT_NE(csv.find(ids[0]), std::string::npos);
    }

    // a workbook the disk has no room for names the file the user gets and
    // the system's cause, not its temporary nor the workbook library's code
    {
        const std::string full = (std::filesystem::path(out) / "full.xlsx").string();
        std::filesystem::create_symlink("/dev/full", full + ".tmp" + std::to_string(::getpid()));
        kvui::MessageCapture capture;
        EXPECT_FALSE(master->WriteWorkbook(full, true, &rows, full + "x"));
        ASSERT_EQ(capture.Texts().size(), 1u);
        EXPECT_EQ(capture.Texts()[0], "File " + full + "x could not be written: " + std::strerror(ENOSPC));
        EXPECT_FALSE(std::filesystem::exists(full));
        std::filesystem::remove(full + ".tmp" + std::to_string(::getpid()));
    }

    // a plain text file under the chosen name, not four characters short
    const std::string chosen = (std::filesystem::path(out) / "wells").string();
    ASSERT_TRUE(master->WriteTextFile("savefile", chosen, true, false, "\t", &rows));
    EXPECT_EQ(LinesOf(ReadText(chosen)), 3);

    // the export folder refused (the making of <work>/OutPut failed with the
    // switch): the exchange files and the loader's list each say the folder
    // and the cause, and write nothing
    std::filesystem::rename(out, out + ".aside");
    const std::string made = kvfs::NativePath(kvfs::JoinPath(work, "OutPut"));
    for (const bool loader : {false, true}) {
        SCOPED_TRACE(loader ? "the loader's list" : "the exchange files");
        kvui::MessageCapture capture;
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::MakeFolder, 1, EROFS);
        const bool done = loader ? frame->StartSpreadsheetLoader({1}) : master->WriteExportFiles(&rows, true);
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        EXPECT_FALSE(done);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->path, made);
        EXPECT_EQ(capture.Texts(), std::vector<std::string>{"The folder " + made + " could not be made: " +
                                                            std::strerror(EROFS) + "."});
        EXPECT_FALSE(std::filesystem::exists(made));
    }
    std::filesystem::rename(out + ".aside", out);

    // a paint while the pressure tab queries again reads none of the rows
    // whose records the tab has freed
    ASSERT_GT(detail->GetRowCount(), 0);
    detail->GetTab()->FreeRecords();
    for (int c = 0; c < detail->GetShownColumnCount(); ++c)
        EXPECT_EQ(detail->CellText(0, c), "") << "column " << c;
    frame->repaint();

    // the user's close tells the parent with the window's name
    frame->close();
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("wells"); }));
    ASSERT_EQ(parent.seen.size(), 1u);
    EXPECT_EQ(parent.seen[0].first, WM_USER + 201);
    EXPECT_EQ(parent.seen[0].second, "wells");

    // the library's destroy request does not
    char again[] = "Wells - List Report";
    ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                              Datasets().c_str(), clause.c_str(), KvWindowHandle(&parent), "wells2", "zvwellrep0", again);
    ASSERT_TRUE(WaitFor([] { return ScreenRptExist("wells2"); }));
    ScreenRptDestroy("wells2");
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("wells2"); }));
    EXPECT_EQ(parent.seen.size(), 1u);
    // the placement was kept for the next window
    std::string size;
    EXPECT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvwellrep0", "Window Size", size));
    EXPECT_EQ(size.size(), 19u);
}

TEST_F(ReportWindowDb, ImageAndLogImageCommandsOfAWellListWindow)
{
    const std::vector<std::string> ids = PressureWells(1);
    ASSERT_EQ(ids.size(), 1u);
    char title[] = "Wells - List Report";
    const std::string clause = "H.WELL_ID in (" + Quoted(ids) + ")";
    ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                              Datasets().c_str(), clause.c_str(), 0, "wellcmds", "zvwellrep0", title);
    ASSERT_TRUE(WaitFor([] { return ScreenRptExist("wellcmds"); }));
    auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("wellcmds")));
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = frame->GetMasterView();
    ASSERT_TRUE(WaitFor([&] { return master->GetRowCount() == 1; }));

    // the commands are there on a well list, and run the log-image part's
    // functions on this window's selection and tabs
    bool enabled = false, checked = false;
    for (int id : {ID_REP_LOG_IMAGE, ID_REP_PROD_GRAPH, ID_REP_SELECT_FOLDER, ID_REP_NO_LOGIMAGE_DLG}) {
        ASSERT_TRUE(frame->UpdateCommand(id, enabled, checked));
        EXPECT_TRUE(enabled) << id;
    }
    kvui::MessageCapture capture;
    master->SelectRows({});
    frame->OnCommand(ID_REP_LOG_IMAGE);
    frame->OnCommand(ID_REP_PROD_GRAPH);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Nothing selected. Please select one record",
                                                         "Nothing selected. Please select one record"}));
    capture.Clear();
    master->SelectRows({0});
    const int pressure = TabOf(*frame->GetDocument()->GetDataSet(), "wbhp");
    ASSERT_GT(pressure, 0);
    frame->Tabs()->setCurrentIndex(pressure - 1);
    frame->OnCommand(ID_REP_LOG_IMAGE);
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Please click the Log Images tab to select log image."});

    // the dialog switch goes to the window's log-image store
    ASSERT_TRUE(frame->UpdateCommand(ID_REP_NO_LOGIMAGE_DLG, enabled, checked));
    const bool before = checked;
    frame->OnCommand(ID_REP_NO_LOGIMAGE_DLG);
    int stored = -1;
    ASSERT_TRUE(frame->GetLogImageSettings()->GetInteger("NOT_SHOW_LOGIMAGE_DLG", stored));
    EXPECT_EQ(stored, before ? 0 : 1);
    ASSERT_TRUE(frame->UpdateCommand(ID_REP_NO_LOGIMAGE_DLG, enabled, checked));
    EXPECT_EQ(checked, !before);
    frame->OnCommand(ID_REP_NO_LOGIMAGE_DLG);

    // Auto Fill Detail: checked, saved to the user's store and read by the
    // next window as the product's one reader reads it
    ASSERT_TRUE(frame->UpdateCommand(ID_REP_AUTO_FILL, enabled, checked));
    EXPECT_FALSE(checked);
    EXPECT_FALSE(frame->IsAutoFillDetail());
    frame->OnCommand(ID_REP_AUTO_FILL);
    ASSERT_TRUE(frame->UpdateCommand(ID_REP_AUTO_FILL, enabled, checked));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(frame->IsAutoFillDetail());
    {
        std::unique_ptr<CKvSettings> saved(kvlogimage::LoadLogImageSettings());
        bool autoFill = false;
        EXPECT_TRUE(saved->GetBoolean("AUTO_FILL_SLAVE_REPORT", autoFill) && autoFill);
        EXPECT_EQ(saved->GetFilename(), frame->LogImageSettingsFile(true));
        char again[] = "Wells - List Report";
        ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                                  Datasets().c_str(), clause.c_str(), 0, "wellcmds2", "zvwellrep0", again);
        ASSERT_TRUE(WaitFor([] { return ScreenRptExist("wellcmds2"); }));
        auto* second = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("wellcmds2")));
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->IsAutoFillDetail());
        ScreenRptDestroy("wellcmds2");
        ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("wellcmds2"); }));
    }
    frame->OnCommand(ID_REP_AUTO_FILL);
    EXPECT_FALSE(frame->IsAutoFillDetail());

    // a row's image counts as there once its file is in the chosen folder
    const std::filesystem::path images = std::filesystem::temp_directory_path() / ("wellcmds" + std::to_string(::getpid()));
    CKvSettings* store = frame->GetLogImageSettings();
    std::string folder;
    const bool hadFolder = store->GetString("LOGIMAGE_FOLDER", folder);
    store->SetString("LOGIMAGE_FOLDER", images.string() + "/");
    const KvLogImageRow row{"L7", "WC12", "well#1(177090001)", "", "Log Images", "", ""};
    EXPECT_FALSE(frame->IsImageDownloaded(row));
    std::filesystem::create_directories(images / "LogImages" / "WC12" / "well#1(177090001)");
    std::ofstream(images / "LogImages" / "WC12" / "well#1(177090001)" / "L7.tif") << "tif";
    EXPECT_TRUE(frame->IsImageDownloaded(row));
    std::filesystem::remove_all(images);
    if (hadFolder)
        store->SetString("LOGIMAGE_FOLDER", folder);

    ScreenRptDestroy("wellcmds");
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("wellcmds"); }));
}

TEST_F(ReportWindowDb, SortAndPrintOfAWellList)
{
    // the default layout and the spud date after it
    int spudKey = -1;
    {
        CKvRepData tab(WellRequest("1=2"), nullptr);
        tab.SaveDefaultColumns();
        std::vector<int> visible, hidden, widths, justify, flags;
        tab.LoadColumns(visible, hidden, widths, justify, flags);
        for (int c = 0; c < tab.GetNumColumns(); ++c) {
            if (tab.GetColumnTitle(c).rfind("Spud Date", 0) == 0)
                visible.push_back(c);
        }
        // the second sort key on the spud date, a column numbered past the shown count
        for (int c = 0; c < tab.GetNumColumns(); ++c) {
            if (tab.GetColumnTitle(c).rfind("Spud Date", 0) == 0)
                spudKey = c;
        }
        ASSERT_GE(spudKey, static_cast<int>(visible.size()));
        for (int& word : flags)
            word &= ~(8 | 16 | 7);
        flags[static_cast<std::size_t>(visible.front())] = 8 | 16;
        flags[static_cast<std::size_t>(spudKey)] = 8 | 16 | 1;
        tab.SaveColumns(visible, widths, justify, flags);
    }
    std::vector<std::string> ids = Wells("1=1", 30);
    ASSERT_GE(ids.size(), 10u);
    char title[] = "Wells - List Report";
    const std::string clause = "H.WELL_ID in (" + Quoted(ids) + ")";
    ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                              Datasets().c_str(), clause.c_str(), 0, "sorted", "zvwellrep0", title);
    ASSERT_TRUE(WaitFor([] { return ScreenRptExist("sorted"); }));
    auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("sorted")));
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = frame->GetMasterView();
    const long wells = Joined(ids);
    ASSERT_TRUE(WaitFor([&] { return master->GetRowCount() == wells; })) << master->GetRowCount();

    // a sort key on a column numbered past the shown count is kept
    ASSERT_GE(master->GetSortKeys().size(), 2u);
    EXPECT_EQ(master->GetSortKeys()[1], spudKey);
    EXPECT_NE(master->GetSortingText().find("Spud Date(A)"), std::string::npos) << master->GetSortingText();

    // a descending sort on the well ids gives the database's order
    const int idColumn = master->ReportToGridColumn(FindTitle(*master, "Well ID"));
    ASSERT_GE(idColumn, 0);
    master->SetCurrentColumn(idColumn);
    master->SortAscendingOrDescending(false);
    std::vector<std::string> expected;
    for (const auto& r : Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                               " TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and"
                               " h.well_id in (" + Quoted(ids) + ") order by h.well_id desc"))
        expected.push_back(r[0]);
    std::vector<std::string> shown;
    for (int r = 0; r < master->GetRowCount(); ++r)
        shown.push_back(master->FindCellText("Well ID", r));
    EXPECT_EQ(shown, expected);
    EXPECT_NE(master->RecordStatusText().find("Records:" + std::to_string(wells)), std::string::npos);

    // printed to a PDF file: pdfinfo and pdftotext read it
    const std::string pdf = (std::filesystem::temp_directory_path() / ("wells_" + std::to_string(::getpid()) + ".pdf")).string();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(master->PrintTo(printer, true));
    }
    const std::string info = welltest::RunProgram({"pdfinfo", pdf}, "");
    if (!info.empty()) {
        EXPECT_NE(info.find("Pages:"), std::string::npos);
        const std::string text = welltest::RunProgram({"pdftotext", "-layout", pdf, "-"}, "");
        EXPECT_NE(text.find(expected.front()), std::string::npos);
        EXPECT_NE(text.find(expected.back()), std::string::npos);
        EXPECT_NE(text.find("Wells"), std::string::npos);
    }
    std::filesystem::remove(pdf);

    // dates that are not mm/dd/yyyy: one message for the whole fill, blank cells
    CKvRepData* data = master->GetTab();
    int dateColumn = -1;
    for (int column : master->GetShownColumns()) {
        if (dateColumn < 0 && data->GetColumnType(column) == KV_COL_DATE)
            dateColumn = column;
    }
    ASSERT_GE(dateColumn, 0);
    for (int r = 0; r < 3; ++r) {
        char* field = static_cast<char*>(data->GetRecord(r)) + data->GetColumnOffset(dateColumn);
        std::memset(field, 0, static_cast<std::size_t>(data->GetColumnSize(dateColumn)));
        std::memcpy(field, r == 0 ? "31/12/1999" : r == 1 ? "13/45/2000" : "1999-12-31", 10);
    }
    const std::size_t before = Messages().size();
    master->V_Reload();
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), "Invalid Date 31/12/1999, replaced with blank");
    int blanks = 0;
    for (int r = 0; r < master->GetRowCount(); ++r)
        blanks += master->CellText(r, master->ReportToGridColumn(dateColumn)).empty() ? 1 : 0;
    EXPECT_GE(blanks, 3);

    // the navigation keys of the selected rows follow the sorted order
    master->SelectRows({4, 2});
    EXPECT_EQ(master->GetSelectedRows(), (std::vector<int>{4, 2}));
    std::vector<CKvNavKey> keys;
    ASSERT_TRUE(master->GetNavKeys(keys, false, false));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].GetID(), master->FindCellText("Well ID", 4));
    EXPECT_EQ(keys[1].GetID(), master->FindCellText("Well ID", 2));
    EXPECT_EQ(keys[0].GetDataset(), "GULF_MEXICO");

    ScreenRptDestroy("sorted");
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("sorted"); }));
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvwellrep0\\Columns");
}

// A window without detail tabs still keys every row in the grid's order,
// and with no current row its current key is the first selected row's.
// The keys of a report window: its current cell shows in the column the
// sort takes (at the start the first key's, which another window of the
// report clicked and sorted by), the arrows move it, and the Report menu's
// sort takes the column of this window's current cell; Escape closes the
// window.
TEST_F(ReportWindowDb, KeysMoveTheCurrentCellTheSortTakesAndEscapeCloses)
{
    std::vector<std::string> ids = Wells("1=1", 30);
    ASSERT_GE(ids.size(), 10u);
    const std::string clause = "H.WELL_ID in (" + Quoted(ids) + ")";
    const long wells = Joined(ids);
    const auto open = [&](const char* name) -> CKvRepViewMx* {
        char title[] = "Wells - List Report";
        ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                                  Datasets().c_str(), clause.c_str(), 0, name, "zvkeys0", title);
        if (!WaitFor([name] { return ScreenRptExist(name); }))
            return nullptr;
        auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow(name)));
        CKvRepViewMx* master = frame ? frame->GetMasterView() : nullptr;
        return master && WaitFor([master, wells] { return master->GetRowCount() == wells; }) ? master : nullptr;
    };

    // another window: a click on a header takes that column, and is sorted by
    CKvRepViewMx* a = open("keysa");
    ASSERT_NE(a, nullptr);
    const int clicked = a->GetShownColumnCount() - 2;
    emit a->Grid()->horizontalHeader()->sectionClicked(clicked);
    EXPECT_EQ(a->GetCurrentColumn(), clicked);
    EXPECT_EQ(a->Grid()->currentIndex().column(), clicked) << "the current cell moves to the header clicked";
    a->GetFrame()->Action(ID_REP_SORT_ASCENDING)->trigger();
    ScreenRptDestroy("keysa");
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("keysa"); }));

    // this window opens on that key, its current cell in that column
    CKvRepViewMx* b = open("keysb");
    ASSERT_NE(b, nullptr);
    QTableView* grid = b->Grid();
    ASSERT_EQ(b->GetCurrentColumn(), clicked);
    ASSERT_TRUE(grid->currentIndex().isValid());
    EXPECT_EQ(grid->currentIndex().column(), clicked) << "the current cell is the sort's column";
    // the arrows move it, and the menu's sort takes its column
    grid->setFocus();
    for (int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down})
        QTest::keyClick(grid, static_cast<Qt::Key>(key));
    const int column = clicked - 2;
    EXPECT_EQ(grid->currentIndex().column(), column);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(b->GetCurrentColumn(), column);
    b->GetFrame()->Action(ID_REP_SORT_ASCENDING)->trigger();
    EXPECT_EQ(b->GetSortKeys()[0], b->GridToReportColumn(column));
    const std::string title = b->GetTab()->GetColumnTitle(b->GridToReportColumn(column));
    EXPECT_EQ(b->GetSortingText().rfind(title.substr(0, title.find_last_not_of(' ') + 1), 0), 0u)
        << b->GetSortingText();

    // Escape closes the window
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([] { return !ScreenRptExist("keysb"); }));
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvkeys0");
}

TEST_F(ReportWindowDb, OneTabWindowKeysEveryRowAndStartsAtTheFirstSelected)
{
    // applications to drill: a kind without detail tabs
    std::vector<std::string> ids;
    for (const auto& r : Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_APD order by 1")) {
        if (ids.size() < 6)
            ids.push_back(r[0]);
    }
    const long rows = Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_APD where well_id in (select well_id from"
                            " TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in (" + Quoted(ids) + "))");
    ASSERT_GE(rows, 4);
    char title[] = "Applications to Drill - List Report";
    const std::string clause = "WELL_ID in (" + Quoted(ids) + ")";
    ScreenRptGetdataAndCreate("wapd", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                              "TAMBRIN.GULF_MEXICO", clause.c_str(), 0, "onetab", "zvonetab0", title);
    ASSERT_TRUE(WaitFor([] { return ScreenRptExist("onetab"); }));
    auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("onetab")));
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = frame->GetMasterView();
    ASSERT_TRUE(WaitFor([&] { return master->GetRowCount() == rows; })) << master->GetRowCount();
    ASSERT_EQ(frame->GetDocument()->GetReportCount(), 1);
    EXPECT_EQ(master->GetNavKeys().size(), static_cast<std::size_t>(rows));

    // a dataset text of its own per record tells the keys apart
    CKvRepData* data = master->GetTab();
    const int dataset = FindTitle(*master, "Dataset");
    ASSERT_GE(dataset, 0);
    for (int r = 0; r < data->GetNumRecords(); ++r) {
        char* field = static_cast<char*>(data->GetRecord(r)) + data->GetColumnOffset(dataset);
        std::memset(field, 0, static_cast<std::size_t>(data->GetColumnSize(dataset)));
        std::snprintf(field, static_cast<std::size_t>(data->GetColumnSize(dataset)), "DS%03d", (r * 7) % 100);
    }
    master->V_Reload();
    master->SetCurrentColumn(0);
    master->SortAscendingOrDescending(false);

    // all rows: the keys in the sorted order, not the fetch order
    std::vector<CKvNavKey> all;
    ASSERT_TRUE(master->GetNavKeys(all, false, true));
    ASSERT_EQ(all.size(), static_cast<std::size_t>(rows));
    std::vector<std::string> sorted, fetched;
    for (int r = 0; r < master->GetRowCount(); ++r) {
        EXPECT_EQ(all[static_cast<std::size_t>(r)].GetDataset(), master->FindCellText("Dataset", r)) << r;
        sorted.push_back(all[static_cast<std::size_t>(r)].GetDataset());
        const char* field = static_cast<const char*>(data->GetRecord(r)) + data->GetColumnOffset(dataset);
        fetched.emplace_back(field);
    }
    EXPECT_NE(sorted, fetched);

    // no current row: the current key is the first selected row's
    for (const std::vector<int>& selected : {std::vector<int>{3, 1}, std::vector<int>{2}}) {
        master->SelectRows(selected);
        std::vector<CKvNavKey> current;
        ASSERT_TRUE(master->GetNavKeys(current, true, false));
        ASSERT_EQ(current.size(), 1u);
        EXPECT_EQ(current[0].GetDataset(), master->FindCellText("Dataset", selected.front()));
    }

    ScreenRptDestroy("onetab");
    ASSERT_TRUE(WaitFor([] { return !ScreenRptExist("onetab"); }));
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvonetab0");
}

} // namespace
