// CKvStatic: a label that paints its own text in a colour of its own, in a
// 12-pixel "Times New Roman" font, on a transparent background; the numbers
// of the colour palette's 256-colour view are such labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <string>

class CKvStatic : public QLabel
{
    Q_OBJECT
public:
    explicit CKvStatic(QWidget* parent = nullptr);
    ~CKvStatic() override;

    void SetColor(const QColor& color);
    QColor GetColor() const { return m_color; }
    // Sets the text and paints it.
    void DrawLabel(const std::string& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QColor m_color = Qt::black;
};
