// The PI state-lease file: comma-separated text lines, a lease line (its
// fields quoted, 'field 1','field 2',...) followed by the vertex lines of
// its outline ("X,Y" in feet).  This reader turns a lease line into the
// values of one lease-history row and a vertex line into its grid
// coordinates; numbering and writing are the loader's.
#pragma once

#include "XuDbmgr.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::pilease {

inline constexpr std::size_t kLineWidth = 1000;
inline constexpr int kMaxSeparators = 20;

enum class LineKind { Skipped, Lease, Vertex };

// Blank, or its last non-blank character in column 1: skipped; an
// apostrophe in column 1: a lease line; anything else: a vertex line.
XUDBMGR_API LineKind Classify(std::string_view line);

// The values of one lease line.  A number of 0 and an empty text are
// written as null.  Numbers are read whole, their commas removed.
struct LeaseValues
{
    std::string number;    // field 1: left-justified, cut to 10, trailing blanks cut
    int mrov = 0;          // field 2
    std::string lessee;    // field 3, at most 31 characters
    double inita = 0;      // field 4
    double acres = 0;      // field 5
    double bonus = 0;      // field 6
    double bonusPerAcre = 0; // field 6 / field 4 (0 when field 4 is 0)
    std::string effective; // field 7 as yyyymmdd, empty for none
    std::string status;    // fields 11 and 8, upper case, at most 25
    double royalty = 0;    // field 9 in percent, 0 for none
    // The fields that hold text but no value of their kind, each stored as
    // none: "effective date (02/30/1999 is no date)", "acres (1X0 is no
    // number)", in the order the fields are read.
    std::vector<std::string> unread;
    // Those stored mended, as the format mends them: "effective date
    // (02/30/1999 is no date) stored as 19990228".
    std::vector<std::string> repaired;
};

// The field texts of a lease line: field k runs between the quotes that
// the k-th separator (an apostrophe followed by a comma) closes.  Fields
// after the last separator are empty.
XUDBMGR_API std::vector<std::string> Fields(std::string_view line);

XUDBMGR_API LeaseValues ParseLease(std::string_view line);

// The fields a lease line needs (1 to 11: 10 and those after 11 are not
// used), named as the loader names them.
XUDBMGR_API std::span<const char* const> LeaseFields();
// How many fields of a lease line its line holds whole: those closed by a
// separator, and a last one closed by its quote at the end of the line.
XUDBMGR_API std::size_t WholeFields(std::string_view line);

// The royalty of field 9 in percent: "1/6" 16.6667, "12.5%" 12.5; 0 for
// none (an empty field), and for a text that is neither a percentage nor a
// fraction ("0.125", "1/8 plus", a zero divisor), which sets `unread`.
XUDBMGR_API double Royalty(std::string_view field, bool* unread = nullptr);

// The effective date of field 7 ("mm/dd/yyyy"; two-digit years below 21 are
// 20xx, others 19xx) as the yyyymmdd that fixdate makes of it: a day past
// the end of its month (02/30/1999) is the month's last day, which sets
// `repaired`; empty for none (a blank field, 00/00/0000), and for a field
// that does not read as a date of the calendar even so (13/01/1999), which
// sets `unread`.
XUDBMGR_API std::string EffectiveDate(std::string_view field, bool* unread = nullptr, bool* repaired = nullptr);

// The fields of a vertex line: the text before its first comma (X) and
// the text after it (Y) without its trailing blanks; the line alone when
// it has no comma.
XUDBMGR_API std::vector<std::string> VertexFields(std::string_view line);
// X and Y of a vertex line (VertexFields), each read whole.  False without
// a comma or when either does not read as a number.
XUDBMGR_API bool ParseVertex(std::string_view line, double& x, double& y);

// The lease numbers of a run and the rule that makes repeats unique: the
// n-th earlier number that begins with the same text gets the letter A to
// P (1 to 16) appended.
class XUDBMGR_API LeaseNumbers
{
public:
    // The number to use (before any prefix), upper case; false when the
    // number repeats more than 16 times.
    bool Next(const std::string& number, std::string& unique);

private:
    std::vector<std::string> m_seen; // as read, with their letters
};

} // namespace xudbmgr::pilease
