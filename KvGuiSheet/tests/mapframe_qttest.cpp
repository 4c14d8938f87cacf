// The map frame's sheet on its real defaults: tabs, a refresh and a save
// that change nothing, the lease-colour limitation; the borders page's
// enabling rules; the offset, title-block, text-detail, legend and
// template dialogs: what they show, what OK writes, that Cancel and the
// close box write nothing; the graphic-file manager writing the symbol
// file on every close and the file reading back the same symbols.
#include "KvGuiFinalBorderSheet.h"

#include "KvDispSymbols.h"
#include "KvGuiFBDialogs.h"
#include "KvGuiTextDlgs_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "MSMask.h"
#include "NumEdit.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

using namespace kvui;
using namespace sheettest;

namespace {

namespace fs = std::filesystem;

const std::string kFramePost = "Post#1";
const std::string kTitle = kFramePost + "\\" + KVS_TITLE_BLOCK_DETAIL;

void OpenDialog(KvDialog& dialog)
{
    dialog.show();
    QCoreApplication::processEvents();
}

// Escape or the close box.
void CloseBox(KvDialog& dialog)
{
    static_cast<QDialog&>(dialog).reject();
    QCoreApplication::processEvents();
}

void PressButton(KvDialog& dialog, int id)
{
    dialog.Item<QAbstractButton>(id)->click();
    QCoreApplication::processEvents();
}

std::vector<std::string> FrameTabs(CKvGuiPropertySheet& sheet)
{
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
    return tabs;
}

// A stored value as text, "(missing)" when the key holds none of that type.
std::string StoredText(CKvSettings& store, const std::string& key)
{
    std::string value;
    return store.GetString(key, value) ? value : "(missing)";
}
std::string StoredFlag(CKvSettings& store, const std::string& key)
{
    bool value = false;
    return store.GetBoolean(key, value) ? (value ? "true" : "false") : "(missing)";
}
std::string StoredInt(CKvSettings& store, const std::string& key)
{
    int value = 0;
    return store.GetInteger(key, value) ? std::to_string(value) : "(missing)";
}
bool IsStored(CKvSettings& store, const std::string& key)
{
    return StoreEntries(store).count(key) > 0;
}

std::string Corpus(const char* name)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    return (fs::path(source ? source : ".") / "fuzz/corpus/fuzz_drawing_file" / name).string();
}

class MapFrame : public ::testing::Test
{
protected:
    MapFrame()
        : store((TestApplication(), LayerDefaults(L_FINAL_BORDER)))
    {
    }
    void Open()
    {
        sheet.SetSettings(store.get());
        sheet.SetPost(kFramePost);
        sheet.RefreshData();
    }

    std::unique_ptr<CKvSettings> store;
    CKvGuiFinalBorderSheet sheet;
    MessageCapture boxes;
};

TEST_F(MapFrame, TheSheetOnItsDefaultsReadsAndWritesBackTheSameStore)
{
    EXPECT_EQ(FrameTabs(sheet), (std::vector<std::string>{"Borders", "Texts", "Legends", "Graphic Files"}));
    const auto before = StoreEntries(*store);
    Open();
    sheet.SaveData();
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(*store)).empty());

    // each page's rows are the defaults' rows, every row listed
    const std::map<QListWidget*, int> rows = {{sheet.GetLayoutPage()->GetList(), 2},
                                              {sheet.GetTextPage()->GetList(), 4},
                                              {sheet.GetLegendPage()->GetList(), 9},
                                              {sheet.GetGraFilePage()->GetList(), 0}};
    for (const auto& [list, count] : rows)
        EXPECT_EQ(list->count(), count);

    // a row chosen, its values shown, saved back: still the same store
    for (CKvGuiFBRowListPage* page : std::initializer_list<CKvGuiFBRowListPage*>{
             sheet.GetLayoutPage(), sheet.GetTextPage(), sheet.GetLegendPage()}) {
        for (int row = 0; row < page->GetList()->count(); ++row) {
            sheettest::SelectTexts(page->GetList(), {page->GetList()->item(row)->text().toStdString()});
            page->V_SaveData();
        }
    }
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(*store)).empty());

    // the sheet made with a caption has no page and writes nothing
    CKvGuiFinalBorderSheet bare("Final Border", nullptr, 0);
    EXPECT_EQ(bare.GetPageCount(), 0);
}

TEST_F(MapFrame, ALeaseColourMapLeavesOnlyTheLeaseLegendUsable)
{
    sheet.V_SetAllowLimitation(false);
    Open();
    QListWidget* list = sheet.GetLegendPage()->GetList();
    ASSERT_EQ(list->count(), 9);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool lease = item->text() == "Lease Legend";
        EXPECT_EQ((item->flags() & Qt::ItemIsEnabled) != 0, lease) << item->text().toStdString();
        if (!lease) {
            EXPECT_EQ(item->checkState(), Qt::Unchecked) << item->text().toStdString();
        }
    }
    auto* all = sheet.GetLegendPage()->Item<QAbstractButton>(CKvGuiFinalBorderLegendPg::IDC_SELECT_ALL);
    EXPECT_FALSE(all->isEnabled());
    EXPECT_FALSE(all->isChecked());
    // the other pages are not limited
    EXPECT_TRUE(sheet.GetTextPage()
                    ->Item<QAbstractButton>(CKvGuiFinalBorderTextPg::IDC_SELECT_ALL)
                    ->isEnabled());
}

using BordersPage = PageTest<CKvGuiFinalBorderLayoutPg, L_FINAL_BORDER>;
using Layout = CKvGuiFinalBorderLayoutPg;

TEST_F(BordersPage, TheOffsetControlsFollowTheBoxTheRowAndItsCheckMark)
{
    struct Case
    {
        const char* row;
        bool equal;
        bool checked;
        bool offsetAll, textArea, offsetButton;
    };
    const Case cases[] = {
        {"Border Line", false, true, false, false, true},
        {"Border Line", true, true, true, true, false},
        {"Trim Line", true, true, true, false, false},
        {"Trim Line", false, true, false, false, true},
        // an unchecked line: no offset control whatever the box says
        {"Trim Line", true, false, false, false, false},
        {"Trim Line", false, false, false, false, false},
        {"Border Line", true, false, false, false, false},
    };
    QListWidget* list = page->GetList();
    for (const Case& c : cases) {
        const auto found = list->findItems(c.row, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.front()->setCheckState(c.checked ? Qt::Checked : Qt::Unchecked);
        sheettest::SelectTexts(list, {c.row});
        Click(Layout::IDC_OFFSET_EQ, c.equal);
        const std::string what = std::string(c.row) + (c.equal ? " equal" : " per side") +
                                 (c.checked ? " checked" : " unchecked");
        EXPECT_EQ(Enabled(Layout::IDC_OFFSET_ALL), c.offsetAll) << what;
        EXPECT_EQ(Enabled(Layout::IDC_OFFSET_ALL_SPIN), c.offsetAll) << what;
        EXPECT_EQ(Enabled(Layout::IDC_TEXT_AREA), c.textArea) << what;
        if (c.checked) { // an unchecked line leaves the position list to the box
            EXPECT_EQ(Enabled(Layout::IDC_TEXT_AREA_POS), c.textArea) << what;
        }
        EXPECT_EQ(Enabled(Layout::IDC_OFFSET), c.offsetButton) << what;
    }
}

TEST_F(BordersPage, OffsetOpensTheTrimLinesOffsetsOnlyForTheTrimLine)
{
    const std::string base = kFramePost + "\\" + KVS_BORDER_DETAIL + "\\";
    struct Case
    {
        std::vector<std::string> select;
        std::string line;
    };
    const Case cases[] = {{{"Trim Line"}, KVS_TRIM_LINE}, {{"Border Line"}, KVS_BORDER_LINE}, {{}, KVS_BORDER_LINE}};
    for (const Case& c : cases) {
        for (QListWidgetItem* item : page->GetList()->findItems("*", Qt::MatchWildcard))
            item->setCheckState(Qt::Checked);
        sheettest::SelectTexts(page->GetList(), c.select);
        Click(Layout::IDC_OFFSET_EQ, false);
        std::string north;
        OnNext<CKvGuiOffsetDlg>([&north](CKvGuiOffsetDlg& dialog) {
            north = dialog.GetDlgItemText(CKvGuiOffsetDlg::IDC_NORTH);
            dialog.SetDlgItemText(CKvGuiOffsetDlg::IDC_NORTH, "1.5");
            dialog.Item<QAbstractButton>(IDOK)->click();
        });
        page->SendCommand(Layout::IDC_OFFSET);
        double value = 0.0;
        EXPECT_TRUE(store->GetDouble(base + c.line + "\\" + KVS_OFFSET_NORTH, value));
        EXPECT_DOUBLE_EQ(value, 1.5) << c.line;
        store->SetDouble(base + c.line + "\\" + KVS_OFFSET_NORTH, 0.0);
    }
}

class FrameDialogs : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }
    CKvSettings store;
    MessageCapture boxes;
};

TEST_F(FrameDialogs, TheOffsetDialogWritesTheFieldsThatHoldANumberAndCancelWritesNothing)
{
    const std::string p = "Post#1\\BORDER_DETAIL\\BORDER_LINE\\";
    store.SetDouble(p + KVS_OFFSET_NORTH, 12.0); // out of the field's range
    store.SetDouble(p + KVS_OFFSET_SOUTH, -0.5);
    store.SetDouble(p + KVS_OFFSET_EAST, 2.0);
    store.SetDouble(p + KVS_OFFSET_WEST, 0.0);
    const auto before = StoreEntries(store);
    {
        CKvGuiOffsetDlg dialog(&store, p.substr(0, p.size() - 1), nullptr);
        OpenDialog(dialog);
        EXPECT_EQ(dialog.GetDlgItemText(CKvGuiOffsetDlg::IDC_NORTH), "");
        dialog.SetDlgItemText(CKvGuiOffsetDlg::IDC_WEST, "0.25");
        CloseBox(dialog);
    }
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(store)).empty());

    CKvGuiOffsetDlg dialog(&store, p.substr(0, p.size() - 1), nullptr);
    OpenDialog(dialog);
    dialog.SetDlgItemText(CKvGuiOffsetDlg::IDC_WEST, "0.25");
    dialog.SetDlgItemText(CKvGuiOffsetDlg::IDC_EAST, "");
    PressButton(dialog, IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    // the refused 12 and the emptied east keep their values: no -10
    EXPECT_EQ(ChangedKeys(before, StoreEntries(store)), std::set<std::string>{p + KVS_OFFSET_WEST});
    double value = 0.0;
    store.GetDouble(p + KVS_OFFSET_WEST, value);
    EXPECT_DOUBLE_EQ(value, 0.25);
    store.GetDouble(p + KVS_OFFSET_NORTH, value);
    EXPECT_DOUBLE_EQ(value, 12.0);
}

TEST_F(FrameDialogs, TheTitleBlockShowsItsDefaultsAndOkWritesEveryKey)
{
    // a size stored as text counts as missing
    store.SetString(kTitle + "\\" + KVS_MAP_TITLE_TS, "big");
    {
        CKvGuiFBTitleBlockDlg dialog(&store, kTitle, nullptr);
        OpenDialog(dialog);
        CloseBox(dialog);
    }
    EXPECT_EQ(store.GetSettingsCount(), 1) << "Cancel writes nothing";

    CKvGuiFBTitleBlockDlg dialog(&store, kTitle, nullptr);
    OpenDialog(dialog);
    std::vector<double> shown;
    for (const auto& number : CKvGuiFBTitleBlockDlg::S_Numbers())
        shown.push_back(dialog.Item<CNumEdit>(number.edit)->GetValue());
    const std::vector<double> defaults = {0.3,  0.3,  0.2,  0.2,  0.2,  0.2,  0.15, 0.15, 0.15,
                                          0.15, 0.15, 0.15, 0.15, 0.15, 0.1,  0.025, 6.0, 0.15};
    ASSERT_EQ(shown.size(), defaults.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_DOUBLE_EQ(shown[i], defaults[i]) << CKvGuiFBTitleBlockDlg::S_Numbers()[i].key;

    // narrow first; the button widens and narrows it
    EXPECT_EQ(dialog.GetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_SIZE_OPTION), "Size Option >>");
    EXPECT_LT(dialog.GetNarrowWidth(), dialog.GetFullWidth());
    const int narrow = dialog.frameGeometry().width();
    EXPECT_EQ(narrow, dialog.GetNarrowWidth());
    PressButton(dialog, CKvGuiFBTitleBlockDlg::IDC_SIZE_OPTION);
    EXPECT_EQ(dialog.GetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_SIZE_OPTION), "<< Size Option");
    EXPECT_EQ(dialog.frameGeometry().width(), dialog.GetFullWidth());
    PressButton(dialog, CKvGuiFBTitleBlockDlg::IDC_SIZE_OPTION);
    EXPECT_EQ(dialog.frameGeometry().width(), narrow);

    dialog.Item<CMSMask>(CKvGuiFBTitleBlockDlg::IDC_MAP_TITLE)->setText("Gulf Prospects");
    PressButton(dialog, IDOK);
    EXPECT_EQ(store.GetSettingsCount(), 29);
    EXPECT_EQ(StoredText(store, kTitle + "\\" + KVS_MAP_TITLE), "Gulf Prospects");
    double value = 0.0;
    EXPECT_TRUE(store.GetDouble(kTitle + "\\" + KVS_MAP_TITLE_TS, value)) << "now a number";
    EXPECT_DOUBLE_EQ(value, 0.3);
    std::string text = "?";
    EXPECT_TRUE(store.GetString(kTitle + "\\" + KVS_MAP_NUMBER, text));
    EXPECT_EQ(text, "");

    // an emptied size keeps its stored value
    store.SetDouble(kTitle + "\\" + KVS_TB_FS, 4.0);
    CKvGuiFBTitleBlockDlg again(&store, kTitle, nullptr);
    OpenDialog(again);
    again.SetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_FRAME_WIDTH, "");
    PressButton(again, IDOK);
    store.GetDouble(kTitle + "\\" + KVS_TB_FS, value);
    EXPECT_DOUBLE_EQ(value, 4.0);
}

TEST_F(FrameDialogs, TextDetailsEnableTheControlsOfTheirItem)
{
    using D = CKvGuiFBTextDetailDlg;
    enum : unsigned { JUST = 1, LINE = 2, TYPE_WEIGHT = 4, SCALE = 8, GAP = 16, ORIGINAL = 32 };
    struct Case
    {
        std::string detail;
        const char* templ; // null: no template stored
        unsigned enabled;
    };
    const Case cases[] = {
        {KVS_PROJ_TEXT_DETAIL, nullptr, JUST},
        {KVS_SCALE_TEXT_DETAIL, nullptr, JUST | LINE | TYPE_WEIGHT},
        {KVS_NORTH_ARROW_DETAIL, nullptr, LINE | TYPE_WEIGHT | SCALE | GAP},
        {KVS_TITLE_BLOCK_DETAIL, nullptr, JUST | LINE | TYPE_WEIGHT | SCALE | ORIGINAL},
        {KVS_TITLE_BLOCK_DETAIL, KV_TEMPLATE_NAME, JUST | LINE | TYPE_WEIGHT | SCALE | ORIGINAL},
        {KVS_TITLE_BLOCK_DETAIL, "Company frame", LINE | SCALE | ORIGINAL},
    };
    const std::map<unsigned, std::vector<int>> groups = {
        {JUST, {D::IDC_HORIZONTAL_JUST, D::IDC_VERTICAL_JUST, D::IDC_HORIZONTAL_LABEL, D::IDC_VERTICAL_LABEL}},
        {LINE, {D::IDC_LINE_COLOR, D::IDC_FILL_COLOR, D::IDC_LINE_COLOR_LABEL, D::IDC_FILL_COLOR_LABEL,
                D::IDC_LINE_TYPE_LABEL, D::IDC_LINE_WEIGHT_LABEL}},
        {TYPE_WEIGHT, {D::IDC_LINE_TYPE, D::IDC_LINE_WEIGHT}},
        {SCALE, {D::IDC_SCALE_FACTOR, D::IDC_SCALE_FACTOR_LABEL}},
        {GAP, {D::IDC_GAP_TO_TAIL, D::IDC_GAP_TO_TAIL_SPIN, D::IDC_GAP_TO_TAIL_LABEL}},
        {ORIGINAL, {D::IDC_USE_ORIGINAL_COLOR}}};
    for (const Case& c : cases) {
        CKvSettings settings;
        if (c.templ)
            settings.SetString(kFramePost + "\\" + KVS_TITLE_BLOCK_TEMPLATE, c.templ);
        D dialog(&settings, kFramePost + "\\" + c.detail, nullptr);
        OpenDialog(dialog);
        for (const auto& [group, ids] : groups)
            for (int id : ids)
                EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), (c.enabled & group) != 0)
                    << c.detail << " " << (c.templ ? c.templ : "-") << " control " << id;
        CloseBox(dialog);
    }
}

TEST_F(FrameDialogs, TextDetailsWriteTheirNineKeysAndATypedJustificationComesBack)
{
    using D = CKvGuiFBTextDetailDlg;
    const std::string p = kFramePost + "\\" + KVS_PROJ_TEXT_DETAIL;
    {
        D dialog(&store, p, nullptr);
        OpenDialog(dialog);
        PressButton(dialog, IDOK);
    }
    // the two empty number fields write nothing; the seven others all
    std::set<std::string> written;
    for (const auto& [key, value] : StoreEntries(store))
        written.insert(key.substr(p.size() + 1));
    EXPECT_EQ(written, (std::set<std::string>{KVS_HORIZONTAL_JUST, KVS_VERTICAL_JUST, KVS_TD_FILL_COLOR,
                                              KVS_TD_LINE_COLOR, KVS_TD_LINE_WIDTH, KVS_TD_LINE_TYPE,
                                              KVS_TD_USE_ORIGINAL_COLOR}));

    store.SetDouble(p + "\\" + KVS_SCALE_FACTOR, -2.5);
    store.SetDouble(p + "\\" + KVS_GAP_TO_TAIL, 0.4);
    store.SetInteger(p + "\\" + KVS_TD_LINE_COLOR, 5);
    const auto before = StoreEntries(store);
    {
        D dialog(&store, p, nullptr);
        OpenDialog(dialog);
        EXPECT_EQ(dialog.Item<CNumEdit>(D::IDC_SCALE_FACTOR)->GetValue(), -2.5);
        dialog.Item<QComboBox>(D::IDC_HORIZONTAL_JUST)->setEditText("MIDDLE");
        PressButton(dialog, IDOK);
    }
    EXPECT_EQ(ChangedKeys(before, StoreEntries(store)), std::set<std::string>{p + "\\" + KVS_HORIZONTAL_JUST});
    D dialog(&store, p, nullptr);
    OpenDialog(dialog);
    EXPECT_EQ(dialog.GetDlgItemText(D::IDC_HORIZONTAL_JUST), "MIDDLE");
    dialog.Item<QComboBox>(D::IDC_HORIZONTAL_JUST)->setEditText("LEFT");
    CloseBox(dialog);
    EXPECT_EQ(StoredText(store, p + "\\" + KVS_HORIZONTAL_JUST), "MIDDLE");
}

class LegendDialog : public MapFrame
{
protected:
    // LEASE_LEGEND's entries: A without a caption, then B and C.
    std::string Fixture()
    {
        const std::string p = kFramePost + "\\" + KVS_LEGEND_DETAIL + "\\" + KVS_LEASE_LEGEND;
        store->SetVecString(p + "\\" + KVS_SUB_DIR_VEC, {"A", "B", "C"});
        store->Delete(p + "\\A\\" + KVS_CLBITEM_DESC);
        store->SetString(p + "\\B\\" + KVS_CLBITEM_DESC, "Bee");
        store->SetString(p + "\\C\\" + KVS_CLBITEM_DESC, "Sea");
        return p;
    }
    void EditFirstRow(CKvGuiFBLegendDlg& dialog, const char* text)
    {
        sheettest::SelectTexts(dialog.Item<QListWidget>(CKvGuiFBLegendDlg::IDC_ENTRIES), {"Bee"});
        OnNext<CKvGuiEditTextDlg>([text](CKvGuiEditTextDlg& edit) {
            edit.SetDlgItemText(CKvGuiEditTextDlg::IDC_EDIT_TEXT, text);
            edit.Item<QAbstractButton>(IDOK)->click();
        });
        dialog.SendCommand(CKvGuiFBLegendDlg::IDC_EDIT_ENTRY);
    }
};

TEST_F(LegendDialog, ACaptionEditedGoesToItsOwnEntryAndOnlyOnClose)
{
    const std::string p = Fixture();
    const auto before = StoreEntries(*store);
    {
        CKvGuiFBLegendDlg dialog(p, store.get(), nullptr);
        OpenDialog(dialog);
        auto* list = dialog.Item<QListWidget>(CKvGuiFBLegendDlg::IDC_ENTRIES);
        ASSERT_EQ(list->count(), 2);
        EditFirstRow(dialog, "Bumble");
        EXPECT_EQ(list->item(0)->text(), "Bumble");
        dialog.CheckDlgButton(CKvGuiFBLegendDlg::IDC_SHOW_BOUND, false);
        CloseBox(dialog); // the close box
    }
    // the check marks are the binder's, stored as they are clicked
    for (const std::string& key : ChangedKeys(before, StoreEntries(*store)))
        EXPECT_NE(key.find(KVS_CLB_ITEM_CHECK_STATUS), std::string::npos) << key;

    CKvGuiFBLegendDlg dialog(p, store.get(), nullptr);
    OpenDialog(dialog);
    EditFirstRow(dialog, "Bumble");
    PressButton(dialog, IDOK);
    EXPECT_EQ(StoredText(*store, p + "\\B\\" + KVS_CLBITEM_DESC), "Bumble");
    EXPECT_FALSE(IsStored(*store, p + "\\A\\" + KVS_CLBITEM_DESC));
    EXPECT_EQ(StoredText(*store, p + "\\C\\" + KVS_CLBITEM_DESC), "Sea");
}

TEST_F(LegendDialog, TheBoxesRuleTheirControlsAndCloseWritesTheLayout)
{
    using L = CKvGuiFBLegendDlg;
    const std::string well = kFramePost + "\\" + KVS_LEGEND_DETAIL + "\\" + KVS_WELL_LEGEND;
    store->SetBoolean(well + "\\" + KVS_DISPLAY_COUNT, true);
    store->SetBoolean(well + "\\" + KVS_SHOW_BOUND, true);
    const auto before = StoreEntries(*store);
    L dialog(well, store.get(), nullptr);
    OpenDialog(dialog);
    EXPECT_FALSE(dialog.GetDlgItem(L::IDC_DISPLAY_COUNT)->isEnabled());
    EXPECT_FALSE(dialog.IsDlgButtonChecked(L::IDC_DISPLAY_COUNT));
    dialog.CheckDlgButton(L::IDC_SHOW_BOUND, false);
    dialog.SendCommand(L::IDC_SHOW_BOUND);
    for (int id : {L::IDC_BOUND_COLOR, L::IDC_BOUND_WIDTH, L::IDC_BOUND_COLOR_LABEL})
        EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    dialog.CheckDlgButton(L::IDC_SHOW_COLORFILL, true);
    dialog.SendCommand(L::IDC_SHOW_COLORFILL);
    EXPECT_TRUE(dialog.GetDlgItem(L::IDC_FILL_COLOR)->isEnabled());
    dialog.Item<QComboBox>(L::IDC_CONSTRAIN_SIZE)->setEditText("12");
    PressButton(dialog, IDOK);
    const auto changed = ChangedKeys(before, StoreEntries(*store));
    for (const std::string& key : {KVS_DISPLAY_COUNT, KVS_CONSTRAIN_SIZE, KVS_SHOW_BOUND})
        EXPECT_TRUE(changed.count(well + "\\" + key)) << key;
    EXPECT_EQ(StoredText(*store, well + "\\" + KVS_CONSTRAIN_SIZE), "12");
    EXPECT_EQ(StoredFlag(*store, well + "\\" + KVS_DISPLAY_COUNT), "false");
    for (const std::string& key : changed)
        EXPECT_EQ(key.rfind(well + "\\", 0), 0u) << key;
}

class TemplateDialogs : public FrameDialogs
{
protected:
    void TearDown() override
    {
        for (int n : {601, 701, 702})
            CKvDispSymbols::S_DeleteSymbol(n);
    }
    // A drawing from the fuzz corpus as symbol `number`.
    static bool LoadDrawing(int number, const std::string& description)
    {
        return CKvDispSymbols::S_LoadSymbols(Corpus("symbol26_body.drw"), std::to_string(number), true, description,
                                             false);
    }
};

TEST_F(TemplateDialogs, LoadedTemplatesAreRegisteredListedByNameAndTheChoiceStored)
{
    ASSERT_TRUE(LoadDrawing(702, "Alpha frame"));
    const std::string base = kFramePost + "\\" + KVS_TITLE_BLOCK_TEMPLATE;
    store.SetVecString(base + "\\" + KVS_SUB_DIR_VEC, {"701"});
    store.SetString(base + "\\701\\" + KVS_CLBITEM_DESC, "Zulu frame"); // no longer loaded
    {
        CKvGuiFBTemplateDlg dialog(&store, kFramePost, nullptr);
        OpenDialog(dialog);
        auto* list = dialog.Item<QListWidget>(CKvGuiFBTemplateDlg::IDC_LIST);
        std::vector<std::string> names;
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        EXPECT_EQ(names, (std::vector<std::string>{"Alpha frame", KV_TEMPLATE_NAME, "Zulu frame"}));
        EXPECT_EQ(list->currentItem()->text().toStdString(), KV_TEMPLATE_NAME);
        CloseBox(dialog);
    }
    // registered and defaulted even on Cancel
    std::vector<std::string> numbers;
    store.GetVecString(base + "\\" + KVS_SUB_DIR_VEC, numbers);
    EXPECT_EQ(numbers, (std::vector<std::string>{"701", "702"}));
    EXPECT_EQ(StoredText(store, base + "\\702\\" + KVS_CLBITEM_DESC), "Alpha frame");
    EXPECT_EQ(StoredText(store, base), KV_TEMPLATE_NAME);

    CKvGuiFBTemplateDlg dialog(&store, kFramePost, nullptr);
    OpenDialog(dialog);
    sheettest::SelectTexts(dialog.Item<QListWidget>(CKvGuiFBTemplateDlg::IDC_LIST), {"Zulu frame"});
    PressButton(dialog, IDOK);
    EXPECT_EQ(StoredText(store, base), "Zulu frame");
}

TEST_F(TemplateDialogs, ManageListWithoutAWorkFolderOpensNothingAndAfterwardsTheChoiceStays)
{
    const std::string base = kFramePost + "\\" + KVS_TITLE_BLOCK_TEMPLATE;
    store.SetVecString(base + "\\" + KVS_SUB_DIR_VEC, {"701"});
    store.SetString(base + "\\701\\" + KVS_CLBITEM_DESC, "Zulu frame");
    store.SetString(base, "Zulu frame");
    {
        // no registry: no work folder
        CKvGuiFBTemplateDlg dialog(&store, kFramePost, nullptr);
        OpenDialog(dialog);
        dialog.SendCommand(CKvGuiFBTemplateDlg::IDC_MANAGE_LIST);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Texts().front().find("work folder"), std::string::npos);
        CloseBox(dialog);
    }
    kvtest::TempInstall install;
    fs::create_directories(install.work / "Template");
    CKvGuiFBTemplateDlg dialog(&store, kFramePost, nullptr);
    OpenDialog(dialog);
    OnNext<CKvGuiGraFileManagerDlg>([](CKvGuiGraFileManagerDlg& manager) { CloseBox(manager); });
    dialog.SendCommand(CKvGuiFBTemplateDlg::IDC_MANAGE_LIST);
    PressButton(dialog, IDOK);
    EXPECT_EQ(StoredText(store, base), "Zulu frame") << "not the alphabetically first entry";
}

TEST_F(TemplateDialogs, TheTemplatePropertiesShowARowPerPlaceholderAndWriteAllFifteen)
{
    // a label's parenthesised tail goes, the blank before it stays
    const std::pair<std::string, std::string> labels[] = {
        {"Company (top)", "Company "}, {"(top)", ""}, {"Plain", "Plain"}, {"a(b(c", "a"}};
    for (auto [label, expected] : labels) {
        CKvGuiFBTemplatePropDlg::StripLabelSuffix(label);
        EXPECT_EQ(label, expected);
    }
    store.SetString(kTitle + "\\" + KVS_TB_TEXT01, "North block");
    store.SetDouble(kTitle + "\\" + KVS_TEXT01_TS, 0.2);
    store.SetString(kTitle + "\\" + KVS_TB_TEXT02, " ");
    store.SetDouble(kTitle + "\\" + KVS_TEXT02_TS, 0.7);
    store.SetString(kTitle + "\\" + KVS_TB_TEXT03, "No height");
    {
        CKvGuiFBTemplatePropDlg dialog(&store, kTitle, nullptr);
        OpenDialog(dialog);
        EXPECT_EQ(dialog.TemplateNumber(), 0);
        for (const auto& row : CKvGuiFBTemplatePropDlg::S_Rows())
            EXPECT_FALSE(dialog.GetDlgItem(row.text)->isVisible()) << row.textKey;
        EXPECT_EQ(dialog.Item<CMSMask>(CKvGuiFBTemplatePropDlg::S_Rows()[0].text)->text(), "North block");
        EXPECT_EQ(dialog.Item<CMSMask>(CKvGuiFBTemplatePropDlg::S_Rows()[1].text)->text(), "");
        CloseBox(dialog);
    }
    EXPECT_EQ(store.GetSettingsCount(), 5) << "Cancel writes nothing";
    CKvGuiFBTemplatePropDlg dialog(&store, kTitle, nullptr);
    OpenDialog(dialog);
    PressButton(dialog, IDOK);
    EXPECT_EQ(store.GetSettingsCount(), 30);
    EXPECT_EQ(StoredText(store, kTitle + "\\" + KVS_TB_TEXT02), "");
    double height = -1;
    store.GetDouble(kTitle + "\\" + KVS_TEXT02_TS, height);
    EXPECT_DOUBLE_EQ(height, 0.0) << "a blank text's height is not read";
    store.GetDouble(kTitle + "\\" + KVS_TEXT03_TS, height);
    EXPECT_DOUBLE_EQ(height, 0.0);
    store.GetDouble(kTitle + "\\" + KVS_TEXT01_TS, height);
    EXPECT_DOUBLE_EQ(height, 0.2);
}

TEST_F(TemplateDialogs, TheManagerRewritesTheSymbolFileOnEveryCloseAndItReadsBackTheSameSymbols)
{
    kvtest::TempInstall install;
    const std::string prefix = kFramePost + "\\" + KVS_GRAPH_FILE_DETAIL;
    const std::string file = CKvDispSymbols::S_GetGlobalSymFilePath();
    fs::create_directories(fs::path(kvfs::NativePath(file)).parent_path());
    const std::string drawing = Corpus("symbol26_body.drw");
    {
        CKvGuiGraFileManagerDlg manager(prefix, &store, 601, 699, file, nullptr);
        OpenDialog(manager);
        PickFile(drawing);
        OnNext<CKvGuiSymbolInfoDlg>([](CKvGuiSymbolInfoDlg& info) {
            info.SetDlgItemText(CKvGuiSymbolInfoDlg::IDC_SYMBOL_DESCRIPTION, "Compass rose");
            info.Item<QAbstractButton>(IDOK)->click();
        });
        manager.SendCommand(CKvGuiGraFileManagerDlg::IDC_ADD);
        EXPECT_EQ(manager.Item<QListWidget>(CKvGuiGraFileManagerDlg::IDC_LIST)->count(), 1);
        CloseBox(manager); // Esc: the file is still written
        EXPECT_FALSE(manager.isVisible());
    }
    std::vector<std::string> rows;
    store.GetVecString(prefix + "\\" + KVS_SUB_DIR_VEC, rows);
    ASSERT_EQ(rows, std::vector<std::string>{"601"});
    EXPECT_EQ(StoredFlag(store, prefix + "\\601\\" + KVS_CLB_ITEM_CHECK_STATUS), "true");
    EXPECT_FALSE(IsStored(store, prefix + "\\601\\" + KVS_TD_FILL_COLOR));
    ASSERT_TRUE(fs::exists(kvfs::NativePath(file)));
    const KvDispItemList* loaded = CKvDispSymbols::S_GetItemList(601);
    ASSERT_NE(loaded, nullptr);
    const size_t items = loaded->size();

    // read back in a table without the symbol: the same number, text, items
    // (a copy: the table loads a file's path once per process)
    const fs::path copy = fs::path(kvfs::NativePath(file)).parent_path() / "reread.tab";
    fs::copy_file(kvfs::NativePath(file), copy);
    CKvDispSymbols::S_DeleteSymbol(601);
    ASSERT_TRUE(CKvDispSymbols::S_LoadSymbols(copy.string(), "-1", true, "", false));
    std::string description;
    ASSERT_TRUE(CKvDispSymbols::S_GetSymDesc(601, description));
    EXPECT_EQ(description, "Compass rose");
    ASSERT_NE(CKvDispSymbols::S_GetItemList(601), nullptr);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(601)->size(), items);

    // the graphic-file page lists the row
    auto defaults = LayerDefaults(L_FINAL_BORDER);
    auto* page = new CKvGuiFinalBorderGraFilePg;
    PageHost host(page);
    host.SetSettings(defaults.get());
    host.SetPost(kFramePost);
    host.RefreshData();
    ASSERT_EQ(page->GetList()->count(), 1);
    EXPECT_EQ(page->GetList()->item(0)->text(), "Compass rose");
    EXPECT_EQ(StoredInt(*defaults, prefix + "\\601\\" + KVS_TD_FILL_COLOR), "0");
    EXPECT_EQ(StoredFlag(*defaults, prefix + "\\601\\" + KVS_CLB_ITEM_CHECK_STATUS), "false");
}

TEST_F(TemplateDialogs, AFailedSymbolFileWriteIsSaidAndTheManagerStaysOpenUntilCancelled)
{
    kvtest::TempInstall install;
    // the symbol file's name is taken by a folder: it cannot be written
    const fs::path taken = install.root / "user.tab";
    fs::create_directories(taken / "inside");
    const std::string prefix = kFramePost + "\\" + KVS_GRAPH_FILE_DETAIL;
    CKvGuiGraFileManagerDlg manager(prefix, &store, 600, 699, taken.string(), nullptr);
    OpenDialog(manager);
    manager.SendCommand(CKvGuiGraFileManagerDlg::IDC_DELETE); // a change, though nothing is selected
    boxes.Answer(KV_IDRETRY);
    PressButton(manager, IDOK);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts().front().find("Could not write the symbol file"), std::string::npos);
    EXPECT_TRUE(manager.isVisible()) << "Retry keeps it open";
    boxes.Answer(KV_IDCANCEL);
    CloseBox(manager);
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_FALSE(manager.isVisible());

    // unchanged, a close writes nothing and asks nothing
    CKvGuiGraFileManagerDlg quiet(prefix, &store, 600, 699, taken.string(), nullptr);
    OpenDialog(quiet);
    PressButton(quiet, IDOK);
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_FALSE(quiet.isVisible());
}

} // namespace
