// The well layer's restyle, case by case on a probe map: symbols, chosen
// texts, default directional lines, tops and sub-layer user sets; the text
// colours it writes back; the text cultures; a map without wells.
#include "restyle_env.h"

#include "KvWellLayer.h"

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;

class WellRestyle : public RestyleTest
{
protected:
    void SetUp() override
    {
        RestyleTest::SetUp();
        Attach(m_wells, L_WELLS, {220, 221, 222, 231, 232, 233, 234, 235, 240, 241, 250, 253, 260, 261, 331, 335, 340, 431, 440});
    }
    // The settings every case starts from, with the case's own.
    std::vector<std::pair<std::string, Value>> Before(std::vector<std::pair<std::string, Value>> own = {}) const
    {
        const std::string p = "Post#2\\";
        std::vector<std::pair<std::string, Value>> before{
            {p + "CHOSEN_LIST_ITEMS", Names{"WELL_NAME", "API_NUMBER", "FIRST_TOP_NAME"}},
            {p + "USET#1\\COLOR", 4},
            {p + "USET#1\\LINE_WIDTH", 1},
            {p + "TOP_DISPLAY", true},
            {p + "TOP_INDICATION", true},
            {p + "MUL_WELLDIR\\USET_LIST", Names{"USET#0", "USET#7", "USET#2"}},
            {p + "MUL_WELLLOG\\USET_LIST", Names{"USET#0", "USET#3"}},
        };
        before.insert(before.end(), own.begin(), own.end());
        return before;
    }
    CKvWellLayer m_wells;
};

// The well layer asks for no restyle of its own: Refresh is false throughout.
TEST_F(WellRestyle, EachSettingGoesToItsCultures)
{
    const std::string p = "Post#2\\", u = "Post#2\\USET#1\\";
    const RestyleCase cases[] = {
        {"user set colour: chosen texts with a culture, symbols, default lines, names",
         Before(),
         {{u + "COLOR", 5}},
         {{220, Colour(5)}, {221, Colour(5)}, {241, Colour(5)}, {250, Colour(5)}, {253, Colour(5)}, {260, Colour(5)}},
         false},
        {"user set colour without chosen texts: symbols, default lines, names",
         Before({{p + "CHOSEN_LIST_ITEMS", Names{}}}),
         {{u + "COLOR", 5}},
         {{220, Colour(5)}, {221, Colour(5)}, {241, Colour(5)}, {260, Colour(5)}},
         false},
        {"user set width: chosen texts and symbols",
         Before(),
         {{u + "LINE_WIDTH", 3}},
         {{220, Width(3)}, {221, Width(3)}, {250, Width(3)}, {253, Width(3)}},
         false},
        {"user set width without chosen texts: symbols",
         Before({{p + "CHOSEN_LIST_ITEMS", Names{}}}),
         {{u + "LINE_WIDTH", 3}},
         {{220, Width(3)}, {221, Width(3)}},
         false},
        {"a colour that is not a number is colour 8",
         Before(),
         {{u + "COLOR", true}},
         {{220, Colour(8)}, {221, Colour(8)}, {241, Colour(8)}, {250, Colour(8)}, {253, Colour(8)}, {260, Colour(8)}},
         false},
        {"a chosen text's own weight", Before(), {{p + "WELL_NAME\\TEXT_WEIGHT", 4}}, {{250, Width(4)}}, false},
        {"the weight of a chosen text without culture", Before(), {{p + "FIRST_TOP_NAME\\TEXT_WEIGHT", 4}}, {}, false},
        {"the weight of a text not chosen", Before(), {{p + "OCS_NUMBER\\TEXT_WEIGHT", 4}}, {}, false},
        {"default directional lines: width, and the low byte of the type",
         Before(),
         {{p + "DIR_LINE_WIDTH", 2}, {p + "DIR_LINE_TYPE", 0x103}},
         {{241, {1, 2, 3, true}}},
         false},
        {"tops switched off", Before(), {{p + "TOP_DISPLAY", false}}, {{233, kHidden}}, false},
        {"tops indication switched off", Before(), {{p + "TOP_INDICATION", false}}, {{232, kHidden}}, false},
        {"second directional user set: lines and texts",
         Before(),
         {{p + "MUL_WELLDIR\\USET#7\\COLOR", 6}},
         {{331, Colour(6)}, {340, Colour(6)}},
         false},
        {"second log user set: inactive colour",
         Before(),
         {{p + "MUL_WELLLOG\\USET#3\\INACTIVE_WELL_COLOR", 9}},
         {{335, Colour(9)}},
         false},
        {"third directional user set: width on both, type on the lines",
         Before(),
         {{p + "MUL_WELLDIR\\USET#2\\LINE_WIDTH", 5}, {p + "MUL_WELLDIR\\USET#2\\LINE_TYPE", 2}},
         {{431, Width(5)}, {440, {1, 5, 2, true}}},
         false},
        {"a user set of a group without USET_LIST", Before(), {{p + "MUL_WELLTOP\\USET#0\\COLOR", 6}}, {}, false},
        {"a post-level colour is not the wells'", Before(), {{p + "COLOR", 7}}, {}, false},
        {"the neighbour's colour", Before(), {{p + "USET#0\\COLOR", 5}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
}

TEST_F(WellRestyle, AColourChangeIsWrittenIntoEveryChosenText)
{
    Run({"colour", Before(), {{"Post#2\\USET#1\\COLOR", 5}},
         {{220, Colour(5)}, {221, Colour(5)}, {241, Colour(5)}, {250, Colour(5)}, {253, Colour(5)}, {260, Colour(5)}},
         false});
    for (const char* text : {"WELL_NAME", "API_NUMBER", "FIRST_TOP_NAME"}) {
        int colour = 0;
        EXPECT_TRUE(m_settings.GetInteger(std::string("Post#2\\") + text + "\\TEXT_COLOR", colour)) << text;
        EXPECT_EQ(colour, 5) << text;
    }
}

TEST_F(WellRestyle, TextCulturesAreExactKeys)
{
    const std::pair<const char*, int> cases[] = {
        {"WELL_NUMBER", 222},         {"WELL_NAME", 250},           {"MEASURED_DEPTH", 251},
        {"TRUE_VERT_DEPTH", 252},     {"API_NUMBER", 253},          {"OCS_NUMBER", 254},
        {"OPERATOR_NAME", 255},       {"LAST_MUD_WEIGHT", 256},     {"WELLS_PROPOSED_MD", 257},
        {"WELLS_PROPOSED_TVD", 258},  {"LAST_DRILLING_RECORD", 259}, {"api_number", -1},
        {"FIRST_TOP_NAME", -1},       {"WELLS_PROSPECT_NAME", -1},  {"LETTER_'V'_FOR_VEL.", -1},
        {" WELL_NAME", -1},
    };
    for (const auto& [text, culture] : cases)
        EXPECT_EQ(CKvWellLayer::GetTextCulture(text), culture) << text;
}

TEST_F(WellRestyle, WithoutWellsOnTheMapNothingIsRestyled)
{
    m_map.map.Clear(L_WELLS);
    EXPECT_FALSE(m_wells.Modify("Post#1", "USET#0", &m_progress, &m_bounds));
    EXPECT_EQ(LogCount("Well Layer does not exist.  No need to refresh!", false), 1);
    EXPECT_TRUE(m_progress.statuses.empty());
}

} // namespace
} // namespace layertest
