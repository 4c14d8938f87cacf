// File-system helpers shared by every deliverable: Windows-style relative
// paths resolved on a case-sensitive file system, and files written through
// a temporary that is renamed into place.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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

// For reads that jump back and forth over a whole file (where each seek of
// a file stream costs a system call): a read-only stream over a copy of the
// file in memory, in place of `file`, which is closed.  `bytes` holds the
// copy and the stream's small buffer until the stream is closed.  A file
// too large for a copy, empty, or that cannot be read whole comes back as
// it is.
FILE* ReadIntoMemory(FILE* file, std::unique_ptr<char[]>& bytes);

// Scratch files written again and again from their start: opened without
// being cut first (cutting a file frees its blocks at once, which a file
// system that discards freed blocks makes wait for the disk), created when
// missing, placed at the start; null on failure, with errno set.
FILE* OpenToRewrite(const std::string& path);
// Flushes the stream and cuts its file where the stream stands, so that
// nothing of an earlier content lies past what was written; true on success.
bool CutAtPosition(FILE* file);

// Writes a file through a temporary beside it ("name.tmpXXXXXX") that is
// renamed over the target by Commit().  Destroying the writer without a
// successful Commit() removes the temporary and leaves the target untouched.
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
    FILE* Handle() const { return m_file; }
    bool Write(std::string_view bytes);
    // Flushes, syncs, renames and syncs the folder; false (and the target
    // untouched) on any write error met on the way.  A folder that cannot be
    // synced after the rename also gives false, with the target replaced.
    bool Commit(Keeping keeping = Keeping::Durable);
    void Abort();
    const std::string& Error() const { return m_error; }

private:
    std::string m_target;
    std::string m_temp;
    FILE* m_file = nullptr;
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

// One-shot form of AtomicFile.
bool WriteFileAtomic(const std::string& target, std::string_view bytes, std::string* error = nullptr,
                     Keeping keeping = Keeping::Durable);

// Whole file into a string; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::string& out);

// Moves a file to a name that must not exist yet, never replacing one:
// renameat2(RENAME_NOREPLACE), or, on file systems without it, an exclusive
// create of the target, a copy and the source's removal.  0 on success,
// else the errno (EEXIST when the target exists; the source is kept).
int MoveNoReplace(const std::string& from, const std::string& to);

// Test seam: the rename MoveNoReplace tries first (null: renameat2).
using NoReplaceRename = int (*)(const char* from, const char* to);
void SetNoReplaceRename(NoReplaceRename rename);

} // namespace kvfs
