// The four exports on a database made by the schema scripts: the rows of a
// refnum replaced by the parsed casing strings and completions, or its
// error row written, and the tables left as they were when a statement
// fails.
#include "xuparsing_env.h"

#include "XuParsing.h"
#include "kvmessagebox.h"

#include <cstring>

// A namespace of its own: the fixture's name is the helpers' row list type.
namespace xprows {
namespace {

using namespace xptest;
using namespace xuparsing;

const char* const kUser = "TAMBRIN";
const char* const kPassword = "tambrin";
const char* const kService = "TEST";

const std::string kCaseColumns = "select refnum, casing_type, size_at_top, size_at_base, depth_at_top, depth_at_base, "
                                 "penetration_depth, sacks, comments from TAMBRIN.scout_weh_case_info ";

class Rows : public Installation
{
protected:
    void Casing(int refnum, const std::string& text) { KvCasing(kUser, kPassword, kService, refnum, text.c_str()); }
    void Completion(int refnum, const std::string& text)
    {
        KvCompletion(kUser, kPassword, kService, refnum, text.c_str());
    }
    xptest::Rows CaseRows(int refnum)
    {
        return Query(kCaseColumns + "where refnum = " + std::to_string(refnum) + " order by depth_at_top");
    }
    std::string Count(const std::string& table, const std::string& where)
    {
        return Value("select count(*) from TAMBRIN." + table + " where " + where);
    }

    kvui::MessageCapture m_boxes;
};

TEST_F(Rows, ASoundCasingTextReplacesTheRefnumsRows)
{
    Sql({"insert into TAMBRIN.SCOUT_WEH_CASE_INFO (refnum, casing_type, size_at_top) values (11, 'OLDROW', 5)",
         "insert into TAMBRIN.SCOUT_WEH_CASE_INFO (refnum, casing_type, size_at_top) values (12, 'OTHER', 5)"});
    Casing(11, "20 @ 150' W/ 300 SXS 13-3/8 @ 2500' W/ 1200 SX, 7 LNR @ 9000-12000' <SET IN SALT>");
    const xptest::Rows expected = {
        {"11", "CASING", "20", kNull, "150", kNull, "300", kNull, kNull},
        {"11", "CASING", "13.375", kNull, "2500", kNull, kNull, "1200", kNull},
        {"11", "LINER", "7", kNull, "9000", "12000", kNull, kNull, "SET IN SALT"},
    };
    EXPECT_EQ(CaseRows(11), expected);
    EXPECT_EQ(Count("scout_weh_case_info", "refnum = 12"), "1");
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
}

TEST_F(Rows, AnUnsoundCasingTextWritesOnlyItsErrorRow)
{
    Casing(11, "20 @ 150'");
    Casing(11, "20 @ 150', 9-5/8 @ 40000', 7 @ 9000 O'NEIL");
    EXPECT_EQ(CaseRows(11), (xptest::Rows{{"11", "CASING", "20", kNull, "150", kNull, kNull, kNull, kNull}}));
    EXPECT_EQ(Query("select refnum, err_mesg from TAMBRIN.TEMP_CASING"),
              (xptest::Rows{{"11", "ERROR: depth_at_top [40000] out of bounds\n"
                                   "ERROR: unexpected token [O'NEIL] expecting size_at_base\n"}}));

    // a second failure replaces the error row, a sound text removes it
    Casing(11, "@ 9500");
    EXPECT_EQ(Query("select err_mesg from TAMBRIN.TEMP_CASING where refnum = 11"),
              (xptest::Rows{{"ERROR: incomplete data - missing size_at_top\n"}}));
    Casing(11, "7 @ 9000");
    EXPECT_EQ(Count("TEMP_CASING", "refnum = 11"), "0");
    EXPECT_EQ(CaseRows(11), (xptest::Rows{{"11", "CASING", "7", kNull, "9000", kNull, kNull, kNull, kNull}}));
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
}

TEST_F(Rows, AnEmptyCasingTextRemovesTheRefnumsRows)
{
    Casing(11, "7 @ 9000");
    Sql({"insert into TAMBRIN.TEMP_CASING values (11, 'old error')"});
    for (const char* text : {"", "   "}) {
        Casing(11, text);
        EXPECT_EQ(Count("scout_weh_case_info", "refnum = 11"), "0") << '"' << text << '"';
        EXPECT_EQ(Count("TEMP_CASING", "refnum = 11"), "0") << '"' << text << '"';
    }
}

TEST_F(Rows, ZerosAndEmptyTextsAreWrittenAsNull)
{
    Casing(0, "7 @ 9000 <O'BRIEN'S JOB>");
    EXPECT_EQ(Query(kCaseColumns),
              (xptest::Rows{{kNull, "CASING", "7", kNull, "9000", kNull, kNull, kNull, "O'BRIEN'S JOB"}}));
    // the deletes of refnum 0 look for REFNUM = 0, which the NULL row is not
    Casing(0, "5 @ 50");
    EXPECT_EQ(Value("select count(*) from TAMBRIN.scout_weh_case_info where refnum is null"), "2");
}

TEST_F(Rows, AFailingInsertLeavesTheCasingRowsAsTheyWere)
{
    Sql({"drop table TAMBRIN.SCOUT_WEH_CASE_INFO",
         "create table TAMBRIN.SCOUT_WEH_CASE_INFO (refnum NUMBER, casing_type VARCHAR2(20), size_at_top NUMBER(1), "
         "size_at_base NUMBER, depth_at_top NUMBER, depth_at_base NUMBER, penetration_depth NUMBER, sacks NUMBER, "
         "comments VARCHAR2(255))",
         "insert into TAMBRIN.SCOUT_WEH_CASE_INFO (refnum, casing_type, size_at_top) values (11, 'KEPT', 9)",
         "insert into TAMBRIN.TEMP_CASING values (11, 'old error')"});
    Casing(11, "7 @ 9000 13-3/8 @ 2500");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("ORA-01438"), std::string::npos) << m_boxes.Texts()[0];
    EXPECT_EQ(Query("select casing_type from TAMBRIN.SCOUT_WEH_CASE_INFO"), (xptest::Rows{{"KEPT"}}));
    EXPECT_EQ(Count("TEMP_CASING", "refnum = 11"), "1");
}

TEST_F(Rows, AFailedLogonShowsItsMessageAndWritesNothing)
{
    KvCasing(kUser, "wrong", kService, 11, "7 @ 9000");
    KvCompletion(kUser, "wrong", kService, 11, "FOO");
    ASSERT_EQ(m_boxes.Count(), 2u);
    for (const std::string& text : m_boxes.Texts())
        EXPECT_NE(text.find("ORA-01017"), std::string::npos) << text;
    EXPECT_EQ(Count("scout_weh_case_info", "1 = 1"), "0");
    EXPECT_EQ(Count("TEMP_COMPLETION", "1 = 1"), "0");
}

TEST_F(Rows, ParseCasingDropsThreeLeadingFields)
{
    struct Case
    {
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {"$$$9-5/8 CSG 9500'", "9-5/8 CSG 9500'"},
        {"A$BB$C$7 @ 9000$ <X>", "7 @ 9000$ <X>"},
        {"A$7 @ 9000", "7 @ 9000"},
        {"7 @ 9000", "7 @ 9000"},
    };
    for (const Case& c : cases) {
        std::vector<char> message(c.message, c.message + std::strlen(c.message) + 1);
        ParseCasing(21, message.data(), kUser, kPassword, kService);
        EXPECT_STREQ(message.data(), c.text) << c.message;
    }
    EXPECT_EQ(CaseRows(21), (xptest::Rows{{"21", "CASING", "7", kNull, "9000", kNull, kNull, kNull, kNull}}));
    EXPECT_EQ(Count("TEMP_CASING", "1 = 1"), "0");
}

const std::string kDiziColumns =
    "select refnum, status, to_char(dizi_date,'MM/DD/YYYY'), dizi_name, sand_name, top_of_perf, base_of_perf, "
    "perf_flag, initial_prod_gas, gas_flag, initial_prod_oil, initial_prod_pipeline_oil, initial_prod_cond, "
    "initial_prod_sediment, initial_prod_water, flowing_tubing_pressure, shut_in_tubing_pressure, casing_pressure, "
    "gas_oil_ratio, gas_condensate_ratio, gravity, choke_size, choke_type, comments from TAMBRIN.SCOUT_WEH_DIZI_INFO ";

// A row of SCOUT_WEH_DIZI_INFO with the given columns (by position) set.
xptest::Row DiziRow(const std::vector<std::pair<int, std::string>>& values)
{
    xptest::Row row(24, kNull);
    for (const auto& [column, value] : values)
        row[static_cast<std::size_t>(column)] = value;
    return row;
}

TEST_F(Rows, ASoundCompletionTextReplacesTheRefnumsRows)
{
    Sql({"insert into TAMBRIN.SCOUT_WEH_DIZI_INFO (refnum, status) values (31, 'OLD')",
         "insert into TAMBRIN.SCOUT_WEH_DIZI_INFO (refnum, status) values (32, 'OTHER')"});
    Completion(31, "DIZI 5/12/87 PERFS 8500-8510, 8600-8620 IP 1200 MCF DRY GAS 20/64 CK GTY N/A 'B-4 SAND' "
                   "<FLOWED O'NEIL'S WAY>");
    const xptest::Rows expected = {
        DiziRow({{0, "31"}, {2, "05/12/1987"}, {5, "8500"}, {6, "8510"}}),
        DiziRow({{0, "31"},
                 {4, "B-4 SAND"},
                 {5, "8600"},
                 {6, "8620"},
                 {8, "1200"},
                 {9, "DRY GAS"},
                 {20, "-9999"},
                 {21, ".3125"},
                 {23, "FLOWED O'NEIL'S WAY"}}),
    };
    EXPECT_EQ(Query(kDiziColumns + "where refnum = 31 order by top_of_perf"), expected);
    EXPECT_EQ(Count("SCOUT_WEH_DIZI_INFO", "refnum = 32"), "1");
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
}

TEST_F(Rows, AnUnsoundCompletionTextWritesOnlyItsErrorRow)
{
    Completion(31, "P&A 6/3/81");
    Completion(31, "FOO");
    EXPECT_EQ(Query("select refnum, err_mesg from TAMBRIN.TEMP_COMPLETION"),
              (xptest::Rows{{"31", "ERROR: Unexpected token [FOO]\n"}}));
    EXPECT_EQ(Query("select status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 31"), (xptest::Rows{{"P&A"}}));

    // an error that is not hard keeps the rows from being written too
    Completion(31, "CK 20");
    EXPECT_EQ(Query("select err_mesg from TAMBRIN.TEMP_COMPLETION where refnum = 31"),
              (xptest::Rows{{"ERROR: Choke should always be expressed in 64ths [20]\n"}}));
    EXPECT_EQ(Query("select status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 31"), (xptest::Rows{{"P&A"}}));

    Completion(31, "D&A");
    EXPECT_EQ(Count("TEMP_COMPLETION", "refnum = 31"), "0");
    EXPECT_EQ(Query("select status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 31"), (xptest::Rows{{"D&A"}}));
}

TEST_F(Rows, CompletionsOfRefnumZeroAndEmptyTexts)
{
    Completion(0, "P&A");
    EXPECT_EQ(Query("select refnum, status from TAMBRIN.SCOUT_WEH_DIZI_INFO"), (xptest::Rows{{kNull, "P&A"}}));
    Completion(41, "D&A");
    Sql({"insert into TAMBRIN.TEMP_COMPLETION values (41, 'old error')"});
    Completion(41, "  ");
    EXPECT_EQ(Count("SCOUT_WEH_DIZI_INFO", "refnum = 41"), "0");
    EXPECT_EQ(Count("TEMP_COMPLETION", "refnum = 41"), "0");
}

TEST_F(Rows, ParsecomTakesTheTextAfterTheLastDollar)
{
    parsecom(51, "A$B$P&A 6/3/81", kUser, kPassword, kService);
    parsecom(52, "D&A 7/4/82", kUser, kPassword, kService);
    EXPECT_EQ(Query("select refnum, status, to_char(dizi_date,'MM/DD/YYYY') from TAMBRIN.SCOUT_WEH_DIZI_INFO "
                    "order by refnum"),
              (xptest::Rows{{"51", "P&A", "06/03/1981"}, {"52", "D&A", "07/04/1982"}}));
}

// A date that no calendar has fails its insert: the old rows stay.
TEST_F(Rows, AFailingInsertLeavesTheCompletionRowsAsTheyWere)
{
    Completion(61, "P&A 6/3/81");
    Completion(61, "PERFS 8500-8510 DIZI 2/30/87");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("ORA-01839"), std::string::npos) << m_boxes.Texts()[0];
    EXPECT_EQ(Query("select status, top_of_perf from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 61"),
              (xptest::Rows{{"P&A", kNull}}));
}

// The completion side logs on with the password in lower case.
TEST_F(Rows, TheCompletionSideLowerCasesThePassword)
{
    KvCompletion(kUser, "TAMBRIN", kService, 71, "P&A");
    KvCasing(kUser, "TAMBRIN", kService, 71, "7 @ 9000");
    EXPECT_EQ(Count("SCOUT_WEH_DIZI_INFO", "refnum = 71"), "1");
    EXPECT_EQ(Count("scout_weh_case_info", "refnum = 71"), "0");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("ORA-01017"), std::string::npos);
}

} // namespace
} // namespace xprows
