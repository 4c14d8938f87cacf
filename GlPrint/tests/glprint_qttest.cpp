// Print jobs through the C interface: printing into a PDF file (read back
// with pdfinfo and pdftotext), saving as SVG (rendered with rsvg-convert and
// compared with the preview window), the save dialog, default names, the
// printer check, clipping, arcs, colours and the stroke font.
#include "GlPrint.h"
#include "GlPrint_p.h"

#include "KvLog.h"
#include "KvLogFile.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "pdf_poppler.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GlPrintShape
{
    std::string element; // "polyline" or "path"
    std::string stroke, fill;
    bool dashed = false;
    std::vector<QPointF> points; // page units, y up
};

// The shapes of an SVG file that QSvgGenerator wrote: one group of
// attributes around each element.
std::vector<GlPrintShape> GlPrintReadShapes(const std::string& svg)
{
    std::vector<GlPrintShape> shapes;
    static const QRegularExpression group("<g ([^>]*)>(.*?)</g>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression element("<(polyline|path) [^>]*(?:points|d)=\"([^\"]*)\"");
    static const QRegularExpression number("-?[0-9.]+");
    auto attribute = [](const QString& attributes, const char* name) {
        const QRegularExpression re(QString(" %1=\"([^\"]*)\"").arg(name));
        const auto m = re.match(" " + attributes);
        return m.hasMatch() ? m.captured(1).toStdString() : std::string();
    };
    auto it = group.globalMatch(QString::fromStdString(svg));
    while (it.hasNext()) {
        const auto g = it.next();
        auto e = element.globalMatch(g.captured(2));
        while (e.hasNext()) {
            const auto m = e.next();
            GlPrintShape shape;
            shape.element = m.captured(1).toStdString();
            shape.stroke = attribute(g.captured(1), "stroke");
            shape.fill = attribute(g.captured(1), "fill");
            shape.dashed = !attribute(g.captured(1), "stroke-dasharray").empty();
            std::vector<double> values;
            auto n = number.globalMatch(m.captured(2));
            while (n.hasNext())
                values.push_back(n.next().captured(0).toDouble());
            for (size_t i = 0; i + 1 < values.size(); i += 2)
                shape.points.emplace_back(values[i], values[i + 1]);
            shapes.push_back(shape);
        }
    }
    return shapes;
}

const int kGlPrintWide[6] = {0, 0, 0, 0, 1000, 500};

class GlPrintJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        inst = std::make_unique<kvtest::TempInstall>();
        emf = inst->work / "kvi" / "EMF";
        kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", (inst->work / "kvi").string());
        pdf = inst->root / "out.pdf";
        kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", pdf.string());
    }
    void TearDown() override
    {
        EndPreview();
        SetPreviewHwnd(nullptr);
        inst.reset();
    }

    // Runs a save job whose dialog takes `file` ("" takes the default).
    std::vector<GlPrintShape> Save(int colour, const int* box, const std::function<void()>& draw,
                                   std::string file = "scene.svg")
    {
        // a new file each time: the dialog would ask before replacing one
        if (!file.empty() && fs::exists(inst->root / file))
            fs::remove(inst->root / file);
        const fs::path target = file.empty() ? fs::path() : inst->root / file;
        kvui::ModalScript<QFileDialog> script(nullptr, [&](QFileDialog& d) {
            if (target.empty())
                static_cast<QDialog&>(d).accept();
            else
                kvui::ChooseFile(d, QString::fromStdString(target.string()));
        });
        SetPrintSelect(0);
        SetColorMode(colour);
        SetPrintMode(GLPRINT_SAVE);
        EXPECT_EQ(BeginPrint(box), 1);
        draw();
        EndPrint();
        EXPECT_EQ(script.Runs(), 1);
        if (target.empty())
            return {};
        return GlPrintReadShapes(kvtest::ReadAll(target));
    }

    std::vector<std::string> EmfFiles() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(emf, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<kvtest::TempInstall> inst;
    fs::path emf, pdf;
};

TEST_F(GlPrintJobTest, PrintsIntoPdfLandscapeWithText)
{
    if (!pdftest::HavePoppler() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    kvui::MessageCapture boxes;
    ASSERT_EQ(CheckPrinter(), 1);
    SetPrintSelect(0);
    SetColorMode(GLPRINT_MONO);
    SetPrintMode(GLPRINT_PRINT);
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    const GlPrintSystemText text{100, 250, 40, 0, "TAMBRIN LEASE MAP"};
    PrintTextStandard(&text);
    const float points[] = {0, 0, 1000, 500};
    const GlPrintPolyline line{0, 2, points};
    PrintPolyline(&line);
    EndPrint();
    EXPECT_EQ(boxes.Count(), 0u);

    const pdftest::Info info = pdftest::ReadInfo(pdf);
    EXPECT_EQ(info.pages, 1) << info.text;
    ASSERT_GT(info.height, 0) << info.text;
    EXPECT_GT(info.width, info.height); // landscape
    EXPECT_NE(pdftest::Run("pdftotext", {QString::fromStdString(pdf.string()), "-"}).find("TAMBRIN LEASE MAP"),
              std::string::npos);
    // printing leaves nothing in the picture folder
    EXPECT_TRUE(EmfFiles().empty());
}

TEST_F(GlPrintJobTest, WindowFitsThePageByItsNarrowerSide)
{
    const int wide[6] = {0, 0, 0, 0, 2000, 1000};
    const int tall[6] = {0, 0, 0, 0, 1000, 2000};
    for (const int* box : {wide, tall}) {
        SetPrintSelect(0);
        SetColorMode(GLPRINT_MONO);
        SetPrintMode(GLPRINT_PRINT);
        ASSERT_EQ(BeginPrint(box), 1);
        const glprint::Job& j = glprint::State();
        const double pageWidth = j.pageRight - j.pageLeft, pageHeight = j.pageTop - j.pageBottom;
        EXPECT_GT(pageWidth, pageHeight);
        const double expected = std::min(pageWidth / (box[4] - box[2]), pageHeight / (box[5] - box[3]));
        EXPECT_NEAR(j.scale, expected, 1e-6);
        // inside the page, touching it on the limiting side
        EXPECT_EQ(j.frame[0], j.pageLeft);
        EXPECT_EQ(j.frame[1], j.pageTop);
        EXPECT_LE(j.frame[2], j.pageRight);
        EXPECT_GE(j.frame[3], j.pageBottom);
        if (box == wide)
            EXPECT_NEAR(j.frame[2], j.pageRight, 1);
        else
            EXPECT_NEAR(j.frame[3], j.pageBottom, 1);
        EndPrint();
    }
}

TEST_F(GlPrintJobTest, CancelledSaveDialogSavesNothing)
{
    kvui::MessageCapture boxes;
    int runs = 0;
    bool accept = false;
    kvui::ModalScript<QFileDialog> first(nullptr, [&](QFileDialog& d) {
        ++runs;
        d.reject();
    });
    SetPrintSelect(0);
    SetColorMode(GLPRINT_COLOR);
    SetPrintMode(GLPRINT_SAVE);
    EXPECT_EQ(BeginPrint(kGlPrintWide), 0);
    EXPECT_EQ(runs, 1);
    // the drawing calls of a blocked job draw nothing
    const float points[] = {0, 0, 1000, 500};
    const GlPrintPolyline line{0, 2, points};
    PrintPolyline(&line);
    EXPECT_TRUE(EmfFiles().empty());

    // no EndPrint reset the options: the next job asks again
    kvui::ModalScript<QFileDialog> second(nullptr, [&](QFileDialog& d) {
        accept = true;
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    EXPECT_TRUE(accept);
    EXPECT_EQ(EmfFiles(), std::vector<std::string>{"ZVMAP0.svg"});
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(GlPrintJobTest, AbsentWorkFolderValueTakesTheProductWorkFolderWithoutBoxes)
{
    // The key is there (it names the printer), the work folder value is not.
    kvreg::DeleteValue("SOFTWARE\\KVI", "WORK_DIR");
    kvui::MessageCapture boxes;
    Save(GLPRINT_COLOR, kGlPrintWide, [] {}, "");
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Texts()[0] : "");
    std::vector<fs::path> saved;
    for (const auto& e : fs::recursive_directory_iterator(inst->work))
        if (e.path().filename() == "ZVMAP0.svg")
            saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].parent_path().filename(), "EMF");
}

TEST_F(GlPrintJobTest, DefaultNamesTakeTheNextUnusedNumber)
{
    // pictures another process saved before
    kvtest::WriteAll(emf / "ZVMAP0.svg", "first");
    kvtest::WriteAll(emf / "ZVMAP1.svg", "second");
    Save(GLPRINT_COLOR, kGlPrintWide, [] {}, "");
    Save(GLPRINT_COLOR, kGlPrintWide, [] {}, "");
    // a preview and a print job take no name
    SetColorMode(GLPRINT_COLOR);
    SetPrintMode(GLPRINT_PREVIEW);
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    SetPrintMode(GLPRINT_PRINT);
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    EXPECT_EQ(EmfFiles(), (std::vector<std::string>{"ZVMAP0.svg", "ZVMAP1.svg", "ZVMAP2.svg", "ZVMAP3.svg"}));
    EXPECT_EQ(kvtest::ReadAll(emf / "ZVMAP0.svg"), "first");
    EXPECT_EQ(kvtest::ReadAll(emf / "ZVMAP1.svg"), "second");
    EXPECT_NE(kvtest::ReadAll(emf / "ZVMAP3.svg").find("<svg"), std::string::npos);
}

TEST_F(GlPrintJobTest, CancelledPrintDialogBlocksTheJobUntilTheNext)
{
    kvui::MessageCapture boxes;
    int shown = 0;
    bool accept = false;
    kvui::ModalScript<QPrintDialog> cancel(nullptr, [&](QPrintDialog& d) {
        ++shown;
        d.reject();
    });
    SetPrintSelect(1);
    SetColorMode(GLPRINT_MONO);
    SetPrintMode(GLPRINT_PRINT);
    EXPECT_EQ(BeginPrint(kGlPrintWide), 0);
    EXPECT_EQ(shown, 1);
    const float points[] = {0, 0, 1000, 500};
    const GlPrintPolyline line{0, 2, points};
    PrintPolyline(&line);
    // no EndPrint reset the options: the next job asks again
    kvui::ModalScript<QPrintDialog> confirm(nullptr, [&](QPrintDialog& d) {
        accept = true;
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(BeginPrint(kGlPrintWide), 1);
    EXPECT_TRUE(accept);
    EndPrint();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(GlPrintJobTest, TraceLinesOfASaveAndAPreview)
{
    CKvLogFile log("glprint");
    std::string options;
    CKvLog::GetConfigParams(options);
    CKvLog::SetConfigParams("1001 0 500 90 1 REPLACE");
    Save(GLPRINT_COLOR, kGlPrintWide, [] {});
    QWidget owner;
    owner.resize(400, 300);
    SetPreviewHwnd(&owner);
    SetPrintMode(GLPRINT_PREVIEW);
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    EndPreview();
    CKvLog::SetConfigParams(options);
    CKvLog::AttachLogFile(nullptr);
    const std::string text = kvtest::ReadAll(kvfs::NativePath(log.GetFileName()));
    size_t at = 0;
    for (const char* line : {"DllExport int\tBeginPrint - At:", "DllExport void EndPrint - At:", "begin convert the EMF",
                             "end convert the EMF", "DllExport int\tBeginPrint", "DllExport void EndPrint",
                             "Begin Display", "End Display", "DllExport void EndPreview"}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in\n" << text;
        ++at;
    }
}

TEST_F(GlPrintJobTest, NoPrinterIsAskedAgainAtEveryJob)
{
    kvui::MessageCapture boxes;
    kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", "tambrin-no-such-printer");
    EXPECT_EQ(CheckPrinter(), 0);
    SetColorMode(GLPRINT_MONO);
    SetPrintMode(GLPRINT_PRINT);
    EXPECT_EQ(BeginPrint(kGlPrintWide), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, "Check Printer");
    EXPECT_EQ(boxes.Messages()[0].text, "No printer installed");
    // a preview needs no printer, even after a job that found none
    QWidget owner;
    owner.resize(800, 600);
    SetPreviewHwnd(&owner);
    SetPrintMode(GLPRINT_PREVIEW);
    EXPECT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    // a printer that appears is used by the next job
    kvreg::SetValue("SOFTWARE\\KVI", "PRINTER", pdf.string());
    SetPrintMode(GLPRINT_PRINT);
    EXPECT_EQ(BeginPrint(kGlPrintWide), 1);
    EndPrint();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(boxes.Count(), 1u);
}

// The bounding box of the pixels that `match` accepts.
QRect GlPrintInk(const QImage& image, const std::function<bool(QRgb)>& match)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(GlPrintJobTest, SavedSvgLooksLikeThePreview)
{
    if (QStandardPaths::findExecutable("rsvg-convert").isEmpty())
        GTEST_SKIP() << "librsvg2-bin missing";
    const float square[] = {100, 100, 300, 100, 300, 300, 100, 300, 100, 100};
    const float diagonal[] = {600, 100, 900, 400};
    auto scene = [&] {
        SetPrintColor(1, 0, 0, 1);
        const GlPrintPolyline box{0, 5, square};
        PrintPolygon(&box, 1);
        SetPrintColor(0, 0, 1, 1);
        SetPrintLineWidth(12);
        const GlPrintPolyline line{0, 2, diagonal};
        PrintPolyline(&line);
    };
    Save(GLPRINT_COLOR, kGlPrintWide, scene);
    const fs::path png = inst->root / "scene.png";
    pdftest::Run("rsvg-convert", {"-w", "3000", "-b", "white", "-o", QString::fromStdString(png.string()),
                                  QString::fromStdString((inst->root / "scene.svg").string())});
    const QImage rendered(QString::fromStdString(png.string()));
    ASSERT_FALSE(rendered.isNull());

    QWidget owner;
    owner.resize(900, 560);
    SetPreviewHwnd(&owner);
    SetColorMode(GLPRINT_COLOR);
    SetPrintMode(GLPRINT_PREVIEW);
    ASSERT_EQ(BeginPrint(kGlPrintWide), 1);
    scene();
    EndPrint();
    QWidget* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Print Preview" && w->isVisible())
            preview = w;
    ASSERT_NE(preview, nullptr);
    const QImage shown = preview->grab().toImage();

    auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
    auto blue = [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; };
    auto black = [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; };
    auto relative = [](const QRect& r, const QRect& frame) {
        return QRectF((r.left() - frame.left()) / double(frame.width()), (r.top() - frame.top()) / double(frame.height()),
                      r.width() / double(frame.width()), r.height() / double(frame.height()));
    };
    const QRect frameA = GlPrintInk(rendered, black), frameB = GlPrintInk(shown, black);
    const QRectF redA = relative(GlPrintInk(rendered, red), frameA), redB = relative(GlPrintInk(shown, red), frameB);
    EXPECT_NEAR(redA.left(), redB.left(), 0.02);
    EXPECT_NEAR(redA.top(), redB.top(), 0.02);
    EXPECT_NEAR(redA.width(), redB.width(), 0.02);
    EXPECT_NEAR(redA.height(), redB.height(), 0.02);
    // pen widths are device pixels, so the line is compared by its middle
    const QRectF blueA = relative(GlPrintInk(rendered, blue), frameA), blueB = relative(GlPrintInk(shown, blue), frameB);
    ASSERT_FALSE(blueA.isEmpty());
    EXPECT_NEAR(blueA.center().x(), blueB.center().x(), 0.02);
    EXPECT_NEAR(blueA.center().y(), blueB.center().y(), 0.02);
    // the red square: x 0.1 to 0.3 of the window, y 0.2 to 0.6 from its top
    const QRect frame = GlPrintInk(rendered, black), square0 = GlPrintInk(rendered, red);
    EXPECT_NEAR((square0.left() - frame.left()) / double(frame.width()), 0.1, 0.02);
    EXPECT_NEAR((square0.bottom() - frame.top()) / double(frame.height()), 0.8, 0.02);

    // the preview goes with a new adjustment
    SetPreviewAdjust(30);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->windowTitle() == "Print Preview" && w->isVisible());
}

class GlPrintDrawTest : public GlPrintJobTest
{
protected:
    // The page position of a map point, computed from the job's geometry.
    QPointF Page(double x, double y) const
    {
        const glprint::Job& j = glprint::State();
        const double mx = std::trunc(x), my = std::trunc(y); // map units are whole
        return QPointF(std::trunc((mx - j.left) * j.scale) + j.pageLeft, std::trunc((my - j.top) * j.scale) + j.pageTop);
    }
    QRectF Frame() const
    {
        const glprint::Job& j = glprint::State();
        return QRectF(QPointF(j.frame[0], j.frame[3]), QPointF(j.frame[2], j.frame[1]));
    }
    // The job's shapes without its frame.
    std::vector<GlPrintShape> Drawn(const std::vector<GlPrintShape>& shapes) const
    {
        return std::vector<GlPrintShape>(shapes.begin() + 1, shapes.end());
    }
};

TEST_F(GlPrintDrawTest, LinesAreClippedToTheWindow)
{
    QRectF frame;
    const float crossing[] = {-500, 250, 500, 250, 1500, 250};
    const float outside[] = {-500, -500, -100, -500};
    const float single[] = {500, 250};
    const auto shapes = Save(GLPRINT_COLOR, kGlPrintWide, [&] {
        frame = Frame();
        const GlPrintPolyline a{0, 3, crossing}, b{0, 2, outside}, c{0, 1, single};
        PrintPolyline(&a);
        PrintPolyline(&b);
        PrintPolyline(&c);
    });
    const auto drawn = Drawn(shapes);
    ASSERT_EQ(drawn.size(), 2u); // the two inside parts of the crossing line
    EXPECT_EQ(drawn[0].points.front(), Page(0, 250));
    EXPECT_EQ(drawn[0].points.back(), Page(500, 250));
    EXPECT_EQ(drawn[1].points.front(), Page(500, 250));
    EXPECT_EQ(drawn[1].points.back(), Page(1000, 250));
    for (const auto& s : drawn)
        for (const QPointF& p : s.points)
            EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(p));
}

TEST_F(GlPrintDrawTest, FilledOutlinesFollowTheBorderOrVanish)
{
    const float partly[] = {500, 250, 1500, 250, 1500, 400, 500, 400};
    const float enclosing[] = {-100, -100, 1100, -100, 1100, 600, -100, 600, -100, -100};
    const auto shapes = Save(GLPRINT_COLOR, kGlPrintWide, [&] {
        SetPrintColor(0, 1, 0, 1);
        const GlPrintPolyline a{0, 4, partly}, b{0, 5, enclosing};
        PrintPolygon(&a, 1);
        PrintPolygon(&b, 1);
    });
    const auto drawn = Drawn(shapes);
    ASSERT_EQ(drawn.size(), 1u); // the enclosing outline has no edge inside
    EXPECT_EQ(drawn[0].element, "path");
    EXPECT_EQ(drawn[0].fill, "#00ff00");
    // two points per edge; the ends beyond the window lie on its right side
    const std::vector<QPointF> expected = {Page(500, 250), Page(1000, 250), Page(1000, 250),
                                           Page(1000, 400), Page(1000, 400), Page(500, 400)};
    std::vector<QPointF> got = drawn[0].points;
    if (got.size() > expected.size())
        got.resize(expected.size()); // the path closes on its first point
    EXPECT_EQ(got, expected);
}

TEST_F(GlPrintDrawTest, ArcsAndCirclesInPieces)
{
    struct Case
    {
        float start, end;
        size_t pieces;
    };
    const Case cases[] = {{0.0f, 0.5235988f, 5}, {0.0f, 1.5707964f, 9}, {1.0f, 0.0f, 5}, {0.0f, 6.283185f, 35}};
    for (const Case& c : cases) {
        const auto shapes = Save(GLPRINT_COLOR, kGlPrintWide, [&] {
            const GlPrintArc arc{500, 250, 200, c.start, c.end};
            PrintArc(&arc, 0);
            PrintArc(&arc, 1);
        });
        const auto drawn = Drawn(shapes);
        ASSERT_EQ(drawn.size(), c.pieces + 1) << c.end;
        // the outline ends exactly at the end angle
        EXPECT_EQ(drawn[c.pieces - 1].points.back(),
                  Page(500.0f + 200.0f * std::cos(c.end), 250.0f + 200.0f * std::sin(c.end)));
        EXPECT_EQ(drawn[c.pieces].element, "path");
        EXPECT_GE(drawn[c.pieces].points.size(), 2 * c.pieces);
    }
    const auto circle = Save(GLPRINT_COLOR, kGlPrintWide, [] {
        const GlPrintCircle c{500, 250, 100};
        PrintCircle(&c, 0);
    });
    EXPECT_EQ(Drawn(circle).size(), 35u);
}

TEST_F(GlPrintDrawTest, ColoursInBlackAndWhiteAndDottedLines)
{
    const float square[] = {100, 100, 300, 100, 300, 300, 100, 300};
    const float line[] = {400, 100, 800, 100};
    unsigned red = 0, white = 0, grey = 0;
    const auto shapes = Save(GLPRINT_MONO, kGlPrintWide, [&] {
        red = SetPrintColor(1, 0, 0, 1);
        const GlPrintPolyline s{0, 4, square}, dotted{1, 2, line};
        PrintPolygon(&s, 1);
        PrintPolyline(&dotted);
        white = SetPrintColor(1, 1, 1, 1);
        PrintPolygon(&s, 1);
        grey = SetPrintColor(0.2, 0.9, 0.4, 0);
    });
    EXPECT_EQ(red, 0u);
    EXPECT_EQ(white, 0xFFFFFFu);
    EXPECT_EQ(grey, 0x808080u);
    const auto drawn = Drawn(shapes);
    // the dotted line's gaps are painted with the white background first
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].fill, "#c0c0c0");
    EXPECT_EQ(drawn[0].stroke, "#000000");
    EXPECT_FALSE(drawn[0].dashed);
    EXPECT_EQ(drawn[1].stroke, "#ffffff");
    EXPECT_TRUE(drawn[2].dashed);
    EXPECT_EQ(drawn[2].stroke, "#000000");
    EXPECT_EQ(drawn[3].fill, "#ffffff");
    // in colour the components are kept
    Save(GLPRINT_COLOR, kGlPrintWide, [&] { red = SetPrintColor(1, 0, 0.5, 1); });
    EXPECT_EQ(red, 0x7F00FFu);
}

TEST_F(GlPrintDrawTest, StrokeTextAlignment)
{
    auto ink = [](const std::vector<GlPrintShape>& shapes) {
        QRectF box;
        for (const auto& s : shapes)
            for (const QPointF& p : s.points)
                box |= QRectF(p, QSizeF(0.001, 0.001));
        return box;
    };
    QPointF anchor;
    const auto right = Save(GLPRINT_COLOR, kGlPrintWide, [&] {
        anchor = Page(500, 250);
        const GlPrintStrokeText t{500, 250, 60, 0, "AB", 'r', 'b'};
        PrintText(&t);
    });
    const QRectF box = ink(Drawn(right));
    ASSERT_FALSE(box.isEmpty());
    // the ink ends at the anchor and hangs below it
    EXPECT_NEAR(box.right(), anchor.x(), 1.5);
    EXPECT_NEAR(box.bottom(), anchor.y(), 1.5); // y up: QRectF's bottom is the largest y
    EXPECT_LT(box.top(), anchor.y() - 100);

    // characters without a glyph draw nothing but advance
    double scale = 0;
    const auto plain = Save(GLPRINT_COLOR, kGlPrintWide, [&] {
        scale = glprint::State().scale;
        const GlPrintStrokeText t{500, 250, 60, 0, "A", 'l', 'a'};
        PrintText(&t);
    });
    const auto shifted = Save(GLPRINT_COLOR, kGlPrintWide, [] {
        const GlPrintStrokeText t{500, 250, 60, 0, "\xC4\x09" "A", 'l', 'a'};
        PrintText(&t);
    });
    ASSERT_EQ(Drawn(plain).size(), Drawn(shifted).size());
    EXPECT_NEAR(ink(Drawn(shifted)).left() - ink(Drawn(plain)).left(), 2 * 60 * scale, 2.0);
    // 'A' is two strokes: the arch and the bar
    EXPECT_EQ(Drawn(plain).size(), 6u);
}

} // namespace
