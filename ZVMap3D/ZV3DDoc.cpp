#include "ZV3DDoc.h"

#include "ZV3DGeometry.h"
#include "ZV3DView.h"
#include "ZVModule.h"

#include "KvABEBar.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvDispMapClipper.h"
#include "KvDispGL3D.h"
#include "KvDispMap.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "ZVGuiServerNameDlg.h"
#include "ZVGuiSettingsSheet.h"
#include "kvmsgbox.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const char* const kOnOff = "ON_OFF";
const char* const kNoABE = "Areacode or Block number does not exist.";
const char* const kNoWholeArea =
    "ALL (every block of the area) is not taken here: the 3D map is built around one block.\n"
    "Type a block number in Blk/Ext.";

bool ZV3DBlank(const std::string& text)
{
    return text.empty() || text == " ";
}

void ZV3DLog(const std::string& text)
{
    CKvLog::Output(text, KVLOG_SYSTEM, true);
}

} // namespace

CZV3DDoc::CZV3DDoc()
{
    CKvProjectInfo* info = GetProjInfo();
    info->SetIsZV(true);
    info->SetIs3D(true);
    info->SetProjFolder(PROJECT_FOLDER);
    if (!ZVReadGlobalSettings(true))
        V_InitializeGlobalSettings();
    const std::string folder = GetSettingsMgr()->GetPathName() + PROJECT_FOLDER + "\\";
    m_strTickmarksFile = folder + TICKMARKS_FILE;
    if (CKvSettings* ticks = GetSettingsMgr()->GetLayerSettings(L_TICK_MARKS)) {
        ticks->SetFilename(m_strTickmarksFile);
        ticks->ReadSettings(false);
    }
    // The display map keeps its lists in its own swap folder: no
    // "Disp" + project folder to hand it.
    GetLayerManager()->GetQueryOrder()->AddLayer(L_TICK_MARKS);
    InitializeZV3DSettings();
}

CZV3DDoc::~CZV3DDoc()
{
    // the tick marks' settings live in the work folder: none written without one
    if (CKvUtRegistry::S_GetUserWorkFolder().empty())
        return;
    if (CKvSettings* ticks = GetSettingsMgr()->GetLayerSettings(L_TICK_MARKS)) {
        ticks->SetFilename(m_strTickmarksFile);
        ticks->WriteSettings();
    }
}

bool CZV3DDoc::OnNewDocument()
{
    if (!CZVDocument::OnNewDocument())
        return false;
    SetTitle(NEW_TITLE);
    return true;
}

bool CZV3DDoc::GetUserBool(const char* item, bool fallback) const
{
    bool value = fallback;
    if (CKvSettings* global = GetGlobalSettings())
        global->GetBoolean(UserKey(item), value);
    return value;
}

int CZV3DDoc::GetUserInt(const char* item, int fallback) const
{
    int value = fallback;
    if (CKvSettings* global = GetGlobalSettings())
        global->GetInteger(UserKey(item), value);
    return value;
}

void CZV3DDoc::SetUserBool(const char* item, bool value)
{
    if (CKvSettings* global = GetGlobalSettings())
        global->SetBoolean(UserKey(item), value);
}

void CZV3DDoc::SetUserInt(const char* item, int value)
{
    if (CKvSettings* global = GetGlobalSettings())
        global->SetInteger(UserKey(item), value);
}

bool CZV3DDoc::V_InitializeGlobalSettings()
{
    SetUserBool("SHOW_LIGHT", false);
    SetUserBool("DYN_ROT_TEXT", true);
    SetUserBool("PRINT_WHITE_BK", true);
    SetUserInt("MAP_SIZE_X", 1);
    SetUserInt("MAP_SIZE_Y", 1);
    CKvDispDoc::V_InitializeGlobalSettings();
    return true;
}

CKvDispView* CZV3DDoc::V_GetMapView()
{
    return dynamic_cast<CKvDispView*>(GetView(1));
}

CKvTempTreeView* CZV3DDoc::V_GetTreeView()
{
    return dynamic_cast<CKvTempTreeView*>(GetView(0));
}

CZV3DView* CZV3DDoc::Get3DView()
{
    return dynamic_cast<CZV3DView*>(V_GetMapView());
}

void CZV3DDoc::V_OnSettingsConnection()
{
    if (CKvTempTreeView* tree = V_GetTreeView())
        tree->ApplySettingsToTree();
}

void CZV3DDoc::InitializeZV3DSettings()
{
    const std::pair<E_Layer, bool> switches[] = {
        {L_TICK_MARKS, true},      {L_STATE_LINES, false},   {L_CONCESSIONS, false},   {L_COUNTY_LINES, false},
        {L_FINAL_BORDER, false},   {L_2D_SHOTPOINTS, false}, {L_3D_SHOTPOINTS, false}, {L_FIELD_BLOCKS, false},
    };
    for (const auto& [layer, on] : switches)
        if (CKvSettings* settings = GetSettingsMgr()->GetLayerSettings(layer))
            settings->SetBoolean(kOnOff, on);
    V_InitializeZVSettings();
}

bool CZV3DDoc::Inspect()
{
    // a build keeps its layers' items in the work folder: refused before
    // any dialog without one
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return false;
    if (ZV3DBlank(m_strAreaCode) || ZV3DBlank(m_strBlockNum)) {
        KvShowMessage(kNoABE, "", KV_MB_OK);
        return false;
    }
    CheckWellLayer();
    std::string areaName = CKvDbUtil::S_GetAreaName(m_strAreaCode, true);
    if (areaName.empty())
        areaName = CKvDbUtil::S_GetAreaName(m_strAreaCode, false);
    // The title changes only once the bounds are known: a block without
    // bounds leaves the shown map's title as it was.
    const std::string title = areaName + m_strBlockNum + m_strExt;
    const std::string previousTitle = m_strTitle;
    m_strTitle = title;
    if (!ZV3DSetMapBoundPtr()) {
        m_strTitle = previousTitle;
        return false;
    }
    SetTitle(m_strTitle);
    if (CZV3DView* view = Get3DView())
        view->UpdateFrameTitle();

    CKvLayerMgr* layers = GetLayerManager();
    layers->SetScale(1000);
    ZV3DLog("Beginning Map Build");
    m_bReady = true;
    auto fit = [this] {
        if (CZV3DView* v = Get3DView()) {
            v->V_Compute3DBoundry();
            v->ResetZoom();
            v->FitMapIntoView();
            v->UpdateStatusBar();
        }
    };
    fit();
    GetMapBoundPtr()->SetZMax(0.0);
    layers->Synchronize();
    // A failed or cancelled refresh is no built map: the block is not
    // recorded as built, so asking for it again rebuilds.
    const bool failed = layers->ExecuteQuery(L_ALL_LAYERS, false, true, false) == CKvLayerMgr::kRefreshFailed;
    fit();
    UpdateAllViews(nullptr, HINT_MAP3D_BUILT);
    if (failed) {
        ZV3DLog(layers->GetBuildEndText());
        return false;
    }
    ZV3DLog("Ending Map Build");
    m_strBuiltAreaCode = m_strAreaCode;
    m_strBuiltBlockNum = m_strBlockNum;
    m_strBuiltExt = m_strExt;
    return true;
}

bool CZV3DDoc::ZV3DSetMapBoundPtr()
{
    if (CZV3DView* view = Get3DView())
        if (CKvDispGL3D* gl = view->GetGL3D())
            gl->SetRotTransVals(-70, 0, 30, 0, 0, 0, 0, 4000, 0);
    const std::string dataset = CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    m_nProjection = CKvDbUtil::S_GetProjectionByArea(m_strAreaCode, dataset);
    CMinMax2Dd_t box;
    if (!CKvDbUtil::S_GetXYBounds(m_strAreaCode, m_strBlockNum, m_strExt, box, m_nProjection, dataset, 0))
        return false;
    ZV3DWidenBox(box, GetUserInt("MAP_SIZE_X", 1), GetUserInt("MAP_SIZE_Y", 1));

    CKvMapBounds bounds = *GetMapBoundPtr();
    bounds.SetXMin(box.m_dMinX);
    bounds.SetYMin(box.m_dMinY);
    bounds.SetXMax(box.m_dMaxX);
    bounds.SetYMax(box.m_dMaxY);
    bounds.SetZMin(0.0);
    bounds.SetZMax(0.0);
    bounds.SetXYBounded(true);
    bounds.SetPrimeProj(m_nProjection);

    CKvDispMap* map = GetDispMap();
    map->Clear(true);
    SetState(STATE_MAP_BUILT);
    SetBounds(bounds);
    CKvSettingsManager* settings = GetSettingsMgr();
    settings->SetXYBounded(true);
    settings->SetMapName(m_strTitle);
    if (settings->GetXYBounded())
        map->GetScissors()->CreateXYBounds(settings->GetMapBounds());
    else
        map->GetScissors()->CreateLLBounds(settings->GetMapBounds());
    CKvLayerMgr* layers = GetLayerManager();
    layers->SetBounds(GetMapBoundPtr());
    layers->SetBoundsType(true);
    layers->SetProjection(m_nProjection);
    return true;
}

bool CZV3DDoc::GetAndSetABE()
{
    if (!m_pBar)
        return false;
    m_pBar->ReadAreaBlock(m_strAreaCode, m_strBlockNum, m_strExt);
    return !ZV3DBlank(m_strAreaCode) && !ZV3DBlank(m_strBlockNum);
}

void CZV3DDoc::InspectABEBar()
{
    // The 3-D map is one block with its neighbours, and its bar offers no
    // "ALL": one typed is said so, not taken for a block that is missing.
    if (m_pBar) {
        const std::string block = m_pBar->GetBlk(true);
        if (!ZV3DBlank(block) && CKvDbUtil::S_IsWholeAreaBlock(block)) {
            KvShowMessage(kNoWholeArea, "", KV_MB_OK);
            return;
        }
    }
    if (GetAndSetABE())
        Inspect();
    else
        KvShowMessage(kNoABE, "", KV_MB_OK);
}

void CZV3DDoc::ReBuildZV3D()
{
    CheckWellLayer();
    Inspect();
}

void CZV3DDoc::CheckWellLayer()
{
    CKvSettings* wells = GetSettingsMgr()->GetLayerSettings(L_WELLS);
    bool on = true;
    if (wells)
        wells->GetBoolean(kOnOff, on);
    if (m_bFirstBuild && !on && wells &&
        KvShowMessage("The well layer is not on. \nDo you want to turn it on?", "", KV_MB_YESNO | KV_MB_ICONQUESTION) ==
            KV_IDYES) {
        wells->SetBoolean(kOnOff, true);
        if (CKvTempTreeView* tree = V_GetTreeView())
            tree->ApplySettingsToTree();
    }
    m_bFirstBuild = false;
}

bool CZV3DDoc::IsBoundryChanged() const
{
    return !(m_strBuiltAreaCode == m_strAreaCode && m_strBuiltBlockNum == m_strBlockNum &&
             m_strBuiltExt == m_strExt);
}

bool CZV3DDoc::SetDbConnection()
{
    std::string user, password, service;
    if (ZVLoginFromEnvironment(user, password, service)) {
        CKvMisc::SetConnectString(user, password, service);
    } else {
        QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            arguments.removeFirst();
        if (!CKvMisc::S_SetConnectStringFromCmdLine(arguments.join(' ').toStdString())) {
            KvShowMessage("Can not get connection string from command line.", "", KV_MB_OK);
            return false;
        }
    }
    CKvMisc::GetParsedConnectString(user, password, service, true);
    CKvDbInfo info(user, password, service);
    CKvDbAbsDataMgr manager(KV_CONNECT_ORACLE);
    manager.SetDbInfo(info);
    return true;
}

void CZV3DDoc::OnCommand(int id)
{
    switch (id) {
    case ID_SAVE_DEFAULTS:
        V_SettingsSaveasdefault();
        break;
    case ID_RESET_SETTINGS:
        V_SettingsReset();
        break;
    case ID_SERVER: {
        CZVGuiServerNameDlg dialog(nullptr);
        dialog.DoModal();
        break;
    }
    case ID_REPORT_FORMAT: {
        CZVGuiSettingsSheet sheet("Datasets", nullptr, 1, false, true);
        sheet.SetSettingsManager(GetSettingsMgr());
        if (sheet.DoModal() == KV_IDOK)
            sheet.SaveSettings();
        break;
    }
    case ID_CONNECTION:
        SaveSettingsConnection();
        break;
    default:
        break;
    }
}
