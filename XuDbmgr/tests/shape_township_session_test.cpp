// The township and section loaders on a scripted console: LA DNR grids in
// UTM zone 15 converted and shifted, township keys, section numbers and
// the generated ones, appending sections to townships; the latitude/
// longitude loader's keys and area codes by field name and position; the
// survey and culture modes, which create their tables and load nothing.
#include "shape_session.h"

#include "XuDbmgr.h"
#include "gdrv.h"
#include "shapesamples.h"

namespace xutest {

namespace {

class TownshipLoad : public ShapeSession
{
};

// LA DNR entries 1 and 2 into the dataset TWP: X/Y in metres, NAD83, UTM 15.
std::vector<std::string> GridAnswers(const char* entry, const std::string& file, bool newTables)
{
    std::vector<std::string> a = {entry, "", "TWP"};
    if (newTables)
        a.insert(a.end(), {"", "", ""});
    else
        a.insert(a.end(), {"", ""}); // keep the tables, append
    a.insert(a.end(), {"n", "", "me", "4", file, ""});
    return a;
}

TEST_F(TownshipLoad, TownshipsAreKeyedShiftedAndStoredWithoutTheirClosingPoint)
{
    ASSERT_TRUE(CopySample("la_townships"));
    const Session s = Load(menu::kLaDnr, GridAnswers("1", "la_townships", true));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Read Township/Range data in X/Y \n"));
    EXPECT_TRUE(Contains(s.output, " # of records in Township/Range     file =       0\n"));
    for (const char* t : {"TWP_TRI", "TWP_TRV", "TWP_TRV2"})
        EXPECT_TRUE(Contains(s.output, std::string(" Table TAMBRIN.") + t + " created\n")) << t;
    EXPECT_TRUE(Contains(s.output, " CREATED INDEX TAMBRIN.TWP_TRI_IDX\n"));
    EXPECT_TRUE(Contains(s.output, " CREATED INDEX TAMBRIN.TWP_TRV2_IDX\n"));
    // The third record has blank township and range: nothing, a gap.
    EXPECT_EQ(Query("select refnum, trkey, svclass, areacode, regflag, editflag from TWP_TRI order by refnum"),
              (Rows{{"1", "T12SR04E", "10", "17000", "n", "n"},
                    {"2", "T13SR05E", "10", "17000", "n", "n"},
                    {"4", "T14SR06E", "10", "17000", "n", "n"}}));
    EXPECT_EQ(Count("TWP_TRV"), 0);
    EXPECT_EQ(Query("select refnum, sno, count(*), min(secnum), max(sectext) from TWP_TRV2 group by refnum, sno "
                    "order by refnum"),
              (Rows{{"1", "1", "4", "0", "   "}, {"2", "2", "4", "0", "   "}, {"4", "4", "4", "0", "   "}}));
    const std::vector<GeoPoint> source = SamplePoints("la_townships");
    const Rows stored = Query("select lat, lon, ptype, ptnum from TWP_TRV2 where refnum = 2 order by ptnum");
    ASSERT_EQ(stored.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const GeoPoint& p = source[5 + k];
        ASSERT_EQ(p.record, 2);
        double lon27 = 0, lat27 = 0;
        int status = 9;
        Nadcon83To27(p.lon, p.lat, &lon27, &lat27, &status);
        ASSERT_EQ(status, 0);
        // Single precision: a few millionths of a degree.
        EXPECT_NEAR(Num(stored[k][0]), lat27, 1e-5);
        EXPECT_NEAR(Num(stored[k][1]), lon27, 1e-5);
        EXPECT_EQ(stored[k][2], k == 0 ? "u" : "d");
    }
}

TEST_F(TownshipLoad, SectionsGetTheirNumbersOrGeneratedOnesAndAppendToTheTownships)
{
    ASSERT_TRUE(CopySample("la_townships"));
    ASSERT_TRUE(CopySample("la_sections"));
    ASSERT_EQ(Load(menu::kLaDnr, GridAnswers("1", "la_townships", true)).exitCode, 0);
    const Session s = Load(menu::kLaDnr, GridAnswers("2", "la_sections", false));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Do you want to append to this data ? "));
    EXPECT_FALSE(Contains(s.output, "---- Database Access Modes ----"));
    EXPECT_TRUE(Contains(s.output, " # of records in Section          file =       4\n"));
    EXPECT_EQ(Query("select t.refnum, t.trkey, t.svclass, min(v.secnum), min(v.sectext) from TWP_TRI t, TWP_TRV2 v "
                    "where v.refnum = t.refnum and t.svclass = '20' group by t.refnum, t.trkey, t.svclass order by "
                    "t.refnum"),
              (Rows{{"5", "T12SR04E", "20", "12", "   "},
                    {"6", "T12SR04E", "20", "12", "   "},
                    {"7", "T12SR04E", "20", "1", "A"},
                    {"8", "T12SR04E", "20", "2", "A"}}));
}

TEST_F(TownshipLoad, TheSectionGeneratorTurnsToTheNextLetterAfter998)
{
    // 1,000 sections without a number, in latitude and longitude.
    shapesamples::ShapeSet set;
    set.fields = {{"SECTION", 'C', 4, 0}, {"TWP", 'C', 6, 0}, {"RNG", 'C', 6, 0}};
    for (int i = 0; i < 1000; ++i) {
        const double lat = 30 + i * 1e-3;
        set.records.push_back({{"", "T1S", "R1E"}, {shapesamples::AsPart(shapesamples::Rectangle({lat, -91}, 5e-4, 5e-4))}});
    }
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/many_sections", set, error)) << error;
    const Session s = Load(menu::kLaDnr, {"2", "", "SEC", "", "", "", "", "many_sections", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, min(secnum), min(sectext) from SEC_TRV2 where refnum in (1, 998, 999, 1000) "
                    "group by refnum order by refnum"),
              (Rows{{"1", "1", "A"}, {"998", "998", "A"}, {"999", "1", "B"}, {"1000", "2", "B"}}));
}

TEST_F(TownshipLoad, LatitudeLongitudeGridsTakeTheirKeyByNameAndTheAreaByPosition)
{
    ASSERT_TRUE(CopySample("townships_ll"));
    ASSERT_TRUE(CopySample("sections_ll"));
    Session s = Load(menu::kArcInfo, {"1", "", "LLT", "", "", "", "townships_ll", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Reads ARCINFO Shape file of Township/Range data \n"));
    EXPECT_FALSE(Contains(s.output, "LATITUDE/LONGITUDE"));
    // Every record has its info row; "XYZ" gives no key.
    EXPECT_EQ(Query("select refnum, nvl(trkey,'-'), svclass, areacode from LLT_TRI order by refnum"),
              (Rows{{"1", "12345", "10", "12"}, {"2", "-", "10", "13"}, {"3", "NR02W0123456", "10", "14"}}));
    const ShapeParts shapes = ReadShapes("townships_ll");
    const Rows stored = Query("select lat, lon, sno from LLT_TRV2 where refnum = 3 order by ptnum");
    ASSERT_EQ(stored.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(static_cast<float>(Num(stored[k][0])), static_cast<float>(shapes[2][0][k].y));
        EXPECT_FLOAT_EQ(static_cast<float>(Num(stored[k][1])), static_cast<float>(shapes[2][0][k].x));
        EXPECT_EQ(stored[k][2], "3");
    }
    // Sections: the whole key, the number from "SEC", no area code.  The
    // survey and culture tables are missing, so appending still asks the
    // access mode and the tablespaces.
    s = Load(menu::kArcInfo, {"2", "", "LLT", "", "", "", "", "", "sections_ll", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Do you want to append to this data ? "));
    EXPECT_TRUE(Contains(s.output, "---- Database Access Modes ----"));
    EXPECT_EQ(Query("select t.refnum, t.trkey, nvl(t.areacode,'-'), min(v.secnum) from LLT_TRI t, LLT_TRV2 v where "
                    "v.refnum = t.refnum and t.svclass = '20' group by t.refnum, t.trkey, t.areacode order by "
                    "t.refnum"),
              (Rows{{"4", "T12SR04E", "-", "5"}, {"5", "T12SR04E", "-", "6"}}));
}

// Lines in latitude and longitude: a closed ring, an open line and a long
// open line.  Both township loaders leave out only a closing point.
shapesamples::ShapeSet RunSamples()
{
    shapesamples::ShapeSet set;
    set.type = shapesamples::kArc;
    set.fields = {{"TWP", 'C', 6, 0}, {"RNG", 'C', 6, 0}, {"TSRG", 'C', 12, 0}};
    const shapesamples::Part ring = shapesamples::AsPart(shapesamples::Rectangle({30.0, -91.0}, 0.01, 0.01));
    shapesamples::Part open;
    for (int k = 0; k < 5; ++k)
        open.push_back({-91.1 + k * 0.01, 30.1 + (k % 2) * 0.01});
    shapesamples::Part longLine;
    for (int k = 0; k < 10500; ++k)
        longLine.push_back({-92.0 + k * 1e-5, 30.2});
    set.records = {{{"T1S", "R1E", "ABCT1SR1E"}, {ring}},
                   {{"T2S", "R2E", "ABCT2SR2E"}, {open}},
                   {{"T3S", "R3E", "ABCT3SR3E"}, {longLine}}};
    return set;
}

TEST_F(TownshipLoad, OnlyAClosingPointIsLeftOutOfARun)
{
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/runs", RunSamples(), error)) << error;
    struct Case
    {
        std::vector<std::string> path;
        std::vector<std::string> answers;
        std::string dataset;
    };
    const Case cases[] = {
        {menu::kLaDnr, {"1", "", "RUNA", "", "", "", "", "runs", ""}, "RUNA"},     // X/Y loader, answered lat/long
        {menu::kArcInfo, {"1", "", "RUNB", "", "", "", "runs", ""}, "RUNB"},      // lat/long loader
    };
    for (const Case& c : cases) {
        const Session s = Load(c.path, c.answers);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(Query("select refnum, count(*), max(ptnum) from " + c.dataset + "_TRV2 group by refnum order by refnum"),
                  (Rows{{"1", "4", "4"}, {"2", "5", "5"}, {"3", "10500", "10500"}}))
            << c.dataset;
        // The open line's end point is stored.
        EXPECT_EQ(Query("select round(lon, 4), round(lat, 4) from " + c.dataset + "_TRV2 where refnum = 2 and ptnum = 5"),
                  (Rows{{"-91.06", "30.1"}}))
            << c.dataset;
    }
}

TEST_F(TownshipLoad, SurveyAndCultureModesCreateTheirTablesAndLoadNothing)
{
    ASSERT_TRUE(CopySample("townships_ll"));
    int mode = 3;
    Session s = InProcess({"", "SURV", "", "", "", "townships_ll", ""}, [&mode] { loadtwshape(&mode); });
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.SURV_SAI created\n"));
    EXPECT_TRUE(Contains(s.output, " # of records in Survey             file =       0\n"));
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n"));
    EXPECT_EQ(Count("SURV_SAI"), 0);
    EXPECT_EQ(Count("SURV_SAV"), 0);
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'SURV_TR%'"), "0");

    // The culture classes: 37 is refused, 35 selected and listed alone.
    mode = 4;
    s = InProcess({"", "SURV", "", "", "", "", "", "n", "35", "37", "", "", "townships_ll", ""},
                  [&mode] { loadtwshape(&mode); });
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " Invalid class number... please try again...\n"), 1);
    EXPECT_TRUE(Contains(s.output, "  Culture class selected : \n  ------------------------ \n  \n"
                                   "  Class 35 = Special-Use water features (Rice field, etc.)\n  \n Input culture class ok ?"));
    EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.SURV_CUI created\n"));
    EXPECT_EQ(Count("SURV_CUI"), 0);
}

} // namespace

} // namespace xutest
