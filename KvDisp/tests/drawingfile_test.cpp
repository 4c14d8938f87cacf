// Drawing files: the records written by each primitive compared with golden
// files written column by column from the record layouts, reading every
// record kind back, the file numbering of attributes, records with a
// number its field cannot hold, and files that are not drawing files.
#include "disp_testenv.h"
#include "items_testutil.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <memory>

using itemtest::DataPath;
using itemtest::ReadBytes;

namespace {

class DrawingFile : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (CKvDisplayItem* item : m_items)
            delete item;
        for (CKvDisplayItem* item : m_variables)
            delete item;
    }

    // Reads one body from the text; the position numbers land in m_param.
    bool Read(const std::string& text)
    {
        m_in.str(text);
        m_in.clear();
        m_param.SetInFile(&m_in);
        return CKvDisplayItem::S_ReadDrawingFile(&m_items, &m_variables, m_param, m_description);
    }

    template <class T>
    T* Item(size_t index)
    {
        auto it = m_items.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        return dynamic_cast<T*>(*it);
    }

    CKvDispFileParam Outside(int layer, int post, int userSet, int culture)
    {
        CKvDispFileParam param;
        param.SetLayerNum(layer);
        param.SetPostNum(post);
        param.SetUsetNum(userSet);
        param.SetCulture(culture);
        return param;
    }

    kvui::MessageCapture m_messages;
    std::istringstream m_in;
    CKvDispFileParam m_param;
    KvDispItemList m_items;
    KvDispItemList m_variables;
    std::string m_description;
};

const char* const kEndRecord = "EOF:  120                                                                       \r\n";

} // namespace

TEST_F(DrawingFile, PolylineRecordMatchesLayout)
{
    CKvDispPolyLine line(itemtest::Points({{0, 0}, {10, 0}, {10, 10}}));
    line.SetColor(4, 0);
    CKvDispFileParam param = Outside(91, 2, 3, 750);
    std::ostringstream out;
    param.SetOutFile(&out);
    line.WriteDrawingFile(param);
    EXPECT_EQ(out.str(), ReadBytes(DataPath("polyline_layer91.drw")));

    ASSERT_TRUE(Read(out.str() + kEndRecord));
    ASSERT_EQ(m_items.size(), 1u);
    auto* back = Item<CKvDispPolyLine>(0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetSize(), 3);
    EXPECT_EQ(back->GetPoint(2).GetX(), 10.0);
    EXPECT_EQ(back->GetPoint(2).GetY(), 10.0);
    EXPECT_EQ(back->GetPoint(2).GetZ(), 0.0);
    // the line starts at its first vertex and draws on to the others
    EXPECT_FALSE(back->GetPoint(0).GetDown());
    EXPECT_TRUE(back->GetPoint(1).GetDown());
    EXPECT_TRUE(back->GetPoint(2).GetDown());
    EXPECT_EQ(m_param.GetPostNum(), 2);
    EXPECT_EQ(m_param.GetUsetNum(), 3);
    EXPECT_EQ(m_param.GetCulture(), 750);
    // Read as written, then shifted back from the file numbering.
    EXPECT_EQ(back->GetColor(), 3);
}

TEST_F(DrawingFile, EveryPrimitiveWrittenInFileNumbering)
{
    CKvDispFileParam param = Outside(91, 1, 2, 750);
    std::ostringstream out;
    param.SetOutFile(&out);

    CKvDispPolyLine line(itemtest::Points({{100.5, 200.25}, {300, 400}}));
    line.SetLineWidth(1, 0);
    line.SetLineType(2, 0);
    line.SetColor(5, 0);
    CKvDispPolygon polygon(itemtest::Points({{0, 0}, {0, 100}, {100, 100}}));
    polygon.SetColor(10, 0);
    polygon.SetFill(true);
    CKvDispArc arc(CKvDispPoint(1000, 2000, 0, true), 50, 30.0f, 120.0f);
    arc.SetLineWidth(2, 0);
    arc.SetLineType(1, 0);
    arc.SetColor(3, 0);
    CKvDispCircle circle(CKvDispPoint(-500.125, 750, 0, true), 12.5);
    circle.SetColor(0, 0);
    circle.SetFill(true);
    CKvDispText text;
    text.SetColor(2, 0);
    text.SetDegree(45);
    text.SetVertHeight(250);
    text.SetHorzJustify('l');
    text.SetVertJustify('b');
    text.SetPoint(CKvDispPoint(123.456, -78.9, 0, false));
    text.SetLabel("WELL 17-A");
    for (CKvDisplayItem* item : std::initializer_list<CKvDisplayItem*>{&line, &polygon, &arc, &circle, &text})
        EXPECT_TRUE(item->DrwWrite(param));
    // The items keep their own numbers.
    EXPECT_EQ(line.GetColor(), 5);
    EXPECT_EQ(line.GetLineWidth(), 1);
    EXPECT_EQ(text.GetColor(), 2);

    const std::string golden = ReadBytes(DataPath("all_records.drw"));
    const size_t readOnly = golden.find("LIN:");
    ASSERT_NE(readOnly, std::string::npos);
    EXPECT_EQ(out.str(), golden.substr(0, readOnly));
}

TEST_F(DrawingFile, ReadsEveryRecordKind)
{
    ASSERT_TRUE(Read(ReadBytes(DataPath("all_records.drw"))));
    ASSERT_EQ(m_items.size(), 7u);
    EXPECT_TRUE(m_variables.empty());

    auto* line = Item<CKvDispPolyLine>(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetDispType(), KV_DISP_POLYLINE);
    EXPECT_EQ(line->GetColor(), 5);
    EXPECT_EQ(line->GetLineWidth(), 1);
    EXPECT_EQ(line->GetLineType(), 2);
    ASSERT_EQ(line->GetSize(), 2);
    EXPECT_EQ(line->GetPoint(0).GetX(), 100.5);
    EXPECT_EQ(line->GetPoint(0).GetY(), 200.25);
    EXPECT_EQ(line->GetPoint(1).GetY(), 400.0);

    auto* polygon = Item<CKvDispPolygon>(1);
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->GetFill());
    EXPECT_EQ(polygon->GetColor(), 10);
    EXPECT_EQ(polygon->GetSize(), 3); // not closed by the reader

    auto* arc = Item<CKvDispArc>(2);
    ASSERT_NE(arc, nullptr);
    EXPECT_FALSE(arc->GetFill());
    EXPECT_EQ(arc->GetColor(), 3);
    EXPECT_EQ(arc->GetLineWidth(), 2);
    EXPECT_EQ(arc->GetLineType(), 1);
    EXPECT_EQ(arc->GetCenter().GetX(), 1000.0);
    EXPECT_EQ(arc->GetCenter().GetY(), 2000.0);
    EXPECT_EQ(arc->GetRadius(), 50.0);
    EXPECT_EQ(arc->GetStartAngle(), 30.0f);
    EXPECT_EQ(arc->GetEndAngle(), 120.0f);

    auto* circle = Item<CKvDispCircle>(3);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->GetFill());
    EXPECT_EQ(circle->GetColor(), 0);
    EXPECT_EQ(circle->GetCenter().GetX(), -500.125);
    EXPECT_EQ(circle->GetRadius(), 12.5);

    auto* text = Item<CKvDispText>(4);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "WELL 17-A");
    EXPECT_EQ(text->GetColor(), 2);
    EXPECT_EQ(text->GetLineWidth(), 0);
    EXPECT_EQ(text->GetLineType(), 0);
    EXPECT_EQ(text->GetDegree(), 45.0);
    EXPECT_EQ(text->GetVertHeight(), 250.0f);
    EXPECT_EQ(text->GetHorzJustify(), 'l');
    EXPECT_EQ(text->GetVertJustify(), 'b');
    EXPECT_EQ(text->GetPoint().GetX(), 123.456);
    EXPECT_EQ(text->GetPoint().GetY(), -78.9);

    auto* twoPoint = Item<CKvDispPolyLine>(5);
    ASSERT_NE(twoPoint, nullptr);
    EXPECT_EQ(twoPoint->GetDispType(), KV_DISP_POLYLINE);
    ASSERT_EQ(twoPoint->GetSize(), 2);
    EXPECT_EQ(twoPoint->GetPoint(1).GetX(), 3.0);
    EXPECT_EQ(twoPoint->GetPoint(1).GetY(), 4.0);
    EXPECT_EQ(twoPoint->GetColor(), 7);

    auto* triangle = Item<CKvDispPolygon>(6);
    ASSERT_NE(triangle, nullptr);
    ASSERT_EQ(triangle->GetSize(), 4);
    EXPECT_EQ(triangle->GetPoint(1).GetY(), 40.0);
    EXPECT_EQ(triangle->GetPoint(2).GetX(), 50.0);
    EXPECT_EQ(triangle->GetPoint(3).GetX(), 10.0); // the first point again
    EXPECT_EQ(m_param.GetPostNum(), 8);
    EXPECT_EQ(m_param.GetUsetNum(), 9);
    EXPECT_EQ(m_param.GetCulture(), 10);
    EXPECT_EQ(m_messages.Count(), 0u);
}

TEST_F(DrawingFile, SymbolBodyWithVariableTextAndDescription)
{
    ASSERT_TRUE(Read(ReadBytes(DataPath("symbol26_body.drw"))));
    ASSERT_EQ(m_items.size(), 2u);
    ASSERT_EQ(m_variables.size(), 1u);
    EXPECT_EQ(m_description, "Oil well, directional");
    auto* text = Item<CKvDispText>(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), "OIL");
    EXPECT_EQ(text->GetColor(), 6);
    auto* variable = dynamic_cast<CKvDispText*>(m_variables.front());
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetLabel(), "");
    EXPECT_EQ(variable->GetDegree(), 90.0);

    // Written back inside the symbol definition, the records are the same.
    CKvDispFileParam param;
    param.SetSymbol(true);
    param.SetSymbolNum(26);
    std::ostringstream out;
    param.SetOutFile(&out);
    for (CKvDisplayItem* item : m_items)
        item->DrwWrite(param);
    variable->DrwConvertToUnix();
    variable->WriteVarTextToFile(param);
    const std::string golden = ReadBytes(DataPath("symbol26_body.drw"));
    EXPECT_EQ(out.str(), golden.substr(0, golden.find("CTX:")));
}

TEST_F(DrawingFile, TagsFollowedDirectlyByANumber)
{
    ASSERT_TRUE(Read(ReadBytes(DataPath("symbol123_tight.drw"))));
    ASSERT_EQ(m_items.size(), 2u);
    auto* line = Item<CKvDispPolyLine>(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSize(), 2);
    EXPECT_EQ(line->GetPoint(1).GetY(), 8.0);
    auto* arc = Item<CKvDispArc>(1);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->GetStartAngle(), -45.0f);
    EXPECT_EQ(arc->GetEndAngle(), 135.0f);
}

TEST_F(DrawingFile, LineFeedOnlyFilesAreRead)
{
    std::string text = ReadBytes(DataPath("all_records.drw"));
    std::string unix;
    for (char c : text)
        if (c != '\r')
            unix.push_back(c);
    ASSERT_TRUE(Read(unix));
    EXPECT_EQ(m_items.size(), 7u);
}

TEST_F(DrawingFile, ArcAnglesRoundTrip)
{
    CKvDispArc arc(CKvDispPoint(0, 0, 0, true), 1, 30.0f, 120.0f);
    CKvDispFileParam param = Outside(91, 1, 1, 1);
    std::ostringstream out;
    param.SetOutFile(&out);
    arc.DrwWrite(param);
    const std::string written = out.str();
    EXPECT_NE(written.find("DGS:  30.0000DGD:  90.0000"), std::string::npos);
    ASSERT_TRUE(Read(written + kEndRecord));
    auto* back = Item<CKvDispArc>(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetStartAngle(), 30.0f);
    EXPECT_EQ(back->GetEndAngle(), 120.0f);
}

TEST_F(DrawingFile, TextColourSurvivesTheFileNumbering)
{
    CKvDispText text;
    text.SetColor(2, 0);
    text.SetLineWidth(1, 0);
    CKvDispFileParam param = Outside(91, 1, 1, 1);
    std::ostringstream out;
    param.SetOutFile(&out);
    text.DrwWrite(param);
    EXPECT_NE(out.str().find("COL:  3ANG:"), std::string::npos);
    ASSERT_TRUE(Read(out.str() + kEndRecord));
    auto* back = Item<CKvDispText>(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetColor(), 2);
    EXPECT_EQ(back->GetLineWidth(), 0);
}

TEST_F(DrawingFile, LabelLengths)
{
    struct Case
    {
        std::string label;
        std::string expected; // read back
    } cases[] = {{"", ""}, {std::string(80, 'X'), std::string(80, 'X')}, {std::string(95, 'Y'), std::string(80, 'Y')}};
    for (const Case& c : cases) {
        TearDown();
        m_items.clear();
        m_variables.clear();
        CKvDispText text;
        text.SetLabel(c.label);
        CKvDispFileParam param = Outside(91, 1, 1, 1);
        std::ostringstream out;
        param.SetOutFile(&out);
        text.WriteDrawingFile(param);
        const std::string written = out.str();
        ASSERT_EQ(written.size(), 4u * 82u) << c.label.size();
        ASSERT_TRUE(Read(written + kEndRecord)) << c.label.size();
        EXPECT_EQ(Item<CKvDispText>(0)->GetLabel(), c.expected);
    }
}

TEST_F(DrawingFile, PolygonsWithFewVertices)
{
    CKvDispFileParam param = Outside(91, 1, 1, 1);
    std::ostringstream out;
    param.SetOutFile(&out);
    CKvDispPolygon empty;
    empty.WriteDrawingFile(param);
    EXPECT_EQ(out.str(), "");
    CKvDispPolygon single(itemtest::Points({{1, 2}}));
    single.WriteDrawingFile(param);
    EXPECT_EQ(out.str().size(), 2u * 82u);
    EXPECT_EQ(out.str().find("POL2:"), std::string::npos);
}

TEST_F(DrawingFile, ContinuationOfAnotherKindEndsTheVertexList)
{
    CKvDispFileParam param = Outside(91, 1, 1, 1);
    std::ostringstream out;
    param.SetOutFile(&out);
    CKvDispPolyLine line(itemtest::Points({{0, 0}, {1, 1}}));
    CKvDispPolygon polygon(itemtest::Points({{5, 5}, {6, 6}, {7, 5}}));
    line.WriteDrawingFile(param);
    polygon.WriteDrawingFile(param);
    ASSERT_TRUE(Read(out.str() + kEndRecord));
    ASSERT_EQ(m_items.size(), 2u);
    EXPECT_EQ(Item<CKvDispPolyLine>(0)->GetSize(), 2);
    EXPECT_EQ(Item<CKvDispPolygon>(1)->GetSize(), 3);
}

TEST_F(DrawingFile, NotADrawingFile)
{
    const std::string bad15 = "XXX:   15  91" + std::string(67, ' ') + "\r\n" + kEndRecord;
    const std::string cases[] = {
        "",                                           // empty
        bad15,                                        // unknown code
        ReadBytes(DataPath("polyline_layer91.drw")),  // no end record
        ReadBytes(DataPath("all_records.drw")).substr(0, 700), // cut inside a record
    };
    for (const std::string& text : cases) {
        m_messages.Clear();
        EXPECT_FALSE(Read(text));
        ASSERT_EQ(m_messages.Count(), 1u);
        EXPECT_EQ(m_messages.Texts()[0], "This file is not a valid TAMBRIN drawing file.\nIf this is UNIX version of "
                                 "drawing file, use unix2dos to convert it first");
    }
}

TEST_F(DrawingFile, LengthFieldsBeyondTheLineAreRefused)
{
    CKvDispText text;
    text.SetLabel("SHORT");
    CKvDispFileParam param = Outside(91, 1, 1, 1);
    std::ostringstream out;
    param.SetOutFile(&out);
    text.WriteDrawingFile(param);
    for (const char* length : {"99", "81", "-1"}) {
        std::string record = out.str();
        const size_t num = record.find("NUM:");
        ASSERT_NE(num, std::string::npos);
        record.replace(num + 4, 2, length);
        EXPECT_FALSE(Read(record + kEndRecord)) << length;
    }
    std::string description = "CTX: 2623NUM:90" + std::string(65, ' ') + "\r\n" + std::string(80, 'D') + "\r\n";
    EXPECT_FALSE(Read(description + kEndRecord));
}

TEST_F(DrawingFile, ItemsReadBeforeAnErrorStay)
{
    std::string text = ReadBytes(DataPath("polyline_layer91.drw")) + "XXX:   15" + std::string(71, ' ') + "\r\n";
    EXPECT_FALSE(Read(text));
    ASSERT_EQ(m_items.size(), 1u);
    // Without the end record the attributes stay in the file numbering.
    EXPECT_EQ(Item<CKvDispPolyLine>(0)->GetColor(), 4);
}

// One number of one record of the golden file replaced: a coordinate
// beyond +-999999999, or a number beyond its field once held as the
// item holds it, leaves that record out with a log line; every other
// record, the later ones of the body included, is read.
TEST_F(DrawingFile, ARecordWithANumberItsFieldCannotHoldIsLeftOut)
{
    struct Row
    {
        const char* label;   // the field's label and value as the golden file has them
        const char* golden;
        int width;
        const char* value;   // written in their place
        int record;          // the record left out, 0 for none
        const char* tag;
    };
    const Row rows[] = {
        {"X:", "100.50000000", 21, "1e20", 1, "COV:"},
        {"Y:", "400.00000000", 21, "-1e20", 1, "COV:"},        // in a "COV2:" line
        {"X:", "100.00000000", 21, "999999999.5", 2, "POL:"}, // in a "POL2:" line
        {"Y:", "2000.00000000", 21, "1000000000", 3, "ARC:"},
        {"RAD:", "50.00000", 15, "1e20", 3, "ARC:"},
        {"DGS:", "30.0000", 9, "2e22", 3, "ARC:"},
        {"DGD:", "90.0000", 9, "-1000", 3, "ARC:"},
        {"DGD:", "90.0000", 9, "999.5", 3, "ARC:"},
        {"X:", "-500.12500000", 21, "nan", 4, "CIR:"},
        {"RAD:", "12.50000", 15, "-100000000", 4, "CIR:"},
        {"Y:", "-78.90000000", 21, "-999999999.00001", 5, "TXP:"},
        {"ANG:", "45.0000", 9, "inf", 5, "TXP:"},
        {"HT:", "250.00000", 15, "-1e8", 5, "TXP:"},
        {"HT:", "250.00000", 15, "99999999", 5, "TXP:"}, // held as the float 1e8
        {"X:", "3.00000000", 21, "inf", 6, "LIN:"},
        {"Y:", "40.00000000", 21, "1.0000000000000002e22", 7, "TRI:"},
        {"X:", "50.00000000", 21, "-1e10", 7, "TRI:"},
        // At the bounds: read.
        {"Y:", "200.25000000", 21, "-999999999", 0, ""},
        {"X:", "30.00000000", 21, "9.99999999e8", 0, ""},
        {"RAD:", "12.50000", 15, "-99999999", 0, ""},
        {"DGS:", "30.0000", 9, "-999", 0, ""},
        {"DGD:", "90.0000", 9, "999.0000", 0, ""},
        {"HT:", "250.00000", 15, "-99999992", 0, ""},
    };
    const KVDispType kinds[] = {KV_DISP_POLYLINE, KV_DISP_POLYGON, KV_DISP_ARC,     KV_DISP_CIRCLE,
                                KV_DISP_TEXT,     KV_DISP_POLYLINE, KV_DISP_POLYGON};
    const std::string golden = ReadBytes(DataPath("all_records.drw"));
    disptest::TempInstall install;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + row.value);
        disptest::LogCapture log;
        auto padded = [&row](const std::string& text) {
            return std::string(static_cast<size_t>(row.width) - text.size(), ' ') + text;
        };
        const std::string field = row.label + padded(row.golden);
        std::string text = golden;
        const size_t at = text.find(field);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(text.find(field, at + 1), std::string::npos);
        text.replace(at + std::string(row.label).size(), static_cast<size_t>(row.width), padded(row.value));

        TearDown();
        m_items.clear();
        m_variables.clear();
        ASSERT_TRUE(Read(text));
        std::vector<KVDispType> expected;
        for (int i = 0; i < 7; ++i)
            if (i + 1 != row.record)
                expected.push_back(kinds[i]);
        std::vector<KVDispType> read;
        for (CKvDisplayItem* item : m_items)
            read.push_back(item->GetDispType());
        EXPECT_EQ(read, expected);
        EXPECT_EQ(m_messages.Count(), 0u);
        const std::string refused = "Drawing file: record " + std::to_string(row.record) + " (" + row.tag +
                                    ") holds a coordinate beyond +-999999999 or a number beyond its field; the "
                                    "record is left out.";
        EXPECT_EQ(log.CountStarting("Drawing file"), row.record ? 1u : 0u);
        EXPECT_EQ(log.Count(refused), row.record ? 1u : 0u);
    }
}

// DrwWrite, as the symbol writer uses it, leaves out a member beyond the range.
TEST_F(DrawingFile, SymbolMemberBeyondTheRangeIsNotWritten)
{
    disptest::TempInstall install;
    disptest::LogCapture log;
    CKvDispFileParam param;
    param.SetSymbol(true);
    param.SetSymbolNum(26);
    param.SetFileName("user.tab");
    std::ostringstream out;
    param.SetOutFile(&out);
    CKvDispCircle far(CKvDispPoint(0, 2e9, 0, true), 1);
    CKvDispCircle near(CKvDispPoint(0, 1, 0, true), 1);
    EXPECT_TRUE(far.DrwWrite(param));
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(near.DrwWrite(param));
    EXPECT_EQ(out.str().size(), 2u * 82u);
    EXPECT_EQ(log.Count("Drawing file user.tab: the CIR: record of symbol 26 holds a coordinate beyond +-999999999 "
                        "or a number beyond its field and is not written."),
              1u);
}
