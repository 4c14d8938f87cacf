// What the two appends of a sale share: the opening with the two dataset
// questions, the table checks, the duplicate-sale check, the batch copy from
// a sale table into a target table and the count lines.
#pragma once

#include "lease_dialog_p.h"

#include <functional>
#include <optional>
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

// Whether each table (a dataset's and a suffix) exists; for the first
// missing one " Table <name> does not exist".  False also when a lookup
// failed (it has said so itself).
bool TablesExist(const std::vector<std::pair<const xucommon::DatasetTables*, std::string>>& tables);

// A refused append: status 1.
int Refused();

// The tables of an append: the owner, the two datasets, and the target's
// and the sale's table of each of the two suffixes.
struct AppendTables
{
    xucommon::DatasetTables target, sale; // the target written, the sale read
    std::string owner;
    AppendDatasets datasets;
    std::string targetFirst, targetSecond, saleFirst, saleSecond;
};
// The opening of an append: the title and its question, the datasets, the
// owner and the check of the four tables.  The status that ends the append,
// or nothing when it goes on.
std::optional<int> StartAppend(const char* title, const char* saleEmptyMessage, bool blankAfterMessage,
                               const char* first, const char* second, AppendTables& tables);
// Refuses a sale whose name `table` holds already, with the line "  Data
// for <word> <name> already exists in database " (`bells` with it).  The
// status that ends the append, or nothing when the sale is new.
std::optional<int> RefuseKnownSale(const std::string& table, const std::string& saleName, const char* word,
                                   int bells);

// The host array of a copy's refnum shift: `shift` in each of its rows.
lease::HostColumns ShiftColumn(int shift);
// The insert's variables of a copy: those of `rows`, with the shift after
// the first (the insert's ":c1+:c2").
kvora::esql::HostVars ShiftedVars(lease::HostColumns& rows, lease::HostColumns& shift);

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
// The three count lines of a table (its short name, "BHI"): existing, new
// and total rows.
void CountLines(const std::string& table, int existing, int added);

} // namespace xudbmgr::sale
