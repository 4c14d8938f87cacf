// Templates on the screen: the seven region templates with their region
// dataset, projection and map name, the dataset rewrite on a region change,
// and the area templates of the pick list with the projection of their
// template type or of the onshore catalogue.
#include "KvTempDoc.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTemplateCatalog_p.h"
#include "KvUtilLLdrv.h"
#include "KvUvException.h"
#include "kvmsgbox.h"

#include <QApplication>

#include <algorithm>
#include <cctype>

namespace {

struct RegionTemplate
{
    const char* key;         // the name, upper case
    ETemplateType type;
    const char* dataset;     // region dataset; null: unchanged
    const char* mapName;     // null: the name as passed
    int projection;
    int state;
};

const RegionTemplate kRegions[] = {
    {"USAMAP", TEMPLATE_ONSHORE, nullptr, nullptr, 199, CKvDispDoc::STATE_REGION_TEMPLATE},
    {"W_C_GULF", TEMPLATE_OFFSHORE, "GULF_MEXICO", "Western and Central Gulf", 115, CKvDispDoc::STATE_REGION_TEMPLATE},
    {"EASTGULF", TEMPLATE_OFFSHORE, "GULF_MEXICO", "Eastern Gulf", 116, CKvDispDoc::STATE_REGION_TEMPLATE},
    {"GULFMEXICO", TEMPLATE_OFFSHORE, "GULF_MEXICO", "Gulf of Mexico", 115, CKvDispDoc::STATE_REGION_TEMPLATE},
    {"ALASKAOFF", TEMPLATE_ALASKA, "ALASKA83", "Alaska Offshore", 1699, CKvDispDoc::STATE_PARENT_TEMPLATE},
    {"NORTHSLOPE", TEMPLATE_ALASKA, "ALASKA83", "North Slope", 1605, CKvDispDoc::STATE_REGION_TEMPLATE},
    {"GULFALASKA", TEMPLATE_ALASKA, "ALASKA83", "Gulf of Alaska", 1606, CKvDispDoc::STATE_REGION_TEMPLATE},
};

// The rectifying point of the Alaska parent template.
constexpr double kAlaskaRectLat = 61.25;
constexpr double kAlaskaRectLon = -161.5;

const char* const kGulfDataset = "GULF_MEXICO";
const char* const kAlaskaDataset = "ALASKA83";

bool IsWellLayer(int layer)
{
    return layer == L_WELLS || (layer >= 58 && layer <= 65) || layer == 75 || layer == 76;
}

void SetCursor(Qt::CursorShape shape)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QApplication::restoreOverrideCursor();
    if (shape != Qt::ArrowCursor)
        QApplication::setOverrideCursor(shape);
}

} // namespace

void CKvTempDoc::RewriteDatasets(const std::string& from, const std::string& to, bool templateRule)
{
    CKvSettingsManager* manager = GetSettingsMgr();
    for (E_Layer layer = manager->GetFirstLayer(); layer != L_NO_LAYER; layer = manager->GetNextLayer()) {
        CKvSettings* settings = manager->GetLayerSettings(layer);
        std::vector<std::string> posts;
        if (!settings || !settings->GetVecString(KVS_POST_LIST, posts))
            continue;
        for (const std::string& post : posts) {
            std::vector<std::string> usets;
            if (!settings->GetVecString(post + "\\" + KVS_USET_LIST, usets))
                continue;
            for (const std::string& uset : usets) {
                const std::string key = post + "\\" + uset + "\\" + KVS_DATASET;
                std::string value;
                if (templateRule && IsWellLayer(layer)) {
                    if (settings->GetString(key, value))
                        settings->SetString(key, value == from ? to : value);
                } else if (templateRule) {
                    settings->SetString(key, to);
                } else if (settings->GetString(key, value) && value == from) {
                    settings->SetString(key, to);
                }
            }
        }
    }
}

bool CKvTempDoc::LoadTemplate(std::string name)
{
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    const RegionTemplate* region = nullptr;
    for (const RegionTemplate& r : kRegions)
        if (key == r.key)
            region = &r;
    if (!region)
        return false;

    if (region->dataset) {
        CKvDbDatasetSet::S_SetGlobalDataset(region->dataset);
        SetTemplateType(region->type);
        const std::string other = std::string(region->dataset) == kGulfDataset ? kAlaskaDataset : kGulfDataset;
        if (m_strCurrentTemplate == other)
            RewriteDatasets(other, region->dataset, true);
        m_strCurrentTemplate = region->dataset;
    } else {
        SetTemplateType(region->type);
    }

    CKvDispMap* map = GetDispMap();
    CKvMapBounds* bounds = map->GetMapBoundPtr();
    try {
        SetCursor(Qt::WaitCursor);
        map->Clear(true);
        m_bMapEdited = false;
        m_strAlaskaPickZone.clear();
        bounds->SetAlaskaPickTempZone(m_strAlaskaPickZone);
        map->LoadTemplate(name);
    } catch (const CKvUvException& e) {
        // what was read goes: its swap files could not all be written
        map->Clear(true);
        SetCursor(Qt::ArrowCursor);
        KvShowMessage(e.GetErrorMessage(false, false).c_str(), "", KV_MB_OK);
        return false;
    }
    bounds->SetPrimeProj(region->projection);
    if (key == "ALASKAOFF") {
        CKvUtilLLdrv::SetRectLat(kAlaskaRectLat);
        CKvUtilLLdrv::SetRectLon(kAlaskaRectLon);
    }
    GetSettingsMgr()->SetMapName(region->mapName ? region->mapName : name);
    UpdateTitleName();
    SetCursor(Qt::ArrowCursor);
    SetState(region->state);
    CKvDispView* view = V_GetMapView();
    if (view)
        view->ResetZoom();
    m_bPicksFinished = false;
    SetPickOneMode();
    GetLayerManager()->SetActiveMap(false);
    GetLayerManager()->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
    if (view)
        view->FitMapIntoView();
    SetCursor(Qt::ArrowCursor);
    UpdateAllViews(nullptr, HINT_REGION_TEMPLATE);
    if (view && view->IsGLCreated()) {
        view->GetGLContext()->Start();
        map->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                    static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES));
        view->GetGLContext()->Render();
    }
    return true;
}

void CKvTempDoc::LoadTemplates()
{
    CKvDispMap* map = GetDispMap();
    map->Clear(true);
    if (m_vecPickList.empty())
        return;
    SetCursor(Qt::WaitCursor);
    CKvMapBounds* bounds = map->GetMapBoundPtr();
    try {
        int projection = 115;
        switch (bounds->GetTemplateType()) {
        case TEMPLATE_ONSHORE:
            projection = CKvTemplateCatalog::S_FindProjectionInFile(
                CKvTemplateCatalog::S_GetCataloguePath(), CKvTemplateCatalog::S_LookupName(m_vecPickList.front()));
            break;
        case TEMPLATE_OFFSHORE: projection = 115; break;
        case TEMPLATE_ALASKA: projection = 1605; break;
        default: break;
        }
        bounds->SetPrimeProj(projection);
    } catch (const CKvUvException& e) {
        SetCursor(Qt::ArrowCursor);
        KvShowMessage(e.GetErrorMessage(false, false).c_str(), "", KV_MB_OK);
        return;
    }
    if (bounds->GetTemplateType() != TEMPLATE_ALASKA)
        bounds->SetAlaskaPickTempZone(std::string());
    else if (GetState() == STATE_REGION_TEMPLATE)
        bounds->SetAlaskaPickTempZone(m_strAlaskaPickZone);
    if (GetState() == STATE_REGION_TEMPLATE)
        SetState(STATE_AREA_TEMPLATES);
    try {
        map->LoadTemplates(m_vecPickList);
    } catch (const CKvUvException& e) {
        // a swap file that cannot be written (a full disk): said, nothing kept
        map->Clear(true);
        SetCursor(Qt::ArrowCursor);
        KvShowMessage(e.GetErrorMessage(false, false).c_str(), "", KV_MB_OK);
        return;
    }
    GetSettingsMgr()->SetMapName(CKvDbUtil::S_GetAreaName(m_vecPickList.front(), false));
    UpdateTitleName();
    if (CKvDispView* view = V_GetMapView())
        view->FitMapIntoView();
    SetCursor(Qt::ArrowCursor);
    UpdateAllViews(nullptr, HINT_AREA_TEMPLATES);
    m_vecPickList.clear();
}
