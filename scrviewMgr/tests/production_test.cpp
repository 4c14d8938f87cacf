// The lease gross production, company net production and open block
// reports on the fixture database: their byte layouts, the worked examples,
// the sums against the tables' own sums, missing figures, periods, shares
// of assignments, never-leased blocks and the Eastern Gulf, and their
// options in the registry.
#include "kinds_env.h"

#include "KvRepDbOpenBlock.h"
#include "KvRepDbProduction.h"
#include "KvSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace reptest {
namespace {

// --- byte layouts, worked out by hand -----------------------------------

TEST(ProductionRecords, KeepTheirByteLayouts)
{
    struct Layout
    {
        const char* key;
        int size;
        std::vector<LayoutColumn> columns;
    };
    const Layout layouts[] = {
        {"lprd",
         200,
         {{"Lease Number", 109, 20, 0},
          {"Production Date", 129, 11, 11},
          {"Summary Description", 7, 60, 0},
          {"Number of Months", 140, 4, 8},
          {"Area Name", 72, 34, 0},
          {"MMS Code", 106, 3, 0},
          {"Oil Production (BBLS)", 144, 8, 5},
          {"Condensate Production (BBLS)", 152, 8, 5},
          {"Gas Production (MCF)", 160, 8, 5},
          {"Casinghead Production (MCF)", 168, 8, 5},
          {"Water Production (BBLS)", 176, 8, 5},
          {"BOE", 184, 8, 5},
          {"Equivalent Gas (MCFE)", 192, 8, 5},
          {"Block", 68, 4, 8},
          {"Area Code", 0, 7, 0}}},
        {"cprd",
         304,
         {{"Lease Owner", 0, 50, 0},
          {"Summary Description", 100, 60, 0},
          {"Net Acreage", 168, 8, 5},
          {"Royalty Rate", 240, 8, 4},
          {"Net Oil (BBLS)", 176, 8, 5},
          {"Net Gas (MCF)", 184, 8, 5},
          {"Net Water (BBLS)", 192, 8, 5},
          {"Net Casinghead (MCF)", 200, 8, 5},
          {"Net Condensate (BBLS)", 208, 8, 5},
          {"Net BOE", 216, 8, 5},
          {"Net Equivalent Gas (MCFE)", 224, 8, 5},
          {"Lease Status", 74, 26, 0},
          {"Assignment", 72, 2, 0},
          {"Lease ID", 50, 11, 0},
          {"Production Date", 61, 11, 11},
          {"Ownership", 232, 8, 10},
          {"Area Code", 248, 7, 0},
          {"Block", 256, 4, 8},
          {"Block Extension", 260, 4, 0},
          {"Area Name", 264, 34, 0},
          {"MMS Code", 298, 3, 0}}},
        {"openblock",
         152,
         {{"Lease Number", 56, 20, 0},
          {"Area Name", 2, 34, 0},
          {"MMS Code", 36, 3, 0},
          {"Area Code", 39, 6, 0},
          {"Block", 48, 4, 8},
          {"Block Ext.", 52, 4, 0},
          {"Status", 76, 26, 0},
          {"Description", 102, 36, 0},
          {"Termination Date", 138, 11, 11}}},
    };
    for (const Layout& layout : layouts)
        ExpectLayout(layout.key, layout.size, layout.columns);
}

TEST(ProductionRecords, ShowTheirColumnsAndSortAsTheReportsDo)
{
    KvReportInfo request;
    request.strKey = "lprd";
    std::unique_ptr<CKvRepDb> lprd(CKvRepDbFactory::CreateDb(request, nullptr));
    const KvDataFmt& l = *lprd->GetDataFormat();
    for (int c = 0; c < l.numCols; ++c)
        EXPECT_EQ(l.colTitle[c].size(), 30u) << "titles padded to 30: " << l.colTitle[c];
    std::vector<int> visible;
    for (int i = 0; l.visibleCols[i] >= 0; ++i)
        visible.push_back(l.visibleCols[i]);
    EXPECT_EQ(visible, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(l.sortCols[0], 0);
    EXPECT_EQ(l.sortCols[1], 1);
    EXPECT_EQ(l.sortCols[2], -1);

    request.strKey = "cprd";
    std::unique_ptr<CKvRepDb> cprd(CKvRepDbFactory::CreateDb(request, nullptr));
    const KvDataFmt& c = *cprd->GetDataFormat();
    EXPECT_EQ(c.colTitle[2], "Net Acreage ");
    EXPECT_EQ(c.colTitle[12], "Assignment ");
    EXPECT_EQ(c.visibleCols[12], 12);
    EXPECT_EQ(c.visibleCols[13], -1);
    EXPECT_EQ(c.sortCols[0], 9);
    EXPECT_EQ(c.sortAscending[0], 0);

    request.strKey = "openblock";
    std::unique_ptr<CKvRepDb> open(CKvRepDbFactory::CreateDb(request, nullptr));
    const KvDataFmt& o = *open->GetDataFormat();
    EXPECT_EQ(o.sortCols[0], 3);
    EXPECT_EQ(o.sortCols[1], 4);
    EXPECT_EQ(o.windowRect[2], 800);
    EXPECT_TRUE(open->V_IsConfigurable()) << "its option dialog is offered";
}

TEST(LeaseProductionFigures, BoeAndMcfeOfAMonth)
{
    struct Case
    {
        double oil, condensate, gas, casinghead, boe, mcfe;
    };
    const Case cases[] = {
        // the worked example: factor 6
        {100, 20, 600, 60, 230, 1380},
        // a missing figure counts nothing
        {100, -1, 600, 60, 210, 1260},
        {-1, -1, 600, -1, 100, 600},
        {100, -1, -1, -1, 100, 600},
        // nothing known: no value
        {-1, -1, -1, -1, -1, -1},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KvRepLprdRecord r{};
        r.oil = c.oil;
        r.condensate = c.condensate;
        r.gas = c.gas;
        r.casinghead = c.casinghead;
        CKvRepDbLprd::ComputeEquivalents(r, 6.0);
        EXPECT_DOUBLE_EQ(r.boe, c.boe) << c.oil << " " << c.condensate << " " << c.gas << " " << c.casinghead;
        EXPECT_DOUBLE_EQ(r.mcfe, c.mcfe);
    }
    double sum = -1;
    kvrep::AddFigure(sum, -1);
    EXPECT_EQ(sum, -1);
    kvrep::AddFigure(sum, 5);
    kvrep::AddFigure(sum, -1.00000005);
    kvrep::AddFigure(sum, 2);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(kvrep::ProductionDateTime("06/01/2003"), QDateTime(QDate(2003, 6, 1), QTime(18, 0)));
    EXPECT_FALSE(kvrep::ProductionDateTime(" ").isValid());
}

// --- on the database --------------------------------------------------------

class Production : public KindsTest
{
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!CreateDataset("PRODS", {"leases", "production"}))
            return;
        const std::string leh = "insert into PRODS_LEH (REFNUM, AREACODE, LBNUM, LBEXT, LENUM, STAT, PLOTFLG, ACR, "
                                "LROYALTY, TDATE) values ";
        const std::string lpro = "insert into PRODS_LPRO values ";
        const std::string leo = "insert into PRODS_LEO (REFNUM, OCSNUM, ASSIGNMENT, OWNER, OPCENT, LEACRES) values ";
        std::vector<std::string> sql = {
            "insert into GULF_MEXICO_CONNAM2 values ('60827', 'DESOTO CANYON', 'DC', 1)",
            "insert into GULF_MEXICO_FIELD_BLOCKS (FIELD_NAME, LEASE_NUMBER) values ('PFIELD', 'P00001')",
            "insert into GULF_MEXICO_FIELD_BLOCKS (FIELD_NAME, LEASE_NUMBER) values ('PFIELD', 'P00002')",
            leh + "(1, '17709', 10, null, 'P00001', 'PROD', 'Y', 5000, null, null)",
            leh + "(2, '17710', 11, 'A', 'P00002', 'PROD', 'Y', 2500, null, null)",
            leh + "(3, '17709', 12, null, 'P00003', 'PROD', 'Y', null, null, null)",
            leh + "(4, '99999', 13, null, 'P00004', 'PROD', 'Y', null, null, null)",
            leh + "(10, '17709', 30, null, 'C00001', 'PRODUCING', 'Y', 160, 12.5, null)",
            leh + "(11, '17709', 31, null, 'C00002', 'PRODUCING', 'Y', 160, null, null)",
            leh + "(12, '17709', 32, null, 'C00003', 'PRODUCING', 'Y', null, null, null)",
            leh + "(13, '17709', 33, null, 'C00004', 'PRODUCING', 'Y', 100, null, null)",
            leh + "(20, '17709', 20, null, 'O00001', 'RELQ', 'Y', null, null, to_date('03/04/1990','mm/dd/yyyy'))",
            leh + "(21, '17709', 21, 'B', 'O00002', 'NBL', 'y', null, null, null)",
            leh + "(22, '17709', 22, null, 'O00003', 'RELQ', 'N', null, null, null)",
            leh + "(23, '17709', 23, null, 'O00004', 'RELQ', null, null, null, null)",
            leh + "(24, '60827', 5, null, 'O00005', 'TERM', 'Y', null, null, null)",
            lpro + "('P00001', 200101, 100, 10, 600, 0, 50)",
            lpro + "('P00001', 200102, 200, null, 1200, 60, 40)",
            lpro + "('P00001', 200103, 300, 30, 0, 0, 30)",
            lpro + "('P00001', 200205, 50, 5, 300, 30, 10)",
            lpro + "('P00001', 200206, 60, 6, 360, 36, 12)",
            lpro + "('P00002', 200301, 100, 20, 600, 60, 5)",
            lpro + "('P00003', 200401, null, null, null, null, null)",
            lpro + "('P00004', 200402, 1, 1, 1, 1, 1)",
            lpro + "('C00001', 200501, 1000, 0, 6000, 0, 0)",
            lpro + "('C00003', 200701, 100, 0, 0, 0, 0)",
            lpro + "('C00004', 200801, 100, 0, 0, 0, 0)",
            leo + "(10, 'C00001', null, 'A CO', 25, null)",
            leo + "(10, 'C00001', null, 'B CO', 75, null)",
            leo + "(11, 'C00002', 'A', 'A CO', 50, 40)",
            leo + "(12, 'C00003', 'A', 'B CO', 50, 40)",
            leo + "(13, 'C00004', null, 'C CO', null, null)",
        };
        for (int month = 1; month <= 12; ++month)
            sql.push_back(lpro + "('C00002', " + std::to_string(200600 + month) + ", 100, null, null, null, null)");
        Sql(sql);
    }

    std::unique_ptr<CKvRepDbLprd> Lprd(const std::string& clause, const CKvRepDbLprd::Options& options)
    {
        std::unique_ptr<CKvRepDb> made = Make("lprd", "TAMBRIN.PRODS", clause);
        std::unique_ptr<CKvRepDbLprd> report(dynamic_cast<CKvRepDbLprd*>(made.release()));
        report->SetOptions(options);
        return report;
    }
    std::unique_ptr<CKvRepDbCprd> Cprd(const std::string& clause)
    {
        std::unique_ptr<CKvRepDb> made = Make("cprd", "TAMBRIN.PRODS", clause);
        return std::unique_ptr<CKvRepDbCprd>(dynamic_cast<CKvRepDbCprd*>(made.release()));
    }
    // "lease|date|description|months" of the lprd rows
    std::vector<std::string> LprdRows() const
    {
        std::vector<std::string> rows;
        for (const KvRepLprdRecord* r : All<KvRepLprdRecord>())
            rows.push_back(TrimEnd(r->leaseNumber) + "|" + r->productionDate + "|" + r->summary + "|"
                           + std::to_string(r->months));
        return rows;
    }
    const KvRepLprdRecord* LprdRow(const char* description) const
    {
        for (const KvRepLprdRecord* r : All<KvRepLprdRecord>())
            if (std::strcmp(r->summary, description) == 0)
                return r;
        return nullptr;
    }
    const KvRepCprdRecord* CprdRow(const char* owner, const char* summary) const
    {
        for (const KvRepCprdRecord* r : All<KvRepCprdRecord>())
            if (TrimEnd(r->owner) == owner && std::strcmp(r->summary, summary) == 0)
                return r;
        return nullptr;
    }
    double Number(const std::string& sql) { return std::atof(Query(sql).at(0).at(0).c_str()); }
};

TEST_P(Production, LeaseSumsPerLeaseYearAndReportAgainstTheTablesSums)
{
    auto report = Lprd("p.LENUM = 'P00001'", {});
    ASSERT_EQ(Fetch(*report), 9);
    // the months as fetched (the statement has no order), then the summaries
    EXPECT_EQ(DetailsSorted(LprdRows(), 5),
              (std::vector<std::string>{"P00001|01/01/2001| |-1", "P00001|02/01/2001| |-1", "P00001|03/01/2001| |-1",
                                        "P00001|05/01/2002| |-1", "P00001|06/01/2002| |-1", "P00001| |Lease Summary|5",
                                        "P00001|12/30/2001|Annual Summary|3", "P00001|12/30/2002|Annual Summary|2",
                                        "| |Report Sum|5"}));
    const std::string sums = "select sum(oil_prod), sum(condn_prod), sum(gwg_prod), sum(owg_prod), sum(wtr_prod), "
                             "sum(nvl(oil_prod,0) + nvl(condn_prod,0) + (nvl(gwg_prod,0) + nvl(owg_prod,0)) / 6), "
                             "sum(nvl(gwg_prod,0) + nvl(owg_prod,0) + (nvl(oil_prod,0) + nvl(condn_prod,0)) * 6) "
                             "from PRODS_LPRO where lenum = 'P00001'";
    for (const char* description : {"Lease Summary", "Report Sum"}) {
        SCOPED_TRACE(description);
        const KvRepLprdRecord* r = LprdRow(description);
        ASSERT_NE(r, nullptr);
        const Rows expected = Query(sums);
        const double figures[] = {r->oil, r->condensate, r->gas, r->casinghead, r->water, r->boe, r->mcfe};
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(figures[i], std::atof(expected.at(0).at(i).c_str()), 1e-9) << i;
        EXPECT_EQ(r->block, -1);
        EXPECT_STREQ(r->areaName, " ");
    }
    const KvRepLprdRecord* month = nullptr;
    for (const KvRepLprdRecord* r : All<KvRepLprdRecord>())
        if (std::string(r->productionDate) == "02/01/2001" && std::string(r->summary) == " ")
            month = r;
    ASSERT_NE(month, nullptr) << "no row of the month 02/01/2001";
    const KvRepLprdRecord& second = *month;
    EXPECT_EQ(second.condensate, -1) << "the missing figure stays -1 in its month";
    EXPECT_DOUBLE_EQ(second.boe, 200 + 1260.0 / 6);
    EXPECT_STREQ(second.areaName, "EUGENE ISLAND");
    EXPECT_STREQ(second.mmsCode, "EI");
    EXPECT_EQ(second.block, 10);
    EXPECT_EQ(All<KvRepLprdRecord>()[6]->oil,
              Number("select sum(oil_prod) from PRODS_LPRO where lenum = 'P00001' and proddate < 200200"));
    const std::vector<std::string> progress = m_sink.Progresses();
    EXPECT_NE(std::find(progress.begin(), progress.end(), "Getting Lease Production Data[0]"), progress.end());
    EXPECT_TRUE(m_sink.Texts().empty());
}

TEST_P(Production, LeaseProductionOfTheWorkedExampleAndOfMonthsWithoutFigures)
{
    auto report = Lprd("p.LENUM in ('P00002', 'P00003', 'P00004')", {});
    Fetch(*report);
    for (const KvRepLprdRecord* r : All<KvRepLprdRecord>()) {
        const std::string lease = TrimEnd(r->leaseNumber);
        if (lease == "P00002" && r->months == -1) {
            EXPECT_EQ(r->boe, 230);
            EXPECT_EQ(r->mcfe, 1380);
            EXPECT_STREQ(r->areaCode, "17710");
        }
        if (lease == "P00003") {
            // no figure at all: each shows empty, in the month and the sums
            for (double v : {r->oil, r->condensate, r->gas, r->casinghead, r->water, r->boe, r->mcfe})
                EXPECT_EQ(v, -1) << r->summary;
        }
        if (lease == "P00004" && r->months == -1) {
            EXPECT_STREQ(r->areaName, " ") << "an area without a row of the area table";
            EXPECT_EQ(r->block, 13);
        }
    }
    const KvRepLprdRecord* total = LprdRow("Report Sum");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->months, 3);
    EXPECT_NEAR(total->boe, 230 + 1 + 1 + 2.0 / 6, 1e-9);
}

TEST_P(Production, LeaseProductionPeriodsIncludeTheirBoundsAtSixInTheEvening)
{
    CKvRepDbLprd::Options options;
    options.dateRange = true;
    options.minDate = QDateTime(QDate(2001, 2, 1), QTime(0, 0));
    options.maxDate = QDateTime(QDate(2002, 6, 1), QTime(17, 59, 59));
    auto report = Lprd("p.LENUM = 'P00001'", options);
    Fetch(*report);
    const KvRepLprdRecord* lease = LprdRow("Lease Summary");
    ASSERT_NE(lease, nullptr);
    EXPECT_EQ(lease->months, 3) << "June 2002 lies after a bound before 18:00";
    options.maxDate.setTime(QTime(18, 0));
    report->SetOptions(options);
    Rebuild(*report);
    EXPECT_EQ(LprdRow("Lease Summary")->months, 4);
    // a period without production: the report sum alone, with zeros
    options.minDate = options.maxDate = QDateTime(QDate(1990, 1, 1), QTime(0, 0));
    report->SetOptions(options);
    ASSERT_EQ(Rebuild(*report), 1);
    const KvRepLprdRecord& sum = At<KvRepLprdRecord>(0);
    EXPECT_STREQ(sum.summary, "Report Sum");
    EXPECT_EQ(sum.months, 0);
    for (double v : {sum.oil, sum.condensate, sum.gas, sum.casinghead, sum.water, sum.boe, sum.mcfe})
        EXPECT_EQ(v, 0);
    // no rows at all: not even the report sum
    EXPECT_EQ(Fetch(*Lprd("p.LENUM = 'NONE'", {})), 0);
}

TEST_P(Production, LeaseProductionFetchesAsADetailOfLeasesAndFields)
{
    const std::string machine = CKvRepDb::Db_GetComputerID();
    Sql({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'LP', 'P00001')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'LP', 'P00002')"});
    const std::string column = CKvRepDbFactory::GetKeyColumn("lease", "lprd");
    // months, leases, lease years and the report sum, counted from the table
    auto rows = [this](const std::string& leases) {
        return Count("select count(*) + count(distinct lenum) + count(distinct lenum || substr(proddate, 1, 4)) + 1 "
                     "from PRODS_LPRO where lenum in "
                     + leases);
    };
    const long both = rows("('P00001', 'P00002')");
    EXPECT_EQ(Fetch("lprd",
                    column + " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" + machine
                        + "' AND REPORT_ID= 'LP' )",
                    "TAMBRIN.PRODS"),
              both);
    EXPECT_EQ(Fetch("lprd", LinkClause(column, {"P00001", "P00002"}), "TAMBRIN.PRODS"), both);
    EXPECT_EQ(Fetch("lprd", LinkClause(column, {"P00002"}), "TAMBRIN.PRODS"), rows("('P00002')"));
    // a field's leases through the field-block table
    std::string head, tail;
    ASSERT_TRUE(CKvRepDbFactory::GetQueryPath("field", "lprd", head, tail));
    EXPECT_EQ(Fetch("lprd", LinkClause(CKvRepDbFactory::GetKeyColumn("field", "lprd"), {"PFIELD"}, head, tail),
                    "TAMBRIN.PRODS"),
              both);
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(Production, NetProductionOfTheWorkedExamples)
{
    auto report = Cprd("leh.lenum like 'C%'");
    Fetch(*report);
    // one message for the row without a percent, and the totals still come
    EXPECT_EQ(m_sink.Texts(), std::vector<std::string>{"C00004No OPCENT specified, Please report Korvane Inc."});
    std::map<std::string, const KvRepCprdRecord*> details;
    for (const KvRepCprdRecord* r : All<KvRepCprdRecord>())
        if (std::strcmp(r->summary, " ") == 0)
            details[TrimEnd(r->owner) + " " + TrimEnd(r->leaseId) + " " + r->productionDate] = r;
    EXPECT_TRUE(details.empty()) << "no detail rows by default";

    CKvRepDbCprd::Options options;
    options.detail = true;
    report->SetOptions(options);
    bool built = true;
    Rebuild(*report, &built);
    EXPECT_FALSE(built) << "a row was left out";
    for (const KvRepCprdRecord* r : All<KvRepCprdRecord>())
        if (std::strcmp(r->summary, " ") == 0)
            details[TrimEnd(r->owner) + " " + TrimEnd(r->leaseId) + " " + r->productionDate] = r;
    EXPECT_EQ(static_cast<long>(details.size()),
              Count("select count(*) from PRODS_LEO leo, PRODS_LPRO lpro where leo.ocsnum = lpro.lenum and "
                    "leo.ocsnum like 'C%' and leo.opcent is not null"));
    // 25 %, royalty 12.5 %, factor 6
    const KvRepCprdRecord* a = details.at("A CO C00001 01/01/2005");
    EXPECT_DOUBLE_EQ(a->oil, 218.75);
    EXPECT_DOUBLE_EQ(a->gas, 1312.5);
    EXPECT_DOUBLE_EQ(a->boe, 437.5);
    EXPECT_DOUBLE_EQ(a->mcfe, 2625);
    EXPECT_DOUBLE_EQ(a->netAcreage, 40);
    EXPECT_EQ(a->ownership, 25);
    EXPECT_EQ(a->royalty, 12.5);
    EXPECT_STREQ(a->areaName, "EUGENE ISLAND");
    // an assignment of 40 acres of 160 at 50 %: 20 acres, a share of 20 / 160
    const KvRepCprdRecord* assigned = details.at("A CO C00002 01/01/2006");
    EXPECT_DOUBLE_EQ(assigned->netAcreage, 20);
    EXPECT_DOUBLE_EQ(assigned->oil, 100 * 0.125);
    // an assignment of a lease without acreage keeps its percent
    EXPECT_DOUBLE_EQ(details.at("B CO C00003 01/01/2007")->oil, 50);

    // the owner totals: acreage once per lease and assignment, the twelve
    // months of C00002 twelve times
    const KvRepCprdRecord* totalA = CprdRow("A CO", " Total");
    ASSERT_NE(totalA, nullptr);
    EXPECT_DOUBLE_EQ(totalA->netAcreage, 40 + 20);
    EXPECT_DOUBLE_EQ(totalA->oil, 218.75 + 12 * 12.5);
    EXPECT_EQ(totalA->ownership, -1);
    EXPECT_STREQ(totalA->leaseId, " ");
    const KvRepCprdRecord* totalB = CprdRow("B CO", " Total");
    ASSERT_NE(totalB, nullptr);
    EXPECT_DOUBLE_EQ(totalB->netAcreage, 120 + 20);
    EXPECT_DOUBLE_EQ(totalB->oil, 1000 * 0.75 * 0.875 + 50);
    EXPECT_EQ(CprdRow("C CO", " Total"), nullptr);
    const KvRepCprdRecord* total = CprdRow("", " Report Total");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->oil, totalA->oil + totalB->oil);
    EXPECT_DOUBLE_EQ(total->netAcreage, 200);
    EXPECT_DOUBLE_EQ(total->boe, totalA->boe + totalB->boe);

    // without the royalty
    options.royalty = false;
    report->SetOptions(options);
    Rebuild(*report);
    EXPECT_DOUBLE_EQ(CprdRow("A CO", " Total")->oil, 250 + 12 * 12.5);
}

TEST_P(Production, NetProductionOfTheSelectedCompaniesOrOfEveryOwner)
{
    CKvSettings settings;
    settings.SetVecString("Post#1\\USET#1\\COMPANY_NAME", {"A CO"});
    auto report = Cprd("leh.lenum like 'C%'");
    report->V_GetSetting(&settings);
    EXPECT_EQ(report->GetCompanies(), std::set<std::string>{"A CO"});
    Fetch(*report);
    EXPECT_NE(CprdRow("A CO", " Total"), nullptr);
    EXPECT_EQ(CprdRow("B CO", " Total"), nullptr);
    // partners: every owner of the selected leases
    CKvRepDbCprd::Options options;
    options.partners = true;
    report->SetOptions(options);
    Rebuild(*report);
    EXPECT_NE(CprdRow("B CO", " Total"), nullptr);
    // a company filter that keeps nothing: the report total alone, zeros
    settings.SetVecString("Post#1\\USET#1\\COMPANY_NAME", {"NOBODY"});
    report->V_GetSetting(&settings);
    report->SetOptions({});
    ASSERT_EQ(Rebuild(*report), 1);
    EXPECT_STREQ(At<KvRepCprdRecord>(0).summary, " Report Total");
    EXPECT_EQ(At<KvRepCprdRecord>(0).oil, 0);
    // a query without rows builds nothing
    EXPECT_EQ(Fetch(*Cprd("leh.lenum = 'NONE'")), 0);
}

TEST_P(Production, NetProductionFetchesAsADetailOfLeases)
{
    const std::string column = CKvRepDbFactory::GetKeyColumn("lease", "cprd");
    auto owners = [this](const std::string& leases) {
        // an owner total each, the report total
        return Count("select count(distinct leo.owner) + 1 from PRODS_LEO leo, PRODS_LPRO lpro where leo.ocsnum = "
                     "lpro.lenum and leo.opcent is not null and leo.ocsnum in "
                     + leases);
    };
    EXPECT_EQ(Fetch("cprd", LinkClause(column, {"C00001", "C00002"}), "TAMBRIN.PRODS"), owners("('C00001', 'C00002')"));
    EXPECT_EQ(Fetch("cprd", LinkClause(column, {"C00003"}), "TAMBRIN.PRODS"), owners("('C00003')"));
}

TEST_P(Production, KindsKeepTheirOptionsInTheRegistry)
{
    const std::string lkey = "Software\\Korvane\\LRep5\\zvlprdrep0\\Columns";
    const std::string ckey = "Software\\Korvane\\LRep5\\zvcproduction0\\Columns";
    kvreg::DeleteKey(kvreg::Root::CurrentUser, lkey);
    kvreg::DeleteKey(kvreg::Root::CurrentUser, ckey);
    {
        // missing: the flags read off, the factor 6
        CKvRepDbLprd report;
        report.SetSink(&m_sink);
        EXPECT_FALSE(report.V_GetRegistryItems(kvreg::Root::CurrentUser, lkey));
        EXPECT_FALSE(report.GetOptions().month);
        EXPECT_FALSE(report.GetOptions().report);
        EXPECT_EQ(report.GetOptions().factor, 6.0f);
        CKvRepDbLprd::Options options;
        options.year = false;
        options.factor = 5.5f;
        options.dateRange = true;
        options.minDate = QDateTime(QDate(2001, 2, 3), QTime(12, 0));
        options.maxDate = QDateTime(QDate(2004, 5, 6), QTime(12, 0));
        report.SetOptions(options);
        EXPECT_TRUE(report.V_SetRegistryItems(kvreg::Root::CurrentUser, lkey));
        std::string text;
        EXPECT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, lkey, "bFactor", text));
        EXPECT_EQ(text, "5.5000");
        CKvRepDbLprd other;
        EXPECT_TRUE(other.V_GetRegistryItems(kvreg::Root::CurrentUser, lkey));
        EXPECT_TRUE(other.GetOptions().month);
        EXPECT_FALSE(other.GetOptions().year);
        EXPECT_EQ(other.GetOptions().factor, 5.5f);
        EXPECT_EQ(other.GetOptions().minDate, QDateTime(QDate(2001, 2, 3), QTime(0, 0))) << "the date part only";
        EXPECT_EQ(other.GetOptions().maxDate.date(), QDate(2004, 5, 6));
    }
    {
        CKvRepDbCprd report;
        report.SetSink(&m_sink);
        EXPECT_FALSE(report.V_GetRegistryItems(kvreg::Root::CurrentUser, ckey));
        // a missing partners value reads on, the others as at construction
        EXPECT_TRUE(report.GetOptions().partners);
        EXPECT_TRUE(report.GetOptions().royalty);
        EXPECT_FALSE(report.GetOptions().detail);
        std::uint32_t value = 0;
        EXPECT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, ckey, "bPartner", value));
        EXPECT_EQ(value, 1u);
        EXPECT_TRUE(report.V_SetRegistryItems(kvreg::Root::CurrentUser, ckey));
        CKvRepDbCprd other;
        EXPECT_TRUE(other.V_GetRegistryItems(kvreg::Root::CurrentUser, ckey));
    }
    // a stored factor of 0 or less (or none) reads 6: the rows divide by it
    for (const char* stored : {"0.0000", "-3", "abc", ""}) {
        kvreg::SetValue(kvreg::Root::CurrentUser, lkey, "bFactor", stored);
        kvreg::SetValue(kvreg::Root::CurrentUser, ckey, "fConvRatio", stored);
        CKvRepDbLprd lprd;
        lprd.V_GetRegistryItems(kvreg::Root::CurrentUser, lkey);
        EXPECT_EQ(lprd.GetOptions().factor, 6.0f) << stored;
        CKvRepDbCprd cprd;
        cprd.V_GetRegistryItems(kvreg::Root::CurrentUser, ckey);
        EXPECT_EQ(cprd.GetOptions().factor, 6.0f) << stored;
    }
    // a date that does not parse
    kvreg::SetValue(kvreg::Root::CurrentUser, lkey, "MinDate", "13/45/2001");
    CKvRepDbLprd bad;
    const QDateTime before = bad.GetOptions().minDate;
    EXPECT_FALSE(bad.V_GetRegistryItems(kvreg::Root::CurrentUser, lkey));
    EXPECT_EQ(bad.GetOptions().minDate, before);
    EXPECT_TRUE(m_sink.Texts().empty());
}

// --- open blocks ----------------------------------------------------------

TEST_P(Production, OpenBlocksArePlottedLeasesAndTheNeverLeasedBlocks)
{
    const std::string machine = CKvRepDb::Db_GetComputerID();
    const std::string id = "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'L2', '";
    Sql({id + "#17710#101# #')", id + "#60827#7#A#')", id + "#99998#3# #')", id + "#17709#bad')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('another machine', 'L2', '#17709#1# #')"});
    std::unique_ptr<CKvRepDb> made = Make("openblock", "TAMBRIN.PRODS", "a.lenum like 'O%'");
    auto& report = dynamic_cast<CKvRepDbOpenBlock&>(*made);
    EXPECT_EQ(Fetch(report),
              Count("select count(*) from PRODS_LEH where lenum like 'O%' and upper(plotflg) = 'Y'") + 3);
    std::map<std::string, const KvRepOpenBlockRecord*> rows;
    for (const KvRepOpenBlockRecord* r : All<KvRepOpenBlockRecord>())
        rows[TrimEnd(r->leaseNumber) + "#" + r->areaCode + "#" + std::to_string(r->block)] = r;
    EXPECT_STREQ(rows.at("O00001#17709#20")->description, "Open Block");
    EXPECT_STREQ(rows.at("O00001#17709#20")->terminationDate, "03/04/1990");
    EXPECT_STREQ(rows.at("O00001#17709#20")->areaName, "EUGENE ISLAND");
    EXPECT_STREQ(rows.at("O00002#17709#21")->description, "Partial Never Been Leased Block");
    EXPECT_STREQ(rows.at("O00002#17709#21")->blockExt, "B");
    EXPECT_EQ(rows.count("O00003#17709#22") + rows.count("O00004#17709#23"), 0u) << "not plotted";
    const KvRepOpenBlockRecord* nbl = rows.at("#17710#101");
    EXPECT_STREQ(nbl->status, "Full NBL");
    EXPECT_STREQ(nbl->description, "Full Never Been Leased Block");
    EXPECT_STREQ(nbl->areaName, "SHIP SHOAL");
    EXPECT_STREQ(nbl->mmsCode, "SS");
    EXPECT_STREQ(nbl->blockExt, " ");
    EXPECT_STREQ(rows.at("#60827#7")->blockExt, "A");
    EXPECT_STREQ(rows.at("#99998#3")->areaName, "") << "an area not in the area table";
    EXPECT_EQ(m_sink.Texts(), std::vector<std::string>{"The data is not correct.\nPlease contact Korvane, Inc."});
    EXPECT_NE(LogText().find("MACHINE_ID = '" + machine + "'"), std::string::npos);

    // without the Eastern Gulf: its lease and its never-leased block go
    report.SetIncludeEast(false);
    EXPECT_EQ(Rebuild(report), static_cast<int>(rows.size()) - 2);
    for (const KvRepOpenBlockRecord* r : All<KvRepOpenBlockRecord>())
        EXPECT_STRNE(r->areaCode, "60827");
    // the ids stay for the lease report of the same session
    EXPECT_EQ(Count("select count(*) from TAMBRIN.TAM2000_RPT_REFNUMS where report_id = 'L2'"), 5);
}

TEST_P(Production, OpenBlocksKeepTheirOptionInTheRegistry)
{
    const std::string key = "Software\\Korvane\\LRep5\\zvfopenblock0\\Columns";
    kvreg::DeleteKey(kvreg::Root::CurrentUser, key);
    CKvRepDbOpenBlock report;
    report.SetSink(&m_sink);
    report.SetIncludeEast(false);
    EXPECT_FALSE(report.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_TRUE(report.GetIncludeEast()) << "missing reads on";
    report.SetIncludeEast(false);
    EXPECT_TRUE(report.V_SetRegistryItems(kvreg::Root::CurrentUser, key));
    CKvRepDbOpenBlock other;
    EXPECT_TRUE(other.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_FALSE(other.GetIncludeEast());
}

INSTANTIATE_TEST_SUITE_P(Backends, Production, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
