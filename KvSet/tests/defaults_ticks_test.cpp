// Defaults of the Tick Marks, KV Drawing and Shape layers.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class TickDefaults : public DefaultsTest
{
};

// The eleven colours that a GIS project sets to 0.
const Strings kTickColors = {
    "XY_EDGE_TICK_COLOR",     "XY_ANNOTATE_X_COLOR",          "XY_ANNOTATE_Y_COLOR",
    "XY_CENTER_TICK_COLOR",   "LL_EDGE_TICK_COLOR",           "LL_ANNOTATE_LAT_COLOR",
    "LL_ANNOTATE_LON_COLOR",  "LL_CENTER_TICK_COLOR",         "LL_ANNOTATE_LAT_CORNER_COLOR",
    "LL_ANNOTATE_LON_CORNER_COLOR", "TM_BNDS_COLOR",
};

// Every post key but the eleven colours.
const std::vector<Item> kTickPost = {
    Int("LAYER_COLOR", 8),
    List("USET_LIST", {"USET#0"}),
    Int("MAP_SCALE", 4000),
    Str("UNITS", "FEET"),
    Bool("XY_EDGE_TICKS", true),
    Int("XY_X_TICK_INCREMENT", 10000),
    Int("XY_Y_TICK_INCREMENT", 10000),
    Dbl("XY_TICK_SIZE", 0.25),
    Bool("XY_ANNOTATE_X", true),
    Str("XY_ANNOTATE_X_DIRECTION", "HORIZONTAL"),
    Str("XY_ANNOTATE_X_LOCATION", "BOTH"),
    Bool("XY_ANNOTATE_Y", true),
    Str("XY_ANNOTATE_Y_DIRECTION", "VERTICAL"),
    Str("XY_ANNOTATE_Y_LOCATION", "BOTH"),
    Bool("XY_CENTER_TICKS", true),
    Dbl("XY_TEXT_SIZE", 0.1),
    Int("XY_TEXT_WEIGHT", 0),
    Dbl("XY_TEXT_OFFSET", 0.05),
    Bool("LL_EDGE_TICKS", true),
    Int("LL_LAT_TICK_INCREMENT\\DEGREES", 0),
    Int("LL_LAT_TICK_INCREMENT\\MINUTES", 5),
    Dbl("LL_LAT_TICK_INCREMENT\\SECONDS", 0.0),
    Int("LL_LON_TICK_INCREMENT\\DEGREES", 0),
    Int("LL_LON_TICK_INCREMENT\\MINUTES", 5),
    Dbl("LL_LON_TICK_INCREMENT\\SECONDS", 0.0),
    Dbl("LL_TICK_SIZE", 0.5),
    Bool("LL_ANNOTATE_LAT", true),
    Str("LL_ANNOTATE_LAT_DIRECTION", "VERTICAL"),
    Str("LL_ANNOTATE_LAT_LOCATION", "EAST"),
    Bool("LL_ANNOTATE_LON", true),
    Str("LL_ANNOTATE_LON_DIRECTION", "HORIZONTAL"),
    Str("LL_ANNOTATE_LON_LOCATION", "SOUTH"),
    Bool("LL_CENTER_TICKS", true),
    Bool("LL_ANNOTATE_LAT_CORNER_ON", true),
    Str("LL_ANNOTATE_LAT_CORNER_DIRECITON", "VERTICAL"),
    Str("LL_ANNOTATE_LAT_CORNER", "BOTH"),
    Bool("LL_ANNOTATE_LON_CORNER_ON", true),
    Str("LL_ANNOTATE_LON_CORNER_DIRECTION", "HORIZONTAL"),
    Str("LL_ANNOTATE_LON_CORNER", "BOTH"),
    Dbl("LL_TEXT_SIZE", 0.2),
    Int("LL_TEXT_WEIGHT", 0),
    Dbl("LL_TEXT_OFFSET", 0.2),
    Bool("TM_BNDS_ON", true),
    Int("TM_BNDS_WT", 2),
    Int("TM_BOUNDS_TYPE", 0),
    Int("XY_Z_INTERVAL", 4000),
    Bool("XY_Z_HORIZONTAL_FRAME_ON", true),
    Bool("XY_Z_HORIZONTAL_FILLED_POLYGON_ON", true),
    Bool("XY_Z_HORIZONTAL_DEPTH_TEXT_ON", true),
    Bool("XY_Z_VERTICAL_WEST_WALL_ON", false),
    Bool("XY_Z_VERTICAL_EAST_WALL_ON", false),
    Bool("XY_Z_VERTICAL_SOUTH_WALL_ON", false),
    Bool("XY_Z_VERTICAL_NORTH_WALL_ON", false),
    Int("XY_Z_VERTICAL_WEST_WALL_COLOR", 6),
    Int("XY_Z_VERTICAL_EAST_WALL_COLOR", 6),
    Int("XY_Z_VERTICAL_SOUTH_WALL_COLOR", 6),
    Int("XY_Z_VERTICAL_NORTH_WALL_COLOR", 6),
    Int("XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR", 1),
};

const std::vector<Item> kTickLists = {
    List("POST_REQUERY",
         {"XY_X_TICK_INCREMENT",
          "XY_Y_TICK_INCREMENT",
          "LL_LAT_TICK_INCREMENT\\DEGREES",
          "LL_LAT_TICK_INCREMENT\\MINUTES",
          "LL_LAT_TICK_INCREMENT\\SECONDS",
          "LL_LON_TICK_INCREMENT\\DEGREES",
          "LL_LON_TICK_INCREMENT\\MINUTES",
          "LL_LON_TICK_INCREMENT\\SECONDS",
          "XY_TICK_SIZE",
          "LL_TICK_SIZE",
          "XY_ANNOTATE_X_DIRECTION",
          "XY_ANNOTATE_Y_DIRECTION",
          "LL_ANNOTATE_LAT_DIRECTION",
          "LL_ANNOTATE_LON_DIRECTION",
          "LL_ANNOTATE_LAT_CORNER_DIRECITON",
          "LL_ANNOTATE_LON_CORNER_DIRECTION",
          "XY_ANNOTATE_X_LOCATION",
          "XY_ANNOTATE_Y_LOCATION",
          "LL_ANNOTATE_LAT_LOCATION",
          "LL_ANNOTATE_LON_LOCATION",
          "LL_ANNOTATE_LAT_CORNER",
          "LL_ANNOTATE_LON_CORNER",
          "XY_EDGE_TICKS",
          "XY_ANNOTATE_X",
          "XY_ANNOTATE_Y",
          "XY_CENTER_TICKS",
          "LL_EDGE_TICKS",
          "LL_ANNOTATE_LAT",
          "LL_ANNOTATE_LON",
          "LL_ANNOTATE_LAT_CORNER_ON",
          "LL_ANNOTATE_LON_CORNER_ON",
          "LL_CENTER_TICKS"}),
    List("POST_REBUILD",
         {"TM_BNDS_ON", "LL_TEXT_SIZE", "LL_TEXT_OFFSET", "XY_TEXT_SIZE", "XY_TEXT_OFFSET", "XY_Z_INTERVAL",
          "XY_Z_HORIZONTAL_FRAME_ON", "XY_Z_HORIZONTAL_FILLED_POLYGON_ON", "XY_Z_HORIZONTAL_DEPTH_TEXT_ON",
          "XY_Z_VERTICAL_WEST_WALL_ON", "XY_Z_VERTICAL_EAST_WALL_ON", "XY_Z_VERTICAL_SOUTH_WALL_ON",
          "XY_Z_VERTICAL_NORTH_WALL_ON"}),
    List("POST_MODIFY",
         {"TM_BNDS_WT",
          "TM_BNDS_COLOR",
          "TM_BOUNDS_TYPE",
          "LL_TEXT_WEIGHT",
          "XY_TEXT_WEIGHT",
          "XY_EDGE_TICK_COLOR",
          "XY_ANNOTATE_X_COLOR",
          "XY_ANNOTATE_Y_COLOR",
          "XY_CENTER_TICK_COLOR",
          "LL_EDGE_TICK_COLOR",
          "LL_ANNOTATE_LAT_COLOR",
          "LL_ANNOTATE_LON_COLOR",
          "LL_ANNOTATE_LAT_CORNER_COLOR",
          "LL_ANNOTATE_LON_CORNER_COLOR",
          "LL_CENTER_TICK_COLOR",
          "XY_Z_VERTICAL_WEST_WALL_COLOR",
          "XY_Z_VERTICAL_EAST_WALL_COLOR",
          "XY_Z_VERTICAL_SOUTH_WALL_COLOR",
          "XY_Z_VERTICAL_NORTH_WALL_COLOR",
          "XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR"}),
};

void ExpectTickColors(const CKvSettings& s, const std::string& post, int color)
{
    for (const std::string& key : kTickColors)
        EXPECT_TRUE(Has(s, post, Int(key, color)));
}

void ExpectNoUserSetLists(const CKvSettings& s)
{
    for (const char* key : {"USET_REQUERY", "USET_REBUILD", "USET_MODIFY"})
        EXPECT_FALSE(Exists(s, key)) << key;
}

const std::vector<Item> kShapePost = {
    Int("LAYER_COLOR", 8),
    Bool("CLIP_ALL", true),
    Int("ES_POLYGON_PLOT_BOUNDRY", 1),
    Int("ES_POLYGON_BOUNDRY_WIDTH", 0),
    Int("ES_POLYGON_BOUNDRY_TYPE", 0),
    Int("ES_POLYGON_BOUNDRY_COLOR", 8),
    Int("ES_POLYGON_COLOR_FILL", 0),
    Int("ES_POLYGON_FILL_COLOR", 4),
    Int("ES_TEXT", 1),
    Int("ES_TEXT2", 0),
    Int("ES_TEXT_INDEX", 0),
    Int("ES_TEXT_INDEX2", 0),
    Dbl("ES_TEXT_HEIGHT", 0.1),
    Int("ES_TEXT_COLOR", 6),
    Int("ES_TEXT_WEIGHT", 0),
    Bool("SCALE_TEXT", true),
    List("CHOSEN_LIST_ITEMS", {}),
    Str("TEXT_HOR_LOC", "CENTER"),
    Str("TEXT_VER_LOC", "TOP"),
    Int("ES_POLYLINE_WIDTH", 0),
    Int("ES_POLYLINE_TYPE", 0),
    Int("ES_POLYLINE_COLOR", 8),
    Str("ES_TEXT_PLACEMENT", "CENTER"),
    Bool("ES_TEXT_MULTIPLE", false),
    Dbl("ES_TEXT_DISTANCE", 5.0),
    Int("ES_POINT_COLOR", 8),
    Int("ES_POINT_TYPE", 5),
    Dbl("ES_POINT_SIZE", 0.1),
};

const std::vector<Item> kShapeLists = {
    List("POST_REQUERY", {"POST_LIST", "CHOSEN_LIST_ITEMS"}),
    List("POST_REBUILD",
         {"CLIP_ALL", "ES_POLYGON_PLOT_BOUNDRY", "ES_POLYGON_COLOR_FILL", "ES_TEXT", "ES_TEXT2", "ES_TEXT_INDEX",
          "ES_TEXT_INDEX2", "ES_TEXT_FIELDS", "ES_TEXT_HEIGHT", "SCALE_TEXT", "ES_TEXT_PLACEMENT", "ES_POINT_TYPE",
          "ES_POINT_SIZE", "ES_TEXT_MULTIPLE", "ES_TEXT_DISTANCE", "TEXT_VER_LOC", "HORIZONTAL_JUSTIFICATION",
          "TEXT_HEIGHT", "TEXT_OFFSET"}),
    List("POST_MODIFY",
         {"ES_POLYLINE_TYPE", "ES_POLYLINE_WIDTH", "ES_POLYLINE_COLOR", "ES_POLYGON_BOUNDRY_TYPE",
          "ES_POLYGON_BOUNDRY_WIDTH", "ES_POLYGON_BOUNDRY_COLOR", "ES_POLYGON_FILL_COLOR", "ES_TEXT_COLOR",
          "ES_TEXT_WEIGHT", "ES_POINT_COLOR", "TEXT_COLOR", "TEXT_WEIGHT"}),
    List("USET_REQUERY", {"CLIP"}),
    List("USET_MODIFY", {}),
};

const std::vector<Item> kDrawingLists = {
    List("POST_REQUERY", {"POST_LIST", "CLIP"}),
    List("POST_REBUILD", {}),
    List("POST_MODIFY", {}),
    List("USET_REQUERY", {"CLIP"}),
};

} // namespace

TEST_F(TickDefaults, TickMarksResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_TICK_MARKS);
    // The tick item reads USE_DEFAULTS under the post, so it is written there.
    ExpectItems(s, "",
                {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), Bool("Post#1\\USE_DEFAULTS", true),
                 List("POST_LIST", {"Post#1"}), Int("Post#1\\USET#0\\REFRESH_LEVEL", 0)});
    EXPECT_FALSE(Exists(s, "USE_DEFAULTS"));
    ExpectItems(s, "Post#1", kTickPost);
    ExpectTickColors(s, "Post#1", 8);
    ExpectItems(s, "", kTickLists);
    ExpectNoUserSetLists(s);
    EXPECT_EQ(s.GetSettingsCount(), static_cast<int>(5 + kTickPost.size() + kTickColors.size() + 3));
}

TEST_F(TickDefaults, TickMarksInGisProjects)
{
    struct Case
    {
        const char* install;
        bool shown;
    } cases[] = {{"FULL", true}, {"", false}, {"Full", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.install);
        auto m = Manager(true, c.install);
        const CKvSettings& s = *m->GetLayerSettings(L_TICK_MARKS);
        EXPECT_TRUE(Has(s, "", Bool("ON_OFF", c.shown)));
        ExpectTickColors(s, "Post#1", 0);
        // The wall and floor colours do not depend on the project.
        EXPECT_TRUE(Has(s, "Post#1", Int("XY_Z_VERTICAL_WEST_WALL_COLOR", 6)));
    }
}

TEST_F(TickDefaults, NewTickPostPutsTheRefreshLevelUnderTheFirstPost)
{
    auto m = Manager();
    CKvSettings s(*m->GetLayerSettings(L_TICK_MARKS));
    s.SetInteger("Post#1\\USET#0\\REFRESH_LEVEL", 3);
    s.SetBoolean("Post#1\\USE_DEFAULTS", false);
    s.SetBoolean("ON_OFF", false);
    m->InitializePost(L_TICK_MARKS, &s, "Post#2");
    // The user's saved tick settings of the first post stay in force.
    ExpectItems(s, "",
                {Bool("ON_OFF", false), Bool("Post#1\\USE_DEFAULTS", false), Bool("Post#2\\USE_DEFAULTS", true),
                 List("POST_LIST", {"Post#1", "Post#2"}), Int("Post#1\\USET#0\\REFRESH_LEVEL", 0)});
    EXPECT_FALSE(Exists(s, "Post#2\\USET#0\\REFRESH_LEVEL"));
    ExpectItems(s, "Post#2", kTickPost);

    // In a store without posts the new post is the first one.
    CKvSettings fresh;
    m->InitializePost(L_TICK_MARKS, &fresh, "Post#5");
    EXPECT_TRUE(Has(fresh, "Post#5", Int("USET#0\\REFRESH_LEVEL", 0)));

    CKvSettings lists;
    m->InitializePost(L_TICK_MARKS, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(lists.GetSettingsCount(), 3);
    ExpectItems(lists, "", kTickLists);
}

TEST_F(TickDefaults, ShapeAndDrawingResetInFull)
{
    auto m = Manager(true, "OTHER");
    const CKvSettings& shape = *m->GetLayerSettings(L_SHAPE);
    ExpectItems(shape, "", {Bool("ON_OFF", false), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(shape, "Post#1", kShapePost);
    ExpectItems(shape, "", kShapeLists);
    EXPECT_FALSE(Exists(shape, "USET_REBUILD"));
    EXPECT_FALSE(Exists(shape, "Post#1\\USET_LIST"));
    EXPECT_FALSE(Exists(shape, "Post#1\\ES_TYPE"));
    // The layer colour and 27 post keys.
    EXPECT_EQ(shape.GetSettingsCount(), 3 + 1 + 27 + 5);

    const CKvSettings& drawing = *m->GetLayerSettings(L_KV_DRAWING);
    ExpectItems(drawing, "", {Bool("ON_OFF", false), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(drawing, "", kDrawingLists);
    EXPECT_EQ(drawing.GetSettingsCount(), 3 + 4);
}

TEST_F(TickDefaults, ImportedFilesGetAPostEach)
{
    auto m = Manager();
    CKvSettings shape;
    m->InitializePost(L_SHAPE, &shape, "roads.shp");
    m->InitializePost(L_SHAPE, &shape, "wells.shp");
    ExpectItems(shape, "", {List("POST_LIST", {"roads.shp", "wells.shp"}), Int("MAP_SCALE", 4000)});
    ExpectItems(shape, "roads.shp", kShapePost);
    ExpectItems(shape, "wells.shp", kShapePost);
    ExpectItems(shape, "", kShapeLists);
    EXPECT_FALSE(Exists(shape, "ON_OFF"));

    CKvSettings drawing;
    m->InitializePost(L_KV_DRAWING, &drawing, "north.drw");
    ExpectItems(drawing, "", {List("POST_LIST", {"north.drw"}), Int("MAP_SCALE", 4000)});
    ExpectItems(drawing, "", kDrawingLists);
    EXPECT_EQ(drawing.GetSettingsCount(), 2 + 4);

    for (E_Layer layer : {L_SHAPE, L_KV_DRAWING}) {
        CKvSettings lists;
        m->InitializePost(layer, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
        EXPECT_EQ(lists.GetSettingsCount(), layer == L_SHAPE ? 5 : 4) << layer;
    }
}
