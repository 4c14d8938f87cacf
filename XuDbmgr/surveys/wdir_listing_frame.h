// The load frame the Halliburton, Schlumberger and OpenWorks loaders share:
// the directional dataset, the table test with the drop and creation
// offers, the refnum counter, the input file, the well id (typed, or from
// the listing's "API" lines), the existing-survey test with its overwrite,
// and the rows: one header and one station row per station line.
#pragma once

#include "wdir_listings.h"

namespace xudbmgr::wdirlist {

struct ListingFormat
{
    const char* sourceTag;       // LAST_REV_BY of the header, "" for null
    const char* emptyDataset;    // the message for a blank dataset answer
    std::size_t width;           // characters of a line
    bool (*station)(std::string_view line, StationValues& s);
    bool apiLines;               // the well id comes from "API" lines, not from a prompt
    bool totalLine;              // "Total wells processed" after each well
    const char* continueFormat;  // the question after each well
};

// Runs the loader until the operator leaves it; returns to the menu or
// ends the process on the stops of the frame.
void RunListingLoader(const ListingFormat& format);

} // namespace xudbmgr::wdirlist
