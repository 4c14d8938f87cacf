// The writers of tables (TableWriter, entered as their libraries load) and
// the making of a load's tables: the statements that make, grant and drop
// them, from the first to the next COMMIT or ROLLBACK.  They form one
// transaction, on a server and in a folder; a stop (Ctrl-C, SIGTERM) while
// they run ends the load after the statement that runs and says what of
// them stays, as the end of a load that leaves its making open does.  A
// statement that waits (for the server's answer, a lock, the commit) is
// cancelled by a stop at once; one that waits for a lock another session
// (in a folder, another program) holds says so with its holder, as the
// writers' lock's wait does, and waits as long (LOADER_WAIT).  So too a
// console load's statement of its own outside a making (an index built
// after its rows), whose stop says what it left.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "kvwait.h"
#include "ora_errors.h"
#include "ora_lock.h"
#include "ora_session.h"
#include "xforc.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace xucommon::detail;

namespace {

// ---- the registry of writers

std::vector<const xucommon::TableWriter*>& Writers()
{
    static auto* writers = new std::vector<const xucommon::TableWriter*>;
    return *writers;
}

// ---- the making of the tables

// What one statement of the making did.
struct Made
{
    std::string object;              // OWNER.NAME
    bool dropped = false;
    bool sequence = false;
    std::vector<std::string> grants; // "select, insert to A and B"
};

struct Making
{
    bool open = false;
    bool server = false;         // on a server (else in a folder)
    bool signals = false;        // stops are taken while it runs
    std::size_t operation = 0;   // the writer's operation it was opened in (OperationDepth)
    kvora::esql::Context* context = nullptr; // whose connection it runs on
    std::string dataset;
    std::vector<Made> made;
    struct sigaction savedInt = {}, savedTerm = {};
    // With the stops: what its waits call (WhileWaiting), and how long a
    // statement waits for another session's lock.
    std::unique_ptr<kvora::WaitHandlerScope> waits;
    int lockWait = 0;
};

// What a stop found of the making: open (on a server undone with the
// stop), committed, or its commit sent and not answered.
enum class Found { Open, Committed, CommitSent };

using Clock = std::chrono::steady_clock;

// The lock wait of the making's statement that was said, and how long it
// lasts.
struct SaidWait
{
    bool said = false;
    std::string what, by, who;
    Clock::time_point since;
    int limit = 0;
};

// A console load's statement of its own, outside a making, while it runs
// (RunAlone): whose connection, how long it waits for another session's
// lock, and the stops' handlers it took the place of.
struct Alone
{
    bool running = false;
    kvora::esql::Context* context = nullptr;
    int lockWait = 0;
    struct sigaction savedInt = {}, savedTerm = {};
};

// What the load's earlier makings of the dataset committed.
struct Kept
{
    std::string dataset;
    std::vector<Made> made;
};

Kept& TheKept()
{
    static auto* k = new Kept;
    return *k;
}

Making& TheMaking()
{
    static auto* m = new Making;
    return *m;
}

Alone& TheAlone()
{
    static auto* a = new Alone;
    return *a;
}

// The stop asked while a statement ran (its signal), taken after it; a
// second one ends the program at once.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_inStatement = 0;
// The next making takes the rows written after its statements in too
// (asked in the writer's operation of that depth).
bool g_nextWithRows = false;
std::size_t g_nextWithRowsOperation = 0;
// The making is being undone by a stop or a load's end, which say so.
bool g_undoing = false;
// What a stop at once says, written between statements with the stops
// held back, and where.
char g_notice[8192];
volatile std::sig_atomic_t g_noticeLength = 0;
int g_noticeFd = STDOUT_FILENO;
// When the making's statement that runs began, when the server was last
// asked what it waits for, and what of its wait was said.
Clock::time_point g_statementStart, g_lastLook;
SaidWait g_wait;

// The made tables, each with what it was granted: "A (granted select to
// B), C (granted to no other user)"; sequences and drops with them.
std::string MadeList(const std::vector<Made>& all)
{
    std::vector<std::string> items;
    for (const Made& made : all) {
        if (made.dropped) {
            items.push_back("dropped " + made.object);
        } else if (made.sequence) {
            items.push_back("the sequence " + made.object);
        } else {
            items.push_back(made.object + " (" +
                            (made.grants.empty() ? std::string("granted to no other user")
                                                 : "granted " + List(made.grants, "; ")) +
                            ")");
        }
    }
    return List(items, " and ");
}

// How a making ended, for the line that says what of it stays.
enum class Ending
{
    Stopped,    // a stop, or the answers ending
    RolledBack, // the load's rollback (after a failure)
    Unfinished, // the load's end before its commit
};

// What a stop says: before the commit, that nothing stays; once its commit
// is sent and before the server's answer, that it may have been made; else
// what was made, which stays.  The same for a making the load rolled back
// or left.
std::string Notice(const Making& m, Found found, Ending ending = Ending::Stopped)
{
    const std::string head =
        ending == Ending::Stopped      ? " *** The load was stopped while it made the tables of " + m.dataset + ": "
        : ending == Ending::RolledBack ? " *** The load rolled back the making of the tables of " + m.dataset + ": "
                                       : " *** The load ended before it had made the tables of " + m.dataset + ": ";
    const Kept& kept = TheKept();
    std::vector<Made> before = kept.dataset == m.dataset ? kept.made : std::vector<Made>();
    if (found == Found::CommitSent)
        return " *** The load was stopped: the tables of " + m.dataset +
               " may have been made: the server had the commit when the load stopped" +
               (before.empty() ? std::string()
                               : " (it had made " + MadeList(before) + " before, which " +
                                     (before.size() > 1 ? "stay" : "stays") + ")") +
               " ***";
    if (found == Found::Open) {
        const std::string undid = m.server ? "the server undid" : "the database undid";
        if (before.empty())
            return head + undid + " what it had made, and the tables of " + m.dataset +
                   " are as they were before the load ***";
        return head + "it made " + MadeList(before) + ", which " + (before.size() > 1 ? "stay" : "stays") + "; " +
               undid + " what it made after ***";
    }
    before.insert(before.end(), m.made.begin(), m.made.end());
    if (before.empty())
        return head + "it had made none of them yet ***";
    return head + "it made " + MadeList(before) + ", which " + (before.size() > 1 ? "stay" : "stays") + " ***";
}

void HoldStops(bool hold)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// A stop that came while the stops were held, taken from the queue (0:
// none).
int TakeHeldStop()
{
    sigset_t pending;
    sigemptyset(&pending);
    if (sigpending(&pending) != 0)
        return 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        if (sigismember(&pending, signal) != 1)
            continue;
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec now = {0, 0};
        if (sigtimedwait(&one, nullptr, &now) == signal)
            return signal;
    }
    return 0;
}

// The notice of a stop at once.
void KeepText(const std::string& notice)
{
    const std::string text = "\n" + notice + "\n";
    HoldStops(true);
    const std::size_t n = std::min(text.size(), sizeof g_notice);
    std::memcpy(g_notice, text.data(), n);
    g_noticeLength = static_cast<std::sig_atomic_t>(n);
    HoldStops(false);
}

// The same kept in step with the making.
void KeepNotice(const Making& m, Found found = Found::Open)
{
    KeepText(Notice(m, found));
}

extern "C" void OnStop(int signal)
{
    // No making runs (a handler installed over this one put it back): the
    // stop is taken as the system takes it.
    if (g_noticeLength == 0) {
        struct sigaction a = {};
        a.sa_handler = SIG_DFL;
        sigemptyset(&a.sa_mask);
        sigaction(signal, &a, nullptr);
        ::raise(signal);
        return;
    }
    if (g_stop == 0 && g_inStatement) {
        g_stop = signal;
        return;
    }
    // Between statements (rows written, say), or a second stop: the end of
    // the connection undoes the making (in a folder the end of the program
    // leaves its transaction uncommitted), unless its commit was sent: the
    // notice says so then.
    if (g_noticeLength > 0 && ::write(g_noticeFd, g_notice, static_cast<std::size_t>(g_noticeLength)) < 0) {
        // nothing more can be said
    }
    ::_exit(128 + signal);
}

void Catch(int signal, struct sigaction& saved)
{
    struct sigaction a = {};
    sigaction(signal, nullptr, &saved);
    // A stop the program ignores (nohup) stays ignored.
    if (saved.sa_handler == SIG_IGN)
        return;
    a.sa_handler = OnStop;
    sigemptyset(&a.sa_mask);
    a.sa_flags = 0;
    sigaction(signal, &a, nullptr);
}

// The handlers of the stops before Catch, put back unless another handler
// was put over OnStop meanwhile.
void Release(const struct sigaction& savedInt, const struct sigaction& savedTerm)
{
    for (const auto& [signal, saved] : {std::pair{SIGINT, &savedInt}, {SIGTERM, &savedTerm}}) {
        struct sigaction now = {};
        sigaction(signal, nullptr, &now);
        if (now.sa_handler == OnStop)
            sigaction(signal, saved, nullptr);
    }
}

void CloseMaking(kvora::Session::WorkEnd end)
{
    Making& m = TheMaking();
    if (!m.open)
        return;
    const bool committed = end == kvora::Session::WorkEnd::Committed;
    // The stops are held while the making goes: one that comes meanwhile
    // is taken as one during the commit, not with the open making's notice.
    HoldStops(true);
    g_inStatement = 0;
    int stop = g_stop;
    if (stop == 0 && m.signals)
        stop = TakeHeldStop();
    if (m.signals)
        Release(m.savedInt, m.savedTerm);
    g_stop = 0;
    g_noticeLength = 0;
    HoldStops(false);
    // (a commit whose answer the connection lost, which the server could
    // not be asked about)
    const std::string notice = Notice(m, end == kvora::Session::WorkEnd::Unknown ? Found::CommitSent
                                         : committed                          ? Found::Committed
                                                                              : Found::Open);
    // A making the load's rollback undid, or its failed commit: said, for
    // what the load said of its drops and tables.
    const std::string undone = !committed && end != kvora::Session::WorkEnd::Unknown && !g_undoing &&
                                       !m.made.empty()
                                   ? Notice(m, Found::Open, Ending::RolledBack)
                                   : std::string();
    // What stays, for a later making of the load to say.
    if (committed) {
        Kept& kept = TheKept();
        if (kept.dataset != m.dataset)
            kept = Kept{m.dataset, {}};
        kept.made.insert(kept.made.end(), m.made.begin(), m.made.end());
    }
    m = Making();
    if (!undone.empty())
        Line(undone);
    // A stop that came during the commit: what was made is said, and the
    // stop taken as the program would have taken it.
    if (stop != 0) {
        Line("");
        Line(notice);
        std::raise(stop);
    }
}

// The open making ended as a stop (or the load's end) ends it: undone;
// the line that says what of it stays.
std::string UndoMaking(Ending ending = Ending::Stopped)
{
    Making& m = TheMaking();
    const std::string notice = Notice(m, Found::Open, ending);
    // (the rollback undoes the making; its end closes it)
    g_undoing = true;
    m.context->Rollback();
    CloseMaking(kvora::Session::WorkEnd::Undone);
    g_undoing = false;
    return notice;
}

// The open making, which the load ended before its commit: nothing of it
// was committed, so it is undone, and said when it made anything.
void UndoUnfinished()
{
    Making& m = TheMaking();
    if (!m.open)
        return;
    const bool said = !m.made.empty();
    const std::string notice = UndoMaking(Ending::Unfinished);
    if (said)
        Line(notice);
}

// The making open when the program quits at a question (SetAtQuit):
// undone as a stop undoes it, and the line that says so (with none open,
// nothing).
std::string EndMaking()
{
    Making& m = TheMaking();
    if (!m.open)
        return {};
    return UndoMaking();
}

// What the lock of another session that a statement waits for is, with
// its verb.
std::string LockText(const kvora::WaitedLock& lock)
{
    switch (lock.kind) {
    case kvora::WaitedLock::Kind::Schema: return "The schema " + lock.name + " is";
    case kvora::WaitedLock::Kind::Table: return "The table " + lock.name + " is";
    case kvora::WaitedLock::Kind::Database: return "The database " + lock.name + " is";
    case kvora::WaitedLock::Kind::Other: break;
    }
    return "What the statement changes is";
}

// A statement of the making that waits for a lock of another session on
// the server (in a folder, of another program), asked about once a second
// after its first: said when it is first seen, and again when another one
// holds it now.
void SayLockWait()
{
    const Making& m = TheMaking();
    const Alone& a = TheAlone();
    kvora::esql::Context* context = !g_inStatement ? nullptr : m.open ? m.context : a.running ? a.context : nullptr;
    kvora::Session* s = context ? context->session() : nullptr;
    if (!s)
        return;
    const int limit = m.open ? m.lockWait : a.lockWait;
    const Clock::time_point now = Clock::now();
    if (now - g_statementStart < std::chrono::seconds(1) || now - g_lastLook < std::chrono::seconds(1))
        return;
    g_lastLook = now;
    const std::optional<kvora::WaitedLock> lock = kvora::WaitedLockOf(*s);
    if (!lock)
        return;
    const std::string what = LockText(*lock);
    const std::string by = lock->loader ? "loader" : s->IsServer() ? "session" : "program";
    if (!g_wait.said || g_wait.what != what) {
        Line(WaitingLine(what, by, lock->holder, limit));
        g_wait = {true, what, by, lock->holder, now, limit};
    } else if (!lock->holder.empty() && lock->holder != g_wait.who) {
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - g_wait.since).count();
        Line(HandedOnLine(what, by, lock->holder, limit - waited));
        g_wait.by = by;
        g_wait.who = lock->holder;
    }
}

// The wait handler of a making with stops: a stop cancels the statement
// that waits (the server's cancel, a folder's lock wait given up), a lock
// of another session is said.
bool WhileWaiting()
{
    if (g_stop != 0)
        return true;
    try {
        SayLockWait();
    } catch (...) {
        // (only a line is missing)
    }
    return g_stop != 0;
}

// A statement of the making begins, or its commit is sent.
void StatementBegins()
{
    g_inStatement = 1;
    g_statementStart = Clock::now();
    g_wait = SaidWait();
}

// After a statement whose lock wait was said: the other one is done, or
// the time passed (the statement's failure is the caller's to report).  A
// stop says the rest.
void SayWaitEnded(bool ok, long code)
{
    const SaidWait w = std::exchange(g_wait, SaidWait());
    if (!w.said || g_stop != 0)
        return;
    if (ok)
        Line(DoneLine(w.by));
    else if (code == -kvora::OraResourceBusy)
        Line(StillInUseText(w.what, w.by, w.limit) + " ***");
}

// Its COMMIT (or ROLLBACK) is about to be sent: a stop during it is taken
// once it is known what it kept; a second one before the server answers a
// COMMIT says that the tables may have been made.
void MakingEnds(bool commit)
{
    StatementBegins();
    Making& m = TheMaking();
    if (commit && m.open)
        KeepNotice(m, Found::CommitSent);
}

// What a stop says of a console load's statement of its own: whether it
// made its index (or dropped its table), and that what the load committed
// before it stays.
enum class Outcome { Done, NotDone, Unknown };

std::string AloneNotice(xucommon::DatasetTables::MadeKind kind, const std::string& object, Outcome outcome)
{
    const std::string state = outcome == Outcome::Done      ? " was "
                              : outcome == Outcome::NotDone ? " was not "
                                                            : " may have been ";
    const std::string what = kind == xucommon::DatasetTables::MadeKind::Drop
                                 ? "dropped " + object + ": " + object + state + "dropped"
                                 : "made the index " + object + ": the index" + state + "made";
    return std::string(" *** The load was stopped ") + (outcome == Outcome::Done ? "as" : "while") + " it " + what +
           "; what the load committed before stays ***";
}

// A load's statement of its own outside a making (`sql`, which makes the
// index `object` or drops it), a transaction of its own.  On a console
// (`console`) it waits for another session's lock as a making's statement
// does, and a stop while it runs cancels it: the load then ends with the
// line that says what it left, unless the program's own handler of that
// stop (the well loader's Ctrl-C) takes it.  True when it ran.
bool RunAlone(kvora::esql::Context& ctx, const std::string& sql, const std::string& object,
              xucommon::DatasetTables::MadeKind kind, bool console)
{
    kvora::Session* s = console ? ctx.session() : nullptr;
    if (!s) {
        // (without a connection the statement reports it)
        ctx.ExecuteImmediate(sql);
        return ctx.sqlca().sqlcode >= 0;
    }
    Alone& a = TheAlone();
    a.running = true;
    a.context = &ctx;
    a.lockWait = WaitLimit();
    s->SetChangeLockWait(a.lockWait);
    g_stop = 0;
    g_noticeFd = OutputDescriptor();
    // (a second stop ends the program at once: in a folder its transaction
    // is undone with it, a server may have it still)
    KeepText(AloneNotice(kind, object, s->IsServer() ? Outcome::Unknown : Outcome::NotDone));
    Catch(SIGINT, a.savedInt);
    Catch(SIGTERM, a.savedTerm);
    const bool server = s->IsServer();
    // Its end, on every way out: the stops' handlers and the wait put back.
    const auto end = [&] {
        HoldStops(true);
        g_inStatement = 0;
        int stop = g_stop;
        if (stop == 0)
            stop = TakeHeldStop();
        Release(a.savedInt, a.savedTerm);
        g_stop = 0;
        g_noticeLength = 0;
        HoldStops(false);
        if (kvora::Session* now = ctx.session()) {
            now->SetChangeLockWait(-1);
            now->EndServerWatch();
        }
        return stop;
    };
    try {
        const kvora::WaitHandlerScope waits(&WhileWaiting, true);
        StatementBegins();
        ctx.ExecuteImmediate(sql);
    } catch (...) {
        end();
        a = Alone();
        throw;
    }
    const long code = ctx.sqlca().sqlcode;
    const bool ok = code >= 0;
    SayWaitEnded(ok, code);
    const int stop = end();
    const struct sigaction saved = stop == SIGINT ? a.savedInt : a.savedTerm;
    a = Alone();
    if (stop == 0)
        return ok;
    // (its failure, ORA-01013 when it was cancelled, is then the caller's)
    if ((saved.sa_flags & SA_SIGINFO) != 0 || saved.sa_handler != SIG_DFL) {
        std::raise(stop);
        return ok;
    }
    Line("");
    // (a server whose connection was lost may have had its commit)
    const bool lost = server && (code == -kvora::OraEndOfFileOnChannel || code == -kvora::OraNotConnected);
    Line(AloneNotice(kind, object, ok ? Outcome::Done : lost ? Outcome::Unknown : Outcome::NotDone), 1);
    xforc::CloseAll();
    Line("[Stop]");
    throw xforc::StopRequest(128 + stop);
}

// The making, opened by its first statement.
Making& OpenMaking(const xucommon::DatasetTables& tables, kvora::esql::Context& context, bool signals)
{
    Making& m = TheMaking();
    if (m.open)
        return m;
    kvora::Session* s = context.session();
    if (!s)
        return m;
    m.open = true;
    m.context = &context;
    m.dataset = tables.Dataset();
    m.signals = signals;
    m.server = s->IsServer();
    m.operation = OperationDepth();
    // A console's statements wait for another session's lock as long as for
    // another loader (a dialog's wait has its own Cancel, and the server's
    // time).
    m.lockWait = signals ? WaitLimit() : -1;
    s->BeginSchemaWork([](kvora::Session::WorkEnd end) { CloseMaking(end); }, g_nextWithRows, &MakingEnds,
                       m.lockWait);
    g_nextWithRows = false;
    g_stop = 0;
    g_noticeFd = OutputDescriptor();
    SetBeforeRead(&StopIfAsked);
    SetAtQuit(&EndMaking);
    xforc::SetBeforeStop(&UndoUnfinished);
    KeepNotice(m);
    if (signals) {
        Catch(SIGINT, m.savedInt);
        Catch(SIGTERM, m.savedTerm);
        m.waits = std::make_unique<kvora::WaitHandlerScope>(&WhileWaiting, true);
    }
    return m;
}

} // namespace

namespace xucommon::detail {

void ForgetMadeTables()
{
    TheKept() = Kept();
}

void EndMakingOfOperation(std::size_t depth)
{
    // (rows asked to join a making that never opened join none of a later
    // operation)
    if (g_nextWithRows && g_nextWithRowsOperation >= depth)
        g_nextWithRows = false;
    Making& m = TheMaking();
    if (m.open && m.operation >= depth && m.operation != 0)
        UndoUnfinished();
}

void StopIfAsked()
{
    Making& m = TheMaking();
    if (!m.open || g_stop == 0)
        return;
    const int stop = g_stop;
    g_stop = 0;
    const std::string notice = UndoMaking();
    Line("");
    Line(notice, 1);
    xforc::CloseAll();
    Line("[Stop]");
    throw xforc::StopRequest(128 + stop);
}

} // namespace xucommon::detail

namespace xucommon {

TableWriter::TableWriter(std::string name, TableWriterKind kind) : m_name(std::move(name)), m_kind(kind)
{
    Writers().push_back(this);
}

TableWriter::~TableWriter()
{
    auto& all = Writers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<const TableWriter*> TableWriters()
{
    return Writers();
}

bool DatasetTables::Console() const
{
    return !m_plan.writer ||
           (m_plan.writer->Kind() != TableWriterKind::Library && m_plan.writer->Kind() != TableWriterKind::Dialog);
}

bool DatasetTables::Run(const std::string& sql, const std::string& object, MadeKind kind,
                        const std::string& grant) const
{
    const bool console = Console();
    kvora::esql::Context& ctx = Ctx();
    // The drop of a table the load made, once its making was committed (a
    // load that ends before its rows), is a statement of its own, which
    // commits as DDL does; a drop the user answered for is a part of the
    // making of the tables made anew, which holds it until it commits
    // (where Oracle's DDL would commit it at once: a load that ends before
    // its new tables would leave the dataset without them).
    if (kind == MadeKind::Drop && !TheMaking().open && !g_nextWithRows &&
        std::find(m_madeHere.begin(), m_madeHere.end(), object) != m_madeHere.end())
        return RunAlone(ctx, sql, object, kind, console);
    Making& m = OpenMaking(*this, ctx, console);
    // (a stop is held until the notice says what the statement made)
    StatementBegins();
    ctx.ExecuteImmediate(sql);
    const bool ok = ctx.sqlca().sqlcode >= 0;
    SayWaitEnded(ok, ctx.sqlca().sqlcode);
    if (ok && m.open) {
        if (kind == MadeKind::Grant) {
            const auto at = std::find_if(m.made.begin(), m.made.end(), [&](const Made& x) { return x.object == object; });
            if (at != m.made.end())
                at->grants.push_back(grant);
        } else {
            Made made;
            made.object = object;
            made.dropped = kind == MadeKind::Drop;
            made.sequence = kind == MadeKind::Sequence;
            if (kind != MadeKind::Index)
                m.made.push_back(made);
        }
        KeepNotice(m);
    }
    g_inStatement = 0;
    // A failed statement leaves its error for the caller's report first,
    // unless a stop came while it ran: then it was cancelled, or its
    // failure is undone with the making.
    if (ok || g_stop != 0)
        StopIfAsked();
    return ok;
}

bool DatasetTables::BuildIndex(const std::string& sql, const std::string& qualified) const
{
    const std::string object = Upper(qualified);
    const Making& m = TheMaking();
    if (m.open && m.context == m_ctx)
        return Run(sql, object, MadeKind::Index);
    return RunAlone(Ctx(), sql, object, MadeKind::Index, Console());
}

void DatasetTables::Make(const std::string& sql, const std::string& qualified, MadeKind kind)
{
    const std::string object = Upper(qualified);
    // A table the load made it may drop again (a work table, say).
    if (Run(sql, object, kind) && (kind == MadeKind::Table || kind == MadeKind::Sequence)) {
        m_dropAnswered.push_back(object.substr(object.find('.') + 1));
        m_madeHere.push_back(object);
    }
}

int DatasetTables::AskMakeAnew(const std::string& question, int defaultAnswer, const char* routine)
{
    const int length = static_cast<int>(question.size());
    const int useDefault = 1;
    int answer = 0, status = 0;
    getkvan(question.c_str(), &length, &answer, &defaultAnswer, &useDefault, &status);
    Making& m = TheMaking();
    if (answer != XU_ANSWER_NO || !m.open)
        return answer;
    std::vector<std::string> dropped;
    for (const Made& made : m.made)
        if (made.dropped)
            dropped.push_back(made.object);
    const std::string dataset = m.dataset;
    if (CommitMaking(routine) == 0 && !dropped.empty())
        Line(" *** " + List(dropped, " and ") + (dropped.size() > 1 ? " stay" : " stays") +
             " dropped: no table of " + dataset + " was made anew ***");
    return answer;
}

void DatasetTables::KeepRowsInMaking()
{
    g_nextWithRows = true;
    g_nextWithRowsOperation = OperationDepth();
}

int DatasetTables::CommitMaking(const char* routine)
{
    kvora::esql::Context& ctx = Ctx();
    ctx.Commit();
    const long code = ctx.sqlca().sqlcode;
    if (code >= 0)
        return 0;
    OracleErrorReport(ctx, routine, true);
    ctx.Rollback();
    return static_cast<int>(code);
}

} // namespace xucommon
