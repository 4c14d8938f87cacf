// The lease report's option dialog.
#include "KvLeaseCfgDlg.h"

#include "KvRepDialog_p.h"

namespace {

const kvui::DialogResource kLeaseCfg = {
    CKvLeaseCfgDlg::IDD,
    "Lease Configuration",
    "MS Sans Serif",
    8,
    186,
    70,
    kvui::st::ModalFrame | kvui::st::SysMenu,
    {
        {kvui::IDC_STATIC, kvui::Kind::GroupBox, "Data", 7, 7, 172, 32, 0},
        {CKvLeaseCfgDlg::IDC_INCLUDE_OLD, kvui::Kind::CheckBox, "Include Old Leases", 17, 20, 100, 10, 0},
        {kvui::IDOK, kvui::Kind::Button, "OK", 36, 48, 50, 14, kvui::st::Default},
        {kvui::IDCANCEL, kvui::Kind::Button, "Cancel", 100, 48, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kLeaseCfg);

} // namespace

CKvLeaseCfgDlg::CKvLeaseCfgDlg(bool includeOld, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_bIncludeOld(includeOld)
{
}

bool CKvLeaseCfgDlg::OnInitDialog()
{
    CheckDlgButton(IDC_INCLUDE_OLD, m_bIncludeOld);
    return true;
}

void CKvLeaseCfgDlg::OnOK()
{
    m_bIncludeOld = IsDlgButtonChecked(IDC_INCLUDE_OLD);
    EndDialog(kvui::IDOK);
}
