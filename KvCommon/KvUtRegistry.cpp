// The product's registry paths and the two folders read through them.
#include "KvUtRegistry.h"

#include "HomeFolder_p.h"
#include "KvMisc.h"
#include "gdrv.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvregistry.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// What a value enumeration can hold: longer names or data make it fail.
constexpr size_t kMaxValueName = 259; // characters
constexpr size_t kMaxValueData = 260; // bytes, the terminating zero included

} // namespace

const char* const CKvUtRegistry::NO_VALUE = "no value from registry";

std::string CKvUtRegistry::m_strHomePath;
std::string CKvUtRegistry::m_strHomeKey;
std::string CKvUtRegistry::m_strWorkPath;
std::string CKvUtRegistry::m_strWorkKey;
std::string CKvUtRegistry::m_strInstallKey;

std::string CKvUtRegistry::GetRegistry(const std::string& keyPath, const std::string& valueName, bool perUser)
{
    std::string refused;
    return Lookup(keyPath, valueName, perUser, refused, false);
}

std::string CKvUtRegistry::GetRegistry(const std::string& keyPath, const std::string& valueName, bool perUser,
                                       std::string& refused)
{
    return Lookup(keyPath, valueName, perUser, refused, true);
}

std::string CKvUtRegistry::Lookup(const std::string& keyPath, const std::string& valueName, bool perUser,
                                  std::string& refused, bool unreadRefuses)
{
    refused.clear();
    std::vector<kvreg::Value> values;
    const bool listed = kvreg::ListValues(keyPath, values, &refused);
    if (!listed && !refused.empty())
        return NO_VALUE;
    std::string result = NO_VALUE;
    bool found = false;
    for (const kvreg::Value& v : values) {
        if (v.name.size() > kMaxValueName || v.data.size() + 1 > kMaxValueData)
            return NO_VALUE;
        if (v.name == valueName) {
            result = v.data.substr(0, v.data.find('\0'));
            found = true;
            break;
        }
    }
    // A value missing from a file with lines that do not read may stand on
    // one of them: told apart from an absent one.
    if (!found && unreadRefuses) {
        if (const std::vector<std::string> unread = kvreg::UnreadLines(); !unread.empty()) {
            refused = "file has lines that do not read, and " + valueName + " of " + keyPath +
                      " may stand on one: " + unread.front();
            return NO_VALUE;
        }
    }
    if (!listed)
        return NO_VALUE;
    if (perUser && valueName == m_strWorkKey)
        return found && !result.empty() ? UserFolderOf(result) : result + "\\" + UserName();
    return result;
}

std::string CKvUtRegistry::UserName()
{
    std::string user;
    CKvMisc::S_GetMUserName(user);
    return user;
}

std::string CKvUtRegistry::UserFolderOf(const std::string& work)
{
    const std::string folder = work + "\\" + UserName();
    // Only a folder the registry names is created; with the work folder
    // itself when that is missing (a first start), not one level only.
    // One that cannot be made is said by what then uses it; one the system
    // will not look at is said here, once while that lasts: every look-up
    // of the work folder comes here.
    static std::atomic<bool> said{false};
    std::error_code error;
    const std::string native = kvfs::NativePath(folder);
    struct ::stat st;
    if (kvfs::MakeFolders(native, error) || kvfs::StatOf(native, st) == 0) {
        said = false;
    } else if (const int cause = errno; cause != ENOENT && cause != ENOTDIR && !said.exchange(true)) {
        KvShowMessage(kvfs::NotLookedAt("folder", native, cause).c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    }
    return folder;
}

std::string CKvUtRegistry::S_GetUserWorkFolder()
{
    // The value as set, read once: the per-user read appends the user to a
    // missing or empty one too, which would name a folder at the root.
    const std::string set = GetRegistry(m_strWorkPath, m_strWorkKey, false);
    if (set.empty() || set == NO_VALUE)
        return std::string();
    return UserFolderOf(set);
}

std::string CKvUtRegistry::S_GetUserWorkPath(const std::string& relative)
{
    const std::string work = S_GetUserWorkFolder();
    return work.empty() ? std::string() : work + "\\" + relative;
}

namespace {

// How the work folder is set: the key, the value and the kvreg command line
// that sets it (kvreg beside the running program, as the README names it,
// and the folder ~/Tambrin).
struct WorkFolderSetting
{
    std::string key, value, command;
};

WorkFolderSetting HowToSetTheWorkFolder(const std::string& path, const std::string& name)
{
    const std::string program = kvfs::LinkTarget("/proc/self/exe");
    const std::string beside = std::filesystem::path(program).parent_path() / "kvreg";
    const std::string kvreg = !program.empty() && kvfs::IsFile(beside) ? beside : std::string("kvreg");
    const char* home = std::getenv("HOME");
    const std::string folder = home && *home == '/' ? std::string(home) + "/Tambrin" : std::string("<folder>");
    WorkFolderSetting how;
    how.key = path.empty() ? std::string("SOFTWARE\\KORVANE\\TAMBRIN") : path;
    how.value = name.empty() ? std::string("WORK_DIR") : name;
    how.command = kvreg + " set '" + how.key + "' " + how.value + " " + folder;
    return how;
}

} // namespace

std::string CKvUtRegistry::S_WorkFolderNotSet()
{
    const WorkFolderSetting how = HowToSetTheWorkFolder(m_strWorkPath, m_strWorkKey);
    return "The work folder is not set: set the registry value " + how.value + " of " + how.key +
           " to a folder of your own (" + how.command + ") and start the program again.";
}

std::string CKvUtRegistry::S_WorkFolderNotice()
{
    const WorkFolderSetting how = HowToSetTheWorkFolder(m_strWorkPath, m_strWorkKey);
    return "The work folder is not set: the registry value " + how.value + " of " + how.key +
           " names none. Set it to a folder of your own and start the program again, for instance with\n\n" +
           how.command +
           "\n\nUntil then nothing is kept in a work folder (the login, settings, maps, logs, exports and "
           "reports), and maps are not built from the database.";
}

bool CKvUtRegistry::S_CommandHasWorkFolder()
{
    if (!S_GetUserWorkFolder().empty())
        return true;
    KvShowMessage(S_WorkFolderNotSet().c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}

bool CKvUtRegistry::S_CheckUserWorkFolder()
{
    // said once while the folder stays unset, and again once it was set
    static std::atomic<bool> said{false};
    if (!S_GetUserWorkFolder().empty()) {
        said = false;
        return true;
    }
    if (!said.exchange(true))
        KvShowMessage(S_WorkFolderNotice().c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}

bool CKvUtRegistry::SetRegistry(const std::string& keyPath, const std::string& valueName, std::string value)
{
    const std::string where = keyPath + "\\" + valueName;
    // the registry file and the system's cause (a full or read-only home)
    std::string error;
    const auto cause = [&error] { return error.empty() ? std::string() : ": " + error; };
    if (!kvreg::KeyExists(keyPath) && !kvreg::CreateKey(keyPath, &error)) {
        KvShowMessage(("CKvUtRegistry::SetRegistry-RegCreateKeyEx - " + where + " FAILED" + cause()).c_str(), "",
                      KV_MB_OK);
        return false;
    }
    if (!kvreg::SetValue(keyPath, valueName, value, &error)) {
        KvShowMessage(("CKvUtRegistry::SetRegistry-RegSetValueEx - " + where + " FAILED" + cause()).c_str(), "",
                      KV_MB_OK);
        return false;
    }
    return true;
}

std::string CKvUtRegistry::S_GetHomePath() { return m_strHomePath; }
std::string CKvUtRegistry::S_GetHomeKey() { return m_strHomeKey; }
std::string CKvUtRegistry::S_GetWorkPath() { return m_strWorkPath; }
std::string CKvUtRegistry::S_GetWorkKey() { return m_strWorkKey; }
std::string CKvUtRegistry::S_GetInstallKey() { return m_strInstallKey; }
void CKvUtRegistry::S_SetHomePath(const std::string& path) { m_strHomePath = path; }
void CKvUtRegistry::S_SetHomeKey(const std::string& key) { m_strHomeKey = key; }
void CKvUtRegistry::S_SetWorkPath(const std::string& path) { m_strWorkPath = path; }
void CKvUtRegistry::S_SetWorkKey(const std::string& key) { m_strWorkKey = key; }
void CKvUtRegistry::S_SetInstallKey(const std::string& key) { m_strInstallKey = key; }

void CKvUtRegistry::S_SetPathOnLLdrv()
{
    const std::string home = kvcommon::HomeFolder();
    // Without a registered home folder gdrv keeps its own rule (the folder
    // above the library) rather than looking under the fallback text.
    if (home != NO_VALUE)
        SetPath(kvfs::NativePath(home).c_str());
}

void CKvUtRegistry::S_SetProductPaths()
{
    const char* const product = "SOFTWARE\\KORVANE\\TAMBRIN";
    S_SetHomePath(product);
    S_SetHomeKey("HOME_DIR");
    S_SetWorkPath(product);
    S_SetWorkKey("WORK_DIR");
    S_RecordFirstStart();
    S_SetPathOnLLdrv();
    S_CheckUserWorkFolder();
}

void CKvUtRegistry::S_RecordFirstStart()
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The program in <home>/bin; its home holds the colour tables.
    const fs::path program = kvfs::LinkTarget("/proc/self/exe");
    const fs::path home = program.empty() ? fs::path() : program.parent_path().parent_path();
    const bool isHome = !home.empty() && kvfs::IsFolder(home / "TAB");
    const char* user = std::getenv("HOME");
    const fs::path work = user && *user ? fs::path(user) / "Tambrin" : fs::path();
    // a registry file that cannot be written (a full or read-only home) is
    // said once, by the first value that meets it
    for (const char* key : {"SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"}) {
        // a value is missing only in a registry that reads: one that cannot
        // be read (said by the registry) is not written over
        std::string value, unread;
        const auto missing = [&](const char* name) { return !kvreg::GetValue(key, name, value, &unread); };
        if (isHome && missing("HOME_DIR") && (!unread.empty() || !SetRegistry(key, "HOME_DIR", home.string())))
            return;
        if (!work.empty() && missing("WORK_DIR")) {
            if (!unread.empty())
                return;
            kvfs::MakeFolders(work.string(), error);
            if (!SetRegistry(key, "WORK_DIR", work.string()))
                return;
        }
    }
}
