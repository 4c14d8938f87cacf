// The window's view handed over as the map "temp" of the map program's
// settings store.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include "KvLayerInfo.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace mapgfx {

namespace {

GuiMapView g_view;

struct LayerPair
{
    int code;
    int layer;
};

// The store's colour numbers: 1-6 stay, white (7) is 8, the rest 0.
int StoreColor(int color)
{
    if (color >= 1 && color <= 6)
        return color;
    return color == 7 ? 8 : 0;
}

std::string WithoutOwner(const std::string& text)
{
    const std::size_t dot = text.find('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

void ExportDatasets(CKvSettings* wells, int code, const std::string& prefix)
{
    std::vector<std::string> names;
    const int count = GuiGetSelectedCount(code);
    for (int i = 1; i <= count; ++i) {
        const std::string name = WithoutOwner(GuiGetDatasetStr(code, i - 1));
        const std::string item = "USET#" + std::to_string(i);
        const std::string key = prefix + item;
        wells->SetString(key, name);
        wells->SetInteger(key + "\\COLOR", GuiGetLayerColor(code, i - 1));
        wells->SetInteger(key + "\\LINE_WIDTH", 0);
        names.push_back(item);
    }
    wells->SetVecString(prefix + "USET_LIST", names);
}

void ExportFirstShotDataset(CKvSettingsManager& manager, int code, int layer, const char* message)
{
    if (GuiGetSelectedCount(code) > 1)
        KvShowMessage(message, nullptr, KV_MB_OK);
    if (CKvSettings* settings = manager.GetLayerSettings(static_cast<E_Layer>(layer)))
        settings->SetString("Post#1\\USET#0", WithoutOwner(GuiGetDatasetStr(code, 0)));
}

} // namespace

void GuiSetMapView(const GuiMapView& view) { g_view = view; }

} // namespace mapgfx

using namespace mapgfx;

extern "C" void SaveNewSettings(const char* area, const char* block, const char* extension)
{
    auto manager = std::make_unique<CKvSettingsManager>(true, nullptr, std::string());
    auto layer = [&](int number) { return manager->GetLayerSettings(static_cast<E_Layer>(number)); };

    static const LayerPair switches[] = {{11, 25}, {4, 3},   {16, 13}, {21, 15}, {12, 60}, {5, 8},   {7, 4},
                                         {6, 7},   {9, 6},   {10, 10}, {25, 16}, {27, 66}, {26, 26}, {28, 28},
                                         {29, 71}, {30, 72}, {31, 73}, {32, 74}, {33, 70}};
    for (const LayerPair& p : switches)
        if (CKvSettings* settings = layer(p.layer))
            settings->SetBoolean("ON_OFF", GuiGetLayerOn(p.code) == 1);

    CKvMapBounds* bounds = manager->GetMapBoundsPtr();
    bounds->SetLatMin(g_view.latMin);
    bounds->SetLonMin(g_view.lonMin);
    bounds->SetLatMax(g_view.latMax);
    bounds->SetLonMax(g_view.lonMax);
    bounds->SetPrimeProj(g_view.projection);
    bounds->SetDefaultFlag(false);
    bounds->PopulateXY();
    bounds->SetPickArea(area ? area : "");
    bounds->SetPickBlock(block ? block : "");
    const std::string ext = extension && *extension ? extension : " ";
    bounds->SetPickExt(ext);

    static const LayerPair colors[] = {{4, 3},  {16, 13}, {21, 15}, {5, 8},   {7, 4},   {6, 7},   {9, 6},  {10, 10},
                                       {25, 16}, {27, 66}, {26, 26}, {28, 28}, {29, 71}, {30, 72}, {33, 70}};
    for (const LayerPair& p : colors)
        if (CKvSettings* settings = layer(p.layer))
            settings->SetInteger("Post#1\\LAYER_COLOR", StoreColor(GuiGetLayerColor(p.code, 0)));

    static const char* const wellFormats[] = {"Default Report", "Drilling Report", "List Report", "Scout Ticket"};
    const int format = GuiGetReportFormat(11);
    CKvSettings* wells = layer(25);
    CKvSettings* depth = layer(10);
    if (!wells || !depth)
        return;
    wells->SetString("Post#1\\RPT_FORMAT", format >= 0 && format <= 3 ? wellFormats[format] : "List Report");

    ExportDatasets(wells, 11, "Post#1\\");
    ExportDatasets(wells, 12, "Post#1\\MUL_WELLDIR\\");

    const std::string depthSet = GuiGetDatasetStr(10, 0);
    depth->SetString("Post#1\\USET#1\\DATASET", depthSet.empty() ? "GULF_MEXICO" : depthSet);

    ExportFirstShotDataset(*manager, 25, 16, "Only the first 2D shot point dataset will be exported.");
    ExportFirstShotDataset(*manager, 26, 26, "Only the first 3D shot point dataset will be exported.");

    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        Warn(CKvUtRegistry::S_WorkFolderNotSet());
        return;
    }
    const std::string folder = work + "\\settings";
    std::error_code ec;
    if (!kvfs::MakeFolders(kvfs::NativePath(folder), ec)) {
        Warn(kvfs::FolderNotMade(kvfs::NativePath(folder), ec) + ".");
        return;
    }
    manager->SaveMapAs(folder + "\\", "temp", true, false);
}
