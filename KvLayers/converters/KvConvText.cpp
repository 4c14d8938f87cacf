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
    // The abbreviation is looked up by the database name, as every other
    // export names operators (the name stands for its code one to one).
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

void ReadTemplateTable(const std::string& name, const std::string& before, const std::string& after, bool& noticed,
                       void (*reader)(std::istream&, std::map<std::string, std::string>&),
                       std::map<std::string, std::string>& table)
{
    const std::string path = HomeTemplateFile(name);
    kvfs::InFile in(path);
    if (in)
        reader(in, table);
    else
        Notice(noticed, before + path + after); // once: a batch export does not stop at every user set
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
