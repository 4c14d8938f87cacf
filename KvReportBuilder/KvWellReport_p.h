// Text helpers of the well report builders.
#pragma once

#include <string>

namespace kvwellrpt {

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// `text` as a quoted SQL literal.
std::string Literal(const std::string& text);

// An area text as callers hand it: one quoted area code ('WC'), or quoted
// codes joined by commas in parentheses.  Anything else is taken as one
// code and quoted, so that it can only be compared, never run.
std::string AreaText(const std::string& area);

// " (surf_area in A or bott_area in A) " and, unless the block is "ALL",
// " and (surf_block||surf_bext = 'B' or bott_block||bott_bext = 'B') ".
std::string AreaBlockCondition(const std::string& area, const std::string& block);

// "= 'WC'" for one area code, "in ('WC', 'EI')" for several.
std::string AreaEquals(const std::string& area);

// Area code and block joined and quoted, one value per code of the area
// text ('WC' and 123 give 'WC123'), joined by ", ".
std::string AreaBlockValues(const std::string& area, const std::string& block);

} // namespace kvwellrpt
