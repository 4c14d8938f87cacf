// Statements run over and over, as the loaders run them: the same text
// parsed again after the table changed, two cursors on one text at once,
// a statement prepared again for every row with the host variables changed
// in between, and format models that alternate row after row.
#include "ora_core_fixture.h"

#include "kvesql.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kvora::test {

namespace {

using esql::Context;
using esql::HostVar;

class Reuse : public OraFixture
{
protected:
    // Columns of the select list of `sql`.
    int ColumnsOf(const std::string& sql)
    {
        Cursor c(*m_session);
        c.Parse(sql);
        return c.ColumnCount();
    }
};

TEST_P(Reuse, TheSameTextFollowsATableThatWasMadeAgain)
{
    Exec("create table r (a number)");
    Exec("insert into r values (1)");
    EXPECT_EQ(ColumnsOf("select * from r"), 1);
    EXPECT_EQ(ErrorOf("insert into r values ('x')").code, 1722);

    Exec("drop table r");
    Exec("create table r (a varchar2(5), b varchar2(5))");
    EXPECT_EQ(ColumnsOf("select * from r"), 2);
    // The column is text now: the same insert text stores the text.
    EXPECT_EQ(ErrorOf("insert into r values ('x')").code, 947); // not enough values
    Exec("insert into r (a) values ('x')");
    EXPECT_EQ(Query("select * from r"), (Rows{{"x", kNull}}));
}

// A text run, then run again after another logon changed what it names:
// in a logon of its own each time (the first logged off before the
// change), and in one logon that stays open through the change.  Either
// way the second run works on the catalog as it is now.  (A server tells
// a logon of another's change with its next answer: the logon that stays
// open runs a statement first, as any of its statements after the change
// would be.  "#" in a name stands for the way, so that each way makes its
// own objects.)
TEST_P(Reuse, ATextRunAgainFollowsWhatChangedSinceItRanBefore)
{
    struct Case
    {
        std::vector<std::string> make, change;
        std::string run;  // before and after the change
        std::string look; // what shows its effect ("": the rows `run` reads)
        Rows before, after;
    };
    const Case cases[] = {
        {{"create table r1# (a number)", "insert into r1# values (1)"},
         {"drop table r1#", "create table r1# (a number, b varchar2(5))", "insert into r1# values (2, 'x')"},
         "select * from r1#",
         "",
         {{"1"}},
         {{"2", "x"}}},
        {{"create table r2# (a number)"},
         {"delete from r2#", "drop table r2#", "create table r2# (a varchar2(5))"},
         "insert into r2# values ('07')",
         "select a from r2#",
         {{"7"}},
         {{"07"}}},
        {{"create table t1# (v number)", "insert into t1# values (1)", "create table t2# (v number)",
          "insert into t2# values (2)", "create public synonym s3# for TAMBRIN.t1#"},
         {"drop public synonym s3#", "create public synonym s3# for TAMBRIN.t2#"},
         "select v from s3#",
         "",
         {{"1"}},
         {{"2"}}},
        {{"create view w4# as select 1 v from dual"},
         {"create or replace view w4# as select 'two' v from dual"},
         "select v from w4#",
         "",
         {{"1"}},
         {{"two"}}},
        {{"create table x5# (v number)", "insert into x5# values (1)", "create table y5# (v number)",
          "insert into y5# values (5)"},
         {"drop table x5#", "create public synonym x5# for TAMBRIN.y5#"},
         "select v from x5#",
         "",
         {{"1"}},
         {{"5"}}},
        {{"create table a6# (v number)", "insert into a6# values (1)", "create public synonym z6# for TAMBRIN.a6#"},
         {"create table z6# (v number)", "insert into z6# values (9)"},
         "select v from z6#",
         "",
         {{"1"}},
         {{"9"}}},
    };
    for (const bool stayOpen : {false, true}) {
        const auto named = [stayOpen](std::string sql) {
            std::replace(sql.begin(), sql.end(), '#', stayOpen ? '1' : '0');
            return sql;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(named(c.run) + (stayOpen ? " in one logon" : " in a logon each"));
            for (const std::string& sql : c.make)
                Exec(named(sql));
            Exec("commit");
            std::unique_ptr<Session> open = stayOpen ? Logon() : nullptr;
            const auto run = [&] {
                std::unique_ptr<Session> own = stayOpen ? nullptr : Logon();
                Session& s = stayOpen ? *open : *own;
                if (c.look.empty())
                    return Query(s, named(c.run));
                Exec(s, named(c.run));
                Exec(s, "commit");
                return Query(named(c.look));
            };
            EXPECT_EQ(run(), c.before);
            for (const std::string& sql : c.change)
                Exec(named(sql));
            Exec("commit");
            if (open) {
                EXPECT_EQ(Query(*open, "select 1 from dual"), (Rows{{"1"}}));
            }
            EXPECT_EQ(run(), c.after);
        }
    }
}

TEST_P(Reuse, TwoCursorsOnOneTextFetchEachTheirOwnRows)
{
    Exec("create table r (n number)");
    for (int i = 1; i <= 5; ++i)
        Exec("insert into r values (" + std::to_string(i) + ")");
    const char* sql = "select n from r where n >= :lo order by n";
    {
        // Run once and closed before: its statement may serve again.
        Cursor earlier(*m_session);
        earlier.Parse(sql);
        earlier.BindInteger(1, 2);
        earlier.Execute();
        ASSERT_TRUE(earlier.Fetch());
    }
    Cursor first(*m_session), second(*m_session);
    first.Parse(sql);
    first.BindInteger(1, 1);
    first.Execute();
    ASSERT_TRUE(first.Fetch());
    EXPECT_EQ(first.Integer(0), 1);
    {
        // A cursor closed while the first one runs leaves it alone.
        Cursor passing(*m_session);
        passing.Parse(sql);
        passing.BindInteger(1, 4);
        passing.Execute();
        ASSERT_TRUE(passing.Fetch());
        EXPECT_EQ(passing.Integer(0), 4);
    }
    second.Parse(sql);
    second.BindInteger(1, 3);
    second.Execute();
    std::string both;
    for (;;) {
        const bool a = first.Fetch();
        const bool b = second.Fetch();
        if (!a && !b)
            break;
        both += (a ? std::to_string(first.Integer(0)) : "-") + (b ? std::to_string(second.Integer(0)) : "-") + " ";
    }
    EXPECT_EQ(both, "23 34 45 5- ");
}

TEST_P(Reuse, APreparedStatementKeepsTheValuesOfEachExecute)
{
    Exec("create table r (n number, t varchar2(8))");
    Context ctx;
    ctx.Connect("tambrin", "tambrin", "TEST");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    char text[9] = {};
    int n = 0;
    for (int row = 1; row <= 3; ++row) {
        // As a loader does it: the statement prepared again for every row,
        // the host variables filled anew.
        ctx.Prepare("INS", "insert into r values (:c1, :c2)");
        n = row;
        const std::string value = "row " + std::to_string(row);
        std::memcpy(text, value.c_str(), value.size() + 1);
        ctx.Execute("INS", {HostVar::Int32(&n), HostVar::Text(text, sizeof text)});
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
        std::memset(text, 'z', sizeof text - 1); // changed after the execute
    }
    // An array whose second row fails keeps the first one.
    int numbers[3] = {4, 5, 6};
    char wide[3][10] = {"four", "toolongtx", "six"}; // nine characters do not fit
    ctx.Execute("INS", {HostVar::Int32(numbers), HostVar::Text(wide[0], 10)}, 3);
    EXPECT_EQ(ctx.sqlca().sqlcode, -12899);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 1);
    ctx.Commit();
    EXPECT_EQ(Query("select n, t from r order by n"),
              (Rows{{"1", "row 1"}, {"2", "row 2"}, {"3", "row 3"}, {"4", "four"}}));
    // No row found keeps its own text after another error.
    ctx.SelectInto("select n from nosuch", {}, {HostVar::Int32(&n)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -942);
    ctx.SelectInto("select n from r where n = 99", {}, {HostVar::Int32(&n)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
    EXPECT_EQ(ctx.ErrorMessage(), "ORA-01403: no data found");
}

// The values a prepared statement last ran with go with it only until it is
// given back: a cursor that takes the same text afterwards and binds
// nothing stores NULLs, whatever became of the host variables.
TEST_P(Reuse, AStatementGivenBackKeepsNoValueOfItsLastExecute)
{
    Exec("create table r (n number, t varchar2(8))");
    Context ctx;
    ctx.Connect("tambrin", "tambrin", "TEST");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    const char* sql = "insert into r values (:c1, :c2)";
    ctx.Prepare("INS", sql);
    char text[9] = {};
    int n = 0;
    for (const char* value : {"one", "two"}) {
        ++n;
        std::snprintf(text, sizeof text, "%s", value);
        ctx.Execute("INS", {HostVar::Int32(&n), HostVar::Text(text, sizeof text)});
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    }
    std::memset(text, 'z', sizeof text - 1);
    ctx.Prepare("INS", "select n from r"); // the insert's cursor gives its statement back
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    {
        Cursor c(*ctx.session());
        c.Parse(sql);
        EXPECT_EQ(c.Execute(), 1);
    }
    ctx.Commit();
    EXPECT_EQ(Query("select n, t from r order by n"), (Rows{{"1", "one"}, {"2", "two"}, {kNull, kNull}}));
}

// One prepared insert run row after row through the same host variables,
// as the well loader runs its writes: each value stored is the row's own,
// whether it stays as it was, changes at the same length or another, turns
// NULL and back, or follows a row that failed.
TEST_P(Reuse, EachRowThroughTheSameHostVariablesStoresItsOwnValues)
{
    Exec("create table r (k number primary key, n number, x number, t varchar2(8), d date)");
    Context ctx;
    ctx.Connect("tambrin", "tambrin", "TEST");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    ctx.Prepare("INS", "insert into r values (:c1, :c2, :c3, :c4, to_date(to_char(:c5),'yyyymmdd'))");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    struct Row
    {
        int k, n;
        double x;
        const char* t;
        int d;
        bool stored; // false: the key of an earlier row
    };
    constexpr int kNullNumber = -1;
    const Row rows[] = {
        {1, 7, 1.5, "aaaa", 20200101, true},   {2, 7, 1.5, "aaaa", 20200101, true},
        {3, 7, 2.5, "bbbb", 20200102, true},   {4, kNullNumber, 2.5, "cc", 20210202, true},
        {4, 9, 2.5, "cc", 20210202, false},    {5, 9, 2.5, "cc", 20210202, true},
        {6, kNullNumber, 0, "", 0, true},      {7, 7, 1.5, "aaaa", 20200101, true},
        {8, 7, 1.5, "aaaaaaaa", 20200101, true},
    };
    int k = 0, n = 0, d = 0;
    double x = 0;
    char t[9] = {};
    short nInd = 0, xInd = 0, dInd = 0;
    const esql::HostVars vars = {HostVar::Int32(&k), HostVar::Int32(&n, &nInd), HostVar::Double(&x, &xInd),
                                 HostVar::Text(t, sizeof t), HostVar::Int32(&d, &dInd)};
    Rows expected;
    for (const Row& row : rows) {
        k = row.k;
        n = row.n;
        nInd = row.n == kNullNumber ? -1 : 0;
        x = row.x;
        xInd = row.d == 0 ? -1 : 0; // the row without a date has no number either
        std::snprintf(t, sizeof t, "%s", row.t);
        d = row.d;
        dInd = row.d == 0 ? -1 : 0;
        ctx.Execute("INS", vars);
        EXPECT_EQ(ctx.sqlca().sqlcode, row.stored ? 0 : -1) << row.k << ": " << ctx.ErrorMessage();
        if (!row.stored)
            continue;
        const std::string date = row.d == 0 ? std::string() : std::to_string(row.d);
        expected.push_back({std::to_string(row.k), nInd < 0 ? kNull : std::to_string(row.n),
                            xInd < 0 ? kNull : OracleNumberText(row.x), *row.t ? row.t : kNull,
                            date.empty() ? kNull : date});
    }
    ctx.Commit();
    EXPECT_EQ(Query("select k, n, x, t, to_char(d, 'yyyymmdd') from r order by k"), expected);
}

TEST_P(Reuse, FormatModelsThatAlternateRowAfterRow)
{
    Exec("create table r (n number, d varchar2(10), m varchar2(10))");
    Exec("insert into r values (1, '01/02/2003', 'mm/dd/yyyy')");
    Exec("insert into r values (2, '01/02/2003', 'dd/mm/yyyy')");
    Exec("insert into r values (3, '2003.02.01', 'yyyy.mm.dd')");
    Exec("insert into r values (4, '01/02/2003', 'qq/zz')");
    EXPECT_EQ(Query("select n, to_char(to_date(d, m), 'yyyy-mm-dd') from r where n < 4 order by n"),
              (Rows{{"1", "2003-01-02"}, {"2", "2003-02-01"}, {"3", "2003-02-01"}}));
    // A model that does not compile fails every time it is used.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ErrorOf("select to_date(d, m) from r where n = 4").code, 1821) << i;
}

// The tracer sees each run once it ends, with the values bound to it and
// the rows it fetched or changed; nothing once it is taken away.
TEST_P(Reuse, TheTracerReportsEachRunWithItsValuesAndRows)
{
    Exec("create table r (n number, s varchar2(5))");
    for (int i = 1; i <= 5; ++i)
        Exec("insert into r values (" + std::to_string(i) + ", 'v" + std::to_string(i) + "')");
    std::vector<TracedStatement> seen;
    SetStatementTracer([&](const TracedStatement& t) { seen.push_back(t); });
    const char* sql = "select n from r where n >= :lo and s <> :s order by n";
    {
        Cursor c(*m_session);
        c.Parse(sql);
        c.BindInteger(1, 2);
        c.BindText(2, "v3");
        c.Execute();
        while (c.Fetch()) {
        }
        EXPECT_EQ(seen.size(), 1u); // reported at the last row
        c.BindDouble(1, 4.5);
        c.Execute();
        ASSERT_TRUE(c.Fetch()); // one row of the second run, then closed
    }
    {
        Cursor u(*m_session);
        u.Parse("update r set s = :s where n < :n");
        u.BindNull(1);
        u.BindInteger(2, 3);
        u.Execute();
    }
    SetStatementTracer(nullptr);
    Exec("delete from r");
    using T = TracedValue::Type;
    const TracedValue v3{T::Text, 0, 0.0, "v3"};
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (TracedStatement{sql, {{T::Integer, 2, 0.0, ""}, v3}, 3, true}));
    EXPECT_EQ(seen[1], (TracedStatement{sql, {{T::Real, 0, 4.5, ""}, v3}, 1, true}));
    EXPECT_EQ(seen[2], (TracedStatement{"update r set s = :s where n < :n", {{}, {T::Integer, 3, 0.0, ""}}, 2, false}));
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Reuse);

} // namespace kvora::test
