// The text-location binder: the chosen texts under the post, kept in step
// with the chosen list, and their attributes.
#include "KvGuiTextLocCtrl.h"

#include "KvColorButton.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace {

std::string TrimTrailingBlanks(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

const char* const kLNPText = "Lessee and Percentage";

} // namespace

CKvGuiTextLocCtrl::CKvGuiTextLocCtrl()
    : m_strChosenKey(KVS_CHOSEN_LIST_ITEMS)
    , m_strOldKey(KVS_CHOSEN_LIST_ITEMS_OLD)
{
}

CKvGuiTextLocCtrl::~CKvGuiTextLocCtrl() = default;

void CKvGuiTextLocCtrl::InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add,
                                           int remove, int moveUp, int moveDown, int addAll, int removeAll,
                                           bool deleteOnRemove)
{
    // the parent and the ids are the dual list's
    m_bDeleteOnRemove = deleteOnRemove;
    m_attributes.InitializeControls(parent, chosenList, m_strChosenKey);
    CKvDualListManager::InitializeControls(parent, availableList, chosenList, add, remove, moveUp, moveDown, addAll,
                                           removeAll);
}

void CKvGuiTextLocCtrl::SetSettings(CKvSettings* settings)
{
    m_pSettings = settings;
    m_attributes.SetCurrentSetting(settings);
}

void CKvGuiTextLocCtrl::SetPrefix(std::string post)
{
    m_strPrefix = std::move(post);
    m_attributes.SetCurrentPost(m_strPrefix);
}

void CKvGuiTextLocCtrl::AddItemToAvailableList(const std::pair<std::string, std::string>& text)
{
    CKvDualListManager::AddItemToAvailableList(text.second.c_str());
    m_mapNameMoniker[text.second] = text.first;
}

std::string CKvGuiTextLocCtrl::MonikerLookup(const std::string& displayName)
{
    return m_mapNameMoniker[displayName];
}

std::string CKvGuiTextLocCtrl::ItemKey(const std::string& moniker, const std::string& key) const
{
    return m_strPrefix + "\\" + moniker + "\\" + key;
}

std::vector<std::string> CKvGuiTextLocCtrl::StoredList() const
{
    std::vector<std::string> monikers;
    if (m_pSettings)
        m_pSettings->GetVecString(PostKey(m_strChosenKey), monikers);
    return monikers;
}

std::string CKvGuiTextLocCtrl::CaretMoniker() const
{
    const std::string caret = kvsheet::CaretText(ChosenList());
    if (!m_pSettings || caret.empty())
        return std::string();
    for (const std::string& moniker : StoredList()) {
        std::string name;
        if (!moniker.empty() && m_pSettings->GetString(ItemKey(moniker, KVS_DESCRIPTIVE_NAME), name) && name == caret)
            return moniker;
    }
    return std::string();
}

void CKvGuiTextLocCtrl::StoreList(const std::vector<std::string>& monikers)
{
    if (m_pSettings)
        m_pSettings->SetVecString(PostKey(m_strChosenKey), monikers);
}

void CKvGuiTextLocCtrl::ReadyAttributes()
{
    if (!m_attributes.SettingIsSet())
        m_attributes.SetCurrentSetting(m_pSettings);
    if (!m_attributes.PostIsSet())
        m_attributes.SetCurrentPost(m_strPrefix);
}

bool CKvGuiTextLocCtrl::OneChosenSelected() const
{
    QListWidget* chosen = ChosenList();
    return chosen && chosen->selectedItems().size() == 1;
}

std::vector<int> CKvGuiTextLocCtrl::SelectedChosenRows() const
{
    std::vector<int> rows;
    const std::vector<bool> selection = ChosenSelection();
    for (std::size_t row = 0; row < selection.size(); ++row)
        if (selection[row])
            rows.push_back(static_cast<int>(row));
    return rows;
}

void CKvGuiTextLocCtrl::DeleteValues(const std::string& moniker)
{
    // an empty moniker would name the whole post
    if (!m_bDeleteOnRemove || !m_pSettings || moniker.empty())
        return;
    if (!m_strOtherListKey.empty()) {
        std::vector<std::string> other;
        m_pSettings->GetVecString(PostKey(m_strOtherListKey), other);
        if (std::find(other.begin(), other.end(), moniker) != other.end()) {
            for (const std::string& key : m_ownKeys)
                m_pSettings->Delete(ItemKey(moniker, key));
            return;
        }
    }
    m_pSettings->DeleteDataset(PostKey(moniker));
}

void CKvGuiTextLocCtrl::UpdateSettings(int position, bool spinsOnly)
{
    ReadyAttributes();
    m_attributes.UpDateSettings(position, spinsOnly);
}

void CKvGuiTextLocCtrl::UpdateSpinsOfSelection(bool everyText)
{
    QListWidget* chosen = ChosenList();
    if (!chosen)
        return;
    const std::vector<int> rows = SelectedChosenRows();
    if (rows.size() >= 2) {
        for (int row : rows)
            UpdateSettings(row, true);
    } else if (everyText) {
        for (int row = 0; row < chosen->count(); ++row)
            UpdateSettings(row, true);
    } else {
        UpdateSettings(GetCurSelChoosen(), true);
    }
}

void CKvGuiTextLocCtrl::UpdateButtons()
{
    QListWidget* chosen = ChosenList();
    const bool single = chosen && chosen->selectionMode() == QAbstractItemView::SingleSelection;
    if (single || OneChosenSelected()) {
        ReadyAttributes();
        m_attributes.UpDateButton();
    } else {
        m_attributes.EnableControls();
    }
}

void CKvGuiTextLocCtrl::EnableControls()
{
    if (OneChosenSelected())
        m_nCurrentItem = GetCurSelChoosen();
    m_attributes.EnableControls();
}

void CKvGuiTextLocCtrl::LoadAttributes(const std::string& moniker)
{
    if (!m_pSettings || moniker.empty())
        return;
    for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec()) {
        if (!button)
            continue;
        int value = 0;
        m_pSettings->GetInteger(ItemKey(moniker, key), value);
        if (value >= 0) {
            button->SetChange(value);
            button->repaint();
        }
    }
    for (const auto& [key, spin] : m_attributes.GetSpinCtrlVec()) {
        double value = 0.0;
        if (spin && m_pSettings->GetDouble(ItemKey(moniker, key), value))
            m_attributes.ShowNumber(spin, value);
    }
    for (const auto& [key, combo] : m_attributes.GetComboVec()) {
        std::string text;
        if (combo && m_pSettings->GetString(ItemKey(moniker, key), text))
            kvui::SelectString(combo, 0, QString::fromStdString(text));
    }
}

void CKvGuiTextLocCtrl::RefreshData()
{
    ResetChoosenList();
    std::vector<std::string> read;
    const bool stored = m_pSettings && m_pSettings->GetVecString(PostKey(m_strChosenKey), read);
    if (!read.empty()) {
        std::vector<std::string> kept;
        int lnpMet = 0;
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::string& moniker = read[i];
            std::string name;
            // An empty moniker names no text (its values would be the post's);
            // a name that the page did not offer cannot be shown: both go.
            if (moniker.empty() || !m_pSettings->GetString(ItemKey(moniker, KVS_DESCRIPTIVE_NAME), name))
                continue;
            const std::size_t before = ChosenSequence().size();
            AddItemToChoosenList(name.c_str());
            if (ChosenSequence().size() == before)
                continue;
            kept.push_back(moniker);
            if (TrimTrailingBlanks(name) != kLNPText)
                continue;

            // Older settings kept one lessee-and-percentage text and a count.
            ++lnpMet;
            int count = 0;
            m_pSettings->GetInteger(PostKey(KVS_NUM_OF_LESSEE_PERCENT), count);
            if (lnpMet >= count || moniker != KVS_LESSEE_PERCENT1)
                continue;
            std::string nextName;
            if (i + 1 < read.size())
                m_pSettings->GetString(ItemKey(read[i + 1], KVS_DESCRIPTIVE_NAME), nextName);
            if (TrimTrailingBlanks(nextName) == kLNPText ||
                std::find(read.begin() + static_cast<long>(i) + 1, read.end(), kLNPText) != read.end())
                continue;
            for (int missing = count - lnpMet; missing > 0; --missing) {
                const std::pair<std::string, std::string> next = GetNextLNP();
                const std::size_t chosenBefore = ChosenSequence().size();
                if (!next.first.empty())
                    AddItemToChoosenList(next.second.c_str());
                if (ChosenSequence().size() == chosenBefore)
                    break;
                kept.push_back(next.first);
                // named, so that the next load keeps it
                m_pSettings->SetString(ItemKey(next.first, KVS_DESCRIPTIVE_NAME), next.second);
            }
        }
        StoreList(kept);
        LoadAttributes(read.front());
    }
    bool changed = false;
    if (stored)
        m_pSettings->GetChanged(PostKey(m_strChosenKey), changed);
    // The snapshot of a list loaded unchanged; an empty one is not made
    // where there was none, as readers take a missing snapshot as empty.
    std::vector<std::string> snapshot;
    const bool hasSnapshot = m_pSettings && m_pSettings->GetVecString(PostKey(m_strOldKey), snapshot);
    if (stored && !changed && (hasSnapshot || !read.empty()))
        m_pSettings->SetVecString(PostKey(m_strOldKey), read);

    PopulateListBoxes();
    if (GetChoosenListCount() > 0 && OneChosenSelected())
        m_nCurrentItem = GetCurSelChoosen();
    UpdateButtons();
    EnableControls();
}

void CKvGuiTextLocCtrl::SaveData()
{
    UpdateSettings(m_nCurrentItem, false);
    if (!m_pSettings)
        return;
    const std::vector<std::string> monikers = StoredList();
    for (int i = 0; i < GetChoosenListCount() && i < static_cast<int>(monikers.size()); ++i) {
        const std::string& moniker = monikers[i];
        if (moniker.empty())
            continue;
        double number = 0.0;
        for (const auto& [key, spin] : m_attributes.GetSpinCtrlVec())
            if (spin && m_attributes.WritesNumber(spin) && !m_pSettings->GetDouble(ItemKey(moniker, key), number))
                m_pSettings->SetDouble(ItemKey(moniker, key), spin->GetPos());
        int value = 0;
        for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec())
            if (button && !m_pSettings->GetInteger(ItemKey(moniker, key), value))
                m_pSettings->SetInteger(ItemKey(moniker, key), button->GetCWTValue());
        std::string text;
        // a combo without a selection has nothing to fill in
        for (const auto& [key, combo] : m_attributes.GetComboVec())
            if (combo && combo->currentIndex() >= 0 && !m_pSettings->GetString(ItemKey(moniker, key), text))
                m_pSettings->SetString(ItemKey(moniker, key), combo->currentText().toStdString());
    }
}

void CKvGuiTextLocCtrl::StoreChosen(const std::string& displayName, std::vector<std::string>& monikers)
{
    const std::string moniker = MonikerLookup(displayName);
    monikers.push_back(moniker);
    if (m_pSettings && !moniker.empty())
        m_pSettings->SetString(ItemKey(moniker, KVS_DESCRIPTIVE_NAME), displayName);
}

void CKvGuiTextLocCtrl::KeepUnnamedAvailable()
{
    QListWidget* available = AvailableList();
    if (!available)
        return;
    for (int row = 0; row < available->count(); ++row) {
        QListWidgetItem* entry = available->item(row);
        if (entry->isSelected() && MonikerLookup(ItemText(EntryNumber(available, row))).empty())
            entry->setSelected(false);
    }
}

void CKvGuiTextLocCtrl::ReturnUnnamedChosen()
{
    Sequence& chosen = ChosenSequence();
    Sequence& available = AvailableSequence();
    bool moved = false;
    for (auto it = chosen.begin(); it != chosen.end();) {
        if (MonikerLookup(ItemText(*it)).empty()) {
            available.push_back(*it);
            it = chosen.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    if (moved) {
        FillListboxes(nullptr, TO_CHOSEN);
        SelectLBItem(ChosenList(), 0);
    }
}

int CKvGuiTextLocCtrl::V_ProcessCmdMsg(int id, int code)
{
    // the attribute controls first
    bool attribute = false;
    if (id != 0) {
        for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec())
            if (button && kvui::ControlId(button) == id) {
                for (int row : SelectedChosenRows())
                    UpdateSettings(row, false);
                attribute = true;
                break;
            }
        if (!attribute)
            for (const auto& [key, box] : m_attributes.GetCheckBoxVec())
                if (box && kvui::ControlId(box) == id && box->isEnabled()) {
                    UpdateSettings(GetCurSelChoosen(), false);
                    attribute = true;
                    break;
                }
        if (!attribute && code == CODE_SELCHANGE)
            for (const auto& [key, combo] : m_attributes.GetComboVec())
                if (combo && kvui::ControlId(combo) == id) {
                    for (int row : SelectedChosenRows())
                        UpdateSettings(row, false);
                    attribute = true;
                    break;
                }
    }
    if (attribute) {
        UpdateButtons();
        EnableControls();
        return CKvDualListManager::V_ProcessCmdMsg(id, code);
    }

    std::vector<std::string> monikers = StoredList();
    if (id == 0)
        return 0;
    if (id == RemoveId() || (id == ChosenListId() && code == CODE_DBLCLK)) {
        const std::vector<int> rows = SelectedChosenRows();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (*it >= static_cast<int>(monikers.size()))
                continue;
            DeleteValues(monikers[*it]);
            monikers.erase(monikers.begin() + *it);
        }
        StoreList(monikers);
        const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
        UpdateButtons();
        UpdateSettings(GetCurSelChoosen(), false);
        EnableControls();
        return result;
    }
    if (id == RemoveAllId()) {
        for (const std::string& moniker : monikers)
            DeleteValues(moniker);
        const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
        StoreList({});
        EnableControls();
        return result;
    }
    if (id == MoveUpId() || id == MoveDownId()) {
        std::vector<bool> selection = ChosenSelection();
        selection.resize(monikers.size(), false);
        const std::vector<int> order = MoveUpOrDownOrder(selection, id == MoveUpId() ? 1 : 0);
        std::vector<std::string> moved(monikers.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            moved[i] = monikers[order[i]];
            if (order[i] == m_nCurrentItem)
                m_nCurrentItem = static_cast<int>(i);
        }
        StoreList(moved);
        return CKvDualListManager::V_ProcessCmdMsg(id, code);
    }
    if (id == AddId() || (id == AvailableListId() && code == CODE_DBLCLK)) {
        KeepUnnamedAvailable();
        const int before = GetChoosenListCount();
        const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
        for (int i = before; i < GetChoosenListCount(); ++i)
            StoreChosen(GetSelItem(i), monikers);
        StoreList(monikers);
        m_nCurrentItem = GetCurSelChoosen();
        if (m_eLayer != L_LEASES && m_eLayer != L_PROSPECTS)
            UpdateButtons();
        UpdateSettings(GetCurSelChoosen(), false);
        return result;
    }
    if (id == AddAllId()) {
        const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
        ReturnUnnamedChosen();
        monikers.clear();
        for (int i = 0; i < GetChoosenListCount(); ++i)
            StoreChosen(GetSelItem(i), monikers);
        StoreList(monikers);
        UpdateButtons();
        // the first chosen text is now the one the controls show
        EnableControls();
        return result;
    }
    if (id == ChosenListId() && code == CODE_SELCHANGE) {
        const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
        if (OneChosenSelected())
            UpdateSettings(m_nCurrentItem, true);
        UpdateButtons();
        EnableControls();
        return result;
    }
    return CKvDualListManager::V_ProcessCmdMsg(id, code);
}
