// Prospect reports on the demo database with a prospect of our own whose
// name holds an apostrophe and whose block has an extension: clauses parse
// as Oracle SQL and select the prospects a query written by hand selects.
#include "reportbuilder_support.h"

#include "builderchecks_support.h"

#include "KvProspectReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"

#include <memory>

namespace {

const char* const PROSPECT_HDR = "TAMBRIN.GULF_MEXICO_PROSPECT_HDR";
const char* const PROSPECT_BLOCKS = "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS";

class ProspectBuilders : public rbpick::BuilderDb
{
protected:
    ProspectBuilders()
        : BuilderDb(100, 400)
    {
    }

    void SetUp() override
    {
        BuilderDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_PROSPECTS, "GULF_MEXICO");
        const auto rows = Rows("select areacode from " + std::string(PROSPECT_BLOCKS) + " order by areacode");
        ASSERT_FALSE(rows.empty());
        area = rows[0][0];
        Sql({"insert into " + std::string(PROSPECT_HDR) + " (refnum, prospect_name) values (9001, 'O''HARA')",
             "insert into " + std::string(PROSPECT_BLOCKS) +
                 " (refnum, areacode, block_number, block_ext) values (9001, '" + area + "', 777, 'A')"});
        const auto first = Rows("select prospect_name||'-'||refnum from " + std::string(PROSPECT_HDR) +
                                " where refnum <> 9001 order by refnum");
        ASSERT_FALSE(first.empty());
        demoId = first[0][0];
    }

    // The prospects with a block that `condition` selects.
    long ProspectsWhere(const std::string& condition)
    {
        return CountWhere(PROSPECT_HDR,
                          "refnum in (select refnum from " + std::string(PROSPECT_BLOCKS) + " where " + condition + ")");
    }

    std::string area, demoId;
};

} // namespace

TEST_F(ProspectBuilders, AreGivenForTheirLayer)
{
    KvReportBuilderEntry entry;
    ASSERT_TRUE(KvFindReportBuilder(L_PROSPECTS, entry));
    EXPECT_EQ(entry.className, "CKvProspectReportBuilder");
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_PROSPECTS));
    EXPECT_NE(dynamic_cast<CKvProspectReportBuilder*>(builder.get()), nullptr);
}

TEST_F(ProspectBuilders, OneAreaAndBlock)
{
    const std::string quoted = "'" + area + "'";
    const std::string list =
        "prsp.REFNUM in (select pblk.REFNUM FROM TAMBRIN.GULF_MEXICO_prospect_blocks pblk where  areacode in " + quoted + " ";
    const std::string formatted =
        " h.refnum in (select b.refnum from TAMBRIN.GULF_MEXICO_prospect_blocks b where (AREACODE IN " + quoted + " ";
    struct Case
    {
        const char* format;
        bool all;
        std::string clause;
        std::string byHand;
    };
    const std::string inArea = "areacode = " + quoted;
    const std::string inBlock = inArea + " and block_number||block_ext = '777A'";
    const std::vector<Case> cases = {
        {"List Report", true, list + ")", inArea},
        {"List Report", false, list + " and block_number||block_ext = '777A' )", inBlock},
        {"Default Report", true, formatted + "))", inArea},
        {"PDF Report", false, formatted + "AND (block_number||block_ext) IN '777A'))", inBlock},
        {"", false, formatted + "AND (block_number||block_ext) IN '777A'))", inBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + (c.all ? " ALL" : " 777A"));
        recorder.Clear();
        Format(L_PROSPECTS, c.format);
        CKvProspectReportBuilder(L_PROSPECTS).V_RunReportForArea(quoted, c.all ? "ALL" : "777A");
        const long expected = ProspectsWhere(c.byHand);
        EXPECT_GT(expected, 0);
        if (std::string(c.format) == "List Report") {
            ExpectList(std::string(PROSPECT_HDR) + " prsp", "", expected);
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.extraClause, c.clause);
            EXPECT_EQ(r.kind, "prospects");
            EXPECT_EQ(r.dataset, "TAMBRIN.GULF_MEXICO");
            EXPECT_EQ(r.idColumn, " ");
            EXPECT_EQ(r.reportId, "WR");
            EXPECT_EQ(r.windowName, "prospect0");
            EXPECT_EQ(r.reportKey, "zvfprsprep0");
            EXPECT_EQ(r.caption, "Prospects");
        } else {
            const rbtest::UrlParts url = ExpectFormatted("prospects_sum", std::string(PROSPECT_HDR) + " h", "", expected,
                                                         "p_dataset", "TAMBRIN.GULF_MEXICO");
            EXPECT_EQ(url.Value("p_clause"), c.clause);
        }
    }
    recorder.Clear();
    CKvProspectReportBuilder(L_PROSPECTS).V_RunReportForArea(area, "ALL");
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(ProspectBuilders, AreaAndBlockLists)
{
    const std::string codes = "'" + area + "777A'";
    const std::string abe = " areacode||block_number||block_ext in (" + codes + ") ";
    struct Case
    {
        const char* format;
        bool result;
    };
    for (const Case c : {Case{"List Report", true}, Case{"Default Report", true}, Case{"PDF Report", false}}) {
        SCOPED_TRACE(c.format);
        recorder.Clear();
        Format(L_PROSPECTS, c.format);
        EXPECT_EQ(CKvProspectReportBuilder(L_PROSPECTS)
                      .V_RunReportForArea(std::vector<std::string>{area}, std::vector<std::string>{"777A"}),
                  c.result);
        const long expected = ProspectsWhere("areacode||block_number||block_ext = " + codes);
        EXPECT_EQ(expected, 1);
        if (!c.result) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
        } else if (std::string(c.format) == "List Report") {
            ExpectList(std::string(PROSPECT_HDR) + " prsp", "", expected);
            EXPECT_EQ(recorder.lists[0].extraClause,
                      "(prsp.REFNUM in (select pblk.REFNUM FROM TAMBRIN.GULF_MEXICO_prospect_blocks pblk where " + abe + "))");
        } else {
            EXPECT_EQ(ExpectFormatted("prospects_sum", std::string(PROSPECT_HDR) + " h", "", expected, "p_dataset",
                                      "TAMBRIN.GULF_MEXICO")
                          .Value("p_clause"),
                      " h.refnum in (select b.refnum from TAMBRIN.GULF_MEXICO_prospect_blocks b where " + abe + ")");
        }
    }
    recorder.Clear();
    Format(L_PROSPECTS, "List Report");
    EXPECT_FALSE(CKvProspectReportBuilder(L_PROSPECTS)
                     .V_RunReportForArea(std::vector<std::string>{area}, std::vector<std::string>{}));
    EXPECT_TRUE(recorder.lists.empty());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "No record from this report.");
}

TEST_F(ProspectBuilders, PicksOnTheProspectsTexts)
{
    struct Case
    {
        KVCulture culture;
        std::string id;
        const char* format;
        bool runs;
        std::string clause;
        long expected;
    };
    const std::vector<Case> cases = {
        {C_CULT_PROSPECT_STATUS_CULT, "O'HARA-9001", "List Report", true, "PROSPECT_NAME IN ('O''HARA')", 1},
        {C_CULT_PROSPECT_TEXT_CULT, "O'HARA-9001", "List Report", true, "PROSPECT_NAME IN ('O''HARA')", 1},
        {C_CULT_PROSPECT_OPERATOR_CULT, "NODASH", "List Report", true, "PROSPECT_NAME IN ('')", 0},
        // the formatted report gets the quoted name inside its own IN (...)
        {C_CULT_PROSPECT_NAME_CULT, "O'HARA-9001", "Default Report", true, "PROSPECT_NAME IN ('O''HARA')", 1},
        {C_CULT_PROSPECT_NAME_CULT, "O'HARA-9001", "PDF Report", false, "", 0},
        {C_CULT_PROSPECT_POLYGON, "O'HARA-9001", "List Report", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.culture) + " " + c.format);
        recorder.Clear();
        Format(L_PROSPECTS, c.format);
        rbpick::Picks picks;
        picks.Add(L_PROSPECTS, c.culture, c.id);
        CKvProspectReportBuilder(L_PROSPECTS).V_RunReportForItem(picks.List());
        if (!c.runs) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
        } else if (std::string(c.format) == "List Report") {
            ExpectList(std::string(PROSPECT_HDR) + " prsp", "", c.expected);
            EXPECT_EQ(recorder.lists[0].idColumn, "");
            EXPECT_EQ(recorder.lists[0].clause, c.clause);
        } else {
            EXPECT_EQ(ExpectFormatted("prospects", std::string(PROSPECT_HDR) + " h", "", c.expected, "p_dataset",
                                      "TAMBRIN.GULF_MEXICO")
                          .Value("p_clause"),
                      c.clause);
        }
    }
}

TEST_F(ProspectBuilders, IdListsAndTheRowsOfAQuery)
{
    Format(L_PROSPECTS, "List Report");
    std::vector<std::string> ids = {"O'HARA-9001", demoId, "NONE-1"};
    CKvProspectReportBuilder(L_PROSPECTS).V_RunReportForIDs(ids, "");
    ExpectList(std::string(PROSPECT_HDR) + " prsp", "", 2);
    EXPECT_EQ(recorder.lists[0].idColumn, " prsp.prospect_name||'-'||prsp.refnum ");

    // a query leaves the row ids of its prospects in the table under "WR"
    const auto rowIds = Rows("select rowidtochar(rowid) from " + std::string(PROSPECT_HDR) + " where refnum = 9001");
    ASSERT_EQ(rowIds.size(), 1u);
    std::vector<std::string> stored = {rowIds[0][0]};
    CKvProspectReportBuilder writer(L_PROSPECTS);
    ASSERT_TRUE(writer.InsertTempTable(stored, "WR"));
    recorder.Clear();
    EXPECT_TRUE(CKvProspectReportBuilder(L_PROSPECTS).V_RunReport(""));
    ExpectList(std::string(PROSPECT_HDR) + " prsp", "", 1);
    EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition(" rowidtochar(prsp.rowid) ", "WR"));
    // a condition of its own is the whole clause
    recorder.Clear();
    EXPECT_TRUE(CKvProspectReportBuilder(L_PROSPECTS).V_RunReport("prsp.refnum = 9001"));
    ExpectList(std::string(PROSPECT_HDR) + " prsp", "", 1);
    EXPECT_EQ(recorder.lists[0].clause, "prsp.refnum = 9001");

    // named prospects in the formatted reports: the list report for "~"
    struct Case
    {
        std::string value;
        const char* report;
        std::string clause;
    };
    Format(L_PROSPECTS, "Default Report");
    for (const Case& c : {Case{"'O''HARA'", "prospects", "PROSPECT_NAME IN ('O''HARA')"},
                          Case{"'A~B'", "prospects_sum", "PROSPECT_NAME IN ('A~B')"},
                          Case{"'O''H*'", "prospects", "PROSPECT_NAME LIKE 'O''H!!' "}}) {
        SCOPED_TRACE(c.value);
        recorder.Clear();
        EXPECT_TRUE(CKvProspectReportBuilder(L_PROSPECTS).V_RunReport(c.value));
        ASSERT_EQ(recorder.formatted.size(), 1u);
        EXPECT_EQ(recorder.formatted[0].name, c.report);
        EXPECT_EQ(rbtest::SplitUrl(recorder.formatted[0].url).Value("p_clause"), c.clause);
    }
    Format(L_PROSPECTS, "PDF Report");
    recorder.Clear();
    EXPECT_FALSE(CKvProspectReportBuilder(L_PROSPECTS).V_RunReport(""));
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(recorder.lists.empty());
}
