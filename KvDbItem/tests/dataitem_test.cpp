// The item base: the build sequence and its placeholder text, the hand-over
// of primitives with clipping and stored label offsets, paper inches to map
// units, geographic to grid coordinates (checked against PROJ), label
// offsets from the layer settings and operator names with user tables.
#include "dbitem_env.h"

#include "KvDataItem.h"
#include "KvDispText.h"
#include "KvProjectInfo.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

class Painter : public CKvDataItem
{
public:
    using CKvDataItem::ConvertToXY;
    using CKvDataItem::GetOffsetPoint;

    explicit Painter(E_Layer layer = L_WELLS)
    {
        SetLayerID(layer);
        SetItemID("W1");
    }
    void V_AddToMap(CKvDataPara* para) override
    {
        statusSeen = para->GetItemSt();
        if (draw)
            draw(*this, para);
    }

    std::function<void(Painter&, CKvDataPara*)> draw;
    int statusSeen = 0;
};

CKvDispText* Text(const std::string& label, double x, double y)
{
    auto* text = new CKvDispText;
    text->SetLabel(label);
    text->SetID("W1");
    text->SetPoint(CKvDispPoint(x, y, 0, true));
    return text;
}

} // namespace

TEST(CKvDataItem, BuildItemLeavesOneHiddenPlaceholderAndStatusTwo)
{
    TestMap m;
    m.para.SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
    itemtest::LogMark log;
    Painter item;
    item.BuildItem(&m.para);
    EXPECT_EQ(item.statusSeen, CKvDataPara::KV_ITEMST_NORMAL);
    EXPECT_EQ(m.para.GetItemSt(), CKvDataPara::KV_ITEMST_NORMAL);
    EXPECT_EQ(item.GetDataPara(), &m.para);
    const std::vector<std::string> lines = log.Lines();
    const std::vector<Drawn> drawn = m.Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].record.kind, "text");
    EXPECT_EQ(drawn[0].record.culture, 0);
    EXPECT_EQ(drawn[0].record.label, "");
    EXPECT_FALSE(drawn[0].visible);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().rfind("Begin BuildItem (V_AddToMap)", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back().rfind("Finish BuildItem (V_AddToMap)", 0), 0u) << lines.back();
}

TEST(CKvDataItem, AnItemThatAsksForNoPlaceholderGetsNone)
{
    TestMap m;
    Painter item;
    item.draw = [](Painter& self, CKvDataPara* para) {
        self.AddDispItem(para, Text("drawn", 5, 5), C_CULT_WELLNAME_TEXT, false);
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
    };
    item.BuildItem(&m.para);
    EXPECT_EQ(m.para.GetItemSt(), CKvDataPara::KV_ITEMST_NORMAL);
    EXPECT_EQ(itemtest::Labels(m.Draw()), "drawn");
}

TEST(CKvDataItem, AddDispItemClipsOnlyWhenAsked)
{
    TestMap m;
    m.SetClipBox(0, 0, 100, 100);
    Painter item;
    item.SetDataPara(&m.para);
    EXPECT_TRUE(item.AddDispItem(&m.para, Text("inside", 50, 50), C_CULT_WELLNAME_TEXT, true));
    EXPECT_FALSE(item.AddDispItem(&m.para, Text("clipped", 500, 50), C_CULT_WELLNAME_TEXT, true));
    EXPECT_TRUE(item.AddDispItem(&m.para, Text("kept", 500, 50), C_CULT_WELLNAME_TEXT, false));
    std::vector<std::string> labels;
    for (const Drawn& d : m.Draw())
        labels.push_back(d.record.label);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"inside", "kept"}));
}

TEST(CKvDataItem, StoredLabelOffsetsMoveTextsUnlessSwitchedOff)
{
    const struct
    {
        const char* setting; // APPLY_CUSTOM_OFFSET
        int culture;
        double x, y;
    } cases[] = {
        {"missing", C_CULT_WELL_APINUM_TEXT, 110, 120},
        {"true", C_CULT_WELL_APINUM_TEXT, 110, 120},
        {"false", C_CULT_WELL_APINUM_TEXT, 100, 100},
        {"missing", C_CULT_ALPHA_TEXT, 100, 100}, // culture 0 takes no offset
    };
    for (const auto& c : cases) {
        TestMap m;
        if (std::string(c.setting) != "missing")
            m.settings.SetBoolean(m.Key("APPLY_CUSTOM_OFFSET"), std::string(c.setting) == "true");
        m.map.SetOffsetPoint("e" + std::to_string(c.culture) + "+W1", CKvDispPoint(10, 20, 0, true));
        Painter item;
        item.draw = [&](Painter& self, CKvDataPara* para) {
            self.AddDispItem(para, Text("api", 100, 100), static_cast<KVCulture>(c.culture), false);
        };
        item.BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Of(c.culture, "text");
        ASSERT_FALSE(drawn.empty()) << c.setting;
        EXPECT_DOUBLE_EQ(drawn.back().record.points[0].GetX(), c.x) << c.setting << " " << c.culture;
        EXPECT_DOUBLE_EQ(drawn.back().record.points[0].GetY(), c.y) << c.setting << " " << c.culture;
    }
}

TEST(CKvDataItem, ConvertToXYUsesThePreviewTheProductLineOrTheMapScale)
{
    const struct
    {
        bool feet;
        int scale;
        bool preview, zv;
        double expected; // for one inch
    } cases[] = {
        {true, 24000, false, false, 24000.0},
        {false, 50000, false, false, 50000.0 / 39.36999996},
        {true, 24000, true, false, 4000.0},
        {true, 24000, false, true, 2000.0},
        {true, 24000, true, true, 4000.0},
        {false, 24000, false, true, 2000.0 / 39.36999996},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.bounds.SetFeet(c.feet);
        m.bounds.SetScale(c.scale);
        m.para.SetPreviewMap(c.preview);
        CKvProjectInfo project;
        project.SetIsZV(c.zv);
        Painter item;
        item.SetProjectInfo(&project);
        EXPECT_DOUBLE_EQ(item.ConvertToXY(&m.para, 1.0), c.expected) << c.feet << c.scale << c.preview << c.zv;
    }
}

TEST(CKvDataItem, GeographicToGridMatchesPROJAndComesBack)
{
    for (const itemtest::ProjPoint& p : itemtest::ProjPoints()) {
        TestMap m;
        m.bounds.SetFeet(p.units == 0);
        double gx = 0, gy = 0;
        CKvDataItem::ConvertLLDrv(&m.para, p.lat, p.lon, &gx, &gy, p.zone);
        const double tolerance = p.units == 0 ? 0.03 : 0.01; // feet, metres
        EXPECT_NEAR(gx, p.x, tolerance) << p.line;
        EXPECT_NEAR(gy, p.y, tolerance) << p.line;
        double first = 0, second = 0;
        CKvDataItem::ConvertXYDrv(&m.para, p.x, p.y, &first, &second, p.zone);
        EXPECT_NEAR(first, p.lat, 1e-7) << p.line;
        EXPECT_NEAR(second, p.lon, 1e-7) << p.line;
    }
}

TEST(CKvDataItem, LabelOffsetsAddTheSymbolDistanceAwayFromTheSymbol)
{
    TestMap m; // 1 inch = 24000 feet
    m.settings.SetDouble(m.Key("TEX_GRIDSIZE"), 0.1);
    m.settings.SetDouble(m.Key("TEX_SYMBOLDISTANCE"), 0.05);
    const struct
    {
        double h, v, x, y;
    } cases[] = {
        {-2, 0, -0.25 * 24000, 0},
        {0, 3, 0, 0.35 * 24000},
        {1, -1, 0.15 * 24000, -0.15 * 24000},
    };
    for (const auto& c : cases) {
        m.settings.SetDouble(m.Key("WELL_NAME\\TEX_HOFFSET"), c.h);
        m.settings.SetDouble(m.Key("WELL_NAME\\TEX_VOFFSET"), c.v);
        Painter item;
        item.SetDataPara(&m.para);
        const CKvDispPoint p = item.GetOffsetPoint("WELL_NAME");
        EXPECT_NEAR(p.GetX(), c.x, 1e-9) << c.h;
        EXPECT_NEAR(p.GetY(), c.y, 1e-9) << c.v;
        EXPECT_NEAR(p.GetZ(), c.y, 1e-9) << c.v; // Z carries the vertical offset too
    }
    Painter unset;
    unset.SetDataPara(&m.para);
    EXPECT_EQ(unset.GetOffsetPoint("NO_SUCH_LABEL").GetX(), 0.0);
}

TEST(CKvDataItem, OperatorNamesHonourTheUserTableOfLayersThatHaveOne)
{
    TestMap m;
    m.settings.SetBoolean(m.Key("WELL_SELECT_USER_OPTABLE"), true);
    m.settings.SetString(m.Key("WELL_USER_OPERATOR_TABLE"), "MYCO_OPERATORS");
    const struct
    {
        E_Layer layer;
        E_KV_OPRNAME kind;
        const char* name;
    } cases[] = {
        {L_WELLS, KV_OPRNAME_OTHER_KEY, "MY SHELL NAME"},
        {L_WELLS, KV_OPRNAME_SHORT, "MYSH"},
        {L_COUNTY_LINES, KV_OPRNAME_OTHER_KEY, "SHELL OFFSHORE INC"}, // no user table for it
        {L_COUNTY_LINES, KV_OPRNAME_MAP, "SHELL OFF"},
    };
    for (const auto& c : cases) {
        Painter item(c.layer);
        item.SetDataPara(&m.para);
        EXPECT_EQ(item.GetOperatorName("100", true, c.kind), c.name) << c.layer << " " << c.kind;
    }
    // Switched off: the standard tables.
    m.settings.SetBoolean(m.Key("WELL_SELECT_USER_OPTABLE"), false);
    Painter well;
    well.SetDataPara(&m.para);
    EXPECT_EQ(well.GetOperatorName("200", true, KV_OPRNAME_SHORT2), "CHEVRON");
}
