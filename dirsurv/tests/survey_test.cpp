// A survey as the loaders run it, through the probe program in a temporary
// home folder: the azimuth correction from the reference codes, the date of
// the declination, missing data files and the log file.
//
// The data files are made so that the angles are known by hand: at the
// well (latitude 0, longitude 0) a dipole field g10 = -30000 nT with
// h11 = -30000 tan(2 deg) gives a declination of 2 degrees east, and a
// Lambert zone with meridian -1 and cone constant 0.5 a convergence of 0.5.
#include "probehome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kSurveyDeg = std::numbers::pi / 180.0;

// The input arguments of one dirsurv call.
struct Call
{
    int logMode = 0;
    int continuation = 0;
    int logValue1 = 0;
    int logValue2 = 0;
    int logDate = 0;
    int methodMode = 2;
    double secondDate = 0;
    double surveyDate = 20000101;
    double latitude = 0;
    double longitude = 0;
    double mdUpper = 1000;
    double mdLower = 1100;
    double incUpper = 0;
    double incLower = 0;
    double aziUpper = 10;
    double aziLower = 10;
    double tvdUpper = 1000;
    double eastUpper = 0;
    double northUpper = 0;
    std::string method = "RC";
    std::string azimuthReference = "U";
    double reported = 0;
    std::string correctionReference = "1";
    std::string side = "E";
    int zone = 3;
    double declination = 0;
    double convergence = 0;

    std::string Line() const
    {
        auto text = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
        std::ostringstream out;
        out.precision(17);
        out << "call " << logMode << ' ' << continuation << ' ' << logValue1 << ' ' << logValue2 << ' ' << logDate
            << ' ' << methodMode << ' ' << secondDate << ' ' << surveyDate << ' ' << latitude << ' ' << longitude
            << ' ' << mdUpper << ' ' << mdLower << ' ' << incUpper << ' ' << incLower << ' ' << aziUpper << ' '
            << aziLower << ' ' << tvdUpper << ' ' << eastUpper << ' ' << northUpper << ' ' << text(method) << ' '
            << text(azimuthReference) << ' ' << reported << ' ' << text(correctionReference) << ' ' << text(side)
            << ' ' << zone << ' ' << declination << ' ' << convergence << '\n';
        return out.str();
    }
};

struct Output
{
    double tvd = 0;
    double east = 0;
    double north = 0;
    double azimuth = 0;
    double declination = 0;
    double convergence = 0;
};

struct ProbeRun
{
    std::vector<Output> outputs;
    std::vector<std::string> boxes;   // "caption|text|type"
    std::string other;                // every other line of standard output
};

ProbeRun Parse(const std::string& stdoutText)
{
    ProbeRun run;
    std::istringstream in(stdoutText);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("OUT ", 0) == 0) {
            Output o;
            std::istringstream f(line.substr(4));
            f >> o.tvd >> o.east >> o.north >> o.azimuth >> o.declination >> o.convergence;
            run.outputs.push_back(o);
        } else if (line.rfind("BOX\t", 0) == 0) {
            std::string rest = line.substr(4);
            for (char& c : rest)
                if (c == '\t')
                    c = '|';
            run.boxes.push_back(rest);
        } else {
            run.other += line + "\n";
        }
    }
    return run;
}

std::string DipoleFile(double h11, double h11Rate)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "  %-8s %8.2f%3d%3d%3d %8.2f %8.2f %7.1f %7.1f\n"
                  " 1  0 -30000 0 0 0\n"
                  " 1  1 0 %.6f 0 %.6f\n"
                  "END\n",
                  "DIPOLE", 2000.0, 1, 1, 0, 2000.0, 2005.0, -1.0, 600.0, h11, h11Rate);
    return text;
}

std::string LambertZoneFile()
{
    // key, a, e2, e, 3 unused, meridian in arc-seconds, false easting and
    // northing, cone constant, 10 unused.
    return "3 6378206.4 0.006768657997291 0.0822718542230 0 0 0 -3600 0 0 0.5 0 0 0 0 0 0 0 0 0 0\n";
}

class Survey : public ::testing::Test
{
protected:
    void UseKnownAngles()
    {
        m_home.Write("igrf_c.dat", DipoleFile(-30000.0 * std::tan(2 * kSurveyDeg), 0.0));
        m_home.Write("con_dos.asc", LambertZoneFile());
    }

    ProbeRun Run(const std::vector<Call>& calls)
    {
        std::string script;
        for (const Call& c : calls)
            script += c.Line();
        int exitCode = -1;
        const std::string out = m_home.Run(script, &exitCode);
        EXPECT_EQ(exitCode, 0);
        return Parse(out);
    }

    probehome::ProbeHome m_home;
};

struct CorrectionCase
{
    const char* azimuthReference;
    const char* correctionReference;
    double reported;
    const char* side;
    double correction;   // with D = 2 and C = 0.5
};

TEST_F(Survey, CorrectionFromTheReferenceCodes)
{
    UseKnownAngles();
    const CorrectionCase cases[] = {
        {"G", "1", 1.2, "E", 0.0},    // D - C - R = 0.3, within 0.5
        {"1", "1", 0.7, "E", 0.8},    // D - C - R
        {"G", "1", 0.7, "W", 2.2},    // a west correction counts negative
        {"G", "3", 0.8, "E", 0.0},    // C - R = -0.3, within 0.5
        {"1", "3", 1.5, "E", 1.0},    // R - C
        {"G", "4", 3.0, "E", 0.0},
        {"1", "5", 3.0, "E", 0.0},
        {"G", "2", 3.0, "E", 0.0},    // no such pair
        {"M", "9", 3.0, "E", 1.5},    // D - C, whatever the reported value
        {"U", "1", 3.0, "E", 0.0},
        {"T", "2", 2.3, "E", -0.5},   // D - R = -0.3, within 0.5: -C
        {"2", "2", 1.0, "E", 0.5},    // D - R - C
        {"T", "4", 3.0, "E", -0.5},
        {"2", "5", 3.0, "E", -0.5},
        {"T", "1", 3.0, "E", 0.0},
        {"X", "1", 0.0, "E", 0.0},
    };
    std::vector<Call> calls;
    for (const CorrectionCase& c : cases) {
        Call call;
        call.azimuthReference = c.azimuthReference;
        call.correctionReference = c.correctionReference;
        call.reported = c.reported;
        call.side = c.side;
        calls.push_back(call);
    }
    const ProbeRun run = Run(calls);
    ASSERT_EQ(run.outputs.size(), std::size(cases));
    for (size_t i = 0; i < run.outputs.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].azimuthReference) + cases[i].correctionReference + " " +
                     std::to_string(cases[i].reported) + cases[i].side);
        EXPECT_NEAR(run.outputs[i].azimuth, 10 + cases[i].correction, 1e-4);
        EXPECT_NEAR(run.outputs[i].declination, 2.0, 1e-4);
        EXPECT_NEAR(run.outputs[i].convergence, 0.5, 1e-9);
    }
    EXPECT_TRUE(run.boxes.empty());
}

// The correction of the first interval holds for the intervals after it,
// which take the declination and convergence the caller hands back.
TEST_F(Survey, CorrectionHoldsForTheWholeSurvey)
{
    UseKnownAngles();
    Call first;
    first.azimuthReference = "M";
    first.incUpper = 10;
    first.incLower = 12;
    first.aziUpper = 30;
    first.aziLower = 32;
    Call next = first;
    next.continuation = 1;
    next.mdUpper = 1100;
    next.mdLower = 1200;
    next.declination = 7.0;   // handed back: used as given
    next.convergence = 3.0;
    Call plain = next;
    plain.methodMode = 1;     // no declination and no correction

    const ProbeRun run = Run({first, next, plain});
    ASSERT_EQ(run.outputs.size(), 3u);
    EXPECT_NEAR(run.outputs[0].azimuth, 33.5, 1e-4);
    EXPECT_NEAR(run.outputs[1].azimuth, 33.5, 1e-4);
    EXPECT_DOUBLE_EQ(run.outputs[1].declination, 7.0);
    EXPECT_DOUBLE_EQ(run.outputs[1].convergence, 3.0);
    EXPECT_DOUBLE_EQ(run.outputs[2].azimuth, 32.0);
    EXPECT_DOUBLE_EQ(run.outputs[2].declination, 0.0);
    EXPECT_DOUBLE_EQ(run.outputs[2].convergence, 3.0);
    // The corrected azimuths steer the step: it heads 1.5 degrees further
    // east than the measured 30 and 32 would.
    EXPECT_NEAR(std::atan2(run.outputs[0].east, run.outputs[0].north) / kSurveyDeg, 32.5, 0.01);
}

TEST_F(Survey, MethodModeOneWorksOutNoDeclination)
{
    UseKnownAngles();
    Call call;
    call.methodMode = 1;
    call.azimuthReference = "M";
    const ProbeRun run = Run({call});
    ASSERT_EQ(run.outputs.size(), 1u);
    EXPECT_DOUBLE_EQ(run.outputs[0].declination, 0.0);
    EXPECT_NEAR(run.outputs[0].convergence, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(run.outputs[0].azimuth, 10.0);
}

// The declination is taken at the survey date (argument 11), or at the
// second date (argument 10) when that is 1900 or later and more than 1.4165
// years away.  The model's h11 is -1000 nT in 2000 and falls by 100 a year.
TEST_F(Survey, DeclinationDate)
{
    m_home.Write("igrf_c.dat", DipoleFile(-1000.0, -100.0));
    m_home.Write("con_dos.asc", LambertZoneFile());
    auto declination = [](double year) { return std::atan((1000.0 + 100.0 * (year - 2000.0)) / 30000.0) / kSurveyDeg; };
    struct Case
    {
        double second;
        double year;
    } cases[] = {
        {20100101, 2010 + 1 / 365.0},         // ten years on
        {20010101, 2000 + (1 + 1) / 366.0},   // one year: the survey date's
        {20010701, 2001 + (1 + 181) / 365.0}, // a year and a half
        {18990101, 2000 + (1 + 1) / 366.0},   // before 1900: not a date
    };
    std::vector<Call> calls;
    for (const Case& c : cases) {
        Call call;
        call.secondDate = c.second;
        call.surveyDate = 20000101;
        calls.push_back(call);
    }
    const ProbeRun run = Run(calls);
    ASSERT_EQ(run.outputs.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].second);
        EXPECT_NEAR(run.outputs[i].declination, declination(cases[i].year), 1e-4);
    }
}

// Without coefficients the user is told, the declination stays 0 and the
// station is still computed and logged.
TEST_F(Survey, MissingCoefficientFile)
{
    m_home.Write("con_dos.asc", LambertZoneFile());
    Call call;
    call.azimuthReference = "M";
    const ProbeRun run = Run({call});
    const std::string path = (std::filesystem::canonical(m_home.Root()) / "template" / "igrf_c.dat").string();
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0], "|Can't open file or not existed - " + path + "|0");
    EXPECT_NE(run.other.find("Can't open file igrf_c.dat\n"), std::string::npos);
    ASSERT_EQ(run.outputs.size(), 1u);
    EXPECT_DOUBLE_EQ(run.outputs[0].tvd, 1100.0);
    EXPECT_DOUBLE_EQ(run.outputs[0].declination, 0.0);
    EXPECT_NEAR(run.outputs[0].azimuth, 9.5, 1e-9);   // D - C with D = 0
    const std::string log = probehome::ReadAll(m_home.Log());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

TEST_F(Survey, MissingZoneFile)
{
    m_home.Write("igrf_c.dat", DipoleFile(-30000.0 * std::tan(2 * kSurveyDeg), 0.0));
    const ProbeRun run = Run({Call()});
    const std::string path = (std::filesystem::canonical(m_home.Root()) / "template" / "con_dos.asc").string();
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0], "|Can't open file or not existed - " + path + "|0");
    ASSERT_EQ(run.outputs.size(), 1u);
    EXPECT_DOUBLE_EQ(run.outputs[0].tvd, 1100.0);
}

std::string Field(const std::string& text, size_t width)
{
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

TEST_F(Survey, LogLineLayout)
{
    UseKnownAngles();
    Call call;
    call.logMode = 1;
    call.continuation = 1;
    call.logValue1 = 7;
    call.logValue2 = 8;
    call.logDate = 20240115;
    call.methodMode = 1;
    call.zone = 1015;
    call.secondDate = 20240301.75;
    call.surveyDate = 20240115;
    call.latitude = 29.95;
    call.longitude = -90.07;
    call.tvdUpper = 990;
    call.eastUpper = 1.5;
    call.northUpper = -2.5;
    call.aziUpper = 45;
    call.aziLower = 45;
    call.method = "MC";
    call.azimuthReference = "T";
    call.reported = 1.25;
    call.correctionReference = "2";
    call.convergence = 0.25;
    call.declination = 3.0;   // method mode 1 clears it

    const std::string expected = Field("1", 2) + Field("7", 10) + Field("8", 10) + Field("20240115", 10) +
                                 Field("1", 10) + Field("1015", 10) + Field("20240301", 15) +
                                 Field("20240115", 15) + Field("29.95", 15) + Field("-90.07", 15) +
                                 Field("1000", 10) + Field("1100", 10) + Field("0", 10) + Field("0", 10) +
                                 Field("45", 10) + Field("45", 10) + Field("990", 15) + Field("1.5", 15) +
                                 Field("-2.5", 15) + Field("1.25", 15) + Field("1090", 15) + Field("1.5", 15) +
                                 Field("-2.5", 15) + Field("45", 15) + Field("0.25", 15) + Field("0", 15) +
                                 Field("MC", 5) + Field("T", 5) + Field("2", 5);
    Call next = call;
    next.logMode = 0;
    next.latitude = 29.123456789;
    Run({call});
    EXPECT_EQ(probehome::ReadAll(m_home.Log()), "begin function dirsurv()\r\r\n" + expected + "\r\r\n");

    // Appending; six significant digits.
    Run({next});
    const std::string log = probehome::ReadAll(m_home.Log());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
    EXPECT_NE(log.find(Field("29.1235", 15) + Field("-90.07", 15)), std::string::npos);

    // Log mode 1 starts the file anew.
    Run({call});
    EXPECT_EQ(probehome::ReadAll(m_home.Log()), "begin function dirsurv()\r\r\n" + expected + "\r\r\n");
}

TEST_F(Survey, LogTest)
{
    int exitCode = -1;
    m_home.Run("test hello 1\ntest again 0\n", &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(probehome::ReadAll(m_home.Log()), "hello\r\r\n1\r\r\nagain\r\r\n1\r\r\n");
    m_home.Run("test anew 5\n", &exitCode);
    EXPECT_EQ(probehome::ReadAll(m_home.Log()), "anew\r\r\n1\r\r\n");
}

} // namespace
