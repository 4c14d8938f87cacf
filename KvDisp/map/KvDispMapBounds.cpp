// The display map's bounds and view: the map and temporary corners, the
// bounds widened for the frame's tick labels, the grid box of a
// latitude/longitude map, window pixels to map coordinates, templates, and
// the zone queries of the editor's snapping.
#include "KvDispMap.h"

#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMemCtrl.h"
#include "KvDispTemplateReader.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"
#include "KvUvException.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kFeetPerMetre = 3.28083333;
constexpr double kDefaultTickText = 0.2; // page inches, when the tick-mark settings lack a value

CKvDispPoint Offset(const CKvDispPoint& p, double dx, double dy)
{
    return CKvDispPoint(p.GetX() + dx, p.GetY() + dy, p.GetZ(), p.GetDown());
}

} // namespace

bool CKvDispMap::SetMapBound(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    m_ptMapLowerLeft = lowerLeft;
    m_ptMapUpperRight = upperRight;
    m_ptTempLowerLeft = lowerLeft;
    m_ptTempUpperRight = upperRight;
    return true;
}

bool CKvDispMap::GetMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const
{
    lowerLeft = m_bFinalBorder ? m_ptTempLowerLeft : m_ptMapLowerLeft;
    upperRight = m_bFinalBorder ? m_ptTempUpperRight : m_ptMapUpperRight;
    return true;
}

void CKvDispMap::GetNeatLineBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const
{
    lowerLeft = m_ptMapLowerLeft;
    upperRight = m_ptMapUpperRight;
}

bool CKvDispMap::SetMapBoundTemp(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    m_ptTempLowerLeft = lowerLeft;
    m_ptTempUpperRight = upperRight;
    return true;
}

bool CKvDispMap::GetMapBoundTemp(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const
{
    lowerLeft = m_ptTempLowerLeft;
    upperRight = m_ptTempUpperRight;
    return true;
}

// Size plus offset of the frame's latitude/longitude labels, in page inches.
double CKvDispMap::TickLabelRoom() const
{
    double size = kDefaultTickText;
    double offset = kDefaultTickText;
    if (CKvSettings* ticks = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_TICK_MARKS) : nullptr) {
        ticks->GetDouble("Post#1\\LL_TEXT_SIZE", size);
        ticks->GetDouble("Post#1\\LL_TEXT_OFFSET", offset);
    }
    return size + offset;
}

bool CKvDispMap::GetExtMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    if (m_bFinalBorder || !m_pMapBounds) {
        GetMapBound(lowerLeft, upperRight);
        return true;
    }
    const double scale = m_pMapBounds->GetScale();
    if (m_pMapBounds->GetXYBounded()) {
        double room = TickLabelRoom();
        if (!m_pMapBounds->GetFeet())
            room /= kFeetPerMetre * 12.0;
        room *= scale;
        lowerLeft = Offset(m_ptMapLowerLeft, -room, -room);
        upperRight = Offset(m_ptMapUpperRight, room, room);
        return true;
    }
    CKvDispPoint lower;
    CKvDispPoint upper;
    GetLLMapBound(lower, upper);
    const double angle = m_pMapBounds->GetMapCenterAngle();
    CKvUtilGeo::RotatePoint(upper, lower, -angle);
    const double room = TickLabelRoom() * scale;
    lowerLeft = Offset(lower, -room, -room);
    upperRight = Offset(upper, room, room);
    CKvUtilGeo::RotatePoint(lowerLeft, lower, angle);
    CKvUtilGeo::RotatePoint(upperRight, lower, angle);
    return true;
}

bool CKvDispMap::GetLLMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    if (!m_pMapBounds) {
        GetMapBound(lowerLeft, upperRight);
        return true;
    }
    const int zone = m_pMapBounds->GetPrimeProj();
    const int units = m_pMapBounds->GetFeet() ? 0 : 1;
    auto toGrid = [&](double latitude, double longitude) {
        double x = 0.0;
        double y = 0.0;
        CKvUtilLLdrv::LLdrv(latitude, longitude, &x, &y, zone, units, 1, 100.0f, 0.0f, 0.0f);
        return CKvDispPoint(x, y, 0.0, true);
    };
    const double latMin = m_pMapBounds->GetLatMin(), latMax = m_pMapBounds->GetLatMax();
    const double lonMin = m_pMapBounds->GetLonMin(), lonMax = m_pMapBounds->GetLonMax();
    const double lonMid = (lonMin + lonMax) / 2.0;
    const CKvDispPoint centre = toGrid((latMin + latMax) / 2.0, lonMid);
    const double angle = m_pMapBounds->GetMapCenterAngle();
    double minX = centre.GetX(), maxX = centre.GetX(), minY = centre.GetY(), maxY = centre.GetY();
    for (double latitude : {latMax, latMin}) {
        for (double longitude : {lonMin, lonMid, lonMax}) {
            CKvDispPoint p = toGrid(latitude, longitude);
            CKvUtilGeo::RotatePoint(p, centre, -angle);
            minX = std::min(minX, p.GetX());
            maxX = std::max(maxX, p.GetX());
            minY = std::min(minY, p.GetY());
            maxY = std::max(maxY, p.GetY());
        }
    }
    lowerLeft = CKvDispPoint(minX, minY, 0.0, true);
    upperRight = CKvDispPoint(maxX, maxY, 0.0, true);
    CKvUtilGeo::RotatePoint(lowerLeft, centre, angle);
    CKvUtilGeo::RotatePoint(upperRight, centre, angle);
    return true;
}

void CKvDispMap::SetViewPort(CKvDispPoint lowerLeft, CKvDispPoint upperRight)
{
    m_MapScale.SetTheViewPort(lowerLeft, upperRight);
}

void CKvDispMap::SetViewPort(double x1, double y1, double x2, double y2, int)
{
    SetViewPort(CKvDispPoint(x1, y1, 0.0, true), CKvDispPoint(x2, y2, 0.0, true));
}

void CKvDispMap::GetViewPort(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const
{
    lowerLeft = m_MapScale.GetLowerLeft();
    upperRight = m_MapScale.GetUpperRight();
}

// The window's y axis points down, the map's up.
void CKvDispMap::ConvertXY(RECT client, int x, int y, double& mapX, double& mapY, int) const
{
    const double width = client.right - client.left;
    const double height = client.bottom - client.top;
    const CKvDispPoint lowerLeft = m_MapScale.GetLowerLeft();
    const CKvDispPoint upperRight = m_MapScale.GetUpperRight();
    mapX = lowerLeft.GetX() + x / width * (upperRight.GetX() - lowerLeft.GetX());
    mapY = lowerLeft.GetY() + (height - y) / height * (upperRight.GetY() - lowerLeft.GetY());
}

void CKvDispMap::ReadTemplates(const std::function<void()>& read)
{
    const auto draw = [&] {
        read();
        // the records go to the swap files here, where a refusal is met
        // (the lists hold them until their write handles close)
        FinishWrites(L_TEMPLATE);
        Draw(static_cast<E_Layer>(DISP_SELECT_ALL), DISP_SELECT_ALL, DISP_SELECT_ALL,
             static_cast<KVCulture>(DISP_ALL_CULTURES), false);
    };
    if (m_bTemplateInMemory) {
        draw();
        return;
    }
    try {
        draw();
    } catch (const CKvUvException& e) {
        // the template is the program's own file: read again into memory
        Clear(L_TEMPLATE);
        m_bTemplateInMemory = true;
        CKvLog::Output(e.GetErrorMessage(false, false), KVLOG_SYSTEM, true);
        const std::string text = e.GetErrorMessage(false, false) + "\n\nThe template is kept in memory.";
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
        draw();
    }
}

bool CKvDispMap::LoadTemplate(const std::string& name)
{
    ReadTemplates([&] {
        CKvDispTemplateReader reader(this);
        CKvDispPoint lowerLeft;
        CKvDispPoint upperRight;
        reader.ReadTemplate(name, lowerLeft, upperRight);
        GetViewPort(lowerLeft, upperRight);
        SetMapBound(lowerLeft, upperRight);
    });
    return true;
}

void CKvDispMap::LoadTemplates(std::vector<std::string>& names)
{
    ReadTemplates([&] {
        CKvDispTemplateReader reader(this);
        reader.SetSingleFile(false);
        std::vector<CKvDispPoint> corners;
        const double unset = std::numeric_limits<double>::quiet_NaN();
        for (const std::string& name : names) {
            // Only a file with a header record sets the corners.
            CKvDispPoint lowerLeft(unset, unset, 0.0, true);
            CKvDispPoint upperRight(unset, unset, 0.0, true);
            if (!reader.ReadTemplate(name, lowerLeft, upperRight) || std::isnan(lowerLeft.GetX()))
                continue;
            corners.push_back(lowerLeft);
            corners.push_back(upperRight);
        }
        const CMinMax2Dd_t box = CKvUtilGeo::PolyLineGetMinMax(corners);
        SetViewPort(box.GetMin(), box.GetMax());
        CKvDispPoint lowerLeft;
        CKvDispPoint upperRight;
        GetViewPort(lowerLeft, upperRight);
        SetMapBound(lowerLeft, upperRight);
    });
}

bool CKvDispMap::FindVecZones(const CKvDispPoint& point, E_Layer layer, std::vector<int>& zones)
{
    CKvDispLayer* container = GetDispLayer(layer);
    CKvDispMemCtrlExt* control = container ? container->GetMemCtrlExt() : nullptr;
    if (!control)
        return false;
    control->SetDispMap(this);
    control->ComputeViewZones();
    zones = control->GetViewZones();
    if (zones.size() > 4)
        control->FindZonesOfPoint(point, zones);
    return true;
}

bool CKvDispMap::GetVecZonePickIDs(std::vector<int> zones, KvDispItemList& items, E_Layer layer, KVCulture culture)
{
    CKvDispLayer* container = GetDispLayer(layer);
    CKvDispMemCtrlExt* control = container ? container->GetMemCtrlExt() : nullptr;
    if (!control)
        return false;
    bool appended = false;
    std::vector<int> posts;
    container->GetPostList(posts);
    for (int post : posts) {
        for (int userSet : container->GetUSetList(post)) {
            CKvDispCult* cult = FindCult(layer, post, userSet, culture);
            if (!cult)
                continue;
            std::vector<unsigned int> pickIds;
            cult->GetVecZonePickIDs(zones, pickIds, control);
            for (unsigned int pickId : pickIds) {
                CKvDisplayItem* item = cult->GetItem(pickId);
                if (item && item->GetCultureID() == culture) {
                    items.push_back(item);
                    appended = true;
                } else {
                    delete item;
                }
            }
        }
    }
    return appended;
}
