// The external map library that an outside GIS desktop loads into its own
// process: logon, map builds for picked areas and blocks, windows, custom
// bounds and the host's own map, layer switches and rebuilds, map settings,
// list reports and commands, all as plain functions with C linkage.
//
// bool results are one byte (1 true, 0 false).  Every export catches what
// goes wrong inside it: the error is shown in a message box and the export
// answers false (or 0, or does nothing).  Layer numbers are E_Layer values;
// 99 stands for all layers, 0 and 100 for none.
//
// Texts reach the host as pairs: the length export writes the text's
// length in bytes without the terminating zero; the text export copies the
// text into the host's buffer, cut to bufferLength - 1 bytes and always
// terminated; with bufferLength <= 0 it writes nothing.  Texts are UTF-8.
#pragma once

#if defined(__GNUC__)
#define KVLIBEXT_API __attribute__((visibility("default")))
#else
#define KVLIBEXT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Logon and login text.
KVLIBEXT_API bool KVLib_ConnectDB(int useSavedLogin);
KVLIBEXT_API bool GetLoginInfo(char* buffer, int bufferLength);
KVLIBEXT_API bool GetLoginInfoLength(char* ignored, int* length);
// 1 when a user is logged on (or a saved login names one), else 0.
KVLIBEXT_API int KVLib_GetUserID(void);

// Map building and refresh.
KVLIBEXT_API bool KVLib_Inspect(const char* name, int pubMap);
KVLIBEXT_API bool KVLib_Inspect_Multiple(const char* list, char separator, int pubMap);
KVLIBEXT_API bool KVLib_Inspect_Custom(int pubMap);
KVLIBEXT_API bool KVLib_Inspect_ByWindow(double x1, double y1, double x2, double y2, int projection, int latLon,
                                         int pubMap);
KVLIBEXT_API bool KVLib_Inspect_ExternalMXD(double latMin, double lonMin, double latMax, double lonMax,
                                            int projection);
KVLIBEXT_API void KVLib_LoadTambrinMap(void);
KVLIBEXT_API bool KVLib_ReBuild(int layer, int refresh);

// Layers.
KVLIBEXT_API bool KVLib_LayerOn(int layer, int on);
KVLIBEXT_API bool KVLib_LayerOnUpdate(int layer, int on, int update, int force);
KVLIBEXT_API bool KVLib_GetLayerOn(int layer);
KVLIBEXT_API bool KVLib_Config_Dialog(int layer);

// Settings and the map document.
KVLIBEXT_API bool KVLib_SaveSettingsForExternalMap(const char* mapName);
KVLIBEXT_API bool KVLib_LoadMapSettings(const char* path);
KVLIBEXT_API void KVLib_Reset_Settings(void);
KVLIBEXT_API void KVLib_SaveSettingsAsDefault(void);
KVLIBEXT_API void KVLib_LoadUserDefaultSettings(void);
KVLIBEXT_API bool KVLib_OnKvLoadSettings(void);
KVLIBEXT_API void KVLib_OnKvSaveSettings(void);
KVLIBEXT_API void KVLib_OnKvSaveMPI(void);
KVLIBEXT_API bool KVLib_OnMapProperties(void);
KVLIBEXT_API bool KVLib_GetMapOutputParams(float* width, float* height, float* scale);
KVLIBEXT_API void KVLib_SetTemplateLevel(int level);
KVLIBEXT_API void KVLib_SetTemplateType(int type);
KVLIBEXT_API bool KVLib_GetCurrPath(char* buffer, int bufferLength);
KVLIBEXT_API bool KVLib_GetCurrPathLength(char* ignored, int* length);

// Reports.
KVLIBEXT_API void KVLib_ListReport_ByAreaBlk(int layer, const char* area, const char* block);
KVLIBEXT_API void KVLib_ListReport_ByItem(int layer, const char* items);
KVLIBEXT_API void KVLib_SetWellItemPostUset(const char* postUset);
KVLIBEXT_API bool KVLib_GetWellRptString(const char* wellId, const char* settingsPath, char* buffer,
                                         int bufferLength);
KVLIBEXT_API bool KVLib_GetWellRptStringLength(const char* wellId, const char* settingsPath, char* ignored,
                                               int* length);
KVLIBEXT_API bool KVLib_GetLehLastUpdate(char* buffer, int bufferLength);
KVLIBEXT_API bool KVLib_GetLehLastUpdateLength(char* ignored, int* length);

// Commands.
KVLIBEXT_API void KVLib_OnFileExport(void);
KVLIBEXT_API void KVLib_OnDbLoader(void);
KVLIBEXT_API void KVLib_OnSetserver(void);
KVLIBEXT_API void KVLib_OnHelpContents(void);
KVLIBEXT_API void KVLib_OnHelpReleaseNotes(void);
KVLIBEXT_API void KVLib_OnHelpSendFeedback(void);
KVLIBEXT_API void KVLib_OnHelpDownload(void);
KVLIBEXT_API void UpgradeMapFileForNet(int ignored);

#ifdef __cplusplus
}
#endif
