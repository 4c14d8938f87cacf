// The picker buttons of the layer property pages and their popups:
//  - CKvGuiLineTypeButton shows and picks one of five dash patterns
//    (popup CKvGuiLineTypeDlg, 12006 "Line Types");
//  - CKvGuiLineWidthButton shows and picks one of ten line widths (popup
//    CKvGuiLineWidthDlg, 12005 "Line Widths"), or, with dialog type 4, one
//    of the four text styles (popup CKvGuiTextStyleDlg);
//  - CKvGuiLineNumSymbolButton shows and picks the frame drawn around a
//    seismic line's number (popup CKvGui3DLineNumSymbolDlg, KvGuiSymbolDlgs.h).
// A popup opens at the button; a choice (also of the current value) becomes
// the button's value and the parent learns of it as of a click on the
// button.  The popups' own choices are the same buttons with their popup
// switched off (event type 0, popup flag 0).
#pragma once

#include "KvColorButton.h"
#include "kvdialog.h"

#include <vector>

class CKvGuiLineTypeButton : public CColorButton
{
    Q_OBJECT
public:
    // Dash patterns in units of 20 pixels: gap, first, second, third dash.
    struct Pattern
    {
        double gap, first, second, third;
    };
    static constexpr int TYPE_COUNT = 5;
    static const Pattern& GetPattern(int type);

    explicit CKvGuiLineTypeButton(QWidget* parent = nullptr);
    ~CKvGuiLineTypeButton() override;

    void SetLineType(const int& type) { SetChange(type); }
    int GetLineType() const { return GetCWTValue(); }

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void OnLButtonDown() override;
};

class CKvGuiLineWidthButton : public CColorButton
{
    Q_OBJECT
public:
    static constexpr int WIDTH_COUNT = 10;
    // "Normal", "Bold", "Italic", "Bold Italic"; "" for other values.
    static const char* StyleName(int style);

    explicit CKvGuiLineWidthButton(QWidget* parent = nullptr);
    ~CKvGuiLineWidthButton() override;

    void SetLineWidth(const int& width) { SetChange(width); }
    // The width index 0-9, or the style 0-3.
    int GetLineWidth() const { return GetCWTValue(); }

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void OnLButtonDown() override;
};

class CKvGuiLineNumSymbolButton : public CBitmapButton
{
    Q_OBJECT
public:
    explicit CKvGuiLineNumSymbolButton(QWidget* parent = nullptr);
    ~CKvGuiLineNumSymbolButton() override;

    // Stores the symbol (13047-13054) and repaints.
    void SetChange(int symbol);

    int m_nPopup = 1;      // nonzero: a click opens the popup
    int m_nSymbol = 13047; // the bitmap of the current frame

protected:
    void DrawItem(QPainter& painter, const QRect& item, unsigned state) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The popups of the type and width buttons.
class CKvGuiLinePickDlg : public kvui::KvDialog
{
public:
    enum { IDC_FIRST = 2003 };

    void SetCurrent(int value) { m_nCurrent = value; }
    // -1 until a choice was made.
    int GetChosen() const { return m_nChosen; }
    CColorButton* Choice(int i) const { return i >= 0 && i < static_cast<int>(m_choices.size()) ? m_choices[i] : nullptr; }

protected:
    CKvGuiLinePickDlg(const kvui::DialogResource& resource, const QRect& anchor, QWidget* parent);
    ~CKvGuiLinePickDlg() override;
    // Attaches the choice buttons (`type` is their dialog type) and focuses
    // the current one.
    void AttachChoices(int count, E_DIALOG_TYPE type);

    std::vector<CColorButton*> m_choices;
    int m_nChosen = -1;
    QRect m_anchor;
    int m_nCurrent = 0;
};

class CKvGuiLineTypeDlg : public CKvGuiLinePickDlg
{
public:
    enum { IDD = 12006 };
    CKvGuiLineTypeDlg(const QRect& anchor, QWidget* parent);
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
};

class CKvGuiLineWidthDlg : public CKvGuiLinePickDlg
{
public:
    enum { IDD = 12005 };
    CKvGuiLineWidthDlg(const QRect& anchor, QWidget* parent);
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
};
