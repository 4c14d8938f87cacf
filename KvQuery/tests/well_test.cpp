// The well query builder: the well join, the column qualification, wells
// by surface or bottom location, proposed depth, mud weight, prospects, the
// scout-only criteria and the detail check boxes.
#include "query_env.h"

#include "KvWellQueryBuilder.h"

using namespace qtest;

namespace {

std::string WellTables(const std::string& ds, bool completions = true)
{
    const std::string o = "TAMBRIN." + ds;
    return o + "_well_hdr h, " + o + "_well_offshore o, " + o + "_well_loc l" +
           (completions ? ",TAMBRIN.GULF_MEXICO_well_dizi wc" : "");
}

const std::string kFullJoin = " and  h.refnum = o.refnum and h.refnum = l.refnum and wc.well_id(+) = h.well_id";
const std::string kScoutJoin = " and  h.refnum = o.refnum and h.refnum = l.refnum";

class Well : public QueryDb
{
protected:
    Ids Run(const std::string& tables = WellTables("GULF_MEXICO"))
    {
        CKvWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE", tables, "h.well_id", kOwner, " and 1 = 1");
        Ids ids = Result(builder, "h.well_id", "WE");
        m_where = builder.GetStrWhere();
        return ids;
    }

    Ids RunScout()
    {
        Set("DATASET", "SCOUT");
        return Run(WellTables("SCOUT", false));
    }

    void SubLayer(const std::string& subLayer, const std::vector<std::string>& datasets)
    {
        std::vector<std::string> usets;
        for (std::size_t i = 0; i < datasets.size(); ++i) {
            usets.push_back("USET#" + std::to_string(i));
            m_settings.SetString("Post#1\\" + subLayer + "\\" + usets.back() + "\\DATASET", datasets[i]);
        }
        m_settings.SetVecString("Post#1\\" + subLayer + "\\USET_LIST", usets);
    }

    void Range(const std::string& name, double min, double max, const std::string& column, bool include = true)
    {
        Field(name, 5);
        Set(name + "\\MINIMUM", min);
        Set(name + "\\MAXIMUM", max);
        Set(name + "\\COLUMN_NAME", column);
        Set(name + "\\SELECT", include);
    }

    std::string m_where;
};

TEST_F(Well, JoinFollowsTheCompletionTableOfTheTableExpression)
{
    EXPECT_EQ(Run(), (Ids{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(m_where, kFullJoin + " and 1 = 1");
    EXPECT_EQ(RunScout(), (Ids{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(m_where, kScoutJoin + " and 1 = 1");
    // a dataset name holding SCOUT with the completions listed keeps their join:
    // one row per well
    Set("DATASET", kDataset);
    const std::string tables = WellTables("SCOUT", false) + ", TAMBRIN.GULF_MEXICO_well_dizi wc";
    EXPECT_EQ(Run(tables), (Ids{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(Count("select h.well_id from " + tables + " where rownum != 0 " + m_where), 4);
}

TEST_F(Well, KnownColumnsAreQualifiedOnce)
{
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"WELL_ID", "H.WELL_ID"}, {"tvd", "tvd"},           {"WATER_DEPTH", "O.WATER_DEPTH"},
        {"H.TVD", "H.TVD"},       {"SPUD_DATE", "H.SPUD_DATE"}, {"OPERATOR", "H.OPERATOR"}};
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        fields.push_back("F" + std::to_string(i));
        Set(fields.back() + "\\COLUMN_NAME", columns[i].first);
    }
    Set("USED_FIELDS", fields);
    for (int builders = 0; builders < 2; ++builders) {
        CKvWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE", WellTables(kDataset), "h.well_id", kOwner,
                                    std::string());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string column;
            m_settings.GetString(kKey + "\\" + fields[i] + "\\COLUMN_NAME", column);
            EXPECT_EQ(column, columns[i].second) << builders;
        }
    }
}

TEST_F(Well, WellsBySurfaceOrBottomLocation)
{
    struct Case
    {
        std::string area;
        bool bottomOnly, include;
        Ids wells;
    };
    const Case cases[] = {
        {"17708", false, true, {"W2", "W4"}}, // W2 drilled from 17708, W4 into it
        {"17708", true, true, {"W4"}},
        {"17708", false, false, {"W1", "W3"}},
        {"17707", true, true, {"W1", "W2"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        AreaField("ABE", "stcode", {c.area}, {}, c.include);
        Set("ABE\\ABE_WE_BOTT_ONLY", c.bottomOnly);
        EXPECT_EQ(Run(), c.wells) << c.area << " " << c.bottomOnly << " " << c.include;
    }
    // the completions have location columns of the same names
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Well, ProposedDepthAndMudWeightRanges)
{
    struct Case
    {
        const char* name;
        double min, max;
        bool include;
        Ids wells;
    };
    const Case cases[] = {
        {"PROP_TVD", 10000, 20000, true, {"W2", "W4"}},
        {"PROP_TVD", 12000, -1000, true, {"W4"}}, // one limit is strict
        {"PROP_TVD", 10000, 20000, false, {"W1", "W3"}},
        {"MUD_WEIGHT", 12.5, -1000, true, {"W2", "W4"}},
        {"MUD_WEIGHT", -1000, -1000, true, {"W1", "W2", "W3", "W4"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        Range(c.name, c.min, c.max, std::string(c.name) == "PROP_TVD" ? "prop_tvd" : "mud_wt", c.include);
        EXPECT_EQ(Run(), c.wells) << c.name << " " << c.min << " " << c.include;
    }
}

TEST_F(Well, ProspectNamesWithoutTheWellJoin)
{
    ListField("WELL_PROSPECT", {"MARS", "BIG*"}, "not_used");
    EXPECT_EQ(Run(), (Ids{"W1", "W2"}));
    // one batch of names and one wildcard statement, neither with the well join
    const std::vector<std::string> batches = Statements("select  well_id from");
    EXPECT_EQ(batches.size(), 2u);
    for (const std::string& sql : batches)
        EXPECT_EQ(sql.find("O.REFNUM"), sql.find("o.refnum")) << sql;
}

TEST_F(Well, ProductionDateFieldIsNoDateCriterion)
{
    Field("PROD_DATE", 4);
    Set("PROD_DATE\\COLUMN_NAME", "spud_date");
    Set("PROD_DATE\\MINIMUM", "01/01/2010");
    EXPECT_EQ(Run(), (Ids{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(m_where, kFullJoin + " and 1 = 1");
}

TEST_F(Well, RemarkSearchOfScoutDatasets)
{
    Set("SEARCH_STRING", "bay's edge");
    Set("SEARCH_STRING\\ON_OFF", true);
    Set("SEARCH_STRING\\SELECT", true);
    EXPECT_EQ(RunScout(), (Ids{"W2"}));
    ASSERT_EQ(Statements("select well_id from TAMBRIN.SCOUT_weh_hdr h").size(), 1u);
    EXPECT_NE(Statements("select well_id from TAMBRIN.SCOUT_weh_hdr h")[0].find("remark  like '%BAY''S EDGE%'"),
              std::string::npos);
    Set("SEARCH_STRING\\SELECT", false);
    EXPECT_EQ(RunScout(), (Ids{"W1", "W2", "W4"}));
    Set("SEARCH_STRING\\ON_OFF", false);
    EXPECT_EQ(RunScout().size(), 4u);
}

TEST_F(Well, WellClassAndReportStatusOfScoutDatasets)
{
    struct Case
    {
        const char* key;
        int value;
        Ids wells;
    };
    const Case cases[] = {
        {"WELL_CLASS", 1, {"W1", "W2", "W3", "W4"}}, {"WELL_CLASS", 2, {"W1", "W3"}}, {"WELL_CLASS", 3, {"W2", "W4"}},
        {"WELL_CLASS", 4, {}},                       {"RPT_STATUS", 2, {"W2", "W3"}}, {"RPT_STATUS", 3, {"W1", "W4"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set(c.key, c.value);
        EXPECT_EQ(RunScout(), c.wells) << c.key << " " << c.value;
    }
    EXPECT_EQ(Statements(" where  not ( revision_date >= (select max(revision_date) from TAMBRIN.SCOUT_well_hdr))")
                  .size(),
              1u);
}

TEST_F(Well, ScoutCriteriaFollowTheDatasetNameExactly)
{
    Set("WELL_CLASS", 2);
    Set("DATASET", "scout");
    EXPECT_EQ(Run(WellTables("SCOUT", false)), (Ids{"W1", "W3"}));
    Set("DATASET", "SCOUT2");
    EXPECT_EQ(Run(WellTables("SCOUT", false)).size(), 4u);
}

TEST_F(Well, DetailCheckBoxesLookInTheSubLayersDatasets)
{
    Field("CHECK_DIR", 10);
    SubLayer("MUL_WELLDIR", {"DIRA", "DIRB"});
    Set("CHECK_DIR\\SELECT", true);
    EXPECT_EQ(Run(), (Ids{"W1", "W3"}));
    Set("CHECK_DIR\\SELECT", false);
    EXPECT_EQ(Run(), (Ids{"W2", "W4"}));
}

TEST_F(Well, LogImagesFallBackToTheSharedIndex)
{
    Field("CHECK_IMAGE", 10);
    Set("CHECK_IMAGE\\SELECT", true);
    EXPECT_EQ(Run(), (Ids{"W4"}));
    SubLayer("MUL_LOGIMAGE", {"LOGA"});
    EXPECT_EQ(Run(), (Ids{"W2"}));
}

TEST_F(Well, SubLayerWithoutDatasetIsReportedAndSkipped)
{
    Field("CHECK_DIR", 10);
    SubLayer("MUL_WELLDIR", {"", "DIRA"});
    Set("CHECK_DIR\\SELECT", true);
    EXPECT_EQ(Run(), (Ids{"W1"}));
    EXPECT_EQ(Messages().size(), 1u);
}

} // namespace
