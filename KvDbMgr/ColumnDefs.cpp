// Column definitions and typed fields of directional-survey data lines.
#include "ColumnDefs_p.h"
#include "KvDbMgr_p.h"
#include "kvfs.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace kvdbmgr {

namespace {

const char* const kColumnNames[] = {"MDEPTH", "AZIMUTH", "INC_ANG", "TVD", "WELL_ID", "XOFFSET", "YOFFSET", "CORR_AZI"};

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A whole number of 1 or more written as the whole word.
bool Position(const std::string& word, int& value)
{
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || end == word.c_str() || *end != '\0' || v < 1 || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

// The well identifier of a WELL_ID definition from the first data line.
void ReadWellIdColumn(const std::string& dataFile, int firstLine, const ColumnDef& def, std::string& wellId)
{
    std::FILE* data = kvfs::OpenFile(dataFile, "r");
    if (data == nullptr)
        return;
    SkipLines(data, firstLine);
    std::string line;
    if (ReadLine(data, kDataLineLimit, line)) {
        const std::string text = WithoutLineEnd(line);
        const std::size_t first = static_cast<std::size_t>(def.first - 1);
        if (first < text.size() && def.last >= def.first)
            wellId = WellIdText(text.substr(first, static_cast<std::size_t>(def.last - def.first + 1)));
        else
            wellId.clear();
    }
    std::fclose(data);
}

} // namespace

bool IsDirectionalColumn(const std::string& word)
{
    for (const char* name : kColumnNames) {
        if (word == name)
            return true;
    }
    return false;
}

std::vector<ColumnDef> ParseColumnDefinitions(const std::string& text)
{
    std::vector<ColumnDef> defs;
    const std::vector<std::string> words = Words(text);
    std::size_t i = 0;
    while (i < words.size() && defs.size() < kMaxColumnDefs) {
        if (!IsDirectionalColumn(words[i])) {
            ++i;
            continue;
        }
        ColumnDef def;
        def.name = words[i];
        if (i + 3 < words.size() && Position(words[i + 1], def.first) && Position(words[i + 2], def.last)) {
            def.type = words[i + 3];
            defs.push_back(def);
            i += 4;
        } else {
            ++i;
        }
    }
    return defs;
}

bool ReadColumnDefinitions(const std::string& columnFile, const std::string& dataFile, int firstLine,
                           std::string& wellId, std::vector<ColumnDef>& defs)
{
    std::string text;
    if (!kvfs::ReadFile(columnFile, text)) {
        Message("Unable to open input Col Def File - " + columnFile);
        return false;
    }
    defs = ParseColumnDefinitions(text);
    for (const ColumnDef& def : defs) {
        if (def.name == "WELL_ID")
            ReadWellIdColumn(dataFile, firstLine, def, wellId);
    }
    return true;
}

bool ReadColumnValue(const std::string& line, const std::string& type, int first, int last, std::string& out)
{
    if (line.empty())
        return false;
    const int length = static_cast<int>(line.size());
    if (first < 0 || first > length) {
        if (length > 1)
            Message("Invalid input - " + line);
        return false;
    }
    out = last < first ? std::string() : line.substr(static_cast<std::size_t>(first),
                                                      static_cast<std::size_t>(last - first + 1));
    if (type == "INTEGER")
        return IsIntegerText(out);
    if (type == "FLOAT")
        return IsFloatText(out);
    if (type == "STRING")
        return true;
    Message("Unknown Type - " + type);
    return false;
}

bool IsIntegerText(const std::string& text)
{
    std::istringstream in(text);
    int value = 0;
    if (in >> value)
        return true;
    Message("Invalid input of integer type- " + text);
    return false;
}

bool IsFloatText(const std::string& text)
{
    std::istringstream in(text);
    float value = 0;
    if (in >> value)
        return true;
    Message("Invalid input of float type- " + text);
    return false;
}

std::string GetTodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string WithoutLineEnd(const std::string& line)
{
    std::size_t n = line.size();
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        --n;
    return line.substr(0, n);
}

std::string WellIdText(const std::string& text)
{
    std::string id = text.substr(0, kWellIdLength);
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

double TextValue(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

void SkipLines(std::FILE* file, int firstLine)
{
    std::string line;
    for (int i = 1; i < firstLine; ++i) {
        if (!ReadLine(file, kDataLineLimit, line))
            return;
    }
}

} // namespace kvdbmgr
