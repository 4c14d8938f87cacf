// The seismic data sets on the fixture database: 2-D lines with their
// active shot points, 3-D surveys with an outline or as a regular grid; the
// SQL for a window and for a qualified user set, missing tables, and
// queries Cancel does not stop.
#include "kvdb_env.h"

#include "KvDb2DItem.h"
#include "KvDb3DItem.h"
#include "KvDbSeismicSets.h"

namespace dbtest
{
namespace
{

class SeismicSets : public DataSetTest
{
protected:
    void LongList(const std::string& field, const std::string& column, std::vector<std::string> values)
    {
        for (int k = 0; k < 10; ++k)
            values.push_back("NONE " + std::to_string(k));
        Set(kKey + "\\USED_FIELDS", std::vector<std::string>{field});
        Set(kKey + "\\" + field + "\\CONTROL_TYPE", 1);
        Set(kKey + "\\" + field + "\\COLUMN_NAME", column);
        Set(kKey + "\\" + field, values);
    }
};

TEST_F(SeismicSets, LinesWithAnActiveShotPointInTheWindow)
{
    UseLayer(L_2D_SHOTPOINTS);
    ASSERT_TRUE(RunSet<CKvDb2DSet>());
    EXPECT_TRUE(Logged(" select  distinct REFNUM, LINE_NUMBER, PREFIX, POS_INC, NEG_INC, POS_FF, NEG_FF, FIRST_SP, "
                       "LAST_SP,  CONTRACTOR, YEAR_SHOT, VERSION, SOURCE  from TAMBRIN.GULF_MEXICO_HDR where rownum != "
                       "0  AND (ACTFLAG = 'A')  AND refnum in  (SELECT refnum FROM TAMBRIN.GULF_MEXICO_PTS WHERE (lat "
                       "between 28.499722 and 29.500278) AND (lon between -91.500278 and -90.499722) AND (ACTFLAG = "
                       "'A')) AND (ACTFLAG = 'A')  ORDER BY refnum"));
    // L-200 lies outside, L-300 has no active point.
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"1"});
    auto* line = Item<CKvDb2DItem>("1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineNum(), "L-100");
    EXPECT_EQ(line->GetLnPrefix(), "GM");
    EXPECT_EQ(line->GetDbPosInc(), 1);
    EXPECT_EQ(line->GetDbNegInc(), -1);
    // (The first points are not part of the item's record.)
    EXPECT_EQ(line->GetFirstShotPoint(), 101);
    EXPECT_EQ(line->GetLastShotPoint(), 399);
    EXPECT_EQ(line->GetContractor(), "WG");
    EXPECT_EQ(line->GetYearShot(), "1995");
    EXPECT_EQ(line->GetVersion(), 2);
    EXPECT_EQ(line->GetDataSource(), "TGS");
    EXPECT_EQ(line->GetPointNum(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(line->GetWaterDepth(), (std::vector<int>{201, 202, 203}));
    ASSERT_EQ(line->GetPointsList().size(), 3u);
    EXPECT_DOUBLE_EQ(line->GetPointsList()[2].GetX(), 29.02);
    EXPECT_TRUE(Logged("select  distinct REFNUM, POINT_NUM, LAT, LON, RESHOT, WATER_DEPTH from "
                       "TAMBRIN.GULF_MEXICO_PTS where REFNUM = '1' AND (ACTFLAG = 'A')  order by  POINT_NUM"));
    // The query, the line, nine to ten.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(SeismicSets, LinesWithoutTheWindowAndOfAnIdSet)
{
    UseLayer(L_2D_SHOTPOINTS);
    Set(kKey + "\\QUERY_FILTER", false);
    ASSERT_TRUE(RunSet<CKvDb2DSet>());
    // L-300 passes the header query but has no active point.
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(m_progress.steps, 10);

    m_settings.Delete(kKey + "\\QUERY_FILTER");
    LongList("LINE", "line_number", {"L-100", "L-200"});
    ASSERT_TRUE(RunSet<CKvDb2DSet>());
    EXPECT_TRUE(Logged(" select  distinct REFNUM, LINE_NUMBER, PREFIX,  POS_INC, NEG_INC, POS_FF, NEG_FF, FIRST_SP, "
                       "LAST_SP,  CONTRACTOR, YEAR_SHOT, VERSION, SOURCE  from TAMBRIN.GULF_MEXICO_HDR where REFNUM in "
                       "(select refnum from TAMBRIN.tam2000_rpt_refnums tmp where (report_id = '2D')  and (machine_id "
                       "= '" +
                       m_machine + "')) AND (ACTFLAG = 'A')  order by REFNUM"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"1"});
    // Cancel does not stop the query.
    m_progress.cancelAfter = 0;
    EXPECT_TRUE(RunSet<CKvDb2DSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"1"});
}

TEST_F(SeismicSets, SurveysWithTheirOutlinesOrRegular)
{
    UseLayer(L_3D_SHOTPOINTS);
    ASSERT_TRUE(RunSet<CKvDb3DSet>());
    EXPECT_TRUE(Logged("SELECT SURV_NAME, LAT_ORIG, LONG_ORIG, START_IN_LINE, END_IN_LINE, IN_LINE_AT_ORIG, "
                       "IN_LINE_DIST, START_X_LINE, END_X_LINE, X_LINE_AT_ORIG, X_LINE_DIST,  IN_LINE_DIR, ZONE_SHOT, "
                       "IN_LINE_PREFIX, IN_LINE_SUFFIX, X_LINE_PREFIX, X_LINE_SUFFIX, CONT, SORT_FLAG1, SORT_FLAG2, "
                       "SORT_FLAG3, REFNUM, SHOT_BY, nvl(to_char(SHOT_DATE,'mm/dd/yyyy'),' '), PROC_BY, "
                       "nvl(to_char(PROC_DATE,'mm/dd/yyyy'),' '), STATUS, OWNERSHIP, "
                       "nvl(to_char(REV_DATE,'mm/dd/yyyy'),' '), nvl(to_char(ENTRY_DATE,'mm/dd/yyyy'),' ') FROM "
                       "TAMBRIN.GULF_MEXICO_3D_HDR hdr where rownum != 0  AND nvl(max_long,0) >= -329401.000000 AND "
                       "nvl(min_long,0) <= -325799.000000 AND nvl(max_lat,0) >= 102599.000000 AND nvl(min_lat,0) <= "
                       "106201.000000 ORDER BY REFNUM"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"SURVEY A", "SURVEY B"}));
    auto* outlined = Item<CKvDb3DItem>("SURVEY A");
    ASSERT_NE(outlined, nullptr);
    EXPECT_FALSE(outlined->GetIsRegular3D());
    EXPECT_EQ(outlined->GetRefnum(), "1");
    EXPECT_EQ(outlined->GetContractor(), "PGS");
    EXPECT_EQ(outlined->GetEndInline(), 200);
    EXPECT_EQ(outlined->GetXlineDist(), 41.25);
    EXPECT_EQ(outlined->GetZoneShot(), 3);
    ASSERT_EQ(outlined->GetPointsList().size(), 3u);
    EXPECT_DOUBLE_EQ(outlined->GetPointsList()[0].GetX(), 29.0);
    EXPECT_DOUBLE_EQ(outlined->GetPointsList()[0].GetY(), -91.0);
    EXPECT_DOUBLE_EQ(outlined->GetPointsList()[2].GetX(), 29.1);
    auto* regular = Item<CKvDb3DItem>("SURVEY B");
    ASSERT_NE(regular, nullptr);
    EXPECT_TRUE(regular->GetIsRegular3D());
    // No step before the query or per survey: eight to ten at the end.
    EXPECT_EQ(m_progress.steps, 8);
}

TEST_F(SeismicSets, SurveysOfAnIdSetKeepTheirReferenceNumber)
{
    UseLayer(L_3D_SHOTPOINTS);
    LongList("SURVEY", "surv_name", {"SURVEY B", "SURVEY C"});
    ASSERT_TRUE(RunSet<CKvDb3DSet>());
    EXPECT_TRUE(Logged(" FROM TAMBRIN.tam2000_rpt_refnums TMP,TAMBRIN.GULF_MEXICO_3D_HDR HDR WHERE (report_id = '3D')  "
                       "AND (machine_id = '" +
                       m_machine + "') AND (TMP.REFNUM = HDR.SURV_NAME) ORDER BY TMP.REFNUM"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"SURVEY B"});
    auto* survey = Item<CKvDb3DItem>("SURVEY B");
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->GetRefnum(), "2");
}

TEST_F(SeismicSets, MissingTablesAreFailedQueries)
{
    Set(kKey + "\\DATASET", "SECOND");
    UseLayer(L_2D_SHOTPOINTS);
    EXPECT_FALSE(RunSet<CKvDb2DSet>());
    EXPECT_TRUE(m_failed);
    UseLayer(L_3D_SHOTPOINTS);
    EXPECT_FALSE(RunSet<CKvDb3DSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

} // namespace
} // namespace dbtest
