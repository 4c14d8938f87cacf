// The OpenWorks directional-survey loader: a fixed-column listing whose
// lines of seven periods are stations, loaded under a well id the operator
// types.
#include "wdir_listing_frame.h"

extern "C" void load_opwdir(int* /*selection*/)
{
    using namespace xudbmgr::wdirlist;
    static const ListingFormat kFormat = {
        "OPENWORK", " --- MUST enter ORACLE dataset  ---", kOpenWorksWidth, &OpenWorksStation, false, true,
        " Continue to load this format ? "};
    RunListingLoader(kFormat);
}
