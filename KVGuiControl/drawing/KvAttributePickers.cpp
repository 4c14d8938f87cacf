// The colour and number pickers of the attribute dialogs.
#include "KvAttributePickers_p.h"

#include "KvColor.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace kvgui {

namespace {

QIcon Swatch(int color)
{
    int red = 0, green = 0, blue = 0;
    CKvColor::GetRGBColor(color, red, green, blue);
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(red, green, blue));
    return QIcon(pixmap);
}

} // namespace

ColorPicker::ColorPicker(QWidget* parent)
    : QComboBox(parent)
{
    for (int color = 0; color < COLOR_COUNT; ++color)
        addItem(Swatch(color), QString::number(color), color);
}

void ColorPicker::SetColor(int color)
{
    setCurrentIndex(color >= 0 && color < COLOR_COUNT ? color : 0);
}

int ColorPicker::GetColor() const
{
    return currentIndex() < 0 ? 0 : currentIndex();
}

NumberPicker::NumberPicker(int count, QWidget* parent)
    : QComboBox(parent)
{
    for (int value = 0; value < count; ++value)
        addItem(QString::number(value), value);
}

void NumberPicker::SetValue(int value)
{
    setCurrentIndex(value >= 0 && value < count() ? value : 0);
}

int NumberPicker::GetValue() const
{
    return currentIndex() < 0 ? 0 : currentIndex();
}

} // namespace kvgui
