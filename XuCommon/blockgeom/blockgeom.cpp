// Lease-block classification (getblktyp).
//
// The block's bounding box is taken over all vertices.  Every edge is an
// east-west ("h") edge when it runs more across than up, else a north-south
// ("v") edge; it is aligned when its other extent stays below the
// tolerance.  An aligned edge lying on a box side and spanning more than
// half the box adds its end points that sit at the box corners to those
// corners' counts.  A clean rectangle, closed by repeating its first
// vertex, thus gives 2 at each corner.  When some edge is slanted, a count
// of exactly 2 marks a true corner.
//
// The edge records live in a vector sized to the polygon, so a block of
// any number of vertices is classified whole.
#include "blockgeom.h"

#include <cmath>
#include <vector>

namespace blockgeom {

namespace {

constexpr double kSentinel = 999999999.0;

enum class Side { None, North, South, East, West };

struct Edge
{
    double x1, y1, x2, y2;
    bool horizontal = false; // "h" edge, else "v"
    bool aligned = false;
    bool longEdge = false;   // spans more than half the box
    Side side = Side::None;
};

struct Box
{
    double xmin = kSentinel;
    double xmax = -kSentinel;
    double ymin = kSentinel;
    double ymax = -kSentinel;
};

bool Near(double a, double b)
{
    return std::fabs(a - b) < kTolerance;
}

Box BoundingBox(const double* x, const double* y, int n)
{
    Box b;
    for (int i = 0; i < n; ++i) {
        b.xmin = std::fmin(b.xmin, x[i]);
        b.xmax = std::fmax(b.xmax, x[i]);
        b.ymin = std::fmin(b.ymin, y[i]);
        b.ymax = std::fmax(b.ymax, y[i]);
    }
    return b;
}

Edge MakeEdge(const double* x, const double* y, int i, const Box& box)
{
    Edge e{x[i], y[i], x[i + 1], y[i + 1]};
    const double dx = std::fabs(e.x1 - e.x2);
    const double dy = std::fabs(e.y1 - e.y2);
    e.horizontal = dx > dy;
    e.aligned = e.horizontal ? dy < kTolerance : dx < kTolerance;
    if (!e.aligned)
        return e;
    if (e.horizontal) {
        if (Near(e.y1, box.ymin) && Near(e.y2, box.ymin))
            e.side = Side::South;
        if (Near(e.y1, box.ymax) && Near(e.y2, box.ymax))
            e.side = Side::North;
        e.longEdge = dx > std::fabs((box.xmax - box.xmin) * 0.5);
    } else {
        if (Near(e.x1, box.xmin) && Near(e.x2, box.xmin))
            e.side = Side::West;
        if (Near(e.x1, box.xmax) && Near(e.x2, box.xmax))
            e.side = Side::East;
        e.longEdge = dy > std::fabs((box.ymax - box.ymin) * 0.5);
    }
    return e;
}

// Adds the corner hits of one end point of an aligned long edge.
void CountEnd(const Edge& e, double px, double py, const Box& box, BlockCorners& c)
{
    switch (e.side) {
    case Side::North:
        c.nw += Near(px, box.xmin);
        c.ne += Near(px, box.xmax);
        break;
    case Side::South:
        c.sw += Near(px, box.xmin);
        c.se += Near(px, box.xmax);
        break;
    case Side::East:
        c.se += Near(py, box.ymin);
        c.ne += Near(py, box.ymax);
        break;
    case Side::West:
        c.sw += Near(py, box.ymin);
        c.nw += Near(py, box.ymax);
        break;
    case Side::None:
        break;
    }
}

int Flag(int count)
{
    return count == 2 ? 1 : 0;
}

} // namespace

BlockCorners ClassifyBlock(const double* x, const double* y, int n)
{
    BlockCorners c;
    if (n < 2)
        return c;
    const Box box = BoundingBox(x, y, n);

    bool irregular = false;
    for (int i = 0; i + 1 < n; ++i) {
        const Edge e = MakeEdge(x, y, i, box);
        if (!e.aligned) {
            irregular = true;
            continue;
        }
        if (!e.longEdge)
            continue;
        CountEnd(e, e.x1, e.y1, box, c);
        CountEnd(e, e.x2, e.y2, box, c);
    }
    if (!irregular)
        return c;

    const bool anyCorner = c.ne == 2 || c.se == 2 || c.sw == 2 || c.nw == 2;
    c = {anyCorner ? 1 : 2, Flag(c.ne), Flag(c.se), Flag(c.sw), Flag(c.nw)};
    return c;
}

} // namespace blockgeom

extern "C" void getblktyp(double* x, double* y, int* n, int* type, int* ne, int* se, int* sw, int* nw)
{
    const blockgeom::BlockCorners c = blockgeom::ClassifyBlock(x, y, *n);
    *type = c.type;
    *ne = c.ne;
    *se = c.se;
    *sw = c.sw;
    *nw = c.nw;
}
