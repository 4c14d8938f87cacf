// The search document: login, factories, dataset exchange, settings.
#include "ZVSearchDoc.h"

#include "KvApdReportBuilder.h"
#include "KvBidQueryBuilder.h"
#include "KvBidReportBuilder.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvExpressWellQueryBuilder.h"
#include "KvExpressWellReportBuilder.h"
#include "KvFieldQueryBuilder.h"
#include "KvFieldReportBuilder.h"
#include "KvGuiBidSelectDlg.h"
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlansSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"
#include "KvGuiPrspSelectDialog.h"
#include "KvGuiSelectWapdDialog.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvLeasesQueryBuilder.h"
#include "KvLeasesReportBuilder.h"
#include "KvMisc.h"
#include "KvPipeQueryBuilder.h"
#include "KvPipelineReportBuilder.h"
#include "KvPlansQueryBuilder.h"
#include "KvPlansReportBuilder.h"
#include "KvPlatformQueryBuilder.h"
#include "KvPlatformReportBuilder.h"
#include "KvPlayQueryBuilder.h"
#include "KvPlayReportBuilder.h"
#include "KvPoolQueryBuilder.h"
#include "KvPoolReportBuilder.h"
#include "KvProjectInfo.h"
#include "KvProspectReportBuilder.h"
#include "KvPrspQueryBuilder.h"
#include "KvResReportBuilder.h"
#include "KvReservoirQueryBuilder.h"
#include "KvSandQueryBuilder.h"
#include "KvSandReportBuilder.h"
#include "KvScoutQueryBuilder.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "KvWapdQueryBuilder.h"
#include "KvWellReportBuilder.h"
#include "ZVGuiServerNameDlg.h"
#include "ZVGuiSettingsSheet.h"
#include "ZVSearchFrame.h"
#include "ZVSearchLibs.h"
#include "KvLog.h"
#include "kvdialog.h"
#include "ora_ident.h"

namespace {

bool g_leaseMapLogonDone = false;

// E_Layer and the lease-map window's layer, in the order of the exchange.
const std::pair<int, int> kLeaseMapLayers[] = {
    {25, 11}, {60, 12}, {61, 13}, {62, 14}, {66, 15}, {13, 16}, {50, 17}, {51, 18},
    {52, 19}, {53, 20}, {15, 21}, {65, 22}, {64, 23}, {63, 24}, {16, 25}, {26, 26},
    {28, 42}, {72, 44}, {73, 45}, {74, 46}, {71, 43}, {67, 47}, {68, 48}, {54, 49},
};

bool IsWellSubLayer(int layer)
{
    return layer >= 60 && layer <= 65;
}

// A dataset value from the lease-map window's file goes into table names:
// owner.dataset parts (several joined by "," for the well sub-layers) must
// be plain names; "N/A" stands for none.
bool UsableDatasetValue(const std::string& value, bool list)
{
    auto plain = [](const std::string& part) { return part == "N/A" || kvora::IsPlainIdentifier(part); };
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list ? value.find(',', from) : std::string::npos;
        const std::string item = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::size_t dot = item.find('.');
        if (item.empty() || !plain(item.substr(dot == std::string::npos ? 0 : dot + 1)) ||
            (dot != std::string::npos && !kvora::IsPlainIdentifier(item.substr(0, dot))))
            return false;
        if (comma == std::string::npos)
            return true;
        from = comma + 1;
    }
}

// The well tables of the layer's dataset, under the dialog's owner rather than
// the report builders' owner: a well dataset may live in a schema of its own.
std::string WellTables(const std::string& owner, E_Layer layer)
{
    const std::string dataset = owner + "." + CKvGenericReportBuilder::S_GetDataset(layer, false, 0, 0);
    return dataset + "_well_hdr h, " + dataset + "_well_offshore o, " + dataset + "_well_loc l";
}

} // namespace

int CZVSearchDoc::m_statMatch = 11;
E_Layer CZVSearchDoc::m_statMatchLayer = L_LEASES;

void CZVSearchDoc::SplitConnectString(const std::string& connect, std::string& user, std::string& password,
                                      std::string& service)
{
    user.clear();
    password.clear();
    service.clear();
    const std::size_t slash = connect.size() > 1 ? connect.find('/', 1) : std::string::npos;
    if (slash == std::string::npos) {
        user = connect;
        return;
    }
    user = connect.substr(0, slash);
    // the last "@": a password may itself hold one
    const std::size_t at = connect.rfind('@');
    if (at == std::string::npos || at <= slash) {
        password = connect.substr(slash + 1);
        return;
    }
    password = connect.substr(slash + 1, at - slash - 1);
    service = connect.substr(at + 1);
}

CZVSearchDoc::CZVSearchDoc()
{
    if (CKvProjectInfo* info = GetProjInfo()) {
        info->SetIsZV(true);
        info->SetProjFolder("Detail Selections");
    }
    SplitConnectString(CKvMisc::GetConnectString(), m_strUser, m_strPassword, m_strService);
    CKvDbInfo login(m_strUser.c_str(), m_strPassword.c_str(), m_strService.c_str());
    CKvDbAbsDataMgr(KV_CONNECT_ORACLE).SetDbInfo(login);
    m_statMatchLayer = L_LEASES;
    m_statMatch = 11;
    ZVReadGlobalSettings(true);
    CKvGenericReportBuilder::S_SetSettingsMgr(GetSettingsMgr());
}

CZVSearchDoc::~CZVSearchDoc()
{
    // The report builders read the workspace's settings: not after it is gone.
    if (CKvGenericReportBuilder::S_GetSettingsMgr() == GetSettingsMgr())
        CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
}

bool CZVSearchDoc::IsLeaseMapLogonDone()
{
    return g_leaseMapLogonDone;
}

void CZVSearchDoc::ResetLeaseMapLogon()
{
    g_leaseMapLogonDone = false;
}

bool CZVSearchDoc::LeaseMapLogon()
{
    if (g_leaseMapLogonDone)
        return true;
    using namespace kvzvsearch;
    int loaded = 0;
    const bool ok = mapgfx::SetOraUID(CKvGenericReportBuilder::S_GetUserName()) &&
                    mapgfx::SetOraPassword(CKvGenericReportBuilder::S_GetPassword()) &&
                    mapgfx::SetOraDatabase(CKvGenericReportBuilder::S_GetConnectString()) &&
                    mapgfx::GrpLoadDataset(loaded);
    // a window without these entries is tried again next time
    g_leaseMapLogonDone = ok;
    return ok;
}

bool CZVSearchDoc::OnNewDocument()
{
    if (!CZVDocument::OnNewDocument())
        return false;
    // after the base's step, which names the document too
    SetTitle("Fields");
    LeaseMapLogon();
    return true;
}

void CZVSearchDoc::UseForReports()
{
    CKvGenericReportBuilder::S_SetSettingsMgr(GetSettingsMgr());
}

CKvSettings* CZVSearchDoc::GetSettings(int layer)
{
    return GetSettingsMgr() ? GetSettingsMgr()->GetLayerSettings(static_cast<E_Layer>(layer)) : nullptr;
}

CKvGuiSelectDlg* CZVSearchDoc::CreateDialogs(int& layer, QWidget* parent)
{
    layer = m_pFrame ? m_pFrame->GetLayerID(m_nDialogs) : -1;
    ++m_nDialogs;
    CKvSettings* s = GetSettings(layer);
    if (s && layer != L_SCOUT) {
        std::string dataset = CKvGenericReportBuilder::S_GetDataset(static_cast<E_Layer>(layer), false, 0, 0);
        s->SetString(std::string(PREFIX) + "\\DATASET", dataset);
    }
    switch (layer) {
    case L_LEASES:
        return new CKvGuiLeaseSelectsDlg(s, PREFIX, parent, false);
    case L_PIPELINES:
        return new CKvGuiPipeSelectDialog(s, PREFIX, parent, false);
    case L_WELLS:
        return new CKvGuiWellSelectsDlg(s, PREFIX, parent, false);
    case L_FIELDS:
        return new CKvGuiFieldSelectDlg(s, PREFIX, parent, false);
    case L_BIDS:
        return new CKvGuiBidSelectDlg(s, PREFIX, parent, false);
    case L_PROSPECTS:
        return new CKvGuiPrspSelectDialog(s, PREFIX, parent, false);
    case L_PLATFORMS:
        return new CKvGuiPlatformSelectsDlg(s, PREFIX, parent, false);
    case L_APDS:
        return new CKvGuiSelectWapdDialog(s, PREFIX, parent, false);
    case L_PLANS:
        return new CKvGuiPlansSelectDialog(s, PREFIX, parent, false);
    case L_SCOUT:
        return new CKvGuiWellSelectsDlg(s, PREFIX, static_cast<E_DATASET_INDEX>(37), parent, false);
    case L_SANDS:
        return new CKvGuiSandSelectDlg(s, PREFIX, parent, false);
    case L_RESERVOIRS:
        return new CKvGuiReservoirSelectDlg(s, PREFIX, parent, false);
    case L_PLAYS:
        return new CKvGuiPlaySelectDlg(s, PREFIX, parent, false);
    case L_POOLS:
        return new CKvGuiPoolSelectDlg(s, PREFIX, parent, false);
    default:
        return nullptr;
    }
}

const char* CZVSearchDoc::S_ReportIdOf(int layer)
{
    switch (layer) {
    case L_LEASES: return "LE";
    case L_PIPELINES: return "PP";
    case L_WELLS: return "WE";
    case L_FIELDS: return "FF";
    case L_BIDS: return "BI";
    case L_PROSPECTS: return "WR";
    case L_PLATFORMS: return "PF";
    case L_APDS: return "WA";
    case L_PLANS: return "WP";
    case L_SCOUT: return "WE";
    case L_SANDS: return "FS";
    case L_RESERVOIRS: return "FR";
    case L_PLAYS: return "FP";
    case L_POOLS: return "FO";
    default: return "";
    }
}

CKvQueryBuilder* CZVSearchDoc::CreateQueryBuilder(CKvGuiSelectDlg* dialog, int layer)
{
    if (!dialog)
        return nullptr;
    // The report builders' workstation id (with the process), not GetMachineID(true):
    // the list reports and the lease map read the temporary ids under that id.
    const std::string machine = CKvGenericReportBuilder::S_GetComputerID();
    CKvSettings* s = dialog->GetSettingPtr();
    const std::string table = dialog->GetMainTableName();
    const std::string column = dialog->GetMainColumnName();
    const std::string owner = dialog->GetOwnerName();
    const std::string id = S_ReportIdOf(layer);
    switch (layer) {
    case L_LEASES:
        return new CKvLeasesQueryBuilder(s, PREFIX, machine, id, table, column, owner, "", nullptr);
    case L_PIPELINES:
        return new CKvPipeQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_WELLS:
        // joined with the offshore table: a well without an offshore location is in no report (README)
        return new CKvExpressWellQueryBuilder(s, PREFIX, machine, id, WellTables(owner, L_WELLS), column, owner, "");
    case L_FIELDS:
        return new CKvFieldQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_BIDS:
        return new CKvBidQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_PROSPECTS:
        return new CKvPrspQueryBuilder(s, PREFIX, machine, id, table, column, owner, true, "");
    case L_PLATFORMS:
        return new CKvPlatformQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_APDS:
        return new CKvWapdQueryBuilder(s, PREFIX, machine, id, table, column, owner);
    case L_PLANS:
        return new CKvPlansQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_SCOUT:
        return new CKvScoutQueryBuilder(s, GetSettings(L_WELLS), PREFIX, machine, id, WellTables(owner, L_SCOUT),
                                        column, owner, "");
    case L_SANDS:
        return new CKvSandQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_RESERVOIRS:
        return new CKvReservoirQueryBuilder(s, PREFIX, machine, id, table, column, owner, "");
    case L_PLAYS:
        return new CKvPlayQueryBuilder(s, PREFIX, machine, id, table, column, owner);
    case L_POOLS:
        return new CKvPoolQueryBuilder(s, PREFIX, machine, id, table, column, owner);
    default:
        return nullptr;
    }
}

CKvGenericReportBuilder* CZVSearchDoc::CreateReportBuilder(int layer)
{
    const E_Layer l = static_cast<E_Layer>(layer);
    CKvGenericReportBuilder* builder = nullptr;
    std::vector<std::string> formats = {"List Report"};
    switch (layer) {
    case L_LEASES:
        builder = new CKvLeasesReportBuilder(l);
        formats = {"Color Fill Lease Map", "List Report", "Lease Header Report"};
        break;
    case L_PIPELINES:
        builder = new CKvPipelineReportBuilder(l);
        break;
    case L_WELLS:
        builder = new CKvExpressWellReportBuilder(l);
        formats = {"List Report", "Well Header Report"};
        break;
    case L_FIELDS:
        builder = new CKvFieldReportBuilder(l);
        break;
    case L_BIDS:
        builder = new CKvBidReportBuilder(l);
        formats = {"List Report", "Default Report"};
        break;
    case L_PROSPECTS:
        builder = new CKvProspectReportBuilder(l);
        break;
    case L_PLATFORMS:
        builder = new CKvPlatformReportBuilder(l);
        break;
    case L_APDS:
        builder = new CKvApdReportBuilder(l);
        break;
    case L_PLANS:
        builder = new CKvPlansReportBuilder(l);
        break;
    case L_SCOUT:
        builder = new CKvWellReportBuilder(l);
        formats = {"List Report", "Scout Ticket"};
        break;
    case L_SANDS:
        builder = new CKvSandReportBuilder(l);
        break;
    case L_RESERVOIRS:
        builder = new CKvResReportBuilder(l);
        break;
    case L_PLAYS:
        builder = new CKvPlayReportBuilder(l);
        break;
    case L_POOLS:
        builder = new CKvPoolReportBuilder(l);
        break;
    default:
        return nullptr;
    }
    builder->SetFormats(formats);
    builder->V_SetSelectedFormat(builder->V_GetSelectedFormat());
    return builder;
}

void CZVSearchDoc::ReadAndSetDataset()
{
    using namespace kvzvsearch;
    int read = 0;
    if (!mapgfx::SetOraUID(m_strUser) || !mapgfx::GuiLoadSettings(3, read) || !read)
        return;
    const std::string owner = CKvGenericReportBuilder::S_GetOwner();
    for (const auto& [layer, mapLayer] : kLeaseMapLayers) {
        std::string value;
        bool none = true;
        if (IsWellSubLayer(layer)) {
            if (!mapgfx::GetMulDatasetStr(mapLayer, value, none))
                return;
            if (none || value.empty())
                value = owner + ".N/A";
        } else {
            if (!mapgfx::GuiGetDatasetStr(mapLayer, 0, value, none))
                return;
            if (none || value.empty())
                value = owner + ".N/A";
            else if (value[0] == '.')
                value = owner + value;
            const std::size_t dot = value.find('.');
            if (dot != std::string::npos)
                value = value.substr(dot + 1);
        }
        if (!UsableDatasetValue(value, IsWellSubLayer(layer))) {
            CKvLog::Output("The lease map's dataset \"" + value + "\" of layer " + std::to_string(layer) +
                               " is no table name; the layer keeps its dataset",
                           KVLOG_SYSTEM, false);
            continue;
        }
        CKvGenericReportBuilder::S_SetDataset(static_cast<E_Layer>(layer), value);
    }
}

void CZVSearchDoc::GetAndWriteDataset()
{
    using namespace kvzvsearch;
    int read = 0;
    if (!mapgfx::SetOraUID(m_strUser) || !mapgfx::GuiLoadSettings(2, read) || !read)
        return;
    for (const auto& [layer, mapLayer] : kLeaseMapLayers)
        if (!mapgfx::GuiSetDatasetStr(mapLayer, CKvGenericReportBuilder::S_GetDataset(static_cast<E_Layer>(layer), true, 0, 0), 0))
            return;
    int written = 0;
    mapgfx::GuiSaveSettingsToFile(1, written);
}

bool CZVSearchDoc::ReadAndSetSettingsMgr()
{
    CKvSettingsManager* manager = GetSettingsMgr();
    if (!manager)
        return false;
    // the ZV modules' settings of the work folder; none without one
    manager->ResetPathName();
    manager->SetPathName(CKvUtRegistry::S_GetUserWorkPath("settings\\"));
    manager->SetMapName("temp");
    return manager->LoadMap(true);
}

void CZVSearchDoc::UpdateCombobox()
{
    if (m_pFrame)
        m_pFrame->UpdateComboAndDlg();
}

void CZVSearchDoc::OnSettingsSaveasdefault()
{
    V_SettingsSaveasdefault();
}

void CZVSearchDoc::OnSettingsReset()
{
    V_SettingsReset();
    UpdateCombobox();
}

void CZVSearchDoc::OnSettingsDataset()
{
    CZVGuiSettingsSheet sheet("Datasets", nullptr, 0, true, false);
    sheet.SetSettingsManager(GetSettingsMgr());
    if (sheet.DoModal() == kvui::IDOK) {
        sheet.SaveSettings();
        UpdateCombobox();
    }
}

void CZVSearchDoc::OnSettingsServer()
{
    CZVGuiServerNameDlg dialog(nullptr);
    dialog.DoModal();
}

void CZVSearchDoc::OnSettingsConnection()
{
    SaveSettingsConnection();
    // a new connection: the lease-map window takes it too
    ResetLeaseMapLogon();
    LeaseMapLogon();
    UpdateCombobox();
}
