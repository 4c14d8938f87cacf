// The arithmetic of the 3-D map: the block box widened to the map size,
// the cube around the map's bounds and depth, the status texts of the
// view, and the placement of the picture on a printed page.
#pragma once

#include "KvUtilGeo.h"

#include <string>

// Widens the box by (n - 1) / 2 block widths and heights (integer
// division) on each side: 3 by 3 blocks cover the block and a margin of a
// block on every side; 2 behaves as 1.
void ZV3DWidenBox(CMinMax2Dd_t& box, int nx, int ny);

struct ZV3DCube
{
    double centerX = 0.0, centerY = 0.0;
    int centerZ = 0;            // -(depth / 2)
    int depth = 0;              // whole tick intervals below the deepest data
    double planeDiagonal = 0.0; // of the map's width and height
    double spaceDiagonal = 0.0; // of the plane diagonal and the depth
    // The viewport before its 10 % margin.
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool changed = false; // a new cube: the diagonal moved by 1 or more, width and height not 0
};

// The cube of the bounds and the deepest depth, with the tick interval
// (4000 when not positive); `lastDiagonal` is the space diagonal of the
// previous cube.
ZV3DCube ZV3DComputeCube(double xmin, double ymin, double xmax, double ymax, double maxZ, int interval,
                         double lastDiagonal);

// "Angle (Degree) x -70.0 y 0.0 z 30.0" and "Offset (Feet) x 0.0 y 0.0 z 0.0".
std::string ZV3DAngleText(double x, double y, double z);
std::string ZV3DOffsetText(double x, double y, double z);

// The picture of width x height pixels centred on a page, as large as it
// fits with its proportions kept.
struct ZV3DPlacement
{
    int left = 0, top = 0, width = 0, height = 0;
};
ZV3DPlacement ZV3DPlacePicture(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight);
