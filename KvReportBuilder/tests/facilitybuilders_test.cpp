// Pipeline and platform reports on the demo database: every clause a
// builder produces parses as Oracle SQL and selects the rows a query
// written by hand selects; addresses are compared part by part.
#include "reportbuilder_support.h"

#include "builderchecks_support.h"

#include "KvNavKey.h"
#include "KvPipelineReportBuilder.h"
#include "KvPlatformReportBuilder.h"
#include "KvReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"

#include <functional>
#include <memory>

namespace {

const char* const FACILITY_PLI = "TAMBRIN.GULF_MEXICO_PLI";
const char* const FACILITY_PLATFORMS = "TAMBRIN.GULF_MEXICO_PLAT_MAS m, TAMBRIN.GULF_MEXICO_PLAT_STR s";
const char* const FACILITY_JOIN = "m.com_id_num = s.com_id_num";
const char* const FACILITY_AREAS = "TAMBRIN.GULF_MEXICO_CONNAM2";

class FacilityBuilders : public rbpick::BuilderDb
{
protected:
    FacilityBuilders()
        : BuilderDb(100, 400)
    {
    }

    void SetUp() override
    {
        BuilderDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_PIPELINES, "GULF_MEXICO");
        UseDataset(L_PLATFORMS, "GULF_MEXICO");
        // the destination of a segment is a block that other segments
        // start or end in
        const auto rows = Rows("select ndestacod, ndestblock||ndestext from " + std::string(FACILITY_PLI) +
                               " where ndestacod is not null order by nsegnum");
        ASSERT_FALSE(rows.empty());
        abbr = rows[0][0];
        block = rows[0][1];
        const auto codes = Rows("select stcode from " + std::string(FACILITY_AREAS) + " where area_abbr = '" + abbr +
                                "' order by stcode");
        ASSERT_FALSE(codes.empty());
        stcode = codes[0][0];
        area = "'" + stcode + "'";
    }

    std::string abbr, block, stcode, area;
};

} // namespace

TEST_F(FacilityBuilders, AreGivenForTheirLayers)
{
    struct Case
    {
        E_Layer layer;
        const char* className;
    };
    for (const Case c : {Case{L_PIPELINES, "CKvPipelineReportBuilder"}, Case{L_PLATFORMS, "CKvPlatformReportBuilder"}}) {
        KvReportBuilderEntry entry;
        ASSERT_TRUE(KvFindReportBuilder(c.layer, entry));
        EXPECT_EQ(entry.className, c.className);
        EXPECT_EQ(entry.code, c.layer);
        std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(c.layer));
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetLayer(), c.layer);
    }
    EXPECT_NE(dynamic_cast<CKvPipelineReportBuilder*>(
                  std::unique_ptr<CKvGenericReportBuilder>(KvMakeReportBuilder(L_PIPELINES)).get()),
              nullptr);
}

TEST_F(FacilityBuilders, PipelinesOfOneAreaAndBlock)
{
    const std::string t = std::string(FACILITY_AREAS) + " c where stcode in " + area;
    const std::string q = "'" + block + "'";
    const std::string origin = "(norigacod = '" + abbr + "' and norigblock||norigext = " + q + ")";
    const std::string dest = "(ndestacod = '" + abbr + "' and ndestblock||ndestext = " + q + ")";
    const std::string inArea = "(norigacod = '" + abbr + "' or ndestacod = '" + abbr + "')";
    struct Case
    {
        const char* format;
        bool all;
        bool list;
        std::string clause;   // exact
        std::string byHand;   // the same rows
    };
    const std::string abbrOf = "(select distinct c.area_abbr from " + t + ")";
    const std::vector<Case> cases = {
        {"List Report", false, true,
         " ((NORIGACOD = " + abbrOf + "  and NORIGBLOCK||NORIGEXT = " + q + " ) or (NDESTACOD = " + abbrOf +
             ")  and NDESTBLOCK||NDESTEXT = " + q + " ) ",
         origin + " or " + dest},
        {"List Report", true, true, " ((NORIGACOD = " + abbrOf + " ) or (NDESTACOD = " + abbrOf + ") ) ", inArea},
        {"Default Report", false, false,
         "(NORIGACOD in " + abbrOf + " or NDESTACOD in " + abbrOf + ") and (NORIGBLOCK||NORIGEXT = " + q +
             " or NDESTBLOCK||NDESTEXT = " + q + ") ",
         inArea + " and (norigblock||norigext = " + q + " or ndestblock||ndestext = " + q + ")"},
        {"PDF Report", true, false, "(NORIGACOD in " + abbrOf + " or NDESTACOD in " + abbrOf + ") ", inArea},
        {"", true, false, "(NORIGACOD in " + abbrOf + " or NDESTACOD in " + abbrOf + ") ", inArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + (c.all ? " ALL" : " block"));
        recorder.Clear();
        Format(L_PIPELINES, c.format);
        CKvPipelineReportBuilder builder(L_PIPELINES);
        builder.V_RunReportForArea(area, c.all ? "ALL" : block);
        const long expected = CountWhere(FACILITY_PLI, c.byHand);
        EXPECT_GT(expected, 0);
        if (c.list) {
            ExpectList(FACILITY_PLI, "", expected);
            ASSERT_EQ(recorder.lists.size(), 1u);
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.extraClause, c.clause);
            EXPECT_EQ(r.clause, " " + c.clause);
            EXPECT_EQ(r.kind, "pipe");
            EXPECT_EQ(r.dataset, "TAMBRIN.GULF_MEXICO");
            EXPECT_EQ(r.idColumn, " ");
            EXPECT_EQ(r.reportId, "PP");
            EXPECT_EQ(r.windowName, "cpipe0");
            EXPECT_EQ(r.reportKey, "zvpiperep0");
            EXPECT_EQ(r.caption, "Pipelines");
        } else {
            const rbtest::UrlParts url = ExpectFormatted("pipe_sum", FACILITY_PLI, "", expected);
            EXPECT_EQ(url.Value("p_clause"), c.clause);
            EXPECT_EQ(url.Value("DESFORMAT"), std::string(c.format) == "PDF Report" ? "pdf" : "htmlcss");
        }
    }
}

TEST_F(FacilityBuilders, PlatformsOfOneAreaAndBlock)
{
    const std::string condition = " m.area_abbr = (select distinct c.area_abbr from " + std::string(FACILITY_AREAS) +
                                  " c where stcode in " + area + ") ";
    const std::string blockCondition = " and m.block_num||m.block_ext = '" + block + "' ";
    const std::string mas = "TAMBRIN.GULF_MEXICO_PLAT_MAS m";
    struct Case
    {
        const char* format;
        bool all;
    };
    for (const Case c : {Case{"List Report", false}, Case{"List Report", true}, Case{"Default Report", false},
                         Case{"PDF Report", true}}) {
        SCOPED_TRACE(std::string(c.format) + (c.all ? " ALL" : " block"));
        recorder.Clear();
        Format(L_PLATFORMS, c.format);
        CKvPlatformReportBuilder(L_PLATFORMS).V_RunReportForArea(area, c.all ? "ALL" : block);
        const std::string clause = condition + (c.all ? "" : blockCondition);
        const std::string byHand =
            "m.area_abbr = '" + abbr + "'" + (c.all ? "" : " and m.block_num||m.block_ext = '" + block + "'");
        if (std::string(c.format) == "List Report") {
            ExpectList(FACILITY_PLATFORMS, FACILITY_JOIN, CountWhere(FACILITY_PLATFORMS, FACILITY_JOIN + (" and " + byHand)));
            ASSERT_EQ(recorder.lists.size(), 1u);
            EXPECT_EQ(recorder.lists[0].extraClause, clause);
            EXPECT_EQ(recorder.lists[0].kind, "plt_str");
            EXPECT_EQ(recorder.lists[0].windowName, "plat0");
            EXPECT_EQ(recorder.lists[0].reportKey, "zvpltstrrep0");
            EXPECT_EQ(recorder.lists[0].caption, "Platform");
        } else {
            // the clause continues the report's own condition with " and "
            const long expected = CountWhere(mas, byHand);
            EXPECT_GT(expected, 0);
            const rbtest::UrlParts url = ExpectFormatted("platform_sum", mas, "1=1", expected);
            EXPECT_EQ(url.Value("p_clause"), " and " + clause);
        }
    }
}

TEST_F(FacilityBuilders, AreaTextsOtherThanQuotedCodesRunNothing)
{
    Format(L_PIPELINES, "List Report");
    Format(L_PLATFORMS, "Default Report");
    for (const std::string bad : {"17709", "'17709' or 1=1", "('17709', x)", "'177''", ""}) {
        CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForArea(bad, "ALL");
        CKvPlatformReportBuilder(L_PLATFORMS).V_RunReportForArea(bad, "ALL");
    }
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.formatted.empty());
    // a block with an apostrophe stays one literal and matches nothing
    Format(L_PIPELINES, "List Report");
    CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForArea(area, "1' or '1'='1");
    ExpectList(FACILITY_PLI, "", 0);
}

TEST_F(FacilityBuilders, AreaAndBlockLists)
{
    const std::string code = "'" + abbr + block + "'";
    const std::string pipeByHand = "norigacod||norigblock||norigext = " + code + " or ndestacod||ndestblock||ndestext = " + code;
    struct Case
    {
        E_Layer layer;
        const char* format;
        bool result;
    };
    for (const Case c : {Case{L_PIPELINES, "List Report", true}, Case{L_PIPELINES, "Default Report", true},
                         Case{L_PIPELINES, "PDF Report", false}, Case{L_PLATFORMS, "List Report", true},
                         Case{L_PLATFORMS, "Default Report", true}, Case{L_PLATFORMS, "", false}}) {
        SCOPED_TRACE(std::string(c.format) + " layer " + std::to_string(c.layer));
        recorder.Clear();
        Format(c.layer, c.format);
        std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(c.layer));
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->V_RunReportForArea(std::vector<std::string>{stcode}, std::vector<std::string>{block}), c.result);
        if (!c.result) {
            EXPECT_TRUE(recorder.lists.empty());
            EXPECT_TRUE(recorder.formatted.empty());
            continue;
        }
        const bool list = std::string(c.format) == "List Report";
        if (c.layer == L_PIPELINES) {
            const std::string clause = " (NORIGACOD||NORIGBLOCK||NORIGEXT  in  (" + code +
                                       ") or NDESTACOD||NDESTBLOCK||NDESTEXT in (" + code + ")) ";
            const long expected = CountWhere(FACILITY_PLI, pipeByHand);
            EXPECT_GT(expected, 0);
            if (list) {
                ExpectList(FACILITY_PLI, "", expected);
                EXPECT_EQ(recorder.lists[0].extraClause, clause);
            } else {
                EXPECT_EQ(ExpectFormatted("pipe_sum", FACILITY_PLI, "", expected).Value("p_clause"), clause);
            }
        } else {
            const std::string clause = " m.area_abbr||m.block_num||m.block_ext in (" + code + ") ";
            const std::string byHand = "m.area_abbr||m.block_num||m.block_ext = " + code;
            if (list) {
                ExpectList(FACILITY_PLATFORMS, FACILITY_JOIN,
                           CountWhere(FACILITY_PLATFORMS, FACILITY_JOIN + (" and " + byHand)));
                EXPECT_EQ(recorder.lists[0].extraClause, clause);
            } else {
                const std::string mas = "TAMBRIN.GULF_MEXICO_PLAT_MAS m";
                EXPECT_EQ(ExpectFormatted("platform_sum", mas, "1=1", CountWhere(mas, byHand)).Value("p_clause"),
                          " and " + clause);
            }
        }
    }
    // lists of different lengths: the user is told, nothing runs
    recorder.Clear();
    Format(L_PIPELINES, "List Report");
    EXPECT_FALSE(CKvPipelineReportBuilder(L_PIPELINES)
                     .V_RunReportForArea(std::vector<std::string>{stcode, stcode}, std::vector<std::string>{block}));
    EXPECT_TRUE(recorder.lists.empty());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "No record from this report.");
}

TEST_F(FacilityBuilders, PicksListTheirItemWithListReportOnly)
{
    const auto segment = Rows("select min(nsegnum) from " + std::string(FACILITY_PLI));
    ASSERT_FALSE(segment.empty());
    struct Case
    {
        E_Layer layer;
        std::string id;
        std::string column, clause;
        const char* from;
        const char* join;
        long expected;
    };
    const std::vector<Case> cases = {
        {L_PIPELINES, segment[0][0], "NSEGNUM", " in ('" + segment[0][0] + "')", FACILITY_PLI, "", 1},
        {L_PLATFORMS, "10001-1", "s.COM_ID_NUM||'-'||ltrim(struc_num,' ')", " in ('10001-1')", FACILITY_PLATFORMS,
         FACILITY_JOIN, 1},
        // the map's id has "_" where the table's text has a blank
        {L_PLATFORMS, "10001-A_7", "s.COM_ID_NUM||'-'||ltrim(struc_num,' ')", " in ('10001-A 7')", FACILITY_PLATFORMS,
         FACILITY_JOIN, 0},
        {L_PLATFORMS, "10001-O'7", "s.COM_ID_NUM||'-'||ltrim(struc_num,' ')", " in ('10001-O''7')",
         FACILITY_PLATFORMS, FACILITY_JOIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (const char* format : {"Default Report", "", "List Report"}) {
            recorder.Clear();
            Format(c.layer, format);
            rbpick::Picks picks;
            picks.Add(c.layer, C_CULT_ALPHA_TEXT, c.id).Add(c.layer, C_CULT_ALPHA_TEXT, "999999");
            std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(c.layer));
            builder->V_RunReportForItem(picks.List());
        }
        ExpectList(c.from, c.join, c.expected);
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_EQ(recorder.lists[0].idColumn, c.column);
        EXPECT_EQ(recorder.lists[0].extraClause, c.clause);
        EXPECT_EQ(recorder.lists[0].caption, c.layer == L_PIPELINES ? "Pipelines@@" : "Platform@@");
    }
    // no pick, or one the map could not resolve: nothing
    recorder.Clear();
    rbpick::Picks none;
    CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForItem(none.List());
    none.AddUnresolved(L_PIPELINES, C_CULT_ALPHA_TEXT);
    CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForItem(none.List());
    EXPECT_TRUE(recorder.lists.empty());
}

TEST_F(FacilityBuilders, IdListsAndTheIdsOfAQuery)
{
    const auto rows = Rows("select nsegnum from " + std::string(FACILITY_PLI) + " order by nsegnum");
    ASSERT_GE(rows.size(), 2u);
    const long segments = static_cast<long>(rows.size());
    for (const size_t count : {size_t(3), size_t(1000)}) {
        SCOPED_TRACE(count);
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row[0]);
        for (int filler = 900000; ids.size() < count; ++filler)
            ids.push_back(std::to_string(filler));
        for (const char* format : {"Default Report", "List Report"}) {
            recorder.Clear();
            Format(L_PIPELINES, format);
            CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForIDs(ids, "Post#-1USET#-1");
        }
        ExpectList(FACILITY_PLI, "", segments);
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_EQ(recorder.lists[0].idColumn, "NSEGNUM");
        if (count < 1000) {
            EXPECT_EQ(recorder.lists[0].extraClause.substr(0, 6), " in ('");
        } else {
            EXPECT_EQ(recorder.lists[0].extraClause, "");
            EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition("NSEGNUM", "PP"));
            EXPECT_EQ(StoredIds("PP").size(), ids.size());
        }
    }
    // the ids a query left in the table, with "List Report" only
    Format(L_PIPELINES, "Default Report");
    recorder.Clear();
    EXPECT_FALSE(CKvPipelineReportBuilder(L_PIPELINES).V_RunReport(""));
    EXPECT_TRUE(recorder.lists.empty());
    Format(L_PIPELINES, "List Report");
    std::vector<std::string> first = {rows[0][0]};
    CKvPipelineReportBuilder writer(L_PIPELINES);
    ASSERT_TRUE(writer.InsertTempTable(first, "PP"));
    recorder.Clear();
    EXPECT_TRUE(CKvPipelineReportBuilder(L_PIPELINES).V_RunReport("ignored"));
    ExpectList(FACILITY_PLI, "", 1);
    EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition("NSEGNUM", "PP"));
}

TEST_F(FacilityBuilders, PlatformIdListsCompareCompanyAndStructure)
{
    Format(L_PLATFORMS, "List Report");
    std::vector<std::string> ids = {"10001-1", "10002-2", "10002-9", "O'BRIEN-1"};
    CKvPlatformReportBuilder(L_PLATFORMS).V_RunReportForIDs(ids, "");
    const long expected = CountWhere(FACILITY_PLATFORMS, std::string(FACILITY_JOIN) +
                                                             " and ((s.com_id_num = 10001 and s.struc_num = '1') or "
                                                             "(s.com_id_num = 10002 and s.struc_num = '2'))");
    EXPECT_EQ(expected, 2);
    ExpectList(FACILITY_PLATFORMS, FACILITY_JOIN, expected);
    EXPECT_EQ(recorder.lists[0].idColumn, "(s.COM_ID_NUM||'-'||s.STRUC_NUM)");
}

TEST_F(FacilityBuilders, NavigationKeysGiveTheAddressOfTheIdListReport)
{
    const auto rows = Rows("select nsegnum from " + std::string(FACILITY_PLI) + " order by nsegnum");
    ASSERT_GE(rows.size(), 2u);
    struct Case
    {
        E_Layer layer;
        std::vector<std::string> ids;
        std::string keyDataset;
        std::string dataset, clause;
        const char* report;
        const char* from;
        long expected;
    };
    const std::vector<Case> cases = {
        {L_PIPELINES, {rows[0][0], rows[1][0]}, "", "TAMBRIN.GULF_MEXICO",
         " nsegnum in ('" + rows[0][0] + "','" + rows[1][0] + "',-1)", "pipe", FACILITY_PLI, 2},
        {L_PIPELINES, {rows[0][0]}, "GULF_MEXICO", "TAMBRIN.GULF_MEXICO", " nsegnum in ('" + rows[0][0] + "',-1)",
         "pipe", FACILITY_PLI, 1},
        {L_PIPELINES, {rows[0][0]}, "GULF_MEXICO x", "TAMBRIN.NO_DATASET", " nsegnum in ('" + rows[0][0] + "',-1)",
         "pipe", FACILITY_PLI, 1},
        {L_PLATFORMS, {"10001~^@1", "O'X"}, "", "TAMBRIN.GULF_MEXICO",
         " and s.com_id_num||'~^@'||ltrim(struc_num,' ') in ('10001~^@1','O''X','0')", "platform", FACILITY_PLATFORMS,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report + (" " + c.keyDataset));
        recorder.Clear();
        std::vector<CKvNavKey> keys = rbpick::Keys(c.ids, c.keyDataset);
        std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(c.layer));
        const std::string address = builder->V_RunReportForList(keys, " ");
        ASSERT_EQ(recorder.formatted.size(), 1u);
        EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
        EXPECT_EQ(recorder.formatted[0].url, address);
        const rbtest::UrlParts url = rbtest::SplitUrl(address);
        EXPECT_EQ(url.netloc, SERVER);
        EXPECT_EQ(url.Value("report"), std::string(c.report) + ".jsp");
        EXPECT_EQ(url.Value("p_dbname"), c.dataset);
        EXPECT_EQ(url.Value("p_clause"), c.clause);
        EXPECT_EQ(url.Value("paramform"), "no");
        const std::string lead = c.layer == L_PLATFORMS ? std::string(FACILITY_JOIN) : std::string();
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + lead + c.clause, error)) << error;
        EXPECT_EQ(CountWhere(c.from, lead + c.clause), c.expected);
    }
    // no keys: no report
    recorder.Clear();
    std::vector<CKvNavKey> none;
    EXPECT_EQ(CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForList(none, " "), "");
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(FacilityBuilders, NavigationKeyListsStopPastEighteenHundredCharacters)
{
    const std::string head = "p_dbname=TAMBRIN.GULF_MEXICO&p_clause=\" nsegnum in (";
    // ids of 8 digits: "'12345678'," is 11 characters
    const size_t fit = (1800 - head.size()) / 11;
    // a first id so long that the text ends exactly at 1800 after `padded` more
    const size_t padded = (1800 - head.size()) % 11 >= 4 ? fit : fit - 1;
    const std::string pad(1800 - head.size() - padded * 11 - 3, '7');
    struct Case
    {
        size_t eight; // ids of 8 digits
        bool padFirst;
        bool cut;
        size_t kept;
    };
    for (const Case c : {Case{300, false, true, fit + 1}, Case{fit + 1, false, false, fit + 1},
                         Case{padded, true, false, padded + 2}}) {
        SCOPED_TRACE(c.eight);
        recorder.Clear();
        std::vector<std::string> ids;
        if (c.padFirst)
            ids.push_back(pad);
        for (size_t i = 0; i < c.eight; ++i)
            ids.push_back(std::to_string(10000000 + i));
        if (c.padFirst)
            ids.push_back("1");
        std::vector<CKvNavKey> keys = rbpick::Keys(ids);
        const size_t before = Messages().size();
        const std::string address = CKvPipelineReportBuilder(L_PIPELINES).V_RunReportForList(keys, " ");
        const std::string clause = rbtest::SplitUrl(address).Value("p_clause");
        if (c.cut) {
            ASSERT_EQ(Messages().size(), before + 1);
            EXPECT_EQ(Messages().back(), "Only able to display first " + std::to_string(c.kept) +
                                             " items due to size limitation");
            EXPECT_NE(clause.find("'" + std::to_string(10000000 + c.kept - 1) + "',-1)"), std::string::npos);
            EXPECT_EQ(clause.find("'" + std::to_string(10000000 + c.kept) + "'"), std::string::npos);
        } else {
            EXPECT_EQ(Messages().size(), before);
            EXPECT_NE(clause.find("'" + ids.back() + "',-1)"), std::string::npos);
        }
    }
}

TEST_F(FacilityBuilders, TheScreenReportsEntryHandsBackTheAddress)
{
    // pipelines, platforms and units give the address for the window to open
    UseDataset(L_UNITS, "GULF_MEXICO");
    struct Case
    {
        E_Layer layer;
        const char* report;
        const char* clause;
    };
    for (const Case c : {Case{L_PIPELINES, "pipe.jsp", " nsegnum in ('7',-1)"},
                         Case{L_PLATFORMS, "platform.jsp", " and s.com_id_num||'~^@'||ltrim(struc_num,' ') in ('7','0')"},
                         Case{L_UNITS, "unit.jsp", "h.refnum IN ('7',0)"}}) {
        SCOPED_TRACE(c.report);
        recorder.Clear();
        std::vector<CKvNavKey> keys = rbpick::Keys({"7"});
        const rbtest::UrlParts url = rbtest::SplitUrl(OpenHtmlReport(keys, c.layer));
        EXPECT_EQ(url.Value("report"), c.report);
        EXPECT_EQ(url.Value("p_clause"), c.clause);
        ASSERT_EQ(recorder.formatted.size(), 1u);
        EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
    }
}
