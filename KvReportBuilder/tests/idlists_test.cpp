// Id lists of the reports: the in-list of short lists, the temporary id
// table of long ones (batches, one transaction, rows of this session and
// report id only) and the limit of a formatted report.
#include "reportbuilder_support.h"

#include "KvGenericReportBuilder.h"
#include "KvMisc.h"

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
