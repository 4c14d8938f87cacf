// Files replaced together through a journal (kvfs.h, FileSet).  The journal
// is a text file: its first line, then per member "put" with the temporary
// and the member, or "remove" with the member, one path a line (a "\" and a
// line end in a path written as "\\" and "\n"), then "end".
#include "kvfs.h"
#include "kvfs_p.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvfs {
namespace {

namespace fs = std::filesystem;

const char* const kFirstLine = "TAMBRIN FILE SET 1";

FileSet::Step g_step = nullptr;

void AtStep(int step)
{
    if (g_step)
        g_step(step);
}

// One spelling of the file a member's path writes.
std::string Resolved(const std::string& path)
{
    const std::string target = LinkTarget(path);
    std::error_code error;
    const fs::path absolute = fs::absolute(target.empty() ? path : target, error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

// The exclusive lock of a folder: a descriptor, or -1 (errno set).
int LockFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

std::string Escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Unescaped(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            out += line[i + 1] == 'n' ? '\n' : line[i + 1];
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

struct Entry
{
    std::string temp; // empty: the member is removed
    std::string path;
};

bool ReadJournal(const std::string& journal, std::vector<Entry>& entries)
{
    std::ifstream in(journal, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine)
        return false;
    while (std::getline(in, line)) {
        Entry entry;
        std::string path;
        if (line == "end")
            return true;
        if (line == "put" && std::getline(in, entry.temp) && std::getline(in, path)) {
            entry.temp = Unescaped(entry.temp);
        } else if (line != "remove" || !std::getline(in, path)) {
            return false;
        }
        entry.path = Unescaped(path);
        if (entry.path.empty() || (line == "put" && entry.temp.empty()))
            return false;
        entries.push_back(entry);
    }
    return false;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "name.tmpXXXXXX" of a temporary, "name.kept<pid>-<n>~" of a copy kept
// aside by the saves of earlier versions.
bool IsLeftOver(const std::string& entry, const std::string& name)
{
    if (entry.compare(0, name.size(), name) != 0)
        return false;
    const std::string rest = entry.substr(name.size());
    const auto alnum = [](unsigned char c) { return std::isalnum(c) != 0; };
    if (rest.size() == 10 && rest.compare(0, 4, ".tmp") == 0)
        return std::all_of(rest.begin() + 4, rest.end(), alnum);
    if (rest.size() < 9 || rest.compare(0, 5, ".kept") != 0 || rest.back() != '~')
        return false;
    const std::string number = rest.substr(5, rest.size() - 6);
    const size_t dash = number.find('-');
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    return dash != std::string::npos && dash > 0 && dash + 1 < number.size() &&
           std::all_of(number.begin(), number.begin() + static_cast<long>(dash), digit) &&
           std::all_of(number.begin() + static_cast<long>(dash) + 1, number.end(), digit);
}

// Removes the temporaries and kept copies that saves of these files left
// beside them; a temporary still locked is being written and stays.
void RemoveLeftOvers(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        const std::string folder = FolderOf(file), name = NameOf(file);
        DIR* d = ::opendir(folder.c_str());
        if (!d)
            continue;
        std::vector<std::string> found;
        while (dirent* e = ::readdir(d))
            if (IsLeftOver(e->d_name, name))
                found.push_back((fs::path(folder) / e->d_name).string());
        ::closedir(d);
        for (const std::string& path : found) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                ::unlink(path.c_str());
            ::close(fd);
        }
    }
}

std::string TimeOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::string();
    std::tm local{};
    ::localtime_r(&st.st_mtime, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// Finishes the save a journal records, under the set's lock.
bool Finish(const std::string& journal, const std::vector<std::string>& members, std::string* error,
            std::string* finished)
{
    std::vector<std::string> files;
    for (const std::string& member : members)
        files.push_back(Resolved(member));
    files.push_back(Resolved(journal));
    if (!Exists(journal)) {
        RemoveLeftOvers(files);
        return true;
    }
    const std::string when = TimeOf(journal);
    std::vector<Entry> entries;
    if (!ReadJournal(journal, entries)) {
        if (error)
            *error = "a save of " + when + " stopped half way, and its journal " + journal +
                     " cannot be read: the files may be of two saves";
        return false;
    }
    std::string reason;
    for (const Entry& entry : entries) {
        // a temporary that is gone was renamed before the stop
        const bool done = entry.temp.empty()
                              ? ::unlink(entry.path.c_str()) == 0 || errno == ENOENT
                              : !Exists(entry.temp) || ::rename(entry.temp.c_str(), entry.path.c_str()) == 0;
        if (!done && reason.empty())
            reason = entry.path + ": " + std::strerror(errno);
    }
    for (const Entry& entry : entries)
        SyncFolderOf(entry.path);
    if (reason.empty()) {
        ::unlink(journal.c_str());
        SyncFolderOf(journal);
        RemoveLeftOvers(files);
        if (finished)
            *finished = "a save of " + when + " that stopped half way was finished";
        return true;
    }
    std::vector<std::string> saved, removed, before;
    for (const Entry& entry : entries) {
        if (!entry.temp.empty())
            (Exists(entry.temp) ? before : saved).push_back(entry.path);
        else
            (Exists(entry.path) ? before : removed).push_back(entry.path);
    }
    if (error) {
        std::vector<std::string> parts;
        const auto said = [&](const std::vector<std::string>& paths, const char* one, const char* more) {
            if (!paths.empty())
                parts.push_back(Listed(paths) + (paths.size() > 1 ? more : one));
        };
        said(saved, " is of that save", " are of that save");
        said(removed, " was removed by it", " were removed by it");
        said(before, " is of the save before it", " are of the save before it");
        *error = "a save of " + when + " stopped half way and cannot be finished (" + reason + "): ";
        for (size_t i = 0; i < parts.size(); ++i)
            *error += (i == 0 ? "" : ", ") + parts[i];
    }
    return false;
}

} // namespace

FileSet::FileSet(std::string journal, const std::vector<std::string>& members)
    : m_journal(Resolved(journal))
{
    for (const std::string& member : members)
        m_members.push_back({Resolved(member), std::string(), -1});
}

FileSet::~FileSet()
{
    // a save stopped after its journal keeps what the next recovery renames
    if (!m_bPartly)
        Discard();
    for (Member& member : m_members)
        if (member.fd >= 0)
            ::close(member.fd);
    if (m_nLock >= 0)
        ::close(m_nLock);
}

void FileSet::SetStepHook(Step hook)
{
    g_step = hook;
}

bool FileSet::Open()
{
    if (m_nLock >= 0)
        return true;
    m_nLock = LockFolder(FolderOf(m_journal));
    if (m_nLock < 0) {
        m_error = "the folder " + FolderOf(m_journal) + " cannot be locked: " + std::strerror(errno);
        return false;
    }
    std::vector<std::string> paths;
    for (const Member& member : m_members)
        paths.push_back(member.path);
    // a stopped save that cannot be finished is replaced by this one
    Finish(m_journal, paths, nullptr, nullptr);
    return true;
}

bool FileSet::Holds(const std::string& path) const
{
    const std::string resolved = Resolved(path);
    return std::any_of(m_members.begin(), m_members.end(),
                       [&](const Member& member) { return member.path == resolved; });
}

bool FileSet::Take(AtomicFile& file)
{
    const std::string path = Resolved(file.Target());
    auto member = std::find_if(m_members.begin(), m_members.end(), [&](const Member& m) { return m.path == path; });
    if (member == m_members.end()) {
        m_error = path + " is none of the files saved together";
        return false;
    }
    if (!file.IsOpen()) {
        m_error = file.Error();
        return false;
    }
    int fd = -1;
    std::string temp = file.Finish(fd);
    if (temp.empty()) {
        m_error = file.Error();
        return false;
    }
    if (!member->temp.empty())
        ::unlink(member->temp.c_str());
    if (member->fd >= 0)
        ::close(member->fd);
    member->temp = std::move(temp);
    member->fd = fd;
    return true;
}

void FileSet::Discard()
{
    for (Member& member : m_members) {
        if (!member.temp.empty())
            ::unlink(member.temp.c_str());
        member.temp.clear();
    }
}

bool FileSet::Commit()
{
    if (!Open())
        return false;
    for (const Member& member : m_members) {
        if (IsFolder(member.path)) {
            m_error = member.path + " is a folder";
            Discard();
            return false;
        }
    }
    AtStep(0);
    std::ostringstream journal;
    journal << kFirstLine << '\n';
    for (const Member& member : m_members) {
        if (member.temp.empty())
            journal << "remove\n" << Escaped(member.path) << '\n';
        else
            journal << "put\n" << Escaped(member.temp) << '\n' << Escaped(member.path) << '\n';
    }
    journal << "end\n";
    std::string error;
    if (!WriteFileAtomic(m_journal, journal.str(), &error)) {
        m_error = "the journal of the save cannot be written: " + error;
        Discard();
        return false;
    }
    AtStep(1);
    // From here on the save is made: what stops it is finished by the next
    // recovery.
    int step = 2;
    for (Member& member : m_members) {
        const bool done = member.temp.empty() ? ::unlink(member.path.c_str()) == 0 || errno == ENOENT
                                              : ::rename(member.temp.c_str(), member.path.c_str()) == 0;
        if (!done) {
            m_error = member.path + " cannot be replaced: " + std::strerror(errno);
            m_bPartly = true;
            return false;
        }
        member.temp.clear();
        AtStep(step++);
    }
    for (const Member& member : m_members) {
        if (!SyncFolderOf(member.path)) {
            m_error = "the folder of " + member.path + " cannot be synced: " + std::strerror(errno);
            m_bPartly = true;
            return false;
        }
    }
    AtStep(step++);
    ::unlink(m_journal.c_str());
    SyncFolderOf(m_journal);
    AtStep(step);
    return true;
}

bool FileSet::Recover(const std::string& journal, const std::vector<std::string>& members, std::string* error,
                      std::string* finished)
{
    const std::string resolved = Resolved(journal);
    const int lock = LockFolder(FolderOf(resolved));
    if (lock < 0) {
        // a folder that cannot be opened holds no journal this process could read
        if (!Exists(resolved))
            return true;
        if (error)
            *error = "the folder " + FolderOf(resolved) + " cannot be locked: " + std::strerror(errno);
        return false;
    }
    const bool whole = Finish(resolved, members, error, finished);
    ::close(lock);
    return whole;
}

} // namespace kvfs
