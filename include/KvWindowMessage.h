// User messages between windows of the suite (WM_USER + n on Windows): an
// event carrying the message number and its two parameters, sent
// synchronously to the target window, whose event() handler reads it and
// may set a result.  The application's main window is the top-most
// ancestor of a widget (the frame that a bar docks in).
#pragma once

#include <QEvent>

#include <cstdint>

class QWidget;

inline constexpr int WM_USER = 0x0400;

class CKvWindowMessage : public QEvent
{
public:
    CKvWindowMessage(int message, std::uintptr_t wParam, std::intptr_t lParam);

    // The event type of every window message.
    static QEvent::Type EventType();

    int Message() const { return m_nMessage; }
    std::uintptr_t WParam() const { return m_wParam; }
    std::intptr_t LParam() const { return m_lParam; }
    std::intptr_t Result() const { return m_lResult; }
    void SetResult(std::intptr_t result) { m_lResult = result; }

private:
    int m_nMessage;
    std::uintptr_t m_wParam;
    std::intptr_t m_lParam;
    std::intptr_t m_lResult = 0;
};

// Sends the message and returns the handler's result (0 when nobody set
// one, or without a target).
std::intptr_t KvSendMessage(QWidget* target, int message, std::uintptr_t wParam, std::intptr_t lParam);

// The main window of the application `widget` lives in.
QWidget* KvMainWindowOf(QWidget* widget);

// Window handles: the integer by which a window is handed to code that
// keeps windows as numbers (a report request's parent window).  A widget
// gets a number above 0 on first use, kept until it is destroyed; 0 for
// null.  Use on the user-interface thread.
int KvWindowHandle(QWidget* widget);
// The widget of a handle; null for 0, an unknown or a destroyed window.
QWidget* KvWindowFromHandle(int handle);
