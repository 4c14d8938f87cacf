// kvdate: the date layouts of the qualifier dialogs' date criteria, as
// text.  One codec for the dialogs that write a criterion's bounds and the
// query builders that read them.
//
// Nine layouts, each known by its combo entry and by its stored form (the
// form kept in the settings and used as the pickers' display format, in the
// picker codes dd, MM, MMM, yyyy):
//   "MM/dd/yyyy" "dd/MM/yyyy" "yyyy/MM/dd"
//   "Mon dd yyyy" ("MMM dd yyyy") "dd Mon yyyy" ("dd MMM yyyy")
//   "yyyy Mon dd" ("yyyy MMM dd")
//   "MM-dd-yyyy" "dd-MM-yyyy" "yyyy-MM-dd"
// Value texts hold plain decimal numbers without leading zeros, except the
// month of the three "Mon" layouts, which is two digits "01" to "12":
// 5 March 2001 is 3/5/2001 in "MM/dd/yyyy", 03 5 2001 in "Mon dd yyyy".
#pragma once

#include <array>
#include <string>

namespace kvdate {

struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;

    // A calendar date of the years 1 to 9999.
    bool IsValid() const;
    bool operator==(const Date&) const = default;
};

// The layout used where none is stored.
inline constexpr const char* kDefaultFormat = "MM/dd/yyyy";

// The combo entries in their order, and the stored form of each.
const std::array<const char*, 9>& ComboEntries();
const std::array<const char*, 9>& StoredForms();

// Combo entry to stored form and back; a text that is neither comes back
// unchanged.
std::string StoredForm(const std::string& format);
std::string ComboEntry(const std::string& format);
// True when `format` is one of the nine layouts (entry or stored form).
bool IsKnownFormat(const std::string& format);

// "01" to "12"; empty for any other number.
std::string MonthToText(int month);
// 1 to 12 for the English abbreviation of a month ("jan" ... "dec", in any
// case); 0 otherwise.
int MonthFromName(const std::string& name);

// The value text of a date in a layout (combo entry or stored form); empty
// for an invalid date or an unknown layout.
std::string FormatDateText(const Date& date, const std::string& format);
// Reads a value text written in a layout (stored form or combo entry).  The
// parts run to the first separator, to the next and the rest; under the
// "MMM" layouts a month of letters only is read as its abbreviation.  An
// empty text, a text without both separators, an unknown layout or parts
// that are no calendar date give an invalid date.
Date ParseDateText(const std::string& text, const std::string& format);

// Day of the week, Sunday 0 to Saturday 6.
int DayOfWeek(const Date& date);
// The date `days` days later (earlier when negative).
Date AddDays(const Date& date, int days);
// The Monday that begins the week before the one of `today`, weeks running
// from Sunday to Saturday: today minus (weekday + 6) days.
Date RecentDefaultDate(const Date& today);
// The same from the local date of now; false when the time cannot be read.
bool RecentDefaultDate(Date& out);

} // namespace kvdate
