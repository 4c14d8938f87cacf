// CKvDualListManager: the model behind a pair of list boxes of a dialog, an
// "available" list and an ordered "chosen" list, with the buttons Add,
// Remove, Add All, Remove All, Move Up and Move Down.  It binds to controls
// the dialog already has, keeps its own record of which item is where (items
// are numbered in registration order; list entries carry their number),
// refills both lists after every change and sets the buttons to match the
// selection.  It never sorts: a list box with the sorted style sorts itself.
//
// The dialog forwards the notifications of the bound controls to
// V_ProcessCmdMsg (code 1 selection change, 2 double click).
#pragma once

#include <map>
#include <string>
#include <vector>

class QListWidget;

namespace kvui {
class KvDialog;
}

class CKvDualListManager
{
public:
    enum { CODE_SELCHANGE = 1, CODE_DBLCLK = 2 };

    CKvDualListManager();
    // The list boxes stay with the dialog.
    ~CKvDualListManager();
    CKvDualListManager(const CKvDualListManager&) = delete;
    CKvDualListManager& operator=(const CKvDualListManager&) = delete;

    void InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add, int remove,
                            int moveUp, int moveDown, int addAll, int removeAll);

    // Numbers start again at 0; the available side is emptied.
    void ResetAvailableList();
    void ResetChoosenList();
    void AddItemToAvailableList(const char* text);
    // Moves the first registered item of that exact text to the chosen side.
    virtual void AddItemToChoosenList(const char* text);
    void PopulateListBoxes();

    int GetChoosenListCount() const;
    int GetAvailListCount() const;
    int GetCurSelChoosen() const;
    // Text of the item at that position of the chosen sequence; "" outside
    // it.  Valid until the model changes.
    const char* GetSelItem(int position) const;

    // 1 when the control is one of the bound ones and the command was
    // carried out, else 0.
    virtual int V_ProcessCmdMsg(int id, int code);

protected:
    using Sequence = std::vector<long>;
    enum { TO_CHOSEN = 0, TO_AVAILABLE = 1 };

    virtual void MoveAll(QListWidget* from, QListWidget* to, Sequence& fromSeq, Sequence& toSeq, int direction);
    virtual void MoveSelected(QListWidget* from, Sequence& fromSeq, Sequence& toSeq, int direction);
    // One selected entry of MoveSelected goes over: appended to `toSeq`.
    virtual void MoveEntry(long number, Sequence& toSeq, int direction);
    // 1 up, 0 down.
    void MoveUpOrDown(int up);
    // The order Move Up (1) or Down (0) gives entries of which `selected`
    // are selected: position i takes the entry that stood at order[i].
    static std::vector<int> MoveUpOrDownOrder(const std::vector<bool>& selected, int up);
    // Whether each entry of the chosen sequence is selected in its list.
    std::vector<bool> ChosenSelection() const;
    // Refills both lists; then selects the items of `select` (by text) in
    // the available list (side 1) or the chosen list (side 0).
    void FillListboxes(const Sequence* select, int side);
    void EnableButtons();
    void EnableWindow(int id, bool enable);
    void SelectLBItem(QListWidget* list, int position);

    QListWidget* AvailableList() const { return m_pAvailable; }
    kvui::KvDialog* Parent() const { return m_pParent; }
    // The bound control ids.
    int AvailableListId() const { return m_idAvailable; }
    int ChosenListId() const { return m_idChosen; }
    int AddId() const { return m_idAdd; }
    int AddAllId() const { return m_idAddAll; }
    int RemoveId() const { return m_idRemove; }
    int RemoveAllId() const { return m_idRemoveAll; }
    int MoveUpId() const { return m_idMoveUp; }
    int MoveDownId() const { return m_idMoveDown; }
    QListWidget* ChosenList() const { return m_pChosen; }
    Sequence& AvailableSequence() { return m_available; }
    Sequence& ChosenSequence() { return m_chosen; }
    const Sequence& AvailableSequence() const { return m_available; }
    const Sequence& ChosenSequence() const { return m_chosen; }
    // The text of a registered item; "" for a number never registered.
    const std::string& ItemText(long number) const;
    // The item number a list entry carries.
    static long EntryNumber(const QListWidget* list, int row);
    static void EraseFirst(Sequence& sequence, long number);

private:
    static int SelectionCount(const QListWidget* list, bool single);
    static std::vector<int> SelectedRows(const QListWidget* list);
    void FillList(QListWidget* list, const Sequence& sequence);

    std::map<long, std::string> m_items; // text by item number
    Sequence m_chosen;
    Sequence m_available;
    bool m_bAvailSingle = false;
    bool m_bChosenSingle = false;
    QListWidget* m_pAvailable = nullptr; // the dialog's
    QListWidget* m_pChosen = nullptr;    // the dialog's
    kvui::KvDialog* m_pParent = nullptr;
    long m_nNextItem = 0;
    int m_idAvailable = 0, m_idChosen = 0, m_idAdd = 0, m_idAddAll = 0;
    int m_idRemove = 0, m_idRemoveAll = 0, m_idMoveUp = 0, m_idMoveDown = 0;
};
