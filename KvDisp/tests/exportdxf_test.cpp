// The DXF context on the small map, read back by GDAL's DXF driver
// (ogrinfo, blocks kept as inserts): layer names, features per layer and
// their kinds, colours through the colour table per entity and per layer,
// text heights, angles and escapes, the header's extent, user layer names,
// and files that cannot be written.
#include "KvDispDXF.h"

#include "KvColor.h"
#include "KvDispText.h"
#include "export_env.h"
#include "filesize_limit.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using exporttest::Scratch;
using exporttest::SmallMap;
namespace fs = std::filesystem;
using Feature = std::map<std::string, std::string>;

class DxfExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!exporttest::HaveProgram("ogrinfo"))
            GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
        ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_DXF,
                                               (disptest::SourceHome() / "TAB" / "dxf_color.tab").string()));
        path = (scratch.path / "small.dxf").string();
    }
    void TearDown() override { CKvColor::ClearExpColorVector(); }

    bool Write(CKvDispDXF& dxf, bool userDesc = false, const std::string& userFile = "")
    {
        dxf.SetScale(1000);
        dxf.SetLowLeft(CKvDispPoint(0, 0, 0, true));
        dxf.SetUpRight(CKvDispPoint(exporttest::kWidth, exporttest::kHeight, 0, true));
        dxf.SetLayers(dxf.GetDXFLayers(&small.map, true, userDesc, userFile));
        if (!dxf.Initialize(path, userDesc, userFile))
            return false;
        small.map.SetContext(&dxf);
        small.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        small.map.SetContext(nullptr);
        return dxf.CloseFile();
    }
    std::vector<Feature> Entities()
    {
        std::vector<Feature> out;
        for (const Feature& f : exporttest::OgrFeatures(path, {"--config", "DXF_INLINE_BLOCKS", "FALSE"}))
            if (f.at("layer") == "entities")
                out.push_back(f);
        return out;
    }
    static const Feature* OnLayer(const std::vector<Feature>& features, const std::string& layer)
    {
        for (const Feature& f : features)
            if (f.count("Layer") && f.at("Layer") == layer)
                return &f;
        return nullptr;
    }

    disptest::TempInstall install;
    kvui::MessageCapture boxes;
    SmallMap small;
    Scratch scratch;
    std::string path;
};

} // namespace

TEST_F(DxfExport, EveryItemIsOneFeatureOfItsLayerAndCulture)
{
    CKvDispDXF dxf;
    ASSERT_TRUE(Write(dxf)) << dxf.Error();
    const std::vector<Feature> entities = Entities();
    std::map<std::string, int> perLayer;
    for (const Feature& f : entities) {
        // GDAL lists the texts of a block definition among the entities, on
        // the block's layer "0" at the definition's own coordinates.
        if (f.at("Layer") == "0") {
            EXPECT_EQ(f.at("Text"), "W");
            EXPECT_EQ(f.at("geometry"), "POINT Z (0 0 0)");
            continue;
        }
        ++perLayer[f.at("Layer")];
    }
    const std::map<std::string, int> expected = {{"PP_LINES", exporttest::Expected::kLines},
                                                 {"LE_COLOR_FILL", exporttest::Expected::kPolygons},
                                                 {"LE_NUM_TEXT", exporttest::Expected::kTexts},
                                                 {"LB_LB_BOUNDS", exporttest::Expected::kOutlines},
                                                 {"PF_STRUCTURES", exporttest::Expected::kCircles},
                                                 {"WE_SURFACE_HOLE", exporttest::Expected::kSymbols}};
    EXPECT_EQ(perLayer, expected);
    // The layer table holds exactly the layers GetDXFLayers named.
    std::set<std::string> named;
    for (const std::string& name : dxf.GetDXFLayers(&small.map, true, false, ""))
        named.insert(name);
    std::set<std::string> used;
    for (const auto& [layer, count] : perLayer)
        used.insert(layer);
    EXPECT_EQ(named, used);

    const Feature* line = OnLayer(entities, "PP_LINES");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->at("geometry"), "LINESTRING (1000 1000,5000 2000,9000 1500)");
    EXPECT_EQ(line->at("Style"), "PEN(c:#ff0000)"); // colour 5 through the table: DXF red
    const Feature* fill = OnLayer(entities, "LE_COLOR_FILL");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->at("geometry"), "POLYGON Z ((2000 4000 0,5000 4000 0,5000 7000 0,2000 7000 0,2000 4000 0))");
    EXPECT_EQ(fill->at("Style"), "BRUSH(fc:#00ff00)");
    const Feature* outline = OnLayer(entities, "LB_LB_BOUNDS");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->at("geometry"), "LINESTRING (200 200,11800 200,11800 7800,200 7800,200 200)");
    const Feature* text = OnLayer(entities, "LE_NUM_TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->at("Text"), "OCS-G 1234");
    EXPECT_EQ(text->at("geometry"), "POINT Z (7000 5000 0)");
    const std::string& style = text->at("Style");
    EXPECT_NE(style.find("a:30,"), std::string::npos) << style;
    EXPECT_NE(style.find("s:300g"), std::string::npos) << style;
    EXPECT_NE(style.find("p:5"), std::string::npos) << "centre, middle: " << style;
    const Feature* circle = OnLayer(entities, "PF_STRUCTURES");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->at("geometry").rfind("LINESTRING Z (10900 2500 0,", 0), 0u);
    std::set<std::string> blocks;
    for (const Feature& f : entities)
        if (f.at("Layer") == "WE_SURFACE_HOLE") {
            blocks.insert(f.at("BlockName"));
            if (f.at("BlockName") == "KV_SYMBOL_1200") {
                EXPECT_EQ(f.at("BlockAngle"), "45");
                EXPECT_EQ(f.at("geometry"), "POINT Z (10000 6000 0)");
            }
        }
    EXPECT_EQ(blocks, (std::set<std::string>{"KV_SYMBOL_27", "KV_SYMBOL_1200"}));
    // The blocks hold the symbols' definitions.
    int definitions = 0;
    for (const Feature& f : exporttest::OgrFeatures(path, {"--config", "DXF_INLINE_BLOCKS", "FALSE"}))
        if (f.at("layer") == "blocks" && f.at("Block") == "KV_SYMBOL_27") {
            ++definitions;
            EXPECT_EQ(f.at("geometry").rfind("GEOMETRYCOLLECTION Z (POLYGON Z ((-100 -100 0,100 -100 0", 0), 0u);
        }
    EXPECT_EQ(definitions, 1);

    // The header carries the map's corners.
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile(path, bytes));
    EXPECT_NE(bytes.find("$EXTMIN\n 10\n0.0\n 20\n0.0\n"), std::string::npos);
    EXPECT_NE(bytes.find("$EXTMAX\n 10\n12000.0\n 20\n8000.0\n"), std::string::npos);
}

TEST_F(DxfExport, ColoursByLayerComeFromTheLayerTable)
{
    CKvDispDXF dxf;
    dxf.SetColorByEntity(false);
    ASSERT_TRUE(Write(dxf)) << dxf.Error();
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile(path, bytes));
    EXPECT_NE(bytes.find(" 62\n256\n"), std::string::npos) << "entities take their layer's colour";
    const std::vector<Feature> entities = Entities();
    const Feature* line = OnLayer(entities, "PP_LINES");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->at("Style"), "PEN(c:#ff0000)");
    const Feature* fill = OnLayer(entities, "LE_COLOR_FILL");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->at("Style"), "BRUSH(fc:#00ff00)");
}

TEST_F(DxfExport, TextsOutsideTheCodePageAreEscapedNotDropped)
{
    // Labels are UTF-8 from the database, or Windows-1252 bytes of older
    // files; the file's code page is ANSI_1252.
    const struct
    {
        const char* label;
        const char* written;
    } cases[] = {
        {"25\t N\xE9", "25%%d N\xE9"},                            // 1252 bytes, the degree mark
        {"N\xC3\xA9 \xE2\x82\xAC" "5", "N\xE9 \x80" "5"},          // UTF-8 letters the code page has
        {"a\nb\xC2\x85", "a\\U+000Ab\\U+0085"},                    // controls
        {"\xE6\x97\xA5\xCE\xA9", "\\U+65E5\\U+03A9"},                // beyond the code page
        {"\xF0\x9F\x9B\xA2", "\\U+D83D\\U+DEE2"},                   // beyond 16 bits: UTF-16 halves
        {"\x80 \xC3", "\x80 \xC3"},                                 // no UTF-8: kept as 1252
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvDispDXF::EscapeText(c.label), c.written) << c.label;

    // the third with outer blanks, which a page does not write either
    const char* const labels[] = {("25\t N\xE9"
                                   "e\n2"),
                                  "Caf\xC3\xA9 \xE6\x97\xA5\xCE\xA9", "  Caf\xC3\xA9 29\tN  "};
    for (int i = 0; i < 3; ++i) {
        auto* label = new CKvDispText;
        label->SetLabel(labels[i]);
        label->SetPoint(CKvDispPoint(3000, 3000 + 500 * i, 0, true));
        label->SetVertHeight(100.0f);
        small.map.AddItem(label, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);
    }
    CKvDispDXF dxf;
    ASSERT_TRUE(Write(dxf)) << dxf.Error();
    std::set<std::string> texts;
    for (const Feature& f : Entities())
        if (f.count("Text") && f.at("Layer") == "LE_NUM_TEXT")
            texts.insert(f.at("Text"));
    EXPECT_TRUE(texts.count("25\xC2\xB0 N\xC3\xA9" "e\\U+000A2"))
        << "the degree sign and e acute as GDAL reads them, the line end as its escape";
    // GDAL reads the escapes of TEXT entities as they stand.
    EXPECT_TRUE(texts.count("Caf\xC3\xA9 \\U+65E5\\U+03A9")) << "e acute from the code page, the others escaped";
    EXPECT_TRUE(texts.count("Caf\xC3\xA9 29\xC2\xB0N")) << "the text without its outer blanks";
}

// Texts and symbols outside the clip outline are left out, those of the
// frame's layers kept; the texts of a symbol's definition are in its own
// coordinates and stay with it.
TEST_F(DxfExport, TheClipOutlineLeavesOutWhatLiesOutsideButTheFrame)
{
    const struct
    {
        E_Layer layer;
        KVCulture culture;
        double x, y;
    } frameTexts[] = {{L_TICK_MARKS, C_CULT_TICK_XY_X_ANNO, -300, 4000}, {L_FINAL_BORDER, C_CULT_FB_SCALE_TEXT, 6000, -500}};
    for (const auto& t : frameTexts) {
        auto* label = new CKvDispText;
        label->SetLabel("frame");
        label->SetPoint(CKvDispPoint(t.x, t.y, 0, true));
        label->SetVertHeight(100.0f);
        small.map.AddItem(label, t.layer, 0, 0, t.culture, false);
    }
    auto box = [](double left, double right) {
        return std::vector<CKvDispPoint>{CKvDispPoint(left, 0, 0, true), CKvDispPoint(left, 8000, 0, true),
                                         CKvDispPoint(right, 8000, 0, true), CKvDispPoint(right, 0, 0, true)};
    };
    const struct
    {
        const char* name;
        std::vector<CKvDispPoint> outline;
        bool leaseText;
        std::set<std::string> symbols;
    } cases[] = {
        {"none", {}, true, {"KV_SYMBOL_27", "KV_SYMBOL_1200"}},
        {"left", box(0, 7500), true, {}},
        {"right", box(7500, 12000), false, {"KV_SYMBOL_27", "KV_SYMBOL_1200"}},
        {"middle", box(6000, 9000), true, {"KV_SYMBOL_27"}},
    };
    for (const auto& c : cases) {
        CKvDispDXF dxf;
        dxf.SetClipOutline(c.outline);
        ASSERT_TRUE(Write(dxf)) << dxf.Error();
        bool leaseText = false;
        int frame = 0, member = 0;
        std::set<std::string> symbols;
        for (const Feature& f : Entities()) {
            const std::string& layer = f.at("Layer");
            leaseText = leaseText || layer == "LE_NUM_TEXT";
            frame += f.count("Text") && f.at("Text") == "frame";
            member += layer == "0" && f.at("Text") == "W";
            if (layer == "WE_SURFACE_HOLE")
                symbols.insert(f.at("BlockName"));
        }
        EXPECT_EQ(leaseText, c.leaseText) << c.name;
        EXPECT_EQ(symbols, c.symbols) << c.name;
        EXPECT_EQ(frame, 2) << c.name;
        EXPECT_EQ(member, c.symbols.count("KV_SYMBOL_1200") ? 1 : 0) << c.name;
    }
}

TEST_F(DxfExport, UserLayerNamesAreCleanedLikeFileNames)
{
    const std::string names = (scratch.path / "names.def").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(names, "# names\nC_CULT_PIPE_LINE   Main pipes/2024\n"
                                             "C_CULT_LEASE_CLR_FILL   Lease=fill;\n"));
    CKvDispDXF dxf;
    ASSERT_TRUE(Write(dxf, true, names)) << dxf.Error();
    std::set<std::string> layers;
    for (const Feature& f : Entities())
        layers.insert(f.at("Layer"));
    EXPECT_TRUE(layers.count("Main pipes_2024"));
    EXPECT_TRUE(layers.count("Lease_fill_"));
}

TEST_F(DxfExport, WithoutSmartNamesEveryCultureOfTheLayersOn)
{
    CKvDispDXF dxf;
    const std::vector<std::string> smart = dxf.GetDXFLayers(&small.map, true, false, "");
    const std::vector<std::string> every = dxf.GetDXFLayers(&small.map, false, false, "");
    EXPECT_EQ(smart.size(), 6u);
    EXPECT_GT(every.size(), smart.size());
    for (const std::string& name : smart)
        EXPECT_NE(std::find(every.begin(), every.end(), name), every.end()) << name;
    EXPECT_NE(std::find(every.begin(), every.end(), "PP_TEXT"), every.end()) << "a culture without items";
}

TEST_F(DxfExport, AFolderThatCannotHoldTheFileFailsCleanly)
{
    ASSERT_TRUE(kvfs::WriteFileAtomic((scratch.path / "plain").string(), "x"));
    path = (scratch.path / "plain" / "small.dxf").string(); // a file stands where the folder should be
    CKvDispDXF dxf;
    EXPECT_FALSE(Write(dxf));
    EXPECT_FALSE(dxf.Error().empty());
}

TEST_F(DxfExport, AWriteFailureLeavesNoFile)
{
    CKvDispDXF dxf;
    bool written = true;
    {
        kvtest::FileSizeLimit full(2048);
        ASSERT_TRUE(full.Ok());
        written = Write(dxf);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(dxf.Error().empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(scratch.path)) << "no temporary left behind";
}
