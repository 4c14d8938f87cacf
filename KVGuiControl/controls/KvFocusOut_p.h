// Runs a handler when a control loses the keyboard focus (the kill-focus
// notification of the dialogs' edits and combos).
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace kvgui {

class FocusOut : public QObject
{
public:
    // Owned by `widget`.
    FocusOut(QWidget* widget, std::function<void()> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window that is closed or being destroyed hands its focus on
        // without the user: that is no kill-focus of its dialog.
        if (event->type() == QEvent::FocusOut && static_cast<QWidget*>(watched)->window()->isVisible())
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace kvgui
