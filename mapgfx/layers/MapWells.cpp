// Wells of the selected well datasets in the map extent, their directional
// surveys and their posting: symbols, surface boxes, lines, labels and the
// data markers.
#include "mapgfx_layers.h"

#include "MapWellMarkers.h"
#include "RapidBar.h"
#include "gdrv.h"
#include "kvesql.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostType;
using kvora::esql::HostVar;

constexpr int kWellBatch = 200;
constexpr int kSurveyBatch = 180;

struct DatasetTable
{
    int count = 0;
    std::string names[kWellDatasetSlots];
    int colours[kWellDatasetSlots] = {};
    int previousCount = 0;
    std::string previousNames[kWellDatasetSlots];
    int previousColours[kWellDatasetSlots] = {};
};

WellList g_wells;
DatasetTable g_wellSets;
DatasetTable g_dirSets;
bool g_wellsLoaded = false;

void Refresh(DatasetTable& t, int code)
{
    t.previousCount = t.count;
    for (int i = 0; i < kWellDatasetSlots; ++i) {
        t.previousNames[i] = t.names[i];
        t.previousColours[i] = t.colours[i];
    }
    const int n = std::clamp(mapgfx::GuiGetSelectedCount(code), 0, kWellDatasetSlots);
    t.count = n;
    for (int i = 0; i < kWellDatasetSlots; ++i) {
        t.names[i] = i < n ? grpLayerDataset(code, i) : std::string();
        t.colours[i] = i < n ? mapgfx::GuiGetLayerColor(code, i) : 0;
    }
}

void ToMap(double lat, double lon, float* x, float* y)
{
    double e = 0.0, n = 0.0;
    lldrv(lat, lon, &e, &n, grpGetMapZone());
    *x = static_cast<float>(e);
    *y = static_cast<float>(n);
}

void PostText(int list, float x, float y, const char* text)
{
    GrpDrawRecord& d = grpDrawRecord();
    d.list = list;
    d.x1 = x;
    d.y1 = y;
    d.textHeight = 150.0f;
    d.horizontal = 'c';
    d.vertical = 'a';
    grpSetRecordText(text);
    d.code = 22;
    grpAddDrawRecord();
}

// The directional flag of the wells whose paths of one dataset leave list
// 231 (before the list's removal runs).
void ClearDirectionalsOfDataset(long key)
{
    const GrpDisplayList* list = grpDisplayList(231);
    if (!list)
        return;
    for (const GrpPrimitive* p = list->head; p; p = p->next) {
        long k = 0;
        if (grpGetPickKey(p->pickId, &k) && k == key)
            grpClearWellDirectionalFlag(grpGetPickLabel(p->pickId));
    }
}

struct DirectionalHookSetter
{
    DirectionalHookSetter() { grpSetDirectionalClearHook(ClearDirectionalsOfDataset); }
} g_hookSetter;

int WellsOn()
{
    return mapgfx::GuiGetLayerOn(11) == 1;
}

int LoadWellStep()
{
    grpReadSymbolMap();
    grpRefreshWellDatasets();
    grpRefreshDirectionalDatasets();
    grpFreeWells(&g_wells);
    grpLoadAllWells();
    grpSortWells(&g_wells);
    grpRefreshProgress();
    if (grpStatusCancelled())
        return 0;
    grpLoadDirectionals();
    grpPostWells(&g_wells);
    g_wellsLoaded = true;
    return 1;
}

void ReleaseWells()
{
    grpFreeWells(&g_wells);
    g_wellsLoaded = false;
}

// Layer update: the wells when their refresh flag is set, each marker
// kind when its colours changed.
void RecolourWells()
{
    if (mapgfx::GuiGetLayerRedraw(11) > 0) {
        grpRefreshWellDatasets();
        for (int i = 0; i < g_wellSets.count; ++i)
            grpRecolourWellDataset(i);
    }
    const std::pair<int, int> markers[] = {{11, 22}, {12, 23}, {13, 24}};
    for (const auto& [kind, code] : markers)
        if (mapgfx::GuiGetLayerRedraw(code) > 0)
            if (CKvDataDetails* m = grpWellMarkers(kind))
                m->V_Draw();
}

const MapLoadStepRegistrar g_wellStep({kMapLoadWells, "Getting Wells ...", WellsOn, LoadWellStep, ReleaseWells, true,
                                       true, RecolourWells, grpRedrawWells});

} // namespace

WellList* grpWellList()
{
    return &g_wells;
}

bool grpWellsLoaded()
{
    return g_wellsLoaded;
}

void grpSetWellsLoaded(bool loaded)
{
    g_wellsLoaded = loaded;
}

int grpWellDatasetCount() { return g_wellSets.count; }
const char* grpWellDatasetName(int i) { return i >= 0 && i < kWellDatasetSlots ? g_wellSets.names[i].c_str() : ""; }
int grpWellDatasetColour(int i) { return i >= 0 && i < kWellDatasetSlots ? g_wellSets.colours[i] : 0; }
int grpDirectionalDatasetCount() { return g_dirSets.count; }
const char* grpDirectionalDatasetName(int i) { return i >= 0 && i < kWellDatasetSlots ? g_dirSets.names[i].c_str() : ""; }
int grpDirectionalDatasetColour(int i) { return i >= 0 && i < kWellDatasetSlots ? g_dirSets.colours[i] : 0; }
void grpRefreshWellDatasets() { Refresh(g_wellSets, 11); }
void grpRefreshDirectionalDatasets() { Refresh(g_dirSets, 12); }

WellRecord* grpNewWell(WellList* list)
{
    auto* w = static_cast<WellRecord*>(std::calloc(1, sizeof(WellRecord)));
    if (!w || !list)
        return w;
    if (list->tail)
        list->tail->next = w;
    else
        list->head = w;
    list->tail = w;
    ++list->count;
    return w;
}

void grpFreeWells(WellList* list)
{
    if (!list)
        return;
    for (WellRecord* w = list->head; w;) {
        WellRecord* next = w->next;
        std::free(w);
        w = next;
    }
    list->head = list->tail = nullptr;
    list->count = 0;
}

WellRecord* grpFindWell(WellList* list, const char* wellId)
{
    if (!list || !wellId)
        return nullptr;
    for (WellRecord* w = list->head; w; w = w->next)
        if (std::strcmp(w->wellId, wellId) == 0)
            return w;
    return nullptr;
}

void grpLoadWells(int a)
{
    const std::string ds = grpWellDatasetName(a);
    if (ds.empty())
        return;
    const std::string o = ds + "_WELL_OFFSHORE", h = ds + "_WELL_HDR", l = ds + "_WELL_LOC", op = ds + "_OPERATORS";
    const std::string select =
        "SELECT h.well_id, l.surf_long, l.surf_lat, l.bott_long, l.bott_lat, nvl(h.well_number,' '), "
        "nvl(h.mdepth,0), nvl(h.tvd,0), nvl(o.lease_number,' '), nvl(upper(h.well_type),' '), nvl(o.surf_area,0), "
        "nvl(o.surf_block,0), nvl(o.surf_bext,' '), nvl(op.operator,' ') FROM " +
        o + " o, " + h + " h, " + l + " l, " + op +
        " op WHERE (h.refnum = l.refnum AND o.refnum(+) = l.refnum) AND (op.code(+) = h.operator_code) AND ";
    const std::string sql = select + "(l.surf_long BETWEEN :c1 AND :c2 AND l.surf_lat BETWEEN :c3 AND :c4)  union " +
                            select + "(l.bott_long BETWEEN :c5 AND :c6 AND l.bott_lat BETWEEN :c7 AND :c8)";
    const MapBounds& b = grpGetMapBounds();
    double minLon = b.minLon, maxLon = b.maxLon, minLat = b.minLat, maxLat = b.maxLat;

    static char wellId[kWellBatch][21], wellNumber[kWellBatch][11], lease[kWellBatch][11], type[kWellBatch][9],
        area[kWellBatch][7], bext[kWellBatch][4], oper[kWellBatch][61];
    static double sLon[kWellBatch], sLat[kWellBatch], bLon[kWellBatch], bLat[kWellBatch];
    static int md[kWellBatch], tvd[kWellBatch], block[kWellBatch];
    static short ind[14][kWellBatch];
    auto& ctx = DefaultContext();
    ctx.Prepare("S_WELLS", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_WELLS", "S_WELLS");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_WELLS", {HostVar::Double(&minLon), HostVar::Double(&maxLon), HostVar::Double(&minLat),
                             HostVar::Double(&maxLat), HostVar::Double(&minLon), HostVar::Double(&maxLon),
                             HostVar::Double(&minLat), HostVar::Double(&maxLat)});
    long seen = 0;
    while (ctx.sqlca().sqlcode >= 0) {
        ctx.Fetch("C_WELLS",
                  {HostVar::Text(wellId[0], 21, ind[0]), HostVar::Double(sLon, ind[1]), HostVar::Double(sLat, ind[2]),
                   HostVar::Double(bLon, ind[3]), HostVar::Double(bLat, ind[4]),
                   HostVar::Text(wellNumber[0], 11, ind[5]), HostVar::Int32(md, ind[6]), HostVar::Int32(tvd, ind[7]),
                   HostVar::Text(lease[0], 11, ind[8]), HostVar::Text(type[0], 9, ind[9]),
                   HostVar::Text(area[0], 7, ind[10]), HostVar::Int32(block, ind[11]),
                   HostVar::Text(bext[0], 4, ind[12]), HostVar::Text(oper[0], 61, ind[13])},
                  kWellBatch);
        if (ctx.sqlca().sqlcode < 0)
            break;
        const int batch = static_cast<int>(ctx.sqlca().sqlerrd[2] - seen);
        seen = ctx.sqlca().sqlerrd[2];
        char status[64];
        std::snprintf(status, sizeof status, "Getting Wells ... [received:%ld]", seen);
        grpSetStatus(status);
        for (int i = 0; i < batch; ++i) {
            for (char* t : {wellId[i], wellNumber[i], lease[i], type[i], area[i], bext[i], oper[i]})
                grpTrimText(t);
            if (a > 0 && grpFindWell(&g_wells, wellId[i]))
                continue;
            WellRecord* w = grpNewWell(&g_wells);
            if (!w) {
                grpWarning("Unable to allocate memory for new well.");
                ctx.Close("C_WELLS");
                return;
            }
            grpPutField(w->wellId, wellId[i]);
            grpPutField(w->leaseNumber, lease[i]);
            grpPutField(w->operatorName, oper[i]);
            char abbreviation[32] = "";
            if (GetOperatorAbbrText(w->operatorName, abbreviation))
                grpPutField(w->operatorName, abbreviation);
            grpPutField(w->wellNumber, wellNumber[i]);
            grpPutField(w->wellType, type[i]);
            char code[8];
            std::snprintf(code, sizeof code, "%s", area[i]);
            grpPutField(w->areaName, grpGetAreaName(code));
            w->surfBlock = ind[11][i] == -1 ? 0 : block[i];
            grpPutField(w->surfBext, bext[i]);
            w->surfLong = ind[1][i] == -1 ? 0.0 : sLon[i];
            w->surfLat = ind[2][i] == -1 ? 0.0 : sLat[i];
            // A well without bottom location is posted as a vertical one.
            w->bottLong = ind[3][i] == -1 ? w->surfLong : bLon[i];
            w->bottLat = ind[4][i] == -1 ? w->surfLat : bLat[i];
            w->mdepth = ind[6][i] == -1 ? 0 : md[i];
            w->tvd = ind[7][i] == -1 ? 0 : tvd[i];
            w->datasetIndex = a;
            w->symbol = grpWellSymbolForType(w->wellType);
            w->isActive = grpIsActiveWellStatus(w->wellType);
        }
        if (batch < kWellBatch) {
            ctx.Close("C_WELLS");
            return;
        }
    }
    ctx.Close("C_WELLS");
    if (!grpFirstLayerError("wells"))
        return;
    if (ctx.sqlca().sqlcode == -942) {
        for (const std::string& t : {o, h, l, op}) {
            std::string name = t;
            OraCheckTableAccess(name.data(), 1);
        }
    } else {
        OraReportError(sql.c_str());
    }
    grpWarning("Due to a database error, some\nwells may not be available.");
}

void grpLoadAllWells()
{
    for (int a = 0; a < g_wellSets.count; ++a)
        grpLoadWells(a);
}

void grpSortWells(WellList* list)
{
    if (!list || list->count < 2)
        return;
    struct Keyed
    {
        std::string key;
        WellRecord* well;
    };
    std::vector<Keyed> v;
    for (WellRecord* w = list->head; w; w = w->next) {
        char key[64];
        std::snprintf(key, sizeof key, "%02d%-40s:%05d", w->datasetIndex, w->areaName, w->surfBlock);
        v.push_back({key, w});
    }
    std::sort(v.begin(), v.end(),
              [](const Keyed& a, const Keyed& b) { return strcasecmp(a.key.c_str(), b.key.c_str()) < 0; });
    list->head = v.front().well;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        v[i].well->next = v[i + 1].well;
    v.back().well->next = nullptr;
    list->tail = v.back().well;
}

void grpClearWellDirectionalFlag(const char* wellId)
{
    if (WellRecord* w = grpFindWell(&g_wells, wellId))
        w->hasDirectional = 0;
}

int grpLoadWellDirectional(WellRecord* well)
{
    if (!well)
        return 0;
    static int md[kSurveyBatch], tvd[kSurveyBatch];
    static double xo[kSurveyBatch], yo[kSurveyBatch];
    static short ind[4][kSurveyBatch];
    auto& ctx = DefaultContext();
    GrpDrawRecord& d = grpDrawRecord();
    const int pickId = d.pickId;
    bool success = false;
    for (int i = 0; i < g_dirSets.count && !success; ++i) {
        const std::string ds = grpDirectionalDatasetName(i);
        if (ds.empty())
            continue;
        const std::string hdr = ds + "_WDIR_HDR HDR", surv = ds + "_WDIR_SURV SURV";
        const std::string sql = "SELECT mdepth, xoffset, yoffset, tvd FROM " + surv + ", " + hdr +
                                " WHERE SURV.REFNUM IN (select HDR.REFNUM from " + hdr +
                                " where well_id = :c1) AND (SURV.REFNUM = HDR.REFNUM) ORDER BY surv.refnum,mdepth";
        char id[21];
        std::snprintf(id, sizeof id, "%s", well->wellId);
        float sx = 0.0f, sy = 0.0f;
        ToMap(well->surfLat, well->surfLong, &sx, &sy);
        d.colour = static_cast<short>(grpDirectionalDatasetColour(i));
        d.list = 231;
        d.dashed = well->isActive != 1 ? 1 : 0;
        ctx.Prepare("S_SURVEY", sql);
        if (ctx.sqlca().sqlcode >= 0)
            ctx.DeclareCursor("C_SURVEY", "S_SURVEY");
        if (ctx.sqlca().sqlcode >= 0)
            ctx.Open("C_SURVEY", {HostVar::Text(id, sizeof id)});
        long seen = 0;
        float lastX = 0.0f, lastY = 0.0f;
        bool failed = false;
        while (ctx.sqlca().sqlcode >= 0) {
            ctx.Fetch("C_SURVEY",
                      {HostVar::Int32(md, ind[0]), HostVar::Double(xo, ind[1]), HostVar::Double(yo, ind[2]),
                       HostVar::Int32(tvd, ind[3])},
                      kSurveyBatch);
            if (ctx.sqlca().sqlcode < 0) {
                failed = true;
                break;
            }
            const long total = ctx.sqlca().sqlerrd[2];
            const int batch = static_cast<int>(total - seen);
            if (total > 0 && !success) {
                grpRemoveByLabel(227, well->wellId);
                success = true;
            }
            for (int r = 0; r < batch; ++r) {
                lastX = sx + static_cast<float>(ind[1][r] == -1 ? 0.0 : xo[r]);
                lastY = sy + static_cast<float>(ind[2][r] == -1 ? 0.0 : yo[r]);
                const bool first = seen == 0 && r == 0;
                if (!first && pickId)
                    grpSetPickLabelKey(pickId, well->wellId, i);
                d.pickId = pickId;
                d.list = 231;
                d.x1 = lastX;
                d.y1 = lastY;
                d.code = first ? 13 : 14;
                grpAddDrawRecord();
            }
            seen = total;
            if (batch < kSurveyBatch)
                break;
        }
        if (failed) {
            ctx.Close("C_SURVEY");
            if (grpFirstLayerError("directional surveys")) {
                if (ctx.sqlca().sqlcode == -942) {
                    for (const std::string& t : {ds + "_WDIR_HDR", ds + "_WDIR_SURV"}) {
                        std::string name = t;
                        OraCheckTableAccess(name.data(), 1);
                    }
                } else {
                    OraReportError(sql.c_str());
                }
                grpWarning("Due to a database error, some\ndirectionals may not be available.");
            }
            d.dashed = 0;
            return 0;
        }
        if (success) {
            // A path of one station only is ended here too.
            d.code = 20;
            grpAddDrawRecord();
            well->hasDirectional = 1;
            well->dirBottomX = lastX;
            well->dirBottomY = lastY;
        }
        d.dashed = 0;
        ctx.Close("C_SURVEY");
    }
    return success ? 1 : 0;
}

void grpLoadDirectionals()
{
    grpSetStatus("Getting Directionals ...");
    auto& ctx = DefaultContext();
    bool available = false;
    for (int i = 0; i < g_dirSets.count && !available; ++i) {
        const std::string ds = grpDirectionalDatasetName(i);
        if (ds.empty())
            continue;
        const std::string table = ds + "_WDIR_HDR";
        const std::string sql = "SELECT well_id FROM " + table;
        static char id[21];
        ctx.Prepare("S_DIRCHECK", sql);
        if (ctx.sqlca().sqlcode >= 0)
            ctx.DeclareCursor("C_DIRCHECK", "S_DIRCHECK");
        if (ctx.sqlca().sqlcode >= 0)
            ctx.Open("C_DIRCHECK");
        if (ctx.sqlca().sqlcode >= 0)
            ctx.Fetch("C_DIRCHECK", {HostVar::Text(id, sizeof id)}, 1);
        if (ctx.sqlca().sqlcode < 0) {
            ctx.Close("C_DIRCHECK");
            if (grpFirstLayerError("directional check"))
                grpReportLoaderError(table, sql, "Due to a database error, some\ndirectionals may not be available.");
            return;
        }
        available = ctx.sqlca().sqlerrd[2] > 0;
        ctx.Close("C_DIRCHECK");
    }
    if (!available) {
        grpSetStatus("Getting Directionals ... [empty dataset(s)]");
        return;
    }
    int id = grpPickRangeFirst(kPickDirectional);
    const int last = grpPickRangeLast(kPickDirectional);
    int count = 0;
    char status[64];
    for (WellRecord* w = g_wells.head; w; w = w->next) {
        if (w->hasDirectional)
            continue;
        while (id <= last && grpGetPickLabel(id)[0] != '\0')
            ++id;
        // Ids stop at the end of the directional range.
        if (id > last) {
            if (grpFirstLayerError("directional ids"))
                std::fprintf(stderr, "mapgfx: directional pick ids %d-%d used up\n", grpPickRangeFirst(kPickDirectional),
                             last);
            break;
        }
        grpDrawRecord().pickId = id;
        grpSetPickLabel(id, w->wellId);
        if (grpLoadWellDirectional(w)) {
            if (++count % 100 == 0) {
                std::snprintf(status, sizeof status, "Getting Directionals ... [received:%d]", count);
                grpSetStatus(status);
            }
        } else {
            grpClearPickLabel(id);
        }
    }
    std::snprintf(status, sizeof status, "Getting Directionals ... [received:%d]", count);
    grpSetStatus(status);
}

void grpDrawSurfaceBox(float x, float y, float size)
{
    GrpDrawRecord& d = grpDrawRecord();
    const float h = size * 200.0f;
    const float corners[5][2] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}};
    for (int i = 0; i < 5; ++i) {
        d.x1 = corners[i][0];
        d.y1 = corners[i][1];
        d.code = i == 0 ? 13 : 14;
        grpAddDrawRecord();
    }
    d.code = 20;
    grpAddDrawRecord();
}

void grpDrawWellSymbol(const WellRecord* well, float x, float y, float size)
{
    GrpDrawRecord& d = grpDrawRecord();
    d.x1 = x;
    d.y1 = y;
    if (grpSymbolFileRead() && well && well->symbol >= 0) {
        d.symbolNumber = static_cast<short>(well->symbol);
        d.symbolScale = size;
        d.code = 50;
    } else {
        d.size = size * 50.0f;
        d.a1 = 0.0f;
        d.a2 = 360.0f;
        d.code = 1;
    }
    grpAddDrawRecord();
}

void grpBeginWellMarkers(int kind)
{
    if (CKvDataDetails* m = grpWellMarkers(kind))
        m->ClearWells();
}

void grpPostWellMarker(int kind, const WellRecord* well, float x, float y, int pickId, int datasetIndex,
                       int activeFlag)
{
    if (CKvDataDetails* m = grpWellMarkers(kind); m && well)
        m->AddWell(well->wellId, x, y, pickId, datasetIndex, activeFlag);
}

void grpEndWellMarkers(int kind)
{
    // A marker kind shows when its indication is on (layer codes 22-24).
    CKvDataDetails* m = grpWellMarkers(kind);
    if (m && mapgfx::GuiGetLayerOn(m->m_nLayerCode) == 1)
        m->V_Draw();
}

void grpPostWells(WellList* list)
{
    if (!list)
        return;
    std::vector<double> xs, ys;
    try {
        xs.reserve(static_cast<std::size_t>(list->count));
        ys.reserve(static_cast<std::size_t>(list->count));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int kind : {12, 13, 11})
        grpBeginWellMarkers(kind);
    for (int l : {230, 228, 229})
        grpClearDisplayList(l);
    GrpDrawRecord& d = grpDrawRecord();
    long n = 0;
    for (WellRecord* w = list->head; w; w = w->next) {
        // Ids stop at the end of the wells' range.
        const int id = grpPickId(kPickWell, n++);
        d.pickId = id;
        if (id)
            grpSetPickLabelKey(id, w->wellId, w->datasetIndex);
        d.dashed = w->isActive != 1 ? 1 : 0;
        const short colour = static_cast<short>(grpWellDatasetColour(w->datasetIndex));
        float sx = 0.0f, sy = 0.0f, bx = 0.0f, by = 0.0f;
        ToMap(w->surfLat, w->surfLong, &sx, &sy);
        if (w->hasDirectional) {
            bx = w->dirBottomX;
            by = w->dirBottomY;
        } else {
            ToMap(w->bottLat, w->bottLong, &bx, &by);
            d.colour = colour;
            d.list = 227;
            d.x1 = sx;
            d.y1 = sy;
            d.x2 = bx;
            d.y2 = by;
            d.code = 12;
            grpAddDrawRecord();
        }
        const bool vertical = std::fabs(sx - bx) < 0.1f && std::fabs(sy - by) < 0.1f;
        bool crowded = false;
        for (std::size_t k = 0; k < xs.size() && !crowded; ++k)
            crowded = std::fabs(xs[k] - sx) < 50.0 && std::fabs(ys[k] - sy) < 50.0;
        xs.push_back(sx);
        ys.push_back(sy);
        d.colour = colour;
        if (!vertical && !crowded) {
            d.list = 221;
            grpDrawSurfaceBox(sx, sy, 0.6f);
        }
        d.list = 220;
        grpDrawWellSymbol(w, bx, by, 0.6f);
        if (w->wellNumber[0])
            PostText(223, bx, by + 270.0f, w->wellNumber);
        grpPostWellMarker(13, w, bx - 262.5f, by - 180.0f, id, w->datasetIndex, w->isActive);
        grpPostWellMarker(11, w, bx + 262.5f, by - 180.0f, id, w->datasetIndex, w->isActive);
        grpPostWellMarker(12, w, bx - 262.5f, by + 45.0f, id, w->datasetIndex, w->isActive);
        char text[32];
        if (w->mdepth != 0) {
            std::snprintf(text, sizeof text, "%d MD", w->mdepth);
            PostText(226, bx, by - 405.0f, text);
        }
        if (w->tvd != 0 && w->tvd != w->mdepth) {
            std::snprintf(text, sizeof text, "%d TVD", w->tvd);
            PostText(225, bx, by - 630.0f, text);
        }
        if (!crowded) {
            PostText(222, sx, sy + 720.0f, w->operatorName);
            char lease[16];
            std::snprintf(lease, sizeof lease, "(%s)", w->leaseNumber);
            const std::size_t len = std::strlen(lease);
            if (len <= 3 && lease[1] == ' ')
                std::snprintf(lease, sizeof lease, " ");
            // The lease number is trimmed, so an empty one is blanked too.
            if (w->leaseNumber[0] == '\0')
                std::snprintf(lease, sizeof lease, " ");
            PostText(224, sx, sy + 495.0f, lease);
        }
        d.dashed = 0;
    }
    for (int kind : {12, 13, 11})
        grpEndWellMarkers(kind);
    d.code = 20;
    grpAddDrawRecord();
}

void grpRemoveDatasetWells(WellList* list, int datasetIndex)
{
    if (!list)
        return;
    WellRecord* previous = nullptr;
    for (WellRecord* w = list->head; w;) {
        WellRecord* next = w->next;
        if (w->datasetIndex != datasetIndex) {
            previous = w;
            w = next;
            continue;
        }
        if (w->hasDirectional)
            grpRemoveByLabel(231, w->wellId);
        if (previous)
            previous->next = next;
        else
            list->head = next;
        if (list->tail == w)
            list->tail = previous;
        --list->count;
        std::free(w);
        w = next;
    }
}

int grpUpdateDirectionals(int force)
{
    grpRefreshDirectionalDatasets();
    const DatasetTable& t = g_dirSets;
    int first = -1;
    for (int i = 0; i < t.count && first < 0; ++i)
        if (i >= t.previousCount || t.names[i] != t.previousNames[i])
            first = i;
    bool removed = false;
    if (first >= 0) {
        for (int i = first; i < t.previousCount; ++i)
            grpRemoveByKey(231, i);
        removed = first < t.previousCount;
    } else if (t.count < t.previousCount) {
        for (int i = t.count; i < t.previousCount; ++i)
            grpRemoveByKey(231, i);
        removed = true;
    }
    for (int i = 0; i < t.count && i < t.previousCount; ++i)
        if (t.colours[i] != t.previousColours[i])
            grpRecolourByKey(231, i, t.colours[i]);
    if (first >= 0 || force)
        grpLoadDirectionals();
    return first >= 0 || removed || force ? 1 : 0;
}

void grpRedrawWells()
{
    grpRefreshWellDatasets();
    if (!g_wellsLoaded)
        return;
    const DatasetTable& t = g_wellSets;
    bool changed = false;
    if (t.count < t.previousCount) {
        for (int i = t.count; i < t.previousCount; ++i)
            grpRemoveDatasetWells(&g_wells, i);
        changed = true;
    }
    int first = -1;
    for (int i = 0; i < t.count && first < 0; ++i)
        if (i >= t.previousCount || t.names[i] != t.previousNames[i])
            first = i;
    if (first >= 0) {
        for (int i = first; i < t.previousCount && i < t.count; ++i)
            grpRemoveDatasetWells(&g_wells, i);
        changed = true;
        for (int i = first; i < t.count; ++i)
            grpLoadWells(i);
        grpSortWells(&g_wells);
    } else if (g_wells.reloadAll) {
        grpFreeWells(&g_wells);
        grpLoadAllWells();
        grpSortWells(&g_wells);
    } else if (t.count == t.previousCount) {
        for (int i = 0; i < t.count && !changed; ++i)
            changed = t.colours[i] != t.previousColours[i];
    }
    if (changed) {
        grpUpdateDirectionals(1);
    } else if (!grpUpdateDirectionals(0) && !g_wells.reloadAll) {
        return;
    }
    grpShowStatus();
    grpSetStatus("Redrawing Wells ...");
    for (int l = 220; l <= 230; ++l)
        grpClearDisplayList(l);
    grpPostWells(&g_wells);
    // The map is drawn in the window's context (nothing without a window).
    grpDrawWindowMap();
    grpCloseStatus();
}

void grpRecolourWellDataset(int datasetIndex)
{
    grpRefreshWellDatasets();
    // Lists 220-227 only, not 220-230: the log, tops and velocity markers
    // (228-230) have colours of their own, redrawn when those change.
    for (int l = 220; l <= 227; ++l)
        grpRecolourByKey(l, datasetIndex, grpWellDatasetColour(datasetIndex));
}
