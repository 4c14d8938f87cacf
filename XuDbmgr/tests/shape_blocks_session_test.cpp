// The lease-block loader on a scripted console: blocks written from the
// demo database's lease blocks load back into the block bounds, info and
// outline tables with the demo's own outlines; the Louisiana South grid
// variant (US survey feet) converts back to the points PROJ projected;
// malformed inputs end with their exit codes and no row; a database error
// rolls the whole load back.
#include "shape_session.h"

#include "XuDbmgr.h"

namespace xutest {

namespace {

// Texas menu entry 2 (lease blocks, mode 2) into the default dataset
// LA_STATE: a new dataset asks the access mode and tablespaces.
std::vector<std::string> BlockAnswers(const std::string& file, bool newTables = true)
{
    std::vector<std::string> a = {"2", "", ""};
    if (newTables)
        a.insert(a.end(), {"", "", ""});
    else
        a.push_back("");
    a.insert(a.end(), {"", "", "", file, ""});
    return a;
}

class BlockLoad : public ShapeSession
{
};

TEST_F(BlockLoad, BlocksLoadBackAsTheDemoDatabaseHoldsThem)
{
    ASSERT_TRUE(CopySample("la_blocks"));
    const Session s = Load(menu::kTexas, BlockAnswers("la_blocks"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ LA_STATE ] "));
    EXPECT_TRUE(Contains(s.output, " ------  Please do not enter extension   -----\n"));
    EXPECT_TRUE(Contains(s.output, " # of records in  Lease Block Shape File           file =       0\n"));
    for (const char* index : {"LA_STATE_LBD_IDX", "LA_STATE_LBI_IDX", "LA_STATE_LBI_IDX2", "LA_STATE_LBV_IDX",
                              "LA_STATE_LBV_IDX2"})
        EXPECT_EQ(Value(std::string("select count(*) from user_indexes where index_name = '") + index + "'"), "1")
            << index;

    Rows info = Query("select areacode, lbnum, nvl(lbext,'-'), pltpri, refnum, avg_wdepth, min_wdepth, max_wdepth, "
                      "nvl(planning_area,'-') from LA_STATE_LBI order by refnum");
    ASSERT_EQ(info.size(), 13u);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(info[static_cast<std::size_t>(i)],
                  (Row{"EI", std::to_string(i + 1), i == 12 ? "N" : "-", " ", std::to_string(i + 1), "0", "0", "0", "-"}));

    // The outlines are the demo's, closing point included; the two-part
    // record holds both rings under one refnum.
    const Rows demo = Query("select refnum, ptnum, ptype, lat, lon from GULF_MEXICO_LBV where refnum <= 12 order by "
                            "refnum, ptnum");
    EXPECT_EQ(Query("select refnum, ptnum, ptype, lat, lon from LA_STATE_LBV where refnum <= 12 order by refnum, "
                    "ptnum"),
              demo);
    const Rows twoRings = Query("select ptnum, ptype, lat, lon from LA_STATE_LBV where refnum = 13 order by ptnum");
    const Rows demoRings =
        Query("select ptype, lat, lon from GULF_MEXICO_LBV where refnum in (13, 14) order by refnum, ptnum");
    ASSERT_EQ(twoRings.size(), demoRings.size());
    for (std::size_t k = 0; k < twoRings.size(); ++k)
        EXPECT_EQ(twoRings[k], (Row{std::to_string(k + 1), demoRings[k][0], demoRings[k][1], demoRings[k][2]}));

    // The block boxes: the extremes of each outline, projection 3, "fu".
    EXPECT_EQ(Query("select count(*), min(areacode), max(areacode), min(bproj), max(bproj), min(bunit), max(bunit) "
                    "from LA_STATE_LBD"),
              (Rows{{"13", "EI", "EI", "3", "3", "fu", "fu"}}));
    const Rows boxes = Query("select maxlon, minlon, maxlat, minlat from LA_STATE_LBD order by maxlon, maxlat");
    const Rows extremes =
        Query("select max(lon), min(lon), max(lat), min(lat) from LA_STATE_LBV group by refnum order by 1, 3");
    ASSERT_EQ(boxes.size(), extremes.size());
    for (std::size_t k = 0; k < boxes.size(); ++k)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(Num(boxes[k][c]), Num(extremes[k][c]), 1e-4) << k;
}

TEST_F(BlockLoad, GridFeetAreConvertedWithTheUnitsTheOperatorGave)
{
    ASSERT_TRUE(CopySample("la_blocks_xy"));
    const Session s = Load(menu::kTexas, {"2", "", "", "", "", "", "n", "n", "fe", "3", "la_blocks_xy", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<GeoPoint> source = SamplePoints("la_blocks_xy");
    const Rows stored = Query("select lat, lon from LA_STATE_LBV order by refnum, ptnum");
    ASSERT_EQ(stored.size(), source.size());
    for (std::size_t k = 0; k < stored.size(); ++k) {
        EXPECT_NEAR(Num(stored[k][0]), source[k].lat, 1e-8) << k;
        EXPECT_NEAR(Num(stored[k][1]), source[k].lon, 1e-8) << k;
    }
}

TEST_F(BlockLoad, TexasBlocksGoToTheTexasDatasetWithProjectionTwo)
{
    // No menu entry passes mode 1: the loader is called as the menu would.
    ASSERT_TRUE(CopySample("la_blocks_nulls"));
    int mode = 1;
    const Session s =
        InProcess({"", "", "", "", "", "", "", "", "la_blocks_nulls", ""}, [&mode] { ld_lblock_shp(&mode); });
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ TX_STATE ] "));
    EXPECT_EQ(Query("select count(*), min(bproj), max(bproj) from TX_STATE_LBD"), (Rows{{"2", "2", "2"}}));
}

TEST_F(BlockLoad, EmptyShapesAndSkippedRecordsUseUpTheirRefnums)
{
    ASSERT_TRUE(CopySample("la_blocks_nulls"));
    ASSERT_TRUE(CopySample("la_blocks_numeric_id"));
    Session s = Load(menu::kTexas, BlockAnswers("la_blocks_nulls"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, lbnum from LA_STATE_LBI order by refnum"), (Rows{{"1", "1"}, {"3", "3"}}));
    EXPECT_EQ(Query("select distinct refnum from LA_STATE_LBV order by refnum"), (Rows{{"1"}, {"3"}}));

    // A first field that is not a string gives no block identifier: the
    // eighth field decides, and a 1 skips the record.
    s = Load(menu::kTexas, {"2", "", "NUMERIC", "", "", "", "", "", "", "la_blocks_numeric_id", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, nvl(areacode,'-'), lbnum from NUMERIC_LBI order by refnum"),
              (Rows{{"1", "-", "0"}, {"3", "-", "0"}}));
}

TEST_F(BlockLoad, AppendingNumbersAfterTheLargestRefnum)
{
    ASSERT_TRUE(CopySample("la_blocks"));
    ASSERT_EQ(Load(menu::kTexas, BlockAnswers("la_blocks")).exitCode, 0);
    const Session s = Load(menu::kTexas, BlockAnswers("la_blocks", false));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " # of records in  Lease Block Shape File           file =      13\n"));
    EXPECT_FALSE(Contains(s.output, "CREATED INDEX"));
    EXPECT_EQ(Query("select count(*), min(refnum), max(refnum) from LA_STATE_LBI"), (Rows{{"26", "1", "26"}}));
    EXPECT_EQ(Value("select count(*) from LA_STATE_LBV where refnum = 26"), "10");
}

TEST_F(BlockLoad, InputsThatCannotBeUsedAreSaidAtTheQuestionOrEndWithTheirExitCodesAndNoRow)
{
    struct Case
    {
        const char* sample;
        const char* dataset;
        int exitCode;
        const char* line;
        const char* also = "";
    };
    // A file of the name that cannot be read is said at the question, which
    // asks again (here no more names: the answer file ends before the
    // questions, which fails the run).
    const std::string question = " Enter input SHAPE filename (no extension) : [ no more ]  *** ";
    std::filesystem::create_directory(m_folder + "/la_folder.shp");
    // A table cut inside its seventh record, beside its whole shapes.
    ASSERT_TRUE(CopySample("la_blocks"));
    for (const char* ext : {".shp", ".shx"})
        std::filesystem::rename(m_folder + "/la_blocks" + ext, m_folder + "/la_cut_dbf" + ext);
    CopyDbfCutInRecord(m_folder + "/la_blocks.dbf", m_folder + "/la_cut_dbf.dbf", 6);
    const Case cases[] = {
        {"la_blocks_no_dbf", "NODBF", 1, " *** la_blocks_no_dbf.dbf could not be opened: file not found ***\n",
         " Continue with loading ?  [ No ] "},
        {"la_blocks_no_shx", "NOSHX", 1, " *** la_blocks_no_shx.shx could not be opened: file not found ***\n"},
        {"la_blocks_no_fields", "NOFIELDS", 3, "There are no fields in this table!\n"},
        {"la_blocks_truncated", "CUT", 1,
         " *** The load of la_blocks_truncated failed: shape 3 of la_blocks_truncated.shp cannot be read ***\n"},
        {"la_cut_dbf", "CUTDBF", 1,
         " *** la_cut_dbf.dbf holds 6 whole records of the 13 its header counts: the file may be cut; nothing of it "
         "is loaded ***\n"},
        {"missing_input", "MISSING", 1, " *** missing_input.shp could not be opened: file not found ***\n"},
        {"la_folder", "FOLDER", 1, " *** la_folder.shp is a folder, not a file ***\n"},
    };
    for (const Case& c : cases) {
        CopySample(c.sample);
        const Session s = Load(menu::kTexas, {"2", "", c.dataset, "", "", "", "", "", "", c.sample, ""});
        EXPECT_EQ(s.exitCode, c.exitCode) << c.sample << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, c.line)) << c.sample << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, c.also)) << c.sample;
        EXPECT_EQ(Contains(s.output, question), Contains(s.output, " *** End of input ***")) << c.sample;
        EXPECT_FALSE(Contains(s.output, "Normal completion")) << c.sample;
        // (a table made for them, when its making was not undone with the
        // failed load, holds none)
        for (const char* suffix : {"_LBD", "_LBI", "_LBV"}) {
            const std::string table = std::string(c.dataset) + suffix;
            if (Value("select count(*) from user_tables where table_name = '" + table + "'") != "0") {
                EXPECT_EQ(Count(table), 0) << c.sample;
            }
        }
    }
}

TEST_F(BlockLoad, ADatabaseErrorRollsTheWholeLoadBack)
{
    ASSERT_TRUE(CopySample("la_blocks"));
    ASSERT_EQ(Load(menu::kTexas, BlockAnswers("la_blocks")).exitCode, 0);
    // The tenth block of the second load cannot be written.
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_full BEFORE INSERT ON LA_STATE_LBD WHEN (SELECT count(*) FROM "
                         "LA_STATE_LBD) >= 22 BEGIN SELECT RAISE(ABORT, 'no room left'); END");
    // Both answers to the error dialogue's question end the same way.
    for (const char* answer : {"", "n"}) {
        std::vector<std::string> a = BlockAnswers("la_blocks", false);
        a.push_back(answer);
        const Session s = Load(menu::kTexas, a);
        EXPECT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
        EXPECT_TRUE(Contains(s.output, " in insert into TAMBRIN.LA_STATE_LBD values("));
        EXPECT_TRUE(Contains(s.output, "Continue ? "));
        EXPECT_TRUE(Contains(s.output, " *** The load of la_blocks failed: database error ***\n")) << answer;
        EXPECT_TRUE(Contains(s.output, " *** Nothing of this load was committed: its rows were rolled back ***\n[Stop]\n"));
        EXPECT_FALSE(Contains(s.output, "Normal completion"));
        EXPECT_EQ(Count("LA_STATE_LBD"), 13);
        EXPECT_EQ(Count("LA_STATE_LBI"), 13);
        EXPECT_EQ(Value("select max(refnum) from LA_STATE_LBV"), "13");
    }
}

} // namespace

} // namespace xutest
