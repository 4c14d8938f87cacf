// Well drawing: surface symbols once per location, bottom-hole symbols by
// well type, OCS numbers and operators at the surface or the bottom holes,
// the ids of posted and clipped wells, groups drawn when the area changes,
// 3-D and preview maps, and the move of the older abbreviation key.
#include "well_testutil.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellSubItem.h"

#include <algorithm>
#include <cmath>

using itemtest::Drawn;
using itemtest::TestMap;
using welltest::DrawUserSet;
using welltest::Grid;
using welltest::MakeWell;
using welltest::WellData;

namespace {

const CKvDispPoint kPlatform(28.60, -91.40, 0, true);
const CKvDispPoint kBottom1(28.62, -91.38, 0, true);
const CKvDispPoint kBottom2(28.58, -91.42, 0, true);
const CKvDispPoint kStraight(28.65, -91.30, 0, true);

struct WellMap : TestMap
{
    WellMap()
    {
        settings.SetVecString(Key("CHOSEN_LIST_ITEMS"), {"OCS_NUMBER", "OPERATOR_NAME"});
        settings.SetInteger(USetKey("COLOR"), 4);
        settings.SetInteger(USetKey("LINE_WIDTH"), 2);
        settings.SetDouble(Key("ADV_WELL_SYMBOL_SIZE"), 0.1); // 2400 feet at 1:24000
        para.SetFilePostedItems(posted.get());
        para.SetFileClippedItems(clipped.get());
    }
    std::vector<Drawn> Symbols(int culture) { return Of(culture, "symbol"); }
    // Texts of one culture as "label@x,y" rounded to feet, sorted.
    std::vector<std::string> Texts(int culture)
    {
        std::vector<std::string> texts;
        for (const Drawn& d : Of(culture, "text"))
            texts.push_back(d.record.label + "@" + std::to_string(std::lround(d.record.points[0].GetX())) + "," +
                            std::to_string(std::lround(d.record.points[0].GetY())));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    std::string At(const std::string& label, const CKvDispPoint& geographic)
    {
        const CKvDispPoint p = Grid(*this, geographic);
        return label + "@" + std::to_string(std::lround(p.GetX())) + "," + std::to_string(std::lround(p.GetY()));
    }

    itemtest::TempStream posted, clipped;
};

std::vector<std::unique_ptr<CKvDbWellItem>> PlatformAndStraightHole(bool threeD = false)
{
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    wells.push_back(MakeWell({"177074000100", kPlatform, kBottom1, "OIL", "G01000", "100", "05/06/2001"}, threeD));
    wells.push_back(MakeWell({"177074000200", kPlatform, kBottom2, "GAS", "G02000", "200", "01/02/1999"}, threeD));
    wells.push_back(MakeWell({"177074000300", kStraight, kStraight, "D&A", "G03000", "300", "03/03/1990"}, threeD));
    return wells;
}

} // namespace

TEST(WellDrawing, APlatformAndAStraightHole)
{
    WellMap m;
    DrawUserSet(m, PlatformAndStraightHole());

    // One surface symbol: the platform's (the straight hole's bottom-hole
    // symbol marks its location), in the user set's colour.
    const std::vector<Drawn> surface = m.Symbols(C_CULT_WELL_SURFACE);
    ASSERT_EQ(surface.size(), 1u);
    EXPECT_EQ(surface[0].record.symbol, 30); // "SURF"
    EXPECT_EQ(surface[0].record.id, "177074000100");
    EXPECT_EQ(surface[0].record.colour, 4);
    EXPECT_EQ(surface[0].record.width, 2);
    EXPECT_NEAR(surface[0].record.height, 2400.0 / 400.0, 1e-9);
    EXPECT_NEAR(surface[0].record.points[0].GetX(), Grid(m, kPlatform).GetX(), 1e-6);

    // Three bottom-hole symbols named by the well types, at minus the TVD.
    std::vector<std::pair<std::string, int>> bottoms;
    for (const Drawn& d : m.Symbols(C_CULT_WELL_BOTTOM)) {
        bottoms.emplace_back(d.record.id, d.record.symbol);
        EXPECT_EQ(d.record.points[0].GetZ(), -10000.0);
    }
    std::sort(bottoms.begin(), bottoms.end());
    EXPECT_EQ(bottoms, (std::vector<std::pair<std::string, int>>{
                           {"177074000100", 32}, {"177074000200", 33}, {"177074000300", 35}}));

    // The platform's numbers once at its surface, starred because its wells
    // differ; the second well's own at its bottom hole; the straight hole's
    // at its location.  The main well is the one spudded last.
    EXPECT_EQ(m.Texts(C_CULT_WELL_OCSNUM_TEXT),
              (std::vector<std::string>{m.At("G01000*", kPlatform), m.At("G02000", kBottom2), m.At("G03000", kStraight)}));
    EXPECT_EQ(m.Texts(C_CULT_WELL_OPNAME_TEXT),
              (std::vector<std::string>{m.At("CHEVRON", kBottom2), m.At("SHELL*", kPlatform), m.At("TEXACO", kStraight)}));

    // Every bottom lies in the map: all three posted, none clipped; every
    // well left its hidden placeholder.
    EXPECT_EQ(welltest::Ids(m.posted.Bytes()),
              (std::vector<std::string>{"177074000100", "177074000200", "177074000300"}));
    EXPECT_TRUE(m.clipped.Bytes().empty());
    EXPECT_EQ(m.Of(C_CULT_ALPHA_TEXT, "text").size(), 3u);
    // The sub-items' drawing statics come from the layer.
    EXPECT_EQ(CKvDbWellSubItem::S_GetWellColor(), 4);
    EXPECT_EQ(CKvDbWellSubItem::S_GetWellLineWidth(), 2);
    EXPECT_EQ(CKvDbWellSubItem::S_GetWellRadius(), 200);
}

TEST(WellDrawing, InA3DProjectTheStraightHoleGetsASurfaceSymbolToo)
{
    WellMap m;
    DrawUserSet(m, PlatformAndStraightHole(true));
    EXPECT_EQ(m.Symbols(C_CULT_WELL_SURFACE).size(), 2u);
}

TEST(WellDrawing, NumbersAtEveryBottomWhenTheLayerAsks)
{
    WellMap m;
    m.settings.SetBoolean(m.Key("ADV_PLOT_OCS"), true);
    DrawUserSet(m, PlatformAndStraightHole());
    EXPECT_EQ(m.Texts(C_CULT_WELL_OCSNUM_TEXT),
              (std::vector<std::string>{m.At("G01000", kBottom1), m.At("G02000", kBottom2), m.At("G03000", kStraight)}));
    // The operators stay with the surface rule.
    EXPECT_EQ(m.Texts(C_CULT_WELL_OPNAME_TEXT).size(), 3u);
}

TEST(WellDrawing, IdFilesTellPostedFromClippedWells)
{
    const struct
    {
        const char* what;
        bool clipWells;
        bool threeD;
        std::vector<std::string> posted, clipped;
    } cases[] = {
        // The box holds the platform's surface and first bottom only.
        {"bottom out, surface in", true, false, {"177074000100"}, {}},
        // A deviated single well wholly outside the box.
        {"both out", true, false, {"177074000100"}, {"177074000400"}},
        // Its surface symbol added unclipped counts as inside.
        {"both out, no clipping, surface drawn", false, true, {"177074000100"}, {}},
    };
    const CKvDispPoint farSurface(28.80, -91.10, 0, true), farBottom(28.81, -91.09, 0, true);
    for (const auto& c : cases) {
        WellMap m;
        const CKvDispPoint a = Grid(m, kPlatform), b = Grid(m, kBottom1);
        m.SetClipBox(std::min(a.GetX(), b.GetX()) - 100, std::min(a.GetY(), b.GetY()) - 100,
                     std::max(a.GetX(), b.GetX()) + 100, std::max(a.GetY(), b.GetY()) + 100);
        m.settings.SetBoolean(m.Key("ADV_CLIP_WELLS"), c.clipWells);
        std::vector<std::unique_ptr<CKvDbWellItem>> wells;
        wells.push_back(MakeWell({"177074000100", kPlatform, kBottom1}, c.threeD));
        wells.push_back(MakeWell({"177074000200", kPlatform, kBottom2}, c.threeD));
        if (std::string(c.what) != "bottom out, surface in")
            wells.push_back(MakeWell({"177074000400", farSurface, farBottom}, c.threeD));
        DrawUserSet(m, std::move(wells));
        EXPECT_EQ(welltest::Ids(m.posted.Bytes()), c.posted) << c.what;
        EXPECT_EQ(welltest::Ids(m.clipped.Bytes()), c.clipped) << c.what;
    }
}

TEST(WellDrawing, GroupsAreDrawnWhenTheAreaChanges)
{
    WellMap m;
    CKvDbWellItem::S_ClearVecSurface();
    std::unique_ptr<CKvDbWellItem> a1 = MakeWell({"177074000100", kPlatform, kBottom1});
    std::unique_ptr<CKvDbWellItem> b = MakeWell({"608124000100", kStraight, kBottom2});
    std::unique_ptr<CKvDbWellItem> a2 = MakeWell({"177074000200", kPlatform, kBottom2});
    auto bottomsDrawn = [&] {
        std::vector<std::string> ids;
        for (const Drawn& d : m.Symbols(C_CULT_WELL_BOTTOM))
            ids.push_back(d.record.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    a1->BuildItem(&m.para);
    EXPECT_TRUE(bottomsDrawn().empty());
    b->BuildItem(&m.para);
    EXPECT_EQ(bottomsDrawn(), std::vector<std::string>{"177074000100"});
    a2->BuildItem(&m.para);
    EXPECT_EQ(bottomsDrawn(), (std::vector<std::string>{"177074000100", "608124000100"}));
    a2->AddWellSurfBott(&m.para);
    CKvDbWellItem::S_ClearVecSurface();
    CKvDbWellItem::S_ClearStatStrAreacode();
    EXPECT_EQ(bottomsDrawn(), (std::vector<std::string>{"177074000100", "177074000200", "608124000100"}));
    // The platform was split by the other area: its two wells form two
    // groups, each with its own surface symbol.
    int atPlatform = 0;
    for (const Drawn& d : m.Symbols(C_CULT_WELL_SURFACE))
        atPlatform += std::fabs(d.record.points[0].GetX() - Grid(m, kPlatform).GetX()) < 1e-6;
    EXPECT_EQ(atPlatform, 2);
}

TEST(WellDrawing, SymbolsByNumberLowerCaseTypesAndPreviews)
{
    {
        WellMap m;
        std::vector<std::unique_ptr<CKvDbWellItem>> wells;
        wells.push_back(MakeWell({"177074000100", kPlatform, kBottom1, "gas"}));
        DrawUserSet(m, std::move(wells));
        ASSERT_EQ(m.Symbols(C_CULT_WELL_BOTTOM).size(), 1u);
        EXPECT_EQ(m.Symbols(C_CULT_WELL_BOTTOM)[0].record.symbol, 33);
    }
    {
        WellMap m;
        m.settings.SetBoolean(m.Key("ADV_REPLACE_STD_SYM"), true);
        m.settings.SetInteger(m.Key("ADV_SPECIAL_SYM"), 26);
        DrawUserSet(m, PlatformAndStraightHole());
        for (int culture : {C_CULT_WELL_SURFACE, C_CULT_WELL_BOTTOM})
            for (const Drawn& d : m.Symbols(culture)) {
                EXPECT_EQ(d.record.symbol, 26);
                EXPECT_NEAR(d.record.height, 2400.0 * 0.005, 1e-9);
            }
    }
    {
        WellMap m;
        m.para.SetPreviewMap(true);
        m.settings.SetBoolean(m.Key("POST_INACTIVEWELL_DIFF_COLOR"), true);
        m.settings.SetInteger(m.USetKey("INACTIVE_WELL_COLOR"), 12);
        DrawUserSet(m, PlatformAndStraightHole());
        std::vector<int> colours;
        for (const Drawn& d : m.Symbols(C_CULT_WELL_SURFACE))
            colours.push_back(d.record.colour);
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours, (std::vector<int>{8, 12})); // every location; the dry hole in its colour
        EXPECT_EQ(m.Texts(C_CULT_WELL_OCSNUM_TEXT).front().substr(0, 11), "OCS NUMBER@");
    }
}

TEST(WellDrawing, TheOlderAbbreviationKeyMovesToItsNewPlace)
{
    {
        WellMap m;
        m.settings.SetBoolean(m.Key("WELLS_STANDARD_OPABBR"), true);
        DrawUserSet(m, PlatformAndStraightHole());
        bool value = false;
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("OPERATOR_NAME\\STANDARD_OPABBR"), value));
        EXPECT_TRUE(value);
        EXPECT_FALSE(m.settings.GetBoolean(m.Key("WELLS_STANDARD_OPABBR"), value));
        // Standard abbreviations: the operators' map names.
        EXPECT_EQ(m.Texts(C_CULT_WELL_OPNAME_TEXT)[0].substr(0, 12), "CHEVRON USA@");
    }
    {
        WellMap m;
        DrawUserSet(m, PlatformAndStraightHole());
        bool value = true;
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("OPERATOR_NAME\\STANDARD_OPABBR"), value));
        EXPECT_FALSE(value);
    }
}

TEST(WellDrawing, AWellWhoseBottomLiesOutsideLeavesNoPlaceholder)
{
    WellMap m;
    const CKvDispPoint s = Grid(m, kPlatform);
    m.SetClipBox(s.GetX() - 100, s.GetY() - 100, s.GetX() + 100, s.GetY() + 100);
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    wells.push_back(MakeWell({"177074000100", kPlatform, kBottom1}));
    wells.push_back(MakeWell({"177074000200", kPlatform, kPlatform}));
    DrawUserSet(m, std::move(wells));
    EXPECT_EQ(m.Of(C_CULT_ALPHA_TEXT, "text").size(), 1u); // the straight one inside
}

TEST(WellDrawing, TheWellBuildsItsSubItemsAtItsOwnLocations)
{
    WellMap m;
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LETTER_'V'_FOR_VEL."});
    m.settings.SetBoolean(m.Key("DIR_SHOW_DIR"), true);
    m.settings.SetBoolean(m.Key("DIR_PLOT_TEXT"), false);
    m.settings.SetVecString(m.Key("MUL_WELLDIR\\USET_LIST"), {"USET#1"});
    m.settings.SetVecString(m.Key("MUL_WELLVEL\\USET_LIST"), {"USET#1"});
    std::unique_ptr<CKvDbWellItem> well = MakeWell({"177074000100", kPlatform, kBottom1});
    // The survey: the well's locations, offsets in feet in the area's grid.
    auto* survey = new CKvDbDirectionalItem(kPlatform, kBottom1);
    survey->SetItemID("177074000100");
    survey->SetAPINum("177074000100");
    survey->SetIndex(0);
    const CKvDispPoint s = Grid(m, kPlatform), b = Grid(m, kBottom1);
    survey->AddPoint(0, 0, true);
    survey->AddPoint(b.GetX() - s.GetX(), b.GetY() - s.GetY(), true);
    survey->AddTVD(0);
    survey->AddTVD(10000);
    well->AddSubItem(survey, L_WELL_DIRECTIONALS);
    auto* velocities = new CKvDbWVelocityItem(kPlatform, kBottom1);
    velocities->SetItemID("177074000100");
    velocities->SetIndex(0);
    well->AddSubItem(velocities, L_WELL_VELOCITIES);
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    wells.push_back(std::move(well));
    DrawUserSet(m, std::move(wells));

    const std::vector<Drawn> path = m.Of(C_CULT_WELL_DIR_LINE, "polyline");
    ASSERT_EQ(path.size(), 1u);
    ASSERT_EQ(path[0].record.points.size(), 2u);
    EXPECT_NEAR(path[0].record.points[0].GetX(), s.GetX(), 1e-6);
    EXPECT_NEAR(path[0].record.points[1].GetY(), b.GetY(), 1e-6);
    EXPECT_EQ(path[0].record.points[1].GetZ(), -10000.0);
    const std::vector<Drawn> letter = m.Of(C_CULT_WELL_VEL_TEXT, "text");
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_NEAR(letter[0].record.points[0].GetX(), b.GetX(), 1e-6);
    EXPECT_EQ(letter[0].record.id, "177074000100");
}
