// Plane geometry shared by the map program and its libraries: label and
// corner points of outlines, extents, viewport fitting, rotation, angles,
// distances, output offsets, outline orientation, outline adjacency and
// crossings, and the conversion of window pixels into map points.
//
// An outline is a std::vector<CKvDispPoint>; it is closed when its first and
// last points have exactly equal X and Y.  Every point an operation returns
// is a new point with Z 0 and the pen down.
#pragma once

#include "KvDispPoint.h"
#include "KvRect.h"

#include <vector>

class CKvMapBounds;

// The box of four doubles: minimum X, maximum X, minimum Y, maximum Y.
class CMinMax2Dd_t
{
public:
    CMinMax2Dd_t() = default;
    // The box of a lower-left and an upper-right corner.
    CMinMax2Dd_t(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
        : m_dMinX(lowerLeft.GetX()), m_dMaxX(upperRight.GetX()), m_dMinY(lowerLeft.GetY()), m_dMaxY(upperRight.GetY())
    {
    }
    CMinMax2Dd_t(const CMinMax2Dd_t&) = default;
    CMinMax2Dd_t& operator=(const CMinMax2Dd_t&) = default;
    ~CMinMax2Dd_t() = default;

    CKvDispPoint GetMin() const { return CKvDispPoint(m_dMinX, m_dMinY, 0.0, true); }
    CKvDispPoint GetMax() const { return CKvDispPoint(m_dMaxX, m_dMaxY, 0.0, true); }

    double m_dMinX = 0.0;
    double m_dMaxX = 0.0;
    double m_dMinY = 0.0;
    double m_dMaxY = 0.0;
};

// Label point of a closed ring (its last point repeats its first) by a
// 101 x 101 raster over its bounding box: the mean cell of the cells inside
// the ring, or the box centre when no cell is inside.
void FindPolygonCenterPoint(const double* x, const double* y, int n, double* centerX, double* centerY);

class CKvUtilGeo
{
public:
    CKvUtilGeo() = default;
    CKvUtilGeo(const CKvUtilGeo&) = default;
    CKvUtilGeo& operator=(const CKvUtilGeo&) = default;
    virtual ~CKvUtilGeo() = default;

    // Corner points: the first point with the best key (X + Y or X - Y).
    static CKvDispPoint S_FindPolyUpRight(std::vector<CKvDispPoint>& outline);
    static CKvDispPoint S_FindPolyUpLeft(std::vector<CKvDispPoint>& outline);
    static CKvDispPoint S_FindPolyDownLeft(std::vector<CKvDispPoint>& outline);
    static CKvDispPoint S_FindPolyDownRight(std::vector<CKvDispPoint>& outline);
    static CKvDispPoint S_FindPolyUpCenter(std::vector<CKvDispPoint>& outline);
    static CKvDispPoint S_FindPolyDownCenter(std::vector<CKvDispPoint>& outline);
    // A label point inside the outline (closed here when it is open).
    static CKvDispPoint S_FindPolylineCenter(std::vector<CKvDispPoint>& outline);

    static CMinMax2Dd_t PolyLineGetMinMax(std::vector<CKvDispPoint>& outline);
    static void S_FindPolyHeightAndWidth(std::vector<CKvDispPoint>& outline, double& height, double& width);

    // Grows the box (upper-right corner only) to the wanted height/width ratio.
    void AdjustViewportRatio(CKvDispPoint& min, CKvDispPoint& max, double ratio);
    // Adds factor times the width and height as a margin on every side.
    void AddViewport(CKvDispPoint& min, CKvDispPoint& max, double factor);

    // Counter-clockwise rotation about a centre, in degrees.
    static void RotatePoint(CKvDispPoint& point, const CKvDispPoint& center, double degrees);
    static void RotatePolyline(std::vector<CKvDispPoint>& outline, const CKvDispPoint& center, double degrees);

    static double GetDeltaX(CKvDispPoint a, CKvDispPoint b);
    static double GetDeltaY(CKvDispPoint a, CKvDispPoint b);
    // Direction from a to b, degrees counter-clockwise from +X, in [0, 360).
    static double FindAngle(CKvDispPoint a, CKvDispPoint b);
    static double GetDistance(CKvDispPoint a, CKvDispPoint b);
    // b - a, divided by the scale for units 0, and further turned from map
    // metres into paper inches for units 1; plain differences otherwise.
    static void S_GetOffsetOf2Points(const CKvDispPoint& a, const CKvDispPoint& b, double& dx, double& dy,
                                     int scale, int units);
    // True when the outline runs clockwise; sets *error to 2 for too few
    // points or no area.
    static bool S_FindDirection(const std::vector<CKvDispPoint>& outline, int* error);
    // Date as year * 10000 + month * 100 + day; elevation in kilometres.
    static void S_FindMagneticDeclination(double latitude, double longitude, double elevation, int date,
                                          double* declination, int* status);

    // Adjacency of outlines (edges overlapping along a common line) and
    // adjoining (a shared vertex, or a vertex of b on an edge of a).
    bool HaveSameSlope(CKvDispPoint p0, CKvDispPoint p1, CKvDispPoint p2, CKvDispPoint p3);
    bool AreTheyAdjoining(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b);
    bool AreTheyAdjacent(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b);

    // Height: full vertical extent; width: across the outline at the point.
    static void S_FindSpecialPolyHeightAndWidth(std::vector<CKvDispPoint>& outline, CKvDispPoint at,
                                                double& height, double& width);
    // Height and width across the outline through the point.
    static void S_FindPolyHeightAndWidthAtPoint(std::vector<CKvDispPoint>& outline, CKvDispPoint at,
                                                double& height, double& width);

    // Window pixel to map point, the window filled by the bounds' grid corners.
    static CKvDispPoint ConvertWindowsPt(CRect window, CKvMapBounds bounds, CKvDispPoint pixel);
    // New default bounds whose grid corners are those of the picked rectangle.
    static CKvMapBounds GetPickedMapBounds(RECT& pick, CRect window, CKvMapBounds bounds);

private:
    static bool S_FindDirection2(const std::vector<CKvDispPoint>& outline, int* error);
    static void S_FindXIntersection(CKvDispPoint at, std::vector<CKvDispPoint>& outline, double& x1, double& x2);
    static void S_FindYIntersection(CKvDispPoint at, std::vector<CKvDispPoint>& outline, double& y1, double& y2);
};
