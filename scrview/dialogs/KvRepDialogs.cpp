// The small dialogs of the report windows and the download progress.
#include "KvRepDialogs.h"

#include "KvGuiProgressDlg.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <cstdio>

namespace {

using kvui::Control;
using kvui::DialogResource;
using kvui::Kind;
namespace st = kvui::st;

const DialogResource kShowFields = {
    CKvRepShowFieldsDlg::IDD,
    "Show Fields",
    "MS Sans Serif",
    8,
    286,
    174,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::Static, "Available fields:", 7, 7, 100, 8, 0},
        {CKvRepShowFieldsDlg::IDC_AVAILABLE, Kind::ListBox, "", 7, 18, 100, 130, st::Sort | st::VScroll},
        {CKvRepShowFieldsDlg::IDC_ADD, Kind::Button, "Add -->", 114, 40, 58, 14, 0},
        {CKvRepShowFieldsDlg::IDC_REMOVE, Kind::Button, "<-- Remove", 114, 60, 58, 14, 0},
        {CKvRepShowFieldsDlg::IDC_MOVE_UP, Kind::Button, "Move Up", 114, 90, 58, 14, 0},
        {CKvRepShowFieldsDlg::IDC_MOVE_DOWN, Kind::Button, "Move Down", 114, 110, 58, 14, 0},
        {kvui::IDC_STATIC, Kind::Static, "Show these fields in this order:", 179, 7, 100, 8, 0},
        {CKvRepShowFieldsDlg::IDC_SHOWN, Kind::ListBox, "", 179, 18, 100, 130, st::VScroll},
        {kvui::IDOK, Kind::Button, "OK", 170, 154, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 229, 154, 50, 14, 0},
    },
};

DialogResource ChooseReportsResource()
{
    DialogResource r{CKvRepChooseReportsDlg::IDD, "Data Type Dialog", "MS Sans Serif", 8, 300, 196,
                     st::ModalFrame | st::SysMenu, {}};
    r.controls.push_back({kvui::IDC_STATIC, Kind::GroupBox, "Data Types", 7, 7, 286, 160, 0});
    for (int i = 0; i < CKvRepChooseReportsDlg::kMaxReports; ++i)
        r.controls.push_back(
            {CKvRepChooseReportsDlg::IDC_FIRST_BOX + i, Kind::CheckBox, "", 14 + (i / 10) * 93, 20 + (i % 10) * 14, 88, 10,
             st::Hidden});
    r.controls.push_back({kvui::IDOK, Kind::Button, "OK", 186, 174, 50, 14, st::Default});
    r.controls.push_back({kvui::IDCANCEL, Kind::Button, "Cancel", 243, 174, 50, 14, 0});
    return r;
}

const DialogResource kChooseReports = ChooseReportsResource();

const DialogResource kRowScope = {
    CKvRepRowScopeDlg::IDD,
    "Report",
    "MS Sans Serif",
    8,
    160,
    64,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::GroupBox, "File", 7, 7, 90, 48, 0},
        {CKvRepRowScopeDlg::IDC_ALL, Kind::RadioButton, "All", 16, 20, 70, 10, st::Group},
        {CKvRepRowScopeDlg::IDC_SELECTION, Kind::RadioButton, "Selection", 16, 36, 70, 10, 0},
        {kvui::IDOK, Kind::Button, "OK", 104, 11, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 104, 30, 50, 14, 0},
    },
};

const DialogResource kTableText = {
    CKvRepTableTextDlg::IDD,
    "Table",
    "MS Sans Serif",
    8,
    260,
    120,
    st::ModalFrame | st::SysMenu,
    {
        {CKvRepTableTextDlg::IDC_TEXT, Kind::Static, "", 7, 7, 246, 86, 0},
        {kvui::IDOK, Kind::Button, "OK", 105, 99, 50, 14, st::Default},
    },
};

const DialogResource kMultiSort = {
    CKvRepMultiSortDlg::IDD,
    "Multiple Columns Sort",
    "MS Sans Serif",
    8,
    220,
    150,
    st::ModalFrame | st::SysMenu,
    {
        {kvui::IDC_STATIC, Kind::GroupBox, "Sort by", 7, 4, 150, 42, 0},
        {CKvRepMultiSortDlg::IDC_LEVEL1, Kind::ComboBox, "", 14, 18, 80, 100, st::DropDown | st::VScroll},
        {CKvRepMultiSortDlg::IDC_ASC1, Kind::RadioButton, "Ascending", 100, 14, 52, 10, st::Group},
        {CKvRepMultiSortDlg::IDC_DESC1, Kind::RadioButton, "Descending", 100, 28, 52, 10, 0},
        {kvui::IDC_STATIC, Kind::GroupBox, "Then by", 7, 50, 150, 42, 0},
        {CKvRepMultiSortDlg::IDC_LEVEL2, Kind::ComboBox, "", 14, 64, 80, 100, st::DropDown | st::VScroll},
        {CKvRepMultiSortDlg::IDC_ASC2, Kind::RadioButton, "Ascending", 100, 60, 52, 10, st::Group},
        {CKvRepMultiSortDlg::IDC_DESC2, Kind::RadioButton, "Descending", 100, 74, 52, 10, 0},
        {kvui::IDC_STATIC, Kind::GroupBox, "Then by", 7, 96, 150, 42, 0},
        {CKvRepMultiSortDlg::IDC_LEVEL3, Kind::ComboBox, "", 14, 110, 80, 100, st::DropDown | st::VScroll},
        {CKvRepMultiSortDlg::IDC_ASC3, Kind::RadioButton, "Ascending", 100, 106, 52, 10, st::Group},
        {CKvRepMultiSortDlg::IDC_DESC3, Kind::RadioButton, "Descending", 100, 120, 52, 10, 0},
        {kvui::IDOK, Kind::Button, "OK", 164, 8, 50, 14, st::Default},
        {kvui::IDCANCEL, Kind::Button, "Cancel", 164, 26, 50, 14, 0},
    },
};

// An entry of a list box that keeps its column number.
void AddEntry(QListWidget* list, const std::string& text, int column, int row = -1)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setData(Qt::UserRole, column);
    if (list->property(kvui::SORTED_PROPERTY).toBool()) {
        int at = 0;
        while (at < list->count() && QString::compare(list->item(at)->text(), item->text(), Qt::CaseInsensitive) <= 0)
            ++at;
        list->insertItem(at, item);
    } else {
        list->insertItem(row < 0 ? list->count() : row, item);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// CKvRepShowFieldsDlg

CKvRepShowFieldsDlg::CKvRepShowFieldsDlg(QWidget* parent, const std::vector<std::string>* titles,
                                         std::vector<int>* shown, std::vector<int>* hidden, std::string caption)
    : kvui::KvDialog(kShowFields, parent)
    , m_pTitles(titles)
    , m_pShown(shown)
    , m_pHidden(hidden)
    , m_strCaption(std::move(caption))
{
    OnCommand(IDC_ADD, [this] { OnAdd(); });
    OnCommand(IDC_REMOVE, [this] { OnRemove(); });
    OnCommand(IDC_MOVE_UP, [this] { OnMoveUp(); });
    OnCommand(IDC_MOVE_DOWN, [this] { OnMoveDown(); });
    Connect(IDC_AVAILABLE, kvui::Notify::SelChange, [this] { EnableItem(IDC_ADD, Available()->currentRow() >= 0); });
    Connect(IDC_SHOWN, kvui::Notify::SelChange, [this] { FollowShownSelection(); });
}

QListWidget* CKvRepShowFieldsDlg::Shown() const
{
    return Item<QListWidget>(IDC_SHOWN);
}

QListWidget* CKvRepShowFieldsDlg::Available() const
{
    return Item<QListWidget>(IDC_AVAILABLE);
}

bool CKvRepShowFieldsDlg::OnInitDialog()
{
    auto title = [this](int c) {
        return c >= 0 && c < static_cast<int>(m_pTitles->size()) ? (*m_pTitles)[static_cast<std::size_t>(c)]
                                                                   : std::string();
    };
    for (int c : *m_pShown)
        AddEntry(Shown(), title(c), c);
    for (int c : *m_pHidden)
        AddEntry(Available(), title(c), c);
    EnableItem(IDC_REMOVE, false);
    EnableItem(IDC_ADD, false);
    if (Available()->count() > 0) {
        Available()->setCurrentRow(0);
        EnableItem(IDC_ADD, true);
    }
    Shown()->setCurrentRow(-1);
    Shown()->clearSelection();
    setWindowTitle(QString::fromStdString(m_strCaption));
    EnableItem(IDC_MOVE_UP, false);
    EnableItem(IDC_MOVE_DOWN, false);
    return true;
}

void CKvRepShowFieldsDlg::FollowShownSelection()
{
    const int row = Shown()->currentRow();
    EnableItem(IDC_REMOVE, row >= 0);
    EnableItem(IDC_MOVE_UP, row > 0);
    EnableItem(IDC_MOVE_DOWN, row >= 0 && row < Shown()->count() - 1);
}

void CKvRepShowFieldsDlg::OnAdd()
{
    QListWidget* from = Available();
    const int row = from->currentRow();
    if (row < 0)
        return;
    QListWidgetItem* item = from->takeItem(row);
    if (from->count() > 0)
        from->setCurrentRow(std::min(row, from->count() - 1));
    else
        EnableItem(IDC_ADD, false);
    QListWidget* to = Shown();
    const int at = to->currentRow() >= 0 && to->selectedItems().size() > 0 ? to->currentRow() + 1 : to->count();
    to->insertItem(at, item);
    to->setCurrentRow(at);
    EnableItem(IDC_REMOVE, true);
    EnableItem(IDC_MOVE_UP, at > 0);
    EnableItem(IDC_MOVE_DOWN, at < to->count() - 1);
}

void CKvRepShowFieldsDlg::OnRemove()
{
    QListWidget* from = Shown();
    const int row = from->currentRow();
    if (row < 0)
        return;
    QListWidgetItem* item = from->takeItem(row);
    if (from->count() > 0)
        from->setCurrentRow(std::min(row, from->count() - 1));
    const std::string text = item->text().toStdString();
    const int column = item->data(Qt::UserRole).toInt();
    delete item;
    AddEntry(Available(), text, column);
    for (int i = 0; i < Available()->count(); ++i)
        if (Available()->item(i)->data(Qt::UserRole).toInt() == column)
            Available()->setCurrentRow(i);
    EnableItem(IDC_ADD, true);
    FollowShownSelection();
}

void CKvRepShowFieldsDlg::OnMoveUp()
{
    QListWidget* list = Shown();
    const int row = list->currentRow();
    if (row <= 0)
        return;
    list->insertItem(row - 1, list->takeItem(row));
    list->setCurrentRow(row - 1);
    FollowShownSelection();
}

void CKvRepShowFieldsDlg::OnMoveDown()
{
    QListWidget* list = Shown();
    const int row = list->currentRow();
    if (row < 0 || row >= list->count() - 1)
        return;
    list->insertItem(row + 1, list->takeItem(row));
    list->setCurrentRow(row + 1);
    FollowShownSelection();
}

void CKvRepShowFieldsDlg::OnOK()
{
    m_pShown->clear();
    for (int i = 0; i < Shown()->count(); ++i)
        m_pShown->push_back(Shown()->item(i)->data(Qt::UserRole).toInt());
    m_pHidden->clear();
    for (int i = 0; i < Available()->count(); ++i)
        m_pHidden->push_back(Available()->item(i)->data(Qt::UserRole).toInt());
    EndDialog(kvui::IDOK);
}

// ---------------------------------------------------------------------------
// CKvRepChooseReportsDlg

CKvRepChooseReportsDlg::CKvRepChooseReportsDlg(const std::vector<std::string>* labels,
                                               std::vector<unsigned char>* flags, QWidget* parent)
    : kvui::KvDialog(kChooseReports, parent)
    , m_pLabels(labels)
    , m_pFlags(flags)
{
}

bool CKvRepChooseReportsDlg::OnInitDialog()
{
    for (int i = 0; i < static_cast<int>(m_pLabels->size()) && i < kMaxReports; ++i) {
        SetDlgItemText(IDC_FIRST_BOX + i, (*m_pLabels)[static_cast<std::size_t>(i)]);
        ShowItem(IDC_FIRST_BOX + i, true);
        CheckDlgButton(IDC_FIRST_BOX + i, i < static_cast<int>(m_pFlags->size()) && (*m_pFlags)[static_cast<std::size_t>(i)] == 1);
    }
    return true;
}

void CKvRepChooseReportsDlg::OnOK()
{
    m_pFlags->assign(m_pLabels->size(), 0);
    // Reports past the 30 boxes cannot be chosen.
    for (int i = 0; i < static_cast<int>(m_pLabels->size()) && i < kMaxReports; ++i)
        (*m_pFlags)[static_cast<std::size_t>(i)] = IsDlgButtonChecked(IDC_FIRST_BOX + i) ? 1 : 0;
    EndDialog(kvui::IDOK);
}

// ---------------------------------------------------------------------------
// CKvRepRowScopeDlg, CKvRepTableTextDlg

CKvRepRowScopeDlg::CKvRepRowScopeDlg(QWidget* parent)
    : kvui::KvDialog(kRowScope, parent)
{
}

bool CKvRepRowScopeDlg::OnInitDialog()
{
    CheckDlgButton(IDC_ALL, m_nChoice == 0);
    CheckDlgButton(IDC_SELECTION, m_nChoice == 1);
    return true;
}

void CKvRepRowScopeDlg::OnOK()
{
    m_nChoice = IsDlgButtonChecked(IDC_SELECTION) ? 1 : 0;
    EndDialog(kvui::IDOK);
}

CKvRepTableTextDlg::CKvRepTableTextDlg(std::string text, QWidget* parent)
    : kvui::KvDialog(kTableText, parent)
    , m_strText(std::move(text))
{
}

bool CKvRepTableTextDlg::OnInitDialog()
{
    SetDlgItemText(IDC_TEXT, m_strText);
    return true;
}

// ---------------------------------------------------------------------------
// CKvDownloadProgress

CKvDownloadProgress::CKvDownloadProgress(CKvGuiProgressDlg* dialog)
    : m_pDialog(dialog)
{
}

bool CKvDownloadProgress::OnProgress(long long progress, long long progressMax)
{
    if (m_pDialog && m_pDialog->CheckCancelButton())
        return false;
    if (progressMax == 0)
        return true;
    const int percent = static_cast<int>(progress * 100 / progressMax);
    for (int p = m_nLastPercent; p < percent; ++p)
        if (m_pDialog)
            m_pDialog->StepIt();
    m_nLastPercent = std::max(m_nLastPercent, percent);
    return true;
}

// ---------------------------------------------------------------------------
// CKvRepMultiSortDlg

CKvRepMultiSortDlg::CKvRepMultiSortDlg(const std::vector<std::string>* columnTitles, std::vector<int>* levelColumns,
                                       std::vector<char>* ascending, QWidget* parent)
    : kvui::KvDialog(kMultiSort, parent)
    , m_pColumnTitles(columnTitles)
    , m_pLevelColumns(levelColumns)
    , m_pAscending(ascending)
{
    Connect(IDC_LEVEL1, kvui::Notify::SelChange, [this] { OnSelChangeLevel(1); });
    Connect(IDC_LEVEL2, kvui::Notify::SelChange, [this] { OnSelChangeLevel(2); });
    Connect(IDC_LEVEL3, kvui::Notify::SelChange, [this] { OnSelChangeLevel(3); });
}

bool CKvRepMultiSortDlg::OnInitDialog()
{
    if (m_pColumnTitles->empty())
        return true;
    m_levelCombos = {IDC_LEVEL1, IDC_LEVEL2, IDC_LEVEL3};
    m_directionButtons = {IDC_ASC1, IDC_DESC1, IDC_ASC2, IDC_DESC2, IDC_ASC3, IDC_DESC3};
    for (int id : m_levelCombos) {
        auto* combo = Item<QComboBox>(id);
        for (const std::string& title : *m_pColumnTitles)
            combo->addItem(QString::fromStdString(title));
        combo->setCurrentIndex(-1);
    }
    for (int level = 0; level < m_nLevels; ++level) {
        const int column = level < static_cast<int>(m_pLevelColumns->size())
                               ? (*m_pLevelColumns)[static_cast<std::size_t>(level)]
                               : -1;
        const int asc = m_directionButtons[static_cast<std::size_t>(2 * level)];
        const int desc = m_directionButtons[static_cast<std::size_t>(2 * level + 1)];
        if (column < 0 || column >= static_cast<int>(m_pColumnTitles->size())) {
            CheckDlgButton(asc, true);
            CheckDlgButton(desc, false);
            continue;
        }
        Item<QComboBox>(m_levelCombos[static_cast<std::size_t>(level)])->setCurrentIndex(column);
        const bool up = (*m_pAscending)[static_cast<std::size_t>(column)] == 1;
        CheckDlgButton(asc, up);
        CheckDlgButton(desc, !up);
    }
    return true;
}

void CKvRepMultiSortDlg::OnSelChangeLevel(int level)
{
    const int column = Selection(level);
    if (column < 0 || m_directionButtons.empty())
        return;
    const bool up = (*m_pAscending)[static_cast<std::size_t>(column)] == 1;
    CheckDlgButton(m_directionButtons[static_cast<std::size_t>(2 * (level - 1))], up);
    CheckDlgButton(m_directionButtons[static_cast<std::size_t>(2 * (level - 1) + 1)], !up);
}

int CKvRepMultiSortDlg::Selection(int level) const
{
    static const int combos[] = {IDC_LEVEL1, IDC_LEVEL2, IDC_LEVEL3};
    const auto* combo = Item<QComboBox>(combos[level - 1]);
    return combo ? combo->currentIndex() : -1;
}

std::string CKvRepMultiSortDlg::TitleOf(int level) const
{
    const int column = Selection(level);
    return column >= 0 ? (*m_pColumnTitles)[static_cast<std::size_t>(column)] : std::string();
}

bool CKvRepMultiSortDlg::CheckLevel(int level, int other1, int other2, bool optional)
{
    if (static_cast<int>(m_pColumnTitles->size()) < level)
        return true;
    const bool mine = Selection(level) >= 0;
    const bool first = Selection(other1) >= 0;
    const bool second = Selection(other2) >= 0;
    if (!mine && !first && !second) {
        kvui::ShowMessage("Please select at least one choice and press OK");
        return false;
    }
    if (!mine) {
        if (!optional) {
            kvui::ShowMessage("Please make primary choice");
            return false;
        }
        (*m_pLevelColumns)[static_cast<std::size_t>(level - 1)] = -1;
        return true;
    }
    const QString title = QString::fromStdString(TitleOf(level));
    auto same = [&](int other) { return QString::compare(QString::fromStdString(TitleOf(other)), title, Qt::CaseInsensitive) == 0; };
    char text[600];
    if (first && same(other1)) {
        std::snprintf(text, sizeof text, "Select \"%s\" more than one is prohibited.\r\n%s", TitleOf(level).c_str(),
                      "Please change your choice and press OK");
        kvui::ShowMessage(text);
        return false;
    }
    if (second) {
        if (!first) {
            kvui::ShowMessage("Please make choice for second column");
            return false;
        }
        if (same(other2)) {
            std::snprintf(text, sizeof text, "Select \"%s\" more than one is prohibited.\r\n%s",
                          TitleOf(level).c_str(), "Please change your choice");
            kvui::ShowMessage(text);
            return false;
        }
    }
    return true;
}

void CKvRepMultiSortDlg::OnOK()
{
    if (!CheckLevel(1, 2, 3, false) || !CheckLevel(2, 1, 3, true) || !CheckLevel(3, 2, 1, true))
        return;
    EndDialog(kvui::IDOK);
    for (int level = 0; level < m_nLevels && !m_levelCombos.empty(); ++level) {
        const int column = Selection(level + 1);
        if (column < 0)
            continue;
        (*m_pLevelColumns)[static_cast<std::size_t>(level)] = column;
        (*m_pAscending)[static_cast<std::size_t>(column)] =
            IsDlgButtonChecked(m_directionButtons[static_cast<std::size_t>(2 * level)]) ? 1 : 0;
    }
}
