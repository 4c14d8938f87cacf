// The rows of the data sets' test database, owner TAMBRIN.  Tests state
// their expectations from these rows by hand.
//
// Areas (GULF_MEXICO_CONNAM2): 17709 EUGENE ISLAND (EI), 17710 EUGENE ISLAND
//   S. ADDN (EI), 17700 WEST CAMERON (WC), all of zone 3 (Louisiana South).
// Wells of GULF_MEXICO (refnum, id, type, MD, TVD, DE, surface, bottom):
//   1 177090001000 OIL  9000  8900 80  29.00 -91.00  29.01 -91.01
//   2 177090002000 GAS 12000 11000 90  29.10 -91.10  29.12 -91.08
//   3 177100003000 DRL     0     0 70  28.00 -91.00  29.20 -91.20  (in the window by its bottom)
//   4 177000004000 OIL  7000  7000 60  27.00 -95.00  27.00 -95.00  (outside)
//   5 17709O'5     OIL  5000  5000 50  29.30 -90.80  29.30 -90.80  (a quote in its id)
// Directional surveys: GULF_MEXICO has W2 (three stations, the last at MD
//   12000, TVD 11000, offsets 1500.4 east, -800.6 north, azimuth NULL);
//   SECOND has W2 (one station) and W1 (two stations).
// Logs: GULF_MEXICO W1 (GR, SP, ILD); SECOND W2 (five curves).
// Tops: GULF_MEXICO W1 (two tops); SECOND W1 (three tops).
// Velocity: GULF_MEXICO W1 (three points, datum 25, two-way 2).
// Completions: GULF_MEXICO W1 reservoir RES-A.
// SCOUT: W1 and W3 with their GULF_MEXICO positions; W1's history: proposed
//   MD 9500, TVD 9400, deepest MD 12345.9, drilling reports rec_seq 1
//   (presdep 5000, mud 95), 2 (8000, 105), 3 (no values), prospect BIG FISH.
// NOCOMP: W1 only (a wells dataset without completions).
// OTHER.OTHERWELLS: W1 only, in a schema without the main dataset.
// Permits (GULF_MEXICO_WELL_APD): 177090007000 and 177090008000 in the
//   window, 177000009000 outside.
#include "kvdb_env.h"

namespace dbtest
{

namespace
{

struct WellRow {
    int refnum;
    const char* id;
    const char* type;
    int md, tvd, de;
    double slat, slon, blat, blon;
    const char* area;
    int block;
};

const WellRow kWells[] = {
    {1, "177090001000", "OIL", 9000, 8900, 80, 29.00, -91.00, 29.01, -91.01, "17709", 330},
    {2, "177090002000", "GAS", 12000, 11000, 90, 29.10, -91.10, 29.12, -91.08, "17709", 331},
    {3, "177100003000", "DRL", 0, 0, 70, 28.00, -91.00, 29.20, -91.20, "17710", 20},
    {4, "177000004000", "OIL", 7000, 7000, 60, 27.00, -95.00, 27.00, -95.00, "17700", 10},
    {5, "17709O'5", "OIL", 5000, 5000, 50, 29.30, -90.80, 29.30, -90.80, "17709", 332},
};

std::string Q(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

void AddWell(std::vector<std::string>& sql, const std::string& d, const WellRow& w)
{
    const std::string n = std::to_string(w.refnum);
    sql.push_back("insert into " + d +
                  "_WELL_HDR (refnum, well_id, well_type, well_number, operator_code, mdepth, "
                  "tvd, spud_date, dizi_date, wellname, field_name) values (" +
                  n + ", " + Q(w.id) + ", '" + w.type + "', 'A00" + n + "', 100, " + std::to_string(w.md) + ", " +
                  std::to_string(w.tvd) + ", to_date('2019010" + n + "','yyyymmdd'), to_date('2019020" + n +
                  "','yyyymmdd'), 'WELL " + n + "', 'EI330')");
    sql.push_back("insert into " + d +
                  "_WELL_LOC (refnum, priority, surf_lat, surf_long, bott_lat, bott_long, "
                  "location_type) values (" +
                  n + ", 1, " + std::to_string(w.slat) + ", " + std::to_string(w.slon) + ", " + std::to_string(w.blat) +
                  ", " + std::to_string(w.blon) + ", 'OFF')");
    sql.push_back("insert into " + d +
                  "_WELL_OFFSHORE (refnum, surf_area, surf_block, bott_area, bott_block, "
                  "lease_number, water_depth, drilling_elevation, elevation_datum) values (" +
                  n + ", '" + w.area + "', " + std::to_string(w.block) + ", '" + w.area + "', " +
                  std::to_string(w.block) + ", 'G0" + n + "', 100, " + std::to_string(w.de) + ", 'KB')");
}

} // namespace

bool FillFixture(std::string& error)
{
    const std::string g = "TAMBRIN.GULF_MEXICO", s = "TAMBRIN.SECOND", scout = "TAMBRIN.SCOUT";
    std::vector<std::string> sql = {
        "insert into " + g + "_CONNAM2 values ('17709', 'EUGENE ISLAND', 'EI', 3)",
        "insert into " + g + "_CONNAM2 values ('17710', 'EUGENE ISLAND S. ADDN', 'EI', 3)",
        "insert into " + g + "_CONNAM2 values ('17700', 'WEST CAMERON', 'WC', 3)",
    };
    for (const WellRow& w : kWells)
        AddWell(sql, g, w);
    AddWell(sql, scout, kWells[0]);
    AddWell(sql, scout, kWells[2]);
    AddWell(sql, "TAMBRIN.NOCOMP", kWells[0]);
    AddWell(sql, std::string(kOtherOwner) + ".OTHERWELLS", kWells[0]);

    const auto survey = [&](const std::string& d, int refnum, const char* well, std::vector<std::string> stations) {
        sql.push_back("insert into " + d + "_WDIR_HDR values (" + std::to_string(refnum) + ", '" + well +
                      "', null, null, 'TEST')");
        for (const std::string& st : stations)
            sql.push_back("insert into " + d +
                          "_WDIR_SURV (refnum, mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, "
                          "corr_azi) values (" +
                          std::to_string(refnum) + ", " + st + ")");
    };
    survey(g, 10, "177090002000",
           {"0, 0, 0, 0, 0, 0, 0", "6000, 5900, 20, 45, 700, 700, 45", "12000, 11000, 35, 120, 1500.4, -800.6, null"});
    survey(s, 20, "177090002000", {"12000, 10000, 30, 200, 3000, 3000, 200"});
    survey(s, 21, "177090001000", {"0, 0, 0, 0, 0, 0, 0", "9000, 8900, 10, 300, -200, 150, 300"});

    const auto logs = [&](const std::string& d, int refnum, const char* well, std::vector<const char*> curves) {
        sql.push_back("insert into " + d + "_wlog_cntl (refnum, well_id) values (" + std::to_string(refnum) + ", '" +
                      well + "')");
        int k = 0;
        for (const char* c : curves) {
            ++k;
            sql.push_back(
                "insert into " + d + "_wlog_curve (refnum, curve_name, curve_number, curve_depth_st) values (" +
                std::to_string(refnum) + ", '" + c + "', " + std::to_string(k) + ", " + std::to_string(500 * k) + ")");
        }
    };
    logs(g, 30, "177090001000", {"GR", "SP", "ILD"});
    logs(s, 40, "177090002000", {"GR", "SP", "ILD", "DT", "NPHI"});

    const auto tops = [&](const std::string& d, int refnum, const char* well, int count) {
        sql.push_back("insert into " + d + "_wtop_cntl (refnum, well_id) values (" + std::to_string(refnum) + ", '" +
                      well + "')");
        for (int k = 1; k <= count; ++k) {
            const std::string md = std::to_string(1000 * k);
            sql.push_back("insert into " + d +
                          "_wtop_data (refnum, name, type, ecozone, top_mdepth, top_tvd, top_time, "
                          "base_mdepth, base_tvd, base_time) values (" +
                          std::to_string(refnum) + ", 'TOP " + std::to_string(k) + "', 'GEO', 'Z" + std::to_string(k) +
                          "', " + md + ", " + md + ", " + std::to_string(k * 100) + ", " + md + " + 50, " + md +
                          " + 50, " + std::to_string(k * 100 + 5) + ")");
        }
    };
    tops(g, 50, "177090001000", 2);
    tops(s, 60, "177090001000", 3);

    sql.push_back("insert into " + g +
                  "_wvel_cntl (refnum, well_id, datum, two_way) values (70, '177090001000', 25, 2)");
    for (int k = 1; k <= 3; ++k)
        sql.push_back("insert into " + g + "_wvel_data (refnum, ptnum, time, depth) values (70, " + std::to_string(k) +
                      ", " + std::to_string(k * 400) + ", " + std::to_string(k * 1500) + ")");
    sql.push_back("insert into " + g + "_WELL_DIZI (WELL_ID, MER_RES_NAME) values ('177090001000', 'RES-A')");

    sql.push_back("insert into " + scout +
                  "_weh_hdr (refnum, well_id, prop_tvd, prop_md, deepest_md) values "
                  "(100, '177090001000', 9400, 9500, 12345.9)");
    sql.push_back("insert into " + scout + "_weh_hdr (refnum, well_id, prop_md) values (103, '177100003000', 15000)");
    sql.push_back("insert into " + scout +
                  "_weh_drlg values (100, 1, to_date('20190105','yyyymmdd'), 'DRILLING', "
                  "5000, 'OH', 95, 'FIRST')");
    sql.push_back("insert into " + scout +
                  "_weh_drlg values (100, 2, to_date('20190112','yyyymmdd'), 'DRILLING', "
                  "8000, 'OH', 105, 'SECOND')");
    sql.push_back("insert into " + scout +
                  "_weh_drlg values (100, 3, to_date('20190119','yyyymmdd'), 'LOGGING', "
                  "null, 'OH', null, 'THIRD')");
    sql.push_back("insert into " + scout + "_weh_maint (refnum, prospect_name) values (100, 'BIG FISH')");

    const auto permit = [&](const char* id, double lat, double lon, const char* surfArea) {
        sql.push_back("insert into " + g +
                      "_WELL_APD (WELL_ID, COMPANY_CODE, BOTT_AREA, BOTT_BLOCK, BOTT_LEASE, "
                      "SURF_AREA, SURF_BLOCK, SURF_BEXT, SURF_LAT, SURF_LONG, APD_RECEIVED_DATE, "
                      "APD_APPROVED_DATE, WELL_NAME, WELL_NAME_SUFFIX) values ('" +
                      std::string(id) + "', 100, '17709', 330, 'G01234', '" + surfArea + "', 20, 'A', " +
                      std::to_string(lat) + ", " + std::to_string(lon) +
                      ", to_date('20190102','yyyymmdd'), to_date('20190120','yyyymmdd'), 'A001', 'ST')");
    };
    permit("177090007000", 29.05, -91.05, "17710");
    permit("177090008000", 28.95, -90.95, "17709");
    permit("177000009000", 27.50, -93.00, "17700");
    AddLayerRows(sql);
    return Execute(sql, error);
}

} // namespace dbtest
