// CKvShpConverter: the tick-mark export.  The map frame is the polyline of
// "tickmarkBoundary" (a latitude/longitude frame densified to 201 points);
// the ticks go to twelve point files by kind, grid ticks with their grid
// X and Y, the others with their latitude and longitude as degrees,
// minutes and seconds with the degree sign (the tables write it in code
// page 1252, byte 0xB0).
#include "KvShpConverter.h"

#include "KvDataPara.h"
#include "KvDbTickItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"

#include "KvShpFile_p.h"
#include "KvShpKinds_p.h"

#include <algorithm>
#include <cmath>

namespace
{

struct TickFile
{
    const char* stem;
    ShapeFileLayer code;
    bool xy;
};

const TickFile kTickFiles[] = {
    {"CenterTickXY", 21, true},  {"CenterTickLL", 22, false}, {"LeftTickXY", 23, true},
    {"LeftTickLL", 24, false},   {"RightTickXY", 25, true},   {"RightTickLL", 26, false},
    {"TopTickXY", 27, true},     {"TopTickLL", 28, false},    {"BottomTickXY", 29, true},
    {"BottomTickLL", 30, false}, {"CornerTickLat", 31, false}, {"CornerTickLon", 32, false},
};

constexpr double kSame = 0.000001;

std::string DegreeSigns(std::string text)
{
    std::string out;
    for (char c : text)
        out += c == '\t' ? std::string("\xC2\xB0") : std::string(1, c);
    return out;
}

// The latitude/longitude frame: 51 points per edge, anticlockwise from the
// south-west corner, reversed, without consecutive duplicates.
std::vector<CKvDispPoint> DensifiedFrame(const CKvMapBounds& b)
{
    const double latMin = b.GetLatMin(), latMax = b.GetLatMax(), lonMin = b.GetLonMin(), lonMax = b.GetLonMax();
    const double dLat = (latMax - latMin) * 0.02, dLon = (lonMax - lonMin) * 0.02;
    std::vector<CKvDispPoint> frame;
    for (int i = 0; i <= 50; ++i)
        frame.emplace_back(latMin + i * dLat, lonMin, 0.0, true);
    for (int i = 0; i <= 50; ++i)
        frame.emplace_back(latMax, lonMin + i * dLon, 0.0, true);
    for (int i = 0; i <= 50; ++i)
        frame.emplace_back(latMax - i * dLat, lonMax, 0.0, true);
    for (int i = 0; i <= 50; ++i)
        frame.emplace_back(latMin, lonMax - i * dLon, 0.0, true);
    std::reverse(frame.begin(), frame.end());
    auto differ = [](const CKvDispPoint& a, const CKvDispPoint& c) {
        return std::fabs(a.GetX() - c.GetX()) > kSame || std::fabs(a.GetY() - c.GetY()) > kSame;
    };
    std::vector<CKvDispPoint> kept;
    for (size_t i = 0; i < frame.size(); ++i) {
        const bool last = i + 1 == frame.size();
        if (last ? (i == 0 || differ(frame[i], frame[i - 1])) : differ(frame[i], frame[i + 1]))
            kept.push_back(frame[i]);
        else
            CKvLog::Output("There are duplicate points in the vector!\n", KVLOG_DEBUG, false);
    }
    return kept;
}

} // namespace

void CKvShpConverter::GetTickFileName(TickMarkType type, std::string& stem, ShapeFileLayer& code, bool& isXY)
{
    if (type < 1 || type > 12)
        return;
    const TickFile& file = kTickFiles[type - 1];
    stem = file.stem;
    code = file.code;
    isXY = file.xy;
}

bool CKvShpConverter::OpenShpTickmarks()
{
    m_mapTickFiles.clear();
    for (TickMarkType type = 1; type <= 12; ++type) {
        CKvShpTickFile file;
        GetTickFileName(type, file.m_strName, file.m_eFileLayer, file.m_bXY);
        file.m_strName = UniqueStem(file.m_strName);
        file.m_nShapeType = SHPT_POINTZ;
        file.m_strShpName = file.m_strName + ".shp";
        file.m_strDbfName = file.m_strName + ".dbf";
        file.m_strShxName = file.m_strName + ".shx";
        // Entered before it is made, so that closing removes what was made.
        CKvShpTickFile& entered = m_mapTickFiles[type] = file;
        if (!CreateSet(entered) || !kvshp::AddColumns(entered.m_hDbf, kvshp::TickColumns(entered.m_bXY)))
            return false;
    }
    return true;
}

bool CKvShpConverter::CloseShpTickmarks()
{
    bool ok = true;
    for (auto& [type, file] : m_mapTickFiles) {
        bool kept = false;
        ok = CloseSet(file, &kept) && ok;
        if (kept)
            m_vecKeptTicks.push_back(type);
    }
    m_mapTickFiles.clear();
    return ok;
}

bool CKvShpConverter::ConvertTickItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* tick = dynamic_cast<CKvDbTickItem*>(item);
    if (!tick || !m_pMapBounds)
        return false;
    tick->PopulateMapBoundData(m_pMapBounds);
    LoadPoints(item);
    if (m_vecPoints.size() < 2)
        return false;
    CKvDataPara* para = tick->GetDataPara();
    const CKvMapBounds* frameBounds = para && para->GetMapBounds() ? para->GetMapBounds() : m_pMapBounds;
    if (!frameBounds->GetXYBounded())
        m_vecPoints = DensifiedFrame(*frameBounds);
    if (!AppendPolyline(m_sets[0], {0}))
        return false;

    tick->PopulateTicks();
    const double angle = m_pMapBounds->GetMapCenterAngle();
    const int zone = m_pMapBounds->GetPrimeProj();
    const int units = m_pMapBounds->GetFeet() ? 0 : 1;
    for (auto& [type, file] : m_mapTickFiles) {
        std::vector<CKvDispPoint> points;
        std::vector<std::string> labels;
        tick->GetTickmarkVec(points, type);
        if (type == 11)
            tick->GetTickmarkTextVec(labels, CKvDbTickItem::TMT_LAT_CORNER);
        else if (type == 12)
            tick->GetTickmarkTextVec(labels, CKvDbTickItem::TMT_LON_CORNER);
        for (size_t i = 0; i < points.size(); ++i) {
            const double lat = points[i].GetX(), lon = points[i].GetY();
            // A corner tick without its label gets an empty one.
            const std::string label = i < labels.size() ? DegreeSigns(labels[i]) : std::string();
            Record record;
            if (file.m_bXY) {
                double x = 0.0, y = 0.0;
                CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, zone, units, 1, 100.0f, 0.0f, 0.0f);
                record = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), angle};
            } else if (type == 11) {
                record = {label, std::string(), angle};
            } else if (type == 12) {
                record = {std::string(), label, angle};
            } else {
                // The longitude is named east or west, not north or south.
                record = {DegreeSigns(CKvUtilLLdrv::GetDegMinSecAsString(lat, "", true)),
                          DegreeSigns(CKvUtilLLdrv::GetDegMinSecAsString(lon, "", false)), angle};
            }
            AppendPoint(file, record, lon, lat);
        }
    }
    return true;
}
