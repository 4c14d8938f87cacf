// The open-block criterion of the lease status "NBL": lease blocks without
// a lease, restricted by water depth, planning areas, the user set's area
// list and the map window, written under the report id "L2".
//
// Open blocks (block index refnum: block, water depth, planning area,
// vertex latitude): 4 17707 102, 300, C, 28.4; 6 17708 201, -, C, 28.6;
// 8 17709 331, 700, W, 28.8; 10 17709 332, 450, -, 29.0.
#include "query_env.h"

#include "KvLeasesQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kB4 = "#17707#102# #", kB6 = "#17708#201# #", kB8 = "#17709#331# #", kB10 = "#17709#332# #";

class OpenBlock : public QueryDb
{
protected:
    void SetUp() override
    {
        QueryDb::SetUp();
        Reset();
    }

    void Reset()
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField("LEASE_STATUS", {"NBL", "PROD"}, "stat");
    }

    // The open blocks written by a lease builder; its lease ids in `leases`.
    Ids Run(const std::string& extra = " and 1 = 1", const std::string& boundary = std::string(),
            Ids* leases = nullptr)
    {
        CKvLeasesQueryBuilder builder(&m_settings, kKey, m_machine, "LE", "TAMBRIN.GULF_MEXICO_LEH", "LENUM",
                                      kOwner, extra, nullptr);
        builder.SetBoundaryStr(boundary);
        const Ids ids = Result(builder, "LENUM", "LE");
        if (leases)
            *leases = ids;
        return TempIds("L2");
    }

    void WaterDepth(double min, double max, bool include = true)
    {
        Set("WATER_DEPTH\\ON_OFF", true);
        Set("WATER_DEPTH\\MINIMUM", min);
        Set("WATER_DEPTH\\MAXIMUM", max);
        Set("WATER_DEPTH\\SELECT", include);
    }
};

TEST_F(OpenBlock, NoBidBlocksBesideTheLeaseStatusList)
{
    Ids leases;
    EXPECT_EQ(Run(" and 1 = 1", std::string(), &leases), (Ids{kB4, kB6, kB8, kB10}));
    // the ordinary status list still runs, "NBL" included, under the builder's own report id
    EXPECT_EQ(leases, (Ids{"G00100", "G00102", "G00600"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(OpenBlock, WaterDepthRanges)
{
    struct Case
    {
        double min, max;
        bool include;
        Ids blocks;
    };
    const Case cases[] = {
        {100, 500, true, {kB4, kB10}},
        {100, 500, false, {kB6, kB8}}, // no depth counts as 0
        {-1000, 400, true, {kB4, kB6}},
        {450, -1000, true, {kB8, kB10}},
        {-1000, -1000, true, {kB4, kB6, kB8, kB10}},
    };
    for (const Case& c : cases) {
        Reset();
        WaterDepth(c.min, c.max, c.include);
        EXPECT_EQ(Run(), c.blocks) << c.min << " " << c.max << " " << c.include;
    }
    EXPECT_FALSE(Statements(" and  ( nvl(avg_wdepth, 0) between 100 and 500) ").empty());
    EXPECT_FALSE(Statements(" and not ( nvl(avg_wdepth, 0) between 100 and 500) ").empty());
}

TEST_F(OpenBlock, MissingDepthLimitIsMinusOne)
{
    Set("WATER_DEPTH\\ON_OFF", true);
    Set("WATER_DEPTH\\MAXIMUM", 400.0);
    EXPECT_EQ(Run(), (Ids{kB4, kB6}));
    EXPECT_FALSE(Statements("nvl(avg_wdepth, 0) between -1 and 400").empty());
}

TEST_F(OpenBlock, PlanningAreas)
{
    struct Case
    {
        std::vector<std::string> codes;
        bool include;
        Ids blocks;
    };
    const Case cases[] = {
        {{"C"}, true, {kB4, kB6}},
        {{"W", "C"}, false, {}},
        {{}, true, {}},
        {{}, false, {kB4, kB6, kB8}}, // every block with a planning area
    };
    for (const Case& c : cases) {
        Reset();
        Set("PLANNING_AREA\\ON_OFF", true);
        Set("PLANNING_AREA\\SELECT", c.include);
        Set("PLANNING_AREA", c.codes);
        EXPECT_EQ(Run(), c.blocks) << c.codes.size() << " " << c.include;
    }
}

TEST_F(OpenBlock, MapWindowThroughTheBlockVertices)
{
    const std::string window = " WHERE lat BETWEEN 28.35 AND 28.65 AND lon BETWEEN -92 AND -90";
    EXPECT_EQ(Run(" and 1 = 1", window), (Ids{kB4, kB6}));
    EXPECT_EQ(Run(" and 1 = 1", std::string()).size(), 4u);
    Set("QUERY_FILTER", false);
    EXPECT_EQ(Run(" and 1 = 1", window).size(), 4u);
}

TEST_F(OpenBlock, AreaAndBlockListOfTheUserSet)
{
    AreaField("AREA_BLOCK_EXT", "stcode", {"17707", "17709"}, {"", "331"});
    Set("AREA_BLOCK_EXT\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{kB4, kB8}));
    // a rejected list drops its blocks and the blocks of its areas
    Set("AREA_BLOCK_EXT\\SELECT", false);
    EXPECT_EQ(Run(), (Ids{kB6, kB10}));
}

TEST_F(OpenBlock, AreaListOfACallerKeyedPerSession)
{
    // The data sets key their rows by machine, user and process: the area
    // rows and the open blocks both go under the key the caller gave.
    m_machine += ":4242";
    AreaField("AREA_BLOCK_EXT", "stcode", {"17707", "17709"}, {"", "331"});
    Set("AREA_BLOCK_EXT\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{kB4, kB8}));
}

TEST_F(OpenBlock, EarlierRowsAreReplacedEvenWhenTheStatementFails)
{
    std::string error;
    ASSERT_TRUE(Execute({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "', 'L2', '#OLD# #')"},
                        error));
    Set("DATASET", "NOSUCH");
    EXPECT_TRUE(Run().empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(OpenBlock, StatusListWithoutNoBidBlocksWritesNone)
{
    ListField("LEASE_STATUS", {"PROD"}, "stat");
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(Statements("SELECT lbi.areacode").empty());
}

} // namespace
