// The lease production, field, facility, unit and seismic kinds on the demo
// database: each fetched with the clauses the report builders and the
// report windows make (one id, ids in the temporary id table, compound
// keys) against a count of the tables' own; every master and detail link
// of the factory fetched from real master rows; the grid positions of
// prospect and 3-D points against cs2cs.
#include "wells_env.h"

#include "KvRepDbFacilities.h"
#include "KvRepDbShotPoints.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include <unistd.h>

namespace welltest {
namespace {

// The first `n` rows of a query, each row's cells joined by "~^@" (the
// window's separator of compound keys).
std::vector<std::string> Keys(const Rows& rows, std::size_t n = 3)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < rows.size() && keys.size() < n; ++i) {
        std::string key;
        for (std::size_t c = 0; c < rows[i].size(); ++c)
            key += (c ? "~^@" : "") + rows[i][c];
        keys.push_back(key);
    }
    return keys;
}

// "(a, b)" of a key list for the tests' own SQL: compound keys as row
// values.
std::string InList(const std::vector<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys) {
        std::string row;
        std::size_t from = 0;
        int parts = 0;
        for (std::size_t at = key.find("~^@"); ; at = key.find("~^@", from)) {
            const std::string part = key.substr(from, at == std::string::npos ? std::string::npos : at - from);
            row += (parts++ ? ", '" : "'") + part + "'";
            if (at == std::string::npos)
                break;
            from = at + 3;
        }
        list += (list.empty() ? "" : ", ") + (parts > 1 ? "(" + row + ")" : row);
    }
    return "(" + list + ")";
}

struct KindCase
{
    const char* key;
    const char* datasets;
    const char* keyColumn;  // of the kind's statement
    const char* keyQuery;   // its values (columns joined as a compound key)
    const char* countQuery; // rows the kind gives for the keys: "%" is their IN list
};

const KindCase kKinds[] = {
    {"field", "TAMBRIN.GULF_MEXICO", "FIELD_NAME", "select FIELD_NAME from GULF_MEXICO_FIELD_HDR order by 1",
     "select count(*) from GULF_MEXICO_FIELD_HDR where FIELD_NAME in %"},
    {"fpool", "TAMBRIN.GULF_MEXICO", "POOL_NAME", "select POOL_NAME from GULF_MEXICO_POOL_HDR order by 1",
     "select count(*) from GULF_MEXICO_POOL_HDR where POOL_NAME in %"},
    {"fsand", "TAMBRIN.GULF_MEXICO", "SAND_NAME", "select SAND_NAME from GULF_MEXICO_SANDS_HDR order by 1",
     "select count(*) from GULF_MEXICO_SANDS_HDR where SAND_NAME in %"},
    {"fres", "TAMBRIN.GULF_MEXICO", "(PLAY_NAME,FIELD_NAME)",
     "select distinct PLAY_NAME, FIELD_NAME from GULF_MEXICO_RES_HDR order by 1, 2",
     "select count(*) from GULF_MEXICO_RES_HDR where (PLAY_NAME, FIELD_NAME) in %"},
    {"fplay", "TAMBRIN.GULF_MEXICO", "PLAY_NAME", "select PLAY_NAME from GULF_MEXICO_PLAY_HDR order by 1",
     "select count(*) from GULF_MEXICO_PLAY_HDR where PLAY_NAME in %"},
    {"fprd", "TAMBRIN.GULF_MEXICO", "FIELD_NAME", "select distinct FIELD_NAME from GULF_MEXICO_FIELD_PROD order by 1",
     "select count(*) from GULF_MEXICO_FIELD_PROD where FIELD_NAME in %"},
    // months, leases, lease years and the report sum
    {"lprd", "TAMBRIN.GULF_MEXICO", "p.LENUM", "select distinct LENUM from GULF_MEXICO_LPRO order by 1",
     "select count(*) + count(distinct p.lenum) + count(distinct p.lenum || substr(p.proddate, 1, 4)) + 1 from "
     "GULF_MEXICO_LPRO p, GULF_MEXICO_LEH h where p.lenum = h.lenum and p.lenum in %"},
    // an owner total each and the report total
    {"cprd", "TAMBRIN.GULF_MEXICO", "lpro.LENUM",
     "select distinct l.LENUM from GULF_MEXICO_LPRO l, GULF_MEXICO_LEO o where l.lenum = o.ocsnum and o.opcent is "
     "not null order by 1",
     "select count(distinct leo.owner) + 1 from GULF_MEXICO_LEO leo, GULF_MEXICO_LPRO lpro, GULF_MEXICO_LEH leh "
     "where leo.ocsnum = leh.lenum and lpro.lenum = leh.lenum and leo.opcent is not null and lpro.lenum in %"},
    {"openblock", "TAMBRIN.GULF_MEXICO", "upper(lenum)",
     "select upper(LENUM) from GULF_MEXICO_LEH where upper(plotflg) = 'Y' order by 1",
     "select count(*) from GULF_MEXICO_LEH where upper(plotflg) = 'Y' and upper(lenum) in %"},
    {"pipe", "TAMBRIN.GULF_MEXICO", "NSEGNUM", "select NSEGNUM from GULF_MEXICO_PLI order by 1",
     "select count(*) from GULF_MEXICO_PLI where NSEGNUM in %"},
    {"pipe_val", "TAMBRIN.GULF_MEXICO", "REFNUM", "select distinct REFNUM from GULF_MEXICO_PLV order by 1",
     "select count(*) from GULF_MEXICO_PLV where REFNUM in %"},
    {"pipe_rem", "TAMBRIN.GULF_MEXICO", "REFNUM", "select distinct REFNUM from GULF_MEXICO_PLR order by 1",
     "select count(*) from GULF_MEXICO_PLR where REFNUM in %"},
    {"plt_str", "TAMBRIN.GULF_MEXICO", "S.COM_ID_NUM", "select distinct COM_ID_NUM from GULF_MEXICO_PLAT_STR order by 1",
     "select count(*) from GULF_MEXICO_PLAT_STR where COM_ID_NUM in %"},
    {"plt_loc", "TAMBRIN.GULF_MEXICO", "(COM_ID_NUM, STRUC_NUM)",
     "select COM_ID_NUM, STRUC_NUM from GULF_MEXICO_PLAT_LOC order by 1, 2",
     "select count(*) from GULF_MEXICO_PLAT_LOC where (COM_ID_NUM, STRUC_NUM) in %"},
    {"plt_rem", "TAMBRIN.GULF_MEXICO", "(COM_ID_NUM, STRUC_NUM)",
     "select COM_ID_NUM, STRUC_NUM from GULF_MEXICO_PLAT_REM order by 1, 2",
     "select count(*) from GULF_MEXICO_PLAT_REM where (COM_ID_NUM, STRUC_NUM) in %"},
    {"plan", "TAMBRIN.GULF_MEXICO", "(PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)",
     "select PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER from GULF_MEXICO_PLANS_HDR order by 1, 2",
     "select count(*) from GULF_MEXICO_PLANS_HDR where (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER) in %"},
    {"pblocks", "TAMBRIN.GULF_MEXICO", "(PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)",
     "select distinct PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER from GULF_MEXICO_PLANS_BLOCKS order by 1, 2",
     "select count(*) from GULF_MEXICO_PLANS_BLOCKS where (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER) in %"},
    {"psites", "TAMBRIN.GULF_MEXICO", "(PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)",
     "select distinct PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER from GULF_MEXICO_PLANS_SITES order by 1, 2",
     "select count(*) from GULF_MEXICO_PLANS_SITES where (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER) in %"},
    {"psubs", "TAMBRIN.GULF_MEXICO", "(PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)",
     "select distinct PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER from GULF_MEXICO_PLANS_SUBS order by 1, 2",
     "select count(*) from GULF_MEXICO_PLANS_SUBS where (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER) in %"},
    // a row per block, one for a prospect without
    {"prospects", "TAMBRIN.GULF_MEXICO", "prsp.REFNUM", "select REFNUM from GULF_MEXICO_PROSPECT_HDR order by 1",
     "select sum(greatest(1, (select count(*) from GULF_MEXICO_PROSPECT_BLOCKS b where b.refnum = h.refnum))) "
     "from GULF_MEXICO_PROSPECT_HDR h where h.refnum in %"},
    {"prospectblks", "TAMBRIN.GULF_MEXICO", "prsp.REFNUM", "select REFNUM from GULF_MEXICO_PROSPECT_HDR order by 1",
     "select sum(greatest(1, (select count(*) from GULF_MEXICO_PROSPECT_BLOCKS b where b.refnum = h.refnum))) "
     "from GULF_MEXICO_PROSPECT_HDR h where h.refnum in %"},
    {"prospectcomm", "TAMBRIN.GULF_MEXICO", "prsp.REFNUM", "select REFNUM from GULF_MEXICO_PROSPECT_HDR order by 1",
     "select sum(greatest(1, (select count(*) from GULF_MEXICO_PROSPECT_COMM c where c.refnum = h.refnum))) "
     "from GULF_MEXICO_PROSPECT_HDR h where h.refnum in %"},
    {"prospectpts", "TAMBRIN.GULF_MEXICO", "pts.REFNUM",
     "select distinct REFNUM from GULF_MEXICO_PROSPECT_BND_PTS order by 1",
     "select count(*) from GULF_MEXICO_PROSPECT_BND_PTS where REFNUM in %"},
    {"unit", "TAMBRIN.GULF_MEXICO", "REFNUM", "select REFNUM from GULF_MEXICO_UNIT_HDR order by 1",
     "select count(*) from GULF_MEXICO_UNIT_HDR where REFNUM in %"},
    {"unit_cmt", "TAMBRIN.GULF_MEXICO", "REFNUM", "select distinct REFNUM from GULF_MEXICO_UNIT_COMM order by 1",
     "select count(*) from GULF_MEXICO_UNIT_COMM where REFNUM in %"},
    {"unit_file", "TAMBRIN.GULF_MEXICO", "f.REFNUM", "select distinct REFNUM from GULF_MEXICO_UNIT_FILES order by 1",
     "select count(*) from GULF_MEXICO_UNIT_FILES f, GULF_MEXICO_UNIT_HDR h where f.refnum = h.refnum and "
     "f.REFNUM in %"},
    {"unit_lease", "TAMBRIN.GULF_MEXICO", "REFNUM", "select distinct REFNUM from GULF_MEXICO_UNIT_LEASE order by 1",
     "select count(*) from GULF_MEXICO_UNIT_LEASE where REFNUM in %"},
    {"shot2d", "TAMBRIN.TGSGOM", "REFNUM", "select REFNUM from TGSGOM_HDR order by 1",
     "select count(*) from TGSGOM_HDR where REFNUM in %"},
    {"shot2dSub", "TAMBRIN.TGSGOM", "REFNUM", "select distinct REFNUM from TGSGOM_PTS order by 1",
     "select count(*) from TGSGOM_PTS where REFNUM in %"},
    {"shot3d", "TAMBRIN.VERITAS_SPEC", "REFNUM", "select REFNUM from VERITAS_SPEC_3D_HDR order by 1",
     "select count(*) from VERITAS_SPEC_3D_HDR where REFNUM in %"},
    {"shot3dSub", "TAMBRIN.VERITAS_SPEC", "REFNUM", "select distinct REFNUM from VERITAS_SPEC_3D_BND order by 1",
     "select count(*) from VERITAS_SPEC_3D_BND where REFNUM in %"},
};

std::string WithList(std::string sql, const std::string& list)
{
    for (std::size_t at = sql.find('%'); at != std::string::npos; at = sql.find('%', at + list.size()))
        sql.replace(at, 1, list);
    return sql;
}

class DemoKinds : public WellsTest
{
protected:
    void TearDown() override
    {
        std::error_code ec;
        if (!m_special.empty())
            std::filesystem::remove(m_special, ec);
        WellsTest::TearDown();
    }
    // The tops program's clause: three wells with tops and a special file
    // that names them.
    std::string TopsClause()
    {
        const std::vector<std::string> ids =
            Wells("h.well_id in (select well_id from TAMBRIN.GULF_MEXICO_WTOP_CNTL)", 3);
        EXPECT_EQ(ids.size(), 3u);
        if (ids.size() < 3)
            return "1 = 1";
        m_special = (std::filesystem::temp_directory_path() / ("kvdemokinds-" + std::to_string(::getpid()) + ".txt"))
                        .string();
        std::string text = "WELLS 3\rAPI DESC VEL VDESC\r";
        for (const std::string& id : ids)
            text += id + " D" + id.substr(8) + " " + ids[0] + " V\r";
        std::ofstream(m_special, std::ios::binary) << text;
        return "APINUM in (" + Quoted(ids) + ");" + m_special;
    }

    std::string m_special;
};

TEST_P(DemoKinds, EveryKindAgainstACountOfItsTables)
{
    const std::string machine = CKvRepDb::Db_GetComputerID();
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.key);
        const std::vector<std::string> keys = Keys(Query(c.keyQuery));
        ASSERT_FALSE(keys.empty()) << "the demo database has no rows for the kind";
        const long all = Count(WithList(c.countQuery, InList(keys)));
        const long one = Count(WithList(c.countQuery, InList({keys[0]})));
        EXPECT_GT(all, 0);
        // the windows' clauses: several keys through the id table, one in the clause
        const Fetched several = Fetch(c.key, c.datasets, LinkClause(c.keyColumn, keys));
        EXPECT_EQ(several.count, all);
        EXPECT_TRUE(several.messages.empty()) << several.messages.front();
        EXPECT_EQ(Fetch(c.key, c.datasets, LinkClause(c.keyColumn, {keys[0]})).count, one);
        // the report builders': the ids of a report in the id table
        if (std::string(c.keyColumn).find('(') == std::string::npos) {
            std::vector<std::string> ids = {"delete from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = '" + machine +
                                            "' and report_id = 'KB'"};
            for (const std::string& key : keys)
                ids.push_back("insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'KB', '" + key + "')");
            Sql(ids);
            EXPECT_EQ(Fetch(c.key, c.datasets,
                            std::string(c.keyColumn) +
                                " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" + machine +
                                "' AND REPORT_ID= 'KB' )")
                          .count,
                      all);
        }
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The datasets a detail kind is fetched over as a tab of its master.
std::string DetailDatasets(const std::string& detail)
{
    static const std::map<std::string, std::string> special = {
        {"shot2dSub", "TAMBRIN.TGSGOM"},
        {"shot3dSub", "TAMBRIN.VERITAS_SPEC"},
        {"wdir", kMain + ";" + kMain},
        {"wdirimage", kMain + ";" + kMain},
        {"wcmp", kMain + ";" + kMain},
        {"wprd", kMain + ";" + kMain},
        {"wtest", kMain + ";" + kMain},
        {"wpct", kMain + ";" + kMain + "+" + kMain + "+" + kMain},
        {"wlog", kMain + ";" + kMain},
        {"wlogimage", kMain + ";" + kMain},
        {"wtop", kMain + ";" + kMain},
        {"wvel", kMain + ";" + kMain},
        {"wbhp", kMain + ";" + kMain},
        {"weh_cmt", kMain},
        {"wfileimage", kMain},
    };
    if (auto it = special.find(detail); it != special.end())
        return it->second;
    if (detail.rfind("weh_", 0) == 0)
        return kMain + ";GOMDATA.SCOUT,GOMDATA.OOSA";
    return kMain;
}

// The master rows a link starts from: the kind's datasets and a clause.
struct Master
{
    std::string datasets;
    std::string clause;
};

Master MasterOf(const std::string& master)
{
    static const std::map<std::string, Master> masters = {
        {"field", {kMain, "FIELD_NAME in (select field_name from GULF_MEXICO_FIELD_BLOCKS)"}},
        {"fsand", {kMain, "SAND_NAME is not null"}},
        {"fres", {kMain, "RES_NAME is not null"}},
        {"fplay", {kMain, "PLAY_NAME is not null"}},
        {"fpool", {kMain, "POOL_NAME is not null"}},
        {"lease", {kMain, "h.lenum in (select lenum from GULF_MEXICO_LPRO) and h.lenum in (select ocsnum from "
                          "GULF_MEXICO_LEO)"}},
        {"well", {kMain, "WELLHDR.WELL_ID in (select well_id from GULF_MEXICO_WDIR_HDR)"}},
        {"scout", {"GOMDATA.SCOUT", "WELLHDR.WELL_ID is not null"}},
        {"plan", {kMain, "PLAN_CONTROL_NUMBER > 0"}},
        {"plt_str", {kMain, "S.COM_ID_NUM in (select com_id_num from GULF_MEXICO_PLAT_LOC)"}},
        {"pipe", {kMain, "NSEGNUM in (select refnum from GULF_MEXICO_PLR)"}},
        {"shot2d", {"TAMBRIN.TGSGOM", "REFNUM > 0"}},
        {"shot3d", {"TAMBRIN.VERITAS_SPEC", "REFNUM > 0"}},
        {"openblock", {kMain, "a.lenum in (select lenum from GULF_MEXICO_LEREM) and upper(a.plotflg) = 'Y'"}},
        {"prospects", {kMain, "prsp.REFNUM in (select refnum from GULF_MEXICO_PROSPECT_BND_PTS)"}},
        {"unit", {kMain, "REFNUM in (select refnum from GULF_MEXICO_UNIT_FILES)"}},
    };
    auto it = masters.find(master);
    return it == masters.end() ? Master{kMain, "1 = 1"} : it->second;
}

// The rows a detail tab shows for master keys, counted from the tables:
// per "master>detail", a query in which "%" stands for the IN list of the
// selected masters' key values.
std::string RowsOf(const std::string& table, const std::string& where)
{
    return "select count(*) from " + table + " where " + where;
}

// The well report's rows: header, offshore and location rows of a well.
std::string WellRows(const std::string& where)
{
    return RowsOf("GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_LOC l",
                 "h.refnum = o.refnum and h.refnum = l.refnum and " + where);
}

// Months, a sum per lease and per lease and year, the report sum.
std::string LeaseProductionRows(const std::string& leases)
{
    return "select decode(count(*), 0, 0, count(*) + count(distinct p.lenum) + count(distinct p.lenum || "
           "substr(p.proddate, 1, 4)) + 1) from GULF_MEXICO_LPRO p, GULF_MEXICO_LEH h where p.lenum = h.lenum and "
           "p.lenum in " + leases;
}

// Dated operator levels with their companies (or alone), and one row for a
// lease without any.
std::string OperatorLevelRows(const char* date, const char* companies, const std::string& leases)
{
    return std::string("select (select count(*) from GULF_MEXICO_OPLEVEL l, ") + companies +
           " r where l.refnum = r.refnum(+) and l." + date + " is not null and l.ocsnum in " + leases +
           ") + (select count(*) from GULF_MEXICO_LEH h where h.lenum in " + leases +
           " and not exists (select 1 from GULF_MEXICO_OPLEVEL l where l.ocsnum = h.lenum and l." + date +
           " is not null)) from dual";
}

// A row per block of the prospect, one for a prospect without.
std::string ProspectRows(const std::string& refnums)
{
    return "select nvl(sum(greatest(1, (select count(*) from GULF_MEXICO_PROSPECT_BLOCKS b where b.refnum = "
           "h.refnum))), 0) from GULF_MEXICO_PROSPECT_HDR h where h.refnum in " + refnums;
}

const std::map<std::string, std::string>& LinkCounts()
{
    static const std::map<std::string, std::string> counts = [] {
        const std::string fieldLeases = "(select lease_number from GULF_MEXICO_FIELD_BLOCKS where field_name in %)";
        const std::string units = "(select refnum from GULF_MEXICO_UNIT_LEASE where lease_number in %)";
        const std::string prospects = "(select refnum from GULF_MEXICO_PROSPECT_BLOCKS where lease_number in %)";
        const std::string blockLeases = "(select lenum from GULF_MEXICO_LEH where (areacode, lbnum, nvl(lbext, ' ')) in %)";
        std::map<std::string, std::string> m = {
            {"field>fsand", RowsOf("GULF_MEXICO_SANDS_HDR", "field_name in %")},
            {"field>fprd", RowsOf("GULF_MEXICO_FIELD_PROD", "field_name in %")},
            {"field>fres", RowsOf("GULF_MEXICO_RES_HDR", "field_name in %")},
            {"field>fpool", RowsOf("GULF_MEXICO_POOL_HDR", "field_name in %")},
            {"field>well", WellRows("h.field_name in %")},
            {"field>wcmp2", RowsOf("GULF_MEXICO_WELL_DIZI", "bott_field_code in %")},
            {"field>fplay", RowsOf("GULF_MEXICO_PLAY_HDR",
                                  "play_name in (select play_name from GULF_MEXICO_POOL_HDR where field_name in %)")},
            {"field>lease", RowsOf("GULF_MEXICO_LEH", "lenum in " + fieldLeases)},
            {"field>lessee", RowsOf("GULF_MEXICO_LEO", "ocsnum in " + fieldLeases)},
            {"field>lprd", LeaseProductionRows(fieldLeases)},
            {"fsand>fplay", RowsOf("GULF_MEXICO_PLAY_HDR", "play_name in %")},
            {"fsand>fpool", RowsOf("GULF_MEXICO_POOL_HDR", "pool_name in %")},
            {"fsand>fres", RowsOf("GULF_MEXICO_RES_HDR", "sand_name in %")},
            {"fsand>well", WellRows("h.well_id in (select well_id from GULF_MEXICO_WELL_DIZI where (mer_res_name, "
                                    "bott_field_code) in (select res_name, field_name from GULF_MEXICO_RES_HDR where "
                                    "(sand_name, field_name) in %))")},
            {"fsand>wcmp2", RowsOf("GULF_MEXICO_WELL_DIZI", "(mer_res_name, bott_field_code) in (select res_name, "
                                                           "field_name from GULF_MEXICO_RES_HDR where (sand_name, "
                                                           "field_name) in %)")},
            {"fres>fsand", RowsOf("GULF_MEXICO_SANDS_HDR", "sand_name in %")},
            {"fres>fpool", RowsOf("GULF_MEXICO_POOL_HDR", "(play_name, field_name) in %")},
            {"fres>wcmp2", RowsOf("GULF_MEXICO_WELL_DIZI", "(mer_res_name, bott_field_code) in %")},
            {"fres>well", WellRows("h.well_id in (select well_id from GULF_MEXICO_WELL_DIZI where (mer_res_name, "
                                   "bott_field_code) in %)")},
            {"fplay>fsand", RowsOf("GULF_MEXICO_SANDS_HDR", "play_name in %")},
            {"fplay>fpool", RowsOf("GULF_MEXICO_POOL_HDR", "play_name in %")},
            {"fplay>fres", RowsOf("GULF_MEXICO_RES_HDR", "play_name in %")},
            {"fpool>fplay", RowsOf("GULF_MEXICO_PLAY_HDR", "play_name in %")},
            {"fpool>fsand", RowsOf("GULF_MEXICO_SANDS_HDR", "pool_name in %")},
            {"fpool>fres", RowsOf("GULF_MEXICO_RES_HDR", "(play_name, field_name) in %")},
            {"lease>lessee", RowsOf("GULF_MEXICO_LEO", "ocsnum in %")},
            {"lease>lopt", OperatorLevelRows("exdate", "GULF_MEXICO_OPRIGHT", "%")},
            {"lease>ldes", OperatorLevelRows("desdate", "GULF_MEXICO_OPDES", "%")},
            {"lease>bid", RowsOf("GULF_MEXICO_BHI i, GULF_MEXICO_BHV v", "i.refnum = v.refnum and i.lenum in %")},
            {"lease>lprd", LeaseProductionRows("%")},
            // an owner total each (owners with a percent) and the report total
            {"lease>cprd", "select decode(count(*), 0, 0, count(distinct decode(leo.opcent, null, null, leo.owner)) + "
                           "1) from GULF_MEXICO_LEO leo, GULF_MEXICO_LPRO lpro, GULF_MEXICO_LEH leh where leo.ocsnum "
                           "= leh.lenum and lpro.lenum = leh.lenum and lpro.lenum in %"},
            {"lease>lrem", RowsOf("GULF_MEXICO_LEREM", "lesnum in %")},
            {"lease>lstat", RowsOf("GULF_MEXICO_LESTAT", "leasenumber in %")},
            {"lease>well", WellRows("o.lease_number in %")},
            {"lease>laimg", RowsOf("MMS_ACT_LEASE_INDEX", "lease_number in %")},
            {"lease>lcmt", RowsOf("GULF_MEXICO_LEASE_COMMENT", "id in %")},
            {"plan>pblocks", RowsOf("GULF_MEXICO_PLANS_BLOCKS", "(plan_control_code, plan_control_number) in %")},
            {"plan>psubs", RowsOf("GULF_MEXICO_PLANS_SUBS", "(plan_control_code, plan_control_number) in %")},
            {"plan>psites", RowsOf("GULF_MEXICO_PLANS_SITES", "(plan_control_code, plan_control_number) in %")},
            {"plt_str>plt_loc", RowsOf("GULF_MEXICO_PLAT_LOC", "(com_id_num, struc_num) in %")},
            {"plt_str>plt_rem", RowsOf("GULF_MEXICO_PLAT_REM", "(com_id_num, struc_num) in %")},
            {"pipe>pipe_val", RowsOf("GULF_MEXICO_PLV", "refnum in %")},
            {"pipe>pipe_rem", RowsOf("GULF_MEXICO_PLR", "refnum in %")},
            {"shot2d>shot2dSub", RowsOf("TGSGOM_PTS", "refnum in %")},
            {"shot3d>shot3dSub", RowsOf("VERITAS_SPEC_3D_BND", "refnum in %")},
            {"openblock>lease", RowsOf("GULF_MEXICO_LEH", "(areacode, lbnum, nvl(lbext, ' ')) in %")},
            {"openblock>lrem", RowsOf("GULF_MEXICO_LEREM", "lesnum in " + blockLeases)},
            // the detail's key is the block's or comment's: prospects without one drop out
            {"prospects>prospectblks", RowsOf("GULF_MEXICO_PROSPECT_BLOCKS", "refnum in %")},
            {"prospects>prospectpts", RowsOf("GULF_MEXICO_PROSPECT_BND_PTS",
                                            "refnum in (select refnum from GULF_MEXICO_PROSPECT_HDR) and refnum in %")},
            {"prospects>prospectcomm", RowsOf("GULF_MEXICO_PROSPECT_COMM",
                                             "refnum in (select refnum from GULF_MEXICO_PROSPECT_HDR) and refnum in %")},
            {"unit>unit_cmt", RowsOf("GULF_MEXICO_UNIT_COMM", "refnum in %")},
            {"unit>unit_lease", RowsOf("GULF_MEXICO_UNIT_LEASE", "refnum in %")},
            {"unit>unit_file", RowsOf("GULF_MEXICO_UNIT_FILES f, GULF_MEXICO_UNIT_HDR h",
                                     "f.refnum = h.refnum and f.refnum in %")},
            {"TTOPS_well_rpt>TTOPS_wtops", RowsOf("TOPS_DETAILS_VIEW", "apinum in %")},
            // three rows per top of the wells (no special file: no heading rows)
            {"TTOPS_tops_rpt>TTOPS_w_corr",
             "select 3 * count(distinct top_name) from TOPS_DETAILS_VIEW where apinum in %"},
            {"TTOPS_tops_rpt>TTOPS_w_corr_diff",
             "select 3 * count(distinct top_name) from TOPS_DETAILS_VIEW where apinum in %"},
            // the chart's rows come from the file after the clause's ";", which
            // a link clause does not name
            {"TTOPS_td_rpt>TTOPS_tdchart", "select 0 from dual"},
        };
        for (const char* master : {"lease", "well", "scout"}) {
            m[std::string(master) + ">unit"] = RowsOf("GULF_MEXICO_UNIT_HDR", "refnum in " + units);
            m[std::string(master) + ">prospects"] = ProspectRows(prospects);
        }
        for (const char* master : {"well", "scout"}) {
            m[std::string(master) + ">lease"] = RowsOf("GULF_MEXICO_LEH", "lenum in %");
            m[std::string(master) + ">lessee"] = RowsOf("GULF_MEXICO_LEO", "ocsnum in %");
            // the comments of the wells of the main list, from the table of the
            // dataset the key names
            m[std::string(master) + ">weh_cmt"] =
                RowsOf("GULF_MEXICO_WELL_COMMENT", "id in (select well_id from GULF_MEXICO_WELL_HDR) and (id, "
                                                  "'GULF_MEXICO') in %");
        }
        return m;
    }();
    return counts;
}

// The well kinds' own case (datasets and count), null for another kind.
const WellKindCase* WellCase(const std::string& key)
{
    for (const WellKindCase& c : WellKindCases())
        if (key == c.key && !c.second)
            return &c;
    return nullptr;
}

// The first parts of compound keys.
std::vector<std::string> FirstParts(const std::vector<std::string>& keys)
{
    std::vector<std::string> parts;
    for (const std::string& key : keys)
        parts.push_back(key.substr(0, key.find("~^@")));
    return parts;
}

TEST_P(DemoKinds, EveryLinkFetchesTheDetailsOfRealMasterRowsAsTheTablesHoldThem)
{
    int withRows = 0, pairs = 0;
    for (const auto& [master, detail] : CKvRepDbFactory::LinkedPairs()) {
        SCOPED_TRACE(master + " -> " + detail);
        ++pairs;
        Master m = MasterOf(master);
        if (master.rfind("TTOPS_", 0) == 0)
            m.clause = TopsClause();
        const Fetched rows = Fetch(master, m.datasets, m.clause);
        EXPECT_TRUE(rows.messages.empty()) << rows.messages.front();
        if (rows.count == 0) {
            ADD_FAILURE() << "no master rows";
            continue;
        }
        // the first three keys in key order: the master's statement has
        // no order of its own
        std::set<std::string> all;
        for (int i = 0; i < rows.count; ++i) {
            const std::string key = CKvRepDbFactory::GetKeyValue(master, detail, rows.records[i], "~^@");
            ASSERT_NE(key, "N/A");
            all.insert(key);
        }
        const std::vector<std::string> keys(all.begin(), std::next(all.begin(), std::min<std::size_t>(3, all.size())));
        // the rows the detail should show for one key and for all
        const WellKindCase* well = WellCase(detail);
        std::string datasets = well ? well->datasets : DetailDatasets(detail);
        std::function<long(const std::vector<std::string>&)> expected;
        if (well) {
            expected = [&](const std::vector<std::string>& k) { return Count(well->count(MainWells(FirstParts(k)))); };
        } else {
            const auto it = LinkCounts().find(master + ">" + detail);
            ASSERT_NE(it, LinkCounts().end()) << "no count for the link";
            expected = [&, sql = it->second](const std::vector<std::string>& k) {
                return Count(WithList(sql, InList(k)));
            };
        }
        std::string head, tail;
        if (!CKvRepDbFactory::GetQueryPath(master, detail, head, tail))
            head = tail = "";
        const std::string column = CKvRepDbFactory::GetKeyColumn(master, detail);
        const std::size_t logBefore = LogText().size();
        const Fetched one = Fetch(detail, datasets, LinkClause(column, {keys[0]}, head, tail));
        const Fetched several = Fetch(detail, datasets, LinkClause(column, keys, head, tail));
        EXPECT_EQ(one.count, expected({keys[0]})) << keys[0];
        EXPECT_EQ(several.count, expected(keys)) << InList(keys);
        // the statements run: no database error but a table a dataset of the
        // list lacks (which the detail kinds step over)
        EXPECT_TRUE(one.messages.empty()) << one.messages.front();
        EXPECT_TRUE(several.messages.empty()) << several.messages.front();
        const std::string log = LogText().substr(logBefore);
        for (std::size_t at = log.find("ORA-"); at != std::string::npos; at = log.find("ORA-", at + 1))
            EXPECT_EQ(log.compare(at, 9, "ORA-00942"), 0) << log.substr(at, 300);
        withRows += several.count > 0 ? 1 : 0;
    }
    EXPECT_EQ(pairs, 102);
    // the demo database has details for most links
    EXPECT_GT(withRows, 80);
}

TEST_P(DemoKinds, GridPositionsOfProspectAndSurveyPointsAsCs2csHasThem)
{
    // prospect points in the zone of their first block's area
    const Rows prospects = Query("select b.refnum, min(c.baseproj) from GULF_MEXICO_PROSPECT_BLOCKS b, "
                                 "GULF_MEXICO_CONNAM2 c where c.stcode = b.areacode and b.refnum in (select refnum "
                                 "from GULF_MEXICO_PROSPECT_BND_PTS) group by b.refnum order by 1");
    ASSERT_FALSE(prospects.empty());
    int checked = 0;
    for (std::size_t p = 0; p < prospects.size() && p < 3; ++p) {
        const std::string refnum = prospects[p][0];
        const Rows first = Query("select c.baseproj from GULF_MEXICO_PROSPECT_BLOCKS b, GULF_MEXICO_CONNAM2 c where "
                                 "c.stcode = b.areacode and b.refnum = " +
                                 refnum);
        const Fetched f = Fetch("prospectpts", kMain, "pts.REFNUM = " + refnum);
        ASSERT_GT(f.count, 0);
        const int zone = std::atoi(first.at(0).at(0).c_str());
        std::vector<std::pair<double, double>> latLon;
        for (int i = 0; i < f.count; ++i)
            latLon.emplace_back(f.Double(i, "Latitude"), f.Double(i, "Longitude"));
        const auto expected = Cs2cs(zone, latLon);
        if (expected.empty())
            continue; // no cs2cs, or a zone it is not given for
        for (int i = 0; i < f.count; ++i) {
            EXPECT_NEAR(f.Double(i, "X"), expected[i].first, 1.0) << refnum << " " << i;
            EXPECT_NEAR(f.Double(i, "Y"), expected[i].second, 1.0) << refnum << " " << i;
            ++checked;
        }
    }
    // 3-D outline points in their survey's zone, feet and meters
    const Rows surveys = Query("select refnum, zone_shot from VERITAS_SPEC_3D_HDR where zone_shot > 0 order by 1");
    ASSERT_FALSE(surveys.empty());
    const Fetched f = Fetch("shot3dSub", "TAMBRIN.VERITAS_SPEC", "REFNUM = " + surveys[0][0]);
    ASSERT_GT(f.count, 0);
    std::vector<std::pair<double, double>> latLon;
    for (int i = 0; i < f.count; ++i)
        latLon.emplace_back(f.Double(i, "Latitude"), f.Double(i, "Longitude"));
    const auto expected = Cs2cs(std::atoi(surveys[0][1].c_str()), latLon);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(f.Double(static_cast<int>(i), "X (feet)"), expected[i].first, 1.0) << i;
        EXPECT_NEAR(f.Double(static_cast<int>(i), "Y (feet)"), expected[i].second, 1.0) << i;
        EXPECT_NEAR(f.Double(static_cast<int>(i), "X (meter)") * 3.28083333, f.Double(static_cast<int>(i), "X (feet)"),
                    1e-6);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoKinds, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
