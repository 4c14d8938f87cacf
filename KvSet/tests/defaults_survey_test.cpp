// Defaults of the Water Depth, 2D Shotpoints, 3D Shotpoints and Platforms
// layers.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class SurveyDefaults : public DefaultsTest
{
};

// Water depth: the twenty post keys but the label colour.
const std::vector<Item> kDepthPost = {
    Bool("APPLY_CUSTOM_OFFSET", true),
    List("USET_LIST", {"USET#1"}),
    Int("LAYER_COLOR", 4),
    Bool("WD_PLOT_TEXT", true),
    Int("WD_TEXT_WEIGHT", 0),
    Dbl("WD_TEXT_HEIGHT", 0.06),
    Bool("WD_PLOT_MULT_TEXT", true),
    Dbl("WD_DIST_BETWEEN_TEXT", 5.0),
    Int("WD_LINEWIDTH", 0),
    Int("WD_LINECOLOR", 4),
    Int("WD_POLYGONCOLOR", 4),
    Int("WD_LINETYPE", 0),
    Bool("WD_PLOT_HEAVYLINES", false),
    Int("WD_HEAVY_LINEWIDTH", 2),
    List("WD_RANGE_LIST", {"Range#1", "Range#2", "Range#3", "Range#4"}),
    Bool("WD_FEET", true),
    Str("WD_FEET_SUFFIX", "Ft"),
    Bool("WD_METER", false),
    Str("WD_METER_SUFFIX", "M"),
    Str("USET#1\\DATASET", "GULF_MEXICO"),
};

// Minimum, maximum, contour, label and heavy-line intervals per range.
const double kRanges[4][5] = {
    {0, 100, 20, 20, 40},
    {100, 500, 50, 50, 100},
    {500, 1000, 100, 100, 200},
    {1000, 50000, 1000, 1000, 2000},
};

void ExpectRanges(const CKvSettings& s, const std::string& post)
{
    for (int i = 0; i < 4; ++i)
        ExpectItems(s, post + "\\Range#" + std::to_string(i + 1),
                    {Dbl("WD_RANGE_MIN", kRanges[i][0]), Dbl("WD_RANGE_MAX", kRanges[i][1]),
                     Dbl("WD_CONTOUR_INTERVAL", kRanges[i][2]), Dbl("WD_ANNOTATE_INTERVAL", kRanges[i][3]),
                     Dbl("WD_HEAVY_LINE_INTERVAL", kRanges[i][4])});
}

const std::vector<Item> kDepthLists = {
    List("POST_REQUERY", {"DATASET", "ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD",
         {"APPLY_CUSTOM_OFFSET", "WD_RANGE_LIST", "WD_FEET", "WD_FEET_SUFFIX", "WD_METER", "WD_METER_SUFFIX",
          "WD_PLOT_TEXT", "WD_PLOT_MULT_TEXT", "WD_DIST_BETWEEN_TEXT", "WD_TEXT_HEIGHT", "WD_PLOT_HEAVYLINES"}),
    List("POST_MODIFY", {"WD_TEXT_WEIGHT", "WD_TEXT_COLOR", "WD_LINEWIDTH", "WD_LINECOLOR", "WD_POLYGONCOLOR",
                         "WD_LINETYPE", "WD_HEAVY_LINEWIDTH"}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {}),
    List("USET_MODIFY", {}),
};

// 2-D: shared post keys, user set and the layer's own keys.
const std::vector<Item> k2DPost = {
    Int("LAYER_COLOR", 6),
    List("USET_LIST", {"USET#0"}),
    Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false),
    Str("DATASET", "TGSGOM"),
    Bool("APPLY_CUSTOM_OFFSET", true),
    Bool("POST_BY_DIST", false),
    Bool("POST_BY_INC", false),
    Bool("POST_DB_PTS", true),
    Bool("POST_SYMBOL_ON_OFF", true),
    Bool("2D_SAME_SYMBOL_COLOR", true),
    Int("2D_SYMBOL_COLOR", 5),
    Int("2D_SYMBOL_WEIGHT", 1),
    Int("2D_SYMBOL_TYPE", 3),
    Dbl("2D_SYMBOL_SIZE", 0.02),
    Dbl("2D_PT_DISTANCE", 0.5),
    Int("2D_PT_INCREMENT", 10),
    Int("2D_OFFSET", 0),
    Bool("POST_ANNOTATION_ON_OFF", true),
    Bool("ANNOTATE_FIRST_AND_LAST_PTS", false),
    Bool("2D_SAME_TEXT_COLOR", true),
    Int("2D_TEXT_COLOR", 5),
    Int("2D_TEXT_WEIGHT", 1),
    Dbl("2D_TEXT_HEIGHT", 0.06),
    Dbl("2D_TEXT_DISTANCE", 2.0),
    Int("2D_TEXT_INCREMENT", 40),
    Str("2D_TEXT_LOCATION", "RIGHT"),
    Bool("2D_PLOT_LINENUM", true),
    Bool("2D_PLOT_LN_AT_BEG", true),
    Bool("2D_PLOT_LN_AT_END", true),
    Bool("2D_FORCE_LN_INSIDE", true),
    Bool("2D_ADD_LN_PREFIX", false),
    Bool("2D_LN_SAME_TEXT_COLOR", true),
    Bool("2D_LN_SAME_SYM_COLOR", true),
    Int("2D_LN_TEXT_COLOR", 5),
    Int("2D_LN_SYM_COLOR", 5),
    Int("2D_LN_SYM_TYPE", 1),
    Dbl("2D_PLOT_LN_BEGEND_DIST", 5.0),
    Dbl("2D_FORCE_INSIDE_OFFSET", 2.0),
    Dbl("2D_LN_TEXT_HEIGHT", 0.08),
    Str("2D_LN_PREFIX_OPT", "PRE#"),
    Bool("2D_IGNORE_RESHOOT", false),
    Str("USET#0\\DATASET", "TGSGOM"),
    Int("USET#0\\COLOR", 5),
    Int("USET#0\\TYPE", 0),
    Int("USET#0\\WIDTH", 0),
    Int("USET#0\\FONT_SIZE", 800),
    Bool("USET#0\\POST_2D_TRACK_LINE", true),
};

const std::vector<Item> k2DLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD",
         {"ANNOTATE_FIRST_AND_LAST_PTS", "APPLY_CUSTOM_OFFSET", "2D_IGNORE_RESHOOT", "POST_SYMBOL_ON_OFF",
          "POST_ANNOTATION_ON_OFF", "POST_BY_DIST", "POST_BY_INC", "POST_DB_PTS", "2D_SYMBOL_TYPE", "2D_SYMBOL_SIZE",
          "2D_PT_DISTANCE", "2D_PT_INCREMENT", "2D_OFFSET", "2D_TEXT_HEIGHT", "2D_TEXT_DISTANCE", "2D_TEXT_INCREMENT",
          "2D_TEXT_LOCATION", "2D_PLOT_LINENUM", "2D_PLOT_LN_AT_BEG", "2D_PLOT_LN_AT_END", "2D_FORCE_LN_INSIDE",
          "2D_ADD_LN_PREFIX", "2D_LN_SYM_TYPE", "2D_PLOT_LN_BEGEND_DIST", "2D_FORCE_INSIDE_OFFSET",
          "2D_LN_TEXT_HEIGHT", "2D_LN_PREFIX_OPT"}),
    List("POST_MODIFY",
         {"2D_SAME_TEXT_COLOR", "2D_SAME_SYMBOL_COLOR", "2D_SYMBOL_COLOR", "2D_SYMBOL_WEIGHT", "2D_TEXT_COLOR",
          "2D_TEXT_WEIGHT", "2D_LN_SAME_TEXT_COLOR", "2D_LN_SAME_SYM_COLOR", "2D_LN_TEXT_COLOR", "2D_LN_SYM_COLOR"}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {"POST_2D_TRACK_LINE"}),
    List("USET_MODIFY", {"COLOR", "TYPE", "WIDTH"}),
};

// 3-D: every key but the two project-dependent colours.
std::vector<Item> Post3D()
{
    std::vector<Item> items = {
        Int("LAYER_COLOR", 1),           List("USET_LIST", {"USET#0"}),      Bool("ALL_QUALIFIERS", true),
        Bool("SELECT_QUALIFIER", false), Str("DATASET", "VERITAS_SPEC"),     Str("USET#0\\DATASET", "VERITAS_SPEC"),
        Bool("USET#0\\PLOT_BOUNDARY", true), Int("USET#0\\TYPE", 0),         Int("USET#0\\WIDTH", 0),
        Bool("USET#0\\LEASE_COLOR_FILL", false), Int("USET#0\\FILL_COLOR", 4), Int("USET#0\\FONT_SIZE", 800),
    };
    // Inline and crossline: the same keys, with INLINE or XLINE.
    struct Direction
    {
        const char* part;
        bool numbered;
        int textColor;
        int symbol;
        int symbolColor;
    } directions[] = {{"INLINE", false, 8, 1, 5}, {"XLINE", true, 2, 3, 4}};
    for (const Direction& d : directions) {
        const std::string p = std::string("3D_") + d.part;
        items.push_back(Int(p + "_POINT_INCREMENT", 100));
        items.push_back(Int(p + "_POINT_OFFSET", 0));
        items.push_back(Bool(p + "_CHECK_TRACKLINE", false));
        items.push_back(Int(p + "_COLOR", 8));
        items.push_back(Int(p + "_WIDTH", 0));
        items.push_back(Int(p + "_TYPE", 0));
        items.push_back(Bool(p + "_CHECK_LINENUM", d.numbered));
        items.push_back(Int(p + "NUM_INC", 100));
        items.push_back(Int(p + "NUM_OFFSET", 0));
        items.push_back(Dbl(p + "_TEXT_HEIGHT", 0.08));
        items.push_back(Int(p + "_TEXT_COLOR", d.textColor));
        items.push_back(Int(p + "_TEXT_WIDTH", 0));
        items.push_back(Int(p + "_SYMBOL", d.symbol));
        items.push_back(Int(p + "_SYMBOL_COLOR", d.symbolColor));
        items.push_back(Bool(p + "_ADD_NUM_TO_BEG", true));
        items.push_back(Bool(p + "_ADD_NUM_TO_END", false));
    }
    for (const Item& item :
         {Bool("3D_CHECK_ADD_PT", false), Bool("3D_PT_ALIGN_INLINE", true), Bool("3D_PT_ALIGN_XLINE", false),
          Int("3D_PT_SYMBOL", 3), Int("3D_PT_SYMBOL_COLOR", 5), Dbl("3D_PT_SYMBOL_RADIUS", 0.0225),
          Bool("3D_CHECK_ADD_PTNUM", false), Bool("3D_LOC_INLINE", true), Bool("3D_LOC_XLINE", false),
          Bool("3D_LOC_ABOVE", false), Int("3D_PTNUM_INC", 100), Int("3D_PTNUM_OFFSET", 0),
          Dbl("3D_PTNUM_TEXT_HEIGHT", 0.05), Dbl("3D_PTNUM_TEXT_OFFSET", 0.05), Int("3D_PTNUM_COLOR", 6),
          Int("3D_PTNUM_TEXT_WEIGHT", 0), Bool("POST_3D_SURVEYNAME", true), Dbl("3D_SURVEY_TEXTHEIGHT", 0.25),
          Int("3D_SURVEY_TEXTWEIGHT", 0)})
        items.push_back(item);
    return items;
}

Strings Rebuild3D()
{
    Strings list;
    for (const char* d : {"INLINE", "XLINE"}) {
        const std::string p = std::string("3D_") + d;
        for (const char* suffix : {"_TEXT_WIDTH", "_WIDTH", "_TYPE", "_POINT_INCREMENT", "_POINT_OFFSET",
                                   "_CHECK_TRACKLINE", "_CHECK_LINENUM", "NUM_INC", "NUM_OFFSET", "_TEXT_HEIGHT",
                                   "_ADD_NUM_TO_BEG", "_ADD_NUM_TO_END", "_SYMBOL"})
            list.push_back(p + suffix);
    }
    for (const char* key :
         {"3D_CHECK_ADD_PT", "3D_PT_ALIGN_INLINE", "3D_PT_ALIGN_XLINE", "3D_PT_SYMBOL_RADIUS", "3D_CHECK_ADD_PTNUM",
          "3D_LOC_INLINE", "3D_LOC_XLINE", "3D_LOC_ABOVE", "3D_PT_SYMBOL", "3D_PTNUM_INC", "3D_PTNUM_OFFSET",
          "3D_PTNUM_TEXT_HEIGHT", "3D_PTNUM_TEXT_OFFSET", "3D_PTNUM_TEXT_WEIGHT", "POST_3D_SURVEYNAME",
          "3D_SURVEY_TEXTHEIGHT"})
        list.push_back(key);
    return list;
}

const std::vector<Item> k3DLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD", Rebuild3D()),
    List("POST_MODIFY",
         {"3D_INLINE_COLOR", "3D_INLINE_TEXT_COLOR", "3D_INLINE_SYMBOL_COLOR", "3D_XLINE_COLOR",
          "3D_XLINE_TEXT_COLOR", "3D_XLINE_SYMBOL_COLOR", "3D_PT_SYMBOL_COLOR", "3D_PTNUM_COLOR",
          "3D_SURVEY_TEXTCOLOR", "3D_SURVEY_TEXTWEIGHT"}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {"PLOT_BOUNDARY", "LEASE_COLOR_FILL"}),
    List("USET_MODIFY", {"COLOR", "TYPE", "WIDTH", "FILL_COLOR"}),
};

// Platforms: every key but the project-dependent text colour.
const std::vector<Item> kPlatformPost = {
    Int("LAYER_COLOR", 5),
    List("USET_LIST", {"USET#0"}),
    Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false),
    Str("RPT_FORMAT", "List Report"),
    Bool("APPLY_CUSTOM_OFFSET", true),
    Bool("PLATFORM_STANDARD_OPABBR", true),
    Bool("PLATFORM_SHORT_OPABBR", false),
    List("CHOSEN_LIST_ITEMS", {"STRUC_NAME"}),
    Dbl("PF_SYMBOL_SIZE", 0.25),
    Bool("PF_ABANDONED_DARK", true),
    Bool("PF_REMOVED_NOFILL", true),
    Int("USET#0\\COLOR", 5),
    Int("USET#0\\FONT_SIZE", 800),
    Str("USET#0\\DATASET", "GULF_MEXICO"),
    Str("STRUC_NAME\\DESCRIPTIVE_NAME", "Structure"),
    Int("STRUC_NAME\\TEXT_WEIGHT", 0),
    Dbl("STRUC_NAME\\TEXT_HEIGHT", 0.025),
    Dbl("STRUC_NAME\\TEXT_OFFSET", 0.01),
    Bool("STRUC_NAME\\PF_ABBREVIATE_OP", true),
};

const std::vector<Item> kPlatformLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD",
         {"APPLY_CUSTOM_OFFSET", "PF_COMPANY\\ABBREVIATE_OP", "PF_COMPANY\\STANDARD_OPABBR",
          "PLATFORM_STANDARD_OPABBR", "PLATFORM_SHORT_OPABBR", "PF_SYMBOL_SIZE", "PF_ABANDONED_DARK",
          "PF_REMOVED_NOFILL", "CHOSEN_LIST_ITEMS"}),
    List("POST_MODIFY", {}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {}),
    List("USET_MODIFY", {"COLOR"}),
};

const std::vector<Item> kHiddenTop = {Bool("ON_OFF", false), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})};

} // namespace

TEST_F(SurveyDefaults, WaterDepthResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_WATER_DEPTH);
    ExpectItems(s, "", kHiddenTop);
    ExpectItems(s, "Post#1", kDepthPost);
    EXPECT_TRUE(Has(s, "Post#1", Int("WD_TEXT_COLOR", 8)));
    ExpectRanges(s, "Post#1");
    ExpectItems(s, "", kDepthLists);
    // Three top-level items, twenty post keys, one user-set key, twenty
    // range values and six lists.
    EXPECT_EQ(s.GetSettingsCount(), 3 + 20 + 1 + 20 + 6);
}

TEST_F(SurveyDefaults, ShotPointsResetInFull)
{
    auto m = Manager();
    const CKvSettings& s2 = *m->GetLayerSettings(L_2D_SHOTPOINTS);
    ExpectItems(s2, "", kHiddenTop);
    ExpectItems(s2, "Post#1", k2DPost);
    ExpectItems(s2, "", k2DLists);
    EXPECT_EQ(k2DPost.size(), 42u + 6u);
    EXPECT_EQ(s2.GetSettingsCount(), 3 + 42 + 6 + 6);

    const CKvSettings& s3 = *m->GetLayerSettings(L_3D_SHOTPOINTS);
    ExpectItems(s3, "", kHiddenTop);
    ExpectItems(s3, "Post#1", Post3D());
    ExpectItems(s3, "Post#1", {Int("USET#0\\COLOR", 8), Int("3D_SURVEY_TEXTCOLOR", 6)});
    ExpectItems(s3, "", k3DLists);
    EXPECT_EQ(Rebuild3D().size(), 42u);
    EXPECT_FALSE(Exists(s3, "Post#1\\APPLY_CUSTOM_OFFSET"));
    // 57 post keys and 8 user-set keys.
    EXPECT_EQ(s3.GetSettingsCount(), 3 + 57 + 8 + 6);
}

TEST_F(SurveyDefaults, PlatformsResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_PLATFORMS);
    ExpectItems(s, "", kHiddenTop);
    ExpectItems(s, "Post#1", kPlatformPost);
    EXPECT_TRUE(Has(s, "Post#1", Int("STRUC_NAME\\TEXT_COLOR", 8)));
    ExpectItems(s, "", kPlatformLists);
    EXPECT_FALSE(Exists(s, "Post#1\\PF_COMPANY\\ABBREVIATE_OP"));
    // Twelve post keys, three user-set keys, six field keys.
    EXPECT_EQ(s.GetSettingsCount(), 3 + 12 + 3 + 6 + 6);
}

TEST_F(SurveyDefaults, GisProjectChangesOnlyTheTextAndOutlineColours)
{
    auto plain = Manager();
    auto gis = Manager(true, "FULL");
    struct Case
    {
        E_Layer layer;
        Strings keys; // the keys that hold 0 in a GIS project
    } cases[] = {
        {L_WATER_DEPTH, {"Post#1\\WD_TEXT_COLOR"}},
        {L_2D_SHOTPOINTS, {}},
        {L_3D_SHOTPOINTS, {"Post#1\\USET#0\\COLOR", "Post#1\\3D_SURVEY_TEXTCOLOR"}},
        {L_PLATFORMS, {"Post#1\\STRUC_NAME\\TEXT_COLOR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        CKvSettings expected(*plain->GetLayerSettings(c.layer));
        for (const std::string& key : c.keys) {
            EXPECT_TRUE(Has(*gis->GetLayerSettings(c.layer), "", Int(key, 0)));
            expected.SetInteger(key, 0);
        }
        EXPECT_EQ(Dump(*gis->GetLayerSettings(c.layer)), Dump(expected));
    }
}

TEST_F(SurveyDefaults, NewPostsAndListsOnly)
{
    auto m = Manager();
    struct Case
    {
        E_Layer layer;
        const std::vector<Item>* lists;
    } cases[] = {{L_WATER_DEPTH, &kDepthLists},
                 {L_2D_SHOTPOINTS, &k2DLists},
                 {L_3D_SHOTPOINTS, &k3DLists},
                 {L_PLATFORMS, &kPlatformLists}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        CKvSettings s(*m->GetLayerSettings(c.layer));
        s.SetBoolean("ON_OFF", true);
        s.SetInteger("MAP_SCALE", 50);
        m->InitializePost(c.layer, &s, "Post#2");
        ExpectItems(s, "", {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1", "Post#2"})});
        EXPECT_EQ(DumpGroup(s, "Post#2\\"), DumpGroup(s, "Post#1\\"));

        CKvSettings lists;
        m->InitializePost(c.layer, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
        EXPECT_EQ(lists.GetSettingsCount(), 6);
        ExpectItems(lists, "", *c.lists);
    }
}
