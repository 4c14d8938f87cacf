// Defaults of the onshore culture layers and the Landmark layer: the
// user-set list of the post and the change lists that their layers test.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class CultureDefaults : public DefaultsTest
{
};

struct Lists
{
    E_Layer layer;
    std::vector<Item> lists;
    Strings absent; // change lists the layer does not get
};

const Strings kTextRebuild = {"APPLY_CUSTOM_OFFSET", "CHOSEN_LIST_ITEMS",        "TEXT_HORIZONTAL_OFFSET",
                              "TEXT_VERTICAL_OFFSET", "SCALE_TEXT",              "CENTER_TEXT",
                              "HORIZONTAL_JUSTIFICATION", "VERTICAL_JUSTIFICATION"};

std::vector<Lists> AllLists()
{
    return {
        {L_COUNTY_LINES,
         {List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
          List("POST_REBUILD",
               {"CL_POST_NAME", "CL_POST_BY_DIST", "CL_CHECKFIT", "CL_CENTER_ALL_TEXT", "CL_TEXT_HEIGHT", "CL_DIST"}),
          List("POST_MODIFY", {"CL_TEXT_COLOR", "CL_TEXT_WEIGHT"}), List("USET_REQUERY", {"DATASET"}),
          List("USET_REBUILD", {"PLOT_BOUNDARY"}), List("USET_MODIFY", {"COLOR", "TYPE", "WIDTH"})},
         {}},
        {L_STATE_LINES,
         {List("POST_REQUERY", {}),
          List("POST_REBUILD",
               {"SL_POST_NAME", "SL_POST_BY_DIST", "SL_CHECKFIT", "SL_CENTER_ALL_TEXT", "SL_TEXT_HEIGHT", "SL_DIST"}),
          List("POST_MODIFY", {"SL_TEXT_COLOR", "SL_TEXT_WEIGHT"}), List("USET_REQUERY", {"DATASET"}),
          List("USET_REBUILD", {"PLOT_BOUNDARY"}), List("USET_MODIFY", {"COLOR", "TYPE", "WIDTH"})},
         {}},
        {L_TOWNSHIP_SECTION,
         {List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
          List("POST_REBUILD",
               {"APPLY_CUSTOM_OFFSET", "CHOSEN_LIST_ITEMS", "HORIZONTAL_OFFSET", "SCALE_TEXT", "CENTER_TEXT"}),
          List("POST_MODIFY", {}), List("USET_REQUERY", {"DATASET"}),
          List("USET_REBUILD", {"TWN_POST_LINE", "SEC_POST_LINE"}),
          List("USET_MODIFY", {"TWN_LINE_COLOR", "TWN_LINE_TYPE", "TWN_LINE_WIDTH", "SEC_LINE_COLOR",
                               "SEC_LINE_TYPE", "SEC_LINE_WIDTH"})},
         {}},
        {L_SURVEY_ABSTRACT,
         {List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}), List("POST_REBUILD", kTextRebuild),
          List("POST_MODIFY", {}), List("USET_REQUERY", {"DATASET"}),
          List("USET_REBUILD", {"SURVEY_POST_LINE", "ABSTRACT_POST_LINE", "SRV_SECTION_POST_LINE", "LEAGUE_POST_LINE"}),
          List("USET_MODIFY",
               {"SURVEY_LINE_COLOR", "SURVEY_LINE_TYPE", "SURVEY_LINE_WIDTH", "ABSTRACT_LINE_COLOR",
                "ABSTRACT_LINE_TYPE", "ABSTRACT_LINE_WIDTH", "SRV_SECTION_LINE_COLOR", "SRV_SECTION_LINE_TYPE",
                "SRV_SECTION_LINE_WIDTH", "LEAGUE_LINE_COLOR", "LEAGUE_LINE_TYPE", "LEAGUE_LINE_WIDTH"})},
         {}},
        {L_LAND_CULTURE,
         {List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}), List("POST_REBUILD", kTextRebuild),
          List("USET_REQUERY", {"DATASET"}),
          List("USET_REBUILD",
               {"LC_POLITICAL_COLORFILL_CHECK", "LC_MISC_COLORFILL_CHECK", "LC_POLITICAL_POST_LINE",
                "LC_RAILROAD_POST_LINE", "LC_TRANSPORT_POST_LINE", "LC_WATER_POST_LINE", "LC_UTILITY_POST_LINE",
                "LC_MISC_POST_LINE"}),
          List("USET_MODIFY",
               {"LC_POLITICAL_COLORFILL",   "LC_MISC_COLORFILL",       "LC_POLITICAL_LINE_COLOR",
                "LC_POLITICAL_LINE_TYPE",   "LC_POLITICAL_LINE_WIDTH", "LC_RAILROAD_LINE_COLOR",
                "LC_RAILROAD_LINE_TYPE",    "LC_RAILROAD_LINE_WIDTH",  "LC_TRANSPORT_LINE_COLOR",
                "LC_TRANSPORT_LINE_TYPE",   "LC_TRANSPORT_LINE_WIDTH", "LC_WATER_LINE_COLOR",
                "LC_WATER_LINE_TYPE",       "LC_WATER_LINE_WIDTH",     "LC_UTILITY_LINE_COLOR",
                "LC_UTILITY_LINE_TYPE",     "LC_UTILITY_LINE_WIDTH",   "LC_MISC_LINE_COLOR",
                "LC_MISC_LINE_TYPE",        "LC_MISC_LINE_WIDTH"})},
         {"POST_MODIFY"}},
        {L_LANDMARK,
         {List("POST_REBUILD",
               {"ELM_CLIP_CHECK", "ELM_MERGE_CHECK", "ELM_COLOR_FILL_CHECK", "ELM_VEC_FILES", "ELM_TEXT_SIZE"}),
          List("POST_MODIFY", {"ELM_BOUNDRY_TYPE", "ELM_BOUNDRY_WIDTH", "ELM_BOUNDRY_COLOR", "ELM_FILL_COLOR",
                               "ELM_TEXT_WIDTH", "ELM_TEXT_COLOR"})},
         {"POST_REQUERY", "USET_REQUERY", "USET_REBUILD", "USET_MODIFY"}},
    };
}

} // namespace

TEST_F(CultureDefaults, ChangeListsTheLayersTest)
{
    auto m = Manager();
    for (const Lists& entry : AllLists()) {
        SCOPED_TRACE(entry.layer);
        const CKvSettings& s = *m->GetLayerSettings(entry.layer);
        ExpectItems(s, "", entry.lists);
        for (const std::string& key : entry.absent)
            EXPECT_FALSE(Exists(s, key)) << key;
        ExpectItems(s, "", {List("POST_LIST", {"Post#1"}), List("Post#1\\USET_LIST", {"USET#0"})});

        // The lists come with every call, the reserved name included.
        CKvSettings lists;
        m->InitializePost(entry.layer, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
        ExpectItems(lists, "", entry.lists);
        EXPECT_EQ(lists.GetSettingsCount(), static_cast<int>(entry.lists.size()));
    }
}

TEST_F(CultureDefaults, NewPostGetsItsUserSetList)
{
    auto m = Manager();
    for (E_Layer layer : {L_COUNTY_LINES, L_STATE_LINES, L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE,
                          L_DXF, L_LANDMARK}) {
        SCOPED_TRACE(layer);
        CKvSettings s(*m->GetLayerSettings(layer));
        m->InitializePost(layer, &s, "Post#2");
        ExpectItems(s, "", {List("POST_LIST", {"Post#1", "Post#2"}), List("Post#2\\USET_LIST", {"USET#0"})});
    }
}
