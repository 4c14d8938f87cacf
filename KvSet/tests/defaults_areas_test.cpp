// Defaults of the area, permit, plan and external-file posts: the field
// database layers, prospects and units, APDs and plans, and the DXF and
// Landmark files, with the keys that these layers restyle.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class AreaDefaults : public DefaultsTest
{
};

// Every item of "GULF_MEXICO" through the one user set "USET#0".
std::vector<Item> AllItems(std::vector<Item> more)
{
    std::vector<Item> items = {Bool("ALL_QUALIFIERS", true), Bool("SELECT_QUALIFIER", false),
                               List("USET_LIST", {"USET#0"}), Str("USET#0\\DATASET", "GULF_MEXICO")};
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// An outline in colour 0, width and type 0, without fill or band.
std::vector<Item> Area(std::vector<Item> more)
{
    std::vector<Item> items = AllItems({Bool("USET#0\\PLOT_BOUNDARY", true), Int("USET#0\\COLOR", 0),
                                        Int("USET#0\\WIDTH", 0), Int("USET#0\\TYPE", 0),
                                        Bool("USET#0\\LEASE_COLOR_FILL", false), Int("USET#0\\FILL_COLOR", 0),
                                        Bool("USET#0\\COLOR_BAND", false)});
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// The field text page of the fields, field blocks, sands and reservoirs.
std::vector<Item> FieldText(std::vector<Item> more)
{
    std::vector<Item> items = Area({Bool("FIELD_POSTTEXT", true), Str("FIELD_TEXTOPTION", "FIELD NAME"),
                                    Bool("FIELDS_POST_PROD_DATA", false), Bool("FIELD_SCALETEXT", false),
                                    Str("FIELD_TEXTHT", "0.2"), Int("FIELD_LINEWIDTH", 0), Int("FIELD_COLOR", 8),
                                    Bool("APPLY_CUSTOM_OFFSET", true)});
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

const Strings kAreaUset = {"COLOR", "WIDTH", "TYPE", "PLOT_BOUNDARY", "LEASE_COLOR_FILL", "FILL_COLOR"};
const Strings kFieldPost = {"FIELD_COLOR", "FIELD_LINEWIDTH", "FIELD_POSTTEXT"};

std::vector<LayerDefaults> Layers()
{
    return {
        {L_FIELDS, FieldText({Int("LEASE_BOUND_COLOR", 0)}), kAreaUset, kFieldPost},
        {L_FIELD_BLOCKS, FieldText({Int("LEASE_BOUND_COLOR", 0)}), kAreaUset, kFieldPost},
        // The legend of a sand or reservoir keeps its own colour unless the
        // post has a boundary colour: none is written.
        {L_SANDS, FieldText({}), kAreaUset, kFieldPost},
        {L_RESERVOIRS, FieldText({}), kAreaUset, kFieldPost},
        // The prospect's FIELD_COLOR is an older key that its items turn into
        // the post's TEXT_COLOR; it is not written.
        {L_PROSPECTS,
         Area({Dbl("USET#0\\COLOR_BAND_WIDTH", 0.0), Bool("FIELD_POSTTEXT", true), Bool("FIELD_SCALETEXT", false),
               Bool("POST_TEXT_MULTLINE", false), Bool("APPLY_CUSTOM_OFFSET", true), List("CHOSEN_LIST_ITEMS", {})}),
         kAreaUset,
         {}},
        {L_UNITS,
         Area({Dbl("USET#0\\COLOR_BAND_WIDTH", 0.0), Bool("POST_UNIT_NAME", true), Bool("POST_UNIT_NUMBER", true),
               Bool("UNIT_SCALE_TEXT", false), Str("UNIT_TEXT_HEIGHT", "0.2"), Int("UNIT_TEXT_LINEWIDTH", 0),
               Int("UNIT_TEXT_COLOR", 8), Bool("APPLY_CUSTOM_OFFSET", true)}),
         kAreaUset,
         {"UNIT_TEXT_COLOR", "UNIT_TEXT_LINEWIDTH"}},
        {L_APDS,
         AllItems({Int("USET#0\\COLOR", 8), Dbl("APD_SYMBOL_SIZE", 0.25), Bool("APD_INACTIVE_DARK", false),
                   Bool("APD_DISPLAY_SYMBOL_BORDER", true), Int("APD_SYMBOL_BORDER_COLOR", 0),
                   Int("APD_SYMBOL_BORDER_WIDTH", 0), Bool("APPLY_CUSTOM_OFFSET", true),
                   List("CHOSEN_LIST_ITEMS", {})}),
         {"COLOR"},
         {"APD_SYMBOL_BORDER_COLOR", "APD_SYMBOL_BORDER_WIDTH"}},
        {L_PLANS,
         AllItems({Bool("USET#0\\PLOT_BOUNDARY", true),
                   Int("USET#0\\COLOR", 8),
                   Int("USET#0\\WIDTH", 0),
                   Int("USET#0\\TYPE", 0),
                   Bool("USET#0\\LEASE_COLOR_FILL", false),
                   Int("USET#0\\COLOR_FILL_BAND", 8),
                   Bool("USET#0\\POST_SYMBOL", false),
                   Int("USET#0\\SYMBOL_COLOR", 6),
                   List("CHOSEN_LIST_ITEMS", {}),
                   Str("PLAN_VER_LOC", "TOP"),
                   Str("PLAN_HOR_LOC", "CENTER"),
                   Dbl("PLAN_HOR_OFFSET", 0.1),
                   Bool("SCALE_TEXT", true),
                   Bool("APPLY_CUSTOM_OFFSET", true),
                   List("SYMTXT_CHOSEN_TEXTS", {}),
                   Bool("PLAN_POSTSITETEXT", false),
                   Bool("PLAN_OPERATOR\\ABBREVIATE_OP", true),
                   Bool("PLAN_OPERATOR\\STANDARD_OPABBR", false),
                   Bool("PLAN_SYM_OPEARTOR\\ABBREVIATE_OP", true),
                   Bool("PLAN_SYM_OPEARTOR\\STANDARD_OPABBR", false),
                   Dbl("PLAN_SYMBOL_SIZE", 0.25),
                   Bool("PLAN_DISPLAY_SYMBOL_BORDER", true),
                   Int("PLAN_SYMBOL_BORDER_COLOR", 0),
                   Int("PLAN_SYMBOL_BORDER_WIDTH", 0)}),
         {"PLOT_BOUNDARY", "COLOR", "WIDTH", "TYPE", "LEASE_COLOR_FILL", "COLOR_FILL_BAND", "SYMBOL_COLOR"},
         {"PLAN_SYMBOL_BORDER_COLOR", "PLAN_SYMBOL_BORDER_WIDTH"}},
        {L_PLAYS, AllItems({}), {}, {}},
        {L_POOLS, AllItems({}), {}, {}},
        {L_DXF, {List("USET_LIST", {"USET#0"}), Bool("CLIP_ALL", false)}, {}, {}},
        {L_LANDMARK,
         {List("USET_LIST", {"USET#0"}), List("ELM_VEC_FILES", {}), Int("ELM_BOUNDRY_WIDTH", 0),
          Int("ELM_BOUNDRY_TYPE", 0), Int("ELM_BOUNDRY_COLOR", 8), Int("ELM_COLOR_FILL_CHECK", 1),
          Int("ELM_FILL_COLOR", 6), Int("ELM_CLIP_CHECK", 1), Int("ELM_MERGE_CHECK", 1), Dbl("ELM_TEXT_SIZE", 0.2),
          Int("ELM_TEXT_COLOR", 8), Int("ELM_TEXT_WIDTH", 0)},
         {},
         {"ELM_FILL_COLOR", "ELM_BOUNDRY_WIDTH", "ELM_BOUNDRY_TYPE", "ELM_BOUNDRY_COLOR", "ELM_TEXT_COLOR",
          "ELM_TEXT_SIZE", "ELM_TEXT_WIDTH"}},
    };
}

} // namespace

TEST_F(AreaDefaults, ResetWritesTheDefaultsOfThePages)
{
    auto m = Manager();
    for (const LayerDefaults& entry : Layers()) {
        SCOPED_TRACE(entry.layer);
        ExpectHiddenLayerPost(*m->GetLayerSettings(entry.layer), entry);
    }
}

TEST_F(AreaDefaults, EveryRestyledKeyIsWrittenAndReachesTheLayer)
{
    auto m = Manager();
    for (const LayerDefaults& entry : Layers()) {
        SCOPED_TRACE(entry.layer);
        const CKvSettings& s = *m->GetLayerSettings(entry.layer);
        ExpectRestyledKeys(s, entry);
        EXPECT_EQ(MissingListedKeys(s), Strings{});
    }
}

TEST_F(AreaDefaults, DatasetChangesRequeryTheQueriedLayers)
{
    auto m = Manager();
    for (const LayerDefaults& entry : Layers()) {
        if (entry.layer == L_PLAYS || entry.layer == L_POOLS)
            continue;
        SCOPED_TRACE(entry.layer);
        const CKvSettings& s = *m->GetLayerSettings(entry.layer);
        const bool queried = Exists(s, "Post#1\\USET#0\\DATASET");
        EXPECT_EQ(ListOf(s, "USET_REQUERY"), queried ? std::optional<Strings>(Strings{"DATASET"}) : std::nullopt);
        if (queried) {
            EXPECT_EQ(ListOf(s, "POST_REQUERY"), (Strings{"ALL_QUALIFIERS", "SELECT_QUALIFIER"}));
        }
    }
    // Plays and pools have no layer of their own that tests changes.
    for (E_Layer layer : {L_PLAYS, L_POOLS}) {
        for (const std::string& list : ChangeListKeys())
            EXPECT_FALSE(Exists(*m->GetLayerSettings(layer), list)) << layer << " " << list;
    }
}

TEST_F(AreaDefaults, FieldsWriteTheirVisibilityOnlyOnReset)
{
    auto m = Manager();
    CKvSettings& s = *m->GetLayerSettings(L_FIELDS);
    s.SetBoolean("ON_OFF", true);
    m->InitializePost(L_FIELDS, &s, "Post#2");
    EXPECT_TRUE(Has(s, "", Bool("ON_OFF", true)));
    m->ResetDefaults(L_FIELDS);
    EXPECT_TRUE(Has(s, "", Bool("ON_OFF", false)));
}

TEST_F(AreaDefaults, GisProjectsGetTheSameDefaults)
{
    auto plain = Manager();
    auto gis = Manager(true, "VIEWER");
    for (const LayerDefaults& entry : Layers())
        EXPECT_EQ(Dump(*gis->GetLayerSettings(entry.layer)), Dump(*plain->GetLayerSettings(entry.layer)))
            << entry.layer;
}
