// Default settings of the external drawing (91, KV Drawing) and Shape (92)
// layers, written by the settings manager when it rebuilds a layer (reset)
// or adds a post to a store (also one post per imported file).  The defaults
// name no file: no user set and no dataset.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The drawing style of polygons, polylines, points and their text.
void WriteShapeItems(const CKvDefaultsPath& post)
{
    post.Bool(KVS_CLIP_ALL, true);
    post.Int(KVS_ES_POLYGON_PLOT_BOUNDRY, 1);
    post.Int(KVS_ES_POLYGON_BOUNDRY_WIDTH, 0);
    post.Int(KVS_ES_POLYGON_BOUNDRY_TYPE, 0);
    post.Int(KVS_ES_POLYGON_BOUNDRY_COLOR, 8);
    post.Int(KVS_ES_POLYGON_COLOR_FILL, 0);
    post.Int(KVS_ES_POLYGON_FILL_COLOR, 4);
    post.Int(KVS_ES_TEXT, 1);
    post.Int(KVS_ES_TEXT2, 0);
    post.Int(KVS_ES_TEXT_INDEX, 0);
    post.Int(KVS_ES_TEXT_INDEX2, 0);
    post.Dbl(KVS_ES_TEXT_HEIGHT, 0.1);
    post.Int(KVS_ES_TEXT_COLOR, 6);
    post.Int(KVS_ES_TEXT_WEIGHT, 0);
    post.Bool(KVS_SCALE_TEXT, true);
    post.List(KVS_CHOSEN_LIST_ITEMS, {});
    post.Str(KVS_TEXT_HOR_LOC, KVS_CENTER);
    post.Str(KVS_TEXT_VER_LOC, KVS_TOP);
    post.Int(KVS_ES_POLYLINE_WIDTH, 0);
    post.Int(KVS_ES_POLYLINE_TYPE, 0);
    post.Int(KVS_ES_POLYLINE_COLOR, 8);
    post.Str(KVS_ES_TEXT_PLACEMENT, KVS_CENTER);
    post.Bool(KVS_ES_TEXT_MULTIPLE, false);
    post.Dbl(KVS_ES_TEXT_DISTANCE, 5.0);
    post.Int(KVS_ES_POINT_COLOR, 8);
    post.Int(KVS_ES_POINT_TYPE, 5);
    // 0.1, the size the item draws without the key, not 0.0: a point of size 0
    // is a dot of a pixel or two, no symbol.
    post.Dbl(KVS_ES_POINT_SIZE, 0.1);
}

KvChangeLists DrawingChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_POST_LIST, KVS_CLIP};
    lists.postRebuild = KvStringList{};
    lists.postModify = KvStringList{};
    lists.usetRequery = KvStringList{KVS_CLIP};
    return lists;
}

KvChangeLists ShapeChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_POST_LIST, KVS_CHOSEN_LIST_ITEMS};
    lists.postRebuild = KvStringList{KVS_CLIP_ALL,
                                     KVS_ES_POLYGON_PLOT_BOUNDRY,
                                     KVS_ES_POLYGON_COLOR_FILL,
                                     KVS_ES_TEXT,
                                     KVS_ES_TEXT2,
                                     KVS_ES_TEXT_INDEX,
                                     KVS_ES_TEXT_INDEX2,
                                     KVS_ES_TEXT_FIELDS,
                                     KVS_ES_TEXT_HEIGHT,
                                     KVS_SCALE_TEXT,
                                     KVS_ES_TEXT_PLACEMENT,
                                     KVS_ES_POINT_TYPE,
                                     KVS_ES_POINT_SIZE,
                                     KVS_ES_TEXT_MULTIPLE,
                                     KVS_ES_TEXT_DISTANCE,
                                     KVS_TEXT_VER_LOC,
                                     KVS_HORIZONTAL_JUSTIFICATION,
                                     KVS_TEXT_HEIGHT,
                                     KVS_TEXT_OFFSET};
    lists.postModify = KvStringList{KVS_ES_POLYLINE_TYPE,
                                    KVS_ES_POLYLINE_WIDTH,
                                    KVS_ES_POLYLINE_COLOR,
                                    KVS_ES_POLYGON_BOUNDRY_TYPE,
                                    KVS_ES_POLYGON_BOUNDRY_WIDTH,
                                    KVS_ES_POLYGON_BOUNDRY_COLOR,
                                    KVS_ES_POLYGON_FILL_COLOR,
                                    KVS_ES_TEXT_COLOR,
                                    KVS_ES_TEXT_WEIGHT,
                                    KVS_ES_POINT_COLOR,
                                    KVS_TEXT_COLOR,
                                    KVS_TEXT_WEIGHT};
    lists.usetRequery = KvStringList{KVS_CLIP};
    lists.usetModify = KvStringList{};
    return lists;
}

} // namespace

// KV Drawing (91): hidden, the map scale and four change lists.
void CKvSettingsManager::InitExternalData(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_KV_DRAWING, given, name, false, store, post);
    if (!store)
        return;
    if (items)
        store->SetInteger(KVS_MAP_SCALE, 4000);
    KvSetWriteChangeLists(store, DrawingChangeLists());
}

// Shape (92): hidden; the layer colour, the map scale and the drawing style
// of the shapes and their text; five change lists in every mode.
void CKvSettingsManager::InitExternalShp(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_SHAPE, given, name, false, store, post);
    if (!store)
        return;
    if (items) {
        const CKvDefaultsPath path(store, post);
        path.Int(KVS_LAYER_COLOR, 8);
        store->SetInteger(KVS_MAP_SCALE, 4000);
        WriteShapeItems(path);
    }
    KvSetWriteChangeLists(store, ShapeChangeLists());
}
