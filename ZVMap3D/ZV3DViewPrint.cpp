// Printing, print preview and copy of the 3-D view: the whole map drawn a
// second time into an off-screen bitmap with a rendering context of its
// own, placed on the page with a frame and the title line; the copy takes
// the view's picture from its framebuffer.
#include "ZV3DView.h"

#include "ZV3DDoc.h"
#include "ZV3DGeometry.h"

#include "KvDbInfo.h"
#include "KvDispGL3D.h"
#include "KvDispGLDevice.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvSettings.h"
#include "kvmsgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

// White is entry 7 of this palette (8 is its grey).
constexpr int kZV3DWhite = 7;
constexpr KVCulture kZV3DPrintCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

void ZV3DReport(const char* caption, const std::string& reason)
{
    KvShowMessage(reason.empty() ? caption : reason.c_str(), caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

} // namespace

std::string CZV3DView::TitleLine() const
{
    const CZV3DDoc* doc = GetDocument();
    return "3D view of " + (doc ? doc->GetTitle() : std::string()) + " provided by Korvane Inc.";
}

void CZV3DView::AddTitleToPainter(QPainter& painter, int width, int height) const
{
    const QPoint at(static_cast<int>(0.1 * width), static_cast<int>(0.02 * height));
    // A device's own colours: black text on an opaque white ground, readable
    // on the screen's background too.
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(painter.transform().inverted().map(at), QString::fromStdString(TitleLine()));
}

QImage CZV3DView::RenderOffscreen(bool forPrint)
{
    const int width = GetGLWindow()->GetWidth();
    const int height = GetGLWindow()->GetHeight();
    if (!m_pMap || !IsGLCreated())
        return QImage();
    CKvDispGL3D* gl = GetGL3D();
    auto device = std::make_unique<CKvGLOffscreenDevice>();
    if (!device->SetSize(width, height)) {
        KvShowMessage("Print/Print Preview - Create DIB Failed", "", KV_MB_OK);
        return QImage();
    }
    const QSurfaceFormat format = CKvGLDevice::BitmapFormat();
    if (!device->ChoosePixelFormat(format)) {
        ZV3DReport("Print/Print Preview - Specify Device Context's Pixel Format", "");
        return QImage();
    }
    if (!device->SetPixelFormat(format)) {
        ZV3DReport("Print/Print Preview - Set Device Context's Pixel Format", "");
        return QImage();
    }
    QOpenGLContext* context = device->CreateRenderContext();
    if (!context) {
        ZV3DReport("Print/Print Preview - Create OpenGL Rendering Context", "");
        return QImage();
    }
    // A context of the bitmap's own with the view's position, light and
    // colours: the view's context keeps its window and its display lists.
    CKvDispGL3D off;
    off.SetRotTransVals(gl->GetGL3DCubePara(GL3D_ROT_X), gl->GetGL3DCubePara(GL3D_ROT_Y),
                        gl->GetGL3DCubePara(GL3D_ROT_Z), gl->GetGL3DCubePara(GL3D_TRANS_X),
                        gl->GetGL3DCubePara(GL3D_TRANS_Y), gl->GetGL3DCubePara(GL3D_TRANS_Z), gl->GetLightPos(0),
                        gl->GetLightPos(1), gl->GetLightPos(2));
    off.SetGL3DCenter(gl->GetGL3DCenter(0), gl->GetGL3DCenter(1), gl->GetGL3DCenter(2));
    off.SetLightFlag(gl->GetLightFlag());
    off.SetDynRotTextFlag(gl->GetDynRotTextFlag());
    off.SetBKColor(gl->GetBKColor());
    off.SetDispContext(device.get());
    off.SetRenderContext(context);
    QImage picture;
    if (!device->MakeCurrent(context)) {
        ZV3DReport("Print/Print Preview - Make OpenGL Rendering Context Current", "");
    } else {
        off.Resize(0, 0, width, height);
        off.CreateCharDisplayList();
        off.CreateSymbolDisplayList();
        m_pMap->SetContext(&off);
        int colour = 0;
        if (CZV3DDoc* doc = GetDocument())
            colour = doc->GetUserInt("BACKGRD_COLOR", 0);
        if (forPrint && m_bPrintWhite && colour != kZV3DWhite)
            off.SetBKColor(static_cast<KVColor>(kZV3DWhite));
        m_pMap->Draw(L_ALL_LAYERS, 99, 99, kZV3DPrintCultures, false);
        m_pMap->Redraw(L_ALL_LAYERS, 99, 99, kZV3DPrintCultures);
        off.Render();
        picture = device->GrabImage().convertToFormat(QImage::Format_RGB888);
        device->MakeCurrent(context);
    }
    m_pMap->SetContext(gl);
    device->DoneCurrent();
    device->DeleteRenderContext(context);
    off.SetRenderContext(nullptr);
    off.SetDispContext(nullptr);
    // The map's display lists were compiled in the bitmap's context: the
    // screen compiles them again in its own.
    RedrawAll3D();
    return picture;
}

bool CZV3DView::PrintPage(QPainter& painter, QPrinter& printer)
{
    const QImage picture = RenderOffscreen(true);
    if (picture.isNull())
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int pageWidth = page.width();
    const int pageHeight = page.height();
    const ZV3DPlacement place = ZV3DPlacePicture(picture.width(), picture.height(), pageWidth, pageHeight);
    if (place.width <= 0 || place.height <= 0) {
        KvShowMessage("Failed to StretchDIBits", "", KV_MB_OK);
        return false;
    }
    const QRect target(place.left, place.top, place.width, place.height);
    painter.drawImage(target, picture);
    painter.drawPolyline(QPolygon({target.topLeft(), QPoint(target.right(), target.top()), target.bottomRight(),
                                   QPoint(target.left(), target.bottom()), target.topLeft()}));
    AddTitleToPainter(painter, pageWidth, pageHeight);
    return true;
}

void CZV3DView::OnPrint()
{
    QPrinter* printer = GetPrinter();
    QPrintDialog dialog(printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    PrintPage(painter, *printer);
    painter.end();
}

void CZV3DView::OnPrintPreview()
{
    QPrinter* printer = GetPrinter();
    QPrintPreviewDialog preview(printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter painter(p);
        PrintPage(painter, *p);
    });
    preview.exec();
}

bool CZV3DView::CheckViewingArea()
{
    const QScreen* screen = GetGLWindow()->screen();
    if (!screen) {
        m_bInsideScreen = true;
        return true;
    }
    const QRect desktop = screen->geometry();
    const QRect view(GetGLWindow()->mapToGlobal(QPoint(0, 0)), GetGLWindow()->size());
    m_bInsideScreen = view.left() >= desktop.left() - 10 && view.top() >= desktop.top() - 10 &&
                      view.right() + 1 <= desktop.right() + 1 + 10 && view.bottom() + 1 <= desktop.bottom() + 1 + 10;
    return m_bInsideScreen;
}

QImage CZV3DView::CopyPicture()
{
    const QImage shown = GetGLWindow()->GrabImage();
    if (shown.isNull())
        return QImage();
    const int width = static_cast<int>(0.97 * GetGLWindow()->width());
    const int height = static_cast<int>(0.97 * GetGLWindow()->height());
    QImage picture = shown.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    AddTitleToPainter(painter, width, height);
    return picture;
}

void CZV3DView::OnEditCopy()
{
    if (!CheckViewingArea())
        KvShowMessage("The whole 3D viewing area needs to be in the desktop.\nOtherwise the copy may not work correctly.",
                      "", KV_MB_OK);
    const QImage picture = CopyPicture();
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && !picture.isNull())
        clipboard->setImage(picture);
}
