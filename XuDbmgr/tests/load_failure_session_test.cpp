// A well load that fails on the database: the program says what the tables
// hold of the file, leaves them as they were at the last commit, and ends
// with a non-zero exit code.  The failure is made by a trigger that the
// database files get beside the loader's tables.
#include "xudbmgr_fixture.h"

#include "vendorsamples.h"

#include <cstdio>

namespace xutest {

namespace {

class LoadFailure : public DemoDatabase
{
protected:
    // A dataset HLV holding one well, and a trigger that refuses the
    // offshore row once the table holds `limit` rows.
    void PrepareDataset(int limit)
    {
        const Session s = LoadHalvikWells("HLV", DataFile("halvik_onshore.dat"), false);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        ASSERT_EQ(Count("HLV_WELL_HDR"), 1);
        Sqlite("tambrin.db", "CREATE TRIGGER xu_test_full BEFORE INSERT ON HLV_WELL_OFFSHORE WHEN (SELECT count(*) "
                             "FROM HLV_WELL_OFFSHORE) >= " +
                                 std::to_string(limit) + " BEGIN SELECT RAISE(ABORT, 'no room left'); END");
    }

    Session Load(const std::string& file) { return LoadHalvikWells("HLV", file, true); }
};

TEST_F(LoadFailure, AFailedLoadLeavesTheTablesAsTheyWere)
{
    PrepareDataset(101);
    const std::string operators = Value("select count(*) from HLV_OPERATORS");
    const Session s = Load(DataFile("halvik_wells.dat"));
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ERROR found while processing well = ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " SQL Error inside function wr_welldata."));
    EXPECT_TRUE(Contains(s.output, " *** Nothing of this file was committed: the well tables are as they were before "
                                   "the load ***"));
    EXPECT_FALSE(Contains(s.output, " Number of Well Records  added"));
    for (const char* t : {"HLV_WELL_HDR", "HLV_WELL_LOC", "HLV_WELL_OFFSHORE"})
        EXPECT_EQ(Count(t), 1) << t;
    EXPECT_EQ(Value("select count(*) from HLV_OPERATORS"), operators);
}

TEST_F(LoadFailure, WhatWasCommittedEveryFiveThousandWellsStaysAndIsNamed)
{
    const std::vector<vendorsamples::Well> wells = vendorsamples::SyntheticWells(5100);
    const std::string file = m_folder + "/many.dat";
    std::string error;
    ASSERT_TRUE(vendorsamples::WriteLines(file, vendorsamples::HalvikFile(wells), error)) << error;
    // The 5,050th well of the file cannot be written.
    PrepareDataset(5050);
    const Session s = Load(file);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, "       5000  Processing API Number ---> " + wells[4999].api)) << s.output;
    // The commit comes before the 5,000th well is written.
    char committed[200];
    std::snprintf(committed, sizeof committed,
                  " *** Committed before the failure:       4999 wells, the last API Number %s ***",
                  wells[4998].api.c_str());
    EXPECT_TRUE(Contains(s.output, committed)) << s.output.substr(s.output.size() > 2000 ? s.output.size() - 2000 : 0);
    EXPECT_TRUE(Contains(s.output, " *** The 50 wells read after it were rolled back ***")) << s.output;
    EXPECT_EQ(Count("HLV_WELL_HDR"), 1 + 4999);
    EXPECT_EQ(Count("HLV_WELL_LOC"), 1 + 4999);
    EXPECT_EQ(Count("HLV_WELL_OFFSHORE"), 1 + 4999);
    EXPECT_EQ(Value("select max(well_id) from HLV_WELL_HDR where well_id like '608%'"), wells[4998].api);
}

} // namespace

} // namespace xutest
