// The Schlumberger directional-survey loader: a fixed-column listing whose
// "API" line names the well and whose lines of eleven periods are stations.
#include "wdir_listing_frame.h"

extern "C" void load_schwdir(int* /*selection*/)
{
    using namespace xudbmgr::wdirlist;
    static const ListingFormat kFormat = {
        "SCHLUM", " --- MUST enter ORACLE dataset  ---", kSchlumbergerWidth, &SchlumbergerStation, true, false,
        " Continue to load this format ? "};
    RunListingLoader(kFormat);
}
