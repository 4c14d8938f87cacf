// The magnetic-model coefficient file and the field synthesis behind the
// declination exports (igrf.cpp); compiled into the geodesy library and into
// the survey library's copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gdrv::igrf {

// Highest spherical-harmonic degree a model may have (IGRF's own maximum).
constexpr int kMaxDegree = 13;

// A model header line: name, epoch, main-field degree, secular-variation
// degree (0 for a model without), an unused degree, first and last valid
// year, lowest and highest altitude (km).
struct ModelHeader
{
    bool valid = false;   // all fields read and the degrees usable
    std::string name;
    double epoch = 0;
    int mainDegree = 0;
    int svDegree = 0;
    double firstYear = 0;
    double lastYear = 0;
    double minAltitude = 0;
    double maxAltitude = 0;
};

// One coefficient line: degree n, order m and up to four values (g, h, and
// for a model with secular variation the rates of g and h).
struct CoefficientLine
{
    int n = -1;   // -1 when the line does not start with two integers
    int m = -1;
    int count = 0;   // how many values were read
    double values[4] = {0, 0, 0, 0};
};

struct Model
{
    ModelHeader header;
    std::vector<CoefficientLine> lines;
};

// Splits the text of a coefficient file into models.  A line starting with
// "EN" ends the file; a line starting with two blanks is a model header; any
// other non-blank line is a coefficient line of the model above it.  Fields
// are separated by white space.
std::vector<Model> ParseCoefficientText(std::string_view text);

// Coefficients in the order g(1,0), g(1,1), h(1,1), g(2,0), g(2,1), h(2,1),
// g(2,2), h(2,2) ...: n(n + 2) values for degree n.
using Coefficients = std::vector<float>;

// The main field (values 0 and 1 of each line) or the secular variation
// (values 2 and 3) up to `degree`; false when a line is missing, short or
// out of the n, m sequence.
bool ReadBlock(const Model& model, int degree, bool rates, Coefficients& out);

// Index of the model of a decimal year: one per five years from 1900 (years
// before 1905 take the first), limited to the `count` models held.
size_t ModelIndex(double year, size_t count);

// Degree of a coefficient array of n(n + 2) values.
int DegreeOf(const Coefficients& gh);

// The coefficients of the field at the year from model k: carried forward
// by its secular variation when it has one, else interpolated with model
// k + 1 between the five-year epochs around the year.  False when a model
// is malformed or the next one is missing.
bool CoefficientsForYear(const std::vector<Model>& models, size_t k, double year, Coefficients& gh);

// Field components in nT at a geodetic position (degrees, km above the
// ellipsoid): north X, east Y, vertically down Z.
struct FieldVector
{
    float x = 0;
    float y = 0;
    float z = 0;
};

FieldVector Synthesize(float latitude, float longitude, float elevation, int degree, const Coefficients& gh);

// Declination in radians, east-positive; false when it is undefined (the
// total or the horizontal intensity below 0.0001 nT).
bool DeclinationOf(const FieldVector& field, float& declination);

} // namespace gdrv::igrf
