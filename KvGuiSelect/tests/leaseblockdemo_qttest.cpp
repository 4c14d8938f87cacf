// The lease block dialog on the demo database, end to end: the user set it
// writes, run through the lease block layer's query builder, selects the
// blocks a query written by hand selects.
#include "demo_fixture.h"

#include "KvGuiLeaseBlockSelectDlg.h"
#include "KvLeaseBlockQueryBuilder.h"
#include "KvMisc.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Dlg = CKvGuiLeaseBlockSelectDlg;
using seltest::Choose;
using IdSet = std::set<std::string>;

const std::string kKey = seltest::PREFIX;
const std::string kBlocks = "TAMBRIN.GULF_MEXICO_LBI";

// A literal of the hand-written queries.
using seltest::Q;

class LeaseBlockDemo : public seltest::DemoDb
{
protected:
    LeaseBlockDemo()
        : DemoDb(20, 300)
    {
    }

    // The blocks of the user set, as the lease block layer selects them.
    IdSet Selected()
    {
        const std::string machine = CKvMisc::GetMachineID(true);
        CKvLeaseBlockQueryBuilder builder(&settings, kKey, machine, "LB", kBlocks, "refnum", "TAMBRIN", "");
        if (builder.ExecuteQuery(true))
            return Set("select refnum from " + builder.GetStrTable() + " where rownum != 0 " +
                       builder.GetStrWhere());
        return Set("select refnum from " + kBlocks + " where refnum in (select refnum from "
                   "TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = " + Q(machine) + " and report_id = 'LB')");
    }

    kvui::MessageCapture boxes;
};

struct DemoCase
{
    const char* name;
    std::function<void(Dlg&)> act;
    std::string expected; // the hand-written query of the same blocks
};

TEST_F(LeaseBlockDemo, DialogsUserSetSelectsWhatTheHandWrittenQuerySelects)
{
    // an offshore area with many blocks, its MMS code, one of its blocks, and
    // the water depths at a quarter and three quarters of its blocks
    const std::string area = Column("select areacode from " + kBlocks + " where substr(areacode, 1, 2) != '42' "
                                    "group by areacode order by count(*) desc, areacode")
                                 .at(0);
    const std::string mms = Column("select area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = " + Q(area))
                                .at(0);
    const std::string name = Column("select areaname from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = " + Q(area))
                                 .at(0);
    const std::vector<std::string> depths =
        Column("select avg_wdepth from " + kBlocks + " where areacode = " + Q(area) + " order by avg_wdepth");
    ASSERT_GE(depths.size(), 8u);
    const std::string low = depths[depths.size() / 4], high = depths[depths.size() * 3 / 4];
    const std::string block = Column("select lbnum||lbext from " + kBlocks + " where areacode = " + Q(area) +
                                     " order by refnum")
                                  .at(0);
    const std::string byMms = "areacode in (select stcode from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr = " +
                              Q(mms) + ")";
    const std::vector<DemoCase> cases = {
        {"an area code and a depth range",
         [&](Dlg& d) {
             Choose(d, Dlg::IDC_AREA, " -AREA CODE-");
             Choose(d, Dlg::IDC_AREA, area);
             d.SetDlgItemText(Dlg::IDC_DEPTH_MIN, low);
             d.SetDlgItemText(Dlg::IDC_DEPTH_MAX, high);
         },
         "select refnum from " + kBlocks + " where areacode = " + Q(area) + " and avg_wdepth between " + low +
             " and " + high},
        {"an MMS code, rejecting a minimum depth",
         [&](Dlg& d) {
             Choose(d, Dlg::IDC_AREA, mms);
             d.SetDlgItemText(Dlg::IDC_DEPTH_MIN, high);
             d.Item<QRadioButton>(Dlg::IDC_DEPTH_REJECT)->click();
         },
         "select refnum from " + kBlocks + " where " + byMms + " and not (avg_wdepth >= " + high + ")"},
        {"every block but one of an area name",
         [&](Dlg& d) {
             Choose(d, Dlg::IDC_AREA, " -AREA NAME-");
             Choose(d, Dlg::IDC_AREA, name);
             Choose(d, Dlg::IDC_BLOCK, block);
             d.Item<QRadioButton>(Dlg::IDC_ABE_REJECT)->click();
         },
         "select refnum from " + kBlocks + " where not (areacode = " + Q(area) + " and lbnum||lbext = " + Q(block) +
             ")"},
        {"a maximum depth alone", [&](Dlg& d) { d.SetDlgItemText(Dlg::IDC_DEPTH_MAX, low); },
         "select refnum from " + kBlocks + " where avg_wdepth <= " + low},
    };
    for (const DemoCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.DeleteDataset(kKey);
        settings.SetString(kKey + "\\DATASET", "GULF_MEXICO");
        {
            Dlg dlg(&settings, kKey, nullptr, true);
            dlg.show();
            c.act(dlg);
            dlg.SendCommand(kvui::IDOK);
        }
        const IdSet expected = Set(c.expected);
        EXPECT_GT(expected.size(), 1u);
        const IdSet selected = Selected();
        EXPECT_EQ(selected.size(), expected.size());
        EXPECT_EQ(selected, expected);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    }
}

} // namespace
