// How a column takes a value stored into it (INSERT ... VALUES, UPDATE ...
// SET), by Oracle's conversion rules: a NUMBER reads text as a number and
// rounds to its scale, a VARCHAR2 takes the text of any value up to its
// length, and a DATE filled by TO_DATE(TO_CHAR(:b), 'model') or
// TO_DATE(:b, 'model') reads the value with the model.
//
// The translator gives each placeholder that is such a value the rule of
// its column, and the cursor applies the rule to the value as it is bound,
// so the statement's SQLite text holds the bare placeholder.  Values that
// are not a bare placeholder keep the SQL functions of ora_functions.h,
// which share the conversions below.
#pragma once

#include "ora_format.h"
#include "ora_status.h"
#include "ora_text.h"
#include "ora_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kvora {

struct StoreRule
{
    enum class Kind { None, Number, Varchar, Date };
    Kind kind = Kind::None;
    int precision = -1;  // Number: digits, -1 for none (no rounding either)
    int scale = 0;       // Number with a precision: places kept
    int length = 0;      // Varchar: characters
    std::string column;  // Varchar: "OWNER"."TABLE"."COLUMN", for ORA-12899
    std::shared_ptr<const OracleDateModel> model; // Date
    bool throughText = false;                      // Date: TO_CHAR comes first
};

// A value as bound, or as stored.  A BLOB bound under a rule counts as the
// text of its bytes, as the SQL functions read it.
struct BoundValue
{
    enum class Type { Null, Integer, Real, Text };
    Type type = Type::Null;
    std::int64_t i = 0;
    double d = 0.0;
    std::string_view text;

    static BoundValue Integer(std::int64_t v) { return {Type::Integer, v, 0.0, {}}; }
    static BoundValue Real(double v) { return {Type::Real, 0, v, {}}; }
    // "" is NULL.
    static BoundValue Text(std::string_view v) { return {v.empty() ? Type::Null : Type::Text, 0, 0.0, v}; }
};

// The value stored for `in` under `rule`.  A text made here is kept in
// `scratch` (out.text then views it); a text that passes unchanged is
// viewed where it was.  False with `error` set (and `out` NULL) when the
// column refuses the value.
bool ApplyStoreRule(const StoreRule& rule, const BoundValue& in, BoundValue& out, std::string& scratch, Error& error);

// Whether |v| has no more than `n` decimal digits (0 has one).
inline bool WithinDigits(std::int64_t v, std::int64_t n)
{
    static constexpr std::uint64_t kPowers[] = {1ULL,
                                                10ULL,
                                                100ULL,
                                                1000ULL,
                                                10000ULL,
                                                100000ULL,
                                                1000000ULL,
                                                10000000ULL,
                                                100000000ULL,
                                                1000000000ULL,
                                                10000000000ULL,
                                                100000000000ULL,
                                                1000000000000ULL,
                                                10000000000000ULL,
                                                100000000000000ULL,
                                                1000000000000000ULL,
                                                10000000000000000ULL,
                                                100000000000000000ULL,
                                                1000000000000000000ULL};
    if (n >= 19) // no 64-bit integer has more
        return true;
    if (n < 1)
        return false;
    const std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return u < kPowers[n];
}

// Whether `rule` stores `in` just as it is, so that the value can be bound
// without ApplyStoreRule: NULL; a text no longer in bytes than its VARCHAR2
// column's characters that cannot be a date in the stored form; an integer within its NUMBER
// column's digits; a finite real in a NUMBER column without a precision.
// False says nothing: ApplyStoreRule decides.  (Inline: it runs for every
// value bound.)
inline bool StoredAsBound(const StoreRule& rule, const BoundValue& in)
{
    switch (in.type) {
    case BoundValue::Type::Null: return true;
    case BoundValue::Type::Text:
        return rule.kind == StoreRule::Kind::Varchar && in.text.size() != kStoredDateLength &&
               in.text.size() <= static_cast<std::size_t>(rule.length);
    case BoundValue::Type::Integer: {
        if (rule.kind != StoreRule::Kind::Number)
            return false;
        if (rule.precision < 0)
            return true;
        const std::int64_t scale = std::min(rule.scale, 130); // as NumberForColumn clamps it
        return scale >= 0 && (in.i == 0 || WithinDigits(in.i, rule.precision - scale));
    }
    case BoundValue::Type::Real:
        return rule.kind == StoreRule::Kind::Number && rule.precision < 0 && std::isfinite(in.d);
    }
    return false;
}

// ---- the conversions the SQL functions share

// A text read as a number (implicit conversion, ORA_NUM): 0 with `out`, or
// with `null` set for a blank text; ORA-00932 for a text in the stored date
// form, ORA-01426 beyond NUMBER's range, ORA-01722 for no number.
int TextToNumber(std::string_view text, OracleNumber& out, bool& null);

// `x` as a NUMBER(precision, scale) column holds it (ORA_ROUND_SCALE):
// rounded to `scale` places, ORA-01438 when more than `precision` - `scale`
// digits stand before the point (`hasPrecision` false: rounding only);
// ORA-01426 for a result beyond range.
int NumberForColumn(const OracleNumber& x, bool hasPrecision, std::int64_t precision, std::int64_t scale,
                    OracleNumber& out);

// Whether a text fits a VARCHAR2 column of `length`: the column counts
// characters, as the files' code page counts them (a field of n characters
// fits a column of n whatever bytes UTF-8 gives them); when it does not,
// `characters` holds the text's count.  (Inline: a text no longer in bytes
// is known to fit without a count.)
inline bool VarcharFits(std::string_view text, std::int64_t length, std::size_t& characters)
{
    if (static_cast<std::int64_t>(text.size()) <= length)
        return true;
    characters = Utf8CharacterCount(text);
    return static_cast<std::int64_t>(characters) <= length;
}

// TO_DATE(text, model) for a text that is not a stored date: 0 with `out`,
// or with `null` set for a blank text; otherwise the model's error.
int DateFromText(std::string_view text, const OracleDateModel& model, OracleDate& out, bool& null);

} // namespace kvora
