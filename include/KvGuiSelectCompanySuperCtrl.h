// CKvGuiSelectCompanySuperCtrl: a company criterion with the roles in which
// a company must match (operator, lessee, bid, operating rights,
// designated operator), chosen in the company match list (12003).  OK
// writes CONTROL_TYPE 8, the five COMPANY_MATCH_... flags and the combo's
// keys.  A criterion never saved starts with every role but bid.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectCompanySuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectCompanySuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

private:
    bool m_bDesignatedOperator = true;
    bool m_bOperatingRights = true;
    bool m_bBid = false;
    bool m_bLessee = true;
    bool m_bOperator = true;
};
