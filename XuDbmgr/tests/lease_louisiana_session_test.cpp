// The Louisiana lease shape loaders on a scripted console: active leases
// in the KV structure (lease numbers with their repeat letters, header
// rows from the sequence, known leases updated and their outlines
// replaced, points converted from UTM 15 and shifted to NAD27), the DBF
// structure (the file's attribute columns, REFNUM after the stored rows),
// the state tracts (their lease number, constants and point limit), and
// grid points read in metres whatever the units answer, against PROJ's
// cs2cs.
#include "shape_session.h"

#include "gdrv.h"
#include "lease_shapes_p.h"
#include "shapesamples.h"

#include <sstream>

namespace xutest {

namespace {

TEST(LouisianaLeaseNumbers, FollowTheirRules)
{
    struct Case
    {
        const char* text;
        const char* active;
        const char* tract;
    };
    const Case cases[] = {
        {"SL 1234", "01234", "1234"},    {"AO 77", "00A77", "77"},       {"SL 123456", "12345", "123456"},
        {"SL 00012", "00012", "00012"},  {"SL 12", "00012", "12"},       {"ST 4711 A", "ST4711A", "4711A"},
        {"1234567890123456", "1234567890", "4567890123"}, {"SL", "000SL", ""}, {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xudbmgr::shape::LouisianaLeaseNumber(c.text), c.active) << c.text;
        EXPECT_EQ(xudbmgr::shape::TractLeaseNumber(c.text), c.tract) << c.text;
    }
}

class LouisianaLoad : public ShapeSession
{
protected:
    // LA DNR entry 7 (active leases, KV structure) in grid X/Y.
    Session Grid(const char* entry, const std::string& file, const std::vector<std::string>& tables)
    {
        return LaDnrLeases(entry, file, tables);
    }
    // The same with latitude and longitude.
    Session LatLon(const std::vector<std::string>& path, const std::vector<std::string>& before, const std::string& file)
    {
        std::vector<std::string> a = before;
        a.insert(a.end(), {"", file, "", "n"});
        return Load(path, a);
    }
};

TEST_F(LouisianaLoad, ActiveLeasesGetRepeatLettersAndConvertedOutlines)
{
    ASSERT_TRUE(CopySample("la_new_leases"));
    const Session s = Grid("7", "la_new_leases", kNewTables);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Create Active lease info tables from LaDNS Shape file     \n"));
    EXPECT_TRUE(Contains(s.output, " **** bounds are in X/Y, NAD83, meter unit and UTM 115\n"));
    EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.LA_KVSTLEH_LEH created\n"));
    EXPECT_TRUE(Contains(s.output, " Sequence TAMBRIN.LA_KVSTLEH_LEH_SEQ created\n"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.LA_KVSTLEH_LEH_IDX created\n"));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          0\n"
                                   " Number of   new LEH records            =          7\n"));
    EXPECT_TRUE(Contains(s.output, " Total number of LEL records            =          7\n"));
    EXPECT_EQ(FileLines(m_folder + "/la_kvstleh_.log"),
              (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------",
                                        " Units answered : meters; grid X/Y are read in meters"}));
    // "SL" without a blank is a number of its own; the second "SL 1345"
    // repeats 01345 and is stored as 01345B.
    EXPECT_EQ(Query("select REFNUM, LENUM from LA_KVSTLEH_LEH order by REFNUM"),
              (Rows{{"1", "21345"}, {"2", "01345"}, {"3", "00345"}, {"4", "01234"}, {"5", "12345"}, {"6", "000SL"},
                    {"7", "01345B"}}));
    EXPECT_EQ(Query("select AREACODE, LBNUM, nvl(LBEXT,'-'), ACR, INITA, BONA, BON, STAT, INT, LYEARS, LNUMBLK, "
                    "nvl(LPLANA,'-'), to_char(SDATE,'yyyymmdd'), to_char(REVDATE,'yyyymmdd') from LA_KVSTLEH_LEH "
                    "where REFNUM = 1"),
              (Rows{{"17000", "1", "-", "100.5", "100.5", "250", "25125", "ACTIVE 5 YRS", "Y", "0", "1", "-",
                     "20080315", "20080315"}}));
    // Every vertex is stored, the closing one too, converted and shifted.
    ExpectShiftedOutline(Query("select PTNUM, LAT, LON from LA_KVSTLEH_LEL where REFNUM = 7 order by PTNUM"),
                         "la_new_leases", 7);

    // A second load into the kept tables stores every lease again under
    // its next letter; nothing is created.
    const Session again = Grid("7", "la_new_leases", kKeep);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_FALSE(Contains(again.output, "---- Database Access Modes ----"));
    EXPECT_FALSE(Contains(again.output, " Index TAMBRIN"));
    EXPECT_TRUE(Contains(again.output, " Number of existing LEH recs            =          7\n"));
    EXPECT_EQ(Query("select LENUM from LA_KVSTLEH_LEH where REFNUM > 7 order by REFNUM"),
              (Rows{{"21345B"}, {"01345C"}, {"00345B"}, {"01234B"}, {"12345B"}, {"000SLB"}, {"01345D"}}));
}

// A lat/long lease file of the layout the loaders read by position.
shapesamples::ShapeSet LeaseFile(const std::vector<std::vector<std::string>>& values,
                                 const std::vector<shapesamples::Part>& parts)
{
    shapesamples::ShapeSet set;
    set.fields = {{"LEASE", 'C', 20, 0}, {"LABEL", 'C', 12, 0}, {"TRACT", 'C', 12, 0}, {"YEAR", 'C', 6, 0},
                  {"SALE", 'N', 8, 0},   {"ACRES", 'N', 14, 3},  {"PRICE", 'N', 14, 3}, {"OIL", 'N', 12, 4},
                  {"GAS", 'N', 12, 4},   {"LESSEE", 'C', 90, 0}, {"SOURCE", 'C', 20, 0}};
    for (std::size_t i = 0; i < values.size(); ++i)
        set.records.push_back({values[i], {parts[i]}});
    return set;
}

shapesamples::Part LouisianaSquare(double lat, double lon)
{
    return shapesamples::AsPart(shapesamples::Rectangle({lat, lon}, 0.01, 0.01));
}

shapesamples::Part Line(int points, double lat)
{
    shapesamples::Part p;
    for (int k = 0; k < points; ++k)
        p.push_back({-91.0 + k * 1e-5, lat});
    return p;
}

TEST_F(LouisianaLoad, TheDbfStructureCopiesTheAttributesAndNumbersAfterTheStoredRows)
{
    const shapesamples::ShapeSet set = LeaseFile(
        {{"SL 4711", "LBL1", "JAN", "1999", "19990115", "640.5", "125.25", "0.1667", "0.125",
          std::string(85, 'X'), "DNR"},
         {"SL", "LBL2", "FEB", "2001", "20010220", "320", "99.5", "0", "0", "LESSEE TWO", ""}},
        {LouisianaSquare(30.0, -91.0), LouisianaSquare(30.1, -91.1)});
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/la_dbf", set, error)) << error;
    // ARC INFO entry 6, structure 1, into LA_STLEASE; twice, keeping the tables.
    const std::vector<std::string> first = {"6", "1", "", "", "", "", ""};
    Session s = LatLon(menu::kArcInfo, first, "la_dbf");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ LA_STLEASE ] "));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.LA_STLEASE_LEH_IDX created\n"));
    EXPECT_EQ(Query("select REFNUM, nvl(STATE_LEAS,'-'), LABEL, MONTH_NUM, YEAR_NUM, SALE_DATE, BID_ACREAG, "
                    "PRICE_PER, PD_OIL, PD_GAS, length(ORIG_LEASSE), nvl(CD_SOURCE,'-') from LA_STLEASE_LEH "
                    "order by REFNUM"),
              (Rows{{"1", "4711", "LBL1", "JAN", "1999", "19990115", "640.5", "125.25", ".1667", ".125", "80", "DNR"},
                    {"2", "-", "LBL2", "FEB", "2001", "20010220", "320", "99.5", "0", "0", "10", "-"}}));
    EXPECT_EQ(Query("select REFNUM, count(*) from LA_STLEASE_LEL group by REFNUM order by REFNUM"),
              (Rows{{"1", "5"}, {"2", "5"}}));
    s = LatLon(menu::kArcInfo, {"6", "1", "", "", "n"}, "la_dbf");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, " Index TAMBRIN"));
    EXPECT_EQ(Query("select REFNUM from LA_STLEASE_LEH order by REFNUM"), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));
    EXPECT_EQ(Query("select REFNUM, count(*) from LA_STLEASE_LEL group by REFNUM order by REFNUM"),
              (Rows{{"1", "5"}, {"2", "5"}, {"3", "5"}, {"4", "5"}}));
}

// A grid point of the reference file: metres and PROJ's latitude and
// longitude.
struct GridReference
{
    double x = 0, y = 0, lat = 0, lon = 0;
};

std::vector<GridReference> Utm15Reference()
{
    std::vector<GridReference> points;
    for (const std::string& line : FileLines(DataFile("la_utm15_cs2cs.txt"))) {
        if (line.empty() || line[0] == '#')
            continue;
        GridReference p;
        std::istringstream(line) >> p.x >> p.y >> p.lat >> p.lon;
        points.push_back(p);
    }
    return points;
}

// Every Louisiana lease loader reads grid X/Y in metres: a UTM 15 outline
// loaded with the units question's default answer (feet), without the datum
// shift, lands on PROJ's positions; the log keeps the answer.
TEST_F(LouisianaLoad, GridPointsAreMetresWhateverTheUnitsAnswer)
{
    const std::vector<GridReference> reference = Utm15Reference();
    ASSERT_EQ(reference.size(), 5u);
    shapesamples::Part outline;
    for (const GridReference& p : reference)
        outline.push_back({p.x, p.y});
    const shapesamples::ShapeSet set =
        LeaseFile({{"SL 4711", "", "ST 4711", "", "19990115", "640.5", "125", "0", "0", "LESSEE", ""}}, {outline});
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/la_metres", set, error)) << error;
    struct Case
    {
        const char* entry;   // of the LA DNR menu
        const char* dataset;
        const char* log;
    };
    const Case cases[] = {{"7", "LAM_ACTIVE", "lam_active_.log"},
                          {"9", "LAM_TRACTS", "lam_tracts_.log"},
                          {"6", "LAM_NEW", "lam_new_.log"}};
    for (const Case& c : cases) {
        // New tables; X/Y, no NAD83 shift, the default units, UTM 15.
        const Session s = Load(menu::kLaDnr, {c.entry, "", c.dataset, "", "", "", "n", "n", "", "4", "la_metres",
                                              "", "n"});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, "Enter units type, (fe)et or (me)ters: [ fe ] ")) << c.entry;
        const Rows points = Query(std::string("select PTNUM, LAT, LON from ") + c.dataset + "_LEL order by PTNUM");
        ASSERT_EQ(points.size(), reference.size()) << c.entry << s.output;
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k][0], std::to_string(k + 1)) << c.entry;
            EXPECT_NEAR(Num(points[k][1]), reference[k].lat, 1e-5) << c.entry << " point " << k + 1;
            EXPECT_NEAR(Num(points[k][2]), reference[k].lon, 1e-5) << c.entry << " point " << k + 1;
        }
        const std::vector<std::string> log = FileLines(m_folder + "/" + c.log);
        EXPECT_EQ(log, (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------",
                                                 " Units answered : feet; grid X/Y are read in meters"}))
            << c.entry;
    }
}

TEST_F(LouisianaLoad, TractsTakeTheirNumberFromTheThirdFieldAndRefuseLongParts)
{
    const shapesamples::ShapeSet set =
        LeaseFile({{"SL 1", "", "ST 4711 A", "", "19990115", "640.5", "125", "0", "0", "LESSEE", ""},
                   {"SL 2", "", "ST 4712", "", "", "1", "1", "0", "0", "", ""},
                   {"SL 3", "", "ST 4713", "", "", "1", "1", "0", "0", "", ""}},
                  {LouisianaSquare(30.0, -91.0), Line(2000, 30.2), Line(1999, 30.3)});
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/la_tracts", set, error)) << error;
    const Session s = LatLon(menu::kLaDnr, {"9", "", "", "", "", ""}, "la_tracts");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Create Tracts lease tables from Shape file     \n"));
    EXPECT_FALSE(Contains(s.output, "LA DNS data"));
    EXPECT_TRUE(Contains(s.output, "Lease has more then 2000 data points :  4712\n"));
    EXPECT_EQ(Query("select REFNUM, LENUM, LYEARS, LPLANA, ACR, BONA, nvl(OPN,'-'), nvl(to_char(SDATE,'yyyymmdd'),'-') "
                    "from LA_KVSTLEH_LEH order by REFNUM"),
              (Rows{{"1", "4711A", "5", "C", "0", "0", "-", "-"},
                    {"2", "4712", "5", "C", "0", "0", "-", "-"},
                    {"3", "4713", "5", "C", "0", "0", "-", "-"}}));
    EXPECT_EQ(Query("select REFNUM, count(*) from LA_KVSTLEH_LEL group by REFNUM order by REFNUM"),
              (Rows{{"1", "5"}, {"3", "1999"}}));
}

} // namespace

} // namespace xutest
