// What the walks over every failing call share (see fault_walk.h).
#include "fault_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tambrintest {

namespace fs = std::filesystem;

CallCounts CountedCalls()
{
    CallCounts counts;
    for (int d = 0; d < kvfs::fault::kDomains; ++d)
        for (int c = 0; c < kvfs::fault::kCalls; ++c)
            counts.calls[d][c] = kvfs::fault::Calls(static_cast<Domain>(d), static_cast<Call>(c));
    return counts;
}

CallCounts ReadCounts(const std::string& report)
{
    CallCounts counts;
    std::istringstream lines(report);
    std::string name;
    long n = 0;
    while (lines >> name) {
        if (name == "failed") {
            std::string rest;
            std::getline(lines, rest);
            continue;
        }
        if (!(lines >> n))
            break;
        for (int d = 0; d < kvfs::fault::kDomains; ++d)
            for (int c = 0; c < kvfs::fault::kCalls; ++c)
                if (name == std::string(kvfs::fault::DomainName(static_cast<Domain>(d))) + "." +
                                kvfs::fault::CallName(static_cast<Call>(c)))
                    counts.calls[d][c] = n;
    }
    return counts;
}

std::string Spec(const FaultCase& c)
{
    return std::string(kvfs::fault::DomainName(c.domain)) + "." + kvfs::fault::CallName(c.call) + ":" +
           std::to_string(c.nth) + ":" + kvfs::fault::ErrorName(c.error);
}

std::string Describe(const FaultCase& c)
{
    return std::string(kvfs::fault::DomainName(c.domain)) + "." + kvfs::fault::CallName(c.call) + " " +
           std::to_string(c.nth) + " " + kvfs::fault::ErrorName(c.error);
}

void Arm(const FaultCase& c)
{
    kvfs::fault::Fail(c.domain, c.call, c.nth, c.error);
}

WalkSize SizeOfWalk(WalkSize wanted)
{
    if (const char* set = std::getenv("TAMBRIN_FAULT_WALK"); set && *set) {
        WalkSize size;
        char colon = 0;
        std::istringstream in(set);
        if (in >> size.all >> colon >> size.spread && colon == ':')
            return size;
    }
#ifdef TAMBRIN_SANITIZED
    wanted.all = std::max(1L, wanted.all / 4);
    wanted.spread = std::max(1L, wanted.spread / 4);
    wanted.fewAll = std::max(1L, wanted.fewAll / 4);
    wanted.fewSpread = std::max(1L, wanted.fewSpread / 4);
#endif
    return wanted;
}

std::vector<FaultCase> WalkCases(const CallCounts& counts, WalkSize size, const std::vector<Domain>& domains)
{
    static const int kCauses[] = {ENOSPC, EACCES, EROFS, EIO};
    std::vector<FaultCase> cases;
    for (Domain domain : domains)
        for (int c = 0; c < kvfs::fault::kCalls; ++c) {
            const Call call = static_cast<Call>(c);
            const long count = counts.Of(domain, call);
            const bool few = call == Call::Link || call == Call::Remove || call == Call::Stat;
            const long all = few ? std::min(size.all, size.fewAll) : size.all;
            const long spread = few ? std::min(size.spread, size.fewSpread) : size.spread;
            std::vector<long> numbers;
            for (long n = 1; n <= std::min(count, all); ++n)
                numbers.push_back(n);
            const long rest = count - all;
            for (long k = 1; rest > 0 && k <= spread; ++k) {
                const long n = all + (rest * k + spread - 1) / spread;
                if (numbers.empty() || n > numbers.back())
                    numbers.push_back(n);
            }
            for (long n : numbers)
                cases.push_back({domain, call, n, kCauses[n % 4]});
        }
    return cases;
}

std::optional<kvfs::fault::Failure> ReadFailure(const std::string& report)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("failed "))
            continue;
        std::istringstream words(line.substr(7));
        std::string kind, cause;
        kvfs::fault::Failure failure;
        if (!(words >> kind >> failure.nth >> cause))
            return std::nullopt;
        std::getline(words >> std::ws, failure.path);
        const std::string spec = kind + ":" + std::to_string(failure.nth) + ":" + cause;
        if (!kvfs::fault::ParseSpec(spec, failure.domain, failure.call, failure.nth, failure.error))
            return std::nullopt;
        return failure;
    }
    return std::nullopt;
}

WalkKinds::WalkKinds(const CallCounts& counts, const std::vector<Domain>& domains)
    : m_counts(counts), m_domains(domains)
{
}

void WalkKinds::Makes(Domain domain, Call call)
{
    m_makes[static_cast<int>(domain)][static_cast<int>(call)] = true;
}

void WalkKinds::Ran(const FaultCase& c, const std::optional<kvfs::fault::Failure>& failed)
{
    const int d = static_cast<int>(c.domain), k = static_cast<int>(c.call);
    ++m_cases[d][k];
    if (failed && failed->domain == c.domain && failed->call == c.call)
        ++m_met[d][k];
}

std::string WalkKinds::Unmet() const
{
    std::string unmet;
    for (Domain domain : m_domains)
        for (int k = 0; k < kvfs::fault::kCalls; ++k) {
            const int d = static_cast<int>(domain);
            const long count = m_counts.calls[d][k];
            const std::string kind = std::string(kvfs::fault::DomainName(domain)) + "." +
                                     kvfs::fault::CallName(static_cast<Call>(k));
            if (m_makes[d][k] && count == 0)
                unmet += kind + ": the road makes it, and the switch counted none\n";
            else if (count > 0 && m_cases[d][k] == 0)
                unmet += kind + ": " + std::to_string(count) + " counted, and no case failed one\n";
            else if (count > 0 && m_met[d][k] == 0)
                unmet += kind + ": " + std::to_string(count) + " counted, and of " + std::to_string(m_cases[d][k]) +
                         " cases none met its call\n";
        }
    return unmet;
}

namespace {

// The file a temporary ("name.tmpXXXXXX") of it stands for.
std::string WithoutTemporary(const std::string& path)
{
    const size_t at = path.rfind(".tmp");
    return at != std::string::npos && path.size() == at + 10 ? path.substr(0, at) : path;
}

std::string WithoutSide(std::string path)
{
    for (const char* side : {"-wal", "-shm", "-journal"})
        if (path.size() > std::strlen(side) && path.ends_with(side))
            return path.substr(0, path.size() - std::strlen(side));
    return path;
}

} // namespace

bool NamesFileAndCause(const std::string& text, const kvfs::fault::Failure& failure)
{
    if (text.find(std::strerror(failure.error)) == std::string::npos)
        return false;
    const std::string file = WithoutSide(WithoutTemporary(failure.path));
    const std::string folder = fs::path(file).parent_path().string();
    return text.find(file) != std::string::npos || (!folder.empty() && text.find(folder) != std::string::npos);
}

FileTree TreeOf(const fs::path& folder, bool bytes, const Skip& skip)
{
    FileTree tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder, error).string();
        if (skip && skip(name)) {
            if (it->is_directory(error))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory(error) && !it->is_symlink(error)) {
            tree[name] = "<folder>";
        } else if (bytes) {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            tree[name] = content.str();
        } else {
            const auto size = fs::file_size(it->path(), error);
            const auto time = fs::last_write_time(it->path(), error).time_since_epoch().count();
            tree[name] = std::to_string(size) + " " + std::to_string(time);
        }
    }
    return tree;
}

void PutBack(const fs::path& folder, const FileTree& tree, const Skip& skip)
{
    std::error_code error;
    const FileTree now = TreeOf(folder, false, skip);
    // what is not to be there, deepest first
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!tree.count(it->first) || (tree.at(it->first) == "<folder>") != (it->second == "<folder>"))
            fs::remove_all(folder / it->first, error);
    for (const auto& [name, content] : tree) {
        if (content == "<folder>") {
            fs::create_directories(folder / name, error);
            continue;
        }
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in && bytes.str() == content)
            continue;
        in.close();
        fs::create_directories((folder / name).parent_path(), error);
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << content;
    }
}

std::string Differences(const FileTree& before, const FileTree& after)
{
    std::string text;
    for (const auto& [name, content] : after)
        if (!before.count(name))
            text += "+ " + name + "\n";
        else if (before.at(name) != content)
            text += "~ " + name + "\n";
    for (const auto& [name, content] : before)
        if (!after.count(name))
            text += "- " + name + "\n";
    return text;
}

std::string LeftTemporaries(const fs::path& folder)
{
    std::string left;
    for (const auto& [name, stamp] : TreeOf(folder, false))
        if (const size_t at = name.rfind(".tmp"); at != std::string::npos && name.size() == at + 10)
            left += name + "\n";
    return left;
}

Watchdog::Watchdog(double seconds) : m_seconds(seconds), m_thread([this] { Watch(); }) {}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::Start(const std::string& what)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_case = what;
    m_since = std::chrono::steady_clock::now();
    m_wake.notify_all();
}

void Watchdog::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_case.clear();
}

void Watchdog::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_done) {
        if (m_case.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto end = m_since + std::chrono::duration<double>(m_seconds);
        if (m_wake.wait_until(lock, end) == std::cv_status::timeout && !m_case.empty() &&
            std::chrono::steady_clock::now() >= end) {
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            std::fprintf(stderr, "the case %s (%s) runs past %.0f s: it hangs\n", m_case.c_str(),
                         failed ? failed->path.c_str() : "no call failed yet", m_seconds);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

} // namespace tambrintest
