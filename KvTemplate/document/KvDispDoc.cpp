// The display document: construction and wiring of the map objects, the
// pick list with its extra templates, the document state, the title, the
// global-settings defaults and the retirement of the VELDRA_INFO dataset.
#include "KvDispDoc.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispMap.h"
#include "KvDispOrder.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <algorithm>

namespace {

// Area templates and the extra templates always loaded with them.
const std::vector<std::pair<const char*, std::vector<const char*>>>& ExtraTemplateTable()
{
    static const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"42700", {"42600"}},
        {"42701", {"42601"}},
        {"42702", {"42602"}},
        {"42703", {"42603"}},
        {"42704", {"42604"}},
        {"42706", {"42605"}},
        {"42708", {"42606"}},
        {"42715", {"42607"}},
        {"42040", {"42039", "42167", "42071", "42201"}},
        {"42056", {"42057", "42058", "42322", "42321"}},
        {"42061", {"42489"}},
        {"42261", {"42273"}},
        {"42350", {"42355", "42354", "42007", "42391", "42008", "42006", "42352", "42356"}},
    };
    return table;
}

const char* const kRetiredDataset = "VELDRA_INFO";
const char* const kReplacementDataset = "UQI";

} // namespace

CKvDispDoc::CKvDispDoc()
{
    Build(nullptr);
}

CKvDispDoc::CKvDispDoc(bool gis)
{
    auto* info = new CKvProjectInfo();
    if (gis)
        info->SetISGIS(true);
    Build(info);
}

void CKvDispDoc::Build(CKvProjectInfo* info)
{
    m_pSettingsMgr = new CKvSettingsManager(true, info, std::string());
    m_pLayerMgr = new CKvLayerMgr();
    m_pDispMap = new CKvDispMap(m_pSettingsMgr);
    m_pGlobalSettings = new CKvSettings();
    m_pLayerMgr->SetGlobalSettings(m_pGlobalSettings);
    m_pProjInfo = info ? info : new CKvProjectInfo();
    m_pLayerMgr->SetProjInfo(m_pProjInfo);
    m_pLayerMgr->SetMap(m_pDispMap);
    m_pLayerMgr->SetSettingsManager(m_pSettingsMgr);
    m_pDispMap->SetMapBoundPtr(m_pSettingsMgr->GetMapBoundsPtr());
    // The layers are queried in the order they are drawn (the layer manager
    // walks only the layers its query order names), but for the user's own
    // drawing (Custom): it is the map editor's, has no data set, and its
    // requery would fail and end every build.
    CKvDispOrder* drawOrder = m_pDispMap->GetDispOrder();
    CKvDispOrder* queryOrder = m_pLayerMgr->GetQueryOrder();
    queryOrder->ClearLayerOrderMap();
    int position = 0;
    for (E_Layer layer = drawOrder->GetFirstLayer(); !drawOrder->IsEndOfList(); layer = drawOrder->GetNextLayer())
        if (layer != L_CUSTOM)
            queryOrder->SetLayerOrder(position++, layer);
    FillExtraTemplates();
    CheckVELDRA_INFO();
}

CKvDispDoc::~CKvDispDoc()
{
    delete m_pSettingsMgr;
    m_pSettingsMgr = nullptr;
    delete m_pLayerMgr;
    m_pLayerMgr = nullptr;
    delete m_pDispMap;
    m_pDispMap = nullptr;
    delete m_pProjInfo;
    m_pProjInfo = nullptr;
    // Only a named file is written: an unnamed store has nowhere to go, and
    // writing it would only report that.
    if (m_pGlobalSettings && !m_pGlobalSettings->GetFilename().empty())
        m_pGlobalSettings->WriteSettings();
    delete m_pGlobalSettings;
    m_pGlobalSettings = nullptr;
    m_mapExtraTemplates.clear();
    m_vecPickList.clear();
}

bool CKvDispDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CKvDispDoc::FillExtraTemplates()
{
    for (const auto& [name, extras] : ExtraTemplateTable()) {
        std::vector<std::string>& list = m_mapExtraTemplates[name];
        for (const char* extra : extras)
            list.push_back(extra);
    }
}

std::vector<std::string> CKvDispDoc::GetExtraTemplates(const std::string& name) const
{
    const auto it = m_mapExtraTemplates.find(name);
    return it == m_mapExtraTemplates.end() ? std::vector<std::string>() : it->second;
}

void CKvDispDoc::AddTemplate(std::string name)
{
    m_vecPickList.push_back(name);
    AddExtraTemplate(name);
}

void CKvDispDoc::AddExtraTemplate(std::string name)
{
    const auto it = m_mapExtraTemplates.find(name);
    if (it == m_mapExtraTemplates.end())
        return;
    m_vecPickList.insert(m_vecPickList.end(), it->second.begin(), it->second.end());
}

CKvMapBounds* CKvDispDoc::GetMapBoundPtr() const
{
    return m_pSettingsMgr->GetMapBoundsPtr();
}

CKvMapBounds& CKvDispDoc::GetBounds()
{
    return m_pSettingsMgr->GetMapBounds();
}

void CKvDispDoc::SetBounds(CKvMapBounds& bounds)
{
    m_pSettingsMgr->SetMapBounds(bounds);
}

bool CKvDispDoc::IsXYBounded() const
{
    return m_pSettingsMgr->GetXYBounded();
}

void CKvDispDoc::SetXYBounded(bool xyBounded)
{
    m_pSettingsMgr->SetXYBounded(xyBounded);
}

void CKvDispDoc::SetPrimeProj(int projection)
{
    m_pSettingsMgr->GetMapBounds().SetPrimeProj(projection);
}

void CKvDispDoc::SetState(int state)
{
    m_nState = state;
    const bool built = state == STATE_MAP_BUILT;
    m_pDispMap->SetPickMode(built ? PICK_REPORT : PICK_TEMPLATE);
    SendToMainWindow(WM_KV_MAP_STATE, built ? 1 : 0, 0);
}

void CKvDispDoc::UpdateTitleName()
{
    const std::string name = m_pSettingsMgr->GetMapName();
    SetTitle(name);
    SetPathName(m_pSettingsMgr->GetPathName() + name, false);
}

std::string CKvDispDoc::UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

std::string CKvDispDoc::S_GlobalsFile(const std::string& folder)
{
    return folder.empty() ? folder : folder + "Globals.tsf";
}

bool CKvDispDoc::V_InitializeGlobalSettings()
{
    CKvSettings& global = *m_pGlobalSettings;
    global.SetInteger(UserKey(KVS_BACKGRD_COLOR), 0);
    global.SetInteger(UserKey(KVS_BACKGRD_BRIGHTNESS_INDEX), 0);
    global.SetInteger(UserKey(KVS_POLYGONFILL_BRIGHTNESS_INDEX), 3);
    global.SetBoolean(KVS_MEMORY_MANAGEMENT, true);
    global.SetBoolean(KVS_UNIX_STYLE_PICK, false);
    global.SetBoolean(KVS_FULL_MAP_DISP_MODE, false);
    global.SetInteger(UserKey(KVS_FONT_USED), 0);
    global.SetBoolean(KVS_DIGITAL_TV_OPTION, false);
    return true;
}

CKvDispView* CKvDispDoc::V_GetMapView()
{
    return dynamic_cast<CKvDispView*>(GetView(0));
}

bool CKvDispDoc::CheckVELDRA_INFO()
{
    if (!m_pSettingsMgr)
        return false;
    CKvSettings* wells = m_pSettingsMgr->GetLayerSettings(L_WELLS);
    std::vector<std::string> posts;
    if (!wells || !wells->GetVecString(KVS_POST_LIST, posts))
        return false;
    for (const std::string& post : posts) {
        const std::string base = post + "\\" + KVS_MUL_WELLDIR;
        std::vector<std::string> usets;
        if (!wells->GetVecString(base + "\\" + KVS_USET_LIST, usets))
            continue;
        std::vector<std::string> kept;
        bool dropped = false;
        for (const std::string& uset : usets) {
            const std::string key = base + "\\" + uset + "\\" + KVS_DATASET;
            std::string dataset;
            if (!wells->GetString(key, dataset))
                continue;
            if (dataset == kRetiredDataset) {
                dataset = kReplacementDataset;
                wells->SetString(key, dataset);
                CKvLog::Output("VELDRA_INFO dataset is no longer used. We have replaced it with UQI.", KVLOG_SYSTEM);
            }
            const std::vector<std::string>& available = CKvDbDatasetSet::GetDataListVec(DSI_WDIR_HDR);
            if (std::find(available.begin(), available.end(), dataset) != available.end()) {
                kept.push_back(uset);
            } else {
                wells->DeleteDataset(base + "\\" + uset);
                CKvLog::Output("Dir Dataset " + dataset + " not found.", KVLOG_SYSTEM);
                dropped = true;
            }
        }
        if (dropped)
            wells->SetVecString(base + "\\" + KVS_USET_LIST, kept);
    }
    return true;
}
