// The IGRF coefficient file as the loader library reads it (field): a
// declination, status 888 or 999, never a crash or a non-finite value.
#include "XuCommon.h"
#include "fuzzhome.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xufuzz::WriteTemplate("igrf_c.dat", data, size);
    static const double dates[] = {1850.0, 1902.5, 1960.0, 2024.5, 2100.0, 1.0e7};
    for (double date : dates) {
        double decl = 0.0;
        int status = 0;
        field(29.95, -90.07, 0.0, date, &decl, &status);
        if (status == 0 && !std::isfinite(decl))
            std::abort();
        if (status != 0 && status != 888 && status != 999)
            std::abort();
    }
    return 0;
}
