// The writers of tables (TableWriter, entered as their libraries load) and
// the making of a load's tables: the statements that make, grant and drop
// them, from the first to the next COMMIT or ROLLBACK.  They form one
// transaction, on a server and in a folder; a stop (Ctrl-C, SIGTERM) while
// they run ends the load after the statement that runs and says what of
// them stays, as the end of a load that leaves its making open does.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_session.h"
#include "xforc.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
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
    bool oneTransaction = false; // undone as a whole
    bool server = false;         // on a server (else in a folder)
    bool signals = false;        // stops are taken while it runs
    std::size_t operation = 0;   // the writer's operation it was opened in (OperationDepth)
    kvora::esql::Context* context = nullptr; // whose connection it runs on
    std::string dataset;
    std::vector<Made> made;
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

// What a stop says: before the commit, that nothing stays; else what was
// made, which stays.  The same for a making the load rolled back or left.
std::string Notice(const Making& m, bool committed, Ending ending = Ending::Stopped)
{
    const std::string head =
        ending == Ending::Stopped      ? " *** The load was stopped while it made the tables of " + m.dataset + ": "
        : ending == Ending::RolledBack ? " *** The load rolled back the making of the tables of " + m.dataset + ": "
                                       : " *** The load ended before it had made the tables of " + m.dataset + ": ";
    const Kept& kept = TheKept();
    std::vector<Made> before = kept.dataset == m.dataset ? kept.made : std::vector<Made>();
    if (m.oneTransaction && !committed) {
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

// The notice of a stop at once, kept in step with the making.
void KeepNotice(const Making& m)
{
    const std::string text = "\n" + Notice(m, false) + "\n";
    HoldStops(true);
    const std::size_t n = std::min(text.size(), sizeof g_notice);
    std::memcpy(g_notice, text.data(), n);
    g_noticeLength = static_cast<std::sig_atomic_t>(n);
    HoldStops(false);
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
    // Between statements (waiting for an answer, say), or a second stop:
    // the end of the connection undoes the making (in a folder the end of
    // the program leaves its transaction uncommitted).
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

void CloseMaking(bool committed)
{
    Making& m = TheMaking();
    if (!m.open)
        return;
    // The stops are held while the making goes: one that comes meanwhile
    // is taken as one during the commit, not with the open making's notice.
    HoldStops(true);
    g_inStatement = 0;
    int stop = g_stop;
    if (stop == 0 && m.signals)
        stop = TakeHeldStop();
    if (m.signals) {
        // (unless another handler was put over this one meanwhile)
        for (const auto& [signal, saved] : {std::pair{SIGINT, &m.savedInt}, {SIGTERM, &m.savedTerm}}) {
            struct sigaction now = {};
            sigaction(signal, nullptr, &now);
            if (now.sa_handler == OnStop)
                sigaction(signal, saved, nullptr);
        }
    }
    g_stop = 0;
    g_noticeLength = 0;
    HoldStops(false);
    const std::string notice = Notice(m, committed);
    // A making the load's rollback undid, or its failed commit: said, for
    // what the load said of its drops and tables.
    const std::string undone =
        !committed && !g_undoing && m.oneTransaction && !m.made.empty() ? Notice(m, false, Ending::RolledBack)
                                                                        : std::string();
    // What stays, for a later making of the load to say.
    if (committed || !m.oneTransaction) {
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
    const std::string notice = Notice(m, false, ending);
    // (the rollback undoes the making; its end closes it)
    g_undoing = true;
    if (m.oneTransaction)
        m.context->Rollback();
    CloseMaking(false);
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
    if (!m.open || !m.oneTransaction)
        return {};
    return UndoMaking();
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
    // (a stop while its COMMIT runs is taken once it is known what it kept)
    s->BeginSchemaWork([](bool committed) { CloseMaking(committed); }, g_nextWithRows, [] { g_inStatement = 1; });
    g_nextWithRows = false;
    m.oneTransaction = s->SchemaWorkIsOneTransaction();
    g_stop = 0;
    g_noticeFd = OutputDescriptor();
    SetBeforeRead(&StopIfAsked);
    SetAtQuit(&EndMaking);
    xforc::SetBeforeStop(&UndoUnfinished);
    KeepNotice(m);
    if (signals) {
        Catch(SIGINT, m.savedInt);
        Catch(SIGTERM, m.savedTerm);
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

bool DatasetTables::Run(const std::string& sql, const std::string& object, MadeKind kind, const std::string& grant)
{
    const bool console = !m_plan.writer || (m_plan.writer->Kind() != TableWriterKind::Library &&
                                            m_plan.writer->Kind() != TableWriterKind::Dialog);
    kvora::esql::Context& ctx = Ctx();
    // The drop of a table the load made, once its making was committed (a
    // load that ends before its rows), is a statement of its own, which
    // commits as DDL does; a drop the user answered for is a part of the
    // making of the tables made anew, which holds it until it commits
    // (where Oracle's DDL would commit it at once: a load that ends before
    // its new tables would leave the dataset without them).
    if (kind == MadeKind::Drop && !TheMaking().open && !g_nextWithRows &&
        std::find(m_madeHere.begin(), m_madeHere.end(), object) != m_madeHere.end()) {
        ctx.ExecuteImmediate(sql);
        return ctx.sqlca().sqlcode >= 0;
    }
    Making& m = OpenMaking(*this, ctx, console);
    // (a stop is held until the notice says what the statement made)
    g_inStatement = 1;
    ctx.ExecuteImmediate(sql);
    const bool ok = ctx.sqlca().sqlcode >= 0;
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
    // (a failed statement leaves its error for the caller's report first)
    if (ok)
        StopIfAsked();
    return ok;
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
