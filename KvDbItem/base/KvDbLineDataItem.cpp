// CKvDbLineDataItem: the vertex list, its record in the item data file, its
// conversion to map coordinates and the checks that run on converted copies.
#include "KvDbLineDataItem.h"

#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr double kSamePoint = 0.000001;

} // namespace

CKvDbLineDataItem::~CKvDbLineDataItem() = default;

void CKvDbLineDataItem::AddPoint(double x, double y, bool down)
{
    m_vecPoints.emplace_back(x, y, 0.0, down);
}

bool CKvDbLineDataItem::V_Sleep(CKvSettings*, std::string)
{
    SleepVecDisppoints(m_vecPoints);
    return true;
}

bool CKvDbLineDataItem::V_Wake(CKvSettings*, std::string)
{
    WakeVecDisppoints(m_vecPoints);
    return true;
}

void CKvDbLineDataItem::SleepVecDisppoints(std::vector<CKvDispPoint>& points)
{
    const int count = static_cast<int>(points.size());
    DataOut(count);
    if (count > 0)
        DataOutVertices(points);
    // A record that was not written keeps its vertices in the item.
    if (IsRecordWritten())
        points.clear();
}

void CKvDbLineDataItem::WakeVecDisppoints(std::vector<CKvDispPoint>& points)
{
    int count = 0;
    DataIn(count);
    DataInVertices(points, count);
}

void CKvDbLineDataItem::ConvertVertices(std::vector<CKvDispPoint>& out, CKvDataPara* para)
{
    out.clear();
    const CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    const int units = bounds && !bounds->GetFeet() ? 1 : 0;
    const int projection = bounds ? bounds->GetPrimeProj() : 0;
    out.reserve(m_vecPoints.size());
    for (const CKvDispPoint& v : m_vecPoints) {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(v.GetX(), v.GetY(), &x, &y, projection, units, 1, 100.0f, 0.0f, 0.0f);
        out.emplace_back(x, y, 0.0, v.GetDown());
    }
}

void CKvDbLineDataItem::CheckDuplicatePoints(std::vector<CKvDispPoint>& points)
{
    if (points.empty())
        return;
    const std::vector<CKvDispPoint> copy = points;
    points.clear();
    for (size_t i = 0; i + 1 < copy.size(); ++i) {
        const CKvDispPoint& p = copy[i];
        const CKvDispPoint& next = copy[i + 1];
        if (std::fabs(p.GetX() - next.GetX()) > kSamePoint || std::fabs(p.GetY() - next.GetY()) > kSamePoint)
            points.push_back(p);
        else
            CKvLog::Output(V_GetItemId() + " - There are duplicate points in the vector!\n", KVLOG_DEBUG, false);
    }
    points.push_back(copy.back());
}

bool CKvDbLineDataItem::CheckClosedPolygon(std::vector<CKvDispPoint>& points)
{
    if (points.empty())
        return true;
    const CKvDispPoint& first = points.front();
    const CKvDispPoint& last = points.back();
    if (std::fabs(first.GetX() - last.GetX()) >= kSamePoint || std::fabs(first.GetY() - last.GetY()) >= kSamePoint) {
        const CKvDispPoint closing(first.GetX(), first.GetY(), 0.0, false);
        points.push_back(closing);
        CKvLog::Output(V_GetItemId() + " - This was not a closed polygon!\nThe first point has been added to the vector\n",
                       KVLOG_DEBUG, false);
        return false;
    }
    return true;
}

bool CKvDbLineDataItem::FindDirection(std::vector<CKvDispPoint> points)
{
    int error = 0;
    const bool clockwise = CKvUtilGeo::S_FindDirection(points, &error);
    if (error == 1)
        CKvLog::Output("Error in finding direction for " + GetItemID(), KVLOG_SYSTEM, false);
    else if (error == 2)
        CKvLog::Output("Can't find direction: " + GetItemID() + " has no enough points", KVLOG_SYSTEM, false);
    return !clockwise;
}

void CKvDbLineDataItem::SortClockWise(std::vector<CKvDispPoint>& points)
{
    const std::vector<CKvDispPoint> copy = points;
    points.assign(copy.rbegin(), copy.rend());
}

void CKvDbLineDataItem::LogPoints(const std::string& title, const std::vector<CKvDispPoint>& points)
{
    std::ostringstream text;
    text << title << "\n";
    for (const CKvDispPoint& p : points)
        text << p.GetX() << ", " << p.GetY() << "\n";
    CKvLog::Output(text.str(), KVLOG_DEBUG, false);
}
