// The exported functions: layer guards, the string pairs, and a guard that
// keeps every error inside the library (shown, then a false answer).
#include "KvLibrary_Ext.h"

#include "KvLibrary_App.h"
#include "KvLibrary_Doc.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

// Dialogs run on the host's QApplication; a host without one gets ours.
void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "KvLibrary_Ext";
    static char* argv[] = {name, nullptr};
    kvfs::UseOwnRuntimeFolder();
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
}

void ShowError(const std::string& text)
{
    KvShowMessage(text.c_str(), "KvLibrary_Ext", KV_MB_OK | KV_MB_ICONERROR);
}

// Runs `body`; what it throws is shown and `failed` is answered.
template <class R, class F> R Guard(R failed, F body)
{
    try {
        EnsureApplication();
        if (!TheApp().GetDocument())
            return failed;
        return body();
    } catch (const CKvException& e) {
        ShowError(e.GetErrorMessage(false, false));
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError("Unknown error in KvLibrary_Ext.");
    }
    return failed;
}

template <class F> void GuardVoid(F body)
{
    Guard(0, [&] {
        body();
        return 0;
    });
}

bool NoLayer(int layer)
{
    return layer == 0 || layer == 100;
}

bool NoSingleLayer(int layer)
{
    return NoLayer(layer) || layer == 99;
}

std::string Text(const char* text)
{
    return text ? text : "";
}

void CopyText(const std::string& text, char* buffer, int bufferLength)
{
    if (!buffer || bufferLength <= 0)
        return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(bufferLength) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void WriteLength(const std::string& text, int* length)
{
    if (length)
        *length = static_cast<int>(text.size());
}

// Splits at the separator; items that begin with '#' are left out.
std::vector<std::string> SplitNames(const std::string& list, char separator)
{
    std::vector<std::string> items;
    std::size_t position = 0;
    while (position < list.size()) {
        const std::size_t found = list.find(separator, position);
        if (found == 0)
            break;
        std::string item;
        if (found == std::string::npos) {
            item = list.substr(position);
            position = list.size();
        } else {
            item = list.substr(position, found - position);
            position = found + 1;
        }
        if (item.empty() || item.front() != '#')
            items.push_back(item);
    }
    return items;
}

} // namespace

extern "C" {

KVLIBEXT_API bool KVLib_ConnectDB(int useSavedLogin)
{
    return Guard(false, [&] { return TheApp().ConnectDatabase(useSavedLogin != 0); });
}

KVLIBEXT_API bool GetLoginInfo(char* buffer, int bufferLength)
{
    Guard(true, [&] {
        if (bufferLength > 0)
            CopyText(TheApp().ComposeLoginText(), buffer, bufferLength);
        return true;
    });
    return true;
}

KVLIBEXT_API bool GetLoginInfoLength(char*, int* length)
{
    Guard(true, [&] {
        WriteLength(TheApp().ComposeLoginText(), length);
        return true;
    });
    return true;
}

KVLIBEXT_API int KVLib_GetUserID(void)
{
    // A user only when one is named: the login text alone always holds its
    // two separators.
    return Guard(0, [] {
        TheApp().ComposeLoginText();
        return CKvDbAbsDataMgr::m_strLoginUID.empty() ? 0 : 1;
    });
}

KVLIBEXT_API bool KVLib_Inspect(const char* name, int pubMap)
{
    return Guard(false, [&] {
        kvui::WaitCursor wait;
        return TheApp().BuildFromNames({Text(name)}, true, false, false, pubMap);
    });
}

KVLIBEXT_API bool KVLib_Inspect_Multiple(const char* list, char separator, int pubMap)
{
    return Guard(false, [&] {
        return TheApp().BuildFromNames(SplitNames(Text(list), separator), false, true, false, pubMap);
    });
}

KVLIBEXT_API bool KVLib_Inspect_Custom(int pubMap)
{
    return Guard(false, [&] { return TheApp().BuildFromNames({}, false, false, true, pubMap); });
}

KVLIBEXT_API bool KVLib_Inspect_ByWindow(double x1, double y1, double x2, double y2, int projection, int latLon,
                                         int pubMap)
{
    return Guard(false, [&] { return TheApp().BuildByWindow(x1, y1, x2, y2, projection, latLon, pubMap); });
}

KVLIBEXT_API bool KVLib_Inspect_ExternalMXD(double latMin, double lonMin, double latMax, double lonMax,
                                            int projection)
{
    return Guard(false,
                 [&] { return TheApp().BuildForExternalMap(latMin, lonMin, latMax, lonMax, projection); });
}

KVLIBEXT_API void KVLib_LoadTambrinMap(void)
{
    GuardVoid([] { TheApp().LoadTambrinMap(); });
}

KVLIBEXT_API bool KVLib_ReBuild(int layer, int refresh)
{
    if (NoLayer(layer))
        return false;
    return Guard(false, [&] { return TheApp().RebuildLayer(static_cast<E_Layer>(layer), refresh != 0); });
}

KVLIBEXT_API bool KVLib_LayerOn(int layer, int on)
{
    if (NoSingleLayer(layer))
        return false;
    return Guard(false, [&] { return TheApp().SwitchLayer(static_cast<E_Layer>(layer), on != 0, false, false); });
}

KVLIBEXT_API bool KVLib_LayerOnUpdate(int layer, int on, int update, int force)
{
    if (NoSingleLayer(layer))
        return false;
    return Guard(false, [&] {
        return TheApp().SwitchLayer(static_cast<E_Layer>(layer), on != 0, update != 0, force != 0);
    });
}

KVLIBEXT_API bool KVLib_GetLayerOn(int layer)
{
    if (NoSingleLayer(layer))
        return false;
    return Guard(false, [&] { return TheApp().IsLayerOn(static_cast<E_Layer>(layer)); });
}

KVLIBEXT_API bool KVLib_Config_Dialog(int layer)
{
    if (NoSingleLayer(layer))
        return false;
    return Guard(false, [&] {
        TheApp().ReloadColorTables();
        return TheApp().ConfigureLayer(static_cast<E_Layer>(layer));
    });
}

KVLIBEXT_API bool KVLib_SaveSettingsForExternalMap(const char* mapName)
{
    return Guard(false, [&] { return TheApp().GetDocument()->SaveSettingsForExternalMap(Text(mapName), false); });
}

KVLIBEXT_API bool KVLib_LoadMapSettings(const char* path)
{
    return Guard(false, [&] { return TheApp().GetDocument()->LoadMapSettings(Text(path)); });
}

KVLIBEXT_API void KVLib_Reset_Settings(void)
{
    GuardVoid([] { TheApp().GetDocument()->V_SettingsReset(); });
}

KVLIBEXT_API void KVLib_SaveSettingsAsDefault(void)
{
    GuardVoid([] { TheApp().GetDocument()->SaveSettingsAsDefault(); });
}

KVLIBEXT_API void KVLib_LoadUserDefaultSettings(void)
{
    GuardVoid([] { TheApp().LoadUserDefaultSettings(); });
}

KVLIBEXT_API bool KVLib_OnKvLoadSettings(void)
{
    return Guard(false, [] {
        const bool loaded = TheApp().GetDocument()->OpenMapSettingFile();
        TheApp().ReadLayerSwitches(true);
        return loaded;
    });
}

KVLIBEXT_API void KVLib_OnKvSaveSettings(void)
{
    GuardVoid([] { TheApp().GetDocument()->SaveMapSettingFile(); });
}

KVLIBEXT_API void KVLib_OnKvSaveMPI(void)
{
    GuardVoid([] { TheApp().GetDocument()->SaveMPI(); });
}

KVLIBEXT_API bool KVLib_OnMapProperties(void)
{
    return Guard(false, [] { return TheApp().GetDocument()->UpdateMapProperties(); });
}

KVLIBEXT_API bool KVLib_GetMapOutputParams(float* width, float* height, float* scale)
{
    return Guard(false, [&] { return TheApp().GetMapOutputParams(width, height, scale); });
}

KVLIBEXT_API void KVLib_SetTemplateLevel(int level)
{
    GuardVoid([&] { TheApp().SetTemplateLevel(level); });
}

KVLIBEXT_API void KVLib_SetTemplateType(int type)
{
    GuardVoid([&] { TheApp().GetDocument()->SetMapTemplateType(static_cast<ETemplateType>(type)); });
}

KVLIBEXT_API bool KVLib_GetCurrPath(char* buffer, int bufferLength)
{
    Guard(true, [&] {
        CopyText(TheApp().GetCurrentMapPath(), buffer, bufferLength);
        return true;
    });
    return true;
}

KVLIBEXT_API bool KVLib_GetCurrPathLength(char*, int* length)
{
    Guard(true, [&] {
        WriteLength(TheApp().GetCurrentMapPath(), length);
        return true;
    });
    return true;
}

KVLIBEXT_API void KVLib_ListReport_ByAreaBlk(int layer, const char* area, const char* block)
{
    if (NoSingleLayer(layer))
        return;
    GuardVoid([&] { TheApp().RunAreaBlockListReport(static_cast<E_Layer>(layer), area, block); });
}

KVLIBEXT_API void KVLib_ListReport_ByItem(int layer, const char* items)
{
    if (NoSingleLayer(layer))
        return;
    GuardVoid([&] { TheApp().RunItemListReport(static_cast<E_Layer>(layer), items); });
}

KVLIBEXT_API void KVLib_SetWellItemPostUset(const char* postUset)
{
    if (postUset && *postUset)
        TheApp().SetWellPostUset(postUset);
}

KVLIBEXT_API bool KVLib_GetWellRptString(const char* wellId, const char* settingsPath, char* buffer,
                                         int bufferLength)
{
    if (bufferLength <= 0)
        return true;
    Guard(true, [&] {
        CopyText(TheApp().GetWellReportString(wellId, settingsPath), buffer, bufferLength);
        return true;
    });
    return true;
}

KVLIBEXT_API bool KVLib_GetWellRptStringLength(const char* wellId, const char* settingsPath, char*, int* length)
{
    Guard(true, [&] {
        WriteLength(TheApp().GetWellReportString(wellId, settingsPath), length);
        return true;
    });
    return true;
}

KVLIBEXT_API bool KVLib_GetLehLastUpdate(char* buffer, int bufferLength)
{
    if (bufferLength <= 0)
        return true;
    Guard(true, [&] {
        CopyText(TheApp().GetLeaseTableDate(), buffer, bufferLength);
        return true;
    });
    return true;
}

KVLIBEXT_API bool KVLib_GetLehLastUpdateLength(char*, int* length)
{
    Guard(true, [&] {
        WriteLength(TheApp().GetLeaseTableDate(), length);
        return true;
    });
    return true;
}

KVLIBEXT_API void KVLib_OnFileExport(void)
{
    GuardVoid([] { TheApp().ExportMap(); });
}

KVLIBEXT_API void KVLib_OnDbLoader(void)
{
    GuardVoid([] { TheApp().StartLoader(); });
}

KVLIBEXT_API void KVLib_OnSetserver(void)
{
    GuardVoid([] { TheApp().OnSetServer(); });
}

KVLIBEXT_API void KVLib_OnHelpContents(void)
{
    GuardVoid([] { TheApp().GetDocument()->HelpContents(true); });
}

KVLIBEXT_API void KVLib_OnHelpReleaseNotes(void)
{
    GuardVoid([] { TheApp().GetDocument()->HelpReleaseNotes(); });
}

KVLIBEXT_API void KVLib_OnHelpSendFeedback(void)
{
    GuardVoid([] { TheApp().GetDocument()->HelpFeedback(); });
}

KVLIBEXT_API void KVLib_OnHelpDownload(void)
{
    GuardVoid([] { TheApp().GetDocument()->HelpDownload(); });
}

KVLIBEXT_API void UpgradeMapFileForNet(int)
{
}

} // extern "C"
