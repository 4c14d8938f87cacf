// The MMS sale file records on lines built column by column: tracts of the
// acreage file, bid lines, the company-name table and the lease runs of the
// bid-line table.
#include "sale_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace xudbmgr::sale;

// An 80-column record with texts at their columns (from 1).
struct SaleRec
{
    std::string text = std::string(80, ' ');
    SaleRec& At(std::size_t col, const std::string& s)
    {
        text.replace(col - 1, s.size(), s);
        return *this;
    }
};

SaleRec Acreage(const std::string& block, const std::string& area = "5760000", const std::string& royalty = "16 2/3")
{
    return SaleRec().At(1, "90001").At(7, "LA4    ").At(16, "A").At(17, block).At(25, area).At(33, royalty).At(53, " 8")
        .At(63, "  3");
}

TEST(SaleTract, ReadsTheColumnsOfTheAcreageFile)
{
    const Tract t = ParseTract(Acreage("12  ").text);
    EXPECT_EQ(t.lease, "G90001    ");
    EXPECT_EQ(t.mapName, "LA4    ");
    EXPECT_EQ(t.suffix, 'A');
    EXPECT_TRUE(t.blockOk);
    EXPECT_EQ(t.block, 12);
    EXPECT_TRUE(t.areaOk);
    EXPECT_DOUBLE_EQ(t.Acres(), 5760.0);
    EXPECT_EQ(t.years, 8);
    EXPECT_EQ(t.bids, 3);
}

TEST(SaleTract, BlockNumbersReadUpToTheirLastCharacter)
{
    const struct
    {
        const char* field;
        bool ok;
        int block;
    } cases[] = {
        {"7   ", true, 7},   // trailing blanks are not zeros
        {"   7", true, 7},
        {"  7 ", true, 7},
        {"1234", true, 1234},
        {"1B3 ", false, 0},  // letters
        {"    ", false, 0},  // no block at all
    };
    for (const auto& c : cases) {
        const Tract t = ParseTract(Acreage(c.field).text);
        EXPECT_EQ(t.blockOk, c.ok) << "'" << c.field << "'";
        if (c.ok) {
            EXPECT_EQ(t.block, c.block) << "'" << c.field << "'";
        }
    }
}

TEST(SaleTract, AreasCountThousandthsOfAnAcre)
{
    const struct
    {
        const char* field;
        bool ok;
        double acres;
    } cases[] = {
        {"0001000", true, 1.0}, {"      1", true, 0.001}, {"2880000", true, 2880.0},
        {"       ", true, 0.0}, {"57X0000", false, 0.0},
    };
    for (const auto& c : cases) {
        const Tract t = ParseTract(Acreage("1   ", c.field).text);
        EXPECT_EQ(t.areaOk, c.ok) << c.field;
        EXPECT_NEAR(t.Acres(), c.acres, 1e-9) << c.field;
    }
}

TEST(SaleTract, RoyaltiesAreRecognisedInColumns33To38Only)
{
    const struct
    {
        const char* text; // from column 33
        double royalty;   // with 3.5 as the tract before's
    } cases[] = {
        {"16 2/3", 16.6667}, {"16 2/3%", 16.6667}, {"12 1/2", 12.5},
        {" 16 2/3", 3.5},    {"18 3/4", 3.5},      {"", 3.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseTract(Acreage("1   ", "5760000", c.text).text).Royalty(3.5), c.royalty) << c.text;
}

TEST(SaleTract, ShortLinesCountAsPaddedWithBlanks)
{
    const Tract t = ParseTract("90002 LA4       9       2880000");
    EXPECT_EQ(t.lease, "G90002    ");
    EXPECT_EQ(t.block, 9);
    EXPECT_DOUBLE_EQ(t.Acres(), 2880.0);
    EXPECT_EQ(t.royaltyText, "      ");
    EXPECT_EQ(t.years, 0);
    EXPECT_EQ(t.bids, 0);
}

TEST(SaleBid, ReadsAmountCompanyAndShare)
{
    const struct
    {
        const char* amount;
        double value;
    } cases[] = {{"   1500000", 1500000}, {"  75500.50", 75500.5}, {"1500000   ", 1500000}, {"          ", 0}};
    for (const auto& c : cases) {
        const Bid b = ParseBid(SaleRec().At(9, "G90001").At(17, c.amount).At(28, "  117").At(34, "   33.3333").text);
        EXPECT_EQ(b.lease, "G90001");
        EXPECT_DOUBLE_EQ(b.amount, c.value) << c.amount;
        EXPECT_EQ(b.company, 117);
        EXPECT_NEAR(b.share, 33.3333, 1e-9);
    }
}

// Numbers of text that is no number read as 0, and say so: the loaders
// refuse the line rather than store a bid of nothing or a bidder of no
// company.
TEST(SaleNumbers, NumbersThatDoNotReadAreNamed)
{
    const struct
    {
        std::size_t column;
        const char* text;
        const char* bidUnread;
    } bids[] = {
        {17, "  15X0000 ", "its amount 15X0000 is no number"},
        {28, "  1I7", "its company number 1I7 is no number"},
        {34, "   33.3X33", "its share 33.3X33 is no number"},
        {28, "     ", ""}, // no company: a line of no bidder
    };
    for (const auto& c : bids) {
        SaleRec r = SaleRec().At(9, "G90001").At(17, "   1500000").At(28, "  117").At(34, "   33.3333");
        const Bid b = ParseBid(r.At(c.column, c.text).text);
        EXPECT_EQ(b.unread, c.bidUnread) << c.text;
    }
    const struct
    {
        std::size_t column;
        const char* text;
        const char* yearsUnread;
        const char* bidsUnread;
    } tracts[] = {
        {53, " 8", "", ""},
        {53, "8Y", "its years 8Y is no number", ""},
        {63, " 3X", "", "its number of bids 3X is no number"},
        {63, "   ", "", ""},
    };
    for (const auto& c : tracts) {
        const Tract t = ParseTract(Acreage("12  ").At(c.column, c.text).text);
        EXPECT_EQ(t.yearsUnread, c.yearsUnread) << c.text;
        EXPECT_EQ(t.bidsUnread, c.bidsUnread) << c.text;
    }
    // The first company line whose number does not read, by its line.
    CompanyTable names;
    bool tooLarge = false;
    int number = 0;
    names.Line("$ a comment", tooLarge, number);
    names.Line(SaleRec().At(1, "  117").At(7, "Gulfstar Offshore L.L.C.").text, tooLarge, number);
    EXPECT_EQ(names.Unread(), "");
    names.Line(SaleRec().At(1, "  1I8").At(7, "Misread Energy").text, tooLarge, number);
    names.Line(SaleRec().At(1, "  X19").At(7, "Second").text, tooLarge, number);
    EXPECT_EQ(names.Unread(), "company line 3 (its number 1I8 is no number)");
}

TEST(CompanyNames, TheFirstNameOfANumberStays)
{
    CompanyTable t;
    bool tooLarge = false;
    int number = 0;
    t.Line("$ a comment", tooLarge, number);
    t.Line(SaleRec().At(1, "  117").At(7, "Gulfstar Offshore L.L.C.").text, tooLarge, number);
    t.Line(SaleRec().At(1, "  117").At(7, "Another Name").text, tooLarge, number);
    t.Line(SaleRec().At(1, "    0").At(7, "No Number").text, tooLarge, number);
    EXPECT_EQ(t.Name31(117), "Gulfstar Offshore L.L.C.       ");
    EXPECT_EQ(t.Name31(0), std::string(31, ' '));
    EXPECT_EQ(t.Name31(5001), std::string(31, ' '));
    // Names are cut to their first 31 characters.
    t.Line(SaleRec().At(1, " 5000").At(7, "A Company Whose Name Runs Past Column 37").text, tooLarge, number);
    EXPECT_EQ(t.Name31(5000), "A Company Whose Name Runs Past ");
    EXPECT_FALSE(tooLarge);
}

// A blank line is passed over: the companies after it keep their names,
// and lines count as the file's lines.
TEST(CompanyNames, ABlankLineIsPassedOverAndANumberAbove5000IsReported)
{
    CompanyTable t;
    bool tooLarge = false;
    int number = 0;
    t.Line("", tooLarge, number);
    t.Line(std::string(80, ' '), tooLarge, number);
    EXPECT_EQ(t.Companies(), 0);
    t.Line(SaleRec().At(1, "  117").At(7, "Gulfstar Offshore L.L.C.").text, tooLarge, number);
    t.Line(SaleRec().At(1, "  1I8").At(7, "Misread Energy").text, tooLarge, number);
    EXPECT_EQ(t.Companies(), 1);
    EXPECT_EQ(t.Name31(117), "Gulfstar Offshore L.L.C.       ");
    EXPECT_EQ(t.Unread(), "company line 4 (its number 1I8 is no number)");
    t.Line(SaleRec().At(1, " 6000").At(7, "Too Far").text, tooLarge, number);
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(number, 6000);
}

TEST(BidLineTable, OnlyTheFirstRunOfALeaseCounts)
{
    BidLines b;
    for (const char* lease : {"G00001", "G00002", "G00002", "G00003", "G00002"})
        b.Add(SaleRec().At(9, lease).At(17, "      1000").text);
    EXPECT_EQ(b.Run("G00002"), (std::pair<std::size_t, std::size_t>{1, 3}));
    EXPECT_EQ(b.Run("G00003"), (std::pair<std::size_t, std::size_t>{3, 4}));
    const auto none = b.Run("G00009");
    EXPECT_EQ(none.first, none.second);
    EXPECT_FALSE(b.truncated);
}

TEST(BidLineTable, HoldsTheFirst5000Lines)
{
    BidLines b;
    for (int i = 0; i < kMaxBidLines; ++i)
        b.Add(SaleRec().At(9, "G00001").text);
    EXPECT_FALSE(b.truncated);
    b.Add(SaleRec().At(9, "G00002").text);
    EXPECT_TRUE(b.truncated);
    EXPECT_EQ(b.lines.size(), static_cast<std::size_t>(kMaxBidLines));
    const auto last = b.Run("G00002");
    EXPECT_EQ(last.first, last.second);
}

} // namespace
