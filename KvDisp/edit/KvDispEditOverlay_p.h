// The rubber bands of the map editor's line and rectangle tools: a
// transparent widget laid over the map window that paints the current band
// only.  Each new band replaces the last, so nothing is ever painted over
// the map picture itself and any background colour shows through.
#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

#include <optional>

namespace kvdispedit {

class RubberBandOverlay : public QWidget
{
public:
    // A child of `window` covering it; mouse events go through it.
    explicit RubberBandOverlay(QWidget* window);

    // The line band: one pixel wide, solid, in `colour`.
    void SetLine(QLine line, QColor colour);
    // The rectangle band: a dotted outline.
    void SetFocusRect(QRect rect);
    void Clear();

    const std::optional<QLine>& GetLine() const { return m_line; }
    QColor GetLineColor() const { return m_colour; }
    const std::optional<QRect>& GetFocusRect() const { return m_rect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QLine> m_line;
    QColor m_colour;
    std::optional<QRect> m_rect;
};

} // namespace kvdispedit
