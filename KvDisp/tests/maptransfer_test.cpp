// The display map's drawing-file export and import: the records of a map
// (the 80-column polyline record of the drawing-file layout, then the end
// record without a line end), every exported kind read back into its layer,
// post, user set and culture, coordinates at and beyond the map's range,
// and files that cannot be opened or are not drawing files.
#include "KvDispArc.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "dispmap_testutil.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using disptest::ReadAll;
using disptest::TempInstall;
using disptest::WriteAll;

namespace {

const std::string kTransferEnd = "EOF:  120" + std::string(71, ' ');

// The 21-column coordinate field as the writer lays it out.
std::string Field(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%21.8f", value);
    return text;
}

class DrawingTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        map.SetUseWaitCursor(false);
        loaded.SetUseWaitCursor(false);
    }
    std::string Path(const std::string& name) const { return (install.root / name).string(); }
    std::unique_ptr<CKvDisplayItem> Only(E_Layer layer, int post, int userSet, int culture)
    {
        CKvDispLayer* container = loaded.GetDispLayer(layer);
        KvDispItemList* items = container ? container->GetDispList(post, userSet, culture) : nullptr;
        if (!items || items->size() != 1)
            return nullptr;
        return std::unique_ptr<CKvDisplayItem>(items->front());
    }

    TempInstall install;
    CKvDispMap map{nullptr};
    CKvDispMap loaded{nullptr};
};

} // namespace

TEST_F(DrawingTransfer, MapIsWrittenAsRecordsAndAnEndLine)
{
    map.AddItem(maptest::Line({{0, 0}, {10, 0}, {10, 10}}), L_KV_DRAWING, 2, 3, static_cast<KVCulture>(750), false);
    auto* hidden = maptest::Line({{5, 5}, {6, 6}});
    hidden->SetVisibility(false);
    map.AddItem(hidden, L_KV_DRAWING, 2, 3, static_cast<KVCulture>(751), false);
    ASSERT_TRUE(map.Write(Path("out.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
    EXPECT_EQ(ReadAll(Path("out.drw")), ReadAll(disptest::TestData("polyline_layer91.drw")) + kTransferEnd);

    ASSERT_TRUE(map.Write(Path("one layer.drw"), L_KV_DRAWING, 99, 99, static_cast<KVCulture>(900)));
    EXPECT_EQ(ReadAll(Path("one layer.drw")), "");
    EXPECT_FALSE(map.Write(Path("no folder/out.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
}

TEST_F(DrawingTransfer, EveryExportedKindIsReadBackToItsPlace)
{
    map.AddItem(maptest::Line({{0, 0}, {10, 0}, {10, 10}}, 6), L_KV_DRAWING, 2, 3, static_cast<KVCulture>(750), false);
    map.AddItem(maptest::Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 0}}), L_SHAPE, 1, 0, static_cast<KVCulture>(762),
                false);
    auto* text = maptest::Text("WEST CAMERON 45", 1500.25, -20.5);
    text->SetVertHeight(250.0f);
    text->SetHorzJustify('l');
    map.AddItem(text, L_CUSTOM, 0, 1, C_CULT_CUSTOM_TEXT, false);
    map.AddItem(new CKvDispArc(CKvDispPoint(3, 4, 0, true), 9.0, 30.0f, 120.0f), L_CUSTOM, 0, 1,
                C_CULT_CUSTOM_ARC_TEXT, false);
    map.AddItem(maptest::Circle(-7, 8, 2.5), L_CUSTOM, 0, 2, C_CULT_CUSTOM_CIRCLE_TEXT, false);
    ASSERT_TRUE(map.Write(Path("all.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
    loaded.Read(Path("all.drw"));

    auto line = Only(L_KV_DRAWING, 2, 3, 750);
    ASSERT_TRUE(line);
    const auto& vertices = static_cast<CKvDispPolyLine*>(line.get())->GetVertices();
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(vertices[2].GetY(), 10);
    EXPECT_EQ(line->GetColor(), 6);
    auto polygon = Only(L_SHAPE, 1, 0, 762);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->GetDispType(), KV_DISP_POLYGON);
    EXPECT_EQ(static_cast<CKvDispPolygon*>(polygon.get())->GetSize(), 4);
    EXPECT_TRUE(polygon->GetFill());
    auto label = Only(L_CUSTOM, 0, 1, C_CULT_CUSTOM_TEXT);
    ASSERT_TRUE(label);
    EXPECT_EQ(static_cast<CKvDispText*>(label.get())->GetLabel(), "WEST CAMERON 45");
    EXPECT_DOUBLE_EQ(static_cast<CKvDispText*>(label.get())->GetPoint().GetX(), 1500.25);
    EXPECT_FLOAT_EQ(static_cast<CKvDispText*>(label.get())->GetVertHeight(), 250.0f);
    auto arc = Only(L_CUSTOM, 0, 1, C_CULT_CUSTOM_ARC_TEXT);
    ASSERT_TRUE(arc);
    EXPECT_FLOAT_EQ(static_cast<CKvDispArc*>(arc.get())->GetStartAngle(), 30.0f);
    EXPECT_FLOAT_EQ(static_cast<CKvDispArc*>(arc.get())->GetEndAngle(), 120.0f);
    auto circle = Only(L_CUSTOM, 0, 2, C_CULT_CUSTOM_CIRCLE_TEXT);
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(static_cast<CKvDispCircle*>(circle.get())->GetRadius(), 2.5);
    EXPECT_DOUBLE_EQ(static_cast<CKvDispCircle*>(circle.get())->GetCenter().GetX(), -7);
}

TEST_F(DrawingTransfer, UnreadableFilesSaySoAndForeignTextDoesNoHarm)
{
    kvui::MessageCapture boxes;
    loaded.Read(Path("missing.drw"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Could not open file:\n" + Path("missing.drw")}));
    for (const std::string& text :
         {std::string("no colon at all here"), std::string("A:"), std::string(":::::::::::"), std::string("X:  99"),
          std::string("COV:   13  91LW:")}) {
        WriteAll(Path("foreign.drw"), text);
        loaded.Read(Path("foreign.drw"));
    }
    EXPECT_EQ(boxes.Count(), 1u);
}

// A polyline of culture 751 whose first y is the row's text, then the golden
// polyline of culture 750: the first is read when its y lies within
// +-999999999, refused with a log line otherwise; the second is read in
// every case.
TEST_F(DrawingTransfer, CoordinatesAtTheRangeRoundTripAndThoseBeyondAreLeftOut)
{
    struct Row
    {
        const char* y;     // the text of the y field
        bool kept;
        double value;      // the coordinate read, when kept
    };
    const Row rows[] = {
        {"999999999", true, 999999999.0},
        {"-999999999.00000000", true, -999999999.0},
        {"9.99999999e8", true, 999999999.0},
        {"-999999998.75", true, -999999998.75},
        {"999999999.5", false, 0},
        {"-1000000000", false, 0},
        {"1e20", false, 0},
        {"-1e20", false, 0},
        {"1.0000000000000002e22", false, 0},
        {"nan", false, 0},
        {"-inf", false, 0},
    };
    const std::string golden = ReadAll(disptest::TestData("polyline_layer91.drw"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        disptest::LogCapture log;
        std::string changed = golden;
        changed.replace(82 + 2, 21, std::string(21 - std::string(row.y).size(), ' ') + row.y);
        changed.replace(changed.find("CUL:750"), 7, "CUL:751");
        WriteAll(Path("in.drw"), changed + golden + kTransferEnd);
        CKvDispMap map(nullptr);
        map.SetUseWaitCursor(false);
        map.Read(Path("in.drw"));
        const std::string refused = "Drawing file " + kvfs::NativePath(Path("in.drw")) +
                                    ": record 1 (COV:) holds a coordinate beyond +-999999999 or a "
                                    "number beyond its field; the record is left out.";
        EXPECT_EQ(log.Count(refused), row.kept ? 0u : 1u);

        ASSERT_TRUE(map.Write(Path("first.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
        const std::string first = ReadAll(Path("first.drw"));
        if (row.kept) {
            std::string expected = changed;
            expected.replace(82 + 2, 21, Field(row.value));
            EXPECT_EQ(first, golden + expected + kTransferEnd);
        } else {
            EXPECT_EQ(first, golden + kTransferEnd);
        }
        CKvDispMap again(nullptr);
        again.SetUseWaitCursor(false);
        again.Read(Path("first.drw"));
        ASSERT_TRUE(again.Write(Path("second.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
        EXPECT_EQ(ReadAll(Path("second.drw")), first);
    }
}

// A map item beyond the range is not written (cut to its field it would read
// back as another coordinate); the rest of the map is.
TEST_F(DrawingTransfer, ItemsBeyondTheRangeAreNotWritten)
{
    struct Row
    {
        double y;
        bool written;
    };
    const Row rows[] = {{999999999.0, true}, {-999999999.0, true}, {999999999.5, false}, {-1e20, false},
                        {1e20, false},       {std::nan(""), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        disptest::LogCapture log;
        CKvDispMap out(nullptr);
        out.SetUseWaitCursor(false);
        out.AddItem(maptest::Line({{0, row.y}, {10, 0}}), L_KV_DRAWING, 2, 3, static_cast<KVCulture>(750), false);
        out.AddItem(maptest::Circle(-7, 8, 2.5), L_CUSTOM, 0, 2, C_CULT_CUSTOM_CIRCLE_TEXT, false);
        ASSERT_TRUE(out.Write(Path("out.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
        const std::string text = ReadAll(Path("out.drw"));
        EXPECT_EQ(text.find("COV:") != std::string::npos, row.written);
        EXPECT_NE(text.find("CIR:"), std::string::npos);
        if (row.written) {
            EXPECT_NE(text.find("\r\nY:" + Field(row.y) + "IB:POS:"), std::string::npos);
        }
        const std::string refused = "Drawing file " + kvfs::NativePath(Path("out.drw")) +
                                    ": the COV: record of layer 91, post 2, user set 3, culture 750 holds a coordinate "
                                    "beyond +-999999999 or a number beyond its field and is not written.";
        EXPECT_EQ(log.Count(refused), row.written ? 0u : 1u);
    }
}

// A number wider than its column (a culture of 1000 in the three columns of
// "CUL:", a post of 1000 in "POS:") would be cut to another one: the record
// is not written and says so; at the widest that fits it is written.
TEST_F(DrawingTransfer, RecordsWithNumbersWiderThanTheirColumnsAreNotWritten)
{
    struct Row
    {
        int post, uset, culture, color;
        bool written;
    };
    const Row rows[] = {{2, 3, 999, 7, true},     {2, 3, 1000, 7, false},   {1000, 3, 750, 7, false},
                        {2, 1000, 750, 7, false}, {2, 3, -100, 7, false},   {999, 999, -99, 255, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.post) + " " + std::to_string(row.uset) + " " + std::to_string(row.culture) +
                     " " + std::to_string(row.color));
        disptest::LogCapture log;
        CKvDispMap out(nullptr);
        out.SetUseWaitCursor(false);
        out.AddItem(maptest::Line({{0, 1}, {10, 0}}, static_cast<KVColor>(row.color)), L_KV_DRAWING, row.post,
                    row.uset, static_cast<KVCulture>(row.culture), false);
        out.AddItem(maptest::Circle(-7, 8, 2.5), L_CUSTOM, 0, 2, C_CULT_CUSTOM_CIRCLE_TEXT, false);
        ASSERT_TRUE(out.Write(Path("out.drw"), static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900)));
        const std::string text = ReadAll(Path("out.drw"));
        EXPECT_EQ(text.find("COV:") != std::string::npos, row.written);
        EXPECT_NE(text.find("CIR:"), std::string::npos);
        EXPECT_EQ(log.CountStarting("Drawing file " + kvfs::NativePath(Path("out.drw")) + ": the COV: record of"),
                  row.written ? 0u : 1u);
    }
}
