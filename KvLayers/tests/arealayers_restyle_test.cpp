// The restyle of the area layers, case by case on a probe map: reservoirs,
// sands and units (outline, fill and post texts) and prospects (outline,
// fill, and each chosen text from the post's colour and its own); a map
// without the layer.
#include "restyle_env.h"

#include "KvDispLayer.h"
#include "KvProspectLayer.h"
#include "KvReservoirLayer.h"
#include "KvSandLayer.h"
#include "KvUnitLayer.h"

#include <memory>

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, Value>>;

class AreaRestyle : public RestyleTest
{
protected:
    // The outline and fill shown, the texts posted, and the case's own.
    static Settings Shown(Settings more = {})
    {
        more.insert(more.end(), {{u + "PLOT_BOUNDARY", true}, {u + "LEASE_COLOR_FILL", true}, {p + "FIELD_POSTTEXT", true}});
        return more;
    }
    // The outline and fill cases of every area layer.
    static std::vector<RestyleCase> OutlineAndFill(int outline, int fill, const Settings& before)
    {
        return {
            {"outline colour", before, {{u + "COLOR", 5}}, {{outline, Colour(5)}}, true},
            {"outline width and type, low byte", before, {{u + "WIDTH", 3}, {u + "TYPE", 0x202}},
             {{outline, {1, 3, 2, true}}}, true},
            {"outline hidden, not deleted", before, {{u + "PLOT_BOUNDARY", false}}, {{outline, kHidden}}, true},
            {"fill hidden", before, {{u + "LEASE_COLOR_FILL", false}}, {{fill, kHidden}}, true},
            {"fill colour", before, {{u + "FILL_COLOR", 6}}, {{fill, Colour(6)}}, true},
            {"the neighbour's outline", before, {{"Post#2\\USET#0\\COLOR", 5}}, {}, false},
        };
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
        Attach(*l.layer, l.id, {l.fill, l.outline, l.text, 99});
        std::vector<RestyleCase> cases = OutlineAndFill(l.outline, l.fill, Shown());
        cases.push_back({"text colour and width", Shown(), {{p + "FIELD_COLOR", 7}, {p + "FIELD_LINEWIDTH", 2}},
                         {{l.text, {7, 2, 1, true}}}, true});
        cases.push_back({"texts hidden", Shown(), {{p + "FIELD_POSTTEXT", false}}, {{l.text, kHidden}}, true});
        cases.push_back({"the unit's text keys", Shown(), {{p + "UNIT_TEXT_COLOR", 7}}, {}, false});
        for (const RestyleCase& c : cases)
            Run(c);
        // A hidden fill is recoloured all the same: shown again, it has the colour.
        Run({"fill hidden and recoloured", Shown(), {{u + "LEASE_COLOR_FILL", false}, {u + "FILL_COLOR", 6}},
             {{l.fill, kHidden}}, true});
        m_map.map.GetDispLayer(l.id)->SetVisibility(true, 99, 99, C_CULT_ALL_TEXT);
        EXPECT_EQ(m_map.Looks(l.id, 2, 1)[l.fill], Colour(6));
        Missing(l.missing);
    }
}

TEST_F(AreaRestyle, Units)
{
    CKvUnitLayer layer;
    Attach(layer, L_UNITS, {205, 206, 207, 208, 99});
    std::vector<RestyleCase> cases = OutlineAndFill(206, 205, Shown());
    cases.push_back({"names and numbers alike", Shown(), {{p + "UNIT_TEXT_COLOR", 7}, {p + "UNIT_TEXT_LINEWIDTH", 2}},
                     {{207, {7, 2, 1, true}}, {208, {7, 2, 1, true}}}, true});
    cases.push_back({"no text switch of their own", Shown(), {{p + "FIELD_POSTTEXT", false}}, {}, false});
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Unit Layer does not exist.  No need to refresh!");
}

TEST_F(AreaRestyle, Prospects)
{
    CKvProspectLayer layer;
    Attach(layer, L_PROSPECTS, {200, 201, 570, 571, 575, 576, 99});
    const Settings before = Shown({{p + "CHOSEN_LIST_ITEMS", Names{"PROSPECT_NAME", "PROSPECT_STATUS", "OTHER_FIELD"}}});
    std::vector<RestyleCase> cases = OutlineAndFill(201, 200, before);
    cases.push_back({"a chosen text's colour", before, {{p + "PROSPECT_STATUS\\TEXT_COLOR", 7}}, {{575, Colour(7)}}, true});
    cases.push_back({"a chosen text's weight", before, {{p + "PROSPECT_NAME\\TEXT_WEIGHT", 3}}, {{570, Width(3)}}, true});
    cases.push_back({"the post's colour on every chosen text", before, {{p + "FIELD_COLOR", 6}},
                     {{570, Colour(6)}, {575, Colour(6)}}, true});
    cases.push_back({"a text's own colour wins over the post's", before,
                     {{p + "FIELD_COLOR", 6}, {p + "PROSPECT_STATUS\\TEXT_COLOR", 7}},
                     {{570, Colour(6)}, {575, Colour(7)}}, true});
    cases.push_back({"a text not chosen", before, {{p + "PROSPECT_OPERATOR\\TEXT_COLOR", 7}}, {}, false});
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("Prospect Layer does not exist.  No need to refresh!");
}

} // namespace
} // namespace layertest
