// Leases and lease blocks on the map: what each sends to the display map for
// a few settings (outline visibility, rejection off the map or when too
// small, band, fill, in-active marking, label), the posted-items entry that
// follows only an outline the map took; lease-block polygons and cultures,
// the block label text, its sizing and start point, and the labelling rules
// by frequency (counted afresh in every build) and by multiple.
#include "land_testutil.h"

#include "KvDispText.h"
#include "KvMisc.h"

#include <algorithm>
#include <memory>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TempStream;
using itemtest::TestMap;
using landtest::LeaseBlockProbe;
using landtest::OfCulture;
using landtest::Rectangle;

namespace {

std::unique_ptr<CKvDbLeaseItem> Lease(const std::vector<CKvDispPoint>& outline)
{
    auto lease = std::make_unique<CKvDbLeaseItem>();
    lease->SetItemID("L1");
    lease->SetLeaseNum("G00123");
    lease->SetOpCode("100");
    lease->SetStatus("PRIMARY");
    lease->SetAreacode("17707");
    lease->SetPlotFlag("Y");
    lease->SetVecXY(outline);
    return lease;
}

// The entries of a posted-items file.
std::vector<std::string> Posted(const TempStream& file)
{
    std::vector<std::string> entries;
    const std::string bytes = file.Bytes();
    for (size_t at = 0; at + 4 <= bytes.size();) {
        const uint32_t n = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
                           static_cast<unsigned char>(bytes[at + 2]) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
        entries.push_back(bytes.substr(at + 4, n));
        at += 4 + n;
    }
    return entries;
}

// Labels joined by "|" in the order of their numbers.
std::string Numbered(const std::vector<Drawn>& drawn)
{
    std::vector<int> numbers;
    for (const Drawn& d : drawn)
        numbers.push_back(std::stoi(d.record.label));
    std::sort(numbers.begin(), numbers.end());
    std::string joined;
    for (int n : numbers)
        joined += (joined.empty() ? "" : "|") + std::to_string(n);
    return joined;
}

} // namespace

TEST(LeaseDraw, OutlineVisibility)
{
    const struct
    {
        const char* regular;
        bool regularBounds;
        const char* assignment;
        bool preview;
        bool visible;
    } cases[] = {{"1", false, "NO", false, false}, {"1", false, "A", false, true},
                 {"1", true, "NO", false, true},   {"1", true, "NO", true, false},
                 {"5", false, "NO", false, true}};
    for (const auto& c : cases) {
        TestMap m;
        m.para.SetPreviewMap(c.preview);
        m.settings.SetBoolean(m.Key("REGULAR_LEASE_BOUNDS"), c.regularBounds);
        m.settings.SetInteger(m.Key("LEASE_BOUND_COLOR"), 3);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LEASE_ID"});
        std::unique_ptr<CKvDbLeaseItem> lease = Lease(Rectangle(1000, 1000, 20000, 12000));
        lease->SetRegularLease(c.regular);
        lease->SetAssignment(c.assignment);
        lease->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_LEASES);
        const std::vector<Drawn> outline = OfCulture(drawn, C_CULT_LEASE_BNDS);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_EQ(outline[0].visible, c.visible) << c.regular << c.regularBounds << c.assignment << c.preview;
        EXPECT_EQ(outline[0].record.colour, 3);
        EXPECT_FALSE(outline[0].record.fill);
        EXPECT_EQ(OfCulture(drawn, C_CULT_LEASE_NUM_TEXT).size(), 1u); // the label in every case
    }
}

TEST(LeaseDraw, RejectedLeasesLeaveNothingAndNoPostedEntry)
{
    const struct
    {
        std::vector<CKvDispPoint> outline;
        bool preview;
        bool drawn;
    } cases[] = {
        {Rectangle(1000, 1000, 1005, 2000), false, false},      // 5.0 wide
        {Rectangle(1000, 1000, 1005.01, 1005.01), false, true},
        {Rectangle(1000, 1000, 2000, 1004.5), false, false},    // too low
        {Rectangle(-9000, -9000, -5000, -5000), false, false},  // off the map
        {Rectangle(-9000, -9000, -5000, -5000), true, true},    // a preview draws it all the same
    };
    for (const auto& c : cases) {
        TestMap m;
        m.SetClipBox(0, 0, 100000, 100000);
        m.para.SetPreviewMap(c.preview);
        TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        std::unique_ptr<CKvDbLeaseItem> lease = Lease(c.outline);
        lease->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_LEASES);
        EXPECT_EQ(OfCulture(drawn, C_CULT_LEASE_BNDS).size(), c.drawn ? 1u : 0u);
        // A rejected lease adds no placeholder either.
        EXPECT_EQ(OfCulture(drawn, C_CULT_ALPHA_TEXT).size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(Posted(posted), c.drawn ? std::vector<std::string>{"G00123"} : std::vector<std::string>{});
        if (c.drawn && c.preview) {
            EXPECT_EQ(OfCulture(drawn, C_CULT_LEASE_BNDS)[0].record.points[0].GetX(), -9000);
        }
    }
    // Without a display map to take the outline nothing is posted.
    TestMap m;
    m.para.SetDispMap(nullptr);
    TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    Lease(Rectangle(1000, 1000, 20000, 12000))->BuildItem(&m.para);
    EXPECT_TRUE(Posted(posted).empty());
    // Without the plot flag nothing is drawn but the placeholder.
    TestMap n;
    std::unique_ptr<CKvDbLeaseItem> unplotted = Lease(Rectangle(1000, 1000, 20000, 12000));
    unplotted->SetPlotFlag("N");
    unplotted->BuildItem(&n.para);
    const std::vector<Drawn> drawn = n.Draw(L_LEASES);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].record.culture, C_CULT_ALPHA_TEXT);
}

TEST(LeaseDraw, BandFillAndInactiveMarking)
{
    for (bool dark : {false, true}) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("COLOR_BAND"), true);
        m.settings.SetDouble(m.USetKey("COLOR_BAND_WIDTH"), 0.01);
        m.settings.SetInteger(m.USetKey("COLOR"), 12);
        m.settings.SetBoolean(m.USetKey("LEASE_COLOR_FILL"), true);
        m.settings.SetBoolean(m.USetKey("POST_TEXT"), false);
        m.settings.SetBoolean(m.Key("INACTIVE_LEASE_DARK_COLOR"), dark);
        std::unique_ptr<CKvDbLeaseItem> lease = Lease({});
        landtest::AddGridPoints(*lease, Rectangle(2000000, 0, 2020000, 12000));
        lease->SetStatus("EXPIRED");
        lease->SetRegularLease("5");
        lease->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_LEASES);
        const std::vector<Drawn> outline = OfCulture(drawn, C_CULT_LEASE_BNDS);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_FALSE(outline[0].visible); // the band replaces it
        EXPECT_EQ(outline[0].record.inActive, dark);
        // Converted from the geographic vertices.
        EXPECT_NEAR(outline[0].record.points[2].GetX(), 2020000, 1e-3);
        const std::vector<Drawn> band = OfCulture(drawn, C_CULT_LEASE_CLRBAND_TEXT);
        ASSERT_FALSE(band.empty());
        for (const Drawn& d : band) {
            EXPECT_EQ(d.record.colour, 12);
            EXPECT_TRUE(d.record.fill);
        }
        const std::vector<Drawn> fill = OfCulture(drawn, C_CULT_LEASE_CLR_FILL);
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_EQ(fill[0].record.colour, 12);
        EXPECT_TRUE(fill[0].record.fill);
        EXPECT_EQ(fill[0].record.inActive, dark);
        EXPECT_TRUE(OfCulture(drawn, C_CULT_LEASE_STAT_TEXT).empty());
    }
}

TEST(LeaseBlockDraw, PolygonsAndCulturesBySettings)
{
    const struct
    {
        bool boundary, fill, band;
        int mainCulture;
        bool visible, filled;
        size_t bounds; // polygons under C_CULT_LB_BOUND
    } cases[] = {{false, false, false, C_CULT_LB_POLYGON, false, false, 0},
                 {true, false, false, C_CULT_LB_BOUND, true, false, 1},
                 {false, true, false, C_CULT_LB_POLYGON, true, true, 0},
                 {true, true, false, C_CULT_LB_POLYGON, true, true, 1},
                 {true, false, true, C_CULT_LB_POLYGON, true, false, 1}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), c.boundary);
        m.settings.SetBoolean(m.USetKey("LEASE_COLOR_FILL"), c.fill);
        m.settings.SetBoolean(m.USetKey("COLOR_BAND"), c.band);
        m.settings.SetDouble(m.USetKey("COLOR_BAND_WIDTH"), 0.01);
        m.settings.SetInteger(m.USetKey("COLOR"), 4);
        m.settings.SetInteger(m.USetKey("COLOR_FILL_BAND"), 9);
        m.settings.SetBoolean(m.Key("ALL_BLOCKS"), true);
        CKvDbLeaseBlockItem block;
        block.SetItemID("B9");
        block.SetAreaCode("17707");
        block.SetBlock(9);
        block.SetExtension(" ");
        landtest::AddGridPoints(block, Rectangle(2000000, 0, 2020000, 12000));
        block.BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_LEASE_BLOCKS);
        const std::vector<Drawn> bounds = OfCulture(drawn, C_CULT_LB_BOUND);
        EXPECT_EQ(bounds.size(), c.bounds) << c.boundary << c.fill << c.band;
        for (const Drawn& d : bounds) {
            EXPECT_EQ(d.record.colour, 4);
            EXPECT_TRUE(d.visible);
        }
        // The main polygon: of its culture the one filled or not as it should
        // be (the band's pieces are filled).
        std::vector<Drawn> main;
        for (const Drawn& d : OfCulture(drawn, c.mainCulture))
            if (d.record.fill == c.filled)
                main.push_back(d);
        ASSERT_EQ(main.size(), 1u) << c.boundary << c.fill << c.band;
        const Drawn& last = main.front();
        EXPECT_EQ(last.visible, c.visible);
        EXPECT_EQ(last.record.fill, c.filled);
        if (c.fill) {
            EXPECT_EQ(last.record.colour, 9);
        }
        EXPECT_EQ(OfCulture(drawn, C_CULT_LB_TEXT).size(), 1u);
    }
}

// The blocks of one build read their settings once; a changed setting and
// a para of another user set are still followed from the next block on.
TEST(LeaseBlockDraw, EachBlockFollowsTheSettingsOfItsUserSet)
{
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetInteger(m.USetKey("COLOR"), 4);
    m.settings.SetBoolean("Post#1\\USET#1\\PLOT_BOUNDARY", true);
    m.settings.SetInteger("Post#1\\USET#1\\COLOR", 2);
    const auto build = [&m](int number) {
        CKvDbLeaseBlockItem block;
        block.SetItemID("B" + std::to_string(number));
        block.SetAreaCode("17707");
        block.SetBlock(number);
        block.SetExtension(" ");
        landtest::AddGridPoints(block, Rectangle(2000000, 0, 2020000, 12000));
        block.BuildItem(&m.para);
    };
    build(1);
    build(2);
    m.settings.SetInteger(m.USetKey("COLOR"), 6);
    build(3);
    m.para.SetStrUSet("USET#1"); // drawn into the same display user set
    build(4);
    std::vector<int> colours;
    for (const Drawn& d : OfCulture(m.Draw(L_LEASE_BLOCKS), C_CULT_LB_BOUND))
        colours.push_back(d.record.colour);
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<int>{2, 4, 4, 6}));
}

TEST(LeaseBlockDraw, ClosingAndTheLabelOfFewVertices)
{
    // Two vertices close to three and are labelled; one vertex is not.
    for (auto [points, labelled] : {std::pair{2, true}, {1, false}}) {
        TestMap m;
        m.settings.SetBoolean(m.Key("ALL_BLOCKS"), true);
        m.settings.SetBoolean(m.Key("TEXT_CHECK_FIT"), true);
        CKvDbLeaseBlockItem block;
        block.SetItemID("B1");
        std::vector<CKvDispPoint> line = {{2000000, 0, 0, true}, {2020000, 12000, 0, true}};
        line.resize(static_cast<size_t>(points));
        landtest::AddGridPoints(block, line);
        block.BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_LB_TEXT, "text", L_LEASE_BLOCKS).size(), labelled ? 1u : 0u) << points;
    }
}

TEST(LeaseBlockLabel, LabelTexts)
{
    LeaseBlockProbe block;
    block.SetBlock(123);
    const struct
    {
        const char* ext;
        const char* format;
        const char* label;
    } cases[] = {{" ", "###-EXT", "123"},   {"A", "###-EXT", "123-A"}, {"A", "###EXT", "123A"},
                 {"A", "EXT-###", "A-123"}, {"A", "EXT###", "A123"},   {" ", "EXT-###", "123"},
                 {"", "###-EXT", "123-"},   {"A", "###", ""},          {"A", "", ""}};
    for (const auto& c : cases) {
        block.SetExtension(c.ext);
        EXPECT_EQ(block.BuildBLkExt(c.format), c.label) << c.ext << " " << c.format;
    }
    block.SetBlock(0);
    EXPECT_EQ(block.GetBlocknum(), "0");
    block.SetBlock(-45);
    EXPECT_EQ(block.GetBlocknum(), "-45");
}

TEST(LeaseBlockLabel, ScaleFlagsAndStartPoint)
{
    TestMap m;
    m.bounds.SetScale(1000);
    LeaseBlockProbe block;
    block.SetDataPara(&m.para);
    CKvDispPolygon outline(Rectangle(0, 0, 1000, 400));
    // The full extent counts: a block of 1000 x 400 fits 1000 x 400.
    m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.4);
    block.CalculateTextBlock(&m.para, "", "AB"); // 800 x 400
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 100);
    block.CalculateTextBlock(&m.para, "", "ABCDE"); // 2000 x 400
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 50);
    // Too small to read: 0 while the fit is checked (the default).
    m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.02);
    block.CalculateTextBlock(&m.para, "", "AB");
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 0);
    m.settings.SetBoolean(m.Key("LEASEBLOCKS_CHECKFIT"), false);
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 175);
    m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.0);
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 0);
    EXPECT_FALSE(block.GetWidthTooSmall());
    // Offsets larger than half the block: the flags, and the start point
    // takes 0.035 inch for the too-small direction.
    m.settings.SetString(m.Key("TEXT_PLACEMENT"), "CENTER");
    m.settings.SetString(m.Key("CENTER\\HORIZONTAL_JUST"), "CENTER");
    m.settings.SetDouble(m.Key("CENTER\\HORIZONTAL_OFFSET"), 0.6);
    m.settings.SetDouble(m.Key("CENTER\\VERTICAL_OFFSET"), 0.1);
    block.CalculateScale(&m.para, &outline, 0.0);
    EXPECT_TRUE(block.GetWidthTooSmall());
    EXPECT_FALSE(block.GetHeightTooSmall());
    CKvDispPolygon three({{0, 0, 0, true}, {10, 0, 0, true}, {0, 10, 0, true}});
    LogMark mark;
    EXPECT_EQ(block.CalculateScale(&m.para, &three, 0.0), -1);
    EXPECT_EQ(mark.Count("Error in the databse: The polygon contains less than 4 points."), 1u);

    CKvDispPoint start;
    EXPECT_TRUE(block.GetStartingPoint("TOP_LEFT", &m.para, &outline, 0, start, 0.1, -0.1));
    EXPECT_NEAR(start.GetX(), 100, 1e-9);
    EXPECT_NEAR(start.GetY(), 300, 1e-9);
    EXPECT_TRUE(block.GetStartingPoint("TOP_RIGHT", &m.para, &outline, 0, start, 0.0, 0.0));
    EXPECT_NEAR(start.GetX(), 1000, 1e-9);
    CKvDispPoint untouched(5, 6, 0, true);
    EXPECT_TRUE(block.GetStartingPoint("BOTTOM", &m.para, &outline, 0, untouched, 0.1, 0.1));
    EXPECT_EQ(untouched.GetX(), 5);
    CKvDispPolygon none(std::vector<CKvDispPoint>{});
    EXPECT_FALSE(block.GetStartingPoint("CENTER", &m.para, &none, 0, start, 0.0, 0.0));
}

namespace {

// Twelve blocks numbered 1 to 12 along a row, made as the data set does.
struct BlockRow
{
    BlockRow()
    {
        CKvDbLeaseBlockItem::m_nNumOfBlock = 0;
        for (int n = 1; n <= 12; ++n) {
            auto block = std::make_unique<CKvDbLeaseBlockItem>();
            block->SetItemID("B" + std::to_string(n));
            block->SetBlock(n);
            block->SetExtension(" ");
            const double x = 2000000 + 6000.0 * n;
            landtest::AddGridPoints(*block, Rectangle(x, 0, x + 5000, 5000));
            blocks.push_back(std::move(block));
            CKvDbLeaseBlockItem::NumOfBlock();
        }
        m.settings.SetString(m.Key("EXT_POSTING"), "###-EXT");
        m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.01);
        m.settings.SetString(m.Key("TEXT_PLACEMENT"), "CENTER");
    }
    // The labels of one build.
    std::string Build()
    {
        m.map.Clear(L_LEASE_BLOCKS, 1, 0);
        for (auto& block : blocks)
            block->BuildItem(&m.para);
        return Numbered(m.Of(C_CULT_LB_TEXT, "text", L_LEASE_BLOCKS));
    }

    TestMap m;
    std::vector<std::unique_ptr<CKvDbLeaseBlockItem>> blocks;
};

} // namespace

TEST(LeaseBlockLabel, ByFrequencyInEveryBuild)
{
    BlockRow row;
    row.m.settings.SetBoolean(row.m.Key("FREQUENCY"), true);
    row.m.settings.SetInteger(row.m.Key("FREQUENCY_INC"), 5);
    EXPECT_EQ(row.Build(), "5|10");
    EXPECT_EQ(row.Build(), "5|10"); // counted afresh, not cut off after the first build
    row.m.settings.SetInteger(row.m.Key("FREQUENCY_INC"), 4);
    EXPECT_EQ(row.Build(), "4|8|12");
}

TEST(LeaseBlockLabel, ByMultipleAndWithoutARule)
{
    BlockRow row;
    row.m.settings.SetBoolean(row.m.Key("MULTIPLE_OF"), true);
    row.m.settings.SetInteger(row.m.Key("MULTIPLE_INC"), 3);
    row.m.settings.SetInteger(row.m.Key("MULTIPLE_OFFSET"), 1);
    EXPECT_EQ(row.Build(), "1|4|7|10");
    row.m.settings.SetBoolean(row.m.Key("MULTIPLE_OF"), false);
    EXPECT_EQ(row.Build(), "");
    row.m.settings.SetBoolean(row.m.Key("ALL_BLOCKS"), true);
    EXPECT_EQ(row.Build(), "1|2|3|4|5|6|7|8|9|10|11|12");
}

TEST(LeaseBlockLabel, AStepOfZeroLabelsNothingAndIsLoggedOnce)
{
    for (const char* rule : {"FREQUENCY", "MULTIPLE_OF"}) {
        BlockRow row;
        row.m.settings.SetBoolean(row.m.Key(rule), true);
        LogMark mark;
        EXPECT_EQ(row.Build(), "") << rule;
        const std::string key = std::string(rule) == "FREQUENCY" ? "FREQUENCY_INC" : "MULTIPLE_INC";
        EXPECT_EQ(mark.Count("Lease blocks: " + key + " is 0, no block is labelled."), 1u);
    }
}
