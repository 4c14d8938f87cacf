// The legend of the posts and the lease-block layer of the report map.
#include "mapgfx_multipost.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "KvUtilLLdrv.h"
#include "gdrv.h"

#include <algorithm>

namespace mapgfx {

namespace {

bool g_blocksShown = false;
int g_blocksZoom = 0;

// The corners of a zoom level in map data coordinates.
void LevelCorners(int level, GrpPointF& lowerLeft, GrpPointF& upperRight, GrpPointF& upperLeft)
{
    const MapExtent e = grpLevelExtent(level);
    const GrpTemplateTransform& t = grpDrawRecord().transform;
    lowerLeft = grpWorldToData(e.xmin, e.ymin, t);
    upperRight = grpWorldToData(e.xmax, e.ymax, t);
    upperLeft = grpWorldToData(e.xmin, e.ymax, t);
}

void ViewExtent(int level, double* dx, double* dy)
{
    GrpPointF ll, ur, ul;
    LevelCorners(level, ll, ur, ul);
    *dx = static_cast<double>(ur.x) - ll.x;
    *dy = static_cast<double>(ur.y) - ll.y;
}

void Square(double x, double y, double width, double height, int fillMode, bool outline)
{
    GrpDrawRecord& r = grpDrawRecord();
    const double xs[5] = {x, x + width, x + width, x, x};
    const double ys[5] = {y, y, y + height, y + height, y};
    r.fillMode = static_cast<unsigned char>(fillMode);
    for (int pass = 0; pass < (outline ? 2 : 1); ++pass) {
        if (pass == 1)
            r.fillMode = 0;
        for (int i = 0; i < 5; ++i) {
            r.code = i == 0 ? (pass == 0 ? 7 : 13) : (pass == 0 ? 8 : 14);
            r.x1 = static_cast<float>(xs[i]);
            r.y1 = static_cast<float>(ys[i]);
            grpAddDrawRecord();
        }
    }
}

void Frame(double x, double y, double dx, double dy)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = 1019;
    r.colour = 0;
    Square(x - 0.03 * dx, y - 0.0225 * dy, 0.33 * dx, 0.0325 * dy, 2, true);
}

void Swatch(short colour, double x, double y, double dx, double dy)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.colour = colour;
    Square(x - 0.022 * dx, y - 0.017 * dy, 0.0165 * dx, 0.0165 * dx, 1, true);
}

void Text(double x, double y, const std::string& text)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = 1020;
    r.colour = 7;
    r.code = 22;
    r.x1 = static_cast<float>(x);
    r.y1 = static_cast<float>(y);
    grpSetRecordText(text.c_str());
    grpAddDrawRecord();
}

} // namespace

bool getLegendPosition(int slot, double* x, double* y)
{
    *x = *y = 0;
    double fx = 0, fy = 0;
    if (slot == 99) {
        fx = 0.42;
        fy = 0.015;
    } else if (slot >= 0 && slot <= 8) {
        const double rows[3] = {0.06, 0.1, 0.16}, columns[3] = {0.05, 0.38, 0.71};
        fy = rows[slot / 3];
        fx = columns[slot % 3];
    } else {
        return false;
    }
    double dx = 0, dy = 0;
    ViewExtent(grpZoomLevel(), &dx, &dy);
    GrpPointF ll, ur, ul;
    LevelCorners(grpZoomLevel(), ll, ur, ul);
    *x = ul.x + dx * fx;
    *y = ul.y - dy * fy;
    return true;
}

void drawPostLegend()
{
    grpClearDisplayList(1020);
    grpClearDisplayList(1019);
    double dx = 0, dy = 0;
    ViewExtent(grpZoomLevel(), &dx, &dy);
    GrpDrawRecord& r = grpDrawRecord();
    r.horizontal = 'l';
    r.vertical = 'b';
    r.textHeight = static_cast<float>(0.011 * dy);
    r.background = 0;
    double x = 0, y = 0;
    getLegendPosition(99, &x, &y);
    Frame(x, y, dx, dy);
    r.lineWidth = 2;
    Text(x, y, "TAMBRIN REPORT LEASE MAP");
    r.lineWidth = 1;
    const PostRegistry& posts = grpPostRegistry();
    for (int i = 0; i < posts.Size(); ++i) {
        const PostRecord* p = posts.Get(i);
        getLegendPosition(i, &x, &y);
        if (x == 0 || y == 0)
            continue;
        r.background = 0;
        Frame(x, y, dx, dy);
        Text(x, y, p->title + "(" + std::to_string(p->count) + ")");
        r.background = 1;
        Swatch(static_cast<short>(p->colour), x, y, dx, dy);
    }
    r.code = 20;
    grpAddDrawRecord();
    r.background = 1;
}

void clearLeaseBlocks()
{
    grpClearDisplayList(110);
    grpClearDisplayList(111);
    g_blocksShown = false;
}

void getLeaseBlocks(int force)
{
    bool connected = false;
    if (grpEntryKind() == kMapEntryLeaseBlk) {
        if (!GuiGetLayerOn(4)) {
            if (g_blocksShown)
                clearLeaseBlocks();
        } else {
            clearLeaseBlocks();
            double dx = 0, dy = 0, dx0 = 0, dy0 = 0;
            ViewExtent(grpZoomLevel(), &dx, &dy);
            ViewExtent(0, &dx0, &dy0);
            const bool zoomed = dx < 0.15 * dx0;
            g_blocksZoom = zoomed ? 1 : 0;
            if (zoomed || force) {
                const MapExtent e = grpCurrentExtent();
                const GrpTemplateTransform& t = grpDrawRecord().transform;
                double latMin = 300000, lonMin = 300000, latMax = -300000, lonMax = -300000;
                const float cx[4] = {e.xmin, e.xmax, e.xmax, e.xmin}, cy[4] = {e.ymin, e.ymin, e.ymax, e.ymax};
                for (int i = 0; i < 4; ++i) {
                    const GrpPointF p = grpWorldToData(cx[i], cy[i], t);
                    // Grid feet in, degrees out, as the posts' own conversion.
                    double lat = 0, lon = 0;
                    CKvUtilLLdrv::XYdrv(p.x, p.y, &lat, &lon, 115, 0, 1, 100.0f, 0, 0);
                    latMin = std::min(latMin, lat);
                    latMax = std::max(latMax, lat);
                    lonMin = std::min(lonMin, lon);
                    lonMax = std::max(lonMax, lon);
                }
                // The view's box is the map bounds the block loader queries.
                grpSetMapExtent(latMin, lonMin, latMax, lonMax);
                MapBounds bounds;
                bounds.minLat = latMin;
                bounds.maxLat = latMax;
                bounds.minLon = lonMin;
                bounds.maxLon = lonMax;
                grpSetMapBounds(bounds);
                grpSetMapZone(115);
                if (!OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase())) {
                    grpCloseStatus();
                    return;
                }
                connected = true;
                grpEnableStatusCancel(0);
                grpShowStatus();
                grpSetStatus("Getting Lease Blocks ...");
                grpLoadLeaseBlocks(force && grpZoomLevel() == 0 ? 1 : 0);
                grpCloseStatus();
                grpEnableStatusCancel(1);
                g_blocksShown = true;
            }
        }
    }
    if (connected)
        OraLogoff();
}

bool grpLeaseBlocksShown()
{
    return g_blocksShown;
}

int grpBlocksZoomFlag()
{
    return g_blocksZoom;
}

} // namespace mapgfx
