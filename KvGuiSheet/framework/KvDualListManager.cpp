// The two-list chooser: registration, the moves between and within the
// lists, refilling and the button states.
#include "KvDualListManager.h"

#include "kvcontrols.h"
#include "kvdialog.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const int NUMBER_ROLE = Qt::UserRole;

bool IsSingle(const QListWidget* list)
{
    return list && list->selectionMode() != QAbstractItemView::MultiSelection &&
           list->selectionMode() != QAbstractItemView::ExtendedSelection;
}

} // namespace

CKvDualListManager::CKvDualListManager() = default;

CKvDualListManager::~CKvDualListManager() = default;

void CKvDualListManager::InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add,
                                            int remove, int moveUp, int moveDown, int addAll, int removeAll)
{
    m_pParent = parent;
    m_idAvailable = availableList;
    m_idChosen = chosenList;
    m_idAdd = add;
    m_idRemove = remove;
    m_idMoveUp = moveUp;
    m_idMoveDown = moveDown;
    m_idAddAll = addAll;
    m_idRemoveAll = removeAll;
    m_pAvailable = parent ? parent->Item<QListWidget>(availableList) : nullptr;
    m_pChosen = parent ? parent->Item<QListWidget>(chosenList) : nullptr;
    m_bAvailSingle = IsSingle(m_pAvailable);
    m_bChosenSingle = IsSingle(m_pChosen);
}

void CKvDualListManager::ResetAvailableList()
{
    m_nNextItem = 0;
    m_available.clear();
}

void CKvDualListManager::ResetChoosenList()
{
    m_chosen.clear();
}

void CKvDualListManager::AddItemToAvailableList(const char* text)
{
    m_items[m_nNextItem] = text ? text : "";
    m_available.push_back(m_nNextItem);
    ++m_nNextItem;
}

void CKvDualListManager::AddItemToChoosenList(const char* text)
{
    const std::string wanted = text ? text : "";
    for (const auto& [number, itemText] : m_items) {
        // numbers from the next one on are left over from before a reset
        if (number >= m_nNextItem)
            break;
        if (itemText == wanted) {
            m_chosen.push_back(number);
            EraseFirst(m_available, number);
            return;
        }
    }
}

void CKvDualListManager::PopulateListBoxes()
{
    FillListboxes(nullptr, TO_CHOSEN);
    SelectLBItem(m_pAvailable, 0);
    SelectLBItem(m_pChosen, 0);
    EnableButtons();
}

int CKvDualListManager::GetChoosenListCount() const
{
    return m_pChosen ? m_pChosen->count() : 0;
}

int CKvDualListManager::GetAvailListCount() const
{
    return m_pAvailable ? m_pAvailable->count() : 0;
}

int CKvDualListManager::GetCurSelChoosen() const
{
    return m_pChosen ? m_pChosen->currentRow() : -1;
}

const char* CKvDualListManager::GetSelItem(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_chosen.size()))
        return "";
    return ItemText(m_chosen[position]).c_str();
}

int CKvDualListManager::V_ProcessCmdMsg(int id, int code)
{
    if (id == 0)
        return 0;
    if (id == m_idAdd)
        MoveSelected(m_pAvailable, m_available, m_chosen, TO_CHOSEN);
    else if (id == m_idAddAll)
        MoveAll(m_pAvailable, m_pChosen, m_available, m_chosen, TO_CHOSEN);
    else if (id == m_idRemove)
        MoveSelected(m_pChosen, m_chosen, m_available, TO_AVAILABLE);
    else if (id == m_idRemoveAll)
        MoveAll(m_pChosen, m_pAvailable, m_chosen, m_available, TO_AVAILABLE);
    else if (id == m_idMoveDown)
        MoveUpOrDown(0);
    else if (id == m_idMoveUp)
        MoveUpOrDown(1);
    else if (id == m_idAvailable && code == CODE_DBLCLK)
        MoveSelected(m_pAvailable, m_available, m_chosen, TO_CHOSEN);
    else if (id == m_idChosen && code == CODE_DBLCLK)
        MoveSelected(m_pChosen, m_chosen, m_available, TO_AVAILABLE);
    else if ((id == m_idAvailable || id == m_idChosen) && code == CODE_SELCHANGE)
        ; // only the buttons follow
    else
        return 0;
    EnableButtons();
    return 1;
}

void CKvDualListManager::MoveAll(QListWidget* from, QListWidget* to, Sequence& fromSeq, Sequence& toSeq, int)
{
    if (from)
        for (int row = 0; row < from->count(); ++row)
            toSeq.push_back(EntryNumber(from, row));
    fromSeq.clear();
    FillListboxes(nullptr, TO_CHOSEN);
    SelectLBItem(to, 0);
}

void CKvDualListManager::MoveSelected(QListWidget* from, Sequence& fromSeq, Sequence& toSeq, int direction)
{
    Sequence moved;
    int firstPosition = -1;
    if (from) {
        for (int row = 0; row < from->count(); ++row) {
            if (!from->item(row)->isSelected())
                continue;
            if (firstPosition < 0)
                firstPosition = row;
            long number = EntryNumber(from, row);
            moved.push_back(number);
            MoveEntry(number, toSeq, direction);
            EraseFirst(fromSeq, number);
        }
    }
    FillListboxes(&moved, direction);
    if (!moved.empty() && from && from->count() > 0)
        SelectLBItem(from, std::min(firstPosition, from->count() - 1));
}

void CKvDualListManager::MoveEntry(long number, Sequence& toSeq, int)
{
    toSeq.push_back(number);
}

std::vector<int> CKvDualListManager::MoveUpOrDownOrder(const std::vector<bool>& selected, int up)
{
    const int n = static_cast<int>(selected.size());
    std::vector<int> order(selected.size());
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (up != 0 && up != 1)
        return order;
    bool metUnselected = false;
    for (int k = 0; k < n; ++k) {
        const int row = up ? k : n - 1 - k;
        if (!selected[row]) {
            metUnselected = true;
            continue;
        }
        // a block of selected entries at the edge stays where it is
        if (!metUnselected)
            continue;
        const int moved = order[row];
        order.erase(order.begin() + row);
        const int target = up ? std::max(row - 1, 0) : row + 1;
        if (target >= static_cast<int>(order.size()))
            order.push_back(moved);
        else
            order.insert(order.begin() + target, moved);
    }
    return order;
}

std::vector<bool> CKvDualListManager::ChosenSelection() const
{
    std::vector<bool> selected(m_chosen.size(), false);
    if (m_pChosen)
        for (int row = 0; row < m_pChosen->count() && row < static_cast<int>(selected.size()); ++row)
            selected[row] = m_pChosen->item(row)->isSelected();
    return selected;
}

void CKvDualListManager::MoveUpOrDown(int up)
{
    const std::vector<bool> selection = ChosenSelection();
    Sequence selected;
    for (std::size_t row = 0; row < selection.size(); ++row)
        if (selection[row])
            selected.push_back(EntryNumber(m_pChosen, static_cast<int>(row)));
    const Sequence before = m_chosen;
    const std::vector<int> order = MoveUpOrDownOrder(selection, up);
    for (std::size_t i = 0; i < order.size(); ++i)
        m_chosen[i] = before[order[i]];
    FillListboxes(&selected, TO_CHOSEN);
}

void CKvDualListManager::FillListboxes(const Sequence* select, int side)
{
    FillList(m_pAvailable, m_available);
    FillList(m_pChosen, m_chosen);
    if (!select)
        return;
    QListWidget* list = side == TO_AVAILABLE ? m_pAvailable : m_pChosen;
    if (!list)
        return;
    for (long number : *select) {
        auto it = m_items.find(number);
        if (it == m_items.end())
            continue;
        int row = -1;
        const QString text = QString::fromStdString(it->second);
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().compare(text, Qt::CaseInsensitive) == 0) {
                row = r;
                break;
            }
        if (row >= 0)
            SelectLBItem(list, row);
    }
}

void CKvDualListManager::EnableButtons()
{
    const int availSel = SelectionCount(m_pAvailable, m_bAvailSingle);
    const int chosenSel = SelectionCount(m_pChosen, m_bChosenSingle);
    EnableWindow(m_idAdd, availSel > 0);
    EnableWindow(m_idAddAll, GetAvailListCount() > 0);
    EnableWindow(m_idRemove, chosenSel > 0);
    EnableWindow(m_idRemoveAll, GetChoosenListCount() > 0);

    // a block of selected entries at an edge cannot move past it
    std::vector<int> rows;
    if (m_pChosen && m_bChosenSingle) {
        if (m_pChosen->currentRow() >= 0)
            rows.push_back(m_pChosen->currentRow());
    } else {
        rows = SelectedRows(m_pChosen);
    }
    bool blockAtTop = !rows.empty() && rows.front() == 0 && rows.back() == static_cast<int>(rows.size()) - 1;
    const int last = GetChoosenListCount() - 1;
    bool blockAtBottom = !rows.empty() && rows.back() == last &&
                         rows.front() == last - static_cast<int>(rows.size()) + 1;
    EnableWindow(m_idMoveUp, chosenSel > 0 && !blockAtTop);
    EnableWindow(m_idMoveDown, chosenSel > 0 && !blockAtBottom);
}

void CKvDualListManager::EnableWindow(int id, bool enable)
{
    // Qt moves the focus on to the next control when a focused one is disabled
    if (m_pParent && id != 0)
        m_pParent->EnableItem(id, enable);
}

void CKvDualListManager::SelectLBItem(QListWidget* list, int position)
{
    if (!list || position < 0 || position >= list->count())
        return;
    const QSignalBlocker block(list);
    QListWidgetItem* item = list->item(position);
    if (IsSingle(list))
        list->setCurrentItem(item);
    else
        list->setCurrentItem(item, QItemSelectionModel::Select);
}

const std::string& CKvDualListManager::ItemText(long number) const
{
    static const std::string none;
    auto it = m_items.find(number);
    return it == m_items.end() ? none : it->second;
}

void CKvDualListManager::EraseFirst(Sequence& sequence, long number)
{
    auto it = std::find(sequence.begin(), sequence.end(), number);
    if (it != sequence.end())
        sequence.erase(it);
}

long CKvDualListManager::EntryNumber(const QListWidget* list, int row)
{
    return list->item(row)->data(NUMBER_ROLE).toLongLong();
}

int CKvDualListManager::SelectionCount(const QListWidget* list, bool single)
{
    if (!list)
        return 0;
    if (single)
        return list->currentRow() >= 0 && list->currentItem() && list->currentItem()->isSelected() ? 1 : 0;
    return static_cast<int>(list->selectedItems().size());
}

std::vector<int> CKvDualListManager::SelectedRows(const QListWidget* list)
{
    std::vector<int> rows;
    if (list)
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->isSelected())
                rows.push_back(r);
    return rows;
}

void CKvDualListManager::FillList(QListWidget* list, const Sequence& sequence)
{
    if (!list)
        return;
    const QSignalBlocker block(list);
    list->clear();
    for (long number : sequence) {
        auto it = m_items.find(number);
        const QString text = QString::fromStdString(it == m_items.end() ? std::string() : it->second);
        int row = kvui::AddString(list, text);
        list->item(row)->setData(NUMBER_ROLE, static_cast<qlonglong>(number));
    }
}
