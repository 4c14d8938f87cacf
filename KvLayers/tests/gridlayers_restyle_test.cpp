// The restyle, case by case on a probe map, of the land-grid layers (survey
// abstracts, townships and sections: polygon kinds per user set, chosen
// labels per post), of water depths (contours, labels, bands; the contour
// widths while heavy lines are plotted) and of tick marks (35 settings under
// the first post, whichever post is restyled); a map without the layer.
#include "restyle_env.h"

#include "KvDispLayer.h"
#include "KvSurveyAbstractLayer.h"
#include "KvTickMarkLayer.h"
#include "KvTownshipSectionLayer.h"
#include "KvWaterDepthLayer.h"

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, Value>>;

class GridRestyle : public RestyleTest
{
};

TEST_F(GridRestyle, SurveyAbstracts)
{
    CKvSurveyAbstractLayer layer;
    Attach(layer, L_SURVEY_ABSTRACT, {626, 627, 629, 631, 634, 636, 639, 641, 99});
    Settings before{{p + "CHOSEN_LIST_ITEMS", Names{"SURVEY_NAME", "ABSTRACT_NUMBER", "SRV_SECTION_NUMBER", "NOT_A_LABEL"}}};
    for (const char* kind : {"SURVEY_", "ABSTRACT_", "SRV_SECTION_", "LEAGUE_"})
        before.push_back({u + kind + "POST_LINE", true});
    const RestyleCase cases[] = {
        {"abstract width", before, {{u + "ABSTRACT_LINE_WIDTH", 3}}, {{636, Width(3)}}, true},
        {"survey colour, section type, league hidden",
         before,
         {{u + "SURVEY_LINE_COLOR", 5}, {u + "SRV_SECTION_LINE_TYPE", 0x103}, {u + "LEAGUE_POST_LINE", false}},
         {{626, Colour(5)}, {631, Type(3)}, {641, kHidden}},
         true},
        {"a chosen label's colour", before, {{p + "ABSTRACT_NUMBER\\TEXT_COLOR", 6}}, {{639, Colour(6)}}, true},
        {"a chosen label's weight", before, {{p + "SRV_SECTION_NUMBER\\TEXT_WEIGHT", 2}}, {{634, Width(2)}}, true},
        {"a chosen name outside the table", before, {{p + "NOT_A_LABEL\\TEXT_COLOR", 6}}, {}, false},
        {"a label's height is for a rebuild", before, {{p + "SURVEY_NAME\\TEXT_HEIGHT", 2}}, {}, false},
        {"a township key", before, {{u + "TWN_LINE_COLOR", 5}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Survey and Abstract Layer does not exist.  No need to refresh!");
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("SRV_SECTION_NUMBER"), 634);
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("LEAGUE_ABSTRACT_NUMBER"), 644);
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("survey_name"), -1);
}

// Their Refresh answers the post's modify test: a polygon key of a user set
// does not make it true.
TEST_F(GridRestyle, TownshipsAndSections)
{
    CKvTownshipSectionLayer layer;
    Attach(layer, L_TOWNSHIP_SECTION, {106, 107, 111, 112, 99});
    const Settings before{{p + "CHOSEN_LIST_ITEMS", Names{"TOWNSHIP_AREANAME", "SECTION_AREANAME"}},
                          {u + "TWN_POST_LINE", true},
                          {u + "SEC_POST_LINE", true}};
    const RestyleCase cases[] = {
        {"section colour", before, {{u + "SEC_LINE_COLOR", 5}}, {{111, Colour(5)}}, false},
        {"township width and type",
         before,
         {{u + "TWN_LINE_WIDTH", 3}, {u + "TWN_LINE_TYPE", 2}},
         {{106, {1, 3, 2, true}}},
         false},
        {"townships hidden", before, {{u + "TWN_POST_LINE", false}}, {{106, kHidden}}, false},
        {"township label weight", before, {{p + "TOWNSHIP_AREANAME\\TEXT_WEIGHT", 4}}, {{107, Width(4)}}, true},
        {"section label colour", before, {{p + "SECTION_AREANAME\\TEXT_COLOR", 6}}, {{112, Colour(6)}}, true},
        {"a survey key", before, {{u + "SURVEY_LINE_COLOR", 5}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    m_map.map.Clear(L_TOWNSHIP_SECTION);
    EXPECT_FALSE(layer.Modify("Post#1", "USET#0", &m_progress, &m_bounds));
    EXPECT_EQ(LogCount("Township & Section Layer does not exist.  No need to refresh!", false), 1);
}

TEST_F(GridRestyle, APolygonSwitchThatIsNoBooleanShowsItsKind)
{
    CKvTownshipSectionLayer layer;
    Attach(layer, L_TOWNSHIP_SECTION, {106, 111});
    Run({"hidden", {{u + "SEC_POST_LINE", true}}, {{u + "SEC_POST_LINE", false}}, {{111, kHidden}}, false});
    m_settings.ResetChanged();
    Set(u + "SEC_POST_LINE", 1);
    EXPECT_TRUE(layer.Modify("Post#2", "USET#1", &m_progress, &m_bounds));
    EXPECT_EQ(m_map.Looks(L_TOWNSHIP_SECTION, 2, 1)[111], ProbeMap::kUntouched);
}

TEST_F(GridRestyle, WaterDepths)
{
    CKvWaterDepthLayer layer;
    Attach(layer, L_WATER_DEPTH, {20, 21, 22, 99});
    const Settings flat{{p + "WD_PLOT_HEAVYLINES", false}}, heavy{{p + "WD_PLOT_HEAVYLINES", true}};
    const RestyleCase cases[] = {
        {"label weight, not the lines", flat, {{p + "WD_TEXT_WEIGHT", 3}}, {{21, Width(3)}}, true},
        {"label colour", flat, {{p + "WD_TEXT_COLOR", 5}}, {{21, Colour(5)}}, true},
        {"line width", flat, {{p + "WD_LINEWIDTH", 2}}, {{20, Width(2)}}, true},
        {"line colour and type", flat, {{p + "WD_LINECOLOR", 6}, {p + "WD_LINETYPE", 0x104}}, {{20, {6, 1, 4, true}}},
         true},
        {"band colour only", flat, {{p + "WD_POLYGONCOLOR", 7}}, {{22, Colour(7)}}, true},
        {"the heavy width never reaches the culture", heavy, {{p + "WD_HEAVY_LINEWIDTH", 5}}, {}, false},
        {"the line width with heavy lines plotted", heavy, {{p + "WD_LINEWIDTH", 2}}, {}, false},
        {"line colour with heavy lines plotted", heavy, {{p + "WD_LINECOLOR", 6}}, {{20, Colour(6)}}, true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("WaterDepth Layer does not exist.  No need to refresh!");
}

TEST_F(GridRestyle, TickMarksFromTheFirstPost)
{
    CKvTickMarkLayer layer;
    std::vector<int> cultures;
    for (int c = 350; c <= 367; ++c)
        cultures.push_back(c);
    Attach(layer, L_TICK_MARKS, cultures);
    const std::string f = "Post#1\\";
    // The switches and colours of the marks, by culture.
    const std::pair<const char*, int> marks[] = {
        {"XY_EDGE_TICK", 350}, {"XY_ANNOTATE_X", 352}, {"XY_ANNOTATE_Y", 354}, {"XY_CENTER_TICK", 351},
        {"LL_EDGE_TICK", 356}, {"LL_ANNOTATE_LAT", 358}, {"LL_ANNOTATE_LON", 360}, {"LL_ANNOTATE_LAT_CORNER", 359},
        {"LL_ANNOTATE_LON_CORNER", 361}, {"LL_CENTER_TICK", 357}, {"XY_Z_VERTICAL_WEST_WALL", 363},
        {"XY_Z_VERTICAL_EAST_WALL", 364}, {"XY_Z_VERTICAL_NORTH_WALL", 365}, {"XY_Z_VERTICAL_SOUTH_WALL", 366},
        {"XY_Z_HORIZONTAL_FILLED_POLYGON", 362}};
    std::vector<RestyleCase> cases;
    for (const auto& [mark, culture] : marks) {
        const std::string name = mark;
        // The switches: "...TICKS", "..._ON" for corners, walls and floor, the bare name for labels.
        const bool ticks = name.ends_with("_TICK");
        const bool on = name.ends_with("CORNER") || name.ends_with("WALL") || name.ends_with("POLYGON");
        const std::string onKey = f + (ticks ? name + "S" : on ? name + "_ON" : name);
        cases.push_back({mark, {}, {{f + name + "_COLOR", 9}}, {{culture, Colour(9)}}, true});
        cases.push_back({mark, {{onKey, true}}, {{onKey, false}}, {{culture, kHidden}}, true});
    }
    cases.push_back({"bounds colour only", {}, {{f + "TM_BNDS_COLOR", 5}}, {{367, Colour(5)}}, true});
    cases.push_back({"bounds width and type", {}, {{f + "TM_BNDS_WT", 2}, {f + "TM_BOUNDS_TYPE", 3}},
                     {{367, {1, 2, 3, true}}}, true});
    cases.push_back({"lat/long label weight", {}, {{f + "LL_TEXT_WEIGHT", 3}},
                     {{358, Width(3)}, {359, Width(3)}, {360, Width(3)}, {361, Width(3)}}, true});
    cases.push_back({"grid label weight", {}, {{f + "XY_TEXT_WEIGHT", 4}}, {{352, Width(4)}, {354, Width(4)}}, true});
    cases.push_back({"a weight that is not a number: the start value 2", {}, {{f + "XY_TEXT_WEIGHT", true}},
                     {{352, Width(2)}, {354, Width(2)}}, true});
    cases.push_back({"a colour that is not a number: the start value 0", {}, {{f + "TM_BNDS_COLOR", true}},
                     {{367, Colour(0)}}, true});
    cases.push_back({"a switch that is not a boolean: off", {{f + "LL_ANNOTATE_LAT", true}},
                     {{f + "LL_ANNOTATE_LAT", 1}}, {{358, kHidden}}, true});
    cases.push_back({"the bounds switch is for a rebuild", {}, {{f + "TM_BNDS_ON", false}}, {}, false});
    cases.push_back({"the restyled post's own settings", {}, {{p + "TM_BNDS_COLOR", 5}}, {}, false});
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("TickMarks Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
