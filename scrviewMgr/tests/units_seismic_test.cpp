// The unit and shot-point kinds on the fixture database: byte layouts, the
// schema's unit header for every dataset, lines and surveys over the
// datasets of a list, the 3-D points' clause as a whole word and their
// grid positions without a zone or a position.
#include "kinds_env.h"

#include "KvRepDbShotPoints.h"
#include "KvRepDbUnits.h"

#include <cstring>
#include <map>

namespace reptest {
namespace {

TEST(UnitAndSeismicRecords, KeepTheirByteLayouts)
{
    ExpectLayout("unit", 164,
                 {{"Ref Number", 0, 4, 8},
                  {"Unit Number", 4, 11, 0},
                  {"Unit Name", 15, 15, 0},
                  {"Entry Date", 30, 11, 11},
                  {"Revision Date", 41, 11, 11},
                  {"Last Revised By", 52, 11, 0},
                  {"Dataset", 63, 100, 0}});
    ExpectLayout("unit_cmt", 28, {{"Ref Number", 0, 4, 8}, {"Comments", 4, 21, 0}});
    ExpectLayout("unit_file", 148,
                 {{"Ref Number", 0, 4, 8},
                  {"File ID", 4, 11, 0},
                  {"Number of Pages", 16, 4, 8},
                  {"Full Size", 20, 4, 8},
                  {"Reservoir Name", 24, 21, 0},
                  {"Imported Date", 45, 11, 11},
                  {"Comments", 56, 81, 0},
                  {"Unit Number", 137, 11, 0}});
    ExpectLayout("unit_lease", 96, {{"Ref Number", 0, 4, 8}, {"Lease Number", 4, 11, 0}, {"Comments", 15, 81, 0}});
    ExpectLayout("shot2dSub", 40,
                 {{"Refnum", 0, 4, 8},
                  {"Point Number", 4, 4, 8},
                  {"Act Flag", 10, 2, 0},
                  {"Reshot", 8, 2, 0},
                  {"Latitude", 16, 8, 7},
                  {"Longitude", 24, 8, 7},
                  {"Water Depth", 32, 8, 6}});
    ExpectLayout("shot3dSub", 72,
                 {{"Refnum", 0, 4, 8},
                  {"Point Number", 4, 4, 8},
                  {"Latitude", 8, 8, 7},
                  {"Longitude", 16, 8, 7},
                  {"X (feet)", 24, 8, 6},
                  {"Y (feet)", 32, 8, 6},
                  {"X (meter)", 40, 8, 6},
                  {"Y (meter))", 48, 8, 6},
                  {"In Line", 56, 4, 8},
                  {"X Line", 60, 4, 8},
                  {"Zone Shot", 64, 4, 8}});
    ExpectSpots("shot2d", 368, 35,
                {{0, {"Line Number", 0, 17, 0}},
                 {1, {"Version Number", 20, 4, 8}},
                 {3, {"Maximum Latitude", 40, 8, 7}},
                 {14, {"Line Direction", 104, 8, 7}},
                 {23, {"Date Added", 200, 11, 0}},
                 {32, {"Comment", 265, 73, 0}},
                 {33, {"Refnum", 340, 4, 8}},
                 {34, {"Dataset", 344, 20, 0}}});
    ExpectSpots("shot3d", 376, 37,
                {{0, {"Surv Name", 0, 41, 0}},
                 {16, {"Lat Orig", 232, 8, 7}},
                 {28, {"Zone Shot", 296, 4, 8}},
                 {34, {"Status", 344, 2, 0}},
                 {35, {"Refnum", 348, 4, 8}},
                 {36, {"Dataset", 352, 20, 0}}});
}

TEST(UnitAndSeismicRecords, ShowTheirColumnsAndSortThePointsByNumber)
{
    EXPECT_EQ(VisibleTitles(FormatOf("unit")),
              (std::vector<std::string>{"Unit Number", "Unit Name", "Entry Date", "Revision Date", "Last Revised By"}));
    EXPECT_EQ(VisibleTitles(FormatOf("unit_lease")), (std::vector<std::string>{"Lease Number", "Comments"}));
    EXPECT_EQ(VisibleTitles(FormatOf("shot2dSub")),
              (std::vector<std::string>{"Point Number", "Act Flag", "Reshot", "Latitude", "Longitude", "Water Depth"}));
    for (const char* key : {"shot2dSub", "shot3dSub"})
        EXPECT_EQ(SortColumns(FormatOf(key)), std::vector<int>{1}) << key;
    EXPECT_EQ(SortColumns(FormatOf("shot2d")), std::vector<int>{0});
    EXPECT_EQ(VisibleColumns(FormatOf("shot3d")), (std::vector<int>{0, 18, 19, 20, 21, 22, 23, 24, 25}));
}

TEST(SurveyPointClause, NamesTheBoundaryTablesRefnumAsAWord)
{
    struct Case
    {
        const char* clause;
        const char* rewritten;
    };
    const Case cases[] = {
        {"REFNUM\n in ('7')", "bnd.REFNUM\n in ('7') and (hdr.refnum = bnd.refnum)"},
        // the id table's sub-select keeps its lower-case refnum
        {"REFNUM\n in (\n select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'M')",
         "bnd.REFNUM\n in (\n select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'M') and "
         "(hdr.refnum = bnd.refnum)"},
        // longer words, qualified names and literals stay
        {"OLDREFNUM = 1 and REFNUMX = 2", "OLDREFNUM = 1 and REFNUMX = 2 and (hdr.refnum = bnd.refnum)"},
        {"hdr.REFNUM = 3", "hdr.REFNUM = 3 and (hdr.refnum = bnd.refnum)"},
        {"NAME = 'REFNUM' or REFNUM=4", "NAME = 'REFNUM' or bnd.REFNUM=4 and (hdr.refnum = bnd.refnum)"},
        {"(REFNUM)", "(bnd.REFNUM) and (hdr.refnum = bnd.refnum)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvRepDb3DShotPtSub::RewriteClause(c.clause), c.rewritten) << c.clause;
}

class UnitsAndSeismic : public KindsTest
{
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const bool units = CreateDataset("GULF_MEXICO", {"units"});
        const bool lines = CreateDataset("S2A", {"seismic2d"}) && CreateDataset("S2B", {"seismic2d"});
        const bool surveys = CreateDataset("S3D", {"seismic3d"});
        std::vector<std::string> sql;
        if (units)
            sql = {"insert into GULF_MEXICO_UNIT_HDR (REFNUM, UNIT_NUMBER, UNIT_NAME, ENTRY_DATE) values (1, "
                   "'754398001', 'EI 330 UNIT', to_date('01/02/1990','mm/dd/yyyy'))",
                   "insert into GULF_MEXICO_UNIT_HDR (REFNUM, UNIT_NUMBER) values (2, '754398002')",
                   "insert into GULF_MEXICO_UNIT_COMM values (1, 'a unit comment')",
                   "insert into GULF_MEXICO_UNIT_LEASE values (1, 'G01001', 'the first lease')",
                   "insert into GULF_MEXICO_UNIT_LEASE values (1, 'G01002', null)",
                   "insert into GULF_MEXICO_UNIT_FILES values (1, 'F1', 12, null, 'RES A', "
                   "to_date('03/04/1995','mm/dd/yyyy'), 'filed')",
                   "insert into GULF_MEXICO_UNIT_FILES values (2, 'F2', null, null, null, null, null)"};
        if (lines) {
            const std::string hdr
                = "insert into %_HDR (REFNUM, LINE_NUMBER, VERSION, MAXLAT, NUM_PTS, ENTRY_DATE) values ";
            for (const char* ds : {"S2A", "S2B"}) {
                std::string h = hdr;
                h.replace(h.find('%'), 1, ds);
                sql.push_back(h + "(1, 'L-100', 2, 28.5, 3, to_date('05/06/1987','mm/dd/yyyy'))");
            }
            sql.push_back("insert into S2A_HDR (REFNUM, LINE_NUMBER) values (2, 'L-200')");
            sql.push_back("insert into S2A_PTS values (1, 10, 'A', 'N', 28.1, -91.1, 55.25)");
            sql.push_back("insert into S2A_PTS values (1, 11, null, null, 28.2, -91.2, null)");
        }
        if (surveys)
            sql.insert(sql.end(),
                       {"insert into S3D_3D_HDR (REFNUM, SURV_NAME, LAT_ORIG, LONG_ORIG, ZONE_SHOT, STATUS, "
                        "MAX_LAT) values (7, 'SPEC 3D', 108000, -324000, 3, 1, 102600)",
                        "insert into S3D_3D_HDR (REFNUM, SURV_NAME) values (8, 'NO ZONE')",
                        "insert into S3D_3D_BND (REFNUM, PT_NUM, LAT, LON, IN_LINE, X_LINE) values (8, 1, "
                        "102600, -327600, 100, 200)",
                        "insert into S3D_3D_BND (REFNUM, PT_NUM, LAT, LON) values (7, 1, null, -327600)"});
        if (!sql.empty())
            Sql(sql);
    }
};

TEST_P(UnitsAndSeismic, UnitsComeFromTheSchemasUnitHeaderForEveryDataset)
{
    for (const char* dataset : {"TAMBRIN.GULF_MEXICO", "TAMBRIN.SECOND"}) {
        SCOPED_TRACE(dataset);
        ASSERT_EQ(Fetch("unit", "REFNUM in (1, 2)", dataset), 2);
        for (const KvRepUnitRecord* r : All<KvRepUnitRecord>()) {
            EXPECT_EQ(std::string(r->dataset), std::string(dataset).substr(8));
            if (r->referenceNumber == 1) {
                EXPECT_STREQ(r->unitName, "EI 330 UNIT");
                EXPECT_STREQ(r->entryDate, "01/02/1990");
            } else {
                EXPECT_STREQ(r->unitName, " ");
                EXPECT_STREQ(r->revisionDate, " ");
            }
        }
    }
    ASSERT_EQ(Fetch("unit_cmt", LinkClause(CKvRepDbFactory::GetKeyColumn("unit", "unit_cmt"), {"1"})), 1);
    EXPECT_STREQ(At<KvRepUnitCommentRecord>(0).comments, "a unit comment");
    EXPECT_EQ(Fetch("unit_lease", LinkClause("REFNUM", {"1", "2"})),
              Count("select count(*) from GULF_MEXICO_UNIT_LEASE where refnum in (1, 2)"));
    for (const KvRepUnitLeaseRecord* r : All<KvRepUnitLeaseRecord>())
        EXPECT_STREQ(r->comments, std::strcmp(r->leaseNumber, "G01001") == 0 ? "the first lease" : " ");
    ASSERT_EQ(Fetch("unit_file", LinkClause(CKvRepDbFactory::GetKeyColumn("unit", "unit_file"), {"1", "2"})), 2);
    for (const KvRepUnitFileRecord* r : All<KvRepUnitFileRecord>()) {
        if (r->referenceNumber == 1) {
            EXPECT_EQ(r->numberOfPages, 12);
            EXPECT_EQ(r->fullSize, -1);
            EXPECT_STREQ(r->importedDate, "03/04/1995");
            EXPECT_STREQ(r->unitNumber, "754398001");
        } else {
            EXPECT_EQ(r->numberOfPages, -1);
            EXPECT_STREQ(r->comments, " ");
        }
    }
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Unit File Data[1]");
    // the file kind's where part needs the clause
    EXPECT_EQ(Fetch("unit_file", ""), 0);
    ASSERT_EQ(m_sink.Texts().size(), 1u);
    EXPECT_NE(m_sink.Texts()[0].find("ORA-"), std::string::npos);
}

TEST_P(UnitsAndSeismic, LinesOfEveryDatasetOfTheListNameTheirDataset)
{
    EXPECT_EQ(Fetch("shot2d", "REFNUM in (1, 2)", "TAMBRIN.S2A,TAMBRIN.S2B"),
              Count("select (select count(*) from S2A_HDR) + (select count(*) from S2B_HDR) from dual"));
    std::map<std::string, int> byDataset;
    for (const KvRep2DLineRecord* r : All<KvRep2DLineRecord>()) {
        ++byDataset[r->dataset];
        if (r->refnum == 1) {
            EXPECT_STREQ(r->lineNumber, "L-100");
            EXPECT_EQ(r->version, 2);
            EXPECT_EQ(r->maximumLatitude, 28.5);
            EXPECT_EQ(r->numberOfPoints, 3);
            EXPECT_STREQ(r->dateAdded, "05/06/1987");
        } else {
            EXPECT_EQ(r->version, -1);
            EXPECT_EQ(r->lineDirection, -1);
            EXPECT_STREQ(r->linePrefix, " ");
        }
    }
    EXPECT_EQ(byDataset, (std::map<std::string, int>{{"S2A", 2}, {"S2B", 1}}));
    // a dataset without the tables adds nothing; a name of more than 19
    // characters is reported and cut
    EXPECT_EQ(Fetch("shot2d", "1 = 1", "TAMBRIN.S2A,TAMBRIN.A_DATASET_NAME_OF_24"), 2);
    EXPECT_EQ(m_sink.Texts(),
              std::vector<std::string>{" Run-time error at file KvRepDb2DShotPt,line 142 , please report to Korvane"});
    // the points of the selected lines
    ASSERT_EQ(
        Fetch("shot2dSub", LinkClause(CKvRepDbFactory::GetKeyColumn("shot2d", "shot2dSub"), {"1", "2"}), "TAMBRIN.S2A"),
        2);
    for (const KvRep2DPointRecord* r : All<KvRep2DPointRecord>()) {
        if (r->pointNumber == 10) {
            EXPECT_STREQ(r->activeFlag, "A");
            EXPECT_STREQ(r->reshotFlag, "N");
            EXPECT_EQ(r->waterDepth, 55.25);
        } else {
            EXPECT_EQ(r->waterDepth, -1);
            EXPECT_STREQ(r->activeFlag, " ");
        }
    }
    EXPECT_EQ(m_sink.Progresses().back(), "Getting 2D shotpoints[1]");
}

TEST_P(UnitsAndSeismic, SurveysInDegreesAndPointsWithoutAZoneOrAPosition)
{
    ASSERT_EQ(Fetch("shot3d", "REFNUM in (7, 8)", "TAMBRIN.S3D"), 2);
    for (const KvRep3DSurveyRecord* r : All<KvRep3DSurveyRecord>()) {
        EXPECT_STREQ(r->dataset, "S3D");
        if (r->refnum == 7) {
            EXPECT_EQ(r->latitudeOfOrigin, 30) << "seconds as degrees";
            EXPECT_EQ(r->longitudeOfOrigin, -90);
            EXPECT_EQ(r->maximumLatitude, 28.5);
            EXPECT_EQ(r->zoneShot, 3);
            EXPECT_STREQ(r->status, "1");
        } else {
            EXPECT_EQ(r->zoneShot, -1);
            EXPECT_STREQ(r->status, "-") << "no status: -1 cut to the field";
        }
    }
    std::unique_ptr<CKvRepDb> points = Make("shot3dSub", "TAMBRIN.S3D", "REFNUM in (7, 8)");
    ASSERT_EQ(Fetch(*points), 2);
    for (const KvRep3DPointRecord* r : All<KvRep3DPointRecord>()) {
        // no zone (8), no latitude (7): no grid position
        EXPECT_EQ(r->xInFeet, -1);
        EXPECT_EQ(r->yInFeet, -1);
        EXPECT_EQ(r->xInMeters, -1);
        EXPECT_EQ(r->yInMeters, -1);
        if (r->refnum == 8) {
            EXPECT_EQ(r->latitude, 28.5);
            EXPECT_EQ(r->inLineNumber, 100);
            EXPECT_EQ(r->crossLineNumber, 200);
            EXPECT_EQ(r->zoneShot, -1);
        }
    }
    EXPECT_EQ(points->GetClause(), "REFNUM in (7, 8)") << "the clause stays as given";
    // a refresh builds the same statement
    const std::string sql = points->GetSql();
    Fetch(*points);
    EXPECT_EQ(points->GetSql(), sql);
    EXPECT_NE(sql.find("bnd.REFNUM in (7, 8) and (hdr.refnum = bnd.refnum)"), std::string::npos) << sql;
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Backends, UnitsAndSeismic, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
