// field: the magnetic declination by the IGRF coefficient file
// "\template\igrf_c.dat" of the home folder.  The file's lines are read as
// the geodesy library reads them (fields separated by white space, a line
// starting with two blanks a model header, "EN" the end), at most 2,000
// lines and 31 models.  The model of the date, its interpolation or
// carrying forward and the field synthesis are the geodesy library's, so
// both give the same declination.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "igrf_p.h"
#include "kvfs.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace xucommon::detail;
using gdrv::igrf::Coefficients;
using gdrv::igrf::Model;

namespace {

constexpr int kStatusNoFile = 888;
constexpr int kStatusRefused = 999;
constexpr std::size_t kMaxLines = 2000;
constexpr std::size_t kLineSlot = 80;
constexpr std::size_t kMaxModels = 31;
constexpr float kRadToDeg = 57.29578f;

// The file's lines as the table holds them: each cut to its slot, the table
// ending at the "EN" line, the end of the file or its capacity.
std::string TableText(std::string_view file)
{
    std::string text;
    std::size_t pos = 0;
    for (std::size_t n = 0; n < kMaxLines && pos < file.size(); ++n) {
        std::size_t end = file.find('\n', pos);
        if (end == std::string_view::npos)
            end = file.size();
        const std::string_view line = file.substr(pos, std::min(end - pos, kLineSlot));
        pos = end + 1;
        if (line.size() >= 2 && line[0] == 'E' && line[1] == 'N')
            break;
        text.append(line);
        text.push_back('\n');
    }
    return text;
}

std::string Fixed(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

bool ElevationInRange(const Model& model, double elevation)
{
    if (elevation >= model.header.minAltitude && elevation <= model.header.maxAltitude)
        return true;
    Write(" Elevation not in range, try again ");
    Write("Minimun elevation permissiable =" + Fixed(model.header.minAltitude) + " \n");
    Write("Maximun elevation permissiable =" + Fixed(model.header.maxAltitude) + " \n");
    Write("Entered elevation  \n");
    Flush();
    return false;
}

} // namespace

extern "C" void field(double lat, double lon, double elev, double date, double* decl, int* status)
{
    std::string file;
    if (!kvfs::ReadFile(HomeFile("\\template\\igrf_c.dat"), file)) {
        Line("Can't open file igrf_c.dat");
        *status = kStatusNoFile;
        return;
    }
    std::vector<Model> models = gdrv::igrf::ParseCoefficientText(TableText(file));
    if (models.size() > kMaxModels)
        models.resize(kMaxModels);
    if (models.empty() || !std::isfinite(date) || std::fabs(date) > 1.0e6) {
        *status = kStatusRefused;
        return;
    }
    // Years before 1905 take the 1900 model, not the 1905 one, as the geodesy
    // library does.
    const std::size_t d = gdrv::igrf::ModelIndex(date, models.size());
    if (!ElevationInRange(models[d], elev)) {
        *status = kStatusRefused;
        return;
    }
    Coefficients gh;
    if (!gdrv::igrf::CoefficientsForYear(models, d, date, gh)) {
        *status = kStatusRefused;
        return;
    }
    const gdrv::igrf::FieldVector f = gdrv::igrf::Synthesize(static_cast<float>(lat), static_cast<float>(lon),
                                                             static_cast<float>(elev), gdrv::igrf::DegreeOf(gh), gh);
    float radians = 0.0f;
    if (!gdrv::igrf::DeclinationOf(f, radians) || !std::isfinite(radians)) {
        *status = kStatusRefused;
        return;
    }
    *decl = radians * kRadToDeg;
}
