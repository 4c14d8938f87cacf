// The drawing pass over the display lists and the drawing of one primitive.
#include "mapgfx_draw.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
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

void grpDrawMap()
{
    glPushMatrix();
    const GrpRgb bg = grpPaletteEntry(grpBackgroundIndex());
    const double f = grpBackgroundBrightness();
    glClearColor(static_cast<GLclampf>(bg.r * f), static_cast<GLclampf>(bg.g * f), static_cast<GLclampf>(bg.b * f),
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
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
            SetColour(grpPaletteEntry(grpResolveColour(p)), p->dim != 0);
            glLineWidth(p->lineWidth ? p->lineWidth : 1.0f);
            grpDrawPrimitive(p);
        }
    }
    glPopMatrix();
}
