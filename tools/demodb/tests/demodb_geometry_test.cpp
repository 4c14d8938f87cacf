// The demo database's geometry, checked against PROJ and independent
// computations: block outlines are closed squares of the Gulf's grids,
// area boxes hold their blocks, wells lie inside their blocks at the stated
// distances from the block lines, and directional surveys follow the
// minimum-curvature method.
#include "demodb_support.h"

#include "kvschema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using namespace demotest;
namespace fs = std::filesystem;

constexpr double kLeasingSideFt = 15840.0;   // three miles
constexpr double kProtractionSideM = 4800.0;
constexpr double kFeetPerMetre = 3937.0 / 1200.0;
constexpr double kPi = 3.14159265358979323846;

class DemoDatabase : public SharedDemo<400, 7>
{
protected:
    // Block outlines keyed by (area code, block number): grid points in the
    // area's zone, and the zone.
    struct Outline
    {
        int zone = 0;
        std::vector<std::pair<double, double>> grid;
    };
    std::map<std::pair<std::string, int>, Outline> Outlines()
    {
        std::map<std::pair<std::string, int>, Outline> out;
        std::map<int, std::unique_ptr<Grid>> grids;
        for (const auto& r : Q("select i.areacode, i.lbnum, d.bproj, v.lat, v.lon from TAMBRIN.GULF_MEXICO_LBI i,"
                               " TAMBRIN.GULF_MEXICO_LBV v, TAMBRIN.GULF_MEXICO_LBD d where i.refnum = v.refnum"
                               " and d.areacode = i.areacode order by i.refnum, v.ptnum")) {
            Outline& o = out[{r[0], std::stoi(r[1])}];
            o.zone = std::stoi(r[2]);
            auto& g = grids[o.zone];
            if (!g)
                g = std::make_unique<Grid>(o.zone);
            double x, y;
            g->Forward(std::stod(r[3]), std::stod(r[4]), x, y);
            o.grid.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(DemoDatabase, EveryTableOfTheSchemaHasRows)
{
    std::set<std::string_view> filled;
    for (const demodb::DemoDataset& ds : demodb::DemoDatasets(Options())) {
        for (std::string_view family : ds.families) {
            const kvschema::Script* script = kvschema::FindScript(family);
            ASSERT_NE(script, nullptr) << family;
            filled.insert(family);
            for (const kvschema::TableName& t : kvschema::ScriptTables(*script, ds.dataset)) {
                const Rows r = Q("select count(*) from " + ds.owner + "." + t.name);
                ASSERT_EQ(r.size(), 1u) << t.name;
                EXPECT_EQ(r[0][0] == "0", t.empty) << ds.owner << "." << t.name << " has " << r[0][0] << " rows";
            }
        }
    }
    for (const kvschema::Script& script : kvschema::Scripts()) {
        if (script.scope != kvschema::Scope::Dataset)
            continue;
        EXPECT_EQ(filled.count(script.name), 1u) << "no demo dataset holds the family " << script.name;
    }
    for (const kvschema::TableName& t : kvschema::ScriptTables(*kvschema::FindScript("fixed"), ""))
        EXPECT_EQ(Q("select count(*) from TAMBRIN." + t.name)[0][0] == "0", t.empty) << t.name;
    EXPECT_EQ(Q("select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR")[0][0], "400");
}

// Lease production is its wells' monthly production summed by lease; a
// pool's totals are its field's sands', a play's its pools'.
TEST_F(DemoDatabase, LeasePoolAndPlayTotalsAddUp)
{
    const std::string ds = "TAMBRIN.GULF_MEXICO";
    EXPECT_EQ(Q("select count(*) from (select h.lease, d.prod_date, sum(d.mon_oprod + d.mon_gprod + d.mon_wprod) s"
                " from " + ds + "_WPRO_HDR h, " + ds + "_WPRO_DAT d where h.refnum = d.refnum"
                " group by h.lease, d.prod_date) w, " + ds + "_LPRO l"
                " where l.lenum = w.lease and l.proddate = w.prod_date"
                " and abs(l.oil_prod + l.condn_prod + l.gwg_prod + l.owg_prod + l.wtr_prod - w.s) < 0.5"),
              Q("select count(*) from " + ds + "_LPRO"));
    EXPECT_NE(Q("select count(*) from " + ds + "_LPRO")[0][0], "0");
    EXPECT_EQ(Q("select count(*) from " + ds + "_LPRO where proddate < 195001 or mod(proddate, 100) > 12")[0][0],
              "0");
    EXPECT_EQ(Q("select count(*) from " + ds + "_POOL_HDR")[0][0], Q("select count(*) from " + ds + "_FIELD_HDR")[0][0]);
    EXPECT_EQ(Q("select count(*) from " + ds + "_POOL_HDR p, (select field_name, sum(total_gas_prod) g,"
                " sum(num_reservoirs) n from " + ds + "_SANDS_HDR group by field_name) s"
                " where p.field_name = s.field_name and abs(p.total_gas_prod - s.g) < 1"
                " and p.num_reservoirs = s.n"),
              Q("select count(*) from " + ds + "_POOL_HDR"));
    EXPECT_EQ(Q("select count(*) from " + ds + "_PLAY_HDR y, (select play_name, sum(total_oil_prod) o"
                " from " + ds + "_POOL_HDR group by play_name) p where y.play_name = p.play_name"
                " and y.total_oil_prod = p.o")[0][0],
              "1");
    EXPECT_EQ(Q("select count(*) from " + ds + "_POOL_HDR p where not exists (select 1 from " + ds +
                "_PLAY_HDR y where y.play_name = p.play_name)")[0][0],
              "0");
}

// Every layer kind of the map finds rows in a window over the northern Gulf
// and the coast, through the tables and columns its data set reads.
TEST_F(DemoDatabase, EveryLayerKindHasRowsInAWindowOfTheNorthernGulf)
{
    const std::string latMin = "26.000000", latMax = "30.500000", lonMin = "-97.500000", lonMax = "-88.000000";
    const std::string g = "TAMBRIN.GULF_MEXICO";
    const std::string box = " nvl(maxlon,0) >= " + lonMin + " AND nvl(minlon,0) <= " + lonMax +
                            " AND nvl(maxlat,0) >= " + latMin + " AND nvl(minlat,0) <= " + latMax;
    const std::string inLatLon = " lat BETWEEN " + latMin + " AND " + latMax + " AND lon BETWEEN " + lonMin +
                                 " AND " + lonMax;
    const std::string wellWindow = " AND ((nvl(surf_long,0) >= " + lonMin + " AND nvl(surf_long,0) <= " + lonMax +
                                   " AND nvl(surf_lat,0) >= " + latMin + " AND nvl(surf_lat,0) <= " + latMax + "))";
    const auto line = [&](const char* index, const char* vertex) {
        return "SELECT refnum,lat,lon, ptype, ptnum FROM " + g + vertex + " WHERE refnum IN (SELECT refnum FROM " + g +
               index + " WHERE" + box + ") ORDER BY refnum,ptnum";
    };
    const auto wellJoin = [&](const std::string& tables, const std::string& join) {
        return "select h.well_id from " + g + "_well_hdr h, " + g + "_well_loc l, " + tables +
               " where h.refnum = l.refnum and " + join + wellWindow;
    };
    const std::pair<const char*, std::string> kinds[] = {
        {"lease blocks", "SELECT unique areacode, lbnum, nvl(lbext,' '), refnum FROM " + g + "_LBI WHERE refnum IN"
                         " (SELECT distinct refnum from " + g + "_LBV WHERE" + inLatLon + ")"},
        {"leases", "select lenum, lel.lat from " + g + "_LEH leh, " + g + "_LEL lel, " + g +
                       "_LEO leo where leh.refnum = lel.refnum and leo.ocsnum = leh.lenum and" + inLatLon},
        {"wells", "SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,h.well_id, h.mDepth, h.tvd, "
                  "drilling_elevation, h.well_type, lease_number, h.well_number, wellname, operator_code, "
                  "o.surf_area, o.surf_block, o.surf_bext, o.bott_area, o.bott_block, o.bott_bext, "
                  "to_char(h.spud_date, 'MM/DD/YYYY'), to_char(h.dizi_date, 'MM/DD/YYYY'), field_name, o.water_depth, "
                  "elevation_datum, to_char(h.spud_date, 'YYYY/MM/DD') FROM " + g + "_well_hdr h, " + g +
                      "_well_offshore o, " + g + "_well_loc l  WHERE h.refnum = l.refnum and h.refnum = o.refnum " +
                      wellWindow + " order by h.well_id"},
        {"well directional surveys", wellJoin(g + "_wdir_hdr hdr, " + g + "_wdir_surv surv",
                                              "hdr.well_id = h.well_id and surv.refnum = hdr.refnum and corr_azi is not null")},
        {"well logs", wellJoin(g + "_wlog_cntl cn, " + g + "_wlog_curve cu",
                               "cn.well_id = h.well_id and cn.refnum = cu.refnum and curve_depth_st > 0")},
        {"well tops", wellJoin(g + "_wtop_cntl c, " + g + "_wtop_data d",
                               "c.well_id = h.well_id and c.refnum = d.refnum and top_time > 0")},
        {"well velocities", wellJoin(g + "_wvel_cntl c, " + g + "_wvel_data d",
                                     "c.well_id = h.well_id and c.refnum = d.refnum and two_way = 2")},
        {"well reservoirs", wellJoin(g + "_WELL_DIZI wc", "wc.well_id = h.well_id and MER_RES_NAME is not null")},
        {"scout values", "select d.mud_wt, d.presdep, h.deepest_md, h.prop_md, h.prop_tvd, p.prospect_name from"
                         " GOMDATA.SCOUT_WEH_HDR h, GOMDATA.SCOUT_WEH_DRLG d, GOMDATA.SCOUT_WEH_MAINT p, "
                         "GOMDATA.SCOUT_well_loc l, GOMDATA.SCOUT_well_hdr w where h.refnum = d.refnum and"
                         " p.refnum = h.refnum and w.well_id = h.well_id and w.refnum = l.refnum and mud_wt is not"
                         " null" + wellWindow},
        {"permits", "SELECT well_id, company_code, to_char(apd_received_date), to_char(apd_approved_date), "
                    "well_name_suffix, surf_lat, surf_long, bott_area, bott_block, bott_bext, well_name, surf_area, "
                    "surf_block, surf_bext, bott_lease FROM " + g + "_WELL_APD wapd where (surf_long between " + lonMin +
                        " AND " + lonMax + ") AND (surf_lat between " + latMin + " AND " + latMax + ")"},
        {"three-mile lines", line("_MIi", "_MIv")},
        {"8(g) lines", line("_8GI", "_8GV")},
        {"shorelines", line("_SHi", "_SHv")},
        {"fairways", line("_FWi", "_FWv")},
        {"lease-term lines", line("_LTI", "_LTV")},
        {"planning areas", line("_PAI", "_PAV")},
        {"county lines", "SELECT UNIQUE cultname, cultname||db_lat, db_lat, db_lon, db_angle, db_tht, areacode FROM " +
                             g + "_SCI where refnum IN (SELECT distinct refnum FROM " + g + "_SCV WHERE" + inLatLon +
                             ") AND (subclass = '30')"},
        {"state lines", "SELECT UNIQUE cultname FROM " + g + "_SCI where refnum IN (SELECT distinct refnum FROM " + g +
                            "_SCV WHERE" + inLatLon + ") AND (subclass = '10')"},
        {"regular townships", "SELECT unique trkey, tri.refnum, regflag FROM " + g + "_TRI tri, " + g +
                                  "_TRV trv where tri.refnum = trv.refnum and regflag = 'Y' and" + box},
        {"irregular townships and sections",
         "SELECT DISTINCT TRI.REFNUM, TRKEY, TRI.SVCLASS, AREACODE, SNO, PTNUM, LAT, LON, PTYPE, SECNUM, SECTEXT, "
         "REGFLAG FROM " + g + "_TRI TRI, " + g + "_TRV2 TRV WHERE TRI.REFNUM = TRV.REFNUM AND SECNUM != 0 AND"
         " regflag = 'N' and" + box},
        {"surveys and abstracts", "SELECT unique refnum, svclass, subclass, areacode, section, nctnam, survey, sclat, "
                                  "sclon, scang, sctht, ablat, ablon, abang, abtht, sulat, sulon, suang, sutht FROM " +
                                      g + "_SAI where refnum IN (SELECT distinct refnum from " + g + "_SAV WHERE" +
                                      inLatLon + ")"},
        {"land culture", "SELECT unique refnum, svclass, areacode, cultname, db_lat, db_lon, db_angle, db_tht FROM " +
                             g + "_CUI where refnum IN (SELECT distinct refnum from " + g + "_CUV WHERE" + inLatLon +
                             ")"},
        {"2-D seismic", "select distinct REFNUM, LINE_NUMBER, PREFIX, POS_INC, NEG_INC, POS_FF, NEG_FF, FIRST_SP, "
                        "LAST_SP, CONTRACTOR, YEAR_SHOT, VERSION, SOURCE from TAMBRIN.TGSGOM_HDR where (ACTFLAG = 'A')"
                        " AND refnum in (SELECT refnum FROM TAMBRIN.TGSGOM_PTS WHERE" + inLatLon +
                            " AND (ACTFLAG = 'A'))"},
        {"3-D seismic with outlines",
         "SELECT SURV_NAME, NVL(IN_LINE, -1), NVL(X_LINE, -1), LAT, LON FROM TAMBRIN.VERITAS_SPEC_3D_HDR HDR, "
         "TAMBRIN.VERITAS_SPEC_3D_BND BND WHERE HDR.REFNUM = BND.REFNUM AND nvl(max_long,0) >= " + lonMin +
             " * 3600 AND nvl(min_long,0) <= " + lonMax + " * 3600 AND nvl(max_lat,0) >= " + latMin +
             " * 3600 AND nvl(min_lat,0) <= " + latMax + " * 3600"},
        {"regular 3-D surveys", "SELECT SURV_NAME FROM TAMBRIN.VERITAS_SPEC_3D_HDR HDR WHERE NOT EXISTS (SELECT 1 FROM"
                                " TAMBRIN.VERITAS_SPEC_3D_BND BND WHERE BND.REFNUM = HDR.REFNUM) AND nvl(max_long,0) >= " +
                                    lonMin + " * 3600 AND nvl(min_lat,0) <= " + latMax + " * 3600"},
        {"pipelines", "SELECT nsegnum, noperator, nprodcode, npipelength, npipesize, nstatus FROM " + g +
                          "_PLI pli where nvl(nmaxlong,0) >= " + lonMin + " AND nvl(nminlong,0) <= " + lonMax +
                          " AND nvl(nmaxlat,0) >= " + latMin + " AND nvl(nminlat,0) <= " + latMax},
        {"platforms", "SELECT distinct mas.com_id_num, lat, lon, abandon_fl, dist_2_sh, drill_flag, operator, "
                      "heliport_f, prod_fg, oil_pfg, str.struc_name, to_char(removal_date), mas.area_abbr, "
                      "mas.block_num, mas.block_ext, str.struc_num, mas.areacode FROM " + g + "_PLAT_MAS mas, " + g +
                          "_PLAT_STR str, " + g + "_PLAT_LOC loc, " + g + "_OPERATORS op, " + g +
                          "_CONNAM2 con WHERE (mas.com_id_num = str.com_id_num) AND (mas.com_id_num = loc.com_id_num)"
                          " AND (str.struc_num = loc.struc_num) AND dizi_code = code AND mas.area_abbr = con.area_abbr"
                          " AND" + inLatLon},
        {"water depth", "SELECT lat,lon,depth FROM " + g + "_WDV WHERE lon between " + lonMin + " * 3600 and " +
                            lonMax + " * 3600 and lat between " + latMin + " * 3600 and " + latMax + " * 3600"},
        {"concessions", "SELECT areacode, script FROM " + g + "_COI coi where" + box},
        {"units", "SELECT distinct i.refnum, i.unit_number, i.unit_name, i.unit_aloc_suffix, l.lease_number FROM " + g +
                      "_UOI i, " + g + "_UOV v, " + g + "_UNIT_LEASE l WHERE i.refnum = v.refnum AND l.refnum = "
                      "i.refnum AND" + inLatLon},
        {"fields", "SELECT hdr.field_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, "
                   "nvl(hydrocarbon_type, 0), water_depth, discovered_oil, discovered_gas, proved_rem_oil, "
                   "proved_rem_gas, nvl(total_oil_prod, 0), nvl(total_gas_prod, 0), total_water_prod, avg_daily_oil_prod, "
                   "avg_daily_gas_prod, avg_daily_water_prod, status, primary_trap_type, to_char(first_prod_date, "
                   "'MM/DD/YYYY'), to_char(last_prod_date, 'MM/DD/YYYY'), to_char(discovery_date, 'MM/DD/YYYY'), "
                   "SSDEPTH, bnd.refnum, field_nickname FROM " + g + "_field_hdr hdr, " + g + "_field_bnd_pts pts, " +
                       g + "_field_bnd_hdr bnd WHERE hdr.field_name = bnd.field_name and bnd.refnum = pts.refnum and "
                       "upper(bnd.boundry_type) = 'O' and" + inLatLon},
        {"field blocks", "SELECT hdr.field_name, lat, lon FROM " + g + "_field_hdr hdr, " + g + "_field_bnd_pts pts, " +
                             g + "_field_bnd_hdr bnd WHERE hdr.field_name = bnd.field_name and bnd.refnum = pts.refnum"
                             " and upper(bnd.boundry_type) = 'B' and" + inLatLon},
        {"reservoirs", "SELECT hdr.res_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, "
                       "hydrocarbon_type, water_depth, ORIG_OIL_RESERVES, ORIG_GAS_RESERVES, REM_OIL_RESERVES, "
                       "REM_GAS_RESERVES, TOTAL_OIL_PROD, TOTAL_GAS_PROD, TOTAL_WATER_PROD, AVG_DAILY_OIL_PROD, "
                       "AVG_DAILY_GAS_PROD, AVG_DAILY_WATER_PROD, GEOLOGICAL_AGE, DRIVE_MECH, DEPOSITIONAL_MODE, "
                       "RES_DEPTH, DISCOVERY_YEAR, hdr.res_code FROM " + g + "_res_bnd_pts pts, " + g +
                           "_res_bnd_hdr bnd, " + g + "_res_hdr hdr WHERE hdr.res_name = bnd.res_name and bnd.refnum = "
                           "pts.refnum and hdr.field_name = bnd.field_name and" + inLatLon},
        {"sands", "SELECT hdr.sand_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, "
                  "HYDROCARBON_TYPE, WATER_DEPTH, DISCOVERED_OIL, DISCOVERED_GAS, PROVED_REM_OIL, PROVED_REM_GAS, "
                  "TOTAL_OIL_PROD, TOTAL_GAS_PROD, TOTAL_WATER_PROD, AVG_DAILY_OIL_PROD, AVG_DAILY_GAS_PROD, "
                  "AVG_DAILY_WATER_PROD, GEOLOGICAL_AGE, DOMINANT_RES_DRIVE, SSDEPTH FROM " + g + "_sands_bnd_pts pts, " +
                      g + "_sands_bnd_hdr bnd, " + g + "_sands_hdr hdr WHERE hdr.sand_name = bnd.sand_name and "
                      "bnd.refnum = pts.refnum and hdr.field_name = bnd.field_name and" + inLatLon},
        {"prospects", "SELECT distinct PRSP.refnum, PBLK.areacode, block_number||block_ext, prospect_name, "
                      "operator_code, field_name, water_depth, nvl(to_char(discovery_date,'mm/dd/yyyy'),' '), "
                      "production_year, projected_prod_year, production_type,nvl(to_char(entry_date,'mm/dd/yyyy'),' '),"
                      " nvl(to_char(revision_date,'mm/dd/yyyy'),' '), last_rev_by, status, operator FROM " + g +
                          "_PROSPECT_HDR PRSP, " + g + "_PROSPECT_BLOCKS PBLK, " + g + "_PROSPECT_BND_PTS PTS WHERE"
                          " PRSP.refnum = PTS.refnum AND (PRSP.refnum = PBLK.refnum) AND" + inLatLon},
        {"prospects drawn with their block", "SELECT PRSP.refnum FROM " + g + "_PROSPECT_HDR PRSP, " + g +
                                                 "_PROSPECT_BLOCKS PBLK, " + g + "_LBI lbi WHERE PRSP.refnum = "
                                                 "PBLK.refnum AND lbi.areacode = PBLK.areacode AND lbi.lbnum = "
                                                 "PBLK.block_number AND PRSP.refnum NOT IN (SELECT refnum FROM " + g +
                                                 "_PROSPECT_BND_PTS)"},
        {"plans", "SELECT distinct nvl(phdr.PLAN_CONTROL_CODE,' '), nvl(phdr.PLAN_TYPE_CODE, ' '), "
                  "nvl(OPERATOR_CODE, -1), nvl(to_char(RECEIVED_DATE,'mm/dd/yyyy'),' '), pblocks.surf_lease_number, "
                  "pblocks.bott_lease_number, pblocks.bott_area_code, pblocks.bott_block, nvl(pblocks.bott_block_ext,"
                  " ' '), nvl(phdr.PLAN_CONTROL_NUMBER, -1), s.plan_site_name, s.surf_lat FROM " + g +
                      "_PLANS_HDR phdr, " + g + "_PLANS_BLOCKS pblocks, " + g + "_PLANS_SITES s WHERE "
                      "pblocks.bott_area_code IN (SELECT distinct areacode FROM " + g + "_LBI lbi, " + g +
                      "_LBV lbv WHERE (lon BETWEEN " + lonMin + " AND " + lonMax + ") AND (lat BETWEEN " + latMin +
                      " AND " + latMax + ") AND (lbi.refnum = lbv.refnum)) AND (phdr.PLAN_CONTROL_CODE||"
                      "phdr.PLAN_CONTROL_NUMBER) = (pblocks.PLAN_CONTROL_CODE||pblocks.PLAN_CONTROL_NUMBER) AND "
                      "s.plan_control_code = phdr.plan_control_code AND s.plan_control_number = "
                      "phdr.plan_control_number"},
    };
    for (const auto& [kind, sql] : kinds)
        EXPECT_FALSE(Q(sql).empty()) << kind << ": " << sql;
}

TEST_F(DemoDatabase, BlockOutlinesAreClosedSquaresOfTheirGrids)
{
    const auto outlines = Outlines();
    ASSERT_GT(outlines.size(), 20000u);
    std::set<int> zones;
    for (const auto& [key, o] : outlines) {
        ASSERT_EQ(o.grid.size(), 5u) << key.first << " " << key.second;
        EXPECT_NEAR(o.grid[0].first, o.grid[4].first, 1e-9);
        EXPECT_NEAR(o.grid[0].second, o.grid[4].second, 1e-9);
        const bool metric = o.zone >= 100;
        const double side = metric ? kProtractionSideM : kLeasingSideFt;
        const double tolerance = metric ? 0.01 : 0.03; // the vertices are kept to 1e-8 degrees
        double twiceArea = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = o.grid[k];
            const auto& b = o.grid[k + 1];
            EXPECT_NEAR(std::hypot(b.first - a.first, b.second - a.second), side, tolerance)
                << key.first << " " << key.second << " side " << k;
            twiceArea += a.first * b.second - b.first * a.second;
        }
        // North-west, north-east, south-east, south-west: clockwise.
        const double area = -twiceArea / 2;
        if (metric) {
            EXPECT_NEAR(area, 4800.0 * 4800.0, 4800.0 * 2 * tolerance) << key.first << " " << key.second;
        } else {
            EXPECT_NEAR(area / 43560.0, 5760.0, 2 * side * tolerance / 43560.0) << key.first << " " << key.second;
        }
        zones.insert(o.zone);
    }
    EXPECT_EQ(zones, (std::set<int>{1, 2, 3, 114, 115, 116}));
}

TEST_F(DemoDatabase, AreaBoxesHoldTheirBlocksAndNameTheirGrid)
{
    const Rows boxes = Q("select d.areacode, d.minlat, d.maxlat, d.minlon, d.maxlon, d.bproj, d.bunit, c.baseproj,"
                         " (select min(v.lat) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select max(v.lat) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select min(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select max(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode)"
                         " from TAMBRIN.GULF_MEXICO_LBD d, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = d.areacode");
    ASSERT_EQ(boxes.size(), std::stoul(Q("select count(*) from TAMBRIN.GULF_MEXICO_LBD")[0][0]));
    EXPECT_EQ(Q("select count(distinct areacode) from TAMBRIN.GULF_MEXICO_LBI")[0][0], std::to_string(boxes.size()));
    for (const auto& r : boxes) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r[1 + k], r[8 + k]) << r[0] << " box value " << k;
        EXPECT_EQ(r[5], r[7]) << r[0];
        EXPECT_EQ(r[6], std::stoi(r[5]) >= 100 ? "me" : "fe") << r[0];
    }
    // An abbreviation and a block number name one block, additions included.
    EXPECT_TRUE(Q("select c.area_abbr, i.lbnum from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_LBI i"
                  " where c.stcode = i.areacode group by c.area_abbr, i.lbnum having count(*) > 1")
                    .empty());
}

TEST_F(DemoDatabase, WellsLieInsideTheirBlocksAtTheirOffsets)
{
    const auto outlines = Outlines();
    const Rows wells =
        Q("select h.well_id, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, o.surf_area, o.surf_block,"
          " o.bott_area, o.bott_block, o.surf_ns_offset, o.surf_ns_text, o.surf_ew_offset, o.surf_ew_text"
          " from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o"
          " where h.refnum = l.refnum and h.refnum = o.refnum");
    ASSERT_GT(wells.size(), 300u);
    std::map<int, std::unique_ptr<Grid>> grids;
    for (const auto& r : wells) {
        EXPECT_EQ(r[0].substr(0, 5), r[5]) << r[0]; // the API number names the surface area
        for (int end = 0; end < 2; ++end) {
            const auto it = outlines.find({r[5 + 2 * end], std::stoi(r[6 + 2 * end])});
            ASSERT_NE(it, outlines.end()) << r[0];
            auto& g = grids[it->second.zone];
            if (!g)
                g = std::make_unique<Grid>(it->second.zone);
            double x, y;
            g->Forward(std::stod(r[1 + 2 * end]), std::stod(r[2 + 2 * end]), x, y);
            EXPECT_TRUE(InsidePolygon(it->second.grid, x, y)) << r[0] << (end ? " bottom" : " surface");
            if (end == 1)
                continue;
            // Distances from the block lines, in feet, to the nearer line.
            const auto& p = it->second.grid; // NW, NE, SE, SW
            const double unit = it->second.zone >= 100 ? kFeetPerMetre : 1.0;
            const double fromNorth = (p[0].second - y) * unit, fromSouth = (y - p[3].second) * unit;
            const double fromWest = (x - p[0].first) * unit, fromEast = (p[1].first - x) * unit;
            EXPECT_EQ(r[10], fromNorth <= fromSouth ? "FNL" : "FSL") << r[0];
            EXPECT_EQ(r[12], fromEast <= fromWest ? "FEL" : "FWL") << r[0];
            EXPECT_NEAR(std::stod(r[9]), std::min(fromNorth, fromSouth), 1.5) << r[0];
            EXPECT_NEAR(std::stod(r[11]), std::min(fromEast, fromWest), 1.5) << r[0];
        }
    }
}

// Minimum curvature, written out here from its textbook form.
struct Position
{
    double tvd = 0, north = 0, east = 0;
};

Position Step(const Position& p, double md1, double inc1, double azi1, double md2, double inc2, double azi2)
{
    const double i1 = inc1 * kPi / 180, i2 = inc2 * kPi / 180, a1 = azi1 * kPi / 180, a2 = azi2 * kPi / 180;
    const double cosDogleg = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(a2 - a1));
    const double dogleg = std::acos(std::clamp(cosDogleg, -1.0, 1.0));
    const double ratio = dogleg < 1e-9 ? 1.0 : 2 / dogleg * std::tan(dogleg / 2);
    const double half = (md2 - md1) / 2 * ratio;
    return {p.tvd + half * (std::cos(i1) + std::cos(i2)),
            p.north + half * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)),
            p.east + half * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2))};
}

TEST_F(DemoDatabase, SurveyStationsFollowMinimumCurvature)
{
    const auto rows = Numbers(*m_session, "select refnum, mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi"
                                          " from TAMBRIN.GULF_MEXICO_WDIR_SURV order by refnum, mdepth");
    ASSERT_GT(rows.size(), 1000u);
    std::size_t surveys = 0;
    Position p;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& r = rows[k];
        if (k == 0 || r[0] != rows[k - 1][0]) {
            ++surveys;
            EXPECT_EQ(r[1], 0.0);
            p = Position{};
        } else {
            const auto& u = rows[k - 1];
            p = Step(p, u[1], u[3], u[4], r[1], r[3], r[4]);
        }
        EXPECT_NEAR(r[2], p.tvd, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_NEAR(r[6], p.north, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_NEAR(r[5], p.east, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_EQ(r[7], r[4]);
        EXPECT_TRUE(r[4] >= 0 && r[4] < 360);
    }
    EXPECT_EQ(std::to_string(surveys), Q("select count(*) from TAMBRIN.GULF_MEXICO_WDIR_HDR")[0][0]);
}

TEST_F(DemoDatabase, WellBottomsAreTheSurfaceMovedByTheLastStation)
{
    const Rows rows = Q("select l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, s.xoffset, s.yoffset, s.mdepth,"
                        " s.tvd, h.mdepth, h.tvd, d.bproj"
                        " from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l,"
                        " TAMBRIN.GULF_MEXICO_WDIR_HDR w, TAMBRIN.GULF_MEXICO_WDIR_SURV s, TAMBRIN.GULF_MEXICO_LBD d"
                        " where h.refnum = l.refnum and w.well_id = h.well_id and s.refnum = w.refnum"
                        " and d.areacode = substr(h.well_id, 1, 5)"
                        " and s.mdepth = (select max(mdepth) from TAMBRIN.GULF_MEXICO_WDIR_SURV t where t.refnum = s.refnum)");
    ASSERT_GT(rows.size(), 100u);
    std::size_t deviated = 0;
    for (const auto& r : rows) {
        const Grid grid(std::stoi(r[10]));
        const double unit = std::stoi(r[10]) >= 100 ? kFeetPerMetre : 1.0;
        double sx, sy, bx, by;
        grid.Forward(std::stod(r[0]), std::stod(r[1]), sx, sy);
        grid.Forward(std::stod(r[2]), std::stod(r[3]), bx, by);
        EXPECT_NEAR((bx - sx) * unit, std::stod(r[4]), 0.05);
        EXPECT_NEAR((by - sy) * unit, std::stod(r[5]), 0.05);
        EXPECT_EQ(r[6], r[8]);
        EXPECT_EQ(r[7], r[9]);
        deviated += std::hypot(std::stod(r[4]), std::stod(r[5])) > 500 ? 1 : 0;
    }
    EXPECT_GT(deviated, rows.size() / 2);
}

// The onshore templates pick a parish or county by the code the database
// gives it: every county code of the land tables is a pick of its state's
// template and a record of its state's county file.
TEST_F(DemoDatabase, ParishesAndCountiesArePickedByTheirDatabaseCodes)
{
    const fs::path onshore = fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template" / "onshore";
    std::set<std::string> picks;
    for (const char* state : {"louisiana.jie", "texas.jie"}) {
        std::ifstream in(onshore / state);
        ASSERT_TRUE(in) << state;
        std::string line, previous;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::istringstream fields(line);
            std::string first, name;
            // A class-9 label of the county template: its last word is the pick.
            if (previous == "18" && fields >> first && first == "9")
                for (std::string word; fields >> word;)
                    name = word;
            if (!name.empty())
                picks.insert(name);
            previous = line;
        }
    }
    ASSERT_GT(picks.size(), 20u);
    const Rows codes = Q("select areacode from TAMBRIN.GULF_MEXICO_TRI union select areacode from"
                         " TAMBRIN.GULF_MEXICO_CUI union select areacode from TAMBRIN.GULF_MEXICO_SAI");
    ASSERT_GE(codes.size(), 4u);
    for (const auto& r : codes) {
        const std::string& code = r[0];
        ASSERT_EQ(code.size(), 5u) << code;
        EXPECT_TRUE(picks.count(code)) << "no template picks the county " << code;
        std::ifstream counties(onshore / (code.substr(0, 2) + ".txt"));
        EXPECT_TRUE(counties) << "no county file for " << code;
        std::stringstream text;
        text << counties.rdbuf();
        EXPECT_NE(text.str().find("county: " + std::to_string(std::stoi(code.substr(2))) + " "), std::string::npos)
            << code;
    }
}

} // namespace
