// The layer dialogs on the demo database, end to end: the user set a dialog
// writes, run through its layer's query builder, selects what a query
// written by hand selects.
#include "demo_fixture.h"

#include "KvFieldQueryBuilder.h"
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiListSel.h"
#include "KvGuiMatchListSel.h"
#include "KvLeasesQueryBuilder.h"
#include "KvMisc.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"
#include "ora_ident.h"
#include "criteria_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using crittest::Pick;
using rowstest::Press;
using rowstest::Type;
using seltest::Choose;
using seltest::PREFIX;
using IdSet = std::set<std::string>;
using L = CKvGuiLeaseSelectsDlg;

using seltest::kDs;
const std::string kFieldKey = PREFIX;

using seltest::Q;

class LeaseFieldDemo : public seltest::DemoDb
{
protected:
    LeaseFieldDemo()
        : DemoDb(300, 400)
    {
    }

    void TearDown() override
    {
        EXPECT_EQ(m_capture.Count(), 0u) << m_capture.Texts().front();
        DemoDb::TearDown();
    }

    // A user set on GULF_MEXICO and nothing else.
    void Reset()
    {
        settings.DeleteDataset(kFieldKey);
        settings.SetString(kFieldKey + "\\DATASET", "GULF_MEXICO");
    }

    kvui::MessageCapture m_capture;
};

struct LeaseCase
{
    const char* name;
    std::function<void(L&)> act;
    std::string where; // the hand-written condition on the lease header h
    bool isNew = false;
};

TEST_F(LeaseFieldDemo, LeaseDialogsUserSetSelectsWhatTheHandWrittenQuerySelects)
{
    const std::string leh = kDs + "_LEH";
    const std::string leo = kDs + "_LEO";
    // the demo's leases lie in the central planning area: a third move west
    Sql({"update " + leh + " set lplana = 'W' where mod(refnum, 3) = 0"});
    // an area with many leases and its MMS code
    const std::string area = Column("select areacode from " + leh + " where substr(areacode, 1, 2) != '42' group by "
                                    "areacode order by count(*) desc, areacode")
                                 .at(0);
    const std::string mms =
        Column("select area_abbr from " + kDs + "_CONNAM2 where stcode = " + Q(area)).at(0);
    // effective dates at a quarter and at three quarters of the leases
    const std::vector<std::string> dates =
        Column("select to_char(efdate, 'YYYY-MM-DD') from " + leh + " where efdate is not null order by efdate");
    ASSERT_GE(dates.size(), 8u);
    auto date = [](const std::string& iso) {
        return QDate(std::atoi(iso.substr(0, 4).c_str()), std::atoi(iso.substr(5, 2).c_str()),
                     std::atoi(iso.substr(8, 2).c_str()));
    };
    const QDate from = date(dates[dates.size() / 4]), to = date(dates[dates.size() * 3 / 4]);
    auto oracle = [](const QDate& d) {
        return "to_date(" + kvora::QuoteLiteral(d.toString("MM/dd/yyyy").toStdString()) + ", 'MM/DD/YYYY')";
    };
    // the two lessees that share the most leases, and a share floor for the second
    const std::string pair = Column("select a.owner || '|' || b.owner from " + leo + " a, " + leo + " b where a.ocsnum "
                                    "= b.ocsnum and a.owner < b.owner group by a.owner, b.owner order by count(*) "
                                    "desc, 1")
                                 .at(0);
    const std::string first = pair.substr(0, pair.find('|')), second = pair.substr(pair.find('|') + 1);
    const int floor = static_cast<int>(std::atof(Column("select min(b.opcent) from " + leo + " a, " + leo +
                                                        " b where a.ocsnum = b.ocsnum and a.owner = " + Q(first) +
                                                        " and b.owner = " + Q(second))
                                                     .at(0)
                                                     .c_str())) +
                      1;
    auto holds = [&](const std::string& owner, int minimum) {
        return "exists (select 1 from " + leo + " o where o.ocsnum = h.lenum and o.owner = " + Q(owner) +
               " and o.opcent between " + std::to_string(minimum) + " and 100)";
    };
    const std::string active = "h.stat in ('SUSPENS OF PROD', 'UNIT', 'PRODUCING', 'DIR SUS OF OPER', "
                               "'EXTENDED TERM-OP', 'OPERATIONS', 'PRELIMINARY', 'PRIMARY DSO', 'PRIMARY TERM', "
                               "'SUSPENS OF OPER')";
    const std::string byMms = "h.areacode in (select stcode from " + kDs + "_CONNAM2 where area_abbr = " + Q(mms) + ")";
    const std::string effective = "h.efdate between " + oracle(from) + " and " + oracle(to);
    auto dates_dd_mm = [&](L& d) {
        auto* format = d.Item<QComboBox>(L::IDC_DATE_FORMAT);
        const int at = format->findText("dd/MM/yyyy");
        format->setCurrentIndex(at);
        emit format->activated(at);
        Pick(d, L::IDC_EFDATE_FROM, from);
        Pick(d, L::IDC_EFDATE_TO, to);
    };
    const std::vector<LeaseCase> cases = {
        {"the active statuses of a new set", [](L&) {}, active, true},
        {"a planning area by its name", [](L& d) { Type(d, L::IDC_PLAN, "WESTERN GOM"); }, "h.lplana = 'W'"},
        {"an MMS code, rejected",
         [&](L& d) {
             Choose(d, L::IDC_AREA, mms);
             Press(d, L::IDC_ABE_REJECT);
         },
         "not (" + byMms + ")"},
        {"effective dates in dd/MM/yyyy", dates_dd_mm, effective},
        {"two lessees, the second with a share floor",
         [&](L& d) {
             dlgtest::OnNextModal(
                 [&](kvui::KvDialog& list) {
                     using M = CKvGuiLesseeListSel;
                     auto* selected = list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED);
                     selected->addItem(QString::fromStdString(first));
                     selected->addItem(QString::fromStdString(second));
                     selected->setCurrentRow(0);
                     Press(list, M::IDC_ANY);
                     Press(list, M::IDC_AND);
                     Press(list, M::IDC_SPECIFY);
                     selected->setCurrentRow(1);
                     auto* minimum = list.Item<QComboBox>(M::IDC_MIN);
                     minimum->lineEdit()->clear();
                     dlgtest::Type(minimum, QString::number(floor));
                     dlgtest::Click(list, kvui::IDOK);
                 },
                 &d);
             Press(d, L::IDC_LESSEE_LIST);
         },
         holds(first, 0) + " and " + holds(second, floor)},
        {"statuses, planning area and dates together",
         [&](L& d) {
             Type(d, L::IDC_PLAN, "WESTERN GOM");
             dates_dd_mm(d);
         },
         active + " and h.lplana = 'W' and " + effective, true},
    };
    for (const LeaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        {
            L dlg(&settings, kFieldKey, nullptr, true);
            dlg.SetNewQual(c.isNew);
            dlg.show();
            c.act(dlg);
            dlg.SendCommand(kvui::IDOK);
            ASSERT_EQ(dlg.result(), kvui::IDOK);
        }
        CKvLeasesQueryBuilder builder(&settings, kFieldKey, CKvMisc::GetMachineID(true), "LE", leh, "LENUM", "TAMBRIN",
                                      std::string(), nullptr);
        // the open blocks among the rows have no lease number, no id
        IdSet found = BuilderIds(builder, "LENUM", "LE");
        found.erase("");
        const IdSet expected = Set("select h.lenum from " + leh + " h where h.lenum is not null and (" + c.where + ")");
        EXPECT_GT(expected.size(), 1u);
        EXPECT_LT(expected.size(), Set("select lenum from " + leh + " where lenum is not null").size());
        EXPECT_EQ(found.size(), expected.size());
        EXPECT_EQ(found, expected);
    }
    // the dates were stored in the layout chosen
    std::string minimum;
    settings.GetString(kFieldKey + "\\EFFECTIVE_DATE\\MINIMUM", minimum);
    EXPECT_EQ(minimum, std::to_string(from.day()) + "/" + std::to_string(from.month()) + "/" +
                           std::to_string(from.year()));
}

TEST_F(LeaseFieldDemo, FieldDialogsBoeRangeSelectsWhatTheHandWrittenQuerySelects)
{
    const std::string hdr = kDs + "_FIELD_HDR";
    // the demo's fields carry no discovered volumes: their recoverable ones
    // stand in, and one field has discovered nothing (its ratio is NULL)
    Sql({"update " + hdr + " set discovered_oil = proved_rec_oil, discovered_gas = proved_rec_gas",
         "update " + hdr + " set discovered_oil = 0, discovered_gas = 0 where field_name = (select min(field_name) "
         "from " + hdr + ")"});
    const std::string ratio = "(proved_rem_oil + proved_rem_gas / 6) / (discovered_oil + discovered_gas / 6)";
    const std::vector<std::string> ratios = Column("select to_char(round(" + ratio + ", 2)) from " + hdr +
                                                   " where discovered_oil + discovered_gas / 6 != 0 order by 1");
    ASSERT_GE(ratios.size(), 5u);
    const std::string low = ratios[1], high = ratios[ratios.size() - 2];
    struct FieldCase
    {
        const char* name;
        std::string min, max;
        bool reject;
        std::string where;
    };
    const std::string known = "discovered_oil + discovered_gas / 6 != 0 and ";
    const std::vector<FieldCase> cases = {
        {"a ratio range", low, high, false, known + ratio + " between " + low + " and " + high},
        {"a ratio floor", low, "", false, known + ratio + " >= " + low},
        // the builder counts a NULL ratio as 0, which lies below the range
        {"a ratio range rejected", low, high, true,
         "discovered_oil + discovered_gas / 6 = 0 or not (" + ratio + " between " + low + " and " + high + ")"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        {
            CKvGuiFieldSelectDlg dlg(&settings, kFieldKey, nullptr, true);
            dlg.show();
            dlg.SetDlgItemText(1907, c.min);
            dlg.SetDlgItemText(1908, c.max);
            if (c.reject)
                Press(dlg, 1910);
            dlg.SendCommand(kvui::IDOK);
            ASSERT_EQ(dlg.result(), kvui::IDOK);
        }
        CKvFieldQueryBuilder builder(&settings, kFieldKey, CKvMisc::GetMachineID(true), "FI", hdr, "FIELD_NAME", "TAMBRIN",
                                     std::string());
        const IdSet found = BuilderIds(builder, "FIELD_NAME", "FI");
        const IdSet expected = Set("select field_name from " + hdr + " where " + c.where);
        EXPECT_GT(expected.size(), 0u);
        EXPECT_LT(expected.size(), ratios.size());
        EXPECT_EQ(found.size(), expected.size());
        EXPECT_EQ(found, expected);
    }
}

} // namespace
