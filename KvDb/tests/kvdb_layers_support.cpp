// The rows of the layer families of the test database beside the wells
// (dataset GULF_MEXICO, owner TAMBRIN).  The map window of the tests is 28.5
// to 29.5 N and 91.5 to 90.5 W; "in" and "out" below refer to it.
//
// Lease blocks (_LBI refnum: area block ext, _LBV vertices, point types):
//   1001 17709 330 -  square 29.00-29.05 N, 91.05-91.00 W  u d d d d
//   1002 17709 331 -  square 29.05-29.10 N                  u d d U d  (two strokes)
//   1003 17709 332 A  square 29.10-29.15 N                  i d d d
//   1004 17700  10 -  out (27 N, 95 W)
//   1006 17709 333 -  square 29.15-29.20 N, no lease: an open block
// Leases (_LEH refnum lenum block leflag plotflg stat lplana):
//   1 G01001 330    1 Y PROD    C   lessees 100 (60 %) and 200 (40 %)
//   2 G01002 331    4 Y PROD    C   own outline (_LEL), 3 points
//   3 G01003 332A   1 N PROD    C   not plotted unless listed
//   4 G09999 WC 10  1 Y PROD    C   out
//   5 G01005 330    1 Y PROD    C   assignments A (_LEL2 501) and B (502),
//                                   one row without assignment
//   7 G01007 331    4 Y DEFERRED C  own outline in
//   8 G01008 331    4 Y PROD    -   a state lease, own outline in
// Concessions: 17709 EUGENE ISLAND (outline in), 17710 (box in, no
//   outline), 17700 (out).
// Units (_UOI refnum number name): 1 U001 UNIT ONE, 2 U002 UNIT TWO (both
//   in), 3 U003 UNIT THREE (out); unit leases 1 G01001, 2 G01002.
// Fields: EI330 boundaries 11 (O, four points, the third "U"), 12 (B),
//   13 (O); EI331 boundary 14 (O); SSDEPTH 12000 and 8000.  Reservoir
//   RES-A code 501 of EI330 (depth 9000); sand SAND-1 of EI330 (7000).
// Prospects: 1 BIG FISH (blocks 330 and 331, own points), 2 BIG FISH
//   (block 332A, own points), 3 SMALL FRY (block 330, no points).
// Pipelines: segment 100 (three vertices, the second "U"), 101 (box in, no
//   vertex), 102 (out).
// Platforms (operator 100 OPER A): complex 10 structures 1 (A) and 2 (B);
//   complex 11 structure 1 with two locations.  Dataset NOAREA: complex 10
//   in a table without the areacode column.
// Plans: N1234 with bottom blocks 17709 330 and 331 and two sites; S77 with
//   bottom block 17700 10 (out).
// Culture lines (the same rows in every family): line 1 (box in, three
//   vertices, the second "u"), line 2 (box in, two vertices), line 3 (out);
//   the shorelines also line 4 (box in, no vertex).
// County and state lines (_SCI): 1 TERREBONNE county, 2 ST. MARY'S county,
//   3 LOUISIANA state (all in), 4 CAMERON county (out).
// Townships (_TRI): 1 regular (14 corners), 2 regular without corners,
//   3 irregular township T03S (outline), 5 irregular sections 1 and 2 of it,
//   6 irregular township T05S (outline), 4 flag "X" (dropped).
// Surveys (_SAI svclass): 1 "10", 2 "30", 3 "50" (all in), 4 "10" (out).
// Land culture (_CUI svclass): 1 "61", 2 "61", 3 "50", 4 "10" (all in).
// Seismic: 2-D lines 1 L-100 (three active points in, one inactive),
//   2 L-200 (points out), 3 L-300 (inactive points in); 3-D surveys
//   SURVEY A (outline), SURVEY B (no outline), SURVEY C (out).
// Water depth (_WDV, seconds): 104400/-327600 120, 104430/-327600 150,
//   104400/-327570 80.
#include "kvdb_env.h"

namespace dbtest
{

namespace
{

const std::string g = "TAMBRIN.GULF_MEXICO";

// A closed square of four corners from (lat, lon), `size` degrees a side,
// as "lat, lon" pairs, with the point types given.
std::vector<std::string> Square(double lat, double lon, double size)
{
    const auto pt = [](double a, double b) { return std::to_string(a) + ", " + std::to_string(b); };
    return {pt(lat, lon), pt(lat + size, lon), pt(lat + size, lon + size), pt(lat, lon + size), pt(lat, lon)};
}

void Vertices(std::vector<std::string>& sql, const std::string& table, const std::string& refnum,
              const std::vector<std::string>& points, const std::vector<std::string>& types)
{
    for (std::size_t k = 0; k < points.size(); ++k)
        sql.push_back("insert into " + table + " (refnum, ptnum, ptype, lat, lon) values (" + refnum + ", " +
                      std::to_string(k + 1) + ", " + (k < types.size() ? "'" + types[k] + "'" : "null") + ", " +
                      points[k] + ")");
}

void Blocks(std::vector<std::string>& sql)
{
    const auto block = [&](const char* area, int number, const char* ext, int refnum) {
        sql.push_back("insert into " + g + "_LBI (areacode, lbnum, lbext, refnum, planning_area) values ('" + area +
                      "', " + std::to_string(number) + ", " + (ext ? std::string("'") + ext + "'" : "null") + ", " +
                      std::to_string(refnum) + ", 'C')");
    };
    block("17709", 330, nullptr, 1001);
    block("17709", 331, nullptr, 1002);
    block("17709", 332, "A", 1003);
    block("17700", 10, nullptr, 1004);
    block("17709", 333, nullptr, 1006);
    Vertices(sql, g + "_LBV", "1001", Square(29.00, -91.05, 0.05), {"u", "d", "d", "d", "d"});
    Vertices(sql, g + "_LBV", "1002", Square(29.05, -91.05, 0.05), {"u", "d", "d", "U", "d"});
    Vertices(sql, g + "_LBV", "1003", {"29.10, -91.05", "29.15, -91.05", "29.15, -91.00", "29.10, -91.00"},
             {"i", "d", "d", "d"});
    Vertices(sql, g + "_LBV", "1004", Square(27.0, -95.0, 0.05), {"u", "d", "d", "d", "d"});
    Vertices(sql, g + "_LBV", "1006", Square(29.15, -91.05, 0.05), {"u", "d", "d", "d", "d"});
}

void Leases(std::vector<std::string>& sql)
{
    const auto lease = [&](int refnum, const char* area, int block, const char* ext, const char* lenum, int leflag,
                           const char* plot, const char* stat, const char* plana) {
        sql.push_back("insert into " + g +
                      "_LEH (refnum, areacode, lbnum, lbext, lenum, snam, opn, opc, acr, bon, stat, sdate, efdate, "
                      "leflag, plotflg, lplana, lroyalty) values (" +
                      std::to_string(refnum) + ", '" + area + "', " + std::to_string(block) + ", " +
                      (ext ? std::string("'") + ext + "'" : "null") + ", '" + lenum + "', 'S100', 'OPER A', 100, " +
                      "5000, 1250000.5, '" + stat + "', to_date('19970910','yyyymmdd'), " +
                      "to_date('19971001','yyyymmdd'), " + std::to_string(leflag) + ", '" + plot + "', " +
                      (plana ? std::string("'") + plana + "'" : "null") + ", 0.125)");
    };
    lease(1, "17709", 330, nullptr, "G01001", 1, "Y", "PROD", "C");
    lease(2, "17709", 331, nullptr, "G01002", 4, "Y", "PROD", "C");
    lease(3, "17709", 332, "A", "G01003", 1, "N", "PROD", "C");
    lease(4, "17700", 10, nullptr, "G09999", 1, "Y", "PROD", "C");
    lease(5, "17709", 330, nullptr, "G01005", 1, "Y", "PROD", "C");
    lease(7, "17709", 331, nullptr, "G01007", 4, "Y", "DEFERRED", "C");
    lease(8, "17709", 331, nullptr, "G01008", 4, "Y", "PROD", nullptr);
    const auto line = [&](const std::string& table, int refnum, std::vector<std::string> points) {
        for (std::size_t k = 0; k < points.size(); ++k)
            sql.push_back("insert into " + table + " (refnum, ptnum, lat, lon) values (" + std::to_string(refnum) +
                          ", " + std::to_string(k + 1) + ", " + points[k] + ")");
    };
    line(g + "_LEL", 2, {"29.06, -91.04", "29.08, -91.04", "29.08, -91.02"});
    line(g + "_LEL", 4, {"27.0, -95.0", "27.1, -95.0"});
    line(g + "_LEL", 7, {"29.07, -91.03", "29.09, -91.03"});
    line(g + "_LEL", 8, {"29.06, -91.01", "29.07, -91.01"});
    line(g + "_LEL2", 501, {"29.00, -91.05", "29.025, -91.05", "29.025, -91.00"});
    line(g + "_LEL2", 502, {"29.025, -91.05", "29.05, -91.05"});
    const auto lessee = [&](int refnum, const char* lease, const char* assignment, const char* code, double share) {
        sql.push_back("insert into " + g + "_LEO (refnum, ocsnum, assignment, effdate, leocode, opcent, leacres) " +
                      "values (" + std::to_string(refnum) + ", '" + lease + "', " +
                      (assignment ? std::string("'") + assignment + "'" : "null") +
                      ", to_date('20000115','yyyymmdd'), '" + code + "', " + std::to_string(share) + ", 2500)");
    };
    lessee(1, "G01001", nullptr, "  200", 40);
    lessee(1, "G01001", nullptr, "  100", 60);
    lessee(501, "G01005", "A", "  300", 100);
    lessee(502, "G01005", "B", "  400", 75);
    lessee(502, "G01005", "B", "  410", 25);
    lessee(5, "G01005", nullptr, "  500", 100);
}

void AreasAndUnits(std::vector<std::string>& sql)
{
    sql.push_back("insert into " + g + "_COI values ('17709', 'EUGENE ISLAND', -90.9, -91.1, 29.2, 29.0)");
    sql.push_back("insert into " + g + "_COI values ('17710', 'EUGENE ISLAND S. ADDN', -90.9, -91.1, 29.0, 28.8)");
    sql.push_back("insert into " + g + "_COI values ('17700', 'WEST CAMERON', -93.0, -94.0, 29.0, 28.8)");
    const std::vector<std::string> outline = Square(29.0, -91.1, 0.2);
    for (std::size_t k = 0; k < outline.size(); ++k)
        sql.push_back("insert into " + g + "_COV (areacode, ptnum, ptype, lat, lon) values ('17709', " +
                      std::to_string(k + 1) + ", '" + (k == 0 ? "u" : "d") + "', " + outline[k] + ")");

    const auto unit = [&](int refnum, const char* number, const char* name, double lat) {
        sql.push_back("insert into " + g + "_UOI values (" + std::to_string(refnum) + ", '" + number + "', '" + name +
                      "', 'A')");
        Vertices(sql, g + "_UOV", std::to_string(refnum), Square(lat, -91.0, 0.02), {"u", "d", "d", "d", "d"});
    };
    unit(1, "U001", "UNIT ONE", 29.0);
    unit(2, "U002", "UNIT TWO", 29.1);
    unit(3, "U003", "UNIT THREE", 27.0);
    sql.push_back("insert into " + g + "_UNIT_LEASE (refnum, lease_number) values (1, 'G01001')");
    sql.push_back("insert into " + g + "_UNIT_LEASE (refnum, lease_number) values (2, 'G01002')");
}

void Fields(std::vector<std::string>& sql)
{
    sql.push_back("insert into " + g +
                  "_FIELD_HDR (field_name, status, hydrocarbon_type, water_depth, discovered_oil, discovered_gas, "
                  "proved_rem_oil, proved_rem_gas, total_oil_prod, total_gas_prod, total_water_prod, "
                  "avg_daily_oil_prod, avg_daily_gas_prod, avg_daily_water_prod, ssdepth, primary_trap_type, "
                  "discovery_date, field_nickname) values ('EI330', 'PRODUCING', 'O', 250, 1000, 2000, 300, 400, "
                  "5000000, 6000000, 70, 8, 9, 10, 12000, 'ANTICLINE', to_date('19710315','yyyymmdd'), 'EI 330')");
    sql.push_back("insert into " + g + "_FIELD_HDR (field_name, status, ssdepth) values ('EI331', 'SHUT IN', 8000)");
    const auto boundary = [&](int refnum, const char* field, const char* type, double lat) {
        sql.push_back("insert into " + g + "_FIELD_BND_HDR values (" + std::to_string(refnum) + ", '" + field + "', '" +
                      type + "', " + std::to_string(lat + 0.05) + ", " + std::to_string(lat) + ", -90.95, -91.0)");
    };
    boundary(11, "EI330", "O", 29.0);
    boundary(12, "EI330", "B", 29.0);
    boundary(13, "EI330", "O", 29.1);
    boundary(14, "EI331", "O", 29.2);
    Vertices(sql, g + "_FIELD_BND_PTS", "11", {"29.0, -91.0", "29.05, -91.0", "29.05, -90.95", "29.0, -90.95"},
             {"d", "d", "U", "d"});
    Vertices(sql, g + "_FIELD_BND_PTS", "12", {"29.0, -91.0", "29.02, -91.0", "29.02, -90.98"}, {});
    Vertices(sql, g + "_FIELD_BND_PTS", "13", {"29.1, -91.0", "29.15, -91.0", "29.15, -90.95"}, {});
    Vertices(sql, g + "_FIELD_BND_PTS", "14", {"29.2, -91.0", "29.25, -91.0", "29.25, -90.95"}, {});
    sql.push_back("insert into " + g +
                  "_RES_HDR (res_name, res_code, field_name, res_depth, geological_age, drive_mech, "
                  "depositional_mode, discovery_year, orig_oil_reserves) values ('RES-A', 501, 'EI330', 9000, "
                  "'MIOCENE', 'WATER', 'DELTAIC', 1972, 123)");
    sql.push_back("insert into " + g + "_RES_BND_HDR values (21, 'RES-A', 'EI330', 29.05, 29.0, -90.95, -91.0)");
    Vertices(sql, g + "_RES_BND_PTS", "21", {"29.0, -91.0", "29.05, -91.0", "29.05, -90.95"}, {});
    sql.push_back("insert into " + g +
                  "_SANDS_HDR (sand_name, field_name, ssdepth, geological_age, dominant_res_drive) values "
                  "('SAND-1', 'EI330', 7000, 'PLIOCENE', 'GAS CAP')");
    sql.push_back("insert into " + g + "_SANDS_BND_HDR values (31, 'SAND-1', 'EI330', 29.05, 29.0, -90.95, -91.0)");
    Vertices(sql, g + "_SANDS_BND_PTS", "31", {"29.0, -91.0", "29.05, -91.0", "29.05, -90.95"}, {});
}

void Prospects(std::vector<std::string>& sql)
{
    const auto prospect = [&](int refnum, const char* name) {
        sql.push_back("insert into " + g +
                      "_PROSPECT_HDR (refnum, prospect_name, discovery_date, status, production_year, "
                      "projected_prod_year, production_type, operator) values (" +
                      std::to_string(refnum) + ", '" + name +
                      "', to_date('20010203','yyyymmdd'), 'A', 2003, 2004, 'OIL', 'OPER A')");
    };
    const auto block = [&](int refnum, int number, const char* ext, int depth) {
        sql.push_back("insert into " + g +
                      "_PROSPECT_BLOCKS (refnum, areacode, block_number, block_ext, operator_code, field_name, "
                      "water_depth) values (" +
                      std::to_string(refnum) + ", '17709', " + std::to_string(number) + ", " +
                      (ext ? std::string("'") + ext + "'" : "null") + ", 100, 'EI330', " + std::to_string(depth) + ")");
    };
    prospect(1, "BIG FISH");
    prospect(2, "BIG FISH");
    prospect(3, "SMALL FRY");
    block(1, 330, nullptr, 100);
    block(1, 331, nullptr, 110);
    block(2, 332, "A", 120);
    block(3, 330, nullptr, 130);
    Vertices(sql, g + "_PROSPECT_BND_PTS", "1", {"29.01, -91.04", "29.03, -91.04", "29.03, -91.02"}, {"d", "I", "d"});
    Vertices(sql, g + "_PROSPECT_BND_PTS", "2", {"29.11, -91.04", "29.13, -91.04", "29.13, -91.02"}, {});
}

void Facilities(std::vector<std::string>& sql)
{
    sql.push_back("insert into " + g +
                  "_PLI (nsegnum, nmaxlong, nminlong, nmaxlat, nminlat, noperator, nprodcode, npipelength, "
                  "npipesize, nstatus) values (100, -90.9, -91.1, 29.2, 29.0, 'OPER A', 'OIL', 1500, '8', 'ACT')");
    sql.push_back("insert into " + g +
                  "_PLI (nsegnum, nmaxlong, nminlong, nmaxlat, nminlat, nprodcode) values (101, -90.9, -91.1, "
                  "29.2, 29.0, 'GAS')");
    sql.push_back("insert into " + g +
                  "_PLI (nsegnum, nmaxlong, nminlong, nmaxlat, nminlat, nprodcode) values (102, -94.0, -94.1, "
                  "27.2, 27.0, 'GAS')");
    const char* const pipe[][4] = {
        {"1", "d", "29.0", "-91.1"}, {"2", "U", "29.1", "-91.0"}, {"3", "d", "29.2", "-90.9"}};
    for (const auto& v : pipe)
        sql.push_back("insert into " + g + "_PLV (refnum, ptnum, vtype, vlat, vlong) values (100, " + v[0] + ", '" +
                      v[1] + "', " + v[2] + ", " + v[3] + ")");

    sql.push_back("insert into " + g + "_OPERATORS (code, operator) values (100, 'OPER A')");
    const auto complex = [&](int id, int block) {
        sql.push_back("insert into " + g +
                      "_PLAT_MAS (com_id_num, areacode, area_abbr, block_num, block_ext, dizi_code, dist_2_sh, "
                      "abandon_fl, drill_flag, heliport_f, prod_fg, oil_pfg) values (" +
                      std::to_string(id) + ", '17709', 'EI', " + std::to_string(block) +
                      ", null, 100, 35, 'N', 'Y', 'Y', 'Y', 'N')");
    };
    complex(10, 330);
    complex(11, 331);
    const auto structure = [&](int id, int number, const char* name) {
        sql.push_back("insert into " + g + "_PLAT_STR (com_id_num, struc_num, struc_name, removal_date) values (" +
                      std::to_string(id) + ", " + std::to_string(number) + ", '" + name +
                      "', to_date('20100704','yyyymmdd'))");
    };
    structure(10, 1, "A");
    structure(10, 2, "  B");
    structure(11, 1, "A");
    const auto location = [&](int id, int number, double lat) {
        sql.push_back("insert into " + g + "_PLAT_LOC (com_id_num, struc_num, lat, lon) values (" + std::to_string(id) +
                      ", " + std::to_string(number) + ", " + std::to_string(lat) + ", -91.02)");
    };
    location(10, 1, 29.01);
    location(10, 2, 29.02);
    location(11, 1, 29.06);
    location(11, 1, 29.07);
    // Dataset NOAREA: a complex table without the areacode column holding
    // complex 10, the other tables those of GULF_MEXICO.
    sql.push_back("create table TAMBRIN.NOAREA_PLAT_MAS (COM_ID_NUM NUMBER, AREA_ABBR VARCHAR2(2), BLOCK_NUM NUMBER, "
                  "BLOCK_EXT VARCHAR2(1), DIZI_CODE NUMBER, DIST_2_SH NUMBER, ABANDON_FL VARCHAR2(1), "
                  "DRILL_FLAG VARCHAR2(1), HELIPORT_F VARCHAR2(1), PROD_FG VARCHAR2(1), OIL_PFG VARCHAR2(1))");
    sql.push_back("insert into TAMBRIN.NOAREA_PLAT_MAS (com_id_num, area_abbr, block_num, dizi_code) values "
                  "(10, 'EI', 330, 100)");
    for (const char* table : {"_PLAT_STR", "_PLAT_LOC", "_OPERATORS", "_CONNAM2"})
        sql.push_back(std::string("create view TAMBRIN.NOAREA") + table + " as select * from " + g + table);

    const auto plan = [&](const char* code, int number) {
        sql.push_back("insert into " + g +
                      "_PLANS_HDR (plan_control_code, plan_control_number, operator_code, plan_type_code, "
                      "received_date) values ('" +
                      code + "', " + std::to_string(number) + ", 100, 'DOCD', to_date('20190301','yyyymmdd'))");
    };
    plan("N", 1234);
    plan("S", 77);
    const auto planBlock = [&](const char* code, int number, const char* area, int block) {
        sql.push_back("insert into " + g +
                      "_PLANS_BLOCKS (plan_control_code, plan_control_number, bott_lease_number, bott_area_code, "
                      "bott_block, surf_lease_number) values ('" +
                      code + "', " + std::to_string(number) + ", 'G01001', '" + area + "', " + std::to_string(block) +
                      ", 'G01002')");
    };
    planBlock("N", 1234, "17709", 330);
    planBlock("N", 1234, "17709", 331);
    planBlock("S", 77, "17700", 10);
    const auto site = [&](const char* name, double lat, const char* cancel) {
        sql.push_back("insert into " + g +
                      "_PLANS_SITES (plan_control_code, plan_control_number, plan_site_type, plan_site_name, "
                      "surf_lat, surf_long, site_cancel_date) values ('N', 1234, 'SURF', '" +
                      name + "', " + std::to_string(lat) + ", -91.03, " + cancel + ")");
    };
    site("A", 29.01, "null");
    site("B", 29.02, "to_date('20190405','yyyymmdd')");
}

void CultureLines(std::vector<std::string>& sql)
{
    for (const char* family : {"MI", "8G", "FW", "LT", "PA", "SH"}) {
        const std::string index = g + "_" + family + "I", vertices = g + "_" + family + "V";
        sql.push_back("insert into " + index +
                      " (refnum, maxlon, minlon, maxlat, minlat) values (1, -90.9, "
                      "-91.1, 29.2, 29.0)");
        sql.push_back("insert into " + index +
                      " (refnum, maxlon, minlon, maxlat, minlat) values (2, -90.7, "
                      "-90.8, 29.4, 29.3)");
        sql.push_back("insert into " + index +
                      " (refnum, maxlon, minlon, maxlat, minlat) values (3, -94.0, "
                      "-94.1, 27.1, 27.0)");
        if (std::string(family) == "SH")
            sql.push_back("insert into " + index +
                          " (refnum, maxlon, minlon, maxlat, minlat) values (4, -90.7, "
                          "-90.8, 29.4, 29.3)");
        Vertices(sql, vertices, "1", {"29.0, -91.1", "29.1, -91.0", "29.2, -90.9"}, {"d", "u", "d"});
        Vertices(sql, vertices, "2", {"29.3, -90.8", "29.4, -90.7"}, {"d", "d"});
        Vertices(sql, vertices, "3", {"27.0, -94.1", "27.1, -94.0"}, {"d", "d"});
    }
}

void Boundaries(std::vector<std::string>& sql)
{
    const auto feature = [&](int refnum, const std::string& name, const char* subclass, double lat, bool in) {
        const double lon = in ? -91.0 : -93.5;
        sql.push_back("insert into " + g +
                      "_SCI (refnum, maxlon, minlon, maxlat, minlat, subclass, cultname, areacode, db_lat, db_lon, "
                      "db_angle, db_tht) values (" +
                      std::to_string(refnum) + ", " + std::to_string(lon + 0.1) + ", " + std::to_string(lon - 0.1) +
                      ", " + std::to_string(lat + 0.1) + ", " + std::to_string(lat - 0.1) + ", '" + subclass + "', " +
                      name + ", '22109', " + std::to_string(lat) + ", " + std::to_string(lon) + ", 15, 0.2)");
        Vertices(sql, g + "_SCV", std::to_string(refnum),
                 {std::to_string(lat) + ", " + std::to_string(lon - 0.05),
                  std::to_string(lat) + ", " + std::to_string(lon),
                  std::to_string(lat) + ", " + std::to_string(lon + 0.05)},
                 {"d", "I", "d"});
    };
    feature(1, "'TERREBONNE'", "30", 29.2, true);
    feature(2, "'ST. MARY''S'", "30", 29.3, true);
    feature(3, "'LOUISIANA'", "10", 29.4, true);
    feature(4, "'CAMERON'", "30", 29.8, false);
}

void LandGrid(std::vector<std::string>& sql)
{
    const auto township = [&](int refnum, const char* key, const char* svclass, const char* flag) {
        sql.push_back("insert into " + g +
                      "_TRI (refnum, maxlon, minlon, maxlat, minlat, trkey, svclass, areacode, regflag) values (" +
                      std::to_string(refnum) + ", -90.9, -91.0, 29.1, 29.0, '" + key + "', '" + svclass +
                      "', '22109', '" + flag + "')");
    };
    township(1, "T01S-R01E", "10", "Y");
    township(2, "T02S-R01E", "10", "y");
    township(3, "T03S-R01E", "10", "N");
    township(4, "T04S-R01E", "10", "X");
    township(5, "T03S-R01E", "20", "n");
    township(6, "T05S-R01E", "10", "N");
    for (int k = 1; k <= 14; ++k)
        sql.push_back("insert into " + g + "_TRV (refnum, sno, ptnum, lat, lon) values (1, 1, " + std::to_string(k) +
                      ", " + std::to_string(29.0 + k * 0.001) + ", -91.0)");
    const auto polygon = [&](int refnum, int sno, int secnum, const char* text) {
        const char* const types[] = {"u", "d", "d"};
        for (int k = 0; k < 3; ++k)
            sql.push_back("insert into " + g + "_TRV2 (refnum, sno, ptnum, ptype, lat, lon, secnum, sectext) values (" +
                          std::to_string(refnum) + ", " + std::to_string(sno) + ", " + std::to_string(k + 1) + ", '" +
                          types[k] + "', " + std::to_string(29.0 + 0.01 * sno) + ", " +
                          std::to_string(-91.0 + 0.01 * k) + ", " + std::to_string(secnum) + ", " + text + ")");
    };
    polygon(3, 1, 0, "null");
    polygon(5, 2, 1, "'1'");
    polygon(5, 3, 2, "'2'");
    polygon(6, 4, 0, "null");

    const auto survey = [&](int refnum, const char* svclass, double lat) {
        sql.push_back("insert into " + g +
                      "_SAI (refnum, svclass, subclass, areacode, section, nctnam, survey, sclat, sclon, scang, "
                      "sctht, ablat, ablon, abang, abtht, sulat, sulon, suang, sutht) values (" +
                      std::to_string(refnum) + ", '" + svclass + "', 'S', '48245', '12', 'NCT', 'J. SMITH', 29.01, " +
                      "-91.01, 10, 0.1, 29.02, -91.02, 20, 0.2, 29.03, -91.03, 30, 0.3)");
        Vertices(sql, g + "_SAV", std::to_string(refnum),
                 {std::to_string(lat) + ", -91.0", std::to_string(lat + 0.01) + ", -91.0"}, {"u", "d"});
    };
    survey(1, "10", 29.0);
    survey(2, "30", 29.1);
    survey(3, "50", 29.2);
    survey(4, "10", 27.0);

    const auto culture = [&](int refnum, const char* svclass) {
        sql.push_back("insert into " + g +
                      "_CUI (refnum, svclass, areacode, cultname, db_lat, db_lon, db_angle, db_tht) values (" +
                      std::to_string(refnum) + ", '" + svclass + "', '22109', 'FEATURE " + std::to_string(refnum) +
                      "', 29.1, -91.1, 45, 0.15)");
        Vertices(sql, g + "_CUV", std::to_string(refnum),
                 {"29." + std::to_string(refnum) + ", -91.0", "29." + std::to_string(refnum) + ", -90.9"}, {"d", "i"});
    };
    culture(1, "61");
    culture(2, "61");
    culture(3, "50");
    culture(4, "10");
}

void Seismic(std::vector<std::string>& sql)
{
    const auto line = [&](int refnum, const char* number) {
        sql.push_back("insert into " + g +
                      "_HDR (refnum, line_number, version, prefix, first_sp, last_sp, pos_inc, pos_ff, neg_inc, "
                      "neg_ff, contractor, year_shot, source, actflag) values (" +
                      std::to_string(refnum) + ", '" + number + "', 2, 'GM', 101, 399, 1, 10, -1, 20, 'WG', 1995, " +
                      "'TGS', 'A')");
    };
    line(1, "L-100");
    line(2, "L-200");
    line(3, "L-300");
    const auto point = [&](int refnum, int number, double lat, double lon, const char* active) {
        sql.push_back("insert into " + g + "_PTS (refnum, point_num, lat, lon, reshot, water_depth, actflag) values (" +
                      std::to_string(refnum) + ", " + std::to_string(number) + ", " + std::to_string(lat) + ", " +
                      std::to_string(lon) + ", 'N', " + std::to_string(100 + number) + ", '" + active + "')");
    };
    point(1, 101, 29.0, -91.0, "A");
    point(1, 102, 29.01, -91.0, "A");
    point(1, 103, 29.02, -91.0, "A");
    point(1, 104, 29.03, -91.0, "D");
    point(2, 101, 27.0, -95.0, "A");
    point(3, 101, 29.0, -91.0, "D");

    const auto survey = [&](int refnum, const char* name, double lat, double lon) {
        const double s = 3600.0;
        sql.push_back("insert into " + g +
                      "_3D_HDR (refnum, surv_name, lat_orig, long_orig, start_in_line, end_in_line, "
                      "in_line_at_orig, in_line_dist, start_x_line, end_x_line, x_line_at_orig, x_line_dist, "
                      "in_line_dir, zone_shot, cont, status, max_lat, min_lat, max_long, min_long, shot_date) "
                      "values (" +
                      std::to_string(refnum) + ", '" + name + "', " + std::to_string(lat) + ", " + std::to_string(lon) +
                      ", 1, 200, 1, 82.5, 1000, 1400, 1000, 41.25, 15.5, 3.9, 'PGS', 1, " +
                      std::to_string((lat + 0.1) * s) + ", " + std::to_string(lat * s) + ", " +
                      std::to_string((lon + 0.1) * s) + ", " + std::to_string(lon * s) +
                      ", to_date('19980612','yyyymmdd'))");
    };
    survey(1, "SURVEY A", 29.0, -91.0);
    survey(2, "SURVEY B", 29.1, -91.0);
    survey(3, "SURVEY C", 27.0, -95.0);
    const char* const outline[][4] = {
        {"1", "1", "1000", "104400"}, {"2", "200", "1000", "104760"}, {"3", "200", "1400", "104760"}};
    for (const auto& p : outline)
        sql.push_back("insert into " + g + "_3D_BND (refnum, pt_num, in_line, x_line, lat, lon) values (1, " + p[0] +
                      ", " + p[1] + ", " + p[2] + ", " + p[3] + ", -327600)");

    sql.push_back("insert into " + g + "_WDV values (104400, -327600, 120)");
    sql.push_back("insert into " + g + "_WDV values (104430, -327600, 150)");
    sql.push_back("insert into " + g + "_WDV values (104400, -327570, 80)");
}

} // namespace

void AddLayerRows(std::vector<std::string>& sql)
{
    Blocks(sql);
    Leases(sql);
    AreasAndUnits(sql);
    Fields(sql);
    Prospects(sql);
    Facilities(sql);
    CultureLines(sql);
    Boundaries(sql);
    LandGrid(sql);
    Seismic(sql);
}

} // namespace dbtest
