// The PostgreSQL back end's connection (see ora_pg_p.h).
#include "ora_pg_p.h"

#include "ora_admin.h"
#include "ora_errors.h"
#include "ora_ident.h"
#include "ora_values.h"

#include "kvwait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace kvora::pg {

namespace {

// Session settings: dates as 'YYYY-MM-DD HH24:MI:SS' (the stored form the
// value layer reads), names only where they are written qualified, and a
// lock wait as long as the file back end's.
const char* const kSessionSettings =
    "SET search_path TO pg_catalog; SET DateStyle TO ISO, YMD; SET lock_timeout TO '30s';"
    " SET client_min_messages TO warning; LISTEN kvora_catalog";

// How long a connection may take to open, as libpq's connect_timeout.
constexpr int kConnectSeconds = 30;

void IgnoreNotice(void*, const char*) {}

std::string Field(const PGresult* r, int field)
{
    const char* p = r ? PQresultErrorField(r, field) : nullptr;
    return p ? std::string(p) : std::string();
}

bool NameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The name at the server's error position in the statement's text (its
// characters counted from 1): the last of a dotted chain ("t"."col" gives
// col); "" when the position names none.
std::string NameAtPosition(std::string_view text, const std::string& position)
{
    const long characters = std::strtol(position.c_str(), nullptr, 10);
    if (characters < 1)
        return std::string();
    std::size_t at = 0;
    for (long n = 1; n < characters && at < text.size(); ++n)
        for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++at) {
        }
    std::string last;
    for (;;) {
        std::string part;
        if (at < text.size() && text[at] == '"') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == '"' && (at + 1 >= text.size() || text[at + 1] != '"'))
                    break;
                part += text[at];
                at += text[at] == '"' ? 1 : 0;
            }
            ++at;
        } else {
            for (; at < text.size() && NameCharacter(text[at]); ++at)
                part += text[at];
        }
        if (part.empty())
            break;
        last = part;
        if (at >= text.size() || text[at] != '.')
            break;
        ++at;
    }
    return last;
}

// A refused connection as libpq's message in its PQERRORS_VERBOSE form
// gives it ("...: FATAL:  53300: <the server's words>" on a line of its
// own): the SQLSTATE and the server's words; "" when the server sent none
// (no server answered, the time ran out).
struct Refusal
{
    std::string state, words;
};

Refusal RefusalOf(std::string_view message)
{
    Refusal refusal;
    const auto code = [](std::string_view s) {
        return s.size() == 5 &&
               std::all_of(s.begin(), s.end(), [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z'); });
    };
    for (std::size_t start = 0; start < message.size();) {
        std::size_t end = message.find('\n', start);
        if (end == std::string_view::npos)
            end = message.size();
        const std::string_view line = message.substr(start, end - start);
        // the last ":  " that a state and ": " follow
        for (std::size_t mark = line.rfind(":  "); mark != std::string_view::npos;
             mark = mark == 0 ? std::string_view::npos : line.rfind(":  ", mark - 1)) {
            const std::string_view rest = line.substr(mark + 3);
            if (code(rest.substr(0, 5)) && (rest.size() == 5 || rest.substr(5, 2) == ": ")) {
                refusal.state = std::string(rest.substr(0, 5));
                refusal.words = rest.size() > 7 ? std::string(rest.substr(7)) : std::string();
                break;
            }
        }
        start = end + 1;
    }
    return refusal;
}

// The Oracle error of a connection that the server refused for a cause
// other than the login, the right to connect or the database: too many
// sessions, a server starting or stopping, a database closed to
// connections; else a refused connection.
int RefusedConnectionCode(const std::string& state)
{
    if (state == "53300")
        return 18;
    if (state == "57P03")
        return 1033;
    if (state == "55000")
        return 1035;
    return 12564;
}

} // namespace

std::string LocalLockTimeout(int seconds)
{
    return "SET LOCAL lock_timeout TO " + std::to_string(std::max(1LL, seconds * 1000LL));
}

} // namespace kvora::pg

namespace kvora {

// Here rather than with the administration: the connection says it too.
std::string ServerAddressText(std::string_view host, std::string_view port)
{
    return (host.empty() ? std::string("libpq's default host") : std::string(host)) +
           (port.empty() ? std::string() : " port " + std::string(port));
}

std::string NoDatabaseText(std::string_view host, std::string_view port, std::string_view database)
{
    return "the server at " + ServerAddressText(host, port) + " answers but has no database " + std::string(database);
}

std::string NoServerText(std::string_view host, std::string_view port)
{
    return "no server answers at " + ServerAddressText(host, port);
}

} // namespace kvora

namespace kvora::pg {

std::unique_ptr<Connection> Connection::Open(const ServiceLocation& at, std::string_view user,
                                             std::string_view password, Error& error)
{
    // Keepalives both ways over TCP, so that a machine that vanishes is
    // taken for gone within about two minutes: the server then ends its
    // session, which lets go of the locks it held (a loader's writers'
    // lock), and the program here hears that its server is gone.
    std::vector<std::string> keys{"dbname",         "application_name", "client_encoding", "keepalives",
                                  "keepalives_idle", "keepalives_interval", "keepalives_count", "options"};
    std::vector<std::string> values{at.database, "tambrin", "UTF8", "1", "60", "10", "6",
                                    "-c tcp_keepalives_idle=60 -c tcp_keepalives_interval=10 -c tcp_keepalives_count=6"};
    if (!at.host.empty()) {
        keys.emplace_back("host");
        values.push_back(at.host);
    }
    if (!at.port.empty()) {
        keys.emplace_back("port");
        values.push_back(at.port);
    }
    if (!user.empty()) {
        keys.emplace_back("user");
        values.emplace_back(user);
        keys.emplace_back("password");
        values.emplace_back(password);
    }
    std::unique_ptr<Connection> failed;
    std::unique_ptr<Connection> c = Connect(keys, values, kConnectSeconds, failed);
    if (!c) {
        error = OpenError(at, failed.get());
        return nullptr;
    }
    try {
        c->Exec(kSessionSettings);
        c->PrepareGuards();
    } catch (const OraException& e) {
        error = e.error();
        return nullptr;
    }
    return c;
}

std::unique_ptr<Connection> Connection::OpenLike(const Connection& other, int seconds, Error& error)
{
    // The options the other one was opened with (its password too), but
    // for the name of the program, which is what others read of a holder
    // of the writers' lock.
    std::vector<std::string> keys, values;
    if (PQconninfoOption* options = PQconninfo(other.m_conn)) {
        for (const PQconninfoOption* o = options; o->keyword; ++o)
            if (o->val && *o->val && std::strcmp(o->keyword, "application_name") != 0) {
                keys.emplace_back(o->keyword);
                values.emplace_back(o->val);
            }
        PQconninfoFree(options);
    }
    keys.emplace_back("application_name");
    values.emplace_back("tambrin");
    std::unique_ptr<Connection> failed;
    std::unique_ptr<Connection> c = Connect(keys, values, seconds, failed);
    const char* host = PQhost(other.m_conn);
    const char* port = PQport(other.m_conn);
    const char* database = PQdb(other.m_conn);
    if (!c) {
        error = OpenError({"", host ? host : "", port ? port : "", database ? database : ""}, failed.get());
        return nullptr;
    }
    try {
        c->Exec("SET search_path TO pg_catalog; SET client_min_messages TO warning");
    } catch (const OraException& e) {
        error = e.error();
        return nullptr;
    }
    return c;
}

std::unique_ptr<Connection> Connection::Connect(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values, int seconds,
                                                std::unique_ptr<Connection>& failed)
{
    std::vector<const char*> k, v;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].c_str());
        v.push_back(values[i].c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    std::unique_ptr<Connection> c(new Connection());
    c->m_conn = PQconnectStartParams(k.data(), v.data(), 0);
    if (!c->m_conn || !c->Connected(seconds)) {
        failed = std::move(c);
        return nullptr;
    }
    PQsetNoticeProcessor(c->m_conn, IgnoreNotice, nullptr);
    return c;
}

Error Connection::OpenError(const ServiceLocation& at, const Connection* failed)
{
    PGconn* conn = failed ? failed->m_conn : nullptr;
    // Told by the server's SQLSTATE: its message is in its own language.
    const Refusal refusal = conn ? RefusalOf(PQerrorMessage(conn)) : Refusal();
    const std::string& state = refusal.state;
    Error error;
    if (state.starts_with("28") || (conn && PQconnectionNeedsPassword(conn)))
        error = MakeError(1017);
    else if (state == "42501") {
        // A role that is no user of the service may not connect to its
        // database: to the service it is no user.
        error = MakeError(1017);
        error.text += ": the database " + at.database + " is open to the users of its service alone";
    }
    else if (state == "3D000") {
        // Oracle's words alone do not say that the server answered.
        error = MakeError(1034);
        error.text += ": " + NoDatabaseText(at.host, at.port, at.database);
    }
    else if (!state.empty()) {
        // The server answered: its own cause, in its own words.
        error = MakeError(RefusedConnectionCode(state));
        error.text += ": the server at " + ServerAddressText(at.host, at.port) + " refuses the connection: " +
                      (refusal.words.empty() ? std::string() : refusal.words + " ") + "(SQLSTATE " + state + ")";
    }
    else {
        error = MakeError(12541);
        error.text += ": " + NoServerText(at.host, at.port);
    }
    return error;
}

bool Connection::Connected(int seconds)
{
    using Clock = std::chrono::steady_clock;
    if (PQstatus(m_conn) == CONNECTION_BAD)
        return false;
    // A refusal's message then carries the server's SQLSTATE and words.
    PQsetErrorVerbosity(m_conn, PQERRORS_VERBOSE);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (step != PGRES_POLLING_OK && step != PGRES_POLLING_FAILED) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd socket{PQsocket(m_conn), static_cast<short>(step == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&socket, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready > 0)
            step = PQconnectPoll(m_conn);
    }
    PQsetErrorVerbosity(m_conn, PQERRORS_DEFAULT);
    return step == PGRES_POLLING_OK;
}

Connection::~Connection()
{
    PQfinish(m_conn);
}

// Prepared once, so that the server does not parse them for every
// statement.
void Connection::PrepareGuards()
{
    for (const char* command : {"SAVEPOINT kvora_statement", "RELEASE SAVEPOINT kvora_statement", "BEGIN"}) {
        Result r(PQprepare(m_conn, command, command, 0, nullptr));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            Throw(r.get());
    }
}

void Connection::DropStatements()
{
    Exec("DEALLOCATE ALL");
    PrepareGuards();
}

bool Connection::InTransaction() const
{
    const PGTransactionStatusType s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

bool Connection::Lost() const
{
    return PQstatus(m_conn) != CONNECTION_OK;
}

Error Connection::ErrorOf(const PGresult* r, const Written& written) const
{
    if (Lost())
        return MakeError(3113);
    const std::string message = r ? Field(r, PG_DIAG_MESSAGE_PRIMARY) : std::string(PQerrorMessage(m_conn));
    if (const int code = OracleErrorCodeFromText(message.c_str()))
        return Error{code, message};
    const std::string state = Field(r, PG_DIAG_SQLSTATE);
    const std::string schema = Field(r, PG_DIAG_SCHEMA_NAME);
    switch (const int code = OracleErrorCodeFromState(state.c_str())) {
    case 0:
        return MakeError(600, {"postgresql", state + " " + message});
    case 1:
        return MakeError(1, {schema + "." + Field(r, PG_DIAG_CONSTRAINT_NAME)});
    case 1400:
        return MakeError(written.kind == Written::Kind::Update ? 1407 : 1400,
                         {QuotedName(schema, Field(r, PG_DIAG_TABLE_NAME)) + "." +
                          QuotedName("", Field(r, PG_DIAG_COLUMN_NAME))});
    case 2291: {
        // The result names the referencing table, whichever side failed.
        const std::string name = schema + "." + Field(r, PG_DIAG_CONSTRAINT_NAME);
        const bool referencing = written.owner == schema && written.table == Field(r, PG_DIAG_TABLE_NAME);
        const bool keyKept = written.kind == Written::Kind::Delete ||
                             (written.kind == Written::Kind::Update && !referencing);
        return MakeError(keyKept ? 2292 : 2291, {name});
    }
    case 904: {
        const std::string column = Field(r, PG_DIAG_COLUMN_NAME);
        const std::string name =
            column.empty() ? NameAtPosition(written.text, Field(r, PG_DIAG_STATEMENT_POSITION)) : column;
        return MakeError(904, {"\"" + ToUpperAscii(name) + "\""});
    }
    case 12899:
        return MakeError(12899, {"", "", ""});
    default:
        return MakeError(code);
    }
}

void Connection::Throw(const PGresult* r, const Written& written) const
{
    throw OraException(ErrorOf(r, written));
}

PGresult* Connection::NextResult(bool mayCancel)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kPoll = std::chrono::milliseconds(kWaitPollMs);
    if (!HasWaitHandler() || !PQisBusy(m_conn))
        return PQgetResult(m_conn);
    bool cancelled = false;
    Clock::time_point next = Clock::now() + kPoll;
    while (PQisBusy(m_conn)) {
        const Clock::time_point now = Clock::now();
        if (now >= next) {
            // Called on while the answer is on its way, cancelled or not.
            if (CallWaitHandler() && mayCancel && !cancelled) {
                cancelled = true;
                SendCancel();
            }
            next = Clock::now() + kPoll;
            continue;
        }
        pollfd socket{PQsocket(m_conn), POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
        const int ready = ::poll(&socket, 1, static_cast<int>(wait));
        // A broken connection: PQgetResult says what became of it.
        if ((ready < 0 && errno != EINTR) || (ready > 0 && !PQconsumeInput(m_conn)))
            break;
    }
    return PQgetResult(m_conn);
}

Result Connection::LastResult(bool mayCancel)
{
    Result last;
    while (PGresult* r = NextResult(mayCancel)) {
        last.reset(r);
        const ExecStatusType s = PQresultStatus(r);
        if (s == PGRES_COPY_IN || s == PGRES_COPY_OUT || s == PGRES_COPY_BOTH || Lost())
            break;
    }
    return last;
}

void Connection::SendCancel()
{
    PGcancel* cancel = PQgetCancel(m_conn);
    if (!cancel)
        return;
    char error[256];
    // Unanswered, the statement goes on waiting as it would without Cancel.
    PQcancel(cancel, error, sizeof error);
    PQfreeCancel(cancel);
}

void Connection::Exec(const std::string& sql, bool stoppable)
{
    // The commands run here open and end transactions and savepoints and
    // change the catalog: the handler is called, but cancels only what the
    // caller undoes itself, and only for a stop.
    Result r = PQsendQuery(m_conn, sql.c_str()) ? LastResult(stoppable && WaitHandlerStops()) : Result();
    const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        Throw(r.get());
}

template <typename Send>
Result Connection::Run(Send send, Guard guard)
{
    if (guard == Guard::Savepoint && !InTransaction())
        guard = Guard::None;
    if (guard == Guard::Begin && InTransaction())
        guard = Guard::Savepoint;
    if (guard == Guard::None) {
        if (!send())
            Throw(nullptr);
        Result last;
        while (PGresult* r = NextResult())
            last.reset(r);
        return last;
    }
    // One round trip: SAVEPOINT (or BEGIN), the statement, RELEASE, sync.
    if (!PQenterPipelineMode(m_conn))
        Throw(nullptr);
    const char* open = guard == Guard::Begin ? "BEGIN" : "SAVEPOINT kvora_statement";
    bool sent = PQsendQueryPrepared(m_conn, open, 0, nullptr, nullptr, nullptr, 0);
    // The server keeps a pipeline's answers until its end: asked to, it
    // sends the opening's at once, so that a wait handler sees the
    // statement's wait as the statement's.
    if (sent && HasWaitHandler())
        sent = PQsendFlushRequest(m_conn);
    sent = sent && send();
    if (sent && guard == Guard::Savepoint)
        sent = PQsendQueryPrepared(m_conn, "RELEASE SAVEPOINT kvora_statement", 0, nullptr, nullptr, nullptr, 0);
    sent = sent && PQpipelineSync(m_conn);
    Result kept;
    // A RELEASE that failed (a cancel request that came as the statement
    // ended): the statement is undone and fails with it.
    Result released;
    if (sent) {
        int command = 0;
        for (int nulls = 0; nulls < 8;) {
            // Only the statement: a cancelled SAVEPOINT or BEGIN would leave
            // the transaction aborted.
            PGresult* r = NextResult(command == 1);
            if (!r) {
                ++command;
                if (Lost())
                    break;
                ++nulls;
                continue;
            }
            nulls = 0;
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (command == 1)
                kept.reset(r);
            else if (command == 2 && status == PGRES_FATAL_ERROR)
                released.reset(r);
            else
                PQclear(r);
        }
    }
    PQexitPipelineMode(m_conn);
    if (!sent || Lost())
        Throw(kept.get());
    if (released && kept && PQresultStatus(kept.get()) != PGRES_FATAL_ERROR)
        kept = std::move(released);
    const ExecStatusType s = kept ? PQresultStatus(kept.get()) : PGRES_FATAL_ERROR;
    if (s == PGRES_FATAL_ERROR || s == PGRES_PIPELINE_ABORTED || !kept) {
        Result undo(PQexec(m_conn, guard == Guard::Begin
                                       ? "ROLLBACK"
                                       : "ROLLBACK TO SAVEPOINT kvora_statement; RELEASE SAVEPOINT kvora_statement"));
    }
    return kept;
}

Result Connection::Query(const std::string& sql, const std::vector<const char*>& params, Guard guard)
{
    Result r = Run(
        [&] {
            return PQsendQueryParams(m_conn, sql.c_str(), static_cast<int>(params.size()), nullptr, params.data(),
                                     nullptr, nullptr, 0) != 0;
        },
        guard);
    const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        Throw(r.get(), Written{Written::Kind::Other, {}, {}, sql});
    return r;
}

void Connection::Prepare(const std::string& name, const std::string& sql)
{
    Result r = Run([&] { return PQsendPrepare(m_conn, name.c_str(), sql.c_str(), 0, nullptr) != 0; },
                   Guard::Savepoint);
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        Throw(r.get(), Written{Written::Kind::Other, {}, {}, sql});
}

Result Connection::Execute(const std::string& name, int count, const char* const* values, Guard guard,
                           const Written& written)
{
    Result r;
    if (guard == Guard::None || (guard == Guard::Savepoint && !InTransaction())) {
        if (PQsendQueryPrepared(m_conn, name.c_str(), count, values, nullptr, nullptr, 0))
            r = LastResult();
    } else {
        r = Run(
            [&] { return PQsendQueryPrepared(m_conn, name.c_str(), count, values, nullptr, nullptr, 0) != 0; },
            guard);
    }
    const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        const char* state = r ? PQresultErrorField(r.get(), PG_DIAG_SQLSTATE) : nullptr;
        const char* where = r ? PQresultErrorField(r.get(), PG_DIAG_SOURCE_FUNCTION) : nullptr;
        if (state && where && std::strcmp(state, "0A000") == 0 && std::strcmp(where, "RevalidateCachedQuery") == 0)
            throw StalePlan(ErrorOf(r.get(), written));
        Throw(r.get(), written);
    }
    return r;
}

bool Connection::OpenBatch()
{
    const bool began = !InTransaction();
    Exec(began ? "BEGIN" : "SAVEPOINT kvora_batch");
    return began;
}

void Connection::CloseBatch(bool began, bool keep)
{
    if (keep) {
        if (!began)
            Exec("RELEASE SAVEPOINT kvora_batch");
    } else
        Exec(began ? "ROLLBACK" : "ROLLBACK TO SAVEPOINT kvora_batch; RELEASE SAVEPOINT kvora_batch");
}

Connection::BatchResult Connection::ExecuteBatch(const std::string& name, int count,
                                                 const std::vector<const char*>& values, int rows, const Written& written)
{
    // Rows to a round trip: their results stay well within the socket's
    // buffers, so that sending never waits for the server to be read.
    constexpr int kRowsPerTrip = 1000;
    BatchResult out;
    if (rows <= 0)
        return out;
    const bool began = OpenBatch();
    long long done = 0;
    for (int first = 0; first < rows && out.failed < 0; first += kRowsPerTrip) {
        const int last = std::min(rows, first + kRowsPerTrip);
        if (!PQenterPipelineMode(m_conn))
            Throw(nullptr);
        bool sent = true;
        for (int r = first; r < last && sent; ++r)
            sent = PQsendQueryPrepared(m_conn, name.c_str(), count, count ? &values[static_cast<std::size_t>(r) * count]
                                                                          : nullptr,
                                       nullptr, nullptr, 0) != 0;
        sent = sent && PQpipelineSync(m_conn);
        int row = first;
        for (int nulls = 0; sent && nulls < 8;) {
            PGresult* r = NextResult();
            if (!r) {
                ++row; // the end of one row's results
                if (Lost())
                    break;
                ++nulls;
                continue;
            }
            nulls = 0;
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
                done += std::atoll(PQcmdTuples(r));
            } else if (out.failed < 0 && status != PGRES_PIPELINE_ABORTED) {
                out.failed = row;
                out.error = ErrorOf(r, written);
            }
            PQclear(r);
        }
        PQexitPipelineMode(m_conn);
        if (!sent || Lost())
            Throw(nullptr);
    }
    CloseBatch(began, out.failed < 0);
    if (out.failed < 0) {
        out.rows = done;
        return out;
    }
    // Everything was undone: the rows before the failing one run again.
    const BatchResult before = ExecuteBatch(name, count, values, out.failed, written);
    if (before.failed >= 0)
        return before;
    out.rows = before.rows;
    return out;
}

bool Connection::CopyRows(const std::string& copy, int count, const std::vector<const char*>& values, int rows,
                          long long& done)
{
    const bool began = OpenBatch();
    Result start = PQsendQuery(m_conn, copy.c_str()) ? LastResult() : Result();
    if (PQresultStatus(start.get()) != PGRES_COPY_IN) {
        if (Lost())
            Throw(start.get());
        CloseBatch(began, false);
        return false;
    }
    // COPY's text form: tab between values, \N for NULL, the backslash,
    // tab and line ends escaped.
    std::string data;
    bool sent = true;
    for (int r = 0; r < rows && sent; ++r) {
        for (int c = 0; c < count; ++c) {
            if (c)
                data += '\t';
            const char* v = values[static_cast<std::size_t>(r) * count + c];
            if (!v) {
                data += "\\N";
                continue;
            }
            for (; *v; ++v) {
                switch (*v) {
                case '\\': data += "\\\\"; break;
                case '\t': data += "\\t"; break;
                case '\n': data += "\\n"; break;
                case '\r': data += "\\r"; break;
                default: data += *v; break;
                }
            }
        }
        data += '\n';
        if (data.size() >= (1u << 20) || r + 1 == rows) {
            sent = PQputCopyData(m_conn, data.data(), static_cast<int>(data.size())) == 1;
            data.clear();
        }
    }
    sent = PQputCopyEnd(m_conn, sent ? nullptr : "not sent") == 1 && sent;
    Result end(NextResult());
    const bool copied = sent && PQresultStatus(end.get()) == PGRES_COMMAND_OK;
    if (copied)
        done = std::atoll(PQcmdTuples(end.get()));
    while (PGresult* r = NextResult())
        PQclear(r);
    if (Lost())
        Throw(end.get());
    CloseBatch(began, copied);
    return copied;
}

bool Connection::CatalogChanged()
{
    if (!PQconsumeInput(m_conn))
        return false;
    // The session has already dropped what its own changes made stale.
    const int self = PQbackendPID(m_conn);
    bool changed = false;
    while (PGnotify* n = PQnotifies(m_conn)) {
        changed = changed || n->be_pid != self;
        PQfreemem(n);
    }
    return changed;
}

std::string_view NumericText(std::string_view text, std::string& scratch)
{
    if (scratch.size() < kOracleNumberTextMax)
        scratch.resize(kOracleNumberTextMax);
    return std::string_view(scratch.data(), NumericText(text, scratch.data()));
}

std::size_t NumericText(std::string_view text, char* out)
{
    const std::size_t dot = text.find('.');
    bool integral = dot == std::string_view::npos;
    if (!integral)
        integral = text.find_first_not_of('0', dot + 1) == std::string_view::npos;
    if (integral) {
        std::int64_t v = 0;
        const std::string_view whole = text.substr(0, dot);
        const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), v);
        if (ec == std::errc() && end == whole.data() + whole.size())
            return OracleNumberText(v, out);
    }
    const std::string copy(text);
    return OracleNumberText(std::strtod(copy.c_str(), nullptr), out);
}

} // namespace kvora::pg
