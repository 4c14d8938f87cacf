// The lease report kind on the fixture database (repdb_support.cpp): the
// record layout and column format, the fetch with the clauses of the report
// builders and windows, area and field names, the Full NBL blocks of the
// temporary id table, "Include Old Leases", the registry option and the
// process-wide field-name cache.
#include "repdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "KvRepDbLease.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace reptest {
namespace {

using R = KvRepLeaseRecord;

TEST(LeaseRecord, KeepsItsByteLayout)
{
    // Offsets worked out by hand from the field table: texts packed, ints on
    // 4 and doubles on 8 bytes.
    struct Golden
    {
        const char* title;
        int offset, length;
    };
    const Golden golden[] = {
        {"Lease Number", 56, 11},        {"Area Name", 3, 34},          {"MMS Code", 37, 3},
        {"Area Code", 40, 6},            {"Block", 48, 4},              {"Block Ext.", 52, 4},
        {"Operator", 72, 32},            {"Status", 144, 26},           {"Exp. Date", 226, 11},
        {"Sale Name", 67, 5},            {"Operator Code", 104, 4},     {"Present Acreage", 112, 8},
        {"Acreage Leased", 120, 8},      {"Total Bid", 128, 8},         {"Bid per Acre", 136, 8},
        {"Mineral", 170, 12},            {"Sale Date", 182, 11},        {"Status Date", 193, 11},
        {"Effective Date", 204, 11},     {"Termination Date", 215, 11}, {"Last Revision Date", 237, 11},
        {"District", 248, 2},            {"Intersect w/ 3mi or 8g Line", 250, 2},
        {"Order 4 Coverage", 252, 2},    {"Planning Area", 254, 2},     {"Suspension Type", 256, 2},
        {"Qualifying Type Code", 258, 2}, {"Low Water Depth", 260, 4},  {"High Water Depth", 264, 4},
        {"Mean Range of Value", 268, 4}, {"Delayed Mean Range of Value", 272, 4},
        {"Date of First Production", 276, 11}, {"Term of Lease", 288, 4}, {"Number of Blocks", 292, 4},
        {"Lease Type", 296, 3},          {"Acres/Hectares Designation", 299, 3}, {"Royalty Rate", 304, 8},
        {"Source Code", 312, 5},         {"Field Name", 317, 60},       {"Dataset", 377, 100},
    };
    EXPECT_EQ(sizeof(R), 480u);
    EXPECT_EQ(offsetof(R, plotFlag), 0u);
    CKvRepDbLease lease;
    const KvDataFmt& f = *lease.GetDataFormat();
    ASSERT_EQ(f.numCols, 40);
    for (int c = 0; c < f.numCols; ++c) {
        SCOPED_TRACE(f.colTitle[c]);
        const Golden& g = golden[c];
        std::string title = f.colTitle[c];
        title.erase(title.find_last_not_of(' ') + 1);
        EXPECT_EQ(title, g.title);
        EXPECT_EQ(f.colOffset[c], g.offset);
        EXPECT_EQ(f.colLength[c], g.length);
    }
    EXPECT_EQ(lease.GetRecordSize(), 480);
    // the default view
    std::vector<std::string> visible;
    for (int i = 0; i < KvDataFmt::kMaxColumns && f.visibleCols[i] >= 0; ++i)
        visible.push_back(f.colTitle[f.visibleCols[i]]);
    EXPECT_EQ(visible, (std::vector<std::string>{"Lease Number", "Area Code", "Block", "Operator", "Operator Code",
                                                 "Status", "Exp. Date", "Termination Date", "Sale Date",
                                                 "Sale Name", "Term of Lease", "Royalty Rate"}));
    EXPECT_EQ(f.colType[4], KV_COL_INT);
    EXPECT_EQ(f.colType[8], KV_COL_DATE);
    EXPECT_EQ(f.colType[36], KV_COL_PERCENT);
    EXPECT_EQ(f.windowRect[2], 800);
    EXPECT_EQ(f.windowRect[3], 600);
}

class LeaseReport : public RepDbTest
{
protected:
    void SetUp() override
    {
        RepDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CKvRepDbLease::ResetFieldNameCache();
        m_db = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
        m_machine = CKvRepDb::Db_GetComputerID();
    }
    void TearDown() override
    {
        Free();
        m_db.reset();
        RepDbTest::TearDown();
    }
    // A lease report made by the factory, as the report windows make one.
    std::unique_ptr<CKvRepDb> Make(const std::string& datasets, const std::string& clause, bool option = false)
    {
        KvReportInfo request;
        request.strKey = "lease";
        request.strDatasets = datasets;
        request.strClause = clause;
        request.bOption = option;
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, m_db.get()));
        EXPECT_EQ(request.strTitle, "Leases");
        report->SetSink(&m_sink);
        return report;
    }
    void Fetch(CKvRepDb& report)
    {
        Free();
        m_records = report.OraGetData();
        m_count = m_records ? report.GetNumItems() : 0;
    }
    void Free()
    {
        CKvRepDb::FreeRecords(m_records, m_count);
        m_records = nullptr;
        m_count = 0;
    }
    const R* Lease(const std::string& number) const
    {
        for (int i = 0; i < m_count; ++i)
            if (number == static_cast<const R*>(m_records[i])->leaseNumber)
                return static_cast<const R*>(m_records[i]);
        return nullptr;
    }
    std::vector<std::string> Numbers() const
    {
        std::vector<std::string> numbers;
        for (int i = 0; i < m_count; ++i)
            numbers.emplace_back(static_cast<const R*>(m_records[i])->leaseNumber);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    void WriteL2(const std::string& machine, const std::vector<std::string>& ids)
    {
        std::vector<std::string> sql;
        for (const std::string& id : ids)
            sql.push_back("insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'L2', '" + id + "')");
        Sql(sql);
    }

    std::unique_ptr<CKvDbAbsDataMgr> m_db;
    std::string m_machine;
    RecordingSink m_sink;
    void** m_records = nullptr;
    int m_count = 0;
};

TEST_P(LeaseReport, FetchesWithTheClausesOfTheReportBuildersAndWindows)
{
    Sql({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "', 'LE', 'G01001')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "', 'LE', 'G01005')"});
    struct Case
    {
        const char* what;
        std::function<std::string()> clause;
        const char* count; // counted from the lease header alone
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"one id", [&] { return LinkClause("LENUM", {"G01002"}); },
         "select count(*) from GULF_MEXICO_LEH where lenum = 'G01002'", {"G01002"}},
        {"id table of the report builders",
         [&] {
             return "LENUM IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" + m_machine +
                    "' AND REPORT_ID= 'LE' )";
         },
         "select count(*) from GULF_MEXICO_LEH where lenum in ('G01001', 'G01005')", {"G01001", "G01005"}},
        {"id table of the report windows", [&] { return LinkClause("LENUM", {"G01003", "G01004", "NONE"}); },
         "select count(*) from GULF_MEXICO_LEH where lenum in ('G01003', 'G01004')", {"G01003", "G01004"}},
        // the open-block master's key: area code, block and extension
        {"compound key, one id",
         [&] {
             return LinkClause(CKvRepDbFactory::GetKeyColumn("openblock", "lease"), {"17709~^@331~^@A"});
         },
         "select count(*) from GULF_MEXICO_LEH where areacode = '17709' and lbnum = 331", {"G01002"}},
        {"compound key, id table",
         [&] {
             return LinkClause(CKvRepDbFactory::GetKeyColumn("openblock", "lease"),
                               {"17709~^@330~^@ ", "60701~^@7~^@ ", "17710~^@102~^@B", "17709~^@331~^@ "});
         },
         "select count(*) from GULF_MEXICO_LEH where refnum in (1, 5, 6)", {"", "G01001", "G01005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CKvRepDb> lease = Make("TAMBRIN.GULF_MEXICO", c.clause());
        Fetch(*lease);
        EXPECT_EQ(m_count, Count(c.count));
        EXPECT_EQ(Numbers(), c.numbers);
    }
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts()[0];
    EXPECT_TRUE(Messages().empty());
}

TEST_P(LeaseReport, FillsEveryFieldFromItsSelectItem)
{
    std::unique_ptr<CKvRepDb> lease = Make("TAMBRIN.GULF_MEXICO", "h.lenum like 'G0100%'");
    Fetch(*lease);
    ASSERT_EQ(m_count, 5);
    const R* r = Lease("G01001");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->plotFlag, "Y");
    EXPECT_STREQ(r->areaName, "EUGENE ISLAND");
    EXPECT_STREQ(r->mmsCode, "EI");
    EXPECT_STREQ(r->areaCode, "17709");
    EXPECT_EQ(r->block, 330);
    EXPECT_STREQ(r->blockExt, " ");
    EXPECT_STREQ(r->saleName, "S100");
    EXPECT_STREQ(r->operatorName, "SHELL OFFSHORE INC.");
    EXPECT_EQ(r->operatorCode, 123);
    EXPECT_EQ(r->presentAcreage, 5000.0);
    EXPECT_EQ(r->acreageLeased, 5000.25);
    EXPECT_EQ(r->totalBid, 1250000.5);
    EXPECT_EQ(r->bidPerAcre, 250.01);
    EXPECT_STREQ(r->status, "PROD");
    EXPECT_STREQ(r->mineral, "OIL");
    EXPECT_STREQ(r->saleDate, "09/10/1997");
    EXPECT_STREQ(r->statusDate, "01/02/2003");
    EXPECT_STREQ(r->effectiveDate, "10/01/1997");
    EXPECT_STREQ(r->terminationDate, " ");
    EXPECT_STREQ(r->expirationDate, "09/30/2002");
    EXPECT_STREQ(r->revisionDate, "12/31/2004");
    EXPECT_STREQ(r->district, "N");
    EXPECT_STREQ(r->intersects, "Y");
    EXPECT_STREQ(r->order4, "X");
    EXPECT_STREQ(r->planningArea, "C");
    EXPECT_STREQ(r->suspensionType, "S");
    EXPECT_STREQ(r->qualifyingType, "Q");
    EXPECT_EQ(r->lowWaterDepth, 20);
    EXPECT_EQ(r->highWaterDepth, 35);
    EXPECT_EQ(r->meanRangeOfValue, 123456789);
    EXPECT_EQ(r->delayedMeanRangeOfValue, 987654321);
    EXPECT_STREQ(r->firstProduction, "06/15/1999");
    EXPECT_EQ(r->leaseYears, 5);
    EXPECT_EQ(r->blockCount, 1);
    EXPECT_STREQ(r->leaseType, "LE");
    EXPECT_STREQ(r->acresHectares, "AC");
    EXPECT_EQ(r->royaltyRate, 0.125);
    EXPECT_STREQ(r->sourceCode, "MMS");
    EXPECT_STREQ(r->fieldNames, "EI 330 FIELD");
    EXPECT_STREQ(r->dataset, "GULF_MEXICO");
    // missing values: -1 and a blank
    const R* sparse = Lease("G01004");
    ASSERT_NE(sparse, nullptr);
    EXPECT_EQ(sparse->operatorCode, -1);
    EXPECT_EQ(sparse->presentAcreage, -1.0);
    EXPECT_EQ(sparse->royaltyRate, -1.0);
    EXPECT_STREQ(sparse->operatorName, " ");
    EXPECT_STREQ(sparse->saleDate, " ");
    // an area code without an area row: blank area name, code and MMS code
    EXPECT_STREQ(sparse->areaName, " ");
    EXPECT_STREQ(sparse->mmsCode, " ");
    EXPECT_STREQ(sparse->areaCode, " ");
    EXPECT_EQ(sparse->block, 7);
    EXPECT_STREQ(Lease("G01005")->operatorName, "O'BRIEN ENERGY");
    EXPECT_STREQ(Lease("G01005")->mmsCode, " ");
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Lease Data[4]");
}

TEST_P(LeaseReport, JoinsTheFieldNamesOfALeaseUpToItsField)
{
    std::unique_ptr<CKvRepDb> lease = Make("TAMBRIN.GULF_MEXICO", "h.lenum like 'G0100%'");
    Fetch(*lease);
    ASSERT_EQ(m_count, 5);
    EXPECT_STREQ(Lease("G01003")->fieldNames, " ");
    const std::string two = Lease("G01002")->fieldNames;
    EXPECT_TRUE(two == "ALPHA, BRAVO" || two == "BRAVO, ALPHA") << two;
    // eight names: joined while the text stays under 60 characters, then "..."
    const std::string many = Lease("G01005")->fieldNames;
    const Rows names = Query("select distinct field_name from GULF_MEXICO_FIELD_BLOCKS where lease_number = 'G01005'");
    ASSERT_EQ(names.size(), 8u);
    ASSERT_GE(many.size(), 3u);
    EXPECT_EQ(many.substr(many.size() - 3), "...");
    EXPECT_LT(many.size(), 60u);
    std::string joined;
    std::istringstream in(many.substr(0, many.size() - 3));
    int shown = 0;
    for (std::string name; std::getline(in, name, ',');) {
        if (name.front() == ' ')
            name.erase(0, 1);
        EXPECT_NE(std::find(names.begin(), names.end(), std::vector<std::string>{name}), names.end()) << name;
        joined += (shown++ ? ", " : "") + name;
    }
    EXPECT_GE(shown, 4);
    EXPECT_LT(shown, 8);
    EXPECT_EQ(joined + "...", many);
}

TEST_P(LeaseReport, WithoutTheFieldBlockTableEveryLeaseHasABlankFieldName)
{
    Sql({"drop table GULF_MEXICO_FIELD_BLOCKS"});
    std::unique_ptr<CKvRepDb> lease = Make("TAMBRIN.GULF_MEXICO", "h.lenum like 'G%'");
    Fetch(*lease);
    ASSERT_EQ(m_count, 5);
    for (int i = 0; i < m_count; ++i)
        EXPECT_STREQ(static_cast<const R*>(m_records[i])->fieldNames, " ");
    // and for the rest of the process, without asking again
    const std::size_t before = LogText().size();
    Fetch(*lease);
    EXPECT_EQ(LogText().substr(before).find("all_objects"), std::string::npos);
    EXPECT_TRUE(m_sink.Texts().empty());
    // the table again, for the tests after this one
    Sql({"create table GULF_MEXICO_FIELD_BLOCKS (FIELD_NAME VARCHAR2(30), LEASE_NUMBER VARCHAR2(10), "
         "AREACODE VARCHAR2(6), BLOCK NUMBER, BLOCK_EXT VARCHAR2(3))"});
    std::vector<std::string> rows, fields;
    FixtureRows(rows);
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(fields),
                 [](const std::string& sql) { return sql.find("GULF_MEXICO_FIELD_BLOCKS") != std::string::npos; });
    Sql(fields);
}

TEST_P(LeaseReport, AddsTheFullNblBlocksAndDeletesTheirIdsOnceRead)
{
    WriteL2(m_machine, {"#17709#332# #", "#17710#101# #", "#17710#999# #"});
    WriteL2("another-session:1", {"#17709#330# #"});
    const std::string l2 = "select count(*) from TAMBRIN.TAM2000_RPT_REFNUMS where report_id = 'L2'";
    // without the option the ids are not read and stay
    std::unique_ptr<CKvRepDb> plain = Make("TAMBRIN.GULF_MEXICO", "h.lenum = 'G01001'");
    Fetch(*plain);
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(Count(l2), 4);
    // with it: the blocks this session listed, after the leases
    std::unique_ptr<CKvRepDb> lease = Make("TAMBRIN.GULF_MEXICO", "h.lenum = 'G01001'", true);
    Fetch(*lease);
    ASSERT_EQ(m_count, 3);
    EXPECT_STREQ(static_cast<const R*>(m_records[0])->leaseNumber, "G01001");
    std::set<std::string> blocks;
    for (int i = 1; i < m_count; ++i) {
        const R* r = static_cast<const R*>(m_records[i]);
        blocks.insert(std::string(r->areaCode) + " " + std::to_string(r->block) + r->blockExt);
        EXPECT_STREQ(r->status, "Full NBL");
        EXPECT_STREQ(r->leaseNumber, " ");
        EXPECT_STREQ(r->plotFlag, " ");
        EXPECT_STREQ(r->dataset, " ");
        EXPECT_EQ(r->operatorCode, -1);
        EXPECT_EQ(r->totalBid, -1.0);
    }
    EXPECT_EQ(blocks, (std::set<std::string>{"17709 332 ", "17710 101 "}));
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Full NBL Data[1]");
    // this session's ids are gone, another session's stay
    EXPECT_EQ(Count(l2), 1);
    EXPECT_EQ(Count(l2 + " and machine_id = 'another-session:1'"), 1);
    // read and deleted: a second fetch finds no blocks
    Fetch(*lease);
    EXPECT_EQ(m_count, 1);
}

TEST_P(LeaseReport, IncludeOldLeasesOffShowsOnlyPlottedLeases)
{
    WriteL2(m_machine, {"#17709#332# #"});
    std::unique_ptr<CKvRepDb> report = Make("TAMBRIN.GULF_MEXICO", "h.areacode like '%'", true);
    auto* lease = dynamic_cast<CKvRepDbLease*>(report.get());
    ASSERT_NE(lease, nullptr);
    Fetch(*lease);
    EXPECT_EQ(m_count, Count("select count(*) from GULF_MEXICO_LEH") + 1);
    // the options change: the rows are built again from the last fetch
    Free();
    lease->Clear();
    lease->SetIncludeOld(false);
    const std::size_t before = LogText().size();
    ASSERT_TRUE(lease->V_BuildReport());
    EXPECT_EQ(LogText().substr(before).find("select"), std::string::npos) << "no new query";
    m_count = lease->GetNumItems();
    m_records = lease->CreateDataPointer();
    EXPECT_EQ(m_count, Count("select count(*) from GULF_MEXICO_LEH where upper(plotflg) = 'Y'"));
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"G01001", "G01002", "G01004", "G01005"}));
    EXPECT_TRUE(lease->V_IsConfigurable());
}

TEST_P(LeaseReport, NamesItsDatasetAndStaysEmptyWithoutALeaseTable)
{
    std::unique_ptr<CKvRepDb> second = Make("TAMBRIN.SECOND", "h.lenum = 'S00001'");
    Fetch(*second);
    ASSERT_EQ(m_count, 1);
    EXPECT_STREQ(static_cast<const R*>(m_records[0])->dataset, "SECOND");
    EXPECT_STREQ(static_cast<const R*>(m_records[0])->fieldNames, " ");
    std::unique_ptr<CKvRepDb> bare = Make("GULF_MEXICO", "h.lenum = 'G01001'");
    Fetch(*bare);
    ASSERT_EQ(m_count, 1);
    EXPECT_STREQ(static_cast<const R*>(m_records[0])->dataset, "GULF_MEXICO");
    std::unique_ptr<CKvRepDb> none = Make("TAMBRIN.NOLEASE", "h.lenum = 'G01001'");
    Fetch(*none);
    EXPECT_EQ(m_count, 0);
    EXPECT_TRUE(m_sink.Texts().empty());
    EXPECT_NE(LogText().find("a table of dataset \"TAMBRIN.NOLEASE\" does not exist"), std::string::npos);
    // a dataset that is no plain name sends nothing
    const std::size_t before = LogText().size();
    std::unique_ptr<CKvRepDb> bad = Make("TAMBRIN.GULF_MEXICO_LEH h, dual --", "1 = 1");
    Fetch(*bad);
    EXPECT_EQ(m_count, 0);
    EXPECT_EQ(LogText().substr(before).find("select"), std::string::npos);
}

TEST_P(LeaseReport, KeepsIncludeOldLeasesInTheRegistry)
{
    const std::string key = "Software\\Korvane\\LRep5\\zvleaserep0\\Columns";
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5");
    CKvRepDbLease lease;
    lease.SetSink(&m_sink);
    lease.SetIncludeOld(false);
    // missing: created with 1, and the option is on
    EXPECT_FALSE(lease.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_TRUE(lease.GetIncludeOld());
    std::uint32_t value = 0;
    EXPECT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, key, "bIncludeOld", value));
    EXPECT_EQ(value, 1u);
    lease.SetIncludeOld(false);
    EXPECT_TRUE(lease.V_SetRegistryItems(kvreg::Root::CurrentUser, key));
    CKvRepDbLease other;
    EXPECT_TRUE(other.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_FALSE(other.GetIncludeOld());
    EXPECT_TRUE(m_sink.Texts().empty());
}

TEST_P(LeaseReport, TwoWindowsShareTheFieldNameCache)
{
    // Two report windows fetch at once on their own threads and connections;
    // the first to need a field name fills the cache for both.
    std::string names[2];
    int counts[2] = {0, 0};
    auto run = [&](int i) {
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        CKvRepDbLease lease;
        lease.SetParameters("lease", "", "", "", "", "TAMBRIN.GULF_MEXICO", "h.lenum like 'G%'", false);
        lease.SetDbPtr(&db);
        RecordingSink sink;
        lease.SetSink(&sink);
        void** records = lease.OraGetData();
        counts[i] = records ? lease.GetNumItems() : 0;
        for (int r = 0; r < counts[i]; ++r)
            if (std::strcmp(static_cast<R*>(records[r])->leaseNumber, "G01001") == 0)
                names[i] = static_cast<R*>(records[r])->fieldNames;
        CKvRepDb::FreeRecords(records, counts[i]);
        db.Disconnect();
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[1], 5);
    EXPECT_EQ(names[0], "EI 330 FIELD");
    EXPECT_EQ(names[1], "EI 330 FIELD");
    std::size_t fills = 0;
    const std::string log = LogText();
    for (std::size_t at = log.find("select distinct lease_number"); at != std::string::npos;
         at = log.find("select distinct lease_number", at + 1))
        ++fills;
    EXPECT_EQ(fills, 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, LeaseReport, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
