// The facility sheets' pages.  Pipelines: the old "Pipe Size" name, the
// abbreviation and More Options enabling by the caret text, the GIS colour
// for every text, the symbol page's fallbacks and rules.  Pipelines and
// platforms: the older operator keys moved into the operator item and the
// layer's abbreviation keys kept as stored.  Platforms: a height into the
// selected texts, the GIS rules.  Prospects: "Post Text", the colour band,
// heights into the selected texts, the justification and the GIS rules.
// Units: the text page's fallbacks, the height kept unless it is a number
// in range, and the GIS rules a click must not undo.
#include "KvColorButton.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiPipeLineSheet.h"
#include "KvGuiPlatformSheet.h"
#include "KvGuiProspectSheet.h"
#include "KvGuiUnitSheet.h"
#include "KvSettingKeys.h"
#include "NumEdit.h"
#include "duallist_support.h"
#include "kvmodalscript.h"
#include "layerdb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>

using namespace kvui;

namespace {

using Keys = std::set<std::string>;
const std::string kPost = "Post#1\\";

class FacilitySheets : public sheettest::LayerSheetDb
{
protected:
    bool BoolOr(const std::string& key, bool fallback)
    {
        store->GetBoolean(key, fallback);
        return fallback;
    }
    bool Has(const std::string& key)
    {
        bool changed = false;
        return store->GetChanged(key, changed);
    }
    // Chooses the texts (display names) on a text-location page.
    static void AddTexts(KvDialog* page, int available, int add, const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts) {
            sheettest::SelectTexts(page->Item<QListWidget>(available), {text});
            page->SendCommand(add);
        }
    }
};

} // namespace

TEST_F(FacilitySheets, AnOldPipeSizeNameIsRenamedOnceAndTheOptionButtonsFollowTheCaret)
{
    Open(L_PIPELINES, false, true);
    using T = CKvGuiPipeTextLocPg;
    store->SetVecString(kPost + "CHOSEN_LIST_ITEMS", {"SEGMENT_NUMBER", "SIZE", "LENGTH"});
    store->SetString(kPost + "SIZE\\DESCRIPTIVE_NAME", "Pipe Size");
    store->SetString(kPost + "LENGTH\\DESCRIPTIVE_NAME", "Pipe Size");
    sheet->RefreshData();
    std::string size, length;
    store->GetString(kPost + "SIZE\\DESCRIPTIVE_NAME", size);
    store->GetString(kPost + "LENGTH\\DESCRIPTIVE_NAME", length);
    EXPECT_EQ(size, "Pipe Size Code");
    EXPECT_EQ(length, "Pipe Size") << "only the first is renamed";

    store->SetVecString(kPost + "CHOSEN_LIST_ITEMS", {"SEGMENT_NUMBER"});
    sheet->RefreshData();
    auto* page = sheettest::PageOf<T>(*sheet);
    AddTexts(page, T::IDC_AVAILABLE, T::IDC_ADD, {"Operator", "Production Code", "Pipe Status"});
    store->SetBoolean(kPost + "STATUS\\PIPE_ABBREVIATION", true);
    const struct
    {
        const char* caret;
        bool more, abbreviation, checked;
    } cases[] = {
        {"Operator", true, false, false},
        {"Segment Number", false, false, false},
        {"Production Code", false, true, false},
        {"Pipe Status", false, true, true},
    };
    for (const auto& c : cases) {
        sheettest::SelectTexts(page->Item<QListWidget>(T::IDC_CHOSEN), {c.caret});
        page->SendCommand(T::IDC_CHOSEN);
        EXPECT_EQ(sheettest::Enabled(page, T::IDC_MORE_OPTIONS), c.more) << c.caret;
        EXPECT_EQ(sheettest::Enabled(page, T::IDC_ABBREVIATION), c.abbreviation) << c.caret;
        if (c.abbreviation) {
            EXPECT_EQ(page->IsDlgButtonChecked(T::IDC_ABBREVIATION), c.checked) << c.caret;
        }
    }
}

TEST_F(FacilitySheets, MoreOptionsMovesTheOlderOperatorKeysAndASaveKeepsTheLayersAbbreviation)
{
    using T = CKvGuiPipeTextLocPg;
    using F = CKvGuiPlatformLocPg;
    const struct
    {
        E_Layer layer;
        const char *text, *moniker, *olderAbbreviation, *standard, *shortForm;
        int available, add, chosen, more;
    } cases[] = {
        {L_PIPELINES, "Operator", "OPERATOR", "PIPE_ABBREVIATION", "PIPELINE_STANDARD_OPABBR", "PIPELINE_SHORT_OPABBR",
         T::IDC_AVAILABLE, T::IDC_ADD, T::IDC_CHOSEN, T::IDC_MORE_OPTIONS},
        {L_PLATFORMS, "Company", "PF_COMPANY", "PF_ABBREVIATE_OP", "PLATFORM_STANDARD_OPABBR", "PLATFORM_SHORT_OPABBR",
         F::IDC_AVAILABLE, F::IDC_ADD, F::IDC_CHOSEN, F::IDC_MORE_OPTIONS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        Open(c.layer, false, true);
        auto* page = dynamic_cast<KvDialog*>(sheet->GetPage(1));
        ASSERT_TRUE(page);
        AddTexts(page, c.available, c.add, {c.text});
        const std::string item = kPost + c.moniker + "\\";
        // a save writes the layer's keys as they were (the defaults: standard)
        sheet->SaveData();
        EXPECT_TRUE(BoolOr(kPost + c.standard, false));
        EXPECT_FALSE(BoolOr(kPost + c.shortForm, true));
        store->SetBoolean(item + c.olderAbbreviation, false);

        sheettest::SelectTexts(page->Item<QListWidget>(c.chosen), {c.text});
        page->SendCommand(c.chosen);
        EXPECT_TRUE(sheettest::Enabled(page, c.more));
        E_Layer layer = L_ALL_LAYERS;
        bool abbreviate = true;
        {
            ModalScript<CKvGuiOperatorOptDlg> look(nullptr, [&](CKvGuiOperatorOptDlg& d) {
                layer = d.GetLayer();
                abbreviate = d.IsDlgButtonChecked(CKvGuiOperatorOptDlg::IDC_ABBREVIATE_OP);
                d.Item<QAbstractButton>(IDOK)->click();
            });
            page->SendCommand(c.more);
            ASSERT_EQ(look.Runs(), 1);
        }
        EXPECT_EQ(layer, c.layer);
        EXPECT_FALSE(abbreviate) << "the older key's value";
        EXPECT_FALSE(Has(item + c.olderAbbreviation));
        EXPECT_FALSE(Has(kPost + c.standard));
        EXPECT_FALSE(BoolOr(item + "ABBREVIATE_OP", true));
        EXPECT_TRUE(BoolOr(item + "STANDARD_OPABBR", false));

        // with neither layer key a save makes none
        store->Delete(kPost + c.shortForm);
        sheet->RefreshData();
        sheet->SaveData();
        EXPECT_FALSE(Has(kPost + c.standard));
        EXPECT_FALSE(Has(kPost + c.shortForm));
    }
}

TEST_F(FacilitySheets, APlatformHeightGoesToTheSelectedTextsAndAGisProjectKeepsNoOffsets)
{
    using F = CKvGuiPlatformLocPg;
    Open(L_PLATFORMS, false, false);
    auto* page = sheettest::PageOf<F>(*sheet);
    EXPECT_TRUE(page->IsDlgButtonChecked(F::IDC_APPLY_CUSTOM_OFFSET));
    AddTexts(page, F::IDC_AVAILABLE, F::IDC_ADD, {"Company", "Structure", "Complex ID"});
    const struct { const char* moniker; double height; } fresh[] = {{"PF_COMPANY", 0.025}};
    for (const auto& f : fresh) {
        double height = 0;
        EXPECT_TRUE(store->GetDouble(kPost + f.moniker + "\\TEXT_HEIGHT", height));
        EXPECT_DOUBLE_EQ(height, f.height);
    }
    sheettest::SelectTexts(page->Item<QListWidget>(F::IDC_CHOSEN), {"Company", "Complex ID"});
    page->Item<CNumSpinCtrl>(F::IDC_TEXT_HEIGHT_SPIN)->SetPos(0.3);
    sheettest::LeaveEdit(page->GetDlgItem(F::IDC_TEXT_HEIGHT));
    const std::pair<const char*, double> heights[] = {{"PF_COMPANY", 0.3}, {"COMPLEX_ID", 0.3}, {"STRUC_NAME", 0.025}};
    for (const auto& [moniker, value] : heights) {
        double height = 0;
        store->GetDouble(kPost + moniker + "\\TEXT_HEIGHT", height);
        EXPECT_DOUBLE_EQ(height, value) << moniker;
    }
    auto* symbols = sheettest::PageOf<CKvGuiPlatformSymbolPg>(*sheet);
    EXPECT_DOUBLE_EQ(symbols->Item<CNumSpinCtrl>(CKvGuiPlatformSymbolPg::IDC_SIZE_SPIN)->GetPos(), 0.25);
    EXPECT_FALSE(symbols->IsDlgButtonChecked(CKvGuiPlatformSymbolPg::IDC_ABANDONED_DARK));

    Open(L_PLATFORMS, true, true);
    page = sheettest::PageOf<F>(*sheet);
    AddTexts(page, F::IDC_AVAILABLE, F::IDC_ADD, {"Company"});
    sheettest::SelectTexts(page->Item<QListWidget>(F::IDC_CHOSEN), {"Company"});
    page->SendCommand(F::IDC_CHOSEN);
    for (int id : {F::IDC_APPLY_CUSTOM_OFFSET, F::IDC_TEXT_OFFSET, F::IDC_TEXT_WEIGHT})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    page->Item<CColorButton>(F::IDC_TEXT_COLOR)->SetChange(4);
    page->SendCommand(F::IDC_TEXT_COLOR);
    for (const char* moniker : {"STRUC_NAME", "PF_COMPANY"}) {
        int color = -1;
        store->GetInteger(kPost + moniker + "\\TEXT_COLOR", color);
        EXPECT_EQ(color, 4) << moniker;
    }
}

TEST_F(FacilitySheets, AGisPipelineColourAppliesToEveryTextAndTheTypeStaysOff)
{
    Open(L_PIPELINES, true, true);
    using T = CKvGuiPipeTextLocPg;
    auto* page = sheettest::PageOf<T>(*sheet);
    AddTexts(page, T::IDC_AVAILABLE, T::IDC_ADD, {"Operator", "Pipe Length"});
    sheettest::SelectTexts(page->Item<QListWidget>(T::IDC_CHOSEN), {"Operator"});
    page->SendCommand(T::IDC_CHOSEN);
    page->Item<CColorButton>(T::IDC_TEXT_COLOR)->SetChange(3);
    page->SendCommand(T::IDC_TEXT_COLOR);
    for (const char* moniker : {"SEGMENT_NUMBER", "OPERATOR", "LENGTH"}) {
        int color = -1;
        EXPECT_TRUE(store->GetInteger(kPost + moniker + "\\TEXT_COLOR", color)) << moniker;
        EXPECT_EQ(color, 3) << moniker;
    }
    EXPECT_FALSE(sheettest::Enabled(page, T::IDC_TEXT_WEIGHT));
    EXPECT_FALSE(sheettest::Enabled(page, T::IDC_MORE_OPTIONS));
    auto* qualifier = sheettest::PageOf<CKvGuiPipeLineQualPg>(*sheet);
    EXPECT_FALSE(sheettest::Enabled(qualifier, CKvGuiPipeLineQualPg::IDC_TYPE));
    EXPECT_TRUE(sheettest::Enabled(qualifier, CKvGuiPipeLineQualPg::IDC_COLOR));
}

TEST_F(FacilitySheets, ThePipelineSymbolPageFallbacksAndRules)
{
    Open(L_PIPELINES, false, false);
    using O = CKvGuiPipeTextOptPg;
    auto* page = sheettest::PageOf<O>(*sheet);
    EXPECT_FALSE(page->IsDlgButtonChecked(O::IDC_POST_POINT_SYMBOL));
    EXPECT_TRUE(page->IsDlgButtonChecked(O::IDC_APPLY_CUSTOM_OFFSET));
    EXPECT_DOUBLE_EQ(page->Item<CNumSpinCtrl>(O::IDC_SYMBOL_INCREMENT_SPIN)->GetPos(), 1);
    EXPECT_DOUBLE_EQ(page->Item<CNumSpinCtrl>(O::IDC_TEXT_INCREMENT_SPIN)->GetPos(), 2);
    EXPECT_DOUBLE_EQ(page->Item<CNumSpinCtrl>(O::IDC_TEXT_HEIGHT_SPIN)->GetPos(), 0.025);
    EXPECT_FALSE(sheettest::Enabled(page, O::IDC_SYMBOL_INCREMENT));
    EXPECT_FALSE(sheettest::Enabled(page, O::IDC_TEXT_COLOR));
    sheettest::Click(page, O::IDC_POST_POINT_SYMBOL, true);
    EXPECT_TRUE(sheettest::Enabled(page, O::IDC_SYMBOL_INCREMENT));
    sheettest::Click(page, O::IDC_POST_SYMBOL_TEXT, true);
    for (int id : {O::IDC_TEXT_INCREMENT, O::IDC_TEXT_HEIGHT, O::IDC_TEXT_COLOR, O::IDC_TEXT_WEIGHT})
        EXPECT_TRUE(sheettest::Enabled(page, id)) << id;
    sheet->SaveData();
    EXPECT_TRUE(BoolOr(kPost + "APPLY_CUSTOM_OFFSET", false));
    EXPECT_TRUE(BoolOr(kPost + "POST_SYMBOL", false));
    int increment = 0;
    EXPECT_TRUE(store->GetInteger(kPost + "SYMBOL_TEXT_INCREMENT", increment));
    EXPECT_EQ(increment, 2);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST_F(FacilitySheets, TheProspectPagesPostTextJustificationAndHeights)
{
    using L = CKvGuiPrspTextLocPg;
    for (const bool gis : {false, true}) {
        SCOPED_TRACE(gis);
        Open(L_PROSPECTS, gis, false);
        auto* qualifier = sheettest::PageOf<CKvGuiProspectQualifierPg>(*sheet);
        EXPECT_TRUE(qualifier->IsDlgButtonChecked(CKvGuiQualifierPg::IDC_POST_TEXT));
        EXPECT_TRUE(qualifier->GetDlgItem(CKvGuiQualifierPg::IDC_COLOR_BAND)->isVisibleTo(qualifier));
        EXPECT_EQ(sheettest::Enabled(qualifier, CKvGuiQualifierPg::IDC_COLOR_BAND), !gis);
        auto* page = sheettest::PageOf<L>(*sheet);
        EXPECT_FALSE(sheettest::Enabled(page, L::IDC_TEXT_HEIGHT)) << "no text chosen";
        AddTexts(page, L::IDC_AVAILABLE, L::IDC_ADD, {"Prospect Name", "Status", "Operator"});
        int color = -1;
        store->GetInteger(kPost + "PROSPECT_NAME\\TEXT_COLOR", color);
        EXPECT_EQ(color, gis ? 8 : 0);
        sheettest::SelectTexts(page->Item<QListWidget>(L::IDC_CHOSEN), {"Prospect Name", "Status"});
        page->SendCommand(L::IDC_CHOSEN);
        EXPECT_TRUE(sheettest::Enabled(page, L::IDC_TEXT_HEIGHT));
        EXPECT_EQ(sheettest::Enabled(page, L::IDC_TEXT_OFFSET), !gis);
        EXPECT_EQ(sheettest::Enabled(page, L::IDC_JUSTIFICATION), !gis);
        page->Item<CNumSpinCtrl>(L::IDC_TEXT_HEIGHT_SPIN)->SetPos(0.4);
        sheettest::LeaveEdit(page->GetDlgItem(L::IDC_TEXT_HEIGHT));
        const std::pair<const char*, double> heights[] = {
            {"PROSPECT_NAME", 0.4}, {"PROSPECT_STATUS", 0.4}, {"PROSPECT_OPERATOR", 0.2}};
        for (const auto& [moniker, value] : heights) {
            double height = 0;
            store->GetDouble(kPost + moniker + "\\TEXT_HEIGHT", height);
            EXPECT_DOUBLE_EQ(height, value) << moniker;
        }
        sheet->SaveData();
        EXPECT_TRUE(BoolOr(kPost + "FIELD_POSTTEXT", false));
        EXPECT_TRUE(BoolOr(kPost + "APPLY_CUSTOM_OFFSET", false));
        std::string justification;
        store->GetString(kPost + "PROSPECT_NAME\\HORIZONTAL_JUSTIFICATION", justification);
        EXPECT_EQ(justification, "CENTER");
    }
    store->SetString(kPost + "PROSPECT_STATUS\\HORIZONTAL_JUSTIFICATION", "RIGHT");
    sheet->RefreshData();
    auto* page = sheettest::PageOf<L>(*sheet);
    sheettest::SelectTexts(page->Item<QListWidget>(L::IDC_CHOSEN), {"Status"});
    page->SendCommand(L::IDC_CHOSEN);
    EXPECT_EQ(page->GetDlgItemText(L::IDC_JUSTIFICATION), "RIGHT");
}

TEST_F(FacilitySheets, TheUnitTextPageFallbacksRulesAndHeight)
{
    using U = CKvGuiUnitTextOpt;
    Open(L_UNITS, false, false);
    auto* page = sheettest::PageOf<U>(*sheet);
    for (int id : {U::IDC_POST_NAME, U::IDC_POST_NUMBER, U::IDC_APPLY_CUSTOM_OFFSET})
        EXPECT_TRUE(page->IsDlgButtonChecked(id)) << id;
    EXPECT_FALSE(page->IsDlgButtonChecked(U::IDC_SCALE_TEXT));
    EXPECT_EQ(page->GetDlgItemText(U::IDC_HEIGHT), "0.2");
    sheet->SaveData();
    std::string height;
    EXPECT_TRUE(store->GetString(kPost + "UNIT_TEXT_HEIGHT", height));
    EXPECT_EQ(height, "0.2");
    int weight = -1, color = -1;
    store->GetInteger(kPost + "UNIT_TEXT_LINEWIDTH", weight);
    store->GetInteger(kPost + "UNIT_TEXT_COLOR", color);
    EXPECT_EQ(weight, 0);
    EXPECT_EQ(color, 8);

    // a height that is no number in range keeps the stored one
    const struct { const char* typed; const char* stored; } heights[] = {{"0.35", "0.35"}, {"", "0.35"}, {"5", "0.35"}};
    for (const auto& h : heights) {
        page->SetDlgItemText(U::IDC_HEIGHT, h.typed);
        sheet->SaveData();
        store->GetString(kPost + "UNIT_TEXT_HEIGHT", height);
        EXPECT_EQ(height, h.stored) << "typed \"" << h.typed << "\"";
    }

    sheettest::Click(page, U::IDC_POST_NAME, false);
    sheettest::Click(page, U::IDC_POST_NUMBER, false);
    for (int id : {U::IDC_SCALE_TEXT, U::IDC_HEIGHT, U::IDC_WEIGHT, U::IDC_COLOR})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    sheettest::Click(page, U::IDC_POST_NUMBER, true);
    EXPECT_TRUE(sheettest::Enabled(page, U::IDC_WEIGHT));

    // a GIS project: a click leaves the fitting, weight and custom offsets off
    Open(L_UNITS, true, true);
    page = sheettest::PageOf<U>(*sheet);
    sheettest::Click(page, U::IDC_POST_NAME, true);
    for (int id : {U::IDC_SCALE_TEXT, U::IDC_WEIGHT, U::IDC_APPLY_CUSTOM_OFFSET})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    EXPECT_TRUE(sheettest::Enabled(page, U::IDC_COLOR));
    auto* qualifier = sheettest::PageOf<CKvGuiUnitQualifierPg>(*sheet);
    EXPECT_TRUE(qualifier->GetDlgItem(CKvGuiQualifierPg::IDC_COLOR_BAND)->isVisibleTo(qualifier));
    EXPECT_FALSE(sheettest::Enabled(qualifier, CKvGuiQualifierPg::IDC_COLOR_BAND));
}
