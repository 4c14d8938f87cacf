// Well texts: the chosen labels in their order at the bottom hole, their
// texts (depths, suffixes, drilling depths, prefixes, previews), their
// attributes and offsets, no labels for a bottom hole outside the map, and
// the OCS numbers and operators that leases already show.
#include "well_testutil.h"

#include "KvSettingKeys.h"

#include <algorithm>
#include <cmath>
#include <functional>

using itemtest::Drawn;
using itemtest::TestMap;
using welltest::DrawUserSet;
using welltest::Grid;
using welltest::MakeWell;
using welltest::WellData;

namespace {

const CKvDispPoint kSurface(28.60, -91.40, 0, true);
const CKvDispPoint kBottom(28.62, -91.38, 0, true);

struct TextMap : TestMap
{
    explicit TextMap(std::vector<std::string> chosen)
    {
        settings.SetVecString(Key("CHOSEN_LIST_ITEMS"), chosen);
        settings.SetInteger(USetKey("COLOR"), 4);
        settings.SetDouble(Key("ADV_WELL_SYMBOL_SIZE"), 0.1);
    }
    // The labels of the one well, in the order posted.
    std::vector<std::string> Labels(const std::function<void(CKvDbWellItem&)>& fill = nullptr)
    {
        std::unique_ptr<CKvDbWellItem> well = MakeWell({"177074000100", kSurface, kBottom});
        if (fill)
            fill(*well);
        std::vector<std::unique_ptr<CKvDbWellItem>> wells;
        wells.push_back(std::move(well));
        DrawUserSet(*this, std::move(wells));
        return TextsInOrder();
    }
};

using Labels = std::vector<std::string>;

} // namespace

TEST(WellTexts, TheChosenListDecidesWhatIsPostedAndInWhichOrder)
{
    EXPECT_EQ(TextMap({"WELL_NAME", "API_NUMBER"}).Labels([](CKvDbWellItem& w) { w.SetWellName("ST00BP00"); }),
              (Labels{"ST00BP00", "177074000100"}));
    EXPECT_EQ(TextMap({"API_NUMBER", "WELL_NAME", "NO_SUCH_ITEM", "FIRST_TOP_NAME"}).Labels(),
              (Labels{"177074000100", ""})); // an empty name is posted too
}

TEST(WellTexts, DepthsAndTheirSuffixes)
{
    const struct
    {
        const char* item;
        std::function<void(CKvDbWellItem&)> fill;
        std::function<void(TestMap&)> set;
        Labels labels;
    } cases[] = {
        {"MEASURED_DEPTH", nullptr, nullptr, {"11000 MD"}},
        {"MEASURED_DEPTH", nullptr, [](TestMap& m) { m.settings.SetBoolean(m.Key("WELL_MD_TVD_SUFFIX"), false); },
         {"11000"}},
        {"MEASURED_DEPTH", [](CKvDbWellItem& w) { w.SetMD(0.4); }, nullptr, {}},
        {"MEASURED_DEPTH",
         [](CKvDbWellItem& w) {
             w.SetMD(0.4);
             w.SetLastDrillingDepth("12000");
         },
         [](TestMap& m) { m.settings.SetBoolean(m.Key("MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD"), true); },
         {"12000 DRL"}},
        {"MEASURED_DEPTH",
         [](CKvDbWellItem& w) {
             w.SetMD(0);
             w.SetLastDrillingDepth(" ");
         },
         [](TestMap& m) { m.settings.SetBoolean(m.Key("MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD"), true); },
         {}},
        {"TRUE_VERT_DEPTH", nullptr, nullptr, {"10000 TVD"}},
        {"TRUE_VERT_DEPTH", nullptr,
         [](TestMap& m) {
             m.settings.SetBoolean(m.Key("ADV_TVD_DEPTH_TYPE"), false);
             m.settings.SetBoolean(m.Key("ADV_PLOT_NEG"), true);
         },
         {"-9915 TVD"}},
        {"TRUE_VERT_DEPTH", nullptr, [](TestMap& m) { m.settings.SetBoolean(m.Key("ADV_TVD_DEPTH_TYPE"), false); },
         {"9915 TVD"}},
        {"WELLS_PROPOSED_MD", [](CKvDbWellItem& w) { w.SetPropMD(14500.6); }, nullptr, {"14501 PMD"}},
        {"WELLS_PROPOSED_TVD", [](CKvDbWellItem& w) { w.SetPropTVD(0); }, nullptr, {}},
        {"WELL_DEEPEST_MD", [](CKvDbWellItem& w) { w.SetDeepestMD(13200); }, nullptr, {"13200 DMD"}},
        {"LAST_MUD_WEIGHT", [](CKvDbWellItem& w) { w.SetLastMW(10.56); }, nullptr, {"10.6 MW"}},
        {"LAST_DRILLING_RECORD", [](CKvDbWellItem& w) { w.SetLastDR("TD REACHED"); }, nullptr, {"TD REACHED"}},
        {"LAST_DRILLING_RECORD", nullptr, nullptr, {}},
        {"WELL_NUMBER", nullptr, nullptr, {"A100"}},
        {"WELL_NUMBER", [](CKvDbWellItem& w) { w.SetBottBext("A"); },
         [](TestMap& m) { m.settings.SetBoolean(m.Key("WELL_NUMBER\\ABE_PREFIX"), true); }, {"EI100A#A100"}},
    };
    for (const auto& c : cases) {
        TextMap m({c.item});
        if (c.set)
            c.set(m);
        EXPECT_EQ(m.Labels(c.fill), c.labels) << c.item << " " << (c.labels.empty() ? "" : c.labels[0]);
    }
    TextMap fresh({"MEASURED_DEPTH", "WELL_NUMBER"});
    fresh.Labels();
    bool value = false;
    EXPECT_TRUE(fresh.settings.GetBoolean(fresh.Key("WELL_MD_TVD_SUFFIX"), value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(fresh.settings.GetBoolean(fresh.Key("WELL_NUMBER\\ABE_PREFIX"), value));
    EXPECT_FALSE(value);
}

TEST(WellTexts, APreviewShowsTheLabelsTitles)
{
    TextMap m({"WELL_NUMBER", "LAST_MUD_WEIGHT", "TRUE_VERT_DEPTH", "WELLS_PROPOSED_MD", "API_NUMBER"});
    m.para.SetPreviewMap(true);
    EXPECT_EQ(m.Labels([](CKvDbWellItem& w) { w.SetLastMW(9.5); }),
              (Labels{"WELL NUMBER", "9.5 MW", "LAST MUD WEIGHT", "WELL TVD", "WELL TVD", "PROPOSED MD",
                      "API NUMBER"}));
}

TEST(WellTexts, TextsTakeTheirLabelsSettings)
{
    TextMap m({"WELL_NAME"});
    m.settings.SetDouble(m.Key("TEX_GRIDSIZE"), 0.1);
    m.settings.SetDouble(m.Key("TEX_SYMBOLDISTANCE"), 0.05);
    m.settings.SetDouble(m.Key("WELL_NAME\\TEX_HOFFSET"), 1);
    m.settings.SetDouble(m.Key("WELL_NAME\\TEX_VOFFSET"), -2);
    m.settings.SetDouble(m.Key("WELL_NAME\\TEX_TEXTHT"), 0.08);
    m.settings.SetInteger(m.Key("WELL_NAME\\TEXT_WEIGHT"), 3);
    m.settings.SetString(m.Key("WELL_NAME\\TEX_HJUST"), "left");
    m.settings.SetString(m.Key("WELL_NAME\\TEX_VJUST"), "above");
    m.settings.SetBoolean(m.Key("POST_INACTIVEWELL_DIFF_COLOR"), true);
    m.settings.SetInteger(m.USetKey("INACTIVE_WELL_COLOR"), 12);
    m.Labels([](CKvDbWellItem& w) {
        w.SetWellName("PLUGGED ONE");
        w.SetWellType("P&A");
    });
    const std::vector<Drawn> texts = m.Of(C_CULT_WELLNAME_TEXT, "text");
    ASSERT_EQ(texts.size(), 1u);
    const T_KV_RECORDED& t = texts[0].record;
    const CKvDispPoint bottom = Grid(m, kBottom);
    EXPECT_NEAR(t.points[0].GetX(), bottom.GetX() + 0.15 * 24000, 1e-6);
    EXPECT_NEAR(t.points[0].GetY(), bottom.GetY() - 0.25 * 24000, 1e-6);
    EXPECT_NEAR(t.points[0].GetZ(), -10000 - 0.25 * 24000, 1e-6); // Z moves with the vertical offset
    EXPECT_NEAR(t.height, 0.08 * 24000, 1e-3);
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.colour, 12); // in-active well
    EXPECT_EQ(t.horzJust, 'l');
    EXPECT_EQ(t.vertJust, 'a');
    EXPECT_EQ(t.id, "177074000100");

    const struct
    {
        const char *h, *v;
        char horz, vert;
    } justify[] = {{"Center", "on", 'c', 'o'}, {"RIGHT", "BELOW", 'r', 'b'}, {"x", "", 'r', 'b'}};
    for (const auto& j : justify) {
        TextMap n({"API_NUMBER"});
        n.settings.SetString(n.Key("API_NUMBER\\TEX_HJUST"), j.h);
        n.settings.SetString(n.Key("API_NUMBER\\TEX_VJUST"), j.v);
        n.Labels();
        const std::vector<Drawn> api = n.Of(C_CULT_WELL_APINUM_TEXT, "text");
        ASSERT_EQ(api.size(), 1u);
        EXPECT_EQ(api[0].record.horzJust, j.horz) << j.h;
        EXPECT_EQ(api[0].record.vertJust, j.vert) << j.v;
    }
}

TEST(WellTexts, ABottomHoleOutsideTheMapGetsNoLabels)
{
    TextMap m({"API_NUMBER", "WELL_NAME", "OCS_NUMBER"});
    const CKvDispPoint s = Grid(m, kSurface);
    m.SetClipBox(s.GetX() - 100, s.GetY() - 100, s.GetX() + 100, s.GetY() + 100);
    EXPECT_EQ(m.Labels(), Labels{"G01000"}); // only the surface group's OCS number
    const std::vector<Drawn> ocs = m.Of(C_CULT_WELL_OCSNUM_TEXT, "text");
    ASSERT_EQ(ocs.size(), 1u);
    EXPECT_NEAR(ocs[0].record.points[0].GetX(), s.GetX(), 1e-6);
}

TEST(WellTexts, AGroupStarsItsNumberAndPostsTheOddOneAtItsBottom)
{
    TextMap m({"OCS_NUMBER"});
    const CKvDispPoint b2(28.58, -91.42, 0, true), b3(28.61, -91.43, 0, true);
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    wells.push_back(MakeWell({"177074000100", kSurface, kBottom, "OIL", "G1"}));
    wells.push_back(MakeWell({"177074000200", kSurface, b2, "OIL", "G1"}));
    wells.push_back(MakeWell({"177074000300", kSurface, b3, "OIL", "G2"}));
    DrawUserSet(m, std::move(wells));
    std::vector<std::string> posted;
    for (const Drawn& d : m.Of(C_CULT_WELL_OCSNUM_TEXT, "text"))
        posted.push_back(d.record.label + (std::fabs(d.record.points[0].GetX() - Grid(m, b3).GetX()) < 1e-6 ? "@b3" : ""));
    std::sort(posted.begin(), posted.end());
    EXPECT_EQ(posted, (Labels{"G1*", "G2@b3"}));
}

TEST(WellTexts, NumbersThatLeasesShowAreNotRepeated)
{
    TextMap m({"OCS_NUMBER", "OPERATOR_NAME"});
    CKvDataPara::LeOCSNameSet = {"G01000"};
    CKvDataPara::LeOpCodeSet = {200};
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    wells.push_back(MakeWell({"177074000100", kSurface, kBottom, "OIL", "G01000", "100"}));
    wells.push_back(MakeWell({"177074000200", kBottom, kBottom, "OIL", "G05000", "200"}));
    DrawUserSet(m, std::move(wells));
    std::vector<std::string> labels;
    for (int culture : {C_CULT_WELL_OCSNUM_TEXT, C_CULT_WELL_OPNAME_TEXT})
        for (const Drawn& d : m.Of(culture, "text"))
            labels.push_back(d.record.label);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (Labels{"G05000", "SHELL"}));
}
