// Units, the field-layer areas and prospects on the map: outlines, fills
// and bands under their cultures, the settings a first drawing writes, the
// labels (unit name and number, field name without its number suffix,
// production lines, prospect label lists and names in lines) with their
// fitting to the outline's width.
#include "land_testutil.h"

#include "KvDbFieldItem.h"
#include "KvDbProspectItem.h"
#include "KvDbUnitItem.h"
#include "KvDispText.h"
#include "KvMisc.h"
#include "KvUtilGeo.h"

#include <cstdio>
#include <map>
#include <memory>

using itemtest::Drawn;
using itemtest::TempStream;
using itemtest::TestMap;
using landtest::AddGridPoints;
using landtest::Rectangle;
using landtest::UnitMap;

namespace {

// A rectangle of zone 3 (feet) as the item's geographic outline.
template <class T> void Outline(T& item, double width, double height)
{
    AddGridPoints(item, Rectangle(2000000, 0, 2000000 + width, height));
}

// The label centre of an item's outline as the item converts it.
CKvDispPoint CentreOf(CKvDbLineDataItem& item)
{
    std::vector<CKvDispPoint> ring;
    for (const CKvDispPoint& p : item.GetPointsList()) {
        double x = 0, y = 0;
        CKvUtilLLdrv::LLdrv(p.GetX(), p.GetY(), &x, &y, 3, 0, 1, 100.0f, 0.0f, 0.0f);
        ring.emplace_back(x, y, 0, true);
    }
    return CKvUtilGeo::S_FindPolylineCenter(ring);
}

std::map<std::string, Drawn> TextsByLabel(const std::vector<Drawn>& drawn)
{
    std::map<std::string, Drawn> texts;
    for (const Drawn& d : drawn)
        if (d.record.kind == "text" && d.record.culture != C_CULT_ALPHA_TEXT)
            texts[d.record.label] = d;
    return texts;
}

bool StoredBool(TestMap& m, const std::string& key, bool& value)
{
    return m.settings.GetBoolean(key, value);
}

std::string Printf(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

TEST(UnitItem, AFirstDrawingWithEmptySettings)
{
    TestMap m;
    CKvDbUnitItem unit;
    unit.SetItemID("U1");
    Outline(unit, 20000, 10000);
    unit.BuildItem(&m.para);
    const std::vector<Drawn> drawn = m.Draw(L_UNITS);
    const std::vector<Drawn> bound = m.Of(C_CULT_UNIT_POLYGON_BOUND, "polygon", L_UNITS);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].record.colour, 0);
    EXPECT_FALSE(bound[0].record.fill);
    EXPECT_TRUE(m.Of(C_CULT_UNIT_POLYGON, "", L_UNITS).empty());
    const std::vector<Drawn> name = m.Of(C_CULT_UNIT_NAME_TEXT, "text", L_UNITS);
    const std::vector<Drawn> number = m.Of(C_CULT_UNIT_NUMBER_TEXT, "text", L_UNITS);
    ASSERT_EQ(name.size(), 1u);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_TRUE(name[0].visible);
    EXPECT_FALSE(number[0].visible);
    EXPECT_EQ(name[0].record.label, "NO");
    bool value = false;
    EXPECT_TRUE(StoredBool(m, m.USetKey("PLOT_BOUNDARY"), value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(StoredBool(m, m.USetKey("LEASE_COLOR_FILL"), value));
    EXPECT_FALSE(value);

    // No vertices: nothing drawn, nothing written.
    TestMap n;
    CKvDbUnitItem empty;
    empty.BuildItem(&n.para);
    EXPECT_FALSE(StoredBool(n, n.USetKey("PLOT_BOUNDARY"), value));
    EXPECT_TRUE(n.Of(C_CULT_UNIT_NAME_TEXT, "", L_UNITS).empty());
}

TEST(UnitItem, LabelsShrinkToThePolygonsWidth)
{
    const struct
    {
        double width;
        double height;
    } cases[] = {{500, 50}, {2000, 100}};
    for (const auto& c : cases) {
        UnitMap m; // a paper inch is one foot
        m.settings.SetString(m.Key("UNIT_TEXT_HEIGHT"), "100");
        m.settings.SetBoolean(m.Key("POST_UNIT_NUMBER"), true);
        m.settings.SetInteger(m.Key("UNIT_TEXT_COLOR"), 3);
        m.settings.SetBoolean(m.USetKey("LEASE_COLOR_FILL"), true);
        m.settings.SetInteger(m.USetKey("FILL_COLOR"), 9);
        CKvDbUnitItem unit;
        unit.SetUnitName("ABCDEFGHIJ");
        unit.SetUnitNumber("123");
        Outline(unit, c.width, 3000);
        unit.BuildItem(&m.para);
        auto texts = TextsByLabel(m.Draw(L_UNITS));
        const T_KV_RECORDED& name = texts["ABCDEFGHIJ"].record;
        const T_KV_RECORDED& number = texts["123"].record;
        EXPECT_NEAR(name.height, c.height, 1e-3) << c.width;
        EXPECT_NEAR(number.points[0].GetY() - name.points[0].GetY(), 1.5 * c.height, 1e-3);
        EXPECT_EQ(name.colour, 3);
        EXPECT_TRUE(texts["123"].visible);
        const std::vector<Drawn> fill = m.Of(C_CULT_UNIT_POLYGON, "polygon", L_UNITS);
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_TRUE(fill[0].record.fill);
        EXPECT_EQ(fill[0].record.colour, 9);
    }
}

TEST(FieldItem, TheLabelDropsOnlyTheNumberSuffix)
{
    const struct
    {
        const char* id;
        const char* label;
    } cases[] = {{"ABC_2", "ABC"}, {"NORTH_ONE_3", "NORTH_ONE"}, {"ABC", "ABC"}, {"_5", ""},
                 {"A_B", "A_B"},   {"A_-12", "A"},                {"A_", "A_"}, {"", ""}};
    for (const auto& c : cases) {
        CKvDbFieldItem field;
        field.SetFieldName(c.id);
        EXPECT_EQ(field.V_GetLabel(), c.label) << c.id;
        EXPECT_EQ(field.V_GetItemId(), c.id);
    }
    // Drawn and written back: the item id stays whole.
    TestMap m;
    TempStream posted, file;
    m.para.SetFilePostedItems(posted.get());
    CKvDbFieldItem field;
    field.SetFieldName("NORTH_ONE_3");
    Outline(field, 20000, 10000);
    field.BuildItem(&m.para);
    EXPECT_EQ(field.GetFieldName(), "NORTH_ONE_3");
    EXPECT_EQ(posted.Bytes(), itemtest::Str("NORTH_ONE_3"));
    const std::vector<Drawn> label = m.Of(C_CULT_FIELD_TEXT, "text", L_FIELDS);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].record.label, "NORTH_ONE");
    EXPECT_EQ(label[0].record.id, "NORTH_ONE_3");
    m.para.SetStreamObject(file.get(), 0);
    field.SleepItem(&m.para, 0);
    EXPECT_EQ(file.Bytes().substr(0, 15), itemtest::Str("NORTH_ONE_3"));
}

TEST(FieldItem, DrawingWithoutSettings)
{
    TestMap m;
    CKvDbFieldItem field;
    field.SetFieldName("F_1");
    field.SetAvgDepth(9000.0);
    Outline(field, 20000, 10000);
    field.BuildItem(&m.para);
    const std::vector<Drawn> line = m.Of(C_CULT_FIELD_LINE_BOUNDARY, "polyline", L_FIELDS);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].record.colour, 0);
    for (const CKvDispPoint& p : line[0].record.points)
        EXPECT_EQ(p.GetZ(), -9000.0);
    const std::vector<Drawn> fill = m.Of(C_CULT_FIELD_LINE_FILL, "polygon", L_FIELDS);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_TRUE(fill[0].record.fill);
    const std::vector<Drawn> label = m.Of(C_CULT_FIELD_TEXT, "text", L_FIELDS);
    ASSERT_EQ(label.size(), 1u); // no production lines
    EXPECT_EQ(label[0].record.label, "F");
    EXPECT_TRUE(label[0].visible);
    EXPECT_EQ(label[0].record.height, 0.0);
    EXPECT_EQ(label[0].record.points[0].GetZ(), -9000.0);
}

TEST(FieldItem, WithoutOutlineTheLabelSitsAtTheCentreHidden)
{
    TestMap m;
    TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), false);
    m.settings.SetString(m.Key("FIELD_TEXTHT"), "0.1");
    CKvDbFieldItem field;
    field.SetFieldName("F");
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(2005000, 7000, &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    field.SetCenterPt(CKvDispPoint(lat, lon, 0, true));
    Outline(field, 20000, 10000);
    field.BuildItem(&m.para);
    const std::vector<Drawn> drawn = m.Draw(L_FIELDS);
    ASSERT_EQ(drawn.size(), 2u); // the label and the placeholder
    const std::vector<Drawn> label = m.Of(C_CULT_FIELD_TEXT, "text", L_FIELDS);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_FALSE(label[0].visible);
    EXPECT_NEAR(label[0].record.points[0].GetX(), 2005000, 1e-3);
    EXPECT_NEAR(label[0].record.points[0].GetY(), 7000, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<float>(label[0].record.height), 2400.0f); // not fitted
    EXPECT_TRUE(posted.Bytes().empty());
}

TEST(FieldItem, LabelOptionsFittingAndProductionLines)
{
    UnitMap m;
    m.settings.SetString(m.Key("FIELD_TEXTHT"), "2.0");
    m.settings.SetBoolean(m.Key("FIELDS_POST_PROD_DATA"), true);
    m.settings.SetInteger(m.Key("FIELD_COLOR"), 7);
    m.settings.SetString(m.Key("FIELD_TEXTOPTION"), "FIELD NICK NAME");
    const struct
    {
        double width;
        double height;
    } cases[] = {{15, 1.5}, {25, 2.0}};
    for (const auto& c : cases) {
        m.map.Clear(L_FIELDS, 1, 0);
        CKvDbFieldItem field;
        field.SetFieldName("ABCDEFGHIJ");
        field.SetFieldNickName("NICK");
        field.SetTotalGasProd(2345678);
        field.SetTotalOilProd(45000);
        Outline(field, c.width, 100);
        field.BuildItem(&m.para);
        auto texts = TextsByLabel(m.Of(C_CULT_FIELD_TEXT, "text", L_FIELDS));
        ASSERT_EQ(texts.size(), 3u);
        const T_KV_RECORDED& nick = texts["NICK"].record;
        // Fitted by the length of the label (10), not of the nick name.
        EXPECT_NEAR(nick.height, c.height, 1e-6) << c.width;
        EXPECT_EQ(nick.colour, 7);
        EXPECT_NEAR(nick.points[0].GetZ(), static_cast<double>(static_cast<float>(c.height) * 0.6f), 1e-6);
        // The production lines go below, each 1.5 of its height; neither is
        // fitted (the carried flag starts false).
        const T_KV_RECORDED& gas = texts["2.3 BCF"].record;
        const T_KV_RECORDED& oil = texts["45.0 MBO"].record;
        EXPECT_NEAR(gas.height, 2.0, 1e-6);
        EXPECT_NEAR(nick.points[0].GetY() - gas.points[0].GetY(), 3.0, 1e-6);
        EXPECT_NEAR(gas.points[0].GetY() - oil.points[0].GetY(), 3.0, 1e-6);
        EXPECT_FALSE(texts["2.3 BCF"].visible); // the carried post flag starts false
    }
    // Any other option: an empty label, handed over all the same.
    m.map.Clear(L_FIELDS, 1, 0);
    m.settings.SetString(m.Key("FIELD_TEXTOPTION"), "OTHER");
    m.settings.SetBoolean(m.Key("FIELDS_POST_PROD_DATA"), false);
    CKvDbFieldItem field;
    field.SetFieldName("F");
    Outline(field, 100, 100);
    field.BuildItem(&m.para);
    const std::vector<Drawn> label = m.Of(C_CULT_FIELD_TEXT, "text", L_FIELDS);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].record.label, "");
}

TEST(FieldItem, ProductionTexts)
{
    CKvDbFieldItem field;
    const double gas[] = {1000000, 1000001, 2345678, 0, 999999999};
    for (double g : gas) {
        field.SetTotalGasProd(g);
        EXPECT_EQ(field.GetTotalGasString(), g > 1000000 ? Printf("%.1f BCF", g * 0.000001) : "") << g;
    }
    const struct
    {
        double oil;
        const char* text;
    } oil[] = {{2500000, "2.5 MMBO"}, {45000, "45.0 MBO"}, {999, "999 BO"},      {0, "0 BO"},
               {1000000, "1000.0 MBO"}, {1000, "1000 BO"}, {1000.5, "1.0 MBO"}, {12.25, "12.25 BO"},
               {123456.7, "123.5 MBO"}, {999.5, "999.5 BO"}};
    for (const auto& c : oil) {
        field.SetTotalOilProd(c.oil);
        EXPECT_EQ(field.GetTotalOilString(), c.text) << c.oil;
    }
}

TEST(FieldItem, EachClassDrawsUnderItsOwnCultures)
{
    const struct
    {
        E_Layer layer;
        int outline, fill, text;
        const char* label;
    } cases[] = {{L_FIELDS, 501, 500, 502, "F"},
                 {L_FIELD_BLOCKS, 504, 503, 505, "ID_7"},
                 {L_RESERVOIRS, 507, 506, 508, "RESERVOIR NAME"},
                 {L_SANDS, 510, 509, 511, "ID_7"}};
    for (const auto& c : cases) {
        TestMap m;
        std::unique_ptr<CKvDataItem> made(CKvDataItem::S_MakeNewItem(c.layer, nullptr));
        auto& area = dynamic_cast<CKvDbZizuzUrevItem&>(*made);
        area.SetItemID(c.layer == L_FIELDS ? "F_7" : "ID_7");
        if (auto* reservoir = dynamic_cast<CKvDbReservoirItem*>(&area))
            reservoir->SetResName("RESERVOIR NAME");
        Outline(area, 20000, 10000);
        area.BuildItem(&m.para);
        EXPECT_EQ(m.Of(c.outline, "polyline", c.layer).size(), 1u) << c.layer;
        EXPECT_EQ(m.Of(c.fill, "polygon", c.layer).size(), 1u);
        const std::vector<Drawn> label = m.Of(c.text, "text", c.layer);
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].record.label, c.label);
    }
}

namespace {

std::unique_ptr<CKvDbProspectItem> Prospect(double width = 1000, double height = 600)
{
    auto prospect = std::make_unique<CKvDbProspectItem>();
    prospect->SetItemID("P1");
    prospect->SetProspectName("MAD DOG");
    prospect->SetStatus("DRILLING");
    prospect->SetOperatorName("BP");
    Outline(*prospect, width, height);
    return prospect;
}

} // namespace

TEST(ProspectItem, AFirstBuildWritesItsDefaultsAndMovesOlderKeys)
{
    TestMap m;
    m.settings.SetDouble(m.Key("FIELD_TEXTHT"), 0.12);
    m.settings.SetInteger(m.Key("FIELD_LINEWIDTH"), 2);
    m.settings.SetInteger(m.Key("FIELD_COLOR"), 5);
    TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    Prospect()->BuildItem(&m.para);
    const std::vector<Drawn> bound = m.Of(C_CULT_PROSPECT_POLYGON_BOUND, "polygon", L_PROSPECTS);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].record.colour, 0);
    EXPECT_TRUE(m.Of(C_CULT_PROSPECT_POLYGON, "", L_PROSPECTS).empty());
    EXPECT_EQ(posted.Bytes(), itemtest::Str("P1"));
    bool flag = false;
    EXPECT_TRUE(StoredBool(m, m.USetKey("PLOT_BOUNDARY"), flag) && flag);
    EXPECT_TRUE(StoredBool(m, m.USetKey("LEASE_COLOR_FILL"), flag) && !flag);
    EXPECT_TRUE(StoredBool(m, m.Key("FIELD_POSTTEXT"), flag) && flag);
    double height = 0;
    int weight = 0, colour = 0;
    EXPECT_TRUE(m.settings.GetDouble(m.Key("TEXT_HEIGHT"), height));
    EXPECT_EQ(height, 0.12);
    EXPECT_TRUE(m.settings.GetInteger(m.Key("TEXT_WEIGHT"), weight));
    EXPECT_EQ(weight, 2);
    EXPECT_TRUE(m.settings.GetInteger(m.Key("TEXT_COLOR"), colour));
    EXPECT_EQ(colour, 5);
    EXPECT_FALSE(m.settings.GetDouble(m.Key("FIELD_TEXTHT"), height));
    EXPECT_FALSE(m.settings.GetInteger(m.Key("FIELD_COLOR"), colour));

    // No outline: nothing at all.
    TestMap n;
    CKvDbProspectItem empty;
    empty.BuildItem(&n.para);
    EXPECT_FALSE(StoredBool(n, n.USetKey("PLOT_BOUNDARY"), flag));
    // Everything off: nothing drawn, nothing posted.
    TestMap o;
    TempStream none;
    o.para.SetFilePostedItems(none.get());
    o.settings.SetBoolean(o.USetKey("PLOT_BOUNDARY"), false);
    Prospect()->BuildItem(&o.para);
    EXPECT_TRUE(none.Bytes().empty());
    // A band without fill: the band and an unfilled polygon under 200.
    TestMap p;
    p.settings.SetBoolean(p.USetKey("COLOR_BAND"), true);
    p.settings.SetDouble(p.USetKey("COLOR_BAND_WIDTH"), 0.001);
    Prospect(20000, 12000)->BuildItem(&p.para);
    bool unfilled = false;
    for (const Drawn& d : p.Of(C_CULT_PROSPECT_POLYGON, "polygon", L_PROSPECTS))
        unfilled = unfilled || !d.record.fill;
    EXPECT_TRUE(unfilled);
    EXPECT_GT(p.Of(C_CULT_PROSPECT_POLYGON, "polygon", L_PROSPECTS).size(), 1u);
}

TEST(ProspectItem, LabelListStackedDownFromTheCentre)
{
    UnitMap m;
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"),
                            {"PROSPECT_NAME", "PROSPECT_PROD_YEAR", "PROSPECT_STATUS", "PROSPECT_OPERATOR", "OTHER"});
    m.settings.SetDouble(m.Key("PROSPECT_NAME\\TEXT_HEIGHT"), 10);
    m.settings.SetDouble(m.Key("PROSPECT_STATUS\\TEXT_HEIGHT"), 8);
    m.settings.SetDouble(m.Key("PROSPECT_OPERATOR\\TEXT_OFFSET"), 3);
    m.settings.SetInteger(m.Key("PROSPECT_NAME\\TEXT_COLOR"), 2);
    m.settings.SetInteger(m.Key("TEXT_COLOR"), 4);
    m.settings.SetString(m.Key("PROSPECT_STATUS\\HORIZONTAL_JUSTIFICATION"), "LEFT");
    std::unique_ptr<CKvDbProspectItem> prospect = Prospect();
    const CKvDispPoint centre = CentreOf(*prospect);
    prospect->BuildItem(&m.para);
    auto texts = TextsByLabel(m.Draw(L_PROSPECTS));
    ASSERT_EQ(texts.size(), 3u); // the production year is "NO"
    const T_KV_RECORDED& name = texts["MAD DOG"].record;
    const T_KV_RECORDED& status = texts["DRILLING"].record;
    const T_KV_RECORDED& op = texts["BP"].record;
    EXPECT_NEAR(name.points[0].GetY(), centre.GetY(), 1e-3);
    EXPECT_NEAR(status.points[0].GetY(), centre.GetY() - 10, 1e-3);
    EXPECT_NEAR(op.points[0].GetY(), centre.GetY() - 18 - 3, 1e-3); // carried height 8, own offset 3
    EXPECT_EQ(name.horzJust, 'r');
    EXPECT_EQ(status.horzJust, 'l');
    EXPECT_EQ(op.horzJust, 'l');
    EXPECT_EQ(name.colour, 2);
    EXPECT_EQ(status.colour, 4);
    EXPECT_EQ(name.culture, C_CULT_PROSPECT_NAME_CULT);
    EXPECT_EQ(op.culture, C_CULT_PROSPECT_OPERATOR_CULT);
    EXPECT_FLOAT_EQ(static_cast<float>(op.height), 8.0f);
}

TEST(ProspectItem, LabelsShrinkToTheOutlinesWidth)
{
    for (auto [label, height] : {std::pair{std::string(10, 'A'), 20.0}, {std::string(100, 'A'), 10.0}}) {
        UnitMap m;
        m.settings.SetBoolean(m.Key("FIELD_SCALETEXT"), true);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"PROSPECT_STATUS"});
        m.settings.SetDouble(m.Key("PROSPECT_STATUS\\TEXT_HEIGHT"), 20);
        std::unique_ptr<CKvDbProspectItem> prospect = Prospect(1000, 600);
        prospect->SetStatus(label);
        prospect->BuildItem(&m.para);
        const std::vector<Drawn> texts = m.Of(C_CULT_PROSPECT_STATUS_CULT, "text", L_PROSPECTS);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].record.height, height, 1e-3) << label.size();
    }
}

TEST(ProspectItem, TheNameInLines)
{
    UnitMap m;
    m.settings.SetBoolean(m.Key("POST_TEXT_MULTLINE"), true);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"PROSPECT_NAME", "PROSPECT_STATUS"});
    m.settings.SetDouble(m.Key("PROSPECT_NAME\\TEXT_HEIGHT"), 10);
    m.settings.SetInteger(m.Key("TEXT_COLOR"), 6);
    std::unique_ptr<CKvDbProspectItem> prospect = Prospect();
    prospect->SetProspectName("NORTH  RIDGE ");
    const CKvDispPoint centre = CentreOf(*prospect);
    prospect->BuildItem(&m.para);
    std::vector<T_KV_RECORDED> name;
    for (const Drawn& d : m.Of(C_CULT_PROSPECT_NAME_CULT, "text", L_PROSPECTS))
        name.push_back(d.record);
    ASSERT_EQ(name.size(), 3u);
    std::map<std::string, double> y;
    for (const T_KV_RECORDED& r : name)
        y[r.label] = r.points[0].GetY();
    EXPECT_NEAR(y["NORTH"], centre.GetY(), 1e-3);
    EXPECT_NEAR(y["RIDGE"], centre.GetY() - 15, 1e-3);
    EXPECT_NEAR(y[""], centre.GetY() - 30, 1e-3);
    EXPECT_EQ(name[0].colour, 6); // the post's colour, copied to the name's key
    int copied = 0;
    EXPECT_TRUE(m.settings.GetInteger(m.Key("PROSPECT_NAME\\TEXT_COLOR"), copied));
    EXPECT_EQ(copied, 6);
    const std::vector<Drawn> status = m.Of(C_CULT_PROSPECT_STATUS_CULT, "text", L_PROSPECTS);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_NEAR(status[0].record.points[0].GetY(), centre.GetY() - 40, 1e-3);
}

TEST(ProspectItem, ALabelOffTheMapDoesNotMoveTheNext)
{
    TestMap m;
    m.bounds.SetScale(1);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"PROSPECT_NAME", "PROSPECT_STATUS"});
    m.settings.SetDouble(m.Key("PROSPECT_NAME\\TEXT_HEIGHT"), 10);
    m.settings.SetDouble(m.Key("PROSPECT_NAME\\TEXT_OFFSET"), 500); // far below the map
    m.settings.SetDouble(m.Key("PROSPECT_STATUS\\TEXT_OFFSET"), -500);
    std::unique_ptr<CKvDbProspectItem> prospect = Prospect();
    const CKvDispPoint centre = CentreOf(*prospect);
    m.SetClipBox(1000000, centre.GetY() - 100, 3000000, 100000);
    prospect->BuildItem(&m.para);
    const std::vector<Drawn> status = m.Of(C_CULT_PROSPECT_STATUS_CULT, "text", L_PROSPECTS);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_TRUE(m.Of(C_CULT_PROSPECT_NAME_CULT, "text", L_PROSPECTS).empty());
    EXPECT_NEAR(status[0].record.points[0].GetY(), centre.GetY(), 1e-3);
}
