// The well-report bases on the demo database, with a probe kind that
// records which well it is asked for in which detail item: wells of several
// main datasets reported once, the detail items tried in turn, the dataset
// lists split and checked, unusable items sending no SQL, the configure
// steps of a configurable kind, and the per-dataset fetch of CKvRepDbMultiDs.
#include "wells_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbWellBase.h"

#include <algorithm>
#include <map>
#include <set>

namespace welltest {
namespace {

// Records every V_GetDetailData call; has rows for a well in the items of
// `rowsIn` (all items when empty).
class Probe : public CKvRepDbWellBase
{
public:
    std::vector<std::pair<std::string, std::string>> calls; // well id, item
    std::vector<std::string> keys;
    std::set<std::string> rowsIn;
    bool configurable = false;
    int resets = 0, builds = 0, detailsBeforeReset = 0;
    std::vector<std::string> statements;

    bool V_SetColFormat(KvDataFmt* format) override
    {
        AddColumn(format, "Well", 0, 21, KV_COL_TEXT, 0, 0, 100, 1);
        return true;
    }
    bool V_SetSqlStr(std::string dataset, std::string owner) override
    {
        CKvRepDbWellBase::V_SetSqlStr(dataset, owner);
        statements.push_back(m_strSql);
        return true;
    }
    bool V_GetDetailData(std::string wellId, std::string dataset) override
    {
        calls.emplace_back(wellId, dataset);
        keys.push_back(GetWellKey());
        return rowsIn.empty() || rowsIn.count(dataset);
    }
    bool V_IsConfigurable() override { return configurable; }
    bool V_ResetData() override
    {
        ++resets;
        detailsBeforeReset = static_cast<int>(calls.size());
        return true;
    }
    bool V_BuildReport() override
    {
        ++builds;
        return true;
    }
    std::string Clause() const { return m_strClause; }
};

class WellBase : public WellsTest
{
protected:
    std::unique_ptr<Probe> MakeProbe(const std::string& datasets, const std::string& clause)
    {
        auto p = std::make_unique<Probe>();
        p->SetParameters("well", "", "", "", "", datasets.c_str(), clause.c_str(), false);
        p->SetDbPtr(m_db.get());
        return p;
    }
    void Run(Probe& p)
    {
        void** records = p.OraGetData();
        CKvRepDb::FreeRecords(records, p.GetNumItems());
        for (const std::string& m : Messages())
            ADD_FAILURE() << "message: " << m;
    }
};

// Wells of both main datasets, those of the second only once: each well
// gets one call with the empty item of the missing detail list.
TEST_P(WellBase, AWellOfTwoMainDatasetsIsReportedOnceFromTheFirst)
{
    const std::vector<std::string> test = [&] {
        std::vector<std::string> ids;
        for (const auto& r : Query("select well_id from GOMDATA.TEST_WELL_HDR h, GOMDATA.TEST_WELL_OFFSHORE o"
                                   " where h.refnum = o.refnum order by well_id", true))
            ids.push_back(r[0]);
        return ids;
    }();
    ASSERT_GT(test.size(), 2u);
    // Half of TEST's offshore wells and a few wells of GULF_MEXICO alone.
    std::vector<std::string> ids(test.begin(), test.begin() + static_cast<long>(test.size() / 2));
    for (const std::string& id : Wells("h.well_id not in (" + Quoted(test) + ")", 3))
        ids.push_back(id);
    const auto p = MakeProbe("TAMBRIN.GULF_MEXICO,GOMDATA.TEST", LinkClause("WELLHDR.WELL_ID", ids));
    Run(*p);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    std::multiset<std::string> called;
    for (const auto& [well, item] : p->calls) {
        EXPECT_EQ(item, "");
        called.insert(well);
    }
    EXPECT_EQ(called, std::multiset<std::string>(ids.begin(), ids.end()));
    ASSERT_EQ(p->statements.size(), 2u);
    EXPECT_NE(p->statements[1].find("GOMDATA.TEST_WELL_HDR WELLHDR,GOMDATA.TEST_WELL_OFFSHORE WELLOFF,"
                                    "GOMDATA.TEST_OPERATORS WELLOPR,GOMDATA.GULF_MEXICO_CONNAM2 c1"),
              std::string::npos)
        << p->statements[1];
    // The key: area abbreviation, bottom block and extension, operator, number.
    const Rows keys = Query("select c.area_abbr||o.bott_block||o.bott_bext||'_'||replace(op.operator,' ','_')||'_'||"
                            "h.well_number from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                            " TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_OPERATORS op where h.refnum ="
                            " o.refnum and c.stcode = o.bott_area and op.code = h.operator_code and h.well_id = '" +
                            p->calls.front().first + "'");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(p->keys.front(), keys[0][0]);
}

// The detail items are tried in turn until one has rows; blanks around the
// semicolon go, blanks inside the list stay with their item.
TEST_P(WellBase, DetailItemsAreTriedUntilOneHasRows)
{
    const std::vector<std::string> ids = Wells("o.bott_block is not null", 2);
    ASSERT_EQ(ids.size(), 2u);
    const auto p = MakeProbe("  TAMBRIN.GULF_MEXICO ;  TAMBRIN.FIRST,TAMBRIN.SECOND, TAMBRIN.THIRD  ",
                             LinkClause("WELLHDR.WELL_ID", ids));
    p->rowsIn = {"TAMBRIN.SECOND"};
    Run(*p);
    // wells in the database's order, items in list order
    std::stable_sort(p->calls.begin(), p->calls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(p->GetMainList(), "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(p->GetDetailList(), "TAMBRIN.FIRST,TAMBRIN.SECOND, TAMBRIN.THIRD");
    using Call = std::pair<std::string, std::string>;
    EXPECT_EQ(p->calls, (std::vector<Call>{{ids[0], "TAMBRIN.FIRST"}, {ids[0], "TAMBRIN.SECOND"},
                                           {ids[1], "TAMBRIN.FIRST"}, {ids[1], "TAMBRIN.SECOND"}}));
    // When no item has rows every one is tried, the last with its blank.
    p->rowsIn = {"none"};
    p->calls.clear();
    Run(*p);
    ASSERT_EQ(p->calls.size(), 6u);
    EXPECT_EQ(p->calls[2].second, " TAMBRIN.THIRD");
}

// Without a usable main list nothing is queried and nothing is shown; an
// item that is no dataset name sends no SQL.
TEST_P(WellBase, UnusableDatasetsSendNoSql)
{
    const std::string clause = LinkClause("WELLHDR.WELL_ID", Wells("1 = 1", 1));
    for (const std::string datasets : {"NO_DATASET", "", ";TAMBRIN.GULF_MEXICO", " ; ", "TAMBRIN.GULF_MEXICO,NO_DATASET",
                                       "TAMBRIN.GULF_MEXICO_WELL_HDR h where 1=1 --;X",
                                       "TAMBRIN.GULF_MEXICO, x) union select"}) {
        SCOPED_TRACE(datasets);
        const auto p = MakeProbe(datasets, clause);
        Run(*p);
        EXPECT_TRUE(p->statements.empty());
        EXPECT_TRUE(p->calls.empty());
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_NE(LogText().find("no usable dataset"), std::string::npos);
    // A bad detail item is skipped (and logged); the good ones are asked.
    const auto p = MakeProbe("TAMBRIN.GULF_MEXICO;TAMBRIN.OK,TAMBRIN.X WHERE 1=1,GOMDATA.OK2", clause);
    p->rowsIn = {"none"};
    Run(*p);
    ASSERT_EQ(p->calls.size(), 2u);
    EXPECT_EQ(p->calls[0].second, "TAMBRIN.OK");
    EXPECT_EQ(p->calls[1].second, "GOMDATA.OK2");
    EXPECT_NE(LogText().find("detail dataset \"TAMBRIN.X WHERE 1=1\" is no dataset name"), std::string::npos);
}

// A configurable kind resets before the first dataset and builds after the
// last; a second fetch forgets the wells of the first.
TEST_P(WellBase, AConfigurableKindResetsAndBuildsOncePerFetch)
{
    const std::vector<std::string> ids = Wells("1 = 1", 3);
    const auto p = MakeProbe("TAMBRIN.GULF_MEXICO,TAMBRIN.GULF_MEXICO", LinkClause("WELLHDR.WELL_ID", ids));
    p->configurable = true;
    Run(*p);
    EXPECT_EQ(p->resets, 1);
    EXPECT_EQ(p->builds, 1);
    EXPECT_EQ(p->detailsBeforeReset, 0);
    EXPECT_EQ(p->calls.size(), ids.size()); // the second dataset's wells were reported from the first
    Run(*p);
    EXPECT_EQ(p->resets, 2);
    EXPECT_EQ(p->builds, 2);
    EXPECT_EQ(p->calls.size(), 2 * ids.size());
}

// CKvRepDbMultiDs: one statement per item, usable items only.
class MultiProbe : public CKvRepDbMultiDs
{
public:
    std::vector<std::pair<int, long>> rows; // dataset index, rows of its area table
    bool V_SetColFormat(KvDataFmt* format) override
    {
        AddColumn(format, "Area", 0, 7, KV_COL_TEXT, 0, 0, 100, 1);
        return true;
    }
    bool V_SetSqlStr(std::string dataset, std::string) override
    {
        BuildSqlStr("count(*)", dataset + "_CONNAM2", "1 = 1");
        return true;
    }
    bool V_OraSelectDs(std::string sql, int index) override
    {
        m_pDb->Select(sql);
        rows.emplace_back(index, std::atol(m_pDb->GetItem(0, 0)));
        return true;
    }
};

TEST_P(WellBase, TheMultiDatasetBaseQueriesEveryUsableItem)
{
    MultiProbe p;
    p.SetParameters("shot2d", "", "", "", "", "TAMBRIN.GULF_MEXICO,bad item;x,GOMDATA.GULF_MEXICO", "", false);
    p.SetDbPtr(m_db.get());
    CKvRepDb::FreeRecords(p.OraGetData(), p.GetNumItems());
    EXPECT_TRUE(Messages().empty());
    const long areas = Count("select count(*) from TAMBRIN.GULF_MEXICO_CONNAM2");
    EXPECT_EQ(p.rows, (std::vector<std::pair<int, long>>{{0, areas}, {2, areas}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, WellBase, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
