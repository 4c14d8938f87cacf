// The text files the tops-correlation program writes for its reports: the
// special file (a count, a line skipped, then one line per well: API
// number, description, velocity well, its description) and the time-depth
// file (three lines skipped, a threshold line, then one step per line).
// Lines end with a carriage return; fields are separated by blanks.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace kvttops {

// One line: printable characters kept, a tab or vertical tab read as
// " , ", a carriage return ends the line, everything else (the line feed
// too) dropped.  True at the end of the file, where a line not empty gets
// a carriage return appended.
bool ReadLine(std::istream& in, std::string& line);

// The blank-separated words of a line, each cut to `most` characters
// (0: not cut).
std::vector<std::string> Words(const std::string& line, std::size_t most = 0);

// The leading decimal number of a text (blanks before it skipped), 0 when
// it has none.
double LeadingNumber(const std::string& text);
// The same as an integer, truncated toward zero.
int LeadingInt(const std::string& text);

struct WellLine
{
    std::string api;
    std::string description;
    std::string velocityApi;
    std::string velocityDescription;
    int words = 0;    // of the line
    std::string text; // the line as read
};

struct WellList
{
    bool opened = false;
    int count = 0;               // the count of line 1
    bool endAfterHeader = false; // the file ended while line 2 was read
    std::vector<WellLine> lines; // the lines after line 2 to the end of the file, at most `most`
    // The well lines of the count: its first lines, fewer when the file
    // ends first.
    std::size_t Counted() const;
};

// The lines after the header of a special file (a line the end of the file
// leaves empty is none), at most `most`.  API numbers are cut to 15
// characters, descriptions to 59.
WellList ReadWellList(std::istream& in, std::size_t most = static_cast<std::size_t>(-1));
// The same from a file; `opened` false when it cannot be read.
WellList ReadWellListFile(const std::string& path, std::size_t most = static_cast<std::size_t>(-1));

struct TimeDepthRow
{
    int key = 0;                    // the number of the row's first step
    std::vector<std::string> cells; // the steps' values, at most ten
};

struct TimeDepth
{
    bool opened = false;
    int threshold = 0;              // the number of line 4
    std::vector<TimeDepthRow> rows; // ten steps a row; a step line the file ends on is left out
};

TimeDepth ReadTimeDepth(std::istream& in);
TimeDepth ReadTimeDepthFile(const std::string& path);

} // namespace kvttops
