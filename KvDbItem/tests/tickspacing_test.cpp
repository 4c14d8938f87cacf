// Tick spacing and labels: the default steps by scale, the first tick at or
// beyond an edge (also south of the equator and west of Greenwich), the
// grid and degree labels, and the searches along an edge against PROJ.
//
// PROJ references (zone 3 = EPSG:26782, US feet; cs2cs bisection with
// EPSG:4267): the meridian 91 50 W meets the grid line Y = 160000 at
// X = 1840312.3434; the parallel 29 N meets X = 1800000 at Y = 121765.6562;
// on the parallel 29.25 N the grid X 2040000 lies at longitude
// -91.207909357, on the meridian 90.25 W the grid Y 100000 at latitude
// 28.937142886.
#include "frame_testutil.h"

#include "KvDbTickItem.h"
#include "KvMapBounds.h"

using itemtest::TestMap;

namespace {

class SpacingTicks : public CKvDbTickItem
{
public:
    using CKvDbTickItem::FindFirstValidValue;
    using CKvDbTickItem::FindLatTickYValue;
    using CKvDbTickItem::FindLonTickXValue;
    using CKvDbTickItem::FindXTickLonValue;
    using CKvDbTickItem::FindYTickLatValue;
    using CKvDbTickItem::GetFirstLatTick;
    using CKvDbTickItem::GetFirstLonTick;
    using CKvDbTickItem::MakeLLNotationText;
    using CKvDbTickItem::MakeXYNotationText;
    using CKvDbTickItem::SetIncrements;
    void Steps(double lat, double lon)
    {
        m_dLatIncrement = lat;
        m_dLonIncrement = lon;
    }
    int XStep() const { return m_nXYXIncrement; }
    int YStep() const { return m_nXYYIncrement; }
    double LatStep() const { return m_dLatIncrement; }
    double LonStep() const { return m_dLonIncrement; }
    double XYTickSize() const { return m_dXYTickSize; }
    double LLTickSize() const { return m_dLLTickSize; }
};

} // namespace

TEST(TickSpacing, DefaultStepsFollowTheScaleTables)
{
    const struct
    {
        bool feet;
        int scale;
        int grid;
        double degrees; // of the angular step
    } cases[] = {
        {true, 1999, 5000, 2 / 60.0},      {true, 2000, 10000, 5 / 60.0},    {true, 7999, 20000, 10 / 60.0},
        {true, 8000, 40000, 20 / 60.0},    {true, 31999, 80000, 0.5},        {true, 32000, 200000, 2.0},
        {true, 1000000, 200000, 2.0},      {false, 24999, 2000, 2 / 60.0},   {false, 25000, 5000, 5 / 60.0},
        {false, 99999, 10000, 10 / 60.0},  {false, 100000, 20000, 20 / 60.0}, {false, 200000, 50000, 0.5},
        {false, 399999, 50000, 0.5},       {false, 400000, 100000, 2.0},
    };
    for (const auto& c : cases) {
        TestMap m;
        SpacingTicks ticks;
        ticks.SetDataPara(&m.para);
        ticks.SetIncrements(c.feet, c.scale);
        const std::string what = (c.feet ? "feet " : "metric ") + std::to_string(c.scale);
        EXPECT_EQ(ticks.XStep(), c.grid) << what;
        EXPECT_EQ(ticks.YStep(), c.grid) << what;
        EXPECT_NEAR(ticks.LatStep(), c.degrees, 1e-15) << what;
        EXPECT_NEAR(ticks.LonStep(), c.degrees, 1e-15) << what;
        EXPECT_EQ(ticks.XYTickSize(), 0.25);
        EXPECT_EQ(ticks.LLTickSize(), 0.5);
        // The settings show the steps drawn.
        int grid = 0, degrees = -1, minutes = -1;
        double seconds = -1, size = 0;
        ASSERT_TRUE(m.settings.GetInteger(m.Key("XY_Y_TICK_INCREMENT"), grid));
        ASSERT_TRUE(m.settings.GetInteger(m.Key("LL_LAT_TICK_INCREMENT\\DEGREES"), degrees));
        ASSERT_TRUE(m.settings.GetInteger(m.Key("LL_LON_TICK_INCREMENT\\MINUTES"), minutes));
        ASSERT_TRUE(m.settings.GetDouble(m.Key("LL_LON_TICK_INCREMENT\\SECONDS"), seconds));
        ASSERT_TRUE(m.settings.GetDouble(m.Key("LL_TICK_SIZE"), size));
        EXPECT_EQ(grid, c.grid) << what;
        EXPECT_NEAR(degrees + minutes / 60.0, c.degrees, 1e-15) << what;
        EXPECT_EQ(seconds, 0.0);
        EXPECT_EQ(size, 0.5);
    }
}

TEST(TickSpacing, TheFirstGridTickIsTheNextWholeMultiple)
{
    SpacingTicks ticks;
    const struct
    {
        double value;
        int step;
        double first;
    } cases[] = {{12.5, 5, 15}, {15, 5, 15},      {-12.5, 5, -10}, {-15, 5, -15},     {10.5, 5, 10.5},
                 {0, 5, 0},     {7.25, 0, 7.25},  {7.25, -5, 7.25}, {1999.5, 1000, 2000}, {1e12 + 3, 1000, 1e12 + 1000}};
    for (const auto& c : cases) {
        double v = c.value;
        ticks.FindFirstValidValue(v, c.step);
        EXPECT_EQ(v, c.first) << c.value << " by " << c.step;
    }
}

TEST(TickSpacing, TheFirstDegreeTickLiesStrictlyInsideTheEdge)
{
    TestMap m;
    SpacingTicks ticks;
    ticks.SetDataPara(&m.para);
    ticks.Steps(0.5, 0.5);
    const std::pair<double, double> lon[] = {{10.0, 10.5},  {10.3, 10.5}, {-90.3, -90.0}, {-90.0, -89.5},
                                             {-90.6, -90.5}, {-0.3, 0.0},  {-0.7, -0.5}};
    for (const auto& [edge, first] : lon) {
        m.bounds.SetLonMin(edge);
        EXPECT_NEAR(ticks.GetFirstLonTick(), first, 1e-12) << edge;
    }
    // South of the equator the first parallel north of the edge, not the
    // nearest one (-10.1 gives -10.0, not -9.5).
    const std::pair<double, double> lat[] = {{28.0, 28.5},   {28.2, 28.5},   {-10.3, -10.0}, {-10.1, -10.0},
                                             {-10.0, -9.5},  {-10.5, -10.0}, {-0.2, 0.0},    {0.0, 0.5}};
    for (const auto& [edge, first] : lat) {
        m.bounds.SetLatMin(edge);
        EXPECT_NEAR(ticks.GetFirstLatTick(), first, 1e-12) << edge;
    }
}

TEST(TickSpacing, GridAndDegreeLabels)
{
    SpacingTicks ticks;
    const std::pair<int, const char*> grid[] = {{500, "500"},         {1000, "1,000"}, {1234567, "1,234,567"},
                                                {-5000, "-5,000"},     {0, "0"},        {-999, "-999"},
                                                {2147483647, "2,147,483,647"}};
    for (const auto& [value, text] : grid)
        EXPECT_EQ(ticks.MakeXYNotationText(value), text) << value;
    EXPECT_EQ(ticks.MakeLLNotationText(90.5, "W"), "90\t30'W");
    EXPECT_EQ(ticks.MakeLLNotationText(28.0, "N"), "28\t00'N");
    // 28 04 59.999 rounds its seconds to 60: 28 05.
    EXPECT_EQ(ticks.MakeLLNotationText(28.0 + 4.0 / 60 + 59.999 / 3600, "N"), "28\t05'N");
    EXPECT_EQ(ticks.MakeLLNotationText(28.0 + 4.0 / 60 + 5.25 / 3600, "N"), "28\t04'05.25\"N");
}

TEST(TickSpacing, SearchesAlongAnEdgeMeetPROJ)
{
    TestMap m; // zone 3, feet
    SpacingTicks ticks;
    ticks.SetDataPara(&m.para);
    double x = 0.0, y = 0.0;
    ASSERT_TRUE(ticks.FindLonTickXValue(1800000, 1900000, 160000, -91.0 - 50.0 / 60, x));
    EXPECT_NEAR(x, 1840312.3434, 0.05);
    ASSERT_TRUE(ticks.FindLatTickYValue(1800000, 100000, 160000, 29.0, y));
    EXPECT_NEAR(y, 121765.6562, 0.05);
    // Within half a map unit of the grid value.
    EXPECT_NEAR(ticks.FindXTickLonValue(-91.25, -90.25, 29.25, 2040000, 0.5), -91.207909357, 2e-6);
    EXPECT_NEAR(ticks.FindYTickLatValue(28.75, 29.25, -90.25, 100000, 0.5), 28.937142886, 2e-6);

    // A longitude east of the whole range is not met, and the search ends.
    EXPECT_FALSE(ticks.FindLonTickXValue(1800000, 1900000, 160000, -90.0, x));
    EXPECT_FALSE(ticks.FindLatTickYValue(1800000, 100000, 160000, 10.0, y));
    // Reversed ends: the longitude does not grow along the range.
    EXPECT_FALSE(ticks.FindLonTickXValue(1900000, 1800000, 160000, -91.75, x));
    // A grid value outside the range ends at the nearer end (bounded).
    EXPECT_NEAR(ticks.FindXTickLonValue(-91.25, -90.25, 29.25, 9e6, 0.5), -90.25, 1e-9);
}
