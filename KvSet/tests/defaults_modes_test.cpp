// What every default writer shares: the visibility of a rebuilt layer (the
// GIS rule and its installation option), repeated resets, new posts and the
// reserved post name.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class DefaultModes : public DefaultsTest
{
};

enum class Shown { Never, Always, GisRule };

// The layers whose visibility after a reset the writers' table gives.
const std::pair<E_Layer, Shown> kVisibility[] = {
    {L_FINAL_BORDER, Shown::Never},    {L_LEASE_BLOCKS, Shown::GisRule},   {L_3MILE_LINES, Shown::GisRule},
    {L_8G_LINES, Shown::Never},        {L_SHORELINES, Shown::GisRule},     {L_FAIRWAYS, Shown::GisRule},
    {L_CONCESSIONS, Shown::GisRule},   {L_WATER_DEPTH, Shown::Never},      {L_LEASES, Shown::GisRule},
    {L_PIPELINES, Shown::GisRule},     {L_2D_SHOTPOINTS, Shown::Never},    {L_ONSHORE_LEASES, Shown::Always},
    {L_OWNERSHIP, Shown::Always},      {L_WELLS, Shown::GisRule},          {L_3D_SHOTPOINTS, Shown::Never},
    {L_TICK_MARKS, Shown::GisRule},    {L_BIDS, Shown::Never},             {L_LEASE_TERM, Shown::Never},
    {L_PLANNING_AREA, Shown::Never},   {L_PLATFORMS, Shown::Never},        {L_SCOUT, Shown::GisRule},
    {L_CUSTOM, Shown::GisRule},        {L_KV_DRAWING, Shown::Never},       {L_SHAPE, Shown::Never},
    // The layers with no visibility rule of their own start hidden, as a layer
    // without "ON_OFF" is.
    {L_COUNTY_LINES, Shown::Never},    {L_STATE_LINES, Shown::Never},      {L_TOWNSHIP_SECTION, Shown::Never},
    {L_SURVEY_ABSTRACT, Shown::Never}, {L_LAND_CULTURE, Shown::Never},     {L_FIELDS, Shown::Never},
    {L_PROSPECTS, Shown::Never},       {L_UNITS, Shown::Never},            {L_APDS, Shown::Never},
    {L_PLANS, Shown::Never},           {L_FIELD_BLOCKS, Shown::Never},     {L_SANDS, Shown::Never},
    {L_RESERVOIRS, Shown::Never},      {L_PLAYS, Shown::Never},            {L_POOLS, Shown::Never},
    {L_DXF, Shown::Never},             {L_LANDMARK, Shown::Never},
};

// Every layer that has a default writer.
const E_Layer kWriters[] = {
    L_FINAL_BORDER, L_LEASE_BLOCKS, L_3MILE_LINES, L_8G_LINES,   L_SHORELINES,     L_FAIRWAYS,
    L_CONCESSIONS,  L_WATER_DEPTH,  L_LEASES,      L_PIPELINES,  L_2D_SHOTPOINTS,  L_COUNTY_LINES,
    L_STATE_LINES,  L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_ONSHORE_LEASES, L_OWNERSHIP,
    L_WELLS,        L_3D_SHOTPOINTS, L_FIELDS,     L_TICK_MARKS, L_BIDS,           L_PROSPECTS,
    L_UNITS,        L_LEASE_TERM,   L_PLANNING_AREA, L_PLATFORMS, L_APDS,          L_PLANS,
    L_SCOUT,        L_FIELD_BLOCKS, L_SANDS,       L_RESERVOIRS, L_PLAYS,          L_POOLS,
    L_CUSTOM,       L_KV_DRAWING,   L_SHAPE,       L_DXF,        L_LANDMARK,
};

std::vector<std::optional<Strings>> ChangeLists(const CKvSettings& s)
{
    std::vector<std::optional<Strings>> lists;
    for (const std::string& key : ChangeListKeys())
        lists.push_back(ListOf(s, key));
    return lists;
}

} // namespace

TEST_F(DefaultModes, VisibilityOfRebuiltLayers)
{
    struct Project
    {
        std::optional<bool> gis;
        const char* install;
        bool ruleShows;
    } projects[] = {
        {std::nullopt, "", true},  {std::nullopt, "OTHER", true}, {false, "", true},  {true, "FULL", true},
        {true, "full", false},     {true, "", false},             {true, "FULL ", false}, {true, "VIEWER", false},
    };
    for (const Project& p : projects) {
        auto m = Manager(p.gis, p.install);
        for (const auto& [layer, shown] : kVisibility) {
            const char* project = p.gis ? (*p.gis ? "GIS" : "plain") : "none";
            SCOPED_TRACE(std::to_string(layer) + " '" + p.install + "' " + project);
            const bool expected = shown == Shown::Always || (shown == Shown::GisRule && p.ruleShows);
            EXPECT_TRUE(Has(*m->GetLayerSettings(layer), "", Bool("ON_OFF", expected)));
        }
        // The Scout and Wells posts follow their layer.
        for (E_Layer layer : {L_SCOUT, L_WELLS})
            EXPECT_TRUE(Has(*m->GetLayerSettings(layer), "Post#1", Bool("ON_OFF", p.ruleShows))) << layer;
    }
}

TEST_F(DefaultModes, ResetEmptiesTheStoreAndRepeatsExactly)
{
    auto m = Manager();
    for (E_Layer layer : kWriters) {
        SCOPED_TRACE(layer);
        CKvSettings& s = *m->GetLayerSettings(layer);
        const std::string first = Dump(s);
        const auto lists = ChangeLists(s);
        s.SetVecString("POST_LIST", {"Post#1", "Post#2"});
        s.SetInteger("Post#2\\LAYER_COLOR", 3);
        s.SetInteger("Post#1\\EXTRA", 3);
        s.SetVecString("POST_MODIFY", {"EXTRA"});
        m->ResetDefaults(layer);
        EXPECT_EQ(Dump(s), first);
        EXPECT_EQ(ChangeLists(s), lists);
        EXPECT_TRUE(Has(s, "", List("POST_LIST", {"Post#1"})));
    }
}

TEST_F(DefaultModes, NewPostsNeverWriteTheLayerVisibility)
{
    auto m = Manager();
    for (E_Layer layer : kWriters) {
        SCOPED_TRACE(layer);
        CKvSettings s;
        s.SetVecString("POST_LIST", {"Post#1"});
        m->InitializePost(layer, &s, "Post#2");
        EXPECT_FALSE(Exists(s, "ON_OFF"));
        const bool noDefaults = layer == L_BIDS || layer == L_PLAYS || layer == L_POOLS;
        EXPECT_TRUE(Has(s, "", List("POST_LIST", noDefaults ? Strings{"Post#1"} : Strings{"Post#1", "Post#2"})));
    }
}

TEST_F(DefaultModes, NewPostGetsTheItemsOfAResetPost)
{
    auto m = Manager(false, "");
    for (E_Layer layer : kWriters) {
        if (layer == L_BIDS || layer == L_PLAYS || layer == L_POOLS)
            continue;
        SCOPED_TRACE(layer);
        CKvSettings s(*m->GetLayerSettings(layer));
        const std::string post1 = DumpGroup(s, "Post#1\\");
        m->InitializePost(layer, &s, "Post#2");
        EXPECT_EQ(DumpGroup(s, "Post#1\\"), post1);
        std::string post2 = DumpGroup(s, "Post#2\\");
        if (layer == L_TICK_MARKS) {
            // The refresh level stays under the first post.
            EXPECT_FALSE(Exists(s, "Post#2\\USET#0\\REFRESH_LEVEL"));
            continue;
        }
        EXPECT_EQ(post2, post1);
        EXPECT_EQ(ChangeLists(s), ChangeLists(*m->GetLayerSettings(layer)));
    }
}

TEST_F(DefaultModes, AListedPostNameIsListedAgainAndRewritten)
{
    auto m = Manager();
    CKvSettings s(*m->GetLayerSettings(L_PIPELINES));
    s.SetInteger("Post#1\\LAYER_COLOR", 2);
    s.SetInteger("Post#1\\USET#0\\WIDTH", 4);
    m->InitializePost(L_PIPELINES, &s, "Post#1");
    ExpectItems(s, "",
                {List("POST_LIST", {"Post#1", "Post#1"}), Int("Post#1\\LAYER_COLOR", 5),
                 Int("Post#1\\USET#0\\WIDTH", 0)});
}

TEST_F(DefaultModes, ReservedNameLeavesEveryPostAlone)
{
    auto m = Manager();
    for (E_Layer layer : kWriters) {
        SCOPED_TRACE(layer);
        CKvSettings s(*m->GetLayerSettings(layer));
        const auto lists = ChangeLists(s);
        for (const std::string& key : ChangeListKeys())
            s.Delete(key);
        s.SetInteger("MAP_SCALE", 77);
        const std::string before = Dump(s);
        m->InitializePost(layer, &s, CKvSettingsManager::SM_INIT_POST_VECT);
        EXPECT_EQ(Dump(s), before);
        // The lists come back as the reset wrote them (none for the layers
        // that have none).
        EXPECT_EQ(ChangeLists(s), lists);
    }
}

TEST_F(DefaultModes, ResetOfOneLayerLeavesTheOthers)
{
    auto m = Manager();
    CKvSettings* wells = m->GetLayerSettings(L_WELLS);
    wells->SetInteger("MAP_SCALE", 1);
    m->ResetDefaults(L_LEASES);
    m->ResetDefaults(L_FINAL_BORDER);
    EXPECT_TRUE(Has(*wells, "", Int("MAP_SCALE", 1)));
    m->ResetDefaults(L_ALL_LAYERS);
    EXPECT_TRUE(Has(*wells, "", Int("MAP_SCALE", 4000)));
}
