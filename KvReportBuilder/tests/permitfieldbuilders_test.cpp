// The permit, bid, completion and field builders against the demo
// database: each request's list report (its arguments and where-clause) or
// report-server address, the clause parsed as Oracle SQL by sqlglot and
// counted on the demo database against a count written by hand, the
// address split by Python's urllib.parse; quoted values with apostrophes,
// block "ALL", 1000 ids and the lists a builder refuses.
#include "reportbuilder_support.h"

#include "KvApdReportBuilder.h"
#include "KvBidReportBuilder.h"
#include "KvCompletionReportBuilder.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvFieldReportBuilder.h"
#include "KvGenericReportBuilder.h"
#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <functional>
#include <memory>

namespace {

using PfBuilder = CKvGenericReportBuilder;
using PfCall = std::function<void(PfBuilder&)>;
using PfList = std::vector<std::string>;

const std::string kPfDs = "TAMBRIN.GULF_MEXICO";
const std::string kPfServer = "reports.example:8890";

std::string PfQ(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

// A list report a request must open, and what its clause must select.
struct PfListCase
{
    std::string label;
    E_Layer layer;
    std::string format;
    PfCall call;
    std::string kind, dataset, idColumn, reportId, windowName, reportKey, caption, extraClause;
    std::string from;  // the report kind's tables and joins, "where" last
    std::string count; // the rows by hand
};

// A formatted report a request must ask for.
struct PfFormattedCase
{
    std::string label;
    E_Layer layer;
    std::string format;
    PfCall call;
    std::string report;                                    // with ".jsp"
    std::vector<std::pair<std::string, std::string>> own;  // the report's own parameters, in order
    std::string from;                                      // what the server selects from, "where" last
    std::string count;
};

class PermitFieldBuilders : public rbtest::ReportDb
{
protected:
    void SetUp() override
    {
        ReportDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (E_Layer layer : {L_APDS, L_BIDS, L_FIELDS, L_SANDS, L_RESERVOIRS, L_PLAYS, L_POOLS, L_LEASES, L_WELLS})
            UseDataset(layer, "GULF_MEXICO");
        // the sub-layers' datasets live in their parents' stores
        CKvSettings& wells = Store(L_WELLS);
        wells.SetVecString("Post#1\\MUL_WELLCOMP\\USET_LIST", {"USET#1"});
        wells.SetString("Post#1\\MUL_WELLCOMP\\USET#1\\DATASET", "GULF_MEXICO");
        CKvSettings& leases = Store(L_LEASES);
        for (const char* sub : {"MUL_LESSEE", "MUL_LEASEPRO"}) {
            leases.SetVecString(std::string("Post#1\\") + sub + "\\USET_LIST", {"USET#1"});
            leases.SetString(std::string("Post#1\\") + sub + "\\USET#1\\DATASET", "GULF_MEXICO");
        }
        CKvGenericReportBuilder::S_SetServerName(kPfServer);
    }

    void SetFormat(E_Layer layer, const std::string& format)
    {
        std::unique_ptr<PfBuilder> builder(KvMakeReportBuilder(layer));
        ASSERT_TRUE(builder);
        builder->V_SetSelectedFormat(format);
    }

    // A new builder of the layer, with the format set, runs the call; the
    // recorder holds what it asked for.
    void Run(E_Layer layer, const std::string& format, const PfCall& call)
    {
        recorder.Clear();
        SetFormat(layer, format);
        std::unique_ptr<PfBuilder> builder(KvMakeReportBuilder(layer));
        ASSERT_TRUE(builder);
        call(*builder);
    }

    // One row of a query.
    std::vector<std::string> Row(const std::string& query)
    {
        const auto rows = Rows(query);
        EXPECT_FALSE(rows.empty()) << query;
        return rows.empty() ? std::vector<std::string>() : rows.front();
    }

    void CheckList(const PfListCase& c)
    {
        SCOPED_TRACE(c.label);
        Run(c.layer, c.format, c.call);
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_TRUE(recorder.formatted.empty());
        const kvrpt::ListReport& list = recorder.lists.front();
        EXPECT_EQ(list.kind, c.kind);
        EXPECT_EQ(list.dataset, c.dataset);
        EXPECT_EQ(list.idColumn, c.idColumn);
        EXPECT_EQ(list.reportId, c.reportId);
        EXPECT_EQ(list.windowName, c.windowName);
        EXPECT_EQ(list.reportKey, c.reportKey);
        EXPECT_EQ(list.caption, c.caption);
        if (!c.extraClause.empty()) {
            EXPECT_EQ(list.extraClause, c.extraClause);
        }
        EXPECT_FALSE(list.withSettings);
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + list.clause, error)) << error;
        const long expected = Count(c.count);
        // every request but the refused block names rows of the demo
        EXPECT_TRUE(expected > 0 || c.count == "select 0 from dual") << c.count;
        EXPECT_EQ(Count("select count(*) from " + c.from + " " + list.clause), expected) << list.clause;
    }

    void CheckFormatted(const PfFormattedCase& c)
    {
        SCOPED_TRACE(c.label);
        Run(c.layer, c.format, c.call);
        ASSERT_EQ(recorder.formatted.size(), 1u);
        EXPECT_TRUE(recorder.lists.empty());
        const kvrpt::FormattedReport& report = recorder.formatted.front();
        EXPECT_EQ(report.shown, kvrpt::Shown::Screen);
        const rbtest::UrlParts url = rbtest::SplitUrl(report.url);
        EXPECT_EQ(url.scheme, "http");
        EXPECT_EQ(url.netloc, kPfServer);
        EXPECT_EQ(url.path, "/reports/rwservlet");
        const std::string logon = PfBuilder::S_GetUserName() + "@" + PfBuilder::S_GetConnectString();
        std::vector<std::pair<std::string, std::string>> expected = {
            {"report", c.report},          {"USERID", logon},           {"P_CONNECT", logon},
            {"DESTYPE", "cache"},          {"MODE", "bitmap"},          {"DESFORMAT", "htmlcss"},
            {"PAGESTREAM", "yes"},         {"paramform", "no"},         {"recursive_load", "no"}};
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        ASSERT_EQ(url.query.size(), expected.size()) << report.url;
        for (size_t i = 0; i + 1 < expected.size(); ++i)
            EXPECT_EQ(url.query[i], expected[i]) << i;
        // the clause part by its own
        EXPECT_EQ(url.query.back().first, "p_clause");
        if (!c.own.back().second.empty()) {
            EXPECT_EQ(url.query.back().second, c.own.back().second);
        }
        EXPECT_EQ(report.url.find(PfBuilder::S_GetPassword()), std::string::npos);
        const std::string clause = url.Value("p_clause");
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + clause, error)) << error;
        const long rows = Count(c.count);
        EXPECT_GT(rows, 0) << c.count;
        EXPECT_EQ(Count("select count(*) from " + c.from + " " + clause), rows) << clause;
    }

    // A picked display item of the layer with the id.
    struct PfPicked
    {
        CKvDisplayItem item;
        CKvDispPickedItem pick;
        std::vector<CKvDispPickedItem*> list;
        PfPicked(E_Layer layer, const std::string& id)
        {
            item.SetID(id);
            pick.SetLayer(layer);
            pick.SetPost(1);
            pick.SetUSet(1);
            pick.SetPickedDispItem(&item);
            list.push_back(&pick);
        }
    };
};

} // namespace

TEST_F(PermitFieldBuilders, ListReportsSelectWhatTheirRequestsName)
{
    // a permit, a bid and a field block of the demo data
    const auto apd = Row("select bott_area, bott_block || bott_bext, well_id from GULF_MEXICO_WELL_APD "
                         "where bott_area = surf_area order by well_id");
    const auto bid = Row("select areacode, lbnum || lbext, lenum from GULF_MEXICO_BHI order by refnum");
    const auto fb = Row("select areacode, block || block_ext, field_name from GULF_MEXICO_FIELD_BLOCKS "
                        "order by field_name");
    ASSERT_EQ(apd.size(), 3u);
    ASSERT_EQ(bid.size(), 3u);
    ASSERT_EQ(fb.size(), 3u);
    // a field whose name holds an apostrophe, with a block
    Sql({"insert into GULF_MEXICO_FIELD_HDR (field_name) values ('O''NEIL DOME')",
         "insert into GULF_MEXICO_FIELD_BLOCKS (field_name, areacode, block) values ('O''NEIL DOME', " + PfQ(fb[0]) +
             ", 999)"});
    // completions name their areas by abbreviation
    const auto cmp = Row("select surf_area, surf_block || surf_bext from GULF_MEXICO_WELL_DIZI order by well_id");
    ASSERT_EQ(cmp.size(), 2u);
    const auto abbrRow = Row("select area_abbr from GULF_MEXICO_CONNAM2 where stcode = " + PfQ(cmp[0]));
    ASSERT_EQ(abbrRow.size(), 1u);
    const std::string cmpArea = PfQ(cmp[0]), abbr = abbrRow[0], cmpBlock = cmp[1];
    Sql({"update GULF_MEXICO_WELL_DIZI set surf_area = " + PfQ(abbr) + " where surf_area = " + cmpArea,
         "update GULF_MEXICO_WELL_DIZI set bott_area = " + PfQ(abbr) + " where bott_area = " + cmpArea});

    const std::string area = PfQ(apd[0]), block = apd[1];
    const std::string owner = PfBuilder::S_GetOwner();
    std::vector<std::string> rowids;
    for (const auto& row : Rows("select rowidtochar(rowid) from GULF_MEXICO_WELL_APD where rownum <= 2"))
        rowids.push_back(row.at(0));
    ASSERT_EQ(rowids.size(), 2u);
    const std::string apdFrom = kPfDs + "_WELL_APD a, " + kPfDs + "_CONNAM2 c1, " + kPfDs +
                                "_CONNAM2 c2 where a.bott_area = c1.stcode(+) and a.surf_area = c2.stcode(+) and ";
    const std::string apdCount = "select count(*) from GULF_MEXICO_WELL_APD where ";
    const std::string bidFrom = kPfDs + "_BHI, " + kPfDs + "_BHV where " + kPfDs + "_BHI.refnum = " + kPfDs +
                                "_BHV.refnum and ";
    const std::string bidCount =
        "select count(*) from GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and ";
    const std::string fieldFrom = kPfDs + "_FIELD_HDR where ";
    const std::string fieldCount = "select count(*) from GULF_MEXICO_FIELD_HDR where ";
    const std::string cmpFrom = kPfDs + "_WELL_DIZI WCMP where ";
    const std::string cmpCount = "select count(*) from GULF_MEXICO_WELL_DIZI where ";
    const std::string fieldSets = "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;"
                                  "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;"
                                  "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO";
    const std::string fbBlocks = "TAMBRIN.GULF_MEXICO_field_blocks";
    // 1000 field names: the demo's and made-up ones
    std::vector<std::string> thousand;
    for (const auto& row : Rows("select field_name from GULF_MEXICO_FIELD_HDR"))
        thousand.push_back(row[0]);
    const size_t real = thousand.size();
    while (thousand.size() < 1000)
        thousand.push_back("NO FIELD " + std::to_string(thousand.size()));

    const PfListCase cases[] = {
        {"permits of one block", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(area, block); }, "wapd", kPfDs, " ", "WA", "apd0", "zvfwapdrep0",
         "Apds",
         " c1.stcode in " + area + " and c2.stcode in " + area + " and (surf_block||surf_bext = " + PfQ(block) +
             " or bott_block||bott_bext = " + PfQ(block) + ") ",
         apdFrom,
         apdCount + "bott_area = " + area + " and surf_area = " + area + " and (surf_block || surf_bext = " +
             PfQ(block) + " or bott_block || bott_bext = " + PfQ(block) + ")"},
        {"permits of an area, block ALL", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(area, "ALL"); }, "wapd", kPfDs, " ", "WA", "apd0", "zvfwapdrep0",
         "Apds", " c1.stcode in " + area + " and c2.stcode in " + area, apdFrom,
         apdCount + "bott_area = " + area + " and surf_area = " + area},
        {"permits of an area of two codes", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea("(" + area + ", '00000')", "ALL"); }, "wapd", kPfDs, " ", "WA",
         "apd0", "zvfwapdrep0", "Apds", "", apdFrom, apdCount + "bott_area = " + area + " and surf_area = " + area},
        {"a block that is SQL selects nothing", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(area, "1' or '1'='1"); }, "wapd", kPfDs, " ", "WA", "apd0",
         "zvfwapdrep0", "Apds", "", apdFrom, "select 0 from dual"},
        {"permits of a block list", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{apd[0], "17700"}, PfList{block, "99999"}); }, "wapd", kPfDs, " ", "WA",
         "apd0", "zvfwapdrep0", "Apds",
         " (surf_area||surf_block||surf_bext in (" + PfQ(apd[0] + block) + ", '1770099999'" +
             ") or bott_area||bott_block||bott_bext in (" + PfQ(apd[0] + block) + ", '1770099999'" + "))",
         apdFrom,
         apdCount + "(surf_area || surf_block || surf_bext = " + PfQ(apd[0] + block) +
             " or bott_area || bott_block || bott_bext = " + PfQ(apd[0] + block) + ")"},
        {"a picked permit", L_APDS, "List Report",
         [&](PfBuilder& b) {
             PfPicked p(L_APDS, apd[2]);
             b.V_RunReportForItem(p.list);
         },
         "wapd", kPfDs, "well_id ", "WA", "apd0", "zvfwapdrep0", "Apds", " in (" + PfQ(apd[2]) + ")", apdFrom,
         apdCount + "well_id = " + PfQ(apd[2])},
        {"permits by well id", L_APDS, "List Report",
         [&](PfBuilder& b) {
             std::vector<std::string> ids = {apd[2], "O'X"};
             b.V_RunReportForIDs(ids, "");
         },
         "wapd", kPfDs, " well_id ", "WA", "apd0", "zvfwapdrep0", "Apds", " in (" + PfQ(apd[2]) + ", 'O''X') ",
         apdFrom, apdCount + "well_id = " + PfQ(apd[2])},
        {"bids of one block", L_BIDS, "List Report", [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(bid[0]), bid[1]); },
         "bid", kPfDs, " ", "BI", "bid0", "zvbidrep0", "Bids",
         " ((" + kPfDs + "_BHI.AREACODE = " + PfQ(bid[0]) + ")  and LBNUM||LBEXT = " + PfQ(bid[1]) + " ) ", bidFrom,
         bidCount + "i.areacode = " + PfQ(bid[0]) + " and i.lbnum || i.lbext = " + PfQ(bid[1])},
        {"bids of an area, block ALL", L_BIDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(bid[0]), "ALL"); }, "bid", kPfDs, " ", "BI", "bid0",
         "zvbidrep0", "Bids", " ((" + kPfDs + "_BHI.AREACODE = " + PfQ(bid[0]) + ")  ) ", bidFrom,
         bidCount + "i.areacode = " + PfQ(bid[0])},
        {"bids of a block list", L_BIDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{bid[0]}, PfList{bid[1]}); }, "bid", kPfDs, " ", "BI", "bid0", "zvbidrep0",
         "Bids", " (" + kPfDs + "_BHI.AREACODE||LBNUM||LBEXT in (" + PfQ(bid[0] + bid[1]) + ")) ", bidFrom,
         bidCount + "i.areacode = " + PfQ(bid[0]) + " and i.lbnum || i.lbext = " + PfQ(bid[1])},
        {"bids of a lease query", L_BIDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReport(kPfDs + "_LEH where lenum = " + PfQ(bid[2])); }, "bid", kPfDs, " lenum ",
         "BI", "bid0", "zvbidrep0", "Bids", " in (select lenum FROM " + kPfDs + "_LEH where lenum = " + PfQ(bid[2]) +
             ")",
         bidFrom, bidCount + "i.lenum = " + PfQ(bid[2])},
        {"permits of the stored ids", L_APDS, "List Report",
         [&](PfBuilder& b) {
             std::vector<std::string> stored = rowids;
             ASSERT_TRUE(b.InsertTempTable(stored, "WA"));
             EXPECT_TRUE(b.V_RunReport("not used"));
         },
         "wapd", kPfDs, " rowidtochar(a.rowid) ", "WA", "apd0", "zvfwapdrep0", "Apds", "", apdFrom,
         "select 2 from dual"},
        {"bids of the stored leases", L_BIDS, "List Report",
         [&](PfBuilder& b) {
             std::vector<std::string> stored = {bid[2]};
             ASSERT_TRUE(b.InsertTempTable(stored, "BI"));
             EXPECT_TRUE(b.V_RunReport(""));
         },
         "bid", kPfDs, " lenum ", "BI", "bid0", "zvbidrep0", "Bids", "", bidFrom, bidCount + "i.lenum = " + PfQ(bid[2])},
        {"completions of one block", L_WELL_COMPLETIONS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(cmpArea, cmpBlock); }, "wcmp2", kPfDs, " ", "WC", "wcmp0",
         "zvwcmp2rep0", "Well Completions@@", "", cmpFrom,
         cmpCount + "(surf_area = " + PfQ(abbr) + " or bott_area = " + PfQ(abbr) + ") and (surf_block || surf_bext = " +
             PfQ(cmpBlock) + " or bott_block || bott_bext = " + PfQ(cmpBlock) + ")"},
        {"completions of an area, block ALL", L_WELL_COMPLETIONS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(cmpArea, "ALL"); }, "wcmp2", kPfDs, " ", "WC", "wcmp0", "zvwcmp2rep0",
         "Well Completions@@",
         "(surf_area = (select area_abbr from " + owner + ".GULF_MEXICO_CONNAM2 where stcode in " + area +
             " and rownum = 1) or bott_area = (select area_abbr from " + owner +
             ".GULF_MEXICO_CONNAM2 where stcode in " + area + " and rownum = 1))",
         cmpFrom, cmpCount + "(surf_area = " + PfQ(abbr) + " or bott_area = " + PfQ(abbr) + ")"},
        {"completions of a block list, areas translated", L_WELL_COMPLETIONS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{cmp[0]}, PfList{cmpBlock}); }, "wcmp2", kPfDs, " ", "WC", "wcmp0",
         "zvwcmp2rep0", "Well Completions@@",
         " (surf_area||surf_block||surf_bext in (" + PfQ(abbr + cmpBlock) +
             ") or bott_area||bott_block||bott_bext in (" + PfQ(abbr + cmpBlock) + ")) ",
         cmpFrom,
         cmpCount + "(surf_area || surf_block || surf_bext = " + PfQ(abbr + cmpBlock) +
             " or bott_area || bott_block || bott_bext = " + PfQ(abbr + cmpBlock) + ")"},
        {"fields by name, an apostrophe", L_FIELDS, "List Report",
         [&](PfBuilder& b) {
             std::vector<std::string> ids = {fb[2], "O'NEIL DOME"};
             b.V_RunReportForIDs(ids, "");
         },
         "field", fieldSets, "field_name", "FF", "field0", "zvfieldrep0", "Fields",
         " in (" + PfQ(fb[2]) + ", 'O''NEIL DOME') ", fieldFrom,
         fieldCount + "field_name in (" + PfQ(fb[2]) + ", 'O''NEIL DOME')"},
        {"1000 fields through the id table", L_FIELDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForIDs(thousand, ""); }, "field", fieldSets, "field_name", "FF", "field0",
         "zvfieldrep0", "Fields", "", fieldFrom, "select " + std::to_string(real) + " from dual"},
        {"fields of a query", L_FIELDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReport(kPfDs + "_FIELD_BLOCKS where areacode = " + PfQ(fb[0])); }, "field",
         fieldSets, "field_name", "FF", "field0", "zvfieldrep0", "Fields",
         " in (select field_name FROM " + kPfDs + "_FIELD_BLOCKS where areacode = " + PfQ(fb[0]) + ")", fieldFrom,
         fieldCount + "field_name in (select field_name from GULF_MEXICO_FIELD_BLOCKS where areacode = " + PfQ(fb[0]) +
             ")"},
        {"a picked field with an apostrophe", L_FIELDS, "List Report",
         [&](PfBuilder& b) {
             PfPicked p(L_FIELDS, "O'NEIL DOME");
             b.V_RunReportForItem(p.list);
         },
         "field", fieldSets, "field_name", "FF", "field0", "zvfieldrep0", "Fields@@", " in ('O''NEIL DOME')", fieldFrom,
         "select 1 from dual"},
        {"a picked field as the map draws it: its name and \"_<refnum>\"", L_FIELDS, "List Report",
         [&](PfBuilder& b) {
             PfPicked p(L_FIELDS, "O'NEIL DOME_7");
             b.V_RunReportForItem(p.list);
         },
         "field", fieldSets, "field_name", "FF", "field0", "zvfieldrep0", "Fields@@", " in ('O''NEIL DOME')", fieldFrom,
         "select 1 from dual"},
        {"fields of one block", L_FIELDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(fb[0]), fb[1]); }, "field", fieldSets, " ", "FF", "field0",
         "zvfieldrep0", "Fields",
         " field_name in (select field_name from " + fbBlocks + " b ," + owner +
             ".GULF_MEXICO_CONNAM2 c where stcode = b.areacode and  c.stcode in " + PfQ(fb[0]) +
             "  and block||block_ext = " + PfQ(fb[1]) + " )",
         fieldFrom,
         fieldCount + "field_name in (select field_name from GULF_MEXICO_FIELD_BLOCKS where areacode = " + PfQ(fb[0]) +
             " and block || block_ext = " + PfQ(fb[1]) + ")"},
        {"fields of an area, block ALL", L_FIELD_BLOCKS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(fb[0]), "ALL"); }, "field", fieldSets, " ", "FF", "field0",
         "zvfieldrep0", "Fields",
         " field_name in (select field_name from " + fbBlocks + " b ," + owner +
             ".GULF_MEXICO_CONNAM2 c where stcode = b.areacode and  c.stcode in " + PfQ(fb[0]) + " )",
         fieldFrom,
         fieldCount + "field_name in (select field_name from GULF_MEXICO_FIELD_BLOCKS where areacode = " + PfQ(fb[0]) +
             ")"},
        {"fields of a block list", L_FIELDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{fb[0]}, PfList{fb[1]}); }, "field", fieldSets, " ", "FF", "field0",
         "zvfieldrep0", "Fields",
         " field_name in (select field_name from " + fbBlocks + " where areacode||block||block_ext in (" +
             PfQ(fb[0] + fb[1]) + "))",
         fieldFrom,
         fieldCount + "field_name in (select field_name from GULF_MEXICO_FIELD_BLOCKS where areacode = " + PfQ(fb[0]) +
             " and block || block_ext = " + PfQ(fb[1]) + ")"},
    };
    for (const PfListCase& c : cases)
        CheckList(c);
    // the thousand went to the table, in one piece
    std::vector<std::string> stored = StoredIds("FF");
    EXPECT_EQ(stored.size(), 1000u);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(PermitFieldBuilders, FormattedReportsAskTheServerForWhatTheirRequestsName)
{
    const auto apd = Row("select bott_area, bott_block || bott_bext from GULF_MEXICO_WELL_APD "
                         "where bott_area = surf_area order by well_id");
    const auto bid = Row("select areacode, lbnum || lbext, lenum from GULF_MEXICO_BHI order by refnum");
    const auto fb = Row("select areacode, block || block_ext, field_name from GULF_MEXICO_FIELD_BLOCKS "
                        "order by field_name");
    ASSERT_EQ(apd.size(), 2u);
    const std::string lost = Row("select i.lenum from GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum "
                                 "and v.groupno > 1 order by i.refnum").at(0);
    const std::string area = PfQ(apd[0]), block = apd[1];
    const std::string apdFrom = "GULF_MEXICO_WELL_APD where ";
    const std::string bidFrom = "GULF_MEXICO_BHI where ";
    const std::string fieldFrom = "GULF_MEXICO_FIELD_HDR h where ";
    const std::string fieldCount = "select count(*) from GULF_MEXICO_FIELD_HDR where field_name in (select field_name "
                                   "from GULF_MEXICO_FIELD_BLOCKS where areacode = " + PfQ(fb[0]);

    const PfFormattedCase cases[] = {
        {"permit summary of one block", L_APDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(area, block); }, "apd_sum.jsp",
         {{"p_dbname", kPfDs},
          {"p_clause", "((bott_area = " + area + " and bott_block||bott_bext = " + PfQ(block) + ") or (surf_area = " +
                           area + " and surf_block||surf_bext = " + PfQ(block) + "))"}},
         apdFrom,
         "select count(*) from GULF_MEXICO_WELL_APD where (bott_area = " + area + " and bott_block || bott_bext = " +
             PfQ(block) + ") or (surf_area = " + area + " and surf_block || surf_bext = " + PfQ(block) + ")"},
        // with "ALL" the area alone: compared as a block, nothing would match
        {"permit summary of an area, block ALL, any format but List", L_APDS, "",
         [&](PfBuilder& b) { b.V_RunReportForArea(area, "ALL"); }, "apd_sum.jsp",
         {{"p_dbname", kPfDs}, {"p_clause", "((bott_area = " + area + ") or (surf_area = " + area + "))"}}, apdFrom,
         "select count(*) from GULF_MEXICO_WELL_APD where bott_area = " + area + " or surf_area = " + area},
        {"permit summary of a block list", L_APDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{apd[0]}, PfList{block}); }, "apd_sum.jsp",
         {{"p_dbname", kPfDs},
          {"p_clause", " (surf_area||surf_block||surf_bext in (" + PfQ(apd[0] + block) +
                           ") or bott_area||bott_block||bott_bext in (" + PfQ(apd[0] + block) + "))"}},
         apdFrom,
         "select count(*) from GULF_MEXICO_WELL_APD where surf_area || surf_block || surf_bext = " +
             PfQ(apd[0] + block) + " or bott_area || bott_block || bott_bext = " + PfQ(apd[0] + block)},
        {"bid summary of one block", L_BIDS, "PDF Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(bid[0]), bid[1]); }, "bid_sum.jsp",
         {{"p_dbname", kPfDs}, {"p_clause", "AREACODE IN " + PfQ(bid[0]) + " and LBNUM||LBEXT IN (" + PfQ(bid[1]) + ") "}},
         bidFrom,
         "select count(*) from GULF_MEXICO_BHI where areacode = " + PfQ(bid[0]) + " and lbnum || lbext = " +
             PfQ(bid[1])},
        {"high bidders of a lease query with a quoted value", L_BIDS, "High Bidder",
         [&](PfBuilder& b) { b.V_RunReport("TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(bid[2])); }, "hbidder.jsp",
         {{"p_maintitle", "High"}, {"Bidder", ""}, {"p_dbname", kPfDs},
          {"p_clause",
           " groupno=1 and lenum in  (select lenum from TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(bid[2]) + ")"}},
         "GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and ",
         "select count(*) from GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and v.groupno = 1 and "
         "i.lenum = " + PfQ(bid[2])},
        {"top bidders of the stored leases", L_BIDS, "Top Bidders",
         [&](PfBuilder& b) {
             std::vector<std::string> stored = {bid[2]};
             ASSERT_TRUE(b.InsertTempTable(stored, "BI"));
             EXPECT_TRUE(b.V_RunReport(""));
         },
         "top.jsp", {{"p_dbname", kPfDs}, {"p_clause", ""}}, bidFrom,
         "select count(*) from GULF_MEXICO_BHI where lenum = " + PfQ(bid[2])},
        {"lost bids of a lease query", L_BIDS, "Lost Bids",
         [&](PfBuilder& b) { b.V_RunReport("TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(lost)); }, "hbidder.jsp",
         {{"p_maintitle", "Lost"}, {"Bidder", ""}, {"p_dbname", kPfDs},
          {"p_clause",
           " groupno>1 and lenum in  (select lenum from TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(lost) + ")"}},
         "GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and ",
         "select count(*) from GULF_MEXICO_BHI i, GULF_MEXICO_BHV v where i.refnum = v.refnum and v.groupno > 1 and "
         "i.lenum = " + PfQ(lost)},
        {"default bid report of a lease query", L_BIDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReport("TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(bid[2])); }, "newbh.jsp",
         {{"p_ds", "GULF_MEXICO"}, {"p_bhitbl", kPfDs + "_BHI"}, {"p_bhvtbl", kPfDs + "_BHV"},
          {"p_connam", PfBuilder::S_GetOwner() + ".GULF_MEXICO_CONNAM"},
          {"p_clause", " lenum in  (select lenum from TAMBRIN.GULF_MEXICO_LEH where lenum = " + PfQ(bid[2]) + ")"}},
         bidFrom, "select count(*) from GULF_MEXICO_BHI where lenum = " + PfQ(bid[2])},
        {"field summary of one block", L_FIELDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(fb[0]), fb[1]); }, "field_sum.jsp",
         {{"p_dataset", kPfDs},
          {"p_clause", "h.field_name in (select field_name from " + kPfDs + "_field_blocks where (areacode = " +
                           PfQ(fb[0]) + " and block||block_ext = " + PfQ(fb[1]) + "))"}},
         fieldFrom, fieldCount + " and block || block_ext = " + PfQ(fb[1]) + ")"},
        {"field summary of an area, block ALL", L_FIELDS, "PDF Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfQ(fb[0]), "ALL"); }, "field_sum.jsp",
         {{"p_dataset", kPfDs},
          {"p_clause",
           "h.field_name in (select field_name from " + kPfDs + "_field_blocks where (areacode = " + PfQ(fb[0]) + "))"}},
         fieldFrom, fieldCount + ")"},
        {"field summary of a block list", L_FIELDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReportForArea(PfList{fb[0]}, PfList{fb[1]}); }, "field_sum.jsp",
         {{"p_dataset", kPfDs},
          {"p_clause", "h.field_name in (select field_name from " + kPfDs +
                           "_field_blocks where areacode ||block||block_ext in (" + PfQ(fb[0] + fb[1]) + "))"}},
         fieldFrom, fieldCount + " and block || block_ext = " + PfQ(fb[1]) + ")"},
        {"single field by a pattern", L_FIELDS, "Default Report",
         [&](PfBuilder& b) { b.V_RunReport(PfQ(fb[2].substr(0, 2) + "*")); }, "field.jsp",
         {{"p_dataset", kPfDs}, {"p_clause", "h.FIELD_NAME LIKE " + PfQ(fb[2].substr(0, 2) + "!!") + " "}}, "", ""},
    };
    for (const PfFormattedCase& c : cases) {
        if (c.from.empty()) {
            // the server's own wild card: checked by its text only
            SCOPED_TRACE(c.label);
            Run(c.layer, c.format, c.call);
            ASSERT_EQ(recorder.formatted.size(), 1u);
            const rbtest::UrlParts url = rbtest::SplitUrl(recorder.formatted[0].url);
            EXPECT_EQ(url.Value("report"), c.report);
            EXPECT_EQ(url.Value("p_clause"), c.own.back().second);
            continue;
        }
        // PDF Report asks for PDF: the rest as htmlcss
        if (c.format == "PDF Report") {
            Run(c.layer, c.format, c.call);
            ASSERT_EQ(recorder.formatted.size(), 1u) << c.label;
            EXPECT_EQ(rbtest::SplitUrl(recorder.formatted[0].url).Value("DESFORMAT"), "pdf") << c.label;
            PfFormattedCase html = c;
            html.format = "Default Report";
            CheckFormatted(html);
            continue;
        }
        CheckFormatted(c);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(PermitFieldBuilders, ALongBidQueryWarnsAndTheRequestIsStillMade)
{
    // past 2199 characters the warning, then the request, which the
    // 2000-character bound of a report window refuses in its own words
    std::string from = "TAMBRIN.GULF_MEXICO_LEH where lenum in ('X'";
    while (from.size() < 2300)
        from += ", 'G00000'";
    from += ")";
    Run(L_BIDS, "Sale Summary", [&](PfBuilder& b) { EXPECT_TRUE(b.V_RunReport(from)); });
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Size exceeded the limit\nContact Korvane");
    EXPECT_EQ(messages[1], PfBuilder::TOO_MANY_MESSAGE);
    EXPECT_TRUE(recorder.formatted.empty());
}

TEST_F(PermitFieldBuilders, FieldAddressesOfListedFieldsAreReturned)
{
    std::vector<CKvNavKey> keys(2);
    keys[0].SetID("ALPHA");
    keys[1].SetID("O'NEIL DOME");
    std::unique_ptr<PfBuilder> builder(KvMakeReportBuilder(L_FIELDS));
    const std::string url = builder->V_RunReportForList(keys, " ");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
    EXPECT_EQ(recorder.formatted[0].url, url);
    const rbtest::UrlParts parts = rbtest::SplitUrl(url);
    EXPECT_EQ(parts.Value("report"), "field_sum.jsp");
    EXPECT_EQ(parts.Value("p_dbname"), kPfDs);
    EXPECT_EQ(parts.Value("p_clause"), "h.FIELD_NAME IN ('ALPHA','O''NEIL DOME','0')");
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + parts.Value("p_clause"), error)) << error;
    // no keys: the list holds the closing '0' alone
    std::vector<CKvNavKey> none;
    EXPECT_EQ(rbtest::SplitUrl(builder->V_RunReportForList(none, " ")).Value("p_clause"), "h.FIELD_NAME IN ('0')");
    // the text passes 1800 characters after the 59th of 100 keys of 30
    // characters: the message names 59, the address lists 59 and '0'
    std::vector<CKvNavKey> many(100);
    for (size_t i = 0; i < many.size(); ++i)
        many[i].SetID("FIELD NAME OF TWENTY " + std::to_string(1000 + i) + "XX");
    const std::string cut = rbtest::SplitUrl(builder->V_RunReportForList(many, " ")).Value("p_clause");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Only able to display first 59 items due to size limitation");
    EXPECT_NE(cut.find("'FIELD NAME OF TWENTY 1058XX','0')"), std::string::npos) << cut;
}

TEST_F(PermitFieldBuilders, RequestsThatRunNothing)
{
    struct PfRefusedCase
    {
        const char* label;
        E_Layer layer;
        const char* format;
        PfCall call;
        const char* message; // "" for none
    };
    std::vector<std::string> none, one = {"A"}, two = {"A", "B"};
    const PfRefusedCase cases[] = {
        {"permits: stored ids without List Report", L_APDS, "", [](PfBuilder& b) { EXPECT_FALSE(b.V_RunReport("")); },
         ""},
        {"permits: lists of different lengths", L_APDS, "List Report",
         [&](PfBuilder& b) { EXPECT_FALSE(b.V_RunReportForArea(one, two)); }, "No record from this report."},
        {"permits: a block list as PDF", L_APDS, "PDF Report",
         [&](PfBuilder& b) { EXPECT_FALSE(b.V_RunReportForArea(one, one)); }, ""},
        {"permits: no picked item", L_APDS, "List Report",
         [](PfBuilder& b) {
             std::vector<CKvDispPickedItem*> picked;
             b.V_RunReportForItem(picked);
         },
         ""},
        {"permits: an empty id list", L_APDS, "List Report",
         [&](PfBuilder& b) { b.V_RunReportForIDs(none, ""); }, ""},
        {"permits: an area text that is not quoted codes", L_APDS, "List Report",
         [](PfBuilder& b) { b.V_RunReportForArea("'MC' or 1=1", "ALL"); }, ""},
        {"bids: a format without a report", L_BIDS, "PDF Report",
         [](PfBuilder& b) { EXPECT_FALSE(b.V_RunReport("")); }, ""},
        {"completions: the report of a text", L_WELL_COMPLETIONS, "List Report",
         [](PfBuilder& b) { EXPECT_FALSE(b.V_RunReport("anything")); }, ""},
        {"completions: a block list without List Report", L_WELL_COMPLETIONS, "Default Report",
         [&](PfBuilder& b) { EXPECT_TRUE(b.V_RunReportForArea(one, one)); }, ""},
        {"completions: one block without List Report", L_WELL_COMPLETIONS, "Default Report",
         [](PfBuilder& b) { b.V_RunReportForArea("'17705'", "ALL"); }, ""},
        {"fields: an unknown format", L_FIELDS, "Detail", [](PfBuilder& b) { EXPECT_FALSE(b.V_RunReport("")); }, ""},
        {"fields: a block list of an unknown format", L_FIELDS, "Detail",
         [&](PfBuilder& b) { EXPECT_FALSE(b.V_RunReportForArea(one, one)); }, ""},
        {"fields: an empty block list", L_FIELDS, "List Report",
         [&](PfBuilder& b) { EXPECT_FALSE(b.V_RunReportForArea(none, none)); }, "No record from this report."},
    };
    for (const PfRefusedCase& c : cases) {
        SCOPED_TRACE(c.label);
        const size_t before = Messages().size();
        Run(c.layer, c.format, c.call);
        EXPECT_TRUE(recorder.lists.empty());
        EXPECT_TRUE(recorder.formatted.empty());
        const std::vector<std::string> messages = Messages();
        if (*c.message) {
            ASSERT_EQ(messages.size(), before + 1);
            EXPECT_EQ(messages.back(), c.message);
        } else {
            EXPECT_EQ(messages.size(), before);
        }
    }
}

TEST_F(PermitFieldBuilders, TheCompletionFormatLivesInTheCompletionSettings)
{
    CKvSettings& wells = Store(L_WELLS);
    std::unique_ptr<PfBuilder> builder(KvMakeReportBuilder(L_WELL_COMPLETIONS));
    wells.SetString("Post#1\\RPT_FORMAT", "Detail");
    // none stored: List Report, through the base as well
    EXPECT_EQ(builder->V_GetSelectedFormat(), "List Report");
    builder->V_SetSelectedFormat("Default Report");
    std::string format, own;
    EXPECT_TRUE(wells.GetString("Post#1\\MUL_WELLCOMP\\RPT_FORMAT", format));
    EXPECT_EQ(format, "Default Report");
    EXPECT_TRUE(wells.GetString("Post#1\\RPT_FORMAT", own));
    EXPECT_EQ(own, "Detail");
    // the Wells layer's own format does not reach it
    wells.SetString("Post#1\\RPT_FORMAT", "List Report");
    EXPECT_EQ(builder->V_GetSelectedFormat(), "Default Report");
}

TEST_F(PermitFieldBuilders, TheLayersRegisterTheirBuilders)
{
    const struct
    {
        E_Layer layer;
        const char* className;
        E_Layer code;
    } expected[] = {{L_APDS, "CKvApdReportBuilder", L_APDS},
                    {L_BIDS, "CKvBidReportBuilder", L_BIDS},
                    {L_WELL_COMPLETIONS, "CKvCompletionReportBuilder", L_WELL_COMPLETIONS},
                    {L_FIELDS, "CKvFieldReportBuilder", L_FIELDS},
                    {L_FIELD_BLOCKS, "CKvFieldReportBuilder", L_FIELDS}};
    for (const auto& e : expected) {
        KvReportBuilderEntry entry;
        ASSERT_TRUE(KvFindReportBuilder(e.layer, entry)) << e.className;
        EXPECT_EQ(entry.className, e.className);
        EXPECT_EQ(entry.code, e.code);
        std::unique_ptr<PfBuilder> builder(KvMakeReportBuilder(e.layer));
        EXPECT_EQ(builder->GetLayer(), e.code);
    }
    // a copy keeps the layer, options and formats
    CKvFieldReportBuilder field(L_FIELDS);
    field.SetConfString("101");
    field.SetFormats({"List Report", "Default Report"});
    CKvFieldReportBuilder copy(field);
    copy.SetConfString("0");
    EXPECT_EQ(copy.GetLayer(), L_FIELDS);
    EXPECT_EQ(copy.GetFormatVector(), field.GetFormatVector());
    EXPECT_EQ(field.GetConfString(), "101");
}

TEST_F(PermitFieldBuilders, TheFieldListNamesElevenDatasetsPerRequest)
{
    const auto twoSets = [this](E_Layer layer, const std::string& prefix, const std::string& first,
                                const std::string& second) {
        CKvSettings& store = Store(layer);
        store.SetVecString("POST_LIST", {"Post#1"});
        store.SetVecString("Post#1\\" + prefix + "USET_LIST", {"USET#1", "USET#2"});
        store.SetString("Post#1\\" + prefix + "USET#1\\DATASET", first);
        store.SetString("Post#1\\" + prefix + "USET#2\\DATASET", second);
    };
    twoSets(L_FIELDS, "", "F1", "F2");
    twoSets(L_WELLS, "", "W1", "W2");
    twoSets(L_WELLS, "MUL_WELLCOMP\\", "C1", "C2");
    twoSets(L_LEASES, "MUL_LESSEE\\", "LE", "LE2");
    twoSets(L_LEASES, "MUL_LEASEPRO\\", "LP", "LP2");
    UseDataset(L_SANDS, "S");
    UseDataset(L_RESERVOIRS, "R");
    UseDataset(L_PLAYS, "P");
    UseDataset(L_POOLS, "PO");
    CKvSettings& leases = Store(L_LEASES);
    leases.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    leases.SetString("Post#1\\USET#1\\DATASET", "L");
    const std::string o = PfBuilder::S_GetOwner() + ".";
    const auto sets = [&o](std::vector<std::string> names) {
        std::string joined;
        for (const std::string& n : names) {
            std::string qualified;
            for (size_t from = 0, comma; from <= n.size(); from = comma + 1) {
                comma = n.find(',', from);
                if (comma == std::string::npos)
                    comma = n.size();
                qualified += (from ? "," : "") + o + n.substr(from, comma - from);
            }
            joined += (joined.empty() ? "" : ";") + qualified;
        }
        return joined;
    };
    std::vector<std::string> ids = {"X"};
    Run(L_FIELDS, "List Report", [&](PfBuilder& b) { b.V_RunReportForIDs(ids, ""); });
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].dataset, sets({"F1", "F1", "S", "R", "P", "PO", "L", "LE", "LP", "W1", "C1"}));
    Run(L_FIELDS, "List Report", [&](PfBuilder& b) { b.V_RunReportForArea("'17705'", "ALL"); });
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].dataset, sets({"F1", "F1", "S", "R", "P", "PO", "L", "L", "L", "W1,W2", "C1,C2"}));
    // a picked field of the second user set
    CKvDisplayItem item;
    item.SetID("ALPHA");
    CKvDispPickedItem pick;
    pick.SetPost(1);
    pick.SetUSet(2);
    pick.SetPickedDispItem(&item);
    std::vector<CKvDispPickedItem*> picked = {&pick};
    Run(L_FIELDS, "List Report", [&](PfBuilder& b) { b.V_RunReportForItem(picked); });
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].dataset, sets({"F2", "F2", "S", "R", "P", "PO", "L", "L", "L", "W1,W2", "C1,C2"}));
}
