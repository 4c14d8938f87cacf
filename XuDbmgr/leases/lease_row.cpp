// The lease-history row of _LEH: its binds in table order and the insert
// and update statements of the loaders that write it.
#include "lease_row_p.h"

#include <vector>

namespace xudbmgr::lease {

namespace {

// The 38 columns after REFNUM; dates marked.
struct Column
{
    const char* name;
    bool date;
};

constexpr Column kColumns[] = {
    {"areacode", false}, {"lbnum", false},   {"lbext", false},    {"lenum", false},   {"snam", false},
    {"opn", false},      {"opc", false},     {"acr", false},      {"inita", false},   {"bon", false},
    {"bona", false},     {"stat", false},    {"miner", false},    {"sdate", true},    {"statdat", true},
    {"efdate", true},    {"tdate", true},    {"edate", true},     {"revdate", true},  {"dist", false},
    {"leflag", false},   {"int", false},     {"ord4", false},     {"plotflg", false}, {"lplana", false},
    {"lsopac", false},   {"lqualt", false},  {"llowat", false},   {"lhiwat", false},  {"lmrov", false},
    {"ldrov", false},    {"lfprodat", true}, {"lyears", false},   {"lnumblk", false}, {"leastyp", false},
    {"lahflag", false},  {"lroyalty", false}, {"lsrcode", false},
};

bool IsRevision(const Column& c)
{
    return std::string_view(c.name) == "revdate";
}

std::string Placeholder(int n, bool date)
{
    const std::string p = ":c" + std::to_string(n);
    return date ? "to_date(" + p + ",'yyyymmdd')" : p;
}

} // namespace

kvora::esql::HostVars LeaseRow::Binds(bool withRevdate, bool lenumLast)
{
    kvora::esql::HostVars v = {areacode.Var(), lbnum.Var(),  lbext.Var(),   lenum.Var(),  snam.Var(),
                               opn.Var(),      opc.Var(),    acr.Var(),     inita.Var(),  bon.Var(),
                               bona.Var(),     stat.Var(),   miner.Var(),   sdate.Var(),  statdat.Var(),
                               efdate.Var(),   tdate.Var(),  edate.Var(),   revdate.Var(), dist.Var(),
                               leflag.Var(),   int_.Var(),   ord4.Var(),    plotflg.Var(), lplana.Var(),
                               lsopac.Var(),   lqualt.Var(), llowat.Var(),  lhiwat.Var(), lmrov.Var(),
                               ldrov.Var(),    lfprodat.Var(), lyears.Var(), lnumblk.Var(), leastyp.Var(),
                               lahflag.Var(),  lroyalty.Var(), lsrcode.Var()};
    constexpr std::size_t kLenum = 3, kRevdate = 18;
    if (!withRevdate)
        v.erase(v.begin() + kRevdate);
    if (lenumLast) {
        const kvora::esql::HostVar key = v[kLenum];
        v.erase(v.begin() + kLenum);
        v.push_back(key);
    }
    return v;
}

std::string LeaseInsert(const std::string& table, bool sysdateRevision)
{
    std::string sql = "insert into " + table + " values(" + table + "_seq.nextval";
    int n = 0;
    for (const Column& c : kColumns)
        sql += "," + (sysdateRevision && IsRevision(c) ? std::string("sysdate") : Placeholder(++n, c.date));
    return sql + ")";
}

std::string LeaseUpdate(const std::string& table, bool sysdateRevision)
{
    std::string sql = "update " + table + " set ";
    int n = 0;
    bool first = true;
    for (const Column& c : kColumns) {
        if (std::string_view(c.name) == "lenum")
            continue;
        sql += (first ? "" : ",") + std::string(c.name) + "=" +
               (sysdateRevision && IsRevision(c) ? std::string("sysdate") : Placeholder(++n, c.date));
        first = false;
    }
    return sql + " where lenum = :c";
}

bool DuplicateLease(const std::string& table, std::string& lenum)
{
    detail::TextVar<10> value;
    detail::Sql().SelectInto("select min(lenum) from " + table + " where lenum in (select lenum from " + table +
                                 " group by lenum having count(*) > 1)",
                             {}, {value.Var()});
    lenum = value.Value();
    return !detail::SqlFailed();
}

} // namespace xudbmgr::lease
