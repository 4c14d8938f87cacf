// The Halliburton listing reader on arbitrary lines.
#include "fuzz_listing_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzListingLines(data, size, &xudbmgr::wdirlist::HalliburtonStation);
    return 0;
}
