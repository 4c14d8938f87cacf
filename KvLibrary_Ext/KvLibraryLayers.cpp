// Layer switches, property sheets, rebuilds and list reports for the host,
// and the two texts it shows: the well report title and the lease table's
// creation date.
#include "KvLibrary_App.h"
#include "KvLibrary_Doc.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvGenericReportBuilder.h"
#include "KvLayerMgr.h"
#include "KvLibraryBound_p.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <memory>

namespace {

// The layers whose switches are read, in their order.
constexpr int kSwitchedLayers[] = {13, 25, 67, 68, 7,  4,  5,  56, 6,  15, 8,  66, 54, 55, 3,  31, 16, 26,
                                   10, 28, 70, 72, 71, 2,  91, 92, 93, 94, 17, 18, 19, 20, 21, 57, 90};

// The layer a report builder is made for.
E_Layer ReportLayer(E_Layer layer)
{
    switch (static_cast<int>(layer)) {
    case 3:
    case 13: return static_cast<E_Layer>(13);
    case 25:
    case 60:
    case 63:
    case 64:
    case 65: return static_cast<E_Layer>(25);
    case 28:
    case 70: return static_cast<E_Layer>(28);
    case 15:
    case 16:
    case 26:
    case 53:
    case 54:
    case 55:
    case 62:
    case 66:
    case 67:
    case 68:
    case 71:
    case 72:
    case 73:
    case 74: return layer;
    default: return L_NO_LAYER;
    }
}

} // namespace

void CKvLibrary_App::ReadLayerSwitches(bool newMap)
{
    for (int layer : kSwitchedLayers)
        ReadLayerSwitch(static_cast<E_Layer>(layer), newMap);
}

void CKvLibrary_App::ReadLayerSwitch(E_Layer layer, bool newMap)
{
    bool on = false;
    if (CKvSettings* settings = m_pDoc->GetSettingsMgr()->GetLayerSettings(layer)) {
        settings->ReadSettings(true);
        settings->GetBoolean(KVS_ON_OFF, on);
    }
    if (layer == L_CUSTOM)
        on = false;
    SwitchLayer(layer, on, false, false);
    m_pLayerMgr = m_pDoc->GetLayerManager();
    m_pLayerMgr->SetProjInfo(m_pDoc->GetProjInfo());
    m_pLayerMgr->SetLayerQueryFlag(layer, on && !newMap);
    if (newMap)
        m_pLayerMgr->SetNewMap(layer, true);
}

bool CKvLibrary_App::IsLayerOn(E_Layer layer)
{
    if (layer == L_ALL_LAYERS || !m_pLayerMgr)
        return false;
    if (m_pLayerMgr->GetLayerOn(layer))
        return true;
    bool on = false;
    if (CKvSettings* settings = m_pDoc->GetSettingsMgr()->GetLayerSettings(layer))
        settings->GetBoolean(KVS_ON_OFF, on);
    return on;
}

bool CKvLibrary_App::SwitchLayer(E_Layer layer, bool on, bool update, bool force)
{
    if (layer == L_ALL_LAYERS || !m_pLayerMgr)
        return false;
    bool result = false;
    if (m_eLevel == C_ST_INSPECT) {
        result = true;
        m_bMapBuilt = true;
    }
    m_pLayerMgr->SetLayerOn(layer, on);
    if (CKvSettings* settings = m_pDoc->GetSettingsMgr()->GetLayerSettings(layer))
        settings->SetBoolean(KVS_ON_OFF, on);
    if (m_eLevel == C_ST_BLANK || m_eLevel == C_ST_TEMPLATE || m_eLevel == C_ST_CONCESSION)
        result = true;
    m_pLayerMgr->SetLayerQueryFlag(layer, on);
    if (!update || (m_eLevel != C_ST_EXTERNAL && m_eLevel != C_ST_INSPECT))
        return result;
    if (!on)
        return false;
    bool newMap = true;
    if (m_eLevel == C_ST_EXTERNAL) {
        m_pLayerMgr->SetActiveMap(false);
    } else {
        newMap = m_pLayerMgr->GetNewMapFlag(layer);
        if (m_pLayerMgr->IsLayerHasData(layer) && !force)
            return true;
    }
    ShowDiagnostic(m_pLayerMgr->GetLayerTextID(layer) + " Layer needs to update data");
    m_pLayerMgr->SetSilenceMode(true);
    CKvSettingsManager* settings = m_pDoc->GetSettingsMgr();
    m_pLayerMgr->SetBounds(settings->GetMapBoundsPtr());
    CKvMapBounds& bounds = settings->GetMapBounds();
    CKvUtilLLdrv::SetRectLat(bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(bounds.GetRectifyingLon());
    if (CKvDispMapClipper* clipper = m_pDoc->GetDispMap()->GetScissors()) {
        if (bounds.GetXYBounded())
            clipper->CreateXYBounds(bounds);
        else
            clipper->CreateLLBounds(bounds);
    }
    if (m_pLayerMgr->ExecuteQuery(layer, newMap, false, true) == CKvLayerMgr::kRefreshFailed)
        return false;
    m_pDoc->ExportLayerToHost(layer);
    m_pLayerMgr->SetLayerQueryFlag(layer, false);
    return true;
}

bool CKvLibrary_App::ConfigureLayer(E_Layer layer)
{
    if (layer == static_cast<E_Layer>(0) || layer == L_ALL_LAYERS || layer == L_NO_LAYER)
        return false;
    if (!ConnectDatabase(true) || !m_pLayerMgr)
        return false;
    if (m_eLevel == C_ST_INSPECT) {
        m_pLayerMgr->SetActiveMap(true);
        m_pLayerMgr->SetAutoRefresh(true);
        m_pLayerMgr->SetLayerQueryFlag(layer, false);
    } else if (m_eLevel == C_ST_EXTERNAL) {
        m_pLayerMgr->SetActiveMap(false);
        m_pLayerMgr->SetAutoRefresh(false);
        m_pLayerMgr->SetLayerQueryFlag(layer, true);
    }
    const bool applied = m_pLayerMgr->ShowLayerDlg(layer, m_pDoc->GetProjInfo());
    bool postOn = false;
    if (CKvSettings* settings = m_pDoc->GetSettingsMgr()->GetLayerSettings(layer)) {
        std::vector<std::string> posts;
        settings->GetVecString(KVS_POST_LIST, posts);
        for (const std::string& post : posts) {
            bool on = false;
            if (settings->GetBoolean(post + "\\" + KVS_ON_OFF, on)) {
                postOn = on;
                break;
            }
        }
    }
    if (!applied || !postOn) {
        ShowDiagnostic("No Refresh needed");
        return false;
    }
    if (m_eLevel != C_ST_INSPECT)
        return true;
    if (IsLayerOn(layer)) {
        m_pLayerMgr->SetLayerQueryFlag(layer, false);
        m_pDoc->ExportLayerToHost(layer);
        return true;
    }
    m_pDoc->SaveSettingsForExternalMap(std::string(), true);
    return false;
}

bool CKvLibrary_App::RebuildLayer(E_Layer layer, bool refresh)
{
    if (layer != L_ALL_LAYERS && !IsLayerOn(layer)) {
        const std::string text = m_pLayerMgr->GetLayerTextID(layer) + " Layer is not ON. \r\nDo you want to rebuild ?";
        if (KvShowMessage(text.c_str(), nullptr, KV_MB_YESNO | KV_MB_ICONERROR) != KV_IDYES)
            return false;
    }
    if (!ConnectDatabase(true))
        return false;
    if (m_pLayerMgr && m_bMapBuilt && refresh)
        return m_pDoc->ReBuild(layer, true);
    return true;
}

CKvGenericReportBuilder* CKvLibrary_App::CreateReportBuilder(E_Layer layer)
{
    const E_Layer made = ReportLayer(layer);
    return made == L_NO_LAYER ? nullptr : KvMakeReportBuilder(made);
}

void CKvLibrary_App::RunAreaBlockListReport(E_Layer layer, const char* area, const char* block)
{
    std::unique_ptr<CKvGenericReportBuilder> builder(CreateReportBuilder(layer));
    if (!builder)
        return;
    CKvGenericReportBuilder::S_SetSettingsMgr(m_pDoc->GetSettingsMgr());
    if (builder->V_GetSelectedFormat().empty())
        builder->V_SetSelectedFormat("List Report");
    builder->V_RunReportForArea(std::string(area ? area : ""), std::string(block ? block : ""));
}

void CKvLibrary_App::RunItemListReport(E_Layer layer, const char* items)
{
    const std::string server = ServerNameForReports();
    if (server.empty())
        return;
    CKvGenericReportBuilder::S_SetServerName(server);
    std::unique_ptr<CKvGenericReportBuilder> builder(CreateReportBuilder(layer));
    if (!builder)
        return;
    std::vector<std::string> ids{items ? items : ""};
    CKvGenericReportBuilder::S_SetSettingsMgr(m_pDoc->GetSettingsMgr());
    builder->V_SetSelectedFormat("List Report");
    if (layer == L_WELLS) {
        if (!m_strWellPostUset.empty())
            builder->V_RunReportForIDs(ids, m_strWellPostUset);
    } else {
        builder->V_RunReportForIDs(ids, std::string());
    }
}

CKvDbAbsDataMgr* CKvLibrary_App::ReportConnection()
{
    if (!m_pReportConnection)
        m_pReportConnection = new CKvDbAbsDataMgr(1);
    if (!m_pReportConnection->IsConnected())
        m_pReportConnection->Connect();
    return m_pReportConnection;
}

std::string CKvLibrary_App::GetWellReportString(const char* wellId, const char* settingsPath)
{
    std::string dataset;
    CKvSettings* wells = m_pDoc->GetSettingsMgr()->GetLayerSettings(L_WELLS);
    if (!wells || !wells->GetString(std::string(settingsPath ? settingsPath : "") + "\\" + KVS_DATASET, dataset))
        dataset = "GULF_MEXICO";
    // The dataset is spliced into table names: it must be a plain name.
    if (!kvora::IsPlainIdentifier(dataset))
        return std::string();
    const std::string owner = CKvDbDatasetSet::GetDSOwner(static_cast<E_DATASET_INDEX>(3), dataset);
    if (!owner.empty() && !kvora::IsPlainIdentifier(owner))
        return std::string();
    const std::string prefix = (owner.empty() ? std::string() : owner + ".") + dataset;
    // The well id is bound (the report connection has no binds, so the
    // query runs on a bound statement of the same logon).
    const std::vector<std::string> row = kvlibext::BoundFirstRow(
        "select o.bott_area, o.bott_block || o.bott_bext || '-' || h.well_number from " + prefix +
            "_well_hdr h, " + prefix + "_well_offshore o where h.refnum = o.refnum and h.well_id = :1",
        {kvlibext::BoundValue::Text(wellId ? wellId : "")});
    if (row.size() < 2)
        return std::string();
    return CKvDbUtil::S_GetAreaName(row[0], true) + row[1] + " (" + "Well Header" + ")" + " - " + dataset;
}

std::string CKvLibrary_App::GetLeaseTableDate()
{
    std::string text;
    if (!ConnectDatabase(true))
        return text;
    CKvDbAbsDataMgr* mgr = ReportConnection();
    mgr->Select("select to_char(created, 'MM/DD/YYYY') from all_objects where object_name = 'GULF_MEXICO_LEH' "
                "and object_type='TABLE'");
    if (mgr->NumberOfRows() > 0 && mgr->GetItem(0, 0))
        text = mgr->GetItem(0, 0);
    mgr->FreeData();
    return text;
}
