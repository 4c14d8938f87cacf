// Helpers of the OpenGL tests (run under Xvfb): the process's application
// and a throw-away installation with the shipped symbol files and face
// mapping, an off-screen bitmap with a display context made on it, and
// pixel reads in the bitmap's own axes (y counted from the bottom, as
// OpenGL counts it).
#pragma once

#include "KvDispGL.h"
#include "KvDispGLDevice.h"
#include "KvDispSymbols.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gltest {

// The installation every OpenGL test of the process draws in.
class GLEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        kvui::TestApplication();
        m_install = std::make_unique<disptest::TempInstall>("_gl");
        for (const char* file : {"template/welsym.tab", "template/shotsym.tab", "template/master.sym",
                                 "template/symmap.tab", "template/glfonts.tab"})
            m_install->CopyFromSourceHome(file);
        kvui::MessageCapture quiet;
        CKvDispSymbols loadOnce; // the standard symbol files, once a process
    }
    void TearDown() override { m_install.reset(); }

    static const disptest::TempInstall& Install() { return *s_env->m_install; }
    static GLEnvironment* s_env;

private:
    std::unique_ptr<disptest::TempInstall> m_install;
};

inline GLEnvironment* GLEnvironment::s_env = static_cast<GLEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new GLEnvironment));

inline CKvDispPoint P(double x, double y, double z = 0.0, bool down = true)
{
    return CKvDispPoint(x, y, z, down);
}

// A pixel of an image read back from OpenGL, with y from the bottom row.
inline QColor PixelAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, image.height() - 1 - y));
}

inline bool IsBackground(const QColor& c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// An off-screen bitmap of 100 x 100 pixels with a display context on it
// whose view maps map unit x to pixel x (a unit a pixel).
template <class Context = CKvDispGL>
class GLCanvas
{
public:
    explicit GLCanvas(int width = 100, int height = 100, double unitsPerPixel = 1.0)
        : m_width(width), m_height(height), m_units(unitsPerPixel)
    {
        m_device.SetSize(width, height);
        m_ok = m_context.Create(&m_device);
        m_context.Resize(0, 0, width, height);
    }
    ~GLCanvas() { m_context.Destroy(); }

    bool Ok() const { return m_ok; }
    Context& Gl() { return m_context; }
    CKvGLOffscreenDevice& Device() { return m_device; }

    // Clears and projects the view (0, 0) to (width, height) x units.
    void Frame()
    {
        CKvDispPoint lowerLeft = P(0, 0);
        CKvDispPoint upperRight = P(m_width * m_units, m_height * m_units);
        m_context.SetView(lowerLeft, upperRight);
    }
    QImage Image()
    {
        glFinishCurrent();
        return m_device.GrabImage();
    }
    QColor Pixel(int x, int y) { return PixelAt(Image(), x, y); }

private:
    void glFinishCurrent() { m_context.Start(); m_device.SwapBuffers(); }

    int m_width;
    int m_height;
    double m_units;
    CKvGLOffscreenDevice m_device;
    Context m_context;
    bool m_ok = false;
};

} // namespace gltest
