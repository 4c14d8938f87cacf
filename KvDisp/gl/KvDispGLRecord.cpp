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
           stipple == other.stipple && blend == other.blend && text == other.text;
}

void CKvGLSmoothStrokes(bool on)
{
    if (on) {
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        // the coverage must not reach the window's alpha, which the window
        // system would compose the map with
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    } else {
        glDisable(GL_LINE_SMOOTH);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

double CKvGLPixelsPerUnit()
{
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // (0, 1) through both matrices, then to window pixels
    const double ex = model[4], ey = model[5];
    const double cx = projection[0] * ex + projection[4] * ey;
    const double cy = projection[1] * ex + projection[5] * ey;
    return std::hypot(cx * viewport[2] / 2.0, cy * viewport[3] / 2.0);
}

bool CKvGLSmoothText(double pixels)
{
    return pixels >= 1.0 && pixels < 12.0;
}

// ---------------------------------------------------------------------------
// Geometry

namespace {

bool IsList(GLenum mode)
{
    return mode == GL_LINES || mode == GL_TRIANGLES;
}

} // namespace

GLsizei CKvGLGeometry::ToList(GLenum& mode, GLsizei start, GLsizei count, const T_KV_GL_PEN& pen)
{
    // a stippled strip keeps its pattern going from segment to segment
    const bool lines = mode == GL_LINE_STRIP && pen.stipple == 0xFFFF;
    const bool fan = mode == GL_TRIANGLE_FAN;
    if (!lines && !fan && mode != GL_TRIANGLE_STRIP)
        return count;
    std::vector<GLfloat> strip(m_vecXY.begin() + 2 * start, m_vecXY.end());
    m_vecXY.resize(static_cast<size_t>(start) * 2);
    auto put = [&](GLsizei k) { AddVertex(strip[2 * k], strip[2 * k + 1]); };
    if (lines) {
        for (GLsizei k = 0; k + 1 < count; ++k) {
            put(k);
            put(k + 1);
        }
        mode = GL_LINES;
    } else {
        // the triangles in the order and winding that OpenGL gives them
        for (GLsizei k = 0; k + 2 < count; ++k) {
            const bool odd = !fan && k % 2 == 1;
            put(fan ? 0 : odd ? k + 1 : k);
            put(fan ? k + 1 : odd ? k : k + 1);
            put(k + 2);
        }
        mode = GL_TRIANGLES;
    }
    return VertexCount() - start;
}

void CKvGLGeometry::AddPrimitive(GLenum mode, GLsizei count, const T_KV_GL_PEN& given)
{
    // Blending an opaque colour gives its own pixels: an opaque pen joins
    // the runs of blended ones.  Text strokes may be smooth, where blending
    // would mix the coverage in, and keep their own.
    T_KV_GL_PEN pen = given;
    if (!pen.blend && pen.color[3] == 1.0f && pen.text == 0.0f)
        pen.blend = true;
    const GLsizei start = VertexCount() - count;
    count = ToList(mode, start, count, pen);
    if (mode == GL_LINES)
        count -= count % 2;
    else if (mode == GL_TRIANGLES)
        count -= count % 3;
    // what draws nothing leaves no vertices: a list primitive's vertices
    // follow the last one's
    m_vecXY.resize(static_cast<size_t>(start + std::max(count, 0)) * 2);
    if (count <= 0)
        return;
    const uint32_t index = static_cast<uint32_t>(m_vecFirsts.size());
    const bool sameItem = !m_vecItemPrims.empty() && index > m_vecItemPrims.back();
    if (!m_vecRuns.empty()) {
        Run& last = m_vecRuns.back();
        if (last.mode == mode && last.first + last.count == index && last.pen == pen) {
            if (sameItem && IsList(mode)) {
                m_vecCounts.back() += count; // one primitive per item
                return;
            }
            m_vecFirsts.push_back(start);
            m_vecCounts.push_back(count);
            ++last.count;
            return;
        }
    }
    m_vecFirsts.push_back(start);
    m_vecCounts.push_back(count);
    m_vecRuns.push_back({pen, mode, index, 1});
}

void CKvGLGeometry::DropItem()
{
    if (m_vecItemPrims.empty())
        return;
    const uint32_t first = m_vecItemPrims.back();
    m_vecItemPrims.pop_back();
    if (first < m_vecFirsts.size())
        m_vecXY.resize(static_cast<size_t>(m_vecFirsts[first]) * 2);
    m_vecFirsts.resize(first);
    m_vecCounts.resize(first);
    while (!m_vecRuns.empty() && m_vecRuns.back().first >= first)
        m_vecRuns.pop_back();
    if (!m_vecRuns.empty())
        m_vecRuns.back().count = first - m_vecRuns.back().first;
}

void CKvGLGeometry::Append(const CKvGLGeometry& other)
{
    // the primitives of a geometry lie one after the other in its arrays,
    // so those appended follow these
    const GLint shift = VertexCount();
    const uint32_t base = static_cast<uint32_t>(m_vecFirsts.size());
    m_vecXY.insert(m_vecXY.end(), other.m_vecXY.begin(), other.m_vecXY.end());
    for (std::size_t k = 0; k < other.m_vecFirsts.size(); ++k) {
        m_vecFirsts.push_back(other.m_vecFirsts[k] + shift);
        m_vecCounts.push_back(other.m_vecCounts[k]);
    }
    for (const Run& run : other.m_vecRuns) {
        const uint32_t first = base + run.first;
        if (!m_vecRuns.empty()) {
            Run& last = m_vecRuns.back();
            if (last.mode == run.mode && last.pen == run.pen && last.first + last.count == first) {
                last.count += run.count;
                continue;
            }
        }
        m_vecRuns.push_back({run.pen, run.mode, first, run.count});
    }
    m_last = other.m_last;
}

void CKvGLGeometry::Shrink()
{
    m_vecXY.shrink_to_fit();
    m_vecFirsts.shrink_to_fit();
    m_vecCounts.shrink_to_fit();
    m_vecRuns.shrink_to_fit();
    m_vecItemPrims.shrink_to_fit();
}

void CKvGLArrayPass::Use(const GLfloat* vertices, const T_KV_GL_PEN& last)
{
    if (!m_bOpen) {
        glEnableClientState(GL_VERTEX_ARRAY);
        m_bOpen = true;
        m_bFresh = true;
    }
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    m_last = last;
    m_dPixelsPerUnit = -1.0; // read when a text's strokes need it
}

void CKvGLArrayPass::End()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_BLEND);
    if (m_bSmooth)
        CKvGLSmoothStrokes(false);
    m_bSmooth = false;
    glColor4fv(m_last.color);
    glLineWidth(m_last.width);
}

void CKvGLArrayPass::Apply(const T_KV_GL_PEN& pen)
{
    const bool fresh = m_bFresh;
    const T_KV_GL_PEN& current = m_current;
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
    bool smooth = false;
    if (pen.text > 0.0f) {
        if (m_dPixelsPerUnit < 0.0)
            m_dPixelsPerUnit = CKvGLPixelsPerUnit();
        smooth = CKvGLSmoothText(pen.text * m_dPixelsPerUnit);
    }
    if (smooth != m_bSmooth)
        CKvGLSmoothStrokes(smooth);
    m_bSmooth = smooth;
    m_current = pen;
    m_bFresh = false;
}

void CKvGLGeometry::DrawPrimitives(const Run& run, uint32_t from, uint32_t to, CKvGLArrayPass& pass) const
{
    pass.Apply(run.pen);
    if (IsList(run.mode)) {
        // the primitives of a list run follow each other
        const GLint first = m_vecFirsts[from];
        glDrawArrays(run.mode, first, m_vecFirsts[to - 1] + m_vecCounts[to - 1] - first);
    } else {
        glMultiDrawArrays(run.mode, m_vecFirsts.data() + from, m_vecCounts.data() + from,
                          static_cast<GLsizei>(to - from));
    }
}

void CKvGLGeometry::Draw(CKvGLArrayPass& pass) const
{
    pass.Use(m_vecXY.data(), m_last);
    for (const Run& run : m_vecRuns)
        DrawPrimitives(run, run.first, run.first + run.count, pass);
}

void CKvGLGeometry::Select(CKvGLArrayPass& pass, const std::vector<unsigned>& names) const
{
    pass.Use(m_vecXY.data(), m_last);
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
            DrawPrimitives(at, std::max(from, at.first), std::min(to, at.first + at.count), pass);
        }
    }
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
    m_bDegenerate = false;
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
    const GLsizei least = m_eMode == GL_LINE_STRIP ? 2 : m_eMode == GL_TRIANGLE_FAN || m_eMode == GL_TRIANGLE_STRIP ? 3 : 1;
    m_bDegenerate = m_bDegenerate || (count > 0 && count < least);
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
