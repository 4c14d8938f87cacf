// Helpers of the layer-query tests (see layers_support.h).
#include "layers_support.h"

#include "RapidBar.h"
#include "mapdemo_support.h"
#include "KvDbInfo.h"
#include "MapLayerQuery.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace layertest {

void SelectDatasets(int code, const std::vector<SelectedDataset>& datasets)
{
    const int kind = mapgfx::GuiKindIndex(code);
    if (kind < 0)
        return;
    mapgfx::GuiDatasetLayer& d = mapgfx::GuiRecords().datasets[kind];
    std::memset(d.names, 0, sizeof d.names);
    std::memset(d.owners, 0, sizeof d.owners);
    std::memset(d.selectedNames, 0, sizeof d.selectedNames);
    d.available = d.selected = static_cast<int>(datasets.size());
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        std::strncpy(d.owners[i], datasets[i].owner.c_str(), mapgfx::kNameSlot - 1);
        std::strncpy(d.names[i], datasets[i].name.c_str(), mapgfx::kNameSlot - 1);
        std::strncpy(d.selectedNames[i], datasets[i].name.c_str(), mapgfx::kNameSlot - 1);
        d.colors[i] = datasets[i].colour;
    }
}

void ClearDatasets()
{
    for (int code = 11; code <= 26; ++code)
        SelectDatasets(code, {});
}

void OnlyLeaseBlocksOn()
{
    for (int offset : {0, 56, 108, 148, 160, 164, 168, 172, 176, 180, 228, 340, 348, 352, 356, 360, 364, 368}) {
        const std::int32_t off = 0;
        std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &off, sizeof off);
    }
    const std::int32_t on = 1;
    std::memcpy(mapgfx::GuiRecords().layers.bytes + 96, &on, sizeof on);
}

std::string OutputFolder()
{
    char work[4096] = "";
    GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", work, sizeof work);
    std::string path = work;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const auto folder = std::filesystem::path(path) / "Output";
    std::filesystem::create_directories(folder);
    return folder.string();
}

void DemoLayerTest::SetUp()
{
    BackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    // The operator abbreviations are read over the process's logon.
    CKvDbInfo logon(grpGetUser(), grpGetPassword(), grpGetDatabase());
    CKvMapLayerQuery::S_Disconnect();
    grpResetLayerErrors();
    grpResetPickRanges();
    grpResetDrawRecord();
    grpClearAllDisplayLists();
    grpClearPickLabels(1, kMapPickSlots);
    ClearDatasets();
    grpSetMapBounds(m_bounds);
    grpSetMapZone(15);
}

void DemoLayerTest::TearDown()
{
    ClearDatasets();
    CKvMapLayerQuery::S_Disconnect();
    OraLogoff();
}

} // namespace layertest
