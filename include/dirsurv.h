// Directional-survey computation: one station interval per call.
// Plain C functions; process-wide survey state, not thread-safe.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define DIRSURV_API __attribute__((visibility("default")))
#else
#define DIRSURV_API
#endif

// Vertical depth, east and north offsets of the lower station from the
// upper one.  When the magnetic model cannot give a declination (its file
// missing or unusable) the declination is 0 and the interval is still
// computed and logged.
DIRSURV_API void dirsurv(int logMode, int continuation, int logValue1, int logValue2, int logDate,
                         int methodMode, double* tvdOut, double* eastOut, double* northOut,
                         double secondDate, double surveyDate, double latitude, double longitude,
                         double mdUpper, double mdLower, double incUpper, double incLower,
                         double aziUpper, double aziLower, double tvdUpper, double eastUpper,
                         double northUpper, double* aziLowerOut, const char* method,
                         const char* azimuthReference, double reportedCorrection,
                         const char* correctionReference, const char* correctionSide, int zone,
                         double* declination, double* convergence);

DIRSURV_API void dirsurvTest(const char* text, int mode);

// The survey library's own copies of the declination and decimal-date
// routines; field behaves as MagneticDeclination of the geodesy library and
// also tells the user in a message box when the coefficient file is missing.
DIRSURV_API void field(double latitude, double longitude, double elevation, double year,
                       double* declination, int* status);
DIRSURV_API void dec_date_(int* date, double* year);

#ifdef __cplusplus
}
#endif
