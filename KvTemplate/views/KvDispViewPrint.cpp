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
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "KvTickMarkLayer.h"
#include "KvUtRegistry.h"
#include "KvUvException.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// The printer's staged copy of a PDF file in the temporary folder, removed
// at the end.
struct StagedFile
{
    std::string path;
    bool Open()
    {
        path = kvfs::JoinPath(kvfs::TempFolder(), "tambrin-print-XXXXXX");
        const int fd = kvfs::TempFd(path);
        if (fd < 0) {
            path.clear();
            return false;
        }
        kvfs::CloseFd(fd);
        return true;
    }
    ~StagedFile()
    {
        if (!path.empty())
            kvfs::Remove(path);
    }
};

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

constexpr double kPointsPerInch = 72.0;
// The room kept between two printed texts, and between a text and the
// map's lines, logical units.
constexpr double kLabelGap = 20.0;
constexpr double kLineGap = 5.0;
// The labels left out that the print's question names.
constexpr size_t kLabelsNamed = 5;
// A map this much larger than the page (inches) still fits it.
constexpr double kFitSlack = 0.005;

// The print scale as the print settings name it.
std::string ScaleText(int scale, bool feet)
{
    return feet ? "1 in = " + std::to_string(scale) + " ft" : "1 : " + std::to_string(scale);
}

// A print context set up for a page of the sheet's scale and turn.
void SetUpPrintPage(CKvDispMetaFile& context, bool trueType, const CKvDispView::PrintSheet& sheet)
{
    context.SetTrueTypeFont(trueType);
    context.SetScale(sheet.unitsPerInch);
    context.SetSkewAngle(sheet.skew);
    context.SetFontIndex(1);
    context.SetIsOpenGL(false);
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
    // The page's picture is kept in the work folder's EMF folder: none
    // without a work folder (the start said so), none at the root.
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("EMF");
    if (folder.empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "", KV_MB_OK);
        return;
    }
    const std::string native = kvfs::NativePath(folder);
    if (kvfs::MakeFolder(native, 0777) != 0) {
        // the cause taken at once: the path's look-ups set errno
        const std::error_code error(errno, std::generic_category());
        if (error.value() != EEXIST || !kvfs::IsFolder(native)) {
            KvShowMessage(("Failed to create Folder-" + native + ": " + error.message()).c_str(), "", KV_MB_OK);
            return;
        }
    }
    CKvDispDoc* doc = GetDispDocument();
    const std::string base = folder + "\\" + (doc ? doc->GetSettingsMgr()->GetMapName() : std::string());

    // The map's frame, laid out again for this page, and the map's texts.
    CKvDispMap frame(nullptr);
    const PrintSheet sheet = LayOutSheetForPrint(frame, printer);
    if (!m_bLabelsLaidOut || preview)
        m_LabelLayout = LayOutLabelsForPrint(frame, printer, sheet);
    m_bLabelsLaidOut = false;

    SetUpPrintPage(*m_pMetaFile, m_bTrueType, sheet);
    m_pMetaFile->SetBlackWhiteMode(m_bBlackWhite);
    m_pMetaFile->Print(sheet.lowerLeft.GetX(), sheet.lowerLeft.GetY(), sheet.upperRight.GetX(),
                       sheet.upperRight.GetY(), painter, kvfs::NativePath(base), true, m_nZoomIndex != 0);
    if (sheet.framed) {
        // The map is clipped to the printed border (not only a zoomed one):
        // its texts raised to the minimal size stay inside the frame.
        m_pMetaFile->SetClipOutline(sheet.border);
        m_pMetaFile->SetLeftOutLayer(L_FINAL_BORDER);
    } else if (sheet.clipped) {
        // a zoomed view prints the view and nothing of the map beyond it,
        // framed by its own tick marks in place of the map's
        m_pMetaFile->SetClipOutline(sheet.extent);
        if (sheet.viewFramed)
            m_pMetaFile->SetLeftOutLayer(L_TICK_MARKS);
    }
    m_pMetaFile->SetLabelLayout(&m_LabelLayout);
    m_pMap->SetContext(m_pMetaFile);
    m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    if (sheet.clipped) {
        m_pMetaFile->SetClipOutline({});
        m_pMetaFile->SetLeftOutLayer(-1);
        if (sheet.viewFramed) {
            frame.SetContext(m_pMetaFile);
            frame.Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
            frame.SetContext(nullptr);
        }
    }
    m_pMetaFile->SetLabelLayout(nullptr);
    if (sheet.framed) {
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

CKvDispView::PrintSheet CKvDispView::LayOutSheetForPrint(CKvDispMap& frame, QPrinter* printer)
{
    PrintSheet sheet;
    CKvDispDoc* doc = GetDispDocument();
    CKvMapBounds bounds = doc ? *doc->GetMapBoundPtr() : CKvMapBounds();
    sheet.skew = bounds.GetMapCenterAngle();
    GetMapBoundForPlot(sheet.lowerLeft, sheet.upperRight);
    double x0 = sheet.lowerLeft.GetX(), y0 = sheet.lowerLeft.GetY();
    double x1 = sheet.upperRight.GetX(), y1 = sheet.upperRight.GetY();
    // The plot scale of a feet map is feet to the inch; a metre map's is
    // 1 : N, that is N x 0.0254 metres to the inch.
    sheet.unitsPerInch = bounds.GetFeet() ? m_nPlotScale : m_nPlotScale * 0.0254;
    const QRectF area = printer ? printer->pageLayout().paintRect(QPageLayout::Inch) : QRectF();
    // A map larger than the printable part of the page at the print scale
    // prints its middle, framed as a zoomed view is, in the room the print
    // settings keep about a map for its frame's annotation.
    CKvDispDoc* shown = GetDispDocument();
    const bool templates = shown && TemplatesShown(shown->GetState());
    if (sheet.unitsPerInch > 0.0) {
        sheet.mapWidth = (x1 - x0) / sheet.unitsPerInch;
        sheet.mapHeight = (y1 - y0) / sheet.unitsPerInch;
    }
    sheet.partial = !templates && area.width() > 0.0 && area.height() > 0.0 && sheet.unitsPerInch > 0.0 &&
                    (sheet.mapWidth > area.width() + kFitSlack || sheet.mapHeight > area.height() + kFitSlack);
    if (sheet.partial) {
        const double margin = CKvGuiPrintControl::m_fMargin;
        const double roomWidth = area.width() > margin ? area.width() - margin : area.width();
        const double roomHeight = area.height() > margin ? area.height() - margin : area.height();
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
        const double halfWidth = std::min(sheet.mapWidth, roomWidth) / 2.0 * sheet.unitsPerInch;
        const double halfHeight = std::min(sheet.mapHeight, roomHeight) / 2.0 * sheet.unitsPerInch;
        x0 = cx - halfWidth;
        x1 = cx + halfWidth;
        y0 = cy - halfHeight;
        y1 = cy + halfHeight;
    }
    sheet.extent = {CKvDispPoint(x0, y0, 0.0, true), CKvDispPoint(x0, y1, 0.0, true), CKvDispPoint(x1, y1, 0.0, true),
                    CKvDispPoint(x1, y0, 0.0, true)};
    sheet.framed = !sheet.partial && LayOutFrameForPrint(frame, printer, sheet.unitsPerInch, sheet.skew, sheet.border);
    if (sheet.framed) {
        frame.GetMapBoundTemp(sheet.lowerLeft, sheet.upperRight);
        sheet.extent = sheet.border; // the frame holds the map's margins
    }
    sheet.clipped = sheet.partial || (!sheet.framed && !m_bFullMap && !templates);
    if (sheet.clipped)
        sheet.viewFramed = LayOutViewFrame(frame, sheet.extent, sheet.view);

    // The sheet is centred on the page's printable area, where the page
    // would put its top-left corner at the area's: a sheet narrower than
    // the page does not leave the page's rest all to one side.
    if (area.width() > 0.0 && area.height() > 0.0 && sheet.unitsPerInch > 0.0) {
        const double cx = (sheet.lowerLeft.GetX() + sheet.upperRight.GetX()) / 2.0;
        const double cy = (sheet.lowerLeft.GetY() + sheet.upperRight.GetY()) / 2.0;
        const double halfWidth = area.width() / 2.0 * sheet.unitsPerInch;
        const double halfHeight = area.height() / 2.0 * sheet.unitsPerInch;
        sheet.lowerLeft = CKvDispPoint(cx - halfWidth, cy - halfHeight, 0.0, true);
        sheet.upperRight = CKvDispPoint(cx + halfWidth, cy + halfHeight, 0.0, true);
    }
    return sheet;
}

T_KV_LABEL_LAYOUT CKvDispView::LayOutLabelsForPrint(CKvDispMap& frame, QPrinter* printer, const PrintSheet& sheet)
{
    if (!m_bTrueType || !m_pMap || sheet.unitsPerInch <= 0.0)
        return T_KV_LABEL_LAYOUT();
    // The texts as the page would draw them at their own sizes: a print
    // context opened on the page as the print opens it, drawing nothing.
    CKvDispMetaFile measurer(std::string{});
    SetUpPrintPage(measurer, true, sheet);
    measurer.SetMinimalFontSize(0);
    measurer.BeginMeasure(sheet.lowerLeft.GetX(), sheet.lowerLeft.GetY(), sheet.upperRight.GetX(),
                          sheet.upperRight.GetY(), printer, false);
    return LayOutMeasuredLabels(measurer, sheet, sheet.framed || sheet.viewFramed ? &frame : nullptr);
}

T_KV_LABEL_LAYOUT CKvDispView::LayOutMeasuredLabels(CKvDispMetaFile& measurer, const PrintSheet& sheet,
                                                    CKvDispMap* frame)
{
    CKvLabelLayout labels;
    measurer.RecordLabels(&labels, false);
    if (frame)
        measurer.SetLeftOutLayer(sheet.framed ? L_FINAL_BORDER : L_TICK_MARKS);
    const CKvDisplayContext* shown = m_pMap->GetContext();
    m_pMap->SetContext(&measurer);
    m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    m_pMap->SetContext(const_cast<CKvDisplayContext*>(shown));
    auto onPage = [&measurer](const std::vector<CKvDispPoint>& outline) {
        CKvLabelLayout::Polygon polygon;
        for (const CKvDispPoint& p : outline)
            polygon.push_back(measurer.PagePoint(p));
        return polygon;
    };
    // the map's texts stay inside the frame's border, or on the page, and
    // inside the view a zoomed print clips the map to; the frame's texts
    // stay as they are, those of a view's tick marks are laid out
    if (frame) {
        measurer.SetLeftOutLayer(-1);
        measurer.RecordLabels(&labels, sheet.framed);
        frame->SetContext(&measurer);
        frame->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
        frame->SetContext(nullptr);
    }
    if (sheet.framed) {
        labels.AddArea(onPage(sheet.border));
    } else {
        const double left = measurer.GetFrameLeft(), right = measurer.GetFrameRight();
        const double top = measurer.GetFrameTop(), bottom = measurer.GetFrameBottom();
        labels.AddArea({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
        // the view's annotation stands on the page about it
        if (sheet.viewFramed)
            labels.SetGridExtent({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }
    labels.SetExtent(onPage(sheet.extent));
    if (sheet.clipped && !sheet.viewFramed)
        labels.AddArea(onPage(sheet.extent));
    // the labels of the map's data inside its neat line, a framed view's
    // edges
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetNeatLineBound(lowerLeft, upperRight);
    if (sheet.viewFramed)
        labels.SetNeatLine(onPage(sheet.extent));
    else
        labels.SetNeatLine(onPage({lowerLeft, CKvDispPoint(lowerLeft.GetX(), upperRight.GetY(), 0.0, true),
                                   upperRight, CKvDispPoint(upperRight.GetX(), lowerLeft.GetY(), 0.0, true)}));
    if (CKvDispDoc* doc = GetDispDocument())
        labels.SetAskedBlocks(doc->GetMapBoundPtr()->GetPickedBlocks());
    labels.SetGap(kLabelGap);
    labels.SetLineGap(kLineGap);
    measurer.RecordLabels(nullptr, false);
    measurer.Quit();
    return labels.LayOut(CKvDispMetaFile::S_EmOfPoints(m_nMinimalFontSize));
}

bool CKvDispView::ConfirmPrintLabels(QPrinter* printer)
{
    CKvDispMap frame(nullptr);
    const PrintSheet sheet = LayOutSheetForPrint(frame, printer);
    m_bLabelsLaidOut = false;
    if (sheet.partial && !ConfirmPartialPrint(sheet, printer))
        return false;
    m_LabelLayout = LayOutLabelsForPrint(frame, printer, sheet);
    m_bLabelsLaidOut = ConfirmLabelLayout(m_LabelLayout, false, sheet.partial);
    m_PrintLabels = m_LabelLayout;
    return m_bLabelsLaidOut;
}

bool CKvDispView::ConfirmPartialPrint(const PrintSheet& sheet, QPrinter* printer)
{
    CKvDispDoc* doc = GetDispDocument();
    const bool feet = !doc || doc->GetMapBoundPtr()->GetFeet();
    const QSizeF paper = printer ? printer->pageLayout().fullRect(QPageLayout::Inch).size() : QSizeF();
    char sizes[128];
    std::snprintf(sizes, sizeof sizes, "%.2f x %.2f in, larger than the paper's %.2f x %.2f in", sheet.mapWidth,
                  sheet.mapHeight, paper.width(), paper.height());
    const std::string text = "At the print scale " + ScaleText(m_nPlotScale, feet) + " the map is " + sizes +
                             ". The print shows the middle of the map, framed by a neat line with grid numbers of "
                             "its own, and leaves the rest out; a print scale of more " +
                             (feet ? std::string("feet to the inch") : std::string("to one")) +
                             " prints the whole map.\n\nPrint the middle of the map?";
    CKvLog::Output(text.substr(0, text.find('\n')), KVLOG_SYSTEM);
    const bool yes = KvShowMessage(text.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
    // the answer after the question, and what it does
    CKvLog::Output(text.substr(text.rfind('\n') + 1) + (yes ? " Yes." : " No: nothing is printed."), KVLOG_SYSTEM);
    return yes;
}

std::string CKvDispView::S_NamedLeftOut(const T_KV_LABEL_LAYOUT& layout, const std::string& output)
{
    CKvLog::Output("Left out of the " + output + ":" + CKvLabelLayout::S_Listed(layout.leftOutNamed), KVLOG_SYSTEM);
    // the map's own first, then those of the blocks about its own (another
    // area's, or one the neat line cuts), said as theirs
    std::vector<std::string> own, ring;
    for (size_t i = 0; i < layout.leftOutNamed.size(); ++i)
        (i < layout.leftOutOwn.size() && !layout.leftOutOwn[i] ? ring : own).push_back(layout.leftOutNamed[i]);
    const size_t ownNamed = std::min(own.size(), kLabelsNamed);
    std::string text = CKvLabelLayout::S_Named(own, ownNamed);
    if (!ring.empty()) {
        const std::string theirs = (ring.size() == 1 ? "a neighbouring block's label " : "labels of neighbouring blocks ") +
                                   CKvLabelLayout::S_Named(ring, std::max<size_t>(1, kLabelsNamed - ownNamed));
        text = own.empty() ? theirs : text + "; and " + theirs;
    }
    return text + (layout.leftOutNamed.size() > kLabelsNamed ? " (the log lists them all)" : "");
}

std::string CKvDispView::S_Compared(const T_KV_LABEL_LAYOUT& here, const std::string& hereName,
                                    const T_KV_LABEL_LAYOUT& other, const std::string& otherName)
{
    // the labels both have, by how often each has them
    auto counted = [](const std::vector<std::string>& labels) {
        std::map<std::string, int> count;
        for (const std::string& label : labels)
            ++count[label];
        return count;
    };
    auto out = [](const std::map<std::string, int>& m, const std::string& l) {
        const auto it = m.find(l);
        return it == m.end() ? 0 : it->second;
    };
    const auto hereAll = counted(here.labels), otherAll = counted(other.labels);
    const auto hereOut = counted(here.leftOut), otherOut = counted(other.leftOut);
    std::vector<std::string> keptThere, keptHere;
    for (const auto& [label, all] : hereAll) {
        const auto there = otherAll.find(label);
        if (there == otherAll.end())
            continue;
        const int both = std::min(all, there->second);
        // kept of the shared ones: the count less those left out
        const int keptH = std::max(0, both - out(hereOut, label)), keptO = std::max(0, both - out(otherOut, label));
        for (int k = keptH; k < keptO; ++k)
            keptThere.push_back(label);
        for (int k = keptO; k < keptH; ++k)
            keptHere.push_back(label);
    }
    std::string text;
    if (!keptThere.empty())
        text = "The " + otherName + " of this map kept " + CKvLabelLayout::S_Named(keptThere, kLabelsNamed) +
               ", which the " + hereName + " leaves out";
    if (!keptHere.empty())
        text += (text.empty() ? "The " + otherName + " of this map left out " : "; it left out ") +
                CKvLabelLayout::S_Named(keptHere, kLabelsNamed) + ", which the " + hereName + " keeps";
    return text.empty() ? text : text + ".";
}

std::string CKvDispView::S_NoRoom(const T_KV_LABEL_LAYOUT& layout, const std::string& where)
{
    const bool one = layout.leftOut.size() == 1;
    return std::to_string(layout.leftOut.size()) + " of the map's " + std::to_string(layout.labels.size()) +
           (one ? " labels has no room " : " labels have no room ") + where +
           (one ? " and is left out" : " and are left out");
}

bool CKvDispView::ConfirmLabelLayout(const T_KV_LABEL_LAYOUT& layout, bool picture, bool partial)
{
    const double smallest = layout.smallestFixedEm * kPointsPerInch / CKvDispMetaFile::PRINT_UNITS;
    const bool smallFrame = layout.smallestFixedEm > 0.0 && smallest < m_nMinimalFontSize - 0.05;
    if (layout.leftOut.empty() && !smallFrame && layout.gridCrowded == 0)
        return true;
    std::string text;
    CKvDispDoc* shown = GetDispDocument();
    const bool feet = !shown || shown->GetMapBoundPtr()->GetFeet();
    if (!layout.leftOut.empty()) {
        const std::string what = picture ? "picture" : "print";
        const std::string fewer = feet ? "fewer feet to the inch" : "less to one";
        text = S_NoRoom(layout, "at this print scale with the Minimal Font Size " + std::to_string(m_nMinimalFontSize)) +
               " of the " + what + ": " + S_NamedLeftOut(layout, what) + ". ";
        if (std::find(layout.leftOutOwn.begin(), layout.leftOutOwn.end(), true) == layout.leftOutOwn.end() &&
            layout.leftOutOwn.size() == layout.leftOut.size())
            text += "The map's own blocks keep all their labels. ";
        // the middle of a larger map fills the page at any print scale:
        // fewer feet to the inch prints less of the map, not more labels
        text += partial ? "A smaller Minimal Font Size keeps more of them on this page; a print scale of " + fewer +
                              " prints less of the map."
                        : "A print scale of " + fewer + ", or a smaller Minimal Font Size, keeps more of them.";
        if (!picture && m_CgmLabels)
            if (const std::string compared = S_Compared(layout, "print", *m_CgmLabels, "CGM"); !compared.empty())
                text += " " + compared;
    }
    if (smallFrame) {
        char size[32];
        std::snprintf(size, sizeof size, "%.1f", smallest);
        text += std::string(text.empty() ? "" : "\n\n") + "The frame's smallest texts are printed at " + size +
                " points: the page has no room to grow them to " + std::to_string(m_nMinimalFontSize) + ".";
    }
    if (layout.gridCrowded > 0) {
        text += std::string(text.empty() ? "" : "\n\n") +
                "The grid's annotation has no room beside the map's neat line at this print scale: " +
                std::to_string(layout.gridCrowded) +
                (layout.gridCrowded == 1 ? " of its texts is" : " of its texts are") +
                " printed over the map's lines or labels. A print scale of more " +
                (feet ? "feet to the inch" : "to one") + " gives them room.";
    }
    text += picture ? "\n\nSave the picture all the same?" : "\n\nPrint the map all the same?";
    return KvShowMessage(text.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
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
    PrintSheet page;
    page.unitsPerInch = unitsPerInch;
    page.skew = skew;
    SetUpPrintPage(measurer, m_bTrueType, page);
    measurer.SetMinimalFontSize(0);
    CKvDispPoint lowerLeft, upperRight;
    GetMapBoundForPlot(lowerLeft, upperRight);
    measurer.BeginMeasure(lowerLeft.GetX(), lowerLeft.GetY(), upperRight.GetX(), upperRight.GetY(), printer, false);
    T_KV_FRAME_PAGE framePage;
    // the border keeps the grid's annotation's room about the map
    framePage.mapRoom = GridRoomForPrint(measurer);
    const int layer = L_FINAL_BORDER;
    measurer.WriteTagInfo(1, &layer);

    framePage.printScale = m_nPlotScale;
    framePage.unitsPerInch = unitsPerInch;
    // the cell of a text whose em is the minimal font size
    framePage.minimalCell =
        m_bTrueType ? measurer.CellOfPoints(m_nMinimalFontSize) / CKvDispMetaFile::PRINT_UNITS : 0.0;
    QRectF area = printer ? printer->pageLayout().paintRect(QPageLayout::Inch) : QRectF();
    const QSizeF paper = printer ? printer->pageLayout().fullRect(QPageLayout::Inch).size() : QSizeF();
    // the room the print settings fitted the sheet into
    framePage.width = std::min(area.width(), paper.width() - CKvGuiPrintControl::m_fMargin);
    framePage.height = std::min(area.height(), paper.height() - CKvGuiPrintControl::m_fMargin);
    // with the border grown about the map into the margin the print
    // settings keep for that annotation
    framePage.pageWidth = area.width();
    framePage.pageHeight = area.height();
    framePage.lineUnit = static_cast<double>(measurer.GetLineWidthUnit()) / CKvDispMetaFile::PRINT_UNITS;
    framePage.measure = [&measurer](CKvDisplayItem& item, double& cell) {
        item.Draw(&measurer);
        return measurer.TakeMeasure(cell);
    };
    const bool laidOut = finalBorder->LayOutForPrint(frame, doc->GetMapBoundPtr(), framePage, border);
    measurer.Quit();
    return laidOut;
}

T_KV_PAGE_SIDES CKvDispView::GridRoomForPrint(CKvDispMetaFile& measurer)
{
    if (!m_bTrueType || !m_pMap)
        return T_KV_PAGE_SIDES();
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetNeatLineBound(lowerLeft, upperRight);
    CKvLabelLayout grid;
    measurer.RecordLabels(&grid, false);
    const CKvDisplayContext* shown = m_pMap->GetContext();
    m_pMap->SetContext(&measurer);
    m_pMap->Draw(L_TICK_MARKS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    m_pMap->SetContext(const_cast<CKvDisplayContext*>(shown));
    measurer.RecordLabels(nullptr, false);
    double cell = 0.0;
    measurer.TakeMeasure(cell); // what the ticks drew is none of the frame's
    CKvLabelLayout::Polygon neatLine;
    for (const CKvDispPoint& p : {lowerLeft, CKvDispPoint(lowerLeft.GetX(), upperRight.GetY(), 0.0, true), upperRight,
                                  CKvDispPoint(upperRight.GetX(), lowerLeft.GetY(), 0.0, true)})
        neatLine.push_back(measurer.PagePoint(p));
    grid.SetNeatLine(neatLine);
    grid.SetGap(kLabelGap);
    grid.SetLineGap(kLineGap);
    const T_KV_PAGE_SIDES reach = grid.LayOut(CKvDispMetaFile::S_EmOfPoints(m_nMinimalFontSize)).gridReach;
    // the gap a label keeps from the border's line, and as much again to
    // spare
    auto room = [](double r) {
        return r > 0.0 ? (r + 2.0 * kLabelGap) / CKvDispMetaFile::PRINT_UNITS : 0.0;
    };
    return {room(reach.left), room(reach.bottom), room(reach.right), room(reach.top)};
}

bool CKvDispView::LayOutViewFrame(CKvDispMap& frame, const std::vector<CKvDispPoint>& extent,
                                  std::shared_ptr<CKvMapBounds>& view)
{
    CKvDispDoc* doc = GetDispDocument();
    CKvLayerMgr* layers = doc ? doc->GetLayerManager() : nullptr;
    auto* ticks = layers ? dynamic_cast<CKvTickMarkLayer*>(layers->GetLayer(L_TICK_MARKS)) : nullptr;
    if (!ticks || extent.empty())
        return false;
    // the map's bounds cut to the view: a grid rectangle
    double x0 = extent[0].GetX(), y0 = extent[0].GetY(), x1 = x0, y1 = y0;
    for (const CKvDispPoint& p : extent) {
        x0 = std::min(x0, p.GetX());
        y0 = std::min(y0, p.GetY());
        x1 = std::max(x1, p.GetX());
        y1 = std::max(y1, p.GetY());
    }
    view = std::make_shared<CKvMapBounds>(*doc->GetMapBoundPtr());
    view->SetMinXY(CKvDispPoint(x0, y0, 0.0, true));
    view->SetMaxXY(CKvDispPoint(x1, y1, 0.0, true));
    view->SetXYBounded(true);
    view->PopulateLL();
    return ticks->LayOutForView(frame, view.get());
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
    // the page's picture is kept in the work folder: refused before the
    // dialogs without one
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return;
    m_bPrintDirect = direct;
    const bool prepared = m_pMap && OnPreparePrinting(false);
    m_bPrintDirect = false;
    if (!prepared)
        return;
    QPrinter* printer = GetPrinter();
    const auto say = [](const std::string& failure) {
        const std::string text = "The map could not be printed" + failure;
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    };
    // a map whose swap files cannot be read prints no page
    std::string refused;
    bool confirmed = false;
    try {
        OnBeginPrinting(printer);
        // What the page can hold is said before the job begins.
        confirmed = ConfirmPrintLabels(printer);
    } catch (const CKvUvException& e) {
        refused = e.GetErrorMessage(false, false);
        say(": " + refused);
    }
    if (!confirmed) {
        m_bLabelsLaidOut = false;
        OnEndPrinting(false);
        return;
    }
    // A PDF file is written whole or not at all, and a refusal is said with
    // the file and its cause: the printer's engine, which says nothing of a
    // file it could not write, writes a staged copy that then goes to its
    // place through a temporary.
    const QString target = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    StagedFile staged;
    const bool staging = !target.isEmpty() && staged.Open();
    if (staging)
        printer->setOutputFileName(QString::fromStdString(staged.path));
    QPainter painter;
    const bool begun = painter.begin(printer);
    bool drawn = false;
    if (begun) {
        try {
            OnPrint(&painter, printer, false);
        } catch (const CKvUvException& e) {
            refused = e.GetErrorMessage(false, false);
        }
        const bool page = m_bPrinted;
        drawn = painter.end() && page && refused.empty();
    }
    std::string failure;
    if (staging) {
        // the staged copy whole (its folder may be full too), then in place
        failure = drawn ? CKvGuiPrintControl::S_PrintFailure(printer, begun) : std::string();
        printer->setOutputFileName(target);
        std::string bytes, error;
        // a page that was not drawn was said already
        if (drawn && failure.empty()) {
            int unread = 0;
            if (!kvfs::ReadFile(staged.path, bytes, &unread))
                error = "the printer's page could not be read back from " + staged.path + ": " +
                        std::strerror(unread);
            else if (bytes.empty())
                error = "the printer's page could not be made in " + kvfs::TempFolder();
            else
                kvfs::WriteFileAtomic(target.toStdString(), bytes, &error);
        }
        if (!error.empty())
            failure = " to " + target.toStdString() + ": " + error;
        else if (!failure.empty())
            failure = ": " + failure;
    } else if (failure = CKvGuiPrintControl::S_PrintFailure(printer, begun); !failure.empty()) {
        failure = ": " + failure;
    }
    if (!refused.empty())
        failure = ": " + refused;
    if (!failure.empty())
        say(failure);
    m_bLabelsLaidOut = false;
    OnEndPrinting(false);
}

void CKvDispView::OnFilePrintPreview()
{
    if (!m_pMap || !CKvUtRegistry::S_CommandHasWorkFolder())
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
        // The preview paints its pages through a picture engine; its Print
        // paints the printer's own, after the check of File > Print.
        const QPaintEngine* engine = target->paintEngine();
        const bool previewing = engine && engine->type() == QPaintEngine::Picture;
        if (!previewing) {
            if (!ConfirmPrintLabels(target))
                return;
            m_bPrinted = false;
        }
        QPainter painter(target);
        OnPrint(&painter, target, previewing);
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
