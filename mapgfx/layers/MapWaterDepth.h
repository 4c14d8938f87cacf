// The water-depth grid of the map and its contouring.
#pragma once

#include "KvDbDepthContour.h"

#include <vector>

// Depths in metres by node (row r from the south, column c from the west:
// index r * cols + c); latitude and longitude in degrees.  `hasPoint` marks
// the nodes the database gave a value; the others are filled in with depth
// 0 and `isSet` 1 but are not contoured.
struct WaterDepthGrid
{
    double* depth = nullptr;
    double* lat = nullptr;
    double* lon = nullptr;
    unsigned char* isSet = nullptr;
    unsigned char* hasPoint = nullptr;
    int pointCount = 0;
    int cols = 0;
    int rows = 0;
    double minDepth = 0, maxDepth = 0;
    int gridKind = 0; // 1: 15-second NAD83 table, 0: 30-second NAD27 table
};

WaterDepthGrid& grpWaterDepthGrid();
// Allocates a grid of rows x cols with nothing set; false (and nothing
// allocated) when memory runs out.
bool grpAllocWaterDepthGrid(WaterDepthGrid& grid, int rows, int cols);
void grpFreeGrid(WaterDepthGrid& grid);
// Fills the nodes without a point (depth 0, own position) and the depth
// range; call after the points are in.
void grpFinishWaterDepthGrid(WaterDepthGrid& grid, int lowerLonSeconds, int lowerLatSeconds, int stepSeconds);

// The contour levels in metres for a depth range, ascending.
std::vector<double> grpWaterDepthLevels(double minDepth, double maxDepth);
// The lines of one level, in degrees (x longitude, y latitude); the caller
// frees them (grpFreePolyLine).
std::vector<PolyLine_t*> grpTraceLevel(const WaterDepthGrid& grid, double level);
// A traced line from degrees to map units of `zone`; the points of the
// 15-second NAD83 grid (kind 1) are shifted to NAD27 first.
void grpWaterDepthLineToMap(PolyLine_t* line, int gridKind, int zone);
// Every level traced, smoothed and posted into list 109.
void grpContourGrid(WaterDepthGrid& grid);
