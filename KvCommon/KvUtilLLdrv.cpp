// CKvUtilLLdrv: conversions, datum shifts and convergence through the
// geodesy library, and the degree-minute-second arithmetic and text.  The
// projection description file is read in KvProjectionInfo.cpp.
//
// Southern latitudes in the zones 100-4999: LLdrv adds a 10,000,000 m false
// northing (the UTM south convention), XYdrv does not take it off.  A grid
// northing alone cannot tell which hemisphere a point lies in (the ranges
// of northern and of false-northed southern points overlap), and every
// caller passes the hemisphere flag 1, so XYdrv inverts as northern.  A
// caller holding southern grid coordinates passes a hemisphere flag other
// than 1 or 3, which makes the geodesy library apply the false northing.
#include "KvUtilLLdrv.h"

#include "KvMath.h"
#include "gdrv.h"

#include <climits>
#include <cmath>
#include <sstream>

float CKvUtilLLdrv::m_fRect_latd = 0.0f;
float CKvUtilLLdrv::m_fRect_long = 0.0f;

namespace {

constexpr double kSouthFalseNorthing = 10000000.0;  // metres
constexpr double kFeetPerMetre = 3.28083333;

bool IsRegionZone(int zone) { return zone >= 100 && zone <= 4999; }

bool IsMercatorRegionZone(int zone) { return IsRegionZone(zone) && zone % 100 == 99; }

// Truncation toward zero into an int, clamped to the int range (0 for NaN)
// so that values from files can never overflow the conversion.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double kMax = 2147483647.0;
    return static_cast<int>(std::trunc(std::fmax(-kMax, std::fmin(kMax, v))));
}

} // namespace

CKvUtilLLdrv::~CKvUtilLLdrv()
{
    NadClean();
}

void CKvUtilLLdrv::LLdrv(double latitude, double longitude, double* x, double* y, int zone, int units,
                         int hemisphere, float zoneMeridian, float mercatorLat, float mercatorLon)
{
    double lat = latitude, lon = longitude, gx = 0.0, gy = 0.0;
    if (IsMercatorRegionZone(zone)) {
        mercatorLat = m_fRect_latd;
        mercatorLon = m_fRect_long;
    }
    LLDRV_KEPT(&lat, &lon, &gx, &gy, zone, 3, 1, units, hemisphere, zoneMeridian, mercatorLat, mercatorLon);
    if (IsRegionZone(zone) && lat < 0.0)
        gy += units == 1 ? kSouthFalseNorthing : kSouthFalseNorthing * kFeetPerMetre;
    *x = gx;
    *y = gy;
}

void CKvUtilLLdrv::XYdrv(double x, double y, double* latitude, double* longitude, int zone, int units,
                         int hemisphere, float zoneMeridian, float mercatorLat, float mercatorLon)
{
    double lat = 0.0, lon = 0.0, gx = x, gy = y;
    if (IsMercatorRegionZone(zone)) {
        mercatorLat = m_fRect_latd;
        mercatorLon = m_fRect_long;
    }
    LLDRV_NEW(&lat, &lon, &gx, &gy, zone, 2, units, 1, hemisphere, zoneMeridian, mercatorLat, mercatorLon);
    *latitude = lat;
    *longitude = lon;
}

void CKvUtilLLdrv::SetRectLat(double latitude) { m_fRect_latd = static_cast<float>(latitude); }

void CKvUtilLLdrv::SetRectLon(double longitude) { m_fRect_long = static_cast<float>(longitude); }

double CKvUtilLLdrv::GetRectLat() { return m_fRect_latd; }

double CKvUtilLLdrv::GetRectLon() { return m_fRect_long; }

void CKvUtilLLdrv::GetDegMinSec(double value, int& degrees, int& minutes, double& seconds)
{
    // Far beyond any angle; keeps the carries below within the int range.
    const double v = std::fmin(std::fabs(value), 2.0e9);
    degrees = TruncToInt(v);
    minutes = TruncToInt((v - degrees) * 60.0);
    seconds = ((v - degrees) * 60.0 - minutes) * 60.0;
    seconds = CKvMath::S_RoundNumber(seconds, 2);
    if (TruncToInt(seconds) == 60) {
        seconds -= 60.0;
        minutes += 1;
    }
    if (minutes == 60) {
        minutes = 0;
        degrees += 1;
    }
    if (value < 0.0)
        degrees = -degrees;
}

namespace {

double DegreesFromParts(double absDegrees, double minutes, double seconds)
{
    if (seconds >= 60.0) {
        seconds -= 60.0;
        minutes += 1.0;
    }
    if (minutes >= 60.0) {
        minutes -= 60.0;
        absDegrees += 1.0;
    }
    return absDegrees + minutes / 60.0 + seconds / 3600.0;
}

} // namespace

void CKvUtilLLdrv::GetDegDeg(double& result, int degrees, int minutes, double seconds)
{
    const double value = DegreesFromParts(std::fabs(static_cast<double>(degrees)), minutes, seconds);
    result = degrees < 0 ? -value : value;
}

void CKvUtilLLdrv::GetDegDeg(double& result, double degrees, int minutes, double seconds)
{
    // The sign bit counts, so that "-0" degrees and 30 minutes is -0.5.
    const bool negative = std::signbit(degrees);
    const double absDegrees = std::fabs(degrees);
    const double value = absDegrees != std::trunc(absDegrees) ? absDegrees
                                                              : DegreesFromParts(absDegrees, minutes, seconds);
    result = negative ? -value : value;
}

namespace {

std::string DmsText(int absDegrees, int minutes, double seconds, const std::string& suffix, bool latitude,
                    bool negative)
{
    std::ostringstream out;
    out << absDegrees << '\t';
    if (minutes < 10)
        out << '0';
    out << minutes << '\'';
    if (seconds != 0.0) {
        if (seconds < 10.0)
            out << '0';
        out << seconds << '"';
    }
    if (!suffix.empty())
        out << suffix;
    else if (latitude)
        out << (negative ? 'S' : 'N');
    else
        out << (negative ? 'W' : 'E');
    return out.str();
}

} // namespace

std::string CKvUtilLLdrv::GetDegMinSecAsString(int degrees, int minutes, double seconds, std::string suffix,
                                               bool latitude)
{
    const int absDegrees = degrees == INT_MIN ? INT_MAX : std::abs(degrees);
    return DmsText(absDegrees, minutes, seconds, suffix, latitude, degrees < 0);
}

std::string CKvUtilLLdrv::GetDegMinSecAsString(double value, std::string suffix, bool latitude)
{
    int degrees = 0, minutes = 0;
    double seconds = 0.0;
    GetDegMinSec(value, degrees, minutes, seconds);
    return DmsText(std::abs(degrees), minutes, seconds, suffix, latitude, value < 0.0);
}

std::string CKvUtilLLdrv::ConvCentralMeridianToDMS(const std::string& text)
{
    std::istringstream in(text);
    double parts[3] = {0.0, 0.0, 0.0};
    for (double& part : parts)
        if (!(in >> part)) {
            part = 0.0;
            break;
        }
    const int degrees = TruncToInt(CKvMath::S_RoundNumber(parts[0], 0));
    const int minutes = TruncToInt(CKvMath::S_RoundNumber(parts[1], 0));
    const double seconds = CKvMath::S_RoundNumber(parts[2], 2);
    return GetDegMinSecAsString(degrees, minutes, seconds, "", false);
}

int CKvUtilLLdrv::Nad8327(double longitude, double latitude, double& longitudeOut, double& latitudeOut)
{
    int status = 0;
    Nadcon83To27(longitude, latitude, &longitudeOut, &latitudeOut, &status);
    return status;
}

int CKvUtilLLdrv::Nad2783(double longitude, double latitude, double& longitudeOut, double& latitudeOut)
{
    int status = 0;
    Nadcon27To83(longitude, latitude, &longitudeOut, &latitudeOut, &status);
    return status;
}

void CKvUtilLLdrv::NadClean()
{
    NadconClean();
}

void CKvUtilLLdrv::Converge(double latitude, double longitude, double* angle, int zone)
{
    converge_new(latitude, longitude, angle, zone);
}
