// Map properties and map resize: the properties of a built map shown in the
// map-properties variant of the quick map builder, classified after the
// dialog into nothing, a new name, a rebuild or a requery, and applied; and
// a new scale from the map view's sizing dialog with a rebuild.
#include "KvTempDoc.h"

#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvSettingsManager.h"
#include "KvTempDocLog_p.h"

#include <cmath>
#include <sstream>

namespace {

constexpr double kXYTolerance = 0.01;
constexpr double kLLTolerance = 0.000001;

using kvtemplate::Log;
using kvtemplate::Number;

// "#" stands for an empty value in the stored texts.
std::string Shown(const std::string& text)
{
    return text == "#" ? " " : text;
}

} // namespace

bool CKvTempDoc::OnUpdateMapProperties(bool external)
{
    CKvGuiMapBuildingProp dialog(nullptr);
    dialog.SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    const std::string prefix = LeaseBlockPrefix();
    CKvMapBounds& stored = GetBounds();
    m_bPickOne = stored.GetPickOneFlag();
    m_bPickMult = stored.GetPickMultFlag();
    m_bPickWin = stored.GetPickWinFlag();
    stored.SetCustomMapFlag(!m_bPickOne && !m_bPickMult && !m_bPickWin);

    dialog.GetOwnerDataset(prefix);
    dialog.SetMapName(GetSettingsMgr()->GetMapName());
    dialog.SetMode(m_bPickOne, m_bPickMult, m_bPickWin);
    dialog.SetProj(stored.GetPrimeProj());
    dialog.SetScale(stored.GetScale());
    dialog.SetMapSnapRange(stored.GetSnapBoundsRange());
    dialog.SetBounds(stored);
    dialog.SetXYBounded(GetSettingsMgr()->GetXYBounded());
    dialog.ResetABEVec();
    if (m_bPickOne || m_bPickMult) {
        for (const std::string& area : stored.GetPickArea())
            dialog.SetArea(area);
        for (const std::string& block : stored.GetPickBlock())
            dialog.SetBlock(block);
        for (const std::string& ext : stored.GetPickExt())
            dialog.SetExt(Shown(ext));
    }
    if (m_bPickOne) {
        dialog.SetMapWidth(stored.GetPickMapWidth());
        dialog.SetMapHeight(stored.GetPickMapHeight());
    }
    dialog.SetMapPercent(Shown(stored.GetPickMapPercent()));
    Log("Modifying Map Properties");
    dialog.DoModal();
    SetPickOneMode();
    if (!dialog.GetTermination())
        return false;

    // An update that fails leaves the map before it, whole.
    MapKeeper kept(*this);
    CKvMapBounds& result = dialog.GetBounds();
    CKvDispMap* map = GetDispMap();
    bool rebuild = false, requery = false;
    if (dialog.GetProjection() != stored.GetPrimeProj()) {
        rebuild = true;
        map->Clear(false);
    }
    if (stored.GetScale() != dialog.GetScale()) {
        rebuild = true;
        map->Clear(false);
    }
    auto differs = [&requery, map](double a, double b, double tolerance) {
        if (std::fabs(a - b) > tolerance) {
            requery = true;
            map->Clear(false);
        }
    };
    if (GetSettingsMgr()->GetXYBounded()) {
        differs(stored.GetXMin(), result.GetXMin(), kXYTolerance);
        differs(stored.GetXMax(), result.GetXMax(), kXYTolerance);
        differs(stored.GetYMin(), result.GetYMin(), kXYTolerance);
        differs(stored.GetYMax(), result.GetYMax(), kXYTolerance);
    } else {
        differs(stored.GetLonMin(), result.GetLonMin(), kLLTolerance);
        differs(stored.GetLonMax(), result.GetLonMax(), kLLTolerance);
        differs(stored.GetLatMin(), result.GetLatMin(), kLLTolerance);
        differs(stored.GetLatMax(), result.GetLatMax(), kLLTolerance);
        if (result.GetProjZoneCode() == 99 && (stored.GetRectifyingLat() != result.GetRectifyingLat() ||
                                               stored.GetRectifyingLon() != result.GetRectifyingLon())) {
            requery = true;
            map->Clear(false);
        }
        if (stored.GetRectSpec() != result.GetRectSpec()) {
            requery = true;
            map->Clear(false);
        }
    }

    if (!rebuild && !requery) {
        bool renamed = false;
        if (dialog.GetMapName() != GetSettingsMgr()->GetMapName()) {
            GetSettingsMgr()->SetMapName(dialog.GetMapName());
            UpdateTitleName();
            renamed = true;
        }
        Log("Cancel Modifying Map Properties");
        m_bPickWin = false;
        kept.End(true);
        return renamed;
    }

    CKvDispView* view = V_GetMapView();
    if (requery && !external && view)
        view->ResetZoom();
    GetSettingsMgr()->SetMapBounds(result);
    GetSettingsMgr()->SetXYBounded(dialog.IsXYBounded());
    if (GetSettingsMgr()->GetXYBounded())
        map->GetScissors()->CreateXYBounds(GetSettingsMgr()->GetMapBounds());
    else
        map->GetScissors()->CreateLLBounds(GetSettingsMgr()->GetMapBounds());
    SetPrimeProj(dialog.GetProjection());
    ExpandMapBound(map, 0.1);
    CKvLayerMgr* layers = GetLayerManager();
    layers->SetBounds(GetMapBoundPtr());
    layers->SetBoundsType(dialog.IsXYBounded());
    layers->SetProjection(dialog.GetProjection());
    layers->SetScale(dialog.GetScale());
    layers->SetSettingsManager(GetSettingsMgr());
    if (!external && view)
        view->FitMapIntoView();

    Log("Begin Updating Map Properties", true);
    Log("Map Name: " + dialog.GetMapName() + "\n");
    Log(std::string(GetSettingsMgr()->GetXYBounded() ? "Map Type: XY-bounded" : "Map Type: LL-bounded") + "\n");
    Log("Map Scale: " + std::to_string(dialog.GetScale()));
    Log("Map Projection: " + std::to_string(dialog.GetProjection()));
    if (result.GetPickWinFlag()) {
        Log("Pick By Window");
        Log("Map bounds: \n");
        Log("LatMin: " + Number(GetBounds().GetLatMin()));
        Log("LatMax: " + Number(GetBounds().GetLatMax()));
        Log("LonMin: " + Number(GetBounds().GetLonMin()));
        Log("LonMax: " + Number(GetBounds().GetLonMax()));
    } else {
        if (result.GetPickMultFlag())
            Log("Pick Multiple");
        else if (result.GetPickOneFlag())
            Log("Pick One");
        Log("Picked Area(s): \n");
        const std::vector<std::string> areas = result.GetPickArea();
        const std::vector<std::string> blocks = result.GetPickBlock();
        const std::vector<std::string> exts = result.GetPickExt();
        for (size_t i = 0; i < areas.size(); ++i)
            Log(areas[i] + "#" + (i < blocks.size() ? blocks[i] : "") + (i < exts.size() ? exts[i] : ""));
        if (result.GetPickOneFlag()) {
            Log("Map Width: " + result.GetPickMapWidth());
            Log("Map Height: " + result.GetPickMapHeight());
        }
    }
    Log("Map Percent: " + result.GetPickMapPercent());

    bool failed = false;
    if (requery) {
        if (external) {
            failed = layers->ExecuteQuery(L_ALL_LAYERS, true, false, false);
        } else {
            failed = layers->ExecuteQuery(L_ALL_LAYERS, false, true, false);
            if (view)
                view->FitMapIntoView();
        }
    } else {
        layers->SetRefreshLevel(KV_REFRESH_REBUILD);
        failed = layers->Refresh(L_ALL_LAYERS, true, false);
        map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                  static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    }
    GetSettingsMgr()->SetMapName(dialog.GetMapName());
    UpdateTitleName();
    kept.End(!failed);
    if (failed) {
        Log("Cancelled Map Properties Update", true);
        m_bPickWin = false;
        return false;
    }
    UpdateAllViews(nullptr, HINT_MAP_BUILT);
    Log("Finish Updating Map Properties", true);
    CKvLog::Output("Right click on the left window to configure the layers.", KVLOG_HELP);
    m_bPickWin = false;
    return true;
}

bool CKvTempDoc::OnMapReSize()
{
    const int stored = GetSettingsMgr()->GetMapBounds().GetScale();
    CKvDispView* view = V_GetMapView();
    const int scale = view ? view->OnMapSize() : 0;
    if (scale == 0) {
        Log("Cancelled Map Size Update", true);
        m_bPickWin = false;
        return false;
    }
    if (scale != stored) {
        // a resize that fails leaves the map before it, whole
        MapKeeper kept(*this);
        GetSettingsMgr()->GetMapBounds().SetScale(scale);
        GetDispMap()->Clear(true);
        GetLayerManager()->SetRefreshLevel(KV_REFRESH_REBUILD);
        const bool failed = GetLayerManager()->Refresh(L_ALL_LAYERS, true, false);
        kept.End(!failed);
        if (failed) {
            Log("Cancelled Map Size Update", true);
            m_bPickWin = false;
            return false;
        }
    }
    if (view)
        view->ResetZoom();
    UpdateAllViews(nullptr, HINT_MAP_BUILT);
    Log("Finish Updating Map Size", true);
    CKvLog::Output("Right click on the left window to configure the layers.", KVLOG_HELP);
    m_bPickWin = false;
    return true;
}
