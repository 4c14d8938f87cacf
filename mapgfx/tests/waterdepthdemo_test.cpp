// Water-depth contours of the demo database's 30-second grid, on both back
// ends: the points read equal a count written here over the same
// arc-second bounds, and the contours land in list 109 with depth labels.
#include "MapWaterDepth.h"
#include "mapdemo_support.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using mapdemo::Backend;

class WaterDepthDemo : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mapgfx::GuiSetDefaultSettings();
        grpClearAllDisplayLists();
        grpResetDrawRecord();
        ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
        const auto box = mapdemo::Query("select min(lat), max(lat), min(lon), max(lon) from TAMBRIN.GULF_MEXICO_WDV");
        ASSERT_EQ(box.size(), 1u);
        // Arc-seconds (longitudes negative): a window in the middle of the grid.
        const double lat0 = std::atof(box[0][0].c_str()) / 3600, lat1 = std::atof(box[0][1].c_str()) / 3600;
        const double lon0 = std::atof(box[0][2].c_str()) / 3600, lon1 = std::atof(box[0][3].c_str()) / 3600;
        m_bounds = {lat0 + (lat1 - lat0) * 0.3, lat0 + (lat1 - lat0) * 0.6, lon0 + (lon1 - lon0) * 0.3,
                    lon0 + (lon1 - lon0) * 0.6};
        grpSetMapBounds(m_bounds);
        grpSetMapZone(115);
    }
    void TearDown() override
    {
        OraLogoff();
        grpFreeWaterDepthGrid();
        grpClearAllDisplayLists();
    }
    MapBounds m_bounds;
    kvui::MessageCapture m_boxes;
};

TEST_P(WaterDepthDemo, GridPointsAndContours)
{
    const auto tables = mapdemo::Query("select count(*) from all_objects where object_name = 'GULF15_WDV'");
    if (!tables.empty() && tables[0][0] != "0")
        GTEST_SKIP() << "the demo database has a 15-second grid";
    // The bounds of the grid read: the window widened by a fifth on each side,
    // then one 30-second step outside, in whole arc-seconds.
    const double dLat = (m_bounds.maxLat - m_bounds.minLat) * 0.2, dLon = (m_bounds.maxLon - m_bounds.minLon) * 0.2;
    auto lower = [](double deg) { return (-1 - static_cast<int>(-deg * 3600) / 30) * 30; };
    auto upper = [](double deg) { return (1 - static_cast<int>(-deg * 3600) / 30) * 30; };
    const std::string where = " where lon between " + std::to_string(lower(m_bounds.minLon - dLon)) + " and " +
                              std::to_string(upper(m_bounds.maxLon + dLon)) + " and lat between " +
                              std::to_string(lower(m_bounds.minLat - dLat)) + " and " +
                              std::to_string(upper(m_bounds.maxLat + dLat));
    const auto count = mapdemo::Query("select count(*), min(depth), max(depth) from TAMBRIN.GULF_MEXICO_WDV" + where);
    ASSERT_EQ(count.size(), 1u);
    ASSERT_GT(std::atoi(count[0][0].c_str()), 0);

    grpLoadWaterDepthGrid();
    const WaterDepthGrid& g = grpWaterDepthGrid();
    EXPECT_EQ(g.pointCount, std::atoi(count[0][0].c_str()));
    EXPECT_EQ(g.gridKind, 0);
    EXPECT_DOUBLE_EQ(g.maxDepth, std::atof(count[0][2].c_str()));

    grpPostWaterDepthContours();
    EXPECT_EQ(grpWaterDepthGrid().depth, nullptr); // freed after posting
    std::set<std::string> labels;
    int lines = 0;
    for (const GrpPrimitive* p = grpDisplayList(109)->head; p; p = p->next) {
        if (p->type == kPrimText)
            labels.insert(grpTextOf(p)->text);
        lines += p->type == kPrimPolyline;
    }
    EXPECT_GT(lines, 0);
    for (const std::string& l : labels) {
        bool isLevel = false;
        for (double m : grpWaterDepthLevels(std::atof(count[0][1].c_str()), std::atof(count[0][2].c_str())))
            isLevel = isLevel || std::to_string(std::lround(m / 0.3048)) == l;
        EXPECT_TRUE(isLevel) << l;
    }
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() ? m_boxes.Texts()[0] : "");
}

INSTANTIATE_TEST_SUITE_P(Backends, WaterDepthDemo, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
