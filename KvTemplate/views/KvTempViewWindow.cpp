// The window pick and its rubber bands: the anchor with its pick projection
// and area, the band of an XY-bounded window (a rectangle of the pick
// projection's grid) or of a latitude/longitude window (two parallels and
// two meridians), the check of the final window and the map build from it.
#include "KvTempView.h"

#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvMapBounds.h"
#include "KvTempDoc.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);
constexpr int kWindowBandColor = 8;
constexpr int kZoomBandColor = 3;
constexpr int kNoBuildColor = 99;
constexpr double kMeridianStep = 0.02; // of the box's width, along its parallels

CKvDispPoint P(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// Latitude/longitude to grid and back with the fixed trailing arguments.
void ToGrid(double lat, double lon, double& x, double& y, int zone)
{
    CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, zone, 0, 1, 100.0f, 0.0f, 0.0f);
}

void ToGeo(double x, double y, double& lat, double& lon, int zone)
{
    CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, zone, 0, 1, 100.0f, 0.0f, 0.0f);
}

} // namespace

void CKvTempView::Locate(QPoint point, double& latitude, double& longitude)
{
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    CKvMapBounds view;
    view.SetMinXY(lowerLeft);
    view.SetMaxXY(upperRight);
    const CKvDispPoint display = CKvUtilGeo::ConvertWindowsPt(GetClientRect(), view, P(point.x(), point.y()));
    ToGeo(display.GetX(), display.GetY(), latitude, longitude, m_pMap->GetMapBoundPtr()->GetPrimeProj());
}

bool CKvTempView::PickWinOnLButtonDown(unsigned, QPoint point)
{
    CaptureAnchor(point, true);
    return true;
}

void CKvTempView::CaptureAnchor(QPoint point, bool nameArea)
{
    m_ptLast = point;
    Locate(point, m_dAnchorLat, m_dAnchorLon);
    const int primary = m_pMap->GetMapBoundPtr()->GetPrimeProj();
    switch (m_pMap->GetMapBoundPtr()->GetTemplateType()) {
    case TEMPLATE_OFFSHORE:
    case TEMPLATE_ALASKA: {
        const std::string prefix = GetTempDocument()->LeaseBlockPrefix();
        // Without Lease Blocks posts there is no table to look in.
        m_nPickProjection = prefix.empty() ? -1 : CKvDbUtil::S_GetProjectionByLatLon(m_dAnchorLat, m_dAnchorLon, prefix);
        const std::string area =
            prefix.empty() ? std::string() : CKvDbUtil::S_GetAreacodeByLatLon(m_dAnchorLat, m_dAnchorLon, prefix);
        if (!area.empty() && nameArea)
            SendAreaBlock(area + "#ALL");
        if (m_nPickProjection < 1)
            m_nPickProjection = primary;
        break;
    }
    case TEMPLATE_ONSHORE: m_nPickProjection = primary; break;
    default: break;
    }
    ToGrid(m_dAnchorLat, m_dAnchorLon, m_dAnchorX, m_dAnchorY, m_nPickProjection);
}

bool CKvTempView::OnZoomLButtonDown(unsigned, QPoint point)
{
    // Unlike the window pick, a zoom box names no area on the area/block
    // bar: the bar keeps what the user typed or picked there.
    CaptureAnchor(point, false);
    return true;
}

void CKvTempView::DrawBand(const std::vector<CKvDispPoint>& outline, int colour, bool redraw)
{
    if (redraw && m_pMap)
        m_pMap->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures);
    CKvDispPolygon band(outline);
    if (colour >= 0)
        band.SetColor(colour, 0);
    m_nLastBandColor = band.GetColor();
    DrawItem(&band);
}

bool CKvTempView::PickWinOnMouseMove(unsigned, QPoint point)
{
    CKvTempDoc* doc = GetTempDocument();
    const std::vector<CKvDispPoint> outline =
        doc && doc->IsXYBounded() ? MakeXYBoundsBox(point) : BuildPolygon(m_ptLast, point);
    DrawBand(outline, kWindowBandColor, true);
    m_bRubberDrawn = 1;
    m_RubberBand = CKvDispPolygon(outline);
    m_RubberBand.SetColor(kWindowBandColor, 0);
    return true;
}

bool CKvTempView::V_OnZoomMouseMove(unsigned, QPoint point)
{
    if (!m_bZooming)
        return false;
    CKvTempDoc* doc = GetTempDocument();
    const std::vector<CKvDispPoint> outline =
        doc && doc->IsXYBounded() ? MakeXYBoundsBox(point) : BuildPolygon(m_ptLast, point);
    if (m_bRubberDrawn == 0) {
        m_bRubberDrawn = 1;
        return true;
    }
    if (m_pMap)
        m_pMap->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures);
    CKvDispPolyLine band(outline);
    band.SetColor(kZoomBandColor, 0);
    m_nLastBandColor = kZoomBandColor;
    DrawItem(&band);
    return true;
}

std::vector<CKvDispPoint> CKvTempView::BuildPolygon(QPoint, QPoint current)
{
    CKvTempDoc* doc = GetTempDocument();
    if (doc && doc->IsXYBounded())
        return MakeXYBoundsBox(current);
    double lat = 0, lon = 0;
    Locate(current, lat, lon);
    CKvMapBounds bounds;
    bounds.SetPrimeProj(m_nPickProjection);
    bounds.SetMinLL(P(std::min(m_dAnchorLon, lon), std::min(m_dAnchorLat, lat)));
    bounds.SetMaxLL(P(std::max(m_dAnchorLon, lon), std::max(m_dAnchorLat, lat)));
    bounds.SetRectifyingLat(m_pMap->GetMapBoundPtr()->GetRectifyingLat());
    bounds.SetRectifyingLon(m_pMap->GetMapBoundPtr()->GetRectifyingLon());
    bounds.PopulateXY();
    return BuildLatLonBounds(bounds);
}

std::vector<CKvDispPoint> CKvTempView::MakeXYBoundsBox(QPoint current)
{
    double lat = 0, lon = 0, xc = 0, yc = 0;
    Locate(current, lat, lon);
    ToGrid(lat, lon, xc, yc, m_nPickProjection);
    const int primary = m_pMap->GetMapBoundPtr()->GetPrimeProj();
    const double ring[5][2] = {{m_dAnchorX, m_dAnchorY}, {m_dAnchorX, yc}, {xc, yc}, {xc, m_dAnchorY},
                               {m_dAnchorX, m_dAnchorY}};
    std::vector<CKvDispPoint> outline;
    for (const auto& corner : ring) {
        double cLat = 0, cLon = 0, x = 0, y = 0;
        ToGeo(corner[0], corner[1], cLat, cLon, m_nPickProjection);
        ToGrid(cLat, cLon, x, y, primary);
        outline.push_back(P(x, y));
    }
    return outline;
}

std::vector<CKvDispPoint> CKvTempView::MakeLLBoundsBox(QPoint current)
{
    double lat = 0, lon = 0;
    Locate(current, lat, lon);
    const int primary = m_pMap->GetMapBoundPtr()->GetPrimeProj();
    const double ring[5][2] = {{m_dAnchorLat, m_dAnchorLon}, {m_dAnchorLat, lon}, {lat, lon}, {lat, m_dAnchorLon},
                               {m_dAnchorLat, m_dAnchorLon}};
    std::vector<CKvDispPoint> outline;
    for (const auto& corner : ring) {
        double x = 0, y = 0;
        ToGrid(corner[0], corner[1], x, y, primary);
        outline.push_back(P(x, y));
    }
    return outline;
}

std::vector<CKvDispPoint> CKvTempView::BuildLatLonBounds(CKvMapBounds bounds)
{
    const int primary = m_pMap->GetMapBoundPtr()->GetPrimeProj();
    const double lonMin = bounds.GetLonMin(), lonMax = bounds.GetLonMax();
    const double latMin = bounds.GetLatMin(), latMax = bounds.GetLatMax();
    const double step = (lonMax - lonMin) * kMeridianStep;
    std::vector<CKvDispPoint> outline;
    auto add = [&](double lat, double lon) {
        double x = 0, y = 0;
        ToGrid(lat, lon, x, y, primary);
        outline.push_back(P(x, y));
    };
    add(latMax, lonMin);
    if (step > 0)
        for (double lon = lonMin; lon < lonMax; lon += step)
            add(latMax, lon);
    add(latMax, lonMax);
    add(latMin, lonMax);
    if (step > 0)
        for (double lon = lonMax; lon > lonMin; lon -= step)
            add(latMin, lon);
    add(latMin, lonMin);
    add(latMax, lonMin);
    return outline;
}

void CKvTempView::ConvertXYToWinPixel(CKvDispPoint a, CKvDispPoint b, CKvDispPoint& pixelA, CKvDispPoint& pixelB)
{
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    const CRect client = GetClientRect();
    auto pixel = [&](const CKvDispPoint& p) {
        return P((p.GetX() - lowerLeft.GetX()) / (upperRight.GetX() - lowerLeft.GetX()) * client.Width(),
                 (p.GetY() - lowerLeft.GetY()) / (upperRight.GetY() - lowerLeft.GetY()) * client.Height());
    };
    pixelA = pixel(a);
    pixelB = pixel(b);
}

bool CKvTempView::PickWinOnLButtonUp(unsigned, QPoint point)
{
    CKvTempDoc* doc = GetTempDocument();
    m_bRubberDrawn = 0;
    m_bWindowPickActive = false;
    CKvMapBounds bounds;
    bounds.SetPrimeProj(m_nPickProjection);
    double lat2 = 0, lon2 = 0;
    Locate(point, lat2, lon2);
    auto tooSmall = [this](const CKvDispPoint& a, const CKvDispPoint& b) {
        CKvDispPoint pa, pb;
        ConvertXYToWinPixel(a, b, pa, pb);
        return !(std::fabs(pa.GetX() - pb.GetX()) > 1.0 && std::fabs(pa.GetY() - pb.GetY()) > 1.0);
    };
    std::vector<CKvDispPoint> outline;
    if (doc->IsXYBounded()) {
        outline = MakeXYBoundsBox(point);
        DrawBand(outline, -1, false);
        double x2 = 0, y2 = 0;
        ToGrid(lat2, lon2, x2, y2, m_nPickProjection);
        if (tooSmall(P(m_dAnchorX, m_dAnchorY), P(x2, y2))) {
            KvShowMessage("Not a valid window!", "", KV_MB_OK | KV_MB_ICONWARNING);
            return false;
        }
        bounds.SetMinXY(P(std::min(m_dAnchorX, x2), std::min(m_dAnchorY, y2)));
        bounds.SetMaxXY(P(std::max(m_dAnchorX, x2), std::max(m_dAnchorY, y2)));
        bounds.PopulateLL();
    } else {
        double x2 = 0, y2 = 0, x1 = 0, y1 = 0;
        ToGrid(lat2, lon2, x2, y2, m_nPickProjection);
        ToGrid(m_dAnchorLat, m_dAnchorLon, x1, y1, m_nPickProjection);
        if (tooSmall(P(x1, y1), P(x2, y2))) {
            KvShowMessage("Not a valid window!", "", KV_MB_OK | KV_MB_ICONWARNING);
            return false;
        }
        bounds.SetMinLL(P(std::min(m_dAnchorLon, lon2), std::min(m_dAnchorLat, lat2)));
        bounds.SetMaxLL(P(std::max(m_dAnchorLon, lon2), std::max(m_dAnchorLat, lat2)));
        bounds.SetRectifyingLat(m_pMap->GetMapBoundPtr()->GetRectifyingLat());
        bounds.SetRectifyingLon(m_pMap->GetMapBoundPtr()->GetRectifyingLon());
        bounds.PopulateXY();
        outline = BuildLatLonBounds(bounds);
        DrawBand(outline, -1, false);
    }
    // The bounds overwritten here come back when no build starts, and with
    // the map before it when a build fails.
    const CKvMapBounds previous = *doc->GetMapBoundPtr();
    CKvTempDoc::MapKeeper kept(*doc);
    doc->SetBounds(bounds);
    const CKvTempDoc::KV_RETURN_TYPE result = doc->InspectWindow();
    if (result == CKvTempDoc::KV_NO_BUILD) {
        CKvMapBounds restore = previous;
        doc->SetBounds(restore);
    }
    kept.End(result != CKvTempDoc::KV_BUILD_CANCELLED);
    if (result != CKvTempDoc::KV_MAP_BUILT)
        DrawBand(outline, kNoBuildColor, false);
    return true;
}
