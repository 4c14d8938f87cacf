// CKvGuiClearCustomObjDlg: the modal dialog "Clear Customized Graphics"
// (15127) asking which kinds of user-drawn objects the map editor removes:
// texts, lines and polygons, colour-filled lease blocks.
#pragma once

#include "kvdialog.h"

class CKvGuiClearCustomObjDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15127, IDC_TEXTS = 29256, IDC_POLYS = 29257, IDC_COLOR_FILLS = 29258 };

    explicit CKvGuiClearCustomObjDlg(QWidget* parent = nullptr);
    ~CKvGuiClearCustomObjDlg() override;

    static const kvui::DialogResource& Resource();

    void SetClearTextFlg(bool on) { m_bClearText = on; }
    bool GetClearTextFlg() const { return m_bClearText; }
    void SetClearPolyFlg(bool on) { m_bClearPoly = on; }
    bool GetClearPolyFlg() const { return m_bClearPoly; }
    void SetClearColorFillFlg(bool on) { m_bClearColorFill = on; }
    bool GetClearColorFillFlg() const { return m_bClearColorFill; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bClearText = false;
    bool m_bClearPoly = false;
    bool m_bClearColorFill = false;
};
