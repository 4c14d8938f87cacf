// The lease data set on the fixture database (kvdb_layers_support.cpp): the
// SQL for a window and for a qualified user set, the status, planning-area
// and lease-number filters, lessees and assignments, outlines through the
// bounds cache, the no-bid blocks, a missing table, Cancel, and another
// program changing the schema meanwhile.
#include "kvdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbBuff.h"
#include "KvDbInfo.h"
#include "KvDbLeaseItem.h"
#include "KvDbLeaseSet.h"
#include "KvException.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace dbtest
{
namespace
{

class LeaseSet : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_LEASES);
    }
    bool Run() { return RunSet<CKvDbLeaseSet>(static_cast<CKvSettings*>(nullptr)); }
    std::vector<std::string> Sorted() const
    {
        std::vector<std::string> ids = ItemIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The user set's lease-status criterion with its values.
    void Statuses(const std::vector<std::string>& values)
    {
        Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"LEASE_STATUS"});
        Set(kKey + "\\LEASE_STATUS\\CONTROL_TYPE", 1);
        Set(kKey + "\\LEASE_STATUS\\COLUMN_NAME", "stat");
        Set(kKey + "\\LEASE_STATUS\\ON_OFF", true);
        Set(kKey + "\\LEASE_STATUS", values);
    }
};

TEST_F(LeaseSet, AWindowSelectsTheLeasesByOutlineOrBlock)
{
    ASSERT_TRUE(Run());
    // The outline clause with six decimals, the block test because the
    // dataset has its _LBV table.
    EXPECT_TRUE(Logged(" \nAND (  refnum IN  (SELECT refnum FROM TAMBRIN.GULF_MEXICO_LEL  WHERE lat BETWEEN "
                       "28.499722 AND 29.500278 AND lon BETWEEN -91.500278 AND -90.499722)   \nOR   (areacode, lbnum, "
                       "nvl(lbext,' ')) IN  (SELECT areacode, lbnum, nvl(lbext,' ') FROM TAMBRIN.GULF_MEXICO_LBI a, "
                       "TAMBRIN.GULF_MEXICO_LBV b \n WHERE lat BETWEEN 28.499722 AND 29.500278 AND lon BETWEEN "
                       "-91.500278 AND -90.499722 AND a.refnum = b.refnum)  )\n  AND lplana IN ('W','C','E')  AND "
                       "stat != 'NBL' AND stat != 'NO INFO' AND stat != 'DEFERRED'"))
        << LogText();
    EXPECT_TRUE(Logged("SELECT refnum, areacode, lbnum, nvl(lbext,' '), nvl(lenum,' '), nvl(snam,' '), opc, bon, "
                       "nvl(stat,' '), nvl(miner,' '), acr, bona, leflag, plotflg, "
                       "nvl(to_char(sdate,'mm/dd/yyyy'),' '), "));
    // G01003 is not plotted, G01007 deferred, G01008 a state lease, G09999 out.
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"G01001", "G01002", "G01005"}));
    CKvDbLeaseItem* lease = Item<CKvDbLeaseItem>("G01001");
    ASSERT_NE(lease, nullptr);
    EXPECT_EQ(lease->GetRefnum(), "1");
    EXPECT_EQ(lease->GetAreacode(), "17709");
    EXPECT_EQ(lease->GetBlock(), "330");
    EXPECT_EQ(lease->GetExtension(), " ");
    EXPECT_EQ(lease->GetStatus(), "PROD");
    EXPECT_EQ(lease->GetSaleName(), "S100");
    EXPECT_EQ(lease->GetBid(), "1250000.5");
    EXPECT_EQ(lease->GetRoyalty(), ".125");
    EXPECT_EQ(lease->GetMineral(), " ");
    EXPECT_TRUE(lease->GetRegularLease());
    EXPECT_TRUE(lease->GetPlotFlag());
    lease->SetShowDate(true);
    EXPECT_EQ(lease->GetSaleDate(), "09/10/1997");
    // A regular lease takes its block's outline, pen up where the type says.
    ASSERT_EQ(lease->GetPointsList().size(), 5u);
    EXPECT_FALSE(lease->GetPointsList()[0].GetDown());
    EXPECT_TRUE(lease->GetPointsList()[1].GetDown());
    EXPECT_DOUBLE_EQ(lease->GetPointsList()[2].GetX(), 29.05);
    // An irregular lease its own.
    CKvDbLeaseItem* own = Item<CKvDbLeaseItem>("G01002");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->GetRegularLease());
    ASSERT_EQ(own->GetPointsList().size(), 3u);
    EXPECT_DOUBLE_EQ(own->GetPointsList()[0].GetX(), 29.06);
    EXPECT_TRUE(Logged("SELECT lat, lon FROM TAMBRIN.GULF_MEXICO_lel WHERE refnum = 2 ORDER BY ptnum"));
    // One step after the main statement, one per row (G01003 too), one
    // more to five.
    EXPECT_EQ(m_progress.steps, 6);
}

TEST_F(LeaseSet, FiltersOfThePostAndTheUserSet)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> flags;
        std::vector<std::string> numbers; // OCS_NUMBER
        std::vector<std::string> ids;
        const char* sql;
    };
    const Case cases[] = {
        {"state leases only",
         {{kPost + "\\STATE_LEASES", true}, {kPost + "\\FEDERAL_LEASES", false}},
         {},
         {"G01008"},
         " AND NVL(lplana,' ') NOT IN ('W','C','E') "},
        {"both kinds",
         {{kPost + "\\STATE_LEASES", true}},
         {},
         {"G01001", "G01002", "G01005", "G01008"},
         " AND stat != 'NBL'"},
        {"all qualifiers keep the deferred",
         {{kPost + "\\ALL_QUALIFIERS", true}},
         {},
         {"G01001", "G01002", "G01005", "G01007"},
         " AND stat != 'NO INFO' "},
        {"a listed lease is plotted", {}, {"G01003"}, {"G01001", "G01002", "G01003", "G01005"}, ""},
        {"a prefix", {}, {"G0100*"}, {"G01001", "G01002", "G01003", "G01005"}, ""},
        {"a suffix", {}, {"*003"}, {"G01001", "G01002", "G01003", "G01005"}, ""},
        {"a star between", {}, {"G0*3"}, {"G01001", "G01002", "G01005"}, ""},
        {"a suffix longer than the number", {}, {"*1234567G01003"}, {"G01001", "G01002", "G01005"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_settings.DeleteAll();
        Set(kKey + "\\DATASET", kDataset);
        for (const auto& [key, on] : c.flags)
            Set(key, on);
        if (!c.numbers.empty())
            Set(kKey + "\\OCS_NUMBER", c.numbers);
        ASSERT_TRUE(Run());
        EXPECT_EQ(Sorted(), c.ids);
        EXPECT_TRUE(Logged(c.sql));
    }
}

TEST_F(LeaseSet, LesseesAndAssignments)
{
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"OPERATOR", "LESSEE_&_PERCENT3"});
    ASSERT_TRUE(Run());
    // G01005 is split into its assignments A and B; its rows without an
    // assignment give the whole lease as a third item.
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"G01001", "G01002", "G01005-A", "G01005-B", "G01005-NO"}));
    CKvDbLeaseItem* lease = Item<CKvDbLeaseItem>("G01001");
    ASSERT_NE(lease, nullptr);
    EXPECT_EQ(lease->GetOwnerCodes(), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(lease->GetPercents(), (std::vector<double>{60, 40}));
    CKvDbLeaseItem* b = Item<CKvDbLeaseItem>("G01005-B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetAssignment(), "B");
    EXPECT_EQ(b->GetRefnum(), "502");
    EXPECT_EQ(b->GetOwnerCodes(), (std::vector<std::string>{"400", "410"}));
    EXPECT_EQ(b->GetPercents(), (std::vector<double>{75, 25}));
    EXPECT_EQ(b->GetAcreage(), "2500");
    EXPECT_TRUE(b->GetRegularLease());
    // The assignment's own outline.
    ASSERT_EQ(b->GetPointsList().size(), 2u);
    EXPECT_DOUBLE_EQ(b->GetPointsList()[0].GetX(), 29.025);
    CKvDbLeaseItem* a = Item<CKvDbLeaseItem>("G01005-A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetOwnerCodes(), (std::vector<std::string>{"300"}));
    EXPECT_EQ(a->GetPointsList().size(), 3u);
    EXPECT_TRUE(Logged("SELECT lat, lon FROM TAMBRIN.GULF_MEXICO_lel2 WHERE refnum = '501' ORDER BY ptnum"));
    EXPECT_TRUE(Logged("FROM TAMBRIN.GULF_MEXICO_leo WHERE ocsnum = 'G01005' AND assignment = 'B'  ORDER BY "
                       "assignment, opcent desc"));
    // The item of the rows without an assignment keeps the lease's values
    // and takes the lease's own outline: block 330's, pen up at its first vertex.
    CKvDbLeaseItem* whole = Item<CKvDbLeaseItem>("G01005-NO");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetAssignment(), "NO");
    EXPECT_EQ(whole->GetRefnum(), "5");
    EXPECT_TRUE(whole->GetOwnerCodes().empty());
    EXPECT_TRUE(whole->GetPercents().empty());
    EXPECT_TRUE(whole->GetRegularLease());
    ASSERT_EQ(whole->GetPointsList().size(), 5u);
    EXPECT_FALSE(whole->GetPointsList()[0].GetDown());
    EXPECT_DOUBLE_EQ(whole->GetPointsList()[3].GetY(), -91.0);
}

TEST_F(LeaseSet, NoBidBlocksComeFromThisSessionsRows)
{
    Statuses({"NBL", "PROD"});
    ASSERT_TRUE(Run());
    // The builder's open-block test uses the window with six significant digits.
    EXPECT_TRUE(Logged(" WHERE lat BETWEEN 28.4997 AND 29.5003 AND lon BETWEEN -91.5003 AND -90.4997 "));
    EXPECT_TRUE(Logged("SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'L2' AND machine_id = '" +
                       m_machine + "'"));
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"#17709#333#_#", "G01001", "G01002", "G01005"}));
    CKvDbLeaseItem* open = Item<CKvDbLeaseItem>("#17709#333#_#");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->GetFullNBL());
    EXPECT_EQ(open->GetStatus(), "NBL");
    EXPECT_EQ(open->GetExtension(), " ");
    EXPECT_EQ(open->GetPointsList().size(), 5u);
    bool federal = false;
    EXPECT_TRUE(m_settings.GetBoolean(kPost + "\\FEDERAL_LEASES", federal));
    EXPECT_TRUE(federal);
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where report_id = 'L2'").empty());
    // One after the main statement, then ten counted.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(LeaseSet, NoBidBlocksOfTheUserSetsAreas)
{
    // The area rows and the open blocks are both keyed by this session.
    Statuses({"NBL", "PROD"});
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"AREA_BLOCK_EXT", "LEASE_STATUS"});
    Set(kKey + "\\AREA_BLOCK_EXT\\CONTROL_TYPE", 9);
    Set(kKey + "\\AREA_BLOCK_EXT\\ON_OFF", true);
    Set(kKey + "\\AREA_BLOCK_EXT\\AREA_OPTION", "stcode");
    Set(kKey + "\\AREA_BLOCK_EXT\\AREA_LIST", std::vector<std::string>{"17709"});
    Set(kKey + "\\AREA_BLOCK_EXT\\BEXT_LIST", std::vector<std::string>{"333"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"#17709#333#_#"}));
}

TEST_F(LeaseSet, AQualifiedUserSetReadsItsIdRows)
{
    std::vector<std::string> numbers = {"G01001", "G01002", "G01008"};
    for (int k = 0; k < 10; ++k)
        numbers.push_back("X0000" + std::to_string(k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"LEASE_NUMBER"});
    Set(kKey + "\\LEASE_NUMBER\\CONTROL_TYPE", 1);
    Set(kKey + "\\LEASE_NUMBER\\COLUMN_NAME", "lenum");
    Set(kKey + "\\LEASE_NUMBER", numbers);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged("FROM TAMBRIN.GULF_MEXICO_LEH  WHERE rownum != 0  AND lenum IN (SELECT refnum FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'LE' AND machine_id = '" +
                       m_machine + "') AND lplana IN ('W','C','E') "));
    // G01008, a state lease, falls to the planning-area filter.
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"G01001", "G01002"}));
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(LeaseSet, BlockOutlinesGoThroughTheBoundsCache)
{
    CKvDbBuff::ClearDataBuff();
    CKvSettings global;
    m_global = &global;
    const std::string blockStatement = "SELECT lat, lon, ptype FROM TAMBRIN.GULF_MEXICO_lbv WHERE refnum in";
    ASSERT_TRUE(Run());
    // G01001 and G01005 share block 330: read once, then from the cache.
    EXPECT_EQ(Statements(blockStatement).size(), 1u);
    const std::size_t before = Statements(blockStatement).size();
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements(blockStatement).size(), before);
    CKvDbLeaseItem* lease = Item<CKvDbLeaseItem>("G01005");
    ASSERT_NE(lease, nullptr);
    ASSERT_EQ(lease->GetPointsList().size(), 5u);
    EXPECT_FALSE(lease->GetPointsList()[0].GetDown());
    EXPECT_DOUBLE_EQ(lease->GetPointsList()[3].GetY(), -91.0);
    EXPECT_TRUE(fs::exists(WorkFolder() / "DataBuff" / kDataset / "DataIndex.idx"));
    // Switched off for the database user: every block is read.
    global.SetBoolean(CKvDbInfo::GetUsername() + "\\DATABUFF_ON", false);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements(blockStatement).size(), before + 2);
    CKvDbBuff::ClearDataBuff();
}

TEST_F(LeaseSet, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(LeaseSet, CancelAfterTheFirstLease)
{
    m_progress.cancelAfter = 2; // the two status lines, then the first lease's poll
    EXPECT_FALSE(Run());
    EXPECT_FALSE(m_failed);
    EXPECT_EQ(m_items.size(), 1u);
}

TEST_F(LeaseSet, CancelLeavesNoTemporaryRows)
{
    // Lease numbers enough for the id table ("LE") and the open blocks ("L2").
    std::vector<std::string> numbers = {"G01001", "G01002"};
    for (int k = 0; k < 10; ++k)
        numbers.push_back("X0000" + std::to_string(k));
    Statuses({"NBL", "PROD"});
    ListCriterion("LEASE_NUMBER", "lenum", numbers);
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"LEASE_NUMBER", "LEASE_STATUS"});
    m_progress.cancelAfter = 2; // the two status lines, then the first lease's poll
    EXPECT_FALSE(Run());
    EXPECT_FALSE(m_failed);
    EXPECT_EQ(m_items.size(), 1u);
    EXPECT_TRUE(Logged("report_id = 'LE' AND machine_id = '" + m_machine + "'"));
    EXPECT_TRUE(Logged("delete from TAMBRIN.tam2000_rpt_refnums where machine_id = '" + m_machine +
                       "' and report_id = 'L2'"));
    EXPECT_TRUE(Query("select report_id, refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(LeaseSet, AnotherProgramCreatingTablesMeanwhileFailsNoQuery)
{
    // A loader's burst of new tables while the leases and their no-bid
    // blocks are read: every statement waits for the schema to hold still.
    Statuses({"NBL", "PROD"});
    std::atomic<bool> stop{false};
    std::atomic<int> changes{0};
    std::vector<std::string> loaderErrors(2);
    std::vector<std::thread> loaders;
    for (int k = 0; k < 2; ++k)
        loaders.emplace_back([&, k] {
            const std::string table = "TAMBRIN.LOADER_T" + std::to_string(k);
            try {
                CKvDbAbsDataMgr db;
                db.Connect();
                while (!stop) {
                    db.ExecuteDDL("create table " + table + " (x number)");
                    db.ExecuteDDL("drop table " + table);
                    ++changes;
                }
                db.Disconnect();
            } catch (const CKvException& e) {
                loaderErrors[static_cast<std::size_t>(k)] = e.GetErrorMessage(true, true);
            }
        });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int runs = 0;
    std::vector<std::string> failures;
    while (runs < 5 || std::chrono::steady_clock::now() < end) {
        ++runs;
        if (!Run() || Sorted().size() != 4)
            failures.push_back(Messages().empty() ? "run " + std::to_string(runs) : Messages().back());
    }
    stop = true;
    for (std::thread& loader : loaders)
        loader.join();
    EXPECT_EQ(loaderErrors, std::vector<std::string>(2));
    EXPECT_GT(changes.load(), 0);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs << " runs failed, e.g. " << failures[0];
}

} // namespace
} // namespace dbtest
