// CKvGLDevice and the off-screen bitmap device: the pixel formats of map
// windows and off-screen bitmaps, the record of which device is current,
// and the off-screen surface with its framebuffer object.  The window device
// is CKvGLWidget (KvDispGLWidget.cpp).
#include "KvDispGLDevice.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QScreen>
#include <QSurfaceFormat>

#include <GL/gl.h>

namespace {

// The device whose context was made current last, while it stays current.
CKvGLDevice* g_currentDevice = nullptr;

constexpr int kDefaultDpi = 96;

// Legacy drawing needs a context that is not a core profile of 3.2 or later.
bool HasLegacyDrawing(const QSurfaceFormat& format)
{
    if (format.renderableType() == QSurfaceFormat::OpenGLES)
        return false;
    if (format.profile() == QSurfaceFormat::CoreProfile)
        return false;
    return true;
}

} // namespace

CKvGLDevice::~CKvGLDevice()
{
    if (g_currentDevice == this)
        g_currentDevice = nullptr;
}

QSurfaceFormat CKvGLDevice::WindowFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

QSurfaceFormat CKvGLDevice::BitmapFormat()
{
    QSurfaceFormat format = WindowFormat();
    format.setDepthBufferSize(32);
    format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
    return format;
}

bool CKvGLDevice::IsCurrent(const QOpenGLContext* context) const
{
    const QOpenGLContext* current = QOpenGLContext::currentContext();
    return context && current == context && current->surface() == CurrentSurface();
}

CKvGLDevice* CKvGLDevice::S_GetCurrentDevice()
{
    if (!g_currentDevice || !QOpenGLContext::currentContext())
        return nullptr;
    if (QOpenGLContext::currentContext()->surface() != g_currentDevice->CurrentSurface())
        return nullptr;
    return g_currentDevice;
}

void CKvGLDevice::MarkCurrent(bool current)
{
    if (current)
        g_currentDevice = this;
    else if (g_currentDevice == this)
        g_currentDevice = nullptr;
}

// ---------------------------------------------------------------------------
// The off-screen bitmap

CKvGLOffscreenDevice::CKvGLOffscreenDevice() = default;

CKvGLOffscreenDevice::~CKvGLOffscreenDevice()
{
    DeleteRenderContext(m_pFboContext);
    delete m_pSurface;
    delete m_pFormat;
}

bool CKvGLOffscreenDevice::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0 || width > MAX_SIZE || height > MAX_SIZE) {
        SetLastError("A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels cannot be made.");
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    if (m_pFbo && m_pFboContext && IsCurrent(m_pFboContext))
        return MakeFramebuffer();
    return true;
}

bool CKvGLOffscreenDevice::ChoosePixelFormat(const QSurfaceFormat& format)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        SetLastError("OpenGL needs a running graphical application.");
        return false;
    }
    if (!HasLegacyDrawing(format)) {
        SetLastError("The pixel format does not offer the OpenGL compatibility profile.");
        return false;
    }
    return true;
}

bool CKvGLOffscreenDevice::SetPixelFormat(const QSurfaceFormat& format)
{
    delete m_pFormat;
    m_pFormat = new QSurfaceFormat(format);
    if (!m_pSurface) {
        m_pSurface = new QOffscreenSurface();
        m_pSurface->setFormat(format);
        m_pSurface->create();
    }
    if (!m_pSurface->isValid()) {
        SetLastError("The display cannot make an off-screen OpenGL surface.");
        delete m_pSurface;
        m_pSurface = nullptr;
        return false;
    }
    return true;
}

QOpenGLContext* CKvGLOffscreenDevice::CreateRenderContext()
{
    auto* context = new QOpenGLContext();
    context->setFormat(m_pFormat ? *m_pFormat : BitmapFormat());
    if (!context->create() || !HasLegacyDrawing(context->format())) {
        SetLastError("The display cannot make an OpenGL context with the compatibility profile.");
        delete context;
        return nullptr;
    }
    return context;
}

void CKvGLOffscreenDevice::DeleteRenderContext(QOpenGLContext* context)
{
    if (!context)
        return;
    if (context == m_pFboContext) {
        // the framebuffer goes with its context, freed while it is current
        if (m_pSurface && context->makeCurrent(m_pSurface)) {
            delete m_pFbo;
            context->doneCurrent();
        } else {
            delete m_pFbo;
        }
        m_pFbo = nullptr;
        m_pFboContext = nullptr;
    }
    if (QOpenGLContext::currentContext() == context)
        DoneCurrent();
    delete context;
}

bool CKvGLOffscreenDevice::MakeCurrent(QOpenGLContext* context)
{
    if (!context || !m_pSurface) {
        SetLastError("No OpenGL context or surface to make current.");
        return false;
    }
    if (!context->makeCurrent(m_pSurface)) {
        SetLastError("The OpenGL context could not be made current.");
        return false;
    }
    if (context != m_pFboContext || !m_pFbo) {
        // a framebuffer of another context is released; Qt frees its GL
        // objects when a context of their group is next current
        if (m_pFboContext != context) {
            delete m_pFbo;
            m_pFbo = nullptr;
            m_pFboContext = context;
        }
        if (!MakeFramebuffer()) {
            context->doneCurrent();
            return false;
        }
    }
    m_pFbo->bind();
    MarkCurrent(true);
    return true;
}

bool CKvGLOffscreenDevice::MakeFramebuffer()
{
    delete m_pFbo;
    m_pFbo = nullptr;
    if (m_nWidth <= 0 || m_nHeight <= 0) {
        SetLastError("The bitmap has no size.");
        return false;
    }
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    m_pFbo = new QOpenGLFramebufferObject(m_nWidth, m_nHeight, format);
    if (!m_pFbo->isValid()) {
        SetLastError("The display cannot make a bitmap of " + std::to_string(m_nWidth) + " x " +
                     std::to_string(m_nHeight) + " pixels.");
        delete m_pFbo;
        m_pFbo = nullptr;
        return false;
    }
    m_pFbo->bind();
    return true;
}

void CKvGLOffscreenDevice::DoneCurrent()
{
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        if (current->surface() == m_pSurface)
            current->doneCurrent();
    MarkCurrent(false);
}

void CKvGLOffscreenDevice::SwapBuffers()
{
    if (IsCurrent(m_pFboContext))
        glFinish();
}

int CKvGLOffscreenDevice::GetLogPixelsY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : kDefaultDpi;
}

QImage CKvGLOffscreenDevice::GrabImage()
{
    if (!m_pFbo || !m_pFboContext || !m_pSurface)
        return QImage();
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    if (previous != m_pFboContext && !m_pFboContext->makeCurrent(m_pSurface))
        return QImage();
    QImage image = m_pFbo->toImage();
    if (previous && previous != m_pFboContext)
        previous->makeCurrent(previousSurface);
    else if (!previous)
        m_pFboContext->doneCurrent();
    return image;
}

QSurface* CKvGLOffscreenDevice::CurrentSurface() const
{
    return m_pSurface;
}
