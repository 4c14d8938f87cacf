// The records of the production exchange format "298" (release "1.1
// FIXED"): the file header, per well its start, lease and location
// records, per completion its completion, well and perforation records and
// its yearly and monthly production, and the well's end record.  Each has a
// fixed-field form (F) and, for the records the comma-separated variant
// keeps, a comma form (C).  A record is one line; the character of code 0
// that ends every record in the format ends the line there.
#pragma once

#include "XuDbmgr.h"

#include <string>
#include <vector>

namespace xudbmgr::prod298 {

// The well's values, from the well record.
struct WellValues
{
    std::string wellId;    // at most 14 characters
    std::string lease;     // at most 10
    int bottBlock = 0;
    char bottExt = ' ';
    std::string operatorName;
    std::string wellNumber;
    int mdepth = 0, tvd = 0;
    float surfLat = 0, surfLon = 0, bottLat = 0, bottLon = 0;
};

// A completion's values and its production.
struct Month
{
    int date = 0; // yyyymm
    int days = 0;
    int oil = 0, gas = 0, water = 0;
};

struct Completion
{
    std::string fieldName; // of the first production header (8)
    std::string reservoir; // MER reservoir name (12)
    int topPerf = 0, bottomPerf = 0;
    std::vector<Month> months; // as the production reader returned them
};

XUDBMGR_API std::string FileHeader(int year, int month, int day);

// The records that open a well: F start, "++", "+AO", "+AR", "+B"; C start
// and "++".
XUDBMGR_API std::vector<std::string> WellStart(char format, const WellValues& w, const Completion& first);
// The completion records: F "+C", "+D", "+D!"; C "+C".
XUDBMGR_API std::vector<std::string> CompletionRecords(char format, const WellValues& w, const Completion& c);
// The year groups: a "+F" record of each run of months of one year, then
// its "+G" records.
XUDBMGR_API std::vector<std::string> YearGroups(char format, const std::vector<Month>& months);
XUDBMGR_API std::string WellEnd(char format, const WellValues& w);

} // namespace xudbmgr::prod298
