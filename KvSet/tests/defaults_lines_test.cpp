// Defaults of the boundary-line layers (lease term, planning area, 8(g),
// three-mile, shoreline, fairway), the Pipelines and the Concessions layers.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class LineDefaults : public DefaultsTest
{
};

// The items every boundary layer writes under its post.
const std::vector<Item> kBoundaryCommon = {
    List("USET_LIST", {"USET#1"}), Int("COLOR", 6), Int("LINE_TYPE", 0), Int("LINE_WIDTH", 0),
    Int("FONT_SIZE", 800),         Str("USET#1\\DATASET", "GULF_MEXICO"),
};

// The point keys; smoothing and the display choice differ by layer.
std::vector<Item> PointKeys(bool smoothing, bool byDistance)
{
    return {Bool("SMOOTHING", smoothing),
            Bool("DISPLAY_BY_FREQUENCY", !byDistance),
            Bool("DISPLAY_BY_DISTANCE", byDistance),
            Int("POINT_FREQUENCY_NUMEDIT", 1),
            Int("POINT_FREQUENCY_SPINCTRL", 1),
            Dbl("POINT_BETWEEN_DISTANCE_NUMEDIT", 0.03),
            Dbl("POINT_BETWEEN_DISTANCE_SPINCTRL", 0.03)};
}

const Strings kPointRebuild = {"DISPLAY_BY_FREQUENCY", "DISPLAY_BY_DISTANCE", "POINT_FREQUENCY_NUMEDIT",
                               "POINT_BETWEEN_DISTANCE_NUMEDIT", "SMOOTHING"};

std::vector<Item> BoundaryLists(Strings rebuild, Strings modify)
{
    return {List("POST_REQUERY", {"DATASET"}), List("POST_REBUILD", std::move(rebuild)),
            List("POST_MODIFY", std::move(modify)), List("USET_REQUERY", {"DATASET"}),
            List("USET_REBUILD", {}),              List("USET_MODIFY", {})};
}

// One boundary layer: its visibility rule, layer colour, point keys and
// lists.
struct Boundary
{
    E_Layer layer;
    bool gisRule;   // shown (and for two of them smoothed) under the GIS rule
    int layerColor;
    bool pointKeys;
    bool smoothedWhenShown;
    bool byDistance;
    Strings rebuild;
    Strings modify;
};

const std::vector<Boundary> kBoundaries = {
    {L_LEASE_TERM, false, 6, true, false, false, kPointRebuild, {"LINE_TYPE", "LINE_WIDTH", "COLOR"}},
    {L_PLANNING_AREA, false, 6, true, false, false, kPointRebuild, {"LINE_TYPE", "LINE_WIDTH", "COLOR"}},
    {L_8G_LINES, false, 6, true, false, false, kPointRebuild, {"LINE_TYPE", "LINE_WIDTH", "COLOR"}},
    {L_3MILE_LINES, true, 6, true, true, false, kPointRebuild, {"LINE_WIDTH", "COLOR"}},
    {L_SHORELINES, true, 6, true, true, true, kPointRebuild, {"LINE_TYPE", "LINE_WIDTH", "COLOR"}},
    {L_FAIRWAYS, true, 8, false, false, false, {}, {"LINE_TYPE", "LINE_WIDTH", "COLOR"}},
};

void ExpectBoundary(const CKvSettings& s, const std::string& post, const Boundary& b, bool shown)
{
    ExpectItems(s, post, kBoundaryCommon);
    EXPECT_TRUE(Has(s, post, Int("LAYER_COLOR", b.layerColor)));
    if (b.pointKeys) {
        ExpectItems(s, post, PointKeys(b.smoothedWhenShown && shown, b.byDistance));
    } else {
        for (const char* key : {"SMOOTHING", "DISPLAY_BY_FREQUENCY", "DISPLAY_BY_DISTANCE", "POINT_FREQUENCY_NUMEDIT",
                                "POINT_BETWEEN_DISTANCE_SPINCTRL"})
            EXPECT_FALSE(Exists(s, post + "\\" + key)) << key;
    }
    ExpectItems(s, "", BoundaryLists(b.rebuild, b.modify));
}

const std::vector<Item> kPipelineLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD",
         {"COMBINE_TEXT", "APPLY_CUSTOM_OFFSET", "OPERATOR\\ABBREVIATE_OP", "OPERATOR\\STANDARD_OPABBR",
          "PIPELINE_SHORT_OPABBR", "POST_INACTIVE_DARK", "POST_SYMBOL", "SYMBOL_INCREMENT", "TEXT_CHECK_FIT",
          "POST_SYMBOL_TEXT", "SYMBOL_TEXT_INCREMENT", "SYMBOL_HEIGHT", "CHOSEN_LIST_ITEMS"}),
    List("POST_MODIFY", {"SYMBOL_WEIGHT", "SYMBOL_COLOR"}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {}),
    List("USET_MODIFY", {"COLOR", "WIDTH", "TYPE"}),
};

// Every pipeline post item but the two project-dependent ones.
const std::vector<Item> kPipelinePost = {
    Int("LAYER_COLOR", 5),
    List("USET_LIST", {"USET#0"}),
    Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false),
    Int("SYMBOL_INCREMENT", 1),
    Str("RPT_FORMAT", "List Report"),
    Int("USET#0\\COLOR", 5),
    Int("USET#0\\TYPE", 0),
    Int("USET#0\\WIDTH", 0),
    Int("USET#0\\FONT_SIZE", 800),
    Str("USET#0\\DATASET", "GULF_MEXICO"),
    Bool("PIPELINE_STANDARD_OPABBR", true),
    Bool("PIPELINE_SHORT_OPABBR", false),
    Str("SEGMENT_NUMBER\\DESCRIPTIVE_NAME", "Segment Number"),
    List("CHOSEN_LIST_ITEMS", {"SEGMENT_NUMBER"}),
    Int("SEGMENT_NUMBER\\TEXT_WEIGHT", 0),
    Dbl("SEGMENT_NUMBER\\TEXT_HEIGHT", 0.025),
    Dbl("SEGMENT_NUMBER\\TEXT_OFFSET", 0.01),
    Bool("SEGMENT_NUMBER\\PIPE_ABBREVIATION", false),
    Bool("COMBINE_TEXT", false),
    Bool("POST_INACTIVE_DARK", false),
    Bool("TEXT_CHECK_FIT", false),
    Bool("POST_SYMBOL_TEXT", true),
    Int("SYMBOL_TEXT_INCREMENT", 2),
    Dbl("SYMBOL_HEIGHT", 0.025),
    Int("SYMBOL_WEIGHT", 0),
    Int("SYMBOL_COLOR", 5),
};

const std::vector<Item> kConcessionLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD", {"APPLY_CUSTOM_OFFSET", "PLOT_TEXT", "SCALE_TEXT", "TEXT_HEIGHT"}),
    List("POST_MODIFY", {"TEXT_WEIGHT", "TEXT_COLOR"}),
    List("USET_REQUERY", {"TEXT_WEIGHT", "TEXT_COLOR", "DATASET"}),
    List("USET_REBUILD", {}),
    List("USET_MODIFY", {"COLOR", "WIDTH", "TYPE"}),
};

const std::vector<Item> kConcessionPost = {
    Int("LAYER_COLOR", 5),        List("USET_LIST", {"USET#0"}),        Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false), Bool("APPLY_CUSTOM_OFFSET", true), Int("USET#0\\TYPE", 0),
    Int("USET#0\\WIDTH", 3),      Int("USET#0\\FONT_SIZE", 800),        Str("USET#0\\DATASET", "GULF_MEXICO"),
    Bool("PLOT_TEXT", true),      Bool("SCALE_TEXT", true),             Dbl("TEXT_HEIGHT", 0.1),
    Int("TEXT_WEIGHT", 2),
};

} // namespace

TEST_F(LineDefaults, BoundaryLayersResetOutsideGis)
{
    auto m = Manager();
    for (const Boundary& b : kBoundaries) {
        SCOPED_TRACE(b.layer);
        const CKvSettings& s = *m->GetLayerSettings(b.layer);
        ExpectItems(s, "", {Bool("ON_OFF", b.gisRule), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
        ExpectBoundary(s, "Post#1", b, b.gisRule);
        // Top-level items, 7 common post items, the point keys, six lists.
        EXPECT_EQ(s.GetSettingsCount(), 3 + 7 + (b.pointKeys ? 7 : 0) + 6);
    }
}

TEST_F(LineDefaults, BoundaryLayersUnderTheGisRule)
{
    struct Case
    {
        const char* install;
        bool shown;
    } cases[] = {{"OTHER", false}, {"FULL", true}};
    for (const Case& c : cases) {
        auto m = Manager(true, c.install);
        for (const Boundary& b : kBoundaries) {
            SCOPED_TRACE(std::to_string(b.layer) + " " + c.install);
            const CKvSettings& s = *m->GetLayerSettings(b.layer);
            const bool shown = b.gisRule && c.shown;
            EXPECT_TRUE(Has(s, "", Bool("ON_OFF", shown)));
            ExpectBoundary(s, "Post#1", b, shown);
        }
    }
}

TEST_F(LineDefaults, BoundaryNewPostAndListsOnly)
{
    auto m = Manager();
    for (const Boundary& b : kBoundaries) {
        SCOPED_TRACE(b.layer);
        CKvSettings s(*m->GetLayerSettings(b.layer));
        s.SetBoolean("ON_OFF", !b.gisRule);
        m->InitializePost(b.layer, &s, "Post#2");
        ExpectItems(s, "", {Bool("ON_OFF", !b.gisRule), List("POST_LIST", {"Post#1", "Post#2"})});
        ExpectBoundary(s, "Post#2", b, b.gisRule);

        CKvSettings lists;
        m->InitializePost(b.layer, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
        EXPECT_EQ(lists.GetSettingsCount(), 6);
        ExpectItems(lists, "", BoundaryLists(b.rebuild, b.modify));
    }
}

TEST_F(LineDefaults, PipelinesResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_PIPELINES);
    ExpectItems(s, "", {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(s, "Post#1", kPipelinePost);
    ExpectItems(s, "Post#1", {Bool("POST_SYMBOL", true), Int("SEGMENT_NUMBER\\TEXT_COLOR", 8)});
    ExpectItems(s, "", kPipelineLists);
    EXPECT_EQ(s.GetSettingsCount(), static_cast<int>(3 + kPipelinePost.size() + 2 + 6));
    // Listed but without a default.
    EXPECT_FALSE(Exists(s, "Post#1\\APPLY_CUSTOM_OFFSET"));
}

TEST_F(LineDefaults, PipelinesAndConcessionsInGisProjects)
{
    struct Case
    {
        const char* install;
        bool shown;
    } cases[] = {{"OTHER", false}, {"FULL", true}};
    for (const Case& c : cases) {
        auto m = Manager(true, c.install);
        const CKvSettings& pipe = *m->GetLayerSettings(L_PIPELINES);
        EXPECT_TRUE(Has(pipe, "", Bool("ON_OFF", c.shown)));
        ExpectItems(pipe, "Post#1", {Bool("POST_SYMBOL", false), Int("SEGMENT_NUMBER\\TEXT_COLOR", 0)});
        const CKvSettings& conc = *m->GetLayerSettings(L_CONCESSIONS);
        EXPECT_TRUE(Has(conc, "", Bool("ON_OFF", c.shown)));
        ExpectItems(conc, "Post#1", {Int("USET#0\\COLOR", 0), Int("TEXT_COLOR", 0)});
    }
}

TEST_F(LineDefaults, ConcessionsResetInFull)
{
    auto m = Manager(false, "OTHER");
    const CKvSettings& s = *m->GetLayerSettings(L_CONCESSIONS);
    ExpectItems(s, "", {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(s, "Post#1", kConcessionPost);
    ExpectItems(s, "Post#1", {Int("USET#0\\COLOR", 8), Int("TEXT_COLOR", 5)});
    ExpectItems(s, "", kConcessionLists);
    EXPECT_EQ(s.GetSettingsCount(), static_cast<int>(3 + kConcessionPost.size() + 2 + 6));
}

TEST_F(LineDefaults, PipelineAndConcessionNewPostsAndListsOnly)
{
    auto m = Manager();
    for (E_Layer layer : {L_PIPELINES, L_CONCESSIONS}) {
        SCOPED_TRACE(layer);
        CKvSettings s(*m->GetLayerSettings(layer));
        s.SetInteger("MAP_SCALE", 9);
        m->InitializePost(layer, &s, "Post#2");
        ExpectItems(s, "", {Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1", "Post#2"})});
        ExpectItems(s, "Post#2", layer == L_PIPELINES ? kPipelinePost : kConcessionPost);

        CKvSettings lists;
        m->InitializePost(layer, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
        EXPECT_EQ(lists.GetSettingsCount(), 6);
        ExpectItems(lists, "", layer == L_PIPELINES ? kPipelineLists : kConcessionLists);
    }
}
