// What the walks over every failing call share (kvfs_fault.h): the calls a
// road made, counted; the cases of a walk over them (each call of the first
// ones, a spread of the rest, the causes in turn); whether what a program
// said names the file and the cause of the call that failed; and the files
// of folders, to compare the saved files with what they were before a step
// and after it, and to put them back.
#pragma once

#include "kvfs_fault.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tambrintest {

using kvfs::fault::Call;
using kvfs::fault::Domain;

// The calls of each kind counted since kvfs::fault::Count() (or read from a
// program's report).
struct CallCounts
{
    long calls[kvfs::fault::kDomains][kvfs::fault::kCalls] = {};
    long Of(Domain domain, Call call) const { return calls[static_cast<int>(domain)][static_cast<int>(call)]; }
};
CallCounts CountedCalls();
// The counts of a report in kvfs::fault::FormatCounts's lines.
CallCounts ReadCounts(const std::string& report);

// One call made to fail.
struct FaultCase
{
    Domain domain = Domain::Files;
    Call call = Call::Open;
    long nth = 0;
    int error = 0;
};
// "files.write 17 ENOSPC"; the spec TAMBRIN_FILE_FAULT takes.
std::string Describe(const FaultCase& c);
std::string Spec(const FaultCase& c);
void Arm(const FaultCase& c);

// How much of a road a walk takes: of each kind every call up to `all`,
// then `spread` more, spread evenly up to the last; of the links, removals
// and looks at a file's status (a road makes many, whose failures take few
// paths) the first `fewAll` and `fewSpread` more.  TAMBRIN_FAULT_WALK
// ("<all>:<spread>") sets the first two for a run by hand; the sanitizer's
// build, whose runs are slower, takes a quarter of each.
struct WalkSize
{
    long all = 100;
    long spread = 20;
    long fewAll = 3;
    long fewSpread = 5;
};
WalkSize SizeOfWalk(WalkSize wanted);
// The cases of a walk over the counts: the calls above, the causes (no
// space, no permission, read-only file system, I/O error) in turn; of
// `domains` only.
std::vector<FaultCase> WalkCases(const CallCounts& counts, WalkSize size,
                                 const std::vector<Domain>& domains = {Domain::Files, Domain::Database});

// The call a program's report (TAMBRIN_FILE_FAULT_REPORT) says it failed,
// if it failed one.
std::optional<kvfs::fault::Failure> ReadFailure(const std::string& report);

// What a walk met of its road's calls: each kind the road was counted
// making is to be met (the case's failed call came) at least once by the
// walk's cases, and each kind the road is known to make (Makes: a save
// through a temporary renames) to be counted at all, so that a call the
// switch no longer sees fails the walk.  Unmet() names each kind missed.
class WalkKinds
{
public:
    explicit WalkKinds(const CallCounts& counts,
                       const std::vector<Domain>& domains = {Domain::Files, Domain::Database});
    void Makes(Domain domain, Call call);
    // After each case: the call it failed, if that came.
    void Ran(const FaultCase& c, const std::optional<kvfs::fault::Failure>& failed);
    // "" when every kind was met; else a line per kind missed.
    std::string Unmet() const;

private:
    CallCounts m_counts;
    std::vector<Domain> m_domains;
    bool m_makes[kvfs::fault::kDomains][kvfs::fault::kCalls] = {};
    long m_cases[kvfs::fault::kDomains][kvfs::fault::kCalls] = {};
    long m_met[kvfs::fault::kDomains][kvfs::fault::kCalls] = {};
};

// Whether `text` names the file of the failed call (the file, the one a
// temporary of it stands for, a database of its side files, or its folder)
// and the system's words for its cause.
bool NamesFileAndCause(const std::string& text, const kvfs::fault::Failure& failure);

// The files below a folder, by their paths relative to it: each file's
// bytes (`bytes`), or its size and time of change; folders as "<folder>".
// `skip` leaves out the paths it is true for (and what is below them).
using FileTree = std::map<std::string, std::string>;
using Skip = std::function<bool(const std::string& path)>;
FileTree TreeOf(const std::filesystem::path& folder, bool bytes = true, const Skip& skip = nullptr);
// Makes the folder hold exactly `tree` (taken with its bytes and the same
// `skip`) again; what `skip` leaves out stays as it is.
void PutBack(const std::filesystem::path& folder, const FileTree& tree, const Skip& skip = nullptr);
// The temporaries (NAME.tmpXXXXXX) left below a folder, one a line.
std::string LeftTemporaries(const std::filesystem::path& folder);
// The paths whose entries differ, one a line ("+ new", "- gone", "~ changed").
std::string Differences(const FileTree& before, const FileTree& after);

// Ends the process, naming the case and the call failed, when a case runs
// past its bound: a hang fails the walk instead of stopping it.
class Watchdog
{
public:
    explicit Watchdog(double seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    void Start(const std::string& what);
    void Stop();

private:
    void Watch();

    double m_seconds;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_case;
    std::chrono::steady_clock::time_point m_since;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace tambrintest
