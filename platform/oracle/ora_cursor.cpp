// Statement execution and fetch (see ora_cursor.h).
#include "ora_cursor.h"
#include "ora_text.h"

#include "ora_pg_p.h"
#include "ora_values.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace kvora {

namespace {

constexpr int kSchemaWaitMs = 30000; // as long as a lock is waited for
constexpr int kLongestPauseMs = 100;

// Another connection's schema changes (a loader creating its tables) make
// SQLite prepare a statement again; a burst of them outlasts its own few
// retries.  `again` repeats the attempt after a pause, as a lock is waited
// for, until the schema holds still or kSchemaWaitMs have passed.
template <class Attempt>
int ThroughSchemaChanges(int rc, Attempt again)
{
    int waited = 0;
    for (int pause = 1; (rc & 0xff) == SQLITE_SCHEMA && waited < kSchemaWaitMs;
         pause = std::min(pause * 2, kLongestPauseMs)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        waited += pause;
        rc = again();
    }
    return rc;
}

// The statement stepped again from its start.
int StepAgain(sqlite3_stmt* stmt)
{
    sqlite3_reset(stmt);
    return sqlite3_step(stmt);
}

StatementTracer& Tracer()
{
    static StatementTracer tracer;
    return tracer;
}

TracedValue Traced(const BoundValue& v)
{
    switch (v.type) {
    case BoundValue::Type::Null: break;
    case BoundValue::Type::Integer: return {TracedValue::Type::Integer, v.i, 0.0, {}};
    case BoundValue::Type::Real: return {TracedValue::Type::Real, 0, v.d, {}};
    case BoundValue::Type::Text: return {TracedValue::Type::Text, 0, 0.0, std::string(v.text)};
    }
    return {};
}

} // namespace

void SetStatementTracer(StatementTracer tracer)
{
    Cursor::s_tracing = static_cast<bool>(tracer);
    Tracer() = std::move(tracer);
}

void Cursor::TraceBind(int position, TracedValue value)
{
    if (position < 1)
        return;
    if (m_tracedBinds.size() < static_cast<std::size_t>(position))
        m_tracedBinds.resize(static_cast<std::size_t>(position));
    m_tracedBinds[static_cast<std::size_t>(position - 1)] = std::move(value);
}

void Cursor::EndTrace()
{
    std::unique_ptr<TracedStatement> run = std::move(m_traced);
    if (!run || !s_tracing)
        return;
    run->rows = m_rows;
    Tracer()(*run);
}

Cursor::Cursor(Session& session) : m_session(session), m_server(session.IsServer()) {}

Cursor::~Cursor()
{
    Close();
}

void Cursor::Close()
{
    EndTrace();
    m_tracedBinds.clear();
    if (m_stmt)
        m_session.KeepStatement(m_translation->sql, m_stmt, m_generation);
    m_stmt = nullptr;
    if (m_server)
        ServerClear();
    m_translation.reset();
    m_text.clear();
    m_rows = 0;
    m_done = true;
    m_storeRules.clear();
    m_storeErrors.clear();
    m_storeErrorCount = 0;
    m_held.clear();
}

void Cursor::Parse(std::string_view sql)
{
    Close();
    m_session.Refresh();
    m_text = std::string(sql);
    m_translation = m_session.translator().Translate(sql);
    try {
        Prepare();
    } catch (const OraException&) {
        // A translation made before another connection changed the catalog.
        m_session.CatalogChanged();
        m_translation = m_session.translator().Translate(sql);
        Prepare();
    }
}

void Cursor::Prepare()
{
    m_storeRules.clear(); // they point into the translation before
    m_held.clear();       // the statement to come holds no bind of this cursor
    if (!m_translation->IsQuery() && !m_translation->IsDml())
        return;
    if (!m_server) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    const std::string& text = m_translation->sql;
    m_generation = m_session.catalog().Generation();
    m_stepped = false;
    const std::vector<StoreRule>& stores = m_translation->stores;
    const bool hasStoreRules = std::any_of(stores.begin(), stores.end(),
                                           [](const StoreRule& r) { return r.kind != StoreRule::Kind::None; });
    if (hasStoreRules) {
        m_storeRules.reserve(stores.size());
        for (const StoreRule& r : stores)
            m_storeRules.push_back(r.kind == StoreRule::Kind::None ? nullptr : &r);
    }
    m_storeErrors.assign(hasStoreRules ? stores.size() : 0, Error());
    m_storeErrorCount = 0;
    const std::size_t placeholders = std::max(m_storeErrors.size(), m_translation->bindNames.size());
    if (m_storedTexts.size() < placeholders)
        m_storedTexts.resize(placeholders);
    if (!m_server)
        m_held.assign(m_translation->bindNames.size(), Held());
    if (m_server) {
        ServerPrepare();
        return;
    }
    if ((m_stmt = m_session.TakeStatement(text)) != nullptr)
        return;
    const auto prepare = [this, &text] {
        return sqlite3_prepare_v3(m_session.Handle(), text.c_str(), static_cast<int>(text.size()),
                                  SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    };
    const int rc = ThroughSchemaChanges(prepare(), [this, &prepare] {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return prepare();
    });
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw OraException(m_session.SqliteError(rc, m_translation.get()));
    }
}

int Cursor::ColumnCount() const
{
    return m_translation ? static_cast<int>(m_translation->columns.size()) : 0;
}

const std::string& Cursor::BindName(int position) const
{
    return m_translation->bindNames[static_cast<std::size_t>(position - 1)];
}

void Cursor::Reset()
{
    sqlite3_reset(m_stmt);
    m_done = true;
    m_stepped = false;
}

void Cursor::SetStoreError(int position, Error error)
{
    if (position < 1 || position > static_cast<int>(m_storeErrors.size()))
        return;
    Error& slot = m_storeErrors[static_cast<std::size_t>(position - 1)];
    if (slot.code == 0 && error.code == 0)
        return;
    m_storeErrorCount += (error.code != 0) - (slot.code != 0);
    slot = std::move(error);
}

void Cursor::BindUnderRule(int position, const BoundValue& value, bool copy)
{
    const StoreRule* rule = StoreRuleOf(position);
    if (rule && !StoredAsBound(*rule, value)) {
        BindStored(position, *rule, value, copy);
        return;
    }
    if (m_storeErrorCount > 0)
        SetStoreError(position, Error());
    if (copy && value.type == BoundValue::Type::Text)
        BindKeptText(position, value.text);
    else
        BindBound(position, value, copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
}

void Cursor::BindKeptText(int position, std::string_view text)
{
    const auto i = static_cast<std::size_t>(position - 1);
    if (position < 1 || i >= m_storedTexts.size()) { // no such placeholder: SQLite says so
        sqlite3_bind_text(m_stmt, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return;
    }
    std::string& kept = m_storedTexts[i];
    kept.assign(text);
    sqlite3_bind_text(m_stmt, position, kept.data(), static_cast<int>(kept.size()), SQLITE_STATIC);
    Forget(position);
}

void Cursor::BindStored(int position, const StoreRule& rule, const BoundValue& value, bool copy)
{
    std::string& scratch = m_storedTexts[static_cast<std::size_t>(position - 1)];
    BoundValue stored;
    if (Error error; !ApplyStoreRule(rule, value, stored, scratch, error)) {
        SetStoreError(position, std::move(error));
        sqlite3_bind_null(m_stmt, position);
        Forget(position);
        return;
    }
    if (m_storeErrorCount > 0)
        SetStoreError(position, Error());
    // A text made by the rule stays in the cursor until the next bind.
    const bool made = stored.type == BoundValue::Type::Text && stored.text.data() == scratch.data();
    if (copy && !made && stored.type == BoundValue::Type::Text)
        BindKeptText(position, stored.text);
    else
        BindBound(position, stored, SQLITE_STATIC);
}

void Cursor::BindGeneral(int position, const BoundValue& value, bool copy)
{
    if (s_tracing)
        TraceBind(position, Traced(value));
    if (m_server) {
        ServerBindStored(position, value);
        return;
    }
    Rewind();
    if (m_stmt)
        BindUnderRule(position, value, copy);
}

void Cursor::BindNull(int position)
{
    Bind(position, BoundValue());
}

void Cursor::BindText(int position, std::string_view text, bool copy)
{
    Bind(position, BoundValue::Text(text), copy);
}

void Cursor::BindInteger(int position, long long value)
{
    Bind(position, BoundValue::Integer(value));
}

void Cursor::BindDouble(int position, double value)
{
    Bind(position, BoundValue::Real(value));
}

void Cursor::BindBlob(int position, std::string_view bytes)
{
    if (s_tracing)
        TraceBind(position, {TracedValue::Type::Blob, 0, 0.0, std::string(bytes)});
    if (m_server) {
        // The server reads bytes as hex text.
        static const char kHex[] = "0123456789abcdef";
        std::string hex = bytes.empty() ? std::string() : "\\x";
        for (unsigned char c : bytes) {
            hex += kHex[c >> 4];
            hex += kHex[c & 15];
        }
        ServerBind(position, BoundValue::Text(hex));
        return;
    }
    Rewind();
    if (!m_stmt)
        return;
    if (StoreRuleOf(position)) {
        BindUnderRule(position, BoundValue::Text(bytes), true);
        return;
    }
    sqlite3_bind_blob(m_stmt, position, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    Forget(position);
}

void Cursor::ClearBindings()
{
    m_tracedBinds.clear();
    Rewind();
    for (int p = 1; m_storeErrorCount > 0 && p <= static_cast<int>(m_storeErrors.size()); ++p)
        SetStoreError(p, Error());
    if (m_stmt)
        sqlite3_clear_bindings(m_stmt);
    std::fill(m_held.begin(), m_held.end(), Held());
    for (std::size_t i = 0; i < m_paramValues.size(); ++i)
        m_paramValues[i] = nullptr;
}

long long Cursor::Execute()
{
    EndTrace();
    const long long rows = Run();
    if (s_tracing) {
        m_traced = std::make_unique<TracedStatement>();
        m_traced->text = m_text;
        m_traced->binds = m_tracedBinds;
        m_traced->binds.resize(static_cast<std::size_t>(BindCount()));
        m_traced->query = IsQuery();
        if (!m_traced->query)
            EndTrace();
    }
    return rows;
}

void Cursor::ExecuteRows(int rows, const std::function<void(int)>& bindRow, long long& done)
{
    // A tracer sees every run, so the rows run one at a time then.
    if (m_server && IsDml() && rows > 1 && !s_tracing) {
        EndTrace();
        ServerExecuteRows(rows, bindRow, done);
        return;
    }
    for (int r = 0; r < std::max(1, rows); ++r) {
        bindRow(r);
        done += Execute();
    }
}

long long Cursor::Run()
{
    if (!m_translation)
        throw OraException(1001);
    m_rows = 0;
    if (m_server && (IsQuery() || IsDml()))
        return ServerExecute();
    if (!m_stmt) {
        m_session.ExecuteStatement(*m_translation);
        return 0;
    }
    Rewind(); // a statement that has not run since its reset is at rest
    if (IsQuery()) {
        m_done = false;
        return 0;
    }
    m_session.BeginWork();
    if (m_storeErrorCount > 0) {
        for (const Error& e : m_storeErrors)
            if (e.code != 0)
                throw OraException(e);
    }
    int rc = ThroughSchemaChanges(sqlite3_step(m_stmt), [this] { return StepAgain(m_stmt); });
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE) {
        const Error e = m_session.StatementError(rc, *m_translation, m_stmt);
        sqlite3_reset(m_stmt);
        throw OraException(e);
    }
    m_rows = sqlite3_changes64(m_session.Handle());
    sqlite3_reset(m_stmt);
    return m_rows;
}

bool Cursor::FetchGeneral()
{
    if (m_server) {
        if (!IsQuery() || !m_result)
            throw OraException(1002);
        if (m_done)
            return false;
        if (++m_row < PQntuples(m_result)) {
            ++m_rows;
            return true;
        }
        m_done = true;
        EndTrace();
        return false;
    }
    if (!m_stmt || !IsQuery())
        throw OraException(1002);
    if (m_done)
        return false;
    const bool first = !m_stepped;
    m_stepped = true;
    int rc = sqlite3_step(m_stmt);
    if (first)
        rc = ThroughSchemaChanges(rc, [this] { return StepAgain(m_stmt); });
    if (rc == SQLITE_ROW) {
        ++m_rows;
        return true;
    }
    return StepEnded(rc);
}

bool Cursor::StepEnded(int rc)
{
    m_done = true;
    if (rc == SQLITE_DONE) {
        EndTrace();
        return false;
    }
    m_traced.reset(); // a failed run is not reported
    const Error e = m_session.SqliteError(rc, m_translation.get());
    sqlite3_reset(m_stmt);
    throw OraException(e);
}

bool Cursor::IsNull(int column) const
{
    if (m_server)
        return PQgetisnull(m_result, m_row, column) != 0;
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int Cursor::ValueType(int column) const
{
    if (m_server)
        return ServerValueType(column);
    return sqlite3_column_type(m_stmt, column);
}

long long Cursor::Integer(int column) const
{
    if (m_server) {
        const char* v = ServerValue(column);
        return ServerValueType(column) == SQLITE_FLOAT ? static_cast<long long>(std::strtod(v, nullptr))
                                                       : std::strtoll(v, nullptr, 10);
    }
    return sqlite3_column_int64(m_stmt, column);
}

double Cursor::Double(int column) const
{
    if (m_server)
        return std::strtod(ServerValue(column), nullptr);
    return sqlite3_column_double(m_stmt, column);
}

std::string_view Cursor::Bytes(int column) const
{
    if (m_server)
        return ServerBytes(column);
    const int type = sqlite3_column_type(m_stmt, column);
    const void* p = type == SQLITE_BLOB ? sqlite3_column_blob(m_stmt, column)
                                        : static_cast<const void*>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
}

bool Cursor::RenderText(int column, std::string& out) const
{
    const int type = ValueType(column);
    if (type == SQLITE_NULL) {
        out.clear();
        return false;
    }
    const std::string_view text = RenderText(column, type, out);
    if (text.data() == out.data())
        out.resize(text.size());
    else
        out.assign(text);
    return true;
}

std::string_view Cursor::RenderText(int column, int type, std::string& scratch) const
{
    const ColumnInfo& c = Column(column);
    std::string_view text;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        // Written over the scratch's first characters; its size is left.
        if (scratch.size() < kOracleNumberTextMax)
            scratch.resize(kOracleNumberTextMax);
        char* p = scratch.data();
        if (m_server) {
            text = pg::NumericText(ServerBytes(column), scratch);
        } else {
            const std::size_t n = type == SQLITE_INTEGER
                                      ? OracleNumberText(static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, column)), p)
                                      : OracleNumberText(sqlite3_column_double(m_stmt, column), p);
            text = std::string_view(p, n);
        }
    } else if (m_server) {
        text = ServerBytes(column);
        if (c.type == ColType::Date) {
            std::string date = OracleDefaultDateText(text);
            if (!date.empty()) {
                scratch = std::move(date);
                text = scratch;
            }
        }
    } else {
        const void* p = type == SQLITE_BLOB ? sqlite3_column_blob(m_stmt, column)
                                            : static_cast<const void*>(sqlite3_column_text(m_stmt, column));
        if (p)
            text = std::string_view(static_cast<const char*>(p),
                                    static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
        if (c.type == ColType::Date) {
            std::string date = OracleDefaultDateText(text);
            if (!date.empty()) {
                scratch = std::move(date);
                text = scratch;
            }
        }
    }
    // (padded to its length in characters, as RPAD pads)
    if (const std::size_t characters = c.type == ColType::Char ? Utf8CharacterCount(text) : 0;
        c.type == ColType::Char && characters < static_cast<std::size_t>(c.length)) {
        if (text.data() == scratch.data())
            scratch.resize(text.size());
        else
            scratch.assign(text);
        scratch.append(static_cast<std::size_t>(c.length) - characters, ' ');
        text = scratch;
    }
    return text;
}

} // namespace kvora
