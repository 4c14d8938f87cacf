// Oracle functions that choose or combine values: NVL, NVL2, DECODE,
// GREATEST, LEAST, CONCAT and the translator's ORA_CONCAT (||), ORA_TEXT and
// ORA_VARCHAR.  Comparisons follow Oracle: the type of the first value
// decides (number, date or text); numbers compare as decimals of 15
// significant digits, texts byte by byte without padding.
#include "ora_errors.h"
#include "ora_functions_p.h"
#include "ora_store.h"

#include <algorithm>
#include <cstring>

namespace kvora::detail {

namespace {

// A value converted to the comparison type.
struct Typed
{
    OracleNumber number;
    std::int64_t seconds = 0;
    std::string text;
};

Got Convert(sqlite3_context* ctx, sqlite3_value* v, ValueKind mode, Typed& out)
{
    switch (mode) {
    case ValueKind::Number: return NumberOf(ctx, v, out.number);
    case ValueKind::Date: {
        OracleDate d;
        const Got got = DateOf(ctx, v, d);
        if (got == Got::Value)
            out.seconds = DateToSeconds(d);
        return got;
    }
    default: return TextOf(v, out.text) ? Got::Value : Got::Null;
    }
}

int CompareDecimal(const OracleDecimal& a, const OracleDecimal& b)
{
    const int signA = a.IsZero() ? 0 : a.negative ? -1 : 1;
    const int signB = b.IsZero() ? 0 : b.negative ? -1 : 1;
    if (signA != signB || signA == 0)
        return signA < signB ? -1 : signA > signB ? 1 : 0;
    int c = a.point != b.point ? (a.point < b.point ? -1 : 1) : a.digits.compare(b.digits);
    c = c < 0 ? -1 : c > 0 ? 1 : 0;
    return signA < 0 ? -c : c;
}

int Compare(const Typed& a, const Typed& b, ValueKind mode)
{
    switch (mode) {
    case ValueKind::Number:
        if (a.number.isInteger && b.number.isInteger)
            return a.number.i < b.number.i ? -1 : a.number.i > b.number.i ? 1 : 0;
        return CompareDecimal(a.number.AsDecimal(), b.number.AsDecimal());
    case ValueKind::Date: return a.seconds < b.seconds ? -1 : a.seconds > b.seconds ? 1 : 0;
    default: {
        const std::size_t n = std::min(a.text.size(), b.text.size());
        const int c = n ? std::memcmp(a.text.data(), b.text.data(), n) : 0;
        if (c != 0)
            return c < 0 ? -1 : 1;
        return a.text.size() < b.text.size() ? -1 : a.text.size() > b.text.size() ? 1 : 0;
    }
    }
}

// The comparison type a first value sets; NULL and text compare as text.
ValueKind ModeOf(sqlite3_value* v)
{
    const ValueKind k = KindOf(v);
    return k == ValueKind::Null ? ValueKind::Text : k;
}

// Sets `v`, converted to the type of `model`, as the result.
void ResultAs(sqlite3_context* ctx, sqlite3_value* v, sqlite3_value* model)
{
    if (IsNull(v)) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (KindOf(model)) {
    case ValueKind::Number: {
        OracleNumber n;
        if (NumberOf(ctx, v, n) == Got::Value)
            ResultNumber(ctx, n);
        return;
    }
    case ValueKind::Date: {
        OracleDate d;
        if (DateOf(ctx, v, d) == Got::Value)
            ResultDate(ctx, d);
        return;
    }
    default: {
        std::string text;
        TextOf(v, text);
        ResultText(ctx, text);
        return;
    }
    }
}

void Nvl(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 2))
        return;
    ResultValue(ctx, IsNull(argv[0]) ? argv[1] : argv[0]);
}

void Nvl2(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 3, 3))
        return;
    ResultValue(ctx, IsNull(argv[0]) ? argv[2] : argv[1]);
}

void Decode(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 3, 255))
        return;
    const ValueKind mode = ModeOf(argv[1]);
    Typed expr;
    const Got exprGot = Convert(ctx, argv[0], mode, expr);
    if (exprGot == Got::Error)
        return;
    sqlite3_value* chosen = (argc - 1) % 2 == 1 ? argv[argc - 1] : nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        bool match = false;
        if (IsNull(argv[i])) {
            match = exprGot == Got::Null;
        } else if (exprGot == Got::Value) {
            Typed search;
            const Got got = Convert(ctx, argv[i], mode, search);
            if (got == Got::Error)
                return;
            match = got == Got::Value && Compare(expr, search, mode) == 0;
        }
        if (match) {
            chosen = argv[i + 1];
            break;
        }
    }
    if (!chosen) {
        sqlite3_result_null(ctx);
        return;
    }
    ResultAs(ctx, chosen, argv[2]);
}

void Extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, int sign)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 1, -1))
        return;
    const ValueKind mode = ModeOf(argv[0]);
    Typed best;
    int bestIndex = 0;
    if (Convert(ctx, argv[0], mode, best) != Got::Value)
        return;
    for (int i = 1; i < argc; ++i) {
        Typed t;
        const Got got = Convert(ctx, argv[i], mode, t);
        if (got == Got::Error)
            return;
        if (got == Got::Null) {
            sqlite3_result_null(ctx);
            return;
        }
        if (Compare(t, best, mode) * sign > 0) {
            best = std::move(t);
            bestIndex = i;
        }
    }
    ResultAs(ctx, argv[bestIndex], argv[0]);
}

void Greatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Extreme(ctx, argc, argv, 1); }
void Least(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Extreme(ctx, argc, argv, -1); }

void Concat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string out, part;
    for (int i = 0; i < argc; ++i)
        if (TextOf(argv[i], part))
            out += part;
    ResultText(ctx, out);
}

void ConcatTwo(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (CheckArgs(ctx, argc, 2, 2))
        Concat(ctx, argc, argv);
}

void ToText(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string text;
    if (CheckArgs(ctx, argc, 1, 1) && TextArg(ctx, argv[0], text))
        ResultText(ctx, text);
}

// A text that fits in bytes (and so in characters) and is no stored date
// (which would read as DD-MON-YY) is the result as it stands.
bool VarcharAsItStands(int argc, sqlite3_value** argv)
{
    if (argc < 2 || argc > 3 || sqlite3_value_type(argv[0]) != SQLITE_TEXT ||
        sqlite3_value_type(argv[1]) != SQLITE_INTEGER)
        return false;
    const int n = sqlite3_value_bytes(argv[0]);
    return n > 0 && n <= sqlite3_value_int64(argv[1]) &&
           (static_cast<std::size_t>(n) != kStoredDateLength || !IsStoredDate(RawText(argv[0])));
}

void Varchar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (VarcharAsItStands(argc, argv)) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::string text;
    if (!CheckArgs(ctx, argc, 2, 3) || !TextArg(ctx, argv[0], text))
        return;
    std::int64_t limit = 0;
    const Got got = IntegerOf(ctx, argv[1], limit);
    if (got == Got::Error)
        return;
    if (std::size_t characters = 0; got == Got::Value && !VarcharFits(text, limit, characters)) {
        std::string column;
        if (argc > 2)
            TextOf(argv[2], column);
        ResultError(ctx, OraValueTooLarge,
                    {column, OracleNumberText(static_cast<std::int64_t>(characters)), OracleNumberText(limit)});
        return;
    }
    ResultText(ctx, text);
}

} // namespace

int RegisterChoiceFunctions(sqlite3* db)
{
    return Register(db, {
        {"NVL", Nvl},         {"NVL2", Nvl2},       {"DECODE", Decode},       {"GREATEST", Greatest},
        {"LEAST", Least},     {"CONCAT", ConcatTwo}, {"ORA_CONCAT", Concat},  {"ORA_TEXT", ToText},
        {"ORA_VARCHAR", Varchar},
    });
}

} // namespace kvora::detail
