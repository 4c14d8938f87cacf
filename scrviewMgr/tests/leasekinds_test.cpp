// The lease family's smaller kinds (lessee, bid, ldes, laimg, lcmt, lopt,
// lrem, lstat) and the company ownership report on the fixture database:
// their byte layouts, fetches with the clauses of the report builders and
// windows against independent counts, and the values and edge cases of each.
#include "kinds_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbCownership.h"
#include "KvRepDbFactory.h"
#include "KvRepDbLeaseKinds.h"
#include "KvSettings.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace reptest {
namespace {

// --- byte layouts, worked out by hand -----------------------------------

struct Layout
{
    const char* key;
    int size;
    std::vector<LayoutColumn> columns; // in format order
};

std::string Trim(std::string text)
{
    return TrimEnd(std::move(text));
}

TEST(LeaseKindRecords, KeepTheirByteLayouts)
{
    const Layout layouts[] = {
        {"lessee",
         256,
         {{"OCS Number", 0, 11}, {"Area Name", 11, 34}, {"Block Number", 48, 4}, {"Block Ext.", 52, 4},
          {"Assignment", 56, 2}, {"Depth Group", 60, 4}, {"Bid Order", 64, 4}, {"Application Date", 68, 11},
          {"Effective Date", 79, 11}, {"Lessee", 90, 32}, {"Lessee's Percentage", 128, 8},
          {"Date of Assignment", 136, 11}, {"Company Code", 147, 6}, {"Acreage for Assignment", 160, 8},
          {"Comment", 168, 81}}},
        {"bid",
         240,
         {{"Lease Number", 34, 11}, {"Area Name", 0, 34}, {"Area Code", 45, 7}, {"Block", 52, 4},
          {"Block Ext.", 56, 5}, {"Sale Name", 61, 5}, {"Sale Date", 66, 11}, {"Lease Acreage", 80, 4},
          {"Actual Acreage", 84, 4}, {"Group Number", 88, 4}, {"Bid Order", 92, 4}, {"Bidder", 96, 32},
          {"Percentage", 128, 4}, {"Total Bid", 132, 4}, {"Bid per Acre", 136, 4}, {"Dataset", 140, 100}}},
        {"ldes",
         2192,
         {{"Areaname", 0, 34}, {"Areacode", 34, 6}, {"Block", 40, 4}, {"Ext", 44, 5}, {"OCS Number", 49, 11},
          {"Description", 60, 2001}, {"Execution Date", 2061, 11}, {"Approval Date", 2072, 11},
          {"Effective Date", 2083, 11}, {"Designation Date", 2094, 11}, {"Designated Operator", 2105, 75},
          {"Operator Code", 2180, 11}}},
        {"laimg",
         168,
         {{"File ID", 0, 11}, {"Number of Pages", 12, 4}, {"File Size", 16, 4}, {"Lease Number", 20, 11},
          {"Area ABBR", 31, 3}, {"Block", 34, 6}, {"Areacode", 40, 7}, {"Block Number", 48, 4},
          {"Extension", 52, 8}, {"Lease Effective Date", 60, 11}, {"Lease Exiration Date", 71, 11},
          {"Bar Code ID", 82, 11}, {"Document Type", 93, 41}, {"Approval Date", 134, 11},
          {"Merger Con Appr Date", 145, 11}, {"Imported Date", 156, 11}}},
        {"lcmt",
         144,
         {{"Lease Number", 0, 21}, {"Rec Seq", 24, 4}, {"Revision Date", 130, 11}, {"User ID", 109, 21},
          {"Comments", 28, 81}}},
        {"lopt",
         2216,
         {{"Areaname", 0, 34}, {"Areacode", 34, 6}, {"Block", 40, 4}, {"Ext", 44, 5}, {"OCS Number", 75, 11},
          {"Description", 86, 2001}, {"Execution Date", 2087, 11}, {"Approval Date", 2098, 11},
          {"Effective Date", 2109, 11}, {"Designation Date", 2120, 11}, {"Operator", 2131, 61},
          {"Operator Code", 2192, 11}, {"Operating Percent", 2203, 11}}},
        {"lrem",
         236,
         {{"Lease Number", 0, 8}, {"Approval Date", 8, 11}, {"Approval Time", 20, 4}, {"Owner Group", 24, 2},
          {"Remark Types", 26, 3}, {"Sequence Number", 32, 4}, {"Lease Remark", 36, 198}}},
        {"lstat",
         140,
         {{"Lease Number", 0, 7},         {"Well Name", 7, 6},          {"Spud Date", 13, 11},
          {"Completion Date", 24, 11},    {"First Well Name", 35, 6},   {"First Spud Date", 41, 11},
          {"Total Wells", 52, 4},         {"Exploratory Wells", 56, 4}, {"Development Wells", 60, 4},
          {"Calculated Date", 64, 11},    {"Production Date", 75, 11},  {"Drilled Wells", 88, 4},
          {"Completed Wells", 92, 4},     {"Pending Applications", 96, 4}, {"Drill Active", 100, 4},
          {"Drilling Inactive", 104, 4},  {"P&A Bore", 108, 4},         {"Other Bore", 112, 4},
          {"Producing Oil", 116, 4},      {"OSI Completion", 120, 4},   {"GSI Completion", 124, 4},
          {"Injection Completion", 128, 4}, {"Capacity Completion", 132, 4}, {"Producing Gas", 136, 4}}},
        {"cownership",
         184,
         {{"Company", 11, 50}, {"Lease ID", 0, 11}, {"Summary Description", 124, 60}, {"Assignment", 61, 2},
          {"Lease(s) Owned", 120, 4}, {"Lease Status", 63, 26}, {"Percentage", 96, 8}, {"Gross Acreage", 104, 8},
          {"Net Acreage", 112, 8}}},
    };
    for (const Layout& layout : layouts) {
        ExpectLayout(layout.key, layout.size, layout.columns);
        SCOPED_TRACE(layout.key);
        KvReportInfo request;
        request.strKey = layout.key;
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
        ASSERT_NE(report, nullptr);
        const KvDataFmt& f = *report->GetDataFormat();
        EXPECT_EQ(f.windowRect[0], 140);
        EXPECT_EQ(f.windowRect[2], 940);
    }
}

TEST(LeaseKindRecords, ShowTheirDefaultColumnsAndSortOrders)
{
    struct Case
    {
        const char* key;
        std::vector<std::string> visible;
        std::vector<int> sort;
    };
    const Case cases[] = {
        {"lessee",
         {"OCS Number", "Area Name", "Block Number", "Block Ext.", "Lessee", "Lessee's Percentage", "Company Code",
          "Assignment", "Depth Group", "Bid Order"},
         {0}},
        {"bid",
         {"Lease Number", "Area Code", "Block", "Bidder", "Percentage", "Total Bid", "Bid per Acre", "Group Number",
          "Bid Order", "Sale Name", "Sale Date"},
         {0}},
        {"lopt",
         {"Areaname", "Block", "Ext", "OCS Number", "Operator", "Operating Percent", "Description", "Execution Date",
          "Approval Date", "Effective Date", "Designation Date", "Operator Code"},
         {0}},
        {"lcmt", {"Lease Number", "Rec Seq", "Revision Date", "User ID", "Comments"}, {0, 1}},
        {"lrem",
         {"Lease Number", "Approval Date", "Approval Time", "Owner Group", "Remark Types", "Sequence Number",
          "Lease Remark"},
         {0, 5}},
        {"lstat",
         {"Lease Number", "Well Name", "Spud Date", "Completion Date", "First Well Name", "First Spud Date",
          "Total Wells"},
         {0}},
        {"cownership",
         {"Company", "Lease ID", "Summary Description", "Assignment", "Lease(s) Owned", "Lease Status", "Percentage",
          "Gross Acreage", "Net Acreage"},
         {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const KvDataFmt f = FormatOf(c.key);
        EXPECT_EQ(VisibleTitles(f), c.visible);
        EXPECT_EQ(SortColumns(f), c.sort);
    }
}

TEST(LeaseRemarks, NameTheCodesAroundTheLastDesignates)
{
    const std::map<int, std::string> operators = {{123, "SHELL"}, {77, "CHEVRON"}};
    struct Case
    {
        const char* remark;
        const char* expanded;
    };
    const Case cases[] = {
        {"123 DESIGNATES 77 AS OPERATOR", "123  (SHELL) DESIGNATES 77  (CHEVRON) AS OPERATOR "},
        {"77 designates 123 THEN 123 Designates 999 FOR ALL",
         "77 designates 123 THEN 123  (SHELL) Designates 999  (Can't find company name) FOR ALL "},
        {"  123   DESIGNATES\t77", "123  (SHELL) DESIGNATES 77  (CHEVRON) "},
        {"NO DESIGNATION HERE", "NO DESIGNATION HERE"},
        // nothing on one side: as it stands
        {"DESIGNATES 77", "DESIGNATES 77"},
        {"123 DESIGNATES", "123 DESIGNATES"},
        {"DESIGNATES", "DESIGNATES"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvRepDbLrem::ExpandRemark(c.remark, operators), c.expanded) << c.remark;
}

// --- on the database --------------------------------------------------------

class LeaseKinds : public KindsTest
{
};

TEST_P(LeaseKinds, FetchAsDetailsOfTheLeaseReportAgainstIndependentCounts)
{
    const std::string leases = "('G01001', 'G01002', 'G09999')";
    // per detail kind: the rows of those leases, counted from its tables
    struct Case
    {
        const char* key;
        std::string count;
    };
    const Case cases[] = {
        {"lessee", "select count(*) from GULF_MEXICO_LEO where ocsnum in " + leases},
        {"bid", "select count(*) from GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and i.lenum in " +
                    leases},
        // dated designations, each with its operators or alone, or one row per lease without any
        {"ldes", "select (select count(*) from GULF_MEXICO_OPLEVEL l, GULF_MEXICO_OPDES d where l.refnum = "
                 "d.refnum(+) and l.desdate is not null and l.ocsnum in " +
                     leases +
                     ") + (select count(*) from GULF_MEXICO_LEH h where h.lenum in " + leases +
                     " and not exists (select 1 from GULF_MEXICO_OPLEVEL l where l.ocsnum = h.lenum and l.desdate "
                     "is not null)) from dual"},
        {"laimg", "select count(*) from MMS_ACT_LEASE_INDEX where lease_number in " + leases},
        {"lcmt", "select count(*) from GULF_MEXICO_LEASE_COMMENT where id in " + leases},
        {"lopt", "select (select count(*) from GULF_MEXICO_OPLEVEL l, GULF_MEXICO_OPRIGHT r where l.refnum = "
                 "r.refnum(+) and l.exdate is not null and l.ocsnum in " +
                     leases +
                     ") + (select count(*) from GULF_MEXICO_LEH h where h.lenum in " + leases +
                     " and not exists (select 1 from GULF_MEXICO_OPLEVEL l where l.ocsnum = h.lenum and l.exdate "
                     "is not null)) from dual"},
        {"lrem", "select count(*) from GULF_MEXICO_LEREM where lesnum in " + leases},
        {"lstat", "select count(*) from GULF_MEXICO_LESTAT where leasenumber in " + leases},
    };
    const std::string machine = CKvRepDb::Db_GetComputerID();
    Sql({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'LX', 'G01001')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'LX', 'G01002')",
         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + machine + "', 'LX', 'G09999')"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string column = CKvRepDbFactory::GetKeyColumn("lease", c.key);
        ASSERT_NE(column, "N/A");
        const long expected = Count(c.count);
        EXPECT_GT(expected, 0);
        // the report builders' clause
        EXPECT_EQ(Fetch(c.key, column + " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" +
                                   machine + "' AND REPORT_ID= 'LX' )"),
                  expected);
        // the report windows', with several ids and with one
        EXPECT_EQ(Fetch(c.key, LinkClause(column, {"G01001", "G01002", "G09999"})), expected);
        std::string single = c.count;
        for (std::size_t at = single.find(leases); at != std::string::npos; at = single.find(leases))
            single.replace(at, leases.size(), "('G01002')");
        EXPECT_EQ(Fetch(c.key, LinkClause(column, {"G01002"})), Count(single));
    }
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(LeaseKinds, FetchThroughTheSubSelectsOfOtherMasters)
{
    // a field's lessees, through the field-block table
    std::string head, tail;
    ASSERT_TRUE(CKvRepDbFactory::GetQueryPath("field", "lessee", head, tail));
    EXPECT_EQ(Fetch("lessee", LinkClause(CKvRepDbFactory::GetKeyColumn("field", "lessee"), {"ALPHA"}, head, tail)),
              Count("select count(*) from GULF_MEXICO_LEO where ocsnum in (select lease_number from "
                    "GULF_MEXICO_FIELD_BLOCKS where field_name = 'ALPHA')"));
    EXPECT_GT(m_count, 0);
    // open blocks' remarks, through the leases of the blocks (a compound key)
    ASSERT_TRUE(CKvRepDbFactory::GetQueryPath("openblock", "lrem", head, tail));
    const std::string column = CKvRepDbFactory::GetKeyColumn("openblock", "lrem");
    const long expected = Count("select count(*) from GULF_MEXICO_LEREM where lesnum in ('G01001', 'G01002')");
    EXPECT_EQ(Fetch("lrem", LinkClause(column, {"17709~^@330~^@ ", "17709~^@331~^@A", "17710~^@101~^@ "}, head,
                                       tail)),
              expected);
    EXPECT_EQ(Fetch("lrem", LinkClause(column, {"17709~^@331~^@A"}, head, tail)),
              Count("select count(*) from GULF_MEXICO_LEREM where lesnum = 'G01002'"));
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(LeaseKinds, LesseesKeepTheirLeasesBlockOrAnEmptyOne)
{
    ASSERT_EQ(Fetch("lessee", "OCSNUM in ('G01001', 'G09999')"), 3);
    for (const KvRepLesseeRecord* r : All<KvRepLesseeRecord>()) {
        if (std::strcmp(r->ocsNumber, "G09999") == 0) {
            EXPECT_EQ(r->block, -1);
            EXPECT_STREQ(r->blockExt, " ");
            EXPECT_STREQ(r->areaName, " ");
            EXPECT_EQ(r->acreage, -1.0);
        } else {
            EXPECT_STREQ(r->areaName, "EUGENE ISLAND");
            EXPECT_EQ(r->block, 330);
            EXPECT_EQ(r->percentage, 50.0);
            EXPECT_EQ(r->acreage, 5000.0);
        }
    }
    const auto* shell = All<KvRepLesseeRecord>()[0];
    for (const KvRepLesseeRecord* r : All<KvRepLesseeRecord>())
        if (std::strcmp(r->lessee, "SHELL OFFSHORE INC.") == 0)
            shell = r;
    EXPECT_STREQ(shell->applicationDate, "09/01/1997");
    EXPECT_STREQ(shell->assignmentDate, "01/01/1998");
    EXPECT_STREQ(shell->companyCode, "  123");
    EXPECT_STREQ(shell->comment, "record title");
    EXPECT_EQ(shell->depthGroup, 1);
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Lessee Data[2]");
}

TEST_P(LeaseKinds, BidsCarryTheirBidderShareAsAFloatAndTheDataset)
{
    ASSERT_EQ(Fetch("bid", "LENUM in ('G01001', 'G01006')"), 4);
    for (const KvRepBidRecord* r : All<KvRepBidRecord>()) {
        EXPECT_STREQ(r->dataset, "GULF_MEXICO");
        if (std::strcmp(r->leaseNumber, "G01006") == 0) {
            // no area row: blank area name and code; no share: -1
            EXPECT_STREQ(r->areaName, " ");
            EXPECT_STREQ(r->areaCode, " ");
            EXPECT_STREQ(r->blockExt, "A");
            EXPECT_EQ(r->percentage, -1.0f);
            EXPECT_EQ(r->totalBid, -1);
            EXPECT_STREQ(r->saleDate, " ");
        } else {
            EXPECT_STREQ(r->areaCode, "17709");
            EXPECT_STREQ(r->saleDate, "09/10/1997");
            EXPECT_EQ(r->leaseAcreage, 5000);
            EXPECT_EQ(r->actualAcreage, 4999);
        }
        if (std::strcmp(r->bidder, "SHELL OFFSHORE INC.") == 0) {
            EXPECT_EQ(r->percentage, 62.5f);
            EXPECT_EQ(r->totalBid, 1250000);
            EXPECT_EQ(r->bidPerAcre, 250);
            EXPECT_EQ(r->groupNumber, 1);
        }
    }
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Bid Data[3]");
}

TEST_P(LeaseKinds, DesignatedOperatorsOrOneRowThatSaysSo)
{
    ASSERT_EQ(Fetch("ldes", "LENUM in ('G01001', 'G01002')"), 3);
    std::map<std::string, const KvRepLdesRecord*> byDescription;
    for (const KvRepLdesRecord* r : All<KvRepLdesRecord>())
        byDescription[r->description] = r;
    const KvRepLdesRecord* all = byDescription.at("All depths");
    EXPECT_STREQ(all->ocsNumber, "G01001");
    EXPECT_STREQ(all->areaName, "EUGENE ISLAND");
    EXPECT_EQ(all->block, 330);
    EXPECT_STREQ(all->executionDate, "01/01/1998");
    EXPECT_STREQ(all->designationDate, "04/01/1998");
    EXPECT_STREQ(all->designatedOperator, "SHELL OFFSHORE INC.");
    EXPECT_STREQ(all->operatorCode, "123");
    // a dated designation without an operator row
    const KvRepLdesRecord* below = byDescription.at("Below 10000 ft");
    EXPECT_STREQ(below->designatedOperator, " ");
    EXPECT_STREQ(below->operatorCode, " ");
    EXPECT_STREQ(below->approvalDate, " ");
    EXPECT_EQ(byDescription.count("Not in force"), 0u);
    // a lease without one
    const KvRepLdesRecord* none = byDescription.at(" ");
    EXPECT_STREQ(none->ocsNumber, "G01002");
    EXPECT_STREQ(none->blockExt, "A");
    EXPECT_STREQ(none->designatedOperator,
                 "Designated Operator matches Operator of Lease. Please refer to Lease Data");
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Designated Operator Data[1]");
    // a lease number with a quote, in a dataset named without its owner
    ASSERT_EQ(Fetch("ldes", "LENUM = 'S''0002'", "SECOND"), 1);
    EXPECT_STREQ(At<KvRepLdesRecord>(0).designatedOperator, "QUOTE CO");
    EXPECT_STREQ(At<KvRepLdesRecord>(0).areaName, "EUGENE ISLAND") << "the area table of TAMBRIN";
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(LeaseKinds, OperatingRightsOrTheLesseeRow)
{
    ASSERT_EQ(Fetch("lopt", "LENUM in ('G01001', 'G01002')"), 4);
    int levelOne = 0;
    for (const KvRepLoptRecord* r : All<KvRepLoptRecord>()) {
        const std::string description = r->description;
        if (description == "All depths") {
            ++levelOne;
            EXPECT_STREQ(r->status, "prod");
            EXPECT_STREQ(r->executionDate, "01/01/1998");
            const std::string percent = r->operatingPercent;
            const std::string expected = std::strcmp(r->operatorName, "CHEVRON U.S.A. INC.") == 0 ? "25" : "75";
            EXPECT_EQ(percent, Query("select to_char(" + expected + ",'999.99') from dual").at(0).at(0));
            EXPECT_NE(percent.find(expected + ".00"), std::string::npos) << percent;
        } else if (description == "Below 10000 ft") {
            EXPECT_STREQ(r->operatorName, "CHEVRON U.S.A. INC.");
            EXPECT_STREQ(r->operatorCode, "77");
        } else {
            EXPECT_EQ(description, "Operating Rights are held by Lessee. Please refer to Lessee Data. ");
            EXPECT_STREQ(r->ocsNumber, "G01002");
            EXPECT_STREQ(r->operatorName, " ");
            EXPECT_STREQ(r->executionDate, " ");
        }
    }
    EXPECT_EQ(levelOne, 2);
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Operating Right Data[1]");
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(LeaseKinds, RemarksNameTheDesignatedCompanies)
{
    ASSERT_EQ(Fetch("lrem", "LESNUM in ('G01001', 'G01002')"), 5);
    std::map<std::string, std::string> bySequence;
    for (const KvRepLremRecord* r : All<KvRepLremRecord>())
        bySequence[std::string(r->leaseNumber) + "#" + std::to_string(r->sequence)] = r->remark;
    EXPECT_EQ(bySequence.at("G01001#1"),
              "123  (SHELL OFFSHORE INC.) DESIGNATES 77  (CHEVRON U.S.A. INC.) AS OPERATOR ");
    EXPECT_EQ(bySequence.at("G01001#2"),
              "77 DESIGNATES 123 THEN 123  (SHELL OFFSHORE INC.) designates 999  (Can't find company name) FOR ALL ");
    EXPECT_EQ(bySequence.at("G01002#1"), "NO DESIGNATION HERE");
    EXPECT_EQ(bySequence.at("G01002#2"), "DESIGNATES 77");
    EXPECT_EQ(bySequence.at("G01002#-1"), " ");
    for (const KvRepLremRecord* r : All<KvRepLremRecord>())
        if (r->sequence == 1 && std::strcmp(r->leaseNumber, "G01001") == 0) {
            EXPECT_STREQ(r->approvalDate, "01/01/2000");
            EXPECT_EQ(r->approvalTime, 1200);
            EXPECT_STREQ(r->ownerGroup, "A");
            EXPECT_STREQ(r->remarkType, "DO");
        }
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Lease Remarks[4]");
}

TEST_P(LeaseKinds, StatisticsImagesAndCommentsAsTheTablesHoldThem)
{
    ASSERT_EQ(Fetch("lstat", "LEASENUMBER in ('G01001', 'G01002')"), 2);
    for (const KvRepLstatRecord* r : All<KvRepLstatRecord>()) {
        if (std::strcmp(r->leaseNumber, "G01001") == 0) {
            EXPECT_STREQ(r->wellName, "A001");
            EXPECT_STREQ(r->spudDate, "01/02/1998");
            EXPECT_STREQ(r->productionDate, "05/01/2003");
            EXPECT_EQ(r->totalWells, 3);
            EXPECT_EQ(r->developmentWells, 2);
            EXPECT_EQ(r->drilledWells, 4);
            EXPECT_EQ(r->producingOil, 2);
            EXPECT_EQ(r->producingGas, 1);
        } else {
            EXPECT_STREQ(r->wellName, " ");
            EXPECT_STREQ(r->productionDate, " ");
            EXPECT_EQ(r->totalWells, -1);
            EXPECT_EQ(r->producingGas, -1);
        }
    }
    // the one image index of the owner, whatever the dataset
    ASSERT_EQ(Fetch("laimg", "LEASE_NUMBER like 'G%'"), 2);
    ASSERT_EQ(Fetch("laimg", "LEASE_NUMBER like 'G%'", "TAMBRIN.SECOND"), 2);
    for (const KvRepLaimgRecord* r : All<KvRepLaimgRecord>()) {
        if (std::strcmp(r->fileId, "F0000002") == 0) {
            EXPECT_EQ(r->pages, -1);
            EXPECT_EQ(r->fileSize, -1);
            EXPECT_STREQ(r->block, "331A");
            EXPECT_STREQ(r->blockExt, "A");
            EXPECT_STREQ(r->effectiveDate, " ");
        } else {
            EXPECT_EQ(r->pages, 3);
            EXPECT_EQ(r->fileSize, 1024);
            EXPECT_STREQ(r->expirationDate, "09/30/2002");
            EXPECT_STREQ(r->documentType, "LEASE");
            EXPECT_STREQ(r->mergerApprovalDate, " ");
        }
    }
    ASSERT_EQ(Fetch("lcmt", "cmt.ID in ('G01001', 'G01002')"), 3);
    for (const KvRepLcmtRecord* r : All<KvRepLcmtRecord>()) {
        if (std::strcmp(r->id, "G01002") == 0) {
            EXPECT_STREQ(r->userId, " ");
            EXPECT_STREQ(r->revisionDate, " ");
        } else {
            EXPECT_STREQ(r->revisionDate, "02/02/2004");
            EXPECT_STREQ(r->comments, r->recordSequence == 0 ? "first line" : "second line");
        }
    }
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Comment Data[2]");
    // a dataset without the tables: empty, logged, nothing shown
    EXPECT_EQ(Fetch("lcmt", "cmt.ID = 'G01001'", "TAMBRIN.NOLEASE"), 0);
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
    EXPECT_NE(LogText().find("does not exist"), std::string::npos);
}

// --- company ownership ----------------------------------------------------

class CompanyOwnership : public LeaseKinds
{
protected:
    void SetUp() override
    {
        LeaseKinds::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!CreateDataset("OWN", {"operators", "leases"}))
            return;
        const std::string leh = "insert into OWN_LEH (REFNUM, AREACODE, LBNUM, LENUM, STAT, ACR) values ";
        const std::string leo = "insert into OWN_LEO (REFNUM, OCSNUM, ASSIGNMENT, OWNER, OPCENT, LEACRES) values ";
        Sql({leh + "(1, '17709', 1, 'L00001', 'PRIMARY TERM', 5000)", leh + "(2, '17709', 2, 'L00002', 'Unit', 1000)",
             leh + "(3, '17709', 3, 'L00003', 'EXPIRED   ', 200)", leh + "(4, '17709', 4, 'L00004', null, 300)",
             leh + "(5, '17709', 5, 'L0000X', 'PRIMARY TERM', 100)",
             leh + "(6, '17709', 6, 'L00006', 'OPERATIONS', 400)",
             leo + "(1, 'L00001', 'N', 'A CO', 50, null)", leo + "(1, 'L00001', 'N', 'B CO', 50, null)",
             leo + "(2, 'L00002', 'N', 'A CO', 100, 1000)", leo + "(3, 'L00003', 'N', 'B CO', 100, null)",
             leo + "(4, 'L00004', 'N', 'A CO', 100, null)", leo + "(5, 'L0000X', 'N', 'A CO', 100, null)",
             leo + "(6, 'L00006', 'N', 'C CO', null, 400)", leo + "(6, 'L00006', 'A', 'C CO', 60, 150)",
             "insert into OWN_OPERATORS (CODE, OPERATOR) values (1, 'A CO')",
             "insert into OWN_OPERATORS (CODE, OPERATOR) values (2, 'B CO')",
             "insert into OWN_OPERATORS (CODE, OPERATOR) values (3, 'BB CO')"});
    }
    // A company ownership report of OWN with the companies of `settings`.
    std::unique_ptr<CKvRepDbCownership> Report(CKvSettings* settings, const std::vector<bool>& options)
    {
        std::unique_ptr<CKvRepDb> made = Make("cownership", "TAMBRIN.OWN", "leh.lenum like 'L%'");
        std::unique_ptr<CKvRepDbCownership> report(dynamic_cast<CKvRepDbCownership*>(made.release()));
        report->SetDatasetString("TAMBRIN.OWN");
        report->V_GetSetting(settings);
        report->SetOptions(options);
        return report;
    }
    void FetchReport(CKvRepDbCownership& report) { Fetch(report); }
    // "company|summary|lease" rows in their order
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> rows;
        for (const KvRepOwnershipRecord* r : All<KvRepOwnershipRecord>())
            rows.push_back(Trim(r->company) + "|" + Trim(r->summary) + "|" + Trim(r->leaseId));
        return rows;
    }
    const KvRepOwnershipRecord* Row(const std::string& company, const std::string& summary) const
    {
        for (const KvRepOwnershipRecord* r : All<KvRepOwnershipRecord>())
            if (Trim(r->company) == company && Trim(r->summary) == summary)
                return r;
        return nullptr;
    }
    // gross, net and leases of the counted rows of a company (or all), from SQL
    std::vector<double> Sums(const std::string& company, const std::string& extra = "")
    {
        const reptest::Rows rows = Query(
            "select sum(nvl(leo.leacres, leh.acr)), sum(nvl(leo.leacres, leh.acr) * leo.opcent / 100), "
            "count(distinct leh.lenum) from OWN_LEO leo, OWN_LEH leh where leo.ocsnum = leh.lenum and leo.opcent is "
            "not null and substr(leh.lenum, 6, 1) between '0' and '9'" +
            (company.empty() ? "" : " and leo.owner = '" + company + "'") + extra);
        return {std::atof(rows.at(0).at(0).c_str()), std::atof(rows.at(0).at(1).c_str()),
                std::atof(rows.at(0).at(2).c_str())};
    }
    void ExpectSums(const KvRepOwnershipRecord* row, const std::vector<double>& sums)
    {
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->grossAcreage, sums[0], 1e-9);
        EXPECT_NEAR(row->netAcreage, sums[1], 1e-9);
        EXPECT_EQ(row->leasesOwned, static_cast<int>(sums[2]));
        EXPECT_EQ(row->percentage, -1.0);
    }
};

const std::vector<bool> kAllButPartners = {true, true, true, true, true, true, false};

TEST_P(CompanyOwnership, SumsTheSelectedCompaniesPerClassAndForTheReport)
{
    CKvSettings settings;
    settings.SetVecString("Post#1\\USET#1\\LESSEE_NAME", {"A CO"});
    settings.SetVecString("Post#1\\USET#1\\COMPANY_NAME", {"A CO", "B*"});
    std::unique_ptr<CKvRepDbCownership> report = Report(&settings, kAllButPartners);
    EXPECT_EQ(report->GetCompanies(), (std::set<std::string>{"A CO", "B CO", "BB CO"}));
    FetchReport(*report);
    // the leases' rows as fetched (the statement has no order), then the summaries
    EXPECT_EQ(DetailsSorted(Shown(), 5), (std::vector<std::string>{
                          "A CO||L00001", "A CO||L00002", "A CO||L00004", "B CO||L00001", "B CO||L00003",
                          "A CO|Active|", "B CO|Active|", "A CO|Inactive|", "B CO|Inactive|", "A CO|Producing|",
                          "B CO|Producing|", "A CO|Total|", "B CO|Total|", "|Report Total|"}));
    // a lease held half and half: each company has its gross acreage and half as net
    ExpectSums(Row("A CO", "Active"), {5000, 2500, 1});
    ExpectSums(Row("B CO", "Active"), {5000, 2500, 1});
    // a company without leases of a class still has the class's row
    ExpectSums(Row("A CO", "Inactive"), {0, 0, 0});
    ExpectSums(Row("B CO", "Inactive"), Sums("B CO", " and leh.lenum = 'L00003'"));
    ExpectSums(Row("A CO", "Producing"), Sums("A CO", " and upper(leh.stat) = 'UNIT'"));
    ExpectSums(Row("A CO", "Total"), Sums("A CO"));
    ExpectSums(Row("B CO", "Total"), Sums("B CO"));
    // the report: each lease's gross acreage once, every net, each lease counted once
    const std::vector<double> all = Sums("", " and leo.owner in ('A CO', 'B CO')");
    const KvRepOwnershipRecord* total = Row("", "Report Total");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->netAcreage, all[1], 1e-9);
    EXPECT_EQ(total->leasesOwned, 4);
    EXPECT_NEAR(total->grossAcreage, 5000 + 1000 + 200 + 300, 1e-9);
    // detail rows as kept: leases owned -1, no summary (A CO's of L00001)
    const KvRepOwnershipRecord* row = nullptr;
    for (const KvRepOwnershipRecord* r : All<KvRepOwnershipRecord>())
        if (Trim(r->company) == "A CO" && Trim(r->summary).empty() && Trim(r->leaseId) == "L00001")
            row = r;
    ASSERT_NE(row, nullptr) << "no row of A CO's L00001";
    const KvRepOwnershipRecord& detail = *row;
    EXPECT_EQ(detail.leasesOwned, -1);
    EXPECT_EQ(detail.percentage, 50.0);
    EXPECT_STREQ(detail.status, "PRIMARY TERM");
    // the row without a percentage: one message for the build
    EXPECT_EQ(m_sink.Texts(),
              std::vector<std::string>{"L00006 - Invalid percentage field- Please report to Korvane Inc."});
}

TEST_P(CompanyOwnership, PartnersAndTheOptionsChooseTheRows)
{
    CKvSettings settings;
    settings.SetVecString("Post#1\\USET#1\\LESSEE_NAME", {"A CO"});
    // partners: every owner, the other assignment's row of C CO too
    std::unique_ptr<CKvRepDbCownership> report =
        Report(&settings, {false, false, false, false, true, true, true});
    FetchReport(*report);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A CO|Total|", "B CO|Total|", "C CO|Total|", "|Report Total|"}));
    ExpectSums(Row("C CO", "Total"), Sums("C CO"));
    // the options change: rebuilt from the rows kept, without a query
    Free();
    report->Clear();
    report->SetOptions({true, false, false, false, false, false, false});
    const std::size_t before = LogText().size();
    ASSERT_TRUE(report->V_BuildReport());
    EXPECT_EQ(LogText().substr(before).find("select"), std::string::npos);
    m_count = report->GetNumItems();
    m_records = report->CreateDataPointer();
    EXPECT_EQ(DetailsSorted(Shown(), 3), (std::vector<std::string>{"A CO||L00001", "A CO||L00002", "A CO||L00004"}));
    // every option off: no row
    Free();
    report->Clear();
    report->SetOptions({false, false, false, false, false, false, false});
    report->V_BuildReport();
    EXPECT_EQ(report->GetNumItems(), 0);
    // a later fetch queries again and finds the rows
    report->SetOptions({false, false, false, false, true, false, false});
    FetchReport(*report);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A CO|Total|"}));
}

TEST_P(CompanyOwnership, NoSelectedCompanyCountsEveryOwner)
{
    std::unique_ptr<CKvRepDbCownership> none = Report(nullptr, {false, false, false, false, true, false, false});
    EXPECT_TRUE(none->GetCompanies().empty());
    FetchReport(*none);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A CO|Total|", "B CO|Total|", "C CO|Total|"}));
    // a wildcard in a dataset list is not looked up (the table would be no name)
    CKvSettings settings;
    settings.SetVecString("Post#1\\USET#1\\COMPANY_NAME", {"B*"});
    std::unique_ptr<CKvRepDb> made = Make("cownership", "TAMBRIN.OWN;TAMBRIN.SECOND", "1 = 1");
    const std::size_t before = LogText().size();
    made->V_GetSetting(&settings);
    EXPECT_EQ(LogText().substr(before).find("select"), std::string::npos);
    EXPECT_TRUE(dynamic_cast<CKvRepDbCownership&>(*made).GetCompanies().empty());
}

TEST_P(CompanyOwnership, KeepsItsSixOptionsInTheRegistry)
{
    const std::string key = "Software\\Korvane\\LRep5\\zvcownership0\\Columns";
    kvreg::DeleteKey(kvreg::Root::CurrentUser, "Software\\Korvane\\LRep5\\zvcownership0");
    CKvRepDbCownership report;
    report.SetSink(&m_sink);
    // missing values: written as 0, every option off
    EXPECT_FALSE(report.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_EQ(report.GetOptions(), std::vector<bool>(7, false));
    report.SetOptions({true, false, true, false, true, false, true});
    EXPECT_TRUE(report.V_SetRegistryItems(kvreg::Root::CurrentUser, key));
    CKvRepDbCownership other;
    EXPECT_TRUE(other.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    // "Show Partners" has no value
    EXPECT_EQ(other.GetOptions(), (std::vector<bool>{true, false, true, false, true, false, false}));
    std::uint32_t value = 9;
    EXPECT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, key, "bProducing", value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(m_sink.Texts().empty());
}

TEST(CompanyOwnershipClasses, FollowTheStatusTexts)
{
    using C = CKvRepDbCownership;
    struct Case
    {
        const char* status;
        int cls;
    };
    for (const Case& c : {Case{"PRODUCING", C::PRODUCING}, Case{"Unit", C::PRODUCING},
                          Case{"suspens of prod  ", C::PRODUCING}, Case{"EXPIRED", C::INACTIVE},
                          Case{"Relinquished or Cancelled", C::INACTIVE}, Case{"PRIMARY TERM", C::ACTIVE},
                          Case{"EXTENDED TERM-OP", C::ACTIVE}, Case{" ", C::OTHER}, Case{"", C::OTHER},
                          Case{"PROD", C::OTHER}, Case{" UNIT", C::OTHER}})
        EXPECT_EQ(C::ClassifyLeaseStatus(c.status), c.cls) << '"' << c.status << '"';
}

INSTANTIATE_TEST_SUITE_P(Backends, LeaseKinds, ::testing::Values(Backend::File, Backend::Server), BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, CompanyOwnership, ::testing::Values(Backend::File, Backend::Server),
                         BackendName);

} // namespace
} // namespace reptest
