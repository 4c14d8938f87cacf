// Default settings of the Leases (13) and Bids (53) layers, written by the
// settings manager when it rebuilds a layer (reset) or adds a post to a
// store.  The Leases store also holds the lease sub-layers 50 to 52 (the
// "MUL_" groups of its posts).
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The user set "USET#0": boundary, fill and colour band, and the dataset.
void WriteLeaseUserSet(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = post.Under(KVS_USET_0);
    uset.Int(KVS_COLOR, 5);
    uset.Int(KVS_TYPE, 0);
    uset.Bool(KVS_LEASE_COLOR_FILL, false);
    uset.Bool(KVS_POST_TEXT, true);
    uset.Bool(KVS_COLOR_BAND, false);
    uset.Dbl(KVS_COLOR_BAND_WIDTH, 0.1);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
}

// The four posted fields: captions, the default choice, and their text
// settings, alike but for the caption.
void WritePostedFields(const CKvDefaultsPath& post, bool gis)
{
    const struct
    {
        const std::string& moniker;
        const char* caption;
    } fields[] = {
        {KVS_LEASE_ID, "Lease ID"},
        {KVS_OPERATOR, "Operator"},
        {KVS_EXPIRATION_DATE, "Expiration Date"},
        {KVS_STATUS, "Status"},
    };
    KvStringList chosen;
    for (const auto& field : fields) {
        post.Under(field.moniker).Str(KVS_DESCRIPTIVE_NAME, field.caption);
        chosen.push_back(field.moniker);
    }
    post.List(KVS_CHOSEN_LIST_ITEMS, chosen);
    for (const std::string& moniker : chosen) {
        const CKvDefaultsPath field = post.Under(moniker);
        field.Int(KVS_TEXT_COLOR, gis ? 0 : 6);
        field.Str(KVS_HORIZONTAL_JUSTIFICATION, KVS_CENTER);
        field.Dbl(KVS_TEXT_HEIGHT, 0.2);
        field.Int(KVS_TEXT_WEIGHT, 0);
        field.Str(KVS_VERTICAL_JUSTIFICATION, KVS_ON);
        field.Dbl(KVS_VERTICAL_OFFSET, 0.1);
        field.Dbl(KVS_HORIZONTAL_OFFSET, 0.1);
        field.Bool(KVS_ABBREVIATE_NAME, true);
    }
}

// Boundary lines, text options and special leases under the post.
void WritePostOptions(const CKvDefaultsPath& post)
{
    post.Dbl(KVS_HORIZONTAL_OFFSET, 0.1);
    post.Bool(KVS_APPLY_TO_ALL, false);
    post.Bool(KVS_REGULAR_LEASE_BOUNDS, false);
    post.Int(KVS_LEASE_BOUND_WIDTH, 2);
    post.Int(KVS_LEASE_BOUND_TYPE, 0);
    post.Int(KVS_LEASE_BOUND_COLOR, 1);
    post.Bool(KVS_DETAIL_TEXT, false);
    post.Bool(KVS_SCALE_TEXT, true);
    post.Bool(KVS_LEASE_CHECKFIT, false);
    post.Bool(KVS_ROTATE_STATE_LEASES_TEXT, true);
    post.Int(KVS_LEASE_BONUS, 1);
    post.Bool(KVS_LEASES_BONUS_SUFFIX, true);
    post.Int(KVS_PERCENT_DECIMAL_PLACES, 2);
    post.Bool(KVS_POST_SPECIAL_LEASES, true);
    post.Dbl(KVS_NBL_HEIGHT, 0.1);
    post.Int(KVS_NBL_COLOR, 3);
    post.Int(KVS_NBL_WEIGHT, 0);
    post.Bool(KVS_FEDERAL_LEASES, true);
    post.Bool(KVS_STATE_LEASES, true);
    post.Str(KVS_LEASE_PROP_BLOCK_HOR_LOC, KVS_CENTER);
    post.Bool(KVS_LEASES_STANDARD_OPABBR, true);
    post.Bool(KVS_LEASES_SHORT_OPABBR, false);
}

// The lease posting block, under the post and LEASE_ID.
void WritePostingBlock(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath block = post.Under(KVS_LEASE_ID);
    block.Str(KVS_LEASE_PROP_BLOCK_HOR_LOC, KVS_CENTER);
    block.Str(KVS_LEASE_PROP_BLOCK_VER_LOC, KVS_TOP);
    block.Bool(KVS_LEASES_STANDARD_OPABBR, true);
    block.Bool(KVS_LEASES_SHORT_OPABBR, false);
    block.Str(KVS_LEASE_OP_ABBR_SELECT, "Standard");
}

// The lessee, lease option and lease production sub-layers (50 to 52).
void WriteSubLayers(const CKvDefaultsPath& post)
{
    const struct
    {
        const std::string& name;
        int color;
    } groups[] = {{KVS_MUL_LESSEE, 3}, {KVS_MUL_LEASEOPT, 5}, {KVS_MUL_LEASEPRO, 5}};
    for (const auto& entry : groups) {
        const CKvDefaultsPath group = post.Under(entry.name);
        const CKvDefaultsPath uset = group.Under(KVS_USET_1);
        uset.Int(KVS_COLOR, entry.color);
        uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
        uset.Int(KVS_LINE_WIDTH, 0);
        uset.Bool(KVS_SELECT_ALL, true);
        uset.Bool(KVS_USET_CHANGED, false);
        group.List(KVS_USET_LIST, {KVS_USET_1});
    }
}

KvChangeLists LeasesChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER, KVS_CHOSEN_LIST_ITEMS,
                                     KVS_STATE_LEASES, KVS_FEDERAL_LEASES};
    lists.postRebuild = KvStringList{
        KVS_LEASE_SELECT_USER_OPTABLE,
        KVS_LEASE_USER_OPERATOR_TABLE,
        KVS_APPLY_CUSTOM_OFFSET,
        KvSetJoin(KVS_OPERATOR, KVS_ABBREVIATE_OP),
        KvSetJoin(KVS_OPERATOR, KVS_STANDARD_OPABBR),
        KvSetJoin(KVS_OPERATOR, KVS_ABBREVIATE_NAME),
        KVS_LEASES_BONUS_SUFFIX,
        KVS_LEASES_STANDARD_OPABBR,
        KVS_LEASES_SHORT_OPABBR,
        KVS_STANDARD_OPABBR,
        KVS_INACTIVE_LEASE_DARK_COLOR,
        KVS_HORIZONTAL_OFFSET,
        KVS_DETAIL_TEXT,
        KVS_LEASE_BONUS,
        KVS_LEASE_PROP_BLOCK_HOR_LOC,
        KVS_LEASE_PROP_BLOCK_VER_LOC,
        KVS_NBL_COLOR,
        KVS_NBL_HEIGHT,
        KVS_NBL_WEIGHT,
        KVS_POST_SPECIAL_LEASES,
        KVS_PERCENT_DECIMAL_PLACES,
        KVS_REGULAR_LEASE_BOUNDS,
        KVS_SCALE_TEXT,
        KVS_LEASE_CHECKFIT,
        KVS_NUM_OF_LESSEE_PERCENT,
        KVS_ROTATE_STATE_LEASES_TEXT,
    };
    lists.postModify = KvStringList{KVS_LEASE_BOUND_COLOR, KVS_LEASE_BOUND_TYPE, KVS_LEASE_BOUND_WIDTH};
    lists.usetRequery =
        KvStringList{KVS_USED_FIELDS, KVS_DATASET, KVS_PRODUCTION_TERM, KVS_PRODUCTION_EXCLUDE, KVS_CONV_FACTOR};
    lists.usetRebuild = KvStringList{KVS_LEASE_COLOR_FILL, KVS_POST_TEXT, KVS_COLOR_BAND, KVS_COLOR_BAND_WIDTH};
    lists.usetModify = KvStringList{KVS_COLOR};
    return lists;
}

} // namespace

// Leases (13): layer options and qualifier choice, the user set, four posted
// fields, boundary lines and text options, the posting block, the three
// sub-layers, and the change lists in every mode.
void CKvSettingsManager::InitLeases(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_LEASES, given, name, GisRuleShown(), store, post);
    if (!store)
        return;
    if (items) {
        const CKvDefaultsPath path(store, post);
        store->SetInteger(KVS_MAP_SCALE, 4000);
        path.Int(KVS_LAYER_COLOR, 6);
        path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
        path.List(KVS_USET_LIST, {KVS_USET_0});
        path.Str(KVS_RPT_FORMAT, KVS_LIST_REPORT);
        path.Bool(KVS_ALL_QUALIFIERS, true);
        path.Bool(KVS_SELECT_QUALIFIER, false);
        WriteLeaseUserSet(path);
        WritePostedFields(path, IsGisProject());
        WritePostOptions(path);
        WritePostingBlock(path);
        WriteSubLayers(path);
        path.Bool(KVS_INACTIVE_LEASE_DARK_COLOR, false);
    }
    KvSetWriteChangeLists(store, LeasesChangeLists());
}

// Bids (53): hidden, one user set on the dataset, the report format; no map
// scale, layer colour or change lists.
void CKvSettingsManager::InitBid(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    if (!BeginDefaults(reset, L_BIDS, given, name, false, store, post))
        return;
    const CKvDefaultsPath path(store, post);
    path.List(KVS_USET_LIST, {KVS_USET_0});
    path.Under(KVS_USET_0).Str(KVS_DATASET, KVS_GULF_MEXICO);
    path.Str(KVS_RPT_FORMAT, KVS_LIST_REPORT);
}
