// The conversion factor of the production criteria (see KvConvFactor.h).
#include "KvConvFactor.h"

#include <algorithm>
#include <cctype>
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

bool ParseTypedConversionFactor(const std::string& text, std::string& factor)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const std::string number = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const bool plain =
        std::all_of(number.begin(), number.end(), [&](char c) { return isDigit(c) || c == '.'; }) &&
        std::any_of(number.begin(), number.end(), isDigit) && std::count(number.begin(), number.end(), '.') <= 1;
    return plain && ParseConversionFactor(number, factor);
}

} // namespace kvprod
