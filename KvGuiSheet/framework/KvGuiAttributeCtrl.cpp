// The attribute binder: registration, loading the selected entry's values
// (with defaults and associations), storing them, and the group's enabling.
#include "KvGuiAttributeCtrl.h"

#include "KvColorButton.h"
#include "KvGuiNumberField_p.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace kvsheet {

int CurSel(const QListWidget* list)
{
    if (!list)
        return -1;
    if (list->selectionMode() == QAbstractItemView::SingleSelection) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    return list->selectedItems().isEmpty() ? -1 : list->currentRow();
}

int SelCount(const QListWidget* list)
{
    if (!list || list->selectionMode() == QAbstractItemView::SingleSelection)
        return -1;
    return static_cast<int>(list->selectedItems().size());
}

std::string CaretText(const QListWidget* list)
{
    if (!list || list->selectedItems().isEmpty() || !list->currentItem())
        return std::string();
    return list->currentItem()->text().toStdString();
}

void SetCurSel(QListWidget* list, int row)
{
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    list->clearSelection();
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
        list->item(row)->setSelected(true);
    } else {
        list->setCurrentRow(-1);
    }
}

bool IsSelfEnabled(const QWidget* control)
{
    return control && !control->testAttribute(Qt::WA_ForceDisabled);
}

bool HasWindow(const QWidget* control)
{
    const int id = kvui::ControlId(control);
    return control && id != kvui::IDC_STATIC && id != 0;
}

} // namespace kvsheet

namespace {

bool IsChecked(const QAbstractButton* box)
{
    if (auto* check = qobject_cast<const QCheckBox*>(box))
        return check->checkState() == Qt::Checked;
    return box && box->isChecked();
}

template <class T> std::vector<std::pair<std::string, T*>> Plain(const std::vector<std::pair<std::string, QPointer<T>>>& v)
{
    std::vector<std::pair<std::string, T*>> out;
    out.reserve(v.size());
    for (const auto& [key, control] : v)
        out.emplace_back(key, control.data());
    return out;
}

} // namespace

using kvsheet::CurSel;
using kvsheet::HasWindow;

CKvGuiAttributeCtrl::CKvGuiAttributeCtrl() = default;

CKvGuiAttributeCtrl::~CKvGuiAttributeCtrl()
{
    for (auto& [key, button] : m_buttons)
        delete button.data();
    for (auto& [key, spin] : m_spins)
        delete spin.data();
}

void CKvGuiAttributeCtrl::InitializeControls(kvui::KvDialog* host, int listId, std::string entryListKey)
{
    m_pHost = host;
    m_nListId = listId;
    m_strEntryListKey = std::move(entryListKey);
}

QListWidget* CKvGuiAttributeCtrl::GetList() const
{
    return m_pHost ? m_pHost->Item<QListWidget>(m_nListId) : nullptr;
}

void CKvGuiAttributeCtrl::AddBoundaryButton(CColorButton* button, const std::string& key)
{
    m_buttons.emplace_back(key, button);
}

void CKvGuiAttributeCtrl::AddCheckBox(QAbstractButton* box, const std::string& key)
{
    m_checks.emplace_back(key, box);
}

void CKvGuiAttributeCtrl::AddUpDownCtrl(CNumSpinCtrl* spin, const std::string& key)
{
    m_spins.emplace_back(key, spin);
}

void CKvGuiAttributeCtrl::AddComboBox(QComboBox* combo, const std::string& key)
{
    m_combos.emplace_back(key, combo);
}

void CKvGuiAttributeCtrl::SetCColorDefault(std::string key, int value)
{
    m_colorDefaults.emplace_back(std::move(key), value);
}

void CKvGuiAttributeCtrl::SetCheckBoxDefault(std::string key, bool value)
{
    m_checkDefaults.emplace_back(std::move(key), value);
}

void CKvGuiAttributeCtrl::SetSpinDefault(std::string key, double value)
{
    m_spinDefaults.emplace_back(std::move(key), value);
}

void CKvGuiAttributeCtrl::SetComboDefault(std::string key, std::string text)
{
    m_comboDefaults.emplace_back(std::move(key), std::move(text));
}

void CKvGuiAttributeCtrl::SetCtrlAssociation(int checkId, int buttonId)
{
    m_assoc.emplace_back(checkId, buttonId);
}

void CKvGuiAttributeCtrl::SetCurrentSetting(CKvSettings* settings)
{
    m_pSettings = settings;
    m_bSettingGiven = true;
}

void CKvGuiAttributeCtrl::SetCurrentPost(std::string post)
{
    m_strPost = std::move(post);
    m_bPostGiven = true;
}

std::vector<std::pair<std::string, CColorButton*>> CKvGuiAttributeCtrl::GetBoundaryButtonVec() const
{
    return Plain(m_buttons);
}

std::vector<std::pair<std::string, QAbstractButton*>> CKvGuiAttributeCtrl::GetCheckBoxVec() const
{
    return Plain(m_checks);
}

std::vector<std::pair<std::string, CNumSpinCtrl*>> CKvGuiAttributeCtrl::GetSpinCtrlVec() const
{
    return Plain(m_spins);
}

std::vector<std::pair<std::string, QComboBox*>> CKvGuiAttributeCtrl::GetComboVec() const
{
    return Plain(m_combos);
}

std::string CKvGuiAttributeCtrl::GetPrefixName(int row) const
{
    std::vector<std::string> entries;
    if (!m_pSettings || row < 0 || !m_pSettings->GetVecString(m_strPost + "\\" + m_strEntryListKey, entries) ||
        row >= static_cast<int>(entries.size()))
        return std::string();
    return entries[row];
}

int CKvGuiAttributeCtrl::GetSelectedRow() const
{
    return CurSel(GetList());
}

std::string CKvGuiAttributeCtrl::ValueKey(const std::string& entry, const std::string& key) const
{
    return m_strPost + "\\" + entry + "\\" + key;
}

void CKvGuiAttributeCtrl::ShowValue(CColorButton* button, int value)
{
    button->SetChange(value);
    button->repaint();
    button->setEnabled(true);
}

bool CKvGuiAttributeCtrl::AnyAssociatedCheck() const
{
    for (const auto& [checkId, buttonId] : m_assoc) {
        auto* check = m_pHost ? m_pHost->Item<QAbstractButton>(checkId) : nullptr;
        if (IsChecked(check))
            return true;
    }
    return false;
}

void CKvGuiAttributeCtrl::UpDateButton()
{
    const int row = GetSelectedRow();
    if (row < 0 || !m_pSettings)
        return;
    const std::string entry = GetPrefixName(row);

    for (auto& [key, box] : m_checks) {
        if (!box)
            continue;
        box->setEnabled(true);
        bool checked = false;
        if (m_pSettings->GetBoolean(ValueKey(entry, key), checked))
            box->setChecked(checked);
    }
    // With associations the buttons follow the stored values only while
    // an associated check box is checked, and take no defaults.
    const bool follow = m_assoc.empty() || AnyAssociatedCheck();
    for (auto& [key, button] : m_buttons) {
        if (!button)
            continue;
        int value = 0;
        const bool present = m_pSettings->GetInteger(ValueKey(entry, key), value) && value >= 0;
        if (!m_assoc.empty()) {
            if (follow && present)
                ShowValue(button, value);
        } else if (present) {
            ShowValue(button, value);
        } else {
            EnableDefaults();
        }
    }
    for (auto& [key, spin] : m_spins) {
        if (!spin)
            continue;
        double value = 0.0;
        if (m_pSettings->GetDouble(ValueKey(entry, key), value)) {
            ShowNumber(spin, value);
            spin->setEnabled(false);
            spin->setEnabled(true);
        } else {
            EnableDefaults();
        }
    }
    for (auto& [key, combo] : m_combos) {
        if (!combo)
            continue;
        std::string text;
        if (!m_pSettings->GetString(ValueKey(entry, key), text))
            EnableDefaults();
        else if (!text.empty())
            kvui::SelectString(combo, -1, QString::fromStdString(text));
    }
}

void CKvGuiAttributeCtrl::EnableDefaults()
{
    const int row = GetSelectedRow();
    if (row < 0 || !m_pSettings)
        return;
    const std::string entry = GetPrefixName(row);
    for (std::size_t i = 0; i < m_colorDefaults.size() && i < m_buttons.size(); ++i) {
        CColorButton* button = m_buttons[i].second;
        int value = 0;
        if (button && !m_pSettings->GetInteger(ValueKey(entry, m_buttons[i].first), value))
            ShowValue(button, m_colorDefaults[i].second);
    }
    for (std::size_t i = 0; i < m_spinDefaults.size() && i < m_spins.size(); ++i) {
        CNumSpinCtrl* spin = m_spins[i].second;
        double value = 0.0;
        if (spin && !m_pSettings->GetDouble(ValueKey(entry, m_spins[i].first), value))
            spin->SetPos(m_spinDefaults[i].second);
    }
    for (std::size_t i = 0; i < m_checkDefaults.size() && i < m_checks.size(); ++i) {
        QAbstractButton* box = m_checks[i].second;
        bool value = false;
        if (box && !m_pSettings->GetBoolean(ValueKey(entry, m_checks[i].first), value))
            box->setChecked(m_checkDefaults[i].second);
    }
    for (std::size_t i = 0; i < m_comboDefaults.size() && i < m_combos.size(); ++i) {
        QComboBox* combo = m_combos[i].second;
        std::string value;
        if (combo && !m_pSettings->GetString(ValueKey(entry, m_combos[i].first), value)) {
            kvui::SelectString(combo, 0, QString::fromStdString(m_comboDefaults[i].second));
            combo->setEnabled(false);
            combo->setEnabled(true);
        }
    }
}

void CKvGuiAttributeCtrl::UpDateSettings(int row, bool spinsOnly)
{
    if (row < 0 || !m_pSettings)
        return;
    const std::string entry = GetPrefixName(row);
    // A row that names no entry would write under "<post>\\<key>".
    if (entry.empty())
        return;
    for (auto& [key, spin] : m_spins)
        if (HasWindow(spin) && WritesNumber(spin))
            m_pSettings->SetDouble(ValueKey(entry, key), spin->GetPos());
    if (spinsOnly)
        return;
    for (auto& [key, button] : m_buttons)
        if (HasWindow(button))
            m_pSettings->SetInteger(ValueKey(entry, key), button->GetCWTValue());
    for (auto& [key, box] : m_checks)
        if (HasWindow(box) && kvsheet::IsSelfEnabled(box))
            m_pSettings->SetBoolean(ValueKey(entry, key), IsChecked(box));
    for (auto& [key, combo] : m_combos)
        if (combo)
            m_pSettings->SetString(ValueKey(entry, key),
                                   combo->currentIndex() >= 0 ? combo->currentText().toStdString() : std::string());
}

void CKvGuiAttributeCtrl::OnChangeEdit(int row)
{
    if (row != -1)
        UpDateSettings(row, true);
}

void CKvGuiAttributeCtrl::EnableControls()
{
    QListWidget* list = GetList();
    const int count = kvsheet::SelCount(list);
    int row = -1;
    if (count == 1 || count == -1)
        row = CurSel(list);
    else if (count >= 2)
        row = list->currentRow();
    EnableValueControls(row >= 0);
}

void CKvGuiAttributeCtrl::EnableValueControls(bool enable)
{
    for (auto& [key, button] : m_buttons)
        if (button)
            button->setEnabled(enable);
    for (auto& [key, spin] : m_spins)
        if (spin)
            spin->setEnabled(enable);
    for (auto& [key, combo] : m_combos)
        if (combo)
            combo->setEnabled(enable);
}

void CKvGuiAttributeCtrl::EnableBound(bool enable)
{
    EnableValueControls(enable);
    for (auto& [key, box] : m_checks)
        if (box)
            box->setEnabled(enable);
}

void CKvGuiAttributeCtrl::ShowNumber(CNumSpinCtrl* spin, double value) const
{
    if (!spin)
        return;
    if (m_bKeepUnreadNumbers)
        kvsheet::LoadNumberField(spin->GetBuddy(), {value});
    else
        spin->SetPos(value);
}

bool CKvGuiAttributeCtrl::WritesNumber(CNumSpinCtrl* spin) const
{
    return spin && (!m_bKeepUnreadNumbers || kvsheet::NumberFieldValue(spin->GetBuddy()));
}
