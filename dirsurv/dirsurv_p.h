// Internals of the directional-survey library: the station step of each
// survey method, the azimuth correction of a survey and its log file.
#pragma once

#include <string>

namespace survey {

enum class Method { MinimumCurvature, AverageAngle, Tangential, RadiusOfCurvature };

// The method named by the first two characters of `code` (case-sensitive):
// "MR" minimum curvature, "VA" average angle, "BT" tangential, and with a
// method mode other than 0 also "MC", "AA" and "TA"; anything else is
// radius of curvature.
Method MethodFromCode(const char* code, int methodMode);

// One survey station: measured depth, inclination and azimuth (degrees).
struct Station
{
    double md = 0;
    double inclination = 0;
    double azimuth = 0;
};

// Change of vertical depth, east and north offsets from upper to lower.
struct Step
{
    double tvd = 0;
    double east = 0;
    double north = 0;
};

Step StationStep(Method method, const Station& upper, const Station& lower);

// The correction added to every azimuth of a survey, in degrees, from the
// first characters of the azimuth-reference and correction-reference codes,
// the declination D, the convergence C and the reported correction R.
double SurveyCorrection(char azimuthReference, char correctionReference, double declination, double convergence,
                        double reported);

// Writes one line to "\system\dirsurv.log" of the home folder, creating the
// folder when needed: a mode of 1 or more starts the file anew, a smaller
// mode appends.  Each line ends in CR CR LF.  A log that cannot be written
// is passed over.
void WriteLogLine(const std::string& text, int mode);

// Everything the log line of one call shows.
struct LogRecord
{
    int continuation = 0;
    int logValue1 = 0;
    int logValue2 = 0;
    int logDate = 0;
    int methodMode = 0;
    int zone = 0;
    double secondDate = 0;
    double surveyDate = 0;
    double latitude = 0;
    double longitude = 0;
    double mdUpper = 0;
    double mdLower = 0;
    double incUpper = 0;
    double incLower = 0;
    double aziUpper = 0;
    double aziLower = 0;
    double tvdUpper = 0;
    double eastUpper = 0;
    double northUpper = 0;
    double reportedCorrection = 0;
    double tvd = 0;
    double east = 0;
    double north = 0;
    double aziLowerOut = 0;
    double convergence = 0;
    double declination = 0;
    std::string method;
    std::string azimuthReference;
    std::string correctionReference;
};

// The 29 fixed-width, left-aligned fields of a call's log line.
std::string FormatLogLine(const LogRecord& record);

} // namespace survey
