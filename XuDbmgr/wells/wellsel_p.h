// The criteria of the well selection, kept between the dialogue and the
// match test for the rest of the run.
#pragma once

#include "xudbmgr_p.h"

#include <string>
#include <vector>

namespace xudbmgr::wellsel {

// A list criterion: its select and reject entries (blank-padded to the
// entry width).
struct List
{
    std::vector<std::string> select, reject;
    void Clear()
    {
        select.clear();
        reject.clear();
    }
};

struct BlockEntry
{
    int number = 0;
    std::string ext; // three characters
};

struct Range
{
    int flag = 0; // the answer to its SELECT or REJECT question; 0 unset
    int min = 0, max = 0;
};

struct RangePair
{
    Range select, reject;
    void Clear() { select = reject = Range(); }
};

// An API list as the match searches it: sorted, each entry blank-filled
// to 14 characters, one after the other.
struct SortedApiList
{
    std::string flat;
    int count = 0;
};

struct Criteria
{
    int selectAll = 0;
    bool sortedApi = true;
    // api.select and api.reject sorted, made when the dialogue ends.
    SortedApiList apiSelectSorted, apiRejectSorted;
    List api, type, company, source, areaCode, fieldType, fieldName, ocs, wellNumber;
    std::vector<BlockEntry> blockSelect, blockReject;
    RangePair mdepth, tvd, wdepth, compdate, spuddate, revdate, pedigree;
};

// The criteria of the run.
XUDBMGR_API Criteria& Current();

// Sorts the API lists of the criteria for the match.
void SortApiLists(Criteria& k);

} // namespace xudbmgr::wellsel
