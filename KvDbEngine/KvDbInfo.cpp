// CKvDbInfo: the process-wide logon data.
#include "KvDbInfo.h"

#include "KvDbSql_p.h"

#include "ora_home.h"

#include <algorithm>
#include <cctype>
#include <mutex>

std::string CKvDbInfo::m_strUsername;
std::string CKvDbInfo::m_strPassword;
std::string CKvDbInfo::m_strConnectType;
bool CKvDbInfo::m_bDB11g = false;

namespace {

thread_local const CKvDbThreadLogon* t_pLogon = nullptr;

// The logon the generation was last given for, the address of the service
// at the last interactive logon, and the generation (never 0).
std::mutex g_generationMutex;
std::string g_generationLogon;
std::string g_logonAddress;
unsigned long g_generation = 1;

std::string Text(const char* s)
{
    return s ? std::string(s) : std::string();
}

} // namespace

CKvDbInfo::CKvDbInfo(const char* user, const char* password, const char* service)
    : CKvDbInfo(Text(user), Text(password), Text(service))
{
}

CKvDbInfo::CKvDbInfo(const std::string& user, const std::string& password, const std::string& service)
{
    m_strUsername = user;
    m_strPassword = password;
    m_strConnectType = service;
}

void CKvDbInfo::SetUsername(const char* user) { m_strUsername = Text(user); }
void CKvDbInfo::SetUsername(const std::string& user) { m_strUsername = user; }
void CKvDbInfo::SetPassword(const char* password) { m_strPassword = Text(password); }
void CKvDbInfo::SetPassword(const std::string& password) { m_strPassword = password; }
void CKvDbInfo::SetConnectType(const char* service) { m_strConnectType = Text(service); }
void CKvDbInfo::SetConnectType(const std::string& service) { m_strConnectType = service; }

std::string CKvDbInfo::GetUsername()
{
    return t_pLogon ? t_pLogon->User() : m_strUsername;
}

// The stored password keeps its capitals, so clearing the flag gives the
// password back as it was entered.
std::string CKvDbInfo::GetPassword()
{
    const std::string& password = t_pLogon ? t_pLogon->Password() : m_strPassword;
    if (!m_bDB11g)
        return password;
    std::string lower = password;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string CKvDbInfo::GetConnectType()
{
    return t_pLogon ? t_pLogon->Service() : m_strConnectType;
}

void CKvDbInfo::Set11gDB(bool flag)
{
    m_bDB11g = flag;
}

unsigned long CKvDbInfo::S_LogonGeneration()
{
    std::string logon = kvdbengine::ToUpper(GetUsername());
    for (const std::string& part : {kvdbengine::ToUpper(GetConnectType()), kvora::OracleHome()}) {
        logon += '\0';
        logon += part;
    }
    std::lock_guard<std::mutex> lock(g_generationMutex);
    if (logon != g_generationLogon) {
        g_generationLogon = std::move(logon);
        ++g_generation;
    }
    return g_generation;
}

void CKvDbInfo::S_NewLogon()
{
    kvora::ServiceLocation location;
    kvora::Error error;
    // a service no longer found has no address: what was read is dropped
    std::string address = "?";
    if (kvora::ResolveService(GetConnectType(), location, error))
        address = location.folder + '\0' + location.host + '\0' + location.port + '\0' + location.database;
    std::lock_guard<std::mutex> lock(g_generationMutex);
    if (address != g_logonAddress || address == "?") {
        g_logonAddress = std::move(address);
        ++g_generation;
    }
}

CKvDbThreadLogon::CKvDbThreadLogon(std::string user, std::string password, std::string service)
    : m_strUser(std::move(user))
    , m_strPassword(std::move(password))
    , m_strService(std::move(service))
    , m_pOuter(t_pLogon)
{
    t_pLogon = this;
}

CKvDbThreadLogon::~CKvDbThreadLogon()
{
    t_pLogon = m_pOuter;
}

const CKvDbThreadLogon* CKvDbThreadLogon::Current()
{
    return t_pLogon;
}
