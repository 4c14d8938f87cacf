// Default settings of the Wells layer (25), written by the settings manager
// when it rebuilds the layer (reset) or adds a post to a store.  The well
// sub-layers 59 to 65 (directionals, velocities, tops, logs, production,
// completions, tests) share the Wells store: their options are the post's
// symbol, directional and tops options and its "MUL_" groups.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The posted fields with their display names, in the order the names are
// written.
struct PostedField
{
    const std::string& moniker;
    const char* name;
};

const PostedField kPostedFields[] = {
    {KVS_WELL_NUMBER, "Well Number"},
    {KVS_MEASURED_DEPTH, "Well MD"},
    {KVS_TRUE_VERT_DEPTH, "Well TVD"},
    {KVS_OCS_NUMBER, "OCS Number"},
    {KVS_OPERATOR_NAME, "Operator Name"},
    {KVS_LETTER_V_FOR_VEL, "Well Velocities"},
    {KVS_LETTER_L_FOR_LOG, "Well Logs"},
    {KVS_LAST_MUD_WEIGHT, "Last Mud Weight"},
    {KVS_LAST_DRILLING_RECORD, "Last Drilling Record"},
    {KVS_FIRST_TOP_NAME, "First Top Name"},
    {KVS_WELL_NAME, "Well Name"},
    {KVS_API_NUMBER, "Api Number"},
    {KVS_WELLS_PROPOSED_MD, "Proposed MD"},
    {KVS_WELLS_PROPOSED_TVD, "Proposed TVD"},
    {KVS_WELLS_PROSPECT_NAME, "Prospect Name"},
    {KVS_WELLS_RESERVOIR_NAME, "Reservoir Name"},
};

// Post-level general options that follow the visibility (the layer's map
// scale among them); the display names follow TEX_VJUST.
void WriteGeneralOptions(const CKvDefaultsPath& post, const CKvDefaultsPath& layer, bool shown)
{
    post.Int(KVS_LAYER_COLOR, 6);
    post.Bool(KVS_ON_OFF, shown);
    post.Int(KVS_FONT_SIZE, 300);
    post.Str(KVS_RPT_FORMAT, KVS_LIST_REPORT);
    post.Bool(KVS_POST_INACTIVEWELL_DIFF_COLOR, false);
    post.Bool(KVS_ADV_REPLACE_STD_SYM, false);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    layer.Int(KVS_MAP_SCALE, 4000);
    post.List(KVS_CHOSEN_LIST_ITEMS_OLD, {});
    post.Int(KVS_REFRESH_LEVEL, 3);
    post.Int(KVS_ADV_SPECIAL_SYM, 0);
    post.Str(KVS_TEX_HJUST, KVS_CENTER);
    post.Str(KVS_TEX_VJUST, KVS_ON);
    for (const PostedField& field : kPostedFields)
        post.Under(field.moniker).Str(KVS_DESCRIPTIVE_NAME, field.name);
}

void WriteSymbolOptions(const CKvDefaultsPath& post)
{
    post.Bool(KVS_ADV_CLIP_WELLS, true);
    post.Bool(KVS_ADV_PLOT_OCS, false);
    post.Bool(KVS_ADV_PLOT_OPER, false);
    post.Bool(KVS_ADV_BOTTOM_LOC, true);
    post.Bool(KVS_ADV_SURF_LOC, true);
    post.Bool(KVS_ADV_PLOT_NEG, false);
    post.Int(KVS_ADV_MAX_DIR, 0);
    post.Dbl(KVS_ADV_WELL_SYMBOL_SIZE, 0.1);
    post.Bool(KVS_ADV_TVD_DEPTH_TYPE, true);
    post.Bool(KVS_ADV_ALL_DIR_PTS, true);
    post.Bool(KVS_ADV_INACTIVE_WELLS, true);
}

void WriteDirectionalOptions(const CKvDefaultsPath& post)
{
    post.Bool(KVS_DIR_SHOW_DIR, true);
    post.Bool(KVS_DIR_SHOW_STRAIGHT, true);
    post.Bool(KVS_DIR_SURFACE_CENTER, true);
    post.Bool(KVS_DIR_BOTTOM_CENTER, true);
    post.Int(KVS_DIR_BHL_FROM, 1);
    post.Int(KVS_DIR_DEPTH_TYPE, 0);
    post.Bool(KVS_DIR_PLOT_NEG, false);
    post.Int(KVS_DIR_MIN_OFFSET, 0);
    post.Bool(KVS_DIR_PLOT_TEXT, true);
    post.Str(KVS_DIR_TEXT_HEIGHT, "0.05");
    post.Int(KVS_DIR_DEPTH_INTERVAL, 1000);
    post.Int(KVS_DIR_DIST_FROM_LOC, 500);
    post.Int(KVS_DIR_LINE_WIDTH, 0);
    post.Int(KVS_DIR_LINE_TYPE, 0);
}

void WriteTopsOptions(const CKvDefaultsPath& post)
{
    post.Bool(KVS_TOP_DISPLAY, false);
    post.Bool(KVS_TOP_INDICATION, false);
    post.Int(KVS_TOP_PLOTTOPS, 0);
    post.Bool(KVS_TOP_POSTFAULT, false);
    post.Bool(KVS_TOP_POSTECO, true);
    post.Bool(KVS_TOP_POSTPALEO, true);
    post.Bool(KVS_TOP_POSTGEO, true);
    post.Bool(KVS_TOP_POSTDEPTHTOP, true);
    post.Bool(KVS_TOP_POSTDEPTHBASE, false);
    post.Bool(KVS_TOP_POSTTIME, true);
    post.Bool(KVS_TOP_POSTNAME, true);
    post.Bool(KVS_TOP_POSTDEPTH, true);
    post.Int(KVS_TOP_DEPTHTYPE, 0);
    post.Bool(KVS_TOP_PLOTNET, false);
    post.Bool(KVS_TOP_COMPUTEDTVD, true);
    post.Bool(KVS_TOP_OVERRIDEDB, false);
    post.Str(KVS_TOP_TEXTHT, "0.05");
    post.Int(KVS_TOP_TEXTANNOTE, 1);
}

void WriteTextOptions(const CKvDefaultsPath& post)
{
    post.Dbl(KVS_TEX_TEXTHT, 0.05);
    post.Dbl(KVS_TEX_GRIDSIZE, 0.1);
    post.Dbl(KVS_TEX_SYMBOLDISTANCE, 0.1);
    post.Bool(KVS_ABBREVIATE_OP, true);
    post.Bool(KVS_WELL_MD_TVD_SUFFIX, true);
}

// Justification, offsets (in grid steps) and text height of one posted
// field; its text weight follows with the field's own flags.
void WritePlacement(const CKvDefaultsPath& field, const std::string& hjust, const std::string& vjust,
                    double hoffset, double voffset)
{
    field.Str(KVS_TEX_HJUST, hjust);
    field.Str(KVS_TEX_VJUST, vjust);
    field.Dbl(KVS_TEX_HOFFSET, hoffset);
    field.Dbl(KVS_TEX_VOFFSET, voffset);
    field.Dbl(KVS_TEX_TEXTHT, 0.05);
}

// The default choice of posted fields and the placement of all sixteen.
void WritePostedFields(const CKvDefaultsPath& post)
{
    post.List(KVS_CHOSEN_LIST_ITEMS, {KVS_WELL_NUMBER, KVS_MEASURED_DEPTH, KVS_TRUE_VERT_DEPTH, KVS_OCS_NUMBER,
                                      KVS_OPERATOR_NAME});
    const CKvDefaultsPath ocs = post.Under(KVS_OCS_NUMBER);
    WritePlacement(ocs, KVS_CENTER, KVS_ON, 0.0, 2.0);
    ocs.Int(KVS_TEXT_WEIGHT, 0);

    const CKvDefaultsPath number = post.Under(KVS_WELL_NUMBER);
    WritePlacement(number, KVS_LEFT, KVS_ON, 0.0, 1.0);
    number.Int(KVS_TEXT_WEIGHT, 0);
    number.Bool(KVS_ABE_PREFIX, false);

    const CKvDefaultsPath velocity = post.Under(KVS_LETTER_V_FOR_VEL);
    WritePlacement(velocity, KVS_RIGHT, KVS_BELOW, -0.5, 0.0);
    velocity.Int(KVS_TEXT_WEIGHT, 0);

    const CKvDefaultsPath log = post.Under(KVS_LETTER_L_FOR_LOG);
    WritePlacement(log, KVS_LEFT, KVS_BELOW, 1.0, 0.0);
    log.Int(KVS_TEXT_WEIGHT, 0);

    const CKvDefaultsPath md = post.Under(KVS_MEASURED_DEPTH);
    WritePlacement(md, KVS_CENTER, KVS_ON, 0.0, -1.0);
    md.Bool(KVS_WELLS_POST_DRL_FOR_MD, false);
    md.Int(KVS_TEXT_WEIGHT, 0);
    const CKvDefaultsPath proposedMd = post.Under(KVS_WELLS_PROPOSED_MD);
    proposedMd.Bool(KVS_WELLS_POST_PROPMD_IFNO_MD, true);
    proposedMd.Int(KVS_TEXT_WEIGHT, 0);

    const CKvDefaultsPath tvd = post.Under(KVS_TRUE_VERT_DEPTH);
    WritePlacement(tvd, KVS_CENTER, KVS_ON, 0.0, -2.0);
    tvd.Bool(KVS_WELLS_POST_DRL_FOR_TVD, false);
    tvd.Int(KVS_TEXT_WEIGHT, 0);
    const CKvDefaultsPath proposedTvd = post.Under(KVS_WELLS_PROPOSED_TVD);
    proposedTvd.Bool(KVS_WELLS_POST_PROPTVD_IFNO_MD, true);
    proposedTvd.Int(KVS_TEXT_WEIGHT, 0);

    const CKvDefaultsPath op = post.Under(KVS_OPERATOR_NAME);
    WritePlacement(op, KVS_CENTER, KVS_ON, 0.0, 3.0);
    op.Int(KVS_TEXT_WEIGHT, 0);
    op.Bool(KVS_ABBREVIATE_OP, true);
    op.Bool(KVS_STANDARD_OPABBR, true);

    // The remaining fields carry no flags of their own.
    const struct
    {
        const std::string& moniker;
        const std::string& hjust;
        double hoffset;
        double voffset;
    } rest[] = {
        {KVS_WELL_NAME, KVS_LEFT, 1.0, 1.0},
        {KVS_API_NUMBER, KVS_CENTER, 0.0, -4.0},
        {KVS_LAST_MUD_WEIGHT, KVS_CENTER, 0.0, -3.0},
        {KVS_LAST_DRILLING_RECORD, KVS_CENTER, 0.0, -4.0},
        {KVS_WELLS_PROSPECT_NAME, KVS_CENTER, 0.0, 4.0},
        {KVS_WELLS_RESERVOIR_NAME, KVS_CENTER, 0.0, -4.0},
        {KVS_FIRST_TOP_NAME, KVS_CENTER, 0.0, -3.0},
        {KVS_WELLS_PROPOSED_MD, KVS_CENTER, 0.0, -1.0},
        {KVS_WELLS_PROPOSED_TVD, KVS_CENTER, 0.0, -2.0},
    };
    for (const auto& field : rest) {
        const CKvDefaultsPath path = post.Under(field.moniker);
        WritePlacement(path, field.hjust, KVS_ON, field.hoffset, field.voffset);
        path.Int(KVS_TEXT_WEIGHT, 0);
    }
}

// A GIS project places the labels of five fields elsewhere.
void WriteGisPlacement(const CKvDefaultsPath& post)
{
    const struct
    {
        const std::string& moniker;
        double hoffset;
        double voffset;
    } offsets[] = {
        {KVS_OCS_NUMBER, 2.0, 1.0},
        {KVS_OPERATOR_NAME, 2.0, 2.0},
        {KVS_MEASURED_DEPTH, 0.0, -2.0},
        {KVS_TRUE_VERT_DEPTH, 0.0, -3.0},
        {KVS_WELL_NUMBER, 0.0, -1.0},
    };
    for (const auto& field : offsets) {
        post.Under(field.moniker).Dbl(KVS_TEX_HOFFSET, field.hoffset);
        post.Under(field.moniker).Dbl(KVS_TEX_VOFFSET, field.voffset);
    }
}

// One well sub-layer: a group of the post with its own user set "USET#1".
// The logs and directional surveys have no dataset and no list of user
// sets; only the directional surveys have a line type.
void WriteSubLayer(const CKvDefaultsPath& post, const std::string& name, int color, bool datasetAndList,
                   bool lineType)
{
    const CKvDefaultsPath group = post.Under(name);
    const CKvDefaultsPath uset = group.Under(KVS_USET_1);
    uset.Int(KVS_COLOR, color);
    uset.Int(KVS_INACTIVE_WELL_COLOR, color);
    if (datasetAndList)
        uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
    uset.Int(KVS_LINE_WIDTH, 0);
    if (lineType)
        uset.Int(KVS_LINE_TYPE, 0);
    uset.Bool(KVS_SELECT_ALL, true);
    uset.Bool(KVS_USET_CHANGED, false);
    if (datasetAndList)
        group.List(KVS_USET_LIST, {KVS_USET_1});
}

void WriteSubLayers(const CKvDefaultsPath& post)
{
    WriteSubLayer(post, KVS_MUL_WELLLOG, 3, false, false);
    post.Int(KVS_MUL_DATATYPE, 0);
    WriteSubLayer(post, KVS_MUL_WELLTOP, 3, true, false);
    WriteSubLayer(post, KVS_MUL_WELLVEL, 5, true, false);
    WriteSubLayer(post, KVS_MUL_WELLPROD, 5, true, false);
    WriteSubLayer(post, KVS_MUL_WELLCOMP, 5, true, false);
    WriteSubLayer(post, KVS_MUL_WELLTEST, 5, true, false);
    WriteSubLayer(post, KVS_MUL_WELLDIR, 5, false, true);
}

void WriteUserSet(const CKvDefaultsPath& post, bool gis)
{
    const CKvDefaultsPath uset = post.Under(KVS_USET_1);
    uset.Int(KVS_COLOR, gis ? 0 : 6);
    uset.Int(KVS_INACTIVE_WELL_COLOR, 6);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
    uset.Str(KVS_QUAL_NAME, KVS_GULF_MEXICO);
    uset.Int(KVS_LINE_WIDTH, 0);
    uset.Bool(KVS_SELECT_ALL, true);
    uset.Bool(KVS_USET_CHANGED, false);
    post.List(KVS_USET_LIST, {KVS_USET_1});
}

// Stores older than version 5.1 name their qualifier sets by the dataset:
// each user set listed under a post that lacks a QUAL_NAME gets its DATASET
// (empty when it has none) as QUAL_NAME.  The version stays as it is.
void UpgradeQualifierNames(CKvSettings* store)
{
    if (store->GetVersion() >= 5.1)
        return;
    KvStringList posts;
    if (!store->GetVecString(KVS_POST_LIST, posts))
        return;
    for (const std::string& post : posts) {
        KvStringList usets;
        if (!store->GetVecString(KvSetJoin(post, KVS_USET_LIST), usets))
            continue;
        for (const std::string& name : usets) {
            const std::string prefix = KvSetJoin(post, name);
            std::string text;
            if (store->GetString(KvSetJoin(prefix, KVS_QUAL_NAME), text))
                continue;
            std::string dataset;
            store->GetString(KvSetJoin(prefix, KVS_DATASET), dataset);
            store->SetString(KvSetJoin(prefix, KVS_QUAL_NAME), dataset);
        }
    }
}

KvChangeLists WellsChangeLists()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{
        KvSetJoin(KVS_WELLS_PROPOSED_MD, KVS_WELLS_POST_PROPMD_IFNO_MD),
        KvSetJoin(KVS_WELLS_PROPOSED_TVD, KVS_WELLS_POST_PROPTVD_IFNO_MD),
        KvSetJoin(KVS_MUL_WELLLOG, KVS_USET_LIST),
        KvSetJoin(KVS_MUL_WELLTOP, KVS_USET_LIST),
        KvSetJoin(KVS_MUL_WELLVEL, KVS_USET_LIST),
        KvSetJoin(KVS_MUL_WELLDIR, KVS_USET_LIST),
        KvSetJoin(KVS_MUL_WELLBHP, KVS_USET_LIST),
        KVS_DIR_BHL_FROM,
        KVS_DIR_SHOW_STRAIGHT,
        KVS_DIR_SHOW_DIR,
    };
    lists.postRebuild = KvStringList{
        KVS_POST_INACTIVEWELL_DIFF_COLOR,
        KVS_APPLY_CUSTOM_OFFSET,
        KVS_ADV_REPLACE_STD_SYM,
        KVS_ADV_SPECIAL_SYM,
        KvSetJoin(KVS_TRUE_VERT_DEPTH, KVS_WELLS_POST_DRL_FOR_TVD),
        KvSetJoin(KVS_MEASURED_DEPTH, KVS_WELLS_POST_DRL_FOR_MD),
        KvSetJoin(KVS_OPERATOR_NAME, KVS_STANDARD_OPABBR),
        KVS_ADV_CLIP_WELLS,
        KVS_ADV_PLOT_OCS,
        KVS_ADV_PLOT_OPER,
        KVS_ADV_BOTTOM_LOC,
        KVS_ADV_SURF_LOC,
        KVS_ADV_PLOT_NEG,
        KVS_ADV_WELL_SYMBOL_SIZE,
        KVS_ADV_TVD_DEPTH_TYPE,
        KVS_ADV_INACTIVE_WELLS,
        KVS_DIR_SURFACE_CENTER,
        KVS_DIR_BOTTOM_CENTER,
        KVS_DIR_DEPTH_TYPE,
        KVS_DIR_PLOT_NEG,
        KVS_DIR_MIN_OFFSET,
        KVS_DIR_PLOT_TEXT,
        KVS_DIR_TEXT_HEIGHT,
        KVS_DIR_DEPTH_INTERVAL,
        KVS_DIR_DIST_FROM_LOC,
        KVS_TEX_TEXTHT,
        KVS_TEX_HJUST,
        KVS_TEX_VJUST,
        KVS_TEX_GRIDSIZE,
        KVS_TEX_SYMBOLDISTANCE,
        KvSetJoin(KVS_WELL_NUMBER, KVS_ABE_PREFIX),
        KvSetJoin(KVS_OPERATOR_NAME, KVS_ABBREVIATE_OP),
        KVS_CHOSEN_LIST_ITEMS,
        KVS_TOP_PLOTTOPS,
        KVS_TOP_POSTFAULT,
        KVS_TOP_POSTECO,
        KVS_TOP_POSTPALEO,
        KVS_TOP_POSTGEO,
        KVS_TOP_POSTDEPTHTOP,
        KVS_TOP_POSTDEPTHBASE,
        KVS_TOP_POSTDEPTH,
        KVS_TOP_POSTTIME,
        KVS_TOP_POSTNAME,
        KVS_TOP_DEPTHTYPE,
        KVS_TOP_PLOTNET,
        KVS_TOP_COMPUTEDTVD,
        KVS_TOP_OVERRIDEDB,
        KVS_TOP_TEXTHT,
        KVS_TOP_TEXTANNOTE,
        KVS_WELL_MD_TVD_SUFFIX,
    };
    lists.postModify = KvStringList{KVS_DIR_LINE_WIDTH, KVS_DIR_LINE_TYPE, KVS_TOP_DISPLAY, KVS_TOP_INDICATION};
    lists.usetRequery = KvStringList{KVS_DATASET,         KVS_USED_FIELDS,        KVS_SELECT_ALL,
                                     KVS_PRODUCTION_TERM, KVS_PRODUCTION_EXCLUDE, KVS_CONV_FACTOR};
    lists.usetRebuild = KvStringList{KVS_COLOR, KVS_INACTIVE_WELL_COLOR};
    lists.usetModify = KvStringList{KVS_LINE_WIDTH, KVS_LINE_TYPE};
    return lists;
}

} // namespace

// Wells (25): report options of the layer, the post's general, symbol,
// directional, tops and text options, the posted fields and their
// placement, the sub-layers, the user set; then, in every mode, the
// qualifier-name upgrade of old stores and the change lists.
void CKvSettingsManager::InitWells(bool reset, CKvSettings* given, std::string name)
{
    const bool shown = GisRuleShown();
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_WELLS, given, name, shown, store, post);
    if (!store)
        return;
    if (items) {
        const CKvDefaultsPath layer(store, std::string());
        const CKvDefaultsPath path(store, post);
        layer.Bool(KVS_RPT_USE_MAP_PROJ, true);
        layer.Bool(KVS_MAP_FEET, true);
        layer.Int(KVS_MAP_PROJECTION, -1);
        WriteGeneralOptions(path, layer, shown);
        WriteSymbolOptions(path);
        WriteDirectionalOptions(path);
        WriteTopsOptions(path);
        WriteTextOptions(path);
        WritePostedFields(path);
        if (IsGisProject())
            WriteGisPlacement(path);
        WriteSubLayers(path);
        WriteUserSet(path, IsGisProject());
    }
    UpgradeQualifierNames(store);
    KvSetWriteChangeLists(store, WellsChangeLists());
}
