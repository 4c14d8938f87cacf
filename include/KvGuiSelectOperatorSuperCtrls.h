// The operator criteria.
//
// CKvGuiSelectOperatorComboSuperCtrl: a combo criterion whose list holds the
// values of a column whose restriction column lies in a sub-select given by
// the dialog (" (select areacode from <ds>_COI) "); "List..." opens the
// operator match list on the same terms.  Used inside the library.
//
// CKvGuiSelectOperatorCodeCtrl: operators chosen by name, stored as codes.
// The names come from the data set's own operator table when it has the
// columns of TAMBRIN.KVI_OPERATORS, else from TAMBRIN.KVI_OPERATORS (its
// DB_NAME); names and codes pair through that column.  A name holding "*"
// stands for every operator name it matches (LIKE, "*" as "%"); a name not
// found stays as it is.  OK stores the codes as <P>\<K>, the names as typed
// as <P>\<K>\OPERATOR_NAME, CONTROL_TYPE 11 (unless one is there) and TYPE
// 6; a criterion without OPERATOR_NAME shows the names of its codes.  The
// value key keeps its codes while the dialog is open.
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"

class CKvGuiSelectOperatorComboSuperCtrl : public CKvGuiSelectComboSuperCtrl
{
public:
    CKvGuiSelectOperatorComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId,
                                       int selectRadioId, int rejectRadioId, std::string column,
                                       std::string restrictionColumn, std::string table,
                                       std::string restrictionSubselect, std::string settingString);
    // Without a restriction: (dialog, ids, column, table, setting string).
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    ~CKvGuiSelectOperatorComboSuperCtrl() override;

    bool ExecuteCommand(int id, int code) override;
    // "SELECT DISTINCT c FROM t WHERE rc in <sub-select> ORDER BY c".
    std::string V_BuildQuery() override;

protected:
    std::string m_strRestrictionColumn;
    std::string m_strRestrictionSubselect;
};

class CKvGuiSelectOperatorCodeCtrl : public CKvGuiSelectOperatorComboSuperCtrl
{
public:
    CKvGuiSelectOperatorCodeCtrl() = default;
    // `column`: the code column ("OPERATOR_CODE"); `table`: the data set's
    // operator table (owner.<ds>_OPERATORS); `dataset`: owner.<ds>.
    CKvGuiSelectOperatorCodeCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId,
                                 int selectRadioId, int rejectRadioId, std::string column, std::string table,
                                 std::string dataset, std::string settingString);
    ~CKvGuiSelectOperatorCodeCtrl() override;

    bool OnCancel() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;
    // The combo's list query over the name column.
    std::string V_BuildQuery() override;

    // The operator table and data set in use, and its name column.
    std::string GetOperatorTable() const { return m_strTableName; }
    std::string GetOperatorDataset() const { return m_strDataset; }
    std::string GetNameColumn() const { return m_strNameColumn; }
    std::vector<std::string> GetOperatorNames() const { return m_vecOperatorNames; }

protected:
    void OperatorCodeInitialize();
    void OperatorCodeOnOK();
    // Every wildcard name of `values` replaced by the names it matches.
    void ConvertWildCardToFullName(std::vector<std::string>& values);
    // Each value from name to code (byCode false) or from code to name; a
    // value not found stays as it is.
    void ConvertCodeToName(std::vector<std::string>& values, bool byCode);

private:
    std::string m_strDataset;
    std::vector<std::string> m_vecOperatorNames;
    std::vector<std::string> m_vecSavedCodes; // <P>\<K> at Initialize
    std::string m_strNameColumn;
};
