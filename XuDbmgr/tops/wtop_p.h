// The tops tables of a dataset as the tops load writes them: the control
// row and top rows of a well under the existing-well option, and the index
// build at the end of a load.
#pragma once

#include "XuCommon.h"

#include "wtop_files.h"

#include <string>

namespace xudbmgr::tops {

// The control row's values other than the refnum and well id.
struct Control
{
    std::string fileId;
    std::string entryDate;    // yyyymmdd, empty for none
    std::string revisionDate; // yyyymmdd, empty for none
    std::string depthUnit;
    std::string act;
};

enum class Written { Written, Skipped, Failed };

class Tables
{
public:
    // The tables of the dataset in its owner's schema (lower case), named
    // once the dataset is opened (Name).
    explicit Tables(const xucommon::DatasetTables& dataset) : dataset(dataset) {}
    void Name();

    const xucommon::DatasetTables& dataset;
    std::string cntl, data, pay, calcval; // owner-qualified
    // The short names (dataset and suffix) of the four tables, in order.
    std::vector<std::string> ShortNames() const;

    // The four statements of a load; false after a database error.
    bool Prepare();
    // Rows and highest refnum of the control table.
    bool Count(int& rows, int& maxRefnum);

    // Writes one well under the existing-well option (0 when it was not
    // asked) and commits it; the well keeps the refnum its control row has,
    // a new well takes `refnum`.  Failed after a database error, with the
    // well's work rolled back.
    Written Write(const Well& w, const std::string& wellId, int refnum, int option, const Control& c,
                  std::string& message);

    // Creates the missing indexes of the data, calculated-values and pay
    // tables in `tablespace`; false after a failed index check (reported).
    bool BuildIndexes(const std::string& tablespace, bool& sqlFailed);

private:
    bool Lookup(const std::string& wellId, int& refnum, bool& found);
    bool HasTops(int refnum, bool& has);
    bool DeleteTops(int refnum, long& deleted);
    bool DeleteControl(int refnum);
    bool InsertControl(int refnum, const std::string& wellId, const Control& c);
    bool InsertTops(int refnum, const std::vector<Top>& tops);
};

} // namespace xudbmgr::tops
