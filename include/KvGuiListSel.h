// CKvGuiListSel: the multiple-selection list dialog (180 "Multiple
// Selections Dialog") in which the user builds the list of values of one
// qualifier: a search of a database column for a typed pattern ("Contain",
// "Start with", "End with") fills "Available"; values move between
// "Available" and "Selected"; values may be typed ("Insert..."), imported
// from or exported to a text file (one value a line, "#" lines are
// comments), or left in a list file that the query reads later.
//
// On OK the caller's vector gets the Selected values in list order and its
// combo box (or edit) the qualifier text: "" for none, the value for one,
// "<LIST>" for several or with the list-file option on.  The caller's
// vector and control change only on OK.  Derived dialogs (match, lessee and
// operator dialogs) replace the search statement (V_SqlQuery) and add
// controls of their own on templates of their own.
#pragma once

#include "kvdialog.h"

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;

class CKvGuiListSel : public kvui::KvDialog
{
public:
    enum {
        IDD = 180,
        IDC_FIND_LABEL = 12039,
        IDC_FIND = 1191,
        IDC_SEARCH = 1192,
        IDC_RADIO_SEARCH = 12037,
        IDC_RADIO_INSERT = 12038,
        IDC_CONTAIN = 2101,
        IDC_START_WITH = 29148,
        IDC_END_WITH = 2100,
        IDC_AVAILABLE = 1193,
        IDC_SELECTED = 1043,
        IDC_ADD = 1188,
        IDC_REMOVE = 1189,
        IDC_IMPORT = 1194,
        IDC_EXPORT = 1195,
        IDC_LIST_FILE = 29300,
        IDC_LIST_FILE_BUTTON = 29299,
        IDC_CLEAR = 1190
    };

    explicit CKvGuiListSel(QWidget* parent = nullptr);
    CKvGuiListSel(int dialog, QWidget* parent);
    // One-column query of `column` in `tables` (one table, or several
    // separated by ";", searched as a union).
    CKvGuiListSel(std::string column, std::string tables, QComboBox* target, std::vector<std::string>& values,
                  int dialog = IDD, QWidget* parent = nullptr);
    // Two-column query: the values of both columns of `table`.
    CKvGuiListSel(std::string firstColumn, std::string secondColumn, std::string table, bool twoColumns,
                  QComboBox* target, std::vector<std::string>& values, int dialog = IDD, QWidget* parent = nullptr);
    CKvGuiListSel(std::string column, std::string tables, QLineEdit* target, std::vector<std::string>& values,
                  QWidget* parent = nullptr);
    CKvGuiListSel(std::string firstColumn, std::string secondColumn, std::string table, bool twoColumns,
                  QLineEdit* target, std::vector<std::string>& values, QWidget* parent = nullptr);
    ~CKvGuiListSel() override;

    // The dialog's own template, and the templates of the derived dialogs
    // built from its controls (see KvGuiListSelTemplates.cpp).
    static const kvui::DialogResource& Resource(int dialog);

    void MakeComboType(QComboBox* target, std::vector<std::string>& values);
    void MakeEditType(QLineEdit* target, std::vector<std::string>& values);
    // Orders the search by the schema function LESORT of the column.
    void SetSpecialOrderByFlag(bool on) { m_bSpecialOrder = on; }
    std::string GetListFileName() const { return m_strListFile; }
    void SetListFileName(std::string name) { m_strListFile = std::move(name); }
    bool GetListFileFlag() const { return m_bListFile; }
    void SetListFileFlag(bool on) { m_bListFile = on; }
    bool GetEnableFileButtonFlag() const { return m_bFileOption; }
    void SetEnableFileButtonFlag(bool on) { m_bFileOption = on; }

    // The statement that fills Available for the find text; "" runs none.
    virtual std::string V_SqlQuery();

    // The values of a list file's text: one a line, trimmed and in upper
    // case; empty lines and lines starting with "#" are left out.
    static std::vector<std::string> ParseQualifiers(std::string_view text);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    virtual void OnSearchButton();

    void OnRadioSearch();
    void OnRadioInsert();
    void OnAdd();
    void OnRemove();
    void OnClearButton();
    void OnImportButton();
    void OnExportButton();
    void OnButtonListFile();
    void OnCheckListFile();
    void UpdateActionButtons();
    // Reads a list file into Selected.
    void LoadQualifiers(const std::string& path);
    // Appends the values to Selected.
    void ParseSelectedItems(const std::vector<std::string>& values);

    QListWidget* Available() const;
    QListWidget* Selected() const;
    std::vector<std::string> SelectedValues() const;
    // The find text in upper case, and the LIKE pattern of the match radios.
    std::string FindText() const;
    std::string Pattern() const;

    std::string m_strColumn;
    std::string m_strFirstColumn;
    std::string m_strSecondColumn;
    std::string m_strTables;
    bool m_bTwoColumns = false;
    std::vector<std::string>* m_pValues = nullptr;
    QLineEdit* m_pTargetEdit = nullptr;
    bool m_bSpecialOrder = false;
    QComboBox* m_pTargetCombo = nullptr;
    std::string m_strListFile;
    bool m_bListFile = false;
    bool m_bFileOption = true;

private:
    void Wire();
    // The shared import folder, set to the work folder's Report folder
    // when empty.
    std::string ImportFolder() const;
    // Moves the selected entries of `from` to `to`.
    void Move(QListWidget* from, QListWidget* to, bool skipEmpty);
};
