// The check-box super-control.
#include "KvGuiSelectCheckboxSuperCtrl.h"

#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

#include <QCheckBox>

CKvGuiSelectCheckboxSuperCtrl::CKvGuiSelectCheckboxSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int checkBoxId,
                                                             int selectRadioId, int rejectRadioId,
                                                             std::string settingString)
    : CKvGuiSelectSuperCtrl(dialog, labelId, selectRadioId, rejectRadioId, std::string(), std::string(),
                            settingString)
    , m_nCheckBoxId(checkBoxId)
{
    m_strColumnName = std::move(settingString);
}

CKvGuiSelectCheckboxSuperCtrl::~CKvGuiSelectCheckboxSuperCtrl() = default;

bool CKvGuiSelectCheckboxSuperCtrl::Checked() const
{
    // an indeterminate box counts as unchecked
    const auto* box = m_pDialog ? m_pDialog->Item<QCheckBox>(m_nCheckBoxId) : nullptr;
    return box && box->checkState() == Qt::Checked;
}

bool CKvGuiSelectCheckboxSuperCtrl::Initialize()
{
    CKvSettings* s = Settings();
    if (s)
        s->GetBoolean(Key("ON_OFF"), m_bOn);
    bool checked = m_bOn;
    if (m_bCheckUncheck) {
        checked = m_bDefaultChecked;
        if (s)
            s->GetBoolean(Key("CHECK_UNCHECK"), checked);
    }
    if (m_pDialog)
        m_pDialog->CheckDlgButton(m_nCheckBoxId, checked);
    return CKvGuiSelectSuperCtrl::Initialize();
}

bool CKvGuiSelectCheckboxSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id == 0 || id != m_nCheckBoxId)
        return CKvGuiSelectSuperCtrl::ExecuteCommand(id, code);
    if (m_bCheckUncheck) {
        m_bOn = true;
        // in the dialog's settings: a stand-alone dialog's copy, merged on OK
        if (CKvSettings* s = Settings())
            s->SetBoolean(Key("CHECK_UNCHECK"), Checked());
    } else {
        m_bOn = Checked();
    }
    UpdateSelRej();
    return true;
}

bool CKvGuiSelectCheckboxSuperCtrl::OnOK()
{
    if (CKvSettings* s = Settings())
        s->SetInteger(Key("CONTROL_TYPE"), 10);
    return CKvGuiSelectSuperCtrl::OnOK();
}

void CKvGuiSelectCheckboxSuperCtrl::OnClear()
{
    if (m_pDialog)
        m_pDialog->CheckDlgButton(m_nCheckBoxId, false);
    CKvGuiSelectSuperCtrl::OnClear();
}
