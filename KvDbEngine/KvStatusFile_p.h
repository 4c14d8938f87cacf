// The lease-status file "gulstnm.tab": fixed-column lines, CR LF or LF line
// ends.  A lower-case "c" in column 1 marks a comment; columns 2-31 hold the
// status (blank-padded), columns 32-34 are not read, and from column 35 come
// up to 20 characters of abbreviation, up to the line end.  Lines longer
// than 255 characters are read in pieces of 255, each taken as a line; a
// line that does not reach column 35 carries no abbreviation and is skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kvdbengine {

// Enters every status line of `bytes` into `statuses` (a later line wins).
void ParseStatusFile(std::string_view bytes, std::map<std::string, std::string>& statuses);

} // namespace kvdbengine
