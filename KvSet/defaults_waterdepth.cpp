// Default settings of the Water Depth layer (10), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store:
// labelled contour lines on the dataset "GULF_MEXICO", four depth ranges
// from 0 to 50000, depths in feet.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// One depth range: its bounds and its contour, label and heavy-line
// intervals, in the layer's depth unit.
struct DepthRange
{
    const char* name;
    double minimum;
    double maximum;
    double contour;
    double annotate;
    double heavy;
};

const DepthRange kRanges[] = {
    {"Range#1", 0, 100, 20, 20, 40},
    {"Range#2", 100, 500, 50, 50, 100},
    {"Range#3", 500, 1000, 100, 100, 200},
    {"Range#4", 1000, 50000, 1000, 1000, 2000},
};

void WriteWaterDepthItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    store->SetInteger(KVS_MAP_SCALE, 4000);
    path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    path.List(KVS_USET_LIST, {KVS_USET_1});
    path.Int(KVS_LAYER_COLOR, 4);

    path.Bool(KVS_WD_PLOT_TEXT, true);
    path.Int(KVS_WD_TEXT_WEIGHT, 0);
    path.Int(KVS_WD_TEXT_COLOR, gis ? 0 : 8);
    path.Dbl(KVS_WD_TEXT_HEIGHT, 0.06);
    path.Bool(KVS_WD_PLOT_MULT_TEXT, true);
    path.Dbl(KVS_WD_DIST_BETWEEN_TEXT, 5.0);

    path.Int(KVS_WD_LINEWIDTH, 0);
    path.Int(KVS_WD_LINECOLOR, 4);
    path.Int(KVS_WD_POLYGONCOLOR, 4);
    path.Int(KVS_WD_LINETYPE, 0);
    path.Bool(KVS_WD_PLOT_HEAVYLINES, false);
    path.Int(KVS_WD_HEAVY_LINEWIDTH, 2);

    path.Under(KVS_USET_1).Str(KVS_DATASET, KVS_GULF_MEXICO);

    KvStringList names;
    for (const DepthRange& range : kRanges)
        names.push_back(range.name);
    path.List(KVS_WD_RANGE_LIST, names);
    for (const DepthRange& range : kRanges) {
        const CKvDefaultsPath group = path.Under(range.name);
        group.Dbl(KVS_WD_RANGE_MIN, range.minimum);
        group.Dbl(KVS_WD_RANGE_MAX, range.maximum);
        group.Dbl(KVS_WD_CONTOUR_INTERVAL, range.contour);
        group.Dbl(KVS_WD_ANNOTATE_INTERVAL, range.annotate);
        group.Dbl(KVS_WD_HEAVY_LINE_INTERVAL, range.heavy);
    }

    path.Bool(KVS_WD_FEET, true);
    path.Str(KVS_WD_FEET_SUFFIX, "Ft");
    path.Bool(KVS_WD_METER, false);
    path.Str(KVS_WD_METER_SUFFIX, "M");
}

KvChangeLists WaterDepthChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_DATASET, KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{KVS_APPLY_CUSTOM_OFFSET, KVS_WD_RANGE_LIST,       KVS_WD_FEET,
                                     KVS_WD_FEET_SUFFIX,      KVS_WD_METER,            KVS_WD_METER_SUFFIX,
                                     KVS_WD_PLOT_TEXT,        KVS_WD_PLOT_MULT_TEXT,   KVS_WD_DIST_BETWEEN_TEXT,
                                     KVS_WD_TEXT_HEIGHT,      KVS_WD_PLOT_HEAVYLINES};
    lists.postModify = KvStringList{KVS_WD_TEXT_WEIGHT, KVS_WD_TEXT_COLOR,  KVS_WD_LINEWIDTH,      KVS_WD_LINECOLOR,
                                    KVS_WD_POLYGONCOLOR, KVS_WD_LINETYPE, KVS_WD_HEAVY_LINEWIDTH};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{};
    return lists;
}

} // namespace

// Water Depth (10): hidden; label and line options, the user set's dataset,
// the depth ranges and the depth unit; the change lists in every mode.
void CKvSettingsManager::InitWaterDepths(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_WATER_DEPTH, given, name, false, store, post);
    if (!store)
        return;
    if (items)
        WriteWaterDepthItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, WaterDepthChangeLists());
}
