// CKvDbDirectionalItem: the geometry derived from the stations.  Offsets
// are measured in the grid of the well's area projection; asked for that
// projection, the paths add the offsets to the map points directly,
// otherwise they go through latitude/longitude.
#include "KvDbDirectionalItem.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvMapBounds.h"
#include "KvMath.h"
#include "KvUtilLLdrv.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kFeetPerMetre = 3.28083333;
constexpr double kDegreesPerRadian = 57.29577951;
// The angle conversions of the path interpolation.
constexpr double kToDegrees = 57.295791;
constexpr double kToRadians = 0.017453289020828773;

CKvDispPoint Flat(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// atan(dx / dy) in degrees, with dy = 0 read as +0 (east +90, west -90).
double SlopeAngle(double dx, double dy)
{
    const double ratio = dy != 0.0 ? dx / dy : (dx > 0.0 ? std::numeric_limits<double>::infinity()
                                                          : -std::numeric_limits<double>::infinity());
    return std::atan(ratio) * kToDegrees;
}

} // namespace

bool CKvDbDirectionalItem::IsMetricMap() const
{
    const CKvDataPara* para = GetDataPara();
    return para && para->GetMapBounds() && !para->GetMapBounds()->GetFeet();
}

bool CKvDbDirectionalItem::IsBottomMarker(const std::vector<CKvDispPoint>& points, size_t i) const
{
    return i + 1 == points.size() && points[i].GetX() == -1.0 && points[i].GetY() == -1.0;
}

int CKvDbDirectionalItem::GetAreaProjection()
{
    const std::string area = GetAPINum().substr(0, 5);
    return CKvDbUtil::S_GetProjectionByArea(
        area, CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset());
}

void CKvDbDirectionalItem::ConvertPtsFromFootToMeter(std::vector<CKvDispPoint>& points)
{
    // The straight path of a well without survey holds map units already.
    if (!IsMetricMap() || GetIndex() == -1)
        return;
    for (size_t i = 0; i < points.size(); ++i) {
        if (IsBottomMarker(points, i))
            continue;
        points[i].SetX(points[i].GetX() / kFeetPerMetre);
        points[i].SetY(points[i].GetY() / kFeetPerMetre);
    }
}

double CKvDbDirectionalItem::DistanceBetweenSurfBott(CKvDispPoint a, CKvDispPoint b)
{
    const double d = std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
    return IsMetricMap() ? d * kFeetPerMetre : d;
}

const std::vector<double>& CKvDbDirectionalItem::DepthList(int depthType) const
{
    static const std::vector<double> none;
    switch (depthType) {
    case DEPTH_TVD: return m_vecTVD;
    case DEPTH_SUBSEA: return m_vecSubseaTVD;
    case DEPTH_MD: return m_vecMD;
    default: return none;
    }
}

void CKvDbDirectionalItem::GetVecSubseaMD(std::vector<double>& out)
{
    for (double md : m_vecMD)
        out.push_back(md - m_dDE);
}

std::vector<double> CKvDbDirectionalItem::GetAzimuthDegree() const
{
    std::vector<double> azimuths;
    for (size_t i = 0; i < m_vecDriftQuad.size(); ++i) {
        const double q = i < m_vecAziQuadAngle.size() ? m_vecAziQuadAngle[i] : 0.0;
        const std::string& quadrant = m_vecDriftQuad[i];
        if (quadrant == "NE")
            azimuths.push_back(q);
        else if (quadrant == "SE")
            azimuths.push_back(180.0 - q);
        else if (quadrant == "SW")
            azimuths.push_back(180.0 + q);
        else if (quadrant == "NW")
            azimuths.push_back(360.0 - q);
        else
            azimuths.push_back(-1.0);
    }
    return azimuths;
}

void CKvDbDirectionalItem::GetActualLLPoints(std::vector<CKvDispPoint>* out)
{
    if (!out)
        return;
    CKvDataPara* para = GetDataPara();
    const int projection = GetAreaProjection();
    double sx = 0.0, sy = 0.0, bx = 0.0, by = 0.0;
    ConvertLLDrv(para, GetSurfacePointLL().GetX(), GetSurfacePointLL().GetY(), &sx, &sy, projection);
    ConvertLLDrv(para, GetBottomPointLL().GetX(), GetBottomPointLL().GetY(), &bx, &by, projection);
    std::vector<CKvDispPoint> offsets = GetPointsList();
    ConvertPtsFromFootToMeter(offsets);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const bool marker = IsBottomMarker(offsets, i);
        const double x = marker ? bx : sx + offsets[i].GetX();
        const double y = marker ? by : sy + offsets[i].GetY();
        double first = 0.0, second = 0.0;
        ConvertXYDrv(para, x, y, &first, &second, projection);
        out->push_back(Flat(first, second));
    }
}

std::vector<CKvDispPoint> CKvDbDirectionalItem::GetActualXYPoints(int projection)
{
    std::vector<CKvDispPoint> path;
    if (projection == GetAreaProjection()) {
        std::vector<CKvDispPoint> offsets = GetPointsList();
        ConvertPtsFromFootToMeter(offsets);
        const CKvDispPoint surface = GetSurfacePointXY();
        for (size_t i = 0; i < offsets.size(); ++i) {
            if (IsBottomMarker(offsets, i))
                path.push_back(Flat(GetBottomPointXY().GetX(), GetBottomPointXY().GetY()));
            else
                path.push_back(Flat(surface.GetX() + offsets[i].GetX(), surface.GetY() + offsets[i].GetY()));
        }
        return path;
    }
    std::vector<CKvDispPoint> geographic;
    GetActualLLPoints(&geographic);
    for (const CKvDispPoint& p : geographic) {
        double x = 0.0, y = 0.0;
        ConvertLLDrv(GetDataPara(), p.GetX(), p.GetY(), &x, &y, projection);
        path.push_back(Flat(x, y));
    }
    return path;
}

std::vector<CKvDispPoint> CKvDbDirectionalItem::GetOffsetXYPoints(int projection)
{
    std::vector<CKvDispPoint> offsets;
    if (projection == GetAreaProjection()) {
        std::vector<CKvDispPoint> points = GetPointsList();
        ConvertPtsFromFootToMeter(points);
        for (const CKvDispPoint& p : points)
            offsets.push_back(Flat(p.GetX(), p.GetY()));
        return offsets;
    }
    const CKvDispPoint surface = GetSurfacePointXY();
    for (const CKvDispPoint& p : GetActualXYPoints(projection))
        offsets.push_back(Flat(p.GetX() - surface.GetX(), p.GetY() - surface.GetY()));
    return offsets;
}

std::vector<CKvDispPoint> CKvDbDirectionalItem::GetOffsetLLPoints()
{
    std::vector<CKvDispPoint> geographic, offsets;
    GetActualLLPoints(&geographic);
    const CKvDispPoint surface = GetSurfacePointLL();
    for (const CKvDispPoint& p : geographic)
        offsets.push_back(Flat(p.GetX() - surface.GetX(), p.GetY() - surface.GetY()));
    return offsets;
}

void CKvDbDirectionalItem::GetOffsetXYAzimuthInTrueNorth(std::vector<CKvDispPoint>& offsets,
                                                         std::vector<double>& azimuths, int projection)
{
    std::vector<CKvDispPoint> geographic;
    GetActualLLPoints(&geographic);
    const std::vector<double> grid = GetAzimuthDegree();
    const std::vector<CKvDispPoint> xy = GetOffsetXYPoints(projection);
    for (size_t i = 0; i < grid.size() && i < xy.size() && i < geographic.size(); ++i) {
        if (i == 0) {
            offsets.push_back(xy[0]);
            azimuths.push_back(grid[0]);
            continue;
        }
        double c = 0.0;
        CKvUtilLLdrv::Converge(geographic[i].GetX(), geographic[i].GetY(), &c, projection);
        const double x = xy[i].GetX(), y = xy[i].GetY();
        offsets.push_back(Flat(y * std::sin(c) + x * std::cos(c), y * std::cos(c) - x * std::sin(c)));
        azimuths.push_back(grid[i] + c * kDegreesPerRadian);
    }
}

void CKvDbDirectionalItem::GetAzimuth_QuadAngle_DriftQuad_InGridNorth(std::vector<double>& azimuths,
                                                                      std::vector<double>& quadAngles,
                                                                      std::vector<std::string>& quadrants,
                                                                      int fromProjection, int toProjection)
{
    std::vector<CKvDispPoint> geographic;
    GetActualLLPoints(&geographic);
    const std::vector<double> grid = GetAzimuthDegree();
    for (size_t i = 0; i < grid.size(); ++i) {
        double a = grid[i];
        if (i > 0 && i < geographic.size()) {
            double from = 0.0, to = 0.0;
            CKvUtilLLdrv::Converge(geographic[i].GetX(), geographic[i].GetY(), &from, fromProjection);
            CKvUtilLLdrv::Converge(geographic[i].GetX(), geographic[i].GetY(), &to, toProjection);
            a += (from - to) * kDegreesPerRadian;
        }
        if (a < 0.0)
            a += 360.0;
        if (a >= 360.0)
            a -= 360.0 * std::trunc(a / 360.0);
        azimuths.push_back(a);
        quadAngles.push_back(CKvMath::S_GetDriftDir(a));
        quadrants.push_back(CKvMath::S_GetDriftQuad(a));
    }
}

int CKvDbDirectionalItem::GetIndexByDepth(double depth, int depthType, const std::vector<CKvDispPoint>& path)
{
    const std::vector<double>& list = DepthList(depthType);
    for (size_t i = 0; i + 1 < path.size() && i + 1 < list.size(); ++i)
        if (list[i] <= depth && depth <= list[i + 1])
            return static_cast<int>(i);
    return -1;
}

CKvDispPoint* CKvDbDirectionalItem::GetCoorForGivenDepth(double depth, int depthType, double& angle, char& side,
                                                         int projection)
{
    std::vector<CKvDispPoint> path = GetActualXYPoints(projection);
    const CKvDispPoint surface = GetSurfacePointXY(), bottom = GetBottomPointXY();
    if (path.empty()) {
        if (surface.GetX() == bottom.GetX() && surface.GetY() == bottom.GetY()) {
            angle = 0.0;
            side = 'l';
            return new CKvDispPoint(Flat(bottom.GetX(), bottom.GetY()));
        }
        path = {Flat(surface.GetX(), surface.GetY()), Flat(bottom.GetX(), bottom.GetY())};
    }
    const int i = GetIndexByDepth(depth, depthType, path);
    const std::vector<double>& list = DepthList(depthType);
    if (i < 0) {
        // Outside the stations: the nearer end of the path.
        angle = 0.0;
        side = 'l';
        const bool above = list.empty() || depth <= list.front();
        return new CKvDispPoint(above ? path.front() : path.back());
    }
    const CKvDispPoint& a = path[i];
    const CKvDispPoint& b = path[i + 1];
    CKvDispPoint result = Flat(a.GetX(), a.GetY());
    angle = 0.0;
    const double dx = b.GetX() - a.GetX(), dy = a.GetY() - b.GetY();
    if (list[i] != depth && (dx != 0.0 || dy != 0.0)) {
        angle = SlopeAngle(dx, dy);
        const double length = std::hypot(dx, dy) * (depth - list[i]) / (list[i + 1] - list[i]);
        const double r = angle * kToRadians;
        if (a.GetY() >= b.GetY())
            result = Flat(a.GetX() + length * std::sin(r), a.GetY() - length * std::cos(r));
        else
            result = Flat(a.GetX() - length * std::sin(r), a.GetY() + length * std::cos(r));
    }
    side = a.GetY() >= result.GetY() ? 'l' : 'r';
    return new CKvDispPoint(result);
}
