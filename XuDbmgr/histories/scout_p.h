// The Scout well-history reader and loader: the reader's work on one well
// apart from the file and the database (scout_decode.cpp), and the
// loader's state for its run, shared by its dialogue (ldscout.cpp), its
// tables (scout_tables.cpp), the comparison with the stored wells
// (scout_compare.cpp), the drilling history (scout_history.cpp) and the
// well information (scout_wellinfo.cpp).
#pragma once

#include "XuCommon.h"
#include "wellhist_p.h"

#include <string>
#include <vector>

namespace xudbmgr::scout {

// ---- the reader

struct Collected : hist::CollectedLines
{
    std::vector<std::string> history; // the history texts: code and part in 1-6, text in 7-86
    bool conversionFailed = false;    // a grid position of the well could not be converted
};

// The reader's status for a well whose grid conversion failed: the loader
// skips the well.
inline constexpr int kConversionFailed = 1;

// Takes one upper-cased line of 220 columns.
XUDBMGR_API void TakeLine(const std::string& line, const std::string& asRead, Collected& well, hist::Control& c);
// Decodes the kept lines into the record: 0, kConversionFailed, or -5
// after a database error.
XUDBMGR_API int Decode(Collected& well, hist::Lookups& lookups, hist::Control& c, const std::string& previousApi,
                       WellRecord& w);
// Forgets the set-up, the lookups and the previous API of a run.
XUDBMGR_API void ResetReader();

// ---- the loader

constexpr int kCheckRun = 1;

struct Counters
{
    int read = 0, newLocation = 0, drilling = 0, completed = 0, updated = 0, added = 0, deleted = 0, zeroed = 0,
        exceptions = 0, errors = 0, printout = 0, history = 0;
};

// The tables of one dataset, owner-qualified.
struct Dataset
{
    std::string name;       // "SCOUT" or the check dataset
    std::string wei, weh;
    hist::WellTables well;
    std::string ons, ontx;
    hist::HistoryTables history;
    int wellRefnum = 0;     // largest well-header refnum
    int histRefnum = 0;     // largest history-header refnum
};

// What the comparison decides for a well.
struct Match
{
    int checkApi = 0, mainApi = 0, checkPlace = 0, mainPlace = 0;
    bool newWell = false, activeToCheck = false, moved = false, exists = false;
    std::vector<hist::StoredWell> checkRows, mainRows;
    std::vector<hist::PlaceWell> checkPlaceRows, mainPlaceRows;
    int checkEntry = 0, mainEntry = 0; // entry dates of the first matches
    std::string storedSource;
    bool trusted = true;

    bool TargetIsCheck() const { return checkApi > 0 || checkPlace > 0 || (mainApi == 0 && mainPlace == 0); }
};

struct Load
{
    std::string owner; // of the check dataset's tables
    Dataset check, main;
    std::string operators;      // the reader's operator table
    std::string caseInfo, diziInfo; // casing and completion detail of the main dataset
    int inUnit = 0, logUnit = 0, excUnit = 0, datUnit = 0, delUnit = 0;
    int loadOption = 2;
    bool history = true;
    int existing = 2;           // existing-history option
    bool menuShown = false;
    bool historyChecks = false; // the check dataset holds stored histories
    bool weiHolds = false;      // the check dataset's _wei holds wells
    bool wehExists = false;
    std::vector<std::string> refuse; // source codes whose wells are not updated
    bool modifySource = true;
    std::string inputSource;
    bool deleteCompleted = true;
    std::vector<std::pair<std::string, int>> deletedCompleted; // id and entry date
    int today = 0;
    std::string file;
    Counters n;
    std::string previousApi;
    int committed = 0;
    std::string lastCommitted;
    bool failed = false;
    std::string unended; // the well loaded from a last line without its line end
    // The tables of the check dataset and of SCOUT: their owners, and the
    // grants of those the load makes.
    xucommon::DatasetTables checkTables, mainTables;
    // The parsing library's casing and completion tables the load writes.
    xucommon::DatasetTables detailTables;
};

// The short names of the tables a Scout load writes in a dataset, and in
// the parsing library's schema.
std::vector<std::string> TableNames(const std::string& dataset);
std::vector<std::string> DetailTableNames();
// The product table a Scout load names new operators in (short name):
// GULF_MEXICO_OPERATORS, else SCOUT_OPERATORS, whichever the user sees;
// "" when neither is there; false after a database error.
bool OperatorsTable(std::string& name);

// Lines of the loading log; Both also on the console.
void Log(Load& l, const std::string& text);
void Both(Load& l, const std::string& text);
[[noreturn]] void End(Load& l);
[[noreturn]] void DbError(Load& l);

// The tables of both datasets: dropped, created and counted at the start
// (scout_tables.cpp).
void Tables(Load& l);
void DeleteCompleted(Load& l);
void Indexes(Load& l);

// The comparison of the well in the record with the stored wells.
Match Compare(Load& l, WellRecord& w);
// The drilling history of the well; `suspDate` receives the history
// header's suspension date.
void History(Load& l, WellRecord& w, Match& m, std::string& suspDate);
// The deletion lines of a well (or of the end of the file).
void Deletions(Load& l);
// The well information; false when the well was not written.
bool WellInformation(Load& l, WellRecord& w, Match& m, const std::string& suspDate);

} // namespace xudbmgr::scout
