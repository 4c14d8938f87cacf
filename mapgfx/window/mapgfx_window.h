// The lease-map window: its state that the loaders, dialogs and reports
// read (modes, map stage, view, zoom levels, picked items), the refresh and
// reload requests, the status dialog with its Cancel button, the load-step
// table that every loader joins, and the hooks through which the window
// reaches the dialog and report code.  Everything runs on the window's
// thread; one window per process.
#pragma once

#include "mapgfx_beside.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include <cstdint>

class QWidget;
class CKvGLWidget;

// ---------------------------------------------------------------------------
// Modes and stages

// Window modes (the fourth argument of mapgfx; leaseBlk runs 777).
constexpr int kMapModeBlock = 1;   // block selection for the block dialog
constexpr int kMapModeReport = 777; // lease map of a report
constexpr int kMapModeQuick = 99;  // quick map with the quick bar

// Entry kinds: 1 through mapgfx, 2 through leaseBlk.
constexpr int kMapEntryMapgfx = 1;
constexpr int kMapEntryLeaseBlk = 2;

// Map stages: 0 region overview, 1 area map, 100 selection complete; the
// window mode (777, 99) while a data map is shown.
constexpr int kMapStageRegion = 0;
constexpr int kMapStageArea = 1;
constexpr int kMapStageSelected = 100;

int grpWindowMode();
int grpEntryKind();
int grpMapStage();
void grpSetMapStage(int stage);
// True when the map stage is neither 0 nor 1 (a data map is shown).
bool grpIsDataMap();

// Report style (the second number of the result text): 200, 300, 400, 500.
int grpReportStyle();

// ---------------------------------------------------------------------------
// The window

// The map window, the parent of every message box and dialog of the
// library; null while no window runs.
QWidget* grpMainWindow();
// The OpenGL map area; null while no window runs.
CKvGLWidget* grpGLWidget();
// The quick bar (dialog 189) and the history-lease bar (dialog 103) when
// they exist.
QWidget* grpQuickBar();
QWidget* grpHistoryBar();

// Window messages (WM_USER + n) sent to the map window: 3 layer update,
// 5 reload after a map-size change, 7 detail update, 9/11/13 settings-sheet
// pages and save, 201/203 report windows.  Returns the handler's result.
std::intptr_t grpSendWindowMessage(int message, std::uintptr_t wParam, std::intptr_t lParam);
// Notifications to the quick bar: KvSendMessage(bar, kMapWmNotify, code, 0)
// with code 997 after a settings file was written, 998 when area templates
// were loaded, 999 after the window was sized.
constexpr int kMapWmNotify = 0x004E;

// Sends a command id to the window as the menu or toolbar would.
void grpSendCommand(int id);

// Redraw now: set up the view and draw the map into the back buffer, then
// present it (what every loader step calls after loading).
void grpRefresh();
// Draws the map without presenting (the loaders' "draw the map").
void grpDrawWindowMap();
// A loading step's refresh: grpRefresh while the layers load, at most every
// 150 ms (the load draws the whole map at its end).
void grpRefreshProgress();

// Sizes the drawing uses: the start-up map width and height in pixels,
// the scale factor (current width / start-up width), the bar heights.
int grpStartupWidth();
int grpStartupHeight();
float grpScaleFactor();
int grpToolbarHeight();
int grpQuickBarHeight();

// ---------------------------------------------------------------------------
// World, zoom levels and view

// World rectangle and the zoom-level extents (levels 0 to 6).
struct MapExtent
{
    float xmin, ymin, xmax, ymax;
};
constexpr int kMapZoomLevels = 7;
constexpr MapExtent kMapWorld = {-40000.0f, -40000.0f, 60000.0f, 35000.0f};
int grpZoomLevel();
MapExtent grpLevelExtent(int level);
// The current level's extent.
MapExtent grpCurrentExtent();
// Viewport, projection, scroll bars, toolbar and menu states of the
// current level; grpResetView sets the level to 0 first.
void grpSetView();
void grpResetView();

// Fits the data extent (a, b)-(c, d) into the world rectangle: sets the
// template transform of the drawing record (grpDrawRecord().transform),
// which the templates and every loader draw through.
void grpFitExtent(double a, double b, double c, double d);

// The application folder (the template folder: grpTemplateFolder).
const char* grpAppFolder();

// ---------------------------------------------------------------------------
// Picked areas, blocks and items

// The picked areas and blocks are grpPickedBlocks() (draw/).
constexpr int kMapMaxPicks = kMapPickedMax;
// Appends an area and block to the picked list; false at the quota of 500.
bool grpAppendPick(const char* area, const char* block);
// Current areas (up to 50) whose templates are shown.
int grpCurrentAreaCount();
const char* grpCurrentArea(int index);

// One row of a detail pick's popup menu.
struct MapPickRow
{
    char label[50];
    char kind[50];
    int reportKind; // 2 well, 3 lease, 4 pipeline, 5 directional, 6 2-D ...
    int key;        // the number kept behind the label, 0 when none
    int command;    // 9021 + row
};
int grpPickRowCount();
const MapPickRow* grpPickRow(int index);

// The result text of the last run ("0" or "count,style,area,block,ext,...").
const char* grpResultText();

// ---------------------------------------------------------------------------
// Status dialog (dialog 118, "Mapgfx") with its Cancel button

// Nested show: the dialog exists while the count is above 0.
void grpShowStatus();
// Pumps the dialog's events, then shows the text.
void grpSetStatus(const char* text);
// Pumps the dialog's events; true once Cancel was pressed.
int grpStatusCancelled();
void grpCloseStatus();
// Closes the dialog however often it was shown: the window it belongs to
// has gone.
void grpEndStatus();
// Cancel-enabled flag (on at start), read when the dialog is created.
void grpEnableStatusCancel(int enable);

// ---------------------------------------------------------------------------
// The load sequence

// One step of grpLoadLayers.  Loaders add their step with a static
// MapLoadStepRegistrar in their own file; the window runs the steps in
// `order` (the order constants below), each when `isOn` returns nonzero
// (null: always) and, when `hasLoadedFlag`, only while not yet loaded.
struct MapLoadStep
{
    int order;              // kMapLoad... position
    const char* statusText; // "Getting ... ..."; null: no status text
    int (*isOn)();          // the layer switch; null: always on
    int (*load)();          // the loader; 0 after a failure it reported
    void (*release)();      // frees the loaded data (start, region change, reload)
    bool hasLoadedFlag;     // a loaded layer is not loaded again
    bool cancelCheck;       // Cancel is checked after the step
    // Layer update (WM_USER+3): recolours when its refresh flag is set;
    // detail update (WM_USER+7): reloads when its selection changed.  Null:
    // nothing.
    void (*recolour)();
    void (*detailUpdate)();
};

// Order of the steps in the load sequence.
constexpr int kMapLoadLeaseBlocks = 30;
constexpr int kMapLoadLeases = 40;
constexpr int kMapLoadWells = 50;
constexpr int kMapLoadPipelines = 60;
constexpr int kMapLoadConcessions = 70;
constexpr int kMapLoadShoreline = 80;
constexpr int kMapLoadFairways = 81;
constexpr int kMapLoadThreeMile = 82;
constexpr int kMapLoadWaterDepth = 90;
constexpr int kMapLoadShot3D = 100;
constexpr int kMapLoadShot2D = 110;
constexpr int kMapLoadPlatforms = 120;
constexpr int kMapLoadResOutlines = 130;
constexpr int kMapLoadSandOutlines = 131;
constexpr int kMapLoadFieldOutlines = 132;
constexpr int kMapLoadFieldBoundaries = 133;

// Adds a step; returns its index.
int grpRegisterLoadStep(const MapLoadStep& step);
struct MapLoadStepRegistrar
{
    explicit MapLoadStepRegistrar(const MapLoadStep& step) { grpRegisterLoadStep(step); }
};
// Marks a layer loaded or not (a loader that loads outside its step).
void grpSetStepLoaded(int order, bool loaded);
bool grpIsStepLoaded(int order);

// The whole sequence: 1 loaded, 0 failed.
int grpLoadMap(int useZone, int zone);
// The layer steps: 999 done, -1 cancelled.
int grpLoadLayers();
// Centre (lat, lon) and half sizes of the picked blocks: 1 or 0.
int grpPickedBlocksExtent(double* centreLat, double* centreLon, double* halfLat, double* halfLon);
// Releases the loaded data, loads again and refreshes: 1, or 0 in stage 0/1.
int grpReloadMap(int useZone, int zone);
// Frees every layer's loaded data and clears the loaded flags.
void grpReleaseLoadedData();

// ---------------------------------------------------------------------------
// Map sizes and menus (for the settings sheet)

// "Define Map Size" (dialog 119) on `sizes` (a working copy is fine):
// IDOK (1) when a size was defined, IDCANCEL (2) otherwise.
int grpDefineMapSize(mapgfx::GuiMapSizes& sizes, QWidget* parent);
// The Map menu's size entries: after a size was defined (the last entry
// checked), and after the settings sheet (the current size checked).
void grpUpdateMapSizeMenu();
void grpCheckCurrentMapSize();
// Menu and toolbar states of the current view and map stage.
void grpUpdateMenuStates();
// The settings' layer switches onto the display lists' on flags.
void grpApplyLayerSwitches();

// The quick bar's controls (dialog 189): area-name combo 1145, area-code
// combo 1148, block combo 1152, quick-choice tab 1154, "Go" 1155, "Exit"
// 1156 and the kind combo 1178.
struct MapQuickBarControls
{
    QWidget* areaName = nullptr; // QComboBox
    QWidget* areaCode = nullptr; // QComboBox
    QWidget* block = nullptr;    // QComboBox
    QWidget* choice = nullptr;   // QTabBar
    QWidget* go = nullptr;       // QAbstractButton
    QWidget* exit = nullptr;     // QAbstractButton
    QWidget* kinds = nullptr;    // QComboBox
};
// Fills and sets up the controls as the bar's initialisation does; nonzero
// when both button icons were set.
int grpSetupQuickBarControls(const MapQuickBarControls& controls);

// ---------------------------------------------------------------------------
// Hooks into the dialogs, reports and multi-post map.  Their owners set
// them at load time (a static initialiser in their file); an unset hook is
// a command that does nothing.

struct MapWindowHooks
{
    void (*openSettingsSheet)(int page) = nullptr;          // 0 datasets, 1 formats, 2 layers
    void (*openCgmDialog)() = nullptr;
    void (*runListReport)(int kind) = nullptr;              // map list report of a kind
    void (*runItemReport)(const char* label, int kind, int number) = nullptr;
    void (*runBlockReport)(const char* areaName, const char* block, int mode) = nullptr;
    void (*resetReportWindows)() = nullptr;                 // window start
    void (*closeReportWindows)() = nullptr;
    void (*showReportWindows)(int show) = nullptr;          // minimise / restore
    void (*reportWindowClosed)(const char* name) = nullptr;  // WM_USER+201
    void (*reportWindowMessage)(const char* name, const char* text) = nullptr; // WM_USER+203
    QWidget* (*createQuickBar)(QWidget* owner) = nullptr;   // dialog 189
    void (*quickReport)(int reportType) = nullptr;          // 9000 / 9001
    void (*startMultiPost)() = nullptr;                     // entry kind 2 start
    void (*endMultiPost)() = nullptr;                       // "Clear"
    void (*zoomExtras)() = nullptr;                          // entry kind 2 after a view change
    void (*postLegend)() = nullptr;
    // The parts of the view's height above and below the map the report
    // map's legend takes (entry kind 2).
    void (*legendBands)(double* top, double* bottom) = nullptr;
    // Area names and related areas; unset (the product), the built-in
    // tables of layers/ answer.  Tests put their own in.
    const char* (*areaNameForCode)(const char* code) = nullptr;
    void (*addRelatedAreaCodes)(const char* code) = nullptr;
};
MapWindowHooks& grpWindowHooks();
