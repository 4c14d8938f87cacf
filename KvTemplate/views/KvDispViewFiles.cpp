// The map view's files: the picture of the printed page (SVG in place of an
// enhanced metafile), the program's map file with its label offsets (older
// files converted once), the preparation of a DXF overlay, and the CGM file
// of the map at a scale the sizing dialog asks.
#include "KvDispView.h"

#include "KvDispCGM.h"
#include "KvDispDoc.h"
#include "KvDispFileIO.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispMetaFile.h"
#include "KvGuiSizingDlg.h"
#include <algorithm>
#include <cstdio>
#include "KvLog.h"
#include "KvMapFileSet.h"
#include "KvUvException.h"
#include "kvfs.h"
#include "kvmsgbox.h"

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

// The document learns the title stored in a map file it loads.
class DocumentTitle : public CKvDispFileIOParent
{
public:
    explicit DocumentTitle(CDocument* document) : m_pDocument(document) {}
    void SetDocumentTitle(const std::string& title) override
    {
        if (m_pDocument)
            m_pDocument->SetTitle(title);
    }

private:
    CDocument* m_pDocument;
};

void LogSaved(const std::string& path)
{
    CKvLog::Output("Saving map to - " + kvfs::NativePath(path) + " - is completed successfully.", KVLOG_SYSTEM);
}

} // namespace

bool CKvDispView::S_AskToConvert(const std::string& path)
{
    const std::string question = "The map file " + kvfs::NativePath(path) +
                                 " was saved by an older version.\nDo you want to convert it to the "
                                 "current version? (No opens it as it is and leaves the file unchanged.)";
    const unsigned buttons = KV_MB_YESNO | KV_MB_ICONQUESTION | KV_MB_DEFBUTTON2;
    return KvShowMessage(question.c_str(), "", buttons) == KV_IDYES;
}

void CKvDispView::S_MapSaved(const std::string& path)
{
    CDocument::S_AddToRecentFileList(path);
    LogSaved(path);
}

bool CKvDispView::BuildCGM(int state, const std::string& path, const std::string& fileName)
{
    if (!m_pMap)
        return false;
    const size_t slash = path.find_last_of("\\/");
    const std::string file = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + fileName;
    CKvDispDoc* doc = GetDispDocument();
    CKvMapBounds bounds = doc ? *doc->GetMapBoundPtr() : CKvMapBounds();
    const double skew = bounds.GetMapCenterAngle();
    m_bFullMap = true;
    if (m_nZoomIndex > 0)
        m_bFullMap = KvShowMessage("This is a zoomed map. Would you like to create CGM of the full map?", "",
                                   KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
    const bool templates = state == CKvDispDoc::STATE_REGION_TEMPLATE || state == CKvDispDoc::STATE_AREA_TEMPLATES;
    const int unit = bounds.GetFeet() ? 0 : 1;
    CKvDispPoint lowerLeft, upperRight;
    CKvGuiSizingDlg dialog(this);
    dialog.SetUnit(unit);
    if (m_bFullMap && !templates)
        m_pMap->GetExtMapBound(lowerLeft, upperRight);
    else if (m_bFullMap)
        m_pMap->GetMapBound(lowerLeft, upperRight);
    else
        m_pMap->GetViewPort(lowerLeft, upperRight);
    dialog.SetBounds(CMinMax2Dd_t(lowerLeft, upperRight));
    if (m_bFullMap && !templates)
        dialog.SetScale(bounds.GetScale());
    else
        dialog.CalculateScaleClosed();
    dialog.IsCGM(true);
    if (dialog.DoModal() != kvui::IDOK)
        return false;

    CKvDispCGM cgm;
    cgm.SetIsOpenGL(false);
    cgm.SetScale(dialog.GetScale());
    cgm.SetDarkInGray(dialog.GetGrayMode());
    cgm.SetSkewAngle(skew);
    cgm.SetFontIndex(1);
    // A zoomed map answered No is the view framed by its own tick marks, as
    // its print is: the picture is the view port grown to hold their
    // annotation (the sizing dialog sized the view alone), rather than the
    // view port, so that the grid numbers stand outside it on every edge.
    CKvDispMap frame(nullptr);
    std::shared_ptr<CKvMapBounds> view;
    const bool framed = !m_bFullMap && !templates &&
                        LayOutViewFrame(frame, {lowerLeft, upperRight}, view);
    CKvDispPoint neatLow, neatHigh;
    if (framed) {
        cgm.SetFramedView(lowerLeft, upperRight);
        cgm.FitFrame(frame, dialog.GetTrueTypeFont(), dialog.GetLandScapeMode(), unit, lowerLeft, upperRight);
    } else {
        m_pMap->GetNeatLineBound(neatLow, neatHigh);
        cgm.SetNeatLine(neatLow, neatHigh);
    }
    cgm.SetAskedBlocks(bounds.GetPickedBlocks());
    // the map cut to the view without its own tick marks, then the view's;
    // a map whose swap files cannot be read is no whole picture: the cause
    const auto draw = [&]() -> std::string {
        std::string refused;
        cgm.SetClipToView(framed);
        cgm.SetLeftOutLayer(framed ? L_TICK_MARKS : -1);
        m_pMap->SetContext(&cgm);
        try {
            m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures,
                         false);
        } catch (const CKvUvException& e) {
            refused = e.GetErrorMessage(false, false);
        }
        m_pMap->SetContext(m_bGLCreated ? m_pGL : nullptr);
        cgm.SetClipToView(false);
        cgm.SetLeftOutLayer(-1);
        if (framed && refused.empty()) {
            frame.SetContext(&cgm);
            frame.Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
            frame.SetContext(nullptr);
        }
        return refused;
    };
    const float minX = static_cast<float>(lowerLeft.GetX()), minY = static_cast<float>(lowerLeft.GetY());
    const float maxX = static_cast<float>(upperRight.GetX()), maxY = static_cast<float>(upperRight.GetY());
    // the framed view's picture holds its frame; any other stands in the
    // middle of the page by what it draws
    std::string refused;
    if (!framed)
        refused = cgm.CentreOnDrawing(minX, minY, maxX, maxY, dialog.GetTrueTypeFont(), dialog.GetLandScapeMode(),
                                      m_nZoomIndex != 0, unit, draw);
    const std::string native = kvfs::NativePath(file);
    bool written = refused.empty() &&
                   cgm.OpenCGMFile(minX, minY, maxX, maxY, native, "myTitle", dialog.GetTrueTypeFont(),
                                   dialog.GetColorMode(), dialog.GetLandScapeMode(), m_nZoomIndex != 0, unit);
    if (written)
        refused = draw();
    if (!refused.empty()) {
        KvShowMessage(("The CGM file " + native + " could not be written: " + refused).c_str(), "", KV_MB_OK);
        return false;
    }
    if (written) {
        // the labels the page has no room for are said before the file is
        // written; No writes nothing
        const T_KV_LABEL_LAYOUT& layout = cgm.LayOutTexts();
        const std::string compared = m_PrintLabels ? S_Compared(layout, "CGM", *m_PrintLabels, "print") : std::string();
        m_CgmLabels = layout;
        if (!layout.leftOut.empty()) {
            char points[16];
            std::snprintf(points, sizeof points, "%g", CKvDispCGM::READABLE_POINTS);
            // LibreOffice fits the picture to its page whatever the scale:
            // what keeps more is less of the map on the page
            const std::string text =
                S_NoRoom(layout, std::string("on the CGM's page, in texts of ") + points +
                                     " points or more (LibreOffice fits the picture to its page: its scale changes "
                                     "little of that room),") +
                " of it: " + S_NamedLeftOut(layout, "CGM") +
                ". A CGM of a zoomed view of the map (Map > Zoom Area, and No to the full map) keeps more of "
                "them." + (compared.empty() ? std::string() : " " + compared) + "\n\nWrite the CGM without them?";
            if (KvShowMessage(text.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
                return false; // the file is left unwritten
        }
        written = cgm.CloseCGMFile();
    }
    // A file that could not be written is said so, and none is left.
    if (!written) {
        KvShowMessage(("The CGM file " + native + " could not be written: " + cgm.Error()).c_str(), "", KV_MB_OK);
        return false;
    }
    LogSaved(file);
    return true;
}

void CKvDispView::BuildEMF(const std::string& path)
{
    if (!m_pMap)
        return;
    // The window in thousandths of an inch (the DC's MM_HIENGLISH units).
    const int dpi = std::max(1, logicalDpiY());
    const CRect client = GetClientRect();
    const double right = client.Width() * 1000.0 / dpi, bottom = -client.Height() * 1000.0 / dpi;
    CKvDispPoint lowerLeft, upperRight;
    GetMapBoundForPlot(lowerLeft, upperRight);
    auto* picture = new CKvDispMetaFile();
    picture->SetIsOpenGL(false);
    picture->SetFontIndex(1);
    m_bBlackWhite = false;
    CMinMax2Dd_t extent;
    bool cancelled = true, trueType = false, colour = false, landscape = false, grey = false;
    const int scale = GetScaleForPlot(extent, m_bBlackWhite, cancelled, trueType, colour, landscape, grey,
                                      m_nMinimalFontSize);
    if (cancelled) {
        delete picture;
        return;
    }
    GetMapBoundForPlot(lowerLeft, upperRight);
    picture->SetScale(scale);
    picture->SetTrueTypeFont(trueType);
    picture->SetMinimalFontSize(m_nMinimalFontSize);
    // the texts laid out for the picture as for a printed page
    T_KV_LABEL_LAYOUT layout;
    if (trueType) {
        CKvDispMetaFile measurer(std::string{});
        measurer.SetIsOpenGL(false);
        measurer.SetFontIndex(1);
        measurer.SetScale(scale);
        measurer.SetTrueTypeFont(true);
        measurer.SetMinimalFontSize(0);
        measurer.BeginMeasure(lowerLeft.GetX(), lowerLeft.GetY(), upperRight.GetX(), upperRight.GetY(), nullptr, true);
        PrintSheet sheet;
        const double x0 = lowerLeft.GetX(), y0 = lowerLeft.GetY(), x1 = upperRight.GetX(), y1 = upperRight.GetY();
        sheet.extent = {CKvDispPoint(x0, y0, 0.0, true), CKvDispPoint(x0, y1, 0.0, true),
                        CKvDispPoint(x1, y1, 0.0, true), CKvDispPoint(x1, y0, 0.0, true)};
        layout = LayOutMeasuredLabels(measurer, sheet, nullptr);
        if (!ConfirmLabelLayout(layout, true)) {
            delete picture;
            return;
        }
    }
    const size_t dot = path.find_last_of('.');
    const std::string file = (dot == std::string::npos ? path : path.substr(0, dot)) + ".emf";
    picture->SaveEMF(lowerLeft.GetX(), lowerLeft.GetY(), upperRight.GetX(), upperRight.GetY(), 0.0, 0.0, right,
                     bottom, file, nullptr, colour, trueType, m_nZoomIndex != 0);
    picture->SetLabelLayout(&layout);
    m_pMap->SetContext(picture);
    m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    picture->SetLabelLayout(nullptr);
    const bool written = picture->CloseEMF();
    picture->Quit();
    delete picture;
    m_pMap->SetContext(m_bGLCreated ? m_pGL : nullptr);
    if (written)
        LogSaved(path);
}

bool CKvDispView::SaveMapToFile(const std::string& path, bool r5)
{
    m_strMapFileError.clear();
    if (!m_pMap)
        return false;
    bool own = false;
    if (!S_SaveMapFile(m_pMap, path, r5, m_strMapFileError, &own))
        return false;
    if (own)
        S_MapSaved(path);
    return true;
}

bool CKvDispView::S_SaveMapFile(CKvDispMap* map, const std::string& path, bool r5, std::string& error, bool* own)
{
    error.clear();
    if (own)
        *own = false;
    // A save of its own writes the drawing and its label offsets as one set;
    // in a caller's set the caller commits and says the save.
    if (map->GetFileSet())
        return S_WriteMapFile(map, path, r5, error);
    CKvMapFileSet set(path, map, nullptr);
    if (!set.Open() || !S_WriteMapFile(map, path, r5, error) || !set.Commit()) {
        if (error.empty())
            error = set.Error();
        return false;
    }
    if (own)
        *own = true;
    return true;
}

bool CKvDispView::S_WriteMapFile(CKvDispMap* map, const std::string& path, bool r5, std::string& error)
{
    CKvDispFileIO file(map);
    file.SaveR5Map(r5);
    if (r5)
        file.SetCurVer(CKvDispFileIO::MAP_FILE_R5_VERSION);
    // SaveFile gives the map its context back
    if (!file.SaveFile(path)) {
        // a map file that could not be written is no saved map
        error = file.Error();
        return false;
    }
    map->SetOffsetFileName(path);
    // Label offsets that could not be written make the save fail too, where
    // they were passed over; a set without them leaves their file as it is.
    if (map->GetFileSet()->Holds(kvfs::NativePath(map->GetOffsetFileName())) && map->SaveOffsetItems() < 0) {
        error = map->GetOffsetSaveError();
        return false;
    }
    return true;
}

bool CKvDispView::LoadMapFromFile(const std::string& path)
{
    return ReadMapFile(path) == MapRead::Current;
}

CKvDispView::MapRead CKvDispView::ReadMapFile(const std::string& path)
{
    if (!m_pMap)
        return MapRead::Failed;
    DocumentTitle title(GetDocument());
    MapRead read = MapRead::Failed;
    try {
        read = S_ReadMapFile(m_pMap, path, &title);
        if (read == MapRead::Failed)
            return read;
        m_pMap->SetContext(m_bGLCreated ? m_pGL : nullptr);
        m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    } catch (const CKvUvException& e) {
        // Departs from letting it reach the loop's "Unhandled Exception": a
        // display file that cannot be written ends the open, said with its cause.
        m_pMap->Clear(true);
        const std::string text = "The map " + kvfs::NativePath(path) + " cannot be opened: " +
                                 e.GetErrorMessage(false, false);
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONERROR);
        return MapRead::Failed;
    }
    if (CKvDispDoc* doc = GetDispDocument())
        doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    ResetZoom();
    FitMapIntoView();
    return read;
}

CKvDispView::MapRead CKvDispView::S_ReadMapFile(CKvDispMap* map, const std::string& path, CKvDispFileIOParent* title)
{
    bool converted = false;
    // An older file is converted once, after the user agreed (the file is
    // rewritten only then): when the file saved back still reads as older,
    // the load stops instead of converting again.
    for (int pass = 0; pass < 2; ++pass) {
        map->Clear(true);
        map->SetOffsetFileName(path);
        map->LoadOffsetItems();
        // Damaged offsets are said (a rebuild would put the moved labels back
        // without a word), and their file is kept as it is.
        const std::string offsetError = map->GetOffsetFileError();
        if (pass == 0 && !offsetError.empty()) {
            const std::string text = "The label offset file " + kvfs::NativePath(map->GetOffsetFileName()) +
                                     " cannot be read: " + offsetError +
                                     ".\nThe map opens as it was saved; labels moved before are drawn at their "
                                     "first places when the map is rebuilt. The file is left as it is.";
            CKvLog::Output(text, KVLOG_SYSTEM, true);
            KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
        }
        CKvDispFileIO file(map);
        file.SetParent(title);
        if (!file.LoadFile(path)) {
            map->Clear(true); // nothing of a file read in part is kept
            return MapRead::Failed;
        }
        if (file.IsLatestVersion())
            return converted ? MapRead::Converted : MapRead::Current;
        if (pass > 0)
            break;
        if (!S_AskToConvert(path))
            return MapRead::Current;
        // the drawing and its offsets as one set; damaged offsets stay out of it
        CKvMapFileSet set(path, map, nullptr, offsetError.empty());
        std::string error;
        converted = set.Open() && S_WriteMapFile(map, path, false, error) && set.Commit();
        if (!converted && error.empty())
            error = set.Error();
        if (converted) {
            S_MapSaved(path);
            continue;
        }
        KvShowMessage(("The map file " + kvfs::NativePath(path) + " could not be converted to the current layout: " +
                       error + ".\nIt is opened as it is.")
                          .c_str(),
                      "", KV_MB_OK);
        return MapRead::Current;
    }
    KvShowMessage(
        ("The map file " + kvfs::NativePath(path) + " could not be converted to the current layout.").c_str(), "",
        KV_MB_OK);
    return MapRead::Failed;
}

void CKvDispView::LoadOffsetItems()
{
    if (m_pMap)
        m_pMap->LoadOffsetItems();
}

bool CKvDispView::LoadDXF(const std::string&, bool clear, bool ask)
{
    if (!m_pMap)
        return true;
    m_pMap->SetContext(m_bGLCreated ? m_pGL : nullptr);
    if (clear) {
        m_pMap->Clear(true);
    } else if (ask) {
        const int answer = KvShowMessage(
            "If you wish to Overlay the new data, Press Yes.\nIf you want replace the old data with the new data, "
            "Press No.",
            "Overlay New Data?", KV_MB_YESNO);
        if (answer == KV_IDNO)
            m_pMap->Clear(true);
    }
    return true;
}
