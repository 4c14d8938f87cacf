// List criteria: the where-string form of up to ten values, the id-query
// form of more, wildcards, quotes, list files and operator names.
#include "query_env.h"

#include "KvQueryBuilder.h"

#include <algorithm>

using namespace qtest;

namespace {

class List : public QueryDb
{
protected:
    Ids Run(bool* plain = nullptr)
    {
        CKvQueryBuilder builder(&m_settings, kKey, m_machine, "LE", kLeases, "refnum", kOwner, std::string());
        Ids ids = Result(builder, "refnum", "LE", plain);
        m_where = builder.GetStrWhere();
        return ids;
    }

    std::string m_where;
};

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(List, ShortListWritesInAndLikeGroups)
{
    ListField("LEASE", {"G00100", "G00101", "G003*", "G00600"}, "lenum");
    bool plain = false;
    EXPECT_EQ(Run(&plain), (Ids{"1", "2", "5", "6"}));
    EXPECT_TRUE(plain);
    EXPECT_EQ(m_where, " and  (lenum in ('G00100', 'G00101') \n or lenum like 'G003%' or lenum in ('G00600') ) ");
}

TEST_F(List, ShortListForms)
{
    struct Case
    {
        std::vector<std::string> values;
        bool include;
        std::string where;
        Ids ids;
    };
    const Case cases[] = {
        {{"G00102"}, true, " and  (lenum = 'G00102') ", {"3"}},
        {{"G001*"}, true, " and  (lenum like 'G001%') ", {"1", "2", "3"}},
        {{"G001*", "G006*"}, true, " and  (lenum like 'G001%' or lenum like 'G006%') ", {"1", "2", "3", "6"}},
        {{"G00100", "G00200"}, false, " and not (lenum in ('G00100', 'G00200') ) ", {"2", "3", "5", "6"}},
        {{"O'NEIL ENERGY"}, true, " and  (opn = 'O''NEIL ENERGY') ", {"3"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField("LEASE", c.values, c.values[0].find('\'') == std::string::npos ? "lenum" : "opn", c.include);
        EXPECT_EQ(Run(), c.ids) << c.where;
        EXPECT_EQ(m_where, c.where);
    }
}

TEST_F(List, LongListRunsIdQueriesInBatchesOfAHundred)
{
    std::vector<std::string> values;
    for (int i = 0; i < 247; ++i)
        values.push_back("X" + std::to_string(i));
    values.insert(values.end(), {"G00102", "G00330", "O'NEIL"});
    ListField("LEASE", values, "lenum");
    bool plain = true;
    EXPECT_EQ(Run(&plain), (Ids{"3", "5"}));
    EXPECT_FALSE(plain);
    const std::vector<std::string> batches = Statements("select refnum from " + kLeases + " where lenum in (");
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(std::count(batches[2].begin(), batches[2].end(), ','), 49); // 50 values
    EXPECT_NE(batches[2].find("'O''NEIL'"), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(List, LongListMatchesWildcardsOneByOne)
{
    std::vector<std::string> values = {"G0010*", "A(*", "O'N*"};
    for (int i = 0; i < 10; ++i)
        values.push_back("Y" + std::to_string(i));
    ListField("LEASE", values, "lenum");
    EXPECT_EQ(Run(), (Ids{"1", "2", "3"}));
    const std::vector<std::string> likes = Statements("LIKE ");
    EXPECT_EQ(likes.size(), 3u);
    // a parenthesis inside a value does not upset the closing of the statement
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(List, LongListWithSelectFalseDropsItsIds)
{
    std::vector<std::string> values = {"G00100", "G00200"};
    for (int i = 0; i < 10; ++i)
        values.push_back("Z" + std::to_string(i));
    ListField("LEASE", values, "lenum", false);
    EXPECT_EQ(Run(), (Ids{"2", "3", "5", "6"}));
}

TEST_F(List, TwoExclusionsLeaveThePlainMatchesWithoutEither)
{
    std::vector<std::string> first = {"G00100"}, second = {"G00600"};
    for (int i = 0; i < 10; ++i) {
        first.push_back("F" + std::to_string(i));
        second.push_back("S" + std::to_string(i));
    }
    ListField("ONE", first, "lenum", false);
    ListField("TWO", second, "lenum", false);
    ListField("STATUS", {"PROD", "UNIT"}, "stat"); // plain criterion: 1, 2, 3, 6
    EXPECT_EQ(Run(), (Ids{"2", "3"}));
}

TEST_F(List, TenStoredValuesStayShortWhateverTheListFileAdds)
{
    std::string file;
    for (int i = 0; i < 5000; ++i)
        file += "v" + std::to_string(i) + "\n";
    file += "g00330\n";
    std::vector<std::string> values;
    for (int i = 0; i < 9; ++i)
        values.push_back("N" + std::to_string(i));
    values.push_back("G00100");
    ListField("LEASE", values, "lenum");
    Set("LEASE\\LIST_FILE", WriteFile("many.lst", file));
    Set("LEASE\\LIST_FILE\\ON_OFF", true);
    bool plain = false;
    EXPECT_EQ(Run(&plain), (Ids{"1", "5"}));
    EXPECT_TRUE(plain);
    // 5011 values: ten IN lists of 500 and one of 11
    EXPECT_EQ(Occurrences(m_where, "lenum in ("), 11u);
    EXPECT_EQ(Occurrences(m_where, ") \n or lenum in ("), 10u);
    EXPECT_NE(m_where.find("'V4999'"), std::string::npos);
}

TEST_F(List, ListFileLinesAreTrimmedAndUpperCased)
{
    ListField("LEASE", {"G00600"}, "lenum");
    Set("LEASE\\LIST_FILE", WriteFile("leases.lst", "# leases\n\n  g00100  \r\n#g00200\n\tg00330\n"));
    Set("LEASE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"1", "5", "6"}));
    EXPECT_EQ(m_where, " and  (lenum in ('G00600', 'G00100', 'G00330') ) ");
}

TEST_F(List, OperatorNamesOfAListFileBecomeCodes)
{
    ListField("OPERATOR", {}, "OPC", true, 11);
    Set("OPERATOR\\LIST_FILE", WriteFile("ops.lst", "alpha oil\ngamma\nNO SUCH CO\n"));
    Set("OPERATOR\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"1", "4", "5"}));
    EXPECT_EQ(m_where, " and  (nvl(to_char(OPC), ' ') in ('100', '400', 'NO SUCH CO') ) ");
}

TEST_F(List, MissingListFileIsReportedAndTheStoredValuesApply)
{
    ListField("LEASE", {"G00102"}, "lenum");
    Set("LEASE\\LIST_FILE", "/no/such/folder/list.txt");
    Set("LEASE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"3"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Can't open list file /no/such/folder/list.txt.\nList not read."}));
}

TEST_F(List, ListWithoutValuesKeepsNothingOrDropsNothing)
{
    ListField("LEASE", {}, "lenum", true);
    EXPECT_TRUE(Run().empty());
    ListField("LEASE", {}, "lenum", false);
    EXPECT_EQ(Run().size(), 6u);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
