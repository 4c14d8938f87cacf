// The lease-map window's settings: seven fixed records kept for the life of
// the library, written per Oracle user as "<work>\SETTINGS\<user>.set" (the
// current settings) or ".ini" (the user's defaults), the dataset lists read
// from "<work>\Settings\dataset.itx", the settings form string that outside
// hosts exchange, and the accessors by map layer code the window uses.
//
// Map layer codes: 4 lease blocks, 5 concessions, 6 fairways, 7 three-mile
// lines, 8 culture layer 8, 9 shorelines, 10 water depth, 11-26 the sixteen
// dataset kinds (WELL ... SHOT3D), 27 platforms, 28-33 outline layers,
// 42-50 base-map layers of GULF_MEXICO.  grpCopyField fills the fixed text
// fields of these records and of the window's others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

#ifdef __cplusplus
extern "C" {
#endif

// Exports of the lease-map library.
int GuiLoadSettings(int type);           // 3 .set, 2 .ini; 1 when usable
int GuiSaveSettingsToFile(int type);     // 1 .set, 0 .ini; 1 on success
char* GuiGetDatasetStr(int code, int index);
void GuiSetDatasetStr(int code, const char* ownerDotDataset, int index);
const char* GuiGetCheckboxStat(int which);
unsigned GuiSetCheckboxStat(int which, const char* states);
const char* GuiForm(const char* form, const char* user, int mode);
const char* GuiShowZVDialog(int unused, const char* user);
// Writes the window's view as the settings-store map "temp" in the work
// folder's "settings" folder.
void SaveNewSettings(const char* area, const char* block, const char* extension);

#ifdef __cplusplus
}

#include <cstring>
#include <string>
#include <vector>
#include <string_view>

// Copies `text` into a fixed field, cut to fit, and zeroes the rest of the
// field; a null text leaves it empty.  The text is read no further than the
// field holds, so another fixed field may be the text.
template <std::size_t N>
void grpCopyField(char (&field)[N], const char* text)
{
    const std::size_t n = text ? strnlen(text, N - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    std::memset(field + n, 0, N - n);
}
template <std::size_t N>
void grpCopyField(char (&field)[N], std::string_view text)
{
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n)
        std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}

namespace mapgfx {

constexpr int kDatasetKinds = 16;
constexpr int kMaxDatasets = 500;
constexpr int kNameSlot = 20;

struct GuiSettingsHeader
{
    char name[20];
    float version;
};

struct GuiLayerSettings
{
    unsigned char bytes[960];
};

struct GuiReportFormats
{
    std::int32_t format[7];
};

struct GuiMapSizes
{
    std::int32_t value[25];
};

struct GuiCgmSettings
{
    std::int32_t value[8];
};

struct GuiDatasetLayer
{
    char title[60];
    std::int32_t available;
    std::int32_t selected;
    char names[kMaxDatasets][kNameSlot];
    char owners[kMaxDatasets][kNameSlot];
    char selectedNames[kMaxDatasets][kNameSlot];
    std::int16_t colors[kMaxDatasets];
    std::int32_t special[kMaxDatasets];
    std::int32_t colorsChanged;
    std::int32_t selectionChanged;
    std::int32_t specialChanged;
};

struct GuiCheckboxStates
{
    char fullLease[10];
    char allReport[10];
};

// The seven records, in file order.
struct GuiSettingsRecords
{
    GuiSettingsHeader header;
    GuiLayerSettings layers;
    GuiReportFormats formats;
    GuiMapSizes sizes;
    GuiCgmSettings cgm;
    GuiDatasetLayer datasets[kDatasetKinds];
    GuiCheckboxStates checkboxes;
};

constexpr std::size_t kSettingsFileSize = 530444;

// The records themselves (the settings dialogs edit them in place).
GuiSettingsRecords& GuiRecords();

// Run-time state that is not saved.
void GuiSetUserName(const std::string& user); // names the settings files
const std::string& GuiUserName();
void GuiSetEntryKind(int kind);               // 1 mapgfx, 2 leaseBlk
int GuiEntryKind();
void GuiSetWindowMode(int mode);              // 1, 777, 99, 200
int GuiWindowMode();
void GuiSetTableOwner(const std::string& owner);       // owner of WORLD
void GuiSetWaterDepthDataset(const std::string& text); // water-depth loader's
int GuiListFlag(int index);                   // the 17 flags of the form string
void GuiSetListFlag(int index, int value);

// Called after each settings file written (the window tells its quick bar).
void GuiSetSaveNotice(void (*notice)());

// Defaults, checks and files.
void GuiSetDefaultSettings();
bool GuiCheckHeader(const GuiSettingsRecords& r);
bool GuiCheckContents(const GuiSettingsRecords& r);
// Why the contents do not pass their check (a value at its byte of the
// file that its place cannot hold); empty when they do.
std::string GuiContentsFault(const GuiSettingsRecords& r);
// Where a file of `size` bytes cuts the records; empty for a whole file.
std::string GuiCutFault(std::size_t size);
bool GuiCheckDatasetSelection(const GuiSettingsRecords& r);
void GuiResetDatasetSelection();
// Reads dataset.itx from `path` into the records' available lists; false
// (the errno in `error`) when it cannot be read.  A word that is no dataset
// is left out, and its line named in `unread` (once a line, with the file,
// the line and the word).
bool GuiReadDatasetFile(const std::string& path, std::vector<std::string>* unread = nullptr, int* error = nullptr);
// The lines of a dataset list's text (of the file `path`) that hold a word
// that is no dataset, named as GuiReadDatasetFile names them.
std::vector<std::string> GuiDatasetListUnread(const std::string& text, const std::string& path);
// The settings file of the current user (type 1/3 .set, 0/2 .ini); empty
// when the work folder is unknown or the user name cannot name a file.
std::string GuiSettingsPath(int type);
// The seven records as the file holds them, and back (false: short file).
std::string GuiSerialize(const GuiSettingsRecords& r);
bool GuiDeserialize(const std::string& bytes, GuiSettingsRecords& r);

// The form string of the current records, and its parser (false: the
// string is malformed; the records are then left as they were).
const char* GuiBuildFormString();
bool GuiParseFormString(const char* form);

// Change detection against a copy of the dataset records.
bool GuiDetectSelectionChanges(const GuiDatasetLayer (&before)[kDatasetKinds]);
bool GuiDetectColorSpecialChanges(const GuiDatasetLayer (&before)[kDatasetKinds]);

// Accessors by map layer code.
int GuiGetLayerOn(int code);
short GuiGetLayerColor(int code, int index);
int GuiGetLayerRedraw(int code);
void GuiClearRedraw();
int GuiClearDatasetChanges();
int GuiGetReportFormat(int code);
int GuiGetSelectedCount(int code);
int GuiGetAvailableCount(int code);
int GuiFindSelectedDataset(int code, const char* name);
int GuiGetColorsChanged(int code);
int GuiGetShotpointSpecial(int code, int index);
int GuiGetOutlineFill(int code, int index);
int GuiGetPipelineOption(int which);
int GuiComparePipelineSettings(int code);
void GuiSnapshotLayerSettings();
int GuiGetMapSizeX();
int GuiGetMapSizeY();
int GuiGetBackgroundColor();
float GuiGetBrightness();
int GuiGetMapSizeChanged();
int GuiClearMapSizeChanged();
int GuiKindIndex(int code);
int GuiKindCode(int index);
const char* GuiKindName(int index);
int GuiKindByName(const char* name);

// The window's view for SaveNewSettings: extent and projection.
struct GuiMapView
{
    double latMin = 0, lonMin = 0, latMax = 0, lonMax = 0;
    int projection = 115;
};
void GuiSetMapView(const GuiMapView& view);

// The latest-version check of the quick map.
constexpr double kOwnVersion = 14.1;
// "ENABLE_UPDATE" / "ENABLE_DOWNLOAD_MENU" of <home>\SETTINGS\admin.tsf
// (true when the file or key is missing).
bool GuiAdminSwitch(const char* key);
// The reminder file "<user work>\settings\FUTURECHECKTIME.SET".
std::string GuiReminderPath();
// The query of the latest version for a table owner; empty when the owner
// is no plain name.
std::string GuiLatestVersionSql(const std::string& owner);

} // namespace mapgfx

extern "C" {
void grpCheckLatestVersion();
bool grpIsDownloadMenuEnabled();
}
#endif
