// lldrv2: one point converted between grid and geographic coordinates by
// the geodesy library, with the zone, direction, units and quadrant of ll2
// and the extra parameters of ll3.
#include "XuCommon.h"
#include "gdrv.h"

extern "C" void lldrv2(double* x, double* y, double* lat, double* lon, int* status)
{
    LLDRV_NEW(lat, lon, x, y, ll2[0], ll2[2], ll2[3], ll2[4], ll2[5], ll3[0], ll3[1], ll3[2]);
    if (status)
        *status = 0;
}
