// The lease report builder on the demo database: every lease report name of
// the query-based entry, picked leases and block texts, id lists, areas and
// blocks, the keys of a report window, the lease dataset list and the
// production graph.  Clauses are parsed by sqlglot and counted on the demo
// database against hand-written SQL; addresses are split by urllib.
#include "reportbuilder_support.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvLeasesReportBuilder.h"
#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "ora_ident.h"

#include <memory>

namespace {

const char* const kLeaseServer = "reports.test:8890";
const std::string kLeaseDs = "TAMBRIN.GULF_MEXICO";
// The tables the lease report kind reads, joined as it joins them.
const std::string kLeaseFrom = "TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2";
const std::string kLeaseJoin = "STCODE(+) = h.AREACODE";

std::string LeaseQ(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

// The lease builder with its protected dataset list open to the tests.
class LeaseTestBuilder : public CKvLeasesReportBuilder
{
public:
    LeaseTestBuilder()
        : CKvLeasesReportBuilder(L_LEASES)
    {
    }
    using CKvLeasesReportBuilder::GetLeaseDataset;
};

// A picked item whose display item has the id.
struct LeasePick
{
    LeasePick(const std::string& id, KVCulture culture, int post = 1, int uset = 1)
    {
        item = std::make_unique<CKvDisplayItem>();
        item->SetID(id);
        picked.SetCulture(culture);
        picked.SetPost(post);
        picked.SetUSet(uset);
        picked.SetPickedDispItem(item.get());
    }
    std::unique_ptr<CKvDisplayItem> item;
    CKvDispPickedItem picked;
};

class LeaseReports : public rbtest::ReportDb
{
protected:
    void SetUp() override
    {
        ReportDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_LEASES, "GULF_MEXICO", "List Report");
        CKvSettings& leases = Store(L_LEASES);
        SubDataset(leases, "MUL_LESSEE", "GULF_MEXICO");
        SubDataset(leases, "MUL_LEASEOPT", "GOM_OPT");
        SubDataset(leases, "MUL_LEASEPRO", "GOM_PROD");
        UseDataset(L_UNITS, "GOM_UNITS");
        UseDataset(L_PROSPECTS, "GOM_PRSP");
        CKvSettings& wells = Store(L_WELLS);
        wells.SetVecString("POST_LIST", {"Post#1"});
        wells.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
        wells.SetString("Post#1\\USET#1\\DATASET", "TEST");
        wells.SetString("Post#1\\USET#2\\DATASET", "SCOUT");
        wells.SetString("Post#1\\USET#3\\DATASET", "GULF_MEXICO");
        CKvGenericReportBuilder::S_SetServerName(kLeaseServer);
        // a block of the demo with a leased, plotted lease, and a lease with
        // an apostrophe in its number beside it
        const auto rows = Rows("select areacode, lbnum||lbext, lenum from TAMBRIN.GULF_MEXICO_LEH "
                               "where plotflg = 'Y' and lenum is not null order by refnum");
        ASSERT_FALSE(rows.empty());
        area = rows[0][0];
        block = rows[0][1];
        lease = rows[0][2];
        Sql({"insert into TAMBRIN.GULF_MEXICO_LEH (refnum, areacode, lbnum, lenum, plotflg) values (990001, " +
             LeaseQ(area) + ", 9999, 'G0''7', 'Y')"});
    }

    static void SubDataset(CKvSettings& store, const std::string& sub, const std::string& dataset)
    {
        store.SetVecString("Post#1\\" + sub + "\\USET_LIST", {"USET#1"});
        store.SetString("Post#1\\" + sub + "\\USET#1\\DATASET", dataset);
    }

    void Format(const std::string& format) { Store(L_LEASES).SetString("Post#1\\RPT_FORMAT", format); }

    // The condition parses as Oracle SQL and selects as many rows of `from`
    // as the hand-written count.
    void ExpectSelects(const std::string& from, const std::string& condition, const std::string& handSql,
                       const std::string& what)
    {
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + condition, error))
            << what << ": " << condition << "\n" << error;
        const long expected = Count(handSql);
        EXPECT_GE(expected, 0) << what << ": " << handSql;
        EXPECT_EQ(CountWhere(from, condition), expected) << what << ": " << condition;
    }

    // The last formatted request, split; fails the test when there is none.
    rbtest::UrlParts LastUrl(const std::string& what)
    {
        EXPECT_FALSE(recorder.formatted.empty()) << what;
        if (recorder.formatted.empty())
            return rbtest::UrlParts();
        const rbtest::UrlParts url = rbtest::SplitUrl(recorder.formatted.back().url);
        EXPECT_EQ(url.scheme, "http") << what;
        EXPECT_EQ(url.netloc, kLeaseServer) << what;
        EXPECT_EQ(url.path, "/reports/rwservlet") << what;
        EXPECT_EQ(url.Value("USERID"), "TAMBRIN@DEMO") << what;
        EXPECT_EQ(recorder.formatted.back().url.find(demodb::kDefaultTambrinPassword), std::string::npos) << what;
        return url;
    }

    std::string LeaseDatasetList() const
    {
        std::string list;
        for (int i = 0; i < 6; ++i)
            list += kLeaseDs + ";";
        return list + "TAMBRIN.MMS;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;" + kLeaseDs +
               ";TAMBRIN.TEST,TAMBRIN.SCOUT,TAMBRIN.GULF_MEXICO;TAMBRIN.GOM_UNITS;TAMBRIN.GOM_PRSP;" + kLeaseDs;
    }

    // The condition a report server would run for a clause parameter of a
    // report over `from`: "p_clause" texts begin with " and", "p_wclause"
    // texts are whole conditions, the full report's "p_clause1" is the
    // sub-select of its lease numbers.
    static std::string LeaseServerCondition(const std::string& from, const std::string& name,
                                            const std::string& value)
    {
        const std::string head = from == kLeaseFrom ? kLeaseJoin : "1 = 1";
        if (name == "p_wclause")
            return head + " AND" + value;
        if (name == "p_clause1")
            return head + " AND lenum in" + value;
        return head + value;
    }

    std::string SubSelect() const { return CKvGenericReportBuilder::S_TempTableSubSelect("LE"); }

    std::string area, block, lease;
};

} // namespace

TEST_F(LeaseReports, TheBuilderOfTheLeaseLayersStartsWithEveryFullLeaseSection)
{
    for (E_Layer layer : {L_LEASES, L_LEASE_BLOCKS}) {
        std::unique_ptr<CKvGenericReportBuilder> made(KvMakeReportBuilder(layer));
        ASSERT_NE(dynamic_cast<CKvLeasesReportBuilder*>(made.get()), nullptr) << layer;
        EXPECT_EQ(made->GetLayer(), L_LEASES);
        EXPECT_EQ(made->GetConfString(), "11111111M");
    }
    CKvLeasesReportBuilder source(L_LEASES);
    source.SetConfString("10101010Y");
    CKvLeasesReportBuilder copy(source);
    copy.SetConfString("0");
    EXPECT_EQ(source.GetConfString(), "10101010Y");
}

TEST_F(LeaseReports, QueryListReportsOfEachName)
{
    struct Case
    {
        const char* format;
        const char* kind;
        const char* column;
        const char* key;
        const char* key2;
        const char* title;
        bool leaseDatasets;
        bool settings;
        const char* from; // the table the column names
    };
    const Case cases[] = {
        {"List Report", "lease", "lenum", "lease0", "zvleaserep0", "Leases^^", true, false, nullptr},
        {"Lease Ownership Report", "cownership", "lenum", "cownership0", "zvcownership0", "Lease Ownership", false,
         true, "TAMBRIN.GULF_MEXICO_LEH"},
        {"Net Production Report", "cprd", "leh.lenum", "cproduction0", "zvcproduction0", "Lease Net Production",
         false, true, "TAMBRIN.GULF_MEXICO_LEH leh"},
        {"Gross Production Report", "lprd", "p.lenum", "cproduction0", "zvlprdrep0", "Lease Gross Production", false,
         false, "TAMBRIN.GULF_MEXICO_LEH p"},
        {"Open Block Report", "openblock", "lenum", "lopenblock0", "zvfopenblock0", "Open Block", false, false,
         "TAMBRIN.GULF_MEXICO_LEH"},
    };
    const std::string selection = "TAMBRIN.GULF_MEXICO_LEH where rownum != 0 and areacode = " + LeaseQ(area);
    const std::string hand =
        "select count(*) from TAMBRIN.GULF_MEXICO_LEH where areacode = " + LeaseQ(area) + " and lenum is not null";
    std::vector<std::string> stored = {lease, "G0'7"};
    CKvLeasesReportBuilder writer(L_LEASES);
    ASSERT_TRUE(writer.InsertTempTable(stored, "LE"));
    const std::string storedHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum in (" + LeaseQ(lease) +
                                   ", 'G0''7')";
    for (const Case& c : cases) {
        for (const std::string& s : {selection, std::string()}) {
            Format(c.format);
            recorder.Clear();
            CKvLeasesReportBuilder builder(L_LEASES);
            EXPECT_TRUE(builder.V_RunReport(s)) << c.format;
            ASSERT_EQ(recorder.lists.size(), 1u) << c.format;
            EXPECT_TRUE(recorder.formatted.empty());
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.kind, c.kind);
            EXPECT_EQ(r.dataset, c.leaseDatasets ? LeaseDatasetList() : kLeaseDs) << c.format;
            EXPECT_EQ(r.idColumn, c.column);
            EXPECT_EQ(r.reportId, "LE");
            EXPECT_EQ(r.windowName, c.key);
            EXPECT_EQ(r.reportKey, c.key2);
            EXPECT_EQ(r.caption, c.title);
            EXPECT_EQ(r.withSettings, c.settings) << c.format;
            if (s.empty()) {
                EXPECT_EQ(r.extraClause, "");
                EXPECT_EQ(r.clause, std::string(c.column) + " IN" + SubSelect().substr(0, SubSelect().size() - 1));
            } else {
                EXPECT_EQ(r.extraClause, " in (select lenum FROM " + s + ")");
            }
            const std::string from = c.from ? c.from : kLeaseFrom;
            const std::string clause = c.from ? r.clause : kLeaseJoin + " AND " + r.clause;
            ExpectSelects(from, clause, s.empty() ? storedHand : hand, c.format);
        }
    }
}

TEST_F(LeaseReports, QueryFormattedReportsOfEachName)
{
    const std::string d = kLeaseDs;
    const std::string machine = CKvGenericReportBuilder::S_GetComputerID();
    const std::string refs = "p_rpt_refnum_tbl=TAMBRIN.tam2000_rpt_refnums ";
    // the FROM text of a search, with an apostrophe in a value
    const std::string from =
        "TAMBRIN.GULF_MEXICO_LEH where rownum != 0 and (areacode = " + LeaseQ(area) + " or lenum = 'G0''7')";
    const std::string fromHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where (areacode = " + LeaseQ(area) +
                                 " or lenum = 'G0''7') and lenum is not null";
    // an in-list of lease numbers
    const std::string ids = LeaseQ(lease) + ",'G0''7'";
    const std::string idsHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum in (" + ids + ")";
    const std::string defaultHead = "p_dataset=" + d + " p_lpro_db=" + d + " p_clause=\" and lenum in ";
    const std::string subquery = " (select lenum from " + from + ")\"";
    const std::string summaryHead = "p_ldes_tbl=TAMBRIN.GOM_OPT_ldes p_flag=";
    auto summary = [&](int flag) {
        return summaryHead + std::to_string(flag) + " p_dataset=" + d + " p_leo_tbl=" + d +
               "_leo p_lpro_db=TAMBRIN.GOM_PROD p_machineID=" + machine + " " + refs + "p_clause=\" and lenum in (" +
               ids + ")";
    };
    struct Case
    {
        std::string format, report, selection, params;
        std::string clauseName; // the clause parameter of the address
        std::string countFrom;  // where the clause is counted ("" for none)
        std::string hand;
    };
    const std::string lehH = "TAMBRIN.GULF_MEXICO_LEH h";
    const Case cases[] = {
        {"Default Report", "lease", from, defaultHead + subquery, "p_clause", kLeaseFrom, fromHand},
        {"PDF Report", "lease", from, defaultHead + subquery, "p_clause", kLeaseFrom, fromHand},
        {"Lease Header Report", "leh_info", from, "p_machineID=" + machine + " " + refs + defaultHead + subquery,
         "p_clause", kLeaseFrom, fromHand},
        {"Full Lease Report", "leh_ful", from,
         "p_dbname=" + d + " p_dbleh=" + d + " p_dbopr=" + d + " p_dbbid=" + d + " p_dbleo=" + d +
             " p_full=11111111M p_clause1=\"" + subquery,
         "p_clause1", kLeaseFrom, fromHand},
        {"Lessee Report", "les_info", "'00100'",
         "p_dbname=" + d + " p_ldes_tbl=TAMBRIN.GOM_OPT_ldes p_leo_tbl=" + d + "_leo p_clause=" + d +
             "_leo.ocsnum in ('00100')",
         "p_clause", "", ""},
        {"Operating Right Report", "leh_oprt", ids,
         "p_ds=" + d + " p_leh_tbl=" + d + "_leh p_wclause=\" lenum in (" + ids + ")", "p_wclause",
         "TAMBRIN.GULF_MEXICO_LEH", idsHand},
        {"Designated Operator Report", "leh_des", ids,
         "p_ds=" + d + " p_leh_tbl=" + d + "_leh p_wclause=\" lenum in (" + ids + ")", "p_wclause",
         "TAMBRIN.GULF_MEXICO_LEH", idsHand},
        {"Lease Statistics", "lestat", "x = 'a''b'", "p_table=" + d + "_lestat p_clause=x = 'a''b'", "p_clause", "",
         ""},
        {"Lease Remarks", "leremark", "x = 1", "p_table=" + d + "_lerem p_clause=x = 1", "p_clause", "", ""},
        {"Lease Production Report", "les_lpro", "'G0''7'",
         "paramform=yes p_ds=TAMBRIN.GOM_PROD p_leh_hdr_ds=GULF_MEXICO p_clause=lenum='G0''7'", "p_clause", "", ""},
        {"Lease Production Graph Report", "les_glpr", "'G0''7'",
         "paramform=yes p_ds=TAMBRIN.GOM_PROD p_leh_hdr_ds=GULF_MEXICO p_clause=lenum='G0''7'", "p_clause", "", ""},
        {"Leh Info Report", "leh_info", ids, summary(1), "p_clause", lehH, idsHand},
        {"Lessee Summary Report", "leh_info", ids, summary(3), "p_clause", lehH, idsHand},
        {"Op Right Summary Report", "leh_info", ids, summary(4), "p_clause", lehH, idsHand},
        {"Des Operator Summary Report", "leh_info", ids, summary(5), "p_clause", lehH, idsHand},
        {"Lease Remark Summary Report", "leh_info", ids, summary(6), "p_clause", lehH, idsHand},
        {"Lease Stat Summary Report", "leh_info", ids, summary(7), "p_clause", lehH, idsHand},
        {"Lease Prod Summary Report", "leh_info", ids, summary(8), "p_clause", lehH, idsHand},
        {"Lease Prod Graph Summary Report", "leh_info", ids, summary(9), "p_clause", lehH, idsHand},
    };
    for (const Case& c : cases) {
        Format(c.format);
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        EXPECT_TRUE(builder.V_RunReport(c.selection)) << c.format;
        EXPECT_TRUE(recorder.lists.empty());
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        const kvrpt::FormattedReport& r = recorder.formatted[0];
        EXPECT_EQ(r.name, c.report) << c.format;
        EXPECT_EQ(r.params, c.params) << c.format;
        EXPECT_EQ(r.shown, kvrpt::Shown::Screen) << c.format;
        const rbtest::UrlParts url = LastUrl(c.format);
        EXPECT_EQ(url.Value("report"), c.report + ".jsp");
        EXPECT_EQ(url.Value("DESFORMAT"), c.format == "PDF Report" ? "pdf" : "htmlcss") << c.format;
        // the production reports carry their own "paramform=yes" behind the base's "no"
        std::vector<std::string> forms;
        for (const auto& [name, value] : url.query)
            if (name == "paramform")
                forms.push_back(value);
        const bool production = c.report == "les_lpro" || c.report == "les_glpr";
        const std::vector<std::string> expectedForms =
            production ? std::vector<std::string>{"no", "yes"} : std::vector<std::string>{"no"};
        EXPECT_EQ(forms, expectedForms) << c.format;
        ASSERT_TRUE(url.Has(c.clauseName)) << c.format;
        // the apostrophes reach the server as the caller wrote them
        if (c.selection.find("''") != std::string::npos) {
            EXPECT_NE(url.Value(c.clauseName).find("''"), std::string::npos) << c.format;
        }
        if (!c.countFrom.empty())
            ExpectSelects(c.countFrom, LeaseServerCondition(c.countFrom, c.clauseName, url.Value(c.clauseName)),
                          c.hand, c.format);
    }
    // the historic summary and the colour-fill map run nothing here
    for (const char* format : {"Leh Historic Report", "Color Fill Lease Map", "HTML Report", ""}) {
        Format(format);
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        EXPECT_FALSE(builder.V_RunReport(from)) << format;
        EXPECT_TRUE(recorder.formatted.empty() && recorder.lists.empty()) << format;
    }
}

TEST_F(LeaseReports, QueryFormattedReportsOfStoredIdsReadTheTableWithinItsLimit)
{
    const std::string machine = CKvGenericReportBuilder::S_GetComputerID();
    std::vector<std::string> two = {lease, "G0'7"};
    CKvLeasesReportBuilder writer(L_LEASES);
    ASSERT_TRUE(writer.InsertTempTable(two, "LE"));
    const std::string hand =
        "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum in (" + LeaseQ(lease) + ", 'G0''7')";
    struct Case
    {
        const char* format;
        const char* clauseName;
        std::string from;
        std::string tail;
    };
    const Case cases[] = {
        {"Default Report", "p_clause", kLeaseFrom, "lenum in "},
        {"Lease Header Report", "p_clause", kLeaseFrom, "lenum in "},
        {"Full Lease Report", "p_clause1", kLeaseFrom, "p_clause1=\""},
        {"Operating Right Report", "p_wclause", "TAMBRIN.GULF_MEXICO_LEH", " lenum in"},
        {"Leh Info Report", "p_clause", "TAMBRIN.GULF_MEXICO_LEH h", " and lenum in"},
        {"Lessee Report", "p_clause", "", "_leo.ocsnum in"},
    };
    for (const Case& c : cases) {
        Format(c.format);
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        EXPECT_TRUE(builder.V_RunReport("")) << c.format;
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        // the text ends with the clause's head; the base adds the sub-select
        const std::string& params = recorder.formatted[0].params;
        EXPECT_EQ(params.substr(params.size() - c.tail.size()), c.tail) << c.format;
        const rbtest::UrlParts url = LastUrl(c.format);
        const std::string clause = url.Value(c.clauseName);
        EXPECT_NE(clause.find("tam2000_rpt_refnums WHERE MACHINE_ID='" + machine + "' AND REPORT_ID= 'LE'"),
                  std::string::npos)
            << c.format << ": " << clause;
        if (c.from.empty()) {
            // no empty in-list: the lessee table's numbers in the stored ids
            EXPECT_EQ(clause.find("in ()"), std::string::npos);
            continue;
        }
        ExpectSelects(c.from, LeaseServerCondition(c.from, c.clauseName, clause), hand, c.format);
    }
    // 100 stored ids still run; 101 are refused with the base's message
    for (int count : {100, 101}) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back("X" + std::to_string(i));
        ASSERT_TRUE(writer.InsertTempTable(ids, "LE"));
        Format("Default Report");
        recorder.Clear();
        const size_t shown = Messages().size();
        CKvLeasesReportBuilder builder(L_LEASES);
        EXPECT_TRUE(builder.V_RunReport(""));
        EXPECT_EQ(recorder.formatted.size(), count == 100 ? 1u : 0u) << count;
        EXPECT_EQ(Messages().size(), shown + (count == 100 ? 0 : 1)) << count;
    }
}

TEST_F(LeaseReports, QueryReportOptionsAndSizeLimit)
{
    Format("Full Lease Report");
    CKvLeasesReportBuilder builder(L_LEASES);
    builder.SetConfString("10101010Y");
    builder.V_RunReport("TAMBRIN.GULF_MEXICO_LEH");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(LastUrl("full").Value("p_full"), "10101010Y");

    // "Size exceeded the limit" from a parameter text of 2200 characters on;
    // the base then refuses the long address itself
    Format("Default Report");
    const std::string head = "p_dataset=" + kLeaseDs + " p_lpro_db=" + kLeaseDs + " p_clause=\" and lenum in ";
    const std::string wrap = " (select lenum from )\"";
    for (size_t size : {size_t(2199), size_t(2200)}) {
        const std::string selection = "TAMBRIN.GULF_MEXICO_LEH where " + std::string(size - head.size() -
                                                                                      wrap.size() - 41, ' ') +
                                      "rownum != 0";
        ASSERT_EQ(head.size() + wrap.size() + selection.size(), size);
        recorder.Clear();
        const size_t shown = Messages().size();
        CKvLeasesReportBuilder sized(L_LEASES);
        EXPECT_TRUE(sized.V_RunReport(selection));
        const std::vector<std::string> messages = Messages();
        const bool warned = messages.size() > shown && messages[shown] == "Size exceeded the limit\nContact Korvane";
        EXPECT_EQ(warned, size == 2200) << size;
        EXPECT_TRUE(recorder.formatted.empty()) << size;
    }
}

TEST_F(LeaseReports, PickedLeasesAndBlockTexts)
{
    struct Case
    {
        std::string id;
        KVCulture culture;
        std::string format;
        std::string clause;   // list report: extra clause; formatted: p_clause
        std::string hand;     // hand-written count
    };
    const std::string leaseHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum = " + LeaseQ(lease);
    const std::string blockHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where areacode = " + LeaseQ(area) +
                                  " and lbnum||lbext = " + LeaseQ(block);
    const std::string plottedHand = blockHand + " and plotflg = 'Y'";
    const std::string spaced = block.size() > 1 ? block.substr(0, 1) + " #" + block.substr(1) : block + " ";
    const Case cases[] = {
        {lease + "-2", C_CULT_LEASE_BNDS, "List Report", " in (" + LeaseQ(lease) + ")", leaseHand},
        {lease, C_CULT_LEASE_BNDS, "List Report", " in (" + LeaseQ(lease) + ")", leaseHand},
        {"-" + lease, C_CULT_LEASE_BNDS, "List Report", " in (" + LeaseQ("-" + lease) + ")",
         "select count(*) from dual where 1 = 0"},
        {"G0'7", C_CULT_LEASE_BNDS, "List Report", " in ('G0''7')",
         "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum = 'G0''7'"},
        {lease + "-2", C_CULT_LEASE_BNDS, "Default Report", " and (nvl(LENUM, ' ') = " + LeaseQ(lease) + ") ",
         leaseHand},
        {"G0'7", C_CULT_LEASE_BNDS, "PDF Report", " and (nvl(LENUM, ' ') = 'G0''7') ",
         "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum = 'G0''7'"},
        // a block-number text runs the area report, blanks and "#" gone
        {area + "#" + spaced, C_CULT_LB_TEXT, "List Report",
         " stcode in (" + LeaseQ(area) + ")  and lbnum||lbext = " + LeaseQ(block) + " ", blockHand},
        {area + "#" + spaced, C_CULT_LB_TEXT, "Default Report",
         " and plotflg='Y' and stcode = " + LeaseQ(area) + " and lbnum||lbext = " + LeaseQ(block), plottedHand},
    };
    for (const Case& c : cases) {
        Format(c.format);
        recorder.Clear();
        LeasePick first(c.id, c.culture, 1, 1);
        LeasePick second("G99999", C_CULT_LEASE_BNDS);
        std::vector<CKvDispPickedItem*> picked = {&first.picked, &second.picked};
        CKvLeasesReportBuilder builder(L_LEASES);
        builder.V_RunReportForItem(picked);
        const std::string what = c.format + " " + c.id;
        if (c.format == "List Report") {
            ASSERT_EQ(recorder.lists.size(), 1u) << what;
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.extraClause, c.clause) << what;
            EXPECT_EQ(r.kind, "lease");
            EXPECT_EQ(r.dataset, LeaseDatasetList());
            EXPECT_EQ(r.caption, c.culture == C_CULT_LB_TEXT ? "Leases" : "Leases@@") << what;
            ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + r.clause, c.hand, what);
        } else {
            ASSERT_EQ(recorder.formatted.size(), 1u) << what;
            const rbtest::UrlParts url = LastUrl(what);
            EXPECT_EQ(url.Value("report"), "lease.jsp");
            EXPECT_EQ(url.Value("p_clause"), c.clause) << what;
            EXPECT_EQ(url.Value("p_dataset"), kLeaseDs);
            ExpectSelects(kLeaseFrom, kLeaseJoin + url.Value("p_clause"), c.hand, what);
        }
    }
    // another post and user set of the pick name their own dataset
    Store(L_LEASES).SetString("Post#2\\USET#3\\DATASET", "GOM_TWO");
    Format("List Report");
    recorder.Clear();
    LeasePick other(lease, C_CULT_LEASE_BNDS, 2, 3);
    std::vector<CKvDispPickedItem*> one = {&other.picked};
    CKvLeasesReportBuilder builder(L_LEASES);
    builder.V_RunReportForItem(one);
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].dataset.substr(0, 16), "TAMBRIN.GOM_TWO;");
    // nothing picked, or another format: nothing
    std::vector<CKvDispPickedItem*> none;
    recorder.Clear();
    builder.V_RunReportForItem(none);
    Format("Lessee Report");
    builder.V_RunReportForItem(one);
    EXPECT_TRUE(recorder.lists.empty() && recorder.formatted.empty());
}

TEST_F(LeaseReports, IdListsInTheClauseOrTheTable)
{
    std::vector<std::string> few = {lease, "G0'7"};
    std::vector<std::string> many;
    for (int i = 0; i < 999; ++i)
        many.push_back("N" + std::to_string(i));
    many.push_back(lease);
    const std::string fewHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum in (" + LeaseQ(lease) +
                                ", 'G0''7')";
    Format("List Report");
    CKvLeasesReportBuilder builder(L_LEASES);
    builder.V_RunReportForIDs(few, "Post#-1USET#-1");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].caption, "Leases");
    EXPECT_EQ(recorder.lists[0].extraClause, " in (" + LeaseQ(lease) + ", 'G0''7') ");
    ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + recorder.lists[0].clause, fewHand, "two ids");
    // 1000 ids go to the table and the window reads them there
    recorder.Clear();
    builder.V_RunReportForIDs(many, "");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].extraClause, "");
    EXPECT_EQ(StoredIds("LE").size(), 1000u);
    ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + recorder.lists[0].clause,
                  "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum = " + LeaseQ(lease), "1000 ids");
    // an empty list, or another format: nothing
    std::vector<std::string> none;
    recorder.Clear();
    builder.V_RunReportForIDs(none, "");
    Format("Default Report");
    builder.V_RunReportForIDs(few, "");
    EXPECT_TRUE(recorder.lists.empty() && recorder.formatted.empty());
}

TEST_F(LeaseReports, OneAreaAndBlock)
{
    const std::string a = LeaseQ(area);
    const std::string areaHand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where areacode = " + a;
    const std::string blockHand = areaHand + " and lbnum||lbext = " + LeaseQ(block);
    const std::string machine = CKvGenericReportBuilder::S_GetComputerID();
    struct Case
    {
        std::string format, area, block;
        std::string clause; // list: extra clause; formatted: p_clause
        std::string hand;
        std::string report;
    };
    const std::string summaryArea = " and h.areacode = " + a;
    const Case cases[] = {
        {"List Report", a, block, " stcode in (" + a + ")  and lbnum||lbext = " + LeaseQ(block) + " ", blockHand, ""},
        // "ALL": the area only
        {"List Report", a, "ALL", " stcode in (" + a + ") ", areaHand, ""},
        {"List Report", "(" + a + ", 'NOPE')", "ALL", " stcode in (" + a + ", 'NOPE') ", areaHand, ""},
        {"Default Report", a, block, " and plotflg='Y' and stcode = " + a + " and lbnum||lbext = " + LeaseQ(block),
         blockHand + " and plotflg = 'Y'", "lease"},
        {"PDF Report", a, "ALL", " and plotflg='Y' and stcode = " + a, areaHand + " and plotflg = 'Y'", "lease"},
        {"Leh Info Report", a, block, summaryArea + " and lbnum||lbext = " + LeaseQ(block) + " and plotflg='Y'",
         blockHand + " and plotflg = 'Y'", "leh_info"},
        {"Leh Historic Report", a, "ALL", summaryArea, areaHand, "leh_info"},
        {"Lease Prod Graph Summary Report", a, "ALL", summaryArea + " and plotflg='Y'",
         areaHand + " and plotflg = 'Y'", "leh_info"},
    };
    for (const Case& c : cases) {
        Format(c.format);
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        builder.V_RunReportForArea(c.area, c.block);
        const std::string what = c.format + " " + c.area + " " + c.block;
        if (c.report.empty()) {
            ASSERT_EQ(recorder.lists.size(), 1u) << what;
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.idColumn, " ");
            EXPECT_EQ(r.extraClause, c.clause) << what;
            EXPECT_EQ(r.caption, "Leases");
            EXPECT_EQ(r.dataset, LeaseDatasetList());
            ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + r.clause, c.hand, what);
            continue;
        }
        ASSERT_EQ(recorder.formatted.size(), 1u) << what;
        const rbtest::UrlParts url = LastUrl(what);
        EXPECT_EQ(url.Value("report"), c.report + ".jsp");
        EXPECT_EQ(url.Value("p_clause"), c.clause) << what;
        EXPECT_EQ(url.Value("p_lpro_db"), "TAMBRIN.GOM_PROD");
        if (c.report == "leh_info") {
            EXPECT_EQ(url.Value("p_flag"), c.format == "Leh Info Report" ? "1" : c.format == "Leh Historic Report" ? "2" : "9");
            EXPECT_EQ(url.Value("p_machineID"), machine);
            EXPECT_EQ(url.Value("p_ldes_tbl"), "TAMBRIN.GOM_OPT_ldes");
            EXPECT_EQ(url.Value("p_leo_tbl"), "TAMBRIN.GULF_MEXICO_leo");
            ExpectSelects("TAMBRIN.GULF_MEXICO_LEH h", "1 = 1" + url.Value("p_clause"), c.hand, what);
        } else {
            ExpectSelects(kLeaseFrom, kLeaseJoin + url.Value("p_clause"), c.hand, what);
        }
    }
    // area texts that are not quoted codes, and formats without an area
    // report, run nothing
    for (const std::string& bad : {area, a + " or 1=1", "('" + area + "') union select 1"}) {
        Format("List Report");
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        builder.V_RunReportForArea(bad, "ALL");
        EXPECT_TRUE(recorder.lists.empty()) << bad;
    }
    Format("Lessee Report");
    CKvLeasesReportBuilder builder(L_LEASES);
    builder.V_RunReportForArea(a, block);
    EXPECT_TRUE(recorder.lists.empty() && recorder.formatted.empty());
}

TEST_F(LeaseReports, ListsOfAreasAndBlocks)
{
    // the demo's area code with the block, and one with nothing
    std::vector<std::string> areas = {area, "NOPE"};
    std::vector<std::string> blocks = {block, "1"};
    const std::string hand = "select count(*) from TAMBRIN.GULF_MEXICO_LEH where areacode = " + LeaseQ(area) +
                             " and lbnum||lbext = " + LeaseQ(block);
    const std::string pairs = LeaseQ(area + block) + ", 'NOPE1'";
    struct Case
    {
        const char* format;
        bool runs;
        std::string clause;
        const char* report; // null: list report
    };
    const Case cases[] = {
        {"List Report", true, " stcode||lbnum||lbext in (" + pairs + ") ", nullptr},
        {"Default Report", true, " and plotflg='Y' and stcode||lbnum||lbext in (" + pairs + ") ", "lease"},
        {"Leh Info Report", true, " and h.areacode||lbnum||lbext in (" + pairs + ")  and plotflg='Y'", "leh_info"},
        {"Leh Historic Report", true, " and h.areacode||lbnum||lbext in (" + pairs + ") ", "leh_info"},
        {"PDF Report", false, "", nullptr},
        {"Lessee Report", false, "", nullptr},
    };
    for (const Case& c : cases) {
        Format(c.format);
        recorder.Clear();
        CKvLeasesReportBuilder builder(L_LEASES);
        EXPECT_EQ(builder.V_RunReportForArea(areas, blocks), c.runs) << c.format;
        if (!c.runs) {
            EXPECT_TRUE(recorder.lists.empty() && recorder.formatted.empty()) << c.format;
            continue;
        }
        if (!c.report) {
            ASSERT_EQ(recorder.lists.size(), 1u);
            EXPECT_EQ(recorder.lists[0].extraClause, c.clause);
            ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + recorder.lists[0].clause, hand, c.format);
            continue;
        }
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        const rbtest::UrlParts url = LastUrl(c.format);
        EXPECT_EQ(url.Value("report"), std::string(c.report) + ".jsp");
        EXPECT_EQ(url.Value("p_clause"), c.clause) << c.format;
        const std::string plotted = c.format == std::string("Leh Historic Report") ? "" : " and plotflg = 'Y'";
        const bool lease = std::string(c.report) == "lease";
        ExpectSelects(lease ? kLeaseFrom : "TAMBRIN.GULF_MEXICO_LEH h",
                      (lease ? kLeaseJoin : "1 = 1") + url.Value("p_clause"), hand + plotted, c.format);
    }
    // unequal lists: told, nothing runs
    Format("List Report");
    recorder.Clear();
    std::vector<std::string> one = {block};
    CKvLeasesReportBuilder builder(L_LEASES);
    EXPECT_FALSE(builder.V_RunReportForArea(areas, one));
    EXPECT_TRUE(recorder.lists.empty());
}

TEST_F(LeaseReports, KeysOfAReportWindowGiveTheAddress)
{
    auto key = [](const std::string& dataset, const std::string& id) {
        CKvNavKey k;
        k.SetDataset(dataset);
        k.SetID(id);
        return k;
    };
    Format("List Report");
    CKvLeasesReportBuilder builder(L_LEASES);
    std::vector<CKvNavKey> keys = {key("", lease), key("OTHER", "G0'7")};
    const std::string address = builder.V_RunReportForList(keys, " ");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
    EXPECT_EQ(address, recorder.formatted[0].url);
    const rbtest::UrlParts url = LastUrl("keys");
    EXPECT_EQ(url.Value("report"), "lease.jsp");
    // an empty first dataset: the layer's
    EXPECT_EQ(url.Value("p_dataset"), kLeaseDs);
    EXPECT_EQ(url.Value("p_lpro_db"), "TAMBRIN.GOM_PROD");
    const std::string clause = url.Value("p_clause");
    EXPECT_EQ(clause, " and lenum in (" + LeaseQ(lease) + ",'G0''7','0')");
    ExpectSelects(kLeaseFrom, kLeaseJoin + clause,
                  "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum in (" + LeaseQ(lease) + ", 'G0''7')",
                  "keys");
    // the first key's dataset, owner-qualified; a name that is not plain
    // names no dataset
    std::vector<CKvNavKey> named = {key("GOM_TWO", lease)};
    builder.V_RunReportForList(named, " ");
    EXPECT_EQ(LastUrl("named").Value("p_dataset"), "TAMBRIN.GOM_TWO");
    std::vector<CKvNavKey> odd = {key("X Y", lease)};
    builder.V_RunReportForList(odd, " ");
    EXPECT_EQ(LastUrl("odd").Value("p_dataset"), "TAMBRIN.NO_DATASET");
    // many keys: cut after the key that takes the text past 1800 characters
    std::vector<CKvNavKey> lots;
    for (int i = 0; i < 400; ++i)
        lots.push_back(key("", "G" + std::to_string(10000 + i)));
    const size_t shown = Messages().size();
    builder.V_RunReportForList(lots, " ");
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), shown + 1);
    const std::string taken = messages.back().substr(std::string("Only able to display first ").size());
    const int count = std::stoi(taken);
    EXPECT_LT(count, 400);
    const std::string cut = LastUrl("lots").Value("p_clause");
    EXPECT_NE(cut.find("'G" + std::to_string(10000 + count - 1) + "','0')"), std::string::npos);
    // no keys: nothing
    recorder.Clear();
    std::vector<CKvNavKey> none;
    EXPECT_EQ(builder.V_RunReportForList(none, " "), "");
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(LeaseReports, LeaseDatasetListHoldsFourteenEntries)
{
    LeaseTestBuilder builder;
    std::string list = "old";
    builder.GetLeaseDataset(true, 0, 0, list);
    EXPECT_EQ(list, LeaseDatasetList());
    // not owner-qualified: MMS bare, the two GULF_MEXICO entries still
    // qualified
    builder.GetLeaseDataset(false, 0, 0, list);
    EXPECT_EQ(list, "GULF_MEXICO;GULF_MEXICO;GULF_MEXICO;GULF_MEXICO;GULF_MEXICO;GULF_MEXICO;MMS;"
                    "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;GULF_MEXICO;TEST,SCOUT,GULF_MEXICO;GOM_UNITS;GOM_PRSP;"
                    "GULF_MEXICO");
    // post 2, user set 3 changes entries 1 to 6, 10 and 14 only
    Store(L_LEASES).SetString("Post#2\\USET#3\\DATASET", "GOM_TWO");
    builder.GetLeaseDataset(true, 2, 3, list);
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = list.find(';', start);
        parts.push_back(list.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    ASSERT_EQ(parts.size(), 14u);
    for (int i : {0, 1, 2, 3, 4, 5, 9, 13})
        EXPECT_EQ(parts[i], "TAMBRIN.GOM_TWO") << i;
    EXPECT_EQ(parts[6], "TAMBRIN.MMS");
    EXPECT_EQ(parts[7], "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(parts[10], "TAMBRIN.TEST,TAMBRIN.SCOUT,TAMBRIN.GULF_MEXICO");
    // a map without the other layers' settings: NO_DATASET there
    CKvSettingsManager bare;
    CKvGenericReportBuilder::S_SetSettingsMgr(&bare);
    builder.GetLeaseDataset(true, 0, 0, list);
    EXPECT_EQ(list.substr(0, 19), "TAMBRIN.NO_DATASET;");
    CKvGenericReportBuilder::S_SetSettingsMgr(manager.get());
}

TEST_F(LeaseReports, ProductionGraphAsksForTheParameterForm)
{
    const std::string params = "p_ds=TAMBRIN.GOM_PROD p_leh_hdr_ds=GULF_MEXICO p_clause=lenum='G0''7'";
    struct Case
    {
        const char* format;
        const char* output;
    };
    for (const Case c : {Case{"PDF Report", "pdf"}, Case{"List Report", "htmlcss"}, Case{"", "htmlcss"}}) {
        Format(c.format);
        recorder.Clear();
        OpenLeaseProdGraphReport(params);
        ASSERT_EQ(recorder.formatted.size(), 1u) << c.format;
        EXPECT_EQ(recorder.formatted[0].name, "les_glpr");
        EXPECT_EQ(recorder.formatted[0].params, params);
        EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Screen);
        const rbtest::UrlParts url = LastUrl(c.format);
        EXPECT_EQ(url.Value("report"), "les_glpr.jsp");
        EXPECT_EQ(url.Value("paramform"), "yes");
        EXPECT_EQ(url.Value("DESFORMAT"), c.output) << c.format;
        EXPECT_EQ(url.Value("p_clause"), "lenum='G0''7'");
    }
    // no report server set: told, nothing opened
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::NO_SERVER_NAME);
    recorder.Clear();
    const size_t shown = Messages().size();
    OpenLeaseProdGraphReport(params);
    EXPECT_TRUE(recorder.formatted.empty());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), CKvGenericReportBuilder::NO_SERVER_MESSAGE);
}

TEST_F(LeaseReports, TheReportServerGetsTheAddressAndAListReportNeedsNone)
{
    rbtest::FixtureServer server;
    ASSERT_TRUE(server.Started());
    CKvGenericReportBuilder::S_SetServerName(server.Host());
    CKvNavKey key;
    key.SetID("G0'7");
    std::vector<CKvNavKey> keys = {key};
    CKvLeasesReportBuilder builder(L_LEASES);
    const std::string address = builder.V_RunReportForList(keys, " ");
    ASSERT_FALSE(address.empty());
    EXPECT_NE(rbtest::FixtureServer::Fetch(address).find(rbtest::FixtureServer::PAGE_TEXT), std::string::npos);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const rbtest::UrlParts sent = rbtest::SplitUrl("http://" + server.Host() + requests[0]);
    const rbtest::UrlParts built = rbtest::SplitUrl(address);
    EXPECT_EQ(sent.path, built.path);
    EXPECT_EQ(sent.query, built.query);
    EXPECT_EQ(sent.Value("p_clause"), " and lenum in ('G0''7','0')");
    EXPECT_EQ(requests[0].find(demodb::kDefaultTambrinPassword), std::string::npos);

    // no server set: the formatted report says so, the list report runs
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::NO_SERVER_NAME);
    std::vector<std::string> ids = {lease};
    recorder.Clear();
    Format("Default Report");
    const size_t shown = Messages().size();
    builder.V_RunReport("TAMBRIN.GULF_MEXICO_LEH where lenum = " + LeaseQ(lease));
    EXPECT_TRUE(recorder.formatted.empty());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), CKvGenericReportBuilder::NO_SERVER_MESSAGE);
    Format("List Report");
    builder.V_RunReportForIDs(ids, "");
    ASSERT_EQ(recorder.lists.size(), 1u);
    ExpectSelects(kLeaseFrom, kLeaseJoin + " AND " + recorder.lists[0].clause,
                  "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lenum = " + LeaseQ(lease), "no server");
}
