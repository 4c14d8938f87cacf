// The company, lease, lessee and operator dialogs: their own check boxes,
// statements and options, and that the caller's values change only on OK.
#include "KvGuiMatchListSel.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using dlgtest::Texts;

class MatchLists : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        combo.setEditable(true);
    }
    QComboBox combo;
    std::vector<std::string> values;
};

} // namespace

TEST_F(MatchLists, CompanyTypesTravelThroughTheCallersBools)
{
    bool opr = true, lessee = false, bid = true, rights = false, designated = false;
    CKvGuiCompanyListSel dlg("NAME", "COMPANIES", &combo, values, opr, lessee, bid, rights, designated);
    std::vector<bool> shown;
    dlgtest::Run<CKvGuiCompanyListSel>(dlg, [&](CKvGuiCompanyListSel& d) {
        for (int id = 1011; id <= 1015; ++id)
            shown.push_back(d.IsDlgButtonChecked(id));
        EXPECT_EQ(d.windowTitle(), "Company Match Dialog");
        d.CheckDlgButton(CKvGuiCompanyListSel::IDC_BID, false);
        d.CheckDlgButton(CKvGuiCompanyListSel::IDC_DESIGNATED_OPERATOR, true);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(shown, std::vector<bool>({true, false, true, false, false}));
    EXPECT_TRUE(opr);
    EXPECT_FALSE(lessee);
    EXPECT_FALSE(bid);
    EXPECT_FALSE(rights);
    EXPECT_TRUE(designated) << "returned without a search";
}

TEST_F(MatchLists, LeaseSearchIsLimitedToTheCheckedPlanningAreas)
{
    struct Case
    {
        bool federal, louisiana, texas;
        const char* sql;
    } cases[] = {
        {true, true, true, "(select distinct LENUM from LEASES where LENUM like '%G1%') order by lesort(LENUM) "},
        {true, false, false,
         "(select distinct LENUM from LEASES where LENUM like '%G1%' and lplana in ('C', 'E', 'W') ) order by "
         "lesort(LENUM) "},
        {false, true, true,
         "(select distinct LENUM from LEASES where LENUM like '%G1%' and lplana in ('L', 'T') ) order by "
         "lesort(LENUM) "},
        {false, false, false, ""},
    };
    for (const Case& c : cases) {
        CKvGuiLeaseListSel dlg("LENUM", "LEASES", &combo, values);
        dlg.SetSpecialOrderByFlag(true);
        kvui::MessageCapture boxes;
        std::string sql;
        dlgtest::Run<CKvGuiLeaseListSel>(dlg, [&](CKvGuiLeaseListSel& d) {
            EXPECT_TRUE(d.IsDlgButtonChecked(CKvGuiLeaseListSel::IDC_TEXAS)) << "all three at first";
            d.CheckDlgButton(CKvGuiLeaseListSel::IDC_FEDERAL, c.federal);
            d.CheckDlgButton(CKvGuiLeaseListSel::IDC_LOUISIANA, c.louisiana);
            d.CheckDlgButton(CKvGuiLeaseListSel::IDC_TEXAS, c.texas);
            d.SetDlgItemText(CKvGuiListSel::IDC_FIND, "g1");
            sql = d.V_SqlQuery();
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(sql, c.sql);
        EXPECT_EQ(boxes.Texts(), *c.sql ? std::vector<std::string>()
                                        : std::vector<std::string>({"Please select at least one lease dataset."}));
    }
}

TEST_F(MatchLists, LeaseNumbersComeInNaturalOrder)
{
    Sql({"create table LEASES (LENUM varchar2(10), LPLANA varchar2(1))",
         "insert into LEASES values ('G12345', 'C')", "insert into LEASES values ('G1234', 'W')",
         "insert into LEASES values ('G0999', 'E')", "insert into LEASES values ('SL 17', 'L')",
         "insert into LEASES values ('SL 9', 'L')", "insert into LEASES values ('G120', 'T')"});
    CKvGuiLeaseListSel dlg("LENUM", "LEASES", &combo, values);
    dlg.SetSpecialOrderByFlag(true);
    QStringList found, federal;
    dlgtest::Run<CKvGuiLeaseListSel>(dlg, [&](CKvGuiLeaseListSel& d) {
        dlgtest::Click(d, CKvGuiListSel::IDC_SEARCH);
        found = Texts(d.Item<QListWidget>(CKvGuiListSel::IDC_AVAILABLE));
        d.CheckDlgButton(CKvGuiLeaseListSel::IDC_LOUISIANA, false);
        d.CheckDlgButton(CKvGuiLeaseListSel::IDC_TEXAS, false);
        dlgtest::Click(d, CKvGuiListSel::IDC_SEARCH);
        federal = Texts(d.Item<QListWidget>(CKvGuiListSel::IDC_AVAILABLE));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(found, QStringList({"G120", "G0999", "G1234", "G12345", "SL 9", "SL 17"}));
    EXPECT_EQ(federal, QStringList({"G0999", "G1234", "G12345"}));
}

TEST_F(MatchLists, LesseeOptionsFollowTheRadiosAndReachTheCallerOnOk)
{
    combo.setEditText("<LIST>");
    values = {"SHELL", "CHEVRON"};
    bool highest = true, any = false, orFlag = true, andFlag = false, specify = false;
    std::vector<T_KV_LESSEE_PER_STRUCT> criteria = {{"CHEVRON", 20, 60}};
    for (bool ok : {false, true}) {
        CKvGuiLesseeListSel dlg("NAME", "COMPANIES", &combo, values, highest, any, orFlag, andFlag, specify,
                                criteria);
        kvui::MessageCapture boxes;
        dlgtest::Run<CKvGuiLesseeListSel>(dlg, [&](CKvGuiLesseeListSel& d) {
            using L = CKvGuiLesseeListSel;
            EXPECT_TRUE(d.IsDlgButtonChecked(L::IDC_HIGHEST));
            EXPECT_FALSE(d.GetDlgItem(L::IDC_OR)->isEnabled());
            EXPECT_FALSE(d.GetDlgItem(L::IDC_MIN)->isEnabled());
            d.Item<QAbstractButton>(L::IDC_ANY)->click();
            EXPECT_TRUE(d.GetDlgItem(L::IDC_AND)->isEnabled());
            d.Item<QAbstractButton>(L::IDC_AND)->click();
            d.Item<QAbstractButton>(L::IDC_SPECIFY)->click();
            auto* selected = d.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED);
            // CHEVRON (first in the sorted list) shows its stored percentages
            selected->setCurrentRow(0);
            EXPECT_TRUE(d.GetDlgItem(L::IDC_MIN)->isEnabled());
            EXPECT_EQ(d.GetDlgItemText(L::IDC_MIN), "20");
            EXPECT_EQ(d.GetDlgItemText(L::IDC_MAX), "60");
            EXPECT_TRUE(d.GetDlgItem(CKvGuiListSel::IDC_REMOVE)->isEnabled());
            // SHELL gets a typed minimum above its chosen maximum
            selected->setCurrentRow(1);
            EXPECT_EQ(d.GetDlgItemText(L::IDC_MIN), "0");
            auto* minimum = d.Item<QComboBox>(L::IDC_MIN);
            minimum->lineEdit()->clear();
            dlgtest::Type(minimum, "70abc");
            auto* maximum = d.Item<QComboBox>(L::IDC_MAX);
            maximum->setCurrentIndex(5);
            emit maximum->activated(5);
            dlgtest::Click(d, ok ? kvui::IDOK : kvui::IDCANCEL);
        });
        if (!ok) {
            EXPECT_TRUE(highest) << "Cancel leaves the caller's flags";
            EXPECT_FALSE(any);
            EXPECT_FALSE(andFlag);
            EXPECT_FALSE(specify);
            EXPECT_EQ(criteria.size(), 1u);
            EXPECT_EQ(boxes.Count(), 0u);
        } else {
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"NOTE: Max Percent is less than Min Percent!"}));
        }
    }
    EXPECT_FALSE(highest);
    EXPECT_TRUE(any);
    EXPECT_TRUE(andFlag);
    EXPECT_FALSE(orFlag);
    EXPECT_TRUE(specify);
    ASSERT_EQ(criteria.size(), 2u);
    EXPECT_EQ(criteria[0].strCompany, "CHEVRON") << "sorted list";
    EXPECT_EQ(criteria[0].nMinPercent, 20);
    EXPECT_EQ(criteria[0].nMaxPercent, 60);
    EXPECT_EQ(criteria[1].strCompany, "SHELL");
    EXPECT_EQ(criteria[1].nMinPercent, 70) << "the leading digits of 70abc";
    EXPECT_EQ(criteria[1].nMaxPercent, 50);
    EXPECT_EQ(values, std::vector<std::string>({"CHEVRON", "SHELL"}));
}

TEST_F(MatchLists, LesseeClearAndUntouchedCompanies)
{
    combo.setEditText("SHELL");
    bool highest = false, any = true, orFlag = false, andFlag = true, specify = true;
    std::vector<T_KV_LESSEE_PER_STRUCT> criteria;
    CKvGuiLesseeListSel dlg("NAME", "COMPANIES", &combo, values, highest, any, orFlag, andFlag, specify, criteria);
    dlgtest::Run<CKvGuiLesseeListSel>(dlg, [&](CKvGuiLesseeListSel& d) {
        using L = CKvGuiLesseeListSel;
        EXPECT_TRUE(d.IsDlgButtonChecked(L::IDC_ANY));
        EXPECT_TRUE(d.IsDlgButtonChecked(L::IDC_AND));
        EXPECT_TRUE(d.IsDlgButtonChecked(L::IDC_SPECIFY));
        dlgtest::Click(d, kvui::IDOK);
    });
    ASSERT_EQ(criteria.size(), 1u);
    EXPECT_EQ(criteria[0].nMinPercent, 0) << "never touched: 0 to 100";
    EXPECT_EQ(criteria[0].nMaxPercent, 100);

    CKvGuiLesseeListSel again("NAME", "COMPANIES", &combo, values, highest, any, orFlag, andFlag, specify, criteria);
    dlgtest::Run<CKvGuiLesseeListSel>(again, [&](CKvGuiLesseeListSel& d) {
        using L = CKvGuiLesseeListSel;
        dlgtest::Click(d, CKvGuiListSel::IDC_CLEAR);
        EXPECT_EQ(d.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED)->count(), 0);
        EXPECT_FALSE(d.IsDlgButtonChecked(L::IDC_SPECIFY));
        EXPECT_FALSE(d.GetDlgItem(L::IDC_SPECIFY)->isEnabled());
        EXPECT_FALSE(d.GetDlgItem(L::IDC_HIGHEST)->isEnabled()) << "nothing selected";
        // a new value shows the options Clear set
        d.Item<QAbstractButton>(CKvGuiListSel::IDC_RADIO_INSERT)->click();
        d.SetDlgItemText(CKvGuiListSel::IDC_FIND, "amoco");
        dlgtest::Click(d, CKvGuiListSel::IDC_SEARCH);
        d.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED)->setCurrentRow(0);
        EXPECT_TRUE(d.IsDlgButtonChecked(L::IDC_HIGHEST));
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(highest);
    EXPECT_TRUE(orFlag);
    EXPECT_FALSE(andFlag);
    EXPECT_FALSE(specify);
    EXPECT_EQ(combo.currentText(), "AMOCO");
}

TEST_F(MatchLists, OperatorSearchStartsWithTheTextWithinTheKeySet)
{
    Sql({"create table OPERATORS (NAME varchar2(40), CODE number)",
         "insert into OPERATORS values ('SHELL OIL', 1)", "insert into OPERATORS values ('SHELBY', 2)",
         "insert into OPERATORS values ('SHARP', 3)", "insert into OPERATORS values ('ASH CO', 1)"});
    CKvGuiOptrListSel dlg("NAME", "CODE", "OPERATORS", "(select 1 from dual union select 2 from dual)", &combo,
                          values);
    std::string sql;
    QStringList found;
    dlgtest::Run<CKvGuiOptrListSel>(dlg, [&](CKvGuiOptrListSel& d) {
        d.CheckDlgButton(CKvGuiListSel::IDC_CONTAIN, false);
        d.CheckDlgButton(CKvGuiListSel::IDC_END_WITH, true);
        d.SetDlgItemText(CKvGuiListSel::IDC_FIND, "sh");
        sql = d.V_SqlQuery();
        dlgtest::Click(d, CKvGuiListSel::IDC_SEARCH);
        found = Texts(d.Item<QListWidget>(CKvGuiListSel::IDC_AVAILABLE));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(sql, "select distinct NAME from OPERATORS where CODE in (select 1 from dual union select 2 from dual) "
                   "and NAME like 'SH%' order by NAME");
    EXPECT_EQ(found, QStringList({"SHELBY", "SHELL OIL"}));
}

TEST(CKvGuiOptrListSel, KeySetMustBeOneSetExpression)
{
    const std::pair<const char*, bool> cases[] = {
        {"(1, 2, 3)", true},
        {" ('A', 'B') ", true},
        {"(select code from t where name = 'x;y')", true},
        {"(select code from t where a in (1, 2))", true},
        {"", false},
        {"1, 2", false},
        {"(1); delete from t", false},
        {"(1) or 1=1 or (2)", false},
        {"(1) -- ", false},
        {"(select 1 /* x */ from dual)", false},
        {"(1, 2", false},
        {"('a)", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(CKvGuiOptrListSel::IsSetExpression(text), ok) << text;

    kvui::TestApplication();
    QComboBox combo;
    std::vector<std::string> values;
    CKvGuiOptrListSel dlg("NAME", "CODE", "OPERATORS", "(1) or 1=1 or (2)", &combo, values);
    kvui::MessageCapture boxes;
    EXPECT_EQ(dlg.V_SqlQuery(), "");
    EXPECT_EQ(boxes.Count(), 1u);
}
