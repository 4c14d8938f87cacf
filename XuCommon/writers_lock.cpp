// How writers of tables wait for each other: the writers' lock of a
// dataset's tables (and the loaders' other locks), at most LOADER_WAIT
// seconds, with a line that says for what, held by whom, and how long the
// wait may last (the lines a making's statement that waits for another
// session's lock on the server says too); the operations whose locks go
// when they end; and the opening of a dataset's tables for writing, with
// its lock.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "kvregistry.h"
#include "ora_ident.h"
#include "ora_lock.h"
#include "ora_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

using namespace xucommon::detail;

namespace xucommon::detail {

int WaitLimit()
{
    std::string text;
    if (kvreg::GetValue("SOFTWARE\\KORVANE\\TAMBRIN", "LOADER_WAIT", text)) {
        char* end = nullptr;
        const long seconds = std::strtol(text.c_str(), &end, 10);
        if (end != text.c_str() && *end == '\0' && seconds >= 0 && seconds <= 86400)
            return static_cast<int>(seconds);
    }
    return 600;
}

std::string WaitingLine(const std::string& what, const std::string& by, const std::string& who, int limit)
{
    return " *** " + what + " in use by another " + by + (who.empty() ? std::string() : " (" + who + ")") +
           ": waiting for it, at most " + RightAligned(limit, 6) + " seconds ***";
}

std::string HandedOnLine(const std::string& what, const std::string& by, const std::string& who, long long left)
{
    return " *** " + what + " now in use by another " + by + " (" + who + "): still waiting, at most " +
           RightAligned(std::max<long long>(left, 0), 6) + " seconds more ***";
}

std::string DoneLine(const std::string& by)
{
    return " *** The other " + by + " is done: the load goes on ***";
}

std::string StillInUseText(const std::string& what, const std::string& by, int limit)
{
    return " *** " + what + " still in use by another " + by + " after " + RightAligned(limit, 6) + " seconds";
}

} // namespace xucommon::detail

namespace {

// The writers' lock of one dataset, held for an operation.
struct HeldLock
{
    std::string owner, dataset;
    kvora::WritersLock lock;
    kvora::esql::Context* context = nullptr;
    kvora::Session* session = nullptr;

    ~HeldLock()
    {
        // A writer may have ended its connection (COMMIT WORK RELEASE),
        // which let go of a server's lock with it.
        if (session && context->session() == session)
            lock.Unlock();
        else
            lock.Forget();
    }
};

// Never destroyed: at the program's exit the system lets go of what is
// still held, after the connection it was held on is gone.
std::vector<std::unique_ptr<HeldLock>>& HeldLocks()
{
    static auto* held = new std::vector<std::unique_ptr<HeldLock>>;
    return *held;
}

// Where the locks, and the tables opened for writing, of each operation
// running begin.
struct OperationMarks
{
    std::size_t locks;
    std::size_t tables;
};

std::vector<OperationMarks>& Operations()
{
    static auto* marks = new std::vector<OperationMarks>;
    return *marks;
}

} // namespace

namespace xucommon {

bool WaitForLock(const std::function<LockTry(std::string* error)>& attempt, const std::string& what,
                 const std::function<std::string()>& holder)
{
    std::string error;
    LockTry r = attempt(&error);
    if (r == LockTry::Busy) {
        const int limit = WaitLimit();
        std::string who = holder ? holder() : std::string();
        Line(WaitingLine(what, "loader", who, limit));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
        while (r == LockTry::Busy && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            r = attempt(&error);
            if (r != LockTry::Busy || !holder)
                continue;
            const std::string now = holder();
            if (now.empty() || now == who)
                continue;
            who = now;
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(until - std::chrono::steady_clock::now());
            Line(HandedOnLine(what, "loader", who, left.count()));
        }
        if (r == LockTry::Held)
            Line(DoneLine("loader"));
        else if (r == LockTry::Busy)
            Line(StillInUseText(what, "loader", limit) + ": this load did not start ***");
    }
    if (r == LockTry::Failed)
        Line(" *** " + error + " ***");
    return r == LockTry::Held;
}

TableOperation::TableOperation()
{
    if (Operations().empty())
        ForgetSaidTablespaces();
    Operations().push_back({HeldLocks().size(), DatasetTables::OpenMark()});
}

TableOperation::~TableOperation()
{
    // (before its locks go)
    EndMakingOfOperation(Operations().size());
    const OperationMarks mark = Operations().back();
    Operations().pop_back();
    if (Operations().empty())
        ForgetMadeTables();
    // A statement refused later is checked against the tables of the
    // operation that runs then.
    DatasetTables::ForgetOpenedSince(mark.tables);
    auto& held = HeldLocks();
    // The newest first, as they were taken.
    while (held.size() > mark.locks)
        held.pop_back();
}

std::size_t detail::OperationDepth()
{
    return Operations().size();
}

bool TableOperation::Running()
{
    return !Operations().empty();
}

bool LockDatasetTables(const std::string& owner, const std::string& dataset, kvora::esql::Context* context)
{
    kvora::esql::Context& ctx = context ? *context : kvora::esql::DefaultContext();
    for (const auto& h : HeldLocks())
        if (h->owner == owner && h->dataset == dataset && h->context == &ctx)
            return true;
    kvora::Session* session = ctx.session();
    if (!session)
        return true; // no connection: the first statement reports it
    auto h = std::make_unique<HeldLock>();
    h->owner = owner;
    h->dataset = dataset;
    h->context = &ctx;
    const auto attempt = [&](std::string* error) {
        switch (h->lock.Lock(*session, owner, dataset, error)) {
        case kvora::WritersLock::Result::Held: return LockTry::Held;
        case kvora::WritersLock::Result::Busy: return LockTry::Busy;
        case kvora::WritersLock::Result::Failed: break;
        }
        return LockTry::Failed;
    };
    if (!WaitForLock(attempt, "The tables of " + kvora::WritersLock::Scope(*session, owner, dataset) + " are",
                     [&] { return kvora::WritersLock::Holder(*session, owner, dataset); }))
        return false;
    h->session = session;
    HeldLocks().push_back(std::move(h));
    return true;
}

DatasetTables::Opened DatasetTables::OpenForWriting(Plan plan)
{
    // (without a connection the first statement reports it)
    if (Server() && !kvora::IsPlainIdentifier(plan.user)) {
        Line(" *** The user name " + plan.user + " cannot name the owner of the tables ***");
        return Opened::Refused;
    }
    const bool readOnly = plan.readOnly;
    // Before any question: a load the user cannot do asks nothing more.
    if (!Open(std::move(plan)))
        return Opened::Refused;
    if (readOnly)
        return Opened::Yes;
    // No other writer writes the dataset's tables while this one does, on
    // this machine or another one that uses the service.
    if (!LockDatasetTables(Owner(), Dataset(), m_ctx))
        return Opened::Busy;
    // Checked again with the lock held: a writer waited for may have made
    // the dataset's tables, as their maker.
    return Check() ? Opened::Yes : Opened::Refused;
}

} // namespace xucommon
