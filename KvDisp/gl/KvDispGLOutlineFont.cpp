// CKvGLOutlineFont: TrueType glyph outlines turned into OpenGL display
// lists.  The outline of each Latin-1 character comes from Qt's raw font,
// is flattened to polygons at 1/1000 of an em, filled through the GLU
// tessellator with the non-zero winding rule of TrueType outlines (front face
// at z = 0, back face at z = -0.15) and walled along its contours; the list
// ends by moving the current position by the glyph's advance.
#include "KvGLOutlineFont.h"

#include "KvDispGLDevice.h"
#include "KvDispGLFontMap_p.h"
#include "kvmsgbox.h"

#include <QFont>
#include <QOpenGLContext>
#include <QPainterPath>
#include <QRawFont>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Path units per em while flattening: curves become chords within 1/2000 em.
constexpr double kFlattenUnits = 1000.0;

struct GlyphTess
{
    std::vector<std::unique_ptr<std::array<double, 3>>> combined;
};

void GlyphBegin(GLenum type)
{
    glBegin(type);
}

void GlyphVertex(void* vertex)
{
    glVertex3dv(static_cast<const GLdouble*>(vertex));
}

void GlyphEnd()
{
    glEnd();
}

void GlyphCombine(GLdouble coords[3], void* /*data*/[4], GLfloat /*weight*/[4], void** out, void* polygonData)
{
    auto* tess = static_cast<GlyphTess*>(polygonData);
    tess->combined.push_back(
        std::make_unique<std::array<double, 3>>(std::array<double, 3>{coords[0], coords[1], coords[2]}));
    *out = tess->combined.back()->data();
}

typedef std::vector<std::vector<std::array<double, 3>>> Contours;

// One face of the glyph at depth z, facing +z (front) or -z (back).
void FillFace(const Contours& contours, double z, bool front)
{
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return;
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, front ? 1.0 : -1.0);
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(GlyphBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(GlyphVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(GlyphEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(GlyphCombine));

    Contours face = contours;
    for (auto& contour : face)
        for (auto& v : contour)
            v[2] = z;
    GlyphTess data;
    glNormal3d(0.0, 0.0, front ? 1.0 : -1.0);
    gluTessBeginPolygon(tess, &data);
    for (auto& contour : face) {
        gluTessBeginContour(tess);
        for (auto& v : contour)
            gluTessVertex(tess, v.data(), v.data());
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

// The walls between the two faces; normals point away from the filled
// side, which lies right of the contours' direction when their summed area
// is negative (TrueType) and left of it otherwise.
void Walls(const Contours& contours, double depth)
{
    double area = 0.0;
    for (const auto& contour : contours)
        for (size_t i = 0; i < contour.size(); ++i) {
            const auto& a = contour[i];
            const auto& b = contour[(i + 1) % contour.size()];
            area += a[0] * b[1] - b[0] * a[1];
        }
    const double sign = area < 0.0 ? -1.0 : 1.0;
    glBegin(GL_QUADS);
    for (const auto& contour : contours)
        for (size_t i = 0; i < contour.size(); ++i) {
            const auto& a = contour[i];
            const auto& b = contour[(i + 1) % contour.size()];
            const double dx = b[0] - a[0], dy = b[1] - a[1];
            const double length = std::hypot(dx, dy);
            if (length == 0.0)
                continue;
            glNormal3d(sign * dy / length, -sign * dx / length, 0.0);
            glVertex3d(a[0], a[1], 0.0);
            glVertex3d(b[0], b[1], 0.0);
            glVertex3d(b[0], b[1], -depth);
            glVertex3d(a[0], a[1], -depth);
        }
    glEnd();
}

// The outline of a glyph in em units, y up, without repeated closing points.
Contours GlyphContours(const QRawFont& font, quint32 glyph)
{
    const QPainterPath path = font.pathForGlyph(glyph);
    const double toFlatten = kFlattenUnits / font.pixelSize();
    Contours contours;
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(toFlatten, toFlatten))) {
        std::vector<std::array<double, 3>> contour;
        for (const QPointF& p : polygon)
            contour.push_back({p.x() / kFlattenUnits, -p.y() / kFlattenUnits, 0.0});
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
        if (contour.size() >= 3)
            contours.push_back(std::move(contour));
    }
    return contours;
}

} // namespace

CKvGLOutlineFont::CKvGLOutlineFont()
{
    m_pContext = QOpenGLContext::currentContext();
    for (unsigned& base : m_auBase)
        base = glGenLists(GLYPH_COUNT);
}

CKvGLOutlineFont::~CKvGLOutlineFont()
{
    // lists of a context that is not current belong to it and go with it
    if (m_pContext && QOpenGLContext::currentContext() == m_pContext)
        for (unsigned base : m_auBase)
            if (base != 0)
                glDeleteLists(base, GLYPH_COUNT);
    for (QRawFont*& font : m_apFont) {
        delete font;
        font = nullptr;
    }
}

int CKvGLOutlineFont::StyleSlot(int style)
{
    switch (style) {
    case STYLE_BOLD: return 1;
    case STYLE_ITALIC: return 2;
    case STYLE_BOLD_ITALIC: return 3;
    default: return 0;
    }
}

unsigned CKvGLOutlineFont::GetListBase(int style) const
{
    return m_auBase[StyleSlot(style)];
}

double CKvGLOutlineFont::GetAdvance(int style, unsigned char code) const
{
    const QRawFont* font = m_apFont[StyleSlot(style)];
    if (!font || !font->isValid())
        return 0.0;
    const QList<quint32> glyphs = font->glyphIndexesForString(QString(QChar(code)));
    if (glyphs.isEmpty() || glyphs.front() == 0)
        return 0.0;
    return font->advancesForGlyphIndexes(glyphs).front().x() / font->pixelSize();
}

bool CKvGLOutlineFont::CreateFonts(const std::string& face)
{
    bool made = false;
    for (int style : {STYLE_NORMAL, STYLE_ITALIC, STYLE_BOLD, STYLE_BOLD_ITALIC}) {
        made = CreateLogFont(face, style, FONT_SIZE);
        if (!made)
            break;
    }
    return made;
}

bool CKvGLOutlineFont::CreateLogFont(const std::string& face, int style, int size)
{
    m_nStyle = style;
    if (!CKvGLDevice::S_GetCurrentDevice()) {
        KvShowMessage("CreateLogFont-wglGetCurrentDC() return NULL", "", KV_MB_OK);
        return false;
    }
    if (!m_pDC) {
        KvShowMessage("CreateLogFont-CDC::FromHandle(hDC)() return NULL", "", KV_MB_OK);
        return false;
    }
    if (face.empty())
        return false;

    const T_KV_FONT_FACE drawn = CKvDispFontMap::S_Resolve(face);
    QFont font(QString::fromStdString(drawn.m_strFamily));
    font.setPixelSize(size);
    font.setBold(drawn.m_bBold || style == STYLE_BOLD || style == STYLE_BOLD_ITALIC);
    font.setItalic(drawn.m_bItalic || style == STYLE_ITALIC || style == STYLE_BOLD_ITALIC);
    font.setHintingPreference(QFont::PreferNoHinting);

    QRawFont*& slot = m_apFont[StyleSlot(style)];
    delete slot;
    slot = new QRawFont(QRawFont::fromFont(font));
    const bool created = slot->isValid();

    m_pPrevFont = m_pSelected;
    m_pSelected = slot;
    const bool listed = created && CreateGLList();
    if (!listed)
        m_pSelected = m_pPrevFont;
    return listed;
}

bool CKvGLOutlineFont::CreateGLList()
{
    if (!CKvGLDevice::S_GetCurrentDevice()) {
        KvShowMessage("CreateGLList-wglGetCurrentDC() return NULL", "", KV_MB_OK);
        return false;
    }
    if (!m_pSelected || !m_pSelected->isValid())
        return false;
    const unsigned base = GetListBase(m_nStyle);
    if (base == 0)
        return false;
    for (int code = 0; code < GLYPH_COUNT; ++code) {
        const QList<quint32> glyphs = m_pSelected->glyphIndexesForString(QString(QChar(code)));
        const quint32 glyph = glyphs.isEmpty() ? 0 : glyphs.front();
        glNewList(base + static_cast<unsigned>(code), GL_COMPILE);
        if (glyph != 0) {
            const Contours contours = GlyphContours(*m_pSelected, glyph);
            FillFace(contours, 0.0, true);
            FillFace(contours, -EXTRUSION, false);
            Walls(contours, EXTRUSION);
            const double advance =
                m_pSelected->advancesForGlyphIndexes(QList<quint32>{glyph}).front().x() / m_pSelected->pixelSize();
            glTranslated(advance, 0.0, 0.0);
        }
        glEndList();
    }
    return true;
}

void CKvGLOutlineFont::DrawString(const std::string& text, int style)
{
    if (!CKvGLDevice::S_GetCurrentDevice()) {
        KvShowMessage("DrawString-wglGetCurrentDC() return NULL", "", KV_MB_OK);
        return;
    }
    if (text.empty())
        return;
    glPushAttrib(GL_LIST_BIT);
    glListBase(GetListBase(style));
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopAttrib();
}
