// 2-D shot-point lines of the demo database's TGSGOM dataset, on both back
// ends: lines loaded over the map bounds against a query written here,
// their pick ids and labels, ids that restart with every draw and stop at
// their range end, padded line names, and a free that makes the next load
// query again.
#include "mapdemo_support.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "gdrv.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using mapdemo::Backend;

class Lines2D : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mapgfx::GuiSetDefaultSettings();
        auto& d = mapgfx::GuiRecords().datasets[mapgfx::GuiKindIndex(25)];
        d.available = 1;
        std::snprintf(d.names[0], sizeof d.names[0], "TGSGOM");
        std::snprintf(d.owners[0], sizeof d.owners[0], "TAMBRIN");
        d.selected = 1;
        std::snprintf(d.selectedNames[0], sizeof d.selectedNames[0], "TGSGOM");
        d.colors[0] = 3;
        d.special[0] = 1;
        grpFree2DLines();
        grpClearAllDisplayLists();
        grpClearPickLabels(1, kMapPickSlots);
        grpResetDrawRecord();
        const auto box = mapdemo::Query("select min(minlat), max(maxlat), min(minlong), max(maxlong) from "
                                        "TAMBRIN.TGSGOM_HDR");
        ASSERT_EQ(box.size(), 1u);
        // The lower-left quarter of the survey.
        m_minLat = std::atof(box[0][0].c_str());
        m_maxLat = (m_minLat + std::atof(box[0][1].c_str())) / 2;
        m_minLon = std::atof(box[0][2].c_str());
        m_maxLon = (m_minLon + std::atof(box[0][3].c_str())) / 2;
        m_zone = 115;
        double x1, y1, x2, y2;
        lldrv(m_minLat, m_minLon, &x1, &y1, m_zone);
        lldrv(std::atof(box[0][1].c_str()), std::atof(box[0][3].c_str()), &x2, &y2, m_zone);
        grpFitExtent(x1, y1, x2, y2);
    }
    void TearDown() override
    {
        grpFree2DLines();
        grpClearAllDisplayLists();
        grpClearPickLabels(1, kMapPickSlots);
    }

    std::vector<std::string> ExpectedNames() const
    {
        char where[300];
        std::snprintf(where, sizeof where,
                      " where minlat < %.12f and maxlat > %.12f and minlong < %.12f and maxlong > %.12f order by refnum",
                      m_maxLat, m_minLat, m_maxLon, m_minLon);
        std::vector<std::string> names;
        for (const auto& row : mapdemo::Query(std::string("select line_number from TAMBRIN.TGSGOM_HDR") + where))
            names.push_back(row[0]);
        return names;
    }

    static std::vector<int> PickIds()
    {
        std::vector<int> ids;
        for (const GrpPrimitive* p = grpDisplayList(400)->head; p; p = p->next)
            if (p->type == kPrimPolyline && (ids.empty() || ids.back() != p->pickId))
                ids.push_back(p->pickId);
        return ids;
    }

    double m_minLat = 0, m_maxLat = 0, m_minLon = 0, m_maxLon = 0;
    int m_zone = 0;
    kvui::MessageCapture m_boxes;
};

TEST_P(Lines2D, LinesOfTheBoundsWithLabels)
{
    const auto names = ExpectedNames();
    ASSERT_GT(names.size(), 1u);
    EXPECT_EQ(grpLoad2DLines(m_minLat, m_maxLat, m_minLon, m_maxLon, m_zone), 0);
    EXPECT_EQ(grp2DLinesLoaded(), 1);
    const std::vector<int> ids = PickIds();
    ASSERT_EQ(ids.size(), names.size());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        EXPECT_EQ(ids[k], 65000 + static_cast<int>(k));
        EXPECT_EQ(grpGetPickLabel(ids[k]), names[k]);
        long key = -1;
        ASSERT_EQ(grpGetPickKey(ids[k], &key), 1);
        EXPECT_EQ(key, 0);
    }
    // Line names of 10 characters or fewer are padded to 11.
    int labels = 0;
    for (const GrpPrimitive* p = grpDisplayList(400)->head; p; p = p->next)
        if (p->type == kPrimText) {
            ++labels;
            const std::string text = grpTextOf(p)->text;
            EXPECT_GE(text.size(), 11u);
            EXPECT_EQ(p->colour, 3);
        }
    EXPECT_GT(labels, 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(Lines2D, IdsRestartWithEveryDrawAndLoadsAreKept)
{
    grpLoad2DLines(m_minLat, m_maxLat, m_minLon, m_maxLon, m_zone);
    const std::vector<int> first = PickIds();
    ASSERT_FALSE(first.empty());
    for (int i = 0; i < 3; ++i)
        grpRedraw2DLines();
    EXPECT_EQ(PickIds(), first);
    // A second load with another window keeps the loaded lines.
    grpLoad2DLines(m_minLat, m_minLat + 1e-6, m_minLon, m_minLon + 1e-6, m_zone);
    EXPECT_EQ(PickIds(), first);
    // After a free the next load queries its own window.
    grpFreeMapData();
    grpLoad2DLines(-10, -9, 10, 11, m_zone);
    EXPECT_TRUE(PickIds().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Lines2D, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
