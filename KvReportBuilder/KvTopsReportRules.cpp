// The names of the tops application's list reports and the check of their
// wells texts.
#include "KvTopsReportRules_p.h"

#include "KvGenericReportBuilder.h"

#include <vector>

namespace kvtopsrpt {

const TopsValues kTops = {"TTOPS_well_rpt", "WELLHDR.WELL_ID in ", "TT", "TTOPSwellrpt0", "TTOPS Well Tops Report",
                          false};
const TopsValues kCorrelation = {"TTOPS_tops_rpt", "WELLHDR.WELL_ID in ", "TC", "TTOPScorrrpt0",
                                 "TTOPS Well Correlation Report", false};
const TopsValues kTimeDepth = {"TTOPS_td_rpt", "WELLHDR.WELL_ID = ", "TD", "TTOPStdrpt0", "TTOPS Time Depth Report",
                               true};

const char* const DATASET = "GULF_MEXICO";
const char* const WINDOW = "TTOPS0";

bool AcceptsWells(const TopsValues& values, const std::string& wells)
{
    // only quoted ids: an empty text would make the condition read the id
    // table behind "in" or "=", and any other text would go into the SQL
    std::vector<std::string> ids;
    if (!CKvGenericReportBuilder::S_ParseAreaCodes(wells, ids))
        return false;
    const bool list = wells.find_first_not_of(' ') != std::string::npos && wells[wells.find_first_not_of(' ')] == '(';
    return list != values.oneWell;
}

} // namespace kvtopsrpt
