// The unit sheet: its qualifier page and its text-options page.
#include "KvGuiUnitSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

using namespace kvui;

// --- the sheet ---------------------------------------------------------------------------

CKvGuiUnitSheet::CKvGuiUnitSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_pQualifierPg(new CKvGuiUnitQualifierPg(info))
    , m_pTextPg(new CKvGuiUnitTextOpt(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextPg);
}

CKvGuiUnitSheet::CKvGuiUnitSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiUnitSheet::~CKvGuiUnitSheet()
{
    delete m_pQualifierPg;
    delete m_pTextPg;
}

// --- the qualifier page ------------------------------------------------------------------

CKvGuiUnitQualifierPg::CKvGuiUnitQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
    , m_pInfo(info)
{
    SetLayer(L_UNITS);
    SetDatasetCtrl(DSI_UNIT_HDR, IDC_DATASET);
}

CKvGuiUnitQualifierPg::~CKvGuiUnitQualifierPg() = default;

CKvGuiSelectDlg* CKvGuiUnitQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_UNITS, settings, prefix, this, true);
}

namespace {
const int kBandIds[] = {CKvGuiQualifierPg::IDC_COLOR_BAND, 24207, CKvGuiQualifierPg::IDC_BAND_WIDTH,
                        CKvGuiQualifierPg::IDC_BAND_SPIN};
}

bool CKvGuiUnitQualifierPg::OnInitDialog()
{
    for (int id : kBandIds)
        ShowItem(id, true);
    const bool result = CKvGuiQualifierPg::OnInitDialog();
    DisableBandForGIS();
    return result;
}

void CKvGuiUnitQualifierPg::DisableBandForGIS()
{
    if (kvsheet::IsGisProject(m_pInfo))
        for (int id : kBandIds)
            EnableItem(id, false);
}

// A reload enables the set values again: a GIS project's band stays off.
void CKvGuiUnitQualifierPg::V_RefreshData()
{
    CKvGuiQualifierPg::V_RefreshData();
    DisableBandForGIS();
}

// --- the text page -----------------------------------------------------------------------

namespace {

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

} // namespace

const DialogResource& CKvGuiUnitTextOpt::Resource()
{
    static const DialogResource r{
        IDD, "Unit Text Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_POST_NAME, Kind::CheckBox, "Post Unit Name", 10, 8, 80, 10, 0},
            {IDC_POST_NUMBER, Kind::CheckBox, "Post Unit Number", 100, 8, 80, 10, 0},
            {IDC_TEXT_GROUP, Kind::GroupBox, "Text Option", 7, 24, 316, 96, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text to Box", 15, 38, 90, 10, 0},
            {IDC_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 15, 58, 70, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 90, 56, 40, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 130, 56, 10, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Text Weight", 15, 78, 50, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 90, 76, 38, 12, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Text Color", 15, 98, 50, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 90, 96, 38, 12, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 10, 128, 120, 10, 0},
        }};
    return r;
}

CKvGuiUnitTextOpt::CKvGuiUnitTextOpt(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_POST_NAME, [this] { UpdateTextControls(); });
    OnCommand(IDC_POST_NUMBER, [this] { UpdateTextControls(); });
}

CKvGuiUnitTextOpt::~CKvGuiUnitTextOpt() = default;

bool CKvGuiUnitTextOpt::OnInitDialog()
{
    const kvsheet::NumberPair height = kvsheet::PlaceNumber(*this, IDC_HEIGHT, IDC_HEIGHT_SPIN, 0.01, 1.0, 0.01);
    m_pHeight = height.edit;
    if (height.spin)
        height.spin->SetPos(0.2);
    m_pWeight = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WEIGHT, DLG_LINE_WIDTH, false, 1);
    m_pColor = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 8);
    m_bBound = m_pHeight && m_pWeight && m_pColor;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiUnitTextOpt::UpdateTextControls()
{
    const bool on = IsDlgButtonChecked(IDC_POST_NAME) || IsDlgButtonChecked(IDC_POST_NUMBER);
    for (int id : {IDC_TEXT_GROUP, IDC_SCALE_TEXT, IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_WEIGHT_LABEL,
                   IDC_WEIGHT, IDC_COLOR_LABEL, IDC_COLOR})
        EnableItem(id, on);
    // the rule alone would give a GIS project its fitting and weight back
    ApplyGisRule();
}

void CKvGuiUnitTextOpt::ApplyGisRule()
{
    if (kvsheet::IsGisProject(m_pProjInfo))
        for (int id : {IDC_APPLY_CUSTOM_OFFSET, IDC_SCALE_TEXT, IDC_WEIGHT, IDC_WEIGHT_LABEL})
            EnableItem(id, false);
}

void CKvGuiUnitTextOpt::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const auto check = [&](const std::string& key, int id, bool fallback) {
        bool on = fallback;
        settings->GetBoolean(Key(post, key), on);
        CheckDlgButton(id, on);
    };
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        check(KVS_APPLY_CUSTOM_OFFSET, IDC_APPLY_CUSTOM_OFFSET, true);
    check(KVS_POST_UNIT_NAME, IDC_POST_NAME, true);
    check(KVS_POST_UNIT_NUMBER, IDC_POST_NUMBER, true);
    check(KVS_UNIT_SCALE_TEXT, IDC_SCALE_TEXT, false);
    std::string height = "0.2";
    settings->GetString(Key(post, KVS_UNIT_TEXT_HEIGHT), height);
    SetDlgItemText(IDC_HEIGHT, height);
    int weight = 0, color = 8;
    settings->GetInteger(Key(post, KVS_UNIT_TEXT_LINEWIDTH), weight);
    settings->GetInteger(Key(post, KVS_UNIT_TEXT_COLOR), color);
    m_pWeight->SetChange(weight);
    m_pColor->SetChange(color);
    UpdateTextControls();
}

void CKvGuiUnitTextOpt::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, KVS_POST_UNIT_NAME), IsDlgButtonChecked(IDC_POST_NAME));
    settings->SetBoolean(Key(post, KVS_POST_UNIT_NUMBER), IsDlgButtonChecked(IDC_POST_NUMBER));
    settings->SetBoolean(Key(post, KVS_UNIT_SCALE_TEXT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    // The height stays the text typed, but only a number in the edit's
    // range: an emptied edit would draw the texts 0 high.
    if (m_pHeight->IsValid() == CNumEdit::VALID)
        settings->SetString(Key(post, KVS_UNIT_TEXT_HEIGHT), m_pHeight->text().toStdString());
    settings->SetInteger(Key(post, KVS_UNIT_TEXT_LINEWIDTH), static_cast<CKvGuiLineWidthButton*>(m_pWeight)->GetLineWidth());
    settings->SetInteger(Key(post, KVS_UNIT_TEXT_COLOR), m_pColor->GetCWTValue());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}
