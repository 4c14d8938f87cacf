// Swap-file records of every item kind: the bytes written (golden records
// built from the record layouts), the item woken from them, and records
// that are cut short or damaged.
#include "items_testutil.h"

#include <gtest/gtest.h>

#include <memory>

using itemtest::Hex;
using itemtest::RoundTrip;
using itemtest::SwapStream;

namespace {

// The base record of an item with default attributes, id "A" and the
// given colour byte.
std::string DefaultBase(const char* color = "08")
{
    return Hex(std::string("00 00 00 01") + color +
                           "00 00 00 00 00 00 00 00"  // degree
                           "00 00"                    // width, type
                           "00 00 00 00"              // fill style
                           "01 00 00 00 41"           // id
                           "FF FF FF FF"              // pick id
                           "00 00 00 00 00 00 F0 3F"); // brightness 1.0
}

// (1, 2, 0) with the pen down.
const char* const kPoint12 = "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00 00 01";

std::string Bytes(CKvDisplayItem& item)
{
    SwapStream stream;
    EXPECT_TRUE(item.HibDispItem(stream.File()));
    return stream.Bytes();
}

// The record wakes from memory as from a file, to an item that writes it
// again; every shorter prefix fails to wake from either, without a crash.
void ExpectEveryCutFails(const std::string& record)
{
    size_t used = 0;
    std::unique_ptr<CKvDisplayItem> whole(itemtest::WakeFromMemory(record, &used));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(used, record.size());
    EXPECT_EQ(Bytes(*whole), record);
    for (size_t cut = 0; cut < record.size(); ++cut) {
        SwapStream stream(record.substr(0, cut));
        std::unique_ptr<CKvDisplayItem> item(CKvDisplayItem::S_MakeNewItem(stream.File()));
        if (item) {
            EXPECT_FALSE(item->WakeDispItem(stream.File())) << "cut at " << cut;
        }
        EXPECT_EQ(itemtest::WakeFromMemory(record.substr(0, cut)), nullptr) << "cut at " << cut;
    }
}

} // namespace

TEST(SwapRecord, PolylineLayout)
{
    CKvDispPolyLine line;
    line.SetFill(true);
    line.SetSmooth(true);
    line.SetColor(300, 0);
    line.SetDegree(1.5);
    line.SetLineWidth(3, 0);
    line.SetLineType(4, 0);
    line.SetFillStyle(FILL_STYLE_OPAQUE);
    line.SetID("AB");
    line.SetPickID(0x01020304);
    line.SetBrightness(0.5);
    line.AddPoint(CKvDispPoint(1, 2, 3, true));
    line.AddPoint(CKvDispPoint(4, 5, 6, false));
    const std::string expected = Hex(
        "02 00 00 00"                                      // kind
        "01 00 01 01 2C"                                   // fill, in-active, smooth, visible, 300 & 255
        "00 00 00 00 00 00 F8 3F"                          // degree 1.5
        "03 04 01 00 00 00"                                // width, type, fill style
        "02 00 00 00 41 42"                                // id
        "04 03 02 01"                                      // pick id
        "00 00 00 00 00 00 E0 3F"                          // brightness 0.5
        "02 00 00 00"                                      // vertex count
        "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 10 40"  // x
        "00 00 00 00 00 00 00 40 00 00 00 00 00 00 14 40"  // y
        "00 00 00 00 00 00 08 40 00 00 00 00 00 00 18 40"  // z
        "01 00");                                          // pen flags
    EXPECT_EQ(Bytes(line), expected);
    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(line));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispPolyLine*>(woken.get());
    EXPECT_EQ(back->GetColor(), 44); // only the low 8 bits are kept
    EXPECT_EQ(back->GetID(), "AB");
    EXPECT_EQ(back->GetPickID(), 0x01020304u);
    EXPECT_EQ(back->GetFillStyle(), FILL_STYLE_OPAQUE);
    EXPECT_TRUE(back->GetSmooth());
    ASSERT_EQ(back->GetSize(), 2);
    EXPECT_EQ(back->GetPoint(1).GetZ(), 6.0);
    EXPECT_FALSE(back->GetPoint(1).GetDown());
    ExpectEveryCutFails(expected);
}

TEST(SwapRecord, EmptyPolylineIsKindBaseAndZeroCount)
{
    CKvDispPolyLine line;
    line.SetID("A");
    EXPECT_EQ(Bytes(line), Hex("02 00 00 00") + DefaultBase() + Hex("00 00 00 00"));
    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(line));
    ASSERT_NE(woken, nullptr);
    EXPECT_EQ(static_cast<CKvDispPolyLine*>(woken.get())->GetSize(), 0);
}

TEST(SwapRecord, PolygonLayout)
{
    CKvDispPolygon polygon;
    polygon.SetID("A");
    polygon.AddPoint(CKvDispPoint(1, 2, 0, true));
    polygon.SetSpecialPolygonFlag(true);
    polygon.SetMinDepth(-1.0);
    polygon.SetMaxDepth(2.0);
    const std::string expected = Hex("03 00 00 00") + DefaultBase() +
                                 Hex("01 00 00 00"
                                     "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00 00 01"
                                     "01 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 00 40 00");
    EXPECT_EQ(Bytes(polygon), expected);
    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(polygon));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispPolygon*>(woken.get());
    EXPECT_TRUE(back->GetSpecialPolygonFlag());
    EXPECT_FALSE(back->GetDifferentZPolygonFlag());
    EXPECT_EQ(back->GetMinDepth(), -1.0);
    EXPECT_EQ(back->GetMaxDepth(), 2.0);
    EXPECT_EQ(back->GetSize(), 1);
    ExpectEveryCutFails(expected);
}

TEST(SwapRecord, TextLayout)
{
    CKvDispText text;
    text.SetID("A");
    text.SetVertHeight(1.0f);
    text.SetFont("F");
    text.SetLabel("L");
    text.SetOffsetPoint(CKvDispPoint(9, 9, 0, true));
    const std::string expected = Hex("01 00 00 00") + DefaultBase() +
                                 Hex("63 61"                        // 'c', 'a'
                                     "00 00 00 00 00 00 F0 3F"      // height
                                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                     "00 00 00 00 00 00 00 00 00"   // anchor, pen up
                                     "01 00 00 00 46 01 00 00 00 4C 01 00 00 00 41");
    EXPECT_EQ(Bytes(text), expected);
    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(text));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispText*>(woken.get());
    EXPECT_EQ(back->GetLabel(), "L");
    EXPECT_EQ(back->GetFont(), "F");
    EXPECT_EQ(back->GetOffsetID(), "A");
    EXPECT_EQ(back->GetVertHeight(), 1.0f);
    EXPECT_EQ(back->GetHorzJustify(), 'c');
    EXPECT_EQ(back->GetVertJustify(), 'a');
    // The offset point is not in the record.
    EXPECT_EQ(back->GetOffsetPoint().GetX(), 0.0);
    ExpectEveryCutFails(expected);
}

TEST(SwapRecord, ArcAndCircleLayout)
{
    CKvDispArc arc(CKvDispPoint(1, 2, 0, true), 0.5, 0.0f, 90.0f);
    arc.SetID("A");
    const std::string arcBytes = Hex("07 00 00 00") + DefaultBase() + Hex(kPoint12) +
                                 Hex("00 00 00 00 00 00 E0 3F"   // radius
                                     "00 00 00 00 00 80 56 40"   // end angle 90
                                     "00 00 00 00 00 00 00 00"); // start angle 0
    EXPECT_EQ(Bytes(arc), arcBytes);
    ExpectEveryCutFails(arcBytes);

    CKvDispCircle circle(CKvDispPoint(1, 2, 0, true), 0.5);
    circle.SetID("A");
    const std::string circleBytes = Hex("05 00 00 00") + DefaultBase() + Hex(kPoint12) + Hex("00 00 00 00 00 00 E0 3F");
    EXPECT_EQ(Bytes(circle), circleBytes);
    ExpectEveryCutFails(circleBytes);

    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(arc));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispArc*>(woken.get());
    EXPECT_EQ(back->GetEndAngle(), 90.0f);
    EXPECT_EQ(back->GetRadius(), 0.5);
    EXPECT_EQ(back->GetCenter().GetY(), 2.0);
}

TEST(SwapRecord, GroupLayoutHoldsKeysThenMembers)
{
    CKvDispGroup group;
    group.SetID("A");
    group.SetOrigin(CKvDispPoint(1, 2, 0, true));
    auto* second = new CKvDispCircle(CKvDispPoint(1, 2, 0, true), 0.5);
    second->SetID("A");
    auto* first = new CKvDispPolyLine;
    first->SetID("A");
    group.AddPrimitive(7, second);
    group.AddPrimitive(5, first);
    const std::string circleBytes = Hex("05 00 00 00") + DefaultBase() + Hex(kPoint12) + Hex("00 00 00 00 00 00 E0 3F");
    const std::string lineBytes = Hex("02 00 00 00") + DefaultBase() + Hex("00 00 00 00");
    const std::string expected = Hex("06 00 00 00") + DefaultBase("FF") + Hex(kPoint12) +
                                 Hex("02 00 00 00 05 00 00 00 07 00 00 00") + lineBytes + circleBytes;
    EXPECT_EQ(Bytes(group), expected);

    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(group));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispGroup*>(woken.get());
    ASSERT_EQ(back->GetGroupMap().size(), 2u);
    EXPECT_EQ(back->GetGroupMap().begin()->first, 5);
    EXPECT_EQ(back->GetGroupItem(5)->GetDispType(), KV_DISP_POLYLINE);
    EXPECT_EQ(back->GetGroupItem(7)->GetDispType(), KV_DISP_CIRCLE);
    for (CKvDisplayItem* member : back->GetGroupList())
        EXPECT_TRUE(member->IsCustomCode('g'));
    EXPECT_EQ(back->GetOrigin().GetY(), 2.0);
    ExpectEveryCutFails(expected);
}

TEST(SwapRecord, GroupWithUnknownMemberKindDoesNotWake)
{
    const std::string record =
        Hex("06 00 00 00") + DefaultBase("FF") + Hex(kPoint12) + Hex("01 00 00 00 05 00 00 00") + Hex("09 00 00 00");
    SwapStream stream(record);
    std::unique_ptr<CKvDisplayItem> item(CKvDisplayItem::S_MakeNewItem(stream.File()));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->WakeDispItem(stream.File()));
}

TEST(SwapRecord, NestedGroupsWakeUpToALimit)
{
    auto nested = [](int depth) {
        std::string record;
        for (int i = 0; i < depth; ++i)
            record += Hex("06 00 00 00") + DefaultBase("FF") + Hex(kPoint12) + Hex("01 00 00 00 01 00 00 00");
        return record + Hex("02 00 00 00") + DefaultBase() + Hex("00 00 00 00");
    };
    SwapStream shallow(nested(10));
    std::unique_ptr<CKvDisplayItem> ten(CKvDisplayItem::S_MakeNewItem(shallow.File()));
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(ten->WakeDispItem(shallow.File()));

    SwapStream deep(nested(5000));
    std::unique_ptr<CKvDisplayItem> many(CKvDisplayItem::S_MakeNewItem(deep.File()));
    ASSERT_NE(many, nullptr);
    EXPECT_FALSE(many->WakeDispItem(deep.File()));
}

TEST(SwapRecord, RecordsFollowEachOtherInOneStream)
{
    CKvDispText text;
    text.SetLabel("first");
    CKvDispPolygon polygon(itemtest::Points({{0, 0}, {0, 5}, {5, 5}}));
    CKvDispCircle circle(CKvDispPoint(3, 4, 0, true), 2);
    SwapStream stream;
    ASSERT_TRUE(text.HibDispItem(stream.File()));
    ASSERT_TRUE(polygon.HibDispItem(stream.File()));
    ASSERT_TRUE(circle.HibDispItem(stream.File()));
    stream.Rewind();
    std::string kinds;
    while (CKvDisplayItem* item = CKvDisplayItem::S_MakeNewItem(stream.File())) {
        EXPECT_TRUE(item->WakeDispItem(stream.File()));
        kinds += std::to_string(item->GetDispType());
        delete item;
    }
    EXPECT_EQ(kinds, "135");
}

TEST(SwapRecord, SymbolRoundTrip)
{
    CKvDispSymbols symbol(CKvDispPoint(10, 20, 0, true), 26);
    symbol.SetScale(2.5);
    symbol.SetColor(12, 0);
    std::unique_ptr<CKvDisplayItem> woken(RoundTrip(symbol));
    ASSERT_NE(woken, nullptr);
    auto* back = static_cast<CKvDispSymbols*>(woken.get());
    EXPECT_EQ(back->GetSymbolNum(), 26);
    EXPECT_EQ(back->GetScale(), 2.5);
    EXPECT_EQ(back->GetCenter().GetY(), 20.0);
    EXPECT_EQ(back->GetColor(), 12);
}
