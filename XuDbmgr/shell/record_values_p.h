// The loaders' one rule for a value of an input record that cannot be
// stored as it stands (a date the calendar does not have, text that is no
// number): it is stored as no value, and the loader says it with its
// record, on the console and in its log; where the format's rule mends it
// (the dates fixdate repairs), it is stored mended, and that is said.  The
// words of what is said are made here, so that every loader says it alike.
#pragma once

#include "XuDbmgr.h"

#include <string>
#include <string_view>

namespace xudbmgr::detail {

// The text yyyymmdd of a date number read from a record (a two-digit year
// widened as fixdate widens it), when it is a date of the calendar; empty
// for no date (0, 19000000, 20000000).  A date that is none of these (30
// February, month 13, day 0, a negative number) gives an empty text too,
// and `unread` true: the caller says it with its record.
XUDBMGR_API std::string CalendarDate(int date, bool& unread);
// The same for a format whose rule mends a date as fixdate does: a day past
// the end of its month becomes the month's last day, day 0 becomes 1, and
// `repaired` is set (the caller says the date stored); a date that is none
// even so (month 13, 32 January, a negative number) gives an empty text and
// `unread` true.
XUDBMGR_API std::string RepairedDate(int date, bool& unread, bool& repaired);

// What a number field of a record held, read whole: its text without the
// blanks around it, at the width of that text.
enum class NumberField {
    Blank,    // nothing but blanks: no value, nothing to say
    Value,    // read as it stands
    NoNumber, // text that is no number: no value (0), to be said
};

// The field read with the run time's I edit.
XUDBMGR_API NumberField ReadNumberField(std::string_view text, int& value);
// The field read with the run time's F edit and `decimals` implied
// decimals (those of a number written without a point).
XUDBMGR_API NumberField ReadNumberField(std::string_view text, double& value, int decimals = 0);

// Whether a number an integer field read is one an int holds: whole, and
// within the int range.
XUDBMGR_API bool IsWholeInt(double value);

// The words said of a value that is not stored: "02/30/1999 is no date",
// "1,2X0 is no number" (the value as the record holds it, without the
// blanks around it).
XUDBMGR_API std::string NoDate(std::string_view value);
XUDBMGR_API std::string NoNumber(std::string_view value);
// "12.5 is no whole number": a number an integer field cannot hold (a
// fraction, or beyond the int range).
XUDBMGR_API std::string NoWholeNumber(std::string_view value);

// What is said of a text field that holds a byte Windows-1252 leaves
// undefined (a file's text that is not UTF-8), which is stored as the C1
// control character of its number: "byte 129 in its well name is no
// character of Windows-1252", and in `storedAs` "the control character
// U+0081"; empty when the field holds none.
XUDBMGR_API std::string UndefinedByte(std::string_view text, std::string_view field, std::string& storedAs);

// The line said of a record stored without one of its values:
// " *** <record>, line <n> of the file: <what>: stored without it ***"
// ("Well 177194000100", "MDEPTH 9X10 is no number"); without the line
// when it is not known (0).
XUDBMGR_API std::string StoredWithout(std::string_view record, long long line, std::string_view what);
// The line said of a record stored with one of its values mended by its
// format's rule: " *** <record>, line <n> of the file: <what>: stored as
// <as> ***" ("STATDAT 20050431 is no date", "20050430").
XUDBMGR_API std::string StoredAs(std::string_view record, long long line, std::string_view what, std::string_view as);

} // namespace xudbmgr::detail
