// CKvGuiPointSymbolButton: the bitmap button that shows a point symbol
// (bitmaps 13023-13041) and, with its popup switch on, picks another in the
// "Point Symbols" palette (KvGuiSymbolDlgs.h) at the button; a choice
// becomes its symbol and the parent learns of it as of a click.  The
// palette's own buttons have the switch off, so a click there only presses
// the button.
#pragma once

#include "KvBitmapButton.h"

class CKvGuiPointSymbolButton : public CBitmapButton
{
    Q_OBJECT
public:
    explicit CKvGuiPointSymbolButton(QWidget* parent = nullptr);
    ~CKvGuiPointSymbolButton() override;

    // Stores the symbol and repaints.
    void SetChange(unsigned symbol);
    unsigned GetSymbol() const { return m_nSymbol; }

    int m_nPopup = 1; // nonzero: a click opens the palette

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    unsigned m_nSymbol = 13023;
};
