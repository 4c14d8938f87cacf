// The OOSA loader's state for its run, shared by its dialogue (ldoosa.cpp)
// and its work on each well (oosa_well.cpp).
#pragma once

#include "oosa_p.h"

#include "XuCommon.h"

#include <string>

namespace xudbmgr::oosa {

constexpr int kCheckRun = 1;

struct Counters
{
    int newLocation = 0, drilling = 0, completed = 0, duplicates = 0, added = 0, updated = 0, deleted = 0,
        zeroed = 0, exceptions = 0, errors = 0, printout = 0, history = 0, directional = 0;
};

struct Load
{
    std::string dataset, owner;
    std::string hdr, loc, off, ons, ontx, comm, ops;
    hist::HistoryTables weh;
    int inUnit = 0, logUnit = 0, badUnit = 0, datUnit = 0, delUnit = 0, excUnit = 0;
    int loadOption = 2;
    bool history = true;
    int existing = 2;
    int histRefnum = 0, wellRefnum = 0, wellRows = 0, histWells = 0;
    int today = 0;
    std::string file;
    Counters n;
    int wells = 0;            // distinct API numbers read
    std::string previousApi;
    int committed = 0;        // wells committed
    std::string lastCommitted;
    bool failed = false;
    std::string unended; // the well loaded from a last line without its line end
    // The dataset's tables: their owner, and the access of those the load
    // makes (asked once, with the operator table).
    xucommon::DatasetTables tables;
    bool makeTables = false; // the well and history tables, made after the access is known
};

// Lines of the loading log; Both also on the console.
void Log(Load& l, const std::string& text);
void Both(Load& l, const std::string& text);
// The end of the load: commit, counters, " Continue ? " and the stop.
[[noreturn]] void End(Load& l);
// A database error: reported, the well in progress rolled back, then the
// stop or the end.
[[noreturn]] void DbError(Load& l);
// One well of the reader (status 0 or -1); false when the load ends after
// it (a check run, or a refused well information under option 3).
bool ProcessWell(Load& l);

} // namespace xudbmgr::oosa
