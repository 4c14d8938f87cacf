// The map template files: the shipped templates read record by record
// (counts per code and sample fields taken from the files with awk), the
// data-line rules of single records, and what a template adds to the
// display lists in the region overview and in an area map.
#include "MapTemplateFile.h"
#include "MapWindow_p.h"

#include "kvmessagebox.h"
#include "mapgfx_draw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <algorithm>
#include <vector>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string JieTemplateFolder()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    return source ? std::string(source) + "/home/template/" : std::string("home/template/");
}

struct JieGolden
{
    const char* file;
    std::map<int, int> counts; // records per code, the end record not counted
};

TEST(JieTemplates, ShippedTemplatesReadToTheirEndRecord)
{
    // Counted with: tr -d '\r' < f.jie | awk 'NR%2==1{c[$1]++}'.
    const JieGolden goldens[] = {
        {"w_c_gulf.jie", {{0, 1}, {7, 52}, {8, 1664}, {13, 1}, {14, 31}, {18, 52}, {22, 52}}},
        {"eastgulf.jie", {{0, 1}, {7, 35}, {8, 1120}, {13, 1}, {14, 45}, {18, 35}, {22, 35}}},
        {"17709.jie", {{0, 1}, {7, 1}, {8, 64}, {13, 22}, {14, 152}, {18, 67}, {22, 67}}},
        {"60811.jie", {{0, 1}, {7, 1}, {8, 64}, {13, 68}, {14, 1969}, {18, 950}, {22, 950}}},
    };
    for (const JieGolden& g : goldens) {
        std::ifstream in(JieTemplateFolder() + g.file, std::ios::binary);
        ASSERT_TRUE(in) << g.file;
        std::map<int, int> counts;
        EXPECT_TRUE(grpReadTemplateStream(in, [&](const MapTemplateRecord& r) { ++counts[r.code]; })) << g.file;
        EXPECT_EQ(counts, g.counts) << g.file;
    }
}

TEST(JieTemplates, ShippedRecordsKeepTheirFields)
{
    std::ifstream in(JieTemplateFolder() + "w_c_gulf.jie", std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<MapTemplateRecord> records;
    grpReadTemplateStream(in, [&](const MapTemplateRecord& r) { records.push_back(r); });
    ASSERT_GT(records.size(), 3u);
    // "0.0287901262 1299933 10137723"
    EXPECT_EQ(records[0].code, 0);
    EXPECT_FLOAT_EQ(records[0].scale, 0.0287901262f);
    EXPECT_FLOAT_EQ(records[0].xoffset, 1299933.0f);
    EXPECT_FLOAT_EQ(records[0].yoffset, 10137723.0f);
    // "15 A SOLID 7 276587.12 9441219.29 LINE": the two character fields
    // are 'A' and 'S', the colour and the point follow.
    const MapTemplateRecord& line = records[1];
    EXPECT_EQ(line.code, 13);
    EXPECT_EQ(line.kind, 15);
    EXPECT_EQ(line.lineWidth, 'A');
    EXPECT_EQ(line.dashed, 'S');
    EXPECT_EQ(line.colour, 7);
    EXPECT_FLOAT_EQ(line.x[0], 276587.12f);
    EXPECT_FLOAT_EQ(line.y[0], 9441219.29f);
    EXPECT_STREQ(line.label, "LINE");
    // The first area name: "18 2 c o 396947.23 9615987.78 0 30000.0 42700".
    auto name = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.code == 18; });
    ASSERT_NE(name, records.end());
    EXPECT_EQ(name->kind, 18);
    EXPECT_EQ(name->colour, 2);
    EXPECT_EQ(name->hAlign, 'c');
    EXPECT_EQ(name->vAlign, 'o');
    EXPECT_FLOAT_EQ(name->textHeight, 30000.0f);
    EXPECT_STREQ(name->label, "42700");
}

struct JieDataCase
{
    int code;
    const char* line;
    const char* text;   // expected text (code 22), or null
    short textLength;
    float x0, y0;
};

TEST(JieTemplates, DataLinesByCode)
{
    const JieDataCase cases[] = {
        {22, "12 WEST CAMERON", "WEST CAMERON", 12, 0, 0},
        {22, "4 WEST CAMERON", "WEST", 4, 0, 0},       // cut to the length
        {22, "2 PI", "PI", 2, 0, 0},
        {22, "3 A1 xA1 end", "A1 ", 3, 0, 0},          // the first blank-preceded match
        {22, "0 ABC", "", 0, 0, 0},
        {22, "-5 ABC", "", -5, 0, 0},
        {22, "9", "", 9, 0, 0},                        // no word: empty
        {8, "1416722.24 10524951.39", nullptr, 0, 1416722.24f, 10524951.39f},
        {14, "-1706839.28 9602045.04", nullptr, 0, -1706839.28f, 9602045.04f},
    };
    for (const JieDataCase& c : cases) {
        MapTemplateRecord r;
        r.code = c.code;
        grpParseTemplateData(c.code, c.line, r);
        if (c.text) {
            EXPECT_STREQ(r.text, c.text) << c.line;
            EXPECT_EQ(r.textLength, c.textLength) << c.line;
        } else {
            EXPECT_FLOAT_EQ(r.x[0], c.x0) << c.line;
            EXPECT_FLOAT_EQ(r.y[0], c.y0) << c.line;
        }
    }
}

TEST(JieTemplates, AWordThatIsNoNumberStopsTheLine)
{
    MapTemplateRecord r;
    r.x[0] = 5.0f;
    r.colour = 3;
    grpParseTemplateData(12, "1 A S x 10 20 30 40 L", r);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.lineWidth, 'A');
    EXPECT_EQ(r.colour, 3);   // "x" is no colour: the rest keeps its values
    EXPECT_FLOAT_EQ(r.x[0], 5.0f);
    // Code 7 writes its kind with a comma.
    grpParseTemplateData(7, "1, A S 4 f 1400743.60 10525049.41 OUTLINE", r);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.colour, 4);
    EXPECT_EQ(r.fill, 'f');
    EXPECT_STREQ(r.label, "OUTLINE");
    // Labels and symbol names are cut to their fields.
    grpParseTemplateData(21, "3 SYMBOLNAMEOFTWENTYFIVECH 4 5 1 2 0 1 "
                             "LABEL_OF_FORTY_CHARACTERS_XXXXXXXXXXXXXXX", r);
    EXPECT_EQ(std::strlen(r.symbolName), 17u);
    EXPECT_EQ(std::strlen(r.label), 31u);
    EXPECT_EQ(r.symbolNumber, 4);
}

TEST(JieTemplates, ColourNumbersMapToPaletteIndexes)
{
    const std::pair<short, short> cases[] = {{1, 7}, {2, 4}, {3, 2}, {4, 3}, {5, 1}, {6, 5}, {7, 6},
                                             {8, 0}, {9, 1}, {15, 7}, {0, -8}, {20, 12}};
    for (auto [in, out] : cases)
        EXPECT_EQ(grpMapTemplateColour(in), out) << in;
}

TEST(JieTemplates, AFileWithoutEndRecordStopsAtItsEnd)
{
    std::istringstream in("0\r\n1 2 3\r\n13\r\n1 1 0 7 10 20 L\r\n14\r\n30 40\r\n14\r\n");
    std::vector<int> codes;
    EXPECT_FALSE(grpReadTemplateStream(in, [&](const MapTemplateRecord& r) { codes.push_back(r.code); }));
    EXPECT_EQ(codes, (std::vector<int>{0, 13, 14}));
    // Code 20 as a byte ends the file: 276 is 20 too.
    std::istringstream end("13\n1 1 0 7 10 20 L\n276\n14\n30 40\n");
    codes.clear();
    EXPECT_TRUE(grpReadTemplateStream(end, [&](const MapTemplateRecord& r) { codes.push_back(r.code); }));
    EXPECT_EQ(codes, (std::vector<int>{13}));
}

// What a template adds to the display lists.
class JieTemplateLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grpClearAllDisplayLists();
        grpClearPickLabels(1, 200);
        grpResetDrawRecord();
        m_path = (std::filesystem::temp_directory_path() / ("jie_lists_" + std::to_string(::getpid()) + ".jie"))
                     .string();
    }
    void TearDown() override
    {
        std::filesystem::remove(m_path);
        grpClearAllDisplayLists();
        grpSetMapStage(kMapStageRegion);
    }
    void Write(const std::string& text)
    {
        std::ofstream(m_path, std::ios::binary) << text;
    }
    static int Count(int list, int type)
    {
        int n = 0;
        for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
            n += p->type == type;
        return n;
    }

    std::string m_path;
    kvui::MessageCapture m_boxes;
};

TEST_F(JieTemplateLists, RegionOverviewAreaNamesBecomePickLabels)
{
    grpSetMapStage(kMapStageRegion);
    grpState().labelCounter = 0;
    grpState().areaIndex = 1;
    Write("0\n0.5 100 200\n"
          "18\n18 2 c o 150 250 0 30 42700\n22\n2 PI\n"
          "7\n1, A S 4 f 100 200 OUTLINE\n8\n120 200\n8\n120 220\n"
          "18\n18 2 c o 300 250 0 30 42701\n22\n2 PN\n20\n");
    grpReadTemplate(m_path.c_str());
    EXPECT_EQ(m_boxes.Count(), 0u);
    // The code-0 transform of the region.
    const GrpTemplateTransform& t = grpDrawRecord().transform;
    EXPECT_FLOAT_EQ(t.xscale, 0.5f);
    EXPECT_FLOAT_EQ(t.yscale, 0.5f);
    EXPECT_FLOAT_EQ(t.xoffset, 100.0f);
    // Texts go to the area list (1), drawings to 1017; each area name
    // raises the label counter and its records carry that id.
    EXPECT_EQ(Count(1, kPrimText), 2);
    EXPECT_EQ(grpListOn(1), 1);
    EXPECT_EQ(grpListOn(1017), 1);
    EXPECT_STREQ(grpGetPickLabel(1), "42700");
    EXPECT_STREQ(grpGetPickLabel(2), "42701");
    const GrpPrimitive* first = grpDisplayList(1)->head;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pickId, 1);
    EXPECT_EQ(first->next->pickId, 2);
    EXPECT_STREQ(grpTextOf(first)->text, "PI");
    // The outline of the first area (a polygon) is in 1017 with its id.
    const GrpPrimitive* outline = grpDisplayList(1017)->head;
    while (outline && outline->type != kPrimPolygon)
        outline = outline->next;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->pickId, 1);
}

TEST_F(JieTemplateLists, AreaMapBlockNumbersBecomePickLabels)
{
    grpSetMapStage(kMapStageArea);
    grpState().labelCounter = 0;
    grpState().areaIndex = 2;
    GrpTemplateTransform& t = grpDrawRecord().transform;
    t.xscale = t.yscale = 2.0f;
    t.xoffset = t.yoffset = 0.0f;
    Write("0\n9 9 9\n"                                   // ignored in an area map
          "18\n18 4 c a 10 10 0 40 17709\n22\n13 EUGENE ISLAND\n" // the area's name: list 1017
          "18\n20 1 c o 20 20 0 19 BLOCK\n22\n1 1\n"
          "18\n20 1 c o 30 20 0 19 BLOCK\n22\n3 10A\n"
          "13\n17 A SOLID 7 0 0 FILL\n14\n5 5\n"
          "13\n15 A SOLID 3 0 0 LINE\n14\n6 6\n20\n");
    grpReadTemplate(m_path.c_str());
    EXPECT_FLOAT_EQ(t.xscale, 2.0f);
    EXPECT_EQ(Count(2, kPrimText), 2);
    EXPECT_STREQ(grpGetPickLabel(1), "1");
    EXPECT_STREQ(grpGetPickLabel(2), "10A");
    // The name of the area is a text of list 1017 in white, no label.
    const GrpPrimitive* name = grpDisplayList(1017)->head;
    while (name && name->type != kPrimText)
        name = name->next;
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(grpTextOf(name)->text, "EUGENE ISLAND");
    EXPECT_EQ(name->colour, 7);
    // Kind 17 lines go to 1018 and switch it on; kind 15 to 1017 in green.
    // The line still open at the end comes with the next record.
    EXPECT_EQ(Count(1018, kPrimPolyline), 1);
    const int before = Count(1017, kPrimPolyline);
    grpDrawRecord().code = 20;
    grpAddDrawRecord();
    EXPECT_EQ(Count(1017, kPrimPolyline), before + 1);
    EXPECT_EQ(grpListOn(1018), 1);
    const GrpPrimitive* line = grpDisplayList(1017)->tail;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type, kPrimPolyline);
    EXPECT_EQ(line->colour, 6);
}

TEST_F(JieTemplateLists, MissingFileIsReported)
{
    grpReadTemplate("/nonexistent/folder/x.jie");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "Can't open template file /nonexistent/folder/x.jie");
}

} // namespace
