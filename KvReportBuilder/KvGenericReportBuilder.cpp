// The report builders' base: layer, options and formats, the selected format
// in the layer settings, and the class-wide manager, logon and server name.
#include "KvGenericReportBuilder.h"

#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvNavKey.h"
#include "KvReportRequests.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTableOwner.h"
#include "KvUtRegistry.h"

namespace {

const char* const FORMAT_KEY = "Post#1\\RPT_FORMAT";

kvrpt::Recorder* g_pRecorder = nullptr;

} // namespace

namespace kvrpt {

void SetRecorder(Recorder* recorder)
{
    g_pRecorder = recorder;
}

Recorder* GetRecorder()
{
    return g_pRecorder;
}

} // namespace kvrpt

const char* const CKvGenericReportBuilder::SERVER_NOT_INITIALIZED = "SERVERNAME_NOT_INITIALIZED";
const char* const CKvGenericReportBuilder::NO_SERVER_NAME = "Currently no server name set";
const char* const CKvGenericReportBuilder::SERVER_FILE = "server.tsf";
const char* const CKvGenericReportBuilder::SERVER_NAME_KEY = "SERVER_NAME";
const char* const CKvGenericReportBuilder::NO_DATASET = "NO_DATASET";
const char* const CKvGenericReportBuilder::NO_SERVER_MESSAGE = "No report server is set: Settings > Server...";
const char* const CKvGenericReportBuilder::TOO_MANY_MESSAGE =
    "Cannot generate formatted report for this many items. \n"
    "Please choose the list report option if a report of this size is needed.";

CKvSettingsManager* CKvGenericReportBuilder::m_pSettingsMgr = nullptr;
std::string CKvGenericReportBuilder::m_strServerName = CKvGenericReportBuilder::SERVER_NOT_INITIALIZED;

CKvGenericReportBuilder::CKvGenericReportBuilder(E_Layer layer)
    : m_eLayer(layer)
{
}

CKvGenericReportBuilder::~CKvGenericReportBuilder() = default;

std::string CKvGenericReportBuilder::V_RunReportForList(std::vector<CKvNavKey>&, std::string)
{
    return std::string();
}

bool CKvGenericReportBuilder::V_RunReportForArea(const std::vector<std::string>&, const std::vector<std::string>&)
{
    return true;
}

void CKvGenericReportBuilder::V_RunReportForArea(const std::string&, const std::string&) {}

void CKvGenericReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>&) {}

void CKvGenericReportBuilder::V_RunReportForIDs(std::vector<std::string>&, std::string) {}

CKvSettings* CKvGenericReportBuilder::GetSettings() const
{
    return m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(m_eLayer) : nullptr;
}

std::string CKvGenericReportBuilder::V_GetSelectedFormat() const
{
    std::string format;
    if (CKvSettings* settings = GetSettings())
        settings->GetString(FORMAT_KEY, format);
    return format;
}

void CKvGenericReportBuilder::V_SetSelectedFormat(const std::string& format)
{
    if (CKvSettings* settings = GetSettings())
        settings->SetString(FORMAT_KEY, format);
}

std::string CKvGenericReportBuilder::S_GetUserName()
{
    return CKvDbInfo::GetUsername();
}

std::string CKvGenericReportBuilder::S_GetPassword()
{
    return CKvDbInfo::GetPassword();
}

std::string CKvGenericReportBuilder::S_GetConnectString()
{
    return CKvDbInfo::GetConnectType();
}

std::string CKvGenericReportBuilder::S_GetOwner()
{
    return CKvTableOwner().GetTableOwner();
}

std::string CKvGenericReportBuilder::S_GetComputerID()
{
    // with the process as well: two programs of one user keep their own rows
    return CKvMisc::GetSessionMachineID();
}

std::string CKvGenericReportBuilder::S_GetServerName()
{
    if (m_strServerName == SERVER_NOT_INITIALIZED)
        S_SetServerNameFromSettingFile();
    return m_strServerName;
}

void CKvGenericReportBuilder::S_SetServerName(std::string name)
{
    m_strServerName = std::move(name);
}

bool CKvGenericReportBuilder::S_HasServerName()
{
    const std::string name = S_GetServerName();
    return !name.empty() && name != NO_SERVER_NAME && name != SERVER_NOT_INITIALIZED;
}

std::string CKvGenericReportBuilder::S_MaskPassword(const std::string& text)
{
    const std::string password = S_GetPassword();
    if (password.empty())
        return text;
    std::string masked = text;
    for (size_t at = masked.find(password); at != std::string::npos; at = masked.find(password, at + 8))
        masked.replace(at, password.size(), "********");
    return masked;
}

void CKvGenericReportBuilder::S_SetServerNameFromSettingFile()
{
    // the all-users file of the home folder wins over the user's own
    CKvSettings store;
    std::string name = NO_SERVER_NAME;
    const std::string home = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(),
                                                        CKvUtRegistry::S_GetHomeKey(), true);
    store.SetFilename(home + "\\SETTINGS\\" + SERVER_FILE);
    bool read = store.ReadSettings(false);
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (!read && !work.empty()) {
        store.SetFilename(work + "\\SETTINGS\\" + SERVER_FILE);
        read = store.ReadSettings(false);
    }
    if (read && !store.GetString(SERVER_NAME_KEY, name))
        name = NO_SERVER_NAME;
    S_SetServerName(name);
}
