// The survey library's log "\system\dirsurv.log" under the home folder: one
// fixed-width line per computed interval, and dirsurvTest() to check that
// the log can be written.
#include "dirsurv.h"
#include "dirsurv_p.h"

#include "gdrv_internal.h"
#include "kvfs.h"

#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace survey {

namespace {

// The log was first written through a text-mode stream that turned the
// line's own "\r\n" into CR CR LF; readers of the log expect those bytes.
constexpr char kLineEnd[] = "\r\r\n";

void MakeLogFolder()
{
    // (a folder that cannot be made fails the log's write)
    std::error_code error;
    kvfs::MakeFolders(gdrv::HomeFile("\\system"), error);
}

// The whole part of a date held in a double, as an integer text.
std::string WholePart(double value)
{
    if (std::isfinite(value) && std::fabs(value) < 9.0e18) {
        std::ostringstream out;
        out << static_cast<long long>(value);
        return out.str();
    }
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void WriteLogLine(const std::string& text, int mode)
{
    MakeLogFolder();
    const std::string path = gdrv::HomeFile("\\system\\dirsurv.log");
    const std::string line = text + kLineEnd;
    std::string error;
    if (mode >= 1) {
        kvfs::WriteFileAtomic(path, line, &error);
    } else {
        FILE* file = kvfs::OpenFile(path, "ab");
        const bool written = file && std::fwrite(line.data(), 1, line.size(), file) == line.size();
        if (!written)
            error = std::strerror(errno);
        if (file && std::fclose(file) != 0 && written)
            error = std::strerror(errno);
    }
    // said once: the log is written at every station
    static bool said = false;
    if (!error.empty() && !said) {
        said = true;
        std::fprintf(stderr, "The log %s could not be written: %s\n", path.c_str(), error.c_str());
    }
}

std::string FormatLogLine(const LogRecord& r)
{
    std::ostringstream out;
    out << std::left;
    out << std::setw(2) << r.continuation;
    for (int value : {r.logValue1, r.logValue2, r.logDate, r.methodMode, r.zone})
        out << std::setw(10) << value;
    out << std::setw(15) << WholePart(r.secondDate) << std::setw(15) << WholePart(r.surveyDate);
    out << std::setw(15) << r.latitude << std::setw(15) << r.longitude;
    for (double value : {r.mdUpper, r.mdLower, r.incUpper, r.incLower, r.aziUpper, r.aziLower})
        out << std::setw(10) << value;
    for (double value : {r.tvdUpper, r.eastUpper, r.northUpper, r.reportedCorrection})
        out << std::setw(15) << value;
    for (double value : {r.tvd, r.east, r.north, r.aziLowerOut, r.convergence, r.declination})
        out << std::setw(15) << value;
    for (const std::string* text : {&r.method, &r.azimuthReference, &r.correctionReference})
        out << std::setw(5) << *text;
    return out.str();
}

} // namespace survey

extern "C" void dirsurvTest(const char* text, int mode)
{
    survey::WriteLogLine(text != nullptr ? text : "", mode);
    survey::WriteLogLine("1", 0);
}
