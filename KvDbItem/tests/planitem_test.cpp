// Plans and planning areas: the texts and cultures of the plan's label
// keys and the settings they write, the plan polygon (size test, fill and
// boundary), the posted-items entry, the sites with their symbols, borders
// and text stacks, the plan label in the polygon; the planning area's line.
#include "land_testutil.h"

#include "KvDbPlanAreaItem.h"
#include "KvDbPlanItem.h"
#include "KvDispText.h"

#include <map>
#include <memory>

using itemtest::Drawn;
using itemtest::TempStream;
using itemtest::TestMap;
using landtest::AddGridPoints;
using landtest::OfCulture;
using landtest::Rectangle;

namespace {

// A plan over a grid rectangle of zone 3 (feet), with sites at grid points.
std::unique_ptr<CKvDbPlanItem> Plan(double width = 20000, double height = 12000,
                                    const std::vector<CKvDispPoint>& sites = {})
{
    auto plan = std::make_unique<CKvDbPlanItem>();
    plan->SetItemID("PL1");
    plan->SetPlanCode("G");
    plan->SetPlanCtrlNum("12");
    plan->SetPlanType("DOCD");
    plan->SetOperator("100");
    plan->SetBottArea("17707");
    AddGridPoints(*plan, Rectangle(2000000, 0, 2000000 + width, height));
    for (const CKvDispPoint& site : sites) {
        double lat = 0, lon = 0;
        CKvUtilLLdrv::XYdrv(site.GetX(), site.GetY(), &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
        plan->AddSitePts(lat, lon);
    }
    return plan;
}

} // namespace

TEST(PlanItem, LabelTextsAndCultures)
{
    TestMap m;
    std::unique_ptr<CKvDbPlanItem> plan = Plan();
    plan->SetDataPara(&m.para);
    plan->SetReceivedDate("01-JAN-99");
    plan->SetSurfLease("G001");
    plan->SetBottLease("G002");
    const struct
    {
        const char* key;
        const char* text;
        int culture;
    } cases[] = {
        {"PLAN_CTRL_CODE", "G", 652},        {"PLAN_CTRL_NUMBER", "12", 660},
        {"PLAN_CTRL_CODE_NUM", "G12", 666},  {"PLAN_TYPE_CODE", "DOCD", 653},
        {"PLAN_SYM_TYPE_CODE", "DOCD", 664}, {"PLAN_RECEIVED_DATE", "01-JAN-99", 655},
        {"PLAN_SURF_LEASE", "G001", 656},    {"PLAN_BOTT_LEASE", "G002", 657},
        {"PLAN_SITE_NAME", "", 661},         {"PLAN_SITE_TYPE", "", 662},
        {"PLAN_SITE_CANCEL_DATE", "", 663},  {"PLAN_OPERATOR", "SHELL", 654},
        {"PLAN_SYM_OPEARTOR", "SHELL", 665}, {"PLAN_OTHER", "", 0},
        {"plan_ctrl_code", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plan->GetLocationText(&m.para, c.key), c.text) << c.key;
        EXPECT_EQ(plan->GetCulture(c.key), c.culture) << c.key;
    }
    bool abbreviate = false;
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("PLAN_OPERATOR\\ABBREVIATE_OP"), abbreviate));
    EXPECT_TRUE(abbreviate);
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("PLAN_SYM_OPEARTOR\\ABBREVIATE_OP"), abbreviate));
    // Each operator key has its own switch.
    m.settings.SetBoolean(m.Key("PLAN_SYM_OPEARTOR\\ABBREVIATE_OP"), false);
    EXPECT_EQ(plan->GetLocationText(&m.para, "PLAN_SYM_OPEARTOR"), "SHELL OFFSHORE INC");
    EXPECT_EQ(plan->GetLocationText(&m.para, "PLAN_OPERATOR"), "SHELL");
}

TEST(PlanItem, PolygonsPostedItemsAndTheStandardAbbreviation)
{
    const struct
    {
        bool fill, boundary;
        size_t filled, outlined;
        bool visible;
    } cases[] = {{false, false, 0, 1, false}, {true, false, 0, 1, true}, {false, true, 0, 1, true},
                 {true, true, 1, 1, true}};
    for (const auto& c : cases) {
        TestMap m;
        TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        m.settings.SetBoolean(m.USetKey("LEASE_COLOR_FILL"), c.fill);
        m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), c.boundary);
        m.settings.SetInteger(m.USetKey("COLOR"), 3);
        std::unique_ptr<CKvDbPlanItem> plan = Plan();
        plan->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_PLANS);
        const std::vector<Drawn> filled = OfCulture(drawn, C_CULT_PLANS_POLYGON);
        const std::vector<Drawn> outlined = OfCulture(drawn, C_CULT_PLANS_POLYGON_BOUND);
        ASSERT_EQ(filled.size(), c.filled) << c.fill << c.boundary;
        ASSERT_EQ(outlined.size(), c.outlined) << c.fill << c.boundary;
        if (c.filled) {
            EXPECT_TRUE(filled[0].record.fill);
        }
        // Fill alone goes under the boundary culture, filled.
        EXPECT_EQ(outlined[0].visible, c.visible);
        EXPECT_EQ(outlined[0].record.fill, c.fill && !c.boundary);
        if (c.boundary) {
            EXPECT_EQ(outlined[0].record.colour, 3);
        }
        EXPECT_EQ(posted.Bytes(), itemtest::Str("PL1"));
        bool standard = false;
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("PLAN_OPERATOR\\STANDARD_OPABBR"), standard));
        EXPECT_TRUE(standard);
    }
}

TEST(PlanItem, TooSmallOrOffTheMapPlansAreNotDrawn)
{
    const struct
    {
        double width, height;
        bool offMap;
    } cases[] = {{20000, 200, false}, {200, 20000, false}, {20000, 12000, true}};
    for (const auto& c : cases) {
        TestMap m; // scale 24000: less than 240 ft is too small
        if (c.offMap)
            m.SetClipBox(0, -50000, 100000, -40000);
        TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        Plan(c.width, c.height)->BuildItem(&m.para);
        EXPECT_TRUE(m.Draw(L_PLANS).empty()) << c.width << "x" << c.height; // no placeholder either
        EXPECT_TRUE(posted.Bytes().empty());
    }
    TestMap m;
    Plan(20000, 300)->BuildItem(&m.para);
    EXPECT_EQ(m.Of(C_CULT_PLANS_POLYGON_BOUND, "polygon", L_PLANS).size(), 1u);
}

TEST(PlanItem, SitesWithSymbolsBordersAndTexts)
{
    TestMap m;
    m.bounds.SetScale(1000);
    m.SetClipBox(0, -1e9, 2030000, 1e9);
    m.settings.SetBoolean(m.USetKey("POST_SYMBOL"), true);
    m.settings.SetInteger(m.USetKey("SYMBOL_COLOR"), 7);
    m.settings.SetVecString(m.Key("SYMTXT_CHOSEN_TEXTS"),
                            {"PLAN_SITE_NAME", "PLAN_SITE_TYPE", "PLAN_SITE_CANCEL_DATE", "PLAN_CTRL_CODE"});
    m.settings.SetDouble(m.Key("PLAN_SITE_TYPE\\SYMTXT_HEIGHT"), 0.4);
    m.settings.SetString(m.Key("PLAN_SITE_TYPE\\SYMTXT_HORIZ_JUST"), "LEFT");
    // Two sites on the map, one off it.
    std::unique_ptr<CKvDbPlanItem> plan =
        Plan(20000, 12000, {{2005000, 5000, 0, true}, {2010000, 5000, 0, true}, {2050000, 5000, 0, true}});
    plan->AddSiteName("A");
    plan->AddSiteType("WELL");
    plan->AddSiteCancelDate(" ");
    plan->AddSiteName("B");
    plan->BuildItem(&m.para);
    const std::vector<Drawn> drawn = m.Draw(L_PLANS);
    const std::vector<Drawn> symbols = OfCulture(drawn, C_CULT_PLANS_SYMBOL);
    const std::vector<Drawn> borders = OfCulture(drawn, C_CULT_PLANS_SYMBOL_BORDER);
    ASSERT_EQ(symbols.size(), 2u);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(symbols[0].record.symbol, 209);
    EXPECT_EQ(symbols[0].record.colour, 7);
    EXPECT_EQ(borders[0].record.symbol, 208);
    bool border = false;
    int colour = -1;
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("PLAN_DISPLAY_SYMBOL_BORDER"), border));
    EXPECT_TRUE(border);
    EXPECT_TRUE(m.settings.GetInteger(m.Key("PLAN_SYMBOL_BORDER_COLOR"), colour));
    EXPECT_EQ(colour, 0);

    std::map<std::string, T_KV_RECORDED> texts;
    for (const Drawn& d : drawn)
        if (d.record.kind == "text" && d.record.culture >= 652 && d.record.culture <= 666)
            texts[d.record.label + "@" + std::to_string(d.record.culture) +
                  (d.record.points[0].GetX() < 2007500 ? "A" : "B")] = d.record;
    // Site A: name, type (0.4 high, left), the blank cancel date skipped, the code.
    // The anchor is half the symbol size (0.125 in) below the site.
    const double anchor = 5000 - 125;
    ASSERT_EQ(texts.count("A@661A"), 1u);
    EXPECT_NEAR(texts["A@661A"].points[0].GetY(), anchor - 100 - 100, 1e-3);
    EXPECT_NEAR(texts["WELL@662A"].points[0].GetY(), anchor - 200 - 100 - 100 - 200, 1e-3);
    EXPECT_EQ(texts["WELL@662A"].horzJust, 'l');
    EXPECT_NEAR(texts["WELL@662A"].height, 400, 1e-3);
    EXPECT_NEAR(texts["G@652A"].points[0].GetY(), anchor - 600 - 200 - 100 - 100, 1e-3);
    EXPECT_EQ(texts["G@652A"].horzJust, 'l'); // carried from the type
    // Site B has a name and no type or date.
    EXPECT_EQ(texts.count("B@661B"), 1u);
    EXPECT_EQ(texts.count("G@652B"), 1u);
    EXPECT_EQ(texts.size(), 5u);
    // The plan label goes in the polygon as usual (no "PLAN_POSTSITETEXT").
}

TEST(PlanItem, SiteTextsInsteadOfThePlanLabel)
{
    for (bool siteText : {false, true}) {
        TestMap m;
        m.bounds.SetScale(1000);
        m.settings.SetBoolean(m.Key("PLAN_POSTSITETEXT"), siteText);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"PLAN_CTRL_CODE_NUM"});
        m.settings.SetString(m.Key("PLAN_VER_LOC"), "TOP");
        m.settings.SetString(m.Key("PLAN_HOR_LOC"), "CENTER");
        std::unique_ptr<CKvDbPlanItem> plan = Plan(20000, 12000, {{2005000, 5000, 0, true}});
        plan->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_PLANS);
        // POST_SYMBOL is off: the site comes with the site texts only.
        EXPECT_EQ(OfCulture(drawn, C_CULT_PLANS_SYMBOL).size(), siteText ? 1u : 0u);
        const std::vector<Drawn> label = OfCulture(drawn, C_CULT_PLANS_CTRL_CODE_NUM);
        ASSERT_EQ(label.size(), 1u) << siteText;
        EXPECT_EQ(label[0].record.label, "G12");
        // In the polygon the label hangs from its top edge; at the site, below it.
        if (siteText) {
            EXPECT_LT(label[0].record.points[0].GetY(), 5000);
        } else {
            EXPECT_GT(label[0].record.points[0].GetY(), 11000);
        }
    }
}

TEST(PlanAreaItem, AnOpenLineUnderItsReferenceNumber)
{
    TestMap m;
    m.settings.SetInteger(m.Key("COLOR"), 6);
    m.settings.SetInteger(m.Key("LINE_WIDTH"), 2);
    CKvDbPlanAreaItem area;
    area.SetRefNum("CGOM");
    EXPECT_EQ(area.GetItemID(), "CGOM");
    AddGridPoints(area, {{2000000, 0, 0, true}, {2010000, 0, 0, true}, {2010000, 9000, 0, true}});
    area.BuildItem(&m.para);
    const std::vector<Drawn> lines = m.Of(C_CULT_PA_LINE, "polyline", L_PLANNING_AREA);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].record.points.size(), 3u); // not closed
    EXPECT_EQ(lines[0].record.colour, 6);
    EXPECT_EQ(lines[0].record.width, 2);
    EXPECT_EQ(lines[0].record.id, "CGOM");
    // A record whose reference number is empty reads back as the end of the list.
    TempStream file;
    m.para.SetStreamObject(file.get(), 0);
    CKvDbPlanAreaItem unnamed;
    unnamed.SleepItem(&m.para, 0);
    file.Rewind();
    EXPECT_FALSE(CKvDbPlanAreaItem().WakeItem(&m.para, 0));
}
