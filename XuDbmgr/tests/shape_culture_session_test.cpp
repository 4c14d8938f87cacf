// The county and culture-area loaders on a scripted console: LA DNR parish
// outlines in UTM zone 15 (NAD83, metres) converted and shifted to NAD27,
// checked against the points PROJ projected them from and the geodesy
// library's NADCON shift; the state/county file in latitude/longitude; the
// wildlife management areas; appending; a file whose area code cannot be
// stored, which fails the load without a row.
#include "shape_session.h"

#include "gdrv.h"

namespace xutest {

namespace {

// LA DNR menu entry 3, the county loader, into a new dataset COUNTIES.
std::vector<std::string> CountyAnswers(const std::string& file, bool nad83, bool newTables = true)
{
    std::vector<std::string> a = {"3", "", "COUNTIES"};
    if (newTables)
        a.insert(a.end(), {"", "", ""});
    else
        a.push_back(""); // keep the tables
    a.insert(a.end(), {"n", nad83 ? "" : "n", "me", "4", file, ""});
    return a;
}

class CultureLoad : public ShapeSession
{
protected:
    // The stored points of a record, in ptnum order: lat, lon, ptype.
    Rows Points(const std::string& table, int refnum)
    {
        return Query("select lat, lon, ptype, ptnum from " + table + " where refnum = " + std::to_string(refnum) +
                     " order by ptnum");
    }
};

TEST_F(CultureLoad, CountiesInGridXYAreConvertedAndShiftedToNad27)
{
    ASSERT_TRUE(CopySample("la_counties"));
    const Session s = Load(menu::kLaDnr, CountyAnswers("la_counties", true));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Reads Halvik Shape file of State /  County data \n"));
    EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.COUNTIES_SCI created\n"));
    EXPECT_TRUE(Contains(s.output, " CREATED INDEX TAMBRIN.COUNTIES_SCI_IDX\n"));
    EXPECT_TRUE(Contains(s.output, " CREATED INDEX TAMBRIN.COUNTIES_SCV_IDX\n"));
    EXPECT_TRUE(Contains(s.output, " Loading Counties Shape Files Data...\n"));
    EXPECT_TRUE(Contains(s.output, " # of records in State /  County            file =       0\n"));
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n[Stop]\n"));
    EXPECT_EQ(FileLines(m_folder + "/counties_halvik.log"),
              std::vector<std::string>{" --------------------INPUT FILE #  1--------------------"});

    EXPECT_EQ(Query("select refnum, svclass, subclass, cultname, areacode, rr_district, db_tht from COUNTIES_SCI "
                    "order by refnum"),
              (Rows{{"1", "10", "30", "ACADIA", "22001", "    ", "0"},
                    {"2", "10", "30", "ALLEN", "22003", "    ", "0"},
                    {"3", "10", "30", "ASSUMPTION PARISH AND THE LOWER ATCHAFAL", "22007", "    ", "0"}}));

    // Every ring is closed: its repeated last point is not stored, and the
    // second record's two parts follow each other with "u" at each start.
    const std::vector<GeoPoint> source = SamplePoints("la_counties");
    std::vector<std::vector<GeoPoint>> runs;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (i == 0 || source[i].record != source[i - 1].record || source[i].part != source[i - 1].part)
            runs.push_back({});
        runs.back().push_back(source[i]);
    }
    ASSERT_EQ(runs.size(), 4u);
    std::size_t run = 0;
    for (int refnum = 1; refnum <= 3; ++refnum) {
        const Rows stored = Points("COUNTIES_SCV", refnum);
        std::size_t row = 0;
        double maxLat = -90, minLat = 90, maxLon = -180, minLon = 180;
        for (; run < runs.size() && runs[run].front().record == refnum; ++run) {
            const std::vector<GeoPoint>& ring = runs[run];
            for (std::size_t k = 0; k + 1 < ring.size(); ++k, ++row) {
                ASSERT_LT(row, stored.size());
                double lon27 = 0, lat27 = 0;
                int status = 9;
                Nadcon83To27(ring[k].lon, ring[k].lat, &lon27, &lat27, &status);
                ASSERT_EQ(status, 0);
                EXPECT_NEAR(Num(stored[row][0]), lat27, 1e-7) << refnum << " " << row;
                EXPECT_NEAR(Num(stored[row][1]), lon27, 1e-7) << refnum << " " << row;
                EXPECT_EQ(stored[row][2], k == 0 ? "u" : "d");
                EXPECT_EQ(stored[row][3], std::to_string(row + 1));
                maxLat = std::max(maxLat, lat27), minLat = std::min(minLat, lat27);
                maxLon = std::max(maxLon, lon27), minLon = std::min(minLon, lon27);
            }
        }
        EXPECT_EQ(row, stored.size()) << refnum;
        const Rows box = Query("select maxlon, minlon, maxlat, minlat from COUNTIES_SCI where refnum = " +
                               std::to_string(refnum));
        ASSERT_EQ(box.size(), 1u);
        EXPECT_NEAR(Num(box[0][0]), maxLon, 1e-4);
        EXPECT_NEAR(Num(box[0][1]), minLon, 1e-4);
        EXPECT_NEAR(Num(box[0][2]), maxLat, 1e-4);
        EXPECT_NEAR(Num(box[0][3]), minLat, 1e-4);
    }
}

TEST_F(CultureLoad, WithoutTheShiftTheGridConversionGivesBackWhatProjProjected)
{
    ASSERT_TRUE(CopySample("la_counties"));
    const Session s = Load(menu::kLaDnr, CountyAnswers("la_counties", false));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<GeoPoint> source = SamplePoints("la_counties");
    const Rows stored = Query("select lat, lon from COUNTIES_SCV where refnum = 1 order by ptnum");
    ASSERT_EQ(stored.size(), 4u);
    for (std::size_t k = 0; k < stored.size(); ++k) {
        EXPECT_NEAR(Num(stored[k][0]), source[k].lat, 1e-8);
        EXPECT_NEAR(Num(stored[k][1]), source[k].lon, 1e-8);
    }
}

TEST_F(CultureLoad, KeptTablesAreAppendedToWithoutTheAccessQuestions)
{
    ASSERT_TRUE(CopySample("la_counties"));
    ASSERT_EQ(Load(menu::kLaDnr, CountyAnswers("la_counties", true)).exitCode, 0);
    const Session s = Load(menu::kLaDnr, CountyAnswers("la_counties", true, false));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Table(s) already exist **** "));
    EXPECT_FALSE(Contains(s.output, "---- Database Access Modes ----"));
    EXPECT_FALSE(Contains(s.output, "CREATED INDEX"));
    EXPECT_TRUE(Contains(s.output, " # of records in State /  County            file =       3\n"));
    EXPECT_EQ(Query("select min(refnum), max(refnum), count(*) from COUNTIES_SCI"), (Rows{{"1", "6", "6"}}));
    EXPECT_EQ(Count("COUNTIES_SCV"), 2 * 16);
}

TEST_F(CultureLoad, AnAreaCodeThatDoesNotFitFailsTheLoadWithoutARow)
{
    ASSERT_TRUE(CopySample("la_counties_bigfips"));
    const Session s = Load(menu::kLaDnr, {"3", "", "COUNTIES", "", "", "", "", "la_counties_bigfips", ""});
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The load of la_counties_bigfips failed: the area code 1234567 of record 2 "
                                   "has more than 6 characters ***"));
    EXPECT_TRUE(Contains(s.output, " *** Nothing of this load was committed: its rows were rolled back ***"));
    EXPECT_FALSE(Contains(s.output, "Normal completion"));
    EXPECT_EQ(Count("COUNTIES_SCI"), 0);
    EXPECT_EQ(Count("COUNTIES_SCV"), 0);
}

TEST_F(CultureLoad, TheStateCountyFileTakesItsNameAndCodeFromFieldsOneAndSix)
{
    ASSERT_TRUE(CopySample("states_counties"));
    const Session s = Load(menu::kArcInfo, {"3", "", "STATES", "", "", "", "states_counties", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Loading ARCINFO Shape Files Data...\n"));
    EXPECT_FALSE(Contains(s.output, "LATITUDE/LONGITUDE"));
    EXPECT_EQ(Query("select refnum, cultname, areacode, subclass from STATES_SCI order by refnum"),
              (Rows{{"1", "Louisiana", "22", "30"}, {"2", "Texas", "48", "30"}}));
    // Points as read: X longitude, Y latitude, the closing point dropped.
    const ShapeParts shapes = ReadShapes("states_counties");
    const Rows stored = Query("select lat, lon from STATES_SCV where refnum = 2 order by ptnum");
    ASSERT_EQ(stored.size(), 4u);
    for (std::size_t k = 0; k < stored.size(); ++k) {
        EXPECT_DOUBLE_EQ(Num(stored[k][0]), shapes[1][0][k].y);
        EXPECT_DOUBLE_EQ(Num(stored[k][1]), shapes[1][0][k].x);
    }
}

TEST_F(CultureLoad, ManagementAreasCarryTheirClassOnEveryRow)
{
    ASSERT_TRUE(CopySample("la_wma"));
    const Session s = Load(menu::kLaDnr, {"4", "", "CULT", "", "", "", "n", "n", "me", "4", "la_wma", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Loading Culture Shape Files Data...\n"));
    EXPECT_FALSE(Contains(s.output, "# of records in"));
    EXPECT_EQ(Query("select refnum, svclass, subclass, areacode, cultname, db_tht from CULT_CUI order by refnum"),
              (Rows{{"1", "20", "20", "17000", "ATCHAFALAYA DELTA WMA", "0"},
                    {"2", "20", "20", "17000", "PASS A LOUTRE WILDLIFE MANAGEMENT AREA O", "0"},
                    {"3", "20", "20", "17000", "SINGLE POINT", "0"}}));
    EXPECT_EQ(Query("select refnum, count(*), min(svclass), max(svclass) from CULT_CUV group by refnum order by "
                    "refnum"),
              (Rows{{"1", "4", "20", "20"}, {"2", "4", "20", "20"}, {"3", "1", "20", "20"}}));

    // Special areas appended to the same tables: class 90, db_tht 500.
    const Session again = Load(menu::kLaDnr, {"5", "", "CULT", "", "n", "n", "me", "4", "la_wma", ""});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Query("select refnum, svclass, db_tht from CULT_CUI where refnum > 3 order by refnum"),
              (Rows{{"4", "90", "500"}, {"5", "90", "500"}, {"6", "90", "500"}}));
    EXPECT_EQ(Value("select count(*) from CULT_CUV where svclass = '90'"), "9");
}

} // namespace

} // namespace xutest
