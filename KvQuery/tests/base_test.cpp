// The query-builder base: result forms, extra clause, id-set algebra, the
// temporary id table, parenthesis closing, control types, the column-type
// cache and the ZV interface files.
#include "query_env.h"

#include "KvQueryBuilder.h"
#include "kvfs.h"

#include <sys/stat.h>

#include <fstream>

using namespace qtest;

namespace {

// Opens the protected id-set operations to the tests.
class OpenBuilder : public CKvQueryBuilder
{
public:
    using CKvQueryBuilder::CKvQueryBuilder;
    using CKvQueryBuilder::InsertTempTable;
    using CKvQueryBuilder::MergeSets;
    using CKvQueryBuilder::RunQuery;

    IdSet Running() const { return m_pIdSet ? *m_pIdSet : IdSet(); }
    bool Positive() const { return m_bIdSetPositive; }
};

class Base : public QueryDb
{
protected:
    OpenBuilder Make(const std::string& extra = std::string(), const std::string& table = kBlocks,
                     const std::string& idColumn = "refnum")
    {
        return OpenBuilder(&m_settings, kKey, m_machine, "LB", table, idColumn, kOwner, extra);
    }
};

TEST_F(Base, NoCriteriaGiveTheExtraClauseAsWhereString)
{
    OpenBuilder builder = Make(" and refnum < 4");
    bool plain = false;
    EXPECT_EQ(Result(builder, "refnum", "LB", &plain), (Ids{"1", "2", "3"}));
    EXPECT_TRUE(plain);
    EXPECT_EQ(builder.GetStrWhere(), " and refnum < 4");
    EXPECT_EQ(builder.GetStrTable(), kBlocks);
    EXPECT_TRUE(TempIds("LB").empty());
}

TEST_F(Base, IdTableFormWhenPlainIsNotAllowed)
{
    OpenBuilder builder = Make(" and refnum < 4");
    bool plain = true;
    EXPECT_EQ(Result(builder, "refnum", "LB", &plain, false), (Ids{"1", "2", "3"}));
    EXPECT_FALSE(plain);
}

TEST_F(Base, QueryFilterFalseDropsTheExtraClauseInBothForms)
{
    Set("QUERY_FILTER", false);
    OpenBuilder plainBuilder = Make(" and refnum < 4");
    EXPECT_EQ(Result(plainBuilder, "refnum", "LB").size(), 10u);
    EXPECT_EQ(plainBuilder.GetStrWhere(), "");
    OpenBuilder idBuilder = Make(" and refnum < 4");
    EXPECT_EQ(Result(idBuilder, "refnum", "LB", nullptr, false).size(), 10u);
}

TEST_F(Base, MergeSetsFollowsThePolarityOfBothSets)
{
    struct Case
    {
        const char* name;
        CKvQueryBuilder::IdSet first;
        bool firstPositive;
        CKvQueryBuilder::IdSet second;
        bool secondPositive;
        CKvQueryBuilder::IdSet expected;
        bool expectedPositive;
    };
    const Case cases[] = {
        {"keep and keep intersect", {"1", "2", "3"}, true, {"2", "3", "4"}, true, {"2", "3"}, true},
        {"drop and drop accumulate", {"1", "2"}, false, {"2", "5"}, false, {"1", "2", "5"}, false},
        {"keep minus drop", {"1", "2", "3"}, true, {"2", "9"}, false, {"1", "3"}, true},
        {"drop then keep turns positive", {"1", "2"}, false, {"1", "3", "4"}, true, {"3", "4"}, true},
        {"empty keep empties", {"1", "2"}, true, {}, true, {}, true},
    };
    for (const Case& c : cases) {
        OpenBuilder builder = Make();
        builder.MergeSets(std::make_unique<CKvQueryBuilder::IdSet>(c.first), c.firstPositive);
        EXPECT_EQ(builder.Running(), c.first) << c.name;
        EXPECT_EQ(builder.Positive(), c.firstPositive) << c.name;
        builder.MergeSets(std::make_unique<CKvQueryBuilder::IdSet>(c.second), c.secondPositive);
        EXPECT_EQ(builder.Running(), c.expected) << c.name;
        EXPECT_EQ(builder.Positive(), c.expectedPositive) << c.name;
    }
}

TEST_F(Base, TemporaryIdsAreWrittenInStatementsOfAHundredRows)
{
    for (int count : {250, 200, 1}) {
        CKvQueryBuilder::IdSet ids;
        for (int i = 0; i < count; ++i)
            ids.insert("ID" + std::to_string(1000 + i));
        OpenBuilder builder = Make();
        const std::size_t before = Statements("insert into TAMBRIN.tam2000_rpt_refnums").size();
        builder.InsertTempTable(ids);
        const std::size_t statements = Statements("insert into TAMBRIN.tam2000_rpt_refnums").size() - before;
        EXPECT_EQ(statements, static_cast<std::size_t>((count + 99) / 100)) << count;
        EXPECT_EQ(TempIds("LB"), ids) << count;
    }
    // an empty set only removes this caller's earlier rows
    OpenBuilder builder = Make();
    builder.InsertTempTable({});
    EXPECT_TRUE(TempIds("LB").empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Base, TemporaryRowsOfOtherReportsAndMachinesStay)
{
    std::string error;
    ASSERT_TRUE(Execute({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "', 'LE', 'KEEP1')",
                         "insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('OTHER-PC', 'LB', 'KEEP2')"},
                        error))
        << error;
    OpenBuilder builder = Make();
    builder.InsertTempTable({"O'NEIL", "A"});
    EXPECT_EQ(TempIds("LB"), (Ids{"A", "O'NEIL"}));
    EXPECT_EQ(TempIds("LE"), (Ids{"KEEP1"}));
    EXPECT_EQ(Column("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'OTHER-PC'"), (Ids{"KEEP2"}));
}

TEST_F(Base, RunQueryClosesOpenParenthesesOutsideLiterals)
{
    OpenBuilder builder = Make();
    // two open parentheses of the statement itself
    EXPECT_EQ(*builder.RunQuery("select refnum from " + kBlocks + " where (refnum in (select refnum from " + kBlocks +
                                " where (lbnum = 100"),
              (Ids{"1", "2"}));
    // a parenthesis inside a literal is text, not syntax
    EXPECT_EQ(*builder.RunQuery("select refnum from " + kBlocks + " where (nvl(lbext, ')') = ')' and lbnum = 101"),
              (Ids{"3"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Base, RunQueryShowsADatabaseErrorAndAddsNothing)
{
    OpenBuilder builder = Make();
    auto into = std::make_unique<CKvQueryBuilder::IdSet>(CKvQueryBuilder::IdSet{"kept"});
    EXPECT_EQ(*builder.RunQuery("select refnum from TAMBRIN.NO_SUCH_TABLE", std::move(into)), (Ids{"kept"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(Base, ControlTypesReachTheirCriteria)
{
    // 2 is a list, 3 and unknown codes are skipped, a field without a type too
    ListField("L2", {"17708"}, "AREACODE", true, 2);
    ListField("L3", {"17707"}, "AREACODE", true, 3);
    ListField("L12", {"17707"}, "AREACODE", true, 12);
    Set("NOTYPE", std::vector<std::string>{"17709"});
    Set("NOTYPE\\COLUMN_NAME", "AREACODE");
    Set("USED_FIELDS", std::vector<std::string>{"L2", "L3", "L12", "NOTYPE"});
    OpenBuilder builder = Make();
    EXPECT_EQ(Result(builder, "refnum", "LB"), (Ids{"5", "6"}));
}

TEST_F(Base, CriteriaStringIsWrittenToTheZVFiles)
{
    ListField("AREA", {"17709"}, "AREACODE");
    OpenBuilder builder = Make(" and refnum > 0");
    EXPECT_EQ(Result(builder, "refnum", "LB"), (Ids{"7", "8", "10"}));
    std::string sql;
    ASSERT_TRUE(kvfs::ReadFile((WorkFolder() / "output" / "ZVField.sql").string(), sql));
    EXPECT_EQ(sql, builder.GetStrWhere().substr(0, builder.GetStrWhere().size() - std::string(" and refnum > 0").size()));
    EXPECT_EQ(sql.find(" and  ("), 0u);

    std::string path, ini;
    std::filesystem::create_directories(WorkFolder() / "settings");
    ASSERT_TRUE(builder.CreateZVFieldInterfaceFile(path));
    ASSERT_TRUE(kvfs::ReadFile(kvfs::NativePath(path), ini));
    EXPECT_EQ(ini, "TAMBRIN.GULF_MEXICO\nLB\n1\n");
}

// A query whose criteria the file holds already leaves the file as it is
// (the same file, not a new one renamed over it); other criteria, or bytes
// changed beside the program, are written.
TEST_F(Base, TheCriteriaFileIsWrittenWhenItsBytesDiffer)
{
    const std::filesystem::path file = WorkFolder() / "output" / "ZVField.sql";
    auto held = [&] {
        std::string bytes;
        EXPECT_TRUE(kvfs::ReadFile(file.string(), bytes));
        return bytes;
    };
    auto inode = [&] {
        struct stat st{};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        return st.st_ino;
    };
    ListField("AREA", {"17709"}, "AREACODE");
    OpenBuilder first = Make();
    Result(first, "refnum", "LB");
    const std::string criteria = held();
    ASSERT_EQ(criteria.find(" and  ("), 0u);
    const auto written = inode();

    OpenBuilder again = Make();
    EXPECT_EQ(Result(again, "refnum", "LB"), (Ids{"7", "8", "10"}));
    EXPECT_EQ(held(), criteria);
    EXPECT_EQ(inode(), written);

    std::ofstream(file, std::ios::binary | std::ios::trunc) << criteria.substr(1);
    OpenBuilder changed = Make();
    Result(changed, "refnum", "LB");
    EXPECT_EQ(held(), criteria);

    Set("USED_FIELDS", std::vector<std::string>{});
    OpenBuilder none = Make();
    Result(none, "refnum", "LB");
    EXPECT_EQ(held(), "");
}

TEST_F(Base, ColumnTypesAreQueriedOncePerUserSet)
{
    ListField("AREA", {"17709"}, "AREACODE");
    for (int run = 0; run < 2; ++run) {
        // the marker is the id column's type, spelled as the dictionary names it
        OpenBuilder builder = Make(std::string(), kBlocks, "REFNUM");
        EXPECT_EQ(Result(builder, "REFNUM", "LB"), (Ids{"7", "8", "10"}));
        // the cached type wraps the text column so that NULL compares as a blank
        EXPECT_NE(builder.GetStrWhere().find("nvl(AREACODE, ' ') = '17709'"), std::string::npos)
            << builder.GetStrWhere();
    }
    EXPECT_EQ(Statements("SELECT column_name, data_type FROM all_tab_columns").size(), 1u);
    std::string type;
    EXPECT_TRUE(m_settings.GetString(kKey + "\\Datasets_LBNUM\\TYPE", type));
    EXPECT_EQ(type, "NUMBER");
}

TEST_F(Base, AnUnusableTableOrIdColumnSelectsNothing)
{
    struct Case
    {
        std::string table, idColumn;
    };
    const Case cases[] = {{kBlocks + "; drop table x", "refnum"},
                          {kBlocks, "refnum from dual --"},
                          {kBlocks + " where 1=1 or", "refnum"}};
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(
            Execute({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "', 'LB', 'STALE')"}, error));
        OpenBuilder builder = Make(std::string(), c.table, c.idColumn);
        bool plain = true;
        EXPECT_TRUE(Result(builder, "refnum", "LB", &plain).empty()) << c.table << " / " << c.idColumn;
        EXPECT_FALSE(plain);
    }
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Count("select * from TAMBRIN.GULF_MEXICO_LBI"), 10);
}

} // namespace
