// The well sheet's "Datasets" page, its export variant and the two well
// sheets, on the well layer's defaults (on the control library's test
// database, which gives each data type's datasets): the controls of each
// data type as a table, the enabling rules, "Select" on a copy, "Apply
// Selection to All", what a save writes, a stored data type that names
// none, the dataset flag kept for the next page, the export page by PC
// flag, the export sheet's Cancel, and the well sheet's tabs.
#include "KvGuiWellDatasetPage.h"

#include "KvColorButton.h"
#include "KvDatasetDualListMgr.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiWellSheet.h"
#include "KvGuiWellTextPage.h"
#include "KvSettings.h"
#include "kvmodalscript.h"
#include "sheet_support.h"
#include "wellpage_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using Page = CKvGuiWellDatasetPage;
using V = std::vector<std::string>;
using Keys = std::set<std::string>;
const std::string P = "Post#1\\";

// The page with the test's selection dialog behind "Select".
class SelectingPage : public CKvGuiWellDatasetPage
{
public:
    explicit SelectingPage(CKvProjectInfo* info)
        : CKvGuiWellDatasetPage(info)
    {
    }
    CKvGuiSelectDlg* CreateSelectsDlg(CKvSettings* settings, const std::string& prefix) override
    {
        ++dialogs;
        lastPrefix = prefix;
        return new AreaSelectDlg(settings, prefix, this);
    }
    int dialogs = 0;
    std::string lastPrefix;
};

class WellDatasets : public wellpagetest::WellPageTest
{
protected:
    void SetUp() override
    {
        WellPageTest::SetUp();
        Sql({"create table TEXAS_WELL_HDR (api varchar2(12))", "create table ALASKA_WELL_HDR (api varchar2(12))",
             "create table GULF_MEXICO_WDIR_HDR (api varchar2(12))", "create table UQI_WDIR_HDR (api varchar2(12))",
             "create table GULF_MEXICO_WLOG_CNTL (api varchar2(12))"});
    }
    SelectingPage& Make(bool gis = false)
    {
        page = new SelectingPage(&info);
        Host(page, gis);
        return *page;
    }
    void ChooseType(int type)
    {
        auto* combo = page->Item<QComboBox>(Page::IDC_DATA_TYPE);
        combo->setCurrentIndex(type);
        emit combo->activated(type);
    }
    bool Shown(int id) { return page->GetDlgItem(id) && !page->GetDlgItem(id)->isHidden(); }
    V Sets(const std::string& prefix = "Post#1")
    {
        V sets;
        store->GetVecString(prefix + "\\USET_LIST", sets);
        return sets;
    }
    std::string Str(const std::string& key)
    {
        std::string value = "<none>";
        store->GetString(P + key, value);
        return value;
    }
    int Int(const std::string& key)
    {
        int value = -99;
        store->GetInteger(P + key, value);
        return value;
    }
    void Click(int id) { page->SendCommand(id); }

    SelectingPage* page = nullptr;
};

} // namespace

TEST_F(WellDatasets, EachDataTypeShowsItsControls)
{
    Make();
    const std::vector<int> symbolsOnly{Page::IDC_SELECT, Page::IDC_APPLY_ALL, Page::IDC_ALL,
                                       Page::IDC_SELECTION_LABEL, Page::IDC_IMPORT, Page::IDC_EXPORT};
    const std::vector<int> values{Page::IDC_COLOR, Page::IDC_POST_INACTIVE, Page::IDC_INACTIVE_COLOR,
                                  Page::IDC_INACTIVE_COLOR_LABEL, Page::IDC_COLOR_LABEL, Page::IDC_WIDTH,
                                  Page::IDC_WIDTH_LABEL, Page::IDC_OPTIONS_GROUP};
    for (int type = 0; type < Page::TYPE_COUNT; ++type) {
        SCOPED_TRACE(Page::S_TypeText(type));
        ChooseType(type);
        for (int id : symbolsOnly)
            EXPECT_EQ(Shown(id), type == 0) << id;
        for (int id : values)
            EXPECT_EQ(Shown(id), type != 5 && type != 6) << id;
        EXPECT_EQ(Shown(Page::IDC_LINE_TYPE), type == 1);
        EXPECT_EQ(Shown(Page::IDC_LINE_TYPE_LABEL), type == 1);
        const std::string& key = Page::S_TypeKey(type);
        EXPECT_EQ(page->GetManager().GetPrefix(), key.empty() ? "Post#1" : "Post#1\\" + key);
    }
    // each type's own datasets on offer
    ChooseType(1);
    V offered = Texts(Page::IDC_AVAILABLE);
    for (const std::string& t : Texts(Page::IDC_CHOSEN))
        offered.push_back(t);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (V{"GULF_MEXICO", "UQI"}));
}

TEST_F(WellDatasets, TheInactiveColourFollowsTheSelectionAndTheBox)
{
    Make();
    Add(Page::IDC_AVAILABLE, Page::IDC_ADD, {"TEXAS"});
    Select(Page::IDC_CHOSEN, {"GULF_MEXICO", "TEXAS"});
    for (int id : {Page::IDC_COLOR, Page::IDC_WIDTH, Page::IDC_INACTIVE_COLOR, Page::IDC_POST_INACTIVE})
        EXPECT_FALSE(Enabled(id)) << id;
    Select(Page::IDC_CHOSEN, {"TEXAS"});
    EXPECT_TRUE(Enabled(Page::IDC_POST_INACTIVE));
    EXPECT_FALSE(Enabled(Page::IDC_INACTIVE_COLOR)) << "the box is unchecked";
    page->CheckDlgButton(Page::IDC_POST_INACTIVE, true);
    Click(Page::IDC_POST_INACTIVE);
    EXPECT_TRUE(Enabled(Page::IDC_INACTIVE_COLOR));
    EXPECT_TRUE(Enabled(Page::IDC_INACTIVE_COLOR_LABEL));

    Make(true);
    Select(Page::IDC_CHOSEN, {"GULF_MEXICO"});
    page->CheckDlgButton(Page::IDC_POST_INACTIVE, true);
    Click(Page::IDC_POST_INACTIVE);
    for (int id : {Page::IDC_POST_INACTIVE, Page::IDC_INACTIVE_COLOR, Page::IDC_INACTIVE_COLOR_LABEL})
        EXPECT_FALSE(Enabled(id)) << id << " in GIS";
    EXPECT_TRUE(Enabled(Page::IDC_COLOR));
}

TEST_F(WellDatasets, SelectEditsACopyAndOKPutsItBack)
{
    Make();
    Select(Page::IDC_CHOSEN, {"GULF_MEXICO"});
    const auto before = StoreEntries(*store);
    Confirm(false);
    Click(Page::IDC_SELECT);
    EXPECT_EQ(page->dialogs, 1);
    EXPECT_EQ(page->lastPrefix, "Post#1\\USET#1");
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{});
    Confirm(true);
    Click(Page::IDC_SELECT);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{P + "USET#1\\AREA"});

    // no set selected: no dialog
    List(Page::IDC_CHOSEN)->clearSelection();
    Click(Page::IDC_SELECT);
    EXPECT_EQ(page->dialogs, 2);
}

TEST_F(WellDatasets, ApplyToAllGivesTheFirstSetsCriteriaAndKeepsEachSetsOwnValues)
{
    Make();
    store->SetString(P + "USET#1\\AREA", "EI");
    store->SetInteger(P + "USET#1\\LINE_TYPE", 3);
    const auto before = StoreEntries(*store);
    Click(Page::IDC_APPLY_ALL);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{}) << "one set: nothing";

    Add(Page::IDC_AVAILABLE, Page::IDC_ADD, {"TEXAS", "ALASKA"});
    ASSERT_EQ(Sets(), (V{"USET#1", "USET#2", "USET#3"}));
    store->SetBoolean(P + "USET#2\\SELECT_ALL", false);
    store->SetString(P + "USET#3\\AREA", "SM");
    store->SetString(P + "USET#3\\OTHER", "x");
    Click(Page::IDC_APPLY_ALL);
    for (const char* set : {"USET#2", "USET#3"}) {
        SCOPED_TRACE(set);
        const std::string s = std::string(set) + "\\";
        EXPECT_EQ(Str(s + "AREA"), "EI");
        EXPECT_EQ(Int(s + "LINE_TYPE"), 3);
        bool all = false;
        EXPECT_TRUE(store->GetBoolean(P + s + "SELECT_ALL", all));
        EXPECT_TRUE(all);
        EXPECT_EQ(Str(s + "QUAL_NAME"), "GULF_MEXICO");
    }
    EXPECT_EQ(Str("USET#3\\OTHER"), "<none>") << "the set's other criteria go";
    EXPECT_EQ(Str("USET#2\\DATASET"), "TEXAS");
    EXPECT_EQ(Str("USET#3\\DATASET"), "ALASKA");
    EXPECT_EQ(Int("USET#2\\COLOR"), 5);
    EXPECT_EQ(Int("USET#3\\COLOR"), 1);
    EXPECT_EQ(Int("USET#3\\INACTIVE_WELL_COLOR"), 24);
    EXPECT_EQ(Int("USET#1\\COLOR"), 6);
}

TEST_F(WellDatasets, ASaveWritesTheTypeShownAndTheInactiveBox)
{
    Make();
    const auto before = StoreEntries(*store);
    host->SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{});
    ChooseType(3);
    page->CheckDlgButton(Page::IDC_POST_INACTIVE, true);
    host->SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), (Keys{P + "MUL_DATATYPE", P + "POST_INACTIVEWELL_DIFF_COLOR"}));
    EXPECT_EQ(Int("MUL_DATATYPE"), 3);
    Make();
    EXPECT_EQ(page->GetDataType(), 3) << "reopens on the type saved";
    EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_POST_INACTIVE));
}

TEST_F(WellDatasets, AStoredTypeThatNamesNoneShowsTheWellSymbols)
{
    store->SetInteger(P + "MUL_DATATYPE", 12);
    store->SetVecString(P + "MUL_WELLDIR\\USET_LIST", {"USET#1"});
    store->SetString(P + "MUL_WELLDIR\\USET#1\\DATASET", "UQI");
    Make();
    EXPECT_EQ(page->GetDataType(), 0);
    EXPECT_EQ(page->Item<QComboBox>(Page::IDC_DATA_TYPE)->currentIndex(), 0);
    EXPECT_EQ(page->GetManager().GetPrefix(), "Post#1");
    EXPECT_EQ(Texts(Page::IDC_CHOSEN), V{"GULF_MEXICO"});
    Add(Page::IDC_AVAILABLE, Page::IDC_ADD, {"TEXAS"});
    EXPECT_EQ(Sets("Post#1\\MUL_WELLDIR"), V{"USET#1"}) << "the directional sets stay";
    EXPECT_EQ(Sets(), (V{"USET#1", "USET#2"}));
}

TEST_F(WellDatasets, TheDatasetFlagGoesFromPageToPage)
{
    Make();
    EXPECT_FALSE(kvsheet::Memory().wellDatasetFlag);
    Add(Page::IDC_AVAILABLE, Page::IDC_ADD, {"TEXAS"});
    host->SaveData();
    EXPECT_TRUE(kvsheet::Memory().wellDatasetFlag) << "a new set sets it";
    Make();
    EXPECT_TRUE(page->GetManager().GetDatasetFlag());
    kvsheet::ResetMemory();
    EXPECT_FALSE(kvsheet::Memory().wellDatasetFlag);
}

TEST_F(WellDatasets, TheExportPageShowsItsSetControlsWithThePCFlagOnly)
{
    using Exp = CKvGuiExpWellDatasetPg;
    for (bool pc : {false, true}) {
        SCOPED_TRACE(pc ? "PC" : "not PC");
        CKvGuiExpWellDatasetSheet sheet("Wells");
        sheet.SetPCFlag(pc);
        sheet.SetSettings(store.get());
        sheet.RefreshData();
        Exp* exp = sheet.GetDatasetPage();
        const auto shown = [exp](int id) { return exp->GetDlgItem(id) && !exp->GetDlgItem(id)->isHidden(); };
        for (int type : {0, 2}) {
            auto* combo = exp->Item<QComboBox>(Page::IDC_DATA_TYPE);
            combo->setCurrentIndex(type);
            emit combo->activated(type);
            for (int id : {int(Page::IDC_DATA_TYPE), int(Page::IDC_AVAILABLE), int(Page::IDC_CHOSEN),
                           int(Page::IDC_ADD), int(Page::IDC_MOVE_DOWN)})
                EXPECT_TRUE(shown(id)) << id;
            for (int id : {int(Page::IDC_COLOR), int(Page::IDC_WIDTH), int(Exp::IDC_EXP_COLOR_LABEL),
                           int(Exp::IDC_EXP_WIDTH_LABEL)})
                EXPECT_FALSE(shown(id)) << id << " never";
            EXPECT_EQ(shown(Exp::IDC_EXP_GROUP), pc);
            EXPECT_EQ(shown(Exp::IDC_EXP_SELECTION_LABEL), pc);
            for (int id : {int(Page::IDC_IMPORT), int(Page::IDC_EXPORT), int(Page::IDC_ALL), int(Page::IDC_SELECT)})
                EXPECT_EQ(shown(id), pc && type == 0) << id << " type " << type;
        }
    }
}

TEST_F(WellDatasets, TheExportSheetWritesItsSetsOnOKOnly)
{
    CKvGuiExpWellDatasetSheet bare;
    EXPECT_EQ(bare.GetPost(), "Post#1");
    ASSERT_EQ(bare.GetPageCount(), 1);
    const auto before = StoreEntries(*store);
    const auto run = [this](bool ok) {
        CKvGuiExpWellDatasetSheet sheet("Wells");
        sheet.SetPCFlag(true);
        sheet.SetSettings(store.get());
        ModalScript<CKvGuiExpWellDatasetSheet> script(nullptr, [ok](CKvGuiExpWellDatasetSheet& s) {
            CKvGuiExpWellDatasetPg* exp = s.GetDatasetPage();
            sheettest::SelectTexts(exp->Item<QListWidget>(Page::IDC_AVAILABLE), {"TEXAS"});
            exp->SendCommand(Page::IDC_ADD);
            sheettest::SelectTexts(exp->Item<QListWidget>(Page::IDC_CHOSEN), {"GULF_MEXICO"});
            exp->SendCommand(Page::IDC_REMOVE);
            ok ? s.PressOK() : s.PressCancel();
        });
        sheet.DoModal();
        EXPECT_EQ(script.Runs(), 1);
    };
    run(false);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{}) << "Cancel keeps every set";
    run(true);
    EXPECT_EQ(Sets(), V{"USET#2"});
    EXPECT_EQ(Str("USET#2\\DATASET"), "TEXAS");
    EXPECT_EQ(Str("USET#1\\DATASET"), "<none>");
}

TEST_F(WellDatasets, TheWellSheetsTabsByProjectKind)
{
    const auto tabs = [](const CKvGuiPropertySheet& sheet) {
        V titles;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            titles.push_back(sheet.GetPage(i)->windowTitle().toStdString());
        return titles;
    };
    info.SetISGIS(false);
    {
        CKvGuiWellSheet sheet(&info);
        EXPECT_EQ(tabs(sheet), (V{"Datasets", "Text Control", "Directionals", "Tops", "Advanced", "Report Format"}));
    }
    // GIS: two tabs; a save leaves the other pages' keys as they were
    info.SetISGIS(true);
    store->SetString(P + "DIR_SHOW_DIR", "kept");
    store->SetString(P + "TOP_DISPLAY", "kept");
    store->SetString(P + "ADV_CLIP_WELLS", "kept");
    {
        CKvGuiWellSheet sheet(&info);
        EXPECT_EQ(tabs(sheet), (V{"Datasets", "Text Control"}));
        EXPECT_TRUE(sheet.GetDirPage() && sheet.GetRptFormatPage()) << "made, not added";
        sheet.SetSettings(store.get());
        sheet.SetPost("Post#1");
        sheet.RefreshData();
        Settle();
        sheet.SaveData();
    }
    EXPECT_EQ(Str("DIR_SHOW_DIR"), "kept");
    EXPECT_EQ(Str("TOP_DISPLAY"), "kept");
    EXPECT_EQ(Str("ADV_CLIP_WELLS"), "kept");

    CKvGuiWellSheet bare("Wells", nullptr, 0);
    EXPECT_EQ(bare.GetPageCount(), 0);
    bare.SetSettings(store.get());
    bare.RefreshData();
    bare.SaveData();
}
