// The platform sheet: its qualifier, text-location and symbol pages.
#include "KvGuiPlatformSheet.h"

#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <QAbstractButton>
#include <QListWidget>

using namespace kvui;
using kvsheet::Hold;

// --- the sheet ---------------------------------------------------------------------------

CKvGuiPlatformSheet::CKvGuiPlatformSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_pQualifierPg(new CKvGuiPlatformQualPg)
    , m_pTextLocPg(new CKvGuiPlatformLocPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextLocPg);
    if (!kvsheet::IsGisProject(info)) {
        m_pSymbolPg = new CKvGuiPlatformSymbolPg;
        AddPage(m_pSymbolPg);
    }
}

CKvGuiPlatformSheet::CKvGuiPlatformSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiPlatformSheet::~CKvGuiPlatformSheet()
{
    delete m_pQualifierPg;
    delete m_pTextLocPg;
    delete m_pSymbolPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGuiPlatformQualPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,    QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,    QualPg::IDC_DELETE,
    QualPg::IDC_MOVE_UP, QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT, QualPg::IDC_EXPORT, QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGuiPlatformQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Platforms", 110)};
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "Color:", 15, 186, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 40, 184, 38, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiPlatformQualPg::CKvGuiPlatformQualPg()
    : CKvGuiSetValuesPg(Resource(), nullptr,
                        {kQualifierIds,
                         DSI_PLAT_MAS,
                         L_PLATFORMS,
                         {{IDC_COLOR, KVS_COLOR, Button::BasicColor, 8}},
                         0,
                         &kvsheet::Memory().platformDatasetFlag})
{
}

CKvGuiPlatformQualPg::~CKvGuiPlatformQualPg() = default;

// --- the text-location page --------------------------------------------------------------

namespace {

using LocPg = CKvGuiPlatformLocPg;

bool IsBinderControl(int id)
{
    return (id >= LocPg::IDC_AVAILABLE && id <= LocPg::IDC_MOVE_DOWN) || id == LocPg::IDC_TEXT_HEIGHT ||
           id == LocPg::IDC_TEXT_HEIGHT_SPIN || id == LocPg::IDC_TEXT_COLOR || id == LocPg::IDC_TEXT_WEIGHT ||
           id == LocPg::IDC_TEXT_OFFSET || id == LocPg::IDC_TEXT_OFFSET_SPIN || id == LocPg::IDC_ABBREVIATE;
}

constexpr kvsheet::TextLocIds kTextLocIds = kvsheet::TextLocIdsOf<LocPg>();
constexpr kvsheet::TextPropertyIds kTextPropertyIds = kvsheet::TextPropertyIdsOf<LocPg>();

} // namespace

const DialogResource& CKvGuiPlatformLocPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::TextLocListRows(kTextLocIds, 110)};
        d.controls.insert(d.controls.end(), {
            {IDC_PROPERTIES_GROUP, Kind::GroupBox, "Text Properties", 7, 150, 316, 58, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 15, 166, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 164, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 164, 10, 12, 0},
            {IDC_OFFSET_LABEL, Kind::Static, "Text Offset (In.)", 15, 184, 70, 8, 0},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 90, 182, 40, 12, st::AutoHScroll},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 130, 182, 10, 12, 0},
            {IDC_COLOR_LABEL, Kind::Static, "Color", 150, 166, 28, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 180, 164, 38, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Weight", 150, 184, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 180, 182, 38, 12, 0},
            {IDC_ABBREVIATE, Kind::CheckBox, "Abbreviate Operator Name", 15, 196, 110, 10, st::Hidden},
            {IDC_OPERATOR_GROUP, Kind::GroupBox, "Operator Options", 230, 180, 88, 40, st::Hidden},
            {IDC_STANDARD, Kind::RadioButton, "Standard", 236, 192, 60, 10, st::Group | st::Hidden},
            {IDC_SHORT, Kind::RadioButton, "Short", 236, 206, 60, 10, st::Hidden},
            {IDC_MORE_OPTIONS, Kind::Button, "More Options", 240, 164, 76, 14, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 10, 212, 150, 10, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiPlatformLocPg::CKvGuiPlatformLocPg(CKvProjectInfo* info)
    : CKvGuiPlatformLocPg(Resource())
{
    m_pProjInfo = info;
}

CKvGuiPlatformLocPg::CKvGuiPlatformLocPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    OnCommand(IDC_MORE_OPTIONS, [this] { OnMoreOptions(); });
}

CKvGuiPlatformLocPg::~CKvGuiPlatformLocPg() = default;

bool CKvGuiPlatformLocPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGuiPlatformLocPg::OnInitDialog()
{
    kvsheet::BindTextLocList(m_textLoc, *this, kTextLocIds);
    kvsheet::BindTextProperties(m_textLoc, *this, kTextPropertyIds, 8);
    if (auto* box = Item<QAbstractButton>(IDC_ABBREVIATE)) {
        m_textLoc.AddCheckBox(box, KVS_PF_ABBREVIATE_OP);
        m_textLoc.SetCheckBoxDefault(KVS_PF_ABBREVIATE_OP, true);
    }
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPlatformLocPg::DisableForGIS()
{
    for (int id : {IDC_APPLY_CUSTOM_OFFSET, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, IDC_OFFSET_LABEL, IDC_WEIGHT_LABEL,
                   IDC_TEXT_WEIGHT})
        EnableItem(id, false);
}

void CKvGuiPlatformLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::LoadCustomOffsetBox(*this, *settings, post, IDC_APPLY_CUSTOM_OFFSET);
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    kvsheet::OfferTexts(m_textLoc, {{KVS_COMPLEX_ID, "Complex ID"},
                                    {KVS_DIST2SHORE, "Distance To Shore"},
                                    {KVS_PF_COMPANY, "Company"},
                                    {KVS_STRUC_NAME, "Structure"}});
    m_bOpAbbrStored = kvsheet::LoadAbbreviationRadios(*this, *settings, post, KVS_PLATFORM_STANDARD_OPABBR, IDC_STANDARD,
                                                      KVS_PLATFORM_SHORT_OPABBR, IDC_SHORT);
    m_textLoc.RefreshData();
    UpdateMoreOptions();
    if (IsGIS())
        DisableForGIS();
}

void CKvGuiPlatformLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveAbbreviationRadios(*this, *settings, post, m_bOpAbbrStored, KVS_PLATFORM_STANDARD_OPABBR, IDC_STANDARD,
                                    KVS_PLATFORM_SHORT_OPABBR, IDC_SHORT);
    kvsheet::SaveCustomOffsetBox(*this, *settings, post, IDC_APPLY_CUSTOM_OFFSET);
    m_textLoc.SaveData();
}

void CKvGuiPlatformLocPg::UpdateMoreOptions()
{
    CKvSettings* settings = GetSettings();
    QWidget* more = GetDlgItem(IDC_MORE_OPTIONS);
    if (!settings || !more || more->isHidden() || m_textLoc.GetChoosenListCount() == 0)
        return;
    std::string company;
    settings->GetString(GetPost() + "\\" + KVS_PF_COMPANY + "\\" + KVS_DESCRIPTIVE_NAME, company);
    EnableItem(IDC_MORE_OPTIONS, kvsheet::CaretText(Item<QListWidget>(IDC_CHOSEN)) == company);
}

void CKvGuiPlatformLocPg::OnKillfocusTextEdit()
{
    m_textLoc.UpdateSpinsOfSelection(IsGIS());
}

bool CKvGuiPlatformLocPg::PreDispatch(int id, int code)
{
    if (!m_bBound)
        return false;
    if (code == nc::KillFocus && (id == IDC_TEXT_HEIGHT || id == IDC_TEXT_OFFSET))
        OnKillfocusTextEdit();
    if (IsBinderControl(id)) {
        m_textLoc.V_ProcessCmdMsg(id, code);
        if (GetSettings() && !GetPost().empty()) {
            UpdateMoreOptions();
            if (IsGIS()) {
                EnableItem(IDC_TEXT_WEIGHT, false);
                kvsheet::ColorEveryText(m_textLoc, id, code, IDC_TEXT_COLOR);
            }
        }
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiPlatformLocPg::OnMoreOptions()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::OpenOperatorOptions(m_textLoc, *settings, GetPost(), KVS_PF_COMPANY, L_PLATFORMS, KVS_PF_ABBREVIATE_OP,
                                     KVS_PLATFORM_STANDARD_OPABBR);
}

// --- the symbol page ---------------------------------------------------------------------

namespace {

const std::vector<kvsheet::Binding>& SymbolRows()
{
    using S = CKvGuiPlatformSymbolPg;
    static const std::vector<kvsheet::Binding> rows{
        {KVS_PF_SYMBOL_SIZE, S::IDC_SIZE_SPIN, Hold::SpinDouble, 0.25},
        {KVS_PF_ABANDONED_DARK, S::IDC_ABANDONED_DARK, Hold::Check},
        {KVS_PF_REMOVED_NOFILL, S::IDC_NO_FILL_REMOVED, Hold::Check},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGuiPlatformSymbolPg::Resource()
{
    static const DialogResource r{
        IDD, "Symbol Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Symbol Options", 7, 7, 316, 70, 0},
            {IDC_STATIC, Kind::Static, "Symbol Size (In.)", 15, 24, 70, 8, 0},
            {IDC_SIZE, Kind::Edit, "", 90, 22, 40, 12, st::AutoHScroll},
            {IDC_SIZE_SPIN, Kind::UpDown, "", 130, 22, 10, 12, 0},
            {IDC_ABANDONED_DARK, Kind::CheckBox, "Post Abandoned Platforms In Dark Color", 15, 42, 170, 10, 0},
            {IDC_NO_FILL_REMOVED, Kind::CheckBox, "No Fill For Removed Platforms", 15, 58, 140, 10, 0},
        }};
    return r;
}

CKvGuiPlatformSymbolPg::CKvGuiPlatformSymbolPg()
    : CKvGuiPropertyPage(Resource())
{
}

CKvGuiPlatformSymbolPg::~CKvGuiPlatformSymbolPg() = default;

bool CKvGuiPlatformSymbolPg::OnInitDialog()
{
    kvsheet::PlaceNumber(*this, IDC_SIZE, IDC_SIZE_SPIN, 0.01, 1.0, 0.01);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiPlatformSymbolPg::V_RefreshData()
{
    if (CKvSettings* settings = GetSettings(); m_bBound && settings)
        kvsheet::RefreshBindings(*this, *settings, GetPost(), SymbolRows());
}

void CKvGuiPlatformSymbolPg::V_SaveData()
{
    if (CKvSettings* settings = GetSettings(); m_bBound && settings)
        kvsheet::SaveBindings(*this, *settings, GetPost(), SymbolRows());
}
