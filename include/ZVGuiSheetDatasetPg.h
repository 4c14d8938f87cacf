// The dataset page of the ZV settings sheet (dialog 16100): one drop-down
// list per layer kind with the datasets of its table family, and for the
// well sub-layers a "Set..." button that chooses several datasets in order
// (the multi-dataset dialog 16101).  Choices are kept per layer under the
// layer code and "\DATASET" in a store of the page's own and written to the
// layer settings only by SaveDatasetSettings.
#pragma once

#include "KvDualListManager.h"
#include "KvLayerInfo.h"
#include "kvpropsheet.h"

#include <memory>
#include <string>
#include <vector>

class CKvSettings;
class CKvSettingsManager;

// One row of the page: a combo box, perhaps a "Set..." button, a layer.
class CZVGuiDatasetChoice
{
public:
    CZVGuiDatasetChoice(kvui::KvDialog* page, int comboId, int setId, E_Layer layer, CKvSettings* choices);
    virtual ~CZVGuiDatasetChoice();
    // The row's button runs the multi-dataset dialog; a choice in the combo
    // box is stored.  1.
    virtual int OnCommand(int id, int code);

    // Enables the combo box, lists the family's datasets and refreshes.
    void Fill();
    // Shows the stored choice: none, one name, or the first of several
    // with the combo box disabled.
    void Refresh();

    int GetComboId() const { return m_nComboId; }
    E_Layer GetLayer() const { return m_eLayer; }
    // The choices store's key of a layer: its code + "\DATASET".
    static std::string Key(E_Layer layer);

private:
    void StoreSelection();

    kvui::KvDialog* m_pPage; // not owned
    int m_nComboId;
    int m_nSetId;            // -1: the row has none
    E_Layer m_eLayer;
    CKvSettings* m_pChoices; // the page's
};

class CZVGuiMultiDatasetDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum {
        IDD = 16101,
        IDC_AVAILABLE = 44003,
        IDC_CHOSEN = 44005,
        IDC_ADD = 44007,
        IDC_REMOVE = 44009,
        IDC_ADD_ALL = 44010,
        IDC_REMOVE_ALL = 44012,
        IDC_MOVE_UP = 44014,
        IDC_MOVE_DOWN = 44016
    };

    CZVGuiMultiDatasetDlg(E_Layer layer, CKvSettings* choices);
    ~CZVGuiMultiDatasetDlg() override;
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CKvDualListManager m_lists;
    CKvSettings* m_pChoices; // not owned
    E_Layer m_eLayer;
};

class CZVGuiSheetDatasetPg : public kvui::KvPropertyPage
{
    Q_OBJECT
public:
    enum { IDD = 16100 };

    CZVGuiSheetDatasetPg();
    ~CZVGuiSheetDatasetPg() override;
    static const kvui::DialogResource& Resource();

    void SetSettingsManager(CKvSettingsManager* manager) { m_pSettingsMgr = manager; }
    // False, writing nothing, when the page was never shown.
    bool SaveDatasetSettings();

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    CKvSettingsManager* Manager() const;
    void PopulateDatasetSettings();
    void PopulateLayerDatasetSettings(E_Layer layer, CKvSettings* settings, std::string prefix);
    void SaveLayerDatasetSettings(E_Layer layer, CKvSettings* settings, std::string prefix);
    // Every choice's OnCommand, in order.
    void RouteCommand(int id, int code);

    std::unique_ptr<CKvSettings> m_pChoices;
    std::vector<std::unique_ptr<CZVGuiDatasetChoice>> m_vecChoices;
    CKvSettingsManager* m_pSettingsMgr = nullptr; // not owned
    bool m_bInitialized = false;
};
