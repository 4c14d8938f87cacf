// Logon of the directional loading library: the interactive logon that the
// loader program asks for, the logon hand-back to it, and the logon with
// given credentials that every loader makes for its own access object.
//
// The logon data live in the database engine (CKvDbInfo and the strings of
// the last interactive logon); this library keeps none of its own.
#include "KvDbMgr.h"
#include "KvDbMgr_p.h"

#include "KvDbInfo.h"

#include <cstring>

namespace kvdbmgr {

namespace {

std::string LoginInfo()
{
    return CKvDbAbsDataMgr::m_strLoginUID + "\\" + CKvDbAbsDataMgr::m_strLoginPWD + "\\" +
           CKvDbAbsDataMgr::m_strLoginSVR;
}

} // namespace

int Message(const std::string& text, unsigned type)
{
    return KvShowMessage(text.c_str(), nullptr, type);
}

bool ConnectDB(const char* user, const char* password, const char* service, CKvDbAbsDataMgr* mgr)
{
    CKvDbInfo info(user ? user : "", password ? password : "", service ? service : "");
    try {
        mgr->Connect();
    } catch (const CKvException& e) {
        Message(e.GetErrorMessage(true, true));
        return false;
    }
    if (mgr->IsConnected())
        return true;
    Message("ConnectDB - connect to database failed ");
    return false;
}

} // namespace kvdbmgr

extern "C" {

KVDBMGR_API bool KVLib_ConnectDB(bool useSaved)
{
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    return mgr.OnConnection(useSaved);
}

KVDBMGR_API bool GetLoginInfoLength(char*, int* length)
{
    if (length != nullptr)
        *length = static_cast<int>(kvdbmgr::LoginInfo().size());
    return true;
}

KVDBMGR_API bool GetLoginInfo(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return true;
    // Never past the caller's buffer: a short buffer gets the text cut and
    // still terminated.
    const std::string info = kvdbmgr::LoginInfo();
    const std::size_t n = std::min(info.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, info.data(), n);
    buffer[n] = '\0';
    return true;
}

} // extern "C"
