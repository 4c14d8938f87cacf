// The option switches of the Settings and Map menus, kept in the global
// settings (per database user where the key says so), and the rule of the
// Help menu's download command.
#include "TambrinPCDoc.h"

#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "TambrinPCPaths.h"
#include "TambrinPCPrograms.h"
#include "kvmessagebox.h"

using namespace tambrin;

namespace {

bool Ask(const std::string& question)
{
    return kvui::ShowMessage(question, "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
}

void Explain(const std::string& text)
{
    kvui::ShowMessage(text, "", KV_MB_OK | KV_MB_ICONINFORMATION);
}

} // namespace

bool CTambrinPCDoc::GetUserSwitch(const std::string& key) const
{
    bool on = true;
    if (GetGlobalSettings())
        GetGlobalSettings()->GetBoolean(UserKey(key), on);
    return on;
}

void CTambrinPCDoc::OnAutoRefresh()
{
    CKvLayerMgr* layers = GetLayerManager();
    if (layers->GetAutoRefresh()) {
        Explain("Please be advise that the layer won't be refreshed automatically until it is rebuilt. ");
        layers->SetAutoRefresh(false);
        GetGlobalSettings()->SetBoolean(UserKey(KVS_AUTO_REFRESH), false);
    } else {
        layers->SetAutoRefresh(true);
        GetGlobalSettings()->SetBoolean(UserKey(KVS_AUTO_REFRESH), true);
    }
}

void CTambrinPCDoc::OnAutoAddData()
{
    if (!GetUserSwitch(KVS_MAP_AUTO_DATA)) {
        GetGlobalSettings()->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), true);
        return;
    }
    Explain(std::string("If this option is turned off, ") + "the data will not be automatically added to the map " +
            "when the map is built. Only map boundaries will be built. " +
            "You'll need to manually turn on the layer to add data.");
    GetGlobalSettings()->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), false);
    if (GetState() == STATE_REGION_TEMPLATE || GetState() == STATE_AREA_TEMPLATES)
        TurnOffMapAutoData();
}

void CTambrinPCDoc::OnDataBufferOn()
{
    if (!GetUserSwitch(KVS_DATABUFF_ON)) {
        GetGlobalSettings()->SetBoolean(UserKey(KVS_DATABUFF_ON), true);
    } else if (Ask(std::string("Using Local Data Buffer can reduce the number ") +
                   "of queries of leases and lease blocks. " + "The app will run faster when adding leases " +
                   "or lease blocks. Are you sure you want to turn it off?")) {
        GetGlobalSettings()->SetBoolean(UserKey(KVS_DATABUFF_ON), false);
    }
    GetLayerManager()->SetGlobalSettings(GetGlobalSettings());
}

void CTambrinPCDoc::OnClearDataBuffer()
{
    GetLayerManager()->ClearLocalBuffer();
}

void CTambrinPCDoc::OnUnixStylePick()
{
    CKvDispView* view = V_GetMapView();
    if (!view)
        return;
    bool on = false;
    if (!view->GetUnixStylePick()) {
        if (!Ask(std::string("With Unix Style Pick off, you just push left mouse button down ") +
                 "at the starting point, then hold the button, " + "and release it at the end point.\n" +
                 "If you turn on Unix Style Pick, " +
                 "you will need to have left mouse button down at the starting point, and  " +
                 "left button down again at the end point. " + "Are you sure you want to turn this option on?\n" +
                 "This option applies to zoom in, pick by window and edit(move)."))
            return;
        on = true;
    }
    view->SetUnixStylePick(on);
    GetGlobalSettings()->SetBoolean(KVS_UNIX_STYLE_PICK, on);
}

void CTambrinPCDoc::OnMemoryManagement()
{
    CKvDispMap* map = GetDispMap();
    if (map->GetMemManage() &&
        !Ask(std::string("Memory Management is used to save memory at large scale map ") +
             "by skipping some details. " + "The details will be added back to map when room in to a small scale. " +
             "Are you sure you want to turn this option off?"))
        return;
    const bool on = !map->GetMemManage();
    map->SetMemManage(on);
    GetGlobalSettings()->SetBoolean(KVS_MEMORY_MANAGEMENT, on);
    map->Draw(L_ALL_LAYERS, 99, 99, C_CULT_ALL_TEXT, false);
    map->Redraw(L_ALL_LAYERS, 99, 99, C_CULT_ALL_TEXT);
    if (CKvDispView* view = V_GetMapView(); view && view->GetGLContext())
        view->GetGLContext()->Render();
}

void CTambrinPCDoc::OnOpenGLOption()
{
    CKvDispView* view = V_GetMapView();
    if (!view)
        return;
    const bool on = !view->GetDigitalTVOption();
    view->SetDigitalTVOption(on);
    GetGlobalSettings()->SetBoolean(KVS_DIGITAL_TV_OPTION, on);
}

bool CTambrinPCDoc::IsDownloadLatestEnabled() const
{
    CKvSettings admin;
    admin.SetFilename(HomeFolder() + "\\SETTINGS\\admin.tsf");
    bool enabled = true;
    if (admin.ReadSettings(false))
        admin.GetBoolean("ENABLE_DOWNLOAD_MENU", enabled);
    return enabled;
}

void CTambrinPCDoc::OnDbManager()
{
    StartDbManager();
}

void CTambrinPCDoc::OnDbLoader()
{
    StartLoadDesk();
}

void CTambrinPCDoc::OnCgmColorChart()
{
    OpenCgmColorChart();
}
