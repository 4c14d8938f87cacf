// The water-depth data set: the grid-bound arithmetic against the worked
// example of its design (27 to 28 N, 90 to 89 W: 124 by 124 nodes), the
// placement of rows on the lattice, and the grid of the fixture database
// with its depths, filled nodes, deepest value, datasets it refuses and a
// missing table.
#include "kvdb_env.h"

#include "KvDbDepthContour.h"
#include "KvDbDepthSet.h"
#include "KvProjectInfo.h"

namespace dbtest
{
namespace
{

constexpr double kSecond = 1.0 / 3600.0;

TEST(DepthGrid, BoundsOfTheWorkedExample)
{
    struct Case {
        int spacing;
        int lonLow, lonHigh, latLow, latHigh, nx, ny;
    };
    const Case cases[] = {
        {30, -324030, -320340, 97140, 100830, 124, 124},
        {15, -324015, -320370, 97170, 100815, 244, 244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        // The map 27 to 28 N, 90 to 89 W widened by one arc-second.
        const auto g = CKvDbDepthSet::Grid::Over(27 - kSecond, 28 + kSecond, -90 - kSecond, -89 + kSecond, c.spacing);
        EXPECT_EQ(g.lonLow, c.lonLow);
        EXPECT_EQ(g.lonHigh, c.lonHigh);
        EXPECT_EQ(g.latLow, c.latLow);
        EXPECT_EQ(g.latHigh, c.latHigh);
        EXPECT_EQ(g.nx, c.nx);
        EXPECT_EQ(g.ny, c.ny);
    }
}

TEST(DepthGrid, RowsOnAndOffTheLattice)
{
    const auto g = CKvDbDepthSet::Grid::Over(27 - kSecond, 28 + kSecond, -90 - kSecond, -89 + kSecond, 30);
    struct Case {
        double lat, lon;
        bool on;
        std::size_t index;
    };
    const Case cases[] = {
        {97140, -324030, true, 0},
        {97140, -324000, true, 1},
        {97170, -324030, true, 124},
        {97185, -324015, true, 124}, // inside a cell: its lower left node
        {100830, -320340, true, 124 * 124 - 1},
        {100860, -320340, false, 0}, // a row above the grid
        {97140, -320310, false, 0},  // a column beyond it
        {97139, -324030, false, 0},
        {97140, -324031, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon));
        std::size_t index = 7;
        EXPECT_EQ(g.Node(c.lat, c.lon, index), c.on);
        if (c.on) {
            EXPECT_EQ(index, c.index);
        }
    }
}

class DepthSet : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_WATER_DEPTH);
    }
};

TEST_F(DepthSet, TheGridOfTheWindow)
{
    m_bounds.SetZMax(100);
    ASSERT_TRUE(RunSet<CKvDbDepthSet>());
    EXPECT_EQ(Statements("SELECT lat,lon,depth"),
              std::vector<std::string>{"SELECT lat,lon,depth FROM TAMBRIN.GULF_MEXICO_WDV  WHERE lon between "
                                       "-329430.000000 and -325740.000000 and lat between 102540.000000 and "
                                       "106230.000000 ORDER BY lat, lon"});
    ASSERT_EQ(m_items.size(), 1u);
    auto* grid = dynamic_cast<CKvDbDepthContour*>(m_items[0].get());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(dynamic_cast<CKvDb3DDepthContour*>(grid), nullptr);
    EXPECT_EQ(grid->GetXDim(), 124);
    EXPECT_EQ(grid->GetYDim(), 124);
    EXPECT_EQ(grid->GetNumberOfPts(), 3);
    EXPECT_EQ(grid->GetMinDepth(), 80);
    EXPECT_EQ(grid->GetMaxDepth(), 150);
    EXPECT_FALSE(grid->GetNad83Flag());
    // (104400, -327600): column 61, row 62.
    const std::size_t node = 61 + 62 * 124;
    EXPECT_EQ(grid->GetDepths()[node], 120);
    EXPECT_EQ(grid->GetDepths()[node + 124], 150);
    EXPECT_EQ(grid->GetDepths()[node + 1], 80);
    EXPECT_DOUBLE_EQ(grid->GetLats()[node], 29.0);
    EXPECT_DOUBLE_EQ(grid->GetLons()[node], -91.0);
    // A filled node: depth 0 at its lattice position.
    EXPECT_EQ(grid->GetDepths()[0], 0);
    EXPECT_DOUBLE_EQ(grid->GetLats()[0], 102540 * kSecond);
    EXPECT_DOUBLE_EQ(grid->GetLons()[124 * 124 - 1], -325740 * kSecond);
    double depth = 0;
    ASSERT_TRUE(m_settings.GetDouble(kKey + "\\USET_DEPTH", depth));
    EXPECT_EQ(depth, 150);
    EXPECT_EQ(CKvDbDepthSet::S_GetMaxDepth(), 150);
    EXPECT_EQ(m_bounds.GetZMax(), 150);
    // After the query, one per grid row (three rows read: step 1), seven to ten.
    EXPECT_EQ(m_progress.steps, 1 + 124 + 7);
}

TEST_F(DepthSet, AWindowWithoutDepthsFilesNothing)
{
    m_bounds.SetLatMin(27);
    m_bounds.SetLatMax(28);
    m_bounds.SetLonMin(-90);
    m_bounds.SetLonMax(-89);
    CKvProjectInfo project;
    project.SetIs3D(true);
    m_project = &project;
    EXPECT_FALSE(RunSet<CKvDbDepthSet>());
    EXPECT_FALSE(m_failed);
    EXPECT_TRUE(Logged("WHERE lon between -324030.000000 and -320340.000000 and lat between 97140.000000 and "
                       "100830.000000 ORDER BY lat, lon"));
    EXPECT_TRUE(m_items.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DepthSet, A3DProjectGetsThe3DGrid)
{
    CKvProjectInfo project;
    project.SetIs3D(true);
    m_project = &project;
    ASSERT_TRUE(RunSet<CKvDbDepthSet>());
    ASSERT_EQ(m_items.size(), 1u);
    EXPECT_NE(dynamic_cast<CKvDb3DDepthContour*>(m_items[0].get()), nullptr);
}

TEST_F(DepthSet, OtherDatasetsAreRefused)
{
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(RunSet<CKvDbDepthSet>());
    EXPECT_TRUE(m_failed);
    EXPECT_TRUE(m_items.empty());
    EXPECT_FALSE(Logged("SELECT lat,lon,depth"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Error! Dataset not specified."), std::string::npos) << Messages()[0];
}

TEST_F(DepthSet, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "GULF15");
    EXPECT_FALSE(RunSet<CKvDbDepthSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

} // namespace
} // namespace dbtest
