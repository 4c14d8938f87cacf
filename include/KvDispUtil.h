// CKvDispUtil: conversions between window pixels and map coordinates for
// the map views (fitting a map window into a client rectangle with equal
// scales, the map point under a pixel, the window of a given scale).
#pragma once

#include "KvDispPoint.h"
#include "KvRect.h"

class CKvMapBounds;

class CKvDispUtil
{
public:
    virtual ~CKvDispUtil() = default;

    // Widens the map window to fill the rectangle with the same scale in x
    // and y; returns that scale in map units per pixel.  An empty rectangle
    // or map window gives 0 and the corners as they are.
    static double S_FitMapIntoView(const CRect& client, const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight,
                                   CKvDispPoint& newLowerLeft, CKvDispPoint& newUpperRight);
    // The map point under a pixel (window y grows downwards); z 0, pen up.
    static CKvDispPoint S_ConvertWindowsPt(const CRect& client, const CKvMapBounds& bounds, const CKvDispPoint& pixel);
    // Upper-right corner of the window of that scale; always true.
    static bool S_FindMapUR(const CRect& client, double scale, const CKvDispPoint& lowerLeft,
                            CKvDispPoint& upperRight);
};
