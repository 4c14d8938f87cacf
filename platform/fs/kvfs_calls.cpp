// The layer's system calls (kvfs.h), each counted by the test's switch
// (kvfs_fault.h) and failed where it says.  While the switch is on, a
// stream of the layer is the system's stream over a descriptor whose reads,
// writes and seeks come back through the layer (fopencookie), so that the
// reads and writes stdio makes for it count too.
#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvfs_p.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvfs {
namespace {

using fault::Call;
using fault::Domain;

// The errno this call is to fail with, set; 0 when it runs.
int Refused(Call call, const char* path)
{
    const int error = fault::Refused(Domain::Files, call, path);
    if (error)
        errno = error;
    return error;
}

void Remember(int fd, const std::string& path)
{
    if (fault::g_on.load(std::memory_order_relaxed))
        fault::NoteFile(fd, path);
}

// The errno with which a call on `fd` is to fail, set; 0 when it runs.
int RefusedOn(Call call, int fd)
{
    if (!fault::g_on.load(std::memory_order_relaxed))
        return 0;
    return Refused(call, fault::FileOf(fd).c_str());
}

// The open flags of an fopen mode.
int FlagsOf(const char* mode)
{
    const bool plus = std::strchr(mode, '+') != nullptr;
    int flags = plus ? O_RDWR : 0;
    switch (mode[0]) {
    case 'r':
        flags |= plus ? 0 : O_RDONLY;
        break;
    case 'w':
        flags |= (plus ? 0 : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags |= (plus ? 0 : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return -1;
    }
    if (std::strchr(mode, 'x'))
        flags |= O_EXCL;
    if (std::strchr(mode, 'e'))
        flags |= O_CLOEXEC;
    return flags;
}

ssize_t StreamRead(void* cookie, char* buffer, size_t size)
{
    return ReadFd(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), buffer, size);
}

// stdio's writer: the bytes written, 0 (with errno) on an error
ssize_t StreamWrite(void* cookie, const char* buffer, size_t size)
{
    return WriteFd(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), buffer, size) ? static_cast<ssize_t>(size)
                                                                                         : 0;
}

int StreamSeek(void* cookie, off64_t* offset, int whence)
{
    const off_t at = ::lseek(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int StreamClose(void* cookie)
{
    return CloseFd(static_cast<int>(reinterpret_cast<intptr_t>(cookie)));
}

// A stream over the layer's descriptor `fd`, which it owns.
FILE* CountedStream(int fd, const char* mode)
{
    const cookie_io_functions_t functions{StreamRead, StreamWrite, StreamSeek, StreamClose};
    FILE* file = ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, functions);
    if (!file) {
        const int error = errno;
        CloseFd(fd);
        errno = error;
        return nullptr;
    }
    fault::NoteStream(file, fd);
    return file;
}

struct Recording
{
    int fd;
    int* error;
};

void Note(Recording& recording)
{
    if (*recording.error == 0)
        *recording.error = errno ? errno : EIO;
}

ssize_t RecordingRead(void* cookie, char* buffer, size_t size)
{
    auto& recording = *static_cast<Recording*>(cookie);
    const long n = ReadFd(recording.fd, buffer, size);
    if (n < 0)
        Note(recording);
    return n;
}

ssize_t RecordingWrite(void* cookie, const char* buffer, size_t size)
{
    auto& recording = *static_cast<Recording*>(cookie);
    if (WriteFd(recording.fd, buffer, size))
        return static_cast<ssize_t>(size);
    Note(recording);
    return 0;
}

int RecordingSeek(void* cookie, off64_t* offset, int whence)
{
    auto& recording = *static_cast<Recording*>(cookie);
    const off_t at = ::lseek(recording.fd, *offset, whence);
    if (at < 0) {
        Note(recording);
        return -1;
    }
    *offset = at;
    return 0;
}

int RecordingClose(void* cookie)
{
    auto* recording = static_cast<Recording*>(cookie);
    const int rc = CloseFd(recording->fd);
    delete recording;
    return rc;
}

} // namespace

FILE* RecordingStream(int fd, const char* mode, int* error)
{
    *error = 0;
    auto* recording = new Recording{fd, error};
    const cookie_io_functions_t functions{RecordingRead, RecordingWrite, RecordingSeek, RecordingClose};
    FILE* file = ::fopencookie(recording, mode, functions);
    if (!file)
        delete recording;
    return file;
}

FILE* OpenFile(const std::string& path, const char* mode)
{
    if (!fault::g_on.load(std::memory_order_relaxed))
        return std::fopen(path.c_str(), mode);
    const int flags = FlagsOf(mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = OpenFd(path, flags, 0666);
    if (fd < 0)
        return nullptr;
    if ((flags & O_APPEND) && ::lseek(fd, 0, SEEK_END) < 0) {
        const int error = errno;
        CloseFd(fd);
        errno = error;
        return nullptr;
    }
    return CountedStream(fd, mode);
}

FILE* StreamOf(int fd, const char* mode, const std::string& path)
{
    if (!fault::g_on.load(std::memory_order_relaxed))
        return ::fdopen(fd, mode);
    Remember(fd, path);
    return CountedStream(fd, mode);
}

int FdOf(FILE* file)
{
    const int fd = ::fileno(file);
    return fd >= 0 ? fd : fault::StreamFd(file);
}

int OpenFd(const std::string& path, int flags, unsigned mode)
{
    if (Refused(Call::Open, path.c_str()))
        return -1;
    int fd;
    while ((fd = ::open(path.c_str(), flags, static_cast<mode_t>(mode))) < 0 && errno == EINTR) {
    }
    Remember(fd, path);
    return fd;
}

int TempFd(std::string& pattern)
{
    if (Refused(Call::Open, pattern.c_str()))
        return -1;
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    Remember(fd, pattern);
    return fd;
}

int CloseFd(int fd)
{
    if (fault::g_on.load(std::memory_order_relaxed))
        fault::ForgetFile(fd);
    return ::close(fd);
}

long ReadFd(int fd, void* buffer, size_t size)
{
    if (RefusedOn(Call::Read, fd))
        return -1;
    ssize_t n;
    while ((n = ::read(fd, buffer, size)) < 0 && errno == EINTR) {
    }
    return n;
}

long PreadFd(int fd, void* buffer, size_t size, long long offset)
{
    if (RefusedOn(Call::Read, fd))
        return -1;
    ssize_t n;
    while ((n = ::pread(fd, buffer, size, static_cast<off_t>(offset))) < 0 && errno == EINTR) {
    }
    return n;
}

bool WriteFd(int fd, const void* bytes, size_t size)
{
    if (RefusedOn(Call::Write, fd))
        return false;
    const char* at = static_cast<const char*>(bytes);
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, at + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

int TruncateFd(int fd, long long size)
{
    if (RefusedOn(Call::Write, fd))
        return -1;
    return ::ftruncate(fd, static_cast<off_t>(size));
}

int Rename(const std::string& from, const std::string& to)
{
    if (Refused(Call::Rename, to.c_str()))
        return -1;
    return ::rename(from.c_str(), to.c_str());
}

int Link(const std::string& from, const std::string& to)
{
    if (Refused(Call::Link, to.c_str()))
        return -1;
    return ::link(from.c_str(), to.c_str());
}

int MakeFolder(const std::string& path, unsigned mode)
{
    if (Refused(Call::MakeFolder, path.c_str()))
        return -1;
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode));
}

std::string FolderNotMade(const std::string& folder, const std::error_code& error)
{
    // "a/b/" of a file b is ENOTDIR: the name without its trailing '/'
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    struct stat st;
    const bool file = StatOf(name, st) == 0 && !S_ISDIR(st.st_mode);
    return "The folder " + folder + " could not be made: " + (file ? "a file stands in its place" : error.message());
}

std::string NotLookedAt(const std::string& kind, const std::string& path, int error)
{
    return "The " + kind + " " + path + " cannot be looked at: " + std::strerror(error) + ".";
}

bool MakeFolders(const std::string& path, std::error_code& error)
{
    namespace fs = std::filesystem;
    error.clear();
    // the folders missing, innermost first
    std::vector<std::string> missing;
    fs::path folder = fs::path(path).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    for (; !folder.empty(); folder = folder.parent_path()) {
        struct stat st;
        if (StatOf(folder.string(), st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                error = std::make_error_code(std::errc::not_a_directory);
                return false;
            }
            break;
        }
        if (errno != ENOENT) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
        missing.push_back(folder.string());
        if (folder == folder.parent_path())
            break;
    }
    if (path.empty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    for (auto it = missing.rbegin(); !error && it != missing.rend(); ++it)
        if (MakeFolder(*it) != 0 && errno != EEXIST)
            error = std::error_code(errno, std::generic_category());
    return !error;
}

bool MakeTempFolder(std::string& pattern)
{
    if (Refused(Call::MakeFolder, pattern.c_str()))
        return false;
    return ::mkdtemp(pattern.data()) != nullptr;
}

int SyncFd(int fd)
{
    if (RefusedOn(Call::Sync, fd))
        return -1;
    return ::fsync(fd);
}

int LockFd(int fd, int operation)
{
    if (RefusedOn(Call::Lock, fd))
        return -1;
    int rc;
    while ((rc = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return rc;
}

} // namespace kvfs
