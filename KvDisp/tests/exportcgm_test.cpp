// The CGM context on the small map, read back element by element with the
// tests' CGM decoder: positions in inches at the output scale, colours,
// text angle and height, symbols of both kinds, clipping of a zoomed map,
// black and white and dark in grey, a turned picture, stroke text, and
// files that cannot be made or written.
#include "KvDispCGM.h"

#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "cgm_decoder.h"
#include "export_env.h"
#include "filesize_limit.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using cgmtest::Element;
using exporttest::Scratch;
using exporttest::SmallMap;
namespace fs = std::filesystem;

struct Options
{
    double maxX = exporttest::kWidth, maxY = exporttest::kHeight;
    bool trueType = true, colour = true, landscape = true, zoomed = false, darkInGray = true;
};

class CgmExport : public ::testing::Test
{
protected:
    void SetUp() override { path = (scratch.path / "small.cgm").string(); }

    // The map at 1000 feet to the inch: 12 by 8 inches.
    bool Write(CKvDispCGM& cgm, const Options& o = Options())
    {
        cgm.SetIsOpenGL(false);
        cgm.SetScale(1000);
        cgm.SetDarkInGray(o.darkInGray);
        cgm.SetFontIndex(1);
        if (!cgm.OpenCGMFile(0.0f, 0.0f, static_cast<float>(o.maxX), static_cast<float>(o.maxY), path, "myTitle",
                             o.trueType, o.colour, o.landscape, o.zoomed, 0))
            return false;
        small.map.SetContext(&cgm);
        small.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        small.map.SetContext(nullptr);
        return cgm.CloseCGMFile();
    }
    std::vector<Element> Elements()
    {
        std::string bytes;
        EXPECT_TRUE(kvfs::ReadFile(path, bytes));
        bool ok = false;
        std::vector<Element> all = cgmtest::Decode(bytes, &ok);
        EXPECT_TRUE(ok);
        return all;
    }
    static std::vector<const Element*> Of(const std::vector<Element>& all, int cls, int id)
    {
        std::vector<const Element*> out;
        for (const Element& e : all)
            if (e.cls == cls && e.id == id)
                out.push_back(&e);
        return out;
    }
    // Inches on the paper: VDC positions less the margins of the extent,
    // in whose middle the picture lies, and lengths, times the picture's
    // longer side.
    struct Paper
    {
        double left = 0.0, bottom = 0.0, side = 1.0;
        double X(const Element& e, size_t at) const { return (e.Fixed(at) - left) * side; }
        double Y(const Element& e, size_t at) const { return (e.Fixed(at) - bottom) * side; }
        double Length(const Element& e, size_t at) const { return e.Fixed(at) * side; }
    };
    static Paper PaperOf(const std::vector<Element>& all, const CKvDispCGM& cgm)
    {
        Paper paper;
        const std::vector<const Element*> extents = Of(all, 2, 6);
        EXPECT_EQ(extents.size(), 1u);
        if (extents.empty())
            return paper;
        paper.side = std::max(cgm.GetPictureWidth(), cgm.GetPictureHeight());
        paper.left = (extents[0]->Fixed(8) - cgm.GetPictureWidth() / paper.side) / 2.0;
        paper.bottom = (extents[0]->Fixed(12) - cgm.GetPictureHeight() / paper.side) / 2.0;
        return paper;
    }

    // A text of the layer's item on the small map.
    void AddText(const char* label, const char* id, E_Layer layer, KVCulture culture, double x, double y, float height)
    {
        auto* text = new CKvDispText;
        text->SetLabel(label);
        text->SetID(id);
        text->SetPoint(CKvDispPoint(x, y, 0, true));
        text->SetVertHeight(height);
        small.map.AddItem(text, layer, 0, 0, culture, false);
    }

    disptest::TempInstall install;
    kvui::MessageCapture boxes;
    SmallMap small;
    Scratch scratch;
    std::string path;
};

} // namespace

TEST_F(CgmExport, EveryItemReachesThePictureAtTheScale)
{
    // A level text beside the map's turned ones.
    auto* level = new CKvDispText;
    level->SetLabel("BLOCK 7");
    level->SetPoint(CKvDispPoint(3000, 1000, 0, true));
    level->SetVertHeight(250.0f);
    level->SetHorzJustify('l');
    level->SetVertJustify('a');
    level->SetColor(3, 0);
    small.map.AddItem(level, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_TEXT, false);
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm)) << cgm.Error();
    EXPECT_DOUBLE_EQ(cgm.GetPictureWidth(), 12.0);
    EXPECT_DOUBLE_EQ(cgm.GetPictureHeight(), 8.0);
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    const Element& picture = *Of(all, 0, 3).front();
    EXPECT_EQ(picture.Str(0), "myTitle");
    EXPECT_FLOAT_EQ(Of(all, 2, 1).front()->Float(2), 304.8f);

    // Lines: the pipeline, the outline (an open polygon) and the line of
    // symbol 27 (the turned texts are texts).
    const std::vector<const Element*> lines = Of(all, 4, 1);
    ASSERT_EQ(lines.size(), 3u);
    const Element* pipe = nullptr;
    for (const Element* e : lines)
        if (e->params.size() == 3 * 8 && std::abs(paper.X(*e, 0) - 1) < 0.002)
            pipe = e;
    ASSERT_NE(pipe, nullptr);
    const double expected[] = {1, 1, 5, 2, 9, 1.5};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(i % 2 ? paper.Y(*pipe, i * 4) : paper.X(*pipe, i * 4), expected[i], 0.002) << i;

    // Filled polygons: the lease and the square of symbol 27 around (8, 3).
    const std::vector<const Element*> polygons = Of(all, 4, 7);
    ASSERT_EQ(polygons.size(), 2u);
    bool lease = false, square = false;
    for (const Element* e : polygons) {
        const double x = paper.X(*e, 0), y = paper.Y(*e, 4);
        lease = lease || (std::abs(x - 2) < 0.002 && std::abs(y - 4) < 0.002);
        square = square || (std::abs(x - 7.9) < 0.002 && std::abs(y - 2.9) < 0.002);
    }
    EXPECT_TRUE(lease);
    EXPECT_TRUE(square);

    // Circles: the platform and the circle of symbol 1200.
    const std::vector<const Element*> circles = Of(all, 4, 12);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(paper.Length(*circles[0], 8) + paper.Length(*circles[1], 8), 0.4 + 0.12, 0.002);

    // Texts, written last: the level one, 0.25 inch high at (3, 1), left
    // aligned on its baseline, written centred on its cap line (the middle
    // of "BLOCK 7", 8477 units of Times New Roman to caps of 1341, 0.25 inch
    // up); the lease number turned 30 degrees and the symbol's letter
    // turned with its symbol are written level (LibreOffice refuses a
    // turned text), the number about its middle (7, 5), its caps' middle
    // there as a level text's centred on its point, each written higher by
    // the drop LibreOffice lowers texts by (3.45 points of its page of 28
    // cm, which holds the 16:9 extent of the picture); no orientation is
    // written.
    const std::vector<const Element*> texts = Of(all, 4, 4);
    ASSERT_EQ(texts.size(), 3u);
    const auto text = [&](const std::string& label) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const Element* e) { return e->Str(10) == label; });
        return it == texts.end() ? nullptr : *it;
    };
    const Element* block = text("BLOCK 7");
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(paper.X(*block, 0), 3.0 + 8477.0 / 1341.0 * 0.25 / 2.0, 0.002);
    const double drop = CKvCgmGenerator::LIBREOFFICE_DROP_POINTS / 72.0 * (1.04 * 8.0 * 16.0 / 9.0) / (28.0 / 2.54);
    EXPECT_NEAR(paper.Y(*block, 4), 1.25 + drop, 0.002);
    const Element* number = text("OCS-G 1234");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(paper.X(*number, 0), 7.0, 0.002);
    EXPECT_NEAR(paper.Y(*number, 4), 5.0 + 0.3 / 2.0 + drop, 0.002);
    EXPECT_TRUE(Of(all, 5, 16).empty()) << "no CHARACTER ORIENTATION";
    std::vector<double> heights;
    for (const Element* e : Of(all, 5, 15))
        heights.push_back(std::round(paper.Length(*e, 0) * 1000.0) / 1000.0);
    EXPECT_NE(std::find(heights.begin(), heights.end(), 0.25), heights.end());
    EXPECT_NE(std::find(heights.begin(), heights.end(), 0.3), heights.end());
    const Element& alignment = *Of(all, 5, 18).front();
    EXPECT_EQ(alignment.Int16(0), 2);
    EXPECT_EQ(alignment.Int16(2), 2);

    // Colours: the pipeline red (5), the lease green (6), the lease number
    // blue (4), the level text and the symbol's letter 3.
    std::vector<int> lineColours, fillColours, textColours;
    for (const Element* e : Of(all, 5, 4))
        lineColours.push_back(e->Byte(0));
    for (const Element* e : Of(all, 5, 23))
        fillColours.push_back(e->Byte(0));
    for (const Element* e : Of(all, 5, 14))
        textColours.push_back(e->Byte(0));
    EXPECT_NE(std::find(lineColours.begin(), lineColours.end(), 5), lineColours.end());
    EXPECT_NE(std::find(fillColours.begin(), fillColours.end(), 6), fillColours.end());
    std::sort(textColours.begin(), textColours.end());
    textColours.erase(std::unique(textColours.begin(), textColours.end()), textColours.end());
    EXPECT_EQ(textColours, (std::vector<int>{3, 4}));
}

// Texts laid out for LibreOffice's page (the 16:9 extent across its 28 cm):
// a well's lines too small to read there grown to the readable size
// together, and a lease's label hanging past the neat line brought inside
// it, as LibreOffice hangs a text from the point it is written at.
TEST_F(CgmExport, TextsAreLaidOutReadableInsideTheNeatLine)
{
    auto add = [&](const char* label, const char* id, E_Layer layer, double x, double y, float height) {
        AddText(label, id, layer, C_CULT_LEASE_NUM_TEXT, x, y, height);
    };
    add("SIGSBEE", "W1", L_WELLS, 9000, 1500, 20.0f); // 0.02 inch
    add("001", "W1", L_WELLS, 9000, 1470, 20.0f);
    add("G06071", "G06071", L_LEASES, 4000, 1000, 150.0f); // its letters below y 1000
    CKvDispCGM cgm;
    cgm.SetNeatLine(CKvDispPoint(0, 1000, 0, true), CKvDispPoint(12000, 8000, 0, true));
    ASSERT_TRUE(Write(cgm)) << cgm.Error();
    EXPECT_TRUE(cgm.GetLabelLayout().leftOut.empty());
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    // each TEXT with the CHARACTER HEIGHT in force before it
    double height = 0.0;
    std::map<std::string, std::pair<double, double>> written; // height, y
    for (const Element& e : all) {
        if (e.cls == 5 && e.id == 15)
            height = paper.Length(e, 0);
        if (e.cls == 4 && e.id == 4)
            written[e.Str(10)] = {height, paper.Y(e, 4)};
    }
    const double page = 28.0 / 2.54 / (1.04 * 8.0 * 16.0 / 9.0); // LibreOffice's page inches an inch
    const double points = 72.0 * page * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    for (const char* well : {"SIGSBEE", "001"}) {
        ASSERT_TRUE(written.count(well)) << well;
        EXPECT_GE(written[well].first * points, CKvDispCGM::READABLE_POINTS) << well << ": readable";
    }
    EXPECT_GT(written["SIGSBEE"].second, written["001"].second) << "the lines in their order";
    EXPECT_GE(written["SIGSBEE"].second - written["001"].second,
              written["SIGSBEE"].first * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT *
                  (CKvCgmGenerator::LIBREOFFICE_BOX_TOP - CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM))
        << "apart";
    ASSERT_TRUE(written.count("G06071"));
    const double em = written["G06071"].first * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    // LibreOffice lowers every text by the same points on its page
    const double drop = CKvCgmGenerator::LIBREOFFICE_DROP_POINTS / 72.0 / page;
    EXPECT_GE(written["G06071"].second - drop + CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM * em, 1.0 - 1e-3)
        << "its letters above the neat line's foot";
}

// The CGM's layout is the print's: its labels are the texts as shown (the
// degree mark as the degree sign, UTF-8; written in the file's Latin-1),
// and they keep off every line (a well's path, a pipeline, its own one
// too, beside which its label stays).
TEST_F(CgmExport, TheLabelsAreShownTextsAndKeepOffTheWellsPaths)
{
    auto line = [&](const char* id, E_Layer layer, KVCulture culture, double x) {
        auto* path = new CKvDispPolyLine({CKvDispPoint(x, 5000, 0, true), CKvDispPoint(x, 7000, 0, true)});
        path->SetID(id);
        small.map.AddItem(path, layer, 0, 0, culture, false);
    };
    AddText("29\t25'N", "W1", L_WELLS, C_CULT_WELL_BOTTOM, 3000, 6000, 150.0f);
    line("W1", L_WELLS, C_CULT_WELL_BOTTOM, 3200);
    AddText("12", "P1", L_PIPELINES, C_CULT_PIPE_TEXT, 10000, 6500, 150.0f);
    line("P1", L_PIPELINES, C_CULT_PIPE_LINE, 10100);
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm)) << cgm.Error();
    const T_KV_LABEL_LAYOUT& layout = cgm.GetLabelLayout();
    EXPECT_NE(std::find(layout.labels.begin(), layout.labels.end(), "29\u00B025'N"), layout.labels.end());
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    std::map<std::string, double> x; // each TEXT's point across, inches
    for (const Element& e : all)
        if (e.cls == 4 && e.id == 4)
            x[e.Str(10)] = paper.X(e, 0);
    ASSERT_TRUE(x.count("29\xB0" "25'N")) << "written in Latin-1";
    ASSERT_TRUE(x.count("12"));
    // at 1000 feet to the inch: the path at 3.2 inches, the pipeline at 10.1
    const double half = 0.5 * CKvCgmGenerator::S_EmWidth("29\xB0" "25'N") * 0.15 * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    EXPECT_TRUE(x["29\xB0" "25'N"] + half < 3.2 || x["29\xB0" "25'N"] - half > 3.2)
        << "the label at " << x["29\xB0" "25'N"] << " keeps off the well's path";
    const double halfNumber = 0.5 * CKvCgmGenerator::S_EmWidth("12") * 0.15 * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    EXPECT_TRUE(x["12"] + halfNumber < 10.1 || x["12"] - halfNumber > 10.1)
        << "the pipeline's label at " << x["12"] << " keeps off its line";
    EXPECT_LT(std::abs(x["12"] - 10.1), 0.5) << "beside it";
}

// A label with no place clear of the lines (pipelines every 25th of an
// inch across the map) is written over them all the same, with a knock-out: a
// filled POLYGON in the background's colour (the table's first entry)
// about its box, after every line and just before its TEXT.
TEST_F(CgmExport, ALabelOverTheLinesIsWrittenOnAKnockOut)
{
    AddText("G05393", "G05393", L_LEASES, C_CULT_LEASE_NUM_TEXT, 6000, 4000, 150.0f);
    for (int x = 20; x < 12000; x += 40) {
        auto* pipe = new CKvDispPolyLine({CKvDispPoint(x, 0, 0, true), CKvDispPoint(x, 8000, 0, true)});
        pipe->SetID("P" + std::to_string(x));
        small.map.AddItem(pipe, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);
    }
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm)) << cgm.Error();
    const T_KV_LABEL_LAYOUT& layout = cgm.GetLabelLayout();
    EXPECT_TRUE(layout.leftOut.empty());
    const auto place = std::find_if(layout.places.begin(), layout.places.end(),
                                    [](const T_KV_LABEL_PLACE& p) { return p.label == "G05393"; });
    ASSERT_NE(place, layout.places.end());
    EXPECT_TRUE(place->drawn);
    EXPECT_TRUE(place->knockOut);
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    size_t text = all.size(), lastLine = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].cls == 4 && all[i].id == 4 && all[i].Str(10) == "G05393")
            text = i;
        if (all[i].cls == 4 && all[i].id == 1)
            lastLine = i;
    }
    ASSERT_LT(text, all.size());
    // the POLYGON before the TEXT, its fill colour the first entry
    size_t polygon = text;
    while (polygon > 0 && !(all[polygon].cls == 4 && all[polygon].id == 7))
        --polygon;
    ASSERT_GT(polygon, lastLine) << "the knock-out after every line";
    int fill = -1;
    for (size_t i = 0; i < polygon; ++i)
        if (all[i].cls == 5 && all[i].id == 23)
            fill = all[i].Byte(0);
    EXPECT_EQ(fill, 0);
    // about the text's place: its corners around the TEXT's point
    const double tx = paper.X(all[text], 0), ty = paper.Y(all[text], 4);
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (size_t k = 0; k < 4; ++k) {
        left = std::min(left, paper.X(all[polygon], 8 * k));
        right = std::max(right, paper.X(all[polygon], 8 * k));
        bottom = std::min(bottom, paper.Y(all[polygon], 8 * k + 4));
        top = std::max(top, paper.Y(all[polygon], 8 * k + 4));
    }
    EXPECT_LT(left, tx);
    EXPECT_GT(right, tx);
    EXPECT_LT(bottom, ty + 0.2);
    EXPECT_GT(top, ty - 0.2);
    EXPECT_LT(right - left, 1.5) << "hugging the text, not the page";
}

// Point lists longer than one element takes: a line of 10,000 points is
// written as polylines of at most 4095 points, each starting where the last
// ended; a filled comb of 10,000 points as pieces of at most 4095 points
// whose areas add up to the comb's, without edges, and its outline as
// lines.  No element is cut in partitions.
TEST_F(CgmExport, LongPointListsAreWrittenInElementsOfOnePartition)
{
    constexpr int kPoints = 10000;
    std::vector<CKvDispPoint> wave, comb;
    for (int i = 0; i < kPoints; ++i)
        wave.emplace_back(1000 + i, 500 + (i % 2) * 100, 0, true);
    // Teeth 2 feet wide, 2000 feet tall, on a spine from y 5000 to 5500.
    const int teeth = kPoints / 4;
    for (int t = 0; t < teeth; ++t) {
        const double x = 1000 + 4.0 * t;
        comb.emplace_back(x, 5500, 0, true);
        comb.emplace_back(x, 7500, 0, true);
        comb.emplace_back(x + 2, 7500, 0, true);
        comb.emplace_back(x + 2, 5500, 0, true);
    }
    comb.emplace_back(1000 + 4.0 * teeth, 5000, 0, true);
    comb.emplace_back(1000, 5000, 0, true);
    double combArea = 0.0;
    for (size_t i = 0; i < comb.size(); ++i) {
        const CKvDispPoint& a = comb[i];
        const CKvDispPoint& b = comb[(i + 1) % comb.size()];
        combArea += a.GetX() * b.GetY() - b.GetX() * a.GetY();
    }
    combArea = std::abs(combArea) / 2.0 / (1000.0 * 1000.0); // square inches at 1000 feet to the inch
    CKvDispMap& map = small.map;
    map.Clear(true);
    auto* line = new CKvDispPolyLine(wave);
    line->SetColor(5, 0);
    map.AddItem(line, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);
    auto* polygon = new CKvDispPolygon(comb);
    polygon->SetFill(true);
    polygon->SetColor(6, 0);
    map.AddItem(polygon, L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, false);
    Options o;
    o.maxX = 12000;
    o.maxY = 8000;
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm, o)) << cgm.Error();
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    for (const Element& e : all)
        EXPECT_EQ(e.parts.size(), 1u) << "element " << e.cls << "," << e.id << " at byte " << e.offset;

    // The wave: its runs joined end to start hold every point once more per
    // joint.
    size_t wavePoints = 0, runs = 0;
    double lastX = -1, lastY = -1;
    double areas = 0.0;
    size_t pieces = 0, outlinePoints = 0;
    int lineColour = -1;
    bool edges = true;
    for (const Element& e : all) {
        if (e.cls == 5 && e.id == 4)
            lineColour = e.Byte(0);
        if (e.cls == 5 && e.id == 30)
            edges = e.Int16(0) != 0;
        const size_t n = e.params.size() / 8;
        if (e.cls == 4 && e.id == 1) {
            EXPECT_LE(n, 4095u);
            if (lineColour == 5) {
                if (runs > 0) {
                    EXPECT_DOUBLE_EQ(paper.X(e, 0), lastX) << "run " << runs;
                    EXPECT_DOUBLE_EQ(paper.Y(e, 4), lastY) << "run " << runs;
                }
                ++runs;
                wavePoints += n;
                lastX = paper.X(e, (n - 1) * 8);
                lastY = paper.Y(e, (n - 1) * 8 + 4);
            } else if (lineColour == 6) {
                outlinePoints += n;
            }
        }
        if (e.cls == 4 && e.id == 7) {
            EXPECT_LE(n, 4095u);
            EXPECT_FALSE(edges) << "a piece's edges would cross the fill";
            double a = 0.0;
            for (size_t i = 0; i < n; ++i) {
                const size_t j = (i + 1) % n;
                a += paper.X(e, i * 8) * paper.Y(e, j * 8 + 4) - paper.X(e, j * 8) * paper.Y(e, i * 8 + 4);
            }
            areas += std::abs(a) / 2.0;
            ++pieces;
        }
    }
    EXPECT_EQ(runs, 3u);
    EXPECT_EQ(wavePoints, kPoints + runs - 1);
    EXPECT_GE(pieces, 3u);
    EXPECT_NEAR(areas, combArea, combArea * 1e-3);
    EXPECT_GE(outlinePoints, comb.size() + 1) << "the outline, closed";
}

TEST_F(CgmExport, AZoomedMapIsCutAtThePicture)
{
    Options half;
    half.maxX = 6000.0; // the left half: 6 by 8 inches, upright
    half.zoomed = true;
    half.landscape = false;
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm, half)) << cgm.Error();
    EXPECT_FALSE(cgm.IsTurned());
    const std::vector<Element> all = Elements();
    const Paper paper = PaperOf(all, cgm);
    // The pipeline runs out at x = 6 inches on its line.
    bool cut = false;
    for (const Element* e : Of(all, 4, 1)) {
        if (e->params.size() != 3 * 8 || std::abs(paper.X(*e, 0) - 1.0) > 0.002)
            continue;
        cut = true;
        EXPECT_NEAR(paper.X(*e, 16), 6.0, 0.002);
        EXPECT_NEAR(paper.Y(*e, 20), 1.875, 0.002);
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(Of(all, 4, 4).empty()) << "the texts lie right of the picture";
    EXPECT_TRUE(Of(all, 4, 12).empty()) << "the circles' centres lie right of the picture";
    ASSERT_EQ(Of(all, 4, 7).size(), 1u) << "the lease; the symbols lie outside";
}

// A zoomed map's view framed by ticks of its own, as its print is: the
// picture grown to hold the ticks' annotation on every side, the map cut at
// the view (the pipeline where it enters, the lease to its part inside, the
// outline, the platform and the symbol outside it gone), its own ticks left
// out, and the annotation written whole beyond the neat line and on the
// picture, where LibreOffice draws it; in TrueType and in the stroke font,
// on a picture turned or not.
TEST_F(CgmExport, AFramedViewIsCutAtItsNeatLineWithItsAnnotationAboutIt)
{
    // the view, 6 by 5 inches at 1000 feet to the inch
    constexpr double kX0 = 3000, kY0 = 1000, kX1 = 9000, kY1 = 6000;
    constexpr int kFrameColour = 12, kBoxColour = 1;
    struct Case
    {
        const char* what;
        bool trueType, landscape;
    };
    for (const Case& c : {Case{"TrueType", true, true}, Case{"TrueType, upright", true, false},
                          Case{"stroke font", false, true}}) {
        SCOPED_TRACE(c.what);
        SmallMap drawn;
        auto mapTick = new CKvDispText;
        mapTick->SetLabel("OWN TICK");
        mapTick->SetPoint(CKvDispPoint(6000, 3000, 0, true));
        mapTick->SetVertHeight(100.0f);
        drawn.map.AddItem(mapTick, L_TICK_MARKS, 0, 0, C_CULT_TICK_XY_X_ANNO, false);
        // the view's ticks: its box and a number beyond each edge, as the
        // ticks stand them (centred half their height and an offset out),
        // the left and right ones standing up
        CKvDispMap frame(nullptr);
        auto* box = new CKvDispPolyLine({CKvDispPoint(kX0, kY0, 0, true), CKvDispPoint(kX1, kY0, 0, true),
                                         CKvDispPoint(kX1, kY1, 0, true), CKvDispPoint(kX0, kY1, 0, true),
                                         CKvDispPoint(kX0, kY0, 0, true)});
        box->SetColor(kBoxColour, 0);
        frame.AddItem(box, L_TICK_MARKS, 0, 0, C_CULT_TICK_XY_EDGE, false);
        struct Number
        {
            const char* label;
            double x, y, degree;
            char horz, vert;
        };
        const std::vector<Number> numbers = {{"2,004,000", 5000, kY0 - 100, 0, 'c', 'o'},
                                             {"2,006,000", 7000, kY1 + 100, 0, 'c', 'o'},
                                             {"103,000", kX0 - 100, 3000, 90, 'c', 'o'},
                                             {"104,000", kX1 + 100, 4000, 90, 'c', 'o'}};
        for (const Number& n : numbers) {
            auto* text = new CKvDispText;
            text->SetLabel(n.label);
            text->SetPoint(CKvDispPoint(n.x, n.y, 0, true));
            text->SetVertHeight(100.0f);
            text->SetDegree(n.degree);
            text->SetHorzJustify(n.horz);
            text->SetVertJustify(n.vert);
            text->SetColor(kFrameColour, 0);
            frame.AddItem(text, L_TICK_MARKS, 0, 0, C_CULT_TICK_XY_X_ANNO, false);
        }

        CKvDispCGM cgm;
        cgm.SetIsOpenGL(false);
        cgm.SetScale(1000);
        cgm.SetFontIndex(1);
        cgm.SetFramedView(CKvDispPoint(kX0, kY0, 0, true), CKvDispPoint(kX1, kY1, 0, true));
        CKvDispPoint low, high;
        ASSERT_TRUE(cgm.FitFrame(frame, c.trueType, c.landscape, 0, low, high));
        EXPECT_LT(low.GetX(), kX0);
        EXPECT_LT(low.GetY(), kY0);
        EXPECT_GT(high.GetX(), kX1);
        EXPECT_GT(high.GetY(), kY1);
        ASSERT_TRUE(cgm.OpenCGMFile(static_cast<float>(low.GetX()), static_cast<float>(low.GetY()),
                                    static_cast<float>(high.GetX()), static_cast<float>(high.GetY()), path,
                                    "myTitle", c.trueType, true, c.landscape, true, 0))
            << cgm.Error();
        EXPECT_EQ(cgm.IsTurned(), !c.landscape);
        cgm.SetClipToView(true);
        cgm.SetLeftOutLayer(L_TICK_MARKS);
        drawn.map.SetContext(&cgm);
        drawn.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        drawn.map.SetContext(nullptr);
        cgm.SetClipToView(false);
        cgm.SetLeftOutLayer(-1);
        frame.SetContext(&cgm);
        frame.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        frame.SetContext(nullptr);
        ASSERT_TRUE(cgm.CloseCGMFile()) << cgm.Error();
        EXPECT_TRUE(cgm.GetLabelLayout().leftOut.empty());

        const std::vector<Element> all = Elements();
        const Paper paper = PaperOf(all, cgm);
        const double w = cgm.GetPictureWidth(), h = cgm.GetPictureHeight();
        // a map point on the paper: inches from the extent's corner, turned a
        // quarter left on an upright page
        auto onPaper = [&](double x, double y) {
            const double dx = (x - low.GetX()) / 1000.0, dy = (y - low.GetY()) / 1000.0;
            return c.landscape ? std::pair(dx, dy) : std::pair(w - dy, dx);
        };
        const auto [ax, ay] = onPaper(kX0, kY0);
        const auto [bx, by] = onPaper(kX1, kY1);
        const double left = std::min(ax, bx), right = std::max(ax, bx);
        const double bottom = std::min(ay, by), top = std::max(ay, by);
        auto inView = [&](double x, double y) {
            return x > left - 0.002 && x < right + 0.002 && y > bottom - 0.002 && y < top + 0.002;
        };
        // every line and fill of the map inside the view, the frame's
        // strokes outside it and on the picture
        int lineColour = -1;
        bool entered = false;
        size_t frameStrokes = 0;
        const auto [ex, ey] = onPaper(kX0, 1500); // where the pipeline enters
        for (const Element& e : all) {
            if (e.cls == 5 && e.id == 4)
                lineColour = e.Byte(0);
            const bool line = e.cls == 4 && e.id == 1, fill = e.cls == 4 && e.id == 7;
            if (!line && !fill)
                continue;
            const bool stroke = line && lineColour == kFrameColour;
            frameStrokes += stroke;
            for (size_t at = 0; at + 8 <= e.params.size(); at += 8) {
                const double x = paper.X(e, at), y = paper.Y(e, at + 4);
                if (stroke) {
                    EXPECT_TRUE(x > -0.002 && x < w + 0.002 && y > -0.002 && y < h + 0.002) << x << ", " << y;
                    EXPECT_FALSE(x > left + 0.002 && x < right - 0.002 && y > bottom + 0.002 && y < top - 0.002)
                        << "a stroke of the annotation inside the view at " << x << ", " << y;
                } else {
                    EXPECT_TRUE(inView(x, y)) << (fill ? "a fill" : "a line") << " of colour " << lineColour << " at "
                                              << x << ", " << y << " outside the view";
                }
                entered = entered || (line && lineColour == 5 && std::hypot(x - ex, y - ey) < 0.002);
            }
        }
        EXPECT_TRUE(entered) << "the pipeline cut where it enters the view";
        EXPECT_TRUE(Of(all, 4, 12).empty()) << "the platform and symbol 1200 lie outside the view";
        if (!c.trueType) {
            EXPECT_GT(frameStrokes, 10u) << "the numbers' strokes";
            continue;
        }
        // the texts as LibreOffice draws them: hanging from their point,
        // lowered by its drop, their em the height's
        const double drop = CKvCgmGenerator::LIBREOFFICE_DROP_POINTS / 72.0 * Of(all, 2, 6).front()->Fixed(8) *
                            paper.side / CKvCgmGenerator::LIBREOFFICE_PAGE_INCHES;
        double height = 0.0;
        std::vector<std::string> written;
        for (const Element& e : all) {
            if (e.cls == 5 && e.id == 15)
                height = paper.Length(e, 0);
            if (e.cls != 4 || e.id != 4)
                continue;
            const std::string label = e.Str(10);
            written.push_back(label);
            const double em = height * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
            const double half = CKvCgmGenerator::S_EmWidth(label) * em / 2.0;
            const double x = paper.X(e, 0), y = paper.Y(e, 4) - drop;
            const double x0 = x - half, x1 = x + half;
            const double y0 = y + CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM * em;
            const double y1 = y + CKvCgmGenerator::LIBREOFFICE_BOX_TOP * em;
            EXPECT_TRUE(x0 >= 0.0 && x1 <= w && y0 >= 0.0 && y1 <= h) << label << " off the picture";
            const bool inside = x0 > left && x1 < right && y0 > bottom && y1 < top;
            const bool outside = x1 < left || x0 > right || y1 < bottom || y0 > top;
            if (label == "OCS-G 1234")
                EXPECT_TRUE(inside) << label << " inside the neat line";
            else
                EXPECT_TRUE(outside) << label << " at " << x0 << "-" << x1 << ", " << y0 << "-" << y1
                                     << " beyond the neat line " << left << "-" << right << ", " << bottom << "-"
                                     << top;
        }
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, (std::vector<std::string>{"103,000", "104,000", "2,004,000", "2,006,000", "OCS-G 1234"}))
            << "the annotation, the lease's number, not the map's own tick";
    }
}

TEST_F(CgmExport, BlackAndWhiteAndDarkInGrey)
{
    Options plain;
    plain.colour = false;
    CKvDispCGM bw;
    ASSERT_TRUE(Write(bw, plain));
    for (const Element& e : Elements()) {
        if (e.cls == 5 && (e.id == 4 || e.id == 14 || e.id == 23 || e.id == 29)) {
            EXPECT_EQ(e.Byte(0), 0) << e.id;
        }
    }

    // An inactive item is grey with dark in grey, its own colour without.
    auto* inactive = new CKvDispPolyLine({CKvDispPoint(500, 500, 0, true), CKvDispPoint(900, 900, 0, true)});
    inactive->SetColor(9, 0);
    inactive->SetInActive(true);
    small.map.AddItem(inactive, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);
    for (bool grey : {true, false}) {
        Options o;
        o.darkInGray = grey;
        CKvDispCGM cgm;
        ASSERT_TRUE(Write(cgm, o));
        std::vector<int> colours;
        for (const Element& e : Elements())
            if (e.cls == 5 && e.id == 4)
                colours.push_back(e.Byte(0));
        EXPECT_NE(std::find(colours.begin(), colours.end(), grey ? CKvDispCGM::GREY_COLOUR : 9), colours.end())
            << grey;
    }
}

TEST_F(CgmExport, APictureAskedInTheOtherOrientationIsTurned)
{
    Options portrait;
    portrait.landscape = false; // a wide map on an upright page
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm, portrait));
    EXPECT_TRUE(cgm.IsTurned());
    EXPECT_DOUBLE_EQ(cgm.GetPictureWidth(), 8.0);
    EXPECT_DOUBLE_EQ(cgm.GetPictureHeight(), 12.0);
    const std::vector<Element> all = Elements();
    // The upright picture, 8/12 by 1, in the middle of an extent 2 % of its
    // height taller and 16:9.
    const Element& extent = *Of(all, 2, 6).front();
    EXPECT_NEAR(extent.Fixed(8), 1.04 * 16.0 / 9.0, 1e-4);
    EXPECT_NEAR(extent.Fixed(12), 1.04, 1e-4);
    const Paper paper = PaperOf(all, cgm);
    EXPECT_NEAR(paper.left, (1.04 * 16.0 / 9.0 - 8.0 / 12.0) / 2.0, 1e-4);
    EXPECT_NEAR(paper.bottom, 0.02, 1e-4);
    // The pipeline's points (1, 1), (5, 2) turned a quarter left: (8 - 1, 1),
    // (8 - 2, 5).
    bool pipe = false;
    for (const Element* e : Of(all, 4, 1))
        pipe = pipe || (e->params.size() == 3 * 8 && std::abs(paper.X(*e, 0) - 7.0) < 0.002 &&
                        std::abs(paper.Y(*e, 4) - 1.0) < 0.002 && std::abs(paper.X(*e, 8) - 6.0) < 0.002 &&
                        std::abs(paper.Y(*e, 12) - 5.0) < 0.002);
    EXPECT_TRUE(pipe);
    // Texts turn with the picture: they are written level.
    EXPECT_FALSE(Of(all, 4, 4).empty());
    EXPECT_TRUE(Of(all, 5, 16).empty());
}

TEST_F(CgmExport, StrokeTextIsDrawnAsLines)
{
    Options stroke;
    stroke.trueType = false;
    CKvDispCGM cgm;
    ASSERT_TRUE(Write(cgm, stroke));
    const std::vector<Element> all = Elements();
    EXPECT_TRUE(Of(all, 4, 4).empty());
    EXPECT_GT(Of(all, 4, 1).size(), 10u) << "the letters' strokes";
}

TEST_F(CgmExport, FilesThatCannotBeMadeOrWrittenFailCleanly)
{
    CKvDispCGM noScale;
    EXPECT_FALSE(noScale.OpenCGMFile(0, 0, 100, 100, path, "t", true, true, true, false, 0));
    EXPECT_FALSE(noScale.Error().empty());

    ASSERT_TRUE(kvfs::WriteFileAtomic((scratch.path / "plain").string(), "x"));
    path = (scratch.path / "plain" / "small.cgm").string();
    CKvDispCGM blocked;
    EXPECT_FALSE(Write(blocked));
    EXPECT_FALSE(blocked.Error().empty());

    path = (scratch.path / "small.cgm").string();
    CKvDispCGM full;
    bool written = true;
    {
        kvtest::FileSizeLimit limit(512);
        ASSERT_TRUE(limit.Ok());
        written = Write(full);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 1)
        << "only the plain file: no temporary left behind";
}
