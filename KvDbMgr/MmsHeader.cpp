// The header records of an MMS directional survey file: a record is named
// by its first five characters and carries its value in columns 43 to 75.
#include "MmsLoad_p.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace kvdbmgr {

namespace {

constexpr std::size_t kMinHeaderLine = 42;
constexpr std::size_t kValueStart = 42; // column 43
constexpr std::size_t kValueLength = 33;
constexpr std::size_t kWellIdLengthMms = 12;

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

double Real(const std::string& value)
{
    return std::strtod(value.c_str(), nullptr);
}

int CurrentTwoDigitYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) % 100;
}

} // namespace

int MmsSurveyDate(long value)
{
    if (value <= 0 || value >= 1000000)
        return static_cast<int>(value >= 100000000 || value < 0 ? 0 : value);
    // yymmdd: years up to the current one are this century's.
    const long yy = value / 10000;
    const long century = yy <= CurrentTwoDigitYear() ? 2000 : 1900;
    return static_cast<int>((century + yy) * 10000 + value % 10000);
}

std::string EquipmentType(char code)
{
    switch (code) {
    case '1': return "INC";
    case '2': return "MAG";
    case '4': return "DIP";
    case '5': return "MWD";
    case '6':
    case '7': return "GYR";
    default: return std::string();
    }
}

bool MmsHeaderLine(const std::string& line, MmsHeader& h)
{
    if (line.size() < kMinHeaderLine)
        return true;
    if (line.compare(0, 3, "D  ") == 0 || line.compare(0, 3, "D 0") == 0)
        return false;
    const std::string tag = line.substr(0, 5);
    const std::string value = line.substr(kValueStart, kValueLength);
    if (tag == "H0130") {
        if (!h.wellIdRead)
            h.wellId = TrimRight(value.substr(0, kWellIdLengthMms));
        h.wellIdRead = true;
    } else if (tag == "H0450") {
        h.surveyDate = MmsSurveyDate(std::strtol(value.c_str(), nullptr, 10));
    } else if (tag == "H0500") {
        h.northLetter = value.substr(0, 1);
        const char c = value.empty() ? ' ' : value[0];
        h.northCode = c == 'M' ? "1" : c == 'T' ? "2" : c == 'G' ? "3" : "";
    } else if (tag == "H0510") {
        h.declination = Real(value);
    } else if (tag == "H0520") {
        h.correction = h.declination - Real(value);
        h.correctionFlag = h.correction >= 0 ? "E" : "W";
    } else if (tag == "H0614" || tag == "H0624") {
        h.tieMd = Real(value);
        h.tieType = "STIE";
    } else if (tag == "H0625") {
        h.tieTvd = Real(value);
    } else if (tag == "H0630") {
        const double ns = Real(value);
        h.tieNs = std::fabs(ns);
        h.tieNsDir = ns >= 0 ? "N" : "S";
    } else if (tag == "H0635") {
        const double ew = Real(value);
        h.tieEw = std::fabs(ew);
        h.tieEwDir = ew >= 0 ? "E" : "W";
    } else if (tag == "H0700") {
        if (!value.empty() && value[0] != ' ' && h.comments.size() < kMaxMmsComments)
            h.comments.push_back(value);
    }
    return true;
}

} // namespace kvdbmgr
