// Default settings of the 2D Shotpoints (16) and 3D Shotpoints (26) layers,
// written by the settings manager when it rebuilds a layer (reset) or adds
// a post to a store.  Each layer gets one post with one user set "USET#0" on
// a fixed dataset.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

const char* const k2DDataset = "TGSGOM";
const char* const k3DDataset = "VERITAS_SPEC";

// The post keys both layers share: layer colour, user sets, qualifier
// choice and dataset.
void WriteSharedPostKeys(const CKvDefaultsPath& post, int layerColor, const std::string& dataset)
{
    post.Int(KVS_LAYER_COLOR, layerColor);
    post.List(KVS_USET_LIST, {KVS_USET_0});
    post.Bool(KVS_ALL_QUALIFIERS, true);
    post.Bool(KVS_SELECT_QUALIFIER, false);
    post.Str(KVS_DATASET, dataset);
}

void Write2DItems(CKvSettings* store, const std::string& post)
{
    const CKvDefaultsPath path(store, post);
    WriteSharedPostKeys(path, 6, k2DDataset);
    const CKvDefaultsPath uset = path.Under(KVS_USET_0);
    uset.Str(KVS_DATASET, k2DDataset);
    uset.Int(KVS_COLOR, 5);
    uset.Int(KVS_TYPE, 0);
    uset.Int(KVS_WIDTH, 0);
    uset.Int(KVS_FONT_SIZE, 800);
    uset.Bool(KVS_POST_2D_TRACK_LINE, true);
    store->SetInteger(KVS_MAP_SCALE, 4000);
    path.Bool(KVS_APPLY_CUSTOM_OFFSET, true);

    // Shot-point symbols.
    path.Bool(KVS_POST_BY_DIST, false);
    path.Bool(KVS_POST_BY_INC, false);
    path.Bool(KVS_POST_DB_PTS, true);
    path.Bool(KVS_POST_SYMBOL_ON_OFF, true);
    path.Bool(KVS_2D_SAME_SYMBOL_COLOR, true);
    path.Int(KVS_2D_SYMBOL_COLOR, 5);
    path.Int(KVS_2D_SYMBOL_WEIGHT, 1);
    path.Int(KVS_2D_SYMBOL_TYPE, 3);
    path.Dbl(KVS_2D_SYMBOL_SIZE, 0.02);
    path.Dbl(KVS_2D_PT_DISTANCE, 0.5);
    path.Int(KVS_2D_PT_INCREMENT, 10);
    path.Int(KVS_2D_OFFSET, 0);
    // Shot-point labels.
    path.Bool(KVS_POST_ANNOTATION_ON_OFF, true);
    path.Bool(KVS_ANNOTATE_FIRST_AND_LAST_PTS, false);
    path.Bool(KVS_2D_SAME_TEXT_COLOR, true);
    path.Int(KVS_2D_TEXT_COLOR, 5);
    path.Int(KVS_2D_TEXT_WEIGHT, 1);
    path.Dbl(KVS_2D_TEXT_HEIGHT, 0.06);
    path.Dbl(KVS_2D_TEXT_DISTANCE, 2.0);
    path.Int(KVS_2D_TEXT_INCREMENT, 40);
    path.Str(KVS_2D_TEXT_LOCATION, KVS_RIGHT);
    // Line numbers.
    path.Bool(KVS_2D_PLOT_LINENUM, true);
    path.Bool(KVS_2D_PLOT_LN_AT_BEG, true);
    path.Bool(KVS_2D_PLOT_LN_AT_END, true);
    path.Bool(KVS_2D_FORCE_LN_INSIDE, true);
    path.Bool(KVS_2D_ADD_LN_PREFIX, false);
    path.Bool(KVS_2D_LN_SAME_TEXT_COLOR, true);
    path.Bool(KVS_2D_LN_SAME_SYM_COLOR, true);
    path.Int(KVS_2D_LN_TEXT_COLOR, 5);
    path.Int(KVS_2D_LN_SYM_COLOR, 5);
    path.Int(KVS_2D_LN_SYM_TYPE, 1);
    path.Dbl(KVS_2D_PLOT_LN_BEGEND_DIST, 5.0);
    path.Dbl(KVS_2D_FORCE_INSIDE_OFFSET, 2.0);
    path.Dbl(KVS_2D_LN_TEXT_HEIGHT, 0.08);
    path.Str(KVS_2D_LN_PREFIX_OPT, "PRE#");
    path.Bool(KVS_2D_IGNORE_RESHOOT, false);
}

// The keys of one line direction of a 3-D survey (inlines or crosslines).
struct LineKeys
{
    const std::string& pointIncrement;
    const std::string& pointOffset;
    const std::string& checkTrackline;
    const std::string& color;
    const std::string& width;
    const std::string& type;
    const std::string& checkLinenum;
    const std::string& numIncrement;
    const std::string& numOffset;
    const std::string& textHeight;
    const std::string& textColor;
    const std::string& textWidth;
    const std::string& symbol;
    const std::string& symbolColor;
    const std::string& addNumToBeg;
    const std::string& addNumToEnd;
};

const LineKeys kInline = {KVS_3D_INLINE_POINT_INCREMENT, KVS_3D_INLINE_POINT_OFFSET, KVS_3D_INLINE_CHECK_TRACKLINE,
                          KVS_3D_INLINE_COLOR,           KVS_3D_INLINE_WIDTH,        KVS_3D_INLINE_TYPE,
                          KVS_3D_INLINE_CHECK_LINENUM,   KVS_3D_INLINENUM_INC,       KVS_3D_INLINENUM_OFFSET,
                          KVS_3D_INLINE_TEXT_HEIGHT,     KVS_3D_INLINE_TEXT_COLOR,   KVS_3D_INLINE_TEXT_WIDTH,
                          KVS_3D_INLINE_SYMBOL,          KVS_3D_INLINE_SYMBOL_COLOR, KVS_3D_INLINE_ADD_NUM_TO_BEG,
                          KVS_3D_INLINE_ADD_NUM_TO_END};
const LineKeys kCrossline = {KVS_3D_XLINE_POINT_INCREMENT, KVS_3D_XLINE_POINT_OFFSET, KVS_3D_XLINE_CHECK_TRACKLINE,
                             KVS_3D_XLINE_COLOR,           KVS_3D_XLINE_WIDTH,        KVS_3D_XLINE_TYPE,
                             KVS_3D_XLINE_CHECK_LINENUM,   KVS_3D_XLINENUM_INC,       KVS_3D_XLINENUM_OFFSET,
                             KVS_3D_XLINE_TEXT_HEIGHT,     KVS_3D_XLINE_TEXT_COLOR,   KVS_3D_XLINE_TEXT_WIDTH,
                             KVS_3D_XLINE_SYMBOL,          KVS_3D_XLINE_SYMBOL_COLOR, KVS_3D_XLINE_ADD_NUM_TO_BEG,
                             KVS_3D_XLINE_ADD_NUM_TO_END};

// Inlines and crosslines differ in the numbering switch, the number colour
// and the number symbol and its colour.
void WriteLineKeys(const CKvDefaultsPath& post, const LineKeys& keys, bool numbered, int textColor, int symbol,
                   int symbolColor)
{
    post.Int(keys.pointIncrement, 100);
    post.Int(keys.pointOffset, 0);
    post.Bool(keys.checkTrackline, false);
    post.Int(keys.color, 8);
    post.Int(keys.width, 0);
    post.Int(keys.type, 0);
    post.Bool(keys.checkLinenum, numbered);
    post.Int(keys.numIncrement, 100);
    post.Int(keys.numOffset, 0);
    post.Dbl(keys.textHeight, 0.08);
    post.Int(keys.textColor, textColor);
    post.Int(keys.textWidth, 0);
    post.Int(keys.symbol, symbol);
    post.Int(keys.symbolColor, symbolColor);
    post.Bool(keys.addNumToBeg, true);
    post.Bool(keys.addNumToEnd, false);
}

void Write3DItems(CKvSettings* store, const std::string& post, bool gis)
{
    const CKvDefaultsPath path(store, post);
    WriteSharedPostKeys(path, 1, k3DDataset);
    const CKvDefaultsPath uset = path.Under(KVS_USET_0);
    uset.Str(KVS_DATASET, k3DDataset);
    uset.Bool(KVS_PLOT_BOUNDARY, true);
    uset.Int(KVS_COLOR, gis ? 0 : 8);
    uset.Int(KVS_TYPE, 0);
    uset.Int(KVS_WIDTH, 0);
    uset.Bool(KVS_LEASE_COLOR_FILL, false);
    uset.Int(KVS_FILL_COLOR, 4);
    uset.Int(KVS_FONT_SIZE, 800);
    store->SetInteger(KVS_MAP_SCALE, 4000);

    WriteLineKeys(path, kInline, false, 8, 1, 5);
    WriteLineKeys(path, kCrossline, true, 2, 3, 4);

    // Points and point numbers.
    path.Bool(KVS_3D_CHECK_ADD_PT, false);
    path.Bool(KVS_3D_PT_ALIGN_INLINE, true);
    path.Bool(KVS_3D_PT_ALIGN_XLINE, false);
    path.Int(KVS_3D_PT_SYMBOL, 3);
    path.Int(KVS_3D_PT_SYMBOL_COLOR, 5);
    path.Dbl(KVS_3D_PT_SYMBOL_RADIUS, 0.0225);
    path.Bool(KVS_3D_CHECK_ADD_PTNUM, false);
    path.Bool(KVS_3D_LOC_INLINE, true);
    path.Bool(KVS_3D_LOC_XLINE, false);
    path.Bool(KVS_3D_LOC_ABOVE, false);
    path.Int(KVS_3D_PTNUM_INC, 100);
    path.Int(KVS_3D_PTNUM_OFFSET, 0);
    path.Dbl(KVS_3D_PTNUM_TEXT_HEIGHT, 0.05);
    path.Dbl(KVS_3D_PTNUM_TEXT_OFFSET, 0.05);
    path.Int(KVS_3D_PTNUM_COLOR, 6);
    path.Int(KVS_3D_PTNUM_TEXT_WEIGHT, 0);
    // The survey name.
    path.Bool(KVS_POST_3D_SURVEYNAME, true);
    path.Dbl(KVS_3D_SURVEY_TEXTHEIGHT, 0.25);
    path.Int(KVS_3D_SURVEY_TEXTCOLOR, gis ? 0 : 6);
    path.Int(KVS_3D_SURVEY_TEXTWEIGHT, 0);
}

KvChangeLists ChangeLists2D()
{
    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = KvStringList{
        KVS_ANNOTATE_FIRST_AND_LAST_PTS,
        KVS_APPLY_CUSTOM_OFFSET,
        KVS_2D_IGNORE_RESHOOT,
        KVS_POST_SYMBOL_ON_OFF,
        KVS_POST_ANNOTATION_ON_OFF,
        KVS_POST_BY_DIST,
        KVS_POST_BY_INC,
        KVS_POST_DB_PTS,
        KVS_2D_SYMBOL_TYPE,
        KVS_2D_SYMBOL_SIZE,
        KVS_2D_PT_DISTANCE,
        KVS_2D_PT_INCREMENT,
        KVS_2D_OFFSET,
        KVS_2D_TEXT_HEIGHT,
        KVS_2D_TEXT_DISTANCE,
        KVS_2D_TEXT_INCREMENT,
        KVS_2D_TEXT_LOCATION,
        KVS_2D_PLOT_LINENUM,
        KVS_2D_PLOT_LN_AT_BEG,
        KVS_2D_PLOT_LN_AT_END,
        KVS_2D_FORCE_LN_INSIDE,
        KVS_2D_ADD_LN_PREFIX,
        KVS_2D_LN_SYM_TYPE,
        KVS_2D_PLOT_LN_BEGEND_DIST,
        KVS_2D_FORCE_INSIDE_OFFSET,
        KVS_2D_LN_TEXT_HEIGHT,
        KVS_2D_LN_PREFIX_OPT,
    };
    lists.postModify = KvStringList{KVS_2D_SAME_TEXT_COLOR,    KVS_2D_SAME_SYMBOL_COLOR, KVS_2D_SYMBOL_COLOR,
                                    KVS_2D_SYMBOL_WEIGHT,      KVS_2D_TEXT_COLOR,        KVS_2D_TEXT_WEIGHT,
                                    KVS_2D_LN_SAME_TEXT_COLOR, KVS_2D_LN_SAME_SYM_COLOR, KVS_2D_LN_TEXT_COLOR,
                                    KVS_2D_LN_SYM_COLOR};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{KVS_POST_2D_TRACK_LINE};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_TYPE, KVS_WIDTH};
    return lists;
}

// The rebuild entries of one line direction, in list order.
void AppendLineRebuild(KvStringList& list, const LineKeys& keys)
{
    for (const std::string* key :
         {&keys.textWidth, &keys.width, &keys.type, &keys.pointIncrement, &keys.pointOffset, &keys.checkTrackline,
          &keys.checkLinenum, &keys.numIncrement, &keys.numOffset, &keys.textHeight, &keys.addNumToBeg,
          &keys.addNumToEnd, &keys.symbol})
        list.push_back(*key);
}

KvChangeLists ChangeLists3D()
{
    KvStringList rebuild;
    AppendLineRebuild(rebuild, kInline);
    AppendLineRebuild(rebuild, kCrossline);
    for (const std::string* key :
         {&KVS_3D_CHECK_ADD_PT, &KVS_3D_PT_ALIGN_INLINE, &KVS_3D_PT_ALIGN_XLINE, &KVS_3D_PT_SYMBOL_RADIUS,
          &KVS_3D_CHECK_ADD_PTNUM, &KVS_3D_LOC_INLINE, &KVS_3D_LOC_XLINE, &KVS_3D_LOC_ABOVE, &KVS_3D_PT_SYMBOL,
          &KVS_3D_PTNUM_INC, &KVS_3D_PTNUM_OFFSET, &KVS_3D_PTNUM_TEXT_HEIGHT, &KVS_3D_PTNUM_TEXT_OFFSET,
          &KVS_3D_PTNUM_TEXT_WEIGHT, &KVS_POST_3D_SURVEYNAME, &KVS_3D_SURVEY_TEXTHEIGHT})
        rebuild.push_back(*key);

    KvChangeLists lists;
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.postRebuild = rebuild;
    lists.postModify = KvStringList{KVS_3D_INLINE_COLOR,    KVS_3D_INLINE_TEXT_COLOR,  KVS_3D_INLINE_SYMBOL_COLOR,
                                    KVS_3D_XLINE_COLOR,     KVS_3D_XLINE_TEXT_COLOR,   KVS_3D_XLINE_SYMBOL_COLOR,
                                    KVS_3D_PT_SYMBOL_COLOR, KVS_3D_PTNUM_COLOR,        KVS_3D_SURVEY_TEXTCOLOR,
                                    KVS_3D_SURVEY_TEXTWEIGHT};
    lists.usetRequery = KvStringList{KVS_DATASET};
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY, KVS_LEASE_COLOR_FILL};
    lists.usetModify = KvStringList{KVS_COLOR, KVS_TYPE, KVS_WIDTH, KVS_FILL_COLOR};
    return lists;
}

} // namespace

// 2D Shotpoints (16): hidden; the dataset "TGSGOM", symbols, labels and line
// numbers; the change lists in every mode.
void CKvSettingsManager::Init2D(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_2D_SHOTPOINTS, given, name, false, store, post);
    if (!store)
        return;
    if (items)
        Write2DItems(store, post);
    KvSetWriteChangeLists(store, ChangeLists2D());
}

// 3D Shotpoints (26): hidden; the dataset "VERITAS_SPEC", outline, inlines,
// crosslines, points and survey name; the change lists in every mode.
void CKvSettingsManager::Init3D(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_3D_SHOTPOINTS, given, name, false, store, post);
    if (!store)
        return;
    if (items)
        Write3DItems(store, post, IsGisProject());
    KvSetWriteChangeLists(store, ChangeLists3D());
}
