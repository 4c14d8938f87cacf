// Default settings of the Pipelines layer (15), written by the settings
// manager when it rebuilds the layer (reset) or adds a post to a store.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

void WritePipelineItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    path.Int(KVS_LAYER_COLOR, 5);
    path.List(KVS_USET_LIST, {KVS_USET_0});
    path.Bool(KVS_ALL_QUALIFIERS, true);
    path.Bool(KVS_SELECT_QUALIFIER, false);
    path.Bool(KVS_POST_SYMBOL, !gis);
    path.Int(KVS_SYMBOL_INCREMENT, 1);
    path.Str(KVS_RPT_FORMAT, KVS_LIST_REPORT);

    const CKvDefaultsPath uset = path.Under(KVS_USET_0);
    uset.Int(KVS_COLOR, 5);
    uset.Int(KVS_TYPE, 0);
    uset.Int(KVS_WIDTH, 0);
    uset.Int(KVS_FONT_SIZE, 800);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
    store->SetInteger(KVS_MAP_SCALE, 4000);

    path.Bool(KVS_PIPELINE_STANDARD_OPABBR, true);
    path.Bool(KVS_PIPELINE_SHORT_OPABBR, false);

    // The one posted field, the segment number.
    path.Under(KVS_SEGMENT_NUMBER).Str(KVS_DESCRIPTIVE_NAME, "Segment Number");
    const KvStringList chosen{KVS_SEGMENT_NUMBER};
    path.List(KVS_CHOSEN_LIST_ITEMS, chosen);
    for (const std::string& moniker : chosen) {
        const CKvDefaultsPath field = path.Under(moniker);
        field.Int(KVS_TEXT_COLOR, gis ? 0 : 8);
        field.Int(KVS_TEXT_WEIGHT, 0);
        field.Dbl(KVS_TEXT_HEIGHT, 0.025);
        field.Dbl(KVS_TEXT_OFFSET, 0.01);
        field.Bool(KVS_PIPE_ABBREVIATION, false);
    }

    // Symbols along the pipeline and their text.
    path.Bool(KVS_COMBINE_TEXT, false);
    path.Bool(KVS_POST_INACTIVE_DARK, false);
    path.Bool(KVS_TEXT_CHECK_FIT, false);
    path.Bool(KVS_POST_SYMBOL_TEXT, true);
    path.Int(KVS_SYMBOL_TEXT_INCREMENT, 2);
    path.Dbl(KVS_SYMBOL_HEIGHT, 0.025);
    path.Int(KVS_SYMBOL_WEIGHT, 0);
    path.Int(KVS_SYMBOL_COLOR, 5);
}

KvChangeLists PipelineChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{KVS_COMBINE_TEXT,
                                     KVS_APPLY_CUSTOM_OFFSET,
                                     KvSetJoin(KVS_OPERATOR, KVS_ABBREVIATE_OP),
                                     KvSetJoin(KVS_OPERATOR, KVS_STANDARD_OPABBR),
                                     KVS_PIPELINE_SHORT_OPABBR,
                                     KVS_POST_INACTIVE_DARK,
                                     KVS_POST_SYMBOL,
                                     KVS_SYMBOL_INCREMENT,
                                     KVS_TEXT_CHECK_FIT,
                                     KVS_POST_SYMBOL_TEXT,
                                     KVS_SYMBOL_TEXT_INCREMENT,
                                     KVS_SYMBOL_HEIGHT,
                                     KVS_CHOSEN_LIST_ITEMS};
    lists.postModify = KvStringList{KVS_SYMBOL_WEIGHT, KVS_SYMBOL_COLOR};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_WIDTH, KVS_TYPE};
    return lists;
}

} // namespace

// Pipelines (15): layer options and qualifier choice, symbols along the
// pipeline (not in a GIS project), the user set, operator abbreviations,
// the segment-number field, and the change lists in every mode.
void CKvSettingsManager::InitPipelines(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_PIPELINES, given, name, GisRuleShown(), store, post);
    if (!store)
        return;
    if (items)
        WritePipelineItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, PipelineChangeLists());
}
