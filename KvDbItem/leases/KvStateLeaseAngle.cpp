// The text angle of state leases (see KvStateLeaseAngle_p.h): the table of
// reference blocks by area, the angle cache, the top-edge angle and the
// outline query.
#include "KvStateLeaseAngle_p.h"

#include "KvBlockText_p.h"
#include "KvDataItem.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvTableOwner.h"
#include "KvUtilGeo.h"
#include "ora_ident.h"

#include <map>
#include <set>

namespace {

struct Reference
{
    const char* area;
    const char* block;
    const char* extension;
};

constexpr const char* kNoExt = " ";

bool Between(int n, int low, int high)
{
    return n >= low && n <= high;
}

// The reference block of a state-lease area, block number and extension.
bool PickReference(int area, int n, const std::string& ext, Reference& out)
{
    switch (area) {
    case 42006:
    case 42007:
    case 42008:
    case 42391: out = {"42007", "100", kNoExt}; return true;
    case 42039: out = {"42039", "20", kNoExt}; return true;
    case 42056: out = {"42056", "100", kNoExt}; return true;
    case 42057:
        out = Between(n, 2, 23) && ext == "A" ? Reference{"42057", "10", "A"} : Reference{"42057", "101", kNoExt};
        return true;
    case 42058: out = {"42058", "225", kNoExt}; return true;
    case 42061: out = {"42061", "666", kNoExt}; return true;
    case 42071:
        out = n < 35    ? Reference{"42071", "18", "19A"}
              : n <= 40 ? Reference{"42071", "39", kNoExt}
                        : Reference{"42071", "100", kNoExt};
        return true;
    case 42167: out = {"42167", Between(n, 35, 139) ? "40" : "160", kNoExt}; return true;
    case 42201: out = {"42201", "360", kNoExt}; return true;
    case 42261: out = {"42261", "300", kNoExt}; return true;
    case 42273: out = {"42273", Between(n, 131, 187) ? "166" : "2", kNoExt}; return true;
    case 42321: out = {"42321", "200", kNoExt}; return true;
    case 42322: out = {"42322", Between(n, 1, 95) ? "55" : "114", kNoExt}; return true;
    case 42350:
        out = Between(n, 1, 64) ? Reference{"42350", "1", kNoExt} : Reference{"42007", "100", kNoExt};
        return true;
    case 42352: out = {"42352", Between(n, 18, 27) ? "22" : "2", kNoExt}; return true;
    case 42354: out = {"42354", "322", kNoExt}; return true;
    case 42355:
        if ((n == 59 || n == 72) && ext == "A")
            out = {"42355", "59", "A"};
        else if ((n == 1 && ext == kNoExt) || Between(n, 2, 100) || Between(n, 301, 500))
            out = {"42355", "10", kNoExt};
        else
            out = {"42007", "100", kNoExt};
        return true;
    case 42356: out = {"42356", "2", kNoExt}; return true;
    case 42489: out = {"42489", "488", kNoExt}; return true;
    default: return false;
    }
}

// The reference blocks live in the main dataset, whatever the map's dataset;
// it is qualified by the data tables' owner rather than a fixed TAMBRIN.
std::string ReferenceDataset()
{
    return CKvTableOwner().GetTableOwner() + "." + KVS_GULF_MEXICO;
}

std::map<std::string, double>& AngleCache()
{
    static std::map<std::string, double> cache;
    return cache;
}

std::set<std::string>& FailedKeys()
{
    static std::set<std::string> failed;
    return failed;
}

} // namespace

double GetStateLeaseTextAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension)
{
    const int area = kvfit::LeadingInt(areacode);
    if (area < 42000 || area > 42599)
        return 0.0;
    Reference reference{};
    if (!PickReference(area, kvfit::LeadingInt(block), extension, reference))
        return 0.0;
    return GetReferenceBlockAngle(para, reference.area, reference.block, reference.extension);
}

double GetReferenceBlockAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension)
{
    if (extension.empty())
        extension = kNoExt;
    const std::string key = areacode + "#" + block + "#" + extension;
    static CKvLogonWatch s_logon; // the angles are the logon's reference blocks
    if (s_logon.Changed()) {
        AngleCache().clear();
        FailedKeys().clear();
    }
    const auto known = AngleCache().find(key);
    if (known != AngleCache().end())
        return known->second;
    if (FailedKeys().count(key))
        return 0.0;
    bool failed = false;
    const double angle = ComputeBlockTopEdgeAngle(para, areacode, block, extension, &failed);
    if (failed)
        FailedKeys().insert(key);
    else
        AngleCache()[key] = angle;
    return angle;
}

double ComputeBlockTopEdgeAngle(CKvDataPara* para, std::string areacode, std::string block, std::string extension,
                                bool* failed)
{
    std::vector<CKvDispPoint> outline;
    if (!QueryBlockOutline(para, &outline, areacode, block, extension)) {
        if (failed)
            *failed = true;
        return 0.0;
    }
    if (outline.size() < 3)
        return 0.0;
    size_t top = 0;
    for (size_t i = 1; i < outline.size(); ++i)
        if (outline[i].GetY() > outline[top].GetY())
            top = i;
    const CKvDispPoint& next = outline[(top + 1) % outline.size()];
    double angle = CKvUtilGeo::FindAngle(outline[top], next);
    auto wrap = [&angle] {
        if (angle < 0.0)
            angle += 360.0;
        if (angle >= 360.0)
            angle -= 360.0;
    };
    wrap();
    if (angle >= 260.0 && angle <= 280.0)
        angle += 90.0;
    wrap();
    return angle;
}

bool QueryBlockOutline(CKvDataPara* para, std::vector<CKvDispPoint>* outline, std::string areacode, std::string block,
                       std::string extension)
{
    const std::string dataset = ReferenceDataset();
    if (!kvora::IsPlainIdentifier(dataset + "_LBI", true)) {
        CKvLog::Output("The dataset " + dataset + " is no table name: no state-lease text angle.", KVLOG_SYSTEM,
                       false);
        return false;
    }
    const int projection = CKvDbUtil::S_GetProjectionByArea(areacode, dataset);
    const std::string sql = "SELECT lat,lon,nvl(ptype,' ') FROM " + dataset + "_LBI i, " + dataset + "_LBV v" +
                            " WHERE i.refnum = v.refnum " + " AND areacode = " + kvora::QuoteLiteral(areacode) +
                            " AND lbnum = " + kvora::QuoteLiteral(block) +
                            " AND nvl(lbext,' ')= " + kvora::QuoteLiteral(extension) + " ORDER BY PTNUM";
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select(sql);
        for (int row = 0; row < mgr.NumberOfRows(); ++row) {
            const double lat = kvfit::LeadingDouble(mgr.GetItem(row, 0));
            const double lon = kvfit::LeadingDouble(mgr.GetItem(row, 1));
            double x = 0.0, y = 0.0;
            CKvDataItem::ConvertLLDrv(para, lat, lon, &x, &y, projection);
            outline->emplace_back(x, y, 0.0, true);
        }
        mgr.FreeData();
        mgr.Disconnect();
        return true;
    } catch (const CKvException& e) {
        // Logged, not shown: a map build of many leases must not stop here.
        CKvLog::Output(e.GetErrorMessage(true, true), KVLOG_SYSTEM, false);
        if (mgr.IsConnected())
            mgr.Disconnect();
        return false;
    }
}

void ForgetFailedReferenceBlocks()
{
    FailedKeys().clear();
}
