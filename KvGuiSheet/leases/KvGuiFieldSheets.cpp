// The field, field-block, sand and reservoir qualifier pages and the field
// text page they share.
#include "KvGuiFieldSheets.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>

using namespace kvui;

namespace {

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

} // namespace

// --- the qualifier pages -----------------------------------------------------------------

CKvGuiFieldQualifierPg::CKvGuiFieldQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
    SetLayer(L_FIELDS);
    SetDatasetCtrl(DSI_FIELD_HDR, IDC_DATASET);
}

CKvGuiSelectDlg* CKvGuiFieldQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_FIELDS, settings, prefix, this);
}

CKvGuiFieldBlkQualifierPg::CKvGuiFieldBlkQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
    SetLayer(L_FIELD_BLOCKS);
    SetDatasetCtrl(DSI_FIELD_HDR, IDC_DATASET);
}

// the field-block sets are edited with the field selection dialog
CKvGuiSelectDlg* CKvGuiFieldBlkQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_FIELDS, settings, prefix, this);
}

CKvGuiReservoirQualifierPg::CKvGuiReservoirQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
    SetLayer(L_RESERVOIRS);
    SetDatasetCtrl(DSI_FIELD_HDR, IDC_DATASET);
}

CKvGuiSelectDlg* CKvGuiReservoirQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_RESERVOIRS, settings, prefix, this);
}

CKvGuiSandQualifierPg::CKvGuiSandQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
    SetLayer(L_SANDS);
    SetDatasetCtrl(DSI_FIELD_HDR, IDC_DATASET);
}

CKvGuiSelectDlg* CKvGuiSandQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_SANDS, settings, prefix, this);
}

// --- the text page -----------------------------------------------------------------------

const DialogResource& CKvGuiFieldTextOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Options", "MS Sans Serif", 8, 333, 243, 0,
        {
            {IDC_POST_TEXT, Kind::CheckBox, "Post Text", 10, 8, 60, 10, 0},
            {IDC_TEXT_GROUP, Kind::GroupBox, "Text Option", 7, 22, 318, 130, 0},
            {IDC_TEXT_OPTION, Kind::ComboBox, "", 15, 36, 110, 60, st::DropDown | st::Sort | st::VScroll},
            {IDC_PROD_DATA, Kind::CheckBox, "Post Production Data", 140, 38, 100, 10, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text to Box", 15, 58, 90, 10, 0},
            {IDC_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 15, 80, 70, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 90, 78, 40, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 130, 78, 10, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Text Weight", 15, 102, 50, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 70, 100, 38, 12, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Text Color", 130, 102, 50, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 185, 100, 38, 12, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 10, 160, 120, 10, 0},
        }};
    return r;
}

CKvGuiFieldTextOptPg::CKvGuiFieldTextOptPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_POST_TEXT, [this] { OnPostText(); });
}

CKvGuiFieldTextOptPg::~CKvGuiFieldTextOptPg() = default;

bool CKvGuiFieldTextOptPg::OnInitDialog()
{
    kvsheet::FillCombo(Item<QComboBox>(IDC_TEXT_OPTION), {"FIELD NAME", "FIELD NICK NAME"});
    const kvsheet::NumberPair height = kvsheet::PlaceNumber(*this, IDC_HEIGHT, IDC_HEIGHT_SPIN, 0.01, 1.0, 0.01);
    m_pHeight = height.edit;
    height.spin->SetPos(0.2);
    m_pWeight = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WEIGHT, DLG_LINE_WIDTH, false, 1);
    m_pColor = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 8);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiFieldTextOptPg::OnPostText()
{
    const bool post = IsDlgButtonChecked(IDC_POST_TEXT);
    for (int id : {IDC_TEXT_OPTION, IDC_TEXT_GROUP, IDC_PROD_DATA, IDC_SCALE_TEXT, IDC_HEIGHT_LABEL, IDC_HEIGHT,
                   IDC_HEIGHT_SPIN, IDC_WEIGHT_LABEL, IDC_COLOR_LABEL, IDC_WEIGHT, IDC_COLOR})
        EnableItem(id, post);
    // The rule alone would give a GIS project its fitting and weight back.
    ApplyGisRule();
}

void CKvGuiFieldTextOptPg::ApplyGisRule()
{
    if (!kvsheet::IsGisProject(m_pProjInfo))
        return;
    for (int id : {IDC_SCALE_TEXT, IDC_APPLY_CUSTOM_OFFSET, IDC_WEIGHT, IDC_WEIGHT_LABEL})
        EnableItem(id, false);
}

void CKvGuiFieldTextOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    bool on = true;
    settings->GetBoolean(Key(post, KVS_FIELD_POSTTEXT), on);
    CheckDlgButton(IDC_POST_TEXT, on);
    auto* option = Item<QComboBox>(IDC_TEXT_OPTION);
    std::string text;
    if (settings->GetString(Key(post, KVS_FIELD_TEXTOPTION), text))
        kvsheet::SelectByText(option, text);
    else
        option->setCurrentIndex(option->count() > 0 ? 0 : -1);
    on = false;
    settings->GetBoolean(Key(post, KVS_FIELDS_POST_PROD_DATA), on);
    CheckDlgButton(IDC_PROD_DATA, on);
    on = false;
    settings->GetBoolean(Key(post, KVS_FIELD_SCALETEXT), on);
    CheckDlgButton(IDC_SCALE_TEXT, on);
    std::string height = "0.2";
    settings->GetString(Key(post, KVS_FIELD_TEXTHT), height);
    SetDlgItemText(IDC_HEIGHT, height);
    int weight = 0, color = 8;
    settings->GetInteger(Key(post, KVS_FIELD_LINEWIDTH), weight);
    settings->GetInteger(Key(post, KVS_FIELD_COLOR), color);
    m_pWeight->SetChange(weight);
    m_pColor->SetChange(color);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        bool apply = true;
        settings->GetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), apply);
        CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    }
    OnPostText();
}

void CKvGuiFieldTextOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, KVS_FIELD_POSTTEXT), IsDlgButtonChecked(IDC_POST_TEXT));
    // A typed text or a stored one that begins neither entry selects none:
    // the stored choice stays.
    if (const auto option = kvsheet::SelectedEntry(Item<QComboBox>(IDC_TEXT_OPTION)))
        settings->SetString(Key(post, KVS_FIELD_TEXTOPTION), *option);
    settings->SetBoolean(Key(post, KVS_FIELDS_POST_PROD_DATA), IsDlgButtonChecked(IDC_PROD_DATA));
    settings->SetBoolean(Key(post, KVS_FIELD_SCALETEXT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    // The height stays the text typed, but only a number in the edit's
    // range: an emptied edit would draw the texts 0 high.
    if (m_pHeight->IsValid() == CNumEdit::VALID)
        settings->SetString(Key(post, KVS_FIELD_TEXTHT), m_pHeight->text().toStdString());
    settings->SetInteger(Key(post, KVS_FIELD_LINEWIDTH), static_cast<CKvGuiLineWidthButton*>(m_pWeight)->GetLineWidth());
    settings->SetInteger(Key(post, KVS_FIELD_COLOR), m_pColor->GetCWTValue());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}
