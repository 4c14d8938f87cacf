// The well table rewrite, called in the process as another program calls
// it, on a dataset the Halvik well loader filled from the sample file.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "ora_session.h"
#include "xforc.h"

#include <cstdio>

namespace xutest {

namespace {

class WellRewrite : public DemoDatabase
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        std::vector<std::string> a = Logon();
        for (const char* s : {"2", "1", "HLV", "", "", "", ""})
            a.push_back(s);
        a.push_back(DataFile("halvik_wells.dat"));
        for (const char* s : {"", "", "n"})
            a.push_back(s);
        ASSERT_EQ(Run(a).exitCode, 0);
        m_wells = Count("HLV_WELL_HDR");
        ASSERT_GT(m_wells, 100);
        ASSERT_EQ(OraLogon("TAMBRIN", "tambrin", "DEMO"), 1);
    }
    void TearDown() override
    {
        kvora::esql::DefaultContext().Rollback(true);
        DemoDatabase::TearDown();
    }

    // weiascio with the console answers; its output.
    std::string Rewrite(const std::string& dataset, const std::vector<std::string>& answers)
    {
        const int dlen = static_cast<int>(dataset.size()), ulen = 0;
        bool stopped = false;
        const std::string text =
            ConsoleOfCall(answers, [&] { weiascio("", &ulen, dataset.c_str(), &dlen); }, &stopped);
        EXPECT_FALSE(stopped) << "the rewrite wanted more answers\n" << text;
        m_session->Refresh();
        return text;
    }

    long m_wells = 0;
};

TEST_F(WellRewrite, EverySelectedWellIsWrittenBackWithItsKellyBushingElevation)
{
    const std::string before = Value("select sum(refnum) from HLV_WELL_HDR");
    const std::string output = Rewrite("hlv", {"n", "y"});
    EXPECT_TRUE(Contains(output, "  --- Beginning Output of Well Data --- "));
    EXPECT_TRUE(Contains(output, "  Number of WELL records output = " +
                                     std::string(5 - std::to_string(m_wells).size(), ' ') + std::to_string(m_wells)))
        << output;
    // In place: the same wells under the same numbers, one row each.
    EXPECT_EQ(Count("HLV_WELL_HDR"), m_wells);
    EXPECT_EQ(Count("HLV_WELL_LOC"), m_wells);
    EXPECT_EQ(Value("select sum(refnum) from HLV_WELL_HDR"), before);
    EXPECT_EQ(Value("select count(*) from HLV_WELL_OFFSHORE where elevation_datum = 'KB'"), std::to_string(m_wells));
    EXPECT_EQ(Value("select count(*) from HLV_WELL_LOC where location_type = 'OFF'"), std::to_string(m_wells));
}

// The wells are read before the tables are dropped and written back into
// the tables made anew, under the numbers they had: nothing is read back
// from the tables just emptied.
TEST_F(WellRewrite, DroppingTheTablesWritesTheWellsBackIntoTheNewTables)
{
    const Rows before = Query("select refnum, well_id from HLV_WELL_HDR order by refnum");
    // the tables made anew ask nothing
    const std::string output = Rewrite("HLV", {"y", "y"});
    EXPECT_TRUE(Contains(output, "  -- Table HLV_well_hdr dropped")) << output;
    EXPECT_TRUE(Contains(output, "  Number of WELL records output = " +
                                     std::string(5 - std::to_string(m_wells).size(), ' ') + std::to_string(m_wells)))
        << output;
    EXPECT_EQ(Query("select refnum, well_id from HLV_WELL_HDR order by refnum"), before);
    EXPECT_EQ(Count("HLV_WELL_LOC"), m_wells);
    EXPECT_EQ(Value("select count(*) from HLV_WELL_OFFSHORE where elevation_datum = 'KB'"), std::to_string(m_wells));
}

TEST_F(WellRewrite, ADatasetWithoutWellTablesIsNamedAndNothingAsked)
{
    for (const char* dataset : {"NOPE", "A-B"}) {
        const std::string output = Rewrite(dataset, {});
        EXPECT_TRUE(Contains(output, " Table " + std::string(dataset) + "_WELL_HDR does not exist")) << output;
        EXPECT_FALSE(Contains(output, " Would you like to drop the tables ? "));
    }
    EXPECT_EQ(Count("HLV_WELL_HDR"), m_wells);
}

} // namespace

} // namespace xutest
