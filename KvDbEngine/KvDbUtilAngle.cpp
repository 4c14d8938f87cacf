// CKvDbUtil: grid angles.  The grid angle of a projection is the direction
// of the meridian through the middle of the map as that projection draws it
// (90 for a grid whose north points straight up); the angle kept for a
// block projection is the primary projection's angle minus its own, so that
// an item drawn in the block's grid can be turned by it.  Maps whose
// primary projection is one of the zones 100-4999 ending in 99 (the map's
// own rectified grid) get 0 for every block projection.  Also the split of
// a block text into number and extension.
#include "KvDbUtil.h"

#include "KvDbLookup_p.h"
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"

#include <cctype>
#include <cmath>

using namespace kvdbengine;

namespace {

// Degrees per radian as the angle tables were made with.
constexpr double kDegreesPerRadian = 57.29578;

bool IsRectifiedPrimary(int projection)
{
    return projection >= 100 && projection < 5000 && projection % 100 == 99;
}

// Primary angle minus the projection's angle on the bounds' box.
double AngleOnBounds(CKvMapBounds& bounds, int projection)
{
    const int primary = bounds.GetPrimeProj();
    if (IsRectifiedPrimary(primary))
        return 0.0;
    const double latMin = bounds.GetLatMin(), latMax = bounds.GetLatMax();
    const double lonMin = bounds.GetLonMin(), lonMax = bounds.GetLonMax();
    const bool feet = bounds.GetFeet();
    return CKvDbUtil::S_AngleCalculation(latMin, latMax, lonMin, lonMax, primary, feet) -
           CKvDbUtil::S_AngleCalculation(latMin, latMax, lonMin, lonMax, projection, feet);
}

} // namespace

double CKvDbUtil::S_AngleCalculation(double latMin, double latMax, double lonMin, double lonMax, int projection,
                                     bool feet)
{
    const double meridian = (lonMin + lonMax) * 0.5;
    const int units = feet ? 0 : 1;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    CKvUtilLLdrv::LLdrv(latMin, meridian, &x1, &y1, projection, units, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(latMax, meridian, &x2, &y2, projection, units, 1, 100.0f, 0.0f, 0.0f);
    if (x1 == x2)
        return 90.0;
    const double a = std::atan((y2 - y1) / (x2 - x1)) * kDegreesPerRadian;
    return x2 < x1 ? a + 180.0 : a;
}

void CKvDbUtil::S_CalculateAngle(CKvMapBounds* bounds, std::string dataset)
{
    m_mapProjAngle.clear();
    m_mapAreaProjAngle.clear();
    if (bounds) {
        RunLookup([&](CKvDbAbsDataMgr& mgr) {
            mgr.Select("select distinct bproj, areacode from " + TableName(dataset, "_lbd"));
            std::map<int, double> computed; // one conversion per projection
            for (int r = 0; r < mgr.NumberOfRows(); ++r) {
                const int projection = LeadingInt(mgr.GetItem(r, 0));
                auto it = computed.find(projection);
                if (it == computed.end())
                    it = computed.emplace(projection, AngleOnBounds(*bounds, projection)).first;
                m_mapProjAngle[projection] = it->second;
                m_mapAreaProjAngle[mgr.GetItem(r, 1)] = std::make_pair(projection, it->second);
            }
        });
    }
    m_pMapBounds = bounds;
}

double CKvDbUtil::S_GetProjectAngle(int projection)
{
    const auto it = m_mapProjAngle.find(projection);
    return it != m_mapProjAngle.end() ? it->second : S_CalculateNonBProj(projection);
}

double CKvDbUtil::S_CalculateNonBProj(int projection)
{
    return m_pMapBounds ? AngleOnBounds(*m_pMapBounds, projection) : 0.0;
}

double CKvDbUtil::S_GetAngle(std::string area)
{
    if (area == "17707A" || area == "17707a")
        area = "17707";
    const auto it = m_mapAreaProjAngle.find(area);
    return it != m_mapAreaProjAngle.end() ? it->second.second : 0.0;
}

bool CKvDbUtil::S_ParseBlockExt(std::string& block, std::string& ext, std::string text)
{
    block.clear();
    ext.clear();
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            block += c;
        else
            ext += c;
    }
    if (ext.empty())
        ext = " ";
    return true;
}
