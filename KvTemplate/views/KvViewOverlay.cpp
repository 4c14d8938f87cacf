// The map view's rubber bands over the drawing window.
#include "KvViewOverlay_p.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace kvtemplate {

ViewOverlay::ViewOverlay(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    hide();
}

void ViewOverlay::ShowRectangle(const QRect& rect)
{
    m_rect = rect;
    show();
    raise();
    update();
}

void ViewOverlay::ShowLine(const QLine& line)
{
    m_line = line;
    show();
    raise();
    update();
}

void ViewOverlay::Clear()
{
    m_rect.reset();
    m_line.reset();
    hide();
}

bool ViewOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void ViewOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_rect) {
        painter.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine));
        painter.drawRect(*m_rect);
    }
    if (m_line) {
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        painter.drawLine(*m_line);
    }
}

} // namespace kvtemplate
