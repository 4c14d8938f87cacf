// Defaults of the Wells layer: layer and post options, symbol, directional,
// tops and text options, posted fields and their placement (and the GIS
// placement), the well sub-layers, the user set, the upgrade of old stores
// and the change lists.
#include "defaults_expect.h"

#include <sstream>

using namespace kvdefaults;

namespace {

class WellsDefaults : public DefaultsTest
{
};

// Layer-level items and the post's general options.
const std::vector<Item> kLayerItems = {
    Bool("RPT_USE_MAP_PROJ", true), Bool("MAP_FEET", true),         Int("MAP_PROJECTION", -1),
    Bool("ON_OFF", true),           Int("MAP_SCALE", 4000),         List("POST_LIST", {"Post#1"}),
};

const std::vector<Item> kPostItems = {
    Int("LAYER_COLOR", 6),
    Bool("ON_OFF", true),
    Int("FONT_SIZE", 300),
    Str("RPT_FORMAT", "List Report"),
    Bool("POST_INACTIVEWELL_DIFF_COLOR", false),
    Bool("ADV_REPLACE_STD_SYM", false),
    Bool("APPLY_CUSTOM_OFFSET", true),
    List("CHOSEN_LIST_ITEMS_OLD", {}),
    Int("REFRESH_LEVEL", 3),
    Int("ADV_SPECIAL_SYM", 0),
    Str("TEX_HJUST", "CENTER"),
    Str("TEX_VJUST", "ON"),
    // Symbol options.
    Bool("ADV_CLIP_WELLS", true),
    Bool("ADV_PLOT_OCS", false),
    Bool("ADV_PLOT_OPER", false),
    Bool("ADV_BOTTOM_LOC", true),
    Bool("ADV_SURF_LOC", true),
    Bool("ADV_PLOT_NEG", false),
    Int("ADV_MAX_DIR", 0),
    Dbl("ADV_WELL_SYMBOL_SIZE", 0.1),
    Bool("ADV_TVD_DEPTH_TYPE", true),
    Bool("ADV_ALL_DIR_PTS", true),
    Bool("ADV_INACTIVE_WELLS", true),
    // Directional surveys.
    Bool("DIR_SHOW_DIR", true),
    Bool("DIR_SHOW_STRAIGHT", true),
    Bool("DIR_SURFACE_CENTER", true),
    Bool("DIR_BOTTOM_CENTER", true),
    Int("DIR_BHL_FROM", 1),
    Int("DIR_DEPTH_TYPE", 0),
    Bool("DIR_PLOT_NEG", false),
    Int("DIR_MIN_OFFSET", 0),
    Bool("DIR_PLOT_TEXT", true),
    Str("DIR_TEXT_HEIGHT", "0.05"),
    Int("DIR_DEPTH_INTERVAL", 1000),
    Int("DIR_DIST_FROM_LOC", 500),
    Int("DIR_LINE_WIDTH", 0),
    Int("DIR_LINE_TYPE", 0),
    // Tops.
    Bool("TOP_DISPLAY", false),
    Bool("TOP_INDICATION", false),
    Int("TOP_PLOTTOPS", 0),
    Bool("TOP_POSTFAULT", false),
    Bool("TOP_POSTECO", true),
    Bool("TOP_POSTPALEO", true),
    Bool("TOP_POSTGEO", true),
    Bool("TOP_POSTDEPTHTOP", true),
    Bool("TOP_POSTDEPTHBASE", false),
    Bool("TOP_POSTTIME", true),
    Bool("TOP_POSTNAME", true),
    Bool("TOP_POSTDEPTH", true),
    Int("TOP_DEPTHTYPE", 0),
    Bool("TOP_PLOTNET", false),
    Bool("TOP_COMPUTEDTVD", true),
    Bool("TOP_OVERRIDEDB", false),
    Str("TOP_TEXTHT", "0.05"),
    Int("TOP_TEXTANNOTE", 1),
    // Post-wide text.
    Dbl("TEX_TEXTHT", 0.05),
    Dbl("TEX_GRIDSIZE", 0.1),
    Dbl("TEX_SYMBOLDISTANCE", 0.1),
    Bool("ABBREVIATE_OP", true),
    Bool("WELL_MD_TVD_SUFFIX", true),
    // Choice of posted fields, sub-layer data type and user sets.
    List("CHOSEN_LIST_ITEMS", {"WELL_NUMBER", "MEASURED_DEPTH", "TRUE_VERT_DEPTH", "OCS_NUMBER", "OPERATOR_NAME"}),
    Int("MUL_DATATYPE", 0),
    List("USET_LIST", {"USET#1"}),
};

// The posted fields: display name and placement.
struct Field
{
    const char* moniker;
    const char* name;
    const char* hjust;
    const char* vjust;
    double hoffset;
    double voffset;
};

const Field kFields[] = {
    {"OCS_NUMBER", "OCS Number", "CENTER", "ON", 0.0, 2.0},
    {"WELL_NUMBER", "Well Number", "LEFT", "ON", 0.0, 1.0},
    {"LETTER_'V'_FOR_VEL.", "Well Velocities", "RIGHT", "BELOW", -0.5, 0.0},
    {"LETTER_'L'_FOR_LOG", "Well Logs", "LEFT", "BELOW", 1.0, 0.0},
    {"MEASURED_DEPTH", "Well MD", "CENTER", "ON", 0.0, -1.0},
    {"TRUE_VERT_DEPTH", "Well TVD", "CENTER", "ON", 0.0, -2.0},
    {"OPERATOR_NAME", "Operator Name", "CENTER", "ON", 0.0, 3.0},
    {"WELL_NAME", "Well Name", "LEFT", "ON", 1.0, 1.0},
    {"API_NUMBER", "Api Number", "CENTER", "ON", 0.0, -4.0},
    {"LAST_MUD_WEIGHT", "Last Mud Weight", "CENTER", "ON", 0.0, -3.0},
    {"LAST_DRILLING_RECORD", "Last Drilling Record", "CENTER", "ON", 0.0, -4.0},
    {"WELLS_PROSPECT_NAME", "Prospect Name", "CENTER", "ON", 0.0, 4.0},
    {"WELLS_RESERVOIR_NAME", "Reservoir Name", "CENTER", "ON", 0.0, -4.0},
    {"FIRST_TOP_NAME", "First Top Name", "CENTER", "ON", 0.0, -3.0},
    {"WELLS_PROPOSED_MD", "Proposed MD", "CENTER", "ON", 0.0, -1.0},
    {"WELLS_PROPOSED_TVD", "Proposed TVD", "CENTER", "ON", 0.0, -2.0},
};

// Field-specific flags.
const std::vector<Item> kFieldFlags = {
    Bool("WELL_NUMBER\\ABE_PREFIX", false),
    Bool("MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", false),
    Bool("TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD", false),
    Bool("OPERATOR_NAME\\ABBREVIATE_OP", true),
    Bool("OPERATOR_NAME\\STANDARD_OPABBR", true),
    Bool("WELLS_PROPOSED_MD\\WELLS_POST_PROPMD_IFNO_MD", true),
    Bool("WELLS_PROPOSED_TVD\\WELLS_POST_PROPTVD_IFNO_MD", true),
};

// The sub-layer groups: colour, whether a dataset and a list of user sets
// are written, whether a line type is.
struct SubLayer
{
    const char* group;
    int color;
    bool datasetAndList;
    bool lineType;
};

const SubLayer kSubLayers[] = {
    {"MUL_WELLLOG", 3, false, false},  {"MUL_WELLTOP", 3, true, false},  {"MUL_WELLVEL", 5, true, false},
    {"MUL_WELLPROD", 5, true, false},  {"MUL_WELLCOMP", 5, true, false}, {"MUL_WELLTEST", 5, true, false},
    {"MUL_WELLDIR", 5, false, true},
};

const std::vector<Item> kUserSet = {
    Int("COLOR", 6),
    Int("INACTIVE_WELL_COLOR", 6),
    Str("DATASET", "GULF_MEXICO"),
    Str("QUAL_NAME", "GULF_MEXICO"),
    Int("LINE_WIDTH", 0),
    Bool("SELECT_ALL", true),
    Bool("USET_CHANGED", false),
};

const std::vector<Item> kChangeLists = {
    List("POST_REQUERY",
         {"WELLS_PROPOSED_MD\\WELLS_POST_PROPMD_IFNO_MD", "WELLS_PROPOSED_TVD\\WELLS_POST_PROPTVD_IFNO_MD",
          "MUL_WELLLOG\\USET_LIST", "MUL_WELLTOP\\USET_LIST", "MUL_WELLVEL\\USET_LIST", "MUL_WELLDIR\\USET_LIST",
          "MUL_WELLBHP\\USET_LIST", "DIR_BHL_FROM", "DIR_SHOW_STRAIGHT", "DIR_SHOW_DIR"}),
    List("POST_REBUILD",
         {"POST_INACTIVEWELL_DIFF_COLOR",
          "APPLY_CUSTOM_OFFSET",
          "ADV_REPLACE_STD_SYM",
          "ADV_SPECIAL_SYM",
          "TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD",
          "MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD",
          "OPERATOR_NAME\\STANDARD_OPABBR",
          "ADV_CLIP_WELLS",
          "ADV_PLOT_OCS",
          "ADV_PLOT_OPER",
          "ADV_BOTTOM_LOC",
          "ADV_SURF_LOC",
          "ADV_PLOT_NEG",
          "ADV_WELL_SYMBOL_SIZE",
          "ADV_TVD_DEPTH_TYPE",
          "ADV_INACTIVE_WELLS",
          "DIR_SURFACE_CENTER",
          "DIR_BOTTOM_CENTER",
          "DIR_DEPTH_TYPE",
          "DIR_PLOT_NEG",
          "DIR_MIN_OFFSET",
          "DIR_PLOT_TEXT",
          "DIR_TEXT_HEIGHT",
          "DIR_DEPTH_INTERVAL",
          "DIR_DIST_FROM_LOC",
          "TEX_TEXTHT",
          "TEX_HJUST",
          "TEX_VJUST",
          "TEX_GRIDSIZE",
          "TEX_SYMBOLDISTANCE",
          "WELL_NUMBER\\ABE_PREFIX",
          "OPERATOR_NAME\\ABBREVIATE_OP",
          "CHOSEN_LIST_ITEMS",
          "TOP_PLOTTOPS",
          "TOP_POSTFAULT",
          "TOP_POSTECO",
          "TOP_POSTPALEO",
          "TOP_POSTGEO",
          "TOP_POSTDEPTHTOP",
          "TOP_POSTDEPTHBASE",
          "TOP_POSTDEPTH",
          "TOP_POSTTIME",
          "TOP_POSTNAME",
          "TOP_DEPTHTYPE",
          "TOP_PLOTNET",
          "TOP_COMPUTEDTVD",
          "TOP_OVERRIDEDB",
          "TOP_TEXTHT",
          "TOP_TEXTANNOTE",
          "WELL_MD_TVD_SUFFIX"}),
    List("POST_MODIFY", {"DIR_LINE_WIDTH", "DIR_LINE_TYPE", "TOP_DISPLAY", "TOP_INDICATION"}),
    List("USET_REQUERY",
         {"DATASET", "USED_FIELDS", "SELECT_ALL", "PRODUCTION_TERM", "PRODUCTION_EXCLUDE", "CONV_FACTOR"}),
    List("USET_REBUILD", {"COLOR", "INACTIVE_WELL_COLOR"}),
    List("USET_MODIFY", {"LINE_WIDTH", "LINE_TYPE"}),
};

// Every item of a reset store outside a GIS project, and nothing else.
void ExpectCompleteReset(const CKvSettings& store)
{
    ExpectItems(store, "", kLayerItems);
    ExpectItems(store, "Post#1", kPostItems);
    for (const Field& field : kFields) {
        ExpectItems(store, std::string("Post#1\\") + field.moniker,
                    {Str("DESCRIPTIVE_NAME", field.name), Str("TEX_HJUST", field.hjust), Str("TEX_VJUST", field.vjust),
                     Dbl("TEX_HOFFSET", field.hoffset), Dbl("TEX_VOFFSET", field.voffset),
                     Dbl("TEX_TEXTHT", 0.05), Int("TEXT_WEIGHT", 0)});
    }
    ExpectItems(store, "Post#1", kFieldFlags);
    for (const SubLayer& sub : kSubLayers) {
        const std::string group = std::string("Post#1\\") + sub.group;
        ExpectItems(store, group + "\\USET#1",
                    {Int("COLOR", sub.color), Int("INACTIVE_WELL_COLOR", sub.color), Int("LINE_WIDTH", 0),
                     Bool("SELECT_ALL", true), Bool("USET_CHANGED", false)});
        EXPECT_EQ(Exists(store, group + "\\USET#1\\DATASET"), sub.datasetAndList) << group;
        EXPECT_EQ(Exists(store, group + "\\USET_LIST"), sub.datasetAndList) << group;
        if (sub.datasetAndList) {
            EXPECT_TRUE(Has(store, group, Str("USET#1\\DATASET", "GULF_MEXICO")));
            EXPECT_TRUE(Has(store, group, List("USET_LIST", {"USET#1"})));
        }
        EXPECT_EQ(Exists(store, group + "\\USET#1\\LINE_TYPE"), sub.lineType) << group;
        if (sub.lineType) {
            EXPECT_TRUE(Has(store, group, Int("USET#1\\LINE_TYPE", 0)));
        }
    }
    EXPECT_FALSE(Exists(store, "Post#1\\MUL_WELLBHP\\USET_LIST"));
    ExpectItems(store, "Post#1\\USET#1", kUserSet);
    ExpectItems(store, "", kChangeLists);

    // Nothing else: 6 layer items, 63 post items, 16 fields of 7 items,
    // 7 flags, the sub-layers (5 log items, 7 items of each of five groups
    // with datasets, 6 directional items), 7 user-set items and the six
    // change lists: 247 in all.
    const int subLayerItems = 5 + 7 * 5 + 6;
    EXPECT_EQ(store.GetSettingsCount(),
              static_cast<int>(kLayerItems.size() + kPostItems.size() + 16 * 7 + kFieldFlags.size()) + subLayerItems
                  + 7 + 6);
}

CKvSettings ReadStore(const std::string& text)
{
    CKvSettings store;
    std::istringstream in(text);
    store.ReadNewSettings(in, "");
    return store;
}

} // namespace

TEST_F(WellsDefaults, ResetWritesEveryItemOutsideGis)
{
    auto m = Manager();
    ExpectCompleteReset(*m->GetLayerSettings(L_WELLS));
    // The sub-layers 59 to 65 read the same store.
    EXPECT_EQ(m->GetLayerSettings(L_WELL_TOPS), m->GetLayerSettings(L_WELLS));

    auto plain = Manager(false, "other");
    ExpectCompleteReset(*plain->GetLayerSettings(L_WELLS));
}

TEST_F(WellsDefaults, GisProjectMovesFiveLabelsAndZeroesTheSetColour)
{
    struct Case
    {
        const char* install;
        bool shown;
    } cases[] = {{"FULL", true}, {"full", false}, {"", false}, {"VIEWER", false}};
    for (const Case& c : cases) {
        auto m = Manager(true, c.install);
        const CKvSettings& s = *m->GetLayerSettings(L_WELLS);
        SCOPED_TRACE(c.install);
        EXPECT_TRUE(Has(s, "", Bool("ON_OFF", c.shown)));
        EXPECT_TRUE(Has(s, "Post#1", Bool("ON_OFF", c.shown)));
        // Depends on the project alone.
        EXPECT_TRUE(Has(s, "Post#1", Int("USET#1\\COLOR", 0)));
        ExpectItems(s, "Post#1",
                    {Dbl("OCS_NUMBER\\TEX_HOFFSET", 2.0), Dbl("OCS_NUMBER\\TEX_VOFFSET", 1.0),
                     Dbl("OPERATOR_NAME\\TEX_HOFFSET", 2.0), Dbl("OPERATOR_NAME\\TEX_VOFFSET", 2.0),
                     Dbl("MEASURED_DEPTH\\TEX_HOFFSET", 0.0), Dbl("MEASURED_DEPTH\\TEX_VOFFSET", -2.0),
                     Dbl("TRUE_VERT_DEPTH\\TEX_HOFFSET", 0.0), Dbl("TRUE_VERT_DEPTH\\TEX_VOFFSET", -3.0),
                     Dbl("WELL_NUMBER\\TEX_HOFFSET", 0.0), Dbl("WELL_NUMBER\\TEX_VOFFSET", -1.0),
                     // Justification stays as outside a GIS project.
                     Str("WELL_NUMBER\\TEX_HJUST", "LEFT"), Str("OCS_NUMBER\\TEX_HJUST", "CENTER"),
                     Str("OPERATOR_NAME\\TEX_VJUST", "ON"),
                     // Other fields keep their placement.
                     Dbl("WELL_NAME\\TEX_HOFFSET", 1.0), Dbl("API_NUMBER\\TEX_VOFFSET", -4.0)});
    }
}

TEST_F(WellsDefaults, NewPostRestoresLayerItemsAndKeepsEarlierPosts)
{
    auto m = Manager();
    CKvSettings store(*m->GetLayerSettings(L_WELLS));
    store.SetBoolean("RPT_USE_MAP_PROJ", false);
    store.SetBoolean("MAP_FEET", false);
    store.SetInteger("MAP_PROJECTION", 12);
    store.SetInteger("MAP_SCALE", 24000);
    store.SetBoolean("ON_OFF", false);
    store.SetInteger("Post#1\\REFRESH_LEVEL", 1);
    store.SetInteger("Post#1\\USET#1\\COLOR", 2);
    const std::string post1 = DumpGroup(store, "Post#1\\");

    m->InitializePost(L_WELLS, &store, "Post#2");
    ExpectItems(store, "",
                {Bool("RPT_USE_MAP_PROJ", true), Bool("MAP_FEET", true), Int("MAP_PROJECTION", -1),
                 Int("MAP_SCALE", 4000), Bool("ON_OFF", false), List("POST_LIST", {"Post#1", "Post#2"})});
    EXPECT_EQ(DumpGroup(store, "Post#1\\"), post1);
    ExpectItems(store, "Post#2",
                {Int("REFRESH_LEVEL", 3), List("CHOSEN_LIST_ITEMS_OLD", {}), Bool("ON_OFF", true),
                 Int("USET#1\\COLOR", 6), Str("USET#1\\QUAL_NAME", "GULF_MEXICO"),
                 Str("MUL_WELLTOP\\USET#1\\DATASET", "GULF_MEXICO")});

    // The new post carries every post item of a reset post.
    CKvSettings fresh(*m->GetLayerSettings(L_WELLS));
    EXPECT_EQ(DumpGroup(store, "Post#2\\"), DumpGroup(fresh, "Post#1\\"));
}

TEST_F(WellsDefaults, OldStoresGetQualifierNamesFromTheirDatasets)
{
    const std::string old = "# KORVANE TAMBRIN PC VER 5.0\n"
                            "6 POST_LIST\n Post#1\nEND_OF_LIST\n"
                            "6 Post#1\\USET_LIST\n USET#1\n USET#2\n USET#3\nEND_OF_LIST\n"
                            "2 Post#1\\USET#1\\DATASET SOUTH_TEXAS\n"
                            "2 Post#1\\USET#3\\DATASET OTHER\n"
                            "2 Post#1\\USET#3\\QUAL_NAME Kept name\n"
                            "2 Post#1\\MUL_WELLTOP\\USET#1\\DATASET TOPS\n"
                            "6 Post#1\\MUL_WELLTOP\\USET_LIST\n USET#1\nEND_OF_LIST\n"
                            "END_OF_FILE\n";
    auto m = Manager();

    CKvSettings store = ReadStore(old);
    ASSERT_LT(store.GetVersion(), 5.1);
    m->InitializePost(L_WELLS, &store, "Post#2");
    ExpectItems(store, "Post#1",
                {Str("USET#1\\QUAL_NAME", "SOUTH_TEXAS"), Str("USET#2\\QUAL_NAME", ""),
                 Str("USET#3\\QUAL_NAME", "Kept name")});
    EXPECT_TRUE(Has(store, "Post#2", Str("USET#1\\QUAL_NAME", "GULF_MEXICO")));
    // Sub-layer user sets are not upgraded, and the version stays.
    EXPECT_FALSE(Exists(store, "Post#1\\MUL_WELLTOP\\USET#1\\QUAL_NAME"));
    EXPECT_LT(store.GetVersion(), 5.1);

    // The reserved post name runs the upgrade too, and adds no post.
    CKvSettings lists = ReadStore(old);
    m->InitializePost(L_WELLS, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_TRUE(Has(lists, "Post#1", Str("USET#1\\QUAL_NAME", "SOUTH_TEXAS")));
    EXPECT_TRUE(Has(lists, "", List("POST_LIST", {"Post#1"})));

    // A store of version 5.1 keeps its user set without a name.
    CKvSettings current = ReadStore("# KORVANE TAMBRIN PC VER 5.1\n" + old.substr(old.find('\n') + 1));
    m->InitializePost(L_WELLS, &current, "Post#2");
    EXPECT_FALSE(Exists(current, "Post#1\\USET#1\\QUAL_NAME"));
}

TEST_F(WellsDefaults, ReservedPostNameWritesOnlyTheChangeLists)
{
    auto m = Manager();
    CKvSettings store(*m->GetLayerSettings(L_WELLS));
    store.SetVecString("POST_MODIFY", {"SOMETHING_ELSE"});
    store.Delete("USET_REBUILD");
    store.SetInteger("MAP_SCALE", 100);
    store.SetInteger("Post#1\\LAYER_COLOR", 2);
    m->InitializePost(L_WELLS, &store, CKvSettingsManager::SM_INIT_POST_VECT);
    ExpectItems(store, "", kChangeLists);
    ExpectItems(store, "", {Int("MAP_SCALE", 100), List("POST_LIST", {"Post#1"})});
    EXPECT_TRUE(Has(store, "Post#1", Int("LAYER_COLOR", 2)));

    CKvSettings empty;
    m->InitializePost(L_WELLS, &empty, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(empty.GetSettingsCount(), 6);
}

TEST_F(WellsDefaults, TextHeightsOfTracksAndTopsAreTexts)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_WELLS);
    double height = -1;
    EXPECT_FALSE(s.GetDouble("Post#1\\DIR_TEXT_HEIGHT", height));
    EXPECT_FALSE(s.GetDouble("Post#1\\TOP_TEXTHT", height));
    EXPECT_EQ(height, -1);
}
