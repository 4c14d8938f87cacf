// Outline point lists: bounding box, freeing, smoothing and a label point
// inside a closed outline.
#include "mapgfx_data.h"

#include "gdrv.h"

#include <vector>

void grpPolyLineBounds(PolyBounds* bounds, const PolyLine_t* line)
{
    if (!bounds || !line || !line->head)
        return;
    const PolyVertex_t* p = line->head;
    *bounds = {p->x, p->x, p->y, p->y};
    for (p = p->next; p; p = p->next) {
        if (p->x < bounds->xmin)
            bounds->xmin = p->x;
        if (p->x > bounds->xmax)
            bounds->xmax = p->x;
        if (p->y < bounds->ymin)
            bounds->ymin = p->y;
        if (p->y > bounds->ymax)
            bounds->ymax = p->y;
    }
}

void grpFreePolyLine(PolyLine_t* line)
{
    PolyLineFree(line);
}

void grpSmoothPolyLine(PolyLine_t* line, int passes)
{
    PolyLineSmooth(line, passes);
}

int grpPolygonLabelPoint(const PolyLine_t* line, float out[2])
{
    if (!line || !line->head || !out)
        return 0;
    struct Edge
    {
        double m, c, x1, x2;
    };
    std::vector<Edge> edges;
    auto addEdge = [&edges](const PolyVertex_t& a, const PolyVertex_t& b) {
        const double m = (b.y - a.y) / (b.x - a.x);
        edges.push_back({m, a.y - m * a.x, a.x, b.x});
    };
    for (const PolyVertex_t* p = line->head; p && p->next; p = p->next)
        addEdge(*p, *p->next);
    if (line->tail->x != line->head->x || line->tail->y != line->head->y)
        addEdge(*line->tail, *line->head);

    const MapBounds& b = grpGetMapBounds();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    lldrv(b.minLat, b.minLon, &x0, &y0, grpGetMapZone());
    lldrv(b.maxLat, b.maxLon, &x1, &y1, grpGetMapZone());

    double sumX = 0, sumY = 0;
    int inside = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = x0 + i * (x1 - x0) * 0.010101010101010102;
        for (int j = 0; j < 75; ++j) {
            const double y = y0 + j * (y1 - y0) * 0.013513513513513514;
            int crossings = 0;
            for (const Edge& e : edges) {
                // The edge counts when x lies strictly within its X range (the
                // same as its height lying strictly within its Y range for a
                // sloped edge), so horizontal edges count too; vertical never.
                const bool between = (x > e.x1 && x < e.x2) || (x > e.x2 && x < e.x1);
                const double h = e.m * x + e.c;
                if (between && h > y)
                    ++crossings;
            }
            if (crossings % 2 == 1) {
                sumX += x;
                sumY += y;
                ++inside;
            }
        }
    }
    if (inside == 0)
        return 0;
    out[0] = static_cast<float>(sumX / inside);
    out[1] = static_cast<float>(sumY / inside);
    return 1;
}
