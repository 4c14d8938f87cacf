// CKvDbUtil: operator names by code or by database name, from a dataset's
// own _OPERATORS table when it is current (has every column of the shared
// KVI_OPERATORS table) or else from KVI_OPERATORS in the table owner's
// schema; and the creation date of a table.  The operator maps are read
// again when the dataset, the user operator table or the logon changes.
#include "KvDbUtil.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLookup_p.h"
#include "KvLog.h"
#include "KvTableOwner.h"

using namespace kvdbengine;

namespace {

// State of the operator maps: what they were last read for.
std::string g_operatorDataset;
std::string g_operatorUserTable;
bool g_operatorsLoaded = false;

// The dataset the currency answer was last found for, and the answer.
std::string g_currencyDataset;
bool g_currencyAnswer = false;

CKvLogonWatch g_operatorLogon;

} // namespace

void CKvDbUtil::ForgetOperatorsOfOtherLogon()
{
    if (!g_operatorLogon.Changed())
        return;
    ResetOperatorCache();
    g_operatorDataset.clear();
    g_currencyDataset.clear();
    g_currencyAnswer = false;
}

void CKvDbUtil::ResetOperatorCache()
{
    m_mapKeyOnOPC.clear();
    m_mapKeyOnOPN.clear();
    // emptied maps are read again by the next lookup
    g_operatorsLoaded = false;
}

bool CKvDbUtil::S_IsOperatorTableDatasetCurrent(std::string dataset)
{
    ForgetOperatorsOfOtherLogon();
    if (dataset == g_currencyDataset)
        return g_currencyAnswer;
    g_currencyDataset = dataset;
    std::string name = ToUpper(dataset);
    const std::size_t dot = name.size() > 1 ? name.find('.', 1) : std::string::npos;
    if (dot != std::string::npos)
        name = name.substr(dot + 1);
    RunLookup([&](CKvDbAbsDataMgr& mgr) {
        mgr.Select("select column_name from all_tab_columns where table_name = 'KVI_OPERATORS'"
                   " and column_name not in (select column_name from all_tab_columns where table_name = " +
                   Quote(name + "_OPERATORS") + ")");
        g_currencyAnswer = mgr.NumberOfRows() == 0;
    });
    return g_currencyAnswer;
}

void CKvDbUtil::S_PopulateOpNameMap(std::string dataset, std::string userTable)
{
    if (!userTable.empty())
        dataset = userTable.substr(0, userTable.find("_OPERATORS"));
    const bool current = S_IsOperatorTableDatasetCurrent(dataset);
    const std::string owner = CKvTableOwner().GetTableOwner();
    RunLookup([&](CKvDbAbsDataMgr& mgr) {
        const std::string table =
            current ? TableName(dataset.find('.') == std::string::npos ? owner + "." + dataset : dataset, "_OPERATORS")
                    : TableName(owner + ".", "KVI_OPERATORS");
        mgr.Select("select CODE, DB_NAME, MAP_NAME, SHORT_NAME, SHORT_NAME from " + table);
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            const std::string code = mgr.GetItem(r, 0), dbName = mgr.GetItem(r, 1);
            const std::string mapName = mgr.GetItem(r, 2), shortName = mgr.GetItem(r, 3);
            const std::string shortName2 = mgr.GetItem(r, 4);
            m_mapKeyOnOPN[dbName] = CKvOperName(code, shortName, mapName, shortName2);
            m_mapKeyOnOPC[code] = CKvOperName(dbName, shortName, mapName, shortName2);
        }
    });
}

std::string CKvDbUtil::S_GetOprName(std::string dataset, const std::string& key, bool byCode, E_KV_OPRNAME kind,
                                    std::string userTable)
{
    ForgetOperatorsOfOtherLogon();
    if (dataset != g_operatorDataset) {
        m_mapKeyOnOPC.clear();
        m_mapKeyOnOPN.clear();
        g_operatorsLoaded = false;
    }
    if (userTable != g_operatorUserTable) {
        g_operatorUserTable = userTable;
        g_operatorsLoaded = false;
    }
    if (!g_operatorsLoaded) {
        if (dataset.empty() || dataset == " ")
            dataset = CKvDbDatasetSet::S_GetGlobalDataset();
        S_PopulateOpNameMap(dataset, userTable);
        g_operatorDataset = dataset;
        g_operatorsLoaded = true;
    }
    const auto& map = byCode ? m_mapKeyOnOPC : m_mapKeyOnOPN;
    const auto it = map.find(key);
    if (it == map.end()) {
        CKvLog::Output("Operator code " + key + " can not be found", KVLOG_DEBUG, false);
        return key;
    }
    switch (kind) {
    case KV_OPRNAME_OTHER_KEY: return it->second.m_strOtherKey;
    case KV_OPRNAME_SHORT: return it->second.m_strShortName;
    case KV_OPRNAME_MAP: return it->second.m_strMapName;
    case KV_OPRNAME_SHORT2: return it->second.m_strShortName2;
    }
    return std::string();
}

std::string CKvDbUtil::S_GetTableCreatedDate(std::string table)
{
    std::string date;
    RunLookup([&](CKvDbAbsDataMgr& mgr) {
        mgr.Select("select to_char(created,'MM/DD/YYYY') from all_objects where object_name = " + Quote(table) +
                   " and object_type = 'TABLE'");
        if (mgr.NumberOfRows() > 0)
            date = mgr.GetItem(0, 0);
    });
    return date;
}
