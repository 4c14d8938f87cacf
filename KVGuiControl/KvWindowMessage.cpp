// Window messages as synchronous Qt events.
#include "KvWindowMessage.h"

#include <QCoreApplication>
#include <QWidget>

CKvWindowMessage::CKvWindowMessage(int message, std::uintptr_t wParam, std::intptr_t lParam)
    : QEvent(EventType())
    , m_nMessage(message)
    , m_wParam(wParam)
    , m_lParam(lParam)
{
}

QEvent::Type CKvWindowMessage::EventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

std::intptr_t KvSendMessage(QWidget* target, int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!target)
        return 0;
    CKvWindowMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return event.Result();
}

QWidget* KvMainWindowOf(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}
