// The well search's reading of its search text and its database query.
//
// A search text by area, block and well number holds three parts split at
// "#": the area before the first "#", the block part between the first and
// the last "#", the well number after the last "#" (one "#": block part and
// well number are both the text after it; none: all three are the whole
// text).  A part that is empty or "_" sets no condition; the digits of the
// block part form the block number, its other characters the extension.
#pragma once

#include <string>
#include <vector>

namespace kvdispedit {

struct WellSearchParts
{
    std::string area;      // empty: no area condition
    std::string block;     // the block number's digits
    std::string extension; // the block part's other characters
    std::string well;      // well number
};

WellSearchParts SplitWellSearchText(const std::string& text);

// The area code the area part stands for in the dialog's mode: 2 a code,
// 1 an area name, 0 an MMS abbreviation (its first code); empty for any
// other mode or when nothing matches.
std::string AreaCodeOfMode(const std::string& area, int mode);

// The well ids (well_id) of the wells whose surface location and well
// number match; throws CKvException on a database failure.
std::vector<std::string> FindWellIds(const WellSearchParts& parts, const std::string& areaCode);

} // namespace kvdispedit
