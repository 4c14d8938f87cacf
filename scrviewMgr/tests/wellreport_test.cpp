// The well and scout report on the demo database: the wells that the
// report builders' clauses select (one id, the id table, the header and
// offshore aliases), counted by the tests' own SQL; the record's byte
// layout and its fields against the tables; grid X and Y against cs2cs;
// the bottom hole from the directional survey; wells of two datasets once;
// the union of a clause with a semicolon; missing tables.
#include "wells_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvSettings.h"

#include "wells/KvRepDbWell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace welltest {
namespace {

class WellReport : public WellsTest
{
protected:
    // The wells an inner join of header, offshore and position tables keeps.
    long Joined(const std::string& dataset, const std::vector<std::string>& ids)
    {
        return Count("select count(*) from " + dataset + "_WELL_HDR h, " + dataset + "_WELL_OFFSHORE o, " + dataset +
                     "_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and h.well_id in (" +
                     Quoted(ids) + ")");
    }
    std::set<std::string> Ids(const Fetched& f)
    {
        std::set<std::string> ids;
        for (int i = 0; i < f.count; ++i)
            ids.insert(f.Text(i, "Well ID"));
        return ids;
    }
};

TEST(WellReportRecord, TheByteLayoutIsTheReportWindowsOne)
{
    CKvRepDbWell report;
    const KvDataFmt& f = *report.GetDataFormat();
    ASSERT_EQ(f.numCols, 61);
    // Golden offsets: the first and last text, the first integer, the
    // doubles, the fields after the padding and the descriptions.
    const std::map<std::string, std::pair<int, int>> golden = {
        {"Bottom Area Name", {0, 34}},   {"Operator Code", {296, 4}},    {"Depth Unit", {308, 2}},
        {"Priority", {488, 4}},          {"Surface Latitude", {496, 8}}, {"Bottom Y", {552, 8}},
        {"Location Type", {560, 4}},     {"Dataset", {564, 20}},         {"Surface Block", {592, 4}},
        {"Bottom Block", {632, 4}},      {"Lease Type", {675, 2}},       {"Water Depth", {680, 4}},
        {"Elevation Unit", {691, 2}},    {"Well Description Full", {900, 100}},
        {"Well Description Short", {1100, 100}}};
    int found = 0;
    for (int c = 0; c < f.numCols; ++c) {
        std::string title = f.colTitle[c];
        EXPECT_GE(title.size(), 20u) << title;
        while (!title.empty() && title.back() == ' ')
            title.pop_back();
        if (auto it = golden.find(title); it != golden.end()) {
            EXPECT_EQ(f.colOffset[c], it->second.first) << title;
            EXPECT_EQ(f.colLength[c], it->second.second) << title;
            ++found;
        }
        EXPECT_LE(f.colOffset[c] + f.colLength[c], 1200) << title;
    }
    EXPECT_EQ(found, static_cast<int>(golden.size()));
    EXPECT_EQ(f.sortCols[0], 5);
    EXPECT_EQ(f.sortCols[1], -1);
    EXPECT_EQ(f.visibleCols[0], 7);  // Well ID first
    EXPECT_EQ(f.visibleCols[13], 35); // Bottom Y last
    EXPECT_EQ(f.visibleCols[14], -1);
    EXPECT_EQ(f.windowRect[2], 800);
}

TEST(WellReportRecord, AliasesAreRewrittenAsWordsOutsideQuotes)
{
    const struct
    {
        const char* clause;
        const char* rewritten;
    } cases[] = {
        {"H.WELL_ID in ('1')", "WELLHDR.WELL_ID in ('1')"},
        {"(O.SURF_AREA = '17709' and H.REFNUM>0)", "(WELLOFF.SURF_AREA = '17709' and WELLHDR.REFNUM>0)"},
        {"H.WELLNAME = 'SAMPLE CO. H.X'", "WELLHDR.WELLNAME = 'SAMPLE CO. H.X'"},
        {"BATH.X = 1 or TOO.Y = 2", "BATH.X = 1 or TOO.Y = 2"},
        {"x='it''s O.K.' and O.LEASE_NUMBER = 'G1'", "x='it''s O.K.' and WELLOFF.LEASE_NUMBER = 'G1'"},
        {"h.well_id = 'A'", "h.well_id = 'A'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvRepDbWell::RewriteAliases(c.clause), c.rewritten) << c.clause;
}

// The clauses of the report builders: one id, the id table, the aliases.
TEST_P(WellReport, TheClausesOfTheBuildersSelectTheirWells)
{
    const std::vector<std::string> ids = Wells("o.bott_block is not null", 12);
    ASSERT_EQ(ids.size(), 12u);
    const std::string ds = "TAMBRIN.GULF_MEXICO";
    for (const auto& [what, clause, expected] :
         {std::tuple<std::string, std::string, std::vector<std::string>>{
              "one id", LinkClause("WELLHDR.WELL_ID", {ids[0]}), {ids[0]}},
          {"id table", LinkClause("WELLHDR.WELL_ID", ids), ids},
          {"header alias", "H.WELL_ID in (" + Quoted({ids[1], ids[2]}) + ")", {ids[1], ids[2]}},
          {"offshore alias", "O.SURF_AREA = (select surf_area from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE x, "
                             "TAMBRIN.GULF_MEXICO_WELL_HDR y where x.refnum = y.refnum and y.well_id = '" + ids[3] +
                             "') and H.WELL_ID in (" + Quoted(ids) + ")", {}}}) {
        SCOPED_TRACE(what);
        const Fetched f = Fetch("well", ds, clause);
        EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
        if (!expected.empty()) {
            EXPECT_EQ(f.count, Joined(ds, expected));
            EXPECT_EQ(Ids(f), std::set<std::string>(expected.begin(), expected.end()));
        } else {
            EXPECT_EQ(f.count, Count("select count(*) from " + ds + "_WELL_OFFSHORE o, " + ds + "_WELL_HDR h, " + ds +
                                     "_WELL_LOC l where o.refnum = h.refnum and l.refnum = h.refnum and h.well_id in (" +
                                     Quoted(ids) + ") and o.surf_area = substr('" + ids[3] + "', 1, 5)"));
        }
        EXPECT_EQ(static_cast<int>(f.progress.size()) >= f.count, true);
    }
}

// Every field of one well against the tables, the descriptions built from
// them.
TEST_P(WellReport, TheRecordHoldsTheWellsValues)
{
    const std::vector<std::string> ids = Wells("o.bott_block is not null and h.spud_date is not null", 1);
    ASSERT_EQ(ids.size(), 1u);
    const Rows r = Query(
        "select h.well_id, h.well_type, h.well_number, h.operator_code, h.mdepth, h.tvd, op.db_name, op.map_name,"
        " op.short_name, to_char(h.spud_date,'mm/dd/yyyy'), h.wellname, o.surf_area, o.surf_block, o.surf_ns_offset,"
        " o.surf_ns_text, o.bott_area, cb.areaname, cb.area_abbr, cs.areaname, cs.area_abbr, o.lease_number,"
        " o.water_depth, o.drilling_elevation, l.location_type, l.surf_lat, l.surf_long, o.bott_block"
        " from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_WELL_LOC l,"
        " TAMBRIN.GULF_MEXICO_OPERATORS op, TAMBRIN.GULF_MEXICO_CONNAM2 cb, TAMBRIN.GULF_MEXICO_CONNAM2 cs"
        " where h.refnum = o.refnum and h.refnum = l.refnum and op.code = h.operator_code and cb.stcode = o.bott_area"
        " and cs.stcode = o.surf_area and h.well_id = '" + ids[0] + "'");
    ASSERT_EQ(r.size(), 1u);
    const auto& v = r[0];
    const Fetched f = Fetch("well", "TAMBRIN.GULF_MEXICO", LinkClause("WELLHDR.WELL_ID", ids));
    ASSERT_EQ(f.count, 1);
    EXPECT_EQ(f.Text(0, "Well ID"), v[0]);
    EXPECT_EQ(f.Text(0, "Well Type"), v[1]);
    EXPECT_EQ(f.Text(0, "Well Number"), v[2]);
    EXPECT_EQ(f.Text(0, "Operator Code"), v[3]);
    EXPECT_EQ(f.Text(0, "Measured Depth"), v[4]);
    EXPECT_EQ(f.Int(0, "True Vertical Depth"), static_cast<int>(std::stod(v[5])));
    EXPECT_EQ(f.Text(0, "Operator Full Name"), v[6]);
    EXPECT_EQ(f.Text(0, "Operator Standard Abbreviation"), v[7]);
    EXPECT_EQ(f.Text(0, "Operator Short Abbreviation"), v[8]);
    EXPECT_EQ(f.Text(0, "Spud Date"), v[9]);
    EXPECT_EQ(f.Text(0, "Well Name"), v[10]);
    EXPECT_EQ(f.Text(0, "Surface Areacode"), v[11]);
    EXPECT_EQ(f.Text(0, "Surface Block"), v[12]);
    EXPECT_EQ(f.Text(0, "Surface N/S Offset"), v[13]);
    EXPECT_EQ(f.Text(0, "Surface N/S Text"), v[14]); // FNL or FSL: no quadrant digit
    EXPECT_EQ(f.Text(0, "Bottom Areacode"), v[15]);
    EXPECT_EQ(f.Text(0, "Bottom Area Name"), v[16]);
    EXPECT_EQ(f.Text(0, "Bottom MMS Code"), v[17]);
    EXPECT_EQ(f.Text(0, "Surface Area Name"), v[18]);
    EXPECT_EQ(f.Text(0, "Surface MMS Code"), v[19]);
    EXPECT_EQ(f.Text(0, "Lease Number"), v[20]);
    EXPECT_EQ(f.Text(0, "Water Depth"), v[21]);
    EXPECT_EQ(f.Text(0, "Drilling Elevation"), v[22]);
    EXPECT_EQ(f.Text(0, "Location Type"), v[23]);
    EXPECT_EQ(f.Text(0, "Dataset"), "GULF_MEXICO");
    EXPECT_NEAR(f.Double(0, "Surface Latitude"), std::stod(v[24]), 1e-9);
    EXPECT_NEAR(f.Double(0, "Surface Longitude"), std::stod(v[25]), 1e-9);
    std::string op = v[7];
    std::replace(op.begin(), op.end(), ' ', '_');
    EXPECT_EQ(f.Text(0, "Well Description Standard"), v[17] + v[26] + "_" + v[2] + "_" + op);
}

// A text of the quadrant digits as the select decodes it: the last
// character 1 to 4 becomes (NW), (NE), (SE) or (SW).
TEST_P(WellReport, QuadrantDigitsOfTheOffsetTextsAreDecoded)
{
    const Rows r = Query("select decode(substr('FNL3',length('FNL3'),1),'1','(NW)','2','(NE)','3','(SE)','4','(SW)',"
                         "substr('FNL3',length('FNL3'),1)), substr('FNL3',1,length('FNL3')-1) from dual");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0] + "", "(SE)");
    EXPECT_EQ(r[0][1], "FNL");
}

// Grid X and Y of the surface and the bottom hole, in the area's zone, as
// cs2cs gives them for NAD27; with the map projection set but 0, all -1.
TEST_P(WellReport, GridCoordinatesAgreeWithCs2cs)
{
    // Up to twenty wells of every zone of the areas.
    std::vector<std::string> ids;
    std::map<std::string, int> perZone;
    for (const auto& r : Query("select h.well_id, c.baseproj from TAMBRIN.GULF_MEXICO_WELL_HDR h,"
                               " TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = substr(h.well_id, 1, 5) order by 1")) {
        if (++perZone[r[1]] <= 20)
            ids.push_back(r[0]);
    }
    CKvSettings settings;
    settings.SetInteger("Post#1\\DIR_BHL_FROM", 0);
    const Fetched f = Fetch("well", "TAMBRIN.GULF_MEXICO", LinkClause("WELLHDR.WELL_ID", ids), &settings);
    ASSERT_GT(f.count, 20);
    std::map<int, std::vector<int>> byZone;
    std::map<std::string, int> zoneOf;
    for (const auto& r : Query("select stcode, baseproj from TAMBRIN.GULF_MEXICO_CONNAM2"))
        zoneOf[r[0]] = std::stoi(r[1]);
    for (int i = 0; i < f.count; ++i)
        byZone[zoneOf[f.Text(i, "Well ID").substr(0, 5)]].push_back(i);
    int compared = 0;
    for (const auto& [zone, rows] : byZone) {
        std::vector<std::pair<double, double>> points;
        for (int i : rows) {
            points.emplace_back(f.Double(i, "Surface Latitude"), f.Double(i, "Surface Longitude"));
            points.emplace_back(f.Double(i, "Bottom Latitude"), f.Double(i, "Bottom Longitude"));
        }
        const auto xy = Cs2cs(zone, points);
        ASSERT_EQ(xy.size(), points.size()) << "cs2cs for zone " << zone;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int i = rows[k];
            EXPECT_NEAR(f.Double(i, "Surface X"), xy[2 * k].first, 0.5) << zone;
            EXPECT_NEAR(f.Double(i, "Surface Y"), xy[2 * k].second, 0.5) << zone;
            EXPECT_NEAR(f.Double(i, "Bottom X"), xy[2 * k + 1].first, 0.5) << zone;
            EXPECT_NEAR(f.Double(i, "Bottom Y"), xy[2 * k + 1].second, 0.5) << zone;
            ++compared;
        }
    }
    EXPECT_GE(byZone.size(), 2u);
    EXPECT_EQ(compared, f.count);

    CKvSettings none;
    none.SetBoolean("RPT_USE_MAP_PROJ", true);
    none.SetInteger("MAP_PROJECTION", 0);
    const Fetched g = Fetch("well", "TAMBRIN.GULF_MEXICO", LinkClause("WELLHDR.WELL_ID", ids), &none);
    ASSERT_EQ(g.count, f.count);
    for (int i = 0; i < g.count; ++i) {
        for (const char* c : {"Surface X", "Surface Y", "Bottom X", "Bottom Y"})
            EXPECT_EQ(g.Double(i, c), -1.0) << c;
        EXPECT_NE(g.Double(i, "Surface Latitude"), -1.0);
    }
}

// The bottom hole moved from the surface by the last station of the
// survey: the demo's bottoms are made that way, to the foot.
TEST_P(WellReport, TheBottomHoleComesFromTheLastSurveyStation)
{
    const std::vector<std::string> ids = [&] {
        std::vector<std::string> v;
        for (const auto& r : Query("select distinct d.well_id from TAMBRIN.GULF_MEXICO_WDIR_HDR d, "
                                   "TAMBRIN.GULF_MEXICO_WDIR_SURV s where s.refnum = d.refnum and abs(s.xoffset) > 500"
                                   " order by d.well_id"))
            v.push_back(r[0]);
        return v;
    }();
    ASSERT_GT(ids.size(), 3u);
    const std::string clause = LinkClause("WELLHDR.WELL_ID", ids);
    CKvSettings header;
    header.SetInteger("Post#1\\DIR_BHL_FROM", 0);
    const Fetched fromHeader = Fetch("well", "TAMBRIN.GULF_MEXICO", clause, &header);
    const Fetched fromSurvey = Fetch("well", "TAMBRIN.GULF_MEXICO", clause); // the default: from the survey
    ASSERT_EQ(fromHeader.count, fromSurvey.count);
    ASSERT_GT(fromSurvey.count, 0);
    std::map<std::string, std::pair<double, double>> bottoms;
    for (const auto& r : Query("select h.well_id, l.bott_lat, l.bott_long from TAMBRIN.GULF_MEXICO_WELL_HDR h,"
                               " TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = l.refnum"))
        bottoms[r[0]] = {std::stod(r[1]), std::stod(r[2])};
    for (int i = 0; i < fromSurvey.count; ++i) {
        const auto& b = bottoms[fromHeader.Text(i, "Well ID")];
        EXPECT_EQ(fromHeader.Double(i, "Bottom Latitude"), b.first);
        const std::string id = fromSurvey.Text(i, "Well ID");
        // One foot is about 3e-6 degrees; the survey's offsets are rounded
        // to the foot.
        EXPECT_NEAR(fromSurvey.Double(i, "Bottom Latitude"), bottoms[id].first, 1e-5) << id;
        EXPECT_NEAR(fromSurvey.Double(i, "Bottom Longitude"), bottoms[id].second, 1e-5) << id;
    }
}

// Which station is the last: of the well's highest survey number the
// deepest, or one without a depth (Oracle sorts those last); a survey of a
// header without a well id belongs to no well; a well without a survey in
// the first directional dataset takes the second's.  Each well's last
// station is also checked against the statement of its own stations.
TEST_P(WellReport, TheLastStationOfSeveralSurveysAndStationsWithoutDepth)
{
    const std::vector<std::string> ids = Wells("o.surf_area is not null", 5);
    ASSERT_EQ(ids.size(), 5u);
    EnsureScriptTables("directional", "BHLCASE", {"BHLCASE_WDIR_HDR", "BHLCASE_WDIR_SURV"}, false);
    const auto station = [](int refnum, const char* depth, int x, int y) {
        return "insert into TAMBRIN.BHLCASE_WDIR_SURV (refnum, mdepth, xoffset, yoffset) values (" +
               std::to_string(refnum) + ", " + depth + ", " + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    const auto header = [](int refnum, const std::string& id) {
        return "insert into TAMBRIN.BHLCASE_WDIR_HDR (refnum, well_id) values (" + std::to_string(refnum) + ", " +
               (id.empty() ? std::string("null") : "'" + id + "'") + ")";
    };
    Sql({"delete from TAMBRIN.BHLCASE_WDIR_SURV", "delete from TAMBRIN.BHLCASE_WDIR_HDR",
         // two surveys: the higher number's deepest station, not the deepest of all
         header(20, ids[0]), station(20, "5000", 900, 900), station(20, "9000", 1200, -1300),
         header(30, ids[0]), station(30, "150", 400, -500), station(30, "50", 300, 300),
         // a station without a depth comes after every deeper one
         header(40, ids[1]), station(40, "100", 10, 10), station(40, "null", 777, -888), station(40, "300", 30, 30),
         // no station with a depth at all
         header(50, ids[2]), station(50, "null", -640, 320),
         // a header without a well id
         header(60, ""), station(60, "10", 5000, 5000)});
    const std::map<std::string, std::pair<int, int>> expected = {
        {ids[0], {400, -500}}, {ids[1], {777, -888}}, {ids[2], {-640, 320}}};

    const std::string clause = LinkClause("WELLHDR.WELL_ID", ids);
    const Fetched f = Fetch("well", kMain + ";TAMBRIN.BHLCASE," + kMain, clause);
    const Fetched main = Fetch("well", kMain, clause);
    ASSERT_EQ(f.count, 5);
    ASSERT_EQ(main.count, 5);
    // the two fetches' statements have no order: the rows matched by well
    const std::vector<int> inMain = f.Matched(main, {"Well ID"});
    for (int i = 0; i < f.count; ++i) {
        const std::string id = f.Text(i, "Well ID");
        SCOPED_TRACE(id);
        ASSERT_NE(f.Double(i, "Surface X"), -1.0);
        const auto it = expected.find(id);
        if (it == expected.end()) {
            // from the second directional dataset, as a report of it alone
            const int m = inMain[i];
            ASSERT_GE(m, 0) << "not in the report of the second dataset alone";
            ASSERT_EQ(main.Text(m, "Well ID"), id);
            EXPECT_EQ(f.Double(i, "Bottom Latitude"), main.Double(m, "Bottom Latitude"));
            EXPECT_EQ(f.Double(i, "Bottom Longitude"), main.Double(m, "Bottom Longitude"));
            continue;
        }
        // the bottom is the surface moved by the offsets, in the grid's feet
        EXPECT_NEAR(f.Double(i, "Bottom X") - f.Double(i, "Surface X"), it->second.first, 0.05);
        EXPECT_NEAR(f.Double(i, "Bottom Y") - f.Double(i, "Surface Y"), it->second.second, 0.05);
        const Rows own = Query("select s.xoffset, s.yoffset from TAMBRIN.BHLCASE_WDIR_SURV s, TAMBRIN.BHLCASE_WDIR_HDR h"
                               " where h.well_id = '" + id + "' and s.refnum = h.refnum order by s.refnum, s.mdepth");
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(std::stoi(own.back()[0]), it->second.first);
        EXPECT_EQ(std::stoi(own.back()[1]), it->second.second);
    }
}

// A well of the first main dataset again in the second: reported once,
// from the first, without a progress text for the second.
TEST_P(WellReport, AWellOfTheSecondDatasetSeenInTheFirstIsDropped)
{
    std::vector<std::string> test;
    for (const auto& r : Query("select h.well_id from GOMDATA.TEST_WELL_HDR h, GOMDATA.TEST_WELL_OFFSHORE o where"
                               " h.refnum = o.refnum order by 1", true))
        test.push_back(r[0]);
    ASSERT_GT(test.size(), 2u);
    const std::string clause = LinkClause("WELLHDR.WELL_ID", test);
    const Fetched both = Fetch("well", "TAMBRIN.GULF_MEXICO,GOMDATA.TEST", clause);
    const Fetched first = Fetch("well", "TAMBRIN.GULF_MEXICO", clause);
    EXPECT_TRUE(both.messages.empty()) << (both.messages.empty() ? "" : both.messages[0]);
    EXPECT_EQ(both.count, first.count);
    EXPECT_EQ(both.count, Joined("TAMBRIN.GULF_MEXICO", test));
    for (int i = 0; i < both.count; ++i)
        EXPECT_EQ(both.Text(i, "Dataset"), "GULF_MEXICO");
    const auto rowTexts = [](const Fetched& f) {
        return std::count_if(f.progress.begin(), f.progress.end(),
                             [](const std::string& t) { return t.rfind("Getting Well Data[", 0) == 0; });
    };
    EXPECT_EQ(rowTexts(both), rowTexts(first));
    EXPECT_EQ(rowTexts(first), first.count);
    // The second dataset alone reads its own tables, with its owner's area table.
    const Fetched second = Fetch("well", "GOMDATA.TEST", clause);
    EXPECT_EQ(second.count, Joined("GOMDATA.TEST", test));
    for (int i = 0; i < second.count; ++i) {
        EXPECT_EQ(second.Text(i, "Dataset"), "TEST");
        EXPECT_NE(second.Text(i, "Surface Area Name"), "");
    }
}

// A clause with a semicolon: a union of the two halves; the clause stays
// whole for the second dataset and a second fetch.
TEST_P(WellReport, ASemicolonMakesAUnionForEveryDataset)
{
    const std::vector<std::string> ids = Wells("o.bott_block is not null", 6);
    const std::string clause = "WELLHDR.WELL_ID in (" + Quoted({ids[0], ids[1]}) + ");WELLHDR.WELL_ID in (" +
                               Quoted({ids[2], ids[3], ids[0]}) + ")";
    auto report = Make("well", "TAMBRIN.GULF_MEXICO,GOMDATA.TEST", clause);
    const Fetched f = Fetch(*report);
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    std::vector<std::string> four = {ids[0], ids[1], ids[2], ids[3]};
    const long test = Count("select count(*) from GOMDATA.TEST_WELL_HDR h, GOMDATA.TEST_WELL_OFFSHORE o,"
                            " GOMDATA.TEST_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and"
                            " h.well_id in (" + Quoted(four) + ") and h.well_id not in (select well_id from"
                            " TAMBRIN.GULF_MEXICO_WELL_HDR)");
    EXPECT_EQ(f.count, Joined("TAMBRIN.GULF_MEXICO", four) + test);
    EXPECT_NE(report->GetSql().find(" union \n"), std::string::npos) << report->GetSql();
    EXPECT_EQ(report->GetClause(), clause);
    EXPECT_EQ(Fetch(*report).count, f.count);
}

// A dataset without the well tables gives an empty report, logged and not
// shown.
TEST_P(WellReport, MissingTablesAreSilentButLogged)
{
    const std::vector<std::string> ids = Wells("1 = 1", 3);
    const Fetched missing = Fetch("well", "TAMBRIN.NOSUCH", LinkClause("WELLHDR.WELL_ID", ids));
    EXPECT_EQ(missing.count, 0);
    EXPECT_TRUE(missing.messages.empty());
    EXPECT_NE(LogText().find("does not exist"), std::string::npos);
}

// Where the directional surveys are looked for, by report key and the
// request's dataset pieces (counted modulo their number).
TEST(WellReportRecord, TheDirectionalDatasetsFollowTheKey)
{
    const struct
    {
        const char* key;
        const char* full;
        const char* datasets;
    } cases[] = {
        {"well", "TAMBRIN.GULF_MEXICO;TAMBRIN.DIRS", "TAMBRIN.DIRS"},
        {"well", "TAMBRIN.GULF_MEXICO", "TAMBRIN.GULF_MEXICO"},
        {"scout", "TAMBRIN.SCOUTCHECK;A;B", "NO_DATASET"},
        {"scout", "scoutcheck", "NO_DATASET"},
        {"scout", "P0;P1;P2;P3;P4;P5;P6;P7;P8;P9;P10;GOMDATA.SCOUT", "GOMDATA.SCOUT"},
        {"scout", "GOMDATA.SCOUT;X", "X"}, // piece 11 of two is piece 1
    };
    for (const auto& c : cases) {
        CKvRepDbWell report;
        report.SetParameters(c.key, "", "", "", "", c.full, "", false);
        report.SetFullDatasetString(c.full);
        EXPECT_EQ(report.V_GetDirDatasets(), c.datasets) << c.key << " " << c.full;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WellReport, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
