// The pipeline sheet: its qualifier page, its text-location page and its
// text-and-symbol page.
#include "KvGuiPipeLineSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QListWidget>

using namespace kvui;
using kvsheet::Hold;

// --- the sheet ---------------------------------------------------------------------------

CKvGuiPipeLineSheet::CKvGuiPipeLineSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_pQualifierPg(new CKvGuiPipeLineQualPg(info))
    , m_pTextLocPg(new CKvGuiPipeTextLocPg(info))
    , m_pTextOptPg(new CKvGuiPipeTextOptPg)
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextLocPg);
    if (!kvsheet::IsGisProject(info))
        AddPage(m_pTextOptPg);
}

CKvGuiPipeLineSheet::CKvGuiPipeLineSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiPipeLineSheet::~CKvGuiPipeLineSheet()
{
    delete m_pQualifierPg;
    delete m_pTextLocPg;
    delete m_pTextOptPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGuiPipeLineQualPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,    QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,    QualPg::IDC_DELETE,
    QualPg::IDC_MOVE_UP, QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT, QualPg::IDC_EXPORT, QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGuiPipeLineQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Pipelines", 110)};
        d.controls.insert(d.controls.end(), {
            {1272, Kind::Static, "Width:", 15, 186, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 40, 184, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 90, 186, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 114, 184, 38, 12, 0},
            {1276, Kind::Static, "Color:", 164, 186, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 190, 184, 38, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiPipeLineQualPg::CKvGuiPipeLineQualPg(CKvProjectInfo* info)
    : CKvGuiSetValuesPg(Resource(), info,
                        {kQualifierIds,
                         DSI_PLI,
                         L_PIPELINES,
                         {{IDC_COLOR, KVS_COLOR, Button::BasicColor, 5},
                          {IDC_WIDTH, KVS_WIDTH, Button::Width, 0},
                          {IDC_TYPE, KVS_TYPE, Button::Type, 0}},
                         IDC_TYPE_LABEL,
                         &kvsheet::Memory().pipelineDatasetFlag})
{
}

CKvGuiPipeLineQualPg::~CKvGuiPipeLineQualPg() = default;

// --- the text-location page --------------------------------------------------------------

namespace {

using LocPg = CKvGuiPipeTextLocPg;

// The ids whose commands the text-location control carries out.
bool IsBinderControl(int id)
{
    return id == LocPg::IDC_ABBREVIATION || id == LocPg::IDC_TEXT_HEIGHT || id == LocPg::IDC_TEXT_HEIGHT_SPIN ||
           id == LocPg::IDC_TEXT_COLOR || id == LocPg::IDC_TEXT_WEIGHT ||
           (id >= LocPg::IDC_AVAILABLE && id <= LocPg::IDC_MOVE_DOWN) || id == LocPg::IDC_TEXT_OFFSET ||
           id == LocPg::IDC_TEXT_OFFSET_SPIN;
}

constexpr kvsheet::TextLocIds kTextLocIds = kvsheet::TextLocIdsOf<LocPg>();
constexpr kvsheet::TextPropertyIds kTextPropertyIds = kvsheet::TextPropertyIdsOf<LocPg>();

std::string ItemKey(const std::string& post, const std::string& moniker, const std::string& key)
{
    return post + "\\" + moniker + "\\" + key;
}

} // namespace

const DialogResource& CKvGuiPipeTextLocPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::TextLocListRows(kTextLocIds, 110)};
        d.controls.insert(d.controls.end(), {
            {IDC_PROPERTIES_GROUP, Kind::GroupBox, "Text Properties", 7, 150, 316, 74, 0},
            {IDC_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 15, 166, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 164, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 164, 10, 12, 0},
            {IDC_OFFSET_LABEL, Kind::Static, "Text Offset", 15, 184, 70, 8, st::Hidden},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 90, 182, 40, 12, st::AutoHScroll | st::Hidden},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 130, 182, 10, 12, st::Hidden},
            {IDC_COLOR_LABEL, Kind::Static, "Color", 150, 166, 28, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 180, 164, 38, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 150, 184, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 180, 182, 38, 12, 0},
            {IDC_ABBREVIATION, Kind::CheckBox, "Abbreviation", 15, 204, 70, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Operator Options", 230, 180, 88, 40, st::Hidden},
            {IDC_STANDARD, Kind::RadioButton, "Standard", 236, 192, 60, 10, st::Group | st::Hidden},
            {IDC_SHORT, Kind::RadioButton, "Short", 236, 206, 60, 10, st::Hidden},
            {IDC_MORE_OPTIONS, Kind::Button, "More Options", 240, 164, 76, 14, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiPipeTextLocPg::CKvGuiPipeTextLocPg(CKvProjectInfo* info)
    : CKvGuiPipeTextLocPg(Resource())
{
    m_pProjInfo = info;
}

CKvGuiPipeTextLocPg::CKvGuiPipeTextLocPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    OnCommand(IDC_MORE_OPTIONS, [this] { OnMoreOptions(); });
}

CKvGuiPipeTextLocPg::~CKvGuiPipeTextLocPg() = default;

bool CKvGuiPipeTextLocPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGuiPipeTextLocPg::OnInitDialog()
{
    kvsheet::BindTextLocList(m_textLoc, *this, kTextLocIds);
    kvsheet::BindTextProperties(m_textLoc, *this, kTextPropertyIds, IsGIS() ? 0 : 8);
    EnableItem(IDC_ABBREVIATION, false);
    if (auto* box = Item<QAbstractButton>(IDC_ABBREVIATION)) {
        m_textLoc.AddCheckBox(box, KVS_PIPE_ABBREVIATION);
        m_textLoc.SetCheckBoxDefault(KVS_PIPE_ABBREVIATION, false);
    }
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    if (IsGIS())
        EnableItem(IDC_MORE_OPTIONS, false);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPipeTextLocPg::FillAvailableItems()
{
    kvsheet::OfferTexts(m_textLoc, {{KVS_SEGMENT_NUMBER, "Segment Number"},
                                    {KVS_OPERATOR, "Operator"},
                                    {KVS_PROD_CODE, "Production Code"},
                                    {KVS_LENGTH, "Pipe Length"},
                                    {KVS_SIZE, "Pipe Size Code"},
                                    {KVS_STATUS, "Pipe Status"}});
}

void CKvGuiPipeTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    FillAvailableItems();
    // the first text still named "Pipe Size" gets the size item's new name
    std::vector<std::string> chosen;
    if (settings->GetVecString(post + "\\" + KVS_CHOSEN_LIST_ITEMS, chosen))
        for (const std::string& moniker : chosen) {
            std::string name;
            if (settings->GetString(ItemKey(post, moniker, KVS_DESCRIPTIVE_NAME), name) && name == "Pipe Size") {
                settings->SetString(ItemKey(post, moniker, KVS_DESCRIPTIVE_NAME), "Pipe Size Code");
                break;
            }
        }
    m_bOpAbbrStored = kvsheet::LoadAbbreviationRadios(*this, *settings, post, KVS_PIPELINE_STANDARD_OPABBR, IDC_STANDARD,
                                                      KVS_PIPELINE_SHORT_OPABBR, IDC_SHORT);
    m_textLoc.RefreshData();
    UpdateOptionButtons();
    if (IsGIS()) {
        EnableItem(IDC_WEIGHT_LABEL, false);
        EnableItem(IDC_TEXT_WEIGHT, false);
    }
}

void CKvGuiPipeTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveAbbreviationRadios(*this, *settings, post, m_bOpAbbrStored, KVS_PIPELINE_STANDARD_OPABBR, IDC_STANDARD,
                                    KVS_PIPELINE_SHORT_OPABBR, IDC_SHORT);
    m_textLoc.SaveData();
}

void CKvGuiPipeTextLocPg::UpdateOptionButtons()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost();
    const std::string focused = kvsheet::CaretText(Item<QListWidget>(IDC_CHOSEN));
    const auto nameOf = [&](const std::string& moniker) {
        std::string name;
        settings->GetString(ItemKey(post, moniker, KVS_DESCRIPTIVE_NAME), name);
        return name;
    };
    if (m_textLoc.GetChoosenListCount() == 0)
        return;
    // a GIS project keeps "More Options" off, as its set-up left it
    if (QWidget* more = GetDlgItem(IDC_MORE_OPTIONS); more && !more->isHidden())
        EnableItem(IDC_MORE_OPTIONS, !IsGIS() && focused == nameOf(KVS_OPERATOR));
    EnableItem(IDC_ABBREVIATION, focused == nameOf(KVS_PROD_CODE) || focused == nameOf(KVS_STATUS));
    std::vector<std::string> chosen;
    settings->GetVecString(post + "\\" + KVS_CHOSEN_LIST_ITEMS, chosen);
    for (const std::string& moniker : chosen) {
        if (nameOf(moniker) != focused)
            continue;
        if (moniker == KVS_PROD_CODE || moniker == KVS_STATUS) {
            bool abbreviate = false;
            settings->GetBoolean(ItemKey(post, moniker, KVS_PIPE_ABBREVIATION), abbreviate);
            CheckDlgButton(IDC_ABBREVIATION, abbreviate);
            break;
        }
        EnableItem(IDC_ABBREVIATION, false);
    }
}

void CKvGuiPipeTextLocPg::StoreSpinValues()
{
    m_textLoc.UpdateSpinsOfSelection(IsGIS());
}

bool CKvGuiPipeTextLocPg::PreDispatch(int id, int code)
{
    if (!m_bBound)
        return false;
    if (IsGIS() && id == IDC_TEXT_HEIGHT && code == nc::EditChange) {
        StoreSpinValues();
        return false;
    }
    if (code != nc::Clicked && code != nc::SelChange)
        return false;
    if (IsBinderControl(id)) {
        m_textLoc.V_ProcessCmdMsg(id, code);
        if (GetSettings() && !GetPost().empty()) {
            UpdateOptionButtons();
            if (IsGIS()) {
                EnableItem(IDC_WEIGHT_LABEL, false);
                EnableItem(IDC_TEXT_WEIGHT, false);
                kvsheet::ColorEveryText(m_textLoc, id, code, IDC_TEXT_COLOR);
            }
        }
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiPipeTextLocPg::OnMoreOptions()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::OpenOperatorOptions(m_textLoc, *settings, GetPost(), KVS_OPERATOR, L_PIPELINES, KVS_PIPE_ABBREVIATION,
                                     KVS_PIPELINE_STANDARD_OPABBR);
}

// --- the text-and-symbol page ------------------------------------------------------------

namespace {

using OptPg = CKvGuiPipeTextOptPg;

const std::vector<kvsheet::Binding>& TextOptionRows()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_POST_SYMBOL, OptPg::IDC_POST_POINT_SYMBOL, Hold::Check},
        {KVS_SYMBOL_INCREMENT, OptPg::IDC_SYMBOL_INCREMENT_SPIN, Hold::SpinInt, 1},
        {KVS_TEXT_CHECK_FIT, OptPg::IDC_CHECK_FIT, Hold::Check},
        {KVS_POST_INACTIVE_DARK, OptPg::IDC_INACTIVE_DARK, Hold::Check},
        {KVS_POST_SYMBOL_TEXT, OptPg::IDC_POST_SYMBOL_TEXT, Hold::Check},
        {KVS_SYMBOL_TEXT_INCREMENT, OptPg::IDC_TEXT_INCREMENT_SPIN, Hold::SpinInt, 2},
        {KVS_SYMBOL_HEIGHT, OptPg::IDC_TEXT_HEIGHT_SPIN, Hold::SpinDouble, 0.025},
        {KVS_SYMBOL_COLOR, OptPg::IDC_TEXT_COLOR, Hold::ValueButton, 0},
        {KVS_SYMBOL_WEIGHT, OptPg::IDC_TEXT_WEIGHT, Hold::ValueButton, 0},
        {KVS_COMBINE_TEXT, OptPg::IDC_COMBINE_TEXT, Hold::Check},
    };
    return rows;
}

const std::vector<kvsheet::Binding>& CustomOffsetRow()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_APPLY_CUSTOM_OFFSET, OptPg::IDC_APPLY_CUSTOM_OFFSET, Hold::Check, 1},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGuiPipeTextOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Text and Symbol Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Symbol Options", 7, 4, 316, 96, 0},
            {IDC_POST_POINT_SYMBOL, Kind::CheckBox, "Post Point Symbol", 15, 16, 90, 10, 0},
            {IDC_STATIC, Kind::Static, "Symbol Increment", 120, 17, 70, 8, 0},
            {IDC_SYMBOL_INCREMENT, Kind::Edit, "", 195, 15, 40, 12, st::AutoHScroll},
            {IDC_SYMBOL_INCREMENT_SPIN, Kind::UpDown, "", 235, 15, 10, 12, 0},
            {IDC_CHECK_FIT, Kind::CheckBox, "Check Fit", 15, 32, 60, 10, 0},
            {IDC_INACTIVE_DARK, Kind::CheckBox, "Post Inactive Pipeline in Dark Color", 15, 46, 160, 10, 0},
            {IDC_POST_SYMBOL_TEXT, Kind::CheckBox, "Post Symbol Text", 15, 60, 90, 10, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 15, 74, 120, 10, 0},
            {IDC_COMBINE_TEXT, Kind::CheckBox, "Combine Text", 15, 88, 80, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Options", 7, 104, 316, 70, 0},
            {IDC_STATIC, Kind::Static, "Increment", 15, 120, 60, 8, 0},
            {IDC_TEXT_INCREMENT, Kind::Edit, "", 90, 118, 40, 12, st::AutoHScroll},
            {IDC_TEXT_INCREMENT_SPIN, Kind::UpDown, "", 130, 118, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 15, 138, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 136, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 136, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 160, 120, 28, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 190, 118, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight", 160, 138, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 190, 136, 38, 12, 0},
        }};
    return r;
}

CKvGuiPipeTextOptPg::CKvGuiPipeTextOptPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_POST_SYMBOL_TEXT, [this] { OnPostSymbolText(); });
    OnCommand(IDC_POST_POINT_SYMBOL, [this] { OnPostPointSymbol(); });
}

CKvGuiPipeTextOptPg::~CKvGuiPipeTextOptPg() = default;

bool CKvGuiPipeTextOptPg::OnInitDialog()
{
    CheckDlgButton(IDC_POST_POINT_SYMBOL, true);
    kvsheet::PlaceNumber(*this, IDC_SYMBOL_INCREMENT, IDC_SYMBOL_INCREMENT_SPIN, 1, 100, 1);
    kvsheet::PlaceNumber(*this, IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN, 1, 100, 1);
    kvsheet::PlaceNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 1.0, 0.01);
    kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, true, 1);
    kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, false, 0);
    for (int id : {IDC_SYMBOL_INCREMENT, IDC_SYMBOL_INCREMENT_SPIN, IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN,
                   IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_COLOR, IDC_TEXT_WEIGHT})
        EnableItem(id, true);
    OnPostPointSymbol();
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPipeTextOptPg::OnPostPointSymbol()
{
    EnableItem(IDC_POST_POINT_SYMBOL, true);
    const bool on = IsDlgButtonChecked(IDC_POST_POINT_SYMBOL);
    EnableItem(IDC_SYMBOL_INCREMENT, on);
    EnableItem(IDC_SYMBOL_INCREMENT_SPIN, on);
}

void CKvGuiPipeTextOptPg::OnPostSymbolText()
{
    const bool on = IsDlgButtonChecked(IDC_POST_SYMBOL_TEXT);
    for (int id : {IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_COLOR,
                   IDC_TEXT_WEIGHT})
        EnableItem(id, on);
}

void CKvGuiPipeTextOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::RefreshBindings(*this, *settings, post, TextOptionRows());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        kvsheet::RefreshBindings(*this, *settings, post, CustomOffsetRow());
    OnPostPointSymbol();
    OnPostSymbolText();
}

void CKvGuiPipeTextOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveBindings(*this, *settings, post, TextOptionRows());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        kvsheet::SaveBindings(*this, *settings, post, CustomOffsetRow());
}
