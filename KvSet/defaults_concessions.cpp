// Default settings of the Concessions layer (8), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

void WriteConcessionItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    path.Int(KVS_LAYER_COLOR, 5);
    path.List(KVS_USET_LIST, {KVS_USET_0});
    path.Bool(KVS_ALL_QUALIFIERS, true);
    path.Bool(KVS_SELECT_QUALIFIER, false);
    store->SetInteger(KVS_MAP_SCALE, 4000);
    path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);

    const CKvDefaultsPath uset = path.Under(KVS_USET_0);
    uset.Int(KVS_COLOR, gis ? 0 : 8);
    uset.Int(KVS_TYPE, 0);
    uset.Int(KVS_WIDTH, 3);
    uset.Int(KVS_FONT_SIZE, 800);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
    path.Bool(KVS_PLOT_TEXT, true);
    path.Bool(KVS_SCALE_TEXT, true);
    path.Dbl(KVS_TEXT_HEIGHT, 0.1);
    path.Int(KVS_TEXT_COLOR, gis ? 0 : 5);
    path.Int(KVS_TEXT_WEIGHT, 2);
}

KvChangeLists ConcessionChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{KVS_APPLY_CUSTOM_OFFSET, KVS_PLOT_TEXT, KVS_SCALE_TEXT, KVS_TEXT_HEIGHT};
    lists.postModify = KvStringList{KVS_TEXT_WEIGHT, KVS_TEXT_COLOR};
    lists.usetRequery = KvStringList{KVS_TEXT_WEIGHT, KVS_TEXT_COLOR, KVS_DATASET};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_WIDTH, KVS_TYPE};
    return lists;
}

} // namespace

// Concessions (8): layer options and qualifier choice, the user set's
// outline and dataset, the concession text, and the change lists in every
// mode.
void CKvSettingsManager::InitConcessions(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_CONCESSIONS, given, name, GisRuleShown(), store, post);
    if (!store)
        return;
    if (items)
        WriteConcessionItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, ConcessionChangeLists());
}
