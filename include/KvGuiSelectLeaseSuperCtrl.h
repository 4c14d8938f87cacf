// CKvGuiSelectLeaseSuperCtrl: the lease-number criterion.  Its values list
// in LESORT order; "List..." opens the lease match dialog (15130) in the
// same order, on the criterion's list file.
#pragma once

#include "KvGuiSelectSpecialOrderSuperCtrl.h"

class CKvGuiSelectLeaseSuperCtrl : public CKvGuiSelectSpecialOrderSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectSpecialOrderSuperCtrl::CKvGuiSelectSpecialOrderSuperCtrl;
    ~CKvGuiSelectLeaseSuperCtrl() override;

    bool ExecuteCommand(int id, int code) override;
    std::string V_BuildOrderBy() override;
};
