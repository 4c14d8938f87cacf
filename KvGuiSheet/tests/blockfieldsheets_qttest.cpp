// The lease-block, concession and field sheets' pages: what an empty store
// shows, the placement switch and the annotation rules of the lease
// blocks, the colour fill and band rules, the GIS rules that a click must
// not undo, Edit without a set, and the field text height and option kept
// when the page has no valid value to save.
#include "KvGui2DSheet.h"
#include "KvGuiConcessionSheet.h"
#include "KvGuiFieldSheets.h"
#include "KvGuiLeaseBlockSheet.h"
#include "KvGuiPipeLineSheet.h"
#include "KvColorButton.h"
#include "KvGuiSelectDlg.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvmessagebox.h"
#include "layerdb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

using namespace kvui;

namespace {

using V = std::vector<std::string>;
using Keys = std::set<std::string>;

using sheettest::Click;
using sheettest::Enabled;
using sheettest::PageOf;

int ButtonValue(KvDialog* page, int id)
{
    return page->Item<CColorButton>(id)->GetCWTValue();
}

std::string Str(CKvSettings& store, const std::string& key)
{
    std::string value = "(missing)";
    store.GetString(key, value);
    return value;
}

void ChooseCombo(KvDialog* page, int id, const char* text)
{
    auto* combo = page->Item<QComboBox>(id);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class BlockFieldSheets : public sheettest::LayerSheetDb
{
};

} // namespace

TEST_F(BlockFieldSheets, AnEmptyStoreShowsTheFallbacksOfTheLeaseBlockTextAndAnnotation)
{
    Open(L_LEASE_BLOCKS, false);
    using T = CKvGuiLeaseBlockTextPg;
    auto* text = PageOf<T>(*sheet);
    EXPECT_FALSE(text->IsDlgButtonChecked(T::IDC_POST_TEXT));
    for (int id : {T::IDC_SCALE_TEXT, T::IDC_CHECK_FIT, T::IDC_ROTATE, T::IDC_APPLY_CUSTOM_OFFSET})
        EXPECT_TRUE(text->IsDlgButtonChecked(id)) << id;
    EXPECT_EQ(ButtonValue(text, T::IDC_COLOR), 8);
    EXPECT_EQ(ButtonValue(text, T::IDC_WIDTH), 0);
    EXPECT_EQ(text->Item<CNumSpinCtrl>(T::IDC_HEIGHT_SPIN)->GetPos(), 0.25);
    EXPECT_EQ(text->GetDlgItemText(T::IDC_PLACEMENT), "TOP_RIGHT");
    // with the block text off, its options cannot be changed
    EXPECT_FALSE(Enabled(text, T::IDC_SCALE_TEXT));
    EXPECT_FALSE(Enabled(text, T::IDC_PLACEMENT));
    EXPECT_TRUE(Enabled(text, T::IDC_CHECK_FIT));
    bool rotate = false;
    EXPECT_TRUE(store->GetBoolean("Post#1\\ROTATE_STATE_LEASES_TEXT", rotate) && rotate);

    using A = CKvGuiLeaseBlockAnnotation;
    auto* annotation = PageOf<A>(*sheet);
    EXPECT_EQ(annotation->GetDlgItemText(A::IDC_EXT_POSTING), "###EXT");
    for (int id : {A::IDC_ALL_BLOCKS, A::IDC_FREQUENCY, A::IDC_MULTIPLE_OF})
        EXPECT_FALSE(annotation->IsDlgButtonChecked(id)) << id;
    EXPECT_TRUE(Enabled(annotation, A::IDC_INCREMENT));
    EXPECT_TRUE(Enabled(annotation, A::IDC_OFFSET));
}

TEST_F(BlockFieldSheets, ThePlacementSwitchShowsAndWritesEachPlacementsValues)
{
    using T = CKvGuiLeaseBlockTextPg;
    const struct
    {
        const char* placement;
        const char* vertical;
        const char* horizontal;
        bool listsEnabled;
        double verticalOffset, horizontalOffset;
    } cases[] = {
        {"CENTER", "ON", "CENTER", true, 0.0, 0.0},
        {"TOP_LEFT", "BELOW", "LEFT", false, -0.1, 0.15},
        {"TOP_RIGHT", "BELOW", "RIGHT", false, -0.1, -0.15},
    };
    for (const auto& c : cases) {
        Open(L_LEASE_BLOCKS, false);
        auto* text = PageOf<T>(*sheet);
        Click(text, T::IDC_POST_TEXT, true);
        ChooseCombo(text, T::IDC_PLACEMENT, c.placement);
        EXPECT_EQ(text->GetDlgItemText(T::IDC_VER_JUST), c.vertical) << c.placement;
        EXPECT_EQ(text->GetDlgItemText(T::IDC_HOR_JUST), c.horizontal) << c.placement;
        EXPECT_EQ(Enabled(text, T::IDC_VER_JUST), c.listsEnabled) << c.placement;
        EXPECT_EQ(Enabled(text, T::IDC_HOR_JUST), c.listsEnabled) << c.placement;
        EXPECT_DOUBLE_EQ(text->Item<CNumSpinCtrl>(T::IDC_VER_OFFSET_SPIN)->GetPos(), c.verticalOffset);
        EXPECT_DOUBLE_EQ(text->Item<CNumSpinCtrl>(T::IDC_HOR_OFFSET_SPIN)->GetPos(), c.horizontalOffset);
        // the offsets shown are the placement's at once
        const std::string prefix = std::string("Post#1\\") + c.placement + "\\";
        double vertical = 9, horizontal = 9;
        store->GetDouble(prefix + "VERTICAL_OFFSET", vertical);
        store->GetDouble(prefix + "HORIZONTAL_OFFSET", horizontal);
        EXPECT_DOUBLE_EQ(vertical, c.verticalOffset) << c.placement;
        EXPECT_DOUBLE_EQ(horizontal, c.horizontalOffset) << c.placement;
        // a typed offset too
        text->SetDlgItemText(T::IDC_HOR_OFFSET, "0.4");
        store->GetDouble(prefix + "HORIZONTAL_OFFSET", horizontal);
        EXPECT_DOUBLE_EQ(horizontal, 0.4) << c.placement;
        sheet->SaveData();
        EXPECT_EQ(Str(*store, "Post#1\\TEXT_PLACEMENT"), c.placement);
        EXPECT_EQ(Str(*store, prefix + "VERTICAL_JUSTIFICATION"), c.vertical);
        EXPECT_EQ(Str(*store, prefix + "HORIZONTAL_JUST"), c.horizontal);
    }
}

TEST_F(BlockFieldSheets, AStoredOffsetOutsideItsRangeIsNotShownAndSavingWithTheTextOffKeepsTheJustifications)
{
    using T = CKvGuiLeaseBlockTextPg;
    Open(L_LEASE_BLOCKS, false, true);
    auto* text = PageOf<T>(*sheet);
    store->SetDouble("Post#1\\CENTER\\VERTICAL_OFFSET", 3.5);
    ChooseCombo(text, T::IDC_PLACEMENT, "CENTER");
    EXPECT_EQ(text->GetDlgItemText(T::IDC_VER_OFFSET), "-0.100"); // TOP_RIGHT's still
    double offset = 0;
    store->GetDouble("Post#1\\CENTER\\VERTICAL_OFFSET", offset);
    EXPECT_EQ(offset, 3.5);

    // a fresh page with the text off never shows a placement's lists
    Open(L_LEASE_BLOCKS, false, true);
    store->SetBoolean("Post#1\\NO_ANNOTATION", true);
    store->SetString("Post#1\\TOP_RIGHT\\VERTICAL_JUSTIFICATION", "ABOVE");
    sheet.reset();
    sheet = sheettest::OpenSheet(L_LEASE_BLOCKS, &info, *store);
    sheet->SaveData();
    EXPECT_EQ(Str(*store, "Post#1\\TOP_RIGHT\\VERTICAL_JUSTIFICATION"), "ABOVE");
}

TEST_F(BlockFieldSheets, TheAnnotationRadiosAndTheirIncrements)
{
    using A = CKvGuiLeaseBlockAnnotation;
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, int>> stored; // ints; FREQUENCY etc. as bools when -1/-2
        int checked;
        const char* increment;
        const char* offset;
        const char* label;
    } cases[] = {
        // both all blocks and multiple of: the last read wins
        {"all and multiple", {{"ALL_BLOCKS", -1}, {"MULTIPLE_OF", -1}, {"MULTIPLE_INC", 5}}, A::IDC_MULTIPLE_OF, "5",
         "0", "Increment"},
        {"frequency 0", {{"FREQUENCY", -1}, {"FREQUENCY_INC", 0}}, A::IDC_FREQUENCY, "1", "", "Frequency"},
        {"frequency 4", {{"FREQUENCY", -1}, {"FREQUENCY_INC", 4}}, A::IDC_FREQUENCY, "4", "", "Frequency"},
        {"multiple with offset", {{"MULTIPLE_OF", -1}, {"MULTIPLE_INC", -3}, {"MULTIPLE_OFFSET", 2}},
         A::IDC_MULTIPLE_OF, "1", "2", "Increment"},
    };
    for (const auto& c : cases) {
        Open(L_LEASE_BLOCKS, false);
        for (const auto& [key, value] : c.stored) {
            if (value == -1)
                store->SetBoolean(std::string("Post#1\\") + key, true);
            else
                store->SetInteger(std::string("Post#1\\") + key, value);
        }
        sheet->RefreshData();
        auto* page = PageOf<A>(*sheet);
        for (int id : {A::IDC_ALL_BLOCKS, A::IDC_FREQUENCY, A::IDC_MULTIPLE_OF})
            EXPECT_EQ(page->IsDlgButtonChecked(id), id == c.checked) << c.name << " " << id;
        EXPECT_EQ(page->GetDlgItemText(A::IDC_INCREMENT), c.increment) << c.name;
        EXPECT_EQ(page->GetDlgItemText(A::IDC_OFFSET), c.offset) << c.name;
        EXPECT_EQ(page->GetDlgItemText(A::IDC_INCREMENT_LABEL), c.label) << c.name;
        EXPECT_EQ(Enabled(page, A::IDC_OFFSET), c.checked == A::IDC_MULTIPLE_OF) << c.name;
    }

    // the increments and the offset are written as they change
    Open(L_LEASE_BLOCKS, false, true);
    auto* page = PageOf<A>(*sheet);
    Click(page, A::IDC_MULTIPLE_OF, true);
    page->SetDlgItemText(A::IDC_INCREMENT, "5");
    page->SetDlgItemText(A::IDC_OFFSET, "3");
    int value = 0;
    EXPECT_TRUE(store->GetInteger("Post#1\\MULTIPLE_INC", value) && value == 5);
    EXPECT_TRUE(store->GetInteger("Post#1\\MULTIPLE_OFFSET", value) && value == 3);
    Click(page, A::IDC_FREQUENCY, true);
    page->SetDlgItemText(A::IDC_INCREMENT, "7");
    EXPECT_TRUE(store->GetInteger("Post#1\\FREQUENCY_INC", value) && value == 7);
    EXPECT_TRUE(store->GetInteger("Post#1\\MULTIPLE_INC", value) && value == 5);
    EXPECT_FALSE(Enabled(page, A::IDC_OFFSET));
    Click(page, A::IDC_ALL_BLOCKS, true);
    EXPECT_FALSE(Enabled(page, A::IDC_INCREMENT));
    EXPECT_FALSE(Enabled(page, A::IDC_INCREMENT_LABEL));
}

TEST_F(BlockFieldSheets, TheExtensionFormIsSavedAsTypedAndAStoredUnknownFormIsKept)
{
    using A = CKvGuiLeaseBlockAnnotation;
    Open(L_LEASE_BLOCKS, false, true);
    auto* page = PageOf<A>(*sheet);
    page->Item<QComboBox>(A::IDC_EXT_POSTING)->setEditText("EXT/###");
    sheet->SaveData();
    EXPECT_EQ(Str(*store, "Post#1\\EXT_POSTING"), "EXT/###");
    sheet->RefreshData();
    EXPECT_EQ(page->GetDlgItemText(A::IDC_EXT_POSTING), "EXT/###");
    EXPECT_EQ(page->Item<QComboBox>(A::IDC_EXT_POSTING)->currentIndex(), -1);
    sheet->SaveData();
    EXPECT_EQ(Str(*store, "Post#1\\EXT_POSTING"), "EXT/###");
    // a stored prefix of a form selects it
    store->SetString("Post#1\\EXT_POSTING", "ext-");
    sheet->RefreshData();
    EXPECT_EQ(page->GetDlgItemText(A::IDC_EXT_POSTING), "EXT-###");
}

TEST_F(BlockFieldSheets, TheLeaseBlockSetValuesFollowTheBoundaryFillAndBandRules)
{
    using Q = CKvGuiLeaseBlockQualPg;
    Open(L_LEASE_BLOCKS, false, true);
    auto* page = PageOf<Q>(*sheet);
    const std::string set = "Post#1\\USET#0\\";
    bool on = false;
    Click(page, Q::IDC_COLOR_BAND, true);
    EXPECT_FALSE(page->IsDlgButtonChecked(Q::IDC_COLOR_FILL));
    EXPECT_TRUE(Enabled(page, Q::IDC_BAND_WIDTH));
    EXPECT_TRUE(Enabled(page, Q::IDC_FILL_COLOR));
    EXPECT_TRUE(store->GetBoolean(set + "COLOR_BAND", on) && on);
    Click(page, Q::IDC_COLOR_FILL, true);
    EXPECT_FALSE(page->IsDlgButtonChecked(Q::IDC_COLOR_BAND));
    EXPECT_FALSE(Enabled(page, Q::IDC_BAND_WIDTH));
    EXPECT_TRUE(store->GetBoolean(set + "COLOR_BAND", on) && !on);
    EXPECT_TRUE(store->GetBoolean(set + "LEASE_COLOR_FILL", on) && on);
    Click(page, Q::IDC_COLOR_FILL, false);
    Click(page, Q::IDC_PLOT_BOUNDARY, false);
    // all three off: no value to choose
    for (int id : {Q::IDC_WIDTH, Q::IDC_TYPE, Q::IDC_COLOR, Q::IDC_FILL_COLOR})
        EXPECT_FALSE(Enabled(page, id)) << id;
    Click(page, Q::IDC_PLOT_BOUNDARY, true);
    for (int id : {Q::IDC_WIDTH, Q::IDC_TYPE, Q::IDC_COLOR})
        EXPECT_TRUE(Enabled(page, id)) << id;

    // a band width typed (no command) is saved with the set
    Click(page, Q::IDC_COLOR_BAND, true);
    page->SetDlgItemText(Q::IDC_BAND_WIDTH, "0.3");
    sheet->SaveData();
    double width = 0;
    EXPECT_TRUE(store->GetDouble(set + "COLOR_BAND_WIDTH", width));
    EXPECT_DOUBLE_EQ(width, 0.3);

    // Select with no set: nothing can be edited
    page->CheckDlgButton(Q::IDC_ALL, false);
    Click(page, Q::IDC_SELECT, true);
    for (int id : {Q::IDC_PLOT_BOUNDARY, Q::IDC_COLOR_FILL, Q::IDC_COLOR_BAND, Q::IDC_WIDTH, Q::IDC_TYPE, Q::IDC_COLOR,
                   Q::IDC_FILL_COLOR})
        EXPECT_FALSE(Enabled(page, id)) << id;
}

TEST_F(BlockFieldSheets, EditWithNoSetSelectedWritesNothingOnTheOwnQualifierPages)
{
    const struct
    {
        E_Layer layer;
        int all, select, list, edit, newId;
        const char* dataset = "GULF_MEXICO"; // the layer's default
    } cases[] = {
        {L_LEASE_BLOCKS, CKvGuiLeaseBlockQualPg::IDC_ALL, CKvGuiLeaseBlockQualPg::IDC_SELECT, CKvGuiLeaseBlockQualPg::IDC_LIST,
         CKvGuiLeaseBlockQualPg::IDC_EDIT, CKvGuiLeaseBlockQualPg::IDC_NEW},
        {L_CONCESSIONS, CKvGuiConcessionQualPg::IDC_ALL, CKvGuiConcessionQualPg::IDC_SELECT, CKvGuiConcessionQualPg::IDC_LIST,
         CKvGuiConcessionQualPg::IDC_EDIT, CKvGuiConcessionQualPg::IDC_NEW},
        {L_2D_SHOTPOINTS, CKvGui2DQualifierPg::IDC_ALL, CKvGui2DQualifierPg::IDC_SELECT, CKvGui2DQualifierPg::IDC_LIST,
         CKvGui2DQualifierPg::IDC_EDIT, CKvGui2DQualifierPg::IDC_NEW, "TGSGOM"},
        {L_PIPELINES, CKvGuiPipeLineQualPg::IDC_ALL, CKvGuiPipeLineQualPg::IDC_SELECT, CKvGuiPipeLineQualPg::IDC_LIST,
         CKvGuiPipeLineQualPg::IDC_EDIT, CKvGuiPipeLineQualPg::IDC_NEW},
    };
    for (const auto& c : cases) {
        Open(c.layer, false, true);
        auto* page = dynamic_cast<KvDialog*>(sheet->GetPage(0));
        page->CheckDlgButton(c.all, false);
        Click(page, c.select, true);
        page->Item<QListWidget>(c.list)->clearSelection();
        page->Item<QListWidget>(c.list)->setCurrentRow(-1);
        const auto before = sheettest::StoreEntries(*store);
        page->SendCommand(c.edit);
        EXPECT_EQ(sheettest::ChangedKeys(before, sheettest::StoreEntries(*store)), Keys{}) << c.layer;
        // New writes the dataset shown for the set it makes, then opens the
        // layer's selection dialog
        bool opened = false;
        sheettest::OnNext<CKvGuiSelectDlg>([&opened](CKvGuiSelectDlg& dialog) {
            opened = true;
            dialog.SendCommand(IDOK);
        });
        page->SendCommand(c.newId);
        EXPECT_TRUE(opened) << c.layer;
        EXPECT_EQ(Str(*store, "Post#1\\USET#1\\DATASET"), c.dataset) << c.layer;
    }
    EXPECT_EQ(boxes.Texts(), V{});
}

TEST_F(BlockFieldSheets, AGisProjectDisablesTheLeaseBlockOptionsItDoesNotUse)
{
    Open(L_LEASE_BLOCKS, true, true);
    using T = CKvGuiLeaseBlockTextPg;
    auto* text = PageOf<T>(*sheet);
    EXPECT_TRUE(text->IsDlgButtonChecked(T::IDC_POST_TEXT));
    for (int id : {T::IDC_POST_TEXT, T::IDC_SCALE_TEXT, T::IDC_CHECK_FIT, T::IDC_VER_OFFSET, T::IDC_HOR_OFFSET_SPIN,
                   T::IDC_VER_JUST, T::IDC_HOR_JUST, T::IDC_APPLY_CUSTOM_OFFSET, T::IDC_ROTATE, T::IDC_WIDTH,
                   T::IDC_WIDTH_LABEL})
        EXPECT_FALSE(Enabled(text, id)) << id;
    for (int id : {T::IDC_COLOR, T::IDC_PLACEMENT, T::IDC_HEIGHT})
        EXPECT_TRUE(Enabled(text, id)) << id;
    // the placement switch enables the centre's lists, but not here
    ChooseCombo(text, T::IDC_PLACEMENT, "CENTER");
    EXPECT_FALSE(Enabled(text, T::IDC_VER_JUST));

    using Q = CKvGuiLeaseBlockQualPg;
    auto* qualifier = PageOf<Q>(*sheet);
    EXPECT_FALSE(qualifier->IsDlgButtonChecked(Q::IDC_COLOR_BAND));
    for (int id : {Q::IDC_COLOR_BAND, Q::IDC_BAND_WIDTH_LABEL, Q::IDC_TYPE, Q::IDC_TYPE_LABEL})
        EXPECT_FALSE(Enabled(qualifier, id)) << id;
    Click(qualifier, Q::IDC_PLOT_BOUNDARY, false);
    Click(qualifier, Q::IDC_PLOT_BOUNDARY, true);
    EXPECT_FALSE(Enabled(qualifier, Q::IDC_TYPE));
    EXPECT_TRUE(Enabled(qualifier, Q::IDC_WIDTH));
}

TEST_F(BlockFieldSheets, TheConcessionTextPageAndItsGisRuleAfterAClick)
{
    using T = CKvGuiConcessionTextOptPg;
    Open(L_CONCESSIONS, false);
    auto* text = PageOf<T>(*sheet);
    EXPECT_FALSE(text->IsDlgButtonChecked(T::IDC_PLOT_TEXT));
    EXPECT_TRUE(text->IsDlgButtonChecked(T::IDC_SCALE_TEXT));
    EXPECT_TRUE(text->IsDlgButtonChecked(T::IDC_APPLY_CUSTOM_OFFSET));
    EXPECT_EQ(text->Item<CNumSpinCtrl>(T::IDC_HEIGHT_SPIN)->GetPos(), 0.1);
    EXPECT_EQ(ButtonValue(text, T::IDC_COLOR), 0);
    EXPECT_EQ(ButtonValue(text, T::IDC_WEIGHT), 2);
    for (int id : {T::IDC_SCALE_TEXT, T::IDC_HEIGHT, T::IDC_COLOR, T::IDC_WEIGHT})
        EXPECT_FALSE(Enabled(text, id)) << id;

    Open(L_CONCESSIONS, true, true);
    text = PageOf<T>(*sheet);
    for (int round = 0; round < 3; ++round) {
        for (int id : {T::IDC_SCALE_TEXT, T::IDC_APPLY_CUSTOM_OFFSET, T::IDC_WEIGHT_LABEL, T::IDC_WEIGHT})
            EXPECT_FALSE(Enabled(text, id)) << id << " round " << round;
        EXPECT_EQ(Enabled(text, T::IDC_COLOR), text->IsDlgButtonChecked(T::IDC_PLOT_TEXT));
        Click(text, T::IDC_PLOT_TEXT, round % 2 == 1);
    }
    using Q = CKvGuiConcessionQualPg;
    auto* qualifier = PageOf<Q>(*sheet);
    EXPECT_FALSE(Enabled(qualifier, Q::IDC_TYPE));
    EXPECT_FALSE(Enabled(qualifier, Q::IDC_TYPE_LABEL));
}

TEST_F(BlockFieldSheets, TheFieldTextPageOfEachFieldLayer)
{
    using T = CKvGuiFieldTextOptPg;
    for (E_Layer layer : {L_FIELDS, L_FIELD_BLOCKS, L_SANDS, L_RESERVOIRS}) {
        Open(layer, false);
        auto* text = PageOf<T>(*sheet);
        ASSERT_TRUE(text) << layer;
        EXPECT_TRUE(text->IsDlgButtonChecked(T::IDC_POST_TEXT));
        EXPECT_EQ(text->GetDlgItemText(T::IDC_TEXT_OPTION), "FIELD NAME");
        EXPECT_FALSE(text->IsDlgButtonChecked(T::IDC_PROD_DATA));
        EXPECT_FALSE(text->IsDlgButtonChecked(T::IDC_SCALE_TEXT));
        EXPECT_EQ(text->GetDlgItemText(T::IDC_HEIGHT), "0.2");
        EXPECT_EQ(ButtonValue(text, T::IDC_WEIGHT), 0);
        EXPECT_EQ(ButtonValue(text, T::IDC_COLOR), 8);
        EXPECT_TRUE(text->IsDlgButtonChecked(T::IDC_APPLY_CUSTOM_OFFSET));
        Click(text, T::IDC_POST_TEXT, false);
        for (int id : {T::IDC_TEXT_OPTION, T::IDC_PROD_DATA, T::IDC_SCALE_TEXT, T::IDC_HEIGHT, T::IDC_HEIGHT_SPIN,
                       T::IDC_WEIGHT, T::IDC_COLOR})
            EXPECT_FALSE(Enabled(text, id)) << layer << " " << id;
        EXPECT_TRUE(Enabled(text, T::IDC_APPLY_CUSTOM_OFFSET));
        sheet->SaveData();
        bool on = true;
        EXPECT_TRUE(store->GetBoolean("Post#1\\FIELD_POSTTEXT", on) && !on) << layer;
        EXPECT_EQ(Str(*store, "Post#1\\FIELD_TEXTHT"), "0.2");
    }
}

TEST_F(BlockFieldSheets, TheFieldTextHeightIsKeptAsTypedAndOnlyANumberInRangeIsSaved)
{
    using T = CKvGuiFieldTextOptPg;
    const struct
    {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"0.25", "0.25"}, {"0.50", "0.50"}, {"1", "1"}, {"", "0.3"}, {"abc", "0.3"}, {"2", "0.3"}, {"0", "0.3"},
        {"-", "0.3"},
    };
    for (const auto& c : cases) {
        Open(L_FIELDS, false, true);
        store->SetString("Post#1\\FIELD_TEXTHT", "0.3");
        sheet->RefreshData();
        auto* text = PageOf<T>(*sheet);
        EXPECT_EQ(text->GetDlgItemText(T::IDC_HEIGHT), "0.3");
        text->SetDlgItemText(T::IDC_HEIGHT, c.typed);
        sheet->SaveData();
        EXPECT_EQ(Str(*store, "Post#1\\FIELD_TEXTHT"), c.saved) << "typed '" << c.typed << "'";
    }
}

TEST_F(BlockFieldSheets, TheFieldTextOptionIsKeptWhenNoEntryIsSelected)
{
    using T = CKvGuiFieldTextOptPg;
    const struct
    {
        const char* stored;
        const char* typed; // null: not typed over
        const char* shown;
        const char* saved;
    } cases[] = {
        {"FIELD NICK", nullptr, "FIELD NICK NAME", "FIELD NICK NAME"},
        {"field name", nullptr, "FIELD NAME", "FIELD NAME"},
        {"LEASE NAME", nullptr, "", "LEASE NAME"},
        {"FIELD NAME", "OTHER", "OTHER", "FIELD NAME"},
    };
    for (const auto& c : cases) {
        Open(L_FIELDS, false, true);
        store->SetString("Post#1\\FIELD_TEXTOPTION", c.stored);
        sheet->RefreshData();
        auto* text = PageOf<T>(*sheet);
        if (c.typed)
            text->Item<QComboBox>(T::IDC_TEXT_OPTION)->setEditText(c.typed);
        EXPECT_EQ(text->GetDlgItemText(T::IDC_TEXT_OPTION), c.shown) << c.stored;
        sheet->SaveData();
        EXPECT_EQ(Str(*store, "Post#1\\FIELD_TEXTOPTION"), c.saved) << c.stored;
    }
}

TEST_F(BlockFieldSheets, AGisFieldTextPageKeepsItsFittingWeightAndOffsetsOffAfterAClick)
{
    using T = CKvGuiFieldTextOptPg;
    Open(L_RESERVOIRS, true, true);
    auto* text = PageOf<T>(*sheet);
    for (bool post : {false, true, false, true}) {
        for (int id : {T::IDC_SCALE_TEXT, T::IDC_APPLY_CUSTOM_OFFSET, T::IDC_WEIGHT, T::IDC_WEIGHT_LABEL})
            EXPECT_FALSE(Enabled(text, id)) << id;
        EXPECT_EQ(Enabled(text, T::IDC_COLOR), text->IsDlgButtonChecked(T::IDC_POST_TEXT));
        Click(text, T::IDC_POST_TEXT, post);
    }
}

TEST_F(BlockFieldSheets, EachFieldQualifierPageExportsIntoItsLayersFolder)
{
    const struct
    {
        E_Layer layer;
        const char* folder;
    } cases[] = {
        {L_FIELDS, "Fields"}, {L_FIELD_BLOCKS, "Field Blocks"}, {L_SANDS, "Sands"}, {L_RESERVOIRS, "Reservoirs"},
    };
    for (const auto& c : cases) {
        Open(c.layer, false, true);
        auto* page = PageOf<CKvGuiQualifierPg>(*sheet);
        ASSERT_TRUE(page) << c.layer;
        EXPECT_EQ(page->GetLayer(), c.layer);
        auto* combo = page->Item<QComboBox>(CKvGuiQualifierPg::IDC_DATASET);
        EXPECT_EQ(combo->count(), 2) << c.layer; // GULF_MEXICO and TEXAS of the field family
        page->CheckDlgButton(CKvGuiQualifierPg::IDC_ALL, false);
        Click(page, CKvGuiQualifierPg::IDC_SELECT, true);
        // the layer's selection dialog opens for the new set
        sheettest::ConfirmSelection(true);
        page->SendCommand(CKvGuiQualifierPg::IDC_NEW);
        ASSERT_EQ(page->Item<QListWidget>(CKvGuiQualifierPg::IDC_LIST)->count(), 1) << c.layer;
        std::string folder;
        sheettest::PickFile("", nullptr, &folder);
        page->SendCommand(CKvGuiQualifierPg::IDC_EXPORT);
        EXPECT_EQ(folder.substr(folder.rfind('/') + 1), c.folder) << c.layer;
    }
}
