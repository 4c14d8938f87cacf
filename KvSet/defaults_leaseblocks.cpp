// Default settings of the Lease Blocks layer (3), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The user set "USET#0": boundary, fill and colour band, and the dataset.
void WriteBlockUserSet(const CKvDefaultsPath& post, bool gis)
{
    const CKvDefaultsPath uset = post.Under(KVS_USET_0);
    uset.Bool(KVS_PLOT_BOUNDARY, true);
    uset.Bool(KVS_LEASE_COLOR_FILL, false);
    uset.Bool(KVS_COLOR_BAND, false);
    uset.Dbl(KVS_COLOR_BAND_WIDTH, 0.1);
    uset.Int(KVS_COLOR, gis ? 0 : 8);
    uset.Int(KVS_COLOR_FILL_BAND, gis ? 0 : 8);
    uset.Int(KVS_TYPE, 0);
    uset.Int(KVS_WIDTH, 0);
    uset.Int(KVS_FONT_SIZE, 800);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
}

// The block text and the annotation options.
void WriteBlockText(const CKvDefaultsPath& post, bool gis)
{
    post.Bool(KVS_ROTATE_STATE_LEASES_TEXT, true);
    post.Bool(KVS_TEXT_CHECK_FIT, true);
    post.Bool(KVS_LEASEBLOCKS_CHECKFIT, false);
    post.Bool(KVS_NO_ANNOTATION, false);
    post.Int(KVS_TEXT_COLOR, gis ? 0 : 8);
    post.Int(KVS_TEXT_WIDTH, 0);
    post.Int(KVS_TEXT_TYPE, 0);
    post.Dbl(KVS_TEXT_HEIGHT, 0.25);
    post.Str(KVS_TEXT_PLACEMENT, KVS_TOP_RIGHT);
    post.Str(KVS_EXT_POSTING, KVS_NUM_EXT);
    post.Bool(KVS_ALL_BLOCKS, true);
    post.Bool(KVS_FREQUENCY, false);
    post.Bool(KVS_MULTIPLE_OF, false);
    post.Int(KVS_FREQUENCY_INC, 1);
    post.Int(KVS_MULTIPLE_INC, 1);
    post.Int(KVS_MULTIPLE_OFFSET, 1);

    const CKvDefaultsPath placement = post.Under(KVS_TOP_RIGHT);
    placement.Str(KVS_VERTICAL_JUSTIFICATION, KVS_BELOW);
    placement.Str(KVS_HORIZONTAL_JUST, KVS_RIGHT);
    placement.Dbl(KVS_HORIZONTAL_OFFSET, -0.15);
    placement.Dbl(KVS_VERTICAL_OFFSET, -0.1);
}

KvChangeLists LeaseBlocksChangeLists()
{
    KvStringList rebuild{KVS_APPLY_CUSTOM_OFFSET, KVS_LEASEBLOCKS_CHECKFIT, KVS_TEXT_CHECK_FIT,
                         KVS_NO_ANNOTATION,       KVS_TEXT_PLACEMENT,       KVS_TEXT_HEIGHT};
    const std::string* placements[] = {&KVS_TOP_RIGHT, &KVS_TOP_LEFT, &KVS_CENTER};
    for (const std::string* placement : placements) {
        rebuild.push_back(KvSetJoin(*placement, KVS_VERTICAL_JUSTIFICATION));
        rebuild.push_back(KvSetJoin(*placement, KVS_HORIZONTAL_JUST));
    }
    for (const std::string* placement : placements) {
        rebuild.push_back(KvSetJoin(*placement, KVS_VERTICAL_OFFSET));
        rebuild.push_back(KvSetJoin(*placement, KVS_HORIZONTAL_OFFSET));
    }
    for (const std::string* key : {&KVS_ROTATE_STATE_LEASES_TEXT, &KVS_EXT_POSTING, &KVS_ALL_BLOCKS, &KVS_FREQUENCY,
                                   &KVS_MULTIPLE_OF, &KVS_FREQUENCY_INC, &KVS_MULTIPLE_INC, &KVS_MULTIPLE_OFFSET})
        rebuild.push_back(*key);

    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = rebuild;
    lists.postModify = KvStringList{KVS_TEXT_COLOR, KVS_TEXT_WIDTH, KVS_TEXT_TYPE};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY, KVS_LEASE_COLOR_FILL, KVS_COLOR_BAND, KVS_COLOR_BAND_WIDTH};
    lists.usetModify = KvStringList{KVS_COLOR_FILL_BAND, KVS_COLOR, KVS_WIDTH, KVS_TYPE};
    return lists;
}

} // namespace

// Lease Blocks (3): layer options and qualifier choice, the user set, the
// block text with its placement TOP_RIGHT, the annotation options, and the
// change lists in every mode.
void CKvSettingsManager::InitLeaseBlocks(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_LEASE_BLOCKS, given, name, GisRuleShown(), store, post);
    if (!store)
        return;
    if (items) {
        const CKvDefaultsPath path(store, post);
        path.Int(KVS_LAYER_COLOR, 8);
        store->SetInteger(KVS_MAP_SCALE, 4000);
        path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
        path.List(KVS_USET_LIST, {KVS_USET_0});
        path.Bool(KVS_ALL_QUALIFIERS, true);
        path.Bool(KVS_SELECT_QUALIFIER, false);
        WriteBlockUserSet(path, IsGisProject());
        WriteBlockText(path, IsGisProject());
    }
    KvSetWriteChangeLists(store, LeaseBlocksChangeLists());
}
