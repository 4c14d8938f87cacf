// The child dialogs of the well dialog: more selects, data types and
// production; their templates, tables, what OK writes, and the production
// term, conversion factor and exclusion switch.
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiWellChildDlgs_p.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "layerdlg_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <type_traits>

namespace {

using namespace layertest;
using seltest::PREFIX;
using More = CKvGuiWellMoreSelectsDlg;
using Types = CKvGuiWellDataTypeSelectsDlg;
using Prod = CKvGuiWellProdSelectsDlg;

const std::string P = std::string(PREFIX) + "\\";

// A child as the well dialog makes it: stand-alone, the child flag set,
// the parent's date layout handed over.
template <class Dialog> Open Child(std::string format = "")
{
    return [format](CKvSettings& s, QWidget* parent, bool standAlone) -> std::unique_ptr<CKvGuiSelectDlg> {
        auto dlg = std::make_unique<Dialog>(&s, PREFIX, parent, standAlone, true);
        if constexpr (!std::is_same_v<Dialog, Types>)
            dlg->SetDateFormat(format);
        return dlg;
    };
}

class WellChild : public LayerDb
{
protected:
    void SetUp() override
    {
        LayerDb::SetUp();
        if (!HasFatalFailure())
            settings.SetString(P + "DATASET", "GULF_MEXICO");
    }
    std::string Text(const std::string& key)
    {
        std::string text;
        settings.GetString(P + key, text);
        return text;
    }
};

TEST_F(WellChild, TemplatesHoldEveryControlApart)
{
    std::vector<int> more = Span(2294, 2346);
    more.erase(std::remove(more.begin(), more.end(), 2295), more.end());
    for (int id : std::initializer_list<int>{2354, 2355, 2356, 2357, 2358, 2359, 2360, More::IDC_LAT_ENTER, More::IDC_LON_ENTER,
                   More::IDC_DATE_FORMAT})
        more.push_back(id);
    ExpectTemplate(settings, Child<More>(), more);
    std::vector<int> types = Span(18000, 18015);
    for (int id : std::initializer_list<int>{18017, 18018, 18019, 18020, 18214, 18215, 18216, 18217, 18218, 18219, 18220, 18221})
        types.push_back(id);
    ExpectTemplate(settings, Child<Types>(), types);
    std::vector<int> prod = Span(2263, 2308);
    prod.erase(std::remove(prod.begin(), prod.end(), 2289), prod.end());
    prod.push_back(Prod::IDC_EXCLUDE);
    prod.push_back(Prod::IDC_DATE_FORMAT);
    ExpectTemplate(settings, Child<Prod>(), prod);

    More dlg(&settings, PREFIX, nullptr, true, true);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Well Selects");
    EXPECT_EQ(dlg.GetWinTitle(), " ");
    EXPECT_EQ(dlg.V_GetDialogIDD(), 0);
    EXPECT_FALSE(dlg.GetDlgItem(More::IDC_DATE_FORMAT)->isVisible());
    EXPECT_EQ(dlg.GetDlgItemText(More::IDC_LAT_ENTER), "Enter");
    Types types2(&settings, PREFIX, nullptr, true, true);
    types2.show();
    EXPECT_EQ(types2.windowTitle(), "Well Data Categories");
    EXPECT_EQ(types2.GetDlgItemText(Types::IDC_DIR), "Available");
    EXPECT_EQ(types2.GetDlgItemText(Types::IDC_DIR_LABEL), "Directional");
    Prod prod2(&settings, PREFIX, nullptr, true, true);
    prod2.show();
    EXPECT_EQ(prod2.windowTitle(), "Well Production Dialog");
    // opening any of them runs no list query
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(WellChild, MoreSelectsListsFromTheHeaderOffshoreAndLocationTables)
{
    More dlg(&settings, PREFIX, nullptr, true, true);
    dlg.show();
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_WELL_HDR");
    const auto& c = dlg.GetSuperCtrls();
    ASSERT_EQ(c.size(), 11u);
    const std::vector<std::string> tables = {
        "TAMBRIN.GULF_MEXICO_WELL_HDR",     "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE", "TAMBRIN.GULF_MEXICO_WELL_HDR H",
        "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE", "TAMBRIN.GULF_MEXICO_WELL_HDR",     "TAMBRIN.GULF_MEXICO_WELL_HDR",
        "TAMBRIN.GULF_MEXICO_WELL_HDR",      "TAMBRIN.GULF_MEXICO_WELL_HDR",     "TAMBRIN.GULF_MEXICO_WELL_LOC",
        "TAMBRIN.GULF_MEXICO_WELL_LOC",      "TAMBRIN.GULF_MEXICO_WELL_HDR"};
    for (std::size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i]->GetTableName(), tables[i]) << i;
    auto* source = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(c[2]);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->V_BuildQuery(), "SELECT DISTINCT H.SOURCE FROM TAMBRIN.GULF_MEXICO_WELL_HDR H WHERE H.SOURCE IS "
                                      "NOT NULL  order by H.SOURCE");
    Sql({"insert into GULF_MEXICO_WELL_HDR (refnum, well_id, source) values (1, '177074001000', 'MMS')",
         "insert into GULF_MEXICO_WELL_HDR (refnum, well_id, source) values (2, '177074002000', 'IHS')",
         "insert into GULF_MEXICO_WELL_HDR (refnum, well_id, source) values (3, '177074003000', 'MMS')"});
    rowstest::DropDown(dlg, More::IDC_SOURCE);
    EXPECT_EQ(rowstest::Entries(dlg, More::IDC_SOURCE), (std::vector<std::string>{"IHS", "MMS"}));
    // a later data set names the main table only
    dlg.V_SetDataset("TGSGOM");
    EXPECT_NE(dlg.GetMainTableName().find("TGSGOM_WELL_HDR"), std::string::npos);
    EXPECT_EQ(c[0]->GetTableName(), "TAMBRIN.GULF_MEXICO_WELL_HDR");
}

TEST_F(WellChild, MoreSelectsRoundTrip)
{
    const std::string saved = RoundTrip(
        settings, Child<More>("dd/MM/yyyy"),
        {TypeIn(More::IDC_OPCODE, "100"), ClickOn(More::IDC_OPCODE_REJECT), TypeIn(More::IDC_OCS, "G100"),
         TypeIn(More::IDC_SOURCE, "MMS"), TypeIn(More::IDC_LTYPE, "OCS"), TypeIn(More::IDC_FTYPE, "D"),
         TypeIn(More::IDC_FIELD, "EI 100"), TypeIn(More::IDC_NAME, "A-1"), TypeIn(More::IDC_NUMBER, "001"),
         EditText(More::IDC_LAT_MIN, "28.5"), EditText(More::IDC_LAT_MAX, "29.25"),
         EditText(More::IDC_LON_MIN, "-91.5"), EditText(More::IDC_LON_MAX, "-90"),
         PickDate(More::IDC_REV_FROM, QDate(2001, 3, 5)), PickDate(More::IDC_REV_TO, QDate(2003, 12, 31))});
    ExpectCriteria(settings, {{"OP_CODE", "OPERATOR_CODE", 1},
                              {"OCS_NUMBER", "LEASE_NUMBER", 1},
                              {"WELL_SOURCE", "H.SOURCE", 1},
                              {"LEASE_TYPE", "LEASE_TYPE", 1},
                              {"FIELD_TYPE", "FIELD_TYPE", 1},
                              {"FIELD_NAME", "FIELD_NAME", 1},
                              {"WELL_NAME", "WELLNAME", 1},
                              {"WELL_NUM", "WELL_NUMBER", 1},
                              {"LAT_BOUND", "BOTT_LAT", 5},
                              {"LON_BOUND", "BOTT_LONG", 5},
                              {"REVISION_DATE", "REVISION_DATE", 4}});
    // the revision date in the layout the parent handed over
    EXPECT_EQ(Text("REVISION_DATE\\MINIMUM"), "5/3/2001") << saved;
    EXPECT_EQ(Text("REVISION_DATE\\MAXIMUM"), "31/12/2003");
    EXPECT_EQ(Text("REVISION_DATE\\DATE_FORMAT"), "dd/MM/yyyy");
    bool select = true;
    EXPECT_TRUE(settings.GetBoolean(P + "OP_CODE\\SELECT", select));
    EXPECT_FALSE(select);
    double lon = 0;
    EXPECT_TRUE(settings.GetDouble(P + "LON_BOUND\\MINIMUM", lon));
    EXPECT_DOUBLE_EQ(lon, -91.5);
}

TEST_F(WellChild, DataTypesWriteTheirSevenBoxesOnly)
{
    RoundTrip(settings, Child<Types>(),
              {ClickOn(Types::IDC_DIR), ClickOn(Types::IDC_LOGS), ClickOn(Types::IDC_LOGS_REJECT),
               ClickOn(Types::IDC_TOPS), ClickOn(Types::IDC_VEL), ClickOn(Types::IDC_DIZI), ClickOn(Types::IDC_TEST),
               ClickOn(Types::IDC_IMAGE)});
    ExpectCriteria(settings, {{"CHECK_DIR", "CHECK_DIR", 10},
                              {"CHECK_LOGS", "CHECK_LOGS", 10},
                              {"CHECK_TOPS", "CHECK_TOPS", 10},
                              {"CHECK_VEL", "CHECK_VEL", 10},
                              {"CHECK_DIZI", "CHECK_DIZI", 10},
                              {"CHECK_TEST", "CHECK_TEST", 10},
                              {"CHECK_IMAGE", "CHECK_IMAGE", 10}});
    const std::string text = seltest::SubsetText(settings, PREFIX);
    // nothing but the criteria and the data set
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        EXPECT_TRUE(line.rfind("CHECK_", 0) == 0 || line.rfind("USED_FIELDS", 0) == 0 ||
                    line.rfind("DATASET", 0) == 0)
            << line;
}

TEST_F(WellChild, ProductionTermFactorAndExclusion)
{
    struct Case
    {
        const char* term; // stored; null: none
        int checked;
        bool excludeEnabled;
    };
    const Case cases[] = {{nullptr, Prod::IDC_TOTAL, false},
                          {"DAY", Prod::IDC_DAY, false},
                          {"MONTH", Prod::IDC_MONTH, true},
                          {"YEAR", Prod::IDC_YEAR, true},
                          {"WEEK", Prod::IDC_TOTAL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term ? c.term : "none");
        settings.Delete(P + "PRODUCTION_TERM");
        if (c.term)
            settings.SetString(P + "PRODUCTION_TERM", c.term);
        Prod dlg(&settings, PREFIX, nullptr, true, true);
        dlg.show();
        for (int id : {Prod::IDC_DAY, Prod::IDC_MONTH, Prod::IDC_YEAR, Prod::IDC_TOTAL})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), id == c.checked) << id;
        EXPECT_EQ(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled(), c.excludeEnabled);
        // no exclusion stored: checked
        EXPECT_TRUE(dlg.IsDlgButtonChecked(Prod::IDC_EXCLUDE));
        EXPECT_EQ(dlg.GetDlgItemText(Prod::IDC_FACTOR), "6");
        dlgtest::Click(dlg, kvui::IDCANCEL);
    }
    Prod dlg(&settings, PREFIX, nullptr, true, true);
    dlg.show();
    rowstest::Press(dlg, Prod::IDC_TOTAL);
    rowstest::Press(dlg, Prod::IDC_MONTH);
    EXPECT_TRUE(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled());
    rowstest::Press(dlg, Prod::IDC_DAY);
    EXPECT_FALSE(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled());
    rowstest::Press(dlg, Prod::IDC_YEAR);
    rowstest::Press(dlg, Prod::IDC_EXCLUDE);
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(Text("PRODUCTION_TERM"), "YEAR");
    EXPECT_EQ(Text("CONV_FACTOR"), "6");
    bool exclude = true;
    EXPECT_TRUE(settings.GetBoolean(P + "PRODUCTION_EXCLUDE", exclude));
    EXPECT_FALSE(exclude);
}

TEST_F(WellChild, TheSavedFactorShowsAndOnlyAUsableOneIsTaken)
{
    // a saved factor shows and stays through OK (it showed 6 and OK saved 6)
    settings.SetString(P + "CONV_FACTOR", "5.8");
    {
        Prod dlg(&settings, PREFIX, nullptr, true, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItemText(Prod::IDC_FACTOR), "5.8");
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_EQ(Text("CONV_FACTOR"), "5.8");
    struct Case
    {
        const char* typed;
        const char* stored; // null: refused
    };
    const Case cases[] = {{"0.5", nullptr}, {"x", nullptr},  {"", nullptr},     {"6 ) or (1=1", nullptr},
                          {"-3", nullptr},  {"1e3", nullptr}, {" 7 ", "7"},      {"12.50", "12.5"},
                          {"1", "1"},       {"20000000000000", "20000000000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        settings.SetString(P + "CONV_FACTOR", "5.8");
        kvui::MessageCapture boxes;
        Prod dlg(&settings, PREFIX, nullptr, true, true);
        dlg.show();
        dlg.SetDlgItemText(Prod::IDC_FACTOR, c.typed);
        dlgtest::Click(dlg, kvui::IDOK);
        if (c.stored) {
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(Text("CONV_FACTOR"), c.stored);
        } else {
            // refused: said so, still open, nothing written
            ASSERT_EQ(boxes.Count(), 1u);
            EXPECT_EQ(boxes.Texts()[0], "The conversion factor must be a number of at least 1.");
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(Text("CONV_FACTOR"), "5.8");
            dlgtest::Click(dlg, kvui::IDCANCEL);
        }
    }
    // an unusable stored factor shows as 6
    settings.SetString(P + "CONV_FACTOR", "0");
    Prod dlg(&settings, PREFIX, nullptr, true, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(Prod::IDC_FACTOR), "6");
}

TEST_F(WellChild, ProductionRoundTrip)
{
    RoundTrip(settings, Child<Prod>("yyyy-MM-dd"),
              {EditText(Prod::IDC_OIL_MIN, "5000"), EditText(Prod::IDC_OIL_MAX, "250000"),
               EditText(Prod::IDC_GAS_MIN, "10000"), EditText(Prod::IDC_WATER_MAX, "3000"),
               ClickOn(Prod::IDC_WATER_REJECT), EditText(Prod::IDC_BOE_MIN, "20000"),
               EditText(Prod::IDC_GE_MAX, "9000000000"), PickDate(Prod::IDC_DATE_FROM, QDate(1998, 1, 1)),
               PickDate(Prod::IDC_DATE_TO, QDate(2004, 6, 30)), ClickOn(Prod::IDC_MONTH),
               EditText(Prod::IDC_FACTOR, "5.6")});
    ExpectCriteria(settings, {{"OIL_PROD", "MON_OPROD", 5},
                              {"GAS_PROD", "MON_GPROD", 5},
                              {"WATER_PROD", "MON_WPROD", 5},
                              {"BOE", "MON_OPROD+MON_GPROD/CONV_FACTOR", 5},
                              {"GE", "MON_OPROD*CONV_FACTOR+MON_GPROD", 5},
                              {"PROD_DATE", "PROD_DATE", 4}});
    EXPECT_EQ(Text("PRODUCTION_TERM"), "MONTH");
    EXPECT_EQ(Text("CONV_FACTOR"), "5.6");
    EXPECT_EQ(Text("PROD_DATE\\MINIMUM"), "1998-1-1");
    EXPECT_EQ(Text("PROD_DATE\\MAXIMUM"), "2004-6-30");
    double ge = 0;
    EXPECT_TRUE(settings.GetDouble(P + "GE\\MAXIMUM", ge));
    EXPECT_DOUBLE_EQ(ge, 9000000000.0);
}

} // namespace
