// The map-template reader on hand-written .jie files: every record code,
// the header's view port, figures ending at the next record, label ids and
// cultures by template type and mode, template paths, and truncated files.
#include "KvDispCircle.h"
#include "KvDispMapScale.h"
#include "KvDispPolygon.h"
#include "KvDispTemplateReader.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "disp_testenv.h"
#include "template_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using disptest::TempInstall;
using disptest::WriteAll;

namespace {

using templatetest::CollectingMap;

class TemplateReader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispTemplateReader::S_ResetFigureState();
        map.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    }
    void TearDown() override { CKvDispTemplateReader::S_ResetFigureState(); }

    // Writes home\template\<folder><name>.jie (CR LF line ends) and reads it.
    bool Read(const std::string& name, const std::string& text, bool single = true, const std::string& folder = "")
    {
        std::string crlf;
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        WriteAll(install.home / "template" / folder / (name + ".jie"), crlf);
        CKvDispTemplateReader reader(&map);
        reader.SetSingleFile(single);
        return reader.ReadTemplate(name, lowerLeft, upperRight);
    }

    TempInstall install;
    CollectingMap map;
    CKvDispPoint lowerLeft{-1, -1, 0, true}, upperRight{-1, -1, 0, true};
};

bool ReadNear(const CKvDispPoint& p, double x, double y)
{
    return std::fabs(p.GetX() - x) < 1e-9 && std::fabs(p.GetY() - y) < 1e-9;
}

} // namespace

TEST_F(TemplateReader, TheHeaderSetsTheMapScaleAndReportsTheViewPort)
{
    ASSERT_TRUE(Read("header", "0\n2 1000.7 2000.2\n20\n"));
    EXPECT_EQ(map.scaleCount, 1);
    EXPECT_TRUE(ReadNear(map.scale.GetOrigin(), 1000, 2000)); // the origin is cut to whole units
    EXPECT_FLOAT_EQ(map.scale.GetXScale(), 2.0f);
    EXPECT_FLOAT_EQ(map.scale.GetYScale(), 2.0f);
    EXPECT_TRUE(ReadNear(lowerLeft, -19000, -18000));
    EXPECT_TRUE(ReadNear(upperRight, 31000, 19500));
    EXPECT_TRUE(map.filed.empty());
}

TEST_F(TemplateReader, APolygonEndsAtTheNextRecordAndKeepsItsFractions)
{
    ASSERT_TRUE(Read("polygon", "7\n1, A B 4 t 10.5 20.25 AREA\n"
                                "8\n30.5 40.75\n"
                                "8\n50.125 -60.5\n"
                                "18\n18 3 c a 1.5 2.5 0 100 LABEL\n"
                                "22\n4 TEXT\n"
                                "20\n"));
    ASSERT_EQ(map.filed.size(), 2u);
    auto* polygon = map.As<CKvDispPolygon>(0);
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->GetSize(), 3);
    EXPECT_TRUE(ReadNear(polygon->GetPoint(0), 10.5, 20.25));
    EXPECT_TRUE(ReadNear(polygon->GetPoint(1), 30.5, 40.75));
    EXPECT_TRUE(ReadNear(polygon->GetPoint(2), 50.125, -60.5));
    EXPECT_EQ(polygon->GetColor(), 3);
    EXPECT_TRUE(polygon->GetFill());
    EXPECT_EQ(polygon->GetLineWidth(), 0);
    EXPECT_EQ(map.filed[0].culture, C_CULT_TEMPLATE_YLW_LINE); // map colour 3
    for (const auto& f : map.filed) {
        EXPECT_EQ(f.layer, 30);
        EXPECT_EQ(f.post, 0);
        EXPECT_EQ(f.userSet, 0);
        EXPECT_FALSE(f.clip);
    }
    EXPECT_NE(map.As<CKvDispText>(1), nullptr);
}

TEST_F(TemplateReader, FiguresKeepTheirOwnStartRecords)
{
    ASSERT_TRUE(Read("figures", "7\n1, A B 2 t 0 0 P1\n8\n1 0\n8\n1 1\n"
                                "7\n1, A B 5 f 5 5 P2\n8\n6 5\n8\n6 6\n"
                                "7\n1, A B 2 t 9 9 LONE\n"     // no vertex follows: no polygon
                                "13\n1 A DASH 6 100 100 L1\n" // a polyline start right after
                                "13\n15 A SOLID 2 200 200 L2\n"
                                "14\n201 201\n"
                                "20\n"));
    ASSERT_EQ(map.filed.size(), 4u);
    auto* first = map.As<CKvDispPolygon>(0);
    auto* second = map.As<CKvDispPolygon>(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetColor(), 4);
    EXPECT_TRUE(first->GetFill());
    EXPECT_EQ(second->GetColor(), 190);
    EXPECT_FALSE(second->GetFill());
    EXPECT_EQ(map.filed[1].culture, C_CULT_TEMPLATE);

    auto* lonely = map.As<CKvDispPolyLine>(2); // the lone polygon point is not taken over
    ASSERT_NE(lonely, nullptr);
    EXPECT_EQ(lonely->GetDispType(), KV_DISP_POLYLINE);
    ASSERT_EQ(lonely->GetSize(), 1);
    EXPECT_TRUE(ReadNear(lonely->GetPoint(0), 100, 100));
    EXPECT_EQ(lonely->GetColor(), 5);
    auto* classed = map.As<CKvDispPolyLine>(3); // class 15: template colour 7
    ASSERT_EQ(classed->GetSize(), 2);
    EXPECT_EQ(classed->GetColor(), 6);
}

TEST_F(TemplateReader, CirclesKeepTheirRadiusAndEmptyOnesAreDropped)
{
    ASSERT_TRUE(Read("circles", "2\n1 A B 4 T 10.25 20.5 0.5 C1\n"
                                "2\n1 A B 6 f 0 0 0 C2\n"
                                "2\n1 A B 6 f 0 0 -3 C3\n"
                                "2\n1 A B 7 x 1 1 12.75 C4\n"));
    ASSERT_EQ(map.filed.size(), 2u);
    auto* small = map.As<CKvDispCircle>(0);
    ASSERT_NE(small, nullptr);
    EXPECT_DOUBLE_EQ(small->GetRadius(), 0.5);
    EXPECT_TRUE(ReadNear(small->GetCenter(), 10.25, 20.5));
    EXPECT_TRUE(small->GetFill());
    EXPECT_EQ(small->GetColor(), 3);
    EXPECT_EQ(map.filed[0].culture, C_CULT_TEMPLATE_YLW_LINE);
    auto* big = map.As<CKvDispCircle>(1);
    EXPECT_DOUBLE_EQ(big->GetRadius(), 12.75);
    EXPECT_FALSE(big->GetFill());
    EXPECT_EQ(big->GetColor(), 6);
}

TEST_F(TemplateReader, ASegmentIsAPolylineOfItsTwoEnds)
{
    ASSERT_TRUE(Read("segment", "12\n3 A B 1 0.5 1.5 2.5 3.5 S\n"));
    ASSERT_EQ(map.filed.size(), 1u);
    auto* line = map.As<CKvDispPolyLine>(0);
    ASSERT_EQ(line->GetSize(), 2);
    EXPECT_TRUE(ReadNear(line->GetPoint(0), 0.5, 1.5));
    EXPECT_TRUE(ReadNear(line->GetPoint(1), 2.5, 3.5));
    EXPECT_EQ(line->GetColor(), 8);
}

TEST_F(TemplateReader, UnmatchedFieldsKeepEarlierValues)
{
    // The second start lacks the comma after its class: only the class is
    // read, the rest of its fields (colour 6, no fill, the point) run on.
    ASSERT_TRUE(Read("unmatched", "7\n1, A B 6 f 5 5 FIRST\n8\n6 5\n"
                                  "7\n3 A B 2 t 1 2 SECOND\n8\n6 6\n"
                                  "20\n"));
    ASSERT_EQ(map.filed.size(), 2u);
    auto* second = map.As<CKvDispPolygon>(1);
    EXPECT_TRUE(ReadNear(second->GetPoint(0), 5, 5));
    EXPECT_EQ(second->GetColor(), 5);
    EXPECT_FALSE(second->GetFill());
}

TEST_F(TemplateReader, TextStringsTakeTheirAttributesFromRecord18)
{
    ASSERT_TRUE(Read("texts", "18\n18 2 r b 10.5 -20.25 30 250 LBL\n"
                              "22\n5 NORTH FIELD\n"
                              "22\n11 NORTH FIELD\n"
                              "22\n40 NORTH FIELD\n"
                              "18\n10 6 c a 0 0 0 10 X\n"
                              "22\n2 2B\n"
                              "22\n0 ZERO\n"));
    ASSERT_EQ(map.filed.size(), 5u);
    auto* text = map.As<CKvDispText>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "NORTH");
    EXPECT_TRUE(ReadNear(text->GetPoint(), 10.5, -20.25));
    EXPECT_EQ(text->GetColor(), 4);
    EXPECT_EQ(text->GetHorzJustify(), 'r');
    EXPECT_EQ(text->GetVertJustify(), 'b');
    EXPECT_DOUBLE_EQ(text->GetDegree(), 30.0);
    EXPECT_FLOAT_EQ(text->GetVertHeight(), 250.0f);
    EXPECT_EQ(text->GetLineWidth(), 0);
    EXPECT_EQ(map.As<CKvDispText>(1)->GetLabel(), "NORTH FIELD");
    EXPECT_EQ(map.As<CKvDispText>(2)->GetLabel(), "NORTH FIELD"); // a count past the end
    EXPECT_EQ(map.As<CKvDispText>(3)->GetLabel(), "2B");          // class 10: colour code 1
    EXPECT_EQ(map.As<CKvDispText>(3)->GetColor(), 8);
    EXPECT_EQ(map.As<CKvDispText>(4)->GetLabel(), "");
}

TEST_F(TemplateReader, LabelIdsAndCulturesByTemplateTypeModeAndClass)
{
    struct Case
    {
        ETemplateType type;
        bool single;
        int textClass;
        std::string id;
        int culture;
    };
    const Case cases[] = {
        {TEMPLATE_ONSHORE, true, 9, "CAMERON", C_CULT_TEMPLATE},
        {TEMPLATE_ONSHORE, true, 18, "UNDEFINED", C_CULT_TEMPLATE},
        {TEMPLATE_ONSHORE, false, 9, "LA#CAMERON", C_CULT_TEMPLATE},
        {TEMPLATE_ONSHORE, false, 187, "LA#CAMERON", C_CULT_TEMPLATE},
        {TEMPLATE_ONSHORE, false, 911, "LA#CAMERON", C_CULT_TEMPLATE},
        {TEMPLATE_ONSHORE, false, 12, "UNDEFINED", C_CULT_TEMPLATE},
        {TEMPLATE_OFFSHORE, true, 18, "CAMERON", C_CULT_TEMPLATE},
        {TEMPLATE_OFFSHORE, true, 9, "UNDEFINED", C_CULT_TEMPLATE},
        {TEMPLATE_OFFSHORE, false, 18, "LA#ALL", C_CULT_TEMPLATE_YLW_TEXT},
        {TEMPLATE_OFFSHORE, false, 9, "LA#330 A", C_CULT_TEMPLATE},
        {TEMPLATE_ALASKA, false, 18, "LA#ALL", C_CULT_TEMPLATE_YLW_TEXT},
        {TEMPLATE_ALASKA, true, 18, "CAMERON", C_CULT_TEMPLATE},
    };
    for (const Case& c : cases) {
        map.filed.clear();
        map.bounds.SetTemplateType(c.type);
        const std::string folder = c.type == TEMPLATE_ONSHORE ? "onshore/" : c.type == TEMPLATE_ALASKA ? "alaska/" : "";
        ASSERT_TRUE(Read("LA", "18\n" + std::to_string(c.textClass) + " 6 c a 1 1 0 10 CAMERON\n22\n5 330 A\n",
                         c.single, folder))
            << c.type << c.single << c.textClass;
        ASSERT_EQ(map.filed.size(), 1u);
        auto* text = map.As<CKvDispText>(0);
        EXPECT_EQ(text->GetID(), c.id) << "type " << c.type << " single " << c.single << " class " << c.textClass;
        EXPECT_EQ(map.filed[0].culture, c.culture);
    }
}

TEST_F(TemplateReader, TemplatePathsByTemplateType)
{
    CKvDispTemplateReader reader(&map);
    const std::string home = install.home.string();
    map.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    EXPECT_EQ(reader.GetTemplatePath("W_C_GULF"), home + "\\template\\W_C_GULF.jie");
    map.bounds.SetTemplateType(TEMPLATE_ONSHORE);
    EXPECT_EQ(reader.GetTemplatePath("USAMAP"), home + "\\template\\onshore\\USAMAP.jie");
    map.bounds.SetTemplateType(TEMPLATE_ALASKA);
    EXPECT_EQ(reader.GetTemplatePath("NORTHSLOPE"), home + "\\template\\alaska\\NORTHSLOPE.jie");
    map.bounds.SetAlaskaPickTempZone("UTM_Zone_05");
    reader.SetSingleFile(false);
    EXPECT_EQ(reader.GetTemplatePath("02501"), home + "\\template\\alaska\\UTM_Zone_05\\02501.jie");
}

TEST_F(TemplateReader, TemplateColours)
{
    const int expected[] = {8, 8, 4, 2, 3, 190, 5, 6, 8, 8};
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(CKvDispTemplateReader::ConvertColorOldToNew(code), expected[code]) << code;
    EXPECT_EQ(CKvDispTemplateReader::ConvertColorOldToNew(-1), 8);
}

TEST_F(TemplateReader, OtherRecordsAreSkippedAndEndAFigure)
{
    ASSERT_TRUE(Read("other", "13\n1 A B 2 0 0 L\n14\n1 1\n"
                              "21\n1 SYM 5 2 0 0 0 1 NAME\n" // a record this reader does not draw
                              "14\n9 9\n"                    // a stray vertex: a polyline of its own
                              "3\n1 A B 2 t 0 0 1 2 3 X\n"
                              "12\n1 A B 2 5 5 6 6 S\n"));
    ASSERT_EQ(map.filed.size(), 3u);
    EXPECT_EQ(map.As<CKvDispPolyLine>(0)->GetSize(), 2);
    EXPECT_EQ(map.As<CKvDispPolyLine>(1)->GetSize(), 1);
    EXPECT_EQ(map.As<CKvDispPolyLine>(2)->GetSize(), 2);
}

TEST_F(TemplateReader, TruncatedAndMissingFiles)
{
    // Each is read to its end as if record 20 followed; nothing is left pending.
    struct Case
    {
        std::string name, text;
        size_t items;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"codeonly", "7\n", 0},                     // a start without its data line
        {"cut", "13\n1 A B 2 0 0 L\n14\n1 1\n14\n", 1}, // the last vertex has no data line
        {"noend", "7\n1, A B 2 t 0 0 P\n8\n1 0\n8\n1 1", 1},
        {"garbage", "x\ny\n\x01\x02\n\n\n", 0},
        {"halfnumbers", "12\n1 A B\n2\n1 A B 2 t 3 4\n", 1},
    };
    for (const Case& c : cases) {
        map.filed.clear();
        EXPECT_TRUE(Read(c.name, c.text)) << c.name;
        EXPECT_EQ(map.filed.size(), c.items) << c.name;
    }
    // A file that cannot be opened changes nothing.
    map.filed.clear();
    CKvDispTemplateReader reader(&map);
    CKvDispPoint ll(7, 7, 0, true), ur(8, 8, 0, true);
    EXPECT_FALSE(reader.ReadTemplate("nosuchtemplate", ll, ur));
    EXPECT_TRUE(ReadNear(ll, 7, 7));
    EXPECT_TRUE(ReadNear(ur, 8, 8));
    EXPECT_EQ(map.scaleCount, 0);
    EXPECT_TRUE(map.filed.empty());
}

TEST_F(TemplateReader, ListModeRunsFieldsOnFromOneFileToTheNext)
{
    WriteAll(install.home / "template" / "A1.jie", "18\r\n18 2 c a 1 1 0 10 AREA\r\n22\r\n4 EAST\r\n20\r\n");
    WriteAll(install.home / "template" / "A2.jie", "22\r\n4 WEST\r\n20\r\n"); // no attributes of its own
    CKvDispTemplateReader reader(&map);
    reader.SetSingleFile(false);
    ASSERT_TRUE(reader.ReadTemplate("A1", lowerLeft, upperRight));
    ASSERT_TRUE(reader.ReadTemplate("A2", lowerLeft, upperRight));
    ASSERT_EQ(map.filed.size(), 2u);
    EXPECT_EQ(map.As<CKvDispText>(0)->GetID(), "A1#ALL");
    EXPECT_EQ(map.As<CKvDispText>(1)->GetID(), "A2#ALL");
    EXPECT_EQ(map.As<CKvDispText>(1)->GetColor(), 4);
}
