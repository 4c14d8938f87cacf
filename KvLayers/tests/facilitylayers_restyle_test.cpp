// The restyle of the facility layers, case by case on a probe map:
// pipelines (lines, symbols, symbol texts, chosen texts), platforms
// (structures, chosen texts) and plans (boundary and fill behind their
// switches, symbols, block and symbol texts, symbol borders); a map without
// the layer; the text cultures.
#include "restyle_env.h"

#include "KvPipelineLayer.h"
#include "KvPlanLayer.h"
#include "KvPlatformLayer.h"

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;

class FacilityRestyle : public RestyleTest
{
};

TEST_F(FacilityRestyle, Pipelines)
{
    CKvPipelineLayer layer;
    Attach(layer, L_PIPELINES, {50, 51, 52, 53, 54, 55, 56, 57, 58, 99});
    const std::pair<std::string, Value> chosen{p + "CHOSEN_LIST_ITEMS", Names{"STATUS", "OPERATOR", "OTHER_FIELD"}};
    const RestyleCase cases[] = {
        {"user set colour: lines and symbols", {chosen}, {{u + "COLOR", 5}}, {{50, Colour(5)}, {52, Colour(5)}}, true},
        {"user set width and type: lines",
         {chosen},
         {{u + "WIDTH", 3}, {u + "TYPE", 0x102}},
         {{50, {1, 3, 2, true}}},
         true},
        {"symbol texts", {chosen}, {{p + "SYMBOL_COLOR", 6}, {p + "SYMBOL_WEIGHT", 2}}, {{51, {6, 2, 1, true}}}, true},
        {"a chosen field's colour", {chosen}, {{p + "STATUS\\TEXT_COLOR", 7}}, {{57, Colour(7)}}, true},
        {"a chosen field's weight", {chosen}, {{p + "OPERATOR\\TEXT_WEIGHT", 4}}, {{53, Width(4)}}, true},
        {"a chosen field the items draw with the symbol texts",
         {chosen},
         {{p + "OTHER_FIELD\\TEXT_COLOR", 9}},
         {{51, Colour(9)}},
         true},
        {"a field not chosen", {chosen}, {{p + "SIZE\\TEXT_COLOR", 7}}, {}, false},
        {"the neighbour's colour", {chosen}, {{"Post#2\\USET#0\\COLOR", 5}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Pipeline Layer does not exist.  No need to refresh!");
    for (const auto& [text, culture] : std::vector<std::pair<std::string, int>>{
             {"SEGMENT_NUMBER", 58}, {"OPERATOR", 53}, {"PROD_CODE", 54}, {"LENGTH", 55}, {"SIZE", 56}, {"STATUS", 57}})
        EXPECT_EQ(CKvPipelineLayer::GetTextCulture(text), culture) << text;
}

TEST_F(FacilityRestyle, Platforms)
{
    CKvPlatformLayer layer;
    Attach(layer, L_PLATFORMS, {400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 99});
    const std::pair<std::string, Value> chosen{p + "CHOSEN_LIST_ITEMS", Names{"COMPLEX_ID", "PF_COMPANY", "OTHER_FIELD"}};
    const RestyleCase cases[] = {
        {"user set colour: structures", {chosen}, {{u + "COLOR", 5}}, {{400, Colour(5)}}, true},
        {"a chosen field's colour", {chosen}, {{p + "COMPLEX_ID\\TEXT_COLOR", 6}}, {{401, Colour(6)}}, true},
        {"a chosen field's weight", {chosen}, {{p + "PF_COMPANY\\TEXT_WEIGHT", 3}}, {{405, Width(3)}}, true},
        {"a chosen field the items draw with the structure names",
         {chosen},
         {{p + "OTHER_FIELD\\TEXT_COLOR", 9}},
         {{409, Colour(9)}},
         true},
        {"a pipeline key is not the platforms'", {chosen}, {{u + "WIDTH", 3}}, {}, false},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Platform Layer does not exist.  No need to refresh!");
    for (const auto& [text, culture] : std::vector<std::pair<std::string, int>>{
             {"COMPLEX_ID", 401}, {"ABANDONED_FLAG", 402}, {"DIST2SHORE", 403}, {"DRILL_FLAG", 404}, {"PF_COMPANY", 405},
             {"HELIPORT_FLAG", 406}, {"PROD_FLAG", 407}, {"OIL_PROD_FLAG", 408}, {"STRUC_NAME", 409}})
        EXPECT_EQ(CKvPlatformLayer::GetTextCulture(text), culture) << text;
}

TEST_F(FacilityRestyle, Plans)
{
    CKvPlanLayer layer;
    Attach(layer, L_PLANS, {0, 650, 651, 652, 654, 655, 658, 659, 661, 665, 666, 99});
    const std::vector<std::pair<std::string, Value>> texts{
        {p + "CHOSEN_LIST_ITEMS", Names{"PLAN_OPERATOR", "PLAN_CTRL_CODE_NUM", "NOT_A_PLAN_TEXT"}},
        {p + "SYMTXT_CHOSEN_TEXTS", Names{"PLAN_SITE_NAME", "PLAN_SYM_OPEARTOR"}}};
    auto with = [&](std::vector<std::pair<std::string, Value>> more) {
        more.insert(more.end(), texts.begin(), texts.end());
        return more;
    };
    const RestyleCase cases[] = {
        {"boundary colour while plotted", with({{u + "PLOT_BOUNDARY", true}}), {{u + "COLOR", 5}}, {{651, Colour(5)}},
         true},
        {"boundary width and type while plotted",
         with({{u + "PLOT_BOUNDARY", true}}),
         {{u + "WIDTH", 3}, {u + "TYPE", 2}},
         {{651, {1, 3, 2, true}}},
         true},
        {"boundary colour while not plotted", with({{u + "PLOT_BOUNDARY", false}}), {{u + "COLOR", 5}}, {}, false},
        {"switching the boundary on restyles nothing", with({}), {{u + "PLOT_BOUNDARY", true}}, {}, false},
        {"fill colour while filled",
         with({{u + "LEASE_COLOR_FILL", true}}),
         {{u + "COLOR_FILL_BAND", 6}},
         {{650, Colour(6)}},
         true},
        {"fill colour while not filled", with({}), {{u + "COLOR_FILL_BAND", 6}}, {}, false},
        {"symbol colour, not the borders", with({}), {{u + "SYMBOL_COLOR", 7}}, {{658, Colour(7)}}, true},
        {"a block text's colour", with({}), {{p + "PLAN_OPERATOR\\TEXT_COLOR", 9}}, {{654, Colour(9)}}, true},
        {"a block text's weight", with({}), {{p + "PLAN_CTRL_CODE_NUM\\TEXT_WEIGHT", 2}}, {{666, Width(2)}}, true},
        {"a symbol text's colour", with({}), {{p + "PLAN_SITE_NAME\\SYMTXT_COLOR", 4}}, {{661, Colour(4)}}, true},
        {"a symbol text's weight", with({}), {{p + "PLAN_SYM_OPEARTOR\\SYMTXT_WEIGHT", 3}}, {{665, Width(3)}}, true},
        {"a block key under a symbol text", with({}), {{p + "PLAN_SITE_NAME\\TEXT_COLOR", 4}}, {}, false},
        {"a chosen text the plans do not draw", with({}), {{p + "NOT_A_PLAN_TEXT\\TEXT_COLOR", 4}}, {}, false},
        {"symbol borders",
         with({}),
         {{p + "PLAN_SYMBOL_BORDER_COLOR", 5}, {p + "PLAN_SYMBOL_BORDER_WIDTH", 3}},
         {{659, {5, 3, 1, true}}},
         true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Plan Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
