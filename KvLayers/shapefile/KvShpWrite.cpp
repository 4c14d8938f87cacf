// CKvShpConverter: the writing convention of the item writers: records by
// column, points, polylines of the vertex buffer's parts and closed
// clockwise rings, the parts themselves, and the final-border bounds file.
#include "KvShpConverter.h"

#include "KvDbLineDataItem.h"
#include "KvLog.h"
#include "kvfs.h"

#include "KvShpFile_p.h"

#include <algorithm>

namespace
{

// One part more than the parts seen before, its start at the next vertex.
void StartPart(std::vector<int>& starts, int& parts, int next)
{
    starts.push_back(next);
    ++parts;
}

void PushVertex(const CKvDispPoint& p, std::vector<double>& first, std::vector<double>& second,
                std::vector<double>& z, std::vector<double>& m)
{
    first.push_back(p.GetY());
    second.push_back(p.GetX());
    z.push_back(0.0);
    m.push_back(0.0);
}

} // namespace

bool CKvShpConverter::ShpBuildPolyline(std::vector<double>& first, std::vector<double>& second,
                                       std::vector<double>& z, std::vector<double>& m)
{
    first.clear();
    second.clear();
    z.clear();
    m.clear();
    m_anPartStart.clear();
    m_nParts = 0;
    int count = 1;
    bool previousDown = true;
    for (size_t i = 0; i < m_vecPoints.size(); ++i) {
        const CKvDispPoint& point = m_vecPoints[i];
        if (i > 0)
            previousDown = m_vecPoints[i - 1].GetDown();
        ++count;
        if (!point.GetDown())
            continue;
        const int next = static_cast<int>(first.size());
        if (i > 0 && !previousDown) {
            StartPart(m_anPartStart, m_nParts, next);
            PushVertex(m_vecPoints[i - 1], first, second, z, m);
            count = 0;
        } else if (i == 0) {
            StartPart(m_anPartStart, m_nParts, next);
            count = 0;
        } else if (count > kMaxPartPoints && previousDown) {
            // The part goes on in a new one that begins where the last one
            // ended, so that the line has no gap.
            StartPart(m_anPartStart, m_nParts, next);
            PushVertex(m_vecPoints[i - 1], first, second, z, m);
            count = 0;
        }
        PushVertex(point, first, second, z, m);
    }
    m_nVertices = static_cast<int>(first.size());
    return m_nParts != 0;
}

void CKvShpConverter::WriteRecord(CKvShpFileSet& set, const Record& values)
{
    for (size_t field = 0; field < values.size(); ++field) {
        const int column = static_cast<int>(field);
        if (const auto* text = std::get_if<std::string>(&values[field]))
            kvshp::WriteText(set.m_hDbf, set.m_nRecord, column, *text);
        else if (const auto* whole = std::get_if<int>(&values[field]))
            kvshp::WriteInteger(set.m_hDbf, set.m_nRecord, column, *whole);
        else
            kvshp::WriteDouble(set.m_hDbf, set.m_nRecord, column, std::get<double>(values[field]));
    }
    ++set.m_nRecord;
}

void CKvShpConverter::AppendPoint(CKvShpFileSet& set, const Record& values, double lon, double lat)
{
    if (!set.m_hShp || !set.m_hDbf)
        return;
    WriteRecord(set, values);
    double x = lon, y = lat, z = 0.0, m = 0.0;
    SHPObject* object = SHPCreateObject(set.m_nShapeType, -1, 0, nullptr, nullptr, 1, &x, &y, &z, &m);
    kvshp::WriteShape(set.m_hShp, object, set.m_pStatus.get());
    SHPDestroyObject(object);
    m_bWritten = true;
}

bool CKvShpConverter::AppendPolyline(CKvShpFileSet& set, const Record& values)
{
    if (!set.m_hShp || !set.m_hDbf)
        return false;
    std::vector<double> x, y, z, m;
    if (!ShpBuildPolyline(x, y, z, m))
        return false;
    WriteRecord(set, values);
    SHPObject* object = SHPCreateObject(set.m_nShapeType, -1, m_nParts, m_anPartStart.data(), nullptr, m_nVertices,
                                        x.data(), y.data(), z.data(), m.data());
    kvshp::WriteShape(set.m_hShp, object, set.m_pStatus.get());
    SHPDestroyObject(object);
    m_bWritten = true;
    return true;
}

bool CKvShpConverter::AppendPolygon(CKvShpFileSet& set, const Record& values, bool reversed)
{
    if (!set.m_hShp || !set.m_hDbf || m_vecPoints.empty())
        return false;
    // A point with the pen up begins another piece of the outline: a ring
    // of its own.
    std::vector<std::vector<CKvDispPoint>> rings;
    for (size_t i = 0; i < m_vecPoints.size(); ++i) {
        // a pen-up point straight after another one leaves no piece, as in
        // the lines
        if (!rings.empty() && rings.back().size() == 1 && !m_vecPoints[i].GetDown())
            rings.pop_back();
        if (rings.empty() || !m_vecPoints[i].GetDown())
            rings.emplace_back();
        rings.back().push_back(m_vecPoints[i]);
    }
    std::vector<int> starts;
    std::vector<double> x, y;
    for (std::vector<CKvDispPoint>& ring : rings) {
        if (reversed)
            std::reverse(ring.begin(), ring.end());
        // A ring ends where it began.
        if (ring.front().GetX() != ring.back().GetX() || ring.front().GetY() != ring.back().GetY() ||
            ring.size() == 1)
            ring.push_back(ring.front());
        starts.push_back(static_cast<int>(x.size()));
        for (const CKvDispPoint& p : ring) {
            x.push_back(p.GetY());
            y.push_back(p.GetX());
        }
    }
    std::vector<double> z(x.size(), 0.0), m(x.size(), 0.0);
    WriteRecord(set, values);
    SHPObject* object = SHPCreateObject(set.m_nShapeType, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                        static_cast<int>(x.size()), x.data(), y.data(), z.data(), m.data());
    // Outer rings run clockwise in a shapefile, holes the other way.
    SHPRewindObject(set.m_hShp, object);
    kvshp::WriteShape(set.m_hShp, object, set.m_pStatus.get());
    SHPDestroyObject(object);
    m_bWritten = true;
    return true;
}

void CKvShpConverter::LoadPoints(CKvDataItem* item)
{
    m_vecPoints.clear();
    if (auto* line = dynamic_cast<CKvDbLineDataItem*>(item))
        m_vecPoints = line->GetPointsList();
}

void CKvShpConverter::AppendOutlineAndLabel(const Record& values, bool reversed)
{
    AppendPolygon(m_sets[0], values, reversed);
    double x = 0.0, y = 0.0, z = 0.0, m = 0.0;
    GetPolylineCenter(x, y, z, m);
    AppendPoint(m_sets[1], values, x, y);
}

bool CKvShpConverter::LoadOutline(CKvDataItem* item)
{
    LoadPoints(item);
    return !m_vecPoints.empty() && ShpClipPolygon();
}

void CKvShpConverter::WriteFBbounds(std::vector<CKvDispPoint> points)
{
    if (points.size() <= 3)
        return;
    const std::string text = kvshp::Format("FINALBORDER_BOUNDS_MINX %.6f\r\n", points[0].GetX()) +
                             kvshp::Format("FINALBORDER_BOUNDS_MINY %.6f\r\n", points[0].GetY()) +
                             kvshp::Format("FINALBORDER_BOUNDS_MAXX %.6f\r\n", points[2].GetX()) +
                             kvshp::Format("FINALBORDER_BOUNDS_MAXY %.6f\r\n", points[2].GetY());
    std::string error;
    if (!kvfs::WriteFileAtomic(ExportPath("FileFbdrBounds.txt"), text, &error)) {
        CKvLog::Output("Fail to create file - FileFbdrBounds.txt (" + error + ")", KVLOG_SYSTEM, false);
        m_bWriteFailed = true;
    }
}
