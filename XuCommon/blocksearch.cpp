// Block searches on the lease-block tables TAMBRIN.GULF_MEXICO_LBI (block
// index), _LBV (vertices) and _LBD (area extents): by area, block and
// extension, or by a point, with the block's corner flags from getblktyp.
// The zone block ll2 is set for each conversion and put back as the caller
// had it, also after a failure.
#include "blocksearch_p.h"
#include "xucommon_p.h"

#include "XuCommon.h"
#include "blockgeom.h"
#include "kvesql.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

using kvora::esql::Context;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

namespace xucommon::detail {

namespace {

constexpr const char* kIndexTable = "TAMBRIN.GULF_MEXICO_LBI";
constexpr const char* kVertexTable = "TAMBRIN.GULF_MEXICO_LBV";
constexpr const char* kAreaTable = "TAMBRIN.GULF_MEXICO_LBD";
constexpr int kBatch = XU_MAX_BLOCK_VERTICES;
constexpr int kMaxAreas = 20;
constexpr std::size_t kAreaChars = 5;
constexpr std::size_t kExtChars = 3;
constexpr int kMinVertices = 5;
constexpr int kMaxVertices = 10;
constexpr double kWindow = 0.025;
constexpr double kBoxSentinel = 99999999.0;

// Saves ll2 on entry and puts back on every way out either its direction
// (the search by block, which leaves the units it set) or the whole block
// with slot 2 cleared (the search by point).
class ZoneBlockGuard
{
public:
    explicit ZoneBlockGuard(bool wholeBlock) : m_whole(wholeBlock) { std::copy(ll2, ll2 + 8, m_saved.begin()); }
    ~ZoneBlockGuard()
    {
        ll2[2] = m_saved[2];
        if (!m_whole)
            return;
        ll2[0] = m_saved[0];
        ll2[1] = 0;
        std::copy(m_saved.begin() + 3, m_saved.end(), ll2 + 3);
    }

private:
    bool m_whole;
    std::array<int, 8> m_saved{};
};

// After a failed statement: the Oracle text in a message box, the cursors
// closed.  True when the last call failed.
bool SqlFailed(Context& ctx, std::initializer_list<const char*> cursors)
{
    if (ctx.sqlca().sqlcode >= 0)
        return false;
    const std::string message = ctx.ErrorMessage(1000) + "\n";
    ShowMsg(message.c_str());
    for (const char* c : cursors)
        ctx.Close(c);
    return true;
}

bool LogOn(const Logon* logon)
{
    if (!logon)
        return true;
    if (OraLogon(logon->user.c_str(), logon->password.c_str(), logon->service.c_str()))
        return true;
    ShowMsg(" Login Error : Unable to connect to ORACLE");
    return false;
}

// Corner flags and status from the vertex count and getblktyp.
void Classify(Block& b)
{
    const int n = static_cast<int>(b.lat.size());
    if (n < kMinVertices || n > kMaxVertices) {
        b.status = kBlockUnusable;
        return;
    }
    std::vector<double> x(b.lat.size()), y(b.lat.size());
    for (std::size_t i = 0; i < b.lat.size(); ++i) {
        const GridPoint p = ToGrid(b.lat[i], b.lon[i]);
        x[i] = p.x;
        y[i] = p.y;
    }
    const blockgeom::BlockCorners c = blockgeom::ClassifyBlock(x.data(), y.data(), n);
    b.corners[0] = c.ne;
    b.corners[1] = c.se;
    b.corners[2] = c.sw;
    b.corners[3] = c.nw;
    b.status = c.type == 0 ? kBlockRegular : c.type == 1 ? kBlockSomeCorners : kBlockUnusable;
}

std::string BlockStatement(bool withExtension)
{
    const std::string i = kIndexTable;
    const std::string v = kVertexTable;
    return "SELECT lon,lat,nvl(ptype,' ') FROM " + i + "," + v + " " + "WHERE " + i + ".refnum = " + v + ".refnum" +
           " AND areacode = :c1" + " AND lbnum = :c2" + (withExtension ? " AND nvl(lbext,' ') = :c3" : "") +
           " order by ptnum";
}

std::string AreaStatement()
{
    return std::string("SELECT areacode,bproj FROM ") + kAreaTable + " " + "WHERE maxlon >= :c1 and minlon <= :c2" +
           " AND  maxlat >= :c3 and minlat <= :c4";
}

std::string CandidateStatement()
{
    const std::string i = kIndexTable;
    const std::string v = kVertexTable;
    return "SELECT " + i + ".refnum, " + "areacode,lbnum,nvl(lbext,' ')," + "lat,lon,nvl(ptype,' ') " + "FROM " + i +
           "," + v + " " + "WHERE " + i + ".refnum = " + v + ".refnum " + " AND  " + i + ".refnum " +
           " IN ( SELECT refnum " + "FROM " + v + " WHERE lat BETWEEN :c1 and :c2" + "  AND lon BETWEEN :c3 and :c4 ) " +
           " ORDER BY " + i + ".refnum,ptnum";
}

// The areas whose extents hold the point, with their zone codes: the count
// of areas, or -1 after an SQL error.
long AreasAt(double lat, double lon, std::map<std::string, int>& zones)
{
    Context& ctx = kvora::esql::DefaultContext();
    double c1 = lon, c2 = lon, c3 = lat, c4 = lat;
    char area[kMaxAreas][kAreaChars + 2];
    int zone[kMaxAreas] = {};
    short zoneInd[kMaxAreas] = {};
    ctx.Prepare("xu_area_S", AreaStatement());
    if (SqlFailed(ctx, {}))
        return -1;
    ctx.DeclareCursor("xu_area_C", "xu_area_S");
    ctx.Open("xu_area_C", {HostVar::Double(&c1), HostVar::Double(&c2), HostVar::Double(&c3), HostVar::Double(&c4)});
    if (SqlFailed(ctx, {"xu_area_C"}))
        return -1;
    ctx.Fetch("xu_area_C", {HostVar::Text(area[0], sizeof area[0]), HostVar::Int32(zone, zoneInd)}, kMaxAreas);
    if (SqlFailed(ctx, {"xu_area_C"}))
        return -1;
    const long rows = ctx.sqlca().sqlerrd[2];
    // An area without a zone code leaves the zone as it is.
    for (long r = 0; r < rows && r < kMaxAreas; ++r)
        if (zoneInd[r] != -1)
            zones.emplace(TrimRight(CText(area[r])), zone[r]);
    ctx.Close("xu_area_C");
    return rows;
}

// Tests one complete candidate block against the point.
class PointTest
{
public:
    PointTest(double lat, double lon, const std::map<std::string, int>& zones) : m_lat(lat), m_lon(lon), m_zones(zones)
    {
    }

    bool Holds(const Block& b)
    {
        if (const auto it = m_zones.find(b.area); it != m_zones.end())
            ll2[0] = it->second;
        if (!m_tested || ll2[0] != m_zone) {
            ll2[1] = 0;
            m_point = ToGrid(m_lat, m_lon);
            m_zone = ll2[0];
            m_tested = true;
        }
        std::vector<double> pts;
        double xmin = kBoxSentinel, xmax = -kBoxSentinel, ymin = kBoxSentinel, ymax = -kBoxSentinel;
        for (std::size_t i = 0; i < b.lat.size(); ++i) {
            const GridPoint p = ToGrid(b.lat[i], b.lon[i]);
            pts.push_back(p.x);
            pts.push_back(p.y);
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        int n = static_cast<int>(b.lat.size());
        int inside = 0;
        int status = 0;
        testinout8(pts.data(), &n, &xmax, &xmin, &ymax, &ymin, &m_point.x, &m_point.y, &inside, &status);
        return inside == 1;
    }

private:
    double m_lat;
    double m_lon;
    const std::map<std::string, int>& m_zones;
    bool m_tested = false;
    int m_zone = 0;
    GridPoint m_point;
};

// One batch of candidate rows.
struct CandidateRows
{
    int refnum[kBatch] = {};
    char area[kBatch][kAreaChars + 2];
    int number[kBatch] = {};
    char ext[kBatch][kExtChars + 1];
    double lat[kBatch] = {};
    double lon[kBatch] = {};
    char ptype[kBatch][2];
};

// Walks the candidate blocks in refnum order; the first that holds the
// point is returned with status 0 before classification.
bool FindHoldingBlock(double lat, double lon, const std::map<std::string, int>& zones, Block& found)
{
    Context& ctx = kvora::esql::DefaultContext();
    double c1 = lat - kWindow, c2 = lat + kWindow, c3 = lon - kWindow, c4 = lon + kWindow;
    ctx.Prepare("xu_cand_S", CandidateStatement());
    if (SqlFailed(ctx, {}))
        return false;
    ctx.DeclareCursor("xu_cand_C", "xu_cand_S");
    ctx.Open("xu_cand_C", {HostVar::Double(&c1), HostVar::Double(&c2), HostVar::Double(&c3), HostVar::Double(&c4)});
    if (SqlFailed(ctx, {"xu_cand_C"}))
        return false;

    PointTest test(lat, lon, zones);
    Block current;
    int currentRef = 0;
    bool haveBlock = false;
    long seen = 0;
    bool end = false;
    while (!end) {
        auto rows = std::make_unique<CandidateRows>();
        ctx.Fetch("xu_cand_C",
                  {HostVar::Int32(rows->refnum), HostVar::Text(rows->area[0], sizeof rows->area[0]),
                   HostVar::Int32(rows->number), HostVar::Text(rows->ext[0], sizeof rows->ext[0]),
                   HostVar::Double(rows->lat), HostVar::Double(rows->lon),
                   HostVar::Text(rows->ptype[0], sizeof rows->ptype[0])},
                  kBatch);
        if (SqlFailed(ctx, {"xu_cand_C"}))
            return false;
        end = ctx.sqlca().sqlcode == 1403;
        const long batch = ctx.sqlca().sqlerrd[2] - seen;
        seen = ctx.sqlca().sqlerrd[2];
        for (long r = 0; r < batch; ++r) {
            if (haveBlock && rows->refnum[r] != currentRef) {
                if (test.Holds(current)) {
                    ctx.Close("xu_cand_C");
                    found = std::move(current);
                    return true;
                }
                current = Block();
                haveBlock = false;
            }
            if (!haveBlock) {
                current.area = TrimRight(CText(rows->area[r]));
                current.number = rows->number[r];
                current.ext = TrimRight(CText(rows->ext[r]));
                currentRef = rows->refnum[r];
                haveBlock = true;
            }
            current.lat.push_back(rows->lat[r]);
            current.lon.push_back(rows->lon[r]);
        }
    }
    ctx.Close("xu_cand_C");
    if (haveBlock && test.Holds(current)) {
        found = std::move(current);
        return true;
    }
    found = Block();
    return true;
}

} // namespace

GridPoint ToGrid(double lat, double lon)
{
    ll2[2] = 3;
    ll2[3] = 1;
    ll2[4] = 0;
    GridPoint p;
    lldrv2(&p.x, &p.y, &lat, &lon, nullptr);
    return p;
}

void ToGeographic(double x, double y, double& lat, double& lon)
{
    ll2[2] = 2;
    ll2[3] = 0;
    ll2[4] = 1;
    lldrv2(&x, &y, &lat, &lon, nullptr);
}

Block SearchByBlock(const std::string& area, int number, const std::string& ext, const Logon* logon)
{
    ZoneBlockGuard guard(false);
    ll2[2] = 3;
    ll2[3] = 1;
    ll2[4] = 0;
    Block b;
    if (!LogOn(logon))
        return b;
    Context& ctx = kvora::esql::DefaultContext();
    char c1[kAreaChars + 1];
    CopyTerminated(c1, sizeof c1, TrimRight(area.substr(0, kAreaChars)));
    int c2 = number;
    const std::string upperExt = Upper(TrimRight(ext));
    char c3[kExtChars + 1];
    CopyTerminated(c3, sizeof c3, upperExt);
    const bool withExt = !upperExt.empty();

    ctx.Prepare("xu_blk_S", BlockStatement(withExt));
    if (SqlFailed(ctx, {}))
        return b;
    ctx.DeclareCursor("xu_blk_C", "xu_blk_S");
    HostVars in = {HostVar::Text(c1, sizeof c1), HostVar::Int32(&c2)};
    if (withExt)
        in.push_back(HostVar::Text(c3, sizeof c3));
    ctx.Open("xu_blk_C", in);
    if (SqlFailed(ctx, {"xu_blk_C"}))
        return b;
    double lon[kBatch] = {};
    double lat[kBatch] = {};
    char ptype[kBatch][2];
    ctx.Fetch("xu_blk_C", {HostVar::Double(lon), HostVar::Double(lat), HostVar::Text(ptype[0], sizeof ptype[0])},
              kBatch);
    if (SqlFailed(ctx, {"xu_blk_C"}))
        return b;
    const long rows = std::min<long>(ctx.sqlca().sqlerrd[2], kBatch);
    ctx.Close("xu_blk_C");
    if (rows <= 0)
        return b;
    b.area = TrimRight(area.substr(0, kAreaChars));
    b.number = number;
    b.ext = upperExt;
    b.lat.assign(lat, lat + rows);
    b.lon.assign(lon, lon + rows);
    Classify(b);
    return b;
}

Block SearchByPoint(double lat, double lon, const Logon* logon)
{
    ZoneBlockGuard guard(true);
    ll2[2] = 3;
    ll2[3] = 1;
    ll2[4] = 0;
    Block b;
    if (!LogOn(logon))
        return b;
    std::map<std::string, int> zones;
    if (AreasAt(lat, lon, zones) <= 0)
        return b;
    if (!FindHoldingBlock(lat, lon, zones, b) || b.lat.empty()) {
        b = Block();
        return b;
    }
    if (b.lat.size() > static_cast<std::size_t>(XU_MAX_BLOCK_VERTICES)) {
        b.lat.resize(XU_MAX_BLOCK_VERTICES);
        b.lon.resize(XU_MAX_BLOCK_VERTICES);
    }
    // Classified in the zone of the block's area, which ll2 still holds.
    Classify(b);
    return b;
}

} // namespace xucommon::detail
