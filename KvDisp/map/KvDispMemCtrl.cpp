// Memory-control zones: the zone grid over the map's widened grid box, the
// decision whether a layer is controlled, the zone dimension, the zones a
// view port covers and the zones to erase and add when it moves.
#include "KvDispMemCtrl.h"

#include "KvDispGrid_p.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFeetPerMetre = 3.28083333;
constexpr int kLargeCultureCount = 1000; // culture-0 items that make a well or APD layer large

// A coordinate difference cut to an integer and made positive.
long Extent(double from, double to)
{
    const double d = to - from;
    if (!std::isfinite(d) || std::fabs(d) > 2e18)
        return 2000000000000000000L;
    return std::labs(static_cast<long>(d));
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The entries of `from` that `other` lacks, in the order of `from`.
std::vector<int> Without(const std::vector<int>& from, const std::vector<int>& other)
{
    std::vector<int> result;
    for (int value : from)
        if (!Contains(other, value))
            result.push_back(value);
    return result;
}

} // namespace

void CKvDispMemCtrl::SetCultureList(std::vector<int> cultures)
{
    m_vecAllCultures = cultures;
    m_vecActiveCultures = std::move(cultures);
}

bool CKvDispMemCtrl::IsCultureControlled(int culture) const
{
    return Contains(m_vecActiveCultures, culture);
}

bool CKvDispMemCtrl::ExcludeCulture(int culture)
{
    m_vecActiveCultures.clear();
    bool found = false;
    for (int value : m_vecAllCultures) {
        if (value == culture)
            found = true;
        else
            m_vecActiveCultures.push_back(value);
    }
    return found;
}

void CKvDispMemCtrl::SelectCulturesForPost(int post)
{
    m_vecActiveCultures = m_vecAllCultures;
    CKvDispLayer* layer = m_pMap ? m_pMap->GetDispLayer(m_eLayer) : nullptr;
    if (!layer)
        return;
    for (int userSet : layer->GetUSetList(post)) {
        const std::vector<int> cultures = layer->GetCultureList(post, userSet);
        if (m_eLayer == L_LEASES && Contains(cultures, C_CULT_LEASE_NUM_TEXT)) {
            ExcludeCulture(C_CULT_LEASE_NUM_TEXT);
            return;
        }
        for (int culture : cultures) {
            if (IsCultureControlled(culture)) {
                ExcludeCulture(culture);
                return;
            }
        }
    }
}

void CKvDispMemCtrl::DecideMemCtrl()
{
    m_bControlOn = false;
    if (!m_pMap || !m_pMap->GetMemManage() || IsMapSmall())
        return;
    m_bControlOn = true;
    if (m_eLayer == L_WELLS || m_eLayer == L_APDS)
        m_bControlOn = HasLargeCultureList(m_eLayer);
}

bool CKvDispMemCtrl::IsMapSmall() const
{
    CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    if (!bounds)
        return true;
    long dx = Extent(bounds->GetMinXY().GetX(), bounds->GetMaxXY().GetX());
    long dy = Extent(bounds->GetMinXY().GetY(), bounds->GetMaxXY().GetY());
    if (!bounds->GetFeet()) {
        dx = static_cast<long>(dx * kFeetPerMetre);
        dy = static_cast<long>(dy * kFeetPerMetre);
    }
    return std::min(dx, dy) <= SMALL_MAP_FEET;
}

bool CKvDispMemCtrl::HasLargeCultureList(E_Layer layer) const
{
    CKvDispLayer* container = m_pMap ? m_pMap->GetDispLayer(layer) : nullptr;
    if (!container)
        return false;
    std::vector<int> posts;
    container->GetPostList(posts);
    for (int post : posts)
        for (int userSet : container->GetUSetList(post))
            if (m_pMap->GetCultureCount(layer, post, userSet, C_CULT_ALPHA_TEXT) >= kLargeCultureCount)
                return true;
    return false;
}

int CKvDispMemCtrl::ComputeZoneDim()
{
    CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    if (!bounds)
        return 2;
    const long d = std::min(Extent(bounds->GetMinXY().GetX(), bounds->GetMaxXY().GetX()),
                            Extent(bounds->GetMinXY().GetY(), bounds->GetMaxXY().GetY()));
    long c = 0;
    switch (m_eLayer) {
    case L_LEASE_BLOCKS:
    case L_LEASES:
    case L_PIPELINES:
    case L_PLATFORMS:
    case L_APDS:
        c = d / 190080;
        break;
    case L_WELLS:
        c = d / 95040;
        break;
    default:
        m_nZoneDim = 2;
        c = -1;
        break;
    }
    if (c >= 1 && c <= 2)
        m_nZoneDim = 2;
    else if (c >= 3 && c <= 4)
        m_nZoneDim = 4;
    else if (c >= 5 && c <= 6)
        m_nZoneDim = 6;
    else if (c >= 7 && c <= 10)
        m_nZoneDim = 10;
    else if (c >= 11 && c <= 15)
        m_nZoneDim = 15;
    else if (c > 15)
        m_nZoneDim = 20;
    const std::string n = std::to_string(m_nZoneDim);
    CKvLog::Output("Zone dimension of " + CKvLayerInfo::GetLayerTitle(m_eLayer) + " layer is " + n + "x" + n + ".\n",
                   KVLOG_DEBUG, true);
    return m_nZoneDim;
}

void CKvDispMemCtrl::GetZoneGridBounds(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const
{
    CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    if (!bounds) {
        lowerLeft = CKvDispPoint(0.0, 0.0, 0.0, true);
        upperRight = CKvDispPoint(0.0, 0.0, 0.0, true);
        return;
    }
    lowerLeft = CKvDispPoint(bounds->GetXMin(), bounds->GetYMin(), 0.0, true);
    upperRight = CKvDispPoint(bounds->GetXMax(), bounds->GetYMax(), 0.0, true);
    CKvUtilGeo().AddViewport(lowerLeft, upperRight, 0.1);
}

void CKvDispMemCtrl::FindZoneOfPoint(const CKvDispPoint& point, int& column, int& row) const
{
    CKvDispPoint lowerLeft;
    CKvDispPoint upperRight;
    GetZoneGridBounds(lowerLeft, upperRight);
    const double width = (upperRight.GetX() - lowerLeft.GetX()) / m_nZoneDim;
    const double height = (upperRight.GetY() - lowerLeft.GetY()) / m_nZoneDim;
    column = kvdisp::FindSlot(point.GetX(), lowerLeft.GetX(), width, m_nZoneDim);
    row = kvdisp::FindSlot(point.GetY(), lowerLeft.GetY(), height, m_nZoneDim);
}

void CKvDispMemCtrl::FindZonesOfPoint(const CKvDispPoint& point, std::vector<int>& zones) const
{
    zones.clear();
    int column = -1;
    int row = -1;
    FindZoneOfPoint(point, column, row);
    if (column >= 0 && row >= 0)
        zones.push_back(column + row * m_nZoneDim);
}

bool CKvDispMemCtrl::IsViewWithinLimit() const
{
    if (!m_pMap || !m_pMap->GetMapBoundPtr())
        return true;
    const CKvDispPoint lowerLeft = m_pMap->GetMapScale().GetLowerLeft();
    const CKvDispPoint upperRight = m_pMap->GetMapScale().GetUpperRight();
    const long size = std::min(Extent(lowerLeft.GetX(), upperRight.GetX()),
                               Extent(lowerLeft.GetY(), upperRight.GetY())) /
                      VIEW_UNIT;
    return size <= m_nViewLimit;
}

void CKvDispMemCtrl::ComputeViewZones()
{
    m_vecViewZones.clear();
    CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    if (!bounds)
        return;
    const CKvDispPoint lowerLeft = m_pMap->GetMapScale().GetLowerLeft();
    const CKvDispPoint upperRight = m_pMap->GetMapScale().GetUpperRight();
    int c0 = -1, r0 = -1, c1 = -1, r1 = -1;
    FindZoneOfPoint(lowerLeft, c0, r0);
    FindZoneOfPoint(upperRight, c1, r1);
    const int n = m_nZoneDim;
    if ((r0 == -1 && r1 == -1) || (c0 == -1 && c1 == -1)) {
        const double left = lowerLeft.GetX(), right = upperRight.GetX();
        const double bottom = lowerLeft.GetY(), top = upperRight.GetY();
        if (left < bounds->GetXMin() && right > bounds->GetXMax() && bottom < bounds->GetYMin() &&
            top > bounds->GetYMax()) {
            c0 = r0 = 0;
            c1 = r1 = n - 1;
        } else if ((right < bounds->GetXMin() && left < bounds->GetXMin()) ||
                   (left > bounds->GetXMax() && right > bounds->GetXMax()) ||
                   (bottom < bounds->GetYMin() && top < bounds->GetYMin()) ||
                   (bottom > bounds->GetYMax() && top > bounds->GetYMax())) {
            return;
        }
    }
    if (c0 == -1)
        c0 = 0;
    if (r0 == -1)
        r0 = 0;
    if (c1 == -1)
        c1 = n - 1;
    if (r1 == -1)
        r1 = n - 1;
    if (c0 > c1)
        return;
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row)
            m_vecViewZones.push_back(column + row * n);
}

void CKvDispMemCtrl::ComputeZoneChanges(bool setAddedFlag)
{
    if (m_bViewUnchanged)
        return;
    m_vecZonesToErase = Without(m_vecPrevZones, m_vecViewZones);
    m_vecZonesToAdd = Without(m_vecViewZones, m_vecPrevZones);
    if (setAddedFlag && !m_vecZonesToAdd.empty())
        m_bZonesAdded = true;
}

void CKvDispMemCtrl::V_UpdateZones()
{
    m_vecZonesToErase.clear();
    m_vecZonesToAdd.clear();
    if (!m_bControlOn)
        return;
    ComputeViewZones();
    m_bViewUnchanged = m_vecViewZones == m_vecPrevZones;
    if (!IsViewWithinLimit()) {
        if (m_bZonesAdded) {
            m_vecZonesToErase = m_vecPrevZones;
            m_bZonesAdded = false;
            m_vecPrevZones.clear();
            m_vecViewZones.clear();
        }
        return;
    }
    ComputeZoneChanges(true);
    m_vecPrevZones = m_vecViewZones;
}

void CKvDispMemCtrlExt::V_UpdateZones()
{
    m_vecZonesToErase.clear();
    m_vecZonesToAdd.clear();
    if (!m_bControlOn)
        return;
    ComputeViewZones();
    m_bViewUnchanged = m_vecViewZones == m_vecPrevZones;
    ComputeZoneChanges(false);
    m_vecPrevZones = m_vecViewZones;
}

void CKvDispMemCtrlExt::SetAllZonesDrawn()
{
    m_vecPrevZones.clear();
    for (int zone = 0; zone < m_nZoneDim * m_nZoneDim; ++zone)
        m_vecPrevZones.push_back(zone);
    m_bZonesAdded = true;
}
