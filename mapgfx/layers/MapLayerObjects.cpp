// The window's layer objects and the plain functions through which the load
// sequence and the clean-up drive them.
#include "MapFacilityQueries.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

namespace {

struct LayerObjects
{
    CKvPlatformQuery platforms;
    CKvPipelineQuery pipelines;
};

LayerObjects& Objects()
{
    static LayerObjects objects;
    return objects;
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

void RecolourPlatforms()
{
    grpSetListColour(101, mapgfx::GuiGetLayerColor(27, 0));
}

const MapLoadStepRegistrar g_pipelineStep(
    {kMapLoadPipelines, nullptr, PipelinesOn, LoadPipelineStep, ReleasePipelines, false, false, nullptr, nullptr});
const MapLoadStepRegistrar g_platformStep({kMapLoadPlatforms, "Getting Platform Data ...", PlatformsOn,
                                           LoadPlatformStep, ReleasePlatforms, true, true, RecolourPlatforms,
                                           nullptr});

} // namespace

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
    o.platforms.Release();
    o.pipelines.Release();
}
