// The conversion factor of the production criteria (see KvConvFactor.h).
#include "KvConvFactor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kvprod {

std::string PlainNumber(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.15f", value);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        while (!out.empty() && out.back() == '0')
            out.pop_back();
        if (!out.empty() && out.back() == '.')
            out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

bool ParseConversionFactor(const std::string& text, std::string& factor)
{
    const long whole = std::strtol(text.c_str(), nullptr, 10);
    const double value = std::strtod(text.c_str(), nullptr);
    if (whole < 1 || !std::isfinite(value))
        return false;
    factor = PlainNumber(value);
    return true;
}

} // namespace kvprod
