// The well and scout selection dialog: its template in both families, the
// main table over one or several data sets, the scout controls, the report
// formats, the child buttons, and what OK, Clear and Cancel leave.
#include "KvDbDatasetSet.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiWellChildDlgs_p.h"
#include "KvGuiWellSelectsDlg.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "layerdlg_support.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace layertest;
using seltest::PREFIX;
using W = CKvGuiWellSelectsDlg;

const std::string P = std::string(PREFIX) + "\\";

Open OpenWells(E_DATASET_INDEX family = DSI_WELL_HDR, bool pc = false)
{
    return [family, pc](CKvSettings& s, QWidget* parent, bool standAlone) -> std::unique_ptr<CKvGuiSelectDlg> {
        auto dlg = std::make_unique<W>(&s, PREFIX, family, parent, standAlone);
        dlg->SetPCFlag(pc);
        return dlg;
    };
}

class WellSelect : public LayerDb
{
protected:
    void SetUp() override
    {
        LayerDb::SetUp();
        if (!HasFatalFailure())
            UseDataset("GULF_MEXICO");
    }
    // The user set on `dataset`, the post's only one.
    void UseDataset(const std::string& dataset)
    {
        settings.SetString(P + "DATASET", dataset);
        settings.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    }
    std::string Text(const std::string& key)
    {
        std::string text;
        settings.GetString(P + key, text);
        return text;
    }
    // The ids of the template: criteria, scout controls, buttons.
    static std::vector<int> Ids()
    {
        return {W::IDC_ABE_LABEL, W::IDC_AREA, W::IDC_BLOCK, W::IDC_ABE_LIST, W::IDC_ABE_SELECT, W::IDC_ABE_REJECT,
                W::IDC_BOTTOM_ONLY, W::IDC_API_LABEL, W::IDC_API, W::IDC_API_LIST, W::IDC_API_SELECT,
                W::IDC_API_REJECT, W::IDC_OPERATOR_LABEL, W::IDC_OPERATOR, W::IDC_OPERATOR_LIST,
                W::IDC_OPERATOR_SELECT, W::IDC_OPERATOR_REJECT, W::IDC_TYPE_LABEL, W::IDC_TYPE, W::IDC_TYPE_LIST,
                W::IDC_TYPE_SELECT, W::IDC_TYPE_REJECT, W::IDC_MD_LABEL, W::IDC_MD_MIN, W::IDC_MD_MIN_SPIN,
                W::IDC_MD_MAX, W::IDC_MD_MAX_SPIN, W::IDC_MD_SELECT, W::IDC_MD_REJECT, W::IDC_TVD_LABEL,
                W::IDC_TVD_MIN, W::IDC_TVD_MIN_SPIN, W::IDC_TVD_MAX, W::IDC_TVD_MAX_SPIN, W::IDC_TVD_SELECT,
                W::IDC_TVD_REJECT, W::IDC_WD_LABEL, W::IDC_WD_MIN, W::IDC_WD_MIN_SPIN, W::IDC_WD_MAX,
                W::IDC_WD_MAX_SPIN, W::IDC_WD_SELECT, W::IDC_WD_REJECT, W::IDC_SPUD_LABEL, W::IDC_SPUD_FROM,
                W::IDC_SPUD_TO, W::IDC_SPUD_SELECT, W::IDC_SPUD_REJECT, W::IDC_COMPL_LABEL, W::IDC_COMPL_FROM,
                W::IDC_COMPL_TO, W::IDC_COMPL_SELECT, W::IDC_COMPL_REJECT, W::IDC_PTVD_LABEL, W::IDC_PTVD_MIN,
                W::IDC_PTVD_MIN_SPIN, W::IDC_PTVD_MAX, W::IDC_PTVD_MAX_SPIN, W::IDC_PTVD_SELECT, W::IDC_PTVD_REJECT,
                W::IDC_PTVD_UNIT, W::IDC_MUD_LABEL, W::IDC_MUD_MIN, W::IDC_MUD_MIN_SPIN, W::IDC_MUD_MAX,
                W::IDC_MUD_MAX_SPIN, W::IDC_MUD_SELECT, W::IDC_MUD_REJECT, W::IDC_MUD_UNIT, W::IDC_PROSPECT_LABEL,
                W::IDC_PROSPECT, W::IDC_PROSPECT_LIST, W::IDC_PROSPECT_SELECT, W::IDC_PROSPECT_REJECT,
                W::IDC_RES_LABEL, W::IDC_RES, W::IDC_RES_LIST, W::IDC_RES_SELECT, W::IDC_RES_REJECT,
                W::IDC_SEARCH_LABEL, W::IDC_SEARCH, W::IDC_SEARCH_SELECT, W::IDC_SEARCH_REJECT, W::IDC_CLASS_LABEL,
                W::IDC_CLASS_ALL, W::IDC_CLASS_WILDCAT, W::IDC_CLASS_FIELD, W::IDC_STATUS_LABEL, W::IDC_STATUS_ALL,
                W::IDC_STATUS_ACTIVE, W::IDC_STATUS_INACTIVE, W::IDC_DATE_FORMAT, W::IDC_COMMENTS,
                W::IDC_WHITE_SPACE, W::IDC_BLANK_HOLES, W::IDC_MORE, W::IDC_PRODUCTION, W::IDC_DATA_TYPES,
                CKvGuiSelectDlg::IDC_TITLE, kvui::IDOK, kvui::IDCANCEL, CKvGuiSelectDlg::IDC_CLEAR};
    }
};

// The scout-only rows.
const int kScoutOnly[] = {W::IDC_PTVD_MIN, W::IDC_MUD_MAX, W::IDC_PROSPECT, W::IDC_SEARCH, W::IDC_CLASS_ALL,
                          W::IDC_STATUS_ACTIVE, W::IDC_COMMENTS, W::IDC_BLANK_HOLES};

TEST_F(WellSelect, TemplateInBothFamilies)
{
    ExpectTemplate(settings, OpenWells(), Ids());
    ExpectTemplate(settings, OpenWells(W::SCOUT_FAMILY), Ids());
    struct Case
    {
        E_DATASET_INDEX family;
        const char* title;
        const char* heading;
        bool scout;
    };
    for (const Case& c : {Case{DSI_WELL_HDR, "Detail Selection - Wells", "Well Selects", false},
                          Case{W::SCOUT_FAMILY, "Detail Selection - Scout", "Scout Selects", true}}) {
        SCOPED_TRACE(c.title);
        QWidget host;
        W dlg(&settings, PREFIX, c.family, &host, false);
        host.show();
        dlg.show();
        dlg.OnActivateDlg();
        EXPECT_EQ(dlg.GetWinTitle(), c.title);
        EXPECT_EQ(dlg.windowTitle(), "Well Selection Dialog");
        EXPECT_EQ(dlg.GetDlgItemText(CKvGuiSelectDlg::IDC_TITLE), c.heading);
        EXPECT_EQ(dlg.V_GetDialogIDD(), 173);
        EXPECT_EQ(dlg.GetMainColumnName(), "WELL_ID");
        for (int id : kScoutOnly) {
            EXPECT_EQ(dlg.GetDlgItem(id)->isVisible(), c.scout) << id;
            EXPECT_EQ(dlg.GetDlgItem(id)->isEnabled(), c.scout && id != W::IDC_COMMENTS && id != W::IDC_BLANK_HOLES)
                << id;
        }
        EXPECT_FALSE(dlg.GetDlgItem(W::IDC_WHITE_SPACE)->isVisible());
        // the scout criteria exist in both families
        EXPECT_EQ(dlg.GetSuperCtrls().size(), 13u);
        EXPECT_EQ(dlg.V_CreateAndGetChildDlg(W::IDC_API_LIST, &settings), nullptr);
    }
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(WellSelect, MainTableOverThePostsDataSets)
{
    CreateDataset("OTHER", {"wells", "scout", "production"});
    CKvDbDatasetSet::Clear();
    Sql({"insert into GULF_MEXICO_WELL_HDR (refnum, well_id) values (1, '177074001000')",
         "insert into OTHER_WELL_HDR (refnum, well_id) values (1, '427054001000')",
         "insert into OTHER_WELL_HDR (refnum, well_id) values (2, '177074001000')"});
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2"});
    settings.SetString("Post#1\\USET#2\\DATASET", "OTHER");
    const std::string both = "TAMBRIN.GULF_MEXICO_WELL_HDR;TAMBRIN.OTHER_WELL_HDR";
    {
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        EXPECT_EQ(dlg.GetMainTableName(), both);
        const auto& c = dlg.GetSuperCtrls();
        EXPECT_EQ(c[1]->GetTableName(), both);
        // the operator, water depth, prospect and reservoir rows on the dialog's own data set
        EXPECT_EQ(c[6]->GetTableName(), "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE");
        EXPECT_EQ(c[11]->GetTableName(), "TAMBRIN.GULF_MEXICO_weh_maint");
        auto* op = dynamic_cast<CKvGuiSelectOperatorCodeCtrl*>(c[2]);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->GetOperatorDataset(), "TAMBRIN.GULF_MEXICO");
        rowstest::DropDown(dlg, W::IDC_API);
        EXPECT_EQ(rowstest::Entries(dlg, W::IDC_API), (std::vector<std::string>{"177074001000", "427054001000"}));

        // a later data set: the prospect on its scout table, the operator as it was, every other row on the main table
        dlg.V_SetDataset("OTHER");
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.OTHER_WELL_HDR;TAMBRIN.OTHER_WELL_HDR");
        EXPECT_EQ(c[11]->GetTableName(), "TAMBRIN.OTHER_WEH_MAINT");
        EXPECT_EQ(op->GetOperatorDataset(), "TAMBRIN.GULF_MEXICO");
        for (std::size_t i : {1u, 3u, 6u, 12u})
            EXPECT_EQ(c[i]->GetTableName(), dlg.GetMainTableName()) << i;
        dlgtest::Click(dlg, kvui::IDCANCEL);
    }
    settings.SetString("Post#1\\USET#2\\DATASET", "OTHER");
    {
        // the user set's own data set as the dialog edits it, not as stored
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        dlg.V_SetDataset("OTHER");
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.OTHER_WELL_HDR;TAMBRIN.OTHER_WELL_HDR");
        EXPECT_EQ(Text("DATASET"), "GULF_MEXICO");
    }
    {
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.SetPCFlag(true);
        dlg.show();
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_WELL_HDR");
    }
    // a user set without data set: the global table
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
    W dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_WELL_HDR");
    // an unusable data set name counts as none
    settings.SetString("Post#1\\USET#3\\DATASET", "X; drop table y");
    W bad(&settings, PREFIX, nullptr, true);
    bad.show();
    EXPECT_EQ(bad.GetMainTableName(), "TAMBRIN.GULF_MEXICO_WELL_HDR");
}

TEST_F(WellSelect, ScoutControlsFromTheSettings)
{
    struct Case
    {
        const char* name;
        const char* dataset;
        bool standAlone;
        std::function<void(WellSelect&)> store;
        int wellClass, status; // the radio checked; 0: none
    };
    auto set = [](const char* key, int value) {
        return [=](WellSelect& t) { t.settings.SetInteger(P + key, value); };
    };
    const Case cases[] = {
        {"nothing stored, SCOUT", "SCOUT", true, [](WellSelect&) {}, W::IDC_CLASS_ALL, W::IDC_STATUS_ALL},
        {"nothing stored, SCOUTCHECK", "SCOUTCHECK", true, [](WellSelect&) {}, W::IDC_CLASS_ALL,
         W::IDC_STATUS_ACTIVE},
        {"wildcat", "SCOUT", true, set("WELL_CLASS", 2), W::IDC_CLASS_WILDCAT, W::IDC_STATUS_ALL},
        {"class 5 is all", "SCOUT", true, set("WELL_CLASS", 5), W::IDC_CLASS_ALL, W::IDC_STATUS_ALL},
        {"inactive", "SCOUT", true, set("RPT_STATUS", 3), W::IDC_CLASS_ALL, W::IDC_STATUS_INACTIVE},
        {"status 5 leaves the radios", "SCOUT", true, set("RPT_STATUS", 5), W::IDC_CLASS_ALL, 0},
        {"embedded shows the default", "SCOUTCHECK", false, set("RPT_STATUS", 1), W::IDC_CLASS_ALL,
         W::IDC_STATUS_ACTIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.DeleteAll();
        UseDataset(c.dataset);
        c.store(*this);
        QWidget host;
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, c.standAlone ? nullptr : &host, c.standAlone);
        host.show();
        dlg.show();
        for (int id : {W::IDC_CLASS_ALL, W::IDC_CLASS_WILDCAT, W::IDC_CLASS_FIELD})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), id == c.wellClass) << id;
        for (int id : {W::IDC_STATUS_ALL, W::IDC_STATUS_ACTIVE, W::IDC_STATUS_INACTIVE})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), id == c.status) << id;
        EXPECT_FALSE(dlg.GetDlgItem(W::IDC_SEARCH_SELECT)->isEnabled());
    }
    // a stored search string with Reject
    settings.DeleteAll();
    UseDataset("SCOUT");
    settings.SetString(P + "SEARCH_STRING", "SHOWS GAS");
    settings.SetBoolean(P + "SEARCH_STRING\\ON_OFF", true);
    settings.SetBoolean(P + "SEARCH_STRING\\SELECT", false);
    W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(W::IDC_SEARCH), "SHOWS GAS");
    EXPECT_TRUE(dlg.IsDlgButtonChecked(W::IDC_SEARCH_REJECT));
    EXPECT_TRUE(dlg.V_IsAnyQualifierFilled());
    dlgtest::Click(dlg, kvui::IDCANCEL);
}

TEST_F(WellSelect, SearchStringKeystrokesReachTheCallerOnlyWithOk)
{
    UseDataset("SCOUT");
    const std::string before = UserSet();
    {
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
        dlg.show();
        EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
        dlg.Item<QLineEdit>(W::IDC_SEARCH)->setFocus();
        dlgtest::Type(dlg.GetDlgItem(W::IDC_SEARCH), "GAS");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(W::IDC_SEARCH_SELECT));
        EXPECT_TRUE(dlg.GetDlgItem(W::IDC_SEARCH_REJECT)->isEnabled());
        // each keystroke saved the dialog, into the copy it edits
        EXPECT_EQ(UserSet(), before);
        dlgtest::Click(dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    {
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
        dlg.show();
        dlgtest::Type(dlg.GetDlgItem(W::IDC_SEARCH), "GAS");
        rowstest::Press(dlg, W::IDC_SEARCH_REJECT);
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_EQ(Text("SEARCH_STRING"), "GAS");
    bool on = false, select = true;
    EXPECT_TRUE(settings.GetBoolean(P + "SEARCH_STRING\\ON_OFF", on) && on);
    EXPECT_TRUE(settings.GetBoolean(P + "SEARCH_STRING\\SELECT", select));
    EXPECT_FALSE(select);
    {
        // emptied: off, and SELECT as it was
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
        dlg.show();
        dlg.SetDlgItemText(W::IDC_SEARCH, "");
        EXPECT_FALSE(dlg.GetDlgItem(W::IDC_SEARCH_SELECT)->isEnabled());
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_TRUE(settings.GetBoolean(P + "SEARCH_STRING\\ON_OFF", on));
    EXPECT_FALSE(on);
    EXPECT_TRUE(settings.GetBoolean(P + "SEARCH_STRING\\SELECT", select));
    EXPECT_FALSE(select);

    // embedded, a keystroke writes through, as the host expects
    QWidget host;
    W embedded(&settings, PREFIX, W::SCOUT_FAMILY, &host, false);
    host.show();
    embedded.show();
    embedded.OnActivateDlg();
    dlgtest::Type(embedded.GetDlgItem(W::IDC_SEARCH), "O");
    EXPECT_EQ(Text("SEARCH_STRING"), "O");
}

TEST_F(WellSelect, AScoutFamilyDialogOnAnotherDataSetWritesNoScoutKeys)
{
    UseDataset("GULF_MEXICO");
    {
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
        dlg.show();
        EXPECT_TRUE(dlg.GetDlgItem(W::IDC_SEARCH)->isVisible());
        dlg.SetDlgItemText(W::IDC_SEARCH, "GAS");
        rowstest::Press(dlg, W::IDC_CLASS_FIELD);
        dlgtest::Click(dlg, CKvGuiSelectDlg::IDC_CLEAR);
        // Clear leaves them as they are
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_SEARCH), "GAS");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(W::IDC_CLASS_FIELD));
        dlgtest::Click(dlg, kvui::IDOK);
    }
    for (const char* key : {"SEARCH_STRING", "RPT_STATUS", "WELL_CLASS", "SEARCH_STRING\\ON_OFF"}) {
        std::string s;
        EXPECT_FALSE(settings.GetString(P + key, s)) << key;
        int i = 0;
        EXPECT_FALSE(settings.GetInteger(P + key, i)) << key;
    }
}

TEST_F(WellSelect, ReportFormatsEnableTheReportBoxes)
{
    struct Case
    {
        const char* format; // null: none stored
        bool comments, whiteSpace;
    };
    for (const Case& c : {Case{nullptr, false, false}, Case{"Drilling Report", true, true},
                          Case{"Scout Ticket", true, false}, Case{"Well Listing", false, false}}) {
        SCOPED_TRACE(c.format ? c.format : "none");
        settings.Delete("Post#1\\RPT_FORMAT");
        if (c.format)
            settings.SetString("Post#1\\RPT_FORMAT", c.format);
        W dlg(&settings, PREFIX, W::SCOUT_FAMILY, nullptr, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItem(W::IDC_COMMENTS)->isEnabled(), c.comments);
        EXPECT_EQ(dlg.GetDlgItem(W::IDC_BLANK_HOLES)->isEnabled(), c.comments);
        EXPECT_EQ(dlg.GetDlgItem(W::IDC_WHITE_SPACE)->isEnabled(), c.whiteSpace);
        dlg.UpdateSelDlg("Scout Ticket");
        EXPECT_TRUE(dlg.GetDlgItem(W::IDC_COMMENTS)->isEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(W::IDC_WHITE_SPACE)->isEnabled());
    }
    // the check boxes are not stored
    EXPECT_EQ(UserSet().find("18136"), std::string::npos);
}

TEST_F(WellSelect, EachDialogRemembersItsOwnDataSet)
{
    // A on SCOUTCHECK, then B on SCOUT; the host moves A to SCOUT: A shows
    // SCOUT's default status, although another dialog last saw SCOUT
    settings.SetString("Post#1\\USET#2\\DATASET", "SCOUT");
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2"});
    settings.SetString(P + "DATASET", "SCOUTCHECK");
    QWidget host;
    W a(&settings, PREFIX, W::SCOUT_FAMILY, &host, false);
    a.SetPCFlag(true);
    W b(&settings, "Post#1\\USET#2", W::SCOUT_FAMILY, &host, false);
    b.SetPCFlag(true);
    host.show();
    a.show();
    b.show();
    EXPECT_TRUE(a.IsDlgButtonChecked(W::IDC_STATUS_ACTIVE));
    EXPECT_TRUE(b.IsDlgButtonChecked(W::IDC_STATUS_ALL));
    a.V_SetDataset("SCOUT");
    a.UpdateSelDlg("");
    EXPECT_TRUE(a.IsDlgButtonChecked(W::IDC_STATUS_ALL));
    EXPECT_FALSE(a.IsDlgButtonChecked(W::IDC_STATUS_ACTIVE));
    // the same data set again: no refresh
    a.CheckDlgButton(W::IDC_STATUS_INACTIVE, true);
    a.UpdateSelDlg("");
    EXPECT_TRUE(a.IsDlgButtonChecked(W::IDC_STATUS_INACTIVE));
}

// Chooses dd/MM/yyyy, opens "More Selects >>", sets a revision date and OK:
// the date takes the layout the dialog shows.
void RevisionDateInMoreSelects(W& dlg)
{
    Apply(dlg, {ChooseEntry(W::IDC_DATE_FORMAT, "dd/MM/yyyy")});
    dlgtest::OnNextModal(
        [](kvui::KvDialog& child) {
            Apply(child, {PickDate(CKvGuiWellMoreSelectsDlg::IDC_REV_FROM, QDate(2002, 7, 4))});
            dlgtest::Click(child, kvui::IDOK);
        },
        &dlg);
    rowstest::Press(dlg, W::IDC_MORE);
}

TEST_F(WellSelect, ChildButtonsShowAndMergeTheirCriteria)
{
    settings.SetString(P + "CHECK_DIR\\COLUMN_NAME", "CHECK_DIR");
    settings.SetBoolean(P + "CHECK_DIR\\ON_OFF", true);
    settings.SetBoolean(P + "CHECK_DIR\\SELECT", true);
    settings.SetVecString(P + "USED_FIELDS", {"CHECK_DIR"});
    const std::string before = UserSet();
    {
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_DATA_TYPES), "Select by Data Types>>*");
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_MORE), "More Selects >>");
        EXPECT_TRUE(dlg.V_IsAnyQualifierFilled());
        RevisionDateInMoreSelects(dlg);
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_MORE), "More Selects >>*");
        // the child's OK reaches the caller with the dialog's OK only
        dlgtest::Click(dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    {
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        RevisionDateInMoreSelects(dlg);
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_EQ(Text("REVISION_DATE\\MINIMUM"), "4/7/2002");
    EXPECT_EQ(Text("REVISION_DATE\\DATE_FORMAT"), "dd/MM/yyyy");
    {
        // Clear takes the children's criteria away and their stars
        W dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_MORE), "More Selects >>*");
        dlgtest::Click(dlg, CKvGuiSelectDlg::IDC_CLEAR);
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_MORE), "More Selects >>");
        EXPECT_EQ(dlg.GetDlgItemText(W::IDC_DATA_TYPES), "Select by Data Types>>");
        EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
        dlgtest::Click(dlg, kvui::IDOK);
    }
    std::vector<std::string> used;
    settings.GetVecString(P + "USED_FIELDS", used);
    EXPECT_TRUE(used.empty()) << UserSet();
    // the production child's Clear writes its term and factor afresh
    EXPECT_EQ(Text("PRODUCTION_TERM"), "");
}

TEST_F(WellSelect, DateFormatReachesBothDateRows)
{
    W dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    Apply(dlg, {ChooseEntry(W::IDC_DATE_FORMAT, "yyyy-MM-dd")});
    EXPECT_EQ(dlg.Item<kvui::KvDatePicker>(W::IDC_SPUD_FROM)->Format(), "yyyy-MM-dd");
    EXPECT_EQ(dlg.Item<kvui::KvDatePicker>(W::IDC_COMPL_TO)->Format(), "yyyy-MM-dd");
}

TEST_F(WellSelect, WellsRoundTrip)
{
    RoundTrip(settings, OpenWells(),
              {ChooseEntry(W::IDC_AREA, " -AREA CODE-"), ChooseEntry(W::IDC_AREA, "42701"),
               ChooseEntry(W::IDC_BLOCK, "12-L"), ClickOn(W::IDC_BOTTOM_ONLY), TypeIn(W::IDC_API, "177074001000"),
               TypeIn(W::IDC_OPERATOR, "GULF ONE INC"), ClickOn(W::IDC_OPERATOR_REJECT), TypeIn(W::IDC_TYPE, "D"),
               EditText(W::IDC_MD_MIN, "1000"), EditText(W::IDC_MD_MAX, "12000"), EditText(W::IDC_TVD_MAX, "9000"),
               EditText(W::IDC_WD_MIN, "100"), ClickOn(W::IDC_WD_REJECT),
               PickDate(W::IDC_SPUD_FROM, QDate(1999, 1, 1)), PickDate(W::IDC_SPUD_TO, QDate(2001, 12, 31)),
               PickDate(W::IDC_COMPL_FROM, QDate(2000, 6, 1)), TypeIn(W::IDC_RES, "RES A")});
    ExpectCriteria(settings, {{"AREA_BLOCK_EXT", "N/A", 9},
                              {"WELL_ID", "WELL_ID", 1},
                              {"OP_NAM", "OPERATOR_CODE", 11},
                              {"WELL_TYPE", "WELL_TYPE", 1},
                              {"MEASURED_DEPTH", "MDEPTH", 5},
                              {"TOTAL_VERT_DEPTH", "TVD", 5},
                              {"WATER_DEPTH", "WATER_DEPTH", 5},
                              {"SPUD_DATE", "SPUD_DATE", 4},
                              {"DIZI_DATE", "DIZI_DATE", 4},
                              {"MER_RES_NAME", "MER_RES_NAME", 1}});
    std::vector<std::string> codes;
    EXPECT_TRUE(settings.GetVecString(P + "OP_NAM", codes));
    EXPECT_EQ(codes, std::vector<std::string>{"1"});
    bool bottom = false;
    EXPECT_TRUE(settings.GetBoolean(P + "AREA_BLOCK_EXT\\ABE_WE_BOTT_ONLY", bottom) && bottom);
    EXPECT_EQ(Text("SPUD_DATE\\MAXIMUM"), "12/31/2001");
}

TEST_F(WellSelect, ScoutRoundTrip)
{
    UseDataset("SCOUT");
    const std::string saved = RoundTrip(settings, OpenWells(W::SCOUT_FAMILY),
              {EditText(W::IDC_PTVD_MIN, "8000"), EditText(W::IDC_MUD_MAX, "160"), ClickOn(W::IDC_MUD_REJECT),
               TypeIn(W::IDC_PROSPECT, "BIG BEND"), EditText(W::IDC_SEARCH, "SHOWS"), ClickOn(W::IDC_SEARCH_REJECT),
               ClickOn(W::IDC_CLASS_WILDCAT), ClickOn(W::IDC_STATUS_INACTIVE)});
    // SCOUT has no area table: its failed area list left no mode entry that OK took for an area
    ExpectCriteria(settings,
                   {{"PROP_TVD", "PROP_TVD", 5}, {"MUD_WEIGHT", "MUD_WT/10", 5}, {"WELL_PROSPECT", "PROSPECT_NAME", 1}});
    EXPECT_EQ(Text("SEARCH_STRING"), "SHOWS") << saved;
    int wellClass = 0, status = 0;
    EXPECT_TRUE(settings.GetInteger(P + "WELL_CLASS", wellClass));
    EXPECT_EQ(wellClass, 2);
    EXPECT_TRUE(settings.GetInteger(P + "RPT_STATUS", status));
    EXPECT_EQ(status, 3);
    bool select = true;
    EXPECT_TRUE(settings.GetBoolean(P + "SEARCH_STRING\\SELECT", select));
    EXPECT_FALSE(select);
}

} // namespace
