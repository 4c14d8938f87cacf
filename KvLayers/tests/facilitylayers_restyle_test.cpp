// The restyle of the facility layers: pipelines (lines, symbols, symbol
// texts, chosen texts), platforms (structures, chosen texts) and plans
// (boundary and fill behind their switches, symbols, block and symbol
// texts, symbol borders): each changed setting against the display-layer
// changes it makes, and a map without the layer.
#include "restyle_testutil.h"

#include "KvPipelineLayer.h"
#include "KvPlanLayer.h"
#include "KvPlatformLayer.h"

namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;

class FacilityRestyle : public RestyleTest
{
};

TEST_F(FacilityRestyle, Pipelines)
{
    CKvPipelineLayer layer;
    Bind(layer, L_PIPELINES);
    Check({50, 51, 52, 53, 54, 55, 56, 57, 58, 99},
          {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"STATUS", "OPERATOR", "OTHER_FIELD"}}},
          {
              {"user set colour: lines and symbols", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {{50, 'c', 5}, {52, 'c', 5}}},
              {"user set width and type: lines",
               {},
               {{"Post#1\\USET#2\\WIDTH", 3}, {"Post#1\\USET#2\\TYPE", 0x102}},
               {{50, 'w', 3}, {50, 't', 2}}},
              {"symbol texts", {}, {{"Post#1\\SYMBOL_COLOR", 6}, {"Post#1\\SYMBOL_WEIGHT", 2}}, {{51, 'c', 6}, {51, 'w', 2}}},
              {"a chosen field's colour", {}, {{"Post#1\\STATUS\\TEXT_COLOR", 7}}, {{57, 'c', 7}}},
              {"a chosen field's weight", {}, {{"Post#1\\OPERATOR\\TEXT_WEIGHT", 4}}, {{53, 'w', 4}}},
              {"a chosen field the items draw with the symbol texts",
               {},
               {{"Post#1\\OTHER_FIELD\\TEXT_COLOR", 9}},
               {{51, 'c', 9}}},
              {"a field not chosen", {}, {{"Post#1\\SIZE\\TEXT_COLOR", 7}}, {}},
              {"the neighbour's colour", {}, {{"Post#1\\USET#1\\COLOR", 5}}, {}},
          });
    ExpectMissingLayer("Pipeline Layer does not exist.  No need to refresh!");
    for (const auto& [text, culture] : std::vector<std::pair<std::string, int>>{
             {"SEGMENT_NUMBER", 58}, {"OPERATOR", 53}, {"PROD_CODE", 54}, {"LENGTH", 55}, {"SIZE", 56}, {"STATUS", 57}})
        EXPECT_EQ(CKvPipelineLayer::GetTextCulture(text), culture) << text;
}

TEST_F(FacilityRestyle, Platforms)
{
    CKvPlatformLayer layer;
    Bind(layer, L_PLATFORMS);
    Check({400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 99},
          {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"COMPLEX_ID", "PF_COMPANY", "OTHER_FIELD"}}},
          {
              {"user set colour: structures", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {{400, 'c', 5}}},
              {"a chosen field's colour", {}, {{"Post#1\\COMPLEX_ID\\TEXT_COLOR", 6}}, {{401, 'c', 6}}},
              {"a chosen field's weight", {}, {{"Post#1\\PF_COMPANY\\TEXT_WEIGHT", 3}}, {{405, 'w', 3}}},
              {"a chosen field the items draw with the structure names",
               {},
               {{"Post#1\\OTHER_FIELD\\TEXT_COLOR", 9}},
               {{409, 'c', 9}}},
              {"a pipeline key is not the platforms'", {}, {{"Post#1\\USET#2\\WIDTH", 3}}, {}},
          });
    ExpectMissingLayer("Platform Layer does not exist.  No need to refresh!");
    for (const auto& [text, culture] : std::vector<std::pair<std::string, int>>{
             {"COMPLEX_ID", 401}, {"ABANDONED_FLAG", 402}, {"DIST2SHORE", 403}, {"DRILL_FLAG", 404}, {"PF_COMPANY", 405},
             {"HELIPORT_FLAG", 406}, {"PROD_FLAG", 407}, {"OIL_PROD_FLAG", 408}, {"STRUC_NAME", 409}})
        EXPECT_EQ(CKvPlatformLayer::GetTextCulture(text), culture) << text;
}

TEST_F(FacilityRestyle, Plans)
{
    CKvPlanLayer layer;
    Bind(layer, L_PLANS);
    const std::vector<Setting> boundary{{"Post#1\\USET#2\\PLOT_BOUNDARY", true}};
    const std::vector<Setting> fill{{"Post#1\\USET#2\\LEASE_COLOR_FILL", true}};
    Check({0, 650, 651, 652, 654, 655, 658, 659, 661, 665, 666, 99},
          {{"Post#1\\CHOSEN_LIST_ITEMS", Strings{"PLAN_OPERATOR", "PLAN_CTRL_CODE_NUM", "NOT_A_PLAN_TEXT"}},
           {"Post#1\\SYMTXT_CHOSEN_TEXTS", Strings{"PLAN_SITE_NAME", "PLAN_SYM_OPEARTOR"}},
           {"Post#1\\USET#2\\PLOT_BOUNDARY", false}},
          {
              {"boundary colour while plotted", boundary, {{"Post#1\\USET#2\\COLOR", 5}}, {{651, 'c', 5}}},
              {"boundary width and type while plotted",
               boundary,
               {{"Post#1\\USET#2\\WIDTH", 3}, {"Post#1\\USET#2\\TYPE", 2}},
               {{651, 'w', 3}, {651, 't', 2}}},
              {"boundary colour while not plotted", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {}},
              {"switching the boundary on restyles nothing", {}, {{"Post#1\\USET#2\\PLOT_BOUNDARY", true}}, {}},
              {"fill colour while filled", fill, {{"Post#1\\USET#2\\COLOR_FILL_BAND", 6}}, {{650, 'c', 6}}},
              {"fill colour while not filled", {}, {{"Post#1\\USET#2\\COLOR_FILL_BAND", 6}}, {}},
              {"symbol colour, not the borders", {}, {{"Post#1\\USET#2\\SYMBOL_COLOR", 7}}, {{658, 'c', 7}}},
              {"a block text's colour", {}, {{"Post#1\\PLAN_OPERATOR\\TEXT_COLOR", 9}}, {{654, 'c', 9}}},
              {"a block text's weight", {}, {{"Post#1\\PLAN_CTRL_CODE_NUM\\TEXT_WEIGHT", 2}}, {{666, 'w', 2}}},
              {"a symbol text's colour", {}, {{"Post#1\\PLAN_SITE_NAME\\SYMTXT_COLOR", 4}}, {{661, 'c', 4}}},
              {"a symbol text's weight", {}, {{"Post#1\\PLAN_SYM_OPEARTOR\\SYMTXT_WEIGHT", 3}}, {{665, 'w', 3}}},
              {"a block key under a symbol text", {}, {{"Post#1\\PLAN_SITE_NAME\\TEXT_COLOR", 4}}, {}},
              {"a chosen text the plans do not draw", {}, {{"Post#1\\NOT_A_PLAN_TEXT\\TEXT_COLOR", 4}}, {}},
              {"symbol borders",
               {},
               {{"Post#1\\PLAN_SYMBOL_BORDER_COLOR", 5}, {"Post#1\\PLAN_SYMBOL_BORDER_WIDTH", 3}},
               {{659, 'c', 5}, {659, 'w', 3}}},
          });
    ExpectMissingLayer("Plan Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
