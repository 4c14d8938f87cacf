// Fuzz target for the Oracle format models (TO_CHAR/TO_DATE/TO_NUMBER) and
// the text-to-number rule, with arbitrary model and value texts.
//
// Input: one selector byte, then the model text, a NUL, and the value text
// (without a NUL the whole rest is the model and the value is empty).
// Selector % 4: 0 date model (format fixed dates, read the value),
// 1 number model (format fixed numbers and the value, read the value),
// 2 the text-to-number rule on the value, 3 the SQL functions through
// SQLite.  Results that break the stand-in's own invariants (a date outside
// the stored range, a number text past 22 characters) abort.
#include "ora_format.h"
#include "ora_functions.h"
#include "ora_values.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace kvora;

constexpr std::size_t kMaxText = 4096;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void DateModel(std::string_view model, std::string_view value)
{
    OracleDateModel m;
    if (m.Compile(model) != 0)
        return;
    for (const OracleDate& d : {OracleDate{2026, 12, 17, 15, 4, 5}, OracleDate{1, 1, 1}, OracleDate{9999, 12, 31, 23, 59, 59},
                                OracleDate{2024, 2, 29, 0, 0, 0}})
        Check(m.Format(d).size() < 64 * (model.size() + 1));
    OracleDate out;
    if (m.Parse(value, OracleDate{2026, 5, 17, 10, 20, 30}, out) == 0)
        Check(IsValidDate(out));
}

void NumberModel(std::string_view model, std::string_view value)
{
    OracleNumberModel m;
    if (m.Compile(model) != 0)
        return;
    for (double v : {0.0, 0.5, -3.0, 1234.5, -1e-7, 9.99999e125, 123456789012345.0})
        m.Format(OracleDecimal::FromDouble(v));
    OracleNumber n;
    if (ParseOracleNumber(value, n) == TextNumber::Number)
        m.Format(n.AsDecimal());
    m.Parse(value, n);
}

void NumberRule(std::string_view value)
{
    OracleNumber n;
    if (ParseOracleNumber(value, n) != TextNumber::Number)
        return;
    const std::string text = OracleNumberText(n);
    Check(text.size() <= kOracleNumberTextMax);
    OracleNumber back;
    Check(ParseOracleNumber(text, back) == TextNumber::Number);
}

void Sql(std::string_view model, std::string_view value)
{
    static sqlite3* db = [] {
        sqlite3* h = nullptr;
        sqlite3_open(":memory:", &h);
        RegisterOracleFunctions(h);
        return h;
    }();
    static sqlite3_stmt* st = [] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT TO_CHAR(?1, ?2), TO_DATE(?1, ?2), TO_NUMBER(?1, ?2), TO_CHAR(TO_DATE(?1), ?2),"
                           " TRUNC(TO_DATE(?1), ?2), ORA_LIKE(?1, ?2), SUBSTR(?1, LENGTH(?2)), LESORT(?1)",
                           -1, &s, nullptr);
        return s;
    }();
    if (!st)
        return;
    sqlite3_bind_text(st, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, model.data(), static_cast<int>(model.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxText)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view model = rest.substr(0, nul);
    const std::string_view value = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    switch (data[0] % 4) {
    case 0: DateModel(model, value); break;
    case 1: NumberModel(model, value); break;
    case 2: NumberRule(value); break;
    default: Sql(model, value); break;
    }
    return 0;
}
