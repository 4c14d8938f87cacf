// What the layer types from lease terms to wells share beyond the restyle
// steps (KvRestyle_p.h): the answer of the layers that have depth in a 3-D
// project, the switches of the land grids that hold no boolean, the steps
// of the plain line layers, area outlines, land-grid polygons and chosen
// texts, the change test over the settings of chosen texts, and the legend
// entries of the facility and area layers (one per user set).
#pragma once

#include "KvLayer.h"
#include "KvRestyle_p.h"
#include "KvSettings.h"

#include <functional>
#include <string>
#include <vector>

class CKvDbProgress;
class CKvLegend;

namespace kvlayers
{

// The answer of SetOnOff for a layer with depth: true in a 3-D project (the
// 3-D view refits its cube), else the base's answer.
bool RefitsCube(const CKvLayer& layer, bool baseAnswer);

// Modify of the land grids: Restyle::Modify, then a changed visibility
// step whose key holds no boolean shows its culture.
bool ModifyShowingUnreadable(Restyle& run, const char* missing, CKvDbProgress* progress,
                             const std::vector<Step>& steps);

// The post's COLOR, LINE_WIDTH and LINE_TYPE on one culture, in that order.
std::vector<Step> PostLineSteps(const Restyle& run, int culture);

// The outline and fill of an area layer's user set: COLOR, WIDTH and TYPE
// on the outline, PLOT_BOUNDARY shows it, LEASE_COLOR_FILL shows the fill,
// FILL_COLOR colours it.
std::vector<Step> AreaSteps(const Restyle& run, int outline, int fill);

// The polygon kinds of a land grid, by the prefix of their user-set keys
// (prefix + LINE_COLOR, LINE_WIDTH, LINE_TYPE, POST_LINE) and their culture.
struct PolygonKind {
    const char* prefix;
    int culture;
};
std::vector<Step> PolygonSteps(const Restyle& run, const std::vector<PolygonKind>& kinds);

// For each text of the post's list (CHOSEN_LIST_ITEMS ...) in order, the
// text's colour and then its weight (post\text\name) on the text's culture;
// a text without a culture (-1) restyles nothing.
void AppendTextSteps(std::vector<Step>& steps, const Restyle& run, const std::string& list,
                     const std::string& colour, const std::string& weight,
                     const std::function<int(const std::string&)>& culture);

// True at the first text named in the post's list (CHOSEN_LIST_ITEMS ...)
// under which one of the names changed (post\text\name).
bool AnyTextChanged(const CKvSettings* settings, const std::string& post, const std::string& list,
                    const std::vector<std::string>& names);

// How a layer turns its user sets into legend entries.
struct LegendRule {
    bool postSwitch = true;    // a post whose ON_OFF is false adds nothing
    bool facility = false;     // pipelines, platforms: the user set's COLOR is colour and boundary
    bool alwaysFill = false;   // platforms: symbol 500 whatever the user set holds
    int outlineSymbol = 51;    // the symbol of a user set without fill or band
    const char* before = " ("; // put between the user set's name and its count
};

// One entry per user set of every post the layer has drawn: the user set's
// name and its drawn items counted, its symbol and colours by the rule.
// Nothing when the layer is off.
void AddUsetLegends(const CKvLayer& layer, std::vector<CKvLegend*>& entries, const LegendRule& rule);

} // namespace kvlayers
