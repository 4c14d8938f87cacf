// The well selection dialogue driven by scripted answers, and the match
// test of wells against the criteria it leaves.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "wellsel_p.h"
#include "xforc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using xudbmgr::welldata;

struct Dialogue
{
    int status = -7; // untouched
    std::string output;
};

// A dialogue of a new run: the criteria that a dialogue ended by FIN does
// not reach are those of the run, not of an earlier test.
Dialogue Converse(const std::vector<std::string>& answers)
{
    xudbmgr::wellsel::Current() = xudbmgr::wellsel::Criteria();
    std::string input;
    for (const std::string& a : answers)
        input += a + "\n";
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    std::FILE* out = std::tmpfile();
    xucommon::SetConsoleStreams(in, out);
    Dialogue d;
    try {
        wellsel_prompt(&d.status);
    } catch (const xforc::StopRequest&) {
        ADD_FAILURE() << "the dialogue wanted more answers";
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        d.output.push_back(static_cast<char>(c));
    std::fclose(out);
    std::fclose(in);
    return d;
}

// "n" to each of the first `count` qualify questions.
std::vector<std::string> Skip(int count)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), "n");
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct WellFields
{
    std::string api = "177194000100";
    std::string area = "17719";
    int block = 7;
    std::string ext;
    int mdepth = 9500;
    short wdepth = -120;
    std::string type = "OIL";
};

WellFields Api(std::string api)
{
    WellFields v;
    v.api = std::move(api);
    return v;
}

WellFields Area(std::string area, int block = 7)
{
    WellFields v;
    v.area = std::move(area);
    v.block = block;
    return v;
}

WellFields Depths(int mdepth, short wdepth)
{
    WellFields v;
    v.mdepth = mdepth;
    v.wdepth = wdepth;
    return v;
}

int Match(const WellFields& v)
{
    xudbmgr::ClearWellRecord(welldata);
    welldata.apinum = v.api;
    welldata.surfscc = v.area;
    welldata.surfblk = static_cast<short>(v.block);
    welldata.surfext = v.ext;
    welldata.mdepth = v.mdepth;
    welldata.wdepth = v.wdepth;
    welldata.type = v.type;
    int selected = -1;
    wellsel_match(&selected);
    return selected;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(WellSelection, SelectAllReturnsAtOnceAndEveryWellPasses)
{
    const Dialogue d = Converse({"y"});
    EXPECT_EQ(d.status, -7);
    EXPECT_TRUE(Has(d.output, " For some queries, user can type in YES, NO, FIN or OOP"));
    EXPECT_FALSE(Has(d.output, " Qualify by   API number"));
    EXPECT_EQ(Match(WellFields()), 1);
    EXPECT_EQ(Match(Api("999999999999")), 1);
}

TEST(WellSelection, FinishedAtOnceSelectsEveryWell)
{
    const Dialogue d = Converse({"n", "f", ""});
    EXPECT_EQ(d.status, 0);
    EXPECT_TRUE(Has(d.output, " Are your Selections/Rejections OK      ?    "));
    EXPECT_EQ(Match(WellFields()), 1);
}

TEST(WellSelection, ApiNumbersAreFilledWithZerosOrMatchedAsPatterns)
{
    Dialogue d = Converse({"n", "y", "y", "n", "42", "420000000002", "420000000001", "", "n", "f", ""});
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(Match(Api("420000000000")), 1);
    // Given out of ascending order, every number is still found.
    EXPECT_EQ(Match(Api("420000000001")), 1);
    EXPECT_EQ(Match(Api("420000000002")), 1);
    EXPECT_EQ(Match(Api("421000000000")), 0);

    d = Converse({"n", "y", "y", "n", "42*", "", "n", "f", ""});
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(Match(Api("421234567890")), 1);
    EXPECT_EQ(Match(Api("177194000100")), 0);
}

// A long list from a file, given in no order, and a second selection that
// replaces it: each well is selected exactly when a plain set lookup of the
// list in force finds it.
TEST(WellSelection, LongApiListsSelectAsASetLookupAcrossWellsAndSelections)
{
    std::vector<std::string> list;
    for (long n = 0; n < 2000; ++n)
        list.push_back(std::to_string(420000000000L + n * 7));
    std::shuffle(list.begin(), list.end(), std::mt19937(29));
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "wellsel_api_list.txt";
    {
        std::ofstream out(file);
        for (const std::string& api : list)
            out << api << "\n";
    }
    const std::set<std::string> selected(list.begin(), list.end());
    std::vector<std::string> wells = {"420000000000", "420000000007", "420000000008", "420000013993",
                                      "420000013999", "419999999999", "420000014000", "420000010500"};
    for (int i = 0; i < 40; ++i)
        wells.push_back(std::to_string(420000000000L + i * 523));

    Dialogue d = Converse({"n", "y", "y", "y", file.string(), "n", "f", ""});
    ASSERT_EQ(d.status, 0) << d.output;
    for (const std::string& api : wells)
        EXPECT_EQ(Match(Api(api)), selected.count(api) ? 1 : 0) << api;

    // The second selection rejects two numbers and selects the rest.
    d = Converse({"n", "y", "n", "y", "n", "420000000007", "420000000000", "", "f", ""});
    ASSERT_EQ(d.status, 0) << d.output;
    for (const std::string& api : wells)
        EXPECT_EQ(Match(Api(api)), api == "420000000000" || api == "420000000007" ? 0 : 1) << api;
    std::filesystem::remove(file);
}

TEST(WellSelection, AnEmptyRejectionOfAreasGoesOnWithTheCompanyRejection)
{
    const Dialogue d = Converse(Join({{"n"}, Skip(10), {"y", "n", "y", "n", ""}, {"n", "f", ""}}));
    ASSERT_EQ(d.status, 0);
    const std::string message = "\a * You have entered 0 areas, try again *\n";
    const std::size_t at = d.output.find(message);
    ASSERT_NE(at, std::string::npos) << d.output;
    EXPECT_EQ(d.output.find(" REJECT by company name                 ?    ", at), at + message.size());
}

TEST(WellSelection, FinishedAtTheOcsSelectionCountsAsNo)
{
    const Dialogue d = Converse(Join({{"n"}, Skip(14), {"y", "f", "n", "f", ""}}));
    ASSERT_EQ(d.status, 0);
    const std::size_t select = d.output.find(" SELECT  by   OCS number                ?    ");
    ASSERT_NE(select, std::string::npos);
    EXPECT_NE(d.output.find(" REJECT  by   OCS number                ?    ", select), std::string::npos);
}

TEST(WellSelection, AreaNamesAndCodes)
{
    const Dialogue d = Converse(Join({{"n"}, Skip(10), {"y", "y", "n", "MOBBAY", "17045", "", "n", "f", ""}}));
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(Match(Area("01297")), 1);
    EXPECT_EQ(Match(Area("17045")), 1);
    EXPECT_EQ(Match(Area("17046")), 0);
}

TEST(WellSelection, RangesRefuseAMinimumNotBelowTheMaximum)
{
    const Dialogue d = Converse(Join({{"n", "n", "n", "y", "y", "5000", "5000", "y", "4000", "5000", "n"},
                                 {"n", "y", "y", "-200", "100", "y", "-50", "200", "n", "f", ""}}));
    ASSERT_EQ(d.status, 0);
    EXPECT_TRUE(Has(d.output, " * The Minimum must be smaller than the Maximum *"));
    EXPECT_TRUE(Has(d.output, " * The Minimum must be less than or equal to the Maximum *"));
    EXPECT_EQ(Match(Depths(4500, -120)), 1);
    EXPECT_EQ(Match(Depths(5001, -120)), 0);
    EXPECT_EQ(Match(Depths(4500, 201)), 0);
}

TEST(WellSelection, AreaCodesAndBlocksRejectInPairs)
{
    const Dialogue d = Converse(Join({{"n"}, Skip(10),
                                 {"y", "n", "y", "n", "17701", "17702", "", "y", "n", "y", "10", "", "20", "", "",
                                  "f", ""}}));
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(Match(Area("17701", 10)), 0);
    EXPECT_EQ(Match(Area("17701", 20)), 1);
    EXPECT_EQ(Match(Area("17702", 20)), 0);
    EXPECT_EQ(Match(Area("17702", 10)), 1);
    EXPECT_EQ(Match(Area("17703", 10)), 1);
}

TEST(WellSelection, TheWellTypeListShowsHelpAndStoresNothing)
{
    const Dialogue d = Converse({"n", "n", "y", "y", "n", "list", "", "n", "n", "f", ""});
    ASSERT_EQ(d.status, 0);
    EXPECT_TRUE(Has(d.output, " * You have entered 0 well types, please try again *"));
    WellFields listed;
    listed.type = "LIST";
    EXPECT_EQ(Match(listed), 1);
}

TEST(WellSelection, OoopsStepsBackAndTheConfirmationCanStartAgain)
{
    // Ooops at the type qualify question asks the API question again; "n"
    // at the confirmation starts the dialogue anew.
    const Dialogue d = Converse({"n", "n", "o", "f", "n", "y"});
    EXPECT_EQ(d.status, -7);
    std::size_t api = 0;
    int asked = 0;
    while ((api = d.output.find(" Qualify by   API number", api)) != std::string::npos) {
        ++asked;
        ++api;
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Match(WellFields()), 1);
}

} // namespace
