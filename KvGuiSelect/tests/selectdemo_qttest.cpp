// The criteria on the demo database: every combo's list against the sqlite3
// shell's answer to the same SELECT DISTINCT on the schema's database file,
// and a user set written by the dialogs through the layer's query builder
// against a query written by hand.
#include "demo_fixture.h"

#include "KvGuiConcessionSelectDlg.h"
#include "KvGuiFilterComboSuperCtrl.h"
#include "KvGuiListSel.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiSelectCompanySuperCtrl.h"
#include "KvGuiSelectFullNameSuperCtrl.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectLesseeSuperCtrl_p.h"
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectStatSuperCtrl.h"
#include "KvGuiUnitSelectsDlg.h"
#include "KvLeasesQueryBuilder.h"
#include "KvMisc.h"
#include "KvWellQueryBuilder.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "ora_ident.h"
#include "rowsdlg_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <tuple>

namespace {

using namespace rowstest;
using seltest::PREFIX;
using IdSet = std::set<std::string>;

using seltest::kDs;

using seltest::Q;

class SelectDemo : public seltest::DemoDb
{
protected:
    SelectDemo()
        : DemoDb(300, 400)
    {
    }

    void TearDown() override
    {
        EXPECT_EQ(m_capture.Count(), 0u) << m_capture.Texts().front();
        DemoDb::TearDown();
    }

    // The lines the sqlite3 shell prints for `sql` on the schema's file.
    std::vector<std::string> Shell(const std::string& sql)
    {
        QProcess shell;
        shell.start("sqlite3", {"-batch", "-noheader", QString::fromStdString(SchemaFile()),
                                QString::fromStdString(sql)});
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
            ADD_FAILURE() << "sqlite3: " << shell.readAllStandardError().toStdString() << " for " << sql;
            return {};
        }
        std::vector<std::string> lines;
        for (const QByteArray& line : shell.readAllStandardOutput().split('\n'))
            lines.push_back(line.toStdString());
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    kvui::MessageCapture m_capture;
};

using seltest::WithoutOwner;

// One combo of a layer dialog: its row (or a dialog that holds it), and the
// shell's statement when the control's own is none SQLite takes.
struct ListCase
{
    const char* name;
    Factory make;
    std::string shell; // "" : the control's own statement
};

Factory Codes(const std::string& dataset)
{
    return [=](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
        return new CKvGuiSelectOperatorCodeCtrl(d, i.label, i.value, i.list, i.select, i.reject, "OPERATOR_CODE",
                                                dataset + "_OPERATORS", dataset, "OPERATOR");
    };
}

TEST_F(SelectDemo, ListsAreTheShellsSelectDistinct)
{
    const std::string leh = kDs + "_LEH";
    const std::vector<ListCase> cases = {
        {"well field names", Make<CKvGuiSelectComboSuperCtrl>("FIELD_NAME", kDs + "_WELL_HDR", "FIELD_NAME"), ""},
        {"lease statuses", Make<CKvGuiSelectStatSuperCtrl>("STAT", leh, "LEASE_STATUS"), ""},
        {"lease operators", Make<CKvGuiSelectCompanySuperCtrl>("OPN", leh, "COMPANY_NAME"), ""},
        {"lessees", Make<CKvGuiSelectLesseeSuperCtrl>("OWNER", kDs + "_LEO", "LESSEE_NAME"), ""},
        {"county lines",
         [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
             return new CKvGuiFilterComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject, "CULTNAME",
                                                   kDs + "_SCI", "COUNTY", " AND (subclass = '30') ");
         },
         ""},
        {"operators of the data set", Codes(kDs), ""},
        {"operators of the schema", Codes("TAMBRIN.NOSUCH"), ""},
        {"permit leases",
         [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
             return new CKvGuiSelectNotNullComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject,
                                                          "SURF_LEASE", "BOTT_LEASE", kDs + "_WELL_APD", "LEASE");
         },
         "select distinct SURF_LEASE from GULF_MEXICO_WELL_APD where SURF_LEASE is not null union select distinct "
         "BOTT_LEASE from GULF_MEXICO_WELL_APD where BOTT_LEASE is not null order by 1"},
        {"planning areas", Make<CKvGuiSelectFullNameSuperCtrl>("LPLANA", leh, "PLAN_AREA"),
         "select distinct case LPLANA when 'W' then 'WESTERN GOM' when 'C' then 'CENTRAL GOM' when 'E' then "
         "'EASTERN GOM' when 'T' then 'TEXAS STATE' when 'L' then 'LOUISIANA STATE' end as n from GULF_MEXICO_LEH "
         "where n is not null order by n"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        RowsDlg dlg(&settings, true, {c.make});
        dlg.show();
        auto* combo = dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(0);
        ASSERT_NE(combo, nullptr);
        DropDown(dlg, Ids(0).value);
        const std::vector<std::string> shell = Shell(c.shell.empty() ? WithoutOwner(combo->V_BuildQuery()) : c.shell);
        EXPECT_FALSE(shell.empty());
        EXPECT_EQ(Entries(dlg, Ids(0).value), shell);
    }

    // the concession and unit dialogs' own criteria
    {
        CKvGuiConcessionSelectDlg concession(&settings, PREFIX, nullptr, true);
        concession.show();
        DropDown(concession, CKvGuiConcessionSelectDlg::IDC_AREA);
        auto* combo = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(concession.GetSuperCtrls().at(0));
        EXPECT_EQ(Entries(concession, CKvGuiConcessionSelectDlg::IDC_AREA), Shell(WithoutOwner(combo->V_BuildQuery())));
    }
    CKvGuiUnitSelectsDlg unit(&settings, PREFIX, nullptr, true);
    unit.show();
    const int combos[] = {CKvGuiUnitSelectsDlg::IDC_NAME, CKvGuiUnitSelectsDlg::IDC_NUMBER,
                          CKvGuiUnitSelectsDlg::IDC_LEASE};
    for (int i = 0; i < 3; ++i) {
        DropDown(unit, combos[i]);
        auto* combo = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(unit.GetSuperCtrls().at(i));
        const std::vector<std::string> shell = Shell(WithoutOwner(combo->V_BuildQuery()));
        EXPECT_FALSE(shell.empty());
        EXPECT_EQ(Entries(unit, combos[i]), shell);
    }
}

// Letters, then the digits as a number: how lease numbers compare.
bool LeaseBefore(const std::string& a, const std::string& b)
{
    auto split = [](const std::string& s) {
        std::size_t digits = s.find_first_of("0123456789");
        const std::string head = s.substr(0, digits);
        const std::string number = digits == std::string::npos ? "" : s.substr(digits);
        return std::make_tuple(head, number.size(), number);
    };
    return split(a) < split(b);
}

TEST_F(SelectDemo, LeaseNumbersListInLeaseOrder)
{
    RowsDlg dlg(&settings, true, {Make<CKvGuiSelectLeaseSuperCtrl>("LENUM", kDs + "_LEH", "OCS")});
    dlg.show();
    DropDown(dlg, Ids(0).value);
    const std::vector<std::string> listed = Entries(dlg, Ids(0).value);
    // the shell knows no LESORT: the same values, ordered by hand
    std::vector<std::string> shell = Shell("select distinct LENUM from GULF_MEXICO_LEH where LENUM is not null");
    ASSERT_GT(shell.size(), 10u);
    std::sort(shell.begin(), shell.end(), LeaseBefore);
    for (const std::string& lease : shell)
        ASSERT_TRUE(std::all_of(lease.begin(), lease.end(),
                                [](char ch) { return std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(ch); }))
            << lease << ": the hand order covers letters and then digits only";
    EXPECT_EQ(listed, shell);
}

TEST_F(SelectDemo, OperatorWildcardThroughTheWellBuilder)
{
    // the first letter that most operator names share
    const std::vector<std::string> letters = Column("select substr(operator, 1, 1) from " + kDs +
                                                  "_OPERATORS group by substr(operator, 1, 1) order by count(*) desc, 1");
    ASSERT_FALSE(letters.empty());
    const std::string word = letters.front();
    {
        RowsDlg dlg(&settings, true, {Codes(kDs)});
        dlg.show();
        Type(dlg, Ids(0).value, word + "*");
        dlgtest::Click(dlg, kvui::IDOK);
    }
    std::vector<std::string> codes;
    ASSERT_TRUE(settings.GetVecString(std::string(PREFIX) + "\\OPERATOR", codes));
    EXPECT_GE(codes.size(), 2u);
    // the well layer's table expression: header, offshore part and location
    const std::string tables = kDs + "_well_hdr h, " + kDs + "_well_offshore o, " + kDs + "_well_loc l";
    CKvWellQueryBuilder builder(&settings, PREFIX, CKvMisc::GetMachineID(true), "WE", tables, "h.well_id", "TAMBRIN",
                                std::string());
    const IdSet found = BuilderIds(builder, "h.well_id", "WE");
    const IdSet expected = Set("select w.well_id from " + kDs + "_WELL_HDR w where w.operator_code in (select code from " +
                               kDs + "_OPERATORS where operator like " + Q(word + "%") + ") and exists (select 1 from " +
                               kDs + "_WELL_OFFSHORE x where x.refnum = w.refnum) and exists (select 1 from " + kDs +
                               "_WELL_LOC p where p.refnum = w.refnum)");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_EQ(found, expected);
}

TEST_F(SelectDemo, LesseesWithSharesThroughTheLeaseBuilder)
{
    // the two lessees that share the most leases
    const std::vector<std::string> pair = Column("select a.owner || '|' || b.owner from " + kDs + "_LEO a, " + kDs +
                                               "_LEO b where a.ocsnum = b.ocsnum and a.owner < b.owner group by "
                                               "a.owner, b.owner order by count(*) desc, 1");
    ASSERT_FALSE(pair.empty());
    const std::string first = pair.front().substr(0, pair.front().find('|'));
    const std::string second = pair.front().substr(pair.front().find('|') + 1);
    const std::string shares = Column("select min(b.opcent) from " + kDs + "_LEO a, " + kDs + "_LEO b where a.ocsnum = "
                                    "b.ocsnum and a.owner = " + Q(first) + " and b.owner = " + Q(second)).front();
    // a floor just above the second's smallest share in their common leases
    const int floor = static_cast<int>(std::atof(shares.c_str())) + 1;
    {
        RowsDlg dlg(&settings, true, {Make<CKvGuiSelectLesseeSuperCtrl>("OWNER", kDs + "_LEO", "LESSEE_NAME")});
        dlg.show();
        WithList(dlg, Ids(0).list, [&](kvui::KvDialog& list) {
            using L = CKvGuiLesseeListSel;
            auto* selected = list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED);
            selected->addItem(QString::fromStdString(first));
            selected->addItem(QString::fromStdString(second));
            selected->setCurrentRow(0);
            Press(list, L::IDC_ANY);
            Press(list, L::IDC_AND);
            Press(list, L::IDC_SPECIFY);
            selected->setCurrentItem(selected->findItems(QString::fromStdString(second), Qt::MatchExactly).front());
            auto* minimum = list.Item<QComboBox>(L::IDC_MIN);
            minimum->lineEdit()->clear();
            dlgtest::Type(minimum, QString::number(floor));
            dlgtest::Click(list, kvui::IDOK);
        });
        dlgtest::Click(dlg, kvui::IDOK);
    }
    CKvLeasesQueryBuilder builder(&settings, PREFIX, CKvMisc::GetMachineID(true), "LE", kDs + "_LEH", "LENUM",
                                  "TAMBRIN", std::string(), nullptr);
    const IdSet found = BuilderIds(builder, "LENUM", "LE");
    auto holds = [&](const std::string& owner, int minimum) {
        return " exists (select 1 from " + kDs + "_LEO o where o.ocsnum = h.lenum and o.owner = " + Q(owner) +
               " and o.opcent between " + std::to_string(minimum) + " and 100)";
    };
    const IdSet expected =
        Set("select h.lenum from " + kDs + "_LEH h where" + holds(first, 0) + " and" + holds(second, floor));
    const IdSet both = Set("select h.lenum from " + kDs + "_LEH h where" + holds(first, 0) + " and" + holds(second, 0));
    EXPECT_FALSE(expected.empty());
    // the share floor takes leases away
    EXPECT_LT(expected.size(), both.size());
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_EQ(found, expected);
}

} // namespace
