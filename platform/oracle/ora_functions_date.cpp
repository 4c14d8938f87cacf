// Oracle's date functions and conversions: SYSDATE, TO_DATE, TO_CHAR,
// ADD_MONTHS, MONTHS_BETWEEN, LAST_DAY, ROUND and TRUNC (which hand number
// arguments to their number forms), and the translator's date arithmetic
// ORA_DATE_ADD, ORA_DATE_SUB, ORA_ADD and ORA_SUB.  Dates are stored as
// 'YYYY-MM-DD HH24:MI:SS'; a text argument that is not in that form is read
// with the session model DD-MON-RR.
#include "ora_errors.h"
#include "ora_functions_p.h"

#include <cctype>
#include <charconv>

namespace kvora::detail {

namespace {

void Sysdate(sqlite3_context* ctx, int argc, sqlite3_value**)
{
    if (CheckArgs(ctx, argc, 0, 0))
        ResultDate(ctx, OracleNow());
}

void ToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 1, 2))
        return;
    if (IsNull(argv[0]) || (argc > 1 && IsNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (KindOf(argv[0]) == ValueKind::Date) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::string text;
    TextOf(argv[0], text);
    if (text.find_first_not_of(' ') == std::string::npos) {
        sqlite3_result_null(ctx); // a blank date text is no date
        return;
    }
    OracleDate d;
    int rc = 0;
    if (argc == 1) {
        rc = OracleDateModel::Session().Parse(text, OracleNow(), d);
    } else {
        CachedModel<OracleDateModel> model(RawText(argv[1]));
        rc = model.Error() ? model.Error() : model.Get().Parse(text, OracleNow(), d);
    }
    if (rc != 0)
        ResultError(ctx, rc);
    else
        ResultDate(ctx, d);
}

void FormatNumber(sqlite3_context* ctx, const OracleNumber& n, sqlite3_value* model)
{
    CachedModel<OracleNumberModel> compiled(RawText(model));
    if (compiled.Error())
        ResultError(ctx, compiled.Error());
    else
        ResultText(ctx, compiled.Get().Format(n.AsDecimal()));
}

void ToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc == 1 && sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        // An integer's digits, NUL-terminated so that no reader must add one.
        char text[24] = {};
        std::to_chars(text, text + sizeof text - 1, sqlite3_value_int64(argv[0]));
        sqlite3_result_text(ctx, text, -1, SQLITE_TRANSIENT);
        return;
    }
    if (!CheckArgs(ctx, argc, 1, 2))
        return;
    if (IsNull(argv[0]) || (argc > 1 && IsNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const ValueKind kind = KindOf(argv[0]);
    if (argc == 1) {
        std::string text;
        TextOf(argv[0], text);
        ResultText(ctx, text);
        return;
    }
    if (kind == ValueKind::Date) {
        OracleDate d;
        ParseStoredDate(RawText(argv[0]), d);
        CachedModel<OracleDateModel> model(RawText(argv[1]));
        if (model.Error())
            ResultError(ctx, model.Error());
        else
            ResultText(ctx, model.Get().Format(d));
        return;
    }
    OracleNumber n;
    if (NumberOf(ctx, argv[0], n) == Got::Value)
        FormatNumber(ctx, n, argv[1]);
}

void AddMonthsFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 2))
        return;
    OracleDate d, r;
    std::int64_t months = 0;
    if (!DateArg(ctx, argv[0], d) || !IntegerArg(ctx, argv[1], months))
        return;
    if (!AddMonths(d, months, r))
        ResultError(ctx, OraYearOutOfRange);
    else
        ResultDate(ctx, r);
}

void MonthsBetweenFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleDate a, b;
    if (CheckArgs(ctx, argc, 2, 2) && DateArg(ctx, argv[0], a) && DateArg(ctx, argv[1], b))
        ResultDouble(ctx, MonthsBetween(a, b));
}

void LastDay(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    OracleDate d;
    if (CheckArgs(ctx, argc, 1, 1) && DateArg(ctx, argv[0], d))
        ResultDate(ctx, LastDayOfMonth(d));
}

// ------------------------------------------------------ ROUND and TRUNC

enum class Unit { Century, Year, IsoYear, Quarter, Month, WeekOfYear, IsoWeek, WeekOfMonth, Day, WeekStart, Hour, Minute };

bool UnitOf(std::string_view text, Unit& unit)
{
    static const struct
    {
        const char* name;
        Unit unit;
    } units[] = {
        {"CC", Unit::Century},  {"SCC", Unit::Century},   {"SYYYY", Unit::Year},    {"YYYY", Unit::Year},
        {"YEAR", Unit::Year},   {"SYEAR", Unit::Year},    {"YYY", Unit::Year},      {"YY", Unit::Year},
        {"Y", Unit::Year},      {"IYYY", Unit::IsoYear},  {"IYY", Unit::IsoYear},   {"IY", Unit::IsoYear},
        {"I", Unit::IsoYear},   {"Q", Unit::Quarter},     {"MONTH", Unit::Month},   {"MON", Unit::Month},
        {"MM", Unit::Month},    {"RM", Unit::Month},      {"WW", Unit::WeekOfYear}, {"IW", Unit::IsoWeek},
        {"W", Unit::WeekOfMonth}, {"DDD", Unit::Day},     {"DD", Unit::Day},        {"J", Unit::Day},
        {"DAY", Unit::WeekStart}, {"DY", Unit::WeekStart}, {"D", Unit::WeekStart},  {"HH", Unit::Hour},
        {"HH12", Unit::Hour},   {"HH24", Unit::Hour},     {"MI", Unit::Minute},
    };
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& u : units) {
        if (upper == u.name) {
            unit = u.unit;
            return true;
        }
    }
    return false;
}

constexpr std::int64_t kDay = 86400;

std::int64_t DayStart(int year, int month, int day) { return JulianDay(year, month, day) * kDay; }

// Monday of the first ISO week of ISO year `year`.
std::int64_t IsoYearStart(int year)
{
    const std::int64_t jan4 = JulianDay(year, 1, 4);
    const int weekday = static_cast<int>((jan4 + 1) % 7);
    return (jan4 - ((weekday + 6) % 7)) * kDay;
}

int IsoYearOf(const OracleDate& d)
{
    const std::int64_t jd = JulianDay(d.year, d.month, d.day);
    const int weekday = static_cast<int>((jd + 1) % 7);
    int y = 0, m = 0, day = 0;
    CalendarFromJulianDay(jd + 3 - (weekday + 6) % 7, y, m, day); // that week's Thursday
    return y;
}

struct Period
{
    std::int64_t start, half, next; // seconds
};

Period PeriodOf(const OracleDate& d, Unit unit)
{
    const std::int64_t now = DateToSeconds(d);
    const std::int64_t today = DayStart(d.year, d.month, d.day);
    auto week = [](std::int64_t start) { return Period{start, start + 7 * kDay / 2, start + 7 * kDay}; };
    switch (unit) {
    case Unit::Minute: {
        const std::int64_t s = now - d.second;
        return {s, s + 30, s + 60};
    }
    case Unit::Hour: {
        const std::int64_t s = now - d.minute * 60 - d.second;
        return {s, s + 1800, s + 3600};
    }
    case Unit::Day: return {today, today + kDay / 2, today + kDay};
    case Unit::WeekStart: return week(today - DayOfWeek(d) * kDay);
    case Unit::IsoWeek: return week(today - ((DayOfWeek(d) + 6) % 7) * kDay);
    case Unit::WeekOfYear: return week(today - ((DayOfYear(d) - 1) % 7) * kDay);
    case Unit::WeekOfMonth: return week(today - ((d.day - 1) % 7) * kDay);
    case Unit::Month: {
        const int ny = d.month == 12 ? d.year + 1 : d.year, nm = d.month % 12 + 1;
        return {DayStart(d.year, d.month, 1), DayStart(d.year, d.month, 16), DayStart(ny, nm, 1)};
    }
    case Unit::Quarter: {
        const int first = (d.month - 1) / 3 * 3 + 1;
        const int ny = first == 10 ? d.year + 1 : d.year, nm = first == 10 ? 1 : first + 3;
        return {DayStart(d.year, first, 1), DayStart(d.year, first + 1, 16), DayStart(ny, nm, 1)};
    }
    case Unit::Year: return {DayStart(d.year, 1, 1), DayStart(d.year, 7, 1), DayStart(d.year + 1, 1, 1)};
    case Unit::IsoYear: {
        const int iy = IsoYearOf(d);
        return {IsoYearStart(iy), DayStart(iy, 7, 1), IsoYearStart(iy + 1)};
    }
    case Unit::Century: {
        const int first = (d.year - 1) / 100 * 100 + 1;
        return {DayStart(first, 1, 1), DayStart(first + 50, 1, 1), DayStart(first + 100, 1, 1)};
    }
    }
    return {today, today, today};
}

void RoundOrTruncate(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate)
{
    if (!CheckArgs(ctx, argc, 1, 2))
        return;
    const ValueKind kind = KindOf(argv[0]);
    if (kind == ValueKind::Null) {
        sqlite3_result_null(ctx);
        return;
    }
    if (kind != ValueKind::Date) {
        RoundNumber(ctx, argc, argv, truncate);
        return;
    }
    OracleDate d, r;
    ParseStoredDate(RawText(argv[0]), d);
    Unit unit = Unit::Day;
    if (argc > 1) {
        std::string text;
        if (!TextArg(ctx, argv[1], text))
            return;
        if (!UnitOf(text, unit)) {
            ResultError(ctx, OraBadPrecisionSpecifier);
            return;
        }
    }
    const Period p = PeriodOf(d, unit);
    const std::int64_t result = truncate || DateToSeconds(d) < p.half ? p.start : p.next;
    if (!DateFromSeconds(result, r))
        ResultError(ctx, OraYearOutOfRange);
    else
        ResultDate(ctx, r);
}

void Round(sqlite3_context* ctx, int argc, sqlite3_value** argv) { RoundOrTruncate(ctx, argc, argv, false); }
void Trunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) { RoundOrTruncate(ctx, argc, argv, true); }

// ------------------------------------------------------- date arithmetic

// `date` plus `days` (negated with `subtract`).
void DateAdd(sqlite3_context* ctx, sqlite3_value* date, sqlite3_value* days, bool subtract)
{
    OracleDate d, r;
    OracleNumber n;
    if (!DateArg(ctx, date, d) || !NumberArg(ctx, days, n))
        return;
    if (!AddDays(d, subtract ? -n.AsDouble() : n.AsDouble(), r))
        ResultError(ctx, OraYearOutOfRange);
    else
        ResultDate(ctx, r);
}

void DateDifference(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b)
{
    OracleDate x, y;
    if (!DateArg(ctx, a, x) || !DateArg(ctx, b, y))
        return;
    const std::int64_t seconds = DateToSeconds(x) - DateToSeconds(y);
    if (seconds % kDay == 0)
        sqlite3_result_int64(ctx, seconds / kDay);
    else
        ResultDouble(ctx, static_cast<double>(seconds) / kDay);
}

void DateAddFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 2))
        return;
    const bool swapped = KindOf(argv[0]) == ValueKind::Number && KindOf(argv[1]) != ValueKind::Number;
    DateAdd(ctx, argv[swapped ? 1 : 0], argv[swapped ? 0 : 1], false);
}

void DateSubFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (CheckArgs(ctx, argc, 2, 2))
        DateDifference(ctx, argv[0], argv[1]);
}

void Add(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 2))
        return;
    const ValueKind a = KindOf(argv[0]), b = KindOf(argv[1]);
    if (a == ValueKind::Null || b == ValueKind::Null)
        sqlite3_result_null(ctx);
    else if (a == ValueKind::Date && b == ValueKind::Date)
        ResultError(ctx, OraDatePlusDate);
    else if (a == ValueKind::Date || b == ValueKind::Date)
        DateAdd(ctx, argv[a == ValueKind::Date ? 0 : 1], argv[a == ValueKind::Date ? 1 : 0], false);
    else
        AddNumbers(ctx, argv[0], argv[1], false);
}

void Subtract(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 2))
        return;
    const ValueKind a = KindOf(argv[0]), b = KindOf(argv[1]);
    if (a == ValueKind::Null || b == ValueKind::Null)
        sqlite3_result_null(ctx);
    else if (a == ValueKind::Date && b == ValueKind::Date)
        DateDifference(ctx, argv[0], argv[1]);
    else if (a == ValueKind::Date)
        DateAdd(ctx, argv[0], argv[1], true);
    else if (b == ValueKind::Date)
        ResultError(ctx, OraInconsistentDatatypes, {"NUMBER", "DATE"});
    else
        AddNumbers(ctx, argv[0], argv[1], true);
}

} // namespace

int RegisterDateFunctions(sqlite3* db)
{
    return Register(db, {
        {"SYSDATE", Sysdate, false},
        {"TO_DATE", ToDate, false}, // a model without year or month takes today's
        {"TO_CHAR", ToChar},
        {"ADD_MONTHS", AddMonthsFn},
        {"MONTHS_BETWEEN", MonthsBetweenFn},
        {"LAST_DAY", LastDay},
        {"ROUND", Round},
        {"TRUNC", Trunc},
        {"ORA_DATE_ADD", DateAddFn},
        {"ORA_DATE_SUB", DateSubFn},
        {"ORA_ADD", Add},
        {"ORA_SUB", Subtract},
    });
}

} // namespace kvora::detail
