// The display map of the display-model benchmarks: `count` items (a
// polyline, a polygon, a text and a symbol in turn) spread over 40 layers
// of the draw order, three posts each, on a square map of 2,000,000 grid
// units; and a throw-away work folder for the culture lists' swap files.
// The OpenGL benchmarks draw the same map.
#pragma once

#include "KvDispCircle.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dispbench {

constexpr double MAP_SIZE = 2000000.0;
constexpr int BENCH_SYMBOL = 26;

// The 40 layers, each with a culture it draws in its line, text and symbol pass.
struct LayerCulture
{
    E_Layer layer;
    int culture;
};

inline const std::vector<LayerCulture>& Layers()
{
    static const std::vector<LayerCulture> layers = [] {
        const E_Layer ids[] = {L_LEASES,       L_FIELD_BLOCKS, L_FIELDS,      L_SANDS,         L_RESERVOIRS,
                               L_3D_SHOTPOINTS, L_PLATFORMS,   L_LEASE_BLOCKS, L_PROSPECTS,    L_UNITS,
                               L_WELLS,        L_PIPELINES,    L_2D_SHOTPOINTS, L_3MILE_LINES, L_8G_LINES,
                               L_SHORELINES,   L_FAIRWAYS,     L_CONCESSIONS, L_LEASE_TERM,    L_PLANNING_AREA,
                               L_WATER_DEPTH,  L_COUNTY_LINES, L_STATE_LINES, L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT,
                               L_LAND_CULTURE, L_TEMPLATE,     L_APDS,        L_PLANS,         L_ONSHORE_LEASES,
                               L_OWNERSHIP,    L_KV_DRAWING,   L_SHAPE,       L_DXF,           L_LANDMARK,
                               L_CUSTOM,       L_FINAL_BORDER, L_TICK_MARKS,  L_BIDS,          L_SCOUT};
        std::vector<LayerCulture> list;
        for (E_Layer id : ids) {
            const std::vector<int> cultures = CKvLayerInfo::S_GetLayerCultures(id, false, true);
            list.push_back({id, cultures.empty() ? 0 : cultures.front()});
        }
        return list;
    }();
    return layers;
}

// A work folder of its own, named in a registry file of its own.
class TempWork
{
public:
    TempWork()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_disp_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
        kvreg::SetFile(m_path + "/registry.ini");
        kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", m_path);
        CKvUtRegistry::S_SetWorkPath("SOFTWARE\\KORVANE\\TAMBRIN");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    }
    ~TempWork()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The i-th item, placed by i on a 1000 by 1000 lattice over the map.
inline CKvDisplayItem* MakeItem(size_t i)
{
    const double step = MAP_SIZE / 1000.0;
    const double x = static_cast<double>(i % 1000) * step;
    const double y = static_cast<double>((i / 1000) % 1000) * step;
    switch (i % 4) {
    case 0: {
        auto* line = new CKvDispPolyLine;
        for (int k = 0; k < 5; ++k)
            line->AddPoint(CKvDispPoint(x + k * 300.0, y + (k % 2) * 200.0, 0.0, true));
        line->SetColor(static_cast<KVColor>(i % 40), 0);
        return line;
    }
    case 1: {
        auto* polygon = new CKvDispPolygon;
        const double corners[][2] = {{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}, {0, 0}};
        for (const auto& c : corners)
            polygon->AddPoint(CKvDispPoint(x + c[0], y + c[1], 0.0, true));
        polygon->SetFill(true);
        return polygon;
    }
    case 2: {
        auto* text = new CKvDispText;
        text->SetLabel("BLOCK " + std::to_string(i % 10000));
        text->SetID("177" + std::to_string(10000000 + i));
        text->SetPoint(CKvDispPoint(x, y, 0.0, true));
        text->SetVertHeight(400.0f);
        return text;
    }
    default:
        return new CKvDispSymbols(CKvDispPoint(x, y, 0.0, true), BENCH_SYMBOL);
    }
}

// A definition for the benchmark symbol, so that drawing expands it.
inline void DefineBenchSymbol()
{
    if (CKvDispSymbols::S_GetItemList(BENCH_SYMBOL))
        return;
    auto* members = new KvDispItemList;
    members->push_back(new CKvDispCircle(CKvDispPoint(0, 0, 0, true), 1.0));
    CKvDispSymbols::S_AddExternalSymbols(members, BENCH_SYMBOL);
}

// Files `count` items in the map (bounds and view port set to the map).
inline void BuildMap(CKvDispMap& map, size_t count)
{
    map.SetUseWaitCursor(false);
    map.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(MAP_SIZE, MAP_SIZE, 0, true));
    map.SetViewPort(0, 0, MAP_SIZE, MAP_SIZE, 0);
    const std::vector<LayerCulture>& layers = Layers();
    for (size_t i = 0; i < count; ++i) {
        const LayerCulture& at = layers[i % layers.size()];
        const int post = static_cast<int>((i / layers.size()) % 3);
        map.AddItem(MakeItem(i), at.layer, post, 0, static_cast<KVCulture>(at.culture), false);
    }
}

} // namespace dispbench
