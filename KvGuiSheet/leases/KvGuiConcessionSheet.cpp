// The concession sheet: its qualifier page and the concession text page.
#include "KvGuiConcessionSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

using namespace kvui;

namespace {

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

} // namespace

// --- the sheet ---------------------------------------------------------------------------

CKvGuiConcessionSheet::CKvGuiConcessionSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
    , m_pQualifierPg(new CKvGuiConcessionQualPg(info))
    , m_pTextPg(new CKvGuiConcessionTextOptPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextPg);
}

CKvGuiConcessionSheet::CKvGuiConcessionSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiConcessionSheet::~CKvGuiConcessionSheet()
{
    delete m_pQualifierPg;
    delete m_pTextPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGuiConcessionQualPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,    QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,    QualPg::IDC_DELETE,
    QualPg::IDC_MOVE_UP, QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT, QualPg::IDC_EXPORT, QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGuiConcessionQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Concessions", 110)};
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "Width:", 15, 186, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 40, 184, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 90, 186, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 114, 184, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 164, 186, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 190, 184, 38, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiConcessionQualPg::CKvGuiConcessionQualPg(CKvProjectInfo* info)
    : CKvGuiSetValuesPg(Resource(), info,
                        {kQualifierIds,
                         DSI_COI,
                         L_CONCESSIONS,
                         {{IDC_COLOR, KVS_COLOR, Button::BasicColor, 8},
                          {IDC_WIDTH, KVS_WIDTH, Button::Width, 3},
                          {IDC_TYPE, KVS_TYPE, Button::Type, 0}},
                         IDC_TYPE_LABEL,
                         &kvsheet::Memory().concessionDatasetFlag,
                         &kvsheet::Memory().concessionDataset})
{
}

CKvGuiConcessionQualPg::~CKvGuiConcessionQualPg() = default;

// --- the text page -----------------------------------------------------------------------

const DialogResource& CKvGuiConcessionTextOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Text Format Options", 7, 7, 316, 120, 0},
            {IDC_PLOT_TEXT, Kind::CheckBox, "Plot Text", 15, 22, 60, 10, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text To Fit To Block Size", 15, 38, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 15, 58, 70, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 90, 56, 40, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 130, 56, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 15, 78, 30, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 50, 76, 38, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 110, 78, 30, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 145, 76, 38, 12, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 15, 100, 120, 10, 0},
        }};
    return r;
}

CKvGuiConcessionTextOptPg::CKvGuiConcessionTextOptPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_PLOT_TEXT, [this] { OnPlotText(); });
}

CKvGuiConcessionTextOptPg::~CKvGuiConcessionTextOptPg() = default;

bool CKvGuiConcessionTextOptPg::OnInitDialog()
{
    EnableItem(IDC_PLOT_TEXT, true);
    EnableItem(IDC_SCALE_TEXT, true);
    m_pHeightSpin = kvsheet::PlaceNumber(*this, IDC_HEIGHT, IDC_HEIGHT_SPIN, 0.01, 1.0, 0.01).spin;
    m_pColor = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 5);
    m_pWeight = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WEIGHT, DLG_LINE_WIDTH, false, 2);
    for (int id : {IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_COLOR, IDC_WEIGHT})
        EnableItem(id, true);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiConcessionTextOptPg::OnPlotText()
{
    const bool plot = IsDlgButtonChecked(IDC_PLOT_TEXT);
    for (int id : {IDC_SCALE_TEXT, IDC_HEIGHT_SPIN, IDC_HEIGHT, IDC_COLOR, IDC_WEIGHT})
        EnableItem(id, plot);
    // The rule alone would give a GIS project its fitting and weight back.
    ApplyGisRule();
}

void CKvGuiConcessionTextOptPg::ApplyGisRule()
{
    if (!kvsheet::IsGisProject(m_pProjInfo))
        return;
    for (int id : {IDC_SCALE_TEXT, IDC_APPLY_CUSTOM_OFFSET, IDC_WEIGHT_LABEL, IDC_WEIGHT})
        EnableItem(id, false);
}

void CKvGuiConcessionTextOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    bool plot = false, scale = true;
    settings->GetBoolean(Key(post, KVS_PLOT_TEXT), plot);
    CheckDlgButton(IDC_PLOT_TEXT, plot);
    settings->GetBoolean(Key(post, KVS_SCALE_TEXT), scale);
    CheckDlgButton(IDC_SCALE_TEXT, scale);
    double height = 0.1;
    settings->GetDouble(Key(post, KVS_TEXT_HEIGHT), height);
    m_pHeightSpin->SetPos(height);
    int color = 0, weight = 2;
    settings->GetInteger(Key(post, KVS_TEXT_COLOR), color);
    settings->GetInteger(Key(post, KVS_TEXT_WEIGHT), weight);
    m_pColor->SetChange(color);
    m_pWeight->SetChange(weight);
    OnPlotText();
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        bool apply = true;
        settings->GetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), apply);
        CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    }
    ApplyGisRule();
}

void CKvGuiConcessionTextOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, KVS_PLOT_TEXT), IsDlgButtonChecked(IDC_PLOT_TEXT));
    settings->SetBoolean(Key(post, KVS_SCALE_TEXT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    settings->SetDouble(Key(post, KVS_TEXT_HEIGHT), m_pHeightSpin->GetPos());
    settings->SetInteger(Key(post, KVS_TEXT_COLOR), m_pColor->GetCWTValue());
    settings->SetInteger(Key(post, KVS_TEXT_WEIGHT), m_pWeight->GetCWTValue());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}
