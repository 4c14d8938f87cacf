// The bitmap resources of the control library, painted in code: the faces
// of the owner-drawn buttons (named by the control's caption plus "U" up,
// "D" down, "F" focused, "X" disabled), the point symbols 13023-13041, the
// line-number frames 13047-13054 and the bar's run icon 13066.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kvgui {

// Size of a face: 56 x 20 for the value buttons (CLRBTN, FULCLRBTN,
// LINEBTN, WIDTHBTN), 23 x 18 for PTSYMBOL, 38 x 26 for LNSYMBOL.
QSize FaceSize(const QString& name);
// `name` + state ('U', 'D', 'F', 'X').
QPixmap ButtonFace(const QString& name, char state);

// The picture of a resource id; a null pixmap for an id without one.
QPixmap ResourceBitmap(int id);
QIcon ResourceIcon(int id);

inline constexpr int FIRST_POINT_SYMBOL = 13023;
inline constexpr int LAST_POINT_SYMBOL = 13041;
inline constexpr int FIRST_LINE_NUMBER_SYMBOL = 13047;
inline constexpr int LAST_LINE_NUMBER_SYMBOL = 13054;

} // namespace kvgui
