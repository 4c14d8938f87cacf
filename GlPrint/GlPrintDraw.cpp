// The drawing calls of a print job: lines, filled outlines, arcs and texts
// clipped to the job's map window and recorded in page units.
#include "GlPrint.h"
#include "GlPrint_p.h"

#include "KvClipWindow.h"
#include "KvStrokeFont.h"
#include "kvmsgbox.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using glprint::Job;
using glprint::State;

namespace {

// Map coordinates are truncated to integers; values beyond what the
// clipping can hold are held at its bounds.
int Trunc(float v)
{
    if (std::isnan(v))
        return 0;
    constexpr float kLimit = 1.0e9f;
    return static_cast<int>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

int Component(double c)
{
    if (std::isnan(c))
        return 0;
    return static_cast<int>(static_cast<long long>(std::trunc(std::clamp(c, -1.0e6, 1.0e6) * 255.0)) & 0xFF);
}

unsigned Rgb(const QColor& c)
{
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

bool IsWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

ClipWindow Window()
{
    const Job& j = State();
    return ClipWindow{j.left, j.top, j.right, j.bottom};
}

// The pen of a primitive, with drawing held to the frame shrunk by 5.
QPainter* BeginPrimitive(bool dotted)
{
    QPainter* p = glprint::Recorder();
    if (!p || glprint::Blocked())
        return nullptr;
    const Job& j = State();
    p->setPen(QPen(j.colourValue, j.lineWidth, dotted ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRect frame = QRect(QPoint(j.frame[0], j.frame[1]), QPoint(j.frame[2], j.frame[3])).normalized();
    p->setClipRect(frame.adjusted(5, 5, -5, -5));
    return p;
}

void Polyline(const GlPrintPolyline* line, int lineType)
{
    if (!line || line->count < 2 || !line->points)
        return;
    QPainter* p = BeginPrimitive(lineType == 1);
    if (!p)
        return;
    const ClipWindow w = Window();
    std::vector<QLine> parts;
    for (int i = 0; i + 1 < line->count; ++i) {
        const ClipSegment s{Trunc(line->points[2 * i]), Trunc(line->points[2 * i + 1]),
                            Trunc(line->points[2 * i + 2]), Trunc(line->points[2 * i + 3])};
        ClipSegment out{};
        if (ClipLineToWindow(s, w, out) == 1)
            parts.emplace_back(glprint::PageX(float(out.x1)), glprint::PageY(float(out.y1)),
                               glprint::PageX(float(out.x2)), glprint::PageY(float(out.y2)));
    }
    for (const QLine& part : parts)
        p->drawLine(part);
}

} // namespace

extern "C" {

unsigned SetPrintColor(double red, double green, double blue, int useColour)
{
    Job& j = State();
    if (glprint::Blocked())
        return Rgb(j.colourValue);
    QColor c(Component(red), Component(green), Component(blue));
    if (useColour == 0)
        c = QColor(128, 128, 128);
    else if (!j.previewTarget && !j.colour && !IsWhite(c))
        c = QColor(0, 0, 0);
    j.colourValue = c;
    return Rgb(c);
}

void SetPrintLineWidth(signed char width)
{
    Job& j = State();
    if (!glprint::Blocked())
        j.lineWidth = width * j.unitsPerPixel;
}

void PrintPolyline(const GlPrintPolyline* line)
{
    if (line)
        Polyline(line, line->lineType);
}

void PrintPolygon(const GlPrintPolyline* line, int fill)
{
    if (!line)
        return;
    if (fill == 0) {
        PrintPolyline(line);
        return;
    }
    if (line->count <= 0 || !line->points || !glprint::Recorder() || glprint::Blocked())
        return;
    const ClipWindow w = Window();
    QPolygon outline;
    bool visible = false;
    // the closing edge is left to the fill
    for (int i = 0; i + 1 < line->count; ++i) {
        const ClipSegment e{Trunc(line->points[2 * i]), Trunc(line->points[2 * i + 1]),
                            Trunc(line->points[2 * i + 2]), Trunc(line->points[2 * i + 3])};
        ClipSegment out{};
        const int code = ClipPolygonEdgeToWindow(e, w, out);
        if (code == 0 || code == 1 || code == 2)
            visible = true;
        outline << QPoint(glprint::PageX(float(out.x1)), glprint::PageY(float(out.y1)))
                << QPoint(glprint::PageX(float(out.x2)), glprint::PageY(float(out.y2)));
    }
    if (!visible)
        return;
    QPainter* p = BeginPrimitive(false);
    if (!p)
        return;
    const Job& j = State();
    p->setBackgroundMode(Qt::TransparentMode);
    const QBrush previous = p->brush();
    if (j.colour)
        p->setBrush(j.colourValue);
    else
        p->setBrush(IsWhite(j.colourValue) ? QColor(255, 255, 255) : QColor(192, 192, 192));
    QPainterPath path;
    path.addPolygon(QPolygonF(outline));
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    p->drawPath(path);
    p->setBackgroundMode(Qt::OpaqueMode);
    p->setBrush(previous);
}

void PrintArc(const GlPrintArc* arc, int fill)
{
    if (!arc || !glprint::Recorder() || glprint::Blocked())
        return;
    const float sweep = arc->end - arc->start;
    const double pieces = std::fabs(double(sweep)) * 5.729578018188477;
    const int n = std::isfinite(pieces) ? std::clamp(static_cast<int>(pieces), 5, 100000) : 5;
    std::vector<float> points;
    points.reserve(2 * (n + 1));
    for (int i = 0; i < n; ++i) {
        const float a = arc->start + float(i) * sweep / float(n);
        points.push_back(arc->x + arc->radius * std::cos(a));
        points.push_back(arc->y + arc->radius * std::sin(a));
    }
    points.push_back(arc->x + arc->radius * std::cos(arc->end));
    points.push_back(arc->y + arc->radius * std::sin(arc->end));
    const GlPrintPolyline line{0, n + 1, points.data()};
    PrintPolygon(&line, fill);
}

void PrintCircle(const GlPrintCircle* circle, int fill)
{
    if (!circle)
        return;
    const GlPrintArc arc{circle->x, circle->y, circle->radius, 0.0f, 6.283185f};
    PrintArc(&arc, fill);
}

void PrintText(const GlPrintStrokeText* text)
{
    if (!text || !text->text || !*text->text || !glprint::Recorder() || glprint::Blocked())
        return;
    const float w = text->size * 0.16666667f;
    const float radians = text->angle * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    const int length = static_cast<int>(std::strlen(text->text));
    float h = 0, v = 0;
    if (text->horizontal == 'c')
        h = 1.0f - 3.0f * length;
    else if (text->horizontal == 'r')
        h = 2.0f - 6.0f * length;
    if (text->vertical == 'a')
        v = -2.0f;
    else if (text->vertical == 'b')
        v = -8.0f;
    else if (text->vertical == 'o')
        v = -5.0f;
    float startX = text->x + h * w, startY = text->y + v * w;
    constexpr int kStrokePoints = 20;
    for (const char* ch = text->text; *ch; ++ch) {
        const int code = static_cast<unsigned char>(*ch);
        // the tab has no glyph in print
        const T_KV_STROKE_STEP* glyph = code == 9 ? nullptr : KvStrokeGlyph(code);
        if (glyph && glyph[0].m_nPen != 0) {
            float x = startX, y = startY;
            std::vector<float> stroke{x, y};
            auto flush = [&stroke] {
                if (stroke.size() >= 4) {
                    const GlPrintPolyline line{0, static_cast<int>(stroke.size() / 2), stroke.data()};
                    PrintPolyline(&line);
                }
            };
            for (int i = 0; i < KV_STROKE_GLYPH_STEPS && glyph[i].m_nPen != 0; ++i) {
                const float dx = glyph[i].m_nDx * w, dy = glyph[i].m_nDy * w;
                x += dx * c - dy * s;
                y += dx * s + dy * c;
                if (glyph[i].m_nPen == 2) {
                    if (stroke.size() / 2 >= kStrokePoints) {
                        // a full stroke goes on from its last point
                        flush();
                        stroke.erase(stroke.begin(), stroke.end() - 2);
                    }
                    stroke.push_back(x);
                    stroke.push_back(y);
                } else {
                    flush();
                    stroke.assign({x, y});
                }
            }
        }
        startX += 6.0f * w * c;
        startY += 8.0f * w * s;
    }
}

void PrintTextStandard(const GlPrintSystemText* text)
{
    QPainter* p = glprint::Recorder();
    if (!text || !text->text || !p || glprint::Blocked())
        return;
    const Job& j = State();
    const int x = glprint::PageX(text->x), y = glprint::PageY(text->y);
    const int height = Trunc(text->height * j.scale);
    if (height <= 0)
        return;
    QFont font;
    font.setPixelSize(height);
    // the width of a character is two thirds of the height
    const int average = QFontMetrics(font).averageCharWidth();
    if (average > 0)
        font.setStretch(std::clamp(100 * (height * 2 / 3) / average, 1, 4000));
    p->save();
    p->setClipping(false);
    p->setFont(font);
    p->setPen(QPen(j.colourValue, 0));
    p->translate(x, y);
    p->rotate(Trunc(text->escapement) / 10.0);
    p->scale(1.0, -1.0);
    // the given point is the text's bottom-left corner
    p->drawText(QRect(0, -height, 1 << 20, height * 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                QString::fromLatin1(text->text));
    p->restore();
}

} // extern "C"
