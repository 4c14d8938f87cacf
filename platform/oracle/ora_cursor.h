// One statement of a session: parsed (translated and prepared), bound,
// executed and fetched.  The OCI calls and the embedded-SQL context are thin
// layers over this class.  Every method reports failures by throwing
// OraException; the layers above turn them into return codes.
#pragma once

#include "ora_session.h"
#include "ora_values.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pg_result;

namespace kvora {

// A value bound to a placeholder, as a tracer sees it.
struct TracedValue
{
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    long long i = 0;
    double d = 0.0;
    std::string text;
    bool operator==(const TracedValue&) const = default;
};

// One run of a cursor: its text, the values bound to its placeholders (by
// position, NULL where none was bound), and the rows it fetched (a query)
// or changed.
struct TracedStatement
{
    std::string text;
    std::vector<TracedValue> binds;
    long long rows = 0;
    bool query = false;
    bool operator==(const TracedStatement&) const = default;
};

// While a tracer is set, every successful run of a statement is reported
// when it ends: a query at its last row or when the cursor is executed
// again, parsed again or closed; any other statement at once.  For
// programs that run again what a piece of work sent (the benchmarks).  One
// tracer per process, set while no other thread runs statements; an empty
// function ends the tracing.
using StatementTracer = std::function<void(const TracedStatement&)>;
void SetStatementTracer(StatementTracer tracer);

class Cursor
{
public:
    explicit Cursor(Session& session);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    Session& session() { return m_session; }

    // Translates and prepares; syntax and name errors are reported here.
    void Parse(std::string_view sql);
    bool IsParsed() const { return m_translation != nullptr; }
    bool IsQuery() const { return m_translation && m_translation->IsQuery(); }
    bool IsDml() const { return m_translation && m_translation->IsDml(); }
    const std::string& Text() const { return m_text; }
    const Translation* translation() const { return m_translation.get(); }

    // Select list of a query.
    int ColumnCount() const;
    const ColumnInfo& Column(int index) const // 0-based
    {
        return m_translation->columns[static_cast<std::size_t>(index)];
    }

    // Placeholders by position (1-based, in order of appearance).  A value
    // stored into a column takes the column's conversion as it is bound
    // (ora_store.h); a value the column refuses makes Execute fail.
    int BindCount() const { return m_translation ? static_cast<int>(m_translation->bindNames.size()) : 0; }
    const std::string& BindName(int position) const;
    // A value as bound (BoundValue::Text: "" is NULL); `copy` as for
    // BindText.  Most values go to SQLite at once: no tracer, a statement
    // at rest, and a column that stores the value as it is.
    // (Always inline: the type of the value is mostly known where it is
    // called, which leaves little of the checks.)
    [[gnu::always_inline]] void Bind(int position, const BoundValue& value, bool copy = true)
    {
        if (BindsAtOnce())
            BindAtOnce(position, value, copy);
        else
            BindGeneral(position, value, copy);
    }
    // Bind's test of the cursor, for a caller that binds many values in
    // turn: true while values can go to SQLite at once as far as the
    // cursor goes (no tracer, a statement at rest, no value refused by its
    // column).  Only a Bind while it is false, or a refusal, can change it.
    bool BindsAtOnce() const { return !s_tracing && m_stmt && !m_stepped && m_storeErrorCount == 0; }
    // Bind while BindsAtOnce() holds; false when it no longer does (the
    // value was refused).  (A value its rule changes goes straight to
    // BindStored, where BindGeneral would take it.)
    [[gnu::always_inline]] bool BindAtOnce(int position, const BoundValue& value, bool copy = true)
    {
        const StoreRule* rule = StoreRuleOf(position);
        if (rule && !StoredAsBound(*rule, value)) {
            BindStored(position, *rule, value, copy);
            return m_storeErrorCount == 0;
        }
        BindBound(position, value, copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
        return true;
    }
    // The binds of a row of values in turn, each of the placeholders 1 to
    // `count` once by its index (0 to count - 1), for a caller that binds
    // every placeholder of a statement before it runs (the embedded-SQL
    // context): BindAtOnce of each type of value, with what the cursor
    // keeps by placeholder looked up once for the row.  Ready() is false
    // when the row cannot go so (the caller then takes Bind); each bind is
    // false once a value was refused by its column, after which the rest
    // of the row takes Bind as well.
    class RowBinds;
    void BindNull(int position);
    // "" binds NULL.  Without `copy` the statement reads the caller's bytes
    // when it runs: they must stay until Execute has returned.
    void BindText(int position, std::string_view text, bool copy = true);
    void BindInteger(int position, long long value);
    void BindDouble(int position, double value);
    void BindBlob(int position, std::string_view bytes);
    void ClearBindings();
    // ClearBindings for a caller that binds every placeholder again before
    // the statement next runs (the embedded-SQL context): on SQLite, when
    // no tracer is set, the statement's own values are left to be replaced
    // by those binds, or cleared when the statement is given back (Close);
    // SQLite reads none of them in between.
    void ReleaseBindings()
    {
        if (s_tracing || m_server || m_storeErrorCount > 0 || m_stepped)
            ClearBindings();
    }

    // Runs the statement.  A query is positioned before its first row; DML
    // returns the rows it changed (0 for other statements).
    long long Execute();
    // Runs the statement once for each of `rows` rows, `bindRow(r)` binding
    // row r first, as that many Executes would; `done` counts the rows
    // changed, also when a row fails (the exception: the rows before it stay
    // done).  On a server the rows of DML go many to a round trip, or by
    // COPY when every value is a bare placeholder of an INSERT.
    void ExecuteRows(int rows, const std::function<void(int)>& bindRow, long long& done);
    // Next row of a query; false at the end.
    bool Fetch()
    {
        // A query on SQLite past its first step, not at its end, steps on
        // at once (only Fetch sets m_stepped, and only on SQLite).
        if (m_stepped && !m_done && !m_server) {
            const int rc = sqlite3_step(m_stmt);
            if (rc == SQLITE_ROW) {
                ++m_rows;
                return true;
            }
            return StepEnded(rc);
        }
        return FetchGeneral();
    }
    // Rows fetched since Execute (queries), rows changed by the last Execute
    // (DML).
    long long RowsProcessed() const { return m_rows; }

    // The current row.
    bool IsNull(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL (on
    // a server too: a number is INTEGER when it has no fraction)
    int ValueType(int column) const;
    long long Integer(int column) const;
    double Double(int column) const;
    std::string_view Bytes(int column) const;
    // The value as Oracle renders it as text for the column's type: numbers
    // by Oracle's number rule, DATEs as DD-MON-YY, CHAR blank-padded.  False
    // for NULL (and `out` empty).
    bool RenderText(int column, std::string& out) const;
    // The same for a value that is not NULL, of SQLite type `type`
    // (ValueType(column)): a view of SQLite's text, or of part of `scratch`
    // when the text is made here; valid until the next Fetch or use of
    // `scratch`.
    std::string_view RenderText(int column, int type, std::string& scratch) const;
    // The number text of a value of SQLite type INTEGER or FLOAT into `out`,
    // which has room for kOracleNumberTextMax characters (no NUL); its
    // length.
    std::size_t NumberText(int column, int type, char* out) const
    {
        if (m_server)
            return ServerNumberText(column, out);
        return type == SQLITE_INTEGER
                   ? OracleNumberText(static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, column)), out)
                   : OracleNumberText(sqlite3_column_double(m_stmt, column), out);
    }

    // The value of a column that is neither DATE nor CHAR as RenderText
    // renders it, for a fetch that copies it at once: false for NULL; a
    // number's text is written into `number` (room for kOracleNumberTextMax
    // characters, no NUL) and `text` views it; other values are viewed
    // where they are, until the next Fetch.
    bool PlainText(int column, char* number, std::string_view& text) const
    {
        if (m_server)
            return ServerPlainText(column, number, text);
        // The value is looked up once: each sqlite3_column_* call finds it
        // again (the connection has no mutex to take for the reads).
        sqlite3_value* v = sqlite3_column_value(m_stmt, column);
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return false;
        case SQLITE_INTEGER:
            text = std::string_view(number,
                                    OracleNumberText(static_cast<std::int64_t>(sqlite3_value_int64(v)), number));
            return true;
        case SQLITE_FLOAT:
            text = std::string_view(number, OracleNumberText(sqlite3_value_double(v), number));
            return true;
        case SQLITE_BLOB: {
            const void* p = sqlite3_value_blob(v);
            text = p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v)))
                     : std::string_view();
            return true;
        }
        default: {
            const unsigned char* p = sqlite3_value_text(v);
            text = p ? std::string_view(reinterpret_cast<const char*>(p),
                                        static_cast<std::size_t>(sqlite3_value_bytes(v)))
                     : std::string_view();
            return true;
        }
        }
    }

    void Close();

private:
    long long Run();
    // The tracer's records: a bound value, and the end of the current run.
    void TraceBind(int position, TracedValue value);
    void EndTrace();
    void Prepare();
    // A statement takes new values only when it is not running: one that
    // has run is reset first.
    void Rewind()
    {
        if (m_stepped && m_stmt)
            Reset();
    }
    void Reset();
    // Fetch for any cursor; the end of a query's steps on SQLite, `rc` the
    // last step's code (false, or throws for an error).
    bool FetchGeneral();
    bool StepEnded(int rc);
    // The store rule of a placeholder, or nullptr.
    const StoreRule* StoreRuleOf(int position) const
    {
        const auto i = static_cast<std::size_t>(position) - 1; // position 0 wraps around
        return i < m_storeRules.size() ? m_storeRules[i] : nullptr;
    }
    // Bind for any cursor and value: traced, on a server, into a
    // statement to rewind first, under the placeholder's store rule.
    void BindGeneral(int position, const BoundValue& value, bool copy);
    // Binds `value` under the placeholder's store rule, if it has one;
    // `copy` as for BindText.
    void BindUnderRule(int position, const BoundValue& value, bool copy);
    // Binds what `rule` makes of `value` (one it does not store as it is).
    void BindStored(int position, const StoreRule& rule, const BoundValue& value, bool copy);
    // Binds a copy of the text that the cursor keeps for the placeholder
    // until its next bind, which spares SQLite a copy of its own each run.
    void BindKeptText(int position, std::string_view text);
    // What SQLite holds bound at a placeholder, as bound last through
    // BindBound: a value bound again as it is held is not bound again.  A
    // text bound without a copy is held as its bytes, which SQLite reads
    // as the statement runs; only for a value stored into a column (one
    // with a store rule), since a text elsewhere (LIKE) may shape SQLite's
    // plan, which a bind makes it redo.  Unknown after any other bind.
    struct Held
    {
        enum Kind : unsigned char { Unknown, Null, Integer, Real, Text };
        Kind kind = Unknown;
        std::int64_t value = 0; // Integer; Real: the bits of the double
        const char* text = nullptr;
        std::size_t length = 0;
    };
    Held* HeldAt(int position)
    {
        const auto i = static_cast<std::size_t>(position) - 1; // position 0 wraps around
        return i < m_held.size() ? &m_held[i] : nullptr;
    }
    void Forget(int position)
    {
        if (Held* held = HeldAt(position))
            held->kind = Held::Unknown;
    }
    // Binds a value as it is; `text` says how SQLite keeps a text.  (Always
    // inline: most values are held already, which the caller's known type
    // of the value leaves a few compares to tell.)
    [[gnu::always_inline]] void BindBound(int position, const BoundValue& value, sqlite3_destructor_type text)
    {
        Held* const held = HeldAt(position);
        switch (value.type) {
        case BoundValue::Type::Null: BindHeldNull(held, position); break;
        case BoundValue::Type::Integer: BindHeldInteger(held, position, value.i); break;
        case BoundValue::Type::Real: BindHeldReal(held, position, value.d); break;
        case BoundValue::Type::Text:
            // (a copy SQLite makes holds the bytes of its bind, not those of the caller)
            BindHeldText(held, position, value.text, text, text == SQLITE_STATIC && StoreRuleOf(position));
            break;
        }
    }
    // BindBound of each type of value, `held` being HeldAt(position).
    [[gnu::always_inline]] void BindHeldNull(Held* held, int position)
    {
        if (held && held->kind == Held::Null)
            return;
        sqlite3_bind_null(m_stmt, position);
        if (held)
            *held = Held{Held::Null};
    }
    [[gnu::always_inline]] void BindHeldInteger(Held* held, int position, std::int64_t value)
    {
        if (held && held->kind == Held::Integer && held->value == value)
            return;
        sqlite3_bind_int64(m_stmt, position, value);
        if (held)
            *held = Held{Held::Integer, value};
    }
    [[gnu::always_inline]] void BindHeldReal(Held* held, int position, double value)
    {
        std::int64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if (held && held->kind == Held::Real && held->value == bits)
            return;
        sqlite3_bind_double(m_stmt, position, value);
        if (held)
            *held = Held{Held::Real, bits};
    }
    // `keep`: the text is held as its bytes (bound without a copy, into a
    // column).
    [[gnu::always_inline]] void BindHeldText(Held* held, int position, std::string_view text,
                                             sqlite3_destructor_type mode, bool keep)
    {
        if (keep && held && held->kind == Held::Text && held->text == text.data() && held->length == text.size())
            return;
        sqlite3_bind_text(m_stmt, position, text.data(), static_cast<int>(text.size()), mode);
        if (held)
            *held = keep ? Held{Held::Text, 0, text.data(), text.size()} : Held();
    }
    void SetStoreError(int position, Error error);

    // The same on a server (ora_cursor_pg.cpp).
    void ServerPrepare();
    void ServerBind(int position, const BoundValue& value);
    // Under the placeholder's store rule, if it has one.
    void ServerBindStored(int position, const BoundValue& value);
    long long ServerExecute();
    void ServerExecuteRows(int rows, const std::function<void(int)>& bindRow, long long& done);
    // "COPY <table> (<columns>) FROM STDIN" for an INSERT whose values are
    // its placeholders in order, else "".
    std::string ServerCopyStatement() const;
    void ServerClear();
    const char* ServerValue(int column) const;
    int ServerValueType(int column) const;
    std::string_view ServerBytes(int column) const;
    std::size_t ServerNumberText(int column, char* out) const;
    bool ServerPlainText(int column, char* number, std::string_view& text) const;

    friend void SetStatementTracer(StatementTracer tracer);
    static inline bool s_tracing = false; // a tracer is set

    Session& m_session;
    std::string m_text;
    std::shared_ptr<const Translation> m_translation;
    sqlite3_stmt* m_stmt = nullptr;
    long long m_generation = 0; // catalog generation m_stmt was prepared in
    long long m_rows = 0;
    bool m_done = true;
    bool m_stepped = false; // stepped since the last reset
    // The store rule of each placeholder (nullptr for none) when any has
    // one, else empty: into m_translation's rules, made as it is prepared.
    std::vector<const StoreRule*> m_storeRules;
    std::vector<std::string> m_storedTexts; // texts made by store rules or kept copies, by placeholder
    std::vector<Held> m_held;               // by placeholder (SQLite only)
    std::vector<Error> m_storeErrors;       // values refused by their column, by placeholder
    int m_storeErrorCount = 0;
    std::vector<TracedValue> m_tracedBinds;     // while a tracer is set
    std::unique_ptr<TracedStatement> m_traced; // the run not yet reported

    // On a server: parameters as text (nullptr for NULL), the whole result
    // of a query, its current row, and which result columns are numbers.
    const bool m_server;
    std::vector<std::string> m_params;
    std::vector<const char*> m_paramValues;
    pg_result* m_result = nullptr;
    int m_row = -1;
    std::vector<char> m_numberColumns;
    mutable std::string m_bytes;
};

class Cursor::RowBinds
{
public:
    RowBinds(Cursor& c, int count)
        : m_c(c), m_rules(c.m_storeRules.empty() ? nullptr : c.m_storeRules.data()), m_held(c.m_held.data()),
          m_ready(c.BindsAtOnce() && static_cast<std::size_t>(count) == c.m_held.size() &&
                  (!m_rules || c.m_storeRules.size() >= c.m_held.size()))
    {
    }
    bool Ready() const { return m_ready; }
    [[gnu::always_inline]] bool Null(int index)
    {
        m_c.BindHeldNull(m_held + index, index + 1);
        return true;
    }
    [[gnu::always_inline]] bool Integer(int index, std::int64_t value)
    {
        if (ByRule(index, [value] { return BoundValue::Integer(value); }))
            return m_c.m_storeErrorCount == 0;
        m_c.BindHeldInteger(m_held + index, index + 1, value);
        return true;
    }
    [[gnu::always_inline]] bool Real(int index, double value)
    {
        if (ByRule(index, [value] { return BoundValue::Real(value); }))
            return m_c.m_storeErrorCount == 0;
        m_c.BindHeldReal(m_held + index, index + 1, value);
        return true;
    }
    // `copy` as for BindText; "" binds NULL.
    [[gnu::always_inline]] bool Text(int index, std::string_view text, bool copy)
    {
        if (text.empty())
            return Null(index);
        if (ByRule(index, [text] { return BoundValue::Text(text); }, copy))
            return m_c.m_storeErrorCount == 0;
        m_c.BindHeldText(m_held + index, index + 1, text, copy ? SQLITE_TRANSIENT : SQLITE_STATIC,
                         !copy && m_rules && m_rules[index]);
        return true;
    }

private:
    // Whether the placeholder's rule does not store the value that `value()`
    // makes as it is, which it then binds as the rule makes it.  (The value
    // is made where it is used, so that only a value bound by its rule is
    // made in memory.)
    template <class Value>
    [[gnu::always_inline]] bool ByRule(int index, Value value, bool copy = true)
    {
        const StoreRule* rule = m_rules ? m_rules[index] : nullptr;
        if (!rule || StoredAsBound(*rule, value()))
            return false;
        m_c.BindStored(index + 1, *rule, value(), copy);
        return true;
    }

    Cursor& m_c;
    const StoreRule* const* m_rules;
    Held* m_held;
    bool m_ready;
};

} // namespace kvora
