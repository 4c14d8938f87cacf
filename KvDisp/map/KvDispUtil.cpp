// CKvDispUtil: pixel and map conversions of the map views.
#include "KvDispUtil.h"

#include "KvMapBounds.h"

double CKvDispUtil::S_FitMapIntoView(const CRect& client, const CKvDispPoint& lowerLeft,
                                     const CKvDispPoint& upperRight, CKvDispPoint& newLowerLeft,
                                     CKvDispPoint& newUpperRight)
{
    const double w = client.Width();
    const double h = client.Height();
    const double dx = upperRight.GetX() - lowerLeft.GetX();
    const double dy = upperRight.GetY() - lowerLeft.GetY();
    newLowerLeft = lowerLeft;
    newUpperRight = upperRight;
    if (w == 0.0 || h == 0.0 || dx == 0.0)
        return 0.0;
    const double windowRatio = h / w;
    const double mapRatio = dy / dx;
    if (windowRatio > mapRatio) {
        const double scale = dx / w;
        const double pad = (scale * h - dy) / 2.0;
        newLowerLeft.SetY(lowerLeft.GetY() - pad);
        newUpperRight.SetY(upperRight.GetY() + pad);
        return scale;
    }
    if (windowRatio < mapRatio) {
        const double scale = dy / h;
        const double pad = (scale * w - dx) / 2.0;
        newLowerLeft.SetX(lowerLeft.GetX() - pad);
        newUpperRight.SetX(upperRight.GetX() + pad);
        return scale;
    }
    return dx / w;
}

CKvDispPoint CKvDispUtil::S_ConvertWindowsPt(const CRect& client, const CKvMapBounds& bounds,
                                             const CKvDispPoint& pixel)
{
    const double width = client.Width();
    const double height = client.Height();
    const double fx = width == 0.0 ? 0.0 : (pixel.GetX() - client.left) / width;
    const double fy = height == 0.0 ? 0.0 : (pixel.GetY() - client.top) / height;
    const double x = bounds.GetXMin() + (bounds.GetXMax() - bounds.GetXMin()) * fx;
    const double y = bounds.GetYMax() - (bounds.GetYMax() - bounds.GetYMin()) * fy;
    return CKvDispPoint(x, y, 0.0, false);
}

bool CKvDispUtil::S_FindMapUR(const CRect& client, double scale, const CKvDispPoint& lowerLeft,
                              CKvDispPoint& upperRight)
{
    upperRight.SetX(lowerLeft.GetX() + scale * client.Width());
    upperRight.SetY(lowerLeft.GetY() + scale * client.Height());
    return true;
}
