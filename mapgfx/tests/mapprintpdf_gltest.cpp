// The map printed into a PDF file and read back with poppler: one landscape
// page of the printer's size (pdfinfo), and its picture (pdftoppm) holding
// the shapes where the screen's drawing of the same view has them, relative
// to the printed frame of the view.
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
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The view, world units, and the screen that shows it at ten units a pixel.
constexpr float kPdfViewWidth = 4000, kPdfViewHeight = 3000;
constexpr int kPdfScreenWidth = 400, kPdfScreenHeight = 300;

// A box in parts of a picture's width and height, from its top left.
struct PdfBox
{
    double x0 = 2, y0 = 2, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < x0; }
};

enum class PdfInk { Red, Green, Any };

bool PdfIs(const QColor& c, PdfInk ink, const QColor& paper)
{
    switch (ink) {
    case PdfInk::Red: return c.red() > 180 && c.green() < 80 && c.blue() < 80;
    case PdfInk::Green: return c.green() > 180 && c.red() < 80 && c.blue() < 80;
    case PdfInk::Any:
        return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                   std::abs(c.blue() - paper.blue()) > 60;
    }
    return false;
}

// The pixels of one ink within `area` (pixels), as parts of `area`.
PdfBox PdfInked(const QImage& image, PdfInk ink, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    const QColor paper(image.pixel(0, 0));
    int x0 = area.right() + 1, y0 = area.bottom() + 1, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PdfIs(QColor(image.pixel(x, y)), ink, paper)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    PdfBox b;
    if (x1 < 0)
        return b;
    const double w = area.width(), h = area.height();
    // Pixel edges: a box covers from its first pixel's start to its last's end.
    b.x0 = (x0 - area.left()) / w;
    b.x1 = (x1 + 1 - area.left()) / w;
    b.y0 = (y0 - area.top()) / h;
    b.y1 = (y1 + 1 - area.top()) / h;
    return b;
}

class MapPrintPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_root = fs::temp_directory_path() / ("mapprintpdf_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "work");
        m_pdf = m_root / "out.pdf";
        kvreg::SetFile((m_root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", (m_root / "work").string());
        kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", m_pdf.string());
        m_device.SetSize(kPdfScreenWidth, kPdfScreenHeight);
        ASSERT_TRUE(m_device.ChoosePixelFormat(CKvGLDevice::BitmapFormat()));
        ASSERT_TRUE(m_device.SetPixelFormat(CKvGLDevice::BitmapFormat()));
        m_context = m_device.CreateRenderContext();
        ASSERT_NE(m_context, nullptr) << m_device.GetLastError();
        ASSERT_TRUE(m_device.MakeCurrent(m_context));
        glViewport(0, 0, kPdfScreenWidth, kPdfScreenHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kPdfViewWidth, 0, kPdfViewHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        grpBuildFont();
        grpInitPalette();
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        grpResetDrawRecord();
        m_savedSizes = mapgfx::GuiRecords().sizes;
        mapgfx::GuiRecords().sizes.value[23] = 0; // black screen
        mapgfx::GuiRecords().sizes.value[24] = 0;
    }
    void TearDown() override
    {
        mapgfx::GuiRecords().sizes = m_savedSizes;
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        if (m_context)
            m_device.DeleteRenderContext(m_context);
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    static void Square(int list, float x0, float y0, float x1, float y1, int colour)
    {
        grpSetListOn(list, 1);
        GrpDrawRecord& r = grpDrawRecord();
        r.list = list;
        r.colour = static_cast<short>(colour);
        r.fillMode = 2; // opaque
        const float pts[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        for (int i = 0; i < 5; ++i) {
            r.code = i == 0 ? 7 : 8;
            r.x1 = pts[i][0];
            r.y1 = pts[i][1];
            grpAddDrawRecord();
        }
        r.code = 20;
        grpAddDrawRecord();
    }

    fs::path m_root, m_pdf;
    CKvGLOffscreenDevice m_device;
    QOpenGLContext* m_context = nullptr;
    mapgfx::GuiMapSizes m_savedSizes{};
    kvui::MessageCapture m_boxes;
};

TEST_F(MapPrintPdf, OnePageDrawnAsTheScreenDrawsIt)
{
    if (!pdftest::HavePoppler())
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    Square(300, 500, 500, 1500, 2000, 5);    // red
    Square(301, 2200, 1200, 3600, 2600, 6);  // green

    grpDrawMap();
    glFinish();
    const QImage screen = m_device.GrabImage();
    ASSERT_EQ(screen.width(), kPdfScreenWidth);

    grpSetPrintView({1.0, 0, 0, 0, kPdfViewWidth, kPdfViewHeight});
    SetPrintSelect(0);
    SetColorMode(GLPRINT_COLOR);
    SetPrintMode(GLPRINT_PRINT);
    grpPrintMap();
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() ? m_boxes.Texts()[0] : "");
    ASSERT_TRUE(fs::exists(m_pdf));

    // One page of the PDF printer's own size, turned to landscape.
    const pdftest::Info info = pdftest::ReadInfo(m_pdf);
    EXPECT_EQ(info.pages, 1) << info.text;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF page = layout.fullRect(QPageLayout::Point);
    EXPECT_NEAR(info.width, page.width(), 1.0) << info.text;
    EXPECT_NEAR(info.height, page.height(), 1.0) << info.text;
    EXPECT_GT(info.width, info.height);

    const QImage paper = pdftest::RenderPage(m_pdf, 1, 100, m_root);
    ASSERT_FALSE(paper.isNull()) << "pdftoppm made no picture";
    EXPECT_NEAR(paper.width(), info.width / 72 * 100, 2);
    // The printed frame of the view is the outermost ink of the page.
    const PdfBox frame = PdfInked(paper, PdfInk::Any);
    ASSERT_FALSE(frame.Empty());
    const QRect view(static_cast<int>(frame.x0 * paper.width()), static_cast<int>(frame.y0 * paper.height()),
                     static_cast<int>((frame.x1 - frame.x0) * paper.width()),
                     static_cast<int>((frame.y1 - frame.y0) * paper.height()));
    ASSERT_GT(view.width(), paper.width() / 2);
    EXPECT_NEAR(double(view.width()) / view.height(), kPdfViewWidth / kPdfViewHeight, 0.02) << "the view keeps its shape";

    // A pixel of the 400 by 300 screen is a quarter of a percent of the view;
    // the page's picture is about 2.5 times finer.
    constexpr double kTolerance = 0.01;
    for (PdfInk ink : {PdfInk::Red, PdfInk::Green}) {
        SCOPED_TRACE(ink == PdfInk::Red ? "red" : "green");
        const PdfBox onScreen = PdfInked(screen, ink), printed = PdfInked(paper, ink, view);
        ASSERT_FALSE(onScreen.Empty());
        ASSERT_FALSE(printed.Empty()) << "the colour is missing from the page";
        EXPECT_NEAR(printed.x0, onScreen.x0, kTolerance);
        EXPECT_NEAR(printed.x1, onScreen.x1, kTolerance);
        EXPECT_NEAR(printed.y0, onScreen.y0, kTolerance);
        EXPECT_NEAR(printed.y1, onScreen.y1, kTolerance);
    }
    // And the screen puts the red square where its corners say.
    const PdfBox red = PdfInked(screen, PdfInk::Red);
    EXPECT_NEAR(red.x0, 500 / kPdfViewWidth, kTolerance);
    EXPECT_NEAR(red.y0, 1 - 2000 / kPdfViewHeight, kTolerance);
    if (HasFailure()) {
        screen.save(QString::fromStdString((fs::temp_directory_path() / "mapprint_screen.png").string()));
        paper.save(QString::fromStdString((fs::temp_directory_path() / "mapprint_page.png").string()));
    }
}

} // namespace
