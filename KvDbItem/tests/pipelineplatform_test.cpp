// Pipelines and platforms on the map.  Pipelines: circles on every k-th
// vertex (every vertex for a step of 0), the in-active rule, the label
// texts and the settings they move, the row of segment labels (combined,
// shrunk to fit) and the vertex numbers beside their vertices, with
// positions checked against plain geometry.  Platforms: the square, its
// fill and in-active styling, the label column and the company name.
#include "land_testutil.h"

#include "KvDbPlatformItem.h"
#include "KvDbUtil.h"
#include "KvDispText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TempStream;
using itemtest::TestMap;
using landtest::AddGridPoints;
using landtest::UnitMap;

namespace {

constexpr double kPlatformPi = 3.14159265358979323846;

class PipelineProbe : public CKvDbPipelineItem
{
public:
    using CKvDbPipelineItem::PostSegmentLabels;
    using CKvDbPipelineItem::PostVertexNumbers;
};

// A pipeline along grid points of zone 3 (feet).
std::unique_ptr<PipelineProbe> Pipeline(const std::vector<CKvDispPoint>& grid)
{
    auto pipe = std::make_unique<PipelineProbe>();
    pipe->SetRefNum("9001");
    pipe->SetSegNum("8765");
    pipe->SetOperator("SHELL");
    pipe->SetPipeSize("12");
    pipe->SetPipeLength("5280");
    pipe->SetPipeStatus("ACT");
    AddGridPoints(*pipe, grid);
    return pipe;
}

// n vertices along a row from (2000000, 0), 1000 ft apart.
std::vector<CKvDispPoint> Row(int n)
{
    std::vector<CKvDispPoint> row;
    for (int i = 0; i < n; ++i)
        row.emplace_back(2000000 + 1000.0 * i, 0, 0, true);
    return row;
}

// The vertex indexes of the circles drawn along a row.
std::vector<int> CircleVertices(TestMap& m)
{
    std::vector<int> at;
    for (const Drawn& d : m.Of(C_CULT_PIPE_SYMBOL, "circle", L_PIPELINES))
        at.push_back(static_cast<int>(std::lround((d.record.points[0].GetX() - 2000000) / 1000.0)));
    std::sort(at.begin(), at.end());
    return at;
}

} // namespace

TEST(PipelineItem, CirclesOnEveryKthVertex)
{
    const struct
    {
        int vertices, increment;
        std::vector<int> at;
    } cases[] = {{10, 5, {0, 5, 9}}, {11, 5, {0, 5, 10}}, {1, 5, {0}},     {4, 10, {0, 3}},
                 {4, -2, {0, 3}},    {4, 0, {0, 1, 2, 3}}, {5, 1, {0, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("POST_SYMBOL"), true);
        m.settings.SetInteger(m.Key("SYMBOL_INCREMENT"), c.increment);
        m.settings.SetDouble(m.Key("SYMBOL_HEIGHT"), 0.1);
        m.settings.SetInteger(m.USetKey("COLOR"), 3);
        LogMark mark;
        Pipeline(Row(c.vertices))->BuildItem(&m.para);
        EXPECT_EQ(CircleVertices(m), c.at) << c.vertices << " by " << c.increment;
        EXPECT_EQ(mark.Count("Pipelines: SYMBOL_INCREMENT is 0, every vertex gets a symbol."),
                  c.increment == 0 ? 1u : 0u);
    }
    TestMap m; // no symbols asked for
    m.settings.SetInteger(m.Key("SYMBOL_INCREMENT"), 1);
    Pipeline(Row(4))->BuildItem(&m.para);
    EXPECT_TRUE(CircleVertices(m).empty());
}

TEST(PipelineItem, InactiveStatuses)
{
    const struct
    {
        bool dark;
        const char* status;
        bool inActive;
    } cases[] = {{true, "ACT", false}, {true, "act", true}, {true, "NO", true}, {false, "OUT", false}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("POST_INACTIVE_DARK"), c.dark);
        m.settings.SetBoolean(m.Key("POST_SYMBOL"), true);
        m.settings.SetInteger(m.Key("SYMBOL_INCREMENT"), 1);
        m.settings.SetBoolean(m.Key("POST_SYMBOL_TEXT"), true);
        m.settings.SetInteger(m.Key("SYMBOL_TEXT_INCREMENT"), 1);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER"});
        std::unique_ptr<PipelineProbe> pipe = Pipeline(Row(3));
        pipe->SetPipeStatus(c.status);
        pipe->BuildItem(&m.para);
        for (const Drawn& d : m.Draw(L_PIPELINES))
            if (d.record.culture != C_CULT_ALPHA_TEXT) {
                EXPECT_EQ(d.record.inActive, c.inActive) << c.status << " " << d.record.kind << d.record.culture;
            }
    }
}

TEST(PipelineItem, LabelTextsAndTheSettingsTheyMove)
{
    TestMap m;
    std::unique_ptr<PipelineProbe> pipe = Pipeline(Row(2));
    pipe->SetDataPara(&m.para);
    pipe->SetProdCode("G/O");
    EXPECT_EQ(pipe->GetLocationText(&m.para, "LENGTH"), "5280 FT");
    EXPECT_EQ(pipe->GetLocationText(&m.para, "SIZE"), "12");
    EXPECT_EQ(pipe->GetLocationText(&m.para, "SEGMENT_NUMBER"), "8765");
    EXPECT_EQ(pipe->GetLocationText(&m.para, "STATUS"), CKvDbUtil::S_GetPPFullStatus("ACT"));
    EXPECT_EQ(pipe->GetLocationText(&m.para, "PROD_CODE"), CKvDbUtil::S_GetPPFullProdCode("G/O"));
    EXPECT_EQ(pipe->GetLocationText(&m.para, "OTHER"), "");
    m.settings.SetBoolean(m.Key("STATUS\\PIPE_ABBREVIATION"), true);
    m.settings.SetBoolean(m.Key("PROD_CODE\\PIPE_ABBREVIATION"), true);
    EXPECT_EQ(pipe->GetLocationText(&m.para, "STATUS"), "ACT");
    EXPECT_EQ(pipe->GetLocationText(&m.para, "PROD_CODE"), "G/O");
    const struct
    {
        const char* item;
        int culture;
    } cultures[] = {{"SEGMENT_NUMBER", 58}, {"OPERATOR", 53}, {"PROD_CODE", 54}, {"LENGTH", 55},
                    {"SIZE", 56},           {"STATUS", 57},   {"OTHER", 51}};
    for (const auto& c : cultures)
        EXPECT_EQ(pipe->GetCulture(c.item), c.culture) << c.item;

    // The operator's older switch moves to the new key, at the first text
    // asked for; the operator is then shown as it is.
    TestMap p;
    p.settings.SetBoolean(p.Key("OPERATOR\\PIPE_ABBREVIATION"), false);
    std::unique_ptr<PipelineProbe> raw = Pipeline(Row(2));
    raw->SetOperator("CHEVRON U S A INC");
    raw->SetDataPara(&p.para);
    EXPECT_EQ(raw->GetLocationText(&p.para, "SIZE"), "12");
    bool value = true;
    EXPECT_FALSE(p.settings.GetBoolean(p.Key("OPERATOR\\PIPE_ABBREVIATION"), value));
    EXPECT_TRUE(p.settings.GetBoolean(p.Key("OPERATOR\\ABBREVIATE_OP"), value));
    EXPECT_FALSE(value);
    EXPECT_EQ(raw->GetLocationText(&p.para, "OPERATOR"), "CHEVRON U S A INC");

    // The standard-abbreviation flag of a drawing: the older layer key moves.
    TestMap n;
    n.settings.SetBoolean(n.Key("PIPELINE_STANDARD_OPABBR"), false);
    Pipeline(Row(2))->BuildItem(&n.para);
    EXPECT_FALSE(CKvDbPipelineItem::m_bStandardOpAbbr);
    EXPECT_FALSE(n.settings.GetBoolean(n.Key("PIPELINE_STANDARD_OPABBR"), value));
    EXPECT_TRUE(n.settings.GetBoolean(n.Key("OPERATOR\\STANDARD_OPABBR"), value));
    EXPECT_FALSE(value);
    TestMap o;
    Pipeline(Row(2))->BuildItem(&o.para);
    EXPECT_TRUE(CKvDbPipelineItem::m_bStandardOpAbbr);
    // Abbreviated: the operator looked up by its database name.
    o.settings.SetBoolean(o.Key("OPERATOR\\ABBREVIATE_OP"), true);
    std::unique_ptr<PipelineProbe> named = Pipeline(Row(2));
    named->SetOperator("CHEVRON U S A INC");
    named->SetDataPara(&o.para);
    EXPECT_EQ(named->GetLocationText(&o.para, "OPERATOR"), "CHEVRON USA");
}

TEST(PipelineItem, SegmentLabelsFollowTheMiddleSegment)
{
    UnitMap m; // a paper inch is one foot
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER", "OPERATOR", "SIZE"});
    m.settings.SetDouble(m.Key("SEGMENT_NUMBER\\TEXT_HEIGHT"), 10);
    m.settings.SetInteger(m.Key("OPERATOR\\TEXT_COLOR"), 4);
    m.settings.SetBoolean(m.Key("OPERATOR\\ABBREVIATE_OP"), false);
    // Five vertices: the row starts at vertex 2 and follows the segment to 3.
    const std::vector<CKvDispPoint> grid = {{2000000, 0, 0, true},
                                            {2001000, 0, 0, true},
                                            {2002000, 1000, 0, true},
                                            {2003000, 2000, 0, true},
                                            {2004000, 2000, 0, true}};
    Pipeline(grid)->BuildItem(&m.para);
    std::vector<T_KV_RECORDED> row;
    for (int culture : {58, 53, 56})
        for (const Drawn& d : m.Of(culture, "text", L_PIPELINES))
            row.push_back(d.record);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].label, "8765");
    EXPECT_EQ(row[1].label, "SHELL");
    EXPECT_EQ(row[2].label, "12");
    EXPECT_NEAR(row[0].degree, 45.0, 1e-5);
    EXPECT_NEAR(row[0].points[0].GetX(), 2002000, 1e-3);
    EXPECT_NEAR(row[0].points[0].GetY(), 1000, 1e-3);
    EXPECT_EQ(row[0].horzJust, 'l');
    EXPECT_EQ(row[0].vertJust, 'b');
    // Each label starts where the one before ended: 10 x (4 + 1) along 45 degrees.
    const double step = 50.0 / std::sqrt(2.0);
    EXPECT_NEAR(row[1].points[0].GetX(), 2002000 + step, 1e-3);
    EXPECT_NEAR(row[1].points[0].GetY(), 1000 + step, 1e-3);
    EXPECT_NEAR(row[1].height, 10.0, 1e-6); // the height carries over
    EXPECT_EQ(row[1].colour, 4);
    EXPECT_NEAR(row[2].points[0].GetX(), 2002000 + step + 60.0 / std::sqrt(2.0), 1e-3);

    // Combined: one text under the first item's culture.
    UnitMap c;
    c.settings.SetVecString(c.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER", "OPERATOR", "SIZE"});
    c.settings.SetBoolean(c.Key("COMBINE_TEXT"), true);
    c.settings.SetBoolean(c.Key("OPERATOR\\ABBREVIATE_OP"), false);
    Pipeline(Row(2))->BuildItem(&c.para);
    const std::vector<Drawn> combined = c.Of(C_CULT_PIPE_SEGNUM_TEXT, "text", L_PIPELINES);
    ASSERT_EQ(combined.size(), 1u);
    EXPECT_EQ(combined[0].record.label, "8765 SHELL 12");
    EXPECT_NEAR(combined[0].record.points[0].GetX(), 2000000, 1e-3); // two vertices: from the first
    EXPECT_TRUE(c.Of(C_CULT_PIPE_OP_TEXT, "", L_PIPELINES).empty());

    // A line of two whose first vertex lifts the pen, as a line's first
    // does: the label at it is drawn (a print and a CGM draw no text whose
    // point lifts the pen).
    UnitMap u;
    u.settings.SetVecString(u.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER"});
    Pipeline({{2000000, 0, 0, false}, {2000100, 0, 0, true}})->BuildItem(&u.para);
    const std::vector<Drawn> lifted = u.Of(C_CULT_PIPE_SEGNUM_TEXT, "text", L_PIPELINES);
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_TRUE(lifted[0].record.points[0].GetDown());
}

TEST(PipelineItem, CheckFitShrinksTheRowToTheRoomLeft)
{
    // Two vertices 100 ft apart; labels "8765" and "12" at 10: 50 + 30 = 80.
    for (auto [height, fit, expected] :
         {std::tuple{10.0, true, 10.0}, {25.0, true, 12.5}, {25.0, false, 25.0}}) {
        UnitMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER", "SIZE"});
        m.settings.SetDouble(m.Key("SEGMENT_NUMBER\\TEXT_HEIGHT"), height);
        m.settings.SetBoolean(m.Key("TEXT_CHECK_FIT"), fit);
        std::unique_ptr<PipelineProbe> pipe = Pipeline({{2000000, 0, 0, true}, {2000100, 0, 0, true}});
        pipe->BuildItem(&m.para);
        pipe->BuildItem(&m.para); // the same heights every drawing
        for (int culture : {C_CULT_PIPE_SEGNUM_TEXT, C_CULT_PIPE_SIZE_TEXT})
            for (const Drawn& d : m.Of(culture, "text", L_PIPELINES))
                EXPECT_NEAR(d.record.height, expected, 1e-3) << height << fit;
    }
}

TEST(PipelineItem, VertexNumbersBesideEveryKthVertex)
{
    UnitMap m;
    m.settings.SetBoolean(m.Key("POST_SYMBOL_TEXT"), true);
    m.settings.SetInteger(m.Key("SYMBOL_TEXT_INCREMENT"), 3);
    m.settings.SetInteger(m.Key("SYMBOL_COLOR"), 5);
    PipelineProbe pipe;
    pipe.SetRefNum("9001");
    // Map points: east, north-east at 45 degrees, north, then west.
    const std::vector<CKvDispPoint> vertices = {{0, 0, 0, true},     {100, 0, 0, true},   {200, 100, 0, true},
                                                {300, 200, 0, true}, {300, 300, 0, true}, {200, 300, 0, true},
                                                {100, 300, 0, true}};
    pipe.PostVertexNumbers(&m.para, vertices, 10);
    std::map<std::string, T_KV_RECORDED> numbers;
    for (const Drawn& d : m.Of(C_CULT_PIPE_TEXT, "text", L_PIPELINES))
        numbers[d.record.label] = d.record;
    ASSERT_EQ(numbers.size(), 3u);
    // 1 at vertex 0, segment east: angle 0, 10 to the right.
    EXPECT_NEAR(numbers["1"].points[0].GetX(), 10, 1e-9);
    EXPECT_NEAR(numbers["1"].points[0].GetY(), 0, 1e-9);
    EXPECT_NEAR(numbers["1"].degree, 0, 1e-9);
    EXPECT_EQ(numbers["1"].colour, 5);
    // 4 at vertex 3, segment north: angle 90, still 10 to the right.
    EXPECT_NEAR(numbers["4"].points[0].GetX(), 310, 1e-9);
    EXPECT_NEAR(numbers["4"].points[0].GetY(), 200, 1e-9);
    EXPECT_NEAR(numbers["4"].degree, 90, 1e-5); // degrees per radian taken as 57.29578
    // 7 at the last vertex, taking the direction west from vertex 5.
    EXPECT_NEAR(numbers["7"].points[0].GetX(), 110, 1e-9);
    EXPECT_NEAR(numbers["7"].degree, 0, 1e-9);
    EXPECT_NEAR(numbers["7"].height, 10, 1e-6);

    // Slanted segments: the number stands 90 degrees left of the direction
    // of travel, turned with the segment (atan of the slope).
    const struct
    {
        double dx, dy;
        double angle, at; // text angle, direction of the number from its vertex
    } slanted[] = {{100, 100, 45, 135}, {-100, 100, -45, 225}, {-100, -100, 45, 315}, {100, -100, -45, 45}};
    for (const auto& c : slanted) {
        UnitMap n;
        n.settings.SetBoolean(n.Key("POST_SYMBOL_TEXT"), true);
        n.settings.SetInteger(n.Key("SYMBOL_TEXT_INCREMENT"), 1);
        PipelineProbe item;
        item.PostVertexNumbers(&n.para, {{0, 0, 0, true}, {c.dx, c.dy, 0, true}}, 10);
        std::map<std::string, T_KV_RECORDED> texts;
        for (const Drawn& d : n.Of(C_CULT_PIPE_TEXT, "text", L_PIPELINES))
            texts[d.record.label] = d.record;
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NEAR(texts["1"].degree, c.angle, 1e-5) << c.dx << "," << c.dy;
        EXPECT_NEAR(texts["1"].points[0].GetX(), 10 * std::cos(c.at * kPlatformPi / 180), 1e-6) << c.dx << "," << c.dy;
        EXPECT_NEAR(texts["1"].points[0].GetY(), 10 * std::sin(c.at * kPlatformPi / 180), 1e-6) << c.dx << "," << c.dy;
        EXPECT_NEAR(texts["2"].points[0].GetX(), c.dx + 10 * std::cos(c.at * kPlatformPi / 180), 1e-6);
    }

    // A step of 0 numbers every vertex and is logged once; a negative step
    // numbers vertex 0 only.
    for (auto [step, count] : {std::pair{0, 2u}, {-1, 1u}}) {
        UnitMap o;
        o.settings.SetBoolean(o.Key("POST_SYMBOL_TEXT"), true);
        o.settings.SetInteger(o.Key("SYMBOL_TEXT_INCREMENT"), step);
        LogMark mark;
        Pipeline({{2000000, 0, 0, true}, {2000100, 100, 0, true}})->BuildItem(&o.para);
        EXPECT_EQ(o.Of(C_CULT_PIPE_TEXT, "text", L_PIPELINES).size(), count) << step;
        EXPECT_EQ(mark.Count("Pipelines: SYMBOL_TEXT_INCREMENT is 0, every vertex gets a number."),
                  step == 0 ? 1u : 0u);
    }
}

TEST(PipelineItem, ALineOffTheMapIsNotPosted)
{
    TestMap m;
    m.SetClipBox(0, -50000, 100000, -40000);
    TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SEGMENT_NUMBER"});
    Pipeline(Row(3))->BuildItem(&m.para);
    EXPECT_TRUE(posted.Bytes().empty());
    TestMap n;
    TempStream kept;
    n.para.SetFilePostedItems(kept.get());
    Pipeline(Row(3))->BuildItem(&n.para);
    EXPECT_EQ(kept.Bytes(), itemtest::Str("9001"));
}

namespace {

std::unique_ptr<CKvDbPlatformItem> Platform(const std::vector<CKvDispPoint>& grid = {{2000000, 5000, 0, true}})
{
    auto platform = std::make_unique<CKvDbPlatformItem>();
    platform->SetComplexNum("1001");
    platform->SetStructNum("A");
    platform->SetStrucName("MARS");
    platform->SetCompany("SHELL OFFSHORE INC");
    AddGridPoints(*platform, grid);
    return platform;
}

} // namespace

TEST(PlatformItem, DefaultsAndItemId)
{
    CKvDbPlatformItem platform;
    EXPECT_EQ(platform.V_GetItemId(), "NO-NO");
    EXPECT_EQ(platform.GetMMSCode(), "NO");
    EXPECT_EQ(platform.GetBlockNum(), 0);
    EXPECT_FALSE(platform.PostTextStatus());
    EXPECT_EQ(platform.GetLayerID(), L_PLATFORMS);
}

TEST(PlatformItem, SquareAndLabelColumn)
{
    const struct
    {
        bool all;
        std::vector<std::string> labels; // top to bottom
    } cases[] = {{false, {"MARS"}}, {true, {"1001", "MARS"}}};
    for (const auto& c : cases) {
        UnitMap m; // a paper inch is one foot
        m.settings.SetDouble(m.Key("PF_SYMBOL_SIZE"), 20);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"COMPLEX_ID", "STRUC_NAME"});
        m.settings.SetDouble(m.Key("COMPLEX_ID\\TEXT_HEIGHT"), 4);
        m.settings.SetInteger(m.Key("COMPLEX_ID\\TEXT_COLOR"), 2);
        std::unique_ptr<CKvDbPlatformItem> platform = Platform();
        platform->PostAllText(c.all);
        platform->BuildItem(&m.para);
        const std::vector<Drawn> squares = m.Of(C_CULT_PLAT_STRUC, "polygon", L_PLATFORMS);
        ASSERT_EQ(squares.size(), 1u);
        const std::vector<CKvDispPoint>& corners = squares[0].record.points;
        ASSERT_GE(corners.size(), 4u);
        EXPECT_NEAR(corners[0].GetX(), 2000010, 1e-3);
        EXPECT_NEAR(corners[0].GetY(), 5010, 1e-3);
        EXPECT_NEAR(corners[2].GetX(), 1999990, 1e-3);
        EXPECT_NEAR(corners[2].GetY(), 4990, 1e-3);
        EXPECT_TRUE(squares[0].record.fill);
        EXPECT_EQ(squares[0].record.id, "1001-A");
        std::vector<T_KV_RECORDED> texts;
        for (int culture : {C_CULT_PLAT_COMPNUM_TEXT, C_CULT_PLAT_STRUCNAM_TEXT})
            for (const Drawn& d : m.Of(culture, "text", L_PLATFORMS))
                texts.push_back(d.record);
        ASSERT_EQ(texts.size(), c.labels.size());
        // The column hangs from the square's lower edge, each line below the one before.
        EXPECT_NEAR(texts[0].points[0].GetY(), 4990, 1e-3);
        EXPECT_EQ(texts[0].vertJust, 'b');
        EXPECT_EQ(texts[0].horzJust, 'c');
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].label, c.labels[i]);
        if (c.all) {
            EXPECT_EQ(texts[0].colour, 2);
            EXPECT_NEAR(texts[1].points[0].GetY(), 4986, 1e-3); // 4 lower, the height carried
            EXPECT_EQ(texts[1].colour, 2);
        }
    }
}

TEST(PlatformItem, RemovedAndAbandonedStyling)
{
    const struct
    {
        bool noFill, dark;
        const char* removed;
        const char* abandoned;
        bool filled, inActive;
    } cases[] = {{true, false, "NO", "N", true, false},    {true, false, "", "N", true, false},
                 {true, false, "1999", "N", false, false}, {false, false, "1999", "N", true, false},
                 {false, true, "NO", "Y", true, true},     {false, true, "NO", "y", true, true},
                 {false, true, "NO", "NO", true, false},   {false, false, "NO", "Y", true, false}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("PF_REMOVED_NOFILL"), c.noFill);
        m.settings.SetBoolean(m.Key("PF_ABANDONED_DARK"), c.dark);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STRUC_NAME"});
        std::unique_ptr<CKvDbPlatformItem> platform = Platform();
        platform->SetRemovalDate(c.removed);
        platform->SetAbandonedFlg(c.abandoned);
        platform->BuildItem(&m.para);
        const std::vector<Drawn> squares = m.Of(C_CULT_PLAT_STRUC, "polygon", L_PLATFORMS);
        ASSERT_EQ(squares.size(), 1u);
        EXPECT_EQ(squares[0].record.fill, c.filled) << c.removed << c.abandoned;
        EXPECT_EQ(squares[0].record.inActive, c.inActive) << c.removed << c.abandoned;
        const std::vector<Drawn> name = m.Of(C_CULT_PLAT_STRUCNAM_TEXT, "text", L_PLATFORMS);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].record.inActive, c.inActive);
    }
}

TEST(PlatformItem, MorePointsAreLoggedAndLabelledAtTheLast)
{
    UnitMap m;
    m.settings.SetDouble(m.Key("PF_SYMBOL_SIZE"), 20);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"STRUC_NAME"});
    LogMark mark;
    Platform({{2000000, 5000, 0, true}, {2000500, 6000, 0, true}})->BuildItem(&m.para);
    EXPECT_EQ(mark.Count("Error! 1 platform structure returns more than 1 point at 1001_MARS"), 1u);
    EXPECT_EQ(m.Of(C_CULT_PLAT_STRUC, "polygon", L_PLATFORMS).size(), 2u);
    const std::vector<Drawn> name = m.Of(C_CULT_PLAT_STRUCNAM_TEXT, "text", L_PLATFORMS);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0].record.points[0].GetX(), 2000500, 1e-3);
    EXPECT_NEAR(name[0].record.points[0].GetY(), 5990, 1e-3);
}

TEST(PlatformItem, CompanyNamesAndTheSettingsTheyMove)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("PF_COMPANY\\PF_ABBREVIATE_OP"), false);
    std::unique_ptr<CKvDbPlatformItem> platform = Platform();
    platform->SetDataPara(&m.para);
    EXPECT_EQ(platform->GetLocationText(&m.para, "PF_COMPANY"), "SHELL OFFSHORE INC");
    bool value = true;
    EXPECT_FALSE(m.settings.GetBoolean(m.Key("PF_COMPANY\\PF_ABBREVIATE_OP"), value));
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("PF_COMPANY\\ABBREVIATE_OP"), value));
    EXPECT_FALSE(value);
    EXPECT_EQ(platform->GetCulture("PF_COMPANY"), C_CULT_PLAT_COMPANY_TEXT);
    EXPECT_EQ(platform->GetLocationText(&m.para, "HELIPORT_FLAG"), "NO");
    EXPECT_EQ(platform->GetLocationText(&m.para, "OTHER"), "");

    TestMap n;
    n.settings.SetBoolean(n.Key("PLATFORM_STANDARD_OPABBR"), false);
    Platform()->BuildItem(&n.para);
    EXPECT_FALSE(CKvDbPlatformItem::m_bStandardOpAbbr);
    EXPECT_FALSE(n.settings.GetBoolean(n.Key("PLATFORM_STANDARD_OPABBR"), value));
    std::unique_ptr<CKvDbPlatformItem> abbreviated = Platform();
    abbreviated->SetDataPara(&n.para);
    EXPECT_EQ(abbreviated->GetLocationText(&n.para, "PF_COMPANY"), "SHELL"); // the short name
}
