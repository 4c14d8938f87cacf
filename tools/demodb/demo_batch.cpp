#include "demo_batch.h"

#include "kvesql.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace demodb {

using kvora::esql::HostVar;

BatchInsert::BatchInsert(kvora::esql::Context& ctx, std::string table, std::vector<Column> columns,
                         std::vector<std::string> names, int batchRows)
    : m_ctx(ctx), m_table(std::move(table)), m_columns(std::move(columns)), m_batchRows(batchRows)
{
    m_statementName = "INS_" + m_table;
    std::string sql = "insert into " + m_table;
    if (!names.empty()) {
        sql += " (";
        for (std::size_t i = 0; i < names.size(); ++i)
            sql += (i ? "," : "") + names[i];
        sql += ")";
        if (names.size() != m_columns.size())
            Fail("the column list of " + m_table + " does not match its values");
    }
    sql += " values(";
    int bind = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        sql += i ? "," : "";
        if (c.kind == Kind::Literal) {
            sql += c.literal;
            continue;
        }
        const std::string placeholder = ":c" + std::to_string(++bind);
        sql += c.kind == Kind::Date ? "to_date(" + placeholder + ",'yyyymmdd')" : placeholder;
        m_valueColumns.push_back(static_cast<int>(i));
        Storage s;
        const std::size_t rows = static_cast<std::size_t>(m_batchRows);
        s.indicators.assign(rows, 0);
        if (c.kind == Kind::Int)
            s.ints.assign(rows, 0);
        else if (c.kind == Kind::Num)
            s.nums.assign(rows, 0.0);
        else
            s.text.assign(rows * static_cast<std::size_t>((c.kind == Kind::Date ? 8 : c.width) + 1), '\0');
        m_storage.push_back(std::move(s));
    }
    sql += ")";
    if (m_error.empty()) {
        m_ctx.Prepare(m_statementName, sql);
        if (m_ctx.sqlca().sqlcode < 0)
            Fail(m_ctx.ErrorMessage() + "\nin the statement:\n" + sql);
    }
}

bool BatchInsert::Fail(std::string message)
{
    if (m_error.empty())
        m_error = std::move(message);
    return false;
}

bool BatchInsert::NextColumn(Kind kind)
{
    if (!m_error.empty())
        return false;
    if (m_next >= m_valueColumns.size())
        return Fail("too many values for a row of " + m_table);
    const Column& c = m_columns[static_cast<std::size_t>(m_valueColumns[m_next])];
    if (c.kind != kind)
        return Fail("value " + std::to_string(m_next + 1) + " of a row of " + m_table + " has the wrong type");
    return true;
}

BatchInsert& BatchInsert::Int(long long value)
{
    if (!NextColumn(Kind::Int))
        return *this;
    if (value < INT_MIN || value > INT_MAX) {
        Fail("value " + std::to_string(value) + " too large for an integer column of " + m_table);
        return *this;
    }
    Storage& s = m_storage[m_next++];
    s.ints[static_cast<std::size_t>(m_pending)] = static_cast<int>(value);
    s.indicators[static_cast<std::size_t>(m_pending)] = 0;
    return *this;
}

BatchInsert& BatchInsert::Num(double value)
{
    if (!NextColumn(Kind::Num))
        return *this;
    if (!std::isfinite(value)) {
        Fail("a value of " + m_table + " is not a finite number");
        return *this;
    }
    Storage& s = m_storage[m_next++];
    s.nums[static_cast<std::size_t>(m_pending)] = value;
    s.indicators[static_cast<std::size_t>(m_pending)] = 0;
    return *this;
}

BatchInsert& BatchInsert::Text(std::string_view value)
{
    if (!NextColumn(Kind::Text))
        return *this;
    const Column& c = m_columns[static_cast<std::size_t>(m_valueColumns[m_next])];
    if (value.size() > static_cast<std::size_t>(c.width) || value.find('\0') != std::string_view::npos) {
        Fail("the text \"" + std::string(value) + "\" does not fit a column of " + m_table);
        return *this;
    }
    Storage& s = m_storage[m_next++];
    const std::size_t stride = static_cast<std::size_t>(c.width) + 1;
    char* slot = s.text.data() + static_cast<std::size_t>(m_pending) * stride;
    std::memset(slot, 0, stride);
    std::memcpy(slot, value.data(), value.size());
    s.indicators[static_cast<std::size_t>(m_pending)] = value.empty() ? -1 : 0;
    return *this;
}

BatchInsert& BatchInsert::Date(int yyyymmdd)
{
    if (!NextColumn(Kind::Date))
        return *this;
    Storage& s = m_storage[m_next++];
    char* slot = s.text.data() + static_cast<std::size_t>(m_pending) * 9;
    std::memset(slot, 0, 9);
    if (yyyymmdd == 0) {
        s.indicators[static_cast<std::size_t>(m_pending)] = -1;
    } else {
        std::snprintf(slot, 9, "%08d", yyyymmdd);
        s.indicators[static_cast<std::size_t>(m_pending)] = 0;
    }
    return *this;
}

BatchInsert& BatchInsert::Null()
{
    if (!m_error.empty())
        return *this;
    if (m_next >= m_valueColumns.size()) {
        Fail("too many values for a row of " + m_table);
        return *this;
    }
    m_storage[m_next++].indicators[static_cast<std::size_t>(m_pending)] = -1;
    return *this;
}

bool BatchInsert::EndRow()
{
    if (!m_error.empty())
        return false;
    if (m_next != m_valueColumns.size())
        return Fail("a row of " + m_table + " has " + std::to_string(m_next) + " values instead of " +
                    std::to_string(m_valueColumns.size()));
    m_next = 0;
    ++m_pending;
    return m_pending < m_batchRows || Send();
}

bool BatchInsert::Finish()
{
    if (!m_error.empty())
        return false;
    if (m_next != 0)
        return Fail("the last row of " + m_table + " is incomplete");
    return m_pending == 0 || Send();
}

bool BatchInsert::Send()
{
    kvora::esql::HostVars vars;
    for (std::size_t k = 0; k < m_valueColumns.size(); ++k) {
        const Column& c = m_columns[static_cast<std::size_t>(m_valueColumns[k])];
        Storage& s = m_storage[k];
        short* ind = s.indicators.data();
        switch (c.kind) {
        case Kind::Int: vars.push_back(HostVar::Int32(s.ints.data(), ind)); break;
        case Kind::Num: vars.push_back(HostVar::Double(s.nums.data(), ind)); break;
        case Kind::Date: vars.push_back(HostVar::Text(s.text.data(), 9, ind)); break;
        default: vars.push_back(HostVar::Text(s.text.data(), static_cast<std::size_t>(c.width) + 1, ind)); break;
        }
    }
    m_ctx.Execute(m_statementName, vars, m_pending);
    if (m_ctx.sqlca().sqlcode < 0)
        return Fail(m_ctx.ErrorMessage() + "\nin the insert into " + m_table);
    if (m_ctx.sqlca().sqlerrd[2] != m_pending)
        return Fail("the insert into " + m_table + " stored " + std::to_string(m_ctx.sqlca().sqlerrd[2]) +
                    " of " + std::to_string(m_pending) + " rows");
    m_rowsSent += m_pending;
    m_pending = 0;
    return true;
}

} // namespace demodb
