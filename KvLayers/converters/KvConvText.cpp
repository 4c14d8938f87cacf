// The interpretation-system converters' shared fields, well values, tables
// and notices (KvConvText_p.h).
#include "KvConvText_p.h"

#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include "KvExportCommon.h"
#include "KvShpFile_p.h"

#include <cctype>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <limits>

namespace kvconv
{

std::string Left(std::string_view text, size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

std::string Right(std::string_view text, size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.insert(0, width - out.size(), ' ');
    return out;
}

std::string First(std::string_view text, size_t count)
{
    return std::string(text.substr(0, count));
}

std::string Fixed(double value, int decimals)
{
    std::string text = kvshp::Format("%.*f", decimals, value);
    // A value that rounds to zero is written without a sign.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Whole(double value)
{
    if (!std::isfinite(value))
        return "0";
    constexpr double kMax = 9.0e18;
    const double cut = std::trunc(std::fmax(-kMax, std::fmin(kMax, value)));
    return std::to_string(static_cast<long long>(cut));
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string WellDataset(const CKvSettings* wells, int post, int uset)
{
    std::string dataset;
    if (wells && !wells->GetString(kvexport::PostKey(post) + "\\DATASET", dataset) &&
        !wells->GetString(kvexport::UsetKey(post, uset) + "\\DATASET", dataset))
        dataset.clear();
    return dataset;
}

std::string GeoFrameWellName(CKvDbWellItem& well)
{
    std::string block = std::to_string(kvshp::LeadingInteger(First(well.GetBottBlock(), 4)));
    if (block.size() < 4)
        block.insert(0, 4 - block.size(), '0');
    return First(well.GetBottAreaname(true), 2) + block + "_" + First(well.GetOpName(false), 3) + "_" +
           well.GetWellNum();
}

std::string OperatorColumn(CKvDbWellItem& well, const CKvSettings* settings, E_Layer layer, int post, int uset)
{
    std::string name = well.GetOpName(false);
    kvexport::OperatorName(settings, layer, post, uset, name, false);
    if (name.size() > 14)
        name.resize(13);
    return name;
}

std::string HomeTemplateFile(const std::string& name)
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    return kvfs::NativePath(kvfs::JoinPath(home, "Template\\" + name));
}

namespace
{

// Every line of the stream, the last one too when it has no line end, with
// a carriage return before the line end taken off.
template <typename Each>
void ForEachLine(std::istream& in, Each each)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        each(line);
    }
}

} // namespace

void ReadSymbolTypeCodes(std::istream& in, std::map<std::string, std::string>& codes)
{
    ForEachLine(in, [&](const std::string& line) {
        if (line.empty() || line[0] == 'c' || line.size() < 30)
            return;
        const std::string type = Upper(Trim(std::string_view(line).substr(0, 7)));
        const std::string code = Trim(std::string_view(line).substr(29, 3));
        if (!type.empty() && !code.empty())
            codes[type] = code;
    });
}

void ReadWellTypeTable(std::istream& in, std::map<std::string, std::string>& types)
{
    // A last line without a line end is read like the others: its entry
    // would otherwise be lost without a word.
    ForEachLine(in, [&](const std::string& line) {
        if (line.size() < 9 || line[0] == '!')
            return;
        const std::string type = Upper(Trim(std::string_view(line).substr(0, 8)));
        const std::string output = Trim(std::string_view(line).substr(8));
        if (!type.empty() && !output.empty())
            types[type] = output;
    });
}

void Notice(bool& shown, const std::string& text)
{
    Notice(shown, text, text);
}

void Notice(bool& shown, const std::string& box, const std::string& log)
{
    CKvLog::Output(log, KVLOG_SYSTEM, false);
    if (shown)
        return;
    shown = true;
    KvShowMessage(box.c_str(), "", KV_MB_OK);
}

std::string LandmarkDate(const std::tm& when)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    char day[16] = {}, month[16] = {};
    strftime_l(day, sizeof day, "%a", &when, c);
    strftime_l(month, sizeof month, "%b", &when, c);
    return std::string(day) + " " + month + " " + std::to_string(when.tm_mday) + " " + std::to_string(when.tm_hour) +
           ":" + std::to_string(when.tm_min) + ":" + std::to_string(when.tm_sec) + " " +
           std::to_string(when.tm_year + 1900);
}

} // namespace kvconv
