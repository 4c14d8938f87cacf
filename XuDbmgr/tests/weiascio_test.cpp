// The well table rewrite, called in the process as another program calls
// it, on a dataset the Halvik well loader filled from the sample file.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "kvfs_fault.h"
#include "ora_cursor.h"
#include "ora_session.h"
#include "xforc.h"

#include <cerrno>
#include <cstdio>

namespace xutest {

namespace {

class WellRewrite : public DemoDatabase
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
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

    // The elevation datum of the wells (`where`) set to one a rewrite
    // changes, committed.
    void SetDatums(const std::string& where)
    {
        m_session->Refresh();
        kvora::Cursor c(*m_session);
        c.Parse("update HLV_WELL_OFFSHORE set elevation_datum = 'DF'" + where);
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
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

// Every well goes back into the tables made anew, not only the selected
// ones: the one selected (by its API number) rewritten, the others as
// they were read.
TEST_F(WellRewrite, DroppingTheTablesKeepsEveryWellAndRewritesTheSelectedOne)
{
    const std::string wells = "select h.refnum, h.well_id, o.elevation_datum, l.location_type, o.drilling_elevation from "
                              "HLV_WELL_HDR h, HLV_WELL_OFFSHORE o, HLV_WELL_LOC l where o.refnum = h.refnum and "
                              "l.refnum = h.refnum";
    // (a datum of every well that the rewrite of a selected one changes)
    SetDatums("");
    const Rows before = Query(wells + " order by h.refnum");
    ASSERT_EQ(static_cast<long>(before.size()), m_wells);
    const std::string api = before.at(1).at(1);
    // the drop, then the selection of the one API number
    const std::string output = Rewrite("HLV", {"y", "n", "y", "y", "n", api, "", "n", "f", ""});
    EXPECT_TRUE(Contains(output, "  -- Table HLV_well_hdr dropped")) << output;
    const Rows after = Query(wells + " order by h.refnum");
    ASSERT_EQ(after.size(), before.size()) << output;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i][1] == api)
            EXPECT_EQ(Row(after[i].begin(), after[i].begin() + 4), (Row{before[i][0], api, "KB", "OFF"}));
        else
            EXPECT_EQ(after[i], before[i]) << output;
    }
}

// A rewrite that fails after the drop (a write the disk refuses, at the
// first write of the database's files, one in the middle or the last
// one) leaves the well tables as they were before it, as it says, in a
// folder too.
TEST_F(WellRewrite, ARewriteThatFailsAfterTheDropLeavesTheTablesAsTheyWere)
{
    const std::string tables[] = {"HLV_WELL_HDR", "HLV_WELL_LOC", "HLV_WELL_OFFSHORE", "HLV_WELL_COMM",
                                  "HLV_WELL_ONSHORE", "HLV_WELL_ONSTEXAS"};
    const auto held = [&] {
        m_session->Refresh();
        Rows rows;
        for (const std::string& t : tables)
            rows.push_back({t, Value("select count(*) from user_tables where table_name = '" + t + "'"),
                            Value("select count(*) || '/' || sum(refnum) from " + t)});
        rows.push_back({Value("select count(*) from HLV_WELL_OFFSHORE where elevation_datum = 'KB'")});
        return rows;
    };
    kvfs::fault::Count();
    Rewrite("HLV", {"y", "y"});
    const long writes = kvfs::fault::Calls(kvfs::fault::Domain::Database, kvfs::fault::Call::Write);
    kvfs::fault::Off();
    ASSERT_GT(writes, 0);
    // (the wells as the first rewrite left them, each well's elevation
    // datum but the first's set by hand to one a rewrite would change)
    const std::string allButFirst = " where refnum > (select min(refnum) from HLV_WELL_HDR)";
    SetDatums(allButFirst);
    const Rows before = held();
    Rows rewritten = before;
    rewritten.back() = {std::to_string(m_wells)};
    // (every tenth write, and each of the last twenty: the commit's)
    long failed = 0;
    for (long nth = 1; nth <= writes; nth += nth + 20 > writes ? 1 : 10) {
        SCOPED_TRACE("database write " + std::to_string(nth) + " of " + std::to_string(writes) + " refused");
        kvfs::fault::Fail(kvfs::fault::Domain::Database, kvfs::fault::Call::Write, nth, ENOSPC);
        const std::string output = Rewrite("HLV", {"y", "y"});
        kvfs::fault::Off();
        if (!Contains(output, "  Number of WELL records output = ")) {
            EXPECT_TRUE(Contains(output, " *** The rewrite of HLV failed: the well tables are as they were before "
                                         "it ***"))
                << output;
            EXPECT_EQ(held(), before) << output;
            ++failed;
            continue;
        }
        // a write the rewrite did without (past its commit): rewritten whole,
        // then the datums set again for the next case
        EXPECT_EQ(held(), rewritten) << output;
        SetDatums(allButFirst);
    }
    EXPECT_GT(failed, 0);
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
