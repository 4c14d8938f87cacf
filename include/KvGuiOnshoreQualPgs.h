// The qualifier pages of the onshore culture layers: "All", or "Select"
// with the post's user sets (a qualifier-set control, KvGuiQualSetCtrl.h),
// and the layer's dataset.  New and Edit write the dataset chosen in the
// combo as the set's DATASET and open the layer's selection dialog over
// <post>\<set>.
//
// CKvGuiLandCultureQualPg (14085 "Qualifier Sets", layer 21, dataset
// family 33) and CKvGuiSrvAbsQualPg (14085, layer 20, family 32): "Line
// Options" opens the line options of the current set (USET#0 under "All"),
// CKvGuiLandCultureLineOptDlg or CKvGuiSrvAbsLineOptDlg; it is disabled
// under "Select" without a selected set.
// CKvGuiTwnSecQualPg (14082 "Township & Section", layer 19, family 31):
// the township and section boundaries of the current set on the page
// (TWN_ and SEC_ POST_LINE, LINE_WIDTH, LINE_TYPE, LINE_COLOR), stored
// into the set whenever they change.  Without a set in force, and for a
// boundary not drawn, the buttons are disabled; a GIS project cannot
// change line types.
//
// A page reads and writes nothing until its dialog exists.
#pragma once

#include "KvDatasetIndex.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiQualSetCtrl.h"
#include "KvLayerInfo.h"

#include <vector>

class CColorButton;
class CKvGuiLineRowsDlg;
class CKvGuiSelectDlg;
class CKvProjectInfo;

// The controls of a qualifier page.
struct KvOnshoreQualLayout
{
    E_Layer layer;
    E_DATASET_INDEX family;
    int all, select, list, newSet, deleteSet, moveUp, moveDown, edit, import, exportSet, rename, dataset;
};

// Enables "Line Options" (24164) unless "Select" (24161) is checked and
// the list (24150) has no selection.
void UpdateLineOptionsButton(kvui::KvDialog* page);

class CKvGuiOnshoreQualPg : public CKvGuiPropertyPage
{
public:
    ~CKvGuiOnshoreQualPg() override;

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }
    const KvOnshoreQualLayout& GetLayout() const { return m_layout; }

protected:
    CKvGuiOnshoreQualPg(const kvui::DialogResource& resource, const KvOnshoreQualLayout& layout, CKvProjectInfo* info);

    bool OnInitDialog() override;
    // The set commands go to the qualifier-set control, New and Edit with
    // the layer's selection dialog; then the page's rules.
    bool PreDispatch(int id, int code) override;

    // The page's controls beyond the set list (OnInitDialog).
    virtual void V_BindControls() {}
    // The page's enabling rules, after a reload and after set commands.
    virtual void V_ApplyRules() = 0;
    // The page's own value controls: a command of one stores the values
    // into the current set.
    virtual std::vector<int> V_ValueControls() const { return {}; }

    bool IsGIS() const;
    // "All", or "Select" with a set selected.
    bool IsSetInForce() const;

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiQualSetCtrl m_qualSetCtrl;

private:
    KvOnshoreQualLayout m_layout;
    bool m_bBound = false;
    bool m_bBusy = false; // a command or reload runs
};

// The land-culture and survey-abstract pages: dialog 14085 with "Line
// Options".
class CKvGuiLineOptionsQualPg : public CKvGuiOnshoreQualPg
{
public:
    enum {
        IDD = 14085,
        IDC_DATASET = 24148,
        IDC_LIST = 24150,
        IDC_NEW = 24152,
        IDC_DELETE = 24153,
        IDC_MOVE_UP = 24154,
        IDC_MOVE_DOWN = 24155,
        IDC_EDIT = 24156,
        IDC_IMPORT = 24157,
        IDC_EXPORT = 24158,
        IDC_RENAME = 24159,
        IDC_ALL = 24160,
        IDC_SELECT = 24161,
        IDC_LINE_OPTIONS = 24164
    };

    static const kvui::DialogResource& Resource();

    // The line options of the current set, modally.
    void OnLineOptions();

protected:
    CKvGuiLineOptionsQualPg(E_Layer layer, E_DATASET_INDEX family, CKvProjectInfo* info);
    void V_ApplyRules() override;
    // A new line options dialog of the layer (no parent).
    virtual CKvGuiLineRowsDlg* V_CreateLineOptDlg() = 0;
    // Gives the dialog the set it edits.
    virtual void V_SetLineOptSet(CKvGuiLineRowsDlg& dialog, const std::string& set) = 0;
};

class CKvGuiLandCultureQualPg : public CKvGuiLineOptionsQualPg
{
public:
    // Null (as made by dynamic creation): not a GIS project.
    explicit CKvGuiLandCultureQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiLandCultureQualPg() override;

protected:
    CKvGuiLineRowsDlg* V_CreateLineOptDlg() override;
    void V_SetLineOptSet(CKvGuiLineRowsDlg& dialog, const std::string& set) override;
};

class CKvGuiSrvAbsQualPg : public CKvGuiLineOptionsQualPg
{
public:
    explicit CKvGuiSrvAbsQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiSrvAbsQualPg() override;

protected:
    CKvGuiLineRowsDlg* V_CreateLineOptDlg() override;
    void V_SetLineOptSet(CKvGuiLineRowsDlg& dialog, const std::string& set) override;
};

class CKvGuiTwnSecQualPg : public CKvGuiOnshoreQualPg
{
public:
    enum {
        IDD = 14082,
        IDC_DATASET = 24086,
        IDC_ALL = 24089,
        IDC_SELECT = 24090,
        IDC_LIST = 24091,
        IDC_PLOT_TOWNSHIP = 24092,
        IDC_TWN_WIDTH = 24094,
        IDC_TWN_TYPE_LABEL = 24095,
        IDC_TWN_TYPE = 24096,
        IDC_TWN_COLOR = 24098,
        IDC_NEW = 24099,
        IDC_DELETE = 24100,
        IDC_MOVE_UP = 24101,
        IDC_MOVE_DOWN = 24102,
        IDC_EDIT = 24103,
        IDC_IMPORT = 24104,
        IDC_EXPORT = 24105,
        IDC_RENAME = 24106,
        IDC_PLOT_SECTION = 23183,
        IDC_SEC_WIDTH = 23132,
        IDC_SEC_TYPE = 23133,
        IDC_SEC_COLOR = 23134,
        IDC_SEC_TYPE_LABEL = 23136
    };

    explicit CKvGuiTwnSecQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiTwnSecQualPg() override;

    static const kvui::DialogResource& Resource();

protected:
    void V_BindControls() override;
    void V_ApplyRules() override;
    std::vector<int> V_ValueControls() const override;

    // The clicks of the two boundary boxes.
    void OnPlotTownship();
    void OnPlotSection();

private:
    // The rule of one boundary: its box and buttons.
    void ApplyBoundaryRule(int plot, int color, int width, int type, int typeLabel);
    // Neither boundary drawn: all six buttons disabled.
    void ApplyBothOffRule();
};
