// The field-family data sets on the fixture database: fields (one item per
// outline record), field blocks, reservoirs and sands; the SQL of the id
// list and of the boundary rows, the item fields, the deepest depth, an id
// set, a missing table and Cancel.
#include "kvdb_env.h"

#include "KvDbFieldItem.h"
#include "KvDbZizuzUrevSet.h"

namespace dbtest
{
namespace
{

const std::string kWindow = " AND nvl(maxlong,0) >= -91.500278 AND nvl(minlong,0) <= -90.499722 AND nvl(maxlat,0)  "
                            ">= 28.499722 AND nvl(minlat,0)  <= 29.500278";

class FieldSets : public DataSetTest
{
protected:
    double Depth()
    {
        double depth = -1;
        m_settings.GetDouble(kKey + "\\USET_DEPTH", depth);
        return depth;
    }
    // A sand user set of names, enough of them to go through the temporary id table.
    void SandIdSet()
    {
        UseLayer(L_SANDS);
        std::vector<std::string> names = {"SAND-1"};
        for (int k = 0; k < 10; ++k)
            names.push_back("NONE-" + std::to_string(k));
        ListCriterion("SAND_NAME", "sand_name", names);
    }
};

TEST_F(FieldSets, FieldsGiveOneItemPerOutlineRecord)
{
    UseLayer(L_FIELDS);
    m_bounds.SetZMax(10000);
    ASSERT_TRUE(RunSet<CKvDbFieldSet>());
    EXPECT_TRUE(Logged("select field_name from TAMBRIN.GULF_MEXICO_field_hdr  where rownum != 0  AND field_name in "
                       "(select field_name from TAMBRIN.GULF_MEXICO_field_bnd_hdr where rownum !=0 " +
                       kWindow + " and upper(boundry_type) ='O') "));
    EXPECT_TRUE(Logged("upper(bnd.boundry_type) = 'O' and hdr.field_name =  'EI330' ORDER BY bnd.refnum, ptnum"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"EI330_11", "EI330_13", "EI331_14"}));
    auto* field = Item<CKvDbFieldItem>("EI330_11");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetFieldName(), "EI330_11");
    EXPECT_EQ(field->GetStatus(), "PRODUCING");
    EXPECT_EQ(field->GetPrimTrapType(), "ANTICLINE");
    EXPECT_EQ(field->GetDiscoveryDate(), "03/15/1971");
    EXPECT_EQ(field->GetHydrocarbonType(), "O");
    EXPECT_EQ(field->GetWaterDepth(), 250);
    EXPECT_EQ(field->GetTotalOilProd(), 5000000);
    EXPECT_EQ(field->GetWaterDailyProd(), 10);
    EXPECT_EQ(field->GetAvgDepth(), 12000);
    EXPECT_EQ(field->GetFieldNickName(), "EI 330");
    EXPECT_DOUBLE_EQ(field->GetCenterPt().GetX(), 29.025);
    EXPECT_DOUBLE_EQ(field->GetCenterPt().GetY(), -90.975);
    ASSERT_EQ(field->GetPointsList().size(), 4u);
    EXPECT_TRUE(field->GetPointsList()[1].GetDown());
    EXPECT_FALSE(field->GetPointsList()[2].GetDown());
    // A field without hydrocarbon type reads "0".
    auto* other = Item<CKvDbFieldItem>("EI331_14");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetHydrocarbonType(), "0");
    EXPECT_EQ(Depth(), 12000);
    EXPECT_EQ(m_bounds.GetZMax(), 12000);
    // One step after the id list, one per id.
    EXPECT_EQ(m_progress.steps, 3);
}

TEST_F(FieldSets, FieldBlocksReservoirsAndSands)
{
    UseLayer(L_FIELD_BLOCKS);
    ASSERT_TRUE(RunSet<CKvDbFieldBlkSet>());
    EXPECT_TRUE(Logged(kWindow + " and upper(boundry_type) ='B') "));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"EI330"});
    auto* block = Item<CKvDbFieldBlkItem>("EI330");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetPointsList().size(), 3u);
    EXPECT_EQ(block->GetFieldNickName(), "EI 330");
    EXPECT_EQ(Depth(), 0);

    UseLayer(L_RESERVOIRS);
    ASSERT_TRUE(RunSet<CKvDbReservoirSet>());
    EXPECT_TRUE(Logged("select res_code from TAMBRIN.GULF_MEXICO_res_hdr  where rownum != 0  AND "
                       "(res_name||'~'||field_name) in (select res_name||'~'||field_name from "
                       "TAMBRIN.GULF_MEXICO_res_bnd_hdr where rownum !=0 " +
                       kWindow + ")"));
    EXPECT_TRUE(Logged("and hdr.res_code =  '501' ORDER BY bnd.refnum, ptnum"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"501"});
    auto* reservoir = Item<CKvDbReservoirItem>("501");
    ASSERT_NE(reservoir, nullptr);
    EXPECT_EQ(reservoir->GetResName(), "RES-A");
    EXPECT_EQ(reservoir->GetGeolAge(), "MIOCENE");
    EXPECT_EQ(reservoir->GetDriveMech(), "WATER");
    EXPECT_EQ(reservoir->GetDeposMode(), "DELTAIC");
    EXPECT_EQ(reservoir->GetDiscoveryYear(), "1972");
    EXPECT_EQ(reservoir->GetDiscoveredOil(), 123);
    EXPECT_EQ(Depth(), 9000);

    UseLayer(L_SANDS);
    ASSERT_TRUE(RunSet<CKvDbSandSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"SAND-1"});
    auto* sand = Item<CKvDbSandItem>("SAND-1");
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->GetGeolAge(), "PLIOCENE");
    EXPECT_EQ(sand->GetResDriveMech(), "GAS CAP");
    EXPECT_EQ(Depth(), 7000);
}

TEST_F(FieldSets, SandsOfAnIdSet)
{
    SandIdSet();
    ASSERT_TRUE(RunSet<CKvDbSandSet>());
    EXPECT_TRUE(Logged("select refnum from TAMBRIN.tam2000_rpt_refnums i WHERE report_id = 'FS' AND machine_id = '" +
                       m_machine + "'"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"SAND-1"});
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(FieldSets, AMissingTableIsAFailedQuery)
{
    UseLayer(L_FIELDS);
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(RunSet<CKvDbFieldSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
    // The depth of a failed user set is not written.
    EXPECT_EQ(Depth(), -1);
}

TEST_F(FieldSets, CancelLeavesNoTemporaryRows)
{
    SandIdSet();
    m_progress.cancelAfter = 3; // three status lines, then the first id's poll
    EXPECT_FALSE(RunSet<CKvDbSandSet>());
    EXPECT_FALSE(m_failed);
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"SAND-1"});
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(FieldSets, CancelAfterTheFirstField)
{
    UseLayer(L_FIELDS);
    m_progress.cancelAfter = 3; // three status lines, then the first id's poll
    EXPECT_FALSE(RunSet<CKvDbFieldSet>());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"EI330_11", "EI330_13"}));
    EXPECT_EQ(Depth(), -1);
}

} // namespace
} // namespace dbtest
