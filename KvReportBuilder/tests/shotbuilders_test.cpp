// The 2-D and 3-D shot-point builders and the combined builder against the
// demo database: list reports of a picked line or survey and of ids (the
// clause parsed by sqlglot and counted against a count by hand), the
// addresses of listed items handed back (split by urllib.parse), the
// 1800-character cut, the combined report's datasets and layer row, and
// the requests that run nothing.
#include "reportbuilder_support.h"

#include "Kv2DShotReportBuilder.h"
#include "Kv3DShotReportBuilder.h"
#include "KvAllReportBuilder.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvNavKey.h"
#include "KvReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <memory>

namespace {

const std::string kShotServer = "reports.example:8890";

std::string ShotQ(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

std::vector<CKvNavKey> ShotKeys(const std::vector<std::string>& ids, const std::string& dataset = "")
{
    std::vector<CKvNavKey> keys(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        keys[i].SetID(ids[i]);
        keys[i].SetDataset(dataset);
    }
    return keys;
}

class ShotBuilders : public rbtest::ReportDb
{
protected:
    void SetUp() override
    {
        ReportDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseDataset(L_2D_SHOTPOINTS, "TGSGOM", "List Report");
        UseDataset(L_3D_SHOTPOINTS, "VERITAS_SPEC", "List Report");
        for (E_Layer layer : {L_LEASES, L_WELLS, L_PLATFORMS, L_BIDS, L_PIPELINES})
            UseDataset(layer, "GULF_MEXICO");
        CKvGenericReportBuilder::S_SetServerName(kShotServer);
    }

    // Picks one item of the layer with the id and runs the builder's item
    // report.
    void Pick(E_Layer layer, const std::string& id)
    {
        CKvDisplayItem item;
        item.SetID(id);
        CKvDispPickedItem pick;
        pick.SetLayer(layer);
        pick.SetPost(1);
        pick.SetUSet(1);
        pick.SetPickedDispItem(&item);
        std::vector<CKvDispPickedItem*> picked = {&pick};
        std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(layer));
        builder->V_RunReportForItem(picked);
    }

    // The recorded list report's clause counted over the table, against
    // the count by hand.
    void ExpectListCount(const std::string& table, long expected)
    {
        ASSERT_EQ(recorder.lists.size(), 1u);
        const std::string clause = recorder.lists[0].clause;
        std::string error;
        EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + clause, error)) << error;
        EXPECT_GT(expected, 0);
        EXPECT_EQ(CountWhere(table, clause), expected) << clause;
    }
};

} // namespace

TEST_F(ShotBuilders, PickedLinesAndSurveysListTheirRow)
{
    // a survey whose name holds an apostrophe
    Sql({"insert into VERITAS_SPEC_3D_HDR (refnum, surv_name) values (99, 'O''HARA 3-D')"});
    const std::string line = Rows("select refnum from TGSGOM_HDR order by refnum").at(0).at(0);
    Pick(L_2D_SHOTPOINTS, line);
    ASSERT_EQ(recorder.lists.size(), 1u);
    const kvrpt::ListReport two = recorder.lists[0];
    EXPECT_EQ(two.kind, "shot2d");
    EXPECT_EQ(two.dataset, "TAMBRIN.TGSGOM");
    EXPECT_EQ(two.idColumn, "refnum");
    EXPECT_EQ(two.reportId, "2D");
    EXPECT_EQ(two.windowName, "shot2d0");
    EXPECT_EQ(two.reportKey, "zvshot2drep0");
    EXPECT_EQ(two.caption, "2D Shot Points@@");
    EXPECT_EQ(two.extraClause, " = " + ShotQ(line));
    ExpectListCount("TAMBRIN.TGSGOM_HDR", Count("select count(*) from TGSGOM_HDR where refnum = " + line));

    recorder.Clear();
    Pick(L_3D_SHOTPOINTS, "O'HARA 3-D");
    ASSERT_EQ(recorder.lists.size(), 1u);
    const kvrpt::ListReport three = recorder.lists[0];
    EXPECT_EQ(three.kind, "shot3d");
    EXPECT_EQ(three.dataset, "TAMBRIN.VERITAS_SPEC");
    EXPECT_EQ(three.idColumn, "surv_name");
    EXPECT_EQ(three.reportId, "3D");
    EXPECT_EQ(three.windowName, "shot3d0");
    EXPECT_EQ(three.reportKey, "zvshot3drep0");
    EXPECT_EQ(three.caption, "3D Shot Points@@");
    EXPECT_EQ(three.clause, "surv_name = 'O''HARA 3-D'");
    ExpectListCount("TAMBRIN.VERITAS_SPEC_3D_HDR", 1);
}

TEST_F(ShotBuilders, IdListsTravelInTheClauseOrThroughTheIdTable)
{
    std::vector<std::string> lines;
    for (const auto& row : Rows("select line_number || version from TGSGOM_HDR order by refnum"))
        lines.push_back(row.at(0));
    ASSERT_GE(lines.size(), 3u);
    std::vector<std::string> ids = {lines[0], lines[2], "NO'LINE"};
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_2D_SHOTPOINTS));
    builder->V_RunReportForIDs(ids, "Post#-1USET#-1");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].idColumn, "LINE_NUMBER||VERSION");
    EXPECT_EQ(recorder.lists[0].extraClause, " in (" + ShotQ(lines[0]) + ", " + ShotQ(lines[2]) + ", 'NO''LINE') ");
    ExpectListCount("TAMBRIN.TGSGOM_HDR", Count("select count(*) from TGSGOM_HDR where line_number || version in (" +
                                                ShotQ(lines[0]) + ", " + ShotQ(lines[2]) + ")"));

    // 1000 survey names go to the table under "3D"
    std::vector<std::string> names;
    for (const auto& row : Rows("select surv_name from VERITAS_SPEC_3D_HDR"))
        names.push_back(row.at(0));
    const long real = static_cast<long>(names.size());
    while (names.size() < 1000)
        names.push_back("NO SURVEY " + std::to_string(names.size()));
    recorder.Clear();
    std::unique_ptr<CKvGenericReportBuilder> three(KvMakeReportBuilder(L_3D_SHOTPOINTS));
    three->V_RunReportForIDs(names, "");
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].extraClause, "");
    EXPECT_EQ(StoredIds("3D").size(), 1000u);
    ExpectListCount("TAMBRIN.VERITAS_SPEC_3D_HDR", real);
}

TEST_F(ShotBuilders, ListedItemsGiveTheAddressBack)
{
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_2D_SHOTPOINTS));
    std::vector<CKvNavKey> keys = ShotKeys({"1", "2"});
    const std::string url = builder->V_RunReportForList(keys, " ");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Returned);
    EXPECT_EQ(recorder.formatted[0].url, url);
    const rbtest::UrlParts parts = rbtest::SplitUrl(url);
    EXPECT_EQ(parts.scheme, "http");
    EXPECT_EQ(parts.netloc, kShotServer);
    EXPECT_EQ(parts.path, "/reports/rwservlet");
    EXPECT_EQ(parts.Value("report"), "shot2d.jsp");
    EXPECT_EQ(parts.Value("DESFORMAT"), "htmlcss");
    EXPECT_EQ(parts.Value("p_dbname"), "TAMBRIN.TGSGOM");
    ASSERT_FALSE(parts.query.empty());
    EXPECT_EQ(parts.query.back().first, "p_clause");
    const std::string clause = parts.Value("p_clause");
    EXPECT_EQ(clause, " refnum in ('1','2',-1)");
    EXPECT_EQ(url.find(CKvGenericReportBuilder::S_GetPassword()), std::string::npos);
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + clause, error)) << error;
    EXPECT_EQ(CountWhere("TAMBRIN.TGSGOM_HDR", clause), 2);

    // the keys' own dataset, owner-qualified; a name that is no plain name
    // gives the marker
    struct Case
    {
        const char* dataset;
        const char* expected;
    } datasets[] = {{"TGSGOM", "TAMBRIN.TGSGOM"}, {"TGSGOM_HDR where 1=1 --", "TAMBRIN.NO_DATASET"}};
    for (const auto& d : datasets) {
        std::vector<CKvNavKey> own = ShotKeys({"1"}, d.dataset);
        EXPECT_EQ(rbtest::SplitUrl(builder->V_RunReportForList(own, " ")).Value("p_dbname"), d.expected);
    }

    // 300 eight-digit ids: cut after the 160th, the one that passes 1800
    // characters
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i)
        many.push_back(std::to_string(10000000 + i));
    std::vector<CKvNavKey> long_ = ShotKeys(many);
    const std::string cut = rbtest::SplitUrl(builder->V_RunReportForList(long_, " ")).Value("p_clause");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Only able to display first 160 items due to size limitation");
    EXPECT_NE(cut.find("'10000159',-1)"), std::string::npos) << cut;

    // through the screen windows' entry, for the 3-D layer too
    recorder.Clear();
    std::vector<CKvNavKey> one = ShotKeys({"3"});
    const std::string three = OpenHtmlReport(one, L_3D_SHOTPOINTS);
    EXPECT_EQ(rbtest::SplitUrl(three).Value("report"), "shot3d.jsp");
    EXPECT_EQ(rbtest::SplitUrl(three).Value("p_dbname"), "TAMBRIN.VERITAS_SPEC");
    ASSERT_EQ(recorder.formatted.size(), 1u);
}

TEST_F(ShotBuilders, TheCombinedReportNamesEveryLayersDatasets)
{
    Store(L_LEASES).Delete("All Report Layer On_Off");
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(L_ALL_LAYERS));
    EXPECT_TRUE(builder->V_RunReport(""));
    ASSERT_EQ(recorder.formatted.size(), 1u);
    const kvrpt::FormattedReport report = recorder.formatted[0];
    EXPECT_EQ(report.shown, kvrpt::Shown::Screen);
    EXPECT_EQ(report.datasets, "");
    const std::string ds = "TAMBRIN.GULF_MEXICO";
    EXPECT_EQ(report.params, "p_dbname=" + ds + ";" + ds + ";" + ds + ";" + ds + ";" + ds + ";" + ds +
                                 "&p_all=1111111&P_CLAUSE=");
    const rbtest::UrlParts parts = rbtest::SplitUrl(report.url);
    EXPECT_EQ(parts.Value("report"), "all.jsp");
    EXPECT_EQ(parts.Value("p_all"), "1111111");
    EXPECT_TRUE(parts.Has("P_CLAUSE"));
    // the Leases' row and the screen windows' entry, which gets ""
    Store(L_LEASES).SetString("All Report Layer On_Off", "1010101");
    recorder.Clear();
    std::vector<CKvNavKey> keys;
    EXPECT_EQ(OpenHtmlReport(keys, L_ALL_LAYERS), "");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(rbtest::SplitUrl(recorder.formatted[0].url).Value("p_all"), "1010101");
    // a map without Leases settings keeps the default row
    CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
    recorder.Clear();
    builder->V_RunReport("");
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(rbtest::SplitUrl(recorder.formatted[0].url).Value("p_all"), "1111111");
    CKvGenericReportBuilder::S_SetSettingsMgr(manager.get());
}

TEST_F(ShotBuilders, RequestsThatRunNothing)
{
    std::unique_ptr<CKvGenericReportBuilder> two(KvMakeReportBuilder(L_2D_SHOTPOINTS));
    std::vector<CKvNavKey> none;
    EXPECT_EQ(two->V_RunReportForList(none, " "), "");
    std::vector<CKvDispPickedItem*> nothing;
    two->V_RunReportForItem(nothing);
    std::vector<std::string> noIds;
    two->V_RunReportForIDs(noIds, "");
    EXPECT_TRUE(two->V_RunReport("anything"));
    two->V_RunReportForArea("'17705'", "ALL");
    // item and id reports need "List Report"
    two->V_SetSelectedFormat("Default Report");
    std::vector<std::string> ids = {"EW-10011"};
    two->V_RunReportForIDs(ids, "");
    Pick(L_2D_SHOTPOINTS, "1");
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShotBuilders, TheLayersRegisterTheirBuilders)
{
    for (E_Layer layer : {L_2D_SHOTPOINTS, L_3D_SHOTPOINTS, L_ALL_LAYERS}) {
        KvReportBuilderEntry entry;
        ASSERT_TRUE(KvFindReportBuilder(layer, entry));
        EXPECT_EQ(entry.code, layer);
        std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(layer));
        EXPECT_EQ(builder->GetLayer(), layer);
    }
    CKv2DShotReportBuilder line(L_2D_SHOTPOINTS);
    line.SetConfString("1");
    line.SetFormats({"List Report"});
    CKv2DShotReportBuilder copy = line;
    EXPECT_EQ(copy.GetConfString(), "1");
    EXPECT_EQ(copy.GetFormatVector(), line.GetFormatVector());
}
