// The drawing pass over the display lists and the drawing of one primitive.
#include "mapgfx_draw.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void SetColour(const GrpRgb& c, bool dim)
{
    const double f = dim ? 0.5 : 1.0;
    glColor3d(c.r * f, c.g * f, c.b * f);
}

void DrawPolygonPoints(const GrpPrimitive* p, const float* xy, int count, bool dashed = false)
{
    if (count <= 0 || !xy)
        return;
    if (p->fillMode == 0) {
        if (dashed) {
            glLineStipple(4, 0x5555);
            glEnable(GL_LINE_STIPPLE);
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glBegin(GL_POLYGON);
        for (int i = 0; i < count; ++i)
            glVertex2f(xy[2 * i], xy[2 * i + 1]);
        glEnd();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        if (dashed)
            glDisable(GL_LINE_STIPPLE);
        return;
    }
    auto* buffer = static_cast<GrpTessPoint*>(std::calloc(static_cast<std::size_t>(count), sizeof(GrpTessPoint)));
    if (!buffer) {
        grpWarning("Not enough memmory!");
        return;
    }
    for (int i = 0; i < count; ++i)
        buffer[i] = GrpTessPoint{xy[2 * i], xy[2 * i + 1], 0, 0};
    const GrpRgb c = grpPaletteEntry(grpResolveColour(p));
    if (p->fillMode == 1) {
        const double alpha = p->dim ? 0.375 : 0.75;
        glColor4d(c.r, c.g, c.b, alpha);
    } else {
        glColor4d(c.r, c.g, c.b, 1.0);
    }
    DrawTessPolygon(buffer, count, 0);
    std::free(buffer);
}

// The 37 points of a circle, or the n + 1 points of an arc.
std::vector<float> CirclePoints(float x, float y, float radius)
{
    std::vector<float> xy;
    for (int i = 0; i <= 36; ++i) {
        const double a = i * 0.17453292;
        xy.push_back(static_cast<float>(x + radius * std::cos(a)));
        xy.push_back(static_cast<float>(y + radius * std::sin(a)));
    }
    return xy;
}

std::vector<float> ArcPoints(const GrpArcGeom& a)
{
    int n = static_cast<int>(std::fabs(a.end - a.start) * 5.729578f);
    if (n < 5)
        n = 5;
    std::vector<float> xy;
    for (int i = 0; i <= n; ++i) {
        const double t = a.start + (a.end - a.start) * i / n;
        xy.push_back(static_cast<float>(a.x + a.radius * std::cos(t)));
        xy.push_back(static_cast<float>(a.y + a.radius * std::sin(t)));
    }
    return xy;
}

} // namespace

void grpDrawPrimitive(const GrpPrimitive* p)
{
    if (!p || !p->geometry)
        return;
    switch (p->type) {
    case kPrimPolyline: {
        const GrpPolyGeom* g = grpPolyOf(p);
        if (g->dashed) {
            glLineStipple(4, 0x5555);
            glEnable(GL_LINE_STIPPLE);
        }
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < g->count; ++i)
            glVertex2f(g->points[2 * i], g->points[2 * i + 1]);
        glEnd();
        if (g->dashed)
            glDisable(GL_LINE_STIPPLE);
        break;
    }
    case kPrimCircle: {
        const GrpCircleGeom* c = grpCircleOf(p);
        const std::vector<float> xy = CirclePoints(c->x, c->y, c->radius);
        if (p->fillMode == 0) {
            glBegin(GL_LINE_STRIP);
            for (std::size_t i = 0; i < xy.size(); i += 2)
                glVertex2f(xy[i], xy[i + 1]);
            glEnd();
        } else {
            DrawPolygonPoints(p, xy.data(), static_cast<int>(xy.size() / 2));
        }
        break;
    }
    case kPrimArc: {
        const std::vector<float> xy = ArcPoints(*grpArcOf(p));
        DrawPolygonPoints(p, xy.data(), static_cast<int>(xy.size() / 2));
        break;
    }
    case kPrimPolygon: {
        const GrpPolyGeom* g = grpPolyOf(p);
        DrawPolygonPoints(p, g->points, g->count, g->dashed != 0);
        break;
    }
    case kPrimText: {
        const GrpTextGeom* t = grpTextOf(p);
        glPushMatrix();
        glTranslatef(t->x, t->y, 0.0f);
        glRotatef(t->angle, 0.0f, 0.0f, 1.0f);
        glScalef(t->height / 6.0f, t->height / 6.0f, 1.0f);
        grpDrawString(t);
        glPopMatrix();
        break;
    }
    case kPrimSymbol: {
        const GrpSymbolGeom* s = grpSymbolOf(p);
        glPushMatrix();
        glTranslatef(s->x, s->y, 0.0f);
        glScalef(s->scale, s->scale, 1.0f);
        for (GrpPrimitive* m = grpWellSymbol(s->number); m; m = m->next) {
            // Symbol members take the instance's colour and flags.
            m->colour = p->colour;
            m->marker = p->marker;
            m->dim = p->dim;
            m->background = p->background;
            grpDrawPrimitive(m);
        }
        glPopMatrix();
        break;
    }
    default:
        break;
    }
}

namespace {

// x' = a x + c y + e, y' = b x + d y + f: the place of a label's or a
// symbol's own units on the map.
struct Affine
{
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    void Apply(float x, float y, float& ox, float& oy) const
    {
        ox = a * x + c * y + e;
        oy = b * x + d * y + f;
    }
    // This transform followed, on the inside, by translate (tx, ty),
    // rotate `degrees` and scale s, as the GL matrix calls compose.
    Affine Then(float tx, float ty, float degrees, float sx, float sy) const
    {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = degrees == 0.0f ? 1.0f : std::cos(r), sn = degrees == 0.0f ? 0.0f : std::sin(r);
        Affine m;
        Apply(tx, ty, m.e, m.f);
        m.a = (a * cs + c * sn) * sx;
        m.b = (b * cs + d * sn) * sx;
        m.c = (-a * sn + c * cs) * sy;
        m.d = (-b * sn + d * cs) * sy;
        return m;
    }
};

// The line work of consecutive primitives drawn alike (colour, dimming,
// width; no stipple) goes to the GL as one array of segments: a map holds
// thousands of labels and symbols of a few short strokes each, and one
// draw call per stroke is what a software GL spends its time on.
class LineBatch
{
public:
    // Starts the lines of a primitive drawn in colour `c`.
    void Use(const GrpRgb& c, bool dim, float width)
    {
        if (!m_index.empty() && (c.r != m_colour.r || c.g != m_colour.g || c.b != m_colour.b || dim != m_dim ||
                              width != m_width))
            Flush();
        m_colour = c;
        m_dim = dim;
        m_width = width;
    }
    // A strip of n points, closed back to its first when `closed`.
    void Strip(const float* xy, int n, const Affine& t, bool closed)
    {
        if (n < 2)
            return;
        float px = 0, py = 0, fx = 0, fy = 0;
        t.Apply(xy[0], xy[1], fx, fy);
        px = fx;
        py = fy;
        for (int i = 1; i < n; ++i) {
            float x = 0, y = 0;
            t.Apply(xy[2 * i], xy[2 * i + 1], x, y);
            Segment(px, py, x, y);
            px = x;
            py = y;
        }
        if (closed)
            Segment(px, py, fx, fy);
    }
    // A segment that starts where the last one ended shares its vertex.
    void Segment(float x1, float y1, float x2, float y2)
    {
        const std::size_t n = m_xy.size();
        if (n == 0 || m_xy[n - 2] != x1 || m_xy[n - 1] != y1)
            m_xy.insert(m_xy.end(), {x1, y1});
        m_index.push_back(static_cast<GLuint>(m_xy.size() / 2 - 1));
        m_xy.insert(m_xy.end(), {x2, y2});
        m_index.push_back(static_cast<GLuint>(m_xy.size() / 2 - 1));
    }
    void Flush()
    {
        if (m_index.empty())
            return;
        SetColour(m_colour, m_dim);
        glLineWidth(m_width);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, m_xy.data());
        glDrawElements(GL_LINES, static_cast<GLsizei>(m_index.size()), GL_UNSIGNED_INT, m_index.data());
        glDisableClientState(GL_VERTEX_ARRAY);
        m_xy.clear();
        m_index.clear();
    }

private:
    std::vector<float> m_xy;
    std::vector<GLuint> m_index;
    GrpRgb m_colour{};
    bool m_dim = false;
    float m_width = 1;
};

// Whether a primitive is plain line work (as a symbol's members are drawn:
// with the symbol's colour and width).
bool IsLineWork(const GrpPrimitive* p)
{
    if (!p->geometry)
        return true;
    switch (p->type) {
    case kPrimPolyline: return !grpPolyOf(p)->dashed;
    case kPrimPolygon: return p->fillMode == 0 && !grpPolyOf(p)->dashed;
    case kPrimCircle: return p->fillMode == 0;
    case kPrimText: return true;
    case kPrimSymbol:
        for (const GrpPrimitive* m = grpWellSymbol(grpSymbolOf(p)->number); m; m = m->next)
            if (!IsLineWork(m))
                return false;
        return true;
    default: return false;
    }
}

// The lines of a primitive for which IsLineWork holds, as grpDrawPrimitive
// draws them.
void AddLineWork(LineBatch& batch, const GrpPrimitive* p, const Affine& t)
{
    if (!p->geometry)
        return;
    switch (p->type) {
    case kPrimPolyline: batch.Strip(grpPolyOf(p)->points, grpPolyOf(p)->count, t, false); break;
    case kPrimPolygon:
        // A polygon of fewer than three points draws nothing.
        if (grpPolyOf(p)->count >= 3)
            batch.Strip(grpPolyOf(p)->points, grpPolyOf(p)->count, t, true);
        break;
    case kPrimCircle: {
        const GrpCircleGeom* c = grpCircleOf(p);
        const std::vector<float> xy = CirclePoints(c->x, c->y, c->radius);
        batch.Strip(xy.data(), static_cast<int>(xy.size() / 2), t, false);
        break;
    }
    case kPrimText: {
        const GrpTextGeom* g = grpTextOf(p);
        if (!g->text)
            break;
        float dx = 0, dy = 0;
        grpTextOffsets(g->horizontal, g->vertical, static_cast<int>(std::strlen(g->text)), &dx, &dy);
        const Affine text = t.Then(g->x, g->y, g->angle, g->height / 6.0f, g->height / 6.0f);
        float advance = dx;
        for (const unsigned char* s = reinterpret_cast<const unsigned char*>(g->text); *s; ++s) {
            const std::vector<float>* strokes = grpGlyphSegments(*s);
            if (!strokes)
                continue;
            for (std::size_t i = 0; i + 3 < strokes->size(); i += 4) {
                float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                text.Apply((*strokes)[i] + advance, (*strokes)[i + 1] + dy, x1, y1);
                text.Apply((*strokes)[i + 2] + advance, (*strokes)[i + 3] + dy, x2, y2);
                batch.Segment(x1, y1, x2, y2);
            }
            advance += 6.0f;
        }
        break;
    }
    case kPrimSymbol: {
        const GrpSymbolGeom* g = grpSymbolOf(p);
        const Affine symbol = t.Then(g->x, g->y, 0.0f, g->scale, g->scale);
        for (const GrpPrimitive* m = grpWellSymbol(g->number); m; m = m->next)
            AddLineWork(batch, m, symbol);
        break;
    }
    default: break;
    }
}

} // namespace

void grpDrawMap()
{
    glPushMatrix();
    const GrpRgb bg = grpPaletteEntry(grpBackgroundIndex());
    const double f = grpBackgroundBrightness();
    glClearColor(static_cast<GLclampf>(bg.r * f), static_cast<GLclampf>(bg.g * f), static_cast<GLclampf>(bg.b * f),
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    LineBatch batch;
    const Affine map;
    for (int n = 0; n < kMapListCount; ++n) {
        const GrpDisplayList* list = grpDisplayList(n);
        if (list->on != 1)
            continue;
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            grpWarning(reinterpret_cast<const char*>(gluErrorString(error)));
            break;
        }
        for (const GrpPrimitive* p = list->head; p; p = p->next) {
            const GrpRgb colour = grpPaletteEntry(grpResolveColour(p));
            const float width = p->lineWidth ? p->lineWidth : 1.0f;
            if (IsLineWork(p)) {
                batch.Use(colour, p->dim != 0, width);
                AddLineWork(batch, p, map);
                continue;
            }
            batch.Flush();
            SetColour(colour, p->dim != 0);
            glLineWidth(width);
            grpDrawPrimitive(p);
        }
        batch.Flush();
    }
    glPopMatrix();
}
