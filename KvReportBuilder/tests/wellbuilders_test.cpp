// The well, scout and quick well report builders on the demo database:
// every clause they make is parsed by sqlglot and counted against a
// hand-written query; addresses are split by urllib and compared part by
// part; the edge cases of the well entries run nothing, or say why.
#include "reportbuilder_support.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvExpressWellReportBuilder.h"
#include "KvMapBounds.h"
#include "KvNavKey.h"
#include "KvReportBuilder.h"
#include "KvScoutReportBuilder.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvWellProdGraph.h"
#include "KvWellReportBuilder.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const char* const kWellHdr = "TAMBRIN.GULF_MEXICO_WELL_HDR";
const char* const kWellJoin = "TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o "
                              "where h.refnum = o.refnum and ";
const char* const kWellServer = "reports.test:8890";

// The protected parts the tests look at.
class WellProbe : public CKvWellReportBuilder
{
public:
    explicit WellProbe(E_Layer layer = L_WELLS)
        : CKvWellReportBuilder(layer)
    {
    }
    using CKvWellReportBuilder::GetWellDataset;
};

// One picked item with its own display item.
struct WellPick
{
    CKvDisplayItem item;
    CKvDispPickedItem picked;
    std::vector<CKvDispPickedItem*> list;
    WellPick(const std::string& id, KVCulture culture, int post = 1, int uset = 1)
    {
        item.SetID(id);
        picked.SetPickedDispItem(&item);
        picked.SetCulture(culture);
        picked.SetPost(post);
        picked.SetUSet(uset);
        picked.SetLayer(L_WELLS);
        list.push_back(&picked);
    }
};

// The text after the last "p_clause=" (or "p_clause1=") of a parameter text.
std::string WellClauseOf(const std::string& params)
{
    const std::size_t at = params.rfind("p_clause");
    if (at == std::string::npos)
        return "<none>";
    return params.substr(params.find('=', at) + 1);
}

std::string WellWithoutQuotes(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '"')
            out += c;
    return out;
}

class WellBuilders : public rbtest::ReportDb
{
protected:
    void SetUp() override
    {
        ReportDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CKvGenericReportBuilder::S_SetServerName(kWellServer);
        UseWells({"GULF_MEXICO"});
        // a well whose id holds an apostrophe, in the first well's block
        const auto first = Rows("select o.bott_area, o.bott_block from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o"
                                " where o.bott_bext is null and o.bott_block is not null order by o.refnum");
        ASSERT_FALSE(first.empty());
        area = first[0][0];
        block = first[0][1];
        Sql({"insert into TAMBRIN.GULF_MEXICO_WELL_HDR (refnum, well_id) values (990001, 'O''NEIL 1')",
             "insert into TAMBRIN.GULF_MEXICO_WELL_OFFSHORE (refnum, surf_area, surf_block, bott_area, bott_block)"
             " values (990001, '" + area + "', " + block + ", '" + area + "', " + block + ")"});
    }

    // The wells' user sets of the first post, and every sub-layer with the
    // first of them.
    void UseWells(const std::vector<std::string>& datasets, const std::string& format = "")
    {
        CKvSettings& s = Store(L_WELLS);
        std::vector<std::string> sets;
        for (std::size_t i = 0; i < datasets.size(); ++i)
            sets.push_back("USET#" + std::to_string(i + 1));
        s.SetVecString("POST_LIST", {"Post#1"});
        s.SetVecString("Post#1\\USET_LIST", sets);
        for (std::size_t i = 0; i < datasets.size(); ++i)
            s.SetString("Post#1\\" + sets[i] + "\\DATASET", datasets[i]);
        for (const char* sub : {"MUL_WELLTEST", "MUL_WELLDIR", "MUL_WELLPROD", "MUL_WELLCOMP", "MUL_WELLVEL",
                                "MUL_WELLTOP", "MUL_WELLLOG"}) {
            s.SetVecString(std::string("Post#1\\") + sub + "\\USET_LIST", {"USET#1"});
            s.SetString(std::string("Post#1\\") + sub + "\\USET#1\\DATASET", "GULF_MEXICO");
        }
        if (!format.empty())
            Format(format);
    }
    void Format(const std::string& format) { Store(L_WELLS).SetString("Post#1\\RPT_FORMAT", format); }
    void Format(E_Layer layer, const std::string& format) { Store(layer).SetString("Post#1\\RPT_FORMAT", format); }

    // The list report's where-clause parses and selects `expected` rows
    // of `from` (a query text up to its where-condition).
    void ExpectListCount(const std::string& from, long expected, const std::string& what)
    {
        ASSERT_EQ(recorder.lists.size(), 1u) << what;
        const std::string clause = recorder.lists[0].clause;
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + clause, error)) << what << ": " << error;
        EXPECT_EQ(Count("select count(*) from " + from + clause), expected) << what << ": " << clause;
        EXPECT_GT(expected, 0) << what;
    }

    long WellsInBlock()
    {
        return Count(std::string("select count(*) from ") + kWellJoin + "((o.surf_area = '" + area +
                     "' and o.surf_block = " + block + " and o.surf_bext is null) or (o.bott_area = '" + area +
                     "' and o.bott_block = " + block + " and o.bott_bext is null))");
    }
    long WellsInArea()
    {
        return Count(std::string("select count(*) from ") + kWellJoin + "(o.surf_area = '" + area +
                     "' or o.bott_area = '" + area + "')");
    }
    std::string QuotedArea() const { return "'" + area + "'"; }

    std::string area, block;
};

} // namespace

TEST_F(WellBuilders, DatasetTextHasThePositionsOfItsForm)
{
    CKvSettings& s = Store(L_WELLS);
    s.SetVecString("POST_LIST", {"Post#1"});
    s.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    const std::pair<const char*, const char*> subs[] = {{"MUL_WELLDIR", "DIR"},  {"MUL_WELLPROD", "PROD"},
                                                        {"MUL_WELLCOMP", "COMP"}, {"MUL_WELLTEST", "TST"},
                                                        {"MUL_WELLVEL", "VEL"},   {"MUL_WELLTOP", "TOP"},
                                                        {"MUL_WELLLOG", "LOG"}};
    for (const auto& [sub, ds] : subs) {
        s.SetVecString(std::string("Post#1\\") + sub + "\\USET_LIST", {"USET#1"});
        s.SetString(std::string("Post#1\\") + sub + "\\USET#1\\DATASET", ds);
    }
    UseDataset(L_LEASES, "LEA");
    Store(L_LEASES).SetVecString("Post#1\\MUL_LESSEE\\USET_LIST", {"USET#1"});
    Store(L_LEASES).SetString("Post#1\\MUL_LESSEE\\USET#1\\DATASET", "LES");
    UseDataset(L_UNITS, "UNI");
    UseDataset(L_PROSPECTS, "PRO");

    struct Case
    {
        const char* wells;
        bool qualified;
        bool scout;
        const char* text;
    };
    const Case cases[] = {
        {"WELLS", true, false,
         "TAMBRIN.WELLS;TAMBRIN.DIR;TAMBRIN.KVI;TAMBRIN.MMS;TAMBRIN.MMS;TAMBRIN.COMP;TAMBRIN.PROD;TAMBRIN.TST;"
         "TAMBRIN.COMP+TAMBRIN.PROD+TAMBRIN.TST;TAMBRIN.LOG;TAMBRIN.TOP;TAMBRIN.VEL;TAMBRIN.LEA;TAMBRIN.LES;"
         "TAMBRIN.UNI;TAMBRIN.PRO;TAMBRIN.WELLS;TAMBRIN.GULF_MEXICO"},
        {"WELLS", false, false,
         "WELLS;DIR;KVI;MMS;MMS;COMP;PROD;TST;COMP+TAMBRIN.PROD+TAMBRIN.TST;LOG;TOP;VEL;LEA;LES;UNI;PRO;WELLS;"
         "GULF_MEXICO"},
        {"OOSA_2004", true, true,
         "TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;"
         "TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;TAMBRIN.OOSA_2004;"
         "TAMBRIN.OOSA_2004;TAMBRIN.DIR;TAMBRIN.KVI;TAMBRIN.MMS;TAMBRIN.COMP;TAMBRIN.PROD;TAMBRIN.TST;"
         "TAMBRIN.COMP+TAMBRIN.PROD+TAMBRIN.TST;TAMBRIN.LOG;TAMBRIN.MMS;TAMBRIN.TOP;TAMBRIN.VEL;TAMBRIN.LEA;"
         "TAMBRIN.LEA;TAMBRIN.UNI;TAMBRIN.PRO;TAMBRIN.GULF_MEXICO"},
        {"SCOUTCHECK", false, true,
         "SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK;SCOUTCHECK"},
        {"MY_SCOUT", false, true, nullptr},
    };
    for (const Case& c : cases) {
        s.SetString("Post#1\\USET#1\\DATASET", c.wells);
        WellProbe builder;
        std::string text;
        bool scout = !c.scout;
        builder.GetWellDataset(c.qualified, 0, -1, 0, -1, text, scout);
        EXPECT_EQ(scout, c.scout) << c.wells;
        if (c.text)
            EXPECT_EQ(text, c.text) << c.wells;
        else
            EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 26) << c.wells;
    }
}

TEST_F(WellBuilders, ListReportsSelectTheirWells)
{
    const long all = Count(std::string("select count(*) from ") + kWellHdr);
    std::vector<std::string> thousand;
    for (const auto& row : Rows(std::string("select well_id from ") + kWellHdr))
        thousand.push_back(row[0]);
    while (thousand.size() < 1000)
        thousand.push_back("NO WELL " + std::to_string(thousand.size()));
    const std::string join = std::string(kWellJoin) + " 1 = 1 and ";
    const std::string hdr = std::string(kWellHdr) + " where 1 = 1 and ";

    struct Case
    {
        const char* what;
        std::function<void()> run;
        std::string from;  // counted rows
        long expected;
        const char* column;
        bool settings;
    };
    WellPick pick("O'NEIL 1", C_CULT_WELL_SURFACE);
    std::vector<std::string> three = {"O'NEIL 1", thousand[0], thousand[1]};
    const std::vector<Case> cases = {
        {"picked well",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForItem(pick.list);
         },
         std::string(kWellHdr) + " where ", 1, " well_id ", true},
        {"three ids",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForIDs(three, "Post#1USET#1");
         },
         std::string(kWellHdr) + " where ", 3, " well_id ", true},
        {"1000 ids through the id table",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForIDs(thousand, "Post#-1USET#-1");
         },
         std::string(kWellHdr) + " where ", all, " well_id ", true},
        {"one area and block",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForArea(QuotedArea(), block);
         },
         join, WellsInBlock(), " ", false},
        {"one area, ALL",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForArea(QuotedArea(), "ALL");
         },
         join, WellsInArea(), " ", false},
        {"area-block pairs",
         [&] {
             Format("List Report");
             WellProbe().V_RunReportForArea(std::vector<std::string>{area, "NOWHERE"},
                                            std::vector<std::string>{block, "1"});
         },
         join, WellsInBlock(), " ", false},
        {"query text",
         [&] { WellProbe().V_RunWellListReport(std::string(kWellHdr) + " where well_id = 'O''NEIL 1'"); },
         hdr, 1, " well_id ", false},
        {"log images of one block",
         [&] { WellProbe().RunLogImageReportForArea(QuotedArea(), block); }, join, WellsInBlock(), " ", false},
        {"log images of a pick",
         [&] { WellProbe().RunLogImageReportForItem(pick.list); }, hdr, 1, " ", false},
        {"quick well list of a condition",
         [&] { CKvExpressWellReportBuilder(L_WELLS).V_RunWellListReport(" and REVISION_DATE is null"); },
         std::string(kWellHdr) + " wellhdr where ",
         Count(std::string("select count(*) from ") + kWellHdr + " where revision_date is null"), "", false},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        c.run();
        ExpectListCount(c.from, c.expected, c.what);
        if (recorder.lists.empty())
            continue;
        const kvrpt::ListReport& l = recorder.lists[0];
        EXPECT_EQ(l.idColumn, c.column) << c.what;
        EXPECT_EQ(l.reportId, "WE") << c.what;
        EXPECT_EQ(l.withSettings, c.settings) << c.what;
    }
    // the long list went to the table under "WE"
    EXPECT_EQ(StoredIds("WE").size(), thousand.size());
}

TEST_F(WellBuilders, ListVariantsFollowTheData)
{
    WellPick pick("O'NEIL 1", C_CULT_WELL_SURFACE);
    Format("List Report");
    WellProbe().V_RunReportForItem(pick.list);
    UseWells({"SCOUT"}, "List Report");
    WellProbe().V_RunReportForItem(pick.list);
    WellProbe().V_RunReportForArea(QuotedArea(), "ALL");
    ASSERT_EQ(recorder.lists.size(), 3u);
    EXPECT_EQ(recorder.lists[0].kind, "well");
    EXPECT_EQ(recorder.lists[0].windowName, "well0");
    EXPECT_EQ(recorder.lists[0].reportKey, "zvwellrep0");
    EXPECT_EQ(recorder.lists[0].caption, "Wells@@");
    EXPECT_EQ(recorder.lists[1].kind, "scout");
    EXPECT_EQ(recorder.lists[1].idColumn, " wellhdr.well_id ");
    EXPECT_EQ(recorder.lists[1].windowName, "scout0");
    EXPECT_EQ(recorder.lists[1].reportKey, "zvcscout0");
    EXPECT_EQ(recorder.lists[1].caption, "Scout@@");
    EXPECT_EQ(recorder.lists[2].idColumn, " ");
    EXPECT_EQ(recorder.lists[2].caption, "Scout");
    // the map's projection went to the window with the pick
    ASSERT_NE(manager->GetMapBoundsPtr(), nullptr);
    CKvSettings& s = Store(L_WELLS);
    bool useMap = false;
    EXPECT_TRUE(s.GetBoolean("RPT_USE_MAP_PROJ", useMap));
    EXPECT_TRUE(useMap);
    int projection = -1;
    EXPECT_TRUE(s.GetInteger("MAP_PROJECTION", projection));
    EXPECT_EQ(projection, manager->GetMapBoundsPtr()->GetPrimeProj());
}

TEST_F(WellBuilders, FormattedClausesSelectTheirWells)
{
    const long inBlock = WellsInBlock();
    const long inArea = WellsInArea();
    auto wellIds = [](const std::string& sql) { return "select count(*) from (" + sql + ")"; };
    auto summary = [](const std::string& clause) {
        return std::string("select count(*) from ") + kWellJoin + " 1 = 1 " + clause;
    };
    struct Case
    {
        const char* format;
        bool single; // one area and block, else the pair list
        std::string block;
        const char* report;
        bool summaryForm; // a condition of the summary, else a select of well ids
        long expected;
    };
    const std::vector<Case> cases = {
        {"wdir_sum", true, block, "wdir_sum", false, inBlock},
        {"wdir_sum", true, "ALL", "wdir_sum", false, inArea},
        {"wtop_sum", true, block, "wtop_sum", false, inBlock},
        {"wvel_sum", true, "ALL", "wvel_sum", false, inArea},
        {"well_test", true, block, "wtest_sum", false, inBlock},
        {"wlog_sum", true, block, "wlog_sum", false, inBlock},
        {"well_phh", true, "ALL", "wellcomp_sum", false, inArea},
        {"sc_casing", true, block, "wcascomp_sum", false, inBlock},
        {"sc_completion", true, block, "wcascomp_sum", false, inBlock},
        {"Default Report", true, block, "well_sum", true, inBlock},
        {"Default Report", true, "ALL", "well_sum", true, inArea},
        {"wdir_sum", false, block, "wdir_sum", false, inBlock},
        {"wlog_sum", false, block, "wlog_sum", false, inBlock},
        {"Default Report", false, block, "well_sum", true,
         Count(std::string("select count(*) from ") + kWellJoin + "o.bott_area = '" + area +
               "' and o.bott_block = " + block + " and o.bott_bext is null")},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        Format(c.format);
        WellProbe builder;
        if (c.single)
            builder.V_RunReportForArea(QuotedArea(), c.block);
        else
            EXPECT_TRUE(builder.V_RunReportForArea(std::vector<std::string>{area}, std::vector<std::string>{c.block}));
        const std::string what = std::string(c.format) + (c.single ? " one " : " list ") + c.block;
        ASSERT_EQ(recorder.formatted.size(), 1u) << what;
        const kvrpt::FormattedReport& r = recorder.formatted[0];
        EXPECT_EQ(r.name, c.report) << what;
        EXPECT_EQ(r.shown, kvrpt::Shown::Screen) << what;
        const std::string clause = WellClauseOf(r.params);
        std::string error;
        const std::string sql = c.summaryForm ? summary(clause) : wellIds(clause);
        EXPECT_TRUE(rbtest::ParsesAsOracle(sql, error)) << what << ": " << error;
        EXPECT_EQ(Count(sql), c.expected) << what << ": " << clause;
    }
    // the production and drilling-remark forms wrap the same select
    for (const char* format : {"wpro_sum", "sc_drillrmk"}) {
        recorder.Clear();
        Format(format);
        WellProbe().V_RunReportForArea(QuotedArea(), "ALL");
        ASSERT_EQ(recorder.formatted.size(), 1u) << format;
        const std::string clause = WellClauseOf(recorder.formatted[0].params);
        EXPECT_NE(clause.find("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h,"), std::string::npos) << clause;
    }
}

TEST_F(WellBuilders, QueryTextReportsKeepTheQuery)
{
    const std::string from = std::string(kWellHdr) + " where well_id = 'O''NEIL 1'";
    struct Case
    {
        const char* format;
        const char* report;
        const char* clauseParameter;
    };
    for (const Case& c : {Case{"Default Report", "well", "p_clause"}, Case{"Well Header Report", "well_sum", "p_clause"},
                          Case{"Drilling Report", "sewdrill", "p_clause1"}, Case{"Scout Ticket", "ssct_tck", "p_clause1"}}) {
        recorder.Clear();
        Format(c.format);
        EXPECT_TRUE(WellProbe().V_RunReport(from)) << c.format;
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        const std::string params = recorder.formatted[0].params;
        EXPECT_EQ(recorder.formatted[0].name, c.report);
        std::string clause = WellWithoutQuotes(WellClauseOf(params));
        // the select of well ids, without the order of the scout reports
        const std::size_t order = clause.find(" ORDER BY ");
        const std::string condition = clause.substr(0, order);
        const std::string counted = std::string("select count(*) from ") + kWellHdr + " where 1 = 1 " +
                                    (c.clauseParameter == std::string("p_clause1")
                                         ? " and well_id in " + condition.substr(condition.find(" in ") + 4)
                                         : condition);
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle(counted, error)) << c.format << ": " << error;
        EXPECT_EQ(Count(counted), 1) << c.format << ": " << clause;
        if (order != std::string::npos) {
            EXPECT_EQ(clause.substr(order), " ORDER BY TAMBRIN.GULF_MEXICO_CONNAM2.AREANAME,"
                                            "TAMBRIN.GULF_MEXICO_well_offshore.BOTT_BLOCK, operator, "
                                            "TAMBRIN.GULF_MEXICO_well_hdr.well_id ");
        }
    }
    // no query: the wells of the id table, the scout order behind its select
    std::vector<std::string> ids = {"O'NEIL 1"};
    WellProbe().InsertTempTable(ids, "WE");
    recorder.Clear();
    Format("Scout Ticket");
    WellProbe().V_RunReport("");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    const std::string url = recorder.formatted[0].url;
    const std::size_t select = url.find(CKvGenericReportBuilder::S_TempTableSubSelect("WE"));
    ASSERT_NE(select, std::string::npos) << url;
    EXPECT_NE(url.find(" ORDER BY ", select), std::string::npos) << url;
}

TEST_F(WellBuilders, NavigationKeyReportsAreAddressesPartByPart)
{
    std::vector<CKvNavKey> keys(2);
    keys[0].SetDataset("GULF_MEXICO");
    keys[0].SetID("O'NEIL 1");
    keys[1].SetID("NO SUCH WELL");
    const std::string url = OpenHtmlReport(keys, L_WELLS);
    const rbtest::UrlParts parts = rbtest::SplitUrl(url);
    EXPECT_EQ(parts.scheme, "http");
    EXPECT_EQ(parts.netloc, kWellServer);
    EXPECT_EQ(parts.path, "/reports/rwservlet");
    EXPECT_EQ(parts.Value("report"), "well.jsp");
    EXPECT_EQ(parts.Value("USERID"), CKvGenericReportBuilder::S_GetUserName() + "@" +
                                         CKvGenericReportBuilder::S_GetConnectString());
    EXPECT_EQ(parts.Value("DESFORMAT"), "htmlcss");
    EXPECT_EQ(parts.Value("paramform"), "no");
    EXPECT_EQ(parts.Value("p_DBName"), "TAMBRIN.GULF_MEXICO");
    for (const char* name : {"p_wpro_hdr", "p_dizi", "p_wed", "p_ds_log", "p_ds_tops", "p_ds_velo"})
        EXPECT_EQ(parts.Value(name), "TAMBRIN.GULF_MEXICO") << name;
    const std::string clause = parts.Value("p_clause");
    EXPECT_EQ(clause, " and well_id in ('O''NEIL 1','NO SUCH WELL','0') order by to_number(bott_area), "
                      "to_number(bott_block), well_id ");
    EXPECT_EQ(url.find(CKvGenericReportBuilder::S_GetPassword()), std::string::npos);
    const std::string counted = std::string("select count(*) from ") + kWellJoin + " 1 = 1 " +
                                clause.substr(0, clause.find(" order by"));
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select well_id from t where 1 = 1 " + clause, error)) << error;
    EXPECT_EQ(Count(counted), 1);

    // a key without dataset names no data base; the scout ticket likewise
    std::vector<CKvNavKey> plain(1);
    plain[0].SetID("1");
    EXPECT_EQ(rbtest::SplitUrl(OpenHtmlReport(plain, L_WELLS)).Value("p_DBName"), "");
    const rbtest::UrlParts scout = rbtest::SplitUrl(OpenHtmlReport(plain, L_SCOUT));
    EXPECT_EQ(scout.Value("report"), "ssct_tck.jsp");
    EXPECT_EQ(scout.Value("p_DBName"), "");
    EXPECT_EQ(scout.Value("p_clause1"), " and _well_hdr.well_id in ('1','0') order by _well_hdr.well_id ");
    // a dataset that is no plain name does not reach the address
    plain[0].SetDataset("X; drop table y");
    EXPECT_EQ(rbtest::SplitUrl(OpenHtmlReport(plain, L_WELLS)).Value("p_DBName"), "TAMBRIN.NO_DATASET");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WellBuilders, LongKeyListsStopAfterTheKeyPastTheLimit)
{
    std::vector<CKvNavKey> keys(300);
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i].SetID(std::to_string(10000000 + i));
    for (E_Layer layer : {L_WELLS, L_SCOUT}) {
        const std::string url = OpenHtmlReport(keys, layer);
        const std::string clause = rbtest::SplitUrl(url).Value(layer == L_WELLS ? "p_clause" : "p_clause1");
        std::size_t taken = 0;
        for (std::size_t at = clause.find("',"); at != std::string::npos; at = clause.find("',", at + 1))
            ++taken;
        ASSERT_LT(taken, keys.size());
        EXPECT_NE(clause.find("'" + keys[taken - 1].GetID() + "','0')"), std::string::npos) << clause;
    }
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Only able to display first ", 0), 0u) << shown[0];
    // ten keys fit: no message
    keys.resize(10);
    OpenHtmlReport(keys, L_WELLS);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(WellBuilders, PicksChooseTheReportOfThePickedPart)
{
    struct Case
    {
        KVCulture culture;
        const char* format;
        const char* report; // null: nothing runs
        std::string params;
    };
    const std::string ds = "TAMBRIN.GULF_MEXICO";
    const std::string wellList = "p_wpro_hdr=" + ds + " p_dizi=" + ds + " p_wed=" + ds + " p_ds_log=" + ds +
                                 " p_ds_tops=" + ds + " p_ds_velo=" + ds;
    std::string ampList = wellList;
    std::replace(ampList.begin(), ampList.end(), ' ', '&');
    const std::string scout = "p_machineid=" + CKvGenericReportBuilder::S_GetComputerID() + "&p_dbname=" + ds + "&" +
                              ampList + "&p_clause1=\" and " + ds + "_well_hdr.well_id in  ('O''NEIL 1')\"";
    const std::vector<Case> cases = {
        {C_CULT_WELL_DIR_LINE, "Default Report", "well_dir",
         "p_ds_well=" + ds + "&p_dbname=" + ds + "&p_clause=`O``NEIL 1` "},
        {C_CULT_WELL_DIR_LINETEXT, "PDF Report", "well_dir",
         "p_ds_well=" + ds + "&p_dbname=" + ds + "&p_clause=`O``NEIL 1` "},
        {C_CULT_WELL_VEL_TEXT, "Default Report", "wveloc", "p_dataset=" + ds + "$" + ds + "&p_clause='O''NEIL 1'"},
        {C_CULT_WELL_TOP_TEXT, "Default Report", "wtops",
         "p_ds_well=" + ds + "&p_dataset=" + ds + "&p_clause=`O``NEIL 1` "},
        {C_CULT_WELL_TOP_INDICT, "Default Report", "well",
         "p_dbname=" + ds + " " + wellList + " p_clause=\" and well_id in  ('O''NEIL 1')\""},
        {C_CULT_WELL_SURFACE, "Scout Ticket", "ssct_tck", scout},
        {C_CULT_WELL_SURFACE, "Drilling Report", "sewdrill", "p_addblankspaces=1&" + scout},
        {C_CULT_WELL_DIR_DEFLINE, "Default Report", nullptr, ""},
        {C_CULT_WELL_SURFACE, "Well Header Report", nullptr, ""},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        Format(c.format);
        WellPick pick("O'NEIL 1", c.culture);
        WellPick second("OTHER", C_CULT_WELL_SURFACE);
        pick.list.push_back(&second.picked); // only the first is reported
        WellProbe().V_RunReportForItem(pick.list);
        if (!c.report) {
            EXPECT_TRUE(recorder.formatted.empty()) << c.format << " " << c.culture;
            continue;
        }
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format << " " << c.culture;
        EXPECT_EQ(recorder.formatted[0].name, c.report);
        EXPECT_EQ(recorder.formatted[0].params, c.params);
        EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Screen);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"No directional data for this well."});
    // a grave accent inside an id cannot close its quote
    recorder.Clear();
    Format("Default Report");
    WellPick grave("A`B", C_CULT_WELL_TOP_TEXT);
    WellProbe().V_RunReportForItem(grave.list);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].params, "p_ds_well=" + ds + "&p_dataset=" + ds + "&p_clause=`A``B` ");

    // scout data by the user set's dataset: the scout ticket for a symbol
    recorder.Clear();
    UseWells({"OOSA"}, "Default Report");
    WellPick pick("1", C_CULT_WELL_SURFACE);
    WellProbe().V_RunReportForItem(pick.list);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].name, "ssct_tck");
    // the flags in front of the scout ticket, the last added first
    recorder.Clear();
    Format("Drilling Report");
    WellProbe builder;
    builder.SetShowSub(false);
    builder.SetShowBHL(true);
    builder.V_RunReportForItem(pick.list);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].params.rfind("p_addblankspaces=1&p_showbhl=1&p_showsub=0&p_machineid=", 0), 0u);
}

TEST_F(WellBuilders, ScoutTicketsOfAnAreaGoOnePerDatasetToScreenWindows)
{
    UseWells({"SETB", "SETA", "SETC"}, "Scout Ticket");
    WellProbe().V_RunReportForArea(QuotedArea(), "ALL");
    ASSERT_EQ(recorder.formatted.size(), 3u);
    const char* const heads[] = {"p_higherPrioDS=TAMBRIN.SETB&p_DBName=TAMBRIN.SETA&", "p_DBName=TAMBRIN.SETB&",
                                 "p_higherPrioDS=TAMBRIN.SETB,TAMBRIN.SETA&p_DBName=TAMBRIN.SETC&"};
    for (std::size_t i = 0; i < 3; ++i) {
        const kvrpt::FormattedReport& r = recorder.formatted[i];
        EXPECT_EQ(r.name, "ssct_tck");
        EXPECT_EQ(r.params.rfind(heads[i], 0), 0u) << r.params;
        // never the browser: its history would keep the address
        EXPECT_EQ(r.shown, kvrpt::Shown::Screen);
        EXPECT_EQ(r.params.find("surf_block"), std::string::npos) << "ALL has no block condition";
    }
    recorder.Clear();
    Format("Drilling Report");
    WellProbe().V_RunReportForArea(QuotedArea(), block);
    ASSERT_EQ(recorder.formatted.size(), 3u);
    EXPECT_EQ(recorder.formatted[0].name, "sewdrill");
    EXPECT_NE(recorder.formatted[0].params.find(" and (surf_block||surf_bext = '" + block +
                                                "' or bott_block||bott_bext = '" + block + "') "),
              std::string::npos);
    // an area text that is no quoted code is compared as one value
    recorder.Clear();
    WellProbe().V_RunReportForArea("'WC') or (1=1", "ALL");
    ASSERT_EQ(recorder.formatted.size(), 3u);
    EXPECT_NE(recorder.formatted[0].params.find("surf_area in '''WC'') or (1=1'"), std::string::npos)
        << recorder.formatted[0].params;
}

TEST_F(WellBuilders, WeeklyScoutReportOfTheScoutCheckWells)
{
    struct Case
    {
        const char* format;
        bool custom;
        const char* report; // null: nothing
    };
    for (const Case& c : {Case{"Drilling Report", true, "sewdrill"}, Case{"Scout Ticket", false, "ssct_tck"},
                          Case{"", true, nullptr}}) {
        recorder.Clear();
        Format(L_SCOUT, c.format);
        CKvScoutReportBuilder builder(L_SCOUT);
        builder.SetShowSub(false);
        builder.SetShowBHL(true);
        builder.V_RunWklyReport(c.custom);
        if (!c.report) {
            EXPECT_TRUE(recorder.formatted.empty());
            continue;
        }
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        const std::string params = recorder.formatted[0].params;
        EXPECT_EQ(recorder.formatted[0].name, c.report);
        const std::string head = std::string("p_DBName=TAMBRIN.SCOUTCHECK&") +
                                 (c.report == std::string("sewdrill") ? "p_addblankspaces=1&" : "") +
                                 "p_showbhl=1&p_showsub=0&p_machineid=";
        EXPECT_EQ(params.rfind(head, 0), 0u) << params;
        EXPECT_NE(params.find(" and TAMBRIN.SCOUTCHECK_WELL_HDR.revision_date>=trunc(sysdate-7,'ww')**1 "),
                  std::string::npos);
        EXPECT_EQ(params.find("tam2000_wkscout_sort") != std::string::npos, c.custom) << params;
    }
    // the sort function orders the demo's areas by their place in the
    // area order table
    const auto sorted = Rows("select c.areaname from TAMBRIN.GULF_MEXICO_CONNAM2 c where c.areaname in"
                             " (select areaname from TAMBRIN.TAM2000_AREA_ORDER)"
                             " order by TAMBRIN.tam2000_wkscout_sort(c.AREANAME), c.areaname");
    const auto byHand = Rows("select c.areaname from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.TAM2000_AREA_ORDER a"
                             " where a.areaname = c.areaname order by a.seq, c.areaname");
    EXPECT_FALSE(sorted.empty());
    EXPECT_EQ(sorted, byHand);
}

TEST_F(WellBuilders, ApiAndEncodedRequests)
{
    struct Case
    {
        const char* format;
        const char* apis;
        const char* report;
        std::string params;
    };
    const std::string ds = "TAMBRIN.GULF_MEXICO";
    const std::vector<Case> cases = {
        {"wlog_sum", "42*", "wlog_sum", "p_dbname=" + ds + " p_ds_well=" + ds + " p_ds_wlog=" + ds + " p_clause=42!!"},
        {"wlog_sum", "", "wlog_sum", "p_dbname=" + ds + " p_ds_well=" + ds + " p_ds_wlog=" + ds + " p_clause="},
        {"well_phh", "4201", "wellcomp_sum", "p_ds=" + ds + " p_clause=4201"},
        {"well_prod", "4201~4202", "wpro_sum",
         "p_ds_well=" + ds + " p_ds_wpro=" + ds + " p_clause= and well_id  IN [4201~4202]"},
        {"well_prod", "", "wpro_sum", "p_ds_well=" + ds + " p_ds_wpro=" + ds + " p_clause="},
        {"wveloc", "x*", "wvel_sum", "p_ds_well=" + ds + " p_ds_wvel=" + ds + " p_clause=x!!"},
        {"sc_drillrmk", "4201", "wdrlg_sum", "P_DATASET=[`" + ds + "`] p_clause= (4201)"},
        {"sc_drillrmk", "42*", "wdrlg_sum", "P_DATASET=[`" + ds + "`] p_clause=42!!"},
        {"sc_casing", "4201~4202", "wcascomp_sum", "p_dataset=" + ds + " p_flag=1 p_clause=4201~4202"},
        {"Well Header Report", "42*", "well_sum",
         "P_MULTI_DATASET=[`" + ds + "`] p_wpro_hdr=" + ds + " p_dizi=" + ds + " p_wed=" + ds + " p_ds_log=" + ds +
             " p_ds_tops=" + ds + " p_ds_velo=" + ds + " p_clause= and well_id  LIKE 42!! "},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        Format(c.format);
        EXPECT_TRUE(WellProbe().RunReportForAPI(c.apis)) << c.format;
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format << " " << c.apis;
        EXPECT_EQ(recorder.formatted[0].name, c.report);
        EXPECT_EQ(recorder.formatted[0].params, c.params);
    }
    // no API numbers: no summary (an empty IN list is no clause)
    recorder.Clear();
    Format("Well Header Report");
    EXPECT_TRUE(WellProbe().RunReportForAPI(""));
    EXPECT_TRUE(recorder.formatted.empty());
    // formats of other entries find no API report
    for (const char* format : {"PDF Report", "wvel_sum", "List Report"}) {
        Format(format);
        EXPECT_FALSE(WellProbe().RunReportForAPI("4201")) << format;
    }
    // two well datasets: the well parameter keeps its comma where the
    // encoding asks for "~"
    UseWells({"GULF_MEXICO", "OTHER"}, "well_dir");
    recorder.Clear();
    WellProbe().V_RunReport("4201");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].params.rfind("p_ds_well=" + ds + "~TAMBRIN.OTHER p_ds_wdir=" + ds + " ", 0), 0u);
    std::string out;
    WellProbe().HandleWildCard("42~4*", out);
    EXPECT_EQ(out, " IN [42~4*]");
}

TEST_F(WellBuilders, EntriesWithNothingToReportRunNothing)
{
    std::vector<CKvNavKey> noKeys;
    std::vector<CKvDispPickedItem*> noItems;
    std::vector<std::string> noIds;
    std::vector<std::string> someIds = {"1"};
    EXPECT_EQ(WellProbe().V_RunReportForList(noKeys, " "), "");
    EXPECT_EQ(CKvScoutReportBuilder(L_SCOUT).V_RunReportForList(noKeys, " "), "");
    Format("Default Report");
    WellProbe().V_RunReportForItem(noItems);
    WellProbe().RunLogImageReportForItem(noItems);
    WellProbe().V_RunReportForIDs(someIds, ""); // a list report only
    Format("List Report");
    WellProbe().V_RunReportForIDs(noIds, "Post#-1USET#-1");
    for (const char* format : {"Well Header Report", "PDF Report", "wtops"}) {
        Format(format);
        WellProbe().V_RunReportForArea(QuotedArea(), block);
    }
    Format("sc_casing");
    EXPECT_TRUE(WellProbe().V_RunReportForArea(std::vector<std::string>{area}, std::vector<std::string>{block}));
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.idLists.empty());
    EXPECT_TRUE(Messages().empty());
    // unequal pair lists: told, false
    EXPECT_FALSE(WellProbe().V_RunReportForArea(std::vector<std::string>{area, area}, std::vector<std::string>{block}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"No record from this report."});
}

TEST_F(WellBuilders, PostAndUserSetKeysReadWholeNumbers)
{
    struct Case
    {
        const char* key;
        int post, uset;
    };
    for (const Case& c : {Case{"Post#-1USET#-1", -1, -1}, Case{"Post#1USET#2", 1, 2}, Case{"Post#12USET#3", 12, 3},
                          Case{"Post#1USET#12", 1, 12}, Case{"", 0, -1}, Case{" ", 0, -1}, Case{"Post#1", 0, -1},
                          Case{"Post#xUSET#1", 0, -1}, Case{"Post#1USET#2x", 0, -1}}) {
        int post = 99;
        int uset = 99;
        CKvWellReportBuilder::S_ParsePostUSetKey(c.key, post, uset);
        EXPECT_EQ(post, c.post) << c.key;
        EXPECT_EQ(uset, c.uset) << c.key;
    }
    // user set 12 of post 1 names the list's dataset
    CKvSettings& s = Store(L_WELLS);
    s.SetString("Post#1\\USET#12\\DATASET", "SCOUT");
    Format("List Report");
    std::vector<std::string> ids = {"1"};
    WellProbe().V_RunReportForIDs(ids, "Post#1USET#12");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].kind, "scout");
    EXPECT_EQ(recorder.lists[0].dataset.rfind("TAMBRIN.SCOUT;", 0), 0u);
}

TEST_F(WellBuilders, ProductionGraphAndQuickHeaderReports)
{
    OpenWellProdGraphReport("p_ds=TAMBRIN.GULF_MEXICO p_clause=177154022500");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    const kvrpt::FormattedReport& graph = recorder.formatted[0];
    EXPECT_EQ(graph.name, "well_gpr");
    EXPECT_EQ(graph.shown, kvrpt::Shown::Screen);
    const rbtest::UrlParts parts = rbtest::SplitUrl(graph.url);
    EXPECT_EQ(parts.Value("paramform"), "yes");
    EXPECT_EQ(parts.Value("p_ds"), "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(parts.Value("p_clause"), "177154022500");

    recorder.Clear();
    CKvExpressWellReportBuilder quick(L_WELLS);
    EXPECT_TRUE(quick.V_RunWellHeaderReport(" and well_id = 'O''NEIL 1'"));
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].name, "well_sum");
    const std::string clause = WellClauseOf(recorder.formatted[0].params);
    EXPECT_EQ(Count(std::string("select count(*) from ") + kWellHdr + " where 1 = 1" + clause), 1);

    // the quick list's conditions
    struct Case
    {
        const char* where;
        const char* clause;
    };
    for (const Case& c : {Case{" and REVISION_DATE > sysdate", " WELLHDR.REVISION_DATE > sysdate"},
                          Case{"well_id = '1'", "well_id = '1'"}, Case{"", " well_id like '%' "}}) {
        recorder.Clear();
        quick.V_RunWellListReport(c.where);
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_EQ(recorder.lists[0].extraClause, c.clause) << c.where;
        EXPECT_EQ(recorder.lists[0].idColumn, "");
    }
}

TEST_F(WellBuilders, WithoutAServerTheUserIsToldAndListsStillRun)
{
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::NO_SERVER_NAME);
    Format("Default Report");
    WellProbe().V_RunReportForArea(QuotedArea(), block);
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{CKvGenericReportBuilder::NO_SERVER_MESSAGE});
    Format("List Report");
    WellProbe().V_RunReportForArea(QuotedArea(), block);
    EXPECT_EQ(recorder.lists.size(), 1u);
}

TEST_F(WellBuilders, TheReportServerGetsTheAddressWithoutThePassword)
{
    rbtest::FixtureServer server;
    ASSERT_TRUE(server.Started());
    CKvGenericReportBuilder::S_SetServerName(server.Host());
    std::vector<CKvNavKey> keys(1);
    keys[0].SetDataset("GULF_MEXICO");
    keys[0].SetID("O'NEIL 1");
    std::vector<std::string> urls;
    for (E_Layer layer : {L_WELLS, L_SCOUT}) {
        const std::string url = OpenHtmlReport(keys, layer);
        urls.push_back(url);
        // blanks as a browser sends them
        std::string sent;
        for (char c : url)
            sent += c == ' ' ? std::string("%20") : std::string(1, c);
        EXPECT_NE(rbtest::FixtureServer::Fetch(sent).find(rbtest::FixtureServer::PAGE_TEXT), std::string::npos);
    }
    const std::vector<std::string> received = server.Requests();
    ASSERT_EQ(received.size(), urls.size());
    const std::string password = CKvGenericReportBuilder::S_GetPassword();
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const rbtest::UrlParts got = rbtest::SplitUrl("http://" + server.Host() + received[i]);
        const rbtest::UrlParts made = rbtest::SplitUrl(urls[i]);
        EXPECT_EQ(got.path, made.path);
        EXPECT_EQ(got.query, made.query);
        EXPECT_FALSE(got.Has("P_PASSWORD"));
        for (const auto& [name, value] : got.query)
            EXPECT_EQ(value.find("/" + password), std::string::npos) << name << "=" << value;
    }
    // the logged addresses carry no password either
    const std::string log = LogText();
    for (std::size_t at = log.find("rwservlet"); at != std::string::npos; at = log.find("rwservlet", at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_EQ(line.find("/" + password), std::string::npos) << line;
    }
}

TEST_F(WellBuilders, WithoutASettingsManagerDatasetsAreMarkers)
{
    CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
    OpenWellProdGraphReport("p_clause=1");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].datasets, "TAMBRIN.NO_DATASET");
    std::vector<CKvNavKey> keys(1);
    keys[0].SetID("1");
    EXPECT_EQ(rbtest::SplitUrl(OpenHtmlReport(keys, L_WELLS)).Value("p_wpro_hdr"), "TAMBRIN.NO_DATASET");
    // no manager, no format: a pick or an id list runs nothing
    WellPick pick("1", C_CULT_WELL_SURFACE);
    std::vector<std::string> ids = {"1"};
    recorder.Clear();
    WellProbe().V_RunReportForItem(pick.list);
    WellProbe().V_RunReportForIDs(ids, "Post#1USET#1");
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(recorder.lists.empty());
    CKvGenericReportBuilder::S_SetSettingsMgr(manager.get());
}

TEST_F(WellBuilders, ScoutTicketOfListedWellsCarriesTheFlagsInOrder)
{
    std::vector<CKvNavKey> keys(1);
    keys[0].SetDataset("GULF_MEXICO");
    keys[0].SetID("O'NEIL 1");
    struct Case
    {
        const char* format;
        std::vector<std::string> names; // the parameters after the fixed ones
    };
    const std::vector<Case> cases = {
        {"Drilling Report", {"p_DBName", "p_addblankspaces", "p_showbhl", "p_showsub", "p_machineid", "p_wpro_hdr"}},
        {"Scout Ticket", {"p_DBName", "p_showbhl", "p_showsub", "p_machineid", "p_wpro_hdr"}},
    };
    for (const Case& c : cases) {
        Format(L_SCOUT, c.format);
        CKvScoutReportBuilder builder(L_SCOUT);
        builder.SetShowSub(false);
        builder.SetShowBHL(true);
        const rbtest::UrlParts parts = rbtest::SplitUrl(builder.V_RunReportForList(keys, " "));
        EXPECT_EQ(parts.Value("report"), "ssct_tck.jsp") << c.format;
        std::vector<std::string> names;
        bool after = false;
        for (const auto& [name, value] : parts.query) {
            after = after || name == "p_DBName";
            if (after && names.size() < c.names.size())
                names.push_back(name);
        }
        EXPECT_EQ(names, c.names) << c.format;
        EXPECT_EQ(parts.Value("p_DBName"), "TAMBRIN.GULF_MEXICO");
        EXPECT_EQ(parts.Value("p_machineid"), CKvGenericReportBuilder::S_GetComputerID());
        EXPECT_EQ(parts.Value("p_clause1"), " and TAMBRIN.GULF_MEXICO_well_hdr.well_id in ('O''NEIL 1','0') order by "
                                            "TAMBRIN.GULF_MEXICO_well_hdr.well_id ");
    }
}
