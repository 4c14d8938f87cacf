// The rubber-band overlay of the map editor.
#include "KvDispEditOverlay_p.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace kvdispedit {

RubberBandOverlay::RubberBandOverlay(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }
    show();
}

void RubberBandOverlay::SetLine(QLine line, QColor colour)
{
    m_line = line;
    m_colour = colour;
    raise();
    update();
}

void RubberBandOverlay::SetFocusRect(QRect rect)
{
    m_rect = rect.normalized();
    raise();
    update();
}

void RubberBandOverlay::Clear()
{
    m_line.reset();
    m_rect.reset();
    update();
}

void RubberBandOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_line) {
        painter.setPen(QPen(m_colour, 1, Qt::SolidLine));
        painter.drawLine(*m_line);
    }
    if (m_rect) {
        // black dots on white: seen on any map colour
        const QRect outline = m_rect->adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        painter.drawRect(outline);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(outline);
    }
}

bool RubberBandOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace kvdispedit
