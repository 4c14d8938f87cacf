// What the abbreviation tables show of themselves, for the library's tests.
#pragma once

#include <string>

namespace rapidbar {

// The process's tables as a process starts with them: mode 0, nothing
// loaded, each table one empty record, the data tables' owner.
void ResetAbbrTables();
// The schema whose KVI_OPERATORS is read ("": the data tables' owner).
void SetAbbrOwner(const std::string& owner);
// Records in the tables, the empty first one included.
int OperatorRecordCount();
int LeaseStatusRecordCount();

} // namespace rapidbar
