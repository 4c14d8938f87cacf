// Play, pool, reservoir and sand reports: list reports only, each over a
// list of datasets of related layers; the conditions parse as Oracle SQL
// and select the items a query written by hand selects on the demo
// database.
#include "reportbuilder_support.h"

#include "builderchecks_support.h"

#include "KvPlayReportBuilder.h"
#include "KvPoolReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvResReportBuilder.h"
#include "KvSandReportBuilder.h"
#include "KvSettings.h"

#include <memory>

namespace {

// What each builder hands the list report, and where its items are.
struct SubLayerRow
{
    E_Layer layer;
    const char* className;
    const char* kind;
    const char* reportId;
    const char* key;
    const char* runName, *idsName;
    const char* runTitle, *itemTitle, *idsTitle; // itemTitle null: no pick report
    const char* runColumn, *itemColumn, *idsColumn;
    const char* table;                           // the layer's table of the demo data set
    const char* runName_, *idName;               // its columns of V_RunReport's and of the ids
};

const SubLayerRow SUBLAYER_ROWS[] = {
    {L_PLAYS, "CKvPlayReportBuilder", "fplay", "FP", "play0", "zvfplayrep0", "fplay", "Plays", nullptr, "Plays",
     " play_name ", nullptr, "play_name", "TAMBRIN.GULF_MEXICO_PLAY_HDR", "play_name", "play_name"},
    {L_POOLS, "CKvPoolReportBuilder", "fpool", "FO", "pool0", "zvfpoolrep0", "fpool", "Pools", nullptr, "Pools",
     " POOL_NAME ", nullptr, "POOL_NAME", "TAMBRIN.GULF_MEXICO_POOL_HDR", "pool_name", "pool_name"},
    {L_RESERVOIRS, "CKvResReportBuilder", "fres", "FR", "res0", "zvfresrep0", "zvfresrep0", "Reservoirs",
     "Reservoirs@@", "Reservoirs@@", " res_code ", " res_code ", "res_name", "TAMBRIN.GULF_MEXICO_RES_HDR", "res_code",
     "res_name"},
    {L_SANDS, "CKvSandReportBuilder", "fsand", "FS", "sand0", "zvfsandrep0", "zvfsandrep0", "Sands", "Sands@@", "Sands",
     " sand_name ", " sand_name ", " sand_name ", "TAMBRIN.GULF_MEXICO_SANDS_HDR", "sand_name", "sand_name"},
};

class SubLayerBuilders : public rbpick::BuilderDb
{
protected:
    SubLayerBuilders()
        : BuilderDb(100, 400)
    {
    }

    void SetUp() override
    {
        BuilderDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const SubLayerRow& row : SUBLAYER_ROWS)
            UseDataset(row.layer, "GULF_MEXICO");
        // two well user sets, and two of completions under the wells' store
        CKvSettings& wells = Store(L_WELLS);
        wells.SetVecString("POST_LIST", {"Post#1"});
        wells.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2"});
        wells.SetString("Post#1\\USET#1\\DATASET", "TEST");
        wells.SetString("Post#1\\USET#2\\DATASET", "SCOUT");
        wells.SetVecString("Post#1\\MUL_WELLCOMP\\USET_LIST", {"USET#1", "USET#2"});
        wells.SetString("Post#1\\MUL_WELLCOMP\\USET#1\\DATASET", "GULF_MEXICO");
        wells.SetString("Post#1\\MUL_WELLCOMP\\USET#2\\DATASET", "TEST");
        Sql({"insert into TAMBRIN.GULF_MEXICO_PLAY_HDR (play_name) values ('O''NEIL')"});
    }

    std::unique_ptr<CKvGenericReportBuilder> Make(E_Layer layer)
    {
        return std::unique_ptr<CKvGenericReportBuilder>(KvMakeReportBuilder(layer));
    }
};

const char* const SUBLAYER_GM = "TAMBRIN.GULF_MEXICO";

} // namespace

TEST_F(SubLayerBuilders, AreGivenForTheirLayers)
{
    for (const SubLayerRow& row : SUBLAYER_ROWS) {
        KvReportBuilderEntry entry;
        ASSERT_TRUE(KvFindReportBuilder(row.layer, entry));
        EXPECT_EQ(entry.className, row.className);
        EXPECT_EQ(entry.code, row.layer);
        EXPECT_EQ(Make(row.layer)->GetLayer(), row.layer);
    }
    EXPECT_NE(dynamic_cast<CKvSandReportBuilder*>(Make(L_SANDS).get()), nullptr);
}

TEST_F(SubLayerBuilders, QueriesListTheirItems)
{
    for (const SubLayerRow& row : SUBLAYER_ROWS) {
        SCOPED_TRACE(row.className);
        const auto names = Rows("select " + std::string(row.runName_) + " from " + row.table + " order by 1");
        ASSERT_FALSE(names.empty());
        const std::string clause = std::string(row.table) + " where rownum != 0  and " + row.runName_ + " = '" +
                                   names[0][0] + "'";
        for (const char* format : {"Default Report", "PDF Report", ""}) {
            Format(row.layer, format);
            EXPECT_FALSE(Make(row.layer)->V_RunReport(clause));
        }
        EXPECT_TRUE(recorder.lists.empty());
        Format(row.layer, "List Report");
        recorder.Clear();
        EXPECT_TRUE(Make(row.layer)->V_RunReport(clause));
        ExpectList(row.table, "", CountWhere(row.table, std::string(row.runName_) + " = '" + names[0][0] + "'"));
        const kvrpt::ListReport& r = recorder.lists[0];
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.idColumn, row.runColumn);
        EXPECT_EQ(r.extraClause, " in (select " + std::string(row.runName_) + " FROM " + clause + ")");
        EXPECT_EQ(r.reportId, row.reportId);
        EXPECT_EQ(r.windowName, row.key);
        EXPECT_EQ(r.reportKey, row.runName);
        EXPECT_EQ(r.caption, row.runTitle);
        // the ids a query left in the table
        std::vector<std::string> stored = {names[0][0]};
        ASSERT_TRUE(Make(row.layer)->InsertTempTable(stored, row.reportId));
        recorder.Clear();
        EXPECT_TRUE(Make(row.layer)->V_RunReport(""));
        ExpectList(row.table, "", CountWhere(row.table, std::string(row.runName_) + " = '" + names[0][0] + "'"));
        EXPECT_EQ(recorder.lists[0].clause, StoredIdsCondition(row.runColumn, row.reportId));
        recorder.Clear();
    }
}

TEST_F(SubLayerBuilders, IdListsShortAndLong)
{
    for (const SubLayerRow& row : SUBLAYER_ROWS) {
        SCOPED_TRACE(row.className);
        const auto names = Rows("select distinct " + std::string(row.idName) + " from " + row.table + " order by 1");
        ASSERT_FALSE(names.empty());
        std::vector<std::string> ids = {names[0][0], "O'NEIL", "NONE"};
        recorder.Clear();
        const long expected = CountWhere(row.table, std::string(row.idName) + " in ('" + names[0][0] + "', 'O''NEIL')");
        Format(row.layer, "Default Report");
        Make(row.layer)->V_RunReportForIDs(ids, "");
        EXPECT_TRUE(recorder.lists.empty());
        Format(row.layer, "List Report");
        for (const size_t count : {ids.size(), size_t(1000)}) {
            while (ids.size() < count)
                ids.push_back("FILL " + std::to_string(ids.size()));
            recorder.Clear();
            Make(row.layer)->V_RunReportForIDs(ids, "Post#-1USET#-1");
            ExpectList(row.table, "", expected);
            const kvrpt::ListReport& r = recorder.lists[0];
            EXPECT_EQ(r.idColumn, row.idsColumn);
            EXPECT_EQ(r.windowName, row.key);
            EXPECT_EQ(r.reportKey, row.idsName);
            EXPECT_EQ(r.caption, row.idsTitle);
            if (count < 1000) {
                EXPECT_EQ(r.extraClause, " in ('" + names[0][0] + "', 'O''NEIL', 'NONE') ");
            } else {
                EXPECT_EQ(r.clause, StoredIdsCondition(row.idsColumn, row.reportId));
                EXPECT_EQ(StoredIds(row.reportId).size(), 1000u);
            }
        }
    }
}

TEST_F(SubLayerBuilders, PicksOfReservoirsAndSands)
{
    for (const SubLayerRow& row : SUBLAYER_ROWS) {
        SCOPED_TRACE(row.className);
        const auto names = Rows("select " + std::string(row.runName_) + " from " + row.table + " order by 1");
        ASSERT_FALSE(names.empty());
        for (const char* format : {"Default Report", "List Report"}) {
            Format(row.layer, format);
            rbpick::Picks picks;
            picks.Add(row.layer, C_CULT_ALPHA_TEXT, names[0][0]).Add(row.layer, C_CULT_ALPHA_TEXT, "NONE");
            Make(row.layer)->V_RunReportForItem(picks.List());
        }
        if (!row.itemTitle) {
            EXPECT_TRUE(recorder.lists.empty());
            continue;
        }
        ExpectList(row.table, "", CountWhere(row.table, std::string(row.runName_) + " = '" + names[0][0] + "'"));
        const kvrpt::ListReport& r = recorder.lists[0];
        EXPECT_EQ(r.idColumn, row.itemColumn);
        EXPECT_EQ(r.extraClause, " in ('" + names[0][0] + "')");
        EXPECT_EQ(r.reportKey, row.runName);
        EXPECT_EQ(r.caption, row.itemTitle);
        recorder.Clear();
        rbpick::Picks none;
        Make(row.layer)->V_RunReportForItem(none.List());
        none.AddUnresolved(row.layer, C_CULT_ALPHA_TEXT);
        Make(row.layer)->V_RunReportForItem(none.List());
        EXPECT_TRUE(recorder.lists.empty());
    }
}

TEST_F(SubLayerBuilders, DatasetListsOfRelatedLayers)
{
    CKvSettings& res = Store(L_RESERVOIRS);
    res.SetVecString("Post#2\\USET_LIST", {"USET#3"});
    res.SetString("Post#2\\USET#3\\DATASET", "RES_TWO");
    Store(L_PLAYS).SetVecString("POST_LIST", {});
    for (const SubLayerRow& row : SUBLAYER_ROWS)
        Format(row.layer, "List Report");
    const std::string gm = SUBLAYER_GM;
    const std::string none = "TAMBRIN.NO_DATASET";
    const std::string wells = "TAMBRIN.TEST,TAMBRIN.SCOUT", completions = "TAMBRIN.GULF_MEXICO,TAMBRIN.TEST";
    struct Case
    {
        E_Layer layer;
        int entry; // 0 V_RunReport, 1 V_RunReportForIDs, 2 a pick in Post#2, USET#3
        std::string datasets;
    };
    // the plays have no posts: the owner's NO_DATASET in their entry; the
    // wells and completions give every user set except to V_RunReport
    const std::vector<Case> cases = {
        {L_PLAYS, 0, none + ";" + gm + ";" + gm + ";" + gm},
        {L_POOLS, 1, gm + ";" + none + ";" + gm + ";" + gm},
        {L_RESERVOIRS, 0, gm + ";" + gm + ";" + gm + ";TAMBRIN.TEST;TAMBRIN.GULF_MEXICO"},
        {L_RESERVOIRS, 1, gm + ";" + gm + ";" + gm + ";" + wells + ";" + completions},
        {L_RESERVOIRS, 2, "TAMBRIN.RES_TWO;" + gm + ";" + gm + ";" + wells + ";" + completions},
        {L_SANDS, 2, none + ";" + none + ";" + gm + ";" + gm + ";" + wells + ";" + completions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " entry " + std::to_string(c.entry));
        recorder.Clear();
        std::unique_ptr<CKvGenericReportBuilder> builder = Make(c.layer);
        if (c.entry == 0) {
            builder->V_RunReport("");
        } else if (c.entry == 1) {
            std::vector<std::string> ids = {"A"};
            builder->V_RunReportForIDs(ids, "");
        } else {
            rbpick::Picks picks;
            picks.Add(c.layer, C_CULT_ALPHA_TEXT, "A", 2, 3);
            builder->V_RunReportForItem(picks.List());
        }
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_EQ(recorder.lists[0].dataset, c.datasets);
    }
}
