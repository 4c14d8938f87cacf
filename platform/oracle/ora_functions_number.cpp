// Oracle's number functions: TO_NUMBER, ABS, SIGN, CEIL, FLOOR, MOD, POWER,
// SQRT, the number forms of ROUND and TRUNC, and the translator's ORA_NUM,
// ORA_DIV, ORA_ROUND_SCALE and the number forms of ORA_ADD/ORA_SUB.
// Rounding works on decimal digits (OracleDecimal), as Oracle's NUMBER
// does, so ROUND(2.675, 2) is 2.68.  Integer arithmetic stays exact and
// turns to REAL only when it would overflow.
#include "ora_errors.h"
#include "ora_functions_p.h"
#include "ora_store.h"

#include <algorithm>
#include <cmath>

namespace kvora::detail {

namespace {

// Digits after the point of a decimal (0 for integers).
int FractionDigits(const OracleDecimal& d)
{
    return std::max(0, static_cast<int>(d.digits.size()) - d.point);
}

void ToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 1, 2))
        return;
    OracleNumber n;
    if (argc == 1) {
        if (NumberArg(ctx, argv[0], n))
            ResultNumber(ctx, n);
        return;
    }
    std::string text;
    if (IsNull(argv[1]) || !TextOf(argv[0], text)) {
        sqlite3_result_null(ctx);
        return;
    }
    CachedModel<OracleNumberModel> model(RawText(argv[1]));
    if (model.Error()) {
        ResultError(ctx, model.Error());
        return;
    }
    switch (model.Get().Parse(text, n)) {
    case TextNumber::Number: ResultNumber(ctx, n); break;
    case TextNumber::Null: sqlite3_result_null(ctx); break;
    case TextNumber::Overflow: ResultError(ctx, OraNumericOverflow); break;
    case TextNumber::Invalid: ResultError(ctx, OraInvalidNumber); break;
    }
}

void ToNum(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A number stays as it is (the common case of a bound number).
    if (argc == 1) {
        const int type = sqlite3_value_type(argv[0]);
        if (type == SQLITE_INTEGER || (type == SQLITE_FLOAT && std::isfinite(sqlite3_value_double(argv[0])))) {
            sqlite3_result_value(ctx, argv[0]);
            return;
        }
    }
    OracleNumber n;
    if (CheckArgs(ctx, argc, 1, 1) && NumberArg(ctx, argv[0], n))
        ResultNumber(ctx, n);
}

void Abs(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber n;
    if (!CheckArgs(ctx, argc, 1, 1) || !NumberArg(ctx, argv[0], n))
        return;
    if (n.isInteger && n.i != INT64_MIN)
        sqlite3_result_int64(ctx, n.i < 0 ? -n.i : n.i);
    else
        ResultDouble(ctx, std::fabs(n.AsDouble()));
}

void Sign(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber n;
    if (!CheckArgs(ctx, argc, 1, 1) || !NumberArg(ctx, argv[0], n))
        return;
    const double v = n.AsDouble();
    sqlite3_result_int(ctx, v > 0 ? 1 : v < 0 ? -1 : 0);
}

void Bound(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool up)
{
    OracleNumber n;
    if (!CheckArgs(ctx, argc, 1, 1) || !NumberArg(ctx, argv[0], n))
        return;
    if (n.isInteger) {
        sqlite3_result_int64(ctx, n.i);
        return;
    }
    const double v = n.AsDecimal().ToDouble(); // the value Oracle holds: 15 digits
    ResultDouble(ctx, up ? std::ceil(v) : std::floor(v));
}

void Ceil(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Bound(ctx, argc, argv, true); }
void Floor(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Bound(ctx, argc, argv, false); }

// MOD(m, n) = m - n * TRUNC(m / n), with the sign of m; MOD(m, 0) = m.
void Mod(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber m, n;
    if (!CheckArgs(ctx, argc, 2, 2) || !NumberArg(ctx, argv[0], m) || !NumberArg(ctx, argv[1], n))
        return;
    if (m.isInteger && n.isInteger) {
        if (n.i == 0)
            sqlite3_result_int64(ctx, m.i);
        else
            sqlite3_result_int64(ctx, n.i == -1 ? 0 : m.i % n.i);
        return;
    }
    const double md = m.AsDouble(), nd = n.AsDouble();
    if (nd == 0.0) {
        ResultNumber(ctx, m);
        return;
    }
    // Exact on the decimal digits when both fit a scaled integer.
    const int scale = std::max(FractionDigits(m.AsDecimal()), FractionDigits(n.AsDecimal()));
    const double factor = std::pow(10.0, scale);
    if (scale <= 15 && std::fabs(md) * factor < 9e15 && std::fabs(nd) * factor < 9e15) {
        const long long mi = std::llround(md * factor), ni = std::llround(nd * factor);
        if (ni != 0) {
            ResultDouble(ctx, static_cast<double>(mi % ni) / factor);
            return;
        }
    }
    ResultDouble(ctx, std::fmod(md, nd));
}

void Power(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber m, n;
    if (!CheckArgs(ctx, argc, 2, 2) || !NumberArg(ctx, argv[0], m) || !NumberArg(ctx, argv[1], n))
        return;
    if (m.isInteger && n.isInteger && n.i >= 0) {
        std::int64_t result = 1, base = m.i, e = n.i;
        bool overflow = false;
        while (e > 0 && !overflow) {
            if ((e & 1) && __builtin_mul_overflow(result, base, &result))
                overflow = true;
            e >>= 1;
            if (e > 0 && __builtin_mul_overflow(base, base, &base))
                overflow = true;
        }
        if (!overflow) {
            sqlite3_result_int64(ctx, result);
            return;
        }
    }
    const double md = m.AsDouble(), nd = n.AsDouble();
    if ((md < 0 && nd != std::trunc(nd)) || (md == 0 && nd < 0)) {
        ResultError(ctx, OraArgumentOutOfRange, {OracleNumberText(m)});
        return;
    }
    ResultDouble(ctx, std::pow(md, nd));
}

void Sqrt(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber n;
    if (!CheckArgs(ctx, argc, 1, 1) || !NumberArg(ctx, argv[0], n))
        return;
    if (n.AsDouble() < 0) {
        ResultError(ctx, OraArgumentOutOfRange, {OracleNumberText(n)});
        return;
    }
    ResultDouble(ctx, std::sqrt(n.AsDouble()));
}

void Divide(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleNumber a, b;
    if (!CheckArgs(ctx, argc, 2, 2) || !NumberArg(ctx, argv[0], a) || !NumberArg(ctx, argv[1], b))
        return;
    if (b.AsDouble() == 0.0) {
        ResultError(ctx, OraDivisorZero);
        return;
    }
    if (a.isInteger && b.isInteger && !(a.i == INT64_MIN && b.i == -1) && a.i % b.i == 0) {
        sqlite3_result_int64(ctx, a.i / b.i);
        return;
    }
    ResultDouble(ctx, a.AsDouble() / b.AsDouble());
}

// ORA_ROUND_SCALE(x, p[, s]): x as a NUMBER(p, s) column stores it.
void RoundScale(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 3))
        return;
    OracleNumber x;
    if (!NumberArg(ctx, argv[0], x))
        return;
    std::int64_t precision = 0, scale = 0;
    const bool hasPrecision = !IsNull(argv[1]);
    if (hasPrecision && IntegerOf(ctx, argv[1], precision) == Got::Error)
        return;
    bool hasScale = hasPrecision;
    if (argc > 2 && !IsNull(argv[2])) {
        if (IntegerOf(ctx, argv[2], scale) == Got::Error)
            return;
        hasScale = true;
    }
    if (!hasScale) {
        ResultNumber(ctx, x);
        return;
    }
    OracleNumber stored;
    if (const int rc = NumberForColumn(x, hasPrecision, precision, scale, stored))
        ResultError(ctx, rc);
    else
        ResultNumber(ctx, stored);
}

} // namespace

void RoundNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate)
{
    OracleNumber x;
    if (!NumberArg(ctx, argv[0], x))
        return;
    std::int64_t places = 0;
    if (argc > 1 && !IntegerArg(ctx, argv[1], places))
        return;
    if (x.isInteger && places >= 0) {
        sqlite3_result_int64(ctx, x.i);
        return;
    }
    places = std::clamp<std::int64_t>(places, -130, 130);
    const OracleDecimal d = x.AsDecimal();
    ResultDecimal(ctx, truncate ? d.Truncated(static_cast<int>(places)) : d.Rounded(static_cast<int>(places)));
}

void AddNumbers(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b, bool subtract)
{
    OracleNumber x, y;
    if (!NumberArg(ctx, a, x) || !NumberArg(ctx, b, y))
        return;
    std::int64_t r = 0;
    if (x.isInteger && y.isInteger &&
        !(subtract ? __builtin_sub_overflow(x.i, y.i, &r) : __builtin_add_overflow(x.i, y.i, &r))) {
        sqlite3_result_int64(ctx, r);
        return;
    }
    ResultDouble(ctx, subtract ? x.AsDouble() - y.AsDouble() : x.AsDouble() + y.AsDouble());
}

int RegisterNumberFunctions(sqlite3* db)
{
    return Register(db, {
        {"TO_NUMBER", ToNumber}, {"ORA_NUM", ToNum}, {"ABS", Abs},     {"SIGN", Sign},
        {"CEIL", Ceil},          {"FLOOR", Floor},   {"MOD", Mod},     {"POWER", Power},
        {"SQRT", Sqrt},          {"ORA_DIV", Divide}, {"ORA_ROUND_SCALE", RoundScale},
    });
}

} // namespace kvora::detail
