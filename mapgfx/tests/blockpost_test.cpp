// Lease blocks loaded over map bounds and their leases posted, on the demo
// database on both back ends: counts against queries written here, pick ids
// and labels, pen codes, "NBL" marks, the label switches, and lease pick
// ids that stop at the end of the label table.
#include "mapdemo_support.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace {

using mapdemo::Backend;

int BlockPostCount(int list, int type)
{
    int n = 0;
    for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
        n += p->type == type;
    return n;
}

std::vector<std::string> BlockPostTexts(int list)
{
    std::vector<std::string> out;
    for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
        if (p->type == kPrimText)
            out.emplace_back(grpTextOf(p)->text);
    return out;
}

class BlockPost : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mapgfx::GuiSetDefaultSettings();
        mapgfx::GuiSetEntryKind(1);
        grpSetKindDataset(16, "TAMBRIN.GULF_MEXICO");
        grpSetKindDataset(17, "TAMBRIN.GULF_MEXICO");
        grpResetDataState();
        grpResetBlockLoadState();
        grpResetLeasePostState();
        grpResetPickRanges();
        grpClearAllDisplayLists();
        grpResetDrawRecord();
        ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
        // The bounds of the first area's blocks.
        // An area with posted leases, irregular ones first.
        const auto area = mapdemo::Query("select h.areacode, max(h.leflag) from TAMBRIN.GULF_MEXICO_LEH h "
                                         "where upper(h.plotflg) = 'Y' and h.stat not in ('NBL', 'NO INFO') "
                                         "group by h.areacode order by 2 desc, 1");
        ASSERT_FALSE(area.empty());
        m_area = area[0][0];
        const auto box = mapdemo::Query(
            "select min(v.lat), max(v.lat), min(v.lon), max(v.lon), max(d.bproj) from TAMBRIN.GULF_MEXICO_LBV v, "
            "TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBD d where v.refnum = i.refnum and "
            "d.areacode = i.areacode and i.areacode = '" + m_area + "'");
        ASSERT_EQ(box.size(), 1u);
        m_bounds = {std::atof(box[0][0].c_str()), std::atof(box[0][1].c_str()), std::atof(box[0][2].c_str()),
                    std::atof(box[0][3].c_str())};
        grpSetMapBounds(m_bounds);
        grpSetMapZone(std::atoi(box[0][4].c_str()));
    }

    void TearDown() override
    {
        OraLogoff();
        grpFreeMapData();
        grpClearAllDisplayLists();
        grpClearPickLabels(1, kMapPickSlots);
        if (!IsSkipped()) {
            mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_LBV where refnum >= 990000");
            mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_LBI where refnum >= 990000");
        }
    }

    std::string InBounds() const
    {
        char text[300];
        std::snprintf(text, sizeof text, "v.lat <= %.10f and v.lat >= %.10f and v.lon <= %.10f and v.lon >= %.10f",
                      m_bounds.maxLat, m_bounds.minLat, m_bounds.maxLon, m_bounds.minLon);
        return text;
    }

    std::string m_area;
    MapBounds m_bounds;
    kvui::MessageCapture m_boxes;
};

TEST_P(BlockPost, BlocksOfTheBoundsWithPickIdsAndLabels)
{
    const auto expected = mapdemo::Query(
        "select i.areacode, i.lbnum, nvl(i.lbext, ' ') from TAMBRIN.GULF_MEXICO_LBI i where i.refnum in "
        "(select v.refnum from TAMBRIN.GULF_MEXICO_LBV v where " + InBounds() + ")");
    ASSERT_FALSE(expected.empty());
    grpLoadLeaseBlocks(0);
    LeaseBlockList* list = grpBlockList();
    EXPECT_EQ(list->count, static_cast<int>(expected.size()));
    std::set<std::string> want, got;
    for (const auto& row : expected)
        want.insert(row[0] + "#" + row[1] + "#" + (row[2] == " " ? "" : row[2]));
    for (int id = 115000; id < 115000 + list->count; ++id)
        got.insert(grpGetPickLabel(id));
    EXPECT_EQ(got, want);
    EXPECT_STREQ(grpGetPickLabel(115000 + list->count), "");
    // One right-aligned label a block in list 111, the outlines in 110.
    EXPECT_EQ(BlockPostCount(111, kPrimText), list->count);
    EXPECT_GE(BlockPostCount(110, kPrimPolyline), list->count);
    const GrpPrimitive* label = grpDisplayList(111)->head;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(grpTextOf(label)->horizontal, 'r');
    EXPECT_EQ(grpTextOf(label)->height, 700.0f);
    EXPECT_EQ(label->colour, 7);
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() ? m_boxes.Texts()[0] : "");

    // Bounds with no vertex load nothing.
    grpFreeMapData();
    grpClearAllDisplayLists();
    grpSetMapBounds({-10, -9, 10, 11});
    grpLoadLeaseBlocks(0);
    EXPECT_EQ(grpBlockList()->count, 0);
    EXPECT_EQ(grpDisplayList(110)->head, nullptr);
}

TEST_P(BlockPost, PenCodesSplitTheOutline)
{
    struct Case
    {
        const char* pens;
        std::vector<int> pieces; // points of each polyline of list 110
    };
    const std::vector<Case> cases = {
        {"U    ", {5}},
        {"U I  ", {2, 2}},
        {"UU   ", {1, 4}},
    };
    int refnum = 990000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pens);
        ++refnum;
        ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_LBI (refnum, areacode, lbnum) values (" +
                                   std::to_string(refnum) + ", 'ZZ998', " + std::to_string(refnum - 990000) + ")"),
                  "");
        for (int i = 0; i < 5; ++i) {
            const std::string pen = c.pens[i] == ' ' ? "null" : std::string("'") + c.pens[i] + "'";
            ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_LBV (refnum, ptnum, ptype, lat, lon) values (" +
                                       std::to_string(refnum) + ", " + std::to_string(i + 1) + ", " + pen + ", " +
                                       std::to_string(27.0 + 0.01 * i) + ", -95.0)"),
                      "");
        }
        grpFreeMapData();
        grpClearAllDisplayLists();
        grpSetMapBounds({26.99, 27.05, -95.01, -94.99});
        grpLoadLeaseBlocks(0);
        ASSERT_EQ(grpBlockList()->count, 1);
        std::vector<int> pieces;
        for (const GrpPrimitive* p = grpDisplayList(110)->head; p; p = p->next)
            pieces.push_back(grpPolyOf(p)->count);
        EXPECT_EQ(pieces, c.pieces);
        mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_LBV where refnum = " + std::to_string(refnum));
        mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_LBI where refnum = " + std::to_string(refnum));
    }
}

TEST_P(BlockPost, LeasesOfTheBlocksArePosted)
{
    grpLoadLeaseBlocks(0);
    ASSERT_GT(grpBlockList()->count, 0);
    const std::string blocks = "from TAMBRIN.GULF_MEXICO_LEH h where exists (select 1 from TAMBRIN.GULF_MEXICO_LBI i, "
                               "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and i.areacode = h.areacode and "
                               "i.lbnum = h.lbnum and nvl(i.lbext, ' ') = nvl(h.lbext, ' ') and " +
                               InBounds() + ")";
    const auto leases = mapdemo::Query("select count(*) " + blocks + " and upper(nvl(h.stat, ' ')) not in ('NO INFO', 'NBL')");
    const auto plotted = mapdemo::Query("select upper(h.lenum) " + blocks +
                                        " and upper(h.plotflg) = 'Y' and upper(nvl(h.stat, ' ')) not in ('NO INFO', 'NBL')");
    grpLoadAndPostLeases();
    ASSERT_EQ(leases.size(), 1u);
    EXPECT_EQ(grpLeaseList()->count, std::atoi(leases[0][0].c_str()));
    EXPECT_EQ(grpLeaseList()->loaded, 1);
    std::multiset<std::string> posted, want;
    for (const auto& row : plotted)
        want.insert(row[0]);
    long k = 0;
    for (const LeaseRecord* r = grpLeaseList()->head; r; r = r->next, ++k) {
        EXPECT_EQ(r->pickId, 120000 + k);
        if (r->posted) {
            posted.insert(r->leaseNumber);
            EXPECT_STREQ(grpGetPickLabel(r->pickId), r->leaseNumber);
        }
    }
    EXPECT_EQ(posted, want);
    // Every posted lease's number is a label line of list 1001 or 1011.
    std::multiset<std::string> numbers;
    for (int list : {1001, 1011})
        for (const std::string& t : BlockPostTexts(list))
            numbers.insert(t);
    for (const std::string& n : want)
        EXPECT_EQ(numbers.count(n), want.count(n)) << n;

    // Blocks without any history row carry "NBL" in list 299.
    const auto bare = mapdemo::Query(
        "select count(*) from TAMBRIN.GULF_MEXICO_LBI i where i.refnum in (select v.refnum from "
        "TAMBRIN.GULF_MEXICO_LBV v where " + InBounds() + ") and not exists (select 1 from TAMBRIN.GULF_MEXICO_LEH h "
        "where h.areacode = i.areacode and h.lbnum = i.lbnum and nvl(h.lbext, ' ') = nvl(i.lbext, ' '))");
    const auto nblRows = mapdemo::Query("select count(*) " + blocks + " and upper(h.stat) = 'NBL'");
    int nblTexts = 0;
    for (const std::string& t : BlockPostTexts(299))
        nblTexts += t == "NBL";
    EXPECT_GE(nblTexts, std::atoi(bare[0][0].c_str()));
    EXPECT_LE(nblTexts, std::atoi(bare[0][0].c_str()) + std::atoi(nblRows[0][0].c_str()));

    // Unposting one lease removes its items and nothing of the others.
    LeaseRecord* first = nullptr;
    for (LeaseRecord* r = grpLeaseList()->head; r && !first; r = r->next)
        if (r->posted)
            first = r;
    ASSERT_NE(first, nullptr);
    auto items = [](int pickId) {
        int mine = 0, all = 0;
        for (int n = 1000; n <= 1016; ++n)
            for (const GrpPrimitive* p = grpDisplayList(n)->head; p; p = p->next) {
                ++all;
                mine += p->pickId == pickId;
            }
        return std::make_pair(mine, all);
    };
    const auto before = items(first->pickId);
    EXPECT_GT(before.first, 0);
    grpUnpostLease(first);
    EXPECT_EQ(first->posted, 0);
    const auto after = items(first->pickId);
    EXPECT_EQ(after.first, 0);
    EXPECT_EQ(after.second, before.second - before.first);
}

TEST_P(BlockPost, LeasePickIdsStopAtTheTableEnd)
{
    LeaseList* list = grpLeaseList();
    for (int i = 0; i < 40003; ++i)
        grpNewLease(list, "L", "1", "", "", "ACTIVE", "", "", 0, i, 0, 0, 0);
    grpPostLeases();
    std::vector<int> tail;
    for (const LeaseRecord* r = list->head; r; r = r->next)
        if (r->refnum >= 39999)
            tail.push_back(r->pickId);
    EXPECT_EQ(tail, (std::vector<int>{159999, 160000, 0, 0}));
    grpFreeLeaseList(list);
}

TEST_P(BlockPost, LabelSwitches)
{
    struct Case
    {
        int leases, lessees, number, op, date, status;
        std::vector<int> on; // lists of 1000 .. 1015 that are on
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1, 1, 1, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}},
        {1, 0, 1, 1, 1, 1, {1000, 1001, 1002, 1003, 1004, 1011, 1012, 1013, 1014}},
        {1, 0, 1, 0, 0, 0, {1000, 1001, 1011}},
        {0, 1, 1, 1, 1, 1, {}},
    };
    auto setInt = [](int offset, int value) {
        std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &value, sizeof value);
    };
    for (const Case& c : cases) {
        setInt(56, c.leases);
        setInt(84, c.lessees);
        setInt(60, c.number);
        setInt(64, c.op);
        setInt(68, c.date);
        setInt(72, c.status);
        grpApplyLeaseLabelSettings();
        std::vector<int> on;
        for (int n = 1000; n <= 1015; ++n)
            if (grpListOn(n) == 1)
                on.push_back(n);
        EXPECT_EQ(on, c.on) << c.leases << c.lessees;
    }
    setInt(56, 1);
    setInt(84, 1);
    grpApplyLeaseLabelSettingsNoLessee();
    EXPECT_EQ(grpListOn(1005), 0);
    EXPECT_EQ(grpListOn(1011), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, BlockPost, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
