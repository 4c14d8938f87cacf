// The permit sheet on the permit layer's defaults (on the control library's
// test database, which gives the permit datasets): its pages by project
// kind, the symbol page's defaults, border rule and save (a store diff),
// and the qualifier page's colour, dataset and set files.
#include "KvGuiAPDSheet.h"

#include "FilePickCtrl.h"
#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiAPDTextLocPg.h"
#include "KvGuiSelectWapdDialog.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "guictl_db.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <filesystem>
#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using Qual = CKvGuiAPDQualPg;
using Sym = CKvGuiAPDSymOptPg;
using V = std::vector<std::string>;
const std::string P = "Post#1\\";

class APDSheet : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        TestApplication();
        Sql({"create table GULF_MEXICO_WELL_APD (well_id varchar2(10))",
             "create table TEXAS_WELL_APD (well_id varchar2(10))"});
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        kvsheet::ResetMemory();
        store = LayerDefaults(L_APDS);
    }
    void TearDown() override
    {
        sheet.reset();
        CKvDbDatasetSet::Clear();
        GuiDb::TearDown();
    }
    CKvGuiAPDSheet& Open(bool gis = false)
    {
        info.SetISGIS(gis);
        sheet.reset();
        sheet = std::make_unique<CKvGuiAPDSheet>(&info);
        sheet->SetSettings(store.get());
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return *sheet;
    }
    V Tabs() const
    {
        V tabs;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            tabs.push_back(sheet->GetPage(i)->windowTitle().toStdString());
        return tabs;
    }

    CKvProjectInfo info;
    std::unique_ptr<CKvSettings> store;
    std::unique_ptr<CKvGuiAPDSheet> sheet;
};

} // namespace

TEST_F(APDSheet, PagesByProjectKind)
{
    Open(false);
    EXPECT_EQ(Tabs(), (V{"Qualifier Sets", "Text Locations", "Symbol Options"}));
    ASSERT_TRUE(sheet->GetSymbolPage());
    Open(true);
    EXPECT_EQ(Tabs(), (V{"Qualifier Sets", "Text Locations"}));
    EXPECT_EQ(sheet->GetSymbolPage(), nullptr);

    // the caption constructor makes no page: saving and reloading do nothing
    CKvGuiAPDSheet bare("APDs", nullptr, 0);
    bare.SetSettings(store.get());
    bare.SetPost("Post#1");
    const auto before = StoreEntries(*store);
    bare.RefreshData();
    bare.SaveData();
    EXPECT_EQ(bare.GetPageCount(), 0);
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(*store)).empty());
}

TEST_F(APDSheet, TheSymbolPageShowsDefaultsForMissingKeys)
{
    for (const std::string& key : {KVS_APD_SYMBOL_SIZE, KVS_APD_INACTIVE_DARK, KVS_APD_DISPLAY_SYMBOL_BORDER,
                                   KVS_APD_SYMBOL_BORDER_COLOR, KVS_APD_SYMBOL_BORDER_WIDTH})
        store->Delete(P + key);
    const auto before = StoreEntries(*store);
    Sym& page = *Open().GetSymbolPage();
    EXPECT_DOUBLE_EQ(page.Item<CNumSpinCtrl>(Sym::IDC_SIZE_SPIN)->GetPos(), 0.25);
    EXPECT_EQ(page.GetDlgItemText(Sym::IDC_SIZE), "0.250");
    EXPECT_FALSE(page.IsDlgButtonChecked(Sym::IDC_INACTIVE_DARK));
    EXPECT_TRUE(page.IsDlgButtonChecked(Sym::IDC_DISPLAY_BORDER));
    EXPECT_TRUE(page.GetDlgItem(Sym::IDC_BORDER_COLOR)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(Sym::IDC_BORDER_WIDTH)->isEnabled());
    EXPECT_EQ(page.Item<CColorButton>(Sym::IDC_BORDER_COLOR)->GetCWTValue(), 0);
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(*store)).empty()) << "loading writes nothing";
}

TEST_F(APDSheet, TheBorderBoxRulesItsButtonsAndASaveWritesOnlyThePagesKeys)
{
    store->SetInteger(P + KVS_APD_SYMBOL_BORDER_COLOR, 4);
    store->SetInteger(P + KVS_APD_SYMBOL_BORDER_WIDTH, 2);
    store->SetDouble(P + KVS_APD_SYMBOL_SIZE, 0.4);
    Open();
    Sym& page = *sheet->GetSymbolPage();
    page.CheckDlgButton(Sym::IDC_DISPLAY_BORDER, false);
    page.SendCommand(Sym::IDC_DISPLAY_BORDER);
    EXPECT_FALSE(page.GetDlgItem(Sym::IDC_BORDER_COLOR)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(Sym::IDC_BORDER_WIDTH)->isEnabled());
    page.CheckDlgButton(Sym::IDC_INACTIVE_DARK, true);

    const auto before = StoreEntries(*store);
    page.V_SaveData();
    const auto after = StoreEntries(*store);
    EXPECT_EQ(ChangedKeys(before, after),
              (std::set<std::string>{P + KVS_APD_DISPLAY_SYMBOL_BORDER, P + KVS_APD_INACTIVE_DARK}));
    EXPECT_EQ(after.at(P + KVS_APD_SYMBOL_BORDER_COLOR), "0 4");
    EXPECT_EQ(after.at(P + KVS_APD_SYMBOL_BORDER_WIDTH), "0 2");
    EXPECT_EQ(after.at(P + KVS_APD_SYMBOL_SIZE), "1 0.4");

    // the whole sheet saved over its own reload changes nothing else
    Open();
    const auto reloaded = StoreEntries(*store);
    sheet->SaveData();
    EXPECT_TRUE(ChangedKeys(reloaded, StoreEntries(*store)).empty());
}

TEST_F(APDSheet, APickedColourReachesTheSelectedSetAtOnce)
{
    store->SetBoolean(P + "ALL_QUALIFIERS", false);
    store->SetBoolean(P + "SELECT_QUALIFIER", true);
    store->SetVecString(P + "USET_LIST", {"USET#1", "USET#2"});
    store->SetVecString(P + "TEMP_USET_LIST", {"USET#0"});
    for (int n = 1; n <= 2; ++n) {
        store->SetString(P + "USET#" + std::to_string(n) + "\\QUAL_NAME", "Set " + std::to_string(n));
        store->SetInteger(P + "USET#" + std::to_string(n) + "\\COLOR", n);
    }
    Qual& page = *Open().GetQualifierPage();
    auto* list = page.Item<QListWidget>(Qual::IDC_LIST);
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    EXPECT_EQ(page.Item<CColorButton>(Qual::IDC_COLOR)->GetCWTValue(), 2);
    page.Item<CColorButton>(Qual::IDC_COLOR)->SetChange(11);
    page.SendCommand(Qual::IDC_COLOR);
    int color = 0;
    EXPECT_TRUE(store->GetInteger(P + "USET#2\\COLOR", color));
    EXPECT_EQ(color, 11);
    EXPECT_TRUE(store->GetInteger(P + "USET#1\\COLOR", color));
    EXPECT_EQ(color, 1);

    // the permit datasets fill the combo; New ties the new set to the one shown
    auto* combo = page.Item<QComboBox>(Qual::IDC_DATASET);
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(combo->findText("TEXAS"));
    std::string prefix;
    {
        // New runs the permit selection dialog over the new set (whose
        // area list this database cannot give: its box is kept)
        MessageCapture boxes;
        ModalScript<CKvGuiSelectWapdDialog> ok(nullptr, [&](CKvGuiSelectWapdDialog& d) {
            prefix = d.GetPrefix();
            d.SendCommand(IDOK);
        });
        page.SendCommand(Qual::IDC_NEW);
        EXPECT_EQ(ok.Runs(), 1);
    }
    EXPECT_EQ(prefix, P + "USET#3");
    std::string dataset;
    EXPECT_TRUE(store->GetString(P + "USET#3\\DATASET", dataset));
    EXPECT_EQ(dataset, "TEXAS");
    V sets;
    store->GetVecString(P + "USET_LIST", sets);
    EXPECT_EQ(sets, (V{"USET#1", "USET#2", "USET#3"}));
}

TEST_F(APDSheet, ExportOffersThePermitLayersFolder)
{
    store->SetBoolean(P + "ALL_QUALIFIERS", false);
    store->SetBoolean(P + "SELECT_QUALIFIER", true);
    store->SetVecString(P + "USET_LIST", {"USET#1"});
    store->SetString(P + "USET#1\\QUAL_NAME", "North");
    Qual& page = *Open().GetQualifierPage();
    page.Item<QListWidget>(Qual::IDC_LIST)->setCurrentRow(0);
    std::string title, folder;
    PickFile("north", &title, &folder);
    page.SendCommand(Qual::IDC_EXPORT);
    EXPECT_EQ(title, "Save As TambrinPC Qualifier Set File");
    EXPECT_EQ(std::filesystem::path(folder).filename(), "APDs");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "north.tqf"));
}

TEST_F(APDSheet, TheDatasetFlagIsThePermitPagesOwn)
{
    Open();
    sheet->GetQualifierPage()->GetQualSetCtrl().SetDatasetFlag(true);
    sheet->SaveData();
    EXPECT_TRUE(kvsheet::Memory().apdDatasetFlag);
    EXPECT_FALSE(kvsheet::Memory().qualifierDatasetFlag);
    kvsheet::ResetMemory();
    EXPECT_FALSE(kvsheet::Memory().apdDatasetFlag);
}
