// The switch over the file layer's calls (see kvfs_fault.h).  One copy in
// the process: a shared library of its own, as the layer itself is linked
// into many.
#include "kvfs_fault.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace kvfs::fault {

std::atomic<bool> g_on{false};

namespace {

const char* const kDomainNames[kDomains] = {"files", "database"};
const char* const kCallNames[kCalls] = {"open", "read", "write", "rename", "mkdir", "sync", "lock", "link", "remove", "stat"};

struct Named
{
    const char* name;
    int error;
};
// the causes a test chooses, and those a report may show
const Named kErrors[] = {{"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EROFS", EROFS}, {"EIO", EIO},
                         {"EPERM", EPERM},   {"EDQUOT", EDQUOT}, {"ENOENT", ENOENT}, {"EAGAIN", EAGAIN}};

std::atomic<long> g_counts[kDomains][kCalls];
// the call to fail: its number 0 when none is
std::atomic<long> g_nth{0};
std::atomic<Domain> g_domain{Domain::Files};
std::atomic<Call> g_call{Call::Open};
std::atomic<int> g_error{0};

std::mutex g_mutex;
std::optional<Failure> g_failed;
// where a program run by a test reports (TAMBRIN_FILE_FAULT_REPORT)
std::string g_report;

// the layer's descriptors and streams (NoteFile, NoteStream); never
// destroyed, as streams may close after the process's static objects go
struct Known
{
    std::mutex mutex;
    std::map<int, std::string> files;
    std::map<void*, int> streams;
};

Known& Registry()
{
    static Known* known = new Known;
    return *known;
}

void Reset()
{
    for (auto& domain : g_counts)
        for (auto& count : domain)
            count.store(0);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_failed.reset();
}

// Appends to the report file with the system's own calls: they are not the
// layer's, and a program may be ending.
void Report(const std::string& text)
{
    if (g_report.empty())
        return;
    const int fd = ::open(g_report.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

void ReportCounts()
{
    if (g_on.load())
        Report(FormatCounts());
}

// A program run by a test: the switch as its environment sets it.  The
// variables go, so that the programs it starts in turn run as they would.
void FromEnvironment()
{
    const char* spec = std::getenv("TAMBRIN_FILE_FAULT");
    if (!spec || !*spec)
        return;
    if (const char* report = std::getenv("TAMBRIN_FILE_FAULT_REPORT"))
        g_report = report;
    Domain domain;
    Call call;
    long nth = 0;
    int error = 0;
    if (std::strcmp(spec, "count") == 0)
        Count();
    else if (ParseSpec(spec, domain, call, nth, error))
        Fail(domain, call, nth, error);
    else
        Report(std::string("unread TAMBRIN_FILE_FAULT ") + spec + "\n");
    ::unsetenv("TAMBRIN_FILE_FAULT");
    ::unsetenv("TAMBRIN_FILE_FAULT_REPORT");
    std::atexit(ReportCounts);
}

// Read as the objects above are initialized, after them: a constructor
// function of the library may run before them, so that their
// initialization would undo what it set and their end at exit would come
// before the report of the counts.
[[maybe_unused]] const bool g_fromEnvironment = (FromEnvironment(), true);

} // namespace

void Count()
{
    g_on.store(false);
    g_nth.store(0);
    Reset();
    g_on.store(true);
}

void Fail(Domain domain, Call call, long nth, int error)
{
    g_on.store(false);
    Reset();
    g_domain.store(domain);
    g_call.store(call);
    g_error.store(error);
    g_nth.store(nth);
    g_on.store(true);
}

void Off()
{
    g_on.store(false);
}

long Calls(Domain domain, Call call)
{
    return g_counts[static_cast<int>(domain)][static_cast<int>(call)].load();
}

std::optional<Failure> Failed()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_failed;
}

int Check(Domain domain, Call call, const char* path)
{
    const long n = ++g_counts[static_cast<int>(domain)][static_cast<int>(call)];
    if (n != g_nth.load() || domain != g_domain.load() || call != g_call.load())
        return 0;
    Failure failure{domain, call, n, g_error.load(), path ? path : ""};
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_failed = failure;
    }
    Report(FormatFailure(failure));
    return failure.error;
}

void NoteFile(int fd, const std::string& path)
{
    if (fd < 0)
        return;
    Known& known = Registry();
    std::lock_guard<std::mutex> lock(known.mutex);
    known.files[fd] = path;
}

void ForgetFile(int fd)
{
    Known& known = Registry();
    std::lock_guard<std::mutex> lock(known.mutex);
    known.files.erase(fd);
    for (auto it = known.streams.begin(); it != known.streams.end();)
        it = it->second == fd ? known.streams.erase(it) : std::next(it);
}

std::string FileOf(int fd)
{
    {
        Known& known = Registry();
        std::lock_guard<std::mutex> lock(known.mutex);
        const auto found = known.files.find(fd);
        if (found != known.files.end())
            return found->second;
    }
    // opened before the switch was on: the system knows its file
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : "(descriptor " + std::to_string(fd) + ")";
}

void NoteStream(void* stream, int fd)
{
    Known& known = Registry();
    std::lock_guard<std::mutex> lock(known.mutex);
    known.streams[stream] = fd;
}

int StreamFd(void* stream)
{
    Known& known = Registry();
    std::lock_guard<std::mutex> lock(known.mutex);
    const auto found = known.streams.find(stream);
    return found != known.streams.end() ? found->second : -1;
}

const char* DomainName(Domain domain)
{
    return kDomainNames[static_cast<int>(domain)];
}

const char* CallName(Call call)
{
    return kCallNames[static_cast<int>(call)];
}

std::string ErrorName(int error)
{
    for (const Named& named : kErrors)
        if (named.error == error)
            return named.name;
    return std::to_string(error);
}

bool ParseSpec(const std::string& spec, Domain& domain, Call& call, long& nth, int& error)
{
    const size_t dot = spec.find('.'), colon = spec.find(':', dot == std::string::npos ? 0 : dot);
    const size_t second = colon == std::string::npos ? colon : spec.find(':', colon + 1);
    if (dot == std::string::npos || colon == std::string::npos || second == std::string::npos)
        return false;
    const std::string where = spec.substr(0, dot), kind = spec.substr(dot + 1, colon - dot - 1);
    const std::string number = spec.substr(colon + 1, second - colon - 1), cause = spec.substr(second + 1);
    int d = -1, c = -1;
    for (int i = 0; i < kDomains; ++i)
        if (where == kDomainNames[i])
            d = i;
    for (int i = 0; i < kCalls; ++i)
        if (kind == kCallNames[i])
            c = i;
    char* end = nullptr;
    const long n = std::strtol(number.c_str(), &end, 10);
    if (d < 0 || c < 0 || number.empty() || *end || n < 1)
        return false;
    int e = 0;
    for (const Named& named : kErrors)
        if (cause == named.name)
            e = named.error;
    if (e == 0) {
        const long value = std::strtol(cause.c_str(), &end, 10);
        if (cause.empty() || *end || value <= 0 || value > 4095)
            return false;
        e = static_cast<int>(value);
    }
    domain = static_cast<Domain>(d);
    call = static_cast<Call>(c);
    nth = n;
    error = e;
    return true;
}

std::string FormatCounts()
{
    std::string text;
    for (int d = 0; d < kDomains; ++d)
        for (int c = 0; c < kCalls; ++c)
            text += std::string(kDomainNames[d]) + "." + kCallNames[c] + " " +
                    std::to_string(g_counts[d][c].load()) + "\n";
    return text;
}

std::string FormatFailure(const Failure& failure)
{
    return std::string("failed ") + DomainName(failure.domain) + "." + CallName(failure.call) + " " +
           std::to_string(failure.nth) + " " + ErrorName(failure.error) + " " + failure.path + "\n";
}

} // namespace kvfs::fault
