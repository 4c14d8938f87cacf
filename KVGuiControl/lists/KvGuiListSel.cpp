// The multiple-selection list dialog: search and insert, moving values,
// list files, and the qualifier text handed back on OK.
#include "KvGuiListSel.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbNames_p.h"
#include "KvFileChoice_p.h"
#include "KvException.h"
#include "KvMisc.h"
#include "KvQualifier_p.h"
#include "kvcontrols.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

using namespace kvui;

namespace {

const char* const kFilter = "Text File (*.txt);;All Files (*)";
const char* const kImportTitle = "Import Tambrin PC Qualifiers";

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

} // namespace

CKvGuiListSel::CKvGuiListSel(QWidget* parent)
    : CKvGuiListSel(IDD, parent)
{
}

CKvGuiListSel::CKvGuiListSel(int dialog, QWidget* parent)
    : KvDialog(Resource(dialog), parent)
{
    Wire();
}

CKvGuiListSel::CKvGuiListSel(std::string column, std::string tables, QComboBox* target,
                             std::vector<std::string>& values, int dialog, QWidget* parent)
    : CKvGuiListSel(dialog, parent)
{
    m_strColumn = std::move(column);
    m_strTables = std::move(tables);
    MakeComboType(target, values);
}

CKvGuiListSel::CKvGuiListSel(std::string firstColumn, std::string secondColumn, std::string table, bool twoColumns,
                             QComboBox* target, std::vector<std::string>& values, int dialog, QWidget* parent)
    : CKvGuiListSel(dialog, parent)
{
    m_strFirstColumn = std::move(firstColumn);
    m_strSecondColumn = std::move(secondColumn);
    m_strTables = std::move(table);
    m_bTwoColumns = twoColumns;
    MakeComboType(target, values);
}

CKvGuiListSel::CKvGuiListSel(std::string column, std::string tables, QLineEdit* target,
                             std::vector<std::string>& values, QWidget* parent)
    : CKvGuiListSel(IDD, parent)
{
    m_strColumn = std::move(column);
    m_strTables = std::move(tables);
    MakeEditType(target, values);
}

CKvGuiListSel::CKvGuiListSel(std::string firstColumn, std::string secondColumn, std::string table, bool twoColumns,
                             QLineEdit* target, std::vector<std::string>& values, QWidget* parent)
    : CKvGuiListSel(IDD, parent)
{
    m_strFirstColumn = std::move(firstColumn);
    m_strSecondColumn = std::move(secondColumn);
    m_strTables = std::move(table);
    m_bTwoColumns = twoColumns;
    MakeEditType(target, values);
}

CKvGuiListSel::~CKvGuiListSel() = default;

void CKvGuiListSel::Wire()
{
    OnCommand(IDC_RADIO_SEARCH, [this] { OnRadioSearch(); });
    OnCommand(IDC_RADIO_INSERT, [this] { OnRadioInsert(); });
    OnCommand(IDC_ADD, [this] { OnAdd(); });
    OnCommand(IDC_REMOVE, [this] { OnRemove(); });
    Connect(IDC_AVAILABLE, Notify::SelChange, [this] { UpdateActionButtons(); });
    Connect(IDC_SELECTED, Notify::SelChange, [this] { UpdateActionButtons(); });
    Connect(IDC_FIND, Notify::Changed, [this] { UpdateActionButtons(); });
    OnCommand(IDC_CLEAR, [this] { OnClearButton(); });
    OnCommand(IDC_SEARCH, [this] { OnSearchButton(); });
    OnCommand(IDC_IMPORT, [this] { OnImportButton(); });
    OnCommand(IDC_EXPORT, [this] { OnExportButton(); });
    OnCommand(IDC_LIST_FILE_BUTTON, [this] { OnButtonListFile(); });
    OnCommand(IDC_LIST_FILE, [this] { OnCheckListFile(); });
}

void CKvGuiListSel::MakeComboType(QComboBox* target, std::vector<std::string>& values)
{
    m_pTargetCombo = target;
    m_pTargetEdit = nullptr;
    m_pValues = &values;
}

void CKvGuiListSel::MakeEditType(QLineEdit* target, std::vector<std::string>& values)
{
    m_pTargetEdit = target;
    m_pTargetCombo = nullptr;
    m_pValues = &values;
}

QListWidget* CKvGuiListSel::Available() const
{
    return Item<QListWidget>(IDC_AVAILABLE);
}

QListWidget* CKvGuiListSel::Selected() const
{
    return Item<QListWidget>(IDC_SELECTED);
}

std::vector<std::string> CKvGuiListSel::SelectedValues() const
{
    std::vector<std::string> values;
    for (int i = 0; i < Selected()->count(); ++i)
        values.push_back(Selected()->item(i)->text().toStdString());
    return values;
}

void CKvGuiListSel::ParseSelectedItems(const std::vector<std::string>& values)
{
    for (const std::string& v : values)
        AddString(Selected(), QString::fromStdString(v));
}

bool CKvGuiListSel::OnInitDialog()
{
    CheckDlgButton(IDC_RADIO_SEARCH, true);
    const std::string text = Trim(kvgui::TargetText(m_pTargetCombo, m_pTargetEdit));
    // the caller's vector itself changes only on OK
    std::vector<std::string> values = m_pValues ? *m_pValues : std::vector<std::string>();
    if (text != kvgui::LIST_MARK && !text.empty()) {
        values.clear();
        AddString(Selected(), QString::fromStdString(text));
    } else if (text.empty()) {
        values.clear();
        m_bListFile = false;
    }
    CheckDlgButton(IDC_CONTAIN, true);
    ParseSelectedItems(values);
    UpdateActionButtons();
    if (GetDlgItem(IDC_LIST_FILE)) {
        if (!m_bFileOption) {
            CheckDlgButton(IDC_LIST_FILE, false);
            EnableItem(IDC_LIST_FILE, false);
            EnableItem(IDC_LIST_FILE_BUTTON, false);
        } else {
            CheckDlgButton(IDC_LIST_FILE, m_bListFile && !m_strListFile.empty());
        }
    }
    return true;
}

void CKvGuiListSel::UpdateActionButtons()
{
    EnableItem(IDC_ADD, true);
    EnableItem(IDC_REMOVE, true);
    EnableItem(IDC_SEARCH, true);
    EnableItem(IDC_CLEAR, Selected()->count() > 0);
    if (Available()->count() == 0 || Available()->currentRow() < 0)
        EnableItem(IDC_ADD, false);
    if (Selected()->count() == 0 || Selected()->currentRow() < 0)
        EnableItem(IDC_REMOVE, false);
    if (IsDlgButtonChecked(IDC_RADIO_SEARCH))
        OnRadioSearch();
    else
        OnRadioInsert();
}

void CKvGuiListSel::OnRadioSearch()
{
    SetDlgItemText(IDC_SEARCH, "Search...");
    SetDlgItemText(IDC_FIND_LABEL, "Find");
}

void CKvGuiListSel::OnRadioInsert()
{
    SetDlgItemText(IDC_SEARCH, "Insert...");
    SetDlgItemText(IDC_FIND_LABEL, "Insert");
}

void CKvGuiListSel::Move(QListWidget* from, QListWidget* to, bool skipEmpty)
{
    std::vector<QString> moved;
    for (int i = 0; i < from->count(); ++i) {
        if (!from->item(i)->isSelected())
            continue;
        const QString text = from->item(i)->text();
        if (skipEmpty && text.isEmpty())
            continue;
        AddString(to, text);
        moved.push_back(text);
    }
    int last = -1;
    for (const QString& text : moved) {
        for (int i = 0; i < from->count(); ++i) {
            if (from->item(i)->text() == text) {
                delete from->takeItem(i);
                last = i;
                break;
            }
        }
    }
    if (moved.empty())
        return;
    from->clearSelection();
    if (from->count() > 0) {
        const int at = std::min(last, from->count() - 1);
        from->setCurrentRow(at);
        from->item(at)->setSelected(true);
    }
}

void CKvGuiListSel::OnAdd()
{
    const bool any = !Available()->selectedItems().isEmpty();
    Move(Available(), Selected(), true);
    if (any && Selected()->count() > 0) {
        Selected()->clearSelection();
        Selected()->setCurrentRow(Selected()->count() - 1);
        Selected()->item(Selected()->count() - 1)->setSelected(true);
    }
    UpdateActionButtons();
}

void CKvGuiListSel::OnRemove()
{
    Move(Selected(), Available(), false);
    UpdateActionButtons();
}

void CKvGuiListSel::OnClearButton()
{
    while (Selected()->count() > 0) {
        Selected()->clearSelection();
        Selected()->item(0)->setSelected(true);
        OnRemove();
    }
}

std::string CKvGuiListSel::FindText() const
{
    return Upper(GetDlgItemText(IDC_FIND));
}

std::string CKvGuiListSel::Pattern() const
{
    const std::string text = FindText();
    if (IsDlgButtonChecked(IDC_CONTAIN))
        return "%" + text + "%";
    if (IsDlgButtonChecked(IDC_START_WITH))
        return text + "%";
    return "%" + text;
}

std::string CKvGuiListSel::V_SqlQuery()
{
    const std::string pattern = kvgui::Literal(Pattern());
    if (m_bTwoColumns)
        return "select distinct " + m_strFirstColumn + " from " + m_strTables + " where " + m_strFirstColumn +
               " like " + pattern + " union select distinct " + m_strSecondColumn + " from " + m_strTables +
               " where " + m_strSecondColumn + " like " + pattern + " order by 1";
    std::string sql;
    size_t start = 0;
    for (;;) {
        const size_t end = m_strTables.find(';', start);
        const std::string table = m_strTables.substr(start, end == std::string::npos ? end : end - start);
        sql += (sql.empty() ? "" : " union ") + ("select distinct " + m_strColumn + " from " + table + " where " +
                                                 m_strColumn + " like " + pattern);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (m_bSpecialOrder)
        sql = "(" + sql + ") order by lesort(" + m_strColumn + ")";
    return sql;
}

void CKvGuiListSel::OnSearchButton()
{
    const std::string text = FindText();
    if (!IsDlgButtonChecked(IDC_RADIO_SEARCH)) {
        auto* find = Item<QLineEdit>(IDC_FIND);
        if (text.empty())
            ShowMessage("Error! The string is blank!!");
        else if (!Selected()->findItems(QString::fromStdString(text), Qt::MatchFixedString).isEmpty())
            ShowMessage("The string has already been added!!");
        else
            AddString(Selected(), QString::fromStdString(text));
        find->selectAll();
        find->setFocus();
        return;
    }
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        const std::string sql = V_SqlQuery();
        if (sql.empty())
            return;
        mgr.Select(sql);
        if (mgr.NumberOfRows() == 0)
            ShowMessage("No Matches found!");
        Available()->clear();
        const std::vector<std::string> selected = SelectedValues();
        for (int row = 0; row < mgr.NumberOfRows(); ++row) {
            const std::string value = mgr.GetItem(row, 0);
            if (std::find(selected.begin(), selected.end(), value) == selected.end())
                AddString(Available(), QString::fromStdString(value));
        }
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    mgr.FreeData();
    if (mgr.IsConnected())
        mgr.Disconnect();
    const int first = FindString(Available(), -1, QString::fromStdString(text));
    Available()->clearSelection();
    if (first >= 0) {
        Available()->setCurrentRow(first);
        Available()->item(first)->setSelected(true);
    } else {
        Available()->selectAll();
    }
    UpdateActionButtons();
}

void CKvGuiListSel::OnOK()
{
    const std::vector<std::string> values = SelectedValues();
    if (m_pValues)
        *m_pValues = values;
    if (GetDlgItem(IDC_LIST_FILE))
        m_bListFile = IsDlgButtonChecked(IDC_LIST_FILE);
    kvgui::SetTargetText(m_pTargetCombo, m_pTargetEdit, kvgui::QualifierText(values, m_bListFile));
    EndDialog(IDOK);
}

std::string CKvGuiListSel::ImportFolder() const
{
    return kvgui::ImportFolder();
}

// Qt's file dialogs leave the process's current folder alone, so it is not
// set back to the home folder's App folder afterwards.
void CKvGuiListSel::OnImportButton()
{
    QString file;
    if (!kvgui::ChooseFile(this, kImportTitle, ImportFolder(), kFilter, false, std::string(), file))
        return;
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
    LoadQualifiers(file.toStdString());
}

std::vector<std::string> CKvGuiListSel::ParseQualifiers(std::string_view text)
{
    std::vector<std::string> values;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        const std::string value = Upper(Trim(line));
        if (!value.empty())
            values.push_back(value);
    }
    return values;
}

void CKvGuiListSel::LoadQualifiers(const std::string& path)
{
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        ShowMessage("Can't open settings file " + path + ".\nSettings not read.");
        return;
    }
    ParseSelectedItems(ParseQualifiers(text));
    UpdateActionButtons();
}

void CKvGuiListSel::OnExportButton()
{
    const std::string folder = ImportFolder();
    // a folder that cannot be made is said; the dialog still lets the user choose another
    if (std::string problem; !kvgui::MakeStartFolder(folder, problem))
        ShowMessage(problem);
    QString file;
    if (!kvgui::ChooseFile(this, "Export Tambrin PC Qualifiers", folder, kFilter, true, std::string(), file))
        return;
    const QFileInfo chosen(file);
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(chosen.absoluteFilePath()));
    const std::string path =
        kvgui::FolderOf(chosen.absoluteFilePath()) + chosen.completeBaseName().toStdString() + ".txt";
    std::string text;
    for (const std::string& value : SelectedValues())
        text += value + "\r\n";
    if (!kvfs::WriteFileAtomic(path, text))
        ShowMessage("Can't write to settings file " + path);
}

void CKvGuiListSel::OnButtonListFile()
{
    const std::string folder = ImportFolder();
    QString file;
    if (kvgui::ChooseFile(this, kImportTitle, folder, kFilter, false, m_strListFile, file)) {
        CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
        m_strListFile = file.toStdString();
        m_bListFile = true;
    }
    EnableItem(IDC_LIST_FILE, true);
    CheckDlgButton(IDC_LIST_FILE, m_bListFile);
}

void CKvGuiListSel::OnCheckListFile()
{
    if (IsDlgButtonChecked(IDC_LIST_FILE))
        OnButtonListFile();
    else
        m_bListFile = false;
}
