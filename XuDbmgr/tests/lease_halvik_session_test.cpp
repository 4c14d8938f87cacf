// The Halvik ownership shape loader on a scripted console: a chain of
// passes over one area's files (OWN polygons, PHD headers, PGT grantors)
// into a new dataset, with the header rows, their outlines, the merges of
// known leases and the operators checked in the database afterwards.
#include "shape_session.h"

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

} // namespace

} // namespace xutest
