// Default settings of the boundary-line layers, written by the settings
// manager when it rebuilds a layer (reset) or adds a post to a store:
// 3 Mile Lines (4), 8 G Lines (5), Shorelines (6), Fairways (7), Lease Term
// Data (56) and Planning Area (57).  All share one shape: one post, a user
// set "USET#1" that holds only the dataset, the line under the post, and for
// all but the fairways the spacing of the points along the line.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// How one boundary layer differs from the others.
struct BoundaryKind
{
    int layerColor;
    bool pointKeys;      // smoothing, display-by and point-spacing keys
    bool smoothing;      // SMOOTHING, when pointKeys
    bool byDistance;     // points spaced by distance rather than frequency
    bool rebuildList;    // POST_REBUILD names the point keys
    bool modifyLineType; // POST_MODIFY names LINE_TYPE
};

void WriteBoundaryItems(CKvSettings* store, const std::string& post, const BoundaryKind& kind)
{
    const CKvDefaultsPath path(store, post);
    store->SetInteger(KVS_MAP_SCALE, 4000);
    path.List(KVS_USET_LIST, {KVS_USET_1});
    path.Int(KVS_LAYER_COLOR, kind.layerColor);
    path.Int(KVS_COLOR, 6);
    path.Int(KVS_LINE_TYPE, 0);
    path.Int(KVS_LINE_WIDTH, 0);
    if (kind.pointKeys) {
        path.Bool(KVS_SMOOTHING, kind.smoothing);
        path.Bool(KVS_DISPLAY_BY_FREQUENCY, !kind.byDistance);
        path.Bool(KVS_DISPLAY_BY_DISTANCE, kind.byDistance);
        path.Int(KVS_POINT_FREQUENCY_NUMEDIT, 1);
        path.Int(KVS_POINT_FREQUENCY_SPINCTRL, 1);
        path.Dbl(KVS_POINT_BETWEEN_DISTANCE_NUMEDIT, 0.03);
        path.Dbl(KVS_POINT_BETWEEN_DISTANCE_SPINCTRL, 0.03);
    }
    path.Int(KVS_FONT_SIZE, 800);
    path.Under(KVS_USET_1).Str(KVS_DATASET, KVS_GULF_MEXICO);
}

KvChangeLists BoundaryChangeLists(const BoundaryKind& kind)
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_DATASET};
    lists.postRebuild = kind.rebuildList
        ? KvStringList{KVS_DISPLAY_BY_FREQUENCY, KVS_DISPLAY_BY_DISTANCE, KVS_POINT_FREQUENCY_NUMEDIT,
                       KVS_POINT_BETWEEN_DISTANCE_NUMEDIT, KVS_SMOOTHING}
        : KvStringList{};
    lists.postModify = kind.modifyLineType ? KvStringList{KVS_LINE_TYPE, KVS_LINE_WIDTH, KVS_COLOR}
                                           : KvStringList{KVS_LINE_WIDTH, KVS_COLOR};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{};
    return lists;
}

// The items (unless only the lists are asked for) and the change lists.
void WriteBoundary(CKvSettings* store, bool items, const std::string& post, const BoundaryKind& kind)
{
    if (!store)
        return;
    if (items)
        WriteBoundaryItems(store, post, kind);
    KvSetWriteChangeLists(store, BoundaryChangeLists(kind));
}

// The lease term, planning area and 8(g) lines: hidden, unsmoothed, points
// by frequency.
const BoundaryKind kHiddenLine = {6, true, false, false, true, true};

} // namespace

// 3 Mile Lines (4): shown and smoothed under the GIS rule; no LINE_TYPE in
// POST_MODIFY.
void CKvSettingsManager::InitThreeMile(bool reset, CKvSettings* given, std::string name)
{
    const bool shown = GisRuleShown();
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_3MILE_LINES, given, name, shown, store, post);
    WriteBoundary(store, items, post, {6, true, shown, false, true, false});
}

// 8 G Lines (5).
void CKvSettingsManager::Init8Mile(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_8G_LINES, given, name, false, store, post);
    WriteBoundary(store, items, post, kHiddenLine);
}

// Shorelines (6): shown and smoothed under the GIS rule; points by distance.
void CKvSettingsManager::InitShorelines(bool reset, CKvSettings* given, std::string name)
{
    const bool shown = GisRuleShown();
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_SHORELINES, given, name, shown, store, post);
    WriteBoundary(store, items, post, {6, true, shown, true, true, true});
}

// Fairways (7): shown under the GIS rule; no point keys, empty POST_REBUILD.
void CKvSettingsManager::InitFairways(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_FAIRWAYS, given, name, GisRuleShown(), store, post);
    WriteBoundary(store, items, post, {8, false, false, false, false, true});
}

// Lease Term Data (56).
void CKvSettingsManager::InitLTI(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_LEASE_TERM, given, name, false, store, post);
    WriteBoundary(store, items, post, kHiddenLine);
}

// Planning Area (57).
void CKvSettingsManager::InitPlanArea(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_PLANNING_AREA, given, name, false, store, post);
    WriteBoundary(store, items, post, kHiddenLine);
}
