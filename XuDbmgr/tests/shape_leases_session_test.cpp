// The LA DNR lease loaders and the onshore lease-history loader on a
// scripted console: lease numbers by the two rules, header rows from the
// sequence with their fixed values, known leases updated with their
// outline replaced, records without a lease number skipped, the summary,
// the return to the menu, the operator statements without their table,
// the logon text field blanked; onshore leases, tracts and lessees by field
// position and name, with open rings closed.
#include "shape_session.h"

#include "gdrv.h"
#include "ora_cursor.h"
#include "shape_cores_p.h"
#include "shapesamples.h"

namespace xutest {

namespace {

TEST(LeaseNumbers, FollowTheirRules)
{
    struct Case
    {
        const char* text;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"SL 21345", "21345", "21345"}, {"21345", "21345", "45"},       {"SL 1345", "01345", "1345"},
        {"345", "00345", ""},           {"SL 123456", "12345", "123456"}, {"12 345", "12345", "345"},
        {"SL 12 34", "01234", "1234"},  {"SL12345", "02345", "2345"},     {"SL 1234567890123", "12345", "1234567890"},
        {"SL", "", ""},                 {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xudbmgr::shape::LeaseNumberA(c.text), c.a) << c.text;
        EXPECT_EQ(xudbmgr::shape::LeaseNumberB(c.text), c.b) << c.text;
    }
}

class LeaseLoad : public ShapeSession
{
protected:
    // LA DNR entry 6 (new leases) or 8 (releases).
    Session LoadLeases(const char* entry, const std::string& file, const std::vector<std::string>& tables)
    {
        return LaDnrLeases(entry, file, tables);
    }
};

TEST_F(LeaseLoad, NewLeasesGetHeaderRowsOutlinesAndASummary)
{
    ASSERT_TRUE(CopySample("la_new_leases"));
    const Session s = LoadLeases("6", "la_new_leases", kNewTables);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Create new leases info tables from LaDNS Shape file     \n"));
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ LA_KVSTLEH ] "));
    EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.LA_KVSTLEH_LEH created\n"));
    EXPECT_TRUE(Contains(s.output, " Sequence TAMBRIN.LA_KVSTLEH_LEH_SEQ created\n"));
    EXPECT_TRUE(Contains(s.output, " *** Record 6: no lease number in \"SL\"; the record is not loaded ***\n"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.LA_KVSTLEH_LEH_IDX created\n"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.LA_KVSTLEH_LEH_IDX3 created\n"));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          0\n"
                                   " Number of   new LEH records            =          5\n"
                                   " Number of updated LEH records          =          1\n"
                                   " Number of skipped records              =          1\n"
                                   " Total number of LEL records            =          7\n"));
    EXPECT_FALSE(Contains(s.output, "Normal completion"));
    EXPECT_TRUE(Contains(s.output, " Return to Main Menu ?"));
    EXPECT_EQ(FileLines(m_folder + "/la_kvstleh_.log"),
              (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------",
                                        " Units answered : meters; grid X/Y are read in meters"}));

    EXPECT_EQ(Query("select REFNUM, LENUM, AREACODE, LBNUM, LBEXT, STAT, MINER, INT, LEFLAG, PLOTFLG, LYEARS, "
                    "nvl(LPLANA,'-'), to_char(SDATE,'yyyymmdd'), to_char(REVDATE,'yyyymmdd') from LA_KVSTLEH_LEH "
                    "where REFNUM = 1"),
              (Rows{{"1", "21345", "17000", "1", "   ", "ACTIVE 5 YRS", "OIL & GAS", "Y", "4", "Y", "0", "-",
                     "20080315", "20080315"}}));
    EXPECT_EQ(Query("select ACR, BONA, BON from LA_KVSTLEH_LEH where REFNUM = 1"), (Rows{{"100.5", "250", "25125"}}));
    EXPECT_EQ(Query("select REFNUM, LENUM from LA_KVSTLEH_LEH order by REFNUM"),
              (Rows{{"1", "21345"}, {"2", "01345"}, {"3", "00345"}, {"4", "01234"}, {"5", "12345"}}));
    // A date field without a value gives no date.
    EXPECT_EQ(Value("select nvl(to_char(SDATE,'yyyymmdd'),'-') from LA_KVSTLEH_LEH where REFNUM = 3"), "-");
    // The operator name is the tenth field, cut at 31.
    const Rows opn = Query("select OPN from LA_KVSTLEH_LEH where REFNUM = 5");
    const Rows demo = Query("select substr(opn,1,31) from GULF_MEXICO_LEH where refnum = 5");
    EXPECT_EQ(opn, demo);

    // Lease 01345 appears twice: the second record updates it and replaces
    // its outline with the seventh shape's, shifted to NAD27.
    ExpectShiftedOutline(Query("select PTNUM, LAT, LON from LA_KVSTLEH_LEL where REFNUM = 2 order by PTNUM"),
                         "la_new_leases", 7);
    EXPECT_EQ(Value("select count(distinct refnum) from LA_KVSTLEH_LEL"), "5");
    EXPECT_EQ(Count("LA_KVSTLEH_LEO"), 0);
    EXPECT_EQ(Count("LA_KVSTLEH_LEL2"), 0);
}

TEST_F(LeaseLoad, ASecondRunUpdatesKnownLeasesAndADropStartsAgain)
{
    ASSERT_TRUE(CopySample("la_new_leases"));
    ASSERT_EQ(LoadLeases("6", "la_new_leases", kNewTables).exitCode, 0);
    const long lines = Count("LA_KVSTLEH_LEL");
    Session s = LoadLeases("6", "la_new_leases", kKeep);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Drop ALL Lease History tables ? [ Yes ] "));
    EXPECT_FALSE(Contains(s.output, "---- Database Access Modes ----"));
    EXPECT_FALSE(Contains(s.output, " Index TAMBRIN"));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          5\n"
                                   " Number of   new LEH records            =          0\n"
                                   " Number of updated LEH records          =          6\n"));
    EXPECT_EQ(Query("select count(*), max(REFNUM) from LA_KVSTLEH_LEH"), (Rows{{"5", "5"}}));
    EXPECT_EQ(Count("LA_KVSTLEH_LEL"), lines);

    s = LoadLeases("6", "la_new_leases", {"", "", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.LA_KVSTLEH_LEH dropped\n"
                                   " Sequence TAMBRIN.LA_KVSTLEH_LEH_seq dropped\n"));
    EXPECT_EQ(Query("select min(REFNUM), max(REFNUM) from LA_KVSTLEH_LEH"), (Rows{{"1", "5"}}));
}

TEST_F(LeaseLoad, ReleasesTakeOnlyTheLeaseNumber)
{
    ASSERT_TRUE(CopySample("la_releases"));
    const Session s = LoadLeases("8", "la_releases", kNewTables);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Create Recent Lease tables from Shape file     \n"));
    EXPECT_EQ(Query("select LENUM, nvl(LBEXT,'-'), nvl(OPN,'-'), ACR, BON, INT, LPLANA, LYEARS from LA_KVSTLEH_LEH "
                    "order by REFNUM"),
              (Rows{{"21345", "-", "-", "0", "0", "N", "C", "5"},
                    {"45", "-", "-", "0", "0", "N", "C", "5"},
                    {"1345", "-", "-", "0", "0", "N", "C", "5"},
                    {"123456789", "-", "-", "0", "0", "N", "C", "5"}}));
    EXPECT_TRUE(Contains(s.output, " *** Record 4: no lease number in \"345\"; the record is not loaded ***\n"));
}

// Both loaders prepare the operator statements before the .dbf is opened:
// without the operator table the Oracle error dialogue comes, nothing of
// the file is loaded and the menu returns (the tables made anew go with
// the making the dialogue's rollback undoes).
TEST_F(LeaseLoad, AMissingOperatorTableGivesTheOracleErrorDialogue)
{
    ASSERT_TRUE(CopySample("la_new_leases"));
    {
        kvora::Cursor c(*m_session);
        c.Parse("drop table TAMBRIN.KVI_OPERATORS");
        c.Execute();
    }
    for (const char* entry : {"6", "8"}) {
        // New tables each time; then the dialogue's Yes.
        std::vector<std::string> a = {entry, "", ""};
        a.insert(a.end(), kNewTables.begin(), kNewTables.end());
        a.insert(a.end(), {"n", "", "me", "4", "la_new_leases", "", "", "n"});
        const Session s = Load(menu::kLaDnr, a);
        // The run ends as a failed load.
        EXPECT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-00942")) << entry << s.output;
        EXPECT_TRUE(Contains(s.output, " Return to Main Menu ?")) << entry;
        EXPECT_FALSE(Contains(s.output, "Number of   new LEH records")) << entry;
        EXPECT_TRUE(Contains(s.output, " *** The load rolled back the making of the tables of LA_KVSTLEH: the "
                                       "database undid what it had made, and the tables of LA_KVSTLEH are as they "
                                       "were before the load ***"))
            << entry << s.output;
        EXPECT_EQ(Value("select count(*) from user_tables where table_name like 'LA_KVSTLEH%'"), "0")
            << entry;
    }
}

// After the first question the loaders blank the 80-character field the
// shell keeps with the logon (its default input folder); No leaves it.
TEST_F(LeaseLoad, TheLogonTextFieldIsBlankedAfterTheFirstQuestion)
{
    struct Case
    {
        bool releases;
        const char* answer;
        bool blanked;
    };
    const Case cases[] = {{false, "n", false}, {false, "y", true}, {true, "n", false}, {true, "y", true}};
    for (const Case& c : cases) {
        xudbmgr::shared.inputFolder = "/data/leases";
        int mode = 2;
        const Session s = InProcess({c.answer}, [&] {
            if (c.releases)
                ld_releasesh(&mode);
            else
                ld_newleash(&mode);
        });
        EXPECT_EQ(xudbmgr::shared.inputFolder.Trimmed().empty(), c.blanked)
            << c.releases << c.answer << s.output;
        EXPECT_EQ(Contains(s.output, " Enter Oracle Dataset : [ LA_KVSTLEH ] "), c.blanked) << s.output;
    }
    xudbmgr::shared.inputFolder.Blank();
}

class OnshoreLoad : public ShapeSession
{
protected:
    // The onshore loader (ARC INFO entry 7): its own menu, one pass of
    // `selection` into dataset ONS, then 16.
    Session Pass(const char* selection, const std::string& file, bool newTables = true)
    {
        std::vector<std::string> a = {"7", selection, "", "ONS"};
        if (newTables)
            a.insert(a.end(), {"", "", ""});
        else
            a.push_back("");
        a.insert(a.end(), {file, "", "16"});
        return Load(menu::kArcInfo, a);
    }
};

TEST_F(OnshoreLoad, LeaseShapesAreClosedAndTheMenuComesBack)
{
    ASSERT_TRUE(CopySample("onshore_LSE"));
    const Session s = Pass("1", "onshore_LSE");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Reads Halvik Shape file of Onshore Leases data \n"));
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n[Stop]\n \n Main Menu Options :\n"));
    EXPECT_TRUE(Contains(s.output, " ***** Operator Exit *****\n[Stop]\n"));
    EXPECT_EQ(Query("select REFNUM, AREA, PERIMETER, LEASE, LEASE_ID, LCN from ONS_LSEI order by REFNUM"),
              (Rows{{"1", "10.5", "2.25", "11", "111", "LCN0000001"},
                    {"2", "11.5", "3.25", "12", "112", "LCN0000002"},
                    {"3", "12.5", "4.25", "13", "113", "LCN0000003"}}));
    // A closed ring keeps its five points; an open one, and one whose last
    // point differs in longitude only, get the first point again.
    EXPECT_EQ(Query("select refnum, count(*) from ONS_LSEV group by refnum order by refnum"),
              (Rows{{"1", "5"}, {"2", "6"}, {"3", "6"}}));
    EXPECT_EQ(Query("select a.lat = b.lat and a.lon = b.lon, b.ptype from ONS_LSEV a, ONS_LSEV b where a.refnum = 2 "
                    "and b.refnum = 2 and a.ptnum = 1 and b.ptnum = 6"),
              (Rows{{"1", "d"}}));

    // A second pass appends after the largest refnum; the indexes are there.
    const Session again = Pass("1", "onshore_LSE", false);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(Contains(again.output, " # of records in State /  County            file =       3\n"));
    EXPECT_EQ(Query("select min(REFNUM), max(REFNUM) from ONS_LSEI"), (Rows{{"1", "6"}}));
}

TEST_F(OnshoreLoad, TractsAndLesseesTakeTheirColumnsByPositionAndName)
{
    ASSERT_TRUE(CopySample("onshore_LTR"));
    ASSERT_TRUE(CopySample("onshore_LSS"));
    Session s = Pass("3", "onshore_LTR");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select REFNUM, TRACT, TRACT_ID, LCN, LTCN, POLY_SEQ_I, LCN_KEY from ONS_LTRI"),
              (Rows{{"1", "31", "331", "LCN0000001", "A", "1", "LCN0000001-A"}}));
    s = Pass("4", "onshore_LSS");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'ONS_LSS%' and object_type = 'TABLE'"),
              "1");
    EXPECT_EQ(Query("select REFNUM, LCN, LESSEE_NAM, GROUP_ID, DATE_OPEN, FROM_FORM_NAM, TO_FORM_NAM, ASSIGNE_NAM, "
                    "WORK_INT, NET_ACRES, LCN_KEY from ONS_LSSI order by REFNUM"),
              (Rows{{"1", "LCN0000001", "BAYOU STATE OIL", "7", "19970611", "MIOCENE ONE", "MIOCENE NINE",
                     "GULF ASSIGNEE", ".5", "40", "LCN0000001-A"},
                    {"2", "LCN0000002", "CYPRESS POINT OIL", "0", "0", kNull, kNull, kNull, "1", "0", kNull}}));
}

TEST_F(OnshoreLoad, AShapeThatCannotBeReadGoesBackToTheMainMenu)
{
    // Two shapes, and a third attribute record without its shape.
    shapesamples::ShapeSet set;
    set.fields = {{"AREA", 'N', 10, 2}};
    const shapesamples::Part square = shapesamples::AsPart(shapesamples::Rectangle({30.0, -92.0}, 0.01, 0.01));
    set.records.assign(2, {{"1.5"}, {square}});
    std::string error;
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/ons_bad", set, error)) << error;
    set.records.push_back({{"2.5"}, {square}});
    ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/ons_three", set, error)) << error;
    std::filesystem::copy_file(m_folder + "/ons_three.dbf", m_folder + "/ons_bad.dbf",
                               std::filesystem::copy_options::overwrite_existing);
    const Session s = Load(menu::kArcInfo, {"7", "1", "", "ONS", "", "", "", "ons_bad", "", "n"});
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "shape 3 of ons_bad.shp cannot be read")) << s.output;
    // The loader's own menu is not shown again.
    EXPECT_EQ(s.output.find(" Main Menu Options :\n          1.  Load *LSE"),
              s.output.rfind(" Main Menu Options :\n          1.  Load *LSE"));
    EXPECT_EQ(Count("ONS_LSEI"), 0);
}

TEST_F(OnshoreLoad, TheLoadersMenuEndsOnAnInvalidSelection)
{
    const Session s = Load(menu::kArcInfo, {"7", "5"});
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ***** Error.... Invalid Selection ***** \n"));
    EXPECT_FALSE(Contains(s.output, " ***** Error.... Invalid Selection ***** \n[Stop]"));
}

} // namespace

} // namespace xutest
