// CKvGuiFilterComboSuperCtrl: a combo criterion whose list is narrowed by a
// condition of the dialog's (" AND (subclass = '30') "), appended to the
// list query before its order-by.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiFilterComboSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    CKvGuiFilterComboSuperCtrl() = default;
    CKvGuiFilterComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId,
                               int selectRadioId, int rejectRadioId, std::string column, std::string table,
                               std::string settingString, std::string filter);
    ~CKvGuiFilterComboSuperCtrl() override;

    std::string V_BuildQuery() override;

private:
    std::string m_strFilter;
};
