// The 2-D shot-point export: the UKOOA and SEG-P1 lines of worked vertices
// (grid values against PROJ's cs2cs), degrees, minutes and seconds with
// their carries, years and reshot marks, file names, vertex lists of
// unequal length, and a write error.
#include "converters_env.h"

#include "Kv2DShotPointConverter.h"
#include "KvDb2DItem.h"
#include "KvSettings.h"

namespace convtest
{
namespace
{

struct Vertex
{
    double lat, lon;
    int number;
    std::string reshot;
    int water;
};

std::unique_ptr<CKvDb2DItem> Line(const std::vector<Vertex>& vertices, const std::string& year = "1998")
{
    auto line = std::make_unique<CKvDb2DItem>();
    line->SetRefNum("2001");
    line->SetLineNum("GM-101");
    line->SetYearShot(year);
    line->SetVersion(3);
    for (const Vertex& v : vertices) {
        line->AddPoint(v.lat, v.lon, true);
        line->SetPointNum(v.number);
        line->SetReshot(v.reshot);
        line->AddWaterDepth(v.water);
    }
    return line;
}

class ShotPoints : public ConvTest
{
protected:
    // The lines written for the 2-D lines in the layout.
    std::vector<std::string> Export(CKv2DShotPointConverter::E2dAsciiType layout,
                                    const std::vector<CKvDataItem*>& lines)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKv2DShotPointConverter converter(layout);
        Use(converter);
        EXPECT_TRUE(Drive(L_2D_SHOTPOINTS, {{lines}}));
        bool crlf = false;
        std::vector<std::string> text = Lines(Path("Gulf_shotpoint.txt"), &crlf);
        EXPECT_TRUE(crlf || text.empty());
        return text;
    }
};

TEST_F(ShotPoints, TheLinesOfBothLayouts)
{
    // Grid positions in feet by cs2cs EPSG:4267 EPSG:26782: 2106570.4219,
    // 121374.7355 and 2348025.7968, -54478.3307.
    auto line = Line({{29.0, -91.0, 101, "", 150}, {28.5123456, -90.25, 102, "R", 2000}});
    const std::vector<std::string> ukooa = Export(CKv2DShotPointConverter::E2D_UKOOA, {line.get()});
    ASSERT_EQ(ukooa.size(), 2u);
    EXPECT_EQ(ukooa[0], "GM-101              101  29 0 0.0N 91 0 0.0W 2106570  121374  150               3");
    EXPECT_EQ(ukooa[1], "GM-101              102R 283044.4N 9015 0.0W 2348025  -54478 2000               3");
    EXPECT_EQ(ukooa[0].size(), 81u);
    const std::vector<std::string> segp1 = Export(CKv2DShotPointConverter::E2D_SEGP1, {line.get()});
    ASSERT_EQ(segp1.size(), 2u);
    EXPECT_EQ(segp1[0], " GM-101               101 29 0 000N 91 0 000W 2106570  121374  15098  1 0 0 0   3");
    EXPECT_EQ(segp1[1], " GM-101               102R28304444N 9015 000W 2348025  -54478 200098  1 0 0 0   3");
    EXPECT_EQ(segp1[0].size(), 81u);
}

TEST_F(ShotPoints, DegreesMinutesAndSeconds)
{
    const struct
    {
        double lat, lon;
        const char* ukooa; // columns 25-44
        const char* segp1; // columns 27-45
    } cases[] = {
        {-0.5, 0.0, "  030 0.0S  0 0 0.0E", " 030 000S  0 0 000E"},
        {28.5123456, -90.25, " 283044.4N 9015 0.0W", "28304444N 9015 000W"},
        {29.00139, -91.01, " 29 0 5.0N 91 036.0W", "29 0 500N 91 03600W"},
        // 59.964 seconds: 59.96 at two decimals, 60.0 at one, which carries.
        {29.99999, -91.5, " 30 0 0.0N 9130 0.0W", "29595996N 9130 000W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lat);
        auto line = Line({{c.lat, c.lon, 1, "", 0}});
        EXPECT_EQ(Columns(Export(CKv2DShotPointConverter::E2D_UKOOA, {line.get()}).at(0), 25, 44), c.ukooa);
        EXPECT_EQ(Columns(Export(CKv2DShotPointConverter::E2D_SEGP1, {line.get()}).at(0), 27, 45), c.segp1);
    }
}

TEST_F(ShotPoints, YearsReshotMarksAndOtherLayouts)
{
    const struct
    {
        const char* year;
        const char* reshot;
        size_t first, last;
        const char* columns; // of the SEG-P1 line
    } cases[] = {
        {"1998", "", 18, 26, "     101 "}, // an empty mark is a blank
        {"98", "", 62, 71, "  15098  1"},
        {"", "", 62, 71, "  150    1"},
        {"2003", "RS", 18, 28, "     101RS2"}, // a long mark moves the rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        auto line = Line({{29.0, -91.0, 101, c.reshot, 150}}, c.year);
        EXPECT_EQ(Columns(Export(CKv2DShotPointConverter::E2D_SEGP1, {line.get()}).at(0), c.first, c.last), c.columns);
    }
    // A layout of neither kind writes its files empty; so does a line
    // without vertices.
    auto line = Line({{29.0, -91.0, 101, "", 150}});
    EXPECT_TRUE(Export(static_cast<CKv2DShotPointConverter::E2dAsciiType>(7), {line.get()}).empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"Gulf_shotpoint.txt"});
    auto empty = Line({});
    EXPECT_TRUE(Export(CKv2DShotPointConverter::E2D_UKOOA, {empty.get()}).empty());
}

TEST_F(ShotPoints, VertexListsOfUnequalLengthStopAtTheShortest)
{
    auto line = Line({{29.0, -91.0, 101, "", 150}, {29.1, -91.1, 102, "", 160}, {29.2, -91.2, 103, "", 170}});
    line->GetWaterDepth().pop_back();
    line->GetPointNum().resize(1);
    EXPECT_EQ(Export(CKv2DShotPointConverter::E2D_UKOOA, {line.get()}).size(), 1u);
}

TEST_F(ShotPoints, FileNamesOfPostsAndUserSets)
{
    CKvSettings& settings = Layer(L_2D_SHOTPOINTS);
    settings.SetString("Post#2\\USET#0\\QUAL_NAME", "Deep");
    settings.SetString("Post#2\\USET#1\\QUAL_NAME", "Deep");
    CKv2DShotPointConverter converter(CKv2DShotPointConverter::E2D_SEGP1);
    Use(converter);
    ASSERT_TRUE(Drive(L_2D_SHOTPOINTS, {Post(3), Post(2)}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"Gulf_shotpoint_Post#1_Dataset#0.txt", "Gulf_shotpoint_Post#1_Dataset#1.txt",
                                                 "Gulf_shotpoint_Post#1_Dataset#2.txt", "Gulf_shotpoint_Post#2_Deep.txt",
                                                 "Gulf_shotpoint_Post#2_Deep_2.txt"}));
    EXPECT_EQ(LogCount("Export - Gulf_shotpoint_Post#2_Deep.txt is already a file of this export; this one is "
                       "written as Gulf_shotpoint_Post#2_Deep_2.txt.",
                       false),
              1);
}

TEST_F(ShotPoints, FilesThatCannotBeMadeOrWrittenFailTheExport)
{
    std::vector<std::unique_ptr<CKvDb2DItem>> lines;
    std::vector<Vertex> vertices;
    for (int i = 0; i < 1000; ++i)
        vertices.push_back({29.0, -91.0 + i * 1e-4, i, "", 100});
    lines.push_back(Line(vertices));
    CKv2DShotPointConverter converter(CKv2DShotPointConverter::E2D_UKOOA);
    Use(converter);
    ExpectWriteErrorLeavesNothing(L_2D_SHOTPOINTS, Items(lines), "Fail to write 2D ASCII file - Gulf_shotpoint.txt (",
                                  32 * 1024);

    const fs::path blocked = m_folder / "blocked";
    std::ofstream(blocked) << "x";
    CKv2DShotPointConverter other(CKv2DShotPointConverter::E2D_UKOOA);
    Use(other);
    other.SetExportFolder(blocked.string());
    EXPECT_FALSE(Drive(L_2D_SHOTPOINTS, {{Items(lines)}}));
    EXPECT_EQ(LogCount("Fail to create 2D ASCII file - Gulf_shotpoint.txt", false), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"blocked"});
}

} // namespace
} // namespace convtest
