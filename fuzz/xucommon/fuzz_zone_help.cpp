// The zone-code help file (vexhelp): any text shows a section or nothing
// and leaves the help unit closed.
#include "XuCommon.h"
#include "fuzzhome.h"
#include "xforc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xufuzz::WriteTemplate("zonecode.txt", data, size);
    for (int section = 0; section <= 9; ++section)
        helpzone(&section);
    char topic[] = "#misc_other";
    vexhelp(topic, 11);
    if (xforc::InquireUnit(50).opened)
        std::abort();
    return 0;
}
