// The completion, directional-survey and log kinds on the demo database:
// completions of two detail datasets with the production period and the
// well description, the field-side completion clauses, survey stations in
// feet, metres and another map zone (against cs2cs), surveys in reference
// order, the owners' image indexes, and the log curves.
#include "wells_env.h"

#include "KvSettings.h"
#include "wells/KvRepDbWcmp.h"

#include <cmath>
#include <map>
#include <set>

namespace welltest {
namespace {

// "mm/yyyy" of a stored year-month.
std::string MonthYear(const std::string& yyyymm)
{
    return yyyymm.substr(4, 2) + "/" + yyyymm.substr(0, 4);
}

// The quadrant and direction of an azimuth, as the survey tables are read.
std::pair<std::string, double> Drift(double a)
{
    const double q = std::ceil(a / 90.0);
    if (q <= 1)
        return {"NE", a};
    if (q == 2)
        return {"SE", 180 - a};
    if (q == 3)
        return {"SW", a - 180};
    return {"NW", 360 - a};
}

class WellSurveys : public WellsTest
{
protected:
    // Offshore wells of GULF_MEXICO with rows in `table` (a detail table
    // with WELL_ID), in id order.
    std::vector<std::string> WellsWith(const std::string& table, int most)
    {
        return Wells("h.well_id in (select well_id from TAMBRIN.GULF_MEXICO" + table + ")", most);
    }
};

// Completions of the first detail dataset that has a well's rows; a period
// of no months is one blank, of a first month only that month and a hyphen;
// the well description of the worked example and of a missing block.
TEST_P(WellSurveys, CompletionsComeFromTheFirstDetailDatasetWithRows)
{
    const std::vector<std::string> ids = WellsWith("_WELL_DIZI", 3);
    ASSERT_EQ(ids.size(), 3u);
    EnsureScriptTables("production", "CMPCASE", {"CMPCASE_WELL_DIZI"}, true);
    EnsureScriptTables("wells", "CMPCASE", {"CMPCASE_WELL_HDR"}, true);
    const std::string two = "('" + ids[0] + "','" + ids[1] + "')";
    Sql({"delete from GOMDATA.CMPCASE_WELL_DIZI", "delete from GOMDATA.CMPCASE_WELL_HDR",
         "insert into GOMDATA.CMPCASE_WELL_HDR select * from TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in " + two,
         "insert into GOMDATA.CMPCASE_WELL_DIZI select * from TAMBRIN.GULF_MEXICO_WELL_DIZI where well_id in " + two,
         "update GOMDATA.CMPCASE_WELL_DIZI set first_prod_date = null, last_prod_date = null, gas_oil_ratio = null,"
         " bott_block = null where well_id = '" + ids[0] + "'",
         "update GOMDATA.CMPCASE_WELL_DIZI set first_prod_date = 199003, last_prod_date = null, bott_area = 'EI',"
         " bott_block = 330, bott_bext = 'A', company_name = 'SAMPLE OPERATING CO' where well_id = '" + ids[1] + "'",
         "update GOMDATA.CMPCASE_WELL_HDR set well_number = 'A001' where well_id = '" + ids[1] + "'"},
        true);
    const auto rowsOf = [&](const std::string& id) {
        return Query("select bott_area, bott_bext, company_name, first_prod_date, last_prod_date, status_code from"
                     " TAMBRIN.GULF_MEXICO_WELL_DIZI where well_id = '" + id + "' order by dizi_name");
    };
    const Fetched f = Fetch("wcmp", kMain + ";GOMDATA.CMPCASE,TAMBRIN.GULF_MEXICO", LinkClause("WELL_ID", ids));
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    std::map<std::string, int> perWell;
    for (int i = 0; i < f.count; ++i) {
        const KvRepWcmpRecord& r = f.At<KvRepWcmpRecord>(i);
        const std::string id = f.Text(i, "API Number");
        ++perWell[id];
        SCOPED_TRACE(id);
        if (id == ids[0]) {
            EXPECT_STREQ(r.dataset, "CMPCASE");
            EXPECT_STREQ(r.c.productionPeriod, " ");
            EXPECT_EQ(f.Double(i, "Drill Stem Tes Gas/Oil Ratio"), -1.0);
            EXPECT_EQ(f.Int(i, "Bottom Block"), -1);
            const std::string description = f.Text(i, "Well Description");
            EXPECT_EQ(description.substr(0, f.Text(i, "Bottom Area Name").size() + 2),
                      f.Text(i, "Bottom Area Name") + "-1");
        } else if (id == ids[1]) {
            EXPECT_STREQ(r.dataset, "CMPCASE");
            EXPECT_STREQ(r.c.productionPeriod, "03/1990- ");
            EXPECT_EQ(f.Text(i, "Well Description"), "EI330A_A001_SAMPLE_OPERATING_CO");
        } else {
            EXPECT_STREQ(r.dataset, "GULF_MEXICO");
            EXPECT_NE(f.Double(i, "Drill Stem Tes Gas/Oil Ratio"), -1.0);
        }
    }
    ASSERT_EQ(perWell.size(), 3u);
    for (const std::string& id : ids)
        EXPECT_EQ(perWell[id], static_cast<int>(rowsOf(id).size())) << id;
    // The third well's periods and statuses from its table, in completion order.
    std::multiset<std::string> got, want;
    for (int i = 0; i < f.count; ++i) {
        if (f.Text(i, "API Number") == ids[2])
            got.insert(std::string(f.At<KvRepWcmpRecord>(i).c.productionPeriod) + "|" + f.Text(i, "Status Code"));
    }
    for (const auto& r : rowsOf(ids[2]))
        want.insert(MonthYear(r[3]) + "-" + MonthYear(r[4]) + "|" + r[5]);
    EXPECT_EQ(got, want);

    // Without a detail list: nothing, not even the well list, asked for.
    const std::size_t before = LogText().size();
    const Fetched none = Fetch("wcmp", kMain, LinkClause("WELL_ID", ids));
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.messages.empty());
    EXPECT_EQ(LogText().find("_WELL_DIZI WCMP", before), std::string::npos);
}

// The completions the field-side reports link to: by field code, through
// the id table, and by the reservoir and field pair; the dataset without
// its owner, a progress text per row.
TEST_P(WellSurveys, FieldSideClausesSelectTheirCompletions)
{
    const Rows pairs = Query("select mer_res_name, bott_field_code, count(*) from TAMBRIN.GULF_MEXICO_WELL_DIZI"
                             " group by mer_res_name, bott_field_code order by 3 desc, 1, 2");
    ASSERT_GT(pairs.size(), 3u);
    std::vector<std::string> fields;
    for (const auto& p : pairs) {
        if (fields.size() < 3 && std::find(fields.begin(), fields.end(), p[1]) == fields.end())
            fields.push_back(p[1]);
    }
    const std::string table = " from TAMBRIN.GULF_MEXICO_WELL_DIZI where ";
    const std::string field = "WCMP.BOTT_FIELD_CODE", pair = "(MER_RES_NAME,BOTT_FIELD_CODE)";
    const auto key = [&](int i) { return pairs[i][0] + "~^@" + pairs[i][1]; };
    const auto where = [&](int i) {
        return "(mer_res_name = '" + pairs[i][0] + "' and bott_field_code = '" + pairs[i][1] + "')";
    };
    struct Case
    {
        const char* what;
        std::string column;
        std::vector<std::string> keys;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"one field", field, {fields[0]}, "bott_field_code = '" + fields[0] + "'"},
        {"id table", field, fields, "bott_field_code in (" + Quoted(fields) + ")"},
        {"one pair", pair, {key(0)}, where(0)},
        {"pairs", pair, {key(0), key(1)}, where(0) + " or " + where(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Fetched f = Fetch("wcmp2", kMain, LinkClause(c.column, c.keys));
        EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
        std::multiset<std::string> got, want;
        for (int i = 0; i < f.count; ++i) {
            got.insert(f.Text(i, "API Number") + "|" + f.Text(i, "Completion Name") + "|" + f.Text(i, "Status Code"));
            EXPECT_EQ(f.At<KvRepWcmp2Record>(i).dataset, std::string("GULF_MEXICO"));
        }
        for (const auto& r : Query("select well_id, dizi_name, status_code" + table + c.where))
            want.insert(r[0] + "|" + r[1] + "|" + r[2]);
        EXPECT_EQ(got, want);
        ASSERT_GT(f.count, 0);
        ASSERT_GE(f.progress.size(), static_cast<std::size_t>(f.count));
        EXPECT_EQ(f.progress[f.progress.size() - f.count], "Getting Completion Data[0]");
        EXPECT_EQ(f.progress.back(), "Getting Completion Data[" + std::to_string(f.count - 1) + "]");
    }
}

// Survey stations as stored: depth truncated, drift from the azimuth; in
// metres only the offsets change; a map zone that is the area's changes
// nothing, and a zone the area's cannot be carried into leaves no numbers.
TEST_P(WellSurveys, StationsInFeetMetresAndTheAreasZone)
{
    const std::vector<std::string> ids = WellsWith("_WDIR_HDR", 6);
    ASSERT_EQ(ids.size(), 6u);
    const std::string clause = LinkClause("WELL_ID", ids);
    const Fetched f = Fetch("wdir", kMain + ";" + kMain, clause);
    const Rows rows = Query("select h.well_id, s.mdepth, s.tvd, s.xoffset, s.yoffset, s.corr_azi from"
                            " TAMBRIN.GULF_MEXICO_WDIR_HDR h, TAMBRIN.GULF_MEXICO_WDIR_SURV s where h.refnum ="
                            " s.refnum and h.well_id in (" + Quoted(ids) + ") order by h.well_id, s.mdepth");
    ASSERT_EQ(f.count, static_cast<int>(rows.size()));
    // The wells come in the order of the well list, each in depth order.
    std::map<std::string, std::vector<const std::vector<std::string>*>> stations;
    for (const auto& r : rows)
        stations[r[0]].push_back(&r);
    std::map<std::string, std::size_t> seen;
    for (int i = 0; i < f.count; ++i) {
        SCOPED_TRACE(i);
        const std::string id = f.Text(i, "Well Number");
        const std::size_t k = seen[id]++;
        ASSERT_LT(k, stations[id].size()) << id;
        const std::vector<std::string>& row = *stations[id][k];
        EXPECT_EQ(f.Int(i, "Measured Depth"), static_cast<int>(std::stod(row[1])));
        EXPECT_NEAR(f.Double(i, "True Vertical Depth"), std::stod(row[2]), 0.005);
        EXPECT_EQ(f.Double(i, "X Offset"), std::stod(row[3]));
        EXPECT_EQ(f.Double(i, "Y Offset"), std::stod(row[4]));
        const double a = std::stod(row[5]);
        EXPECT_EQ(f.Double(i, "Well Azimuth"), a);
        EXPECT_EQ(f.Text(i, "Drift Quad"), Drift(a).first);
        EXPECT_NEAR(f.Double(i, "Drift Direction"), Drift(a).second, 1e-9);
        EXPECT_EQ(f.Text(i, "Dataset"), "GULF_MEXICO");
    }

    CKvSettings metric;
    metric.SetBoolean("MAP_FEET", false);
    const Fetched m = Fetch("wdir", kMain + ";" + kMain, clause, &metric);
    ASSERT_EQ(m.count, f.count);
    // the wells of the list may come in another order from a second query
    // (it has no order of its own): each station is matched by its well
    const std::vector<int> feetRows = m.Matched(f, {"Well Number"});
    for (int i = 0; i < m.count; ++i) {
        const int j = feetRows[i];
        ASSERT_GE(j, 0) << m.Text(i, "Well Number");
        EXPECT_NEAR(m.Double(i, "X Offset"), f.Double(j, "X Offset") * 0.3048, 1e-9);
        EXPECT_NEAR(m.Double(i, "Y Offset"), f.Double(j, "Y Offset") * 0.3048, 1e-9);
        EXPECT_EQ(m.Int(i, "Measured Depth"), f.Int(j, "Measured Depth"));
        EXPECT_EQ(m.Double(i, "True Vertical Depth"), f.Double(j, "True Vertical Depth"));
    }

    const int zone = std::stoi(
        Query("select baseproj from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '" + ids[0].substr(0, 5) + "'")
            .at(0)
            .at(0));
    CKvSettings own;
    own.SetBoolean("RPT_USE_MAP_PROJ", true);
    own.SetInteger("MAP_PROJECTION", zone);
    const Fetched single = Fetch("wdir", kMain + ";" + kMain, LinkClause("WELL_ID", {ids[0]}));
    const Fetched same = Fetch("wdir", kMain + ";" + kMain, LinkClause("WELL_ID", {ids[0]}), &own);
    ASSERT_GT(same.count, 1);
    ASSERT_EQ(same.count, single.count);
    for (int i = 0; i < same.count; ++i) {
        EXPECT_EQ(same.Double(i, "X Offset"), single.Double(i, "X Offset"));
        EXPECT_EQ(same.Double(i, "Well Azimuth"), single.Double(i, "Well Azimuth"));
    }
    CKvSettings nowhere = own;
    nowhere.SetInteger("MAP_PROJECTION", 0);
    const Fetched lost = Fetch("wdir", kMain + ";" + kMain, LinkClause("WELL_ID", {ids[0]}), &nowhere);
    ASSERT_EQ(lost.count, same.count);
    EXPECT_EQ(lost.Double(0, "X Offset"), same.Double(0, "X Offset")); // the first station is never converted
    for (int i = 1; i < lost.count; ++i) {
        for (const char* c : {"X Offset", "Y Offset", "Well Azimuth", "Drift Direction"})
            EXPECT_EQ(lost.Double(i, c), -1.0) << c;
        EXPECT_EQ(lost.Int(i, "Measured Depth"), same.Int(i, "Measured Depth"));
    }
}

// Offsets and azimuths carried from the area's zone into a UTM zone agree
// with cs2cs: the station moved by its offsets in the area's grid, then
// both the station and the surface in the map's grid; the azimuth as the
// direction of a short step along it.
TEST_P(WellSurveys, AnotherMapZoneAgreesWithCs2cs)
{
    const Rows wells = Query("select h.well_id, c.baseproj, l.surf_lat, l.surf_long from TAMBRIN.GULF_MEXICO_WELL_HDR"
                             " h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_CONNAM2 c where h.refnum ="
                             " l.refnum and l.priority = 1 and c.stcode = substr(h.well_id, 1, 5) and c.baseproj = 3"
                             " and h.well_id in (select d.well_id from TAMBRIN.GULF_MEXICO_WDIR_HDR d,"
                             " TAMBRIN.GULF_MEXICO_WDIR_SURV s where s.refnum = d.refnum and abs(s.xoffset) > 1000)"
                             " order by 1");
    ASSERT_GE(wells.size(), 3u);
    std::vector<std::string> ids;
    std::map<std::string, std::pair<double, double>> surface;
    for (std::size_t k = 0; k < 3; ++k) {
        ids.push_back(wells[k][0]);
        surface[wells[k][0]] = {std::stod(wells[k][2]), std::stod(wells[k][3])};
    }
    const int map = 115;
    CKvSettings settings;
    settings.SetBoolean("RPT_USE_MAP_PROJ", true);
    settings.SetInteger("MAP_PROJECTION", map);
    const std::string clause = LinkClause("WELL_ID", ids);
    const Fetched plain = Fetch("wdir", kMain + ";" + kMain, clause);
    const Fetched f = Fetch("wdir", kMain + ";" + kMain, clause, &settings);
    ASSERT_EQ(f.count, plain.count);
    ASSERT_GT(f.count, 6);
    // the wells may come in another order from the second query: each
    // station of f is matched to its well's station of the plain fetch
    const std::vector<int> inPlain = f.Matched(plain, {"Well Number"});
    for (int i = 0; i < f.count; ++i)
        ASSERT_GE(inPlain[i], 0) << f.Text(i, "Well Number");
    // Native grid points of the stations and of a 10 ft step along each azimuth.
    std::vector<std::pair<double, double>> surfaces;
    for (int i = 0; i < f.count; ++i)
        surfaces.push_back(surface[f.Text(i, "Well Number")]);
    const auto native = Cs2cs(3, surfaces);
    const auto inMap = Cs2cs(map, surfaces);
    ASSERT_EQ(native.size(), surfaces.size()) << "cs2cs";
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < f.count; ++i) {
        const double x = native[i].first + plain.Double(inPlain[i], "X Offset");
        const double y = native[i].second + plain.Double(inPlain[i], "Y Offset");
        const double a = plain.Double(inPlain[i], "Well Azimuth") / 57.29577951308232;
        points.emplace_back(x, y);
        points.emplace_back(x + 10 * std::sin(a), y + 10 * std::cos(a));
    }
    const auto moved = Cs2csGrid(3, map, points);
    ASSERT_EQ(moved.size(), points.size()) << "cs2cs";
    int first = 0;
    for (int i = 0; i < f.count; ++i) {
        SCOPED_TRACE(i);
        if (i == 0 || f.Text(i, "Well Number") != f.Text(i - 1, "Well Number")) {
            EXPECT_EQ(f.Double(i, "X Offset"), plain.Double(inPlain[i], "X Offset"));
            EXPECT_EQ(f.Double(i, "Well Azimuth"), plain.Double(inPlain[i], "Well Azimuth"));
            ++first;
            continue;
        }
        const auto& p = moved[2 * i];
        const auto& q = moved[2 * i + 1];
        EXPECT_NEAR(f.Double(i, "X Offset"), p.first - inMap[i].first, 1.0);
        EXPECT_NEAR(f.Double(i, "Y Offset"), p.second - inMap[i].second, 1.0);
        const double expected = std::atan2(q.first - p.first, q.second - p.second) * 57.29577951308232;
        const double got = f.Double(i, "Well Azimuth");
        EXPECT_NEAR(std::remainder(got - expected, 360.0), 0.0, 0.02) << got << " vs " << expected;
        EXPECT_EQ(f.Text(i, "Drift Quad"), Drift(got).first);
    }
    EXPECT_EQ(first, 3);
}

// Two surveys of a well: the lower reference number first, each in depth
// order; the directional images of the first owner with rows for the well.
TEST_P(WellSurveys, SurveysInReferenceOrderAndTheOwnersImages)
{
    const std::vector<std::string> ids = WellsWith("_WDIR_HDR", 1);
    ASSERT_EQ(ids.size(), 1u);
    EnsureScriptTables("directional", "DIRCASE", {"DIRCASE_WDIR_HDR", "DIRCASE_WDIR_SURV"}, true);
    const std::string w = "'" + ids[0] + "'";
    Sql({"delete from GOMDATA.DIRCASE_WDIR_SURV", "delete from GOMDATA.DIRCASE_WDIR_HDR",
         "insert into GOMDATA.DIRCASE_WDIR_HDR (refnum, well_id) values (7, " + w + ")",
         "insert into GOMDATA.DIRCASE_WDIR_HDR (refnum, well_id) values (5, " + w + ")",
         "insert into GOMDATA.DIRCASE_WDIR_SURV (refnum, mdepth, corr_azi) values (7, 3000, 135)",
         "insert into GOMDATA.DIRCASE_WDIR_SURV (refnum, mdepth, corr_azi) values (7, 1000, 200)",
         "insert into GOMDATA.DIRCASE_WDIR_SURV (refnum, mdepth, corr_azi) values (5, 2000, 300)",
         "insert into GOMDATA.DIRCASE_WDIR_SURV (refnum, mdepth, corr_azi) values (5, 1234, 90)"},
        true);
    const Fetched f = Fetch("wdir", kMain + ";GOMDATA.DIRCASE", LinkClause("WELL_ID", ids));
    ASSERT_EQ(f.count, 4);
    const struct
    {
        int md;
        const char* quad;
        double direction;
    } want[] = {{1234, "NE", 90}, {2000, "NW", 60}, {1000, "SW", 20}, {3000, "SE", 45}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Int(i, "Measured Depth"), want[i].md);
        EXPECT_EQ(f.Text(i, "Drift Quad"), want[i].quad);
        EXPECT_NEAR(f.Double(i, "Drift Direction"), want[i].direction, 1e-9);
        EXPECT_EQ(f.Text(i, "Dataset"), "DIRCASE");
        EXPECT_EQ(f.Double(i, "X Offset"), -1.0); // null offsets
    }

    // Images: GOMDATA's index holds one of the first well's; the second
    // well has none there and shows TAMBRIN's.
    std::vector<std::string> imaged;
    for (const auto& r : Query("select distinct well_id from TAMBRIN.KVI_DIR_IMAGE_INDEX order by 1")) {
        if (imaged.size() < 2)
            imaged.push_back(r[0]);
    }
    ASSERT_EQ(imaged.size(), 2u);
    EnsureScriptTables("fixed", "", {"KVI_DIR_IMAGE_INDEX"}, true);
    Sql({"delete from GOMDATA.KVI_DIR_IMAGE_INDEX",
         "insert into GOMDATA.KVI_DIR_IMAGE_INDEX (well_id, file_id, num_pages, received_date) values ('" +
             imaged[0] + "', 'GOM-1', 3, to_date('04/05/2001','mm/dd/yyyy'))"},
        true);
    const auto tambrinRows = [&](const std::string& id) {
        return Count("select count(*) from TAMBRIN.KVI_DIR_IMAGE_INDEX where well_id = '" + id + "'");
    };
    const std::string clause = LinkClause("WELL_ID", imaged);
    const Fetched images = Fetch("wdirimage", kMain + ";GOMDATA.DIRCASE,TAMBRIN.GULF_MEXICO", clause);
    EXPECT_TRUE(images.messages.empty()) << (images.messages.empty() ? "" : images.messages[0]);
    ASSERT_EQ(images.count, 1 + tambrinRows(imaged[1]));
    std::map<std::string, int> perWell;
    for (int i = 0; i < images.count; ++i) {
        ++perWell[images.Text(i, "Well ID")];
        if (images.Text(i, "Well ID") == imaged[0]) {
            EXPECT_EQ(images.Text(i, "File ID"), "GOM-1");
            EXPECT_EQ(images.Int(i, "Number of Pages"), 3);
            EXPECT_EQ(images.Int(i, "File Size"), -1);
            EXPECT_EQ(images.Text(i, "Received Date"), "04/05/2001");
        }
    }
    EXPECT_EQ(perWell[imaged[0]], 1);
    // Without a detail list the index of tambrin.
    const Fetched own = Fetch("wdirimage", kMain, clause);
    EXPECT_EQ(own.count, tambrinRows(imaged[0]) + tambrinRows(imaged[1]));
}

// Log curves of each well's log file, and the log images.
TEST_P(WellSurveys, LogCurvesAndImagesOfTheWells)
{
    const std::vector<std::string> ids = WellsWith("_WLOG_CNTL", 4);
    ASSERT_EQ(ids.size(), 4u);
    const std::string clause = LinkClause("WELL_ID", ids);
    const Fetched f = Fetch("wlog", kMain + ";" + kMain, clause);
    std::multiset<std::string> got, want;
    for (int i = 0; i < f.count; ++i)
        got.insert(f.Text(i, "Well ID") + "|" + f.Text(i, "Curve Name") + "|" + f.Text(i, "Curve Api code") + "|" +
                   std::to_string(f.Int(i, "Curve Depth Start")) + "|" + f.Text(i, "Last File Name"));
    for (const auto& r : Query("select c.well_id, v.curve_name, v.curve_api_code, v.curve_depth_st, c.las_filename"
                               " from TAMBRIN.GULF_MEXICO_WLOG_CNTL c, TAMBRIN.GULF_MEXICO_WLOG_CURVE v where"
                               " c.refnum = v.refnum and c.well_id in (" + Quoted(ids) + ")"))
        want.insert(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]);
    EXPECT_EQ(got, want);
    EXPECT_GT(f.count, 4);
    EXPECT_EQ(Fetch("wlog", kMain, clause).count, 0); // a detail list is required

    const Fetched images = Fetch("wlogimage", kMain, clause);
    std::multiset<std::string> logIds, tableIds;
    for (int i = 0; i < images.count; ++i)
        logIds.insert(images.Text(i, "Log ID") + "|" + images.Text(i, "Run Date"));
    for (const auto& r : Query("select log_id, to_char(run_date,'mm/dd/yyyy') from TAMBRIN.MMS_LOG_INDEX where"
                               " well_id in (" + Quoted(ids) + ")"))
        tableIds.insert(r[0] + "|" + r[1]);
    EXPECT_EQ(logIds, tableIds);
    EXPECT_FALSE(logIds.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, WellSurveys, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
