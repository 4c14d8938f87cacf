// What the interpretation-system converters share: fixed-column fields
// (blank-filled, a longer value written whole), numbers in fixed notation
// with "." decimals under any locale, the data set and well-name rules of
// the well formats, the installation's type-code tables, and notices shown
// once in a box and then only logged.
#pragma once

#include "KvLayerInfo.h"

#include <ctime>
#include <istream>
#include <map>
#include <string>
#include <string_view>

class CKvDbAPDItem;
class CKvDbWellItem;
class CKvSettings;

namespace kvconv
{

// --- fields ------------------------------------------------------------------
// The text padded with blanks to the width, on the right (Left) or on the
// left (Right); a longer text whole.
std::string Left(std::string_view text, size_t width);
std::string Right(std::string_view text, size_t width);
// The first `count` characters (the whole of a shorter text).
std::string First(std::string_view text, size_t count);
// The number with `decimals` decimals, "." whatever the locale; one that
// rounds to zero has no sign ("0.00", never "-0.00").
std::string Fixed(double value, int decimals);
// The whole part of the number, truncated toward zero ("0", never "-0").
std::string Whole(double value);
std::string Upper(std::string text);
// Blanks at both ends removed.
std::string Trim(std::string_view text);

// --- well values ---------------------------------------------------------------
// The data set of the current user set in the Wells layer's settings:
// Post#p\DATASET, else Post#p\USET#u\DATASET; empty without both.
std::string WellDataset(const CKvSettings* wells, int post, int uset);
// The GeoFrame well name: the bottom area's abbreviation (2 characters),
// the bottom block's leading number in 4 digits, "_", the operator's first
// 3 characters, "_", the well number (EI0045_Acm_3).
std::string GeoFrameWellName(CKvDbWellItem& well);
// The operator column of the location and Landmark records: the full
// operator name, or its abbreviation as the post of the layer (Wells or
// APDs) shows it; a name over 14 characters cut to 13.
std::string OperatorColumn(CKvDbWellItem& well, const CKvSettings* settings, E_Layer layer, int post, int uset);

// A permit to drill as the well exports write it: a well at the permit's
// surface location (surface and bottom, map X/Y in the primary projection
// of the permit's map), its blocks, operator, id and name (as well number;
// with `lease` its bottom lease as lease number), type "APD", depths 0, and
// a straight two-station survey at the permit whose offsets are 0 in any
// projection.  A permit whose id is "." is reported (Notice).
void WellFromApd(CKvDbAPDItem& apd, CKvDbWellItem& well, bool lease, bool& apiNoticed);

// --- tables of the installation -------------------------------------------------
// A file of the home folder's "Template" folder.
std::string HomeTemplateFile(const std::string& name);
// "symmap.tab": 'c' in column 1 starts a comment; the well type in columns
// 1-7 (trimmed, upper case) maps to the GeoQuest type code of columns 30-32
// (trimmed).  Lines that end before column 30 or hold no type or no code
// are left out; a later line replaces an earlier one.
void ReadSymbolTypeCodes(std::istream& in, std::map<std::string, std::string>& codes);
// "landmarkwelltype.tab": '!' in column 1 starts a comment; the well type
// in columns 1-8 (trimmed, upper case) maps to the rest of the line
// (trimmed).  Lines without a type or an output type are left out.
void ReadWellTypeTable(std::istream& in, std::map<std::string, std::string>& types);

// Reads the table of the Template folder into `table` with the reader; one
// that cannot be opened is reported (Notice) as `before`, its path and
// `after`.
void ReadTemplateTable(const std::string& name, const std::string& before, const std::string& after, bool& noticed,
                       void (*reader)(std::istream&, std::map<std::string, std::string>&),
                       std::map<std::string, std::string>& table);

// --- notices ---------------------------------------------------------------------
// The text in a message box the first time (shown then set), and in the
// log every time.
void Notice(bool& shown, const std::string& text);
// The box text the first time, the log line every time.
void Notice(bool& shown, const std::string& box, const std::string& log);

// A date as the Landmark header writes it, with the C locale's day and
// month names: "Mon Mar 7 9:5:3 2005".
std::string LandmarkDate(const std::tm& when);

} // namespace kvconv
