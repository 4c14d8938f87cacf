// The block-text fitting: the worked examples of the line postings (paper
// inch = one map unit, angle 0), stacking top-down and bottom-up, the
// carried line settings, the lease's columns and lessee lines, special
// leases; the text block, the reduced extent, the scale with its raised and
// zero percents, the fit check and the start point.
#include "land_testutil.h"

#include "KvDbPlanItem.h"
#include "KvDispText.h"
#include "KvUtilGeo.h"
#include "kvmessagebox.h"

#include <map>
#include <memory>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;
using landtest::BlockProbe;
using landtest::LeaseProbe;
using landtest::Rectangle;
using landtest::UnitMap;

namespace {

std::map<std::string, T_KV_RECORDED> ByLabel(const std::vector<Drawn>& drawn)
{
    std::map<std::string, T_KV_RECORDED> texts;
    for (const Drawn& d : drawn)
        if (d.record.kind == "text")
            texts[d.record.label] = d.record;
    return texts;
}

// A block probe drawn under the shape layer with three lines A, B, C.
struct BlockCase
{
    BlockCase()
    {
        block.SetLayerID(L_SHAPE);
        block.SetItemID("B1");
        block.SetDataPara(&m.para);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"A", "B", "C"});
        for (const char* line : {"A", "B", "C"}) {
            m.settings.SetDouble(m.Key(std::string(line) + "\\TEXT_HEIGHT"), 0.2);
            m.settings.SetDouble(m.Key(std::string(line) + "\\TEXT_OFFSET"), 0.1);
        }
    }
    std::map<std::string, T_KV_RECORDED> Texts() { return ByLabel(m.Draw(L_SHAPE)); }

    UnitMap m;
    BlockProbe block;
};

std::unique_ptr<LeaseProbe> Lease(TestMap& m, const std::vector<CKvDispPoint>& outline)
{
    auto lease = std::make_unique<LeaseProbe>();
    lease->SetItemID("L1");
    lease->SetOpCode("100");
    lease->SetLeaseNum("G1");
    lease->SetStatus("PRIMARY");
    lease->SetAreacode("17707");
    lease->SetDataPara(&m.para);
    lease->SetVecXY(outline);
    return lease;
}

// A lease with two lessees (62.5 % and 37.5 %) that shows up to three.
std::unique_ptr<LeaseProbe> TwoLessees(TestMap& m)
{
    std::unique_ptr<LeaseProbe> lease = Lease(m, Rectangle(100, 100, 1100, 600));
    std::vector<std::string> owners{"100", "200"};
    std::vector<double> shares{62.5, 37.5};
    lease->SetOwnerCodes(owners);
    lease->SetPercents(shares);
    m.settings.SetInteger(m.Key("NUM_OF_LESSEE_&_PERCENT"), 3);
    return lease;
}

} // namespace

TEST(BlockPosting, TopDownStacksOfOnLines)
{
    const struct
    {
        int scale;
        bool smallBlock, firstOnStart;
        double a, b, c, pen, height;
    } cases[] = {
        {100, false, false, 99.8, 99.5, 99.2, 99.1, 0.2},
        {100, true, false, 99.9, 99.6, 99.3, 99.2, 0.2},
        {100, false, true, 99.9, 99.6, 99.3, 99.2, 0.2},
        {50, false, false, 99.85, 99.7, 99.55, 99.5, 0.1},
    };
    for (const auto& c : cases) {
        BlockCase t;
        t.block.m_bBlockTooSmall = c.smallBlock;
        CKvDispPoint pen(10.0, 100.0, 0.0, true);
        EXPECT_TRUE(t.block.PostTextTopDown(&t.m.para, nullptr, 0.0, pen, c.scale, c.firstOnStart));
        auto texts = t.Texts();
        EXPECT_NEAR(texts["A"].points[0].GetY(), c.a, 1e-9) << c.scale << c.smallBlock << c.firstOnStart;
        EXPECT_NEAR(texts["B"].points[0].GetY(), c.b, 1e-9);
        EXPECT_NEAR(texts["C"].points[0].GetY(), c.c, 1e-9);
        EXPECT_NEAR(pen.GetY(), c.pen, 1e-9);
        EXPECT_NEAR(texts["C"].height, c.height, 1e-6);
        EXPECT_EQ(texts["A"].vertJust, 'o');
        EXPECT_EQ(texts["A"].culture, C_CULT_GENERIC_LINE);
    }
}

TEST(BlockPosting, BottomUpReadsTheListFromTheBottom)
{
    BlockCase t;
    CKvDispPoint pen(10.0, 0.0, 0.0, true);
    t.block.PostTextBottomUp(&t.m.para, nullptr, 0.0, pen, 100);
    auto texts = t.Texts();
    EXPECT_NEAR(texts["C"].points[0].GetY(), 0.2, 1e-9);
    EXPECT_NEAR(texts["B"].points[0].GetY(), 0.5, 1e-9);
    EXPECT_NEAR(texts["A"].points[0].GetY(), 0.8, 1e-9);
    EXPECT_NEAR(pen.GetY(), 0.9, 1e-9);
}

TEST(BlockPosting, AboveAndBelowLinesAndCarriedSettings)
{
    BlockCase t;
    t.m.settings.SetString(t.m.Key("A\\VERTICAL_JUSTIFICATION"), "ABOVE");
    t.m.settings.SetString(t.m.Key("B\\VERTICAL_JUSTIFICATION"), "BELOW");
    t.m.settings.Delete(t.m.Key("C\\TEXT_HEIGHT")); // carried from B
    t.m.settings.SetDouble(t.m.Key("B\\TEXT_HEIGHT"), 0.4);
    t.m.settings.SetInteger(t.m.Key("A\\TEXT_COLOR"), 7);
    t.m.settings.SetInteger(t.m.Key("A\\TEXT_TYPE"), 2);
    t.m.settings.SetString(t.m.Key("A\\HORIZONTAL_JUSTIFICATION"), "LEFT");
    t.m.settings.SetString(t.m.Key("B\\HORIZONTAL_JUSTIFICATION"), "RIGHT");
    t.m.settings.SetDouble(t.m.Key("TEXT_HOR_OFFSET"), 0.05);
    CKvDispPoint pen(10.0, 100.0, 0.0, true);
    t.block.PostTextTopDown(&t.m.para, nullptr, 0.0, pen, 100, false);
    auto texts = t.Texts();
    // A: a full line and the gap below the pen, standing on its point.
    EXPECT_NEAR(texts["A"].points[0].GetY(), 99.7, 1e-9);
    EXPECT_EQ(texts["A"].vertJust, 'a');
    EXPECT_NEAR(texts["A"].points[0].GetX(), 10.05, 1e-9);
    EXPECT_EQ(texts["A"].colour, 7);
    EXPECT_EQ(texts["A"].type, 2);
    EXPECT_EQ(texts["A"].horzJust, 'l');
    // B hangs from the pen with no gap; C, carried "BELOW" and height 0.4.
    EXPECT_NEAR(texts["B"].points[0].GetY(), 99.7, 1e-9);
    EXPECT_EQ(texts["B"].vertJust, 'b');
    EXPECT_NEAR(texts["B"].points[0].GetX(), 9.95, 1e-9);
    EXPECT_EQ(texts["B"].colour, 0);
    EXPECT_NEAR(texts["C"].points[0].GetY(), 99.3, 1e-9);
    EXPECT_NEAR(texts["C"].height, 0.4, 1e-6);
    EXPECT_EQ(texts["C"].horzJust, 'r');
    EXPECT_EQ(texts["C"].type, 0);
    EXPECT_NEAR(pen.GetY(), 98.9, 1e-9);
}

TEST(BlockPosting, AnAngledStackStepsAlongTheLabelsVertical)
{
    BlockCase t;
    CKvDispPoint pen(0.0, 0.0, 0.0, true);
    t.block.PostTextTopDown(&t.m.para, nullptr, 90.0, pen, 100, false);
    auto texts = t.Texts();
    // Turned by 90 degrees "down" runs along +X.
    EXPECT_NEAR(texts["A"].points[0].GetX(), 0.2, 1e-9);
    EXPECT_NEAR(texts["A"].points[0].GetY(), 0.0, 1e-9);
    EXPECT_NEAR(texts["C"].points[0].GetX(), 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(texts["C"].degree, 90.0);
}

TEST(LeasePosting, ColumnsStartAtTheirOwnCorners)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m, Rectangle(100, 100, 1100, 600));
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "LEASE_ID"});
    m.settings.SetString(m.Key("OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC"), "LEFT");
    m.settings.SetString(m.Key("LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC"), "RIGHT");
    CKvDispPolygon outline(Rectangle(100, 100, 1100, 600));
    CKvDispPoint pen;
    lease->PostTextTopDown(&m.para, &outline, 0.0, pen, 50);
    auto texts = ByLabel(m.Draw(L_LEASES));
    const T_KV_RECORDED& op = texts["SHELL OFF"];
    const T_KV_RECORDED& id = texts["G1"];
    // The first line takes the whole gap, the second the scaled one.
    EXPECT_NEAR(op.points[0].GetY(), 600 - 0.1 - 0.05, 1e-9);
    EXPECT_NEAR(op.points[0].GetX(), 100.01, 1e-9);
    EXPECT_NEAR(id.points[0].GetY(), 600 - 0.05 - 0.05, 1e-9);
    EXPECT_NEAR(id.points[0].GetX(), 1099.99, 1e-9);
    EXPECT_EQ(op.culture, C_CULT_LEASE_OPNAME_TEXT);
    EXPECT_EQ(id.culture, C_CULT_LEASE_NUM_TEXT);

    // A column whose corner lies on X 0 is skipped.
    UnitMap n;
    std::unique_ptr<LeaseProbe> edge = Lease(n, Rectangle(0, 100, 1000, 600));
    n.settings.SetVecString(n.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "LEASE_ID"});
    n.settings.SetString(n.Key("OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC"), "LEFT");
    CKvDispPolygon edgeOutline(Rectangle(0, 100, 1000, 600));
    edge->PostTextTopDown(&n.para, &edgeOutline, 0.0, pen, 100);
    EXPECT_EQ(itemtest::Labels(n.Draw(L_LEASES)), "G1");
}

// A posting reads the line keys again when the settings were changed, the
// para names another post, or another store, since the last posting.
TEST(LeasePosting, APostingFollowsTheSettingsChangedSinceTheLastOne)
{
    UnitMap m;
    CKvSettings other;
    for (CKvSettings* store : {&m.settings, &other}) {
        store->SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"LEASE_ID"});
        store->SetVecString("Post#2\\CHOSEN_LIST_ITEMS", {"LEASE_ID"});
        store->SetString("Post#1\\LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC", "LEFT");
        store->SetString("Post#2\\LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC", "CENTER");
    }
    other.SetString("Post#1\\LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC", "RIGHT");
    other.SetDouble("Post#1\\LEASE_ID\\TEXT_HEIGHT", 0.4);
    CKvDispPolygon outline(Rectangle(100, 100, 1100, 600));
    // The point of the text of a new lease's posting.
    auto post = [&](double x, double y) {
        std::unique_ptr<LeaseProbe> lease = Lease(m, Rectangle(100, 100, 1100, 600));
        CKvDispPoint pen;
        lease->PostTextTopDown(&m.para, &outline, 0.0, pen, 100);
        const std::vector<Drawn> drawn = m.Draw(L_LEASES); // the newest first
        ASSERT_FALSE(drawn.empty());
        EXPECT_NEAR(drawn.front().record.points[0].GetX(), x, 1e-9);
        EXPECT_NEAR(drawn.front().record.points[0].GetY(), y, 1e-9);
    };
    post(100.01, 600 - 0.1 - 0.1);
    m.settings.SetString(m.Key("LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC"), "RIGHT");
    post(1099.99, 600 - 0.1 - 0.1);
    m.settings.SetDouble(m.Key("LEASE_ID\\TEXT_HEIGHT"), 0.4);
    post(1099.99, 600 - 0.1 - 0.2);
    m.para.SetStrPost("Post#2");
    post(600.0, 600 - 0.1 - 0.1);
    m.para.SetStrPost("Post#1");
    m.settings.Delete(m.Key("LEASE_ID\\TEXT_HEIGHT"));
    post(1099.99, 600 - 0.1 - 0.1);
    m.para.SetSettings(&other);
    post(1099.99, 600 - 0.1 - 0.2);
    m.para.SetSettings(&m.settings);
}

TEST(LeasePosting, LesseeLinesTopDownFromTheSingleEntry)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = TwoLessees(m);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "LESSEE_&_PERCENT", "STATUS"});
    CKvDispPolygon outline(Rectangle(100, 100, 1100, 600));
    CKvDispPoint pen;
    lease->PostTextTopDown(&m.para, &outline, 0.0, pen, 100);
    const std::vector<Drawn> drawn = m.Draw(L_LEASES);
    std::map<int, double> yByCulture;
    for (const Drawn& d : drawn)
        yByCulture[d.record.culture] = d.record.points[0].GetY();
    ASSERT_EQ(yByCulture.size(), 4u);
    EXPECT_NEAR(yByCulture[C_CULT_LEASE_OPNAME_TEXT], 599.8, 1e-9);
    EXPECT_NEAR(yByCulture[C_CULT_LEASE_LNP1_TEXT], 599.5, 1e-9);
    EXPECT_NEAR(yByCulture[C_CULT_LEASE_LNP2_TEXT], 599.2, 1e-9);
    EXPECT_NEAR(yByCulture[C_CULT_LEASE_STAT_TEXT], 598.9, 1e-9);
    EXPECT_EQ(ByLabel(drawn).count("CHEVRON USA  38%"), 1u);
}

TEST(LeasePosting, LesseeLinesBottomUpLeaveTheMissingLesseeBlank)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = TwoLessees(m);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"),
                            {"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2", "LESSEE_&_PERCENT3"});
    CKvDispPolygon outline(Rectangle(100, 100, 1100, 600));
    CKvDispPoint pen;
    lease->PostTextBottomUp(&m.para, &outline, 0.0, pen, 100);
    const std::vector<Drawn> drawn = m.Draw(L_LEASES);
    ASSERT_EQ(drawn.size(), 2u);
    auto texts = ByLabel(drawn);
    EXPECT_NEAR(texts["CHEVRON USA  38%"].points[0].GetY(), 100.5, 1e-9);
    EXPECT_EQ(texts["CHEVRON USA  38%"].culture, C_CULT_LEASE_LNP2_TEXT);
    EXPECT_NEAR(texts["SHELL OFF  62%"].points[0].GetY(), 100.8, 1e-9);
    EXPECT_EQ(texts["SHELL OFF  62%"].culture, C_CULT_LEASE_LNP1_TEXT);
}

TEST(LeasePosting, SpecialLeasesAndFullNBL)
{
    const struct
    {
        const char* status;
        bool special;    // "POST_SPECIAL_LEASES"
        const char* label;
        bool centred;    // the status label at the outline's centre
    } cases[] = {{"DEFERRED", true, "DEF", true}, {"NBL", true, "NBL", true}, {"NO INFO", true, "NO INFO", true},
                 {"NBL", false, "NBL", false},    {"PRIMARY", true, "PRIMARY", false}};
    std::vector<CKvDispPoint> ring = Rectangle(100, 100, 1100, 600);
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(ring);
    for (const auto& c : cases) {
        UnitMap m;
        std::unique_ptr<LeaseProbe> lease = Lease(m, ring);
        lease->SetStatus(c.status);
        m.settings.SetBoolean(m.Key("POST_SPECIAL_LEASES"), c.special);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STATUS"});
        CKvDispPolygon outline(ring);
        EXPECT_TRUE(lease->PostText(&m.para, &outline));
        const std::vector<Drawn> drawn = m.Draw(L_LEASES);
        ASSERT_EQ(drawn.size(), 1u) << c.status;
        EXPECT_EQ(drawn[0].record.culture, C_CULT_LEASE_STAT_TEXT);
        EXPECT_EQ(drawn[0].record.label, c.label) << c.status;
        EXPECT_EQ(drawn[0].record.points[0].GetY() == centre.GetY(), c.centred) << c.status;
        if (c.centred) {
            EXPECT_DOUBLE_EQ(drawn[0].record.points[0].GetX(), centre.GetX());
            EXPECT_FLOAT_EQ(static_cast<float>(drawn[0].record.height), 1.0f);
            EXPECT_NE(drawn[0].record.id, "L1"); // the status label carries no item id
        }
    }
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m, ring);
    lease->SetFullNBL(true);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STATUS"});
    CKvDispPolygon outline(ring);
    EXPECT_TRUE(lease->PostText(&m.para, &outline));
    EXPECT_TRUE(m.Draw(L_LEASES).empty());
}

TEST(LeasePosting, AnUnknownVerticalWordIsLoggedOncePerBuildNotShown)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m, Rectangle(100, 100, 1100, 600));
    lease->SetPlotFlag("Y");
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STATUS", "OPERATOR"});
    m.settings.SetString(m.Key("STATUS\\LEASE_PROP_BLOCK_VER_LOC"), "MIDDLE");
    LogMark mark;
    kvui::MessageCapture boxes;
    CKvDispPolygon outline(Rectangle(100, 100, 1100, 600));
    for (int i = 0; i < 3; ++i)
        lease->PostText(&m.para, &outline);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(mark.Count("Got Here! Top invalid"), 1u);
    // The next build logs it again.
    lease->BuildItem(&m.para);
    lease->BuildItem(&m.para);
    EXPECT_EQ(mark.Count("Got Here! Top invalid"), 2u);
}

TEST(LeasePosting, TheOutlineGoesToTheDebugLog)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m, {});
    CKvDispPolygon outline({{1250, 300.5, 0, true}, {1300, 300.5, 0, true}, {1300, 400, 0, true},
                            {1250, 400, 0, true}});
    LogMark mark;
    lease->PostText(&m.para, &outline);
    EXPECT_EQ(mark.Count("Polygon"), 1u);
    EXPECT_EQ(mark.Count(" X: 1250.000000 Y: 300.500000"), 1u);
    EXPECT_EQ(mark.Count(" X: 1300.000000 Y: 400.000000"), 1u);
}

TEST(TextBlock, HeightsOfTheLeaseBlockAndPlanLines)
{
    // 1000 map units to the paper inch.
    TestMap m;
    m.bounds.SetScale(1000);
    LeaseProbe lease;
    lease.SetDataPara(&m.para);
    lease.SetStatus("ABCDE");
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STATUS", "MINERAL", "UNKNOWN"});
    const struct
    {
        const char* word;
        bool keyMissing;
        int height;
    } cases[] = {{"TOP", false, 800}, {"BOTTOM", false, 800}, {"CENTER", false, 0}, {"", true, 800}};
    for (const auto& c : cases) {
        if (c.keyMissing)
            m.settings.Delete(m.Key("LEASE_PROP_BLOCK_VER_LOC"));
        else
            m.settings.SetString(m.Key("LEASE_PROP_BLOCK_VER_LOC"), c.word);
        lease.CalculateTextBlock(&m.para);
        EXPECT_EQ(m.para.GetTextBlockHeight(), c.height) << c.word;
        EXPECT_EQ(m.para.GetTextBlockWidth(), 1000); // "ABCDE" at 0.2
    }
    // "LESSEE_&_PERCENT1" makes room for min(n - 1, lessees) more lines.
    std::vector<std::string> owners{"100", "200"};
    lease.SetOwnerCodes(owners);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LESSEE_&_PERCENT1"});
    for (auto [wanted, height] : {std::pair{4, 800}, {1, 200}, {0, 200}, {2, 500}}) {
        m.settings.SetInteger(m.Key("NUM_OF_LESSEE_&_PERCENT"), wanted);
        lease.CalculateTextBlock(&m.para);
        EXPECT_EQ(m.para.GetTextBlockHeight(), height) << wanted;
    }

    // Block and plan lines carry a missing height or gap from the line before.
    BlockProbe block;
    block.SetDataPara(&m.para);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"AB", "CD", "EF"});
    m.settings.SetString(m.Key("TEXT_VER_LOC"), "CENTER");
    m.settings.SetDouble(m.Key("AB\\TEXT_HEIGHT"), 0.25);
    m.settings.SetDouble(m.Key("CD\\TEXT_OFFSET"), 0.25);
    block.CalculateTextBlock(&m.para);
    EXPECT_EQ(m.para.GetTextBlockHeight(), 1250); // 0.25 + (0.25 + 0.25) + (0.25 + 0.25)
    EXPECT_EQ(m.para.GetTextBlockWidth(), 500);
    CKvDbPlanItem plan;
    plan.SetDataPara(&m.para);
    plan.SetPlanCode("N");
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"PLAN_CTRL_CODE", "PLAN_CTRL_CODE"});
    m.settings.SetString(m.Key("PLAN_VER_LOC"), "BOTTOM");
    plan.CalculateTextBlock(&m.para);
    EXPECT_EQ(m.para.GetTextBlockHeight(), 400); // first line 0.2 with a 0.0 gap
}

TEST(TextBlock, ScalePercents)
{
    TestMap m;
    m.bounds.SetScale(1000);
    LeaseProbe lease;
    lease.SetDataPara(&m.para);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STATUS"});
    // An outline 1000 x 1000: reduced to 900 wide and 900 - gap high.
    CKvDispPolygon outline(Rectangle(0, 0, 1000, 1000));
    const struct
    {
        int blockWidth, blockHeight;
        const char* word;
        int scale;
    } cases[] = {{900, 900, "", 100},   {1800, 900, "", 50},   {900, 1800, "", 50},
                 {450, 1800, "", 50},   {900, 800, "TOP", 100}, {900, 1600, "TOP", 50}};
    for (const auto& c : cases) {
        m.settings.SetString(m.Key("LEASE_PROP_BLOCK_VER_LOC"), c.word);
        m.settings.SetDouble(m.Key("STATUS\\VERTICAL_OFFSET"), 0.1);
        m.para.SetTextBlockWidth(c.blockWidth);
        m.para.SetTextBlockHeight(c.blockHeight);
        EXPECT_EQ(lease.CalculateScale(&m.para, &outline, 0.0), c.scale) << c.blockWidth << "x" << c.blockHeight;
    }
    CKvDispPolygon empty(std::vector<CKvDispPoint>{});
    EXPECT_EQ(lease.CalculateScale(&m.para, &empty, 0.0), -1);

    // A smallest line of 0.02 at 100 %: raised to 0.035, or 0 for a lease
    // that checks the fit; a line of no height gives 0 and a log line.
    m.settings.SetDouble(m.Key("STATUS\\TEXT_HEIGHT"), 0.02);
    m.para.SetTextBlockWidth(10);
    m.para.SetTextBlockHeight(10);
    EXPECT_EQ(lease.CalculateScale(&m.para, &outline, 0.0), 175);
    m.settings.SetBoolean(m.Key("LEASE_CHECKFIT"), true);
    EXPECT_EQ(lease.CalculateScale(&m.para, &outline, 0.0), 0);
    BlockProbe block;
    block.SetDataPara(&m.para);
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 175);
    m.settings.SetDouble(m.Key("STATUS\\TEXT_HEIGHT"), 0.0);
    LogMark mark;
    EXPECT_EQ(block.CalculateScale(&m.para, &outline, 0.0), 0);
    EXPECT_EQ(mark.Count("A label line has a text height of 0: the label is posted at scale 0."), 1u);

    // A block too thin for its first gap: flagged, raised by the smallest line.
    m.settings.SetDouble(m.Key("STATUS\\TEXT_HEIGHT"), 0.1);
    m.settings.SetString(m.Key("TEXT_VER_LOC"), "TOP");
    m.settings.SetDouble(m.Key("STATUS\\TEXT_OFFSET"), 0.5);
    CKvDispPolygon thin(Rectangle(0, 0, 1000, 100));
    EXPECT_EQ(block.CalculateScale(&m.para, &thin, 0.0), 35);
    EXPECT_TRUE(block.GetBlockTooSmall());
}

TEST(TextBlock, TheLeaseFitCheck)
{
    TestMap m;
    LeaseProbe lease;
    lease.SetDataPara(&m.para);
    CKvDispPolygon outline(Rectangle(0, 0, 1000, 500));
    m.para.SetTextBlockWidth(2000);
    m.para.SetTextBlockHeight(100);
    EXPECT_TRUE(lease.CheckFit(&m.para, &outline, 0.0)); // check off
    m.settings.SetBoolean(m.Key("LEASE_CHECKFIT"), true);
    EXPECT_FALSE(lease.CheckFit(&m.para, &outline, 0.0));
    m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
    EXPECT_TRUE(lease.CheckFit(&m.para, &outline, 0.0));
    m.settings.SetBoolean(m.Key("SCALE_TEXT"), false);
    m.para.SetTextBlockWidth(1000);
    m.para.SetTextBlockHeight(500);
    EXPECT_TRUE(lease.CheckFit(&m.para, &outline, 0.0));
    LogMark mark;
    CKvDispPolygon three({{0, 0, 0, true}, {10, 0, 0, true}, {0, 10, 0, true}});
    EXPECT_FALSE(lease.CheckFit(&m.para, &three, 0.0));
    EXPECT_EQ(mark.Count("Error in the databse: The polygon contains less than 4 points."), 1u);
}

TEST(TextBlock, StartPoints)
{
    UnitMap m;
    LeaseProbe lease;
    lease.SetDataPara(&m.para);
    std::vector<CKvDispPoint> rect = Rectangle(100, 100, 1100, 600);
    const struct
    {
        const char* horz;
        const char* vert;
        double x, y;
    } cases[] = {{"LEFT", "TOP", 100, 600},     {"RIGHT", "TOP", 1100, 600},  {"CENTER", "TOP", 600, 600},
                 {"LEFT", "BOTTOM", 100, 100},  {"RIGHT", "BOTTOM", 1100, 100}, {"CENTER", "BOTTOM", 600, 100},
                 {"MIDDLE", "TOP", 7, 900},     {"LEFT", "SIDE", 7, 8}};
    for (const auto& c : cases) {
        CKvDispPoint start(7, c.y == 900 ? 900 : 8, 0, true);
        lease.GetStartingPoint(c.horz, c.vert, rect, start, 0.0);
        EXPECT_NEAR(start.GetX(), c.x, 1e-9) << c.horz << c.vert;
        EXPECT_NEAR(start.GetY(), c.y, 1e-9) << c.horz << c.vert;
    }
    // A corner below the centre: the centre raised by half the text block.
    std::vector<CKvDispPoint> wedge = {{0, 0, 0, true}, {1000, 1000, 0, true}, {1000, 800, 0, true}, {0, 0, 0, true}};
    std::vector<CKvDispPoint> copy = wedge;
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(copy);
    ASSERT_GT(centre.GetY(), CKvUtilGeo::S_FindPolyUpLeft(copy).GetY());
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR"});
    m.bounds.SetScale(1000);
    CKvDispPoint start;
    lease.GetStartingPoint("LEFT", "TOP", wedge, start, 0.0);
    EXPECT_NEAR(start.GetX(), centre.GetX(), 1e-9);
    EXPECT_NEAR(start.GetY(), centre.GetY() + 100, 1e-9); // text block 200 high
    // "POST_TEXT_CENTER": the centre, whatever the words.
    m.settings.SetBoolean(m.Key("POST_TEXT_CENTER"), true);
    lease.GetStartingPoint("LEFT", "BOTTOM", rect, start, 0.0);
    std::vector<CKvDispPoint> rectCopy = rect;
    EXPECT_NEAR(start.GetX(), CKvUtilGeo::S_FindPolylineCenter(rectCopy).GetX(), 1e-9);
}

TEST(TextBlock, AnAngledStartPointIsFoundInTheTurnedOutline)
{
    UnitMap m;
    BlockProbe block;
    block.SetDataPara(&m.para);
    // A rectangle 1000 x 200 turned by 30 degrees about its first vertex.
    std::vector<CKvDispPoint> rect = Rectangle(0, 0, 1000, 200);
    const CKvDispPoint first = rect.front();
    CKvUtilGeo::RotatePolyline(rect, first, 30.0);
    CKvDispPoint start;
    block.GetStartingPoint("RIGHT", "TOP", rect, start, 30.0);
    CKvDispPoint expected(1000, 200, 0, true);
    CKvUtilGeo::RotatePoint(expected, first, 30.0);
    EXPECT_NEAR(start.GetX(), expected.GetX(), 1e-6);
    EXPECT_NEAR(start.GetY(), expected.GetY(), 1e-6);
}
