// The culture and lease geometry of a dataset, read from the database for
// the shape samples: lease blocks with their areas, shorelines, pipeline
// segments, leases and field outlines.
#include "shapesamples.h"

#include "kvesql.h"
#include "ora_ident.h"

#include <array>
#include <functional>

namespace shapesamples {

namespace {

using kvora::esql::Context;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

constexpr std::size_t kText = 60;

struct Text
{
    std::array<char, kText + 1> buf{};
    HostVar Var() { return HostVar::Text(buf.data(), buf.size()); }
    std::string Value() const
    {
        std::string s(buf.data());
        const std::size_t end = s.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : s.substr(0, end + 1);
    }
};

bool Failed(Context& ctx, std::string& error)
{
    if (ctx.sqlca().sqlcode >= 0)
        return false;
    error = ctx.ErrorMessage() + " in: " + ctx.LastStatement();
    return true;
}

// Runs a query and calls `row` after each fetch, at most `limit` times
// (0: no limit).
bool Rows(Context& ctx, const std::string& sql, const HostVars& in, const HostVars& out, int limit,
          const std::function<void()>& row, std::string& error)
{
    ctx.Prepare("SS_Q", sql);
    if (Failed(ctx, error))
        return false;
    ctx.DeclareCursor("SS_C", "SS_Q");
    ctx.Open("SS_C", in);
    if (Failed(ctx, error))
        return false;
    for (int n = 0; limit == 0 || n < limit; ++n) {
        ctx.Fetch("SS_C", out);
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        row();
    }
    ctx.Close("SS_C");
    return true;
}

bool Points(Context& ctx, const std::string& table, const char* latColumn, const char* lonColumn, Outline& o,
            std::string& error)
{
    int refnum = o.refnum;
    double lat = 0, lon = 0;
    return Rows(
        ctx,
        std::string("select ") + latColumn + ", " + lonColumn + " from " + table + " where refnum = :c1 order by ptnum",
        {HostVar::Int32(&refnum)}, {HostVar::Double(&lat), HostVar::Double(&lon)}, 0,
        [&] { o.points.push_back({lat, lon}); }, error);
}

bool Dataset(const std::string& dataset, std::string& error)
{
    if (kvora::IsPlainIdentifier(dataset))
        return true;
    error = "not a dataset name: " + dataset;
    return false;
}

int DateNumber(const std::string& text)
{
    // "yyyy-mm-dd ..." as the stand-in renders a date through to_char.
    return text.size() >= 8 ? std::atoi(text.substr(0, 8).c_str()) : 0;
}

} // namespace

bool ReadBlocks(Context& ctx, const std::string& dataset, int limit, std::vector<Block>& out, std::string& error)
{
    if (!Dataset(dataset, error))
        return false;
    Block b;
    Text area, ext, abbr, name;
    const std::string sql = "select lbi.refnum, lbi.areacode, nvl(lbi.lbext,' '), lbi.lbnum, nvl(lbi.avg_wdepth,0), "
                            "nvl(lbi.min_wdepth,0), nvl(lbi.max_wdepth,0), c.area_abbr, c.areaname from " +
                            dataset + "_LBI lbi, " + dataset +
                            "_CONNAM2 c where c.stcode = lbi.areacode order by lbi.refnum";
    if (!Rows(ctx, sql, {},
              {HostVar::Int32(&b.refnum), area.Var(), ext.Var(), HostVar::Int32(&b.number),
               HostVar::Int32(&b.avgDepth), HostVar::Int32(&b.minDepth), HostVar::Int32(&b.maxDepth), abbr.Var(),
               name.Var()},
              limit,
              [&] {
                  Block copy = b;
                  copy.areaCode = area.Value();
                  copy.ext = ext.Value();
                  copy.areaAbbr = abbr.Value();
                  copy.areaName = name.Value();
                  out.push_back(copy);
              },
              error))
        return false;
    for (Block& block : out)
        if (!Points(ctx, dataset + "_LBV", "lat", "lon", block, error))
            return false;
    return true;
}

bool ReadShorelines(Context& ctx, const std::string& dataset, std::vector<Outline>& out, std::string& error)
{
    if (!Dataset(dataset, error))
        return false;
    Outline o;
    if (!Rows(ctx, "select refnum from " + dataset + "_SHI order by refnum", {}, {HostVar::Int32(&o.refnum)}, 0,
              [&] { out.push_back(o); }, error))
        return false;
    for (Outline& line : out)
        if (!Points(ctx, dataset + "_SHV", "lat", "lon", line, error))
            return false;
    return true;
}

bool ReadPipelines(Context& ctx, const std::string& dataset, int limit, std::vector<PipeSegment>& out,
                   std::string& error)
{
    if (!Dataset(dataset, error))
        return false;
    PipeSegment s;
    Text product, size, system, op, revision;
    const std::string sql = "select nsegnum, nvl(nprodcode,' '), nvl(npipesize,' '), nvl(ntord,' '), "
                            "nvl(noperator,' '), nvl(to_char(nrevdate,'yyyymmdd'),' ') from " +
                            dataset + "_PLI order by nsegnum";
    if (!Rows(ctx, sql, {},
              {HostVar::Int32(&s.refnum), product.Var(), size.Var(), system.Var(), op.Var(), revision.Var()}, limit,
              [&] {
                  PipeSegment copy = s;
                  copy.product = product.Value();
                  copy.size = size.Value();
                  copy.system = system.Value();
                  copy.operatorName = op.Value();
                  copy.revision = DateNumber(revision.Value());
                  out.push_back(copy);
              },
              error))
        return false;
    for (PipeSegment& seg : out)
        if (!Points(ctx, dataset + "_PLV", "vlat", "vlong", seg, error))
            return false;
    return true;
}

bool ReadLeases(Context& ctx, const std::string& dataset, int limit, std::vector<LeaseOutline>& out,
                std::string& error)
{
    if (!Dataset(dataset, error))
        return false;
    LeaseOutline l;
    Text number, op, sale;
    const std::string sql = "select refnum, lenum, nvl(opn,' '), nvl(acr,0), nvl(bona,0), "
                            "nvl(to_char(sdate,'yyyymmdd'),' ') from " +
                            dataset + "_LEH order by refnum";
    if (!Rows(ctx, sql, {},
              {HostVar::Int32(&l.refnum), number.Var(), op.Var(), HostVar::Double(&l.acres),
               HostVar::Double(&l.bonusPerAcre), sale.Var()},
              limit,
              [&] {
                  LeaseOutline copy = l;
                  copy.number = number.Value();
                  copy.operatorName = op.Value();
                  copy.saleDate = DateNumber(sale.Value());
                  out.push_back(copy);
              },
              error))
        return false;
    for (LeaseOutline& lease : out)
        if (!Points(ctx, dataset + "_LEL", "lat", "lon", lease, error))
            return false;
    return true;
}

bool ReadFieldOutlines(Context& ctx, const std::string& dataset, int limit, std::vector<FieldOutline>& out,
                       std::string& error)
{
    if (!Dataset(dataset, error))
        return false;
    FieldOutline f;
    Text name;
    if (!Rows(ctx, "select refnum, field_name from " + dataset + "_FIELD_BND_HDR order by refnum", {},
              {HostVar::Int32(&f.refnum), name.Var()}, limit,
              [&] {
                  FieldOutline copy = f;
                  copy.name = name.Value();
                  copy.code = f.refnum * 10 + 1;
                  out.push_back(copy);
              },
              error))
        return false;
    for (FieldOutline& field : out)
        if (!Points(ctx, dataset + "_FIELD_BND_PTS", "lat", "lon", field, error))
            return false;
    return true;
}

} // namespace shapesamples
