// CKvDisplayItem: defaults, custom codes, assignment, the conversion of
// attribute numbers, blank filling, the typed swap-stream output and input,
// and making items from the kind that opens a record.
#include "items_testutil.h"

#include <gtest/gtest.h>

using itemtest::Hex;
using itemtest::SwapStream;

namespace {

// Reaches the protected helpers of the base.
class Probe : public CKvDisplayItem
{
public:
    using CKvDisplayItem::DispIn;
    using CKvDisplayItem::DispOut;
    using CKvDisplayItem::HasCustomBit;
    using CKvDisplayItem::IsSwapShort;
    using CKvDisplayItem::PadBlankToBack;
    using CKvDisplayItem::PadBlankToFront;
    using CKvDisplayItem::SetSwapStream;
};

// Runs `check` on a stream over a file holding `bytes` and on one over the
// bytes in memory, which must read alike.
template <class Check> void ForBothSources(const std::string& bytes, Check check)
{
    {
        SCOPED_TRACE("file");
        SwapStream file(bytes);
        check(file.Swap());
    }
    SCOPED_TRACE("memory");
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    kvswap::Stream memory(begin, begin + bytes.size());
    check(&memory);
}

} // namespace

TEST(CKvDisplayItem, DefaultAttributes)
{
    CKvDispPolyLine item;
    EXPECT_EQ(item.GetID(), "UNDEFINED");
    EXPECT_EQ(item.GetColor(), 8);
    EXPECT_EQ(item.GetPickID(), 0xFFFFFFFFu);
    EXPECT_EQ(item.GetLayerID(), -1);
    EXPECT_EQ(item.GetPost(), -1);
    EXPECT_EQ(item.GetUSet(), -1);
    EXPECT_EQ(item.GetCultureID(), -1);
    EXPECT_TRUE(item.GetVisibility());
    EXPECT_EQ(item.GetBrightness(), 1.0);
    EXPECT_FALSE(item.GetFill());
    EXPECT_FALSE(item.GetInActive());
    EXPECT_EQ(item.GetPara(), nullptr);
    EXPECT_FALSE(item.IsCustomCode('c'));
    EXPECT_TRUE(item.IsOpen());
}

TEST(CKvDisplayItem, CustomCodeLettersRewriteAllSixBits)
{
    struct Case
    {
        unsigned char letter;
        const char* set; // raw bits set afterwards, of "cdmrog"
    } cases[] = {{0, ""},     {'f', ""},   {'d', "cd"}, {'m', "cm"},
                 {'r', "cr"}, {'o', "co"}, {'g', "cg"}, {'v', "c"}, {'x', "c"}};
    for (const Case& c : cases) {
        Probe item;
        item.SetCustomCode('d');
        item.SetCustomCode('g');
        item.SetCustomCode(c.letter);
        for (char bit : std::string("cdmrog"))
            EXPECT_EQ(item.HasCustomBit(bit), std::string(c.set).find(bit) != std::string::npos)
                << "letter " << c.letter << " bit " << bit;
    }
}

TEST(CKvDisplayItem, IsCustomCodeAnswersForFourLettersOnly)
{
    CKvDispText item;
    item.SetCustomCode('d');
    EXPECT_TRUE(item.IsCustomCode('c'));
    EXPECT_FALSE(item.IsCustomCode('d'));
    item.SetCustomCode('r');
    EXPECT_FALSE(item.IsCustomCode('r'));
    item.SetCustomCode('m');
    EXPECT_TRUE(item.IsCustomCode('m'));
    item.SetCustomCode('g');
    EXPECT_TRUE(item.IsCustomCode('g'));
    item.SetCustomCode('f');
    EXPECT_FALSE(item.IsCustomCode('c'));
}

TEST(CKvDisplayItem, OffsetCodeIsTheUseOffsetFlag)
{
    CKvDispText item;
    item.SetCustomCode('o');
    EXPECT_TRUE(item.GetUseOffsetFlag());
    EXPECT_TRUE(item.IsCustomCode('o'));
    item.SetCustomCode('m');
    EXPECT_FALSE(item.GetUseOffsetFlag());
    item.SetUseOffsetFlag(true);
    EXPECT_TRUE(item.IsCustomCode('o'));
}

TEST(CKvDisplayItem, AssignmentKeepsTypeInActiveAndPlacement)
{
    CKvDispPolyLine from, to;
    from.SetID("FROM");
    from.SetColor(17, 0);
    from.SetLineWidth(3, 0);
    from.SetLineType(2, 0);
    from.SetInActive(true);
    from.SetDegree(12.5);
    from.SetPickID(10001);
    from.SetCustomCode('m');
    from.SetLayerID(L_LEASES);
    to.SetLineType(4, 0);
    to.SetPost(7);
    to = from;
    EXPECT_EQ(to.GetID(), "FROM");
    EXPECT_EQ(to.GetColor(), 17);
    EXPECT_EQ(to.GetLineWidth(), 3);
    EXPECT_EQ(to.GetDegree(), 12.5);
    EXPECT_EQ(to.GetPickID(), 10001u);
    EXPECT_TRUE(to.IsCustomCode('m'));
    EXPECT_EQ(to.GetLineType(), 4);
    EXPECT_FALSE(to.GetInActive());
    EXPECT_EQ(to.GetLayerID(), -1);
    EXPECT_EQ(to.GetPost(), 7);
}

TEST(CKvDisplayItem, LineTypeKeepsLowEightBits)
{
    CKvDispPolyLine item;
    item.SetLineType(0x1203, 0);
    EXPECT_EQ(item.GetLineType(), 3);
    item.SetLineType(-1, 0);
    EXPECT_EQ(item.GetLineType(), 255);
}

TEST(CKvDisplayItem, ConvertAttrValuesFromFileNumbering)
{
    struct Case
    {
        int color, width, type;
        int outColor, outWidth, outType;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},   {-5, 0, 0, 0, 0, 0},   {5, 2, 3, 4, 1, 2},
        {1, 1, 205, 0, 0, 4}, {1, 1, 101, 0, 0, 0}, {256, 255, 99, 255, 254, 98},
    };
    for (const Case& c : cases) {
        CKvDispPolyLine item;
        item.SetColor(c.color, 0);
        item.SetLineWidth(static_cast<unsigned char>(c.width), 0);
        item.SetLineType(c.type, 0);
        item.ConvertAttrValues();
        EXPECT_EQ(item.GetColor(), c.outColor) << c.color;
        EXPECT_EQ(item.GetLineWidth(), c.outWidth) << c.width;
        EXPECT_EQ(item.GetLineType(), c.outType) << c.type;
    }
}

TEST(CKvDisplayItem, ConversionToFileNumberingAndBack)
{
    CKvDispPolyLine item;
    item.SetColor(4, 0);
    item.SetLineWidth(0, 0);
    item.SetLineType(98, 0);
    item.DrwConvertToUnix();
    EXPECT_EQ(item.GetColor(), 5);
    EXPECT_EQ(item.GetLineWidth(), 1);
    EXPECT_EQ(item.GetLineType(), 99);
    item.DrwConvertToPC();
    EXPECT_EQ(item.GetColor(), 4);
    EXPECT_EQ(item.GetLineWidth(), 0);
    EXPECT_EQ(item.GetLineType(), 98);
}

TEST(CKvDisplayItem, TextWidthIsNotFoldedIntoColour)
{
    CKvDispText text;
    text.SetColor(2, 0);
    text.SetLineWidth(1, 0);
    text.DrwConvertToUnix();
    EXPECT_EQ(text.GetColor(), 3);
    EXPECT_EQ(text.GetLineWidth(), 2);
}

TEST(CKvDisplayItem, BlankFilling)
{
    EXPECT_EQ(Probe::PadBlankToFront("12", 5), "   12");
    EXPECT_EQ(Probe::PadBlankToBack("12", 5), "12   ");
    EXPECT_EQ(Probe::PadBlankToBack("ABCDEFGH", 5), "ABCDEFGH");
    EXPECT_EQ(Probe::PadBlankToFront("ABCDE", 5), "ABCDE");
    EXPECT_EQ(Probe::PadBlankToFront("", 0), "");
}

TEST(CKvDisplayItem, TypedOutputIsLittleEndianFieldByField)
{
    SwapStream stream;
    Probe probe;
    probe.SetSwapStream(stream.Swap());
    probe.DispOut(static_cast<unsigned char>(0xAB));
    probe.DispOut(true);
    probe.DispOut(-2);
    probe.DispOut(0x01020304u);
    probe.DispOut(-2.5);
    probe.DispOut(std::string("Hi"));
    probe.DispOut(std::vector<int>{7, -1});
    probe.DispOut(std::vector<double>{1.0});
    probe.DispOut(std::vector<bool>{true, false});
    probe.DispOut(std::vector<std::string>{"a", ""});
    probe.DispOut(CKvDispPoint(1.0, 2.0, 0.5, false));
    probe.DispOut(std::vector<int>{});
    const std::string expected = Hex(
        "AB 01 FE FF FF FF 04 03 02 01 00 00 00 00 00 00 04 C0"
        " 02 00 00 00 48 69"
        " 02 00 00 00 07 00 00 00 FF FF FF FF"
        " 01 00 00 00 00 00 00 00 00 00 F0 3F"
        " 02 00 00 00 01 00"
        " 02 00 00 00 01 00 00 00 61 00 00 00 00"
        " 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 E0 3F 00"
        " 00 00 00 00");
    EXPECT_EQ(stream.Bytes(), expected);
}

TEST(CKvDisplayItem, TypedInputReadsWhatOutputWrote)
{
    SwapStream stream;
    Probe out;
    out.SetSwapStream(stream.Swap());
    out.DispOut(std::vector<int>{3, 4});
    out.DispOut(std::vector<double>{0.25, -8.0});
    out.DispOut(std::vector<bool>{false, true, true});
    out.DispOut(std::vector<std::string>{"one", "two"});
    out.DispOut(std::string("abc\0def", 7));
    out.DispOut(CKvDispPoint(-1.0, 2.0, 3.0, true));

    ForBothSources(stream.Bytes(), [](kvswap::Stream* source) {
        Probe in;
        in.SetSwapStream(source);
        std::vector<int> ints{1};
        std::vector<double> doubles{9.0};
        std::vector<bool> bools{true};
        std::vector<std::string> strings{"old"};
        std::string text;
        CKvDispPoint point;
        in.DispIn(ints);
        in.DispIn(doubles);
        in.DispIn(bools);
        in.DispIn(strings);
        in.DispIn(text);
        in.DispIn(point);
        EXPECT_EQ(ints, (std::vector<int>{1, 3, 4}));               // appended
        EXPECT_EQ(doubles, (std::vector<double>{9.0, 0.25, -8.0})); // appended
        EXPECT_EQ(bools, (std::vector<bool>{false, true, true}));   // replaced
        EXPECT_EQ(strings, (std::vector<std::string>{"one", "two"}));
        EXPECT_EQ(text, "abc"); // ends at the first NUL
        EXPECT_EQ(point.GetX(), -1.0);
        EXPECT_EQ(point.GetZ(), 3.0);
        EXPECT_TRUE(point.GetDown());
        EXPECT_FALSE(in.IsSwapShort());
    });
}

TEST(CKvDisplayItem, ShortReadsGiveZeroAndEmpty)
{
    // a string of 5 with 2 characters
    ForBothSources(Hex("05 00 00 00 41 42"), [](kvswap::Stream* source) {
        Probe in;
        in.SetSwapStream(source);
        std::string text = "x";
        int number = 7;
        double real = 7.0;
        in.DispIn(text);
        in.DispIn(number);
        in.DispIn(real);
        EXPECT_EQ(text, "");
        EXPECT_EQ(number, 0);
        EXPECT_EQ(real, 0.0);
        EXPECT_TRUE(in.IsSwapShort());
    });
}

TEST(CKvDisplayItem, HugeCountsStopAtTheEndOfTheStream)
{
    ForBothSources(Hex("FF FF FF 7F 01 00 00 00"), [](kvswap::Stream* source) {
        Probe in;
        in.SetSwapStream(source);
        std::vector<int> ints;
        in.DispIn(ints);
        EXPECT_EQ(ints, std::vector<int>{1});
        EXPECT_TRUE(in.IsSwapShort());
    });
    ForBothSources(Hex("FF FF FF 7F 41 42"), [](kvswap::Stream* source) {
        Probe in;
        in.SetSwapStream(source);
        std::string text = "x";
        in.DispIn(text);
        EXPECT_EQ(text, "");
        EXPECT_TRUE(in.IsSwapShort());
    });
}

TEST(CKvDisplayItem, MakeNewItemByKind)
{
    struct Case
    {
        const char* bytes;
        int kind; // 0: no item
    } cases[] = {{"01 00 00 00", 1}, {"02 00 00 00", 2}, {"03 00 00 00", 3}, {"04 00 00 00", 4},
                 {"05 00 00 00", 5}, {"06 00 00 00", 6}, {"07 00 00 00", 7}, {"08 00 00 00", 0},
                 {"00 00 00 00", 0}, {"FF FF FF FF", 0}, {"01 00", 0},        {"", 0}};
    for (const Case& c : cases) {
        SwapStream stream(Hex(c.bytes));
        CKvDisplayItem* item = CKvDisplayItem::S_MakeNewItem(stream.File());
        if (c.kind == 0) {
            EXPECT_EQ(item, nullptr) << c.bytes;
        } else {
            ASSERT_NE(item, nullptr) << c.bytes;
            EXPECT_EQ(item->GetDispType(), c.kind);
        }
        delete item;
    }
    EXPECT_EQ(CKvDisplayItem::S_MakeNewItem(nullptr), nullptr);
}

TEST(CKvDisplayItem, NullStreamsAreRefused)
{
    CKvDispCircle circle;
    EXPECT_FALSE(circle.HibDispItem(nullptr));
    EXPECT_FALSE(circle.WakeDispItem(nullptr));
}
