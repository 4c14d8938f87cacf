// Reading master grids from Landmark project files.
#include "KvDispMasterGrid_p.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace kvdispedit {

namespace {

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void SkipSpace(const std::string& text, size_t& pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}

// A number as scanf's "%lf" reads it, whatever the process locale.
bool ScanNumber(const std::string& text, size_t& pos, double& value)
{
    SkipSpace(text, pos);
    size_t at = pos;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        return false;
    const char* first = text.data() + at;
    const auto result = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr == first)
        return false;
    if (negative)
        value = -value;
    pos = static_cast<size_t>(result.ptr - text.data());
    return true;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string FirstWord(const std::string& line)
{
    size_t pos = 0;
    SkipSpace(line, pos);
    size_t end = pos;
    while (end < line.size() && !IsSpace(line[end]))
        ++end;
    return line.substr(pos, end - pos);
}

// Reads lines until one holds `marker` (upper-cased); false when the file
// ends (or fails) first.  `eof` tells whether the end was reached.
bool SeekMarker(std::FILE* file, const char* marker, bool& eof, bool& failed)
{
    std::string line;
    do {
        eof = ReadProjectLine(file, line, failed);
        if (Upper(line).find(marker) != std::string::npos)
            return true;
    } while (!eof);
    return false;
}

} // namespace

bool ReadProjectLine(std::FILE* file, std::string& line, bool& failed)
{
    line.clear();
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            if (std::ferror(file))
                failed = true;
            if (!line.empty() && line.size() < MAX_LINE)
                line.push_back('\r');
            return true;
        }
        if (c == '\r')
            return false;
        if (line.size() >= MAX_LINE)
            continue;
        if (c >= 32 && c <= 126)
            line.push_back(static_cast<char>(c));
        else if (c == '\t' || c == '\v')
            line.append(" , ");
    }
}

bool ScanCornerLine(const std::string& line, CKvDispPoint& corner)
{
    size_t pos = 0;
    SkipSpace(line, pos);
    if (pos >= line.size())
        return false;
    while (pos < line.size() && !IsSpace(line[pos]))
        ++pos;
    double numbers[4] = {};
    for (double& n : numbers)
        if (!ScanNumber(line, pos, n))
            return false;
    corner = CKvDispPoint(numbers[2], numbers[3], 0.0, true);
    return true;
}

bool ScanMasterGrids(std::FILE* file, const std::function<void(const MasterGrid&)>& onGrid, bool& anyGrid,
                     std::string& error)
{
    anyGrid = false;
    bool eof = false, failed = false;
    std::string nameLine;
    while (!failed && !eof) {
        eof = ReadProjectLine(file, nameLine, failed);
        if (failed || nameLine.empty())
            continue;
        MasterGrid grid;
        if (SeekMarker(file, "MASTER GRID COORDINATES", eof, failed))
            grid.name = FirstWord(nameLine);
        if (failed || !SeekMarker(file, "MASTER GRID 4 CORNER POINTS", eof, failed) || failed)
            continue;
        anyGrid = true;
        std::string line;
        eof = ReadProjectLine(file, line, failed); // skipped
        CKvDispPoint corner(0.0, 0.0, 0.0, true);
        for (CKvDispPoint& c : grid.corners) {
            eof = ReadProjectLine(file, line, failed) || eof;
            ScanCornerLine(line, corner);
            c = corner;
        }
        if (failed)
            continue;
        onGrid(grid);
    }
    if (failed)
        error = std::strerror(errno ? errno : EIO);
    return !failed;
}

} // namespace kvdispedit
