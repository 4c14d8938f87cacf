// The widened post tests of the layer types: which change of a chosen
// text's settings (or of a depth range, or of a contour width) makes a
// post's modify or rebuild test answer true, beyond the names of the
// layer's POST_MODIFY and POST_REBUILD lists.
#include "restyle_env.h"

#include "KvPipelineLayer.h"
#include "KvPlanLayer.h"
#include "KvPlatformLayer.h"
#include "KvProspectLayer.h"
#include "KvSurveyAbstractLayer.h"
#include "KvTownshipSectionLayer.h"
#include "KvWaterDepthLayer.h"


namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;

using Setting = std::pair<std::string, Value>;

struct Case {
    const char* name;
    std::vector<Setting> own, changed;
    bool modify, rebuild; // what IsPostModifyChanged and IsPostRebuildChanged answer for Post#1
};

class PostTests : public RestyleTest
{
protected:
    void Run(CKvLayer& layer, E_Layer id, const std::vector<Setting>& kept, const std::vector<Case>& cases)
    {
        UseLayer(id);
        layer.SetLayerID(id);
        layer.SetSettings(&m_settings);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m_settings.DeleteAll();
            for (const std::vector<Setting>* list : {&kept, &c.own}) {
                for (const auto& [key, value] : *list)
                    Put(key, value);
            }
            m_settings.ResetChanged();
            for (const auto& [key, value] : c.changed)
                Put(key, value);
            EXPECT_EQ(layer.IsPostModifyChanged("Post#1"), c.modify);
            EXPECT_EQ(layer.IsPostRebuildChanged("Post#1"), c.rebuild);
        }
        layer.SetSettings(nullptr);
    }
};

// The base lists name one key each, so that the base tests are seen too.
const std::vector<Setting> kLists{{"POST_MODIFY", Strings{"LISTED_MODIFY"}}, {"POST_REBUILD", Strings{"LISTED_REBUILD"}}};

std::vector<Setting> With(std::vector<Setting> more)
{
    std::vector<Setting> all = kLists;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST_F(PostTests, PipelinesAndPlatforms)
{
    CKvPipelineLayer pipelines;
    Run(pipelines, L_PIPELINES, With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"STATUS"}}}),
        {
            {"a listed modify key", {}, {{"Post#1\\LISTED_MODIFY", 1}}, true, false},
            {"a listed rebuild key", {}, {{"Post#1\\LISTED_REBUILD", 1}}, false, true},
            {"chosen colour", {}, {{"Post#1\\STATUS\\TEXT_COLOR", 1}}, true, false},
            {"chosen weight", {}, {{"Post#1\\STATUS\\TEXT_WEIGHT", 1}}, true, false},
            {"chosen height", {}, {{"Post#1\\STATUS\\TEXT_HEIGHT", 1}}, false, true},
            {"chosen offset", {}, {{"Post#1\\STATUS\\TEXT_OFFSET", 1}}, false, true},
            {"chosen abbreviation", {}, {{"Post#1\\STATUS\\PIPE_ABBREVIATION", true}}, false, true},
            {"the platforms' abbreviation", {}, {{"Post#1\\STATUS\\PF_ABBREVIATE_OP", true}}, false, false},
            {"height of a field not chosen", {}, {{"Post#1\\SIZE\\TEXT_HEIGHT", 1}}, false, false},
        });
    CKvPlatformLayer platforms;
    Run(platforms, L_PLATFORMS, With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"PF_COMPANY"}}}),
        {
            {"chosen weight", {}, {{"Post#1\\PF_COMPANY\\TEXT_WEIGHT", 1}}, true, false},
            {"chosen abbreviation", {}, {{"Post#1\\PF_COMPANY\\PF_ABBREVIATE_OP", true}}, false, true},
            {"the pipelines' abbreviation", {}, {{"Post#1\\PF_COMPANY\\PIPE_ABBREVIATION", true}}, false, false},
        });
}

TEST_F(PostTests, Plans)
{
    CKvPlanLayer plans;
    Run(plans, L_PLANS,
        With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"PLAN_OPERATOR"}},
              {"Post#1\\SYMTXT_CHOSEN_TEXTS", Strings{"PLAN_SITE_NAME"}}}),
        {
            {"block text vertical justification", {}, {{"Post#1\\PLAN_OPERATOR\\VERTICAL_JUSTIFICATION", 1}}, true,
             false},
            {"block text horizontal justification: both, so a rebuild",
             {},
             {{"Post#1\\PLAN_OPERATOR\\HORIZONTAL_JUSTIFICATION", 1}},
             true,
             true},
            {"block text abbreviation", {}, {{"Post#1\\PLAN_OPERATOR\\ABBREVIATE_NAME", true}}, false, true},
            {"symbol text colour", {}, {{"Post#1\\PLAN_SITE_NAME\\SYMTXT_COLOR", 1}}, true, false},
            {"symbol text height", {}, {{"Post#1\\PLAN_SITE_NAME\\SYMTXT_HEIGHT", 1}}, false, true},
            {"a symbol key under a block text", {}, {{"Post#1\\PLAN_OPERATOR\\SYMTXT_HEIGHT", 1}}, false, false},
            {"a symbol text not chosen", {}, {{"Post#1\\PLAN_SITE_TYPE\\SYMTXT_HEIGHT", 1}}, false, false},
        });
}

TEST_F(PostTests, ProspectsSurveysAndTownships)
{
    CKvProspectLayer prospects;
    Run(prospects, L_PROSPECTS, With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"PROSPECT_NAME"}}}),
        {
            {"chosen weight", {}, {{"Post#1\\PROSPECT_NAME\\TEXT_WEIGHT", 1}}, true, false},
            {"chosen offset", {}, {{"Post#1\\PROSPECT_NAME\\TEXT_OFFSET", 1}}, false, true},
            {"chosen horizontal justification", {}, {{"Post#1\\PROSPECT_NAME\\HORIZONTAL_JUSTIFICATION", 1}}, false,
             true},
            {"chosen vertical justification", {}, {{"Post#1\\PROSPECT_NAME\\VERTICAL_JUSTIFICATION", 1}}, false, false},
        });
    CKvSurveyAbstractLayer surveys;
    Run(surveys, L_SURVEY_ABSTRACT, With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"SURVEY_NAME"}}}),
        {
            {"chosen colour", {}, {{"Post#1\\SURVEY_NAME\\TEXT_COLOR", 1}}, true, false},
            {"chosen offset direction", {}, {{"Post#1\\SURVEY_NAME\\VERTICAL_OFFSET_DIRECTION", 1}}, false, true},
            {"chosen centring", {}, {{"Post#1\\SURVEY_NAME\\CENTER_TEXT", true}}, false, true},
            {"the townships' frequency", {}, {{"Post#1\\SURVEY_NAME\\TEXT_FREQUENCY", 1}}, false, false},
            {"height of a label not chosen", {}, {{"Post#1\\ABSTRACT_NUMBER\\TEXT_HEIGHT", 1}}, false, false},
        });
    CKvTownshipSectionLayer townships;
    Run(townships, L_TOWNSHIP_SECTION, With({{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"SECTION_AREANAME"}}}),
        {
            {"chosen weight", {}, {{"Post#1\\SECTION_AREANAME\\TEXT_WEIGHT", 1}}, true, false},
            {"chosen frequency", {}, {{"Post#1\\SECTION_AREANAME\\TEXT_FREQUENCY", 1}}, false, true},
            {"the surveys' offset direction",
             {},
             {{"Post#1\\SECTION_AREANAME\\VERTICAL_OFFSET_DIRECTION", 1}},
             false,
             false},
        });
    // The townships' Refresh is their post's modify test.
    townships.SetSettings(&m_settings);
    Set("Post#1\\SECTION_AREANAME\\TEXT_COLOR", 4);
    EXPECT_TRUE(townships.Refresh("Post#1", "USET#0"));
    townships.SetSettings(nullptr);
}

TEST_F(PostTests, WaterDepthRangesAndContourWidths)
{
    CKvWaterDepthLayer depths;
    const std::vector<Setting> heavy{{"Post#1\\WD_PLOT_HEAVYLINES", true}};
    Run(depths, L_WATER_DEPTH, With({{"Post#1\\WD_RANGE_LIST", Strings{"Range#1", "Range#2"}}}),
        {
            {"a listed range's interval", {}, {{"Post#1\\Range#2\\WD_CONTOUR_INTERVAL", 100}}, false, true},
            {"a listed range's minimum", {}, {{"Post#1\\Range#1\\WD_RANGE_MIN", 100}}, false, true},
            {"a range not listed", {}, {{"Post#1\\Range#5\\WD_CONTOUR_INTERVAL", 100}}, false, false},
            {"heavy width, heavy lines plotted", heavy, {{"Post#1\\WD_HEAVY_LINEWIDTH", 4}}, false, true},
            {"heavy width, no heavy lines", {}, {{"Post#1\\WD_HEAVY_LINEWIDTH", 4}}, false, false},
            {"line width, heavy lines plotted", heavy, {{"Post#1\\WD_LINEWIDTH", 4}}, false, true},
            {"line width, no heavy lines", {}, {{"Post#1\\WD_LINEWIDTH", 4}}, false, false},
        });
}

} // namespace
} // namespace layertest
