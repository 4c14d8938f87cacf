// Map building: a window pick or a pick of areas and blocks confirmed in the
// quick map builder, a custom map from the custom map builder, the set-up
// of the display map and the layer manager from the accepted bounds, the
// build of every layer that is on, its log, the tick-mark zone and the
// automatic save; the map bound with its enlarged view port and the
// standard scale of a map.
#include "KvTempDoc.h"

#include "KvDbAbsDataMgr.h"

#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvGuiCustomDlg.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempDocLog_p.h"
#include "KvUtilGeo.h"
#include "KvUtRegistry.h"

#include <sstream>

namespace {

constexpr double kMapMargin = 0.1; // the view port is 10 % wider on each side

using kvtemplate::Log;
using kvtemplate::LogBounds;
using kvtemplate::MapType;

} // namespace

void CKvTempDoc::SetUpMap(CKvMapBounds& bounds, bool xyBounded, const std::string& name, int projection, int scale,
                          bool resetOffsets, bool settingsFirst)
{
    CKvDispMap* map = GetDispMap();
    map->Clear(true);
    SetState(STATE_MAP_BUILT);
    // The new map starts unchanged: only its completed build marks it.
    MapChanged(false);
    m_bMapEdited = false;
    if (resetOffsets) {
        map->ResetOffsetItems(L_ALL_LAYERS);
        map->ResetOffsetSeqs(L_ALL_LAYERS);
    }
    SetBounds(bounds);
    GetSettingsMgr()->SetXYBounded(xyBounded);
    GetSettingsMgr()->SetMapName(name);
    UpdateTitleName();
    if (GetSettingsMgr()->GetXYBounded())
        map->GetScissors()->CreateXYBounds(GetSettingsMgr()->GetMapBounds());
    else
        map->GetScissors()->CreateLLBounds(GetSettingsMgr()->GetMapBounds());
    SetPrimeProj(projection);
    ExpandMapBound(map, kMapMargin);
    CKvLayerMgr* layers = GetLayerManager();
    if (settingsFirst)
        layers->SetSettingsManager(GetSettingsMgr());
    layers->SetBounds(GetMapBoundPtr());
    layers->SetBoundsType(xyBounded);
    layers->SetProjection(projection);
    layers->SetScale(scale);
    if (!settingsFirst)
        layers->SetSettingsManager(GetSettingsMgr());
    layers->SetActiveMap(true);
    if (CKvDispView* view = V_GetMapView()) {
        view->ResetZoom();
        view->FitMapIntoView();
    }
}

void CKvTempDoc::WriteTickMarkZone()
{
    const CKvMapBounds& bounds = GetSettingsMgr()->GetMapBounds();
    const int projection = bounds.GetPrimeProj();
    const int zone = projection >= 100 && projection < 5000 ? bounds.GetProjZoneCode() : 0;
    if (CKvSettings* ticks = GetSettingsMgr()->GetLayerSettings(L_TICK_MARKS))
        ticks->SetInteger("Post#1\\" + KVS_PROJ_UTM_ZONE, zone);
}

void CKvTempDoc::EndBuild()
{
    Log("Ending Map Build", true);
    CKvLog::Output("Right click on the left window to configure the layers.", KVLOG_HELP);
    // Absent counts as off here while the menu shows it ticked and the
    // build's start left the layers on, as the settings give it: a user who
    // never chose the switch gets every built map saved (README, "The first
    // map"); SaveMap asks before replacing a map this document did not write.
    bool autoData = false;
    if (GetGlobalSettings())
        GetGlobalSettings()->GetBoolean(UserKey(KVS_MAP_AUTO_DATA), autoData);
    if (!autoData) {
        Log("The Automatically Add Data option is off.");
        bool asked = false;
        if (ConfirmReplaceEditedMap(asked))
            SaveMap(asked);
    }
}

bool CKvTempDoc::RunQuickBuilder(CKvGuiQuickOffBldDlg& dialog)
{
    dialog.SetMode(m_bPickOne, m_bPickMult, m_bPickWin);
    dialog.SetXYBounded(GetSettingsMgr()->GetXYBounded());
    // the builder's bounds and projection from look-ups the database
    // refused (each said), or that the user cancelled in their wait, build
    // no map
    const CKvDbAbsDataMgr::LookupWatch lookups;
    dialog.DoModal();
    if (dialog.GetTermination() && lookups.Cancelled())
        Log(CKvLayerMgr::kCancelledBuild, true);
    else if (dialog.GetTermination() && !lookups.Refused())
        return true;
    SetPickOneMode();
    dialog.SetMode(1, 0, 0);
    return false;
}

bool CKvTempDoc::QueryPickedMap()
{
    TurnOffMapAutoData();
    const bool failed = GetLayerManager()->ExecuteQuery(L_ALL_LAYERS, true, true, false);
    if (failed)
        Log(GetLayerManager()->GetBuildEndText(), true);
    SetPickOneMode();
    return failed;
}

CKvTempDoc::KV_RETURN_TYPE CKvTempDoc::InspectWindow()
{
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return KV_NO_BUILD;
    if (!V_AskToReplaceMap())
        return KV_NO_BUILD;
    CKvGuiQuickOffBldDlg dialog(nullptr);
    dialog.SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    if (m_bPickWin) {
        dialog.SetProj(GetBounds().GetPrimeProj());
        dialog.SetBounds(GetBounds());
    }
    dialog.GetOwnerDataset(LeaseBlockPrefix());
    if (!RunQuickBuilder(dialog))
        return KV_NO_BUILD;
    MapKeeper kept(*this);
    SetUpMap(dialog.GetBounds(), dialog.IsXYBounded(), dialog.GetMapName(), dialog.GetProjection(),
             dialog.GetScale(), false, false);
    Log("Pick By Window: ");
    Log("Beginning Map Build", true);
    Log("Map Name: " + dialog.GetMapName() + "\n");
    Log(MapType(GetSettingsMgr()->GetXYBounded()) + "\n");
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(dialog.GetProjection()));
    LogBounds(GetBounds(), "\n");
    Log("Map Percent: " + dialog.GetBounds().GetPickMapPercent());

    const bool failed = QueryPickedMap();
    dialog.SetMode(1, 0, 0);
    // A build that failed or was cancelled leaves the map before it, whole,
    // where the build was left half drawn: nothing of it is kept.
    kept.End(!failed);
    if (failed)
        return KV_BUILD_CANCELLED;
    UpdateAllViews(nullptr, HINT_MAP_BUILT);
    MapChanged(true);
    if (CKvDispView* view = V_GetMapView())
        view->FitMapIntoView();
    WriteTickMarkZone();
    EndBuild();
    return KV_MAP_BUILT;
}

bool CKvTempDoc::InspectMult()
{
    const bool built = Inspect(m_vecPickList);
    m_vecPickList.clear();
    return built;
}

bool CKvTempDoc::Inspect(std::vector<std::string>& picks)
{
    // a build keeps its layers' items in the work folder: refused before
    // any dialog without one
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return false;
    if (!V_AskToReplaceMap())
        return false;
    CKvGuiQuickOffBldDlg dialog(nullptr);
    dialog.SetIDs(picks);
    dialog.SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    const std::string dataset = CKvDbDatasetSet::S_GetGlobalDataset();
    dialog.GetOwnerDataset(CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset) + "." + dataset);
    if (!RunQuickBuilder(dialog))
        return false;
    Log("Beginning Map Build", true);
    MapKeeper kept(*this);
    SetUpMap(dialog.GetBounds(), dialog.IsXYBounded(), dialog.GetMapName(), dialog.GetProjection(),
             dialog.GetScale(), true, true);

    const bool failed = QueryPickedMap();
    dialog.SetMode(1, 0, 0);
    // A build that failed or was cancelled leaves the map before it, whole.
    kept.End(!failed);
    if (!failed) {
        MapChanged(true);
        if (CKvDispView* view = V_GetMapView())
            view->FitMapIntoView();
        WriteTickMarkZone();
    }
    Log("Map Name: " + dialog.GetMapName() + "\n");
    Log(MapType(GetSettingsMgr()->GetXYBounded()) + "\n");
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(dialog.GetProjection()));
    Log("Picked Area(s): \n");
    for (const std::string& pick : picks)
        Log(pick);
    if (dialog.GetBounds().GetPickOneFlag()) {
        Log("Map Width: " + dialog.GetBounds().GetPickMapWidth());
        Log("Map Height: " + dialog.GetBounds().GetPickMapHeight());
    }
    Log("Map Percent: " + dialog.GetBounds().GetPickMapPercent());
    if (failed)
        return false;
    EndBuild();
    // The views draw the built map in their paint, as after the other
    // builds; a document without a view draws it here.
    if (V_GetMapView())
        UpdateAllViews(nullptr, HINT_MAP_BUILT);
    else
        GetDispMap()->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                             static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES));
    return true;
}

bool CKvTempDoc::InspectCustom()
{
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return true;
    if (!V_AskToReplaceMap())
        return true;
    CKvGuiCustomDlg dialog(nullptr);
    if (dialog.DoModal() != kvui::IDOK)
        return true;
    CKvMapBounds bounds = dialog.GetBounds();
    MapKeeper kept(*this);
    m_bPickOne = m_bPickMult = m_bPickWin = false;
    bounds.SetPickOneFlag(false);
    bounds.SetPickMultFlag(false);
    bounds.SetPickWinFlag(false);
    bounds.SetCustomMapFlag(true);
    SetUpMap(bounds, dialog.GetXYBounded(), dialog.GetMapName(), bounds.GetPrimeProj(), dialog.GetScale(), true,
             false);
    Log("Pick Custom: ");
    Log("Beginning Map Build", true);
    Log("Map Name: " + dialog.GetMapName());
    Log(MapType(GetSettingsMgr()->GetXYBounded()));
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(bounds.GetPrimeProj()));
    LogBounds(GetBounds(), "");

    // The dataset of the region the map's centre lies in, by UTM zone.
    const double centre = (GetBounds().GetLonMin() + GetBounds().GetLonMax()) * 0.5;
    const int zone = static_cast<int>((centre + 180.0) * (1.0 / 6.0) + 1.0);
    if (zone >= 1 && zone <= 9) {
        CKvDbDatasetSet::S_SetGlobalDataset("ALASKA83");
        RewriteDatasets("GULF_MEXICO", "ALASKA83", false);
    } else if (zone >= 14 && zone <= 16) {
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        RewriteDatasets("ALASKA83", "GULF_MEXICO", false);
    }

    TurnOffMapAutoData();
    const bool failed = GetLayerManager()->ExecuteQuery(L_ALL_LAYERS, true, true, false);
    // A build that failed or was cancelled leaves the map before it, whole.
    kept.End(!failed);
    if (failed)
        return false;
    MapChanged(true);
    UpdateAllViews(nullptr, HINT_MAP_BUILT);
    if (CKvDispView* view = V_GetMapView())
        view->FitMapIntoView();
    EndBuild();
    return true;
}

void CKvTempDoc::ExpandMapBound(CKvDispMap* map, double factor)
{
    const CKvMapBounds* bounds = map->GetMapBoundPtr();
    double xMin = bounds->GetXMin(), yMin = bounds->GetYMin(), xMax = bounds->GetXMax(), yMax = bounds->GetYMax();
    if (!GetSettingsMgr()->GetXYBounded() && map->GetScissors()) {
        CKvDispMapClipper* clipper = map->GetScissors();
        xMin = clipper->GetSuperXMin();
        yMin = clipper->GetSuperYMin();
        xMax = clipper->GetSuperXMax();
        yMax = clipper->GetSuperYMax();
    }
    CKvDispPoint lowerLeft(xMin, yMin, 0.0, true);
    CKvDispPoint upperRight(xMax, yMax, 0.0, true);
    map->SetMapBound(lowerLeft, upperRight);
    CKvUtilGeo().AddViewport(lowerLeft, upperRight, factor);
    map->SetViewPort(lowerLeft, upperRight);
}

int CKvTempDoc::GetMapScale(CKvDispMap* map)
{
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    CMinMax2Dd_t extent;
    extent.m_dMinX = lowerLeft.GetX();
    extent.m_dMaxX = upperRight.GetX();
    extent.m_dMinY = lowerLeft.GetY();
    extent.m_dMaxY = upperRight.GetY();
    CKvGuiSizingDlg sizing;
    sizing.SetBounds(extent);
    // The unit of the map (0 feet, 1 metres), as every other caller gives it.
    sizing.SetUnit(GetSettingsMgr()->GetMapBounds().GetFeet() ? 0 : 1);
    return sizing.CalculateScaleClosed();
}
