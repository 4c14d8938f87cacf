// The facility sheets' pages.  Pipelines: the old "Pipe Size" name, the
// abbreviation and More Options enabling by the caret text, the older
// operator keys moved into the operator item, the layer's abbreviation
// keys kept as stored, the GIS colour for every text, the symbol page's
// fallbacks and rules.
#include "KvColorButton.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiPipeLineSheet.h"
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
    Open(L_PIPELINES, false, true);
    using T = CKvGuiPipeTextLocPg;
    auto* page = sheettest::PageOf<T>(*sheet);
    AddTexts(page, T::IDC_AVAILABLE, T::IDC_ADD, {"Operator"});
    store->SetBoolean(kPost + "OPERATOR\\PIPE_ABBREVIATION", false);
    // a save writes the layer's keys as they were (the defaults: standard)
    sheet->SaveData();
    EXPECT_TRUE(BoolOr(kPost + "PIPELINE_STANDARD_OPABBR", false));
    EXPECT_FALSE(BoolOr(kPost + "PIPELINE_SHORT_OPABBR", true));

    sheettest::SelectTexts(page->Item<QListWidget>(T::IDC_CHOSEN), {"Operator"});
    E_Layer layer = L_ALL_LAYERS;
    bool abbreviate = true;
    {
        ModalScript<CKvGuiOperatorOptDlg> look(nullptr, [&](CKvGuiOperatorOptDlg& d) {
            layer = d.GetLayer();
            abbreviate = d.IsDlgButtonChecked(CKvGuiOperatorOptDlg::IDC_ABBREVIATE_OP);
            d.Item<QAbstractButton>(IDOK)->click();
        });
        page->SendCommand(T::IDC_MORE_OPTIONS);
        ASSERT_EQ(look.Runs(), 1);
    }
    EXPECT_EQ(layer, L_PIPELINES);
    EXPECT_FALSE(abbreviate) << "the older key's value";
    EXPECT_FALSE(Has(kPost + "OPERATOR\\PIPE_ABBREVIATION"));
    EXPECT_FALSE(Has(kPost + "PIPELINE_STANDARD_OPABBR"));
    EXPECT_FALSE(BoolOr(kPost + "OPERATOR\\ABBREVIATE_OP", true));
    EXPECT_TRUE(BoolOr(kPost + "OPERATOR\\STANDARD_OPABBR", false));

    // with neither layer key a save makes none
    store->Delete(kPost + "PIPELINE_SHORT_OPABBR");
    sheet->RefreshData();
    sheet->SaveData();
    EXPECT_FALSE(Has(kPost + "PIPELINE_STANDARD_OPABBR"));
    EXPECT_FALSE(Has(kPost + "PIPELINE_SHORT_OPABBR"));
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
