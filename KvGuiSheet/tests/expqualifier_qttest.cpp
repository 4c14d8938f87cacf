// The export's qualifier sheet on the control library's test database: a
// cancelled sheet changes nothing of the export's settings, OK writes the
// sets with the chosen dataset; the OK rule; the dataset combo's first
// choice by family; the hidden drawing values; the layer's selection
// dialog behind New; and the placeholder sheet.
#include "KvGuiDefPropSheet.h"
#include "KvGuiExpQualifierSheet.h"

#include "KvDbDatasetSet.h"
#include "KvGui3DSelectsDlg.h"
#include "KvGuiConcessionSelectDlg.h"
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiLeaseBlockSelectDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvGuiSheetMemory.h"
#include "KvSettings.h"
#include "guictl_db.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace kvui;
using ExpPage = CKvGuiExpQualifierPg;

namespace {

class ExpQualifier : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        TestApplication();
        Sql({"create table ALASKA_LEH (lenum varchar2(10))", "create table GULF_MEXICO_2_LEH (lenum varchar2(10))",
             "create table TEXAS_LEH (lenum varchar2(10))", "create table TEXAS_PLI (id varchar2(10))"});
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        kvsheet::ResetMemory();
        // the export's lease settings: All mode, one parked set
        store.SetBoolean("Post#1\\ALL_QUALIFIERS", true);
        store.SetBoolean("Post#1\\SELECT_QUALIFIER", false);
        store.SetVecString("Post#1\\USET_LIST", {"USET#0"});
        store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#2"});
        store.SetString("Post#1\\USET#2\\QUAL_NAME", "Old");
        store.SetString("Post#1\\USET#2\\DATASET", "ALASKA");
        store.SetBoolean("ON_OFF", true);
    }
    void TearDown() override
    {
        CKvDbDatasetSet::Clear();
        GuiDb::TearDown();
    }

    // Runs the sheet of the layer; `act` works the page, then ends the sheet.
    int Run(E_Layer layer, std::function<void(CKvGuiExpQualifierSheet&, ExpPage&)> act)
    {
        CKvGuiExpQualifierSheet sheet(CKvLayerInfo::GetLayerTitle(layer));
        sheet.SetSettings(&store);
        sheet.SetLayer(layer);
        sheettest::OnNext<CKvGuiExpQualifierSheet>(
            [act](CKvGuiExpQualifierSheet& shown) { act(shown, *shown.GetQualifierPage()); });
        return sheet.DoModal();
    }
    static void Click(ExpPage& page, int id)
    {
        if (auto* radio = page.Item<QAbstractButton>(id); radio && radio->isCheckable())
            radio->setChecked(true);
        page.SendCommand(id);
    }
    static void ChooseDataset(ExpPage& page, const char* name)
    {
        auto* combo = page.Item<QComboBox>(ExpPage::IDC_DATASET);
        combo->setCurrentIndex(combo->findText(name));
        emit combo->activated(combo->currentIndex());
    }

    CKvSettings store;
};

std::vector<std::string> ExpList(const CKvSettings& s, const std::string& key)
{
    std::vector<std::string> list;
    s.GetVecString(key, list);
    return list;
}

} // namespace

TEST_F(ExpQualifier, ACancelledSheetChangesNothingAndOKWritesTheSetsWithTheirDataset)
{
    const std::set<std::string> before = sheettest::StoreLines(store);
    const auto work = [](CKvGuiExpQualifierSheet& sheet, ExpPage& page, bool ok) {
        Click(page, ExpPage::IDC_SELECT);
        sheettest::ConfirmSelection(true); // the lease selection dialog of the new set
        Click(page, ExpPage::IDC_NEW);
        page.Item<QListWidget>(ExpPage::IDC_LIST)->setCurrentRow(0);
        Click(page, ExpPage::IDC_DELETE); // the parked set
        ChooseDataset(page, "TEXAS");
        ok ? sheet.PressOK() : sheet.PressCancel();
    };
    EXPECT_EQ(Run(L_LEASES, [&](auto& sheet, auto& page) { work(sheet, page, false); }), IDCANCEL);
    EXPECT_EQ(sheettest::StoreLines(store), before);

    EXPECT_EQ(Run(L_LEASES, [&](auto& sheet, auto& page) { work(sheet, page, true); }), IDOK);
    EXPECT_EQ(ExpList(store, "Post#1\\USET_LIST"), std::vector<std::string>{"USET#3"});
    EXPECT_EQ(ExpList(store, "Post#1\\TEMP_USET_LIST"), std::vector<std::string>{"USET#0"});
    std::string name, dataset, old;
    store.GetString("Post#1\\USET#3\\QUAL_NAME", name);
    store.GetString("Post#1\\USET#3\\DATASET", dataset);
    EXPECT_EQ(name, "Qualifier_Set_#3");
    EXPECT_EQ(dataset, "TEXAS") << "the chosen dataset, not GULF_MEXICO";
    EXPECT_FALSE(store.GetString("Post#1\\USET#2\\QUAL_NAME", old)) << "the deleted set is gone";
    bool select = false, on = false;
    store.GetBoolean("Post#1\\SELECT_QUALIFIER", select);
    store.GetBoolean("ON_OFF", on);
    EXPECT_TRUE(select);
    EXPECT_TRUE(on) << "keys the sheet does not know stay";

    // a second opening shows the chosen dataset
    std::string shown;
    Run(L_LEASES, [&](auto& sheet, ExpPage& page) {
        shown = page.GetDlgItemText(ExpPage::IDC_DATASET);
        sheet.PressCancel();
    });
    EXPECT_EQ(shown, "TEXAS");
}

TEST_F(ExpQualifier, OKIsRefusedWhileSelectIsOnWithoutASet)
{
    std::vector<bool> states;
    const int result = Run(L_LEASES, [&](CKvGuiExpQualifierSheet& sheet, ExpPage& page) {
        states.push_back(sheet.IsOKEnabled()); // All
        page.Item<QListWidget>(ExpPage::IDC_LIST)->setCurrentRow(0);
        Click(page, ExpPage::IDC_SELECT);
        Click(page, ExpPage::IDC_DELETE);
        states.push_back(sheet.IsOKEnabled()); // Select, no set
        page.SendCommand(IDOK);                 // the page's hidden OK, as Enter gives it
        states.push_back(sheet.isVisible());
        Click(page, ExpPage::IDC_ALL);
        states.push_back(sheet.IsOKEnabled());
        Click(page, ExpPage::IDC_SELECT);
        sheettest::ConfirmSelection(true);
        Click(page, ExpPage::IDC_NEW);
        states.push_back(sheet.IsOKEnabled());
        page.SendCommand(IDOK);
    });
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(result, IDOK);
}

TEST_F(ExpQualifier, TheDatasetComboStartsOnTheFirstGulfOfMexicoDatasetAndTheDrawingValuesAreHidden)
{
    struct Case
    {
        E_Layer layer;
        std::string first; // "" for an empty combo
    };
    for (const Case& c : {Case{L_LEASES, "GULF_MEXICO_2"}, Case{L_PIPELINES, "TEXAS"}, Case{L_PLATFORMS, ""}}) {
        store.DeleteAll();
        std::string shown;
        int count = -1;
        std::vector<int> visible;
        Run(c.layer, [&](CKvGuiExpQualifierSheet& sheet, ExpPage& page) {
            shown = page.GetDlgItemText(ExpPage::IDC_DATASET);
            count = page.Item<QComboBox>(ExpPage::IDC_DATASET)->count();
            for (int id : std::vector<int>{ExpPage::IDC_PLOT_BOUNDARY, ExpPage::IDC_WIDTH_LABEL, ExpPage::IDC_WIDTH,
                                           ExpPage::IDC_TYPE_LABEL, ExpPage::IDC_TYPE, ExpPage::IDC_COLOR_LABEL,
                                           ExpPage::IDC_COLOR, ExpPage::IDC_COLOR_FILL, ExpPage::IDC_FILL_COLOR_LABEL,
                                           ExpPage::IDC_FILL_COLOR, IDOK, IDCANCEL})
                if (page.GetDlgItem(id) && page.GetDlgItem(id)->isVisible())
                    visible.push_back(id);
            EXPECT_EQ(page.GetDlgItem(ExpPage::IDC_COLOR_BAND), nullptr) << "no band controls";
            EXPECT_TRUE(page.GetDlgItem(ExpPage::IDC_NEW)->isVisible());
            sheet.PressCancel();
        });
        EXPECT_EQ(shown, c.first) << c.layer;
        EXPECT_EQ(count == 0, c.first.empty()) << c.layer;
        EXPECT_TRUE(visible.empty()) << c.layer;
    }
}

TEST_F(ExpQualifier, ThePlaceholderSheetShowsItsPageAndNeitherSavesNorLoads)
{
    CKvGuiDefPropSheet sheet;
    ASSERT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetPage(0)->windowTitle().toStdString(), "Layer Under Construction");
    const std::set<std::string> before = sheettest::StoreLines(store);
    CKvLayerSheet& layerSheet = sheet;
    layerSheet.SetSettings(&store);
    layerSheet.SetPost("Post#1");
    layerSheet.RefreshData();
    layerSheet.SaveData();
    EXPECT_EQ(sheettest::StoreLines(store), before);
    EXPECT_EQ(layerSheet.GetPost(), "Post#1");

    CKvGuiDefPropSheet bare("Layer", nullptr, 0);
    EXPECT_EQ(bare.GetPageCount(), 0);
    EXPECT_EQ(bare.GetDefaultPage(), nullptr);
}

TEST_F(ExpQualifier, NewOpensTheLayersSelectionDialogWhereTheLayerHasOne)
{
    CreateLeaseBlocks();
    CKvDbDatasetSet::Clear();
    store.DeleteAll();
    std::string title;
    const int result = Run(L_LEASE_BLOCKS, [&](CKvGuiExpQualifierSheet& sheet, ExpPage& page) {
        Click(page, ExpPage::IDC_SELECT);
        sheettest::OnNext<CKvGuiLeaseBlockSelectDlg>([&](CKvGuiLeaseBlockSelectDlg& dialog) {
            title = dialog.windowTitle().toStdString();
            dialog.SendCommand(IDCANCEL);
        });
        Click(page, ExpPage::IDC_NEW);
        EXPECT_EQ(page.Item<QListWidget>(ExpPage::IDC_LIST)->count(), 0) << "cancelled";
        sheet.PressCancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(title, "Detail Selection - Lease Block");
}

// The selection dialog behind New for every layer the export narrows, and
// none for the others.
TEST_F(ExpQualifier, EachExportLayerHasItsSelectionDialog)
{
    using Is = std::function<bool(CKvGuiSelectDlg*)>;
    auto of = [](auto* kind) -> Is {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        return [](CKvGuiSelectDlg* d) { return dynamic_cast<Kind*>(d) != nullptr; };
    };
    const std::vector<std::pair<E_Layer, Is>> layers = {
        {L_LEASE_BLOCKS, of(static_cast<CKvGuiLeaseBlockSelectDlg*>(nullptr))},
        {L_CONCESSIONS, of(static_cast<CKvGuiConcessionSelectDlg*>(nullptr))},
        {L_LEASES, of(static_cast<CKvGuiLeaseSelectsDlg*>(nullptr))},
        {L_PIPELINES, of(static_cast<CKvGuiPipeSelectDialog*>(nullptr))},
        {L_WELLS, of(static_cast<CKvGuiWellSelectsDlg*>(nullptr))},
        {L_3D_SHOTPOINTS, of(static_cast<CKvGui3DSelectsDlg*>(nullptr))},
        {L_FIELDS, of(static_cast<CKvGuiFieldSelectDlg*>(nullptr))},
        {L_PLATFORMS, of(static_cast<CKvGuiPlatformSelectsDlg*>(nullptr))},
        {L_FIELD_BLOCKS, of(static_cast<CKvGuiFieldSelectDlg*>(nullptr))},
        {L_SANDS, of(static_cast<CKvGuiSandSelectDlg*>(nullptr))},
        {L_RESERVOIRS, of(static_cast<CKvGuiReservoirSelectDlg*>(nullptr))},
        {L_UNITS, nullptr},
        {L_2D_SHOTPOINTS, nullptr},
        {L_PROSPECTS, nullptr},
        {L_TOWNSHIP_SECTION, nullptr},
    };
    for (const auto& [layer, is] : layers) {
        SCOPED_TRACE(CKvLayerInfo::GetLayerTitle(layer));
        Run(layer, [&, layer = layer, is = is](CKvGuiExpQualifierSheet& sheet, ExpPage& page) {
            std::unique_ptr<CKvGuiSelectDlg> dialog(page.V_CreateSelectsDlg(&store, "Post#1\\USET#1"));
            if (is)
                EXPECT_TRUE(dialog && is(dialog.get())) << layer;
            else
                EXPECT_EQ(dialog, nullptr) << layer;
            sheet.PressCancel();
        });
    }
}
