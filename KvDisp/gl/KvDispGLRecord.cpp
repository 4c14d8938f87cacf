// Recorded runs of items: the recorder's transform and primitives, and the
// drawing of the arrays in a redraw and in a selection pass.
#define GL_GLEXT_PROTOTYPES
#include "KvDispGLRecord_p.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>

bool T_KV_GL_PEN::operator==(const T_KV_GL_PEN& other) const
{
    return std::equal(std::begin(color), std::end(color), std::begin(other.color)) && width == other.width &&
           stipple == other.stipple && blend == other.blend;
}

// ---------------------------------------------------------------------------
// Geometry

void CKvGLGeometry::AddPrimitive(GLenum mode, GLsizei count, const T_KV_GL_PEN& pen)
{
    if (count <= 0)
        return;
    const uint32_t index = static_cast<uint32_t>(m_vecFirsts.size());
    m_vecFirsts.push_back(VertexCount() - count);
    m_vecCounts.push_back(count);
    if (!m_vecRuns.empty()) {
        Run& last = m_vecRuns.back();
        if (last.mode == mode && last.first + last.count == index && last.pen == pen) {
            ++last.count;
            return;
        }
    }
    m_vecRuns.push_back({pen, mode, index, 1});
}

void CKvGLGeometry::Shrink()
{
    m_vecXY.shrink_to_fit();
    m_vecFirsts.shrink_to_fit();
    m_vecCounts.shrink_to_fit();
    m_vecRuns.shrink_to_fit();
    m_vecItemPrims.shrink_to_fit();
}

void CKvGLGeometry::DrawPrimitives(const Run& run, uint32_t from, uint32_t to, T_KV_GL_PEN& current,
                                   bool& fresh) const
{
    const T_KV_GL_PEN& pen = run.pen;
    if (fresh || !std::equal(std::begin(pen.color), std::end(pen.color), std::begin(current.color)))
        glColor4fv(pen.color);
    if (fresh || pen.width != current.width)
        glLineWidth(pen.width);
    if (fresh || pen.stipple != current.stipple) {
        if (pen.stipple == 0xFFFF) {
            glDisable(GL_LINE_STIPPLE);
        } else {
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(1, pen.stipple);
        }
    }
    if (fresh || pen.blend != current.blend) {
        if (pen.blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
    }
    current = pen;
    fresh = false;
    glMultiDrawArrays(run.mode, m_vecFirsts.data() + from, m_vecCounts.data() + from, static_cast<GLsizei>(to - from));
}

void CKvGLGeometry::Finish() const
{
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_BLEND);
    glColor4fv(m_last.color);
    glLineWidth(m_last.width);
}

void CKvGLGeometry::Draw() const
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, m_vecXY.data());
    T_KV_GL_PEN current;
    bool fresh = true;
    for (const Run& run : m_vecRuns)
        DrawPrimitives(run, run.first, run.first + run.count, current, fresh);
    Finish();
}

void CKvGLGeometry::Select(const std::vector<unsigned>& names) const
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, m_vecXY.data());
    T_KV_GL_PEN current;
    bool fresh = true;
    const uint32_t total = static_cast<uint32_t>(m_vecFirsts.size());
    size_t run = 0;
    for (size_t k = 0; k < m_vecItemPrims.size() && k < names.size(); ++k) {
        glLoadName(names[k]);
        const uint32_t from = m_vecItemPrims[k];
        const uint32_t to = k + 1 < m_vecItemPrims.size() ? m_vecItemPrims[k + 1] : total;
        while (run < m_vecRuns.size() && m_vecRuns[run].first + m_vecRuns[run].count <= from)
            ++run;
        for (size_t r = run; r < m_vecRuns.size() && m_vecRuns[r].first < to; ++r) {
            const Run& at = m_vecRuns[r];
            DrawPrimitives(at, std::max(from, at.first), std::min(to, at.first + at.count), current, fresh);
        }
    }
    Finish();
}

// ---------------------------------------------------------------------------
// Recorder

void CKvGLRecorder::Start(CKvGLGeometry& geometry)
{
    m_pGeometry = &geometry;
    m_pGeometry->StartItem();
    m_transform = Affine();
    m_vecStack.clear();
    m_nBegin = -1;
}

void CKvGLRecorder::Stop()
{
    if (!m_pGeometry)
        return;
    End();
    m_pGeometry->SetLast(m_pen);
    m_pGeometry = nullptr;
}

void CKvGLRecorder::Color(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    m_pen.color[0] = r;
    m_pen.color[1] = g;
    m_pen.color[2] = b;
    m_pen.color[3] = a;
}

void CKvGLRecorder::Begin(GLenum mode)
{
    if (!m_pGeometry)
        return;
    End();
    m_eMode = mode;
    m_nBegin = m_pGeometry->VertexCount();
}

void CKvGLRecorder::Vertex(double x, double y)
{
    if (!m_pGeometry || m_nBegin < 0)
        return; // as a vertex outside glBegin and glEnd
    const Affine& m = m_transform;
    m_pGeometry->AddVertex(static_cast<GLfloat>(m.a * x + m.c * y + m.e), static_cast<GLfloat>(m.b * x + m.d * y + m.f));
}

void CKvGLRecorder::End()
{
    if (!m_pGeometry || m_nBegin < 0)
        return;
    const GLsizei count = m_pGeometry->VertexCount() - m_nBegin;
    if (count > 0)
        m_pGeometry->AddPrimitive(m_eMode, count, m_pen);
    m_nBegin = -1;
}

void CKvGLRecorder::Push()
{
    m_vecStack.push_back(m_transform);
}

void CKvGLRecorder::Pop()
{
    if (m_vecStack.empty())
        return;
    m_transform = m_vecStack.back();
    m_vecStack.pop_back();
}

void CKvGLRecorder::Translate(double x, double y)
{
    Affine& m = m_transform;
    m.e += m.a * x + m.c * y;
    m.f += m.b * x + m.d * y;
}

void CKvGLRecorder::Rotate(double degrees)
{
    const double radians = degrees * (M_PI / 180.0);
    const double cs = std::cos(radians), sn = std::sin(radians);
    Affine& m = m_transform;
    const Affine o = m;
    m.a = o.a * cs + o.c * sn;
    m.b = o.b * cs + o.d * sn;
    m.c = o.c * cs - o.a * sn;
    m.d = o.d * cs - o.b * sn;
}

void CKvGLRecorder::Scale(double x, double y)
{
    Affine& m = m_transform;
    m.a *= x;
    m.b *= x;
    m.c *= y;
    m.d *= y;
}
