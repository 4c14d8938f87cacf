// The file layers' sheets on their real defaults, the shape sheet's pages
// by ES_TYPE (kept, with their edits, while the type stays), the geometry
// pages' fallbacks and rules, the ten-text limit of the polygon text
// locations (several added at once included), and the Landmark page's
// fallbacks and file picking from the work folder.
#include "KvGuiExternalSheets.h"

#include "FilePickCtrl.h"
#include "KvColorButton.h"
#include "KvGuiPointSymbolButton.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using Shp = CKvGuiExternalShpSheet;
using Line = CKvGuiExternalShpPolylinePg;
using Point = CKvGuiExternalShpPointPg;
using TexLoc = CKvGuiExternalShpPolygonTexLocPg;
using LM = CKvGuiExtLMOptionPg;

const std::string kExt = "Post#1\\";

std::vector<std::string> TabsOf(CKvGuiPropertySheet& sheet)
{
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
    return tabs;
}

class ExternalSheets : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }
    template <class Sheet> std::unique_ptr<Sheet> Open(CKvSettings& store)
    {
        auto sheet = std::make_unique<Sheet>();
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return sheet;
    }
    // The fields of a shape file and its type.
    static void Fields(CKvSettings& store, int count, int type)
    {
        std::vector<std::string> fields;
        for (int i = 1; i <= count; ++i)
            fields.push_back("FIELD" + std::to_string(i));
        store.SetVecString(kExt + KVS_ES_TEXT_FIELDS, fields);
        store.SetInteger(kExt + KVS_ES_TYPE, type);
    }
    MessageCapture boxes;
};

TEST_F(ExternalSheets, OnTheirDefaultsTheSheetsWriteBackWhatTheyRead)
{
    struct Case
    {
        E_Layer layer;
        int type; // ES_TYPE for the shape layer, 0 none
        std::vector<std::string> tabs;
        std::set<std::string> written; // keys the defaults lack and a save writes
    };
    // the drawing layer's defaults have no CLIP: the page shows clipping
    // on, as the item draws without the key, and saves it
    const Case cases[] = {
        {L_KV_DRAWING, 0, {"Drawing File"}, {kExt + KVS_USET_0 + "\\" + KVS_CLIP}},
        {L_DXF, 0, {"DXF File"}, {}},
        {L_LANDMARK, 0, {"External Land Mark Option"}, {}},
        {L_SHAPE, 0, {"Shape File"}, {}},
        {L_SHAPE, 1, {"Shape File", "Shape Point"}, {}},
        {L_SHAPE, 2, {"Shape File", "Shape Polyline"}, {}},
        {L_SHAPE, 3, {"Shape File", "Shape Polygon", "Text Locations:"}, {}},
    };
    for (const Case& c : cases) {
        auto store = LayerDefaults(c.layer);
        if (c.type)
            Fields(*store, 3, c.type);
        const auto before = StoreEntries(*store);
        std::unique_ptr<CKvGuiPropertySheet> sheet;
        switch (c.layer) {
        case L_KV_DRAWING:
            sheet = Open<CKvGuiExternalDataSheet>(*store);
            break;
        case L_DXF:
            sheet = Open<CKvGuiExternalDxfSheet>(*store);
            break;
        case L_LANDMARK:
            sheet = Open<CKvGuiExternalLMSheet>(*store);
            break;
        default:
            sheet = Open<CKvGuiExternalShpSheet>(*store);
            break;
        }
        EXPECT_EQ(TabsOf(*sheet), c.tabs) << c.layer << " " << c.type;
        sheet->SaveData();
        sheet->RefreshData();
        sheet->SaveData();
        EXPECT_EQ(TabsOf(*sheet), c.tabs) << c.layer << " " << c.type;
        EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), c.written) << c.layer << " " << c.type;
    }
}

TEST_F(ExternalSheets, TheShapePagesFollowTheTypeAndKeepTheirEditsWhileItStays)
{
    CKvSettings store;
    Fields(store, 3, 3);
    auto sheet = Open<Shp>(store);
    EXPECT_EQ(TabsOf(*sheet), (std::vector<std::string>{"Shape File", "Shape Polygon", "Text Locations:"}));
    auto* polygon = sheet->GetPageOfType(Shp::SLOT_POLYGON);
    ASSERT_NE(polygon, nullptr);
    polygon->setObjectName("first polygon page"); // a new object would not carry it
    polygon->CheckDlgButton(CKvGuiExternalShpPolygonPg::IDC_COLOR_FILL, true);
    sheet->SaveData();
    // a refresh with the same type keeps the page objects
    sheet->RefreshData();
    EXPECT_EQ(sheet->GetPageOfType(Shp::SLOT_POLYGON)->objectName(), "first polygon page");
    EXPECT_EQ(sheet->GetPageCount(), 3);
    EXPECT_TRUE(polygon->IsDlgButtonChecked(CKvGuiExternalShpPolygonPg::IDC_COLOR_FILL));
    int fill = 0;
    store.GetInteger(kExt + KVS_ES_POLYGON_COLOR_FILL, fill);
    EXPECT_EQ(fill, 1);

    store.SetInteger(kExt + KVS_ES_TYPE, 1);
    sheet->RefreshData();
    EXPECT_EQ(TabsOf(*sheet), (std::vector<std::string>{"Shape File", "Shape Point"}));
    EXPECT_FALSE(sheet->IsPageInSheet(sheet->GetPageOfType(Shp::SLOT_POLYGON)));
    store.Delete(kExt + KVS_ES_TYPE);
    sheet->RefreshData();
    EXPECT_EQ(TabsOf(*sheet), (std::vector<std::string>{"Shape File"}));
    EXPECT_EQ(sheet->GetPageOfType(7), nullptr);
    EXPECT_EQ(sheet->CreatePageOfType(-1), nullptr);

    // the file pages write only their clipping switch
    store.SetString(kExt + KVS_USET_0 + "\\" + KVS_IMPORTED_FILES, "/data/gulf.shp");
    sheet->RefreshData();
    auto* file = sheet->GetPageOfType(Shp::SLOT_FILE);
    EXPECT_EQ(file->GetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE), "/data/gulf.shp");
    file->CheckDlgButton(CKvGuiExternalShpFilePg::IDC_CLIP, false);
    const auto before = StoreEntries(store);
    sheet->SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(store)), std::set<std::string>{kExt + KVS_CLIP_ALL});

    CKvSettings drawing;
    auto drw = Open<CKvGuiExternalDataSheet>(drawing);
    drw->SaveData();
    bool clip = false;
    EXPECT_TRUE(drawing.GetBoolean(kExt + KVS_USET_0 + "\\" + KVS_CLIP, clip));
    EXPECT_EQ(drawing.GetSettingsCount(), 1);
}

// "Browse..." of the shape-file page gives the sheet's post the file its
// layer draws, as the layer's New does; Cancel changes nothing.
TEST_F(ExternalSheets, TheShapeFilePageBrowsesForTheFileOfItsPost)
{
    const kvtest::TempInstall install;
    const std::string shp = (install.work / "blocks.shp").string();
    std::ofstream(shp).put('\0');
    CKvSettings store;
    store.SetBoolean(kExt + KVS_CLIP_ALL, true);
    auto sheet = Open<Shp>(store);
    auto* file = static_cast<CKvGuiExternalShpFilePg*>(sheet->GetPageOfType(Shp::SLOT_FILE));
    file->CheckDlgButton(CKvGuiExternalShpFilePg::IDC_CLIP, false);

    const auto before = StoreEntries(store);
    std::string title;
    PickFile("", &title);
    file->OnBrowse();
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(StoreEntries(store), before);

    PickFile(shp);
    file->OnBrowse();
    const std::string set = kExt + KVS_USET_0 + "\\";
    std::string path, ext;
    std::vector<std::string> usets;
    int level = -1;
    bool clip = true;
    EXPECT_TRUE(store.GetString(set + KVS_IMPORTED_FILES, path));
    EXPECT_EQ(path, shp);
    EXPECT_TRUE(store.GetString(set + KVS_IMPORTED_EXT, ext));
    EXPECT_EQ(ext, "SHP");
    EXPECT_TRUE(store.GetVecString(kExt + KVS_USET_LIST, usets));
    EXPECT_EQ(usets, std::vector<std::string>{"USET#0"});
    EXPECT_TRUE(store.GetInteger(set + KVS_REFRESH_LEVEL, level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(file->GetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE), shp);
    // the switch set before browsing is kept
    EXPECT_TRUE(store.GetBoolean(kExt + KVS_CLIP_ALL, clip));
    EXPECT_FALSE(clip);
    EXPECT_FALSE(file->IsDlgButtonChecked(CKvGuiExternalShpFilePg::IDC_CLIP));
    EXPECT_TRUE(boxes.Texts().empty());
}

// A path typed into the shape-file page's box is the post's file when the
// sheet saves, as one chosen with Browse; a path that names no file is
// said with the file kept, and the box shows that file again.
TEST_F(ExternalSheets, AShapeFileTypedIsTakenAsOneBrowsedFor)
{
    const kvtest::TempInstall install;
    const std::string shp = (install.work / "blocks.shp").string();
    std::ofstream(shp).put('\0');
    CKvSettings store;
    auto sheet = Open<Shp>(store);
    auto* file = static_cast<CKvGuiExternalShpFilePg*>(sheet->GetPageOfType(Shp::SLOT_FILE));
    EXPECT_FALSE(file->Item<QLineEdit>(CKvGuiExternalShpFilePg::IDC_FILE)->isReadOnly());
    const std::string set = kExt + KVS_USET_0 + "\\";

    file->SetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE, "  " + shp + " ");
    sheet->SaveData();
    std::string path, ext;
    std::vector<std::string> usets;
    int level = -1;
    EXPECT_TRUE(store.GetString(set + KVS_IMPORTED_FILES, path));
    EXPECT_EQ(path, shp);
    EXPECT_TRUE(store.GetString(set + KVS_IMPORTED_EXT, ext));
    EXPECT_EQ(ext, "SHP");
    EXPECT_TRUE(store.GetVecString(kExt + KVS_USET_LIST, usets));
    EXPECT_EQ(usets, std::vector<std::string>{"USET#0"});
    EXPECT_TRUE(store.GetInteger(set + KVS_REFRESH_LEVEL, level));
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(boxes.Texts().empty());

    const auto before = StoreEntries(store);
    const std::string missing = (install.work / "no such.shp").string();
    file->SetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE, missing);
    sheet->SaveData();
    EXPECT_EQ(StoreEntries(store), before);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Shape File: \"" + missing +
                                                      "\" is no file that can be read, so the layer keeps \"" + shp +
                                                      "\". Type the path of a shape file (.shp) or choose one with "
                                                      "\"Browse...\"."});
    EXPECT_EQ(file->GetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE), shp);
}

TEST_F(ExternalSheets, ThePolylinePageFallsBackAndFollowsItsBoxes)
{
    CKvSettings store;
    store.SetInteger(kExt + KVS_ES_TYPE, 2);
    store.SetString(kExt + KVS_ES_TEXT_PLACEMENT, "MIDDLE");
    auto sheet = Open<Shp>(store);
    auto* page = sheet->GetPageOfType(Shp::SLOT_POLYLINE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(Line::IDC_PLACEMENT), "CENTER");
    EXPECT_DOUBLE_EQ(page->Item<CNumEdit>(Line::IDC_TEXT_HEIGHT)->GetValue(), 0.2);
    EXPECT_EQ(page->Item<CColorButton>(Line::IDC_LINE_COLOR)->GetCWTValue(), 8);
    struct Case
    {
        bool field1, multiple;
        bool list1, placement, distance, height;
    };
    const Case cases[] = {{true, true, true, false, true, true},
                          {true, false, true, true, false, true},
                          {false, true, false, false, false, false}};
    for (const Case& c : cases) {
        page->CheckDlgButton(Line::IDC_FIELD1, c.field1);
        page->CheckDlgButton(Line::IDC_MULTIPLE, c.multiple);
        page->SendCommand(Line::IDC_MULTIPLE);
        EXPECT_EQ(page->GetDlgItem(Line::IDC_FIELD1_LIST)->isEnabled(), c.list1);
        EXPECT_EQ(page->GetDlgItem(Line::IDC_PLACEMENT)->isEnabled(), c.placement);
        EXPECT_EQ(page->GetDlgItem(Line::IDC_DISTANCE)->isEnabled(), c.distance);
        EXPECT_EQ(page->GetDlgItem(Line::IDC_TEXT_HEIGHT)->isEnabled(), c.height);
    }
    sheet->SaveData();
    int index = 0;
    store.GetInteger(kExt + KVS_ES_TEXT_INDEX, index);
    EXPECT_EQ(index, -1) << "no fields: no row";
    std::string placement;
    store.GetString(kExt + KVS_ES_TEXT_PLACEMENT, placement);
    EXPECT_EQ(placement, "CENTER");

    // a stored row beyond the fields selects none
    Fields(store, 2, 2);
    store.SetInteger(kExt + KVS_ES_TEXT_INDEX, 5);
    store.SetInteger(kExt + KVS_ES_TEXT_INDEX2, 1);
    sheet->RefreshData();
    EXPECT_EQ(page->Item<QComboBox>(Line::IDC_FIELD1_LIST)->currentIndex(), -1);
    EXPECT_EQ(page->GetDlgItemText(Line::IDC_FIELD2_LIST), "FIELD2");
}

TEST_F(ExternalSheets, ThePointSymbolIsStoredFromItsFirstId)
{
    struct Case
    {
        int stored; // -1: missing
        unsigned shown;
    };
    for (const Case& c : {Case{-1, 13026}, Case{3, 13024}, Case{0, 13021}}) {
        CKvSettings store;
        store.SetInteger(kExt + KVS_ES_TYPE, 1);
        if (c.stored >= 0)
            store.SetInteger(kExt + KVS_ES_POINT_TYPE, c.stored);
        auto sheet = Open<Shp>(store);
        auto* page = sheet->GetPageOfType(Shp::SLOT_POINT);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Item<CKvGuiPointSymbolButton>(Point::IDC_SYMBOL)->GetSymbol(), c.shown) << c.stored;
        sheet->SaveData();
        int type = -1;
        store.GetInteger(kExt + KVS_ES_POINT_TYPE, type);
        EXPECT_EQ(type, static_cast<int>(c.shown) - Point::FIRST_SYMBOL_ID) << c.stored;
    }
}

TEST_F(ExternalSheets, NoMoreThanTenTextsAreChosenHoweverTheyAreAdded)
{
    CKvSettings store;
    Fields(store, 11, 3);
    auto sheet = Open<Shp>(store);
    auto* page = dynamic_cast<TexLoc*>(sheet->GetPageOfType(Shp::SLOT_TEXT_LOCATIONS));
    ASSERT_NE(page, nullptr);
    auto* available = page->Item<QListWidget>(TexLoc::IDC_AVAILABLE);
    auto* chosen = page->Item<QListWidget>(TexLoc::IDC_CHOSEN);
    ASSERT_EQ(available->count(), 11);
    const auto chosenCount = [&store] {
        std::vector<std::string> monikers;
        store.GetVecString(kExt + KVS_CHOSEN_LIST_ITEMS, monikers);
        return monikers.size();
    };
    page->Item<QAbstractButton>(TexLoc::IDC_ADD_ALL)->click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The number of chosen items can not exceed ten."});
    EXPECT_EQ(chosen->count(), 0);
    // nine one by one, then two at once: refused
    for (int i = 0; i < 9; ++i) {
        sheettest::SelectTexts(available, {available->item(0)->text().toStdString()});
        page->Item<QAbstractButton>(TexLoc::IDC_ADD)->click();
    }
    EXPECT_EQ(chosenCount(), 9u);
    boxes.Clear();
    sheettest::SelectTexts(available, {available->item(0)->text().toStdString(), available->item(1)->text().toStdString()});
    page->Item<QAbstractButton>(TexLoc::IDC_ADD)->click();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(chosenCount(), 9u);
    sheettest::SelectTexts(available, {available->item(0)->text().toStdString()});
    page->Item<QAbstractButton>(TexLoc::IDC_ADD)->click();
    EXPECT_EQ(chosenCount(), 10u);
    boxes.Clear();
    sheettest::SelectTexts(available, {available->item(0)->text().toStdString()});
    page->Item<QAbstractButton>(TexLoc::IDC_ADD)->click();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(chosenCount(), 10u);

    // ten fields: all ten at once
    CKvSettings ten;
    Fields(ten, 10, 3);
    auto tenSheet = Open<Shp>(ten);
    auto* tenPage = tenSheet->GetPageOfType(Shp::SLOT_TEXT_LOCATIONS);
    boxes.Clear();
    tenPage->Item<QAbstractButton>(TexLoc::IDC_ADD_ALL)->click();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(tenPage->Item<QListWidget>(TexLoc::IDC_CHOSEN)->count(), 10);
}

TEST_F(ExternalSheets, ChosenTextsTakeTheFieldNamesAtTheirPositions)
{
    EXPECT_EQ(TexLoc::TextItemIndex("ES_TEXT2"), 1);
    EXPECT_EQ(TexLoc::TextItemIndex("ES_TEXT"), -1);
    EXPECT_EQ(TexLoc::TextItemIndex("ES_TEXTX"), -1);
    EXPECT_EQ(TexLoc::TextItemIndex("OTHER3"), -1);
    CKvSettings store;
    Fields(store, 3, 3);
    store.SetVecString(kExt + KVS_CHOSEN_LIST_ITEMS, {"ES_TEXT2", "ES_TEXT5"});
    store.SetString(kExt + "ES_TEXT2\\" + KVS_DESCRIPTIVE_NAME, "OLD");
    store.SetString(kExt + "ES_TEXT5\\" + KVS_DESCRIPTIVE_NAME, "KEPT");
    auto sheet = Open<Shp>(store);
    std::string name;
    store.GetString(kExt + "ES_TEXT2\\" + KVS_DESCRIPTIVE_NAME, name);
    EXPECT_EQ(name, "FIELD2");
    store.GetString(kExt + "ES_TEXT5\\" + KVS_DESCRIPTIVE_NAME, name);
    EXPECT_EQ(name, "KEPT");
    auto* page = sheet->GetPageOfType(Shp::SLOT_TEXT_LOCATIONS);
    EXPECT_EQ(page->GetDlgItemText(TexLoc::IDC_VER_LOC), "TOP");
    sheet->SaveData();
    std::string location;
    store.GetString(kExt + KVS_TEXT_VER_LOC, location);
    EXPECT_EQ(location, "TOP");
}

TEST_F(ExternalSheets, TheLandmarkPageFallsBackAndPicksItsFilesFromTheWorkFolder)
{
    kvtest::TempInstall install;
    CKvSettings store;
    auto sheet = Open<CKvGuiExternalLMSheet>(store);
    LM& page = *sheet->GetOptionPage();
    for (int id : {LM::IDC_FILL, LM::IDC_CLIP, LM::IDC_MERGE})
        EXPECT_TRUE(page.IsDlgButtonChecked(id)) << id;
    EXPECT_EQ(page.Item<CColorButton>(LM::IDC_FILL_COLOR)->GetCWTValue(), 6);
    EXPECT_EQ(page.Item<CColorButton>(LM::IDC_TEXT_COLOR)->GetCWTValue(), 8);
    EXPECT_DOUBLE_EQ(page.Item<CNumEdit>(LM::IDC_TEXT_HEIGHT)->GetValue(), 0.2);
    EXPECT_EQ(page.GetDlgItemText(LM::IDC_FILES), "");
    page.CheckDlgButton(LM::IDC_FILL, false);
    page.SendCommand(LM::IDC_FILL);
    EXPECT_FALSE(page.GetDlgItem(LM::IDC_FILL_COLOR)->isEnabled());

    // the picker opens in the work folder; three files picked
    const std::filesystem::path work = kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true));
    std::filesystem::create_directories(work);
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        std::ofstream(work / name) << "x\n";
    std::string folder;
    OnNext<CFilePickCtrl>([&folder](CFilePickCtrl& picker) {
        folder = picker.GetCurrentFolder();
        auto* list = picker.Item<QListWidget>(CFilePickCtrl::IDC_LIST);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(list->item(i)->text().endsWith(".txt"));
        picker.Item<QAbstractButton>(IDOK)->click();
    });
    page.SendCommand(LM::IDC_BROWSE);
    EXPECT_EQ(std::filesystem::path(folder), work / "");
    std::vector<std::string> files;
    store.GetVecString(kExt + KVS_ELM_VEC_FILES, files);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(page.GetDlgItemText(LM::IDC_FILES), files[0] + ";" + files[1] + ";" + files[2] + ";");
    // a cancelled picker changes nothing
    OnNext<CFilePickCtrl>([](CFilePickCtrl& picker) { picker.Item<QAbstractButton>(IDCANCEL)->click(); });
    page.SendCommand(LM::IDC_BROWSE);
    std::vector<std::string> after;
    store.GetVecString(kExt + KVS_ELM_VEC_FILES, after);
    EXPECT_EQ(after, files);
    sheet->SaveData();
    int fill = 1;
    store.GetInteger(kExt + KVS_ELM_COLOR_FILL_CHECK, fill);
    EXPECT_EQ(fill, 0);
}

} // namespace
