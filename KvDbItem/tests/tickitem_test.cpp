// The tick-mark item: its record, the factory, the settings of a build
// (defaults by scale written back, or the user's values), the export
// lists, the map boundary ring, and walks whose steps cannot advance.
#include "frame_testutil.h"

#include "KvDbTickItem.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"

#include <memory>
#include <typeinfo>

using itemtest::F64;
using itemtest::I32;
using itemtest::LogMark;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

class Ticks : public CKvDbTickItem
{
public:
    int XStep() const { return m_nXYXIncrement; }
    double LatStep() const { return m_dLatIncrement; }
    bool LatCornersOn() const { return m_bLLAnnotateLatCornerOn; }
    bool GridTicksOn() const { return m_bXYEdgeTicks && m_bXYAnnotateX && m_bXYAnnotateY && m_bXYCenterTicks; }
};

// A grid-bounded map of zone 3 at 24000 feet per inch with the layer's
// defaults.
void GridMap(TestMap& m)
{
    frametest::XYMap(m, 1800000, 100000, 1900000, 160000, 24000);
    m.bounds.PopulateLL();
    frametest::WriteDefaults(m, L_TICK_MARKS);
}

} // namespace

TEST(TickRecord, IsTheTagAndTheMaximumZ)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbTickItem item;
    item.SetMaxZTick(12500.5);
    ASSERT_TRUE(item.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), I32(8) + "TICKMARK" + F64(12500.5));

    stream.Rewind();
    CKvDbTickItem woken;
    ASSERT_TRUE(woken.WakeItem(&para, 0));
    EXPECT_EQ(woken.GetMaxZTick(), 12500.5);
    EXPECT_EQ(woken.GetItemID(), "TICKMARK");
    EXPECT_FALSE(woken.WakeItem(&para, 0)); // the end of the file
}

TEST(TickRecord, AnEmptyTagEndsTheListAndAnotherTagIsRefused)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    stream.Fill(Str("") + Str("TICKMARK") + F64(1.0));
    CKvDbTickItem item;
    EXPECT_FALSE(item.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0); // left at the empty string's length word

    stream.Fill(Str("FINALBDR") + I32(0));
    LogMark mark;
    EXPECT_FALSE(item.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
    EXPECT_EQ(mark.Count("The item data file holds no tick-mark record where one was expected (tag \"FINALBDR\"); "
                         "the tick marks are not read."),
              1u);

    stream.Fill(Str("TICKMARK") + "\x01\x02"); // the maximum Z cut short
    EXPECT_FALSE(item.WakeItem(&para, 0));
}

TEST(TickItem, TheFactoryMakesThe3DItemInA3DProject)
{
    CKvProjectInfo project;
    project.SetIs3D(true);
    std::unique_ptr<CKvDataItem> threeD(CKvDataItem::S_MakeNewItem(L_TICK_MARKS, &project));
    project.SetIs3D(false);
    std::unique_ptr<CKvDataItem> plain(CKvDataItem::S_MakeNewItem(L_TICK_MARKS, &project));
    std::unique_ptr<CKvDataItem> none(CKvDataItem::S_MakeNewItem(L_TICK_MARKS, nullptr));
    ASSERT_TRUE(threeD && plain && none);
    const CKvDataItem &threeDItem = *threeD, &plainItem = *plain, &noneItem = *none;
    EXPECT_EQ(typeid(threeDItem), typeid(CKvDb3DTickItem));
    EXPECT_EQ(typeid(plainItem), typeid(CKvDbTickItem));
    EXPECT_EQ(typeid(noneItem), typeid(CKvDbTickItem));
    EXPECT_EQ(plain->GetLayerID(), L_TICK_MARKS);
}

TEST(TickSettings, DefaultsComeFromTheScaleAndAreWrittenBack)
{
    TestMap m;
    GridMap(m);
    // The layer's store has no USE_DEFAULTS under the post: defaults apply.
    m.settings.SetInteger(m.Key("XY_X_TICK_INCREMENT"), 1234);
    Ticks ticks;
    ticks.BuildItem(&m.para);
    EXPECT_EQ(ticks.XStep(), 80000); // 24000 feet per inch
    int step = 0, minutes = 0;
    ASSERT_TRUE(m.settings.GetInteger(m.Key("XY_X_TICK_INCREMENT"), step));
    EXPECT_EQ(step, 80000);
    ASSERT_TRUE(m.settings.GetInteger(m.Key("LL_LON_TICK_INCREMENT\\MINUTES"), minutes));
    EXPECT_EQ(minutes, 30);
    // A grid-bounded map has no corner labels, in the item and the settings.
    bool corners = true;
    EXPECT_FALSE(ticks.LatCornersOn());
    ASSERT_TRUE(m.settings.GetBoolean(m.Key("LL_ANNOTATE_LAT_CORNER_ON"), corners));
    EXPECT_FALSE(corners);
}

TEST(TickSettings, ALatLongMapOfZoneCode99HasNoGridMarks)
{
    for (int zoneCode : {99, 3}) {
        TestMap m;
        frametest::LLMap(m, 28.75, -91.25, 29.25, -90.25, 24000);
        frametest::WriteDefaults(m, L_TICK_MARKS);
        m.bounds.SetProjZoneCode(zoneCode);
        m.settings.SetBoolean(m.Key("XY_EDGE_TICKS"), zoneCode == 99);
        Ticks ticks;
        ticks.BuildItem(&m.para);
        EXPECT_TRUE(ticks.LatCornersOn());
        EXPECT_EQ(ticks.GridTicksOn(), zoneCode != 99) << zoneCode;
        bool edge = false;
        ASSERT_TRUE(m.settings.GetBoolean(m.Key("XY_EDGE_TICKS"), edge));
        EXPECT_EQ(edge, zoneCode != 99) << zoneCode;
        EXPECT_EQ(m.Of(C_CULT_TICK_XY_EDGE, "", L_TICK_MARKS).empty(), zoneCode == 99) << zoneCode;
    }
}

TEST(TickSettings, WithoutDefaultsTheUsersValuesAreReadAndNothingWritten)
{
    TestMap m;
    GridMap(m);
    m.settings.SetBoolean(m.Key("USE_DEFAULTS"), false);
    m.settings.SetInteger(m.Key("LL_LAT_TICK_INCREMENT\\DEGREES"), 1);
    m.settings.SetInteger(m.Key("LL_LAT_TICK_INCREMENT\\MINUTES"), 30);
    m.settings.SetDouble(m.Key("LL_LAT_TICK_INCREMENT\\SECONDS"), 36.0);
    m.settings.ResetChanged();
    const int count = m.settings.GetSettingsCount();
    Ticks ticks;
    ticks.BuildItem(&m.para);
    EXPECT_EQ(ticks.XStep(), 10000);
    EXPECT_DOUBLE_EQ(ticks.LatStep(), 1.51);
    EXPECT_TRUE(ticks.LatCornersOn()); // as the layer defaults have it
    EXPECT_FALSE(m.settings.IsChanged());
    EXPECT_EQ(m.settings.GetSettingsCount(), count);
}

TEST(TickSettings, StepsOfZeroOrLessDrawNoWalkAndAreLogged)
{
    TestMap m;
    GridMap(m);
    m.settings.SetBoolean(m.Key("USE_DEFAULTS"), false);
    m.settings.SetInteger(m.Key("XY_X_TICK_INCREMENT"), 0);
    m.settings.SetInteger(m.Key("LL_LON_TICK_INCREMENT\\MINUTES"), 0);
    m.settings.SetInteger(m.Key("LL_LON_TICK_INCREMENT\\DEGREES"), -1);
    LogMark mark;
    CKvDbTickItem ticks;
    ticks.BuildItem(&m.para);
    EXPECT_EQ(mark.Count("Tick marks: the X/Y increments 0 and 10000 must be positive; no X/Y ticks are drawn."), 1u);
    EXPECT_EQ(mark.Count("Tick marks: the latitude and longitude increments must be positive; no latitude/longitude "
                         "ticks are drawn."),
              1u);
    for (int culture : {350, 351, 352, 354, 356, 357, 358, 360})
        EXPECT_TRUE(m.Of(culture, "", L_TICK_MARKS).empty()) << culture;
    EXPECT_EQ(m.Of(C_CULT_TICK_BOUNDS, "polyline", L_TICK_MARKS).size(), 1u); // the box still

    // A step too small to move a longitude ends its walk.
    TestMap tiny;
    GridMap(tiny);
    tiny.settings.SetBoolean(tiny.Key("USE_DEFAULTS"), false);
    tiny.settings.SetInteger(tiny.Key("LL_LON_TICK_INCREMENT\\MINUTES"), 0);
    tiny.settings.SetDouble(tiny.Key("LL_LON_TICK_INCREMENT\\SECONDS"), 1e-15);
    CKvDbTickItem walk;
    walk.BuildItem(&tiny.para);
    // The build ends: the four parallels, at most one meridian per edge.
    EXPECT_LE(tiny.Of(C_CULT_TICK_LL_EDGE, "", L_TICK_MARKS).size(), 6u);
}

TEST(TickExport, ListsAreHandedOutByTypeOnly)
{
    CKvDbTickItem ticks;
    std::vector<CKvDispPoint> points = {CKvDispPoint(1, 2, 0, true)};
    std::vector<std::string> texts = {"kept"};
    for (int type : {0, 13, -1}) {
        EXPECT_FALSE(ticks.GetTickmarkVec(points, type)) << type;
        EXPECT_EQ(points.size(), 1u);
    }
    EXPECT_FALSE(ticks.GetTickmarkTextVec(texts, 2));
    EXPECT_EQ(texts.size(), 1u);
    for (int type = 1; type <= 12; ++type) {
        EXPECT_TRUE(ticks.GetTickmarkVec(points, type)) << type;
        EXPECT_TRUE(points.empty());
    }
    EXPECT_TRUE(ticks.GetTickmarkTextVec(texts, CKvDbTickItem::TMT_LON_CORNER));
    EXPECT_TRUE(texts.empty());
}

TEST(TickExport, TheMapBoundaryRingRunsClockwiseFromTheNorthWest)
{
    CKvMapBounds bounds;
    bounds.SetXYBounded(false);
    bounds.SetLatMin(28);
    bounds.SetLatMax(29);
    bounds.SetLonMin(-91);
    bounds.SetLonMax(-90);
    CKvDbTickItem ticks;
    ticks.AddPoint(5, 5, true);
    ticks.PopulateMapBoundData(&bounds);
    const std::vector<CKvDispPoint>& ring = ticks.GetPointsList();
    ASSERT_EQ(ring.size(), 6u); // appended
    const double expected[][2] = {{29, -91}, {29, -90}, {28, -90}, {28, -91}, {29, -91}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ring[i + 1].GetX(), expected[i][0]) << i;
        EXPECT_EQ(ring[i + 1].GetY(), expected[i][1]) << i;
    }

    // A grid-bounded map: its corners turned into latitude and longitude.
    // cs2cs EPSG:26782 EPSG:4267 of (1800000, 160000) and (1900000, 100000):
    // 29.10514030 -91.95955355 and 28.94127278 -91.64593328.
    bounds.SetXYBounded(true);
    bounds.SetPrimeProj(3);
    bounds.SetFeet(true);
    bounds.SetXMin(1800000);
    bounds.SetXMax(1900000);
    bounds.SetYMin(100000);
    bounds.SetYMax(160000);
    CKvDbTickItem grid;
    grid.PopulateMapBoundData(&bounds);
    const std::vector<CKvDispPoint>& corners = grid.GetPointsList();
    ASSERT_EQ(corners.size(), 5u);
    EXPECT_NEAR(corners[0].GetX(), 29.10514030, 2e-8);
    EXPECT_NEAR(corners[0].GetY(), -91.95955355, 2e-8);
    EXPECT_NEAR(corners[2].GetX(), 28.94127278, 2e-8);
    EXPECT_NEAR(corners[2].GetY(), -91.64593328, 2e-8);
    EXPECT_EQ(corners[4].GetX(), corners[0].GetX());
}
