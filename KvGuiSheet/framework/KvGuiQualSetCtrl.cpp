// The qualifier-set control: the mode machine of the two set lists, the
// button commands on the sets, the enabling of the buttons, and the load
// and save of the radios, the list, the dataset combo and the value
// controls.
#include "KvGuiQualSetCtrl.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiRenameQualifier.h"
#include "KvGuiSelectDlg.h"
#include "KvQualSetFile.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvdialog.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <utility>

using kvsheet::CurSel;
using kvsheet::HasWindow;
using kvsheet::SetCurSel;

namespace {

const std::string kAllSet = "USET#0";

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

std::string SetKey(const std::string& post, const std::string& set, const std::string& name)
{
    return post + "\\" + set + "\\" + name;
}

std::vector<std::string> ReadList(const CKvSettings* settings, const std::string& key)
{
    std::vector<std::string> list;
    if (settings)
        settings->GetVecString(key, list);
    return list;
}

void Tell(const std::string& text)
{
    kvui::ShowMessage(text + "\n", "", KV_MB_OK);
}

int IndexOfExact(const QComboBox* combo, const std::string& text)
{
    return combo->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

CKvGuiQualSetCtrl::CKvGuiQualSetCtrl()
    : m_strNamePrefix(kvqualset::kNamePrefix)
{
}

CKvGuiQualSetCtrl::~CKvGuiQualSetCtrl() = default;

void CKvGuiQualSetCtrl::InitializeControls(kvui::KvDialog* page, int allRadio, int selectRadio, int list,
                                           int newButton, int deleteButton, int upButton, int downButton,
                                           int editButton, int importButton, int exportButton, int renameButton)
{
    m_pPage = page;
    m_idAll = allRadio;
    m_idSelect = selectRadio;
    m_idList = list;
    m_idNew = newButton;
    m_idDelete = deleteButton;
    m_idUp = upButton;
    m_idDown = downButton;
    m_idEdit = editButton;
    m_idImport = importButton;
    m_idExport = exportButton;
    m_idRename = renameButton;
    m_attributes.InitializeControls(page, list, KVS_USET_LIST);
    EnableButtons();
}

void CKvGuiQualSetCtrl::AddBoundaryButton(CColorButton* button, const std::string& key)
{
    m_attributes.AddBoundaryButton(button, key);
}

void CKvGuiQualSetCtrl::AddCheckBox(QAbstractButton* box, const std::string& key)
{
    m_attributes.AddCheckBox(box, key);
}

void CKvGuiQualSetCtrl::AddUpDownCtrl(CNumSpinCtrl* spin, const std::string& key)
{
    m_attributes.AddUpDownCtrl(spin, key);
}

void CKvGuiQualSetCtrl::SetCtrlAssociation(int masterId, int dependentId)
{
    m_attributes.SetCtrlAssociation(masterId, dependentId);
}

QListWidget* CKvGuiQualSetCtrl::GetList() const
{
    return m_pPage ? m_pPage->Item<QListWidget>(m_idList) : nullptr;
}

bool CKvGuiQualSetCtrl::IsSelectMode() const
{
    return m_pPage && m_pPage->IsDlgButtonChecked(m_idSelect);
}

bool CKvGuiQualSetCtrl::IsAllMode() const
{
    return m_pPage && m_pPage->IsDlgButtonChecked(m_idAll);
}

void CKvGuiQualSetCtrl::EnableItem(int id, bool enable)
{
    if (m_pPage)
        m_pPage->EnableItem(id, enable);
}

bool CKvGuiQualSetCtrl::IsItemEnabled(int id) const
{
    QWidget* control = m_pPage ? m_pPage->GetDlgItem(id) : nullptr;
    return kvsheet::IsSelfEnabled(control);
}

// --- the dataset combo ----------------------------------------------------------

void CKvGuiQualSetCtrl::InitializeDatasetCtrl(E_DATASET_INDEX family, int comboId, CKvSettings* settings,
                                              std::string post)
{
    m_eDatasetFamily = family;
    m_nDatasetCtrlId = comboId;
    m_pDatasetSettings = settings;
    m_strDatasetPost = std::move(post);
    auto* combo = m_pPage ? m_pPage->Item<QComboBox>(comboId) : nullptr;
    if (!combo)
        return;
    combo->setEnabled(true);
    combo->clear();
    // the engine rebuilds its list on every request: a copy at once
    const std::vector<std::string> datasets = CKvDbDatasetSet::GetDataListVec(family);
    for (const std::string& name : datasets)
        if (IndexOfExact(combo, name) < 0)
            combo->addItem(QString::fromStdString(name));
    combo->setCurrentIndex(-1);
}

std::string CKvGuiQualSetCtrl::GetDatasetString() const
{
    if (m_nDatasetCtrlId <= 0 || !m_pPage)
        return std::string();
    return m_pPage->GetDlgItemText(m_nDatasetCtrlId);
}

// --- command routing ---------------------------------------------------------------

int CKvGuiQualSetCtrl::V_ProcessCmdMsg(int id, int code, CKvSettings* settings, const std::string& post,
                                       E_Layer layer, CKvGuiSelectDlg* dialog)
{
    if (!IsValidAction(code))
        return 0;
    if (id == m_idAll || id == m_idSelect)
        EnableButtons();
    else if (id == m_idDelete)
        DeleteItem(settings, post);
    else if (id == m_idEdit)
        EditItem(dialog);
    else if (id == m_idExport)
        Export(settings, post, layer);
    else if (id == m_idImport)
        Import(settings, post, layer);
    else if (id == m_idDown)
        MoveDown(settings, post);
    else if (id == m_idUp)
        MoveUp(settings, post);
    else if (id == m_idNew)
        CreateNew(settings, post, dialog);
    else if (id == m_idRename)
        Rename(settings, post);
    else if (id == m_idList && code == kvui::nc::SelChange)
        EnableButtons();
    UpDateButton(settings, post);
    return 1;
}

std::string CKvGuiQualSetCtrl::GetUSetName(int row) const
{
    return m_attributes.GetPrefixName(row);
}

int CKvGuiQualSetCtrl::GetNewUSet(CKvSettings* settings, const std::string& post)
{
    if (!settings)
        return 1;
    QListWidget* list = GetList();
    if (!list || list->count() == 0)
        settings->SetVecString(Key(post, KVS_USET_LIST), {});
    return kvqualset::NextSetNumber(ReadList(settings, Key(post, KVS_USET_LIST)));
}

void CKvGuiQualSetCtrl::CreateNew(CKvSettings* settings, const std::string& post, CKvGuiSelectDlg* dialog)
{
    QListWidget* list = GetList();
    if (!settings || post.empty() || !list) {
        EnableButtons();
        return;
    }
    const int number = GetNewUSet(settings, post);
    const std::string key = "USET#" + std::to_string(number);
    const std::string name = m_strNamePrefix + std::to_string(number);
    // A layer without a selection dialog gets its set all the same, with
    // no criteria (every item of its dataset).
    if (dialog && dialog->DoModal() != kvui::IDOK) {
        settings->DeleteDataset(Key(post, key));
        EnableButtons();
        return;
    }
    {
        const QSignalBlocker quiet(list);
        list->addItem(QString::fromStdString(name));
    }
    SetCurSel(list, list->count() - 1);
    std::vector<std::string> sets = ReadList(settings, Key(post, KVS_USET_LIST));
    sets.push_back(key);
    settings->SetVecString(Key(post, KVS_USET_LIST), sets);
    settings->SetString(SetKey(post, key, KVS_QUAL_NAME), name);
    // the new set starts with what the controls show
    for (const auto& [valueKey, button] : m_attributes.GetBoundaryButtonVec())
        if (button)
            settings->SetInteger(SetKey(post, key, valueKey), button->GetCWTValue());
    for (const auto& [valueKey, box] : m_attributes.GetCheckBoxVec())
        if (box)
            settings->SetBoolean(SetKey(post, key, valueKey), box->isChecked());
    for (const auto& [valueKey, spin] : m_attributes.GetSpinCtrlVec())
        if (spin)
            settings->SetDouble(SetKey(post, key, valueKey), spin->GetPos());
    EnableButtons();
}

void CKvGuiQualSetCtrl::DeleteItem(CKvSettings* settings, const std::string& post)
{
    QListWidget* list = GetList();
    const int row = CurSel(list);
    const std::string key = GetUSetName(row);
    // An empty key would delete the whole post.
    if (!settings || post.empty() || row < 0 || key.empty()) {
        EnableButtons();
        return;
    }
    const bool last = row == list->count() - 1;
    settings->DeleteDataset(Key(post, key));
    {
        const QSignalBlocker quiet(list);
        delete list->takeItem(row);
    }
    std::vector<std::string> sets = ReadList(settings, Key(post, KVS_USET_LIST));
    if (row < static_cast<int>(sets.size()))
        sets.erase(sets.begin() + row);
    settings->SetVecString(Key(post, KVS_USET_LIST), sets);
    SetCurSel(list, last ? list->count() - 1 : row);
    EnableButtons();
}

void CKvGuiQualSetCtrl::EditItem(CKvGuiSelectDlg* dialog)
{
    if (dialog)
        dialog->DoModal();
    EnableButtons();
}

void CKvGuiQualSetCtrl::MoveUp(CKvSettings* settings, const std::string& post)
{
    Move(settings, post, -1);
}

void CKvGuiQualSetCtrl::MoveDown(CKvSettings* settings, const std::string& post)
{
    Move(settings, post, 1);
}

void CKvGuiQualSetCtrl::Move(CKvSettings* settings, const std::string& post, int step)
{
    QListWidget* list = GetList();
    const int row = CurSel(list);
    const int to = row + step;
    if (settings && list && list->count() > 1 && row >= 0 && to >= 0 && to < list->count()) {
        {
            const QSignalBlocker quiet(list);
            QListWidgetItem* item = list->takeItem(row);
            list->insertItem(to, item);
        }
        SetCurSel(list, to);
        std::vector<std::string> sets = ReadList(settings, Key(post, KVS_USET_LIST));
        if (row < static_cast<int>(sets.size()) && to < static_cast<int>(sets.size())) {
            std::swap(sets[row], sets[to]);
            settings->SetVecString(Key(post, KVS_USET_LIST), sets);
        }
    }
    EnableButtons();
}

void CKvGuiQualSetCtrl::Rename(CKvSettings* settings, const std::string& post)
{
    QListWidget* list = GetList();
    const int row = CurSel(list);
    if (!list || row < 0 || kvsheet::SelCount(list) > 1) {
        Tell("Invalid Action. Please choose a qualifier set to rename!");
        EnableButtons();
        return;
    }
    const std::string old = list->item(row)->text().toStdString();
    CKvGuiRenameQualifier dialog(m_pPage);
    dialog.SetEditText(old);
    while (dialog.DoModal() == kvui::IDOK) {
        const std::string name = dialog.GetEditText();
        if (name.empty()) {
            Tell("Please specify a name for the qualifier.  A blank is not valid!");
            continue;
        }
        if (name == old) {
            Tell("Notice: This name is the same as the current qualifier name.  No change has been made!");
            break;
        }
        bool taken = false;
        for (int r = 0; r < list->count() && !taken; ++r)
            taken = list->item(r)->text().toStdString() == name;
        if (taken) {
            Tell("Please choose another name for the qualifier.  This name already exists!");
            continue;
        }
        list->item(row)->setText(QString::fromStdString(name));
        SetCurSel(list, row);
        const std::vector<std::string> sets = ReadList(settings, Key(post, KVS_USET_LIST));
        if (settings && static_cast<int>(sets.size()) >= list->count() && !sets[row].empty())
            settings->SetString(SetKey(post, sets[row], KVS_QUAL_NAME), name);
        break;
    }
    EnableButtons();
}

void CKvGuiQualSetCtrl::Import(CKvSettings* settings, const std::string& post, E_Layer layer)
{
    QListWidget* list = GetList();
    if (settings && !post.empty() && list) {
        const std::string file = kvqualset::AskImportFile(m_pPage, CKvLayerInfo::GetLayerTitle(layer));
        if (!file.empty()) {
            GetNewUSet(settings, post);
            std::string key, name;
            if (kvqualset::ImportNewSet(*settings, post, file, key, name)) {
                const QSignalBlocker quiet(list);
                list->addItem(QString::fromStdString(name));
            }
        }
    }
    EnableButtons();
}

void CKvGuiQualSetCtrl::Export(CKvSettings* settings, const std::string& post, E_Layer layer)
{
    if (settings && !post.empty()) {
        const std::string file = kvqualset::AskExportFile(m_pPage, CKvLayerInfo::GetLayerTitle(layer));
        const std::vector<std::string> sets = ReadList(settings, Key(post, KVS_USET_LIST));
        const int row = CurSel(GetList());
        if (!file.empty() && row >= 0 && row < static_cast<int>(sets.size()))
            kvqualset::ExportSet(*settings, post, sets[row], file);
    }
    EnableButtons();
}

void CKvGuiQualSetCtrl::EnableButtons()
{
    if (!m_pPage)
        return;
    QListWidget* list = GetList();
    const int rows = list ? list->count() : 0;
    const int selected = CurSel(list);
    const int modeButtons[] = {m_idDelete, m_idEdit, m_idRename, m_idExport};
    if (IsAllMode()) {
        m_attributes.SetPrefixSettingString(KVS_TEMP_USET_LIST);
        for (int id : {m_idList, m_idNew, m_idDelete, m_idEdit, m_idRename, m_idExport, m_idImport, m_idUp, m_idDown})
            EnableItem(id, false);
    } else if (IsSelectMode()) {
        m_attributes.SetPrefixSettingString(KVS_USET_LIST);
        for (int id : {m_idList, m_idNew, m_idImport})
            EnableItem(id, true);
        if (rows > 0 && selected >= 0) {
            for (int id : {m_idUp, m_idDown, m_idDelete, m_idEdit, m_idRename, m_idExport, m_idImport})
                EnableItem(id, true);
            if (rows == 1) {
                EnableItem(m_idUp, false);
                EnableItem(m_idDown, false);
            }
        } else if (rows > 0) {
            if (rows == 1) {
                EnableItem(m_idUp, false);
                EnableItem(m_idDown, false);
            }
        } else {
            for (int id : modeButtons)
                EnableItem(id, false);
            EnableItem(m_idUp, false);
            EnableItem(m_idDown, false);
        }
    }
    if (selected == rows - 1)
        EnableItem(m_idDown, false);
    if (selected == 0)
        EnableItem(m_idUp, false);
    if (rows == 0) {
        for (int id : modeButtons)
            EnableItem(id, false);
        EnableItem(m_idUp, false);
        EnableItem(m_idDown, false);
    }
}

// --- loading and storing the value controls ---------------------------------------

void CKvGuiQualSetCtrl::UpDateButton(CKvSettings* settings, const std::string& post)
{
    if (!settings)
        return;
    m_attributes.SetCurrentSetting(settings);
    m_attributes.SetCurrentPost(post);
    const std::string listKey = Key(post, KVS_USET_LIST);
    const std::string tempKey = Key(post, KVS_TEMP_USET_LIST);
    const std::vector<std::string> active = ReadList(settings, listKey);
    const std::vector<std::string> parked = ReadList(settings, tempKey);
    const auto swapLists = [&] {
        settings->SetVecString(tempKey, active);
        settings->SetVecString(listKey, parked);
    };
    if (IsSelectMode()) {
        settings->SetBoolean(Key(post, KVS_ALL_QUALIFIERS), false);
        settings->SetBoolean(Key(post, KVS_SELECT_QUALIFIER), true);
        if ((!parked.empty() && parked.front() != kAllSet) || (!active.empty() && active.front() == kAllSet))
            swapLists();
        if (CurSel(GetList()) < 0) {
            m_attributes.EnableBound(false); // the page binds no combos
        } else {
            m_attributes.UpDateButton();
        }
        return;
    }
    settings->SetBoolean(Key(post, KVS_ALL_QUALIFIERS), true);
    settings->SetBoolean(Key(post, KVS_SELECT_QUALIFIER), false);
    if (!parked.empty() && parked.front() == kAllSet)
        swapLists();
    LoadAllSet(settings, post);
}

void CKvGuiQualSetCtrl::LoadAllSet(CKvSettings* settings, const std::string& post)
{
    const auto checks = m_attributes.GetCheckBoxVec();
    const auto associations = m_attributes.GetVecCtrlAssoc();
    const auto showStored = [&](CColorButton* button, const std::string& key) {
        int value = 0;
        if (settings->GetInteger(SetKey(post, kAllSet, key), value) && value >= 0) {
            button->SetChange(value);
            button->repaint();
        }
    };
    for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec()) {
        if (!button)
            continue;
        if (associations.empty()) {
            button->setEnabled(true);
            showStored(button, key);
            continue;
        }
        bool reading = false;
        for (const auto& [masterId, dependentId] : associations) {
            for (const auto& [checkKey, box] : checks)
                if (box && kvui::ControlId(box) == masterId)
                    settings->GetBoolean(SetKey(post, kAllSet, checkKey), reading);
            if (reading)
                showStored(button, key);
            if (kvui::ControlId(button) == dependentId)
                button->setEnabled(true);
        }
    }
    for (const auto& [key, box] : checks) {
        if (!box)
            continue;
        box->setEnabled(true);
        bool checked = false;
        settings->GetBoolean(SetKey(post, kAllSet, key), checked);
        box->setChecked(checked);
    }
    for (const auto& [key, spin] : m_attributes.GetSpinCtrlVec()) {
        if (!spin)
            continue;
        spin->setEnabled(true);
        double value = -1.0;
        settings->GetDouble(SetKey(post, kAllSet, key), value);
        spin->SetPos(value >= 0.0 ? value : 0.1);
    }
}

void CKvGuiQualSetCtrl::UpDateSettings(CKvSettings* settings, const std::string& post)
{
    if (!settings)
        return;
    if (IsSelectMode()) {
        const int row = CurSel(GetList());
        if (row >= 0)
            m_attributes.UpDateSettings(row, false);
        return;
    }
    if (!IsAllMode())
        return;
    for (const auto& [key, button] : m_attributes.GetBoundaryButtonVec())
        if (HasWindow(button))
            settings->SetInteger(SetKey(post, kAllSet, key), button->GetCWTValue());
    for (const auto& [key, box] : m_attributes.GetCheckBoxVec())
        if (HasWindow(box))
            settings->SetBoolean(SetKey(post, kAllSet, key), box->isChecked());
    for (const auto& [key, spin] : m_attributes.GetSpinCtrlVec())
        if (HasWindow(spin))
            settings->SetDouble(SetKey(post, kAllSet, key), spin->GetPos());
}

// --- refresh and save ------------------------------------------------------------

void CKvGuiQualSetCtrl::RefreshData(CKvSettings* settings, const std::string& post, std::string& lastDataset)
{
    QListWidget* list = GetList();
    if (!settings || !m_pPage || !list)
        return;
    auto* combo = m_nDatasetCtrlId > 0 ? m_pPage->Item<QComboBox>(m_nDatasetCtrlId) : nullptr;
    if (combo) {
        const std::vector<std::string> active = ReadList(settings, Key(post, KVS_USET_LIST));
        const std::string first = active.empty() ? std::string() : active.front();
        const std::string datasetKey = SetKey(post, first, KVS_DATASET);
        const std::string global = CKvDbDatasetSet::S_GetGlobalDataset();
        bool flag = false;
        if (!settings->GetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, flag)) {
            flag = lastDataset == global;
            if (!flag)
                lastDataset = global;
        }
        m_bDatasetFlag = flag;
        const int globalIndex = global.empty() ? -1 : IndexOfExact(combo, global);
        if (!global.empty() && !flag) {
            combo->setCurrentIndex(globalIndex);
            // an empty list has no first set to tie the dataset to
            if (globalIndex >= 0 && !first.empty())
                settings->SetString(datasetKey, global);
        }
        if (global.empty() || globalIndex < 0 || flag) {
            std::string stored;
            const bool present = !first.empty() && settings->GetString(datasetKey, stored);
            const int index = IndexOfExact(combo, present ? stored : std::string("GULF_MEXICO"));
            combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
        }
    }

    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    m_attributes.SetCurrentSetting(settings);
    m_attributes.SetCurrentPost(post);
    const auto fill = [&](const std::string& listName) {
        const QSignalBlocker quiet(list);
        for (const std::string& set : ReadList(settings, Key(post, listName))) {
            // a set without a name shows its key
            std::string name = set;
            settings->GetString(SetKey(post, set, KVS_QUAL_NAME), name);
            list->addItem(QString::fromStdString(name));
        }
        m_attributes.SetPrefixSettingString(listName);
    };
    bool all = true, select = false;
    settings->GetBoolean(Key(post, KVS_ALL_QUALIFIERS), all);
    settings->GetBoolean(Key(post, KVS_SELECT_QUALIFIER), select);
    // Select wins when both keys say on, so that row r stays USET_LIST's
    // entry r (the two lists were shown one after the other).
    if (select) {
        m_pPage->CheckDlgButton(m_idAll, false);
        m_pPage->CheckDlgButton(m_idSelect, true);
        fill(KVS_USET_LIST);
        SetCurSel(list, 0);
    } else if (all) {
        m_pPage->CheckDlgButton(m_idSelect, false);
        m_pPage->CheckDlgButton(m_idAll, true);
        fill(KVS_TEMP_USET_LIST);
    }
    EnableButtons();
}

void CKvGuiQualSetCtrl::SaveData(CKvSettings* settings, const std::string& post)
{
    if (!settings)
        return;
    const std::string dataset = m_nDatasetCtrlId > 0 ? GetDatasetString() : std::string("GULF_MEXICO");
    m_bDatasetFlag = true;
    m_attributes.SetCurrentSetting(settings);
    m_attributes.SetCurrentPost(post);
    const bool all = IsAllMode();
    settings->SetBoolean(Key(post, KVS_ALL_QUALIFIERS), all);
    settings->SetBoolean(Key(post, KVS_SELECT_QUALIFIER), !all);
    settings->SetVecString(Key(post, all ? KVS_USET_LIST : KVS_TEMP_USET_LIST), {kAllSet});
    settings->SetString(SetKey(post, kAllSet, KVS_DATASET), dataset);
    for (const std::string& set : ReadList(settings, Key(post, all ? KVS_TEMP_USET_LIST : KVS_USET_LIST)))
        if (!set.empty())
            settings->SetString(SetKey(post, set, KVS_DATASET), dataset);
}
