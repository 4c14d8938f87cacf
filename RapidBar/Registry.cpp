// Registry readers and writers for the map window, the mapping of the old
// fixed registry names, and two small utilities.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvregistry.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

using rapidbar::Message;

namespace {

// Texts of the generic pair and the readers' buffer hold 99 characters.
constexpr std::size_t kTextMax = 99;

bool RootOf(HKEY root, kvreg::Root& out)
{
    if (root == HKEY_LOCAL_MACHINE)
        out = kvreg::Root::LocalMachine;
    else if (root == HKEY_CURRENT_USER)
        out = kvreg::Root::CurrentUser;
    else
        return false;
    return true;
}

std::string Format(const char* pattern, const char* arg)
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, arg ? arg : "");
    return text;
}

const char* Read(kvreg::Root root, const char* keyPath, const char* valueName, bool locateMessage)
{
    const char* key = keyPath ? keyPath : "";
    if (!kvreg::KeyExists(root, key)) {
        if (locateMessage)
            Message(Format(" GetRegValue - Unable to locate %s ", key));
        return nullptr;
    }
    char* buffer = rapidbar::ResultBuffer();
    std::string data;
    if (!kvreg::GetValue(root, key, valueName ? valueName : "", data)) {
        if (rapidbar::ShowRegistryMessages())
            Message(Format(" GetRegValue - Unable to query value of %s ", valueName));
        // an empty text rather than the previous call's: callers take it as a folder
        buffer[0] = '\0';
        return buffer;
    }
    const std::size_t n = std::min(data.size(), kTextMax);
    std::memcpy(buffer, data.data(), n);
    buffer[n] = '\0';
    return buffer;
}

} // namespace

namespace rapidbar {

void Message(const std::string& text)
{
    KvShowMessage(text.c_str(), "RapidBar", KV_MB_OK);
}

std::string ReportSettingsFile(const std::string& name)
{
    std::string work;
    if (!kvreg::GetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", work) || work.empty())
        return std::string();
    return kvfs::NativePath(kvfs::JoinPath(work, "Settings\\" + name));
}

} // namespace rapidbar

extern "C" {

const char* GetRegValue(const char* keyPath, const char* valueName)
{
    return Read(kvreg::Root::LocalMachine, keyPath, valueName, rapidbar::ShowRegistryMessages());
}

const char* GetRegValue2(HKEY root, const char* keyPath, const char* valueName)
{
    kvreg::Root r;
    if (!RootOf(root, r)) {
        Message(Format(" GetRegValue - Unable to locate %s ", keyPath));
        return nullptr;
    }
    return Read(r, keyPath, valueName, true);
}

int SetRegValue(const char* keyPath, const char* valueName, const char* text)
{
    const char* key = keyPath ? keyPath : "";
    if (!kvreg::KeyExists(key))
        return 0;
    return kvreg::SetValue(key, valueName ? valueName : "", text ? text : "") ? 0 : 1;
}

int SetRegValueGeneric(HKEY root, const char* keyPath, const char* valueName, int type, const void* data)
{
    kvreg::Root r;
    const char* key = keyPath ? keyPath : "";
    if (!RootOf(root, r) || !kvreg::CreateKey(r, key)) {
        Message("SetRegValueGeneric- create registry key - Failed");
        return 0;
    }
    const char* name = valueName ? valueName : "";
    if (type == RB_REG_DWORD) {
        std::uint32_t value = 0;
        if (data)
            std::memcpy(&value, data, sizeof value);
        if (!data || !kvreg::SetDword(r, key, name, value)) {
            Message("SetRegValueGeneric-Failed");
            return 0;
        }
        return 1;
    }
    if (type == RB_REG_TEXT) {
        if (!data)
            return 0;
        const char* text = static_cast<const char*>(data);
        return kvreg::SetValue(r, key, name, std::string(text, strnlen(text, kTextMax))) ? 1 : 0;
    }
    return 1;
}

int GetRegValueGeneric(HKEY root, const char* keyPath, const char* valueName, int type, void* out)
{
    kvreg::Root r;
    const char* key = keyPath ? keyPath : "";
    if (!RootOf(root, r) || !kvreg::KeyExists(r, key))
        return 0;
    const char* name = valueName ? valueName : "";
    if (type == RB_REG_DWORD) {
        std::uint32_t value = 0;
        if (!out || !kvreg::GetDword(r, key, name, value))
            return 0;
        std::memcpy(out, &value, sizeof value);
        return 1;
    }
    if (type == RB_REG_TEXT) {
        std::string text;
        // a value longer than the 100-byte read fails, as the read would
        if (!out || !kvreg::GetValue(r, key, name, text) || text.size() > kTextMax)
            return 0;
        std::memcpy(out, text.c_str(), text.size() + 1);
        return 1;
    }
    return 1;
}

// Takes the size of out as well: a folder that does not fit is refused with a
// message instead of running past the caller's buffer.
int GrpGetRegistryKey(const char* keyPath, const char* valueName, char* out, size_t outSize)
{
    const bool homeKeyPath = keyPath && std::strcmp(keyPath, "SOFTWARE\\KVI") == 0;
    const bool homeValue = valueName && std::strcmp(valueName, "HOME_DIR") == 0;
    const std::string path = homeKeyPath ? CKvUtRegistry::S_GetHomePath() : CKvUtRegistry::S_GetWorkPath();
    const std::string name = homeValue ? CKvUtRegistry::S_GetHomeKey() : CKvUtRegistry::S_GetWorkKey();
    // the work folder through its one rule: none when it is missing or empty
    const std::string folder =
        homeValue ? CKvUtRegistry::GetRegistry(path, name, true) : CKvUtRegistry::S_GetUserWorkFolder();
    if (folder.empty() || folder.rfind(CKvUtRegistry::NO_VALUE, 0) == 0 || !out)
        return 1;
    if (folder.size() >= outSize) {
        rapidbar::Message("The folder name is too long (" + std::to_string(folder.size()) + " characters, at most " +
                          std::to_string(outSize == 0 ? 0 : outSize - 1) + "):\n" + folder);
        return 1;
    }
    std::memcpy(out, folder.c_str(), folder.size() + 1);
    return 0;
}

int FindSubStr(const char* text, const char* part)
{
    if (!part || !*part)
        return 0;
    if (!text)
        return -1;
    const char* at = std::strstr(text, part);
    return at ? static_cast<int>(at - text) : -1;
}

int LogOutput(const char* text, int kind, int withTime)
{
    return CKvLog::Output(text ? text : "", kind, withTime > 0) ? 1 : 0;
}

} // extern "C"
