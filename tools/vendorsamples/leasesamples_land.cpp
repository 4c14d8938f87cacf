// The Halvik land sample: 132-column records of a township and a section
// outline, a survey with its labels and culture items of several classes in
// south Louisiana, with the records a loader skips.  Coordinates are
// written with five implied decimals; longitudes as positive west values.
#include "leasesamples.h"

#include <cmath>
#include <cstdio>

namespace leasesamples {

namespace {

constexpr const char* kArea = "17055";

std::string Implied(double degrees, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, std::lround(std::fabs(degrees) * 1e5));
    return buffer;
}

std::string Int(int width, long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
    return buffer;
}

std::string Trimmed(const LandRecord& r)
{
    const std::size_t end = r.text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : r.text.substr(0, end + 1);
}

// Point records along a line from (lat0, lon0) to (lat1, lon1) in `steps`
// steps: the first record holds points A and B, the others B; the last
// carries the end mark when `endMark`.
std::vector<LandRecord> Line(double lat0, double lon0, double lat1, double lon1, int steps, bool endMark)
{
    std::vector<LandRecord> records;
    for (int i = 1; i <= steps; ++i) {
        const double f0 = (i - 1.0) / steps, f1 = static_cast<double>(i) / steps;
        records.push_back(LandPoint(lat0 + (lat1 - lat0) * f0, lon0 + (lon1 - lon0) * f0, lat0 + (lat1 - lat0) * f1,
                                    lon0 + (lon1 - lon0) * f1, endMark && i == steps));
    }
    return records;
}

// The outline of a box as point records whose points B run round it.
std::vector<LandRecord> Outline(double south, double west, double north, double east)
{
    const double corners[5][2] = {{north, west}, {north, east}, {south, east}, {south, west}, {north, west}};
    std::vector<LandRecord> records;
    for (int i = 0; i < 5; ++i)
        records.push_back(LandPoint(corners[i][0], corners[i][1], corners[i][0], corners[i][1], i == 4));
    return records;
}

void Add(std::vector<std::string>& lines, const std::vector<LandRecord>& records)
{
    for (const LandRecord& r : records)
        lines.push_back(Trimmed(r));
}

} // namespace

LandRecord& LandRecord::At(std::size_t column, const std::string& value)
{
    text.replace(column - 1, value.size(), value);
    return *this;
}

LandRecord LandHeader(const std::string& type3, const std::string& area, double south, double west, double north,
                      double east)
{
    LandRecord r;
    r.At(1, "0").At(2, type3).At(5, area);
    r.At(40, Implied(south, 7)).At(47, Implied(west, 8)).At(55, Implied(north, 7)).At(62, Implied(east, 8));
    r.At(74, " 1");
    return r;
}

LandRecord LandPoint(double latA, double lonA, double latB, double lonB, bool endMark)
{
    LandRecord r;
    r.At(1, "3").At(2, Implied(latA, 7)).At(9, Implied(lonA, 8)).At(37, Implied(latB, 7)).At(44, Implied(lonB, 8));
    if (endMark)
        r.At(80, "9");
    return r;
}

LandRecord LandLabel(double lat, double lon, int degrees, int hundredths, int height, const std::string& text)
{
    LandRecord r;
    r.At(1, "2").At(2, Implied(lat, 7)).At(9, Implied(lon, 8));
    r.At(35, Int(3, degrees)).At(38, Int(2, hundredths)).At(40, Int(6, height)).At(49, text.substr(0, 32));
    return r;
}

std::vector<std::string> LandSampleLines()
{
    std::vector<std::string> lines;
    // A township outline: T12N R5W, with a label record of its own.
    LandRecord township = LandHeader("030", kArea, 30.10, 92.70, 30.20, 92.60);
    township.At(11, "T12NR05W");
    lines.push_back(Trimmed(township));
    lines.push_back(Trimmed(LandLabel(30.15, 92.65, 0, 0, 0, "").At(78, "T12")));
    Add(lines, Outline(30.10, 92.70, 30.20, 92.60));

    // Section 12A of the township.
    LandRecord section = LandHeader("020", kArea, 30.12, 92.68, 30.135, 92.665);
    section.At(11, "012N005W").At(19, "12A");
    lines.push_back(Trimmed(section));
    Add(lines, Outline(30.12, 92.68, 30.135, 92.665));

    // A survey (abstract 1234) of two lines with its labels.
    LandRecord survey = LandHeader("296", kArea, 30.14, 92.69, 30.16, 92.67);
    survey.At(22, "  14 ").At(27, "A").At(28, " 1234");
    lines.push_back(Trimmed(survey));
    Add(lines, Line(30.14, 92.69, 30.16, 92.69, 3, true));
    Add(lines, Line(30.16, 92.69, 30.16, 92.67, 2, false));
    lines.push_back(Trimmed(LandLabel(30.15, 92.68, 45, 50, 120, "NORTH TRACT")));
    lines.push_back(Trimmed(LandLabel(30.151, 92.681, 0, 0, 100, "& EAST TRACT")));
    lines.push_back(Trimmed(LandLabel(30.152, 92.682, 90, 0, 80, "BLK 12")));
    lines.push_back(Trimmed(LandLabel(30.153, 92.683, 10, 25, 60, "A-456")));

    // A river (class 33) with its name.
    LandRecord river = LandHeader("080", kArea, 30.11, 92.695, 30.19, 92.61);
    lines.push_back(Trimmed(river));
    lines.push_back(Trimmed(LandLabel(30.15, 92.65, 30, 0, 250, "BAYOU TECHE")));
    Add(lines, Line(30.11, 92.695, 30.19, 92.61, 4, false));

    // A parish boundary without points (class 10), then a road (40).
    lines.push_back(Trimmed(LandHeader("040", kArea, 30.0, 92.8, 30.3, 92.5)));
    lines.push_back(Trimmed(LandHeader("140", kArea, 30.12, 92.66, 30.13, 92.62)));
    Add(lines, Line(30.12, 92.66, 30.13, 92.62, 2, false));
    lines.push_back(Trimmed(LandLabel(30.125, 92.64, 0, 0, 90, "US 90")));

    // Records the loader skips: a type it ignores and one it cannot read.
    lines.push_back(Trimmed(LandHeader("250", kArea, 30.0, 92.8, 30.3, 92.5)));
    lines.push_back(Trimmed(LandRecord().At(1, "0X1").At(5, kArea)));

    // A pipeline (class 71).
    lines.push_back(Trimmed(LandHeader("170", kArea, 30.10, 92.70, 30.18, 92.64)));
    Add(lines, Line(30.10, 92.70, 30.18, 92.64, 3, true));
    lines.push_back(Trimmed(LandLabel(30.14, 92.67, 0, 0, 70, "TRANSCO 30 IN")));
    return lines;
}

} // namespace leasesamples
