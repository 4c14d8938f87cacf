// CKvGuiCLBControl: a check list of the map frame's items (trim line,
// border, legends, drawing files ...) beside the controls that style the
// selected row, and a three-state "Select All" box above it.
//
// The rows are the string vector "<prefix>\SUB_DIR_VEC"; row r's text is
// "<prefix>\<element r>\CLBITEM_DESC", its check mark
// "<prefix>\<element r>\CLB_ITEM_CHECK_STATUS", and its attributes the
// bound controls' keys under "<prefix>\<element r>" (an attribute binder,
// KvGuiAttributeCtrl.h).  Check marks reach the store at each click,
// attributes when a bound control changes or the host saves.  Selecting
// another row saves the controls into the row left before they show the
// new one.  "Select All" shows checked, cleared or indeterminate as all,
// none or some rows are checked, and checks or clears them all; a click
// cycles it as a Windows three-state box: cleared, checked, indeterminate.
//
// Restricted (SetAllowLimitation(false)): only the row "Lease Legend" can
// be used; "Select All" is cleared and disabled.
//
// The host's list box is a QListWidget whose rows the binder makes
// checkable; the binder hears the user's check changes itself.  The host
// hands every other notification of its controls to V_ProcessCmdMsg.
#pragma once

#include "KvGuiAttributeCtrl.h"

#include <QMetaObject>
#include <Qt>
#include <QPointer>

#include <string>
#include <vector>

class CColorButton;
class CKvSettings;
class CNumEdit;
class CNumSpinCtrl;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;

namespace kvui {
class KvDialog;
}

// A plain class, not a window as on Windows: it never shows.
class CKvGuiCLBControl
{
public:
    CKvGuiCLBControl();
    // Deletes the buddy edits still alive; the attribute binder deletes the
    // value buttons and spins.
    virtual ~CKvGuiCLBControl();
    CKvGuiCLBControl(const CKvGuiCLBControl&) = delete;
    CKvGuiCLBControl& operator=(const CKvGuiCLBControl&) = delete;

    void SetSettings(CKvSettings* settings);
    // The post, one backslash and the frame section (LEGEND_DETAIL ...).
    void SetPrefix(std::string prefix);
    // The host, the id of its "Select All" box and its list box.
    void InitializeControls(kvui::KvDialog* host, int allBoxId, QListWidget* list);

    void AddCColorButton(CColorButton* button, const std::string& key);
    void AddCheckBox(QAbstractButton* box, const std::string& key);
    void AddComboBox(QComboBox* combo, const std::string& key);
    // The buddy edit becomes the binder's as the spin becomes its binder's.
    void AddUpDownCtrl(CNumSpinCtrl* spin, CNumEdit* buddy, const std::string& key);
    void SetCColorDefault(std::string key, int value);
    void SetCheckBoxDefault(std::string key, bool value);
    void SetSpinDefault(std::string key, double value);
    void SetComboDefault(std::string key, std::string text);

    // Takes effect at the next UpdateButtons and SelectAllState.
    void SetAllowLimitation(bool allow) { m_bAllowLimitation = allow; }
    bool GetAllowLimitation() const { return m_bAllowLimitation; }

    // Fills the rows and their check marks, and the controls from the first
    // row's values; no row is selected afterwards.
    void RefreshData();
    // The controls into the current row.
    void SaveData();
    // A command of the host's controls (id, notification code); 1.
    virtual int V_ProcessCmdMsg(int id, int code);

    // The row's check mark under the current row, and the controls saved
    // into it before the selected row's values show.
    void OnItemCheck();
    // Every row's check mark into the store, and the "Select All" state.
    void SelectAllState();
    // The selected row's values into the controls; restricted mode.
    void UpdateButtons();
    void UpdateSettings(int row);
    // The selected row becomes the current one; the controls follow it.
    void EnableControls();

    int GetCurrentRow() const { return m_nCurrentRow; }
    CKvGuiAttributeCtrl& GetAttributeCtrl() { return m_attributes; }

private:
    std::string RowKey(const std::string& entry, const std::string& key) const;
    std::vector<std::string> Entries() const;
    QCheckBox* AllBox() const;
    int SelectedRow() const;
    bool IsRowChecked(int row) const;
    // Sets a row's check mark without hearing it as the user's.
    void SetRowChecked(int row, bool checked);
    void StoreStatus(const std::string& entry, bool checked);
    // The "Select All" state as the binder last set or cycled it.
    void SetAllState(Qt::CheckState state);
    void SetBuddiesEnabled(bool enable);
    void GiveStoreAndPrefix();
    void OnListItemChanged();
    // A click on a row (its selection or its check mark).
    void OnListClick();

    QPointer<QListWidget> m_pList;
    QPointer<kvui::KvDialog> m_pHost;
    int m_nAllBoxId = 0;
    int m_nCurrentRow = 0;
    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPrefix;
    CKvGuiAttributeCtrl m_attributes;
    std::vector<QPointer<CNumEdit>> m_buddies;
    bool m_bAllowLimitation = true;
    bool m_bSettingChecks = false;
    Qt::CheckState m_eAllState = Qt::Unchecked;
    QMetaObject::Connection m_itemChanged;
};
