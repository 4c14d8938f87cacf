// The legend entries of the facility and area layers: one per user set of
// each post the layer has drawn, named by the user set and its count of
// drawn items, with the symbol and colours of its fill, band or outline.
#include "layers_env.h"

#include "KvDispText.h"
#include "KvLegend.h"
#include "KvPipelineLayer.h"
#include "KvPlatformLayer.h"
#include "KvProspectLayer.h"
#include "KvReservoirLayer.h"
#include "KvSandLayer.h"
#include "KvUnitLayer.h"

#include <memory>
#include <tuple>

namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;
using Entry = std::tuple<int, std::string, int, int>; // symbol, description, colour, boundary colour

class Legends : public LayerTest
{
protected:
    // Post 1 drew 12 items in user set 0 and none in user set 1; post 2,
    // which is switched off, drew 3.  Post 3 is in the settings only.
    void Draw(E_Layer id)
    {
        const auto markers = [&](int post, int uset, int count) {
            for (int i = 0; i < count; ++i) {
                auto* text = new CKvDispText;
                text->SetVisibility(false);
                m_map.map.AddItem(text, id, post, uset, C_CULT_ALPHA_TEXT, false);
            }
        };
        markers(1, 0, 12);
        markers(2, 0, 3);
        UseLayer(id);
        Set("ON_OFF", true);
        Layout({{"Post#1", {"USET#0", "USET#1"}}, {"Post#2", {"USET#0"}}, {"Post#3", {"USET#0"}}});
        Set("Post#2\\ON_OFF", false);
        Set("Post#1\\USET#0\\QUAL_NAME", "Gas");
        Set("Post#1\\USET#0\\COLOR", 5);
        Set("Post#1\\USET#0\\FILL_COLOR", 15);
        Set("Post#1\\USET#0\\LEASE_COLOR_FILL", true);
        Set("Post#1\\USET#0\\COLOR_BAND", true);
        Set("Post#1\\USET#1\\QUAL_NAME", "Oil");
        Set("Post#1\\USET#1\\COLOR", 6);
        Set("Post#1\\USET#1\\FILL_COLOR", 16);
        Set("Post#2\\USET#0\\QUAL_NAME", "Off");
        Set("Post#2\\USET#0\\COLOR", 7);
    }

    std::vector<Entry> Entries(CKvLayer& layer)
    {
        layer.SetSettings(&m_settings);
        layer.SetLayerID(m_settings.GetLayerID());
        layer.SetDispMap(&m_map.map);
        std::vector<CKvLegend*> made;
        layer.AddLegendEntries(made);
        std::vector<Entry> entries;
        for (CKvLegend* e : made) {
            entries.emplace_back(e->GetSymbolNum(), e->GetDesc(), e->GetColor(), e->GetBoundColor());
            delete e;
        }
        return entries;
    }

    RecordingMap m_map{&m_bounds};
};

TEST_F(Legends, Pipelines)
{
    CKvPipelineLayer layer;
    Draw(L_PIPELINES);
    EXPECT_EQ(Entries(layer), (std::vector<Entry>{{500, "Gas (12)", 5, 5}, {0, "Oil (0)", 6, 6}}));
    // An outline-only user set takes the post's boundary colour; a band, 501.
    Set("Post#1\\LEASE_BOUND_COLOR", 9);
    Set("Post#1\\USET#0\\LEASE_COLOR_FILL", false);
    EXPECT_EQ(Entries(layer), (std::vector<Entry>{{501, "Gas (12)", 5, 5}, {0, "Oil (0)", 9, 9}}));
    // A post switched on again counts; the layer switched off gives nothing.
    Set("Post#2\\ON_OFF", true);
    EXPECT_EQ(Entries(layer).size(), 3u);
    Set("ON_OFF", false);
    EXPECT_TRUE(Entries(layer).empty());
}

TEST_F(Legends, PlatformsOfEveryDrawnPost)
{
    CKvPlatformLayer layer;
    Draw(L_PLATFORMS);
    Set("Post#1\\LEASE_BOUND_COLOR", 9);
    EXPECT_EQ(Entries(layer),
              (std::vector<Entry>{{500, "Gas (12)", 5, 5}, {500, "Oil (0)", 6, 6}, {500, "Off (3)", 7, 7}}));
}

TEST_F(Legends, AreaLayers)
{
    struct Layer {
        std::unique_ptr<CKvLayer> layer;
        E_Layer id;
        const char* before;
    };
    Layer layers[] = {
        {std::make_unique<CKvReservoirLayer>(), L_RESERVOIRS, " ("},
        {std::make_unique<CKvSandLayer>(), L_SANDS, " ("},
        {std::make_unique<CKvProspectLayer>(), L_PROSPECTS, " ("},
        {std::make_unique<CKvUnitLayer>(), L_UNITS, " Unit ("},
    };
    for (Layer& l : layers) {
        SCOPED_TRACE(l.before);
        m_settings.DeleteAll();
        m_map.map.Clear(L_ALL_LAYERS);
        Draw(l.id);
        const std::string b = l.before;
        EXPECT_EQ(Entries(*l.layer),
                  (std::vector<Entry>{{500, "Gas" + b + "12)", 15, 5}, {51, "Oil" + b + "0)", 16, 6}}));
        Set("Post#1\\LEASE_BOUND_COLOR", 9);
        Set("Post#1\\USET#0\\LEASE_COLOR_FILL", false);
        EXPECT_EQ(Entries(*l.layer),
                  (std::vector<Entry>{{501, "Gas" + b + "12)", 15, 5}, {51, "Oil" + b + "0)", 16, 9}}));
        // A post without user sets gives nothing.
        Set("Post#1\\USET_LIST", Strings{});
        EXPECT_TRUE(Entries(*l.layer).empty());
        l.layer->SetSettings(nullptr);
        l.layer->SetDispMap(nullptr);
    }
}

} // namespace
} // namespace layertest
