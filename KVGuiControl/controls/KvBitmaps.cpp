// Button faces, point symbols, line-number frames and the run icon, drawn
// with QPainter on first use and kept for the process.
#include "KvBitmaps_p.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kvgui {

namespace {

const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);

// A Windows-style 3-D frame: raised, or sunken when `down`.
void Bevel(QPainter& p, const QRect& r, bool down)
{
    const QColor topLeft = down ? kShadow : kLight;
    const QColor bottomRight = down ? kLight : kDark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!down) {
        p.setPen(kShadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

QPixmap PaintFace(const QString& name, char state)
{
    QPixmap pixmap(FaceSize(name));
    pixmap.fill(state == 'X' ? kFace.lighter(110) : kFace);
    QPainter p(&pixmap);
    const QRect r = pixmap.rect();
    Bevel(p, r, state == 'D');
    if (state == 'F') {
        p.setPen(QPen(kDark, 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    return pixmap;
}

// The 19 point symbols, 21 x 16: circle, triangle, diamond and square in
// outline and filled, then well-style markers.
QPixmap PointSymbol(int index)
{
    QPixmap pixmap(21, 16);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    const QPointF c(10.5, 8.0);
    const double r = 5.5;
    auto polygon = [&](std::initializer_list<QPointF> points, bool filled) {
        p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p.drawPolygon(QPolygonF(QList<QPointF>(points)));
    };
    auto circle = [&](bool filled) {
        p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p.drawEllipse(c, r, r);
    };
    const QPointF top(c.x(), c.y() - r), bottom(c.x(), c.y() + r), left(c.x() - r, c.y()), right(c.x() + r, c.y());
    switch (index) {
    case 0: circle(false); break;
    case 1: circle(true); break;
    case 2: polygon({top, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}}, false); break;
    case 3: polygon({top, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}}, true); break;
    case 4: polygon({top, right, bottom, left}, false); break;
    case 5: polygon({top, right, bottom, left}, true); break;
    case 6: p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case 7:
        p.setBrush(Qt::black);
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        break;
    case 8: // dry hole: circle with a cross
        circle(false);
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    case 9: // circle with a plus
        circle(false);
        p.drawLine(left, right);
        p.drawLine(top, bottom);
        break;
    case 10: { // gas well: circle with rays
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.55, r * 0.55);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(QPointF(c.x() + 0.6 * r * std::cos(a), c.y() + 0.6 * r * std::sin(a)),
                       QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
        }
        break;
    }
    case 11: // oil and gas: filled centre in a ring
        circle(false);
        p.setBrush(Qt::black);
        p.drawEllipse(c, r * 0.5, r * 0.5);
        break;
    case 12:
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    case 13:
        p.drawLine(left, right);
        p.drawLine(top, bottom);
        break;
    case 14: polygon({{c.x() - r, c.y() - r}, {c.x() + r, c.y() - r}, bottom}, false); break;
    case 15: polygon({{c.x() - r, c.y() - r}, {c.x() + r, c.y() - r}, bottom}, true); break;
    case 16: { // half-filled circle
        circle(false);
        QPainterPath half;
        half.moveTo(top);
        half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
        half.closeSubpath();
        p.fillPath(half, Qt::black);
        break;
    }
    case 17: // circle with a dot
        circle(false);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 1.2, 1.2);
        break;
    default: // asterisk
        for (int k = 0; k < 3; ++k) {
            const double a = k * M_PI / 3 + M_PI / 2;
            p.drawLine(QPointF(c.x() - r * std::cos(a), c.y() - r * std::sin(a)),
                       QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
        }
        break;
    }
    return pixmap;
}

// The 8 frames drawn around a seismic line's number, 34 x 22, with a stub
// on the right where the line attaches.
QPixmap LineNumberFrame(int index)
{
    QPixmap pixmap(34, 22);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    const QRectF box(3, 4, 24, 14);
    p.drawLine(QPointF(box.right(), box.center().y()), QPointF(33, box.center().y()));
    const double l = box.left(), t = box.top(), rr = box.right(), b = box.bottom(), m = box.center().y();
    switch (index) {
    case 0: p.drawRect(box); break;
    case 1: // square brackets
        p.drawPolyline(QPolygonF({{l + 4, t}, {l, t}, {l, b}, {l + 4, b}}));
        p.drawPolyline(QPolygonF({{rr - 4, t}, {rr, t}, {rr, b}, {rr - 4, b}}));
        break;
    case 2: p.drawRoundedRect(box, 7, 7); break;
    case 3: // parentheses
        p.drawArc(QRectF(l, t, 8, box.height()), 90 * 16, 180 * 16);
        p.drawArc(QRectF(rr - 8, t, 8, box.height()), -90 * 16, 180 * 16);
        break;
    case 4: p.drawPolygon(QPolygonF({{l, m}, {l + 5, t}, {rr - 5, t}, {rr, m}, {rr - 5, b}, {l + 5, b}})); break;
    case 5: // angle brackets
        p.drawPolyline(QPolygonF({{l + 5, t}, {l, m}, {l + 5, b}}));
        p.drawPolyline(QPolygonF({{rr - 5, t}, {rr, m}, {rr - 5, b}}));
        break;
    case 6:
        p.drawPolygon(QPolygonF({{l + 3, t}, {rr - 3, t}, {rr, t + 3}, {rr, b - 3}, {rr - 3, b}, {l + 3, b},
                                 {l, b - 3}, {l, t + 3}}));
        break;
    default: // wide parentheses
        p.drawArc(QRectF(l - 2, t - 2, 12, box.height() + 4), 90 * 16, 180 * 16);
        p.drawArc(QRectF(rr - 10, t - 2, 12, box.height() + 4), -90 * 16, 180 * 16);
        break;
    }
    return pixmap;
}

// The bar's run icon: a green arrow pointing right.
QPixmap RunIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 0), 1));
    p.setBrush(QColor(0, 176, 0));
    p.drawPolygon(QPolygonF({{3, 2}, {14, 8}, {3, 14}}));
    return pixmap;
}

} // namespace

QSize FaceSize(const QString& name)
{
    if (name == "PTSYMBOL")
        return QSize(23, 18);
    if (name == "LNSYMBOL")
        return QSize(38, 26);
    return QSize(56, 20);
}

QPixmap ButtonFace(const QString& name, char state)
{
    static QMap<QString, QPixmap> cache;
    const QString key = name + QChar(state);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, PaintFace(name, state));
    return *it;
}

QPixmap ResourceBitmap(int id)
{
    static QMap<int, QPixmap> cache;
    auto it = cache.find(id);
    if (it != cache.end())
        return *it;
    QPixmap pixmap;
    if (id >= FIRST_POINT_SYMBOL && id <= LAST_POINT_SYMBOL)
        pixmap = PointSymbol(id - FIRST_POINT_SYMBOL);
    else if (id >= FIRST_LINE_NUMBER_SYMBOL && id <= LAST_LINE_NUMBER_SYMBOL)
        pixmap = LineNumberFrame(id - FIRST_LINE_NUMBER_SYMBOL);
    else if (id == 13066)
        pixmap = RunIcon();
    if (!pixmap.isNull())
        cache.insert(id, pixmap);
    return pixmap;
}

QIcon ResourceIcon(int id)
{
    return QIcon(ResourceBitmap(id));
}

} // namespace kvgui
