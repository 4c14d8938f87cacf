// Column-described directional loads (Halliburton, Schlumberger, open and
// user formats) through load_dir_n, as the loader program calls it.
#include "kvdbmgr_env.h"

#include <ctime>

namespace dmtest {
namespace {

struct Load
{
    int type = 2;
    std::string dirDataset = "DS";
    int deleteAll = 0;
    std::string file;
    int overwrite = 0;
    std::string wellId = "W1";
    std::string columnFile;
    int firstLine = 1;
    int mmsLayout = 0;
    std::string password = "tambrin";

    std::vector<std::string> Args() const
    {
        return {"load_dir_n",
                std::to_string(type),
                "",
                "0",
                dirDataset,
                std::to_string(deleteAll),
                file,
                std::to_string(overwrite),
                wellId,
                columnFile,
                std::to_string(firstLine),
                std::to_string(mmsLayout),
                "TAMBRIN",
                password,
                "TEST"};
    }
};

std::string Summary(int added, int replaced, int rows, const std::string& table = "DS_WDIR_SURV")
{
    return "Load Directional Data complete - \n" + std::to_string(added) + "  well ADDED    to Header table \n" +
           std::to_string(replaced) + "  well REPLACED in Header table \n" + std::to_string(rows) +
           "  records ADDED to " + table + " table \n";
}

std::string Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

// A Halliburton file: fifteen heading lines, then the comma lines.
std::string Halliburton(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string text;
    for (int i = 1; i <= 15; ++i)
        text += "Halliburton survey heading line " + std::to_string(i) + end;
    for (const std::string& l : lines)
        text += l + end;
    return text;
}

const std::vector<std::string> kThreeStations = {"1000.0,2.5,45.0,999.7,10.0 S,20.0 W,",
                                                 "1500.0,5.0,50.0,1498.9,25.5 N,32.0 E,",
                                                 "2000.0,7.5,55.0,1997.2,40.0 N,50.25 E,"};

const std::string kStationColumns = "select mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi from "
                                    "DS_WDIR_SURV where refnum = ";

class UserDir : public Installation
{
protected:
    void SetUp() override
    {
        Installation::SetUp();
        InstallLibrary({"LoadDesk", "settings", "TPC"});
    }
    std::string File(const std::string& name, const std::string& text)
    {
        const fs::path p = m_root / "data" / name;
        WriteAll(p, text);
        return p.string();
    }
    Load Halliburton3(const std::string& wellId = "W1")
    {
        Load l;
        l.file = File("hal_" + wellId + ".txt", Halliburton(kThreeStations));
        l.wellId = wellId;
        return l;
    }
};

TEST_F(UserDir, FirstHalliburtonLoadCreatesTheTablesAndGivesRefnumOne)
{
    const HostRun run = Host({Halliburton3().Args()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 3)});
    EXPECT_EQ(run.boxes.back().type, 0x40u); // information icon, OK
    EXPECT_EQ(Query("select refnum, well_id, to_char(entry_date,'MM/DD/YYYY'), to_char(rev_date,'MM/DD/YYYY'), "
                    "last_rev_by from DS_WDIR_HDR"),
              (Rows{{"1", "W1", Today(), Today(), "KVClient"}}));
    EXPECT_EQ(Query(kStationColumns + "1 order by mdepth"),
              (Rows{{"1000", "999.7", "2.5", "45", "-20", "-10", "0"},
                    {"1500", "1498.9", "5", "50", "32", "25.5", "0"},
                    {"2000", "1997.2", "7.5", "55", "50.25", "40", "0"}}));
    // The well tables are made with the directional ones.
    EXPECT_EQ(Count("DS_WELL_HDR"), 0);
    EXPECT_EQ(Count("DS_WDIR_TIES"), 0);
    EXPECT_EQ(ReadAll(DebugLog()), "load_dir_n - beginDbLoad \r\ncalling load_userdir_n\r\nload_userdir_n - begin\r\n"
                                   "load_userdir_n - end\r\nreturn from load_userdir_n\r\nload_dir_n - end\r\n");
}

TEST_F(UserDir, ReloadWithOverwriteReplacesTheWellUnderANewRefnum)
{
    ASSERT_EQ(Host({Halliburton3("W1").Args(), Halliburton3("W2").Args()}).exitCode, 0);
    Load again;
    again.overwrite = 1;
    again.file = File("hal_again.txt", Halliburton({"3000.0,1.0,10.0,2999.0,1.0 N,2.0 E,"}));
    const HostRun run = Host({again.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(0, 1, 1)});
    EXPECT_EQ(Query("select refnum, well_id from DS_WDIR_HDR order by refnum"), (Rows{{"2", "W2"}, {"3", "W1"}}));
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV where refnum = 3"), (Rows{{"3000"}}));
    EXPECT_EQ(Count("DS_WDIR_SURV"), 4);
}

TEST_F(UserDir, ExistingWellWithoutOverwriteEndsTheLoad)
{
    ASSERT_EQ(Host({Halliburton3().Args()}).exitCode, 0);
    Load again = Halliburton3();
    again.file = File("hal_again.txt", Halliburton({"3000.0,1.0,10.0,2999.0,1.0 N,2.0 E,"}));
    const HostRun run = Host({again.Args()});
    EXPECT_EQ(run.Texts(),
              std::vector<std::string>{"This Well ID exists in data base - \nUser selects not to overwrite it --> EXIT "});
    EXPECT_EQ(Count("DS_WDIR_HDR"), 1);
    EXPECT_EQ(Count("DS_WDIR_SURV"), 3);
}

TEST_F(UserDir, DeleteAllClearsTheDatasetOrRefusesAnEmptyOne)
{
    Load first = Halliburton3();
    first.deleteAll = 1;
    // No header table yet: nothing to delete.
    HostRun run = Host({first.Args()});
    ASSERT_FALSE(run.boxes.empty());
    EXPECT_EQ(run.boxes.back().text, "Unable to delete well directional dataset");
    ASSERT_EQ(Host({Halliburton3("W1").Args(), Halliburton3("W2").Args()}).exitCode, 0);
    Load all = Halliburton3("W3");
    all.deleteAll = 1;
    run = Host({all.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 3)});
    EXPECT_EQ(Query("select refnum, well_id from DS_WDIR_HDR"), (Rows{{"1", "W3"}}));
    EXPECT_EQ(Count("DS_WDIR_SURV"), 3);
    // The header table is empty now but for W3; emptied, a further
    // delete-all finds nothing.
    Sql({"delete from DS_WDIR_HDR"});
    run = Host({all.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Unable to delete well directional dataset"});
}

TEST_F(UserDir, LastLineWithoutLineEndIsLoaded)
{
    Load l = Halliburton3();
    std::string text = Halliburton(kThreeStations);
    text.resize(text.size() - 2);
    l.file = File("noend.txt", text);
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 3)});
    EXPECT_EQ(Count("DS_WDIR_SURV"), 3);
}

TEST_F(UserDir, FailedStationInsertLeavesTheTablesAsTheyWere)
{
    ASSERT_EQ(Host({Halliburton3().Args()}).exitCode, 0);
    // MDEPTH holds five digits: the second station fails.
    Load bad = Halliburton3();
    bad.overwrite = 1;
    bad.file = File("bad.txt", Halliburton({"3000.0,1.0,10.0,2999.0,1.0 N,2.0 E,", "123456.0,1,1,1,1 N,1 E,"}));
    const HostRun run = Host({bad.Args()});
    ASSERT_EQ(run.boxes.size(), 2u) << run.output;
    EXPECT_NE(run.boxes[0].text.find("ORA-"), std::string::npos) << run.boxes[0].text;
    EXPECT_EQ(run.boxes[1].text, "Load Directional Data failed - nothing of this load was written");
    EXPECT_EQ(Query("select refnum, well_id from DS_WDIR_HDR"), (Rows{{"1", "W1"}}));
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV order by mdepth"), (Rows{{"1000"}, {"1500"}, {"2000"}}));
}

// A file of no station line (its headings alone, or empty) is no well:
// the load fails, naming the file and the well, and the tables stay as
// they were (the well it would replace included).
TEST_F(UserDir, AFileOfNoStationLineIsNoWell)
{
    ASSERT_EQ(Host({Halliburton3().Args()}).exitCode, 0);
    const Rows stations = Query(kStationColumns + "1 order by mdepth");
    for (const auto& [name, text] : {std::pair{"headings.txt", Halliburton({})}, {"empty.txt", std::string()}}) {
        SCOPED_TRACE(name);
        Load l = Halliburton3();
        l.overwrite = 1;
        l.file = File(name, text);
        const HostRun run = Host({l.Args()});
        EXPECT_EQ(run.Texts(), (std::vector<std::string>{"Load Directional Data failed - " + l.file +
                                                             " holds no station line of the well W1: it was not loaded",
                                                         "Load Directional Data failed - nothing of this load was "
                                                         "written"}));
        EXPECT_EQ(Query("select refnum, well_id from DS_WDIR_HDR"), (Rows{{"1", "W1"}}));
        EXPECT_EQ(Query(kStationColumns + "1 order by mdepth"), stations);
    }
}

TEST_F(UserDir, DatasetNamesThatCannotNameTablesAreRefused)
{
    for (const char* name : {"DS;DROP", "1DS", "", "DATASET_TOO_LONG"}) {
        Load l = Halliburton3();
        l.dirDataset = name;
        const HostRun run = Host({l.Args()});
        EXPECT_EQ(run.Texts(), std::vector<std::string>{std::string("Invalid dataset name - ") + name});
    }
    EXPECT_EQ(Value("select count(*) from all_tables where table_name like '%WDIR%'"), "0");
}

// A user format: the user's column-definition file and first data line.
class UserFormat : public UserDir
{
protected:
    Load User(const std::string& columns, const std::vector<std::string>& lines, int type = 5)
    {
        Load l;
        l.type = type;
        l.columnFile = File("user.def", columns);
        std::string text = "User survey\n";
        for (const std::string& line : lines)
            text += line + "\n";
        l.file = File("user.txt", text);
        l.firstLine = 2;
        return l;
    }
};

const char* const kMdTvdColumns = "MDEPTH 1 8 FLOAT TVD 10 17 FLOAT XOFFSET 19 30 FLOAT YOFFSET 32 43 FLOAT";

TEST_F(UserFormat, OffsetsTakeTheirSignFromTheDirectionLetter)
{
    const Load l = User(kMdTvdColumns, {"  1000.0   999.0   123.4 W      -50.0 S",
                                        "  1100.0  1098.0   123.4 E       50.0 N"});
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 2)});
    EXPECT_EQ(Query("select mdepth, tvd, xoffset, yoffset from DS_WDIR_SURV order by mdepth"),
              (Rows{{"1000", "999", "-123.4", "-50"}, {"1100", "1098", "123.4", "50"}}));
}

TEST_F(UserFormat, NegativeDepthAnsweredNoIsStoredAsReadSoFar)
{
    const Load l = User(kMdTvdColumns, {"  1000.0   999.0      10 E         10 N",
                                        "  -100.0   999.0      10 E         10 N",
                                        "  1200.0  1199.0      10 E         10 N"});
    const HostRun no = Host({l.Args()}, {7});
    ASSERT_EQ(no.boxes.size(), 2u) << no.output;
    EXPECT_EQ(no.boxes[0].text, "Detected Negative Value for MD at record = 2\r\n  -100.0   999.0      10 E         10 N"
                                "\r\nData file must be corrected prior to loading again\r\nDo you want to STOP loading?");
    EXPECT_EQ(no.boxes[0].type, 0x4u);
    EXPECT_EQ(no.boxes[1].text, Summary(1, 0, 3));
    EXPECT_EQ(Query("select mdepth, tvd, xoffset from DS_WDIR_SURV order by mdepth"),
              (Rows{{"-100", "0", "0"}, {"1000", "999", "10"}, {"1200", "1199", "10"}}));

    // Answered Yes: the line and those after it are not loaded.
    Load yes = l;
    yes.overwrite = 1;
    const HostRun stop = Host({yes.Args()}, {6});
    ASSERT_EQ(stop.boxes.size(), 2u) << stop.output;
    EXPECT_EQ(stop.boxes[1].text, Summary(0, 1, 1));
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV"), (Rows{{"1000"}}));
}

TEST_F(UserFormat, UnreadableFieldAsksWhetherToStop)
{
    const Load l = User("MDEPTH 1 8 INTEGER TVD 10 17 FLOAT", {"  1000.0   999.0", "  1100.0   abcde", "  1200.0  1199.0"});
    // The field's own message (OK) comes before the question.
    const HostRun no = Host({l.Args()}, {1, 7});
    const std::vector<std::string> expected = {
        "Invalid input of float type-   abcde",
        "Unable to retrieve TVD[10,17] at record 2\r\n  1100.0   abcde\r\nThe software need your input prior to "
        "continue loading\r\nDo you want to STOP loading?",
        Summary(1, 0, 2)};
    EXPECT_EQ(no.Texts(), expected);
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV order by mdepth"), (Rows{{"1000"}, {"1200"}}));
    Load again = l;
    again.overwrite = 1;
    const HostRun yes = Host({again.Args()}, {1, 6});
    EXPECT_EQ(yes.boxes.back().text, Summary(0, 1, 1));
}

// Blank lines among the stations and after them are passed over, where
// the first of them ended the loading: every station is stored, and the
// summary counts them.
TEST_F(UserFormat, BlankLinesAmongTheStationsArePassedOver)
{
    Load hal = Halliburton3();
    hal.file = File("blank.txt", Halliburton({kThreeStations[0], "", kThreeStations[1], "   ", kThreeStations[2], ""}));
    EXPECT_EQ(Host({hal.Args()}).Texts(), std::vector<std::string>{Summary(1, 0, 3)});
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV order by mdepth"), (Rows{{"1000"}, {"1500"}, {"2000"}}));
    Load user = User(kMdTvdColumns, {"  3000.0  2999.0      10 E         10 N", "",
                                     "  3100.0  3099.0      10 E         10 N", ""});
    user.wellId = "W2";
    EXPECT_EQ(Host({user.Args()}).Texts(), std::vector<std::string>{Summary(1, 0, 2)});
    EXPECT_EQ(Query("select s.mdepth from DS_WDIR_SURV s, DS_WDIR_HDR h where s.refnum = h.refnum and "
                    "h.well_id = 'W2' order by s.mdepth"),
              (Rows{{"3000"}, {"3100"}}));
}

// The file's last line without its line end, ending inside a value: it may
// be cut there, so its station is not loaded, and the load says so (as the
// other loaders check their records); a shorter line with its line end is
// whole, its values read as they stand.
TEST_F(UserFormat, ALastLineCutInsideAValueIsNotLoadedAndSaid)
{
    Load l = User(kMdTvdColumns, {"  1000.0   999.0   123.4 W      -50.0 S",
                                  "  1100.0  1098.0   123.4 E       50.0 N"});
    l.file = File("user.txt", "User survey\n  1000.0   999.0   123.4 W      -50.0 S\n"
                              "  1100.0  1098.0   123.4 E       50.0 N\n  1200.0  11");
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), (std::vector<std::string>{"A line of " + l.file + " was not loaded: line 4 ends at column 12, "
                                                     "before the YOFFSET: the file may be cut",
                                                     Summary(1, 0, 2)}));
    EXPECT_EQ(Query("select mdepth, tvd from DS_WDIR_SURV order by mdepth"),
              (Rows{{"1000", "999"}, {"1100", "1098"}}));
}

TEST_F(UserFormat, WellIdColumnStartsANewWellForEachIdentifier)
{
    const Load l = User("WELL_ID 1 6 STRING MDEPTH 8 15 FLOAT",
                        {"well-a  1000.0", "well-a  1100.0", "well-b  2000.0", "well-b  2100.0", "well-b  2200.0"});
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(2, 0, 5)});
    EXPECT_EQ(Query("select h.well_id, count(*) from DS_WDIR_HDR h, DS_WDIR_SURV s where h.refnum = s.refnum "
                    "group by h.well_id order by h.well_id"),
              (Rows{{"WELL-A", "2"}, {"WELL-B", "3"}}));
}

TEST_F(UserFormat, UserFileWithMmsFlagOnlyCountsWithTypeFive)
{
    // Type 6 with the flag goes to the column-described loader; a first
    // line of 0 counts as 1, so the heading line is a data line here.
    Load l = User("MDEPTH 1 8 FLOAT TVD 10 17 FLOAT", {"  1000.0   999.0"}, 6);
    l.mmsLayout = 1;
    l.firstLine = 0;
    const HostRun run = Host({l.Args()}, {1, 7});
    const std::string log = ReadAll(DebugLog());
    EXPECT_NE(log.find("calling load_userdir_n"), std::string::npos) << log;
    EXPECT_EQ(log.find("load_mmsdir_n"), std::string::npos) << log;
    EXPECT_EQ(Query("select mdepth from DS_WDIR_SURV"), (Rows{{"1000"}}));
    EXPECT_EQ(run.boxes.back().text, Summary(1, 0, 1));
}

TEST_F(UserFormat, MissingColumnFileEndsTheLoad)
{
    Load l = User(kMdTvdColumns, {"  1000.0   999.0"});
    l.columnFile = (m_root / "none.def").string();
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Unable to open input Col Def File - " + l.columnFile});
    EXPECT_EQ(Value("select count(*) from all_tables where table_name = 'DS_WDIR_HDR'"), "0");
}

TEST_F(UserDir, SchlumbergerIdentifierFromTheApiLine)
{
    std::string text;
    for (int i = 1; i <= 55; ++i) {
        if (i == 40)
            text += "API NUMBER OF THE WELL     608174001200 more text\r\n";
        else if (i == 3)
            text += "APIshort\r\n"; // ten characters or fewer: passed over
        else
            text += "Schlumberger listing heading " + std::to_string(i) + "\r\n";
    }
    char line[128];
    std::snprintf(line, sizeof line, "%12.2f%10.2f%10.2f%12.2f%11.2f N%11.2f W\r\n", 1000.0, 1.5, 30.0, 999.9, 5.0,
                  7.0);
    text += line;
    Load l;
    l.type = 3;
    l.wellId = "";
    l.file = File("schl.txt", text);
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 1)});
    EXPECT_EQ(Query("select well_id from DS_WDIR_HDR"), (Rows{{"608174001200"}}));
    EXPECT_EQ(Query("select mdepth, inc_ang, azimuth, tvd, yoffset, xoffset from DS_WDIR_SURV"),
              (Rows{{"1000", "1.5", "30", "999.9", "5", "-7"}}));
    // Without the line the well identifier is not valid.
    l.file = File("schl2.txt", "no identifier here at all\r\n");
    const HostRun none = Host({l.Args()});
    EXPECT_EQ(none.Texts(), std::vector<std::string>{"Well ID is not valid.  Please check your input data file"});
}

TEST_F(UserDir, OpenFormatReadsItsVendorColumns)
{
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "open format heading " + std::to_string(i) + "\n";
    char line[128];
    std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%12.2f E%12.2f S\n", 500.0, 499.5, 3.25, 120.0, 8.5,
                  4.5);
    text += line;
    Load l;
    l.type = 4;
    l.file = File("open.txt", text);
    const HostRun run = Host({l.Args()});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(1, 0, 1)});
    EXPECT_EQ(Query("select mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi from DS_WDIR_SURV"),
              (Rows{{"500", "499.5", "3.25", "120", "8.5", "-4.5", "120"}}));
}

} // namespace
} // namespace dmtest
