// The print pass: every primitive of the lists that are on, handed to
// GlPrint with the print colour rules.
#include "mapgfx_draw.h"

#include "GlPrint.h"

#include <QApplication>
#include <QGuiApplication>

#include <vector>

namespace {

GrpPrintView g_view{1.0, 0, 0, 0, 0, 0};

bool Same(const GrpRgb& c, double r, double g, double b)
{
    return c.r == r && c.g == g && c.b == b;
}

void PrintPoly(int type, const float* points, int count, int dashed, int fill)
{
    GlPrintPolyline line{dashed ? 1 : 0, count, points};
    if (type == kPrimPolyline)
        PrintPolyline(&line);
    else
        PrintPolygon(&line, fill);
}

// Prints one primitive; symbol members are moved and scaled by (x, y, s).
void PrintOne(const GrpPrimitive* p, float x, float y, float s)
{
    if (!p->geometry)
        return;
    switch (p->type) {
    case kPrimPolyline:
    case kPrimPolygon: {
        const GrpPolyGeom* g = grpPolyOf(p);
        if (s == 1.0f && x == 0.0f && y == 0.0f) {
            PrintPoly(p->type, g->points, g->count, g->dashed, p->fillMode);
        } else {
            std::vector<float> xy(static_cast<std::size_t>(g->count) * 2);
            for (int i = 0; i < g->count; ++i) {
                xy[2 * i] = g->points[2 * i] * s + x;
                xy[2 * i + 1] = g->points[2 * i + 1] * s + y;
            }
            PrintPoly(p->type, xy.data(), g->count, g->dashed, p->fillMode);
        }
        break;
    }
    case kPrimCircle: {
        const GrpCircleGeom* c = grpCircleOf(p);
        GlPrintCircle circle{c->x * s + x, c->y * s + y, c->radius * s};
        PrintCircle(&circle, p->fillMode);
        break;
    }
    case kPrimArc: {
        const GrpArcGeom* a = grpArcOf(p);
        GlPrintArc arc{a->x * s + x, a->y * s + y, a->radius * s, a->start, a->end};
        PrintArc(&arc, p->fillMode);
        break;
    }
    case kPrimText: {
        const GrpTextGeom* t = grpTextOf(p);
        GlPrintStrokeText text{t->x * s + x, t->y * s + y, t->height * s, t->angle, t->text ? t->text : "",
                               t->horizontal, t->vertical};
        PrintText(&text);
        break;
    }
    default:
        break;
    }
}

} // namespace

void grpSetPrintView(const GrpPrintView& view)
{
    g_view = view;
}

GrpRgb grpPrintColour(int list, const GrpPrimitive* p, int* solid)
{
    GrpRgb c = grpPaletteEntry(p ? p->colour : 0);
    if (Same(c, 1, 1, 1))
        c = {0, 0, 0};
    if ((list == 1 || list == 1017) && Same(c, 1, 1, 0))
        c = {0, 0, 1};
    if (list == 1019 && p && p->type != kPrimText)
        c = {1, 1, 1};
    const bool dim = p && p->dim;
    if (dim)
        c = {c.r * 0.1, c.g * 0.1, c.b * 0.1};
    if (solid)
        *solid = dim ? 0 : 1;
    return c;
}

void grpPrintMap()
{
    const int request[8] = {static_cast<int>(g_view.scale), g_view.zoomLevel, static_cast<int>(g_view.xmin),
                            static_cast<int>(g_view.ymin),  static_cast<int>(g_view.xmax), static_cast<int>(g_view.ymax),
                            1,                              -1};
    if (!BeginPrint(request))
        return;
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (int n = 0; n < kMapListCount; ++n) {
        const GrpDisplayList* list = grpDisplayList(n);
        if (list->on != 1)
            continue;
        for (const GrpPrimitive* p = list->head; p; p = p->next) {
            int solid = 1;
            const GrpRgb c = grpPrintColour(n, p, &solid);
            SetPrintLineWidth(static_cast<signed char>(p->lineWidth));
            SetPrintColor(c.r, c.g, c.b, solid);
            if (p->type == kPrimSymbol) {
                const GrpSymbolGeom* s = grpSymbolOf(p);
                for (const GrpPrimitive* m = grpWellSymbol(s->number); m; m = m->next)
                    PrintOne(m, s->x, s->y, s->scale);
            } else {
                PrintOne(p, 0.0f, 0.0f, 1.0f);
            }
        }
    }
    EndPrint();
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}
