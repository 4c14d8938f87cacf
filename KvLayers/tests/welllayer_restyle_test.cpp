// The well layer's restyle: each changed setting against the display-layer
// changes it makes on the cultures of one user set (symbols, chosen texts,
// default directional lines, tops, sub-layer user sets), the text colours it
// writes back, and a map without wells.
#include "restyle_testutil.h"

#include "KvWellLayer.h"

namespace layertest
{
namespace
{

const std::vector<int> kCultures{220, 221, 222, 231, 232, 233, 234, 235, 240, 241,
                                 250, 253, 260, 261, 331, 335, 340, 431, 440};

class WellRestyle : public RestyleTest
{
protected:
    void SetUp() override
    {
        RestyleTest::SetUp();
        Bind(m_well, L_WELLS);
    }
    CKvWellLayer m_well;
    const std::vector<Setting> m_kept{
        {"Post#2\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"WELL_NAME", "API_NUMBER", "FIRST_TOP_NAME"}},
        {"Post#2\\USET#1\\COLOR", 4},
        {"Post#2\\USET#1\\LINE_WIDTH", 1},
        {"Post#2\\TOP_DISPLAY", true},
        {"Post#2\\TOP_INDICATION", true},
        {"Post#2\\MUL_WELLDIR\\USET_LIST", std::vector<std::string>{"USET#0", "USET#7", "USET#2"}},
        {"Post#2\\MUL_WELLLOG\\USET_LIST", std::vector<std::string>{"USET#0", "USET#3"}},
    };
};

TEST_F(WellRestyle, EachChangedSettingRestylesItsCultures)
{
    struct Case {
        const char* name;
        std::vector<Setting> changed;
        Changes expected;
    };
    const Case cases[] = {
        {"user set colour: chosen texts with a culture, symbols, default lines, names",
         {{"Post#2\\USET#1\\COLOR", 5}},
         {{220, 'c', 5}, {221, 'c', 5}, {241, 'c', 5}, {250, 'c', 5}, {253, 'c', 5}, {260, 'c', 5}}},
        {"user set width: chosen texts and symbols",
         {{"Post#2\\USET#1\\LINE_WIDTH", 3}},
         {{220, 'w', 3}, {221, 'w', 3}, {250, 'w', 3}, {253, 'w', 3}}},
        {"a colour that is not a number is colour 8",
         {{"Post#2\\USET#1\\COLOR", std::string("red")}},
         {{220, 'c', 8}, {221, 'c', 8}, {241, 'c', 8}, {250, 'c', 8}, {253, 'c', 8}, {260, 'c', 8}}},
        {"a chosen text's own weight", {{"Post#2\\WELL_NAME\\TEXT_WEIGHT", 4}}, {{250, 'w', 4}}},
        {"the weight of a chosen text without culture", {{"Post#2\\FIRST_TOP_NAME\\TEXT_WEIGHT", 4}}, {}},
        {"the weight of a text not chosen", {{"Post#2\\OCS_NUMBER\\TEXT_WEIGHT", 4}}, {}},
        {"default directional lines: width, and the low byte of the type",
         {{"Post#2\\DIR_LINE_WIDTH", 2}, {"Post#2\\DIR_LINE_TYPE", 0x103}},
         {{241, 'w', 2}, {241, 't', 3}}},
        {"tops switched off", {{"Post#2\\TOP_DISPLAY", false}}, {{233, 'v', 0}}},
        {"tops indication switched off", {{"Post#2\\TOP_INDICATION", false}}, {{232, 'v', 0}}},
        {"second directional user set: lines and texts",
         {{"Post#2\\MUL_WELLDIR\\USET#7\\COLOR", 6}},
         {{331, 'c', 6}, {340, 'c', 6}}},
        {"second log user set: inactive colour", {{"Post#2\\MUL_WELLLOG\\USET#3\\INACTIVE_WELL_COLOR", 9}}, {{335, 'c', 9}}},
        {"third directional user set: width on both, type on the lines",
         {{"Post#2\\MUL_WELLDIR\\USET#2\\LINE_WIDTH", 5}, {"Post#2\\MUL_WELLDIR\\USET#2\\LINE_TYPE", 2}},
         {{431, 'w', 5}, {440, 'w', 5}, {440, 't', 2}}},
        {"a user set of a group without USET_LIST", {{"Post#2\\MUL_WELLTOP\\USET#0\\COLOR", 6}}, {}},
        {"a post-level colour is not the wells'", {{"Post#2\\COLOR", 7}}, {}},
        {"the neighbour's colour", {{"Post#2\\USET#0\\COLOR", 5}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(m_kept, c.changed);
        EXPECT_EQ(Restyle(kCultures, 2, 1, 0), c.expected);
    }
}

TEST_F(WellRestyle, AColourReachesTheSymbolsAlsoWithoutChosenTexts)
{
    std::vector<Setting> kept = m_kept;
    kept.front() = {"Post#2\\CHOSEN_LIST_ITEMS", std::vector<std::string>{}};
    for (const Setting& changed : {Setting{"Post#2\\USET#1\\COLOR", 5}, Setting{"Post#2\\USET#1\\LINE_WIDTH", 3}}) {
        SCOPED_TRACE(changed.key);
        Prepare(kept, {changed});
        const Changes expected = changed.key.ends_with("COLOR")
                                     ? Changes{{220, 'c', 5}, {221, 'c', 5}, {241, 'c', 5}, {260, 'c', 5}}
                                     : Changes{{220, 'w', 3}, {221, 'w', 3}};
        EXPECT_EQ(Restyle(kCultures, 2, 1, 0), expected);
    }
}

TEST_F(WellRestyle, AColourChangeIsWrittenIntoEveryChosenText)
{
    Prepare(m_kept, {{"Post#2\\USET#1\\COLOR", 5}});
    Restyle(kCultures, 2, 1, 0);
    for (const char* text : {"WELL_NAME", "API_NUMBER", "FIRST_TOP_NAME"}) {
        int colour = 0;
        EXPECT_TRUE(m_settings.GetInteger(std::string("Post#2\\") + text + "\\TEXT_COLOR", colour)) << text;
        EXPECT_EQ(colour, 5) << text;
    }
    EXPECT_EQ(LogCount("Wells - Modifying Primitives...", false), 1);
}

TEST_F(WellRestyle, TextCulturesAreExactKeys)
{
    const std::pair<const char*, int> cases[] = {
        {"WELL_NUMBER", 222},   {"WELL_NAME", 250},          {"MEASURED_DEPTH", 251},
        {"TRUE_VERT_DEPTH", 252}, {"API_NUMBER", 253},       {"OCS_NUMBER", 254},
        {"OPERATOR_NAME", 255}, {"LAST_MUD_WEIGHT", 256},    {"WELLS_PROPOSED_MD", 257},
        {"WELLS_PROPOSED_TVD", 258}, {"LAST_DRILLING_RECORD", 259}, {"api_number", -1},
        {"FIRST_TOP_NAME", -1}, {"WELLS_PROSPECT_NAME", -1}, {"LETTER_'V'_FOR_VEL.", -1}, {" WELL_NAME", -1},
    };
    for (const auto& [text, culture] : cases)
        EXPECT_EQ(CKvWellLayer::GetTextCulture(text), culture) << text;
}

TEST_F(WellRestyle, WithoutWellsOnTheMapNothingIsRestyled)
{
    ExpectMissingLayer("Well Layer does not exist.  No need to refresh!", 1);
}

} // namespace
} // namespace layertest
