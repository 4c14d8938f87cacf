// The rename dialog: one edit preset with the caller's text.
#include "KvGuiRenameQualifier.h"

#include <QLineEdit>

using namespace kvui;

const DialogResource& CKvGuiRenameQualifier::Resource()
{
    static const DialogResource r{
        IDD, "Rename Qualifier Set", "MS Sans Serif", 8, 186, 62, st::ModalFrame | st::SysMenu,
        {
            {IDC_NAME_LABEL, Kind::Static, "Rename", 7, 9, 30, 8, 0},
            {IDC_NAME, Kind::Edit, "", 40, 7, 139, 12, st::Border | st::AutoHScroll},
            {IDOK, Kind::Button, "OK", 37, 37, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 99, 37, 50, 14, 0},
        }};
    return r;
}

CKvGuiRenameQualifier::CKvGuiRenameQualifier(QWidget* parent)
    : CKvReusableDialog(Resource(), parent)
{
}

CKvGuiRenameQualifier::~CKvGuiRenameQualifier() = default;

bool CKvGuiRenameQualifier::OnInitDialog()
{
    SetDlgItemText(IDC_NAME, m_strEditText);
    setWindowTitle(QString::fromStdString(m_strTitle));
    if (QWidget* edit = GetDlgItem(IDC_NAME))
        edit->setFocus();
    return false;
}

void CKvGuiRenameQualifier::OnOK()
{
    SetEditText(GetDlgItemText(IDC_NAME));
    EndDialog(IDOK);
}
