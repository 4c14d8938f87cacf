// API numbers and wildcards: the sorted-list search, the "*" and "?"
// patterns (checked against POSIX fnmatch where the first-occurrence rule
// of the segments does not matter), the three-way compare and the test
// entry.
#include "XuCommon.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

int Match(const std::string& text, const std::string& pattern, int exact = 0)
{
    int result = -1;
    vexsteq(text.c_str(), static_cast<int>(text.size()), pattern.c_str(), static_cast<int>(pattern.size()), &exact,
            &result);
    return result;
}

struct WildCase
{
    const char* pattern;
    const char* text;
    int result;
};
void PrintTo(const WildCase& c, std::ostream* os)
{
    *os << c.pattern << " vs " << c.text;
}

class Wildcards : public ::testing::TestWithParam<WildCase>
{
};

TEST_P(Wildcards, WorkedResults)
{
    EXPECT_EQ(Match(GetParam().text, GetParam().pattern), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Wildcards,
    ::testing::Values(WildCase{"1770?", "17706", 1}, WildCase{"177*", "17706", 1}, WildCase{"*06", "17706", 1},
                      WildCase{"1*0*6", "17706", 1}, WildCase{"*", "anything", 1}, WildCase{"*", "", 1},
                      WildCase{"ABC", "abc", 1}, WildCase{"A*?C", "AC", 1}, WildCase{"A*?B*", "AB", 1},
                      WildCase{"*A?C*", "ABDAXC", 0}, WildCase{"1770", "17706", 0}, WildCase{"17706", "1770", 0},
                      WildCase{"*??", "A", 0}, WildCase{"", "", 1}, WildCase{"??", "AB", 1}, WildCase{"?", "AB", 0},
                      WildCase{"A**B", "AxB", 1}, WildCase{"TX*   ", "TX1A    ", 1}));

TEST(Wildcards, ExactFlagMakesCaseCount)
{
    EXPECT_EQ(Match("abc", "ABC", 1), 0);
    EXPECT_EQ(Match("ABC", "ABC", 1), 1);
    EXPECT_EQ(Match("abc", "a?c", 1), 1);
}

TEST(Wildcards, AgreeWithFnmatchOnPatternsWithoutRepeatedSegments)
{
    const std::vector<std::string> texts = {"17706", "177061234500", "42001", "WEST CAMERON", "EI 330", "", "A"};
    const std::vector<std::string> patterns = {"177*", "*06", "1?7*", "*CAMERON", "W*C*N", "?", "*",
                                               "EI*3?0", "42??1", "*1*", "4*"};
    for (const std::string& t : texts)
        for (const std::string& p : patterns)
            EXPECT_EQ(Match(t, p, 1), fnmatch(p.c_str(), t.c_str(), 0) == 0 ? 1 : 0) << p << " vs '" << t << "'";
}

struct ApiList
{
    explicit ApiList(const std::vector<std::string>& entries)
    {
        for (std::string e : entries) {
            e.resize(14, ' ');
            text += e;
        }
        count = static_cast<int>(entries.size());
    }
    int Find(std::string api, int n) const
    {
        api.resize(14, ' ');
        int found = -1;
        matchapi(text.c_str(), 14, &count, api.c_str(), 14, &n, &found);
        return found;
    }
    std::string text;
    int count;
};

TEST(MatchApi, FindsEveryEntryOfASortedList)
{
    std::vector<std::string> apis;
    for (int i = 0; i < 40; ++i)
        apis.push_back("1770" + std::to_string(10000000 + i * 37));
    const ApiList list(apis);
    for (const std::string& api : apis)
        EXPECT_EQ(list.Find(api, 12), 1) << api;
    for (const char* absent : {"177010000001", "100000000000", "999999999999", "177010000038"})
        EXPECT_EQ(list.Find(absent, 12), 0) << absent;
}

TEST(MatchApi, ComparesTheGivenNumberOfCharacters)
{
    const ApiList list({"17709001230000", "17709001240000", "42001000010000"});
    EXPECT_EQ(list.Find("17709001240100", 10), 1);
    EXPECT_EQ(list.Find("17709001240100", 14), 0);
    EXPECT_EQ(list.Find("420010000100", 12), 1);

    const ApiList one({"42001000010000"});
    EXPECT_EQ(one.Find("42001000010000", 14), 1);
    EXPECT_EQ(one.Find("30001000010000", 14), 0);
    EXPECT_EQ(one.Find("50001000010000", 14), 0);
}

// Every entry, the first and the last of sorted lists of many sizes is
// found; numbers between, below and above the entries are not.
TEST(MatchApi, ReachesEveryEntryForEveryListSize)
{
    std::vector<int> sizes;
    for (int n = 1; n <= 64; ++n)
        sizes.push_back(n);
    for (int n = 65; n <= 3000; n += 37)
        sizes.push_back(n);
    for (int n : {1023, 1024, 1025, 1500, 2047, 2048, 2049, 3000, 30000})
        sizes.push_back(n);
    // Entry i is 17 followed by 2 * i + 2 in ten digits, so odd numbers fall between.
    const auto number = [](int v) {
        const std::string digits = std::to_string(v);
        return "17" + std::string(10 - digits.size(), '0') + digits;
    };
    const auto api = [&](int i) { return number(2 * i + 2); };
    for (const int n : sizes) {
        std::vector<std::string> apis;
        for (int i = 0; i < n; ++i)
            apis.push_back(api(i));
        const ApiList list(apis);
        int missed = 0;
        for (const std::string& a : apis)
            missed += list.Find(a, 12) != 1;
        EXPECT_EQ(missed, 0) << n << " entries";
        EXPECT_EQ(list.Find(apis.front(), 12), 1) << n << " entries, first";
        EXPECT_EQ(list.Find(apis.back(), 12), 1) << n << " entries, last";
        int wrong = 0;
        for (int i = 0; i <= n; ++i) {
            wrong += list.Find(number(2 * i + 1), 12) != 0;
        }
        EXPECT_EQ(wrong, 0) << n << " entries, numbers between";
        EXPECT_EQ(list.Find("100000000000", 12), 0) << n << " entries, below";
        EXPECT_EQ(list.Find("999999999999", 12), 0) << n << " entries, above";
    }
}

TEST(ComparApi, ThreeWayOverTheLongerLength)
{
    EXPECT_EQ(comparapi("17706", 5, "17706", 5), 0);
    EXPECT_EQ(comparapi("17705", 5, "17706", 5), -1);
    EXPECT_EQ(comparapi("17707", 5, "17706", 5), 1);
    EXPECT_EQ(comparapi("1770600", 7, "1770611", 5), -1);
}

TEST(TestOosa, SetsItsFixedValues)
{
    int value = 0;
    char buffer[11];
    TestOOSA(&value, buffer);
    EXPECT_EQ(value, 5555);
    EXPECT_EQ(std::string(buffer).size(), 10u);
}

} // namespace
