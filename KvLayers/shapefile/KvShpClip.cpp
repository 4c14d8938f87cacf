// CKvShpConverter: the clipping of the map-document export.  Every outline,
// line and point is cut to the map's frame; outlines left narrower or lower
// than a thousandth of a degree are dropped.  Other exports have no clipper
// and pass everything whole.
#include "KvShpConverter.h"

#include "KvDispMapClipper.h"
#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvMapBounds.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

namespace
{

constexpr double kSliver = 0.001; // degrees

} // namespace

void CKvShpConverter::PrepareClipper()
{
    delete m_pClipper;
    m_pClipper = new CKvDispMapClipper;
    if (!m_pMapBounds)
        return;
    const CKvMapBounds& b = *m_pMapBounds;
    double latMin = b.GetLatMin(), latMax = b.GetLatMax(), lonMin = b.GetLonMin(), lonMax = b.GetLonMax();
    std::vector<CKvDispPoint> corners;
    if (b.GetXYBounded()) {
        const int units = b.GetFeet() ? 0 : 1;
        auto corner = [&](double x, double y) {
            double lat = 0.0, lon = 0.0;
            CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, b.GetPrimeProj(), units, 1, 100.0f, 0.0f, 0.0f);
            return CKvDispPoint(lat, lon, 0.0, true);
        };
        corners = {corner(b.GetXMin(), b.GetYMin()), corner(b.GetXMax(), b.GetYMin()),
                   corner(b.GetXMax(), b.GetYMax()), corner(b.GetXMin(), b.GetYMax())};
    } else {
        corners = {CKvDispPoint(latMin, lonMin, 0.0, true), CKvDispPoint(latMin, lonMax, 0.0, true),
                   CKvDispPoint(latMax, lonMax, 0.0, true), CKvDispPoint(latMax, lonMin, 0.0, true)};
    }
    corners.push_back(corners.front());
    m_pClipper->CreateClipperByPassinBound(corners);
}

bool CKvShpConverter::ShpClipPoint(CKvDispPoint point)
{
    return !m_pClipper || m_pClipper->IsInArea(point);
}

bool CKvShpConverter::ShpClipPolyline()
{
    return ShpClipPolyline(m_vecPoints);
}

bool CKvShpConverter::ShpClipPolyline(std::vector<CKvDispPoint>& points)
{
    if (!m_pClipper)
        return true;
    CKvDispPolyLine line;
    line.SetVertices(points);
    const bool answer = m_pClipper->ClipPolyline(&line);
    points = line.GetVertices();
    return answer && !points.empty();
}

bool CKvShpConverter::ShpClipPolygon()
{
    if (!m_pClipper)
        return true;
    CKvDispPolygon polygon;
    polygon.SetVertices(m_vecPoints);
    bool answer = m_pClipper->ClipPolygon(&polygon);
    m_vecPoints = polygon.GetVertices();
    if (answer) {
        double height = 0.0, width = 0.0;
        CKvUtilGeo::S_FindPolyHeightAndWidth(m_vecPoints, height, width);
        answer = height >= kSliver && width >= kSliver;
    }
    return answer && !m_vecPoints.empty();
}
