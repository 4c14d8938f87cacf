// CKvGuiSelectNotNullComboSuperCtrl: a combo criterion over two columns of
// one table (a surface and a bottom lease): its list is the union of the
// non-null values of both, and "List..." lists both (no list file).
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectNotNullComboSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    CKvGuiSelectNotNullComboSuperCtrl() = default;
    CKvGuiSelectNotNullComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId,
                                      int selectRadioId, int rejectRadioId, std::string column,
                                      std::string secondColumn, std::string table, std::string settingString);
    ~CKvGuiSelectNotNullComboSuperCtrl() override;

    bool ExecuteCommand(int id, int code) override;
    std::string V_BuildQuery() override;

private:
    std::string m_strSecondColumn;
};
