// The rows of the query builders' test database, owner TAMBRIN, dataset
// GULF_MEXICO unless named otherwise.  Tests state their expectations from
// these rows by hand.
//
// Areas: 17707 EUGENE ISLAND (EI), 17708 SOUTH MARSH ISLAND (SM),
//   17709 SHIP SHOAL (SS), 60701 EUGENE ISLAND SOUTH ADDITION (EI).
// Blocks (_LBI refnum: area block ext, avg water depth, planning area):
//   1: 17707 100, 50, C      2: 17707 100A, 60, C     3: 17707 101, 150, C
//   4: 17707 102, 300, C     5: 17708 200, 20, C      6: 17708 201, -, C
//   7: 17709 330, 500, W     8: 17709 331, 700, W     9: 60701 10, 900, W
//  10: 17709 332, 450, -
//   One vertex per block at latitude 28 + refnum / 10.
// Leases (_LEH refnum, lenum, block, operator name, code, status):
//   1 G00100 17707 100  ALPHA OIL 100 PROD     2 G00101 17707 100A BETA GAS ETAL 200 UNIT
//   3 G00102 17707 101  O'NEIL ENERGY 300 PROD 4 G00200 17708 200  ALPHA OIL 100 RELINQ
//   5 G00330 17709 330  GAMMA 400 PRIMARY      6 G00600 60701 10   BETA GAS 200 PROD
//   Open blocks (no lease): 17707 102, 17708 201, 17709 331, 17709 332.
// Lessees (_LEO lenum: owner share): G00100 ALPHA OIL 60, BETA GAS 40;
//   G00101 BETA GAS 50, O'NEIL ENERGY 50; G00102 O'NEIL ENERGY 100;
//   G00200 ALPHA OIL 25, GAMMA 75; G00330 GAMMA 100; G00600 BETA GAS 70, ALPHA OIL 30.
// Wells (GULF_MEXICO and SCOUT alike): W1 surface and bottom 17707 100;
//   W2 surface 17708 200, bottom 17707 101; W3 surface 17709 330, bottom
//   17709 331; W4 surface 60701 10, bottom 17708 200.
#include "query_env.h"

namespace qtest {

namespace {

std::vector<std::string> TableDefinitions()
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    std::vector<std::string> sql = {
        "create table " + d + "_BHI (refnum number, lenum varchar2(10), areacode varchar2(6), lbnum number,"
                              " lbext varchar2(3))",
        "create table " + d + "_BHV (refnum number, groupno number(2), bidorder number(2), owner varchar2(31),"
                              " percent number, totalbid number, bidperacre number, code number)",
        "create table " + d + "_LPRO (lenum varchar2(10), proddate number(6), oil_prod number, condn_prod number,"
                              " gwg_prod number, owg_prod number, wtr_prod number)",
        "create table " + d + "_HDR (refnum number, line_number varchar2(16), year_shot number, month_shot number,"
                              " neg_ff number)",
        "create table " + d + "_3D_HDR (refnum number, surv_name varchar2(40), min_lat number, max_lat number,"
                              " min_long number, max_long number)",
        "create table " + d + "_WELL_DIZI (well_id varchar2(20), bott_area varchar2(5), bott_block number,"
                              " bott_bext varchar2(1), total_oil_prod number, total_gas_prod number,"
                              " total_water_prod number)",
        "create table " + d + "_WELL_APD (well_id varchar2(20), company_code number, surf_area varchar2(5),"
                              " surf_block number, surf_bext varchar2(4), bott_area varchar2(5), bott_block number,"
                              " bott_bext varchar2(3), surf_lease varchar2(10), bott_lease varchar2(10))",
        "create table " + d + "_PLANS_HDR (plan_control_code varchar2(1), plan_control_number number,"
                              " operator_code number)",
        "create table " + d + "_PLANS_BLOCKS (plan_control_code varchar2(1), plan_control_number number,"
                              " bott_lease_number varchar2(10), bott_area_code varchar2(6), bott_block number,"
                              " bott_block_ext varchar2(3), surf_lease_number varchar2(10),"
                              " surf_area_code varchar2(6), surf_block number, surf_block_ext varchar2(3))",
        "create table " + d + "_PROSPECT_HDR (refnum number, prospect_name varchar2(30))",
        "create table " + d + "_PROSPECT_BLOCKS (refnum number, areacode varchar2(6), block_number number,"
                              " block_ext varchar2(3))",
        "create table TAMBRIN.DIRA_WDIR_HDR (refnum number, well_id varchar2(20))",
        "create table TAMBRIN.DIRB_WDIR_HDR (refnum number, well_id varchar2(20))",
        "create table TAMBRIN.LOGA_LOG_INDEX (well_id varchar2(20))",
        "create table TAMBRIN.PROD_WPRO_HDR (refnum number, well_id varchar2(20))",
        "create table TAMBRIN.PROD_WPRO_DAT (refnum number, prod_date number(6), days_prod number,"
        " mon_oprod number, mon_gprod number, mon_wprod number)",
        "create table TAMBRIN.PROD_WELL_DIZI (well_id varchar2(20), total_oil_prod number, total_gas_prod number,"
        " total_water_prod number)",
    };
    for (const std::string ds : {"GULF_MEXICO", "SCOUT"}) {
        const std::string t = "TAMBRIN." + ds;
        sql.push_back("create table " + t + "_WEH_HDR (refnum number, well_id varchar2(20), prop_tvd number,"
                                            " prop_md number, deepest_md number)");
        sql.push_back("create table " + t + "_WEH_DRLG (refnum number, rec_seq number, mud_wt number,"
                                            " remark varchar2(120))");
        sql.push_back("create table " + t + "_WEH_MAINT (refnum number, prospect_name varchar2(20))");
    }
    return sql;
}

std::vector<std::string> AreaRows()
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    std::vector<std::string> sql = {
        "insert into " + d + "_CONNAM2 values ('17707', 'EUGENE ISLAND', 'EI', 3)",
        "insert into " + d + "_CONNAM2 values ('17708', 'SOUTH MARSH ISLAND', 'SM', 3)",
        "insert into " + d + "_CONNAM2 values ('17709', 'SHIP SHOAL', 'SS', 3)",
        "insert into " + d + "_CONNAM2 values ('60701', 'EUGENE ISLAND SOUTH ADDITION', 'EI', 2)",
    };
    const std::string lbi =
        "insert into " + d + "_LBI (areacode, lbnum, lbext, pltpri, refnum, avg_wdepth, planning_area) values ";
    for (const char* row : {"('17707', 100, null, ' ', 1, 50, 'C')", "('17707', 100, 'A', ' ', 2, 60, 'C')",
                            "('17707', 101, null, ' ', 3, 150, 'C')", "('17707', 102, null, ' ', 4, 300, 'C')",
                            "('17708', 200, null, ' ', 5, 20, 'C')", "('17708', 201, null, ' ', 6, null, 'C')",
                            "('17709', 330, null, ' ', 7, 500, 'W')", "('17709', 331, null, ' ', 8, 700, 'W')",
                            "('60701', 10, null, ' ', 9, 900, 'W')", "('17709', 332, null, ' ', 10, 450, null)"})
        sql.push_back(lbi + row);
    for (int refnum = 1; refnum <= 10; ++refnum)
        sql.push_back("insert into " + d + "_LBV values (" + std::to_string(refnum) + ", 1, 'u', " +
                      std::to_string(28 + refnum / 10.0) + ", -91)");
    return sql;
}

std::vector<std::string> LeaseRows()
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    std::vector<std::string> sql;
    const std::string leh = "insert into " + d + "_LEH (refnum, areacode, lbnum, lbext, lenum, opn, opc, stat) values ";
    for (const char* row :
         {"(1, '17707', 100, null, 'G00100', 'ALPHA OIL', 100, 'PROD')",
          "(2, '17707', 100, 'A', 'G00101', 'BETA GAS ETAL', 200, 'UNIT')",
          "(3, '17707', 101, null, 'G00102', 'O''NEIL ENERGY', 300, 'PROD')",
          "(4, '17708', 200, null, 'G00200', 'ALPHA OIL', 100, 'RELINQ')",
          "(5, '17709', 330, null, 'G00330', 'GAMMA', 400, 'PRIMARY')",
          "(6, '60701', 10, null, 'G00600', 'BETA GAS', 200, 'PROD')"})
        sql.push_back(leh + row);
    const std::string leo = "insert into " + d + "_LEO (refnum, ocsnum, owner, opcent) values ";
    for (const char* row :
         {"(1, 'G00100', 'ALPHA OIL', 60)", "(1, 'G00100', 'BETA GAS', 40)", "(2, 'G00101', 'BETA GAS', 50)",
          "(2, 'G00101', 'O''NEIL ENERGY', 50)", "(3, 'G00102', 'O''NEIL ENERGY', 100)",
          "(4, 'G00200', 'ALPHA OIL', 25)", "(4, 'G00200', 'GAMMA', 75)", "(5, 'G00330', 'GAMMA', 100)",
          "(6, 'G00600', 'BETA GAS', 70)", "(6, 'G00600', 'ALPHA OIL', 30)"})
        sql.push_back(leo + row);
    const std::string ops = "insert into " + d + "_OPERATORS (code, operator, db_name, map_name, short_name) values ";
    for (const char* row :
         {"(100, 'ALPHA OIL', 'ALPHA OIL', 'ALPHA', 'AL')", "(200, 'BETA GAS', 'BETA GAS', 'BETA', 'BE')",
          "(300, 'O''NEIL ENERGY', 'O''NEIL ENERGY', 'ONEIL', 'ON')", "(400, 'GAMMA', 'GAMMA', 'GAMMA', 'GA')"})
        sql.push_back(ops + row);
    for (const char* row : {"(10, 'G00100', '17707', 100, null)", "(11, 'G00102', '17707', 101, null)",
                            "(12, 'G00330', '17709', 330, null)", "(13, 'G00200', '17708', 200, null)"})
        sql.push_back("insert into " + d + "_BHI values " + row);
    for (const char* row :
         {"(10, 1, 1, 'ALPHA OIL', 100, 2000000, 347.2, 100)", "(10, 2, 1, 'GAMMA', 100, 500000, 86.8, 400)",
          "(11, 1, 1, 'O''NEIL ENERGY', 100, 150000, 26, 300)", "(12, 1, 1, 'GAMMA', 100, 1200000, 208, 400)",
          "(12, 2, 1, 'ABC OIL', 100, 900000, 156, null)", "(13, 1, 1, 'X''Y CO', 100, 70000, 12, null)"})
        sql.push_back("insert into " + d + "_BHV values " + row);
    sql.push_back("insert into " + d + "_OPLEVEL (refnum, ocsnum) values (20, 'G00200')");
    sql.push_back("insert into " + d + "_OPLEVEL (refnum, ocsnum) values (21, 'G00330')");
    sql.push_back("insert into " + d + "_OPRIGHT (refnum, operator, opcode) values (20, 'DELTA', 500)");
    sql.push_back("insert into " + d + "_OPRIGHT (refnum, operator, opcode) values (21, 'ALPHA OIL', 100)");
    sql.push_back("insert into " + d + "_OPDES values (20, 'EPSILON', 600)");
    sql.push_back("insert into " + d + "_OPDES values (21, 'GAMMA', 400)");
    for (const char* row :
         {"('G00100', 200301, 100, 0, 0, 0, 0)", "('G00100', 200302, 300, 0, 0, 0, 0)",
          "('G00100', 200401, 0, 0, 0, 0, 0)", "('G00102', 199803, 1000, 0, 0, 0, 0)",
          "('G00102', 200011, 2000, 0, 0, 0, 0)", "('G00330', 200312, 50, 0, 600, 0, 0)",
          "('G00200', 199512, 10, 0, 0, 0, 5)"})
        sql.push_back("insert into " + d + "_LPRO values " + row);
    return sql;
}

std::vector<std::string> WellRows(const std::string& dataset)
{
    const std::string d = "TAMBRIN." + dataset;
    std::vector<std::string> sql;
    const std::string hdr = "insert into " + d +
                            "_WELL_HDR (refnum, well_id, operator_code, mdepth, tvd, field_type, revision_date,"
                            " spud_date) values ";
    for (const char* row : {"(1, 'W1', 100, 5200, 5000, 'E', to_date('01/01/2004','MM/DD/YYYY'),"
                            " to_date('03/15/2001','MM/DD/YYYY'))",
                            "(2, 'W2', 200, 12600, 12000, 'D', to_date('06/01/2005','MM/DD/YYYY'),"
                            " to_date('07/01/2003','MM/DD/YYYY'))",
                            "(3, 'W3', 400, 8000, 8000, 'E', to_date('06/01/2005','MM/DD/YYYY'),"
                            " to_date('11/20/2004','MM/DD/YYYY'))",
                            "(4, 'W4', 300, 15500, 15000, 'D', to_date('01/01/2003','MM/DD/YYYY'),"
                            " to_date('02/02/1999','MM/DD/YYYY'))"})
        sql.push_back(hdr + row);
    const std::string off = "insert into " + d +
                            "_WELL_OFFSHORE (refnum, surf_area, surf_block, surf_bext, bott_area, bott_block,"
                            " bott_bext, water_depth) values ";
    for (const char* row :
         {"(1, '17707', 100, null, '17707', 100, null, 40)", "(2, '17708', 200, null, '17707', 101, null, 25)",
          "(3, '17709', 330, null, '17709', 331, null, 480)", "(4, '60701', 10, null, '17708', 200, null, null)"})
        sql.push_back(off + row);
    for (int refnum = 1; refnum <= 4; ++refnum)
        sql.push_back("insert into " + d + "_WELL_LOC (refnum, priority, surf_lat, surf_long, bott_lat, bott_long,"
                                           " location_type) values (" +
                      std::to_string(refnum) + ", 1, 28.5, -91.2, 28.5, -91.2, 'OFF')");
    for (const char* row : {"(1, 'W1', 9000, 9100, 9100)", "(2, 'W2', 12000, 12600, 12600)",
                            "(3, 'W3', null, null, null)", "(4, 'W4', 15000, 15500, 15500)"})
        sql.push_back("insert into " + d + "_WEH_HDR values " + row);
    for (const char* row : {"(1, 1, 9.5, 'DRILLING AHEAD')", "(2, 1, 12.5, 'AT BAY''S EDGE PREP')",
                            "(2, 2, 13, 'RUN CASING')", "(4, 1, 16, 'SIDETRACK')"})
        sql.push_back("insert into " + d + "_WEH_DRLG values " + row);
    for (const char* row : {"(1, 'BIG FOOT')", "(2, 'MARS')", "(3, 'MARLIN')"})
        sql.push_back("insert into " + d + "_WEH_MAINT values " + row);
    return sql;
}

std::vector<std::string> OtherRows()
{
    const std::string d = "TAMBRIN.GULF_MEXICO";
    std::vector<std::string> sql = {
        "insert into " + d + "_WELL_DIZI values ('W1', '17707', 100, null, 1500, 6000, 0)",
        "insert into " + d + "_WELL_DIZI values ('W2', '17707', 101, null, 500, 0, 0)",
        "insert into " + d + "_WELL_DIZI values ('W3', '17709', 331, null, null, 12000, 0)",
        "insert into " + d + "_WDIR_HDR (refnum, well_id) values (1, 'W2')",
        "insert into TAMBRIN.DIRA_WDIR_HDR values (1, 'W1')",
        "insert into TAMBRIN.DIRB_WDIR_HDR values (1, 'W3')",
        "insert into TAMBRIN.MMS_LOG_INDEX (well_id) values ('W4')",
        "insert into TAMBRIN.LOGA_LOG_INDEX values ('W2')",
        "insert into TAMBRIN.PROD_WPRO_HDR values (1, 'W1')",
        "insert into TAMBRIN.PROD_WPRO_HDR values (2, 'W2')",
        "insert into TAMBRIN.PROD_WPRO_HDR values (3, 'W3')",
        "insert into TAMBRIN.PROD_WELL_DIZI values ('W1', 1500, 6000, 0)",
        "insert into TAMBRIN.PROD_WELL_DIZI values ('W2', 500, 0, 0)",
        "insert into TAMBRIN.PROD_WELL_DIZI values ('W3', null, 12000, 0)",
    };
    for (const char* row : {"(1, 200301, 30, 100, 0, 0)", "(1, 200302, 28, 300, 60, 0)", "(1, 200401, 0, 0, 0, 0)",
                            "(2, 200306, 30, 1000, 0, 0)", "(2, 200312, 31, 2000, 600, 0)",
                            "(3, 200201, 10, 10, 0, 0)"})
        sql.push_back(std::string("insert into TAMBRIN.PROD_WPRO_DAT values ") + row);
    for (const char* row : {"('P1', 100, '17707', 100, null, '17707', 101, null, 'G12345', 'G00102')",
                            "('P2', 200, '17709', 330, null, '17708', 200, null, 'G00330', 'G00200')",
                            "('P3', 300, '17708', 201, null, '17708', 201, null, 'G00200', 'G00200')"})
        sql.push_back("insert into " + d + "_WELL_APD values " + row);
    for (const char* row : {"('N', 1001, 100)", "('S', 2002, 200)", "('N', 3003, 300)"})
        sql.push_back("insert into " + d + "_PLANS_HDR values " + row);
    for (const char* row : {"('N', 1001, 'G00100', '17707', 100, null, 'G12345', '17707', 100, null)",
                            "('S', 2002, 'G00200', '17708', 200, null, 'G00102', '17707', 101, null)",
                            "('N', 3003, 'G00330', '17709', 330, null, 'G00330', '17709', 330, null)"})
        sql.push_back("insert into " + d + "_PLANS_BLOCKS values " + row);
    const std::string mas = "insert into " + d + "_PLAT_MAS (com_id_num, areacode, area_abbr, block_num, block_ext,"
                                                 " dizi_code) values ";
    for (const char* row : {"(501, '17707', 'EI', 100, null, 100)", "(502, '17709', 'SS', 330, null, 400)",
                            "(503, '17708', 'SM', 200, null, 200)"})
        sql.push_back(mas + row);
    const std::string str = "insert into " + d + "_PLAT_STR (com_id_num, struc_num, struc_name, removal_date) values ";
    for (const char* row : {"(501, 1, 'A', null)", "(502, 1, 'A', to_date('05/01/2001','MM/DD/YYYY'))",
                            "(503, 1, 'A', null)", "(503, 2, 'B', to_date('09/09/2009','MM/DD/YYYY'))"})
        sql.push_back(str + row);
    for (const char* row : {"(7001, 100)", "(7002, 200)", "(7003, 400)", "(7004, null)"})
        sql.push_back("insert into " + d + "_PLI (nsegnum, nopcode) values " + row);
    for (const char* row : {"('EI 100')", "('SS 330')", "('SM 200')"})
        sql.push_back("insert into " + d + "_FIELD_HDR (field_name) values " + row);
    for (const char* row : {"('EI 100', 'G00100', '17707', 100, null)", "('EI 100', 'G00101', '17707', 100, 'A')",
                            "('SS 330', 'G00330', '17709', 330, null)", "('SM 200', 'G00200', '17708', 200, null)",
                            "('SM 200', null, '17708', 201, null)"})
        sql.push_back("insert into " + d + "_FIELD_BLOCKS values " + row);
    for (const char* row : {"('P-A', 'PLAY1', 'EI 100')", "('P-B', 'PLAY2', 'SS 330')", "('P-C', 'PLAY1', 'SM 200')"})
        sql.push_back("insert into " + d + "_POOL_HDR (pool_name, play_name, field_name) values " + row);
    for (const char* row : {"(1, 'BIG FOOT')", "(2, 'MARS')", "(3, 'MARLIN')"})
        sql.push_back("insert into " + d + "_PROSPECT_HDR values " + row);
    for (const char* row : {"(1, '17707', 100, null)", "(2, '17709', 330, null)", "(3, '17708', 200, null)",
                            "(3, '17707', 101, null)"})
        sql.push_back("insert into " + d + "_PROSPECT_BLOCKS values " + row);
    for (const char* row : {"(1, 'L1', 1998, 1, 0)", "(2, 'L2', 2003, 6, 0)", "(3, 'L3', 2004, 11, 0)",
                            "(4, 'L4', 2005, 7, 0)", "(5, 'L5', 1997, 12, 0)"})
        sql.push_back("insert into " + d + "_HDR values " + row);
    // 3-D boxes in seconds of arc: A 28-30 N 92-90 W, B 28.6-29 N, C 26.4-27.8 N.
    for (const char* row : {"(1, 'SURVEY A', 100800, 108000, -331200, -324000)",
                            "(2, 'SURVEY B', 102960, 104400, -330000, -325800)",
                            "(3, 'SURVEY C', 95040, 100080, -331200, -324000)"})
        sql.push_back("insert into " + d + "_3D_HDR values " + row);
    return sql;
}

} // namespace

bool FillFixture(std::string& error)
{
    std::vector<std::string> sql = TableDefinitions();
    for (auto part : {AreaRows(), LeaseRows(), WellRows("GULF_MEXICO"), WellRows("SCOUT"), OtherRows()})
        sql.insert(sql.end(), part.begin(), part.end());
    return Execute(sql, error);
}

} // namespace qtest
