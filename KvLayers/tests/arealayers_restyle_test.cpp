// The restyle of the area layers: reservoirs, sands and units (outline,
// fill and post texts) and prospects (outline, fill, and each chosen text
// from the post's colour and its own): each changed setting against the
// display-layer changes it makes, and a map without the layer.
#include "restyle_testutil.h"

#include "KvProspectLayer.h"
#include "KvReservoirLayer.h"
#include "KvSandLayer.h"
#include "KvUnitLayer.h"

#include <memory>

namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;

class AreaRestyle : public RestyleTest
{
protected:
    // The outline and fill cases of every area layer.
    static std::vector<RestyleCase> OutlineAndFill(int outline, int fill)
    {
        return {
            {"outline colour", {}, {{"Post#1\\USET#2\\COLOR", 5}}, {{outline, 'c', 5}}},
            {"outline width and type, low byte",
             {},
             {{"Post#1\\USET#2\\WIDTH", 3}, {"Post#1\\USET#2\\TYPE", 0x202}},
             {{outline, 'w', 3}, {outline, 't', 2}}},
            {"outline hidden, not deleted", {}, {{"Post#1\\USET#2\\PLOT_BOUNDARY", false}}, {{outline, 'v', 0}}},
            {"fill hidden and recoloured",
             {},
             {{"Post#1\\USET#2\\LEASE_COLOR_FILL", false}, {"Post#1\\USET#2\\FILL_COLOR", 6}},
             {{fill, 'v', 0}, {fill, 'c', 6}}},
            {"fill colour", {}, {{"Post#1\\USET#2\\FILL_COLOR", 6}}, {{fill, 'c', 6}}},
            {"the neighbour's outline", {}, {{"Post#1\\USET#1\\COLOR", 5}}, {}},
        };
    }
    static const std::vector<Setting>& Kept()
    {
        static const std::vector<Setting> kept{{"Post#1\\USET#2\\PLOT_BOUNDARY", true},
                                               {"Post#1\\USET#2\\LEASE_COLOR_FILL", true},
                                               {"Post#1\\FIELD_POSTTEXT", true}};
        return kept;
    }
};

TEST_F(AreaRestyle, ReservoirsAndSands)
{
    struct Layer {
        std::unique_ptr<CKvLayer> layer;
        E_Layer id;
        int fill, outline, text;
        const char* missing;
    };
    Layer layers[] = {
        {std::make_unique<CKvReservoirLayer>(), L_RESERVOIRS, 506, 507, 508,
         "Reservoir Layer does not exist.  No need to refresh!"},
        {std::make_unique<CKvSandLayer>(), L_SANDS, 509, 510, 511, "Sand Layer does not exist.  No need to refresh!"},
    };
    for (Layer& l : layers) {
        SCOPED_TRACE(l.missing);
        Bind(*l.layer, l.id);
        std::vector<RestyleCase> cases = OutlineAndFill(l.outline, l.fill);
        cases.push_back({"text colour and width",
                         {},
                         {{"Post#1\\FIELD_COLOR", 7}, {"Post#1\\FIELD_LINEWIDTH", 2}},
                         {{l.text, 'c', 7}, {l.text, 'w', 2}}});
        cases.push_back({"texts hidden", {}, {{"Post#1\\FIELD_POSTTEXT", false}}, {{l.text, 'v', 0}}});
        cases.push_back({"the unit's text keys", {}, {{"Post#1\\UNIT_TEXT_COLOR", 7}}, {}});
        Check({l.fill, l.outline, l.text, 99}, Kept(), cases);
        ExpectMissingLayer(l.missing);
        l.layer->SetSettings(nullptr);
    }
}

TEST_F(AreaRestyle, Units)
{
    CKvUnitLayer layer;
    Bind(layer, L_UNITS);
    std::vector<RestyleCase> cases = OutlineAndFill(206, 205);
    cases.push_back({"names and numbers alike",
                     {},
                     {{"Post#1\\UNIT_TEXT_COLOR", 7}, {"Post#1\\UNIT_TEXT_LINEWIDTH", 2}},
                     {{207, 'c', 7}, {208, 'c', 7}, {207, 'w', 2}, {208, 'w', 2}}});
    cases.push_back({"no text switch of their own", {}, {{"Post#1\\FIELD_POSTTEXT", false}}, {}});
    Check({205, 206, 207, 208, 99}, Kept(), cases);
    ExpectMissingLayer("Unit Layer does not exist.  No need to refresh!");
}

TEST_F(AreaRestyle, Prospects)
{
    CKvProspectLayer layer;
    Bind(layer, L_PROSPECTS);
    std::vector<Setting> kept = Kept();
    kept.push_back({"Post#1\\CHOSEN_LIST_ITEMS", Strings{"PROSPECT_NAME", "PROSPECT_STATUS", "OTHER_FIELD"}});
    std::vector<RestyleCase> cases = OutlineAndFill(201, 200);
    cases.push_back({"a chosen text's colour", {}, {{"Post#1\\PROSPECT_STATUS\\TEXT_COLOR", 7}}, {{575, 'c', 7}}});
    cases.push_back({"a chosen text's weight", {}, {{"Post#1\\PROSPECT_NAME\\TEXT_WEIGHT", 3}}, {{570, 'w', 3}}});
    cases.push_back({"the post's colour on every chosen text",
                     {},
                     {{"Post#1\\FIELD_COLOR", 6}},
                     {{570, 'c', 6}, {575, 'c', 6}}});
    cases.push_back({"a text's own colour wins over the post's",
                     {},
                     {{"Post#1\\FIELD_COLOR", 6}, {"Post#1\\PROSPECT_STATUS\\TEXT_COLOR", 7}},
                     {{570, 'c', 6}, {575, 'c', 7}}});
    cases.push_back({"a text not chosen", {}, {{"Post#1\\PROSPECT_OPERATOR\\TEXT_COLOR", 7}}, {}});
    Check({200, 201, 570, 571, 575, 576, 99}, kept, cases);
    ExpectMissingLayer("Prospect Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
