// CKvUvException: the message table and the decorated message text.
#include "KvUvException.h"

std::map<int, std::string> CKvUvException::s_messages;

CKvUvException::CKvUvException(E_KVUV_EXCPTION code, std::string file, int line, std::string text)
    : m_file(std::move(file))
    , m_line(line)
{
    RegisterMessage();
    if (code == KVUV_USER_TEXT)
        m_message = std::move(text);
    else if (auto it = s_messages.find(code); it != s_messages.end())
        m_message = it->second;
}

void CKvUvException::RegisterMessage()
{
    s_messages[KVUV_CONNECT_DB] = "Can't connect to database.";
    s_messages[KVUV_SQL_SYNTAX] = "SQL statement syntex error.";
    s_messages[KVUV_OPENGL_INIT] = "Open GL failed to initialize.";
    s_messages[KVUV_LOAD_DLL] = "Can't load DLL.";
    s_messages[KVUV_OUT_OF_BOUNDS] = "Index Out of bounds.";
}

std::string CKvUvException::GetErrorMessage(bool withFile, bool withLine) const
{
    std::string text = m_message;
    if (withFile)
        text += " File:" + m_file;
    if (withLine)
        text += " Line:" + std::to_string(m_line);
    return text;
}
