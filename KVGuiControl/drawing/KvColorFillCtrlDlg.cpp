// The fill-colour dialog of the map editor: one basic colour button that
// opens the colour palette.
#include "KvColorFillCtrlDlg.h"

#include "KvColorButton.h"

using namespace kvui;

const DialogResource& CKvColorFillCtrlDlg::Resource()
{
    static const DialogResource r{
        IDD, "Color Fill Options", "MS Sans Serif", 8, 150, 62, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Color", 12, 14, 30, 10, 0},
            {IDC_FILL_COLOR, Kind::Button, "FULCLRBTN", 48, 12, 38, 12, 0},
            {IDOK, Kind::Button, "OK", 16, 40, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 84, 40, 50, 14, 0},
        }};
    return r;
}

CKvColorFillCtrlDlg::CKvColorFillCtrlDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CKvColorFillCtrlDlg::~CKvColorFillCtrlDlg() = default;

bool CKvColorFillCtrlDlg::OnInitDialog()
{
    m_pColorButton = new CKvGuiBasicColorButton;
    m_pColorButton->AutoLoad(IDC_FILL_COLOR, this);
    m_pColorButton->SetDlgType(DLG_BASIC_COLOR);
    m_pColorButton->SetChange(m_eFillColor);
    return true;
}

void CKvColorFillCtrlDlg::OnOK()
{
    if (m_pColorButton)
        m_eFillColor = m_pColorButton->GetCWTValue();
    EndDialog(IDOK);
}
