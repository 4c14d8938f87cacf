// The corner library of outside programs: the loader library's embedded SQL
// logon, the block read in batches, the classification.
#include "loccalc.h"

#include "KvBlockCorners.h"
#include "XuCommon.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvregistry.h"
#include "ora_home.h"

#include <cstring>
#include <exception>
#include <string>
#include <vector>

using kvora::esql::Context;
using kvora::esql::HostVar;

namespace {

constexpr int kBatch = 500;

// The block's vertices; SQL errors end the reading with what was read.
std::vector<kvcorners::Vertex> ReadVertices(const kvcorners::BlockArgs& a)
{
    Context& ctx = kvora::esql::DefaultContext();
    std::vector<kvcorners::Vertex> vertices;
    char area[8] = {};
    std::strncpy(area, a.area.c_str(), sizeof area - 1);
    int number = a.number;
    std::vector<char> ext(a.ext.size() + 1, '\0');
    std::memcpy(ext.data(), a.ext.data(), a.ext.size());
    kvora::esql::HostVars in = {HostVar::Text(area, sizeof area), HostVar::Int32(&number)};
    if (!a.ext.empty())
        in.push_back(HostVar::Text(ext.data(), ext.size()));
    ctx.Prepare("loccalc_S", kvcorners::VertexSql(a, true));
    if (ctx.sqlca().sqlcode < 0)
        return vertices;
    ctx.DeclareCursor("loccalc_C", "loccalc_S");
    ctx.Open("loccalc_C", in);
    // Batches of 500 rows until the last, so a block of any size is read whole.
    std::vector<double> lon(kBatch), lat(kBatch);
    std::vector<char> type(kBatch * 2);
    while (ctx.sqlca().sqlcode >= 0) {
        const long before = ctx.sqlca().sqlerrd[2];
        ctx.Fetch("loccalc_C", {HostVar::Double(lon.data()), HostVar::Double(lat.data()), HostVar::Text(type.data(), 2)},
                  kBatch);
        if (ctx.sqlca().sqlcode < 0)
            break;
        const long got = ctx.sqlca().sqlerrd[2] - before;
        for (long r = 0; r < got; ++r) {
            kvcorners::Vertex v;
            v.lon = lon[r];
            v.lat = lat[r];
            v.type = type[r * 2] ? type[r * 2] : ' ';
            vertices.push_back(v);
        }
        if (ctx.sqlca().sqlcode == 1403 || got < kBatch)
            break;
    }
    ctx.Close("loccalc_C");
    return vertices;
}

int ReadZone(const kvcorners::BlockArgs& a)
{
    Context& ctx = kvora::esql::DefaultContext();
    char area[8] = {};
    std::strncpy(area, a.area.c_str(), sizeof area - 1);
    int zone = 0;
    short ind = 0;
    ctx.SelectInto(kvcorners::ZoneSql(a, true), {HostVar::Text(area, sizeof area)}, {HostVar::Int32(&zone, &ind)});
    return ctx.sqlca().sqlcode == 0 && ind != -1 ? zone : 0;
}

// The load hook: the embedded SQL finds its services in the Oracle home
// that the registry names.
__attribute__((constructor)) void LoccalcLoaded()
{
    std::string home;
    if (kvreg::GetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", home) && !home.empty())
        kvora::SetOracleHome(kvfs::NativePath(home));
}

} // namespace

extern "C" void loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se, int* sw,
                        int* nw, const char* user, const char* password, const char* service)
{
    try {
        const kvcorners::BlockArgs args = kvcorners::ReadBlockArgs(area, block, ext);
        if (!OraLogon(user ? user : "", password ? password : "", service ? service : "")) {
            KvShowMessage("Can't Logon", "parcasing", KV_MB_OK);
            // Type -1 rather than an empty block's 0, so the caller can tell.
            kvcorners::Store({-1, 0, 0, 0, 0}, type, ne, se, sw, nw);
            return;
        }
        std::vector<kvcorners::Vertex> vertices = ReadVertices(args);
        if (!vertices.empty())
            kvcorners::ToGrid(vertices, ReadZone(args));
        kvcorners::Store(kvcorners::Classify(vertices), type, ne, se, sw, nw);
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "parcasing", KV_MB_OK);
        kvcorners::Store({-1, 0, 0, 0, 0}, type, ne, se, sw, nw);
    }
}
