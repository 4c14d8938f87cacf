// The base of kinds with a second query per row, over a connection of its own.
#include "KvRepDbOwnMgr.h"

#include "KvDbAbsDataMgr.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// `text` without its last n characters ("" when it has no more).
std::string DropLast(const std::string& text, std::size_t n)
{
    return text.size() > n ? text.substr(0, text.size() - n) : std::string();
}

} // namespace

CKvRepDbOwnMgr::CKvRepDbOwnMgr()
    : m_pOwnMgrDb(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
{
}

CKvRepDbOwnMgr::~CKvRepDbOwnMgr()
{
    if (m_bOwnConnected)
        m_pOwnMgrDb->Disconnect();
    delete m_pOwnMgrDb;
}

bool CKvRepDbOwnMgr::V_OraGetData()
{
    SetSqlStmt("");
    V_OraSelect(m_strSql);
    m_pDb->FreeData();
    return true;
}

bool CKvRepDbOwnMgr::V_SetSqlStr(std::string, std::string)
{
    const std::string clause = m_strClause;
    const std::size_t substr = Upper(clause).find("SUBSTR");
    const std::string from = clause.substr(substr == std::string::npos ? 0 : substr);
    std::string select, tables, where;
    if (Upper(clause).find("MACHINE_ID") == std::string::npos) {
        select = DropLast(from, 3);
        tables = "dual";
        where = "rownum!=0";
    } else {
        const std::string text = DropLast(from, 1);
        const std::string upper = Upper(text);
        const std::size_t fromAt = upper.find("FROM");
        const std::size_t whereAt = upper.find("WHERE");
        select = text.substr(0, std::min(fromAt, text.size()));
        if (fromAt != std::string::npos && whereAt != std::string::npos && whereAt >= fromAt + 6)
            tables = text.substr(fromAt + 5, whereAt - 1 - (fromAt + 5));
        if (whereAt != std::string::npos && whereAt + 6 <= text.size())
            where = text.substr(whereAt + 6);
    }
    m_strClause.clear();
    BuildSqlStr(select, tables, where);
    return true;
}

bool CKvRepDbOwnMgr::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        const std::string first = m_pDb->GetItem(i, 0);
        const std::string second = m_pDb->GetItem(i, 1);
        if (!m_bOwnConnected) {
            m_pOwnMgrDb->Connect();
            m_bOwnConnected = true;
        }
        V_OraSelectDetail(first, second);
        m_pOwnMgrDb->FreeData();
        UpDateProgressDialog(Format("Getting Well Detail Data[%d]", i));
    }
    return true;
}
