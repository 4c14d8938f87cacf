// The field-family builders: prospects (header/block join, area criterion
// by row id), pools, and the field builder's area, operator, partner and
// lease criteria through the field blocks and the lease tables.
#include "query_env.h"

#include "KvFieldQueryBuilder.h"
#include "KvPoolQueryBuilder.h"
#include "KvPrspQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kProspects =
    "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS pblk, TAMBRIN.GULF_MEXICO_PROSPECT_HDR prsp";
const std::string kProspectId = "ROWIDTOCHAR(PRSP.ROWID)";

class FieldFamily : public QueryDb
{
protected:
    // Row ids of the prospect headers with these reference numbers.
    Ids ProspectRows(const std::string& refnums)
    {
        return Column("select rowidtochar(rowid) from TAMBRIN.GULF_MEXICO_PROSPECT_HDR where refnum in (" + refnums +
                      ")");
    }

    Ids Prospects(bool joinBlocks = true)
    {
        CKvPrspQueryBuilder builder(&m_settings, kKey, m_machine, "WR", kProspects, kProspectId, kOwner, joinBlocks,
                                    std::string());
        Ids ids = Result(builder, kProspectId, "WR");
        m_where = builder.GetStrWhere();
        return ids;
    }

    Ids Fields(const std::string& idColumn = "field_name")
    {
        CKvFieldQueryBuilder builder(&m_settings, kKey, m_machine, "FF", "TAMBRIN.GULF_MEXICO_FIELD_HDR ", idColumn,
                                     kOwner, std::string());
        return Result(builder, idColumn, "FF");
    }

    std::string m_where;
};

TEST_F(FieldFamily, ProspectsByTheBlocksTheyLieIn)
{
    AreaField("ABE", "stcode", {"17707"}, {});
    EXPECT_EQ(Prospects(), ProspectRows("1, 3"));
    AreaField("ABE", "stcode", {"17707"}, {}, false);
    EXPECT_EQ(Prospects(), ProspectRows("2"));
    const std::vector<std::string> queries = Statements("SELECT  rowidtochar(prsp.rowid)  FROM");
    ASSERT_FALSE(queries.empty());
    EXPECT_NE(queries[0].find(" and  PRSP.refnum = PBLK.refnum   UNION "), std::string::npos) << queries[0];
}

TEST_F(FieldFamily, ProspectJoinTiesHeadersToTheirBlocks)
{
    ListField("NAME", {"MARLIN"}, "prsp.prospect_name");
    EXPECT_EQ(Prospects(), ProspectRows("3"));
    EXPECT_EQ(m_where, " and  (prsp.prospect_name = 'MARLIN')  and  PRSP.refnum = PBLK.refnum  ");
    // without the join a header pairs with every block row
    EXPECT_EQ(Prospects(false), ProspectRows("3"));
    EXPECT_EQ(m_where, " and  (prsp.prospect_name = 'MARLIN') ");
    EXPECT_EQ(Count("select prsp.refnum from " + kProspects + " where rownum != 0 " + m_where), 4);
}

TEST_F(FieldFamily, PoolBuilderHasNoExtraClause)
{
    ListField("PLAY", {"PLAY1"}, "play_name");
    CKvPoolQueryBuilder builder(&m_settings, kKey, m_machine, "PO", "TAMBRIN.GULF_MEXICO_POOL_HDR", "pool_name",
                                kOwner);
    EXPECT_EQ(Result(builder, "pool_name", "PO"), (Ids{"P-A", "P-C"}));
    EXPECT_EQ(builder.GetStrWhere(), " and  (play_name = 'PLAY1') ");
}

TEST_F(FieldFamily, FieldCriteriaGoThroughBlocksAndLeases)
{
    struct Case
    {
        const char* name;
        int controlType;
        std::vector<std::string> values;
        bool include;
        Ids fields;
    };
    const Case cases[] = {
        {"OPERATOR", 1, {"ALPHA OIL"}, true, {"EI 100", "SM 200"}},
        {"OPERATOR", 1, {"ALPHA OIL"}, false, {"SS 330"}},
        {"OPERATOR", 1, {"O'NEIL ENERGY", "GAM*"}, true, {"SS 330"}},
        {"PARTNER", 6, {"GAMMA"}, true, {"SM 200", "SS 330"}},
        {"PARTNER", 6, {"BETA*"}, true, {"EI 100"}},
        {"LEASE", 1, {"G00101"}, true, {"EI 100"}},
        {"LEASE", 1, {}, true, {}},
        {"LEASE", 1, {}, false, {"EI 100", "SM 200", "SS 330"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField(c.name, c.values, "not_used", c.include, c.controlType);
        EXPECT_EQ(Fields(), c.fields) << c.name << " " << (c.values.empty() ? "" : c.values[0]) << " " << c.include;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(FieldFamily, FieldNameMustMatchExactly)
{
    // another spelling is an ordinary list on its own column
    ListField("Operator", {"SS 330"}, "field_name");
    EXPECT_EQ(Fields(), (Ids{"SS 330"}));
}

TEST_F(FieldFamily, FieldListsWithoutSelectKeepAndIgnoreTheirListFile)
{
    Field("LEASE", 1);
    Set("LEASE", std::vector<std::string>{"G00330"});
    Set("LEASE\\LIST_FILE", WriteFile("leases.lst", "G00100\n"));
    Set("LEASE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Fields(), (Ids{"SS 330"}));
}

TEST_F(FieldFamily, ManyOperatorsRunInSeveralStatements)
{
    std::vector<std::string> names;
    for (int i = 0; i < 249; ++i)
        names.push_back("NOBODY " + std::to_string(i));
    names.push_back("BETA GAS");
    ListField("OPERATOR", names, "not_used");
    EXPECT_EQ(Fields(), (Ids{"EI 100"}));
    EXPECT_EQ(Statements("select field_name from TAMBRIN.GULF_MEXICO_field_blocks where lease_number in").size(), 3u);
}

TEST_F(FieldFamily, FieldAreaCriterionSelectsFieldNames)
{
    AreaField("ABE", "stcode", {"17708"}, {"201"});
    EXPECT_EQ(Fields("upper(field_name)"), (Ids{"SM 200"}));
    EXPECT_EQ(Statements("SELECT  field_name  FROM TAMBRIN.GULF_MEXICO_field_blocks").size(), 1u);
}

} // namespace
