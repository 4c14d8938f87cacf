// The qualifier-sets page: its template, the binding of the set values, the
// command routing into the qualifier-set control and the enabling rules of
// "Color Fill", "Plot Boundary" and "Color Band".
#include "KvGuiQualifierPg.h"

#include "KvColorButton.h"
#include "KvGui2DSelectsDlg.h"
#include "KvGui3DSelectsDlg.h"
#include "KvGuiConcessionSelectDlg.h"
#include "KvGuiFieldSelectDlg.h"
#include "KvGuiCultureSelectsDlgs.h"
#include "KvGuiLeaseBlockSelectDlg.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlansSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"
#include "KvGuiPrspSelectDialog.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiUnitSelectsDlg.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <memory>

using namespace kvui;

namespace kvsheet {

CKvGuiSelectDlg* CreateLayerSelectsDlg(E_Layer layer, CKvSettings* settings, const std::string& prefix,
                                       QWidget* parent, bool newQualifier)
{
    switch (layer) {
    case L_LEASES: {
        auto* dialog = new CKvGuiLeaseSelectsDlg(settings, prefix, parent, true);
        dialog->SetNewQual(newQualifier);
        return dialog;
    }
    case L_LEASE_BLOCKS:
        return new CKvGuiLeaseBlockSelectDlg(settings, prefix, parent, true);
    case L_CONCESSIONS:
        return new CKvGuiConcessionSelectDlg(settings, prefix, parent, true);
    case L_2D_SHOTPOINTS:
        return new CKvGui2DSelectsDlg(settings, prefix, parent, true);
    case L_3D_SHOTPOINTS:
        return new CKvGui3DSelectsDlg(settings, prefix, parent, true);
    case L_PIPELINES:
        return new CKvGuiPipeSelectDialog(settings, prefix, parent, true);
    case L_PLATFORMS:
        return new CKvGuiPlatformSelectsDlg(settings, prefix, parent, true);
    case L_UNITS:
        return new CKvGuiUnitSelectsDlg(settings, prefix, parent, true);
    // the field-block sets are chosen with the field dialog
    case L_FIELDS:
    case L_FIELD_BLOCKS:
        return new CKvGuiFieldSelectDlg(settings, prefix, parent, true);
    case L_SANDS:
        return new CKvGuiSandSelectDlg(settings, prefix, parent, true);
    case L_RESERVOIRS:
        return new CKvGuiReservoirSelectDlg(settings, prefix, parent, true);
    case L_WELLS:
        return new CKvGuiWellSelectsDlg(settings, prefix, parent, true);
    case L_PROSPECTS:
        return new CKvGuiPrspSelectDialog(settings, prefix, parent, true);
    case L_PLANS:
        return new CKvGuiPlansSelectDialog(settings, prefix, parent, true);
    case L_COUNTY_LINES:
        return new CKvGuiCountySelectsDlg(settings, prefix, parent, true);
    case L_STATE_LINES:
        return new CKvGuiStateSelectsDlg(settings, prefix, parent, true);
    case L_TOWNSHIP_SECTION:
        return new CKvGuiTwnSecSelectsDlg(settings, prefix, parent, true);
    case L_SURVEY_ABSTRACT:
        return new CKvGuiSurveyAbstractSelectsDlg(settings, prefix, parent, true);
    case L_LAND_CULTURE:
        return new CKvGuiLandCultureSelectsDlg(settings, prefix, parent, true);
    default:
        return nullptr;
    }
}

bool RouteQualSetCommand(CKvGuiQualSetCtrl& ctrl, const QualSetCommandIds& ids, int id, int code,
                         CKvSettings* settings, const std::string& post, E_Layer layer,
                         const std::function<CKvGuiSelectDlg*(const std::string& prefix)>& makeDialog)
{
    const auto among = [id](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    std::unique_ptr<CKvGuiSelectDlg> dialog;
    const auto tieDataset = [&](const std::string& set) {
        // no set key, no dialog: a dialog over "<post>\" would edit the
        // whole post
        if (!settings || set.empty())
            return;
        settings->SetString(post + "\\" + set + "\\" + KVS_DATASET, ctrl.GetDatasetString());
        dialog.reset(makeDialog(post + "\\" + set));
    };
    if (id == ids.newId)
        tieDataset("USET#" + std::to_string(ctrl.GetNewUSet(settings, post)));
    else if (id == ids.editId)
        tieDataset(ctrl.GetUSetName(CurSel(ctrl.GetList())));
    else if (among(ids.values))
        ctrl.UpDateSettings(settings, post);
    if (id != ids.newId && id != ids.editId && !among(ids.plain))
        return false;
    ctrl.V_ProcessCmdMsg(id, code, settings, post, layer, dialog.get());
    ctrl.UpDateButton(settings, post);
    return true;
}

} // namespace kvsheet

DialogResource CKvGuiQualifierPg::Template(int id, bool forExport)
{
    DialogResource r;
    r.id = id;
    r.caption = "Qualifier Sets";
    r.cx = 252;
    r.cy = 170;
    r.style = 0;
    r.controls = {
        {IDC_ALL, Kind::RadioButton, "All", 10, 8, 36, 10, st::Group},
        {IDC_SELECT, Kind::RadioButton, "Select", 50, 8, 40, 10, 0},
        {IDC_STATIC, Kind::Static, "Data Source:", 98, 9, 44, 8, 0},
        {IDC_DATASET, Kind::ComboBox, "", 144, 6, 100, 80, st::DropList | st::VScroll | st::Disabled},
        {IDC_LIST, Kind::ListBox, "", 10, 24, 132, 90, st::Border | st::VScroll},
        {IDC_NEW, Kind::Button, "New...", 148, 24, 46, 14, 0},
        {IDC_DELETE, Kind::Button, "Delete", 148, 42, 46, 14, 0},
        {IDC_MOVE_UP, Kind::Button, "Move Up", 148, 60, 46, 14, 0},
        {IDC_MOVE_DOWN, Kind::Button, "Move Down", 148, 78, 46, 14, 0},
        {IDC_EDIT, Kind::Button, "Edit...", 198, 24, 46, 14, 0},
        {IDC_IMPORT, Kind::Button, "Import...", 198, 42, 46, 14, 0},
        {IDC_EXPORT, Kind::Button, "Export...", 198, 60, 46, 14, 0},
        {IDC_RENAME, Kind::Button, "Rename", 198, 78, 46, 14, 0},
        {IDC_PLOT_BOUNDARY, Kind::CheckBox, "Plot Boundary", 10, 124, 60, 10, 0},
        {IDC_COLOR_LABEL, Kind::Static, "Color:", 74, 125, 22, 8, 0},
        {IDC_COLOR, Kind::Button, "FULCLRBTN", 96, 122, 38, 12, 0},
        {forExport ? int(IDC_WIDTH_LABEL) : IDC_STATIC, Kind::Static, "Width:", 138, 125, 22, 8, 0},
        {IDC_WIDTH, Kind::Button, "WIDTHBTN", 160, 122, 38, 12, 0},
        {IDC_TYPE_LABEL, Kind::Static, "Type:", 202, 114, 22, 8, 0},
        {IDC_TYPE, Kind::Button, "LINEBTN", 202, 122, 38, 12, 0},
        {IDC_COLOR_FILL, Kind::CheckBox, "Color Fill", 10, 144, 60, 10, 0},
        {IDC_FILL_COLOR_LABEL, Kind::Static, "Color:", 74, 145, 22, 8, 0},
        {IDC_FILL_COLOR, Kind::Button, "FULCLRBTN", 96, 142, 38, 12, 0},
    };
    if (forExport) {
        r.controls.push_back({IDOK, Kind::Button, "OK", 148, 96, 46, 14, st::Hidden});
        r.controls.push_back({IDCANCEL, Kind::Button, "Cancel", 198, 96, 46, 14, st::Hidden});
    } else {
        r.controls.push_back({IDC_COLOR_BAND, Kind::CheckBox, "Color Band", 138, 144, 50, 10, st::Hidden});
        r.controls.push_back({IDC_BAND_WIDTH, Kind::Edit, "", 190, 142, 30, 12, st::Hidden});
        r.controls.push_back({IDC_BAND_SPIN, Kind::UpDown, "", 220, 142, 10, 12, st::Hidden});
        r.controls.push_back({IDC_POST_TEXT, Kind::CheckBox, "Post Text", 10, 158, 60, 10, st::Hidden});
    }
    return r;
}

const DialogResource& CKvGuiQualifierPg::Resource()
{
    static const DialogResource r = Template(IDD, false);
    return r;
}

CKvGuiQualifierPg::CKvGuiQualifierPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    Connect();
}

CKvGuiQualifierPg::CKvGuiQualifierPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    Connect();
}

CKvGuiQualifierPg::~CKvGuiQualifierPg() = default;

void CKvGuiQualifierPg::Connect()
{
    KvDialog::Connect(IDC_DATASET, Notify::SelChange, [this] { OnDatasetChosen(); });
    OnCommand(IDC_COLOR_FILL, [this] { OnColorFill(); });
    OnCommand(IDC_PLOT_BOUNDARY, [this] { OnPlotBoundary(); });
    OnCommand(IDC_COLOR_BAND, [this] { OnColorBand(); });
}

void CKvGuiQualifierPg::SetDatasetCtrl(E_DATASET_INDEX family, int comboId)
{
    m_eDatasetFamily = family;
    m_nDatasetCtrlId = comboId;
}

CKvGuiSelectDlg* CKvGuiQualifierPg::V_CreateSelectsDlg(CKvSettings*, std::string)
{
    return nullptr;
}

bool CKvGuiQualifierPg::OnInitDialog()
{
    m_qualSetCtrl.InitializeControls(this, IDC_ALL, IDC_SELECT, IDC_LIST, IDC_NEW, IDC_DELETE, IDC_MOVE_UP,
                                     IDC_MOVE_DOWN, IDC_EDIT, IDC_IMPORT, IDC_EXPORT, IDC_RENAME);
    if (m_nDatasetCtrlId != 0)
        m_qualSetCtrl.InitializeDatasetCtrl(m_eDatasetFamily, m_nDatasetCtrlId, GetSettings(), GetPost());

    const auto bindCheck = [this](int id, bool checked, const std::string& key) {
        if (auto* box = Item<QAbstractButton>(id)) {
            box->setEnabled(true);
            CheckDlgButton(id, checked);
            m_qualSetCtrl.AddCheckBox(box, key);
        }
    };
    // A template without the control (the export page's has no band
    // controls) leaves it out.
    const auto bindButton = [this](CColorButton* button, int id, E_DIALOG_TYPE kind, bool popup, int value,
                                   const std::string& key) {
        if (!button->AutoLoad(id, this)) {
            delete button;
            return;
        }
        button->SetDlgType(kind);
        if (popup)
            button->SetEventType(EVT_POPUP);
        button->SetChange(value);
        m_qualSetCtrl.AddBoundaryButton(button, key);
    };
    bindCheck(IDC_COLOR_FILL, false, KVS_LEASE_COLOR_FILL);
    bindCheck(IDC_PLOT_BOUNDARY, true, KVS_PLOT_BOUNDARY);
    bindButton(new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 8, KVS_COLOR);
    m_qualSetCtrl.SetCtrlAssociation(IDC_PLOT_BOUNDARY, IDC_COLOR);
    bindButton(new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, false, 1, KVS_WIDTH);
    m_qualSetCtrl.SetCtrlAssociation(IDC_PLOT_BOUNDARY, IDC_WIDTH);
    bindButton(new CKvGuiLineTypeButton, IDC_TYPE, DLG_LINE_TYPE, false, 0, KVS_TYPE);
    m_qualSetCtrl.SetCtrlAssociation(IDC_PLOT_BOUNDARY, IDC_TYPE);
    bindButton(new CKvGuiFullColorButton, IDC_FILL_COLOR, DLG_FULL_COLOR, true, 4, KVS_FILL_COLOR);
    m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_FILL, IDC_FILL_COLOR);
    if (GetDlgItem(IDC_COLOR_BAND)) {
        bindCheck(IDC_COLOR_BAND, false, KVS_COLOR_BAND);
        m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_BAND, IDC_FILL_COLOR);
    }
    if (GetDlgItem(IDC_BAND_WIDTH) && GetDlgItem(IDC_BAND_SPIN)) {
        m_pBandWidth = new CNumEdit;
        Place(IDC_BAND_WIDTH, m_pBandWidth);
        m_pBandWidth->SetRange(0.01, 1.0);
        m_pBandWidth->SetDelta(0.01);
        auto* spin = new CNumSpinCtrl;
        Place(IDC_BAND_SPIN, spin);
        spin->SetBuddy(m_pBandWidth);
        spin->SetRange(0.01, 1.0);
        spin->SetDelta(0.01);
        m_qualSetCtrl.AddUpDownCtrl(spin, KVS_COLOR_BAND_WIDTH);
    }
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

bool CKvGuiQualifierPg::PreDispatch(int id, int code)
{
    // What the page's own loading and commands change in its controls (a
    // number shown in the band width edit) is no command of the user's.
    if (!m_bBound || m_bBusy || !IsValidAction(code))
        return false;
    const kvsheet::BusyScope busy(m_bBusy);
    CKvSettings* settings = GetSettings();
    static const kvsheet::QualSetCommandIds ids{
        IDC_NEW, IDC_EDIT,
        {IDC_ALL, IDC_SELECT, IDC_LIST, IDC_DELETE, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_IMPORT, IDC_EXPORT, IDC_RENAME},
        {IDC_COLOR, IDC_WIDTH, IDC_TYPE, IDC_FILL_COLOR, IDC_BAND_WIDTH, IDC_BAND_SPIN}};
    const bool common = kvsheet::RouteQualSetCommand(
        m_qualSetCtrl, ids, id, code, settings, GetPost(), m_eLayer,
        [&](const std::string& prefix) { return V_CreateSelectsDlg(settings, prefix); });
    if (common) {
        OnColorFill();
        OnPlotBoundary();
        OnColorBand();
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

bool CKvGuiQualifierPg::IsActive() const
{
    return IsDlgButtonChecked(IDC_ALL) ||
           (IsDlgButtonChecked(IDC_SELECT) && kvsheet::CurSel(m_qualSetCtrl.GetList()) >= 0);
}

void CKvGuiQualifierPg::OnColorFill()
{
    EnableItem(IDC_PLOT_BOUNDARY, true);
    EnableItem(IDC_COLOR_FILL, true);
    if (IsActive()) {
        if (IsDlgButtonChecked(IDC_COLOR_FILL)) {
            EnableItem(IDC_FILL_COLOR, true);
            CheckDlgButton(IDC_COLOR_BAND, false);
            OnColorBand();
        } else {
            EnableItem(IDC_FILL_COLOR, false);
        }
    } else {
        for (int id : {IDC_PLOT_BOUNDARY, IDC_WIDTH, IDC_TYPE, IDC_COLOR, IDC_COLOR_FILL, IDC_FILL_COLOR})
            EnableItem(id, false);
    }
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiQualifierPg::OnPlotBoundary()
{
    EnableItem(IDC_PLOT_BOUNDARY, true);
    EnableItem(IDC_COLOR_FILL, true);
    if (IsActive()) {
        const bool boundary = IsDlgButtonChecked(IDC_PLOT_BOUNDARY);
        for (int id : {IDC_WIDTH, IDC_TYPE, IDC_COLOR})
            EnableItem(id, boundary);
    } else {
        for (int id : {IDC_PLOT_BOUNDARY, IDC_WIDTH, IDC_TYPE, IDC_COLOR, IDC_COLOR_FILL, IDC_FILL_COLOR})
            EnableItem(id, false);
    }
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiQualifierPg::OnColorBand()
{
    if (!IsActive()) {
        for (int id : {IDC_PLOT_BOUNDARY, IDC_COLOR_FILL, IDC_COLOR_BAND, IDC_BAND_WIDTH, IDC_BAND_SPIN,
                       IDC_FILL_COLOR, IDC_COLOR, IDC_WIDTH, IDC_TYPE})
            EnableItem(id, false);
        return;
    }
    if (IsDlgButtonChecked(IDC_COLOR_BAND)) {
        for (int id : {IDC_FILL_COLOR, IDC_BAND_WIDTH, IDC_BAND_SPIN})
            EnableItem(id, true);
        CheckDlgButton(IDC_COLOR_FILL, false);
    } else {
        EnableItem(IDC_BAND_WIDTH, false);
        EnableItem(IDC_BAND_SPIN, false);
        if (!IsDlgButtonChecked(IDC_COLOR_FILL))
            EnableItem(IDC_FILL_COLOR, false);
    }
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiQualifierPg::OnDatasetChosen()
{
    if (CKvSettings* settings = GetSettings())
        settings->SetString(GetPost() + "\\USET#1\\" + KVS_DATASET, GetDlgItemText(IDC_DATASET));
}

void CKvGuiQualifierPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    m_qualSetCtrl.SetDatasetFlag(kvsheet::Memory().qualifierDatasetFlag);
    std::string lastDataset = "GULF_MEXICO";
    m_qualSetCtrl.RefreshData(settings, post, lastDataset);
    m_qualSetCtrl.UpDateButton(settings, post);
    OnColorFill();
    OnColorBand();
    OnPlotBoundary();
    if (m_pProjInfo && m_pProjInfo->GetIsGIS()) {
        EnableItem(IDC_TYPE, false);
        EnableItem(IDC_TYPE_LABEL, false);
    }
}

void CKvGuiQualifierPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    m_qualSetCtrl.SaveData(settings, GetPost());
    kvsheet::Memory().qualifierDatasetFlag = m_qualSetCtrl.GetDatasetFlag();
}
