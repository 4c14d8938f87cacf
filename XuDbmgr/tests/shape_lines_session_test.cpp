// The shoreline and pipeline loaders on a scripted console: shorelines of
// the demo database as segments, one per part, with their cumulative boxes
// and mode 1 attributes; pipeline segments from two files numbered across
// files, with their attributes and dates, returning to the menu; a second
// load of each into kept tables numbers on above the first load's last.
#include "shape_session.h"

namespace xutest {

namespace {

class LineLoad : public ShapeSession
{
};

// Texas menu entry 3: the shoreline loader in mode 1.
const std::vector<std::string> kTexasShoreline = {"3", "", "", "", "", "", "", "", "", "la_shoreline", ""};

TEST_F(LineLoad, EveryPartIsASegmentWithTheAttributesOfItsRecord)
{
    ASSERT_TRUE(CopySample("la_shoreline"));
    const Session s = Load(menu::kTexas, kTexasShoreline);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ KVTX_STATE ] "));
    EXPECT_TRUE(Contains(s.output, " # of records in Shore Line File           file =       0\n"));
    // Records: one part, two parts, a null shape (refnum 4 used up), one part.
    EXPECT_EQ(Query("select refnum, bproj, bunit, script from KVTX_STATE_SHI order by refnum"),
              (Rows{{"1", "2", "fe", "37.TEXAS SHORELINE"},
                    {"2", "3", "fe", "1.234568E+007LOUISIANA SHORELINE"},
                    {"3", "3", "fe", "1.234568E+007LOUISIANA SHORELINE"},
                    {"5", "2", "fe", "42.TEXAS AGAIN"}}));
    const ShapeParts shapes = ReadShapes("la_shoreline");
    const std::vector<std::pair<int, std::vector<XYPoint>>> segments = {
        {1, shapes[0][0]}, {2, shapes[1][0]}, {3, shapes[1][1]}, {5, shapes[3][0]}};
    for (const auto& [refnum, part] : segments) {
        const Rows rows = Query("select ptnum, ptype, lat, lon from KVTX_STATE_SHV where refnum = " +
                                std::to_string(refnum) + " order by ptnum");
        ASSERT_EQ(rows.size(), part.size()) << refnum;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k][0], std::to_string(k + 1));
            EXPECT_EQ(rows[k][1], k == 0 ? "u" : "d");
            EXPECT_DOUBLE_EQ(Num(rows[k][2]), part[k].y);
            EXPECT_DOUBLE_EQ(Num(rows[k][3]), part[k].x);
        }
    }
    // The second part's box covers both parts of its shape.
    const Rows boxes = Query("select maxlon, minlon, maxlat, minlat from KVTX_STATE_SHI where refnum in (2, 3) "
                             "order by refnum");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GE(Num(boxes[1][0]), Num(boxes[0][0]));
    EXPECT_LE(Num(boxes[1][1]), Num(boxes[0][1]));
    EXPECT_GE(Num(boxes[1][2]), Num(boxes[0][2]));
    EXPECT_LE(Num(boxes[1][3]), Num(boxes[0][3]));
    double maxLon = -180;
    for (const auto& part : {shapes[1][0], shapes[1][1]})
        for (const XYPoint& p : part)
            maxLon = std::max(maxLon, p.x);
    EXPECT_NEAR(Num(boxes[1][0]), maxLon, 1e-4);
}

TEST_F(LineLoad, LouisianaShorelinesTakeNoAttribute)
{
    ASSERT_TRUE(CopySample("la_shoreline"));
    const Session s =
        Load(menu::kArcInfo, {"8", "1", "", "", "", "", "", "", "", "", "la_shoreline", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, bproj, nvl(script,'-') from KVLA_STATE_SHI order by refnum"),
              (Rows{{"1", "3", "-"}, {"2", "3", "-"}, {"3", "3", "-"}, {"5", "3", "-"}}));
}

TEST_F(LineLoad, PipelineSegmentsRunOnAcrossFilesAndTheLoaderReturnsToTheMenu)
{
    ASSERT_TRUE(CopySample("pipelines_a"));
    ASSERT_TRUE(CopySample("pipelines_b"));
    const Session s =
        Load(menu::kArcInfo, {"9", "1", "", "", "", "", "", "pipelines_a", "pipelines_b", "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "    There are  2 input files\n"));
    EXPECT_TRUE(Contains(s.output, " File # and File Name being processed :         1   pipelines_a\n"));
    EXPECT_TRUE(Contains(s.output, " File # and File Name being processed :         2   pipelines_b\n"));
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n"));
    // Back at the main menu: the closing question ends the program.
    EXPECT_TRUE(Contains(s.output, " Return to Main Menu ?"));
    const std::vector<std::string> log = FileLines(m_folder + "/xx_state_halvik.log");
    EXPECT_EQ(log, (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------",
                                             " --------------------INPUT FILE #  2--------------------"}));

    const Rows demo = Query("select nsegnum, nvl(nprodcode,' '), nvl(npipesize,' '), nvl(ntord,' '), "
                            "substr(noperator,1,25), to_char(nrevdate,'yyyymmdd') from GULF_MEXICO_PLI where nsegnum "
                            "<= 5 order by nsegnum");
    ASSERT_EQ(demo.size(), 5u);
    const Rows loaded = Query("select nsegnum, nprodcode, npipesize, ntord, noperator, nvl(to_char(nrevdate,"
                              "'yyyymmdd'),'-'), nbaseunit, nvl(nopcode,-1), ndestscod from XX_STATE_PLI order by "
                              "nsegnum");
    ASSERT_EQ(loaded.size(), 5u);
    const int segments[] = {1, 2, 3, 5, 6};
    for (std::size_t i = 0; i < 5; ++i) {
        const Row& d = demo[i];
        const std::string product = i == 1 ? "GASO" : d[1].substr(0, 4);
        const std::string date = i == 0 ? "20060512" : i == 1 ? "-" : d[5];
        EXPECT_EQ(loaded[i], (Row{std::to_string(segments[i]), product, d[2], d[3], d[4], date, " ", "-1", " "}))
            << i;
    }
    // The third record has two parts: both are stored, each opening with "u".
    const ShapeParts shapes = ReadShapes("pipelines_a");
    const Rows third = Query("select ptnum, vtype, vcurveflag, vlong, vlat from XX_STATE_PLV where refnum = 3 order "
                             "by ptnum");
    ASSERT_EQ(third.size(), shapes[2][0].size() + shapes[2][1].size());
    EXPECT_EQ(third[0][1], "u");
    EXPECT_EQ(third[shapes[2][0].size()][1], "u");
    EXPECT_EQ(third[1][1], "d");
    EXPECT_EQ(Value("select count(*) from XX_STATE_PLV where vcurveflag <> 'T'"), "0");
    EXPECT_DOUBLE_EQ(Num(third.back()[3]), shapes[2][1].back().x);
    EXPECT_DOUBLE_EQ(Num(third.back()[4]), shapes[2][1].back().y);
}

// A second load into the tables the first made (the drop question's No,
// so no access or tablespace question): its segments are numbered on
// above the first load's last, its points under them.
struct KeptTablesCase
{
    const char* name;
    std::vector<std::string> menu;
    const char* sample;
    std::vector<std::string> first, second; // the answers after the menu
    const char* info;                       // the info table and its number column
    const char* number;
    const char* vertex;
    Rows firstNumbers, bothNumbers;
};

void PrintTo(const KeptTablesCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeptTables : public LineLoad, public ::testing::WithParamInterface<KeptTablesCase>
{
};

TEST_P(KeptTables, ASecondLoadNumbersItsSegmentsAboveTheFirstLoadsLast)
{
    const KeptTablesCase& c = GetParam();
    ASSERT_TRUE(CopySample(c.sample));
    const std::string numbers =
        std::string("select ") + c.number + " from " + c.info + " order by " + c.number;
    Session s = Load(c.menu, c.first);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    ASSERT_EQ(Query(numbers), c.firstNumbers);
    const std::string last = c.firstNumbers.back()[0];
    s = Load(c.menu, c.second);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Table(s) already exist **** ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n")) << s.output;
    EXPECT_EQ(Query(numbers), c.bothNumbers);
    // The points of the second load's segments: as many segments as the first's.
    EXPECT_EQ(Value(std::string("select count(distinct refnum) from ") + c.vertex + " where refnum > " + last),
              std::to_string(c.firstNumbers.size()));
}

const KeptTablesCase kKeptTablesCases[] = {
    {"Pipelines", menu::kArcInfo, "pipelines_a", {"9", "1", "", "", "", "", "", "pipelines_a", "", "", "n"},
     {"9", "1", "", "", "", "pipelines_a", "", "", "n"}, "XX_STATE_PLI", "nsegnum", "XX_STATE_PLV",
     {{"1"}, {"2"}, {"3"}}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}},
    {"TexasShorelines", menu::kTexas, "la_shoreline", kTexasShoreline,
     {"3", "", "", "", "", "", "", "la_shoreline", ""}, "KVTX_STATE_SHI", "refnum", "KVTX_STATE_SHV",
     {{"1"}, {"2"}, {"3"}, {"5"}}, {{"1"}, {"2"}, {"3"}, {"5"}, {"6"}, {"7"}, {"8"}, {"10"}}},
};

INSTANTIATE_TEST_SUITE_P(ShapeLoads, KeptTables, ::testing::ValuesIn(kKeptTablesCases),
                         [](const ::testing::TestParamInfo<KeptTablesCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace xutest
