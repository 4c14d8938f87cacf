// Wells, directional surveys, their posting and the data markers on the
// demo database, on both back ends, against queries written here.
#include "MapWellMarkers.h"
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"

#include "KvDbInfo.h"
#include "gdrv.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <strings.h>

namespace {

using mapdemo::Backend;

constexpr MapBounds kWellsGulf = {26.1234567891234, 29.9876543219876, -94.1234567891234, -88.3456789123456};

std::string WellsInBoundsSql(const std::string& ds)
{
    return "select distinct h.well_id from " + ds + "_WELL_HDR h, " + ds +
           "_WELL_LOC l where h.refnum = l.refnum and ((l.surf_long between -94.1234567891234 and "
           "-88.3456789123456 and l.surf_lat between 26.1234567891234 and 29.9876543219876) or "
           "(l.bott_long between -94.1234567891234 and -88.3456789123456 and l.bott_lat between "
           "26.1234567891234 and 29.9876543219876))";
}

std::set<std::string> WellsColumn(const mapdemo::Rows& rows)
{
    std::set<std::string> s;
    for (const auto& r : rows)
        s.insert(r[0]);
    return s;
}

int WellsListCount(int list, int type = 0)
{
    int n = 0;
    for (GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
        n += type == 0 || p->type == type;
    return n;
}

class MapWells : public layertest::DemoLayerTest
{
protected:
    MapWells() : DemoLayerTest(kWellsGulf) {}
    void TearDown() override
    {
        grpFreeWells(grpWellList());
        grpSetWellsLoaded(false);
        layertest::ClearDatasets();
        grpRefreshWellDatasets();
        grpRefreshDirectionalDatasets();
        DemoLayerTest::TearDown();
    }
};

TEST_P(MapWells, OneDatasetLoadsTheWellsOfItsSurfaceOrBottom)
{
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}});
    grpRefreshWellDatasets();
    grpLoadAllWells();
    const auto expected = WellsColumn(mapdemo::Query(WellsInBoundsSql("TAMBRIN.GULF_MEXICO")));
    ASSERT_GT(expected.size(), 10u);
    std::set<std::string> loaded;
    for (WellRecord* w = grpWellList()->head; w; w = w->next) {
        EXPECT_TRUE(loaded.insert(w->wellId).second) << "twice: " << w->wellId;
        EXPECT_EQ(w->datasetIndex, 0);
        EXPECT_EQ(w->isActive, grpIsActiveWellStatus(w->wellType));
    }
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(m_boxes.Count(), 0u);

    // Sorted by dataset, area name and block.
    grpSortWells(grpWellList());
    std::string previous;
    for (WellRecord* w = grpWellList()->head; w; w = w->next) {
        char key[64];
        std::snprintf(key, sizeof key, "%02d%-40s:%05d", w->datasetIndex, w->areaName, w->surfBlock);
        EXPECT_LE(strcasecmp(previous.c_str(), key), 0);
        previous = key;
    }
    EXPECT_EQ(grpWellList()->tail->next, nullptr);
}

TEST_P(MapWells, TheLowerDatasetKeepsAWellOfTwoDatasets)
{
    layertest::SelectDatasets(11, {{"GOMDATA", "TEST", 4}, {"TAMBRIN", "GULF_MEXICO", 3}});
    grpRefreshWellDatasets();
    grpLoadAllWells();
    const auto test = WellsColumn(mapdemo::Query(WellsInBoundsSql("GOMDATA.TEST")));
    const auto gulf = WellsColumn(mapdemo::Query(WellsInBoundsSql("TAMBRIN.GULF_MEXICO")));
    ASSERT_FALSE(test.empty());
    std::map<std::string, int> byId;
    for (WellRecord* w = grpWellList()->head; w; w = w->next)
        byId[w->wellId] = w->datasetIndex;
    std::set<std::string> all = test;
    all.insert(gulf.begin(), gulf.end());
    EXPECT_EQ(byId.size(), all.size());
    EXPECT_EQ(grpWellList()->count, static_cast<int>(all.size()));
    for (const std::string& id : test)
        EXPECT_EQ(byId[id], 0) << id;
}

TEST_P(MapWells, DirectionalPathsFollowTheSurveyStations)
{
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}});
    layertest::SelectDatasets(12, {{"TAMBRIN", "GULF_MEXICO", 6}});
    grpRefreshWellDatasets();
    grpRefreshDirectionalDatasets();
    grpLoadAllWells();
    grpLoadDirectionals();
    grpAddDrawRecord();
    // Last station of every surveyed well, written here.
    const auto last = mapdemo::Query(
        "select h.well_id, s.xoffset, s.yoffset, s.mdepth from TAMBRIN.GULF_MEXICO_WDIR_HDR h, "
        "TAMBRIN.GULF_MEXICO_WDIR_SURV s where s.refnum = h.refnum order by h.well_id, s.refnum, s.mdepth");
    std::map<std::string, std::pair<double, double>> lastStation;
    for (const auto& r : last)
        lastStation[r[0]] = {std::atof(r[1].c_str()), std::atof(r[2].c_str())};
    int surveyed = 0, checked = 0;
    for (WellRecord* w = grpWellList()->head; w; w = w->next) {
        const auto it = lastStation.find(w->wellId);
        EXPECT_EQ(w->hasDirectional != 0, it != lastStation.end()) << w->wellId;
        if (!w->hasDirectional)
            continue;
        ++surveyed;
        double sx = 0, sy = 0;
        lldrv(w->surfLat, w->surfLong, &sx, &sy, 15);
        EXPECT_NEAR(w->dirBottomX, sx + it->second.first, 0.5) << w->wellId;
        EXPECT_NEAR(w->dirBottomY, sy + it->second.second, 0.5) << w->wellId;
        // The survey's horizontal reach is the distance from the surface to
        // the bottom location (both in feet; distances do not depend on the
        // grid's rotation, the demo's zones scale within 2 % of the map's).
        double bx = 0, by = 0;
        lldrv(w->bottLat, w->bottLong, &bx, &by, 15);
        const double reach = std::hypot(bx - sx, by - sy);
        if (reach > 100.0) {
            EXPECT_NEAR(std::hypot(w->dirBottomX - sx, w->dirBottomY - sy), reach, 0.02 * reach + 5.0) << w->wellId;
            ++checked;
        }
    }
    ASSERT_GT(surveyed, 0);
    EXPECT_EQ(WellsListCount(231, kPrimPolyline), surveyed);
    // Path ids from 30000 hold the well id and the directional dataset index.
    for (GrpPrimitive* p = grpDisplayList(231)->head; p; p = p->next) {
        EXPECT_GE(p->pickId, 30000);
        EXPECT_LT(p->pickId, 30000 + surveyed);
        long key = -1;
        EXPECT_EQ(grpGetPickKey(p->pickId, &key), 1);
        EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_GT(checked, 0);
}

TEST_P(MapWells, PostingRules)
{
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}});
    grpRefreshWellDatasets();
    // Hand-made wells: a deviated one, a vertical one, one crowding the
    // first, one with equal MD and TVD and a blank lease.
    WellList* list = grpWellList();
    auto add = [&](const char* id, double lat, double lon, double blat, double blon, int md, int tvd,
                   const char* lease, const char* type) {
        WellRecord* w = grpNewWell(list);
        std::snprintf(w->wellId, sizeof w->wellId, "%s", id);
        std::snprintf(w->leaseNumber, sizeof w->leaseNumber, "%s", lease);
        std::snprintf(w->operatorName, sizeof w->operatorName, "OP %s", id);
        std::snprintf(w->wellNumber, sizeof w->wellNumber, "%s", "A-1");
        std::snprintf(w->wellType, sizeof w->wellType, "%s", type);
        w->surfLat = lat;
        w->surfLong = lon;
        w->bottLat = blat;
        w->bottLong = blon;
        w->mdepth = md;
        w->tvd = tvd;
        w->symbol = -1;
        w->isActive = grpIsActiveWellStatus(type);
    };
    add("DEVIATED", 28.0, -91.0, 28.01, -91.01, 12000, 11000, "G01234", "OIL");
    add("VERTICAL", 28.5, -90.0, 28.5, -90.0, 9000, 9000, "", "P&A");
    add("CROWDING", 28.00005, -91.00005, 28.02, -91.02, 0, 500, "G05555", "GAS");
    grpPostWells(list);
    struct Expect
    {
        int list, count;
    };
    for (const Expect& e : {Expect{220, 3}, Expect{221, 1}, Expect{222, 2}, Expect{223, 3}, Expect{224, 2},
                            Expect{225, 2}, Expect{226, 2}, Expect{227, 3}})
        EXPECT_EQ(WellsListCount(e.list), e.count) << "list " << e.list;
    // Lease labels: "(G01234)" and a blank for the vertical well's empty one.
    std::multiset<std::string> leases;
    for (GrpPrimitive* p = grpDisplayList(224)->head; p; p = p->next)
        leases.insert(grpTextOf(p)->text);
    EXPECT_EQ(leases, (std::multiset<std::string>{"(G01234)", " "}));
    // The abandoned well's line is dashed; ids 1..3 hold the well ids.
    for (GrpPrimitive* p = grpDisplayList(227)->head; p; p = p->next)
        EXPECT_EQ(grpPolyOf(p)->dashed != 0, std::strcmp(grpGetPickLabel(p->pickId), "VERTICAL") == 0);
    EXPECT_STREQ(grpGetPickLabel(1), "DEVIATED");
    EXPECT_STREQ(grpGetPickLabel(3), "CROWDING");
    long key = -1;
    EXPECT_EQ(grpGetPickKey(2, &key), 1);
    EXPECT_EQ(key, 0);
}

TEST_P(MapWells, MarkersTakeTheFirstDatasetHoldingTheWell)
{
    CKvDataDetails logs(11, 229, 22, "L", "_WLOG_CNTL", "Well Logs");
    // The same control table twice: the first selection's colour wins.
    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 2}, {"TAMBRIN", "GULF_MEXICO", 5}});
    const auto logged = WellsColumn(mapdemo::Query("select well_id from TAMBRIN.GULF_MEXICO_WLOG_CNTL"));
    ASSERT_FALSE(logged.empty());
    const auto all = WellsColumn(mapdemo::Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR"));
    int pick = 1;
    for (const std::string& id : all) {
        logs.AddWell(id.c_str(), 100.0f * pick, 0.0f, pick, 0, pick % 2);
        ++pick;
    }
    logs.AddWell("NO SUCH WELL", 0, 0, pick, 0, 1);
    ASSERT_TRUE(logs.V_Draw());
    int expected = 0;
    for (const CKvWellEntry& w : logs.m_wells) {
        EXPECT_EQ(w.found, logged.count(w.wellId) > 0) << w.wellId;
        EXPECT_EQ(w.colour, w.found ? 2 : 0) << w.wellId;
        expected += w.found;
    }
    ASSERT_GT(expected, 0);
    EXPECT_EQ(WellsListCount(229, kPrimText), expected);
    int inColour = 0;
    for (GrpPrimitive* p = grpDisplayList(229)->head; p; p = p->next) {
        EXPECT_STREQ(grpTextOf(p)->text, "L");
        inColour += p->colour == 2;
    }
    EXPECT_EQ(inColour, expected);

    // A colour change needs no query; new control rows are not seen until
    // the selection changes.
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_WLOG_CNTL (refnum, well_id) values (999999, 'NO SUCH WELL')"), "");
    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 6}, {"TAMBRIN", "GULF_MEXICO", 5}});
    ASSERT_TRUE(logs.V_Draw());
    EXPECT_FALSE(logs.m_wells.back().found);
    for (const CKvWellEntry& w : logs.m_wells) {
        if (w.found) {
            EXPECT_EQ(w.colour, 6);
        }
    }
    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 6}});
    ASSERT_TRUE(logs.V_Draw());
    EXPECT_TRUE(logs.m_wells.back().found);
    mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_WLOG_CNTL where well_id = 'NO SUCH WELL'");

    logs.ClearWells();
    EXPECT_FALSE(logs.V_Draw());
    EXPECT_EQ(WellsListCount(229), expected + 1);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapWells, MarkersOfAMissingControlTableStopAtIt)
{
    CKvDataDetails tops(12, 230, 23, "T", "_WTOP_CNTL", "Well Tops");
    layertest::SelectDatasets(23, {{"GOMDATA", "NO_SUCH_SET", 1}, {"TAMBRIN", "GULF_MEXICO", 2}});
    const auto topped = WellsColumn(mapdemo::Query("select well_id from TAMBRIN.GULF_MEXICO_WTOP_CNTL"));
    ASSERT_FALSE(topped.empty());
    tops.AddWell(topped.begin()->c_str(), 0, 0, 1, 0, 1);
    ASSERT_TRUE(tops.V_Draw());
    // The error ends the reading: the later dataset has no set either.
    EXPECT_FALSE(tops.m_wells[0].found);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("ORA-00942"), std::string::npos);
    EXPECT_EQ(WellsListCount(230), 0);
}

TEST_P(MapWells, SettingsChangeReloadsFromTheFirstChangedDataset)
{
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}, {"GOMDATA", "TEST", 4}, {"GOMDATA", "SCOUT", 5}});
    grpRefreshWellDatasets();
    grpLoadAllWells();
    grpSortWells(grpWellList());
    grpSetWellsLoaded(true);
    auto byDataset = [] {
        std::map<int, int> n;
        for (WellRecord* w = grpWellList()->head; w; w = w->next)
            ++n[w->datasetIndex];
        return n;
    };
    const auto before = byDataset();
    ASSERT_GT(before.at(0), 0);
    // The middle dataset leaves: the last one moves to index 1 and is read
    // again; dataset 0 keeps its wells.
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}, {"GOMDATA", "SCOUT", 5}});
    grpRedrawWells();
    const auto after = byDataset();
    EXPECT_EQ(after.at(0), before.at(0));
    EXPECT_EQ(after.count(2), 0u);
    const auto scout = WellsColumn(mapdemo::Query(WellsInBoundsSql("GOMDATA.SCOUT")));
    const auto gulf = WellsColumn(mapdemo::Query(WellsInBoundsSql("TAMBRIN.GULF_MEXICO")));
    int onlyScout = 0;
    for (const std::string& id : scout)
        onlyScout += gulf.count(id) == 0;
    EXPECT_EQ(after.count(1) ? after.at(1) : 0, onlyScout);
    // The redraw posted every well again in its dataset's colour.
    EXPECT_EQ(WellsListCount(220), grpWellList()->count);

    // Only a colour changes: nothing is reloaded, the symbols are redrawn.
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 6}, {"GOMDATA", "SCOUT", 5}});
    const int count = grpWellList()->count;
    grpRedrawWells();
    EXPECT_EQ(grpWellList()->count, count);
    int sixes = 0;
    for (GrpPrimitive* p = grpDisplayList(220)->head; p; p = p->next)
        sixes += p->colour == 6;
    EXPECT_EQ(sixes, after.at(0));
}

INSTANTIATE_TEST_SUITE_P(Backends, MapWells, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
