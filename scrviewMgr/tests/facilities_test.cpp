// The pipeline, platform, plan and prospect kinds on the fixture database:
// byte layouts, missing values (numbers -1 in every kind, the platforms'
// too), outer joins that keep rows without their partners, names without
// their leading blanks, the dataset column, and the prospect points' grid
// positions when there is no projection or no position.
#include "kinds_env.h"

#include "KvRepDbFacilities.h"

#include <cstring>
#include <map>

namespace reptest {
namespace {

TEST(FacilityRecords, KeepTheirByteLayouts)
{
    struct Case
    {
        const char* key;
        int size, columns;
        std::vector<std::pair<int, LayoutColumn>> spots;
    };
    const Case cases[] = {
        {"pipe",
         384,
         45,
         {{0, {"Segment Number", 0, 4, 8}},
          {1, {"Maximum Longitude", 8, 8, 7}},
          {5, {"Base Unit", 40, 3, 0}},
          {6, {"Right of Way Number", 43, 11, 0}},
          {7, {"Operator Code", 56, 4, 8}},
          {13, {"Origination MMS Code", 85, 3, 0}},
          {14, {"Origination Block", 88, 4, 8}},
          {25, {"Approval Date", 156, 11, 11}},
          {40, {"Operator Name", 237, 26, 0}},
          {44, {"Dataset", 277, 100, 0}}}},
        {"pipe_val",
         32,
         6,
         {{0, {"Segment Number", 0, 4, 8}},
          {3, {"Sequential Point Number", 8, 4, 8}},
          {4, {"Longitude Value", 16, 8, 7}},
          {5, {"Latitude Value", 24, 8, 7}}}},
        {"plt_str",
         2288,
         56,
         {{0, {"Complex ID Number", 0, 4, 8}},
          {1, {"Area Code", 136, 3, 0}},
          {2, {"Block Number", 144, 4, 8}},
          {3, {"Block Extension", 139, 2, 0}},
          {4, {"Abandon Flag", 4, 2, 0}},
          {5, {"Distance to Shore", 16, 8, 4}},
          {6, {"Water Depth", 72, 8, 4}},
          {7, {"Heliport Flag", 63, 2, 0}},
          {43, {"Company Name", 150, 61, 0}},
          {44, {"Structure Name", 2264, 16, 0}},
          {45, {"Removal Date", 2240, 11, 0}},
          {46, {"Comments", 211, 2001, 0}},
          {54, {"Structure Number", 2280, 4, 8}},
          {55, {"Under Water Completions Count", 2284, 4, 8}}}},
        {"plt_loc",
         80,
         12,
         {{0, {"Complex ID Number", 0, 4, 8}},
          {3, {"Structure Name", 12, 16, 0}},
          {8, {"Platform X Location", 48, 8, 4}},
          {11, {"Latitude", 72, 8, 7}}}},
        {"plt_rem",
         232,
         17,
         {{2, {"Business Associate Name", 8, 101, 0}},
          {3, {"Receive Date", 109, 11, 0}},
          {10, {"Block Number", 166, 6, 0}},
          {16, {"Water Depth", 224, 8, 7}}}},
        {"plan",
         500,
         13,
         {{0, {"Plan Control Code", 0, 2, 0}},
          {1, {"Plan Control Number", 2, 11, 0}},
          {2, {"Operator Code", 16, 4, 8}},
          {11, {"Operator Name", 20, 61, 0}},
          {3, {"Plan Type Code", 81, 5, 0}},
          {12, {"Dataset", 400, 100, 0}}}},
        {"psites",
         216,
         22,
         {{11, {"Surf Area Name", 177, 34, 0}},
          {19, {"Bott Area Name", 143, 34, 0}},
          {14, {"Surf Lat", 96, 8, 4}},
          {20, {"Water Depth", 128, 4, 8}}}},
        {"prospects",
         332,
         20,
         {{0, {"Ref Number", 0, 4, 8}},
          {1, {"Prospect Name", 4, 31, 0}},
          {9, {"Operator", 100, 26, 0}},
          {13, {"Block Number", 172, 4, 8}},
          {18, {"Status\t", 328, 1, 0}},
          {19, {"Dataset", 228, 100, 0}}}},
        {"prospectpts",
         80,
         8,
         {{0, {"Ref Number", 0, 4, 8}},
          {2, {"Point Number", 36, 4, 8}},
          {4, {"Latitude", 48, 8, 7}},
          {6, {"X", 64, 8, 7}},
          {7, {"Y", 72, 8, 7}}}},
    };
    for (const Case& c : cases) {
        ExpectSpots(c.key, c.size, c.columns, c.spots);
        const KvDataFmt f = FormatOf(c.key);
        EXPECT_EQ(f.windowRect[0], 140);
        EXPECT_EQ(f.windowRect[3], 540);
    }
}

TEST(FacilityRecords, ShowTheirDefaultColumnsAndSortOrders)
{
    struct Case
    {
        const char* key;
        std::vector<std::string> visible;
        std::vector<int> sort;
    };
    const Case cases[] = {
        {"pipe",
         {"Segment Number", "Operator Name", "Operator Code", "Pipe Size Code", "Product Code", "Origination MMS Code",
          "Origination Block", "Destination MMS Code", "Destination Block"},
         {0}},
        {"pipe_rem",
         {"Segment Number", "Value Curve Flag", "Sequential Point Number", "Longitude Value", "Latitude Value"},
         {0}},
        {"plt_str",
         {"Complex ID Number", "Structure Name", "Area Code", "Block Number", "Block Extension", "Abandon Flag",
          "Removal Date", "Distance to Shore", "Water Depth", "Heliport Flag"},
         {0}},
        {"plan", {"Plan Control Code", "Plan Control Number", "Operator Code", "Received Date", "Operator Name"}, {0}},
        {"psites",
         {"Plan Control Code", "Plan Control Number", "Surface Area Code", "Surf Block", "Surf Block Ext",
          "Surf Area Name", "Surf Lease Number", "Bott Area Code", "Bott Block", "Bott Block Ext", "Bott Area Name"},
         {0}},
        {"prospectcomm", {"Prospect Name", "Comment", "Comment Date"}, {0, 3, 2}},
        {"prospectpts", {"Prospect Name", "Point Number", "Point Type", "Latitude", "Longitude", "X", "Y"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const KvDataFmt f = FormatOf(c.key);
        EXPECT_EQ(VisibleTitles(f), c.visible);
        EXPECT_EQ(SortColumns(f), c.sort);
    }
    EXPECT_EQ(FormatOf("prospects").colTitle[18], "Status\t        ");
}

class Facilities : public KindsTest
{
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!CreateDataset("FAC", {"operators", "pipelines", "platforms", "plans", "prospects"}))
            return;
        const std::string pli = "insert into FAC_PLI (NSEGNUM, NMAXLONG, NOPCODE, NORIGACOD, NORIGBLOCK, "
                                "NAPPRDATE, NPIPELENGTH, NWDEPTHMIN, NOPERATOR, NORIGSCOD) values ";
        const std::string point = " values (100, 'u', 'N', 1, -90.5, 28.25)";
        const std::string mas = "insert into FAC_PLAT_MAS (COM_ID_NUM, AREA_ABBR, BLOCK_NUM, BLOCK_EXT, DIZI_CODE, "
                                "DIST_CODE, WATERDEPTH, DIST_2_SH, HELIPORT_F) values ";
        const std::string str = "insert into FAC_PLAT_STR (COM_ID_NUM, STRUC_NUM, STRUC_NAME, REMOVAL_DATE, "
                                "SLOT_COUNT, COMMENTS) values ";
        const std::string prsp = "insert into FAC_PROSPECT_HDR (REFNUM, PROSPECT_NAME, PRODUCTION_YEAR, OPERATOR, "
                                 "STATUS) values ";
        const std::string blk = "insert into FAC_PROSPECT_BLOCKS (REFNUM, AREACODE, BLOCK_NUMBER, LEASE_NUMBER, "
                                "OPERATOR_CODE, SOURCE) values ";
        const std::string pts = "insert into FAC_PROSPECT_BND_PTS (REFNUM, PTNUM, PTYPE, LAT, LON) values ";
        Sql({
            pli
                + "(100, -90.1, 123, 'EI', 330, to_date('02/03/1995','mm/dd/yyyy'), 15000, 40, 'SHELL PIPE', "
                  "'17709')",
            pli + "(101, null, null, null, null, null, null, null, null, '88888')",
            "insert into FAC_PLV (REFNUM, VTYPE, VCURVEFLAG, PTNUM, VLONG, VLAT)" + point,
            "insert into FAC_PLV (REFNUM, VTYPE, VCURVEFLAG, PTNUM, VLONG, VLAT) values (100, 'd', null, 2, null, "
            "28.5)",
            "insert into FAC_PLR (REFNUM, VTYPE, VCURVEFLAG, PTNUM, VLONG, VLAT)" + point,
            "insert into FAC_OPERATORS (CODE, OPERATOR) values (123, 'SHELL OFFSHORE INC.')",
            mas + "(10, 'EI', 330, 'A', 123, 5, 120.5, 12.25, 'Y')",
            mas + "(11, 'SS', 100, null, 999, null, null, null, null)",
            str + "(10, 1, '   PLATFORM A', to_date('06/07/2001','mm/dd/yyyy'), 12, 'a structure')",
            str + "(10, 2, 'PLATFORM B', null, null, null)",
            str + "(11, 1, 'LONE', null, null, null)",
            str + "(12, 1, 'NO COMPLEX', null, 3, null)",
            "insert into FAC_PLAT_LOC (COM_ID_NUM, DIST_CODE, STRUC_NUM, STRUC_NAME, SURF_NS_D, NS_DEP_COD, X, LAT) "
            "values (10, 5, 1, '  PLATFORM A', 1200, 'N', 1980000.5, 28.75)",
            "insert into FAC_PLAT_LOC (COM_ID_NUM, STRUC_NUM) values (10, 2)",
            "insert into FAC_PLAT_REM (COM_ID_NUM, APPL_NUM, DIZI_NAME, BLOCK_NUM, STRUC_NAME, STRUC_NUM, "
            "WATERDEPTH, REM_DATE) values (10, 77, 'SALVAGE CO', '330', ' PLATFORM A', 1, null, "
            "to_date('01/02/2008','mm/dd/yyyy'))",
            "insert into FAC_PLANS_HDR (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER, OPERATOR_CODE, PLAN_TYPE_CODE, "
            "RECEIVED_DATE, REMARK) values ('N', 1234, 123, 'DOCD', to_date('03/04/1999','mm/dd/yyyy'), "
            "'a remark')",
            "insert into FAC_PLANS_HDR (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER, OPERATOR_CODE) values ('S', 7, 555)",
            "insert into FAC_PLANS_BLOCKS (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER, BOTT_AREA_CODE, BOTT_BLOCK, "
            "SURF_AREA_CODE, SURF_BLOCK) values ('N', 1234, '17709', 330, '99999', 1)",
            "insert into FAC_PLANS_SITES (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER, PLAN_SITE_NAME, SURF_AREA_CODE, "
            "SURF_LAT, BOTT_AREA_CODE, WATER_DEPTH, SITE_CANCEL_DATE) values ('N', 1234, 'A', '17710', 28.5, "
            "'17709', 150, to_date('12/31/2002','mm/dd/yyyy'))",
            "insert into FAC_PLANS_SUBS (PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER, SUBMISSION_TYPE, "
            "SUBMISSION_DATE) values ('N', 1234, 'I', to_date('01/05/1999','mm/dd/yyyy'))",
            "insert into KVI_OPERATORS (CODE, OPERATOR) values (123, 'SHELL OFFSHORE INC.')",
            prsp + "(1, 'BIG ONE', 2005, 'SHELL', 'A')",
            prsp + "(2, 'NO BLOCKS', null, null, null)",
            prsp + "(3, 'NO AREA ZONE', null, null, null)",
            blk + "(1, '17709', 330, 'G01001', 123, 'MMS')",
            blk + "(1, '17709', 331, null, null, null)",
            blk + "(1, '99999', 2, null, null, null)",
            blk + "(3, '17711', 5, null, null, null)",
            pts + "(1, 1, 'V', 28.5, -91.25)",
            pts + "(1, 2, 'V', null, -91.5)",
            pts + "(3, 1, 'V', 28.0, -92.0)",
            "insert into FAC_PROSPECT_COMM (REFNUM, COMM, REC_SEQ) values (1, 'first comment', 1)",
        });
    }
    template <class R, class K> std::map<K, const R*> By(K R::*key) const
    {
        std::map<K, const R*> rows;
        for (const R* r : All<R>())
            rows[r->*key] = r;
        return rows;
    }
};

TEST_P(Facilities, PipelinesAndTheirPoints)
{
    ASSERT_EQ(Fetch("pipe", "NSEGNUM in (100, 101)", "TAMBRIN.FAC"), 2);
    const auto segments = By(&KvRepPipeRecord::segmentNumber);
    const KvRepPipeRecord& s = *segments.at(100);
    EXPECT_EQ(s.maximumLongitude, -90.1);
    EXPECT_EQ(s.operatorCode, 123);
    EXPECT_STREQ(s.originationAreaAbbreviation, "EI");
    EXPECT_EQ(s.originationBlock, 330);
    EXPECT_STREQ(s.approvalDate, "02/03/1995");
    EXPECT_EQ(s.pipeLength, 15000);
    EXPECT_STREQ(s.operatorName, "SHELL PIPE");
    EXPECT_STREQ(s.datasetName, "FAC");
    // an origination area without a row of the area table is still listed
    const KvRepPipeRecord& bare = *segments.at(101);
    for (int v : {bare.pipeLength, bare.minimumWaterDepth, bare.maximumWaterDepth, bare.operatingPressure,
                  bare.maximumPressure, bare.operatorCode})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(bare.maximumLongitude, -1);
    EXPECT_STREQ(bare.approvalDate, " ");
    for (const char* key : {"pipe_val", "pipe_rem"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(
            Fetch(key, LinkClause(CKvRepDbFactory::GetKeyColumn("pipe", key), {"100"}), "TAMBRIN.FAC"),
            Count(std::string("select count(*) from FAC_") + (key[5] == 'v' ? "PLV" : "PLR") + " where refnum = 100"));
        EXPECT_EQ(At<KvRepPipePointRecord>(0).segmentNumber, 100);
    }
    ASSERT_EQ(Fetch("pipe_val", "REFNUM = 100 and PTNUM = 2", "TAMBRIN.FAC"), 1);
    EXPECT_EQ(At<KvRepPipePointRecord>(0).longitude, -1);
    EXPECT_STREQ(At<KvRepPipePointRecord>(0).valueCurveFlag, " ");
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Pipeline Value Data[0]");
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(Facilities, PlatformsWithAndWithoutTheirComplex)
{
    ASSERT_EQ(Fetch("plt_str", "S.COM_ID_NUM in (10, 11, 12)", "TAMBRIN.FAC"),
              Count("select count(*) from FAC_PLAT_STR where COM_ID_NUM in (10, 11, 12)"));
    std::map<std::string, const KvRepPltStrRecord*> rows;
    for (const KvRepPltStrRecord* r : All<KvRepPltStrRecord>())
        rows[r->strucName] = r;
    const KvRepPltStrRecord& a = *rows.at("PLATFORM A");
    EXPECT_EQ(a.structureComIdNum, 10);
    EXPECT_STREQ(a.complexAreaAbbr, "EI");
    EXPECT_EQ(a.complexBlockNum, 330);
    EXPECT_STREQ(a.complexBlockExt, "A");
    EXPECT_EQ(a.waterdepth, 120.5);
    EXPECT_EQ(a.dist2Sh, 12.25);
    EXPECT_STREQ(a.heliportF, "Y");
    EXPECT_STREQ(a.operatorName, "SHELL OFFSHORE INC.");
    EXPECT_STREQ(a.removalDate, "06/07/2001");
    EXPECT_EQ(a.slotCount, 12);
    EXPECT_STREQ(a.comments, "a structure");
    EXPECT_EQ(a.strucNum, 1);
    // a company code without an operator row: a blank name; missing numbers: -1, not 0
    const KvRepPltStrRecord& lone = *rows.at("LONE");
    EXPECT_STREQ(lone.operatorName, " ");
    EXPECT_EQ(lone.waterdepth, -1);
    EXPECT_EQ(lone.complexDistCode, -1);
    EXPECT_EQ(lone.slotCount, -1);
    // a structure without its complex
    const KvRepPltStrRecord& none = *rows.at("NO COMPLEX");
    EXPECT_EQ(none.complexBlockNum, -1);
    EXPECT_STREQ(none.complexAreaAbbr, " ");
    EXPECT_EQ(none.slotCount, 3);

    const std::string column = CKvRepDbFactory::GetKeyColumn("plt_str", "plt_loc");
    ASSERT_EQ(Fetch("plt_loc", LinkClause(column, {"10~^@1", "10~^@2"}), "TAMBRIN.FAC"), 2);
    for (const KvRepPltLocRecord* r : All<KvRepPltLocRecord>()) {
        if (r->structureNumber == 1) {
            EXPECT_STREQ(r->structureName, "PLATFORM A");
            EXPECT_EQ(r->surfaceNorthSouthDistance, 1200);
            EXPECT_EQ(r->platformX, 1980000.5);
            EXPECT_EQ(r->latitude, 28.75);
            EXPECT_EQ(r->longitude, -1);
        } else {
            EXPECT_EQ(r->districtCode, -1);
            EXPECT_EQ(r->platformY, -1);
            EXPECT_STREQ(r->structureName, " ");
        }
    }
    ASSERT_EQ(Fetch("plt_rem", LinkClause(column, {"10~^@1"}), "TAMBRIN.FAC"), 1);
    const KvRepPltRemRecord& rem = At<KvRepPltRemRecord>(0);
    EXPECT_STREQ(rem.blockNumberText, "330");
    EXPECT_STREQ(rem.structureName, "PLATFORM A");
    EXPECT_STREQ(rem.removedDate, "01/02/2008");
    EXPECT_EQ(rem.waterDepth, -1);
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Location Data[0]");
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(Facilities, PlansWithTheirOperatorBlocksSitesAndSubmissions)
{
    ASSERT_EQ(Fetch("plan", "1 = 1", "TAMBRIN.FAC"), 2);
    for (const KvRepPlanRecord* r : All<KvRepPlanRecord>()) {
        EXPECT_STREQ(r->dataset, "FAC");
        if (std::strcmp(r->planControlCode, "N") == 0) {
            EXPECT_STREQ(r->planControlNumber, "1234") << "the number as text";
            EXPECT_STREQ(r->operatorName, "SHELL OFFSHORE INC.") << "the owner's GULF_MEXICO_OPERATORS";
            EXPECT_STREQ(r->receivedDate, "03/04/1999");
            EXPECT_STREQ(r->remark, "a remark");
        } else {
            EXPECT_STREQ(r->operatorName, " ");
            EXPECT_EQ(r->operatorCode, 555);
        }
    }
    const std::string column = CKvRepDbFactory::GetKeyColumn("plan", "pblocks");
    ASSERT_EQ(Fetch("pblocks", LinkClause(column, {"N~^@1234"}), "TAMBRIN.FAC"), 1);
    EXPECT_STREQ(At<KvRepPlanBlockRecord>(0).bottAreaName, "EUGENE ISLAND");
    EXPECT_STREQ(At<KvRepPlanBlockRecord>(0).surfAreaName, " ");
    EXPECT_EQ(At<KvRepPlanBlockRecord>(0).surfBlock, 1);
    ASSERT_EQ(Fetch("psites", LinkClause(column, {"N~^@1234"}), "TAMBRIN.FAC"), 1);
    const KvRepPlanSiteRecord& site = At<KvRepPlanSiteRecord>(0);
    EXPECT_STREQ(site.surfAreaName, "SHIP SHOAL");
    EXPECT_STREQ(site.bottAreaName, "EUGENE ISLAND");
    EXPECT_EQ(site.waterDepth, 150);
    EXPECT_EQ(site.surfLat, 28.5);
    EXPECT_EQ(site.surfLong, -1);
    EXPECT_STREQ(site.siteCancelDate, "12/31/2002");
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Plans Sites Data[0]");
    ASSERT_EQ(Fetch("psubs", LinkClause(column, {"N~^@1234", "S~^@7"}), "TAMBRIN.FAC"), 1);
    EXPECT_STREQ(At<KvRepPlanSubRecord>(0).submissionDate, "01/05/1999");
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(Facilities, ProspectsByBlockWithTheirBlocksAndComments)
{
    ASSERT_EQ(Fetch("prospects", "prsp.refnum in (1, 2)", "TAMBRIN.FAC"), 4) << "three blocks and a prospect without";
    for (const KvRepProspectRecord* r : All<KvRepProspectRecord>()) {
        EXPECT_STREQ(r->dataset, "FAC");
        if (r->refNumber == 2) {
            EXPECT_EQ(r->blockNumber, -1);
            EXPECT_STREQ(r->areaCode, " ");
            EXPECT_STREQ(r->areaName, " ");
        } else {
            EXPECT_STREQ(r->prospectName, "BIG ONE");
            EXPECT_EQ(r->productionYear, 2005);
            EXPECT_STREQ(r->status, "A");
            EXPECT_STREQ(r->areaName, r->blockNumber == 2 ? " " : "EUGENE ISLAND");
        }
    }
    ASSERT_EQ(Fetch("prospectblks", "prsp.refnum in (1, 2)", "TAMBRIN.FAC"), 4);
    int withoutBlock = 0;
    for (const KvRepProspectBlockRecord* r : All<KvRepProspectBlockRecord>()) {
        if (r->refNumber == -1) {
            ++withoutBlock;
            EXPECT_STREQ(r->prospectName, "NO BLOCKS") << "the reference number shown is the block's";
        } else if (r->blockNumber == 330) {
            EXPECT_STREQ(r->operatorName, "SHELL OFFSHORE INC.");
            EXPECT_STREQ(r->source, "MMS");
            EXPECT_STREQ(r->leaseNumber, "G01001");
        }
    }
    EXPECT_EQ(withoutBlock, 1);
    ASSERT_EQ(Fetch("prospectcomm", "prsp.refnum in (1, 2)", "TAMBRIN.FAC"), 2);
    for (const KvRepProspectCommentRecord* r : All<KvRepProspectCommentRecord>()) {
        if (r->refNumber == 2) {
            EXPECT_STREQ(r->comment, " ");
            EXPECT_EQ(r->recSeq, -1);
            EXPECT_STREQ(r->commDate, " ");
        } else {
            EXPECT_STREQ(r->comment, "first comment");
        }
    }
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(Facilities, ProspectPointsWithoutAProjectionOrAPositionHaveNoGridPosition)
{
    std::unique_ptr<CKvRepDb> made = Make("prospectpts", "TAMBRIN.FAC", "prsp.refnum in (1, 2, 3)");
    auto& report = dynamic_cast<CKvRepDbProspectPts&>(*made);
    // prospect 2 has no points at all
    ASSERT_EQ(Fetch(report), 3);
    EXPECT_EQ(report.GetBlockSql(), "select areacode, block_number from TAMBRIN.FAC_prospect_blocks ");
    for (const KvRepProspectPointRecord* r : All<KvRepProspectPointRecord>()) {
        if (r->refNumber == 1 && r->ptnum == 2) {
            // no latitude: no position, not the longitude as Y
            EXPECT_EQ(r->x, -1);
            EXPECT_EQ(r->y, -1);
        }
        if (r->refNumber == 3) {
            // an area without a projection: -1, not the latitude and longitude
            EXPECT_EQ(r->x, -1);
            EXPECT_EQ(r->y, -1);
            EXPECT_EQ(r->lat, 28.0);
        }
    }
    // the one missing projection is said once
    EXPECT_EQ(m_sink.Texts(),
              std::vector<std::string>{"Error retrieving projection for areacode17711,report to Korvane."});
    // one block lookup per prospect, on the kind's own connection
    const std::string log = LogText();
    std::size_t lookups = 0;
    for (std::size_t at = log.find("FAC_prospect_blocks  where refnum"); at != std::string::npos;
         at = log.find("FAC_prospect_blocks  where refnum", at + 1))
        ++lookups;
    EXPECT_EQ(lookups, 2u);
    EXPECT_EQ(log.find("GULF_MEXICO_connam2"), std::string::npos) << "no lookup through the process's dataset";
}

TEST_P(Facilities, ADatasetWithoutTheTablesGivesAnEmptyTab)
{
    for (const char* key : {"pipe", "pipe_val", "pipe_rem", "plt_str", "plt_loc", "plt_rem", "plan", "pblocks",
                            "psites", "psubs", "prospects", "prospectblks", "prospectcomm", "prospectpts"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Fetch(key, "1 = 1", "TAMBRIN.NOLEASE"), 0);
    }
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Backends, Facilities, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
