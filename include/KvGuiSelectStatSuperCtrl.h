// CKvGuiSelectStatSuperCtrl: a status or product-code criterion.  Its
// "List..." button opens the check-box dialog of its key: "LEASE_STATUS"
// the lease statuses, "PIPE_STATUS" the pipeline statuses,
// "PIPE_NPRODCODE" the pipeline product codes (any other key: nothing).
// OK writes CONTROL_TYPE 6 and the combo's keys.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectStatSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectStatSuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
};
