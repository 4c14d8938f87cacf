// CKvGuiQualSetCtrl: the user sets ("qualifier sets") of one post of a
// layer, as a qualifier page shows them: the "All"/"Select" radio pair, the
// list of sets, New, Delete, Move Up, Move Down, Edit, Import, Export,
// Rename, an optional dataset combo, and the per-set value controls, which
// it binds through an attribute binder (KvGuiAttributeCtrl.h).
//
// Everything lives in the store under the post:
//   <post>\ALL_QUALIFIERS, <post>\SELECT_QUALIFIER   the radio pair
//   <post>\USET_LIST       the sets the layer queries: "USET#0" alone in
//                          All mode, the user's sets in Select mode
//   <post>\TEMP_USET_LIST  the list of the other mode
//   <post>\USET#<n>\QUAL_NAME, \DATASET, \<value key>, \<criteria>
// Switching the radio swaps the two lists at once, so the user's sets wait
// untouched while All is on.  New, Delete, Move, Rename, Import and a mode
// switch write to the store at once; SaveData writes the mode keys, the
// lists and every set's dataset.  A set key that would be empty (a row
// beyond USET_LIST, no selection) is refused: no command acts on "<post>\".
//
// The page hands every command of its controls to V_ProcessCmdMsg, for New
// and Edit with the layer's selection dialog built for the set concerned
// (or none: New then makes the set without criteria, Edit does nothing).
#pragma once

#include "KvDatasetIndex.h"
#include "KvGuiAttributeCtrl.h"
#include "KvLayerInfo.h"

#include <QPointer>

#include <string>

class CColorButton;
class CKvGuiSelectDlg;
class CKvSettings;
class CNumSpinCtrl;
class QAbstractButton;
class QListWidget;

namespace kvui {
class KvDialog;
}

// A plain class, not a hidden property page: it never shows and needs no window.
class CKvGuiQualSetCtrl
{
public:
    CKvGuiQualSetCtrl();
    virtual ~CKvGuiQualSetCtrl();
    CKvGuiQualSetCtrl(const CKvGuiQualSetCtrl&) = delete;
    CKvGuiQualSetCtrl& operator=(const CKvGuiQualSetCtrl&) = delete;

    // The page and the ids of its All and Select radios, the set list and
    // the buttons New, Delete, Move Up, Move Down, Edit, Import, Export and
    // Rename.
    void InitializeControls(kvui::KvDialog* page, int allRadio, int selectRadio, int list, int newButton,
                            int deleteButton, int upButton, int downButton, int editButton, int importButton,
                            int exportButton, int renameButton);
    // The value controls of a set (value buttons and spins become the
    // binder's), and which check box a value control depends on.
    void AddBoundaryButton(CColorButton* button, const std::string& key);
    void AddCheckBox(QAbstractButton* box, const std::string& key);
    void AddUpDownCtrl(CNumSpinCtrl* spin, const std::string& key);
    void SetCtrlAssociation(int masterId, int dependentId);

    // The dataset combo: emptied and filled with the family's datasets.
    void InitializeDatasetCtrl(E_DATASET_INDEX family, int comboId, CKvSettings* settings, std::string post);
    // The combo's text; "" without a combo.
    std::string GetDatasetString() const;
    int GetDatasetCtrlId() const { return m_nDatasetCtrlId; }
    void SetDatasetFlag(bool flag) { m_bDatasetFlag = flag; }
    bool GetDatasetFlag() const { return m_bDatasetFlag; }

    // A command of the page's controls (the page's notification code); 0
    // when IsValidAction refuses the code, else 1.
    virtual int V_ProcessCmdMsg(int id, int code, CKvSettings* settings, const std::string& post, E_Layer layer,
                                CKvGuiSelectDlg* dialog);
    // Writes the mode keys, swaps the lists when the mode changed, and
    // loads the value controls from the selected set (USET#0 in All mode).
    void UpDateButton(CKvSettings* settings, const std::string& post);
    // Stores the value controls into the selected set (USET#0 in All mode).
    void UpDateSettings(CKvSettings* settings, const std::string& post);
    // Reloads combo, radios and list; `lastDataset` is the dataset the
    // page last showed (replaced by the global one when that differs).
    void RefreshData(CKvSettings* settings, const std::string& post, std::string& lastDataset);
    void SaveData(CKvSettings* settings, const std::string& post);

    // The set key of a list row; "" when the row names none.
    std::string GetUSetName(int row) const;
    // The number of the next set: one above the highest in USET_LIST.
    int GetNewUSet(CKvSettings* settings, const std::string& post);

    CKvGuiAttributeCtrl& GetAttributeCtrl() { return m_attributes; }
    QListWidget* GetList() const;
    bool IsSelectMode() const;
    bool IsAllMode() const;

private:
    void CreateNew(CKvSettings* settings, const std::string& post, CKvGuiSelectDlg* dialog);
    void DeleteItem(CKvSettings* settings, const std::string& post);
    void EditItem(CKvGuiSelectDlg* dialog);
    void MoveUp(CKvSettings* settings, const std::string& post);
    void MoveDown(CKvSettings* settings, const std::string& post);
    // Moves the selected row one place up (-1) or down (1).
    void Move(CKvSettings* settings, const std::string& post, int step);
    void Rename(CKvSettings* settings, const std::string& post);
    void EnableButtons();
    void Import(CKvSettings* settings, const std::string& post, E_Layer layer);
    void Export(CKvSettings* settings, const std::string& post, E_Layer layer);
    // All mode: the value controls from USET#0 of the post.
    void LoadAllSet(CKvSettings* settings, const std::string& post);
    void EnableItem(int id, bool enable);
    bool IsItemEnabled(int id) const;

    QPointer<kvui::KvDialog> m_pPage;
    int m_idAll = 0, m_idSelect = 0, m_idList = 0, m_idNew = 0, m_idDelete = 0, m_idUp = 0, m_idDown = 0,
        m_idEdit = 0, m_idImport = 0, m_idExport = 0, m_idRename = 0;
    const std::string m_strNamePrefix;
    CKvGuiAttributeCtrl m_attributes;
    E_DATASET_INDEX m_eDatasetFamily = DSI_LEH;
    int m_nDatasetCtrlId = 0;
    CKvSettings* m_pDatasetSettings = nullptr; // not owned
    std::string m_strDatasetPost;
    bool m_bDatasetFlag = false;
};
