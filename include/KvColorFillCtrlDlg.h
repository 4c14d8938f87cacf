// CKvColorFillCtrlDlg: the small modal dialog "Color Fill Options" (15125)
// with which the map editor asks for the fill colour of new filled polygons
// and lease-block colour fills: a basic colour button (KvColorButton.h) that
// opens the colour palette.  The caller presets the colour (6 when it does
// not), runs the dialog and reads the colour back; Cancel leaves it
// unchanged.
#pragma once

#include "KvDispTypes.h"
#include "kvdialog.h"

class CKvGuiBasicColorButton;

class CKvColorFillCtrlDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15125, IDC_FILL_COLOR = 29249 };

    explicit CKvColorFillCtrlDlg(QWidget* parent = nullptr);
    ~CKvColorFillCtrlDlg() override;

    static const kvui::DialogResource& Resource();

    void SetFillColor(KVColor color) { m_eFillColor = color; }
    KVColor GetFillColor() const { return m_eFillColor; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CKvGuiBasicColorButton* m_pColorButton = nullptr; // made when the dialog opens; a child of it
    KVColor m_eFillColor = 6;
};
