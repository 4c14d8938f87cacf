// Reader of the magnetic-model coefficient file "igrf_c.dat".
//
// The file is a sequence of 80-column lines.  A line whose first two
// characters are blanks is a model header
//   name epoch main-degree sv-degree other-degree first-year last-year
//   lowest-altitude highest-altitude
// and is followed by the model's coefficient lines "n m g h", or
// "n m g h gdot hdot" for a model with secular variation, for n = 1 up to
// the degree and m = 0 to n.  A line starting with "EN" ends the file.
// Fields are separated by white space, so values of any width are read.
#include "igrf_p.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gdrv::igrf {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Splits a line into its white-space separated fields.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool ToDouble(std::string_view field, double& value)
{
    const std::string text(field);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(value);
}

bool ToInt(std::string_view field, int& value)
{
    const std::string text(field);
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE || parsed < -1000000 || parsed > 1000000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

ModelHeader ParseHeader(std::string_view line)
{
    ModelHeader h;
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() < 9)
        return h;
    int otherDegree = 0;
    h.name = std::string(f[0]);
    const bool read = ToDouble(f[1], h.epoch) && ToInt(f[2], h.mainDegree) && ToInt(f[3], h.svDegree) &&
                      ToInt(f[4], otherDegree) && ToDouble(f[5], h.firstYear) && ToDouble(f[6], h.lastYear) &&
                      ToDouble(f[7], h.minAltitude) && ToDouble(f[8], h.maxAltitude);
    h.valid = read && h.mainDegree >= 1 && h.mainDegree <= kMaxDegree && h.svDegree >= 0 &&
              h.svDegree <= kMaxDegree;
    return h;
}

CoefficientLine ParseCoefficients(std::string_view line)
{
    CoefficientLine c;
    const std::vector<std::string_view> f = Fields(line);
    int n = 0;
    int m = 0;
    if (f.size() < 2 || !ToInt(f[0], n) || !ToInt(f[1], m))
        return c;
    c.n = n;
    c.m = m;
    for (size_t i = 2; i < f.size() && c.count < 4; ++i) {
        if (!ToDouble(f[i], c.values[c.count]))
            break;
        ++c.count;
    }
    return c;
}

bool BlankLine(std::string_view line)
{
    for (char c : line)
        if (!IsBlank(c))
            return false;
    return true;
}

} // namespace

std::vector<Model> ParseCoefficientText(std::string_view text)
{
    std::vector<Model> models;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;

        if (line.size() >= 2 && line[0] == 'E' && line[1] == 'N')
            break;
        if (BlankLine(line))
            continue;
        if (line.size() >= 2 && line[0] == ' ' && line[1] == ' ') {
            models.push_back(Model{ParseHeader(line), {}});
            continue;
        }
        // Coefficient lines before the first header belong to no model.
        if (!models.empty())
            models.back().lines.push_back(ParseCoefficients(line));
    }
    return models;
}

bool ReadBlock(const Model& model, int degree, bool rates, Coefficients& out)
{
    out.clear();
    if (degree < 0 || degree > kMaxDegree)
        return false;
    const int first = rates ? 2 : 0;
    size_t index = 0;
    for (int n = 1; n <= degree; ++n) {
        for (int m = 0; m <= n; ++m, ++index) {
            if (index >= model.lines.size())
                return false;
            const CoefficientLine& line = model.lines[index];
            if (line.n != n || line.m != m || line.count < first + 2)
                return false;
            out.push_back(static_cast<float>(line.values[first]));
            if (m > 0)
                out.push_back(static_cast<float>(line.values[first + 1]));
        }
    }
    return true;
}

namespace {

constexpr double kFirstEpoch = 1900.0;
constexpr double kYearsPerModel = 5.0;

// Main field between two epochs: g1 + f (g2 - g1), a coefficient missing
// from one model counting as 0 there.
Coefficients Interpolate(const Coefficients& first, const Coefficients& second, float fraction)
{
    Coefficients out(std::max(first.size(), second.size()), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float g1 = i < first.size() ? first[i] : 0.0f;
        const float g2 = i < second.size() ? second[i] : 0.0f;
        out[i] = g1 + fraction * (g2 - g1);
    }
    return out;
}

// Main field carried forward by its rates: g + t gdot, a missing value
// counting as 0.
Coefficients Extrapolate(const Coefficients& main, const Coefficients& rates, float years)
{
    Coefficients out(std::max(main.size(), rates.size()), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float g = i < main.size() ? main[i] : 0.0f;
        const float gdot = i < rates.size() ? rates[i] : 0.0f;
        out[i] = g + years * gdot;
    }
    return out;
}

} // namespace

size_t ModelIndex(double year, size_t count)
{
    const double index = std::trunc((year - kFirstEpoch) / kYearsPerModel);
    if (index <= 0.0)
        return 0;
    return std::min(static_cast<size_t>(index), count - 1);
}

int DegreeOf(const Coefficients& gh)
{
    int n = 0;
    while ((n + 1) * (n + 3) <= static_cast<int>(gh.size()))
        ++n;
    return n;
}

bool CoefficientsForYear(const std::vector<Model>& models, size_t k, double year, Coefficients& gh)
{
    const Model& model = models[k];
    Coefficients main;
    if (!model.header.valid || !ReadBlock(model, model.header.mainDegree, false, main))
        return false;

    if (model.header.svDegree > 0) {
        Coefficients rates;
        if (!ReadBlock(model, model.header.svDegree, true, rates))
            return false;
        gh = Extrapolate(main, rates, static_cast<float>(year - model.header.firstYear));
        return true;
    }

    if (k + 1 >= models.size())
        return false;
    const Model& next = models[k + 1];
    Coefficients nextMain;
    if (!next.header.valid || !ReadBlock(next, next.header.mainDegree, false, nextMain))
        return false;
    const double t1 = kYearsPerModel * (static_cast<long>(year) / static_cast<long>(kYearsPerModel));
    const double fraction = (year - t1) / kYearsPerModel;
    gh = Interpolate(main, nextMain, static_cast<float>(fraction));
    return true;
}

} // namespace gdrv::igrf
