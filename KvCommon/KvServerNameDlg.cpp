// The report-server name dialog.
#include "KvServerNameDlg.h"

using namespace kvui;

const DialogResource& CKvServerNameDlg::Resource()
{
    static const DialogResource r{
        IDD, "Server", "MS Sans Serif", 8, 267, 121, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Server Name", 25, 33, 42, 14, 0},
            {IDC_SERVER_NAME, Kind::Edit, "", 94, 34, 125, 15, st::AutoHScroll | st::Border},
            {IDC_SAVE_SYSTEM, Kind::CheckBox, "Save settings to system folder (To be used by administrator only)", 25,
             67, 219, 15, 0},
            {IDOK, Kind::Button, "OK", 51, 100, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 170, 100, 50, 14, 0},
        }};
    return r;
}

CKvServerNameDlg::CKvServerNameDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_SAVE_SYSTEM, [this] { OnCheckSaveSys(); });
}

CKvServerNameDlg::~CKvServerNameDlg() = default;

bool CKvServerNameDlg::OnInitDialog()
{
    CheckDlgButton(IDC_SAVE_SYSTEM, false);
    SetDlgItemText(IDC_SERVER_NAME, m_strServerName);
    return true;
}

void CKvServerNameDlg::OnCheckSaveSys()
{
    m_bSystemCheck = IsDlgButtonChecked(IDC_SAVE_SYSTEM);
}

void CKvServerNameDlg::OnOK()
{
    m_strServerName = GetDlgItemText(IDC_SERVER_NAME);
    EndDialog(IDOK);
}

void CKvServerNameDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
