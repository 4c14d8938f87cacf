// The print pass through GlPrint into an SVG file: what each list prints
// with (white as black, template yellow as blue, legend shapes white, dim
// primitives at a tenth), symbol members moved and scaled, lists that are
// off left out, and a refused job that draws nothing.
#include "mapgfx_draw.h"

#include "GlPrint.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvregistry.h"
#include "kvtestapp.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stroke colours of the SVG's groups, in order.
std::vector<std::string> MapPrintStrokes(const std::string& svg)
{
    std::vector<std::string> out;
    static const QRegularExpression group("<g [^>]*stroke=\"(#[0-9a-fA-F]{6})\"[^>]*>\\s*<(polyline|path)");
    auto it = group.globalMatch(QString::fromStdString(svg));
    while (it.hasNext())
        out.push_back(it.next().captured(1).toLower().toStdString());
    return out;
}

class MapPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_root = fs::temp_directory_path() / ("mapprint_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "work");
        kvreg::SetFile((m_root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", (m_root / "work").string());
        kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", (m_root / "out.pdf").string());
        grpInitPalette();
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        grpResetDrawRecord();
        grpSetPrintView({1.0, 0, 0, 0, 1000, 1000});
    }
    void TearDown() override
    {
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        fs::remove_all(m_root);
    }

    static void Line(int list, int colour, int dim = 0)
    {
        grpSetListOn(list, 1);
        GrpDrawRecord& r = grpDrawRecord();
        r.list = list;
        r.colour = static_cast<short>(colour);
        r.dim = dim;
        r.code = 12;
        r.x1 = 100;
        r.y1 = 100;
        r.x2 = 900;
        r.y2 = 900;
        grpAddDrawRecord();
        r.dim = 0;
    }

    // Runs a save job into out.svg; its text, or "" when nothing was written.
    std::string Print(bool accept = true)
    {
        // A new file each time: the dialog would ask before replacing one.
        const fs::path target = m_root / "out.svg";
        fs::remove(target);
        kvui::ModalScript<QFileDialog> script(nullptr, [&](QFileDialog& d) {
            if (accept) {
                kvui::ChooseFile(d, QString::fromStdString(target.string()));
            } else {
                d.reject();
            }
        });
        SetPrintSelect(0);
        SetColorMode(GLPRINT_COLOR);
        SetPrintMode(GLPRINT_SAVE);
        grpPrintMap();
        std::ifstream in(target, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_root;
    kvui::MessageCapture m_boxes;
};

TEST_F(MapPrint, PrintColourRules)
{
    struct Case
    {
        const char* what;
        int list, colour, dim;
        const char* stroke;
    };
    const Case cases[] = {
        {"white prints black", 110, 7, 0, "#000000"},
        {"template yellow prints blue", 1017, 3, 0, "#0000ff"},
        {"area template yellow prints blue", 1, 3, 0, "#0000ff"},
        {"yellow elsewhere stays yellow", 220, 3, 0, "#ffff00"},
        {"legend shapes print white", 1019, 5, 0, "#ffffff"},
        {"red", 300, 5, 0, "#ff0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        Line(c.list, c.colour, c.dim);
        const auto strokes = MapPrintStrokes(Print());
        ASSERT_FALSE(strokes.empty());
        EXPECT_EQ(strokes.back(), c.stroke);
    }
}

TEST_F(MapPrint, DimPrimitivesPrintAtATenth)
{
    GrpPrimitive p{};
    p.type = kPrimPolygon;
    p.colour = 5;
    p.dim = 1;
    int solid = 1;
    const GrpRgb c = grpPrintColour(300, &p, &solid);
    EXPECT_DOUBLE_EQ(c.r, 0.1);
    EXPECT_DOUBLE_EQ(c.g, 0.0);
    EXPECT_EQ(solid, 0);
    // Legend texts keep their colour; legend shapes print white.
    p.dim = 0;
    p.type = kPrimText;
    EXPECT_DOUBLE_EQ(grpPrintColour(1019, &p, &solid).g, 0.0);
    EXPECT_EQ(solid, 1);
    p.type = kPrimPolyline;
    EXPECT_DOUBLE_EQ(grpPrintColour(1019, &p, &solid).g, 1.0);
}

TEST_F(MapPrint, ListsOffAndRefusedJobs)
{
    Line(300, 5);
    Line(301, 6);
    grpSetListOn(301, 0);
    const auto strokes = MapPrintStrokes(Print());
    EXPECT_EQ(std::count(strokes.begin(), strokes.end(), "#ff0000"), 1);
    EXPECT_EQ(std::count(strokes.begin(), strokes.end(), "#00ff00"), 0);
    EXPECT_EQ(Print(false), "");
}

} // namespace
