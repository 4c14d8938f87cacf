#include "layerdb_support.h"

#include "KvDbDatasetSet.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSheetMemory.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvtestapp.h"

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
    tables.push_back("create table TGSGOM_2D (id varchar2(10))");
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
