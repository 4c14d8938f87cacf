// The rubber bands of the map view: a transparent widget over the drawing
// window that shows the zoom rectangle and the distance and pan lines.  A
// band drawn anew replaces the one before, as the inverting redraw of a
// window device context does.
#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

#include <optional>

namespace kvtemplate {

class ViewOverlay : public QWidget
{
public:
    explicit ViewOverlay(QWidget* window);

    // The zoom rectangle: a closed outline, 3 pixels wide, yellow.
    void ShowRectangle(const QRect& rect);
    // A rubber line (distance, pan).
    void ShowLine(const QLine& line);
    void Clear();

    std::optional<QRect> Rectangle() const { return m_rect; }
    std::optional<QLine> Line() const { return m_line; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QRect> m_rect;
    std::optional<QLine> m_line;
};

} // namespace kvtemplate
