// CKvGLWidget: the map window as an OpenGL device.  A QOpenGLWidget asks for
// the map windows' pixel format and keeps its picture between paints, so a
// display context can draw into it at any time (a refresh, an editor's
// exclusive-or highlight) and present it with SwapBuffers.
//
// The owner learns of the window's life through three signals: glReady once
// the window's rendering context exists (the place to create the display
// context on it), glResized with the new size in pixels, and glPaint when
// the window must be drawn again.  A paint that only presents what was drawn
// (after SwapBuffers from outside a paint) does not signal glPaint.
#pragma once

#include "KvDispGLDevice.h"

#include <QOpenGLWidget>

class CKvGLWidget : public QOpenGLWidget, public CKvGLDevice
{
    Q_OBJECT
public:
    explicit CKvGLWidget(QWidget* parent = nullptr);
    ~CKvGLWidget() override;

    // Whether the display can give a window an OpenGL context at all.  Ask
    // before showing one: Qt fails inside the first paint of a window whose
    // OpenGL it cannot make.
    static bool S_DisplayHasOpenGL();

    bool ChoosePixelFormat(const QSurfaceFormat& format) override;
    bool SetPixelFormat(const QSurfaceFormat& format) override;
    // The window's own context; null until the window is first shown.
    QOpenGLContext* CreateRenderContext() override;
    // The window owns its context: nothing to release.
    void DeleteRenderContext(QOpenGLContext* context) override;
    bool MakeCurrent(QOpenGLContext* context) override;
    void DoneCurrent() override;
    void SwapBuffers() override;
    int GetLogPixelsY() const override;
    int GetWidth() const override;
    int GetHeight() const override;
    QImage GrabImage() override;

    // True while Qt paints the window (inside glPaint).
    bool IsPainting() const { return m_bPainting; }
    // Asks for a paint that draws the window again (glPaint), also after a
    // SwapBuffers whose paint would only show what was drawn.
    void Redraw();

signals:
    void glReady();
    void glResized(int width, int height);
    void glPaint();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    QSurface* CurrentSurface() const override;

private:
    QSurface* m_pSurface = nullptr; // what the context is current on while it draws here
    bool m_bPainting = false;
    bool m_bPresentOnly = false;    // the next paint shows the kept picture
};
