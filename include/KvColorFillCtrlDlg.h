// CKvColorFillCtrlDlg: the small modal dialog "Color Fill Options" (15125)
// with which the map editor asks for the fill colour of new filled polygons
// and lease-block colour fills.  The caller presets the colour, runs the
// dialog and reads the colour back; Cancel leaves it unchanged.
#pragma once

#include "KvDispTypes.h"
#include "kvdialog.h"

namespace kvgui {
class ColorPicker;
}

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
    kvgui::ColorPicker* m_pColorButton; // owned by the dialog's widget tree
    KVColor m_eFillColor = 6;
};
