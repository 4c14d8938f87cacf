// The data-set base: shared connections, the user-set key, the query
// window, status and progress, and failed queries reported, never complete.
#include "kvdb_env.h"

#include "KvDb.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDbLayerData.h"
#include "KvDispPoint.h"
#include "KvException.h"
#include "KvUtilLLdrv.h"

#include <proj.h>

#include <cmath>

namespace dbtest
{
namespace
{

// A data set whose query records its key, throws or fills progress as told.
class Probe : public CKvDb
{
public:
    using CKvDb::CKvDb;
    unsigned V_QueryUSet(std::string key, int, int) override
    {
        keys.push_back(key);
        if (!sql.empty())
            m_pDb->Select(sql); // may throw: nothing here catches
        if (rows >= 0) {
            int step = 1;
            bool extra = false;
            ProgressPlan(rows, step, extra);
            for (int i = 0; i < rows; ++i) {
                if ((i + 1) % step == 0)
                    StepIt();
            }
            FinishProgress(rows, extra);
        }
        return result;
    }
    using CKvDb::ReportFailure;

    std::vector<std::string> keys;
    std::string sql;
    int rows = -1;
    unsigned result = QUERY_DONE;
};

class DataSetBase : public DataSetTest
{
protected:
    Probe Make() { return Probe(&m_store, &m_progress, &m_bounds, nullptr, &m_settings); }
    CKvDbLayerData m_store{L_WELLS};
};

TEST_F(DataSetBase, DataSetsAliveTogetherShareTwoConnections)
{
    ASSERT_EQ(CKvDb::m_nDbCount, 0);
    auto first = std::make_unique<Probe>(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
    CKvDbAbsDataMgr* db = CKvDb::m_pDb;
    CKvDbAbsDataMgr* points = CKvDb::m_pDbPoints;
    ASSERT_NE(db, nullptr);
    ASSERT_NE(points, nullptr);
    EXPECT_NE(db, points);
    auto second = std::make_unique<Probe>(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
    EXPECT_EQ(CKvDb::m_pDb, db);
    EXPECT_EQ(CKvDb::m_nDbCount, 2);
    first.reset();
    EXPECT_TRUE(CKvDb::m_pDb->IsConnected());
    EXPECT_TRUE(CKvDb::m_pDbPoints->IsConnected());
    second.reset();
    EXPECT_EQ(CKvDb::m_pDb, nullptr);
    EXPECT_EQ(CKvDb::m_pDbPoints, nullptr);
    EXPECT_FALSE(CKvDb::m_bConnected);
    // The next data set connects anew.
    Probe third(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
    ASSERT_NE(CKvDb::m_pDb, nullptr);
    EXPECT_TRUE(CKvDb::m_pDb->IsConnected());
}

TEST_F(DataSetBase, AFailedConnectLeavesTheSharedStateAsItWas)
{
    CKvDbInfo("TAMBRIN", "wrong", "TEST");
    EXPECT_THROW(Probe(&m_store, &m_progress, &m_bounds, nullptr, &m_settings), CKvException);
    EXPECT_EQ(CKvDb::m_nDbCount, 0);
    EXPECT_EQ(CKvDb::m_pDb, nullptr);
    CKvDbInfo("TAMBRIN", "tambrin", "TEST");
    Probe probe(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
    EXPECT_TRUE(CKvDb::m_pDb->IsConnected());
}

TEST_F(DataSetBase, TheUserSetKeyIsPostAndUserSet)
{
    Probe probe = Make();
    EXPECT_TRUE(probe.DoQueryUSet(1, 0));
    EXPECT_TRUE(probe.DoQueryUSet(12, 3));
    EXPECT_TRUE(probe.DoQueryUSet(999, 0)); // no query
    EXPECT_EQ(probe.keys, (std::vector<std::string>{"Post#1\\USET#0", "Post#12\\USET#3"}));
    EXPECT_NE(LogText().find("QueryUSet-Start"), std::string::npos);
    probe.result = CKvDb::QUERY_CANCELLED;
    EXPECT_FALSE(probe.DoQueryUSet(1, 0));
    EXPECT_FALSE(probe.GetQueryFailed());
    EXPECT_NE(LogText().find("Cancel Button Registered"), std::string::npos);
}

TEST_F(DataSetBase, TheWindowIsTheMapOneArcSecondWider)
{
    m_bounds.SetLatMin(28);
    m_bounds.SetLatMax(29);
    m_bounds.SetLonMin(-91);
    m_bounds.SetLonMax(-90);
    Probe probe = Make();
    EXPECT_DOUBLE_EQ(probe.GetLatMin(), 28 - 1.0 / 3600);
    EXPECT_DOUBLE_EQ(probe.GetLatMax(), 29 + 1.0 / 3600);
    EXPECT_DOUBLE_EQ(probe.GetLonMin(), -91 - 1.0 / 3600);
    EXPECT_DOUBLE_EQ(probe.GetLonMax(), -90 + 1.0 / 3600);
    std::ostringstream text;
    CKvDb::SetStreamPrecision(text);
    text << probe.GetLatMin() << " " << -90.1234567 << " " << 10.0;
    EXPECT_EQ(text.str(), "27.999722 -90.123457 10.000000");
}

// Grid bounds on the Louisiana South zone (NAD27, US feet): the window holds
// the four corners as PROJ converts them, one arc-second wider.
TEST_F(DataSetBase, GridBoundsGiveTheWindowOfTheirFourCorners)
{
    m_bounds.SetXYBounded(true);
    m_bounds.SetFeet(true);
    m_bounds.SetPrimeProj(3);
    m_bounds.SetXMin(1800000);
    m_bounds.SetXMax(2100000);
    m_bounds.SetYMin(150000);
    m_bounds.SetYMax(400000);
    Probe probe = Make();
    std::vector<CKvDispPoint> corners;
    probe.GetMapBoundsMinMax(corners);
    ASSERT_EQ(corners.size(), 4u);

    // Louisiana South, NAD27 (Clarke 1866), US survey feet.
    PJ* pj = proj_create(PJ_DEFAULT_CTX, "+proj=lcc +lat_0=28.6666666666667 +lon_0=-91.3333333333333 +lat_1=29.3 "
                                         "+lat_2=30.7 +x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft");
    ASSERT_NE(pj, nullptr);
    const double xs[] = {1800000, 1800000, 2100000, 2100000}, ys[] = {150000, 400000, 150000, 400000};
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    for (int k = 0; k < 4; ++k) {
        const PJ_COORD out = proj_trans(pj, PJ_INV, proj_coord(xs[k], ys[k], 0, 0));
        const double lat = proj_todeg(out.lp.phi), lon = proj_todeg(out.lp.lam);
        EXPECT_NEAR(corners[static_cast<std::size_t>(k)].GetX(), lat, 1e-6) << k;
        EXPECT_NEAR(corners[static_cast<std::size_t>(k)].GetY(), lon, 1e-6) << k;
        minLat = std::min(minLat, lat);
        maxLat = std::max(maxLat, lat);
        minLon = std::min(minLon, lon);
        maxLon = std::max(maxLon, lon);
    }
    proj_destroy(pj);
    EXPECT_NEAR(probe.GetLatMin(), minLat - 1.0 / 3600, 1e-6);
    EXPECT_NEAR(probe.GetLatMax(), maxLat + 1.0 / 3600, 1e-6);
    EXPECT_NEAR(probe.GetLonMin(), minLon - 1.0 / 3600, 1e-6);
    EXPECT_NEAR(probe.GetLonMax(), maxLon + 1.0 / 3600, 1e-6);
}

TEST_F(DataSetBase, StatusTextsNameTheLayer)
{
    UseLayer(L_3MILE_LINES);
    Probe probe = Make();
    probe.SetStatus("Querying...", 101);
    EXPECT_EQ(m_progress.statuses, std::vector<std::string>{"3 Mile Lines - Querying..."});
    EXPECT_NE(LogText().find("3 Mile Lines - Querying..."), std::string::npos);
    // A closed dialog is never touched.
    m_progress.window = false;
    probe.SetStatus("Retrieving", 101);
    probe.StepIt();
    EXPECT_EQ(m_progress.statuses.size(), 1u);
    EXPECT_EQ(m_progress.steps, 0);
}

TEST_F(DataSetBase, ProgressStepsAboutTenTimes)
{
    // Rows and the steps made (the data sets add one for their query).
    const std::pair<int, int> cases[] = {{0, 10}, {5, 10}, {11, 6}, {25, 9}, {100, 10}, {120, 10}};
    for (const auto& [rows, steps] : cases) {
        RecordingProgress progress;
        Probe probe(&m_store, &progress, &m_bounds, nullptr, &m_settings);
        probe.rows = rows;
        ASSERT_TRUE(probe.DoQueryUSet(1, 0));
        EXPECT_EQ(progress.steps, steps) << rows << " rows";
    }
}

TEST_F(DataSetBase, AFailedQueryIsReportedOncePerBuildAndNeverComplete)
{
    Probe probe = Make();
    probe.sql = "select * from TAMBRIN.NO_SUCH_TABLE";
    EXPECT_FALSE(probe.DoQueryUSet(1, 0));
    EXPECT_TRUE(probe.GetQueryFailed());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("Wells"), std::string::npos) << Messages()[0];
    EXPECT_NE(LogText().find("Wells (Post#1\\USET#0) could not be loaded completely"), std::string::npos);
    // The result table is freed whatever happened.
    EXPECT_EQ(CKvDb::m_pDb->NumberOfRows(), 0);

    // A second failure of the build is logged, not shown again.
    EXPECT_FALSE(probe.DoQueryUSet(1, 1));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(CKvDb::S_GetBuildFailures().size(), 2u);
    // A new build shows the next one.
    CKvDb::S_BeginBuild();
    EXPECT_TRUE(CKvDb::S_GetBuildFailures().empty());
    EXPECT_FALSE(probe.DoQueryUSet(1, 2));
    EXPECT_EQ(Messages().size(), 2u);
    // The next query that works is complete again.
    probe.sql.clear();
    EXPECT_TRUE(probe.DoQueryUSet(1, 0));
    EXPECT_FALSE(probe.GetQueryFailed());
}

TEST_F(DataSetBase, AQueryThatFailsAfterCancelEndsAsCancelled)
{
    // the query's error stands for what Cancel did to a waiting query
    Probe probe = Make();
    probe.sql = "select * from TAMBRIN.NO_SUCH_TABLE";
    m_progress.cancelAfter = 0;
    EXPECT_FALSE(probe.DoQueryUSet(1, 0));
    EXPECT_FALSE(probe.GetQueryFailed()) << "cancelled, not failed";
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_TRUE(CKvDb::S_GetBuildFailures().empty());
    EXPECT_NE(LogText().find("Wells (Post#1\\USET#0) stopped by Cancel: "), std::string::npos);
    EXPECT_NE(LogText().find("Cancel Button Registered"), std::string::npos);

    // a data set that reports a failure itself, Cancel pressed: the same
    Probe reporting = Make();
    reporting.sql.clear();
    m_progress.cancelAfter = -1;
    reporting.ReportFailure("ORA-00942: table or view does not exist");
    EXPECT_EQ(Messages().size(), 1u) << "without Cancel a failure is shown";
    CKvDb::S_BeginBuild();
    m_progress.cancelAfter = 0;
    m_progress.polls = 0;
    reporting.ReportFailure("ORA-01013: user requested cancel of current operation");
    EXPECT_EQ(Messages().size(), 1u) << "the one shown before";
    EXPECT_TRUE(CKvDb::S_GetBuildFailures().empty());
    // the user's own cancel is logged without the database's words for it
    EXPECT_NE(LogText().find("Wells () stopped by Cancel. - "), std::string::npos) << LogText();
}

TEST_F(DataSetBase, TheComputerIdKeepsSessionsApart)
{
    Probe probe = Make();
    EXPECT_EQ(probe.GetComputerID(), m_machine);
    EXPECT_NE(probe.GetComputerID().find(":" + std::to_string(::getpid())), std::string::npos);
}

} // namespace
} // namespace dbtest
