// The popups of the value buttons:
//  - CKvGuiColorPaletteDlg (12004 "Color Fill Palette"): the 40 palette
//    colours (map colours by the colour table's cross index) with their
//    numbers, and on "More..." all 256 colours; it opens at the button that
//    opened it (shifted left to stay on the screen, above the button when
//    it would pass its owner's bottom) and ends with the id of the chosen
//    colour's button, or IDCANCEL;
//  - CKvGuiTextStyleDlg (15116 "Style"): "Normal", "Bold", "Italic",
//    "Bold Italic"; a choice ends it with IDOK;
//  - CClrDlg (2000 "Colors"): 16 colour buttons at a given point.
// Colours are shown one-based ("%d" of index + 1).
#pragma once

#include "kvdialog.h"

#include <QRect>

#include <vector>

class CKvColorButton;
class CKvGuiFullColorButton;
class CColorButton;
class CKvStatic;

class CKvGuiColorPaletteDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 12004,
        IDC_FIRST_COLOR = 12036, // 40 buttons, row by row
        IDC_MORE = 29194,
        IDC_FIRST_NUMBER = 29196, // their numbers
        IDC_MESSAGE = 29236,
        IDC_TEST = 29237,
        IDC_FIRST_MORE = 17408,       // 256 buttons of the More view
        IDC_FIRST_MORE_NUMBER = 17664 // and their numbers
    };
    static constexpr int PALETTE_COLORS = 40;
    static constexpr int ALL_COLORS = 256;

    // `anchor`: the opening button's rectangle on the screen.
    CKvGuiColorPaletteDlg(const QRect& anchor, QWidget* parent, bool openInMoreView);
    ~CKvGuiColorPaletteDlg() override;

    static const kvui::DialogResource& Resource();

    void SetCurrentColor(int color) { m_nCurrentColor = color; }
    int GetSelectedColor() const { return m_nSelectedColor; }
    bool IsMoreView() const { return m_bMoreShown; }
    // The More view's button of colour i (null before it is made).
    CKvColorButton* MoreButton(int i) const;
    CKvStatic* MoreNumber(int i) const;

protected:
    bool OnInitDialog() override;
    void OnMore();

private:
    bool CreateMoreView();
    void ShowMoreView();
    void CenterNumbers();
    // Top of the client area below the window's top edge.
    int CaptionHeight() const;

    std::vector<CKvGuiFullColorButton*> m_buttons; // children of the dialog
    int m_nSelectedColor = -1;
    QRect m_anchor;
    std::vector<CKvColorButton*> m_moreButtons;
    std::vector<CKvStatic*> m_moreNumbers;
    int m_nCurrentColor = -1;
    bool m_bOpenInMore = false;
    bool m_bMoreShown = false;
};

class CKvGuiTextStyleDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15116, IDC_STYLES = 29146 };

    CKvGuiTextStyleDlg(const QRect& anchor, QWidget* parent);
    ~CKvGuiTextStyleDlg() override;

    static const kvui::DialogResource& Resource();

    void SetCurrentStyle(int style) { m_nCurrentStyle = style; }
    // -1 until a style was chosen.
    int GetSelectedStyle() const { return m_nSelectedStyle; }

protected:
    bool OnInitDialog() override;

private:
    int m_nSelectedStyle = -1;
    QRect m_anchor;
    int m_nCurrentStyle = 0;
};

// Colours of the lease-map window's palette (its settings colours 0-7 are
// black, cyan, magenta, yellow, blue, red, green, white) in rows of four,
// each a button: it opens under the button it is for, 2 pixels below it,
// or above it where it would pass the foot of the screen; a click on a
// colour ends it with that colour's button id, Escape with IDCANCEL.
class CKvGuiMapColorDlg : public kvui::KvDialog
{
public:
    enum { IDD = 140, IDC_FIRST = 1086, COLORS = 8 };

    // `colours`: palette indexes, at most COLORS of them.
    CKvGuiMapColorDlg(const QRect& anchor, QWidget* parent, std::vector<int> colours);
    ~CKvGuiMapColorDlg() override;

    static const kvui::DialogResource& Resource();
    // The popup's top-left corner for a button's rectangle and the screen.
    static QPoint TopLeft(const QRect& anchor, const QSize& popup, const QRect& screen);

    // The chosen colour's palette index, -1 until one was chosen.
    int GetSelectedColor() const { return m_nSelected; }

protected:
    bool OnInitDialog() override;

private:
    int m_nSelected = -1;
    QRect m_anchor;
    std::vector<int> m_colours;
};

// The style popup under the name the line-width button's users know.
using CKvGuiStyleDlg = CKvGuiTextStyleDlg;

class CClrDlg : public kvui::KvDialog
{
public:
    enum { IDD = 2000, IDC_FIRST = 2003, COLORS = 16 };

    // The popup's top-left corner goes to the left and top of `where`.
    CClrDlg(const QRect& where, QWidget* parent);
    ~CClrDlg() override;

    static const kvui::DialogResource& Resource();

    // The chosen button's index, -1 until one was chosen.
    int GetReturnValue() const { return m_nReturn; }

protected:
    bool OnInitDialog() override;

private:
    std::vector<CColorButton*> m_buttons;
    int m_nReturn = -1;
    QRect m_where;
};
