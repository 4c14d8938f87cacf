// Water-depth contours: the grid read around the map, the levels in feet,
// the cell-by-cell trace of each level, and the labelled lines of list 109.
#include "MapWaterDepth.h"

#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "gdrv.h"
#include "kvesql.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

constexpr int kDepthBatch = 200;

WaterDepthGrid g_grid;
std::string g_tableName;
bool g_depthFailed = false;

// Edge flags: bit 0 crossed, bit 1 used.
struct EdgeFlags
{
    std::vector<unsigned char> h, v; // h: rows x (cols-1), v: (rows-1) x cols
};

struct Crossing
{
    double x, y; // longitude, latitude
};

class Tracer
{
public:
    Tracer(const WaterDepthGrid& g, double level) : m_g(g), m_level(level)
    {
        const int R = g.rows, C = g.cols;
        m_f.h.assign(static_cast<std::size_t>(R * std::max(C - 1, 0)), 0);
        m_f.v.assign(static_cast<std::size_t>(std::max(R - 1, 0) * C), 0);
        for (int r = 0; r < R; ++r)
            for (int c = 0; c + 1 < C; ++c)
                m_f.h[static_cast<std::size_t>(r * (C - 1) + c)] = Crosses(Node(r, c), Node(r, c + 1)) ? 1 : 0;
        for (int r = 0; r + 1 < R; ++r)
            for (int c = 0; c < C; ++c)
                m_f.v[static_cast<std::size_t>(r * C + c)] = Crosses(Node(r, c), Node(r + 1, c)) ? 1 : 0;
    }

    std::vector<PolyLine_t*> All()
    {
        std::vector<PolyLine_t*> lines;
        const int R = m_g.rows, C = m_g.cols;
        for (int r = 0; r + 1 < R; ++r) {
            for (int c = 0; c + 1 < C; ++c)
                if (H(r, c) == 1)
                    if (PolyLine_t* l = Trace(true, c, r))
                        lines.push_back(l);
            for (int c = 0; c + 1 < C; ++c)
                if (V(r, c) == 1)
                    if (PolyLine_t* l = Trace(false, c, r))
                        lines.push_back(l);
        }
        return lines;
    }

private:
    int Node(int r, int c) const { return r * m_g.cols + c; }

    double Depth(int n) const
    {
        const double d = m_g.depth[n];
        return d == m_level ? d + 1e-8 : d;
    }

    bool Crosses(int a, int b) const
    {
        // Departure: nodes the database had no point for are left out, not
        // counted as depth 0; a depth of 0 there is invented, and every
        // contour level would ring each data hole as a false shoal.
        if (m_g.hasPoint && (!m_g.hasPoint[a] || !m_g.hasPoint[b]))
            return false;
        const double da = Depth(a), db = Depth(b);
        return (da < m_level && m_level < db) || (db < m_level && m_level < da);
    }

    unsigned char& H(int r, int c) { return m_f.h[static_cast<std::size_t>(r * (m_g.cols - 1) + c)]; }
    unsigned char& V(int r, int c) { return m_f.v[static_cast<std::size_t>(r * m_g.cols + c)]; }

    // Edge e of cell (c, r): 0 bottom, 1 right, 2 top, 3 left.
    unsigned char& Edge(int c, int r, int e)
    {
        switch (e) {
        case 0: return H(r, c);
        case 1: return V(r, c + 1);
        case 2: return H(r + 1, c);
        default: return V(r, c);
        }
    }

    Crossing Point(int c, int r, int e) const
    {
        int a = 0, b = 0;
        switch (e) {
        case 0: a = Node(r, c); b = Node(r, c + 1); break;
        case 1: a = Node(r, c + 1); b = Node(r + 1, c + 1); break;
        case 2: a = Node(r + 1, c); b = Node(r + 1, c + 1); break;
        default: a = Node(r, c); b = Node(r + 1, c); break;
        }
        const double da = Depth(a), db = Depth(b);
        const double t = (m_level - da) / (db - da);
        if (e == 0 || e == 2)
            return {m_g.lon[a] + t * (m_g.lon[b] - m_g.lon[a]), m_g.lat[a]};
        return {m_g.lon[a], m_g.lat[a] + t * (m_g.lat[b] - m_g.lat[a])};
    }

    bool CellInside(int c, int r) const
    {
        if (c < 0 || c > m_g.cols - 2 || r < 0 || r > m_g.rows - 2)
            return false;
        if (!m_g.hasPoint)
            return true;
        // A cell with a corner the database did not give is left out.
        return m_g.hasPoint[Node(r, c)] && m_g.hasPoint[Node(r, c + 1)] && m_g.hasPoint[Node(r + 1, c)] &&
               m_g.hasPoint[Node(r + 1, c + 1)];
    }

    // Candidate exits of a cell other than the entry.
    int Candidates(int c, int r, int entry, int* exits)
    {
        int n = 0;
        for (int k = 1; k <= 3; ++k) {
            const int e = (entry + k) % 4;
            if (Edge(c, r, e) == 1)
                exits[n++] = e;
        }
        return n;
    }

    void Add(PolyLine_t* line, const Crossing& p, bool front) { PolyLineAddPoint(line, p.x, p.y, front ? 1 : 0); }

    PolyLine_t* Trace(bool horizontal, int c0, int r0)
    {
        int c = c0, r = r0;
        int entry = horizontal ? 0 : 3;
        if (!CellInside(c, r)) {
            if (horizontal || c0 == 0)
                return nullptr;
            // The start cell is left out: trace from the left cell only.
            c = c0 - 1;
            entry = 1;
            if (!CellInside(c, r))
                return nullptr;
        }
        const Crossing start = Point(c, r, entry);
        int exits[3];
        if (Candidates(c, r, entry, exits) == 0)
            return nullptr;
        PolyLine_t* line = PolyLineNew();
        if (!line)
            return nullptr;
        Add(line, start, false);
        Edge(c, r, entry) |= 2;
        bool reversed = entry == 1; // already going left of the start edge
        bool front = reversed;
        bool first = true;
        for (;;) {
            int n = 1 + Candidates(c, r, entry, exits);
            int exit = -1;
            if (first) {
                exit = n > 1 ? exits[0] : -1;
                first = false;
            } else if (n == 2) {
                exit = exits[0];
            } else if (n == 4) {
                const double m = (Depth(Node(r, c)) + Depth(Node(r, c + 1)) + Depth(Node(r + 1, c + 1)) +
                                  Depth(Node(r + 1, c))) /
                                 4.0;
                const int corners[4] = {Node(r, c), Node(r, c + 1), Node(r + 1, c + 1), Node(r + 1, c)};
                const double p = Depth(corners[(entry + 1) % 4]);
                const bool between = (p < m_level && m_level < m) || (m < m_level && m_level < p);
                exit = between ? (entry + 1) % 4 : (entry + 3) % 4;
            } else {
                // Closed: back at the start.
                if (line->head)
                    PolyLineAddPoint(line, line->head->x, line->head->y, 0);
                line->closed = 1;
                return line;
            }
            if (exit < 0)
                return line;
            Add(line, Point(c, r, exit), front);
            Edge(c, r, exit) |= 2;
            int nc = c, nr = r, nentry = 0;
            switch (exit) {
            case 0: nr = r - 1; nentry = 2; break;
            case 1: nc = c + 1; nentry = 3; break;
            case 2: nr = r + 1; nentry = 0; break;
            default: nc = c - 1; nentry = 1; break;
            }
            if (!CellInside(nc, nr)) {
                if (reversed || horizontal)
                    return line;
                reversed = true;
                front = true;
                if (c0 == 0 || !CellInside(c0 - 1, r0))
                    return line;
                c = c0 - 1;
                r = r0;
                entry = 1;
                first = false;
                continue;
            }
            c = nc;
            r = nr;
            entry = nentry;
        }
    }

    const WaterDepthGrid& m_g;
    double m_level;
    EdgeFlags m_f;
};

void DepthError(const std::string& sql, const std::string& table)
{
    if (!g_depthFailed) {
        if (DefaultContext().sqlca().sqlcode == -942) {
            std::string t = table;
            OraCheckTableAccess(t.data(), 0);
        } else {
            OraReportError(sql.c_str());
        }
        grpWarning("Due to a database error, unable\nto post water depth contours");
    }
    g_depthFailed = true;
}

int SecondsBound(double degrees, int step, int side)
{
    const int t = static_cast<int>(-degrees * 3600.0);
    return (side - t / step) * step;
}

int WaterDepthOn()
{
    return mapgfx::GuiGetLayerOn(10) == 1;
}

int LoadWaterDepthStep()
{
    grpPostWaterDepthContours();
    return 1;
}

void ReleaseWaterDepth()
{
    grpClearDisplayList(109);
    grpFreeWaterDepthGrid();
}


const MapLoadStepRegistrar g_depthStep(MapLoadStep{kMapLoadWaterDepth, "Getting Water Depth Contours ...", WaterDepthOn,
                                                   LoadWaterDepthStep, ReleaseWaterDepth, true, true,
                                                   nullptr, nullptr});

} // namespace

WaterDepthGrid& grpWaterDepthGrid()
{
    return g_grid;
}

bool grpAllocWaterDepthGrid(WaterDepthGrid& grid, int rows, int cols)
{
    grpFreeGrid(grid);
    if (rows <= 0 || cols <= 0)
        return false;
    const std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    grid.depth = new (std::nothrow) double[n]();
    grid.lat = new (std::nothrow) double[n]();
    grid.lon = new (std::nothrow) double[n]();
    grid.isSet = new (std::nothrow) unsigned char[n]();
    grid.hasPoint = new (std::nothrow) unsigned char[n]();
    if (!grid.depth || !grid.lat || !grid.lon || !grid.isSet || !grid.hasPoint) {
        grpFreeGrid(grid);
        return false;
    }
    grid.rows = rows;
    grid.cols = cols;
    return true;
}

void grpFreeGrid(WaterDepthGrid& grid)
{
    delete[] grid.depth;
    delete[] grid.lat;
    delete[] grid.lon;
    delete[] grid.isSet;
    delete[] grid.hasPoint;
    grid = WaterDepthGrid{};
}

void grpFinishWaterDepthGrid(WaterDepthGrid& grid, int lowerLon, int lowerLat, int step)
{
    bool any = false;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            const int i = r * grid.cols + c;
            if (grid.isSet[i]) {
                grid.hasPoint[i] = 1;
                if (!any) {
                    grid.minDepth = grid.maxDepth = grid.depth[i];
                    any = true;
                }
                grid.minDepth = std::min(grid.minDepth, grid.depth[i]);
                grid.maxDepth = std::max(grid.maxDepth, grid.depth[i]);
            }
        }
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            const int i = r * grid.cols + c;
            if (!grid.isSet[i]) {
                grid.lon[i] = (lowerLon + c * step) / 3600.0;
                grid.lat[i] = (lowerLat + r * step) / 3600.0;
                grid.depth[i] = 0;
                grid.isSet[i] = 1;
            }
        }
}

std::vector<double> grpWaterDepthLevels(double minDepth, double maxDepth)
{
    std::vector<double> levels;
    if (maxDepth <= 6.096)
        return levels;
    for (double feet = 20;; ) {
        const double metres = feet * 0.3048;
        if (metres >= maxDepth)
            break;
        if (metres > minDepth)
            levels.push_back(metres);
        feet += feet < 100 ? 20 : feet < 500 ? 50 : feet < 1000 ? 100 : 1000;
    }
    return levels;
}

std::vector<PolyLine_t*> grpTraceLevel(const WaterDepthGrid& grid, double level)
{
    if (!grid.depth || grid.rows < 2 || grid.cols < 2)
        return {};
    Tracer t(grid, level);
    return t.All();
}

void grpWaterDepthLineToMap(PolyLine_t* line, int gridKind, int zone)
{
    for (PolyLinePoint_t* p = line->head; p; p = p->next) {
        double lon = p->x, lat = p->y;
        if (gridKind == 1) {
            int status = 0;
            Nadcon83To27(p->x, p->y, &lon, &lat, &status);
        }
        lldrv(lat, lon, &p->x, &p->y, zone);
    }
}

void grpContourGrid(WaterDepthGrid& grid)
{
    GrpDrawRecord& r = grpDrawRecord();
    const int zone = grpGetMapZone();
    for (double level : grpWaterDepthLevels(grid.minDepth, grid.maxDepth)) {
        for (PolyLine_t* line : grpTraceLevel(grid, level)) {
            if (line->count > 5) {
                grpWaterDepthLineToMap(line, grid.gridKind, zone);
                grpSmoothPolyLine(line, 4);
                r.colour = mapgfx::GuiGetLayerColor(10, 0);
                r.list = 109;
                r.horizontal = 'c';
                r.vertical = 'o';
                char label[32];
                std::snprintf(label, sizeof label, "%.0f", level * 3.280839895013123);
                grpDrawLabelledPointList(line, label, 200.0f);
            }
            grpFreePolyLine(line);
        }
    }
}

int grpWaterDepthTableExists(const char* gridName)
{
    std::string table = std::string(grpGetOwner()) + "." + (gridName ? gridName : "") + "_WDV";
    return OraCheckTableAccess(table.data(), 0);
}

void grpLoadWaterDepthGrid()
{
    grpFreeGrid(g_grid);
    const MapBounds& b = grpGetMapBounds();
    const double dLat = (b.maxLat - b.minLat) * 0.2, dLon = (b.maxLon - b.minLon) * 0.2;
    const double minLat = b.minLat - dLat, maxLat = b.maxLat + dLat, minLon = b.minLon - dLon, maxLon = b.maxLon + dLon;
    int step = 0, kind = 0;
    if (grpWaterDepthTableExists("GULF15")) {
        g_tableName = "GULF15";
        step = 15;
        kind = 1;
    } else if (grpWaterDepthTableExists("GULF_MEXICO")) {
        g_tableName = "GULF_MEXICO";
        step = 30;
        kind = 0;
    } else {
        return;
    }
    const std::string table = std::string(grpGetOwner()) + "." + g_tableName + "_WDV";
    int lowLon = SecondsBound(minLon, step, -1), highLon = SecondsBound(maxLon, step, 1);
    int lowLat = SecondsBound(minLat, step, -1), highLat = SecondsBound(maxLat, step, 1);
    const int cols = (highLon - lowLon) / step + 1, rows = (highLat - lowLat) / step + 1;
    const std::string blanks(22, ' ');
    const std::string sql = "SELECT lat,lon,depth FROM " + table + blanks + "WHERE lon between :c1 and :c2 and" + blanks +
                            "lat between :c3 and :c4" + blanks + "ORDER BY lat, lon";
    auto& ctx = DefaultContext();
    ctx.Prepare("S_WATERDEPTH", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_WATERDEPTH", "S_WATERDEPTH");
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_WATERDEPTH",
                 {HostVar::Int32(&lowLon), HostVar::Int32(&highLon), HostVar::Int32(&lowLat), HostVar::Int32(&highLat)});
    if (ctx.sqlca().sqlcode < 0) {
        DepthError(sql, table);
        ctx.Close("C_WATERDEPTH");
        return;
    }
    if (!grpAllocWaterDepthGrid(g_grid, rows, cols)) {
        ctx.Close("C_WATERDEPTH");
        return;
    }
    g_grid.gridKind = kind;
    int lat[kDepthBatch], lon[kDepthBatch];
    double depth[kDepthBatch];
    long total = 0;
    for (;;) {
        ctx.Fetch("C_WATERDEPTH", {HostVar::Int32(lat), HostVar::Int32(lon), HostVar::Double(depth)}, kDepthBatch);
        if (ctx.sqlca().sqlcode < 0) {
            DepthError(sql, table);
            ctx.Close("C_WATERDEPTH");
            grpFreeGrid(g_grid);
            return;
        }
        const long got = ctx.sqlca().sqlerrd[2] - total;
        for (long i = 0; i < got; ++i) {
            const int r = (lat[i] - lowLat) / step, c = (lon[i] - lowLon) / step;
            if (r < 0 || r >= rows || c < 0 || c >= cols)
                continue;
            const int n = r * cols + c;
            g_grid.isSet[n] = 1;
            g_grid.depth[n] = depth[i];
            g_grid.lat[n] = lat[i] / 3600.0;
            g_grid.lon[n] = lon[i] / 3600.0;
        }
        total += got;
        if (got < kDepthBatch)
            break;
    }
    ctx.Close("C_WATERDEPTH");
    g_grid.pointCount = static_cast<int>(total);
    if (total == 0)
        return;
    grpFinishWaterDepthGrid(g_grid, lowLon, lowLat, step);
}

void grpFreeWaterDepthGrid()
{
    grpFreeGrid(g_grid);
}

void grpPostWaterDepthContours()
{
    grpLoadWaterDepthGrid();
    GrpDrawRecord& r = grpDrawRecord();
    r.colour = mapgfx::GuiGetLayerColor(10, 0);
    r.list = 109;
    if (g_grid.pointCount > 0)
        grpContourGrid(g_grid);
    grpFreeWaterDepthGrid();
}

namespace {
const bool g_depthFree = [] {
    grpRegisterMapDataFree(grpFreeWaterDepthGrid);
    return true;
}();
} // namespace
