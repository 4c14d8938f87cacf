// The readers of the Halliburton, Schlumberger and OpenWorks listings: the
// lines they take as stations and the values they read, against lines the
// sample writer places column by column, and hand-made lines for the rules
// of each layout.
#include "wdir_listings.h"

#include "vendorsamples.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using xudbmgr::wdirlist::StationValues;

vendorsamples::ListingStation Sample()
{
    vendorsamples::ListingStation s;
    s.md = 9500.25;
    s.inclination = 13.5;
    s.azimuth = 246.66;
    s.tvd = 9338.66;
    s.ns = -992.25;
    s.ew = -851.74;
    return s;
}

void ExpectStation(const StationValues& v, const vendorsamples::ListingStation& s)
{
    EXPECT_FLOAT_EQ(v.md, static_cast<float>(s.md));
    EXPECT_FLOAT_EQ(v.inclination, static_cast<float>(s.inclination));
    EXPECT_FLOAT_EQ(v.azimuth, static_cast<float>(s.azimuth));
    EXPECT_FLOAT_EQ(v.tvd, static_cast<float>(s.tvd));
    EXPECT_FLOAT_EQ(v.ns, static_cast<float>(s.ns));
    EXPECT_FLOAT_EQ(v.ew, static_cast<float>(s.ew));
}

TEST(ListingReaders, ReadTheValuesTheWriterPlaced)
{
    const vendorsamples::ListingStation s = Sample();
    StationValues v;
    ASSERT_TRUE(xudbmgr::wdirlist::HalliburtonStation(vendorsamples::HalliburtonLine(s), v));
    ExpectStation(v, s);
    v = {};
    ASSERT_TRUE(xudbmgr::wdirlist::SchlumbergerStation(vendorsamples::SchlumbergerLine(7, s), v));
    ExpectStation(v, s);
    v = {};
    ASSERT_TRUE(xudbmgr::wdirlist::OpenWorksStation(vendorsamples::OpenWorksLine(s), v));
    ExpectStation(v, s);
}

// A Halliburton line with its commas at 13, 27, 39, 50, 62 and 75.
std::string HalliburtonText(const std::string& md, const std::string& ns, char nsLetter, const std::string& ew,
                            char ewLetter)
{
    std::string r(80, ' ');
    r.replace(3, md.size(), md);
    r[12] = ',';
    r.replace(14, 7, "  12.50");
    r[26] = ',';
    r.replace(28, 7, " 135.00");
    r[38] = ',';
    r.replace(40, 9, "  4000.00");
    r[49] = ',';
    r.replace(51, ns.size(), ns);
    r[60] = nsLetter;
    r[61] = ',';
    r.replace(62, ew.size(), ew);
    r[73] = ewLetter;
    r[74] = ',';
    return r;
}

TEST(ListingReaders, HalliburtonLettersAndFields)
{
    struct Case
    {
        const char* what;
        std::string line;
        bool station;
        float md, ns, ew;
    };
    const std::string plain = HalliburtonText("  5000.00", " 120.50", 'N', "   340.25", 'E');
    std::string fiveCommas = plain;
    fiveCommas[74] = ' ';
    std::string commaBeyond80 = fiveCommas + ",,,";
    std::string moreCommas = plain.substr(0, 75) + "1,2,3";
    const Case cases[] = {
        {"six commas", plain, true, 5000.0f, 120.5f, 340.25f},
        {"S and W negate", HalliburtonText("  5000.00", " 120.50", 'S', "   340.25", 'W'), true, 5000.0f, -120.5f,
         -340.25f},
        {"lower-case letters keep the sign", HalliburtonText("  5000.00", " 120.50", 's', "   340.25", 'w'), true,
         5000.0f, 120.5f, 340.25f},
        {"a depth that is no number is 0", HalliburtonText("  5000.A0", " 120.50", 'N', "   340.25", 'E'), true,
         0.0f, 120.5f, 340.25f},
        {"a depth without a point takes three decimals", HalliburtonText("  5000250", " 120.50", 'N', "   340.25", 'E'),
         true, 5000.25f, 120.5f, 340.25f},
        {"more than six commas", moreCommas, true, 5000.0f, 120.5f, 340.25f},
        {"five commas", fiveCommas, false, 0, 0, 0},
        {"commas beyond column 80", commaBeyond80, false, 0, 0, 0},
        {"blank line", "", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        StationValues v;
        v.md = -1;
        EXPECT_EQ(xudbmgr::wdirlist::HalliburtonStation(c.line, v), c.station) << c.what;
        if (!c.station) {
            EXPECT_EQ(v.md, -1.0f) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(v.md, c.md) << c.what;
        EXPECT_FLOAT_EQ(v.inclination, 12.5f) << c.what;
        EXPECT_FLOAT_EQ(v.azimuth, 135.0f) << c.what;
        EXPECT_FLOAT_EQ(v.tvd, 4000.0f) << c.what;
        EXPECT_FLOAT_EQ(v.ns, c.ns) << c.what;
        EXPECT_FLOAT_EQ(v.ew, c.ew) << c.what;
    }
}

// The fifth comma at column 55 or before leaves no room for the north
// offset; the sixth at 66 or before none for the east offset: both read 0.
TEST(ListingReaders, HalliburtonOffsetsWithoutRoomReadZero)
{
    std::string r(80, ' ');
    for (int column : {13, 27, 39, 50, 55, 60})
        r[static_cast<std::size_t>(column - 1)] = ',';
    r.replace(3, 9, "  5000.00");
    r.replace(51, 3, "S12");
    StationValues v;
    ASSERT_TRUE(xudbmgr::wdirlist::HalliburtonStation(r, v));
    EXPECT_FLOAT_EQ(v.md, 5000.0f);
    EXPECT_EQ(v.ns, 0.0f);
    EXPECT_EQ(v.ew, 0.0f);
}

TEST(ListingReaders, StationLinesByTheirPeriods)
{
    struct Case
    {
        const char* what;
        std::string line;
        bool schlumberger, openWorks;
    };
    const Case cases[] = {
        {"seven periods", ". . . . . . .", false, true},
        {"six periods", ". . . . . .", false, false},
        {"eight periods", ". . . . . . . .", false, false},
        {"eleven periods", ". . . . . . . . . . .", true, false},
        {"ten periods", ". . . . . . . . . .", false, false},
        {"twelve periods", ". . . . . . . . . . . .", false, false},
        {"a dotted rule", std::string(120, '.'), false, false},
        {"periods beyond column 120 do not count", ". . . . . . ." + std::string(107, ' ') + "....", false, true},
    };
    for (const Case& c : cases) {
        StationValues v;
        EXPECT_EQ(xudbmgr::wdirlist::SchlumbergerStation(c.line, v), c.schlumberger) << c.what;
        EXPECT_EQ(xudbmgr::wdirlist::OpenWorksStation(c.line, v), c.openWorks) << c.what;
    }
    // A heading of seven periods is a station whose fields read 0.
    StationValues heading;
    heading.md = 5;
    ASSERT_TRUE(xudbmgr::wdirlist::OpenWorksStation("NOTE. THE. HEADING. HAS. SEVEN. PERIODS. .", heading));
    EXPECT_EQ(heading.md, 0.0f);
    EXPECT_EQ(heading.tvd, 0.0f);
}

// A value whose exponent takes it beyond single precision converts to
// nothing: it reads as 0 like any field that does not convert.
TEST(ListingReaders, ValuesBeyondSinglePrecisionReadZero)
{
    vendorsamples::ListingStation s = Sample();
    std::string line = vendorsamples::OpenWorksLine(s);
    line.replace(24, 10, "  1.0E+99 ");
    StationValues v;
    ASSERT_TRUE(xudbmgr::wdirlist::OpenWorksStation(line, v));
    EXPECT_EQ(v.tvd, 0.0f);
    EXPECT_FLOAT_EQ(v.md, static_cast<float>(s.md));
}

TEST(ListingReaders, SchlumbergerApiLines)
{
    std::string id;
    ASSERT_TRUE(xudbmgr::wdirlist::SchlumbergerApi(vendorsamples::SchlumbergerApiLine("177194000100"), id));
    EXPECT_EQ(id, "177194000100");
    ASSERT_TRUE(xudbmgr::wdirlist::SchlumbergerApi("API" + std::string(24, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWXYZ", id));
    EXPECT_EQ(id, "ABCDEFGHIJKLMNOPQRST");
    ASSERT_TRUE(xudbmgr::wdirlist::SchlumbergerApi("API", id));
    EXPECT_EQ(id, "");
    EXPECT_FALSE(xudbmgr::wdirlist::SchlumbergerApi("api number :               177194000100", id));
    EXPECT_FALSE(xudbmgr::wdirlist::SchlumbergerApi(" API NUMBER :              177194000100", id));
}

} // namespace
