// CKvDbDatasetSet: dataset discovery by table-name suffix, per family, from
// the dictionary view all_objects, cached for the logon.  A family whose
// discovery failed is not marked discovered, so the next request tries
// again.
#include "KvDbDatasetSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLog.h"
#include "kvmessagebox.h"

std::map<std::string, std::vector<CKvDbDatasetSet::OwnerDataset>> CKvDbDatasetSet::m_datAvailDatasets;
std::map<int, bool> CKvDbDatasetSet::m_mapDatasetQuery;
std::string CKvDbDatasetSet::m_strGlobalDS;
std::string CKvDbDatasetSet::m_strProdName = "UNKNOWN";
std::vector<std::string> CKvDbDatasetSet::m_vecTempVector;

namespace {

const char* const kDefaultDataset = "GULF_MEXICO";
const char* const kProductOwner = "TAMBRIN";

CKvLogonWatch g_datasetLogon;

// The suffix as a LIKE pattern that matches only itself after any text:
// its wildcard characters escaped with "#".
std::string EndsWithPattern(const std::string& suffix)
{
    std::string pattern = "'%";
    for (char c : suffix) {
        if (c == '_' || c == '%' || c == '#')
            pattern += '#';
        pattern += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return pattern + "'";
}

// A discovery that failed, in the log; the user's Cancel of its wait is no
// error but one line that says so.
void LogFailed(const CKvException& e, const std::string& place)
{
    if (e.IsCancel())
        CKvLog::Output(kvui::CancelledLine("The dataset look-up: " + e.GetErrorMessage(false, false)), KVLOG_SYSTEM,
                       true);
    else
        CKvLog::Output(place + e.GetErrorMessage(true, true), KVLOG_SYSTEM, false);
}

} // namespace

std::vector<CKvDbDatasetSet::OwnerDataset>& CKvDbDatasetSet::ListOf(E_DATASET_INDEX family)
{
    return m_datAvailDatasets[GetDatasetSuffix(family)];
}

void CKvDbDatasetSet::ForgetOtherLogon()
{
    if (g_datasetLogon.Changed())
        Clear();
}

E_DATASET_INDEX CKvDbDatasetSet::EnsureDiscovered(E_DATASET_INDEX family)
{
    ForgetOtherLogon();
    if (m_mapDatasetQuery[family])
        return family;
    // the scout family is filled by the wells discovery
    if (family == DSI_WELL_TEST && !m_mapDatasetQuery[DSI_WELL_HDR])
        family = DSI_WELL_HDR;
    if (S_QueryDataset(family))
        m_mapDatasetQuery[family] = true;
    return family;
}

std::vector<std::string>& CKvDbDatasetSet::GetDataListVec(E_DATASET_INDEX family)
{
    family = EnsureDiscovered(family);
    m_vecTempVector.clear();
    for (const OwnerDataset& pair : ListOf(family))
        m_vecTempVector.push_back(pair.second);
    return m_vecTempVector;
}

std::string CKvDbDatasetSet::GetDSOwner(E_DATASET_INDEX family, std::string dataset)
{
    family = EnsureDiscovered(family);
    for (const OwnerDataset& pair : ListOf(family))
        if (pair.second == dataset)
            return pair.first;
    return m_strProdName == "GIS" ? kProductOwner : "NO_OWNER";
}

bool CKvDbDatasetSet::S_QueryDataset(E_DATASET_INDEX family)
{
    if (family == DSI_2D || family == DSI_3D_HDR)
        return Get2d3dDatasets();
    const std::string suffix = GetDatasetSuffix(family);
    if (suffix.empty()) {
        // families without a suffix name no tables
        ListOf(family).clear();
        return true;
    }
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        mgr.Connect();
        mgr.Select("select distinct owner, object_name from all_objects where object_name like " +
                   EndsWithPattern(suffix) + "escape '#' " + " and object_name not like 'WORK%'" +
                   " and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')");
        std::vector<OwnerDataset>& list = ListOf(family);
        list.clear();
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            std::string dataset = mgr.GetItem(r, 1);
            S_TrimSuffix(dataset, suffix);
            OwnerDataset pair(mgr.GetItem(r, 0), dataset);
            if (family == DSI_WELL_HDR && (dataset == "SCOUTCHECK" || dataset == "SCOUT")) {
                ListOf(DSI_WELL_TEST).push_back(pair);
                m_mapDatasetQuery[DSI_WELL_TEST] = true;
            }
            list.push_back(std::move(pair));
        }
        mgr.FreeData();
        mgr.Disconnect();
        return true;
    } catch (const CKvException& e) {
        LogFailed(e, "");
        CKvDbAbsDataMgr::CatchException(e.GetErrorMessage(false, false));
        return false;
    }
}

bool CKvDbDatasetSet::Get2d3dDatasets()
{
    std::vector<OwnerDataset>& list2d = ListOf(DSI_2D);
    std::vector<OwnerDataset>& list3d = ListOf(DSI_3D_HDR);
    list2d.clear();
    list3d.clear();
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        mgr.Connect();
        mgr.Select("select owner, replace(table_name, '_HDR', '') from all_tab_columns"
                   " where table_name like '%#_HDR' escape '#' and column_name = 'NEG_FF'"
                   " intersect"
                   " select owner, replace(table_name, '_PTS', '') from all_tab_columns"
                   " where table_name like '%#_PTS' escape '#' and column_name = 'RESHOT'"
                   " order by 1");
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            list2d.emplace_back(mgr.GetItem(r, 0), mgr.GetItem(r, 1));
        mgr.FreeData();
        mgr.Select("select distinct owner, object_name"
                   " from all_objects"
                   " where object_name like '%_3D_HDR'"
                   "  and object_type in"
                   " ('VIEW','TABLE','SYNONYM','SNAPSHOT')"
                   " order by owner");
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            std::string dataset = mgr.GetItem(r, 1);
            S_TrimSuffix(dataset, "_3D_HDR");
            list3d.emplace_back(mgr.GetItem(r, 0), dataset);
        }
        mgr.FreeData();
        mgr.Disconnect();
        return true;
    } catch (const CKvException& e) {
        LogFailed(e, std::string(__FILE__) + " " + std::to_string(__LINE__) + ">>>");
        CKvDbAbsDataMgr::CatchException(e.GetErrorMessage(false, false));
        return false;
    }
}

void CKvDbDatasetSet::S_TrimSuffix(std::string& name, const std::string& suffix)
{
    if (suffix.empty())
        return;
    const std::size_t at = name.find(suffix);
    if (at != std::string::npos)
        name.erase(at);
}

std::string CKvDbDatasetSet::S_GetGlobalDataset()
{
    return m_strGlobalDS.empty() ? kDefaultDataset : m_strGlobalDS;
}

void CKvDbDatasetSet::S_SetGlobalDataset(std::string dataset)
{
    m_strGlobalDS = std::move(dataset);
}

std::string CKvDbDatasetSet::S_GetGlobalOwner()
{
    return kProductOwner;
}

void CKvDbDatasetSet::S_SetProductName(std::string name)
{
    m_strProdName = std::move(name);
}

void CKvDbDatasetSet::S_SetQueryDatasetFlag(E_DATASET_INDEX family, bool discovered)
{
    ForgetOtherLogon();
    m_mapDatasetQuery[family] = discovered;
    if (!discovered)
        ListOf(family).clear();
}

void CKvDbDatasetSet::Clear()
{
    m_mapDatasetQuery.clear();
    m_datAvailDatasets.clear();
}

void CKvDbDatasetSet::GetDatasets(E_DATASET_LAYERS)
{
}
