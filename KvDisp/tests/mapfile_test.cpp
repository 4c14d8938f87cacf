// The binary map file: the bytes of a small map (a golden file written by
// hand from the layout), every item kind saved and loaded in every version
// the writer and reader know, groups within groups, external symbols,
// culture remaps, legacy and skippable records, the save-for-web switch,
// and truncated, damaged or foreign files.
#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCult.h"
#include "KvDispFileIO.h"
#include "KvDispFileIOFormat_p.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispPost.h"
#include "KvDispUSet.h"
#include "SwapIO_p.h"
#include "dispmap_testutil.h"
#include "filesize_limit.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

using disptest::ReadAll;
using disptest::TempInstall;
using disptest::WriteAll;
using maptest::FromHex;
using maptest::I32;

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorrupt = "Failed to load the file.\nFile may be corrupted.";

// A tag record: its code, value and second value.
std::string Tag(int code, int value, int second)
{
    return I32(4) + I32(1) + I32(code) + I32(20) + I32(1) + I32(value) + I32(second) + std::string(12, '\0');
}

class TitleSink : public CKvDispFileIOParent
{
public:
    void SetDocumentTitle(const std::string& title) override { this->title = title; }
    std::string title;
};

class MapFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispSymbols::S_DeleteExternalSymbols();
        { CKvDispSymbols loadsTheStandardFiles; } // their messages, once a process, are not ours
        boxes.Clear();
        map.SetUseWaitCursor(false);
        map.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(1000, 500, 0, true));
    }
    void TearDown() override { CKvDispSymbols::S_DeleteExternalSymbols(); }

    std::string Path(const std::string& name) const { return (install.root / name).string(); }

    // Saves `map` (in the R5 layout with the given version when it is not 0).
    bool Save(const std::string& path, int version = 0)
    {
        CKvDispFileIO io(&map);
        if (version) {
            io.SaveR5Map(true);
            io.SetCurVer(version);
        }
        return io.SaveFile(path);
    }
    // Loads a file into `loaded`; the message boxes shown go to `boxes`.
    bool Load(const std::string& path, bool* latest = nullptr)
    {
        CKvDispFileIO io(&loaded);
        const bool read = io.LoadFile(path);
        if (latest)
            *latest = io.IsLatestVersion();
        return read;
    }
    // The only item of one culture list of the loaded map (a copy), or null.
    std::unique_ptr<CKvDisplayItem> Only(E_Layer layer, int post, int userSet, int culture)
    {
        KvDispItemList* items = loaded.GetDispLayer(layer)
                                    ? loaded.GetDispLayer(layer)->GetDispList(post, userSet, culture)
                                    : nullptr;
        if (!items || items->size() != 1) {
            if (items)
                for (CKvDisplayItem* item : *items)
                    delete item;
            return nullptr;
        }
        return std::unique_ptr<CKvDisplayItem>(items->front());
    }

    TempInstall install;
    kvui::MessageCapture boxes;
    CKvDispMap map{nullptr};
    CKvDispMap loaded{nullptr};
};

// A text and a line with none of their attributes at the default.
CKvDispText* FullText()
{
    auto* text = maptest::Text("Main Pass 42 A", 10.5, -20.25, "LBL 1");
    text->SetFont("Arial");
    text->SetHorzJustify('r');
    text->SetVertJustify('b');
    text->SetVertHeight(12.5f);
    text->SetDegree(33.0);
    text->SetLineWidth(2, 0);
    text->SetOffsetID("custom-offset");
    return text;
}

CKvDispPolyLine* FullLine()
{
    auto* line = maptest::Line({{0, 0}, {5, 5}, {9, 1}});
    line->GetVertices()[1].SetDown(false);
    line->GetVertices()[2].SetZ(-7.5);
    line->SetLineWidth(3, 0);
    line->SetLineType(2, 0);
    line->SetSmooth(true);
    return line;
}

// Every kind, each in post = kind of layer 91, user set 0, culture 750.
void AddEveryKind(CKvDispMap& map, KVColor colour)
{
    auto* text = FullText();
    auto* line = FullLine();
    auto* polygon = maptest::Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 0}});
    polygon->SetFillStyle(FILL_STYLE_OPAQUE);
    polygon->SetInActive(true);
    auto* symbol = new CKvDispSymbols(CKvDispPoint(7, 8, 1, true), 26);
    symbol->SetScale(2.5);
    symbol->SetDegree(45.0);
    symbol->SetTextColor(CKvColor::Get256CrossIndexRGB(3), 0);
    symbol->SetFillColor(CKvColor::Get256CrossIndexRGB(4), 0);
    symbol->SetLineWidth(4, 0);
    auto* circle = maptest::Circle(1, 2, 3.25);
    circle->SetFill(true);
    auto* group = new CKvDispGroup;
    group->AddPrimitive(5, maptest::Text("member", 1, 2));
    group->AddPrimitive(6, maptest::Line({{0, 0}, {1, 1}}));
    group->SetID("TITLE");
    auto* arc = new CKvDispArc(CKvDispPoint(3, 4, 0, true), 9.0, 30.0f, 120.0f);
    arc->SetVisibility(false);
    CKvDisplayItem* items[] = {text, line, polygon, symbol, circle, group, arc};
    for (CKvDisplayItem* item : items) {
        if (item != group)
            item->SetColor(colour, 0);
        map.AddItem(item, L_KV_DRAWING, item->GetDispType(), 0, static_cast<KVCulture>(750), false);
    }
}

} // namespace

// A map of one line of two vertices, and one of a line longer than two runs
// of the point writer (its vertices all different, so that a run written
// from the wrong vertices shows).
TEST_F(MapFile, SmallMapIsWrittenByteForByte)
{
    std::vector<CKvDispPoint> long_line;
    for (int i = 0; i < 130; ++i)
        long_line.emplace_back(i * 0.5, 1000 - i * i / 4.0, i, i == 0 || i % 10 != 0);
    const struct
    {
        const char* golden;
        std::vector<CKvDispPoint> vertices;
    } cases[] = {
        {"map_one_line.hex", {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 0, 0, true)}},
        {"map_long_line.hex", long_line},
    };
    for (const auto& c : cases) {
        map.Clear(true);
        auto* line = maptest::Line({}, 4);
        for (const CKvDispPoint& vertex : c.vertices)
            line->AddPoint(vertex);
        line->SetID("LINE");
        map.AddItem(line, L_KV_DRAWING, 2, 3, static_cast<KVCulture>(750), false);
        const std::string path = Path("one line.map");
        ASSERT_TRUE(Save(path)) << c.golden;
        const std::string golden = FromHex(ReadAll(disptest::TestData(c.golden)));
        ASSERT_GT(golden.size(), 112u) << c.golden;
        EXPECT_EQ(ReadAll(path), golden.substr(0, 112) + maptest::StringRecord(path) + golden.substr(112))
            << c.golden;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// The writer's pieces as the layout gives them, in records of every size
// around the writer's room and runs of points around its run, over a file
// far longer than the writer's buffer.
TEST(MapFileWriter, RecordsOfEverySizeReachTheFileInOrder)
{
    const size_t room = kvmapfile::Writer::kRoom;
    const size_t sizes[] = {0, 1, 12, 128, 129, room - 21, room - 20, room - 19, room - 8, room - 7, room, 5000, 1 << 20,
                            (1 << 20) + 3};
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
        kvmapfile::Writer out;
        out.Start(file);
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t size : sizes) {
                std::string text(size, '\0');
                for (size_t i = 0; i < size; ++i)
                    text[i] = static_cast<char>('a' + (i * 7 + size + pass) % 26);
                kvmapfile::WriteString(out, text);
                expected += maptest::StringRecord(text);
                kvmapfile::WriteInt(out, static_cast<int32_t>(size) - 5);
                expected += I32(4) + I32(1) + I32(static_cast<int32_t>(size) - 5);
                kvmapfile::WriteBuffer(out, reinterpret_cast<const unsigned char*>(text.data()), size);
                expected += size == 0 ? I32(0) : I32(static_cast<int32_t>(size)) + I32(1) + text;
                std::vector<CKvDispPoint> points;
                for (size_t i = 0; i < size % 300; ++i)
                    points.emplace_back(i * 0.5, -1.0 * i, size, i % 3 != 0);
                kvmapfile::WritePointList(out, points);
                expected += I32(static_cast<int32_t>(points.size()));
                for (const CKvDispPoint& p : points) {
                    kvmapfile::Block block(kvmapfile::POINT);
                    block.PutPoint(0, p);
                    expected.append(reinterpret_cast<const char*>(block.Data()), kvmapfile::POINT);
                }
            }
        }
        ASSERT_TRUE(out.Flush());
    }
    ASSERT_GT(expected.size(), size_t{3} << 20);
    std::fflush(file);
    std::rewind(file);
    std::string written(expected.size() + 1, '\0');
    written.resize(std::fread(&written[0], 1, written.size(), file));
    std::fclose(file);
    EXPECT_TRUE(written == expected) << written.size() << " bytes written of " << expected.size();
}

TEST_F(MapFile, EveryKindComesBackInEveryVersion)
{
    const int base = CKvColor::Get256CrossIndexRGB(5); // a colour the old 40-colour table holds
    const struct
    {
        int version;  // 0: a normal save
        int colour;   // written
        int expected; // read back
    } cases[] = {
        {0, 17, 17},          {5, base, base},   {6, base, base},   {7, base, base},
        {5000, base, base},   {5046, 5, base},   {5066, 17, 17},    {51002, 17, 17},
        {51003, 17, 17},      {51004, 17, 17},   {52000, 17, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        map.Clear(true);
        loaded.Clear(true);
        AddEveryKind(map, c.colour);
        const int v = c.version ? c.version : CKvDispFileIO::MAP_FILE_VERSION;
        ASSERT_TRUE(Save(Path("all.map"), c.version));
        bool latest = false;
        ASSERT_TRUE(Load(Path("all.map"), &latest));
        EXPECT_EQ(latest, v > 51004);

        auto text = Only(L_KV_DRAWING, 1, 0, 750);
        ASSERT_TRUE(text);
        auto* label = static_cast<CKvDispText*>(text.get());
        EXPECT_EQ(label->GetLabel(), "Main Pass 42 A");
        EXPECT_EQ(label->GetFont(), "Arial");
        EXPECT_EQ(label->GetID(), "LBL 1");
        EXPECT_EQ(label->GetHorzJustify(), 'r');
        EXPECT_EQ(label->GetVertJustify(), 'b');
        EXPECT_FLOAT_EQ(label->GetVertHeight(), 12.5f);
        EXPECT_DOUBLE_EQ(label->GetDegree(), 33.0);
        EXPECT_DOUBLE_EQ(label->GetPoint().GetY(), -20.25);
        EXPECT_EQ(label->GetLineWidth(), v >= 7 ? 2 : 0);
        EXPECT_EQ(label->GetColor(), c.expected);
        EXPECT_EQ(label->GetOffsetID(), "e750+LBL-1"); // rebuilt when the label is filed

        auto line = Only(L_KV_DRAWING, 2, 0, 750);
        ASSERT_TRUE(line);
        const auto& vertices = static_cast<CKvDispPolyLine*>(line.get())->GetVertices();
        ASSERT_EQ(vertices.size(), 3u);
        EXPECT_FALSE(vertices[1].GetDown());
        EXPECT_DOUBLE_EQ(vertices[2].GetZ(), -7.5);
        EXPECT_EQ(line->GetLineWidth(), 3);
        EXPECT_EQ(line->GetLineType(), 2);
        EXPECT_TRUE(line->GetSmooth());

        auto polygon = Only(L_KV_DRAWING, 3, 0, 750);
        ASSERT_TRUE(polygon);
        EXPECT_TRUE(polygon->GetFill());
        EXPECT_EQ(polygon->GetFillStyle(), FILL_STYLE_OPAQUE);
        EXPECT_TRUE(polygon->GetInActive());
        EXPECT_EQ(static_cast<CKvDispPolygon*>(polygon.get())->GetSize(), 4);

        auto symbol = Only(L_KV_DRAWING, 4, 0, 750);
        ASSERT_TRUE(symbol);
        auto* mark = static_cast<CKvDispSymbols*>(symbol.get());
        EXPECT_EQ(mark->GetSymbolNum(), 26);
        EXPECT_DOUBLE_EQ(mark->GetScale(), 2.5);
        EXPECT_DOUBLE_EQ(mark->GetDegree(), 45.0);
        EXPECT_DOUBLE_EQ(mark->GetCenter().GetZ(), 1.0);
        EXPECT_EQ(mark->GetLineWidth(), v >= 51002 ? 4 : 0);
        if (v > 5) {
            const bool old = v < 5066 && v > 5000; // written as held, read through the old table
            EXPECT_EQ(mark->GetTextColor(), old ? CKvColor::Get256CrossIndexRGB(CKvColor::Get256CrossIndexRGB(3))
                                                : CKvColor::Get256CrossIndexRGB(3));
        } else {
            EXPECT_EQ(mark->GetTextColor(), -1);
        }

        auto circle = Only(L_KV_DRAWING, 5, 0, 750);
        ASSERT_TRUE(circle);
        EXPECT_DOUBLE_EQ(static_cast<CKvDispCircle*>(circle.get())->GetRadius(), 3.25);
        EXPECT_EQ(circle->GetFill(), v == 5046);

        auto group = Only(L_KV_DRAWING, 6, 0, 750);
        ASSERT_TRUE(group);
        auto* members = static_cast<CKvDispGroup*>(group.get());
        EXPECT_EQ(group->GetID(), "TITLE");
        ASSERT_EQ(members->GetGroupMap().size(), 2u);
        EXPECT_EQ(static_cast<CKvDispText*>(members->GetGroupItem(5))->GetLabel(), "member");
        EXPECT_EQ(members->GetGroupItem(6)->GetDispType(), KV_DISP_POLYLINE);

        auto arc = Only(L_KV_DRAWING, 7, 0, 750);
        ASSERT_TRUE(arc);
        EXPECT_FALSE(arc->GetVisibility()); // hidden items are saved too
        EXPECT_FLOAT_EQ(static_cast<CKvDispArc*>(arc.get())->GetStartAngle(), 30.0f);
        EXPECT_FLOAT_EQ(static_cast<CKvDispArc*>(arc.get())->GetEndAngle(), 120.0f);
        EXPECT_DOUBLE_EQ(static_cast<CKvDispArc*>(arc.get())->GetRadius(), 9.0);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(MapFile, BlockSizesFollowTheVersion)
{
    map.AddItem(maptest::Polygon({{0, 0}, {1, 0}, {0, 1}}), L_KV_DRAWING, 0, 0, static_cast<KVCulture>(751), false);
    map.AddItem(new CKvDispSymbols(CKvDispPoint(0, 0, 0, true), 26), L_KV_DRAWING, 0, 0, static_cast<KVCulture>(750),
                false);
    const struct
    {
        int version; // 52000: a normal save with the web switch on
        int header, polygonBlock, symbolBlock;
    } cases[] = {{51005, 12, 32, 64}, {52000, 12, 12, 72}, {5000, 12, 32, 64}, {7, 28, 32, 64}, {5, 28, 32, 56}};
    for (const auto& c : cases) {
        if (c.version == 52000)
            WriteAll(install.UserWork() / "map_save.ini", "SAVE_FOR_WEB 1\r\n");
        ASSERT_TRUE(Save(Path("sizes.map"), c.version == 51005 || c.version == 52000 ? 0 : c.version));
        fs::remove(install.UserWork() / "map_save.ini");
        const std::string bytes = ReadAll(Path("sizes.map"));
        EXPECT_EQ(bytes.substr(8, 4), I32(c.version)) << c.version;
        // Record code, item header, id "UNDEFINED", then the kind's block.
        auto blockSize = [&](int code) {
            const std::string start = I32(4) + I32(1) + I32(code) + I32(c.header) + I32(1);
            const size_t at = bytes.find(start);
            if (at == std::string::npos)
                return std::string();
            const size_t block = at + 12 + 8 + c.header + maptest::StringRecord("UNDEFINED").size();
            return bytes.substr(block, 8);
        };
        EXPECT_EQ(blockSize(12), I32(c.polygonBlock) + I32(1)) << c.version;
        EXPECT_EQ(blockSize(15), I32(c.symbolBlock) + I32(1)) << c.version;
    }
}

TEST_F(MapFile, SaveForWebFollowsTheFirstLineOfMapSaveIni)
{
    const struct
    {
        const char* content; // null: no file
        bool web;
    } cases[] = {{"SAVE_FOR_WEB 1\r\nSAVE_FOR_WEB 0\r\n", true},
                 {"SAVE_FOR_WEB 0\r\n", false},
                 {"MY_SAVE_FOR_WEB_SWITCH 1", true},
                 {"OTHER 1", false},
                 {"SAVE_FOR_WEB", false},
                 {nullptr, false}};
    for (const auto& c : cases) {
        fs::remove(install.UserWork() / "map_save.ini");
        if (c.content)
            WriteAll(install.UserWork() / "map_save.ini", c.content);
        CKvDispFileIO io(&map);
        EXPECT_EQ(io.IsSaveForWeb(), c.web) << (c.content ? c.content : "no file");
    }
}

TEST_F(MapFile, GroupsWithinGroupsComeBack)
{
    auto* inner = new CKvDispGroup;
    inner->AddPrimitive(1, maptest::Text("deep", 0, 0));
    auto* empty = new CKvDispGroup;
    auto* outer = new CKvDispGroup;
    outer->AddPrimitive(3, maptest::Text("outer text", 0, 0));
    outer->AddPrimitive(7, inner);
    outer->AddPrimitive(8, empty);
    auto* lone = maptest::Line({{1, 1}}); // one point: a dispatch would skip it
    outer->AddPrimitive(9, lone);
    map.AddItem(outer, L_KV_DRAWING, 0, 0, static_cast<KVCulture>(750), false);
    map.AddItem(new CKvDispGroup, L_KV_DRAWING, 1, 0, static_cast<KVCulture>(750), false); // not written
    ASSERT_TRUE(Save(Path("nested.map")));
    ASSERT_TRUE(Load(Path("nested.map")));
    auto read = Only(L_KV_DRAWING, 0, 0, 750);
    ASSERT_TRUE(read);
    auto* group = static_cast<CKvDispGroup*>(read.get());
    ASSERT_EQ(group->GetGroupMap().size(), 4u);
    auto* deep = dynamic_cast<CKvDispGroup*>(group->GetGroupItem(7));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(static_cast<CKvDispText*>(deep->GetGroupItem(1))->GetLabel(), "deep");
    auto* none = dynamic_cast<CKvDispGroup*>(group->GetGroupItem(8));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->GetGroupMap().empty());
    EXPECT_EQ(static_cast<CKvDispPolyLine*>(group->GetGroupItem(9))->GetSize(), 1);
    EXPECT_EQ(loaded.GetCultureCount(L_KV_DRAWING, 1, 0, static_cast<KVCulture>(750)), 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(MapFile, ExternalSymbolsTravelWithTheMap)
{
    auto* definition = new KvDispItemList;
    definition->push_back(maptest::Line({{0, 0}, {2, 2}}));
    definition->push_back(maptest::Circle(0, 0, 1));
    CKvDispSymbols::S_AddExternalSymbols(definition, 1005);
    map.AddItem(new CKvDispSymbols(CKvDispPoint(5, 5, 0, true), 1005), L_KV_DRAWING, 0, 0,
                static_cast<KVCulture>(750), false);
    ASSERT_TRUE(Save(Path("external.map")));
    ASSERT_NE(CKvDispSymbols::S_GetItemList(1005), nullptr); // the table keeps its items
    CKvDispSymbols::S_DeleteExternalSymbols();
    ASSERT_TRUE(Load(Path("external.map")));
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(1005);
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ(members->front()->GetDispType(), KV_DISP_POLYLINE);
    EXPECT_EQ(members->back()->GetDispType(), KV_DISP_CIRCLE);
    auto symbol = Only(L_KV_DRAWING, 0, 0, 750);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(static_cast<CKvDispSymbols*>(symbol.get())->GetSymbolNum(), 1005);
    loaded.Clear(true);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(1005), nullptr);
}

TEST_F(MapFile, CulturesAreRemappedOnLoading)
{
    for (int culture : {52, 153, 202, 750})
        map.AddItem(maptest::Text(std::to_string(culture), 0, 0), L_KV_DRAWING, 0, 0,
                    static_cast<KVCulture>(culture), false);
    const struct
    {
        int version;
        std::vector<int> cultures;
    } cases[] = {{0, {52, 155, 570, 750}}, {5046, {52, 155, 570, 750}}, {5000, {58, 155, 570, 750}}};
    for (const auto& c : cases) {
        loaded.Clear(true);
        ASSERT_TRUE(Save(Path("cultures.map"), c.version));
        ASSERT_TRUE(Load(Path("cultures.map")));
        EXPECT_EQ(loaded.GetCultureList(L_KV_DRAWING, 0, 0), c.cultures) << c.version;
    }
}

TEST_F(MapFile, HeaderGivesBoundsFrameAndDocumentTitle)
{
    map.SetMapBoundTemp(CKvDispPoint(-50, -60, 0, true), CKvDispPoint(1100, 700, 0, true));
    map.SetFinalBorderOn(true);
    ASSERT_TRUE(Save(Path("gulf north.map")));
    TitleSink view;
    CKvDispFileIO io(&loaded);
    io.SetParent(&view);
    ASSERT_TRUE(io.LoadFile(Path("gulf north.map")));
    EXPECT_EQ(view.title, "gulf north");
    EXPECT_TRUE(loaded.FinalBorderIsOn());
    CKvDispPoint lowerLeft, upperRight;
    loaded.GetMapBoundTemp(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetX(), -50);
    EXPECT_DOUBLE_EQ(upperRight.GetY(), 700);
    loaded.SetFinalBorderOn(false);
    loaded.GetMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 1000); // the map's own corners

    // A file written elsewhere names its document after the path it holds.
    std::string bytes = ReadAll(Path("gulf north.map"));
    const std::string stored = maptest::StringRecord(Path("gulf north.map"));
    const size_t at = bytes.find(stored);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, stored.size(), maptest::StringRecord("C:\\Maps\\West.Cameron.map"));
    WriteAll(Path("moved.map"), bytes);
    CKvDispFileIO again(&loaded);
    again.SetParent(&view);
    ASSERT_TRUE(again.LoadFile(Path("moved.map")));
    EXPECT_EQ(view.title, "West.Cameron");
}

TEST_F(MapFile, LegacyBoundsAndSkippableBlocksAreRead)
{
    ASSERT_TRUE(Save(Path("empty.map")));
    const std::string header = ReadAll(Path("empty.map"));
    // Legacy temporary bounds: two 40-byte points and a final-border flag.
    std::string legacy = I32(88) + I32(1);
    auto point40 = [](double x, double y) {
        std::string p(40, '\0');
        p[8] = 1;
        std::memcpy(&p[16], &x, 8);
        std::memcpy(&p[24], &y, 8);
        return p;
    };
    legacy += point40(-1, -2) + point40(3, 4) + I32(1) + std::string(4, '\0');
    const std::string skipped = I32(5) + I32(1) + "HELLO";
    WriteAll(Path("legacy.map"), header + Tag(19, 0, 0) + legacy + Tag(104, 0, 5) + skipped + Tag(109, 0, 0) +
                                     Tag(1, L_KV_DRAWING, 0));
    ASSERT_TRUE(Load(Path("legacy.map")));
    EXPECT_TRUE(loaded.FinalBorderIsOn());
    CKvDispPoint lowerLeft, upperRight;
    loaded.GetMapBoundTemp(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetY(), -2);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 3);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Files far longer than what is read ahead at once: a line of 5,000 points
// (160 kB) and a label of 100,000 characters come back whole, skippable
// blocks of every size are stepped over, and a cut anywhere past the first
// 64 kB fails as cut short.
TEST_F(MapFile, LongFilesAreReadAcrossTheirWholeLength)
{
    std::vector<CKvDispPoint> points;
    for (int i = 0; i < 5000; ++i)
        points.emplace_back(i * 0.25, 500 - i * 0.1, i % 7, i % 13 != 0);
    auto* line = maptest::Line({}, 4);
    for (const CKvDispPoint& p : points)
        line->AddPoint(p);
    map.AddItem(line, L_KV_DRAWING, 2, 0, static_cast<KVCulture>(750), false);
    // a label longer than what is read ahead at once
    std::string label;
    for (int i = 0; i < 100000; ++i)
        label += static_cast<char>('a' + i * 7 % 26);
    map.AddItem(maptest::Text(label, 1, 2), L_KV_DRAWING, 3, 0, static_cast<KVCulture>(750), false);
    ASSERT_TRUE(Save(Path("long.map")));
    ASSERT_TRUE(Load(Path("long.map")));
    auto text = Only(L_KV_DRAWING, 3, 0, 750);
    ASSERT_TRUE(text);
    EXPECT_EQ(static_cast<CKvDispText*>(text.get())->GetLabel(), label);
    auto back = Only(L_KV_DRAWING, 2, 0, 750);
    ASSERT_TRUE(back);
    const auto& vertices = static_cast<CKvDispPolyLine*>(back.get())->GetVertices();
    ASSERT_EQ(vertices.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(vertices[i].GetX(), points[i].GetX()) << i;
        ASSERT_EQ(vertices[i].GetY(), points[i].GetY()) << i;
        ASSERT_EQ(vertices[i].GetZ(), points[i].GetZ()) << i;
        ASSERT_EQ(vertices[i].GetDown(), points[i].GetDown()) << i;
    }
    const std::string bytes = ReadAll(Path("long.map"));
    for (size_t cut : {size_t{65536}, size_t{65537}, bytes.size() / 2, bytes.size() - 1}) {
        WriteAll(Path("cut.map"), bytes.substr(0, cut));
        int version = 0;
        std::string error;
        EXPECT_FALSE(CKvDispFileIO::S_CheckFile(Path("cut.map"), version, error)) << cut;
        EXPECT_NE(error.find("it was cut short"), std::string::npos) << cut << ": " << error;
    }

    map.Clear(true);
    ASSERT_TRUE(Save(Path("empty.map")));
    const std::string header = ReadAll(Path("empty.map"));
    // one block inside what is read ahead, one reaching past it, one longer than it
    for (int size : {100, 60000, 70000, 200000}) {
        std::string file = header;
        for (int block : {100, size})
            file += Tag(104, 0, block) + I32(block) + I32(1) + std::string(static_cast<size_t>(block), 'x');
        WriteAll(Path("skips.map"), file + Tag(109, 0, 0) + Tag(1, L_KV_DRAWING, 0));
        boxes.Clear();
        EXPECT_TRUE(Load(Path("skips.map"))) << size;
        EXPECT_TRUE(boxes.Texts().empty()) << size;
        WriteAll(Path("skips.map"), file.substr(0, file.size() - 1));
        boxes.Clear();
        EXPECT_FALSE(Load(Path("skips.map"))) << size;
    }
}

TEST_F(MapFile, EveryCutOfAFileLoadsOrFailsCleanly)
{
    AddEveryKind(map, 17);
    ASSERT_TRUE(Save(Path("whole.map")));
    const std::string bytes = ReadAll(Path("whole.map"));
    const size_t headerEnd = 112 + maptest::StringRecord(Path("whole.map")).size() + 120;
    size_t loadedCuts = 0;
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        WriteAll(Path("cut.map"), bytes.substr(0, cut));
        boxes.Clear();
        loaded.Clear(true);
        const bool read = Load(Path("cut.map"));
        // the check reads it as the load does, and says what it found
        int version = 0;
        std::string error;
        EXPECT_EQ(CKvDispFileIO::S_CheckFile(Path("cut.map"), version, error), read) << cut;
        EXPECT_EQ(error.empty(), read) << cut;
        if (!read && cut >= headerEnd) {
            EXPECT_NE(error.find("it was cut short"), std::string::npos) << cut << ": " << error;
        }
        if (read) {
            ++loadedCuts;
            EXPECT_GE(cut, headerEnd) << cut;
            EXPECT_TRUE(boxes.Texts().empty()) << cut;
        } else {
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>({kCorrupt})) << cut;
        }
    }
    EXPECT_GT(loadedCuts, 0u); // cuts between records
    WriteAll(Path("cut.map"), bytes.substr(0, headerEnd));
    boxes.Clear();
    EXPECT_TRUE(Load(Path("cut.map"))); // ends right after its header
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(MapFile, DamagedOrForeignRecordsFailTheLoad)
{
    AddEveryKind(map, 17);
    ASSERT_TRUE(Save(Path("good.map")));
    const std::string good = ReadAll(Path("good.map"));
    // The polygon's record code and item header (a string of 12 characters
    // would also start with (4, 1, 12)).
    const size_t polygonAt = good.find(I32(4) + I32(1) + I32(12) + I32(12) + I32(1));
    ASSERT_NE(polygonAt, std::string::npos);
    const struct
    {
        const char* what;
        std::string bytes;
        bool someItemsStay;
    } cases[] = {
        {"unknown record code", good.substr(0, polygonAt) + I32(4) + I32(1) + I32(77) + good.substr(polygonAt + 12),
         true},
        {"item header of the wrong size", good.substr(0, polygonAt + 12) + I32(13) + good.substr(polygonAt + 16),
         true},
        {"count of two", good.substr(0, polygonAt + 16) + I32(2) + good.substr(polygonAt + 20), true},
        {"not a map file", std::string("this is plain text, not a map"), false},
        {"huge string length", good.substr(0, 112) + I32(4) + I32(1) + I32(0x7FFFFFF0), false},
    };
    for (const auto& c : cases) {
        WriteAll(Path("bad.map"), c.bytes);
        boxes.Clear();
        loaded.Clear(true);
        EXPECT_FALSE(Load(Path("bad.map"))) << c.what;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>({kCorrupt})) << c.what;
        EXPECT_EQ(!loaded.GetLayerList().empty(), c.someItemsStay) << c.what;
    }
    // An external symbol outside 1000-1999 would replace a standard symbol.
    std::string external = good.substr(0, 112 + maptest::StringRecord(Path("good.map")).size() + 120);
    external += I32(4) + I32(1) + I32(1) + I32(20) + I32(1) + I32(999) + std::string(16, '\0');
    auto* group = new CKvDispGroup;
    group->AddPrimitive(1, new CKvDispSymbols(CKvDispPoint(0, 0, 0, true), 26));
    group->AddPrimitive(2, maptest::Line({{0, 0}, {1, 1}}));
    CKvDispMap one(nullptr);
    one.AddItem(group, L_KV_DRAWING, 0, 0, static_cast<KVCulture>(750), false);
    {
        CKvDispFileIO io(&one);
        ASSERT_TRUE(io.SaveFile(Path("group.map")));
    }
    const std::string groupBytes = ReadAll(Path("group.map"));
    const size_t groupAt = groupBytes.find(I32(4) + I32(1) + I32(18));
    ASSERT_NE(groupAt, std::string::npos);
    WriteAll(Path("bad.map"), external + groupBytes.substr(groupAt));
    // symbol 26 as it is before the load (the standard one, where the
    // process has loaded the standard symbols)
    const auto* standard = CKvDispSymbols::S_GetItemList(26);
    boxes.Clear();
    EXPECT_FALSE(Load(Path("bad.map")));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({kCorrupt}));
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(26), standard);
}

TEST_F(MapFile, FilesThatCannotBeOpenedSaySo)
{
    EXPECT_FALSE(Load(Path("missing.map")));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Problem opening the file\n"}));
    boxes.Clear();
    CKvDispFileIO io(&map);
    EXPECT_FALSE(io.OpenFile(Path("no folder/x.map")));
    EXPECT_FALSE(io.SaveFile(Path("no folder/x.map")));
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts().front(), "Problem opening the file\n");
}

// Calls of a kind failed in turn, each running `run`, until the one on
// `path` fails (the registry's come first): whether it came.
bool FailedOn(kvfs::fault::Call call, int error, const std::string& path, const std::function<void()>& run)
{
    for (long nth = 1; nth <= 20; ++nth) {
        kvfs::fault::Fail(kvfs::fault::Domain::Files, call, nth, error);
        run();
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        if (!failed)
            return false;
        if (failed->path == path)
            return true;
    }
    return false;
}

// A map, or the save-for-web switch, that the system will not open or read
// is said with the file and the cause, not as a damaged file.
TEST_F(MapFile, ReadsTheSystemRefusesAreSaidWithTheFileAndTheCause)
{
    using kvfs::fault::Call;
    const disptest::LogCapture log;
    const auto logged = [&](const std::string& text) {
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    AddEveryKind(map, 17);
    ASSERT_TRUE(Save(Path("whole.map")));
    const std::string whole = Path("whole.map");

    bool read = true;
    const auto load = [&] {
        boxes.Clear();
        loaded.Clear(true);
        read = Load(whole);
    };
    ASSERT_TRUE(FailedOn(Call::Read, EIO, whole, load));
    EXPECT_FALSE(read);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Failed to load the file.\n" + whole + ": " +
                                                       std::strerror(EIO)}));
    ASSERT_TRUE(FailedOn(Call::Open, EACCES, whole, load));
    EXPECT_FALSE(read);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Problem opening the file\n"}));
    EXPECT_TRUE(logged("The map " + whole + " cannot be opened: " + std::strerror(EACCES)));

    std::string error;
    ASSERT_TRUE(FailedOn(Call::Read, EIO, whole, [&] {
        int version = 0;
        read = CKvDispFileIO::S_CheckFile(whole, version, error);
    }));
    EXPECT_FALSE(read);
    EXPECT_EQ(error, std::string("it cannot be read: ") + std::strerror(EIO));

    const std::string ini = (install.UserWork() / "map_save.ini").string();
    WriteAll(ini, "SAVE_FOR_WEB 1\r\n");
    bool web = true;
    ASSERT_TRUE(FailedOn(Call::Read, EACCES, ini, [&] { web = CKvDispFileIO(&map).IsSaveForWeb(); }));
    EXPECT_FALSE(web);
    EXPECT_TRUE(logged("The file " + ini + " cannot be read: " + std::strerror(EACCES) +
                       "; the map is saved as it is shown."));
    EXPECT_TRUE(CKvDispFileIO(&map).IsSaveForWeb());
}

// A save that fails half way (the disk full in the middle of the drawing)
// leaves the file saved before byte for byte, nothing beside it, and says
// why; with room again the same save replaces it.
TEST_F(MapFile, ASaveThatFailsHalfWayKeepsTheOldFile)
{
    AddEveryKind(map, 17);
    ASSERT_TRUE(Save(Path("half.map")));
    const std::string old = ReadAll(Path("half.map"));
    AddEveryKind(map, 18);
    ASSERT_TRUE(Save(Path("probe.map")));
    const size_t larger = ReadAll(Path("probe.map")).size();
    ASSERT_GT(larger, old.size() + 64);
    {
        kvtest::FileSizeLimit full((old.size() + larger) / 2);
        ASSERT_TRUE(full.Ok());
        CKvDispFileIO io(&map);
        EXPECT_FALSE(io.SaveFile(Path("half.map")));
        EXPECT_FALSE(io.Error().empty());
    }
    EXPECT_TRUE(ReadAll(Path("half.map")) == old) << "the old file replaced";
    for (const auto& entry : fs::directory_iterator(install.root))
        EXPECT_EQ(entry.path().filename().string().rfind("half.map.", 0), std::string::npos) << entry.path();
    EXPECT_TRUE(Save(Path("half.map")));
    EXPECT_GT(ReadAll(Path("half.map")).size(), old.size() + 64);
}

TEST_F(MapFile, ASaveNotClosedLeavesTheOldFileAndTheMapsContext)
{
    WriteAll(Path("kept.map"), "old");
    CKvRecordingContext view;
    map.SetContext(&view);
    {
        CKvDispFileIO io(&map);
        ASSERT_TRUE(io.OpenFile(Path("kept.map")));
        map.SetContext(&io);
    } // destroyed without CloseFile
    EXPECT_EQ(ReadAll(Path("kept.map")), "old");
    EXPECT_EQ(map.GetContext(), nullptr);
    map.SetContext(&view);
    {
        CKvDispFileIO io(&map);
        ASSERT_TRUE(io.SaveFile(Path("kept.map")));
    }
    EXPECT_EQ(map.GetContext(), &view);
    EXPECT_NE(ReadAll(Path("kept.map")), "old");
}

namespace {

// The map file of the header, the external symbols and what `store` writes.
std::string OneItemFile(const std::string& path, int version, const std::function<void(CKvDispFileIO&)>& store)
{
    CKvDispFileIO io(nullptr);
    if (version) {
        io.SaveR5Map(true);
        io.SetCurVer(version);
    }
    if (!io.OpenFile(path))
        return {};
    store(io);
    return io.CloseFile() ? ReadAll(path) : std::string();
}

std::vector<unsigned char> SwapRecordOf(CKvDisplayItem& item)
{
    std::vector<unsigned char> bytes;
    kvswap::Stream out(bytes);
    EXPECT_TRUE(item.HibDispItem(out));
    bytes.resize(out.Written());
    return bytes;
}

// The item a save reads from the record.
std::unique_ptr<CKvDisplayItem> Woken(const std::vector<unsigned char>& record)
{
    kvswap::Stream in(record.data(), record.data() + record.size());
    std::unique_ptr<CKvDisplayItem> item(CKvDisplayItem::S_MakeNewItem(in));
    EXPECT_TRUE(item && item->WakeDispItem(in));
    return item;
}

} // namespace

// A text's, a line's and an area's records made from their swap records are
// those the items read from them make, in every version; every cut of a swap record is
// left to the item (nothing written); other kinds always are.
TEST_F(MapFile, SwapRecordsAreWrittenAsTheirItemsWriteThem)
{
    std::vector<std::unique_ptr<CKvDisplayItem>> items;
    {
        auto* text = FullText();
        text->SetColor(200, 0);
        text->SetInActive(true);
        text->SetPickID(77);
        items.emplace_back(text);
        auto* bare = maptest::Text("", 0, 0, "");
        bare->SetFont("");
        bare->SetVisibility(false);
        items.emplace_back(bare);
        auto* nul = maptest::Text(std::string("AB\0CD", 5), 1, 2, std::string("I\0D", 3));
        nul->SetFont(std::string(5000, 'f')); // longer than the writer's room
        items.emplace_back(nul);
    }
    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 300; ++i)
        many.emplace_back(i * 0.25, 1000 - i * i / 8.0);
    {
        items.emplace_back(FullLine());
        items.emplace_back(maptest::Line({}));
        auto* longLine = maptest::Line({});
        for (const auto& [x, y] : many)
            longLine->AddPoint(CKvDispPoint(x, y, x - y, static_cast<int>(x) % 3 != 0));
        items.emplace_back(longLine);
        auto* polygon = maptest::Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 0}});
        polygon->SetFillStyle(FILL_STYLE_OPAQUE);
        polygon->SetInActive(true);
        polygon->SetColor(39, 0);
        polygon->SetID("AREA");
        items.emplace_back(polygon);
        items.emplace_back(maptest::Polygon({{1, 1}}, false));
        items.emplace_back(maptest::Polygon({}, false));
    }
    items.emplace_back(new CKvDispSymbols(CKvDispPoint(7, 8, 1, true), 26));
    items.emplace_back(maptest::Circle(1, 2, 3.25));
    items.emplace_back(new CKvDispArc(CKvDispPoint(3, 4, 0, true), 9.0, 30.0f, 120.0f));

    const std::string path = Path("one item.map");
    for (int version : {0, 5, 6, 7, 5000, 5046, 51002, 51004, 52000}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string none = OneItemFile(path, version, [](CKvDispFileIO&) {});
        ASSERT_FALSE(none.empty());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            const std::vector<unsigned char> record = SwapRecordOf(*items[i]);
            const std::unique_ptr<CKvDisplayItem> item = Woken(record);
            ASSERT_TRUE(item);
            const KVDispType kind = item->GetDispType();
            const bool copied = kind == KV_DISP_TEXT || kind == KV_DISP_POLYLINE || kind == KV_DISP_POLYGON;
            const std::string drawn =
                OneItemFile(path, version, [&](CKvDispFileIO& io) { io.StoreDispItem(item.get()); });
            bool taken = false;
            const std::string stored = OneItemFile(path, version, [&](CKvDispFileIO& io) {
                taken = io.StoreSwapRecord(record.data(), record.data() + record.size());
            });
            EXPECT_EQ(taken, copied);
            if (copied)
                EXPECT_TRUE(stored == drawn) << stored.size() << " bytes against " << drawn.size();
            else
                EXPECT_EQ(stored, none);
            if (version != 0)
                continue;
            const std::string left = OneItemFile(path, version, [&](CKvDispFileIO& io) {
                for (size_t cut = 0; cut < record.size(); ++cut)
                    EXPECT_FALSE(io.StoreSwapRecord(record.data(), record.data() + cut)) << "cut at " << cut;
            });
            EXPECT_EQ(left, none);
        }
    }
    EXPECT_TRUE(boxes.Texts().empty());
}
