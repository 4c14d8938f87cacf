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

// A rectangle filled in `fillMode` (1 translucent), or with fill mode 0 its
// outline.
void Square(double x, double y, double width, double height, int fillMode)
{
    GrpDrawRecord& r = grpDrawRecord();
    const double xs[5] = {x, x + width, x + width, x, x};
    const double ys[5] = {y, y, y + height, y + height, y};
    r.fillMode = static_cast<unsigned char>(fillMode);
    for (int i = 0; i < 5; ++i) {
        r.code = i == 0 ? (fillMode ? 7 : 13) : (fillMode ? 8 : 14);
        r.x1 = static_cast<float>(xs[i]);
        r.y1 = static_cast<float>(ys[i]);
        grpAddDrawRecord();
    }
}

// The swatch of a post: the fill in the intensities its leases were drawn
// in (the left half active, the right half inactive when it drew both),
// outlined in the post's colour.
void Swatch(const PostRecord& post, double x, double y, double dx, double dy)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.list = 1020;
    r.colour = static_cast<short>(post.colour);
    const double left = x - 0.022 * dx, bottom = y - 0.017 * dy, side = 0.0165 * dx;
    const bool both = post.active && post.inactive;
    if (both || !post.inactive)
        Square(left, bottom, both ? side / 2 : side, side, 1);
    if (post.inactive) {
        r.dim = 1;
        Square(both ? left + side / 2 : left, bottom, both ? side / 2 : side, side, 1);
        r.dim = 0;
    }
    Square(left, bottom, side, side, 0);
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

// The parts of the view's height the legend's rows take with their
// texts and swatches: the title and rows 0.06 and 0.1 above, rows 0.91
// and 0.95 below.
constexpr double kTopBand = 0.125, kBottomBand = 0.11;
constexpr int kTopEntries = 6;

} // namespace

void grpLegendBands(double* top, double* bottom)
{
    *top = kTopBand;
    *bottom = grpPostRegistry().Size() > kTopEntries ? kBottomBand : 0.0;
}

bool getLegendPosition(int slot, double* x, double* y)
{
    *x = *y = 0;
    double fx = 0, fy = 0;
    if (slot == 99) {
        fx = 0.42;
        fy = 0.015;
    } else if (slot >= 0 && slot < kPostLimit) {
        // Ten places in rows of three, in the bands above and below the
        // region map that the whole view leaves free: a third row under the
        // second (at 0.16) lay over the top of the map, and there was no
        // place for the tenth post.
        const double rows[4] = {0.06, 0.1, 0.91, 0.95}, columns[3] = {0.05, 0.38, 0.71};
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
    // Zoomed in, the map fills the bands the whole view leaves free: they
    // are drawn over in the background colour (list 1019, drawn after the
    // map's lists and before the legend's), a margin the legend stands on.
    if (grpZoomLevel() > 0) {
        GrpPointF ll, ur, ul;
        LevelCorners(grpZoomLevel(), ll, ur, ul);
        double top = 0, bottom = 0;
        grpLegendBands(&top, &bottom);
        r.list = 1019;
        r.colour = static_cast<short>(grpBackgroundIndex());
        r.background = 0;
        Square(ll.x, ul.y - dy * top, dx, dy * top, 2);
        if (bottom > 0)
            Square(ll.x, ll.y, dx, dy * bottom, 2);
        r.code = 20;
        grpAddDrawRecord();
        r.fillMode = 0;
    }
    // No opaque frames behind the entries: they blanked the map under
    // them.  The texts take the background's contrasting colour instead,
    // as the swatches do.
    r.background = 1;
    double x = 0, y = 0;
    getLegendPosition(99, &x, &y);
    r.lineWidth = 2;
    Text(x, y, "TAMBRIN REPORT LEASE MAP");
    r.lineWidth = 1;
    const PostRegistry& posts = grpPostRegistry();
    for (int i = 0; i < posts.Size(); ++i) {
        const PostRecord* p = posts.Get(i);
        if (!getLegendPosition(i, &x, &y))
            continue;
        Text(x, y, p->title + "(" + std::to_string(p->count) + ")");
        Swatch(*p, x, y, dx, dy);
    }
    r.code = 20;
    grpAddDrawRecord();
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
