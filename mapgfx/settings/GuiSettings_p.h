// Helpers shared by the settings sources of the lease-map library.
#pragma once

#include "mapgfx_settings.h"

#include <string>

namespace mapgfx {

void Warn(const std::string& text);
GuiLayerSettings& GuiSnapshot();
const std::string& GuiTableOwner();
const std::string& GuiWaterDepthDataset();

int LayerInt(const GuiLayerSettings& l, int offset);
short LayerShort(const GuiLayerSettings& l, int offset);
void SetLayerInt(GuiLayerSettings& l, int offset, int value);
void SetLayerShort(GuiLayerSettings& l, int offset, short value);

// Index of `name` among the available datasets of a kind, -1 when absent.
int FindAvailable(const GuiDatasetLayer& d, const char* name);
// The user's work folder (WORK_DIR), empty when the registry has none.
std::string GuiWorkFolder();
bool GuiUserNameUsable(const std::string& user);
bool GuiLoadFrom(const std::string& path);
bool GuiSaveTo(const std::string& path);

} // namespace mapgfx
