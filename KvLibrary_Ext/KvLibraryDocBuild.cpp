// The four map builds for the host: from picked areas and blocks, by a
// window, by custom bounds, and the set-up for the host's own map; their
// shared steps, the build log and the lease-block projection lookup.
#include "KvLibrary_Doc.h"

#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvGuiCustomDlg.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvLibraryBound_p.h"
#include "KvLibrary_App.h"
#include "KvLog.h"
#include "KvMapBuildLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr double kMapMargin = 0.1;

using kvtemplate::Log;
using kvtemplate::LogBounds;
using kvtemplate::MapType;

void LogEnd()
{
    Log("Ending Map Build", true);
    CKvLog::Output("Right click on the left window to configure the layers.", KVLOG_HELP, false);
}

int UtmZone(double lonMin, double lonMax)
{
    return static_cast<int>(((lonMin + lonMax) * 0.5 + 180.0) * 0.16666666666666666 + 1.0);
}

void ToGrid(double lat, double lon, int projection, double& x, double& y)
{
    CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, projection, 0, 1, 100.0f, 0.0f, 0.0f);
}

// The window's bounds: lat/long corners, grid corners in the projection.
CKvMapBounds WindowBounds(double latMin, double lonMin, double latMax, double lonMax, int projection)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ToGrid(latMin, lonMin, projection, x1, y1);
    ToGrid(latMax, lonMax, projection, x2, y2);
    CKvMapBounds bounds;
    bounds.SetMinLL(CKvDispPoint(latMin, lonMin, 0.0, true));
    bounds.SetMaxLL(CKvDispPoint(latMax, lonMax, 0.0, true));
    bounds.SetXMin(x1);
    bounds.SetYMin(y1);
    bounds.SetXMax(x2);
    bounds.SetYMax(y2);
    bounds.SetPrimeProj(projection);
    bounds.PopulateLL();
    return bounds;
}

} // namespace

// --- shared steps ----------------------------------------------------------

void CKvLibrary_Doc::StartBuild()
{
    GetSettingsMgr()->ResetPathName();
    m_bLoadedMapFile = false;
}

void CKvLibrary_Doc::SetUpClipper()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    if (CKvDispMapClipper* clipper = GetDispMap()->GetScissors()) {
        if (settings->GetXYBounded())
            clipper->CreateXYBounds(settings->GetMapBounds());
        else
            clipper->CreateLLBounds(settings->GetMapBounds());
    }
}

void CKvLibrary_Doc::HandOverToLayers(bool xyBounded, int projection, int scale)
{
    CKvLayerMgr* layers = GetLayerManager();
    layers->SetBounds(GetMapBoundPtr());
    layers->SetBoundsType(xyBounded);
    layers->SetProjection(projection);
    layers->SetScale(scale);
    layers->SetSettingsManager(GetSettingsMgr());
    layers->SetActiveMap(true);
}

void CKvLibrary_Doc::FinishBuild()
{
    SetPickOneMode();
    MapChanged(true);
    WriteTickMarkZone();
}

void CKvLibrary_Doc::PrepareWindowBuilder(CKvGuiQuickOffBldDlg& dialog, const std::string& prefix)
{
    dialog.SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    dialog.SetProj(GetMapBoundPtr()->GetPrimeProj());
    dialog.SetBounds(*GetMapBoundPtr());
    dialog.GetOwnerDataset(prefix);
    dialog.SetMode(0, 0, 1);
    dialog.SetXYBounded(GetSettingsMgr()->GetXYBounded());
}

void CKvLibrary_Doc::SetUpFromBuilder(CKvGuiQuickOffBldDlg& dialog)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    SetBounds(dialog.GetBounds());
    settings->SetXYBounded(dialog.IsXYBounded());
    settings->SetMapName(dialog.GetMapName());
    UpdateTitleName();
    SetUpClipper();
    SetPrimeProj(dialog.GetProjection());
    ExpandMapBound(GetDispMap(), kMapMargin);
    HandOverToLayers(dialog.IsXYBounded(), dialog.GetProjection(), dialog.GetScale());
}

void CKvLibrary_Doc::LogWindowBuild(const std::string& first, CKvGuiQuickOffBldDlg& dialog)
{
    Log(first);
    Log("Beginning Map Build", true);
    Log("Map Name: " + dialog.GetMapName() + "\n");
    Log(MapType(GetSettingsMgr()->GetXYBounded()) + "\n");
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(dialog.GetProjection()));
    LogBounds(GetSettingsMgr()->GetMapBounds(), "\n");
    Log("Map Percent: " + dialog.GetBounds().GetPickMapPercent());
}

int CKvLibrary_Doc::LookupBlockProjection(const std::string& prefix, double latitude, double longitude)
{
    // The dataset comes from the settings: only a plain (owner.)name goes
    // into the statement; the point is bound at full precision.
    if (prefix.empty() || !kvora::IsPlainIdentifier(prefix + "_lbd", true))
        return 0;
    const std::vector<std::string> row = kvlibext::BoundFirstRow(
        "Select bproj from " + prefix + "_lbd where (:1 between minlon and maxlon) and (:2 between minlat and maxlat)",
        {kvlibext::BoundValue::Number(longitude), kvlibext::BoundValue::Number(latitude)});
    return row.empty() ? 0 : static_cast<int>(std::strtol(row[0].c_str(), nullptr, 10));
}

// --- picked areas and blocks ----------------------------------------------

bool CKvLibrary_Doc::V_InspectPicked(std::vector<std::string>& picks, bool pickOne, bool pickMult, bool pickWin,
                                     bool custom, bool showDialog, E_Layer layer)
{
    StartBuild();
    m_bPickMult = pickMult;
    m_bPicksFinished = pickMult;
    m_bPickOne = pickOne;
    m_bPickWin = pickWin;
    if (pickMult)
        for (const std::string& pick : picks)
            AddTemplate(pick);
    if (custom)
        return InspectCustomMap();

    const std::string dataset = CKvDbDatasetSet::S_GetGlobalDataset();
    auto dialog = std::make_unique<CKvGuiQuickOffBldDlg>(nullptr);
    dialog->SetIDs(picks);
    dialog->SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    dialog->GetOwnerDataset(CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset) + "." + dataset);
    dialog->SetMode(m_bPickOne, m_bPickMult, m_bPickWin);
    dialog->SetXYBounded(GetSettingsMgr()->GetXYBounded());

    CKvSettingsManager* settings = GetSettingsMgr();
    if (showDialog) {
        dialog->DoModal();
        if (!dialog->GetTermination()) {
            SetPickOneMode();
            return false;
        }
    }
    // A build that fails or is cancelled leaves the map before it, whole.
    MapKeeper kept(*this);
    if (showDialog) {
        PrepareNewMap(true);
        SetPrimeProj(dialog->GetProjection());
        CKvLayerMgr* layers = GetLayerManager();
        layers->SetSettingsManager(settings);
        layers->SetBounds(GetMapBoundPtr());
        layers->SetBoundsType(dialog->IsXYBounded());
        layers->SetProjection(dialog->GetProjection());
        layers->SetScale(dialog->GetScale());
        SetBounds(dialog->GetBounds());
        ExpandMapBound(GetDispMap(), kMapMargin);
        settings->SetXYBounded(dialog->IsXYBounded());
        settings->SetMapName(dialog->GetMapName());
        settings->GetMapBounds().SetScale(dialog->GetScale());
        UpdateTitleName();
    }
    GetDispMap()->Clear(true);
    SetState(STATE_MAP_BUILT);
    GetDispMap()->ResetOffsetItems(L_ALL_LAYERS);
    SetUpClipper();
    GetLayerManager()->SetSilenceMode(true);
    GetLayerManager()->SetActiveMap(true);

    Log("Beginning Map Build", true);
    TurnOffMapAutoData();
    if (!RunQuery(layer, true, false)) {
        Log(GetLayerManager()->GetBuildEndText(), true);
        return false;
    }
    kept.End(true);
    std::string folder = settings->GetPathName();
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    SetMapFolder(folder);
    SetMapName(settings->GetMapName());
    ExportLayerToHost(L_ALL_LAYERS);
    FinishBuild();

    Log("Map Name: " + dialog->GetMapName() + "\n");
    Log(MapType(settings->GetXYBounded()) + "\n");
    Log("Map Scale: " + std::to_string(dialog->GetScale()));
    Log("Map Projection: " + std::to_string(dialog->GetProjection()));
    Log("Picked Area(s): \n");
    for (const std::string& pick : picks)
        Log(pick);
    if (dialog->GetBounds().GetPickOneFlag()) {
        Log("Map Width: " + dialog->GetBounds().GetPickMapWidth());
        Log("Map Height: " + dialog->GetBounds().GetPickMapHeight());
    }
    Log("Map Percent: " + dialog->GetBounds().GetPickMapPercent());
    LogEnd();
    return true;
}

// --- window ------------------------------------------------------------------

int CKvLibrary_Doc::InspectByWindow(double x1, double y1, double x2, double y2, int projection, bool latLon)
{
    StartBuild();
    const std::string prefix = LeaseBlockPrefix();
    const CKvMapBounds saved = GetSettingsMgr()->GetMapBounds();
    if (projection == 0) {
        KvShowMessage("Error in pick by window! Projection is 0!!", nullptr, KV_MB_OK);
        return KV_NO_BUILD;
    }
    // A build that fails or is cancelled leaves the map before it, whole.
    MapKeeper kept(*this);
    double lat1 = y1, lon1 = x1, lat2 = y2, lon2 = x2;
    if (!latLon) {
        CKvUtilLLdrv::XYdrv(x1, y1, &lat1, &lon1, projection, 0, 1, 100.0f, 0.0f, 0.0f);
        CKvUtilLLdrv::XYdrv(x2, y2, &lat2, &lon2, projection, 0, 1, 100.0f, 0.0f, 0.0f);
    }
    int blockProjection = LookupBlockProjection(prefix, lat1, lon1);
    if (blockProjection == 0)
        blockProjection = projection;
    CKvMapBounds window = WindowBounds(lat1, lon1, lat2, lon2, blockProjection);
    SetBounds(window);

    CKvGuiQuickOffBldDlg dialog(nullptr);
    PrepareWindowBuilder(dialog, prefix);
    dialog.DoModal();
    if (!dialog.GetTermination()) {
        SetPickOneMode();
        // Cancel leaves the document as it was, not with the window's bounds.
        CKvMapBounds previous = saved;
        SetBounds(previous);
        kept.End(true);
        return KV_NO_BUILD;
    }
    PrepareNewMap(true);
    GetDispMap()->Clear(true);
    SetState(STATE_MAP_BUILT);
    SetUpFromBuilder(dialog);
    LogWindowBuild("Pick By Window: ", dialog);

    TurnOffMapAutoData();
    GetLayerManager()->SetSilenceMode(true);
    if (!RunQuery(L_ALL_LAYERS, true, false)) {
        Log(GetLayerManager()->GetBuildEndText(), true);
        return KV_BUILD_CANCELLED;
    }
    kept.End(true);
    FinishBuild();
    LogEnd();
    GetSettingsMgr()->SaveMap(true, false);
    ExportMap(L_ALL_LAYERS);
    return KV_MAP_BUILT;
}

// --- custom bounds --------------------------------------------------------

bool CKvLibrary_Doc::InspectCustomMap()
{
    StartBuild();
    CKvGuiCustomDlg dialog(nullptr);
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    // A build that fails or is cancelled leaves the map before it, whole,
    // with the layers' datasets and the region before a switch below.
    MapKeeper kept(*this);
    PrepareNewMap(true);
    CKvMapBounds bounds = dialog.GetBounds();
    bounds.SetPickOneFlag(false);
    bounds.SetPickMultFlag(false);
    bounds.SetPickWinFlag(false);
    bounds.SetCustomMapFlag(true);
    m_bPickOne = m_bPickMult = m_bPickWin = false;
    GetDispMap()->Clear(true);
    SetState(STATE_MAP_BUILT);
    GetDispMap()->ResetOffsetItems(L_ALL_LAYERS);

    CKvSettingsManager* settings = GetSettingsMgr();
    SetBounds(bounds);
    settings->SetXYBounded(dialog.GetXYBounded());
    settings->SetMapName(dialog.GetMapName());
    UpdateTitleName();
    SetUpClipper();
    SetPrimeProj(bounds.GetPrimeProj());
    ExpandMapBound(GetDispMap(), kMapMargin);
    HandOverToLayers(dialog.GetXYBounded(), bounds.GetPrimeProj(), dialog.GetScale());

    Log("Pick Custom: ");
    Log("Beginning Map Build", true);
    Log("Map Name: " + dialog.GetMapName());
    Log(MapType(settings->GetXYBounded()));
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(bounds.GetPrimeProj()));
    LogBounds(settings->GetMapBounds(), "");

    const CKvMapBounds& built = settings->GetMapBounds();
    const int zone = UtmZone(built.GetLonMin(), built.GetLonMax());
    std::string from, to;
    if (zone >= 1 && zone <= 9) {
        from = "GULF_MEXICO";
        to = "ALASKA83";
    } else if (zone >= 14 && zone <= 16) {
        from = "ALASKA83";
        to = "GULF_MEXICO";
    }
    if (!to.empty()) {
        CKvDbDatasetSet::S_SetGlobalDataset(to);
        for (E_Layer layer = settings->GetFirstLayer(); layer < L_NO_LAYER; layer = settings->GetNextLayer()) {
            CKvSettings* layerSettings = settings->GetLayerSettings(layer);
            if (!layerSettings)
                continue;
            std::vector<std::string> posts;
            layerSettings->GetVecString(KVS_POST_LIST, posts);
            for (const std::string& post : posts) {
                std::vector<std::string> usets;
                layerSettings->GetVecString(post + "\\" + KVS_USET_LIST, usets);
                for (const std::string& uset : usets) {
                    const std::string key = post + "\\" + uset + "\\" + KVS_DATASET;
                    std::string value;
                    if (layerSettings->GetString(key, value) && value == from)
                        layerSettings->SetString(key, to);
                }
            }
        }
    }

    TurnOffMapAutoData();
    GetLayerManager()->SetSilenceMode(true);
    if (!RunQuery(L_ALL_LAYERS, true, false))
        return false;
    kept.End(true);
    MapChanged(true);
    settings->SaveMap(true, false);
    ExportMap(L_ALL_LAYERS);
    LogEnd();
    return true;
}

// --- the host's own map ---------------------------------------------------

int CKvLibrary_Doc::InspectExternalMXD(double latMin, double lonMin, double latMax, double lonMax)
{
    CKvMisc::WriteLogMsg("ExternalMXD.dbg", "CKvLibrary_Doc::InspectExternalMXD", 1);
    const std::string prefix = LeaseBlockPrefix();
    int projection = LookupBlockProjection(prefix, latMin, lonMin);
    if (projection == 0) {
        const int zone = UtmZone(lonMin, lonMax);
        projection = zone >= 14 && zone <= 16 ? zone + 100 : zone + 1600;
        if (projection == 0) {
            KvShowMessage("Error in pick by window! Current projection is 0!!", nullptr, KV_MB_OK);
            return KV_NO_BUILD;
        }
    }
    CKvMapBounds window = WindowBounds(latMin, lonMin, latMax, lonMax, projection);
    SetBounds(window);

    CKvGuiQuickOffBldDlg dialog(nullptr);
    PrepareWindowBuilder(dialog, prefix);
    // The layers get the scale the builder would choose for the box, not
    // the 0 of a builder that was never shown.
    if (dialog.GetScale() == 0) {
        CKvGuiSizingDlg sizing;
        sizing.SetBounds(dialog.GetXYMapBounds());
        sizing.SetUnit(dialog.GetBounds().GetFeet() ? 0 : 1);
        dialog.SetScale(sizing.CalculateScaleClosed());
    }
    GetDispMap()->Clear(true);
    PrepareNewMap(true);
    SetState(STATE_MAP_BUILT);
    dialog.PopulateMapName();
    SetUpFromBuilder(dialog);
    LogWindowBuild("Add Layer To External Map: ", dialog);

    TurnOffMapAutoData();
    GetLayerManager()->SetSilenceMode(true);
    CKvMisc::WriteLogMsg("ExternalMXD.dbg",
                         "Inside CKvLibrary_Doc::InspectExternalMXD!!\nMap Projection: " +
                             std::to_string(dialog.GetProjection()),
                         0);
    FinishBuild();
    LogEnd();
    ExportMap(L_ALL_LAYERS);
    return KV_MAP_BUILT;
}
