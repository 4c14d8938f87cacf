#include "layerdb_support.h"

#include "KvDbDatasetSet.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSheetMemory.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace sheettest {

void LayerDb::SetUp()
{
    GuiDb::SetUp();
    kvui::TestApplication();
    CreateLeaseBlocks();
    std::vector<std::string> tables = {"create table TEXAS_LBI (id varchar2(10))"};
    for (const char* suffix : {"_COI", "_FIELD_HDR", "_PLI", "_PLAT_MAS", "_PROSPECT_HDR", "_UNIT_HDR",
                               "_PLANS_HDR", "_2D", "_3D_HDR"})
        for (const char* dataset : {"GULF_MEXICO", "TEXAS"})
            tables.push_back(std::string("create table ") + dataset + suffix + " (id varchar2(10))");
    // a 2-D dataset is a header table with NEG_FF and a point table with RESHOT
    for (const char* dataset : {"TGSGOM", "TEXAS"}) {
        tables.push_back(std::string("create table ") + dataset + "_HDR (neg_ff number)");
        tables.push_back(std::string("create table ") + dataset + "_PTS (reshot number)");
    }
    tables.push_back("create table VERITAS_SPEC_3D_HDR (id varchar2(10))");
    Sql(tables);
    CKvDbDatasetSet::Clear();
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
    kvsheet::ResetMemory();
}

void LayerDb::TearDown()
{
    CKvDbDatasetSet::Clear();
    GuiDb::TearDown();
}

std::unique_ptr<CKvSettings> LayerDb::Defaults(E_Layer layer, CKvProjectInfo* info)
{
    auto store = std::make_unique<CKvSettings>();
    CKvSettingsManager defaults(false, info);
    defaults.InitializePost(layer, store.get(), "Post#1");
    store->ResetChanged();
    return store;
}

std::vector<std::string> LayerDb::Tabs(const CKvGuiPropertySheet& sheet)
{
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
    return tabs;
}

void LayerDb::Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void LayerSheetDb::Open(E_Layer layer, bool gis, bool defaults)
{
    info.SetISGIS(gis);
    store = defaults ? Defaults(layer, &info) : std::make_unique<CKvSettings>();
    sheet = OpenSheet(layer, &info, *store);
    ASSERT_TRUE(sheet);
}

bool Enabled(kvui::KvDialog* page, int id)
{
    return page->GetDlgItem(id) && page->GetDlgItem(id)->isEnabled();
}

void Click(kvui::KvDialog* page, int id, bool checked)
{
    page->CheckDlgButton(id, checked);
    page->SendCommand(id);
}

std::unique_ptr<CKvGuiPropertySheet> OpenSheet(E_Layer layer, CKvProjectInfo* info, CKvSettings& store)
{
    std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(layer, info));
    if (!sheet)
        return sheet;
    sheet->SetSettings(&store);
    sheet->SetPost("Post#1");
    sheet->RefreshData();
    return sheet;
}

} // namespace sheettest
