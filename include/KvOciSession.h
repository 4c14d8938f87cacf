// CKvOciSession: the OCI 7 data areas of one connection (logon, host and
// one cursor area) and the statement primitives over them: open, close,
// commit, rollback, parse, the select sequence, execute, execute-and-commit
// and record-error.  Each primitive returns 0 (or a count) on success and -1
// on failure, with the Oracle message in the error text.  Statements carry
// their values in their text; callers quote them (kvora::QuoteLiteral).
//
// CKvOciConnection (KvOciConnection.h) adds the credentials and the logon
// interface; no other code of the suite calls OCI.
#pragma once

#include "KvOciResult.h"
#include "kvoci.h"

#include <string>
#include <vector>

class CKvOciSession
{
public:
    // Longest user and password the logon takes, and the longest service
    // and logon text ("user@service").
    static constexpr int MAX_USER = 31;
    static constexpr int MAX_PASSWORD = 31;
    static constexpr int MAX_SERVICE = 99;
    static constexpr int MAX_LOGON_TEXT = 127;

    CKvOciSession();
    virtual ~CKvOciSession();
    CKvOciSession(const CKvOciSession&) = delete;
    CKvOciSession& operator=(const CKvOciSession&) = delete;

    // The Oracle message of the last failure, "" until the first one.
    const char* GetErrorText() const { return m_szErrorText; }

    // Oracle's message for an error number, "ORA-03114: not connected to
    // ORACLE", without a line end.
    static std::string OracleMessage(int code);

protected:
    // orlon + oopen.  The password buffer is cleared again after the logon.
    int OciOpen(const std::string& user, const std::string& password, const std::string& service);
    // oclose (skipped when the channel is gone: cursor rc 3113 or logon rc
    // 3114) + ologof; the ologof result, -1 on failure.
    int OciClose();
    int OciCommit();
    int OciRollback();
    int OciParse(const char* sql);
    // Parses, describes, defines, executes and fetches every row into the
    // result; the number of rows, or -1 (the result then holds no rows).
    int OciSelect(CKvOciResult& result, const std::string& sql);
    // Parses and executes; rows processed, or -1.  Nothing is committed.
    int OciExecute(const char* sql);
    // Parses, executes and commits; on a failure the work is rolled back and
    // -1 returned.
    int OciExecuteAndCommit(const char* sql);
    // Parses once, binds the placeholders :1 .. :n to text buffers and
    // executes once per row of `rows` (n values each); rows processed in
    // all, or -1 at the first failure.  Nothing is committed.
    int OciExecuteRows(const char* sql, const std::vector<std::vector<std::string>>& rows);
    // The message of `rc` into the error text.
    void OciRecordError(int rc);
    void SetErrorText(const std::string& text);
    // Frees every cell and row; no rows and no columns afterwards.
    static void FreeRows(CKvOciResult& result);

    char m_szErrorText[512];   // last OCI error, from oerhms
    Lda_Def m_lda;             // logon data area
    Cda_Def m_cda;             // the one cursor of the connection
    unsigned char m_hda[512];  // host data area, zero before logon
    char m_szUser[MAX_USER + 1];
    char m_szPassword[MAX_PASSWORD + 1];
    char m_szService[MAX_SERVICE + 1];

private:
    // Hands the logon to the thread's connection scope instead of logging
    // off (see KvDbConnectionScope.h); false when it is not kept.
    bool KeepLogon();

    std::string m_strLogonKey; // the logon's key while a scope may keep it
    bool DescribeColumns(CKvOciResult& result);
    bool DefineColumns(CKvOciResult& result);
    bool FetchRows(CKvOciResult& result);
    void StoreRow(CKvOciResult& result, int element);
    // Appends the text of one fetched element to the result's rows.
    void AppendCell(CKvOciResult& result, int column, int element);
    static void FreeTransient(CKvOciResult& result);
};
