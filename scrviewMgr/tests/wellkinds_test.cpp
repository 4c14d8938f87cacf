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

using Param = std::tuple<Backend, int>;

class EveryKind : public ::testing::TestWithParam<Param>, public WellsEnv
{
protected:
    void SetUp() override { Start(std::get<0>(GetParam())); }
    void TearDown() override { Stop(); }
};

TEST_P(EveryKind, TheBuildersClausesGiveTheRowsOfTheTables)
{
    const WellKindCase& c = WellKindCases()[std::get<1>(GetParam())];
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
    std::string name = std::string(WellKindCases()[std::get<1>(info.param)].key) +
                       (std::get<0>(info.param) == Backend::Server ? "_Server" : "_File");
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::Combine(::testing::Values(Backend::File, Backend::Server),
                                            ::testing::Range(0, static_cast<int>(WellKindCases().size()))),
                         CaseName);

// Every kind's columns lie inside its record without overlapping, each of
// the size of its field, fewer than 100 of them.
TEST(WellKindFormats, ColumnsLieInsideTheRecordWithoutOverlap)
{
    for (const WellKindCase& c : WellKindCases()) {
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
