// CKvGLWidget: a QOpenGLWidget that serves as the OpenGL device of a map
// window.  Its framebuffer keeps the picture between paints (partial update
// behaviour), so drawing outside a paint stays and SwapBuffers schedules a
// paint that only shows it.
#include "KvDispGLWidget.h"

#include <QImage>
#include <QOpenGLContext>

#include <GL/gl.h>

CKvGLWidget::CKvGLWidget(QWidget* parent)
    : QOpenGLWidget(parent)
{
    setFormat(WindowFormat());
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

CKvGLWidget::~CKvGLWidget()
{
    MarkCurrent(false);
}

bool CKvGLWidget::S_DisplayHasOpenGL()
{
    QOpenGLContext probe;
    probe.setFormat(WindowFormat());
    return probe.create();
}

bool CKvGLWidget::ChoosePixelFormat(const QSurfaceFormat& wanted)
{
    if (wanted.profile() == QSurfaceFormat::CoreProfile) {
        SetLastError("The map window draws with the OpenGL compatibility profile.");
        return false;
    }
    if (context() && context()->format().profile() == QSurfaceFormat::CoreProfile) {
        SetLastError("The window's OpenGL context has no compatibility profile.");
        return false;
    }
    return true;
}

bool CKvGLWidget::SetPixelFormat(const QSurfaceFormat& wanted)
{
    if (context())
        return true; // fixed when the window was first shown, checked above
    setFormat(wanted);
    return true;
}

QOpenGLContext* CKvGLWidget::CreateRenderContext()
{
    if (!context() || !context()->isValid()) {
        SetLastError("The window has no OpenGL context: it was never shown, or the display offers no OpenGL.");
        return nullptr;
    }
    return context();
}

void CKvGLWidget::DeleteRenderContext(QOpenGLContext* /*context*/)
{
    MarkCurrent(false);
}

bool CKvGLWidget::MakeCurrent(QOpenGLContext* wanted)
{
    if (!wanted || wanted != context()) {
        SetLastError("The rendering context does not belong to this window.");
        return false;
    }
    makeCurrent();
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current != wanted) {
        SetLastError("The window's OpenGL context could not be made current.");
        return false;
    }
    m_pSurface = current->surface();
    MarkCurrent(true);
    return true;
}

void CKvGLWidget::DoneCurrent()
{
    // inside a paint Qt still needs its context to show the picture
    if (!m_bPainting && context() && QOpenGLContext::currentContext() == context())
        doneCurrent();
    if (!m_bPainting)
        MarkCurrent(false);
}

void CKvGLWidget::SwapBuffers()
{
    if (m_bPainting) {
        glFlush();
        return;
    }
    m_bPresentOnly = true;
    update();
}

void CKvGLWidget::Redraw()
{
    m_bPresentOnly = false;
    update();
}

int CKvGLWidget::GetLogPixelsY() const
{
    return logicalDpiY();
}

int CKvGLWidget::GetWidth() const
{
    return static_cast<int>(width() * devicePixelRatioF() + 0.5);
}

int CKvGLWidget::GetHeight() const
{
    return static_cast<int>(height() * devicePixelRatioF() + 0.5);
}

QImage CKvGLWidget::GrabImage()
{
    if (!context())
        return QImage();
    return grabFramebuffer();
}

void CKvGLWidget::initializeGL()
{
    m_pSurface = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->surface() : nullptr;
    MarkCurrent(true);
    emit glReady();
}

void CKvGLWidget::resizeGL(int /*width*/, int /*height*/)
{
    m_pSurface = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->surface() : nullptr;
    MarkCurrent(true);
    emit glResized(GetWidth(), GetHeight());
}

void CKvGLWidget::paintGL()
{
    m_pSurface = QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->surface() : nullptr;
    MarkCurrent(true);
    if (m_bPresentOnly) {
        m_bPresentOnly = false;
        return;
    }
    m_bPainting = true;
    emit glPaint();
    m_bPainting = false;
}

QSurface* CKvGLWidget::CurrentSurface() const
{
    return m_pSurface;
}
