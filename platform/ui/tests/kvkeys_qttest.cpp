// Virtual keys and mouse messages from Qt events, and the clipboard.
#include "kvclipboard.h"
#include "kvkeys.h"

#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace kvui;

namespace {

QApplication& KeysApp() { return TestApplication(); }

} // namespace

TEST(VirtualKeys, TranslateBothWays)
{
    KeysApp(); // key events need the application's keyboard device
    // Windows values as documented: Shift 16, Ctrl 17, Delete 46, F1 112.
    struct Case { int qt; Qt::KeyboardModifiers mods; int vk; } cases[] = {
        {Qt::Key_Shift, Qt::NoModifier, 16},       {Qt::Key_Control, Qt::NoModifier, 17},
        {Qt::Key_Alt, Qt::NoModifier, 18},         {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Escape, Qt::NoModifier, 27},      {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},   {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_Left, Qt::NoModifier, 37},        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_A, Qt::ShiftModifier, 'A'},       {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_7, Qt::KeypadModifier, 0x67},     {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Minus, Qt::NoModifier, 0xBD},     {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_unknown, Qt::NoModifier, 0},      {Qt::Key_Launch0, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromQtKey(c.qt, c.mods), c.vk) << std::hex << c.qt;
        QKeyEvent e(QEvent::KeyPress, c.qt, c.mods);
        EXPECT_EQ(VirtualKeyFromEvent(&e), c.vk) << std::hex << c.qt;
    }
    for (int vk : {VK_SHIFT, VK_DELETE, VK_F1, VK_F24, int('Q'), int('0'), VK_NUMPAD0 + 3, VK_PRIOR, VK_OEM_COMMA})
        EXPECT_EQ(VirtualKeyFromQtKey(QtKeyFromVirtualKey(vk), vk >= VK_NUMPAD0 && vk <= VK_DIVIDE
                                                                  ? Qt::KeypadModifier
                                                                  : Qt::NoModifier),
                  vk)
            << vk;
    EXPECT_EQ(QtKeyFromVirtualKey(0xFF), 0);
}

TEST(MouseMessages, FromQtEvents)
{
    KeysApp();
    const QPointF at(12, 34);
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers mods;
        unsigned message, flags;
    } cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDOWN, MK_LBUTTON},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, WM_LBUTTONUP, 0},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDBLCLK, MK_LBUTTON},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ControlModifier, WM_RBUTTONDOWN,
         MK_RBUTTON | MK_CONTROL},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, WM_RBUTTONUP, 0},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, Qt::ShiftModifier, WM_MBUTTONDOWN,
         MK_MBUTTON | MK_SHIFT},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier, WM_MBUTTONUP, 0},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, WM_MOUSEMOVE,
         MK_LBUTTON | MK_RBUTTON},
        {QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton, Qt::NoModifier, 0, 0},
    };
    for (const Case& c : cases) {
        QMouseEvent e(c.type, at, at, c.button, c.held, c.mods);
        MouseMessage m = MouseMessageFromEvent(&e);
        EXPECT_EQ(m.message, c.message) << c.type << " " << c.button;
        if (c.message) {
            EXPECT_EQ(m.flags, c.flags) << c.message;
            EXPECT_EQ(m.x, 12);
            EXPECT_EQ(m.y, 34);
        }
    }
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, -2 * WHEEL_DELTA), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    MouseMessage w = MouseMessageFromEvent(&wheel);
    EXPECT_EQ(w.message, WM_MOUSEWHEEL);
    EXPECT_EQ(w.wheelDelta, -240);
    EXPECT_EQ(w.flags, MK_CONTROL);
    QEvent other(QEvent::Show);
    EXPECT_EQ(MouseMessageFromEvent(&other).message, 0u);
}

TEST(Clipboard, RoundTripsText)
{
    KeysApp();
    ASSERT_TRUE(SetClipboardText("line one\r\nline two \xc3\xa9\r\n"));
    std::string back;
    ASSERT_TRUE(GetClipboardText(back));
    EXPECT_EQ(back, "line one\r\nline two \xc3\xa9\r\n");
}
