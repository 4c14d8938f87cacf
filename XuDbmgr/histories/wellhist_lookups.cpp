// The database lookups of the well-history readers: operator names (and the
// OOSA reader's new operators), area codes by name and by state and county
// code, block ranges, lease blocks, base projections, and positions from
// block and offsets through the loader common library.
#include "wellhist_p.h"

#include "XuCommon.h"

#include <cmath>
#include <limits>
#include <set>

namespace xudbmgr::hist {

namespace {

using detail::Sql;
using detail::SqlFailed;
using detail::TextVar;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

class DbLookups : public Lookups
{
public:
    explicit DbLookups(std::string operatorsTable) : m_operators(std::move(operatorsTable)) {}

    bool OperatorName(int code, std::string& name) override
    {
        int c = code;
        TextVar<25> out;
        if (!First("XU_H_OPNAME", "SELECT substr(operator,1,25) FROM " + m_operators + " WHERE code = :c3 ",
                   {HostVar::Int32(&c)}, {out.Var()}))
            return false;
        name = out.Value();
        return true;
    }

    bool AddOperator(int code, const std::string& name) override
    {
        std::string stored;
        if (OperatorName(code, stored) || m_failed)
            return false;
        // A name already stored under another code keeps its row: the
        // table holds each name once.
        int other = 0;
        detail::TextVar<60> byName;
        byName.Set(name);
        if (First("XU_H_OPBYNAME", "SELECT code FROM " + m_operators + " WHERE operator = :c1",
                  {byName.Var()}, {HostVar::Int32(&other)}) ||
            m_failed)
            return false;
        detail::NumVar<int> c, zero, entry, revision;
        c.Set(code);
        zero.Set(0);
        const int today = ReaderControl().today;
        entry.SetOrNull(today, today == 0);
        revision.SetOrNull(today, today == 0);
        TextVar<60> full;
        TextVar<25> db;
        TextVar<16> map;
        TextVar<12> shortName;
        TextVar<3> source;
        TextVar<10> editor;
        full.Set(name);
        db.Set(name.substr(0, 25));
        map.Set(name.substr(0, 16));
        shortName.Set(name.substr(0, 12));
        source.Set("OOSA");
        editor.Set("OOSA");
        Sql().Prepare("XU_H_OPINS", "insert into " + m_operators +
                                        " values(:c1,:c2,:c3,:c4,:c5,:c6,to_date(to_char(:c7),'yyyymmdd'),"
                                        "to_date(to_char(:c8),'yyyymmdd'),:c9,:c10)");
        if (!SqlFailed())
            Sql().Execute("XU_H_OPINS", {c.Var(), full.Var(), db.Var(), map.Var(), shortName.Var(), zero.Var(),
                                         entry.Var(), revision.Var(), source.Var(), editor.Var()});
        if (!SqlFailed())
            Sql().Commit();
        if (SqlFailed()) {
            m_failed = true;
            return false;
        }
        return true;
    }

    std::string AreaByName(const std::string& pattern) override
    {
        TextVar<33> in;
        in.Set(pattern);
        TextVar<5> out;
        First("XU_H_AREANAME", "select acode  from tambrin.pipearea where AREACODE like :c4 ", {in.Var()},
              {out.Var()});
        return out.Value();
    }

    std::string AreaByStateCounty(const std::string& code) override
    {
        TextVar<5> in, out;
        in.Set(code);
        First("XU_H_AREASCC", "select acode  from tambrin.pipearea where sccode = :c4 ", {in.Var()}, {out.Var()});
        return out.Value();
    }

    std::string BlockRange(const std::string& area, int block) override
    {
        TextVar<5> in, out;
        in.Set(area);
        int b = block;
        First("XU_H_RANGE", " SELECT SCCODE FROM tambrin.pipearea WHERE SCCODE = :a1 AND  :a2 between MINBLOCK and "
                            "MAXBLOCK",
              {in.Var(), HostVar::Int32(&b)}, {out.Var()});
        return out.Value();
    }

    bool LeaseBlock(const std::string& lease, std::string& area, int& block, std::string& ext) override
    {
        TextVar<10> in;
        in.Set(lease);
        TextVar<6> a;
        TextVar<3> e;
        int b = 0;
        if (!First("XU_H_LEASE", "SELECT areacode,lbnum,nvl(lbext,'   ') FROM  TAMBRIN.gulf_mexico_leh WHERE lenum = :c1",
                   {in.Var()}, {a.Var(), HostVar::Int32(&b), e.Var()}))
            return false;
        area = a.Value();
        block = b;
        ext = e.Value();
        return true;
    }

    bool BaseProjection(const std::string& code, int& zone) override
    {
        TextVar<6> in;
        in.Set(code);
        int z = 0;
        if (!First("XU_H_PROJ", "select nvl(BASEPROJ,0) from " + detail::ProductTable("gulf_mexico_connam2") + "  where  stcode = :c", {in.Var()},
                   {HostVar::Int32(&z)}))
            return false;
        zone = z;
        return true;
    }

    int Locate(const std::string& area, int block, const std::string& ext, int ns, char nsLetter, int ew,
               char ewLetter, double& lat, double& lon, double& x, double& y) override
    {
        const int mode = 3, kind = 1, alen = 5, elen = 3, one = 1;
        xforc::Char<5> a(area);
        xforc::Char<3> e(ext);
        int b = block, nsd = ns, ewd = ew, status = 0;
        char nl = nsLetter, el = ewLetter;
        compwelloc(&mode, &kind, a.Data(), &alen, &b, e.Data(), &elen, &lat, &lon, &x, &y, &nsd, &nl, &one, &ewd,
                   &el, &one, &status);
        return status;
    }

    bool ToGeographic(double x, double y, double& lat, double& lon) override
    {
        ll2[2] = 2;
        ll2[3] = 0;
        ll2[4] = 1;
        // A conversion that does not run leaves these as they are.
        double la = std::numeric_limits<double>::quiet_NaN(), lo = la;
        int status = 0;
        lldrv2(&x, &y, &la, &lo, &status);
        if (status != 0 || !std::isfinite(la) || !std::isfinite(lo))
            return false;
        lat = la;
        lon = lo;
        return true;
    }

    bool Failed() const override { return m_failed; }

private:
    // The first row of a query; false when there is none or it failed.
    bool First(const std::string& name, const std::string& sql, const HostVars& in, const HostVars& out)
    {
        if (m_failed)
            return false;
        const std::string cursor = name + "_C";
        if (m_prepared.insert(name).second) {
            Sql().Prepare(name, sql);
            if (!SqlFailed())
                Sql().DeclareCursor(cursor, name);
            if (SqlFailed()) {
                m_failed = true;
                return false;
            }
        }
        Sql().Open(cursor, in);
        if (!SqlFailed())
            Sql().Fetch(cursor, out);
        if (SqlFailed()) {
            m_failed = true;
            return false;
        }
        const bool found = !detail::SqlNoRow();
        Sql().Close(cursor);
        return found;
    }

    std::string m_operators;
    std::set<std::string> m_prepared;
    bool m_failed = false;
};

} // namespace

std::unique_ptr<Lookups> DatabaseLookups(const std::string& operatorsTable)
{
    return std::make_unique<DbLookups>(operatorsTable);
}

} // namespace xudbmgr::hist
