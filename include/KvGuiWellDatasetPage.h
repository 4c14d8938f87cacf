// CKvGuiWellDatasetPage: the "Datasets" page of the well sheet (dialog
// 279).  For each of eight data types (the well symbols and seven kinds of
// well data) the datasets drawn, in priority order, each one a user set of
// the type's prefix (the post, or the post and MUL_WELLDIR, MUL_WELLLOG
// ...) kept by a dataset chooser (KvDatasetDualListMgr.h) with its colours
// and line; "Select" edits the selected well set's criteria on a copy,
// "Apply Selection to All" gives every set the first set's criteria.  The
// page's own keys are MUL_DATATYPE and POST_INACTIVEWELL_DIFF_COLOR.
//
// CKvGuiExpWellDatasetPg is the export variant (dialog 14016) of the
// export well-dataset sheet: no colours, and the set controls only with the
// sheet's PC flag.
#pragma once

#include "KvDatasetIndex.h"
#include "KvGuiPropertyPage.h"

#include <string>

class CKvDatasetDualListMgr;
class CKvGuiSelectDlg;
class CKvProjectInfo;

class CKvGuiWellDatasetPage : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 279,
        IDC_POST_INACTIVE = 1011,
        IDC_ADD_ALL = 1062,
        IDC_REMOVE_ALL = 1063,
        IDC_IMPORT = 1064,
        IDC_EXPORT = 1065,
        IDC_WIDTH = 1066,
        IDC_AVAILABLE = 1087,
        IDC_ADD = 1093,
        IDC_REMOVE = 1094,
        IDC_MOVE_UP = 1095,
        IDC_MOVE_DOWN = 1096,
        IDC_CHOSEN = 1101,
        IDC_COLOR = 1102,
        IDC_INACTIVE_COLOR = 1104,
        IDC_DATA_TYPE_LABEL = 1214,
        IDC_DATA_TYPE = 1215,
        IDC_ALL = 1355,
        IDC_SELECT = 1356,
        IDC_OPTIONS_GROUP = 23713,
        IDC_COLOR_LABEL = 23714,
        IDC_WIDTH_LABEL = 23715,
        IDC_SELECTION_LABEL = 23716,
        IDC_INACTIVE_COLOR_LABEL = 24292,
        IDC_POST_INACTIVE2 = 24297,
        IDC_APPLY_ALL = 24298,
        IDC_LINE_TYPE_LABEL = 24315,
        IDC_LINE_TYPE = 24316
    };
    enum { TYPE_COUNT = 8 };

    // Dialog 279 for a project of that kind (null: none).
    explicit CKvGuiWellDatasetPage(CKvProjectInfo* info);
    // Another template, without project information.
    explicit CKvGuiWellDatasetPage(const kvui::DialogResource& resource);
    ~CKvGuiWellDatasetPage() override;

    static const kvui::DialogResource& Resource();

    // The data type's text, key name under the post ("" for the well
    // symbols, which are the post's own sets) and dataset family; a type
    // outside 0 to 7 has none (an empty text).
    static const char* S_TypeText(int type);
    static const std::string& S_TypeKey(int type);
    static E_DATASET_INDEX S_TypeFamily(int type);

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvDatasetDualListMgr& GetManager() { return *m_pManager; }
    int GetDataType() const { return m_nDataType; }

protected:
    bool OnInitDialog() override;
    // The page's command filter: codes 0 and 1 only; every command but
    // "Select" goes to the dataset chooser first.
    bool PreDispatch(int id, int code) override;
    void SetPrefix();
    // "Select": the selected well set's criteria on a copy of the prefix's
    // settings, put back on OK.
    void OnEdit();
    // The well selection dialog over the set under `prefix`, or null.
    virtual CKvGuiSelectDlg* CreateSelectsDlg(CKvSettings* settings, const std::string& prefix);
    void OnSelchangeComboWeDatasetType();
    // The check box of the inactive-well option that follows the colour
    // button's state (IDC_POST_INACTIVE; 0 for none: a template whose 1011
    // is another option).
    void SetInactiveBox(int id) { m_nInactiveBox = id; }
    // After a data type is shown (the type's controls shown and hidden).
    virtual void V_TypeShown() {}
    void OnBtnInactiveDiffColor();
    void OnBtnDatasetApplyAll();

private:
    void Init();
    void PopulateDatasetList(int type);
    bool IsGIS() const;
    void CheckInactiveBoxes();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    int m_nDataType = 0;
    int m_nInactiveBox = IDC_POST_INACTIVE;
    CKvDatasetDualListMgr* m_pManager = nullptr; // owned
    bool m_bBound = false;
    bool m_bBusy = false;
};

class CKvGuiExpWellDatasetSheet;

class CKvGuiExpWellDatasetPg : public CKvGuiWellDatasetPage
{
public:
    enum {
        IDD = 14016,
        IDC_EXP_WIDTH_LABEL = 23204,
        IDC_EXP_COLOR_LABEL = 23208,
        IDC_EXP_GROUP = 23342,
        IDC_EXP_SELECTION_LABEL = 23343
    };

    CKvGuiExpWellDatasetPg();
    ~CKvGuiExpWellDatasetPg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void V_TypeShown() override;

private:
    // The colour and width never show; the set controls only with the
    // sheet's PC flag.
    void HideControls();
    CKvGuiExpWellDatasetSheet* Sheet() const;
};
