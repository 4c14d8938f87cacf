// The platform master kind on the demo database: the complexes a clause
// selects with their operator, a complex without an operator row, missing
// numbers, progress texts, and the byte layout of the record.
#include "wells_env.h"

#include "wells/KvRepDbWplt.h"

#include <cstddef>
#include <set>

namespace welltest {
namespace {

class WellPlatform : public WellsTest
{
};

// One complex, several through the id table: the rows and their values
// against the tables, the operator's name by code.
TEST_P(WellPlatform, TheClausesSelectTheirComplexes)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select com_id_num from TAMBRIN.GULF_MEXICO_PLAT_MAS order by 1"))
        ids.push_back(r[0]);
    ASSERT_GT(ids.size(), 3u);
    const std::vector<std::string> some(ids.begin(), ids.begin() + 3);
    for (const auto& [what, selected] :
         {std::pair<const char*, std::vector<std::string>>{"one id", {ids[1]}}, {"id table", some}}) {
        SCOPED_TRACE(what);
        const Fetched f = Fetch("wplt", kMain, LinkClause("M.COM_ID_NUM", selected));
        EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
        std::multiset<std::string> got, want;
        for (int i = 0; i < f.count; ++i)
            got.insert(std::to_string(f.Int(i, "Complex ID Number")) + "|" + f.Text(i, "Area Code") + "|" +
                       std::to_string(f.Int(i, "Block Number")) + "|" + f.Text(i, "Lease Number") + "|" +
                       f.Text(i, "Last Revision Date(Mas)") + "|" + f.Text(i, "Company Name"));
        for (const auto& r :
             Query("select m.com_id_num, m.area_abbr, m.block_num, m.ocsnum, to_char(m.lrev_date, 'mm/dd/yyyy'),"
                   " o.operator from TAMBRIN.GULF_MEXICO_PLAT_MAS m, TAMBRIN.KVI_OPERATORS o where o.code ="
                   " m.dizi_code and m.com_id_num in (" + Quoted(selected) + ")"))
            want.insert(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4] + "|" + r[5]);
        EXPECT_EQ(got, want);
        EXPECT_EQ(f.count, static_cast<int>(selected.size()));
    }
}

// A complex whose company has no operator row is listed with a blank
// name; missing numbers are -1 (empty cells), not 0; a progress text per
// complex.
TEST_P(WellPlatform, OuterJoinMissingNumbersAndProgress)
{
    EnsureScriptTables("platforms", "PLTCASE", {"PLTCASE_PLAT_MAS"}, false);
    const Rows first = Query("select min(com_id_num) from TAMBRIN.GULF_MEXICO_PLAT_MAS");
    ASSERT_EQ(first.size(), 1u);
    Sql({"delete from TAMBRIN.PLTCASE_PLAT_MAS",
         "insert into TAMBRIN.PLTCASE_PLAT_MAS select * from TAMBRIN.GULF_MEXICO_PLAT_MAS",
         "update TAMBRIN.PLTCASE_PLAT_MAS set dizi_code = 999999, waterdepth = null, rig_count = null,"
         " dist_2_sh = null, abandon_fl = null where com_id_num = " + first[0][0]});
    const long complexes = Count("select count(*) from TAMBRIN.PLTCASE_PLAT_MAS");
    const Fetched f = Fetch("wplt", "TAMBRIN.PLTCASE", "M.COM_ID_NUM > 0");
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    ASSERT_EQ(f.count, complexes);
    int found = 0;
    for (int i = 0; i < f.count; ++i) {
        if (std::to_string(f.Int(i, "Complex ID Number")) != first[0][0]) {
            EXPECT_NE(f.Text(i, "Company Name"), "");
            EXPECT_NE(f.Double(i, "Water Depth"), -1.0);
            continue;
        }
        ++found;
        EXPECT_STREQ(f.At<KvRepWpltRecord>(i).companyName, " ");
        EXPECT_STREQ(f.At<KvRepWpltRecord>(i).abandonFl, " ");
        EXPECT_EQ(f.Double(i, "Water Depth"), -1.0);
        EXPECT_EQ(f.Double(i, "Distance to Shore"), -1.0);
        EXPECT_EQ(f.Int(i, "Rig Count"), -1);
        EXPECT_EQ(f.Int(i, "MMS Company Code"), 999999);
    }
    EXPECT_EQ(found, 1);
    ASSERT_GE(f.progress.size(), static_cast<std::size_t>(f.count));
    for (int i = 0; i < f.count; ++i)
        EXPECT_EQ(f.progress[f.progress.size() - f.count + i], "Getting Platform Data[" + std::to_string(i) + "]");
}

INSTANTIATE_TEST_SUITE_P(Backends, WellPlatform, ::testing::Values(Backend::File, Backend::Server), BackendName);

// The byte layout (offsets laid out by hand: texts packed, integers on 4,
// doubles on 8 bytes), the padded titles and the five columns shown.
TEST(WellPlatformRecord, TheFormatDescribesTheRecord)
{
    KvReportInfo request;
    request.strKey = "wplt";
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
    ASSERT_TRUE(report);
    const KvDataFmt& f = *report->GetDataFormat();
    EXPECT_EQ(report->GetRecordSize(), 216);
    ASSERT_EQ(f.numCols, 44);
    const struct
    {
        int column;
        int offset, size, type;
    } golden[] = {
        {0, 0, 4, KV_COL_INT},      {1, 4, 2, KV_COL_TEXT},     {5, 16, 8, KV_COL_DOUBLE},
        {10, 32, 4, KV_COL_INT},    {13, 40, 8, KV_COL_TEXT},   {14, 48, 11, KV_COL_TEXT},
        {20, 72, 8, KV_COL_DOUBLE}, {25, 92, 4, KV_COL_INT},    {33, 110, 9, KV_COL_TEXT},
        {34, 120, 4, KV_COL_INT},   {41, 144, 4, KV_COL_INT},   {43, 150, 61, KV_COL_TEXT},
    };
    for (const auto& g : golden) {
        SCOPED_TRACE(g.column);
        EXPECT_EQ(f.colOffset[g.column], g.offset);
        EXPECT_EQ(f.colLength[g.column], g.size);
        EXPECT_EQ(f.colType[g.column], g.type);
    }
    EXPECT_EQ(f.colTitle[1], std::string("Abandon Flag") + std::string(15, ' '));
    EXPECT_EQ(f.colTitle[37], std::string("Commingling Production Flag"));
    EXPECT_EQ(f.colTitle[43], std::string("Company Name") + std::string(10, ' '));
    EXPECT_EQ(f.colClass[14], 2);
    const int shown[] = {39, 41, 40, 1, 2};
    for (std::size_t i = 0; i < std::size(shown); ++i)
        EXPECT_EQ(f.visibleCols[i], shown[i]) << i;
    EXPECT_EQ(f.visibleCols[5], -1);
}

} // namespace
} // namespace welltest
