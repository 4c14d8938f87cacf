// CKvMisc: the login user name, the machine id, date comparison, the two
// string forms of item data files, folder listing and per-user debug files.
// The database-login members are in KvMiscLogin.cpp.
#include "KvMisc.h"

#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cstdint>
#include <cstring>
#include <cerrno>
#include <cstdio>
#include <istream>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kUserNameBuffer = 257;     // longest user name + 1
constexpr size_t kComputerNameBuffer = 273; // longest host name + 1
constexpr int32_t kMaxRecordString = 1000;  // longest record-form string

bool g_bUserNameMessage = true; // the first failure shows a message

// "MM/DD/YYYY" -> "YYYY/MM/DD": characters 7 on, "/", characters 1 to 5.
std::string SortableDate(const std::string& d)
{
    return (d.size() > 6 ? d.substr(6) : std::string()) + "/" + d.substr(0, 5);
}

// The names are native paths, as printed.
std::vector<std::string> ListFolder(const std::string& given, bool keep)
{
    std::vector<std::string> files;
    const std::string folder = kvfs::NativePath(given);
    std::vector<std::string> names;
    std::error_code error;
    if (!kvfs::ListFolder(folder, names, error)) {
        std::printf("Path not found: [%s]\n", folder.c_str());
        return files;
    }
    for (const std::string& name : names) {
        const std::string full = kvfs::JoinPath(folder, name);
        if (kvfs::IsFolder(full)) {
            std::printf("Directory: %s\n", full.c_str());
            // a linked folder is not walked, so a link loop cannot recurse
            struct stat lst;
            if (kvfs::LinkStatOf(full, lst) == 0 && !S_ISLNK(lst.st_mode))
                ListFolder(full, false);
        } else {
            std::printf("File: %s\n", full.c_str());
            if (keep)
                files.push_back(full);
        }
    }
    return files;
}

} // namespace

std::string CKvMisc::m_cstrImportFilePath;
std::string CKvMisc::m_strKVAppSpec = "UNSPECIFIED";

bool CKvMisc::S_GetMUserName(std::string& name)
{
    passwd pw;
    passwd* found = nullptr;
    char buf[4096];
    if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_name &&
        std::strlen(found->pw_name) < kUserNameBuffer) {
        name = found->pw_name;
        return true;
    }
    name = "Tambrin";
    if (g_bUserNameMessage) {
        g_bUserNameMessage = false;
        KvShowMessage("Can't get user name!", "", KV_MB_OK);
    }
    return false;
}

std::string CKvMisc::GetMachineID(bool withUser)
{
    char host[kComputerNameBuffer] = {};
    std::string id = ::gethostname(host, sizeof host - 1) == 0 && host[0] ? host : "TempID";
    if (withUser) {
        std::string user;
        S_GetMUserName(user);
        id += "-" + user;
    }
    return id;
}

std::string CKvMisc::GetSessionMachineID()
{
    return GetMachineID(true) + ":" + std::to_string(::getpid());
}

int CKvMisc::S_CompareDate(const std::string& a, const std::string& b)
{
    if (a.empty() && b.empty())
        return 0;
    if (a.empty())
        return -1;
    if (b.empty())
        return 1;
    int c = SortableDate(b).compare(SortableDate(a));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void CKvMisc::FileDataOut(const std::string& text, FILE* file, std::ostream* stream)
{
    if (file) {
        const uint32_t n = static_cast<uint32_t>(text.size());
        const unsigned char len[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                      static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
        std::fwrite(len, 1, 4, file);
        std::fwrite(text.data(), 1, text.size(), file);
    }
    if (stream) {
        std::string word = text;
        for (char& c : word)
            if (c == ' ')
                c = '%';
        *stream << (word.empty() ? "#" : word) << '\n';
    }
}

void CKvMisc::FileDataIn(std::string& text, FILE* file, std::istream* stream)
{
    if (file) {
        unsigned char len[4];
        if (std::fread(len, 1, 4, file) != 4) {
            text.clear();
            return;
        }
        const int32_t n = static_cast<int32_t>(uint32_t(len[0]) | uint32_t(len[1]) << 8 | uint32_t(len[2]) << 16 |
                                               uint32_t(len[3]) << 24);
        if (n > kMaxRecordString || n < 0) {
            KvShowMessage("Internal error when reading data file. Please report to Korvane.", "", KV_MB_OK);
            return;
        }
        std::string bytes(static_cast<size_t>(n), '\0');
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        text = bytes.substr(0, bytes.find('\0'));
        return;
    }
    if (stream) {
        std::string word;
        if (!(*stream >> word))
            return;
        for (char& c : word)
            if (c == '%')
                c = ' ';
        text = word == "#" ? std::string() : word;
    }
}

std::string CKvMisc::S_GetImportFilePath() { return m_cstrImportFilePath; }
void CKvMisc::S_SetImportFilePath(std::string path) { m_cstrImportFilePath = std::move(path); }
std::string CKvMisc::GetKVAppSpec() { return m_strKVAppSpec; }
void CKvMisc::SetKVAppSpec(std::string spec) { m_strKVAppSpec = std::move(spec); }

std::vector<std::string> CKvMisc::ListDirectoryContents(const char* folder)
{
    return ListFolder(folder ? folder : "", true);
}

void CKvMisc::WriteLogMsg(std::string fileName, std::string text, int mode)
{
    // nothing is written without a work folder
    const std::string file = CKvUtRegistry::S_GetUserWorkPath(fileName);
    if (file.empty())
        return;
    const std::string path = kvfs::NativePath(file);
    const std::string line = text + "\r\n";
    // a log: started anew, or written on at its end
    FILE* out = kvfs::OpenFile(path, mode <= 0 ? "ab" : "wb");
    const bool written = out && std::fwrite(line.data(), 1, line.size(), out) == line.size();
    std::string error = written ? std::string() : std::strerror(errno);
    if (out && std::fclose(out) != 0 && written)
        error = std::strerror(errno);
    // said once: a log that cannot be written is not said at every line
    static bool said = false;
    if (!error.empty() && !said) {
        said = true;
        std::fprintf(stderr, "The log %s could not be written: %s\n", path.c_str(), error.c_str());
    }
}
