// field: the magnetic declination by the IGRF coefficient file
// "\template\igrf_c.dat" of the home folder.  The file's lines are read as
// the geodesy library reads them (fields separated by white space, a line
// starting with two blanks a model header, "EN" the end), at most 2,000
// lines and 31 models.  The model of the date is one per five years from
// 1900 (index at least 1); a model without secular variation is
// interpolated with the next one between the five-year epochs around the
// date, a model with it is carried forward from its start year.  The
// geodesy library's synthesis gives the field and its declination.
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
constexpr double kFirstEpoch = 1900.0;
constexpr double kYearsPerModel = 5.0;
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

// a + f (b - a), a coefficient missing from one array counting as 0.
Coefficients Blend(const Coefficients& a, const Coefficients& b, float f)
{
    Coefficients out(std::max(a.size(), b.size()), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float x = i < a.size() ? a[i] : 0.0f;
        const float y = i < b.size() ? b[i] : 0.0f;
        out[i] = x + f * (y - x);
    }
    return out;
}

// main + t rates, a missing value counting as 0.
Coefficients Carry(const Coefficients& main, const Coefficients& rates, float years)
{
    Coefficients out(std::max(main.size(), rates.size()), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float g = i < main.size() ? main[i] : 0.0f;
        const float gdot = i < rates.size() ? rates[i] : 0.0f;
        out[i] = g + years * gdot;
    }
    return out;
}

int DegreeOf(const Coefficients& gh)
{
    int n = 0;
    while ((n + 1) * (n + 3) <= static_cast<int>(gh.size()))
        ++n;
    return n;
}

bool MainField(const Model& m, Coefficients& out)
{
    return m.header.valid && gdrv::igrf::ReadBlock(m, m.header.mainDegree, false, out);
}

bool CoefficientsAt(const std::vector<Model>& models, std::size_t d, double date, Coefficients& gh)
{
    const Model& model = models[d];
    Coefficients main;
    if (!MainField(model, main))
        return false;
    if (model.header.svDegree != 0) {
        Coefficients rates;
        if (!gdrv::igrf::ReadBlock(model, model.header.svDegree, true, rates))
            return false;
        gh = Carry(main, rates, static_cast<float>(date - model.header.firstYear));
        return true;
    }
    Coefficients next;
    if (d + 1 >= models.size() || !MainField(models[d + 1], next))
        return false;
    const double epoch = kYearsPerModel * std::trunc(std::trunc(date) / kYearsPerModel);
    gh = Blend(main, next, static_cast<float>((date - epoch) / kYearsPerModel));
    return true;
}

std::size_t ModelIndex(double date, std::size_t count)
{
    const double index = std::trunc((date - kFirstEpoch) * 0.2);
    const double last = static_cast<double>(count - 1);
    const double chosen = std::max(std::min(index, last), 1.0);
    return static_cast<std::size_t>(std::min(chosen, last));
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
    const std::size_t d = ModelIndex(date, models.size());
    if (!ElevationInRange(models[d], elev)) {
        *status = kStatusRefused;
        return;
    }
    Coefficients gh;
    if (!CoefficientsAt(models, d, date, gh)) {
        *status = kStatusRefused;
        return;
    }
    const gdrv::igrf::FieldVector f = gdrv::igrf::Synthesize(static_cast<float>(lat), static_cast<float>(lon),
                                                             static_cast<float>(elev), DegreeOf(gh), gh);
    float radians = 0.0f;
    if (!gdrv::igrf::DeclinationOf(f, radians) || !std::isfinite(radians)) {
        *status = kStatusRefused;
        return;
    }
    *decl = radians * kRadToDeg;
}
