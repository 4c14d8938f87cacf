// The embedded-SQL context as the loaders use it: EXECUTE IMMEDIATE of DDL,
// array inserts FOR n rows, cursors opened with input values and fetched
// singly and in arrays, indicators, blank-padded texts, sqlca codes, the
// error text and the statement of the last call.
#include "ora_core_fixture.h"

#include "kvesql.h"
#include "ora_home.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kvora::test {

namespace {

using esql::Context;
using esql::HostVar;

class Esql : public OraFixture
{
protected:
    void Prepare() override
    {
        ctx.Connect("tambrin", "tambrin", "TEST");
        ASSERT_EQ(ctx.sqlca().sqlcode, 0);
        ctx.ExecuteImmediate("create table ds_lel (refnum number, ptnum number(4), lat number(11,6), ptype"
                             " varchar2(1), note varchar2(8)) tablespace PROD_DATA storage (initial 1m next 1m"
                             " pctincrease 10)");
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    }

    std::string Text(const char* p) { return std::string(p); }

    Context ctx;
};

TEST_P(Esql, ArrayInsertForNRowsWithIndicators)
{
    int refnum[3] = {7, 7, 7};
    short ptnum[3] = {1, 2, 3};
    float lat[3] = {29.1234f, 29.5f, -89.25f};
    char ptype[3][2] = {"u", "d", ""};
    char note[3][9] = {"first", "  blank ", "x"};
    short noteInd[3] = {0, 0, -1};
    ctx.Prepare("S1", "insert into ds_lel values (:c1, :c2, :c3, :c4, :c5)");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    ctx.Execute("S1",
                {HostVar::Int32(refnum), HostVar::Int16(ptnum), HostVar::Float(lat), HostVar::Text(ptype[0], 2),
                 HostVar::Text(note[0], 9, noteInd)},
                3);
    EXPECT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 3);
    ctx.Commit();
    // single-precision floats are rounded to the column's scale; trailing
    // blanks are kept; an empty text and a -1 indicator store NULL
    EXPECT_EQ(Query("select ptnum, lat, nvl(ptype, '?'), nvl(note, '?') || '#' from ds_lel order by ptnum"),
              (Rows{{"1", "29.1234", "u", "first#"}, {"2", "29.5", "d", "  blank #"}, {"3", "-89.25", "?", "?#"}}));
}

TEST_P(Esql, CursorsFetchSinglyAndInArraysEndingOn1403)
{
    ctx.Prepare("S1", "insert into ds_lel (refnum, ptnum, note) values (:c1, :c2, :c3)");
    int refnum[5] = {1, 1, 1, 2, 2};
    int ptnum[5] = {1, 2, 3, 1, 2};
    char note[5][9] = {"a", "bb", "", "dddddddd", "e"};
    ctx.Execute("S1", {HostVar::Int32(refnum), HostVar::Int32(ptnum), HostVar::Text(note[0], 9)}, 5);
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    ctx.Prepare("Q1", "SELECT ptnum, note FROM ds_lel WHERE refnum = :c1 ORDER BY ptnum");
    ctx.DeclareCursor("C1", "Q1");
    int key = 1;
    ctx.Open("C1", {HostVar::Int32(&key)});
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    int pt[2] = {};
    char text[2][5] = {};
    short ind[2] = {};
    ctx.Fetch("C1", {HostVar::Int32(pt), HostVar::Text(text[0], 5, ind)}, 2);
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 2);
    EXPECT_EQ(Text(text[0]), "a   ");
    EXPECT_EQ(Text(text[1]), "bb  ");
    ctx.Fetch("C1", {HostVar::Int32(pt), HostVar::Text(text[0], 5, ind)}, 2);
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 3); // the last, partial batch: one row
    EXPECT_EQ(pt[0], 3);
    EXPECT_EQ(ind[0], -1);
    // re-open with a new key runs the query again
    key = 2;
    ctx.Open("C1", {HostVar::Int32(&key)});
    ctx.Fetch("C1", {HostVar::Int32(pt), HostVar::Text(text[0], 5, ind)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 1);
    EXPECT_EQ(Text(text[0]), "dddd"); // cut to the host width
    EXPECT_EQ(ind[0], 8);
    ctx.Fetch("C1", {HostVar::Int32(pt), HostVar::Text(text[0], 5, ind)});
    ctx.Fetch("C1", {HostVar::Int32(pt), HostVar::Text(text[0], 5, ind)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 2);
    ctx.Close("C1");
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    ctx.Fetch("C1", {HostVar::Int32(pt)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1001);
}

// The texts a cursor is opened with are its own until it is opened again:
// host variables changed before the fetch do not change its rows.
TEST_P(Esql, ACursorKeepsTheTextsItWasOpenedWith)
{
    ctx.Prepare("S1", "insert into ds_lel (refnum, note) values (:c1, :c2)");
    int refnum[3] = {1, 2, 3};
    char note[3][9] = {"a", "longer", "bb"};
    ctx.Execute("S1", {HostVar::Int32(refnum), HostVar::Text(note[0], 9)}, 3);
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    ctx.Prepare("Q1", "SELECT refnum FROM ds_lel WHERE note = :c1 OR note = :c2 ORDER BY refnum");
    ctx.DeclareCursor("C1", "Q1");
    const char* const keys[2][2] = {{"longer", "a"}, {"bb", "zz"}}; // opened again with shorter texts
    const std::vector<std::vector<int>> expected = {{1, 2}, {3}};
    char first[9] = {}, second[9] = {};
    for (int run = 0; run < 2; ++run) {
        std::strcpy(first, keys[run][0]);
        std::strcpy(second, keys[run][1]);
        ctx.Open("C1", {HostVar::Text(first, 9), HostVar::Text(second, 9)});
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
        std::strcpy(first, keys[1 - run][0]); // changed after the open
        std::strcpy(second, keys[1 - run][1]);
        int found[3] = {};
        ctx.Fetch("C1", {HostVar::Int32(found)}, 3);
        EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
        EXPECT_EQ(std::vector<int>(found, found + ctx.sqlca().sqlerrd[2]), expected[static_cast<std::size_t>(run)])
            << run;
    }
}

TEST_P(Esql, NullWithoutIndicatorAndSingleRowSelects)
{
    ctx.ExecuteImmediate("insert into ds_lel (refnum) values (1)");
    char note[9] = "keep";
    ctx.SelectInto("select note from ds_lel where refnum = :c1", {}, {HostVar::Text(note, 9)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1008);
    int key = 1;
    ctx.SelectInto("select note from ds_lel where refnum = :c1", {HostVar::Int32(&key)}, {HostVar::Text(note, 9)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1405);
    key = 99;
    ctx.SelectInto("select nvl(note, ' ') from ds_lel where refnum = :c1", {HostVar::Int32(&key)},
                   {HostVar::Text(note, 9)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
    EXPECT_STREQ(note, "keep"); // left as it was
    double count = 0;
    ctx.SelectInto("select count(*) / 4 from ds_lel", {}, {HostVar::Double(&count)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    EXPECT_DOUBLE_EQ(count, 0.25);
}

TEST_P(Esql, UpdateChangingNoRowGives1403AndErrorsAreNegative)
{
    ctx.ExecuteImmediate("update ds_lel set note = 'x' where refnum = 5");
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 0);
    ctx.Prepare("U", "update ds_lel set ptnum = :c1 where refnum = :c11");
    int values[2] = {12345, 1};
    ctx.ExecuteImmediate("insert into ds_lel (refnum) values (1)");
    ctx.Execute("U", {HostVar::Int32(&values[0]), HostVar::Int32(&values[1])});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1438);
    EXPECT_STREQ(ctx.sqlca().sqlerrm.sqlerrmc, "ORA-01438: value larger than specified precision allowed for this colu");
    EXPECT_EQ(ctx.sqlca().sqlerrm.sqlerrml, 70);
    EXPECT_EQ(ctx.ErrorMessage(), "ORA-01438: value larger than specified precision allowed for this column");
    EXPECT_EQ(ctx.LastStatement(), "update ds_lel set ptnum = :c1 where refnum = :c11");
    EXPECT_GT(ctx.LastLine(), 0);
    EXPECT_EQ(ctx.LastUnit(), "ora_core_esql_test.cpp");
    ctx.ExecuteImmediate("select * from nowhere");
    EXPECT_EQ(ctx.sqlca().sqlcode, -942);
}

// The last statement is the text of the last call that had one, also once
// the prepared statement or cursor it came from is gone or made anew.
TEST_P(Esql, TheLastStatementOutlivesTheStatementItCameFrom)
{
    const std::string insert = "insert into ds_lel (refnum) values (:c1)";
    const std::string query = "select refnum from ds_lel where refnum = :c1";
    int key = 1;
    ctx.Prepare("S1", insert);
    ctx.Execute("S1", {HostVar::Int32(&key)});
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    ctx.Execute("NOSUCH", {HostVar::Int32(&key)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1003);
    EXPECT_EQ(ctx.LastStatement(), insert); // a call without a text keeps it
    ctx.Execute("S1", {HostVar::Int32(&key)});
    ctx.Prepare("S1", "insert into nowhere values (:c1)");
    EXPECT_EQ(ctx.sqlca().sqlcode, -942);
    EXPECT_EQ(ctx.LastStatement(), "insert into nowhere values (:c1)");
    ctx.Execute("S1", {HostVar::Int32(&key)}); // the failed Prepare took S1 away
    EXPECT_EQ(ctx.sqlca().sqlcode, -1003);
    ctx.Prepare("S1", insert);
    ctx.Execute("S1", {HostVar::Int32(&key)});
    ctx.Prepare("S1", ""); // no text: the statement goes, its text stays the last
    EXPECT_NE(ctx.sqlca().sqlcode, 0);
    EXPECT_EQ(ctx.LastStatement(), insert);
    ctx.Prepare("S1", insert);
    ctx.Execute("S1", {HostVar::Int32(&key)});
    ctx.Prepare("Q1", query);
    ctx.DeclareCursor("C1", "Q1");
    ctx.Open("C1", {HostVar::Int32(&key)});
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    int found = 0;
    ctx.Fetch("C1", {HostVar::Int32(&found)});
    EXPECT_EQ(found, 1);
    ctx.Close("C1");
    EXPECT_EQ(ctx.LastStatement(), query);
    ctx.Open("C1", {HostVar::Int32(&key)});
    ctx.Fetch("C1", {HostVar::Int32(&found)});
    ctx.DeclareCursor("C1", "Q1");
    EXPECT_EQ(ctx.LastStatement(), query);
    ctx.Execute("S1", {HostVar::Int32(&key)});
    ctx.Commit(true); // the statements go with the connection
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    EXPECT_EQ(ctx.LastStatement(), insert);
    ctx.Execute("S1", {HostVar::Int32(&key)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1012);
    ctx.Connect("tambrin", "tambrin", "TEST");
    ctx.Execute("S1", {HostVar::Int32(&key)});
    EXPECT_EQ(ctx.sqlca().sqlcode, -1003);
}

TEST_P(Esql, ReleaseEndsTheConnection)
{
    ctx.ExecuteImmediate("insert into ds_lel (refnum) values (1)");
    ctx.Rollback();
    ctx.ExecuteImmediate("insert into ds_lel (refnum) values (2)");
    ctx.Commit(true);
    EXPECT_EQ(ctx.sqlca().sqlcode, 0);
    EXPECT_FALSE(ctx.IsConnected());
    ctx.ExecuteImmediate("select 1 from dual");
    EXPECT_EQ(ctx.sqlca().sqlcode, -1012);
    EXPECT_EQ(Value("select refnum from ds_lel"), "2");
    ctx.Connect("tambrin", "bad", "TEST");
    EXPECT_EQ(ctx.sqlca().sqlcode, -1017);
}

TEST_P(Esql, DdlCommitsTheWorkBeforeIt)
{
    ctx.ExecuteImmediate("insert into ds_lel (refnum) values (1)");
    ctx.ExecuteImmediate("create sequence ds_leh_seq start with 1");
    ctx.Rollback();
    EXPECT_EQ(Value("select count(*) from ds_lel"), "1");
    ctx.ExecuteImmediate("drop table ds_lel");
    ctx.ExecuteImmediate("drop table ds_lel");
    EXPECT_EQ(ctx.sqlca().sqlcode, -942);
}

// Text that is not UTF-8 (a Windows-1252 file's) is stored as UTF-8, in
// array inserts and in a query's input alike; UTF-8 text is kept.
TEST_P(Esql, Windows1252TextIsStoredAsUtf8)
{
    int refnum[2] = {1, 2};
    char note[2][9] = {"\x80" "CAF\xC9", "CAF\u00C9"};
    ctx.Prepare("S1", "insert into ds_lel (refnum, note) values (:c1, :c2)");
    ctx.Execute("S1", {HostVar::Int32(refnum), HostVar::Text(note[0], 9)}, 2);
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    ctx.Commit();
    EXPECT_EQ(Query("select refnum, note, length(note) from ds_lel order by refnum"),
              (Rows{{"1", "\u20AC" "CAF\u00C9", "5"}, {"2", "CAF\u00C9", "4"}}));
    char key[6] = "CAF\xC9";
    int found = 0;
    ctx.SelectInto("select count(*) from ds_lel where note like '%' || :c1", {HostVar::Text(key, 6)},
                   {HostVar::Int32(&found)});
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    EXPECT_EQ(found, 2);
}

// A message longer than a console line is wrapped at the last blank between
// words within the line, each word said once, the rest whole on the next line
// (a path past the first line stays whole); a first word longer than the line
// is cut there, its pieces following each other.
TEST_P(Esql, ErrorLinesWrapAtTheBlanksBetweenWords)
{
    const std::string saved = OracleHome();
    const std::string path = "/tmp/" + std::string(60, 'p') + "/registry.ini";
    SetNoOracleHome("the registry file " + path + ", line 3: it is no value");
    Context other;
    other.Connect("tambrin", "tambrin", "TEST");
    SetOracleHome(saved);
    const std::string message = other.ErrorMessage();
    ASSERT_EQ(message.rfind("ORA-12154: TNS:could not resolve the connect identifier specified (no Oracle home: ", 0),
              0u)
        << message;
    for (const std::size_t width : {9u, 20u, 40u, 70u, 300u}) {
        SCOPED_TRACE(width);
        const std::string text = other.ErrorLines(width);
        const std::size_t end = text.find("\n ");
        ASSERT_EQ(end == std::string::npos, message.size() <= width) << text;
        if (end == std::string::npos) {
            EXPECT_EQ(text, message);
            continue;
        }
        const std::string first = text.substr(0, end), rest = text.substr(end + 2);
        EXPECT_LE(first.size(), width) << first;
        EXPECT_EQ(rest.find('\n'), std::string::npos) << rest;
        // the words once, in their order: the first line and the rest make the message
        const bool atWord = message[first.size()] == ' ';
        EXPECT_EQ(first + (atWord ? " " : "") + rest, message) << text;
        // the first line ends between words unless its one word is longer
        if (!atWord) {
            EXPECT_EQ(first.find(' '), std::string::npos) << first;
            EXPECT_EQ(first.size(), width);
        }
        if (width >= 20) {
            EXPECT_NE(rest.find(path), std::string::npos) << rest;
        }
    }
    EXPECT_EQ(other.ErrorLines(70).substr(0, 70),
              "ORA-12154: TNS:could not resolve the connect identifier specified (no\n");
}

// Array DML runs as that many single statements would, however the back
// end sends the rows (on a server: many to a round trip, or by COPY): every
// value arrives as sent, and a row that fails ends the array with the rows
// before it done, in the open transaction, and the rows after it not run.
TEST_P(Esql, ArrayDmlFailingAtARowKeepsTheRowsBeforeIt)
{
    constexpr int kRows = 2500; // more than one round trip of rows
    ctx.ExecuteImmediate("create table ds_key (k number primary key, t varchar2(6), d date)");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    std::vector<int> keys(kRows);
    std::vector<char> texts(kRows * 8, '\0');
    std::vector<char> dates(kRows * 9, '\0');
    std::vector<short> nulls(kRows, 0);
    const char* odd[] = {"a\tb", "c\nd", "e\\f", "\\N", "g\rh", "'i\""};
    const auto fill = [&] {
        for (int i = 0; i < kRows; ++i) {
            keys[i] = i + 1;
            std::snprintf(&texts[i * 8], 8, "%s", i < 6 ? odd[i] : ("r" + std::to_string(i)).c_str());
            std::snprintf(&dates[i * 9], 9, "%08d", 20000101 + i % 28);
            nulls[i] = i % 7 == 3 ? -1 : 0;
        }
    };
    const auto vars = [&] {
        return esql::HostVars{HostVar::Int32(keys.data()), HostVar::Text(texts.data(), 8, nulls.data()),
                              HostVar::Text(dates.data(), 9)};
    };
    struct Case
    {
        const char* name;
        const char* statement;
        int failAt;         // the row made to fail (-1: none)
        const char* change; // how: "key" repeats an earlier key, "long" is too long for t
        long expectedCode;
    };
    const Case cases[] = {
        {"bare placeholders", "insert into ds_key values (:k, :t, to_date(:d,'yyyymmdd'))", -1, "", 0},
        {"bare placeholders, a repeated key", "insert into ds_key values (:k, :t, to_date(:d,'yyyymmdd'))", 1700,
         "key", -1},
        {"an expression", "insert into ds_key (k, t, d) values (:k, lower(:t), to_date(:d,'yyyymmdd') + 0)", 1300,
         "key", -1},
        {"a text too long", "insert into ds_key values (:k, :t, to_date(:d,'yyyymmdd'))", 900, "long", -12899},
        {"the first row", "insert into ds_key values (:k, :t, to_date(:d,'yyyymmdd'))", 0, "long", -12899},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.ExecuteImmediate("delete from ds_key");
        ctx.Commit();
        fill();
        if (std::string(c.change) == "key")
            keys[c.failAt] = 5;
        else if (std::string(c.change) == "long")
            std::snprintf(&texts[c.failAt * 8], 8, "%s", "TOOLONG");
        ctx.Prepare("A", c.statement);
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
        ctx.Execute("A", vars(), kRows);
        const int done = c.failAt < 0 ? kRows : c.failAt;
        EXPECT_EQ(ctx.sqlca().sqlcode, c.expectedCode) << ctx.ErrorMessage();
        EXPECT_EQ(ctx.sqlca().sqlerrd[2], done);
        // the rows done are in the open transaction of this connection
        int rows = -1;
        ctx.SelectInto("select count(*) from ds_key", {}, {HostVar::Int32(&rows)});
        EXPECT_EQ(rows, done);
        ctx.Commit();
        EXPECT_EQ(Value("select count(*) from ds_key"), std::to_string(done));
        if (done > 0) {
            EXPECT_EQ(Value("select max(k) from ds_key"), std::to_string(done));
        }
    }
    // every value as it was sent: texts with tabs, line ends and backslashes,
    // NULLs, dates
    ctx.ExecuteImmediate("delete from ds_key");
    fill();
    ctx.Prepare("A", "insert into ds_key values (:k, :t, to_date(:d,'yyyymmdd'))");
    ctx.Execute("A", vars(), kRows);
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    ctx.Commit();
    const Rows stored = Query("select k, nvl(t, '?'), to_char(d, 'yyyymmdd') from ds_key where k <= 8 order by k");
    Rows expected;
    for (int i = 0; i < 8; ++i)
        expected.push_back({std::to_string(i + 1), nulls[i] ? "?" : std::string(&texts[i * 8]),
                            std::string(&dates[i * 9])});
    EXPECT_EQ(stored, expected);

    // an update array: work done before it stays, a repeated key ends it
    ctx.ExecuteImmediate("insert into ds_key (k) values (100000)");
    std::vector<int> from(kRows), to(kRows);
    for (int i = 0; i < kRows; ++i) {
        from[i] = i + 1;
        to[i] = i == 2100 ? 100000 : i + 1 + 50000;
    }
    ctx.Prepare("U", "update ds_key set k = :n where k = :o");
    ctx.Execute("U", {HostVar::Int32(to.data()), HostVar::Int32(from.data())}, kRows);
    EXPECT_EQ(ctx.sqlca().sqlcode, -1);
    EXPECT_EQ(ctx.sqlca().sqlerrd[2], 2100);
    ctx.Commit();
    EXPECT_EQ(Value("select count(*) from ds_key where k > 50000"), "2101");
    EXPECT_EQ(Value("select count(*) from ds_key"), std::to_string(kRows + 1));
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Esql);

} // namespace kvora::test
