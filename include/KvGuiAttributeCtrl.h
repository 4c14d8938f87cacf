// CKvGuiAttributeCtrl: binds one group of a page's controls (value buttons,
// check boxes, number spins, combos) to the entry that the selection of a
// list box names.  The entries are the string vector "<post>\<entry-list
// key>" (USET_LIST, SUB_DIR_VEC ...); row r of the list stands for element
// r, and a control's value for that row is "<post>\<element r>\<key>":
// an int for a value button, a bool for a check box, a double for a spin,
// the selected text for a combo.
//
// Defaults fill what an entry lacks, matched to the controls by position
// (the i-th colour default belongs to the i-th value button).  An
// association (check id, button id) makes the value buttons follow the
// stored values only while one of the associated check boxes is checked.
//
// The binder is no window: a page holds it by value and drives it.  The
// value buttons and spins it is given become its own and go with it (or
// with their dialog, whichever goes first); check boxes and combos stay
// the dialog's.
#pragma once

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class CColorButton;
class CKvSettings;
class CNumSpinCtrl;
class QAbstractButton;
class QComboBox;
class QListWidget;
class QWidget;

namespace kvui {
class KvDialog;
}

// A plain class, not a hidden property page: it never shows and needs no window.
class CKvGuiAttributeCtrl
{
public:
    CKvGuiAttributeCtrl();
    // Deletes the value buttons and spins still alive.
    virtual ~CKvGuiAttributeCtrl();
    CKvGuiAttributeCtrl(const CKvGuiAttributeCtrl&) = delete;
    CKvGuiAttributeCtrl& operator=(const CKvGuiAttributeCtrl&) = delete;

    // The dialog holding the list box and every bound control.
    void InitializeControls(kvui::KvDialog* host, int listId, std::string entryListKey);
    void SetPrefixSettingString(std::string entryListKey) { m_strEntryListKey = std::move(entryListKey); }
    const std::string& GetPrefixSettingString() const { return m_strEntryListKey; }
    kvui::KvDialog* GetHost() const { return m_pHost.data(); }
    int GetListId() const { return m_nListId; }
    QListWidget* GetList() const;

    // Appended in this order; value buttons and spins pass into the
    // binder's ownership.
    void AddBoundaryButton(CColorButton* button, const std::string& key);
    void AddCheckBox(QAbstractButton* box, const std::string& key);
    void AddUpDownCtrl(CNumSpinCtrl* spin, const std::string& key);
    void AddComboBox(QComboBox* combo, const std::string& key);

    void SetCColorDefault(std::string key, int value);
    void SetCheckBoxDefault(std::string key, bool value);
    void SetSpinDefault(std::string key, double value);
    void SetComboDefault(std::string key, std::string text);
    void SetCtrlAssociation(int checkId, int buttonId);

    // The flags stay set once given: hosts hand over store and post on
    // first use only.
    void SetCurrentSetting(CKvSettings* settings);
    bool SettingIsSet() const { return m_bSettingGiven; }
    CKvSettings* GetCurrentSetting() const { return m_pSettings; }
    void SetCurrentPost(std::string post);
    bool PostIsSet() const { return m_bPostGiven; }
    const std::string& GetCurrentPost() const { return m_strPost; }

    // Copies of the registrations (a deleted control reads as null).
    std::vector<std::pair<std::string, CColorButton*>> GetBoundaryButtonVec() const;
    std::vector<std::pair<std::string, QAbstractButton*>> GetCheckBoxVec() const;
    std::vector<std::pair<std::string, CNumSpinCtrl*>> GetSpinCtrlVec() const;
    std::vector<std::pair<std::string, QComboBox*>> GetComboVec() const;
    std::vector<std::pair<std::string, int>> GetCColorButtonDefault() const { return m_colorDefaults; }
    std::vector<std::pair<std::string, bool>> GetCheckDefault() const { return m_checkDefaults; }
    std::vector<std::pair<std::string, double>> GetSpinDefault() const { return m_spinDefaults; }
    std::vector<std::pair<std::string, std::string>> GetComboDefault() const { return m_comboDefaults; }
    std::vector<std::pair<int, int>> GetVecCtrlAssoc() const { return m_assoc; }

    // Element `row` of the entry vector, read from the store each time; ""
    // outside it.
    std::string GetPrefixName(int row) const;
    // The list's selected row (its focus row in a multiple-selection list),
    // -1 without one.
    int GetSelectedRow() const;

    // Loads the selected entry's values; nothing without a selection.
    void UpDateButton();
    // Writes the controls into the entry of `row` (only the spins with
    // spinsOnly); nothing for a row that names no entry.
    void UpDateSettings(int row, bool spinsOnly);
    // The spins alone into the entry of `row`.
    void OnChangeEdit(int row);
    // Gives each control its default where the selected entry lacks a value.
    void EnableDefaults();
    // Enables the value buttons, spins and combos while a row is selected.
    void EnableControls();
    // Enables or disables every bound control, check boxes included.
    void EnableBound(bool enable);

    // Set: a spin whose edit holds no number of the entry (emptied, or it
    // refused the stored value) writes nothing, rather than the lower end
    // of its range; an edit that refuses a stored value is emptied.
    void SetKeepUnreadNumbers(bool keep) { m_bKeepUnreadNumbers = keep; }
    // Shows a stored value in the spin's edit, as that setting says.
    void ShowNumber(CNumSpinCtrl* spin, double value) const;
    // Whether the spin has a value to write.
    bool WritesNumber(CNumSpinCtrl* spin) const;

private:
    std::string ValueKey(const std::string& entry, const std::string& key) const;
    // Shows `value` on the button, repainted at once, and enables it.
    static void ShowValue(CColorButton* button, int value);
    bool AnyAssociatedCheck() const;
    // The value buttons, spins and combos.
    void EnableValueControls(bool enable);

    std::vector<std::pair<std::string, QPointer<CColorButton>>> m_buttons;
    std::vector<std::pair<std::string, QPointer<QAbstractButton>>> m_checks;
    std::vector<std::pair<std::string, QPointer<CNumSpinCtrl>>> m_spins;
    std::vector<std::pair<std::string, QPointer<QComboBox>>> m_combos;
    std::vector<std::pair<int, int>> m_assoc;
    std::vector<std::pair<std::string, int>> m_colorDefaults;
    std::vector<std::pair<std::string, double>> m_spinDefaults;
    std::vector<std::pair<std::string, std::string>> m_comboDefaults;
    std::vector<std::pair<std::string, bool>> m_checkDefaults;
    int m_nListId = 0;
    QPointer<kvui::KvDialog> m_pHost; // not owned
    std::string m_strEntryListKey;
    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPost;
    bool m_bSettingGiven = false;
    bool m_bPostGiven = false;
    bool m_bKeepUnreadNumbers = false;
};

namespace kvsheet {

// The list-box questions the binders ask as of a Windows list box: the
// selected row (LB_GETCURSEL: the focus row of a multiple-selection list
// while a row is selected), and the selection count (LB_GETSELCOUNT: -1,
// the error answer, for a single-selection list).
int CurSel(const QListWidget* list);
int SelCount(const QListWidget* list);
// The text of the caret row while a row is selected; "" otherwise.
std::string CaretText(const QListWidget* list);
// Makes `row` the only selected row (-1: none) without notifying the dialog.
void SetCurSel(QListWidget* list, int row);
// Whether the control itself is enabled, whatever its dialog is.
bool IsSelfEnabled(const QWidget* control);
// Whether a dialog has placed the control under an id of its own.
bool HasWindow(const QWidget* control);

// Sets a flag for its lifetime: a page is busy while it loads its controls
// or runs a command, and the notifications that causes are not the user's.
class BusyScope
{
public:
    explicit BusyScope(bool& flag)
        : m_flag(flag)
        , m_bWas(flag)
    {
        m_flag = true;
    }
    ~BusyScope() { m_flag = m_bWas; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
    bool m_bWas;
};

} // namespace kvsheet
