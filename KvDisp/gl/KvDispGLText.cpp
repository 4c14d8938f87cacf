// CKvDispGL: text.  Font index 0 draws the built-in stroke font from one
// display list per glyph (4000 + character code); indexes 1 to 9 draw the
// filled outline glyphs of a TrueType face (CKvGLOutlineFont).  Both write
// into whatever list is being compiled, so texts replay with the map.
#include "KvDispGL.h"

#include "KvCodePage.h"
#include "KvDispGLDevice.h"
#include "KvDispGLRecord_p.h"
#include "KvDispText.h"
#include "KvGLOutlineFont.h"
#include "KvLabelLayout.h"
#include "kvmsgbox.h"

#include <GL/gl.h>

#include <string>

namespace {

constexpr double kStrokeCell = 6.0;    // font units a character advances
constexpr double kPointsPerInch = 72.0;

// Outline style of a text's line width.
int OutlineStyle(unsigned char lineWidth)
{
    switch (lineWidth) {
    case 1: return CKvGLOutlineFont::STYLE_BOLD;
    case 2: return CKvGLOutlineFont::STYLE_ITALIC;
    case 3: return CKvGLOutlineFont::STYLE_BOLD_ITALIC;
    default: return CKvGLOutlineFont::STYLE_NORMAL;
    }
}

// The text as shown, in the outline font's codes (Latin-1).
std::string EditTrueTypeLabel(const std::string& label)
{
    return kvcp::ToLatin1(CKvLabelLayout::S_ShownText(label));
}

} // namespace

void CKvDispGL::EmitStrokeGlyph(int code)
{
    const T_KV_STROKE_STEP* glyph = GetStrokeGlyph(code);
    CKvGLRecorder* recorder = Recorder();
    auto vertex = [recorder](float x, float y) {
        if (recorder)
            recorder->Vertex(x, y);
        else
            glVertex2f(x, y);
    };
    float x = 0.0f, y = 0.0f;
    bool open = false;
    for (int i = 0; i < MAX_GLYPH_STEPS && glyph[i].m_nPen != 0; ++i) {
        if (glyph[i].m_nPen == 2) {
            if (!open) {
                V_GLBegin();
                open = true;
            }
            vertex(x, y);
        } else if (glyph[i].m_nPen == 3) {
            if (open) {
                vertex(x, y);
                V_GLEnd();
            }
            open = false;
        }
        x += glyph[i].m_nDx;
        y += glyph[i].m_nDy;
    }
    if (open)
        V_GLEnd(); // every glyph ends its strokes; this keeps Begin and End paired
}

void CKvDispGL::DrawStrokeFontLetter(char letter)
{
    EmitStrokeGlyph(static_cast<unsigned char>(letter));
}

void CKvDispGL::CreateCharDisplayList()
{
    for (int c = 0; c < CHAR_LIST_COUNT; ++c) {
        glNewList(CHAR_LIST_BASE + static_cast<unsigned>(c), GL_COMPILE);
        EmitStrokeGlyph(c);
        glEndList();
    }
    if (m_nFontIndex <= 0)
        return;
    const std::string name = GetFontName(m_nFontIndex);
    CKvGLDevice* device = CKvGLDevice::S_GetCurrentDevice();
    if (!device) {
        KvShowMessage("wglGetCurrentDC() return NULL", "", KV_MB_OK);
        return;
    }
    delete m_pOutlineFont;
    m_pOutlineFont = new CKvGLOutlineFont();
    m_pOutlineFont->SetDC(device);
    if (!m_pOutlineFont->CreateFonts(name))
        KvShowMessage("Unable to use true type Font", "", KV_MB_OK);
}

void CKvDispGL::SetFontIndex(int index)
{
    if (index == 0 || index == m_nFontIndex)
        return;
    m_nFontIndex = index;
    const std::string name = GetFontName(index);
    CKvGLDevice* device = CKvGLDevice::S_GetCurrentDevice();
    if (!device) {
        KvShowMessage("SetFontIndex-wglGetCurrentDC() return NULL", "", KV_MB_OK);
        return;
    }
    delete m_pOutlineFont;
    m_pOutlineFont = new CKvGLOutlineFont();
    m_pOutlineFont->SetDC(device);
    if (!m_pOutlineFont->CreateFonts(name))
        KvShowMessage((name + " - Unable to use this Font").c_str(), "", KV_MB_OK);
}

void CKvDispGL::V_GLText(CKvDispText& text)
{
    if (m_nFontIndex == 0)
        V_GLStrokeText(text);
    else
        V_GLTrueTypeText(text);
}

void CKvDispGL::V_GLStrokeText(CKvDispText& text)
{
    const CKvDispPoint anchor = text.GetPoint();
    const std::string label = text.GetLabel();
    const double h = text.GetVertHeight();
    GLSetColor(text);
    GLSetLineWidth(text);

    const double n = static_cast<double>(label.size());
    double horizontal = 0.0;
    switch (text.GetHorzJustify()) {
    case 'c': horizontal = (2.0 - kStrokeCell * n) * 0.5; break;
    case 'r': horizontal = 2.0 - kStrokeCell * n; break;
    default: break;
    }
    double vertical = 0.0;
    switch (text.GetVertJustify()) {
    case 'a': vertical = -2.0; break;
    case 'b': vertical = -8.0; break;
    case 'o': vertical = -5.0; break;
    default: break;
    }
    const double u = h / kStrokeCell;
    m_dStrokeScaleX = u;
    m_dStrokeScaleY = u;
    m_dStrokeScaleZ = 1.0;

    // smooth strokes: a small text keeps its short strokes
    if (CKvGLRecorder* recorder = Recorder()) {
        // the glyphs' strokes, placed as the matrix calls below place them
        recorder->Text(h);
        recorder->Push();
        recorder->Translate(static_cast<float>(anchor.GetX()), static_cast<float>(anchor.GetY()));
        recorder->Rotate(static_cast<float>(text.GetDegree()));
        recorder->Translate(static_cast<float>(horizontal * u), static_cast<float>(vertical * u));
        recorder->Scale(static_cast<float>(u), static_cast<float>(u));
        for (unsigned char c : label) {
            if (IsStrokeGlyphEmpty(c))
                continue;
            EmitStrokeGlyph(c);
            recorder->Translate(kStrokeCell, 0.0);
        }
        recorder->Pop();
        recorder->Text(0.0);
        return;
    }
    const bool smooth = CKvGLSmoothText(h * CKvGLPixelsPerUnit());
    if (smooth)
        CKvGLSmoothStrokes(true);
    glPushMatrix();
    glTranslated(anchor.GetX(), anchor.GetY(), 0.0);
    glRotated(text.GetDegree(), 0.0, 0.0, 1.0);
    glTranslatef(static_cast<float>(horizontal * u), static_cast<float>(vertical * u), 0.0f);
    glScaled(u, u, 1.0);
    for (unsigned char c : label) {
        if (IsStrokeGlyphEmpty(c))
            continue;
        if (m_bSymbolCompile)
            DrawStrokeFontLetter(static_cast<char>(c));
        else
            glCallList(CHAR_LIST_BASE + c);
        glTranslatef(static_cast<float>(kStrokeCell), 0.0f, 0.0f);
    }
    glPopMatrix();
    if (smooth)
        CKvGLSmoothStrokes(false);
}

void CKvDispGL::V_GLTrueTypeText(CKvDispText& text)
{
    const std::string original = text.GetLabel();
    if (original.empty())
        return;
    const double n = static_cast<double>(original.size());
    const std::string label = EditTrueTypeLabel(original);
    const CKvDispPoint anchor = text.GetPoint();
    const double h = text.GetVertHeight();

    double horizontal = 0.0;
    switch (text.GetHorzJustify()) {
    case 'c': horizontal = -n * h / 2.0; break;
    case 'r': horizontal = -n * h; break;
    default: break;
    }
    double vertical = 0.0;
    switch (text.GetVertJustify()) {
    case 'b': vertical = -h; break;
    case 'o': vertical = -5.0; break;
    default: break;
    }
    const int dpi = m_pDevice ? m_pDevice->GetLogPixelsY() : 96;
    const double s = h * 12.0 * dpi / kPointsPerInch * 0.1;
    m_dStrokeScaleX = s;
    m_dStrokeScaleY = s;
    m_dStrokeScaleZ = s;
    GLSetColor(text);

    glPushMatrix();
    glTranslated(anchor.GetX(), anchor.GetY(), 0.0);
    glTranslatef(static_cast<float>(horizontal), static_cast<float>(vertical), 0.0f);
    glRotated(text.GetDegree(), 0.0, 0.0, 1.0);
    glScalef(static_cast<float>(s), static_cast<float>(s), static_cast<float>(s));
    if (m_pOutlineFont)
        m_pOutlineFont->DrawString(label, OutlineStyle(text.GetLineWidth()));
    glPopMatrix();
}
