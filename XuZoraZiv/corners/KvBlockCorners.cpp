// Block arguments, conversion and classification of the corner libraries.
#include "KvBlockCorners.h"

#include "blockgeom.h"
#include "gdrv.h"
#include "ora_ident.h"

#include <cstdlib>

namespace kvcorners {

BlockArgs ReadBlockArgs(const char* area, const char* block, const char* ext)
{
    BlockArgs a;
    a.area = std::string(area ? area : "").substr(0, 5);
    a.number = static_cast<int>(std::strtol(std::string(block ? block : "").substr(0, 4).c_str(), nullptr, 10));
    a.ext = ext ? ext : "";
    if (!a.ext.empty() && a.ext[0] == ' ')
        a.ext.clear();
    return a;
}

void ToGrid(std::vector<Vertex>& vertices, int zone)
{
    for (Vertex& v : vertices) {
        double lat = v.lat, lon = v.lon, x = 0, y = 0;
        LLDRV_NEW(&lat, &lon, &x, &y, zone, 3, 1, 0, 1, 100.0f, 0.0f, 0.0f);
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
    }
}

Result Classify(const std::vector<Vertex>& vertices)
{
    std::vector<double> x, y;
    for (const Vertex& v : vertices) {
        x.push_back(v.x);
        y.push_back(v.y);
    }
    const blockgeom::BlockCorners c = blockgeom::ClassifyBlock(x.data(), y.data(), static_cast<int>(x.size()));
    return {c.type, c.ne, c.se, c.sw, c.nw};
}

void Store(const Result& r, int* type, int* ne, int* se, int* sw, int* nw)
{
    if (type)
        *type = r.type;
    if (ne)
        *ne = r.ne;
    if (se)
        *se = r.se;
    if (sw)
        *sw = r.sw;
    if (nw)
        *nw = r.nw;
}

std::string VertexSql(const BlockArgs& a, bool binds)
{
    return "SELECT lon, lat, nvl(ptype, ' ') FROM TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
           " WHERE i.refnum = v.refnum AND i.areacode = " +
           (binds ? std::string(":a") : kvora::QuoteLiteral(a.area)) +
           " AND i.lbnum = " + (binds ? std::string(":b") : std::to_string(a.number)) +
           (a.ext.empty() ? std::string(" AND nvl(i.lbext, ' ') = ' '")
                          : " AND i.lbext = " + (binds ? std::string(":c") : kvora::QuoteLiteral(a.ext))) +
           " ORDER BY ptnum";
}

std::string ZoneSql(const BlockArgs& a, bool binds)
{
    return "SELECT bproj FROM TAMBRIN.GULF_MEXICO_LBD WHERE areacode = " +
           (binds ? std::string(":a") : kvora::QuoteLiteral(a.area));
}

} // namespace kvcorners
