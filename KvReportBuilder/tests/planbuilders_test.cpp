// Plan reports on the demo database: clauses parse as Oracle SQL and select
// the plans a query written by hand selects; a plan whose surface and
// bottom-hole blocks lie in different areas, one with a block extension.
#include "reportbuilder_support.h"

#include "builderchecks_support.h"

#include "KvNavKey.h"
#include "KvPlansReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"

#include <memory>

namespace {

const char* const PLAN_HDR = "TAMBRIN.GULF_MEXICO_PLANS_HDR";
const char* const PLAN_BLOCKS = "TAMBRIN.GULF_MEXICO_PLANS_BLOCKS";
const char* const PLAN_FOURFOLD = "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO";

class PlanBuilders : public rbpick::BuilderDb
{
protected:
    PlanBuilders()
        : BuilderDb(100, 400)
    {
    }

    void SetUp() override
    {
        BuilderDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_PLANS, "GULF_MEXICO");
        const auto rows =
            Rows("select surf_area_code, surf_block||surf_block_ext from " + std::string(PLAN_BLOCKS) + " order by 1, 2");
        ASSERT_FALSE(rows.empty());
        surf = rows[0][0];
        block = rows[0][1];
        bott = rows.back()[0];
        ASSERT_NE(surf, bott);
        // surface in one area (block 777 extension A), bottom in another
        Sql({"insert into " + std::string(PLAN_HDR) + " (plan_control_code, plan_control_number) values ('X', 9001)",
             "insert into " + std::string(PLAN_BLOCKS) +
                 " (plan_control_code, plan_control_number, surf_area_code, surf_block, surf_block_ext, "
                 "bott_area_code, bott_block) values ('X', 9001, '" +
                 surf + "', 777, 'A', '" + bott + "', 888)"});
    }

    // The plans of whose blocks `condition` selects one.
    long PlansWhere(const std::string& condition)
    {
        return CountWhere(PLAN_HDR, "plan_control_code||plan_control_number in (select plan_control_code||"
                                    "plan_control_number from " +
                                        std::string(PLAN_BLOCKS) + " where " + condition + ")");
    }

    std::string surf, bott, block;
};

} // namespace

TEST_F(PlanBuilders, AreGivenForTheirLayer)
{
    KvReportBuilderEntry entry;
    ASSERT_TRUE(KvFindReportBuilder(L_PLANS, entry));
    EXPECT_EQ(entry.className, "CKvPlansReportBuilder");
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_PLANS));
    ASSERT_NE(dynamic_cast<CKvPlansReportBuilder*>(builder.get()), nullptr);
    EXPECT_EQ(builder->GetLayer(), L_PLANS);
    // the base's navigation-key entry: no formatted id-list report
    std::vector<CKvNavKey> keys = rbpick::Keys({"N1003"});
    EXPECT_EQ(builder->V_RunReportForList(keys, " "), "");
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(PlanBuilders, OneAreaAndBlock)
{
    const std::string area = "'" + surf + "'";
    const std::string areas = "TAMBRIN.GULF_MEXICO_CONNAM2";
    const std::string listHead =
        " plan_control_code||plan_control_number in (select plan_control_code||plan_control_number from "
        "TAMBRIN.GULF_MEXICO_plans_blocks b ," +
        areas + " c1, " + areas + " c2 where c1.stcode = surf_area_code and c2.stcode = bott_area_code and  c1.stcode in " +
        area + " and c2.stcode in " + area + " ";
    const std::string formattedHead = "and (H.PLAN_CONTROL_CODE || H.PLAN_CONTROL_NUMBER) in (select "
                                      "(plan_control_code||plan_control_number) from TAMBRIN.GULF_MEXICO_plans_blocks "
                                      "where ";
    struct Case
    {
        const char* format;
        std::string block;
        std::string clause; // exact
        std::string byHand; // a plans_blocks condition
    };
    const std::string inBoth = "surf_area_code = " + area + " and bott_area_code = " + area;
    const std::string inEither = "surf_area_code = " + area + " or bott_area_code = " + area;
    const std::vector<Case> cases = {
        {"List Report", "ALL", listHead + ")", inBoth},
        {"List Report", block,
         listHead + " and (surf_block||surf_block_ext = '" + block + "' or bott_block||bott_block_ext = '" + block +
             "') )",
         inBoth + " and '" + block + "' in (surf_block||surf_block_ext, bott_block||bott_block_ext)"},
        // the formatted report: surface or bottom in the area, "ALL" no block
        // condition, the block with its extension
        {"Default Report", "ALL",
         formattedHead + "(bott_area_code in " + area + ") or (surf_area_code in " + area + "))", inEither},
        {"PDF Report", "777A",
         formattedHead + "(bott_area_code in " + area + " and bott_block||bott_block_ext = '777A') or (surf_area_code in " +
             area + " and surf_block||surf_block_ext = '777A'))",
         "(bott_area_code = " + area + " and bott_block||bott_block_ext = '777A') or (surf_area_code = " + area +
             " and surf_block||surf_block_ext = '777A')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.block);
        recorder.Clear();
        Format(L_PLANS, c.format);
        CKvPlansReportBuilder(L_PLANS).V_RunReportForArea(area, c.block);
        const long expected = PlansWhere(c.byHand);
        EXPECT_GT(expected, 0);
        if (std::string(c.format) == "List Report") {
            ExpectList(PLAN_HDR, "", expected);
            ASSERT_EQ(recorder.lists.size(), 1u);
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.extraClause, c.clause);
            EXPECT_EQ(r.kind, "plan");
            EXPECT_EQ(r.dataset, PLAN_FOURFOLD);
            EXPECT_EQ(r.idColumn, " ");
            EXPECT_EQ(r.reportId, "WP");
            EXPECT_EQ(r.windowName, "plan0");
            EXPECT_EQ(r.reportKey, "zvfplanrep0");
            EXPECT_EQ(r.caption, "Plans");
            // plan X9001's bottom lies elsewhere: the list of one area leaves it out
            EXPECT_EQ(PlansWhere(c.byHand + " and plan_control_code = 'X'"), 0);
        } else {
            const rbtest::UrlParts url = ExpectFormatted("plans_sum", std::string(PLAN_HDR) + " H", "1=1 ", expected);
            EXPECT_EQ(url.Value("p_clause"), c.clause);
            EXPECT_EQ(url.Value("DESFORMAT"), std::string(c.format) == "PDF Report" ? "pdf" : "htmlcss");
        }
    }
    // nothing but quoted codes goes into the clause
    recorder.Clear();
    CKvPlansReportBuilder(L_PLANS).V_RunReportForArea(surf + " or 1=1", "ALL");
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(PlanBuilders, AreaAndBlockLists)
{
    const std::string codes = "'" + surf + "777A'";
    struct Case
    {
        const char* format;
        bool result;
    };
    for (const Case c : {Case{"List Report", true}, Case{"Default Report", true}, Case{"PDF Report", false},
                         Case{"", false}}) {
        SCOPED_TRACE(c.format);
        recorder.Clear();
        Format(L_PLANS, c.format);
        EXPECT_EQ(CKvPlansReportBuilder(L_PLANS).V_RunReportForArea(std::vector<std::string>{surf},
                                                                     std::vector<std::string>{"777A"}),
                  c.result);
        if (!c.result) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
            continue;
        }
        // one of the two blocks in the list is enough
        const long expected = PlansWhere("surf_area_code||surf_block||surf_block_ext = " + codes +
                                         " or bott_area_code||bott_block||bott_block_ext = " + codes);
        EXPECT_EQ(expected, 1);
        if (std::string(c.format) == "List Report") {
            ExpectList(PLAN_HDR, "", expected);
            EXPECT_EQ(recorder.lists[0].extraClause,
                      " plan_control_code||plan_control_number in (select plan_control_code||plan_control_number from "
                      "TAMBRIN.GULF_MEXICO_plans_blocks b where surf_area_code||surf_block||surf_block_ext in (" +
                          codes + ") or bott_area_code||bott_block||bott_block_ext in ( " + codes + " ))");
            EXPECT_EQ(recorder.lists[0].dataset, PLAN_FOURFOLD);
        } else {
            const rbtest::UrlParts url = ExpectFormatted("plans_sum", std::string(PLAN_HDR) + " h", "1=1 ", expected);
            EXPECT_EQ(url.Value("p_clause"),
                      "and  (h.plan_control_code||h.plan_control_number) in (select "
                      "(blk.plan_control_code||blk.plan_control_number) from TAMBRIN.GULF_MEXICO_plans_blocks blk where "
                      "((surf_area_code||surf_block||surf_block_ext) in (" +
                          codes + ") or (bott_area_code||bott_block||bott_block_ext) in (" + codes + ")))");
        }
    }
}

TEST_F(PlanBuilders, PicksIdListsAndQueryIds)
{
    // the pick's own post and user set name the dataset
    CKvSettings& store = Store(L_PLANS);
    store.SetVecString("Post#2\\USET_LIST", {"USET#3"});
    store.SetString("Post#2\\USET#3\\DATASET", "GULF_MEXICO");
    store.SetString("Post#1\\USET#1\\DATASET", "OTHER");
    const std::string other = "TAMBRIN.OTHER;TAMBRIN.OTHER;TAMBRIN.OTHER;TAMBRIN.OTHER";
    for (const char* format : {"Default Report", "List Report"}) {
        recorder.Clear();
        Format(L_PLANS, format);
        rbpick::Picks picks;
        picks.Add(L_PLANS, C_CULT_ALPHA_TEXT, "X9001", 2, 3).Add(L_PLANS, C_CULT_ALPHA_TEXT, "N1003");
        CKvPlansReportBuilder(L_PLANS).V_RunReportForItem(picks.List());
    }
    ExpectList(PLAN_HDR, "", 1);
    EXPECT_EQ(recorder.lists[0].dataset, "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(recorder.lists[0].idColumn, " (plan_control_code || plan_control_number) ");
    EXPECT_EQ(recorder.lists[0].extraClause, " in ('X9001')");

    store.SetString("Post#1\\USET#1\\DATASET", "GULF_MEXICO");
    std::vector<std::string> ids = {"X9001", "N1003", "Q'1"};
    recorder.Clear();
    CKvPlansReportBuilder(L_PLANS).V_RunReportForIDs(ids, "");
    ExpectList(PLAN_HDR, "", 2);
    EXPECT_EQ(recorder.lists[0].idColumn, " (plan_control_code||plan_control_number) ");
    EXPECT_EQ(recorder.lists[0].extraClause, " in ('X9001', 'N1003', 'Q''1') ");
    EXPECT_EQ(recorder.lists[0].dataset, PLAN_FOURFOLD);
    // an empty list gives an in-list without members
    std::vector<std::string> none;
    recorder.Clear();
    CKvPlansReportBuilder(L_PLANS).V_RunReportForIDs(none, "");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].extraClause, " in () ");
    // 1000 ids and more go through the table under "WP"
    std::vector<std::string> many = {"X9001"};
    while (many.size() < 1000)
        many.push_back("Z" + std::to_string(many.size()));
    recorder.Clear();
    CKvPlansReportBuilder(L_PLANS).V_RunReportForIDs(many, "");
    ExpectList(PLAN_HDR, "", 1);
    EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition(" (plan_control_code||plan_control_number) ", "WP"));
    EXPECT_EQ(StoredIds("WP").size(), 1000u);
    // the ids a query left there
    recorder.Clear();
    EXPECT_TRUE(CKvPlansReportBuilder(L_PLANS).V_RunReport(""));
    ExpectList(PLAN_HDR, "", 1);
    EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition(" (plan_control_code || plan_control_number) ", "WP"));
    EXPECT_EQ(recorder.lists[0].dataset, PLAN_FOURFOLD);
    Format(L_PLANS, "Default Report");
    recorder.Clear();
    EXPECT_FALSE(CKvPlansReportBuilder(L_PLANS).V_RunReport(""));
    EXPECT_TRUE(recorder.lists.empty());
    // no pick: nothing
    Format(L_PLANS, "List Report");
    rbpick::Picks empty;
    CKvPlansReportBuilder(L_PLANS).V_RunReportForItem(empty.List());
    EXPECT_TRUE(recorder.lists.empty());
}
