// The completion, test and production kind on the demo database: the three
// detail datasets of the "+" part, the year's production summed per test,
// the next completion dataset for a well without rows, dates and months,
// missing values, refused detail parts, and the byte layout.
#include "wells_env.h"

#include "wells/KvRepDbWpct.h"

#include <cstddef>
#include <map>

namespace welltest {
namespace {

class WellPct : public WellsTest
{
protected:
    // Wells with rows in the report over GULF_MEXICO alone, in id order.
    std::vector<std::string> WellsWithRows(int most)
    {
        return Wells("h.well_id in (select x.well_id from TAMBRIN.GULF_MEXICO_WELL_TEST x,"
                     " TAMBRIN.GULF_MEXICO_WELL_DIZI c, TAMBRIN.GULF_MEXICO_WPRO_HDR p, TAMBRIN.GULF_MEXICO_WPRO_DAT d"
                     " where c.well_id = x.well_id and c.dizi_name = x.dizi_name and p.well_id = c.well_id and"
                     " p.refnum = d.refnum and d.dizi_name = c.dizi_name and trunc(d.prod_date / 100) ="
                     " to_number(to_char(x.start_date, 'yyyy')))",
                     most);
    }
};

// Each row: the test, its completion and the sums of the completion's
// months in the test's year, from the datasets of the "+" part in the
// order completions, production, tests.
TEST_P(WellPct, TheThreeDatasetsAndTheYearsSums)
{
    const std::vector<std::string> ids = WellsWithRows(3);
    ASSERT_EQ(ids.size(), 3u);
    EnsureScriptTables("production", "PCTCASE", {"PCTCASE_WELL_DIZI", "PCTCASE_WELL_TEST"}, true);
    const std::string first = "'" + ids[0] + "'";
    Sql({"delete from GOMDATA.PCTCASE_WELL_DIZI", "delete from GOMDATA.PCTCASE_WELL_TEST",
         "insert into GOMDATA.PCTCASE_WELL_DIZI select * from TAMBRIN.GULF_MEXICO_WELL_DIZI where well_id = " + first,
         "insert into GOMDATA.PCTCASE_WELL_TEST select * from TAMBRIN.GULF_MEXICO_WELL_TEST where well_id = " + first,
         "update GOMDATA.PCTCASE_WELL_DIZI set company_name = 'FROM COMPLETIONS', mailing_address_1 = null,"
         " kb_elevation = null",
         "update GOMDATA.PCTCASE_WELL_TEST set test_type_code = 'XYZ', choke_size = null"},
        true);
    const std::string clause = LinkClause("WELL_ID", ids);

    // Completions and tests of the copies, production of GULF_MEXICO: only
    // the first well has rows.
    const Fetched f = Fetch("wpct", kMain + ";GOMDATA.PCTCASE+TAMBRIN.GULF_MEXICO+GOMDATA.PCTCASE", clause);
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    ASSERT_GT(f.count, 0);
    for (int i = 0; i < f.count; ++i) {
        EXPECT_EQ(f.Text(i, "Well ID(T)"), ids[0]);
        EXPECT_EQ(f.Text(i, "Company Name(C)"), "FROM COMPLETIONS");
        EXPECT_EQ(f.Text(i, "Test Type Code(T)"), "XYZ");
        EXPECT_STREQ(f.At<KvRepWpctRecord>(i).address1, " ");
        EXPECT_EQ(f.Double(i, "Rig Kelly Bushing Elevation(C)"), -1.0);
        EXPECT_EQ(f.Double(i, "Choke Size(T)"), -1.0);
    }

    // All from GULF_MEXICO: every value against the tables.
    const Fetched g = Fetch("wpct", kMain + ";" + kMain + "+" + kMain + "+" + kMain, clause);
    ASSERT_GT(g.count, f.count);
    std::map<std::string, std::vector<std::string>> want;
    for (const auto& r : Query(
             "select x.well_id || '|' || x.dizi_name || '|' || to_char(x.start_date, 'mm/dd/yyyy'),"
             " to_char(c.first_prod_date), to_char(c.last_prod_date), to_char(c.spud_date, 'mm/dd/yyyy'),"
             " x.choke_size, (select sum(d.mon_oprod) from TAMBRIN.GULF_MEXICO_WPRO_HDR h,"
             " TAMBRIN.GULF_MEXICO_WPRO_DAT d where h.refnum = d.refnum and h.well_id = c.well_id and d.dizi_name ="
             " c.dizi_name and d.intervalcd = c.prod_int_code and d.prod_date between c.first_prod_date and"
             " c.last_prod_date and trunc(d.prod_date / 100) = to_number(to_char(x.start_date, 'yyyy'))),"
             " (select sum(d.mon_gprod) from TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d where"
             " h.refnum = d.refnum and h.well_id = c.well_id and d.dizi_name = c.dizi_name and d.intervalcd ="
             " c.prod_int_code and d.prod_date between c.first_prod_date and c.last_prod_date and"
             " trunc(d.prod_date / 100) = to_number(to_char(x.start_date, 'yyyy')))"
             " from TAMBRIN.GULF_MEXICO_WELL_TEST x, TAMBRIN.GULF_MEXICO_WELL_DIZI c where c.well_id = x.well_id and"
             " c.dizi_name = x.dizi_name and c.prod_int_code = x.prod_int_code and x.well_id in (" +
             Quoted(ids) + ")"))
        want[r[0]] = r;
    const auto month = [](const std::string& yyyymm) { return yyyymm.substr(4, 2) + "/" + yyyymm.substr(0, 4); };
    for (int i = 0; i < g.count; ++i) {
        const std::string key = g.Text(i, "Well ID(T)") + "|" + g.Text(i, "Completion Name(T)") + "|" +
                                g.Text(i, "Start Date(T)");
        SCOPED_TRACE(key);
        ASSERT_EQ(want.count(key), 1u);
        const auto& r = want[key];
        EXPECT_EQ(g.Text(i, "First Production Date(C)"), month(r[1]));
        EXPECT_EQ(g.Text(i, "Last Production Date(C)"), month(r[2]));
        EXPECT_EQ(g.Text(i, "Spud Date(C)"), r[3]);
        EXPECT_DOUBLE_EQ(g.Double(i, "Choke Size(T)"), std::stod(r[4]));
        EXPECT_DOUBLE_EQ(g.Double(i, "Annual Oil Prod.(BBLS)(P)"), std::stod(r[5]));
        EXPECT_DOUBLE_EQ(g.Double(i, "Annual Gas Prod.(MCF)(P)"), std::stod(r[6]));
        EXPECT_EQ(g.Text(i, "Production Year(P)"), g.Text(i, "Start Date(T)").substr(6, 4));
    }

    // The copies first, GULF_MEXICO next: the other wells from the second
    // completion dataset (the copies' tests hold only the first well).
    const Fetched h =
        Fetch("wpct", kMain + ";GOMDATA.PCTCASE,TAMBRIN.GULF_MEXICO+TAMBRIN.GULF_MEXICO+TAMBRIN.GULF_MEXICO", clause);
    std::map<std::string, int> perWell, perWellAll;
    for (int i = 0; i < h.count; ++i)
        ++perWell[h.Text(i, "Well ID(T)")];
    for (int i = 0; i < g.count; ++i)
        ++perWellAll[g.Text(i, "Well ID(T)")];
    EXPECT_EQ(perWell, perWellAll);
    for (int i = 0; i < h.count; ++i) {
        if (h.Text(i, "Well ID(T)") == ids[0]) {
            EXPECT_EQ(h.Text(i, "Company Name(C)"), "FROM COMPLETIONS");
        }
    }
}

// Detail parts that do not name the three datasets: the message, nothing
// asked for.
TEST_P(WellPct, DetailPartsWithoutThreeDatasetsAreRefused)
{
    const std::vector<std::string> ids = WellsWithRows(2);
    ASSERT_FALSE(ids.empty());
    const std::string clause = LinkClause("WELL_ID", ids);
    for (const std::string& detail :
         {std::string(kMain), kMain + "+" + kMain, "+" + kMain + "+" + kMain, kMain + "+NO_DATASET+" + kMain,
          kMain + "+" + kMain + "+ ", kMain + "+" + kMain + "+" + kMain + "+" + kMain,
          kMain + "+" + kMain + "," + kMain + "+" + kMain, kMain + "+" + kMain + "+x'||'y", std::string("")}) {
        SCOPED_TRACE(detail);
        const std::size_t before = LogText().size();
        const Fetched f = Fetch("wpct", kMain + ";" + detail, clause);
        EXPECT_EQ(f.count, 0);
        ASSERT_EQ(f.messages.size(), 1u);
        EXPECT_EQ(f.messages[0], "Well Completion, Well Production,\nand Well Test Dataset can not be blank");
        EXPECT_EQ(LogText().find("_well_test wt", before), std::string::npos);
    }
    // Blanks beside the plus signs are no part of the names.
    EXPECT_GT(Fetch("wpct", kMain + "; " + kMain + " + " + kMain + " + " + kMain, clause).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, WellPct, ::testing::Values(Backend::File, Backend::Server), BackendName);

// The record's byte layout as the report window reads it (offsets laid
// out by hand: texts packed, integers on 4, doubles on 8 bytes).
TEST(WellPctRecord, TheFormatDescribesTheRecord)
{
    KvReportInfo request;
    request.strKey = "wpct";
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
    ASSERT_TRUE(report);
    const KvDataFmt& f = *report->GetDataFormat();
    EXPECT_EQ(report->GetRecordSize(), 784);
    ASSERT_EQ(f.numCols, 90);
    const struct
    {
        int column;
        const char* title;
        int offset, size, type;
    } golden[] = {
        {0, "Field Name Code(T)", 0, 9, KV_COL_TEXT},
        {1, "Operator Code(T)", 72, 4, KV_COL_INT},
        {2, "Well ID(T)", 76, 21, KV_COL_TEXT},
        {6, "Start Date(T)", 119, 11, KV_COL_DATE},
        {9, "Test Time(T)", 144, 8, KV_COL_DOUBLE2},
        {25, "Test Prod Code(T)", 272, 2, KV_COL_TEXT},
        {31, "Surface N/S Distance(C)", 388, 4, KV_COL_INT},
        {62, "Rig Kelly Bushing Elevation(C)", 552, 8, KV_COL_DOUBLE},
        {72, "First Production Date(C)", 632, 11, KV_COL_TEXT},
        {85, "Next Completion Date(C)", 744, 11, KV_COL_DATE},
        {86, "Production Year(P)", 755, 5, KV_COL_TEXT},
        {89, "Annual Water Prod.(BBLS)(P)", 776, 8, KV_COL_DOUBLE0},
    };
    for (const auto& g : golden) {
        SCOPED_TRACE(g.title);
        EXPECT_EQ(f.colTitle[g.column], std::string(g.title));
        EXPECT_EQ(f.colOffset[g.column], g.offset);
        EXPECT_EQ(f.colLength[g.column], g.size);
        EXPECT_EQ(f.colType[g.column], g.type);
    }
    EXPECT_EQ(f.colWidth[85], 150);
    const int shown[] = {43, 45, 44, 2, 5, 3, 70, 71, 6, 17, 16, 15, 13, 21, 22, 23, 86, 87, 88, 89, 82, 83, 84};
    for (std::size_t i = 0; i < std::size(shown); ++i)
        EXPECT_EQ(f.visibleCols[i], shown[i]) << i;
    EXPECT_EQ(f.visibleCols[std::size(shown)], -1);
    EXPECT_EQ(f.sortCols[0], 5);
    EXPECT_EQ(f.sortCols[1], 3);
    EXPECT_EQ(f.sortCols[2], 6);
}

} // namespace
} // namespace welltest
