// The "Text Locations" pages of the land-culture, survey-abstract and
// township sheets on their layers' defaults: the texts each offers, the
// page-wide switches, "Database Position" written under every chosen
// land-culture text, the position-mode and selection rules, the focus-loss
// store, number fields without a value, and a GIS project's restriction.
#include "KvGuiOnshoreSheets.h"

#include "KvColorButton.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "duallist_support.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <algorithm>
#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using OnshoreTextPg = CKvGuiOnshoreTextLocPg;
using V = std::vector<std::string>;

const std::string kOnshorePost = "Post#1\\";

class OnshoreTextLoc : public ::testing::Test
{
protected:
    // The layer's sheet on its defaults (or on `own`), the text page shown.
    void Make(E_Layer layer, bool gis = false, std::unique_ptr<CKvSettings> own = nullptr)
    {
        TestApplication();
        info.SetISGIS(gis);
        sheet.reset();
        store = own ? std::move(own) : LayerDefaults(layer);
        switch (layer) {
        case L_LAND_CULTURE:
            sheet = std::make_unique<CKvGuiLandCultureSheet>(&info);
            break;
        case L_SURVEY_ABSTRACT:
            sheet = std::make_unique<CKvGuiSrvAbsSheet>(&info);
            break;
        default:
            sheet = std::make_unique<CKvGuiTwnSecSheet>(&info);
            break;
        }
        page = static_cast<OnshoreTextPg*>(sheet->GetPage(1));
        sheet->SetSettings(store.get());
        sheet->SetPost("Post#1");
        sheet->RefreshData();
    }
    QListWidget* List(int id) { return page->Item<QListWidget>(id); }
    void Select(const V& texts) { SelectTexts(List(OnshoreTextPg::IDC_CHOSEN), texts); }
    void Add(const V& texts)
    {
        for (const std::string& t : texts) {
            SelectTexts(List(OnshoreTextPg::IDC_AVAILABLE), {t});
            page->SendCommand(OnshoreTextPg::IDC_ADD);
        }
    }
    void Leave(int id) { LeaveEdit(page->GetDlgItem(id)); }
    bool Enabled(int id) { return page->GetDlgItem(id)->isEnabled(); }
    bool Shown(int id) { return !page->GetDlgItem(id)->isHidden(); }
    double Number(const std::string& moniker, const char* key)
    {
        double value = -1;
        store->GetDouble(kOnshorePost + moniker + "\\" + key, value);
        return value;
    }
    // "(missing)" when the key is not stored.
    std::string Flag(const std::string& key)
    {
        bool value = false;
        return store->GetBoolean(kOnshorePost + key, value) ? (value ? "true" : "false") : "(missing)";
    }

    CKvProjectInfo info;
    std::unique_ptr<CKvSettings> store;
    std::unique_ptr<CKvGuiPropertySheet> sheet;
    OnshoreTextPg* page = nullptr;
};

} // namespace

TEST_F(OnshoreTextLoc, EachLayerOffersItsTextsAndShowsItsOwnControls)
{
    const struct
    {
        E_Layer layer;
        V chosen;
        int available;
        bool frequency;
    } cases[] = {
        {L_LAND_CULTURE, {"Political Text", "Railroad Text"}, 4, true},
        {L_SURVEY_ABSTRACT, {"Survey Name", "Survey Abstract Number"}, 10, false},
        {L_TOWNSHIP_SECTION, {"Township Area Name", "Section Area Name"}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        Make(c.layer);
        EXPECT_EQ(duallisttest::Texts(List(OnshoreTextPg::IDC_CHOSEN)), c.chosen);
        EXPECT_EQ(List(OnshoreTextPg::IDC_AVAILABLE)->count(), c.available);
        for (int id : {OnshoreTextPg::IDC_FREQUENCY_LABEL, OnshoreTextPg::IDC_FREQUENCY, OnshoreTextPg::IDC_FREQUENCY_SPIN})
            EXPECT_EQ(Shown(id), c.frequency) << id;
        for (int id : {OnshoreTextPg::IDC_DIRECTION_LABEL, OnshoreTextPg::IDC_OFFSET_DIRECTION})
            EXPECT_EQ(Shown(id), !c.frequency) << id;

        // a new text starts from the page's defaults; the hidden direction
        // is still written, the frequency only where it is bound
        if (c.available > 0) {
            const std::string text = List(OnshoreTextPg::IDC_AVAILABLE)->item(0)->text().toStdString();
            Add({text});
            sheet->SaveData();
            V chosen;
            store->GetVecString(kOnshorePost + "CHOSEN_LIST_ITEMS", chosen);
            ASSERT_EQ(chosen.size(), c.chosen.size() + 1);
            const std::string& moniker = chosen.back();
            EXPECT_DOUBLE_EQ(Number(moniker, "TEXT_HEIGHT"), 0.025);
            EXPECT_DOUBLE_EQ(Number(moniker, "TEXT_HORIZONTAL_OFFSET"), 0.01);
            EXPECT_DOUBLE_EQ(Number(moniker, "TEXT_FREQUENCY"), c.frequency ? 1.0 : -1.0);
            std::string direction;
            EXPECT_TRUE(store->GetString(kOnshorePost + moniker + "\\VERTICAL_OFFSET_DIRECTION", direction));
            EXPECT_EQ(direction, "Up");
        }
    }
}

TEST_F(OnshoreTextLoc, ThePageWideSwitchesDefaultOnAndDatabasePositionReachesEveryLandCultureText)
{
    // nothing stored: all three switches on, and a save writes them so
    Make(L_TOWNSHIP_SECTION, false, std::make_unique<CKvSettings>());
    EXPECT_TRUE(page->IsDlgButtonChecked(OnshoreTextPg::IDC_CENTER_TEXT));
    EXPECT_FALSE(page->IsDlgButtonChecked(OnshoreTextPg::IDC_DATABASE_POSITION));
    EXPECT_TRUE(page->IsDlgButtonChecked(OnshoreTextPg::IDC_SCALE_TEXT));
    EXPECT_TRUE(page->IsDlgButtonChecked(OnshoreTextPg::IDC_APPLY_CUSTOM_OFFSET));
    sheet->SaveData();
    for (const char* key : {"CENTER_TEXT", "SCALE_TEXT", "APPLY_CUSTOM_OFFSET"})
        EXPECT_EQ(Flag(key), "true") << key;

    // the land-culture labels read the mode of each text
    Make(L_LAND_CULTURE);
    Add({"Misc Text"});
    page->CheckDlgButton(OnshoreTextPg::IDC_CENTER_TEXT, false);
    page->CheckDlgButton(OnshoreTextPg::IDC_DATABASE_POSITION, true);
    page->SendCommand(OnshoreTextPg::IDC_DATABASE_POSITION);
    sheet->SaveData();
    EXPECT_EQ(Flag("CENTER_TEXT"), "false");
    for (const char* text : {"LC_POLITICAL_SURVEY_NAME", "LC_RAILROAD_SURVEY_NAME", "LC_MISC_SURVEY_NAME"})
        EXPECT_EQ(Flag(std::string(text) + "\\CENTER_TEXT"), "false") << text;
    EXPECT_EQ(Flag("LC_WATER_SURVEY_NAME\\CENTER_TEXT"), "(missing)") << "not chosen";
    sheet->RefreshData();
    EXPECT_TRUE(page->IsDlgButtonChecked(OnshoreTextPg::IDC_DATABASE_POSITION));

    // the other two layers read the mode of the post only
    Make(L_SURVEY_ABSTRACT);
    page->CheckDlgButton(OnshoreTextPg::IDC_CENTER_TEXT, false);
    page->CheckDlgButton(OnshoreTextPg::IDC_DATABASE_POSITION, true);
    sheet->SaveData();
    EXPECT_EQ(Flag("CENTER_TEXT"), "false");
    EXPECT_EQ(Flag("SURVEY_NAME\\CENTER_TEXT"), "(missing)");
}

TEST_F(OnshoreTextLoc, ThePositionModeAndSelectionRules)
{
    const int placing[] = {OnshoreTextPg::IDC_HEIGHT,   OnshoreTextPg::IDC_HEIGHT_SPIN, OnshoreTextPg::IDC_HORIZONTAL_JUSTIFICATION,
                           OnshoreTextPg::IDC_VERTICAL_JUSTIFICATION, OnshoreTextPg::IDC_OFFSET_DIRECTION, OnshoreTextPg::IDC_SCALE_TEXT,
                           OnshoreTextPg::IDC_HEIGHT_LABEL, OnshoreTextPg::IDC_HOR_OFFSET_LABEL};
    const int offsets[] = {OnshoreTextPg::IDC_HOR_OFFSET, OnshoreTextPg::IDC_HOR_OFFSET_SPIN, OnshoreTextPg::IDC_VER_OFFSET,
                           OnshoreTextPg::IDC_VER_OFFSET_SPIN};
    for (E_Layer layer : {L_LAND_CULTURE, L_SURVEY_ABSTRACT, L_TOWNSHIP_SECTION}) {
        SCOPED_TRACE(layer);
        Make(layer);
        Select({List(OnshoreTextPg::IDC_CHOSEN)->item(0)->text().toStdString()});
        for (int id : placing)
            EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_TRUE(Enabled(OnshoreTextPg::IDC_WEIGHT));

        // "Database Position": what places a text goes, the weight stays
        page->CheckDlgButton(OnshoreTextPg::IDC_CENTER_TEXT, false);
        page->CheckDlgButton(OnshoreTextPg::IDC_DATABASE_POSITION, true);
        page->SendCommand(OnshoreTextPg::IDC_DATABASE_POSITION);
        for (int id : placing)
            EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_TRUE(Enabled(OnshoreTextPg::IDC_WEIGHT));
        EXPECT_TRUE(Enabled(OnshoreTextPg::IDC_WEIGHT_LABEL));

        // a command with a text selected: outside GIS the pages with the
        // selection rule give the offsets back, not their labels
        Select({List(OnshoreTextPg::IDC_CHOSEN)->item(0)->text().toStdString()});
        const bool rule = layer != L_SURVEY_ABSTRACT;
        for (int id : offsets)
            EXPECT_EQ(Enabled(id), rule) << id;
        EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_HOR_OFFSET_LABEL));
        EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_HEIGHT));

        // no text selected: nothing of a text is editable
        Select({});
        for (int id : offsets)
            EXPECT_FALSE(Enabled(id)) << id;
        if (rule) {
            EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_FREQUENCY));
        }
    }
}

TEST_F(OnshoreTextLoc, LeavingANumberStoresItForTheSelectedTextsAndAnEmptyFieldWritesNothing)
{
    Make(L_LAND_CULTURE);
    Add({"Misc Text", "Utility Text"});
    Select({"Political Text", "Railroad Text", "Misc Text"});
    page->SetDlgItemText(OnshoreTextPg::IDC_HEIGHT, "0.3");
    Leave(OnshoreTextPg::IDC_HEIGHT);
    for (const char* m : {"LC_POLITICAL_SURVEY_NAME", "LC_RAILROAD_SURVEY_NAME", "LC_MISC_SURVEY_NAME"})
        EXPECT_DOUBLE_EQ(Number(m, "TEXT_HEIGHT"), 0.3) << m;
    EXPECT_DOUBLE_EQ(Number("LC_UTILITY_SURVEY_NAME", "TEXT_HEIGHT"), 0.025);

    // one selected: that one; the frequency too
    Select({"Utility Text"});
    page->SetDlgItemText(OnshoreTextPg::IDC_FREQUENCY, "4");
    Leave(OnshoreTextPg::IDC_FREQUENCY);
    EXPECT_DOUBLE_EQ(Number("LC_UTILITY_SURVEY_NAME", "TEXT_FREQUENCY"), 4.0);
    EXPECT_DOUBLE_EQ(Number("LC_MISC_SURVEY_NAME", "TEXT_FREQUENCY"), 1.0);

    // an emptied field, left or saved, keeps the stored number (not the
    // lower end of its range)
    Select({"Railroad Text"});
    page->SetDlgItemText(OnshoreTextPg::IDC_HOR_OFFSET, "");
    Leave(OnshoreTextPg::IDC_HOR_OFFSET);
    sheet->SaveData();
    EXPECT_DOUBLE_EQ(Number("LC_RAILROAD_SURVEY_NAME", "TEXT_HORIZONTAL_OFFSET"), 0.01);

    // a stored number out of range is not shown and stays as stored
    store->SetDouble(kOnshorePost + "LC_POLITICAL_SURVEY_NAME\\TEXT_HEIGHT", 12.0);
    sheet->RefreshData();
    Select({"Political Text"});
    EXPECT_EQ(page->GetDlgItemText(OnshoreTextPg::IDC_HEIGHT), "");
    Leave(OnshoreTextPg::IDC_HEIGHT);
    sheet->SaveData();
    EXPECT_DOUBLE_EQ(Number("LC_POLITICAL_SURVEY_NAME", "TEXT_HEIGHT"), 12.0);

    // removed and added again: the page's defaults
    Select({"Misc Text"});
    page->SendCommand(OnshoreTextPg::IDC_REMOVE);
    Add({"Misc Text"});
    sheet->SaveData();
    EXPECT_DOUBLE_EQ(Number("LC_MISC_SURVEY_NAME", "TEXT_HEIGHT"), 0.025);
}

TEST_F(OnshoreTextLoc, AGisProjectRestrictsEachPageAndAppliesToEveryText)
{
    const int common[] = {OnshoreTextPg::IDC_DATABASE_POSITION, OnshoreTextPg::IDC_APPLY_CUSTOM_OFFSET, OnshoreTextPg::IDC_HOR_OFFSET,
                          OnshoreTextPg::IDC_HOR_OFFSET_SPIN,   OnshoreTextPg::IDC_VER_OFFSET,          OnshoreTextPg::IDC_VER_OFFSET_SPIN,
                          OnshoreTextPg::IDC_HORIZONTAL_JUSTIFICATION, OnshoreTextPg::IDC_VERTICAL_JUSTIFICATION,
                          OnshoreTextPg::IDC_WEIGHT_LABEL,      OnshoreTextPg::IDC_WEIGHT};
    const struct
    {
        E_Layer layer;
        V extra;
    } cases[] = {
        {L_LAND_CULTURE, {"frequency"}},
        {L_SURVEY_ABSTRACT, {"scale", "direction"}},
        {L_TOWNSHIP_SECTION, {"frequency", "scale"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        Make(c.layer, true);
        const auto has = [&](const char* what) { return std::find(c.extra.begin(), c.extra.end(), what) != c.extra.end(); };
        Select({List(OnshoreTextPg::IDC_CHOSEN)->item(0)->text().toStdString()});
        sheet->RefreshData();
        for (int id : common)
            EXPECT_FALSE(Enabled(id)) << id;
        if (has("frequency")) {
            EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_FREQUENCY));
        }
        if (has("scale")) {
            EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_SCALE_TEXT));
        }
        if (has("direction")) {
            EXPECT_FALSE(Enabled(OnshoreTextPg::IDC_OFFSET_DIRECTION));
        }
        EXPECT_TRUE(Enabled(OnshoreTextPg::IDC_CENTER_TEXT));
        EXPECT_TRUE(Enabled(OnshoreTextPg::IDC_COLOR));

        // a command keeps the restriction
        Select({List(OnshoreTextPg::IDC_CHOSEN)->item(1)->text().toStdString()});
        for (int id : common)
            EXPECT_FALSE(Enabled(id)) << id << " after a command";

        // a colour and a height go to every chosen text
        V chosen;
        store->GetVecString(kOnshorePost + "CHOSEN_LIST_ITEMS", chosen);
        page->Item<CColorButton>(OnshoreTextPg::IDC_COLOR)->SetChange(11);
        page->SendCommand(OnshoreTextPg::IDC_COLOR);
        page->SetDlgItemText(OnshoreTextPg::IDC_HEIGHT, "0.5");
        Leave(OnshoreTextPg::IDC_HEIGHT);
        for (const std::string& m : chosen) {
            int color = -1;
            store->GetInteger(kOnshorePost + m + "\\TEXT_COLOR", color);
            EXPECT_EQ(color, 11) << m;
            EXPECT_DOUBLE_EQ(Number(m, "TEXT_HEIGHT"), 0.5) << m;
        }
    }

    // no project description: no restriction
    sheet.reset();
    auto loose = std::make_unique<CKvGuiTwnSecSheet>(nullptr);
    store = LayerDefaults(L_TOWNSHIP_SECTION);
    loose->SetSettings(store.get());
    loose->SetPost("Post#1");
    loose->RefreshData();
    EXPECT_TRUE(loose->GetTextLocPage()->GetDlgItem(OnshoreTextPg::IDC_DATABASE_POSITION)->isEnabled());
}
