// Array inserts through the embedded-SQL run time: rows are gathered in host
// arrays and sent with one EXECUTE ... FOR n per batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace demodb {

class BatchInsert
{
public:
    enum class Kind {
        Int,     // 32-bit integer
        Num,     // double
        Text,    // text of at most `width` characters; empty text is NULL
        Date,    // yyyymmdd integer, 0 for NULL, bound to to_date(:c,'yyyymmdd')
        Literal, // fixed SQL text in the values list (a sequence's NEXTVAL); takes no value
    };
    struct Column
    {
        Kind kind;
        int width = 0;        // Text: maximum length
        std::string literal;  // Literal: the SQL text
    };

    static Column Int() { return {Kind::Int, 0, {}}; }
    static Column Num() { return {Kind::Num, 0, {}}; }
    static Column Text(int width) { return {Kind::Text, width, {}}; }
    static Column Date() { return {Kind::Date, 0, {}}; }
    static Column Literal(std::string sql) { return {Kind::Literal, 0, std::move(sql)}; }

    // `table` is owner-qualified and checked by the caller; `names` lists the
    // columns when the row fills only some of them (empty: all, by position).
    BatchInsert(kvora::esql::Context& ctx, std::string table, std::vector<Column> columns,
                std::vector<std::string> names = {}, int batchRows = 10000);

    // Values of the current row, in column order (literal columns skipped).
    BatchInsert& Int(long long value);
    BatchInsert& Num(double value);
    BatchInsert& Text(std::string_view value);
    BatchInsert& Date(int yyyymmdd);
    BatchInsert& Null();

    // Ends the row, sending the batch when it is full.  False after an error.
    bool EndRow();
    // Sends what is left.
    bool Finish();

    long long Rows() const { return m_rowsSent + m_pending; }
    const std::string& Error() const { return m_error; }
    const std::string& Table() const { return m_table; }

private:
    struct Storage
    {
        std::vector<int> ints;
        std::vector<double> nums;
        std::vector<char> text;
        std::vector<short> indicators;
    };

    bool NextColumn(Kind kind);
    void SetNull();
    bool Send();
    bool Fail(std::string message);

    kvora::esql::Context& m_ctx;
    std::string m_table;
    std::string m_statementName;
    std::vector<Column> m_columns;
    std::vector<int> m_valueColumns; // indexes of the columns that take values
    std::vector<Storage> m_storage;  // one per value column
    int m_batchRows;
    int m_pending = 0;               // complete rows in the arrays
    std::size_t m_next = 0;          // next value column of the current row
    long long m_rowsSent = 0;
    std::string m_error;
};

} // namespace demodb
