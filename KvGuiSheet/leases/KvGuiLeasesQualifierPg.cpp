// The lease qualifier page: its template, the federal and state switches,
// the colour rules of the qualifier sets and the routing of the set
// commands into the qualifier-set control; and the lease boundary page.
#include "KvGuiLeasesQualifierPg.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QListWidget>

#include <memory>

using namespace kvui;

namespace {

using Page = CKvGuiLeasesQualifierPg;

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

bool Ask(const char* text)
{
    return ShowMessage(text, "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
}

} // namespace

// --- the qualifier page ---------------------------------------------------------------

const DialogResource& CKvGuiLeasesQualifierPg::Resource()
{
    static const DialogResource r{
        IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Dataset and Waters", 7, 4, 316, 38, 0},
            {IDC_STATIC, Kind::Static, "Dataset:", 15, 21, 32, 8, 0},
            {IDC_DATASET, Kind::ComboBox, "", 50, 19, 120, 90, st::DropList | st::Sort | st::VScroll},
            {IDC_FEDERAL, Kind::CheckBox, "Federal", 190, 20, 50, 10, 0},
            {IDC_STATE, Kind::CheckBox, "State", 250, 20, 50, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Select", 7, 48, 316, 176, 0},
            {IDC_ALL, Kind::RadioButton, "All Leases", 15, 62, 60, 10, st::Group},
            {IDC_SELECT, Kind::RadioButton, "Select", 85, 62, 50, 10, 0},
            {IDC_LIST, Kind::ListBox, "", 15, 76, 160, 96, st::Border | st::VScroll},
            {IDC_NEW, Kind::Button, "New...", 185, 76, 60, 14, st::Disabled},
            {IDC_DELETE, Kind::Button, "Delete", 185, 94, 60, 14, st::Disabled},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 185, 112, 60, 14, st::Disabled},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 185, 130, 60, 14, st::Disabled},
            {IDC_EDIT, Kind::Button, "Edit...", 254, 76, 60, 14, 0},
            {IDC_IMPORT, Kind::Button, "Import...", 254, 94, 60, 14, 0},
            {IDC_EXPORT, Kind::Button, "Export...", 254, 112, 60, 14, 0},
            {IDC_RENAME, Kind::Button, "Rename", 254, 130, 60, 14, 0},
            {IDC_STATIC, Kind::Static, "Color:", 15, 182, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 42, 180, 38, 12, 0},
            {IDC_COLOR_FILL, Kind::CheckBox, "Color Fill", 95, 181, 60, 10, 0},
            {IDC_POST_TEXT, Kind::CheckBox, "Post Text", 165, 181, 60, 10, 0},
            {IDC_COLOR_BAND, Kind::CheckBox, "Color Band", 15, 202, 60, 10, 0},
            {IDC_BAND_WIDTH_LABEL, Kind::Static, "Color Band Width (In.)", 80, 203, 80, 8, 0},
            {IDC_BAND_WIDTH, Kind::Edit, "", 162, 201, 36, 12, st::AutoHScroll},
            {IDC_BAND_SPIN, Kind::UpDown, "", 198, 201, 10, 12, 0},
        }};
    return r;
}

CKvGuiLeasesQualifierPg::CKvGuiLeasesQualifierPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_FEDERAL, [this] { OnFederal(); });
    OnCommand(IDC_STATE, [this] { OnState(); });
    OnCommand(IDC_COLOR_BAND, [this] { OnColorBand(); });
    OnCommand(IDC_COLOR_FILL, [this] { OnColorFill(); });
    OnCommand(IDC_POST_TEXT, [this] { OnPostText(); });
    Connect(IDC_DATASET, Notify::SelChange, [this] { OnSelchangeDataset(); });
}

CKvGuiLeasesQualifierPg::~CKvGuiLeasesQualifierPg() = default;

bool CKvGuiLeasesQualifierPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiLeasesQualifierPg::OnInitDialog()
{
    const kvsheet::BusyScope refreshing(m_bRefreshing);
    EnableItem(IDC_FEDERAL, true);
    EnableItem(IDC_STATE, true);
    m_qualSetCtrl.InitializeControls(this, IDC_ALL, IDC_SELECT, IDC_LIST, IDC_NEW, IDC_DELETE, IDC_MOVE_UP,
                                     IDC_MOVE_DOWN, IDC_EDIT, IDC_IMPORT, IDC_EXPORT, IDC_RENAME);
    m_qualSetCtrl.InitializeDatasetCtrl(DSI_LEH, IDC_DATASET, GetSettings(), GetPost());

    auto* color = new CKvGuiFullColorButton;
    color->SetDlgType(DLG_FULL_COLOR);
    color->SetEventType(EVT_POPUP);
    color->AutoLoad(IDC_COLOR, this);
    color->SetChange(5);
    m_qualSetCtrl.AddBoundaryButton(color, KVS_COLOR);

    EnableItem(IDC_POST_TEXT, true);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_POST_TEXT), KVS_POST_TEXT);
    EnableItem(IDC_COLOR_FILL, true);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_COLOR_FILL), KVS_LEASE_COLOR_FILL);
    m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_FILL, IDC_COLOR);
    CheckDlgButton(IDC_COLOR_BAND, false);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_COLOR_BAND), KVS_COLOR_BAND);
    m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_BAND, IDC_COLOR);

    m_pBandWidth = new CNumEdit;
    Place(IDC_BAND_WIDTH, m_pBandWidth);
    m_pBandWidth->SetRange(0.01, 1.0);
    m_pBandWidth->SetDelta(0.01);
    m_pBandSpin = new CNumSpinCtrl;
    Place(IDC_BAND_SPIN, m_pBandSpin);
    m_pBandSpin->SetBuddy(m_pBandWidth);
    m_pBandSpin->SetRange(0.01, 1.0);
    m_pBandSpin->SetDelta(0.01);
    m_qualSetCtrl.AddUpDownCtrl(m_pBandSpin, KVS_COLOR_BAND_WIDTH);

    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

bool CKvGuiLeasesQualifierPg::IsSetInForce() const
{
    return IsDlgButtonChecked(IDC_ALL) ||
           (IsDlgButtonChecked(IDC_SELECT) && kvsheet::CurSel(m_qualSetCtrl.GetList()) >= 0);
}

bool CKvGuiLeasesQualifierPg::AllOptionsOff() const
{
    return !IsDlgButtonChecked(IDC_POST_TEXT) && !IsDlgButtonChecked(IDC_COLOR_BAND) &&
           !IsDlgButtonChecked(IDC_COLOR_FILL);
}

void CKvGuiLeasesQualifierPg::EnableBandWidth(bool enable)
{
    EnableItem(IDC_BAND_WIDTH, enable);
    EnableItem(IDC_BAND_SPIN, enable);
}

void CKvGuiLeasesQualifierPg::DisableForNoSet()
{
    EnableItem(IDC_COLOR_FILL, false);
    EnableItem(IDC_COLOR, false);
    EnableItem(IDC_COLOR_BAND, false);
    EnableBandWidth(true);
}

void CKvGuiLeasesQualifierPg::DisableUnusedValues()
{
    if (!IsDlgButtonChecked(IDC_COLOR_BAND) && !IsDlgButtonChecked(IDC_COLOR_FILL)) {
        EnableItem(IDC_COLOR, false);
        EnableBandWidth(false);
    }
}

void CKvGuiLeasesQualifierPg::ApplyColorBandRule()
{
    if (!IsSetInForce()) {
        DisableForNoSet();
    } else if (IsDlgButtonChecked(IDC_COLOR_BAND)) {
        EnableItem(IDC_COLOR, true);
        EnableBandWidth(true);
        CheckDlgButton(IDC_COLOR_FILL, false);
    } else if (AllOptionsOff() && !m_bRefreshing &&
               !Ask("Warning! If you turn off Color Band option, nothing will be displayed!\n Continue?")) {
        CheckDlgButton(IDC_COLOR_BAND, true);
    }
    DisableUnusedValues();
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiLeasesQualifierPg::ApplyColorFillRule()
{
    if (!IsSetInForce()) {
        DisableForNoSet();
    } else if (IsDlgButtonChecked(IDC_COLOR_FILL)) {
        EnableItem(IDC_COLOR, true);
        EnableBandWidth(false);
        CheckDlgButton(IDC_COLOR_BAND, false);
    } else if (AllOptionsOff() && !m_bRefreshing &&
               !Ask("Warning! If you turn off Color Fill option, nothing will be displayed!\n Continue?")) {
        CheckDlgButton(IDC_COLOR_FILL, true);
    }
    DisableUnusedValues();
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiLeasesQualifierPg::OnColorBand()
{
    ApplyColorBandRule();
}

void CKvGuiLeasesQualifierPg::OnColorFill()
{
    ApplyColorFillRule();
}

void CKvGuiLeasesQualifierPg::OnPostText()
{
    if (m_bRefreshing || !IsSetInForce() || !AllOptionsOff())
        return;
    if (!Ask("Warning! If you turn off Post Text option, nothing will be displayed!\n Continue?")) {
        CheckDlgButton(IDC_POST_TEXT, true);
        // the routing stored "off" before the question: the set keeps its text
        m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
    }
}

void CKvGuiLeasesQualifierPg::OnFederal()
{
    if (!IsDlgButtonChecked(IDC_FEDERAL) && !IsDlgButtonChecked(IDC_STATE))
        CheckDlgButton(IDC_STATE, true);
}

void CKvGuiLeasesQualifierPg::OnState()
{
    if (!IsDlgButtonChecked(IDC_FEDERAL) && !IsDlgButtonChecked(IDC_STATE))
        CheckDlgButton(IDC_FEDERAL, true);
}

void CKvGuiLeasesQualifierPg::OnSelchangeDataset()
{
    if (CKvSettings* settings = GetSettings())
        settings->SetString(Key(GetPost(), "USET#1\\" + KVS_DATASET), GetDlgItemText(IDC_DATASET));
}

bool CKvGuiLeasesQualifierPg::PreDispatch(int id, int code)
{
    // only clicks and selection changes are commands of this page
    if (!m_bBound || (code != nc::Clicked && code != nc::SelChange))
        return false;
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    switch (id) {
    case IDC_POST_TEXT: case IDC_COLOR: case IDC_BAND_WIDTH: case IDC_BAND_SPIN:
        m_qualSetCtrl.UpDateSettings(settings, post);
        break;
    case IDC_ALL: case IDC_SELECT: case IDC_LIST: case IDC_NEW: case IDC_DELETE: case IDC_MOVE_UP:
    case IDC_MOVE_DOWN: case IDC_EDIT: case IDC_IMPORT: case IDC_EXPORT: case IDC_RENAME: {
        std::string set;
        if (id == IDC_NEW)
            set = "USET#" + std::to_string(m_qualSetCtrl.GetNewUSet(settings, post));
        else if (id == IDC_EDIT)
            set = m_qualSetCtrl.GetUSetName(kvsheet::CurSel(m_qualSetCtrl.GetList()));
        // Edit with no set selected writes nothing and opens nothing: its
        // dataset and criteria would land under "<post>\".
        if (id == IDC_EDIT && set.empty())
            break;
        std::unique_ptr<CKvGuiSelectDlg> dialog;
        if (settings && !set.empty()) {
            settings->SetString(Key(post, set + "\\" + KVS_DATASET), m_qualSetCtrl.GetDatasetString());
            dialog.reset(kvsheet::CreateLayerSelectsDlg(L_LEASES, settings, Key(post, set), this, id == IDC_NEW));
        }
        m_qualSetCtrl.V_ProcessCmdMsg(id, code, settings, post, L_LEASES, dialog.get());
        m_qualSetCtrl.UpDateButton(settings, post);
        {
            // Beyond the set commands' own steps: the control enables every
            // value it loads, so the two colour rules run again, quietly.
            const kvsheet::BusyScope quiet(m_bRefreshing);
            ApplyColorBandRule();
            ApplyColorFillRule();
        }
        if (id == IDC_LIST && code == nc::SelChange && !m_bRefreshing && IsSetInForce() && AllOptionsOff()) {
            ShowMessage("Warning! Options Color Band, Color Fill, and Post Text are all off. Nothing will be "
                        "displayed! Please select at least one option.",
                        "", KV_MB_OK | KV_MB_ICONWARNING);
            EnableItem(IDC_COLOR, false);
            EnableBandWidth(false);
        }
        break;
    }
    default:
        break;
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiLeasesQualifierPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope refreshing(m_bRefreshing);
    m_qualSetCtrl.SetDatasetFlag(kvsheet::Memory().qualifierDatasetFlag);
    std::string fallback = "GULF_MEXICO";
    m_qualSetCtrl.RefreshData(settings, post, fallback);
    m_qualSetCtrl.UpDateButton(settings, post);

    bool federal = true, state = true;
    settings->GetBoolean(Key(post, KVS_FEDERAL_LEASES), federal);
    settings->GetBoolean(Key(post, KVS_STATE_LEASES), state);
    CheckDlgButton(IDC_FEDERAL, federal);
    CheckDlgButton(IDC_STATE, state);

    std::vector<std::string> sets;
    if (settings->GetVecString(Key(post, KVS_USET_LIST), sets) && !sets.empty())
        CheckDlgButton(IDC_POST_TEXT, true);
    m_qualSetCtrl.UpDateButton(settings, post);

    if (IsGIS()) {
        CheckDlgButton(IDC_COLOR_BAND, false);
        ApplyColorBandRule();
        EnableItem(IDC_COLOR_BAND, false);
        EnableItem(IDC_BAND_WIDTH_LABEL, false);
    } else {
        ApplyColorBandRule();
        ApplyColorFillRule();
    }
}

void CKvGuiLeasesQualifierPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    m_qualSetCtrl.SaveData(settings, post);
    kvsheet::Memory().qualifierDatasetFlag = m_qualSetCtrl.GetDatasetFlag();
    {
        const kvsheet::BusyScope refreshing(m_bRefreshing);
        ApplyColorFillRule();
        ApplyColorBandRule();
    }
    settings->SetBoolean(Key(post, KVS_FEDERAL_LEASES), IsDlgButtonChecked(IDC_FEDERAL));
    settings->SetBoolean(Key(post, KVS_STATE_LEASES), IsDlgButtonChecked(IDC_STATE));
    settings->SetBoolean(Key(post, KVS_SELECT_ALL), IsDlgButtonChecked(IDC_ALL));
    std::vector<std::string> sets;
    settings->GetVecString(Key(post, KVS_USET_LIST), sets);
    const std::string dataset = m_qualSetCtrl.GetDatasetString();
    for (const std::string& set : sets)
        if (!set.empty())
            settings->SetString(Key(post, set + "\\" + KVS_DATASET), dataset);
}

// --- the boundary page ----------------------------------------------------------------

const DialogResource& CKvGuiLeasesBoundaryPg::Resource()
{
    static const DialogResource r{
        IDD, "Boundary Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Boundaries", 7, 7, 316, 70, 0},
            {IDC_REGULAR_BOUNDS, Kind::CheckBox, "Post Regular Lease Boundaries", 15, 22, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Boundary Line:", 15, 44, 60, 8, 0},
            {IDC_STATIC, Kind::Static, "Width:", 80, 44, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 106, 42, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 152, 44, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 176, 42, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 222, 44, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 248, 42, 38, 12, 0},
        }};
    return r;
}

CKvGuiLeasesBoundaryPg::CKvGuiLeasesBoundaryPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
}

CKvGuiLeasesBoundaryPg::~CKvGuiLeasesBoundaryPg() = default;

bool CKvGuiLeasesBoundaryPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiLeasesBoundaryPg::OnInitDialog()
{
    m_pWidth = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, this);
    m_pType = kvsheet::AttachValueButton(new CKvGuiLineTypeButton, IDC_TYPE, DLG_LINE_TYPE, this);
    m_pColor = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, this);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiLeasesBoundaryPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    // A GIS project cannot change the switch and the type, but they show
    // what is stored, so that a save keeps it (not false and 0).
    bool regular = false;
    settings->GetBoolean(Key(post, KVS_REGULAR_LEASE_BOUNDS), regular);
    CheckDlgButton(IDC_REGULAR_BOUNDS, regular);
    EnableItem(IDC_REGULAR_BOUNDS, !IsGIS());

    // SetChange repaints: the Windows redraw by disabling and enabling the
    // buttons is not needed, and would enable the GIS project's type.
    int width = 2, type = 0, color = 0;
    settings->GetInteger(Key(post, KVS_LEASE_BOUND_WIDTH), width);
    settings->GetInteger(Key(post, KVS_LEASE_BOUND_TYPE), type);
    settings->GetInteger(Key(post, KVS_LEASE_BOUND_COLOR), color);
    m_pWidth->SetChange(width);
    m_pType->SetChange(type);
    EnableItem(IDC_TYPE, !IsGIS());
    EnableItem(IDC_TYPE_LABEL, !IsGIS());
    m_pColor->SetChange(color);
}

void CKvGuiLeasesBoundaryPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, KVS_REGULAR_LEASE_BOUNDS), IsDlgButtonChecked(IDC_REGULAR_BOUNDS));
    settings->SetInteger(Key(post, KVS_LEASE_BOUND_WIDTH), m_pWidth->GetCWTValue());
    settings->SetInteger(Key(post, KVS_LEASE_BOUND_TYPE), m_pType->GetCWTValue());
    settings->SetInteger(Key(post, KVS_LEASE_BOUND_COLOR), m_pColor->GetCWTValue());
}
