// A test's switch over the calls of the file layer (kvfs.h) and of the
// embedded database's files: every call of a kind is counted, and the nth
// one fails with a chosen errno, as if the system had refused it.  Off in
// the product: a call then costs one test of a flag.
//
// A test program turns it on with Count() or Fail(), best before the code
// it walks opens its files: a stream the layer opens while the switch is
// off is the system's own, whose reads and writes are not counted.  A
// program run by a test turns it on with the environment, read once at its
// start:
//   TAMBRIN_FILE_FAULT=count               counts only
//   TAMBRIN_FILE_FAULT=files.write:17:ENOSPC
//                                          the 17th write of the layer fails
//                                          with "No space left on device"
//   TAMBRIN_FILE_FAULT_REPORT=<file>       where the program writes the call
//                                          that failed, at once, and its
//                                          counts, at its end (FormatCounts)
// Domains: "files" (the file layer) and "database" (the database's files);
// kinds: open, read, write, rename, mkdir, sync, lock, link, remove, stat; causes: ENOSPC,
// EACCES, EROFS, EIO, or an errno by number.  A lock of a database's file
// refused, whatever the cause, is one another connection holds (the
// system's only refusal of such a lock).
#pragma once

#include <atomic>
#include <optional>
#include <string>

#define KVFS_FAULT_API __attribute__((visibility("default")))

namespace kvfs::fault {

enum class Domain { Files, Database };
inline constexpr int kDomains = 2;
enum class Call { Open, Read, Write, Rename, MakeFolder, Sync, Lock, Link, Remove, Stat };
inline constexpr int kCalls = 10;

// The call made to fail: which it was, its number, the errno given and the
// file (or folder) it was made on.
struct Failure
{
    Domain domain = Domain::Files;
    Call call = Call::Open;
    long nth = 0;
    int error = 0;
    std::string path;
};

// Counts every call from now on, from 0, and fails none.
KVFS_FAULT_API void Count();
// Counts from 0, and makes the nth (from 1) call of `call` in `domain` fail
// with `error`; the calls after it run again.
KVFS_FAULT_API void Fail(Domain domain, Call call, long nth, int error);
// Neither counts nor fails any more; the counts and the failure stay.
KVFS_FAULT_API void Off();
// The calls of a kind counted since Count() or Fail().
KVFS_FAULT_API long Calls(Domain domain, Call call);
// The call that was made to fail since Fail(), if it came.
KVFS_FAULT_API std::optional<Failure> Failed();

// "files", "database"; "open", "read", "write", "rename", "mkdir", "sync",
// "lock", "link", "remove", "stat"; the name of an errno ("ENOSPC") or its number.
KVFS_FAULT_API const char* DomainName(Domain domain);
KVFS_FAULT_API const char* CallName(Call call);
KVFS_FAULT_API std::string ErrorName(int error);
// A spec as TAMBRIN_FILE_FAULT gives it ("files.write:17:ENOSPC"); false
// for one that does not read.
KVFS_FAULT_API bool ParseSpec(const std::string& spec, Domain& domain, Call& call, long& nth, int& error);
// The counts, a line "<domain>.<kind> <calls>" each; the failure, a line
// "failed <domain>.<kind> <nth> <errno name> <path>".
KVFS_FAULT_API std::string FormatCounts();
KVFS_FAULT_API std::string FormatFailure(const Failure& failure);

// For the layer: whether the switch is on at all, and the errno with which
// this call is to fail (0: it runs).
KVFS_FAULT_API extern std::atomic<bool> g_on;
KVFS_FAULT_API int Check(Domain domain, Call call, const char* path);
inline int Refused(Domain domain, Call call, const char* path)
{
    return __builtin_expect(g_on.load(std::memory_order_relaxed), false) ? Check(domain, call, path) : 0;
}
// The files of the descriptors, and the descriptors of the streams, that
// the layer made while the switch was on, for the report of a failed call.
KVFS_FAULT_API void NoteFile(int fd, const std::string& path);
KVFS_FAULT_API void ForgetFile(int fd);
KVFS_FAULT_API std::string FileOf(int fd);
KVFS_FAULT_API void NoteStream(void* stream, int fd);
KVFS_FAULT_API int StreamFd(void* stream);

} // namespace kvfs::fault
