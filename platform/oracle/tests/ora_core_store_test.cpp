// Values bound into columns: a placeholder stored into a NUMBER, VARCHAR2
// or DATE column (INSERT ... VALUES, UPDATE ... SET, TO_DATE of it) is
// converted as it is bound.  Each case holds the value Oracle stores,
// worked out by hand, and is run both ways: bound, and written as a literal
// into the same statement, which the SQL functions convert.
#include "ora_core_fixture.h"

#include "ora_pg_p.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kvora::test {

namespace {

using Bound = std::variant<std::monostate, long long, double, std::string>;

class Store : public OraFixture
{
protected:
    // Binds `value` to every placeholder of `sql` and runs it: "" or the
    // error's text.
    std::string RunBound(const std::string& sql, const Bound& value)
    {
        Cursor c(*m_session);
        try {
            c.Parse(sql);
            for (int p = 1; p <= c.BindCount(); ++p) {
                if (const auto* i = std::get_if<long long>(&value))
                    c.BindInteger(p, *i);
                else if (const auto* d = std::get_if<double>(&value))
                    c.BindDouble(p, *d);
                else if (const auto* t = std::get_if<std::string>(&value))
                    c.BindText(p, *t);
                else
                    c.BindNull(p);
            }
            c.Execute();
        } catch (const OraException& e) {
            return e.what();
        }
        return std::string();
    }

    // The stored value of column C of table S as SQLite holds it:
    // "integer 12", "real 2.68", "text 02-JAN-24" or "null"; on the server,
    // a NUMERIC reads as "integer" or "real" by its text and a DATE as the
    // text SQLite holds.  The table is emptied.
    std::string Stored()
    {
        std::string out = OnServer() ? StoredOnServer() : StoredInFile();
        Exec("delete from s");
        return out;
    }

    std::string StoredInFile()
    {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(m_session->Handle(), "SELECT typeof(C), C FROM TAMBRIN.S", -1, &q, nullptr);
        std::string out = "no row";
        if (q && sqlite3_step(q) == SQLITE_ROW) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            if (const unsigned char* v = sqlite3_column_text(q, 1))
                out += " " + std::string(reinterpret_cast<const char*>(v));
        }
        sqlite3_finalize(q);
        return out;
    }

    std::string StoredOnServer()
    {
        const pg::Result r = m_session->Server()->Query(
            "SELECT pg_catalog.format_type(atttypid, NULL), \"C\"::text FROM \"TAMBRIN\".\"S\","
            " pg_catalog.pg_attribute WHERE attrelid = '\"TAMBRIN\".\"S\"'::regclass AND attname = 'C'");
        if (PQntuples(r.get()) == 0)
            return "no row";
        if (PQgetisnull(r.get(), 0, 1))
            return "null";
        const std::string type = PQgetvalue(r.get(), 0, 0), value = PQgetvalue(r.get(), 0, 1);
        if (type != "numeric")
            return "text " + value;
        return (value.find('.') == std::string::npos ? "integer " : "real ") + value;
    }
};

struct StoreCase
{
    const char* column;  // the type of column C
    const char* value;   // the value expression, with :v for the bound value
    Bound bound;
    const char* literal; // the same value as a literal
    const char* stored;  // what Oracle stores, or its error
    // What the server gives for the literal, where it differs: the server
    // knows a text literal as text, where the file back end takes a text in
    // the stored form of a date for a date.
    const char* serverLiteral = nullptr;
};

TEST_P(Store, BoundValuesAreStoredAsTheColumnConvertsThem)
{
    const std::string tooLong = "ORA-12899: value too large for column \"TAMBRIN\".\"S\".\"C\" (actual: 4, maximum: 3)";
    const StoreCase cases[] = {
        {"number", ":v", 12LL, "12", "integer 12"},
        {"number", ":v", 2.5, "2.5", "real 2.5"},
        {"number", ":v", std::string(" 12 "), "' 12 '", "integer 12"},
        {"number", ":v", std::string("1e3"), "'1e3'", "integer 1000"},
        {"number", ":v", std::string("   "), "'   '", "null"},
        {"number", ":v", std::string("12a"), "'12a'", "ORA-01722: invalid number"},
        {"number", ":v", std::string("2024-01-02 00:00:00"), "'2024-01-02 00:00:00'",
         "ORA-00932: inconsistent datatypes: expected NUMBER got DATE", "ORA-01722: invalid number"},
        {"number", ":v", Bound(), "null", "null"},
        {"number(5,2)", ":v", 2.675, "2.675", "real 2.68"},
        {"number(5,2)", ":v", std::string("-1.005"), "'-1.005'", "real -1.01"},
        {"number(4)", ":v", 9999.4, "9999.4", "integer 9999"},
        {"number(4)", ":v", 12345LL, "12345",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"number(4)", ":v", 9999.5, "9999.5",
         "ORA-01438: value larger than specified precision allowed for this column"},
        // At the edges of what is bound without a conversion.
        {"number(4)", ":v", 9999LL, "9999", "integer 9999"},
        {"number(4)", ":v", -9999LL, "-9999", "integer -9999"},
        {"number(4)", ":v", -10000LL, "-10000",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"number(5,2)", ":v", 1000LL, "1000",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"number(4)", ":v", 0LL, "0", "integer 0"},
        // A negative scale rounds to tens, hundreds ...: p - s digits stand
        // before the point.
        {"number(3,-1)", ":v", 1234LL, "1234", "integer 1230"},
        {"number(3,-1)", ":v", 1235LL, "1235", "integer 1240"},
        {"number(3,-1)", ":v", 9994.9, "9994.9", "integer 9990"},
        {"number(3,-1)", ":v", 9995LL, "9995",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"number(2,-2)", ":v", std::string("-1250"), "'-1250'", "integer -1300"},
        {"number", ":v", -123456789012LL, "-123456789012", "integer -123456789012"},
        {"number", ":v", -0.125, "-0.125", "real -0.125"},
        {"varchar2(19)", ":v", std::string("2024-01-02 00:00:0x"), "'2024-01-02 00:00:0x'",
         "text 2024-01-02 00:00:0x"},
        {"varchar2(3)", ":v", std::string("abc"), "'abc'", "text abc"},
        {"varchar2(3)", ":v", std::string("abcd"), "'abcd'", tooLong.c_str()},
        {"varchar2(3)", ":v", 1234LL, "1234", tooLong.c_str()},
        {"varchar2(3)", ":v", 0.5, "0.5", "text .5"},
        {"varchar2(3)", ":v", std::string("a  "), "'a  '", "text a  "},
        // the column's width counts characters, not their bytes in UTF-8
        {"varchar2(3)", ":v", std::string("\u00C9\u20AC\u00E9"), "'\u00C9\u20AC\u00E9'", "text \u00C9\u20AC\u00E9"},
        {"varchar2(3)", ":v", std::string("\u00C9\u20AC\u00E9!"), "'\u00C9\u20AC\u00E9!'", tooLong.c_str()},
        {"varchar2(9)", ":v", std::string("2024-01-02 00:00:00"), "'2024-01-02 00:00:00'", "text 02-JAN-24",
         "ORA-12899: value too large for column \"TAMBRIN\".\"S\".\"C\" (actual: 19, maximum: 9)"},
        {"varchar2(3)", ":v", std::string(), "''", "null"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 19900101LL, "to_date(to_char(19900101), 'yyyymmdd')",
         "text 1990-01-01 00:00:00"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", std::string("19900102"),
         "to_date(to_char('19900102'), 'yyyymmdd')", "text 1990-01-02 00:00:00"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 19900230LL, "to_date(to_char(19900230), 'yyyymmdd')",
         "ORA-01839: date not valid for month specified"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 20240229LL, "to_date(to_char(20240229), 'yyyymmdd')",
         "text 2024-02-29 00:00:00"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 20230229LL, "to_date(to_char(20230229), 'yyyymmdd')",
         "ORA-01839: date not valid for month specified"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 19001301LL, "to_date(to_char(19001301), 'yyyymmdd')",
         "ORA-01843: not a valid month"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 20240100LL, "to_date(to_char(20240100), 'yyyymmdd')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 99991231LL, "to_date(to_char(99991231), 'yyyymmdd')",
         "text 9999-12-31 00:00:00"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 10000101LL, "to_date(to_char(10000101), 'yyyymmdd')",
         "text 1000-01-01 00:00:00"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", 9991231LL, "to_date(to_char(9991231), 'yyyymmdd')",
         "ORA-01843: not a valid month"},
        {"date", "to_date(to_char(:v), 'yyyymmdd')", Bound(), "to_date(to_char(null), 'yyyymmdd')", "null"},
        {"date", "to_date(:v, 'yyyymmdd')", std::string("2024-01-02 10:20:30"),
         "to_date('2024-01-02 10:20:30', 'yyyymmdd')", "text 2024-01-02 10:20:30"},
        {"date", "to_date(:v, 'yyyymmdd')", std::string("  "), "to_date('  ', 'yyyymmdd')", "null"},
        {"date", "to_date(:v, 'mm/dd/yyyy')", std::string("1/2/2003"), "to_date('1/2/2003', 'mm/dd/yyyy')",
         "text 2003-01-02 00:00:00"},
    };
    for (const StoreCase& c : cases) {
        Exec(std::string("create table s (k number, c ") + c.column + ")");
        for (const bool bound : {true, false}) {
            const std::string value = bound ? c.value : c.literal;
            const std::string sql = "insert into s (k, c) values (1, " + value + ")";
            const std::string error = bound ? RunBound(sql, c.bound) : ErrorOf(sql).text;
            const std::string row = Stored();
            const char* expected = !bound && OnServer() && c.serverLiteral ? c.serverLiteral : c.stored;
            EXPECT_EQ(error.empty() ? row : error, expected) << c.column << " " << (bound ? "bound" : c.literal);
            // The same value through UPDATE ... SET.
            if (!bound)
                continue;
            Exec("insert into s (k) values (1)");
            const std::string updateError = RunBound("update s set c = " + value + " where k = 1", c.bound);
            const std::string updated = Stored();
            EXPECT_EQ(updateError.empty() ? updated : updateError, c.stored) << c.column << " update";
        }
        Exec("drop table s");
    }
}

TEST_P(Store, ARefusedValueFailsTheExecuteUntilItIsBoundAgain)
{
    Exec("create table s (k number, c varchar2(3))");
    Cursor c(*m_session);
    c.Parse("insert into s values (:k, :c)");
    c.BindInteger(1, 1);
    c.BindText(2, "abcd"); // refused, but only the execute says so
    EXPECT_THROW(c.Execute(), OraException);
    EXPECT_THROW(c.Execute(), OraException);
    c.BindText(2, "abc");
    EXPECT_EQ(c.Execute(), 1);
    c.BindText(2, "wxyz");
    c.ClearBindings(); // every placeholder NULL again
    EXPECT_EQ(c.Execute(), 1);
    EXPECT_EQ(Query("select k, c from s order by c"), (Rows{{"1", "abc"}, {kNull, kNull}}));
}

TEST_P(Store, TextsMadeForAValueLastUntilTheExecute)
{
    // Each placeholder keeps its own converted text: all three reach the row.
    Exec("create table s (a varchar2(10), b varchar2(10), d date)");
    Cursor c(*m_session);
    c.Parse("insert into s values (:a, :b, to_date(to_char(:d), 'yyyymmdd'))");
    c.BindInteger(1, 123);
    c.BindDouble(2, -0.25);
    c.BindInteger(3, 20240229);
    c.Execute();
    EXPECT_EQ(Query("select a, b, to_char(d, 'yyyy-mm-dd') from s"), (Rows{{"123", "-.25", "2024-02-29"}}));
}

// Whatever StoredAsBound lets through unconverted, the rule stores as it
// is: the cursors bind such values without ApplyStoreRule.
TEST(StoreRules, ValuesStoredAsBoundAreWhatTheRuleStores)
{
    const auto number = [](int precision, int scale) {
        StoreRule r;
        r.kind = StoreRule::Kind::Number;
        r.precision = precision;
        r.scale = scale;
        return r;
    };
    const auto varchar = [](int length) {
        StoreRule r;
        r.kind = StoreRule::Kind::Varchar;
        r.length = length;
        r.column = "\"TAMBRIN\".\"S\".\"C\"";
        return r;
    };
    StoreRule date;
    date.kind = StoreRule::Kind::Date;
    const StoreRule rules[] = {number(-1, 0), number(4, 0),  number(5, 2), number(3, -1), number(1, 0),
                               number(38, 200), varchar(1), varchar(3),  varchar(19),  varchar(4000), date};
    const std::string texts[] = {"a", "abc", "abcd", "1", " 12 ", "2024-01-02 00:00:00", "2024-01-02 00:00:0x",
                                 std::string(19, 'x'), std::string(20, 'x'), "\xc3\xa9t\xc3\xa9"};
    std::vector<BoundValue> values = {BoundValue(), BoundValue::Real(0.5), BoundValue::Real(-2.675),
                                      BoundValue::Real(1e300), BoundValue::Real(HUGE_VAL),
                                      BoundValue::Real(std::nan(""))};
    for (const std::int64_t i : {0LL, 1LL, -1LL, 9LL, 10LL, 999LL, 1000LL, 9999LL, -9999LL, 10000LL,
                                 static_cast<long long>(INT64_MAX), static_cast<long long>(INT64_MIN)})
        values.push_back(BoundValue::Integer(i));
    for (const std::string& t : texts)
        values.push_back(BoundValue::Text(t));
    int asBound = 0;
    for (const StoreRule& rule : rules) {
        for (const BoundValue& in : values) {
            if (!StoredAsBound(rule, in))
                continue;
            ++asBound;
            BoundValue out;
            std::string scratch;
            Error error;
            ASSERT_TRUE(ApplyStoreRule(rule, in, out, scratch, error)) << error.text;
            EXPECT_EQ(out.type, in.type);
            EXPECT_EQ(out.i, in.i);
            EXPECT_EQ(std::memcmp(&out.d, &in.d, sizeof in.d), 0);
            EXPECT_EQ(out.text, in.text);
        }
    }
    EXPECT_GT(asBound, 0);
}

// The digits of an integer against a count, at each power of ten and at
// the ends of the 64-bit range.
TEST(StoreRules, IntegersWithinDigitsAtEachPowerOfTen)
{
    const auto digits = [](std::int64_t v) {
        const std::string text = std::to_string(v);
        return static_cast<std::int64_t>(text.size() - (v < 0 ? 1 : 0));
    };
    std::vector<std::int64_t> values = {0, INT64_MAX, INT64_MIN, INT64_MIN + 1};
    std::vector<std::int64_t> powers = {1}; // 10^0 to 10^18
    while (powers.size() < 19)
        powers.push_back(powers.back() * 10);
    for (const std::int64_t power : powers)
        for (const std::int64_t v : {power - 1, power, power + 1})
            for (const std::int64_t sign : {1, -1})
                values.push_back(sign * v);
    for (const std::int64_t v : values)
        for (std::int64_t n = -1; n <= 21; ++n)
            EXPECT_EQ(WithinDigits(v, n), digits(v) <= n) << v << " in " << n << " digits";
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Store);

} // namespace kvora::test
