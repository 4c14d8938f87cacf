// CKvGuiSelectFullNameSuperCtrl: the planning-area criterion.  The combo
// lists and shows the full names ("WESTERN GOM" ...) of the column LPLANA;
// OK stores the one-letter codes as <P>\<K> for the query builders and the
// names beside them as <P>\<K>\FULL_NAME, so that the dialog shows them
// again.  A criterion without FULL_NAME (written elsewhere) shows the names
// of its codes; its value key is not touched before OK.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectFullNameSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    // the combo's constructors: (dialog, label, combo, list button, Select,
    // Reject, column, table, setting string), and an unbound control
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectFullNameSuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;
    // The combo's list query over the name expression.
    std::string V_BuildQuery() override;

    std::vector<std::string> GetFullNames() const { return m_vecFullNames; }
    // The code of a full name (a code or an unknown text stays as it is),
    // and the full name of a code (an unknown code stays as it is).
    static std::string CodeOf(const std::string& name);
    static std::string FullNameOf(const std::string& code);

private:
    std::vector<std::string> m_vecFullNames;
    std::string m_strNameExpression = "DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', "
                                      "'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE')";
};
