// Statement execution and fetch on a PostgreSQL server (see ora_cursor.h):
// parameters travel as text, a query's result comes whole, numbers arrive
// as NUMERIC text and are rendered by Oracle's number rule.
#include "ora_cursor.h"

#include "ora_ident.h"
#include "ora_pg_p.h"
#include "ora_values.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace kvora {

namespace {

bool IsNumberType(Oid type)
{
    // NUMERIC, INT2, INT4, INT8, FLOAT4, FLOAT8
    return type == 1700 || type == 21 || type == 23 || type == 20 || type == 700 || type == 701;
}

constexpr Oid kByteaType = 17;

constexpr int kCannotExtendTable = 1653;
constexpr int kCurrvalNotDefined = 8002;
constexpr int kNextvalExceedsMax = 8004;

// Whether the server refuses the sequence's NEXTVAL (at its limit, not
// cycling) or its CURRVAL (no NEXTVAL yet in this session).
bool Refuses(pg::Connection& server, const sql::SequenceUse& u)
{
    const std::string name = QuoteSqlIdentifier(u.owner) + "." + QuoteSqlIdentifier(u.name);
    try {
        if (!u.next) {
            server.Query("SELECT pg_catalog.currval($1::regclass)", {name.c_str()}, pg::Guard::Savepoint);
            return false;
        }
        pg::Result r = server.Query(
            "SELECT 1 FROM pg_catalog.pg_sequences WHERE schemaname = $1 AND sequencename = $2 AND NOT cycle"
            " AND CASE WHEN increment_by > 0 THEN last_value > max_value - increment_by"
            " ELSE last_value < min_value - increment_by END",
            {u.owner.c_str(), u.name.c_str()}, pg::Guard::Savepoint);
        return PQntuples(r.get()) > 0;
    } catch (const OraException& e) {
        return !u.next && e.error().code == kCurrvalNotDefined;
    }
}

// What the server's error does not name, named by the statement: a full
// disk names the file it could not extend, where the embedded back end
// names the table the statement writes; a sequence refused is named by no
// field of the error.  Of several sequences of the statement, the one the
// server refuses.
Error NamedByTheStatement(const Error& e, const Translation& t, pg::Connection& server)
{
    if (e.code == kCannotExtendTable && !t.targetName.empty())
        return MakeError(kCannotExtendTable, {t.targetOwner + "." + t.targetName});
    if (e.code != kCurrvalNotDefined && e.code != kNextvalExceedsMax)
        return e;
    std::vector<const sql::SequenceUse*> uses;
    for (const sql::SequenceUse& u : t.sequences)
        if (u.next == (e.code == kNextvalExceedsMax))
            uses.push_back(&u);
    const auto named = uses.size() == 1 ? uses.begin()
                                        : std::find_if(uses.begin(), uses.end(),
                                                       [&](const sql::SequenceUse* u) { return Refuses(server, *u); });
    return named == uses.end() ? e : MakeError(e.code, {(*named)->name});
}

int Hex(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

// What the statement writes, for the server's errors.
pg::Written WrittenBy(const Translation& t)
{
    using Kind = pg::Written::Kind;
    const Kind kind = t.kind == sql::StmtKind::Insert   ? Kind::Insert
                      : t.kind == sql::StmtKind::Update ? Kind::Update
                      : t.kind == sql::StmtKind::Delete ? Kind::Delete
                                                        : Kind::Other;
    return {kind, t.targetOwner, t.targetName, t.sql};
}

} // namespace

void Cursor::ServerPrepare()
{
    m_session.ServerStatement(m_translation->sql);
    const auto count = static_cast<std::size_t>(BindCount());
    m_params.assign(count, std::string());
    m_paramValues.assign(count, nullptr);
}

void Cursor::ServerBind(int position, const BoundValue& value)
{
    if (position < 1 || position > static_cast<int>(m_params.size()))
        return;
    const auto i = static_cast<std::size_t>(position - 1);
    std::string& p = m_params[i];
    switch (value.type) {
    case BoundValue::Type::Null:
        m_paramValues[i] = nullptr;
        return;
    case BoundValue::Type::Integer:
        p = std::to_string(value.i);
        break;
    case BoundValue::Type::Real: {
        // The shortest text that reads back as the same double.
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.d);
        p.assign(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
        break;
    }
    case BoundValue::Type::Text:
        // Parameters are NUL-terminated: a host text ends at its first NUL.
        p.assign(value.text.data(), strnlen(value.text.data(), value.text.size()));
        break;
    }
    m_paramValues[i] = p.empty() ? nullptr : p.c_str();
}

void Cursor::ServerBindStored(int position, const BoundValue& value)
{
    const StoreRule* rule = StoreRuleOf(position);
    if (!rule || StoredAsBound(*rule, value)) {
        if (rule && m_storeErrorCount > 0)
            SetStoreError(position, Error());
        ServerBind(position, value);
        return;
    }
    std::string& scratch = m_storedTexts[static_cast<std::size_t>(position - 1)];
    BoundValue stored;
    if (Error error; !ApplyStoreRule(*rule, value, stored, scratch, error)) {
        SetStoreError(position, std::move(error));
        ServerBind(position, BoundValue());
        return;
    }
    if (m_storeErrorCount > 0)
        SetStoreError(position, Error());
    ServerBind(position, stored);
}

long long Cursor::ServerExecute()
{
    if (IsDml())
        m_session.EndSchemaWorkBeforeDml();
    if (IsDml() && m_storeErrorCount > 0) {
        for (const Error& e : m_storeErrors)
            if (e.code != 0)
                throw OraException(e);
    }
    ServerClear();
    const auto execute = [this] {
        return m_session.Server()->Execute(m_session.ServerStatement(m_translation->sql),
                                           static_cast<int>(m_paramValues.size()), m_paramValues.data(),
                                           IsDml() ? pg::Guard::Begin : pg::Guard::Savepoint,
                                           WrittenBy(*m_translation));
    };
    pg::Result r;
    try {
        try {
            r = execute();
        } catch (const pg::StalePlan&) {
            // The notice of the change came before the refusal: taken, and
            // the statement planned again on the catalog as it is now.
            static_cast<void>(m_session.Server()->CatalogChanged());
            m_session.CatalogChanged();
            r = execute();
        }
    } catch (const OraException& e) {
        throw OraException(NamedByTheStatement(e.error(), *m_translation, *m_session.Server()));
    }
    if (IsQuery()) {
        m_result = r.release();
        m_row = -1;
        m_done = false;
        const int columns = PQnfields(m_result);
        m_numberColumns.assign(static_cast<std::size_t>(columns), 0);
        for (int c = 0; c < columns; ++c)
            m_numberColumns[static_cast<std::size_t>(c)] =
                IsNumberType(PQftype(m_result, c)) ? 1 : PQftype(m_result, c) == kByteaType ? 2 : 0;
        return 0;
    }
    m_rows = std::atoll(PQcmdTuples(r.get()));
    return m_rows;
}

std::string Cursor::ServerCopyStatement() const
{
    if (m_translation->kind != sql::StmtKind::Insert)
        return std::string();
    const std::string& sql = m_translation->sql;
    std::string values = " VALUES (";
    for (std::size_t i = 1; i <= m_params.size(); ++i)
        values += (i > 1 ? ", $" : "$") + std::to_string(i);
    values += ")";
    const std::string insert = "INSERT INTO ";
    if (m_params.empty() || sql.rfind(insert, 0) != 0 || sql.size() < insert.size() + values.size() ||
        sql.compare(sql.size() - values.size(), values.size(), values) != 0)
        return std::string();
    return "COPY " + sql.substr(insert.size(), sql.size() - values.size() - insert.size()) + " FROM STDIN";
}

void Cursor::ServerExecuteRows(int rows, const std::function<void(int)>& bindRow, long long& done)
{
    m_session.EndSchemaWorkBeforeDml();
    ServerClear();
    // Each row's values, NUL-terminated, one after another; -1 for NULL.
    std::string texts;
    std::vector<long long> offsets;
    const int count = static_cast<int>(m_params.size());
    offsets.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(count));
    std::unique_ptr<OraException> refused; // the error of the row that ended the rows taken
    int taken = 0;
    for (; taken < rows; ++taken) {
        try {
            bindRow(taken);
            if (m_storeErrorCount > 0)
                for (const Error& e : m_storeErrors)
                    if (e.code != 0)
                        throw OraException(e);
        } catch (const OraException& e) {
            refused = std::make_unique<OraException>(e);
            break;
        }
        for (int p = 0; p < count; ++p) {
            const char* v = m_paramValues[static_cast<std::size_t>(p)];
            if (!v) {
                offsets.push_back(-1);
                continue;
            }
            offsets.push_back(static_cast<long long>(texts.size()));
            texts.append(v);
            texts += '\0';
        }
    }
    std::vector<const char*> values;
    values.reserve(offsets.size());
    for (long long o : offsets)
        values.push_back(o < 0 ? nullptr : texts.data() + o);
    m_rows = 0;
    if (taken > 0) {
        pg::Connection& server = *m_session.Server();
        const std::string& name = m_session.ServerStatement(m_translation->sql);
        const std::string copy = ServerCopyStatement();
        long long copied = 0;
        if (!copy.empty() && server.CopyRows(copy, count, values, taken, copied)) {
            m_rows = copied;
        } else {
            const pg::Connection::BatchResult r =
                server.ExecuteBatch(name, count, values, taken, WrittenBy(*m_translation));
            m_rows = r.rows;
            if (r.failed >= 0) {
                done += m_rows;
                throw OraException(NamedByTheStatement(r.error, *m_translation, server));
            }
        }
    }
    done += m_rows;
    if (refused)
        throw *refused;
}

void Cursor::ServerClear()
{
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
}

const char* Cursor::ServerValue(int column) const
{
    return PQgetvalue(m_result, m_row, column);
}

int Cursor::ServerValueType(int column) const
{
    if (PQgetisnull(m_result, m_row, column))
        return SQLITE_NULL;
    switch (m_numberColumns[static_cast<std::size_t>(column)]) {
    case 1:
        return std::strpbrk(ServerValue(column), ".eEN") ? SQLITE_FLOAT : SQLITE_INTEGER;
    case 2:
        return SQLITE_BLOB;
    default:
        return SQLITE_TEXT;
    }
}

std::string_view Cursor::ServerBytes(int column) const
{
    const char* v = ServerValue(column);
    const auto n = static_cast<std::size_t>(PQgetlength(m_result, m_row, column));
    if (m_numberColumns[static_cast<std::size_t>(column)] != 2 || n < 2 || v[0] != '\\' || v[1] != 'x')
        return std::string_view(v, n);
    // bytea arrives in hex: \x4142
    m_bytes.clear();
    for (std::size_t i = 2; i + 1 < n; i += 2)
        m_bytes += static_cast<char>(Hex(v[i]) * 16 + Hex(v[i + 1]));
    return m_bytes;
}

std::size_t Cursor::ServerNumberText(int column, char* out) const
{
    return pg::NumericText(ServerBytes(column), out);
}

bool Cursor::ServerPlainText(int column, char* number, std::string_view& text) const
{
    if (PQgetisnull(m_result, m_row, column))
        return false;
    switch (m_numberColumns[static_cast<std::size_t>(column)]) {
    case 1: {
        const std::string_view value(PQgetvalue(m_result, m_row, column),
                                     static_cast<std::size_t>(PQgetlength(m_result, m_row, column)));
        text = std::string_view(number, pg::NumericText(value, number));
        break;
    }
    case 2:
        text = ServerBytes(column);
        break;
    default:
        text = std::string_view(PQgetvalue(m_result, m_row, column),
                                static_cast<std::size_t>(PQgetlength(m_result, m_row, column)));
        break;
    }
    return true;
}

} // namespace kvora
