// Window messages as synchronous Qt events.
#include "KvWindowMessage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <map>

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

namespace {

struct Handles
{
    std::map<int, QPointer<QWidget>> byHandle;
    std::map<const QWidget*, int> byWidget;
    int next = 1;
};

Handles& TheHandles()
{
    static Handles handles;
    return handles;
}

} // namespace

int KvWindowHandle(QWidget* widget)
{
    if (!widget)
        return 0;
    Handles& h = TheHandles();
    if (auto it = h.byWidget.find(widget); it != h.byWidget.end())
        return it->second;
    const int handle = h.next++;
    h.byHandle[handle] = widget;
    h.byWidget[widget] = handle;
    QObject::connect(widget, &QObject::destroyed, [widget, handle] {
        Handles& all = TheHandles();
        all.byWidget.erase(widget);
        all.byHandle.erase(handle);
    });
    return handle;
}

QWidget* KvWindowFromHandle(int handle)
{
    Handles& h = TheHandles();
    auto it = h.byHandle.find(handle);
    return it == h.byHandle.end() ? nullptr : it->second.data();
}
