// Item records of the lease and field items: each class is written as its
// hand-written golden file says and the golden file reads back into an item
// of the factory that writes the same bytes again; the end of the item list,
// a string length out of range in the middle of a record (reading stops
// there), records cut short and counts far beyond the file.
#include "dbitem_env.h"

#include "KvDbConcessionItem.h"
#include "KvDbFieldItem.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbLeaseItem.h"
#include "KvDbPipelineItem.h"
#include "KvDbPlanAreaItem.h"
#include "KvDbPlanItem.h"
#include "KvDbPlatformItem.h"
#include "KvDbProspectItem.h"
#include "KvDbUnitItem.h"
#include "kvmessagebox.h"

#include <functional>
#include <memory>
#include <typeinfo>

using itemtest::Golden;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;

namespace {

void TwoVertices(CKvDbLineDataItem& item)
{
    item.AddPoint(28.5, -91.5, true);
    item.AddPoint(28.75, -91.25, false);
}

std::unique_ptr<CKvDataItem> LeaseRecord()
{
    auto lease = std::make_unique<CKvDbLeaseItem>();
    lease->SetItemID("L1");
    lease->SetPlotFlag("Y");
    lease->SetAcreage("5000");
    lease->SetAreacode("17707");
    lease->SetBid("1234567");
    lease->SetBidPerAcre("246.91");
    lease->SetBlock("101");
    lease->SetEffDate("07/01/1998");
    lease->SetExpDate("06/30/2003");
    lease->SetLeaseNum("G12345");
    lease->SetMineral("OIL");
    lease->SetOpCode("100");
    lease->SetRefnum("42");
    lease->SetSaleDate("03/15/1998");
    lease->SetSaleName("166");
    lease->SetStatus("PRIMARY");
    lease->SetStatusDate("07/01/1998");
    lease->SetOperName("SHELL");
    lease->SetInitAcre("5760");
    lease->SetPlanArea("CGOM");
    lease->SetYears("5");
    lease->SetNumBlk("1");
    lease->SetAcreHectaFlag("A");
    lease->SetRoyalty("0.1667");
    std::vector<std::string> owners{"100", "200"};
    std::vector<double> shares{62.5, 37.5};
    lease->SetOwnerCodes(owners);
    lease->SetPercents(shares);
    TwoVertices(*lease);
    return lease;
}

std::unique_ptr<CKvDataItem> LeaseBlockRecord()
{
    auto block = std::make_unique<CKvDbLeaseBlockItem>();
    block->SetItemID("LB7");
    block->SetBlock(123);
    block->SetExtension("A");
    block->SetAreaCode("17707");
    TwoVertices(*block);
    return block;
}

std::unique_ptr<CKvDataItem> ConcessionRecord()
{
    auto item = std::make_unique<CKvDbConcessionItem>();
    item->SetAreaCode("C9");
    item->SetAreaName("NORTH   SOUTH");
    TwoVertices(*item);
    return item;
}

std::unique_ptr<CKvDataItem> UnitRecord()
{
    auto item = std::make_unique<CKvDbUnitItem>();
    item->SetItemID("U3");
    item->SetUnitName("BIG UNIT");
    item->SetUnitNumber("891-01");
    TwoVertices(*item);
    return item;
}

void FillBase(CKvDbZizuzUrevItem& item)
{
    item.SetCenterPt(CKvDispPoint(28.6, -91.4, 0.0, true));
    item.SetDiscoveredGas(1.5);
    item.SetDiscoveredOil(2.5);
    item.SetGasDailyProd(3.0);
    item.SetOilDailyProd(4.0);
    item.SetRemGas(5.0);
    item.SetRemOil(6.0);
    item.SetTotalGasProd(2345678.0);
    item.SetTotalOilProd(45000.0);
    item.SetTotalWaterProd(7.0);
    item.SetWaterDailyProd(8.0);
    item.SetWaterDepth(150.0);
    item.SetHydrocarbonType("OIL");
    item.SetFieldNickName("BIG ONE");
    TwoVertices(item);
}

std::unique_ptr<CKvDataItem> FieldRecord()
{
    auto item = std::make_unique<CKvDbFieldItem>();
    item->SetFieldName("NORTH_ONE_3");
    item->SetDiscoveryDate("1975");
    item->SetLastProdDate("2001");
    item->SetFirstProdDate("1978");
    item->SetPrimTrapType("ANTICLINE");
    item->SetStatus("PRODUCING");
    item->SetAvgDepth(9500.0);
    FillBase(*item);
    return item;
}

std::unique_ptr<CKvDataItem> FieldBlockRecord()
{
    auto item = std::make_unique<CKvDbFieldBlkItem>();
    item->SetFieldName("EAST");
    item->SetAvgDepth(1234.0); // not part of the record
    FillBase(*item);
    return item;
}

std::unique_ptr<CKvDataItem> ReservoirRecord()
{
    auto item = std::make_unique<CKvDbReservoirItem>();
    item->SetItemID("R12");
    item->SetResName("RES A");
    item->SetAvgDepth(8200.0);
    item->SetDeposMode("DELTA");
    item->SetDiscoveryYear("1980");
    item->SetDriveMech("WATER");
    item->SetGeolAge("MIOCENE");
    FillBase(*item);
    return item;
}

std::unique_ptr<CKvDataItem> SandRecord()
{
    auto item = std::make_unique<CKvDbSandItem>();
    item->SetSandName("S4");
    item->SetAvgDepth(7100.0);
    item->SetGeolAge("PLIOCENE");
    item->SetResDriveMech("GAS CAP");
    FillBase(*item);
    return item;
}

std::unique_ptr<CKvDataItem> ProspectRecord()
{
    auto item = std::make_unique<CKvDbProspectItem>();
    item->SetItemID("P5");
    item->SetProspectName("MAD DOG");
    item->SetWD(4500.0);
    item->SetOperatorName("BP");
    item->SetAreacode("60812");
    item->SetProductionYear("2005");
    item->SetProductionType("OIL");
    item->SetStatus("DISCOVERED");
    item->SetDiscoveryDate("1998");
    item->SetRefNum(77);
    TwoVertices(*item);
    return item;
}

std::unique_ptr<CKvDataItem> PlanRecord()
{
    auto item = std::make_unique<CKvDbPlanItem>();
    item->SetItemID("PL1");
    item->SetPlanCode("N");
    item->SetPlanType("DOCD");
    item->SetOperator("100");
    item->SetReceivedDate("01-JAN-99");
    item->SetSurfLease("G001");
    item->SetBottLease("G002");
    item->SetBottArea("17707");
    item->SetBottBlock("101");
    item->SetBottExt(" ");
    item->SetPlanCtrlNum("1234");
    item->AddSitePts(28.5, -91.5);
    item->AddSiteName("A");
    item->AddSiteType("WELL");
    item->AddSiteCancelDate("NO");
    item->AddSitePts(28.6, -91.4);
    item->AddSiteName("B");
    item->AddSiteType("PLAT");
    item->AddSiteCancelDate("02/02/2000");
    TwoVertices(*item);
    return item;
}

std::unique_ptr<CKvDataItem> PlanAreaRecord()
{
    auto item = std::make_unique<CKvDbPlanAreaItem>();
    item->SetRefNum("PA8");
    TwoVertices(*item);
    return item;
}

std::unique_ptr<CKvDataItem> PipelineRecord()
{
    auto item = std::make_unique<CKvDbPipelineItem>();
    item->SetRefNum("9001");
    item->SetOperator("SHELL");
    item->SetPipeLength("5280");
    item->SetPipeSize("12");
    item->SetProdCode("G/O");
    item->SetSegNum("8765");
    item->SetPipeStatus("ACT");
    TwoVertices(*item);
    return item;
}

std::unique_ptr<CKvDataItem> PlatformRecord()
{
    auto item = std::make_unique<CKvDbPlatformItem>();
    item->SetItemID("1001-A");
    item->SetComplexNum("1001");
    item->SetAbandonedFlg("N");
    item->SetDist2Shore("12.5");
    item->SetDrillFlg("Y");
    item->SetCompany("SHELL");
    item->SetHeliFlg("Y");
    item->SetProdFlg("Y");
    item->SetOilProdFlg("N");
    item->SetStrucName("MARS");
    item->SetStructNum("A");
    item->PostAllText(true);
    item->SetAreaCode("60812");
    item->SetMMSCode("GB");
    item->SetBlockNum(807);
    item->SetExtension(" ");
    item->AddPoint(28.5, -91.5, true);
    return item;
}

struct Kind
{
    E_Layer layer;
    const std::type_info& type;
    const char* golden;
    std::function<std::unique_ptr<CKvDataItem>()> make;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {L_LEASES, typeid(CKvDbLeaseItem), "lease_record.hex", LeaseRecord},
        {L_LEASE_BLOCKS, typeid(CKvDbLeaseBlockItem), "leaseblock_record.hex", LeaseBlockRecord},
        {L_CONCESSIONS, typeid(CKvDbConcessionItem), "concession_record.hex", ConcessionRecord},
        {L_UNITS, typeid(CKvDbUnitItem), "unit_record.hex", UnitRecord},
        {L_FIELDS, typeid(CKvDbFieldItem), "field_record.hex", FieldRecord},
        {L_FIELD_BLOCKS, typeid(CKvDbFieldBlkItem), "fieldblock_record.hex", FieldBlockRecord},
        {L_RESERVOIRS, typeid(CKvDbReservoirItem), "reservoir_record.hex", ReservoirRecord},
        {L_SANDS, typeid(CKvDbSandItem), "sand_record.hex", SandRecord},
        {L_PROSPECTS, typeid(CKvDbProspectItem), "prospect_record.hex", ProspectRecord},
        {L_PLANS, typeid(CKvDbPlanItem), "plan_record.hex", PlanRecord},
        {L_PLANNING_AREA, typeid(CKvDbPlanAreaItem), "planarea_record.hex", PlanAreaRecord},
        {L_PIPELINES, typeid(CKvDbPipelineItem), "pipeline_record.hex", PipelineRecord},
        {L_PLATFORMS, typeid(CKvDbPlatformItem), "platform_record.hex", PlatformRecord},
    };
    return kinds;
}

std::unique_ptr<CKvDataItem> Made(E_Layer layer)
{
    return std::unique_ptr<CKvDataItem>(CKvDataItem::S_MakeNewItem(layer, nullptr));
}

// The bytes an item writes.
std::string Written(CKvDataItem& item)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    EXPECT_TRUE(item.SleepItem(&para, 0));
    item.SetDataPara(nullptr);
    return stream.Bytes();
}

// Reads one record of the bytes into a new item of the layer.
std::unique_ptr<CKvDataItem> ReadBack(E_Layer layer, const std::string& bytes, bool* read = nullptr,
                                      long* position = nullptr)
{
    TempStream stream;
    stream.Fill(bytes);
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    std::unique_ptr<CKvDataItem> item = Made(layer);
    const bool ok = item->WakeItem(&para, 0);
    item->SetDataPara(nullptr); // the para ends here
    if (read)
        *read = ok;
    if (position)
        *position = stream.Tell();
    return item;
}

} // namespace

TEST(LandRecords, TheFactoryMakesEachClassForItsLayer)
{
    for (const Kind& kind : Kinds()) {
        std::unique_ptr<CKvDataItem> item = Made(kind.layer);
        ASSERT_NE(item, nullptr) << kind.layer;
        const CKvDataItem& made = *item;
        EXPECT_EQ(typeid(made), kind.type) << kind.layer;
        EXPECT_EQ(item->GetLayerID(), kind.layer);
    }
}

TEST(LandRecords, EachClassWritesItsGoldenRecordAndReadsItBack)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.golden);
        const std::string golden = Golden(kind.golden);
        std::unique_ptr<CKvDataItem> built = kind.make();
        EXPECT_EQ(Written(*built), golden);
        // Writing empties the outline.
        EXPECT_TRUE(dynamic_cast<CKvDbLineDataItem&>(*built).GetPointsList().empty());
        bool read = false;
        std::unique_ptr<CKvDataItem> back = ReadBack(kind.layer, golden, &read);
        ASSERT_TRUE(read);
        EXPECT_EQ(dynamic_cast<CKvDbLineDataItem&>(*back).GetPointsList().size(), kind.layer == L_PLATFORMS ? 1u : 2u);
        EXPECT_EQ(Written(*back), golden);
    }
}

TEST(LandRecords, FieldsReadBackIntoTheirMembers)
{
    auto lease = ReadBack(L_LEASES, Golden("lease_record.hex"));
    auto* l = dynamic_cast<CKvDbLeaseItem*>(lease.get());
    l->SetShowDate(true);
    EXPECT_EQ(l->GetItemID(), "L1");
    EXPECT_TRUE(l->GetPlotFlag());
    EXPECT_EQ(l->GetBid(), "1234567");
    EXPECT_EQ(l->GetExpDate(), "06/30/2003");
    EXPECT_EQ(l->GetRoyalty(), "0.1667");
    EXPECT_EQ(l->GetOwnerCodes(), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(l->GetPercents(), (std::vector<double>{62.5, 37.5}));

    auto field = ReadBack(L_FIELDS, Golden("field_record.hex"));
    auto* f = dynamic_cast<CKvDbFieldItem*>(field.get());
    EXPECT_EQ(f->GetFieldName(), "NORTH_ONE_3");
    EXPECT_EQ(f->GetAvgDepth(), 9500.0);
    EXPECT_EQ(f->GetTotalGasProd(), 2345678.0);
    EXPECT_EQ(f->GetFieldNickName(), "BIG ONE");
    EXPECT_EQ(f->GetCenterPt().GetY(), -91.4);
    // The field block's record has no average depth.
    auto block = ReadBack(L_FIELD_BLOCKS, Golden("fieldblock_record.hex"));
    EXPECT_EQ(dynamic_cast<CKvDbFieldBlkItem&>(*block).GetAvgDepth(), 0.0);
    auto sand = ReadBack(L_SANDS, Golden("sand_record.hex"));
    EXPECT_EQ(dynamic_cast<CKvDbSandItem&>(*sand).GetAvgDepth(), 7100.0);

    auto plan = ReadBack(L_PLANS, Golden("plan_record.hex"));
    auto* p = dynamic_cast<CKvDbPlanItem*>(plan.get());
    ASSERT_EQ(p->GetVecSitesPoint().size(), 2u);
    EXPECT_EQ(p->GetVecSitesPoint()[1].GetX(), 28.6); // latitude first
    EXPECT_EQ(p->GetVecSitesPoint()[1].GetY(), -91.4);
    EXPECT_EQ(p->GetVecSiteCancelDate()[1], "02/02/2000");
    EXPECT_EQ(p->GetBottExt(), " ");

    auto platform = ReadBack(L_PLATFORMS, Golden("platform_record.hex"));
    auto* pf = dynamic_cast<CKvDbPlatformItem*>(platform.get());
    EXPECT_TRUE(pf->PostTextStatus());
    EXPECT_EQ(pf->GetBlockNum(), 807);
    EXPECT_EQ(pf->V_GetItemId(), "1001-A");

    auto pipe = ReadBack(L_PIPELINES, Golden("pipeline_record.hex"));
    EXPECT_EQ(pipe->V_GetItemId(), "9001");
    EXPECT_EQ(dynamic_cast<CKvDbPipelineItem&>(*pipe).GetProdCode(), "G/O");
    auto prospect = ReadBack(L_PROSPECTS, Golden("prospect_record.hex"));
    EXPECT_EQ(dynamic_cast<CKvDbProspectItem&>(*prospect).GetRefNum(), 77);
    EXPECT_EQ(dynamic_cast<CKvDbProspectItem&>(*prospect).GetWD(), 4500.0);
}

TEST(LandRecords, AnEmptyItemIdEndsTheListAndLeavesTheFileBeforeIt)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.golden);
        const std::string golden = Golden(kind.golden);
        TempStream stream;
        stream.Fill(golden + I32(0) + Str("NEXT"));
        CKvDataPara para;
        para.SetStreamObject(stream.get(), 0);
        EXPECT_TRUE(Made(kind.layer)->WakeItem(&para, 0));
        std::unique_ptr<CKvDataItem> second = Made(kind.layer);
        EXPECT_FALSE(second->WakeItem(&para, 0));
        EXPECT_EQ(stream.Tell(), static_cast<long>(golden.size()));
        EXPECT_EQ(second->GetItemID(), "");
        // At the end of the file as well.
        stream.Fill(golden);
        EXPECT_TRUE(Made(kind.layer)->WakeItem(&para, 0));
        EXPECT_FALSE(Made(kind.layer)->WakeItem(&para, 0));
    }
}

TEST(LandRecords, ReadingStopsAtTheFirstStringLengthOutOfRange)
{
    // Per class: a string of the record whose length is made 5000.
    const struct
    {
        E_Layer layer;
        const char* golden;
        std::string field;
    } cases[] = {
        {L_LEASES, "lease_record.hex", Str("1234567")},     {L_LEASE_BLOCKS, "leaseblock_record.hex", Str("A")},
        {L_CONCESSIONS, "concession_record.hex", Str("NORTH   SOUTH")},
        {L_UNITS, "unit_record.hex", Str("BIG UNIT")},      {L_FIELDS, "field_record.hex", Str("ANTICLINE")},
        {L_FIELD_BLOCKS, "fieldblock_record.hex", Str("OIL")},
        {L_RESERVOIRS, "reservoir_record.hex", Str("DELTA")}, {L_SANDS, "sand_record.hex", Str("PLIOCENE")},
        {L_PROSPECTS, "prospect_record.hex", Str("DISCOVERED")}, {L_PLANS, "plan_record.hex", Str("DOCD")},
        {L_PLANNING_AREA, "planarea_record.hex", I32(3) + "PA8" + I32(3)},
        {L_PIPELINES, "pipeline_record.hex", Str("12")},    {L_PLATFORMS, "platform_record.hex", Str("MARS")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        std::string bytes = Golden(c.golden);
        size_t at = bytes.find(c.field);
        ASSERT_NE(at, std::string::npos);
        if (c.layer == L_PLANNING_AREA)
            at += 7; // the second copy
        bytes.replace(at, 4, I32(5000));
        kvui::MessageCapture boxes;
        bool read = true;
        long position = 0;
        ReadBack(c.layer, bytes, &read, &position);
        EXPECT_FALSE(read);
        EXPECT_EQ(position, static_cast<long>(at + 4)); // nothing after the bad length was read
        EXPECT_EQ(boxes.Count(), 1u);
    }
}

TEST(LandRecords, RecordsCutShortOrWithCountsBeyondTheFileAreRefused)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.golden);
        const std::string golden = Golden(kind.golden);
        for (size_t cut : {golden.size() - 1, golden.size() / 2, size_t{9}}) {
            bool read = true;
            ReadBack(kind.layer, golden.substr(0, cut), &read);
            EXPECT_FALSE(read) << cut;
        }
    }
    // Owner codes and percentages of a lease, and the site lists of a plan.
    const std::string lease = Golden("lease_record.hex");
    const size_t owners = lease.find(I32(2) + Str("100"));
    ASSERT_NE(owners, std::string::npos);
    for (int count : {0x7fffffff, -1}) {
        std::string bytes = lease;
        bytes.replace(owners, 4, I32(count));
        bool read = true;
        ReadBack(L_LEASES, bytes, &read);
        EXPECT_FALSE(read) << count;
    }
    std::string plan = Golden("plan_record.hex");
    const size_t xs = plan.find(Str("1234")) + 8;
    plan.replace(xs, 4, I32(3)); // three latitudes, then only two longitudes
    bool read = true;
    ReadBack(L_PLANS, plan, &read);
    EXPECT_FALSE(read);
}
