// The projection choice of a map report.
#include "KvGuiMapRptProjChooser.h"

using namespace kvui;

const DialogResource& CKvGuiMapRptProjChooser::Resource()
{
    static const DialogResource r{
        IDD, "Choose Projection", "MS Sans Serif", 8, 184, 102, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Please choose the projection for map report", 20, 12, 150, 10, 0},
            {IDC_MAP_PROJECTION, Kind::RadioButton, "Map Projection", 40, 32, 100, 10, st::Group},
            {IDC_BASE_PROJECTION, Kind::RadioButton, "Base Projection", 40, 50, 100, 10, 0},
            {IDOK, Kind::Button, "OK", 67, 76, 50, 14, st::Default},
        }};
    return r;
}

CKvGuiMapRptProjChooser::CKvGuiMapRptProjChooser(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CKvGuiMapRptProjChooser::~CKvGuiMapRptProjChooser() = default;

bool CKvGuiMapRptProjChooser::OnInitDialog()
{
    CheckDlgButton(IDC_MAP_PROJECTION, m_bUseMapProj);
    CheckDlgButton(IDC_BASE_PROJECTION, !m_bUseMapProj);
    return true;
}

void CKvGuiMapRptProjChooser::OnOK()
{
    m_bUseMapProj = IsDlgButtonChecked(IDC_MAP_PROJECTION);
    EndDialog(IDOK);
}
