// Readers of the Halliburton, Schlumberger and OpenWorks survey listings:
// which lines are stations, and the values of a station line.
#include "wdir_listings.h"

#include "record_values_p.h"
#include "xforc.h"

#include <algorithm>
#include <cmath>

namespace xudbmgr::wdirlist {

namespace {

// The line as the loader's "(a)" read leaves it: cut or blank-padded.
std::string Record(std::string_view line, std::size_t width)
{
    std::string r(line.substr(0, std::min(line.size(), width)));
    r.resize(width, ' ');
    return r;
}

// The value of `length` characters from column `first` (from 1) read with
// `format`: a piece shorter than the format's width counts as blank beyond
// its end, an empty piece gives 0; one that does not convert gives 0 too,
// and is noted as the station's `unread` (the first such value).
float Value(const std::string& record, long first, long length, const char* format, const char* name,
            StationValues& s)
{
    if (length <= 0 || first < 1 || static_cast<std::size_t>(first) > record.size())
        return 0.0f;
    const std::size_t start = static_cast<std::size_t>(first - 1);
    const std::string_view piece = std::string_view(record).substr(start, static_cast<std::size_t>(length));
    // A value beyond single precision (an exponent too large) converts to
    // nothing either.
    float value = 0.0f;
    if (!xforc::Read(piece, format, value).IsOk() || !std::isfinite(value)) {
        if (s.unread.empty())
            s.unread = std::string(name) + " " + detail::NoNumber(piece);
        return 0.0f;
    }
    return value;
}

// How often `c` stands in the record's text (up to its last character that
// is neither a blank nor a NUL).
std::size_t CountInText(const std::string& record, char c)
{
    const std::size_t length = xforc::TextLength(record);
    return static_cast<std::size_t>(std::count(record.begin(), record.begin() + static_cast<long>(length), c));
}

} // namespace

bool HalliburtonStation(std::string_view line, StationValues& s)
{
    const std::string r = Record(line, kHalliburtonWidth);
    const std::size_t length = xforc::TextLength(r);
    long comma[6] = {};
    int commas = 0;
    for (std::size_t i = 0; i < length && commas < 6; ++i) {
        if (r[i] == ',')
            comma[commas++] = static_cast<long>(i + 1);
    }
    if (commas < 6)
        return false;
    const auto letter = [&r](long column) { return column >= 1 ? r[static_cast<std::size_t>(column - 1)] : ' '; };
    StationValues v;
    v.md = Value(r, 4, 9, "(f9.3)", "MD", v);
    v.inclination = Value(r, 15, comma[1] - comma[0], "(f7.3)", "inclination", v);
    v.azimuth = Value(r, 29, comma[2] - comma[1], "(f7.3)", "azimuth", v);
    v.tvd = Value(r, 41, 9, "(f9.3)", "TVD", v);
    v.ns = Value(r, 52, comma[4] - 55, "(f9.3)", "north-south offset", v);
    if (letter(comma[4] - 1) == 'S')
        v.ns *= -1.0f;
    v.ew = Value(r, 63, comma[5] - 66, "(f9.3)", "east-west offset", v);
    if (letter(comma[5] - 1) == 'W')
        v.ew *= -1.0f;
    s = v;
    return true;
}

bool SchlumbergerStation(std::string_view line, StationValues& s)
{
    const std::string r = Record(line, kSchlumbergerWidth);
    if (CountInText(r, '.') != 11)
        return false;
    s.unread.clear();
    s.md = Value(r, 6, 9, "(f9.2)", "MD", s);
    s.inclination = Value(r, 16, 7, "(f7.2)", "inclination", s);
    s.azimuth = Value(r, 24, 7, "(f7.2)", "azimuth", s);
    s.tvd = Value(r, 40, 9, "(f9.2)", "TVD", s);
    s.ns = Value(r, 59, 9, "(f9.2)", "north-south offset", s);
    s.ew = Value(r, 69, 7, "(f7.2)", "east-west offset", s);
    return true;
}

bool SchlumbergerApi(std::string_view line, std::string& wellId)
{
    const std::string r = Record(line, kSchlumbergerWidth);
    if (r.compare(0, 3, "API") != 0)
        return false;
    const std::string id = r.substr(27, 20);
    wellId = id.substr(0, xforc::LenTrim(id));
    return true;
}

bool OpenWorksStation(std::string_view line, StationValues& s)
{
    const std::string r = Record(line, kOpenWorksWidth);
    if (CountInText(r, '.') != 7)
        return false;
    s.unread.clear();
    s.md = Value(r, 1, 8, "(f8.2)", "MD", s);
    s.inclination = Value(r, 9, 8, "(f8.2)", "inclination", s);
    s.azimuth = Value(r, 17, 8, "(f8.2)", "azimuth", s);
    s.tvd = Value(r, 25, 10, "(f10.2)", "TVD", s);
    s.ns = Value(r, 38, 10, "(f10.2)", "north-south offset", s);
    s.ew = Value(r, 51, 10, "(f10.2)", "east-west offset", s);
    return true;
}

bool CutStation(std::string_view line)
{
    return line.find_first_of("0123456789") != std::string_view::npos &&
           line.find_first_not_of(" 0123456789+-.,NSEWnsew") == std::string_view::npos;
}

} // namespace xudbmgr::wdirlist
