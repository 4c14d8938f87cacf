// The area caches are read once per process, even when that read fails (a
// program of its own, since the caches live for the process); a read the
// database's files refused is read again at the next call.
#include "dbengine_env.h"

#include "KvDbUtil.h"
#include "kvfs_fault.h"
#include "kvtestprocess.h"

using namespace dbtest;

namespace {

TEST_F(EngineDb, AreaTableIsReadOncePerProcessEvenWhenTheReadFails)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    // no area table yet: the loading call answers "" at once
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17707", false), "");
    CreateLeaseBlocks();
    // the by-code cache is not read again; the by-name one is read now, once
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17707", false), "");
    EXPECT_TRUE(CKvDbUtil::S_GetAreacodesFromMMS("EI").empty());
    EXPECT_EQ(CKvDbUtil::S_GetArea("EUGENE ISLAND", false), "17707");
    Sql({"insert into GULF_MEXICO_CONNAM2 values ('17799', 'NEW AREA', 'NA', 3)"});
    EXPECT_EQ(CKvDbUtil::S_GetArea("NEW AREA", false), "");
}

TEST_F(EngineDb, AnAreaTableReadTheDatabaseRefusedIsReadAgain)
{
    if (!kvtest::InOwnProcess())
        return;
    CreateLeaseBlocks();
    // the first read of the database's files after the logon fails
    kvfs::fault::Fail(kvfs::fault::Domain::Database, kvfs::fault::Call::Read, 1, EIO);
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17707", false), "");
    ASSERT_TRUE(kvfs::fault::Failed()) << "no read was refused";
    kvfs::fault::Off();
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17707", false), "EUGENE ISLAND");
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17709", true), "SS");
}

} // namespace
