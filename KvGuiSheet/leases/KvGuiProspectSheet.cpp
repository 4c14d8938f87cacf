// The prospect sheet: its qualifier page and its text-location page.
#include "KvGuiProspectSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

using namespace kvui;

// --- the sheet ---------------------------------------------------------------------------

CKvGuiProspectSheet::CKvGuiProspectSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_pQualifierPg(new CKvGuiProspectQualifierPg(info))
    , m_pTextLocPg(new CKvGuiPrspTextLocPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextLocPg);
}

CKvGuiProspectSheet::CKvGuiProspectSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiProspectSheet::~CKvGuiProspectSheet()
{
    delete m_pQualifierPg;
    delete m_pTextLocPg;
}

// --- the qualifier page ------------------------------------------------------------------

CKvGuiProspectQualifierPg::CKvGuiProspectQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
    , m_pInfo(info)
{
    SetLayer(L_PROSPECTS);
    SetDatasetCtrl(DSI_PROSPECT_HDR, IDC_DATASET);
}

CKvGuiProspectQualifierPg::~CKvGuiProspectQualifierPg() = default;

CKvGuiSelectDlg* CKvGuiProspectQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_PROSPECTS, settings, prefix, this, true);
}

bool CKvGuiProspectQualifierPg::OnInitDialog()
{
    for (int id : {int(IDC_COLOR_BAND), 24207, int(IDC_BAND_WIDTH), int(IDC_BAND_SPIN), int(IDC_POST_TEXT)})
        ShowItem(id, true);
    m_bShown = true;
    return CKvGuiQualifierPg::OnInitDialog();
}

void CKvGuiProspectQualifierPg::V_RefreshData()
{
    CKvGuiQualifierPg::V_RefreshData();
    CKvSettings* settings = GetSettings();
    if (!m_bShown || !settings)
        return;
    bool post = true;
    settings->GetBoolean(GetPost() + "\\" + KVS_FIELD_POSTTEXT, post);
    CheckDlgButton(IDC_POST_TEXT, post);
    if (kvsheet::IsGisProject(m_pInfo))
        for (int id : {int(IDC_COLOR_BAND), 24207, int(IDC_BAND_WIDTH), int(IDC_BAND_SPIN), int(IDC_TYPE)})
            EnableItem(id, false);
}

void CKvGuiProspectQualifierPg::V_SaveData()
{
    CKvGuiQualifierPg::V_SaveData();
    CKvSettings* settings = GetSettings();
    if (!m_bShown || !settings)
        return;
    settings->SetBoolean(GetPost() + "\\" + KVS_FIELD_POSTTEXT, IsDlgButtonChecked(IDC_POST_TEXT));
}

// --- the text-location page --------------------------------------------------------------

namespace {

using LocPg = CKvGuiPrspTextLocPg;

bool IsBinderControl(int id)
{
    return (id >= LocPg::IDC_AVAILABLE && id <= LocPg::IDC_MOVE_DOWN) ||
           (id >= LocPg::IDC_TEXT_HEIGHT && id <= LocPg::IDC_TEXT_OFFSET_SPIN) || id == LocPg::IDC_TEXT_COLOR ||
           id == LocPg::IDC_TEXT_WEIGHT;
}

} // namespace

const DialogResource& CKvGuiPrspTextLocPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "Available", 10, 8, 110, 8, 0},
            {IDC_AVAILABLE, Kind::ListBox, "", 10, 18, 110, 96, st::Sort | st::VScroll | st::Border},
            {IDC_ADD, Kind::Button, "Add ->", 128, 24, 70, 14, 0},
            {IDC_REMOVE, Kind::Button, "<- Remove", 128, 42, 70, 14, 0},
            {IDC_ADD_ALL, Kind::Button, "Add All ->>", 128, 60, 70, 14, 0},
            {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 128, 78, 70, 14, 0},
            {IDC_STATIC, Kind::Static, "Select", 206, 8, 114, 8, 0},
            {IDC_CHOSEN, Kind::ListBox, "", 206, 18, 114, 96, st::ExtendedSel | st::VScroll | st::Border},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 206, 118, 55, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 265, 118, 55, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Properties", 7, 136, 200, 88, 0},
            {IDC_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 15, 150, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 148, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 148, 10, 12, 0},
            {IDC_OFFSET_LABEL, Kind::Static, "Text Offset (In.)", 15, 166, 70, 8, 0},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 90, 164, 40, 12, st::AutoHScroll},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 130, 164, 10, 12, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Color", 15, 182, 28, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 45, 180, 38, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 100, 182, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 130, 180, 38, 12, 0},
            {IDC_JUSTIFICATION_LABEL, Kind::Static, "String Horizontal Justification", 15, 200, 100, 8, 0},
            {IDC_JUSTIFICATION, Kind::ComboBox, "", 120, 198, 60, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::GroupBox, "Properties", 212, 136, 111, 88, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text to Box", 218, 150, 100, 10, 0},
            {IDC_MULTI_LINE, Kind::CheckBox, "Post Prospect Name in Multiple Lines", 218, 166, 100, 20, st::Multiline},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 218, 192, 100, 10, 0},
        }};
    return r;
}

CKvGuiPrspTextLocPg::CKvGuiPrspTextLocPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
}

CKvGuiPrspTextLocPg::~CKvGuiPrspTextLocPg() = default;

bool CKvGuiPrspTextLocPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGuiPrspTextLocPg::OnInitDialog()
{
    m_textLoc.SetLayer(L_PROSPECTS);
    m_textLoc.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                 IDC_ADD_ALL, IDC_REMOVE_ALL, true);
    if (auto* combo = Item<QComboBox>(IDC_JUSTIFICATION)) {
        kvsheet::FillCombo(combo, {"LEFT", "CENTER", "RIGHT"});
        kvsheet::SelectByText(combo, "CENTER");
        m_textLoc.AddComboBox(combo, KVS_HORIZONTAL_JUSTIFICATION);
        m_textLoc.SetComboDefault(KVS_HORIZONTAL_JUSTIFICATION, "CENTER");
    }
    const int color = IsGIS() ? 8 : 0;
    using kvsheet::LoadValueButton;
    if (CColorButton* button = LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR,
                                               true, color)) {
        m_textLoc.AddCColorButton(button, KVS_TEXT_COLOR);
        m_textLoc.SetCColorDefault(KVS_TEXT_COLOR, color);
    }
    if (CColorButton* button = LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH,
                                               false, 0)) {
        m_textLoc.AddCColorButton(button, KVS_TEXT_WEIGHT);
        m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);
    }
    const struct { int edit, spin; double low, initial; const std::string& key; } numbers[] = {
        {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 0.2, KVS_TEXT_HEIGHT},
        {IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, 0.0, 0.1, KVS_TEXT_OFFSET},
    };
    for (const auto& n : numbers) {
        if (CNumSpinCtrl* spin = kvsheet::PlaceNumber(*this, n.edit, n.spin, n.low, 1.0, 0.01).spin) {
            spin->SetPos(n.initial);
            m_textLoc.AddUpDownCtrl(spin, n.key);
            m_textLoc.SetSpinDefault(n.key, n.initial);
        }
        EnableItem(n.edit, false);
        EnableItem(n.spin, false);
    }
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPrspTextLocPg::FillAvailableItems()
{
    m_textLoc.ResetAvailableList();
    const std::pair<std::string, std::string> items[] = {
        {KVS_PROSPECT_NAME, "Prospect Name"},
        {KVS_PROSPECT_DISCOVERY_DATE, "Discovery Date"},
        {KVS_PROSPECT_PROD_YEAR, "Production Year"},
        {KVS_PROSPECT_PROJECTED_PROD_YEAR, "Projected Production Year"},
        {KVS_PROSPECT_PROD_TYPE, "Production Type"},
        {KVS_PROSPECT_STATUS, "Status"},
        {KVS_PROSPECT_OPERATOR, "Operator"},
    };
    for (const auto& item : items)
        m_textLoc.AddItemToAvailableList(item);
}

void CKvGuiPrspTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    FillAvailableItems();
    m_textLoc.RefreshData();
    const auto read = [&](const std::string& key, int id, bool fallback) {
        bool value = fallback;
        settings->GetBoolean(post + "\\" + key, value);
        CheckDlgButton(id, value);
    };
    read(KVS_FIELD_SCALETEXT, IDC_SCALE_TEXT, false);
    read(KVS_POST_TEXT_MULTLINE, IDC_MULTI_LINE, false);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        read(KVS_APPLY_CUSTOM_OFFSET, IDC_APPLY_CUSTOM_OFFSET, true);
    DisableForGIS();
}

void CKvGuiPrspTextLocPg::DisableForGIS()
{
    if (IsGIS())
        for (int id : {IDC_SCALE_TEXT, IDC_MULTI_LINE, IDC_APPLY_CUSTOM_OFFSET, IDC_OFFSET_LABEL, IDC_TEXT_OFFSET,
                       IDC_TEXT_OFFSET_SPIN, IDC_JUSTIFICATION_LABEL, IDC_JUSTIFICATION, IDC_WEIGHT_LABEL,
                       IDC_TEXT_WEIGHT})
            EnableItem(id, false);
}

void CKvGuiPrspTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    m_textLoc.SetPrefix(post);
    m_textLoc.SaveData();
    settings->SetBoolean(post + "\\" + KVS_FIELD_SCALETEXT, IsDlgButtonChecked(IDC_SCALE_TEXT));
    settings->SetBoolean(post + "\\" + KVS_POST_TEXT_MULTLINE, IsDlgButtonChecked(IDC_MULTI_LINE));
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}

void CKvGuiPrspTextLocPg::StoreSpinValues()
{
    m_textLoc.UpdateSpinsOfSelection(IsGIS());
}

bool CKvGuiPrspTextLocPg::PreDispatch(int id, int code)
{
    if (!m_bBound)
        return false;
    if (code == nc::KillFocus && (id == IDC_TEXT_HEIGHT || id == IDC_TEXT_OFFSET))
        StoreSpinValues();
    if (IsBinderControl(id)) {
        m_textLoc.V_ProcessCmdMsg(id, code);
        if (GetSettings() && !GetPost().empty()) {
            const bool gis = IsGIS();
            if (gis && id == IDC_TEXT_HEIGHT && code == nc::EditChange)
                StoreSpinValues();
            if (gis && id == IDC_TEXT_COLOR && code == nc::Clicked)
                for (int i = 0; i < m_textLoc.GetChoosenListCount(); ++i)
                    m_textLoc.UpdateSettings(i, false);
            const auto* chosen = Item<QListWidget>(IDC_CHOSEN);
            if (!chosen || chosen->selectedItems().isEmpty()) {
                for (int control : {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN})
                    EnableItem(control, false);
            } else if (kvsheet::CurSel(chosen) >= 0) {
                EnableItem(IDC_TEXT_HEIGHT, true);
                EnableItem(IDC_TEXT_HEIGHT_SPIN, true);
                EnableItem(IDC_TEXT_OFFSET, !gis);
                EnableItem(IDC_TEXT_OFFSET_SPIN, !gis);
            }
            // the binder enables its controls again: the whole GIS rule, not
            // only the weight
            DisableForGIS();
        }
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}
