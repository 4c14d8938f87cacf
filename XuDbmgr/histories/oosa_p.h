// The OOSA record reader's work on one well, apart from the file and the
// database: the lines it keeps as it reads them, and the decoding of the
// kept lines into the well record (oosa_decode.cpp).  rd_oosa_fmt.cpp
// reads the file and runs the lookups in the database.
#pragma once

#include "wellhist_p.h"

#include <string>
#include <vector>

namespace xudbmgr::oosa {

// The lines of one well as the reader keeps them apart.
struct Collected : hist::CollectedLines
{
    std::vector<std::string> raw; // every line as read
};

// Takes one upper-cased line of 230 columns: files it, adds it to the card
// list and, in history mode, turns it into history entries or keeps it as a
// deletion line.
XUDBMGR_API void TakeLine(const std::string& line, const std::string& asRead, Collected& well, hist::Control& c);

// Decodes the kept lines into the record: 0, -3 for the API that is always
// skipped, -5 after a database error of the lookups.  `previousApi` is the
// API of the well before; `logUnit` (0: none) receives the bad-location
// lines.
XUDBMGR_API int Decode(Collected& well, hist::Lookups& lookups, hist::Control& c, const std::string& previousApi,
                       int logUnit, WellRecord& w);

// Forgets the set-up, the lookups and the previous API of a run.
XUDBMGR_API void ResetReader();

// The made-up API numbers' pattern of a dataset's well header: characters
// 11-12 "X0".
inline constexpr const char* kMadeUpPattern = "__________X0%";

} // namespace xudbmgr::oosa
