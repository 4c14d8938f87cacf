// The well layer's change tests, through the framework's refresh levels on
// the layer's default settings: which change of a post's settings asks for
// a requery, a rebuild or a restyle of the post and its user sets.
#include "restyle_env.h"

#include "KvDbLayerData.h"
#include "KvSettingsManager.h"
#include "KvWellLayer.h"

namespace layertest
{
namespace
{

using Setting = std::pair<std::string, Value>;

class WellLevels : public RestyleTest
{
protected:
    void SetUp() override
    {
        RestyleTest::SetUp();
        UseLayer(L_WELLS);
        m_wells.SetLayerID(L_WELLS);
        m_wells.SetSettings(&m_settings);
        m_wells.SetLayerData(&m_store);
        // Both user sets hold data: a rebuild stays a rebuild.
        m_store.SetHasData(1, 0, true);
        m_store.SetHasData(1, 1, true);
    }

    // The defaults of post 1 with two user sets, two log user sets and the
    // chosen texts WELL_NAME and MEASURED_DEPTH, nothing changed; then the
    // changes, and the levels of USET#0 and USET#1 they lead to (a post passes
    // its level on to its user sets).
    std::vector<int> Levels(const std::vector<Setting>& kept, const std::vector<Setting>& changed)
    {
        m_settings.DeleteAll();
        CKvSettingsManager defaults;
        defaults.InitializePost(L_WELLS, &m_settings, "Post#1");
        Layout({{"Post#1", {"USET#0", "USET#1"}}});
        const std::vector<std::string> chosen{"WELL_NAME", "MEASURED_DEPTH"};
        Set("Post#1\\CHOSEN_LIST_ITEMS", chosen);
        Set("Post#1\\CHOSEN_LIST_ITEMS_OLD", chosen);
        Set("Post#1\\MUL_WELLLOG\\USET_LIST", std::vector<std::string>{"USET#0", "USET#1"});
        for (const auto& [key, value] : kept)
            Put(key, value);
        m_settings.ResetChanged();
        for (const auto& [key, value] : changed)
            Put(key, value);
        m_wells.EstablishRefresh();
        return {m_wells.GetUsetLevel("Post#1", "USET#0"), m_wells.GetUsetLevel("Post#1", "USET#1")};
    }

    CKvDbLayerData m_store{L_WELLS};
    CKvWellLayer m_wells;
};

constexpr int Q = KV_REFRESH_REQUERY, B = KV_REFRESH_REBUILD, M = KV_REFRESH_MODIFY, I = KV_REFRESH_IGNORE;
using Strings = std::vector<std::string>;

TEST_F(WellLevels, EachChangeGetsItsLevel)
{
    const std::string md = "Post#1\\MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD";
    const std::string tvd = "Post#1\\TRUE_VERT_DEPTH\\WELLS_POST_DRL_FOR_TVD";
    struct Case {
        const char* name;
        std::vector<Setting> kept, changed;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"tops switched on", {{"Post#1\\TOP_DISPLAY", false}}, {{"Post#1\\TOP_DISPLAY", true}}, {Q, Q}},
        {"tops switched off", {{"Post#1\\TOP_DISPLAY", true}}, {{"Post#1\\TOP_DISPLAY", false}}, {M, M}},
        {"tops indication on", {{"Post#1\\TOP_INDICATION", false}}, {{"Post#1\\TOP_INDICATION", true}}, {Q, Q}},
        {"mud weight newly chosen",
         {},
         {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"WELL_NAME", "MEASURED_DEPTH", "LAST_MUD_WEIGHT"}}},
         {Q, Q}},
        {"velocity letter newly chosen",
         {},
         {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"LETTER_'V'_FOR_VEL.", "WELL_NAME"}}},
         {Q, Q}},
        {"mud weight chosen before the last change",
         {{"Post#1\\CHOSEN_LIST_ITEMS_OLD", Strings{"LAST_MUD_WEIGHT"}}},
         {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"WELL_NAME", "LAST_MUD_WEIGHT"}}},
         {B, B}},
        {"well name newly chosen", {}, {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"WELL_NAME", "API_NUMBER"}}}, {B, B}},
        {"drilling depth for MD switched on",
         {{md, false}, {md + "_OLD", false}},
         {{md, true}},
         {Q, Q}},
        {"drilling depth for TVD switched on",
         {{tvd, false}, {tvd + "_OLD", false}},
         {{tvd, true}},
         {Q, Q}},
        {"drilling depth for MD switched off", {{md, true}, {md + "_OLD", true}}, {{md, false}}, {B, B}},
        {"drilling depth for MD without its old value", {{md, false}}, {{md, true}}, {B, B}},
        {"offset of a chosen text", {}, {{"Post#1\\WELL_NAME\\TEX_VOFFSET", 2}}, {B, B}},
        {"justification of a chosen text", {}, {{"Post#1\\MEASURED_DEPTH\\TEX_HJUST", 1}}, {B, B}},
        {"offset of a text not chosen", {}, {{"Post#1\\API_NUMBER\\TEX_VOFFSET", 2}}, {I, I}},
        {"weight of a chosen text", {}, {{"Post#1\\WELL_NAME\\TEXT_WEIGHT", 3}}, {M, M}},
        {"width of a log user set", {}, {{"Post#1\\MUL_WELLLOG\\USET#1\\LINE_WIDTH", 3}}, {M, M}},
        {"type of a log user set", {}, {{"Post#1\\MUL_WELLLOG\\USET#0\\LINE_TYPE", 3}}, {M, M}},
        {"colour of a log user set: every user set rebuilt",
         {},
         {{"Post#1\\MUL_WELLLOG\\USET#1\\COLOR", 11}},
         {B, B}},
        {"inactive colour of a log user set",
         {},
         {{"Post#1\\MUL_WELLLOG\\USET#0\\INACTIVE_WELL_COLOR", 11}},
         {B, B}},
        {"colour of a user set not in the group's list", {}, {{"Post#1\\MUL_WELLLOG\\USET#5\\COLOR", 3}}, {I, I}},
        {"a user set's width", {}, {{"Post#1\\USET#1\\LINE_WIDTH", 3}}, {I, M}},
        {"a user set's colour", {}, {{"Post#1\\USET#1\\COLOR", 3}}, {I, B}},
        {"nothing", {}, {}, {I, I}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Levels(c.kept, c.changed), c.levels);
    }
}

TEST_F(WellLevels, NoChangeAsksForARestyleOfItsOwn)
{
    Levels({}, {{"Post#1\\USET#0\\COLOR", 3}, {"Post#1\\DIR_LINE_WIDTH", 4}});
    EXPECT_FALSE(m_wells.Refresh("Post#1", "USET#0"));
}

} // namespace
} // namespace layertest
