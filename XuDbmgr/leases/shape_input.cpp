// The files of a shape load: the log file and its lines, the existence
// checks of an input's .shp, .dbf and .shx files, their opening through
// shapelib, and the segment-limit text.
#include "shape_loader.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace xudbmgr::shape {

namespace {

constexpr std::size_t kNameField = 128;
constexpr int kOpenExitDbf = 1;
constexpr int kOpenExitShp = 2;
constexpr int kOpenExitNoFields = 3;

int TakeUnit(Load& load, int& unit)
{
    if (unit != 0)
        return 0;
    int status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status != 0) {
        unit = 0;
        Msg(" *** ERROR getting LUNs for loading ***", 1);
        Fail(load, "no logical unit is free");
    }
    return unit;
}

void InputErrorBlock(const std::string& file, int status)
{
    const std::string rule(50, '-');
    Msg(" " + rule);
    Msg(" " + std::string(" **** Error opening input file ****"));
    Msg(" " + file);
    Msg(" " + std::string(" ** Error = ") + Right(status, 6));
    Msg(" " + rule);
}

} // namespace

std::string Pad(std::string_view text, std::size_t n)
{
    std::string s(text.substr(0, n));
    s.resize(n, ' ');
    return s;
}

std::string Cut(std::string_view text, std::size_t n)
{
    return detail::Text(text.substr(0, n));
}

bool NamedOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

int LeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = std::min<long long>(v * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    v = negative ? -v : v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::string Right(long long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > width)
        return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

void OpenLog(Load& load, std::string_view ending, std::string_view loadingLine, std::string_view openText)
{
    TakeUnit(load, load.logUnit);
    const std::string file = detail::Lower(load.dataset + std::string(ending));
    if (!loadingLine.empty()) {
        Msg(" ");
        Msg(loadingLine);
        Msg(" ");
    }
    const xforc::IoStatus s = xforc::Open(load.logUnit, file, "UNKNOWN");
    if (s.IsError() || s.code > 0) {
        if (!openText.empty()) {
            Msg(std::string(openText) + Right(s.code, 6));
        } else {
            Msg(" " + std::string(" *** Error opening output log file *** err = ") + Right(s.code, 4));
            Msg(" ***  Please check for disk space ... Disk may be full... ");
            Msg(" ***  Or... check on permission to open file ...");
        }
        Msg(" *** " + xforc::OpenFailureText(file, s) + " ***");
        // A log that does not open fails the load instead of completing it.
        Fail(load, "the log file " + file + " cannot be opened");
    }
    load.logOpen = true;
}

void LogLine(Load& load, const std::string& line)
{
    const xforc::IoStatus s = xforc::Write(load.logUnit, "(a)", line);
    if (!s.IsError())
        return;
    Msg(" ***  Error writing Log file *** ");
    Msg("      Report error number ---> " + Right(s.code, 4));
    Msg(" ***  Please check for disk space ... Disk may be full... ");
    Msg(" ***  Or... check on permission to write to file ...");
    Fail(load, "the log file cannot be written");
}

void LogInputLine(Load& load)
{
    const std::string rule(20, '-');
    LogLine(load, " " + rule + "INPUT FILE # " + Right(load.fileNumber, 2) + rule);
}

void RecordsLine(std::string_view label, int base)
{
    Msg(" # of records in " + std::string(label) + " file = " + Right(base, 7));
    Msg(" ");
}

void CheckInputFiles(Load& load, const std::string& name, std::initializer_list<const char*> extensions)
{
    TakeUnit(load, load.shapeUnit);
    for (const char* ext : extensions) {
        char field[kNameField + 1];
        const std::string file = (name + ext).substr(0, kNameField);
        std::fill(field, field + kNameField, ' ');
        std::copy(file.begin(), file.end(), field);
        field[kNameField] = '\0';
        char full[kNameField + 1] = {};
        const int width = static_cast<int>(kNameField);
        const int usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0;
        int notfound = 0, status = 0;
        getfil(field, &width, &usegiven, &load.shapeUnit, &retry, &kind, &form, &unused, &notfound, full, &width,
               &status);
        if (status != 0)
            InputErrorBlock(file, status);
    }
}

void OpenOneInput(Load& load, DbfTable& dbf, ShpFile* shp, bool shapeFirst)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    if (!shp)
        CheckInputFiles(load, name, {".dbf"});
    else if (shapeFirst)
        CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    else
        CheckInputFiles(load, name, {".dbf", ".shp", ".shx"});
    LogInputLine(load);
    OpenInput(load, name, dbf, shp);
}

void OpenInput(Load& load, const std::string& name, DbfTable& dbf, ShpFile* shp)
{
    const std::string dbfName = name + ".dbf";
    if (!dbf.Open(kvfs::NativePath(dbfName)))
        OpenFailure(load, "DBFOpen(" + dbfName + ",\"r\") failed.", kOpenExitDbf);
    if (const std::string cut = dbf.Cut(dbfName); !cut.empty())
        OpenFailure(load, cut, kOpenExitDbf);
    const std::string shpName = name + ".shp";
    if (shp && !shp->Open(kvfs::NativePath(shpName)))
        OpenFailure(load, "SHFOpen(" + shpName + ",\"r\") failed.", kOpenExitShp);
    if (dbf.FieldCount() == 0)
        OpenFailure(load, "There are no fields in this table!", kOpenExitNoFields);
    SayUnstored(load, dbf, name);
}

void SayUnstored(Load& load, DbfTable& dbf, const std::string& name)
{
    dbf.SetSink([&load, file = name + ".dbf"](int record, const std::string& what, const std::string& storedAs) {
        const std::string item = "Record " + Right(record + 1, 6) + " of " + file;
        const std::string line =
            storedAs.empty() ? detail::StoredWithout(item, 0, what) : detail::StoredAs(item, 0, what, storedAs);
        Msg(line);
        if (load.logOpen)
            LogLine(load, line);
    });
}

void SegmentLimit(Load& load, const std::string& file)
{
    const int status = load.logOpen ? xforc::UnitStatus(load.logUnit).code : 0;
    const std::vector<std::string> lines = {
        " ***  Sorry ... Program only handle up to 500,000 Segments",
        " ***  Please... Re-load data with less number of input file",
        " ***         or Load data in more than one REGION/AREA.",
        "",
        " ***  If you must load these input data into one and only one",
        " ***  REGION/AREA . Please contact our Software Dept. We will",
        " ***  arrange and over come this problem.  ",
        "",
        " ***  KORVANE recommend Dbase contain less than 500,000",
        " ***  Segments.",
        "",
        "      Report error number ---> " + Right(status, 4),
        "      Total number of input file : " + Right(static_cast<long long>(load.files.size()), 2),
        "      Last file loaded: " + Right(load.fileNumber, 2) + "   " + file,
    };
    for (const std::string& line : lines) {
        Msg(line);
        if (load.logOpen)
            xforc::Write(load.logUnit, "(a)", line);
    }
    Fail(load, "a part has more points than a load can hold");
}

} // namespace xudbmgr::shape
