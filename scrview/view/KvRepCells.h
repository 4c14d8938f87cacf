// The cells of a report grid, made from the fixed-layout records in place:
// the value a record's field gives by its column type, the text the grid
// shows for it (its own text, or the text of a column format), and the keys
// the rows sort by.  Nothing here copies a record.
#pragma once

#include <string>
#include <string_view>

namespace kvrepcell {

// A cell's value, as the grid's data array held it.
struct Cell
{
    enum Kind { Empty, Text, Number, Float, Date };
    Kind kind = Empty;
    std::string text; // Text; also the "%.2f" text of type 6
    double number = 0; // Number, Float, and type 6 read back
    int year = 0, month = 0, day = 0; // Date
};

// The field of `type` at `field` (the record's address plus the column's
// offset; `size` bytes) as a cell.  A date text that names no date gives an
// empty cell and sets `badDate` when given.
Cell MakeCell(const char* field, int type, int size, bool* badDate = nullptr);

// The grid's own text of a cell: texts as held, numbers with up to 15
// significant digits (floats 7), dates mm/dd/yyyy, "" for empty.
std::string OwnText(const Cell& cell);
// The text shown under a column format code (1 locale number format with
// grouping, 2 percent sign, 3 four decimals, 4 two decimals, 5 whole number
// rounded half to even; 0, 6, 7 the own text).  A cell the code cannot use
// (empty, or a text that is no number) keeps its own text.
std::string DisplayText(const Cell& cell, int formatCode);

// "mm/dd/yyyy" (month and day of one or two digits, a four-digit year, a
// day that exists in that month); false for anything else.
bool ParseDate(std::string_view text, int& year, int& month, int& day);
// Days since 0001-01-01 of a valid date (its sort key).
int DayNumber(int year, int month, int day);

// The format code a style falls back to when switched off: types 3, 4, 6,
// 7 give 3; 5, 8, 9 give 5; 10 gives 6; others 0.
int DefaultFormatCode(int type);
bool IsNumericType(int type);

// The comparison kind of a column type: 1 boolean, 5 floating number,
// 7 integer, 4 date, 9 text.
int SortKind(int type);

// Width in characters of a column: its width over the font's point size,
// the whole quotient (a width of 256 units or more does not wrap).
int WidthInCharacters(int width, int pointSize);

} // namespace kvrepcell
