// Unit reports on the demo database with two units of our own (one name
// with an apostrophe), each over one lease: clauses parse as Oracle SQL
// and select the units a query written by hand selects.
#include "reportbuilder_support.h"

#include "builderchecks_support.h"

#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "KvUnitReportBuilder.h"

#include <memory>

namespace {

const char* const UNIT_HDR = "TAMBRIN.GULF_MEXICO_UNIT_HDR";
const char* const UNIT_LEASES = "TAMBRIN.GULF_MEXICO_LEH";
const char* const UNIT_APOSTROPHE = "O'KEEFE UNIT";

class UnitBuilders : public rbpick::BuilderDb
{
protected:
    UnitBuilders()
        : BuilderDb(100, 400)
    {
    }

    void SetUp() override
    {
        BuilderDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_UNITS, "GULF_MEXICO");
        UseDataset(L_LEASES, "GULF_MEXICO");
        const auto leases = Rows("select lenum, areacode, lbnum||lbext from " + std::string(UNIT_LEASES) +
                                 " where lenum is not null order by areacode, lenum");
        ASSERT_GE(leases.size(), 2u);
        lease = leases[0][0];
        area = leases[0][1];
        block = leases[0][2];
        other = leases.back()[0];
        ASSERT_NE(leases.back()[1], area);
        Sql({"delete from TAMBRIN.GULF_MEXICO_UNIT_LEASE", "delete from " + std::string(UNIT_HDR),
             "insert into " + std::string(UNIT_HDR) + " (refnum, unit_number, unit_name) values (501, 'U501', 'O''KEEFE UNIT')",
             "insert into " + std::string(UNIT_HDR) + " (refnum, unit_number, unit_name) values (502, 'U502', 'BAYOU UNIT')",
             "insert into TAMBRIN.GULF_MEXICO_UNIT_LEASE (refnum, lease_number) values (501, '" + lease + "')",
             "insert into TAMBRIN.GULF_MEXICO_UNIT_LEASE (refnum, lease_number) values (502, '" + other + "')"});
    }

    // The units with a lease whose header row `condition` selects.
    long UnitsWhere(const std::string& condition)
    {
        return CountWhere(UNIT_HDR, "refnum in (select refnum from TAMBRIN.GULF_MEXICO_UNIT_LEASE where lease_number in "
                                    "(select lenum from " +
                                        std::string(UNIT_LEASES) + " where " + condition + "))");
    }

    std::string lease, other, area, block;
};

} // namespace

TEST_F(UnitBuilders, AreGivenForTheirLayer)
{
    KvReportBuilderEntry entry;
    ASSERT_TRUE(KvFindReportBuilder(L_UNITS, entry));
    EXPECT_EQ(entry.className, "CKvUnitReportBuilder");
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_UNITS));
    EXPECT_NE(dynamic_cast<CKvUnitReportBuilder*>(builder.get()), nullptr);
}

TEST_F(UnitBuilders, OneAreaAndBlock)
{
    const std::string quoted = "'" + area + "'";
    const std::string units = " unit_number in (select unit_number from TAMBRIN.GULF_MEXICO_unit_hdr uhd, "
                              "TAMBRIN.GULF_MEXICO_unit_lease ule  where uhd.refnum = ule.refnum and ule.lease_number in ";
    const std::string leases = " (select lenum from TAMBRIN.GULF_MEXICO_leh leh  where leh.areacode in " + quoted;
    struct Case
    {
        const char* format;
        bool all;
        std::string clause; // exact
    };
    const std::vector<Case> cases = {
        {"List Report", true, units + leases + ")  )"},
        {"List Report", false, units + leases + " and leh.LBNUM||leh.LBEXT = '" + block + "')  )"},
        {"Default Report", true, "AREACODE IN " + quoted},
        {"Default Report", false, "AREACODE IN " + quoted + " and LBNUM||LBEXT IN ('" + block + "') "},
    };
    const std::string byHand = "areacode = " + quoted;
    const std::string byHandBlock = byHand + " and lbnum||lbext = '" + block + "'";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + (c.all ? " ALL" : " block"));
        recorder.Clear();
        Format(L_UNITS, c.format);
        CKvUnitReportBuilder(L_UNITS).V_RunReportForArea(quoted, c.all ? "ALL" : block);
        if (std::string(c.format) == "List Report") {
            const long expected = UnitsWhere(c.all ? byHand : byHandBlock);
            EXPECT_EQ(expected, 1);
            ExpectList(UNIT_HDR, "", expected);
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.extraClause, c.clause);
            EXPECT_EQ(r.kind, "unit");
            EXPECT_EQ(r.dataset, "TAMBRIN.GULF_MEXICO");
            EXPECT_EQ(r.idColumn, " ");
            EXPECT_EQ(r.reportId, "UN");
            EXPECT_EQ(r.windowName, "unit0");
            EXPECT_EQ(r.reportKey, "zvunitrep0");
            EXPECT_EQ(r.caption, "Unit");
        } else {
            // the summary's clause selects the leases of the area (and block)
            const long expected = CountWhere(UNIT_LEASES, c.all ? byHand : byHandBlock);
            EXPECT_GT(expected, 0);
            EXPECT_EQ(ExpectFormatted("unit_sum", UNIT_LEASES, "", expected).Value("p_clause"), c.clause);
        }
    }
    // other formats and area texts run nothing
    recorder.Clear();
    Format(L_UNITS, "PDF Report");
    CKvUnitReportBuilder(L_UNITS).V_RunReportForArea(quoted, "ALL");
    Format(L_UNITS, "List Report");
    CKvUnitReportBuilder(L_UNITS).V_RunReportForArea(area, "ALL");
    CKvUnitReportBuilder(L_UNITS).V_RunReportForArea(quoted + ") or (1=1", "ALL");
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(UnitBuilders, AreaAndBlockListsMatchTheLeasesLayersBlocks)
{
    const std::string codes = "'" + area + block + "'";
    struct Case
    {
        const char* format;
        bool result;
    };
    for (const Case c : {Case{"List Report", true}, Case{"Default Report", true}, Case{"PDF Report", false}}) {
        SCOPED_TRACE(c.format);
        recorder.Clear();
        Format(L_UNITS, c.format);
        EXPECT_EQ(CKvUnitReportBuilder(L_UNITS).V_RunReportForArea(std::vector<std::string>{area},
                                                                    std::vector<std::string>{block}),
                  c.result);
        if (!c.result) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
        } else if (std::string(c.format) == "List Report") {
            ExpectList(UNIT_HDR, "", UnitsWhere("areacode||lbnum||lbext = " + codes));
            EXPECT_EQ(recorder.lists[0].extraClause,
                      " unit_number in (select unit_number from TAMBRIN.GULF_MEXICO_unit_hdr uhd, "
                      "TAMBRIN.GULF_MEXICO_unit_lease ule  where uhd.refnum = ule.refnum and ule.lease_number in  "
                      "(select lenum from TAMBRIN.GULF_MEXICO_leh leh  where leh.areacode||leh.LBNUM||leh.LBEXT in (" +
                          codes + "))  )");
        } else {
            const rbtest::UrlParts url =
                ExpectFormatted("unit_sum", UNIT_LEASES, "", CountWhere(UNIT_LEASES, "areacode||lbnum||lbext = " + codes));
            EXPECT_EQ(url.Value("p_clause"), "AREACODE||LBNUM||LBEXT IN (" + codes + ") ");
        }
    }
}

TEST_F(UnitBuilders, PicksOnTheNameOrNumberTextOnly)
{
    struct Case
    {
        KVCulture culture;
        const char* format;
        bool runs;
    };
    for (const Case c : {Case{C_CULT_UNIT_NAME_TEXT, "List Report", true}, Case{C_CULT_UNIT_NUMBER_TEXT, "List Report", true},
                         Case{C_CULT_UNIT_NAME_TEXT, "Default Report", true}, Case{C_CULT_UNIT_NAME_TEXT, "PDF Report", false},
                         Case{C_CULT_ALPHA_TEXT, "List Report", false}}) {
        SCOPED_TRACE(std::to_string(c.culture) + " " + c.format);
        recorder.Clear();
        Format(L_UNITS, c.format);
        rbpick::Picks picks;
        picks.Add(L_UNITS, c.culture, UNIT_APOSTROPHE);
        CKvUnitReportBuilder(L_UNITS).V_RunReportForItem(picks.List());
        if (!c.runs) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
        } else if (std::string(c.format) == "List Report") {
            ExpectList(UNIT_HDR, "", 1);
            EXPECT_EQ(recorder.lists[0].idColumn, "");
            EXPECT_EQ(recorder.lists[0].clause, "UNIT_NAME IN ('O''KEEFE UNIT')");
        } else {
            // the formatted report gets the quoted name inside its own IN (...)
            const rbtest::UrlParts url =
                ExpectFormatted("unit", std::string(UNIT_HDR) + " h", "", 1, "p_dataset", "TAMBRIN.GULF_MEXICO");
            EXPECT_EQ(url.Value("p_clause"), "UNIT_NAME IN ('O''KEEFE UNIT')");
        }
    }
    recorder.Clear();
    rbpick::Picks none;
    CKvUnitReportBuilder(L_UNITS).V_RunReportForItem(none.List());
    EXPECT_TRUE(recorder.lists.empty());
}

TEST_F(UnitBuilders, IdListsAndNavigationKeys)
{
    Format(L_UNITS, "List Report");
    std::vector<std::string> ids = {UNIT_APOSTROPHE, "BAYOU UNIT", "NONE"};
    CKvUnitReportBuilder(L_UNITS).V_RunReportForIDs(ids, "");
    ExpectList(UNIT_HDR, "", 2);
    EXPECT_EQ(recorder.lists[0].idColumn, "unit_name");
    EXPECT_EQ(recorder.lists[0].extraClause, " in ('O''KEEFE UNIT', 'BAYOU UNIT', 'NONE') ");

    // the keys' datasets are not read; any format
    Format(L_UNITS, "PDF Report");
    recorder.Clear();
    std::vector<CKvNavKey> keys = rbpick::Keys({"501", "502"}, "OTHER");
    const std::string address = CKvUnitReportBuilder(L_UNITS).V_RunReportForList(keys, " ");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
    const rbtest::UrlParts url = rbtest::SplitUrl(address);
    EXPECT_EQ(url.Value("report"), "unit.jsp");
    EXPECT_EQ(url.Value("DESFORMAT"), "pdf");
    EXPECT_EQ(url.Value("p_dbname"), "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(url.Value("p_clause"), "h.refnum IN ('501','502',0)");
    EXPECT_EQ(CountWhere(std::string(UNIT_HDR) + " h", url.Value("p_clause")), 2);
    std::vector<CKvNavKey> one = rbpick::Keys({"501"});
    EXPECT_EQ(rbtest::SplitUrl(CKvUnitReportBuilder(L_UNITS).V_RunReportForList(one, " ")).Value("p_clause"),
              "h.refnum IN ('501',0)");
    std::vector<CKvNavKey> none;
    recorder.Clear();
    EXPECT_EQ(CKvUnitReportBuilder(L_UNITS).V_RunReportForList(none, " "), "");
    EXPECT_TRUE(recorder.formatted.empty());
}
