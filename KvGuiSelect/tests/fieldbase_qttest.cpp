// The field-base selection dialogs (fields, plays, pools, reservoirs and
// sands): their templates, tables, lists and round trips, the field
// dialog's operators, ratio and date format, the sand dialog's order.
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "criteria_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace rowstest;
using crittest::ChooseEntry;
using crittest::Pick;
using seltest::PREFIX;
using F = CKvGuiFieldSelectDlg;

const std::string kFieldP = std::string(PREFIX) + "\\";

class FieldBase : public crittest::CriteriaDb
{
};

template <class D> crittest::Maker MakerOf(CKvSettings& settings)
{
    return [&settings] { return std::unique_ptr<CKvGuiSelectDlg>(new D(&settings, PREFIX, nullptr, true)); };
}

struct DialogCase
{
    const char* name;
    crittest::Maker make;
    const kvui::DialogResource& resource;
    std::size_t criteria;
    int idd;
    const char* title;
    const char* text;
    const char* mainColumn;
    const char* mainSuffix;
    std::vector<int> ids; // some of the addressed controls
};

TEST_F(FieldBase, TemplatesTablesAndRoundTrips)
{
    const std::vector<DialogCase> cases = {
        {"fields", MakerOf<F>(settings), F::Resource(), 23, 1004, "Fields - ZizuzUrev", "Field Selection Dialog",
         "FIELD_NAME", "_FIELD_HDR",
         {1144, 1462, 1139, 1140, 1141, 1072, 1171, 1204, 1181, 1183, 18043, 18044, 1984, 1907, 1912, 1910,
          F::IDC_DATE_FORMAT}},
        {"plays", MakerOf<CKvGuiPlaySelectDlg>(settings), CKvGuiPlaySelectDlg::Resource(), 10, 1007,
         "Plays - ZizuzUrev", "Play Selection Dialog", "PLAY_NAME", "_PLAY_HDR",
         {1464, 1489, 1072, 1577, 1578, 1520, 1563, 1504, 1547, 1967, 1951, 1959, 1969}},
        {"pools", MakerOf<CKvGuiPoolSelectDlg>(settings), CKvGuiPoolSelectDlg::Resource(), 28, 1008,
         "Pools - ZizuzUrev", "Pool Selection Dialog", "POOL_NAME", "_POOL_HDR",
         {18049, 18045, 18046, 1627, 1632, 1077, 1983, 1981, 1984, 1987, 1743, 1678, 1716, 1797}},
        {"reservoirs", MakerOf<CKvGuiReservoirSelectDlg>(settings), CKvGuiReservoirSelectDlg::Resource(), 33, 174,
         "Reservoirs - ZizuzUrev", "Reservoir Selection Dialog", "RES_CODE", "_RES_HDR",
         {1269, 1331, 1322, 2036, 2037, 1072, 1276, 1335, 1389, 1815, 1433, 1443, 1432, 1442, 1879}},
        {"sands", MakerOf<CKvGuiSandSelectDlg>(settings), CKvGuiSandSelectDlg::Resource(), 29, 175,
         "Sands - ZizuzUrev", "Sand Selection Dialog", "SAND_NAME", "_SANDS_HDR",
         {1297, 1463, 1333, 1300, 1342, 1110, 1916, 1906, 1914, 1945, 1943, 1946, 1949}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(crittest::RepeatedIds(c.resource).empty());
        {
            std::unique_ptr<CKvGuiSelectDlg> dlg = c.make();
            dlg->show();
            ExpectLaidOut(*dlg, c.ids);
            EXPECT_EQ(dlg->GetSuperCtrls().size(), c.criteria);
            EXPECT_EQ(dlg->V_GetDialogIDD(), c.idd);
            EXPECT_EQ(dlg->GetWinTitle(), c.title);
            EXPECT_EQ(dlg->windowTitle(), c.text);
            EXPECT_EQ(dlg->GetMainColumnName(), c.mainColumn);
            EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO" + std::string(c.mainSuffix));
            // every super-control on the main table, but the field dialog's
            // and the play dialog's field names
            crittest::ExpectListsInCorpus(*dlg);
            // the play and pool templates keep their buttons hidden
            const bool buttons = c.idd != 1007 && c.idd != 1008;
            EXPECT_EQ(dlg->GetDlgItem(kvui::IDOK)->isVisible(), buttons);
            EXPECT_EQ(dlg->GetDlgItem(CKvGuiSelectDlg::IDC_CLEAR)->isVisible(), buttons);
            // another data set renames the dialog's tables, not the criteria's
            const std::string before = dlg->GetSuperCtrls().back()->GetTableName();
            dlg->V_SetDataset("OTHER");
            EXPECT_EQ(dlg->GetMainTableName(), "NO_OWNER.OTHER" + std::string(c.mainSuffix));
            EXPECT_EQ(dlg->GetSuperCtrls().back()->GetTableName(), before);
        }
        settings.DeleteAll();
        settings.SetString(kFieldP + "DATASET", "GULF_MEXICO");
        crittest::RoundTrip(*this, c.make);
    }
    // embedded, the field dialog shows its title
    QWidget host;
    host.resize(1400, 900);
    host.show();
    auto embedded = Show<F>(false, &host);
    EXPECT_TRUE(embedded->GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible());
    ExpectLaidOut(*embedded, {CKvGuiSelectDlg::IDC_TITLE});
}

TEST_F(FieldBase, FieldCriteriaListFromTheirTables)
{
    auto dlg = Show<F>();
    const auto& c = dlg->GetSuperCtrls();
    EXPECT_EQ(c.at(2)->GetTableName(), "TAMBRIN.GULF_MEXICO_OPERATORS");
    EXPECT_EQ(c.at(4)->GetTableName(), "TAMBRIN.GULF_MEXICO_FIELD_BLOCKS");
    EXPECT_EQ(c.at(22)->GetColumnName(),
              "((PROVED_REM_OIL + PROVED_REM_GAS/6)/DECODE((DISCOVERED_OIL + DISCOVERED_GAS/6), 0, NULL, "
              "(DISCOVERED_OIL + DISCOVERED_GAS/6)))");
    // operator and partner: the operators of the leases with field blocks
    DropDown(*dlg, 1165);
    DropDown(*dlg, 1169);
    EXPECT_EQ(Entries(*dlg, 1165), (std::vector<std::string>{"DELTA", "GULF ONE INC"}));
    EXPECT_EQ(Entries(*dlg, 1169), Entries(*dlg, 1165));
    // leases of the field blocks, in lease order
    DropDown(*dlg, 1204);
    EXPECT_EQ(Entries(*dlg, 1204), (std::vector<std::string>{"G9", "G100"}));
    // areas of the field blocks only
    seltest::Choose(*dlg, 1140, " -AREA CODE-");
    EXPECT_EQ(Entries(*dlg, 1140), (std::vector<std::string>{" -AREA NAME-", " -MMS CODE-", "17707", "17708"}));
    // the play dialog's field names come from the pools
    auto play = Show<CKvGuiPlaySelectDlg>();
    EXPECT_EQ(play->GetSuperCtrls().at(1)->GetTableName(), "TAMBRIN.GULF_MEXICO_POOL_HDR");
    DropDown(*play, 1490);
    EXPECT_EQ(Entries(*play, 1490), std::vector<std::string>{"EI 100"});
}

TEST_F(FieldBase, FieldDateFormatAppliesToEveryDateRow)
{
    auto dlg = Show<F>();
    Pick(*dlg, 1202, QDate(1995, 4, 3));
    ChooseEntry(*dlg, F::IDC_DATE_FORMAT, "dd-MM-yyyy");
    for (int id : {1202, 1203, 1207, 1208, 18043, 18044})
        EXPECT_EQ(dlg->Item<kvui::KvDatePicker>(id)->Format(), "dd-MM-yyyy") << id;
    EXPECT_EQ(dlg->Item<kvui::KvDatePicker>(1202)->GetDate(), QDate(1995, 4, 3));
    dlg->SendCommand(kvui::IDOK);
    std::string minimum;
    settings.GetString(kFieldP + "DATE_OF_INIT_PROD\\MINIMUM", minimum);
    EXPECT_EQ(minimum, "3-4-1995");
}

TEST_F(FieldBase, RangesAndTheSandOrder)
{
    // the reservoir's discovery year alone does not start at 0
    auto reservoir = Show<CKvGuiReservoirSelectDlg>();
    for (CKvGuiSelectSuperCtrl* c : reservoir->GetSuperCtrls())
        if (auto* num = dynamic_cast<CKvGuiSelectNumSuperCtrl*>(c)) {
            double low = 0, high = 0;
            num->GetMinimumEdit()->GetRange(low, high);
            EXPECT_EQ(low, c->GetSettingString() == "DISC_YEAR" ? 1950 : 0) << c->GetSettingString();
            if (c->GetSettingString() == "DISC_YEAR") {
                EXPECT_EQ(high, 2050);
            }
        }
    // "Gas-Oil Ratio" is saved eighth, before the average depth
    crittest::RoundTrip(*this, MakerOf<CKvGuiSandSelectDlg>(settings));
    auto sand = Show<CKvGuiSandSelectDlg>();
    EXPECT_EQ(sand->GetSuperCtrls().at(7)->GetSettingString(), "GAS-OIL_RATIO");
    EXPECT_EQ(sand->GetSuperCtrls().at(8)->GetSettingString(), "AVG_DEPTH");
    crittest::FillAll(*sand);
    settings.DeleteAll();
    sand->SendCommand(kvui::IDOK);
    std::vector<std::string> used;
    settings.GetVecString(kFieldP + "USED_FIELDS", used);
    const auto at = [&](const char* key) { return std::find(used.begin(), used.end(), key) - used.begin(); };
    EXPECT_EQ(at("GAS-OIL_RATIO"), 7);
    EXPECT_LT(at("GAS-OIL_RATIO"), at("AVG_DEPTH"));
}

} // namespace
