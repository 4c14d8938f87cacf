// The restyle of the line layers: lease terms, planning areas and
// shorelines (the post's colour, width and line type on their one culture)
// and state lines (the boundary only where the user set plots it, the
// name texts from the post): each changed setting against the display-layer
// changes it makes, and a map without the layer.
#include "restyle_testutil.h"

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
    for (Layer& l : layers) {
        SCOPED_TRACE(l.missing);
        Bind(*l.layer, l.id);
        const int c = l.culture;
        Check({c, 99}, {{"Post#1\\COLOR", 1}, {"Post#1\\LINE_WIDTH", 1}, {"Post#1\\LINE_TYPE", 1}},
              {
                  {"colour", {}, {{"Post#1\\COLOR", 5}}, {{c, 'c', 5}}},
                  {"width", {}, {{"Post#1\\LINE_WIDTH", 3}}, {{c, 'w', 3}}},
                  {"only the line type, its low byte", {}, {{"Post#1\\LINE_TYPE", 0x102}}, {{c, 't', 2}}},
                  {"all three",
                   {},
                   {{"Post#1\\COLOR", 6}, {"Post#1\\LINE_WIDTH", 2}, {"Post#1\\LINE_TYPE", 3}},
                   {{c, 'c', 6}, {c, 'w', 2}, {c, 't', 3}}},
                  {"a colour that is not a number is colour 8", {}, {{"Post#1\\COLOR", std::string("red")}}, {{c, 'c', 8}}},
                  {"the user set's colour is not the layer's", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {}},
                  {"another post's colour", {}, {{"Post#2\\COLOR", 5}}, {}},
                  {"nothing changed", {}, {}, {}},
              });
        ExpectMissingLayer(l.missing);
        l.layer->SetSettings(nullptr);
    }
}

TEST_F(LineRestyle, StateLinesRestyleTheBoundaryOnlyWhereItIsPlotted)
{
    CKvStateLineLayer layer;
    Bind(layer, L_STATE_LINES);
    const std::vector<Setting> plotted{{"Post#1\\USET#2\\PLOT_BOUNDARY", true}};
    Check({102, 103},
          {{"Post#1\\USET#2\\COLOR", 1}, {"Post#1\\SL_TEXT_COLOR", 1}},
          {
              {"boundary colour", plotted, {{"Post#1\\USET#2\\COLOR", 5}}, {{102, 'c', 5}}},
              {"boundary width and type",
               plotted,
               {{"Post#1\\USET#2\\WIDTH", 3}, {"Post#1\\USET#2\\TYPE", 0x104}},
               {{102, 'w', 3}, {102, 't', 4}}},
              {"boundary not plotted", {{"Post#1\\USET#2\\PLOT_BOUNDARY", false}}, {{"Post#1\\USET#2\\COLOR", 5}}, {}},
              {"boundary switch missing", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {}},
              {"boundary switch not a boolean",
               {{"Post#1\\USET#2\\PLOT_BOUNDARY", 1}},
               {{"Post#1\\USET#2\\COLOR", 5}},
               {}},
              {"text colour and weight, with or without the boundary",
               {},
               {{"Post#1\\SL_TEXT_COLOR", 7}, {"Post#1\\SL_TEXT_WEIGHT", 2}},
               {{103, 'c', 7}, {103, 'w', 2}}},
              {"a text colour that is not a number takes the boundary's",
               plotted,
               {{"Post#1\\USET#2\\COLOR", 5}, {"Post#1\\SL_TEXT_COLOR", std::string("red")}},
               {{102, 'c', 5}, {103, 'c', 5}}},
              {"the boundary's width never reaches the texts", plotted, {{"Post#1\\USET#2\\WIDTH", 4}}, {{102, 'w', 4}}},
          });
    ExpectMissingLayer("State Line Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
