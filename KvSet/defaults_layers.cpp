// Default settings of the Scout (69), Onshore Leases (22) and Ownership (23)
// layers, written by the settings manager when it rebuilds a layer (reset)
// or adds a post to a store.
#include "KvSettingsManager.h"

#include "KvNames.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

std::string Key(const std::string& a, const std::string& b)
{
    return a + "\\" + b;
}

} // namespace

// Scout: one post with one user set on the dataset "SCOUTCHECK"; no map
// scale and no change lists.
void CKvSettingsManager::InitScout(bool reset, CKvSettings* given, std::string name)
{
    const bool shown = GisRuleShown();
    CKvSettings* store = nullptr;
    std::string post;
    if (!BeginDefaults(reset, L_SCOUT, given, name, shown, store, post))
        return;
    store->SetInteger(KVS_DEF_DLG, 13);
    store->SetBoolean(Key(post, KVS_ON_OFF), shown);
    store->SetInteger(Key(post, KVS_FONT_SIZE), 300);
    const std::string uset = Key(post, KVS_USET_1);
    store->SetInteger(Key(uset, KVS_COLOR), 6);
    store->SetString(Key(uset, KVS_DATASET), DATASET_WORD_SCOUTCHECK);
    store->SetInteger(Key(uset, KVS_LINE_WIDTH), 0);
    store->SetBoolean(Key(uset, KVS_SELECT_ALL), true);
    store->SetBoolean(Key(uset, KVS_USET_CHANGED), false);
    store->SetVecString(Key(post, KVS_USET_LIST), {KVS_USET_1});
    store->SetString(Key(post, KVS_RPT_FORMAT), KVS_DRILLING_REPORT);
}

// Onshore Leases and Ownership: shown, the map scale and a user-set list.
void CKvSettingsManager::WriteOnshoreDefaults(bool reset, CKvSettings* given, const std::string& name,
                                              E_Layer layer)
{
    CKvSettings* store = nullptr;
    std::string post;
    if (!BeginDefaults(reset, layer, given, name, true, store, post))
        return;
    store->SetInteger(KVS_MAP_SCALE, 4000);
    store->SetVecString(Key(post, KVS_USET_LIST), {KVS_USET_1});
}

void CKvSettingsManager::InitOnshoreLeases(bool reset, CKvSettings* store, std::string post)
{
    WriteOnshoreDefaults(reset, store, post, L_ONSHORE_LEASES);
}

void CKvSettingsManager::InitOwnership(bool reset, CKvSettings* store, std::string post)
{
    WriteOnshoreDefaults(reset, store, post, L_OWNERSHIP);
}
