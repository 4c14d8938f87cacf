// Numbers in the vertex texts of the attribute dialogs, written and read
// the same way whatever the process locale (the C library's printf and
// scanf follow the desktop's decimal separator once Qt has set the locale).
#pragma once

#include <string>
#include <string_view>

namespace kvgui {

// `value` with `decimals` digits after the point, as printf's "%.*f".
std::string FormatFixed(double value, int decimals);

// `value` as printf's "%G": six significant digits, trailing zeros
// dropped, an exponent ("1E-05") for very small or large values.
std::string FormatG(double value);

// Reads a number at `pos` as scanf's "%lf" does: white space skipped, an
// optional sign, then a decimal or exponent form.  On success `pos` moves
// past it; otherwise false and `pos` unchanged.
bool ScanNumber(std::string_view text, size_t& pos, double& value);

// Skips white space; the next character then, or false at the end.
bool ScanChar(std::string_view text, size_t& pos, char& c);

} // namespace kvgui
