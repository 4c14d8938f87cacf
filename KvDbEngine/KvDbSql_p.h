// Helpers of the engine's lookups for building statements and reading
// cells: table names checked as plain identifiers, exact number literals,
// and numbers read from the leading characters of a cell as atoi/atof do
// (without regard to the process locale).
#pragma once

#include <string>
#include <string_view>

namespace kvdbengine {

// dataset + suffix when that is a plain identifier ("OWNER.NAME" allowed);
// throws CKvException (code 6) otherwise, so the lookup ends with its default.
std::string TableName(const std::string& dataset, const std::string& suffix);

// A number literal that reads back as exactly `value` ("-90.1234567");
// NULL for a value that is not finite.
std::string NumberLiteral(double value);

// The leading number of a text, 0 when there is none.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);

std::string ToUpper(std::string text);

// An area code cut to its first five characters.
std::string AreaCode5(const std::string& area);

} // namespace kvdbengine
