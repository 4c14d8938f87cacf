// The drawing pass read back by pixels: fills by mode and dim flag, the
// exclusive-or fill, outlines, circles, the background colour rules, list
// switches, stroke text placement and well symbols from the shipped file;
// the print pass into a PDF file read back with poppler (pdfinfo: one
// landscape page of the printer's size; pdftoppm: the shapes where the
// screen has them, relative to the printed frame of the view).
#include "mapgfx_draw.h"

#include "GlPrint.h"
#include "KvDispGLDevice.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "mapgfx_settings.h"
#include "pdf_poppler.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMapDrawSize = 100;
constexpr int kMapDrawList = 600;

class MapDrawGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_device.SetSize(kMapDrawSize, kMapDrawSize);
        ASSERT_TRUE(m_device.ChoosePixelFormat(CKvGLDevice::BitmapFormat()));
        ASSERT_TRUE(m_device.SetPixelFormat(CKvGLDevice::BitmapFormat()));
        m_context = m_device.CreateRenderContext();
        ASSERT_NE(m_context, nullptr) << m_device.GetLastError();
        ASSERT_TRUE(m_device.MakeCurrent(m_context));
        glViewport(0, 0, kMapDrawSize, kMapDrawSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kMapDrawSize, 0, kMapDrawSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        grpBuildFont();
        grpInitPalette();
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        grpSetListOn(kMapDrawList, 1);
        grpResetDrawRecord();
        grpDrawRecord().list = kMapDrawList;
        m_savedSizes = mapgfx::GuiRecords().sizes;
        SetBackground(0, 0);
    }
    void TearDown() override
    {
        mapgfx::GuiRecords().sizes = m_savedSizes;
        grpClearAllDisplayLists();
        grpSetListOn(kMapDrawList, 0);
        if (m_context)
            m_device.DeleteRenderContext(m_context);
    }

    static void SetBackground(int index, int brightnessStep)
    {
        mapgfx::GuiRecords().sizes.value[23] = index;
        mapgfx::GuiRecords().sizes.value[24] = brightnessStep;
    }

    static void Square(float x0, float y0, float x1, float y1, int colour, int fill, int dim = 0)
    {
        GrpDrawRecord& r = grpDrawRecord();
        r.colour = static_cast<short>(colour);
        r.fillMode = static_cast<unsigned char>(fill);
        r.dim = dim;
        const float pts[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        for (int i = 0; i < 5; ++i) {
            r.code = i == 0 ? 7 : 8;
            r.x1 = pts[i][0];
            r.y1 = pts[i][1];
            grpAddDrawRecord();
        }
        r.code = 20;
        grpAddDrawRecord();
        r.dim = 0;
    }

    QImage Draw()
    {
        grpDrawMap();
        glFinish();
        return m_device.GrabImage();
    }

    // A pixel with y counted from the bottom.
    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, image.height() - 1 - y)); }

    // Columns and rows that hold anything but the background.
    struct Box
    {
        int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    };
    static Box Inked(const QImage& image, QColor background)
    {
        Box b;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != background) {
                    b.x0 = std::min(b.x0, x);
                    b.x1 = std::max(b.x1, x);
                    b.y0 = std::min(b.y0, y);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }

    CKvGLOffscreenDevice m_device;
    QOpenGLContext* m_context = nullptr;
    mapgfx::GuiMapSizes m_savedSizes{};
};

TEST_F(MapDrawGL, FillModesAndDimming)
{
    struct Case
    {
        const char* what;
        int fill, dim;
        int red; // red of the block's centre over black
    };
    const Case cases[] = {
        {"opaque", 2, 0, 255},
        {"opaque dim keeps full intensity", 2, 1, 255},
        {"translucent", 1, 0, 191},
        {"translucent dim", 1, 1, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grpClearDisplayList(kMapDrawList);
        Square(20, 20, 80, 80, 5, c.fill, c.dim);
        const QImage image = Draw();
        const QColor centre = At(image, 50, 50);
        EXPECT_NEAR(centre.red(), c.red, 2);
        EXPECT_EQ(centre.green(), 0);
        EXPECT_EQ(At(image, 10, 10), QColor(0, 0, 0));
    }
}

TEST_F(MapDrawGL, OutlinesDimLinesAndCircles)
{
    Square(20.5f, 20.5f, 80.5f, 80.5f, 6, 0, 1);
    QImage image = Draw();
    EXPECT_EQ(At(image, 50, 50), QColor(0, 0, 0));
    const QColor edge = At(image, 20, 50);
    EXPECT_NEAR(edge.green(), 128, 2); // dim outline at half intensity
    EXPECT_EQ(edge.red(), 0);

    grpClearDisplayList(kMapDrawList);
    GrpDrawRecord& r = grpDrawRecord();
    r.code = 2;
    r.size = 20;
    r.x1 = 50;
    r.y1 = 50;
    r.colour = 4;
    r.fillMode = 2;
    grpAddDrawRecord();
    image = Draw();
    EXPECT_EQ(At(image, 50, 50), QColor(0, 0, 255));
    EXPECT_EQ(At(image, 50, 65), QColor(0, 0, 255));
    EXPECT_EQ(At(image, 50, 75), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 64, 64), QColor(0, 0, 0)); // outside the circle's corner
}

TEST_F(MapDrawGL, BackgroundAndColourSubstitution)
{
    // White background at brightness 0.5: colour 7 draws black, 3 as blue.
    SetBackground(7, 5);
    Square(10, 10, 40, 40, 7, 2);
    Square(60, 60, 90, 90, 3, 2);
    QImage image = Draw();
    EXPECT_NEAR(At(image, 0, 99).red(), 128, 2);
    EXPECT_EQ(At(image, 25, 25), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 75, 75), QColor(0, 0, 255));
    // A primitive without the background flag keeps its colour.
    grpClearDisplayList(kMapDrawList);
    grpDrawRecord().background = 0;
    Square(10, 10, 40, 40, 7, 2);
    image = Draw();
    EXPECT_EQ(At(image, 25, 25), QColor(255, 255, 255));
}

TEST_F(MapDrawGL, OnlyListsSwitchedOnDraw)
{
    Square(10, 10, 90, 90, 5, 2);
    grpSetListOn(kMapDrawList, 2);
    EXPECT_EQ(At(Draw(), 50, 50), QColor(0, 0, 0));
    grpSetListOn(kMapDrawList, 1);
    EXPECT_EQ(At(Draw(), 50, 50), QColor(255, 0, 0));
}

TEST_F(MapDrawGL, ExclusiveOrFillUndoesItself)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3d(1, 1, 0);
    const GrpTessPoint l[] = {{10, 10, 0, 0}, {90, 10, 0, 0}, {90, 30, 0, 0}, {30, 30, 0, 0},
                              {30, 90, 0, 0}, {10, 90, 0, 0}, {10, 10, 0, 0}};
    ASSERT_EQ(DrawTessPolygon(l, 7, 1), 1);
    glFinish();
    QImage image = m_device.GrabImage();
    EXPECT_EQ(At(image, 20, 60), QColor(255, 255, 0)); // in the L's leg
    EXPECT_EQ(At(image, 60, 60), QColor(0, 0, 0));     // in its notch
    ASSERT_EQ(DrawTessPolygon(l, 7, 1), 1);
    glFinish();
    image = m_device.GrabImage();
    EXPECT_EQ(At(image, 20, 60), QColor(0, 0, 0));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    // Four points whose last repeats the first: a triangle.
    const GrpTessPoint tri[] = {{10, 10, 0, 0}, {90, 10, 0, 0}, {10, 90, 0, 0}, {10, 10, 0, 0}};
    glColor4d(0, 1, 0, 1);
    ASSERT_EQ(DrawTessPolygon(tri, 4, 0), 1);
    glFinish();
    image = m_device.GrabImage();
    EXPECT_EQ(At(image, 20, 20), QColor(0, 255, 0));
    EXPECT_EQ(At(image, 80, 80), QColor(0, 0, 0));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(MapDrawGL, StrokeTextPlacement)
{
    struct Case
    {
        const char* text;
        char horizontal, vertical;
        int x0, x1; // inked columns, height 6 (one unit a pixel)
        int y0;     // lowest inked row
    };
    // Anchor (50, 50); glyph strokes run from x 0 to 4 and y 2 to 8.
    const Case cases[] = {
        {"AB", 'l', 'x', 50, 60, 52},  // left, baseline at the anchor
        {"AB", 'c', 'x', 45, 55, 52},  // starts at 1 - 6 = -5
        {"AB", 'r', 'a', 40, 50, 50},  // starts at 2 - 12, baseline moved down 2
        {"AB", 'l', 'b', 50, 60, 44},  // top at the anchor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + c.horizontal + c.vertical);
        grpClearDisplayList(kMapDrawList);
        GrpDrawRecord& r = grpDrawRecord();
        r.code = 22;
        r.x1 = 50;
        r.y1 = 50;
        r.textHeight = 6;
        r.horizontal = c.horizontal;
        r.vertical = c.vertical;
        grpSetRecordText(c.text);
        grpAddDrawRecord();
        const Box b = Inked(Draw(), QColor(0, 0, 0));
        EXPECT_NEAR(b.x0, c.x0, 1);
        EXPECT_NEAR(b.x1, c.x1, 1);
        EXPECT_NEAR(b.y0, c.y0, 1);
    }
    // A character beyond the font draws nothing and does not advance.
    grpClearDisplayList(kMapDrawList);
    GrpDrawRecord& r = grpDrawRecord();
    r.horizontal = 'l';
    r.vertical = 'x';
    const char withHigh[] = {'A', static_cast<char>(200), 'B', 0};
    grpSetRecordText(withHigh);
    r.code = 22;
    grpAddDrawRecord();
    const Box b = Inked(Draw(), QColor(0, 0, 0));
    EXPECT_NEAR(b.x1, 60, 1);
}

TEST_F(MapDrawGL, WellSymbolsFromTheShippedFile)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string path = std::string(source) + "/home/template/welsym.tab";
    ASSERT_GT(grpReadWellSymbolFile(path.c_str()), 0);
    // Symbol 32: a filled circle of radius 120; at scale 0.1, 12 pixels.
    GrpDrawRecord& r = grpDrawRecord();
    r.code = 50;
    r.x1 = 50;
    r.y1 = 50;
    r.symbolNumber = 32;
    r.symbolScale = 0.1f;
    r.colour = 5;
    grpAddDrawRecord();
    const QImage image = Draw();
    EXPECT_EQ(At(image, 50, 50), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 50, 60), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 50, 65), QColor(0, 0, 0));
    grpFreeWellSymbols();
}

// A box in parts of a picture's width and height, from its top left.
struct PrintedBox
{
    double x0 = 2, y0 = 2, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < x0; }
};

enum class PrintedInk { Red, Green, Any };

bool PrintedIs(const QColor& c, PrintedInk ink, const QColor& paper)
{
    switch (ink) {
    case PrintedInk::Red: return c.red() > 180 && c.green() < 80 && c.blue() < 80;
    case PrintedInk::Green: return c.green() > 180 && c.red() < 80 && c.blue() < 80;
    case PrintedInk::Any:
        return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                   std::abs(c.blue() - paper.blue()) > 60;
    }
    return false;
}

// The pixels of one ink within `area` (the whole picture when null), as
// parts of `area`, from the first pixel's start to the last's end.
PrintedBox PrintedInked(const QImage& image, PrintedInk ink, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    const QColor paper(image.pixel(0, 0));
    int x0 = area.right() + 1, y0 = area.bottom() + 1, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PrintedIs(QColor(image.pixel(x, y)), ink, paper)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    PrintedBox b;
    if (x1 < 0)
        return b;
    const double w = area.width(), h = area.height();
    b.x0 = (x0 - area.left()) / w;
    b.x1 = (x1 + 1 - area.left()) / w;
    b.y0 = (y0 - area.top()) / h;
    b.y1 = (y1 + 1 - area.top()) / h;
    return b;
}

TEST_F(MapDrawGL, PrintedPageMatchesTheScreen)
{
    if (!pdftest::HavePoppler())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    // A registry and a work folder of the test's own; the PDF printer.
    struct Folder
    {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("mapdraw_print_" + std::to_string(::getpid()));
        ~Folder()
        {
            kvreg::SetFile("");
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    const std::filesystem::path& root = folder.path;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "work");
    const std::filesystem::path pdf = root / "out.pdf";
    kvreg::SetFile((root / "registry.ini").string());
    kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", (root / "work").string());
    kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", pdf.string());
    kvui::MessageCapture boxes;
    Square(10, 20, 40, 70, 5, 2); // red
    Square(55, 40, 90, 85, 6, 2); // green
    const QImage screen = Draw();

    grpSetPrintView({1.0, 0, 0, 0, kMapDrawSize, kMapDrawSize});
    SetPrintSelect(0);
    SetColorMode(GLPRINT_COLOR);
    SetPrintMode(GLPRINT_PRINT);
    grpPrintMap();
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Texts()[0] : "");
    ASSERT_TRUE(std::filesystem::exists(pdf));

    // One page of the PDF printer's own size, turned to landscape.
    const pdftest::Info info = pdftest::ReadInfo(pdf);
    EXPECT_EQ(info.pages, 1) << info.text;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF page = layout.fullRect(QPageLayout::Point);
    EXPECT_NEAR(info.width, page.width(), 1.0) << info.text;
    EXPECT_NEAR(info.height, page.height(), 1.0) << info.text;
    EXPECT_GT(info.width, info.height);

    const QImage paper = pdftest::RenderPage(pdf, 1, 100, root);
    ASSERT_FALSE(paper.isNull()) << "pdftoppm made no picture";
    EXPECT_NEAR(paper.width(), info.width / 72 * 100, 2);
    // The printed frame of the view is the outermost ink of the page.
    const PrintedBox frame = PrintedInked(paper, PrintedInk::Any);
    ASSERT_FALSE(frame.Empty());
    const QRect view(static_cast<int>(frame.x0 * paper.width()), static_cast<int>(frame.y0 * paper.height()),
                     static_cast<int>((frame.x1 - frame.x0) * paper.width()),
                     static_cast<int>((frame.y1 - frame.y0) * paper.height()));
    ASSERT_GT(view.height(), paper.height() / 2);
    EXPECT_NEAR(double(view.width()) / view.height(), 1.0, 0.02) << "the view keeps its shape";

    // A pixel of the screen is a hundredth of the view; the page's picture
    // is about five times finer.
    constexpr double kTolerance = 0.015;
    for (PrintedInk ink : {PrintedInk::Red, PrintedInk::Green}) {
        SCOPED_TRACE(ink == PrintedInk::Red ? "red" : "green");
        const PrintedBox onScreen = PrintedInked(screen, ink), printed = PrintedInked(paper, ink, view);
        ASSERT_FALSE(onScreen.Empty());
        ASSERT_FALSE(printed.Empty()) << "the colour is missing from the page";
        EXPECT_NEAR(printed.x0, onScreen.x0, kTolerance);
        EXPECT_NEAR(printed.x1, onScreen.x1, kTolerance);
        EXPECT_NEAR(printed.y0, onScreen.y0, kTolerance);
        EXPECT_NEAR(printed.y1, onScreen.y1, kTolerance);
    }
    // And the screen puts the red square where its corners say.
    const PrintedBox red = PrintedInked(screen, PrintedInk::Red);
    EXPECT_NEAR(red.x0, 0.10, kTolerance);
    EXPECT_NEAR(red.y0, 0.30, kTolerance);
    if (HasFailure()) {
        screen.save(QString::fromStdString((std::filesystem::temp_directory_path() / "mapdraw_screen.png").string()));
        paper.save(QString::fromStdString((std::filesystem::temp_directory_path() / "mapdraw_page.png").string()));
    }
}

// The map pass draws the line work of labels, symbols, lines, outlines and
// circles together; the picture is the one drawn primitive by primitive.
TEST_F(MapDrawGL, MapPassDrawsAsPrimitiveByPrimitive)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ASSERT_GT(grpReadWellSymbolFile((std::string(source) + "/home/template/welsym.tab").c_str()), 0);
    GrpDrawRecord& r = grpDrawRecord();
    const auto line = [&r](std::initializer_list<std::pair<float, float>> pts, int colour, int width, int dashed) {
        r.colour = static_cast<short>(colour);
        r.lineWidth = static_cast<unsigned char>(width);
        r.dashed = static_cast<unsigned char>(dashed);
        bool first = true;
        for (const auto& [x, y] : pts) {
            r.code = first ? 13 : 14;
            r.x1 = x;
            r.y1 = y;
            grpAddDrawRecord();
            first = false;
        }
        r.code = 20;
        grpAddDrawRecord();
        r.lineWidth = 1;
        r.dashed = 0;
    };
    line({{3, 3}, {97, 40}, {50, 97}}, 5, 1, 0);
    line({{10, 90}, {90, 60}}, 3, 3, 0);
    line({{5, 50}, {95, 52}}, 6, 1, 1);
    Square(10.5f, 10.5f, 40.5f, 30.5f, 4, 0);
    Square(60.5f, 10.5f, 90.5f, 30.5f, 2, 1);
    Square(20.5f, 70.5f, 30.5f, 72.5f, 6, 0, 1);
    for (int i = 0; i < 3; ++i) {
        r.code = 2;
        r.size = 5.0f + 4.0f * static_cast<float>(i);
        r.x1 = 20.0f + 30.0f * static_cast<float>(i);
        r.y1 = 45;
        r.colour = static_cast<short>(2 + i);
        r.fillMode = 0;
        grpAddDrawRecord();
    }
    struct Label
    {
        const char* text;
        float x, y, height, angle;
        char horizontal, vertical;
    };
    for (const Label& l : {Label{"EI 50", 12, 60, 6, 0, 'l', 'x'}, Label{"#23 A-2", 50, 30, 9, 30, 'c', 'o'},
                           Label{"OCS-G 1234", 80, 20, 6, 90, 'r', 'b'}, Label{"x y", 40, 85, 4.5f, -15, 'c', 'a'}}) {
        r.code = 22;
        r.x1 = l.x;
        r.y1 = l.y;
        r.textHeight = l.height;
        r.textAngle = l.angle;
        r.horizontal = l.horizontal;
        r.vertical = l.vertical;
        r.colour = 7;
        grpSetRecordText(l.text);
        grpAddDrawRecord();
    }
    r.textAngle = 0;
    for (int n = 0; n < 40; ++n) {
        r.code = 50;
        r.x1 = 8.0f + 12.0f * static_cast<float>(n % 8);
        r.y1 = 8.0f + 20.0f * static_cast<float>(n / 8);
        r.symbolNumber = static_cast<short>(n);
        r.symbolScale = 0.04f;
        r.colour = static_cast<short>(1 + n % 6);
        grpAddDrawRecord();
    }
    const QImage batched = Draw();

    glClear(GL_COLOR_BUFFER_BIT);
    for (const GrpPrimitive* p = grpDisplayList(kMapDrawList)->head; p; p = p->next) {
        const GrpRgb c = grpPaletteEntry(grpResolveColour(p));
        const double f = p->dim ? 0.5 : 1.0;
        glColor3d(c.r * f, c.g * f, c.b * f);
        glLineWidth(p->lineWidth ? p->lineWidth : 1.0f);
        grpDrawPrimitive(p);
    }
    glFinish();
    const QImage single = m_device.GrabImage();
    int differ = 0, inked = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            differ += batched.pixel(x, y) != single.pixel(x, y);
            inked += single.pixel(x, y) != QColor(0, 0, 0).rgb();
        }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(differ, 0);
    grpFreeWellSymbols();
}

} // namespace
