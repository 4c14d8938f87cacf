// The embedded-SQL run time (see kvesql.h).
#include "kvesql.h"

#include "ora_cursor.h"
#include "ora_hostvalue_p.h"
#include "ora_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kvora::esql {

struct Context::CursorState
{
    std::string statement; // prepared statement the cursor was declared for
    std::unique_ptr<Cursor> cursor;
    bool open = false;
};

namespace {

char* Element(const HostVar& v, int row)
{
    return static_cast<char*>(v.data) + static_cast<std::size_t>(row) * v.size;
}

std::string_view InputText(const HostVar& v, int row)
{
    const char* p = Element(v, row);
    return std::string_view(p, strnlen(p, v.size));
}

// The value of a host variable at `row`, to `to`: Null(), Integer(i),
// Real(d), or Text(text, copy), `copy` being `copyText` for a text that
// stays as it is.
template <class To>
[[gnu::always_inline]] inline auto HostValue(const HostVar& v, int row, bool copyText, To&& to)
{
    if ((v.indicator && v.indicator[row] == -1) || !v.data)
        return to.Null();
    const char* p = Element(v, row);
    // (texts first: most host values are)
    if (v.type == HostType::Text) {
        // Text from another system's file that is not UTF-8 is stored as
        // its Windows-1252 reading, on either back end.
        const std::string_view text = InputText(v, row);
        if (v.utf8 || IsUtf8(text))
            return to.Text(text, copyText);
        return to.Text(AsUtf8(text), true);
    }
    switch (v.type) {
    case HostType::Text: break;
    case HostType::Int16: return to.Integer(ReadHostInteger(p, 2));
    case HostType::Int32: return to.Integer(ReadHostInteger(p, 4));
    case HostType::Float: return to.Real(ReadHostFloat(p, 4));
    case HostType::Double: return to.Real(ReadHostFloat(p, 8));
    }
    return to.Null();
}

// A host value bound by Cursor::Bind.
struct BindAt
{
    Cursor& c;
    int position;
    void Null() { c.Bind(position, BoundValue()); }
    void Integer(std::int64_t i) { c.Bind(position, BoundValue::Integer(i)); }
    void Real(double d) { c.Bind(position, BoundValue::Real(d)); }
    void Text(std::string_view text, bool copy) { c.Bind(position, BoundValue::Text(text), copy); }
};

// A host value bound in a row's binds: false once a value was refused.
struct BindInRow
{
    Cursor::RowBinds& binds;
    int index;
    [[gnu::always_inline]] bool Null() { return binds.Null(index); }
    [[gnu::always_inline]] bool Integer(std::int64_t i) { return binds.Integer(index, i); }
    [[gnu::always_inline]] bool Real(double d) { return binds.Real(index, d); }
    [[gnu::always_inline]] bool Text(std::string_view text, bool copy) { return binds.Text(index, text, copy); }
};

} // namespace

Context::Context() = default;

Context::~Context()
{
    End();
}

// ---- status ------------------------------------------------------------------

void Context::Begin(std::string_view text, const Where& where, const std::string* prepared)
{
    m_sqlca = Sqlca{};
    m_message.clear();
    // assign() keeps the buffers: this runs for every statement.
    if (!prepared && !text.empty())
        m_statement.assign(text);
    else if (!prepared && m_preparedText)
        m_statement.assign(*m_preparedText);
    m_preparedText = prepared;
    m_line = static_cast<int>(where.line());
    // A source file name is a literal: the same pointer, the same name.
    const char* file = where.file_name();
    if (file == m_unitFile)
        return;
    const char* slash = std::strrchr(file, '/');
    m_unit.assign(slash ? slash + 1 : file);
    m_unitFile = file;
}

const std::string& Context::LastStatement() const
{
    if (m_preparedText) {
        m_statement.assign(*m_preparedText);
        m_preparedText = nullptr;
    }
    return m_statement;
}

void Context::SetError(const Error& e)
{
    m_sqlca.sqlcode = e.code == 1403 ? 1403 : -static_cast<long>(e.code);
    m_message = e.text;
    const std::size_t n = std::min<std::size_t>(m_message.size(), 70);
    std::memcpy(m_sqlca.sqlerrm.sqlerrmc, m_message.data(), n);
    m_sqlca.sqlerrm.sqlerrmc[n] = 0;
    m_sqlca.sqlerrm.sqlerrml = static_cast<unsigned short>(n);
}

void Context::SetStatus(long code)
{
    // Statuses such as 1403 come once per fetch or lookup: their message is
    // made once.
    static thread_local std::map<long, Error> made;
    auto it = made.find(code);
    if (it == made.end())
        it = made.emplace(code, MakeError(static_cast<int>(code))).first;
    SetError(it->second);
}

bool Context::RequireConnection()
{
    if (m_session)
        return true;
    SetStatus(1012);
    return false;
}

std::string Context::ErrorMessage(std::size_t max) const
{
    return m_message.substr(0, max);
}

// The first line ends at the last blank within the width (the blanks taken
// as the line end), the rest follows whole, from the word after it; a first
// word longer than the line is cut there, between whole characters.
std::string Context::ErrorLines(std::size_t width) const
{
    if (m_message.size() <= width || width == 0)
        return m_message.substr(0, width);
    const std::string_view message = m_message;
    const std::size_t blank = message.rfind(' ', width);
    const bool atBlank = blank != std::string_view::npos && blank > 0;
    std::size_t end = atBlank ? blank : Utf8PrefixLength(message, width);
    if (end == 0) // no whole character fits: the bytes of one
        end = width;
    std::string_view rest = message.substr(end);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    std::string out(message.substr(0, end));
    out += "\n ";
    out.append(rest);
    return out;
}

// ---- host variables ------------------------------------------------------------

void Context::BindInputs(Cursor& c, const HostVars& in, int row)
{
    const int count = static_cast<int>(in.size());
    const int binds = c.BindCount();
    if (count < binds)
        throw OraException(1008);
    if (count > binds)
        throw OraException(1006);
    // DML runs at once (Execute), while the host variables stand; a query
    // keeps its values until it is fetched, so they are copied.
    const bool copyText = !c.IsDml();
    const HostVar* vars = in.data();
    int i = 0;
    if (Cursor::RowBinds rowBinds(c, count); rowBinds.Ready()) {
        while (i < count && HostValue(vars[i], row, copyText, BindInRow{rowBinds, i}))
            ++i;
        if (i == count)
            return;
        ++i; // the value refused, bound already
    }
    for (; i < count; ++i)
        HostValue(vars[i], row, copyText, BindAt{c, i + 1});
}

void Context::StoreRow(Cursor& c, const HostVars& out, int row)
{
    if (static_cast<int>(out.size()) > c.ColumnCount())
        throw OraException(1007);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const HostVar& v = out[i];
        const int col = static_cast<int>(i);
        char* p = Element(v, row);
        short* indicator = v.indicator ? v.indicator + row : nullptr;
        const int type = c.ValueType(col);
        if (type == SQLITE_NULL) {
            if (!indicator)
                throw OraException(1405);
            *indicator = -1;
            if (v.type == HostType::Text && v.size > 0) {
                std::memset(p, ' ', v.size - 1);
                p[v.size - 1] = 0;
            }
            continue;
        }
        if (indicator)
            *indicator = 0;
        switch (v.type) {
        case HostType::Text: {
            if (v.size == 0)
                break;
            const std::string_view text = c.RenderText(col, type, m_scratch);
            const std::size_t width = v.size - 1;
            // a value longer than the variable keeps its whole characters
            const std::size_t n = text.size() <= width ? text.size() : Utf8PrefixLength(text, width);
            std::memcpy(p, text.data(), n);
            std::memset(p + n, ' ', width - n);
            p[width] = 0;
            if (text.size() > width && indicator)
                *indicator = static_cast<short>(std::min<std::size_t>(text.size(), 32767));
            break;
        }
        case HostType::Int16: WriteHostInteger(p, 2, ColumnAsInteger(c, col)); break;
        case HostType::Int32: WriteHostInteger(p, 4, ColumnAsInteger(c, col)); break;
        case HostType::Float: WriteHostFloat(p, 4, ColumnAsDouble(c, col)); break;
        case HostType::Double: WriteHostFloat(p, 8, ColumnAsDouble(c, col)); break;
        }
    }
}

// ---- statements ------------------------------------------------------------------

void Context::Connect(std::string_view user, std::string_view password, std::string_view service, Where where)
{
    Begin({}, where);
    End();
    Error error;
    m_session = Session::Logon(user, password, service, error);
    if (!m_session)
        SetError(error);
}

bool Context::IsConnected() const
{
    return m_session != nullptr;
}

void Context::ExecuteImmediate(std::string_view text, Where where)
{
    Begin(text, where);
    if (!RequireConnection())
        return;
    try {
        Cursor c(*m_session);
        c.Parse(text);
        if (c.BindCount() > 0)
            throw OraException(1008);
        const long long rows = c.Execute();
        m_sqlca.sqlerrd[2] = static_cast<long>(rows);
        if (c.IsDml() && rows == 0)
            SetStatus(1403);
    } catch (const OraException& e) {
        SetError(e.error());
    }
}

void Context::Prepare(std::string_view statement, std::string_view text, Where where)
{
    Begin(text, where);
    if (!RequireConnection())
        return;
    const std::string name(statement);
    try {
        auto c = std::make_unique<Cursor>(*m_session);
        c->Parse(text);
        m_prepared[name] = std::move(c);
        m_statements[name] = std::string(text);
    } catch (const OraException& e) {
        ForgetRecentPrepared();
        m_prepared.erase(name);
        m_statements.erase(name);
        SetError(e.error());
    }
}

Context::PreparedEntry* Context::FindPrepared(std::string_view statement)
{
    for (PreparedEntry* e : m_recentPrepared)
        if (e && e->first == statement)
            return e;
    const auto it = m_prepared.find(statement);
    if (it == m_prepared.end())
        return nullptr;
    PreparedEntry* e = &*it; // entries stay where they are until erased
    m_recentPrepared[m_recentNext++ % std::size(m_recentPrepared)] = e;
    return e;
}

void Context::ForgetRecentPrepared()
{
    std::fill(std::begin(m_recentPrepared), std::end(m_recentPrepared), nullptr);
}

void Context::Execute(std::string_view statement, const HostVars& in, int rows, Where where)
{
    PreparedEntry* found = FindPrepared(statement);
    // The text is the cursor's, which stays until a later call.
    Begin({}, where, found && !found->second->Text().empty() ? &found->second->Text() : nullptr);
    if (!RequireConnection())
        return;
    if (!found) {
        SetStatus(1003);
        return;
    }
    Cursor& c = *found->second;
    long long done = 0;
    try {
        if (rows <= 1) { // one row needs no callback
            BindInputs(c, in, 0);
            done = c.Execute();
        } else {
            c.ExecuteRows(rows, [&](int r) { BindInputs(c, in, r); }, done);
        }
    } catch (const OraException& e) {
        c.ClearBindings(); // no reference to the host variables is left behind
        m_sqlca.sqlerrd[2] = static_cast<long>(done);
        SetError(e.error());
        return;
    }
    // Every placeholder is bound again before the statement runs again.
    c.ReleaseBindings();
    m_sqlca.sqlerrd[2] = static_cast<long>(done);
    if (c.IsDml() && done == 0)
        SetStatus(1403);
}

void Context::DeclareCursor(std::string_view cursor, std::string_view statement, Where where)
{
    Begin({}, where);
    auto state = std::make_unique<CursorState>();
    state->statement = std::string(statement);
    m_cursors[std::string(cursor)] = std::move(state);
}

void Context::Open(std::string_view cursor, const HostVars& in, Where where)
{
    auto it = m_cursors.find(cursor);
    const auto text = it == m_cursors.end() ? m_statements.end() : m_statements.find(it->second->statement);
    Begin(text == m_statements.end() ? std::string_view() : std::string_view(text->second), where);
    if (!RequireConnection())
        return;
    if (it == m_cursors.end() || text == m_statements.end()) {
        SetStatus(1001);
        return;
    }
    CursorState& s = *it->second;
    try {
        if (!s.cursor || s.cursor->Text() != text->second) {
            s.cursor = std::make_unique<Cursor>(*m_session);
            s.cursor->Parse(text->second);
        }
        BindInputs(*s.cursor, in, 0);
        s.cursor->Execute();
        s.open = true;
    } catch (const OraException& e) {
        s.open = false;
        SetError(e.error());
    }
}

void Context::Fetch(std::string_view cursor, const HostVars& out, int rows, Where where)
{
    auto it = m_cursors.find(cursor);
    Begin(it == m_cursors.end() || !it->second->cursor ? std::string_view()
                                                       : std::string_view(it->second->cursor->Text()),
          where);
    if (!RequireConnection())
        return;
    if (it == m_cursors.end() || !it->second->open || !it->second->cursor) {
        SetStatus(1001);
        return;
    }
    Cursor& c = *it->second->cursor;
    try {
        bool end = false;
        for (int r = 0; r < std::max(1, rows); ++r) {
            if (!c.Fetch()) {
                end = true;
                break;
            }
            StoreRow(c, out, r);
        }
        if (end)
            SetStatus(1403);
        m_sqlca.sqlerrd[2] = static_cast<long>(c.RowsProcessed());
    } catch (const OraException& e) {
        SetError(e.error());
        m_sqlca.sqlerrd[2] = static_cast<long>(c.RowsProcessed());
    }
}

void Context::Close(std::string_view cursor, Where where)
{
    Begin({}, where);
    if (!RequireConnection())
        return;
    auto it = m_cursors.find(cursor);
    if (it == m_cursors.end() || !it->second->open) {
        SetStatus(1001);
        return;
    }
    it->second->open = false;
    it->second->cursor.reset();
}

void Context::SelectInto(std::string_view text, const HostVars& in, const HostVars& out, Where where)
{
    Begin(text, where);
    if (!RequireConnection())
        return;
    try {
        Cursor c(*m_session);
        c.Parse(text);
        BindInputs(c, in, 0);
        c.Execute();
        if (!c.Fetch()) {
            SetStatus(1403);
            return;
        }
        StoreRow(c, out, 0);
        m_sqlca.sqlerrd[2] = 1;
        if (c.Fetch()) {
            m_sqlca.sqlerrd[2] = static_cast<long>(c.RowsProcessed());
            SetStatus(1422);
        }
    } catch (const OraException& e) {
        SetError(e.error());
    }
}

void Context::Commit(bool release, Where where)
{
    EndWork(true, release, where);
}

void Context::Rollback(bool release, Where where)
{
    EndWork(false, release, where);
}

void Context::EndWork(bool commit, bool release, const Where& where)
{
    Begin({}, where);
    if (!RequireConnection())
        return;
    Error e;
    if (!(commit ? m_session->Commit(e) : m_session->Rollback(e)))
        SetError(e);
    if (release)
        End();
}

void Context::End()
{
    m_cursors.clear();
    ForgetRecentPrepared();
    m_prepared.clear();
    m_statements.clear();
    m_session.reset();
}

Context& DefaultContext()
{
    static Context context;
    return context;
}

} // namespace kvora::esql
