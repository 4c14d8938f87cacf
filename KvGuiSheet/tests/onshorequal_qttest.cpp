// The qualifier pages of the land-culture, survey-abstract and township
// layers in their sheets, on a test database with the land tables of three
// datasets: "Line Options" and the set it edits, New writing the chosen
// dataset before the layer's selection dialog shows, and the township
// page's boundary rules, GIS and not.
#include "KvGuiOnshoreSheets.h"

#include "KvColorButton.h"
#include "KvGuiCultureSelectsDlgs.h"
#include "KvGuiLineOptDlgs.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "culturedb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <memory>

using namespace kvui;

namespace {

using LinePage = CKvGuiLineOptionsQualPg;
using Twn = CKvGuiTwnSecQualPg;

class OnshoreQual : public sheettest::CultureDb
{
protected:
    // Post#1 in Select mode with the sets USET#1 and USET#3.
    static void SelectSets(CKvSettings& store)
    {
        store.SetBoolean("Post#1\\ALL_QUALIFIERS", false);
        store.SetBoolean("Post#1\\SELECT_QUALIFIER", true);
        store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#3"});
        store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#0"});
        store.SetString("Post#1\\USET#1\\QUAL_NAME", "Qualifier_Set_#1");
        store.SetString("Post#1\\USET#3\\QUAL_NAME", "Qualifier_Set_#3");
    }
    static void Choose(KvDialog* page, int listId, int row)
    {
        auto* list = page->Item<QListWidget>(listId);
        list->setCurrentRow(row);
        emit list->itemSelectionChanged();
    }
    static void Click(KvDialog* page, int id) { page->Item<QAbstractButton>(id)->click(); }
    static bool Enabled(KvDialog* page, int id) { return page->GetDlgItem(id)->isEnabled(); }
    static int Int(CKvSettings& store, const std::string& key)
    {
        int value = -1;
        store.GetInteger(key, value);
        return value;
    }
    static bool Bool(CKvSettings& store, const std::string& key)
    {
        bool value = false;
        store.GetBoolean(key, value);
        return value;
    }
};

} // namespace

TEST_F(OnshoreQual, LineOptionsEditTheCurrentSetAndWaitForOneUnderSelect)
{
    // the land culture's dialog and the survey abstract's, each sets a colour
    const auto landOK = [] {
        sheettest::OnNext<CKvGuiLandCultureLineOptDlg>([](CKvGuiLandCultureLineOptDlg& d) {
            d.Item<CColorButton>(24183)->SetChange(5); // the political colour
            d.SendCommand(IDOK);
        });
    };
    {
        CKvSettings store;
        auto sheet = Open<CKvGuiLandCultureSheet>(store);
        LinePage* page = sheet->GetQualifierPage();
        EXPECT_TRUE(page->IsDlgButtonChecked(LinePage::IDC_ALL));
        EXPECT_TRUE(Enabled(page, LinePage::IDC_LINE_OPTIONS));
        landOK();
        page->SendCommand(LinePage::IDC_LINE_OPTIONS);
        EXPECT_EQ(Int(store, "Post#1\\USET#0\\LC_POLITICAL_LINE_COLOR"), 5);
    }
    {
        CKvSettings store;
        SelectSets(store);
        auto sheet = Open<CKvGuiLandCultureSheet>(store);
        LinePage* page = sheet->GetQualifierPage();
        Choose(page, LinePage::IDC_LIST, -1);
        EXPECT_FALSE(Enabled(page, LinePage::IDC_LINE_OPTIONS)) << "no set selected";
        Choose(page, LinePage::IDC_LIST, 1);
        EXPECT_TRUE(Enabled(page, LinePage::IDC_LINE_OPTIONS));
        landOK();
        page->SendCommand(LinePage::IDC_LINE_OPTIONS);
        EXPECT_EQ(Int(store, "Post#1\\USET#3\\LC_POLITICAL_LINE_COLOR"), 5);
        EXPECT_EQ(Int(store, "Post#1\\USET#1\\LC_POLITICAL_LINE_COLOR"), -1);
    }
    {
        CKvSettings store;
        auto sheet = Open<CKvGuiSrvAbsSheet>(store);
        sheettest::OnNext<CKvGuiSrvAbsLineOptDlg>([](CKvGuiSrvAbsLineOptDlg& d) {
            d.Item<QAbstractButton>(CKvGuiSrvAbsLineOptDlg::IDC_PLOT_LEAGUE)->click();
            d.SendCommand(IDOK);
        });
        sheet->GetQualifierPage()->SendCommand(LinePage::IDC_LINE_OPTIONS);
        bool league = true;
        EXPECT_TRUE(store.GetBoolean("Post#1\\USET#0\\LEAGUE_POST_LINE", league) && !league);
    }
}

TEST_F(OnshoreQual, NewTiesTheChosenDatasetToTheSetBeforeItsDialogShows)
{
    const struct
    {
        E_Layer layer;
        int datasetId, newId, listId;
    } cases[] = {
        {L_LAND_CULTURE, LinePage::IDC_DATASET, LinePage::IDC_NEW, LinePage::IDC_LIST},
        {L_SURVEY_ABSTRACT, LinePage::IDC_DATASET, LinePage::IDC_NEW, LinePage::IDC_LIST},
        {L_TOWNSHIP_SECTION, Twn::IDC_DATASET, Twn::IDC_NEW, Twn::IDC_LIST},
    };
    for (const auto& c : cases) {
        CKvSettings store;
        SelectSets(store);
        std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(c.layer, nullptr));
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        auto* page = dynamic_cast<CKvGuiOnshoreQualPg*>(sheet->GetPage(0));
        ASSERT_NE(page, nullptr);
        auto* combo = page->Item<QComboBox>(c.datasetId);
        ASSERT_EQ(combo->count(), 3) << c.layer;
        combo->setCurrentIndex(combo->findText("TEXAS"));

        std::string seen = "(missing)";
        const std::string key = "Post#1\\USET#4\\DATASET";
        const auto answer = [&store, &seen, key](CKvGuiSelectDlg& d, bool ok) {
            store.GetString(key, seen);
            d.SendCommand(ok ? IDOK : IDCANCEL);
        };
        switch (c.layer) {
        case L_LAND_CULTURE:
            sheettest::OnNext<CKvGuiLandCultureSelectsDlg>([&](CKvGuiLandCultureSelectsDlg& d) { answer(d, true); });
            break;
        case L_SURVEY_ABSTRACT:
            sheettest::OnNext<CKvGuiSurveyAbstractSelectsDlg>(
                [&](CKvGuiSurveyAbstractSelectsDlg& d) { answer(d, true); });
            break;
        default:
            sheettest::OnNext<CKvGuiTwnSecSelectsDlg>([&](CKvGuiTwnSecSelectsDlg& d) { answer(d, true); });
            break;
        }
        page->SendCommand(c.newId);
        EXPECT_EQ(seen, "TEXAS") << c.layer;
        std::vector<std::string> sets;
        store.GetVecString("Post#1\\USET_LIST", sets);
        EXPECT_EQ(sets, (std::vector<std::string>{"USET#1", "USET#3", "USET#4"})) << c.layer;
        EXPECT_EQ(page->Item<QListWidget>(c.listId)->count(), 3) << c.layer;

        // the next one is USET#5; cancelled, it leaves nothing
        sheettest::OnNext<CKvGuiSelectDlg>([](CKvGuiSelectDlg& d) { d.SendCommand(IDCANCEL); });
        page->SendCommand(c.newId);
        std::string dataset;
        EXPECT_FALSE(store.GetString("Post#1\\USET#5\\DATASET", dataset)) << c.layer;
    }
}

TEST_F(OnshoreQual, TheTownshipBoundariesFollowTheirBoxesAndTheCurrentSet)
{
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    for (CKvProjectInfo* info : {static_cast<CKvProjectInfo*>(nullptr), &gis}) {
        const bool open = info == nullptr;
        std::unique_ptr<CKvSettings> defaults = sheettest::LayerDefaults(L_TOWNSHIP_SECTION);
        CKvSettings& store = *defaults;
        auto sheet = Open<CKvGuiTwnSecSheet>(store, info);
        Twn* page = sheet->GetQualifierPage();
        // The defaults, All: both drawn, the buttons on but the types of a
        // GIS project
        EXPECT_TRUE(page->IsDlgButtonChecked(Twn::IDC_ALL));
        for (int id : {Twn::IDC_TWN_COLOR, Twn::IDC_TWN_WIDTH, Twn::IDC_SEC_COLOR, Twn::IDC_SEC_WIDTH})
            EXPECT_TRUE(Enabled(page, id)) << id;
        for (int id : {Twn::IDC_TWN_TYPE, Twn::IDC_TWN_TYPE_LABEL, Twn::IDC_SEC_TYPE, Twn::IDC_SEC_TYPE_LABEL})
            EXPECT_EQ(Enabled(page, id), open) << id;
        // a colour picked goes to USET#0
        page->Item<CColorButton>(Twn::IDC_TWN_COLOR)->SetChange(4);
        page->SendCommand(Twn::IDC_TWN_COLOR);
        EXPECT_EQ(Int(store, "Post#1\\USET#0\\TWN_LINE_COLOR"), 4);
        // the township off takes its three buttons; both off, all six, stored
        Click(page, Twn::IDC_PLOT_TOWNSHIP);
        for (int id : {Twn::IDC_TWN_COLOR, Twn::IDC_TWN_WIDTH, Twn::IDC_TWN_TYPE})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(Enabled(page, Twn::IDC_SEC_COLOR));
        Click(page, Twn::IDC_PLOT_SECTION);
        for (int id : {Twn::IDC_TWN_COLOR, Twn::IDC_TWN_WIDTH, Twn::IDC_TWN_TYPE, Twn::IDC_SEC_COLOR,
                       Twn::IDC_SEC_WIDTH, Twn::IDC_SEC_TYPE})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_FALSE(Bool(store, "Post#1\\USET#0\\TWN_POST_LINE"));
        bool stored = true;
        EXPECT_TRUE(store.GetBoolean("Post#1\\USET#0\\SEC_POST_LINE", stored) && !stored);

        // Select without a set: boxes and buttons disabled
        Click(page, Twn::IDC_SELECT);
        for (int id : {Twn::IDC_PLOT_TOWNSHIP, Twn::IDC_PLOT_SECTION, Twn::IDC_TWN_COLOR, Twn::IDC_SEC_WIDTH})
            EXPECT_FALSE(Enabled(page, id)) << id;
    }
}

TEST_F(OnshoreQual, ASelectedSetShowsItsBoundariesAndKeepsThem)
{
    CKvSettings store;
    SelectSets(store);
    store.SetBoolean("Post#1\\USET#3\\TWN_POST_LINE", true);
    store.SetInteger("Post#1\\USET#3\\TWN_LINE_WIDTH", 3);
    store.SetBoolean("Post#1\\USET#3\\SEC_POST_LINE", false);
    auto sheet = Open<CKvGuiTwnSecSheet>(store);
    Twn* page = sheet->GetQualifierPage();
    Choose(page, Twn::IDC_LIST, 1);
    EXPECT_TRUE(page->IsDlgButtonChecked(Twn::IDC_PLOT_TOWNSHIP));
    EXPECT_FALSE(page->IsDlgButtonChecked(Twn::IDC_PLOT_SECTION));
    EXPECT_EQ(page->Item<CColorButton>(Twn::IDC_TWN_WIDTH)->GetCWTValue(), 3);
    EXPECT_TRUE(Enabled(page, Twn::IDC_TWN_WIDTH));
    EXPECT_FALSE(Enabled(page, Twn::IDC_SEC_WIDTH));
    sheet->SaveData();
    EXPECT_EQ(Int(store, "Post#1\\USET#3\\TWN_LINE_WIDTH"), 3);
    EXPECT_FALSE(Bool(store, "Post#1\\USET#3\\SEC_POST_LINE"));
}
