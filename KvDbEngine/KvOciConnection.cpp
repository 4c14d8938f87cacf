// CKvOciConnection: credentials, the connected flag and the statements of
// one connection.
#include "KvOciConnection.h"

#include "KvOracleHome_p.h"

CKvOciConnection::CKvOciConnection(std::string user, std::string password, std::string service)
    : m_strUser(std::move(user)), m_strPassword(std::move(password)), m_strService(std::move(service))
{
}

CKvOciConnection::~CKvOciConnection()
{
    if (m_bConnected)
        Logoff();
}

bool CKvOciConnection::Logon()
{
    if (m_bConnected)
        Logoff();
    kvdbengine::ApplyOracleHome();
    m_bConnected = OciOpen(m_strUser, m_strPassword, m_strService) == 0;
    return m_bConnected;
}

int CKvOciConnection::Logoff()
{
    const int rc = OciClose();
    m_bConnected = false;
    return rc;
}

int CKvOciConnection::Commit()
{
    return OciCommit();
}

int CKvOciConnection::Rollback()
{
    return OciRollback();
}

int CKvOciConnection::Select(CKvOciResult& result, const std::string& sql)
{
    return OciSelect(result, sql);
}

int CKvOciConnection::Execute(const std::string& sql)
{
    return OciExecute(sql.c_str());
}

int CKvOciConnection::ExecuteRows(const std::string& sql, const std::vector<std::vector<std::string>>& rows)
{
    return OciExecuteRows(sql.c_str(), rows);
}

bool CKvOciConnection::ExecuteAndCommit(std::string sql)
{
    if (!IsConnected() && !Logon())
        return false;
    return OciExecuteAndCommit(sql.c_str()) == 0;
}

void CKvOciConnection::FreeResult(CKvOciResult& result)
{
    FreeRows(result);
}
