// Default settings of the Platforms layer (66), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

void WritePlatformItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    const CKvDefaultsPath uset = path.Under(KVS_USET_0);
    path.Int(KVS_LAYER_COLOR, 5);
    path.List(KVS_USET_LIST, {KVS_USET_0});
    path.Bool(KVS_ALL_QUALIFIERS, true);
    path.Bool(KVS_SELECT_QUALIFIER, false);
    path.Str(KVS_RPT_FORMAT, KVS_LIST_REPORT);
    uset.Int(KVS_COLOR, 5);
    uset.Int(KVS_FONT_SIZE, 800);

    store->SetInteger(KVS_MAP_SCALE, 4000);
    path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);

    path.Bool(KVS_PLATFORM_STANDARD_OPABBR, true);
    path.Bool(KVS_PLATFORM_SHORT_OPABBR, false);

    // The one posted field, the structure name.
    path.Under(KVS_STRUC_NAME).Str(KVS_DESCRIPTIVE_NAME, "Structure");
    const KvStringList chosen{KVS_STRUC_NAME};
    path.List(KVS_CHOSEN_LIST_ITEMS, chosen);
    for (const std::string& moniker : chosen) {
        const CKvDefaultsPath field = path.Under(moniker);
        field.Int(KVS_TEXT_COLOR, gis ? 0 : 8);
        field.Int(KVS_TEXT_WEIGHT, 0);
        field.Dbl(KVS_TEXT_HEIGHT, 0.025);
        field.Dbl(KVS_TEXT_OFFSET, 0.01);
        field.Bool(KVS_PF_ABBREVIATE_OP, true);
    }

    path.Dbl(KVS_PF_SYMBOL_SIZE, 0.25);
    path.Bool(KVS_PF_ABANDONED_DARK, true);
    path.Bool(KVS_PF_REMOVED_NOFILL, true);
}

KvChangeLists PlatformChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{KVS_APPLY_CUSTOM_OFFSET,
                                     KvSetJoin(KVS_PF_COMPANY, KVS_ABBREVIATE_OP),
                                     KvSetJoin(KVS_PF_COMPANY, KVS_STANDARD_OPABBR),
                                     KVS_PLATFORM_STANDARD_OPABBR,
                                     KVS_PLATFORM_SHORT_OPABBR,
                                     KVS_PF_SYMBOL_SIZE,
                                     KVS_PF_ABANDONED_DARK,
                                     KVS_PF_REMOVED_NOFILL,
                                     KVS_CHOSEN_LIST_ITEMS};
    lists.postModify = KvStringList{};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{KVS_COLOR};
    return lists;
}

} // namespace

// Platforms (66): hidden; qualifier choice, the user set, operator
// abbreviations, the structure-name field and the symbol options; the
// change lists in every mode.
void CKvSettingsManager::InitPlatforms(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_PLATFORMS, given, name, false, store, post);
    if (!store)
        return;
    if (items)
        WritePlatformItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, PlatformChangeLists());
}
