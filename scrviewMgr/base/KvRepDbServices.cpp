// The services of the report base: statement layout, dataset strings, record
// texts, wildcards, area and operator tables, projections, the machine id
// and the registry options.
#include "KvRepDb.h"

#include "KvRepDb_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbUtil.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace {

const char* const kSchema = "TAMBRIN";

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// ---------------------------------------------------------------------------
// Statements

void CKvRepDb::BuildSqlStr(std::string select, std::string from, std::string where)
{
    m_strSql = " select\n " + select + " from\n " + from + " \nwhere\n " + where + "\n" + m_strClause;
}

std::string CKvRepDb::GetOwnerFromDataset(std::string dataset)
{
    const std::size_t dot = dataset.find('.');
    if (dot == std::string::npos || dot == 0)
        return kSchema;
    return dataset.substr(0, dot);
}

// ---------------------------------------------------------------------------
// Dataset strings

bool CKvRepDb::SetDatasetString(std::string datasets)
{
    m_strDataset = std::move(datasets);
    return true;
}

std::string CKvRepDb::GetDatasetStr() const
{
    return m_strDataset;
}

void CKvRepDb::SetFullDatasetString(std::string datasets)
{
    m_strFullDataset = std::move(datasets);
}

std::string CKvRepDb::GetDataset(int n, std::string list)
{
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    const std::size_t comma = list.find(',', start);
    return list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

int CKvRepDb::GetDatasetNo(std::string list)
{
    return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

std::string CKvRepDb::GetDatasetWithoutOwner(std::string dataset)
{
    const std::size_t dot = dataset.find('.');
    return dot == std::string::npos ? dataset : dataset.substr(dot + 1);
}

std::string CKvRepDb::GetFileNameAssociate() const
{
    return m_strFileNameAssociate;
}

void CKvRepDb::SetFileNameAssociate(std::string name)
{
    m_strFileNameAssociate = std::move(name);
}

bool CKvRepDb::IsDatasetUsable(const std::string& datasets)
{
    if (datasets.empty() || datasets == " " || datasets.find("NO_DATASET") != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = datasets.find(',', start);
        const std::string item =
            Trim(datasets.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!kvora::IsPlainIdentifier(item, true))
            return false;
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// ---------------------------------------------------------------------------
// Record texts

void CKvRepDb::RmEndBlank(char* text)
{
    if (!text) {
        ShowMessage(kvrep::RunTimeError(__LINE__));
        return;
    }
    std::size_t n = std::strlen(text);
    while (n > 1 && text[n - 1] == ' ')
        --n;
    text[n] = '\0';
}

void CKvRepDb::PadTrailingBlanks(char* text, int width)
{
    std::size_t n = std::strlen(text);
    while (n < static_cast<std::size_t>(width > 0 ? width : 0))
        text[n++] = ' ';
    text[n] = '\0';
}

// ---------------------------------------------------------------------------
// Wildcards

bool CKvRepDb::IsWildCardStr(std::string& text)
{
    if (text.empty() || text.find('*') == std::string::npos)
        return false;
    for (char& c : text)
        if (c == '*')
            c = '%';
    return true;
}

int CKvRepDb::GetWildCardVecStr(std::string column, std::string table, std::string pattern,
                                std::vector<std::string>& values)
{
    // Names go into the statement as names: anything else is refused here.
    if (!kvora::IsPlainIdentifier(column) || !kvora::IsPlainIdentifier(table, true)) {
        CKvLog::Output("Report " + m_strKey + ": no wildcard lookup of \"" + column + "\" in \"" + table +
                           "\": not a plain column and table name",
                       KVLOG_SYSTEM);
        return 0;
    }
    int rows = 0;
    try {
        if (!m_pDb->IsConnected())
            m_pDb->Connect();
        m_pDb->Select("select " + column + " from " + table + " where " + column + " like " +
                      kvora::QuoteLiteral(pattern));
        for (int r = 0; r < m_pDb->NumberOfRows(); ++r, ++rows)
            values.emplace_back(m_pDb->GetItem(r, 0));
        m_pDb->FreeData();
    } catch (const CKvRepException& e) {
        ShowMessage(e.GetMessage());
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Tables

void CKvRepDb::GetConnamTable(std::string, std::string owner, std::string& table, bool record)
{
    table = owner + ".GULF_MEXICO_CONNAM2";
    if (record)
        m_strConTables += "\n" + table;
}

void CKvRepDb::GetOperatorTable(std::string dataset, std::string owner, std::string& table, bool record)
{
    // The engine's answer is cached in unguarded statics: report windows on
    // several threads ask one at a time.
    static std::mutex s_mutex;
    bool own = false;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        own = CKvDbUtil::S_IsOperatorTableDatasetCurrent(dataset);
    }
    table = own ? dataset + "_OPERATORS" : owner + ".KVI_OPERATORS";
    if (record)
        m_strOpTables += "\n" + table;
}

std::string CKvRepDb::V_GetConTable()
{
    return m_strConTables;
}

std::string CKvRepDb::V_GetOpTable()
{
    return m_strOpTables;
}

int CKvRepDb::GetProjByAreacode(std::string areaCode, std::string dataset)
{
    const std::string owner = GetOwnerFromDataset(dataset);
    if (auto it = m_mapAreaProj.find(areaCode); it != m_mapAreaProj.end())
        return it->second;
    int projection = -1;
    if (areaCode == "17707" || areaCode == "17707a" || areaCode == "17707A") {
        projection = 3;
    } else {
        std::string table;
        GetConnamTable(dataset, owner, table, false);
        bool found = false;
        if (kvora::IsPlainIdentifier(table, true)) {
            if (!m_bOwnDbConnected) {
                m_pOwnDb->Connect();
                m_bOwnDbConnected = true;
            }
            m_pOwnDb->Select("select BASEPROJ from " + table + " where STCODE = " + kvora::QuoteLiteral(areaCode) +
                             " and BASEPROJ is not NULL");
            if (m_pOwnDb->NumberOfRows() == 1) {
                projection = ToInt(m_pOwnDb->GetItem(0, 0));
                found = true;
            }
            m_pOwnDb->FreeData();
        }
        if (!found)
            ShowMessage("Error retrieving projection for areacode" + areaCode + ",report to Korvane.");
    }
    m_mapAreaProj[areaCode] = projection;
    return projection;
}

std::string CKvRepDb::Db_GetComputerID()
{
    // The map layers key their "L2" rows with the process as well; without
    // it the report never finds them.
    return CKvMisc::GetSessionMachineID();
}

// ---------------------------------------------------------------------------
// Registry options

bool CKvRepDb::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    m_hKey = KvRepRegKey{root, key, false};
    std::string error;
    if (!kvreg::CreateKey(root, key, &error)) {
        CKvLog::Output("Report " + m_strKey + ": registry key " + key + ": " + error, KVLOG_SYSTEM);
        ShowMessage("failed to open RegKey");
        return false;
    }
    m_hKey.open = true;
    return true;
}

bool CKvRepDb::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    return CKvRepDb::V_GetRegistryItems(root, std::move(key));
}

bool CKvRepDb::WriteRegistry(const KvRepRegKey& key, const char* name, const char* value)
{
    if (!key.open || !kvreg::SetValue(key.root, key.path, name ? name : "", value ? value : "")) {
        ShowMessage("CKvRepDb::WriteRegistry FAILED");
        return false;
    }
    return true;
}

bool CKvRepDb::WriteRegistry(const KvRepRegKey& key, const char* name, int value)
{
    if (!key.open || !kvreg::SetDword(key.root, key.path, name ? name : "", static_cast<std::uint32_t>(value))) {
        ShowMessage("CKvRepDb::WriteRegistry FAILED");
        return false;
    }
    return true;
}

bool CKvRepDb::ReadRegistry(const KvRepRegKey& key, const char* name, int& value)
{
    std::uint32_t number = 0;
    if (key.open && kvreg::GetDword(key.root, key.path, name ? name : "", number)) {
        value = static_cast<int>(number);
        return true;
    }
    return !WriteRegistry(key, name, value);
}

bool CKvRepDb::ReadRegistry(const KvRepRegKey& key, const char* name, std::string& value)
{
    std::string text;
    if (key.open && kvreg::GetValue(key.root, key.path, name ? name : "", text) && text.size() <= 15) {
        value = text;
        return true;
    }
    return !WriteRegistry(key, name, value.c_str());
}
