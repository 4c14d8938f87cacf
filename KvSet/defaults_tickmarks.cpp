// Default settings of the Tick Marks layer (31), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store:
// X/Y ticks every 10000 feet, latitude/longitude ticks every 5 minutes,
// their labels, the bounds line and the frame of the 3-D view.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

void WriteXYTicks(const CKvDefaultsPath& post, int color)
{
    post.Int(KVS_MAP_SCALE, 4000);
    post.Str(KVS_UNITS, KVS_FEET);
    post.Bool(KVS_XY_EDGE_TICKS, true);
    post.Int(KVS_XY_X_TICK_INCREMENT, 10000);
    post.Int(KVS_XY_Y_TICK_INCREMENT, 10000);
    post.Int(KVS_XY_EDGE_TICK_COLOR, color);
    post.Dbl(KVS_XY_TICK_SIZE, 0.25);
    post.Bool(KVS_XY_ANNOTATE_X, true);
    post.Str(KVS_XY_ANNOTATE_X_DIRECTION, KVS_HORIZONTAL);
    post.Str(KVS_XY_ANNOTATE_X_LOCATION, KVS_BOTH);
    post.Int(KVS_XY_ANNOTATE_X_COLOR, color);
    post.Bool(KVS_XY_ANNOTATE_Y, true);
    post.Str(KVS_XY_ANNOTATE_Y_DIRECTION, KVS_VERTICAL);
    post.Str(KVS_XY_ANNOTATE_Y_LOCATION, KVS_BOTH);
    post.Int(KVS_XY_ANNOTATE_Y_COLOR, color);
    post.Bool(KVS_XY_CENTER_TICKS, true);
    post.Int(KVS_XY_CENTER_TICK_COLOR, color);
    post.Dbl(KVS_XY_TEXT_SIZE, 0.1);
    post.Int(KVS_XY_TEXT_WEIGHT, 0);
    post.Dbl(KVS_XY_TEXT_OFFSET, 0.05);
}

// An increment of 0 degrees, 5 minutes and 0 seconds.
void WriteIncrement(const CKvDefaultsPath& increment)
{
    increment.Int(KVS_DEGREES, 0);
    increment.Int(KVS_MINUTES, 5);
    increment.Dbl(KVS_SECONDS, 0.0);
}

void WriteLatLonTicks(const CKvDefaultsPath& post, int color)
{
    post.Bool(KVS_LL_EDGE_TICKS, true);
    WriteIncrement(post.Under(KVS_LL_LAT_TICK_INCREMENT));
    WriteIncrement(post.Under(KVS_LL_LON_TICK_INCREMENT));
    post.Int(KVS_LL_EDGE_TICK_COLOR, color);
    post.Dbl(KVS_LL_TICK_SIZE, 0.5);
    post.Bool(KVS_LL_ANNOTATE_LAT, true);
    post.Str(KVS_LL_ANNOTATE_LAT_DIRECTION, KVS_VERTICAL);
    post.Str(KVS_LL_ANNOTATE_LAT_LOCATION, KVS_EAST);
    post.Int(KVS_LL_ANNOTATE_LAT_COLOR, color);
    post.Bool(KVS_LL_ANNOTATE_LON, true);
    post.Str(KVS_LL_ANNOTATE_LON_DIRECTION, KVS_HORIZONTAL);
    post.Str(KVS_LL_ANNOTATE_LON_LOCATION, KVS_SOUTH);
    post.Int(KVS_LL_ANNOTATE_LON_COLOR, color);
    post.Bool(KVS_LL_CENTER_TICKS, true);
    post.Int(KVS_LL_CENTER_TICK_COLOR, color);
    post.Bool(KVS_LL_ANNOTATE_LAT_CORNER_ON, true);
    post.Str(KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON, KVS_VERTICAL);
    post.Str(KVS_LL_ANNOTATE_LAT_CORNER, KVS_BOTH);
    post.Int(KVS_LL_ANNOTATE_LAT_CORNER_COLOR, color);
    post.Bool(KVS_LL_ANNOTATE_LON_CORNER_ON, true);
    post.Str(KVS_LL_ANNOTATE_LON_CORNER_DIRECTION, KVS_HORIZONTAL);
    post.Str(KVS_LL_ANNOTATE_LON_CORNER, KVS_BOTH);
    post.Int(KVS_LL_ANNOTATE_LON_CORNER_COLOR, color);
    post.Dbl(KVS_LL_TEXT_SIZE, 0.2);
    post.Int(KVS_LL_TEXT_WEIGHT, 0);
    post.Dbl(KVS_LL_TEXT_OFFSET, 0.2);
}

void WriteBoundsAndFrame(const CKvDefaultsPath& post, int color)
{
    post.Bool(KVS_TM_BNDS_ON, true);
    post.Int(KVS_TM_BNDS_COLOR, color);
    post.Int(KVS_TM_BNDS_WT, 2);
    post.Int(KVS_TM_BOUNDS_TYPE, 0);
    post.Int(KVS_XY_Z_INTERVAL, 4000);
    post.Bool(KVS_XY_Z_HORIZONTAL_FRAME_ON, true);
    post.Bool(KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON, true);
    post.Bool(KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON, true);
    post.Bool(KVS_XY_Z_VERTICAL_WEST_WALL_ON, false);
    post.Bool(KVS_XY_Z_VERTICAL_EAST_WALL_ON, false);
    post.Bool(KVS_XY_Z_VERTICAL_SOUTH_WALL_ON, false);
    post.Bool(KVS_XY_Z_VERTICAL_NORTH_WALL_ON, false);
    post.Int(KVS_XY_Z_VERTICAL_WEST_WALL_COLOR, 6);
    post.Int(KVS_XY_Z_VERTICAL_EAST_WALL_COLOR, 6);
    post.Int(KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR, 6);
    post.Int(KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR, 6);
    post.Int(KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR, 1);
}

void WriteTickItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    store->SetInteger(KVS_MAP_SCALE, 4000);
    // Under the post, where the tick item and the tick sheet keep it, not at the top level.
    path.Bool(KVS_USE_DEFAULTS, true);
    path.Int(KVS_LAYER_COLOR, 8);
    path.List(KVS_USET_LIST, {KVS_USET_0});
    // The refresh level goes under the first post of the layer's list, which
    // is the new post only when the store had no posts before.
    KvStringList posts;
    store->GetVecString(KVS_POST_LIST, posts);
    const std::string first = posts.empty() ? post : posts.front();
    CKvDefaultsPath(store, first).Under(KVS_USET_0).Int(KVS_REFRESH_LEVEL, 0);

    const int color = gis ? 0 : 8;
    WriteXYTicks(path, color);
    WriteLatLonTicks(path, color);
    WriteBoundsAndFrame(path, color);
}

KvChangeLists TickChangeLists()
{
    KvStringList requery{KVS_XY_X_TICK_INCREMENT, KVS_XY_Y_TICK_INCREMENT};
    for (const std::string* increment : {&KVS_LL_LAT_TICK_INCREMENT, &KVS_LL_LON_TICK_INCREMENT})
        for (const std::string* part : {&KVS_DEGREES, &KVS_MINUTES, &KVS_SECONDS})
            requery.push_back(KvSetJoin(*increment, *part));
    for (const std::string* key :
         {&KVS_XY_TICK_SIZE, &KVS_LL_TICK_SIZE, &KVS_XY_ANNOTATE_X_DIRECTION, &KVS_XY_ANNOTATE_Y_DIRECTION,
          &KVS_LL_ANNOTATE_LAT_DIRECTION, &KVS_LL_ANNOTATE_LON_DIRECTION, &KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON,
          &KVS_LL_ANNOTATE_LON_CORNER_DIRECTION, &KVS_XY_ANNOTATE_X_LOCATION, &KVS_XY_ANNOTATE_Y_LOCATION,
          &KVS_LL_ANNOTATE_LAT_LOCATION, &KVS_LL_ANNOTATE_LON_LOCATION, &KVS_LL_ANNOTATE_LAT_CORNER,
          &KVS_LL_ANNOTATE_LON_CORNER, &KVS_XY_EDGE_TICKS, &KVS_XY_ANNOTATE_X, &KVS_XY_ANNOTATE_Y,
          &KVS_XY_CENTER_TICKS, &KVS_LL_EDGE_TICKS, &KVS_LL_ANNOTATE_LAT, &KVS_LL_ANNOTATE_LON,
          &KVS_LL_ANNOTATE_LAT_CORNER_ON, &KVS_LL_ANNOTATE_LON_CORNER_ON, &KVS_LL_CENTER_TICKS})
        requery.push_back(*key);

    KvChangeLists lists;
    lists.postRequery = requery;
    lists.postRebuild = KvStringList{KVS_TM_BNDS_ON,
                                     KVS_LL_TEXT_SIZE,
                                     KVS_LL_TEXT_OFFSET,
                                     KVS_XY_TEXT_SIZE,
                                     KVS_XY_TEXT_OFFSET,
                                     KVS_XY_Z_INTERVAL,
                                     KVS_XY_Z_HORIZONTAL_FRAME_ON,
                                     KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON,
                                     KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON,
                                     KVS_XY_Z_VERTICAL_WEST_WALL_ON,
                                     KVS_XY_Z_VERTICAL_EAST_WALL_ON,
                                     KVS_XY_Z_VERTICAL_SOUTH_WALL_ON,
                                     KVS_XY_Z_VERTICAL_NORTH_WALL_ON};
    lists.postModify = KvStringList{KVS_TM_BNDS_WT,
                                    KVS_TM_BNDS_COLOR,
                                    KVS_TM_BOUNDS_TYPE,
                                    KVS_LL_TEXT_WEIGHT,
                                    KVS_XY_TEXT_WEIGHT,
                                    KVS_XY_EDGE_TICK_COLOR,
                                    KVS_XY_ANNOTATE_X_COLOR,
                                    KVS_XY_ANNOTATE_Y_COLOR,
                                    KVS_XY_CENTER_TICK_COLOR,
                                    KVS_LL_EDGE_TICK_COLOR,
                                    KVS_LL_ANNOTATE_LAT_COLOR,
                                    KVS_LL_ANNOTATE_LON_COLOR,
                                    KVS_LL_ANNOTATE_LAT_CORNER_COLOR,
                                    KVS_LL_ANNOTATE_LON_CORNER_COLOR,
                                    KVS_LL_CENTER_TICK_COLOR,
                                    KVS_XY_Z_VERTICAL_WEST_WALL_COLOR,
                                    KVS_XY_Z_VERTICAL_EAST_WALL_COLOR,
                                    KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR,
                                    KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR,
                                    KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR};
    return lists;
}

} // namespace

// Tick Marks (31): shown under the GIS rule; the tick, label, bounds-line and
// 3-D frame options; the three post change lists in every mode (no user-set
// lists).
void CKvSettingsManager::InitTickMarks(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_TICK_MARKS, given, name, GisRuleShown(), store, post);
    if (!store)
        return;
    if (items)
        WriteTickItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, TickChangeLists());
}
