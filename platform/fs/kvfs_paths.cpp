// The layer's calls on names (kvfs.h): removal, a file's status, a folder's
// entries, copies and read streams, each counted and failed as the test's
// switch says (kvfs_fault.h).
#include "kvfs.h"
#include "kvfs_fault.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kvfs {
namespace {

using fault::Call;
using fault::Domain;

int Refused(Call call, const std::string& path)
{
    const int error = fault::Refused(Domain::Files, call, path.c_str());
    if (error)
        errno = error;
    return error;
}

std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

// The folder's entries, or false with errno.
bool ReadEntries(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    if (Refused(Call::Read, folder))
        return false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return error == 0;
}

} // namespace

int Remove(const std::string& path)
{
    if (Refused(Call::Remove, path))
        return -1;
    return std::remove(path.c_str());
}

bool RemoveTree(const std::string& path, std::error_code& error)
{
    error.clear();
    struct ::stat st;
    if (LinkStatOf(path, st) != 0) {
        if (errno == ENOENT)
            return true;
        error = LastError();
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        std::vector<std::string> names;
        if (!ReadEntries(path, names)) {
            error = LastError();
            return false;
        }
        for (const std::string& name : names)
            if (!RemoveTree(JoinPath(path, name), error))
                return false;
    }
    if (Remove(path) != 0 && errno != ENOENT) {
        error = LastError();
        return false;
    }
    return true;
}

int StatOf(const std::string& path, struct ::stat& st)
{
    if (Refused(Call::Stat, path))
        return -1;
    return ::stat(path.c_str(), &st);
}

int LinkStatOf(const std::string& path, struct ::stat& st)
{
    if (Refused(Call::Stat, path))
        return -1;
    return ::lstat(path.c_str(), &st);
}

int FileSystemOf(const std::string& path, struct ::statfs& info)
{
    if (Refused(Call::Stat, path))
        return -1;
    return ::statfs(path.c_str(), &info);
}

int FileSystemOf(const std::string& path, struct ::statvfs& info)
{
    if (Refused(Call::Stat, path))
        return -1;
    return ::statvfs(path.c_str(), &info);
}

int AccessOf(const std::string& path, int mode)
{
    if (Refused(Call::Stat, path))
        return -1;
    return ::access(path.c_str(), mode);
}

int SetMode(const std::string& path, unsigned mode)
{
    if (Refused(Call::Write, path))
        return -1;
    return ::chmod(path.c_str(), static_cast<mode_t>(mode));
}

int SetModeFd(int fd, unsigned mode)
{
    if (fault::g_on.load(std::memory_order_relaxed) && Refused(Call::Write, fault::FileOf(fd)))
        return -1;
    return ::fchmod(fd, static_cast<mode_t>(mode));
}

bool IsFolder(const std::string& path)
{
    struct ::stat st;
    return StatOf(path, st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path)
{
    struct ::stat st;
    return StatOf(path, st) == 0 && S_ISREG(st.st_mode);
}

long long SizeOf(const std::string& path)
{
    struct ::stat st;
    if (StatOf(path, st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<long long>(st.st_size);
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct ::stat sa, sb;
    return StatOf(a, sa) == 0 && StatOf(b, sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string RealPath(const std::string& path, std::error_code* error)
{
    if (error)
        error->clear();
    if (path.empty()) {
        if (error)
            *error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::string();
    }
    // the longest leading part that is there, resolved, and the rest as given
    std::string head = path;
    std::string tail;
    while (true) {
        if (Refused(Call::Stat, head)) {
            if (error)
                *error = LastError();
            return std::string();
        }
        char resolved[PATH_MAX];
        if (::realpath(head.c_str(), resolved)) {
            std::string result = resolved;
            if (!tail.empty())
                result = JoinPath(result, tail);
            return result;
        }
        if (errno != ENOENT && errno != ENOTDIR) {
            if (error)
                *error = LastError();
            return std::string();
        }
        const size_t slash = head.find_last_of('/');
        if (slash == std::string::npos || head.find_first_not_of('/') == std::string::npos) {
            // nothing of it is there: relative to the current folder
            const std::string here = RealPath(".", error);
            return here.empty() ? here : JoinPath(here, path);
        }
        const std::string last = head.substr(slash + 1);
        tail = tail.empty() ? last : last + "/" + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
}

bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::error_code& error)
{
    error.clear();
    if (!ReadEntries(folder, names)) {
        error = LastError();
        names.clear();
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}

std::string TempFolder()
{
    const char* dir = std::getenv("TMPDIR");
    if (dir && dir[0] == '/')
        return dir;
    return "/tmp";
}

bool CopyFile(const std::string& from, const std::string& to, std::string* error)
{
    std::string bytes;
    int failed = 0;
    if (!ReadFile(from, bytes, &failed)) {
        if (error)
            *error = "cannot read " + from + ": " + std::strerror(failed);
        return false;
    }
    struct ::stat st;
    const bool mode = StatOf(from, st) == 0;
    AtomicFile file(to);
    if (!file.IsOpen() || !file.Write(bytes) || (mode && SetModeFd(file.Descriptor(), st.st_mode & 07777) != 0) ||
        !file.Commit()) {
        if (error)
            *error = file.Error().empty() ? "cannot write " + to + ": " + std::strerror(errno) : file.Error();
        return false;
    }
    return true;
}

// The stream's buffer over a layer stream.
class InFile::Buffer : public std::streambuf
{
public:
    Buffer(FILE* file, int* error) : m_file(file), m_error(error) {}

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const size_t n = std::fread(m_bytes, 1, sizeof m_bytes, m_file);
        if (n == 0) {
            if (std::ferror(m_file) && *m_error == 0)
                *m_error = errno ? errno : EIO;
            return traits_type::eof();
        }
        setg(m_bytes, m_bytes, m_bytes + n);
        return traits_type::to_int_type(*gptr());
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode) override
    {
        // a position in the file: what is still in the buffer is before the stream's place
        if (way == std::ios_base::cur)
            offset -= egptr() - gptr();
        const int whence = way == std::ios_base::beg ? SEEK_SET : way == std::ios_base::cur ? SEEK_CUR : SEEK_END;
        if (::fseeko(m_file, static_cast<off_t>(offset), whence) != 0)
            return pos_type(off_type(-1));
        setg(m_bytes, m_bytes, m_bytes);
        return pos_type(static_cast<off_type>(::ftello(m_file)));
    }
    pos_type seekpos(pos_type at, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(at), std::ios_base::beg, mode);
    }

private:
    FILE* m_file;
    int* m_error;
    char m_bytes[65536];
};

InFile::InFile(const std::string& path) : std::istream(nullptr)
{
    m_file = OpenFile(path, "rbe");
    if (!m_file) {
        m_error = errno;
        setstate(std::ios_base::failbit);
        return;
    }
    m_buffer = std::make_unique<Buffer>(m_file, &m_error);
    rdbuf(m_buffer.get());
}

InFile::~InFile()
{
    close();
}

void InFile::close()
{
    if (!m_file)
        return;
    rdbuf(nullptr);
    std::fclose(m_file);
    m_file = nullptr;
    m_buffer.reset();
    setstate(std::ios_base::failbit);
}

} // namespace kvfs
