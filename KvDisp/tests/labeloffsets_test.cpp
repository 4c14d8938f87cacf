// Label offsets of the display map: the offset file (golden text, entries
// at the end of a file without a trailing separator, files that cannot be
// read or written), the offset ids built per layer, stored offsets applied
// to new labels, and offsets recorded when an edited label is written back.
#include "KvDispMap.h"
#include "dispmap_testutil.h"

#include <gtest/gtest.h>

#include <map>

using disptest::ReadAll;
using disptest::TempInstall;
using disptest::WriteAll;

namespace {

class LabelOffsets : public ::testing::Test
{
protected:
    void SetUp() override { map.SetOffsetFileName((install.root / "north.map").string()); }
    std::string OffsetFile() const { return (install.root / "north.off").string(); }
    std::map<std::string, std::pair<double, double>> Stored(const std::vector<std::string>& ids) const
    {
        std::map<std::string, std::pair<double, double>> stored;
        for (const std::string& id : ids) {
            CKvDispPoint p;
            if (map.GetOffsetPoint(id, p))
                stored[id] = {p.GetX(), p.GetY()};
        }
        return stored;
    }

    TempInstall install;
    CKvDispMap map{nullptr};
};

const std::string kHeader =
    "CULTURE NAME" + std::string(28, ' ') + "X" + std::string(14, ' ') + "Y" + std::string(14, ' ') + "\r\n";

} // namespace

TEST_F(LabelOffsets, FileHoldsTheHeaderAndOneLinePerOffset)
{
    map.SetOffsetPoint("e222+API-1", CKvDispPoint(1520.5, -310, 0, true));
    EXPECT_EQ(map.SaveOffsetItems(), 1);
    EXPECT_EQ(ReadAll(OffsetFile()), kHeader + "e222+API-1  1520.5  -310  \r\n");

    map.SetOffsetPoint("e222+API-1", CKvDispPoint(1234567.891, 0.000123456789, 0, true));
    map.SaveOffsetItems();
    EXPECT_EQ(ReadAll(OffsetFile()), kHeader + "e222+API-1  1.23457e+06  0.000123457  \r\n");
}

TEST_F(LabelOffsets, SavedOffsetsLoadBack)
{
    const std::vector<std::string> ids = {"e141+OCS-G-1234", "e21+1500.00+-20.25", "e750+A", "e12+WC 45"};
    for (size_t i = 0; i < ids.size(); ++i)
        map.SetOffsetPoint(ids[i], CKvDispPoint(10.0 * i + 0.5, -2.0 * i, 0, true));
    EXPECT_EQ(map.SaveOffsetItems(), 4);
    CKvDispMap other(nullptr);
    other.SetOffsetFileName((install.root / "north.map").string());
    EXPECT_EQ(other.LoadOffsetItems(), 4);
    CKvDispPoint p;
    ASSERT_TRUE(other.GetOffsetPoint("e750+A", p));
    EXPECT_DOUBLE_EQ(p.GetX(), 20.5);
    EXPECT_DOUBLE_EQ(p.GetY(), -4.0);
    // An id given with a blank is written as one word.
    EXPECT_TRUE(other.IsOffsetIDExisted("e12+WC-45"));
}

// Whole files load every entry; a damaged one keeps the entries before the
// damage and says what could not be read.
TEST_F(LabelOffsets, LastEntryLoadsWhateverEndsTheFile)
{
    const struct
    {
        const char* what;
        std::string text;
        int count;
        std::string damage; // empty: the file is whole
    } cases[] = {
        {"trailing separators", kHeader + "a  1  2  \r\nb  3  4  \r\n", 2, ""},
        {"no separator after the last value", kHeader + "a  1  2  \r\nb  3  4", 2, ""},
        {"line feeds only", "CULTURE NAME X Y\na 1 2\nb 3 4", 2, ""},
        {"an incomplete last triple", kHeader + "a  1  2  \r\nb  3", 1, "it ends inside the entry of line 3"},
        {"only the header", kHeader, 0, ""},
        {"less than a header", "CULTURE NAME", 0, "its header is cut short"},
        {"empty", "", 0, "it is empty"},
        {"no number", kHeader + "a  1  2  \r\nb  3  four  \r\nc  5  6\r\n", 1,
         "the entry of line 3 is not a label's name and two numbers"},
        {"another header", "LABEL NAME X Y\na 1 2\n", 0,
         "it is no label offset file: it does not start with \"CULTURE NAME X Y\""},
        {"bytes of no text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0,
         "it is no label offset file: it does not start with \"CULTURE NAME X Y\""},
    };
    for (const auto& c : cases) {
        WriteAll(OffsetFile(), c.text);
        map.SetOffsetPoint("stale", CKvDispPoint(1, 1, 0, true));
        EXPECT_EQ(map.LoadOffsetItems(), c.count) << c.what;
        EXPECT_FALSE(map.IsOffsetIDExisted("stale")) << c.what;
        EXPECT_EQ(map.GetOffsetFileError(), c.damage) << c.what;
    }
    CKvDispPoint b;
    WriteAll(OffsetFile(), kHeader + "a  1  2  \r\nb  3.5  -4e2");
    map.LoadOffsetItems();
    ASSERT_TRUE(map.GetOffsetPoint("b", b));
    EXPECT_DOUBLE_EQ(b.GetX(), 3.5);
    EXPECT_DOUBLE_EQ(b.GetY(), -400);
    std::filesystem::remove(OffsetFile());
    EXPECT_EQ(map.LoadOffsetItems(), 0);
}

TEST_F(LabelOffsets, SavingNothingLeavesTheFileAndAFailedSaveSaysSo)
{
    WriteAll(OffsetFile(), "kept as it was");
    EXPECT_EQ(map.SaveOffsetItems(), 0);
    EXPECT_EQ(ReadAll(OffsetFile()), "kept as it was");

    map.SetOffsetPoint("e5+x", CKvDispPoint(1, 2, 0, true));
    map.SetOffsetFileName((install.root / "no folder" / "north.map").string());
    EXPECT_EQ(map.SaveOffsetItems(), -1);
    EXPECT_TRUE(map.IsOffsetIDExisted("e5+x"));
    map.ResetOffsetItems(L_WELLS); // every offset, whatever the layer
    EXPECT_FALSE(map.IsOffsetIDExisted("e5+x"));
}

TEST_F(LabelOffsets, OffsetFileNameReplacesTheLastThreeCharacters)
{
    const struct
    {
        const char* mapFile;
        const char* offsetFile;
    } cases[] = {{"north.map", "north.off"}, {"ab", "aboff"}, {"/maps/gulf.MPI", "/maps/gulf.off"}, {"", "off"}};
    for (const auto& c : cases) {
        map.SetOffsetFileName(c.mapFile);
        EXPECT_EQ(map.GetOffsetFileName(), c.offsetFile);
    }
}

TEST_F(LabelOffsets, OffsetIdsByLayerAndStoredOffsetsMoveNewLabels)
{
    const struct
    {
        E_Layer layer;
        int culture;
        const char* id;
        const char* label;
        double x, y;
        const char* offsetId;
    } cases[] = {
        {L_CONCESSIONS, 18, "CON 1", "North Block", 1, 2, "e18+CON-1+North-Block"},
        {L_PROSPECTS, 570, "P7", "Big One", 1, 2, "e570+P7+Big-One"},
        {L_WATER_DEPTH, 21, "ignored", "200", 1500, -20.256, "e21+1500.00+-20.26"},
        {L_PIPELINES, 51, "ignored", "8 in", 7.456, 7, "e51+7.46+7.00"},
        {L_WELLS, 222, "17 700 40001", "1", 3, 4, "e222+17-700-40001"},
    };
    for (const auto& c : cases) {
        auto* text = maptest::Text(c.label, c.x, c.y, c.id);
        map.AddItemWithOffsetOption(text, c.layer, 0, 0, static_cast<KVCulture>(c.culture), false, false, true);
        EXPECT_EQ(text->GetOffsetID(), c.offsetId) << c.layer;
    }

    map.SetOffsetPoint("e222+API-7", CKvDispPoint(5, -5, 0, true));
    auto* moved = maptest::Text("7", 100, 200, "API 7");
    map.AddItemWithOffsetOption(moved, L_WELLS, 0, 0, C_CULT_WELLNUM_TEXT, false, true, true);
    EXPECT_DOUBLE_EQ(moved->GetPoint().GetX(), 105);
    EXPECT_DOUBLE_EQ(moved->GetPoint().GetY(), 195);
    auto* notMoved = maptest::Text("7", 100, 200, "API 7");
    map.AddItemWithOffsetOption(notMoved, L_WELLS, 0, 0, C_CULT_WELLNUM_TEXT, false, false, true);
    EXPECT_DOUBLE_EQ(notMoved->GetPoint().GetX(), 100);
}

TEST_F(LabelOffsets, OnlyTextsOfACultureMayHaveOffsets)
{
    const struct
    {
        int culture;
        KVDispType type;
        bool allowed;
    } cases[] = {{0, KV_DISP_TEXT, false}, {5, KV_DISP_POLYLINE, false}, {5, KV_DISP_TEXT, true},
                 {222, KV_DISP_SYMBOL, false}, {222, KV_DISP_TEXT, true}};
    for (const auto& c : cases)
        EXPECT_EQ(map.IsOffsetAllow(L_WELLS, static_cast<KVCulture>(c.culture), c.type), c.allowed)
            << c.culture << " " << c.type;
    EXPECT_EQ(map.GetCultureAsText(C_CULT_WELLNUM_TEXT), "e222");
    EXPECT_EQ(map.GetLayerAsText(L_WELLS), "L25");
}

TEST_F(LabelOffsets, EditedLabelsAddTheirMoveToTheStoredOffset)
{
    map.AddItemWithOffsetOption(maptest::Text("7", 100, 200, "API7"), L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, false,
                                true, true);
    std::unique_ptr<CKvDisplayItem> copy(map.GetItem(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, 10001));
    auto* label = static_cast<CKvDispText*>(copy.get());
    ASSERT_EQ(label->GetOffsetID(), "e222+API7");
    label->SetOffsetPoint(CKvDispPoint(3, 4, 0, true));
    label->SetUseOffsetFlag(true);
    EXPECT_TRUE(map.UpdateItem(label));
    EXPECT_TRUE(map.UpdateItem(label));
    CKvDispPoint stored;
    ASSERT_TRUE(map.GetOffsetPoint("e222+API7", stored));
    EXPECT_DOUBLE_EQ(stored.GetX(), 6);
    EXPECT_DOUBLE_EQ(stored.GetY(), 8);

    label->SetUseOffsetFlag(false);
    EXPECT_FALSE(map.AddOffsetItem(label));
    label->SetUseOffsetFlag(true);
    label->SetOffsetID("e");
    EXPECT_FALSE(map.AddOffsetItem(label));
    label->SetOffsetID("e222+API7");
    label->SetCultureID(C_CULT_ALPHA_TEXT);
    EXPECT_FALSE(map.AddOffsetItem(label));
}
