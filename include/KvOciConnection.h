// CKvOciConnection: one Oracle connection with its credentials, the
// connected flag and the logon interface over CKvOciSession.  Every
// CKvDbAbsDataMgr owns exactly one; the lease-map window also uses it
// directly.  A select returns its whole result at once (CKvOciResult).
#pragma once

#include "KvOciSession.h"

#include <string>

class CKvOciConnection : public CKvOciSession
{
public:
    // Stores the three texts; no logon.
    CKvOciConnection(std::string user, std::string password, std::string service);
    // Logs off a connection that is still connected.
    ~CKvOciConnection() override;

    // Logs on as user@service (the user alone for an empty service) and opens
    // the cursor; the connected flag.  The Oracle home is taken from the
    // registry first (see KvOracleHome_p.h).
    virtual bool Logon();
    // Closes the cursor and logs off; the ologof result, -1 on failure.
    virtual int Logoff();
    virtual bool IsConnected() { return m_bConnected; }
    // 0, or -1 on failure.
    virtual int Commit();
    virtual int Rollback();

    // Rows fetched, or -1.
    int Select(CKvOciResult& result, const std::string& sql);
    // Rows processed, or -1; nothing is committed.
    int Execute(const std::string& sql);
    // The statement once per row, its placeholders :1 .. :n bound to the
    // row's texts (see OciExecuteRows); rows processed, or -1.
    int ExecuteRows(const std::string& sql, const std::vector<std::vector<std::string>>& rows);
    // Logs on first when not connected, then parses, executes and commits.
    // False when the logon or the statement failed; a failed statement is
    // rolled back, never committed.
    bool ExecuteAndCommit(std::string sql);
    void FreeResult(CKvOciResult& result);

protected:
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strService;
    bool m_bConnected = false;
};
