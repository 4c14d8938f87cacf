// CKvGuiSelectSpecialOrderSuperCtrl: a combo criterion whose values list in
// the order of the schema function LESORT of the column (lease numbers);
// its "List..." button opens the list dialog in the same order.  The list
// dialog's choice turns the criterion on, an empty one included; no list
// file is kept.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectSpecialOrderSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectSpecialOrderSuperCtrl() override;

    bool ExecuteCommand(int id, int code) override;
    // " order by  LESORT(<column>) ".
    std::string V_BuildOrderBy() override;
};
