// The quick map builder's computations, usable without its window: the
// selection's ids, the bounds from the database extents of blocks or
// counties, the default projection and name, the width and height in
// blocks, the margin percentage, the snapping of grid bounds and the
// corner conversions.
#include "KvGuiQuickOffBldDlg.h"
#include "KvDbConnectionScope.h"

#include "KvDbUtil.h"
#include "KvGuiProjCtrl.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>

int CKvGuiQuickOffBldDlg::m_nDefWidth = 3;
int CKvGuiQuickOffBldDlg::m_nDefHeight = 3;

namespace {

const std::string& At(const std::vector<std::string>& list, size_t i)
{
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

// The box of a set of corners.
CMinMax2Dd_t Union(std::vector<CKvDispPoint>& corners)
{
    return CKvUtilGeo::PolyLineGetMinMax(corners);
}

// Sets the grid and geographic boxes of the corners (latitude in X,
// longitude in Y); no depth or height.
void SetBoxes(CKvMapBounds& bounds, std::vector<CKvDispPoint>& grid, std::vector<CKvDispPoint>& geo)
{
    const CMinMax2Dd_t xy = Union(grid);
    bounds.SetXMin(xy.m_dMinX);
    bounds.SetXMax(xy.m_dMaxX);
    bounds.SetYMin(xy.m_dMinY);
    bounds.SetYMax(xy.m_dMaxY);
    bounds.SetZMin(0.0);
    bounds.SetZMax(0.0);
    const CMinMax2Dd_t ll = Union(geo);
    bounds.SetLatMin(ll.m_dMinX);
    bounds.SetLatMax(ll.m_dMaxX);
    bounds.SetLonMin(ll.m_dMinY);
    bounds.SetLonMax(ll.m_dMaxY);
    bounds.SetDepthMin(0.0);
    bounds.SetDepthMax(0.0);
}

// The edges of a box: x (or longitude) min, max, y (or latitude) min, max.
using Edges = std::array<double, 4>;

Edges GetEdges(const CKvMapBounds& b, bool xy)
{
    if (xy)
        return {b.GetXMin(), b.GetXMax(), b.GetYMin(), b.GetYMax()};
    return {b.GetLonMin(), b.GetLonMax(), b.GetLatMin(), b.GetLatMax()};
}

void SetEdges(CKvMapBounds& b, bool xy, const Edges& e)
{
    if (xy) {
        b.SetXMin(e[0]);
        b.SetXMax(e[1]);
        b.SetYMin(e[2]);
        b.SetYMax(e[3]);
    } else {
        b.SetLonMin(e[0]);
        b.SetLonMax(e[1]);
        b.SetLatMin(e[2]);
        b.SetLatMax(e[3]);
    }
}

// Moves each edge out by f times the width or height.
void GrowEdges(CKvMapBounds& b, bool xy, double f, double w, double h)
{
    const Edges e = GetEdges(b, xy);
    SetEdges(b, xy, {e[0] - f * w, e[1] + f * w, e[2] - f * h, e[3] + f * h});
}

// The box that a margin of percent on each side grew to b.
CKvMapBounds InnerBounds(const CKvMapBounds& b, bool xy, const std::string& percent)
{
    const double d = 2.0 * std::atoi(percent.c_str()) + 100.0;
    const Edges e = GetEdges(b, xy);
    const double w = e[1] - e[0];
    const double h = e[3] - e[2];
    const double mx = (w - w * 100.0 / d) * 0.5;
    const double my = (h - h * 100.0 / d) * 0.5;
    CKvMapBounds inner = b;
    SetEdges(inner, xy, {e[0] + mx, e[1] - mx, e[2] + my, e[3] - my});
    return inner;
}

} // namespace

bool CKvGuiQuickOffBldDlg::ParseAreaBlockExt(std::string& area, std::string& block, std::string& ext,
                                             const std::string& id)
{
    area.clear();
    block.clear();
    ext.clear();
    const size_t hash = id.find('#');
    if (hash == std::string::npos)
        return false;
    area = id.substr(0, hash);
    const std::string rest = id.substr(hash + 1);
    if (rest == "ALL") {
        block = "ALL";
        return true;
    }
    for (char c : rest) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            block.push_back(c);
        else
            ext.push_back(c);
    }
    if (ext.empty())
        ext = " ";
    return true;
}

void CKvGuiQuickOffBldDlg::SetIDs(std::vector<std::string>& ids)
{
    for (const std::string& id : ids) {
        std::string area, block, ext;
        ParseAreaBlockExt(area, block, ext, id);
        m_vecAreas.push_back(area);
        m_vecBlocks.push_back(block);
        m_vecExts.push_back(ext);
    }
}

void CKvGuiQuickOffBldDlg::ResetABEVec()
{
    m_vecAreas.clear();
    m_vecBlocks.clear();
    m_vecExts.clear();
}

void CKvGuiQuickOffBldDlg::SetMode(int pickOne, int pickMultiple, int pickWindow)
{
    m_nPickOne = pickOne;
    m_nPickMult = pickMultiple;
    m_nPickWin = pickWindow;
}

bool CKvGuiQuickOffBldDlg::IsWholeArea() const
{
    return m_nPickWin == 1 && !m_vecBlocks.empty() && m_vecBlocks.front() == "ALL";
}

bool CKvGuiQuickOffBldDlg::IsBlockBased() const
{
    return m_nPickOne == 1 || m_nPickMult == 1 || IsWholeArea();
}

bool CKvGuiQuickOffBldDlg::Feet() const
{
    return m_bHasWindow ? IsDlgButtonChecked(IDC_FEET) : true;
}

CMinMax2Dd_t CKvGuiQuickOffBldDlg::GetXYMapBounds() const
{
    CMinMax2Dd_t box;
    box.m_dMinX = m_Bounds.GetXMin();
    box.m_dMaxX = m_Bounds.GetXMax();
    box.m_dMinY = m_Bounds.GetYMin();
    box.m_dMaxY = m_Bounds.GetYMax();
    return box;
}

CMinMax2Dd_t CKvGuiQuickOffBldDlg::GetLLMapBounds() const
{
    CMinMax2Dd_t box;
    box.m_dMinX = m_Bounds.GetLonMin();
    box.m_dMaxX = m_Bounds.GetLonMax();
    box.m_dMinY = m_Bounds.GetLatMin();
    box.m_dMaxY = m_Bounds.GetLatMax();
    return box;
}

bool CKvGuiQuickOffBldDlg::ComputeBounds(CKvMapBounds& bounds)
{
    CKvDbConnectionScope connections; // one logon for the look-ups of every pick
    const bool result =
        m_eTemplateType != TEMPLATE_ONSHORE ? ComputeBoundsoOffshore(bounds) : ComputeBoundsoOnshore(bounds);
    bounds.SetTemplateType(m_eTemplateType);
    return result;
}

bool CKvGuiQuickOffBldDlg::ComputeBoundsoOffshore(CKvMapBounds& bounds)
{
    if (!IsBlockBased())
        return false;
    const int unit = Feet() ? 0 : 1;
    std::vector<CKvDispPoint> grid, geo;
    // A pick the database does not know (its message shown once) leaves
    // the selection, so that it neither puts (0, 0) into the bounds nor is
    // reported again at the next computation.
    std::vector<std::string> areas, blocks, exts;
    for (size_t i = 0; i < m_vecAreas.size(); ++i) {
        CMinMax2Dd_t ll, xy;
        if (!CKvDbUtil::S_GetLLBounds(m_vecAreas[i], At(m_vecBlocks, i), At(m_vecExts, i), ll, m_strOwnerDataset) ||
            !CKvDbUtil::S_GetXYBounds(m_vecAreas[i], At(m_vecBlocks, i), At(m_vecExts, i), xy, m_nProjection,
                                      m_strOwnerDataset, unit))
            continue;
        geo.push_back(ll.GetMin());
        geo.push_back(ll.GetMax());
        grid.push_back(xy.GetMin());
        grid.push_back(xy.GetMax());
        areas.push_back(m_vecAreas[i]);
        blocks.push_back(At(m_vecBlocks, i));
        exts.push_back(At(m_vecExts, i));
    }
    m_vecAreas = std::move(areas);
    m_vecBlocks = std::move(blocks);
    m_vecExts = std::move(exts);
    if (grid.empty())
        return false;
    SetBoxes(bounds, grid, geo);
    return true;
}

bool CKvGuiQuickOffBldDlg::ComputeBoundsoOnshore(CKvMapBounds& bounds)
{
    if (m_nPickOne != 1 && m_nPickMult != 1)
        return false;
    std::vector<CKvDispPoint> grid, geo;
    for (const std::string& county : m_vecBlocks) {
        CMinMax2Dd_t box;
        CKvDbUtil::S_GetXYBoundsOnshore(county, box, m_nProjection, Feet());
        grid.push_back(box.GetMin());
        grid.push_back(box.GetMax());
        CMinMax2Dd_t llBox;
        CKvDbUtil::S_GetLLBoundsOnshore(county, llBox);
        geo.push_back(llBox.GetMin());
        geo.push_back(llBox.GetMax());
    }
    SetBoxes(bounds, grid, geo);
    return true;
}

int CKvGuiQuickOffBldDlg::AreaProjection() const
{
    // A pick the database does not know is left out of the map: the next
    // one gives the projection.
    int projection = -1;
    for (size_t i = 0; i < std::max<size_t>(m_vecAreas.size(), 1) && projection < 0; ++i)
        projection = CKvDbUtil::S_GetProjectionByArea(At(m_vecAreas, i), m_strOwnerDataset);
    return projection;
}

void CKvGuiQuickOffBldDlg::PopulatePojection()
{
    if (m_eTemplateType != TEMPLATE_ONSHORE) {
        m_nProjection = AreaProjection();
        return;
    }
    std::string number, name;
    double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
    int projection = m_nProjection, user = 0;
    CKvDbUtil::S_GetCountyInfo(At(m_vecBlocks, 0), number, name, minLon, minLat, maxLon, maxLat, projection, user,
                               false);
    m_nProjection = projection;
}

void CKvGuiQuickOffBldDlg::PopulateMapName()
{
    std::string name;
    if (m_nPickOne == 1 || (m_nPickMult == 1 && !m_bPercentGiven) || IsWholeArea()) {
        const bool etAl = m_nPickMult == 1;
        if (m_eTemplateType != TEMPLATE_ONSHORE && IsWholeArea()) {
            name = CKvDbUtil::S_GetAreaName(At(m_vecAreas, 0), false) + (m_vecBlocks.size() > 1 ? " ET AL" : "");
        } else if (m_eTemplateType != TEMPLATE_ONSHORE) {
            std::string prefix = CKvDbUtil::S_GetAreaName(At(m_vecAreas, 0), true);
            if (prefix.empty())
                prefix = CKvDbUtil::S_GetAreaName(At(m_vecAreas, 0), false);
            name = prefix + At(m_vecBlocks, 0) + At(m_vecExts, 0) + (etAl ? " ET AL" : "");
        } else {
            std::string number, county;
            double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
            int projection = 0, user = 0;
            CKvDbUtil::S_GetCountyInfo(At(m_vecBlocks, 0), number, county, minLon, minLat, maxLon, maxLat, projection,
                                       user, false);
            name = county + (etAl ? " ET AL" : "");
        }
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        std::replace(name.begin(), name.end(), ' ', '_');
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[64];
        std::strftime(text, sizeof text, "%Y%b%d_%HH%MM%SS", &local);
        name = text;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    }
    m_strMapName = name;
}

void CKvGuiQuickOffBldDlg::RectifyingPoint()
{
    if (!m_Bounds.GetRectSpec()) {
        m_Bounds.SetRectifyingLat((m_Bounds.GetLatMin() + m_Bounds.GetLatMax()) * 0.5);
        m_Bounds.SetRectifyingLon((m_Bounds.GetLonMin() + m_Bounds.GetLonMax()) * 0.5);
    }
    CKvUtilLLdrv::SetRectLat(m_Bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(m_Bounds.GetRectifyingLon());
}

void CKvGuiQuickOffBldDlg::GridToGeographic(CKvMapBounds& bounds)
{
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(bounds.GetXMin(), bounds.GetYMin(), &lat, &lon, m_nProjection, Units(), 1, 100.0f, 0.0f, 0.0f);
    bounds.SetLatMin(lat);
    bounds.SetLonMin(lon);
    CKvUtilLLdrv::XYdrv(bounds.GetXMax(), bounds.GetYMax(), &lat, &lon, m_nProjection, Units(), 1, 100.0f, 0.0f, 0.0f);
    bounds.SetLatMax(lat);
    bounds.SetLonMax(lon);
}

void CKvGuiQuickOffBldDlg::GeographicToGrid(CKvMapBounds& bounds)
{
    double x = 0, y = 0;
    CKvUtilLLdrv::LLdrv(bounds.GetLatMin(), bounds.GetLonMin(), &x, &y, m_nProjection, Units(), 1, 100.0f, 0.0f, 0.0f);
    bounds.SetXMin(x);
    bounds.SetYMin(y);
    CKvUtilLLdrv::LLdrv(bounds.GetLatMax(), bounds.GetLonMax(), &x, &y, m_nProjection, Units(), 1, 100.0f, 0.0f, 0.0f);
    bounds.SetXMax(x);
    bounds.SetYMax(y);
}

bool CKvGuiQuickOffBldDlg::ComputeWidthHeight()
{
    m_bScaleChosen = false;
    RectifyingPoint();
    const int width = std::atoi(GetComboSelValue(IDC_WIDTH).c_str());
    const int height = std::atoi(GetComboSelValue(IDC_HEIGHT).c_str());
    if (m_nPickOne == 1 && !m_bWidthHeightGiven) {
        m_nDefWidth = width;
        m_nDefHeight = height;
    }
    if (m_bXYBounded) {
        const long w = static_cast<long>(m_Bounds.GetXMax() - m_Bounds.GetXMin());
        const long h = static_cast<long>(m_Bounds.GetYMax() - m_Bounds.GetYMin());
        if (width > 1) {
            const long e = w * (width - 1) / 2;
            m_Bounds.SetXMin(m_Bounds.GetXMin() - e);
            m_Bounds.SetXMax(m_Bounds.GetXMax() + e);
        }
        if (height > 1) {
            const long e = h * (height - 1) / 2;
            m_Bounds.SetYMin(m_Bounds.GetYMin() - e);
            m_Bounds.SetYMax(m_Bounds.GetYMax() + e);
        }
        GridToGeographic(m_Bounds);
    } else {
        const double d = m_Bounds.GetLonMax() - m_Bounds.GetLonMin();
        const double e = m_Bounds.GetLatMax() - m_Bounds.GetLatMin();
        if (width > 1) {
            const double grow = (width - 1) * d * 0.5;
            m_Bounds.SetLonMin(m_Bounds.GetLonMin() - grow);
            m_Bounds.SetLonMax(m_Bounds.GetLonMax() + grow);
        }
        if (height > 1) {
            const double grow = (height - 1) * e * 0.5;
            m_Bounds.SetLatMin(m_Bounds.GetLatMin() - grow);
            m_Bounds.SetLatMax(m_Bounds.GetLatMax() + grow);
        }
        GeographicToGrid(m_Bounds);
    }
    return true;
}

void CKvGuiQuickOffBldDlg::ComputePercentage()
{
    m_bScaleChosen = false;
    RectifyingPoint();
    const std::string text = GetComboSelValue(IDC_PERCENT);
    const int percent = std::atoi(text.c_str());
    if (percent < 0 || percent > 1000) {
        KvShowMessage("Please enter a percentage between 0 and 1000", "", KV_MB_OK);
        if (auto* combo = Item<QComboBox>(IDC_PERCENT)) {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        return;
    }
    m_strPercent = text;
    if (m_bXYBounded)
        OnChangePercentXYMap(percent);
    else
        OnChangePercentLLMap(percent);
}

void CKvGuiQuickOffBldDlg::OnChangePercentXYMap(int percent)
{
    m_bScaleChosen = false;
    const long w = static_cast<long>(m_Bounds.GetXMax() - m_Bounds.GetXMin());
    const long h = static_cast<long>(m_Bounds.GetYMax() - m_Bounds.GetYMin());
    if (percent >= 0 && percent <= 1000)
        GrowEdges(m_Bounds, true, percent * 0.01, w, h);
    GridToGeographic(m_Bounds);
}

void CKvGuiQuickOffBldDlg::OnChangePercentLLMap(int percent)
{
    m_bScaleChosen = false;
    const double d = m_Bounds.GetLonMax() - m_Bounds.GetLonMin();
    const double e = m_Bounds.GetLatMax() - m_Bounds.GetLatMin();
    if (percent >= 0 && percent <= 1000)
        GrowEdges(m_Bounds, false, percent * 0.01, d, e);
    GeographicToGrid(m_Bounds);
}

void CKvGuiQuickOffBldDlg::GetOriginalXYBounds()
{
    m_SelBounds = InnerBounds(m_Bounds, true, m_strPercent);
    GridToGeographic(m_SelBounds);
    UpdateCoordinates();
}

void CKvGuiQuickOffBldDlg::GetOriginalLLBounds()
{
    m_SelBounds = InnerBounds(m_Bounds, false, m_strPercent);
    GeographicToGrid(m_SelBounds);
    UpdateCoordinates();
}

void CKvGuiQuickOffBldDlg::CoumputeSnapRange()
{
    const long s = m_nSnapRange;
    if (s <= 0)
        return;
    auto down = [s](double v) {
        const long t = static_cast<long>(v);
        return static_cast<double>(t - t % s);
    };
    auto up = [s](double v) {
        const long t = static_cast<long>(v);
        return static_cast<double>(t + s - t % s);
    };
    m_Bounds.SetXMin(down(m_Bounds.GetXMin()));
    m_Bounds.SetYMin(down(m_Bounds.GetYMin()));
    m_Bounds.SetXMax(up(m_Bounds.GetXMax()));
    m_Bounds.SetYMax(up(m_Bounds.GetYMax()));
    GridToGeographic(m_Bounds);
}

void CKvGuiQuickOffBldDlg::ComputeProjection()
{
    if (m_pProjCtrl) {
        m_nProjection = m_pProjCtrl->GetProjection();
        m_pProjCtrl->IsXYBounded(m_bXYBounded);
        m_Bounds.SetProjZoneCode(m_pProjCtrl->m_nUTMZone);
        m_Bounds.SetRectSpec(m_pProjCtrl->m_bRectSpec);
        m_Bounds.SetRectifyingLat(m_pProjCtrl->m_dRectSpecLat);
        m_Bounds.SetRectifyingLon(m_pProjCtrl->m_dRectSpecLon);
    }
    RectifyingPoint();
    if (IsBlockBased()) {
        ComputeBounds(m_Bounds);
    } else {
        double x = 0, y = 0;
        CKvUtilLLdrv::LLdrv(m_SelBounds.GetLatMin(), m_SelBounds.GetLonMin(), &x, &y, m_nProjection, Units(), 1,
                            100.0f, 0.0f, 0.0f);
        m_Bounds.SetXMin(x);
        m_Bounds.SetYMin(y);
        CKvUtilLLdrv::LLdrv(m_SelBounds.GetLatMax(), m_SelBounds.GetLonMax(), &x, &y, m_nProjection, Units(), 1,
                            100.0f, 0.0f, 0.0f);
        m_Bounds.SetXMax(x);
        m_Bounds.SetYMax(y);
        m_Bounds.SetZMin(0.0);
        m_Bounds.SetZMax(0.0);
        m_Bounds.SetMinLL(CKvDispPoint(m_SelBounds.GetLonMin(), m_SelBounds.GetLatMin(), 0.0, true));
        m_Bounds.SetMaxLL(CKvDispPoint(m_SelBounds.GetLonMax(), m_SelBounds.GetLatMax(), 0.0, true));
    }
    m_SelBounds = m_Bounds;
}

void CKvGuiQuickOffBldDlg::ComputeALL()
{
    m_Bounds = m_SelBounds;
    if (!m_bInitialising)
        ComputeProjection();
    if (m_nPickOne == 1)
        ComputeWidthHeight();
    ComputePercentage();
    if (m_bXYBounded)
        CoumputeSnapRange();
    UpdateCoordinates();
}
