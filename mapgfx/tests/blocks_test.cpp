// Block outlines and the block list on the demo database, on both back
// ends; expected values from queries written here.
#include "mapdemo_support.h"
#include "mapgfx_data.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using mapdemo::Backend;

class MapBlocks : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    }

    void TearDown() override { OraLogoff(); }

    kvui::MessageCapture m_boxes;
};

TEST_P(MapBlocks, OutlinesMatchTheirVertexRows)
{
    const auto blocks = mapdemo::Query(
        "select i.areacode, to_char(i.lbnum), nvl(i.lbext, ' '), count(*), min(v.lon), max(v.lon), min(v.lat), "
        "max(v.lat), max(d.bproj) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v, "
        "TAMBRIN.GULF_MEXICO_LBD d where i.refnum = v.refnum and d.areacode = i.areacode "
        "group by i.areacode, i.lbnum, i.lbext order by count(*) desc, i.areacode, i.lbnum");
    ASSERT_GE(blocks.size(), 3u);
    bool sawExtension = false;
    for (std::size_t k = 0; k < blocks.size() && k < 12; ++k) {
        const auto& row = blocks[k];
        const std::string ext = row[2] == " " ? "" : row[2];
        sawExtension = sawExtension || !ext.empty();
        grpSetMapZone(0);
        LeaseBlockRecord* block = grpGetBlockOutline(row[0].c_str(), row[1].c_str(), ext.c_str());
        ASSERT_NE(block, nullptr) << row[0] << " " << row[1] << ext;
        EXPECT_EQ(block->outline->count, std::atoi(row[3].c_str()));
        EXPECT_NEAR(block->xmin, std::atof(row[4].c_str()), 1e-9);
        EXPECT_NEAR(block->xmax, std::atof(row[5].c_str()), 1e-9);
        EXPECT_NEAR(block->ymin, std::atof(row[6].c_str()), 1e-9);
        EXPECT_NEAR(block->ymax, std::atof(row[7].c_str()), 1e-9);
        EXPECT_EQ(grpGetMapZone(), std::atoi(row[8].c_str()));
        EXPECT_EQ(block->blockNumber, std::atoi(row[1].c_str()));
        EXPECT_EQ(block->extension, ext);
        grpFreeBlock(block);
    }
    EXPECT_EQ(m_boxes.Count(), 0u);

    // An area code of seven characters is cut to its first five.
    const std::string longer = blocks[0][0] + "XY";
    const std::string ext0 = blocks[0][2] == " " ? "" : blocks[0][2];
    LeaseBlockRecord* block = grpGetBlockOutline(longer.c_str(), blocks[0][1].c_str(), ext0.c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->areaCode, blocks[0][0].substr(0, 5).c_str());
    grpFreeBlock(block);
}

TEST_P(MapBlocks, MissingBlocksAndQuotesAreReported)
{
    const auto any = mapdemo::Query("select areacode, to_char(lbnum) from TAMBRIN.GULF_MEXICO_LBI order by refnum");
    ASSERT_FALSE(any.empty());
    struct Case
    {
        std::string area, number, ext, message;
    };
    for (const Case& c : std::vector<Case>{
             {any[0][0], "99999", "", "Unable to acquire lease blocks boundary for areacode = " + any[0][0] +
                                          " block = 99999"},
             {any[0][0], any[0][1], "'", "Unable to acquire lease blocks boundary for areacode = " + any[0][0] +
                                             " block = " + any[0][1] + "'"},
             {"X' OR", "1", "", "Unable to acquire lease blocks boundary for areacode = X' OR block = 1"}}) {
        m_boxes.Clear();
        EXPECT_EQ(grpGetBlockOutline(c.area.c_str(), c.number.c_str(), c.ext.c_str()), nullptr);
        EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{c.message});
    }

    // A missing table: the access check names it, then the layer message.
    m_boxes.Clear();
    SetOraOwner("NOBODY");
    EXPECT_EQ(grpGetBlockOutline(any[0][0].c_str(), any[0][1].c_str(), ""), nullptr);
    const auto texts = m_boxes.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Due to a database error, lease blocks are\nunavailable.  This may affect other data types.");
    EXPECT_NE(texts.front().find("NOBODY.GULF_MEXICO_LBV"), std::string::npos) << texts.front();

    // An owner that is not a plain name is never pasted into a statement.
    m_boxes.Clear();
    SetOraOwner("TAMBRIN.GULF_MEXICO_LBI x, TAMBRIN");
    EXPECT_STREQ(grpGetOwner(), "");
    EXPECT_EQ(grpGetBlockOutline(any[0][0].c_str(), any[0][1].c_str(), ""), nullptr);
    EXPECT_FALSE(m_boxes.Texts().empty());
}

TEST(MapBlockList, AppendAndFree)
{
    LeaseBlockList list{};
    for (int i = 0; i < 3; ++i) {
        LeaseBlockRecord* b = grpNewBlock();
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->outline, nullptr);
        EXPECT_EQ(b->outline->count, 0);
        EXPECT_EQ(b->firstLease, nullptr);
        b->blockNumber = i;
        PolyLineAddPoint(b->outline, i, i, 0);
        grpAppendBlock(&list, b);
    }
    EXPECT_EQ(list.count, 3);
    int expected = 0;
    for (const LeaseBlockRecord* b = list.head; b; b = b->next)
        EXPECT_EQ(b->blockNumber, expected++);
    EXPECT_EQ(list.tail->blockNumber, 2);
    grpFreeBlocks(&list);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, MapBlocks, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
