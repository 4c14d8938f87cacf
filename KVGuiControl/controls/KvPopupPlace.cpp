// Placement of the value buttons' popups.
#include "KvPopupPlace_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kvgui {

QRect ScreenRect(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect WindowRect(const QWidget* window)
{
    return window->frameGeometry();
}

void MoveWindowTo(QWidget* window, const QPoint& topLeft)
{
    window->move(topLeft);
}

void PlaceBelow(QWidget* popup, const QRect& anchor)
{
    MoveWindowTo(popup, anchor.topLeft());
    const QRect r = WindowRect(popup);
    const int screenWidth = ScreenRect(popup).width();
    int x = r.left();
    const int right = r.left() + r.width();
    if (right > screenWidth)
        x -= right - screenWidth;
    MoveWindowTo(popup, QPoint(x, anchor.top() + anchor.height()));
}

} // namespace kvgui
