// Every well report kind on the demo database, fetched with the clauses the
// report windows build for a detail tab (one id in the clause, several
// through the temporary id table, a compound key), each against a count of
// the tests' own SQL; and every kind's column format inside its record.
#include "wells_env.h"

#include "KvRepDbFactory.h"

#include <algorithm>
#include <set>

namespace welltest {
namespace {

// The offshore wells of GULF_MEXICO among `ids` (those the well list keeps).
std::string MainWells(const std::vector<std::string>& ids)
{
    return "(select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where"
           " h.refnum = o.refnum and h.well_id in (" + Quoted(ids) + "))";
}

struct KindCase
{
    const char* key;
    std::string datasets;
    // wells worth asking for (the kind has rows for them)
    std::string candidates;
    // the rows the kind shows for the wells of the IN list given
    std::string (*count)(const std::string& wells);
    // compound key: the second part of every id (the dataset of weh_cmt)
    const char* second = nullptr;
};

std::string KindRows(const std::string& from, const std::string& where, const std::string& wells)
{
    return "select count(*) from " + from + " where " + where + (where.empty() ? "" : " and ") + "x.well_id in " +
           wells;
}

const KindCase kCases[] = {
    {"wfileimage", kMain, "select well_id from TAMBRIN.MMS_WELL_FILE_INDEX",
     [](const std::string& w) { return KindRows("TAMBRIN.MMS_WELL_FILE_INDEX x", "", w); }},
    {"weh_hdr", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_MAINT m", "x.refnum = m.refnum", w); }},
    {"weh_abhloc", kMain + ";GOMDATA.SCOUT,GOMDATA.OOSA", "select well_id from GOMDATA.OOSA_WEH_HDR",
     [](const std::string& w) { return KindRows("GOMDATA.OOSA_WEH_HDR x, GOMDATA.OOSA_WEH_ABHLOC a", "x.refnum = a.refnum", w); }},
    {"weh_pbl", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_SPBHLOC s", "x.refnum = s.refnum and s.loc_type = '04'", w);
     }},
    {"weh_psl", kMain + ";GOMDATA.OOSA", "select well_id from GOMDATA.OOSA_WEH_HDR",
     [](const std::string& w) {
         return KindRows("GOMDATA.OOSA_WEH_HDR x, GOMDATA.OOSA_WEH_SPBHLOC s", "x.refnum = s.refnum and s.loc_type = '02'", w);
     }},
    {"weh_drlg", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_DRLG d", "x.refnum = d.refnum", w); }},
    {"weh_casing", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASCOMP c", "x.refnum = c.refnum and c.data_type = '06'", w);
     }},
    {"weh_completion", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) {
         return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASCOMP c", "x.refnum = c.refnum and c.data_type = '07'", w);
     }},
    {"weh_caseinfo", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_CASE_INFO i", "x.refnum = i.refnum", w); }},
    {"weh_compinfo", kMain + ";GOMDATA.SCOUT", "select well_id from GOMDATA.SCOUT_WEH_HDR",
     [](const std::string& w) { return KindRows("GOMDATA.SCOUT_WEH_HDR x, GOMDATA.SCOUT_WEH_DIZI_INFO i", "x.refnum = i.refnum", w); }},
    {"weh_cmt", kMain, "select id from TAMBRIN.GULF_MEXICO_WELL_COMMENT",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_COMMENT where id in (select well_id from"
                " TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in " + w + ")";
     },
     "TAMBRIN.GULF_MEXICO"},
    {"wapd", kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_APD",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_APD where well_id in (select well_id from"
                " TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in " + w + ")";
     }},
    {"wbhp", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_BHP",
     [](const std::string& w) { return KindRows("TAMBRIN.GULF_MEXICO_WELL_BHP x", "", w); }},
    {"wtest", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_TEST",
     [](const std::string& w) { return KindRows("TAMBRIN.GULF_MEXICO_WELL_TEST x", "", w); }},
    // Each survey with a point 0 in front (the demo's surveys start below it).
    {"wvel", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WVEL_CNTL",
     [](const std::string& w) {
         return "select count(*) + count(distinct x.well_id) from TAMBRIN.GULF_MEXICO_WVEL_CNTL x,"
                " TAMBRIN.GULF_MEXICO_WVEL_DATA d where x.refnum = d.refnum and x.well_id in " + w;
     }},
    // The default options: a sum per well and per well and year, and the report sum.
    {"wprd", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WPRO_HDR",
     [](const std::string& w) {
         const std::string from = " from TAMBRIN.GULF_MEXICO_WPRO_HDR x, TAMBRIN.GULF_MEXICO_WPRO_DAT d where"
                                  " x.refnum = d.refnum and x.well_id in " + w;
         return "select (select count(distinct x.well_id)" + from + ") + (select count(distinct x.well_id||"
                "substr(to_char(d.prod_date),1,4))" + from + ") + 1 from dual";
     }},
    {"wcmp", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_DIZI",
     [](const std::string& w) { return KindRows("TAMBRIN.GULF_MEXICO_WELL_DIZI x", "", w); }},
    {"wdir", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WDIR_HDR",
     [](const std::string& w) {
         return KindRows("TAMBRIN.GULF_MEXICO_WDIR_HDR x, TAMBRIN.GULF_MEXICO_WDIR_SURV s", "x.refnum = s.refnum", w);
     }},
    {"wdirimage", kMain + ";" + kMain, "select well_id from TAMBRIN.KVI_DIR_IMAGE_INDEX",
     [](const std::string& w) { return KindRows("TAMBRIN.KVI_DIR_IMAGE_INDEX x", "", w); }},
    {"wlog", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WLOG_CNTL",
     [](const std::string& w) {
         return KindRows("TAMBRIN.GULF_MEXICO_WLOG_CNTL x, TAMBRIN.GULF_MEXICO_WLOG_CURVE v", "x.refnum = v.refnum", w);
     }},
    {"wlogimage", kMain + ";" + kMain, "select well_id from TAMBRIN.MMS_LOG_INDEX",
     [](const std::string& w) { return KindRows("TAMBRIN.MMS_LOG_INDEX x", "", w); }},
    {"wtop", kMain + ";" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WTOP_CNTL",
     [](const std::string& w) {
         return KindRows("TAMBRIN.GULF_MEXICO_WTOP_CNTL x, TAMBRIN.GULF_MEXICO_WTOP_DATA d", "x.refnum = d.refnum", w);
     }},
    // One row per test whose start year has production months of its
    // completion inside the completion's first and last month.
    {"wpct", kMain + ";" + kMain + "+" + kMain + "+" + kMain, "select well_id from TAMBRIN.GULF_MEXICO_WELL_TEST",
     [](const std::string& w) {
         return "select count(*) from TAMBRIN.GULF_MEXICO_WELL_TEST x, TAMBRIN.GULF_MEXICO_WELL_DIZI c where"
                " c.well_id = x.well_id and c.dizi_name = x.dizi_name and c.prod_int_code = x.prod_int_code and"
                " exists (select 1 from TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d where"
                " h.refnum = d.refnum and h.well_id = c.well_id and d.dizi_name = c.dizi_name and d.intervalcd ="
                " c.prod_int_code and d.prod_date between c.first_prod_date and c.last_prod_date and"
                " trunc(d.prod_date / 100) = to_number(to_char(x.start_date, 'yyyy'))) and x.well_id in " + w;
     }},
};

using Param = std::tuple<Backend, int>;

class EveryKind : public ::testing::TestWithParam<Param>, public WellsEnv
{
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
    void TearDown() override { Stop(); }
};

TEST_P(EveryKind, TheBuildersClausesGiveTheRowsOfTheTables)
{
    const KindCase& c = kCases[std::get<1>(GetParam())];
    std::vector<std::string> ids;
    for (const auto& r : Query(c.candidates + " order by 1")) {
        if (ids.empty() || ids.back() != r[0])
            ids.push_back(r[0]);
    }
    ASSERT_GT(ids.size(), 3u) << "no rows for " << c.key;
    ids.resize(std::min<std::size_t>(ids.size(), 9));
    const std::vector<std::string> other = Wells("h.well_id not in (" + Quoted(ids) + ")", 2);
    std::vector<std::string> all = ids;
    all.insert(all.end(), other.begin(), other.end());
    for (const auto& [what, selected] : {std::pair<const char*, std::vector<std::string>>{"one id", {ids[0]}},
                                         {"id table", all}}) {
        SCOPED_TRACE(what);
        std::vector<std::string> keys = selected;
        if (c.second) {
            for (std::string& k : keys)
                k += std::string("~^@") + c.second;
        }
        const Fetched f = Fetch(c.key, c.datasets, LinkClause("WELL_ID", keys));
        EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
        const long expected = Count(c.count(c.second ? "(" + Quoted(selected) + ")" : MainWells(selected)));
        EXPECT_EQ(f.count, expected) << c.key;
        if (std::string(what) == "id table") {
            EXPECT_GT(expected, 0) << c.key;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<Param>& info)
{
    std::string name = std::string(kCases[std::get<1>(info.param)].key) +
                       (std::get<0>(info.param) == Backend::Server ? "_Server" : "_File");
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::Combine(::testing::Values(Backend::File, Backend::Server),
                                            ::testing::Range(0, static_cast<int>(std::size(kCases)))),
                         CaseName);

// Every kind's columns lie inside its record without overlapping, each of
// the size of its field, fewer than 100 of them.
TEST(WellKindFormats, ColumnsLieInsideTheRecordWithoutOverlap)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.key);
        KvReportInfo request;
        request.strKey = c.key;
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
        ASSERT_TRUE(report);
        const KvDataFmt& f = *report->GetDataFormat();
        const int size = report->GetRecordSize();
        ASSERT_GT(size, 0);
        ASSERT_GT(f.numCols, 0);
        EXPECT_LT(f.numCols, 100);
        std::vector<std::pair<int, int>> spans;
        for (int i = 0; i < f.numCols; ++i) {
            EXPECT_GE(f.colOffset[i], 0);
            EXPECT_LE(f.colOffset[i] + f.colLength[i], size) << f.colTitle[i];
            const int type = f.colType[i];
            const bool isInt = type == KV_COL_INT || type == KV_COL_INT2;
            const bool isDouble = type == KV_COL_DOUBLE || type == KV_COL_DOUBLE0 || type == KV_COL_DOUBLE2 ||
                                  type == KV_COL_DOUBLE6 || type == KV_COL_PERCENT;
            if (isInt || isDouble) {
                EXPECT_EQ(f.colLength[i], isInt ? 4 : 8) << f.colTitle[i];
            }
            spans.emplace_back(f.colOffset[i], f.colOffset[i] + f.colLength[i]);
        }
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_LE(spans[i - 1].second, spans[i].first) << "overlap at " << spans[i].first;
        for (int v = 0; v < KvDataFmt::kMaxColumns && f.visibleCols[v] >= 0; ++v)
            EXPECT_LT(f.visibleCols[v], f.numCols);
    }
}

} // namespace
} // namespace welltest
