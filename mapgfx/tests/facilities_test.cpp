// Pipelines and platforms on the demo database, on both back ends: what is
// loaded and drawn against counts written here in SQL, label runs, product
// classes, pick ids and database errors.
#include "MapFacilityQueries.h"
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"

#include "KvDbInfo.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using mapdemo::Backend;

// The Gulf with fractions that six or twelve significant digits round.
constexpr MapBounds kFacilityGulf = {26.1234567891234, 29.9876543219876, -94.1234567891234, -88.3456789123456};

std::string FacilityBoundsSql(const char* lat, const char* lon)
{
    return std::string(lat) + " between 26.1234567891234 and 29.9876543219876 and " + lon +
           " between -94.1234567891234 and -88.3456789123456";
}

struct FacilityListCount
{
    int primitives = 0, polylines = 0, polygons = 0, texts = 0, circles = 0;
};

FacilityListCount FacilityCount(int list)
{
    FacilityListCount c;
    for (GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next) {
        ++c.primitives;
        c.polylines += p->type == kPrimPolyline;
        c.polygons += p->type == kPrimPolygon;
        c.texts += p->type == kPrimText;
        c.circles += p->type == kPrimCircle;
    }
    return c;
}

class MapFacilities : public layertest::DemoLayerTest
{
protected:
    MapFacilities() : DemoLayerTest(kFacilityGulf) {}
    void TearDown() override
    {
        grpFreePipelines();
        grpPlatformQuery().Release();
        grpPlatformQuery().ResetErrorLatch();
        DemoLayerTest::TearDown();
    }
};

TEST_P(MapFacilities, PipelinesLoadWhatTheSqlSelects)
{
    layertest::SelectDatasets(21, {{"TAMBRIN", "GULF_MEXICO", 5}});
    grpLoadPipelines();
    const auto segments = mapdemo::Query(
        "select to_char(nsegnum), (select count(*) from TAMBRIN.GULF_MEXICO_PLV v where v.refnum = p.nsegnum), "
        "nvl(upper(nstatus),' ') from TAMBRIN.GULF_MEXICO_PLI p where nvl(nmaxlong,0) >= -94.1234567891234 and "
        "nvl(nminlong,0) <= -88.3456789123456 and nvl(nmaxlat,0) >= 26.1234567891234 and "
        "nvl(nminlat,0) <= 29.9876543219876 order by nsegnum");
    ASSERT_GT(segments.size(), 1u);
    EXPECT_EQ(grpPipelineList()->count, static_cast<int>(segments.size()));
    EXPECT_TRUE(grpPipelineList()->loaded) << (m_boxes.Count() ? m_boxes.Texts()[0] : "");
    std::map<std::string, int> vertices;
    for (PipelineRecord* r = grpPipelineList()->head; r; r = r->next) {
        int n = 0;
        for (PipelineVertex* v = r->vertices; v; v = v->next)
            ++n;
        vertices[r->segnum] = n;
    }
    int withVertices = 0;
    for (const auto& row : segments) {
        EXPECT_EQ(vertices[row[0]], std::atoi(row[1].c_str())) << row[0];
        withVertices += std::atoi(row[1].c_str()) > 0;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);

    // Drawing: one line per segment with vertices, a circle per vertex,
    // pick ids from 60001 holding the segment numbers.
    grpDrawPipelines();
    grpAddDrawRecord();
    const FacilityListCount lines = FacilityCount(151);
    EXPECT_GE(lines.polylines, withVertices);
    int circles = 0;
    for (const auto& [segnum, n] : vertices)
        circles += n;
    EXPECT_EQ(lines.circles, circles);
    EXPECT_STREQ(grpGetPickLabel(60001), grpPipelineList()->head->segnum);
    // Dashed exactly for the segments whose status is not ACT.
    std::map<int, bool> dashedById;
    for (GrpPrimitive* p = grpDisplayList(151)->head; p; p = p->next)
        if (p->type == kPrimPolyline)
            dashedById[p->pickId] = grpPolyOf(p)->dashed != 0;
    int id = 60001;
    for (PipelineRecord* r = grpPipelineList()->head; r; r = r->next, ++id) {
        if (r->vertices && r->vertices->next) {
            EXPECT_EQ(dashedById[id], std::strcmp(r->status, "ACT") != 0) << r->segnum;
        }
    }
}

TEST_P(MapFacilities, PipelineTableErrorIsReportedOnce)
{
    layertest::SelectDatasets(21, {{"TAMBRIN", "NO_SUCH_SET", 5}});
    grpLoadPipelines();
    EXPECT_FALSE(grpPipelineList()->loaded);
    const std::size_t first = m_boxes.Count();
    ASSERT_GE(first, 1u);
    EXPECT_EQ(m_boxes.Texts().back(), "Due to a database error, unable\nto retrieve pipeline information.");
    grpLoadPipelines();
    EXPECT_EQ(m_boxes.Count(), first);
}

TEST(MapPipelineLabels, OneLabelPointPerInsideRun)
{
    const MapBounds b = {28.0, 29.0, -91.0, -90.0};
    struct Case
    {
        const char* what;
        std::vector<double> lats; // longitudes: -90.5 throughout
        std::vector<std::pair<int, int>> runs;
        std::vector<double> labelLats;
    };
    const Case cases[] = {
        {"outside", {27.0, 27.5, 29.5}, {}, {}},
        // Indexes 4..6 inside, 7 outside: (4 + 7) / 2 = 5, odd, short: between 5 and 6.
        {"worked example", {27.1, 27.2, 27.3, 27.4, 28.1, 28.2, 28.3, 29.9}, {{4, 7}}, {28.25}},
        {"leaves and re-enters", {28.1, 28.2, 29.5, 28.4, 28.6}, {{0, 2}, {3, 4}}, {28.2, 28.5}},
        // A run to the last vertex ends there; even sum: the middle vertex.
        {"to the end", {27.0, 28.1, 28.3, 28.5}, {{1, 3}}, {28.3}},
        // Long run (e - s >= 8): the vertex itself even with an odd sum.
        {"long", {28.1, 28.11, 28.12, 28.13, 28.14, 28.15, 28.16, 28.17, 28.18, 29.5}, {{0, 9}}, {28.14}},
    };
    for (const Case& c : cases) {
        std::vector<PipelineVertex> v(c.lats.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = {c.lats[i], -90.5, 0, i + 1 < v.size() ? &v[i + 1] : nullptr};
        PipelineLabelPoint points[8];
        const int n = grpPipelineLabelPoints(v.data(), b, points, 8);
        ASSERT_EQ(n, static_cast<int>(c.runs.size())) << c.what;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(points[k].start, c.runs[k].first) << c.what;
            EXPECT_EQ(points[k].end, c.runs[k].second) << c.what;
            EXPECT_NEAR(points[k].lat, c.labelLats[k], 1e-12) << c.what;
        }
    }
}

TEST(MapPipelineLabels, ProductClasses)
{
    const std::pair<const char*, int> cases[] = {{"OIL", 1}, {"BO/S", 1}, {"COND", 1}, {"GAS", 2}, {"LPRO", 2},
                                                 {"G/C", 2}, {"G/O", 3}, {"gas", 4}, {"H2O", 4}, {"", 4}};
    for (const auto& [code, cls] : cases)
        EXPECT_EQ(grpProductClass(code), cls) << code;
}

TEST_P(MapFacilities, PlatformsDrawTheSquaresTheSqlSelects)
{
    layertest::SelectDatasets(15, {{"TAMBRIN", "GULF_MEXICO", 0}});
    const double bounds[4] = {kFacilityGulf.minLat, kFacilityGulf.maxLat, kFacilityGulf.minLon, kFacilityGulf.maxLon};
    grpLoadPlatformOutlines(bounds, 15);
    const auto rows = mapdemo::Query(
        "select m.com_id_num, ltrim(s.struc_name), nvl(to_char(s.removal_date,'mm/dd/yyyy'),' '), "
        "nvl(upper(m.abandon_fl),' ') from TAMBRIN.GULF_MEXICO_PLAT_MAS m, TAMBRIN.GULF_MEXICO_PLAT_LOC l, "
        "TAMBRIN.GULF_MEXICO_PLAT_STR s where " +
        FacilityBoundsSql("lat", "lon") +
        " and l.com_id_num = s.com_id_num and l.struc_num = s.struc_num and m.com_id_num = s.com_id_num "
        "and lat is not null and lon is not null and m.com_id_num is not null");
    ASSERT_GT(rows.size(), 1u);
    const FacilityListCount c = FacilityCount(101);
    EXPECT_EQ(c.polygons, static_cast<int>(rows.size()));
    EXPECT_EQ(c.primitives, c.polygons);

    // Labels "complex-structure" on consecutive ids from 75000; filled
    // unless removed, dashed when abandoned.
    std::multiset<std::string> expected, drawn;
    int removed = 0, abandoned = 0;
    for (const auto& r : rows) {
        expected.insert(r[0] + "-" + r[1]);
        removed += r[2] != " ";
        abandoned += r[3] == "Y";
    }
    int id = 75000, unfilled = 0, dashed = 0;
    for (GrpPrimitive* p = grpDisplayList(101)->head; p; p = p->next, ++id) {
        EXPECT_EQ(p->pickId, id);
        drawn.insert(grpGetPickLabel(id));
        EXPECT_EQ(grpPolyOf(p)->count, 5);
        unfilled += p->fillMode == 0;
        dashed += grpPolyOf(p)->dashed;
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(unfilled, removed);
    EXPECT_GT(removed, 0);
    EXPECT_EQ(dashed, abandoned);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapFacilities, PlatformsWithoutDatasetDrawNothing)
{
    const double bounds[4] = {kFacilityGulf.minLat, kFacilityGulf.maxLat, kFacilityGulf.minLon, kFacilityGulf.maxLon};
    grpLoadPlatformOutlines(bounds, 15);
    EXPECT_TRUE(grpPlatformQuery().m_bQueried);
    EXPECT_TRUE(grpPlatformQuery().m_platforms.empty());
    EXPECT_EQ(grpDisplayList(101)->head, nullptr);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, MapFacilities, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

// A fresh process (the death test re-runs the program) in which the
// window's layer objects come before their shared connection: the process
// still ends cleanly, their destructors do not reach a connection already
// destroyed.
class MapFacilitiesExit : public mapdemo::BackendTest
{
};

TEST_P(MapFacilitiesExit, TheProcessEndsCleanlyAfterTheLayersRan)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const double bounds[4] = {kFacilityGulf.minLat, kFacilityGulf.maxLat, kFacilityGulf.minLon, kFacilityGulf.maxLon};
    EXPECT_EXIT(
        {
            grpPlatformQuery();
            layertest::SelectDatasets(15, {{"TAMBRIN", "GULF_MEXICO", 0}});
            grpSetMapBounds(kFacilityGulf);
            grpLoadPlatformOutlines(bounds, 15);
            std::exit(CKvMapLayerQuery::S_IsConnected() && grpDisplayList(101)->head ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, MapFacilitiesExit, ::testing::Values(Backend::File),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
