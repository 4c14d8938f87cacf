// Tables from Qt keys and mouse events to Windows codes and messages.
#include "kvkeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kvui {
namespace {

struct KeyPair
{
    int vk;
    int qt;
};

// Keys whose codes differ between the two systems; the first row of a
// virtual key gives its Qt key.
const KeyPair kKeys[] = {
    {VK_BACK, Qt::Key_Backspace},   {VK_TAB, Qt::Key_Tab},         {VK_TAB, Qt::Key_Backtab},
    {VK_CLEAR, Qt::Key_Clear},      {VK_RETURN, Qt::Key_Return},   {VK_RETURN, Qt::Key_Enter},
    {VK_SHIFT, Qt::Key_Shift},      {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_PAUSE, Qt::Key_Pause},      {VK_CAPITAL, Qt::Key_CapsLock}, {VK_ESCAPE, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},      {VK_PRIOR, Qt::Key_PageUp},    {VK_NEXT, Qt::Key_PageDown},
    {VK_END, Qt::Key_End},          {VK_HOME, Qt::Key_Home},       {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},            {VK_RIGHT, Qt::Key_Right},     {VK_DOWN, Qt::Key_Down},
    {VK_SELECT, Qt::Key_Select},    {VK_PRINT, Qt::Key_Printer},   {VK_SNAPSHOT, Qt::Key_Print},
    {VK_INSERT, Qt::Key_Insert},    {VK_DELETE, Qt::Key_Delete},   {VK_HELP, Qt::Key_Help},
    {VK_LWIN, Qt::Key_Meta},        {VK_APPS, Qt::Key_Menu},       {VK_NUMLOCK, Qt::Key_NumLock},
    {VK_SCROLL, Qt::Key_ScrollLock}, {VK_OEM_1, Qt::Key_Semicolon}, {VK_OEM_1, Qt::Key_Colon},
    {VK_OEM_PLUS, Qt::Key_Equal},   {VK_OEM_PLUS, Qt::Key_Plus},   {VK_OEM_COMMA, Qt::Key_Comma},
    {VK_OEM_COMMA, Qt::Key_Less},   {VK_OEM_MINUS, Qt::Key_Minus}, {VK_OEM_MINUS, Qt::Key_Underscore},
    {VK_OEM_PERIOD, Qt::Key_Period}, {VK_OEM_PERIOD, Qt::Key_Greater}, {VK_OEM_2, Qt::Key_Slash},
    {VK_OEM_2, Qt::Key_Question},   {VK_OEM_3, Qt::Key_QuoteLeft}, {VK_OEM_3, Qt::Key_AsciiTilde},
    {VK_OEM_4, Qt::Key_BracketLeft}, {VK_OEM_4, Qt::Key_BraceLeft}, {VK_OEM_5, Qt::Key_Backslash},
    {VK_OEM_5, Qt::Key_Bar},        {VK_OEM_6, Qt::Key_BracketRight}, {VK_OEM_6, Qt::Key_BraceRight},
    {VK_OEM_7, Qt::Key_Apostrophe}, {VK_OEM_7, Qt::Key_QuoteDbl},
};

// Keypad keys: Qt reports the plain key with the keypad modifier.
const KeyPair kKeypad[] = {
    {VK_MULTIPLY, Qt::Key_Asterisk}, {VK_ADD, Qt::Key_Plus},    {VK_SUBTRACT, Qt::Key_Minus},
    {VK_DECIMAL, Qt::Key_Period},    {VK_DIVIDE, Qt::Key_Slash},
};

} // namespace

int VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK_NUMPAD0 + (qtKey - Qt::Key_0);
        for (const KeyPair& k : kKeypad)
            if (k.qt == qtKey)
                return k.vk;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // same codes on both sides
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int VirtualKeyFromEvent(const QKeyEvent* event)
{
    return event ? VirtualKeyFromQtKey(event->key(), event->modifiers()) : 0;
}

int QtKeyFromVirtualKey(int vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    if (vk >= VK_F1 && vk <= VK_F24)
        return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    for (const KeyPair& k : kKeypad)
        if (k.vk == vk)
            return k.qt;
    return 0;
}

unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    unsigned f = 0;
    if (buttons & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

MouseMessage MouseMessageFromEvent(const QEvent* event)
{
    MouseMessage m;
    if (!event)
        return m;
    if (event->type() == QEvent::Wheel) {
        const auto* w = static_cast<const QWheelEvent*>(event);
        m.message = WM_MOUSEWHEEL;
        m.flags = MouseKeyFlags(w->buttons(), w->modifiers());
        m.x = static_cast<int>(w->position().x());
        m.y = static_cast<int>(w->position().y());
        m.wheelDelta = w->angleDelta().y();
        return m;
    }
    unsigned base; // the button's DOWN message; UP is +1, DBLCLK +2
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return m;
    }
    const auto* e = static_cast<const QMouseEvent*>(event);
    m.flags = MouseKeyFlags(e->buttons(), e->modifiers());
    m.x = static_cast<int>(e->position().x());
    m.y = static_cast<int>(e->position().y());
    if (event->type() == QEvent::MouseMove) {
        m.message = WM_MOUSEMOVE;
        return m;
    }
    switch (e->button()) {
    case Qt::LeftButton:
        base = WM_LBUTTONDOWN;
        break;
    case Qt::RightButton:
        base = WM_RBUTTONDOWN;
        break;
    case Qt::MiddleButton:
        base = WM_MBUTTONDOWN;
        break;
    default:
        return m;
    }
    m.message = base + (event->type() == QEvent::MouseButtonRelease ? 1u
                        : event->type() == QEvent::MouseButtonDblClick ? 2u
                                                                        : 0u);
    return m;
}

} // namespace kvui
