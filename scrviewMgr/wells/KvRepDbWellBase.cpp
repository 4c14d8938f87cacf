// The well-report bases: one query per main dataset, wells reported once,
// details per well from the first detail item that has rows.
#include "KvRepDbWellBase.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "KvRepColumns.h"

#include <new>

namespace {

const char* const kNoDataset = "No dataset. Can't create report.";

std::string Trim(const std::string& text)
{
    return kvrepwell::Trim(text, " \t\r\n\f\v");
}

} // namespace

// ---------------------------------------------------------------------------
// CKvRepDbWellDsList

bool CKvRepDbWellDsList::V_ResetData()
{
    return true;
}

bool CKvRepDbWellDsList::V_OraSelectDs(std::string, int)
{
    return false;
}

void CKvRepDbWellDsList::V_SetDatasetLists(std::string datasetString)
{
    try {
        const std::size_t semicolon = datasetString.find(';');
        m_strDatasetList = Trim(datasetString.substr(0, semicolon));
        m_strDetailDatasetList = semicolon == std::string::npos ? "" : Trim(datasetString.substr(semicolon + 1));
    } catch (const std::bad_alloc&) {
        throw CKvRepException("Memory error when getting dataset string. ");
    }
    // Also refuses a list with an item that is no dataset name: nothing is
    // built from it.
    if (!IsDatasetUsable(m_strDatasetList))
        throw CKvRepException(kNoDataset);
}

void CKvRepDbWellDsList::RequireDetailList()
{
    // The Wells layer's defaults name no directional or log dataset: those tabs stay empty until one is chosen.
    if (m_strDetailDatasetList.empty() || m_strDetailDatasetList.find("NO_DATASET") != std::string::npos)
        throw CKvRepException(kNoDataset);
}

bool CKvRepDbWellDsList::AddWellId(std::string wellId)
{
    m_setWellIds.insert(std::move(wellId));
    return true;
}

bool CKvRepDbWellDsList::IsWellIdFound(std::string wellId) const
{
    return m_setWellIds.count(wellId) != 0;
}

bool CKvRepDbWellDsList::V_OraGetData()
{
    V_SetDatasetLists(m_strDataset);
    if (V_IsConfigurable())
        V_ResetData();
    const int n = GetDatasetNo(m_strDatasetList);
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            m_setWellIds.clear();
        const std::string item = GetDataset(i, m_strDatasetList);
        SetSqlStmt(item);
        if (!V_OraSelectDs(m_strSql, i))
            OraDoQuery(i, item);
        m_pDb->FreeData();
    }
    if (V_IsConfigurable())
        V_BuildReport();
    return true;
}

// ---------------------------------------------------------------------------
// CKvRepDbWellBase

CKvRepDbWellBase::CKvRepDbWellBase()
    : m_pDetailDataMgr(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
{
}

CKvRepDbWellBase::~CKvRepDbWellBase()
{
    if (m_bDetailConnected)
        m_pDetailDataMgr->Disconnect();
    delete m_pDetailDataMgr;
}

CKvDbAbsDataMgr* CKvRepDbWellBase::DetailDb()
{
    if (!m_bDetailConnected) {
        m_pDetailDataMgr->Connect();
        m_bDetailConnected = true;
    }
    return m_pDetailDataMgr;
}

bool CKvRepDbWellBase::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    std::string operators, areas;
    GetOperatorTable(dataset, owner, operators, false);
    GetConnamTable(dataset, owner, areas, false);
    const std::string select =
        "nvl(WELLHDR.WELL_ID ,' '), area_abbr||bott_block||bott_bext||'_'||replace(operator, ' ', '_')||'_'||well_number ";
    const std::string from = dataset + "_WELL_HDR WELLHDR," + dataset + "_WELL_OFFSHORE WELLOFF," + operators +
                             " WELLOPR," + areas + " c1";
    const std::string where = " WELLHDR.REFNUM  = WELLOFF.REFNUM AND \tWELLOFF.BOTT_AREA = c1.STCODE(+) AND "
                              "\tOPERATOR_CODE = WELLOPR.CODE(+) AND ";
    BuildSqlStr(select, from, where);
    return true;
}

bool CKvRepDbWellBase::V_OraSelectDs(std::string sql, int datasetIndex)
{
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int r = 0; r < rows; ++r) {
        std::string wellId = m_pDb->GetItem(r, 0);
        SetWellKey(m_pDb->GetItem(r, 1));
        if (datasetIndex != 0 && IsWellIdFound(wellId))
            continue;
        AddWellId(wellId);
        std::string trimmed = wellId;
        RmEndBlank(trimmed.data());
        trimmed.resize(std::char_traits<char>::length(trimmed.c_str()));
        GetDetailData(trimmed);
        UpDateProgressDialog(Format("Getting Well Detail Data[%d]", r));
    }
    return true;
}

bool CKvRepDbWellBase::GetDetailData(std::string wellId)
{
    CKvDbAbsDataMgr* db = DetailDb();
    const int m = GetDatasetNo(m_strDetailDatasetList);
    for (int j = 0; j < m; ++j) {
        const std::string item = GetDataset(j, m_strDetailDatasetList);
        // A detail item is checked like every dataset a statement is built
        // from (the empty item of a missing list is the kinds' own case).
        if (!Trim(item).empty() && !IsDatasetUsable(item)) {
            CKvLog::Output("Report " + m_strKey + ": detail dataset \"" + item + "\" is no dataset name, not queried",
                           KVLOG_SYSTEM);
            continue;
        }
        if (V_GetDetailData(wellId, item)) {
            db->FreeData();
            return true;
        }
    }
    db->FreeData();
    return false;
}

// ---------------------------------------------------------------------------
// CKvRepDbMultiDs

bool CKvRepDbMultiDs::V_OraSelectDs(std::string, int)
{
    return false;
}

bool CKvRepDbMultiDs::V_OraGetData()
{
    const int n = GetDatasetNo(m_strDataset);
    for (int i = 0; i < n; ++i) {
        const std::string item = GetDataset(i, m_strDataset);
        // Checked like every dataset a statement is built from.
        if (!IsDatasetUsable(item)) {
            CKvLog::Output("Report " + m_strKey + ": dataset \"" + item + "\" is no dataset name, not queried",
                           KVLOG_SYSTEM);
            continue;
        }
        SetSqlStmt(item);
        if (!V_OraSelectDs(m_strSql, i))
            OraDoQuery(i, item);
        m_pDb->FreeData();
    }
    return true;
}
