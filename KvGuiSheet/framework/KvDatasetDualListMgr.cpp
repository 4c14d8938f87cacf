// The well datasets chooser: one user set per chosen dataset, kept in step
// with the chosen list, the set value buttons and the set files.
#include "KvDatasetDualListMgr.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiSheetMemory.h"
#include "KvQualSetFile.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvdialog.h"

#include <QListWidget>

#include <algorithm>

namespace {

constexpr int kColorCycle[] = {6, 5, 1, 2, 3};

} // namespace

CKvDatasetDualListMgr::CKvDatasetDualListMgr(E_Layer layer)
    : m_eLayer(layer)
{
}

CKvDatasetDualListMgr::~CKvDatasetDualListMgr()
{
    for (auto& binding : m_buttons)
        delete binding.second.data();
}

void CKvDatasetDualListMgr::InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add,
                                               int remove, int moveUp, int moveDown, int addAll, int removeAll,
                                               int importButton, int exportButton, int selectButton, int allCheck)
{
    m_idImport = importButton;
    m_idExport = exportButton;
    m_idSelect = selectButton;
    m_idAll = allCheck;
    CKvDualListManager::InitializeControls(parent, availableList, chosenList, add, remove, moveUp, moveDown, addAll,
                                           removeAll);
}

void CKvDatasetDualListMgr::AddColorButton(CColorButton* button, const std::string& key)
{
    if (button)
        m_buttons.emplace_back(key, button);
}

int CKvDatasetDualListMgr::S_CycleColor(int n)
{
    const int size = static_cast<int>(std::size(kColorCycle));
    return kColorCycle[((n % size) + size) % size];
}

int CKvDatasetDualListMgr::S_InactiveColor(int color)
{
    static const int inactive[] = {7, 24, 189, 129, 18, 174, 114};
    return color >= 0 && color < static_cast<int>(std::size(inactive)) ? inactive[color] : color;
}

// --- keys -------------------------------------------------------------------------

std::string CKvDatasetDualListMgr::ListKey() const
{
    return m_strPrefix + "\\" + KVS_USET_LIST;
}

std::string CKvDatasetDualListMgr::SetKey(const std::string& set, const std::string& name) const
{
    return m_strPrefix + "\\" + set + "\\" + name;
}

std::vector<std::string> CKvDatasetDualListMgr::ReadSets() const
{
    std::vector<std::string> sets;
    if (m_pSettings && !m_strPrefix.empty())
        m_pSettings->GetVecString(ListKey(), sets);
    return sets;
}

std::string CKvDatasetDualListMgr::SetDataset(const std::string& set) const
{
    std::string dataset;
    if (m_pSettings && !set.empty())
        m_pSettings->GetString(SetKey(set, KVS_DATASET), dataset);
    return dataset;
}

std::string CKvDatasetDualListMgr::ChosenText(int row) const
{
    QListWidget* chosen = ChosenList();
    if (!chosen || row < 0 || row >= chosen->count())
        return std::string();
    return ItemText(EntryNumber(chosen, row));
}

int CKvDatasetDualListMgr::ChosenSelCount() const
{
    QListWidget* chosen = ChosenList();
    return chosen ? static_cast<int>(chosen->selectedItems().size()) : 0;
}

std::string CKvDatasetDualListMgr::GetCurrentUSet() const
{
    const int row = kvsheet::CurSel(ChosenList());
    const std::vector<std::string> sets = ReadSets();
    if (row < 0 || row >= static_cast<int>(sets.size()))
        return std::string();
    return sets[row];
}

// --- commands ---------------------------------------------------------------------

int CKvDatasetDualListMgr::V_ProcessCmdMsg(int id, int code)
{
    if (id == 0)
        return 0;
    const int result = CKvDualListManager::V_ProcessCmdMsg(id, code);
    if (id == ChosenListId() && code == CODE_SELCHANGE)
        RefreshSetControls();
    if (id == AddId() || id == RemoveId() || id == AddAllId() || id == RemoveAllId() ||
        ((id == AvailableListId() || id == ChosenListId()) && code == CODE_DBLCLK)) {
        SyncUSets();
        // A set shown under another row (its dataset no longer offered) is
        // replaced at the end of USET_LIST: the order follows the rows again.
        ReorderUSets();
        RefreshSetControls();
        return result;
    }
    if (id == MoveUpId() || id == MoveDownId()) {
        ReorderUSets();
        return result;
    }
    if (id == m_idImport) {
        Import();
        return result;
    }
    if (id == m_idExport) {
        Export();
        return result;
    }
    const std::string set = GetCurrentUSet();
    if (id != m_idAll) {
        for (const auto& [key, button] : m_buttons)
            if (button && kvui::ControlId(button) == id && m_pSettings && !set.empty())
                m_pSettings->SetInteger(SetKey(set, key), button->GetCWTValue());
        return result;
    }
    if (m_pSettings && !set.empty() && Parent())
        m_pSettings->SetBoolean(SetKey(set, KVS_SELECT_ALL), Parent()->IsDlgButtonChecked(m_idAll));
    RefreshSetControls();
    return result;
}

// --- sets -------------------------------------------------------------------------

void CKvDatasetDualListMgr::AddDatasetUSet(const std::string& dataset)
{
    if (!m_pSettings || m_strPrefix.empty())
        return;
    std::vector<std::string> sets = ReadSets();
    int k = 1;
    while (std::find(sets.begin(), sets.end(), "USET#" + std::to_string(k)) != sets.end())
        ++k;
    const std::string key = "USET#" + std::to_string(k);
    sets.push_back(key);
    m_pSettings->SetVecString(ListKey(), sets);
    m_bDatasetFlag = true;

    m_pSettings->SetString(SetKey(key, KVS_DATASET), dataset);
    m_pSettings->SetString(SetKey(key, KVS_QUAL_NAME), dataset);
    m_pSettings->SetBoolean(SetKey(key, KVS_USET_CHANGED), false);
    m_pSettings->SetBoolean(SetKey(key, KVS_SELECT_ALL), true);
    const int color = S_CycleColor(k - 1);
    for (const auto& binding : m_buttons) {
        const std::string& name = binding.first;
        int value = 1;
        if (name == KVS_LINE_WIDTH || name == KVS_LINE_TYPE)
            value = 0;
        else if (name == KVS_COLOR)
            value = color;
        else if (name == KVS_INACTIVE_WELL_COLOR)
            value = S_InactiveColor(color);
        m_pSettings->SetInteger(SetKey(key, name), value);
    }
}

void CKvDatasetDualListMgr::DeleteUSet(const std::string& key)
{
    // An empty key or prefix would name the whole post.
    if (!m_pSettings || m_strPrefix.empty() || key.empty())
        return;
    std::vector<std::string> sets = ReadSets();
    auto at = std::find(sets.begin(), sets.end(), key);
    if (at != sets.end()) {
        sets.erase(at);
        m_pSettings->SetVecString(ListKey(), sets);
    }
    m_pSettings->DeleteDataset(m_strPrefix + "\\" + key);
}

void CKvDatasetDualListMgr::SyncUSets()
{
    if (!m_pSettings || m_strPrefix.empty())
        return;
    const std::vector<std::string> sets = ReadSets();
    std::vector<std::string> datasets;
    for (const std::string& set : sets)
        datasets.push_back(SetDataset(set));
    std::vector<std::string> rows;
    for (long number : ChosenSequence())
        rows.push_back(ItemText(number));

    for (const std::string& row : rows) {
        if (std::find(datasets.begin(), datasets.end(), row) != datasets.end())
            continue;
        AddDatasetUSet(row);
        datasets.push_back(row); // a second row of the same text needs no second set
    }
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (std::find(rows.begin(), rows.end(), datasets[i]) == rows.end())
            DeleteUSet(sets[i]);
}

void CKvDatasetDualListMgr::ReorderUSets()
{
    if (!m_pSettings || m_strPrefix.empty())
        return;
    const std::vector<std::string> sets = ReadSets();
    std::vector<bool> taken(sets.size(), false);
    std::vector<std::string> ordered;
    for (long number : ChosenSequence()) {
        const std::string& row = ItemText(number);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            // a set already placed is not placed twice (two rows of one text)
            if (!taken[i] && SetDataset(sets[i]) == row) {
                taken[i] = true;
                ordered.push_back(sets[i]);
                break;
            }
        }
    }
    m_pSettings->SetVecString(ListKey(), ordered);
}

void CKvDatasetDualListMgr::PopulateChosenList()
{
    ResetChoosenList();
    if (!m_pSettings)
        return;
    const std::vector<std::string> sets = ReadSets();
    const std::string global = CKvDbDatasetSet::S_GetGlobalDataset();
    bool flag = false;
    if (m_pSettings->GetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, flag)) {
        m_bDatasetFlag = flag;
    } else {
        std::string& last = kvsheet::Memory().wellLastDataset;
        m_bDatasetFlag = last == global;
        if (!m_bDatasetFlag)
            last = global;
    }
    std::vector<std::string> offered;
    for (long number : AvailableSequence())
        offered.push_back(ItemText(number));
    for (const std::string& set : sets) {
        std::string dataset = SetDataset(set);
        if (dataset == "VELDRA_INFO") {
            dataset = "UQI";
            m_pSettings->SetString(SetKey(set, KVS_DATASET), dataset);
        }
        // A set without a dataset is shown as one whose dataset is not offered.
        if (std::find(offered.begin(), offered.end(), dataset) == offered.end())
            dataset = "GULF_MEXICO";
        AddItemToChoosenList(dataset.c_str());
    }
}

void CKvDatasetDualListMgr::RefreshSetControls()
{
    kvui::KvDialog* page = Parent();
    if (!page)
        return;
    const std::string set = GetCurrentUSet();
    const bool one = ChosenSelCount() == 1 && !set.empty();
    if (!one) {
        for (int id : {m_idExport, m_idImport, m_idSelect, m_idAll})
            EnableWindow(id, false);
        for (const auto& binding : m_buttons)
            if (binding.second)
                binding.second->setEnabled(false);
        return;
    }
    EnableWindow(m_idExport, true);
    EnableWindow(m_idImport, true);
    EnableWindow(m_idAll, true);
    bool all = false;
    if (m_pSettings)
        m_pSettings->GetBoolean(SetKey(set, KVS_SELECT_ALL), all);
    if (m_idAll != 0)
        page->CheckDlgButton(m_idAll, all);
    EnableWindow(m_idSelect, !all);
    for (const auto& [key, button] : m_buttons) {
        if (!button)
            continue;
        button->setEnabled(true);
        int value = 0;
        if (m_pSettings && !m_pSettings->GetInteger(SetKey(set, key), value)) {
            value = 0;
            m_pSettings->SetInteger(SetKey(set, key), value);
        }
        button->SetChange(value);
        button->update();
    }
}

// --- files ------------------------------------------------------------------------

void CKvDatasetDualListMgr::Import()
{
    const std::string set = GetCurrentUSet();
    if (!m_pSettings || set.empty())
        return;
    const std::string file = kvqualset::AskImportFile(Parent(), CKvLayerInfo::GetLayerTitle(m_eLayer));
    // The file is read aside and replaces the set only when it reads whole.
    if (!file.empty())
        kvqualset::ImportOverSet(*m_pSettings, m_strPrefix, set, file);
    m_pSettings->SetString(SetKey(set, KVS_DATASET), ChosenText(kvsheet::CurSel(ChosenList())));
    RefreshSetControls();
}

void CKvDatasetDualListMgr::Export()
{
    const std::string set = GetCurrentUSet();
    if (!m_pSettings || set.empty())
        return;
    const std::string file = kvqualset::AskExportFile(Parent(), CKvLayerInfo::GetLayerTitle(m_eLayer));
    if (!file.empty())
        kvqualset::ExportSet(*m_pSettings, m_strPrefix, set, file);
}
