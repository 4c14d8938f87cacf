// The suite's own well listing: the caption line, the 38-field record of a
// worked well, the elevation substitute, the area labels cut to their two
// columns, fields that overflow, and the GeoFrame survey files beside.
#include "converters_env.h"

#include "KvSettings.h"
#include "KvTambrinWellConverter.h"
#include "kvtestprocess.h"

#include <functional>

namespace convtest
{
namespace
{

class Listing : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        WriteTemplate("symmap.tab", "GAS                          20\r\n");
        Use(m_converter);
    }
    // The record of one well through a fresh converter.
    std::string Record(CKvDbWellItem& well, bool substitute = false, const std::string& text = "")
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvTambrinWellConverter converter;
        Use(converter);
        converter.SetUserDrillElevFlag(substitute);
        converter.SetUserDrillElev(text);
        EXPECT_TRUE(Drive(L_WELLS, {{{&well}}}));
        const std::vector<std::string> lines = Lines(Path("Gulf_wellLoc_GULF_MEXICO.txt"));
        return lines.empty() ? std::string() : lines[0];
    }
    CKvTambrinWellConverter m_converter;
};

TEST_F(Listing, TheCaptionAndTheRecordOfAWell)
{
    m_converter.SetHeaderFlag(true);
    auto well = Well();
    well->SetWellName("ST00BP02");
    well->SetElevationDatum("KB");
    well->SetDeepestMD(12500);
    AddSurvey(*well, -1, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(-6404.15, 3618.42, 0, true)}, {0, 12345.9},
              {0, 9000});
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(Path("Gulf_wellLoc_GULF_MEXICO.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(lines.size(), 2u);
    const std::string& caption = lines[0];
    EXPECT_EQ(caption.size(), 400u);
    // Captions start in their fields' first columns, but for the deepest
    // measured depth and the proposed vertical depth, which run together.
    for (const auto& [text, column] : std::vector<std::pair<std::string, size_t>>{
             {"ALT WELL NAME", 37}, {"SM ", 138}, {"GTC", 199}, {"ELEV", 215}, {"BM ", 277}, {"DATASET", 317},
             {"NEW WELL NAME-", 338}, {"DEEPEST MD", 359}, {"PPTVD", 372}, {"NEW WELL NAME2", 380}})
        EXPECT_EQ(caption.find(text), column - 1) << text;

    const std::string expected =
        std::string("177094001100   ") + "EI330_SHL_A001       " + "EI  331A A001BP2 SH  " +
        "SHELL OFFSHORE            " + "  29.000000  -91.000000 ########### ########### " + "17709 EI  330     " +
        "OCS-G 1234 A001     A001BP2      ST00BP02 gas     20 12345  9000   80 KB " +
        "  29.010000  -91.020000 ########### ########### " + "17709 EI  331 A   03/14/1995 06/30/1995 15000 " +
        "GULF_MEXICO          EI0331_SHE_A001      " + "     12500   14000   " + "EI330_SHL_A001BP2    ";
    std::string masked = lines[1];
    for (const auto& [first, last] : {std::pair<size_t, size_t>{108, 118}, {120, 130}, {247, 257}, {259, 269}})
        masked.replace(first - 1, last - first + 1, last - first + 1, '#');
    EXPECT_EQ(masked, expected);
    EXPECT_EQ(lines[1].size(), 400u);
    // cs2cs EPSG:4267 EPSG:26782 of the surface and the bottom hole.
    EXPECT_NEAR(NumberAt(lines[1], 108, 118), 2106570.4219, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 120, 130), 121374.7355, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 247, 257), 2100166.2694, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 259, 269), 124993.1565, 0.02);

    // The surveys are the GeoFrame converter's.
    const std::vector<std::string> stations = Lines(Path("Gulf_wellDir_StraightLine.txt"));
    ASSERT_EQ(stations.size(), 3u);
    EXPECT_EQ(stations[0].rfind("API NUMBER---- WELL NAME----------- MDEPTH", 0), 0u);
    EXPECT_EQ(Columns(stations[2], 37, 51), " 12345  9000.00");
}

TEST_F(Listing, TheElevationAndItsSubstitute)
{
    const struct
    {
        double elevation;
        bool substitute;
        const char* text;
        const char* columns; // 215-218
    } cases[] = {
        {0.0, true, "85", "  85"},   {0.6, true, "85", "  85"}, {-0.4, true, "85", "  85"},
        {1.0, true, "85", "   1"},   {0.6, false, "85", "   0"}, {0.0, true, "", "    "},
        {-12.7, false, "", " -12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elevation);
        auto well = Well();
        well->SetDE(c.elevation);
        EXPECT_EQ(Columns(Record(*well, c.substitute, c.text), 215, 218), c.columns);
    }
}

TEST_F(Listing, FieldsCutAndFieldsThatOverflow)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    const struct
    {
        const char* name;
        std::function<void(CKvDbWellItem&)> change;
        size_t first, last;
        std::string columns;
    } cases[] = {
        // The area labels are held to their two columns.
        {"a surface label of one character", [](CKvDbWellItem& w) { w.SetSurfAreacode("17799"); }, 132, 141,
         "17799 S   "},
        {"a bottom label of one character", [](CKvDbWellItem& w) { w.SetBottAreacode("17799"); }, 271, 280,
         "17799 S   "},
        {"an area without label", [](CKvDbWellItem& w) { w.SetBottAreacode("17000"); }, 271, 280, "17000     "},
        {"a well type is written as stored, looked up in upper case", [](CKvDbWellItem& w) { w.SetWellType("Gas"); },
         192, 201, "Gas     20"},
        {"a proposed vertical depth is truncated", [](CKvDbWellItem& w) { w.SetPropTVD(12345.9); }, 370, 380,
         "  12345   E"},
        {"a long data set moves the later fields", [](CKvDbWellItem&) {}, 317, 343, "ABCDEFGHIJKLMNOPQRSTUVWXY E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layer(L_WELLS).SetString("Post#1\\USET#0\\DATASET",
                                 std::string(c.name).find("data set") != std::string::npos
                                     ? "ABCDEFGHIJKLMNOPQRSTUVWXY"
                                     : "GULF_MEXICO");
        auto well = Well();
        c.change(*well);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvTambrinWellConverter converter;
        Use(converter);
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        ASSERT_EQ(Files().size(), 2u);
        const std::string record = Lines(Path(Files()[1])).at(0);
        EXPECT_EQ(Columns(record, c.first, c.last), c.columns);
        EXPECT_EQ(record.size(), std::string(c.name).find("data set") != std::string::npos ? 405u : 400u);
    }
}

} // namespace
} // namespace convtest
