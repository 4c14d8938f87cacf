// A well list window on the demo database as the user drives it: Copy
// after Select All, a sort with a row and its details shown, the detail tab
// the window opens on (both back ends), Save As after clicks on the master
// and on a detail tab, and the printout read back by pdftotext.
#include "wellwindow_env.h"

#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "KvRepView.h"
#include "KvRepWindows.h"
#include "scrview.h"

#include "KvDbInfo.h"
#include "KvProgramStarter.h"
#include "kvclipboard.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "kvtestwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using welltest::Backend;
using welltest::Quoted;

const char* const kWindow = "roads";
const char* const kRoadKey = "Software\\Korvane\\LRep5\\zvwellrep0";

using kvui::WaitUntil;

std::vector<std::string> SplitText(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Clicks the middle of a grid row, as the user does.
void ClickRow(CKvRepView& view, int row)
{
    QTableView* grid = view.Grid();
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void ClickTab(CKvRepFrame& frame, int index)
{
    QTabBar* bar = frame.Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

class RoadsBase : public wellwindow::WellWindowEnv
{
protected:
    void Open(Backend backend)
    {
        kvui::TestApplication();
        Start(backend);
    }
    void Close()
    {
        if (m_frame) {
            ScreenRptDestroy(kWindow);
            WaitUntil([] { return !ScreenRptExist(kWindow); });
        }
        kvreg::DeleteKey(kvreg::Root::CurrentUser, kRoadKey);
        Stop();
    }
    // The well list window of `ids`, wide enough to show every tab.
    // `datasets`: the request's list (none: every report on the main data set).
    CKvRepFrame* OpenWindow(const std::vector<std::string>& ids, const std::string& datasets = std::string())
    {
        char title[] = "Wells - List Report";
        const std::string clause = "H.WELL_ID in (" + Quoted(ids) + ")";
        const std::string list = datasets.empty() ? Datasets() : datasets;
        ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                                  list.c_str(), clause.c_str(), 0, kWindow, "zvwellrep0", title);
        if (!WaitUntil([] { return ScreenRptExist(kWindow); }))
            return nullptr;
        m_frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow(kWindow)));
        if (!m_frame)
            return nullptr;
        const long wells = Joined(ids);
        if (!WaitUntil([&] { return m_frame->GetMasterView()->GetRowCount() == wells; }))
            return nullptr;
        m_frame->resize(3200, 900);
        QTabBar* bar = m_frame->Tabs()->tabBar();
        WaitUntil([bar] { return bar->tabRect(bar->count() - 1).right() < bar->width(); }, 5000);
        m_master = m_frame->GetMasterView();
        m_tab = TabOf(*m_frame->GetDocument()->GetDataSet(), "wbhp");
        m_pressures = m_tab > 0 ? m_frame->GetDocument()->GetView(m_tab) : nullptr;
        return m_pressures ? m_frame : nullptr;
    }
    static int GridColumnOf(const CKvRepView& view, const std::string& title)
    {
        const CKvRepData* data = view.GetTab();
        for (int c = 0; data && c < data->GetNumColumns(); ++c) {
            if (Trimmed(data->GetColumnTitle(c)) == title)
                return view.ReportToGridColumn(c);
        }
        return -1;
    }
    // Runs File > Save As.. of the frame into `path`, every row.
    void SaveAs(const std::string& path)
    {
        kvui::ModalScript<QFileDialog> file(nullptr, [&](QFileDialog& dialog) {
            kvui::ChooseFile(dialog, QString::fromStdString(path));
        });
        kvui::ModalScript<CKvRepRowScopeDlg> rows(nullptr, [](CKvRepRowScopeDlg& dialog) {
            dialog.CheckDlgButton(CKvRepRowScopeDlg::IDC_ALL, true);
            dialog.CheckDlgButton(CKvRepRowScopeDlg::IDC_SELECTION, false);
            dialog.SendCommand(kvui::IDOK);
        });
        m_frame->Action(ID_FILE_SAVE_AS)->trigger();
    }

    CKvRepFrame* m_frame = nullptr;
    CKvRepViewMx* m_master = nullptr;
    int m_tab = -1;                   // the pressures' report
    CKvRepView* m_pressures = nullptr; // and its view
};

class ReportRoads : public ::testing::Test, public RoadsBase
{
protected:
    void SetUp() override { Open(Backend::File); }
    void TearDown() override { Close(); }
};

class ReportRoadsBackends : public ::testing::TestWithParam<Backend>, public RoadsBase
{
protected:
    void SetUp() override { Open(GetParam()); }
    void TearDown() override { Close(); }
};

TEST_F(ReportRoads, CopyPutsTheRowsOnTheClipboard)
{
    const std::vector<std::string> ids = Wells("1=1", 6);
    ASSERT_GE(ids.size(), 4u);
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = m_master;
    ClickRow(*master, 0);
    ASSERT_EQ(frame->Action(ID_EDIT_COPY)->shortcut(), QKeySequence("Ctrl+C"));
    ASSERT_TRUE(kvui::SetClipboardText("before"));

    // Select All, then Copy: the caption line and every row, by tabs
    frame->Action(ID_EDIT_SELECT_ALL)->trigger();
    frame->Action(ID_EDIT_COPY)->trigger();
    std::string text;
    ASSERT_TRUE(kvui::GetClipboardText(text));
    std::vector<std::string> lines = SplitText(text, '\n');
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Joined(ids) + 1)) << text;
    const int columns = master->GetShownColumnCount();
    const int idColumn = GridColumnOf(*master, "Well ID");
    ASSERT_GE(idColumn, 0);
    EXPECT_EQ(SplitText(lines[0], '\t')[static_cast<std::size_t>(idColumn)], "Well ID");
    std::vector<std::string> copied;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitText(lines[i] + "\t", '\t');
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(columns)) << lines[i];
        copied.push_back(cells[static_cast<std::size_t>(idColumn)]);
    }
    // the database's wells, in the grid's order
    std::vector<std::string> expected;
    for (const auto& r : Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                               " TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and"
                               " h.well_id in (" + Quoted(ids) + ")"))
        expected.push_back(r[0]);
    std::vector<std::string> sorted = copied;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    for (int r = 0; r < master->GetRowCount(); ++r)
        EXPECT_EQ(copied[static_cast<std::size_t>(r)], master->FindCellText("Well ID", r));

    // two rows chosen: those two, in the order chosen
    master->SelectRows({3, 1});
    frame->Action(ID_EDIT_COPY)->trigger();
    ASSERT_TRUE(kvui::GetClipboardText(text));
    lines = SplitText(text, '\n');
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(SplitText(lines[1], '\t')[static_cast<std::size_t>(idColumn)], master->FindCellText("Well ID", 3));
    EXPECT_EQ(SplitText(lines[2], '\t')[static_cast<std::size_t>(idColumn)], master->FindCellText("Well ID", 1));
}

TEST_F(ReportRoads, SortKeepsTheHighlightAndTheDetailsOnOneRecord)
{
    const std::vector<std::string> ids = PressureWells(4);
    ASSERT_EQ(ids.size(), 4u);
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = m_master;
    CKvRepView* detail = m_pressures;
    ClickTab(*frame, m_tab - 1);

    // the first well's pressures under it
    ClickRow(*master, 0);
    const std::string first = master->FindCellText("Well ID", 0);
    ASSERT_TRUE(WaitUntil([&] { return detail->GetRowCount() == PressureRows({first}); })) << detail->GetRowCount();

    // sorted the other way round: that well is elsewhere, still highlighted
    const int idColumn = GridColumnOf(*master, "Well ID");
    ASSERT_GE(idColumn, 0);
    master->SetCurrentColumn(idColumn);
    const int last = master->GetRowCount() - 1;
    master->SortAscendingOrDescending(master->FindCellText("Well ID", 0) > master->FindCellText("Well ID", last));
    ASSERT_EQ(master->FindCellText("Well ID", last), first);
    const std::vector<int> selected = master->GetSelectedRows();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(master->FindCellText("Well ID", selected[0]), first);
    EXPECT_EQ(master->Grid()->selectionModel()->currentIndex().row(), selected[0]);
    std::vector<std::string> keys;
    ASSERT_TRUE(master->GetSelectedKeys(keys, false));
    EXPECT_EQ(keys, std::vector<std::string>{first});

    // the details read the record shown, before and after F5
    for (int r = 0; r < detail->GetRowCount(); ++r)
        EXPECT_EQ(detail->FindCellText("API Number", r), first) << r;
    frame->OnCommand(ID_REP_REFRESH_DETAILS);
    EXPECT_EQ(detail->GetRowCount(), PressureRows({first}));
    for (int r = 0; r < detail->GetRowCount(); ++r)
        EXPECT_EQ(detail->FindCellText("API Number", r), first) << r;
}

// Sort Ascending and Sort Descending with a cell clicked order the rows by
// that cell's column (its values against the database's), say the order
// applied in the status bar, and keep the row clicked on its well, also in
// select-all mode.
TEST_F(ReportRoads, SortTakesTheColumnOfTheCellClickedAndSaysItsOrder)
{
    const std::vector<std::string> ids = Wells("1=1", 8);
    ASSERT_GE(ids.size(), 4u);
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = m_master;
    const int column = GridColumnOf(*master, "Measured Depth");
    ASSERT_GE(column, 0);
    QTableView* grid = master->Grid();
    const QRect cell = grid->visualRect(grid->model()->index(1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const std::string well = master->FindCellText("Well ID", 1);
    std::vector<long> depths;
    for (const auto& r : Query("select nvl(h.mdepth, -1) from TAMBRIN.GULF_MEXICO_WELL_HDR h, "
                               "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = "
                               "o.refnum and h.refnum = l.refnum and h.well_id in (" + welltest::Quoted(ids) +
                               ") order by 1"))
        depths.push_back(static_cast<long>(std::stod(r[0])));
    auto shown = [&] {
        std::vector<long> out;
        for (int r = 0; r < master->GetRowCount(); ++r) {
            const std::string text = master->CellText(r, column);
            out.push_back(text.empty() ? -1 : std::stol(text));
        }
        return out;
    };
    auto current = [&] { return master->FindCellText("Well ID", grid->selectionModel()->currentIndex().row()); };

    frame->Action(ID_REP_SORT_ASCENDING)->trigger();
    EXPECT_EQ(shown(), depths);
    EXPECT_NE(frame->GetStatusText().find("Sorting: Measured Depth(A)"), std::string::npos) << frame->GetStatusText();
    EXPECT_EQ(current(), well);

    frame->Action(ID_EDIT_SELECT_ALL)->trigger();
    frame->Action(ID_REP_SORT_DESCENDING)->trigger();
    EXPECT_EQ(shown(), std::vector<long>(depths.rbegin(), depths.rend()));
    EXPECT_NE(frame->GetStatusText().find("Sorting: Measured Depth(D)"), std::string::npos) << frame->GetStatusText();
    EXPECT_EQ(current(), well) << "the highlight stays on its well after Select All";
    EXPECT_EQ(master->GetSelectedCount(), master->GetRowCount()) << "every row still selected";
}

// The Directionals tab of wells surveyed below 10,000 feet shows every cell
// whole at the columns' first widths: the widest text of each column, in
// the grid's font, within its width less the cell's margins.
TEST_F(ReportRoads, TheDirectionalsShowTheirDepthsWholeAtTheirFirstWidths)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select distinct h.well_id from TAMBRIN.GULF_MEXICO_WDIR_HDR h, "
                               "TAMBRIN.GULF_MEXICO_WDIR_SURV v where v.refnum = h.refnum and v.tvd >= 10000 order by 1"))
        if (ids.size() < 2)
            ids.push_back(r[0]);
    ASSERT_FALSE(ids.empty()) << "no deep survey in the demo database";
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    const int tab = TabOf(*frame->GetDocument()->GetDataSet(), "wdir");
    ASSERT_GT(tab, 0);
    ClickRow(*m_master, 0);
    ClickTab(*frame, tab - 1);
    CKvRepView* surveys = frame->GetDocument()->GetView(tab);
    ASSERT_NE(surveys, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return surveys->GetRowCount() > 0; })) << "the Directionals of " << ids[0];
    QTableView* grid = surveys->Grid();
    const QFontMetrics metrics(grid->font());
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int c = 0; c < surveys->GetShownColumnCount(); ++c) {
        int widest = 0;
        std::string text;
        for (int r = 0; r < surveys->GetRowCount(); ++r) {
            const int w = metrics.horizontalAdvance(QString::fromStdString(surveys->CellText(r, c)));
            if (w > widest) {
                widest = w;
                text = surveys->CellText(r, c);
            }
        }
        EXPECT_LE(widest + margins, grid->columnWidth(c)) << "column " << c << ": " << text;
    }
}

// The detail tab the window opens on is filled as it is shown, without
// auto fill too: the master row's details, the master keeping the keys; a
// click on the tab then makes it the active view and keeps its rows.
TEST_P(ReportRoadsBackends, TheDetailTabShownAtTheStartIsFilled)
{
    const std::vector<std::string> ids = PressureWells(2);
    ASSERT_EQ(ids.size(), 2u);
    // the window reopens on the tab it was closed on: the pressures
    {
        CKvRepDataSet set(WellRequest("1=2"), nullptr);
        const int tab = TabOf(set, "wbhp");
        ASSERT_GT(tab, 0);
        ASSERT_TRUE(kvreg::SetValue(kvreg::Root::CurrentUser, kRoadKey, "Active Report", std::to_string(tab)));
    }
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    const int tab = m_tab;
    ASSERT_EQ(frame->Tabs()->currentIndex(), tab - 1);
    CKvRepView* detail = m_pressures;
    CKvRepViewMx* master = m_master;
    const std::string well = master->FindCellText("Well ID", master->GetSelectedRows().at(0));
    const int rows = PressureRows({well});
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(WaitUntil([&] { return detail->GetRowCount() == rows; }, 10000)) << detail->GetRowCount();
    EXPECT_EQ(frame->GetActiveView(), master) << "the keys stay on the master's rows";

    QTabBar* bar = frame->Tabs()->tabBar();
    ASSERT_TRUE(bar->rect().contains(bar->tabRect(tab - 1)));
    ClickTab(*frame, tab - 1);
    EXPECT_TRUE(WaitUntil([&] { return frame->GetActiveView() == detail; }, 10000));
    EXPECT_EQ(detail->GetRowCount(), rows);
    EXPECT_EQ(frame->GetStatusText(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportRoadsBackends, ::testing::Values(Backend::File, Backend::Server),
                         welltest::BackendName);

TEST_F(ReportRoads, AfterSelectAllAndAfterAnExportTheDetailsShowTheRowClicked)
{
    const std::vector<std::string> ids = PressureWells(4);
    ASSERT_EQ(ids.size(), 4u);
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = m_master;
    CKvRepView* detail = m_pressures;
    ClickTab(*frame, m_tab - 1);
    // the pressures of the well of a master row, and none of another well
    const auto shows = [&](int row) {
        const std::string well = master->FindCellText("Well ID", row);
        return WaitUntil(
            [&] {
                if (detail->GetRowCount() != PressureRows({well}))
                    return false;
                for (int r = 0; r < detail->GetRowCount(); ++r) {
                    if (detail->FindCellText("API Number", r) != well)
                        return false;
                }
                return true;
            },
            10000);
    };
    ClickRow(*master, 0);
    ASSERT_TRUE(shows(0));

    // Select All (Ctrl+A), then a click on another row
    ASSERT_EQ(frame->Action(ID_EDIT_SELECT_ALL)->shortcut(), QKeySequence("Ctrl+A"));
    frame->Action(ID_EDIT_SELECT_ALL)->trigger();
    ASSERT_EQ(master->GetSelectedCount(), master->GetRowCount());
    ClickRow(*master, 2);
    EXPECT_EQ(master->GetSelectedRows(), std::vector<int>{2});
    EXPECT_TRUE(shows(2)) << detail->GetRowCount();

    // the workbook of every row's pressures: the tab shows the row
    // highlighted again, and the next click its own row
    std::vector<unsigned char> flags(static_cast<std::size_t>(frame->GetDocument()->GetReportCount()), 0);
    flags[0] = 1;
    flags[static_cast<std::size_t>(m_tab)] = 1;
    kvui::ModalScript<CKvRepRowScopeDlg> rows(nullptr, [](CKvRepRowScopeDlg& dialog) {
        dialog.CheckDlgButton(CKvRepRowScopeDlg::IDC_ALL, true);
        dialog.CheckDlgButton(CKvRepRowScopeDlg::IDC_SELECTION, false);
        dialog.SendCommand(kvui::IDOK);
    });
    int started = 0;
    tambrin::SetProgramStarter([&](const std::vector<std::string>&, const std::string&) { return ++started > 0; });
    kvui::MessageCapture boxes;
    EXPECT_TRUE(frame->ProcessChosenReports(flags, 1));
    tambrin::SetProgramStarter(nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    EXPECT_EQ(master->GetSelectedRows(), std::vector<int>{2});
    EXPECT_TRUE(shows(2)) << detail->GetRowCount();
    ClickRow(*master, 3);
    EXPECT_TRUE(shows(3)) << detail->GetRowCount();
}

// A master row whose detail has no rows, or whose detail has no dataset:
// the tab says why where its rows would be and the status line says it
// too; no window of its own comes up to take the keys, so the arrows go on
// moving the master row and Escape closes the window.
TEST_F(ReportRoads, AnEmptyDetailIsSaidInItsTabAndTheKeysStayOnTheGrid)
{
    const std::vector<std::string> pressures = PressureWells(1);
    ASSERT_EQ(pressures.size(), 1u);
    const auto none = Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                            " TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and"
                            " h.well_id not in (select well_id from TAMBRIN.GULF_MEXICO_WELL_BHP) order by 1");
    ASSERT_FALSE(none.empty());
    std::string noDetails = welltest::kMain;
    for (int i = 0; i < wellwindow::kWellDetails; ++i)
        noDetails += ";TAMBRIN.NO_DATASET";
    const struct
    {
        const char* what;
        std::string datasets;
        std::string well; // the master row moved to
        const char* said;
    } cases[] = {
        {"a well without pressures", Datasets(), none[0][0], "No Record Found"},
        {"no dataset for the details", noDetails, pressures[0], "No dataset. Can't create report."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKvRepFrame* frame = OpenWindow({pressures[0], none[0][0]}, c.datasets);
        ASSERT_NE(frame, nullptr);
        CKvRepViewMx* master = m_master;
        CKvRepView* detail = m_pressures;
        EXPECT_EQ(frame->focusWidget(), master->Grid()) << "the keys go to the master's rows at the start";
        ClickTab(*frame, m_tab - 1);
        const int row = master->FindCellText("Well ID", 0) == c.well ? 0 : 1;
        kvui::MessageCapture boxes;
        ClickRow(*master, row);
        ASSERT_TRUE(WaitUntil([&] { return detail->GetEmptyText() == c.said; }, 10000)) << detail->GetEmptyText();
        EXPECT_EQ(detail->GetRowCount(), 0);
        const QLabel* said = detail->findChild<QLabel*>("emptyText");
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->isVisible());
        EXPECT_EQ(said->text().toStdString(), c.said);
        EXPECT_EQ(frame->GetStatusText(), c.said);
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_TRUE(window == frame || !window->isVisible()) << window->metaObject()->className();
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();

        // the arrow to the other row: it is the current one, and its detail follows
        QTableView* grid = master->Grid();
        grid->setFocus();
        QTest::keyClick(grid, row == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(grid->currentIndex().row(), 1 - row);
        const std::string other = master->FindCellText("Well ID", 1 - row);
        if (other == pressures[0] && c.datasets == Datasets()) {
            EXPECT_TRUE(WaitUntil([&] { return detail->GetRowCount() == PressureRows({other}); }, 10000));
            EXPECT_TRUE(detail->GetEmptyText().empty());
            EXPECT_FALSE(said->isVisible());
        } else {
            EXPECT_TRUE(WaitUntil([&] { return detail->GetEmptyText() == c.said; }, 10000));
        }
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();

        // Escape from the detail's grid closes the window
        detail->Grid()->setFocus();
        QTest::keyClick(detail->Grid(), Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([] { return !ScreenRptExist(kWindow); }));
        m_frame = nullptr;
    }
}

// A window whose master has no rows opens with its empty grid saying so,
// and asks nothing: no detail is looked for and no box comes.
TEST_F(ReportRoads, AnEmptyMasterSaysSoAndAsksNothing)
{
    kvui::MessageCapture boxes;
    char title[] = "Wells - List Report";
    ScreenRptGetdataAndCreate("well", "TAMBRIN", CKvDbInfo::GetPassword().c_str(), Service().c_str(),
                              Datasets().c_str(), "H.WELL_ID in ('0')", 0, kWindow, "zvwellrep0", title);
    ASSERT_TRUE(WaitUntil([] { return ScreenRptExist(kWindow); }));
    m_frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow(kWindow)));
    ASSERT_NE(m_frame, nullptr);
    CKvRepViewMx* master = m_frame->GetMasterView();
    ASSERT_TRUE(WaitUntil([&] { return master->GetEmptyText() == "No Record Found"; }));
    EXPECT_EQ(m_frame->GetStatusText(), "No Record Found");
    // a click on a tab, and F5's Refresh Details, look for no detail either
    ClickTab(*m_frame, 0);
    m_frame->Action(ID_REP_REFRESH_DETAILS)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    EXPECT_EQ(m_frame->GetStatusText(), "No Record Found");
}

TEST_F(ReportRoads, SaveAsWritesTheGridClickedLast)
{
    const std::vector<std::string> ids = PressureWells(3);
    ASSERT_EQ(ids.size(), 3u);
    CKvRepFrame* frame = OpenWindow(ids);
    ASSERT_NE(frame, nullptr);
    CKvRepViewMx* master = m_master;
    CKvRepView* detail = m_pressures;
    const int tab = m_tab;
    const fs::path folder = fs::temp_directory_path() / ("roads_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto captions = [](const std::string& path) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        return line;
    };

    // the master's grid has the keys; the pressure tab is clicked and filled,
    // then a master row
    master->Grid()->setFocus();
    ClickTab(*frame, tab - 1);
    ASSERT_TRUE(WaitUntil([&] { return detail->GetRowCount() > 0; }));
    ClickRow(*master, 1);
    const std::string second = master->FindCellText("Well ID", 1);
    ASSERT_TRUE(WaitUntil([&] { return detail->GetRowCount() == PressureRows({second}); }));
    SaveAs((folder / "master.txt").string());
    EXPECT_EQ(captions((folder / "master.txt").string()), master->CaptionLine("\t") + "\t");

    // a pressure row clicked: the pressures
    ClickRow(*detail, 0);
    SaveAs((folder / "detail.txt").string());
    EXPECT_EQ(captions((folder / "detail.txt").string()), detail->CaptionLine("\t") + "\t");
    std::ifstream in(folder / "detail.txt");
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, PressureRows({second}) + 1);

    // a name typed without its extension takes the filter's, as it spells it
    SaveAs((folder / "tops_report").string());
    EXPECT_TRUE(fs::is_regular_file(folder / "tops_report.txt"));
    EXPECT_FALSE(fs::exists(folder / "tops_report.TXT"));
    fs::remove_all(folder);
}

TEST_F(ReportRoads, PrintKeepsNeighbouringColumnsApart)
{
    // numbers right-aligned next to texts left-aligned
    {
        CKvRepData tab(WellRequest("1=2"), nullptr);
        tab.SaveDefaultColumns();
        std::vector<int> visible, hidden, widths, justify, flags;
        tab.LoadColumns(visible, hidden, widths, justify, flags);
        visible.clear();
        for (const char* title : {"Well ID", "Surface Block", "Well Number", "Operator Code", "Well Type"}) {
            for (int c = 0; c < tab.GetNumColumns(); ++c)
                if (Trimmed(tab.GetColumnTitle(c)) == title)
                    visible.push_back(c);
        }
        ASSERT_EQ(visible.size(), 5u);
        tab.SaveColumns(visible, widths, justify, flags);
    }
    const std::vector<std::string> ids = Wells("o.surf_block is not null", 8);
    ASSERT_GE(ids.size(), 4u);
    ASSERT_NE(OpenWindow(ids), nullptr);
    CKvRepViewMx* master = m_master;
    ASSERT_EQ(master->GetShownColumnCount(), 5);

    const std::string pdf = (fs::temp_directory_path() / ("roads_" + std::to_string(::getpid()) + ".pdf")).string();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(master->PrintTo(printer, true));
    }
    const std::string text = welltest::RunProgram({"pdftotext", "-layout", pdf, "-"}, "");
    fs::remove(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) gave nothing";
    const std::vector<std::string> printed = SplitText(text, '\n');
    for (int r = 0; r < master->GetRowCount(); ++r) {
        std::vector<std::string> expected;
        for (int g = 0; g < 5; ++g)
            for (const std::string& word : Words(master->CellText(r, g)))
                expected.push_back(word);
        const std::string id = master->CellText(r, 0);
        auto line = std::find_if(printed.begin(), printed.end(),
                                 [&](const std::string& l) { return l.find(id) != std::string::npos; });
        ASSERT_NE(line, printed.end()) << id;
        EXPECT_EQ(Words(*line), expected) << *line;
    }
}

} // namespace
