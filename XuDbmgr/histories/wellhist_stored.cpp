// The wells a well-history loader finds in a dataset's well tables: by API
// number (with their locations and offsets) and at the same place (area,
// block, lease number and well number), and the line that lists one.
#include "wellhist_p.h"

namespace xudbmgr::hist {

namespace {

using detail::Sql;
using detail::SqlFailed;
using detail::TextVar;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

// Opens a query and fetches each row through `row`; false after a database
// error.
template <class Row>
bool Each(const std::string& name, const std::string& sql, const HostVars& in, const HostVars& out, Row row)
{
    const std::string cursor = name + "_C";
    Sql().Prepare(name, sql);
    if (!SqlFailed())
        Sql().DeclareCursor(cursor, name);
    if (!SqlFailed())
        Sql().Open(cursor, in);
    if (SqlFailed())
        return false;
    for (;;) {
        Sql().Fetch(cursor, out);
        if (SqlFailed())
            return false;
        if (detail::SqlNoRow())
            break;
        row();
    }
    Sql().Close(cursor);
    return true;
}

} // namespace

bool StoredByApi(const WellTables& t, const std::string& api, std::vector<StoredWell>& rows)
{
    rows.clear();
    TextVar<20> id;
    id.Set(Trimmed(api));
    StoredWell s;
    TextVar<20> wellId;
    TextVar<6> area;
    TextVar<4> surfEwText, surfNsText, bottEwText, bottNsText;
    TextVar<10> lease, number;
    TextVar<8> type;
    short lonInd[4] = {};
    const HostVars out = {HostVar::Int32(&s.refnum),        wellId.Var(),
                          HostVar::Double(&s.surfLon, &lonInd[0]), HostVar::Double(&s.surfLat, &lonInd[1]),
                          HostVar::Double(&s.bottLon, &lonInd[2]), HostVar::Double(&s.bottLat, &lonInd[3]),
                          HostVar::Int32(&s.block),         area.Var(),
                          HostVar::Int32(&s.surfEw),        surfEwText.Var(),
                          HostVar::Int32(&s.surfNs),        surfNsText.Var(),
                          HostVar::Int32(&s.bottEw),        bottEwText.Var(),
                          HostVar::Int32(&s.bottNs),        bottNsText.Var(),
                          lease.Var(),                      type.Var(),
                          number.Var(),                     HostVar::Int32(&s.mdepth),
                          HostVar::Int32(&s.revisionDate),  HostVar::Int32(&s.entryDate)};
    const std::string sql =
        "select h.refnum,h.well_id,l.surf_long,l.surf_lat,l.bott_long,l.bott_lat,nvl(o.surf_block,0),"
        "nvl(o.surf_area,' '),nvl(o.surf_ew_offset,0),nvl(o.surf_ew_text,' '),nvl(o.surf_ns_offset,0),"
        "nvl(o.surf_ns_text,' '),nvl(o.bott_ew_offset,0),nvl(o.bott_ew_text,' '),nvl(o.bott_ns_offset,0),"
        "nvl(o.bott_ns_text,' '),nvl(o.lease_number,' '),nvl(h.well_type,' '),nvl(h.well_number,' '),"
        "nvl(h.mdepth,0),nvl(to_number(to_char(h.revision_date,'yyyymmdd')),0),"
        "nvl(to_number(to_char(h.entry_date,'yyyymmdd')),0) from " +
        t.hdr + " h, " + t.loc + " l, " + t.off + " o " + "where " + "h.refnum = l.refnum and " +
        "o.refnum(+)   = l.refnum and " + "h.well_id = :c1  ";
    return Each("XU_H_BYAPI", sql, {id.Var()}, out, [&] {
        for (int i = 0; i < 4; ++i)
            if (lonInd[i] < 0)
                (i == 0 ? s.surfLon : i == 1 ? s.surfLat : i == 2 ? s.bottLon : s.bottLat) = 0;
        s.id = wellId.Value();
        s.area = area.Value();
        s.surfEwText = surfEwText.Value();
        s.surfNsText = surfNsText.Value();
        s.bottEwText = bottEwText.Value();
        s.bottNsText = bottNsText.Value();
        s.lease = lease.Value();
        s.type = type.Value();
        s.number = number.Value();
        rows.push_back(s);
    });
}

bool StoredByPlace(const WellTables& t, const std::string& area, int block, const std::string& lease,
                   const std::string& number, std::vector<PlaceWell>& rows)
{
    rows.clear();
    TextVar<6> a;
    TextVar<10> l, n;
    a.Set(Trimmed(area));
    l.Set(Trimmed(lease));
    n.Set(Trimmed(number));
    int b = block;
    PlaceWell p;
    TextVar<20> id;
    TextVar<6> outArea;
    TextVar<10> outLease, outNumber;
    TextVar<8> type;
    const std::string sql = "select  h.well_id,nvl(o.surf_block,0),nvl(o.surf_area,' '),nvl(o.lease_number,' '),"
                            "nvl(h.well_type,' '),nvl(h.well_number,' '),nvl(h.mdepth,0) from " +
                            t.hdr + " h, " + t.off + " o " + "where " + "h.refnum = o.refnum and " +
                            "o.surf_area = :c1 and o.surf_block = :c2 and  " +
                            "o.lease_number = :c3 and h.well_number = :c4 ";
    return Each("XU_H_BYPLACE", sql, {a.Var(), HostVar::Int32(&b), l.Var(), n.Var()},
                {id.Var(), HostVar::Int32(&p.block), outArea.Var(), outLease.Var(), type.Var(), outNumber.Var(),
                 HostVar::Int32(&p.mdepth)},
                [&] {
                    p.id = id.Value();
                    p.area = outArea.Value();
                    p.lease = outLease.Value();
                    p.type = type.Value();
                    p.number = outNumber.Value();
                    rows.push_back(p);
                });
}

std::string WellLine(const std::string& label, const std::string& id, int block, const std::string& area,
                     const std::string& lease, const std::string& type, const std::string& number, int mdepth)
{
    return detail::Formatted("(a,1x,a14,1x,i4,1x,a5,1x,a10,1x,a6,1x,a8,1x,i6)", label, id, block, area, lease, type,
                             number, mdepth);
}

} // namespace xudbmgr::hist
