// The check-list legend binder: rows and check marks from the settings,
// "Select All", the restricted mode, and the attribute controls of the
// selected row.
#include "KvGuiCLBControl.h"

#include "KvColorButton.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

const char* const kLeaseLegend = "Lease Legend";

} // namespace

CKvGuiCLBControl::CKvGuiCLBControl() = default;

CKvGuiCLBControl::~CKvGuiCLBControl()
{
    QObject::disconnect(m_itemChanged);
    for (QPointer<CNumEdit>& buddy : m_buddies)
        delete buddy.data();
}

void CKvGuiCLBControl::SetSettings(CKvSettings* settings)
{
    m_pSettings = settings;
    m_attributes.SetCurrentSetting(settings);
}

void CKvGuiCLBControl::SetPrefix(std::string prefix)
{
    m_strPrefix = std::move(prefix);
    m_attributes.SetCurrentPost(m_strPrefix);
}

void CKvGuiCLBControl::InitializeControls(kvui::KvDialog* host, int allBoxId, QListWidget* list)
{
    m_pHost = host;
    m_nAllBoxId = allBoxId;
    m_pList = list;
    if (QCheckBox* all = AllBox()) {
        all->setEnabled(true);
        m_eAllState = all->checkState();
    }
    QObject::disconnect(m_itemChanged);
    if (list) {
        list->setEnabled(true);
        m_itemChanged = QObject::connect(list, &QListWidget::itemChanged, list, [this] { OnListItemChanged(); });
    }
    m_attributes.InitializeControls(host, kvui::ControlId(list), KVS_SUB_DIR_VEC);
}

void CKvGuiCLBControl::AddCColorButton(CColorButton* button, const std::string& key)
{
    m_attributes.AddBoundaryButton(button, key);
}

void CKvGuiCLBControl::AddCheckBox(QAbstractButton* box, const std::string& key)
{
    m_attributes.AddCheckBox(box, key);
}

void CKvGuiCLBControl::AddComboBox(QComboBox* combo, const std::string& key)
{
    m_attributes.AddComboBox(combo, key);
}

void CKvGuiCLBControl::AddUpDownCtrl(CNumSpinCtrl* spin, CNumEdit* buddy, const std::string& key)
{
    m_buddies.emplace_back(buddy);
    m_attributes.AddUpDownCtrl(spin, key);
}

void CKvGuiCLBControl::SetCColorDefault(std::string key, int value)
{
    m_attributes.SetCColorDefault(std::move(key), value);
}

void CKvGuiCLBControl::SetCheckBoxDefault(std::string key, bool value)
{
    m_attributes.SetCheckBoxDefault(std::move(key), value);
}

void CKvGuiCLBControl::SetSpinDefault(std::string key, double value)
{
    m_attributes.SetSpinDefault(std::move(key), value);
}

void CKvGuiCLBControl::SetComboDefault(std::string key, std::string text)
{
    m_attributes.SetComboDefault(std::move(key), std::move(text));
}

// --- helpers -----------------------------------------------------------------------

std::string CKvGuiCLBControl::RowKey(const std::string& entry, const std::string& key) const
{
    return m_strPrefix + "\\" + entry + "\\" + key;
}

std::vector<std::string> CKvGuiCLBControl::Entries() const
{
    std::vector<std::string> entries;
    if (m_pSettings)
        m_pSettings->GetVecString(m_strPrefix + "\\" + KVS_SUB_DIR_VEC, entries);
    return entries;
}

QCheckBox* CKvGuiCLBControl::AllBox() const
{
    return m_pHost ? m_pHost->Item<QCheckBox>(m_nAllBoxId) : nullptr;
}

int CKvGuiCLBControl::SelectedRow() const
{
    return kvsheet::CurSel(m_pList);
}

bool CKvGuiCLBControl::IsRowChecked(int row) const
{
    QListWidgetItem* item = m_pList ? m_pList->item(row) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void CKvGuiCLBControl::SetRowChecked(int row, bool checked)
{
    QListWidgetItem* item = m_pList ? m_pList->item(row) : nullptr;
    if (!item)
        return;
    const kvsheet::BusyScope quiet(m_bSettingChecks);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CKvGuiCLBControl::SetAllState(Qt::CheckState state)
{
    if (QCheckBox* all = AllBox())
        all->setCheckState(state);
    m_eAllState = state;
}

void CKvGuiCLBControl::StoreStatus(const std::string& entry, bool checked)
{
    // a row that names no entry would write under "<prefix>\\"
    if (m_pSettings && !entry.empty())
        m_pSettings->SetBoolean(RowKey(entry, KVS_CLB_ITEM_CHECK_STATUS), checked);
}

void CKvGuiCLBControl::SetBuddiesEnabled(bool enable)
{
    for (QPointer<CNumEdit>& buddy : m_buddies)
        if (buddy)
            buddy->setEnabled(enable);
}

void CKvGuiCLBControl::GiveStoreAndPrefix()
{
    if (!m_attributes.SettingIsSet())
        m_attributes.SetCurrentSetting(m_pSettings);
    if (!m_attributes.PostIsSet())
        m_attributes.SetCurrentPost(m_strPrefix);
}

void CKvGuiCLBControl::OnListItemChanged()
{
    // The check list's own notification: the click's work without the
    // command's last step, which would enable an unchecked row's controls.
    if (!m_bSettingChecks && m_pList && m_pList->count() > 0)
        OnListClick();
}

void CKvGuiCLBControl::OnListClick()
{
    QCheckBox* all = AllBox();
    const int selected = SelectedRow();
    if (!all || all->checkState() != Qt::Checked) {
        OnItemCheck();
        SelectAllState();
    } else if (selected >= 0) {
        // The box shows what is left checked: indeterminate while other
        // rows are, cleared when none is.
        if (!IsRowChecked(selected)) {
            int checked = 0;
            for (int row = 0; row < m_pList->count(); ++row)
                checked += IsRowChecked(row) ? 1 : 0;
            SetAllState(checked > 0 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        OnItemCheck();
    }
}

// --- the operations ----------------------------------------------------------------

void CKvGuiCLBControl::RefreshData()
{
    if (!m_pList)
        return;
    {
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
    }
    const std::vector<std::string> entries = Entries();
    if (!entries.empty() && m_pSettings) {
        for (const std::string& entry : entries) {
            std::string text;
            if (!m_pSettings->GetString(RowKey(entry, KVS_CLBITEM_DESC), text))
                continue;
            bool checked = false;
            m_pSettings->GetBoolean(RowKey(entry, KVS_CLB_ITEM_CHECK_STATUS), checked);
            auto* item = new QListWidgetItem(QString::fromStdString(text));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            const QSignalBlocker quiet(m_pList);
            m_pList->addItem(item);
        }
        // the controls show the first row's values, whatever row is chosen
        const std::string& first = entries.front();
        for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec()) {
            int value = 0;
            m_pSettings->GetInteger(RowKey(first, key), value);
            if (button && value >= 0) {
                button->SetChange(value);
                button->repaint();
            }
        }
        for (const auto& [key, spin] : m_attributes.GetSpinCtrlVec()) {
            double value = 0.0;
            if (spin && m_pSettings->GetDouble(RowKey(first, key), value))
                spin->SetPos(value);
        }
        for (const auto& [key, combo] : m_attributes.GetComboVec()) {
            std::string text;
            m_pSettings->GetString(RowKey(first, key), text);
            if (combo)
                kvui::SelectString(combo, 0, QString::fromStdString(text));
        }
        for (const auto& [key, box] : m_attributes.GetCheckBoxVec()) {
            bool checked = false;
            m_pSettings->GetBoolean(RowKey(first, key), checked);
            if (box)
                box->setChecked(checked);
        }
    }
    if (m_pList->count() > 0) {
        const int selected = SelectedRow();
        m_nCurrentRow = selected >= 0 ? selected : 0;
    }
    UpdateButtons();
    EnableControls();
    SelectAllState();
}

void CKvGuiCLBControl::SaveData()
{
    UpdateSettings(m_nCurrentRow);
}

void CKvGuiCLBControl::UpdateButtons()
{
    const int count = kvsheet::SelCount(m_pList);
    if (count == 1 || count == -1) {
        GiveStoreAndPrefix();
        m_attributes.UpDateButton();
        if (SelectedRow() < 0)
            SetBuddiesEnabled(false);
    } else {
        m_attributes.EnableControls();
    }
    if (!m_bAllowLimitation && m_pList) {
        for (int row = 0; row < m_pList->count(); ++row) {
            QListWidgetItem* item = m_pList->item(row);
            if (item->text().compare(kLeaseLegend, Qt::CaseInsensitive) == 0)
                continue;
            SetRowChecked(row, false);
            const kvsheet::BusyScope quiet(m_bSettingChecks);
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
    }
}

void CKvGuiCLBControl::UpdateSettings(int row)
{
    if (row < 0)
        return;
    GiveStoreAndPrefix();
    m_attributes.UpDateSettings(row, false);
}

void CKvGuiCLBControl::EnableControls()
{
    const int selected = SelectedRow();
    if (selected >= 0)
        m_nCurrentRow = selected;
    m_attributes.EnableControls();
}

void CKvGuiCLBControl::OnItemCheck()
{
    const std::vector<std::string> entries = Entries();
    const int selected = SelectedRow();
    if (entries.empty() || selected < 0 || m_nCurrentRow < 0)
        return;
    const std::string current = m_nCurrentRow < static_cast<int>(entries.size()) ? entries[m_nCurrentRow] : "";
    const bool checked = IsRowChecked(selected);
    StoreStatus(current, checked);
    if (checked)
        SetBuddiesEnabled(true);
    UpdateSettings(m_nCurrentRow);
    UpdateButtons();
    EnableControls();
    if (checked)
        return;
    m_attributes.EnableBound(false);
    SetBuddiesEnabled(false);
}

void CKvGuiCLBControl::SelectAllState()
{
    QCheckBox* all = AllBox();
    const std::vector<std::string> entries = Entries();
    const int rows = m_pList ? m_pList->count() : 0;
    if (all) {
        if (rows == 0) {
            SetAllState(Qt::Checked);
        } else {
            int unchecked = 0;
            for (int row = 0; row < rows; ++row) {
                const bool checked = IsRowChecked(row);
                if (row < static_cast<int>(entries.size()))
                    StoreStatus(entries[row], checked);
                if (!checked)
                    ++unchecked;
            }
            SetAllState(unchecked == 0 ? Qt::Checked : unchecked == rows ? Qt::Unchecked : Qt::PartiallyChecked);
        }
        if (!m_bAllowLimitation) {
            SetAllState(Qt::Unchecked);
            all->setEnabled(false);
        }
    }
}

int CKvGuiCLBControl::V_ProcessCmdMsg(int id, int code)
{
    const auto matches = [id](const auto& controls) {
        for (const auto& [key, control] : controls)
            if (control && kvui::ControlId(control) == id)
                return true;
        return false;
    };
    // a spin's value change is its notification here (code 5)
    if (matches(m_attributes.GetBoundaryButtonVec()) || matches(m_attributes.GetCheckBoxVec()) ||
        (code == kvui::nc::SelChange && matches(m_attributes.GetComboVec())) ||
        ((code == kvui::nc::SelChange || code == kvui::nc::EditChange) && matches(m_attributes.GetSpinCtrlVec()))) {
        UpdateSettings(SelectedRow());
        UpdateButtons();
        EnableControls();
    }
    const std::vector<std::string> entries = Entries();
    QCheckBox* all = AllBox();
    const int rows = m_pList ? m_pList->count() : 0;
    if (all && id == m_nAllBoxId && code == kvui::nc::Clicked) {
        // A click cycles the three states as a Windows three-state box
        // does (cleared, checked, indeterminate), not as Qt's does.
        if (all->isTristate())
            SetAllState(m_eAllState == Qt::Unchecked ? Qt::Checked
                        : m_eAllState == Qt::Checked ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
        const bool check = all->checkState() == Qt::Checked;
        for (int row = 0; row < rows; ++row) {
            SetRowChecked(row, check);
            if (row < static_cast<int>(entries.size()))
                StoreStatus(entries[row], check);
        }
        OnItemCheck();
    }
    if (m_pList && id == m_attributes.GetListId() && rows > 0)
        OnListClick();
    EnableControls();
    return 1;
}
