// Field formatting and the character reader of the drawing file's card
// records (see DrawingCard_p.h).
#include "DrawingCard_p.h"

#include "KvLog.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kvcard {

std::string Field(const std::string& text, int width)
{
    if (text.size() >= static_cast<size_t>(width))
        return text.substr(0, static_cast<size_t>(width));
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string Int(int value, int width)
{
    return Field(std::to_string(value), width);
}

namespace {

std::string InFile(const CKvDispFileParam& param)
{
    return param.GetFileName().empty() ? std::string("Drawing file") : "Drawing file " + param.GetFileName();
}

const std::string& Beyond()
{
    static const std::string text = "a coordinate beyond +-" + std::to_string(static_cast<long>(KV_DISP_COORD_RANGE)) +
                                    " or a number beyond its field";
    return text;
}

} // namespace

bool Fits(const NumberField& field, double value)
{
    return std::isfinite(value) && std::fabs(value) <= field.bound;
}

bool CoordinatesFit(const std::vector<CKvDispPoint>& points)
{
    for (const CKvDispPoint& point : points)
        if (!Fits(kCoordinateField, point.GetX()) || !Fits(kCoordinateField, point.GetY()))
            return false;
    return true;
}

std::string Number(const NumberField& field, double value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, field.format, value);
    return Field(buffer, field.width);
}

bool IntFits(int value, int width)
{
    return std::to_string(value).size() <= static_cast<size_t>(width);
}

bool AttributesFit(int width, int type, int color)
{
    return IntFits(width, 3) && IntFits(type, 3) && IntFits(color, 3);
}

namespace {

// The numbers of RecordHead and PositionBlock that a reader takes back; in a
// symbol file the block's header holds the symbol number, not its members.
bool ParamFits(const CKvDispFileParam& param)
{
    if (param.IsSymbol())
        return true;
    return IntFits(param.GetLayerNum(), 4) && IntFits(param.GetPostNum(), 3) && IntFits(param.GetUsetNum(), 3) &&
           IntFits(param.GetCulture(), 3);
}

} // namespace

// A number cut to its field would read back as another value, so the record
// is left out and logged instead.
bool Writable(bool fits, const char* tag, const CKvDispFileParam& param)
{
    if (fits && ParamFits(param))
        return true;
    const std::string place = param.IsSymbol() ? "symbol " + std::to_string(param.GetSymbolNum())
                                               : "layer " + std::to_string(param.GetLayerNum()) + ", post " +
                                                     std::to_string(param.GetPostNum()) + ", user set " +
                                                     std::to_string(param.GetUsetNum()) + ", culture " +
                                                     std::to_string(param.GetCulture());
    CKvLog::Output(InFile(param) + ": the " + tag + " record of " + place + " holds " + Beyond() +
                       " and is not written.",
                   KVLOG_SYSTEM, false);
    return false;
}

void LogRefusedRecord(const CKvDispFileParam& param, int record, const std::string& tag)
{
    CKvLog::Output(InFile(param) + ": record " + std::to_string(record) + " (" + tag + ") holds " + Beyond() +
                       "; the record is left out.",
                   KVLOG_SYSTEM, false);
}

std::string Blanks(int count)
{
    return std::string(static_cast<size_t>(count > 0 ? count : 0), ' ');
}

std::string SymbolField(const CKvDispFileParam& param)
{
    return param.IsSymbol() ? Int(param.GetSymbolNum(), 3) : Blanks(3);
}

std::string RecordHead(const char* tag, const char* code, const CKvDispFileParam& param)
{
    const std::string layer = param.IsSymbol() ? std::string(" 999") : Int(param.GetLayerNum(), 4);
    return std::string(tag) + SymbolField(param) + code + layer;
}

std::string PositionBlock(const CKvDispFileParam& param)
{
    if (param.IsSymbol())
        return Blanks(24);
    return std::string(kPositionTag) + Int(param.GetPostNum(), 3) + "UST:" + Int(param.GetUsetNum(), 3) + "CUL:" +
           Int(param.GetCulture(), 3);
}

std::string Attributes(int width, int type, int color)
{
    return "LW:" + Int(width, 3) + "LT:" + Int(type, 3) + "COL:" + Int(color, 3);
}

void WriteLine(std::ostream& out, const std::string& line)
{
    out << line << "\r\n";
}

std::string CardReader::Read(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int c = m_in.get();
        if (c == std::char_traits<char>::eof())
            break;
        if (c == '\r' && m_in.peek() == '\n') {
            m_in.get();
            text.push_back('\n');
        } else {
            text.push_back(static_cast<char>(c));
        }
    }
    return text;
}

int CardReader::ReadInt(int count)
{
    const std::string text = Read(count);
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double CardReader::ReadDouble(int count)
{
    const std::string text = Read(count);
    return std::strtod(text.c_str(), nullptr);
}

char CardReader::ReadChar()
{
    const std::string text = Read(1);
    return text.empty() ? '\0' : text[0];
}

bool CardReader::ReadWord(std::string& word)
{
    word.clear();
    return static_cast<bool>(m_in >> word);
}

std::string CardReader::ReadTag()
{
    std::string word;
    if (!ReadWord(word))
        return std::string();
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        StepBack(static_cast<int>(word.size()));
        return std::string();
    }
    if (colon + 1 == word.size())
        return word;
    StepBack(static_cast<int>(word.size()));
    return Read(static_cast<int>(colon) + 1);
}

void CardReader::StepBack(int count)
{
    if (count <= 0 || m_in.fail())
        return;
    m_in.clear();
    m_in.seekg(-static_cast<std::streamoff>(count), std::ios::cur);
}

void CardReader::SkipLine()
{
    for (;;) {
        const std::string c = Read(1);
        if (c.empty() || c[0] == '\n')
            return;
    }
}

void CardReader::ReadPosition(CKvDispFileParam& param, int cultureChars)
{
    if (Read(7) != kPositionTag) {
        SkipLine();
        return;
    }
    const int post = ReadInt(3);
    Read(4);
    const int userSet = ReadInt(3);
    Read(4);
    const int culture = ReadInt(cultureChars);
    param.SetPostNum(post);
    param.SetUsetNum(userSet);
    param.SetCulture(culture);
}

} // namespace kvcard
