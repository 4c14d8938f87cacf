// Default settings of the area layers of the field database and their
// neighbours, written by the settings manager when it rebuilds a layer
// (reset) or adds a post to a store: Fields (28), Field Blocks (70), Sands
// (71), Reservoirs (72), Plays (73), Pools (74), Prospects (54) and Units
// (55).  Each draws every item of the dataset "GULF_MEXICO" through the user
// set "USET#0" and starts hidden; the Fields writer sets "ON_OFF" itself.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <utility>

namespace {

// The outline of an area user set: drawn in colour 0, width and type 0,
// unfilled, without a colour band (none of whose width is read then).
CKvDefaultsPath WriteAreaUserSet(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath uset = KvSetWriteAllItemsSet(post);
    KvSetWriteBoundary(uset, 0);
    // Unfilled as the qualifier page starts, where a missing switch would fill in the outline's colour.
    uset.Bool(KVS_LEASE_COLOR_FILL, false);
    uset.Int(KVS_FILL_COLOR, 0);
    uset.Bool(KVS_COLOR_BAND, false);
    return uset;
}

// The field text options of the fields, field blocks, sands and reservoirs.
void WriteFieldText(const CKvDefaultsPath& post)
{
    post.Bool(KVS_FIELD_POSTTEXT, true);
    post.Str(KVS_FIELD_TEXTOPTION, "FIELD NAME");
    post.Bool(KVS_FIELDS_POST_PROD_DATA, false);
    post.Bool(KVS_FIELD_SCALETEXT, false);
    post.Str(KVS_FIELD_TEXTHT, "0.2");
    post.Int(KVS_FIELD_LINEWIDTH, 0);
    post.Int(KVS_FIELD_COLOR, 8);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
}

// Fields and field blocks: the legend of an outline-only user set takes
// the post's boundary colour.
void WriteFieldArea(const CKvDefaultsPath& post)
{
    WriteAreaUserSet(post);
    WriteFieldText(post);
    post.Int(KVS_LEASE_BOUND_COLOR, 0);
}

// Sands and reservoirs: the legend keeps the user set's own colour, so no
// boundary colour is written under the post.
void WriteZoneArea(const CKvDefaultsPath& post)
{
    WriteAreaUserSet(post);
    WriteFieldText(post);
}

void WriteProspect(const CKvDefaultsPath& post)
{
    WriteAreaUserSet(post).Dbl(KVS_COLOR_BAND_WIDTH, 0.0);
    post.Bool(KVS_FIELD_POSTTEXT, true);
    post.Bool(KVS_FIELD_SCALETEXT, false);
    post.Bool(KVS_POST_TEXT_MULTLINE, false);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
    post.List(KVS_CHOSEN_LIST_ITEMS, {});
}

void WriteUnit(const CKvDefaultsPath& post)
{
    WriteAreaUserSet(post).Dbl(KVS_COLOR_BAND_WIDTH, 0.0);
    post.Bool(KVS_POST_UNIT_NAME, true);
    post.Bool(KVS_POST_UNIT_NUMBER, true);
    post.Bool(KVS_UNIT_SCALE_TEXT, false);
    post.Str(KVS_UNIT_TEXT_HEIGHT, "0.2");
    post.Int(KVS_UNIT_TEXT_LINEWIDTH, 0);
    post.Int(KVS_UNIT_TEXT_COLOR, 8);
    post.Bool(KVS_APPLY_CUSTOM_OFFSET, true);
}

// The lists of an area layer: the outline and fill switches rebuild (an
// item does not draw a part that is switched off), the outline and fill
// colours and styles restyle; the text keys as the caller gives them; the
// colour band only where the items draw one.
KvChangeLists AreaChangeLists(KvStringList postRebuild, KvStringList postModify, bool band)
{
    KvChangeLists lists;
    KvSetSetQualifierRequery(lists);
    lists.postRebuild = std::move(postRebuild);
    lists.postModify = std::move(postModify);
    lists.usetRebuild = KvStringList{KVS_PLOT_BOUNDARY, KVS_LEASE_COLOR_FILL};
    if (band) {
        lists.usetRebuild->push_back(KVS_COLOR_BAND);
        lists.usetRebuild->push_back(KVS_COLOR_BAND_WIDTH);
    }
    lists.usetModify = KvStringList{KVS_COLOR, KVS_WIDTH, KVS_TYPE, KVS_FILL_COLOR};
    return lists;
}

// The field texts are handed to the map hidden or shown, so their switch
// restyles.
KvChangeLists FieldChangeLists()
{
    return AreaChangeLists({KVS_FIELD_TEXTOPTION, KVS_FIELDS_POST_PROD_DATA, KVS_FIELD_SCALETEXT, KVS_FIELD_TEXTHT,
                            KVS_APPLY_CUSTOM_OFFSET},
                           {KVS_FIELD_COLOR, KVS_FIELD_LINEWIDTH, KVS_FIELD_POSTTEXT}, false);
}

// The prospect texts are made only while their switch is on; the keys of
// each chosen text are tested by the layer itself.
KvChangeLists ProspectChangeLists()
{
    return AreaChangeLists({KVS_FIELD_POSTTEXT, KVS_FIELD_SCALETEXT, KVS_POST_TEXT_MULTLINE, KVS_CHOSEN_LIST_ITEMS,
                            KVS_APPLY_CUSTOM_OFFSET},
                           {}, true);
}

KvChangeLists UnitChangeLists()
{
    return AreaChangeLists({KVS_POST_UNIT_NAME, KVS_POST_UNIT_NUMBER, KVS_UNIT_SCALE_TEXT, KVS_UNIT_TEXT_HEIGHT,
                            KVS_APPLY_CUSTOM_OFFSET},
                           {KVS_UNIT_TEXT_COLOR, KVS_UNIT_TEXT_LINEWIDTH}, true);
}

// Plays and pools have no drawing of their own: their reports name the
// dataset of the first user set.
void WriteDatasetOnly(const CKvDefaultsPath& post)
{
    KvSetWriteAllItemsSet(post);
}

} // namespace

// Fields (28): outlines and field names; the writer sets "ON_OFF" on reset
// itself instead of through BuildLayerOnOff.
void CKvSettingsManager::InitField(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_FIELDS, store, post, std::nullopt, WriteFieldArea, FieldChangeLists());
    if (CKvSettings* own = reset ? BuildSettingsPtr(true, L_FIELDS, nullptr) : nullptr)
        own->SetBoolean(KVS_ON_OFF, false);
}

// Field Blocks (70): block outlines and field names.
void CKvSettingsManager::InitFieldBlk(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_FIELD_BLOCKS, store, post, false, WriteFieldArea, FieldChangeLists());
}

// Sands (71): outlines and sand names.
void CKvSettingsManager::InitSand(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_SANDS, store, post, false, WriteZoneArea, FieldChangeLists());
}

// Reservoirs (72): outlines and reservoir names.
void CKvSettingsManager::InitReservoir(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_RESERVOIRS, store, post, false, WriteZoneArea, FieldChangeLists());
}

// Plays (73): the dataset of the user set; no change lists.
void CKvSettingsManager::InitPlay(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_PLAYS, store, post, false, WriteDatasetOnly, KvChangeLists{});
}

// Pools (74): the dataset of the user set; no change lists.
void CKvSettingsManager::InitPool(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_POOLS, store, post, false, WriteDatasetOnly, KvChangeLists{});
}

// Prospects (54): outlines; no texts are chosen.
void CKvSettingsManager::InitPROSPECT(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_PROSPECTS, store, post, false, WriteProspect, ProspectChangeLists());
}

// Units (55): outlines with unit names and numbers.
void CKvSettingsManager::InitUnit(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_UNITS, store, post, false, WriteUnit, UnitChangeLists());
}
