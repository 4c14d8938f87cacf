#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvfs_p.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <link.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvfs {
namespace {

// A path that leads to a file or folder (links followed).
bool Leads(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Finds an entry of `folder` equal to `name` ignoring case.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found)
{
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return false;
    bool ok = false;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

} // namespace

bool SyncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = OpenFd(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = SyncFd(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    CloseFd(fd);
    errno = saved;
    return ok;
}

std::string NativePath(std::string_view path)
{
    std::string in(path);
    for (char& c : in)
        if (c == '\\')
            c = '/';
    // A path that leads somewhere as it is written has every folder on the
    // way as it is written: nothing to look up part by part (the walk below
    // drops empty parts, so such a path takes the walk).
    if (in.find("//") == std::string::npos && Leads(in))
        return in;

    std::string out;
    size_t pos = 0;
    if (!in.empty() && in[0] == '/') {
        out = "/";
        pos = 1;
    }
    bool resolving = true;
    while (pos <= in.size()) {
        size_t next = in.find('/', pos);
        if (next == std::string::npos)
            next = in.size();
        std::string part = in.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty()) {
            if (next == in.size())
                break;
            continue;
        }
        std::string candidate = out.empty() || out.back() == '/' ? out + part : out + "/" + part;
        if (resolving && part != "." && part != ".." && !Leads(candidate)) {
            std::string folder = out.empty() ? "." : out;
            std::string found;
            if (FindNoCase(folder, part, found))
                candidate = out.empty() || out.back() == '/' ? out + found : out + "/" + found;
            else
                resolving = false;
        }
        out = candidate;
    }
    if (!in.empty() && in.back() == '/' && (out.empty() || out.back() != '/'))
        out += '/';
    return out;
}

std::string JoinPath(std::string_view folder, std::string_view relative)
{
    std::string f(folder);
    std::string r(relative);
    while (!r.empty() && (r.front() == '\\' || r.front() == '/'))
        r.erase(0, 1);
    if (f.empty())
        return r;
    if (f.back() != '/' && f.back() != '\\')
        f += '/';
    return f + r;
}

namespace {

// The file of the module holding this library's copy; empty when unknown.
std::filesystem::path ThisModule()
{
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(reinterpret_cast<void*>(&ThisModule), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0)
        return {};
    std::error_code error;
    // the program itself has no name in the loader's list (dladdr gives
    // argv[0], which may be relative or found on PATH)
    if (!map || !map->l_name || !*map->l_name)
        return std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path file = std::filesystem::absolute(map->l_name, error);
    return error ? std::filesystem::path() : file;
}

} // namespace

std::string ModuleFile(std::string_view name)
{
    const std::string file = "lib" + std::string(name) + ".so";
    const std::filesystem::path self = ThisModule();
    if (self.empty())
        return file;
    std::error_code error;
    for (const std::filesystem::path& folder : {self.parent_path(), self.parent_path().parent_path() / "lib"}) {
        const std::filesystem::path candidate = (folder / file).lexically_normal();
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return file;
}

bool SeekTo(FILE* file, long offset)
{
    if (!std::feof(file) && !std::ferror(file) && std::ftell(file) == offset)
        return true;
    return std::fseek(file, offset, SEEK_SET) == 0;
}

namespace {

constexpr long kLargestCopy = 64L << 20;

// The whole file in a copy of its size; false when it is too large, empty
// or cannot be read whole.
bool CopyWhole(FILE* file, std::unique_ptr<char[]>& bytes, size_t& size)
{
    struct stat status;
    if (!file || ::fstat(FdOf(file), &status) != 0 || status.st_size <= 0 || status.st_size > kLargestCopy)
        return false;
    size = static_cast<size_t>(status.st_size);
    bytes = std::make_unique_for_overwrite<char[]>(size);
    return std::fseek(file, 0, SEEK_SET) == 0 && std::fread(bytes.get(), 1, size, file) == size;
}

} // namespace

bool ReadWhole(FILE* file, std::unique_ptr<char[]>& bytes, size_t& size)
{
    std::unique_ptr<char[]> copy;
    size_t copied = 0;
    if (!CopyWhole(file, copy, copied))
        return false;
    bytes = std::move(copy);
    size = copied;
    return true;
}

FILE* OpenToRewrite(const std::string& path)
{
    FILE* file = OpenFile(path, "r+b");
    if (!file && errno == ENOENT)
        file = OpenFile(path, "wb");
    return file;
}

bool CutAtPosition(FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
    const long end = std::ftell(file);
    if (end < 0)
        return false;
    // a file no longer than what was written has nothing to cut (and a cut
    // past a size limit is refused even where it changes nothing)
    struct stat status;
    const int fd = FdOf(file);
    if (::fstat(fd, &status) == 0 && status.st_size <= end)
        return true;
    return TruncateFd(fd, end) == 0;
}

std::string LinkTarget(const std::string& path, std::string* error)
{
    namespace fs = std::filesystem;
    fs::path current(path);
    // as many links as the system follows in one path
    for (int links = 0; links < 40; ++links) {
        std::error_code failed;
        if (!fs::is_symlink(fs::symlink_status(current, failed)))
            return current.string();
        const fs::path pointed = fs::read_symlink(current, failed);
        if (failed) {
            if (error)
                *error = "the link " + current.string() + " cannot be read: " + failed.message();
            return std::string();
        }
        current = pointed.is_absolute() ? pointed : (current.parent_path() / pointed).lexically_normal();
    }
    if (error)
        *error = path + " is a link that leads to itself";
    return std::string();
}

AtomicFile::AtomicFile(std::string target, bool binary)
{
    // A link is written where it points: renaming the temporary over the
    // link would put a plain file in its place and leave its file as it was.
    m_target = LinkTarget(target, &m_error);
    if (m_target.empty())
        return;
    m_temp = m_target + ".tmpXXXXXX";
    const int fd = TempFd(m_temp);
    if (fd < 0) {
        m_error = "cannot create " + m_temp + ": " + std::strerror(errno);
        if (m_target != target)
            m_error += " (" + target + " is a link to " + m_target + ")";
        m_temp.clear();
        return;
    }
    // a fresh file: nobody else holds its lock.  The lock and the mode are
    // the system's own calls, whose failure is passed over: a file system
    // without locks or modes refuses them every time (and then FileSet's
    // clean-up cannot lock a temporary either).
    ::flock(fd, LOCK_EX | LOCK_NB);
    // Keep the permissions of an existing target; one that cannot be looked
    // at is not written (its mode is not known).
    struct stat st;
    const bool there = StatOf(m_target, st) == 0;
    if (!there && errno != ENOENT && errno != ENOTDIR) {
        m_error = "cannot look at " + m_target + ": " + std::strerror(errno);
        CloseFd(fd);
        Remove(m_temp);
        m_temp.clear();
        return;
    }
    ::fchmod(fd, there ? st.st_mode & 07777 : 0666 & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }());
    // the cause of a write that fails on the way is kept for Error()
    m_file = RecordingStream(fd, binary ? "wb" : "w", &m_streamError);
    if (!m_file) {
        m_error = "cannot create " + m_temp + ": " + std::strerror(errno);
        CloseFd(fd);
        Remove(m_temp);
        m_temp.clear();
        return;
    }
    m_fd = fd;
}

AtomicFile::~AtomicFile()
{
    Abort();
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (!m_file)
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_failed = true;
        m_error = std::strerror(m_streamError ? m_streamError : errno);
    }
    return !m_failed;
}

bool AtomicFile::Commit(Keeping keeping)
{
    if (!m_file)
        return false;
    const bool durable = keeping == Keeping::Durable;
    bool ok = !m_failed && std::fflush(m_file) == 0 && !std::ferror(m_file) &&
              (!durable || SyncFd(m_fd) == 0);
    if (!ok && m_error.empty())
        m_error = std::strerror(m_streamError ? m_streamError : errno);
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (ok && Rename(m_temp, m_target) != 0) {
        m_error = "cannot rename to " + m_target + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok)
        Remove(m_temp);
    m_temp.clear();
    if (ok && durable && !SyncFolderOf(m_target)) {
        m_error = "the folder of " + m_target + " cannot be synced: " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

std::string AtomicFile::Finish(int& fd)
{
    fd = -1;
    if (!m_file)
        return std::string();
    bool ok = !m_failed && std::fflush(m_file) == 0 && !std::ferror(m_file) && SyncFd(m_fd) == 0;
    if (!ok && m_error.empty())
        m_error = std::strerror(m_streamError ? m_streamError : errno);
    // the copy keeps the temporary's lock after the stream is closed
    if (ok && (fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0)) < 0) {
        m_error = std::strerror(errno);
        ok = false;
    }
    if (fd >= 0 && fault::g_on.load(std::memory_order_relaxed))
        fault::NoteFile(fd, m_temp);
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (!ok) {
        if (fd >= 0)
            CloseFd(fd);
        fd = -1;
        Remove(m_temp);
        m_temp.clear();
        return std::string();
    }
    std::string temp;
    temp.swap(m_temp);
    return temp;
}

void AtomicFile::Abort()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temp.empty()) {
        Remove(m_temp);
        m_temp.clear();
    }
}

FileLock::~FileLock()
{
    Unlock();
}

FileLock::Result FileLock::Lock(const std::string& path, bool wait, std::string* error)
{
    Unlock();
    const int fd = OpenFd(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (LockFd(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
        const int saved = errno;
        CloseFd(fd);
        if (saved == EWOULDBLOCK)
            return Result::Busy;
        if (error)
            *error = "cannot lock " + path + ": " + std::strerror(saved);
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Held;
}

void FileLock::Unlock()
{
    if (m_fd >= 0) {
        CloseFd(m_fd);
        m_fd = -1;
    }
}

bool WriteFileAtomic(const std::string& target, std::string_view bytes, std::string* error, Keeping keeping)
{
    AtomicFile f(target);
    bool ok = f.IsOpen() && f.Write(bytes) && f.Commit(keeping);
    if (!ok && error)
        *error = f.Error();
    return ok;
}

bool ReadFile(const std::string& path, std::string& out, int* error)
{
    const int fd = OpenFd(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return false;
    }
    out.clear();
    char buf[65536];
    long n;
    while ((n = ReadFd(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    const int failed = n < 0 ? errno : 0;
    CloseFd(fd);
    if (error)
        *error = failed;
    return failed == 0;
}

bool ReadFileIfThere(const std::string& path, std::string& out, int* error)
{
    int failed = 0;
    const bool read = ReadFile(path, out, &failed);
    if (!read && failed == ENOENT) {
        out.clear();
        failed = 0;
    }
    if (error)
        *error = failed;
    return failed == 0;
}

namespace {

int SystemNoReplaceRename(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

NoReplaceRename g_noReplaceRename = SystemNoReplaceRename;

// The target made with O_EXCL, so that a name taken meanwhile is not
// overwritten; a part-copied target is removed.  A move removes the source
// once the copy is whole.
int CopyToNewFile(const std::string& from, const std::string& to, bool move)
{
    const int in = OpenFd(from, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat st;
    const mode_t mode = ::fstat(in, &st) == 0 ? (st.st_mode & 07777) : 0644;
    const int out = OpenFd(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        const int saved = errno;
        CloseFd(in);
        return saved;
    }
    int error = 0;
    char buffer[65536];
    for (;;) {
        const long n = ReadFd(in, buffer, sizeof buffer);
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        if (!WriteFd(out, buffer, static_cast<size_t>(n))) {
            error = errno;
            break;
        }
    }
    if (!error && SyncFd(out) != 0)
        error = errno;
    if (CloseFd(out) != 0 && !error)
        error = errno;
    CloseFd(in);
    if (error) {
        Remove(to);
        return error;
    }
    if (move)
        Remove(from);
    return 0;
}

} // namespace

int MoveNoReplace(const std::string& from, const std::string& to)
{
    if (const int refused = fault::Refused(fault::Domain::Files, fault::Call::Rename, to.c_str()))
        return refused;
    if (g_noReplaceRename(from.c_str(), to.c_str()) == 0)
        return 0;
    const int error = errno;
    // the file system cannot rename without replacing
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        return CopyToNewFile(from, to, true);
    return error;
}

std::string MoveToFreeName(const std::string& from, const std::string& stem, const std::string& extension, int& error)
{
    error = 0;
    for (int n = 1; n < 1000; ++n) {
        const std::string path = stem + (n == 1 ? std::string() : "_" + std::to_string(n)) + extension;
        const int moved = MoveNoReplace(from, path);
        if (moved == 0)
            return path;
        if (moved != EEXIST) {
            error = moved;
            return std::string();
        }
    }
    error = EEXIST;
    return std::string();
}

int KeepUnderName(const std::string& from, const std::string& to)
{
    if (Link(from, to) == 0)
        return 0;
    const int error = errno;
    // the file system has no hard links
    if (error == EPERM || error == ENOTSUP || error == ENOSYS || error == EXDEV)
        return CopyToNewFile(from, to, false);
    return error;
}

void SetNoReplaceRename(NoReplaceRename rename)
{
    g_noReplaceRename = rename ? rename : SystemNoReplaceRename;
}

namespace {

// A folder of this user's only, as Qt wants its runtime folder: a folder
// (not a link), owned by the user, mode 0700; with `fix` one the user owns
// is made so.
bool PrivateFolder(const std::string& path, bool fix)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0777) == 0700)
        return true;
    return fix && ::chmod(path.c_str(), 0700) == 0;
}

} // namespace

std::string UserCacheFolder()
{
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.cache";
    return std::string();
}

std::string UseOwnRuntimeFolder(const std::string& systemRoot)
{
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set)
        return set;
    // snprintf, not std::to_string: its digit table is a unique symbol that
    // keeps every library linking this file from being unloaded
    char uid[16];
    std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(::geteuid()));
    std::string folder = systemRoot + "/" + uid;
    if (!PrivateFolder(folder, false)) {
        const std::string cache = UserCacheFolder();
        if (cache.empty())
            return std::string();
        folder = cache + "/Tambrin/runtime";
        std::error_code error;
        MakeFolders(folder, error);
        if (!PrivateFolder(folder, true))
            return std::string();
    }
    if (::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) != 0)
        return std::string();
    return folder;
}

} // namespace kvfs
