// What the abbreviation tables show of themselves, for the library's tests.
#pragma once

#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace rapidbar {

// The records of an abbreviation file's text: the leading "c" lines are
// comments, every further line (up to 127 characters) one record, its
// columns 2 to 32 the name and 34 to `lastAbbrColumn` the abbreviation.
std::vector<std::pair<std::string, std::string>> ParseAbbrLines(std::istream& in, std::size_t lastAbbrColumn);

// The process's tables as a process starts with them: mode 0, nothing
// loaded, each table one empty record, the data tables' owner.
void ResetAbbrTables();
// The schema whose KVI_OPERATORS is read ("": the data tables' owner).
void SetAbbrOwner(const std::string& owner);
// Records in the tables, the empty first one included.
int OperatorRecordCount();
int LeaseStatusRecordCount();

} // namespace rapidbar
