// The map-template context: the small map written as a .jie file and read
// back by the template reader gives the same drawing item for item (kinds,
// points, colours in the template's seven, fills, texts with their angle,
// height and justification); the header covers the map bound, lines stay
// within 255 characters, and a file that cannot be written says so.
#include "KvDispTemplateFile.h"

#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "export_env.h"
#include "recording_context.h"
#include "template_target.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using exporttest::Scratch;
using exporttest::SmallMap;
using templatetest::CollectingMap;
namespace fs = std::filesystem;

// One primitive as a file context sees it, or as the reader filed it.
struct Item
{
    std::string kind; // polyline, polygon, circle, text
    std::vector<std::pair<double, double>> points;
    int colour = 0;
    bool fill = false;
    double radius = 0.0, degree = 0.0, height = 0.0;
    std::string label;
    char horz = 0, vert = 0;

    std::string Key() const
    {
        std::ostringstream key;
        key << kind << " " << std::lround(points.empty() ? 0 : points[0].first) << " "
            << std::lround(points.empty() ? 0 : points[0].second) << " " << points.size() << " " << label;
        return key.str();
    }
};

// What the drawn map hands a file context: circles whole, arcs and symbols
// as the base reduces them.
std::vector<Item> Drawn(const CKvRecordingContext& context)
{
    std::vector<Item> items;
    const std::vector<T_KV_RECORDED>& r = context.records;
    for (size_t i = 0; i < r.size(); ++i) {
        Item item;
        item.kind = r[i].kind;
        for (const CKvDispPoint& p : r[i].points)
            item.points.emplace_back(p.GetX(), p.GetY());
        item.colour = r[i].colour;
        item.fill = r[i].fill;
        if (item.kind == "circle") {
            item.radius = r[i].height;
            i += 2; // the base's arc and its polygon
        } else if (item.kind == "text") {
            item.label = r[i].label;
            item.degree = r[i].degree;
            item.height = r[i].height;
            item.horz = r[i].horzJust;
            item.vert = r[i].vertJust;
        } else if (item.kind != "polyline" && item.kind != "polygon") {
            continue;
        }
        items.push_back(item);
    }
    return items;
}

std::vector<Item> Filed(const CollectingMap& map)
{
    std::vector<Item> items;
    for (const CollectingMap::Filed& f : map.filed) {
        Item item;
        item.colour = f.item->GetColor();
        item.fill = f.item->GetFill();
        if (auto* text = dynamic_cast<CKvDispText*>(f.item.get())) {
            item.kind = "text";
            item.points.emplace_back(text->GetPoint().GetX(), text->GetPoint().GetY());
            item.label = text->GetLabel();
            item.degree = text->GetDegree();
            item.height = text->GetVertHeight();
            item.horz = text->GetHorzJustify();
            item.vert = text->GetVertJustify();
        } else if (auto* circle = dynamic_cast<CKvDispCircle*>(f.item.get())) {
            item.kind = "circle";
            item.points.emplace_back(circle->GetCenter().GetX(), circle->GetCenter().GetY());
            item.radius = circle->GetRadius();
        } else if (auto* line = dynamic_cast<CKvDispPolyLine*>(f.item.get())) {
            item.kind = dynamic_cast<CKvDispPolygon*>(line) ? "polygon" : "polyline";
            for (const CKvDispPoint& p : line->GetVertices())
                item.points.emplace_back(p.GetX(), p.GetY());
        }
        items.push_back(item);
    }
    return items;
}

class TemplateExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispTemplateReader::S_ResetFigureState();
        back.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    }
    void TearDown() override { CKvDispTemplateReader::S_ResetFigureState(); }

    std::string Path(const std::string& name) const { return (install.home / "template" / (name + ".jie")).string(); }
    bool Write(CKvDispTemplateFile& file)
    {
        file.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(exporttest::kWidth, exporttest::kHeight, 0, true));
        small.map.SetContext(&file);
        small.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        small.map.SetContext(nullptr);
        return file.Succeeded();
    }
    std::vector<Item> Original()
    {
        CKvRecordingContext recording;
        small.map.SetContext(&recording);
        small.map.Draw(L_ALL_LAYERS, 99, 99, exporttest::kEveryCulture, false);
        small.map.SetContext(nullptr);
        return Drawn(recording);
    }

    disptest::TempInstall install;
    kvui::MessageCapture boxes;
    SmallMap small;
    CollectingMap back;
};

void ExpectSame(std::vector<Item> want, std::vector<Item> got)
{
    auto order = [](const Item& a, const Item& b) { return a.Key() < b.Key(); };
    std::sort(want.begin(), want.end(), order);
    std::sort(got.begin(), got.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const Item& w = want[i];
        const Item& g = got[i];
        SCOPED_TRACE(w.Key());
        EXPECT_EQ(g.kind, w.kind);
        ASSERT_EQ(g.points.size(), w.points.size());
        for (size_t k = 0; k < w.points.size(); ++k) {
            EXPECT_NEAR(g.points[k].first, w.points[k].first, 0.01);
            EXPECT_NEAR(g.points[k].second, w.points[k].second, 0.01);
        }
        // Colours come back as the nearest of the template's seven.
        EXPECT_EQ(g.colour, CKvDispTemplateReader::ConvertColorOldToNew(
                                CKvDispTemplateFile::ConvertColorNewToOld(w.colour)));
        if (w.kind != "polyline" && w.kind != "text") {
            EXPECT_EQ(g.fill, w.fill);
        }
        EXPECT_NEAR(g.radius, w.radius, 0.01);
        EXPECT_EQ(g.label, w.label);
        EXPECT_NEAR(g.degree, w.degree, 0.001);
        EXPECT_NEAR(g.height, w.height, 0.001);
        EXPECT_EQ(g.horz, w.horz);
        EXPECT_EQ(g.vert, w.vert);
    }
}

} // namespace

TEST_F(TemplateExport, TheReaderGetsTheSameDrawingItemForItem)
{
    CKvDispTemplateFile file(Path("small"));
    ASSERT_TRUE(Write(file)) << file.Error();
    CKvDispPoint lowerLeft, upperRight;
    CKvDispTemplateReader reader(&back);
    ASSERT_TRUE(reader.ReadTemplate("small", lowerLeft, upperRight));
    ExpectSame(Original(), Filed(back));
    // The view port of the header starts at the bound and covers it.
    EXPECT_LE(lowerLeft.GetX(), 0.0);
    EXPECT_GT(lowerLeft.GetX(), -1.0);
    EXPECT_LE(lowerLeft.GetY(), 0.0);
    EXPECT_GE(upperRight.GetX(), exporttest::kWidth);
    EXPECT_GE(upperRight.GetY(), exporttest::kHeight);
    EXPECT_EQ(back.scaleCount, 1);
}

TEST_F(TemplateExport, LongAndMultiLineTextsStayWithinTheirLines)
{
    auto* text = new CKvDispText;
    text->SetLabel("FIRST LINE\nSECOND " + std::string(400, 'X'));
    text->SetPoint(CKvDispPoint(3000, 3000, 0, true));
    text->SetVertHeight(100.0f);
    small.map.AddItem(text, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);
    auto* outside = new CKvDispPolyLine({CKvDispPoint(50000, 50000, 0, true), CKvDispPoint(60000, 60000, 0, true)});
    small.map.AddItem(outside, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);
    CKvDispTemplateFile file(Path("long"));
    ASSERT_TRUE(Write(file)) << file.Error();
    const std::string bytes = disptest::ReadAll(Path("long"));
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_LE(line.size() + 1, 255u) << line.substr(0, 40);
    CKvDispPoint lowerLeft, upperRight;
    CKvDispTemplateReader reader(&back);
    ASSERT_TRUE(reader.ReadTemplate("long", lowerLeft, upperRight));
    const std::vector<Item> items = Filed(back);
    EXPECT_EQ(items.size(), Original().size() - 1) << "the line outside the bound is left out";
    bool found = false;
    for (const Item& item : items)
        if (item.label.rfind("FIRST LINE SECOND XXX", 0) == 0) {
            found = true;
            EXPECT_LT(item.label.size(), 255u);
        }
    EXPECT_TRUE(found) << "the line end became a blank, the text was cut to its line";
}

TEST_F(TemplateExport, AFileThatCannotBeWrittenSaysSo)
{
    Scratch scratch;
    ASSERT_TRUE(kvfs::WriteFileAtomic((scratch.path / "plain").string(), "x"));
    CKvDispTemplateFile file((scratch.path / "plain" / "t.jie").string());
    EXPECT_FALSE(Write(file));
    EXPECT_NE(file.Error().find("t.jie"), std::string::npos) << file.Error();
}
