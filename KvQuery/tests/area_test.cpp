// Area, block and extension criteria: the translation of the three area
// forms, the rows of the area table, the id query, list files and quotes.
// The lease-block builder runs the base area query on the block index.
#include "query_env.h"

#include "KvLeaseBlockQueryBuilder.h"
#include "kvtestprocess.h"

using namespace qtest;

namespace {

class Area : public QueryDb
{
protected:
    Ids Run()
    {
        CKvLeaseBlockQueryBuilder builder(&m_settings, kKey, m_machine, "LB", "TAMBRIN.GULF_MEXICO_LBI", "refnum",
                                          kOwner, std::string());
        return Result(builder, "refnum", "LB");
    }

    // The area table's rows of this machine as "area/blockext".
    Ids AbeRows()
    {
        return Column("select area || '/' || blockext from TAMBRIN.TAM2000_TMP_ABE where machine_id = '" + m_machine +
                      "'");
    }
};

TEST_F(Area, AreaCodesWholeOrNarrowedToBlocks)
{
    AreaField("ABE", "stcode", {"17707", "17709"}, {"", "330"});
    EXPECT_EQ(Run(), (Ids{"1", "2", "3", "4", "7"}));
    EXPECT_EQ(AbeRows(), (Ids{"17707/", "17709/330"}));
    const std::string m = "'" + m_machine + "'";
    const std::vector<std::string> queries = Statements("SELECT  refnum  FROM");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0],
              "SELECT  refnum  FROM TAMBRIN.GULF_MEXICO_LBI WHERE (areacode,lbnum||lbext) in (SELECT area,blockext "
              "FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m + " and blockext is not null)  UNION SELECT  refnum "
              " FROM TAMBRIN.GULF_MEXICO_LBI WHERE areacode in (SELECT area FROM TAMBRIN.tam2000_tmp_abe WHERE "
              "machine_id=" + m + " and blockext is null)");
}

TEST_F(Area, AreaFormsAreTranslatedToAreaCodes)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    struct Case
    {
        const char* option;
        std::vector<std::string> areas, blocks;
        Ids ids;
    };
    const Case cases[] = {
        {"stcode", {"1770*"}, {}, {"1", "2", "3", "4", "5", "6", "7", "8", "10"}},
        {"stcode", {"17707"}, {"100A"}, {"2"}},
        {"areaname", {"EUGENE*"}, {}, {"1", "2", "3", "4", "9"}},
        {"areaname", {"SHIP SHOAL", "SOUTH MARSH ISLAND"}, {}, {"5", "6", "7", "8", "10"}},
        {"areaname", {"SHIP SHOAL"}, {"331"}, {"8"}},
        {"mms", {"SS"}, {}, {"7", "8", "10"}},
        {"mms", {"EI", "EI"}, {"101", "10"}, {"3", "9"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        AreaField("ABE", c.option, c.areas, c.blocks);
        EXPECT_EQ(Run(), c.ids) << c.option << " " << c.areas[0];
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Area, BlockTextsAreCutAtADashAfterTheFirstCharacter)
{
    AreaField("ABE", "stcode", {"17709", "17709", "O'X"}, {"0330-A", "-5", "12"});
    Run();
    EXPECT_EQ(AbeRows(), (Ids{"17709/0330", "17709/-5", "O'X/12"}));
}

TEST_F(Area, SelectFalseExcludesTheListedBlocks)
{
    AreaField("ABE", "stcode", {"17707"}, {}, false);
    EXPECT_EQ(Run(), (Ids{"5", "6", "7", "8", "9", "10"}));
}

TEST_F(Area, ManyAreasAreWrittenInStatementsOfAHundredRows)
{
    std::vector<std::string> areas;
    for (int i = 0; i < 249; ++i)
        areas.push_back("A" + std::to_string(i));
    areas.push_back("17708");
    AreaField("ABE", "stcode", areas, {});
    EXPECT_EQ(Run(), (Ids{"5", "6"}));
    EXPECT_EQ(Statements("insert into TAMBRIN.tam2000_tmp_abe").size(), 3u);
    EXPECT_EQ(AbeRows().size(), 250u);
}

TEST_F(Area, ListFileAddsEntriesUpToTheFirstShortLine)
{
    AreaField("ABE", "stcode", {}, {});
    Set("ABE\\LIST_FILE", WriteFile("areas.txt", "AREA\tBLOCK\tEXT\r\n17707\t100\tA\r\n17709 \t 330\r\n\r\n17708\n"));
    Set("ABE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"2", "7"}));
    EXPECT_EQ(AbeRows(), (Ids{"17707/100A", "17709/330"}));
}

TEST_F(Area, ListFileWithoutCarriageReturnsKeepsItsLastCharacter)
{
    AreaField("ABE", "stcode", {}, {});
    Set("ABE\\LIST_FILE", WriteFile("areas.txt", "header\n17707\t101\n"));
    Set("ABE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"3"}));
}

TEST_F(Area, MissingListFileIsReported)
{
    AreaField("ABE", "stcode", {"17708"}, {});
    Set("ABE\\LIST_FILE", "/no/such/areas.txt");
    Set("ABE\\LIST_FILE\\ON_OFF", true);
    EXPECT_EQ(Run(), (Ids{"5", "6"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Can't open list file /no/such/areas.txt.\nList not read."}));
}

TEST_F(Area, EachAreaCriterionReplacesTheMachinesRows)
{
    std::string error;
    ASSERT_TRUE(Execute({"insert into TAMBRIN.TAM2000_TMP_ABE values ('" + m_machine + "', '17709', null)",
                         "insert into TAMBRIN.TAM2000_TMP_ABE values ('OTHER-PC', '17709', null)"},
                        error));
    AreaField("ABE", "stcode", {"60701"}, {});
    EXPECT_EQ(Run(), (Ids{"9"}));
    EXPECT_EQ(AbeRows(), (Ids{"60701/"}));
    EXPECT_EQ(Count("select * from TAMBRIN.TAM2000_TMP_ABE where machine_id = 'OTHER-PC'"), 1);
}

} // namespace
