// Key values of master records for their detail tabs.  Masters whose kinds
// are built elsewhere stand in here as small kinds with the titles the
// linking table names, registered before the factory's first use (this
// program uses the factory for nothing else).
#include "KvRepDbFactory.h"
#include "KvRepDbLease.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct BlockRecord
{
    char areaCode[7];
    int block;
    char ext[4];
};

// The open-block report's key fields.
class StandInOpenBlock : public CKvRepDb
{
public:
    StandInOpenBlock() { SetRecordSize(sizeof(BlockRecord)); }
    bool V_SetColFormat(KvDataFmt* f) override
    {
        AddColumn(f, "Area Code", KV_REP_FIELD(BlockRecord, areaCode), KV_COL_TEXT, 0, 0, 50, 1);
        AddColumn(f, "Block", KV_REP_FIELD(BlockRecord, block), KV_COL_INT, 1, 1, 50, 2);
        AddColumn(f, "Block Ext.", KV_REP_FIELD(BlockRecord, ext), KV_COL_TEXT, 0, 0, 50, 3);
        return true;
    }
};

struct SegmentRecord
{
    char name[9];
    int segment;
};

class StandInPipe : public CKvRepDb
{
public:
    bool V_SetColFormat(KvDataFmt* f) override
    {
        AddColumn(f, "Name", KV_REP_FIELD(SegmentRecord, name), KV_COL_TEXT, 0, 0, 50, 1);
        AddColumn(f, "Segment Number", KV_REP_FIELD(SegmentRecord, segment), KV_COL_INT, 1, 1, 50, 2);
        return true;
    }
};

struct WellRecord
{
    char dataset[21];
    char wellId[15];
    char leaseNumber[11];
};

class StandInWell : public CKvRepDb
{
public:
    bool V_SetColFormat(KvDataFmt* f) override
    {
        AddColumn(f, "Dataset", KV_REP_FIELD(WellRecord, dataset), KV_COL_TEXT, 0, 0, 50);
        AddColumn(f, "Well ID", KV_REP_FIELD(WellRecord, wellId), KV_COL_TEXT, 0, 0, 50, 1);
        AddColumn(f, "Lease Number", KV_REP_FIELD(WellRecord, leaseNumber), KV_COL_TEXT, 0, 0, 50, 2);
        return true;
    }
};

[[maybe_unused]] const bool g_registered =
    CKvRepDbFactory::RegisterKind("CKvRepDbOpenBlock", [] { return static_cast<CKvRepDb*>(new StandInOpenBlock); }) &&
    CKvRepDbFactory::RegisterKind("CKvRepDbPipe", [] { return static_cast<CKvRepDb*>(new StandInPipe); }) &&
    CKvRepDbFactory::RegisterKind("CKvRepDbWell", [] { return static_cast<CKvRepDb*>(new StandInWell); });

TEST(ReportLinking, ReadsTheKeyFieldsOfMasterRecords)
{
    KvRepLeaseRecord lease{};
    std::strcpy(lease.leaseNumber, "G01001   ");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lease", "lprd", &lease, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lease", "unit", &lease, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lprd", "lease", &lease, "~"), "N/A");

    // three fields, an empty third given as one blank
    BlockRecord block{};
    std::strcpy(block.areaCode, "17709");
    block.block = 330;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("openblock", "lease", &block, "~"), "17709~330~ ");
    std::strcpy(block.ext, "A");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("openblock", "lrem", &block, "~^@"), "17709~^@330~^@A");

    // an int field in decimal, -1 too
    SegmentRecord segment{};
    segment.segment = -1;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("pipe", "pipe_val", &segment, "~"), "-1");
    segment.segment = 20431;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("pipe", "pipe_rem", &segment, "~"), "20431");

    // two fields in the linking table's order, trailing blanks off each
    WellRecord well{};
    std::strcpy(well.dataset, "TEST  ");
    std::strcpy(well.wellId, "177090001234  ");
    std::strcpy(well.leaseNumber, "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("well", "weh_cmt", &well, "~"), "177090001234~TEST");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("scout", "wdir", &well, "~"), "177090001234");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("well", "lessee", &well, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("scout", "prospects", &well, "~"), "G01001");
}

} // namespace
