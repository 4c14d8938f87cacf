// The restyle of the line layers, case by case on a probe map: lease terms,
// planning areas and shorelines (the post's colour, width and line type on
// their one culture) and state lines (the boundary only where the user set
// plots it, the name texts from the post); a map without the layer.
#include "restyle_env.h"

#include "KvLeaseTermLayer.h"
#include "KvPlanningAreaLayer.h"
#include "KvShorelineLayer.h"
#include "KvStateLineLayer.h"

#include <memory>

namespace layertest
{
namespace
{

class LineRestyle : public RestyleTest
{
};

TEST_F(LineRestyle, ThePostsLineKeysRestyleTheOneCulture)
{
    struct Layer {
        std::unique_ptr<CKvLayer> layer;
        E_Layer id;
        int culture;
        const char* missing;
    };
    Layer layers[] = {
        {std::make_unique<CKvLeaseTermLayer>(), L_LEASE_TERM, 25, "Lease Term Layer does not exist.  No need to refresh!"},
        {std::make_unique<CKvPlanningAreaLayer>(), L_PLANNING_AREA, 26,
         "Planning Area Layer does not exist.  No need to refresh!"},
        {std::make_unique<CKvShorelineLayer>(), L_SHORELINES, 15, "Shoreline Layer does not exist.  No need to refresh!"},
    };
    const std::string p = "Post#2\\";
    for (Layer& l : layers) {
        SCOPED_TRACE(l.missing);
        Attach(*l.layer, l.id, {l.culture, 99});
        const int c = l.culture;
        const RestyleCase cases[] = {
            {"colour", {}, {{p + "COLOR", 5}}, {{c, Colour(5)}}, true},
            {"width", {}, {{p + "LINE_WIDTH", 3}}, {{c, Width(3)}}, true},
            {"only the line type, its low byte", {}, {{p + "LINE_TYPE", 0x102}}, {{c, Type(2)}}, true},
            {"all three", {}, {{p + "COLOR", 6}, {p + "LINE_WIDTH", 2}, {p + "LINE_TYPE", 3}}, {{c, {6, 2, 3, true}}},
             true},
            {"a colour that is not a number is colour 8", {}, {{p + "COLOR", true}}, {{c, Colour(8)}}, true},
            {"the user set's colour is not the layer's", {}, {{p + "USET#1\\COLOR", 5}}, {}, false},
            {"another post's colour", {}, {{"Post#1\\COLOR", 5}}, {}, false},
            {"nothing changed", {{p + "COLOR", 1}}, {}, {}, false},
        };
        for (const RestyleCase& rc : cases)
            Run(rc);
        Missing(l.missing);
    }
}

TEST_F(LineRestyle, StateLinesRestyleTheBoundaryOnlyWhereItIsPlotted)
{
    CKvStateLineLayer layer;
    Attach(layer, L_STATE_LINES, {102, 103});
    const std::string p = "Post#2\\", u = "Post#2\\USET#1\\";
    const RestyleCase cases[] = {
        {"boundary colour", {{u + "PLOT_BOUNDARY", true}}, {{u + "COLOR", 5}}, {{102, Colour(5)}}, true},
        {"boundary width and type",
         {{u + "PLOT_BOUNDARY", true}},
         {{u + "WIDTH", 3}, {u + "TYPE", 0x104}},
         {{102, {1, 3, 4, true}}},
         true},
        {"boundary not plotted", {{u + "PLOT_BOUNDARY", false}}, {{u + "COLOR", 5}}, {}, false},
        {"boundary switch missing", {}, {{u + "COLOR", 5}}, {}, false},
        {"boundary switch not a boolean", {{u + "PLOT_BOUNDARY", 1}}, {{u + "COLOR", 5}}, {}, false},
        {"text colour and weight, with or without the boundary",
         {},
         {{p + "SL_TEXT_COLOR", 7}, {p + "SL_TEXT_WEIGHT", 2}},
         {{103, {7, 2, 1, true}}},
         true},
        {"a text colour that is not a number takes the boundary's",
         {{u + "PLOT_BOUNDARY", true}},
         {{u + "COLOR", 5}, {p + "SL_TEXT_COLOR", true}},
         {{102, Colour(5)}, {103, Colour(5)}},
         true},
        {"the boundary's width never reaches the texts",
         {{u + "PLOT_BOUNDARY", true}},
         {{u + "WIDTH", 4}},
         {{102, Width(4)}},
         true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("State Line Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
