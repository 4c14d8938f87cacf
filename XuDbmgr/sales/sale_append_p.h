// What the two appends of a sale share: the two dataset questions, the
// table checks, the duplicate-sale check and the batch copy from a sale
// table into a target table.
#pragma once

#include "lease_dialog_p.h"

#include <functional>
#include <string>
#include <vector>

namespace xudbmgr::sale {

inline constexpr int kBatchRows = 1000;
// The reals of a copy travel as doubles, not single precision, so that the
// target holds the sale's values unrounded.

// The SALE dataset and the target dataset, asked as the appends ask them.
struct AppendDatasets
{
    std::string sale;
    std::string target;
};
// With `blankAfterMessage` a blank line follows each empty-answer message.
AppendDatasets AskAppendDatasets(const char* saleEmptyMessage, bool blankAfterMessage);

// Whether each table exists; for the first missing one " Table <name> does
// not exist".  False also when a lookup failed (it has reported itself).
bool TablesExist(const std::string& owner, const std::vector<std::pair<std::string, std::string>>& tables);

// Counts the rows of `table` whose snam is the sale name; false after a
// database error.
bool CountSale(const std::string& table, const std::string& saleName, int& count);

// Copies the rows of `select` into `insert` in batches of 1000: each batch
// is fetched into `fetched`, `prepare` fixes its rows, and one array insert
// with `insertVars` writes them.  `copied` counts the rows.  False after a
// database error.
bool CopyBatches(const std::string& name, const std::string& select, const std::string& insert,
                 lease::HostColumns& fetched, const kvora::esql::HostVars& insertVars,
                 const std::function<void(int row)>& prepare, int& copied);

// " <label>" and the count in 10 columns.
void CountLine(const char* label, int count);

} // namespace xudbmgr::sale
