// The map document: construction, the views, the shared steps (leaving the
// editor, the save question), the smaller commands and the command table
// with its update rules.
#include "TambrinPCDoc.h"

#include "KvDispMap.h"
#include "KvDispOrder.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "TambrinPCIds.h"
#include "TambrinPCLogOptionsDlg.h"
#include "ZVGuiServerNameDlg.h"
#include "kvmessagebox.h"

#include <QAction>
#include <QTreeWidgetItem>

#include <ctime>

using namespace tambrin;

int CTambrinPCDoc::m_nFilterIndex = 0;

namespace {

const char* const FUTURE_CHECKTIME = "FUTURE_CHECKTIME";

std::string Today()
{
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y %m %d", std::localtime(&now));
    return text;
}

void Enable(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on);
}

void Check(QAction* action, bool on)
{
    if (action) {
        action->setCheckable(true);
        action->setChecked(on);
    }
}

// Why Connection... is greyed, in its tip.
const char* const CONNECTION_GREYED =
    "The map shown was built from this connection: another one is chosen while a region or area template is "
    "shown (Map > Region).";
// Why Load User Defaults and Reset Settings are greyed, in their tips.
const char* const DEFAULTS_GREYED =
    "The map shown keeps the settings it was built with: the defaults are loaded, or the settings reset, while a "
    "region or area template is shown (Map > Region).";

// Enabled while `on`; greyed, its tip (and status line) says why.
void EnableOrSayWhy(QAction* action, bool on, const char* why)
{
    Enable(action, on);
    if (action) {
        const QString tip = on ? QString() : QString(why);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
}

} // namespace

CTambrinPCDoc::CTambrinPCDoc()
{
    m_nFilterIndex = 0;
    GetGlobalSettings()->SetFilename(S_GlobalsFile(GetSettingsMgr()->GetPathName()));
    m_strFutureCheckTime = Today();
    if (GetGlobalSettings()->ReadSettings(false))
        GetGlobalSettings()->GetString(FUTURE_CHECKTIME, m_strFutureCheckTime);
    else
        V_InitializeGlobalSettings();
    MapChanged(false);
    GetLayerManager()->GetDispMap()->SetDispFilePath("Disp");
}

CTambrinPCDoc::~CTambrinPCDoc()
{
    if (GetGlobalSettings())
        GetGlobalSettings()->SetString(FUTURE_CHECKTIME, m_strFutureCheckTime);
}

CKvDispView* CTambrinPCDoc::V_GetMapView()
{
    return dynamic_cast<CKvDispView*>(GetView(1));
}

CKvTempTreeView* CTambrinPCDoc::V_GetTreeView()
{
    return dynamic_cast<CKvTempTreeView*>(GetView(0));
}

void CTambrinPCDoc::V_OnSettingsConnection()
{
    ApplySettingsToTree();
}

void CTambrinPCDoc::ApplySettingsToTree()
{
    if (CKvTempTreeView* tree = V_GetTreeView())
        tree->ApplySettingsToTree();
}

void CTambrinPCDoc::FrameworkSave()
{
    // the document serialises nothing: its map is what the framework saves
    SaveMap();
}

bool CTambrinPCDoc::EndEditing(KvPendingPolyline pending)
{
    CKvDispView* view = V_GetMapView();
    if (!view || !view->GetEditMode())
        return false;
    const bool saved = view->SaveUserGraphics(pending);
    view->SetEditMode(false);
    view->SetEventMode(static_cast<KVEventMode>(CKvDispView::EVENT_NONE));
    return saved;
}

void CTambrinPCDoc::LeaveEditMode()
{
    if (EndEditing(KvPendingPolyline::Ask))
        FrameworkSave();
}

bool CTambrinPCDoc::AskToSave(const std::string& trying, const std::string& ensure, const std::string& cancel,
                              bool framework, bool replaces, const std::string& saved)
{
    if (!IsMapChanged())
        return true;
    CKvLog::Output(trying, KVLOG_SYSTEM, false);
    CKvLog::Output(ensure, KVLOG_SYSTEM, false);
    const int answer =
        kvui::ShowMessage("Would you like to save the current map?", "", KV_MB_YESNOCANCEL | KV_MB_ICONQUESTION);
    if (answer == KV_IDCANCEL) {
        CKvLog::Output(cancel, KVLOG_SYSTEM, false);
        return false;
    }
    if (answer == KV_IDNO) {
        // the polyline being drawn goes with the map, unasked
        if (replaces)
            EndEditing(KvPendingPolyline::Drop);
        return true;
    }
    // saved with the map, and not asked about again when edit mode ends
    EndEditing(KvPendingPolyline::Keep);
    if (framework)
        FrameworkSave();
    else
        OnSaveMap();
    // A save that did not happen (its dialog cancelled, refused or failed)
    // keeps the map: the command stops as on Cancel.
    if (IsMapChanged()) {
        CKvLog::Output(cancel, KVLOG_SYSTEM, false);
        return false;
    }
    CKvLog::Output(saved, KVLOG_SYSTEM, false);
    return true;
}

bool CTambrinPCDoc::AskToSaveOnExit()
{
    return AskToSave("Trying to close the application", "Ensure that the current map is saved",
                     "Cancel exiting the application", false, true, "The current map has been saved");
}

bool CTambrinPCDoc::V_AskToReplaceMap()
{
    // the question of the other roads that replace the map, for a new build
    return AskToSave("Trying to build a new map", "Ensure that the current map is saved", "Cancel building the map",
                     false);
}

void CTambrinPCDoc::SplitPath(const std::string& path, std::string& folder, std::string& file)
{
    const size_t cut = path.find_last_of("/\\");
    folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    file = cut == std::string::npos ? path : path.substr(cut + 1);
}

void CTambrinPCDoc::OnLogOptions()
{
    CTambrinPCLogOptionsDlg dialog;
    if (dialog.DoModal() == kvui::IDOK)
        GetGlobalSettings()->SetString(UserKey(KVS_LOG_CONFIG_PARAMS), dialog.GetOptions());
}

void CTambrinPCDoc::OnRebuildMap()
{
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return;
    if (kvui::ShowMessage("Are you sure you would like to rebuild this map?", "", KV_MB_YESNO) != KV_IDYES)
        return;
    MapKeeper kept(*this);
    ExpandMapBound(GetDispMap(), 0.1);
    // Fitted before the requery: a final border the requery builds around
    // the map is reached by zooming out or by the scroll bars.
    if (CKvDispView* view = V_GetMapView()) {
        view->ResetZoom();
        view->FitMapIntoView();
    }
    GetDispMap()->ResetOffsetSeqs(L_ALL_LAYERS);
    // A failed rebuild was said in a box by the layer that failed, and
    // leaves the map before it, whole and drawn again; it is no change to
    // save: the flag is set only by a completed one.
    const bool failed = GetLayerManager()->ExecuteQuery(L_ALL_LAYERS, false, true, false);
    // the log says why the rebuild ended
    if (failed)
        CKvLog::Output(GetLayerManager()->GetBuildEndText(), KVLOG_SYSTEM, true);
    kept.End(!failed);
    if (!failed)
        MapChanged(true);
}

void CTambrinPCDoc::OnExport()
{
    // The changed flag is left as it is, not cleared: an export saves
    // nothing of the map, and Exit after it asked nothing.
    CKvSettings settings;
    Export(false, false, std::string(), &settings);
}

void CTambrinPCDoc::OnMapProperties()
{
    if (OnUpdateMapProperties(false))
        MapChanged(true);
}

void CTambrinPCDoc::OnServer()
{
    CZVGuiServerNameDlg dialog;
    dialog.DoModal();
}

void CTambrinPCDoc::OnXYBounded()
{
    SetXYBounded(true);
}

void CTambrinPCDoc::OnLLBounded()
{
    SetXYBounded(false);
}

void CTambrinPCDoc::OnExportMxd()
{
    Brevane(true, L_ALL_LAYERS);
}

void CTambrinPCDoc::OnHelpContents()
{
    HelpContents(false);
}

void CTambrinPCDoc::OnLayerCommand(int id)
{
    CKvTempTreeView* tree = V_GetTreeView();
    if (!tree)
        return;
    switch (id) {
    case ID_LAYER_ON:
        tree->OnTestingOn();
        MapChanged(true);
        break;
    case ID_LAYER_OFF:
        tree->OnTestingOff();
        MapChanged(true);
        break;
    case ID_LAYER_CONFIG:
        tree->OnTestingConfig();
        break;
    case ID_LAYER_REBUILD:
        // the tree marks the map changed when the rebuild completed
        tree->OnTestingRebuild();
        break;
    default:
        break;
    }
}

bool CTambrinPCDoc::OnCmdMsg(int id)
{
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)
        return OnOpenRecentFile(id);
    switch (id) {
    case ID_REGION_WEST_CENTRAL: OnRegionWestCentral(); break;
    case ID_REGION_EAST: OnRegionEast(); break;
    case ID_REGION_GULF_MEXICO: OnRegionGulfMexico(); break;
    case ID_REGION_USA: OnRegionUsa(); break;
    case ID_REGION_ALASKA: OnRegionAlaskaOffshore(); break;
    case ID_FILE_NEW_CUSTOM: InspectCustom(); break;
    case ID_PICK_ONE: OnPickOne(); break;
    case ID_PICK_MULTIPLE: OnPickMultiple(); break;
    case ID_PICK_WINDOW: OnPickByWindow(); break;
    case ID_PICK_STOP: OnPickFinished(); break;
    case ID_SETTINGS_CONNECTION: SaveSettingsConnection(); break;
    case ID_XY_BOUNDED: OnXYBounded(); break;
    case ID_LL_BOUNDED: OnLLBounded(); break;
    case ID_MAP_REBUILD:
    case ID_MAP_REFRESH: OnRebuildMap(); break;
    case ID_MAP_PROPERTIES: OnMapProperties(); break;
    case ID_MAP_SCALE: OnMapReSize(); break;
    case ID_LAYER_ON:
    case ID_LAYER_OFF:
    case ID_LAYER_CONFIG:
    case ID_LAYER_REBUILD: OnLayerCommand(id); break;
    case ID_AUTO_ADD_DATA: OnAutoAddData(); break;
    case ID_FILE_OPEN: OnOpenMap(); break;
    case ID_SAVE_MAP: OnSaveMap(); break;
    case ID_SAVE_CGM: OnSaveCgm(); break;
    case ID_FILE_SAVE_AS: OnSaveMapAs(); break;
    case ID_DELETE_MAPS: OnDeleteMaps(); break;
    case ID_CGM_COLOR_CHART: OnCgmColorChart(); break;
    case ID_IMPORT: Import(); break;
    case ID_EXPORT: OnExport(); break;
    case ID_EXPORT_MXD: OnExportMxd(); break;
    case ID_SETTINGS_SAVE_DEFAULTS: OnSettingsSaveAsDefaults(); break;
    case ID_SETTINGS_LOAD_DEFAULTS: OnLoadUserDefaults(); break;
    case ID_SETTINGS_RESET: OnSettingsReset(); break;
    case ID_LOAD_SETTINGS: OnLoadSettings(); break;
    case ID_SAVE_SETTINGS: OnSaveSettings(); break;
    case ID_LOG_OPTIONS: OnLogOptions(); break;
    case ID_CLEAR_LOG: CKvLog::ClearLogView(); break;
    case ID_SERVER: OnServer(); break;
    case ID_CHANGE_WORK_FOLDER: OnChangeWorkingFolder(); break;
    case ID_AUTO_REFRESH: OnAutoRefresh(); break;
    case ID_DATA_BUFFER_ON: OnDataBufferOn(); break;
    case ID_CLEAR_DATA_BUFFER: OnClearDataBuffer(); break;
    case ID_UNIX_STYLE_PICK: OnUnixStylePick(); break;
    case ID_MEMORY_MANAGEMENT: OnMemoryManagement(); break;
    case ID_OPENGL_OPTION: OnOpenGLOption(); break;
    case ID_DB_MANAGER: OnDbManager(); break;
    case ID_IMPORT_2D:
    case ID_DB_LOADER: OnDbLoader(); break;
    case ID_HELP_CONTENTS: OnHelpContents(); break;
    case ID_HELP_RELEASE_NOTES: HelpReleaseNotes(); break;
    case ID_HELP_FEEDBACK: HelpFeedback(); break;
    case ID_HELP_DOWNLOAD: HelpDownload(); break;
    default: return false;
    }
    return true;
}

bool CTambrinPCDoc::OnUpdateState(int id, QAction* action)
{
    const int state = GetState();
    const bool templateShown = state == STATE_REGION_TEMPLATE || state == STATE_AREA_TEMPLATES;
    switch (id) {
    case ID_SETTINGS_CONNECTION:
        // Greyed under a built map, which keeps the connection it was built
        // from; the tip says so.
        EnableOrSayWhy(action, templateShown, CONNECTION_GREYED);
        return true;
    case ID_SETTINGS_LOAD_DEFAULTS:
    case ID_SETTINGS_RESET:
        EnableOrSayWhy(action, templateShown, DEFAULTS_GREYED);
        return true;
    case ID_CHANGE_WORK_FOLDER:
        Enable(action, templateShown);
        return true;
    case ID_XY_BOUNDED:
    case ID_LL_BOUNDED:
        Enable(action, templateShown);
        Check(action, IsXYBounded() == (id == ID_XY_BOUNDED));
        return true;
    case ID_MAP_REBUILD:
    case ID_MAP_REFRESH:
    case ID_MAP_PROPERTIES:
    case ID_MAP_SCALE:
    case ID_IMPORT:
    case ID_EXPORT:
    case ID_EXPORT_MXD:
        Enable(action, !templateShown);
        return true;
    default:
        return false;
    }
}

bool CTambrinPCDoc::OnUpdateCmdUI(int id, QAction* action)
{
    if (OnUpdateState(id, action))
        return true;
    const int state = GetState();
    const bool templateShown = state == STATE_REGION_TEMPLATE || state == STATE_AREA_TEMPLATES;
    const ETemplateType type = GetDispMap()->GetMapBoundPtr() ? GetDispMap()->GetMapBoundPtr()->GetTemplateType()
                                                               : static_cast<ETemplateType>(1);
    switch (id) {
    case ID_FILE_NEW_CUSTOM:
        Enable(action, true);
        return true;
    case ID_PICK_ONE:
        Check(action, IsPickOne());
        Enable(action, templateShown);
        return true;
    case ID_PICK_MULTIPLE:
        Check(action, IsPickMult());
        if (type == 0)
            Enable(action, state == STATE_AREA_TEMPLATES);
        else if (type == 1 || type == 2)
            Enable(action, templateShown);
        return true;
    case ID_PICK_WINDOW:
        Check(action, IsPickWin());
        if (type == 0)
            Enable(action, state != STATE_REGION_TEMPLATE);
        else if (type == 2)
            Enable(action, state != STATE_PARENT_TEMPLATE);
        else
            Enable(action, true);
        return true;
    case ID_PICK_STOP:
        Enable(action, IsPickMult() && !GetPickList().empty());
        return true;
    case ID_LAYER_ON:
    case ID_LAYER_OFF:
    case ID_LAYER_CONFIG:
    case ID_LAYER_REBUILD: {
        CKvTempTreeView* tree = V_GetTreeView();
        QTreeWidgetItem* item = tree ? tree->GetCurrentItem() : nullptr;
        if (!item) {
            Enable(action, false);
            return true;
        }
        const std::string text = CKvTempTreeView::GetItemText(item);
        const bool on = tree->GetLayerState(text);
        if (id == ID_LAYER_ON)
            Enable(action, !CKvTempTreeView::IsGroupTitle(text) && !on);
        else if (id == ID_LAYER_REBUILD)
            Enable(action, on && !templateShown);
        else
            Enable(action, on);
        return true;
    }
    case ID_AUTO_ADD_DATA:
        // Ticked when the switch is missing, while a build counts a missing
        // switch as off and logs so.
        Check(action, GetUserSwitch(KVS_MAP_AUTO_DATA));
        return true;
    case ID_AUTO_REFRESH:
        Check(action, GetLayerManager()->GetAutoRefresh());
        return true;
    case ID_DATA_BUFFER_ON:
        Check(action, GetUserSwitch(KVS_DATABUFF_ON));
        return true;
    case ID_CLEAR_DATA_BUFFER:
        Enable(action, GetUserSwitch(KVS_DATABUFF_ON));
        return true;
    case ID_UNIX_STYLE_PICK:
        Check(action, V_GetMapView() && V_GetMapView()->GetUnixStylePick());
        return true;
    case ID_MEMORY_MANAGEMENT:
        Check(action, GetDispMap()->GetMemManage());
        return true;
    case ID_OPENGL_OPTION:
        Check(action, V_GetMapView() && V_GetMapView()->GetDigitalTVOption());
        return true;
    case ID_HELP_DOWNLOAD:
        Enable(action, IsDownloadLatestEnabled());
        return true;
    default:
        return false;
    }
}
