// Geodesy library: grid conversions by zone code, NADCON datum shifts,
// magnetic declination, grid convergence and decimal-year dates.
// Plain C functions; process-wide state, not thread-safe.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define GDRV_API __attribute__((visibility("default")))
#else
#define GDRV_API
#endif

// Converts between latitude/longitude and the grid of `zone`.
// direction 3: geographic to grid, 2: grid to geographic, 1: load constants.
GDRV_API void LLDRV_NEW(double* latitude, double* longitude, double* easting, double* northing,
                        int zone, int direction, int inputUnits, int outputUnits, int hemisphere,
                        float zoneMeridian, float mercatorLatitude, float mercatorMeridian);

// LLDRV_NEW for callers that convert the same points again (the shared
// corners of neighbouring outlines): a conversion made under the same
// request and zone constants as one of the last few thousand gives that
// one's result again, bit for bit, without computing it.
GDRV_API void LLDRV_KEPT(double* latitude, double* longitude, double* easting, double* northing,
                         int zone, int direction, int inputUnits, int outputUnits, int hemisphere,
                         float zoneMeridian, float mercatorLatitude, float mercatorMeridian);

// Forward conversion, degrees in, US survey feet out.
GDRV_API void lldrv(double latitude, double longitude, double* easting, double* northing, int zone);
GDRV_API const char* lldrv_str(const char* latitude, const char* longitude, int zone);
GDRV_API double lldrv_dbl(double latitude, double longitude, int zone, int which);

// Sets the home folder; returns its length plus one.
GDRV_API unsigned SetPath(const char* path);

// NADCON datum shifts, degrees, longitude first.  Status 0: shifted;
// 1: no grid area holds the point; 2: the grid files could not be read, or
// the inverse did not converge.  Nadcon27To83 leaves the outputs untouched
// on failure, Nadcon83To27 then returns the input position.
GDRV_API void Nadcon27To83(double longitude, double latitude, double* longitudeOut, double* latitudeOut,
                           int* status);
GDRV_API void Nadcon83To27(double longitude, double latitude, double* longitudeOut, double* latitudeOut,
                           int* status);
GDRV_API void NadconClean(void);

// Declination in degrees, east-positive (elevation in km, decimal year).
// The status is written only on failure: 888 coefficient file missing, 999
// elevation out of range, bad coefficients or declination undefined; the
// declination is then left as it was.
GDRV_API void MagneticDeclination(double latitude, double longitude, double elevation, double year,
                                  double* declination, int* status);
GDRV_API int converge_new(double latitude, double longitude, double* angle, int zone);
GDRV_API void dec_date_(int* date, double* year);

#ifdef __cplusplus
}
#endif
