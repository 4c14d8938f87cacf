// Block list files and the lease-map pick text: the rows and neighbour
// sections written and read back, header sniffing, the user-defined and
// fixed-width forms, and the query builders' reader of the same files.
#include "KvBlockSelection.h"
#include "KvQueryListFile_p.h"

#include <gtest/gtest.h>

namespace {

BlkExtSelection Rows(std::vector<BlkExtPair> rows)
{
    BlkExtSelection s;
    for (auto& [area, block] : rows) {
        s.first.push_back(area);
        s.second.push_back(block);
    }
    return s;
}

std::vector<BlkExtPair> Pairs(const BlkExtSelection& s)
{
    std::vector<BlkExtPair> out;
    for (std::size_t i = 0; i < s.first.size(); ++i)
        out.emplace_back(s.first[i], s.second[i]);
    return out;
}

const BlkExtSelection kSample = Rows({{"EUGENE ISLAND", "123A"},
                                      {"EUGENE ISLAND", "45-S"},
                                      {"SOUTH MARSH ISLAND", "678"},
                                      {"VERMILION BAY", ""}});

} // namespace

TEST(BlockListFile, RowsSectionIsWrittenFieldByField)
{
    EXPECT_EQ(kvblk::WriteRows(kSample, "areaname"), "AREA NAME\tBlock\tExt.\r\n"
                                                     "EUGENE ISLAND\t123\tA\t\r\n"
                                                     "EUGENE ISLAND\t45\t-S\t\r\n"
                                                     "SOUTH MARSH ISLAND\t678\t \t\r\n"
                                                     "VERMILION BAY\t \t \t\r\n");
    EXPECT_EQ(kvblk::WriteRows(Rows({{"17707", "1"}}), "stcode"), "AREA CODE\tBlock\tExt.\r\n17707\t1\t \t\r\n");
    EXPECT_EQ(kvblk::WriteRows(Rows({{"EI", "1"}}), "area_abbr"), "MMS CODE\tBlock\tExt.\r\nEI\t1\t \t\r\n");
    EXPECT_EQ(kvblk::WriteRows(Rows({{"EI", "1"}}), "other"), "EI\t1\t \t\r\n");
}

TEST(BlockListFile, RoundTripKeepsRowsAndNeighbours)
{
    NeighborRelation relation;
    relation[{"EUGENE ISLAND", "123A"}] = {{"SOUTH MARSH ISLAND", "678"}, {"VERMILION BAY", "100-BAY"}};
    relation[{"SOUTH MARSH ISLAND", "678"}] = {{"EUGENE ISLAND", "123A"}};
    const std::string text = kvblk::WriteRows(kSample, "areaname") + kvblk::WriteNeighbors(relation);
    ASSERT_NE(text.find("\r\n\r\n***Neighborhood Relationship***\r\n[EUGENE~ISLAND]\t123A\r\n"),
              std::string::npos);

    EXPECT_EQ(kvblk::HeadKind(text), "areaname");
    EXPECT_EQ(kvblk::HeadColumns(text), 3);
    const kvblk::ReadRows read = kvblk::ReadHeaderRows(text, 3);
    EXPECT_EQ(read.rows, Pairs(kSample));
    EXPECT_TRUE(read.neighbors);
    NeighborRelation back;
    kvblk::ReadNeighbors(text, back);
    EXPECT_EQ(back, relation);

    // the query builders read the same rows from the exported file
    std::vector<std::string> areas, blocks;
    kvquery::ParseAbeListFile(text, areas, blocks);
    EXPECT_EQ(areas, kSample.first);
    EXPECT_EQ(blocks, kSample.second);

    EXPECT_EQ(kvblk::WriteNeighbors(NeighborRelation()), "");
}

TEST(BlockListFile, RowsEndAtAShortLineButNotAtAMissingLineFeed)
{
    struct Case
    {
        const char* text;
        std::vector<BlkExtPair> rows;
        bool neighbors;
    } cases[] = {
        {"AREA CODE\tBlock\tExt.\r\n17707\t100\tA\t\r\n17708\t200\t \t", {{"17707", "100A"}, {"17708", "200"}}, false},
        {"AREA CODE\tBlock\tExt.\n17707\t100\tA\t\n\n17708\t200\t\n", {{"17707", "100A"}}, false},
        {"AREA CODE\tBlock\tExt.\r\n17707\t100\t\r\n\r\n***Neighborhood Relationship***\r\n", {{"17707", "100"}}, true},
        {"AREA CODE\r\n  eugene  \r\n", {{"EUGENE", ""}}, false},
        {"AREA CODE\tBlock\r\n17707\t12\tB\t\r\n", {{"17707", "12"}}, false},
        {"AREA CODE\tBlock\tExt.\r\n17707\t100\tA", {{"17707", "100A"}}, false},
    };
    for (const auto& c : cases) {
        const kvblk::ReadRows read = kvblk::ReadHeaderRows(c.text, kvblk::HeadColumns(c.text));
        EXPECT_EQ(read.rows, c.rows) << c.text;
        EXPECT_EQ(read.neighbors, c.neighbors) << c.text;
        if (kvblk::HeadColumns(c.text) != 3)
            continue;
        // the query builders read the same rows from the same file
        std::vector<std::string> areas, blocks;
        kvquery::ParseAbeListFile(c.text, areas, blocks);
        std::vector<BlkExtPair> theirs;
        for (std::size_t i = 0; i < areas.size(); ++i)
            theirs.emplace_back(areas[i], blocks[i]);
        EXPECT_EQ(theirs, c.rows) << c.text;
    }
}

TEST(BlockListFile, HeaderIsSniffedInTheFirstSixtyBytes)
{
    struct Case
    {
        std::string text;
        const char* kind;
        int columns;
    } cases[] = {
        {"area name\tblock\text.\r\n", "areaname", 3},
        {"Area Code\tBlock\r\n", "stcode", 2},
        {"AREACODE\r\n", "stcode", 1},
        {"MMS Code\tBlock\tExt.\r\n", "area_abbr", 3},
        {"EI\t100\tA\r\n", "", 1},
        {std::string(60, ' ') + "AREA NAME\tBlock\tExt.\r\n", "", 1},
        {std::string(51, ' ') + "AREA NAME\r\n", "areaname", 1},
        {std::string(52, ' ') + "AREA NAME\r\n", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvblk::HeadKind(c.text), c.kind) << c.text;
        EXPECT_EQ(kvblk::HeadColumns(c.text), c.columns) << c.text;
    }
}

TEST(BlockListFile, UserDefinedForm)
{
    struct Case
    {
        const char* text;
        bool blockFirst;
        const char* column;
        const char* blkExt;
        std::vector<BlkExtPair> rows;
    } cases[] = {
        {"ei\tA123\r\nsm\t45\r\n", false, "\t", "", {{"EI", "123A"}, {"SM", "45"}}},
        {"ei\t123A\nsm\t 45 B\n", true, "\t", "", {{"EI", "123A"}, {"SM", "45B"}}},
        {"EUGENE ISLAND;123-A\r\n", true, ";", "-", {{"EUGENE ISLAND", "123A"}}},
        {"EUGENE ISLAND;A-123\r", false, ";", "-", {{"EUGENE ISLAND", "123A"}}},
        {"VERMILION BAY\r\nEI;X\r\n", false, ";", "", {{"VERMILION BAY", ""}, {"EI", "X"}}},
        {"EI;1\r\n\r\nSM;2\r\n", true, ";", "", {{"EI", "1"}}},
        {"sm;45 B\r-\n", true, ";", "-", {{"SM", "45B"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvblk::ReadUserRows(c.text, c.blockFirst, c.column, c.blkExt).rows, c.rows) << c.text;
}

TEST(BlockListFile, FixedWidthForm)
{
    const BlkExtSelection names = Rows({{"EUGENE ISLAND", "123A"}, {"SOUTH MARSH ISLAND", "678"}, {"VERMILION BAY", ""}});
    const std::string text = kvblk::WriteFixedRows(names, "areaname");
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Area Name\tBlock\tExt.\t\r\n");
    EXPECT_NE(text.find("EUGENE ISLAND                    \t123       \tA  \t\r\n"), std::string::npos);
    EXPECT_NE(text.find("SOUTH MARSH ISLAND               \t678       \t   \t\r\n"), std::string::npos);
    EXPECT_EQ(kvblk::ReadFixedRows(text, 33, 10, 3).rows, Pairs(names));

    const BlkExtSelection codes = Rows({{"17707", "100"}, {"42701", "12-L"}});
    const std::string coded = kvblk::WriteFixedRows(codes, "stcode");
    EXPECT_EQ(coded, "Area Code\tBlock\tExt.\r\n17707\t100       \t   \t\r\n42701\t12        \t-L \t\r\n");
    EXPECT_EQ(kvblk::ReadFixedRows(coded, 5, 10, 3).rows, Pairs(codes));
    EXPECT_EQ(kvblk::WriteFixedRows(codes, "area_abbr"), "");

    NeighborRelation relation;
    relation[{"17707", "100"}] = {{"17707", "101"}};
    const std::string both = coded + kvblk::WriteNeighbors(relation);
    const kvblk::ReadRows read = kvblk::ReadFixedRows(both, 5, 10, 3);
    EXPECT_EQ(read.rows, Pairs(codes));
    EXPECT_TRUE(read.neighbors);
}

TEST(BlockListFile, BlockColumnsJoinBackToTheText)
{
    struct Case
    {
        const char* block;
        const char* number;
        const char* ext;
    } cases[] = {{"123A", "123", "A"}, {"45-S", "45", "-S"}, {"678", "678", " "}, {"", " ", " "},
                 {" ", " ", " "},      {"012B", "012", "B"}, {"A12", "A12", " "}};
    for (const auto& c : cases) {
        std::string number, ext;
        kvblk::SplitBlock(c.block, number, ext);
        EXPECT_EQ(number, c.number) << c.block;
        EXPECT_EQ(ext, c.ext) << c.block;
    }
}

TEST(BlockListFile, NeighbourWordsPairUp)
{
    NeighborRelation relation;
    relation[{"OLD", "1"}] = {{"X", "2"}};
    kvblk::ReadNeighbors("rows\r\n\r\n***Neighborhood Relationship***\r\n"
                         "LOST\t9\r\n[A~B]\t1\r\n[C]\t2\r\nC~D\t3\r\n[OLD]\t1\r\nY\t4\r\nODD",
                         relation);
    NeighborRelation expected;
    expected[{"OLD", "1"}] = {{"X", "2"}, {"Y", "4"}};
    expected[{"C", "2"}] = {{"C D", "3"}};
    EXPECT_EQ(relation, expected);
}

TEST(LeaseMapPickText, TriplesAfterCountAndError)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, std::string>> picks;
    } cases[] = {
        {"2,0,EUGENE ISLAND,100,A,SOUTH MARSH ISLAND,200,,", {{"EUGENE ISLAND", "100A"}, {"SOUTH MARSH ISLAND", "200"}}},
        {"0,0,", {}},
        {"", {}},
        {"1,0,EUGENE ISLAND,100,A", {}},
        {"2,0,EUGENE ISLAND,100,,VERMILION BAY,7", {{"EUGENE ISLAND", "100"}}},
        {"1,0,EUGENE ISLAND,100,,x", {{"EUGENE ISLAND", "100"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const kvblk::PickedBlock& p : kvblk::ParsePickText(c.text))
            got.emplace_back(p.area, p.block);
        EXPECT_EQ(got, c.picks) << c.text;
    }
}

TEST(BlockSuffix, StripAndSuffixByAreaCode)
{
    EXPECT_EQ(kvblk::StripSuffix("100-L"), "100");
    EXPECT_EQ(kvblk::StripSuffix("100A-BAY"), "100A");
    EXPECT_EQ(kvblk::StripSuffix("100"), "100");
    EXPECT_EQ(kvblk::StripSuffix("-5"), "-5");
    const std::pair<const char*, const char*> codes[] = {{"42601", "-S"},   {"42701", "-L"},   {"42001", "-BAY"},
                                                         {"42501", "-BAY"}, {"42801", "-BAY"}, {"42901", "-BAY"},
                                                         {"17707", ""},     {"60812", ""},     {"42", ""}};
    for (const auto& [code, suffix] : codes)
        EXPECT_EQ(kvblk::SuffixOf(code), suffix) << code;
}
