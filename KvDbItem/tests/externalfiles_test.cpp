// The overlay items of files the user imports: drawing files (the display
// model's format), Landmark project files (master grids) and DXF drawings
// (hand-built files of lines, arcs with bulges, texts, MTEXT, hatches and
// blocks), each over the recording map.
#include "culture_testutil.h"

#include "KvColor.h"
#include "KvDbExternalDataItem.h"
#include "KvDbExternalDxfItem.h"
#include "KvDbExternalLMItem.h"
#include "KvDispFileParam.h"
#include "KvDispGroup.h"
#include "KvDispSymbols.h"
#include "kvmessagebox.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using itemtest::Drawn;
using itemtest::TestMap;
namespace fs = std::filesystem;

namespace {

// A file of the test's own in a fresh folder.
fs::path WriteFile(const std::string& name, const std::string& bytes)
{
    const fs::path folder = itemtest::Root() / "work" / "overlays";
    fs::create_directories(folder);
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<Drawn> ExternalKind(const std::vector<Drawn>& drawn, const std::string& kind)
{
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
        if (d.record.kind == kind)
            out.push_back(d);
    return out;
}

} // namespace

// --- Drawing files -----------------------------------------------------------------

namespace {

// A drawing file: a filled polygon, a line, a text, a variable text, the
// end record.
std::string DrawingFile()
{
    std::ostringstream out;
    CKvDispFileParam param;
    param.SetOutFile(&out);
    CKvDispPolygon area({{0, 0, 0, true}, {100, 0, 0, true}, {100, 100, 0, true}, {0, 0, 0, true}});
    area.SetFill(true);
    area.SetColor(4, 0);
    area.DrwWrite(param);
    CKvDispPolyLine line({{5000, 5000, 0, true}, {6000, 6000, 0, true}});
    line.DrwWrite(param);
    CKvDispText text;
    text.SetLabel("NOTE");
    text.SetPoint({10, 10, 0, true});
    text.DrwWrite(param);
    CKvDispText variable;
    variable.SetLabel("VAR");
    variable.WriteVarTextToFile(param);
    out << "EOF:  120" << std::string(71, ' ') << "\r\n";
    return out.str();
}

void Drawing(TestMap& m, const std::string& path)
{
    m.settings.SetString(m.USetKey("IMPORTED_FILES"), path);
    m.settings.SetVecString("POST_LIST", {"Post#1", "Post#2"});
    CKvDbExternalDataItem item;
    item.SetItemID("EXTDATA");
    item.BuildItem(&m.para);
}

} // namespace

TEST(ExternalDrawing, PrimitivesByFillAndClip)
{
    const fs::path path = WriteFile("drawing.drw", DrawingFile());
    TestMap m;
    m.SetClipBox(-10, -10, 1000, 1000); // the line lies outside
    Drawing(m, path.string());
    const std::vector<Drawn> filled = m.Of(C_CULT_EXTERNAL_DATA, "", L_KV_DRAWING);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].record.kind, "polygon");
    EXPECT_EQ(filled[0].record.colour, 4);
    const std::vector<Drawn> other = m.Of(C_CULT_ED_DEFAULT_TEXT, "", L_KV_DRAWING);
    EXPECT_EQ(itemtest::Labels(other), "VAR|NOTE"); // drawn last added first: the second list after the first
    for (const Drawn& line : ExternalKind(other, "polyline"))
        EXPECT_TRUE(line.record.points.empty()); // clipped away

    TestMap unclipped;
    unclipped.SetClipBox(-10, -10, 1000, 1000);
    unclipped.settings.SetBoolean(unclipped.USetKey("CLIP"), false);
    Drawing(unclipped, path.string());
    EXPECT_EQ(ExternalKind(unclipped.Of(C_CULT_ED_DEFAULT_TEXT, "", L_KV_DRAWING), "polyline").size(), 1u);
}

TEST(ExternalDrawing, UnreadableFilesKeepThePost)
{
    const struct
    {
        std::string path;
        std::string message;
    } cases[] = {
        {(itemtest::Root() / "work" / "no_such.drw").string(), "cannot be opened"},
        {WriteFile("bad.drw", "XYZ:  99 garbage\r\n").string(), "not a valid drawing file"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetInteger("Post#1\\COLOR", 5);
        kvui::MessageCapture boxes;
        itemtest::LogMark log;
        Drawing(m, c.path);
        EXPECT_EQ(boxes.Count(), c.path.empty() ? 0u : 1u) << c.path;
        std::vector<std::string> posts;
        EXPECT_TRUE(m.settings.GetVecString("POST_LIST", posts));
        EXPECT_EQ(posts, (std::vector<std::string>{"Post#1", "Post#2"}));
        int colour = 0;
        EXPECT_TRUE(m.settings.GetInteger("Post#1\\COLOR", colour));
        EXPECT_TRUE(ExternalKind(m.Draw(L_KV_DRAWING), "polygon").empty());
        if (!c.message.empty()) {
            bool logged = false;
            for (const std::string& line : log.Lines())
                logged = logged || line.find(c.message) != std::string::npos;
            EXPECT_TRUE(logged) << c.path;
        }
    }
}

// --- Landmark project files ----------------------------------------------------------

namespace {

std::string Project(const std::string& name, const std::string& header, const std::string& eol,
                    const std::string& corners = "C1 0 0 0 0\nC2 0 0 10 0\nC3 0 0 0 10\nC4 0 0 10 10\n")
{
    std::string text = name + " project line\nsome line\n" + header + "\nMASTER GRID 4 CORNER POINTS\n" +
                       "corner  line  trace  x  y\n" + corners;
    std::string out;
    for (char c : text)
        out += c == '\n' ? eol : std::string(1, c);
    return out;
}

std::vector<Drawn> Landmark(TestMap& m, const std::vector<std::string>& files)
{
    m.settings.SetVecString(m.Key("ELM_VEC_FILES"), files);
    CKvDbExternalLMItem item;
    item.SetRefNum("EXTLMDATA");
    item.BuildItem(&m.para);
    return m.Draw(L_LANDMARK);
}

} // namespace

TEST(ExternalLandmark, LineEndsAndSections)
{
    for (const std::string eol : {"\r", "\n", "\r\n"}) {
        const fs::path path = WriteFile("grid.txt", Project("GULF3D", "master grid coordinates", eol) +
                                                        Project("SHELF", "MASTER GRID COORDINATES", eol));
        TestMap m;
        kvui::MessageCapture boxes;
        const std::vector<Drawn> drawn = Landmark(m, {path.string()});
        EXPECT_EQ(boxes.Count(), 0u);
        // Defaults: filled and merged, one group each.
        EXPECT_EQ(ExternalKind(drawn, "group").size(), 2u) << int(eol[0]);
        EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_EX_LM_TEXT, "text", L_LANDMARK)), "SHELF|GULF3D");
        const std::vector<Drawn> outlines = ExternalKind(m.Of(C_CULT_EX_LM_COLORFILL, "", L_LANDMARK), "polyline");
        ASSERT_EQ(outlines.size(), 2u);
        EXPECT_EQ(culturetest::XY(outlines[0].record.points),
                  "(0.00,0.00)(10.00,0.00)(10.00,10.00)(0.00,10.00)(0.00,0.00)");
    }
}

TEST(ExternalLandmark, FillAndMergeChoices)
{
    const fs::path path = WriteFile("one.txt", Project("P1", "MASTER GRID COORDINATES", "\r\n"));
    const struct
    {
        int fill, merge;
        size_t groups, areas, outlines850;
    } cases[] = {{0, 1, 0, 0, 1}, {1, 0, 0, 1, 1}, {1, 1, 1, 0, 0}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetInteger(m.Key("ELM_COLOR_FILL_CHECK"), c.fill);
        m.settings.SetInteger(m.Key("ELM_MERGE_CHECK"), c.merge);
        m.settings.SetInteger(m.Key("ELM_FILL_COLOR"), 12);
        Landmark(m, {path.string()});
        EXPECT_EQ(ExternalKind(m.Of(C_CULT_EX_LM_COLORFILL, "", L_LANDMARK), "group").size(), c.groups);
        const std::vector<Drawn> areas = ExternalKind(m.Of(C_CULT_EX_LM_COLORFILL, "", L_LANDMARK), "polygon");
        EXPECT_EQ(areas.size(), c.groups + c.areas);
        if (!areas.empty()) {
            EXPECT_TRUE(areas[0].record.fill);
        }
        EXPECT_EQ(m.Of(C_CULT_EX_LM_DEFAULT, "polyline", L_LANDMARK).size(), c.outlines850);
        EXPECT_EQ(m.Of(C_CULT_EX_LM_TEXT, "text", L_LANDMARK).size(), 1u);
    }
}

TEST(ExternalLandmark, BadFilesAndLongNames)
{
    {
        // No master grid: said so; an empty list says nothing.
        const fs::path path = WriteFile("plain.txt", "just\ntext\n");
        TestMap m;
        kvui::MessageCapture boxes;
        Landmark(m, {path.string()});
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{path.string() + " is not a LM project file"}));
        TestMap none;
        Landmark(none, {});
        EXPECT_EQ(boxes.Count(), 1u);
    }
    {
        // A missing file is skipped with a log line; the next file is read.
        const fs::path path = WriteFile("two.txt", Project("P2", "MASTER GRID COORDINATES", "\n"));
        TestMap m;
        kvui::MessageCapture boxes;
        itemtest::LogMark log;
        Landmark(m, {(itemtest::Root() / "missing.txt").string(), path.string()});
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(log.Count("The Landmark project file " + (itemtest::Root() / "missing.txt").string() +
                            " cannot be opened."),
                  1u);
        EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_EX_LM_TEXT, "text", L_LANDMARK)), "P2");
    }
    {
        // The name keeps 11 characters; corner lines that do not scan keep
        // the corner read before.
        const fs::path path = WriteFile(
            "long.txt", Project(std::string(300, 'N'), "MASTER GRID COORDINATES", "\n",
                                "C1 0 0 5 5\nC2 bad line\nC3 0 0 0 30\nC4 0 0 20 20\n"));
        TestMap m;
        Landmark(m, {path.string()});
        EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_EX_LM_TEXT, "text", L_LANDMARK)), std::string(11, 'N'));
        const std::vector<Drawn> outlines = ExternalKind(m.Of(C_CULT_EX_LM_COLORFILL, "", L_LANDMARK), "polyline");
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_EQ(outlines[0].record.points[1].GetX(), 5.0); // corner 2 = corner 1
    }
    CKvDbExternalLMItem item;
    itemtest::TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    EXPECT_TRUE(item.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), "");
}

// --- DXF drawings --------------------------------------------------------------------

namespace {

// Group code and value lines.
std::string Dxf(std::initializer_list<std::pair<int, std::string>> pairs)
{
    std::string out;
    for (const auto& [code, value] : pairs)
        out += std::to_string(code) + "\n" + value + "\n";
    return out;
}

std::string Section(const std::string& name, const std::string& body)
{
    return Dxf({{0, "SECTION"}, {2, name}}) + body + Dxf({{0, "ENDSEC"}});
}

std::string DxfFile(const std::string& blocks, const std::string& entities)
{
    const std::string layers =
        Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "ROADS"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"},
             {0, "ENDTAB"}});
    return Section("TABLES", layers) + Section("BLOCKS", blocks) + Section("ENTITIES", entities) + Dxf({{0, "EOF"}});
}

// The home folder's import colour table, for the colour numbers.
void StageColourTable()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    fs::create_directories(itemtest::Root() / "home" / "TAB");
    fs::copy_file(fs::path(source) / "home" / "TAB" / "dxf_import_color.tab",
                  itemtest::Root() / "home" / "TAB" / "dxf_import_color.tab", fs::copy_options::overwrite_existing);
}

std::vector<Drawn> DrawDxf(TestMap& m, const std::string& name, const std::string& bytes)
{
    StageColourTable();
    const fs::path path = WriteFile(name, bytes);
    m.settings.SetString(m.USetKey("IMPORTED_FILES"), path.string());
    CKvDbExternalDxfItem item;
    item.BuildItem(&m.para);
    return m.Draw(L_DXF);
}

} // namespace

TEST(ExternalDxf, LinesPolylinesAndColours)
{
    const std::string entities =
        Dxf({{0, "LINE"}, {8, "ROADS"}, {62, "256"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}}) +
        Dxf({{0, "LINE"}, {8, "NOLAYER"}, {62, "256"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) +
        Dxf({{0, "CIRCLE"}, {8, "0"}, {62, "0"}, {10, "5"}, {20, "5"}, {40, "2"}}) +
        Dxf({{0, "ARC"}, {8, "0"}, {62, "1"}, {10, "0"}, {20, "0"}, {40, "5"}, {50, "10"}, {51, "80"}}) +
        // Closed (flags 1), with a half circle from (0,0) to (10,0); the last
        // vertex's bulge is ignored.
        Dxf({{0, "LWPOLYLINE"}, {8, "0"}, {90, "3"}, {70, "1"}, {43, "2400"}, {10, "0"}, {20, "0"}, {42, "1"},
             {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}, {42, "1"}}) +
        Dxf({{0, "LWPOLYLINE"}, {8, "0"}, {90, "2"}, {70, "129"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}});
    TestMap m;
    const std::vector<Drawn> drawn = DrawDxf(m, "lines.dxf", DxfFile("", entities));
    const std::vector<Drawn> lines = ExternalKind(drawn, "polyline");
    ASSERT_EQ(lines.size(), 4u); // drawn last added first
    EXPECT_EQ(lines[3].record.colour, 6);  // layer colour 3 through the table (row 7, counted from 1)
    EXPECT_EQ(lines[2].record.colour, 8);  // a layer the file does not define
    EXPECT_EQ(lines[3].record.id, "DXF_TEMP_ID");
    EXPECT_EQ(culturetest::XY(lines[3].record.points), "(1.00,2.00)(3.00,4.00)");
    // The half circle: 180 to 360 degrees in steps of 5 about (5, 0).
    const std::vector<CKvDispPoint>& closed = lines[1].record.points;
    ASSERT_EQ(closed.size(), 37u + 2u + 1u);
    for (size_t k = 0; k < 37; ++k) {
        const double a = (180.0 + 5.0 * k) * M_PI / 180.0;
        EXPECT_NEAR(closed[k].GetX(), 5 + 5 * std::cos(a), 1e-9) << k;
        EXPECT_NEAR(closed[k].GetY(), 5 * std::sin(a), 1e-9) << k;
    }
    EXPECT_EQ(culturetest::XY({closed[37], closed[38], closed[39]}), "(10.00,0.00)(10.00,10.00)(0.00,0.00)");
    EXPECT_EQ(lines[1].record.width, 2); // 2400 / (24000 x 0.05)
    EXPECT_EQ(lines[0].record.points.size(), 2u); // flags 129: open
    const std::vector<Drawn> circles = ExternalKind(drawn, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].record.colour, 8); // by block
    const std::vector<Drawn> arcs = ExternalKind(drawn, "arc");
    ASSERT_FALSE(arcs.empty());
}

TEST(ExternalDxf, TextsAndMText)
{
    const std::string entities =
        Dxf({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {40, "2.5"}, {1, "25%%d and %%d"}, {50, "30"}, {72, "1"},
             {73, "1"}}) +
        Dxf({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "7"}, {21, "8"}, {40, "1"}, {1, "ALIGNED"}, {72, "2"},
             {73, "3"}}) +
        Dxf({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {40, "1"}, {1, "HIDDEN"}, {60, "1"}}) +
        Dxf({{0, "MTEXT"}, {8, "0"}, {10, "3"}, {20, "4"}, {40, "2"}, {41, "100"}, {71, "5"}, {3, "first "},
             {1, "second\\Pline"}, {50, "0.5235987755982988"}}) +
        Dxf({{0, "MTEXT"}, {8, "0"}, {10, "3"}, {20, "4"}, {40, "2"}, {41, "100"}, {71, "9"}, {1, "a\\Pb"}});
    TestMap m;
    kvui::MessageCapture boxes;
    const std::vector<Drawn> texts = ExternalKind(DrawDxf(m, "texts.dxf", DxfFile("", entities)), "text");
    // The first "%%d" becomes a tab, the others stay.
    const Drawn degrees = culturetest::TextOf(texts, "25\t and %%d");
    EXPECT_NEAR(degrees.record.degree, 30.0, 1e-9);
    EXPECT_EQ(degrees.record.horzJust, 'c');
    EXPECT_EQ(degrees.record.vertJust, 'a');
    EXPECT_NEAR(degrees.record.points[0].GetY(), 2 + 0.5, 1e-9); // raised by 0.2 of its height
    EXPECT_NEAR(degrees.record.height, 2.5, 1e-6);
    const Drawn aligned = culturetest::TextOf(texts, "ALIGNED");
    EXPECT_EQ(culturetest::XY(aligned.record.points), "(7.00,8.00)");
    EXPECT_EQ(aligned.record.horzJust, 'r');
    EXPECT_EQ(aligned.record.vertJust, 'b');
    for (const Drawn& t : texts)
        EXPECT_NE(t.record.label, "HIDDEN");
    const Drawn mtext = culturetest::TextOf(texts, "first second line");
    EXPECT_NEAR(mtext.record.degree, 30.0, 1e-9);
    EXPECT_EQ(mtext.record.horzJust, 'c');
    EXPECT_EQ(mtext.record.vertJust, 'o');
    EXPECT_EQ(culturetest::TextOf(texts, "a b").record.horzJust, 'r');
    // One warning for the file's paragraph breaks.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Multiple line of text will be displayed as single line text \nwith 256 characters maximally."}));
}

TEST(ExternalDxf, BlocksBecomeSymbolsWithKeptNumbers)
{
    const std::string blocks =
        Dxf({{0, "BLOCK"}, {8, "0"}, {2, "TREE"}, {70, "0"}, {10, "5"}, {20, "5"}, {30, "0"}}) +
        Dxf({{0, "LINE"}, {8, "0"}, {10, "5"}, {20, "5"}, {11, "6"}, {21, "7"}}) + Dxf({{0, "ENDBLK"}}) +
        Dxf({{0, "BLOCK"}, {8, "0"}, {2, "KV_SYMBOL_17"}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) +
        Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) + Dxf({{0, "ENDBLK"}}) +
        Dxf({{0, "BLOCK"}, {8, "0"}, {2, "EMPTY"}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) +
        Dxf({{0, "ENDBLK"}});
    const std::string entities = Dxf({{0, "INSERT"}, {8, "0"}, {2, "TREE"}, {10, "100"}, {20, "200"}, {41, "2"}, {50, "33"}}) +
                                 Dxf({{0, "INSERT"}, {8, "0"}, {2, "KV_SYMBOL_17"}, {10, "1"}, {20, "1"}}) +
                                 Dxf({{0, "INSERT"}, {8, "0"}, {2, "EMPTY"}, {10, "1"}, {20, "1"}}) +
                                 Dxf({{0, "INSERT"}, {8, "0"}, {2, "GT_TEXT_SYM"}, {10, "1"}, {20, "1"}});
    int number = -1;
    for (int build = 0; build < 3; ++build) {
        TestMap m;
        kvui::MessageCapture boxes;
        const std::vector<Drawn> symbols = ExternalKind(DrawDxf(m, "blocks.dxf", DxfFile(blocks, entities)), "symbol");
        ASSERT_EQ(symbols.size(), 2u);
        const Drawn& tree = symbols[0].record.symbol == 17 ? symbols[1] : symbols[0];
        if (build == 0)
            number = tree.record.symbol;
        EXPECT_GE(tree.record.symbol, 1000);
        EXPECT_EQ(tree.record.symbol, number); // the same number every build
        EXPECT_NEAR(tree.record.degree, 33.0, 1e-9);
        EXPECT_NEAR(tree.record.height, 2.0, 1e-9);
        // The block's line, relative to its base point.
        KvDispItemList* members = CKvDispSymbols::S_GetItemList(number);
        ASSERT_NE(members, nullptr);
        ASSERT_EQ(members->size(), 1u);
        auto* line = dynamic_cast<CKvDispPolyLine*>(members->front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(culturetest::XY(line->GetVertices()), "(0.00,0.00)(1.00,2.00)");
        // The empty block defines nothing: its insert is reported.
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Symbol in the dxf file is not defined."}));
    }
    EXPECT_EQ(CKvDbExternalDxfItem::S_BlockSymbolNumber(WriteFile("blocks.dxf", "").string(), "TREE"), number);
    EXPECT_NE(CKvDbExternalDxfItem::S_BlockSymbolNumber("other.dxf", "TREE"), number);
}

TEST(ExternalDxf, HatchLoops)
{
    // An outer square of four line edges and a quarter-circle island.
    const std::string entities = Dxf({{0, "HATCH"}, {8, "0"}, {62, "5"}, {10, "0"}, {20, "0"}, {30, "0"}, {2, "SOLID"},
                                      {70, "1"}, {71, "0"}, {91, "2"}, {92, "1"}, {93, "4"},
                                      {72, "1"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"},
                                      {72, "1"}, {10, "10"}, {20, "0"}, {11, "10"}, {21, "10"},
                                      {72, "1"}, {10, "10"}, {20, "10"}, {11, "0"}, {21, "10"},
                                      {72, "1"}, {10, "0"}, {20, "10"}, {11, "0"}, {21, "0"},
                                      {97, "0"}, {92, "1"}, {93, "1"},
                                      {72, "2"}, {10, "5"}, {20, "5"}, {40, "2"}, {50, "0"}, {51, "90"}, {73, "1"},
                                      {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"}});
    TestMap m;
    DrawDxf(m, "hatch.dxf", DxfFile("", entities));
    const std::vector<Drawn> outer = m.Of(C_CULT_EX_DXF_COLORFILL, "polygon", L_DXF);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_TRUE(outer[0].record.fill);
    EXPECT_EQ(outer[0].record.colour, CKvColor::GetImpColor(5, CKvColor::IMP_DXF));
    EXPECT_EQ(culturetest::XY(outer[0].record.points), "(0.00,0.00)(10.00,0.00)(10.00,10.00)(0.00,10.00)(0.00,0.00)");
    const std::vector<Drawn> island = m.Of(C_CULT_EX_DXF_IT_COLORFILL, "polygon", L_DXF);
    ASSERT_EQ(island.size(), 1u);
    EXPECT_EQ(island[0].record.colour, 0);
    ASSERT_EQ(island[0].record.points.size(), 19u + 1u); // 0 to 90 by 5, closed
    EXPECT_NEAR(island[0].record.points[18].GetY(), 7.0, 1e-9);
}

TEST(ExternalDxf, UnreadableFileIsReported)
{
    TestMap m;
    StageColourTable();
    kvui::MessageCapture boxes;
    const std::string path = (itemtest::Root() / "work" / "none.dxf").string();
    m.settings.SetString(m.USetKey("IMPORTED_FILES"), path);
    CKvDbExternalDxfItem item;
    item.BuildItem(&m.para);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The DXF file " + path + " cannot be read."}));
}

namespace {

// TMPDIR names the folder while the object lives.
class TempFolderSetting
{
public:
    explicit TempFolderSetting(const fs::path& folder)
    {
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        m_had = std::getenv("TMPDIR") != nullptr;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TempFolderSetting()
    {
        if (m_had)
            ::setenv("TMPDIR", m_old.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TempFolderSetting(const TempFolderSetting&) = delete;
    TempFolderSetting& operator=(const TempFolderSetting&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

TEST(ExternalDxf, TheWorkingCopyIsMadeInTheTemporaryFolderAndNeverLeftThere)
{
    StageColourTable();
    const fs::path folder = itemtest::Root() / "work" / "dxf_tmp";
    fs::create_directories(folder);
    const std::string line = Dxf({{0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}});
    const std::string good = DxfFile("", line);
    static const char kGarbage[] = "\x01\x02\xff not a drawing\n\0\n";
    const struct
    {
        const char* name;
        std::string bytes;
        size_t lines;
    } cases[] = {
        {"good.dxf", good, 1},
        {"cut.dxf", good.substr(0, good.size() / 2), 0},
        {"garbage.dxf", std::string(kGarbage, sizeof kGarbage - 1), 0},
        {"empty.dxf", "", 0},
        {"nocodes.dxf", "SECTION\nENTITIES\nLINE\n", 0},
    };
    {
        TempFolderSetting tmp(folder);
        for (const auto& c : cases) {
            TestMap m;
            kvui::MessageCapture boxes;
            EXPECT_EQ(ExternalKind(DrawDxf(m, c.name, c.bytes), "polyline").size(), c.lines) << c.name;
            EXPECT_TRUE(FolderEntries(folder).empty()) << c.name;
        }
    }
    // A temporary folder that cannot take the copy: the file is not read,
    // and said so.
    const fs::path missing = folder / "missing";
    TempFolderSetting tmp(missing);
    TestMap m;
    kvui::MessageCapture boxes;
    EXPECT_TRUE(ExternalKind(DrawDxf(m, "good2.dxf", good), "polyline").empty());
    const std::string path = (itemtest::Root() / "work" / "overlays" / "good2.dxf").string();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The DXF file " + path + " cannot be read."}));
    EXPECT_FALSE(fs::exists(missing));
}
