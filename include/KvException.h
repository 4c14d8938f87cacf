// CKvException: what the database engine throws for a failed logon or
// statement (code 6, with the Oracle text) and for a result cell outside the
// table (code 5).  Thrown and caught by value; every module that calls the
// engine reads GetErrorMessage.
#pragma once

#include <string>

enum E_KV_EXCPTION : int {
    KV_EXC_CONNECT_DB = 1,    // "Can't connect to database."
    KV_EXC_SQL_SYNTAX = 2,    // "SQL statement syntex error."
    KV_EXC_OPENGL_INIT = 3,   // "Open GL failed to initialize."
    KV_EXC_LOAD_DLL = 4,      // "Can't load DLL."
    KV_EXC_OUT_OF_BOUNDS = 5, // "Index Out of bounds."
    KV_EXC_DB_ERROR = 6       // the database's own text
};

class CKvException
{
public:
    // The message is `message` for code 6, else the registered text of the
    // code ("" for a code without one).
    CKvException(E_KV_EXCPTION code, std::string file, int line, std::string message);
    CKvException(const CKvException&) = default;
    CKvException& operator=(const CKvException&) = default;
    virtual ~CKvException() = default;

    // The message; the two flags change nothing.
    std::string GetErrorMessage(bool withFile, bool withLine) const;
    // The user cancelled the statement (Cancel of a Progress window,
    // ORA-01013): no error to tell.
    bool IsCancel() const;
    // Whether a message says such a cancel.
    static bool S_IsCancel(const std::string& message);

private:
    std::string m_strFile;
    [[maybe_unused]] int m_nLine = 0;
    std::string m_strMessage;
};
