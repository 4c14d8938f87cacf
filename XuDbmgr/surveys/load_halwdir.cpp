// The Halliburton directional-survey loader: a listing whose station lines
// carry their values between commas, loaded under a well id the operator
// types; offsets marked S or W are stored negative.
#include "wdir_listing_frame.h"

extern "C" void load_halwdir(int* /*selection*/)
{
    using namespace xudbmgr::wdirlist;
    static const ListingFormat kFormat = {
        "", " --- MUST enter well direction dataset  ---", kHalliburtonWidth, &HalliburtonStation, false, true,
        " Continue to load this format? "};
    RunListingLoader(kFormat);
}
