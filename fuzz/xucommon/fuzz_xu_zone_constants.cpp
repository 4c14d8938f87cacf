// The zone-constant file as the loader library reads it (rd_zonecon): a
// record is taken or ll1 keeps its values; the convergence of the zone is
// then computed from whatever was loaded.
#include "XuConverge.h"
#include "fuzzhome.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xufuzz::WriteTemplate("con_dos.asc", data, size);
    static const int codes[] = {1015, 3, 115, 1061, 1099, 7538, 5001, 1000, 99};
    for (int code : codes) {
        ll2[0] = code;
        ll2[5] = code % 2 ? 1 : 4;
        ll3[0] = -91.5f;
        double gamma = 0;
        converge(29.0, -91.0, &gamma);
    }
    return 0;
}
