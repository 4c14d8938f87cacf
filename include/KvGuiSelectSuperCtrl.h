// CKvGuiSelectSuperCtrl: the base of the super-controls, each binding one
// criterion of a selection dialog to its settings under <P>\<K> (P the
// dialog's prefix, K the setting string).  The base handles the Select and
// Reject radios and the common keys: <P>\USED_FIELDS, <P>\<K>\COLUMN_NAME,
// \ON_OFF and \SELECT; subclasses add the value controls and keys.
#pragma once

#include <QColor>

#include <string>

class CKvGuiSelectDlg;
class CKvSettings;

class CKvGuiSelectSuperCtrl
{
public:
    CKvGuiSelectSuperCtrl() = default;
    CKvGuiSelectSuperCtrl(CKvGuiSelectDlg* dialog, int firstId, int selectRadioId, int rejectRadioId,
                          std::string column, std::string table, std::string settingString);
    virtual ~CKvGuiSelectSuperCtrl();

    virtual void OnClear();
    virtual bool FillData() { return true; }
    virtual bool OnCancel() { return true; }
    // Writes the criterion (on) or removes it (off); the on flag.
    virtual bool OnOK();
    // One notification in the Windows numbers; true when taken.
    virtual bool ExecuteCommand(int id, int code);
    virtual bool Initialize();
    virtual void V_SetBkColor(const QColor&, bool) {}
    virtual void V_SetTextColor(const QColor&, bool) {}
    virtual bool V_Update() { return true; }

    void UpdateSelRej();
    void ClearUsedField();
    void ResetDisplay();
    void SetTableName(const std::string& table);
    std::string GetTableName() const { return m_strTableName; }
    std::string GetColumnName() const { return m_strColumnName; }
    std::string GetSettingString() const { return m_strSettingString; }
    void SetSettingString(const std::string& key) { m_strSettingString = key; }
    bool GetReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    bool IsOn() const { return m_bOn; }
    void SetOn(bool on) { m_bOn = on; }
    void SetStartQuery(bool on) { m_bStartQuery = on; }
    bool GetQueryStatus() const { return m_bListLoaded; }

protected:
    CKvSettings* Settings() const;
    std::string Prefix() const;
    // <P>\<K>, and <P>\<K>\name.
    std::string Key() const;
    std::string Key(const std::string& name) const;
    // Removes the first K from <P>\USED_FIELDS and writes the list back.
    void RemoveUsedField();
    void SetRadios(bool enable, bool select, bool reject);
    // <P>\<K>\LIST_FILE and its ON_OFF ("" and false when missing).
    void ReadListFile(std::string& file, bool& on) const;
    void WriteListFile(const std::string& file, bool on);

    bool m_bListLoaded = true;
    bool m_bOn = false;
    int m_nRejectId = 0;
    int m_nSelectId = 0;
    int m_nFirstId = 0;
    CKvGuiSelectDlg* m_pDialog = nullptr;
    std::string m_strSettingString;
    std::string m_strColumnName;
    std::string m_strTableName;
    bool m_bReadOnly = false;
    bool m_bStartQuery = true;
};
