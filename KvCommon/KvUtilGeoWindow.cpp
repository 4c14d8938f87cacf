// CKvUtilGeo: window pixels to map points.  The window shows the grid
// extent of the map bounds; window Y grows downward, map Y upward.
#include "KvMapBounds.h"
#include "KvUtilGeo.h"

CKvDispPoint CKvUtilGeo::ConvertWindowsPt(CRect window, CKvMapBounds bounds, CKvDispPoint pixel)
{
    const double fx = pixel.GetX() - window.left;
    const double fy = pixel.GetY() - window.top;
    const double w = static_cast<double>(window.right) - window.left;
    const double h = static_cast<double>(window.bottom) - window.top;
    const CKvDispPoint& min = bounds.GetMinXY();
    const CKvDispPoint& max = bounds.GetMaxXY();
    // A zero-sized window maps every pixel to the upper-left map corner.
    const double x = w != 0.0 ? min.GetX() + (max.GetX() - min.GetX()) * fx / w : min.GetX();
    const double y = h != 0.0 ? max.GetY() - (max.GetY() - min.GetY()) * fy / h : max.GetY();
    return CKvDispPoint(x, y, 0.0, true);
}

CKvMapBounds CKvUtilGeo::GetPickedMapBounds(RECT& pick, CRect window, CKvMapBounds bounds)
{
    CKvMapBounds picked;
    const CKvDispPoint lowerLeft(pick.left, pick.bottom, 0.0, true);
    const CKvDispPoint upperRight(pick.right, pick.top, 0.0, true);
    picked.SetMinXY(ConvertWindowsPt(window, bounds, lowerLeft));
    picked.SetMaxXY(ConvertWindowsPt(window, bounds, upperRight));
    return picked;
}
