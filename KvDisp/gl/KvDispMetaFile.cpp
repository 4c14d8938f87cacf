// CKvDispMetaFile: pages and pictures.  Opening a page (on the printer, or
// on a recording), device positions and the skew rotation, the recording's
// close, its SVG file and its playback, and the release of it all.  Pens,
// lines and polygons are in KvDispMetaFileDraw.cpp, text in
// KvDispMetaFileText.cpp.
#include "KvDispMetaFile.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispSymbols.h"
#include "KvDispOutputFolder_p.h"
#include "KvDispWaitCursor_p.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPolygon>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

int CKvDispMetaFile::m_nFontIndex = 0;

namespace {

void LogBad(const char* what, const char* why)
{
    CKvLog::Output(std::string(what) + " - " + why, KVLOG_DEBUG, false);
}

} // namespace

CKvDispMetaFile::CKvDispMetaFile()
{
    const std::string folder = kvdisp::WorkOutputFolder();
    m_strFileBase = folder.empty() ? DEFAULT_FILE_BASE : folder + "\\" + DEFAULT_FILE_BASE;
    Init();
}

CKvDispMetaFile::CKvDispMetaFile(std::string fileNameBase)
    : m_strFileBase(std::move(fileNameBase))
{
    Init();
}

void CKvDispMetaFile::Init()
{
    m_eType = CTX_METAFILE;
    m_bStrokeFont = !m_bTrueType;
}

CKvDispMetaFile::~CKvDispMetaFile()
{
    // the owner calls Quit; a recording left open is ended here all the same
    if (m_pMetaDC && m_pMetaDC->isActive())
        m_pMetaDC->end();
    delete m_pMetaDC;
    delete m_pRecording;
    delete m_pMetaFile;
    delete m_pEnhMetaFile;
}

void CKvDispMetaFile::ShowError(const char* caption, const char* text) const
{
    KvShowMessage(text, caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

void CKvDispMetaFile::SetTrueTypeFont(bool trueType)
{
    m_bTrueType = trueType;
    m_bStrokeFont = !trueType;
}

void CKvDispMetaFile::S_SetHiEnglish(QPainter* painter)
{
    if (!painter || !painter->device())
        return;
    const QPaintDevice* device = painter->device();
    painter->setWorldTransform(QTransform::fromScale(device->logicalDpiX() / double(PRINT_UNITS),
                                                     -device->logicalDpiY() / double(PRINT_UNITS)));
}

QPainter* CKvDispMetaFile::DrawingDC() const
{
    if (m_bMeasuring)
        return nullptr;
    return m_nPrinting ? m_pOutputDC : m_pMetaDC;
}

QPaintDevice* CKvDispMetaFile::RefDevice() const
{
    return m_pRefDC ? m_pRefDC->device() : m_pMeasureDevice;
}

void CKvDispMetaFile::Measure(double x, double y, double reach)
{
    m_Measured.Add(x - reach, y - reach);
    m_Measured.Add(x + reach, y + reach);
}

void CKvDispMetaFile::Measure(const QPolygon& points, bool closed)
{
    const double reach = m_nPenWidth / 2.0;
    for (const QPoint& p : points)
        Measure(p.x(), p.y(), reach);
    if (!m_pRecorded)
        return;
    std::vector<CKvLabelLayout::Point> line;
    for (const QPoint& p : points)
        line.emplace_back(p.x(), p.y());
    if (closed && !line.empty())
        line.push_back(line.front());
    m_pRecorded->AddLine(m_eLayer, m_eCulture, m_strDrawnId, line, m_nPenWidth);
}

// ---------------------------------------------------------------------------
// Device positions

bool CKvDispMetaFile::GetWinPos(double x, double y, float* px, float* py, bool noRotate)
{
    double mx = 0.0, my = 0.0;
    GetXYPos(x, y, &mx, &my, noRotate);
    double dx = (mx - m_fWinLeft) / m_nScale;
    double dy = (my - m_fWinTop) / m_nScale;
    if (m_dSkewAngle != 0.0) {
        const double cx = (m_fWinRight - m_fWinLeft) / 2.0 / m_nScale + m_nOriginX;
        const double cy = (m_fWinBottom - m_fWinTop) / 2.0 / m_nScale + m_nOriginY;
        GetRotatePos(&dx, &dy, -m_dSkewAngle, CKvDispPoint(cx, cy, 0.0, true));
    }
    const double units = m_nSaving ? SAVE_UNITS : PRINT_UNITS;
    *px = static_cast<float>(dx * units);
    *py = static_cast<float>(dy * units);
    return *px >= 0.0f && *py <= 0.0f;
}

// ---------------------------------------------------------------------------
// Pages

void CKvDispMetaFile::ComputeDisplayRatio(double /*w*/, double /*h*/, const QRect& rect)
{
    m_PlayRect = rect;
    m_nFrameLeft = rect.left();
    m_nFrameTop = rect.top();
    m_nFrameRight = rect.left() + rect.width();
    m_nFrameBottom = rect.top() + rect.height();
    m_nOriginX = m_nFrameLeft;
    m_nOriginY = m_nFrameTop;
}

bool CKvDispMetaFile::OpenEMF(double left, double top, double right, double bottom, double, double, double, double,
                              std::string name, QPainter* dc, bool, bool)
{
    m_pOutputDC = dc;
    m_pRefDC = dc;
    m_bSymbolExpansion = false;
    // a new page or picture starts with the pens' own colours again
    m_bPlayFailed = false;
    if (!m_nPrinting)
        CreateLocalMetaFile(name);
    m_fWinLeft = static_cast<float>(left);
    m_fWinTop = static_cast<float>(top);
    m_fWinRight = static_cast<float>(right);
    m_fWinBottom = static_cast<float>(bottom);

    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    GetWinPos(left, top, &x0, &y0, false);
    GetWinPos(right, bottom, &x1, &y1, false);
    const int w = static_cast<int>(x1 - x0);
    const int h = static_cast<int>(y1 - y0);
    ComputeDisplayRatio(w, h, QRect(0, 0, w, h));

    m_vecBorder = {CKvDispPoint(left, top, 0.0, true), CKvDispPoint(left, bottom, 0.0, true),
                   CKvDispPoint(right, bottom, 0.0, true), CKvDispPoint(right, top, 0.0, true),
                   CKvDispPoint(left, top, 0.0, true)};
    m_dSymCenterX = 0.0;
    m_dSymCenterY = 0.0;
    m_dSymScale = 1.0;

    // one device pixel in logical units (whole units, as the device maps
    // its pixels), never below 5
    m_nLineWidthUnit = MIN_LINE_UNIT;
    if (m_pOutputDevice && m_pOutputDevice->logicalDpiX() > 0) {
        const int dpi = m_pOutputDevice->logicalDpiX();
        const int unit = (2 * PRINT_UNITS) / dpi - PRINT_UNITS / dpi;
        m_nLineWidthUnit = std::max(unit, static_cast<int>(MIN_LINE_UNIT));
    }
    DrawLegend();
    return true;
}

bool CKvDispMetaFile::DrawLegend()
{
    if (QPainter* dc = DrawingDC())
        dc->setBackgroundMode(Qt::TransparentMode);
    return false;
}

void CKvDispMetaFile::Print(double x0, double y0, double x1, double y1, QPainter* printer, std::string name,
                            bool fileFlag, bool clipToBorder)
{
    m_bClipToBorder = clipToBorder;
    m_nPrinting = 1;
    m_pOutputDC = printer;
    m_pRefDC = printer;
    m_pOutputDevice = printer ? printer->device() : nullptr;
    m_strFileBase = name;
    if (printer && printer->isActive()) {
        printer->save();
        S_SetHiEnglish(printer);
        m_bPrinterTransformSaved = true;
    }
    OpenEMF(x0, y1, x1, y0, 0.0, 0.0, 0.0, 0.0, name + ".wmf", printer, true, true);
    m_bFileFlag1 = fileFlag;
}

void CKvDispMetaFile::BeginMeasure(double x0, double y0, double x1, double y1, QPaintDevice* device, bool saving)
{
    m_bMeasuring = true;
    m_nPrinting = 1; // no picture is recorded
    m_nSaving = saving ? 1 : 0;
    m_pMeasureDevice = device;
    m_pOutputDevice = device;
    OpenEMF(x0, y1, x1, y0, 0.0, 0.0, 0.0, 0.0, std::string(), nullptr, true, true);
    m_Measured = T_KV_PAGE_BOX();
    m_nSmallestCell = 0;
}

T_KV_PAGE_BOX CKvDispMetaFile::TakeMeasure(double& smallestCell)
{
    T_KV_PAGE_BOX box = m_Measured;
    if (box.valid) {
        box.left /= PRINT_UNITS;
        box.right /= PRINT_UNITS;
        box.bottom /= PRINT_UNITS;
        box.top /= PRINT_UNITS;
    }
    smallestCell = static_cast<double>(m_nSmallestCell) / PRINT_UNITS;
    m_Measured = T_KV_PAGE_BOX();
    m_nSmallestCell = 0;
    return box;
}

void CKvDispMetaFile::SetClipOutline(const std::vector<CKvDispPoint>& outline)
{
    if (m_bMeasuring || !m_nPrinting || !m_pOutputDC || !m_pOutputDC->isActive())
        return;
    if (outline.size() < 3) {
        m_pOutputDC->setClipping(false);
        return;
    }
    QPolygonF polygon;
    for (const CKvDispPoint& p : outline) {
        float x = 0.0f, y = 0.0f;
        GetWinPos(p.GetX(), p.GetY(), &x, &y, false);
        polygon << QPointF(x, y);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    m_pOutputDC->setClipPath(path);
}

bool CKvDispMetaFile::SaveEMF(double x0, double y0, double x1, double y1, double a, double b, double c, double d,
                              std::string fileName, QPainter* dc, bool fileFlag, bool second, bool clipToBorder)
{
    m_bClipToBorder = clipToBorder;
    m_pRefDC = dc;
    m_bFileFlag1 = fileFlag;
    m_nSaving = 1;
    m_nPrinting = 0;
    m_pOutputDevice = nullptr;
    return OpenEMF(x0, y1, x1, y0, a, b, c, d, fileName, dc, fileFlag, second);
}

// ---------------------------------------------------------------------------
// The recording and its picture

bool CKvDispMetaFile::CreateLocalMetaFile(std::string name)
{
    m_nPenWidth = 1;
    m_PenColor = QColor(0, 0, 0);
    m_pOutputDevice = nullptr;
    if (m_pMetaDC && m_pMetaDC->isActive())
        m_pMetaDC->end();
    delete m_pMetaDC;
    delete m_pRecording;
    m_strFileBase = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    m_pRecording = new QPicture();
    m_pMetaDC = new QPainter();
    const bool recording = m_pMetaDC->begin(m_pRecording);
    if (!recording)
        ShowError("Create Metafile", "The picture cannot be recorded.");
    m_nConverted = 0;
    return recording;
}

bool CKvDispMetaFile::CloseEMF()
{
    if (!m_pMetaDC) {
        if (m_nPrinting)
            return true;
        LogBad("Printing fail", "bad pointer");
        return false;
    }
    if (!m_pMetaDC->isActive() || !m_pRecording) {
        LogBad("CloseEMF Metafile", "bad pointer");
        return false;
    }
    m_pMetaDC->end();
    delete m_pMetaFile;
    m_pMetaFile = m_pRecording;
    m_pRecording = nullptr;
    kvdisp::WaitCursor wait(true);
    // a picture whose file could not be written is not saved
    const bool written = ConvertToEMF();
    RemoveWMFMetaFile();
    return written;
}

bool CKvDispMetaFile::ConvertToEMF()
{
    if (m_nConverted || !m_pMetaFile)
        return false;
    delete m_pEnhMetaFile;
    m_pEnhMetaFile = new QPicture(*m_pMetaFile);

    // the page in the recording's logical units (SAVE_UNITS an inch), y
    // flipped so the page's top is up
    const int width = std::abs(m_nFrameRight - m_nFrameLeft);
    const int height = std::abs(m_nFrameBottom - m_nFrameTop);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(SAVE_UNITS);
    generator.setTitle(QString::fromStdString(m_strFileBase));
    QPainter painter;
    bool written = false;
    std::string error;
    if (painter.begin(&generator)) {
        // a picture plays scaled by the device's resolution over its own;
        // undone, so one logical unit stays one unit of the view box
        const double x = double(m_pEnhMetaFile->logicalDpiX()) / generator.logicalDpiX();
        const double y = double(m_pEnhMetaFile->logicalDpiY()) / generator.logicalDpiY();
        painter.scale(x, -y);
        painter.drawPicture(0, 0, *m_pEnhMetaFile);
        painter.end();
        const std::string path = kvfs::NativePath(m_strFileBase + ".svg");
        written = kvfs::WriteFileAtomic(path, std::string(svg.data().constData(), static_cast<size_t>(svg.size())),
                                        &error);
    }
    // the file and the system's cause (a full or read-only folder)
    if (!written)
        ShowError("Save Metafile", ("The picture could not be written to " + m_strFileBase + ".svg" +
                                    (error.empty() ? "" : ": " + error))
                                       .c_str());
    m_nConverted = 1;
    return written;
}

bool CKvDispMetaFile::RemoveWMFMetaFile()
{
    // the recording lives in memory only; its file is the SVG file
    delete m_pMetaFile;
    m_pMetaFile = nullptr;
    return true;
}

bool CKvDispMetaFile::EndPrint()
{
    CloseEMF();
    if (m_bPrinterTransformSaved && m_pOutputDC) {
        m_pOutputDC->restore();
        m_bPrinterTransformSaved = false;
    }
    if (m_nPrinting)
        return false;
    return PlayEMF();
}

bool CKvDispMetaFile::PlayEMF()
{
    kvdisp::WaitCursor wait(true);
    if (!m_pMetaDC) {
        LogBad("Printing fail", "bad pointer");
        return false;
    }
    if (!m_pEnhMetaFile) {
        LogBad("PlayEMF", "bad pointer");
        return false;
    }
    if (!m_pOutputDC) {
        ShowError("Get Output Device Fails", "There is no output to play the picture on.");
        return false;
    }
    m_pOutputDevice = m_pOutputDC->device();
    if (!m_pOutputDC->isActive() || !m_pOutputDevice) {
        ShowError("Print / Preview Metafile ", "The output is not open for drawing.");
        m_bPlayFailed = true;
        return true;
    }
    m_pOutputDC->drawPicture(m_PlayRect.topLeft(), *m_pEnhMetaFile);
    return true;
}

void CKvDispMetaFile::Quit()
{
    if (!m_nPrinting) {
        if (m_pMetaDC && m_pMetaDC->isActive() && !m_pMetaDC->end())
            LogBad("Quit Metafile", "Unable to Close Metafile");
        delete m_pMetaDC;
        m_pMetaDC = nullptr;
        delete m_pRecording;
        m_pRecording = nullptr;
        delete m_pEnhMetaFile;
        m_pEnhMetaFile = nullptr;
        delete m_pMetaFile;
        m_pMetaFile = nullptr;
    }
    if (m_bPrinterTransformSaved && m_pOutputDC) {
        m_pOutputDC->restore();
        m_bPrinterTransformSaved = false;
    }
    m_nPrinting = 0;
    m_nSaving = 0;
    m_bMeasuring = false;
    m_pMeasureDevice = nullptr;
}

// ---------------------------------------------------------------------------
// Base reductions: circles become arcs, arcs polygons, symbols members

void CKvDispMetaFile::DrawCircle(CKvDispCircle& circle)
{
    if (!LeftOut())
        CKvDisplayContext::DrawCircle(circle);
}

void CKvDispMetaFile::DrawArc(CKvDispArc& arc)
{
    if (!LeftOut())
        CKvDisplayContext::DrawArc(arc);
}

void CKvDispMetaFile::DrawSymbol(CKvDispSymbols& symbol)
{
    if (LeftOut())
        return;
    // a measure keeps the symbol whole, its lines and texts with it
    if (m_bMeasuring && m_pRecorded)
        m_pRecorded->BeginSymbol();
    CKvDisplayContext::DrawSymbol(symbol);
    if (m_bMeasuring && m_pRecorded)
        m_pRecorded->EndSymbol();
}
