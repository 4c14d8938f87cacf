// The exchange files of the report windows as the spreadsheet loader reads
// them: the report list, each report's header and its tab-separated rows,
// and the value a data cell takes under its column's kind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace scrviewexcl {

// Sequential field reading of the list and header files: blanks and tabs
// before a field are skipped; a text ends at a comma or the line's end, or,
// quoted, at the next double quote; a number is a 32-bit decimal integer.
// A field's end (blanks, tabs, then one comma or one line end) is consumed.
class FieldReader
{
public:
    explicit FieldReader(std::string_view text);
    bool ReadText(std::string& out);
    bool ReadNumber(int& out);
    // The rest of the current line, whole (leading blanks and tabs skipped,
    // trailing ones dropped, one pair of surrounding quotes dropped).
    bool ReadLine(std::string& out);
    // Why the last read failed: "Input past end of file", "Type mismatch",
    // "Overflow".
    const std::string& Error() const { return m_error; }

private:
    void SkipBlanks();
    void EndField();
    bool AtLineEnd() const;
    bool Fail(const char* error);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

// The list file: N, then N report names.  False with `error` when it ends
// early or N is no number; the names read so far are in `names`.
bool ParseList(std::string_view text, std::vector<std::string>& names, std::string& error);

// The spreadsheet's column data types.
enum class ColumnKind { General = 1, Text = 2, Date = 3 };

// A report column's value type as a column kind: 0 and 12 text, 11 date,
// others general.
ColumnKind KindOfCode(int code);

struct Header
{
    std::string title;
    int columns = 0;
    int rows = 0;
    std::vector<ColumnKind> kinds; // one per column the header names (rows != 0)
};

// The header file: title (the whole first line), C, R, then C kind codes
// when R is not 0.  False with `error` when a field is missing or no number.
bool ParseHeader(std::string_view text, Header& header, std::string& error);

// The kind of data column `column` (0 first): the header's, else text for
// the first column and general for the others.
ColumnKind KindOfColumn(const Header& header, std::size_t column);

// One data line (without its line end) split at tabs into `fields`, which
// is resized to the number of fields.  A field that begins with a double
// quote runs to the next lone quote ("" inside is one quote), the quotes
// dropped, and takes what follows the closing quote up to the tab.
void SplitLine(std::string_view line, std::vector<std::string>& fields);

bool IsUtf8(std::string_view bytes);
// Bytes as UTF-8 text: valid UTF-8 as it is, anything else read as
// Windows-1252.
std::string ToUtf8(std::string_view bytes);
// Characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// What a data cell holds under its column's kind.
struct CellValue
{
    enum Kind { Empty, Text, Number, Date };
    // For numbers: how the text showed it, which chooses the cell format.
    enum Style { Plain, Grouped, GroupedDecimals, Percent, PercentDecimals };
    Kind kind = Empty;
    Style style = Plain;
    double number = 0;
    int year = 0, month = 0, day = 0;
};
CellValue ClassifyCell(std::string_view text, ColumnKind kind);

// "1234", "-1,234.50", "1.5E3", "12%" (0.12): blanks around it allowed,
// thousands separators only in groups of three, at most 15 significant
// digits (more would not survive as a number).
bool ParseNumber(std::string_view text, double& value, CellValue::Style& style);
// "m/d/yyyy" with one or two digit month and day, a year from 1900 on and a
// day that exists in its month.
bool ParseDate(std::string_view text, int& year, int& month, int& day);

// Lines of a file, one at a time, without their line ends (LF or CR LF),
// from a stream the reader takes (null: none could be opened).
class LineReader
{
public:
    explicit LineReader(FILE* file);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    bool IsOpen() const { return m_file != nullptr; }
    // False at the end of the file or on a read error (Failed() tells).
    bool Next(std::string& line);
    bool Failed() const;

private:
    FILE* m_file = nullptr;
    char* m_buffer = nullptr;
    std::size_t m_capacity = 0;
};

} // namespace scrviewexcl
