// CKvOffScreenRender: the off-screen bitmap (a framebuffer object on an
// off-screen surface with a rendering context of its own), the map drawn
// into it, and the bitmap files written from it or from a window.
#include "KvOffScreenRender.h"

#include "KvDispGL.h"
#include "KvDispGLDevice.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvOffScreenDib_p.h"
#include "kvmsgbox.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QPixmap>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWidget>

namespace {

// Pixels of a window's drawing area.
int PixelWidth(const QWidget* w)
{
    return static_cast<int>(w->width() * w->devicePixelRatioF() + 0.5);
}

int PixelHeight(const QWidget* w)
{
    return static_cast<int>(w->height() * w->devicePixelRatioF() + 0.5);
}

} // namespace

CKvOffScreenRender::CKvOffScreenRender(QWidget* target, CKvDispMap* map)
    : m_pMap(map), m_pGL(new CKvDispGL()), m_pTarget(target)
{
}

CKvOffScreenRender::~CKvOffScreenRender()
{
    DeleteOffScreen();
    delete m_pGL;
}

int CKvOffScreenRender::ScreenBitCount()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() >= 32 ? 32 : 24;
}

void CKvOffScreenRender::GetError(const char* caption) const
{
    std::string text = m_pBitmap ? m_pBitmap->GetLastError() : std::string();
    if (text.empty())
        text = "OpenGL is not available on this display.";
    KvShowMessage(text.c_str(), caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

bool CKvOffScreenRender::SaveBitmap(const std::string& file)
{
    if (!m_pTarget || !m_pMap)
        return false;
    if (!CreateOffScreen()) {
        DeleteOffScreen();
        return false;
    }
    RenderMap();
    const QImage picture = m_pBitmap->GrabImage();
    const bool written = CopyDCToDIBFile(file.c_str(), picture, 24);
    DeleteOffScreen();
    return written;
}

bool CKvOffScreenRender::CreateOffScreen()
{
    m_pBitmap = new CKvGLOffscreenDevice();
    if (!OffscreenCreateDIB())
        return false;
    if (!OffscreenSetDCPixelFormat())
        return false;
    m_pContext = m_pBitmap->CreateRenderContext();
    if (!m_pContext) {
        GetError("Offscreen Render - Create OpenGL Rendering Context");
        return false;
    }
    m_pGL->SetDispContext(m_pBitmap);
    m_pGL->SetRenderContext(m_pContext);
    if (!m_pBitmap->MakeCurrent(m_pContext)) {
        GetError("Offscreen Render - Make OpenGL Rendering Context Current");
        return false;
    }
    return true;
}

bool CKvOffScreenRender::OffscreenCreateDIB()
{
    m_nWidth = PixelWidth(m_pTarget);
    m_nHeight = PixelHeight(m_pTarget);
    if (!m_pBitmap->SetSize(m_nWidth, m_nHeight)) {
        KvShowMessage("Offscreen Render - Create DIB Failed", "", KV_MB_OK);
        return false;
    }
    m_pGL->Resize(0, 0, m_nWidth, m_nHeight);
    return true;
}

bool CKvOffScreenRender::OffscreenSetDCPixelFormat()
{
    const QSurfaceFormat format = CKvGLDevice::BitmapFormat();
    if (!m_pBitmap->ChoosePixelFormat(format)) {
        GetError("Offscreen Render - Specify Device Context's Pixel Format");
        return false;
    }
    if (!m_pBitmap->SetPixelFormat(format)) {
        GetError("Offscreen Render - Set Device Context's Pixel Format");
        return false;
    }
    return true;
}

void CKvOffScreenRender::RenderMap()
{
    // display lists belong to the rendering context: compile them here too
    m_pGL->CreateCharDisplayList();
    m_pGL->CreateSymbolDisplayList();
    CKvDisplayContext* installed = const_cast<CKvDisplayContext*>(m_pMap->GetContext());
    m_pMap->SetContext(m_pGL);
    m_pMap->Draw(L_ALL_LAYERS, 99, 99, static_cast<KVCulture>(900), false);
    m_pMap->Redraw(L_ALL_LAYERS, 99, 99, static_cast<KVCulture>(900));
    m_pGL->Render();
    m_pMap->SetContext(installed);
}

void CKvOffScreenRender::DeleteOffScreen()
{
    if (!m_pBitmap)
        return;
    if (m_pTarget)
        m_pGL->Resize(0, 0, PixelWidth(m_pTarget), PixelHeight(m_pTarget));
    m_pBitmap->DoneCurrent();
    if (m_pContext)
        m_pBitmap->DeleteRenderContext(m_pContext);
    m_pContext = nullptr;
    m_pGL->SetRenderContext(nullptr);
    m_pGL->SetDispContext(nullptr);
    delete m_pBitmap;
    m_pBitmap = nullptr;
}

bool CKvOffScreenRender::WriteWindowToDIB(const char* file, QWidget* window)
{
    if (!window)
        return false;
    QImage picture;
    if (auto* gl = dynamic_cast<CKvGLWidget*>(window))
        picture = gl->GrabImage();
    else
        picture = window->grab().toImage();
    return CopyDCToDIBFile(file, picture, ScreenBitCount());
}

bool CKvOffScreenRender::CopyDCToDIBFile(const char* file, const QImage& picture, int bitCount, std::string* error)
{
    const std::string dib = kvdib::DDBToDIB(picture, kvdib::BI_RGB, bitCount);
    if (dib.empty() || !file)
        return false;
    return kvdib::WriteDIB(file, dib, error);
}
