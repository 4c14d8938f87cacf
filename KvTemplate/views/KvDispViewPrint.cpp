// Printing and plot scale of the map view: the plot-settings step, the
// print steps of one page (prepare, begin, print, end), print preview,
// printer set-up and the map-sizing dialog that gives a new map scale.
#include "KvDispView.h"

#include "KvDispDoc.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvDbFinalBorderItem.h"
#include "KvDispMetaFile.h"
#include "KvFinalBorderLayer.h"
#include "KvGuiPrintControl.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

CMinMax2Dd_t Extent(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    CMinMax2Dd_t box;
    box.m_dMinX = lowerLeft.GetX();
    box.m_dMaxX = upperRight.GetX();
    box.m_dMinY = lowerLeft.GetY();
    box.m_dMaxY = upperRight.GetY();
    return box;
}

bool TemplatesShown(int state)
{
    return state == CKvDispDoc::STATE_REGION_TEMPLATE || state == CKvDispDoc::STATE_AREA_TEMPLATES;
}

} // namespace

QPrinter* CKvDispView::GetPrinter()
{
    if (m_pPrinter)
        return m_pPrinter;
    if (!m_pOwnPrinter)
        m_pOwnPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_pOwnPrinter.get();
}

void CKvDispView::GetMapBoundForPlot(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    CKvDispDoc* doc = GetDispDocument();
    const int state = doc ? doc->GetState() : CKvDispDoc::STATE_MAP_BUILT;
    if (TemplatesShown(state))
        m_pMap->GetMapBound(lowerLeft, upperRight);
    else if (m_bFullMap)
        m_pMap->GetExtMapBound(lowerLeft, upperRight);
    else
        m_pMap->GetViewPort(lowerLeft, upperRight);
}

int CKvDispView::GetScaleForPlot(CMinMax2Dd_t& extent, bool& blackWhite, bool& cancelled, bool& trueType,
                                 bool& colour, bool& landscape, bool& grey, int& minimalFontSize)
{
    int scale = 1000;
    CKvGuiPrintControl dialog(GetPrinter(), this);
    dialog.SetPrintMode(true);
    m_bFullMap = true;
    if (m_nZoomIndex > 0)
        m_bFullMap = KvShowMessage("This is a zoomed map. Would you like to process as the full map?", "",
                                   KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
    CKvDispDoc* doc = GetDispDocument();
    const int state = doc ? doc->GetState() : CKvDispDoc::STATE_MAP_BUILT;
    CKvDispPoint lowerLeft, upperRight;
    if (m_bFullMap && !TemplatesShown(state)) {
        m_pMap->GetExtMapBound(lowerLeft, upperRight);
        if (doc)
            dialog.SetScale(doc->GetMapBoundPtr()->GetScale());
    } else if (m_bFullMap) {
        m_pMap->GetMapBound(lowerLeft, upperRight);
    } else {
        m_pMap->GetViewPort(lowerLeft, upperRight);
    }
    const bool feet = !doc || doc->GetMapBoundPtr()->GetFeet();
    dialog.SetUnit(feet ? 0 : 1);
    dialog.SetBounds(Extent(lowerLeft, upperRight));
    dialog.IsCGM(true);
    cancelled = true;
    blackWhite = false;
    if (dialog.DoModal() == kvui::IDOK) {
        blackWhite = dialog.GetBWMode();
        scale = dialog.GetScale();
        trueType = dialog.GetTrueTypeFont();
        colour = dialog.GetColorMode();
        landscape = dialog.GetLandScapeMode();
        grey = dialog.GetGrayMode();
        minimalFontSize = dialog.GetMinimalFontSize();
        cancelled = false;
        m_fPlotPageWidth = dialog.GetPaperWidth(true, true);
        m_fPlotPageHeight = dialog.GetPaperHeight(true, true);
        if (landscape)
            std::swap(m_fPlotPageWidth, m_fPlotPageHeight);
        m_bSettingsPending = false;
    } else {
        m_bSettingsPending = true;
    }
    extent = Extent(lowerLeft, upperRight);
    return scale;
}

bool CKvDispView::AskPlotSettings()
{
    m_bBlackWhite = false;
    CMinMax2Dd_t extent;
    bool cancelled = true, colour = false, grey = false;
    m_nPlotScale = GetScaleForPlot(extent, m_bBlackWhite, cancelled, m_bTrueType, colour, m_bLandscape, grey,
                                   m_nMinimalFontSize);
    return !cancelled;
}

bool CKvDispView::OnPreparePrinting(bool preview)
{
    if (m_bSettingsPending && !AskPlotSettings())
        return false;
    QPrinter* printer = GetPrinter();
    printer->setFromTo(1, 1);
    if (!preview && !m_bPrintDirect) {
        QPrintDialog dialog(printer, this);
        if (dialog.exec() != QDialog::Accepted) {
            m_bSettingsPending = true;
            m_bPrinted = false;
            return false;
        }
    }
    if (!printer->isValid())
        return false;
    delete m_pMetaFile;
    m_pMetaFile = new CKvDispMetaFile();
    return true;
}

void CKvDispView::OnBeginPrinting(QPrinter* printer)
{
    const QPageLayout::Orientation wanted = m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer->pageLayout().orientation() != wanted)
        printer->setPageOrientation(wanted);
    if (!m_pMetaFile)
        return;
    m_pMetaFile->SetMinimalFontSize(m_nMinimalFontSize);
    m_pMetaFile->SetIsOpenGL(false);
    m_pMap->SetContext(m_pMetaFile);
}

void CKvDispView::OnPrint(QPainter* painter, QPrinter* printer, bool preview)
{
    if ((m_bPrinted && !preview) || !m_pMetaFile || !m_pMap)
        return;
    const std::string folder =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true) + "\\EMF";
    if (::mkdir(kvfs::NativePath(folder).c_str(), 0777) != 0 && errno != EEXIST) {
        KvShowMessage(("Failed to create Folder-" + kvfs::NativePath(folder)).c_str(), "", KV_MB_OK);
        return;
    }
    CKvDispDoc* doc = GetDispDocument();
    const std::string base = folder + "\\" + (doc ? doc->GetSettingsMgr()->GetMapName() : std::string());
    CKvMapBounds bounds = doc ? *doc->GetMapBoundPtr() : CKvMapBounds();
    const double skew = bounds.GetMapCenterAngle();
    CKvDispPoint lowerLeft, upperRight;
    GetMapBoundForPlot(lowerLeft, upperRight);
    // The plot scale of a feet map is feet to the inch; a metre map's is
    // 1 : N, that is N x 0.0254 metres to the inch.
    const double unitsPerInch = bounds.GetFeet() ? m_nPlotScale : m_nPlotScale * 0.0254;

    // The map's frame, laid out again for this page.
    CKvDispMap frame(nullptr);
    std::vector<CKvDispPoint> border;
    const bool framed = LayOutFrameForPrint(frame, printer, unitsPerInch, skew, border);
    if (framed)
        frame.GetMapBoundTemp(lowerLeft, upperRight);

    // The sheet is centred on the page's printable area, where the page
    // would put its top-left corner at the area's: a sheet narrower than
    // the page does not leave the page's rest all to one side.
    const QRectF area = printer ? printer->pageLayout().paintRect(QPageLayout::Inch) : QRectF();
    if (area.width() > 0.0 && area.height() > 0.0 && unitsPerInch > 0.0) {
        const double cx = (lowerLeft.GetX() + upperRight.GetX()) / 2.0;
        const double cy = (lowerLeft.GetY() + upperRight.GetY()) / 2.0;
        const double halfWidth = area.width() / 2.0 * unitsPerInch, halfHeight = area.height() / 2.0 * unitsPerInch;
        lowerLeft = CKvDispPoint(cx - halfWidth, cy - halfHeight, 0.0, true);
        upperRight = CKvDispPoint(cx + halfWidth, cy + halfHeight, 0.0, true);
    }

    m_pMetaFile->SetTrueTypeFont(m_bTrueType);
    m_pMetaFile->SetScale(unitsPerInch);
    m_pMetaFile->SetSkewAngle(skew);
    m_pMetaFile->SetBlackWhiteMode(m_bBlackWhite);
    m_pMetaFile->SetFontIndex(1);
    m_pMetaFile->Print(lowerLeft.GetX(), lowerLeft.GetY(), upperRight.GetX(), upperRight.GetY(), painter,
                       kvfs::NativePath(base), true, m_nZoomIndex != 0);
    m_pMetaFile->SetIsOpenGL(false);
    if (framed) {
        // The map is clipped to the printed border (not only a zoomed one):
        // its texts raised to the minimal size stay inside the frame.
        m_pMetaFile->SetClipOutline(border);
        m_pMetaFile->SetLeftOutLayer(L_FINAL_BORDER);
    }
    m_pMap->SetContext(m_pMetaFile);
    m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    if (framed) {
        m_pMetaFile->SetLeftOutLayer(-1);
        m_pMetaFile->SetClipOutline({});
        // The frame's texts are not raised one by one: its layout for the
        // page grew its elements whole, so their texts keep their layout.
        m_pMetaFile->SetMinimalFontSize(0);
        frame.SetContext(m_pMetaFile);
        frame.Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
        frame.SetContext(nullptr);
        m_pMetaFile->SetMinimalFontSize(m_nMinimalFontSize);
    }
    m_pMetaFile->EndPrint();
    m_bPrinted = true;
    m_pMetaFile->SetSkewAngle(0.0);
}

bool CKvDispView::LayOutFrameForPrint(CKvDispMap& frame, QPrinter* printer, double unitsPerInch, double skew,
                                      std::vector<CKvDispPoint>& border)
{
    CKvDispDoc* doc = GetDispDocument();
    CKvLayerMgr* layers = doc ? doc->GetLayerManager() : nullptr;
    auto* finalBorder = layers ? dynamic_cast<CKvFinalBorderLayer*>(layers->GetLayer(L_FINAL_BORDER)) : nullptr;
    if (!finalBorder || !m_bFullMap || TemplatesShown(doc->GetState()) || !m_pMap->FinalBorderIsOn() ||
        unitsPerInch <= 0.0)
        return false;

    // Where the frame's parts land on this page: a second print context
    // opened on the page with the same scale and turn, drawing nothing.
    CKvDispMetaFile measurer(std::string{});
    measurer.SetTrueTypeFont(m_bTrueType);
    measurer.SetScale(unitsPerInch);
    measurer.SetSkewAngle(skew);
    measurer.SetFontIndex(1);
    measurer.SetMinimalFontSize(0);
    measurer.SetIsOpenGL(false);
    CKvDispPoint lowerLeft, upperRight;
    GetMapBoundForPlot(lowerLeft, upperRight);
    measurer.BeginMeasure(lowerLeft.GetX(), lowerLeft.GetY(), upperRight.GetX(), upperRight.GetY(), printer);
    const int layer = L_FINAL_BORDER;
    measurer.WriteTagInfo(1, &layer);

    T_KV_FRAME_PAGE page;
    page.printScale = m_nPlotScale;
    page.unitsPerInch = unitsPerInch;
    // the minimal font size is tenths of an inch of a text's cell
    page.minimalCell = m_bTrueType ? m_nMinimalFontSize * 10.0 / CKvDispMetaFile::PRINT_UNITS : 0.0;
    QRectF area = printer ? printer->pageLayout().paintRect(QPageLayout::Inch) : QRectF();
    const QSizeF paper = printer ? printer->pageLayout().fullRect(QPageLayout::Inch).size() : QSizeF();
    // the room the print settings fitted the sheet into
    page.width = std::min(area.width(), paper.width() - CKvGuiPrintControl::m_fMargin);
    page.height = std::min(area.height(), paper.height() - CKvGuiPrintControl::m_fMargin);
    page.lineUnit = static_cast<double>(measurer.GetLineWidthUnit()) / CKvDispMetaFile::PRINT_UNITS;
    page.measure = [&measurer](CKvDisplayItem& item, double& cell) {
        item.Draw(&measurer);
        return measurer.TakeMeasure(cell);
    };
    const bool laidOut = finalBorder->LayOutForPrint(frame, doc->GetMapBoundPtr(), page, border);
    measurer.Quit();
    return laidOut;
}

void CKvDispView::OnEndPrinting(bool preview)
{
    if (m_pMetaFile) {
        m_pMetaFile->Quit();
        delete m_pMetaFile;
        m_pMetaFile = nullptr;
    }
    m_bPrinted = false;
    if (m_pMap)
        m_pMap->SetContext(m_bGLCreated ? m_pGL : nullptr);
    if (!preview)
        m_bSettingsPending = true;
}

void CKvDispView::OnEndPrintPreview()
{
    OnEndPrinting(true);
    m_bPrinted = false;
}

void CKvDispView::OnFilePrint(bool direct)
{
    m_bPrintDirect = direct;
    const bool prepared = m_pMap && OnPreparePrinting(false);
    m_bPrintDirect = false;
    if (!prepared)
        return;
    QPrinter* printer = GetPrinter();
    OnBeginPrinting(printer);
    QPainter painter;
    if (painter.begin(printer)) {
        OnPrint(&painter, printer, false);
        painter.end();
    }
    OnEndPrinting(false);
}

void CKvDispView::OnFilePrintPreview()
{
    if (!m_pMap)
        return;
    m_bSettingsPending = true;
    if (!AskPlotSettings())
        return;
    m_bSettingsPending = false;
    if (!OnPreparePrinting(true))
        return;
    QPrinter* printer = GetPrinter();
    OnBeginPrinting(printer);
    QPrintPreviewDialog preview(printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        OnPrint(&painter, target, true);
    });
    preview.exec();
    OnEndPrintPreview();
}

void CKvDispView::OnFilePrintSetup()
{
    // Qt's printer keeps the device and its names: the chosen printer is the
    // view's printer from now on.
    CKvGuiPrintControl::S_RunPrinterSetup(GetPrinter(), this);
}

bool CKvDispView::GetPrinterDevice(char*, void** mode, void** names)
{
    return mode != nullptr && names != nullptr;
}

int CKvDispView::OnMapSize()
{
    if (!m_pMap)
        return 0;
    CKvGuiSizingDlg dialog(this);
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetMapBound(lowerLeft, upperRight);
    dialog.SetBounds(Extent(lowerLeft, upperRight));
    CKvDispDoc* doc = GetDispDocument();
    if (doc)
        dialog.SetScale(doc->GetMapBoundPtr()->GetScale());
    dialog.SetUnit(!doc || doc->GetMapBoundPtr()->GetFeet() ? 0 : 1);
    return dialog.DoModal() == kvui::IDOK ? dialog.GetScale() : 0;
}
