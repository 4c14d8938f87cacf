// Helpers shared by the parts of the loader common library: the console
// streams, text-field conversions, the home folder and the Oracle error
// report.  Nothing here is exported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace xucommon {
class DatasetTables;
}

namespace xucommon::detail {

// ---- console (console.cpp)

// Writes text as it stands, no line break, no flush.
void Write(std::string_view text);
// Rings the bell `bells` times, writes the line and a line break, flushes.
void Line(std::string_view text, int bells = 0);
void Flush();
// Reads one line without its line break.  At the end of the input the
// program quits (see XuCommon.h); this returns only with a line.
std::string ReadLine();
// The descriptors of the input stream (for the echo of get_pass) and the
// output stream.
int InputDescriptor();
int OutputDescriptor();
// What ReadLine calls before it reads, and again when a signal breaks the
// read off (null: nothing).
void SetBeforeRead(void (*check)());
// What a quit of the program at a question (the answers ran out or out of
// step) calls first: the line it returns, when not empty, is said before
// "[Stop]" (null: nothing).
void SetAtQuit(std::string (*end)());

// ---- the making of a load's tables (table_work.cpp)

// A stop (Ctrl-C, SIGTERM) asked while the load made its tables, and not
// yet taken: the load ends here, after the line that says what of the
// making stays (exit code 128 + the signal).  Nothing when none was asked.
void StopIfAsked();
// The end of a writer's operation: what its makings kept is no longer the
// load's to say.
void ForgetMadeTables();
// The tablespaces SayTablespace said in an operation forgotten (the
// beginning of the next).
void ForgetSaidTablespaces();

// ---- writers waiting for each other (writers_lock.cpp)

// Seconds a writer waits for another one that writes the same tables or
// logs, or holds a lock that a statement of its making needs: the
// registry's LOADER_WAIT of the product key, else ten minutes.
int WaitLimit();
// The lines of such a wait.  `what` names what is waited for with its verb
// ("The tables of TAMBRIN.XA are"), `by` what holds it ("loader",
// "session") and `who` its holder ("" when not known): the wait begun, the
// holder changed (with the seconds left), the holder done, and the time
// passed (without its end, " ***" or what the wait's end means).
std::string WaitingLine(const std::string& what, const std::string& by, const std::string& who, int limit);
std::string HandedOnLine(const std::string& what, const std::string& by, const std::string& who, long long left);
std::string DoneLine(const std::string& by);
std::string StillInUseText(const std::string& what, const std::string& by, int limit);

// The end of the writer's operation `depth` (OperationDepth while it runs):
// a making opened in it, or in one it holds, and not committed is undone,
// with the line that says so.
void EndMakingOfOperation(std::size_t depth);
// How many writer's operations run, one within the other (writers_lock.cpp).
std::size_t OperationDepth();

// ---- text fields (fields.cpp)

// Width of a field passed by address; a null or negative width counts as 0.
inline std::size_t Width(const int* width)
{
    return width && *width > 0 ? static_cast<std::size_t>(*width) : 0;
}
// The characters before the first NUL, at most max.
std::string_view CText(const char* text, std::size_t max = std::string_view::npos);
// The field's text without trailing blanks and NULs (as charcount measures).
std::string FieldText(const char* field, std::size_t width);
// Blank-pads or cuts text into the field.
void AssignField(char* field, std::size_t width, std::string_view text);
// Copies text and a NUL into a buffer of `size` bytes, cutting to size - 1.
void CopyTerminated(char* buffer, std::size_t size, std::string_view text);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
std::string TrimRight(std::string_view text);
// A number as a decimal integer right-aligned in `width` columns, or
// `width` asterisks when it does not fit.
std::string RightAligned(long long value, int width);

// ---- home folder (home.cpp)

std::string HomeFolder();
// Home folder plus a relative path written with "\" ("\template\x.txt").
std::string HomeFile(std::string_view relative);

// ---- Oracle (oracle_report.cpp)

// The error report of a failed statement: a blank line (with `blankLine`),
// " ORACLE error: code is " and the code, the message, the statement and
// where it ran (`routine`).
void OracleErrorReport(const kvora::esql::Context& ctx, std::string_view routine, bool blankLine);
// A dataset prefix: a letter, then letters, digits or "_", 1 to 12 in all.
bool IsDatasetPrefix(std::string_view prefix);

// ---- dataset tables (dataset_rights.cpp)

// The items joined by ", ", the last one by `last`.
std::string List(const std::vector<std::string>& items, const char* last = ", ");
// Adds the item unless the list holds it.
void AddOnce(std::vector<std::string>& to, const std::string& item);

// Whether the tables of a load are open for writing (their rights are
// checked again after a statement refused for want of one).
void TablesInUse(const DatasetTables* tables, bool inUse);
// The master of a well-family table of the dataset (DATASET_WELL_HDR for
// DATASET_WELL_LOC), whose refnum the table's key points at; "" for a
// table without one.  Upper case.
std::string KeyMaster(const std::string& dataset, const std::string& table);
// Each key master of `toMake` (a well family's header) whose tables of
// `existing` hold rows, said as a want of the load in `missing`: made anew
// empty, its numbers would be given again to rows those tables already
// hold for others.  Counted on `ctx`, in the schema of `owner`.  (The
// lease and shape loaders' table dialogues keep a table beside a header
// made anew, as the user answers.)
void RowsWithoutTheirMaster(kvora::esql::Context& ctx, const std::string& owner, const std::string& dataset,
                            const std::vector<std::string>& toMake, const std::vector<std::string>& existing,
                            std::vector<std::string>& missing);

} // namespace xucommon::detail
