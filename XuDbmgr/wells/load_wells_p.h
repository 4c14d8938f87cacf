// The well loader's pass state, shared by its driver (load_wells.cpp) and
// its record loop (load_wells_loop.cpp).
#pragma once

#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "kvfs.h"
#include "ora_lock.h"

#include <signal.h>

#include <string>
#include <vector>

namespace xudbmgr {

// Who undoes a well's writes when one of them fails.
enum class WellUndo
{
    OwnWrites, // the writes of that well alone (a savepoint), as wr_welldata does
    ByCaller,  // the caller, which rolls back all its open work after a failure
};

// Status of a write refused for a unique key that another writer took
// meanwhile (ORA-00001): with WellUndo::ByCaller the well's own writes are
// undone already, and the caller may go on with the next well.
constexpr int kWellTakenByAnotherWriter = -3;

// How a well of mode 0 learns whether its API number is in the header
// table already.
enum class WellFind
{
    LookUpFirst, // a lookup before the writes, as wr_welldata does
    // The header inserted at once, the lookup only when that meets a unique
    // key: for a header table with the unique key on well_id that the load
    // made itself.  A new well then costs no lookup.
    InsertFirst,
};

// wr_welldata with the choice of who undoes a failed well; `conflict`
// (when given) names the table of a kWellTakenByAnotherWriter.
void WriteWellRecord(int* mode, int* status, WellUndo undo, std::string* conflict = nullptr,
                     WellFind find = WellFind::LookUpFirst);

} // namespace xudbmgr

namespace xudbmgr::wells {

// Format codes that reach a record reader.
enum FormatCode { kHalvik = 1, kDwights = 8, kPi297 = 12 };

// What the loop counts and the end of the load shows.
struct Counters
{
    int added = 0, updated = 0, deleted = 0, zeroed = 0, exceptions = 0, errors = 0, printout = 0, history = 0,
        directional = 0;
};

// What the last commit made permanent, to say after a failure.
struct Committed
{
    int wells = 0;        // wells written (added or updated) up to the commit
    std::string lastApi;  // API number of the last of them
};

struct Pass
{
    int format = 0;
    int directional = 0;    // directional choice
    int truncateApi = 0;    // PI reader's option
    std::string dataset;    // upper case
    std::string user;       // the logged-on user, upper case
    std::string owner;      // owner of the tables the load writes (tables.Owner())

    // Owner-qualified, upper case.
    std::string hdr, loc, off, ons, ontx, comm;
    std::string opShort;    // <DS>_OPERATORS
    std::string op;         // the same, owner-qualified
    // Lower case, owner-qualified.
    std::string dirHdr, dirComm, dirSurv, dirSrun, dirSsum, dirTies;

    // Tables made only once the input file has opened, with the answers to
    // their builders' questions (asked where the builders ask them, the
    // access once for all of them).
    bool makeWell = false, makeOperators = false, makeDirectional = false;
    bool hdrThere = false; // the well header was there before the pass
    // The dataset's tables, their owner, and the access of those the pass makes.
    xucommon::DatasetTables tables;
    xucommon::OperatorTableAnswers operatorAnswers;

    std::string tablespace; // filled when tables were created
    int tableStatus = 0;    // shared table status
    int hdrMaxRefnum = 0, hdrRows = 0;
    int dirRefnum = 0, dirRows = 0, dirWells = 0;
    bool dirCheckArmed = false;

    std::vector<std::string> noUpdateCodes; // at most 25 codes of 3 characters
    int modifySource = 1;
    std::string overrideSource;
    bool overrideFlag = false;

    int policy = 0;         // directional policy 1 to 3

    int inUnit = 0, logUnit = 0, excUnit = 0;
    int alaskaUnits[2] = {0, 0}; // Alaska well files 2 and 3 (format 21)
    std::string inFile;
    std::string logFile;
    std::string excFile;
    int today = 0;          // yyyymmdd

    Counters counters;
    Committed committed;
    int recordsRead = 0;    // wells the reader delivered
    int recordsRejected = 0; // records that were no records of the format
    // The well whose last line, the file's last line, has no line end and
    // was loaded as it stands (said after the load); empty for none.
    std::string unended;

    // Held for the pass: the two logs, so that no other loader writes them
    // at the same time (the writers' lock of the tables goes with the
    // pass's operation).
    kvfs::FileLock logLock, excLock;
};

// The tables of the pass's dataset opened for it (OpenDataset): their
// owner (p.owner), the user's rights on every table the load needs, and
// the writers' lock.
detail::Opened OpenTables(Pass& p);
// The short names of the tables a load of the pass writes.
std::vector<std::string> LoadTableNames(const Pass& p);
// Datasets without an operator table of their own.
bool SkipsOperatorTable(const std::string& dataset);

// What ends the record loop.
enum class LoopEnd
{
    EndOfInput, // the end-of-load step follows
    Failed,     // reported, the open work rolled back
    NoReader,   // the format has no record reader: nothing was read
};

// The directional stations that the record reader left in wellstations,
// into the directional header and station tables (PI input).
XUDBMGR_API void DirectionalRows(Pass& p);

// Ctrl-C while it lives (the record loop and the end of the load): the
// first one is noted, and the load stops at the next point where the tables
// are whole; a second one ends the program at once (the database undoes
// the open work).
class InterruptGuard
{
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct sigaction m_saved = {};
};

// Whether Ctrl-C was pressed since the guard was installed.
bool Interrupted();

// The record loop.  Ctrl-C during it ends the program once the well being
// written is complete, with what was committed said.
LoopEnd LoadLoop(Pass& p);

// After an interrupted load: the dataset's indexes that the end of the load
// would have made, named, with who makes them.
void SayIndexesNotMade(Pass& p);

// Commits and remembers what is committed.
void CommitProgress(Pass& p);

// The failure of a load: rolls the open work back, says what the tables
// hold of the file, how many wells were rolled back and the indexes left
// to make, and marks the run as failed.
void ReportLoadFailure(Pass& p, const std::string& why);

// The well loader's rule for a failed statement: the message, the
// statement, what was committed, and the end of the process (exit code 1).
[[noreturn]] void SqlErrorExit(Pass& p);

// Drops a table of the pass's dataset that the user answered to drop
// (DatasetTables::Drop); a failure takes the SQL error rule.
void DropOrExit(Pass& p, const std::string& table);

} // namespace xudbmgr::wells
