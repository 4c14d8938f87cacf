// How loaders wait for each other: for the writers' lock of a dataset's
// tables and for the lock of a log file, at most LOADER_WAIT seconds, with
// a line that says for what, held by whom, and how long the wait may last.
#include "xudbmgr_p.h"

#include "kvfs.h"
#include "kvregistry.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace xudbmgr::detail {

namespace {

// Seconds a loader waits for another one that writes the same tables or
// logs: the registry's LOADER_WAIT of the product key, else ten minutes.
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

// Takes a lock through `attempt` (which tries it once, giving Held, Busy
// or Failed with the error), waiting while another loader holds it: a line
// says so, who holds it (`holder`, "" when not known) and how long the
// wait may last, and another one each time the lock changes hands while
// this loader waits (a loader that waited with it took it).  False (said
// plainly) when the time passes or the lock cannot be taken.
template <class Attempt>
bool WaitForLock(Attempt attempt, const std::string& what, const std::function<std::string()>& holder)
{
    std::string error;
    auto r = attempt(&error);
    using Result = decltype(r);
    if (r == Result::Busy) {
        const int limit = WaitLimit();
        std::string who = holder ? holder() : std::string();
        Msg(Formatted("(' *** ',a,' in use by another loader',a,': waiting for it, at most ',i6,' seconds ***')",
                      what, who.empty() ? std::string() : " (" + who + ")", limit));
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + std::chrono::seconds(limit);
        while (r == Result::Busy && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            r = attempt(&error);
            if (r != Result::Busy || !holder)
                continue;
            const std::string now = holder();
            if (now.empty() || now == who)
                continue;
            who = now;
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(until - std::chrono::steady_clock::now());
            Msg(Formatted("(' *** ',a,' now in use by another loader (',a,'): still waiting, at most ',i6,' seconds "
                          "more ***')",
                          what, who, static_cast<int>(std::max<long long>(left.count(), 0))));
        }
        if (r == Result::Held)
            Msg(" *** The other loader is done: the load goes on ***");
        else if (r == Result::Busy)
            Msg(Formatted(
                "(' *** ',a,' still in use by another loader after ',i6,' seconds: this load did not start ***')",
                what, limit));
    }
    if (r == Result::Failed)
        Msg(" *** " + error + " ***");
    if (r != Result::Held)
        SetLoadFailed();
    return r == Result::Held;
}

} // namespace

bool WaitForFileLock(kvfs::FileLock& lock, const std::string& path, const std::string& what)
{
    return WaitForLock([&](std::string* error) { return lock.Lock(path, false, error); }, what, {});
}

DatasetLock::~DatasetLock()
{
    Release();
}

bool DatasetLock::Take(const std::string& owner, const std::string& dataset)
{
    Release();
    kvora::Session* session = Sql().session();
    if (!session)
        return true; // no connection: the first statement reports it
    const bool held = WaitForLock(
        [&](std::string* error) { return m_lock.Lock(*session, owner, dataset, error); },
        "The tables of " + kvora::WritersLock::Scope(*session, owner, dataset) + " are",
        [&] { return kvora::WritersLock::Holder(*session, owner, dataset); });
    if (held)
        m_session = session;
    return held;
}

void DatasetLock::Release()
{
    // A loader may have ended its connection (COMMIT WORK RELEASE), which
    // let go of a server's lock with it.
    if (m_session && Sql().session() == m_session)
        m_lock.Unlock();
    else
        m_lock.Forget();
    m_session = nullptr;
}

namespace {

struct HeldLock
{
    std::string owner, dataset;
    DatasetLock lock;
};

// Never destroyed: at the program's exit the system lets go of what is
// still held, after the connection it was held on is gone.
std::vector<std::unique_ptr<HeldLock>>& HeldLocks()
{
    static auto* held = new std::vector<std::unique_ptr<HeldLock>>;
    return *held;
}

// Where the locks of each operation running begin in HeldLocks.
std::vector<std::size_t>& Operations()
{
    static auto* marks = new std::vector<std::size_t>;
    return *marks;
}

// Where the tables each operation opened for writing begin.
std::vector<std::size_t>& OpenedTables()
{
    static auto* marks = new std::vector<std::size_t>;
    return *marks;
}

} // namespace

LoaderOperation::LoaderOperation()
{
    Operations().push_back(HeldLocks().size());
    OpenedTables().push_back(xucommon::DatasetTables::OpenMark());
}

LoaderOperation::~LoaderOperation()
{
    const std::size_t mark = Operations().back();
    Operations().pop_back();
    // A statement refused later is checked against the tables of the
    // operation that runs then.
    xucommon::DatasetTables::ForgetOpenedSince(OpenedTables().back());
    OpenedTables().pop_back();
    auto& held = HeldLocks();
    // The newest first, as they were taken.
    while (held.size() > mark)
        held.pop_back();
}

bool LockDatasetTables(const std::string& owner, const std::string& dataset)
{
    for (const auto& h : HeldLocks())
        if (h->owner == owner && h->dataset == dataset)
            return true;
    auto h = std::make_unique<HeldLock>();
    h->owner = owner;
    h->dataset = dataset;
    if (!h->lock.Take(owner, dataset))
        return false;
    HeldLocks().push_back(std::move(h));
    return true;
}

Opened OpenDataset(xucommon::DatasetTables& tables, xucommon::DatasetTables::Plan plan)
{
    if (!kvora::IsPlainIdentifier(plan.user)) {
        Msg(" *** The user name " + plan.user + " cannot name the owner of the tables ***");
        SetLoadFailed();
        return Opened::Refused;
    }
    const bool readOnly = plan.readOnly;
    // Before any question: a load the user cannot do asks nothing more.
    if (!tables.Open(std::move(plan))) {
        SetLoadFailed();
        return Opened::Refused;
    }
    if (readOnly)
        return Opened::Yes;
    // No other loader writes the dataset's tables while this one does, on
    // this machine or another one that uses the service.
    if (!LockDatasetTables(tables.Owner(), tables.Dataset()))
        return Opened::Busy;
    // Checked again with the lock held: a loader waited for may have made
    // the dataset's tables, as their maker.
    if (!tables.Check()) {
        SetLoadFailed();
        return Opened::Refused;
    }
    return Opened::Yes;
}

std::string ProductTable(const std::string& name)
{
    kvora::Session* s = Sql().session();
    if (!s)
        return name;
    try {
        return xucommon::ProductDatasetOwner(s->User(), {Upper(name)}) + "." + name;
    } catch (const kvora::OraException&) {
        return name; // the statement reports what is wrong
    }
}

std::vector<xucommon::DatasetTables::Plan::Shared> WellOperators(const std::string& qualified)
{
    kvora::Session* s = Sql().session();
    if (!s || qualified.empty())
        return {};
    const std::size_t dot = qualified.find('.');
    xucommon::DatasetTables::Plan::Shared t;
    t.owner = dot == std::string::npos ? s->User() : Upper(qualified.substr(0, dot));
    t.name = Upper(dot == std::string::npos ? qualified : qualified.substr(dot + 1));
    t.insert = true;
    t.use = "the operators its wells name that the table lacks";
    try {
        if (!s->catalog().Access(t.owner, t.name).exists)
            return {};
    } catch (const kvora::OraException&) {
        return {}; // the dataset's own check says the dictionary cannot be read
    }
    return {t};
}

xucommon::DatasetTables::Plan LoadPlan(const std::string& dataset, xucommon::TableSchema schema,
                                       std::vector<std::string> tables)
{
    xucommon::DatasetTables::Plan plan;
    plan.user = Upper(Trim(logon.user.Terminated()));
    plan.dataset = Upper(dataset);
    plan.schema = schema;
    for (std::string& t : tables)
        t = Upper(t);
    plan.tables = std::move(tables);
    return plan;
}

} // namespace xudbmgr::detail
