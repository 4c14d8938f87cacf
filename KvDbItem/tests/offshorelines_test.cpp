// The offshore culture lines (three-mile, 8(g), shoreline, fairway and
// lease-term lines) and the county and state lines: the vertex selections,
// the point-number labels, the names with their placement rules, the set
// of county names written once per build, and the records.
#include "culture_testutil.h"

#include "KvDbCountyStateItems.h"
#include "KvDbOffshoreLineItems.h"
#include "KvDbUtil.h"
#include "KvProjectInfo.h"

#include <cmath>
#include <memory>

using culturetest::AddMapPoints;
using culturetest::XY;
using itemtest::Drawn;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

const double kX0 = 2000000.0;

// Points along the X axis of zone 3, at kX0 plus the offsets.
std::vector<std::pair<double, double>> AlongX(std::initializer_list<double> offsets)
{
    std::vector<std::pair<double, double>> xy;
    for (double dx : offsets)
        xy.emplace_back(kX0 + dx, 1000.0);
    return xy;
}

std::string Expected(std::initializer_list<double> offsets)
{
    std::vector<CKvDispPoint> points;
    for (double dx : offsets)
        points.emplace_back(kX0 + dx, 1000.0, 0.0, true);
    return XY(points);
}

std::string DrawnLine(TestMap& m, int culture, E_Layer layer)
{
    const std::vector<Drawn> lines = m.Of(culture, "polyline", layer);
    if (lines.size() != 1)
        return "lines: " + std::to_string(lines.size());
    return XY(lines[0].record.points);
}

} // namespace

TEST(OffshoreLines, VertexSelections)
{
    // Spacing 300 map units: 0.0125 inch at 1:24000.
    const double spacing = 300.0 / 24000.0;
    const struct
    {
        E_Layer layer;
        int culture;
        bool byFrequency, byDistance;
        int frequency;
        double spacing;
        std::initializer_list<double> vertices, drawn;
    } cases[] = {
        {L_3MILE_LINES, C_CULT_3M_LINE, true, false, 3, 0, {0, 10, 20, 30, 40, 50, 60}, {0, 30, 60}},
        {L_3MILE_LINES, C_CULT_3M_LINE, true, false, 3, 0, {0, 10, 20, 30, 40, 50, 60, 70}, {0, 30, 60, 70}},
        {L_3MILE_LINES, C_CULT_3M_LINE, true, false, 0, 0, {0, 10, 20}, {0, 10, 20}},
        // Distance wins over frequency.  Radial difference: 200 and 210 stay
        // below 300 from the first, 400 passes.
        {L_3MILE_LINES, C_CULT_3M_LINE, true, true, 1, spacing, {0, 200, 210, 400}, {0, 400}},
        {L_SHORELINES, C_CULT_SHORELINE_LINE, false, true, 1, 0, {0, 10, 20}, {0, 10, 20}},
        // Accumulated: 200 + 210 passes at the third vertex; 190 from there
        // does not, and the last vertex closes the line.
        {L_8G_LINES, C_CULT_8M_LINE, false, true, 1, spacing, {0, 200, 210, 400}, {0, 210, 400}},
        {L_LEASE_TERM, C_CULT_LTI_LINE, false, true, 1, 0, {0, 10, 20}, {0, 10, 20}},
        {L_LEASE_TERM, C_CULT_LTI_LINE, true, false, 2, 0, {0, 10, 20, 30}, {0, 20, 30}},
        // The fairway draws every vertex whatever the settings.
        {L_FAIRWAYS, C_CULT_FW_LINE, true, false, 3, 0, {0, 10, 20, 30}, {0, 10, 20, 30}},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("DISPLAY_BY_FREQUENCY"), c.byFrequency);
        m.settings.SetBoolean(m.Key("DISPLAY_BY_DISTANCE"), c.byDistance);
        m.settings.SetInteger(m.Key("POINT_FREQUENCY_NUMEDIT"), c.frequency);
        m.settings.SetDouble(m.Key("POINT_BETWEEN_DISTANCE_NUMEDIT"), c.spacing);
        std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(c.layer, nullptr));
        ASSERT_TRUE(item);
        auto* line = dynamic_cast<CKvDbOffshoreLineItem*>(item.get());
        ASSERT_TRUE(line);
        line->SetRefNum("R1");
        AddMapPoints(*line, AlongX(c.vertices));
        line->BuildItem(&m.para);
        EXPECT_EQ(DrawnLine(m, c.culture, c.layer), Expected(c.drawn)) << c.layer << " " << c.frequency;
    }
}

TEST(OffshoreLines, AttributesAndNoSelection)
{
    TestMap m;
    m.settings.SetInteger(m.Key("COLOR"), 5);
    m.settings.SetInteger(m.Key("LINE_TYPE"), 2);
    m.settings.SetInteger(m.Key("LINE_WIDTH"), 3);
    m.settings.SetBoolean(m.Key("SMOOTHING"), true);
    m.settings.SetBoolean(m.Key("DISPLAY_BY_FREQUENCY"), true);
    m.settings.SetInteger(m.Key("POINT_FREQUENCY_NUMEDIT"), 1);
    CKvDb8MileItem line;
    line.SetRefNum("G8");
    AddMapPoints(line, AlongX({0, 100}));
    line.BuildItem(&m.para);
    const std::vector<Drawn> drawn = m.Of(C_CULT_8M_LINE, "polyline", L_8G_LINES);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].record.id, "G8");
    EXPECT_EQ(drawn[0].record.colour, 5);
    EXPECT_EQ(drawn[0].record.type, 2);
    EXPECT_EQ(drawn[0].record.width, 3);

    // Neither selection: the line has no vertex.
    TestMap none;
    CKvDb8MileItem empty;
    AddMapPoints(empty, AlongX({0, 100}));
    empty.BuildItem(&none.para);
    const std::vector<Drawn> nothing = none.Of(C_CULT_8M_LINE, "polyline", L_8G_LINES);
    ASSERT_EQ(nothing.size(), 1u);
    EXPECT_TRUE(nothing[0].record.points.empty());
}

TEST(OffshoreLines, PointNumberLabels)
{
    // The test log level has the debug digit on.
    std::vector<std::string> labelOrder;
    auto labels = [&labelOrder](CKvDbOffshoreLineItem& item, E_Layer layer, int culture, bool select) {
        TestMap m;
        m.settings.SetBoolean(m.Key("DISPLAY_BY_FREQUENCY"), select);
        m.settings.SetInteger(m.Key("POINT_FREQUENCY_NUMEDIT"), 1);
        m.settings.SetInteger(m.Key("COLOR"), 6);
        item.SetRefNum("S1");
        item.BuildItem(&m.para);
        labelOrder = m.TextsInOrder(layer);
        return m.Of(culture, "", layer);
    };
    {
        CKvDbShoreLineItem shore;
        AddMapPoints(shore, {{kX0, 0}, {kX0 + 1000, 1000}, {kX0 + 2000, 1000}});
        for (int n : {10, 11, 12})
            shore.AddPtNums(n);
        const std::vector<Drawn> drawn = labels(shore, L_SHORELINES, C_CULT_SHORELINE_LINE, true);
        EXPECT_EQ(labelOrder, (std::vector<std::string>{"10", "11", "12"}));
        size_t circles = 0;
        for (const Drawn& d : drawn)
            circles += d.record.kind == "circle";
        EXPECT_EQ(circles, 3u);
        const Drawn texts[] = {culturetest::TextOf(drawn, "10"), culturetest::TextOf(drawn, "11"),
                               culturetest::TextOf(drawn, "12")};
        // 45 degrees along the first segment, 0 along the last; the number
        // stands 0.01 inch (240 units) above its vertex, turned with it.
        EXPECT_NEAR(texts[0].record.degree, 45.0, 1e-4);
        EXPECT_NEAR(texts[2].record.degree, 0.0, 1e-6);
        EXPECT_NEAR(texts[0].record.points[0].GetX(), kX0 - 240 * std::sqrt(0.5), 1e-3);
        EXPECT_NEAR(texts[2].record.points[0].GetY(), 1000 + 240, 1e-3);
        EXPECT_NEAR(texts[2].record.height, 240, 1e-3);
        EXPECT_EQ(texts[1].record.colour, 6);
        EXPECT_EQ(texts[1].record.id, "S1");
    }
    {
        // One number short of the vertices: no labels.
        CKvDbShoreLineItem shore;
        AddMapPoints(shore, AlongX({0, 100}));
        shore.AddPtNums(1);
        EXPECT_EQ(itemtest::Labels(labels(shore, L_SHORELINES, C_CULT_SHORELINE_LINE, true)), "");
    }
    {
        CKvDb3MileItem single; // one vertex: the label stands unturned
        AddMapPoints(single, AlongX({0}));
        single.AddPtNums(7);
        const std::vector<Drawn> drawn = labels(single, L_3MILE_LINES, C_CULT_3M_LINE, true);
        EXPECT_EQ(itemtest::Labels(drawn), "7");
    }
}

TEST(OffshoreLines, Records)
{
    TempStream stream;
    CKvDataPara para;
    {
        // The reference number twice, no point numbers, no vertices.
        CKvDb3MileItem item;
        item.SetRefNum("A1");
        EXPECT_EQ(culturetest::SleepBytes(item, stream, para), Str("A1") + Str("A1") + I32(0) + I32(0));
    }
    {
        TempStream s;
        CKvDb8MileItem item; // no point numbers in the record
        item.SetRefNum("B2");
        EXPECT_EQ(culturetest::SleepBytes(item, s, para), Str("B2") + Str("B2") + I32(0));
    }
    TempStream s;
    CKvDbShoreLineItem shore;
    shore.SetRefNum("77");
    shore.AddPtNums(3);
    shore.AddPtNums(4);
    shore.AddPoint(28.5, -91.0, true);
    shore.AddPoint(28.6, -91.1, false);
    culturetest::SleepBytes(shore, s, para);
    CKvDbShoreLineItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_EQ(back.GetItemID(), "77");
    EXPECT_EQ(back.GetRefNum(), "77");
    EXPECT_EQ(back.GetPtNums(), (std::vector<int>{3, 4}));
    ASSERT_EQ(back.GetPointsList().size(), 2u);
    EXPECT_EQ(back.GetPointsList()[1].GetY(), -91.1);
    EXPECT_FALSE(back.GetPointsList()[1].GetDown());
    // The end of the list: an empty id, read and stepped back over.
    s.Fill(Str(""));
    CKvDbShoreLineItem end;
    EXPECT_FALSE(end.WakeItem(&para, 0));
    EXPECT_EQ(s.Tell(), 0);

    // Assignment takes the ids and the numbers, not the vertices.
    CKvDbFairWayItem a, b;
    a.SetItemID("F1");
    a.SetRefNum("F1");
    a.AddPtNums(9);
    b.AddPoint(1, 2, true);
    b = a;
    EXPECT_EQ(b.GetItemID(), "F1");
    EXPECT_EQ(b.GetPtNums(), (std::vector<int>{9}));
    EXPECT_EQ(b.GetPointsList().size(), 1u);
}

// --- County and state lines ------------------------------------------------

namespace {

std::unique_ptr<CKvDbCountylineItem> County(const std::string& id, const std::string& name, double x0)
{
    auto item = std::make_unique<CKvDbCountylineItem>();
    item->SetItemID(id);
    item->SetCultName(name);
    AddMapPoints(*item, {{x0, 0}, {x0 + 6000, 0}, {x0 + 6000, 4000}});
    return item;
}

} // namespace

TEST(CountyLines, NameOncePerCountyAndLastCountyClears)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("CL_POST_LINE"), true);
    m.settings.SetBoolean(m.Key("CL_POST_NAME"), true);
    m.settings.SetBoolean(m.Key("CL_CENTER_ALL_TEXT"), true);
    m.settings.SetInteger(m.Key("CL_LINE_COLOR"), 5);
    m.settings.SetDouble(m.Key("CL_TEXT_HEIGHT"), 0.1);
    CKvDataPara::CountyNameSet.clear();
    County("C1", "TERREBONNE", kX0)->BuildItem(&m.para);
    County("C1", "TERREBONNE", kX0 + 10000)->BuildItem(&m.para);
    County("C2", "LAFOURCHE", kX0 + 20000)->BuildItem(&m.para);
    EXPECT_EQ(m.TextsInOrder(L_COUNTY_LINES), (std::vector<std::string>{"TERREBONNE", "LAFOURCHE"}));
    EXPECT_EQ(m.Of(C_CULT_COUNTY_LINE, "polyline", L_COUNTY_LINES).size(), 3u);
    // The post's colour went to the user set.
    int colour = 0;
    EXPECT_TRUE(m.settings.GetInteger(m.USetKey("COLOR"), colour));
    EXPECT_EQ(colour, 5);
    EXPECT_EQ(m.Of(C_CULT_COUNTY_LINE, "polyline", L_COUNTY_LINES)[0].record.colour, 5);

    // The last item of the user set draws nothing and empties the set.
    std::unique_ptr<CKvDbCountylineItem> last = County("LAST_COUNTY", "X", kX0);
    TestMap other;
    other.settings.SetBoolean(other.USetKey("PLOT_BOUNDARY"), true);
    last->BuildItem(&other.para);
    EXPECT_TRUE(CKvDataPara::CountyNameSet.empty());
    EXPECT_TRUE(other.Of(C_CULT_COUNTY_LINE, "", L_COUNTY_LINES).empty());
}

TEST(CountyLines, PlotBoundaryOfTheUserSetDecidesWithoutThePostKey)
{
    for (bool plot : {false, true}) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), plot);
        CKvDataPara::CountyNameSet.clear();
        County("C1", "N", kX0)->BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_COUNTY_LINE, "polyline", L_COUNTY_LINES).size(), plot ? 1u : 0u);
    }
}

TEST(CountyLines, NameHeightPositionAndFit)
{
    const CKvDispPoint named = culturetest::Geographic(kX0 + 3000, 500);
    const struct
    {
        bool centre, fit;
        double dbHeight, height; // inches
        double expected;         // inches
    } cases[] = {
        {false, false, 0.0, 0.1, 0.1},
        {false, false, 0.2, 0.1, 0.2},
        {true, false, 0.2, 0.1, 0.1},
        // Ten characters 0.1 inch high need 1 inch (24000 units); the line
        // is 12000 wide: half the height.
        {true, true, 0.0, 0.1, 0.05},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
        m.settings.SetBoolean(m.Key("CL_POST_NAME"), true);
        m.settings.SetBoolean(m.Key("CL_CENTER_ALL_TEXT"), c.centre);
        m.settings.SetBoolean(m.Key("CL_CHECKFIT"), c.fit);
        m.settings.SetDouble(m.Key("CL_TEXT_HEIGHT"), c.height);
        m.settings.SetInteger(m.Key("CL_TEXT_COLOR"), 3);
        CKvDataPara::CountyNameSet.clear();
        CKvDbCountylineItem county;
        county.SetItemID("C9");
        county.SetCultName("ABCDEFGHIJ");
        county.SetTextDbPos(named);
        county.SetTextDbHeight(c.dbHeight);
        county.SetTextDbAngle(30.0);
        AddMapPoints(county, {{kX0, 0}, {kX0 + 12000, 0}, {kX0 + 12000, 3000}});
        county.BuildItem(&m.para);
        const std::vector<Drawn> texts = m.Of(C_CULT_COUNTY_TEXT, "text", L_COUNTY_LINES);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].record.height, c.expected * 24000, 1e-3) << c.centre << c.fit;
        EXPECT_EQ(texts[0].record.colour, 3);
        EXPECT_EQ(texts[0].record.horzJust, 'c');
        EXPECT_EQ(texts[0].record.vertJust, 'o');
        if (!c.centre) {
            EXPECT_NEAR(texts[0].record.points[0].GetX(), kX0 + 3000, 1e-3);
            EXPECT_NEAR(texts[0].record.degree, 30.0, 1e-9);
        } else {
            EXPECT_NEAR(texts[0].record.degree, CKvDbUtil::S_GetProjectAngle(3), 1e-9);
        }
    }
}

TEST(CountyLines, StateNamesAndRecords)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("SL_POST_LINE"), true);
    m.settings.SetBoolean(m.Key("SL_POST_NAME"), true);
    m.settings.SetBoolean(m.Key("SL_CENTER_ALL_TEXT"), true);
    for (const char* name : {" ", "LOUISIANA", "LOUISIANA"}) {
        CKvDbStatelineItem state;
        state.SetItemID("S1");
        state.SetCultName(name);
        AddMapPoints(state, {{kX0, 0}, {kX0 + 6000, 0}});
        state.BuildItem(&m.para);
    }
    EXPECT_EQ(m.Of(C_CULT_STATE_LINE, "polyline", L_STATE_LINES).size(), 3u);
    // Every drawn state line writes its name (no set of written names).
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_STATE_TEXT, "text", L_STATE_LINES)), "LOUISIANA|LOUISIANA");

    TempStream s1, s2;
    CKvDataPara para;
    CKvDbCountylineItem county;
    county.SetItemID("C1");
    county.SetRefNum("R");
    county.SetCultName("N");
    county.SetAreacode("17707");
    county.SetTextDbHeight(0.3);
    EXPECT_EQ(culturetest::SleepBytes(county, s1, para), Str("C1") + Str("R") + Str("N") + Str("17707") + I32(0));
    CKvDbCountylineItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_EQ(back.GetAreacode(), "17707");
    EXPECT_EQ(back.GetTextDbHeight(), 0.0); // not in the record
    CKvDbStatelineItem state;
    state.SetItemID("S1");
    state.SetRefNum("R");
    state.SetCultName("N");
    EXPECT_EQ(culturetest::SleepBytes(state, s2, para), Str("S1") + Str("R") + Str("N") + I32(0));
}

TEST(CountyLines, ANameWithoutStoredPositionIsCentred)
{
    // A county read back from the item file has no name position.
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetBoolean(m.Key("CL_POST_NAME"), true);
    m.settings.SetDouble(m.Key("CL_TEXT_HEIGHT"), 0.1);
    CKvDataPara::CountyNameSet.clear();
    County("C5", "ST MARY", kX0)->BuildItem(&m.para);
    const std::vector<Drawn> texts = m.Of(C_CULT_COUNTY_TEXT, "text", L_COUNTY_LINES);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts[0].record.points[0].GetX(), kX0);
    EXPECT_LT(texts[0].record.points[0].GetX(), kX0 + 6000);
}

TEST(OffshoreLines, FactoryMakesEveryClass)
{
    // Every item kind of the seismic, culture, water-depth and overlay layers.
    const struct
    {
        E_Layer layer;
        const char* name;
        const char* name3D;
    } cases[] = {{L_3MILE_LINES, "CKvDb3MileItem", nullptr},
                 {L_8G_LINES, "CKvDb8MileItem", nullptr},
                 {L_SHORELINES, "CKvDbShoreLineItem", nullptr},
                 {L_FAIRWAYS, "CKvDbFairWayItem", nullptr},
                 {L_LEASE_TERM, "CKvDbLTILineItem", nullptr},
                 {L_COUNTY_LINES, "CKvDbCountylineItem", nullptr},
                 {L_STATE_LINES, "CKvDbStatelineItem", nullptr},
                 {L_WATER_DEPTH, "CKvDbDepthContour", "CKvDb3DDepthContour"},
                 {L_2D_SHOTPOINTS, "CKvDb2DItem", nullptr},
                 {L_3D_SHOTPOINTS, "CKvDb3DItem", nullptr},
                 {L_TOWNSHIP_SECTION, "CKvDbTwnSecItem", nullptr},
                 {L_SURVEY_ABSTRACT, "CKvDbSrvAbsItem", nullptr},
                 {L_LAND_CULTURE, "CKvDbLandCultureItem", nullptr},
                 {L_KV_DRAWING, "CKvDbExternalDataItem", nullptr},
                 {L_SHAPE, "CKvDbExternalShpItem", nullptr},
                 {L_DXF, "CKvDbExternalDxfItem", nullptr},
                 {L_LANDMARK, "CKvDbExternalLMItem", nullptr}};
    for (const auto& c : cases)
        for (bool threeD : {false, true}) {
            CKvProjectInfo project;
            project.SetIs3D(threeD);
            std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(c.layer, &project));
            ASSERT_TRUE(item) << c.name;
            EXPECT_EQ(item->GetLayerID(), c.layer);
            const std::string expected = threeD && c.name3D ? c.name3D : c.name;
            const std::string type = [](const auto& made) { return typeid(made).name(); }(*item);
            EXPECT_NE(type.find(expected.substr(3)), std::string::npos) << type << " for " << expected;
            EXPECT_EQ(type.find("3DDepth") != std::string::npos,
                      threeD && c.name3D != nullptr);
        }
}
