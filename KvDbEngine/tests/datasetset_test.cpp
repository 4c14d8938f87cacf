// CKvDbDatasetSet and CKvTableOwner: datasets found per table family by
// suffix (WORK tables left out, the same dataset under two owners, 2-D and
// 3-D families, the scout family), owners, the cache and its reset, a
// failed discovery that is tried again, and the table owner.
#include "dbengine_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvTableOwner.h"
#include "kvtestprocess.h"

#include <algorithm>

using namespace dbtest;

namespace {

class DatasetSet : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetProductName("UNKNOWN");
        CKvDbDatasetSet::S_SetGlobalDataset("");
        Sql({"create table GULF_MEXICO_LEH (refnum number)", "create table ALASKA83_LEH (refnum number)",
             "create table WORKCOPY_LEH (refnum number)", "create table GULF_MEXICO_LEHX (refnum number)",
             "create table GULFXLEH (refnum number)", "create table GULF_MEXICO_WELL_HDR (refnum number)",
             "create table SCOUT_WELL_HDR (refnum number)", "create table SCOUTCHECK_WELL_HDR (refnum number)",
             "create table TGSGOM_HDR (line varchar2(20), NEG_FF number)",
             "create table TGSGOM_PTS (line varchar2(20), RESHOT number)",
             "create table HALF_HDR (line varchar2(20), NEG_FF number)",
             "create table VERITAS_SPEC_3D_HDR (survey varchar2(20))"});
        Sql({"create table GULF_MEXICO_LEH (refnum number)"}, "SCOTT");
    }
    void TearDown() override
    {
        // the product and the global dataset live for the process: leave them
        // as the next test of the program expects
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetProductName("UNKNOWN");
        CKvDbDatasetSet::S_SetGlobalDataset("");
        EngineDb::TearDown();
    }

    static std::vector<std::string> Sorted(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(DatasetSet, FamiliesListTheirDatasetsByOwner)
{
    const std::vector<std::string> leases = Sorted(CKvDbDatasetSet::GetDataListVec(DSI_LEH));
    // WORK... is left out, and only the exact suffix counts; GULF_MEXICO twice
    EXPECT_EQ(leases, (std::vector<std::string>{"ALASKA83", "GULF_MEXICO", "GULF_MEXICO"}));
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, "GULF_MEXICO");
    EXPECT_TRUE(owner == "TAMBRIN" || owner == "SCOTT") << owner;
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_LEH, "ALASKA83"), "TAMBRIN");
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_LEH, "alaska83"), "NO_OWNER");
    EXPECT_EQ(Sorted(CKvDbDatasetSet::GetDataListVec(DSI_WELL_HDR)),
              (std::vector<std::string>{"GULF_MEXICO", "SCOUT", "SCOUTCHECK"}));
}

TEST_F(DatasetSet, AFamilyWithoutTablesIsEmptyAndHasNoOwner)
{
    EXPECT_TRUE(CKvDbDatasetSet::GetDataListVec(DSI_PLI).empty());
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_PLI, "GULF_MEXICO"), "NO_OWNER");
    CKvDbDatasetSet::S_SetProductName("GIS");
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_PLI, "GULF_MEXICO"), "TAMBRIN");
    // families without a suffix hold nothing
    EXPECT_TRUE(CKvDbDatasetSet::GetDataListVec(DSI_SHAPE).empty());
}

TEST_F(DatasetSet, TheListIsOneVectorRebuiltByEveryCall)
{
    std::vector<std::string>& first = CKvDbDatasetSet::GetDataListVec(DSI_LEH);
    EXPECT_EQ(first.size(), 3u);
    std::vector<std::string>& second = CKvDbDatasetSet::GetDataListVec(DSI_3D_HDR);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::vector<std::string>{"VERITAS_SPEC"}));
}

TEST_F(DatasetSet, DiscoveredFamiliesAreCachedUntilReset)
{
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_LEH).size(), 3u);
    Sql({"create table SALE_LEH (refnum number)"});
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_LEH).size(), 3u);
    CKvDbDatasetSet::S_SetQueryDatasetFlag(DSI_LEH, false);
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_LEH).size(), 4u);
    Sql({"create table SALE2_LEH (refnum number)"});
    CKvDbDatasetSet::Clear();
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_LEH).size(), 5u);
}

TEST_F(DatasetSet, TwoAndThreeDimensionalFamilies)
{
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_2D), (std::vector<std::string>{"TGSGOM"}));
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_3D_HDR), (std::vector<std::string>{"VERITAS_SPEC"}));
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_2D), (std::vector<std::string>{"TGSGOM"}));
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_2D, "TGSGOM"), "TAMBRIN");
}

TEST_F(DatasetSet, ScoutFamilyComesFromTheWellsDiscovery)
{
    // first request: answered from the wells family, which fills the scout one
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_WELL_TEST).size(), 3u);
    EXPECT_EQ(Sorted(CKvDbDatasetSet::GetDataListVec(DSI_WELL_TEST)),
              (std::vector<std::string>{"SCOUT", "SCOUTCHECK"}));
}

TEST_F(DatasetSet, AFailedDiscoveryIsTriedAgain)
{
    CKvDbInfo info("TAMBRIN", "wrong", "TEST");
    EXPECT_TRUE(CKvDbDatasetSet::GetDataListVec(DSI_LEH).empty());
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_LEH, "ALASKA83"), "NO_OWNER");
    EXPECT_NE(LogText().find("ORA-01017"), std::string::npos);
    CKvDbInfo again("TAMBRIN", "tambrin", "TEST");
    EXPECT_EQ(CKvDbDatasetSet::GetDataListVec(DSI_LEH).size(), 3u);
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_LEH, "ALASKA83"), "TAMBRIN");
}

TEST_F(DatasetSet, GlobalDatasetOwnerAndTrim)
{
    EXPECT_EQ(CKvDbDatasetSet::S_GetGlobalDataset(), "GULF_MEXICO");
    CKvDbDatasetSet::S_SetGlobalDataset("ALASKA83");
    EXPECT_EQ(CKvDbDatasetSet::S_GetGlobalDataset(), "ALASKA83");
    EXPECT_EQ(CKvDbDatasetSet::S_GetGlobalOwner(), "TAMBRIN");
}

TEST_F(DatasetSet, TableOwnerIsTheOwnerOfWorldOnce)
{
    if (!kvtest::InOwnProcess()) // the table owner is found once per process
        return;
    Sql({"create table WORLD (x number)"}, "SCOTT");
    CKvTableOwner owner;
    EXPECT_EQ(owner.GetTableOwner(), "SCOTT");
    Sql({"drop table WORLD"}, "SCOTT");
    EXPECT_EQ(CKvTableOwner().GetTableOwner(), "SCOTT");
}

} // namespace
