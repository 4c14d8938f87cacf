// The demo database's records for the screen reports: their keys join the
// map's tables, their totals add up, and the codes are those the loaders
// write.  Every expectation is computed from the tables with SQL, never
// from the builder's own model.
#include "demodb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using namespace demotest;

const std::string g = "TAMBRIN.GULF_MEXICO";

class DemoRecords : public SharedDemo<500, 11>
{
protected:
    long long Count(const std::string& sql)
    {
        const Rows r = Q(sql);
        return r.size() == 1 && r[0].size() == 1 ? std::stoll(r[0][0]) : -1;
    }
    // Rows of `table` that `condition` does not hold for.
    long long Violations(const std::string& table, const std::string& condition)
    {
        return Count("select count(*) from " + table + " where not (" + condition + ")");
    }
};

// Operating rights: the owners of a level make 100 percent; levels,
// owners and designations join; a designation remark names the codes of
// the lease's operator and of the designated operator.
TEST_F(DemoRecords, OperatingRightsJoinAndMakeAHundredPercent)
{
    ASSERT_GT(Count("select count(*) from " + g + "_OPLEVEL"), 20);
    EXPECT_EQ(Count("select count(*) from " + g + "_OPLEVEL l where not exists (select 1 from " + g +
                    "_LEH h where h.lenum = l.ocsnum)"),
              0);
    EXPECT_EQ(Count("select count(*) from (select refnum, sum(opcent) s from " + g +
                    "_OPRIGHT group by refnum) where abs(s - 100) > 0.0001"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_OPLEVEL l where not exists (select 1 from " + g +
                    "_OPRIGHT r where r.refnum = l.refnum)"),
              0);
    for (const char* t : {"_OPRIGHT", "_OPDES"}) {
        EXPECT_EQ(Count("select count(*) from " + g + t + " x where not exists (select 1 from " + g +
                        "_OPLEVEL l where l.refnum = x.refnum)"),
                  0)
            << t;
    }
    // Designated operators only on designated levels, with the name of their code.
    EXPECT_EQ(Count("select count(*) from " + g + "_OPDES d, " + g + "_OPLEVEL l where d.refnum = l.refnum and"
                    " l.desdate is null"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_OPDES d where not exists (select 1 from " + g +
                    "_OPERATORS o where o.code = d.descode and o.operator = d.desoper)"),
              0);
    EXPECT_GT(Count("select count(*) from " + g + "_OPLEVEL where exdate is null"), 0);
    EXPECT_GT(Count("select count(*) from " + g + "_OPLEVEL where desdate is null"), 0);

    const Rows remarks = Q("select r.lesnum, r.les_rem, h.opc from " + g + "_LEREM r, " + g +
                           "_LEH h where r.lesnum = h.lenum and r.les_rem like '% DESIGNATES %'");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(static_cast<long long>(remarks.size()),
              Count("select count(*) from " + g + "_OPLEVEL l, " + g + "_OPDES d where l.refnum = d.refnum"));
    std::set<std::string> codes;
    for (const auto& r : Q("select code from " + g + "_OPERATORS"))
        codes.insert(r[0]);
    for (const auto& r : remarks) {
        const std::string& text = r[1];
        const std::size_t at = text.find(" DESIGNATES ");
        const std::string before = text.substr(0, at);
        const std::string after = text.substr(at + 12, text.find(' ', at + 12) - at - 12);
        EXPECT_EQ(before, r[2]) << text;
        EXPECT_TRUE(codes.count(after)) << text;
    }
    EXPECT_EQ(Violations(g + "_LEREM", "rem_seq_num >= 1 and app_time between 800 and 1700"), 0);
}

// Lease statistics count the wells of the lease from the well tables.
TEST_F(DemoRecords, LeaseStatisticsCountTheWellsOfTheLease)
{
    const Rows stats = Q("select s.leasenumber, s.total_wells, s.exp_wells + s.dev_wells,"
                         " s.drill_wells + s.drill_active, s.prod_oil + s.prod_gas, nvl(s.prod_date, -1),"
                         " (select count(*) from " + g + "_WELL_OFFSHORE o where o.lease_number = s.leasenumber),"
                         " (select count(*) from " + g + "_WELL_OFFSHORE o, " + g + "_WELL_HDR h where"
                         " o.refnum = h.refnum and o.lease_number = s.leasenumber and h.well_type in ('OIL','GAS')),"
                         " (select nvl(max(p.proddate), -1) from " + g + "_LPRO p where p.lenum = s.leasenumber),"
                         " to_char(s.first_spuddate, 'yyyymmdd'), (select to_char(min(h.spud_date), 'yyyymmdd') from " +
                         g + "_WELL_OFFSHORE o, " + g + "_WELL_HDR h where o.refnum = h.refnum and o.lease_number ="
                         " s.leasenumber) from " + g + "_LESTAT s");
    ASSERT_GT(stats.size(), 20u);
    for (const auto& r : stats) {
        SCOPED_TRACE(r[0]);
        EXPECT_EQ(r[1], r[2]);
        EXPECT_EQ(r[1], r[3]);
        EXPECT_EQ(r[1], r[6]);
        EXPECT_EQ(r[4], r[7]);
        EXPECT_EQ(r[5], r[8]);
        EXPECT_EQ(r[9], r[10]);
    }
    EXPECT_EQ(Count("select count(distinct lease_number) from " + g + "_WELL_OFFSHORE"),
              static_cast<long long>(stats.size()));
}

// Completions name a reservoir of their field; tests and pressure surveys
// belong to completions; the completion's test columns are those of its
// initial test; rates and ratios follow from the volumes.
TEST_F(DemoRecords, CompletionsTestsAndPressuresJoin)
{
    const std::string dizi = g + "_WELL_DIZI";
    ASSERT_GT(Count("select count(*) from " + dizi), 20);
    EXPECT_EQ(Count("select count(*) from " + dizi + " c where not exists (select 1 from " + g +
                    "_RES_HDR r where r.res_name = c.mer_res_name and r.field_name = c.bott_field_code)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_WELL_TEST t where not exists (select 1 from " + dizi +
                    " c where c.well_id = t.well_id and c.dizi_name = t.dizi_name and c.prod_int_code ="
                    " t.prod_int_code and c.bott_field_code = t.field_name_code and c.bott_lease_number ="
                    " t.lease_number)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + dizi + " c, " + g + "_WELL_TEST t where c.well_id = t.well_id and"
                    " t.test_type_code = 'IP' and (c.well_test_date <> t.start_date or c.oil_volume <>"
                    " t.oil_test_volume or c.gas_volume <> t.gas_test_volume or c.oil_24hr_rate <> t.oil_24hr_rate"
                    " or c.choke_size <> t.choke_size)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + dizi + " c where not exists (select 1 from " + g +
                    "_WELL_TEST t where t.well_id = c.well_id and t.test_type_code = 'IP')"),
              0);
    EXPECT_EQ(Violations(g + "_WELL_TEST", "abs(oil_test_volume - oil_24hr_rate * test_time / 24) <= 0.5 and"
                                           " abs(gas_test_volume - gas_24hr_rate * test_time / 24) <= 0.5"),
              0);
    EXPECT_EQ(Violations(g + "_WELL_TEST", "(gas_oil_ratio is null and oil_24hr_rate = 0) or abs(gas_oil_ratio *"
                                           " oil_24hr_rate - gas_24hr_rate * 1000) <= 0.5 * oil_24hr_rate"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_WELL_BHP b where not exists (select 1 from " + dizi +
                    " c where c.well_id = b.well_id and c.dizi_name = b.dizi_name and c.mer_res_name ="
                    " b.reservoir_name and c.top_of_perf = b.test_md)"),
              0);
    EXPECT_GT(Count("select count(*) from " + g + "_WELL_BHP"), 0);
    EXPECT_EQ(Violations(g + "_WELL_BHP", "shut_in_pres < bh_pres and test_tvd <= test_md"), 0);
    // The completion's totals are its monthly rows'.
    EXPECT_EQ(Count("select count(*) from " + dizi + " c, (select h.well_id, sum(d.mon_oprod) o, sum(d.mon_gprod)"
                    " gs, sum(d.days_prod) dy, min(d.prod_date) f, max(d.prod_date) l from " + g + "_WPRO_HDR h, " +
                    g + "_WPRO_DAT d where h.refnum = d.refnum group by h.well_id) p where p.well_id = c.well_id"
                    " and (abs(p.o - c.total_oil_prod) > 0.5 or abs(p.gs - c.total_gas_prod) > 0.5 or p.dy <>"
                    " c.days_prod or p.f <> c.first_prod_date or p.l <> c.last_prod_date)"),
              0);
    EXPECT_GT(Count("select count(*) from " + dizi + " where next_dizi_date is not null"), 0);
    EXPECT_GT(Count("select count(*) from " + dizi + " where wat_volume is not null"), 0);
}

// Field reserves: remaining is recoverable less produced, the recoverable
// is the header's and the last year's production its totals.
TEST_F(DemoRecords, FieldReservesAddUp)
{
    const std::string prod = g + "_FIELD_PROD";
    ASSERT_GT(Count("select count(*) from " + prod), 0);
    EXPECT_EQ(Violations(prod, "rem_oil_reserves = orig_oil_reserves - cum_oil_prod and"
                               " rem_gas_reserves = orig_gas_reserves - cum_gas_prod"),
              0);
    EXPECT_EQ(Count("select count(*) from " + prod + " p, " + g + "_FIELD_HDR h where p.field_name = h.field_name"
                    " and (p.orig_oil_reserves <> h.proved_rec_oil or p.orig_gas_reserves <> h.proved_rec_gas)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + prod + " p, " + g + "_FIELD_HDR h where p.field_name = h.field_name"
                    " and p.report_year = 2019 and (p.cum_oil_prod <> h.total_oil_prod or p.cum_gas_prod <>"
                    " h.total_gas_prod)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + prod + " p where p.cum_oil_prod < (select max(q.cum_oil_prod) from " +
                    prod + " q where q.field_name = p.field_name and q.report_year < p.report_year)"),
              0);
}

// The image indexes and comments name wells, leases, surveys and logs that
// exist, with their area and block.
TEST_F(DemoRecords, ImageIndexesAndCommentsNameWhatExists)
{
    const std::string where = " where not exists (select 1 from " + g + "_WELL_HDR h, " + g +
                              "_WELL_OFFSHORE o, " + g + "_CONNAM2 c where h.refnum = o.refnum and c.stcode ="
                              " o.surf_area and h.well_id = x.well_id and c.area_abbr = x.area_abbr and"
                              " o.lease_number = x.lease_number";
    EXPECT_EQ(Count("select count(*) from TAMBRIN.MMS_WELL_FILE_INDEX x" + where +
                    " and o.surf_area = x.areacode and o.surf_block = x.block_number)"),
              0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.KVI_DIR_IMAGE_INDEX x" + where + " and o.surf_block = x.block_number)"),
              0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.MMS_LOG_INDEX x" + where + " and to_char(o.surf_block) = x.block_number)"),
              0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.KVI_DIR_IMAGE_INDEX x where not exists (select 1 from " + g +
                    "_WDIR_HDR d where d.well_id = x.well_id)"),
              0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.MMS_LOG_INDEX x where not exists (select 1 from " + g +
                    "_WLOG_CNTL l where l.well_id = x.well_id and l.depth_end = x.bli)"),
              0);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.MMS_ACT_LEASE_INDEX x where not exists (select 1 from " + g +
                    "_LEH h where h.lenum = x.lease_number and h.areacode = x.areacode and h.lbnum = x.block_number"
                    " and h.efdate = x.lease_eff_date)"),
              0);
    for (const char* t : {"TAMBRIN.MMS_WELL_FILE_INDEX", "TAMBRIN.KVI_DIR_IMAGE_INDEX", "TAMBRIN.MMS_LOG_INDEX",
                          "TAMBRIN.MMS_ACT_LEASE_INDEX"})
        EXPECT_GT(Count(std::string("select count(*) from ") + t), 0) << t;

    // Comments: ids that exist, rows numbered from 0, the user and date on
    // the first row only.
    for (const auto& [table, ids] : {std::pair<std::string, std::string>{g + "_WELL_COMMENT", g + "_WELL_HDR h where"
                                                                                               " h.well_id = c.id"},
                                     {g + "_LEASE_COMMENT", g + "_LEH h where h.lenum = c.id"},
                                     {"GOMDATA.TEST_WELL_COMMENT", "GOMDATA.TEST_WELL_HDR h where h.well_id = c.id"}}) {
        SCOPED_TRACE(table);
        EXPECT_GT(Count("select count(*) from " + table), 0);
        EXPECT_EQ(Count("select count(*) from " + table + " c where not exists (select 1 from " + ids + ")"), 0);
        EXPECT_EQ(Count("select count(*) from (select id, count(*) n, max(rec_seq) m from " + table +
                        " group by id) where m <> n - 1"),
                  0);
        EXPECT_EQ(Violations(table, "(rec_seq = 0 and user_id is not null and revision_date is not null) or"
                                    " (rec_seq > 0 and user_id is null and revision_date is null)"),
                  0);
    }
    // Units, plans, prospects and pipelines: the new rows hang on existing keys.
    EXPECT_EQ(Count("select count(*) from " + g + "_UNIT_FILES f where not exists (select 1 from " + g +
                    "_UNIT_HDR h where h.refnum = f.refnum)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_UNIT_COMM f where not exists (select 1 from " + g +
                    "_UNIT_HDR h where h.refnum = f.refnum)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_UNIT_FILES f where f.reservoir_name is not null and not exists"
                    " (select 1 from " + g + "_RES_HDR r, " + g + "_UNIT_LEASE l, " + g + "_FIELD_BLOCKS b where"
                    " l.refnum = f.refnum and b.lease_number = l.lease_number and r.field_name = b.field_name and"
                    " r.res_name = f.reservoir_name)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_PLANS_SUBS s where not exists (select 1 from " + g +
                    "_PLANS_HDR h where h.plan_control_code = s.plan_control_code and h.plan_control_number ="
                    " s.plan_control_number)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_PROSPECT_COMM c where not exists (select 1 from " + g +
                    "_PROSPECT_HDR h where h.refnum = c.refnum)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + g + "_PLR r where not exists (select 1 from " + g +
                    "_PLI p where p.nsegnum = r.refnum and r.vlat between p.nminlat and p.nmaxlat and r.vlong"
                    " between p.nminlong and p.nmaxlong)"),
              0);
}

// The history sets keep the card numbers the scout loader writes as codes;
// the OOSA set holds wells of the global dataset, partly also in SCOUT.
TEST_F(DemoRecords, HistorySetsUseTheLoadersCodes)
{
    for (const std::string ds : {"GOMDATA.SCOUT", "GOMDATA.OOSA"}) {
        SCOPED_TRACE(ds);
        EXPECT_EQ(Q("select distinct loc_type from " + ds + "_WEH_SPBHLOC order by loc_type"),
                  (Rows{{"02"}, {"04"}}));
        EXPECT_EQ(Q("select distinct data_type from " + ds + "_WEH_CASCOMP order by data_type"),
                  (Rows{{"06"}, {"07"}}));
        // The proposed bottom hole is where the hole ended.
        EXPECT_EQ(Count("select count(*) from " + ds + "_WEH_SPBHLOC s, " + ds + "_WEH_ABHLOC a where s.refnum ="
                        " a.refnum and s.loc_type = '04' and (s.ns_offset <> a.ns_offset or s.ew_offset <>"
                        " a.ew_offset or s.ns_dir <> a.ns_dir)"),
                  0);
    }
    EXPECT_GT(Count("select count(*) from GOMDATA.OOSA_WEH_HDR"), 10);
    EXPECT_EQ(Count("select count(*) from GOMDATA.OOSA_WEH_HDR o where not exists (select 1 from " + g +
                    "_WELL_HDR h where h.well_id = o.well_id)"),
              0);
    EXPECT_GT(Count("select count(*) from GOMDATA.OOSA_WEH_HDR o, GOMDATA.SCOUT_WEH_HDR s where o.well_id ="
                    " s.well_id"),
              0);
    // The two sets tell the same well apart by their remarks.
    EXPECT_EQ(Count("select count(*) from GOMDATA.OOSA_WEH_ABHLOC o, GOMDATA.SCOUT_WEH_ABHLOC s, GOMDATA.OOSA_WEH_HDR"
                    " oh, GOMDATA.SCOUT_WEH_HDR sh where o.refnum = oh.refnum and s.refnum = sh.refnum and oh.well_id"
                    " = sh.well_id and o.remark = s.remark"),
              0);
}

// Leases: inactive leases since 2015 and never-leased halves are plotted;
// an NBL row has no lease number and shares its block with one half lease.
TEST_F(DemoRecords, OpenBlocksArePlotted)
{
    const std::string leh = g + "_LEH";
    const std::string ended = "stat in ('EXPIRED','RELINQUISHED OR CANCELLED','TERMINATED')";
    EXPECT_GT(Count("select count(*) from " + leh + " where " + ended + " and plotflg = 'Y'"), 0);
    EXPECT_GT(Count("select count(*) from " + leh + " where " + ended + " and plotflg = 'N'"), 0);
    EXPECT_EQ(Count("select count(*) from " + leh + " where " + ended + " and plotflg = 'Y' and statdat <"
                    " to_date('20150101','yyyymmdd')"),
              0);
    const long long nbl = Count("select count(*) from " + leh + " where stat = 'NBL'");
    ASSERT_GT(nbl, 0);
    EXPECT_EQ(Violations(leh + " a", "stat <> 'NBL' or (lenum is null and plotflg = 'Y' and (select count(*) from " +
                                          leh + " b where b.areacode = a.areacode and b.lbnum = a.lbnum and"
                                          " b.stat <> 'NBL' and b.leflag = 4) = 1)"),
              0);
    EXPECT_EQ(Count("select count(*) from " + leh), Count("select max(refnum) from " + leh));
    EXPECT_EQ(Count("select count(*) from " + g + "_LEO o, " + leh + " h where o.ocsnum = h.lenum and h.stat = 'NBL'"),
              0);
}

// The tops view gives every top of the tops tables with the subsea depth
// below the well's elevation and the offsets of its directional survey.
TEST_F(DemoRecords, TheTopsViewFollowsTheSurvey)
{
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TOPS_DETAILS_VIEW"),
              Count("select count(*) from " + g + "_WTOP_DATA"));
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TOPS_DETAILS_VIEW v, " + g + "_WELL_HDR h, " + g +
                    "_WELL_OFFSHORE o where v.apinum = h.well_id and h.refnum = o.refnum and"
                    " abs(v.ss - (o.drilling_elevation - v.tvd)) > 0.01"),
              0);
    EXPECT_EQ(Violations("TAMBRIN.TOPS_DETAILS_VIEW", "isopach > 0 and length(apinum) = 12 and time_2way > 0"), 0);
    EXPECT_GT(Count("select count(*) from TAMBRIN.TOPS_DETAILS_VIEW where pay is not null"), 0);
    // Wells without survey stay over their surface location.
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TOPS_DETAILS_VIEW v where not exists (select 1 from " + g +
                    "_WDIR_HDR d where d.well_id = v.apinum) and (v.dx <> 0 or v.dy <> 0)"),
              0);
    // Deviated wells: the offsets lie between those of the stations around the top.
    const Rows rows = Q("select v.msd, v.dx, v.dy, s.mdepth, s.xoffset, s.yoffset, t.mdepth, t.xoffset, t.yoffset"
                        " from TAMBRIN.TOPS_DETAILS_VIEW v, " + g + "_WDIR_HDR d, " + g + "_WDIR_SURV s, " + g +
                        "_WDIR_SURV t where d.well_id = v.apinum and s.refnum = d.refnum and t.refnum = d.refnum and"
                        " s.mdepth = (select max(mdepth) from " + g + "_WDIR_SURV u where u.refnum = d.refnum and"
                        " u.mdepth <= v.msd) and t.mdepth = (select min(mdepth) from " + g + "_WDIR_SURV u where"
                        " u.refnum = d.refnum and u.mdepth >= v.msd)");
    ASSERT_GT(rows.size(), 20u);
    for (const auto& r : rows) {
        const double md = std::stod(r[0]), md0 = std::stod(r[3]), md1 = std::stod(r[6]);
        const double f = md1 > md0 ? (md - md0) / (md1 - md0) : 0.0;
        EXPECT_NEAR(std::stod(r[1]), std::stod(r[4]) + f * (std::stod(r[7]) - std::stod(r[4])), 0.02) << r[0];
        EXPECT_NEAR(std::stod(r[2]), std::stod(r[5]) + f * (std::stod(r[8]) - std::stod(r[5])), 0.02) << r[0];
    }
}

// The owner of the well datasets has an area table of its own, the same
// as the product schema's.
TEST_F(DemoRecords, TheDatasetOwnerHasTheAreaTable)
{
    auto owner = Logon(Options(), true);
    const Rows mine = Query(*owner, "select stcode, areaname, area_abbr, baseproj from GOMDATA.GULF_MEXICO_CONNAM2"
                                    " order by stcode");
    ASSERT_GT(mine.size(), 50u);
    EXPECT_EQ(mine, Q("select stcode, areaname, area_abbr, baseproj from " + g + "_CONNAM2 order by stcode"));
}

} // namespace
