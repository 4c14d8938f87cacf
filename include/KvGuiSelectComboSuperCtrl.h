// CKvGuiSelectComboSuperCtrl: a criterion of one or more text values of a
// column.  An editable combo offers the column's distinct values, loaded
// from the database the first time its list opens; "List..." opens the
// multiple-selection list dialog for several values or a list file, which
// the combo then shows as "<LIST>".  OK writes the values as <P>\<K>,
// CONTROL_TYPE 1 (unless a subclass wrote another) and TYPE 6.
#pragma once

#include "KvGuiSelectSuperCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CComboBoxExx;
class CKvGuiListSel;
class CKvGuiSelectQueryData;

class CKvGuiSelectComboSuperCtrl : public CKvGuiSelectSuperCtrl
{
public:
    CKvGuiSelectComboSuperCtrl() = default;
    CKvGuiSelectComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId,
                               int selectRadioId, int rejectRadioId, std::string column, std::string table,
                               std::string settingString);
    ~CKvGuiSelectComboSuperCtrl() override;

    void OnClear() override;
    bool FillData() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;
    void V_SetBkColor(const QColor& color, bool redraw) override;
    void V_SetTextColor(const QColor& color, bool redraw) override;
    bool V_Update() override;
    virtual std::string V_BuildQuery();
    virtual std::string V_BuildOrderBy();

    // Runs the list query of `record` (a CKvGuiSelectQueryData) and puts its
    // rows into the shared result store: 0, or 0xFFFFFFFE when it failed
    // (the record then holds the error text).
    static unsigned DoQuery(void* record);

    void AddStringToVector(CComboBoxExx* box, const std::string& value);
    std::vector<std::string> GetVecItems() const { return m_vecItems; }
    void SetVecItems(const std::vector<std::string>& items) { m_vecItems = items; }
    bool GetEnableFileButtonFlag() const { return m_bFileButton; }
    void SetEnableFileButtonFlag(bool on) { m_bFileButton = on; }
    CComboBoxExx* GetComboBox() const { return m_pCombo; }

    static const char* const LIST_TEXT;    // "<LIST>"
    static const char* const LOADING_TEXT; // "Loading..."

protected:
    // Empties the list, keeping the (trimmed) text.
    void ResetComboBox();
    // The combo's text with blanks trimmed at both ends.
    std::string TrimmedText() const;
    // Shows the values in the combo: "<LIST>" for two or more or with a
    // list file, else the one value (a drop-list combo selects its entry).
    void ShowValues(bool listFile);
    // Writes `values` as <P>\<K>, `controlType` as CONTROL_TYPE when that
    // holds none yet, and TYPE 6.
    void WriteValues(const std::vector<std::string>& values, int controlType);
    // The key of this control's rows in the shared result store.
    std::string ResultKey() const;
    // Opens the list dialog (the "List..." button).
    virtual void OnListButton();
    // Runs `dlg` on the criterion's list file (<P>\<K>\LIST_FILE and its
    // ON_OFF); on OK takes it back, sets the on flag from the values and the
    // list file and writes both keys.  Refreshes the radios either way.
    void RunListDialog(CKvGuiListSel& dlg);
    // Loads the list at the first drop-down; a failed query is shown and
    // may be retried.
    void LoadList();

    std::unique_ptr<CKvGuiSelectQueryData> m_pPendingQuery;
    CComboBoxExx* m_pCombo = nullptr; // a child of the dialog
    int m_nListButtonId = 0;
    int m_nComboId = 0;
    std::vector<std::string> m_vecItems;
    bool m_bFileButton = true;
};
