// Default settings of the APDs (67) and Plans (68) layers, written by the
// settings manager when it rebuilds a layer (reset) or adds a post to a
// store.  Both draw every item of the dataset "GULF_MEXICO" through the
// user set "USET#0", start hidden and post no texts until the user chooses
// some; the change lists come with every call.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

void WritePermits(const CKvDefaultsPath& post)
{
    KvSetWriteAllItemsSet(post).Int(KVS_COLOR, 8);
    post.Dbl(KVS_APD_SYMBOL_SIZE, 0.25);
    post.Bool(KVS_APD_INACTIVE_DARK, false);
    post.Bool(KVS_APD_DISPLAY_SYMBOL_BORDER, true);
    post.Int(KVS_APD_SYMBOL_BORDER_COLOR, 0);
    post.Int(KVS_APD_SYMBOL_BORDER_WIDTH, 0);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    post.List(KVS_CHOSEN_LIST_ITEMS, {});
}

// The operator options of one plan text: abbreviated, with the short
// abbreviation.
void WriteOperatorOptions(const CKvDefaultsPath& text)
{
    text.Bool(KVS_ABBREVIATE_OP, true);
    text.Bool(KVS_STANDARD_OPABBR, false);
}

void WritePlans(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = KvSetWriteAllItemsSet(post);
    KvSetWriteBoundary(uset, 8);
    uset.Bool(KVS_LEASE_COLOR_FILL, false);
    uset.Int(KVS_COLOR_FILL_BAND, 8);
    uset.Bool(KVS_POST_SYMBOL, false);
    uset.Int(KVS_SYMBOL_COLOR, 6);

    // The text block inside the plan and the texts at its sites.
    post.List(KVS_CHOSEN_LIST_ITEMS, {});
    post.Str(KVS_PLAN_VER_LOC, KVS_TOP);
    post.Str(KVS_PLAN_HOR_LOC, KVS_CENTER);
    post.Dbl(KVS_PLAN_HOR_OFFSET, 0.1);
    post.Bool(KVS_SCALE_TEXT, true);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    post.List(KVS_SYMTXT_CHOSEN_TEXTS, {});
    post.Bool(KVS_PLAN_POSTSITETEXT, false);
    WriteOperatorOptions(post.Under(KVS_PLAN_OPERATOR));
    WriteOperatorOptions(post.Under(KVS_PLAN_SYM_OPEARTOR));

    // The site symbols and their borders.
    post.Dbl(KVS_PLAN_SYMBOL_SIZE, 0.25);
    post.Bool(KVS_PLAN_DISPLAY_SYMBOL_BORDER, true);
    post.Int(KVS_PLAN_SYMBOL_BORDER_COLOR, 0);
    post.Int(KVS_PLAN_SYMBOL_BORDER_WIDTH, 0);
}

// The permit symbols restyle; their size, the border switch and the texts
// rebuild.  The keys of each chosen text are tested by the layer itself.
KvChangeLists PermitChangeLists()
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = KvStringList{KVS_APD_SYMBOL_SIZE, KVS_APD_INACTIVE_DARK, KVS_APD_DISPLAY_SYMBOL_BORDER,
                                     KVS_CHOSEN_LIST_ITEMS, KVS_APPLY_CUSTOM_OFFSET};
    lists.postModify = KvStringList{KVS_APD_SYMBOL_BORDER_COLOR, KVS_APD_SYMBOL_BORDER_WIDTH};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{KVS_COLOR};
    return lists;
}

// The boundary, fill and symbol switches rebuild (a plan draws no part that
// is switched off); colours and line styles restyle.
KvChangeLists PlanChangeLists()
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = KvStringList{KVS_CHOSEN_LIST_ITEMS,
                                     KVS_PLAN_VER_LOC,
                                     KVS_PLAN_HOR_LOC,
                                     KVS_PLAN_HOR_OFFSET,
                                     KVS_SCALE_TEXT,
                                     KVS_APPLY_CUSTOM_OFFSET,
                                     KVS_SYMTXT_CHOSEN_TEXTS,
                                     KVS_PLAN_POSTSITETEXT,
                                     KvSetJoin(KVS_PLAN_OPERATOR, KVS_ABBREVIATE_OP),
                                     KvSetJoin(KVS_PLAN_OPERATOR, KVS_STANDARD_OPABBR),
                                     KvSetJoin(KVS_PLAN_SYM_OPEARTOR, KVS_ABBREVIATE_OP),
                                     KvSetJoin(KVS_PLAN_SYM_OPEARTOR, KVS_STANDARD_OPABBR),
                                     KVS_PLAN_SYMBOL_SIZE,
                                     KVS_PLAN_DISPLAY_SYMBOL_BORDER};
    lists.postModify = KvStringList{KVS_PLAN_SYMBOL_BORDER_COLOR, KVS_PLAN_SYMBOL_BORDER_WIDTH};
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY, KVS_LEASE_COLOR_FILL, KVS_POST_SYMBOL};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_WIDTH, KVS_TYPE, KVS_COLOR_FILL_BAND, KVS_SYMBOL_COLOR};
    return lists;
}

} // namespace

// APDs (67): the permit symbols of "USET#0" in colour 8 with black borders.
void CKvSettingsManager::InitAPD(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_APDS, store, post, false, WritePermits, PermitChangeLists());
}

// Plans (68): the plan outlines, the text block and the site symbols.
void CKvSettingsManager::InitPLANS(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_PLANS, store, post, false, WritePlans, PlanChangeLists());
}
