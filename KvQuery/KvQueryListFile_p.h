// The two list-file formats of the query builders, parsed from the file's
// text: a value list (one value per line, "#" comments) and an area list (a
// header line, then area, block and extension separated by tabs).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvquery {

// Longest value of a value-list line; the rest of a longer line is dropped.
constexpr std::size_t kListFileLineMax = 99;

// The values of a value list in file order: lines cut to 99 characters,
// empty lines and lines beginning with "#" skipped, the others trimmed of
// blanks and upper-cased (lines of blanks skipped too).
std::vector<std::string> ParseListFile(std::string_view text);

// Appends the entries of an area list: the first line is a header; every
// further line holds area, block and extension separated by tabs (missing
// fields empty, a carriage return before the line feed dropped); reading
// stops at the first line shorter than 3 characters with its line feed.
// The area is trimmed and upper-cased; block and extension are trimmed and
// joined.
void ParseAbeListFile(std::string_view text, std::vector<std::string>& areas, std::vector<std::string>& blocks);

} // namespace kvquery
