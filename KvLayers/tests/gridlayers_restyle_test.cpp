// The restyle of the land-grid layers (survey abstracts, townships and
// sections: polygon kinds per user set, chosen labels per post), of water
// depths (contours, labels, bands; the contour widths while heavy lines are
// plotted) and of tick marks (35 settings under the first post, whichever
// post is restyled): each changed setting against the display-layer changes
// it makes, and a map without the layer.
#include "restyle_testutil.h"

#include "KvSurveyAbstractLayer.h"
#include "KvTickMarkLayer.h"
#include "KvTownshipSectionLayer.h"
#include "KvWaterDepthLayer.h"

namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;

class GridRestyle : public RestyleTest
{
};

TEST_F(GridRestyle, SurveyAbstracts)
{
    CKvSurveyAbstractLayer layer;
    Bind(layer, L_SURVEY_ABSTRACT);
    const std::vector<int> cultures{626, 627, 629, 631, 634, 636, 639, 641, 99};
    std::vector<Setting> kept{
        {"Post#1\\CHOSEN_LIST_ITEMS", Strings{"SURVEY_NAME", "ABSTRACT_NUMBER", "SRV_SECTION_NUMBER", "NOT_A_LABEL"}}};
    for (const char* kind : {"SURVEY_", "ABSTRACT_", "SRV_SECTION_", "LEAGUE_"})
        kept.push_back({std::string("Post#1\\USET#2\\") + kind + "POST_LINE", true});
    Check(cultures, kept,
          {
              {"abstract width", {}, {{"Post#1\\USET#2\\ABSTRACT_LINE_WIDTH", 3}}, {{636, 'w', 3}}},
              {"survey colour, section type, league hidden",
               {},
               {{"Post#1\\USET#2\\SURVEY_LINE_COLOR", 5},
                {"Post#1\\USET#2\\SRV_SECTION_LINE_TYPE", 0x103},
                {"Post#1\\USET#2\\LEAGUE_POST_LINE", false}},
               {{626, 'c', 5}, {631, 't', 3}, {641, 'v', 0}}},
              {"a chosen label's colour", {}, {{"Post#1\\ABSTRACT_NUMBER\\TEXT_COLOR", 6}}, {{639, 'c', 6}}},
              {"a chosen label's weight", {}, {{"Post#1\\SRV_SECTION_NUMBER\\TEXT_WEIGHT", 2}}, {{634, 'w', 2}}},
              {"a chosen name outside the table", {}, {{"Post#1\\NOT_A_LABEL\\TEXT_COLOR", 6}}, {}},
              {"a label's height is for a rebuild", {}, {{"Post#1\\SURVEY_NAME\\TEXT_HEIGHT", 2}}, {}},
              {"a township key", {}, {{"Post#1\\USET#2\\TWN_LINE_COLOR", 5}}, {}},
          });
    ExpectMissingLayer("Survey and Abstract Layer does not exist.  No need to refresh!");
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("SRV_SECTION_NUMBER"), 634);
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("LEAGUE_ABSTRACT_NUMBER"), 644);
    EXPECT_EQ(CKvSurveyAbstractLayer::GetTextCulture("survey_name"), -1);
}

TEST_F(GridRestyle, TownshipsAndSections)
{
    CKvTownshipSectionLayer layer;
    Bind(layer, L_TOWNSHIP_SECTION);
    m_refreshAgrees = false; // it answers the post's modify test
    Check({106, 107, 111, 112, 99},
          {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"TOWNSHIP_AREANAME", "SECTION_AREANAME"}},
           {"Post#1\\USET#2\\TWN_POST_LINE", true},
           {"Post#1\\USET#2\\SEC_POST_LINE", true}},
          {
              {"section colour", {}, {{"Post#1\\USET#2\\SEC_LINE_COLOR", 5}}, {{111, 'c', 5}}},
              {"township width and type",
               {},
               {{"Post#1\\USET#2\\TWN_LINE_WIDTH", 3}, {"Post#1\\USET#2\\TWN_LINE_TYPE", 2}},
               {{106, 'w', 3}, {106, 't', 2}}},
              {"townships hidden", {}, {{"Post#1\\USET#2\\TWN_POST_LINE", false}}, {{106, 'v', 0}}},
              {"township label weight", {}, {{"Post#1\\TOWNSHIP_AREANAME\\TEXT_WEIGHT", 4}}, {{107, 'w', 4}}},
              {"section label colour", {}, {{"Post#1\\SECTION_AREANAME\\TEXT_COLOR", 6}}, {{112, 'c', 6}}},
              {"a survey key", {}, {{"Post#1\\USET#2\\SURVEY_LINE_COLOR", 5}}, {}},
          });
    ExpectMissingLayer("Township & Section Layer does not exist.  No need to refresh!", 1);
}

TEST_F(GridRestyle, APolygonSwitchThatIsNoBooleanShowsItsKind)
{
    CKvTownshipSectionLayer layer;
    Bind(layer, L_TOWNSHIP_SECTION);
    Prepare({{"Post#1\\USET#2\\SEC_POST_LINE", false}}, {{"Post#1\\USET#2\\SEC_POST_LINE", 1}});
    RestyleMap display(&m_bounds, L_TOWNSHIP_SECTION, {106, 111}, 1, 2, 1);
    display.map.GetDispLayer(L_TOWNSHIP_SECTION)->SetVisibility(false, 1, 2, 111);
    layer.SetDispMap(&display.map);
    EXPECT_TRUE(layer.Modify("Post#1", "USET#2", &m_progress, &m_bounds));
    EXPECT_TRUE(display.ShownCultures(2).count(111));
    layer.SetDispMap(nullptr);
}

TEST_F(GridRestyle, WaterDepths)
{
    CKvWaterDepthLayer layer;
    Bind(layer, L_WATER_DEPTH);
    const std::vector<Setting> heavy{{"Post#1\\WD_PLOT_HEAVYLINES", true}};
    Check({20, 21, 22, 99}, {{"Post#1\\WD_PLOT_HEAVYLINES", false}},
          {
              {"label weight, not the lines", {}, {{"Post#1\\WD_TEXT_WEIGHT", 3}}, {{21, 'w', 3}}},
              {"label colour", {}, {{"Post#1\\WD_TEXT_COLOR", 5}}, {{21, 'c', 5}}},
              {"line width", {}, {{"Post#1\\WD_LINEWIDTH", 2}}, {{20, 'w', 2}}},
              {"line colour and type",
               {},
               {{"Post#1\\WD_LINECOLOR", 6}, {"Post#1\\WD_LINETYPE", 0x104}},
               {{20, 'c', 6}, {20, 't', 4}}},
              {"band colour only", {}, {{"Post#1\\WD_POLYGONCOLOR", 7}}, {{22, 'c', 7}}},
              {"the heavy width never reaches the culture", heavy, {{"Post#1\\WD_HEAVY_LINEWIDTH", 5}}, {}},
              {"the line width with heavy lines plotted", heavy, {{"Post#1\\WD_LINEWIDTH", 2}}, {}},
              {"line colour with heavy lines plotted", heavy, {{"Post#1\\WD_LINECOLOR", 6}}, {{20, 'c', 6}}},
          });
    ExpectMissingLayer("WaterDepth Layer does not exist.  No need to refresh!");
}

TEST_F(GridRestyle, TickMarksFromTheFirstPost)
{
    CKvTickMarkLayer layer;
    Bind(layer, L_TICK_MARKS);
    std::vector<int> cultures;
    for (int c = 350; c <= 367; ++c)
        cultures.push_back(c);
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
        // The switches: "...TICKS", "..._ON" for corners and walls, the bare name for labels.
        const bool ticks = name.ends_with("_TICK");
        const bool on = name.ends_with("CORNER") || name.ends_with("WALL") || name.ends_with("POLYGON");
        const std::string onKey = "Post#1\\" + (ticks ? name + "S" : on ? name + "_ON" : name);
        cases.push_back({mark, {}, {{"Post#1\\" + name + "_COLOR", 9}}, {{culture, 'c', 9}}});
        cases.push_back({mark, {{onKey, true}}, {{onKey, false}}, {{culture, 'v', 0}}});
    }
    cases.push_back({"bounds colour only", {}, {{"Post#1\\TM_BNDS_COLOR", 5}}, {{367, 'c', 5}}});
    cases.push_back({"bounds width and type",
                     {},
                     {{"Post#1\\TM_BNDS_WT", 2}, {"Post#1\\TM_BOUNDS_TYPE", 3}},
                     {{367, 'w', 2}, {367, 't', 3}}});
    cases.push_back({"lat/long label weight",
                     {},
                     {{"Post#1\\LL_TEXT_WEIGHT", 3}},
                     {{358, 'w', 3}, {359, 'w', 3}, {360, 'w', 3}, {361, 'w', 3}}});
    cases.push_back({"grid label weight", {}, {{"Post#1\\XY_TEXT_WEIGHT", 4}}, {{352, 'w', 4}, {354, 'w', 4}}});
    cases.push_back({"a weight that is not a number: the start value 2",
                     {},
                     {{"Post#1\\XY_TEXT_WEIGHT", std::string("x")}},
                     {{352, 'w', 2}, {354, 'w', 2}}});
    cases.push_back({"a switch that is not a boolean: off",
                     {{"Post#1\\LL_ANNOTATE_LAT", true}},
                     {{"Post#1\\LL_ANNOTATE_LAT", 1}},
                     {{358, 'v', 0}}});
    cases.push_back({"the bounds switch is for a rebuild", {}, {{"Post#1\\TM_BNDS_ON", false}}, {}});
    cases.push_back({"the restyled post's own settings", {}, {{"Post#3\\TM_BNDS_COLOR", 5}}, {}});
    for (const RestyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.own, c.changed);
        EXPECT_EQ(Restyle(cultures, 3, 2, 1), c.expected);
        EXPECT_EQ(m_refreshed, !c.expected.empty());
    }
    ExpectMissingLayer("TickMarks Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
