// The settings sheet of the lease-map window ("TAMBRIN Report Settings")
// and the runner that saves the settings after OK and tells the window what
// to reload or redraw.
#pragma once

#include "mapgfx_settings.h"

#include <string>

class QWidget;

namespace mapgfx {

// What the runner asks of the window after OK.  The window's host forwards
// to the window; a test host records the calls.
class SheetHost
{
public:
    virtual ~SheetHost() = default;
    virtual bool DataMapShown() { return false; }
    // WM_USER + offset to the window: 3 redraw, 5 rebuild, 7 reload.
    virtual void SendMessage(int /*offset*/) {}
    virtual void UpdateMapSizeMenu() {}
    virtual void UpdateMenuStates() {}
    virtual void ApplyLayerSwitches() {}
    virtual void ShowStatus(const char* /*text*/) {}
    virtual void CloseStatus() {}
    virtual void RefreshWellLayer() {}
    virtual void LoadNewLayers() {}
    virtual void RepostLeases() {}
    virtual void DrawAndRefresh() {}
    // The "Define Map Size" dialog on a working copy: IDOK or IDCANCEL.
    virtual int DefineMapSize(GuiMapSizes& /*sizes*/, QWidget* /*parent*/) { return 2; }
};

// The host the window installs (null: no window; nothing is asked).
void SetSheetHost(SheetHost* host);
SheetHost* CurrentSheetHost();

// The sheet itself: 1 OK, 0 Cancel, -1 when it could not be made.  Pages
// from `startPage` (0 Datasets, 1 Report Formats, 2 Layers, 3 Map
// Settings); in window mode 200 only the Datasets page.
int RunSettingsSheet(QWidget* parent, int startPage);
// The runner: 1 when the sheet ended with OK and was processed, else 0.
int RunSettingsSheetRunner(QWidget* parent, int startPage, SheetHost& host);

// The layer colour comparison after the sheet: sets the layers' redraw
// fields; whether the window must redraw (only leases and lease blocks
// count in the lease-block map).
bool CompareLayerColours(const GuiLayerSettings& before, bool leaseBlockMap);

// The well-log selection changed on the Datasets page (read by the wells).
int& SheetWellLogChanged();

// The library the report option dialogs come from (loaded on each use; by
// default libRptConfig.so beside this library).
void SetOptionDialogLibrary(const std::string& name);

// Control ids the tests drive.
namespace sheet {
constexpr int WellCombo = 1113, Shot2DCombo = 1116, Shot3DCombo = 1122, LogCombo = 1120;
constexpr int WellSet = 1134, Shot2DSet = 1139, Shot3DSet = 1140;
constexpr int LeaseFormat = 1113, LeaseDetails = 1146, AllDetails = 1144, WellFormatDetails = 1145;
constexpr int WellsOn = 1020, WellsColour = 1085, LeasesColour = 1086, PipeColour = 1087, BlockColour = 1088,
              Shot2DColour = 1097, Shot3DColour = 1098, LesseeOn = 1028, LeasesOn = 1036;
constexpr int MapSize = 1106, Others = 1110, Background = 30000, Brightness = 30003;
} // namespace sheet

} // namespace mapgfx
