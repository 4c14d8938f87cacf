// The template document: members, pick-mode commands, region-template
// commands, the tree view of the document and the Alaska pick zone.
#include "KvTempDoc.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

std::string CKvTempDoc::m_strCurrentTemplate;

CKvTempDoc::CKvTempDoc()
{
    InitMembers();
}

CKvTempDoc::CKvTempDoc(bool gis)
    : CKvDispDoc(gis)
{
    InitMembers();
}

void CKvTempDoc::InitMembers()
{
    SetState(STATE_REGION_TEMPLATE);
    MapChanged(false);
    m_bPickOne = true;
    m_bPickMult = false;
    m_bPickWin = false;
    m_bPicksFinished = true;
    m_bUpdateView = true;
    m_bPickMultFirstPick = true;
    m_strAlaskaPickZone.clear();
}

CKvTempDoc::~CKvTempDoc()
{
    m_strAlaskaPickZone.clear();
}

void CKvTempDoc::MapChanged(bool changed)
{
    m_bMapChanged = changed;
    m_nSavedDrawing = GetDispMap() ? GetDispMap()->GetChangeCount() : 0;
    m_nSavedSettings = GetSettingsMgr() ? GetSettingsMgr()->GetLayersRevision() : 0;
}

bool CKvTempDoc::IsMapChanged() const
{
    if (m_bMapChanged)
        return true;
    // A template shown is no map of the user's: it has nothing to save.
    if (GetState() != STATE_MAP_BUILT)
        return false;
    return (GetDispMap() && GetDispMap()->GetChangeCount() != m_nSavedDrawing) ||
           (GetSettingsMgr() && GetSettingsMgr()->GetLayersRevision() != m_nSavedSettings);
}

bool CKvTempDoc::OnNewDocument()
{
    if (!CKvDispDoc::OnNewDocument())
        return false;
    SetTitle("Untitled");
    return true;
}

bool CKvTempDoc::OnOpenDocument(const std::string& path)
{
    return CDocument::OnOpenDocument(path);
}

CKvTempTreeView* CKvTempDoc::V_GetTreeView()
{
    return dynamic_cast<CKvTempTreeView*>(GetView(0));
}

void CKvTempDoc::SetTemplateType(ETemplateType type)
{
    if (GetDispMap()->GetMapBoundPtr())
        GetDispMap()->GetMapBoundPtr()->SetTemplateType(type);
}

void CKvTempDoc::OnPickOne()
{
    m_bPickOne = true;
    m_bPickMult = false;
    m_bPickWin = false;
    CKvLog::Output("Pick One concession name or block.\n", KVLOG_HELP);
}

void CKvTempDoc::OnPickMultiple()
{
    m_bPickOne = false;
    m_bPickMult = true;
    m_bPickWin = false;
    m_bPicksFinished = false;
    m_bPickMultFirstPick = true;
    CKvLog::Output("Pick multiple concession names or blocks numbers.  Click 'Stop Picking' when  you are finished.",
                   KVLOG_HELP);
}

void CKvTempDoc::OnPickByWindow()
{
    m_bPickOne = false;
    m_bPickMult = false;
    m_bPickWin = true;
    CKvLog::Output("Pick By Window: Hold the left mouse button to select a window.", KVLOG_HELP);
}

void CKvTempDoc::OnPickFinished()
{
    switch (GetState()) {
    case STATE_REGION_TEMPLATE:
        LoadTemplates();
        m_bPicksFinished = false;
        break;
    case STATE_AREA_TEMPLATES:
        m_bPicksFinished = InspectMult();
        break;
    default:
        break;
    }
}

void CKvTempDoc::SetPickOneMode()
{
    m_bPickOne = true;
    m_bPickMult = false;
    m_bPickWin = false;
}

void CKvTempDoc::OnWestCentralTemplate()
{
    LoadTemplate("W_C_GULF");
}

void CKvTempDoc::OnEastTemplate()
{
    LoadTemplate("EASTGULF");
}

void CKvTempDoc::OnUsaTemplate()
{
    LoadTemplate("USAMAP");
}

void CKvTempDoc::OnGulfMexicoTemplate()
{
    LoadTemplate("GULFMEXICO");
}

void CKvTempDoc::OnAlaskaoffTemplate()
{
    LoadTemplate("ALASKAOFF");
}

std::string CKvTempDoc::FindAlaskaPickTempZone(std::string areaCode)
{
    m_strAlaskaPickZone.clear();
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        const std::string table = CKvDbDatasetSet::GetDSOwner(DSI_LBI, "ALASKA83") + ".ALASKA83_CONNAM";
        if (kvora::IsPlainIdentifier(table, true)) {
            const std::string sql =
                "SELECT BASEPROJ FROM " + table + " WHERE STCODE = " + kvora::QuoteLiteral(areaCode);
            std::string zone;
            if (db.Select(sql) > 0) {
                const std::string cell = db.GetItem(0, 0);
                if (cell.size() > 2)
                    zone = cell.substr(cell.size() - 2);
            }
            db.FreeData();
            if (!zone.empty())
                m_strAlaskaPickZone = "UTM_Zone_" + zone;
        }
        db.Disconnect();
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
    }
    return m_strAlaskaPickZone;
}

std::string CKvTempDoc::LeaseBlockPrefix()
{
    CKvSettings* blocks = GetSettingsMgr()->GetLayerSettings(L_LEASE_BLOCKS);
    std::vector<std::string> posts, usets;
    if (!blocks || !blocks->GetVecString(KVS_POST_LIST, posts) || posts.empty())
        return std::string();
    if (!blocks->GetVecString(posts.front() + "\\" + KVS_USET_LIST, usets) || usets.empty())
        return std::string();
    std::string dataset;
    if (!blocks->GetString(posts.front() + "\\" + usets.front() + "\\" + KVS_DATASET, dataset))
        return std::string();
    return CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset) + "." + dataset;
}
