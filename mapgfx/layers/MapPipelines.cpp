// Pipeline segments of the pipeline dataset that cross the map: the list,
// its loading with embedded SQL and its drawing records.
#include "mapgfx_layers.h"

#include "RapidBar.h"
#include "gdrv.h"
#include "kvesql.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kSegmentBatch = 100;
constexpr int kVertexBatch = 200;
constexpr int kMaxLabelRuns = 200;

PipelineList g_pipelines;

void ReportOnce(const char* phase, const std::string& table, const std::string& sql)
{
    grpCloseStatus();
    if (!grpFirstLayerError(phase))
        return;
    grpReportLoaderError(table, sql, "Due to a database error, unable\nto retrieve pipeline information.");
}

// Appends the vertices of one segment; false after a database error.
bool LoadVertices(PipelineRecord* record, const std::string& table)
{
    const std::string sql =
        "SELECT refnum,vtype,vcurveflag,ptnum,vlong,vlat FROM " + table + " WHERE refnum=:c1 ORDER BY ptnum";
    static int refnum[kVertexBatch], ptnum[kVertexBatch];
    // The vertex and curve types are not kept; fetched as texts, they take
    // letters as well as numbers.
    static char vtype[kVertexBatch][3], curve[kVertexBatch][3];
    static double lon[kVertexBatch], lat[kVertexBatch];
    static short ind[6][kVertexBatch];
    char key[11];
    std::snprintf(key, sizeof key, "%s", record->segnum);
    auto& ctx = DefaultContext();
    ctx.Prepare("S_PIPEVERTEX", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_PIPEVERTEX", "S_PIPEVERTEX");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_PIPEVERTEX", {HostVar::Text(key, sizeof key)});
    PipelineVertex* last = nullptr;
    long seen = 0;
    while (ctx.sqlca().sqlcode >= 0) {
        ctx.Fetch("C_PIPEVERTEX",
                  {HostVar::Int32(refnum, ind[0]), HostVar::Text(vtype[0], 3, ind[1]),
                   HostVar::Text(curve[0], 3, ind[2]),
                   HostVar::Int32(ptnum, ind[3]), HostVar::Double(lon, ind[4]), HostVar::Double(lat, ind[5])},
                  kVertexBatch);
        if (ctx.sqlca().sqlcode < 0)
            break;
        const int batch = static_cast<int>(ctx.sqlca().sqlerrd[2] - seen);
        seen = ctx.sqlca().sqlerrd[2];
        for (int i = 0; i < batch; ++i) {
            auto* v = static_cast<PipelineVertex*>(std::calloc(1, sizeof(PipelineVertex)));
            if (!v) {
                grpWarning("Unable to allocate memory for new pipelines.");
                ctx.Close("C_PIPEVERTEX");
                return false;
            }
            v->lat = ind[5][i] == -1 ? 0.0 : lat[i];
            v->lon = ind[4][i] == -1 ? 0.0 : lon[i];
            if (last)
                last->next = v;
            else
                record->vertices = v;
            last = v;
        }
        if (batch < kVertexBatch) {
            ctx.Close("C_PIPEVERTEX");
            return true;
        }
    }
    ReportOnce("pipeline vertices", table, sql);
    ctx.Close("C_PIPEVERTEX");
    return false;
}

void ToMap(double lat, double lon, float* x, float* y)
{
    double e = 0.0, n = 0.0;
    lldrv(lat, lon, &e, &n, grpGetMapZone());
    *x = static_cast<float>(e);
    *y = static_cast<float>(n);
}

} // namespace

PipelineList* grpPipelineList()
{
    return &g_pipelines;
}

int grpProductClass(const char* prodCode)
{
    if (!prodCode)
        return 4;
    for (const char* c : {"BLKO", "BO/L", "BO/S", "COND", "OIL"})
        if (std::strcmp(prodCode, c) == 0)
            return 1;
    for (const char* c : {"BG/S", "BLKG", "G/C", "GAS", "LPRO"})
        if (std::strcmp(prodCode, c) == 0)
            return 2;
    return std::strcmp(prodCode, "G/O") == 0 ? 3 : 4;
}

PipelineRecord* grpNewPipeline()
{
    auto* r = static_cast<PipelineRecord*>(std::calloc(1, sizeof(PipelineRecord)));
    if (!r)
        return nullptr;
    if (g_pipelines.tail)
        g_pipelines.tail->next = r;
    else
        g_pipelines.head = r;
    g_pipelines.tail = r;
    ++g_pipelines.count;
    return r;
}

void grpFreeVertices(PipelineVertex* first)
{
    while (first) {
        PipelineVertex* next = first->next;
        std::free(first);
        first = next;
    }
}

void grpFreePipelines()
{
    for (PipelineRecord* r = g_pipelines.head; r;) {
        PipelineRecord* next = r->next;
        grpFreeVertices(r->vertices);
        std::free(r);
        r = next;
    }
    g_pipelines.head = g_pipelines.tail = nullptr;
    g_pipelines.count = 0;
    g_pipelines.loaded = 0;
}

int grpLoadPipelines()
{
    grpShowStatus();
    grpSetStatus("Getting Pipelines ...");
    for (int list = 151; list <= 155; ++list)
        grpClearDisplayList(list);
    grpFreePipelines();

    const std::string dataset = grpLayerDataset(21, 0);
    const std::string pli = dataset + "_PLI", plv = dataset + "_PLV";
    const std::string sql =
        "SELECT nvl(to_char(nsegnum),' '), nvl(to_char(npipelength),' '), nvl(noperator,' '), nvl(npipesize,' '), "
        "nvl(upper(nstatus),' '), nvl(upper(nprodcode),' '), nvl(to_char(norigblock),' '), nvl(norigext,' '), "
        "nvl(to_char(ndestblock),' '), nvl(ndestext,' '), nvl(norigscod,' '), nvl(ndestscod,' ') FROM " +
        pli +
        " WHERE nvl(nmaxlong,0) >= :c1 AND nvl(nminlong,0) <= :c2 AND   nvl(nmaxlat, 0) >= :c3 AND "
        "nvl(nminlat, 0) <= :c4 ";
    if (dataset.empty()) {
        // No usable dataset name: nothing is pasted into a statement.
        grpCloseStatus();
        return 0;
    }
    const MapBounds& b = grpGetMapBounds();
    double minLon = b.minLon, maxLon = b.maxLon, minLat = b.minLat, maxLat = b.maxLat;

    constexpr int kWidths[12] = {10, 7, 26, 7, 5, 5, 20, 4, 20, 4, 6, 6};
    static char cells[12][kSegmentBatch][27];
    auto& ctx = DefaultContext();
    ctx.Prepare("S_PIPELINE", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_PIPELINE", "S_PIPELINE");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_PIPELINE", {HostVar::Double(&minLon), HostVar::Double(&maxLon), HostVar::Double(&minLat),
                                HostVar::Double(&maxLat)});
    kvora::esql::HostVars out;
    // Texts are fetched into buffers of the widths above (terminator
    // included): longer values are cut.
    for (int c = 0; c < 12; ++c)
        out.push_back(kvora::esql::HostVar::Text(cells[c][0], 27));
    long seen = 0;
    int count = 0;
    while (ctx.sqlca().sqlcode >= 0) {
        ctx.Fetch("C_PIPELINE", out, kSegmentBatch);
        if (ctx.sqlca().sqlcode < 0)
            break;
        const int batch = static_cast<int>(ctx.sqlca().sqlerrd[2] - seen);
        seen = ctx.sqlca().sqlerrd[2];
        for (int i = 0; i < batch; ++i) {
            if (++count % 100 == 0) {
                char text[64];
                std::snprintf(text, sizeof text, "Getting pipelines ... [received:%d]", count);
                grpSetStatus(text);
            }
            char* t[12];
            for (int c = 0; c < 12; ++c) {
                t[c] = cells[c][i];
                t[c][kWidths[c] - 1] = '\0';
                grpTrimText(t[c]);
            }
            PipelineRecord* r = grpNewPipeline();
            if (!r) {
                grpWarning("Unable to allocate memory for new pipelines.");
                ctx.Close("C_PIPELINE");
                grpCloseStatus();
                return 0;
            }
            grpPutField(r->segnum, t[0]);
            grpPutField(r->pipeLength, t[1]);
            grpPutField(r->operatorName, t[2]);
            char abbreviation[32] = "";
            if (GetOperatorAbbrText(r->operatorName, abbreviation))
                grpPutField(r->operatorName, abbreviation);
            grpPutField(r->pipeSize, t[3]);
            grpPutField(r->status, t[4]);
            grpPutField(r->prodCode, t[5]);
            grpPutField(r->origBlock, t[6]);
            grpPutField(r->origExt, t[7]);
            grpPutField(r->destBlock, t[8]);
            grpPutField(r->destExt, t[9]);
            char code[8];
            std::snprintf(code, sizeof code, "%s", t[10]);
            grpPutField(r->origAreaName, grpGetAreaName(code));
            std::snprintf(code, sizeof code, "%s", t[11]);
            grpPutField(r->destAreaName, grpGetAreaName(code));
            if (!LoadVertices(r, plv)) {
                ctx.Close("C_PIPELINE");
                grpCloseStatus();
                return 0;
            }
        }
        if (batch < kSegmentBatch) {
            ctx.Close("C_PIPELINE");
            g_pipelines.loaded = 1;
            grpCloseStatus();
            return 1;
        }
    }
    ReportOnce("pipeline segments", pli, sql);
    ctx.Close("C_PIPELINE");
    return 0;
}

int grpPipelineLabelPoints(PipelineVertex* first, const MapBounds& b, PipelineLabelPoint* out, int max)
{
    int n = 0, i = 0, start = -1;
    PipelineVertex* startVertex = nullptr;
    for (PipelineVertex* v = first; v; v = v->next, ++i) {
        v->inside = b.minLat < v->lat && v->lat < b.maxLat && b.minLon < v->lon && v->lon < b.maxLon;
        if (v->inside && start < 0) {
            start = i;
            startVertex = v;
        }
        if (start < 0 || (v->inside && v->next))
            continue;
        // The run ends here: at an outside vertex or the line's last one.
        const int end = i;
        const int mid = (start + end) / 2;
        PipelineVertex* m = startVertex;
        for (int k = start; k < mid; ++k)
            m = m->next;
        PipelineLabelPoint p{start, end, m->lat, m->lon};
        if (end - start < 8 && (start + end) % 2 == 1 && m->next) {
            p.lat = (m->lat + m->next->lat) / 2.0;
            p.lon = (m->lon + m->next->lon) / 2.0;
        }
        if (n < max)
            out[n++] = p;
        start = -1;
    }
    return n;
}

void grpDrawPipeline(PipelineRecord* record, PipelineVertex* first)
{
    if (!record || !first)
        return;
    GrpDrawRecord& d = grpDrawRecord();
    d.list = 151;
    d.horizontal = 'c';
    d.vertical = 'a';
    int width = 1;
    if (mapgfx::GuiGetPipelineOption(4) == 1) {
        const int cls = grpProductClass(record->prodCode);
        d.colour = static_cast<short>(mapgfx::GuiGetPipelineOption(cls == 2 ? 6 : cls == 4 ? 7 : 5));
        // The drawing record has no alternate line style: gas-and-oil lines
        // are drawn twice as wide instead.
        if (cls == 3)
            width = 2;
    } else {
        d.colour = mapgfx::GuiGetLayerColor(21, 0);
    }
    d.lineWidth = static_cast<unsigned char>(width);
    d.dashed = std::strcmp(record->status, "ACT") != 0 ? 1 : 0;
    bool firstPoint = true;
    for (PipelineVertex* v = first; v; v = v->next) {
        ToMap(v->lat, v->lon, &d.x1, &d.y1);
        d.code = firstPoint ? 13 : 14;
        grpAddDrawRecord();
        firstPoint = false;
    }
    for (PipelineVertex* v = first; v; v = v->next) {
        ToMap(v->lat, v->lon, &d.x1, &d.y1);
        d.size = 10.0f;
        d.code = 2;
        grpAddDrawRecord();
    }
    PipelineLabelPoint points[kMaxLabelRuns];
    const int n = grpPipelineLabelPoints(first, grpGetMapBounds(), points, kMaxLabelRuns);
    for (int k = 0; k < n; ++k) {
        float x = 0.0f, y = 0.0f;
        ToMap(points[k].lat, points[k].lon, &x, &y);
        const struct
        {
            int list;
            const char* text;
            float dy;
        } labels[] = {{152, record->operatorName, 450.0f},
                      {153, record->segnum, 675.0f},
                      {154, record->prodCode, 900.0f},
                      {155, record->status, 1125.0f}};
        for (const auto& l : labels) {
            d.list = l.list;
            d.x1 = x;
            d.y1 = y - l.dy;
            d.textHeight = 150.0f;
            d.textAngle = 0.0f;
            grpSetRecordText(l.text);
            d.code = 22;
            grpAddDrawRecord();
        }
        d.list = 151;
    }
    d.dashed = 0;
    d.lineWidth = 1;
}

void grpDrawPipelines()
{
    long n = 0;
    for (PipelineRecord* r = g_pipelines.head; r; r = r->next, ++n) {
        // Ids stop at the end of the pipelines' range.
        const int id = grpPickId(kPickPipeline, n + 1);
        grpDrawRecord().pickId = id;
        if (id)
            grpSetPickLabel(id, r->segnum);
        grpDrawPipeline(r, r->vertices);
    }
}
