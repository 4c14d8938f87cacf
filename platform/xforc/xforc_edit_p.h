// Conversions of single fields by the numeric edit descriptors: I, F and E
// output into a field of exactly w characters, I and F/E input from a field
// read with blanks ignored (a blank field is 0).  Used by the transfer
// engine and tested on their own.
#pragma once

#include "xforc_item.h"

#include <string>
#include <string_view>

namespace xforc::detail {

// Iw or Iw.m (m < 0: not given).  Too long for w: w asterisks.
void FormatInteger(long long value, int w, int m, std::string& out);

// Fw.d.  The optional zero before the point is left out when the field
// would otherwise be too narrow; still too narrow: w asterisks.
void FormatFixed(double value, int w, int d, std::string& out);

// Ew.d or Ew.dEe (e < 0: not given), in the form 0.ddddE+xx; an exponent
// beyond 99 without Ee drops the letter (0.dddd+xxx).
void FormatExponent(double value, int w, int d, int e, std::string& out);

// Integer input for an item of `kind` (Int16, Int32 or Int64).  A field of
// blanks, or of a sign alone, is 0.  Returns kIoOk, kIoBadValue or
// kIoOverflow; `value` is set only on success.
int ParseIntegerField(std::string_view field, ItemKind kind, long long& value);

// F and E input with d digits after an implied decimal point: a point
// written in the field overrides d.  A field without digits (blanks, a
// sign, a point, or an exponent alone) is 0.  Returns kIoOk or kIoBadValue.
int ParseRealField(std::string_view field, int d, double& value);
int ParseRealField(std::string_view field, int d, float& value);

} // namespace xforc::detail
