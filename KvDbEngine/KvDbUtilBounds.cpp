// CKvDbUtil: the latitude/longitude and grid boxes of lease blocks and
// areas (_LBD, _LBI, _LBV), and the projection and area code of a point or
// of an area.  Coordinates go into the statements as exact literals.
#include "KvDbUtil.h"

#include "KvDbLookup_p.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvUtilLLdrv.h"
#include "kvmsgbox.h"

using namespace kvdbengine;

namespace {

// Latitude/longitude pairs of a box lookup: the two corners of an area's
// first _LBD row, or every outline vertex of a block.
struct BoxRows
{
    bool wholeArea = false;
    std::vector<std::pair<double, double>> latLon;
};

enum class BoxRead { Found, NotFound, Failed };

BoxRead ReadBoxRows(const std::string& area, const std::string& block, const std::string& ext,
                    const std::string& dataset, BoxRows& out)
{
    const std::string code = AreaCode5(area);
    out.wholeArea = CKvDbUtil::S_IsWholeAreaBlock(block);
    const bool ok = RunLookup([&](CKvDbAbsDataMgr& mgr) {
        if (out.wholeArea) {
            mgr.Select("select minlon, maxlon, minlat, maxlat from " + TableName(dataset, "_LBD") +
                       " where areacode = " + Quote(code));
            if (mgr.NumberOfRows() > 0) {
                out.latLon.emplace_back(LeadingDouble(mgr.GetItem(0, 2)), LeadingDouble(mgr.GetItem(0, 0)));
                out.latLon.emplace_back(LeadingDouble(mgr.GetItem(0, 3)), LeadingDouble(mgr.GetItem(0, 1)));
            }
            return;
        }
        mgr.Select("select v.lat, v.lon, nvl(v.ptype,' ') from " + TableName(dataset, "_LBI") + " i, " +
                   TableName(dataset, "_LBV") + " v where i.refnum = v.refnum and i.areacode = " + Quote(code) +
                   " and i.lbnum = " + Quote(block) + " and nvl(i.lbext,' ') = " + Quote(ext));
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            out.latLon.emplace_back(LeadingDouble(mgr.GetItem(r, 0)), LeadingDouble(mgr.GetItem(r, 1)));
    });
    if (!ok)
        return BoxRead::Failed;
    return out.latLon.empty() ? BoxRead::NotFound : BoxRead::Found;
}

void ShowNotValid(const std::string& area, const std::string& block, const std::string& ext)
{
    const std::string text =
        "Areacode (" + area + ") or Block number (" + block + ") or Extension (" + ext + ") is not valid.";
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

CKvDispPoint ToGrid(double lat, double lon, int zone, int units)
{
    double x = 0.0, y = 0.0;
    CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, zone, units == 1 ? 1 : 0, 1, 100.0f, 0.0f, 0.0f);
    return CKvDispPoint(x, y, 0.0, true);
}

// The box of an area (its first _LBD row's corners, the first the minimum)
// or of a block's outline, each latitude/longitude made a point by
// `toPoint`; the message and false for an unknown area or block.
template <class ToPoint>
bool ReadBounds(const std::string& area, const std::string& block, const std::string& ext,
                const std::string& dataset, CMinMax2Dd_t& box, ToPoint toPoint)
{
    BoxRows rows;
    const BoxRead read = ReadBoxRows(area, block, ext, dataset, rows);
    if (read == BoxRead::Failed)
        return false;
    std::vector<CKvDispPoint> points;
    for (const auto& [lat, lon] : rows.latLon)
        points.push_back(toPoint(lat, lon));
    if (!rows.wholeArea) {
        box = CKvUtilGeo::PolyLineGetMinMax(points);
    } else if (read == BoxRead::Found) {
        box.m_dMinX = points[0].GetX();
        box.m_dMinY = points[0].GetY();
        box.m_dMaxX = points[1].GetX();
        box.m_dMaxY = points[1].GetY();
    }
    if (read == BoxRead::NotFound) {
        ShowNotValid(area, block, ext);
        return false;
    }
    return true;
}

} // namespace

bool CKvDbUtil::S_GetLLBounds(std::string area, std::string block, std::string ext, CMinMax2Dd_t& box,
                              std::string dataset)
{
    return ReadBounds(area, block, ext, dataset, box,
                      [](double lat, double lon) { return CKvDispPoint(lat, lon, 0.0, true); });
}

bool CKvDbUtil::S_GetXYBounds(std::string area, std::string block, std::string ext, CMinMax2Dd_t& box, int zone,
                              std::string dataset, int units)
{
    return ReadBounds(area, block, ext, dataset, box,
                      [&](double lat, double lon) { return ToGrid(lat, lon, zone, units); });
}

namespace {

// The first cell of the first _lbd row whose box holds the point (both ends
// included); false when none does or the database failed.
bool FirstBoxCell(const char* column, double latitude, double longitude, const std::string& dataset,
                  std::string& cell)
{
    bool found = false;
    RunLookup([&](CKvDbAbsDataMgr& mgr) {
        mgr.Select(std::string("select ") + column + " from " + TableName(dataset, "_lbd") + " where " +
                   NumberLiteral(longitude) + " between minlon and maxlon and " + NumberLiteral(latitude) +
                   " between minlat and maxlat");
        if (mgr.NumberOfRows() > 0) {
            cell = mgr.GetItem(0, 0);
            found = true;
        }
    });
    return found;
}

} // namespace

int CKvDbUtil::S_GetProjectionByLatLon(double latitude, double longitude, std::string dataset)
{
    std::string cell;
    return FirstBoxCell("bproj", latitude, longitude, dataset, cell) ? LeadingInt(cell) : -1;
}

std::string CKvDbUtil::S_GetAreacodeByLatLon(double latitude, double longitude, std::string dataset)
{
    std::string cell;
    return FirstBoxCell("areacode", latitude, longitude, dataset, cell) ? cell : std::string();
}

int CKvDbUtil::S_GetProjectionByArea(std::string area, std::string dataset)
{
    static std::string s_lastArea;
    static int s_lastAnswer = -1;
    static CKvLogonWatch s_logon;
    if (s_logon.Changed()) {
        s_lastArea.clear();
        s_lastAnswer = -1;
    }
    if (area == s_lastArea)
        return s_lastAnswer;
    int answer = -1;
    const std::string code = AreaCode5(area);
    bool refused = false;
    RunLookup(
        [&](CKvDbAbsDataMgr& mgr) {
            mgr.Select("select baseproj from " + TableName(dataset, "_connam2") + " where stcode = " + Quote(code));
            if (mgr.NumberOfRows() > 0) {
                answer = LeadingInt(mgr.GetItem(0, 0));
                return;
            }
            mgr.Select("select bproj from " + TableName(dataset, "_lbd") + " where areacode = " + Quote(code));
            if (mgr.NumberOfRows() > 0)
                answer = LeadingInt(mgr.GetItem(0, 0));
        },
        [&refused](const std::string& message) {
            CKvLog::Output(message, KVLOG_DEBUG, false);
            refused = AskAgainAfter(message);
            CKvDbAbsDataMgr::CatchException(message);
        });
    // an answer the database's files refused, or the user cancelled, is
    // asked again next time
    if (!refused) {
        s_lastArea = area;
        s_lastAnswer = answer;
    }
    return answer;
}
