// Lease histories of blocks on the demo database, on both back ends:
// counts against queries written here, and small histories of blocks of
// the tests' own for the flag rules.
#include "mapdemo_support.h"
#include "mapgfx_data.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using mapdemo::Backend;

const char* const kLeaseHistoryTable = "TAMBRIN.GULF_MEXICO_LEH";

class MapLeases : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        grpSetKindDataset(16, "TAMBRIN.GULF_MEXICO");
        grpResetDataState();
        ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    }

    void TearDown() override
    {
        OraLogoff();
        grpFreeLeaseList(grpLeaseList());
        grpFreeLeaseList(grpNblList());
        if (!IsSkipped()) {
            EXPECT_EQ(mapdemo::Execute(std::string("delete from ") + kLeaseHistoryTable + " where areacode = 'ZZ999'"),
                      "");
        }
    }

    // A history row of the tests' block ZZ999 <block>.
    static void AddHistory(int block, int refnum, const std::string& lenum, const std::string& plot, int flag,
                           const std::string& status, const std::string& sale)
    {
        const std::string sql = std::string("insert into ") + kLeaseHistoryTable +
                                " (refnum, areacode, lbnum, lenum, plotflg, leflag, stat, opn, sdate, edate, tdate) "
                                "values (" +
                                std::to_string(refnum) + ", 'ZZ999', " + std::to_string(block) + ", '" + lenum +
                                "', '" + plot + "', " + std::to_string(flag) + ", '" + status +
                                "', 'O''NEIL OIL', to_date('" + sale + "', 'mm/dd/yyyy'), to_date('02/03/1990', "
                                "'mm/dd/yyyy'), to_date('04/05/1995', 'mm/dd/yyyy'))";
        ASSERT_EQ(mapdemo::Execute(sql), "") << sql;
    }

    static LeaseBlockRecord* TestBlock(int number)
    {
        LeaseBlockRecord* b = grpNewBlock();
        std::snprintf(b->areaCode, sizeof b->areaCode, "ZZ999");
        b->blockNumber = number;
        return b;
    }

    kvui::MessageCapture m_boxes;
};

TEST_P(MapLeases, BlockHistoriesMatchTheirRows)
{
    const auto blocks = mapdemo::Query("select areacode, lbnum, nvl(lbext, ' ') from TAMBRIN.GULF_MEXICO_LBI "
                                       "order by areacode, lbnum");
    ASSERT_FALSE(blocks.empty());
    int ordinal = 0, totalLeases = 0, totalNbl = 0;
    for (const auto& row : blocks) {
        LeaseBlockRecord* b = grpNewBlock();
        std::snprintf(b->areaCode, sizeof b->areaCode, "%s", row[0].c_str());
        b->blockNumber = std::atoi(row[1].c_str());
        std::snprintf(b->extension, sizeof b->extension, "%s", row[2] == " " ? "" : row[2].c_str());
        const std::string where = std::string(" from ") + kLeaseHistoryTable + " where areacode = '" + row[0] +
                                  "' and lbnum = " + row[1] + " and nvl(lbext, ' ') = '" + row[2] + "'";
        const auto counts = mapdemo::Query(
            "select count(*), sum(decode(upper(stat), 'NBL', 1, 0)), sum(decode(upper(stat), 'NO INFO', 1, 0))" +
            where);
        ASSERT_EQ(counts.size(), 1u);
        const int all = std::atoi(counts[0][0].c_str());
        const int nbl = all ? std::atoi(counts[0][1].c_str()) : 0;
        const int noInfo = all ? std::atoi(counts[0][2].c_str()) : 0;
        const int expected = all == 1 && noInfo == 1 ? 0 : all - nbl - noInfo;

        const int added = grpLoadBlockLeases(b, ordinal);
        EXPECT_EQ(added, expected) << row[0] << " " << row[1];
        EXPECT_EQ(b->hasCurrentLeases, expected > 0 ? 1 : 0);
        int chained = 0;
        std::set<std::string> numbers;
        for (const LeaseRecord* r = b->firstLease; r; r = r->nextInBlock) {
            EXPECT_EQ(r->indexInBlock, chained++);
            EXPECT_EQ(r->blockOrdinal, ordinal);
            numbers.insert(r->leaseNumber);
        }
        EXPECT_EQ(chained, added);
        std::set<std::string> listed;
        for (const auto& l : mapdemo::Query("select upper(lenum)" + where +
                                            " and upper(stat) not in ('NBL', 'NO INFO')"))
            listed.insert(l[0]);
        if (expected > 0) {
            EXPECT_EQ(numbers, listed);
        }
        totalLeases += added;
        totalNbl += nbl;
        if (added > 0)
            ++ordinal;
        grpFreeBlock(b);
    }
    EXPECT_EQ(grpLeaseList()->count, totalLeases);
    EXPECT_EQ(grpNblList()->count, totalNbl);
    EXPECT_GT(totalLeases, 0);
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Texts().front();
}

TEST_P(MapLeases, FlagRulesOnSmallHistories)
{
    // Block 1: two posted regular leases (message once), a posted lease with
    // flag 10 (irregular: a number, not the text "10" < "4") and a closed one.
    AddHistory(1, 990001, "G01", "Y", 0, "PRIMARY", "01/01/2001");
    AddHistory(1, 990002, "G02", "Y", 3, "UNIT", "01/01/2000");
    AddHistory(1, 990003, "G03", "Y", 10, "PRIMARY", "01/01/1999");
    AddHistory(1, 990004, "G04", "N", 0, "Terminated", "01/01/1998");
    // Block 2: one "NO INFO" row.  Block 3: "NO INFO" and "NBL".
    AddHistory(2, 990005, "G05", "N", 0, "NO INFO", "01/01/1998");
    AddHistory(3, 990006, "G06", "N", 0, "NO INFO", "01/01/1998");
    AddHistory(3, 990007, "G07", "N", 0, "NBL", "01/01/1997");

    LeaseBlockRecord* b1 = TestBlock(1);
    EXPECT_EQ(grpLoadBlockLeases(b1, 0), 4);
    EXPECT_EQ(m_boxes.Texts(),
              std::vector<std::string>{"Multiple leases with plot flags on found in Area ZZ999 Block 1 . Report to Korvane"});
    ASSERT_NE(b1->firstLease, nullptr);
    // Newest sale first.
    EXPECT_STREQ(b1->firstLease->leaseNumber, "G01");
    EXPECT_STREQ(b1->firstLease->operatorName, "O'NEIL OIL");
    EXPECT_STREQ(b1->firstLease->date, "02/03/1990");
    const LeaseRecord* closed = b1->firstLease->nextInBlock->nextInBlock->nextInBlock;
    ASSERT_NE(closed, nullptr);
    EXPECT_STREQ(closed->status, "TERMINATED");
    EXPECT_STREQ(closed->date, "04/05/1995");
    EXPECT_EQ(closed->plotFlag, 0);
    EXPECT_EQ(b1->firstLease->nextInBlock->nextInBlock->leaseFlag, 10);

    m_boxes.Clear();
    LeaseBlockRecord* b2 = TestBlock(2);
    EXPECT_EQ(grpLoadBlockLeases(b2, 1), 0);
    EXPECT_EQ(b2->noInformation, 1);
    EXPECT_EQ(b2->hasNeverLeased, 0);

    const int nblBefore = grpNblList()->count;
    LeaseBlockRecord* b3 = TestBlock(3);
    EXPECT_EQ(grpLoadBlockLeases(b3, 1), 0);
    EXPECT_EQ(b3->noInformation, 0);
    EXPECT_EQ(b3->hasNeverLeased, 1);
    EXPECT_EQ(b3->firstLease, nullptr);
    EXPECT_EQ(grpNblList()->count, nblBefore + 1);
    EXPECT_STREQ(grpNblList()->tail->leaseNumber, "G07");
    EXPECT_EQ(m_boxes.Count(), 0u);

    LeaseBlockList list{};
    grpAppendBlock(&list, b2);
    grpAppendBlock(&list, b1);
    grpAppendBlock(&list, b3);
    EXPECT_EQ(grpFindHistoryBlock(&list, 0), b1);
    EXPECT_EQ(grpFindHistoryBlock(&list, 1), nullptr);
    grpFreeBlocks(&list);
}

TEST_P(MapLeases, MissingHistoryTableIsReportedOnce)
{
    grpSetKindDataset(16, "TAMBRIN.NO_SUCH");
    LeaseBlockRecord* b = TestBlock(1);
    EXPECT_EQ(grpLoadBlockLeases(b, 0), 0);
    EXPECT_EQ(grpLoadBlockLeases(b, 0), 0);
    const auto texts = m_boxes.Texts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Can't access table <TAMBRIN.NO_SUCH_LEH>.\nPlease contact your database administrator");
    EXPECT_EQ(texts[1], "Due to a database error, unable to\nretrieve lease information.");
    grpFreeBlock(b);
}

TEST_P(MapLeases, AssignmentsCountedPerLease)
{
    grpSetKindDataset(17, "TAMBRIN.GULF_MEXICO");
    const auto leases = mapdemo::Query(
        "select ocsnum, count(*) from (select distinct ocsnum, refnum, nvl(assignment, ' ') a "
        "from TAMBRIN.GULF_MEXICO_LEO) group by ocsnum order by count(*) desc, ocsnum");
    ASSERT_FALSE(leases.empty());
    ASSERT_GE(std::atoi(leases[0][1].c_str()), 2) << "the demo database has no lease with two assignments";
    for (std::size_t i = 0; i < leases.size() && i < 20; ++i) {
        LeaseRecord* r = grpNewLease(nullptr, leases[i][0].c_str(), "1", "", "", "", "", "", 0, 0, 0, 0, 1);
        const int expected = std::atoi(leases[i][1].c_str()) < 2 ? 1 : 0;
        EXPECT_EQ(grpCheckSingleAssignment(r), expected) << leases[i][0];
        EXPECT_EQ(r->singleAssignment, expected);
        std::free(r);
    }
    LeaseRecord* none = grpNewLease(nullptr, "X'1", "1", "", "", "", "", "", 0, 0, 0, 0, 1);
    EXPECT_EQ(grpCheckSingleAssignment(none), 1);
    EXPECT_EQ(m_boxes.Count(), 0u);

    grpSetKindDataset(17, "TAMBRIN.NO_SUCH");
    EXPECT_EQ(grpCheckSingleAssignment(none), 1);
    EXPECT_EQ(m_boxes.Texts().back(), "Due to a database error, unable to check\nmultiple-assignment leases.");
    std::free(none);
}

TEST(MapLeaseStatus, ClosedStatusesIgnoreCase)
{
    for (const char* s : {"TERMINATED", "relinquished or cancelled", "Rejected", "CONSOLIDATED", "FORFEITED",
                          "EXPIRED", "NOT ISSUED"})
        EXPECT_EQ(grpIsClosedStatus(s), 1) << s;
    for (const char* s : {"PRIMARY", "UNIT", "NBL", "TERMINATED ", ""})
        EXPECT_EQ(grpIsClosedStatus(s), 0) << s;
}

INSTANTIATE_TEST_SUITE_P(Backends, MapLeases, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
