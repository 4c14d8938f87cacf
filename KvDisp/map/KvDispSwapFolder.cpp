// The swap-file folder of a display map and the sweep of folders left by
// ended processes.  Folders are named "s<host>-<pid>-XXXXXX" below
// <work folder>\<display-file folder>, or, without a work folder, below the
// user's cache folder's Tambrin\<display-file folder>.
#include "KvDispSwapFolder_p.h"

#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace kvdisp {

namespace {

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "host";
    std::string host;
    for (const char* c = name; *c; ++c)
        host += (*c == '-' || *c == '/') ? '_' : *c;
    return host.empty() ? "host" : host;
}

std::string FolderPrefix()
{
    return "s" + HostName() + "-";
}

// <work>\<dispFilePath> as a native path, made one level deep.  Without a
// work folder (the program's start said so) the swap files, which go with
// the process, are kept in the user's cache folder instead of a folder at
// the root: a map can still be drawn.  "" when there is neither.  `error`:
// the errno of a folder that could not be made, else 0.
std::string DispFileFolder(const std::string& dispFilePath, int* error = nullptr)
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    std::string folder;
    int above = 0; // the errno of the cache folder's folders that could not be made
    if (!work.empty()) {
        folder = kvfs::NativePath(work + "\\" + dispFilePath);
    } else {
        const std::string cache = kvfs::UserCacheFolder();
        if (cache.empty())
            return std::string();
        folder = kvfs::NativePath(kvfs::JoinPath(cache + "/Tambrin", dispFilePath));
        std::error_code error;
        kvfs::MakeFolders(std::filesystem::path(folder).parent_path().string(), error);
        above = error.value();
    }
    // a failure shows when a file is opened; the folders above that could not
    // be made are its cause (a cache folder read-only, or a file in its place),
    // not the missing folder the make then meets
    const int made = kvfs::MakeFolder(folder) == 0 || errno == EEXIST ? 0 : (above ? above : errno);
    if (error)
        *error = made;
    return folder;
}

// The pid of a folder of this host's prefix, or 0 for any other name.
pid_t FolderPid(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0)
        return 0;
    pid_t pid = 0;
    for (size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9' || pid > 100000000)
            return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

// Removes a swap folder and what it holds; one that cannot be removed is
// logged (the sweep of a later process takes it).
void RemoveSwapFolder(const std::string& path)
{
    std::error_code error;
    if (!kvfs::RemoveTree(path, error))
        CKvLog::Output("The swap folder " + path + " could not be removed: " + error.message(), KVLOG_SYSTEM, false);
}

} // namespace

SpareFolder::~SpareFolder()
{
    if (!m_strPath.empty())
        RemoveSwapFolder(m_strPath);
}

bool SpareFolder::Keep(const std::string& path)
{
    if (!m_strPath.empty())
        return false;
    m_strPath = path;
    return true;
}

std::string SpareFolder::Take(const std::string& parent)
{
    std::string path = std::move(m_strPath);
    m_strPath.clear();
    if (path.empty())
        return path;
    if (std::filesystem::path(path).parent_path() == std::filesystem::path(parent) && kvfs::IsFolder(path))
        return path;
    RemoveSwapFolder(path);
    return std::string();
}

SwapFolder::SwapFolder(std::string dispFilePath, std::shared_ptr<SpareFolder> spare)
    : m_strDispFilePath(std::move(dispFilePath)), m_pSpare(std::move(spare))
{
}

SwapFolder::~SwapFolder()
{
    if (m_bMade && !(m_pSpare && m_pSpare->Keep(m_strPath)))
        RemoveSwapFolder(m_strPath);
}

const std::string& SwapFolder::Path()
{
    if (!m_strPath.empty())
        return m_strPath;
    SweepStaleSwapFolders(m_strDispFilePath);
    int folderError = 0;
    const std::string parent = DispFileFolder(m_strDispFilePath, &folderError);
    if (parent.empty())
        return m_strPath; // no folder: the lists' files cannot be opened
    if (m_pSpare) {
        if (std::string spare = m_pSpare->Take(parent); !spare.empty()) {
            m_strPath = std::move(spare);
            m_bMade = true;
            return m_strPath;
        }
    }
    std::string pattern = parent + "/" + FolderPrefix() + std::to_string(::getpid()) + "-XXXXXX";
    if (kvfs::MakeTempFolder(pattern)) {
        m_strPath = pattern;
        m_bMade = true;
    } else {
        // a display-file folder that could not be made says why (mkdtemp in
        // a missing folder says only that it is missing)
        m_nError = folderError ? folderError : errno;
        m_strPath = parent;
    }
    return m_strPath;
}

bool SwapFolder::Remake()
{
    if (m_strPath.empty() || kvfs::IsFolder(m_strPath))
        return false;
    // a folder that cannot be made again is logged; the files' opening then
    // fails and says so
    std::error_code error;
    if (!kvfs::MakeFolders(m_strPath, error))
        CKvLog::Output(kvfs::FolderNotMade(m_strPath, error), KVLOG_SYSTEM, false);
    return true;
}

void SweepStaleSwapFolders(const std::string& dispFilePath)
{
    static bool swept = false;
    if (swept)
        return;
    swept = true;
    const std::string parent = DispFileFolder(dispFilePath);
    if (parent.empty())
        return;
    const std::string prefix = FolderPrefix();
    std::vector<std::string> names;
    std::error_code error;
    // a folder that cannot be listed has nothing to sweep; making the swap
    // folder in it then says why
    kvfs::ListFolder(parent, names, error);
    for (const std::string& name : names) {
        const pid_t pid = FolderPid(name, prefix);
        if (pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            RemoveSwapFolder(parent + "/" + name);
    }
}

} // namespace kvdisp
