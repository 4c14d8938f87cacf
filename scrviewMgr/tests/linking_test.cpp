// Key values of master records for their detail tabs, read from records of
// the master kinds.
#include "KvRepDbFactory.h"
#include "KvRepDbFacilities.h"
#include "KvRepDbLease.h"
#include "KvRepDbOpenBlock.h"
#include "KvRepDbWell.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ReportLinking, ReadsTheKeyFieldsOfMasterRecords)
{
    KvRepLeaseRecord lease{};
    std::strcpy(lease.leaseNumber, "G01001   ");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lease", "lprd", &lease, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lease", "unit", &lease, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("lprd", "lease", &lease, "~"), "N/A");

    // three fields, an empty third given as one blank
    KvRepOpenBlockRecord block{};
    std::strcpy(block.areaCode, "17709");
    block.block = 330;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("openblock", "lease", &block, "~"), "17709~330~ ");
    std::strcpy(block.blockExt, "A");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("openblock", "lrem", &block, "~^@"), "17709~^@330~^@A");

    // an int field in decimal, -1 too
    KvRepPipeRecord segment{};
    segment.segmentNumber = -1;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("pipe", "pipe_val", &segment, "~"), "-1");
    segment.segmentNumber = 20431;
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("pipe", "pipe_rem", &segment, "~"), "20431");

    // two fields in the linking table's order, trailing blanks off each
    KvRepWellRecord well{};
    std::strcpy(well.dataset, "TEST  ");
    std::strcpy(well.wellId, "177090001234  ");
    std::strcpy(well.leaseNumber, "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("well", "weh_cmt", &well, "~"), "177090001234~TEST");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("scout", "wdir", &well, "~"), "177090001234");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("well", "lessee", &well, "~"), "G01001");
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("scout", "prospects", &well, "~"), "G01001");
}

} // namespace
