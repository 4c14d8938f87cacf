// Culture colour keys in both directions: culture to key, and the layer
// colour written into a layer's culture colour keys.
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase
{
    int culture;
    const char* key; // nullptr: no key (false, key untouched)
};

std::string KeyFor(CKvSettings& s, int culture, const std::string& post = "Post#1",
                   const std::string& uset = "USET#0", bool* found = nullptr)
{
    std::string key = "<untouched>";
    bool result = CKvSettings::S_GetCultureColorSettingString(&s, static_cast<KVCulture>(culture), post, uset, key);
    if (found)
        *found = result;
    return result ? key : "<false>";
}

int CultureIntOf(const CKvSettings& s, const std::string& key)
{
    int value = -1;
    s.GetInteger(key, value);
    return value;
}

} // namespace

TEST(CultureColor, KeysOfBothTables)
{
    const KeyCase cases[] = {
        {10, "Post#1\\USET#0\\COLOR_FILL_BAND"},
        {11, "Post#1\\USET#0\\COLOR"},
        {12, "Post#1\\TEXT_COLOR"},
        {15, "Post#1\\COLOR"},
        {22, "Post#1\\WD_POLYGONCOLOR"},
        {80, "Post#1\\USET#0\\FILL_COLOR"},
        {89, "Post#1\\3D_XLINE_TEXT_COLOR"},
        {91, "Post#1\\3D_XLINE_TEXT_COLOR"},
        {107, "Post#1\\TOWNSHIP_AREANAME\\TEXT_COLOR"},
        {148, "Post#1\\SALE_DATE\\TEXT_COLOR"},
        {146, "Post#1\\BONUS/ACRES\\TEXT_COLOR"},
        {155, "Post#1\\LESSEE_&_PERCENT1\\TEXT_COLOR"},
        {161, "Post#1\\LESSEE_&_PERCENT7\\TEXT_COLOR"},
        {164, "Post#1\\LESSEE_&_PERCENT10\\TEXT_COLOR"},
        {255, "Post#1\\USET#0\\COLOR"},
        {365, "Post#1\\XY_Z_VERTICAL_NORTH_WALL_COLOR"},
        {366, "Post#1\\XY_Z_VERTICAL_SOUTH_WALL_COLOR"},
        {409, "Post#1\\STRUC_NAME\\TEXT_COLOR"},
        {576, "Post#1\\PROSPECT_OPERATOR\\TEXT_COLOR"},
        {452, "Post#1\\COLOR"},
        {511, "Post#1\\FIELD_COLOR"},
        {606, "Post#1\\APD_SYMBOL_BORDER_COLOR"},
        {631, "Post#1\\USET#0\\SRV_SECTION_LINE_COLOR"},
        {644, "Post#1\\LEAGUE_ABSTRACT_NUMBER\\TEXT_COLOR"},
        {665, "Post#1\\PLAN_SYM_OPEARTOR\\TEXT_COLOR"},
        {674, "Post#1\\USET#0\\LC_RAILROAD_LINE_COLOR"},
        {675, "Post#1\\LC_RAILROAD_SURVEY_NAME\\TEXT_COLOR"},
        {700, "Post#1\\BORDER_DETAIL\\TRIM_LINE\\LINECOLOR"},
        {705, "Post#1\\NORTH_ARROW_DETAIL\\TD_LINE_COLOR"},
        {760, "Post#1\\ES_POINT_COLOR"},
        {767, "Post#1\\ES_TEXT1\\TEXT_COLOR"},
        {776, "Post#1\\ES_TEXT10\\TEXT_COLOR"},
        {852, "Post#1\\ELM_FILL_COLOR"},
        {51, nullptr},
        {153, nullptr},
        {766, nullptr},
        {900, nullptr},
    };
    CKvSettings s;
    s.SetLayerID(L_LEASES);
    for (const KeyCase& c : cases) {
        bool found = false;
        std::string key = KeyFor(s, c.culture, "Post#1", "USET#0", &found);
        EXPECT_EQ(found, c.key != nullptr) << c.culture;
        if (c.key) {
            EXPECT_EQ(key, c.key) << c.culture;
        }
    }
    std::string untouched = "caller's";
    EXPECT_FALSE(CKvSettings::S_GetCultureColorSettingString(&s, C_CULT_PIPE_TEXT, "Post#1", "USET#0", untouched));
    EXPECT_EQ(untouched, "caller's");
}

TEST(CultureColor, PostAndUserSetArePassedThrough)
{
    CKvSettings s;
    EXPECT_EQ(KeyFor(s, 11, "Post#2", "USET#3"), "Post#2\\USET#3\\COLOR");
    EXPECT_EQ(KeyFor(s, 12, "Post#2", "USET#3"), "Post#2\\TEXT_COLOR");
}

TEST(CultureColor, SeismicRowsFollowTheirFlags)
{
    CKvSettings s;
    EXPECT_EQ(KeyFor(s, 70), "Post#1\\USET#0\\COLOR");
    s.SetBoolean("Post#1\\2D_SAME_SYMBOL_COLOR", false);
    EXPECT_EQ(KeyFor(s, 70), "Post#1\\2D_SYMBOL_COLOR");
    s.SetBoolean("Post#1\\2D_SAME_SYMBOL_COLOR", true);
    EXPECT_EQ(KeyFor(s, 70), "Post#1\\USET#0\\COLOR");
    s.SetBoolean("Post#1\\2D_SAME_TEXT_COLOR", false);
    EXPECT_EQ(KeyFor(s, 71), "Post#1\\2D_LN_TEXT_COLOR");
    EXPECT_EQ(KeyFor(s, 73), "Post#1\\2D_TEXT_COLOR");
}

TEST(CultureColor, WellSubLayerRules)
{
    CKvSettings wells;
    wells.SetLayerID(L_WELLS);
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#1", "USET#4"});
    wells.SetVecString("Post#1\\MUL_WELLTOP\\USET_LIST", {"USET#1", "USET#2", "USET#3", "USET#5", "USET#6"});
    EXPECT_EQ(KeyFor(wells, 240), "Post#1\\MUL_WELLDIR\\USET#1\\COLOR");
    EXPECT_EQ(KeyFor(wells, 340), "Post#1\\MUL_WELLDIR\\USET#4\\COLOR");
    EXPECT_EQ(KeyFor(wells, 331), "Post#1\\MUL_WELLDIR\\USET#4\\COLOR");
    EXPECT_EQ(KeyFor(wells, 633), "Post#1\\MUL_WELLTOP\\USET#6\\COLOR"); // not the survey-section text
    // No list entry at the position: true, the key untouched.
    bool found = false;
    EXPECT_EQ(KeyFor(wells, 440, "Post#1", "USET#0", &found), "<untouched>");
    EXPECT_TRUE(found);
    EXPECT_EQ(KeyFor(wells, 140, "Post#1", "USET#0", &found), "<untouched>");
    EXPECT_TRUE(found);
    EXPECT_EQ(KeyFor(wells, 235, "Post#1", "USET#0", &found), "<untouched>"); // no log list
    EXPECT_TRUE(found);

    CKvSettings leases;
    leases.SetLayerID(L_LEASES);
    leases.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#1", "USET#4"});
    EXPECT_EQ(KeyFor(leases, 340), "<false>");
    EXPECT_EQ(KeyFor(leases, 240), "Post#1\\MUL_WELLDIR\\USET#1\\COLOR");
    EXPECT_EQ(KeyFor(leases, 633), "Post#1\\SRV_SECTION_SECTION_NUMBER\\TEXT_COLOR");
}

TEST(CultureColor, SecondOperationHoldsOnlyTheLaterLayers)
{
    CKvSettings s;
    std::string key = "x";
    EXPECT_FALSE(CKvSettings::S_GetCultureColorSettingString2(&s, static_cast<KVCulture>(11), "P", "U", key));
    EXPECT_EQ(key, "x");
    EXPECT_TRUE(CKvSettings::S_GetCultureColorSettingString2(&s, static_cast<KVCulture>(760), "P", "U", key));
    EXPECT_EQ(key, "P\\ES_POINT_COLOR");
}

TEST(LayerColor, LeasesWithoutLayerColourGetEight)
{
    CKvSettings s;
    s.SetLayerID(L_LEASES);
    s.SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"OPERATOR", "STATUS"});
    CKvSettingsManager::SetLayerColorToCultureColor(&s);
    for (const char* key :
         {"Post#1\\USET#0\\COLOR", "Post#1\\OPERATOR\\TEXT_COLOR", "Post#1\\STATUS\\TEXT_COLOR",
          "Post#1\\LEASE_BOUND_COLOR", "Post#1\\NBL_COLOR", "Post#1\\MUL_LESSEE\\USET#1\\COLOR",
          "Post#1\\MUL_LEASEOPT\\USET#1\\COLOR", "Post#1\\MUL_LEASEPRO\\USET#1\\COLOR"})
        EXPECT_EQ(CultureIntOf(s, key), 8) << key;
    EXPECT_EQ(s.GetSettingsCount(), 9);
}

TEST(LayerColor, FieldTextColourIsTheNextNumberWhenFilled)
{
    struct Case
    {
        int color;
        bool fill;
        int text;
    };
    const Case cases[] = {{255, true, 1}, {254, true, 255}, {5, false, 5}, {0, true, 1}};
    for (const Case& c : cases) {
        CKvSettings s;
        s.SetLayerID(L_FIELDS);
        s.SetInteger("Post#1\\LAYER_COLOR", c.color);
        s.SetBoolean("Post#1\\USET#0\\LEASE_COLOR_FILL", c.fill);
        CKvSettingsManager::SetLayerColorToCultureColor(&s);
        EXPECT_EQ(CultureIntOf(s, "Post#1\\COLOR"), c.color);
        EXPECT_EQ(CultureIntOf(s, "Post#1\\USET#0\\COLOR"), c.color);
        EXPECT_EQ(CultureIntOf(s, "Post#1\\USET#0\\FILL_COLOR"), c.color);
        EXPECT_EQ(CultureIntOf(s, "Post#1\\FIELD_COLOR"), c.text) << c.color << " " << c.fill;
    }
}

TEST(LayerColor, ApdSymbolBorderStaysBlack)
{
    CKvSettings s;
    s.SetLayerID(L_APDS);
    s.SetInteger("Post#1\\LAYER_COLOR", 12);
    CKvSettingsManager::SetLayerColorToCultureColor(&s);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\APD_SYMBOL_BORDER_COLOR"), 0);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\USET#0\\COLOR"), 12);
}

TEST(LayerColor, FinalBorderColoursLinesDetailsAndTwoLegends)
{
    CKvSettings s;
    s.SetLayerID(L_FINAL_BORDER);
    s.SetInteger("Post#1\\LAYER_COLOR", 4);
    s.SetInteger("Post#1\\BORDER_DETAIL\\TRIM_LINE\\LINETYPE", 2);
    s.SetVecString("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", {"PIPE_LEGEND", "SAND_LEGEND", "FIELDS_LEGEND"});
    CKvSettingsManager::SetLayerColorToCultureColor(&s);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\BORDER_DETAIL\\TRIM_LINE\\LINECOLOR"), 4);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\BORDER_DETAIL\\BORDER_LINE\\LINECOLOR"), 4);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\TITLE_BLOCK_DETAIL\\TD_FILL_COLOR"), 4);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\PROJ_TEXT_DETAIL\\TD_TEXT_COLOR"), 4);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\LEGEND_DETAIL\\SAND_LEGEND\\TD_LINE_COLOR"), 4);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\LEGEND_DETAIL\\FIELDS_LEGEND\\TD_LINE_COLOR"), -1);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\LEGEND_DETAIL\\WELL_LEGEND\\TD_LINE_COLOR"), -1);
    // Line types are not colours.
    EXPECT_EQ(CultureIntOf(s, "Post#1\\BORDER_DETAIL\\TRIM_LINE\\LINETYPE"), 2);
    EXPECT_EQ(CultureIntOf(s, "Post#1\\BORDER_DETAIL\\BORDER_LINE\\LINETYPE"), -1);
    // 2 lines + 4 details x 3 + 2 legends x 3, the layer colour, the line type.
    EXPECT_EQ(s.GetSettingsCount(), 2 + 12 + 6 + 1 + 1 + 1);

    CKvSettings defaults;
    defaults.SetLayerID(L_FINAL_BORDER);
    CKvSettingsManager::SetLayerColorToCultureColor(&defaults);
    EXPECT_EQ(CultureIntOf(defaults, "Post#1\\LEGEND_DETAIL\\WELL_LEGEND\\TD_TEXT_COLOR"), 8);
    EXPECT_EQ(CultureIntOf(defaults, "Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\TD_FILL_COLOR"), 8);
}

TEST(LayerColor, LayersWithoutAListAreUnchanged)
{
    for (E_Layer layer : {L_WELLS, L_BIDS, L_SCOUT, L_CUSTOM, L_SHAPE, L_WELL_TOPS}) {
        CKvSettings s;
        s.SetLayerID(layer);
        s.SetInteger("Post#1\\LAYER_COLOR", 3);
        CKvSettingsManager::SetLayerColorToCultureColor(&s);
        EXPECT_EQ(s.GetSettingsCount(), 1) << layer;
    }
    CKvSettingsManager::SetLayerColorToCultureColor(nullptr);
}
