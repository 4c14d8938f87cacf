// The GeoGraphix WellBase export: header lines by the map's units, the WH,
// B2, SD and ST records of a worked well (the true-north bottom offset
// against PROJ's meridian convergence), file names, survey lists of unequal
// length, and a write error.
#include "converters_env.h"

#include "KvGGConverter.h"
#include "KvSettings.h"

#include <cmath>

namespace convtest
{
namespace
{

class GeoGraphix : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        Use(m_converter);
    }
    CKvGGConverter m_converter;
};

TEST_F(GeoGraphix, TheRecordsOfAWell)
{
    auto well = Well();
    well->SetWaterDepth("250");
    AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(500, 300, 0, true)}, {0, 150.5}, {0, 140.25});
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(Path("Gulf_wellData_GULF_MEXICO.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "## ASCII4 Export file header:");
    EXPECT_EQ(lines[1], "## Exported As EN:");

    const std::string& wh = lines[2];
    EXPECT_EQ(wh.size(), 916u);
    const struct
    {
        size_t first, last;
        std::string text;
    } columns[] = {
        {1, 28, "WH177094001100              "},
        {29, 68, "SHELL OFFSHORE" + std::string(26, ' ')},
        {69, 148, "A001BP00" + std::string(52, ' ') + "A001" + std::string(16, ' ')},
        {149, 170, "  29.000000 -91.000000"},
        {171, 230, "gas" + std::string(57, ' ')},
        {231, 246, std::string(14, ' ') + "80"},
        {247, 294, std::string(32, ' ') + "           12345"},
        {295, 350, std::string(40, ' ') + "250" + std::string(13, ' ')},
        {351, 412, std::string(12, ' ') + "03/14/199506/30/1995" + std::string(30, ' ')},
        {413, 487, "17709" + std::string(55 + 15, ' ')},
        {488, 572, "EUGENE ISLAND 330" + std::string(23, ' ') + "17" + std::string(18, ' ') + "709" + std::string(22, ' ')},
        {573, 723, std::string(151, ' ')},
        {724, 783, "OCS-G 1234" + std::string(50, ' ')},
        {784, 916, std::string(133, ' ')},
    };
    for (const auto& c : columns)
        EXPECT_EQ(Columns(wh, c.first, c.last), c.text) << c.first;

    // The lease number is not cut: ten characters in a field of eight move
    // the rest of the record two columns.
    EXPECT_EQ(lines[3], "B2177094001100              " + std::string(44, ' ') + "17709       OCS-G 1234331   " +
                            std::string(240, ' '));

    const std::string& sd = lines[4];
    EXPECT_EQ(sd.size(), 164u);
    EXPECT_EQ(Columns(sd, 1, 110), "SD177094001100              " + std::string(32, ' ') + "0.000000" +
                                       std::string(12 + 30, ' '));
    EXPECT_EQ(Columns(sd, 127, 164), "     150    9000  29.010000 -91.020000") << "the first depth over 0";
    // The bottom hole's grid offset (cs2cs: -6404.1525 east, 3618.4210
    // north) turned by the convergence PROJ gives there (proj -V: 0.15667064
    // degrees).
    const double g = 0.15667064 * M_PI / 180.0, dx = -6404.1525, dy = 3618.4210;
    EXPECT_NEAR(NumberAt(sd, 111, 118), std::cos(g) * dy - std::sin(g) * dx, 0.05);
    EXPECT_NEAR(NumberAt(sd, 119, 126), std::sin(g) * dy + std::cos(g) * dx, 0.05);

    const std::string& st = lines[6];
    EXPECT_EQ(st.size(), 152u);
    EXPECT_EQ(Columns(st, 1, 94), "ST177094001100              " + std::string(32, ' ') + "2           " +
                                      "     150.50     140.25");
    EXPECT_EQ(Columns(st, 95, 102), "   10.00");
    EXPECT_EQ(Columns(lines[5], 61, 72), "1           ");
}

TEST_F(GeoGraphix, FileNamesAndUnits)
{
    const struct
    {
        const char* name;
        bool oneFile, feet;
        int posts;
        std::vector<std::string> files;
        const char* units;
    } cases[] = {
        {"one file per layer", true, true, 2, {"Gulf_wellData.txt"}, "## Exported As EN:"},
        {"per user set, two posts", false, false, 2,
         {"Gulf_wellData_Post#1_GULF_MEXICO.txt", "Gulf_wellData_Post#2_GOM.txt"}, "## Exported As ME:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Layer(L_WELLS).SetString("Post#2\\USET#0\\DATASET", "GOM");
        m_bounds.SetFeet(c.feet);
        CKvGGConverter converter;
        Use(converter);
        converter.SetOneFilePerLayer(c.oneFile);
        ASSERT_TRUE(Drive(L_WELLS, std::vector<Post>(static_cast<size_t>(c.posts), Post(1))));
        EXPECT_EQ(Files(), c.files);
        for (const std::string& file : c.files)
            EXPECT_EQ(Lines(Path(file)), (std::vector<std::string>{"## ASCII4 Export file header:", c.units}));
    }
    m_bounds.SetFeet(true);
}

TEST_F(GeoGraphix, AWellWithoutSurveyAndListsOfUnequalLength)
{
    auto plain = Well("177094001100");
    auto uneven = Well("177094001200");
    CKvDbDirectionalItem* survey = AddSurvey(
        *uneven, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true), CKvDispPoint(20, 20, 0, true)},
        {0, 100, 200}, {0, 100, 200});
    survey->GetIncAngle()->resize(2);
    ASSERT_TRUE(Drive(L_WELLS, {{{plain.get(), uneven.get()}}}));
    const std::vector<std::string> lines = Lines(Path("Gulf_wellData_GULF_MEXICO.txt"));
    ASSERT_EQ(lines.size(), 2u + 3u + 3u + 2u);
    EXPECT_EQ(Columns(lines[4], 127, 134), "       0") << "no survey: no depth over 0";
    EXPECT_EQ(lines[5].substr(0, 2), "WH") << "and no station";
    EXPECT_EQ(lines[9].substr(0, 2), "ST");
}

TEST_F(GeoGraphix, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    const auto wells = Wells(100);
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells), "Fail to write GeoMapgfx file - Gulf_wellData_GULF_MEXICO.txt (");
}

} // namespace
} // namespace convtest
