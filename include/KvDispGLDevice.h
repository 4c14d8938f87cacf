// CKvGLDevice: the drawing surface an OpenGL display context draws on, the
// counterpart of a window's or a memory bitmap's device context.  A device
// knows how to give OpenGL in a requested pixel format, hands out the
// rendering context (a QOpenGLContext) that draws on it, makes it current,
// presents the picture and tells its size and vertical resolution.
//
// Two devices exist: the window (CKvGLWidget, KvDispGLWidget.h, a
// QOpenGLWidget) and the off-screen bitmap below (a framebuffer object on an
// off-screen surface).  Both need a QGuiApplication whose platform offers
// OpenGL; every step reports failure with a text instead of ending the
// process.
#pragma once

#include <string>

class QImage;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;
class QSurfaceFormat;

class CKvGLDevice
{
public:
    CKvGLDevice() = default;
    CKvGLDevice(const CKvGLDevice&) = delete;
    CKvGLDevice& operator=(const CKvGLDevice&) = delete;
    virtual ~CKvGLDevice();

    // The pixel format of map windows: RGBA with 8 bits a colour and no
    // alpha, 24 depth bits, 8 stencil bits, double buffered, OpenGL with the
    // compatibility profile (immediate mode, display lists, selection).
    static QSurfaceFormat WindowFormat();
    // The pixel format of off-screen bitmaps: the same without double
    // buffering, with 32 depth bits asked (24 where the display has no more).
    static QSurfaceFormat BitmapFormat();

    // False when this display cannot give OpenGL in that format.
    virtual bool ChoosePixelFormat(const QSurfaceFormat& format) = 0;
    // Applies the format to the device; false when it cannot take it.
    virtual bool SetPixelFormat(const QSurfaceFormat& format) = 0;
    // The rendering context that draws on this device, made now (or, for a
    // window, the window's own); null on failure.
    virtual QOpenGLContext* CreateRenderContext() = 0;
    // Releases a rendering context from CreateRenderContext.
    virtual void DeleteRenderContext(QOpenGLContext* context) = 0;
    // Makes `context` current on this device with the device's framebuffer
    // bound.
    virtual bool MakeCurrent(QOpenGLContext* context) = 0;
    // True when `context` is current on this device.
    virtual bool IsCurrent(const QOpenGLContext* context) const;
    // Leaves no context current.
    virtual void DoneCurrent() = 0;
    // Shows what was drawn (a window) or finishes it (a bitmap).
    virtual void SwapBuffers() = 0;
    // Dots per inch of the device's vertical axis.
    virtual int GetLogPixelsY() const = 0;
    // Size of the drawing area in pixels.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // The pixels drawn so far (top row first); null image when none.
    virtual QImage GrabImage() = 0;

    // Why the last step failed.
    const std::string& GetLastError() const { return m_strError; }

    // The device whose rendering context is current on this thread, or
    // null (the counterpart of the current window device context).
    static CKvGLDevice* S_GetCurrentDevice();

protected:
    // The surface a context is made current on, for IsCurrent.
    virtual QSurface* CurrentSurface() const = 0;
    // Records this device as the current one (or none).
    void MarkCurrent(bool current);
    void SetLastError(std::string text) { m_strError = std::move(text); }

private:
    std::string m_strError;
};

// The off-screen bitmap: an off-screen surface with a rendering context of
// its own and a framebuffer object of a fixed size (the memory bitmap).
class CKvGLOffscreenDevice : public CKvGLDevice
{
public:
    CKvGLOffscreenDevice();
    ~CKvGLOffscreenDevice() override;

    // Sets the size of the bitmap; false (and nothing changed) for a size
    // of 0 or less or beyond what a bitmap may hold.  A current bitmap is
    // made again at the new size.
    bool SetSize(int width, int height);

    bool ChoosePixelFormat(const QSurfaceFormat& format) override;
    bool SetPixelFormat(const QSurfaceFormat& format) override;
    QOpenGLContext* CreateRenderContext() override;
    void DeleteRenderContext(QOpenGLContext* context) override;
    bool MakeCurrent(QOpenGLContext* context) override;
    void DoneCurrent() override;
    void SwapBuffers() override;
    int GetLogPixelsY() const override;
    int GetWidth() const override { return m_nWidth; }
    int GetHeight() const override { return m_nHeight; }
    QImage GrabImage() override;

    // Biggest width or height of a bitmap.
    static constexpr int MAX_SIZE = 16384;

protected:
    QSurface* CurrentSurface() const override;

private:
    bool MakeFramebuffer();

    int m_nWidth = 0;
    int m_nHeight = 0;
    QSurfaceFormat* m_pFormat = nullptr;          // owned
    QOffscreenSurface* m_pSurface = nullptr;      // owned
    QOpenGLFramebufferObject* m_pFbo = nullptr;   // owned, made in the context current on it
    QOpenGLContext* m_pFboContext = nullptr;      // the context the framebuffer belongs to
};
