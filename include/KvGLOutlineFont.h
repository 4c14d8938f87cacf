// CKvGLOutlineFont: a TrueType face as filled OpenGL glyphs, in four styles
// (normal, bold, italic, bold italic), 256 display lists a style for the
// character codes 0 to 255 (Latin-1).  Each glyph list draws the glyph's
// outline filled, on an em of 1 unit with the baseline at y = 0, extruded
// 0.15 units towards -z, and then moves the current position by the glyph's
// advance, so calling the lists of a string's bytes writes the string.
//
// Outlines come from the font system through Qt's raw fonts; the face names
// of the map are drawn with the free faces of the face mapping
// (template\glfonts.tab in the home folder).  The lists live in the
// rendering context that was current when the object was made.
#pragma once

#include <string>

class CKvGLDevice;
class QOpenGLContext;
class QRawFont;

class CKvGLOutlineFont
{
public:
    enum EStyle { STYLE_NORMAL = 100, STYLE_BOLD = 101, STYLE_ITALIC = 102, STYLE_BOLD_ITALIC = 103 };
    static constexpr int GLYPH_COUNT = 256;
    static constexpr int STYLE_COUNT = 4;
    static constexpr float EXTRUSION = 0.15f;
    // Size given to the fonts made for the outlines.
    static constexpr int FONT_SIZE = 10;

    // Reserves the four blocks of 256 lists in the current rendering
    // context; style 100.
    CKvGLOutlineFont();
    // Deletes the lists (when their context is current) and the fonts.
    virtual ~CKvGLOutlineFont();
    CKvGLOutlineFont(const CKvGLOutlineFont&) = delete;
    CKvGLOutlineFont& operator=(const CKvGLOutlineFont&) = delete;

    void SetDC(CKvGLDevice* device) { m_pDC = device; }
    // The four styles in the order normal, italic, bold, bold italic,
    // stopping at the first that fails; the result of the last made.
    bool CreateFonts(const std::string& face);
    // One style: the font, then its glyph lists.  False, after a message
    // for a missing device, when the font or its lists cannot be made.
    bool CreateLogFont(const std::string& face, int style, int size);
    // Fills the current style's lists from the selected font.
    bool CreateGLList();
    // Calls the style's glyph lists for the bytes of the text.
    void DrawString(const std::string& text, int style);

    // First list of a style (101 bold, 102 italic, 103 bold italic, any
    // other value normal).
    unsigned GetListBase(int style) const;
    // The advance of a character in em units, 0 when its style has no font.
    double GetAdvance(int style, unsigned char code) const;

private:
    static int StyleSlot(int style);

    unsigned m_auBase[STYLE_COUNT] = {0, 0, 0, 0};
    QRawFont* m_apFont[STYLE_COUNT] = {nullptr, nullptr, nullptr, nullptr}; // owned
    QRawFont* m_pPrevFont = nullptr;     // the font selected before the last CreateLogFont
    QRawFont* m_pSelected = nullptr;     // the font the glyph lists are made from
    int m_nStyle = STYLE_NORMAL;
    CKvGLDevice* m_pDC = nullptr;        // not owned
    QOpenGLContext* m_pContext = nullptr; // where the lists live
};
