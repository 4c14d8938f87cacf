// File-system helpers shared by every deliverable: Windows-style relative
// paths resolved on a case-sensitive file system, and files written through
// a temporary that is renamed into place.
#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>

namespace kvfs {

// Turns a path written with "\" or "/" into a native path.  Each component
// that does not exist under its exact spelling is matched case-insensitively
// against the entries of its folder ("Template\Constants.dat" finds
// "template/constants.dat"); components that match nothing are kept as given,
// so the result also names files still to be created.
std::string NativePath(std::string_view path);

// Joins a folder and a relative path written with either separator.
std::string JoinPath(std::string_view folder, std::string_view relative);

// The file of the library lib<name>.so that a program or library loads by
// name at run time: beside the module (program or shared library) that
// makes the call, else in that module's ../lib (a program in bin/ loading a
// library of lib/), else the bare file name, left to the loader's search.
// This library is linked into each module with its symbols hidden, so the
// module that holds this function is the caller's.
std::string ModuleFile(std::string_view name);

// Places a stream at `offset`, true on success.  A stream already there
// (records read in file order) is not sought: a seek costs system calls
// even inside stdio's buffer.
bool SeekTo(FILE* file, long offset);

// The whole file in memory: true when every byte of it is in `bytes` (its
// `size` bytes); `file` stays open.  False for a file too large for a copy,
// empty, or that cannot be read whole.
bool ReadWhole(FILE* file, std::unique_ptr<char[]>& bytes, size_t& size);

// Scratch files written again and again from their start: opened without
// being cut first (cutting a file frees its blocks at once, which a file
// system that discards freed blocks makes wait for the disk), created when
// missing, placed at the start; null on failure, with errno set.
FILE* OpenToRewrite(const std::string& path);
// Flushes the stream and cuts its file where the stream stands, so that
// nothing of an earlier content lies past what was written; true on success.
bool CutAtPosition(FILE* file);

// The file a path names: a symbolic link (and a link it points at, in turn)
// followed to the file it points at, whether that exists or not; the path
// itself when it is no link.  Empty, with `error`, for links in a loop.
std::string LinkTarget(const std::string& path, std::string* error = nullptr);

// The user's cache folder: $XDG_CACHE_HOME when it is a full path, else
// ~/.cache ($HOME); "" when there is neither.
std::string UserCacheFolder();

// For a program before its QApplication exists: without XDG_RUNTIME_DIR
// (su, sudo, a session without a login manager) Qt falls back to a folder
// in /tmp that any user of the machine may have made first, and warns.
// This sets it to a folder of the user's own: <systemRoot>/<uid> when that
// is the user's and 0700, else the user's cache folder's Tambrin/runtime
// ($XDG_CACHE_HOME, else ~/.cache), made 0700.  A variable set already is
// left alone.  The folder used, "" when none could be had (then unset).
std::string UseOwnRuntimeFolder(const std::string& systemRoot = "/run/user");

// ---- The layer's system calls
// The file calls of the system, made through the layer so that a test can
// make any of them fail (kvfs_fault.h).  Each acts, and fails, as the call
// of its name: -1 (a null stream) with errno set.
// fopen, and fdopen of a descriptor the stream then owns (`path` names it).
FILE* OpenFile(const std::string& path, const char* mode);
FILE* StreamOf(int fd, const char* mode, const std::string& path);
// The descriptor of a stream (fileno), also of one the layer made for a test.
int FdOf(FILE* file);
// open, and mkstemp (the pattern's XXXXXX made the name).
int OpenFd(const std::string& path, int flags, unsigned mode = 0666);
int TempFd(std::string& pattern);
int CloseFd(int fd);
// read and pread, again after a signal; write and pwrite of every byte
// (false with errno when some could not be written).
long ReadFd(int fd, void* buffer, size_t size);
long PreadFd(int fd, void* buffer, size_t size, long long offset);
bool WriteFd(int fd, const void* bytes, size_t size);
// ftruncate, counted as a write.
int TruncateFd(int fd, long long size);
// rename, and link (a second name).
int Rename(const std::string& from, const std::string& to);
int Link(const std::string& from, const std::string& to);
// mkdir; and every missing folder of a path made (create_directories):
// true when the folder is there, else false with `error`; mkdtemp.
int MakeFolder(const std::string& path, unsigned mode = 0777);
bool MakeFolders(const std::string& path, std::error_code& error);
// What the user is told of a folder that could not be made: "The folder F
// could not be made: a file stands in its place" where a file stands at F,
// else with the cause.
std::string FolderNotMade(const std::string& folder, const std::error_code& error);
// "The <kind> <path> cannot be looked at: <cause>." of a stat refused for a
// cause other than the path not being there.
std::string NotLookedAt(const std::string& kind, const std::string& path, int error);
bool MakeTempFolder(std::string& pattern);
// fsync, and flock.
int SyncFd(int fd);
int LockFd(int fd, int operation);
// remove: a file, or an empty folder.
int Remove(const std::string& path);
// A path and everything below it, links not followed (remove_all): true
// when nothing of it is left (also when it was not there), else false with
// `error`.
bool RemoveTree(const std::string& path, std::error_code& error);
// stat, and lstat (a link itself).
int StatOf(const std::string& path, struct ::stat& st);
int LinkStatOf(const std::string& path, struct ::stat& st);
// statfs and statvfs (the file system a path is on), counted as stats.
int FileSystemOf(const std::string& path, struct ::statfs& info);
int FileSystemOf(const std::string& path, struct ::statvfs& info);
// access (whether the user may read, write or run a file: R_OK, W_OK,
// X_OK), counted as a stat.
int AccessOf(const std::string& path, int mode);
// chmod, and fchmod, counted as writes.
int SetMode(const std::string& path, unsigned mode);
int SetModeFd(int fd, unsigned mode);
// What a path names, links followed: a folder; a regular file; a file's
// size (-1 when it is no regular file or cannot be looked at).
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);
long long SizeOf(const std::string& path);
// Whether two paths name one file (the same device and inode).
bool SameFile(const std::string& a, const std::string& b);
// The path with every link and "." or ".." resolved (realpath); the part
// of it that is not there yet is kept as given after the part that is
// (weakly_canonical).  Empty, with `error`, when it cannot be resolved.
std::string RealPath(const std::string& path, std::error_code* error = nullptr);
// The names of a folder's entries ("." and ".." left out), sorted: false
// with `error` when the folder cannot be read.
bool ListFolder(const std::string& folder, std::vector<std::string>& names, std::error_code& error);
// The folder for temporary files: $TMPDIR when it is a full path, else /tmp.
std::string TempFolder();
// A copy of a file, written through a temporary beside the target (the
// target's mode is the source's): true, else false with `error` and the
// target as it was.
bool CopyFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// A file read as a standard stream, in place of std::ifstream: its opening
// and reads are the layer's.  Fails like a stream whose file would not
// open; Error() keeps the errno of a failed open or read.
class InFile : public std::istream
{
public:
    explicit InFile(const std::string& path);
    ~InFile() override;
    InFile(const InFile&) = delete;
    InFile& operator=(const InFile&) = delete;
    bool is_open() const { return m_file != nullptr; }
    void close();
    int Error() const { return m_error; }

private:
    class Buffer;
    FILE* m_file = nullptr;
    int m_error = 0;
    std::unique_ptr<Buffer> m_buffer;
};

class FileSet;

// The 64-bit FNV-1a hash of bytes given in pieces, as a save's journal
// records a file's content.
class Fnv1a
{
public:
    Fnv1a() = default;
    // Goes on from the hash of the bytes before.
    explicit Fnv1a(unsigned long long before) : m_value(before) {}
    void Add(const void* bytes, size_t size)
    {
        const auto* at = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < size; ++i)
            m_value = (m_value ^ at[i]) * 1099511628211ull;
    }
    unsigned long long Value() const { return m_value; }

private:
    unsigned long long m_value = 14695981039346656037ull;
};

// Writes a file through a temporary beside it ("name.tmpXXXXXX") that is
// renamed over the target by Commit().  Destroying the writer without a
// successful Commit() removes the temporary and leaves the target untouched.
// A target that is a symbolic link is written where the link points, and
// the link stays.  The temporary is locked (flock) while it is written, so
// that FileSet's clean-up of a killed save never takes it.
// How a committed file is kept: Durable syncs the file and its folder, so
// that it outlives a crash of the machine; Transient only renames it into
// place, for files rewritten at every use that mean nothing after the
// session (a reader still never sees a part-written file).
enum class Keeping { Durable, Transient };

class AtomicFile
{
public:
    explicit AtomicFile(std::string target, bool binary = true);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // The stream, which keeps the cause of a write refused on the way, and
    // the temporary's descriptor under it.
    FILE* Handle() const { return m_file; }
    int Descriptor() const { return m_file ? m_fd : -1; }
    bool Write(std::string_view bytes);
    // Flushes, syncs, renames and syncs the folder; false (and the target
    // untouched) on any write error met on the way.  A folder that cannot be
    // synced after the rename also gives false, with the target replaced.
    bool Commit(Keeping keeping = Keeping::Durable);
    void Abort();
    const std::string& Error() const { return m_error; }
    // The file written: the target, or where its link points.
    const std::string& Target() const { return m_target; }

private:
    friend class FileSet;
    // Flushes, syncs and closes the temporary, which stays; its name, or
    // empty (with the error) on a write error met on the way.  `fd` keeps
    // the temporary open, and locked, until the caller closes it.
    std::string Finish(int& fd);

    std::string m_target;
    std::string m_temp;
    FILE* m_file = nullptr;
    int m_fd = -1;
    int m_streamError = 0;
    bool m_failed = false;
    std::string m_error;
};

// An exclusive advisory lock (flock) on a file, held until Unlock() or the
// object's end.  Other processes, and other FileLock objects of this one,
// that lock the same file wait for it or are refused.  The file is created
// when missing; its content is never touched.
class FileLock
{
public:
    enum class Result { Held, Busy, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // With `wait` the call waits while another holder has the lock;
    // without it Busy comes back at once.  Failed: the file cannot be
    // opened or locked (`error` says why).
    Result Lock(const std::string& path, bool wait, std::string* error = nullptr);
    void Unlock();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Files replaced together, such as a map's drawing, settings and label
// offsets.  Each member is written through an AtomicFile that the set takes
// (Take) in place of its Commit; Commit() of the set then replaces them all:
//   1. the members' temporaries are whole and synced (Take);
//   2. files noted as damaged (KeepDamaged) get a second name beside them;
//   3. the journal is written: from here on the save counts as made;
//   4. each temporary is renamed over its member, a member that was not
//      written is removed, the folders to remove go, the folders are synced;
//   5. the journal is removed.  One the system refuses to remove is
//      emptied where it can be (an empty journal is one whose writer stopped
//      before anything was replaced: a recovery removes it and does nothing
//      else), so that a member changed later is never taken for the work of
//      a stopped save; the save is made all the same, and JournalLeft()
//      says which journal stayed and why.  The next recovery removes it.
// The journal names its files relative to its own folder, so that a folder
// moved or restored elsewhere after a stop is finished where it is now.
// Recover() finishes a save that stopped after step 3 (it renames the
// temporaries the journal names that are still there; a member whose
// temporary is gone must hold what the journal says it was given) and
// removes what a save that stopped before it left; a journal whose files
// all are as it says already is one of a save that had finished, and goes,
// said as such.  After a crash at any moment the members are all as the
// last save before made them, or all as the stopped one did.  Where a stopped save cannot be finished (its folder
// read-only since, say, or a new file gone), Recover() says which member is
// of which save.  A file of the journal's name that is no journal is never
// written over or removed: a save then fails and says so.
// The set locks the journal's folder (flock) only around the file work: the
// recovery of Open(), Recover() and Commit(); two processes never commit or
// recover one set at once, and nothing the user is asked waits inside the
// lock.  A set that finds the folder locked waits, calling its wait handler
// (who holds the lock, for how long it has waited), which can cancel.
// Members are named by path; one that is a symbolic link is written where
// the link points.
class FileSet
{
public:
    struct Names
    {
        std::string journal;
        // written, or removed when not written, by a commit
        std::vector<std::string> members;
        // of the same set but left as they are by this set's commits; a
        // stopped save's journal may name them
        std::vector<std::string> others;
        // folders a commit may remove (RemoveFolder): the older form of a member
        std::vector<std::string> folders;
        // where an earlier version kept the journal: finished and removed when
        // it is a journal of these files, else left alone
        std::string earlierJournal;
    };
    // What a waiting set is told: who holds the folder's lock (a program and
    // its process, when the system says), and how long it has waited.
    struct Wait
    {
        std::string folder;
        std::string holder;
        double seconds = 0.0;
    };
    // Called about every 50 ms while the folder is locked by another; false
    // cancels the wait (the call then fails, "cancelled" in Error()).
    using WaitHandler = std::function<bool(const Wait&)>;

    explicit FileSet(Names names);
    FileSet(std::string journal, const std::vector<std::string>& members);
    // Without a Commit() the temporaries taken go and the members stay.
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    void SetWaitHandler(WaitHandler handler) { m_wait = std::move(handler); }
    // Recovers the set under its lock (a stopped save it cannot finish is
    // replaced by this one's); false (Error()) when the folder cannot be
    // locked or the wait was cancelled.
    bool Open();
    // Finishes `file` as the new content of its member; false, with
    // Error(), when it is no member or its writing failed.  `hash`, when
    // given, is the Fnv1a hash of every byte written to it, which its writer
    // kept as it wrote; else the file is read back for it.
    bool Take(AtomicFile& file, const unsigned long long* hash = nullptr);
    bool Holds(const std::string& path) const;
    // A member the program could not read (the stamp it had then,
    // StampOf): when a commit replaces or removes it unchanged since, it is
    // kept beside itself as "<name>.damaged" (or "<name>.damaged-2" ...).
    void KeepDamaged(const std::string& member, const std::string& stamp);
    // A folder removed by the commit once the members are replaced.
    void RemoveFolder(const std::string& folder);
    // Replaces the members (above); false with Error() when nothing was
    // replaced, or, after step 3, when the save could not be finished even
    // by a recovery at once (the next Recover() finishes it), or was
    // finished but its folder cannot be synced (Partly() false then).  A
    // journal that stayed is no failure (JournalLeft()); the journal of a
    // stopped save that cannot be removed fails it before anything is
    // replaced.
    bool Commit();
    // True when Commit() failed after step 3: some members are new.
    bool Partly() const { return m_bPartly; }
    // After a commit that replaced the members: empty, or the journal that
    // could not be removed, with the cause and what became of it (step 5).
    const std::string& JournalLeft() const { return m_journalLeft; }
    const std::string& Error() const { return m_error; }
    // The damaged members a commit kept: each with the name it keeps now.
    const std::vector<std::pair<std::string, std::string>>& KeptDamaged() const { return m_kept; }

    // The temporaries taken go now, as at the set's end without a Commit
    // (a process that ends from where it stands); the members stay.
    void Abandon() { Discard(); }

    // Makes the set whole (above) under the set's lock.  False when a
    // stopped save cannot be finished, `error` then naming each member as
    // the one saved before or the one of the stopped save; `finished` says
    // when a stopped save was finished (or a finished one's journal went),
    // and a journal it finished that could not be removed, a file of the
    // journal's name is no journal and was left alone, or what a save that
    // stopped before its journal left was removed.
    bool Recover(std::string* error, std::string* finished = nullptr);
    static bool Recover(const std::string& journal, const std::vector<std::string>& members, std::string* error,
                        std::string* finished = nullptr);

    // Test seam: called at each step of Commit() from the journal on (0:
    // the temporaries are whole, 1: the journal is written, 2 and on: each
    // member replaced or removed, then the folders synced, last: the journal
    // removed); null: none.
    using Step = void (*)(int step);
    static void SetStepHook(Step hook);

private:
    struct Member
    {
        std::string path;   // the file written: the member's path, or where its link points
        std::string named;  // the member's path as given (absolute)
        std::string temp;   // its new content, once taken
        int fd = -1;        // the temporary, open and locked
        long long size = 0, seconds = 0, nanoseconds = 0; // the temporary's size and time
        unsigned long long hash = 0; // and its bytes' hash
        std::string damaged; // the stamp of a damaged file to keep, or empty
    };
    void Discard();
    // The folder's lock (waiting as above): a descriptor, or -1 with Error().
    int Lock();
    // `left`: the journal of a save it finished that stayed (step 5).
    bool RecoverLocked(std::string* error, std::string* finished, std::string* left = nullptr);

    Names m_names;
    std::string m_journal;
    std::vector<Member> m_members;
    std::vector<std::string> m_folders;
    WaitHandler m_wait;
    bool m_bPartly = false;
    std::string m_error;
    std::string m_journalLeft;
    std::vector<std::pair<std::string, std::string>> m_kept;
};

// Whether a name is in its folder (a link counts, wherever it leads).
bool Exists(const std::string& path);
// The local time ("YYYY-MM-DD HH:MM:SS") the latest written of the files
// was last changed; empty when none is there.
std::string TimeOf(const std::vector<std::string>& paths);
// How a file stands: device, inode, size and time of its last change, the
// file a link leads to; empty when it is not there or cannot be looked at
// (errno says which).  Equal stamps: the file is unchanged.
std::string StampOf(const std::string& path);
// Keeps a file the program could not read (its stamp then, StampOf) beside
// itself as "<name>.damaged" (or "<name>.damaged-2" ...) before it is
// replaced: true, with the name in `kept`, or with `kept` empty when the
// file is not there or changed since; false (`error`) when it cannot be kept.
bool KeepDamaged(const std::string& file, const std::string& stamp, std::string& kept, std::string& error);
// What a save says of a damaged file it kept.
std::string DamagedKeptText(const std::string& file, const std::string& kept);
// A second name `to` for the file `from` (a hard link; a copy on file
// systems without them), never replacing a file: 0, or the errno (EEXIST
// when `to` is taken).
int KeepUnderName(const std::string& from, const std::string& to);

// One-shot form of AtomicFile.
bool WriteFileAtomic(const std::string& target, std::string_view bytes, std::string* error = nullptr,
                     Keeping keeping = Keeping::Durable);

// Whole file into a string; false when it cannot be opened or read, with
// the errno in `error`.
bool ReadFile(const std::string& path, std::string& out, int* error = nullptr);
// The same, a file that is not there read as an empty one: false only for a
// file the system refuses to open or read, never taken for an empty one.
bool ReadFileIfThere(const std::string& path, std::string& out, int* error = nullptr);

// Moves a file to a name that must not exist yet, never replacing one:
// renameat2(RENAME_NOREPLACE), or, on file systems without it, an exclusive
// create of the target, a copy and the source's removal.  0 on success,
// else the errno (EEXIST when the target exists; the source is kept).
int MoveNoReplace(const std::string& from, const std::string& to);
// Moves a file to stem + extension, or, when that name is taken, to the
// first free one of stem + "_2" + extension, "_3" ... "_999", replacing
// none: the path it took, or "" with the errno in `error`.
std::string MoveToFreeName(const std::string& from, const std::string& stem, const std::string& extension,
                           int& error);

// Test seam: the rename MoveNoReplace tries first (null: renameat2).
using NoReplaceRename = int (*)(const char* from, const char* to);
void SetNoReplaceRename(NoReplaceRename rename);

// ---- A line of a settings file that does not read
// The one rule of the settings files' readers (the map's settings, the
// settings stores, the registry file, the login file) for a line they
// cannot take, whatever is wrong with it: it is named with its file and
// line, "<file>, line <n>: <what>", and the reader keeps its defaults or
// asks as for a file cut short.

// The first byte of a line that no text holds: a control byte other than a
// tab (a carriage return before the line end belongs to the line end, not
// to the line); npos when there is none.
std::size_t FirstNoTextByte(std::string_view line);
// What is wrong with such a line: "byte <n> in column <c> is no text".
std::string NoTextWhat(std::string_view line, std::size_t at);
// A value as a message quotes it: in double quotes, a byte that is no text
// shown as "?", a long value cut after 40 characters with "...".
std::string QuotedValue(std::string_view value);
// The line (from 1) where an offset of a text lies.
long LineOfOffset(std::string_view text, std::size_t offset);
// "<file>, line <n>: <what>".
std::string LineNotReadText(const std::string& file, long line, const std::string& what);
// Such lines as a message lists them, one a line: the first five, then
// "(and <n> more)".
std::string LinesNotReadText(const std::vector<std::string>& lines);

} // namespace kvfs
