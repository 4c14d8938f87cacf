// The print and picture context: device positions and the page frame,
// the skew rotation, pen widths, styles and colours, polyline runs,
// smoothed and filled work, text placement and sizes, the recording's close
// and its SVG file (parsed back), playback, and printing a map to a PDF file
// (pages and text read back with poppler's pdfinfo and pdftotext).
#include "KvDispMap.h"
#include "KvDispMetaFile.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "pdf_poppler.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

using disptest::LogCapture;
using disptest::TempInstall;

namespace {

CKvDispPoint P(double x, double y, bool down = true)
{
    return CKvDispPoint(x, y, 0.0, down);
}

// Exposes the protected text position.
class ProbeMetaFile : public CKvDispMetaFile
{
public:
    using CKvDispMetaFile::CKvDispMetaFile;
    using CKvDispMetaFile::GetTextPostion;
};

// A picture page: map 0..100 x 0..100 at 100 map units an inch (600
// logical units a side while saving).
void OpenPicture(CKvDispMetaFile& context, const std::filesystem::path& file)
{
    context.SetScale(100);
    context.SaveEMF(0, 0, 100, 100, 0, 0, 0, 0, file.string(), nullptr, true, false, false);
}

// The closed picture on a white image, a logical unit a pixel.
QImage Rendered(const CKvDispMetaFile& context)
{
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0, -1.0);
    painter.drawPicture(0, 0, *context.GetPicture());
    painter.end();
    return image;
}

// The image pixel of a map point of the picture page.
QColor At(const QImage& image, double x, double y)
{
    return QColor(image.pixel(static_cast<int>(x * 6), static_cast<int>((100 - y) * 6)));
}

bool IsWhite(const QColor& c)
{
    return c == QColor(255, 255, 255);
}

class MetaFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        install.CopyFromSourceHome("template/glfonts.tab");
    }
    TempInstall install;
};

} // namespace

// ---------------------------------------------------------------------
// Positions.
// ---------------------------------------------------------------------

TEST_F(MetaFile, PageFrameAndDevicePositions)
{
    QImage printerPage(100, 100, QImage::Format_RGB32);
    QPainter printer(&printerPage);
    CKvDispMetaFile printing;
    printing.SetScale(1000);
    printing.Print(0, 0, 10000, 5000, &printer, "page", true, false);
    EXPECT_EQ(printing.GetFrameLeft(), 0);
    EXPECT_EQ(printing.GetFrameTop(), 0);
    EXPECT_EQ(printing.GetFrameRight(), 10000);
    EXPECT_EQ(printing.GetFrameBottom(), -5000);
    float x = 0.0f, y = 0.0f;
    EXPECT_TRUE(printing.GetWinPos(2500, 2500, &x, &y, false));
    EXPECT_FLOAT_EQ(x, 2500.0f);
    EXPECT_FLOAT_EQ(y, -2500.0f);
    EXPECT_FALSE(printing.GetWinPos(2500, 6000, &x, &y, false)) << "above the page";
    printing.EndPrint();
    printing.Quit();

    CKvDispMetaFile saving;
    saving.SetScale(1000);
    saving.SaveEMF(0, 0, 10000, 5000, 0, 0, 0, 0, (install.root / "frame.emf").string(), nullptr, true, false, false);
    EXPECT_EQ(saving.GetFrameRight(), 6000);
    EXPECT_EQ(saving.GetFrameBottom(), -3000);
    saving.Quit();
}

TEST_F(MetaFile, SkewTurnsPositionsBackAboutThePageCentre)
{
    CKvDispMetaFile saving;
    saving.SetScale(1000);
    saving.SetSkewAngle(90.0);
    saving.SaveEMF(0, 0, 10000, 5000, 0, 0, 0, 0, (install.root / "skew.emf").string(), nullptr, true, false, false);
    float x = 0.0f, y = 0.0f;
    // the page's top-left corner, 5 and -2.5 inches from the centre, turned
    // by -90 degrees: 7.5 inches right of the page and 2.5 above it
    saving.GetWinPos(0, 5000, &x, &y, false);
    EXPECT_NEAR(x, 7.5 * 600, 1e-2);
    EXPECT_NEAR(y, 2.5 * 600, 1e-2);
    saving.Quit();
}

// ---------------------------------------------------------------------
// Pens.
// ---------------------------------------------------------------------

TEST_F(MetaFile, LineWidthUnitFollowsThePrintersPixel)
{
    struct Case
    {
        int dotsPerMetre, unit;
    };
    const Case cases[] = {{11811, 5}, {3937, 10}, {2835, 14}}; // 300, 100 and 72 dots an inch
    for (const Case& c : cases) {
        QImage page(50, 50, QImage::Format_RGB32);
        page.setDotsPerMeterX(c.dotsPerMetre);
        page.setDotsPerMeterY(c.dotsPerMetre);
        QPainter printer(&page);
        CKvDispMetaFile printing;
        printing.SetScale(100);
        printing.Print(0, 0, 100, 100, &printer, "p", true, false);
        EXPECT_EQ(printing.GetLineWidthUnit(), c.unit) << c.dotsPerMetre;
        EXPECT_EQ(printing.SetPrintLineWidth(2), 3 * c.unit);
        printing.EndPrint();
        printing.Quit();
    }
    CKvDispMetaFile saving;
    OpenPicture(saving, install.root / "w.emf");
    EXPECT_EQ(saving.GetLineWidthUnit(), 5);
    EXPECT_EQ(saving.SetPrintLineWidth(0), 5);
    EXPECT_EQ(saving.SetPrintLineWidth(2), 15);
    EXPECT_EQ(saving.SetPrintLineWidth(25), 130);
    saving.Quit();
}

TEST_F(MetaFile, PenColoursByFillLayerActivityAndMode)
{
    CKvDispMetaFile context;
    CKvDispPolygon white;
    white.SetColor(7, 0);
    EXPECT_EQ(context.SetPenColor(&white), QColor(0, 0, 0)) << "white lines print black";
    white.SetFill(true);
    int pipelines = L_PIPELINES, leases = L_LEASES;
    context.WriteTagInfo(1, &pipelines);
    EXPECT_EQ(context.SetPenColor(&white), QColor(0, 0, 0));
    context.WriteTagInfo(1, &leases);
    EXPECT_EQ(context.SetPenColor(&white), QColor(255, 255, 255));

    CKvDispPolygon red;
    red.SetColor(5, 0);
    EXPECT_EQ(context.SetPenColor(&red), QColor(255, 0, 0));
    red.SetInActive(true);
    EXPECT_EQ(context.SetPenColor(&red), QColor(128, 128, 128));
    red.SetInActive(false);
    context.SetBlackWhiteMode(true);
    EXPECT_EQ(context.SetPenColor(&red), QColor(0, 0, 0));
    EXPECT_EQ(context.SetPenColor(&white), QColor(255, 255, 255)) << "black-and-white keeps white fills";

    EXPECT_EQ(context.SetPenColor(1.0f, 1.0f, 1.0f, false), QColor(0, 0, 0));
    EXPECT_EQ(context.SetPenColor(0.5f, 0.0f, 1.0f, false), QColor(127, 0, 255));
    EXPECT_EQ(context.SetPenColor(0.5f, 0.0f, 1.0f, true), QColor(128, 128, 128));
}

TEST_F(MetaFile, LineTypesChooseThePenStyle)
{
    CKvDispMetaFile context;
    OpenPicture(context, install.root / "types.emf");
    struct Case
    {
        int type, style;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{9, 0}, Case{0, 0}}) {
        CKvDispPolyLine line({P(10, 10), P(90, 10)});
        line.SetLineType(c.type, 0);
        context.DrawDispItem(&line);
        EXPECT_EQ(context.GetPenStyle(), c.style) << c.type;
    }
    CKvDispPolygon filled({P(10, 10), P(90, 10), P(90, 90), P(10, 10)});
    filled.SetFill(true);
    filled.SetLineType(3, 0);
    context.DrawDispItem(&filled);
    EXPECT_EQ(context.GetPenStyle(), 0) << "a filled polygon's outline is solid";
    context.Quit();
}

// ---------------------------------------------------------------------
// Line work.
// ---------------------------------------------------------------------

TEST_F(MetaFile, PenUpVerticesBreakRuns)
{
    CKvDispMetaFile context;
    OpenPicture(context, install.root / "runs.emf");
    CKvDispPolyLine runs({P(10, 90), P(30, 90), P(50, 90), P(50, 50, false), P(70, 50), P(90, 50)});
    runs.SetColor(5, 0);
    CKvDispPolyLine late({P(10, 20), P(30, 20, false), P(50, 20)});
    late.SetColor(5, 0);
    context.DrawDispItem(&runs);
    context.DrawDispItem(&late);
    ASSERT_TRUE(context.CloseEMF());
    const QImage image = Rendered(context);
    EXPECT_FALSE(IsWhite(At(image, 20, 90)));
    EXPECT_FALSE(IsWhite(At(image, 60, 50))) << "D-E";
    EXPECT_TRUE(IsWhite(At(image, 50, 70))) << "no C-D";
    EXPECT_TRUE(IsWhite(At(image, 20, 20))) << "the first vertex of the second line is left out";
    EXPECT_FALSE(IsWhite(At(image, 40, 20)));
    context.Quit();
}

TEST_F(MetaFile, ShortAndEmptyItemsAreLogged)
{
    LogCapture log;
    CKvDispMetaFile context;
    OpenPicture(context, install.root / "short.emf");
    CKvDispPolyLine one({P(10, 10)});
    CKvDispPolygon unfilled({P(10, 10)});
    CKvDispPolygon empty;
    empty.SetFill(true);
    context.DrawPolyLine(one);
    context.DrawPolygon(unfilled);
    context.DrawPolygon(empty);
    CKvDispSquare square;
    context.DrawSquare(square);
    EXPECT_EQ(log.Count("Vertice < 2 "), 2u);
    EXPECT_EQ(log.Count("Vertice = 0 "), 1u);
    EXPECT_EQ(log.Count("Print quare"), 1u);
    ASSERT_TRUE(context.CloseEMF());
    const QImage image = Rendered(context);
    for (int x = 0; x < image.width(); x += 7)
        for (int y = 0; y < image.height(); y += 7)
            ASSERT_TRUE(IsWhite(image.pixelColor(x, y))) << x << "," << y;
    context.Quit();
}

TEST_F(MetaFile, SmoothedRunsBendThroughTheirVertices)
{
    CKvDispMetaFile context;
    OpenPicture(context, install.root / "smooth.emf");
    CKvDispPolyLine hump({P(10, 20), P(50, 80), P(90, 20)});
    hump.SetSmooth(true);
    context.DrawDispItem(&hump);
    CKvDispPolyLine straight({P(10, 20), P(50, 80), P(90, 20)});
    ASSERT_TRUE(context.CloseEMF());
    const QImage smooth = Rendered(context);
    // the spline passes above the chord at a third of the way: the hump
    // 1.5 u - 0.5 u^3 of the natural spline reaches 0.852 of its height at
    // u = 2/3 where the chord is at 0.667
    EXPECT_FALSE(IsWhite(At(smooth, 10 + 40 * 2.0 / 3.0, 20 + 60 * 23.0 / 27.0)));
    EXPECT_TRUE(IsWhite(At(smooth, 10 + 40 * 2.0 / 3.0, 20 + 60 * 2.0 / 3.0)));
    context.Quit();
}

TEST_F(MetaFile, FilledPolygonUsesTheWindingRule)
{
    CKvDispMetaFile context;
    OpenPicture(context, install.root / "fill.emf");
    // a ring walked twice round the same way: winding 2 inside stays filled
    CKvDispPolygon twice({P(20, 20), P(80, 20), P(80, 80), P(20, 80), P(20, 20), P(80, 20), P(80, 80), P(20, 80),
                          P(20, 20)});
    twice.SetFill(true);
    twice.SetColor(6, 0);
    context.DrawDispItem(&twice);
    ASSERT_TRUE(context.CloseEMF());
    EXPECT_EQ(At(Rendered(context), 50, 50), QColor(0, 255, 0));
    context.Quit();
}

// ---------------------------------------------------------------------
// Text.
// ---------------------------------------------------------------------

TEST_F(MetaFile, TextPositionIsTheVerticalOffsetOnly)
{
    ProbeMetaFile context;
    CKvDispText text;
    text.SetPoint(P(100, 200));
    text.SetVertHeight(6.0f);
    text.SetVertJustify('b');
    text.SetHorzJustify('r');
    context.SetTrueTypeFont(false);
    EXPECT_DOUBLE_EQ(context.GetTextPostion(text).GetY(), 200 - 8.0);
    EXPECT_DOUBLE_EQ(context.GetTextPostion(text).GetX(), 100.0);
    context.SetTrueTypeFont(true);
    EXPECT_DOUBLE_EQ(context.GetTextPostion(text).GetY(), 200 - 7.5);
    text.SetDegree(90.0);
    EXPECT_NEAR(context.GetTextPostion(text).GetX(), 100 + 7.5, 1e-4) << "turned with the text";
}

TEST_F(MetaFile, FontNamesAndMinimalSize)
{
    CKvDispMetaFile context;
    context.SetFontIndex(0);
    EXPECT_EQ(context.GetFontNameInUse(), "Times New Roman");
    context.SetFontIndex(1);
    EXPECT_EQ(context.GetFontNameInUse(), "Times");
    EXPECT_EQ(CKvDispMetaFile::m_nFontIndex, 1);

    OpenPicture(context, install.root / "font.emf");
    context.SetMinimalFontSize(10);
    CKvDispText tiny;
    tiny.SetLabel("x");
    tiny.SetPoint(P(50, 50));
    tiny.SetVertHeight(0.5f);
    context.DrawDispItem(&tiny);
    // the minimal font size is the face's em in points: 10 points are
    // 138.9 thousandths of an inch, the cell (ascent and descent) more
    EXPECT_NEAR(CKvDispMetaFile::S_EmOfPoints(10), 1000.0 * 10 / 72, 1e-9);
    EXPECT_GT(context.CellOfPoints(10), CKvDispMetaFile::S_EmOfPoints(10));
    EXPECT_EQ(context.GetLastFontHeight(), static_cast<int>(std::ceil(context.CellOfPoints(10))));
    CKvDispText large;
    large.SetLabel("X");
    large.SetPoint(P(50, 50));
    large.SetVertHeight(20.0f); // a fifth of an inch visible
    context.DrawDispItem(&large);
    EXPECT_GT(context.GetLastFontHeight(), 200) << "the cell is taller than the visible height";
    EXPECT_LT(context.GetLastFontHeight(), 400);
    context.Quit();
}

// ---------------------------------------------------------------------
// Pictures and their files.
// ---------------------------------------------------------------------

TEST_F(MetaFile, ClosedPictureIsWrittenAsSvgWithTheMapsPaths)
{
    CKvDispMetaFile context;
    context.SetFontIndex(1);
    const auto emf = install.root / "north.emf";
    OpenPicture(context, emf);
    EXPECT_EQ(context.GetFileNameBase(), (install.root / "north").string());
    CKvDispPolyLine line({P(10, 10), P(90, 90)});
    line.SetColor(5, 0);
    CKvDispPolygon block({P(20, 60), P(40, 60), P(40, 80), P(20, 80), P(20, 60)});
    block.SetFill(true);
    block.SetColor(6, 0);
    CKvDispText label;
    label.SetLabel("GC 12\t5");
    label.SetPoint(P(50, 30));
    label.SetVertHeight(10.0f);
    for (CKvDisplayItem* item : std::vector<CKvDisplayItem*>{&line, &block, &label})
        context.DrawDispItem(item);
    ASSERT_TRUE(context.CloseEMF());

    const auto svgPath = install.root / "north.svg";
    ASSERT_TRUE(std::filesystem::exists(svgPath));
    QXmlStreamReader xml(QByteArray::fromStdString(disptest::ReadAll(svgPath)));
    int paths = 0;
    QString text, viewBox, width;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg")) {
            viewBox = xml.attributes().value("viewBox").toString();
            width = xml.attributes().value("width").toString();
        }
        else if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline"))
            ++paths;
        else if (xml.name() == QLatin1String("text"))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 600 600");
    EXPECT_EQ(width, "25.4mm") << "the page is an inch wide";
    EXPECT_GE(paths, 2);
    EXPECT_EQ(text.trimmed(), QString::fromUtf8("GC 12\u00B05"));

    // Read back, the map lies on the page as it was drawn: the filled block covers (20, 60) to (40, 80), the line runs
    // from the lower left to the upper right.
    QSvgRenderer renderer(QString::fromStdString(svgPath.string()));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 600, 600));
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    renderer.render(&painter);
    painter.end();
    EXPECT_FALSE(IsWhite(At(page, 30, 70)));
    EXPECT_TRUE(IsWhite(At(page, 30, 50)));
    EXPECT_TRUE(IsWhite(At(page, 50, 70)));
    EXPECT_FALSE(IsWhite(At(page, 80, 80)));
    EXPECT_TRUE(IsWhite(At(page, 80, 20)));

    // a second close finds no recording to close
    LogCapture log;
    EXPECT_FALSE(context.CloseEMF());
    EXPECT_EQ(log.Count("CloseEMF Metafile - bad pointer"), 1u);
    context.Quit();
    EXPECT_EQ(context.GetPicture(), nullptr);
}

TEST_F(MetaFile, EndPrintPlaysThePictureAndAFailedPlaybackLastsOnePicture)
{
    CKvDispMetaFile context;
    QImage view(600, 600, QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter output(&view);
    output.scale(1.0, -1.0);
    context.SetScale(100);
    context.SaveEMF(0, 0, 100, 100, 0, 0, 0, 0, (install.root / "play.emf").string(), &output, true, false, false);
    CKvDispPolyLine line({P(0, 50), P(100, 50)});
    line.SetColor(5, 0);
    context.DrawDispItem(&line);
    EXPECT_TRUE(context.EndPrint());
    output.end();
    EXPECT_EQ(At(view, 50, 50), QColor(255, 0, 0));

    // playback on a painter that is not drawing fails and whitens pens ...
    kvui::MessageCapture boxes;
    QPainter closed;
    context.SaveEMF(0, 0, 100, 100, 0, 0, 0, 0, (install.root / "fail.emf").string(), &closed, true, false, false);
    EXPECT_TRUE(context.EndPrint());
    EXPECT_TRUE(context.GetPlaybackFailed());
    EXPECT_EQ(context.SetPenColor(&line), QColor(255, 255, 255));
    // ... until the next picture starts
    context.SaveEMF(0, 0, 100, 100, 0, 0, 0, 0, (install.root / "next.emf").string(), nullptr, true, false, false);
    EXPECT_FALSE(context.GetPlaybackFailed());
    EXPECT_EQ(context.SetPenColor(&line), QColor(255, 0, 0));
    context.Quit();
}

TEST_F(MetaFile, DefaultFileBaseLivesInTheWorkOutputFolder)
{
    CKvDispMetaFile context;
    const std::filesystem::path base = kvfs::NativePath(context.GetFileNameBase());
    EXPECT_EQ(base.filename(), "123456.WMF");
    EXPECT_EQ(base.parent_path(), install.UserWork() / "output");
}

// ---------------------------------------------------------------------
// Printing a map.
// ---------------------------------------------------------------------

TEST_F(MetaFile, PrintingAMapToPdfGivesItsPagesAndTexts)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    CKvDispMap map(nullptr);
    map.SetDispFilePath("PrintTest");
    map.SetUseWaitCursor(false);
    map.SetViewPort(P(0, 0), P(20000, 10000));
    auto* outline = new CKvDispPolyLine({P(1000, 1000), P(19000, 1000), P(19000, 9000), P(1000, 9000), P(1000, 1000)});
    outline->SetColor(5, 0);
    map.AddItem(outline, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);
    const char* labels[] = {"EUGENE ISLAND 330", "SHIP SHOAL 12"};
    for (int page = 0; page < 2; ++page) {
        auto* label = new CKvDispText();
        label->SetLabel(labels[page]);
        label->SetPoint(P(5000 + page * 10000, 5000));
        label->SetVertHeight(400.0f);
        label->SetColor(6, 0);
        map.AddItem(label, L_LEASE_BLOCKS, 0, 0, static_cast<KVCulture>(12), false);
    }

    const auto pdf = install.root / "map.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    CKvDispMetaFile context;
    context.SetMinimalFontSize(10);
    context.SetIsOpenGL(false);
    map.SetContext(&context);
    const double pageWidth = 10000.0; // two pages across the map, 5 inches each at 2000 units an inch
    for (int page = 0; page < 2; ++page) {
        if (page > 0)
            printer.newPage();
        context.SetTrueTypeFont(true);
        context.SetScale(2000);
        context.SetSkewAngle(0.0);
        context.SetFontIndex(1);
        context.Print(page * pageWidth, 0, (page + 1) * pageWidth, 10000, &painter, "map", true, false);
        map.Draw(L_ALL_LAYERS, 99, 99, static_cast<KVCulture>(900), false);
        EXPECT_FALSE(context.EndPrint());
    }
    context.Quit();
    painter.end();

    const pdftest::Info info = pdftest::ReadInfo(pdf);
    EXPECT_EQ(info.pages, 2) << info.text;
    for (int page = 1; page <= 2; ++page) {
        const QString number = QString::number(page);
        const std::string text =
            pdftest::Run("pdftotext", {"-f", number, "-l", number, QString::fromStdString(pdf.string()), "-"});
        EXPECT_NE(text.find(labels[page - 1]), std::string::npos) << page << ": " << text;
        EXPECT_EQ(text.find(labels[2 - page]), std::string::npos) << page << ": " << text;
    }
}

TEST_F(MetaFile, TurnedLabelRunsCounterClockwiseLikeTheScreen)
{
    CKvDispMetaFile context;
    context.SetFontIndex(5);
    OpenPicture(context, install.root / "turned.emf");
    CKvDispText label;
    label.SetLabel("WWWW");
    label.SetPoint(P(50, 20));
    label.SetVertHeight(8.0f);
    label.SetHorzJustify('l');
    label.SetDegree(90.0);
    label.SetColor(5, 0);
    context.DrawDispItem(&label);
    ASSERT_TRUE(context.CloseEMF());
    const QImage image = Rendered(context);
    int above = 0, below = 0;
    for (int y = 1; y < 100; ++y)
        for (int x = 35; x <= 65; ++x) {
            const bool inked = !IsWhite(At(image, x, y));
            above += y > 22 && inked;
            below += y < 18 && inked;
        }
    EXPECT_GT(above, 50) << "a label turned by 90 degrees reads upward from its anchor";
    EXPECT_EQ(below, 0);
    context.Quit();
}

// ---------------------------------------------------------------------
// Measuring a page, leaving a layer out, clipping.
// ---------------------------------------------------------------------

namespace {

// A printer writing a full-page PDF file, and a print context for its
// page of TrueType text at 2000 map units an inch.
void PdfPage(QPrinter& printer, const std::filesystem::path& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setFullPage(true);
}

void BeginPage(CKvDispMetaFile& context)
{
    context.SetTrueTypeFont(true);
    context.SetScale(2000);
    context.SetFontIndex(1);
    context.SetMinimalFontSize(0);
    context.SetIsOpenGL(false);
}

// The context printing on the painter's page (begun on the printer), its
// texts raised to `minimalPoints`.
void BeginPrint(CKvDispMetaFile& context, QPainter& painter, int minimalPoints = 0)
{
    BeginPage(context);
    context.SetMinimalFontSize(minimalPoints);
    context.Print(0, 0, 20000, 10000, &painter, "printed", true, false);
}

// The texts measured on the printer's page of 10 by 5 inches, recorded for
// the layout, with the page's frame (left, top, right, bottom) when asked.
void MeasureTexts(const std::vector<std::unique_ptr<CKvDispText>>& texts, QPrinter& printer,
                  CKvLabelLayout& labels, std::array<double, 4>* frame = nullptr)
{
    CKvDispMetaFile measurer(std::string("measure"));
    BeginPage(measurer);
    measurer.BeginMeasure(0, 0, 20000, 10000, &printer, false);
    measurer.RecordLabels(&labels, false);
    for (const auto& t : texts)
        measurer.DrawDispItem(t.get());
    measurer.RecordLabels(nullptr, false);
    if (frame)
        *frame = {static_cast<double>(measurer.GetFrameLeft()), static_cast<double>(measurer.GetFrameTop()),
                  static_cast<double>(measurer.GetFrameRight()), static_cast<double>(measurer.GetFrameBottom())};
    measurer.Quit();
}

// The texts printed on that page, where `layout` puts them (null: as they
// are), raised to `minimalPoints`; false when the page cannot be begun.
bool PrintTexts(const std::vector<std::unique_ptr<CKvDispText>>& texts, QPrinter& printer,
                const T_KV_LABEL_LAYOUT* layout, int minimalPoints)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    CKvDispMetaFile context(std::string("printed"));
    BeginPrint(context, painter, minimalPoints);
    context.SetLabelLayout(layout);
    for (const auto& t : texts)
        context.DrawDispItem(t.get());
    context.SetLabelLayout(nullptr);
    context.EndPrint();
    context.Quit();
    painter.end();
    return true;
}

// pdftotext's word boxes of a page (points from its top-left corner), by
// word.
std::map<std::string, std::array<double, 4>> WordBoxes(const std::filesystem::path& pdf)
{
    const std::string words = pdftest::Run("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    std::map<std::string, std::array<double, 4>> boxes;
    const std::regex word(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\w+)<)re");
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it)
        boxes[(*it)[5]] = {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
    return boxes;
}

// A text of 200 map units' height at the point, justified across.
std::unique_ptr<CKvDispText> PageText(const std::string& label, const std::string& id, const CKvDispPoint& at,
                                      char horz)
{
    auto t = std::make_unique<CKvDispText>();
    t->SetLabel(label);
    t->SetID(id);
    t->SetPoint(at);
    t->SetVertHeight(200.0f);
    t->SetHorzJustify(horz);
    return t;
}

} // namespace

// What a measure finds is where the print puts it: the label's box and the
// line's ends against pdftotext's word box of the printed page (points from
// the paper's top-left corner), a page of 20,000 map units at 2000 to the
// inch.
TEST_F(MetaFile, AMeasureFindsWherePrintingPutsTheText)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    CKvDispText label;
    label.SetLabel("MEASURED");
    label.SetPoint(P(6000, 7000));
    label.SetVertHeight(300.0f);
    label.SetHorzJustify('c');
    label.SetVertJustify('o');
    label.SetColor(6, 0);
    CKvDispPolyLine line({P(2000, 2000), P(12000, 2000)});

    const auto pdf = install.root / "measured.pdf";
    QPrinter printer(QPrinter::HighResolution);
    PdfPage(printer, pdf);
    CKvDispMetaFile measurer(std::string("measure"));
    BeginPage(measurer);
    measurer.BeginMeasure(0, 0, 20000, 10000, &printer, false);
    double cell = 0.0;
    EXPECT_FALSE(measurer.TakeMeasure(cell).valid) << "nothing drawn, nothing measured";
    measurer.DrawDispItem(&label);
    const T_KV_PAGE_BOX text = measurer.TakeMeasure(cell);
    measurer.DrawDispItem(&line);
    double none = 1.0;
    const T_KV_PAGE_BOX drawn = measurer.TakeMeasure(none);
    measurer.Quit();
    ASSERT_TRUE(text.valid);
    ASSERT_TRUE(drawn.valid);
    EXPECT_EQ(none, 0.0) << "a line has no text cell";
    // the line from 1 to 6 inches, 4 inches below the top, half a pen wide
    EXPECT_NEAR(drawn.left, 1.0, 0.01);
    EXPECT_NEAR(drawn.right, 6.0, 0.01);
    EXPECT_NEAR((drawn.top + drawn.bottom) / 2.0, -4.0, 1e-3);

    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    CKvDispMetaFile context(std::string("printed"));
    BeginPrint(context, painter);
    context.DrawDispItem(&label);
    context.EndPrint();
    context.Quit();
    painter.end();
    EXPECT_NEAR(cell, context.GetLastFontHeight() / 1000.0, 1e-9) << "the cell the print gave the text";

    const std::string words = pdftest::Run("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    std::smatch box;
    ASSERT_TRUE(std::regex_search(words, box,
                                  std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">MEASURED<)re")))
        << words;
    const double points = 72.0;
    EXPECT_NEAR(std::stod(box[1]), text.left * points, 1.0);
    EXPECT_NEAR(std::stod(box[3]), text.right * points, 1.0);
    // the font's cell: pdftotext's ascent and descent come from the font file
    EXPECT_NEAR(std::stod(box[2]), -text.top * points, 1.5);
    EXPECT_NEAR(std::stod(box[4]), -text.bottom * points, 1.5);
}

// The texts a measure records, laid out for a page at 10 points, print
// where the layout puts them: two labels too small to read, one on the
// other once grown, both at 10 points and apart (pdftotext's word boxes,
// whose height is the face's cell: ascent and descent, 1.107 em for
// Liberation Serif), and a label at the page's edge that has no room left
// out; a text the layout does not know (drawn after its texts) prints as
// it says, raised to the minimal size.
TEST_F(MetaFile, TextsLaidOutPrintWhereTheLayoutPutsThem)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    auto text = [](const char* label, double x, double y, char horz) {
        auto t = std::make_unique<CKvDispText>();
        t->SetLabel(label);
        t->SetID(label);
        t->SetPoint(P(x, y));
        t->SetVertHeight(40.0f); // 0.02 inch at 2000 to the inch
        t->SetHorzJustify(horz);
        t->SetVertJustify('a');
        return t;
    };
    std::vector<std::unique_ptr<CKvDispText>> texts;
    texts.push_back(text("NORTH", 6000, 7000, 'c'));
    texts.push_back(text("SOUTH", 6000, 6950, 'c'));
    texts.push_back(text("EDGE", 19900, 5000, 'l'));

    const auto pdf = install.root / "laidout.pdf";
    QPrinter printer(QPrinter::HighResolution);
    PdfPage(printer, pdf);
    CKvLabelLayout labels;
    std::array<double, 4> frame{};
    MeasureTexts(texts, printer, labels, &frame);
    const auto [left, top, right, bottom] = frame;
    const std::vector<T_KV_LABEL_TEXT>& recorded = labels.Texts();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].label, "NORTH");
    EXPECT_NEAR(recorded[0].em, 40.0 / 2000 * 1000 / 0.66, 8.0) << "its own em, about 1.5 times its height";
    labels.AddArea({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    labels.SetGap(20.0);
    const T_KV_LABEL_LAYOUT layout = labels.LayOut(CKvDispMetaFile::S_EmOfPoints(10));
    EXPECT_EQ(layout.labels.size(), 3u);
    EXPECT_EQ(layout.leftOut, std::vector<std::string>{"EDGE"});

    texts.push_back(text("OTHER", 3000, 3000, 'c')); // drawn after the texts laid out
    ASSERT_TRUE(PrintTexts(texts, printer, &layout, 10));

    std::map<std::string, std::array<double, 4>> boxes = WordBoxes(pdf);
    ASSERT_TRUE(boxes.count("NORTH") && boxes.count("SOUTH") && boxes.count("OTHER")) << boxes.size() << " words";
    EXPECT_FALSE(boxes.count("EDGE")) << "left out";
    for (const char* w : {"NORTH", "SOUTH", "OTHER"})
        EXPECT_NEAR(boxes[w][3] - boxes[w][1], 10 * 1.107, 0.3) << w << ": a 10-point em";
    const auto& n = boxes["NORTH"];
    const auto& s = boxes["SOUTH"];
    EXPECT_TRUE(n[3] <= s[1] || s[3] <= n[1] || n[2] <= s[0] || s[2] <= n[0]) << "NORTH and SOUTH apart";
}

// A map text is printed, and recorded for the layout (and so named in a
// question), as it is shown, in UTF-8: the degree mark (a tab) as the
// degree sign, a name from the database with its accents.
TEST_F(MetaFile, TextsArePrintedAndRecordedInUtf8AsShown)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"29\t25'N", "29\u00B025'N"},
        {"  91\t20'W  ", "91\u00B020'W"},
        {"\u00C9CUREUIL \u00D1", "\u00C9CUREUIL \u00D1"},
    };
    std::vector<std::unique_ptr<CKvDispText>> texts;
    for (size_t i = 0; i < cases.size(); ++i)
        texts.push_back(
            PageText(cases[i].first, "T" + std::to_string(i), P(4000, 8000 - 2000.0 * static_cast<double>(i)), 'l'));
    const auto pdf = install.root / "utf8.pdf";
    QPrinter printer(QPrinter::HighResolution);
    PdfPage(printer, pdf);
    CKvLabelLayout labels;
    MeasureTexts(texts, printer, labels);
    ASSERT_EQ(labels.Texts().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(labels.Texts()[i].label, cases[i].second) << cases[i].first;
    ASSERT_TRUE(PrintTexts(texts, printer, nullptr, 0));
    const std::string read = pdftest::Run("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    for (const auto& [label, shown] : cases)
        EXPECT_NE(read.find(shown), std::string::npos) << shown << " in " << read;
    EXPECT_EQ(read.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
}

// A left-out layer prints nothing; a clip outline keeps the drawing within
// it until it is taken away.
TEST_F(MetaFile, ALeftOutLayerAndAClipOutlineKeepDrawingOff)
{
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CKvDispMetaFile context(std::string("clipped"));
    context.SetScale(100);
    context.SetIsOpenGL(false);
    // 2 x 1 inches of map at 100 units an inch, 100 dots an inch
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    context.Print(0, 0, 200, 100, &painter, "clipped", true, false);
    auto inked = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += page.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    CKvDispPolyLine top({P(0, 80), P(200, 80)});
    CKvDispPolyLine bottom({P(0, 20), P(200, 20)});
    top.SetColor(5, 0);
    bottom.SetColor(5, 0);

    int layer = L_FINAL_BORDER;
    context.WriteTagInfo(1, &layer);
    context.SetLeftOutLayer(L_FINAL_BORDER);
    context.DrawDispItem(&top);
    EXPECT_EQ(inked(0, 200, 20), 0) << "the left-out layer draws nothing";
    layer = L_LEASE_BLOCKS;
    context.WriteTagInfo(1, &layer);
    context.SetClipOutline({P(0, 0), P(100, 0), P(100, 100), P(0, 100), P(0, 0)});
    context.DrawDispItem(&top);
    EXPECT_GT(inked(0, 95, 20), 80) << "inside the outline";
    EXPECT_EQ(inked(105, 200, 20), 0) << "beyond it";
    context.SetClipOutline({});
    context.DrawDispItem(&bottom);
    EXPECT_GT(inked(105, 200, 80), 80) << "no clip once it is taken away";
    context.EndPrint();
    context.Quit();
}

// A text the layout knocks out over the lines is printed after them, over
// a stroke of its letters' outline in the page's white: along a heavy red
// line through its middle the red stops about the letters, and shows
// unbroken beside the word and under a text printed without one.
TEST_F(MetaFile, AKnockedOutTextIsPrintedOverTheLinesWithTheLinesStoppingAtItsLetters)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    std::vector<std::unique_ptr<CKvDispText>> texts;
    for (const auto& [label, y] : {std::pair{"KNOCKED", 7000.0}, std::pair{"PLAIN", 3000.0}}) {
        texts.push_back(PageText(label, label, P(10000, y), 'c'));
        texts.back()->SetVertJustify('o');
    }
    const auto pdf = install.root / "knocked.pdf";
    QPrinter printer(QPrinter::HighResolution);
    PdfPage(printer, pdf);
    CKvLabelLayout labels;
    MeasureTexts(texts, printer, labels);
    T_KV_LABEL_LAYOUT layout = labels.LayOut(0.0);
    ASSERT_EQ(layout.places.size(), 2u);
    layout.places[0].knockOut = true; // as the layout marks one over the lines

    // the lines first (each through its text's middle), then the texts
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    CKvDispMetaFile context(std::string("printed"));
    BeginPrint(context, painter);
    context.SetLabelLayout(&layout);
    std::vector<std::unique_ptr<CKvDispPolyLine>> lines;
    for (double y : {7060.0, 3060.0}) {
        lines.push_back(std::make_unique<CKvDispPolyLine>(std::vector<CKvDispPoint>{P(2000, y), P(18000, y)}));
        lines.back()->SetColor(5, 0);
        lines.back()->SetLineWidth(4, 0);
    }
    context.DrawDispItem(lines[0].get());
    for (const auto& t : texts)
        context.DrawDispItem(t.get());
    context.DrawDispItem(lines[1].get()); // drawn after its text: over it
    context.SetLabelLayout(nullptr);
    context.EndPrint();
    context.Quit();
    painter.end();

    // the words' boxes (points from the top) and the page at 4 pixels a point
    std::map<std::string, std::array<double, 4>> boxes = WordBoxes(pdf);
    ASSERT_TRUE(boxes.count("KNOCKED") && boxes.count("PLAIN")) << boxes.size() << " words";
    const auto stem = install.root / "knocked";
    pdftest::Run("pdftoppm", {"-png", "-r", "288", "-singlefile", QString::fromStdString(pdf.string()),
                              QString::fromStdString(stem.string())});
    const QImage page(QString::fromStdString(stem.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    auto red = [&](int x, int y) {
        const QColor c = page.pixelColor(x, y);
        return c.red() > 160 && c.green() < 100 && c.blue() < 100;
    };
    // the rows of the line (red beside the word), and how much of them
    // shows red across the word
    auto across = [&](const std::array<double, 4>& b, int& rows) {
        int all = 0, shown = 0;
        rows = 0;
        for (int y = static_cast<int>(b[1] * 4); y <= static_cast<int>(b[3] * 4); ++y) {
            int beside = 0;
            for (int x = static_cast<int>(b[2] * 4) + 40; x < static_cast<int>(b[2] * 4) + 200; ++x)
                beside += red(x, y);
            if (beside < 150)
                continue;
            ++rows;
            for (int x = static_cast<int>(b[0] * 4); x < static_cast<int>(b[2] * 4); ++x, ++all)
                shown += red(x, y);
        }
        return all ? static_cast<double>(shown) / all : -1.0;
    };
    int rowsKnocked = 0, rowsPlain = 0;
    const double knocked = across(boxes["KNOCKED"], rowsKnocked), plain = across(boxes["PLAIN"], rowsPlain);
    ASSERT_GT(rowsKnocked, 0) << "the line through the knocked-out word";
    ASSERT_GT(rowsPlain, 0);
    EXPECT_GT(plain, 0.95) << "the line over the text printed without a knock-out";
    EXPECT_LT(knocked, 0.7) << "the line stops about the letters";
}
