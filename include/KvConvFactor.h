// kvprod: the gas-to-oil conversion factor of the production criteria (the
// number the BOE and gas-equivalent expressions divide or multiply by), as
// one reading for the dialogs that keep it and the query builders that put
// it into their statements.
#pragma once

#include <string>

namespace kvprod {

// A stored factor as the query builders read it, in plain decimal notation
// (no exponent, no trailing zeros): false when the whole number the text
// starts with is below 1 (a text that is no number counts as 0) or the
// number is not finite.
bool ParseConversionFactor(const std::string& text, std::string& factor);

// A factor as typed into a dialog: as ParseConversionFactor, and false too
// unless the whole text, blanks at either end aside, is digits with at most
// one decimal point (no sign, exponent or anything after the number).
bool ParseTypedConversionFactor(const std::string& text, std::string& factor);

// `value` in plain decimal notation: up to 15 decimals, no exponent, no
// trailing zeros, "0" for minus zero.
std::string PlainNumber(double value);

} // namespace kvprod
