// The directional-survey export: one station interval per call.
//
// A survey is a sequence of calls.  The first (continuation flag 0) works
// out the grid convergence of the well's zone, the magnetic declination at
// the well and the survey date, and from the survey's reference codes one
// correction angle that is added to every azimuth of the survey; the calls
// that follow get the declination and convergence handed back by the caller
// and reuse the kept correction.  Every call logs one line.
#include "dirsurv.h"
#include "dirsurv_p.h"

#include "convergence.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kRadToDeg = 57.29577951;
constexpr double kRecomputeGap = 1.4165;   // years between the two dates
constexpr double kFirstModelYear = 1900.0;
constexpr double kCorrectionThreshold = 0.5;   // degrees
constexpr int kStatusNoCoefficients = 888;

// Method mode 1: the caller's method code counts and no declination or
// correction is worked out; mode 0 forces radius of curvature.
constexpr int kModeNoDeclination = 1;

// The survey being computed; process-wide like the callers expect.
struct Survey
{
    double declination = 0;   // degrees, east-positive
    double convergence = 0;   // degrees
    double correction = 0;    // degrees, added to every azimuth
    int zone = 0;
};

Survey& CurrentSurvey()
{
    static Survey survey;
    return survey;
}

char FirstChar(const char* text)
{
    return text != nullptr ? text[0] : '\0';
}

// A yyyymmdd date held in a double, as the integer the date routine takes.
int DateNumber(double value)
{
    if (!std::isfinite(value) || value >= std::numeric_limits<int>::max() ||
        value <= std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

double DecimalYear(double date)
{
    int number = DateNumber(date);
    double year = 0;
    dec_date_(&number, &year);
    return year;
}

// The declination at the well for the first interval.  It stays 0 when the
// model cannot give one (`field` has told the user about a missing file).
double SurveyDeclination(double latitude, double longitude, double surveyYear, double secondYear)
{
    double declination = 0;
    int status = 0;
    field(latitude, longitude, 0.0, surveyYear, &declination, &status);
    if (status == kStatusNoCoefficients)
        return 0;
    if (std::fabs(surveyYear - secondYear) > kRecomputeGap && secondYear >= kFirstModelYear)
        field(latitude, longitude, 0.0, secondYear, &declination, &status);
    return declination;
}

} // namespace

namespace survey {

// D declination, C convergence, R reported correction (degrees).
double SurveyCorrection(char azimuthReference, char correctionReference, double d, double c, double r)
{
    switch (azimuthReference) {
    case 'G':
    case '1':
        if (correctionReference == '1') {
            const double value = d - c - r;
            return std::fabs(value) > kCorrectionThreshold ? value : 0.0;
        }
        if (correctionReference == '3')
            return std::fabs(c - r) > kCorrectionThreshold ? r - c : 0.0;
        return 0.0;
    case 'M':
        return d - c;
    case 'T':
    case '2':
        if (correctionReference == '2')
            return std::fabs(d - r) > kCorrectionThreshold ? d - r - c : -c;
        if (correctionReference == '4' || correctionReference == '5')
            return -c;
        return 0.0;
    default:
        return 0.0;
    }
}

} // namespace survey

extern "C" void dirsurv(int logMode, int continuation, int logValue1, int logValue2, int logDate, int methodMode,
                        double* tvdOut, double* eastOut, double* northOut, double secondDate, double surveyDate,
                        double latitude, double longitude, double mdUpper, double mdLower, double incUpper,
                        double incLower, double aziUpper, double aziLower, double tvdUpper, double eastUpper,
                        double northUpper, double* aziLowerOut, const char* method, const char* azimuthReference,
                        double reportedCorrection, const char* correctionReference, const char* correctionSide,
                        int zone, double* declination, double* convergence)
{
    using namespace survey;
    if (logMode == 1)
        WriteLogLine("begin function dirsurv()", 1);

    Survey& survey = CurrentSurvey();
    survey.declination = *declination;
    survey.convergence = *convergence;
    survey.zone = zone;
    const char* methodCode = methodMode == 0 ? "RC" : (method != nullptr ? method : "");

    if (continuation == 0) {
        survey = Survey{0.0, 0.0, 0.0, zone};
        const double surveyYear = DecimalYear(surveyDate);
        const double secondYear = DecimalYear(secondDate);
        survey.convergence = gdrv::GridConvergence(latitude, longitude, survey.zone) * kRadToDeg;
        if (methodMode != kModeNoDeclination) {
            survey.declination = SurveyDeclination(latitude, longitude, surveyYear, secondYear);
            const double reported = FirstChar(correctionSide) == 'W' ? -reportedCorrection : reportedCorrection;
            survey.correction = SurveyCorrection(FirstChar(azimuthReference), FirstChar(correctionReference),
                                                 survey.declination, survey.convergence, reported);
        }
    }
    if (methodMode == kModeNoDeclination)
        survey.declination = 0;

    Station upper{mdUpper, incUpper, aziUpper};
    Station lower{mdLower, incLower, aziLower};
    if (survey.correction != 0.0 && methodMode != kModeNoDeclination) {
        upper.azimuth += survey.correction;
        lower.azimuth += survey.correction;
    }
    const Step step = StationStep(MethodFromCode(methodCode, methodMode), upper, lower);

    *tvdOut = tvdUpper + step.tvd;
    *eastOut = eastUpper + step.east;
    *northOut = northUpper + step.north;
    *aziLowerOut = lower.azimuth;
    *declination = survey.declination;
    *convergence = survey.convergence;

    LogRecord record;
    record.continuation = continuation;
    record.logValue1 = logValue1;
    record.logValue2 = logValue2;
    record.logDate = logDate;
    record.methodMode = methodMode;
    record.zone = zone;
    record.secondDate = secondDate;
    record.surveyDate = surveyDate;
    record.latitude = latitude;
    record.longitude = longitude;
    record.mdUpper = mdUpper;
    record.mdLower = mdLower;
    record.incUpper = incUpper;
    record.incLower = incLower;
    record.aziUpper = aziUpper;
    record.aziLower = aziLower;
    record.tvdUpper = tvdUpper;
    record.eastUpper = eastUpper;
    record.northUpper = northUpper;
    record.reportedCorrection = reportedCorrection;
    record.tvd = *tvdOut;
    record.east = *eastOut;
    record.north = *northOut;
    record.aziLowerOut = lower.azimuth;
    record.convergence = survey.convergence;
    record.declination = survey.declination;
    record.method = method != nullptr ? method : "";
    record.azimuthReference = azimuthReference != nullptr ? azimuthReference : "";
    record.correctionReference = correctionReference != nullptr ? correctionReference : "";
    WriteLogLine(FormatLogLine(record), 0);
}
