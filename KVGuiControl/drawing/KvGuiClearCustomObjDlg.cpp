// The dialog choosing which user-drawn objects to clear.
#include "KvGuiClearCustomObjDlg.h"

using namespace kvui;

const DialogResource& CKvGuiClearCustomObjDlg::Resource()
{
    static const DialogResource r{
        IDD, "Clear Customized Graphics", "MS Sans Serif", 8, 237, 162, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Please be aware that this cannot be undone!", 20, 12, 200, 10, 0},
            {IDC_STATIC, Kind::Static, "Please select the object(s) you would like to clear:", 20, 28, 200, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Customized Graphics", 20, 44, 197, 78, 0},
            {IDC_TEXTS, Kind::CheckBox, "Texts", 36, 60, 150, 10, 0},
            {IDC_POLYS, Kind::CheckBox, "Lines and Polygons", 36, 80, 150, 10, 0},
            {IDC_COLOR_FILLS, Kind::CheckBox, "Color-filled Lease blocks", 36, 100, 150, 10, 0},
            {IDOK, Kind::Button, "OK", 50, 136, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 137, 136, 50, 14, 0},
        }};
    return r;
}

CKvGuiClearCustomObjDlg::CKvGuiClearCustomObjDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CKvGuiClearCustomObjDlg::~CKvGuiClearCustomObjDlg() = default;

bool CKvGuiClearCustomObjDlg::OnInitDialog()
{
    CheckDlgButton(IDC_TEXTS, m_bClearText);
    CheckDlgButton(IDC_POLYS, m_bClearPoly);
    CheckDlgButton(IDC_COLOR_FILLS, m_bClearColorFill);
    return true;
}

void CKvGuiClearCustomObjDlg::OnOK()
{
    m_bClearText = IsDlgButtonChecked(IDC_TEXTS);
    m_bClearPoly = IsDlgButtonChecked(IDC_POLYS);
    m_bClearColorFill = IsDlgButtonChecked(IDC_COLOR_FILLS);
    EndDialog(IDOK);
}
