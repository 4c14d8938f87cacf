// The fill-colour dialog of the map editor.
#include "KvColorFillCtrlDlg.h"

#include "KvAttributePickers_p.h"

using namespace kvui;

const DialogResource& CKvColorFillCtrlDlg::Resource()
{
    static const DialogResource r{
        IDD, "Color Fill Options", "MS Sans Serif", 8, 150, 62, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Color", 12, 14, 30, 10, 0},
            {IDC_FILL_COLOR, Kind::Custom, "FULCLRBTN", 48, 12, 88, 14, 0},
            {IDOK, Kind::Button, "OK", 16, 40, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 84, 40, 50, 14, 0},
        }};
    return r;
}

CKvColorFillCtrlDlg::CKvColorFillCtrlDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pColorButton(new kvgui::ColorPicker)
{
    Place(IDC_FILL_COLOR, m_pColorButton);
}

CKvColorFillCtrlDlg::~CKvColorFillCtrlDlg() = default;

bool CKvColorFillCtrlDlg::OnInitDialog()
{
    m_pColorButton->SetColor(m_eFillColor);
    return true;
}

void CKvColorFillCtrlDlg::OnOK()
{
    m_eFillColor = m_pColorButton->GetColor();
    EndDialog(IDOK);
}
