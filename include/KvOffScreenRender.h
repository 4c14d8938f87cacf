// CKvOffScreenRender: draws a display map into an off-screen bitmap the size
// of a target window and writes it as a 24-bit Windows bitmap file, or
// copies what the window shows into such a file.  It makes a display
// context of its own (which resets the text font index to the stroke font)
// and, for each save, a bitmap with its own rendering context, in which the
// glyph and symbol lists are compiled again; afterwards no rendering context
// is current, so the next screen drawing makes its own current.
#pragma once

#include <string>

class CKvDispGL;
class CKvDispMap;
class CKvGLOffscreenDevice;
class QImage;
class QOpenGLContext;
class QWidget;

class CKvOffScreenRender
{
public:
    // The map is not owned; the target gives the size of the bitmap.
    CKvOffScreenRender(QWidget* target, CKvDispMap* map);
    CKvOffScreenRender(const CKvOffScreenRender&) = delete;
    CKvOffScreenRender& operator=(const CKvOffScreenRender&) = delete;
    virtual ~CKvOffScreenRender();

    // Set-up, drawing, copy and file, clean-up; true when the file was
    // written.  Set-up failures are shown in a message box.
    bool SaveBitmap(const std::string& file);
    // Writes the pixels the window shows to the file.
    bool WriteWindowToDIB(const char* file, QWidget* window);

    // The pixels of a picture as a bitmap file at the bit count; false for
    // no picture or a file that cannot be written (`error`: why it could not).
    bool CopyDCToDIBFile(const char* file, const QImage& picture, int bitCount, std::string* error = nullptr);

    // The bits a pixel of the screen's pictures: 32 on a 32-bit display,
    // else 24.
    static int ScreenBitCount();

private:
    bool CreateOffScreen();
    bool OffscreenCreateDIB();
    bool OffscreenSetDCPixelFormat();
    void RenderMap();
    void DeleteOffScreen();
    // Shows a failed set-up step: the bitmap's reason under the caption.
    void GetError(const char* caption) const;

    CKvDispMap* m_pMap;                       // not owned
    CKvDispGL* m_pGL;                         // owned
    QWidget* m_pTarget;                       // not owned
    CKvGLOffscreenDevice* m_pBitmap = nullptr; // during a save
    QOpenGLContext* m_pContext = nullptr;      // during a save
    int m_nWidth = 0;
    int m_nHeight = 0;
};
