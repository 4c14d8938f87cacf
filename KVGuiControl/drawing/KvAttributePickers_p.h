// Small pickers the attribute dialogs place on their owner-drawn buttons: a
// drop list of the map colours (each entry a swatch of the colour-table
// entry and its index) and a drop list of small numbers for line widths and
// line types.  They only hold a value; the dialogs read it on OK.
#pragma once

#include <QComboBox>

namespace kvgui {

class ColorPicker : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int COLOR_COUNT = 256;

    explicit ColorPicker(QWidget* parent = nullptr);

    // An index outside the colour table selects colour 0.
    void SetColor(int color);
    int GetColor() const;
};

class NumberPicker : public QComboBox
{
    Q_OBJECT
public:
    // Values 0 to count - 1.
    NumberPicker(int count, QWidget* parent = nullptr);

    // A value outside the range selects 0.
    void SetValue(int value);
    int GetValue() const;
};

} // namespace kvgui
