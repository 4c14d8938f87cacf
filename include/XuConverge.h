// The loader library's single-precision convergence.  Kept apart from
// XuCommon.h because the geodesy library (gdrv.h) exports a function of the
// same name that writes a double: a file includes one of the two headers.
#pragma once

#include "XuCommon.h"

#ifdef __cplusplus
extern "C" {
#endif

// Sets the zone of ll2 to zone, clears ll2[1] and stores the convergence of
// converge in *gamma, narrowed to single precision; returns the zone code.
XUCOMMON_API int converge_new(double lat, double lon, float* gamma, int zone);

#ifdef __cplusplus
}
#endif
