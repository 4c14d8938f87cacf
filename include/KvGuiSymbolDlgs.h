// The symbol palettes of the symbol picker buttons: CKvGui3DPointSymbolDlg
// (13006 "Point Symbols", the 19 point symbols 13023-13041 on buttons
// 13060-13078) and CKvGui3DLineNumSymbolDlg (13059 "Number Symbols", the 8
// line-number frames 13047-13054 on buttons 13079-13086).  A palette opens
// with its top-left corner on the picker's top-left corner, focuses the
// current symbol and ends, when a symbol is clicked, with that button's id;
// GetReturnValue then gives the symbol.  Escape ends it with IDCANCEL.
#pragma once

#include "kvdialog.h"

#include <QRect>

class CKvGuiSymbolPickDlg : public kvui::KvDialog
{
public:
    void SetButtonID(unsigned symbol) { m_nCurrent = symbol; }
    unsigned GetButtonID() const { return m_nCurrent; }
    // The chosen symbol; the first symbol when none was clicked.
    unsigned GetReturnValue() const { return m_nChosen; }

protected:
    struct Layout
    {
        int firstId;          // control of the first symbol
        unsigned firstSymbol; // its symbol
        int count;
        bool pointSymbols;    // point buttons; else line-number buttons
    };
    CKvGuiSymbolPickDlg(const kvui::DialogResource& resource, const Layout& layout, const QRect& where,
                        QWidget* parent);
    ~CKvGuiSymbolPickDlg() override;
    bool OnInitDialog() override;

    Layout m_layout;
    unsigned m_nCurrent = 0;
    unsigned m_nChosen;
    QRect m_where;
};

class CKvGui3DPointSymbolDlg : public CKvGuiSymbolPickDlg
{
public:
    enum { IDD = 13006, IDC_FIRST = 13060 };
    CKvGui3DPointSymbolDlg(const QRect& where, QWidget* parent);
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
};

class CKvGui3DLineNumSymbolDlg : public CKvGuiSymbolPickDlg
{
public:
    enum { IDD = 13059, IDC_FIRST = 13079 };
    CKvGui3DLineNumSymbolDlg(const QRect& where, QWidget* parent);
    static const kvui::DialogResource& Resource();
};
