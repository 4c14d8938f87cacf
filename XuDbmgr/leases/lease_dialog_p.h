// What the lease, sale and land loaders share: the owner-qualified names of
// a dataset's tables, the table dialogue (existence, access mode, grantees,
// tablespaces, grants), the standard SQL-error path, and host arrays for
// the batch copies.
//
// Transactions: every one of these loaders writes its rows in one
// transaction and commits once, when the whole load went through.  Tables
// and indexes are created by DDL, which commits at once, so a failed load
// leaves the tables as they were before it, apart from tables it created,
// which are left empty.  A failure after the commit (an index that cannot
// be built) says that the rows were committed.
#pragma once

#include "XuCommon.h"
#include "xudbmgr_p.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::lease {

// ---- names

// The tables of `dataset` that an operation of these loaders writes (or
// reads) with `suffixes`, in the logon user's schema (the owner: the first
// 10 characters of the user name), opened for it: the user's rights
// checked and, for a write, the writers' lock waited for (OpenDataset).
// False after what is missing or the wait was said.  `shared`: the
// tables outside the dataset the operation writes.
bool OpenTables(xucommon::DatasetTables& tables, const std::string& dataset, const std::vector<std::string>& suffixes,
                bool readOnly = false, std::vector<xucommon::DatasetTables::Plan::Shared> shared = {});
// owner + "." + dataset + suffix, upper case.
std::string Qualified(const std::string& owner, const std::string& dataset, std::string_view suffix);
// Index names are cut at 30 characters after the owner and the dot.
std::string QualifiedIndex(const std::string& owner, const std::string& dataset, std::string_view suffix);

// The dataset question of these loaders: a name of letters, digits and
// underscores (at most 12), upper case; the shell's current dataset stays.
// With `blankAfterMessage` a blank line follows the empty-answer message.
std::string AskDatasetName(std::string_view prompt, std::string_view defaultName, std::string_view emptyMessage,
                           bool blankAfterMessage = false);

// Whether the owner's schema holds a table of the name.  False when the
// lookup failed; it has said so itself.
bool TableExists(const xucommon::DatasetTables& tables, const std::string& name, bool& exists);
// Whether the user owns the sequence of the name (upper case, without the
// owner).  False after a database error.
bool SequenceExists(const std::string& name, bool& exists);
// The sequence of a header table (OWNER.NAME), made as a statement of the
// making: one that a header table which is gone left behind (a dataset made
// in part) is dropped first, so that its numbers start again with the
// table.  It is granted as the table is (GrantMade).  False after a
// statement failed (its error left in the SQL status for the caller's
// report) or the grant did (said).
bool MakeHeaderSequence(xucommon::DatasetTables& tables, const std::string& header);

// ---- creation dialogue

struct Creation
{
    xucommon::DatasetTables* dataset = nullptr; // whose access the dialogue answered
    std::string tables;                         // tablespace of tables
    std::string indexes;                        // tablespace of indexes
};

// The access-mode dialogue (the mode and the users it may name) into the
// dataset's access, and the two tablespaces (get_tbsp for the owner).  A
// failing tablespace query ends the program as a failed load.
Creation AskCreation(xucommon::DatasetTables& dataset);
// The grants of a new table by the access of its dataset; false after a
// database error (said with the table; the error is not yet reported).
bool Grant(const Creation& c, const std::string& table);

// ---- failures

// Ends the program as a failed load: every unit closed, "[Stop]" (with
// `stopLine`), a non-zero exit code.
[[noreturn]] void FailStop(bool stopLine = true);

// The standard SQL-error path: a blank line, " ORACLE error: code is " and
// the message, then "Continue ? ".  No ends the program as a failed load;
// any other answer rolls the open work back, marks the run as failed and
// returns, after the line that says nothing was kept.
void SqlErrorPath();
// The standard SQL-error path of an operation of the sale menu, and the
// status the operation returns: 1, so that the menu shows its error line
// (the operation returned 0 after the rollback, a failure shown as success).
int FailedOperation();
// The line after a rollback: nothing of the load was kept.
void RolledBackLine();
// A failure after the load's commit (an index that cannot be built): the
// message, the line that says the rows were committed, then "Continue ? "
// as above, without rollback.
void CommittedErrorPath(const std::string& what);

// The numbers of the units an operation took, released (and their files
// closed) when it ends.
class Units
{
public:
    Units() = default;
    ~Units() { ReleaseAll(); }
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;

    // A free unit of group 0; 0 when none is free.
    int Take();
    void ReleaseAll();

private:
    std::vector<int> m_taken;
};

// ---- host arrays

// Parallel host arrays of a batch copy: one column per Add call, `rows`
// elements each.
class HostColumns
{
public:
    explicit HostColumns(int rows) : m_rows(rows) {}

    int AddText(int width);
    int AddInt32();
    int AddInt16();
    int AddDouble();

    kvora::esql::HostVars Vars();
    int Rows() const { return m_rows; }

    // Text of a row (without trailing blanks), and its replacement.
    std::string Text(int column, int row) const;
    void SetText(int column, int row, std::string_view text);
    // Cuts the trailing blanks of a fetched text: a blank text becomes NULL.
    void TrimText(int column, int row);
    int& Int32(int column, int row);
    short& Int16(int column, int row);
    double& Double(int column, int row);

private:
    struct Column
    {
        kvora::esql::HostType type;
        std::size_t size;           // bytes of one element
        std::vector<char> data;
        std::vector<short> indicator;
    };
    char* Element(int column, int row);
    const char* Element(int column, int row) const;

    int m_rows;
    std::vector<Column> m_columns;
};

// The first row of a query (prepared and opened under `cursor`, then
// closed); `found` tells whether there was one.  False after a database
// error.
bool FirstRow(const std::string& cursor, const std::string& text, const kvora::esql::HostVars& in,
              const kvora::esql::HostVars& out, bool& found);

// Fetches every row of an open cursor into `rows`, `batch` rows at a time
// (at most rows.Rows()), calling `take` for each fetched row of a batch and
// `batchDone` after each batch.  False after a database error.
bool FetchAll(const std::string& cursor, HostColumns& rows, int batch, const std::function<void(int row)>& take,
              const std::function<void()>& batchDone = {});

} // namespace xudbmgr::lease
