// CKvDatasetDualListMgr: the two-list chooser of the well "Datasets" page.
// Every dataset on the chosen side is one user set of the prefix
// ("<prefix>\USET#<n>" with DATASET and QUAL_NAME the dataset's name), in
// the order of the list, highest priority first: membership changes create
// and delete sets at once (SyncUSets), moves rewrite USET_LIST
// (ReorderUSets).  The value buttons bound with AddColorButton, and the
// "All" check box (SELECT_ALL), show and write the selected set's values.
// Import and Export move the selected set to and from a qualifier-set file.
// A command that would name no set (no row selected, a row beyond
// USET_LIST, no prefix) does nothing: "<prefix>\" is the whole post.
#pragma once

#include "KvDualListManager.h"
#include "KvLayerInfo.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class CColorButton;
class CKvSettings;

class CKvDatasetDualListMgr : public CKvDualListManager
{
public:
    explicit CKvDatasetDualListMgr(E_Layer layer);
    // Deletes the bound buttons that still exist.
    virtual ~CKvDatasetDualListMgr();

    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    void SetPrefix(const std::string& prefix) { m_strPrefix = prefix; }
    const std::string& GetPrefix() const { return m_strPrefix; }

    using CKvDualListManager::InitializeControls;
    void InitializeControls(kvui::KvDialog* parent, int availableList, int chosenList, int add, int remove,
                            int moveUp, int moveDown, int addAll, int removeAll, int importButton,
                            int exportButton, int selectButton, int allCheck);
    // The manager owns the button from here on.
    void AddColorButton(CColorButton* button, const std::string& key);

    int V_ProcessCmdMsg(int id, int code) override;

    // The chosen side from the prefix's sets, in USET_LIST order.
    void PopulateChosenList();
    // With exactly one chosen row selected: the set controls enabled and
    // showing that set; otherwise all disabled.
    void RefreshSetControls();
    // The set key of the chosen list's current row; empty when none.
    std::string GetCurrentUSet() const;

    void SetDatasetFlag(bool flag) { m_bDatasetFlag = flag; }
    bool GetDatasetFlag() const { return m_bDatasetFlag; }

    // A new set for dataset `dataset`: the lowest free USET#<k>, appended.
    void AddDatasetUSet(const std::string& dataset);
    // The set leaves USET_LIST and its settings go.
    void DeleteUSet(const std::string& key);
    // Sets for chosen rows that have none, and no sets for rows gone.
    void SyncUSets();
    // USET_LIST in the order of the chosen rows.
    void ReorderUSets();

    void Import();
    void Export();

    // The colours of the n-th new set (0-based): COLOR and INACTIVE_WELL_COLOR.
    static int S_CycleColor(int n);
    static int S_InactiveColor(int color);

private:
    std::string ListKey() const;
    std::string SetKey(const std::string& set, const std::string& name) const;
    std::vector<std::string> ReadSets() const;
    std::string SetDataset(const std::string& set) const;
    // The text of chosen row `row`, "" outside the list.
    std::string ChosenText(int row) const;
    int ChosenSelCount() const;

    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPrefix;
    E_Layer m_eLayer;
    std::vector<std::pair<std::string, QPointer<CColorButton>>> m_buttons;
    int m_idImport = 0, m_idExport = 0, m_idSelect = 0, m_idAll = 0;
    bool m_bDatasetFlag = false;
};
