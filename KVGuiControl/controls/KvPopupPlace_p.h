// Where the value buttons' popups open: at their button, kept on the
// screen.  Rectangles are screen pixels; a right or bottom edge is the
// first pixel outside (as Windows counts).
#pragma once

#include <QRect>

class QWidget;

namespace kvgui {

// The screen the widget is on (the primary screen before it is shown).
QRect ScreenRect(const QWidget* widget);
// The window's rectangle on the screen, frame included.
QRect WindowRect(const QWidget* window);
// Moves the window so that its frame's top-left corner is at `topLeft`.
void MoveWindowTo(QWidget* window, const QPoint& topLeft);
// At the anchor's top-left, then below the anchor, shifted left by as much
// as its right edge passes the screen's width.
void PlaceBelow(QWidget* popup, const QRect& anchor);

} // namespace kvgui
