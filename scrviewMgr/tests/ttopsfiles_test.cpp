// The tops-correlation program's files as the reports read them: line
// ends (carriage return, with a line feed, line feeds alone), tabs, counts
// larger or smaller than the lines, cut words; the time-depth file's rows of
// ten steps.
#include "tops/KvTtopsFiles.h"

#include "kvfs.h"
#include "kvfs_fault.h"
#include "test_folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

namespace {

using kvfs::fault::Call;

struct ListCase
{
    const char* name;
    std::string text;
    int count;
    bool endAfterHeader;
    // "api|description|velocity|velocity description" of the counted lines
    std::vector<std::string> counted;
};

std::string Joined(const kvttops::WellLine& w)
{
    return w.api + "|" + w.description + "|" + w.velocityApi + "|" + w.velocityDescription;
}

TEST(TtopsFiles, WellListsOfEveryLineEnd)
{
    const std::string api20(20, '7'), description70(70, 'd');
    const ListCase cases[] = {
        {"carriage returns", "WELLS 2\rheader\r177244000100 EI330A 177244000200 EI331B\r177244000200 EI331B x y\r", 2,
         false, {"177244000100|EI330A|177244000200|EI331B", "177244000200|EI331B|x|y"}},
        {"carriage return and line feed", "WELLS 2\r\nheader\r\na b c d\r\ne f g h\r\n", 2, false,
         {"a|b|c|d", "e|f|g|h"}},
        {"line feeds only: all line 1", "WELLS 2\nheader\na b c d\ne f g h\n", 2, true, {}},
        {"a tab reads as a comma word", "WELLS 1\rh\ra\tb c d\r", 1, false, {"a|,|b|c"}},
        {"a vertical tab too", "WELLS 1\rh\ra\vb\r", 1, false, {"a|,|b|"}},
        {"count larger than the lines", "WELLS 5\rh\ra b c d\re f g h\ri j k l\r", 5, false,
         {"a|b|c|d", "e|f|g|h", "i|j|k|l"}},
        {"count smaller than the lines", "WELLS 2\rh\ra b c d\re f g h\ri j k l\r", 2, false, {"a|b|c|d", "e|f|g|h"}},
        {"last line without its end", "WELLS 3\rh\ra b c d\re f", 3, false, {"a|b|c|d", "e|f||"}},
        {"no count", "WELLS\rh\ra b c d\r", 0, false, {}},
        {"a count with a word after it", "WELLS 2x\rh\ra b c d\r", 2, false, {"a|b|c|d"}},
        {"negative count", "WELLS -3\rh\ra b c d\r", -3, false, {}},
        {"controls dropped", "W 1\rh\r\x01" "a\x7f b\x02 c d\r", 1, false, {"a|b|c|d"}},
        {"long words cut", "W 1\rh\r" + api20 + " " + description70 + " v w\r", 1, false,
         {std::string(15, '7') + "|" + std::string(59, 'd') + "|v|w"}},
        {"blank runs", "W  1\rh\r   a    b  c d   \r", 1, false, {"a|b|c|d"}},
        {"empty file", "", 0, true, {}},
        {"header only", "W 4\rh\r", 4, false, {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        const kvttops::WellList list = kvttops::ReadWellList(in);
        EXPECT_EQ(list.count, c.count);
        EXPECT_EQ(list.endAfterHeader, c.endAfterHeader);
        std::vector<std::string> counted;
        for (std::size_t i = 0; i < list.Counted(); ++i)
            counted.push_back(Joined(list.lines[i]));
        EXPECT_EQ(counted, c.counted);
    }
}

TEST(TtopsFiles, LinesEndAtCarriageReturnsAndTheFileEnd)
{
    std::istringstream in("ab\tc\r\nd\n\re");
    std::string line;
    EXPECT_FALSE(kvttops::ReadLine(in, line));
    EXPECT_EQ(line, "ab , c");
    EXPECT_FALSE(kvttops::ReadLine(in, line));
    EXPECT_EQ(line, "d");
    // the end of the file: the text with a carriage return appended
    EXPECT_TRUE(kvttops::ReadLine(in, line));
    EXPECT_EQ(line, "e\r");
    EXPECT_TRUE(kvttops::ReadLine(in, line));
    EXPECT_EQ(line, "");
}

std::string Steps(int n, const char* end, int from = 1000)
{
    std::string text = "TIME DEPTH\rchart\r---\rLIMIT 4500\r";
    for (int i = 0; i < n; ++i)
        text += std::to_string(from + 100 * i) + " v" + std::to_string(i) + end;
    return text;
}

struct ChartCase
{
    const char* name;
    std::string text;
    int threshold;
    std::vector<std::pair<int, std::vector<std::string>>> rows;
};

std::vector<std::string> Values(int from, int to)
{
    std::vector<std::string> v;
    for (int i = from; i < to; ++i)
        v.push_back("v" + std::to_string(i));
    return v;
}

TEST(TtopsFiles, TimeDepthRowsOfTenSteps)
{
    std::string noEnd = Steps(3, "\r");
    noEnd.pop_back();
    const ChartCase cases[] = {
        {"25 steps", Steps(25, "\r"), 4500, {{1000, Values(0, 10)}, {2000, Values(10, 20)}, {3000, Values(20, 25)}}},
        {"with line feeds", Steps(12, "\r\n"), 4500, {{1000, Values(0, 10)}, {2000, Values(10, 12)}}},
        {"the last step without its end is left out", noEnd, 4500, {{1000, Values(0, 2)}}},
        {"header only", Steps(0, "\r"), 4500, {}},
        {"line feeds only: one line", "a\nb\nc\nLIMIT 9\n100 x\n", 0, {}},
        {"a tab before the value", "1\r2\r3\rL 7\r100\tx\r", 7, {{100, {","}}}},
        {"a step without a value", "1\r2\r3\rL 7\r100\r200 y\r", 7, {{100, {" ", "y"}}}},
        {"short header", "1\r2\r", 0, {}},
        {"empty", "", 0, {}},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        const kvttops::TimeDepth chart = kvttops::ReadTimeDepth(in);
        EXPECT_EQ(chart.threshold, c.threshold);
        ASSERT_EQ(chart.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(chart.rows[i].key, c.rows[i].first);
            EXPECT_EQ(chart.rows[i].cells, c.rows[i].second);
        }
    }
}

// The files read whole, as the reports read them; a file that is not there
// or whose reading the system refuses on the way is one that was not opened,
// never a part of its lines.
TEST(TtopsFiles, FilesNotThereOrNotReadWholeAreNotOpened)
{
    const std::string folder = tambrintest::MakeTempFolder("ttops-files-");
    const std::string list = folder + "/special.txt", chart = folder + "/timedepth.txt";
    ASSERT_TRUE(kvfs::WriteFileAtomic(list, "WELLS 1\rheader\ra b c d\r"));
    ASSERT_TRUE(kvfs::WriteFileAtomic(chart, Steps(12, "\r")));
    const struct
    {
        const char* name;
        bool fail;
        Call call;
        int error;
        bool opened;
    } cases[] = {
        {"read whole", false, Call::Read, 0, true},
        {"refused at its opening", true, Call::Open, EACCES, false},
        {"a read refused on the way", true, Call::Read, EIO, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fail)
            kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, 1, c.error);
        const kvttops::WellList wells = kvttops::ReadWellListFile(list);
        if (c.fail)
            kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, 1, c.error);
        const kvttops::TimeDepth steps = kvttops::ReadTimeDepthFile(chart);
        kvfs::fault::Off();
        EXPECT_EQ(wells.opened, c.opened);
        EXPECT_EQ(wells.lines.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(steps.opened, c.opened);
        EXPECT_EQ(steps.rows.size(), c.opened ? 2u : 0u);
    }
    EXPECT_FALSE(kvttops::ReadWellListFile(folder + "/missing.txt").opened);
    EXPECT_FALSE(kvttops::ReadTimeDepthFile(folder + "/missing.txt").opened);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST(TtopsFiles, LeadingNumbersAreDecimal)
{
    const std::pair<const char*, double> cases[] = {
        {"12", 12},     {"  -3.5x", -3.5}, {"1e3", 1000}, {"7e", 7},      {"0x1A", 0},
        {"inf", 0},     {"nan", 0},        {"", 0},       {"-", 0},       {".5", 0.5},
        {"5.", 5},      {"+4", 4},         {"1e999", 0},  {"abc 12", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(kvttops::LeadingNumber(text), value) << text;
    EXPECT_EQ(kvttops::LeadingInt("-87.9"), -87);
    EXPECT_EQ(kvttops::LeadingInt("99999999999"), 2147483647);
}

} // namespace
