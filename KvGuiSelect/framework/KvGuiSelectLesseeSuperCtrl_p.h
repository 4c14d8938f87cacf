// CKvGuiSelectLesseeSuperCtrl: the lessee criterion of the lease dialogs.
// Besides the lessee names it keeps how they must match, set in the lessee
// match dialog (12000): the highest share or any share, several lessees by
// OR or by AND, and optionally a share range per lessee.  OK writes
// CONTROL_TYPE 7 and, below <P>\<K>:
//   LESSEE_MATCH_HIGH_PERCENT, LESSEE_MATCH_ANY_PERCENT   always;
//   LESSEE_MATCH_OR, LESSEE_MATCH_AND                      without high;
//   LESSEE_MATCH_SPECIFY_PERCENT and <i>\MINIMUM, <i>\MAXIMUM (i from 0)
//                                      with specified ranges (else removed).
#pragma once

#include "KvGuiMatchListSel.h"
#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectLesseeSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectLesseeSuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

    const std::vector<T_KV_LESSEE_PER_STRUCT>& Percents() const { return m_vecPercents; }

private:
    bool m_bSpecifyPercent = false;
    bool m_bAnd = false;
    bool m_bOr = true;
    bool m_bAnyPercent = true;
    bool m_bHighPercent = false;
    std::vector<T_KV_LESSEE_PER_STRUCT> m_vecPercents;
};
