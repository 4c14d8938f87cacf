// CKvGuiSelectCheckboxSuperCtrl: a criterion of one check box.  Plain
// style: the box switches the criterion on and off.  Check/uncheck style:
// the first click switches it on and the box's state is then its value,
// <P>\<K>\CHECK_UNCHECK, written at each click; only Clear switches it
// off.  OK writes CONTROL_TYPE 10; the column name is the setting key.
#pragma once

#include "KvGuiSelectSuperCtrl.h"

#include <string>

class CKvGuiSelectCheckboxSuperCtrl : public CKvGuiSelectSuperCtrl
{
public:
    CKvGuiSelectCheckboxSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int checkBoxId, int selectRadioId,
                                  int rejectRadioId, std::string settingString);
    ~CKvGuiSelectCheckboxSuperCtrl() override;

    void OnClear() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

    // Before Initialize.
    void SetCheckUncheckStyleFlag(bool on) { m_bCheckUncheck = on; }
    // The box's state in the check/uncheck style when nothing is stored.
    void SetCheckBoxDefaultFlag(bool checked) { m_bDefaultChecked = checked; }

private:
    bool Checked() const;

    int m_nCheckBoxId = 0;
    bool m_bCheckUncheck = false;
    bool m_bDefaultChecked = true;
};
