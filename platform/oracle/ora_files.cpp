// The recording VFS of the file back end and the words of its refusals (see
// ora_files_p.h).
#include "ora_files_p.h"

#include "kvfs.h"
#include "kvfs_fault.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace kvora {

namespace {

// A path kept by a thread.  Of plain bytes: connections are closed (and
// their files unlocked) also after the thread's own objects are destroyed,
// by static objects at the process's end.
struct KeptPath
{
    char text[PATH_MAX] = {};

    void Keep(const std::string& path) { std::snprintf(text, sizeof text, "%s", path.c_str()); }
};

struct KeptRefusal
{
    bool kept = false;
    FileRefusal::Step step = FileRefusal::Step::Open;
    KeptPath path;
    int error = 0;
    long long offset = -1;
    int result = 0;
};

thread_local KeptRefusal t_refusal;
thread_local KeptPath t_lockedFile;

void Record(FileRefusal::Step step, const std::string& path, int error, long long offset, int result)
{
    t_refusal.kept = true;
    t_refusal.step = step;
    t_refusal.path.Keep(path);
    t_refusal.error = error;
    t_refusal.offset = offset;
    t_refusal.result = result;
}

// A file of the VFS: the system VFS's own file follows it in memory.
struct RecordingFile
{
    sqlite3_file base;
    sqlite3_file* real;
    const char* path; // SQLite keeps the name until xClose; null for a temporary file
    const volatile void* index; // the first region of its log's shared index, while mapped
};

RecordingFile* Of(sqlite3_file* file)
{
    return reinterpret_cast<RecordingFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file)
{
    return Of(file)->real;
}

std::string PathOf(sqlite3_file* file)
{
    const char* path = Of(file)->path;
    return path ? path : "(a temporary file)";
}

// The errno of a failed call, or `otherwise` when the call left none.
int ErrnoOr(int seen, int otherwise)
{
    return seen != 0 ? seen : otherwise;
}

// The errno with which a test's switch (kvfs_fault.h) fails this call on
// `path`, or 0.
int Injected(kvfs::fault::Call call, const std::string& path)
{
    if (!kvfs::fault::g_on.load(std::memory_order_relaxed))
        return 0;
    return kvfs::fault::Check(kvfs::fault::Domain::Database, call, path.c_str());
}

int Injected(kvfs::fault::Call call, sqlite3_file* file)
{
    if (!kvfs::fault::g_on.load(std::memory_order_relaxed))
        return 0;
    return Injected(call, PathOf(file));
}

// The system VFS's answer to a refusal with `error` of a write: a full disk
// is SQLite's own code.
int WriteRefused(int error, int otherwise)
{
    return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : otherwise;
}

int Close(sqlite3_file* file)
{
    return Real(file)->pMethods->xClose(Real(file));
}

// A call of the system VFS's file, with the refusal it answers recorded
// (a short read is no refusal; SQLITE_FULL is also a short write, which
// leaves no errno).
template <class Call>
int Recorded(sqlite3_file* file, FileRefusal::Step step, long long offset, Call call)
{
    errno = 0;
    const int rc = call(Real(file));
    const int seen = errno;
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        Record(step, PathOf(file), rc == SQLITE_FULL ? ENOSPC : ErrnoOr(seen, EIO), offset, rc);
    return rc;
}

// A call the test's switch refuses, recorded as the system's refusals are.
int Refuse(sqlite3_file* file, FileRefusal::Step step, int error, long long offset, int rc)
{
    errno = error;
    Record(step, PathOf(file), error, offset, rc);
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int error = Injected(kvfs::fault::Call::Read, file))
        return Refuse(file, FileRefusal::Step::Read, error, offset, SQLITE_IOERR_READ);
    return Recorded(file, FileRefusal::Step::Read, offset,
                    [&](sqlite3_file* f) { return f->pMethods->xRead(f, buffer, amount, offset); });
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int error = Injected(kvfs::fault::Call::Write, file))
        return Refuse(file, FileRefusal::Step::Write, error, offset, WriteRefused(error, SQLITE_IOERR_WRITE));
    return Recorded(file, FileRefusal::Step::Write, offset,
                    [&](sqlite3_file* f) { return f->pMethods->xWrite(f, buffer, amount, offset); });
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int error = Injected(kvfs::fault::Call::Write, file))
        return Refuse(file, FileRefusal::Step::Write, error, size, WriteRefused(error, SQLITE_IOERR_TRUNCATE));
    return Recorded(file, FileRefusal::Step::Write, size,
                    [&](sqlite3_file* f) { return f->pMethods->xTruncate(f, size); });
}

int Sync(sqlite3_file* file, int flags)
{
    if (const int error = Injected(kvfs::fault::Call::Sync, file))
        return Refuse(file, FileRefusal::Step::Write, error, -1, SQLITE_IOERR_FSYNC);
    return Recorded(file, FileRefusal::Step::Write, -1, [&](sqlite3_file* f) { return f->pMethods->xSync(f, flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Recorded(file, FileRefusal::Step::Read, -1,
                    [&](sqlite3_file* f) { return f->pMethods->xFileSize(f, size); });
}

int Lock(sqlite3_file* file, int level)
{
    // The system refuses a database's lock only as held by another: a
    // refused lock is one another connection holds, whatever its cause (a
    // lock SQLite was told it has not, but the system's VFS took, would
    // leave the two at odds for every connection of the process).
    if (Injected(kvfs::fault::Call::Lock, file)) {
        t_lockedFile.Keep(PathOf(file));
        return SQLITE_BUSY;
    }
    errno = 0;
    const int rc = Real(file)->pMethods->xLock(Real(file), level);
    const int seen = errno;
    if (rc == SQLITE_BUSY)
        t_lockedFile.Keep(PathOf(file));
    else if (rc != SQLITE_OK)
        Record(FileRefusal::Step::Read, PathOf(file), ErrnoOr(seen, EIO), -1, rc);
    return rc;
}

int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    // Not a call of the test's switch: the index is memory that the
    // process's connections share, whose refusal only the system's VFS can
    // make and keep in step (the real refusals' tests make it).
    errno = 0;
    const int rc = Real(file)->pMethods->xShmMap(Real(file), region, size, extend, mapped);
    const int seen = errno;
    if (rc == SQLITE_OK && region == 0)
        Of(file)->index = *mapped;
    // SQLITE_READONLY: an index it may only read, which SQLite reads another way
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) {
        const std::string index = PathOf(file) + "-shm";
        // the index is opened read-only when it cannot be opened to write,
        // which leaves the errno of that try: what refused is asked anew
        const bool opening = (rc & 0xff) == SQLITE_CANTOPEN || rc == SQLITE_IOERR_SHMOPEN;
        if (opening)
            Record(FileRefusal::Step::Open, index, ProbeRefusal(index, true, true, ErrnoOr(seen, EIO)), -1, rc);
        else
            Record(FileRefusal::Step::Write, index, ErrnoOr(seen, EIO), static_cast<long long>(region) * size, rc);
    }
    return rc;
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    // not a call of the test's switch: the system answers a lock of the
    // index in memory only with a wait, which SQLite meets on its own
    const int rc = Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
    if (rc == SQLITE_BUSY)
        t_lockedFile.Keep(PathOf(file));
    return rc;
}

void ShmBarrier(sqlite3_file* file)
{
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    Of(file)->index = nullptr;
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page)
{
    if (const int error = Injected(kvfs::fault::Call::Read, file))
        return Refuse(file, FileRefusal::Step::Read, error, offset, SQLITE_IOERR_READ);
    return Recorded(file, FileRefusal::Step::Read, offset,
                    [&](sqlite3_file* f) { return f->pMethods->xFetch(f, offset, amount, page); });
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// The methods of a file whose own methods are of `version` (1 to 3).
const sqlite3_io_methods* MethodsFor(int version)
{
    static const sqlite3_io_methods methods[3] = {
        {1, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
         DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {2, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
         DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr},
        {3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
         DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch},
    };
    return &methods[version <= 1 ? 0 : version == 2 ? 1 : 2];
}

sqlite3_vfs* Base(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    RecordingFile* f = Of(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->path = name;
    f->index = nullptr;
    if (const int error = Injected(kvfs::fault::Call::Open, name ? name : "(a temporary file)")) {
        f->real->pMethods = nullptr;
        errno = error;
        Record(FileRefusal::Step::Open, name ? name : "(a temporary file)", error, -1, SQLITE_CANTOPEN);
        return SQLITE_CANTOPEN;
    }
    errno = 0;
    const int rc = Base(vfs)->xOpen(Base(vfs), name, f->real, flags, outFlags);
    const int seen = errno;
    // a file with methods is closed through them, also after a failed open
    if (f->real->pMethods)
        f->base.pMethods = MethodsFor(f->real->pMethods->iVersion);
    if (rc != SQLITE_OK) {
        // the system VFS tries again read-only, and for a new journal asks
        // whether it exists, so its errno may be another's: asked anew
        const std::string path = name ? name : "(a temporary file)";
        const int error = name ? ProbeRefusal(path, (flags & SQLITE_OPEN_READWRITE) != 0,
                                              (flags & SQLITE_OPEN_CREATE) != 0, ErrnoOr(seen, EIO))
                               : ErrnoOr(seen, EIO);
        Record(FileRefusal::Step::Open, path, error, -1, rc);
    }
    return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    return Base(vfs)->xDelete(Base(vfs), name, syncDir);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    return Base(vfs)->xAccess(Base(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return Base(vfs)->xFullPathname(Base(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name)
{
    return Base(vfs)->xDlOpen(Base(vfs), name);
}

void DlError(sqlite3_vfs* vfs, int size, char* out)
{
    Base(vfs)->xDlError(Base(vfs), size, out);
}

void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
{
    return Base(vfs)->xDlSym(Base(vfs), handle, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* handle)
{
    Base(vfs)->xDlClose(Base(vfs), handle);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out)
{
    return Base(vfs)->xRandomness(Base(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds)
{
    return Base(vfs)->xSleep(Base(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now)
{
    return Base(vfs)->xCurrentTime(Base(vfs), now);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    return Base(vfs)->xGetLastError(Base(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now)
{
    return Base(vfs)->xCurrentTimeInt64(Base(vfs), now);
}

int SetSystemCall(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call)
{
    return Base(vfs)->xSetSystemCall(Base(vfs), name, call);
}

sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs* vfs, const char* name)
{
    return Base(vfs)->xGetSystemCall(Base(vfs), name);
}

const char* NextSystemCall(sqlite3_vfs* vfs, const char* name)
{
    return Base(vfs)->xNextSystemCall(Base(vfs), name);
}

constexpr const char* kVfsName = "kvora-recording";

// The folder of a path ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string SystemWords(int error)
{
    char buffer[256];
    // the GNU strerror_r: the text may be its own, not the buffer
    return strerror_r(error, buffer, sizeof buffer);
}

} // namespace

bool ReadLogIndexHeader(sqlite3* db, const char* schema, LogIndexHeader& header)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        (file->pMethods != MethodsFor(2) && file->pMethods != MethodsFor(3)))
        return false;
    const auto* index = static_cast<const volatile unsigned char*>(Of(file)->index);
    if (!index)
        return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    for (std::size_t i = 0; i < header.size(); ++i)
        header[i] = index[i];
    return true;
}

const char* RecordingVfsName()
{
    static std::once_flag once;
    static sqlite3_vfs vfs{};
    std::call_once(once, [] {
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        vfs.iVersion = base->iVersion < 3 ? base->iVersion : 3;
        vfs.szOsFile = static_cast<int>(sizeof(RecordingFile)) + base->szOsFile;
        vfs.mxPathname = base->mxPathname;
        vfs.zName = kVfsName;
        vfs.pAppData = base;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        vfs.xAccess = Access;
        vfs.xFullPathname = FullPathname;
        vfs.xDlOpen = base->xDlOpen ? DlOpen : nullptr;
        vfs.xDlError = base->xDlError ? DlError : nullptr;
        vfs.xDlSym = base->xDlSym ? DlSym : nullptr;
        vfs.xDlClose = base->xDlClose ? DlClose : nullptr;
        vfs.xRandomness = Randomness;
        vfs.xSleep = Sleep;
        vfs.xCurrentTime = CurrentTime;
        vfs.xGetLastError = GetLastError;
        if (vfs.iVersion >= 2)
            vfs.xCurrentTimeInt64 = base->xCurrentTimeInt64 ? CurrentTimeInt64 : nullptr;
        if (vfs.iVersion >= 3) {
            vfs.xSetSystemCall = base->xSetSystemCall ? SetSystemCall : nullptr;
            vfs.xGetSystemCall = base->xGetSystemCall ? GetSystemCall : nullptr;
            vfs.xNextSystemCall = base->xNextSystemCall ? NextSystemCall : nullptr;
        }
        sqlite3_vfs_register(&vfs, 0);
    });
    return kVfsName;
}

bool TakeFileRefusal(FileRefusal& refusal)
{
    if (!t_refusal.kept)
        return false;
    refusal = FileRefusal{t_refusal.step, t_refusal.path.text, t_refusal.error, t_refusal.offset, t_refusal.result};
    t_refusal.kept = false;
    return true;
}

void ForgetFileRefusal()
{
    t_refusal.kept = false;
    t_lockedFile.text[0] = 0;
}

std::string TakeLockedFile()
{
    std::string file = LockedFile();
    t_lockedFile.text[0] = 0;
    return file;
}

Error LockedError(const std::string& what)
{
    FileRefusal locked;
    locked.step = FileRefusal::Step::Lock;
    locked.path = TakeLockedFile();
    if (locked.path.empty())
        locked.path = what;
    return RefusalError(locked);
}

std::string LockedFile()
{
    std::string file = t_lockedFile.text;
    // a lock of the database's companion files is the database's
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::size_t length = std::strlen(companion);
        if (file.size() > length && file.compare(file.size() - length, length, companion) == 0) {
            file.resize(file.size() - length);
            break;
        }
    }
    return file;
}

int ProbeRefusal(const std::string& path, bool write, bool create, int seen)
{
    struct stat st{};
    if (kvfs::StatOf(path, st) == 0) {
        if (kvfs::AccessOf(path, write ? R_OK | W_OK : R_OK) != 0)
            return errno;
        return seen;
    }
    const int missing = errno;
    if (missing != ENOENT || !create)
        return missing;
    const std::string folder = FolderOf(path);
    if (kvfs::AccessOf(folder, W_OK | X_OK) != 0)
        return errno;
    struct statvfs fs{};
    if (kvfs::FileSystemOf(folder, fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0))
        return ENOSPC;
    return seen;
}

FileCause CauseOf(const FileRefusal& refusal)
{
    if (refusal.step == FileRefusal::Step::Lock)
        return FileCause::Locked;
    switch (refusal.error) {
    case ENOENT:
    case ENOTDIR:
        return FileCause::Missing;
    case EACCES:
    case EPERM:
        return FileCause::Permission;
    case EROFS:
        return FileCause::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return FileCause::NoSpace;
    case EAGAIN:
    case EBUSY:
        return FileCause::Locked;
    default:
        return FileCause::Other;
    }
}

Error RefusalError(const FileRefusal& refusal, std::string_view table, bool opening)
{
    const FileCause cause = CauseOf(refusal);
    const std::string& file = refusal.path;
    if (cause == FileCause::Locked) {
        Error error = MakeError(54);
        error.text += ": the database " + file + " is locked by another program";
        return error;
    }
    const std::string words = ": " + SystemWords(refusal.error);
    // Oracle's block number; here the file's 512-byte block where the refused read or write began
    const std::string block = std::to_string(refusal.offset > 0 ? refusal.offset / 512 : 0);
    if (cause == FileCause::Missing && !opening) {
        Error error = MakeError(3113);
        error.text += ": the database file " + file + " is gone" + words;
        return error;
    }
    Error error;
    switch (refusal.step) {
    case FileRefusal::Step::Open:
        error = MakeError(1116, {file});
        break;
    case FileRefusal::Step::Read:
    case FileRefusal::Step::Lock:
        error = MakeError(1115, {file, block});
        break;
    case FileRefusal::Step::Write:
        if (cause == FileCause::ReadOnly || cause == FileCause::Permission)
            error = MakeError(372, {file});
        else if (cause == FileCause::NoSpace && !table.empty()) {
            error = MakeError(1653, {table});
            error.text += ": " + file;
        } else
            error = MakeError(1114, {file, block});
        break;
    }
    error.text += words;
    return error;
}

} // namespace kvora
