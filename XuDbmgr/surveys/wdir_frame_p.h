// What the MMS directional loader (load_wdir.cpp) and the listing loaders
// (wdir_listing_frame.cpp) share: the six directional tables of a dataset,
// their test with the drop and creation offers and the refnum counter, the
// input file on its unit, the inserts, the existing-survey test with its
// delete, and the header and station rows.  Each loader names its prepared
// statements with its own prefix ("XW_", "XL_").
#pragma once

#include "XuCommon.h"

#include <string>
#include <vector>

namespace xudbmgr::wdirframe {

// The directional tables of a dataset, owner-qualified, upper case, and
// the dataset's tables for the loaders' one rule (owner, rights, grants).
struct Tables
{
    std::string hdr, comm, ssum, srun, ties, surv;
    xucommon::DatasetTables dataset;
};

// Frees the unit, when one is taken.
void ReleaseUnit(int& unit);
// The end of the process on a failure the operator cannot go on from:
// exit code 1 rather than 0, so that the failure is not taken for success.
[[noreturn]] void FailStop(bool stopLine);
// Today as the date number of the header rows.
int Today();
// The tables of the dataset `ds` opened for the pass (OpenDataset): their
// owner, the user's rights and the writers' lock; false (after a message)
// when the load cannot go on.
bool TableNames(const std::string& ds, Tables& t);
// The table test, the drop and creation offers and the refnum counter:
// `nextRefnum` is one above the highest of the header table.  False after
// a database error (the caller reports it); the stops end the process.
bool OfferTables(const std::string& ds, Tables& t, int& creationStatus, int& nextRefnum);
// The input file, opened on `unit`; false when the operator gives up.
bool InputFile(int& unit);
// The six inserts; false after a database error.
bool PrepareInserts(const std::string& prefix, const Tables& t);
// The line of a read error of the input file.
void ReadErrorLine(int code);

// The refnum of the well's survey in the header table (0 when it has
// none); false after a database error.
bool ExistingRefnum(const std::string& prefix, const Tables& t, const std::string& wellId, int& refnum);
// Whether the operator overwrites the survey that exists.
bool AskOverwrite();
// Deletes the rows of the survey `refnum` from the six tables; false after
// a database error.
bool DeleteSurvey(const std::string& prefix, const Tables& t, int refnum);

// The header row of a survey (today's date, or null for none); false after
// a database error.
bool InsertHeader(const std::string& prefix, int refnum, const std::string& wellId, int today,
                  const std::string& sourceTag);
// The station rows of a survey, one column a vector.
struct StationColumns
{
    explicit StationColumns(std::size_t n) : md(n), tvd(n), inc(n), azi(n), x(n), y(n), corr(n) {}
    std::vector<float> md, tvd, inc, azi, x, y, corr;
};
// One array insert of the station rows; false after a database error.
bool InsertStations(const std::string& prefix, int refnum, StationColumns& columns);

} // namespace xudbmgr::wdirframe
