// The projection routines of the conversion driver and what they share:
// unit handling of the request flags, the meridian distance and the
// footpoint latitude.  Each routine reads the current request and zone
// record and writes the outputs of its direction through the pointers.
#pragma once

#include "gdrv_internal.h"

namespace gdrv {

enum Direction { kLoadOnly = 1, kToGeographic = 2, kToGrid = 3 };

using ProjectionRoutine = void (*)(double* easting, double* northing, double* latitude, double* longitude);

void TransverseMercator(double* easting, double* northing, double* latitude, double* longitude);
void LambertConformalConic(double* easting, double* northing, double* latitude, double* longitude);
void Mercator(double* easting, double* northing, double* latitude, double* longitude);
void Bonne(double* easting, double* northing, double* latitude, double* longitude);
void CassiniSoldner(double* easting, double* northing, double* latitude, double* longitude);
void ObliqueMercatorSeries(double* easting, double* northing, double* latitude, double* longitude);
void AlbersEqualArea(double* easting, double* northing, double* latitude, double* longitude);

// Linear units of a routine: metres per US survey foot on input and feet per
// metre on output (Cassini-Soldner has its own pair).
struct LinearUnits
{
    double metresPerFoot;
    double feetPerMetre;
};

inline constexpr LinearUnits kSurveyFeet{0.30480060991089725, 3.28083333};
inline constexpr LinearUnits kCassiniFeet{0.30479973299811614, 3.280842769};

// Forward input angle in degrees (arc-seconds when the input flag is 0).
inline double AngleIn(const Request& request, double value)
{
    return request.inputUnits == 0 ? value * 0.0002777777777777778 : value;
}

// Forward output length from metres (feet when the output flag is 0).
inline double LengthOut(const Request& request, double metres, const LinearUnits& units = kSurveyFeet)
{
    return request.outputUnits == 0 ? metres * units.feetPerMetre : metres;
}

// Inverse input length in metres (from feet when the input flag is 0).
inline double LengthIn(const Request& request, double value, const LinearUnits& units = kSurveyFeet)
{
    return request.inputUnits == 0 ? value * units.metresPerFoot : value;
}

// Inverse output angle from degrees (arc-seconds when the output flag is 0).
inline double AngleOut(const Request& request, double degrees)
{
    return request.outputUnits == 0 ? degrees * 3600.0 : degrees;
}

// Ellipsoid of a zone record: a, e^2 and e, with e^4 and e^6 from e.
struct Ellipsoid
{
    explicit Ellipsoid(const double* record);

    double a;
    double e2;
    double e;
    double e4;
    double e6;
};

// Meridian distance from the equator to phi (radians), in metres; the
// second form takes sin phi and cos phi already at hand.
double MeridianDistance(const Ellipsoid& ellipsoid, double phi);
double MeridianDistance(const Ellipsoid& ellipsoid, double phi, double sinPhi, double cosPhi);

// mu from a meridian distance: M / (a (1 - e2/4 - 3e4/64 - 5e6/256)).
double RectifyingLatitude(const Ellipsoid& ellipsoid, double meridianDistance);

// Footpoint latitude (radians) of mu; with the sin 8mu term when asked.
double FootpointLatitude(const Ellipsoid& ellipsoid, double mu, bool eighthOrder);

} // namespace gdrv
