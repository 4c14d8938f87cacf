// Store rules of bound values and the conversions they share with the SQL
// functions (see ora_store.h).
#include "ora_store.h"

#include "ora_errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kvora {

namespace {

int FiniteNumber(const OracleNumber& n)
{
    return n.isInteger || std::isfinite(n.d) ? 0 : OraNumericOverflow;
}

BoundValue TextValue(std::string_view text)
{
    return BoundValue::Text(text);
}

// The text of a value as the SQL functions read it (TextOf): numbers by the
// number rule, a text in the stored date form as DD-MON-YY, other texts as
// they are.  Texts made here go to `scratch`.
std::string_view TextOfValue(const BoundValue& v, std::string& scratch)
{
    switch (v.type) {
    case BoundValue::Type::Null: return {};
    case BoundValue::Type::Integer:
        scratch.resize(kOracleNumberTextMax);
        scratch.resize(OracleNumberText(v.i, scratch.data()));
        return scratch;
    case BoundValue::Type::Real:
        scratch.resize(kOracleNumberTextMax);
        scratch.resize(OracleNumberText(v.d, scratch.data()));
        return scratch;
    case BoundValue::Type::Text: break;
    }
    if (v.text.size() == kStoredDateLength) {
        OracleDate d;
        if (ParseStoredDate(v.text, d)) {
            scratch = OracleDefaultDateText(d);
            return scratch;
        }
    }
    return v.text;
}

bool Refuse(Error& error, Error made)
{
    error = std::move(made);
    return false;
}

// ORA_NUM: the number of any value.
bool StoreNumber(const StoreRule& rule, const BoundValue& in, BoundValue& out, Error& error)
{
    OracleNumber x;
    switch (in.type) {
    case BoundValue::Type::Null: return true;
    case BoundValue::Type::Integer: x = OracleNumber::Integer(in.i); break;
    case BoundValue::Type::Real: x = OracleNumber::Real(in.d); break;
    case BoundValue::Type::Text: {
        bool null = false;
        if (const int rc = TextToNumber(in.text, x, null))
            return Refuse(error, rc == OraInconsistentDatatypes ? MakeError(rc, {"NUMBER", "DATE"}) : MakeError(rc));
        if (null)
            return true;
        break;
    }
    }
    if (const int rc = FiniteNumber(x))
        return Refuse(error, MakeError(rc));
    if (rule.precision >= 0) {
        OracleNumber stored;
        if (const int rc = NumberForColumn(x, true, rule.precision, rule.scale, stored))
            return Refuse(error, MakeError(rc));
        x = stored;
    }
    out = x.isInteger ? BoundValue::Integer(x.i) : BoundValue::Real(x.d);
    return true;
}

// ORA_VARCHAR: the text of any value, no longer than the column.
bool StoreVarchar(const StoreRule& rule, const BoundValue& in, BoundValue& out, std::string& scratch, Error& error)
{
    const std::string_view text = TextOfValue(in, scratch);
    if (text.empty())
        return true;
    if (std::size_t characters = 0; !VarcharFits(text, rule.length, characters)) {
        const std::string actual = OracleNumberText(static_cast<std::int64_t>(characters));
        const std::string maximum = OracleNumberText(static_cast<std::int64_t>(rule.length));
        return Refuse(error, MakeError(OraValueTooLarge, {rule.column, actual, maximum}));
    }
    out = TextValue(text);
    return true;
}

// The date of an integer yyyymmdd of eight digits read through TO_CHAR
// with the model YYYYMMDD, at once; false for any other value, which the
// model then reads (and refuses where it must).
bool QuickYearMonthDay(const StoreRule& rule, const BoundValue& in, OracleDate& d)
{
    if (!rule.throughText || in.type != BoundValue::Type::Integer || in.i < 10000101 || in.i > 99991231 ||
        !rule.model->IsYearMonthDay())
        return false;
    d.year = static_cast<int>(in.i / 10000);
    d.month = static_cast<int>(in.i / 100 % 100);
    d.day = static_cast<int>(in.i % 100);
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// TO_DATE([TO_CHAR(]value[)], model).
bool StoreDate(const StoreRule& rule, const BoundValue& in, BoundValue& out, std::string& scratch, Error& error)
{
    if (in.type == BoundValue::Type::Null)
        return true;
    char stored[kStoredDateLength];
    if (OracleDate quick; QuickYearMonthDay(rule, in, quick) && StoredDateText(quick, stored)) {
        scratch.assign(stored, kStoredDateLength);
        out = TextValue(scratch);
        return true;
    }
    std::string_view text;
    if (rule.throughText) {
        text = TextOfValue(in, scratch); // TO_CHAR never gives the stored form
    } else if (in.type == BoundValue::Type::Text && in.text.size() == kStoredDateLength && IsStoredDate(in.text)) {
        out = in; // already a date
        return true;
    } else {
        text = TextOfValue(in, scratch);
    }
    OracleDate d;
    bool null = false;
    if (const int rc = DateFromText(text, *rule.model, d, null))
        return Refuse(error, MakeError(rc));
    if (null)
        return true;
    if (StoredDateText(d, stored))
        scratch.assign(stored, kStoredDateLength);
    else
        scratch = StoredDateText(d);
    out = TextValue(scratch);
    return true;
}

} // namespace

bool ApplyStoreRule(const StoreRule& rule, const BoundValue& in, BoundValue& out, std::string& scratch, Error& error)
{
    out = BoundValue();
    switch (rule.kind) {
    case StoreRule::Kind::None: out = in; return true;
    case StoreRule::Kind::Number: return StoreNumber(rule, in, out, error);
    case StoreRule::Kind::Varchar: return StoreVarchar(rule, in, out, scratch, error);
    case StoreRule::Kind::Date: return StoreDate(rule, in, out, scratch, error);
    }
    return true;
}

int TextToNumber(std::string_view text, OracleNumber& out, bool& null)
{
    null = false;
    if (text.empty()) {
        null = true;
        return 0;
    }
    if (IsStoredDate(text))
        return OraInconsistentDatatypes;
    switch (ParseOracleNumber(text, out)) {
    case TextNumber::Number: return 0;
    case TextNumber::Null: null = true; return 0;
    case TextNumber::Overflow: return OraNumericOverflow;
    case TextNumber::Invalid: break;
    }
    return OraInvalidNumber;
}

int NumberForColumn(const OracleNumber& x, bool hasPrecision, std::int64_t precision, std::int64_t scale,
                    OracleNumber& out)
{
    scale = std::clamp<std::int64_t>(scale, -130, 130);
    if (x.isInteger && scale >= 0) {
        // An integer keeps its value; only its digits count.
        if (hasPrecision && x.i != 0 && !WithinDigits(x.i, precision - scale))
            return OraPrecisionExceeded;
        out = x;
        return 0;
    }
    OracleNumber quick;
    int point = 0;
    if (!x.isInteger && RoundDoubleToScale(x.d, static_cast<int>(scale), quick, point)) {
        const bool zero = quick.isInteger && quick.i == 0;
        if (hasPrecision && !zero && point > precision - scale)
            return OraPrecisionExceeded;
        out = quick;
        return FiniteNumber(out);
    }
    const OracleDecimal rounded = x.AsDecimal().Rounded(static_cast<int>(scale));
    if (hasPrecision && !rounded.IsZero() && rounded.point > precision - scale)
        return OraPrecisionExceeded;
    out = NumberFromDecimal(rounded);
    return FiniteNumber(out);
}

int DateFromText(std::string_view text, const OracleDateModel& model, OracleDate& out, bool& null)
{
    null = text.find_first_not_of(' ') == std::string_view::npos; // a blank date text is no date
    return null ? 0 : model.Parse(text, OracleNow(), out);
}

} // namespace kvora
