// Memory-control zones: the zone grid over a large map, the zones a view
// covers, the zone dimension per layer, the small-map and view-limit tests,
// zone updates as the view moves, the culture exempt per post, and the
// culture lists drawing, erasing and adding zones through an OpenGL-like
// context on a whole map.
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispMemCtrl.h"
#include "KvMapBounds.h"
#include "dispmap_testutil.h"

#include <gtest/gtest.h>

using disptest::LogCapture;
using disptest::TempInstall;
using maptest::CKvListRecordingContext;

namespace {

// A square map of `size` grid units from (0, 0).
class MemCtrl : public ::testing::Test
{
protected:
    void UseMap(double size, bool feet = true)
    {
        bounds.SetMinXY(CKvDispPoint(0, 0, 0, true));
        bounds.SetMaxXY(CKvDispPoint(size, size, 0, true));
        bounds.SetFeet(feet);
        map.SetMapBoundPtr(&bounds);
    }
    void View(double x1, double y1, double x2, double y2) { map.SetViewPort(x1, y1, x2, y2, 0); }
    void AddText(E_Layer layer, int post, int culture, const std::string& label, double x, double y)
    {
        map.AddItem(maptest::Text(label, x, y), layer, post, 0, static_cast<KVCulture>(culture), false);
    }

    TempInstall install;
    CKvMapBounds bounds;
    CKvDispMap map{nullptr};
};

// Leases layer of a 1,900,800-unit map: zone dimension 10; the grid box
// runs from -190080 to 2090880, each zone 228096 wide.
class LeaseZones : public MemCtrl
{
protected:
    void SetUp() override
    {
        UseMap(1900800);
        control.SetDispMap(&map);
        control.SetLayer(L_LEASES);
        control.SetViewLimit(20);
        ASSERT_EQ(control.ComputeZoneDim(), 10);
    }
    std::vector<int> ViewZones(double x1, double y1, double x2, double y2)
    {
        View(x1, y1, x2, y2);
        control.ComputeViewZones();
        return control.GetViewZones();
    }

    CKvDispMemCtrl control;
};

std::vector<int> AllZones(int n)
{
    std::vector<int> zones;
    for (int column = 0; column < n; ++column)
        for (int row = 0; row < n; ++row)
            zones.push_back(column + row * n);
    return zones;
}

} // namespace

TEST_F(LeaseZones, ViewsAcrossTheMapCoverTheirZonesColumnByColumn)
{
    const struct
    {
        const char* what;
        double x1, y1, x2, y2;
        std::vector<int> zones;
    } cases[] = {
        {"inside zone 0", 0, 0, 10000, 10000, {0}},
        {"four zones", 0, 0, 200000, 200000, {0, 10, 1, 11}},
        {"across the west edge", -500000, 0, 100000, 100000, {0, 10, 1, 11}},
        {"across the north edge", 1000000, 1800000, 1100000, 3000000, {85, 95}},
        {"wholly east", 2500000, 0, 2600000, 100000, {}},
        {"wholly north", 0, 2500000, 100000, 2600000, {}},
        {"around the map", -1e7, -1e7, 1e7, 1e7, AllZones(10)},
        {"a band across the map", -1e7, 0, 1e7, 30000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewZones(c.x1, c.y1, c.x2, c.y2), c.zones) << c.what;
}

TEST_F(LeaseZones, PointOnAZoneBorderBelongsToTheLowerZone)
{
    std::vector<int> zones;
    const double border = -190080.0 + 228096.0; // between zones 0 and 1
    control.FindZonesOfPoint(CKvDispPoint(border, 0, 0, true), zones);
    EXPECT_EQ(zones, std::vector<int>({0}));
    control.FindZonesOfPoint(CKvDispPoint(border + 0.001, 0, 0, true), zones);
    EXPECT_EQ(zones, std::vector<int>({1}));
    control.FindZonesOfPoint(CKvDispPoint(-190081, 0, 0, true), zones);
    EXPECT_TRUE(zones.empty());
    int column = 0, row = 0;
    control.FindZoneOfPoint(CKvDispPoint(2090880, 2090880, 0, true), column, row);
    EXPECT_EQ(column, 9);
    EXPECT_EQ(row, 9);
}

TEST_F(LeaseZones, UpdatesEraseAndAddZonesAndForgetThemBeyondTheLimit)
{
    map.SetMemManage(true);
    control.DecideMemCtrl();
    ASSERT_TRUE(control.IsControlOn());
    View(0, 0, 200000, 200000);
    control.V_UpdateZones();
    EXPECT_TRUE(control.GetZonesToErase().empty());
    EXPECT_EQ(control.GetZonesToAdd(), std::vector<int>({0, 10, 1, 11}));

    View(200000, 0, 400000, 200000); // one zone column east
    control.V_UpdateZones();
    EXPECT_EQ(control.GetZonesToErase(), std::vector<int>({0, 10}));
    EXPECT_EQ(control.GetZonesToAdd(), std::vector<int>({2, 12}));

    control.V_UpdateZones(); // unchanged view
    EXPECT_TRUE(control.GetZonesToErase().empty());
    EXPECT_TRUE(control.GetZonesToAdd().empty());

    View(0, 0, 400000, 400000); // 25 view units: beyond the limit of 20
    EXPECT_FALSE(control.IsViewWithinLimit());
    control.V_UpdateZones();
    EXPECT_EQ(control.GetZonesToErase(), std::vector<int>({1, 11, 2, 12}));
    EXPECT_TRUE(control.GetZonesToAdd().empty());
    control.V_UpdateZones();
    EXPECT_TRUE(control.GetZonesToErase().empty());
}

TEST_F(LeaseZones, ExtendedControlStartsWithEveryZoneDrawnAndIgnoresTheLimit)
{
    CKvDispMemCtrlExt extended;
    extended.SetDispMap(&map);
    extended.SetLayer(L_LEASE_BLOCKS);
    extended.SetViewLimit(20);
    extended.DecideMemCtrl();
    ASSERT_EQ(extended.ComputeZoneDim(), 10);
    extended.SetAllZonesDrawn();
    View(0, 0, 200000, 200000);
    extended.V_UpdateZones();
    EXPECT_TRUE(extended.GetZonesToAdd().empty());
    EXPECT_EQ(extended.GetZonesToErase().size(), 96u);
    View(-1e7, -1e7, 1e7, 1e7); // far beyond any limit
    extended.V_UpdateZones();
    EXPECT_EQ(extended.GetZonesToAdd().size(), 96u);
    EXPECT_TRUE(extended.GetZonesToErase().empty());
}

TEST_F(MemCtrl, ZoneDimensionByLayerAndMapSize)
{
    LogCapture log;
    const struct
    {
        E_Layer layer;
        double size;
        int dimension;
    } cases[] = {
        {L_WELLS, 1000000, 10},     {L_WELLS, 95040, 2},        {L_WELLS, 3000000, 20},
        {L_LEASES, 150000, 2},      {L_LEASES, 760320, 4},      {L_PIPELINES, 1140480, 6},
        {L_PLATFORMS, 2851200, 15}, {L_APDS, 2090879, 10},      {L_LEASE_BLOCKS, 3041280, 20},
        {L_FIELDS, 5000000, 2},
    };
    for (const auto& c : cases) {
        UseMap(c.size);
        CKvDispMemCtrl control;
        control.SetDispMap(&map);
        control.SetLayer(c.layer);
        EXPECT_EQ(control.ComputeZoneDim(), c.dimension) << c.layer << " " << c.size;
    }
    size_t wells = 0;
    for (const std::string& line : log.Lines())
        wells += line.rfind("Zone dimension of Wells layer is 10x10.", 0) == 0;
    EXPECT_EQ(wells, 1u);

    // Without bounds the answer is 2 and an earlier dimension stays.
    CKvDispMemCtrl control;
    control.SetLayer(L_WELLS);
    EXPECT_EQ(control.ComputeZoneDim(), 2);
    UseMap(1000000);
    control.SetDispMap(&map);
    control.ComputeZoneDim();
    map.SetMapBoundPtr(nullptr);
    EXPECT_EQ(control.ComputeZoneDim(), 2);
    EXPECT_EQ(control.GetZoneDim(), 10);
}

TEST_F(MemCtrl, SmallMapsStayOutOfControlFeetOrMetres)
{
    const struct
    {
        double size;
        bool feet, small;
    } cases[] = {
        {576000, true, true}, {576001, true, false}, {175000, false, true}, {176000, false, false},
    };
    for (const auto& c : cases) {
        UseMap(c.size, c.feet);
        CKvDispMemCtrl control;
        control.SetDispMap(&map);
        control.SetLayer(L_LEASES);
        EXPECT_EQ(control.IsMapSmall(), c.small) << c.size << (c.feet ? " ft" : " m");
        control.DecideMemCtrl();
        EXPECT_EQ(control.IsControlOn(), !c.small);
    }
    CKvDispMemCtrl unmapped;
    EXPECT_TRUE(unmapped.IsMapSmall());
    EXPECT_TRUE(unmapped.IsViewWithinLimit());
    unmapped.DecideMemCtrl();
    EXPECT_FALSE(unmapped.IsControlOn());
}

TEST_F(MemCtrl, WellsNeedAThousandCultureZeroItemsInOneUserSet)
{
    UseMap(1000000);
    CKvDispMemCtrl control;
    control.SetDispMap(&map);
    control.SetLayer(L_WELLS);
    for (int i = 0; i < 999; ++i)
        AddText(L_WELLS, 1, C_CULT_ALPHA_TEXT, "w", 10, 10);
    AddText(L_WELLS, 2, C_CULT_ALPHA_TEXT, "w", 10, 10);
    control.DecideMemCtrl();
    EXPECT_FALSE(control.IsControlOn());
    AddText(L_WELLS, 1, C_CULT_ALPHA_TEXT, "w", 10, 10);
    control.DecideMemCtrl();
    EXPECT_TRUE(control.IsControlOn());
    map.SetMemManage(false);
    control.DecideMemCtrl();
    EXPECT_FALSE(control.IsControlOn());
}

TEST_F(MemCtrl, EachLeasePostExemptsOneCulture)
{
    UseMap(1900800);
    AddText(L_LEASES, 1, C_CULT_LEASE_OPNAME_TEXT, "op", 1, 1);
    AddText(L_LEASES, 1, C_CULT_LEASE_NUM_TEXT, "num", 1, 1);
    AddText(L_LEASES, 2, C_CULT_LEASE_BONUS_TEXT, "bonus", 1, 1);
    AddText(L_LEASES, 2, C_CULT_LEASE_OPNAME_TEXT, "op", 1, 1);
    AddText(L_LEASES, 3, C_CULT_LEASE_CLR_FILL, "fill", 1, 1);
    CKvDispMemCtrl* control = map.GetDispLayer(L_LEASES)->GetMemCtrl();
    control->SetDispMap(&map);
    control->SelectCulturesForPost(1); // has the lease number
    EXPECT_FALSE(control->IsCultureControlled(C_CULT_LEASE_NUM_TEXT));
    EXPECT_TRUE(control->IsCultureControlled(C_CULT_LEASE_OPNAME_TEXT));
    control->SelectCulturesForPost(2); // the first controlled culture in number order
    EXPECT_FALSE(control->IsCultureControlled(C_CULT_LEASE_OPNAME_TEXT));
    EXPECT_TRUE(control->IsCultureControlled(C_CULT_LEASE_BONUS_TEXT));
    EXPECT_TRUE(control->IsCultureControlled(C_CULT_LEASE_NUM_TEXT));
    control->SelectCulturesForPost(3); // nothing controlled: all stay
    EXPECT_TRUE(control->IsCultureControlled(C_CULT_LEASE_OPNAME_TEXT));
    EXPECT_TRUE(control->IsCultureControlled(C_CULT_LEASE_NUM_TEXT));
    EXPECT_FALSE(control->ExcludeCulture(999));
}

// A whole map on an OpenGL-like context: the lease operator texts are drawn
// zone by zone as the view moves; the lease number text, exempt for its
// post, is drawn in full.
TEST_F(MemCtrl, CultureListsDrawEraseAndAddZonesAsTheViewMoves)
{
    LogCapture log;
    UseMap(1900800);
    CKvListRecordingContext screen;
    map.SetContext(&screen);
    map.SetUseWaitCursor(false);
    AddText(L_LEASES, 1, C_CULT_LEASE_NUM_TEXT, "number", 10, 10);           // 10001, exempt
    AddText(L_LEASES, 1, C_CULT_LEASE_OPNAME_TEXT, "A", 10000, 10000);       // 10002, zone 0
    AddText(L_LEASES, 1, C_CULT_LEASE_OPNAME_TEXT, "B", 1000000, 1000000);   // 10003, zone 55
    AddText(L_LEASES, 1, C_CULT_LEASE_OPNAME_TEXT, "C", -500000, 0);         // 10004, outside the grid
    const E_Layer all = static_cast<E_Layer>(99);
    const KVCulture every = static_cast<KVCulture>(900);

    View(0, 0, 200000, 200000);
    map.Draw(all, 99, 99, every, false);
    EXPECT_EQ(maptest::Labels(screen.Of("text")), "C,A,number");
    size_t outside = 0;
    for (const std::string& line : log.Lines())
        outside += line.rfind("Display item out of map boundry in Memory Control. - ", 0) == 0;
    EXPECT_EQ(outside, 1u);

    screen.records.clear();
    View(1000000, 1000000, 1200000, 1200000);
    map.Draw(all, 99, 99, every, true);
    EXPECT_EQ(maptest::Labels(screen.Of("text")), "B");
    EXPECT_TRUE(screen.Values("deletelist").empty());
    std::vector<int> replayed = screen.Values("replay");
    std::sort(replayed.begin(), replayed.end());
    EXPECT_EQ(replayed, std::vector<int>({10001, 10002, 10003, 10004}));

    screen.records.clear();
    View(0, 0, 200000, 200000);
    map.Draw(all, 99, 99, every, true);
    EXPECT_EQ(screen.Values("deletelist"), std::vector<int>({10003}));
    EXPECT_EQ(maptest::Labels(screen.Of("text")), "A");

    screen.records.clear();
    View(0, 0, 400000, 400000); // beyond the view limit
    map.Draw(all, 99, 99, every, true);
    EXPECT_EQ(screen.Values("deletelist"), std::vector<int>({10002}));
    EXPECT_TRUE(screen.Of("text").empty());
    bool logged = false;
    for (const std::string& line : log.Lines())
        logged |= line.find("of Zone 0 is erased from map.") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(MemCtrl, HiddenItemStaysHiddenWhenItsZoneIsAdded)
{
    UseMap(1900800);
    CKvListRecordingContext screen;
    map.SetContext(&screen);
    map.SetUseWaitCursor(false);
    AddText(L_LEASES, 1, C_CULT_LEASE_NUM_TEXT, "number", 10, 10);
    auto* hidden = maptest::Text("hidden", 10000, 10000);
    hidden->SetVisibility(false);
    map.AddItem(hidden, L_LEASES, 1, 0, C_CULT_LEASE_OPNAME_TEXT, false);
    View(0, 0, 200000, 200000);
    map.Draw(static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900), false);
    EXPECT_EQ(maptest::Labels(screen.Of("text")), "number");
}

// Lease-block boundaries (extended control) of a 600,000-unit map: n = 4,
// zone 0 holds cells 0-14 by 0-14, each cell 12000 wide from -60000.  A
// zone's query lists an item once for each of its cells that holds it: the
// line spans cells 15-46 by 15-16.
TEST_F(MemCtrl, SnappingQueriesFindTheItemsOfTheZonesInView)
{
    UseMap(600000);
    CKvListRecordingContext screen;
    map.SetContext(&screen);
    map.SetUseWaitCursor(false);
    AddText(L_LEASE_BLOCKS, 0, C_CULT_LB_BOUND, "on the border", 120000, 120000); // cell (14, 14): zone 0
    map.AddItem(maptest::Line({{130000, 130000}, {500000, 140000}}), L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);
    View(-60000, -60000, 660000, 660000);
    map.Draw(static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900), false);
    ASSERT_EQ(screen.Of("text").size(), 1u); // drawn in full as well
    ASSERT_EQ(screen.Of("polyline").size(), 1u);

    const struct
    {
        std::vector<int> zones;
        size_t items;
    } cases[] = {{{0}, 1}, {{1}, 0}, {{5}, 30}, {{5, 6, 7}, 64}, {{15}, 0}};
    for (const auto& c : cases) {
        KvDispItemList items;
        EXPECT_EQ(map.GetVecZonePickIDs(c.zones, items, L_LEASE_BLOCKS, C_CULT_LB_BOUND), c.items > 0);
        EXPECT_EQ(items.size(), c.items) << c.zones.front();
        for (CKvDisplayItem* item : items)
            delete item;
    }

    std::vector<int> zones;
    EXPECT_TRUE(map.FindVecZones(CKvDispPoint(130000, 130000, 0, true), L_LEASE_BLOCKS, zones));
    EXPECT_EQ(zones, std::vector<int>({5})); // the view holds all 16 zones: the point's zone
    View(0, 0, 100000, 100000);
    EXPECT_TRUE(map.FindVecZones(CKvDispPoint(130000, 130000, 0, true), L_LEASE_BLOCKS, zones));
    EXPECT_EQ(zones, std::vector<int>({0}));
    EXPECT_FALSE(map.FindVecZones(CKvDispPoint(0, 0, 0, true), L_LEASES, zones));
}
