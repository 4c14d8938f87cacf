// CKvGuiQualifierPg ("Qualifier Sets", dialog 14009): the base of the
// layers' qualifier pages.  The list of the post's user sets with its
// buttons is a qualifier-set control (KvGuiQualSetCtrl.h); the page binds
// the drawing values of each set to its controls (PLOT_BOUNDARY with
// COLOR, WIDTH and TYPE; LEASE_COLOR_FILL with FILL_COLOR; COLOR_BAND with
// FILL_COLOR and COLOR_BAND_WIDTH), offers the dataset combo of layers that
// have one, and builds the layer's selection dialog for New and Edit.
//
// A layer's page derives from it: its constructor names the layer
// (SetLayer) and, where it has one, the dataset family and combo
// (SetDatasetCtrl), and it overrides V_CreateSelectsDlg.  "Color Fill"
// and "Color Band" exclude each other and share the fill colour; with
// "Select" on and no set selected every value control is disabled.
#pragma once

#include "KvDatasetIndex.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiQualSetCtrl.h"
#include "KvLayerInfo.h"

#include <functional>
#include <string>
#include <vector>

class CKvGuiSelectDlg;
class CKvProjectInfo;
class CNumEdit;

class CKvGuiQualifierPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14009,
        IDC_POST_TEXT = 1011,
        IDC_FILL_COLOR = 23132,
        IDC_DATASET = 23189,
        IDC_ALL = 23190,
        IDC_SELECT = 23191,
        IDC_LIST = 23193,
        IDC_NEW = 23194,
        IDC_DELETE = 23195,
        IDC_MOVE_UP = 23196,
        IDC_MOVE_DOWN = 23197,
        IDC_EDIT = 23198,
        IDC_IMPORT = 23199,
        IDC_EXPORT = 23200,
        IDC_RENAME = 23201,
        IDC_PLOT_BOUNDARY = 23202,
        IDC_COLOR_FILL = 23203,
        IDC_WIDTH = 23205,
        IDC_TYPE_LABEL = 23206,
        IDC_TYPE = 23207,
        IDC_COLOR_LABEL = 23208,
        IDC_COLOR = 23209,
        IDC_FILL_COLOR_LABEL = 23210,
        IDC_WIDTH_LABEL = 23335, // the export template's
        IDC_COLOR_BAND = 24206,
        IDC_BAND_WIDTH = 24208,
        IDC_BAND_SPIN = 24209
    };

    // Dialog 14009 for a project of that kind (null: none).
    explicit CKvGuiQualifierPg(CKvProjectInfo* info);
    // The page on another template, without project information.
    explicit CKvGuiQualifierPg(const kvui::DialogResource& resource);
    ~CKvGuiQualifierPg() override;

    static const kvui::DialogResource& Resource();

    // Called before the page's dialog initialises.
    void SetDatasetCtrl(E_DATASET_INDEX family, int comboId);
    void SetLayer(E_Layer layer) { m_eLayer = layer; }
    E_Layer GetLayer() const { return m_eLayer; }

    // A new selection dialog of the layer over the criteria under `prefix`
    // (a set's "<post>\USET#<n>"), or null; the caller deletes it.
    virtual CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix);

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    bool OnInitDialog() override;
    // The page's command routing: the set commands and value controls go
    // to the qualifier-set control before the page's own handlers.
    bool PreDispatch(int id, int code) override;

    // The template of 14009 or, with forExport, 14015 (no band controls,
    // an "OK" and a "Cancel" of its own, hidden).
    static kvui::DialogResource Template(int id, bool forExport);

    void OnColorFill();
    void OnPlotBoundary();
    void OnColorBand();
    void OnDatasetChosen();
    // "All" on, or "Select" on with a set selected.
    bool IsActive() const;

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiQualSetCtrl m_qualSetCtrl;
    E_Layer m_eLayer = L_LEASES;
    E_DATASET_INDEX m_eDatasetFamily = DSI_LEH;
    int m_nDatasetCtrlId = 0;
    CNumEdit* m_pBandWidth = nullptr; // the page's child

private:
    void Connect();

    bool m_bBound = false; // the controls are bound (OnInitDialog ran)
    bool m_bBusy = false;  // a command, reload or save is running
};

namespace kvsheet {

// The selection dialog of a layer over the user set under `prefix`,
// stand-alone with its own OK, Cancel and Clear; null for a layer that has
// none.  The caller deletes it.  `newQualifier`: the dialog opens for a
// set that New has just made (the lease dialog then offers the active
// statuses).
CKvGuiSelectDlg* CreateLayerSelectsDlg(E_Layer layer, CKvSettings* settings, const std::string& prefix,
                                       QWidget* parent, bool newQualifier = false);

// The set commands of a qualifier page, by control id.
struct QualSetCommandIds
{
    int newId, editId;
    std::vector<int> plain;  // the other set controls: no dialog
    std::vector<int> values; // value controls: stored into the selected set
};

// Routes one command of a qualifier page to its qualifier-set control: New
// and Edit tie the set concerned to the control's dataset and run with the
// selection dialog `makeDialog` builds over it (its prefix "<post>\<set>"),
// the other set controls without one, each followed by UpDateButton; a
// value control's command stores the values.  True when a set command ran.
bool RouteQualSetCommand(CKvGuiQualSetCtrl& ctrl, const QualSetCommandIds& ids, int id, int code,
                         CKvSettings* settings, const std::string& post, E_Layer layer,
                         const std::function<CKvGuiSelectDlg*(const std::string& prefix)>& makeDialog);

} // namespace kvsheet
