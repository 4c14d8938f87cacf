// CKvDbUtil: onshore county boxes from the home folder's county files
// (template\onshore\<state>.txt, see KvCountyFile_p.h).  Nothing is cached:
// every call reads the file anew.
#include "KvDbUtil.h"

#include "KvCountyFile_p.h"
#include "KvDbSql_p.h"
#include "KvUtRegistry.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"
#include "kvmsgbox.h"

using namespace kvdbengine;

bool CKvDbUtil::ReadCounty(const std::string& county, bool show, std::string& number, std::string& name,
                           double& minLon, double& minLat, double& maxLon, double& maxLat, int& projection,
                           int& userProjection)
{
    std::string state, countyNumber;
    if (!SplitCountyCode(county, state, countyNumber))
        return false;
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    std::string text;
    if (!kvfs::ReadFile(kvfs::NativePath(home + "\\template\\onshore\\" + state + ".txt"), text))
        return false;
    CountyRecord r;
    if (!FindCountyRecord(text, countyNumber, r))
        return false;
    if (show) {
        const std::string box = "County ID : " + r.number + "\n" + "County Name : " + r.name + "\n" +
                                "Minimum Longitute : " + r.minLon + "\n" + "Minimum Latitute : " + r.minLat + "\n" +
                                "Maximum Longitute : " + r.maxLon + "\n" + "Maximum Latitute : " + r.maxLat + "\n" +
                                "Projection : " + r.projection + "\n" + "User Projection : " + r.userProjection +
                                "\n";
        KvShowMessage(box.c_str(), nullptr, KV_MB_OK);
    }
    number = r.number;
    name = r.name;
    minLon = LeadingDouble(r.minLon);
    minLat = LeadingDouble(r.minLat);
    maxLon = LeadingDouble(r.maxLon);
    maxLat = LeadingDouble(r.maxLat);
    projection = LeadingInt(r.projection);
    userProjection = LeadingInt(r.userProjection);
    return true;
}

void CKvDbUtil::S_GetCountyInfo(std::string county, std::string& number, std::string& name, double& minLon,
                                double& minLat, double& maxLon, double& maxLat, int& projection,
                                int& userProjection, bool show)
{
    ReadCounty(county, show, number, name, minLon, minLat, maxLon, maxLat, projection, userProjection);
}

void CKvDbUtil::PopulateBoundBoxFromMaxMinLatLon(double minLon, double minLat, double maxLon, double maxLat,
                                                 int zone, bool feet, std::vector<CKvDispPoint>& points)
{
    const double corners[4][2] = {{maxLat, minLon}, {maxLat, maxLon}, {minLat, maxLon}, {minLat, minLon}};
    for (const auto& c : corners) {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(c[0], c[1], &x, &y, zone, feet ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
        points.emplace_back(x, y, 0.0, true);
    }
}

bool CKvDbUtil::S_GetXYBoundsOnshore(std::string county, CMinMax2Dd_t& box, int zone, bool feet)
{
    std::string number, name;
    double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
    int projection = 0, userProjection = 0;
    if (!ReadCounty(county, false, number, name, minLon, minLat, maxLon, maxLat, projection, userProjection))
        return false;
    std::vector<CKvDispPoint> points;
    PopulateBoundBoxFromMaxMinLatLon(minLon, minLat, maxLon, maxLat, zone, feet, points);
    box = CKvUtilGeo::PolyLineGetMinMax(points);
    return true;
}

bool CKvDbUtil::S_GetLLBoundsOnshore(std::string county, CMinMax2Dd_t& box)
{
    std::string number, name;
    double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
    int projection = 0, userProjection = 0;
    if (!ReadCounty(county, false, number, name, minLon, minLat, maxLon, maxLat, projection, userProjection))
        return false;
    box.m_dMinX = minLat;
    box.m_dMaxX = maxLat;
    box.m_dMinY = minLon;
    box.m_dMaxY = maxLon;
    return true;
}
