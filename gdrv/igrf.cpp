// Magnetic declination by the International Geomagnetic Reference Field.
//
// The coefficient file "\template\igrf_c.dat" of the home folder holds one
// model per five-year epoch from 1900 (igrffile.cpp).  For a decimal year the
// model of its epoch is chosen; between two epochs the main fields of the
// two models are interpolated linearly, and past the last epoch the last
// model is carried forward by its secular variation.  The field is then
// synthesised at the point (igrfsynth.cpp) and the declination derived.
//
// The geodesy library exports this as MagneticDeclination; the survey
// library (GDRV_SURVEY_COPY) exports it as field, and also tells the user in
// a message box when the file is missing.
//
// Status values (written only on failure, so callers set 0 first):
//   888  the coefficient file cannot be opened;
//   999  the elevation is outside the model's range, the model's
//        coefficients are malformed, the year is not a usable number, or the
//        declination is undefined (horizontal field below 0.0001 nT, at the
//        magnetic dip poles).
// On failure the declination is not written.
#include "igrf_p.h"

#include "gdrv_internal.h"
#include "kvfs.h"

#ifdef GDRV_SURVEY_COPY
#include "dirsurv.h"
#include "kvmsgbox.h"
#else
#include "gdrv.h"
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using gdrv::igrf::Coefficients;
using gdrv::igrf::Model;

constexpr int kStatusNoFile = 888;
constexpr int kStatusRefused = 999;

constexpr double kYearLimit = 1.0e6;   // beyond this a year is not a date
constexpr float kRadToDeg = 57.29578f;

void ReportMissingFile(const std::string& path)
{
#ifdef GDRV_SURVEY_COPY
    const std::string text = "Can't open file or not existed - " + path;
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
#else
    (void)path;
#endif
    std::printf("Can't open file igrf_c.dat\n");
}

bool ElevationInRange(const Model& model, double elevation)
{
    if (elevation >= model.header.minAltitude && elevation <= model.header.maxAltitude)
        return true;
    std::printf(" Elevation not in range, try again ");
    std::printf("Minimun elevation permissiable =%f \n", model.header.minAltitude);
    std::printf("Maximun elevation permissiable =%f \n", model.header.maxAltitude);
    std::printf("Entered elevation =%f \n", elevation);
    return false;
}

void Declination(double latitude, double longitude, double elevation, double year, double* declination,
                 int* status)
{
    const std::string path = gdrv::HomeFile("\\template\\igrf_c.dat");
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        ReportMissingFile(path);
        *status = kStatusNoFile;
        return;
    }
    const std::vector<Model> models = gdrv::igrf::ParseCoefficientText(text);
    if (models.empty() || !std::isfinite(year) || std::fabs(year) > kYearLimit) {
        *status = kStatusRefused;
        return;
    }

    const size_t k = gdrv::igrf::ModelIndex(year, models.size());
    if (!ElevationInRange(models[k], elevation)) {
        *status = kStatusRefused;
        return;
    }
    Coefficients gh;
    if (!gdrv::igrf::CoefficientsForYear(models, k, year, gh)) {
        *status = kStatusRefused;
        return;
    }

    const gdrv::igrf::FieldVector field =
        gdrv::igrf::Synthesize(static_cast<float>(latitude), static_cast<float>(longitude),
                               static_cast<float>(elevation), gdrv::igrf::DegreeOf(gh), gh);
    float radians = 0.0f;
    if (!gdrv::igrf::DeclinationOf(field, radians) || !std::isfinite(radians)) {
        *status = kStatusRefused;
        return;
    }
    *declination = radians * kRadToDeg;
}

} // namespace

#ifdef GDRV_SURVEY_COPY
extern "C" void field(double latitude, double longitude, double elevation, double year, double* declination,
                      int* status)
{
    Declination(latitude, longitude, elevation, year, declination, status);
}
#else
extern "C" void MagneticDeclination(double latitude, double longitude, double elevation, double year,
                                    double* declination, int* status)
{
    Declination(latitude, longitude, elevation, year, declination, status);
}
#endif
