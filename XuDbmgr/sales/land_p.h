// The Halvik land loader's run: its state, shared by the dialogue
// (land_dialog.cpp), the tables (land_tables.cpp), the item assembly
// (land_items.cpp) and the load run (land_run.cpp).
#pragma once

#include "land_file.h"
#include "lease_dialog_p.h"

#include <array>
#include <span>
#include <utility>
#include <string>
#include <vector>

namespace xudbmgr::land {

enum Table { kCui, kCuv, kSai, kSav, kTri, kTrv, kTrv2, kTableCount };

inline constexpr int kMaxFiles = 50;
inline constexpr int kMaxPoints = 50000;
inline constexpr int kCultureSplit = 29999;
inline constexpr int kMaxTownshipRefnum = 999999;
inline constexpr int kClasses = 100;

enum Kind { kSurvey, kCulture, kTownship, kKinds };

// The log of the run: lines written to a temporary beside the log file,
// renamed into place when the run ends, whichever way it ends.
class Log
{
public:
    ~Log() { Close(); }
    bool Open(const std::string& path, int& code);
    // Writes the lines; false after a write error (its code in `code`).
    bool Write(const std::vector<std::string>& lines, int& code);
    void Close();
    bool IsOpen() const { return m_unit != 0; }

private:
    int m_unit = 0;
    std::string m_path, m_temp;
};

// The suffixes of the land tables, in their order.
std::vector<std::string> LandTableSuffixes();

struct Run
{
    std::string dataset, owner;
    xucommon::DatasetTables tables; // the dataset's: owner, rights, access
    std::string names[kTableCount];
    bool existed[kTableCount] = {};
    lease::Creation creation;
    bool surveyBothExisted = false;

    std::array<bool, kClasses + 1> selected{};
    bool allClasses = false;

    std::vector<std::string> files;
    Log log;
    std::string logName;

    int bases[kKinds] = {};           // the last refnum used, per kind
    int stored[kKinds] = {};          // items of the run with their rows, per kind
    int sno = 0;                      // township/range items of the run
    int status = 0;                   // -1 after an error that ends the run
    bool fatal = false;
    bool endNow = false;              // the operator ended the run after a database error
    bool committed = false;           // the load's rows are committed
    bool rolledBack = false;          // the load was rolled back (and said so)
    int failedItems = 0;              // items rolled back after a database error
    int cutItems = 0;                 // items the end of their file may have cut, left out
    // The file and the item loaded from its last line without its line end.
    std::pair<std::string, std::string> unended;
    bool anyFileFailed = false;
    bool anyFileEmpty = false;        // a file that opened gave no item

    // Per file, and for the whole run.
    long records = 0;
    long points[kKinds] = {};         // of the items stored with their rows
    long totalRecords = 0, totalPoints = 0, totalItems = 0;
    bool itemsOfKind[kKinds] = {};    // a file of the run gave items of the kind

    // Survey label defaults (500 high when the survey tables existed).
    double surveyAngle = 0, surveyHeight = 0;
};

// Lines of a FORMAT that may hold several records (slashes) or line breaks
// ("\n" in its literals), without trailing blanks, up to a NUL item.
template <class... T>
std::vector<std::string> Lines(const xforc::Format& format, T&&... items)
{
    constexpr std::size_t kRecords = 8;
    constexpr char kUnwritten = '\x01';
    std::array<xforc::Char<1200>, kRecords> records;
    for (auto& rec : records)
        rec.At(1) = kUnwritten; // a record the write starts is blanked first
    std::array<xforc::Field, kRecords> fields = [&records]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<xforc::Field, kRecords>{records[I].F()...};
    }(std::make_index_sequence<kRecords>{});
    xforc::Write(std::span<const xforc::Field>(fields), format, std::forward<T>(items)...);
    std::vector<std::string> lines;
    for (const auto& rec : records) {
        if (rec.At(1) == kUnwritten)
            break;
        std::string_view text = rec.Terminated();
        for (;;) {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            lines.emplace_back(line.substr(0, xforc::LenTrim(line)));
            if (end == std::string_view::npos)
                break;
            text.remove_prefix(end + 1);
        }
    }
    return lines;
}

// ---- tables (land_tables.cpp)

// The CREATE statement of a table.
std::string CreateText(const Run& r, Table t);
// Existence, the drop or append question, access mode and tablespaces and
// the reference-number bases.  Ends the program on the answers that stop
// it.  False after a database error.
bool TableStep(Run& r);
// The missing tables with their grants, made once the input files are
// known, so that a run cancelled before leaves no empty tables.  False
// after a database error.
bool MakeTables(Run& r);
// The six indexes of a load, each when an index of its name is missing.
// False after a database error.
bool IndexStep(Run& r);

// ---- items (land_items.cpp)

// Prepares the inserts of the six tables that receive rows.
bool PrepareInserts(const Run& r);
// Loads the records of the open input file (unit, file number from 1)
// until its end.  False when the run must end: a read error, an unreadable
// coordinate or a fatal limit (status and messages set), or the operator's
// choice after a database error.
bool LoadFile(Run& r, int unit, const std::string& file, int fileNumber);

// ---- run (land_run.cpp)

// The SQL error handler of the loader: the message and "Continue ? ".
// No ends the program; Yes returns true (the item in hand is rolled back
// and loading goes on); any other answer returns false after a rollback.
bool SqlErrorHandler(Run& r);
// The load run from the first input file to the end of the program.
[[noreturn]] void LoadRun(Run& r);
// The common end: log closed, the work committed when the run succeeded,
// the program ended.
[[noreturn]] void CommonEnd(Run& r);
// Writes lines to the log; a write error ends the run.
void ToLog(Run& r, const std::vector<std::string>& lines);
// Lines to the console.
void ToConsole(const std::vector<std::string>& lines);

} // namespace xudbmgr::land
