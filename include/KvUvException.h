// CKvUvException: what libraries outside the database engine throw for a
// failure they report to the user: a message chosen by code (or given by the
// thrower), the source file and the source line.  Catchers show
// GetErrorMessage.
#pragma once

#include <map>
#include <string>

enum E_KVUV_EXCPTION : int {
    KVUV_CONNECT_DB = 1,    // "Can't connect to database."
    KVUV_SQL_SYNTAX = 2,    // "SQL statement syntex error."
    KVUV_OPENGL_INIT = 3,   // "Open GL failed to initialize."
    KVUV_LOAD_DLL = 4,      // "Can't load DLL."
    KVUV_OUT_OF_BOUNDS = 5, // "Index Out of bounds."
    KVUV_USER_TEXT = 6      // the thrower's own text
};

class CKvUvException
{
public:
    CKvUvException(E_KVUV_EXCPTION code, std::string file, int line, std::string text = "");
    CKvUvException(const CKvUvException&) = default;
    CKvUvException& operator=(const CKvUvException&) = default;
    virtual ~CKvUvException() = default;

    // The message, then " File:" and the file, then " Line:" and the line.
    std::string GetErrorMessage(bool withFile, bool withLine) const;

private:
    void RegisterMessage();

    static std::map<int, std::string> s_messages; // code -> text, refilled by every construction

    std::string m_file;
    int m_line = 0;
    std::string m_message;
};
