// The value buttons of the settings pages and qualifier dialogs.
//
// CColorButton: a bitmap button that holds one integer value (a map colour
// index, a line width, a line type or a text style), the kind of popup it
// belongs to (E_DIALOG_TYPE) and its click behaviour (E_EVENT_TYPE: 0 an
// ordinary push button, else a left-button press opens the popup).  It
// paints its value as a colour swatch inset 3 pixels in its face.
// CKvGuiBasicColorButton (kind 3) and CKvGuiFullColorButton (kind 5) open
// the colour palette (KvGuiColorPaletteDlg.h) at the button; a choice
// becomes the value and the parent learns of it as of a click on the
// button (its clicked signal; in a dialog, the command of its id).
//
// CKvGuiMapColorButton: the same over the lease-map window's own palette.
//
// CKvColorButton: a plain push button drawing its face and 3-D frame in
// colours of its own; the palette's 256-colour view is made of them.
#pragma once

#include "KvBitmapButton.h"

#include <QColor>
#include <QPushButton>

#include <vector>

enum E_DIALOG_TYPE : int {
    DLG_NONE = 0,
    DLG_LINE_WIDTH = 1,
    DLG_LINE_TYPE = 2,
    DLG_BASIC_COLOR = 3,
    DLG_TEXT_STYLE = 4,
    DLG_FULL_COLOR = 5
};
enum E_EVENT_TYPE : int { EVT_BUTTON = 0, EVT_POPUP = 1 };

class CColorButton : public CBitmapButton
{
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr);
    ~CColorButton() override;

    // Stores the value and repaints.
    void SetChange(int value);
    int GetCWTValue() const { return m_nValue; }
    void SetDlgType(E_DIALOG_TYPE type) { m_eDlgType = type; }
    E_DIALOG_TYPE GetDlgType() const { return m_eDlgType; }
    void SetEventType(E_EVENT_TYPE type) { m_eEventType = type; }
    E_EVENT_TYPE GetEventType() const { return m_eEventType; }
    // The RGB of a map colour index from the colour table.
    static QColor GetColorValue(int index);

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A left-button press when the event type is not 0.
    virtual void OnLButtonDown();
    // Opens the colour palette when the button's kind is `kind`.
    void OpenPalette(E_DIALOG_TYPE kind);

private:
    E_DIALOG_TYPE m_eDlgType = DLG_NONE;
    E_EVENT_TYPE m_eEventType = EVT_POPUP;
    int m_nValue = -1;
};

class CKvGuiBasicColorButton : public CColorButton
{
    Q_OBJECT
public:
    explicit CKvGuiBasicColorButton(QWidget* parent = nullptr);
    ~CKvGuiBasicColorButton() override;

    // Runs the left-button handler, so a page can open the palette itself.
    void SetLButtonDown();

protected:
    void OnLButtonDown() override;
};

class CKvGuiFullColorButton : public CColorButton
{
    Q_OBJECT
public:
    explicit CKvGuiFullColorButton(QWidget* parent = nullptr);
    ~CKvGuiFullColorButton() override;

protected:
    void OnLButtonDown() override;
};

// CKvGuiMapColorButton: a colour button of the lease-map window (the
// colour-fill lease map's colours): its value is a palette index of the
// window, which draws it in that entry of its fixed palette; its face shows
// the colour so, and a press (event type not 0) opens the colours it offers
// (CKvGuiMapColorDlg; the window's eight settings colours unless set) under
// it.
class CKvGuiMapColorButton : public CColorButton
{
    Q_OBJECT
public:
    explicit CKvGuiMapColorButton(QWidget* parent = nullptr);
    ~CKvGuiMapColorButton() override;

    // The window's colour of a palette index (black outside the palette).
    static QColor GetMapColor(int index);
    // The colours the report map draws as they are on its black sea, the
    // palette entries 1-7 (black it draws white there).
    static const std::vector<int>& ReportMapColors();
    // The palette indexes the button offers, in the popup's order.
    void SetOffered(std::vector<int> colours) { m_offered = std::move(colours); }
    const std::vector<int>& GetOffered() const { return m_offered; }

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void OnLButtonDown() override;

private:
    std::vector<int> m_offered{0, 1, 2, 3, 4, 5, 6, 7};
};

class CKvColorButton : public QPushButton
{
    Q_OBJECT
public:
    // The system's colours.
    explicit CKvColorButton(QWidget* parent = nullptr);
    CKvColorButton(const QColor& text, const QColor& face, QWidget* parent = nullptr);
    CKvColorButton(const QColor& text, const QColor& face, const QColor& disabled, QWidget* parent = nullptr);
    CKvColorButton(const QColor& text, const QColor& face, const QColor& disabled, const QColor& light,
                   const QColor& highlight, const QColor& shadow, const QColor& darkShadow,
                   QWidget* parent = nullptr);
    ~CKvColorButton() override;

    void SetColor(const QColor& text, const QColor& face);
    void SetColor(const QColor& text, const QColor& face, const QColor& disabled);
    void SetColor(const QColor& text, const QColor& face, const QColor& disabled, const QColor& light,
                  const QColor& highlight, const QColor& shadow, const QColor& darkShadow);
    void SetColorToWindowsDefault();
    // The map colour the button stands for.
    void SetColorIndex(int index) { m_nColorIndex = index; }
    int GetColorIndex() const { return m_nColorIndex; }
    QColor GetFaceColor() const { return m_face; }
    QColor GetDisabledColor() const { return m_disabled; }
    QColor GetTextColor() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shown: the face becomes the colour of its index, the text white.
    void showEvent(QShowEvent* event) override;

private:
    void DrawFrame(QPainter& p, QRect r, unsigned style);

    int m_nColorIndex = 0;
    QColor m_text, m_face, m_disabled, m_light, m_highlight, m_shadow, m_darkShadow;
};
