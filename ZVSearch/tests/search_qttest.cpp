// The search workspace: the login split, the pages with their dialogs,
// query and report builders, the format and dataset boxes, the workspace
// bar, Run's guards and clause, a failed query, the dataset exchange with a
// recording lease-map library and the colour-fill lease map's post.
#include "paraform_env.h"

#include "KvBidQueryBuilder.h"
#include "KvExpressWellQueryBuilder.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiBidSelectDlg.h"
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvLeasesQueryBuilder.h"
#include "KvPipeQueryBuilder.h"
#include "KvScoutQueryBuilder.h"
#include "KvSettings.h"
#include "ZVLeaseMap.h"
#include "ZVSearchBars.h"
#include "ZVSearchDoc.h"
#include "ZVSearchFrame.h"
#include "ZVSearchLibs.h"
#include "ZVSearchView.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SearchWorkspace : public paratest::ParaDb
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        paratest::ParaDb::SetUp();
        ASSERT_TRUE(m_recorder.Use()) << m_recorder.library.errorString().toStdString();
        m_recorder.OptionsCancel(false);
    }
    void TearDown() override
    {
        m_frame.reset();
        MapgfxRecorder::Release();
        paratest::ParaDb::TearDown();
    }
    CZVSearchFrame& Open(bool leaseMap = false)
    {
        if (leaseMap) {
            m_frame = std::make_unique<CZVLeaseMapFrame>(nullptr);
            m_frame->GetDocument()->OnNewDocument();
        } else {
            auto doc = std::make_unique<CZVSearchDoc>();
            doc->OnNewDocument();
            m_frame = std::make_unique<CZVSearchFrame>(nullptr, std::move(doc));
        }
        m_frame->show();
        QApplication::processEvents();
        return *m_frame;
    }
    std::vector<std::string> Formats(CZVSearchFrame& f)
    {
        std::vector<std::string> out;
        for (int i = 0; i < f.GetToolBar()->FormatBox()->count(); ++i)
            out.push_back(f.GetToolBar()->FormatBox()->itemText(i).toStdString());
        return out;
    }

    MapgfxRecorder m_recorder;
    std::unique_ptr<CZVSearchFrame> m_frame;
};

TEST(SearchLogin, ConnectStringSplit)
{
    struct Case
    {
        const char* cs;
        const char* user;
        const char* password;
        const char* service;
    };
    const Case cases[] = {
        {"scott/tiger@ORCL", "scott", "tiger", "ORCL"},
        {"scott/p@ss@ORCL", "scott", "p@ss", "ORCL"}, // the password keeps its "@"
        {"scott/tiger", "scott", "tiger", ""},
        {"scott", "scott", "", ""},
        {"/x@S", "/x@S", "", ""}, // the marks are looked for from the second character on
    };
    for (const Case& c : cases) {
        std::string user, password, service;
        CZVSearchDoc::SplitConnectString(c.cs, user, password, service);
        EXPECT_EQ(user, c.user) << c.cs;
        EXPECT_EQ(password, c.password) << c.cs;
        EXPECT_EQ(service, c.service) << c.cs;
    }
}

TEST_F(SearchWorkspace, PagesDialogsBuildersAndFormats)
{
    CZVSearchFrame& f = Open();
    const std::vector<int> pages = {28, 71, 72, 73, 74, 15, 25, 67, 68, 66, 69, 13, 53, 54};
    ASSERT_EQ(f.PageCount(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(f.GetLayerID(i), pages[i]) << i;
        EXPECT_EQ(f.GetView(i)->GetLayerID(), pages[i]) << i;
        EXPECT_NE(f.GetView(i)->GetSelectDlg(), nullptr) << i;
        EXPECT_NE(f.GetView(i)->GetReportBuilder(), nullptr) << i;
    }
    EXPECT_EQ(f.GetLayerID(14), -1);
    EXPECT_EQ(f.GetLayerID(-1), -1);
    EXPECT_EQ(f.GetIndexFromTitle("no such layer"), 0);
    // the next dialog after the fourteen pages: none
    int layer = 0;
    EXPECT_EQ(f.GetDocument()->CreateDialogs(layer, nullptr), nullptr);
    EXPECT_EQ(layer, -1);

    // dialog classes by page
    EXPECT_NE(dynamic_cast<CKvGuiLeaseSelectsDlg*>(f.GetView(11)->GetSelectDlg()), nullptr);
    EXPECT_NE(dynamic_cast<CKvGuiFieldSelectDlg*>(f.GetView(0)->GetSelectDlg()), nullptr);
    EXPECT_NE(dynamic_cast<CKvGuiPipeSelectDialog*>(f.GetView(5)->GetSelectDlg()), nullptr);
    EXPECT_NE(dynamic_cast<CKvGuiBidSelectDlg*>(f.GetView(12)->GetSelectDlg()), nullptr);
    auto* scout = dynamic_cast<CKvGuiWellSelectsDlg*>(f.GetView(10)->GetSelectDlg());
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(static_cast<int>(scout->GetDatasetIND()), 37);

    // query builders and their tables
    struct Builder
    {
        int page;
        std::function<bool(CKvQueryBuilder*)> isClass;
        const char* tableHas;
    };
    const Builder builders[] = {
        {11, [](CKvQueryBuilder* b) { return dynamic_cast<CKvLeasesQueryBuilder*>(b) != nullptr; }, "_LEH"},
        {5, [](CKvQueryBuilder* b) { return dynamic_cast<CKvPipeQueryBuilder*>(b) != nullptr; }, ""},
        {12, [](CKvQueryBuilder* b) { return dynamic_cast<CKvBidQueryBuilder*>(b) != nullptr; }, ""},
        {6, [](CKvQueryBuilder* b) { return dynamic_cast<CKvExpressWellQueryBuilder*>(b) != nullptr; },
         "_well_hdr h, TAMBRIN.GULF_MEXICO_well_offshore o, TAMBRIN.GULF_MEXICO_well_loc l"},
        {10, [](CKvQueryBuilder* b) { return dynamic_cast<CKvScoutQueryBuilder*>(b) != nullptr; }, "_well_hdr h, "},
    };
    for (const Builder& b : builders) {
        CZVSearchView* v = f.GetView(b.page);
        std::unique_ptr<CKvQueryBuilder> q(f.GetDocument()->CreateQueryBuilder(v->GetSelectDlg(), v->GetLayerID()));
        ASSERT_NE(q, nullptr) << b.page;
        EXPECT_TRUE(b.isClass(q.get())) << b.page;
        EXPECT_NE(q->GetStrTable().find(b.tableHas), std::string::npos) << q->GetStrTable();
    }
    EXPECT_EQ(f.GetDocument()->CreateQueryBuilder(f.GetView(0)->GetSelectDlg(), 99), nullptr);
    EXPECT_EQ(f.GetDocument()->CreateReportBuilder(99), nullptr);

    // report formats by layer
    const std::pair<int, std::vector<std::string>> formats[] = {
        {11, {"Color Fill Lease Map", "List Report", "Lease Header Report"}},
        {6, {"List Report", "Well Header Report"}},
        {12, {"List Report", "Default Report"}},
        {10, {"List Report", "Scout Ticket"}},
        {0, {"List Report"}},
    };
    for (const auto& [page, list] : formats)
        EXPECT_EQ(f.GetView(page)->GetReportBuilder()->GetFormatVector(), list) << page;
}

TEST_F(SearchWorkspace, LeasesFirstWithoutTheColourFillFormat)
{
    CZVSearchFrame& f = Open();
    ASSERT_EQ(f.GetFieldView(), f.GetView(11));
    EXPECT_EQ(f.GetDocument()->GetTitle(), f.GetView(11)->GetSelectDlg()->GetWinTitle());
    EXPECT_EQ(Formats(f), (std::vector<std::string>{"List Report", "Lease Header Report"}));
    // the builder follows the box: a format not offered becomes List Report
    EXPECT_EQ(f.GetView(11)->GetReportBuilder()->V_GetSelectedFormat(), f.GetReportFormat());
    EXPECT_EQ(f.GetWorkspaceBar()->CurrentGroup(), "Leases");
    EXPECT_EQ(f.GetWorkspaceBar()->CurrentItem(), "Leases");

    // the lease map offers the colour fill only
    CZVSearchFrame& map = Open(true);
    EXPECT_EQ(map.PageCount(), 1);
    EXPECT_EQ(Formats(map), std::vector<std::string>{"Color Fill Lease Map"});
    EXPECT_EQ(map.GetWorkspaceBar(), nullptr);
    ASSERT_NE(map.MenuAction(36801), nullptr);
    EXPECT_FALSE(map.MenuAction(36801)->isEnabled());
}

TEST_F(SearchWorkspace, WorkspaceBarSwitchesPages)
{
    CZVSearchFrame& f = Open();
    f.GetWorkspaceBar()->PickGroup(1); // Pipelines
    EXPECT_EQ(f.GetFieldView()->GetLayerID(), L_PIPELINES);
    EXPECT_EQ(f.GetWorkspaceBar()->CurrentItem(), "Pipelines");
    f.GetWorkspaceBar()->PickItem(2, 4); // Wells group, Scout
    EXPECT_EQ(f.GetFieldView()->GetLayerID(), L_SCOUT);
    EXPECT_EQ(Formats(f), (std::vector<std::string>{"List Report", "Scout Ticket"}));
    f.OnZVWeeklyScoutReport(0, 0);
    EXPECT_EQ(f.GetReportFormat(), "Scout Ticket");
    EXPECT_EQ(f.GetWorkspaceBar()->CurrentItem(), "Scout");
}

TEST_F(SearchWorkspace, TheWorkspaceBarShowsOnlyWhileItsFrameIsActive)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto open = [&area] {
        auto doc = std::make_unique<CZVSearchDoc>();
        doc->OnNewDocument();
        auto* frame = new CZVSearchFrame(nullptr, std::move(doc));
        QMdiSubWindow* window = area.addSubWindow(frame);
        window->show();
        QApplication::processEvents();
        return std::make_pair(frame, window);
    };
    const auto [first, firstWindow] = open();
    const auto [second, secondWindow] = open();
    auto activate = [&area](QMdiSubWindow* window) {
        area.setActiveSubWindow(window);
        QApplication::processEvents();
    };
    // Each step: the frame made active, then whether each bar shows.
    struct Step { QMdiSubWindow* window; bool firstShown, secondShown; };
    const Step steps[] = {{firstWindow, true, false}, {secondWindow, false, true}, {firstWindow, true, false}};
    int step = 0;
    for (const Step& s : steps) {
        activate(s.window);
        ASSERT_EQ(area.activeSubWindow(), s.window) << step;
        EXPECT_EQ(!first->GetWorkspaceBar()->isHidden(), s.firstShown) << step;
        EXPECT_EQ(!second->GetWorkspaceBar()->isHidden(), s.secondShown) << step;
        ++step;
    }
}

TEST_F(SearchWorkspace, FieldsDatasetGoesToTheFieldBaseLayers)
{
    CZVSearchFrame& f = Open();
    f.SwitchToView(0);
    ASSERT_EQ(f.GetFieldView()->GetLayerID(), L_FIELDS);
    EXPECT_EQ(f.GetDocument()->GetTitle(), f.GetView(0)->GetSelectDlg()->GetWinTitle());
    f.GetFieldView()->SetDataset("FIELDSET");
    for (E_Layer layer : {L_FIELDS, L_SANDS, L_RESERVOIRS, L_PLAYS, L_POOLS})
        EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(layer, false, 0, 0), "FIELDSET") << layer;
    EXPECT_NE(CKvGenericReportBuilder::S_GetDataset(L_LEASES, false, 0, 0), "FIELDSET");
}

TEST(SearchClauses, PlainClausesByLayerAndFormat)
{
    struct Case
    {
        int layer;
        const char* format;
        bool plain;
    };
    const Case cases[] = {
        {25, "List Report", true},  {28, "List Report", true},       {53, "Default Report", true},
        {69, "Scout Ticket", true}, {71, "List Report", true},       {74, "List Report", true},
        {13, "List Report", true},  {13, "Color Fill Lease Map", true}, {13, "Lease Header Report", false},
        {15, "List Report", false}, {54, "List Report", false},      {66, "List Report", false},
        {67, "List Report", false}, {68, "List Report", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvzvsearch::PlainClauseAllowed(c.layer, c.format), c.plain) << c.layer << " " << c.format;
    EXPECT_EQ(kvzvsearch::ReportClause(25, true, "T h", " and a = 1"), " and a = 1");
    EXPECT_EQ(kvzvsearch::ReportClause(28, true, "T", " and a = 1"), "T where rownum != 0  and a = 1");
    EXPECT_EQ(kvzvsearch::ReportClause(15, false, "T", " and a = 1"), "");
}

TEST_F(SearchWorkspace, NothingFilledGuards)
{
    CZVSearchFrame& f = Open();
    CZVSearchView* leases = f.GetFieldView();
    // a new lease qualifier set starts with the active statuses in force,
    // and Clear takes it back there
    EXPECT_TRUE(leases->GetSelectDlg()->V_IsAnyQualifierFilled());
    leases->OnButtonClear();
    EXPECT_TRUE(leases->GetSelectDlg()->V_IsAnyQualifierFilled());
    leases->GetSelectDlg()->SetDlgItemText(CKvGuiLeaseSelectsDlg::IDC_STATUS, "");
    leases->GetReportBuilder()->V_SetSelectedFormat("Lease Header Report");
    leases->OnButtonRun();
    EXPECT_FALSE(leases->LastRunReported());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot generate formatted report for this many items. \nPlease "
                                                   "choose the list report option if a report of this size is needed."});
    m_capture->Clear();
    leases->GetReportBuilder()->V_SetSelectedFormat("List Report");
    m_capture->Answer(kvui::IDNO);
    leases->OnButtonRun();
    EXPECT_FALSE(leases->LastRunReported());
    EXPECT_EQ(Messages(), std::vector<std::string>{"This report will generate a large amount of data. \nDo you want to "
                                                   "continue?"});
}

TEST_F(SearchWorkspace, FailedQueryPostsNoMap)
{
    CZVSearchFrame& map = Open(true);
    CZVSearchView* view = map.GetFieldView();
    // a criterion over a column the lease table does not have
    CKvSettings* s = view->GetSelectDlg()->GetSettingPtr();
    const std::string p = CZVSearchDoc::PREFIX;
    s->SetVecString(p + "\\USED_FIELDS", {"BROKEN"});
    s->SetInteger(p + "\\BROKEN\\CONTROL_TYPE", 1);
    s->SetVecString(p + "\\BROKEN", std::vector<std::string>(12, "X"));
    std::string column = "NO_SUCH_COLUMN";
    s->SetString(p + "\\BROKEN\\COLUMN_NAME", column);
    s->SetBoolean(p + "\\BROKEN\\SELECT", true);
    view->OnButtonRun();
    // reported by the builder; no map of stale temporary ids follows
    EXPECT_FALSE(Messages().empty());
    EXPECT_FALSE(view->LastRunReported());
    EXPECT_EQ(m_recorder.Calls().find("DoMultiPostLeaseMap"), std::string::npos) << m_recorder.Calls();
    // the builder itself says so
    std::unique_ptr<CKvQueryBuilder> q(map.GetDocument()->CreateQueryBuilder(view->GetSelectDlg(), L_LEASES));
    ASSERT_NE(q, nullptr);
    q->ExecuteQuery(true);
    EXPECT_TRUE(q->HadQueryError());
}

TEST_F(SearchWorkspace, DatasetsFromAndIntoTheLeaseMapWindow)
{
    CZVSearchFrame& f = Open();
    m_recorder.Dataset(16, ".GULF_MEXICO"); // leases
    m_recorder.Dataset(11, "GOMDATA.WELLSET"); // wells
    m_recorder.Multi(12, "A.D1,A.D2");         // well directionals
    m_recorder.Dataset(21, "TAMBRIN.PIPE;DROP"); // pipelines: no table name
    m_recorder.Multi(13, "A.D1,B.x y");          // a sub-layer list with one bad name
    CKvGenericReportBuilder::S_SetDataset(L_PIPELINES, "PIPESET");
    f.GetDocument()->ReadAndSetDataset();
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_PIPELINES, false, 0, 0), "PIPESET");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_LEASES, false, 0, 0), "GULF_MEXICO");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELLS, false, 0, 0), "WELLSET");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_BIDS, false, 0, 0), "N/A");
    EXPECT_NE(m_recorder.Calls().find("GuiLoadSettings 3"), std::string::npos) << m_recorder.Calls();

    CKvGenericReportBuilder::S_SetDataset(L_LEASES, "GULF_MEXICO");
    f.GetDocument()->GetAndWriteDataset();
    EXPECT_EQ(m_recorder.Written(16), "TAMBRIN.GULF_MEXICO");
    EXPECT_NE(m_recorder.Calls().find("GuiSaveSettingsToFile 1"), std::string::npos) << m_recorder.Calls();

    // a settings file that cannot be read changes nothing
    m_recorder.Reset();
    m_recorder.LoadResult(0);
    m_recorder.Dataset(16, "X.OTHER");
    f.GetDocument()->ReadAndSetDataset();
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_LEASES, false, 0, 0), "GULF_MEXICO");
    f.GetDocument()->GetAndWriteDataset();
    EXPECT_EQ(m_recorder.Written(16), "(none)");
}

TEST_F(SearchWorkspace, LeaseMapPostsTheStatementOnce)
{
    CZVSearchDoc::ResetLeaseMapLogon();
    CZVSearchFrame& map = Open(true);
    CZVSearchView* view = map.GetFieldView();
    // the window was logged on with the first document only, again after
    // a new connection
    EXPECT_TRUE(CZVSearchDoc::IsLeaseMapLogonDone());
    CZVSearchDoc second;
    second.OnNewDocument();
    CZVSearchDoc::ResetLeaseMapLogon();
    CZVSearchDoc third;
    third.OnNewDocument();
    const std::string logons = m_recorder.Calls();
    const auto count = [&](const std::string& what) {
        int n = 0;
        for (std::size_t at = logons.find(what); at != std::string::npos; at = logons.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("SetOraPassword"), 2) << logons;
    EXPECT_EQ(count("SetOraDatabase TEST"), 2) << logons;
    EXPECT_EQ(count("grpLoadDataset"), 2) << logons;
    std::string desc = "My leases";
    view->GetReportBuilder()->GetSettings()->SetString("DESCRIPTION", desc);
    view->GetReportBuilder()->GetSettings()->SetInteger("COLOR", 4);
    view->RunLeaseMap("TAMBRIN.GULF_MEXICO_LEH where rownum != 0 ");
    const std::string calls = m_recorder.Calls();
    EXPECT_NE(calls.find("DoMultiPostLeaseMap TAMBRIN TEST 99 [] TAMBRIN 4 0 [My leases] 0 bid"),
              std::string::npos)
        << calls;
    EXPECT_NE(m_recorder.Statement().find("lenum  in (select lenum FROM TAMBRIN.GULF_MEXICO_LEH where rownum != 0 )"),
              std::string::npos)
        << m_recorder.Statement();
    // the datasets went to the window's file first
    EXPECT_LT(calls.find("GuiSaveSettingsToFile 1"), calls.find("DoMultiPostLeaseMap"));
}

// The Color Lease Map with the Detail Selections opened after it (or the
// other way round): each posts and reports from its own settings, the
// colour, the description and the lease numbers its form holds, and each
// reports in its own format.
TEST_F(SearchWorkspace, EachWorkspacePostsFromItsOwnSettings)
{
    CZVSearchFrame& map = Open(true);
    auto doc = std::make_unique<CZVSearchDoc>();
    doc->OnNewDocument();
    CZVSearchFrame search(nullptr, std::move(doc));
    search.show();
    QApplication::processEvents();
    const std::string numbers = std::string(CZVSearchDoc::PREFIX) + "\\OCS_NUMBER";
    CKvSettings* mine = map.GetDocument()->GetSettings(L_LEASES);
    CKvSettings* other = search.GetDocument()->GetSettings(L_LEASES);
    ASSERT_TRUE(mine && other && mine != other);
    mine->SetString("DESCRIPTION", "RED ONES");
    mine->SetInteger("COLOR", 5);
    mine->SetVecString(numbers, {"G04806"});
    other->SetString("DESCRIPTION", "");
    other->SetInteger("COLOR", 3);
    other->SetVecString(numbers, {});
    m_recorder.Reset();
    map.GetFieldView()->RunLeaseMap("TAMBRIN.GULF_MEXICO_LEH where rownum != 0 ");
    EXPECT_NE(m_recorder.Calls().find("TAMBRIN 5 0 [RED ONES] 1 bid"), std::string::npos) << m_recorder.Calls();
    // the other way round: the search's format, then the map's
    other->SetString("Post#1\\RPT_FORMAT", "List Report");
    mine->SetString("Post#1\\RPT_FORMAT", "Color Fill Lease Map");
    EXPECT_EQ(search.GetFieldView()->GetReportBuilder()->V_GetSelectedFormat(), "List Report");
    EXPECT_EQ(map.GetFieldView()->GetReportBuilder()->V_GetSelectedFormat(), "Color Fill Lease Map");
}

TEST_F(SearchWorkspace, FullLeaseOptionsThroughTheOptionDialog)
{
    CZVSearchFrame& f = Open();
    CZVSearchView* leases = f.GetFieldView();
    leases->OnButtonConf();
    std::string calls = m_recorder.Calls();
    EXPECT_NE(calls.find("OpenSettingsDialog 0000 1"), std::string::npos) << calls;
    EXPECT_NE(calls.find("GuiSaveSettingsToFile 1"), std::string::npos) << calls;
    leases->OnButtonConf(); // the flags of the first OK came back
    EXPECT_NE(m_recorder.Calls().find("OpenSettingsDialog 1111 1"), std::string::npos) << m_recorder.Calls();
    // Cancel keeps the flags; the file is written all the same
    m_recorder.Reset();
    m_recorder.OptionsCancel(true);
    leases->OnButtonConf();
    m_recorder.OptionsCancel(false);
    leases->OnButtonConf();
    calls = m_recorder.Calls();
    EXPECT_NE(calls.find("OpenSettingsDialog 0000 1\nGuiSaveSettingsToFile 1\nOpenSettingsDialog 0000 1"),
              std::string::npos)
        << calls;
}

TEST_F(SearchWorkspace, MissingWindowEntrySaysSo)
{
    CZVSearchFrame& map = Open(true);
    kvzvsearch::SetMapgfxLibrary("/nonexistent/libmapgfx-none.so");
    m_capture->Clear();
    map.GetFieldView()->RunLeaseMap("T");
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("The lease map window could not be loaded ("), std::string::npos) << Messages().back();
}

TEST(SearchLeaseMap, StatementAndNoBidFlag)
{
    EXPECT_EQ(kvzvsearch::LeaseMapStatement("TAMBRIN.GULF_MEXICO_LEH l", "TAMBRIN.GULF_MEXICO_CONNAM2 c", "",
                                            "PC-o'brien"),
              "SELECT DISTINCT c.stcode, lbnum, lbext, lenum, sdate, baseproj, refnum, opn, "
              "NVL(TO_CHAR(edate,'MM/DD/YYYY'),' '), areaname, stat, NVL(leflag, '0') ,NVL(UPPER(plotflg),'N'), "
              "NVL(to_char(tdate, 'MM/DD/YYYY'), ' ') FROM TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c "
              "WHERE l.areacode = c.stcode AND lenum  IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE "
              "MACHINE_ID = 'PC-o''brien' AND REPORT_ID = 'LE') ORDER BY stcode, lbnum, lbext, sdate desc");
    struct Case
    {
        std::vector<std::string> used, statuses;
        bool noBid;
    };
    const Case cases[] = {
        {{"LEASE_STATUS"}, {"PROD", "NBL"}, true},
        {{"OCS_NUMBER"}, {"NBL"}, false},
        {{"LEASE_STATUS"}, {"PROD"}, false},
        {{}, {}, false},
    };
    for (const Case& c : cases) {
        CKvSettings s;
        s.SetVecString("Post#1\\USET#1\\USED_FIELDS", c.used);
        s.SetVecString("Post#1\\USET#1\\LEASE_STATUS", c.statuses);
        EXPECT_EQ(kvzvsearch::NoBidFlag(&s), c.noBid);
    }
    EXPECT_FALSE(kvzvsearch::NoBidFlag(nullptr));
}

} // namespace
