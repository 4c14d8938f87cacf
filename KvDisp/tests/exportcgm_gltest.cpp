// The CGM of the small map as another program draws it: LibreOffice
// (headless, Debian libreoffice-draw) converts the file to PNG, and the ink
// of that picture is compared with the same map drawn on screen by the
// OpenGL context.  Colours differ by design (the CGM palette is the
// printer's), so the two are compared as ink against paper: the share of
// ink pixels of either picture that the other lacks within 3 pixels must
// stay under 12 percent.
// The texts are written with the stroke font, as the screen draws them.
// A second file holds point lists longer than one CGM element takes.
#include "KvDispCGM.h"

#include "KvDispPolygon.h"

#include "cgm_decoder.h"
#include "cgm_libreoffice.h"
#include "export_env.h"
#include "gl_testenv.h"
#include "kvfs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using exporttest::Scratch;
using exporttest::SmallMap;

constexpr int kWidth = 600;  // pixels of the compared pictures
constexpr int kHeight = 400;
constexpr double kTolerance = 0.12;
const KVCulture kEvery = static_cast<KVCulture>(900);

// Ink: pixels that differ from the picture's background (its corner).
std::vector<bool> Ink(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor paper(image.pixel(0, 0));
    std::vector<bool> ink(static_cast<size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QColor c(image.pixel(x, y));
            const int d = std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                          std::abs(c.blue() - paper.blue());
            ink[static_cast<size_t>(y * kWidth + x)] = d > 96;
        }
    return ink;
}

// The share of `a`'s ink with no ink of `b` within `reach` pixels.
double Unmatched(const std::vector<bool>& a, const std::vector<bool>& b, int reach, int* inked)
{
    int total = 0, missing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!a[static_cast<size_t>(y * kWidth + x)])
                continue;
            ++total;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < kWidth && v < kHeight && b[static_cast<size_t>(v * kWidth + u)];
                }
            missing += found ? 0 : 1;
        }
    if (inked)
        *inked = total;
    return total ? double(missing) / total : 1.0;
}

} // namespace

TEST(CgmPicture, LibreOfficeDrawsTheMapAsTheScreenDoes)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    kvui::MessageCapture boxes;
    SmallMap small;
    Scratch scratch;

    // The screen: a pixel is 20 feet.
    gltest::GLCanvas<> canvas(kWidth, kHeight, exporttest::kWidth / kWidth);
    ASSERT_TRUE(canvas.Ok());
    small.map.SetContext(&canvas.Gl());
    small.map.Draw(L_ALL_LAYERS, 99, 99, kEvery, false); // compiles the lists
    small.map.Redraw(L_ALL_LAYERS, 99, 99, kEvery);     // and shows them
    const QImage screen = canvas.Image();
    small.map.SetContext(nullptr);

    // The file: 12 by 8 inches at 1000 feet to the inch, in colour, texts
    // in the stroke font.
    const fs::path file = scratch.path / "small.cgm";
    CKvDispCGM cgm;
    cgm.SetIsOpenGL(false);
    cgm.SetScale(1000);
    cgm.SetFontIndex(1);
    ASSERT_TRUE(cgm.OpenCGMFile(0, 0, exporttest::kWidth, exporttest::kHeight, file.string(), "myTitle", false,
                                true, true, false, 0));
    small.map.SetContext(&cgm);
    small.map.Draw(L_ALL_LAYERS, 99, 99, kEvery, false);
    small.map.SetContext(nullptr);
    ASSERT_TRUE(cgm.CloseCGMFile()) << cgm.Error();

    std::string error;
    const fs::path png = cgmtest::LibreOfficeConvert(file, scratch.path, "png", error);
    ASSERT_FALSE(png.empty()) << error;
    const QImage page(QString::fromStdString(png.string()));
    ASSERT_FALSE(page.isNull()) << "LibreOffice made no picture";
    // LibreOffice lays the VDC extent over the width of its page, from the
    // top; the 12 by 8 inches (1 by 2/3 VDC units) lie in its middle, and the
    // whole of them on the page.  The screen's picture is laid there before
    // the two are compared.
    std::string bytes;
    ASSERT_TRUE(kvfs::ReadFile(file.string(), bytes));
    double extentW = 0.0, extentH = 0.0;
    for (const cgmtest::Element& e : cgmtest::Decode(bytes))
        if (e.cls == 2 && e.id == 6) {
            extentW = e.Fixed(8);
            extentH = e.Fixed(12);
        }
    ASSERT_GT(extentW, 1.0 - 1e-6);
    const double unit = page.width() / extentW; // pixels per VDC unit
    const QRect picture(static_cast<int>(std::lround((extentW - 1.0) / 2.0 * unit)),
                        static_cast<int>(std::lround((extentH - 2.0 / 3.0) / 2.0 * unit)),
                        static_cast<int>(std::lround(unit)), static_cast<int>(std::lround(2.0 / 3.0 * unit)));
    ASSERT_LE(picture.bottom(), page.height()) << "the picture goes below the page";
    const QImage laid = screen.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage drawn = page.copy(picture);
    const std::vector<bool> a = Ink(laid), b = Ink(drawn);
    int screenInk = 0, fileInk = 0;
    const double lost = Unmatched(a, b, 3, &screenInk);
    const double added = Unmatched(b, a, 3, &fileInk);
    EXPECT_GT(screenInk, 1000);
    EXPECT_GT(fileInk, 1000);
    EXPECT_LT(lost, kTolerance) << "screen ink missing from the CGM picture";
    EXPECT_LT(added, kTolerance) << "CGM ink that the screen does not have";
    if (HasFailure()) {
        laid.save(QString::fromStdString((fs::temp_directory_path() / "kvcgm_screen.png").string()));
        drawn.save(QString::fromStdString((fs::temp_directory_path() / "kvcgm_file.png").string()));
    }
}

// A line and a filled outline of 10,000 points each, and a level and a
// turned text in TrueType: LibreOffice reads the file, both texts as texts.
TEST(CgmPicture, LibreOfficeReadsLongPointListsAndTurnedTexts)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    kvui::MessageCapture boxes;
    Scratch scratch;
    CKvDispMap map(nullptr);
    std::vector<CKvDispPoint> wave, disc;
    for (int i = 0; i < 10000; ++i) {
        wave.emplace_back(1000 + i, 1000 + (i % 2) * 200, 0, true);
        const double a = 2 * 3.14159265358979 * i / 10000;
        disc.emplace_back(6000 + 2500 * std::cos(a), 5000 + 2500 * std::sin(a), 0, true);
    }
    auto* line = new CKvDispPolyLine(wave);
    line->SetColor(5, 0);
    map.AddItem(line, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);
    auto* fill = new CKvDispPolygon(disc);
    fill->SetFill(true);
    fill->SetColor(6, 0);
    map.AddItem(fill, L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, false);
    for (double degree : {0.0, 30.0}) {
        auto* text = new CKvDispText;
        text->SetLabel(degree == 0.0 ? "LEVEL" : "TURNED");
        text->SetPoint(CKvDispPoint(2000, 7000 - degree * 50, 0, true));
        text->SetVertHeight(300.0f);
        text->SetDegree(degree);
        text->SetColor(4, 0);
        map.AddItem(text, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);
    }
    const fs::path file = scratch.path / "long.cgm";
    CKvDispCGM cgm;
    cgm.SetIsOpenGL(false);
    cgm.SetScale(1000);
    cgm.SetFontIndex(1);
    ASSERT_TRUE(cgm.OpenCGMFile(0, 0, exporttest::kWidth, exporttest::kHeight, file.string(), "myTitle", true, true,
                                true, false, 0));
    map.SetContext(&cgm);
    map.Draw(L_ALL_LAYERS, 99, 99, kEvery, false);
    map.SetContext(nullptr);
    ASSERT_TRUE(cgm.CloseCGMFile()) << cgm.Error();
    std::string error;
    const fs::path svg = cgmtest::LibreOfficeConvert(file, scratch.path, "svg", error);
    ASSERT_FALSE(svg.empty()) << error;
    std::string drawn;
    ASSERT_TRUE(kvfs::ReadFile(svg.string(), drawn));
    EXPECT_NE(drawn.find("LEVEL"), std::string::npos) << "the level text is a text";
    EXPECT_NE(drawn.find("TURNED"), std::string::npos) << "the turned one is a text, written level";
}
