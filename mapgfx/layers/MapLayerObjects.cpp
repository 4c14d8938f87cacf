// The window's layer objects and the plain functions through which the load
// sequence and the clean-up drive them.
#include "MapFacilityQueries.h"
#include "MapOutlineQueries.h"
#include "MapWellMarkers.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct LayerObjects
{
    CKvOutlineQuery fieldOutlines{"FIELD_NAME", "GULF_MEXICO_FIELD_BND_HDR", "GULF_MEXICO_FIELD_BND_PTS", 106, 28,
                                  "Field Outline", 80000, 1000.0f};
    CKvOutlineQuery fieldBoundaries{"FIELD_NAME", "GULF_MEXICO_FIELD_BND_HDR", "GULF_MEXICO_FIELD_BND_PTS", 105, 33,
                                    "Field Boundary", 110000, 1000.0f};
    CKvOutlineQuery sandOutlines{"SAND_NAME", "GULF_MEXICO_SANDS_BND_HDR", "GULF_MEXICO_SANDS_BND_PTS", 107, 29,
                                 "Sand Outline", 85000, 1000.0f};
    CKvReservoirOutlineQuery reservoirOutlines{"RES_NAME", "FIELD_NAME", "GULF_MEXICO_RES_BND_HDR",
                                               "GULF_MEXICO_RES_BND_PTS", 108, 30, "Reservoir Outline", 90000,
                                               1000.0f};
    CKvOutlineQuery playOutlines{"PLAY_NAME", "GULF_MEXICO_PLAY_BND_HDR", "GULF_MEXICO_PLAY_BND_PTS", 104, 31,
                                 "Play Outline", 0, 1000.0f};
    CKvOutlineQuery poolOutlines{"POOL_NAME", "GULF_MEXICO_POOL_BND_HDR", "GULF_MEXICO_POOL_BND_PTS", 103, 32,
                                 "Pool Outline", 0, 1000.0f};
    CKv3DBoundaryQuery boundaries3D{"3D Boundaries", 102, 26, 70000, 1700.0f};
    CKv3DOutlineQuery outlines3D{"3D Outline", 102, 26, 70000, 1700.0f};
    CKvPlatformQuery platforms;
    CKvPipelineQuery pipelines;
};

// The module's objects live until the process ends: destroyed among the
// exit handlers, they would disconnect through a database layer already
// gone.
LayerObjects& Objects()
{
    static LayerObjects* objects = new LayerObjects;
    return *objects;
}

// The module's copy of the table owner that the outline objects read.
char g_outlineOwner[kMapLogonTextSize];

void LoadOutline(CKvOutlineQuery& q, const double bounds[4], int zone)
{
    q.SetZone(zone);
    q.SetBounds(bounds);
    std::snprintf(g_outlineOwner, sizeof g_outlineOwner, "%s", grpGetOwner());
    q.SetOwner(g_outlineOwner);
    q.Run();
    q.V_Draw();
}

void BoundsOfMap(double bounds[4])
{
    const MapBounds& b = grpGetMapBounds();
    bounds[0] = b.minLat;
    bounds[1] = b.maxLat;
    bounds[2] = b.minLon;
    bounds[3] = b.maxLon;
}

int PipelinesOn()
{
    return mapgfx::GuiGetLayerOn(21) == 1;
}

int LoadPipelineStep()
{
    grpShowPipelines();
    return 1;
}

void ReleasePipelines()
{
    Objects().pipelines.Release();
}

// Detail update: a new pipeline dataset selection loads the pipelines again.
void ReloadPipelines()
{
    const int kind = mapgfx::GuiKindIndex(21);
    if (!PipelinesOn() || kind < 0 || !mapgfx::GuiRecords().datasets[kind].selectionChanged)
        return;
    Objects().pipelines.Release();
    grpShowPipelines();
}

int PlatformsOn()
{
    return mapgfx::GuiGetLayerOn(27) == 1;
}

int LoadPlatformStep()
{
    double bounds[4];
    BoundsOfMap(bounds);
    grpLoadPlatformOutlines(bounds, grpGetMapZone());
    return 1;
}

void ReleasePlatforms()
{
    Objects().platforms.Release();
}

template <int Code>
int OutlineOn()
{
    return mapgfx::GuiGetLayerOn(Code) == 1;
}

template <void (*Load)(const double[4], int)>
int LoadOutlineStep()
{
    double bounds[4];
    BoundsOfMap(bounds);
    Load(bounds, grpGetMapZone());
    return 1;
}

template <int Code>
void ReleaseOutline()
{
    grpOutlineQuery(Code).Release();
}

int Shot3DOn()
{
    return mapgfx::GuiGetLayerOn(26) == 1;
}

void Release3D()
{
    Objects().boundaries3D.Release();
    Objects().outlines3D.Release();
}

// What the map keeps of these layers goes with the rest of the map data:
// the pipeline list, the wells and the posted wells of the markers.
void FreeLayerData()
{
    Objects().pipelines.Release();
    grpFreeWells(grpWellList());
    grpSetWellsLoaded(false);
    for (int kind : {11, 12, 13})
        if (CKvDataDetails* m = grpWellMarkers(kind))
            m->ClearWells();
}

struct LayerDataFreeRegistrar
{
    LayerDataFreeRegistrar() { grpRegisterMapDataFree(FreeLayerData); }
} g_layerDataFree;

const MapLoadStepRegistrar g_shot3DStep({kMapLoadShot3D, nullptr, Shot3DOn, LoadOutlineStep<grpLoad3DSurveyOutlines>,
                                         Release3D, false, true, nullptr, nullptr});
const MapLoadStepRegistrar g_resStep({kMapLoadResOutlines, "Getting Reservoir Outlines Data ...", OutlineOn<30>,
                                      LoadOutlineStep<grpLoadReservoirOutlines>, ReleaseOutline<30>, false, true,
                                      nullptr, nullptr});
const MapLoadStepRegistrar g_sandStep({kMapLoadSandOutlines, "Getting Sand Outlines Data ...", OutlineOn<29>,
                                       LoadOutlineStep<grpLoadSandOutlines>, ReleaseOutline<29>, false, true, nullptr,
                                       nullptr});
const MapLoadStepRegistrar g_fieldStep({kMapLoadFieldOutlines, "Getting Field Outlines Data ...", OutlineOn<28>,
                                        LoadOutlineStep<grpLoadFieldOutlines>, ReleaseOutline<28>, false, true,
                                        nullptr, nullptr});
const MapLoadStepRegistrar g_boundaryStep({kMapLoadFieldBoundaries, "Getting Field Boundary Data ...", OutlineOn<33>,
                                           LoadOutlineStep<grpLoadFieldBoundaries>, ReleaseOutline<33>, false, true,
                                           nullptr, nullptr});
const MapLoadStepRegistrar g_pipelineStep(
    {kMapLoadPipelines, nullptr, PipelinesOn, LoadPipelineStep, ReleasePipelines, false, false, nullptr,
     ReloadPipelines});
const MapLoadStepRegistrar g_platformStep({kMapLoadPlatforms, "Getting Platform Data ...", PlatformsOn,
                                           LoadPlatformStep, ReleasePlatforms, true, true, nullptr, nullptr});

} // namespace

CKvOutlineQuery& grpOutlineQuery(int layerCode)
{
    LayerObjects& o = Objects();
    switch (layerCode) {
    case 28: return o.fieldOutlines;
    case 29: return o.sandOutlines;
    case 30: return o.reservoirOutlines;
    case 31: return o.playOutlines;
    case 32: return o.poolOutlines;
    default: return o.fieldBoundaries;
    }
}

CKv3DBoundaryQuery& grp3DBoundaryQuery()
{
    return Objects().boundaries3D;
}

CKv3DOutlineQuery& grp3DOutlineQuery()
{
    return Objects().outlines3D;
}

void grpLoadFieldOutlines(const double bounds[4], int zone)
{
    LoadOutline(Objects().fieldOutlines, bounds, zone);
}

void grpLoadFieldBoundaries(const double bounds[4], int zone)
{
    LoadOutline(Objects().fieldBoundaries, bounds, zone);
}

void grpLoadSandOutlines(const double bounds[4], int zone)
{
    LoadOutline(Objects().sandOutlines, bounds, zone);
}

void grpLoadReservoirOutlines(const double bounds[4], int zone)
{
    LoadOutline(Objects().reservoirOutlines, bounds, zone);
}

void grpLoad3DSurveyOutlines(const double bounds[4], int zone)
{
    LayerObjects& o = Objects();
    o.boundaries3D.SetZone(zone);
    o.boundaries3D.SetBounds(bounds);
    o.outlines3D.SetZone(zone);
    o.outlines3D.SetBounds(bounds);
    if (mapgfx::GuiGetSelectedCount(26) <= 0)
        return;
    o.boundaries3D.Run();
    grpClearDisplayList(102);
    o.boundaries3D.V_Draw();
    o.outlines3D.Run();
    o.outlines3D.SetFirstPickId(o.boundaries3D.NextPickId());
    o.outlines3D.V_Draw();
    // The layer record's "3-D shot-point outlines built" flag (offset 900).
    const std::int32_t built = 1;
    std::memcpy(mapgfx::GuiRecords().layers.bytes + 900, &built, sizeof built);
}

CKvPlatformQuery& grpPlatformQuery()
{
    return Objects().platforms;
}

CKvPipelineQuery& grpPipelineQuery()
{
    return Objects().pipelines;
}

void grpLoadPlatformOutlines(const double bounds[4], int zone)
{
    CKvPlatformQuery& p = Objects().platforms;
    p.SetZone(zone);
    p.SetBounds(bounds);
    p.Run();
    p.V_Draw();
}

void grpShowPipelines()
{
    CKvPipelineQuery& p = Objects().pipelines;
    p.Run();
    p.V_Draw();
}

void grpReleaseDetailLayers()
{
    LayerObjects& o = Objects();
    for (int code = 28; code <= 33; ++code)
        if (mapgfx::GuiGetLayerOn(code) == 1)
            grpOutlineQuery(code).Release();
    o.boundaries3D.Release();
    o.outlines3D.Release();
    o.platforms.Release();
    o.pipelines.Release();
}
