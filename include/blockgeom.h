// Lease-block classification: which corners of a block's bounding box are
// true corners of the block, where a long north-south edge meets a long
// east-west edge.  Shared by every library that measures a well spot from a
// block corner (the loader library, the verification library and the corner
// libraries); each exports getblktyp under that name.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define BLOCKGEOM_API __attribute__((visibility("default")))
#else
#define BLOCKGEOM_API
#endif

// Classifies the polygon x[0..n-1], y[0..n-1] (grid coordinates; edges run
// from vertex i to i + 1, so a closed ring repeats its first vertex).
// type 0: every edge runs north-south or east-west within 10 units; the
//         corner values are counts of long-edge end points at each corner
//         (a clean rectangle gives 2 at each).
// type 1: some edge is slanted and at least one corner count was exactly 2;
//         the corner values are flags (1 where the count was 2).
// type 2: some edge is slanted and no count was 2; all corner values 0.
// Corners in the order north-east, south-east, south-west, north-west.
// Fewer than two vertices give type 0 and four zeros.  Any number of
// vertices is classified; nothing is written to x or y.
BLOCKGEOM_API void getblktyp(double* x, double* y, int* n, int* type, int* ne, int* se, int* sw, int* nw);

#ifdef __cplusplus
}

namespace blockgeom {

// Distance in grid units within which edges count as aligned and points as
// lying on a box side or at a corner.
inline constexpr double kTolerance = 10.0;

struct BlockCorners
{
    int type = 0;
    int ne = 0;
    int se = 0;
    int sw = 0;
    int nw = 0;
};

// The classification of getblktyp as a value; n below 2 gives type 0 and
// zeros.  A negative n counts as 0.
BLOCKGEOM_API BlockCorners ClassifyBlock(const double* x, const double* y, int n);

} // namespace blockgeom
#endif
