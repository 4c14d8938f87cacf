// The Halvik shape loaders on a scripted console: a chain of passes over
// one delivery's files into a new dataset, checked in the database
// afterwards.  The ownership set (OWN polygons, PHD headers, PGT grantors)
// gives header rows, outlines, merges of known leases and operators; the
// lease set (LSE, LHD, LSS, LTR, LSR) header rows, terms, operators, tract
// outlines and lessee rows.
#include "shape_session.h"

#include "lease_shapes_p.h"
#include "shapesamples.h"

namespace xutest {

namespace {

using shapesamples::FieldDef;
using shapesamples::Part;

Part Square(double lat, double lon)
{
    return shapesamples::AsPart(shapesamples::Rectangle({lat, lon}, 0.01, 0.01));
}

class HalvikShapes : public ShapeSession
{
protected:
    void Write(const std::string& base, const std::vector<FieldDef>& fields,
               const std::vector<std::vector<std::string>>& values, const std::vector<Part>& parts = {})
    {
        shapesamples::ShapeSet set;
        set.fields = fields;
        for (std::size_t i = 0; i < values.size(); ++i)
            set.records.push_back({values[i], parts.empty() ? std::vector<Part>{} : std::vector<Part>{parts[i]}});
        std::string error;
        ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/" + base, set, error, !parts.empty())) << error;
    }
};

TEST_F(HalvikShapes, OwnershipPassesBuildLeasesOutlinesAndOperators)
{
    Write("la045own", {{"PCN", 'C', 16, 0}, {"AREA", 'N', 12, 3}, {"PERIMETER", 'N', 12, 3}, {"POLY_SEQ_I", 'N', 8, 0}},
          {{"LA0451234567", "640.5", "12.25", "990105"}, {"LA04598765", "10", "1", "0"}},
          {Square(30.0, -92.0), Square(30.5, -92.5)});
    Write("la045phd",
          {{"PCN", 'C', 16, 0}, {"DEED_ACRES", 'N', 12, 3}, {"CALC_ACRES", 'N', 12, 3}, {"REVISION_D", 'N', 8, 0},
           {"CAPTURE_DA", 'N', 8, 0}},
          {{"LA0451234567", "10.5", "11.5", "20010231", "20001301"}, {"LA045NEW001", "1", "2", "20020202", "0"}});
    Write("la045pgt", {{"PCN", 'C', 16, 0}, {"GRANTOR_NA", 'C', 70, 0}, {"GRANTEE_NA", 'C', 70, 0}},
          {{"LA0451234567", "acme oil", "beta gas"}, {"LA04598765", "", "BETA GAS"}, {"LA045ZZZ", "", "gamma"}});
    // Main menu 8, HALVIK ownership 5; selection 1, LA_TOWN; the operator
    // table's and the lease tables' access modes and tablespaces; the file;
    // then PHD and PGT keeping the tables, and on past PGT.
    const Session s = Load({"8", "5"}, {"",  "",  "", "", "", "", "", "", "la045own", "", "", "", "", "",
                                        "", "", "", "", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " **** Otion 1:       Load OWN.dbf and OWN.shp        **** \n"));
    EXPECT_TRUE(Contains(s.output, " Reference Number being processed :       1  # points      5\n"));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          0\n"
                                   " Number of input    LEH records         =          2\n"
                                   " Number of   new    LEH records         =          2\n"
                                   " Number of modified LEH records         =          0\n"
                                   " Total number of    LEL records         =          2\n"));
    EXPECT_TRUE(Contains(s.output, " ***::Load Property Ownership Header [PHD] completed.  \n"));
    EXPECT_TRUE(Contains(s.output, " Updated lease number :0451234567  reference number      1\n"));
    EXPECT_TRUE(Contains(s.output, " Updated Lease Number  :04598765  \n"));
    EXPECT_TRUE(Contains(s.output, " ***::Load Grantor/Assignor/Depth    [PGT] completed.  \n"));
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
    // The dates the calendar does not have are stored as fixdate mends them
    // (31 February is 28 February) or, where it makes none (month 13), as
    // none, each said with its record (the log is that of the last pass).
    for (const char* line : {" *** Record      1 of la045phd.dbf: REVISION_D 20010231 is no date: stored as 20010228 ***",
                             " *** Record      1 of la045phd.dbf: CAPTURE_DA 20001301 is no date: stored without it ***"})
        EXPECT_EQ(Occurrences(s.output, std::string(line) + "\n"), 1) << line << "\n" << s.output;
    EXPECT_EQ(FileLines(m_folder + "/la_town_.log"),
              std::vector<std::string>{" --------------------INPUT FILE #  1--------------------"});

    // The new lease of PHD is numbered after the two stored rows; the
    // merged one keeps its number and takes the acreage and dates.
    EXPECT_EQ(Query("select REFNUM, AREACODE, LENUM, ACR, INITA, nvl(to_char(REVDATE,'yyyymmdd'),'-'), "
                    "nvl(to_char(EFDATE,'yyyymmdd'),'-'), nvl(OPN,'-'), nvl(OPC,-1), STAT, LEFLAG "
                    "from LA_TOWN_LEH order by REFNUM"),
              (Rows{{"1", "LA045", "0451234567", "10.5", "11.5", "20010228", "-", "BETA GAS", "1", "ACTIVE 5 YRS", "4"},
                    {"2", "LA045", "04598765", "0", "0", "-", "-", "BETA GAS", "1", "ACTIVE 5 YRS", "4"},
                    {"4", "LA045", "045NEW001", "0", "0", "-", "-", "-", "0", "ACTIVE 5 YRS", "4"}}));
    EXPECT_EQ(Query("select REFNUM, count(*), round(min(LAT),3), round(max(LON),3) from LA_TOWN_LEL "
                    "group by REFNUM order by REFNUM"),
              (Rows{{"1", "5", "29.995", "-91.995"}, {"2", "5", "30.495", "-92.495"}}));
    // One operator per name: the later name field wins; an unknown lease
    // only adds its operator.
    EXPECT_EQ(Query("select CODE, OPERATOR, DB_NAME, SHORT_NAME, OWNED_BY_CODE, nvl(SOURCE,'-') from LA_TOWN_OPERATORS "
                    "order by CODE"),
              (Rows{{"1", "BETA GAS", "BETA GAS", "BETA GAS", "0", "-"}, {"2", "GAMMA", "GAMMA", "GAMMA", "0", "-"}}));
    EXPECT_EQ(Count("LA_TOWN_LEO"), 0);
    EXPECT_EQ(Count("LA_TOWN_LEL2"), 0);
}

TEST_F(HalvikShapes, TheTractSelectionReadsNoRecord)
{
    Write("la045ptc", {{"PCN", 'C', 16, 0}}, {{"LA0451234567"}});
    const Session s = Load({"8", "5"}, {"33", "", "", "", "", "", "", "", "la045own", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " **** Otion 3:       Load Property tract dbf File       **** \n"));
    EXPECT_TRUE(Contains(s.output, " la045ptc\n"));
    EXPECT_TRUE(Contains(s.output, " Number of input    LEH records         =          0\n"));
    EXPECT_TRUE(Contains(s.output, " ***::Load Property Ownership Tract  [PTC] completed.  \n"));
    EXPECT_EQ(Count("LA_TOWN_LEH"), 0);
}

TEST_F(HalvikShapes, LeaseSetPassesBuildLeasesTermsOperatorsTractsAndLessees)
{
    const FieldDef lcn = {"LCN", 'C', 16, 0};
    Write("la045lse", {lcn, {"TRACT_", 'N', 4, 0}}, {{"LA0451111111", "1"}, {"LA0452222222", "2"}},
          {Square(30.0, -92.0), Square(30.5, -92.5)});
    Write("la045lhd",
          {lcn, {"DEED_ACRES", 'N', 12, 3}, {"CALC_ACRES", 'N', 12, 3}, {"RENT_AMT", 'N', 12, 2},
           {"ROY_PERCEN", 'N', 8, 4}, {"NUM_TRACTS", 'N', 4, 0}, {"TERM__DATE", 'N', 4, 0}, {"CAPTURE_DA", 'N', 8, 0},
           {"REVISION_D", 'N', 8, 0}, {"EXPR_DATE", 'N', 8, 0}},
          {{"LA0451111111", "100.5", "99.5", "5000", "0.125", "2", "65", "20010101", "0", "20060101"},
           {"LA0453333333", "1", "1", "1", "0.5", "1", "60", "0", "0", "0"}});
    Write("la045lss", {lcn, {"LESSEE_NAM", 'C', 70, 0}},
          {{"LA0451111111", "acme oil"}, {"LA0452222222", "ACME OIL"}, {"LA0455555555", "beta"}});
    Write("la045ltr", {lcn, {"TRACT_ID", 'N', 4, 0}, {"LTCN", 'C', 5, 0}}, {{"LA0451111111", "1", "T17"}},
          {Square(31.0, -93.0)});
    Write("la045lsr",
          {lcn, {"TRACT_", 'N', 4, 0}, {"DATE_OPEN", 'N', 8, 0}, {"LESSOR_NAM", 'C', 40, 0}, {"LTCN", 'C', 5, 0}},
          {{"LA0451111111", "1", "20050101", "owner one", "T07"}, {"LA0459999999", "5", "0", "x", "T27"}});
    // Main menu 8, HALVIK lease 4: selection 1, LA_TLSE, the operator
    // table's and the lease tables' dialogues, the file picked on the
    // console; then passes 2 to 5 keeping the tables, and on past pass 5.
    std::vector<std::string> a = {"", "", "", "", "", "", "", "", "la045lse.dbf", "", ""};
    for (int pass = 2; pass <= 5; ++pass)
        a.insert(a.end(), {"", "", "", ""});
    const Session s = Load({"8", "4"}, a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ------  Please select a DBF file containing  LSE  information  -----\n"));
    EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.LA_TLSE_LEH created\n"));
    EXPECT_TRUE(Contains(s.output, " Updated lease number :0451111111  reference number      1\n"));
    EXPECT_TRUE(Contains(s.output, " Updated Lessee Name for OCS number :0451111111  Assignment H\n"));
    EXPECT_TRUE(Contains(s.output, " ***::Load Lessee Name     [LSS] completed.  \n"));
    EXPECT_TRUE(Contains(s.output, " Total number of    LEO records         =          2\n"));
    EXPECT_EQ(FileLines(m_folder + "/la_tlse_.log"),
              std::vector<std::string>{" --------------------INPUT FILE #  1--------------------"});

    // Pass 2 numbers its new lease after the two stored rows, pass 3 its
    // new lease after the highest stored number.
    EXPECT_EQ(Query("select REFNUM, AREACODE, LENUM, ACR, INITA, BON, LROYALTY, LNUMBLK, LYEARS, "
                    "nvl(to_char(EFDATE,'yyyymmdd'),'-'), nvl(to_char(REVDATE,'yyyymmdd'),'-'), "
                    "nvl(to_char(EDATE,'yyyymmdd'),'-'), nvl(OPN,'-'), OPC from LA_TLSE_LEH order by REFNUM"),
              (Rows{{"1", "LA045", "0451111111", "100.5", "99.5", "5000", "12.5", "2", "5", "20010101", "-",
                     "20060101", "ACME OIL", "0"},
                    {"2", "LA045", "0452222222", "0", "0", "0", "0", "0", "0", "-", "-", "-", "ACME OIL", "0"},
                    {"4", "LA045", "0453333333", "0", "0", "0", "0", "0", "0", "-", "-", "-", "-", "0"},
                    {"7", "LA045", "0455555555", "0", "0", "0", "0", "0", "0", "-", "-", "-", "BETA", "2"}}));
    EXPECT_EQ(Query("select CODE, OPERATOR, nvl(OWNED_BY_CODE,-1), SOURCE from LA_TLSE_OPERATORS order by CODE"),
              (Rows{{"1", "ACME OIL", "-1", "HLV"}, {"2", "BETA", "-1", "HLV"}}));
    EXPECT_EQ(Query("select REFNUM, count(*) from LA_TLSE_LEL group by REFNUM order by REFNUM"),
              (Rows{{"1", "5"}, {"2", "5"}}));
    // The tract has no lessee row yet: tract number plus lessee count.
    EXPECT_EQ(Query("select REFNUM, count(*), round(min(LAT),3) from LA_TLSE_LEL2 group by REFNUM"),
              (Rows{{"1", "5", "30.995"}}));
    // The first lessor's lease is in the header table and gives its
    // REFNUM; the second counts the row written before it.
    EXPECT_EQ(Query("select REFNUM, OCSNUM, ASSIGNMENT, DEPTHGROUP, BIDORDER, nvl(to_char(APPDATE,'yyyymmdd'),'-'), "
                    "nvl(to_char(OPDATE,'yyyymmdd'),'-'), OWNER, OPCENT, LEOCODE, LEACRES from LA_TLSE_LEO "
                    "order by REFNUM"),
              (Rows{{"1", "0451111111", "H", "1", "0", "20050101", "20050101", "OWNER ONE", "100", "2", "0"},
                    {"6", "0459999999", "H", "1", "0", "-", "-", "X", "100", "2", "0"}}));
}

TEST_F(HalvikShapes, AFailedPassLeavesItsTablesEmptyAndOffersTheNextPass)
{
    // A lease number twice in one LSE file breaks the header's unique key.
    Write("la045lse", {{"LCN", 'C', 16, 0}}, {{"LA0451111111"}, {"LA0451111111"}},
          {Square(30.0, -92.0), Square(30.5, -92.5)});
    // The Oracle error answered to go on ends the pass; No at its
    // "Continue ? " ends the program.
    const Session s = Load({"8", "4"}, {"", "", "", "", "", "", "", "", "la045lse.dbf", "", "", "n"});
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is "));
    EXPECT_TRUE(Contains(s.output, " ***::Load LEASE  [LSE] completed.  \n"));
    EXPECT_FALSE(Contains(s.output, " Number of input    LEH records"));
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
    EXPECT_EQ(Count("LA_TLSE_LEH"), 0);
    EXPECT_EQ(Count("LA_TLSE_LEL"), 0);
}

TEST_F(HalvikShapes, ALessorFileLoadedTwiceReplacesItsRows)
{
    Write("la045lsr",
          {{"LCN", 'C', 16, 0}, {"TRACT_", 'N', 4, 0}, {"DATE_OPEN", 'N', 8, 0}, {"LESSOR_NAM", 'C', 40, 0},
           {"LTCN", 'C', 5, 0}},
          {{"LA0451111111", "3", "20050101", "owner one", "T12"}, {"LA0451111111", "3", "20050101", "owner two", "T12"}});
    // Selection 5 alone, into new tables, then again keeping them.
    Session s = Load({"8", "4"}, {"5", "", "", "", "", "", "", "", "la045lsr.dbf", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    s = Load({"8", "4"}, {"5", "", "", "la045lsr.dbf", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Updated Lessee Name for OCS number :0451111111  Assignment M\n"));
    // The second run finds the rows by lease number and letter and writes
    // each owner's row again under its REFNUM.
    EXPECT_EQ(Query("select REFNUM, OWNER, ASSIGNMENT, nvl(LEOCODE,'-') from LA_TLSE_LEO order by OWNER"),
              (Rows{{"3", "OWNER ONE", "M", "-"}, {"3", "OWNER TWO", "M", "-"}}));
}

// A lease number or tract code with a byte above 127 (a damaged or
// Windows-1252 file) refuses its record into the console and the pass's
// log; a name with such a byte is stored as UTF-8.
TEST_F(HalvikShapes, Windows1252CodesRefuseTheirRecordsAndNamesAreKept)
{
    Write("la045lsr",
          {{"LCN", 'C', 16, 0}, {"TRACT_", 'N', 4, 0}, {"DATE_OPEN", 'N', 8, 0}, {"LESSOR_NAM", 'C', 40, 0},
           {"LTCN", 'C', 5, 0}},
          {{"LA0451111111", "3", "20050101", "SOCI\xC9T\xC9 ONE", "T12"},
           {"LA045\xC9" "222222", "4", "20050101", "owner two", "T12"},
           {"LA0453333333", "5", "20050101", "owner three", "T\xB1" "2"}});
    Write("la045phd", {{"PCN", 'C', 16, 0}, {"DEED_ACRES", 'N', 12, 3}},
          {{"LA0454444444", "10.5"}, {"LA04555\xA3" "55", "1"}});
    const struct
    {
        std::vector<std::string> menu, answers;
        std::vector<std::string> refusals;
        const char* log;
        const char* query;
        Rows rows; // the rows stored
    } cases[] = {
        // Lease set, selection 5 alone into new tables.
        {{"8", "4"},
         {"5", "", "", "", "", "", "", "", "la045lsr.dbf", "", ""},
         {" *** Record      2 not loaded (byte 201 in its lease number) ***",
          " *** Record      3 not loaded (byte 177 in its tract code) ***"},
         "la_tlse_.log",
         "select OCSNUM, OWNER from LA_TLSE_LEO",
         {{"0451111111", "SOCI\u00C9T\u00C9 ONE"}}},
        // Ownership set, selection 2 alone into new tables, No to going on.
        {{"8", "5"},
         {"2", "", "", "", "", "", "", "", "la045own", "", "n"},
         {" *** Record      2 not loaded (byte 163 in its lease number) ***"},
         "la_town_.log",
         "select LENUM, AREACODE from LA_TOWN_LEH",
         {{"0454444444", "LA045"}}},
    };
    for (const auto& c : cases) {
        const Session s = Load(c.menu, c.answers);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        std::vector<std::string> log = {" --------------------INPUT FILE #  1--------------------"};
        for (const std::string& r : c.refusals) {
            EXPECT_EQ(Occurrences(s.output, r + "\n"), 1) << s.output;
            log.push_back(r);
        }
        EXPECT_TRUE(Contains(s.output, " Number of refused  LEH records         =          " +
                                           std::to_string(c.refusals.size()) + "\n"))
            << s.output;
        EXPECT_EQ(FileLines(m_folder + "/" + c.log), log);
        EXPECT_EQ(Query(c.query), c.rows);
    }
}

TEST(AssignmentLetters, FollowTheTractCode)
{
    struct Case
    {
        const char* code;
        const char* letter;
    };
    for (const Case& c : {Case{"T17", "R"}, Case{"T07", "H"}, Case{"T27", "H"}, Case{"T10", "K"}, Case{"T19", "T"},
                          Case{"T00", "A"}, Case{"T0X", ""}, Case{"T1", ""}})
        EXPECT_EQ(xudbmgr::shape::AssignmentLetter(c.code), c.letter) << c.code;
}

} // namespace

} // namespace xutest
