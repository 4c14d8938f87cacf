// What both directional loaders share about their input: the column
// definitions of a column-definition file, the typed field of a record line,
// the line reading of the data files and today's date text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kvdbmgr {

// Lines of data files are read as with a 2,000-byte buffer.
inline constexpr int kDataLineLimit = 2000;
inline constexpr std::size_t kMaxColumnDefs = 10;
// The well-identifier buffer holds 15 characters and the end mark.
inline constexpr std::size_t kWellIdLength = 15;

struct ColumnDef
{
    std::string name; // one of the eight column names
    int first = 0;    // 1-based first character position
    int last = 0;     // 1-based last character position, inclusive
    std::string type; // INTEGER, FLOAT or STRING (checked when used)
};

// True for MDEPTH, AZIMUTH, INC_ANG, TVD, WELL_ID, XOFFSET, YOFFSET and CORR_AZI.
bool IsDirectionalColumn(const std::string& word);

// The definitions of a column-definition text: a stream of words in which
// each column name is followed by its first and last position and its type
// word; other words are passed over.  A name whose positions are not whole
// numbers from 1 up is passed over as well; at most ten definitions count.
std::vector<ColumnDef> ParseColumnDefinitions(const std::string& text);

// Reads the column-definition file (message "Unable to open input Col Def
// File - " and false when it cannot be opened).  A WELL_ID definition reads
// the identifier from the data file's first data line into `wellId`.
bool ReadColumnDefinitions(const std::string& columnFile, const std::string& dataFile, int firstLine,
                           std::string& wellId, std::vector<ColumnDef>& defs);

// The field from the 0-based index `first` to `last` of `line` (a line
// without its line end) into `out`, checked by its type word.
bool ReadColumnValue(const std::string& line, const std::string& type, int first, int last, std::string& out);
bool IsIntegerText(const std::string& text);
bool IsFloatText(const std::string& text);

// Today as month/day/year without leading zeros (7/4/2013).
std::string GetTodayText();

// A line without its line end ("\n", "\r\n").
std::string WithoutLineEnd(const std::string& line);

// A well identifier as the loaders keep it: upper case, at most 15 characters.
std::string WellIdText(const std::string& text);

// The value of a field text as the C library's atof reads it.
double TextValue(const std::string& text);

// Skips the lines before `firstLine` (1-based); false when the file ended.
void SkipLines(std::FILE* file, int firstLine);

} // namespace kvdbmgr
