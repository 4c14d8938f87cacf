// CKvException: the engine's failure report.
#include "KvException.h"

#include "kvmessagebox.h"

namespace {

// The registered messages of codes 1-5; code 6 carries the thrower's text.
// A constant table: exceptions are made and copied on worker threads too.
const char* RegisteredMessage(E_KV_EXCPTION code)
{
    switch (code) {
    case KV_EXC_CONNECT_DB: return "Can't connect to database.";
    case KV_EXC_SQL_SYNTAX: return "SQL statement syntex error.";
    case KV_EXC_OPENGL_INIT: return "Open GL failed to initialize.";
    case KV_EXC_LOAD_DLL: return "Can't load DLL.";
    case KV_EXC_OUT_OF_BOUNDS: return "Index Out of bounds.";
    default: return "";
    }
}

} // namespace

CKvException::CKvException(E_KV_EXCPTION code, std::string file, int line, std::string message)
    : m_strFile(std::move(file)), m_nLine(line),
      m_strMessage(code == KV_EXC_DB_ERROR ? std::move(message) : std::string(RegisteredMessage(code)))
{
}

std::string CKvException::GetErrorMessage(bool, bool) const
{
    return m_strMessage;
}

bool CKvException::IsCancel() const
{
    return S_IsCancel(m_strMessage);
}

bool CKvException::S_IsCancel(const std::string& message)
{
    return kvui::IsCancelText(message);
}
