// The From/To value-range dialog.
#include "KvDbBoundsDlg.h"

using namespace kvui;

const DialogResource& CKvDbBoundsDlg::Resource()
{
    static const DialogResource r{
        IDD, "Dialog", "MS Sans Serif", 8, 186, 76, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "From", 7, 12, 24, 8, 0},
            {IDC_FROM, Kind::Edit, "", 34, 10, 56, 12, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "To", 98, 12, 14, 8, 0},
            {IDC_TO, Kind::Edit, "", 114, 10, 56, 12, st::AutoHScroll | st::Border},
            {IDC_METERS, Kind::RadioButton, "Meters", 34, 32, 40, 10, st::Group},
            {IDC_FEET, Kind::RadioButton, "Feet", 98, 32, 40, 10, 0},
            {IDOK, Kind::Button, "OK", 70, 54, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 129, 54, 50, 14, 0},
        }};
    return r;
}

CKvDbBoundsDlg::CKvDbBoundsDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

bool CKvDbBoundsDlg::OnInitDialog()
{
    SetDlgItemText(IDC_FROM, m_strFrom);
    SetDlgItemText(IDC_TO, m_strTo);
    return true;
}

void CKvDbBoundsDlg::OnOK()
{
    m_strFrom = GetDlgItemText(IDC_FROM);
    m_strTo = GetDlgItemText(IDC_TO);
    m_nOK = 1;
    EndDialog(IDOK);
}
