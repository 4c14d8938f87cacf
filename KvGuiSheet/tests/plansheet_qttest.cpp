// The plan sheet's pages: a text offered on both text pages keeps the
// other page's values when one page removes it; the symbol page's
// fallbacks and border rule; the qualifier page's check-box rules.
#include "KvColorButton.h"
#include "KvGuiPlanSheet.h"
#include "KvSettingKeys.h"
#include "layerdb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QListWidget>

using namespace kvui;

namespace {

const std::string kPlanPost = "Post#1\\";

class PlanSheet : public sheettest::LayerSheetDb
{
protected:
    bool Has(const std::string& key)
    {
        bool changed = false;
        return store->GetChanged(key, changed);
    }
    static void Choose(KvDialog* page, int list, int button, const std::string& text)
    {
        sheettest::SelectTexts(page->Item<QListWidget>(list), {text});
        page->SendCommand(button);
    }
};

} // namespace

TEST_F(PlanSheet, ATextOnBothPagesLosesOnlyThisPagesValuesWhenRemoved)
{
    using B = CKvGuiPlanTextLocPg;
    using S = CKvGuiPlanSymTextLoc;
    Open(L_PLANS, false, true);
    auto* block = sheettest::PageOf<B>(*sheet);
    auto* site = sheettest::PageOf<S>(*sheet);
    Choose(block, B::IDC_AVAILABLE, B::IDC_ADD, "Received Date");
    Choose(site, S::IDC_AVAILABLE, S::IDC_ADD, "Received Date");
    sheet->SaveData();
    const std::string item = kPlanPost + KVS_PLAN_RECEIVED_DATE + "\\";
    for (const std::string& key : {KVS_DESCRIPTIVE_NAME, KVS_TEXT_HEIGHT, KVS_SYMTXT_HEIGHT, KVS_SYMTXT_HORIZ_JUST})
        ASSERT_TRUE(Has(item + key)) << key;

    // the site page lets go: the block page's text keeps its name and values
    Choose(site, S::IDC_CHOSEN, S::IDC_REMOVE, "Received Date");
    for (const std::string& key : {KVS_DESCRIPTIVE_NAME, KVS_TEXT_HEIGHT, KVS_TEXT_COLOR, KVS_HORIZONTAL_JUSTIFICATION})
        EXPECT_TRUE(Has(item + key)) << key;
    for (const std::string& key : {KVS_SYMTXT_HEIGHT, KVS_SYMTXT_OFFSET, KVS_SYMTXT_COLOR, KVS_SYMTXT_HORIZ_JUST})
        EXPECT_FALSE(Has(item + key)) << key;
    sheet->RefreshData();
    const auto* chosen = block->Item<QListWidget>(B::IDC_CHOSEN);
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosen->item(0)->text().toStdString(), "Received Date");

    // the last page that holds it takes everything
    Choose(block, B::IDC_CHOSEN, B::IDC_REMOVE, "Received Date");
    for (const std::string& key : {KVS_DESCRIPTIVE_NAME, KVS_TEXT_HEIGHT})
        EXPECT_FALSE(Has(item + key)) << key;
}

TEST_F(PlanSheet, TheSymbolPageFallsBackToCheckedBoxesAndItsBorderRule)
{
    using O = CKvGuiPlanSymOpt;
    Open(L_PLANS, false, false);
    auto* page = sheettest::PageOf<O>(*sheet);
    ASSERT_TRUE(page);
    for (int id : {O::IDC_SCALE_TEXT, O::IDC_APPLY_CUSTOM_OFFSET, O::IDC_DISPLAY_BORDER})
        EXPECT_TRUE(page->IsDlgButtonChecked(id)) << id;
    EXPECT_DOUBLE_EQ(std::stod(page->GetDlgItemText(O::IDC_SYMBOL_SIZE)), 0.25);
    for (int id : {O::IDC_BORDER_COLOR, O::IDC_BORDER_WIDTH})
        EXPECT_TRUE(sheettest::Enabled(page, id)) << id;

    sheettest::Click(page, O::IDC_DISPLAY_BORDER, false);
    for (int id : {O::IDC_BORDER_COLOR, O::IDC_BORDER_WIDTH})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    page->Item<CColorButton>(O::IDC_BORDER_COLOR)->SetChange(5);
    sheet->SaveData();
    bool scale = false, offset = false, border = true;
    double size = 0;
    int color = -1, width = -1;
    EXPECT_TRUE(store->GetBoolean(kPlanPost + KVS_SCALE_TEXT, scale));
    EXPECT_TRUE(store->GetBoolean(kPlanPost + KVS_APPLY_CUSTOM_OFFSET, offset));
    EXPECT_TRUE(store->GetBoolean(kPlanPost + KVS_PLAN_DISPLAY_SYMBOL_BORDER, border));
    EXPECT_TRUE(store->GetDouble(kPlanPost + KVS_PLAN_SYMBOL_SIZE, size));
    EXPECT_TRUE(store->GetInteger(kPlanPost + KVS_PLAN_SYMBOL_BORDER_COLOR, color));
    EXPECT_TRUE(store->GetInteger(kPlanPost + KVS_PLAN_SYMBOL_BORDER_WIDTH, width));
    EXPECT_TRUE(scale && offset);
    EXPECT_FALSE(border);
    EXPECT_DOUBLE_EQ(size, 0.25);
    EXPECT_EQ(color, 5) << "a disabled border colour is still saved";
    EXPECT_EQ(width, 0);
}

TEST_F(PlanSheet, TheQualifierChecksEnableTheirButtonsAndAGisProjectKeepsTheTypeOff)
{
    using Q = CKvGuiPlanQualifierPg;
    for (const bool gis : {false, true}) {
        Open(L_PLANS, gis, true);
        auto* page = sheettest::PageOf<Q>(*sheet);
        ASSERT_TRUE(page);
        sheettest::Click(page, Q::IDC_ALL, true);
        sheettest::Click(page, Q::IDC_BOUNDARY, false);
        for (int id : {Q::IDC_COLOR, Q::IDC_WIDTH, Q::IDC_TYPE})
            EXPECT_FALSE(sheettest::Enabled(page, id)) << id << (gis ? " GIS" : "");
        sheettest::Click(page, Q::IDC_BOUNDARY, true);
        EXPECT_TRUE(sheettest::Enabled(page, Q::IDC_COLOR));
        EXPECT_EQ(sheettest::Enabled(page, Q::IDC_TYPE), !gis);
        sheettest::Click(page, Q::IDC_SURFACE_LOCATION, true);
        EXPECT_TRUE(sheettest::Enabled(page, Q::IDC_SYMBOL_COLOR));
        sheet->SaveData();
        bool plot = false, symbol = false;
        EXPECT_TRUE(store->GetBoolean(kPlanPost + "USET#0\\" + KVS_PLOT_BOUNDARY, plot));
        EXPECT_TRUE(store->GetBoolean(kPlanPost + "USET#0\\" + KVS_POST_SYMBOL, symbol));
        EXPECT_TRUE(plot && symbol);

        // "Select" with no set chosen: every check and value button off
        sheettest::Click(page, Q::IDC_SELECT, true);
        sheet->RefreshData();
        page->Item<QListWidget>(Q::IDC_LIST)->clearSelection();
        sheet->RefreshData();
        for (int id : {Q::IDC_BOUNDARY, Q::IDC_COLOR_FILL, Q::IDC_SURFACE_LOCATION, Q::IDC_COLOR, Q::IDC_WIDTH,
                       Q::IDC_TYPE, Q::IDC_FILL_COLOR, Q::IDC_SYMBOL_COLOR})
            EXPECT_FALSE(sheettest::Enabled(page, id)) << id << (gis ? " GIS" : "");
    }
}
