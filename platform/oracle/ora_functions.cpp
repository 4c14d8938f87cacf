// Registration of the Oracle SQL functions and the argument and result
// helpers they share (see ora_functions.h and ora_functions_p.h).  The
// functions themselves live in ora_functions_choice.cpp (NVL, DECODE, ||),
// ora_functions_text.cpp, ora_functions_match.cpp (LIKE, LESORT),
// ora_functions_number.cpp and ora_functions_date.cpp.
#include "ora_functions.h"

#include "ora_errors.h"
#include "ora_functions_p.h"

#include "ora_store.h"

#include <cmath>

namespace kvora {

namespace detail {

// ------------------------------------------------------------- arguments

bool IsNull(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return true;
    case SQLITE_TEXT:
    case SQLITE_BLOB: return sqlite3_value_bytes(v) == 0;
    default: return false;
    }
}

std::string_view RawText(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_BLOB) {
        const void* p = sqlite3_value_blob(v);
        const int n = sqlite3_value_bytes(v);
        return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
    }
    const unsigned char* p = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
}

ValueKind KindOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return ValueKind::Null;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return ValueKind::Number;
    default: break;
    }
    // Only a text of the stored form's length can be a date; its length
    // needs no conversion of the value.
    const int n = sqlite3_value_bytes(v);
    if (n == 0)
        return ValueKind::Null;
    if (static_cast<std::size_t>(n) != kStoredDateLength)
        return ValueKind::Text;
    return IsStoredDate(RawText(v)) ? ValueKind::Date : ValueKind::Text;
}

bool TextOf(sqlite3_value* v, std::string& out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER: out = OracleNumberText(static_cast<std::int64_t>(sqlite3_value_int64(v))); return true;
    case SQLITE_FLOAT: out = OracleNumberText(sqlite3_value_double(v)); return true;
    default: break;
    }
    const std::string_view text = RawText(v);
    if (text.empty())
        return false;
    if (text.size() == kStoredDateLength) {
        OracleDate d;
        if (ParseStoredDate(text, d)) {
            out = OracleDefaultDateText(d);
            return true;
        }
    }
    out.assign(text.data(), text.size());
    return true;
}

Got NumberOf(sqlite3_context* ctx, sqlite3_value* v, OracleNumber& out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return Got::Null;
    case SQLITE_INTEGER: out = OracleNumber::Integer(sqlite3_value_int64(v)); return Got::Value;
    case SQLITE_FLOAT: out = OracleNumber::Real(sqlite3_value_double(v)); return Got::Value;
    default: break;
    }
    bool null = false;
    const int rc = TextToNumber(RawText(v), out, null);
    if (rc == OraInconsistentDatatypes)
        ResultError(ctx, rc, {"NUMBER", "DATE"});
    else if (rc != 0)
        ResultError(ctx, rc);
    return rc != 0 ? Got::Error : null ? Got::Null : Got::Value;
}

Got IntegerOf(sqlite3_context* ctx, sqlite3_value* v, std::int64_t& out)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        out = sqlite3_value_int64(v);
        return Got::Value;
    }
    OracleNumber n;
    const Got got = NumberOf(ctx, v, n);
    if (got != Got::Value)
        return got;
    if (n.isInteger) {
        out = n.i;
    } else if (n.d >= 9.2e18) {
        out = INT64_MAX;
    } else if (n.d <= -9.2e18) {
        out = INT64_MIN;
    } else {
        OracleDecimal::FromDouble(n.d).Truncated(0).ToInt64(out);
    }
    return Got::Value;
}

Got DateOf(sqlite3_context* ctx, sqlite3_value* v, OracleDate& out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return Got::Null;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: ResultError(ctx, OraInconsistentDatatypes, {"DATE", "NUMBER"}); return Got::Error;
    default: break;
    }
    const std::string_view text = RawText(v);
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return Got::Null;
    if (ParseStoredDate(text, out))
        return Got::Value;
    const int rc = OracleDateModel::Session().Parse(text, OracleNow(), out);
    if (rc == 0)
        return Got::Value;
    ResultError(ctx, rc);
    return Got::Error;
}

bool CheckArgs(sqlite3_context* ctx, int argc, int min, int max)
{
    if (argc < min) {
        ResultError(ctx, OraNotEnoughArguments);
        return false;
    }
    if (max >= 0 && argc > max) {
        ResultError(ctx, OraTooManyArguments);
        return false;
    }
    return true;
}

bool CheckArgsNotNull(sqlite3_context* ctx, int argc, sqlite3_value** argv, int min, int max)
{
    if (!CheckArgs(ctx, argc, min, max))
        return false;
    for (int i = 0; i < argc; ++i) {
        if (IsNull(argv[i])) {
            sqlite3_result_null(ctx);
            return false;
        }
    }
    return true;
}

namespace {

// The value of a Got: true for a value; NULL as the result for a NULL.
bool ValueOrNull(sqlite3_context* ctx, Got got)
{
    if (got == Got::Null)
        sqlite3_result_null(ctx);
    return got == Got::Value;
}

} // namespace

bool TextArg(sqlite3_context* ctx, sqlite3_value* v, std::string& out)
{
    if (TextOf(v, out))
        return true;
    sqlite3_result_null(ctx);
    return false;
}

bool NumberArg(sqlite3_context* ctx, sqlite3_value* v, OracleNumber& out)
{
    return ValueOrNull(ctx, NumberOf(ctx, v, out));
}

bool IntegerArg(sqlite3_context* ctx, sqlite3_value* v, std::int64_t& out)
{
    return ValueOrNull(ctx, IntegerOf(ctx, v, out));
}

bool DateArg(sqlite3_context* ctx, sqlite3_value* v, OracleDate& out)
{
    return ValueOrNull(ctx, DateOf(ctx, v, out));
}

// --------------------------------------------------------------- results

void ResultError(sqlite3_context* ctx, int code, std::initializer_list<std::string_view> args)
{
    const std::string text = OracleErrorText(code, args);
    sqlite3_result_error(ctx, text.c_str(), static_cast<int>(text.size()));
}

void ResultText(sqlite3_context* ctx, std::string_view text)
{
    if (text.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void ResultNumber(sqlite3_context* ctx, const OracleNumber& n)
{
    if (n.isInteger)
        sqlite3_result_int64(ctx, n.i);
    else if (!std::isfinite(n.d))
        ResultError(ctx, OraNumericOverflow);
    else
        sqlite3_result_double(ctx, n.d);
}

void ResultDecimal(sqlite3_context* ctx, const OracleDecimal& d) { ResultNumber(ctx, NumberFromDecimal(d)); }

void ResultDouble(sqlite3_context* ctx, double v)
{
    if (!std::isfinite(v))
        ResultError(ctx, OraNumericOverflow);
    else
        ResultNumber(ctx, NumberFromDouble(v));
}

void ResultDate(sqlite3_context* ctx, const OracleDate& d)
{
    // With its NUL, which spares the readers of the result from adding one.
    char text[kStoredDateLength + 1] = {};
    if (StoredDateText(d, text))
        sqlite3_result_text(ctx, text, -1, SQLITE_TRANSIENT);
    else
        ResultText(ctx, StoredDateText(d));
}

void ResultValue(sqlite3_context* ctx, sqlite3_value* v)
{
    if (IsNull(v))
        sqlite3_result_null(ctx);
    else
        sqlite3_result_value(ctx, v);
}

// ---------------------------------------------------------- registration

int Register(sqlite3* db, std::initializer_list<FunctionEntry> functions)
{
    for (const FunctionEntry& f : functions) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, f.name, -1, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace detail

int RegisterOracleFunctions(sqlite3* db)
{
    using namespace detail;
    for (auto group : {RegisterChoiceFunctions, RegisterTextFunctions, RegisterMatchFunctions,
                       RegisterNumberFunctions, RegisterDateFunctions}) {
        const int rc = group(db);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace kvora
