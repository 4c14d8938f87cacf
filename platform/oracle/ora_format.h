// Oracle format models: the date models of TO_CHAR(date)/TO_DATE and the
// number models of TO_CHAR(number)/TO_NUMBER.  A model is compiled once and
// then applied to many values (the SQL functions keep the compiled model of
// a constant format argument for the whole statement).
//
// Date elements: punctuation and "quoted text"; AD BC A.D. B.C. AM PM A.M.
// P.M. CC SCC D DAY DD DDD DY HH HH12 HH24 IW IYYY IYY IY I J MI MM MON MONTH
// Q RM RR RRRR SS SSSSS W WW Y,YYY YYYY SYYYY YYY YY Y; the TH suffix after a
// numeric element; FM (fill mode) and FX (exact match).  Names follow the
// case of the element: MON gives "JAN", Mon "Jan", mon "jan".  In fill-free
// mode MONTH and DAY are padded to 9 characters and numeric elements keep
// their leading zeros.
//
// TO_DATE reads input as Oracle does without FX: blanks between fields are
// ignored, any punctuation matches any punctuation (and may be left out when
// the numeric fields are complete), numeric fields may have fewer digits,
// MM also takes a month name, MON and MONTH take either spelling, YY and RR
// take a four-digit year, and trailing time fields may be left out.  A
// missing year is the current year, a missing month the current month, a
// missing day the first, a missing time midnight.
//
// Number elements: 9 0 , G . D $ B S MI PR EEEE FM, and TM, TM9, TME.
#pragma once

#include "ora_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvora {

class OracleDateModel
{
public:
    // Reads `model`; 0, or ORA-01821 when it holds an unknown element.
    int Compile(std::string_view model);

    // TO_CHAR(date, model).
    std::string Format(const OracleDate& d) const;

    // TO_DATE(text, model): 0 with `out` set, or the ORA error number.
    // `now` gives the year and month a model leaves out and the reference
    // of YY and RR.
    int Parse(std::string_view text, const OracleDate& now, OracleDate& out) const;

    // The session's date model, DD-MON-RR (it prints as DD-MON-YY).
    static const OracleDateModel& Session();

    // Whether the model is YYYYMMDD and nothing else, the form of the
    // loaders' dates.
    bool IsYearMonthDay() const;

    enum class Kind : unsigned char;
    enum class Case : unsigned char { Upper, Lower, Initial };
    struct Element
    {
        Kind kind;
        Case textCase = Case::Upper;
        bool ordinal = false;           // TH suffix
        Case ordinalCase = Case::Upper; // case of the suffix
        std::string text;               // literal text, or the element as written
    };

private:
    std::vector<Element> m_elements;
};

class OracleNumberModel
{
public:
    // Reads `model`; 0, or ORA-01481 for a model Oracle rejects.
    int Compile(std::string_view model);

    // TO_CHAR(number, model); a value too wide for the model gives '#'s.
    std::string Format(const OracleDecimal& v) const;

    // TO_NUMBER(text, model).
    TextNumber Parse(std::string_view text, OracleNumber& out) const;

private:
    enum class Sign : unsigned char { Blank, LeadingS, TrailingS, Minus, Brackets };
    enum class TextMinimum : unsigned char { None, Positional, Scientific };

    std::string FormatScientific(const OracleDecimal& v) const;
    std::string FormatPositional(const OracleDecimal& v) const;
    std::string PlaceSign(std::string body, bool negative) const;
    int Width() const;

    std::string m_integer;  // '9', '0' and ',' of the integer part, in order
    std::string m_fraction; // '9' and '0' after the decimal point
    bool m_point = false;
    bool m_dollar = false;
    bool m_blankZero = false; // B
    bool m_fill = false;      // FM
    bool m_scientific = false;
    Sign m_sign = Sign::Blank;
    TextMinimum m_textMinimum = TextMinimum::None;
};

} // namespace kvora
