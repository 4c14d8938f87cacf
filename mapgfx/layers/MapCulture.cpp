// Base-map culture lines: shorelines, fairways, three-mile and 8(g) lines
// from the owner's index and vertex tables, batched into polylines.
#include "mapgfx_layers.h"

#include "MapConcessions.h"
#include "gdrv.h"
#include "kvesql.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <cstdio>
#include <string>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kCultureBatch = 3000;

struct CultureKind
{
    const char* code;
    int colourLayer;
    int list;
    const char* warning;
};

const CultureKind kCultureKinds[4] = {
    {"SH", 9, 115, "Due to a database error, unable to\nretrieve shoreline information."},
    {"FW", 6, 116, "Due to a database error, unable to\nretrieve fairway information."},
    {"MI", 7, 113, "Due to a database error, unable to\nretrieve three mile line information."},
    {"8G", 8, 114, "Due to a database error, unable to\nretrieve eight G line information."},
};

void Point(int code, double lat, double lon)
{
    GrpDrawRecord& d = grpDrawRecord();
    double x = 0, y = 0;
    lldrv(lat, lon, &x, &y, grpGetMapZone());
    d.x1 = static_cast<float>(x);
    d.y1 = static_cast<float>(y);
    d.code = static_cast<unsigned char>(code);
    grpAddDrawRecord();
}

void EndLine()
{
    grpDrawRecord().code = 20;
    grpAddDrawRecord();
}

template <int Kind, int Code>
int CultureOn()
{
    return mapgfx::GuiGetLayerOn(Code) == 1;
}

template <int Kind>
int LoadCultureStep()
{
    grpLoadCultureLines(Kind);
    return 1;
}

template <int List>
void ClearCulture()
{
    grpClearDisplayList(List);
}

template <int List, int Code>
void RecolourCulture()
{
    grpSetListColour(List, mapgfx::GuiGetLayerColor(Code, 0));
}

int ConcessionsOn()
{
    return mapgfx::GuiGetLayerOn(5) == 1;
}

int LoadConcessionStep()
{
    const MapBounds& b = grpGetMapBounds();
    const double bounds[4] = {b.minLat, b.maxLat, b.minLon, b.maxLon};
    grpLoadConcessionOutlines(bounds, grpGetMapZone());
    return 1;
}

void ClearConcessions()
{
    grpClearDisplayList(280);
}

void RecolourConcessions()
{
    grpSetListColour(281, mapgfx::GuiGetLayerColor(5, 0));
    grpSetListColour(280, mapgfx::GuiGetLayerColor(5, 0));
}

const MapLoadStepRegistrar g_shoreStep({kMapLoadShoreline, "Getting Shoreline ...", CultureOn<1, 9>,
                                        LoadCultureStep<1>, ClearCulture<115>, true, false, RecolourCulture<115, 9>,
                                        nullptr});
const MapLoadStepRegistrar g_fairwayStep({kMapLoadFairways, "Getting Fairways ...", CultureOn<2, 6>,
                                          LoadCultureStep<2>, ClearCulture<116>, true, false,
                                          RecolourCulture<116, 6>, nullptr});
const MapLoadStepRegistrar g_threeMileStep({kMapLoadThreeMile, "Getting Three Mile Line ...", CultureOn<3, 7>,
                                            LoadCultureStep<3>, ClearCulture<113>, true, false,
                                            RecolourCulture<113, 7>, nullptr});
const MapLoadStepRegistrar g_concessionStep({kMapLoadConcessions, "Getting Concessions ...", ConcessionsOn,
                                             LoadConcessionStep, ClearConcessions, true, false, RecolourConcessions,
                                             nullptr});

} // namespace

void grpLoadCultureLines(int kind)
{
    if (kind < 1 || kind > 4)
        return;
    const CultureKind& k = kCultureKinds[kind - 1];
    const std::string owner = grpGetOwner();
    // An owner that is not a plain name is not pasted into the statement.
    const std::string base = (owner.empty() || !kvora::IsPlainIdentifier(owner) ? std::string() : owner + ".") +
                             "GULF_MEXICO_" + k.code;
    const std::string vertices = base + "v", index = base + "i";
    const std::string sql = "SELECT refnum,lat,lon FROM " + vertices + " WHERE refnum in ( SELECT refnum from " +
                            index +
                            " where nvl(maxlon,0) >= :c1 AND nvl(minlon,0) <= :c2 AND nvl(maxlat,0) >= :c3 AND "
                            "nvl(minlat,0) <= :c4 ) ORDER BY refnum,ptnum ";
    GrpDrawRecord& d = grpDrawRecord();
    d.colour = mapgfx::GuiGetLayerColor(k.colourLayer, 0);
    d.list = k.list;
    const MapBounds& b = grpGetMapBounds();
    double minLon = b.minLon, maxLon = b.maxLon, minLat = b.minLat, maxLat = b.maxLat;
    static int refnum[kCultureBatch];
    static double lat[kCultureBatch], lon[kCultureBatch];
    static short ind[3][kCultureBatch];
    auto& ctx = DefaultContext();
    ctx.Prepare("S_CULTURE", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_CULTURE", "S_CULTURE");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_CULTURE", {HostVar::Double(&minLon), HostVar::Double(&maxLon), HostVar::Double(&minLat),
                               HostVar::Double(&maxLat)});
    long seen = 0;
    int current = 0;
    bool started = false;
    while (ctx.sqlca().sqlcode >= 0) {
        ctx.Fetch("C_CULTURE", {HostVar::Int32(refnum, ind[0]), HostVar::Double(lat, ind[1]), HostVar::Double(lon, ind[2])},
                  kCultureBatch);
        if (ctx.sqlca().sqlcode < 0)
            break;
        const int batch = static_cast<int>(ctx.sqlca().sqlerrd[2] - seen);
        seen = ctx.sqlca().sqlerrd[2];
        if (batch == 0 && !started) {
            ctx.Close("C_CULTURE");
            return;
        }
        for (int i = 0; i < batch; ++i) {
            if (!started) {
                Point(13, lat[i], lon[i]);
                current = refnum[i];
                started = true;
            } else if (refnum[i] == current) {
                Point(14, lat[i], lon[i]);
            } else {
                EndLine();
                Point(13, lat[i], lon[i]);
                Point(14, lat[i], lon[i]);
                current = refnum[i];
            }
        }
        EndLine();
        if (batch < kCultureBatch) {
            ctx.Close("C_CULTURE");
            return;
        }
        // The next batch continues the line from the last point.
        Point(13, lat[batch - 1], lon[batch - 1]);
    }
    ctx.Close("C_CULTURE");
    // Every error of a kind is reported once while the module is loaded, as
    // the other loaders do (not only the missing table).
    if (grpFirstLayerError((std::string("culture ") + k.code).c_str()))
        grpReportLoaderError(vertices, sql, k.warning, index);
}

CKvConcessionQuery& grpConcessionQuery()
{
    // Kept until the process ends, as the other layer objects.
    static CKvConcessionQuery* concessions = new CKvConcessionQuery;
    return *concessions;
}

void grpLoadConcessionOutlines(const double bounds[4], int zone)
{
    CKvConcessionQuery& c = grpConcessionQuery();
    c.SetZone(zone);
    c.SetBounds(bounds);
    c.Run();
    c.V_Draw();
    c.Release();
}
