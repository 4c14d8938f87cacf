// The search workspace end to end on the demo database: on each page a
// criterion entered in the embedded dialog as the user enters it, Run with
// the List Report, and the rows of the list report counted against
// hand-written SQL of the same question.
#include "demo_fixture.h"
#include "search_env.h"

#include "KvGenericReportBuilder.h"
#include "KvGuiBlkExtDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvComboBoxExx.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSelectSuperCtrl.h"
#include "KvReportRequests.h"
#include "ZVSearchDoc.h"
#include "ZVSearchFrame.h"
#include "ZVLeaseMap.h"
#include "ZVSearchView.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Enter = std::function<void(CKvGuiSelectDlg&)>;

CKvGuiSelectSuperCtrl* Criterion(CKvGuiSelectDlg& dlg, const std::string& key)
{
    for (CKvGuiSelectSuperCtrl* c : dlg.GetSuperCtrls())
        if (c->GetSettingString() == key)
            return c;
    return nullptr;
}

// The combo loses the focus, as when the user tabs on.
void Leave(QComboBox* combo)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
}

void TypeInto(QComboBox* combo, const std::string& text)
{
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    combo->lineEdit()->selectAll();
    combo->lineEdit()->insert(QString::fromStdString(text));
    Leave(combo);
}

// Types `text` into the combo of criterion `key` and leaves it.
Enter Typed(const std::string& key, const std::string& text)
{
    return [key, text](CKvGuiSelectDlg& dlg) {
        auto* ctrl = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(Criterion(dlg, key));
        ASSERT_NE(ctrl, nullptr) << key;
        TypeInto(ctrl->GetComboBox(), text);
    };
}

// Clear, and on the Leases page the active statuses it puts back emptied
// too: the page without a criterion.
void ClearEverything(CZVSearchView& view)
{
    view.OnButtonClear();
    if (view.GetLayerID() == L_LEASES)
        view.GetSelectDlg()->SetDlgItemText(CKvGuiLeaseSelectsDlg::IDC_STATUS, "");
}

// The area code mode chosen in the lease dialog's area combo, then an area
// code typed, and a block unless it is the whole area ("").
Enter AreaCode(const std::string& area, const std::string& block)
{
    return [area, block](CKvGuiSelectDlg& dlg) {
        auto* areas = dlg.Item<QComboBox>(CKvGuiLeaseSelectsDlg::IDC_AREA);
        ASSERT_NE(areas, nullptr);
        // the list offers the other modes' entries: none for the mode in force
        const int mode = areas->findText(" -AREA CODE-");
        if (mode >= 0) {
            areas->setCurrentIndex(mode);
            emit areas->activated(mode);
        }
        ASSERT_GE(areas->findText(" -AREA NAME-"), 0);
        TypeInto(areas, area);
        if (!block.empty())
            TypeInto(dlg.Item<QComboBox>(CKvGuiLeaseSelectsDlg::IDC_BLOCK), block);
    };
}

class SearchDemo : public SearchDemoRecorded
{
protected:
    void SetUp() override
    {
        SearchDemoRecorded::SetUp();
        if (HasFatalFailure())
            return;
        auto doc = std::make_unique<CZVSearchDoc>();
        doc->OnNewDocument();
        m_frame = std::make_unique<CZVSearchFrame>(nullptr, std::move(doc));
        m_frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_frame.reset();
        SearchDemoRecorded::TearDown();
    }
    static int Count(const std::string& sql)
    {
        const std::vector<std::string> rows = searchtest::DemoRows(sql);
        return rows.empty() ? -1 : std::stoi(rows.front());
    }

    kvui::MessageCapture m_capture;
    std::unique_ptr<CZVSearchFrame> m_frame;
};

TEST_F(SearchDemo, EachPagesCriterionNarrowsItsListReport)
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    struct Case
    {
        E_Layer layer;
        Enter enter;
        std::string listTable; // what the list report's where-clause is read over
        std::string handCount; // the same question, hand-written
    };
    const Case cases[] = {
        {L_LEASES, Typed("OCS_NUMBER", "G01076"), d + "_LEH", "select count(*) from " + d + "_LEH where lenum = 'G01076'"},
        {L_LEASES, Typed("LEASE_STATUS", "PRODUCING"), d + "_LEH",
         "select count(*) from " + d + "_LEH where stat = 'PRODUCING'"},
        // a lease without a number (NBL) is listed by none
        {L_LEASES, AreaCode("17705", ""), d + "_LEH",
         "select count(*) from " + d + "_LEH where areacode = '17705' and lenum is not null"},
        {L_LEASES, AreaCode("17709", "4"), d + "_LEH",
         "select count(*) from " + d + "_LEH where areacode = '17709' and lbnum || lbext = '4'"},
        {L_FIELDS, Typed("FIELD_NAME", "SM3"), d + "_FIELD_HDR",
         "select count(*) from " + d + "_FIELD_HDR where field_name = 'SM3'"},
        {L_SANDS, Typed("SAND_NAME", "SM3 A SAND"), d + "_SANDS_HDR",
         "select count(*) from " + d + "_SANDS_HDR where sand_name = 'SM3 A SAND'"},
        {L_RESERVOIRS, Typed("RES_NAME", "A-1 RA"), d + "_RES_HDR",
         "select count(*) from " + d + "_RES_HDR where res_name = 'A-1 RA'"},
        {L_PLAYS, Typed("PLAY_NAME", "MIOCENE"), d + "_PLAY_HDR",
         "select count(*) from " + d + "_PLAY_HDR where play_name = 'MIOCENE'"},
        {L_POOLS, Typed("POOL_NAME", "SM3 POOL"), d + "_POOL_HDR",
         "select count(*) from " + d + "_POOL_HDR where pool_name = 'SM3 POOL'"},
        {L_PIPELINES, Typed("PIPE_STATUS", "ACT"), d + "_PLI", "select count(*) from " + d + "_PLI where nstatus = 'ACT'"},
        {L_WELLS, Typed("WELL_TYPE", "GAS"), d + "_WELL_HDR h",
         "select count(*) from " + d + "_WELL_HDR where well_type = 'GAS'"},
        {L_APDS, Typed("WELL_NAME", "001"), d + "_WELL_APD a",
         "select count(*) from " + d + "_WELL_APD where well_name = '001'"},
        {L_PLANS, Typed("PLAN_TYPE_CODE", "EP"), d + "_PLANS_HDR",
         "select count(*) from " + d + "_PLANS_HDR where plan_type_code = 'EP'"},
        {L_PLATFORMS, Typed("OCSNUM", "G01011"), d + "_PLAT_STR s",
         "select count(*) from " + d + "_PLAT_STR where com_id_num in (select com_id_num from " + d +
             "_PLAT_MAS where ocsnum = 'G01011')"},
        {L_SCOUT, Typed("WELL_TYPE", "GAS"), "GOMDATA.SCOUT_WELL_HDR wellhdr",
         "select count(*) from GOMDATA.SCOUT_WELL_HDR where well_type = 'GAS'"},
        {L_BIDS, Typed("SALE_NAME", "155"), d + "_BHI", "select count(*) from " + d + "_BHI where snam = '155'"},
        {L_PROSPECTS, Typed("STATUS", "U"), d + "_PROSPECT_HDR prsp",
         "select count(*) from " + d + "_PROSPECT_HDR where status = 'U'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handCount);
        m_frame->SwitchToView(static_cast<unsigned>(m_frame->GetIndexFromLayer(c.layer)));
        CZVSearchView* view = m_frame->GetFieldView();
        ASSERT_EQ(view->GetLayerID(), c.layer);
        CKvGuiSelectDlg* dlg = view->GetSelectDlg();
        ASSERT_NE(dlg, nullptr);
        view->GetReportBuilder()->V_SetSelectedFormat("List Report");
        ClearEverything(*view);
        c.enter(*dlg);
        m_reports.Clear();
        m_capture.Clear();
        view->OnButtonRun();
        // a criterion is in force: no question about the whole dataset
        EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
        ASSERT_EQ(m_reports.lists.size(), 1u);
        const std::string where = m_reports.lists.front().clause;
        const int expected = Count(c.handCount);
        EXPECT_GT(expected, 0);
        EXPECT_LT(expected, Count("select count(*) from " + c.listTable));
        EXPECT_EQ(Count("select count(*) from " + c.listTable + " where " + where), expected) << where;
    }
}

// An area code typed on the Leases page while the area row names MMS codes
// is taken as the code it is: the row turns to area codes and Run lists the
// leases of the code and block.
TEST_F(SearchDemo, AnAreaCodeTypedInTheMmsCodeRowSelectsItsLeases)
{
    CZVSearchView* view = m_frame->GetFieldView();
    ASSERT_EQ(view->GetLayerID(), L_LEASES);
    CKvGuiSelectDlg* dlg = view->GetSelectDlg();
    view->GetReportBuilder()->V_SetSelectedFormat("List Report");
    ClearEverything(*view);
    ASSERT_EQ(dlg->GetDlgItemText(CKvGuiLeaseSelectsDlg::IDC_ABE_LABEL), "MMS code/Block");
    TypeInto(dlg->Item<QComboBox>(CKvGuiLeaseSelectsDlg::IDC_AREA), "17709");
    TypeInto(dlg->Item<QComboBox>(CKvGuiLeaseSelectsDlg::IDC_BLOCK), "4");
    EXPECT_EQ(dlg->GetDlgItemText(CKvGuiLeaseSelectsDlg::IDC_ABE_LABEL), "Areacode/Block");
    m_reports.Clear();
    view->OnButtonRun();
    EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
    ASSERT_EQ(m_reports.lists.size(), 1u);
    const std::string d = "TAMBRIN.GULF_MEXICO";
    const int expected = Count("select count(*) from " + d + "_LEH where areacode = '17709' and lbnum || lbext = '4'");
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Count("select count(*) from " + d + "_LEH where " + m_reports.lists.front().clause), expected)
        << m_reports.lists.front().clause;
}

// Criteria that select nothing are said so, and no empty report opens: a
// plain clause (Leases, Wells) and ids in the temporary table (Pipelines).
// A block the area lacks and an area that is none are named.
TEST_F(SearchDemo, CriteriaThatSelectNothingSaySo)
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    const std::string nothing = "No record matches the selection criteria.";
    struct Case
    {
        E_Layer layer;
        Enter enter;
        std::string handCount; // the same question, hand-written: none
        std::string said;
    };
    const Case cases[] = {
        {L_LEASES, AreaCode("17709", "9999"),
         "select count(*) from " + d + "_LEH where areacode = '17709' and lbnum || lbext = '9999'",
         nothing + "\nThe area \"17709\" has no block \"9999\"."},
        {L_LEASES, AreaCode("99999", ""), "select count(*) from " + d + "_LEH where areacode = '99999'",
         nothing + "\nThere is no area \"99999\" among the area codes."},
        {L_WELLS, Typed("WELL_TYPE", "NOSUCH"), "select count(*) from " + d + "_WELL_HDR where well_type = 'NOSUCH'",
         nothing},
        {L_PIPELINES, Typed("PIPE_STATUS", "NOSUCH"), "select count(*) from " + d + "_PLI where nstatus = 'NOSUCH'",
         nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handCount);
        EXPECT_EQ(Count(c.handCount), 0);
        m_frame->SwitchToView(static_cast<unsigned>(m_frame->GetIndexFromLayer(c.layer)));
        CZVSearchView* view = m_frame->GetFieldView();
        view->GetReportBuilder()->V_SetSelectedFormat("List Report");
        ClearEverything(*view);
        c.enter(*view->GetSelectDlg());
        m_reports.Clear();
        m_capture.Clear();
        view->OnButtonRun();
        EXPECT_EQ(m_capture.Texts(), std::vector<std::string>{c.said});
        EXPECT_TRUE(m_reports.lists.empty());
    }
}

// The Color Lease Map's Run: a block the area lacks, or one without a lease,
// is said as the Detail Selections say it, and no lease map is posted; a
// block with leases is posted once, without a word.
TEST_F(SearchDemo, AColourFillLeaseMapOfNothingSaysSoAndPostsNoMap)
{
    const std::string nothing = "No record matches the selection criteria.";
    const std::vector<std::string> bare = searchtest::DemoRows(
        "select min(lbnum) from TAMBRIN.GULF_MEXICO_LBI b where areacode = '17709' and lbext is null and not exists "
        "(select 1 from TAMBRIN.GULF_MEXICO_LEH l where l.areacode = b.areacode and l.lbnum = b.lbnum)");
    ASSERT_FALSE(bare.empty() || bare.front().empty()) << "the demo database has no Eugene Island block without leases";
    struct Case
    {
        std::string block;
        std::vector<std::string> said;
        int posts;
    };
    const Case cases[] = {
        {"9999", {nothing + "\nThe area \"17709\" has no block \"9999\"."}, 0},
        {bare.front(), {nothing}, 0},
        {"25", {}, 1},
    };
    CZVLeaseMapFrame map(nullptr);
    map.show();
    QApplication::processEvents();
    CZVSearchView* view = map.GetFieldView();
    ASSERT_NE(dynamic_cast<CZVLeaseMapView*>(view), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ClearEverything(*view);
        AreaCode("17709", c.block)(*view->GetSelectDlg());
        m_mapgfx.Reset();
        m_capture.Clear();
        view->OnButtonRun();
        EXPECT_EQ(m_capture.Texts(), c.said);
        const std::string calls = m_mapgfx.Calls();
        int posts = 0;
        for (std::size_t at = calls.find("DoMultiPostLeaseMap"); at != std::string::npos;
             at = calls.find("DoMultiPostLeaseMap", at + 1))
            ++posts;
        EXPECT_EQ(posts, c.posts) << calls;
    }
}

// ALL as the block takes the whole area: the leases of the area, as sqlite
// holds them, with the Lease Status emptied.
TEST_F(SearchDemo, BlockAllSelectsTheAreasLeases)
{
    CZVSearchView* view = m_frame->GetFieldView();
    ASSERT_EQ(view->GetLayerID(), L_LEASES);
    view->GetReportBuilder()->V_SetSelectedFormat("List Report");
    ClearEverything(*view);
    AreaCode("17709", "ALL")(*view->GetSelectDlg());
    m_reports.Clear();
    m_capture.Clear();
    view->OnButtonRun();
    EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
    ASSERT_EQ(m_reports.lists.size(), 1u);
    const std::string d = "TAMBRIN.GULF_MEXICO";
    const int expected = Count("select count(*) from " + d + "_LEH where areacode = '17709'");
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Count("select count(*) from " + d + "_LEH where " + m_reports.lists.front().clause), expected)
        << m_reports.lists.front().clause;
}

// The first page's area list: the areas a search of the area dialog finds,
// added whole, select the leases that lie in them.
TEST_F(SearchDemo, AreaDialogSearchOnTheFirstPage)
{
    CZVSearchView* view = m_frame->GetFieldView();
    ASSERT_EQ(view->GetLayerID(), L_LEASES);
    CKvGuiSelectDlg* dlg = view->GetSelectDlg();
    ClearEverything(*view);
    auto* areas = dlg->Item<QComboBox>(CKvGuiLeaseSelectsDlg::IDC_AREA);
    ASSERT_NE(areas, nullptr);
    const int mode = areas->findText(" -AREA NAME-");
    ASSERT_GE(mode, 0);
    areas->setCurrentIndex(mode);
    emit areas->activated(mode);

    const std::string d = "TAMBRIN.GULF_MEXICO";
    const std::string named = "(select areaname from " + d + "_CONNAM2 where areaname like '%VERMILION%')";
    std::vector<std::string> found, messages;
    dlgtest::OnNextModal([&](kvui::KvDialog& areaDlg) {
        // the available list starts empty; the search fills it, every entry selected
        EXPECT_EQ(areaDlg.Item<QListWidget>(CKvGuiBlkExtDlg::IDC_AVAIL_LIST)->count(), 0);
        areaDlg.SetDlgItemText(CKvGuiBlkExtDlg::IDC_FIND, "vermilion");
        areaDlg.SendCommand(CKvGuiBlkExtDlg::IDC_SEARCH);
        const auto* list = areaDlg.Item<QListWidget>(CKvGuiBlkExtDlg::IDC_AVAIL_LIST);
        for (int i = 0; i < list->count(); ++i)
            found.push_back(list->item(i)->text().toStdString());
        messages = m_capture.Texts();
        areaDlg.SendCommand(CKvGuiBlkExtDlg::IDC_ADD);
        areaDlg.SendCommand(kvui::IDOK);
    });
    dlg->SendCommand(CKvGuiLeaseSelectsDlg::IDC_ABE_LIST);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(static_cast<int>(found.size()),
              Count("select count(distinct areaname) from " + d + "_CONNAM2 where areaname like '%VERMILION%'"));
    ASSERT_FALSE(found.empty());

    m_reports.Clear();
    view->OnButtonRun();
    EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
    ASSERT_EQ(m_reports.lists.size(), 1u);
    const int expected = Count("select count(*) from " + d + "_LEH where lenum is not null and areacode in "
                               "(select stcode from " + d + "_CONNAM2 where areaname in " + named + ")");
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Count("select count(*) from " + d + "_LEH where " + m_reports.lists.front().clause), expected)
        << m_reports.lists.front().clause;
}

} // namespace
