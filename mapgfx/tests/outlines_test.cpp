// Outline layers and 3-D survey outlines on the demo database, on both back
// ends, against queries written here; label placement on a clipped
// outline; 3-D grid rectangles.
#include "MapOutlineQueries.h"
#include "layers_support.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"

#include "gdrv.h"
#include "ora_ident.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using mapdemo::Backend;

constexpr MapBounds kOutlineGulf = {26.1234567891234, 29.9876543219876, -94.1234567891234, -88.3456789123456};
const double kOutlineBounds[4] = {kOutlineGulf.minLat, kOutlineGulf.maxLat, kOutlineGulf.minLon, kOutlineGulf.maxLon};

std::string OutlineWhere(const char* prefix = "")
{
    const std::string p = prefix;
    return p + "MAXLAT >= 26.1234567891234 and " + p + "MINLAT <= 29.9876543219876 and " + p +
           "MAXLONG >= -94.1234567891234 and " + p + "MINLONG <= -88.3456789123456";
}

int OutlineCount(int list, int type)
{
    int n = 0;
    for (GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
        n += p->type == type;
    return n;
}

class MapOutlines : public layertest::DemoLayerTest
{
protected:
    MapOutlines() : DemoLayerTest(kOutlineGulf) {}
    void TearDown() override
    {
        for (int code = 28; code <= 33; ++code) {
            grpOutlineQuery(code).FreeItems();
            grpOutlineQuery(code).ResetErrorLatch();
        }
        grp3DBoundaryQuery().FreeItems();
        grp3DOutlineQuery().FreeItems();
        grp3DBoundaryQuery().m_datasetNames.clear();
        grp3DOutlineQuery().m_datasetNames.clear();
        DemoLayerTest::TearDown();
    }
};

TEST_P(MapOutlines, FieldOutlinesAndBoundariesMatchTheirRows)
{
    layertest::OutputFolder();
    struct Case
    {
        int code;
        const char* type;
        int labelList, lineList, firstPick;
    };
    for (const Case& c : {Case{28, "O", 106, 106, 80000}, Case{33, "B", 105, 500, 110000}}) {
        grpLoadFieldOutlines(kOutlineBounds, 15);
        if (c.code == 33)
            grpLoadFieldBoundaries(kOutlineBounds, 15);
        const auto rows = mapdemo::Query(
            "select to_char(h.refnum), h.field_name, (select count(*) from TAMBRIN.GULF_MEXICO_FIELD_BND_PTS p "
            "where p.refnum = h.refnum) from TAMBRIN.GULF_MEXICO_FIELD_BND_HDR h where " +
            OutlineWhere("h.") + " and upper(h.boundry_type) = '" + c.type + "' order by h.refnum");
        ASSERT_GT(rows.size(), 1u) << c.type;
        const CKvOutlineQuery& q = grpOutlineQuery(c.code);
        ASSERT_EQ(q.m_items.size(), rows.size()) << c.type;
        std::map<std::string, std::size_t> points;
        for (const auto& r : rows)
            points[r[0]] = static_cast<std::size_t>(std::atoi(r[2].c_str()));
        for (const auto& item : q.m_items) {
            // The demo's rings are stored closed: no point is added.
            EXPECT_EQ(item->points.size(), points[item->refnum]) << item->refnum;
            EXPECT_EQ(item->pickName, item->label);
        }
        EXPECT_EQ(OutlineCount(c.lineList, kPrimPolyline), static_cast<int>(rows.size())) << c.type;
        EXPECT_EQ(OutlineCount(c.labelList, kPrimText), static_cast<int>(rows.size())) << c.type;
        EXPECT_STREQ(grpGetPickLabel(c.firstPick), q.m_items[0]->label.c_str());
        long key = -1;
        EXPECT_EQ(grpGetPickKey(c.firstPick, &key), 1);
        EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapOutlines, ReservoirPickNamesQuoteBothNames)
{
    layertest::OutputFolder();
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_RES_BND_HDR (refnum, res_name, field_name, maxlat, "
                               "minlat, maxlong, minlong) values (990001, 'O''NEIL', 'BAY O''BRIEN', 28.2, 28.1, "
                               "-90.1, -90.2)"),
              "");
    for (const char* pt : {"(990001, 1, 'u', 28.1, -90.2)", "(990001, 2, 'd', 28.2, -90.2)",
                           "(990001, 3, 'd', 28.2, -90.1)"})
        ASSERT_EQ(mapdemo::Execute(std::string("insert into TAMBRIN.GULF_MEXICO_RES_BND_PTS (refnum, ptnum, ptype, "
                                               "lat, lon) values ") + pt),
                  "");
    grpLoadReservoirOutlines(kOutlineBounds, 15);
    mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_RES_BND_PTS where refnum = 990001");
    mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_RES_BND_HDR where refnum = 990001");
    const auto rows = mapdemo::Query("select count(*) from TAMBRIN.GULF_MEXICO_RES_BND_HDR where " + OutlineWhere());
    const CKvOutlineQuery& q = grpOutlineQuery(30);
    EXPECT_EQ(static_cast<int>(q.m_items.size()), std::atoi(rows[0][0].c_str()) + 1);
    const CKvOutlineItem* oneil = nullptr;
    for (const auto& item : q.m_items)
        if (item->refnum == "990001")
            oneil = item.get();
    ASSERT_NE(oneil, nullptr);
    EXPECT_EQ(oneil->label, "O'NEIL");
    EXPECT_EQ(oneil->pickName, "'O''NEIL','BAY O''BRIEN'");
    // An open ring is closed with its first vertex.
    ASSERT_EQ(oneil->points.size(), 4u);
    EXPECT_EQ(oneil->points.front(), oneil->points.back());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapOutlines, AMissingOwnerTableShowsOneBox)
{
    CKvOutlineQuery q("FIELD_NAME", "NO_SUCH_HDR", "NO_SUCH_PTS", 106, 28, "Field Outline", 80000, 1000.0f);
    q.SetZone(15);
    q.SetBounds(kOutlineBounds);
    q.SetOwner("TAMBRIN");
    q.m_bShowMessages = true;
    EXPECT_TRUE(q.Run());
    EXPECT_TRUE(q.m_items.empty());
    EXPECT_FALSE(q.V_Draw());
    q.Release();
    q.Run();
    // The trace file's box (no Output folder here) and the one error box.
    std::size_t errors = 0;
    for (const auto& t : m_boxes.Texts())
        errors += t.find("ORA-00942") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

TEST(MapOutlineLabels, LabelSitsInTheVisiblePart)
{
    CKvOutlineQuery q;
    q.m_clip[0] = 0;     // left
    q.m_clip[1] = 1000;  // top
    q.m_clip[2] = 1000;  // right
    q.m_clip[3] = 0;     // bottom
    // A square from (500, 200) to (1500, 800): the visible part is x 500..1000.
    const OutlinePoints square = {{500, 200}, {1500, 200}, {1500, 800}, {500, 800}, {500, 200}};
    double at[2];
    ASSERT_TRUE(q.PlaceLabel(square, at));
    EXPECT_NEAR(at[0], 750.0, 10.0);
    EXPECT_NEAR(at[1], 500.0, 10.0);
    // Height from the visible spread: 400 * min(0.9090909 * 500 / 6400, 0.9090909 * 600 / 6000).
    EXPECT_NEAR(q.m_fLabelHeight, 400.0 * std::min(0.9090909 * 500 / 6400, 0.9090909 * 600 / 6000), 1e-3);
    // Wholly outside: the edges are clamped onto the window's corner, the
    // label gets no height.
    const OutlinePoints outside = {{2000, 2000}, {3000, 2000}, {3000, 3000}, {2000, 2000}};
    EXPECT_TRUE(q.PlaceLabel(outside, at));
    EXPECT_EQ(at[0], 1000.0);
    EXPECT_EQ(at[1], 1000.0);
    EXPECT_EQ(q.m_fLabelHeight, 0.0f);
    // A single point has no edge: the label goes to it.
    EXPECT_FALSE(q.PlaceLabel({{2000, 2500}}, at));
    EXPECT_EQ(at[1], 2500.0);
}

TEST(MapOutlineLabels, FilledOutlinesDrawPolygonLineAndLabel)
{
    grpClearAllDisplayLists();
    CKvOutlineQuery q("SAND_NAME", "H", "P", 107, 29, "Sand Outline", 85000, 1000.0f);
    auto item = std::make_unique<CKvOutlineItem>();
    item->label = item->pickName = "SAND A";
    item->points = {{0, 0}, {100, 0}, {100, 100}, {0, 0}};
    q.m_items.push_back(std::move(item));
    // Fill flag of layer 29 (int at 508 + 4) and its colour (short at 672).
    auto& layers = mapgfx::GuiRecords().layers.bytes;
    const std::int32_t fill = 1;
    std::memcpy(layers + 512, &fill, 4);
    const short colour = mapgfx::GuiGetLayerColor(29, 0);
    ASSERT_TRUE(q.V_Draw());
    std::vector<std::pair<int, int>> drawn; // type, colour
    for (GrpPrimitive* p = grpDisplayList(107)->head; p; p = p->next)
        drawn.emplace_back(p->type, p->colour);
    const std::vector<std::pair<int, int>> expected = {
        {kPrimPolygon, colour}, {kPrimPolyline, (colour + 1) % 8}, {kPrimText, 1}};
    EXPECT_EQ(drawn, expected);
    const std::int32_t off = 0;
    std::memcpy(layers + 512, &off, 4);
    grpClearDisplayList(107);
}

TEST(Map3DBoundaries, GridRectangleFollowsTheAzimuth)
{
    CKv3DBoundaryQuery q("3D Boundaries", 102, 26, 70000, 1700.0f);
    q.SetZone(3);
    const double bounds[4] = {28.0, 29.0, -91.0, -90.0};
    q.SetBounds(bounds);
    // Origin 28.5 N 90.5 W (seconds), lines 100.., spacing 25 m in-line,
    // 12.5 m cross-line; lines 100..300, cross-lines 1000..1800.
    std::vector<double> row = {0, 28.5 * 3600, -90.5 * 3600, 100, 1000, 25, 12.5, 100, 1000, 300, 1800, 1, 1, 3, 0};
    double x0 = 0, y0 = 0;
    lldrv(28.5, -90.5, &x0, &y0, 3);
    constexpr double F = 3.28083333;
    struct Case
    {
        double azimuth;
        double dxPerCross, dyPerCross, dxPerIn, dyPerIn; // unit steps, feet
    };
    for (const Case& c : {Case{0, 0, 12.5 * F, 25 * F, 0}, Case{90, 12.5 * F, 0, 0, -25 * F}}) {
        row[14] = c.azimuth;
        q.ComputeCorners(row);
        // Corner 2 (last in-line, last cross-line) is 200 in-lines and 800
        // cross-lines from the origin.
        // (The degree factor 0.0174533333 leaves a fraction of a foot.)
        EXPECT_NEAR(q.m_corners[2][0], x0 + 800 * c.dxPerCross + 200 * c.dxPerIn, 0.5) << c.azimuth;
        EXPECT_NEAR(q.m_corners[2][1], y0 + 800 * c.dyPerCross + 200 * c.dyPerIn, 0.5) << c.azimuth;
        EXPECT_NEAR(q.m_corners[0][0], x0, 1e-6);
        EXPECT_EQ(q.m_corners[4][0], q.m_corners[0][0]);
        EXPECT_EQ(q.m_corners[4][1], q.m_corners[0][1]);
    }
    // A survey in the map's zone gets no correction.
    EXPECT_EQ(q.ZoneAngleDifference(3), 0.0);
}

TEST(Map3DBoundaries, ZoneAngleIsTheConvergenceDifference)
{
    // Map on Louisiana South (zone 3), survey on Texas South Central (zone
    // 1), map centre 28.5 N 90.5 W.  Meridian convergence from PROJ
    // (proj -V, Clarke 1866 Lambert of EPSG:26782 and EPSG:32040):
    // 0.41667724 and 4.16425736 degrees.
    CKv3DBoundaryQuery q("3D Boundaries", 102, 26, 70000, 1700.0f);
    q.SetZone(3);
    const double bounds[4] = {28.0, 29.0, -91.0, -90.0};
    q.SetBounds(bounds);
    // The bearing change of a parallel is the survey zone's convergence less
    // the map zone's.
    EXPECT_NEAR(q.ZoneAngleDifference(1) / 0.017453333333333335, 4.16425736 - 0.41667724, 0.001);
}

TEST_P(MapOutlines, SurveysOfTheSelectedDatasets)
{
    layertest::OutputFolder();
    layertest::SelectDatasets(26, {{"TAMBRIN", "VERITAS_SPEC", 4}});
    grpLoad3DSurveyOutlines(kOutlineBounds, 15);
    const auto digitized = mapdemo::Query(
        "select count(*) from TAMBRIN.VERITAS_SPEC_3D_HDR h where h.refnum in (select refnum from "
        "TAMBRIN.VERITAS_SPEC_3D_BND) and h.max_long >= -94.1234567891234 * 3600 and h.min_long <= "
        "-88.3456789123456 * 3600 and h.max_lat >= 26.1234567891234 * 3600 and h.min_lat <= 29.9876543219876 * 3600");
    const auto computed = mapdemo::Query(
        "select count(*) from TAMBRIN.VERITAS_SPEC_3D_HDR h where h.refnum not in (select refnum from "
        "TAMBRIN.VERITAS_SPEC_3D_BND) and h.max_long >= -94.1234567891234 * 3600 and h.min_long <= "
        "-88.3456789123456 * 3600 and h.max_lat >= 26.1234567891234 * 3600 and h.min_lat <= 29.9876543219876 * 3600");
    const int nBnd = std::atoi(computed[0][0].c_str()), nDig = std::atoi(digitized[0][0].c_str());
    EXPECT_GT(nBnd + nDig, 0);
    EXPECT_EQ(static_cast<int>(grp3DBoundaryQuery().m_items.size()), nBnd);
    // The outline object reads every survey of the map; only the digitized
    // ones have points and are drawn.
    EXPECT_EQ(static_cast<int>(grp3DOutlineQuery().m_items.size()), nBnd + nDig);
    int withPoints = 0;
    for (const auto& item : grp3DOutlineQuery().m_items)
        withPoints += !item->points.empty();
    EXPECT_EQ(withPoints, nDig);
    // One list, one run of ids: boundaries from 70000, outlines after them.
    EXPECT_EQ(grp3DOutlineQuery().m_nFirstPickId, 70000 + 2 * nBnd);
    EXPECT_EQ(OutlineCount(102, kPrimPolyline), nBnd + nDig);
    for (const auto& item : grp3DBoundaryQuery().m_items)
        EXPECT_EQ(item->points.size(), 5u);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapOutlines, NoSurveyDatasetQueriesNothing)
{
    grpSetListOn(102, 0);
    GrpDrawRecord& d = grpDrawRecord();
    d.list = 102;
    d.x1 = d.y1 = 0;
    d.code = 12;
    grpAddDrawRecord();
    grpLoad3DSurveyOutlines(kOutlineBounds, 15);
    EXPECT_FALSE(grp3DBoundaryQuery().m_bQueried);
    EXPECT_NE(grpDisplayList(102)->head, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, MapOutlines, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
