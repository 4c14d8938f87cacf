// The tops application's builders against the demo database: the
// interpreted-tops and tops-correlation reports (always PDF, the tops
// dataset in the window, the wells of a source or of the id table, the
// 100-id limit), and the three list reports of a wells text (counted
// against a count by hand; texts that are no quoted ids refused).
#include "reportbuilder_support.h"

#include "KvTTopsReportBuilder.h"
#include "KvTimeDepthReportBuilder.h"
#include "KvTopsCorrelationReportBuilder.h"
#include "KvTopsReportBuilder.h"
#include "ora_ident.h"

#include <memory>

namespace {

const std::string kTopsServer = "reports.example:8890";

std::string TopsQ(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

class TopsBuilders : public rbtest::ReportDb
{
protected:
    void SetUp() override
    {
        ReportDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CKvGenericReportBuilder::S_SetServerName(kTopsServer);
        for (const auto& row : Rows("select well_id from GULF_MEXICO_WELL_HDR order by well_id"))
            wells.push_back(row.at(0));
        ASSERT_GE(wells.size(), 3u);
    }

    // The recorded report's address split, after its common checks.
    rbtest::UrlParts Formatted(const std::string& report)
    {
        EXPECT_EQ(recorder.formatted.size(), 1u);
        if (recorder.formatted.empty())
            return rbtest::UrlParts();
        const kvrpt::FormattedReport& r = recorder.formatted[0];
        EXPECT_EQ(r.shown, kvrpt::Shown::Screen);
        EXPECT_EQ(r.datasets, "tambrin.TTOP");
        EXPECT_EQ(r.windowName, "TT");
        EXPECT_EQ(r.url.find(CKvGenericReportBuilder::S_GetPassword()), std::string::npos);
        const rbtest::UrlParts parts = rbtest::SplitUrl(r.url);
        EXPECT_EQ(parts.netloc, kTopsServer);
        EXPECT_EQ(parts.Value("report"), report);
        EXPECT_EQ(parts.Value("DESFORMAT"), "pdf");
        EXPECT_FALSE(parts.Has("recursive_load"));
        return parts;
    }

    // The interpreted-tops clause follows a condition on the header "h".
    void ExpectTtopCount(const std::string& clause, long expected)
    {
        const std::string sql = "select count(*) from GULF_MEXICO_WELL_HDR h where 1 = 1" + clause;
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle(sql, error)) << error;
        EXPECT_EQ(Count(sql), expected) << clause;
    }

    std::vector<std::string> wells;
};

} // namespace

TEST_F(TopsBuilders, InterpretedTopsOfAWellSource)
{
    CKvTTopsReportBuilder builder(L_WELLS);
    builder.V_SetSelectedFormat("Default Report");
    EXPECT_EQ(builder.V_GetSelectedFormat(), "PDF Report");
    const std::string source = "TAMBRIN.GULF_MEXICO_WELL_HDR where well_id in (" + TopsQ(wells[0]) + ", 'O''X')";
    EXPECT_TRUE(builder.RunTtopReport("7", "TOPS", "TT1", "TP1", "GULF_MEXICO", "VL1", "DR1", source));
    const rbtest::UrlParts parts = Formatted("ttop.jsp");
    const std::vector<std::pair<std::string, std::string>> own = {
        {"p_projID", "7"},          {"p_Top_Owner", "TOPS"}, {"p_ds_ttop", "TT1"},
        {"p_ds_tops", "TP1"},       {"p_ds_well", "GULF_MEXICO"}, {"p_ds_velo", "VL1"},
        {"p_ds_dir", "DR1"},
        {"p_clause", " and h.well_id in  (select well_id from " + source + ")"}};
    ASSERT_GE(parts.query.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(parts.query[parts.query.size() - own.size() + i], own[i]) << i;
    ExpectTtopCount(parts.Value("p_clause"), 1);
    EXPECT_TRUE(StoredIds("TT").empty());
    EXPECT_FALSE(builder.V_RunReport("anything"));
}

TEST_F(TopsBuilders, InterpretedTopsOfTheIdTable)
{
    CKvTTopsReportBuilder builder(L_WELLS);
    std::vector<std::string> ids(wells.begin(), wells.begin() + 3);
    ASSERT_TRUE(builder.InsertTempTable(ids, "TT"));
    EXPECT_TRUE(builder.RunTtopReport("7", "TOPS", "TT1", "TP1", "GULF_MEXICO", "VL1", "DR1", ""));
    const rbtest::UrlParts parts = Formatted("ttop.jsp");
    const std::string clause = parts.Value("p_clause");
    EXPECT_EQ(clause.rfind(" and h.well_id in  (SELECT refnum FROM ", 0), 0u) << clause;
    ExpectTtopCount(clause, 3);
    // 101 ids: refused with the message, nothing opens
    std::vector<std::string> many;
    for (int i = 0; i < 101; ++i)
        many.push_back("W" + std::to_string(i));
    ASSERT_TRUE(builder.InsertTempTable(many, "TT"));
    recorder.Clear();
    EXPECT_TRUE(builder.RunTtopReport("7", "TOPS", "TT1", "TP1", "GULF_MEXICO", "VL1", "DR1", ""));
    EXPECT_TRUE(recorder.formatted.empty());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), CKvGenericReportBuilder::TOO_MANY_MESSAGE);
}

TEST_F(TopsBuilders, TopsCorrelationCutsAtTheEmptyClause)
{
    CKvTTopsReportBuilder builder(L_WELLS);
    EXPECT_TRUE(builder.RunWellTopsCorrelationReport("p_wells=3 p_top=MIOCENE", "Y", "DR1", "TT1", "TP1", "VL1",
                                                     "GULF_MEXICO", "7", "JS"));
    const rbtest::UrlParts parts = Formatted("topsRel.jsp");
    const std::vector<std::pair<std::string, std::string>> own = {
        {"p_wells", "3"},      {"p_top", "MIOCENE"}, {"p_diffFlag", "Y"},    {"p_ds_dir", "DR1"},
        {"p_ds_ttop", "TT1"},  {"p_ds_tops", "TP1"}, {"p_ds_velo", "VL1"},   {"p_ds_well", "GULF_MEXICO"},
        {"p_projid", "7"},     {"p_interpreter", "JS"}, {"p_clause", ""}};
    ASSERT_GE(parts.query.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(parts.query[parts.query.size() - own.size() + i], own[i]) << i;
    // the combined layer's window gets no dataset
    CKvTTopsReportBuilder all(L_ALL_LAYERS);
    recorder.Clear();
    all.RunWellTopsCorrelationReport("p_wells=3", "N", "D", "T", "P", "V", "W", "7", "JS");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].datasets, "");
}

TEST_F(TopsBuilders, WellListReportsOfAWellsText)
{
    CKvTopsReportBuilder tops(L_WELLS);
    CKvTopsCorrelationReportBuilder correlation(L_WELLS);
    CKvTimeDepthReportBuilder timeDepth(L_WELLS);
    const std::string two = "(" + TopsQ(wells[0]) + ", " + TopsQ(wells[1]) + ")";
    const struct
    {
        CKvGenericReportBuilder* builder;
        std::string wells;
        const char* kind;
        const char* head;
        const char* reportId;
        const char* reportKey;
        const char* title;
        long count;
    } cases[] = {
        {&tops, two, "TTOPS_well_rpt", "WELLHDR.WELL_ID in ", "TT", "TTOPSwellrpt0", "TTOPS Well Tops Report", 2},
        {&correlation, two, "TTOPS_tops_rpt", "WELLHDR.WELL_ID in ", "TC", "TTOPScorrrpt0",
         "TTOPS Well Correlation Report", 2},
        {&timeDepth, TopsQ(wells[2]), "TTOPS_td_rpt", "WELLHDR.WELL_ID = ", "TD", "TTOPStdrpt0",
         "TTOPS Time Depth Report", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        recorder.Clear();
        EXPECT_TRUE(c.builder->V_RunReport(c.wells));
        ASSERT_EQ(recorder.lists.size(), 1u);
        const kvrpt::ListReport& list = recorder.lists[0];
        EXPECT_EQ(list.kind, c.kind);
        EXPECT_EQ(list.dataset, "GULF_MEXICO");
        EXPECT_EQ(list.idColumn, c.head);
        EXPECT_EQ(list.reportId, c.reportId);
        EXPECT_EQ(list.windowName, "TTOPS0");
        EXPECT_EQ(list.reportKey, c.reportKey);
        EXPECT_EQ(list.caption, c.title);
        EXPECT_EQ(list.clause, c.head + c.wells);
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + list.clause, error)) << error;
        EXPECT_EQ(CountWhere("TAMBRIN.GULF_MEXICO_WELL_HDR WELLHDR", list.clause), c.count);
    }
    // no wells, a text that is SQL, a list for one well, one well for a list
    recorder.Clear();
    EXPECT_FALSE(tops.V_RunReport(""));
    EXPECT_FALSE(tops.V_RunReport("(select well_id from GULF_MEXICO_WELL_HDR)"));
    EXPECT_FALSE(correlation.V_RunReport(TopsQ(wells[0])));
    EXPECT_FALSE(timeDepth.V_RunReport(two));
    EXPECT_FALSE(timeDepth.V_RunReport(TopsQ(wells[0]) + " or 1=1"));
    tops.V_RunReportForItem("anything");
    std::vector<CKvDispPickedItem*> picked;
    tops.V_RunReportForItem(picked);
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.formatted.empty());
}
