// Id lists of the reports: the in-list of short lists, the temporary id
// table of long ones (batches, one transaction, rows of this session and
// report id only) and the limit of a formatted report.
#include "reportbuilder_support.h"

#include "KvGenericReportBuilder.h"
#include "KvMisc.h"
#include "ora_ident.h"

#include <algorithm>

namespace {

class IdListBuilder : public CKvGenericReportBuilder
{
public:
    IdListBuilder()
        : CKvGenericReportBuilder(L_PIPELINES)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    using CKvGenericReportBuilder::BuildMultiIDString;
    using CKvGenericReportBuilder::NumberOfItemsInTempTableExceedsLimit;
    using CKvGenericReportBuilder::V_RunListReport;
};

std::vector<std::string> IdListNumbers(int count, int first = 1)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(std::to_string(first + i));
    return ids;
}

std::vector<std::string> IdListSorted(std::vector<std::string> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

class IdLists : public rbtest::ReportDb
{
protected:
    IdLists()
        : ReportDb(20, 40)
    {
    }
};

} // namespace

TEST_F(IdLists, ShortListsAreQuotedInTheClause)
{
    IdListBuilder builder;
    std::vector<std::string> ids = {"12", "O'BRIEN", "7"};
    std::string clause = "old";
    EXPECT_TRUE(builder.BuildMultiIDQry(ids, clause, "PP"));
    EXPECT_EQ(clause, " in ('12', 'O''BRIEN', '7') ");
    std::vector<std::string> none;
    EXPECT_TRUE(builder.BuildMultiIDQry(none, clause, "PP"));
    EXPECT_EQ(clause, " in () ");
    std::string appended = "x";
    EXPECT_TRUE(builder.BuildMultiIDString({"a"}, appended));
    EXPECT_EQ(appended, "x'a'");
    // 999 ids still travel in the clause, with no database work
    std::vector<std::string> many = IdListNumbers(999);
    EXPECT_TRUE(builder.BuildMultiIDQry(many, clause, "PP"));
    EXPECT_TRUE(recorder.idLists.empty());
    EXPECT_TRUE(StoredIds("PP").empty());
}

TEST_F(IdLists, LongListsGoToTheTableInOneStatementOfBinds)
{
    for (int count : {100, 101, 200}) {
        IdListBuilder builder;
        std::vector<std::string> ids = IdListNumbers(count, 1000);
        const size_t before = LogText().size();
        EXPECT_TRUE(builder.InsertTempTable(ids, "PP"));
        const std::string log = LogText().substr(before);
        size_t inserts = 0;
        for (size_t at = log.find("insert into TAMBRIN.tam2000_rpt_refnums"); at != std::string::npos;
             at = log.find("insert into TAMBRIN.tam2000_rpt_refnums", at + 1))
            ++inserts;
        EXPECT_EQ(inserts, 1u) << count << " ids";
        EXPECT_EQ(StoredIds("PP"), IdListSorted(ids)) << count << " ids";
    }
    // equal ids within a hundred give one row, as the unions of the
    // statements of a hundred did; further apart they give two
    IdListBuilder builder;
    std::vector<std::string> ids = IdListNumbers(100);
    ids.push_back("1");
    ids.push_back("1");
    ASSERT_TRUE(builder.InsertTempTable(ids, "PP"));
    EXPECT_EQ(StoredIds("PP").size(), 101u);
}

TEST_F(IdLists, AWriteReplacesOnlyItsOwnRows)
{
    IdListBuilder builder;
    std::vector<std::string> first = {"1", "2", "2", "O'BRIEN"};
    std::vector<std::string> second = {"3"};
    std::vector<std::string> other = {"9"};
    ASSERT_TRUE(builder.InsertTempTable(first, "PP"));
    // equal ids inside one batch give one row; the apostrophe is kept
    EXPECT_EQ(StoredIds("PP"), (std::vector<std::string>{"1", "2", "O'BRIEN"}));
    ASSERT_TRUE(builder.InsertTempTable(other, "PF"));
    ASSERT_TRUE(builder.InsertTempTable(second, "PP"));
    EXPECT_EQ(StoredIds("PP"), second);
    EXPECT_EQ(StoredIds("PF"), other);
    // another session's rows of the same report id are left alone
    Sql({"insert into TAMBRIN.tam2000_rpt_refnums values ('elsewhere-someone:1', 'PP', '77')"});
    ASSERT_TRUE(builder.InsertTempTable(first, "PP"));
    EXPECT_EQ(Count("select count(*) from TAMBRIN.tam2000_rpt_refnums where machine_id = 'elsewhere-someone:1'"), 1);
    // the session's key carries the process, as the map's queries write it
    EXPECT_NE(CKvGenericReportBuilder::S_GetComputerID(), CKvMisc::GetMachineID(true));
    EXPECT_EQ(CKvGenericReportBuilder::S_GetComputerID(), CKvMisc::GetSessionMachineID());
}

TEST_F(IdLists, AFailureAfterTheSecondBatchKeepsTheOldRowsAndRunsNoReport)
{
    IdListBuilder builder;
    std::vector<std::string> old = {"5", "6"};
    ASSERT_TRUE(builder.InsertTempTable(old, "PP"));
    // the third batch's id is too long for the column: the database refuses it
    std::vector<std::string> ids = IdListNumbers(1250, 1);
    ids[220] = std::string(300, 'x');
    Sql({"drop table TAMBRIN.tam2000_rpt_refnums",
         "create table TAMBRIN.tam2000_rpt_refnums (machine_id varchar2(100), report_id varchar2(10), "
         "refnum varchar2(20))",
         "insert into TAMBRIN.tam2000_rpt_refnums values (" +
             kvora::QuoteLiteral(CKvGenericReportBuilder::S_GetComputerID()) + ", 'PP', '5')",
         "insert into TAMBRIN.tam2000_rpt_refnums values (" +
             kvora::QuoteLiteral(CKvGenericReportBuilder::S_GetComputerID()) + ", 'PP', '6')"});
    std::string clause = "old";
    EXPECT_FALSE(builder.BuildMultiIDQry(ids, clause, "PP"));
    EXPECT_EQ(clause, "");
    EXPECT_TRUE(builder.TempTableFailed());
    EXPECT_EQ(StoredIds("PP"), IdListSorted(old));
    ASSERT_EQ(Messages().size(), 1u);
    // no report reads the list that failed
    builder.V_RunListReport("pipe", "TAMBRIN.GULF_MEXICO", "p.refnum", "PP", "pipe0", "zvpipe0", "Pipelines",
                            nullptr, "");
    EXPECT_TRUE(recorder.lists.empty());
    CKvGenericReportBuilder::S_SetServerName("127.0.0.1:9");
    EXPECT_EQ(builder.V_RunOracleReport("pipe", "p_clause=\" refnum in ", "PP", false, "", false, false, false), "");
    EXPECT_TRUE(recorder.formatted.empty());
    ASSERT_EQ(recorder.idLists.size(), 2u);
    EXPECT_FALSE(recorder.idLists[1].written);
}

TEST_F(IdLists, FormattedReportsTakeAtMostOneHundredStoredIds)
{
    IdListBuilder builder;
    std::vector<std::string> hundred = IdListNumbers(100);
    ASSERT_TRUE(builder.InsertTempTable(hundred, "PP"));
    EXPECT_FALSE(builder.NumberOfItemsInTempTableExceedsLimit("PP"));
    EXPECT_TRUE(Messages().empty());
    std::vector<std::string> more = IdListNumbers(101);
    ASSERT_TRUE(builder.InsertTempTable(more, "PP"));
    EXPECT_TRUE(builder.NumberOfItemsInTempTableExceedsLimit("PP"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Cannot generate formatted report for this many items. \n"
                             "Please choose the list report option if a report of this size is needed.");
    // ids that cannot be counted give no report either
    Sql({"drop table TAMBRIN.tam2000_rpt_refnums"});
    EXPECT_TRUE(builder.NumberOfItemsInTempTableExceedsLimit("PP"));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find("ORA-00942"), std::string::npos) << Messages()[1];
}

TEST_F(IdLists, ListReportsReadTheStoredIdsThroughASubSelect)
{
    IdListBuilder builder;
    std::vector<std::string> ids = IdListNumbers(1000);
    std::string clause;
    EXPECT_FALSE(builder.BuildMultiIDQry(ids, clause, "2D"));
    builder.V_RunListReport("shot2d", "TAMBRIN.TGSGOM", "LINE_NUMBER||VERSION", "2D", "shot2d0", "zvshot2drep0",
                            "2D Shot Points@@", nullptr, clause);
    ASSERT_EQ(recorder.lists.size(), 1u);
    const std::string machine = CKvGenericReportBuilder::S_GetComputerID();
    EXPECT_EQ(recorder.lists[0].clause, "LINE_NUMBER||VERSION IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums "
                                        "WHERE MACHINE_ID='" + machine + "' AND REPORT_ID= '2D' )");
    EXPECT_FALSE(recorder.lists[0].withSettings);
    // the clause selects exactly the stored ids
    EXPECT_EQ(Count("select count(*) from TAMBRIN.tam2000_rpt_refnums t where t.refnum " +
                    recorder.lists[0].clause.substr(std::string("LINE_NUMBER||VERSION").size())),
              1000);
    builder.V_RunListReport("pipe", "TAMBRIN.GULF_MEXICO", "refnum", "PP", "pipe0", "zvpipe0", "Pipelines",
                            &Store(L_PIPELINES), " = '7'");
    ASSERT_EQ(recorder.lists.size(), 2u);
    EXPECT_EQ(recorder.lists[1].clause, "refnum = '7'");
    EXPECT_TRUE(recorder.lists[1].withSettings);
}
