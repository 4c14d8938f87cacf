// The comma-separated data line of Halliburton survey files: measured
// depth, inclination, azimuth, true vertical depth, then the north/south
// and east/west offsets, each followed by its direction letter.
#include "Loaders_p.h"

#include <cctype>
#include <cstdlib>

namespace kvdbmgr {

namespace {

// The sign rule of an offset field: a number followed by `letter` (either
// case) turns the value round.
float Directed(float value, const std::string& field, char letter)
{
    const char* start = field.c_str();
    char* end = nullptr;
    std::strtod(start, &end);
    if (end == start)
        return value;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    return std::toupper(static_cast<unsigned char>(*end)) == letter ? -value : value;
}

} // namespace

void SplitLine(const std::string& line, std::vector<std::string>& fields, char delimiter)
{
    fields.clear();
    if (line.size() < 2)
        return;
    const std::size_t counted = line.size() - 2;
    std::size_t start = 0;
    for (std::size_t i = 0; i < counted; ++i) {
        if (line[i] == delimiter) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
}

bool ParseHalliburtonRecord(const std::string& line, float values[ST_COUNT])
{
    // Vendor files end their lines with CR LF; a file with bare LF ends
    // reads the same.
    std::vector<std::string> fields;
    SplitLine(WithoutLineEnd(line) + "\r\n", fields, ',');
    if (fields.empty())
        return false;
    fields.resize(6);
    values[ST_MD] = static_cast<float>(TextValue(fields[0]));
    values[ST_INC] = static_cast<float>(TextValue(fields[1]));
    values[ST_AZI] = static_cast<float>(TextValue(fields[2]));
    values[ST_TVD] = static_cast<float>(TextValue(fields[3]));
    values[ST_NS] = Directed(static_cast<float>(TextValue(fields[4])), fields[4], 'S');
    values[ST_EW] = Directed(static_cast<float>(TextValue(fields[5])), fields[5], 'W');
    return true;
}

} // namespace kvdbmgr
